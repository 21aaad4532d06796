// Whole-variable assignment for the initial-value routines: one call sets a
// scalar, or every element of an array or fixed table over the extents it
// was created with (never over a count's current value). An uncreated or
// empty array is left as it is.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace zelk::zero_detail {

// Arrays and fixed tables of the record: anything with a run of elements.
template <class X>
concept ElementRun = requires(X& x) {
    x.begin();
    x.end();
};

template <class X>
using element_t = std::remove_reference_t<decltype(*std::declval<X&>().begin())>;

// Every element (or the scalar itself) becomes v, converted to its type.
template <class X, class V>
void set_one(X& x, const V& v) {
    if constexpr (ElementRun<X>) {
        std::fill(x.begin(), x.end(), static_cast<element_t<X>>(v));
    } else {
        x = static_cast<X>(v);
    }
}

// Zero for numbers, blanks for text.
template <class X>
void clear_one(X& x) {
    if constexpr (ElementRun<X>) {
        std::fill(x.begin(), x.end(), element_t<X>{});
    } else {
        x = X{};
    }
}

template <class... X>
void clear(X&... x) {
    (clear_one(x), ...);
}

template <class V, class... X>
void set(const V& v, X&... x) {
    (set_one(x, v), ...);
}

// A rank-1 table takes the listed values from its first element on; a table
// shorter than the list keeps only what fits.
template <class X>
void set_table(X& x, std::initializer_list<int> values) {
    std::int64_t k = 0;
    for (int v : values) {
        if (k >= x.size()) break;
        x(x.lbound(1) + k) = static_cast<element_t<X>>(v);
        ++k;
    }
}

}  // namespace zelk::zero_detail
