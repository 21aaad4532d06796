// Small dimension counts for unit tests that need a sized record.
#pragma once

#include <memory>

namespace zelk {

struct Parm;

// A small project: two HRUs in one subbasin, one route command, one
// reservoir, one soil layer, one pesticide in use, no sub-daily step.
struct SmallCounts {
    int mhru = 2;
    int msub = 1;
    int mch = 2;      // one more than the route commands
    int mres = 1;
    int mlyr = 5;     // soil layers plus 4
    int mpst = 2;     // pesticides in use plus 1
    int mcr = 2;
    int iopera = 3;
    int mhyd = 4;
    int nstep = 2;    // no sub-daily step
    int mru = 2;
    int mrg = 1;
    int myr = 3;      // simulated years plus 2
    int mcrdb = 1;
    int mtil = 1;
    int mpdb = 1;
    int mfdb = 1;
    int mudb = 1;
    int msdb = 0;     // no septic database
    int mrech = 1;
    int mrecm = 1;
    int mrecy = 1;
    int mrecd = 1;
    int mrecc = 1;
    int mquib = 0;
    int mtran = 0;
    int nsave = 0;
};

// Sets every dimension count of p (as the pre-scan would) to c.
void set_counts(Parm& p, const SmallCounts& c);

// The same with the most used counts given directly, the rest small.
void set_small_counts(Parm& p, int mhru = 2, int msub = 1, int mch = 2, int mres = 1, int mlyr = 5);

// A record of the small counts with its arrays created.
std::unique_ptr<Parm> small_record();

}  // namespace zelk
