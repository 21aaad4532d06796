// Extents of the record's arrays, taken from the dimension counts, and the
// maker that creates the arrays of each group.
#pragma once

#include <cstdint>

#include "support/array.h"

namespace zelk {

struct DimensionCounts;

// Every extent that sizes an array of the record, in 64-bit. A value below 1
// is already 0 here (an empty dimension); the derived forms take that rule
// after any maximum is formed.
struct Extents {
    // Plain counts.
    std::int64_t mhru = 0, msub = 0, mch = 0, mres = 0, mlyr = 0, mpst = 0;
    std::int64_t mcr = 0, iopera = 0, mhyd = 0, nstep = 0, mru = 0, mrg = 0, myr = 0;
    std::int64_t mcrdb = 0, mtil = 0, mpdb = 0, mfdb = 0, mudb = 0;
    std::int64_t mrech = 0, mrecm = 0, mrecy = 0, mrecd = 0, mrecc = 0, mquib = 0;
    std::int64_t mnr = 0, mgr = 0;
    // Output sizes.
    std::int64_t mvaro = 0, mhruo = 0, mrcho = 0, msubo = 0, mstdo = 0, motot = 0;
    // Derived forms.
    std::int64_t msdb_1 = 0;       // msdb + 1: septic database tables
    std::int64_t msub_mch_1 = 0;   // max(msub, mch) + 1: tables shared by subbasin and reach number
    std::int64_t mhru_mch = 0;     // max(mhru, mch): tmpav
    std::int64_t mhru_20 = 0;      // max(mhru, 20), never empty: ipdhru
    std::int64_t nstep_1 = 0;      // nstep + 1: precipdt, and the steps 0..nstep of hrnopcp
    std::int64_t nstep_4 = 0;      // 4 * nstep: hqdsave, hsdsave
    std::int64_t nstep_3_1 = 0;    // 3 * nstep + 1: uh
};

// The extents for the current counts (the output sizes must be set).
Extents derive_extents(const DimensionCounts& c);

// Creates arrays, or (in the planning pass) only checks that each array's
// size and the sum of all sizes can be represented, so that an impossible
// set of counts ends the run before any storage is taken.
class ArrayMaker {
public:
    enum class Mode { plan, create };
    explicit ArrayMaker(Mode mode) : mode_(mode) {}

    template <class T, int R, class... D>
    void operator()(ArrayN<T, R>& a, const char* name, D... dims) {
        ++arrays_;
        if (mode_ == Mode::create) {
            a.create(name, dims...);
            return;
        }
        const Dim ds[R] = {Dim(dims)...};
        std::int64_t ext[R];
        for (int d = 0; d < R; ++d) ext[d] = ds[d].extent;
        const std::int64_t n = detail::checked_count(name, sizeof(T), R, ext);
        add_bytes(name, n * static_cast<std::int64_t>(sizeof(T)));
    }

    std::int64_t arrays() const { return arrays_; }
    std::int64_t bytes() const { return bytes_; }

private:
    void add_bytes(const char* name, std::int64_t n);

    Mode mode_;
    std::int64_t arrays_ = 0;
    std::int64_t bytes_ = 0;
};

}  // namespace zelk
