// The pieces that the in-stream quality routines share: reach state,
// inflow concentrations, mixing, corrected rates, oxygen saturation and the
// algal growth terms.
//
// Reads: the reach concentrations algae .. rch_dox (mg/L); varoute /
// hhvaroute slots 4 to 7 and 13 to 17 of inum2 (kg), rnum1; the basin
// constants ai0, lambda0-lambda2, k_l, k_n, k_p, p_n, mumax, igropt
// and the reach rates rhoq, rs1-rs5, rk1-rk4, bc1-bc4.
#include "channel/quality_kinetics.h"
#include "channel/water_quality.h"

#include <algorithm>
#include <cmath>

#include "channel/reach_weather.h"
#include "land/theta.h"
#include "state/parm.h"

namespace zelk {

// Evaluates the logarithm of the saturation as a polynomial in 1/k, with k in kelvin, so t must be
// in deg C. At 20 deg C the exponent is about 2.21, which gives about 9.1 mg/L.
float oxygen_saturation(float t) {
    const float k = t + 273.15f;
    const float k2 = k * k;
    const float k3 = k2 * k;
    const float k4 = k3 * k;
    const float s = std::exp(-139.3441f + 157570.1f / k - 66423080.0f / k2 + 1.2438e10f / k3 - 8.621949e11f / k4);
    return clamp_small(s);
}

Constituents reach_state(const Parm& p, int r) {
    Constituents c;
    c.algae = p.algae(r);
    c.chla = p.chlora(r);
    c.orgn = p.organicn(r);
    c.nh4 = p.ammonian(r);
    c.no2 = p.nitriten(r);
    c.no3 = p.nitraten(r);
    c.orgp = p.organicp(r);
    c.solp = p.disolvp(r);
    c.cbod = p.rch_cbod(r);
    c.dox = p.rch_dox(r);
    return c;
}

// Water temperature and soxy are not part of the set; a routine that changes them stores them
// itself.
void store_state(Parm& p, int r, const Constituents& c) {
    p.algae(r) = c.algae;
    p.chlora(r) = c.chla;
    p.organicn(r) = c.orgn;
    p.ammonian(r) = c.nh4;
    p.nitriten(r) = c.no2;
    p.nitraten(r) = c.no3;
    p.organicp(r) = c.orgp;
    p.disolvp(r) = c.solp;
    p.rch_cbod(r) = c.cbod;
    p.rch_dox(r) = c.dox;
}

Constituents cut_small(const Parm& p, Constituents c) {
    for (float* x : {&c.algae, &c.orgn, &c.nh4, &c.no2, &c.no3, &c.orgp, &c.solp, &c.cbod, &c.dox}) {
        *x = clamp_small(*x);
    }
    // Must follow the loop, so that chlorophyll agrees with the algae after the cut. watqual puts
    // the uncut algae back and therefore derives chla again.
    c.chla = clamp_small(p.ai0 * c.algae / 1000.0f);
    return c;
}

void clear_state(Parm& p, int r) { store_state(p, r, Constituents{}); }

// s = 0 reads the daily store, any other s that step of the sub-daily store. win is the water that
// enters the reach, with the share rnum1 already taken off.
Constituents inflow_concentrations(const Parm& p, int s, float win, float threshold) {
    Constituents c;
    if (!(win > threshold)) return c;
    const int in = p.inum2;
    auto amount = [&](int slot) { return s == 0 ? p.varoute(slot, in) : p.hhvaroute(slot, in, s); };
    // The stored amounts belong to the whole flow, so they are reduced by the same share as win.
    // With 3 kg in 1000 m3 and rnum1 = 0.25, win is 750 and k is 1, giving 3 mg/L.
    const float k = 1000.0f * (1.0f - p.rnum1) / win;  // kg to mg/L
    c.chla = amount(13) * k;
    c.algae = p.ai0 > 0.0f ? 1000.0f * c.chla / p.ai0 : 0.0f;
    c.orgn = amount(4) * k;
    c.nh4 = amount(14) * k;
    c.no2 = amount(15) * k;
    c.no3 = amount(6) * k;
    c.orgp = amount(5) * k;
    c.solp = amount(7) * k;
    c.cbod = amount(16) * k;
    c.dox = amount(17) * k;
    return c;
}

// Volume-weighted means: 300 m3 at 2 mg/L with 100 m3 at 6 mg/L gives 3 mg/L. va + vb must be
// above 0; the daily routines return early when both volumes are tiny.
Constituents mix(const Parm& p, const Constituents& a, float va, const Constituents& b, float vb) {
    const float vt = va + vb;
    auto m = [&](float x, float y) { return (x * va + y * vb) / vt; };
    Constituents c;
    c.algae = m(a.algae, b.algae);
    // The chlorophyll of both inputs is ignored, which keeps it tied to the mixed algae by ai0.
    c.chla = p.ai0 * c.algae / 1000.0f;
    c.orgn = m(a.orgn, b.orgn);
    c.nh4 = m(a.nh4, b.nh4);
    c.no2 = m(a.no2, b.no2);
    c.no3 = m(a.no3, b.no3);
    c.orgp = m(a.orgp, b.orgp);
    c.solp = m(a.solp, b.solp);
    c.cbod = m(a.cbod, b.cbod);
    c.dox = m(a.dox, b.dox);
    return c;
}

// Holds the rates that depend on temperature alone; bc1, bc2 and growth also need the
// concentrations and come from active_rates.
CorrectedRates corrected_rates(const Parm& p, int r, float t) {
    CorrectedRates k;
    k.t = t;
    k.rhoq = theta(p.rhoq, THRHO, t);
    k.rs1 = theta(p.rs1(r), THRS1, t);
    k.rs2 = theta(p.rs2(r), THRS2, t);
    k.rs3 = theta(p.rs3(r), THRS3, t);
    k.rs4 = theta(p.rs4(r), THRS4, t);
    k.rs5 = theta(p.rs5(r), THRS5, t);
    k.rk1 = theta(p.rk1(r), THRK1, t);
    k.rk2 = theta(p.rk2(r), THRK2, t);
    k.rk3 = theta(p.rk3(r), THRK3, t);
    k.rk4 = theta(p.rk4(r), THRK4, t);
    k.bc3 = theta(p.bc3(r), THBC3, t);
    k.bc4 = theta(p.bc4(r), THBC4, t);
    return k;
}

namespace {

float extinction(const Parm& p, float algae) {
    const float chl = p.ai0 * algae;
    // Also keeps a negative base out of the fractional power, which would give NaN.
    if (!(chl > 1.0e-6f)) return p.lambda0;
    return p.lambda0 + p.lambda1 * chl + p.lambda2 * std::pow(chl, 0.66667f);
}

// Growth before temperature correction. With fn = 0.5 and fp = 0.8, igropt 1 multiplies by 0.4, 2
// by 0.5 and 3 (harmonic mean) by about 0.62; other values give no growth.
float growth_rate(const Parm& p, const Constituents& c, float fl) {
    const float n = c.nh4 + c.no3;
    const float fn = n > 0.0f ? n / (p.k_n + n) : 0.0f;
    const float fp = c.solp > 0.0f ? c.solp / (p.k_p + c.solp) : 0.0f;
    switch (p.igropt) {
        case 1:
            return p.mumax * fl * fn * fp;
        case 2:
            return p.mumax * fl * std::min(fn, fp);
        case 3:
            if (fn > 1.0e-6f && fp > 1.0e-6f) return p.mumax * fl * 2.0f / (1.0f / fn + 1.0f / fp);
            return 0.0f;
        default:
            return 0.0f;
    }
}

}  // namespace

ActiveRates active_rates(const Parm& p, int r, const Constituents& c, float o, float fl, float t) {
    // Low oxygen slows both nitrification steps: the factor is about 0.70 at o = 2 mg/L and near 0
    // at 0.001. A negative o would turn the rates negative, so the daily models pass it clamped.
    const float limit = 1.0f - std::exp(-0.6f * o);
    return {theta(p.bc1(r) * limit, THBC1, t), theta(p.bc2(r) * limit, THBC2, t),
            theta(growth_rate(p, c, fl), THGRA, t)};
}

// Mean over the depth of the half-saturation response to light that fades exponentially downwards.
// With i = k_l and ld = 1 it is ln(2 / 1.368), about 0.38. i must be in the units of k_l.
float light_limitation(const Parm& p, float i, float algae, float depth) {
    const float ld = extinction(p, algae) * depth;
    if (!(i > 0.0f) || !(ld > 0.0f)) return 0.0f;
    return std::log((i + p.k_l) / (p.k_l + i * std::exp(-ld))) / ld;
}

float day_light(const Parm& p, int r, float algae, float depth) {
    const int j1 = reach_weather_hru(p, r);
    const float l = p.dayl(j1);
    if (!(l > 0.0f)) return 0.0f;  // no day, no light
    // The day's radiation is spread over the daylight hours for the intensity, and the result is
    // weighted by the daylit share of the day. With 20 MJ/m2, tfact 0.3 and 12 h, the intensity is
    // 0.5 and the share 0.5.
    return (l / 24.0f) * 0.92f * light_limitation(p, p.hru_ra(j1) * p.tfact / l, algae, depth);
}

// Share of the algal nitrogen uptake taken from ammonium; the daily models take the remainder from
// nitrate. With p_n = 0.5, nh4 = 0.1 and no3 = 0.3 it is 0.05 / 0.2 = 0.25.
float ammonium_preference(const Parm& p, float nh4, float no3) {
    // Concentrations of 0 or more keep the divisor at 1e-6 or more; a
    // divisor below (from a concentration below 0) takes no ammonium.
    const float d = 1.0e-6f + nh4 * p.p_n + (1.0f - p.p_n) * no3;
    return d >= 1.0e-6f ? nh4 * p.p_n / d : 0.0f;
}

}  // namespace zelk
