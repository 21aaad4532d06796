// The output period cycle: each day after the warm-up the day loop calls
// writed, then (with iida moved to the next day and i_mo its month) writem,
// which closes a month that has ended and then calls writea, which closes a
// year that has ended. They print the basin rows of the run summary, call
// the table writers at the period ends and roll the period sums from day to
// month to year to all years.
#pragma once

namespace zelk {

struct Parm;

// Day end: daily basin and reach rows, the day's basin sediment per hectare
// and the day's basin and pesticide sums added into the month.
void writed(Parm& p);

// Month end (or the last day of the run).
void writem(Parm& p);

// Year end (or the last day of the run); called by writem.
void writea(Parm& p);

}  // namespace zelk
