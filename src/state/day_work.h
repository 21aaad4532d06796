// Working tables of the day loop besides the weather's: lists and terms
// formed from other variables of the record so that the day loop does not
// search or form them again for every reach or HRU.
//
// None of it is an input or a result of the model, so the record's census,
// initial values and snapshot leave it out (as they do the weather's
// working tables).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "support/array.h"

namespace zelk {

struct Extents;
class ArrayMaker;
struct Parm;

// Where HRU 1's column of a (layer, HRU) array starts, and the bytes from
// one HRU's column to the next.
struct HruColumn {
    const char* base = nullptr;
    std::int64_t stride = 0;
};

// The worker threads of the day's command walk (network/parallel_walk).
struct WalkPool;
struct WalkPoolDeleter {
    void operator()(WalkPool* pool) const;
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

    // --- factors of the soil layers' fixed properties, (layer, HRU) unless
    // stated (soil_factors forms them at start-up and again where tillage
    // blends the clay)
    Array2<float> psp_clay;  // clay term of the P availability index, -0.045 ln(clay) (0 without clay)
    Array2<float> hum_clay;  // clay factor of humification, 0.09 + 0.09 (1 - exp(-0.055 clay))
    Array2<float> vol_dpf;  // depth factor of ammonia volatilisation at the layer's middle
    Array2<float> esd_den;  // z + exp(2.374 - 0.00713 z) of the bottom depth z (mm) of the layer
    Array2<float> perc_fr;  // share of the water above field capacity percolating in a day
    Array1<float> damp_dp;  // damping depth of the wet profile, mm (mhru)
    Array1<float> damp_ln;  // ln(500 mm / damp_dp) (mhru)

    // --- the columns of every (layer, HRU) array of the record: the HRU
    // loop asks the memory for the next HRU's columns while it computes
    // this one, so that its soil layers are at hand when its day begins
    // (collect_hru_columns forms the list once the arrays exist)
    std::vector<HruColumn> hru_columns;

    // --- the walk's threads: how many it may use (0: not chosen yet) and
    // its worker threads, made at the first batch of subbasin commands
    int walk_threads = 0;
    std::unique_ptr<WalkPool, WalkPoolDeleter> walk_pool;

    // Creates the arrays of this group with their bounds.
    void allocate(ArrayMaker& make, const Extents& e);

    // Calls v(name, member) for every array of this group. The record's own
    // visit_arrays leaves this group out (see above); the release of the
    // whole state calls this one as well.
    template <class V>
    void visit_arrays(V&& v) {
        v("irr_rch_first", irr_rch_first);
        v("irr_rch_hru", irr_rch_hru);
        v("psp_clay", psp_clay);
        v("hum_clay", hum_clay);
        v("vol_dpf", vol_dpf);
        v("esd_den", esd_den);
        v("perc_fr", perc_fr);
        v("damp_dp", damp_dp);
        v("damp_ln", damp_ln);
    }
};

// Lists the (layer, HRU) arrays of the record in hru_columns: every created
// array of two dimensions whose second runs over the HRUs (mhru) and whose
// first holds from 2 to 32 elements.
void collect_hru_columns(Parm& p);

// The start of HRU j's column of the k-th listed array.
inline const char* hru_column(const DayWork& w, std::size_t k, int j) {
    const HruColumn& c = w.hru_columns[k];
    return c.base + c.stride * (j - 1);
}

// Asks the memory for HRU j's columns (a hint: nothing is read or changed).
inline void prefetch_hru_columns(const DayWork& w, int j) {
    for (std::size_t k = 0; k < w.hru_columns.size(); ++k) {
        const char* at = hru_column(w, k, j);
        __builtin_prefetch(at);
        if (w.hru_columns[k].stride > 64) __builtin_prefetch(at + 64);
    }
}

}  // namespace zelk
