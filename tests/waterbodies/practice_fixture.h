// A subbasin of 50 ha in a sub-daily run of 24 one-hour steps, with a
// design storm: urban runoff in steps 3 to 8 and rain in steps 2 to 7.
#pragma once

#include <memory>

#include "land/one_hru.h"
#include "state/parm.h"
#include "waterbodies/structural.h"

namespace zelk::practice_test {

inline constexpr int kSteps = 24;
inline constexpr float kArea = 50.0f;  // ha

// Practice-bound urban runoff (mm over the subbasin) and rain (mm) of the
// design storm by step.
inline float storm_runoff(int t) {
    constexpr float q[] = {0.4f, 1.2f, 2.5f, 1.8f, 0.9f, 0.3f};
    return t >= 3 && t <= 8 ? q[t - 3] : 0.0f;
}
inline float storm_rain(int t) {
    constexpr float r[] = {1.0f, 2.0f, 4.0f, 3.0f, 1.5f, 0.5f};
    return t >= 2 && t <= 7 ? r[t - 2] : 0.0f;
}
// Solids of the runoff: 0.02 t per mm.
inline float storm_solids(int t) { return 0.02f * storm_runoff(t); }

// The subbasin (number 1) with the storm's rain on its last HRU; `steps`
// of the day are simulated (the storm is cut after them).
inline std::unique_ptr<Parm> storm_subbasin(int steps = kSteps) {
    auto p = land_test::one_hru(1, kSteps);
    land_test::subdaily(*p, steps, 60);
    p->da_ha = kArea;
    p->sub_fr(1) = 1.0f;
    p->inum1 = 1;
    p->iyr = 2001;
    p->iida = 150;
    p->i_mo = 5;
    for (int t = 1; t <= kSteps; ++t) p->precipdt(t + 1) = storm_rain(t);
    return p;
}

// A unit's series with `share` of the storm's runoff and solids.
inline void fill_storm(BmpSeries& w, BmpSeries& s, float share) {
    w.clear();
    s.clear();
    for (int t = 1; t <= kSteps; ++t) {
        w(1, t) = share * storm_runoff(t);
        s(1, t) = share * storm_solids(t);
    }
}

inline double dbl(float x) { return x; }

// m3 per mm of a series over the subbasin less a unit of a m2.
inline double m3_per_mm(double a) { return 10.0 * (static_cast<double>(kArea) - a / 10000.0); }

}  // namespace zelk::practice_test
