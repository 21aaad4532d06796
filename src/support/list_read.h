// List-directed (free-format) reading: values separated by blanks, tabs or
// commas, taken from one or more lines of a LineSource.
//
// - A read starts on a new line. When that line holds too few values the
//   read goes on to the following lines; lines without values (empty or
//   blank) are passed over and never satisfy a read. Once every item has its
//   value the rest of the last line is ignored, so a label may follow.
// - "r*v" gives r copies of v; "r*" alone gives r null values. A null value
//   (also two commas in a row, or a comma first on the line) leaves its item
//   as it was.
// - '/' ends the read: the items not yet read keep their values.
// - Text items take a quoted value ('...' or "...", a doubled quote inside
//   stands for one) or an unquoted one, which ends at a blank, comma or '/'.
//   The value is cut or blank-padded to the item's length.
// - Integer items take an optional sign and digits; anything else ("3.0",
//   "5abc", a quoted value, a number beyond the int range) is a bad value.
// - Real items take [sign] digits [. digits] [exponent], with at least one
//   digit, the exponent written E, D or Q (either case) with an optional
//   sign, or a bare sign ("1.5+3"). The value is rounded once to the
//   nearest float; a value below the float range reads as 0. A value beyond
//   the float range, and the words NaN and Infinity, are bad values: a user's
//   file never brings NaN or infinity into the model this way.
// Returns ok; end_of_file when the lines ran out first (items read before
// that keep their new values); bad_value at the first value that cannot be
// read as its item's type (items before it are stored, it and the later ones
// are not).
#pragma once

#include <span>
#include <string_view>

#include "support/io_items.h"

namespace zelk {

// What a failed list read found; the token views the source's last line.
struct ListReadFault {
    std::string_view token;  // the offending value as written (bad_value only)
    int item = 0;            // 1-based position of the element in the read list
    InItem::Kind kind = InItem::Kind::Int;
};

// element_lines[k], where given, receives for element k + 1 of the list (of
// the elements the read reaches, up to the span's size) the number of lines
// the read had passed beyond its first line when it found that element's
// value: 0 for a value of the first line.
ReadStatus read_list(LineSource& src, const InItem* items, int nitems,
                     ListReadFault* fault = nullptr, std::span<int> element_lines = {});

// The conversions of a single unquoted value, as read_list makes them.
bool parse_list_int(std::string_view s, int& v);
bool parse_list_real(std::string_view s, float& v);

}  // namespace zelk
