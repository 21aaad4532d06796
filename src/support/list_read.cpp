/*
 * Reads list-directed input: values separated by blanks, commas or line ends, with repeat counts,
 * null values and a '/' that ends the read early. read_list() fetches a first line and walks the
 * elements of its items, asking a scanner for a new value whenever the copies of the last one are
 * used up. The scanner pulls further lines as it needs them and hands out views into the current
 * line, which the source keeps valid only until its next line. Each value is then converted to the
 * type of its item, and a failed conversion ends the read with the elements before it already
 * stored.
 */
#include "support/list_read.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace zelk {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
// A '/' ends an unquoted value too, so the text a/b gives just a and then ends the read.
bool ends_value(char c) { return c == ' ' || c == '\t' || c == ',' || c == '/'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// One value of the input: `repeat` copies of a value (or of a null value).
struct ListValue {
    // Doubled quotes are still doubled here; store_text() makes one of each pair.
    std::string_view text;  // unquoted value, or the inside of a quoted one
    char quote = 0;         // the quote character of a quoted value, else 0
    bool null = false;
    int repeat = 1;
};

// Walks the values of a list read across the lines of its source.
class ListScanner {
public:
    // slash ends a read successfully, end means the source ran out of lines, and bad_repeat is a
    // count outside 1 to 1000000000.
    enum class Next { value, slash, end, bad_repeat };

    ListScanner(LineSource& src, std::string_view first) : src_(src), line_(first) {}

    // Lines passed beyond the first one so far.
    int lines() const { return lines_; }

    Next next(ListValue& v) {
        for (;;) {
            while (pos_ < line_.size() && is_blank(line_[pos_])) ++pos_;
            if (pos_ >= line_.size()) {
                // The end of a line separates values like a blank.
                if (src_.next_line(line_) != ReadStatus::ok) return Next::end;
                pos_ = 0;
                ++lines_;
                continue;
            }
            const char c = line_[pos_];
            if (c == ',') {
                ++pos_;
                // In "1,,3" the first comma only closes the 1, while the second finds no value
                // before it and gives a null. The flag outlives a line end, so a comma that starts
                // the next line still belongs to the value before it.
                if (after_value_) {  // the separator of the value before it
                    after_value_ = false;
                    continue;
                }
                v = ListValue{};
                v.null = true;
                return Next::value;
            }
            // The position stays on the '/', so asking again would give slash again.
            if (c == '/') return Next::slash;
            after_value_ = true;
            return scan_value(v);
        }
    }

private:
    Next scan_value(ListValue& v) {
        v = ListValue{};
        const std::size_t start = pos_;
        // A repeat count: digits directly followed by '*'.
        std::size_t d = pos_;
        while (d < line_.size() && is_digit(line_[d])) ++d;
        // Without the '*' the digits are an ordinary value, and pos_ has not moved yet.
        if (d > pos_ && d < line_.size() && line_[d] == '*') {
            std::int64_t r = 0;
            for (std::size_t k = pos_; k < d; ++k) {
                r = 10 * r + (line_[k] - '0');
                // Stopping just past the limit keeps r from overflowing on a long run of digits.
                if (r > 1000000000) break;
            }
            if (r < 1 || r > 1000000000) {
                pos_ = d + 1;
                // Only the count and its '*' are reported, for example "0*" for 0*5.
                v.text = line_.substr(start, d + 1 - start);
                return Next::bad_repeat;
            }
            v.repeat = static_cast<int>(r);
            pos_ = d + 1;
            // "3*" followed by a separator or the line end stands for three nulls.
            if (pos_ >= line_.size() || ends_value(line_[pos_])) {
                v.null = true;
                return Next::value;
            }
        }
        const char c = line_[pos_];
        if (c == '\'' || c == '"') {
            // Quoted text runs to the closing quote; a doubled quote stands
            // for one. A quote left open ends with the line.
            std::size_t k = pos_ + 1;
            for (;;) {
                if (k >= line_.size()) break;
                if (line_[k] == c) {
                    // A doubled quote is part of the text, so both characters are passed over
                    // together.
                    if (k + 1 < line_.size() && line_[k + 1] == c) {
                        k += 2;
                        continue;
                    }
                    break;
                }
                ++k;
            }
            v.quote = c;
            v.text = line_.substr(pos_ + 1, k - pos_ - 1);
            // An open quote leaves k at the line end, where there is no closing quote to step
            // over.
            pos_ = k < line_.size() ? k + 1 : k;
            return Next::value;
        }
        std::size_t k = pos_;
        while (k < line_.size() && !ends_value(line_[k])) ++k;
        v.text = line_.substr(pos_, k - pos_);
        pos_ = k;
        return Next::value;
    }

    LineSource& src_;
    std::string_view line_;
    std::size_t pos_ = 0;
    int lines_ = 0;
    bool after_value_ = false;
};

// Fills exactly len characters, cutting a longer value and padding a shorter one with blanks: with
// len 4, 'it''s' gives it's, and 'ab' gives ab and two blanks.
void store_text(char* out, int len, const ListValue& v) {
    int n = 0;
    if (v.quote != 0) {
        for (std::size_t k = 0; k < v.text.size() && n < len; ++k) {
            out[n++] = v.text[k];
            if (v.text[k] == v.quote && k + 1 < v.text.size() && v.text[k + 1] == v.quote) ++k;
        }
    } else {
        n = static_cast<int>(std::min<std::size_t>(v.text.size(), static_cast<std::size_t>(len)));
        std::memcpy(out, v.text.data(), static_cast<std::size_t>(n));
    }
    if (n < len) std::memset(out + n, ' ', static_cast<std::size_t>(len - n));
}

// Stores the value into element e of the item; false when it cannot be read.
bool store(const InItem& it, int e, const ListValue& v) {
    // The stride counts elements for numbers but characters for texts, as the casts below show.
    const std::ptrdiff_t off = static_cast<std::ptrdiff_t>(e) * it.stride;
    switch (it.kind) {
    case InItem::Kind::Int: {
        int x;
        // A quoted number such as '12' is refused for a numeric item. The result goes through a
        // local, so a refused value leaves the element as it was.
        if (v.quote != 0 || !parse_list_int(v.text, x)) return false;
        static_cast<int*>(it.ptr)[off] = x;
        return true;
    }
    case InItem::Kind::Real: {
        float x;
        if (v.quote != 0 || !parse_list_real(v.text, x)) return false;
        static_cast<float*>(it.ptr)[off] = x;
        return true;
    }
    case InItem::Kind::Text:
        store_text(static_cast<char*>(it.ptr) + off, it.len, v);
        return true;
    }
    return false;
}

}  // namespace

bool parse_list_int(std::string_view s, int& v) {
    std::size_t i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    // An empty text or a sign alone is no number.
    if (i >= s.size()) return false;
    std::int64_t x = 0;
    for (; i < s.size(); ++i) {
        if (!is_digit(s[i])) return false;
        x = 10 * x + (s[i] - '0');
        // Lets 2147483648 through, since with a minus sign it is the lowest int. Testing after
        // each digit also keeps x from overflowing.
        if (x > 2147483648LL) return false;
    }
    if (neg) x = -x;
    // Without the minus sign 2147483648 is one too many.
    if (x > 2147483647LL) return false;
    v = static_cast<int>(x);
    return true;
}

bool parse_list_real(std::string_view s, float& v) {
    // Rewritten into a plain form that from_chars takes: digits, '.', 'e'.
    constexpr std::size_t kMax = 160;
    // The extra 16 characters hold the 'e' and the exponent, which has at most six digits and a
    // sign.
    char buf[kMax + 16];
    std::size_t n = 0;
    std::size_t i = 0;
    bool neg = false;
    // A '+' is dropped because from_chars does not accept one in front.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    if (neg) buf[n++] = '-';
    int digits = 0;
    bool int_nonzero = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (is_digit(c)) {
            ++digits;
            if (c != '0' && !point) int_nonzero = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        // A sign, digits and point longer than kMax characters are refused rather than cut.
        if (n >= kMax) return false;
        buf[n++] = c;
    }
    if (digits == 0) return false;
    long exp = 0;
    if (i < s.size()) {
        char c = s[i];
        if (c == 'e' || c == 'E' || c == 'd' || c == 'D' || c == 'q' || c == 'Q') {
            ++i;
            // c now holds the sign. Without one it keeps the exponent letter, which counts as plus
            // below.
            if (i < s.size() && (s[i] == '+' || s[i] == '-')) c = s[i++];
        } else if (c == '+' || c == '-') {
            // So 1.5-3 reads as 1.5e-3.
            ++i;  // an exponent given by its sign alone
        } else {
            return false;
        }
        const bool eneg = c == '-';
        if (i >= s.size()) return false;
        for (; i < s.size(); ++i) {
            if (!is_digit(s[i])) return false;
            // The exponent stops growing once it has six digits, which is already far out of
            // range, but the remaining characters are still checked.
            if (exp < 100000) exp = 10 * exp + (s[i] - '0');
        }
        if (eneg) exp = -exp;
    }
    if (exp != 0) {
        auto r = std::to_chars(buf + n + 1, buf + sizeof buf, exp);
        buf[n] = 'e';
        n = static_cast<std::size_t>(r.ptr - buf);
    }
    float x = 0.0f;
    auto r = std::from_chars(buf, buf + n, x);
    // This error covers both too small and too large, so the text is read again as a double to
    // tell them apart: 1e-50 becomes zero, 1e50 is refused.
    if (r.ec == std::errc::result_out_of_range) {
        // Below the float range reads as zero; above it is no value.
        double d = 0.0;
        auto rd = std::from_chars(buf, buf + n, d);
        bool under;
        if (rd.ec == std::errc()) {
            under = std::fabs(d) < 1.0;
        } else {
            // Beyond the double range as well, the exponent decides: 1e-400 becomes zero, 1e400 is
            // refused.
            under = exp < 0 || (exp == 0 && !int_nonzero);
        }
        if (!under) return false;
        // The sign survives, so -1e-50 reads as -0.0.
        x = neg ? -0.0f : 0.0f;
    } else if (r.ec != std::errc() || r.ptr != buf + n) {
        return false;
    }
    if (!std::isfinite(x)) return false;
    v = x;
    return true;
}

ReadStatus read_list(LineSource& src, const InItem* items, int nitems, ListReadFault* fault,
                     std::span<int> element_lines) {
    std::string_view first;
    // A read takes at least one line, even with no items. What is left of its last line is dropped
    // on return, as the scanner and its view of the line end with the call.
    if (src.next_line(first) != ReadStatus::ok) return ReadStatus::end_of_file;
    ListScanner scan(src, first);
    ListValue v;
    // Copies carry over from one item to the next: 3*1.5 can fill the end of one run and the start
    // of another. No line is fetched while copies remain, so the view in v stays valid.
    int left = 0;  // copies of v still to hand out
    int pos = 0;   // element counter over the whole list
    int line = 0;  // lines passed before v
    for (int k = 0; k < nitems; ++k) {
        const InItem& it = items[k];
        for (int e = 0; e < it.count; ++e) {
            ++pos;
            if (left == 0) {
                switch (scan.next(v)) {
                case ListScanner::Next::end: return ReadStatus::end_of_file;
                // The remaining elements keep their old values and get no entry in element_lines.
                case ListScanner::Next::slash: return ReadStatus::ok;
                case ListScanner::Next::bad_repeat:
                    if (fault) *fault = {v.text, pos, it.kind};
                    return ReadStatus::bad_value;
                case ListScanner::Next::value: break;
                }
                left = v.repeat;
                line = scan.lines();
            }
            if (static_cast<std::size_t>(pos) <= element_lines.size()) {
                element_lines[static_cast<std::size_t>(pos - 1)] = line;
            }
            // Counted before the null test, because a null uses up its element too and leaves the
            // old value there.
            --left;
            if (v.null) continue;
            if (!store(it, e, v)) {
                if (fault) *fault = {v.text, pos, it.kind};
                return ReadStatus::bad_value;
            }
        }
    }
    return ReadStatus::ok;
}

}  // namespace zelk
