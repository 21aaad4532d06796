// Edit-descriptor reading (see format_read.h for the rules).
#include "support/format_read.h"

#include <charconv>
#include <climits>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

#include "support/fatal.h"

namespace zelk {
namespace {

using Kind = LayoutStep::Kind;

// Carriage return counts as a blank, so a line that still ends in one reads as if it ended a
// column earlier.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The w columns of the line from `pos` (columns past its end are blanks).
std::string_view field(std::string_view line, long pos, long w) {
    // A start past the end gives an empty view, and a field cut by the end gives a shorter one.
    // Callers must therefore accept fewer than w characters.
    if (pos >= static_cast<long>(line.size())) return {};
    const long n = std::min<long>(w, static_cast<long>(line.size()) - pos);
    return line.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(n));
}

// An integer field; blanks ignored; all blank is 0.
bool parse_int(std::string_view f, int& v) {
    // sign_ok holds until the first nonblank character, so a sign may stand apart from its digits
    // ("- 12" is -12) but not after one.
    bool neg = false;
    bool sign_ok = true;
    bool any = false;
    long long acc = 0;
    for (const char c : f) {
        if (is_blank(c)) continue;
        if (sign_ok && (c == '+' || c == '-')) {
            neg = c == '-';
            sign_ok = false;
            continue;
        }
        sign_ok = false;
        if (c < '0' || c > '9') return false;
        acc = acc * 10 + (c - '0');
        // Checked at each digit so that acc cannot overflow. The one extra unit lets 2147483648
        // through, which is valid only once negated; the range test after the loop rejects it
        // without the minus.
        if (acc > static_cast<long long>(INT_MAX) + 1) return false;
        any = true;
    }
    if (!any) {
        if (!sign_ok) return false;  // a sign and nothing else
        v = 0;
        return true;
    }
    if (neg) acc = -acc;
    if (acc > INT_MAX || acc < INT_MIN) return false;
    v = static_cast<int>(acc);
    return true;
}

// Only `a` is folded to capitals; `upper` must already be in capitals.
bool equal_nocase(std::string_view a, std::string_view upper) {
    if (a.size() != upper.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != upper[i]) return false;
    }
    return true;
}

// A real field read with d implied decimals; blanks ignored; all blank is 0.
bool parse_real(std::string_view f, int d, float& v) {
    // squeeze out the blanks
    char s[kMaxFieldWidth + 8];
    int n = 0;
    for (const char c : f) {
        if (!is_blank(c) && n < kMaxFieldWidth) s[n++] = c;
    }
    if (n == 0) {
        v = 0.0f;
        return true;
    }
    int at = 0;
    bool neg = false;
    // The sign is taken off first, so it may precede INF as well as digits. A NAN is accepted with
    // either sign, which is then dropped.
    if (s[at] == '+' || s[at] == '-') neg = s[at++] == '-';
    const std::string_view rest(s + at, static_cast<std::size_t>(n - at));
    if (equal_nocase(rest, "NAN")) {
        v = std::numeric_limits<float>::quiet_NaN();
        return true;
    }
    if (equal_nocase(rest, "INF") || equal_nocase(rest, "INFINITY")) {
        v = neg ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
        return true;
    }
    // mantissa digits without leading zeros, and the power of ten they are scaled by
    char dig[kMaxFieldWidth + 40];
    int nd = 0;
    long scale = 0;
    bool point = false;
    bool any = false;
    // Counts digits after the point, including the leading zeros that dig leaves out: "0.05" gives
    // dig "5" and frac 2, hence 5e-2.
    int frac = 0;
    for (; at < n; ++at) {
        const char c = s[at];
        if (c >= '0' && c <= '9') {
            any = true;
            if (point) ++frac;
            if (nd == 0 && c == '0') continue;
            dig[nd++] = c;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!any && at < n) return false;  // an exponent without digits before it
    if (!any) {
        v = 0.0f;  // a lone sign or point reads as zero
        return true;
    }
    // A written point overrides d, even with nothing after it. Otherwise d applies together with
    // any exponent: "12E1" with d = 2 has scale -2 + 1 = -1 and reads as 1.2.
    scale -= point ? frac : d;
    if (at < n) {
        char c = s[at];
        // After a letter the sign is optional. Without a letter the sign itself starts the
        // exponent, so c is left on it for the sign test below.
        if (c == 'e' || c == 'E' || c == 'd' || c == 'D' || c == 'q' || c == 'Q') {
            if (++at >= n) return false;
            c = s[at];
        } else if (c != '+' && c != '-') {
            return false;
        }
        bool eneg = false;
        if (c == '+' || c == '-') {
            eneg = c == '-';
            ++at;
        }
        if (at >= n) return false;
        long ex = 0;
        for (; at < n; ++at) {
            if (s[at] < '0' || s[at] > '9') return false;
            // Stops growing once ex has six digits, which keeps it from overflowing; further
            // characters are still checked to be digits.
            if (ex < 100000) ex = ex * 10 + (s[at] - '0');
        }
        scale += eneg ? -ex : ex;
    }
    // With no nonzero digit there is nothing in dig to convert. The exponent no longer matters,
    // and the sign is kept as a signed zero.
    if (nd == 0) {
        v = neg ? -0.0f : 0.0f;
        return true;
    }
    // Digits and the combined scale are joined into one text such as "15e-1" and converted in one
    // step, so that the value is rounded only once. The spare room in dig is for this suffix.
    char* p = dig + nd;
    *p++ = 'e';
    const auto r = std::to_chars(p, dig + sizeof dig, scale);
    float x = 0.0f;
    const auto fr = std::from_chars(dig, r.ptr, x);
    if (fr.ec == std::errc::result_out_of_range) {
        // from_chars reports too large and too small alike. The value is 0.ddd x 10^(scale + nd),
        // so the sign of that sum tells them apart: "1E-60" gives -59 and reads as zero, "1E60"
        // gives 61 and fails.
        if (scale + nd < 0) {
            x = 0.0f;  // below the smallest float
        } else {
            return false;  // beyond the largest float
        }
    } else if (fr.ec != std::errc()) {
        return false;
    }
    v = neg ? -x : x;
    return true;
}

// Walks the elements of the item list one by one.
class ItemCursor {
public:
    // Holds the item array by pointer, so the array must outlive the cursor. Settling here makes a
    // list of empty items done from the start.
    ItemCursor(const InItem* items, int n) : items_(items), n_(n) { settle(); }
    bool done() const { return k_ >= n_; }
    const InItem& item() const { return items_[k_]; }
    // Counts from 1 and includes the empty items passed over, so it matches the place in the
    // caller's list.
    int item_number() const { return k_ + 1; }
    void* element() const {
        const InItem& it = items_[k_];
        // The stride is in elements for numbers but in characters for text, because the offset is
        // added to a pointer of the item's own type.
        const long off = static_cast<long>(e_) * it.stride;
        switch (it.kind) {
        case InItem::Kind::Int: return static_cast<int*>(it.ptr) + off;
        case InItem::Kind::Real: return static_cast<float*>(it.ptr) + off;
        case InItem::Kind::Text: break;
        }
        return static_cast<char*>(it.ptr) + off;
    }
    void advance() {
        if (++e_ >= items_[k_].count) {
            e_ = 0;
            ++k_;
            settle();
        }
    }

private:
    // Keeps the rule that k_ is either at an item with elements left or at n_; item() and
    // element() may be used only while done() is false.
    void settle() {
        while (k_ < n_ && items_[k_].count <= 0) ++k_;
    }
    const InItem* items_;
    int n_;
    int k_ = 0;
    int e_ = 0;
};

[[noreturn]] void wrong_kind(const Layout& fmt, int item) {
    std::string msg = "record layout \"";
    msg += fmt.text();
    msg += "\": read item ";
    msg += std::to_string(item);
    msg += " does not suit its field";
    fatal(msg);
}

}  // namespace

ReadStatus read_layout(const Layout& fmt, LineSource& src, const InItem* items, int nitems, FieldReadFault* fault) {
    std::string_view line;
    // The first line is taken before any step is looked at, so even an empty item list uses up one
    // line.
    if (const ReadStatus st = src.next_line(line); st != ReadStatus::ok) return st;
    long pos = 0;
    ItemCursor cur(items, nitems);
    LayoutWalker walk(fmt);
    for (;;) {
        const LayoutStep* step = walk.next();
        if (step == nullptr) {
            if (cur.done()) return ReadStatus::ok;
            // Without a value field in the part gone back to, the loop would take line after line
            // and never store an item.
            if (!fmt.reversion_has_value()) {
                fatal("record layout \"" + fmt.text() + "\" has no field for the items to read");
            }
            if (const ReadStatus st = src.next_line(line); st != ReadStatus::ok) return st;
            pos = 0;
            walk.revert();
            continue;
        }
        const LayoutStep& s = *step;
        switch (s.kind) {
        case Kind::Skip:
            pos += s.w;
            continue;
        case Kind::Tab:
            // Columns count from 1 and pos from 0. A tab may go back, and the same columns are
            // then read again.
            pos = s.w - 1;
            continue;
        case Kind::NewLine:
            // Here s.w is the number of line ends, not a width: with 2, one line is passed over
            // unread and the next becomes current.
            for (int k = 0; k < s.w; ++k) {
                if (const ReadStatus st = src.next_line(line); st != ReadStatus::ok) return st;
            }
            pos = 0;
            continue;
        case Kind::Literal:
            fatal("record layout \"" + fmt.text() + "\" holds a quoted text and cannot be read");
        default:
            break;
        }
        for (int r = 0; r < s.repeat; ++r) {
            // Tested before each repeat, so a repeat count larger than the items left is no error:
            // two items under 5I4 end the read at r = 2.
            if (cur.done()) return ReadStatus::ok;
            const InItem& it = cur.item();
            // Must be called before pos moves past the field, since the reported text and column
            // are taken from pos as it stands (pos 8 is column 9).
            const auto bad = [&] {
                if (fault != nullptr) {
                    *fault = {field(line, pos, s.w), static_cast<int>(pos) + 1, s.w, cur.item_number(), it.kind};
                }
                return ReadStatus::bad_value;
            };
            switch (s.kind) {
            case Kind::Int: {
                if (it.kind != InItem::Kind::Int) wrong_kind(fmt, cur.item_number());
                // Parsed into a local first, so the caller's element stays untouched when the
                // field is bad.
                int v = 0;
                if (!parse_int(field(line, pos, s.w), v)) return bad();
                *static_cast<int*>(cur.element()) = v;
                pos += s.w;
                break;
            }
            case Kind::Fixed:
            case Kind::Exp:
            case Kind::Sci: {
                if (it.kind != InItem::Kind::Real) wrong_kind(fmt, cur.item_number());
                float v = 0.0f;
                // The three real kinds read alike: only the width and d matter, and the layout's
                // exponent width is not used.
                if (!parse_real(field(line, pos, s.w), s.d, v)) return bad();
                *static_cast<float*>(cur.element()) = v;
                pos += s.w;
                break;
            }
            case Kind::Text: {
                if (it.kind != InItem::Kind::Text) wrong_kind(fmt, cur.item_number());
                const long len = it.len;
                const long w = s.w == 0 ? len : s.w;
                // with w >= len the last len columns of the field, else the w columns and blanks
                const long from = w >= len ? pos + (w - len) : pos;
                // With w = 10 and len = 4 at pos 0, columns 6 to 9 (from 0) are taken; with w = 3
                // and len = 8, three columns are taken and five blanks follow.
                const long take = w >= len ? len : w;
                const std::string_view f = field(line, from, take);
                char* t = static_cast<char*>(cur.element());
                // An empty view may have a null data pointer, which memcpy must not be given even
                // for zero bytes.
                if (!f.empty()) std::memcpy(t, f.data(), f.size());
                // Fills whatever f did not supply, whether the field is narrower than the text or
                // the line ended early. No terminator is written.
                std::memset(t + f.size(), ' ', static_cast<std::size_t>(len - static_cast<long>(f.size())));
                // Moves by the whole field, not by the part taken, so the next field starts in its
                // own column.
                pos += w;
                break;
            }
            default:
                break;
            }
            cur.advance();
        }
    }
}

}  // namespace zelk
