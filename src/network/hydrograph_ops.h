// Operations on the hydrograph store that work on locations alone.
//
// A location holds 33 slots (slot 1 water temperature, deg C; 2 water, m3;
// 3 sediment, t; 4-7 organic N, organic P, nitrate, soluble P, kg; 11-12
// soluble and sorbed pesticide, mg; 13-17 chlorophyll a, ammonia, nitrite,
// CBOD, oxygen, kg; 18-19 persistent and less persistent bacteria; 20-22
// metals, kg; 23-28 sediment by class, t; 29-32 the surface, lateral, tile
// and groundwater parts of the water, m3). Slots 1, 18 and 19 are
// intensive, in the day store and in each step, and are mixed by water,
// never added.
#pragma once

namespace zelk {

struct Parm;

// Water of a location (day or step) below which no temperature or bacteria
// count is mixed from it, m3.
inline constexpr float kMixWater = 0.1f;

// Whether slot k holds bacteria (counts per water, not loads).
inline constexpr bool bacteria_slot(int k) { return k == 18 || k == 19; }

// Adds locations inum1 and inum2 into location ihout (cleared first, so an
// input that is also the output reads as 0): temperature and bacteria as
// the water-weighted mean when the water exceeds 0.1 m3 (else 0), every other
// slot summed, the water not below 0. In sub-daily runs the steps are added
// too (temperature and bacteria mixed, a step of too little water keeping
// its temperature and carrying no bacteria; everything else summed; the
// output steps are not cleared first). Afterwards slots 29..33 of both
// inputs are 0.
void addh(Parm& p);

// Adds the day of location ihout into its running sums shyd(1..8): water,
// sediment, organic N, organic P, nitrate, soluble P, soluble and sorbed
// pesticide.
void sumhyd(Parm& p);

}  // namespace zelk
