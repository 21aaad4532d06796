// The fast Fw.d, Ew.d and ESw.d fields against the exact ones, character
// for character, over a deterministic sweep of values for every number of
// decimals and the widths the tables use: random floats of every
// magnitude, values with few mantissa bits (exact ties), the neighbours of
// rounding ties and of powers of ten, zeros, NaN, infinities and values too
// wide for their fields. Single fields and runs through a layout (which
// copy the field of a zero) are both checked; and a unit lends its buffer
// to the writer without changing a byte of the records.
#include <gtest/gtest.h>

#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "common/file_text.h"
#include "format_test_util.h"
#include "support/format_write.h"
#include "support/fp_traps.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {
namespace {

using test::StringSink;

struct Xorshift {
    std::uint32_t s = 2463534242u;
    std::uint32_t operator()() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
};

// The float nearest to v and its neighbours k ulps away, for k = -3 .. 3.
void with_neighbours(std::vector<float>& out, float v) {
    for (const float s : {v, -v}) {
        const std::uint32_t b = std::bit_cast<std::uint32_t>(s);
        for (int k = -3; k <= 3; ++k) out.push_back(std::bit_cast<float>(b + static_cast<std::uint32_t>(k)));
    }
}

// The values every field is tried on.
std::vector<float> sweep_values() {
    std::vector<float> v;
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const float s : {0.0f, -0.0f, inf, -inf, nan, -nan, std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min()})
        v.push_back(s);
    // Ties and near ties in decimal: k + 1/2 at some scale, and values that
    // round up across a power of ten (9.9995 in F7.3 is 10.000).
    for (const float t : {0.125f, 0.375f, 0.5f, 1.5f, 2.5f, 2.5e-3f, 5.0e-4f, 0.0625f, 999.9995f, 99.995f,
                          9.9995f, 0.9999995f, 99999.5f, 4.5e6f, 1234.5f, 0.05f, 0.95f, 9.5f})
        with_neighbours(v, t);
    for (int e = -12; e <= 12; ++e) {
        const float p = std::pow(10.0f, static_cast<float>(e));
        with_neighbours(v, p);
        with_neighbours(v, p * 9.99951f);
        with_neighbours(v, p * 0.5f);
    }
    // Where the fast Fw.d path ends: |x| * 10^d near 2^32.
    for (int d = 0; d <= 9; ++d) with_neighbours(v, 4294967295.0f / std::pow(10.0f, static_cast<float>(d)));
    // Random floats: any bit pattern; exponents of table values (1e-9 ..
    // 8e9); and few mantissa bits, which make exact ties.
    Xorshift next;
    for (int n = 0; n < 4000; ++n) {
        std::uint32_t bits = next();
        if (n % 4 == 1) bits = (bits & 0x807fffffu) | ((97u + next() % 63u) << 23);
        if (n % 4 == 2) bits = (bits & 0x80000000u) | ((100u + next() % 50u) << 23) | (next() & 0x007e0000u);
        if (n % 4 == 3) bits = (bits & 0x800fffffu) | ((120u + next() % 20u) << 23);
        v.push_back(std::bit_cast<float>(bits));
    }
    return v;
}

struct Field {
    char kind;  // 'F', 'E' or 'S' (ES)
    int w;
    int d;
};

// Every number of decimals in the widths the tables use.
std::vector<Field> swept_fields() {
    std::vector<Field> f;
    for (const int w : {4, 5, 6, 7, 8, 10, 11, 12, 14, 16, 20})
        for (int d = 0; d <= 9 && d < w; ++d) f.push_back({'F', w, d});
    for (const int w : {8, 10, 11, 12, 15, 16})
        for (int d = 0; d <= 9 && d < w; ++d) {
            if (d > 0) f.push_back({'E', w, d});
            f.push_back({'S', w, d});
        }
    return f;
}

// The field of x through the exact path or the fast one.
std::string field(const Field& f, float x, bool exact_path) {
    std::string s(static_cast<std::size_t>(f.w), '?');
    const bool sci = f.kind == 'S';
    if (f.kind == 'F') {
        (exact_path ? put_fixed_exact : put_fixed)(s.data(), f.w, f.d, x);
    } else {
        (exact_path ? put_exp_exact : put_exp)(s.data(), f.w, f.d, 0, sci, x);
    }
    return s;
}
std::string exact(const Field& f, float x) { return field(f, x, true); }
std::string fast(const Field& f, float x) { return field(f, x, false); }

std::string descriptor(const Field& f) {
    return std::string(f.kind == 'S' ? "ES" : std::string(1, f.kind)) + std::to_string(f.w) + "." +
           std::to_string(f.d);
}

TEST(FormatFast, SingleFieldsMatchTheExactPath) {
    const FpTrapsOff quiet;  // random bit patterns include signalling NaNs
    const std::vector<float> values = sweep_values();
    int failures = 0;
    long stars = 0;
    for (const Field& f : swept_fields()) {
        for (const float x : values) {
            const std::string want = exact(f, x);
            const std::string got = fast(f, x);
            if (want.find('*') != std::string::npos) ++stars;
            if (got != want && ++failures <= 20) {
                ADD_FAILURE() << descriptor(f) << " of " << std::hex << std::bit_cast<std::uint32_t>(x)
                              << std::dec << " (" << x << "): fast [" << got << "] exact [" << want << "]";
            }
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GT(stars, 1000);  // the sweep reaches fields too narrow for their values
}

TEST(FormatFast, RunsThroughALayoutMatchTheExactPath) {
    const FpTrapsOff quiet;
    std::vector<float> values = sweep_values();
    // runs with zeros among other values, as the tables have them
    for (std::size_t k = 0; k < values.size(); k += 3) values[k] = 0.0f;
    int failures = 0;
    for (const Field& f : swept_fields()) {
        const std::string lay = "(" + std::to_string(values.size()) + descriptor(f) + ")";
        StringSink sink;
        const OutItem run = out_run(values.data(), static_cast<int>(values.size()));
        write_layout(compile_layout(lay), sink, &run, 1);
        std::string want;
        for (const float x : values) want += exact(f, x);
        want += '\n';
        if (sink.text != want && ++failures <= 5) {
            std::size_t at = 0;
            while (at < want.size() && sink.text[at] == want[at]) ++at;
            ADD_FAILURE() << descriptor(f) << ": first difference at column " << at + 1 << ", value "
                          << values[at / static_cast<std::size_t>(f.w)];
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(FormatFast, TableFieldsByHand) {
    // Worked by hand: rounding to nearest with ties to even on the exact
    // binary value; 2.5e-3 is 0.00249999994412... (below the tie).
    const struct {
        Field f;
        float x;
        const char* want;
    } cases[] = {
        {{'F', 10, 3}, 0.125f, "     0.125"},  {{'F', 5, 2}, 0.125f, " 0.12"},
        {{'F', 5, 2}, 0.375f, " 0.38"},        {{'F', 3, 0}, 2.5f, " 2."},
        {{'F', 8, 2}, 2.5e-3f, "    0.00"},    {{'F', 8, 3}, 2.5e-3f, "   0.002"},
        {{'F', 10, 3}, -0.0f, "    -0.000"},   {{'F', 8, 2}, -1.0e-4f, "   -0.00"},
        {{'F', 10, 3}, 1.0e7f, "**********"},  {{'F', 10, 3}, 99999.992f, " 99999.992"},
        {{'F', 5, 3}, -0.5f, "-.500"},         {{'F', 10, 3}, 1234.5678f, "  1234.568"},
        {{'E', 10, 3}, 0.0f, " 0.000E+00"},    {{'E', 10, 3}, 2390.0f, " 0.239E+04"},
        {{'E', 10, 5}, 11.84f, ".11840E+02"},  {{'E', 10, 5}, -11.84f, "**********"},
        {{'E', 12, 4}, -9.99951f, " -0.1000E+02"}, {{'E', 10, 3}, 0.125f, " 0.125E+00"},
        {{'E', 10, 2}, 0.125f, "  0.12E+00"},  {{'S', 10, 3}, 2390.0f, " 2.390E+03"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fast(c.f, c.x), c.want) << descriptor(c.f) << " of " << c.x;
        EXPECT_EQ(exact(c.f, c.x), c.want) << descriptor(c.f) << " of " << c.x;
    }
}

// A unit lends its buffer to the writer: records of every length, long
// records that slide the window (also when the unit must write its buffer
// out in the middle of one), and moves back with T, give the same bytes as
// the writer's own buffer.
TEST(FormatFast, UnitBufferGivesTheSameRecords) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zelk_format_fast_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "rows.txt").string();
    const Layout row = compile_layout("(A4,I5,1X,60F10.3,8E10.3)");
    const Layout wide = compile_layout("('start',T30000,'far',2000F8.2,T45990,'x')");
    std::vector<float> v(2000);
    for (std::size_t k = 0; k < v.size(); ++k) v[k] = static_cast<float>(k % 97) * 1.25f - 30.0f;
    StringSink want;
    {
        UnitTable t;
        Unit& u = t.open_write(UnitRole::output, 28, file);
        // Each pass fills the unit's buffer to a different point before the
        // long record.
        for (int pass = 0; pass < 12; ++pass) {
            for (int r = 0; r < 300 + 37 * pass; ++r) {
                const OutItem items[] = {out("HRU "), out(r), out_run(v.data() + r % 50, 60),
                                         out_run(v.data() + r % 70, 8)};
                write_layout(row, u, items, 4);
                write_layout(row, want, items, 4);
            }
            const OutItem items[] = {out_run(v.data(), 2000)};
            write_layout(wide, u, items, 1);
            write_layout(wide, want, items, 1);
        }
        t.close_all();
    }
    const std::string got = test_files::slurp(file);
    std::filesystem::remove_all(dir);
    ASSERT_EQ(got.size(), want.text.size());
    EXPECT_TRUE(got == want.text);
}

}  // namespace
}  // namespace zelk
