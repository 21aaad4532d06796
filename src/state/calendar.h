// Calendar routines: month of a day of year, day of year of a date, day of
// month. The tables hold the days before each month (entries 1-12) and the
// days of the year (entry 13).
#pragma once

#include "support/array.h"

namespace zelk {

struct Parm;

// Month 1-12 of the day of year iida, from ndays, into i_mo. A day past the
// end of the year (or 0 and below) gives month 1.
void xmon(Parm& p);

// Day of year of day `day` of month `month` with the table numdays (the
// schedule readers pass the leap table, so 29 February and 1 March both
// give 60). Month 0 gives 0; a month outside 0-12 also gives 0, the value
// of a row without a date.
int jdt(const Array1<int>& numdays, int day, int month);

// Day of month of day of year `day`, with i_mo the month of that day.
int icl(const Parm& p, int day);

}  // namespace zelk
