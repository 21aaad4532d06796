// The pesticide summary of a simulation pass in the run summary.
#pragma once

namespace zelk {

struct Parm;

// Appends, for each pesticide in use, its average annual amounts applied,
// degraded, in surface runoff (dissolved and sorbed), leached below the
// profile and in lateral flow, and the amounts left on the plants and in
// the soil at the end of the pass, in mg/ha of the basin: to "output.std"
// in the first pass, to "output2.std" in a later pass when isproj is 1,
// nowhere otherwise. Called once per pass after the run-end averages;
// turns the applied, degraded, leached and lateral sums into mg/ha in place
// whether or not it writes.
void pestw(Parm& p);

}  // namespace zelk
