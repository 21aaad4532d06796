// Sub-daily in-stream quality: the kinetics step by step (iwq 1) and the
// mixing alone (iwq 0).
//
// Reads: inum1 (reach r), inum2, rnum1, nstep, hhvaroute(2, 4..7, 13..17;
// inum2, step) (m3, kg), hrchwtr (m3) and hdepth (m) per step, tmpav (deg
// C), hru_ra (MJ/m2) and frad(., step) of hru1(r), the basin constants and
// the reach rates (per hour in sub-daily runs).
// Writes: halgae .. hdisox per step, algae .. rch_dox(r) (mg/L) from the
// last step; hhwatqual also soxy (mg/L).
#include <algorithm>

#include "channel/quality_kinetics.h"
#include "channel/reach_weather.h"
#include "channel/water_quality.h"
#include "state/parm.h"

namespace zelk {

namespace {

constexpr float kStepInflow = 0.001f;  // inflow (m3) without constituents of its own
constexpr float kStepMix = 0.01f;      // hhnoqual: a step holding no more water is empty

void store_step(Parm& p, int s, const Constituents& c) {
    p.halgae(s) = c.algae;
    p.hchla(s) = c.chla;
    p.horgn(s) = c.orgn;
    p.hnh4(s) = c.nh4;
    p.hno2(s) = c.no2;
    p.hno3(s) = c.no3;
    p.horgp(s) = c.orgp;
    p.hsolp(s) = c.solp;
    p.hbod(s) = c.cbod;
    p.hdisox(s) = c.dox;
}

// The water of step s: the inflow mixed into the water stored at the
// step's start, from the concentrations prev of the step before. False
// when the step holds no water (`empty` m3 or less, inflow and stored).
bool mix_step(const Parm& p, int s, float empty, const Constituents& prev, Constituents& m) {
    const float win = p.hhvaroute(2, p.inum2, s) * (1.0f - p.rnum1);
    const float v0 = p.hrchwtr(s);
    if (!(win > empty) && !(v0 > empty)) return false;
    const Constituents in = cut_small(p, inflow_concentrations(p, s, win, kStepInflow));
    m = cut_small(p, mix(p, prev, v0, in, win));
    return true;
}

// One step of kinetics on the mixed water m at flow depth dep (above 0),
// every rate applied once in full.
Constituents react_step(const Parm& p, int r, int s, const CorrectedRates& k, const Constituents& m,
                        float dep) {
    const int j1 = reach_weather_hru(p, r);
    const float light = p.frad(j1, s) * p.hru_ra(j1) * p.tfact;  // the step's share of the day's light
    const ActiveRates act = active_rates(p, r, m, m.dox, light_limitation(p, light, m.algae, dep), k.t);
    const float b1 = act.b1, b2 = act.b2, g = act.g;

    Constituents c;
    c.algae = std::max(0.0f, (g - k.rhoq - k.rs1 / dep) * m.algae + m.algae);
    c.chla = p.ai0 * c.algae / 1000.0f;
    c.cbod = std::max(0.0f, (-k.rk1 - k.rk3) * m.cbod + m.cbod);
    c.dox = std::max(0.0f, m.dox + k.rk2 * (p.soxy - m.dox) - k.rk1 * m.cbod +
                               (p.ai3 * g - p.ai4 * k.rhoq) * m.algae - k.rk4 / (dep * 1000.0f) -
                               p.ai5 * m.nh4 * b1 - p.ai6 * m.no2 * b2);
    const float pref = ammonium_preference(p, m.nh4, m.no3);
    c.orgn = std::max(0.0f, (-k.bc3 - k.rs4) * m.orgn + p.ai1 * m.algae * k.rhoq + m.orgn);
    c.nh4 = std::max(0.0f, m.orgn * k.bc3 + m.nh4 - b1 * m.nh4 + k.rs3 / (dep * 1000.0f) -
                               p.ai1 * m.algae * pref * g);
    c.no2 = std::max(0.0f, m.nh4 * b1 + m.no2 - b2 * m.no2);
    c.no3 = std::max(0.0f, m.no3 + m.no2 * b2 - p.ai1 * m.algae * (1.0f - pref) * g);
    c.orgp = std::max(0.0f, (-k.bc4 - k.rs5) * m.orgp + p.ai2 * m.algae * k.rhoq + m.orgp);
    c.solp = std::max(0.0f, m.solp + m.orgp * k.bc4 + k.rs2 / (dep * 1000.0f) - m.algae * g * p.ai2);
    return c;
}

}  // namespace

void hhwatqual(Parm& p) {
    const int r = p.inum1;
    float t = 5.0f + 0.75f * p.tmpav(reach_weather_hru(p, r));
    if (t <= 0.0f) t = 0.1f;
    const CorrectedRates k = corrected_rates(p, r, t);
    const float saturation = oxygen_saturation(t);

    Constituents prev = reach_state(p, r);
    for (int s = 1; s <= p.nstep; ++s) {
        Constituents m;
        Constituents c;  // an empty step: all 0
        if (mix_step(p, s, kStepInflow, prev, m)) {
            p.soxy = saturation;
            c = p.hdepth(s) > 0.0f ? cut_small(p, react_step(p, r, s, k, m, p.hdepth(s))) : m;
        } else {
            p.soxy = 0.0f;
        }
        store_step(p, s, c);
        prev = c;
    }
    store_state(p, r, prev);
}

void hhnoqual(Parm& p) {
    const int r = p.inum1;
    Constituents prev = reach_state(p, r);
    for (int s = 1; s <= p.nstep; ++s) {
        Constituents c;  // an empty step: all 0
        Constituents m;
        if (mix_step(p, s, kStepMix, prev, m)) c = m;
        store_step(p, s, c);
        prev = c;
    }
    store_state(p, r, prev);
}

}  // namespace zelk
