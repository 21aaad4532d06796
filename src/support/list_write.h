// List-directed (free-format) writing: one record per call.
//
// The record starts with one blank; items follow, separated by one blank.
// Numbers take the widths the reference compiler gives them: an integer is
// right-aligned in 11 columns; a real gets 16 columns and 9 significant
// digits, fixed-point for 0.1 <= |x| < 1e9 (right-aligned in 12 columns and
// followed by 4 blanks, e.g. "      1.50000000    ") and d.ddddddddE+xx
// otherwise (right-aligned in 16); zero is "0.00000000" (with a minus sign
// when negative); NaN and infinity are right-aligned in 16. A text is
// written as it is (a Text<N> at its full width N).
// Unlike the reference compiler, two texts in a row are also separated by a
// blank: write_list(sink, "a", "b") gives " a b".
#pragma once

#include "support/format_write.h"
#include "support/io_items.h"

namespace zelk {

void write_list_items(TextSink& sink, const OutItem* items, int nitems);

template <class... V>
void write_list(TextSink& sink, const V&... values) {
    if constexpr (sizeof...(V) == 0) {
        write_list_items(sink, nullptr, 0);
    } else {
        const OutItem items[] = {out(values)...};
        write_list_items(sink, items, static_cast<int>(sizeof...(V)));
    }
}

}  // namespace zelk
