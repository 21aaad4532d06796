// Curve-number parameters of an HRU from its condition-II curve number.
#pragma once

namespace zelk {

struct Parm;

// Sets cn2(j) = cnn and derives cn1, cn3 (dry and wet curve numbers), smx
// (maximum retention, mm), the retention-curve coefficients wrt(1..2, j)
// through field capacity and saturation of the profile (sol_sumfc,
// sol_sumul, mm), and the retention index sci: 0.9 * smx before the run
// (curyr 0), else rescaled with smx. A curve number above 99 is taken as 99
// (at 100 and above no retention can be formed; the day's retention is never
// below 3 mm, which already caps the daily curve number at 98.83), one
// below 1 as 1.
void curno(Parm& p, float cnn, int j);

}  // namespace zelk
