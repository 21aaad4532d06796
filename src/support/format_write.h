// Formatted writing: values laid out by a compiled Layout and handed to a
// TextSink as whole records, each ending in '\n'.
//
// Rules (checked against the reference table in tests/support/data):
// - Iw right-aligns the integer; Iw.m gives at least m digits (Iw.0 prints
//   a zero value as blanks).
// - Fw.d rounds to d decimals, Ew.d / ESw.d to d (ES: d+1) significant
//   digits, to nearest on the exact binary value of the float; an exact tie
//   goes to the even digit (0.125 in F5.2 is " 0.12", 2.5 in F3.0 is " 2.").
// - Ew.d prints [-]0.ddddE+xx; when the field is one column short the
//   leading 0 is left out (E10.5 of 12.345 is ".12345E+02"). An exponent of
//   three digits drops the 'E' (0.100+101). ESw.d prints [-]d.dddE+xx.
// - A value with its sign bit set keeps its minus sign even when it prints
//   as zero: -0.0 in F10.3 is "    -0.000", -0.0001 in F8.2 is "   -0.00".
// - A number too wide for its field fills it with asterisks.
// - NaN prints "NaN" right-aligned; infinity prints "Infinity" (or "Inf"
//   when the field is narrower than 8, or 9 with a minus sign), with a minus
//   sign when negative, right-aligned; a field too narrow gets asterisks.
// - Aw prints the first w characters of a longer text and right-aligns a
//   shorter one; plain A prints the text at its own length.
// - nX and Tc only move the position; blanks appear only where later text
//   fills the gap, so a line never ends in blanks made by X or T. Tc may
//   move back over what is already written (later text replaces it), within
//   the last 16384 columns of a longer line (further back is fatal).
// - '/' ends the line. Running out of values ends the line before the first
//   value field without a value (texts, '/' and moves before it still
//   happen). More values than value fields end the line and go on in a new
//   line from the last top-level group of the layout (the whole layout when
//   it has none), that group's repeat count included.
// A value of the wrong kind for its field (text for I, a number for A, an
// integer for F) is a programming error and ends the run through fatal().
#pragma once

#include <cstdint>
#include <string_view>

#include "support/format_fields.h"
#include "support/io_items.h"
#include "support/layout.h"
#include "support/text.h"

namespace zelk {

// One value, or a run of `count` values `stride` elements apart, to write.
// Single numbers are held by value; runs and texts by pointer. Texts are
// `len` characters; a run of texts is `stride` characters apart.
struct OutItem {
    enum class Kind : std::uint8_t { Int, Real, Text };
    Kind kind = Kind::Int;
    std::int32_t count = 1;
    std::int32_t stride = 1;
    std::int32_t len = 0;
    const void* ptr = nullptr;  // null: the one value is in `value`
    union {
        std::int32_t i;
        float f;
    } value{};
};

inline OutItem out(int v) {
    OutItem it;
    it.kind = OutItem::Kind::Int;
    it.value.i = v;
    return it;
}
inline OutItem out(float v) {
    OutItem it;
    it.kind = OutItem::Kind::Real;
    it.value.f = v;
    return it;
}
// The model's reals are floats: say out(float(x)) where a double is meant.
OutItem out(double) = delete;
inline OutItem out(std::string_view s) {
    OutItem it;
    it.kind = OutItem::Kind::Text;
    it.ptr = s.data();
    it.len = static_cast<std::int32_t>(s.size());
    return it;
}
inline OutItem out(const char* s) { return out(std::string_view(s)); }
template <int N>
inline OutItem out(const Text<N>& t) {
    OutItem it;
    it.kind = OutItem::Kind::Text;
    it.ptr = t.c;
    it.len = N;
    return it;
}
inline OutItem out(const OutItem& it) { return it; }

inline OutItem out_run(const float* p, int n) {
    OutItem it;
    it.kind = OutItem::Kind::Real;
    it.ptr = p;
    it.count = n;
    return it;
}
inline OutItem out_run(const int* p, int n) {
    OutItem it;
    it.kind = OutItem::Kind::Int;
    it.ptr = p;
    it.count = n;
    return it;
}
template <int N>
inline OutItem out_run(const Text<N>* p, int n) {
    OutItem it;
    it.kind = OutItem::Kind::Text;
    it.ptr = p->c;
    it.count = n;
    it.stride = N;
    it.len = N;
    return it;
}
inline OutItem out_strided(const float* p, int n, int stride) {
    OutItem it = out_run(p, n);
    it.stride = stride;
    return it;
}
inline OutItem out_strided(const int* p, int n, int stride) {
    OutItem it = out_run(p, n);
    it.stride = stride;
    return it;
}

// Formats the items with the layout and hands the records to the sink.
// No allocation and no look at the layout text.
void write_layout(const Layout& fmt, TextSink& sink, const OutItem* items, int nitems);

// A row that prints a selection of its values and then a trailing field in
// a layout of its own: the items fill the value fields of `fmt` in order
// (the k-th value takes the k-th value field), and where they run out the
// `tail` layout goes on directly after the last text written, moves of `fmt`
// not followed by text dropped; then the line ends. For example
// fmt "(I4,47E12.4,1X,I4)" with 3 reals and tail "(1X,I4)" with the year
// gives the year one blank after the third real.
void write_layout_then(const Layout& fmt, const OutItem* items, int nitems, const Layout& tail,
                       const OutItem* tail_items, int ntail, TextSink& sink);

// The values of a row laid out by `fmt`. The row goes to write_layout of
// the sink's own type, so a file unit takes it as one of its rows.
template <class Sink, class... V>
void write_values(const Layout& fmt, Sink& sink, const V&... values) {
    if constexpr (sizeof...(V) == 0) {
        write_layout(fmt, sink, nullptr, 0);
    } else {
        const OutItem items[] = {out(values)...};
        write_layout(fmt, sink, items, static_cast<int>(sizeof...(V)));
    }
}

}  // namespace zelk
