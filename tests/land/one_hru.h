// A record sized for one HRU in one subbasin, for the tests of the HRU
// processes: `layers` soil layers (the tables hold four more) and room for
// `steps` sub-daily steps. The record starts as allocation leaves it: a
// daily run (nstep 0) with every value 0.
#pragma once

#include <memory>

#include "common/test_sizes.h"
#include "state/allocate.h"
#include "state/parm.h"

namespace zelk::land_test {

inline std::unique_ptr<Parm> one_hru(int layers = 1, int steps = 0) {
    auto p = std::make_unique<Parm>();
    SmallCounts c;
    c.mhru = 1;
    c.msub = 1;
    c.mlyr = layers + 4;
    c.nstep = steps + 1;
    set_counts(*p, c);
    allocate_parms(*p);
    p->nhru = 1;
    p->hru_sub(1) = 1;
    p->ihru = 1;
    p->inum1 = 1;
    p->i_mo = 1;
    p->sol_nly(1) = layers;
    for (int k = 1; k <= 9; ++k) p->idg(k) = k;
    return p;
}

// Makes the record a sub-daily run of `steps` steps of `idt` minutes.
inline void subdaily(Parm& p, int steps, int idt) {
    p.ievent = 1;
    p.nstep = steps;
    p.idt = idt;
}

}  // namespace zelk::land_test
