/*
 * Builds the payload of a binary record in a growable byte buffer: each put reserves its bytes
 * through grow(), stores the values there as 4-byte little-endian words and returns the record, so
 * that calls can be chained.
 */
#include "support/unformatted.h"

#include <algorithm>
#include <bit>

namespace zelk {

unsigned char* UnformattedRecord::grow(std::size_t n) {
    // Growing at least doubles the buffer, so bytes_ may be longer than the payload, whose length
    // is size_: with 8 bytes held and used, asking for 4 gives 16. The pointer returned is good
    // only until the next grow.
    if (size_ + n > bytes_.size()) bytes_.resize(std::max<std::size_t>(size_ + n, 2 * bytes_.size()));
    unsigned char* p = bytes_.data() + size_;
    size_ += n;
    return p;
}

UnformattedRecord& UnformattedRecord::put(int v) {
    store_le32(grow(4), static_cast<std::uint32_t>(v));
    return *this;
}

UnformattedRecord& UnformattedRecord::put(float v) {
    store_le32(grow(4), std::bit_cast<std::uint32_t>(v));
    return *this;
}

UnformattedRecord& UnformattedRecord::put_run(const int* p, int n) {
    if (n <= 0) return *this;
    unsigned char* out = grow(4 * static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) store_le32(out + 4 * k, static_cast<std::uint32_t>(p[k]));
    return *this;
}

UnformattedRecord& UnformattedRecord::put_run(const float* p, int n) {
    return put_strided(p, n, 1);
}

UnformattedRecord& UnformattedRecord::put_strided(const float* p, int n, int stride) {
    if (n <= 0) return *this;
    unsigned char* out = grow(4 * static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        store_le32(out + 4 * k, std::bit_cast<std::uint32_t>(p[static_cast<std::ptrdiff_t>(k) * stride]));
    return *this;
}

}  // namespace zelk
