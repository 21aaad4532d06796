// The reach day: one reach of a route command for one day.
#pragma once

namespace zelk {

struct Parm;

// Route command: reach inum1, inflow location inum2 (of which the share
// rnum1 does not enter the reach), subbasin inum3, routing unit inum5,
// output location ihout. Prepares the reach day, routes water by the
// chosen method, keeps a canal's outflow, moves water through the bank
// storage, routes or passes on sediment, runs water quality, pesticide and
// bacteria, takes irrigation and consumptive use, and publishes the day.
void route(Parm& p);

// Start of a reach day: transfers into the inflow location, the output
// location and the reach-day values cleared, the day's potential ET and the
// water in the reach at the start of the day.
void rchinit(Parm& p);

// The month's consumptive use of reach inum1 out of the day's outflow (and
// each step's), with the sediment scaled by the share of water kept.
void rchuse(Parm& p);

}  // namespace zelk
