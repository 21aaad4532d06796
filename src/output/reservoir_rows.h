// Rows of the reservoir table "output.rsv" (unit 8), or "output2.rsv"
// (unit 22) in a run of two passes (isproj 1): the daily rows that the
// reservoir driver writes, and the monthly and yearly rows of the period
// cycle. Each row is "RES", the reservoir number, the day of year, month
// or year, and 41 values:
//    1 volume at the period's end (m3)      2, 3 flow in, out (m3/s)
//    4 rain, 5 evaporation, 6 seepage (m3)  7, 8 sediment in, out (t)
//    9 sediment concentration (mg/L)
//   10-27 organic N, organic P, nitrate, nitrite, ammonium, soluble P:
//         in, out (kg) and concentration (mg/L) each
//   28, 29 chlorophyll a in, out (kg)       30 Secchi depth (m)
//   31 pesticide in, 32 reacted in the water, 33 volatilised, 34 settled,
//   35 resuspended, 36 diffused (to the water), 37 reacted in the bed,
//   38 buried, 39 out (mg)                  40, 41 pesticide in the water
//   and in the bed sediment (mg/m3)
// The daily row and the rows of a run with isproj 2 end with the year.
#pragma once

#include <array>

namespace zelk {

struct Parm;
class Unit;

// The reservoir table of the pass: "output.rsv" in the first pass when
// isproj is 0 or 2, "output2.rsv" in every pass when isproj is 1, else none.
Unit* rsv_unit(Parm& p);

// Daily row of reservoir inum1 from the day's values (res_day_values):
// written to the pass's reservoir table when iprint is 1.
void rsv_day_row(Parm& p, const std::array<float, 41>& day);

// Monthly rows (the period cycle calls them at a month end when iprint is
// 0): for every reservoir that operates in month mo_chk, its sums resoutm
// with the means divided by the days of the month idlast.
void rsv_month_rows(Parm& p);

// Yearly rows (the period cycle calls them at a year end when iprint is not
// 1, with idlast the days simulated in the year): first the mean slots of
// every reservoir's resouty become means in place, the flows over idlast
// and the concentrations over the days the reservoir operated in the year;
// then one row for every reservoir built by the year iyr.
void rsv_year_rows(Parm& p);

}  // namespace zelk
