#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "output/output_record.h"

namespace zelk::output_test {

namespace {

std::uint32_t le32(const unsigned char* b) {
    return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

}  // namespace

int Record::int_at(int field) const {
    return static_cast<int>(le32(payload.data() + 4 * (field - 1)));
}

float Record::real_at(int field) const {
    return std::bit_cast<float>(le32(payload.data() + 4 * (field - 1)));
}

std::vector<Record> unformatted_records(const std::string& bytes) {
    std::vector<Record> out;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t pos = 0;
    while (pos + 4 <= bytes.size()) {
        const std::uint32_t n = le32(b + pos);
        if (pos + 8 + n > bytes.size()) {
            ADD_FAILURE() << "record of " << n << " bytes runs past the end of the file";
            break;
        }
        Record r;
        r.payload.assign(b + pos + 4, b + pos + 4 + n);
        EXPECT_EQ(le32(b + pos + 4 + n), n) << "trailing length of record " << out.size() + 1;
        out.push_back(std::move(r));
        pos += 8 + n;
    }
    EXPECT_EQ(pos, bytes.size());
    return out;
}

}  // namespace zelk::output_test
