// Working tables of the day loop besides the weather's: lists and terms
// formed from other variables of the record so that the day loop does not
// search or form them again for every reach or HRU.
//
// None of it is an input or a result of the model, so the record's census,
// initial values and snapshot leave it out (as they do the weather's
// working tables).
#pragma once

#include "support/array.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct DayWork {
    // --- HRUs irrigated from each reach: the HRUs whose scheduled or
    // automatic irrigation is armed, with the reach they draw on. An HRU's
    // source and arming change only in its own HRU day and at the start of
    // a day, so the lists hold until the next subbasin command or day.
    int irr_rch_stale = 1;  // 1: the lists must be formed again before use
    int irr_rch_last = 0;  // last HRU with its irrigation armed (0: none)
    Array1<int> irr_rch_first;  // position in irr_rch_hru of the first HRU of reach n (mch + 1)
    Array1<int> irr_rch_hru;  // HRUs by reach, in HRU order within a reach (mhru)

    // Creates the arrays of this group with their bounds.
    void allocate(ArrayMaker& make, const Extents& e);

    // Calls v(name, member) for every array of this group. The record's own
    // visit_arrays leaves this group out (see above); the release of the
    // whole state calls this one as well.
    template <class V>
    void visit_arrays(V&& v) {
        v("irr_rch_first", irr_rch_first);
        v("irr_rch_hru", irr_rch_hru);
    }
};

}  // namespace zelk
