// Daily files of carbon model 2: the soil layers of HRU 1 in
// "czelk_profile.txt" (unit 98) and its day's carbon flows, totals and
// water profile in "czelk_daily.txt" (unit 1001).
#pragma once

#include <array>

namespace zelk {

struct Parm;

// Water of HRU j's soil by depth: element 0 the surface layer, elements 1
// to 10 the depth intervals 10-100, 100-200, ..., 900-1000 mm (the
// layers' water weighted by their overlap with each interval).
struct WaterProfile {
    std::array<float, 11> sw{};    // water, mm
    std::array<float, 11> wfsc{};  // water-filled share of the pores times the porosity
};
WaterProfile water_profile(const Parm& p, int j);

// The day's rows of HRU 1: one row per soil layer to "czelk_profile.txt",
// then one row to "czelk_daily.txt". The daily HRU writer calls it, under
// carbon model 2, right after HRU 1's own row.
void carbon_daily(Parm& p);

}  // namespace zelk
