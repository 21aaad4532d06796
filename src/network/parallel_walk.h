// The subbasin commands of a day on several threads.
//
// A run of consecutive subbasin commands in the command table is one batch:
// no HRU day reads what another subbasin's HRU day writes, nor what a
// route, reservoir or other command writes the same day, so the commands of
// a batch can run at once. The run's thread and the walk's worker threads
// take the batch's commands in table order; the tables stay byte for byte
// those of a walk on one thread:
//   - the working values of the HRU day under way are kept per thread;
//   - the additions to the basin's sums and the rows written to the output
//     tables are kept per command and handed on by the run's thread in
//     command order once the batch is done; a command's hydrograph print
//     is among its rows, taken of its location as the command left it;
//   - subbasins that irrigate from each other's aquifers, or that share an
//     output location, run in command order (a command waits for the one
//     before it in its group);
//   - a run whose practices update the plant database, a subbasin with
//     landscape routing and the step trace of the tests keep the walk on
//     one thread.
// An error in a command ends the run as a walk on one thread would: the
// rows of the commands before it and of the failing command up to the
// error are written, then the run ends with that command's message. A
// thread that finds the run stopping marks the commands it took and has
// not run as done, so that no thread waits for them.
#pragma once

namespace zelk {

struct Parm;

// Threads the walk may use (the run's own included); 1 keeps every command
// on the run's thread. The first batch of a run that has not set it takes
// ZELK_THREADS from the environment, else the processors the run may use,
// at most kDefaultWalkThreads.
inline constexpr int kDefaultWalkThreads = 8;
inline constexpr int kMaxWalkThreads = 64;
void set_walk_threads(Parm& p, int n);

// Runs the subbasin commands first..last of the command table (every one
// of code 1) and their hydrograph prints, as the walk on one thread would.
void run_subbasin_batch(Parm& p, int first, int last);

// Last entry of the run of subbasin commands that starts at entry e.
int subbasin_batch_end(const Parm& p, int e);

}  // namespace zelk
