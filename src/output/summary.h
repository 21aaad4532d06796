// Run-end output of a pass: the average-annual values and tables (writeaa)
// and the closing pages of the run summary (stdaa).
#pragma once

namespace zelk {

struct Parm;

// Years the pass's sums cover after the warm-up: a partial first or last
// year counted as its share of that calendar year, less the forecast days in
// a last year that ends early.
float average_years(const Parm& p);

// Turns the sums of all years into average-annual values, writes the
// average-annual tables, "output.pst" loadings, "hyd.out" command rows, the
// run-end summary, "zelk.qst" and the "septic.out" failure table.
void writeaa(Parm& p);

// The run-end summary of the pass in "output.std" (or "output2.std").
void stdaa(Parm& p);

}  // namespace zelk
