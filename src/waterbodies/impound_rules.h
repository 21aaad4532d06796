// Rules shared by the water bodies (reservoirs, HRU ponds and wetlands) and
// the field practices: flood season and release target, settling toward a
// normal concentration, the share of an inflow that stays in suspension,
// settled sediment taken from the coarsest particle class first, the
// booking of a storage shortfall, chlorophyll a and Secchi depth from the
// phosphorus, and removal percentages bounded to 0..100.
#pragma once

#include <algorithm>
#include <initializer_list>

namespace zelk {

// True in the flood season of a water body whose season is bounded by the
// months `first` and `last`: the months strictly between them, or, when
// the season runs over the year's end (last <= first), the months after
// `first` and the months before `last`.
inline bool flood_season(int month, int first, int last) {
    return last > first ? (month > first && month < last) : (month > first || month < last);
}

// Surface area (ha) of a water body holding `vol` m3 by its area-volume
// relation b1 vol^b2; 0 for an empty one.
float power_area(float b1, float b2, float vol);

// Release target outside the flood season: the principal storage plus half
// the flood pool times the soil's dryness 1 - min(sw / fc, 1); a field
// capacity of 0 counts as a wet soil.
inline float dry_season_target(float pvol, float evol, float sw, float fc) {
    const float wet = fc > 0.0f ? std::min(sw / fc, 1.0f) : 1.0f;
    return pvol + 0.5f * (1.0f - wet) * (evol - pvol);
}

// Sediment concentration c after a day (or step) of settling toward the
// normal concentration nsed with the settling factor stl; a concentration
// at or below nsed stays.
inline float settle_toward(float c, float nsed, float stl) {
    return c > nsed ? (c - nsed) * stl + nsed : c;
}

// Share of an inflow's sediment that stays in suspension in a water body
// whose outflow leaves at `rate` m/day over its surface, the particles
// settling at `velocity` m/day; no outflow (rate 1e-6 or less) keeps none.
inline float suspended_share(float velocity, float rate) {
    return rate > 1.0e-6f ? 1.0f - std::min(1.0f, velocity / rate) : 0.0f;
}

// Takes `amount` from the classes in the order given (coarsest first), each
// emptied to 0 before the next is touched; returns what could not be taken.
inline float take_coarse_first(float amount, std::initializer_list<float*> classes) {
    for (float* c : classes) {
        if (amount <= 0.0f) break;
        const float t = std::min(*c, amount);
        *c -= t;
        amount -= t;
    }
    return amount;
}

// A storage left at `rest` m3 (possibly negative) when the water body runs
// dry: the rest is booked to seepage, and a shortfall the seepage cannot
// carry reduces the evaporation.
inline void book_dry_rest(float rest, float& seepage, float& evaporation) {
    seepage += rest;
    if (seepage < 0.0f) {
        evaporation += seepage;
        seepage = 0.0f;
    }
}

// Chlorophyll a concentration (mg/m3) of water holding tp mg/m3 of total
// phosphorus, with the water body's coefficient; 0 at 1e-4 mg/m3 or less.
float chlorophyll_a(float coefficient, float tp);

// Secchi depth (m) of water holding `chla` mg/m3 of chlorophyll a, with the
// water body's coefficient; 0 at 1e-4 mg/m3 or less.
float secchi_depth(float coefficient, float chla);

// A removal in percent held within 0 and 100.
inline float bounded_percent(float x) { return std::clamp(x, 0.0f, 100.0f); }

}  // namespace zelk
