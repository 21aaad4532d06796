// Records of the unformatted sequential files ("outputb.hru", "outputb.sub",
// "outputb.rch"): the fields in order without gaps, integers as 4-byte
// little-endian two's complement and reals as 4-byte little-endian IEEE
// single precision. Unit::write_record frames the payload with its length in
// bytes (a 4-byte little-endian integer) before and after it.
#pragma once

#include <cstdint>

namespace zelk {

// Stores v as 4 little-endian bytes at out.
inline void store_le32(unsigned char* out, std::uint32_t v) {
    out[0] = static_cast<unsigned char>(v);
    out[1] = static_cast<unsigned char>(v >> 8);
    out[2] = static_cast<unsigned char>(v >> 16);
    out[3] = static_cast<unsigned char>(v >> 24);
}

}  // namespace zelk
