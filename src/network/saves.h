// Save commands and the sub-daily hydrograph print: rows of a hydrograph
// location written while the command walk runs. The files are opened, with
// their headings, at start-up: save files on units 40 + n (n 1..10),
// saveconc files on 50 + n (n 1..50), "hourq.out" on 83 when iphr > 0.
#pragma once

namespace zelk {

struct Parm;

// Save file n = inum1 (1..10; any other number writes nothing): the loads
// of location ihout in the record order (water, sediment, organic N,
// organic P, nitrate, ammonia, nitrite, mineral P, CBOD, oxygen,
// chlorophyll a, soluble and sorbed pesticide, bacteria, metals 1-3) and the
// temperature. One row a day, or with ievent 1 and inum2 1 one row per step
// (steps numbered from 0); with the day of year and year in front unless
// inum3 is non-zero. Written on every day, the warm-up years included.
void save(Parm& p);

// Saveconc file n = inum1 (1..50): the flow (m3/s) and concentrations
// (mg/L; chlorophyll a ug/L) of location ihout and its temperature. With
// ievent 1 and inum2 1 one row per step (after the warm-up only); otherwise
// one row a day (every day), and in a sub-daily run the location's day
// values are first rebuilt as the sums of its steps (the temperature their
// water-weighted mean). A row of too little water (0.1 m3 a day, 0.001 m3 a
// step) is all zeros.
void saveconc(Parm& p);

// "hourq.out": after the warm-up, when iphr >= 1, one row per step of the
// day (1..nstep) with the step's water in location ihout.
void print_hyd(Parm& p);

}  // namespace zelk
