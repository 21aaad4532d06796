// List-directed writing (see list_write.h).
#include "support/list_write.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace zelk {
namespace {

// A real in the 16 columns at `out`.
void put_list_real(char* out, float x) {
    constexpr int kField = 16;
    // The sign comes from the bit pattern because -0.0 < 0 is false, yet negative zero must still
    // print its minus.
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(x);
    const bool neg = (bits >> 31) != 0;
    if (std::isnan(x) || std::isinf(x)) {
        put_fixed(out, kField, 0, x);  // NaN / Infinity right-aligned
        return;
    }
    int xp = 0;
    char dig[9];
    if (x == 0.0f) {
        std::memset(dig, '0', sizeof dig);
        xp = -1;  // prints as 0.00000000
    } else {
        // Nine digits with the point implied after the first: 1.5 gives 150000000 and xp 0.
        xp = scientific_digits(std::fabs(x), 9, dig);
    }
    char t[24];
    int n = 0;
    if (neg) t[n++] = '-';
    if (xp >= -1 && xp <= 8) {
        if (xp == -1) {
            t[n++] = '0';
            t[n++] = '.';
            std::memcpy(t + n, dig, 9);
            n += 9;
            if (x == 0.0f) --n;  // zero has 8 decimals
        } else {
            // The point follows xp + 1 digits: 1234.5 has xp 3 and becomes 1234.50000. At xp 8
            // nothing follows the point.
            std::memcpy(t + n, dig, static_cast<std::size_t>(xp + 1));
            n += xp + 1;
            t[n++] = '.';
            std::memcpy(t + n, dig + xp + 1, static_cast<std::size_t>(8 - xp));
            n += 8 - xp;
        }
        std::memset(out, ' ', kField);
        // n is at most 12 (minus sign, "0." and nine digits), so the offset cannot go below zero.
        std::memcpy(out + (12 - n), t, static_cast<std::size_t>(n));
        return;
    }
    t[n++] = dig[0];
    t[n++] = '.';
    std::memcpy(t + n, dig + 1, 8);
    n += 8;
    t[n++] = 'E';
    t[n++] = xp < 0 ? '-' : '+';
    const int ax = xp < 0 ? -xp : xp;
    // Two digits are enough, as decimal exponents of finite floats run from -45 to 38.
    t[n++] = static_cast<char>('0' + ax / 10);
    t[n++] = static_cast<char>('0' + ax % 10);
    std::memset(out, ' ', kField);
    std::memcpy(out + (kField - n), t, static_cast<std::size_t>(n));
}

// Gathers one record in a fixed buffer and passes it to the sink in pieces when it outgrows that
// buffer; only finish() ends the record.
class ListLine {
public:
    explicit ListLine(TextSink& sink) : sink_(sink) { buf_[n_++] = ' '; }
    // The caller must fill all k bytes before the next call, which may flush and reuse the buffer.
    // k must not exceed kCap.
    char* room(int k) {
        if (n_ + k > kCap) flush();
        char* p = buf_ + n_;
        n_ += k;
        return p;
    }
    void text(const char* s, long k) {
        while (k > 0) {
            // Pieces of at most 1024 bytes keep each request to room() within the buffer, whatever
            // the text's length.
            const int c = k > 1024 ? 1024 : static_cast<int>(k);
            std::memcpy(room(c), s, static_cast<std::size_t>(c));
            s += c;
            k -= c;
        }
    }
    void finish() {
        *room(1) = '\n';
        flush();
    }

private:
    void flush() {
        sink_.put(std::string_view(buf_, static_cast<std::size_t>(n_)));
        n_ = 0;
    }
    static constexpr int kCap = 4096;
    TextSink& sink_;
    char buf_[kCap];
    int n_ = 0;
};

}  // namespace

void write_list_items(TextSink& sink, const OutItem* items, int nitems) {
    ListLine line(sink);
    bool first = true;
    for (int k = 0; k < nitems; ++k) {
        const OutItem& it = items[k];
        for (int e = 0; e < it.count; ++e) {
            // The separator belongs to elements, not items, so an item with count 0 leaves no
            // stray blank.
            if (!first) *line.room(1) = ' ';
            first = false;
            // The stride counts ints or floats for numbers, but bytes for text.
            const long off = static_cast<long>(e) * it.stride;
            switch (it.kind) {
            case OutItem::Kind::Int:
                // Eleven columns just hold -2147483648.
                put_int(line.room(11), 11, -1, it.ptr ? static_cast<const int*>(it.ptr)[off] : it.value.i);
                break;
            case OutItem::Kind::Real:
                put_list_real(line.room(16), it.ptr ? static_cast<const float*>(it.ptr)[off] : it.value.f);
                break;
            case OutItem::Kind::Text:
                line.text(static_cast<const char*>(it.ptr) + off, it.len);
                break;
            }
        }
    }
    line.finish();
}

}  // namespace zelk
