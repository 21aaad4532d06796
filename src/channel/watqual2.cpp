// The alternative daily quality model (iwq 2) and conservative mixing
// (iwq 0).
//
// Reads: inum1 (reach r), inum2, rnum1, varoute(1, 2, 4..7, 13..17; inum2)
// (deg C, m3, kg), rchwtr (m3), rchdep (m), dayl (h) and hru_ra (MJ/m2) of
// hru1(r), the basin constants and the reach rates of the quality model.
// Writes: algae .. rch_dox(r) (mg/L); watqual2 also wattemp(r) (deg C) and
// soxy (mg/L); noqual varoute(13, 16, 17; inum2) when tiny.
#include <algorithm>

#include "channel/quality_kinetics.h"
#include "channel/stream_temperature.h"
#include "channel/water_quality.h"
#include "state/parm.h"

namespace zelk {

namespace {

constexpr float kSmallInflow2 = 0.001f;     // watqual2: inflow (m3) without constituents of its own
constexpr float kSmallInflowMix = 0.01f;    // noqual: the same

// One whole day of kinetics on the stored water s at temperature t, flow
// depth dep (above 0); soxy is the saturation at t. Stored algae,
// ammonium and nitrite of 0.001 mg/L or less count as 0.001 in the
// transformations and add no oxygen demand.
Constituents react_stored(const Parm& p, int r, const Constituents& s, float t, float dep) {
    const CorrectedRates k = corrected_rates(p, r, t);
    const float o = std::clamp(s.dox, 0.001f, 30.0f);
    const ActiveRates act = active_rates(p, r, s, o, day_light(p, r, s.algae, dep), t);
    const float b1 = act.b1, b2 = act.b2, g = act.g;

    Constituents c;
    // Respiration and settling may take more than the algae hold: none are
    // left then.
    c.algae = std::max(0.0f, (g - std::min(1.0f, k.rs1 / dep) - k.rhoq) * s.algae + s.algae);
    c.cbod = std::max(0.00001f, (-k.rk3 - k.rk1) * s.cbod + s.cbod);

    // Oxygen: reaeration, algal production and respiration, CBOD, sediment
    // and nitrification demands.
    float algae = s.algae, nh4 = s.nh4, no2 = s.no2;
    float prod = 0.0f, dn1 = 0.0f, dn2 = 0.0f;
    if (s.algae > 0.001f) {
        prod = (p.ai3 * g - p.ai4 * k.rhoq) * s.algae;
    } else {
        algae = 0.001f;
    }
    if (s.nh4 > 0.001f) {
        dn1 = p.ai5 * b1 * s.nh4;
    } else {
        nh4 = 0.001f;
    }
    if (s.no2 > 0.001f) {
        dn2 = p.ai6 * b2 * s.no2;
    } else {
        no2 = 0.001f;
    }
    const float sod = dep > 0.001f ? k.rk4 / (dep * 1000.0f) : 0.0f;
    c.dox = std::max(0.00001f, o + k.rk2 * (p.soxy - o) + prod - k.rk1 * s.cbod - sod - dn1 - dn2);

    c.orgn = std::max(0.00001f, (-k.rs4 - k.bc3) * s.orgn + p.ai1 * k.rhoq * algae + s.orgn);
    const float pref = ammonium_preference(p, nh4, s.no3);
    c.nh4 = clamp_small(s.orgn * k.bc3 - b1 * nh4 + k.rs3 / (dep * 1000.0f) - p.ai1 * pref * algae * g + nh4);
    c.no2 = clamp_small(nh4 * b1 - b2 * no2 + no2);
    c.no3 = clamp_small(s.no3 + no2 * b2 - (1.0f - pref) * p.ai1 * algae * g);

    c.orgp = clamp_small((-k.bc4 - k.rs5) * s.orgp + p.ai2 * k.rhoq * algae + s.orgp);
    c.solp = clamp_small(s.solp + s.orgp * k.bc4 + k.rs2 / (dep * 1000.0f) - p.ai2 * g * algae);
    return c;
}

}  // namespace

void watqual2(Parm& p) {
    const int r = p.inum1;
    const float win = p.varoute(2, p.inum2) * (1.0f - p.rnum1);
    const float v0 = p.rchwtr;
    if (!(win > kSmallInflow2) && !(v0 > kSmallInflow2)) {
        // No water in the reach today: nothing to keep.
        clear_state(p, r);
        p.soxy = 0.0f;
        return;
    }

    float t = p.wattemp(r);
    if (kFloorStoredTemperature && t <= 0.0f) t = 0.1f;
    p.soxy = oxygen_saturation(t);

    const Constituents stored = reach_state(p, r);
    const Constituents reacted = v0 > 0.0f && p.rchdep > 0.0f ? react_stored(p, r, stored, t, p.rchdep) : stored;
    const Constituents in = inflow_concentrations(p, 0, win, kSmallInflow2);
    Constituents m = mix(p, reacted, v0, in, win);
    store_state(p, r, m);
    // The temperature mixes like the constituents; the share of the inflow
    // that does not enter the reach does not change the temperature of the
    // share that does.
    p.wattemp(r) = (t * v0 + p.varoute(1, p.inum2) * win) / (v0 + win);
}

void noqual(Parm& p) {
    const int r = p.inum1;
    const int in = p.inum2;
    const float win = p.varoute(2, in) * (1.0f - p.rnum1);
    const float v0 = p.rchwtr;
    if (!(win > kSmallInflowMix) && !(v0 > kSmallInflowMix)) {
        clear_state(p, r);  // no water in the reach today
        return;
    }

    for (int slot : {13, 16, 17}) p.varoute(slot, in) = clamp_small(p.varoute(slot, in));

    const Constituents stored = cut_small(p, reach_state(p, r));
    const Constituents inflow = inflow_concentrations(p, 0, win, kSmallInflowMix);
    store_state(p, r, cut_small(p, mix(p, stored, v0, inflow, win)));
}

}  // namespace zelk
