// Run control: program entry, scenario passes, the year and day loop, the
// daily and yearly resets, and the snapshot of the
// initial state with its restore between passes.
#pragma once

#include "support/array.h"

namespace zelk {

struct Parm;

// Runs the model in the current folder; returns the exit status (0 at a
// normal end; a run that fails ends through fatal() with a non-zero status).
int program_main();

// --- Resets (resets.cpp)
void sim_initday(Parm& p);  // start of every simulated day
void sim_inityr(Parm& p);   // start of every simulated year

// --- One scenario pass over the simulated period (simulate.cpp)
void simulate(Parm& p);

// --- Initial-state snapshot and restart between passes (restart.cpp)
void storeinitial(Parm& p);
void rewind_init(Parm& p);

}  // namespace zelk
