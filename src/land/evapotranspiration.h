// Potential and actual evapotranspiration of the current HRU.
#pragma once

namespace zelk {

struct Parm;

// Potential evapotranspiration of HRU ihru today by the basin's method ipet:
// 0 Priestley-Taylor, 1 Penman-Monteith (with the largest transpiration of a
// growing plant from its canopy resistance), 2 Hargreaves, 3 the measured
// value petmeas. es is the saturation vapour pressure at the day's mean air
// temperature tmpav(ihru), kPa, from the weather generator's ee.
// Writes pet_day (mm), vpd (kPa), ep_max (mm, Penman-Monteith only) and,
// with Penman-Monteith, raises u10(ihru) to at least 0.01 m/s.
void etpot(Parm& p, float es);

// Actual evaporation of HRU ihru today, taken from pet_day in order: water
// held on the canopy (canev, canstor), the plants' transpiration demand
// ep_max, sublimation of snow (snoev, sno_hru, snoeb by elevation band) and
// soil evaporation layer by layer from the top (sol_st, sol_sw), which lifts
// nitrate from layer 2 into layer 1 (sol_no3, sno3up). Writes es_day: the
// soil evaporation demand met by the snow and the soil, mm.
void etact(Parm& p);

}  // namespace zelk
