// Initial values of the model state record. allocate_parms calls these once,
// at its end and in this order, after every array has been created.
#pragma once

namespace zelk {

struct Parm;

void zero0(Parm& p);      // most HRU arrays, networks, schedules, databases; mcr, iopera 1
void zero1(Parm& p);      // soil pools, practices, weather statistics, output sums, names
void zero2(Parm& p);      // impoundments, soil water, reservoirs, hydrograph store, sums
void zeroini(Parm& p);    // basin scalars, file names, calendar tables; nstep 0
void zero_urbn(Parm& p);  // urban structural practices and sub-daily settings

}  // namespace zelk
