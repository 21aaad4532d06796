// Single fields of the formatted writer (see format_fields.h).
//
// Fw.d values (up to 9 decimals, below 2^32 once scaled) and Ew.d / ESw.d
// values (up to 9 significant digits, zero or 1e-9 < |x| < 8e9) in fields
// of 4 to 16 columns are scaled by a power of ten in double, rounded to an
// integer there and written two digits at a time. Where that scaling cannot
// decide the rounding, and for the other values and fields, the exact path
// takes over: exact integer arithmetic on the bits of the float, and beyond
// its range std::to_chars, which rounds the exact binary value the same way
// (to nearest, ties to even).
#include "support/format_fields.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "support/layout.h"

namespace zelk {
namespace {

__extension__ typedef unsigned __int128 u128;

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the digits of v (0: "0") so that they end just before `end`;
// returns where they start.
template <class U>
inline char* digits_ending(char* end, U v) {
    while (v >= 100) {
        const unsigned two = static_cast<unsigned>(v % 100) * 2;
        v /= 100;
        end -= 2;
        std::memcpy(end, kPairs + two, 2);
    }
    if (v >= 10) {
        end -= 2;
        std::memcpy(end, kPairs + 2 * static_cast<unsigned>(v), 2);
    } else {
        *--end = static_cast<char>('0' + v);
    }
    return end;
}

// The same, returning how many digits.
inline int digits_before(char* end, std::uint64_t v) { return static_cast<int>(end - digits_ending(end, v)); }

inline void stars(char* out, int w) { std::memset(out, '*', static_cast<std::size_t>(w)); }

// A number of `need` columns (its optional leading zero counted) in a field
// of w: one column too many drops the zero where the number may go without
// it (`optional`); more, or a zero that must stay, turns the field into
// asterisks. Returns the columns the number takes, or -1 after asterisks;
// `dropped` tells whether the zero went.
inline int fit_number(char* out, int w, int need, bool optional, bool& dropped) {
    dropped = false;
    if (need <= w) return need;
    if (optional && need - 1 == w) {
        dropped = true;
        return need - 1;
    }
    stars(out, w);
    return -1;
}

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
    const bool zero_int = ip == 1 && dig[0] == '0';
    bool dropped = false;
    const int need = fit_number(out, w, (neg ? 1 : 0) + n + 1, zero_int && d > 0, dropped);
    if (need < 0) return;
    if (dropped) {
        ++dig;
        --n;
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
    return digits_ending(p, v);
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

void put_fixed_exact(char* out, int w, int d, float x) {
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
    bool dropped = false;
    if (fit_number(out, w, (neg ? 1 : 0) + n + 1, n == d + 1 && d > 0 && nr < kPow10[d], dropped) < 0) return;
    const bool zero = !dropped;  // write the integer digit "0"
    char* p = out + w;
    if (nr <= 0xffffffffu) {
        p = fixed_digits<std::uint32_t>(p, static_cast<std::uint32_t>(nr), d, zero);
    } else {
        p = fixed_digits<std::uint64_t>(p, nr, d, zero);
    }
    if (neg) *--p = '-';
    while (p > out) *--p = ' ';
}

int scientific_digits(float ax, int nd, char* dig) {
    char buf[80 + kMaxFieldWidth];
    const auto r = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::scientific, nd - 1);
    // buf: D[.DDD]e[+-]XX
    const char* c = buf;
    int k = 0;
    while (c < r.ptr && *c != 'e') {
        if (*c != '.') dig[k++] = *c;
        ++c;
    }
    ++c;
    const bool eneg = *c++ == '-';
    int xp = 0;
    while (c < r.ptr) xp = xp * 10 + (*c++ - '0');
    return eneg ? -xp : xp;
}

void put_exp_exact(char* out, int w, int d, int e, bool sci, float x) {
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
        xp = scientific_digits(std::fabs(x), nd, dig);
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
    bool dropped = false;
    const int need = fit_number(out, w, (neg ? 1 : 0) + 2 + d + en, !sci, dropped);
    if (need < 0) return;
    const bool lead_zero = !sci && !dropped;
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

// The fast fields: the value scaled by a power of ten in double and rounded
// to an integer there, its digits written two at a time from the right
// into the blanked field. Fields of 4 to 16 columns.
constexpr int kFastMin = 4;
constexpr int kFastMax = 16;

// Powers of ten in double, 10^-10 .. 10^22: kPow10d[10 + p] is 10^p, exact
// for p >= 0, the nearest double for p < 0.
constexpr double kPow10d[] = {1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,
                              1e1,   1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                              1e12,  1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kPow10dZero = 10;
// 10^k for k = -9 .. 10.
constexpr double kDecade[] = {1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,
                              1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10};

// y rounded to an integer, to nearest with ties to even, for 0 <= y < 2^52:
// the sum with 2^52 keeps no fraction bits, so the addition does the
// rounding (in the default rounding mode, which the program keeps).
inline std::uint64_t round_even(double y) {
    return std::bit_cast<std::uint64_t>(y + 0x1p52) - std::bit_cast<std::uint64_t>(0x1p52);
}

// Blanks the w (4 .. 16) columns at out.
inline void blank_field(char* out, int w) {
    if (w >= 8) {
        std::memcpy(out, "        ", 8);
        std::memcpy(out + w - 8, "        ", 8);
    } else {
        std::memcpy(out, "    ", 4);
        std::memcpy(out + w - 4, "    ", 4);
    }
}

// Copies a field of w (4 .. 16) columns.
inline void copy_field(char* out, const char* from, int w) {
    if (w >= 8) {
        std::memcpy(out, from, 8);
        std::memcpy(out + w - 8, from + w - 8, 8);
    } else {
        std::memcpy(out, from, 4);
        std::memcpy(out + w - 4, from + w - 4, 4);
    }
}

// Writes exactly n digits of v (with leading zeros) ending just before end.
inline void digits_n(char* end, std::uint32_t v, int n) {
    for (; n >= 2; n -= 2) {
        const unsigned two = (v % 100) * 2;
        v /= 100;
        end -= 2;
        std::memcpy(end, kPairs + two, 2);
    }
    if (n > 0) end[-1] = static_cast<char>('0' + v % 10);
}

// Number of decimal digits of v >= 1.
inline int digit_count(std::uint32_t v) {
    const int t = (std::bit_width(v) * 1233) >> 12;
    return t + 1 - (v < kPow10[t] ? 1 : 0);
}

// Iw of v in a field of 4 to 16 columns; false when it does not fit.
inline bool int_fast(char* out, int w, int v) {
    const int neg = v < 0 ? 1 : 0;
    const std::uint32_t u = neg ? 0u - static_cast<std::uint32_t>(v) : static_cast<std::uint32_t>(v);
    if (neg + digit_count(u | 1u) > w) return false;
    blank_field(out, w);
    char* p = digits_ending(out + w, u);
    if (neg) p[-1] = '-';
    return true;
}

}  // namespace

void put_int_run(char* o, int w, int m, const int* v, int n, long stride) {
    const bool fast = m < 0 && w >= kFastMin && w <= kFastMax;
    for (int k = 0; k < n; ++k, o += w) {
        const int x = v[k * stride];
        if (!fast || !int_fast(o, w, x)) put_int(o, w, m, x);
    }
}

namespace {

// Fw.D of x in the common case: |x| * 10^D below 2^32 and the number fits
// its field with its integer digit. False for everything else (NaN,
// infinity, too wide, a field that needs the integer 0 left out), which the
// exact path takes.
//
// |x| has at most 24 significant bits and 10^D = 2^D * 5^D with 5^D below
// 2^21 for D <= 9, so the product in double is exact, and rounding it to
// nearest with ties to even is the rounding of the exact value.
//
// room[0] and room[1]: the smallest round(|x| * 10^D) of a positive and of a
// negative value that does not fit the field (fixed_room).
template <int D>
[[gnu::always_inline]] inline bool fixed_fast(char* out, int w, const std::uint64_t* room, float x) {
    static_assert(D >= 0 && D <= 9);
    constexpr std::uint32_t scale = static_cast<std::uint32_t>(kPow10[D]);
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(x);
    if ((bits & 0x7f800000u) == 0x7f800000u) return false;  // NaN, infinity
    const double y = std::fabs(static_cast<double>(x)) * kPow10d[kPow10dZero + D];
    if (!(y < 4294967295.0)) return false;
    const std::uint32_t nr = static_cast<std::uint32_t>(round_even(y));
    const int neg = static_cast<int>(bits >> 31);
    if (nr >= room[neg]) return false;
    const std::uint32_t ip = nr / scale;
    blank_field(out, w);
    char* p = out + w;
    if constexpr (D > 0) {
        digits_n(p, nr - ip * scale, D);
        p -= D;
    }
    *--p = '.';
    p = digits_ending(p, ip);
    if (neg) p[-1] = '-';
    return true;
}

// Runs of at least this many values copy the field of a zero (the most
// common value of the tables) from one made at the start.
constexpr int kZeroCopyRun = 4;

// The number fits Fw.D with its integer digits, ni >= 1 of them, when
// neg + ni + 1 + D <= w, that is when round(|x| * 10^D) < 10^(w - 1 - neg).
inline std::uint64_t fixed_room(int w, int d, int neg) {
    if (w - 1 - d - neg < 1) return 0;
    return kPow10[w - 1 - neg < 19 ? w - 1 - neg : 19];
}

template <int D>
void fixed_run(char* o, int w, const float* v, int n, long stride) {
    if (w < kFastMin || w > kFastMax) {
        for (int k = 0; k < n; ++k, o += w) put_fixed_exact(o, w, D, v[k * stride]);
        return;
    }
    const std::uint64_t room[2] = {fixed_room(w, D, 0), fixed_room(w, D, 1)};
    char zero[kFastMax];
    const bool copy_zero = n >= kZeroCopyRun && fixed_fast<D>(zero, w, room, 0.0f);
    for (int k = 0; k < n; ++k, o += w) {
        const float x = v[k * stride];
        if (copy_zero && std::bit_cast<std::uint32_t>(x) == 0) {
            copy_field(o, zero, w);
        } else if (!fixed_fast<D>(o, w, room, x)) {
            put_fixed_exact(o, w, D, x);
        }
    }
}

}  // namespace

void put_fixed_run(char* o, int w, int d, const float* v, int n, long stride) {
    switch (d) {
    case 0: fixed_run<0>(o, w, v, n, stride); return;
    case 1: fixed_run<1>(o, w, v, n, stride); return;
    case 2: fixed_run<2>(o, w, v, n, stride); return;
    case 3: fixed_run<3>(o, w, v, n, stride); return;
    case 4: fixed_run<4>(o, w, v, n, stride); return;
    case 5: fixed_run<5>(o, w, v, n, stride); return;
    case 6: fixed_run<6>(o, w, v, n, stride); return;
    case 7: fixed_run<7>(o, w, v, n, stride); return;
    case 8: fixed_run<8>(o, w, v, n, stride); return;
    case 9: fixed_run<9>(o, w, v, n, stride); return;
    default:
        for (int k = 0; k < n; ++k, o += w) put_fixed_exact(o, w, d, v[k * stride]);
    }
}

namespace {

// The ND (1 .. 9) significant digits of x and its decimal exponent X
// (10^(X-1) <= |x| < 10^X after rounding; 0 for zero), for zero and
// 1e-9 < |x| < 8e9; false for other values and for those the scaling
// cannot decide.
//
// The digits are round(|x| * 10^(ND - X)). The scaled value is exact in
// double when the scale is 10^0 .. 10^12 (24 bits times 5^p below 2^29);
// otherwise it is within a unit in its last place of the exact value, and a
// value that close to a rounding tie goes to the exact path.
template <int ND>
[[gnu::always_inline]] inline bool exp_digits_double(std::uint32_t bits, std::uint32_t& nr, int& X) {
    if ((bits & 0x7fffffffu) == 0) {
        nr = 0;
        X = 0;
        return true;
    }
    const int ex = static_cast<int>((bits >> 23) & 0xffu);
    if (ex < 97 || ex > 159) return false;
    const double ax = static_cast<double>(std::bit_cast<float>(bits & 0x7fffffffu));
    // X from the binary exponent, floor((ex - 127) * log10(2)) + 1, one more
    // when |x| reaches the next power of ten
    const int est = (((ex - 127) * 78913) >> 18) + 1;
    X = est + (ax >= kDecade[est + 9] ? 1 : 0);
    for (int tries = 0; tries < 3; ++tries) {
        const int p = ND - X;
        const double y = ax * kPow10d[kPow10dZero + p];
        const std::uint64_t r = round_even(y);
        // unless exact, y is within a unit in its last place of the exact
        // value: several times that from a tie decides the rounding
        if (static_cast<unsigned>(p) > 12u) {
            if (std::fabs(y - static_cast<double>(r)) > 0.5 - y * 0x1p-50) return false;
        }
        if (r >= kPow10[ND]) {
            ++X;  // rounded up to the next power of ten
        } else if (r < kPow10[ND - 1]) {
            --X;
        } else {
            nr = static_cast<std::uint32_t>(r);
            return true;
        }
    }
    return false;
}

// One Ew.d / ESw.d field of a run (see exp_run); false where the exact
// path must take it.
template <int ND, bool SCI>
[[gnu::always_inline]] inline bool exp_fast(char* out, int w, const bool* no_room, const bool* lead_zero,
                                            float x) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(x);
    const int neg = static_cast<int>(bits >> 31);
    std::uint32_t nr;
    int X;
    if (!exp_digits_double<ND>(bits, nr, X)) return false;
    if (no_room[neg]) {
        stars(out, w);
        return true;
    }
    const int xe = (SCI && nr != 0) ? X - 1 : X;
    blank_field(out, w);
    char* p = out + w - 4;
    const int ax = xe < 0 ? -xe : xe;
    p[0] = 'E';
    p[1] = xe < 0 ? '-' : '+';
    std::memcpy(p + 2, kPairs + 2 * ax, 2);
    digits_n(p, nr, ND);
    p -= ND;
    if constexpr (SCI) {
        p[-1] = p[0];
        p[0] = '.';
        --p;
    } else {
        *--p = '.';
        if (lead_zero[neg]) *--p = '0';
    }
    if (neg) p[-1] = '-';
    return true;
}

// Ew.d (SCI false, ND = d) or ESw.d (SCI true, ND = d + 1) fields with two
// exponent digits, of 4 to 16 columns.
template <int ND, bool SCI>
void exp_run(char* o, int w, const float* v, int n, long stride) {
    constexpr int d = SCI ? ND - 1 : ND;
    // the form for a positive and a negative value: asterisks when it does
    // not fit, the leading 0 of E left out when the field is one column short
    constexpr int need = 2 + d + 4;  // without a sign
    const bool no_room[2] = {need > w && (SCI || need - 1 != w), need + 1 > w && (SCI || need != w)};
    const bool lead_zero[2] = {!SCI && need <= w, !SCI && need + 1 <= w};
    char zero[kFastMax];
    const bool copy_zero = n >= kZeroCopyRun && exp_fast<ND, SCI>(zero, w, no_room, lead_zero, 0.0f);
    for (int k = 0; k < n; ++k, o += w) {
        const float x = v[k * stride];
        if (copy_zero && std::bit_cast<std::uint32_t>(x) == 0) {
            copy_field(o, zero, w);
        } else if (!exp_fast<ND, SCI>(o, w, no_room, lead_zero, x)) {
            put_exp_exact(o, w, d, 0, SCI, x);
        }
    }
}

template <bool SCI>
void exp_run(char* o, int w, int nd, const float* v, int n, long stride) {
    switch (nd) {
    case 1: exp_run<1, SCI>(o, w, v, n, stride); return;
    case 2: exp_run<2, SCI>(o, w, v, n, stride); return;
    case 3: exp_run<3, SCI>(o, w, v, n, stride); return;
    case 4: exp_run<4, SCI>(o, w, v, n, stride); return;
    case 5: exp_run<5, SCI>(o, w, v, n, stride); return;
    case 6: exp_run<6, SCI>(o, w, v, n, stride); return;
    case 7: exp_run<7, SCI>(o, w, v, n, stride); return;
    case 8: exp_run<8, SCI>(o, w, v, n, stride); return;
    case 9: exp_run<9, SCI>(o, w, v, n, stride); return;
    default: return;
    }
}

}  // namespace

void put_exp_run(char* o, int w, int d, int e, bool sci, const float* v, int n, long stride) {
    const int nd = sci ? d + 1 : d;
    if (e != 0 || nd < 1 || nd > 9 || w < kFastMin || w > kFastMax) {
        for (int k = 0; k < n; ++k, o += w) put_exp_exact(o, w, d, e, sci, v[k * stride]);
    } else if (sci) {
        exp_run<true>(o, w, nd, v, n, stride);
    } else {
        exp_run<false>(o, w, nd, v, n, stride);
    }
}

void put_fixed(char* out, int w, int d, float x) { put_fixed_run(out, w, d, &x, 1, 1); }

void put_exp(char* out, int w, int d, int e, bool sci, float x) { put_exp_run(out, w, d, e, sci, &x, 1, 1); }

}  // namespace zelk
