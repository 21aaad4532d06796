// The input echo "input.std" and the pages of the run summary "output.std"
// (and "output2.std"): the run-start pages, the input summary tables, the
// opening lines of "hyd.out" and "chan.deg", and the yearly page header.
#pragma once

namespace zelk {

struct Parm;

// Title block and settings page of "input.std"; title block of
// "output.std" (and "output2.std" when isproj is 1); the heading of
// "hyd.out" and the opening heading of "chan.deg".
void std1(Parm& p);

// The seven input summary tables of "input.std" (subbasins, four HRU
// tables, channels) and the initial channel dimensions in "chan.deg".
void std2(Parm& p);

// The yearly page header of the run summary: "output.std" in the first
// pass, "output2.std" in the second pass of a run with isproj 1, nothing
// otherwise.
void std3(Parm& p);

}  // namespace zelk
