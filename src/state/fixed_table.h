// Tables whose size is fixed in the program (file name lists, titles,
// database name tables, the land-use update schedule): 1-based like the
// arrays of the record, but held inside the record and never created.
#pragma once

#include <algorithm>
#include <cstdint>

#include "support/array.h"

namespace zelk {

template <class T, int N>
struct FixedTable {
    static_assert(N > 0);
    T v[N]{};  // zero, or blank for text

    static constexpr int count = N;

    T& operator()(std::int64_t i) { return v[at(i)]; }
    const T& operator()(std::int64_t i) const { return v[at(i)]; }

    T* data() { return v; }
    const T* data() const { return v; }
    T* ptr(std::int64_t i) { return v + at(i); }
    T* begin() { return v; }
    T* end() { return v + N; }
    const T* begin() const { return v; }
    const T* end() const { return v + N; }

    static constexpr std::int64_t size() { return N; }
    static constexpr std::int64_t extent(int) { return N; }
    static constexpr std::int64_t lbound(int) { return 1; }
    static constexpr std::int64_t ubound(int) { return N; }

    void fill(const T& x) { std::fill(v, v + N, x); }

private:
    static std::size_t at(std::int64_t i) {
#ifdef ZELK_BOUNDS_CHECK
        if (i < 1 || i > N) {
            const std::int64_t lo[1] = {1}, ext[1] = {N}, idx[1] = {i};
            detail::bounds_violation("(fixed-size table)", 1, lo, ext, idx);
        }
#endif
        return static_cast<std::size_t>(i - 1);
    }
};

}  // namespace zelk
