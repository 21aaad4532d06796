/*
 * Failure exits and size arithmetic behind ArrayN. Creation failures go through fatal(), which
 * runs the shutdown hooks, or throws DeferredFatal on a thread holding a FatalDeferral. Bad
 * indices and shape mismatches abort on the spot, without hooks or deferral.
 */
#include "support/array.h"

#include <cstdio>
#include <string>

namespace zelk::detail {

namespace {
std::string bounds_text(int rank, const std::int64_t* lo, const std::int64_t* ext) {
    std::string s = "(";
    for (int d = 0; d < rank; ++d) {
        if (d) s += ", ";
        // Upper bounds are inclusive: lower bound 0 with extent 5 prints 0:4, and an empty
        // dimension from 1 prints 1:0.
        s += std::to_string(lo[d]) + ":" + std::to_string(lo[d] + ext[d] - 1);
    }
    return s + ")";
}
}  // namespace

void bounds_violation(const char* name, int rank, const std::int64_t* lo, const std::int64_t* ext,
                      const std::int64_t* idx) {
    std::string at = "(";
    for (int d = 0; d < rank; ++d) {
        if (d) at += ", ";
        at += std::to_string(idx[d]);
    }
    at += ")";
    std::fprintf(stderr, "index %s out of bounds of array %s%s\n", at.c_str(), name,
                 bounds_text(rank, lo, ext).c_str());
    std::fflush(stderr);
    std::abort();
}

void array_too_large(const char* name) {
    fatal(std::string("array size overflow: cannot create array ") + name);
}

void array_no_storage(const char* name) {
    fatal(std::string("insufficient memory to create array ") + name);
}

void array_shape_mismatch(const char* name, const char* other) {
    std::fprintf(stderr, "internal error: arrays %s and %s differ in shape\n", name, other);
    std::fflush(stderr);
    std::abort();
}

std::int64_t checked_count(const char* name, std::size_t elem_size, int rank, const std::int64_t* ext) {
    std::int64_t n = 1;
    for (int d = 0; d < rank; ++d) {
        // An empty dimension settles the count: extents 3, 0, 5 return 0 without reaching the 5.
        if (ext[d] == 0) return 0;
        if (__builtin_mul_overflow(n, ext[d], &n)) array_too_large(name);
    }
    std::int64_t bytes = 0;
    // The byte total is computed only for its overflow check: 2^60 elements of 8 bytes pass the
    // count but reach 2^63 here.
    if (__builtin_mul_overflow(n, static_cast<std::int64_t>(elem_size), &bytes)) array_too_large(name);
    return n;
}

}  // namespace zelk::detail
