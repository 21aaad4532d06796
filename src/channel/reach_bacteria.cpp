// Bacteria in the reach.
//
// Reads: inum1 (reach r), inum2, rnum1, ievent, nstep; varoute(2, 18, 19;
// inum2) or per step hhvaroute(2, 18, 19; inum2, step) (m3 and
// concentrations); rchwtr (m3), rttime (h), per step hrchwtr (m3);
// wdprch, wdlprch (1/day), thbact; wattemp(r) when wtmpset(r) is 1 or more,
// else tmpav(hru1(r)) (deg C).
// Changes: rch_bactp(r), rch_bactlp(r). Writes: hbactp, hbactlp per step.
#include "channel/reach_bacteria.h"

#include <algorithm>
#include <cmath>

#include "channel/reach_weather.h"
#include "land/theta.h"
#include "state/parm.h"

namespace zelk {

namespace {

constexpr float kLeastWater = 1.0f;    // m3: less water holds no bacteria
constexpr float kSmallest = 0.000001f;  // a smaller amount of a day is none
constexpr float kHoursPerDay = 24.0f;

// Water temperature of reach r (deg C): the reach's own when its
// temperature balance runs, else one from the air temperature of the
// subbasin's first HRU, at least 0.1.
float water_temperature(const Parm& p, int r) {
    if (p.wtmpset(r) >= 1) return p.wattemp(r);
    float t = 5.0f + 0.75f * p.tmpav(reach_weather_hru(p, r));
    if (t <= 0.0f) t = 0.1f;
    return t;
}

// Bacteria of the stored water (concentration `stored` in `storage` m3)
// and of the inflow (concentration `inflow` in `win` m3) after the die-off
// factor `survive`, never below 0.
float survivors(float stored, float storage, float inflow, float win, float survive) {
    return std::max(0.0f, (stored * storage + inflow * win) * survive);
}

void step_bacteria(Parm& p, int r, float t) {
    const int in = p.inum2;
    const float c = 1.0f - p.rnum1;
    const float sp = std::exp(-theta(p.wdprch / kHoursPerDay, p.thbact, t));
    const float slp = std::exp(-theta(p.wdlprch / kHoursPerDay, p.thbact, t));
    float bp = p.rch_bactp(r);
    float blp = p.rch_bactlp(r);
    for (int s = 1; s <= p.nstep; ++s) {
        const float win = c * p.hhvaroute(2, in, s);
        const float v = win + p.hrchwtr(s);
        if (v < kLeastWater) {
            bp = 0.0f;
            blp = 0.0f;
        } else {
            bp = survivors(bp, p.hrchwtr(s), p.hhvaroute(18, in, s), win, sp) / v;
            blp = survivors(blp, p.hrchwtr(s), p.hhvaroute(19, in, s), win, slp) / v;
        }
        p.hbactp(s) = bp;
        p.hbactlp(s) = blp;
    }
}

}  // namespace

void rtbact(Parm& p) {
    const int r = p.inum1;
    const int in = p.inum2;
    const float t = water_temperature(p, r);
    if (p.ievent > 0) step_bacteria(p, r, t);

    // The day's die-off acts over the travel time, at most a day.
    const float f = std::min(1.0f, p.rttime / kHoursPerDay);
    const float win = p.varoute(2, in) * (1.0f - p.rnum1);
    float bp = survivors(p.rch_bactp(r), p.rchwtr, p.varoute(18, in), win,
                         std::exp(-theta(p.wdprch, p.thbact, t) * f));
    float blp = survivors(p.rch_bactlp(r), p.rchwtr, p.varoute(19, in), win,
                          std::exp(-theta(p.wdlprch, p.thbact, t) * f));
    if (bp < kSmallest) bp = 0.0f;
    if (blp < kSmallest) blp = 0.0f;

    const float v = win + p.rchwtr;
    if (v < kLeastWater) {
        p.rch_bactp(r) = 0.0f;
        p.rch_bactlp(r) = 0.0f;
    } else {
        p.rch_bactp(r) = bp / v;
        p.rch_bactlp(r) = blp / v;
    }
}

}  // namespace zelk
