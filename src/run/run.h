// Run control: program entry, scenario passes, the year and day loop, the
// calendar routines, the daily and yearly resets, and the snapshot of the
// initial state with its restore between passes.
#pragma once

#include "support/array.h"

namespace zelk {

struct Parm;

// Runs the model in the current folder; returns the exit status (0 at a
// normal end; a run that fails ends through fatal() with a non-zero status).
int program_main();

// --- Calendar (calendar.cpp). The tables hold the days before each month
// (entries 1-12) and the days of the year (entry 13).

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

// --- Resets (resets.cpp)
void sim_initday(Parm& p);  // start of every simulated day
void sim_inityr(Parm& p);   // start of every simulated year

// --- One scenario pass over the simulated period (simulate.cpp)
void simulate(Parm& p);

// --- Initial-state snapshot and restart between passes (restart.cpp)
void storeinitial(Parm& p);
void rewind_init(Parm& p);

}  // namespace zelk
