// Stream temperature of the reach of the current route command (r = inum1)
// from seasonal parameters: the temperature of the water entering the
// reach relaxes towards a lagged air temperature for the hours the water
// spends in the reach.
#pragma once

namespace zelk {

struct Parm;

// The day's water temperature of reach r, deg C (returned, not stored).
// The entering water is the upstream water of location inum2 at its
// temperature varoute(1, inum2) mixed with the subbasin's own runoff (10 *
// da_ha * sub_fr(r) * sub_wyld(r) m3, at most the inflow) at sub_wtmp(r);
// without inflow it is the water the reach holds, at wattemp(r). Of the
// wtmpset(r) parameter sets wtmppara(r, k, :) the first whose days (1 and
// 2) hold iida is used, else the last: the lag-day count m (8) averages
// tmpav_lag(1..m, r), the exchange coefficient c (6) acts for min(24,
// rttime) hours, and on a day of -5 deg C or colder (air of the subbasin's
// first HRU, sub_hru(r)) the freezing-day driving temperature (7) is added
// to the lagged air temperature. A result of 0.01 or less is 0.1 (in the
// earlier variant every result below 0.1 is 0.1).
float cal_rchwtmp2(const Parm& p);

// What the earlier variant does differently with low water temperatures
// (its parameter sets also hold 8 values, not 15: kWtmpParams):
// - cal_rchwtmp2 returns 0.1 for a result at or below kWtmpFloorBelow
//   (0.01; 0.1 in the earlier variant);
// - watqual2 reacts and mixes a stored temperature at or below 0 as it is;
//   the earlier variant takes 0.1 (kFloorStoredTemperature).
#ifndef ZELK_EARLY_VARIANT
inline constexpr float kWtmpFloorBelow = 0.01f;
inline constexpr bool kFloorStoredTemperature = false;
#else
inline constexpr float kWtmpFloorBelow = 0.1f;
inline constexpr bool kFloorStoredTemperature = true;
#endif

}  // namespace zelk
