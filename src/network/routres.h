// The reservoir-day driver: one reservoir command (command code 3) for one
// day.
#pragma once

namespace zelk {

struct Parm;

// Start of a reservoir-day for reservoir inum1 with inflow location inum2
// and output location ihout: moves the loads that transfers left for the
// reservoir (vartran) into the inflow location (all slots but the water
// temperature), clears the output location's day slots and the
// reservoir-day values, sets pet_day from the reservoir's subbasin and
// takes the day's inflow of water, sediment (a load below 1e-6 t counts as
// none and is cleared in the store), sediment classes and pesticide.
void resinit(Parm& p);

// The reservoir-day, in this order: resinit; before the reservoir's start
// month the inflow location passes unchanged (every step too in sub-daily
// runs); otherwise the irrigation withdrawals, the water and sediment
// balance (res, or reshr in sub-daily runs), the nutrients (resnut) and the
// lake pesticide (lakeq); the seepage joins the shallow aquifers of the
// reservoir's subbasin (each HRU the same depth); the output location of
// the day, and of every step in sub-daily runs; after the warm-up years the
// month's sums resoutm, the basin's day sums (34 net water into
// reservoirs, 11 sediment settled in them) and, when iprint is 1, the
// daily row of the reservoir table.
void routres(Parm& p);

}  // namespace zelk
