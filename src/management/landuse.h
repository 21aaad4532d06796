// The land-use update of the watershed on the dates of the land-use update
// table "lup.dat": the HRUs take new fractions of their subbasins' areas
// from an update file, and everything sized by those fractions follows.
#pragma once

namespace zelk {

struct Parm;

// Whether entry no_lup of the update table is due today (day i of iyr).
// An entry dated before the day it is reached (before the start of the
// run, or behind an entry of a later date) can never be applied: it is
// passed over with a note in the input echo. After the last entry nothing
// is due.
bool land_use_due(Parm& p);

// Applies entry no_lup: reads the update file it names (unit 9123: a title
// line, then per HRU two values, the second the HRU's new fraction of its
// subbasin). A fraction of 0 or less becomes 0.0000001. The new fractions
// of a subbasin's HRUs are rescaled to cover the share of the subbasin that
// those HRUs covered before, so that subbasin and watershed areas stay as
// they were; a file whose fractions depart from that share by more than 5 %
// is refused. The HRU areas (hru_fr, hru_km, hru_ha, hru_dafr), the monthly
// water-use withdrawals and the pond and wetland areas and volumes follow
// the new fractions, and the pothole tile outflow and largest volume return
// to their inputs. A file that lists fewer HRUs than the watershed has
// updates only the HRUs it lists, with a note in the input echo. A missing
// file, or one without its title line, ends the run.
void resetlu(Parm& p);

}  // namespace zelk
