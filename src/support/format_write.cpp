// Formatted writing (see format_write.h for the rules).
//
// The hot path: a record is built in a window on the stack and handed to the
// sink when it ends (or in pieces when it outgrows the window). Integers,
// Fw.d values (up to 12 decimals) and Ew.d / ESw.d values (up to 9
// significant digits, 1e-9 < |x| < 8e9) are turned into digits here with
// exact integer arithmetic on the bits of the float; the rest take their
// digits from std::to_chars, which rounds the exact binary value the same
// way (to nearest, ties to even).
#include "support/format_write.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "support/fatal.h"

namespace zelk {
namespace {

using Kind = LayoutStep::Kind;

// The line being written: columns [base, base + kWindow) are held in buf.
class RecordWriter {
public:
    explicit RecordWriter(TextSink& sink) : sink_(sink) {}

    // Room for n columns at the position; returns where they go. Columns
    // between the last written one and the position become blanks.
    char* reserve(int n) {
        if (pos_ + n - base_ > kWindow) slide();
        char* p = buf_ + (pos_ - base_);
        if (pos_ > end_) std::memset(buf_ + (end_ - base_), ' ', static_cast<std::size_t>(pos_ - end_));
        pos_ += n;
        if (pos_ > end_) end_ = pos_;
        last_ = pos_;
        return p;
    }
    void text(const char* s, long n) {
        while (n > 0) {
            const int k = n > kChunk ? kChunk : static_cast<int>(n);
            std::memcpy(reserve(k), s, static_cast<std::size_t>(k));
            s += k;
            n -= k;
        }
    }
    void skip(long n) { pos_ += n; }
    void tab(long column) {
        pos_ = column - 1;
        if (pos_ < base_) fatal("record layout moves back before a part of the line already written");
    }
    void end_record() {
        buf_[end_ - base_] = '\n';
        sink_.put(std::string_view(buf_, static_cast<std::size_t>(end_ - base_ + 1)));
        base_ = pos_ = end_ = last_ = 0;
    }
    // Forgets moves made since the last text was written.
    void back_to_last_text() { pos_ = last_; }

private:
    static constexpr int kWindow = 16384;
    static constexpr int kChunk = 4096;
    static_assert(kMaxFieldWidth <= kChunk && kChunk <= kWindow);

    // Hands the columns before the position to the sink.
    void slide() {
        if (end_ <= pos_) {
            sink_.put(std::string_view(buf_, static_cast<std::size_t>(end_ - base_)));
            for (long gap = pos_ - end_; gap > 0;) {
                const long k = gap > kChunk ? kChunk : gap;
                std::memset(buf_, ' ', static_cast<std::size_t>(k));
                sink_.put(std::string_view(buf_, static_cast<std::size_t>(k)));
                gap -= k;
            }
            base_ = end_ = pos_;
        } else {
            const long keep = pos_ - base_;
            sink_.put(std::string_view(buf_, static_cast<std::size_t>(keep)));
            std::memmove(buf_, buf_ + keep, static_cast<std::size_t>(end_ - pos_));
            base_ = pos_;
        }
    }

    TextSink& sink_;
    long base_ = 0;  // column (from 0) of buf_[0]
    long pos_ = 0;   // where the next text goes
    long end_ = 0;   // one past the last column written
    long last_ = 0;  // one past the text written last
    char buf_[kWindow + 1];
};

// Walks the values of the item list one by one.
class ValueCursor {
public:
    ValueCursor(const OutItem* items, int n) : items_(items), n_(n) { settle(); }
    bool done() const { return k_ >= n_; }
    const OutItem& item() const { return items_[k_]; }
    int item_number() const { return k_ + 1; }
    const char* text_value() const {
        const OutItem& it = items_[k_];
        return static_cast<const char*>(it.ptr) + static_cast<long>(e_) * it.stride;
    }
    void advance() {
        if (++e_ >= items_[k_].count) {
            e_ = 0;
            ++k_;
            settle();
        }
    }
    // The values left in the current item, and where they are.
    int left() const { return items_[k_].count - e_; }
    long stride() const { return items_[k_].stride; }
    const float* reals() const {
        const OutItem& it = items_[k_];
        return it.ptr ? static_cast<const float*>(it.ptr) + static_cast<long>(e_) * it.stride : &it.value.f;
    }
    const int* ints() const {
        const OutItem& it = items_[k_];
        return it.ptr ? static_cast<const int*>(it.ptr) + static_cast<long>(e_) * it.stride : &it.value.i;
    }
    // Passes n (at most left()) values.
    void skip(int n) {
        e_ += n;
        if (e_ >= items_[k_].count) {
            e_ = 0;
            ++k_;
            settle();
        }
    }

private:
    void settle() {
        while (k_ < n_ && items_[k_].count <= 0) ++k_;
    }
    const OutItem* items_;
    int n_;
    int k_ = 0;
    int e_ = 0;
};

__extension__ typedef unsigned __int128 u128;

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the digits of v so that they end just before `end`; returns how many.
inline int digits_before(char* end, std::uint64_t v) {
    char* p = end;
    while (v >= 100) {
        const unsigned k = static_cast<unsigned>(v % 100) * 2;
        v /= 100;
        p -= 2;
        p[0] = kPairs[k];
        p[1] = kPairs[k + 1];
    }
    if (v >= 10) {
        const unsigned k = static_cast<unsigned>(v) * 2;
        p -= 2;
        p[0] = kPairs[k];
        p[1] = kPairs[k + 1];
    } else {
        *--p = static_cast<char>('0' + v);
    }
    return static_cast<int>(end - p);
}

inline void stars(char* out, int w) { std::memset(out, '*', static_cast<std::size_t>(w)); }

// Right-aligns text of n characters in a field of w.
inline void right(char* out, int w, const char* t, int n) {
    if (n > w) {
        stars(out, w);
        return;
    }
    std::memset(out, ' ', static_cast<std::size_t>(w - n));
    std::memcpy(out + (w - n), t, static_cast<std::size_t>(n));
}

// NaN and infinity, as the reference compiler writes them: "NaN"; "Infinity"
// when the field has room for it and its sign, else "Inf"; a minus sign for
// negative infinity.
void put_special(char* out, int w, bool nan, bool neg) {
    if (nan) {
        right(out, w, "NaN", 3);
        return;
    }
    const int sign = neg ? 1 : 0;
    if (w >= 8 + sign) {
        right(out, w, neg ? "-Infinity" : "Infinity", 8 + sign);
    } else {
        right(out, w, neg ? "-Inf" : "Inf", 3 + sign);
    }
}

// Lays out a fixed-point number from its digits: `dig` holds n >= d + 1
// digits (integer part then d decimals, at least one integer digit).
void lay_fixed(char* out, int w, int d, bool neg, const char* dig, int n) {
    const int ip = n - d;
    bool zero_int = ip == 1 && dig[0] == '0';
    int need = (neg ? 1 : 0) + n + 1;
    if (need > w) {
        if (zero_int && d > 0 && need - 1 <= w) {
            ++dig;
            --n;
            need -= 1;
            zero_int = false;
        } else {
            stars(out, w);
            return;
        }
    }
    char* p = out;
    std::memset(p, ' ', static_cast<std::size_t>(w - need));
    p += w - need;
    if (neg) *p++ = '-';
    const int ipn = n - d;
    std::memcpy(p, dig, static_cast<std::size_t>(ipn));
    p += ipn;
    *p++ = '.';
    std::memcpy(p, dig + ipn, static_cast<std::size_t>(d));
}

// Fw.d through std::to_chars, for the values the fast path does not take.
void put_fixed_slow(char* out, int w, int d, float x, bool neg) {
    char buf[64 + kMaxFieldWidth];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::fixed, d);
    // digits without the point
    char dig[64 + kMaxFieldWidth];
    int n = 0;
    for (const char* c = buf; c < r.ptr; ++c) {
        if (*c != '.') dig[n++] = *c;
    }
    lay_fixed(out, w, d, neg, dig, n);
}

constexpr std::uint64_t kPow10[] = {1ull,
                                    10ull,
                                    100ull,
                                    1000ull,
                                    10000ull,
                                    100000ull,
                                    1000000ull,
                                    10000000ull,
                                    100000000ull,
                                    1000000000ull,
                                    10000000000ull,
                                    100000000000ull,
                                    1000000000000ull,
                                    10000000000000ull,
                                    100000000000000ull,
                                    1000000000000000ull,
                                    10000000000000000ull,
                                    100000000000000000ull,
                                    1000000000000000000ull,
                                    10000000000000000000ull};

// Writes v as digits with d of them after a point, ending just before p;
// returns the start. The integer digit 0 is left out when `zero` is false.
template <class U>
inline char* fixed_digits(char* p, U v, int d, bool zero) {
    int k = 0;
    for (; k + 2 <= d; k += 2) {
        const unsigned two = static_cast<unsigned>(v % 100) * 2;
        v /= 100;
        p -= 2;
        p[0] = kPairs[two];
        p[1] = kPairs[two + 1];
    }
    if (k < d) {
        *--p = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    *--p = '.';
    if (v == 0) {
        if (zero) *--p = '0';
        return p;
    }
    while (v >= 100) {
        const unsigned two = static_cast<unsigned>(v % 100) * 2;
        v /= 100;
        p -= 2;
        p[0] = kPairs[two];
        p[1] = kPairs[two + 1];
    }
    if (v >= 10) {
        const unsigned two = static_cast<unsigned>(v) * 2;
        p -= 2;
        p[0] = kPairs[two];
        p[1] = kPairs[two + 1];
    } else {
        *--p = static_cast<char>('0' + v);
    }
    return p;
}

// The nd (1 to 9) leading digits of |x|, rounded to nearest (ties to even)
// on its exact value, and X with 10^(X-1) <= |x| < 10^X after rounding, for
// 1e-9 < |x| < 8e9 (other values: false). Exact integer arithmetic: with
// |x| = m * 2^q the digits are round(m * 2^q * 10^(nd - X)).
bool exp_digits_fast(std::uint32_t bits, int nd, char* dig, int& xout) {
    const int ex = static_cast<int>((bits >> 23) & 0xffu);
    if (nd > 9 || ex < 97 || ex > 159) return false;
    const std::uint64_t m = (bits & 0x7fffffu) | 0x800000u;
    const int q = ex - 150;
    // estimate of X from the binary exponent: floor((ex - 127) * log10(2)) + 1
    int X = (((ex - 127) * 78913) >> 18) + 1;
    const std::uint64_t lo = kPow10[nd - 1];
    const std::uint64_t hi = kPow10[nd];
    for (int tries = 0; tries < 3; ++tries) {
        const int p = nd - X;
        std::uint64_t nr;
        if (p >= 0) {
            const u128 num = static_cast<u128>(m) * kPow10[p];  // p <= 18
            if (q >= 0) {
                nr = static_cast<std::uint64_t>(num << q);
            } else {
                const int sh = -q;
                const u128 qt = num >> sh;
                const u128 rem = num - (qt << sh);
                const u128 half = static_cast<u128>(1) << (sh - 1);
                nr = static_cast<std::uint64_t>(qt);
                if (rem > half || (rem == half && (nr & 1u))) ++nr;
            }
        } else {
            std::uint64_t num = m;
            std::uint64_t den = kPow10[-p];  // -p <= 9
            if (q >= 0) {
                num <<= q;
            } else {
                den <<= -q;  // below 2^62 in this range
            }
            nr = num / den;
            const std::uint64_t rem = num - nr * den;
            if (2 * rem > den || (2 * rem == den && (nr & 1u))) ++nr;
        }
        if (nr >= hi) {
            ++X;
        } else if (nr < lo) {
            --X;
        } else {
            for (int k = nd - 1; k >= 0; --k) {
                dig[k] = static_cast<char>('0' + nr % 10);
                nr /= 10;
            }
            xout = X;
            return true;
        }
    }
    return false;
}

}  // namespace

void put_int(char* out, int w, int m, int v) {
    const bool neg = v < 0;
    const std::uint64_t u = neg ? 0ull - static_cast<std::uint64_t>(static_cast<std::int64_t>(v))
                                : static_cast<std::uint64_t>(v);
    char tmp[24];
    char* end = tmp + sizeof tmp;
    int n = 0;
    if (u != 0 || m < 0) n = digits_before(end, u);
    const int want = m < 0 ? 1 : m;
    while (n < want) {
        *(end - n - 1) = '0';
        ++n;
    }
    if (neg) {
        *(end - n - 1) = '-';
        ++n;
    }
    right(out, w, end - n, n);
}

void put_fixed(char* out, int w, int d, float x) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(x);
    const bool neg = (bits >> 31) != 0;
    const int ex = static_cast<int>((bits >> 23) & 0xffu);
    const std::uint32_t man = bits & 0x7fffffu;
    if (ex == 255) {
        put_special(out, w, man != 0, neg);
        return;
    }
    // x = m * 2^q exactly
    const std::uint64_t m = ex == 0 ? man : (man | 0x800000u);
    const int q = ex == 0 ? -149 : ex - 150;
    if (d > 12) {
        put_fixed_slow(out, w, d, x, neg);
        return;
    }
    const std::uint64_t big = m * kPow10[d];  // below 2^64
    std::uint64_t nr;                          // round(|x| * 10^d)
    if (q >= 0) {
        if (std::bit_width(big) + q > 63) {
            put_fixed_slow(out, w, d, x, neg);
            return;
        }
        nr = big << q;
    } else {
        const int s = -q;
        if (s < 64) {
            nr = big >> s;
            const std::uint64_t rem = big & ((1ull << s) - 1);
            const std::uint64_t half = 1ull << (s - 1);
            if (rem > half || (rem == half && (nr & 1u))) ++nr;
        } else if (s < 66) {
            const u128 b = big;
            nr = static_cast<std::uint64_t>(b >> s);
            const u128 rem = b - (static_cast<u128>(nr) << s);
            const u128 half = static_cast<u128>(1) << (s - 1);
            if (rem > half || (rem == half && (nr & 1u))) ++nr;
        } else {
            nr = 0;  // below half a unit of the last decimal
        }
    }
    // digits of nr, at least d + 1 of them
    const int t = static_cast<int>((std::bit_width(nr) * 1233) >> 12);  // nr < 2^63: t <= 18
    int n = t + 1 - (nr < kPow10[t] ? 1 : 0);
    if (n < d + 1) n = d + 1;
    int need = (neg ? 1 : 0) + n + 1;
    bool zero = true;  // write the integer digit "0"
    if (need > w) {
        if (n == d + 1 && d > 0 && nr < kPow10[d] && need - 1 == w) {
            zero = false;
            --need;
        } else {
            stars(out, w);
            return;
        }
    }
    char* p = out + w;
    if (nr <= 0xffffffffu) {
        p = fixed_digits<std::uint32_t>(p, static_cast<std::uint32_t>(nr), d, zero);
    } else {
        p = fixed_digits<std::uint64_t>(p, nr, d, zero);
    }
    if (neg) *--p = '-';
    while (p > out) *--p = ' ';
}

void put_exp(char* out, int w, int d, int e, bool sci, float x) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(x);
    const bool neg = (bits >> 31) != 0;
    if (((bits >> 23) & 0xffu) == 0xffu) {
        put_special(out, w, (bits & 0x7fffffu) != 0, neg);
        return;
    }
    // significant digits, and the exponent for the form 0.ddd (E) or d.ddd (ES)
    const int nd = sci ? d + 1 : d;
    char dig[64 + kMaxFieldWidth];
    int xp = 0;
    if ((bits & 0x7fffffffu) == 0) {
        std::memset(dig, '0', static_cast<std::size_t>(nd));
    } else if (exp_digits_fast(bits, nd, dig, xp)) {
        if (sci) --xp;
    } else {
        char buf[80 + kMaxFieldWidth];
        const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, nd - 1);
        // buf: D[.DDD]e[+-]XX
        const char* c = buf;
        int k = 0;
        while (c < r.ptr && *c != 'e') {
            if (*c != '.') dig[k++] = *c;
            ++c;
        }
        ++c;
        const bool eneg = *c == '-';
        ++c;
        while (c < r.ptr) xp = xp * 10 + (*c++ - '0');
        if (eneg) xp = -xp;
        if (!sci) ++xp;
    }
    // exponent part
    char ebuf[16];
    int en = 0;
    const int ax = xp < 0 ? -xp : xp;
    if (e == 0) {
        if (ax <= 99) {
            ebuf[en++] = 'E';
            ebuf[en++] = xp < 0 ? '-' : '+';
            ebuf[en++] = static_cast<char>('0' + ax / 10);
            ebuf[en++] = static_cast<char>('0' + ax % 10);
        } else if (ax <= 999) {
            ebuf[en++] = xp < 0 ? '-' : '+';
            ebuf[en++] = static_cast<char>('0' + ax / 100);
            ebuf[en++] = static_cast<char>('0' + ax / 10 % 10);
            ebuf[en++] = static_cast<char>('0' + ax % 10);
        } else {
            stars(out, w);
            return;
        }
    } else {
        if (static_cast<std::uint64_t>(ax) >= kPow10[e]) {
            stars(out, w);
            return;
        }
        ebuf[en++] = 'E';
        ebuf[en++] = xp < 0 ? '-' : '+';
        std::memset(ebuf + en, '0', static_cast<std::size_t>(e));
        digits_before(ebuf + en + e, static_cast<std::uint64_t>(ax));
        en += e;
    }
    int need = (neg ? 1 : 0) + 2 + d + en;
    bool lead_zero = !sci;
    if (need > w) {
        if (!sci && need - 1 == w) {
            lead_zero = false;
            need -= 1;
        } else {
            stars(out, w);
            return;
        }
    }
    char* p = out;
    std::memset(p, ' ', static_cast<std::size_t>(w - need));
    p += w - need;
    if (neg) *p++ = '-';
    if (sci) {
        *p++ = dig[0];
        *p++ = '.';
        std::memcpy(p, dig + 1, static_cast<std::size_t>(d));
    } else {
        if (lead_zero) *p++ = '0';
        *p++ = '.';
        std::memcpy(p, dig, static_cast<std::size_t>(d));
    }
    p += d;
    std::memcpy(p, ebuf, static_cast<std::size_t>(en));
}

namespace {

constexpr int kBatchColumns = 4096;  // at most this many columns reserved at once

[[noreturn]] void wrong_kind(const Layout& fmt, int item) {
    std::string msg = "record layout \"";
    msg += fmt.text();
    msg += "\": value ";
    msg += std::to_string(item);
    msg += " does not suit its field";
    fatal(msg);
}

void write_text_field(RecordWriter& rw, const LayoutStep& s, const char* t, int len) {
    if (s.w == 0) {
        rw.text(t, len);
    } else if (len >= s.w) {
        rw.text(t, s.w);
    } else {
        long pad = s.w - len;
        while (pad > 0) {
            const long k = pad > 256 ? 256 : pad;
            std::memset(rw.reserve(static_cast<int>(k)), ' ', static_cast<std::size_t>(k));
            pad -= k;
        }
        rw.text(t, len);
    }
}

}  // namespace

namespace {

// Writes the items with the layout; returns with the last line still open,
// when the values run out at a value field or at the end of the layout.
void emit(RecordWriter& rw, const Layout& fmt, const OutItem* items, int nitems) {
    ValueCursor cur(items, nitems);
    LayoutWalker walk(fmt);
    for (;;) {
        const LayoutStep* step = walk.next();
        if (step == nullptr) {
            if (cur.done()) return;
            rw.end_record();
            if (!fmt.reversion_has_value()) {
                fatal("record layout \"" + fmt.text() + "\" has no value field for the values given");
            }
            walk.revert();
            continue;
        }
        const LayoutStep& s = *step;
        switch (s.kind) {
        case Kind::Open:
        case Kind::Close:
            break;  // followed by the walker
        case Kind::Skip:
            rw.skip(s.w);
            break;
        case Kind::Tab:
            rw.tab(s.w);
            break;
        case Kind::NewLine:
            for (int k = 0; k < s.w; ++k) rw.end_record();
            break;
        case Kind::Literal: {
            const std::string_view lit = fmt.literal(s);
            rw.text(lit.data(), static_cast<long>(lit.size()));
            break;
        }
        case Kind::Int:
        case Kind::Fixed:
        case Kind::Exp:
        case Kind::Sci: {
            // runs of values through one repeated field, a batch at a time
            const OutItem::Kind want = s.kind == Kind::Int ? OutItem::Kind::Int : OutItem::Kind::Real;
            const int per_batch = kBatchColumns / s.w;
            for (int r = 0; r < s.repeat;) {
                if (cur.done()) return;
                if (cur.item().kind != want) wrong_kind(fmt, cur.item_number());
                int n = s.repeat - r;
                if (n > cur.left()) n = cur.left();
                if (n > per_batch) n = per_batch;
                char* o = rw.reserve(n * s.w);
                const long st = cur.stride();
                if (s.kind == Kind::Int) {
                    const int* v = cur.ints();
                    for (int k = 0; k < n; ++k, o += s.w) put_int(o, s.w, s.d, v[k * st]);
                } else if (s.kind == Kind::Fixed) {
                    const float* v = cur.reals();
                    for (int k = 0; k < n; ++k, o += s.w) put_fixed(o, s.w, s.d, v[k * st]);
                } else {
                    const float* v = cur.reals();
                    const bool sci = s.kind == Kind::Sci;
                    for (int k = 0; k < n; ++k, o += s.w) put_exp(o, s.w, s.d, s.e, sci, v[k * st]);
                }
                cur.skip(n);
                r += n;
            }
            break;
        }
        case Kind::Text:
            for (int r = 0; r < s.repeat; ++r) {
                if (cur.done()) return;
                if (cur.item().kind != OutItem::Kind::Text) wrong_kind(fmt, cur.item_number());
                write_text_field(rw, s, cur.text_value(), cur.item().len);
                cur.advance();
            }
            break;
        }
    }
}

}  // namespace

void write_layout(const Layout& fmt, TextSink& sink, const OutItem* items, int nitems) {
    RecordWriter rw(sink);
    emit(rw, fmt, items, nitems);
    rw.end_record();
}

void write_layout_then(const Layout& fmt, const OutItem* items, int nitems, const Layout& tail,
                       const OutItem* tail_items, int ntail, TextSink& sink) {
    RecordWriter rw(sink);
    emit(rw, fmt, items, nitems);
    rw.back_to_last_text();
    emit(rw, tail, tail_items, ntail);
    rw.end_record();
}

}  // namespace zelk
