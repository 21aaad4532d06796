// The reach sediment table "output.sed" (unit 84): for reaches 1 to subtot,
// one row per reach and day, month, year or whole run (average annual).
// Each row holds the reach number, its GIS number, the period field and the
// drainage area rch_dakm (km2), then 19 values: sediment in and out; sand,
// silt, clay, small aggregates, large aggregates and gravel in and out (t);
// bank erosion, bed erosion, channel and floodplain deposition (t); the
// suspended sediment concentration (mg/L). Period rows give period sums
// (mean yearly sums in the average-annual row) and the mean concentration
// over the period's days. A reach without size classes (ch_eqn 0) carries
// its whole load as silt.
#pragma once

namespace zelk {

struct Parm;

// Daily rows from rchdy, with the day of year iida.
void rseday(Parm& p);

// Monthly rows from rchmono, with the month mo_chk; `days` (above 0) is the
// length of the month just ended. The month sums are not changed.
void rsedmon(Parm& p, int days);

// Yearly rows from rchyro, with the year iyr: first turns the year's sum of
// the daily concentrations (rchyro(58)) into its mean over the idlast days
// of the year, in place, for the roll-up into the run sums.
void rsedyr(Parm& p);

// Average-annual rows from rchaao as the run-end division left it, with
// the number of years (F5.1).
void rsedaa(Parm& p, float years);

}  // namespace zelk
