// The reach table "output.rch" (the twin "output2.rch" in two-pass runs, the
// unformatted copy "outputb.rch"): daily or sub-daily, monthly, yearly and
// average-annual rows of every reach.
#pragma once

namespace zelk {

struct Parm;

// Daily rows from rchdy; in a sub-daily run printing steps (ievent 1,
// iprint 3) the rows of every step from rchhr instead.
void rchday(Parm& p);

// Monthly rows from rchmono over `days`, the days of the month just ended
// (above 0); resets the dry-day counts countnan.
void rchmon(Parm& p, int days);

// Yearly rows from rchyro: sets idlast to the days simulated in the year and
// turns the flow, loss and concentration slots of the year into means.
void rchyr(Parm& p);

// Average-annual rows from rchaao, already divided by `years`.
void rchaa(Parm& p, float years);

}  // namespace zelk
