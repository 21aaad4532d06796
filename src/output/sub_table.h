// The subbasin table "output.sub" (and the unformatted copy "outputb.sub"):
// daily, monthly, yearly and average-annual rows of every subbasin.
#pragma once

namespace zelk {

struct Parm;

// Daily row of the subbasin of the current HRU ihru, written by the
// subbasin day once its last HRU is summed (iprint 1, after the warm-up).
void subday(Parm& p);

// Monthly rows from submono (month mo_chk just ended).
void submon(Parm& p);

// Yearly rows from subyro.
void subyr(Parm& p);

// Average-annual rows from subaao, already divided by `years`.
void subaa(Parm& p, float years);

}  // namespace zelk
