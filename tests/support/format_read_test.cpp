// Edit-descriptor reading: the reference table made with the Fortran
// compiler (tests/support/oracle), and the rules for statuses, reversion
// and runs of items.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "format_test_util.h"
#include "support/array.h"
#include "support/format_read.h"
#include "support/layout.h"
#include "support/text.h"

namespace zelk {
namespace {

using test::LinesSource;

// "[a][b]" -> {"a", "b"}
std::vector<std::string> lines_of(const std::string& s) {
    // The first ']' closes a line, so a line in the table cannot contain that character; "[]"
    // gives an empty line. Parsing stops at the first character outside brackets.
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < s.size() && s[at] == '[') {
        const std::size_t end = s.find(']', at);
        out.push_back(s.substr(at + 1, end - at - 1));
        at = end + 1;
    }
    return out;
}

std::string hex(float x) {
    char b[16];
    // Comparing bit patterns makes the check exact and tells -0 from 0; 1.5 becomes 3FC00000.
    std::snprintf(b, sizeof b, "%08X", static_cast<unsigned>(std::bit_cast<std::uint32_t>(x)));
    return b;
}

// Reads one row of the table and gives its result in the table's notation.
std::string read_row(const std::vector<std::string>& r) {
    // Column 1 holds the layout without its outer parentheses, column 2 the kind of item to read
    // into, column 3 the input lines in brackets.
    const Layout lay = compile_layout("(" + r[1] + ")");
    LinesSource src(lines_of(r[3]));
    const std::string& kind = r[2];
    int iv[20] = {};
    float fv[20] = {};
    char tv[16];
    std::string result;
    ReadStatus st;
    // This mixed kind must be tested before the general branch, which would take its leading 'I'
    // for a plain integer.
    if (kind == "IA4F") {
        char t4[4];
        const InItem items[] = {in(iv[0]), InItem{InItem::Kind::Text, t4, 1, 1, 4}, in(fv[0])};
        st = read_layout(lay, src, items, 3);
        result = std::to_string(iv[0]) + " [" + std::string(t4, 4) + "] " + hex(fv[0]);
    } else if (kind[0] == 'A') {
        // The number after 'A' is the length of the receiving text, not the width of the field; it
        // must not exceed the 16 characters of tv.
        const int len = std::stoi(kind.substr(1));
        const InItem item{InItem::Kind::Text, tv, 1, 1, len};
        st = read_layout(lay, src, &item, 1);
        result = "[" + std::string(tv, static_cast<std::size_t>(len)) + "]";
    } else {
        const std::size_t star = kind.find('*');
        // A count follows the star, so "I*3" reads a run of three integers and a kind without a
        // star reads one value. The count must fit the 20 elements of iv and fv.
        const int n = star == std::string::npos ? 1 : std::stoi(kind.substr(star + 1));
        const InItem item = kind[0] == 'I' ? in_run(iv, n) : in_run(fv, n);
        st = read_layout(lay, src, &item, 1);
        for (int k = 0; k < n; ++k) {
            if (k) result += ' ';
            result += kind[0] == 'I' ? std::to_string(iv[k]) : hex(fv[k]);
        }
    }
    // On failure the text built above is dropped, so values stored before the fault do not show in
    // the result.
    if (st == ReadStatus::bad_value) return "ERR";
    if (st == ReadStatus::end_of_file) return "EOF";
    return result;
}

TEST(FormatRead, MatchesReferenceTable) {
    const auto rows = test::read_table("read_cases.txt");
    // read_table gives no rows when the file cannot be opened, and the loop below would then pass
    // without checking anything.
    ASSERT_GT(rows.size(), 90u);
    int failures = 0;
    for (const auto& r : rows) {
        ASSERT_GE(r.size(), 5u);
        // An "ours=" column, where a row has one, overrides the reference result in column 4.
        const std::string want = test::column(r, "ours", r[4]);
        const std::string got = read_row(r);
        // Every mismatch is counted, but only the first 25 are printed.
        if (got != want && ++failures <= 25) {
            ADD_FAILURE() << r[1] << " reading " << r[3] << " as " << r[2] << ": got " << got << " want "
                          << want;
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(FormatRead, BadValueKeepsEarlierItemsAndLeavesTheRest) {
    const Layout lay = compile_layout("(3I4)");
    int a = -1, b = -1, c = -1;
    LinesSource src({"   1  x    3"});
    const InItem items[] = {in(a), in(b), in(c)};
    // The fields are "   1", "  x " and "   3". Reading stops at the second, so c keeps -1
    // although its own field is valid.
    EXPECT_EQ(read_layout(lay, src, items, 3), ReadStatus::bad_value);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(c, -1);
    // the fault names the field, its columns and the item it was for
    LinesSource again({"   1  x    3"});
    FieldReadFault fault;
    EXPECT_EQ(read_layout(lay, again, items, 3, &fault), ReadStatus::bad_value);
    EXPECT_EQ(fault.text, "  x ");
    EXPECT_EQ(fault.column, 5);
    EXPECT_EQ(fault.width, 4);
    EXPECT_EQ(fault.item, 2);
    EXPECT_EQ(fault.kind, InItem::Kind::Int);
    int n = 0;
    float r = 0.0f;
    LinesSource real({" 7  2.x"});
    const InItem two[] = {in(n), in(r)};
    // The layout skips column 1, reads 7 from column 2, skips columns 3 and 4 and fails on columns
    // 5 to 7. The fault's item counts values from 1 and not descriptors, so the F field is item 2.
    EXPECT_EQ(read_layout(compile_layout("(1x,i1,2x,f3.1)"), real, two, 2, &fault), ReadStatus::bad_value);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(fault.text, "2.x");
    EXPECT_EQ(fault.column, 5);
    EXPECT_EQ(fault.width, 3);
    EXPECT_EQ(fault.item, 2);
    EXPECT_EQ(fault.kind, InItem::Kind::Real);
    // end of file at the first line: nothing is stored
    LinesSource empty({});
    EXPECT_EQ(read_layout(lay, empty, items, 3), ReadStatus::end_of_file);
    // The 1 is left over from the reads above.
    EXPECT_EQ(a, 1);
}

TEST(FormatRead, LinesTakenBySlashAndReversion) {
    // the rest of the last line is ignored; the next read starts on the next line
    LinesSource src({"  1  2  3", "  4", " 10 20", " 30", "next"});
    // Two fields for three values: the first line gives 1 and 2, then the layout starts again on
    // the next line, which gives 4.
    const Layout two = compile_layout("(2I3)");
    int v[3] = {};
    const InItem first = in_run(v, 3);
    ASSERT_EQ(read_layout(two, src, &first, 1), ReadStatus::ok);
    // The weights check all three values at once: 1 + 20 + 400 = 421.
    EXPECT_EQ(v[0] + 10 * v[1] + 100 * v[2], 1 + 20 + 400);  // "  3" on line 1 is skipped
    const Layout grp = compile_layout("(I3,1(I3))");
    // The first line fills 10 and 20; the third value makes the layout go back to its group and
    // take a new line.
    ASSERT_EQ(read_layout(grp, src, &first, 1), ReadStatus::ok);
    EXPECT_EQ(v[2], 30);
    Text<4> t;
    const InItem ti = in(t);
    // An A without a width takes the length of the item, here 4.
    ASSERT_EQ(read_layout(compile_layout("(A)"), src, &ti, 1), ReadStatus::ok);
    EXPECT_EQ(t, "next");
    // a read with no items still takes a line
    LinesSource skip({"title", "  5"});
    int n = 0;
    const InItem ni = in(n);
    ASSERT_EQ(read_layout(compile_layout("(A)"), skip, nullptr, 0), ReadStatus::ok);
    ASSERT_EQ(read_layout(compile_layout("(I3)"), skip, &ni, 1), ReadStatus::ok);
    EXPECT_EQ(n, 5);
}

TEST(FormatRead, RunsOfTextsAndRowsOfTables) {
    Text<4> names[3];
    LinesSource src({"abcdefghij", " 1.5 2.5 3.5"});
    const InItem ti = in_run(names, 3);
    ASSERT_EQ(read_layout(compile_layout("(3A4)"), src, &ti, 1), ReadStatus::ok);
    EXPECT_EQ(names[0], "abcd");
    // The line has 10 characters for 12 columns, so the last field is short and the text compares
    // equal to "ij" with its trailing blanks ignored.
    EXPECT_EQ(names[2], "ij");
    Array2<float> a;
    a.create("a", 2, 3);
    // Neighbours in a row lie one column apart, so the stride is the first extent, 2. The three
    // values go to offsets 1, 3 and 5, and row 1 must stay zero.
    const InItem row = in_strided(a.ptr(2, 1), 3, 2);
    ASSERT_EQ(read_layout(compile_layout("(3F4.1)"), src, &row, 1), ReadStatus::ok);
    EXPECT_EQ(a(2, 1), 1.5f);
    EXPECT_EQ(a(2, 3), 3.5f);
    EXPECT_EQ(a(1, 2), 0.0f);
}

TEST(FormatRead, WrongFieldsAreFatal) {
    float x = 0.0f;
    int k = 0;
    const InItem fx = in(x), ik = in(k);
    LinesSource a({"  1"}), b({"  1"}), c({"  1"});
    // A layout that does not match its items ends the run with exit code 1, unlike bad input data,
    // which comes back as a status the caller can handle.
    EXPECT_EXIT(read_layout(compile_layout("(I3)"), a, &fx, 1), ::testing::ExitedWithCode(1), "does not suit");
    EXPECT_EXIT(read_layout(compile_layout("(F3.0)"), b, &ik, 1), ::testing::ExitedWithCode(1), "does not suit");
    // The I3 suits the integer here; the quoted text alone makes the layout unusable for reading.
    EXPECT_EXIT(read_layout(compile_layout("('a',I3)"), c, &ik, 1), ::testing::ExitedWithCode(1), "quoted text");
}

}  // namespace
}  // namespace zelk
