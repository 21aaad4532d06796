// Arrays of the model state: rank 1 to 3, column-major (first index
// fastest), first index 1 unless a lower bound is given.
//
// An array is either "never created" or "created". Creation takes one
// extent per dimension, computed in 64-bit by the caller; an extent below 1
// gives an empty dimension, and the array still counts as created. The
// element count is checked for overflow before any storage is taken, and a
// failure to get storage ends the run with a message naming the array.
// Elements are zero (blank for text) at creation. Release gives the
// storage back and makes the array "never created" again (a later creation
// may follow); releasing an array that is not created does nothing.
//
// Element access is unchecked in Release. With ZELK_BOUNDS_CHECK defined
// (the checked build) every index is checked against the bounds and a
// violation stops the program with a message naming the array, its bounds
// and the index.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "support/fatal.h"
#include "support/state_memory.h"

namespace zelk {

// One dimension: lower bound and extent. An extent below 1 is empty.
struct Dim {
    std::int64_t lo = 1;
    std::int64_t extent = 0;
    Dim(std::int64_t n) : lo(1), extent(n < 1 ? 0 : n) {}  // NOLINT: implicit from a count
    Dim(std::int64_t lower, std::int64_t n) : lo(lower), extent(n < 1 ? 0 : n) {}
    // Dimension lower..upper inclusive.
    static Dim range(std::int64_t lower, std::int64_t upper) { return Dim(lower, upper - lower + 1); }
};

namespace detail {

[[noreturn]] void bounds_violation(const char* name, int rank, const std::int64_t* lo,
                                   const std::int64_t* ext, const std::int64_t* idx);
[[noreturn]] void array_too_large(const char* name);
[[noreturn]] void array_no_storage(const char* name);
[[noreturn]] void array_shape_mismatch(const char* name, const char* other);

// Product of extents times element size, with the overflow check.
std::int64_t checked_count(const char* name, std::size_t elem_size, int rank, const std::int64_t* ext);

}  // namespace detail

template <class T, int R>
class ArrayN {
    static_assert(R >= 1 && R <= 3);

public:
    using value_type = T;
    static constexpr int rank = R;

    ArrayN() = default;

    // Creates (or re-creates) the array with the given dimensions.
    template <class... D>
    void create(const char* name, D... dims) {
        static_assert(sizeof...(D) == R, "one Dim per dimension");
        name_ = name;
        const Dim ds[R] = {Dim(dims)...};
        for (int d = 0; d < R; ++d) {
            lo_[d] = ds[d].lo;
            ext_[d] = ds[d].extent;
        }
        const std::int64_t n = detail::checked_count(name, sizeof(T), R, ext_);
        try {
            Storage().swap(v_);
            v_.assign(static_cast<std::size_t>(n), T{});
        } catch (const std::bad_alloc&) {
            detail::array_no_storage(name);
        } catch (const std::length_error&) {
            detail::array_too_large(name);
        }
        stride1_ = ext_[0];
        stride2_ = R >= 2 ? ext_[0] * ext_[1] : 0;
        offset_ = lo_[0] + (R >= 2 ? stride1_ * lo_[1] : 0) + (R >= 3 ? stride2_ * lo_[2] : 0);
        created_ = true;
    }

    // Gives the storage back; the array is no longer created and has no
    // elements. Its name stays, for the messages of a later access.
    void release() {
        Storage().swap(v_);
        for (int d = 0; d < R; ++d) {
            lo_[d] = 0;
            ext_[d] = 0;
        }
        stride1_ = stride2_ = offset_ = 0;
        created_ = false;
    }

    bool created() const { return created_; }
    // Elements the storage can hold without taking more (0 once released).
    std::int64_t capacity() const { return static_cast<std::int64_t>(v_.capacity()); }
    const char* name() const { return name_; }
    std::int64_t extent(int d) const { return ext_[d - 1]; }   // d = 1..R
    std::int64_t lbound(int d) const { return lo_[d - 1]; }
    std::int64_t ubound(int d) const { return lo_[d - 1] + ext_[d - 1] - 1; }
    std::int64_t size() const { return static_cast<std::int64_t>(v_.size()); }
    bool empty() const { return v_.empty(); }

    T* data() { return v_.data(); }
    const T* data() const { return v_.data(); }
    T* begin() { return v_.data(); }
    T* end() { return v_.data() + v_.size(); }
    const T* begin() const { return v_.data(); }
    const T* end() const { return v_.data() + v_.size(); }

    T& operator()(std::int64_t i) requires(R == 1) { return v_[at(i)]; }
    const T& operator()(std::int64_t i) const requires(R == 1) { return v_[at(i)]; }
    T& operator()(std::int64_t i, std::int64_t j) requires(R == 2) { return v_[at(i, j)]; }
    const T& operator()(std::int64_t i, std::int64_t j) const requires(R == 2) { return v_[at(i, j)]; }
    T& operator()(std::int64_t i, std::int64_t j, std::int64_t k) requires(R == 3) { return v_[at(i, j, k)]; }
    const T& operator()(std::int64_t i, std::int64_t j, std::int64_t k) const requires(R == 3) {
        return v_[at(i, j, k)];
    }

    // Address of an element, for reads and writes of a contiguous run.
    T* ptr(std::int64_t i) requires(R == 1) { return v_.data() + at(i); }
    T* ptr(std::int64_t i, std::int64_t j) requires(R == 2) { return v_.data() + at(i, j); }
    T* ptr(std::int64_t i, std::int64_t j, std::int64_t k) requires(R == 3) { return v_.data() + at(i, j, k); }

    // Every element becomes v.
    void fill(const T& v) { std::fill(v_.begin(), v_.end(), v); }

    // Whole-array copy from an array of the same shape.
    void copy_from(const ArrayN& src) {
        check_shape(src);
        std::copy(src.v_.begin(), src.v_.end(), v_.begin());
    }
    // Element-wise addition of an array of the same shape.
    void add(const ArrayN& src) requires(!std::is_class_v<T>) {
        check_shape(src);
        for (std::size_t n = 0; n < v_.size(); ++n) v_[n] += src.v_[n];
    }
    // Every element divided by one value.
    void divide(T d) requires(!std::is_class_v<T>) {
        for (auto& x : v_) x /= d;
    }

    bool same_shape(const ArrayN& o) const {
        for (int d = 0; d < R; ++d)
            if (lo_[d] != o.lo_[d] || ext_[d] != o.ext_[d]) return false;
        return created_ == o.created_;
    }

private:
    void check_shape(const ArrayN& o) const {
        if (!same_shape(o)) detail::array_shape_mismatch(name_, o.name_);
    }

#ifdef ZELK_BOUNDS_CHECK
    void check(const std::int64_t* idx) const {
        for (int d = 0; d < R; ++d)
            if (idx[d] < lo_[d] || idx[d] >= lo_[d] + ext_[d])
                detail::bounds_violation(name_, R, lo_, ext_, idx);
    }
#endif
    std::size_t at(std::int64_t i) const {
#ifdef ZELK_BOUNDS_CHECK
        const std::int64_t idx[1] = {i};
        check(idx);
#endif
        return static_cast<std::size_t>(i - offset_);
    }
    std::size_t at(std::int64_t i, std::int64_t j) const {
#ifdef ZELK_BOUNDS_CHECK
        const std::int64_t idx[2] = {i, j};
        check(idx);
#endif
        return static_cast<std::size_t>(i + stride1_ * j - offset_);
    }
    std::size_t at(std::int64_t i, std::int64_t j, std::int64_t k) const {
#ifdef ZELK_BOUNDS_CHECK
        const std::int64_t idx[3] = {i, j, k};
        check(idx);
#endif
        return static_cast<std::size_t>(i + stride1_ * j + stride2_ * k - offset_);
    }

    // The state's own storage: see support/state_memory.h.
    using Storage = std::vector<T, StateAllocator<T>>;
    Storage v_;
    const char* name_ = "";
    std::int64_t lo_[R] = {};
    std::int64_t ext_[R] = {};
    std::int64_t stride1_ = 0, stride2_ = 0, offset_ = 0;
    bool created_ = false;
};

template <class T> using Array1 = ArrayN<T, 1>;
template <class T> using Array2 = ArrayN<T, 2>;
template <class T> using Array3 = ArrayN<T, 3>;

}  // namespace zelk
