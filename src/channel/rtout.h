// Publication of a reach-day: the output location of the route command, the
// reach's daily record rchdy (and per-step record rchhr), and its monthly
// sums rchmono. The two reach output layouts live here.
//
// Daily reach record rchdy(slot, reach), per-step rchhr(1..7, reach, step):
//    1 flow in, 2 flow out, 3 evaporation, 4 transmission loss (m3/s)
//    5 sediment in, 6 sediment out (t), 7 sediment concentration out (mg/L)
//    8/9 organic N, 10/11 organic P, 12/13 nitrate, 14/15 ammonium,
//    16/17 nitrite, 18/19 soluble P, 20/21 chlorophyll a, 22/23 CBOD,
//    24/25 dissolved oxygen, in/out (kg)
//   26/27 soluble, 28/29 sorbed pesticide in/out (mg); 30 reacted in the
//   water, 31 volatilised, 32 settled, 33 resuspended, 34 diffused into the
//   bed, 35 reacted in the bed, 36 buried, 37 in the bed sediment (mg)
//   38/39 persistent, less persistent bacteria out; 40-42 metals out (kg)
//   43/44 sand, 45/46 silt, 47/48 clay, 49/50 small aggregates, 51/52 large
//   aggregates, 53/54 gravel, in/out (t)
//   55 bank erosion, 56 bed erosion, 57 channel deposition, 58 floodplain
//   deposition (t), 59 suspended solids out (mg/L) (by the sediment methods)
//   60 outflow water temperature (deg C; not a number for a dry reach)
//   61, 62 not set here
#pragma once

#include <array>

namespace zelk {

struct Parm;

// Period sums rchmono, rchyro, rchaao (slot, reach): kReachPeriodFrom[s - 1]
// is the daily rchdy slot that period slot s sums every day (0: not
// summed). Slot 60 (temperature) is summed only on days when it is a
// number.
inline constexpr std::array<int, 62> kReachPeriodFrom = {
    1,  2,  5,  6,  7,  8,  9,  10, 11, 3,            // 1-10
    4,  40, 41, 42, 12, 13, 18, 19, 26, 27,           // 11-20
    28, 29, 30, 31, 32, 33, 34, 35, 36, 20,           // 21-30
    21, 14, 15, 16, 17, 22, 23, 24, 25, 38,           // 31-40
    39, 43, 44, 45, 46, 47, 48, 49, 50, 51,           // 41-50
    52, 53, 54, 55, 56, 57, 58, 59, 0,  60,           // 51-60
    0,  0};                                           // 61-62

// The last step of a reach-day (reach inum1, inflow location inum2, output
// location ihout, inflow share 1 - rnum1): fills varoute(:, ihout) (and
// hhvaroute(:, ihout, :) in sub-daily runs), rchdy(:, reach) but slots 55 to
// 59, rchhr(1..7, reach, :) when ievent is 1 and iprint is 3, adds the day
// into rchmono(:, reach), and counts a day without a water temperature in
// countnan(reach).
void rtout(Parm& p);

}  // namespace zelk
