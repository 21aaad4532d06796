// The HRU table "output.hru" (the twin "output2.hru" in two-pass runs, the
// unformatted copy "outputb.hru"): daily, monthly, yearly and average-annual
// rows of the printed HRUs.
#pragma once

namespace zelk {

struct Parm;

// Daily row of the current HRU ihru, written by the subbasin day after the
// HRU has been summed (daily printing, after the warm-up). Clears yield when
// the HRU is printed.
void hruday(Parm& p);

// Monthly rows from hrumono (month mo_chk just ended).
void hrumon(Parm& p);

// Yearly rows from hruyro.
void hruyr(Parm& p);

// Average-annual rows from hruaao, already divided by `years`.
void hruaa(Parm& p, float years);

}  // namespace zelk
