// Initial values of the model state record. allocate_parms calls these at its
// end, in this order, after the arrays have been created.
#pragma once

namespace zelk {

struct Parm;

void zero0(Parm& p);      // HRU, subbasin, reach, reservoir and database tables
void zero1(Parm& p);      // further HRU, management and routing tables
void zero2(Parm& p);      // output sums, impoundment and remaining tables
void zeroini(Parm& p);    // basin scalars and the calendar tables
void zero_urbn(Parm& p);  // urban structural practices

}  // namespace zelk
