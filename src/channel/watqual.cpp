// The daily in-stream quality model (iwq 1) and its table "output.wql".
//
// Reads: inum1 (reach r), inum2, rnum1, varoute(2, 4..7, 13..17; inum2)
// (m3, kg), rchwtr (m3), rttime (h), rchdep (m), i (day of year), ihumus,
// wtmpset(r), tmpav, dayl (h), hru_ra (MJ/m2) of hru1(r), the basin
// constants ai0-ai6, mumax, rhoq, tfact, k_l, k_n, k_p, lambda0-lambda2,
// p_n, igropt, the reach rates rs1-rs5, rk1-rk4, bc1-bc4.
// Writes: algae .. rch_dox(r) (mg/L), wattemp(r) (deg C), soxy (mg/L), one
// row of unit 82 when ihumus is 1.
#include <algorithm>
#include <cmath>

#include "channel/quality_kinetics.h"
#include "channel/reach_weather.h"
#include "channel/stream_temperature.h"
#include "channel/water_quality.h"
#include "state/parm.h"
#include "support/format_write.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {

namespace {

constexpr int kWqlUnit = 82;

// Below this much inflow (m3) the day brings nothing; at or below
// kInflowConc the inflow dilutes with no constituents of its own.
constexpr float kNoInflow = 0.0001f;
constexpr float kInflowConc = 0.001f;

// What a row of "output.wql" shows besides the reach state.
struct WqlRow {
    Constituents in;  // inflow concentrations
    float mixed_orgn = 0.0f;
};

void write_wql_row(Parm& p, int r, const WqlRow& w) {
    static const Layout row = compile_layout("('REACH',I4,I5,22E12.4)");
    p.units.unit(UnitRole::output, kWqlUnit)
        .write_fmt(row, r, p.i, p.tmpav(reach_weather_hru(p, r)), w.in.chla, p.chlora(r), w.mixed_orgn, p.organicn(r),
                   w.in.nh4, p.ammonian(r), w.in.no2, p.nitriten(r), w.in.no3, p.nitraten(r), w.in.orgp,
                   p.organicp(r), w.in.solp, p.disolvp(r), w.in.cbod, p.rch_cbod(r), p.soxy, w.in.dox,
                   p.rch_dox(r), p.varoute(2, p.inum2), p.rttime);
}

// The water temperature of the day: from the air, or from the seasonal
// parameters of the reach; 0.1 for 0 or below.
float water_temperature(const Parm& p, int r) {
    float t = 5.0f + 0.75f * p.tmpav(reach_weather_hru(p, r));
    if (p.wtmpset(r) > 0) t = cal_rchwtmp2(p);
    return t <= 0.0f ? 0.1f : t;
}

// One day of kinetics for the share f of the day, on the mixed water m,
// flow depth dep (above 0). Every right-hand side uses the mixed values.
Constituents react_day(const Parm& p, int r, const Constituents& m, float f, float dep) {
    const CorrectedRates k = corrected_rates(p, r, p.wattemp(r));
    // Dissolved oxygen for the rates, limited to 0.001 .. 30 mg/L; algal
    // growth under the day's light.
    const float o = std::clamp(m.dox, 0.001f, 30.0f);
    const ActiveRates act = active_rates(p, r, m, o, day_light(p, r, m.algae, dep), k.t);
    const float b1 = act.b1, b2 = act.b2, g = act.g;

    Constituents c;
    float a = ((g - k.rhoq - k.rs1 / dep) * m.algae * f) + m.algae;
    a = std::min({clamp_small(a), 5000.0f, 3.0f * m.algae});
    c.algae = a;
    c.chla = a * p.ai0 / 1000.0f;

    const float b = clamp_small(m.cbod * std::exp(-k.rk3 * f) * std::exp(-k.rk1 * f));
    c.cbod = std::min(b, 3.0f * m.cbod);

    float d = p.soxy * std::exp(-0.1f * k.rk1 * m.cbod) * std::exp(-0.05f * p.ai5 * b1 * m.nh4) *
              std::exp(-0.05f * p.ai6 * b2 * m.no2) * (1.0f - k.rk4 / 100.0f);
    d = d + k.rk2 / 100.0f * (p.soxy - d);
    c.dox = std::min({clamp_small(d), p.soxy, 3.0f * o});

    const float no = clamp_small(((-k.bc3 - k.rs4) * m.orgn + p.ai1 * k.rhoq * m.algae) * f + m.orgn);
    c.orgn = std::min(no, 3.0f * m.orgn);

    const float pref = ammonium_preference(p, m.nh4, m.no3);
    float na = clamp_small((k.bc3 * m.orgn - b1 * m.nh4 + k.rs3 / (dep * 1000.0f) - p.ai1 * pref * m.algae * g) * f +
                           m.nh4);
    if (na > 3.0f * m.nh4 && m.nh4 > 0.0f) na = 3.0f * m.nh4;
    c.nh4 = na;

    float ni = clamp_small((b1 * m.nh4 - b2 * m.no2) * f + m.no2);
    if (ni > 3.0f * m.no2 && m.no2 > 0.0f) ni = 3.0f * m.no2;
    c.no2 = ni;

    const float nn = (b2 * m.no2 - (1.0f - pref) * p.ai1 * m.algae * g) * f + m.no3;
    c.no3 = clamp_small(std::min(nn, 3.0f * m.no3));

    const float po = clamp_small(((-k.bc4 - k.rs5) * m.orgp + p.ai2 * k.rhoq * m.algae) * f + m.orgp);
    c.orgp = std::min(po, 3.0f * m.orgp);

    const float pd = clamp_small(m.solp + (k.bc4 * m.orgp + k.rs2 / (dep * 1000.0f) - p.ai2 * g * m.algae) * f);
    c.solp = std::min(pd, 3.0f * m.solp);
    return c;
}

}  // namespace

void watqual(Parm& p) {
    const int r = p.inum1;
    const float win = p.varoute(2, p.inum2) * (1.0f - p.rnum1);
    const float v0 = p.rchwtr;
    WqlRow w;

    if (!(win > kNoInflow) && !(v0 > kNoInflow)) {
        // No water in the reach today: nothing to keep.
        p.wattemp(r) = 0.1f;
        clear_state(p, r);
        p.soxy = 0.0f;
        if (p.ihumus == 1) write_wql_row(p, r, w);
        return;
    }

    w.in = inflow_concentrations(p, 0, win, kInflowConc);
    p.rch_cbod(r) = std::max(1.0e-6f, p.rch_cbod(r));

    Constituents m = mix(p, reach_state(p, r), v0, w.in, win);
    const float algae = m.algae;  // the mixed algae are not cut off
    m = cut_small(p, m);
    m.algae = algae;
    m.chla = p.ai0 * algae / 1000.0f;
    w.mixed_orgn = m.orgn;

    p.wattemp(r) = water_temperature(p, r);
    p.soxy = oxygen_saturation(p.wattemp(r));

    if (p.rchdep > 0.0f) {
        store_state(p, r, react_day(p, r, m, std::min(1.0f, p.rttime / 24.0f), p.rchdep));
    } else {
        store_state(p, r, m);  // water without a flow depth does not react
    }

    if (p.ihumus == 1) write_wql_row(p, r, w);
}

}  // namespace zelk
