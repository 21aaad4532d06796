// Working tables of the day loop besides the weather's: lists and terms
// formed from other variables of the record so that the day loop does not
// search or form them again for every reach or HRU.
//
// None of it is an input or a result of the model, so the record's census,
// initial values and snapshot leave it out (as they do the weather's
// working tables).
#pragma once

#include <algorithm>
#include <cstdint>

#include "support/array.h"

namespace zelk {

struct Extents;
class ArrayMaker;
struct Parm;

// The elements of one HRU array: where HRU 1's start and how many bytes
// lie between one HRU's and the next.
struct HruColumn {
    const char* base = nullptr;
    std::int64_t stride = 0;
};

struct DayWork {
    // --- HRUs irrigated from each reach: the HRUs whose scheduled or
    // automatic irrigation is armed, with the reach they draw on. An HRU's
    // source and arming change only in its own HRU day and at the start of
    // a day, so the lists hold until the next subbasin command or day.
    int irr_rch_stale = 1;  // 1: the lists must be formed again before use
    int irr_rch_last = 0;  // last HRU with its irrigation armed (0: none)
    Array1<int> irr_rch_first;  // position in irr_rch_hru of the first HRU of reach n (mch + 1)
    Array1<int> irr_rch_hru;  // HRUs by reach, in HRU order within a reach (mhru)

    // --- the HRU arrays of the record whose elements for the HRU of the day
    // fit in a cache line, for asking the memory for the next HRUs' elements
    // before the HRU days use them (the HRU days walk hundreds of arrays,
    // too many streams for the processor to foresee)
    Array1<HruColumn> hru_values;  // arrays of one value per HRU
    Array1<HruColumn> hru_columns;  // arrays of a short column per HRU

    // Creates the arrays of this group with their bounds.
    void allocate(ArrayMaker& make, const Extents& e);

    // Calls v(name, member) for every array of this group. The record's own
    // visit_arrays leaves this group out (see above); the release of the
    // whole state calls this one as well.
    template <class V>
    void visit_arrays(V&& v) {
        v("irr_rch_first", irr_rch_first);
        v("irr_rch_hru", irr_rch_hru);
        v("hru_values", hru_values);
        v("hru_columns", hru_columns);
    }
};

// Lists the record's HRU arrays (those whose last dimension is the HRUs)
// in hru_values and hru_columns; after allocate_parms.
void list_hru_columns(Parm& p);

// Asks the memory for what the HRU days after HRU j (of nhru) will read:
// the next HRU's short columns, and every 16 HRUs the next cache line of
// the arrays of one value per HRU. Changes no value.
inline void prefetch_hru(const DayWork& w, int j, int nhru) {
    constexpr int kPerLine = 16;  // HRU values of 4 bytes in a cache line
    if (j >= nhru) return;
    const std::int64_t next = j;  // HRU j + 1, counted from 0
    for (const HruColumn& c : w.hru_columns) {
        const char* a = c.base + next * c.stride;
        __builtin_prefetch(a, 1);
        __builtin_prefetch(a + c.stride - 1, 1);
    }
    if (j % kPerLine != 0) return;
    // HRUs j + 16 .. j + 31 (to the last one), counted from 0.
    const std::int64_t first = std::min<std::int64_t>(j + kPerLine, nhru) - 1;
    const std::int64_t last = std::min<std::int64_t>(j + 2 * kPerLine - 1, nhru) - 1;
    for (const HruColumn& c : w.hru_values) {
        __builtin_prefetch(c.base + first * c.stride, 1);
        __builtin_prefetch(c.base + last * c.stride, 1);
    }
}

}  // namespace zelk
