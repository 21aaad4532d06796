// The management schedule driver: the due rows of an HRU's schedule and the
// execution of one row.
#pragma once

namespace zelk {

struct Parm;

// Runs the rows of HRU ihru that are due now: first the rows dated today
// (iida), then the rows whose heat-unit fraction the HRU's heat-unit index
// has passed (phuacc while a plant grows, else phubase; every pending row
// when dorm_flag is 1). An end-of-year row (code 17) right behind an
// executed row is taken at once. Called by the HRU day when yr_skip(ihru)
// is 0 and by the day loop at the year rollover.
void operatn(Parm& p);

// Heat units to maturity that planting row r of HRU j gives its plant: the
// row's, or 1700 for a row below 700.
float planting_heat_units(const Parm& p, int r, int j);

// Source number of irrigation row parameter p10 of HRU j: the row's, else
// the HRU's default irrno, else the HRU's own subbasin.
int irrigation_source_number(const Parm& p, int j, float p10);

// Executes row nop(ihru) of HRU ihru: sets the state its operation reads
// (with the defaults of missing parameters), calls the operation, writes
// its record to "output.mgt" when imgt is 1 and moves the cursor on (an
// end-of-year row holds it and sets yr_skip; after the last row comes row
// 1).
void sched_mgt(Parm& p);

}  // namespace zelk
