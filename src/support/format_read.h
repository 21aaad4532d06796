// Edit-descriptor reading: fields taken from fixed columns of input lines.
//
// - A read takes one line at its start, one more for each '/', and one more
//   each time the layout runs out of fields while items remain (reading goes
//   on from the last top-level group, as for writing). When the items are
//   used up, reading stops at the next value field (a '/' before it still
//   takes a line). The rest of the last line is ignored.
// - A line shorter than the fields reads as if padded with blanks.
// - Iw, Fw.d, Ew.d, ESw.d: blanks inside the field are ignored and an
//   all-blank field reads as 0. A real without a decimal point has d
//   implied decimals ("   250" as F6.3 is 0.25); an exponent may follow as
//   E, D (either case) with an optional sign, or as a bare sign ("1.5+3").
//   Reals are rounded once, to the nearest float.
// - Aw into a text of length len: with w >= len the last len characters of
//   the field, otherwise the w characters padded with blanks. Plain A reads
//   len characters.
// - nX skips columns, Tc goes to column c.
// Returns ok; end_of_file when a line was needed and there was none (or
// whatever other status the source gave for that line); or
// bad_value when a field cannot be read as its item's type (the items
// before it are stored, the bad one and those after it are not).
// A field of the wrong kind for its item (A for a number, I for a real,
// F for an integer), and a quoted text in a read layout, are programming
// errors: fatal() with the layout text.
#pragma once

#include <string_view>

#include "support/io_items.h"
#include "support/layout.h"

namespace zelk {

// What a read that ended with bad_value found, where `fault` is given: the
// field as written (a view of the source's line), its first column (from 1)
// and width, and the item (from 1) it was for, with that item's kind.
struct FieldReadFault {
    std::string_view text;
    int column = 0;
    int width = 0;
    int item = 0;
    InItem::Kind kind = InItem::Kind::Int;
};

ReadStatus read_layout(const Layout& fmt, LineSource& src, const InItem* items, int nitems,
                       FieldReadFault* fault = nullptr);

}  // namespace zelk
