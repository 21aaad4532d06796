// Records of the unformatted sequential files ("outputb.hru", "outputb.sub",
// "outputb.rch"): the fields in order without gaps, integers as 4-byte
// little-endian two's complement and reals as 4-byte little-endian IEEE
// single precision. Unit::write_record frames the payload with its length in
// bytes (a 4-byte little-endian integer) before and after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zelk {

// Builds one record's payload. Keep one builder per writer and clear() it
// for each record: its storage is kept, so steady-state records allocate
// nothing.
class UnformattedRecord {
public:
    void clear() { size_ = 0; }

    UnformattedRecord& put(int v);
    UnformattedRecord& put(float v);
    UnformattedRecord& put(double) = delete;  // the files hold single reals
    UnformattedRecord& put_run(const int* p, int n);
    UnformattedRecord& put_run(const float* p, int n);
    UnformattedRecord& put_strided(const float* p, int n, int stride);

    std::size_t size() const { return size_; }
    const unsigned char* data() const { return bytes_.data(); }

private:
    unsigned char* grow(std::size_t n);
    std::vector<unsigned char> bytes_;
    std::size_t size_ = 0;
};

// Stores v as 4 little-endian bytes at out.
inline void store_le32(unsigned char* out, std::uint32_t v) {
    out[0] = static_cast<unsigned char>(v);
    out[1] = static_cast<unsigned char>(v >> 8);
    out[2] = static_cast<unsigned char>(v >> 16);
    out[3] = static_cast<unsigned char>(v >> 24);
}

}  // namespace zelk
