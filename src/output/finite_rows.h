// The rows of the result tables hold finite numbers only: a value that is
// not a finite number in the state an object's row shows ends the run,
// naming the object, the value and the files to check, instead of a table
// holding NaN, Infinity or asterisks. The reach's water temperature of a
// day (or month) without flow is the one value that is NaN by rule.
//
// The check scans the few values of the row as it is assembled (no
// allocation; the message is formed only when a value fails).
#pragma once

#include <cmath>
#include <string_view>

#include "state/object_files.h"
#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Parm;

// How a row's values are named: the table; value k (from 0) of the row is
// value number list(k + 1) of the object (k + 1 without a list); its column
// title is titles[number - 1] for numbers up to ntitles; the value number
// that may be NaN by rule (0: none).
struct RowNames {
    std::string_view table;
    const Array1<int>* list = nullptr;
    const Text<13>* titles = nullptr;
    int ntitles = 0;
    int nan_value = 0;
};

// The value number of value k of a row.
inline int value_number(const RowNames& names, int k) {
    if (names.list != nullptr && k + 1 <= names.list->extent(1)) return (*names.list)(k + 1);
    return k + 1;
}

// Ends the run: value k of the row of object n is v, not a finite number.
[[noreturn]] void row_not_finite(const Parm& p, ObjectKind kind, int n, const RowNames& names, int k, float v);

// Ends the run when one of the n values of object number's row is not a
// finite number (but for the value that may be NaN by rule).
inline void check_row(const Parm& p, ObjectKind kind, int number, const RowNames& names, const float* v, int n) {
    for (int k = 0; k < n; ++k) {
        if (std::isfinite(v[k])) [[likely]]
            continue;
        if (names.nan_value > 0 && std::isnan(v[k]) && value_number(names, k) == names.nan_value) continue;
        row_not_finite(p, kind, number, names, k, v[k]);
    }
}

}  // namespace zelk
