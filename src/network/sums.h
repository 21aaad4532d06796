// The HRU day into the period and watershed sums, and into the subbasin's
// day sums and hydrograph location.
#pragma once

namespace zelk {

struct Parm;

// Adds the finished day of HRU ihru into its monthly sums (hrumono,
// wtrmon), the basin values of the day (wshddayo; first pass before the
// forecast only) or the forecast sums (fcstaao), and the pesticide loads of
// the day (wpstdayo, hrupstd). Nothing during the warm-up years. A basin
// value of the HRU that is not a finite number ends the run, naming the HRU,
// the day and the quantity.
void sumv(Parm& p);

// Adds HRU ihru (place iihru) into the day sums of subbasin inum1; after
// the subbasin's last HRU finishes the sums, forms the sub-daily runoff of
// the subbasin (unit hydrograph), its water temperature, fills location
// ihout (and its steps in sub-daily runs), adds the location into its
// running sums and the day into the subbasin's monthly sums. (The
// system's routine "virtual"; the name is a word of the language.)
void virtual_(Parm& p);

}  // namespace zelk
