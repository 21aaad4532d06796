// Rows of the pesticide table "output.pst" (unit 30): for every HRU that
// carries pesticides and had a pesticide load in the period, the subbasin
// and HRU labels, the year, the day or month (none in the yearly rows),
// and for each pesticide in use the mg dissolved in the surface runoff and
// the mg sorbed to its sediment. Nothing is written unless iprp is 1. A
// row of more than 125 pesticides goes on in further lines of 250 values.
#pragma once

namespace zelk {

struct Parm;

// Daily rows from hrupstd (the period cycle calls them when iprint is 1 or
// 3).
void pst_day_rows(Parm& p);

// Monthly rows from hrupstm, labelled with the month mo_chk (at a month end
// when iprint is 0).
void pst_month_rows(Parm& p);

// Yearly rows from hrupsty (at a year end when iprint is not 1).
void pst_year_rows(Parm& p);

}  // namespace zelk
