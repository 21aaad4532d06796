// Formatted and list-directed writing: the reference table made with the
// Fortran compiler (tests/support/oracle), and the rules for a whole record:
// running out of values, reversion, '/', the leading '1', positions. The
// records expected below are also what that compiler writes.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <string>

#include "format_test_util.h"
#include "support/array.h"
#include "support/format_write.h"
#include "support/fp_traps.h"
#include "support/layout.h"
#include "support/list_write.h"
#include "support/text.h"

namespace zelk {
namespace {

using test::StringSink;

std::string strip_brackets(const std::string& s) { return s.substr(1, s.size() - 2); }

std::string rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// What one row of the table writes: the record without its '\n' and
// without trailing blanks (the table's records are trimmed the same way).
std::string write_row(const std::vector<std::string>& r) {
    StringSink sink;
    const std::string& kind = r[2];
    OutItem item;
    std::string text;
    if (kind == "LIST") {
        // "T:year I:1995 R:40200000"
        std::vector<std::string> toks;
        for (std::size_t at = 0; at < r[3].size();) {
            std::size_t end = r[3].find(' ', at);
            if (end == std::string::npos) end = r[3].size();
            toks.push_back(r[3].substr(at, end - at));
            at = end + 1;
        }
        std::vector<OutItem> items;
        for (std::string& t : toks) {
            const char k = t[0];
            t.erase(0, 2);  // texts are written from here: toks is not resized again
            if (k == 'T') items.push_back(out(std::string_view(t)));
            if (k == 'I') items.push_back(out(std::stoi(t)));
            if (k == 'R') items.push_back(out(std::bit_cast<float>(static_cast<std::uint32_t>(std::stoul(t, nullptr, 16)))));
        }
        write_list_items(sink, items.data(), static_cast<int>(items.size()));
        sink.text.pop_back();
        return rtrim(sink.text);
    }
    if (kind == "R") {
        item = out(std::bit_cast<float>(static_cast<std::uint32_t>(std::stoul(r[3], nullptr, 16))));
    } else if (kind == "I") {
        item = out(static_cast<int>(std::stol(r[3])));
    } else {
        text = strip_brackets(r[3]);
        item = out(std::string_view(text));
    }
    if (r[1] == "*") {
        write_list_items(sink, &item, 1);
    } else {
        write_layout(compile_layout("(" + r[1] + ")"), sink, &item, 1);
    }
    EXPECT_EQ(sink.text.back(), '\n');
    sink.text.pop_back();
    return rtrim(sink.text);
}

TEST(FormatWrite, MatchesReferenceTable) {
    const auto rows = test::read_table("write_cases.txt");
    ASSERT_GT(rows.size(), 3000u);
    int failures = 0;
    for (const auto& r : rows) {
        ASSERT_GE(r.size(), 5u);
        const std::string want = strip_brackets(test::column(r, "ours", r[4]));
        const std::string got = write_row(r);
        if (got != want && ++failures <= 25) {
            ADD_FAILURE() << r[1] << " of " << r[3] << (r.size() > 5 ? " (" + r[5] + ")" : "")
                          << ": got [" << got << "] want [" << want << "]";
        }
    }
    EXPECT_EQ(failures, 0);
}

// The digits of Fw.d and ESw.d against the C library, which also rounds the
// exact binary value to nearest, ties to even, over many floats of every
// magnitude (random bit patterns, and values with few significant bits,
// which make exact ties).
TEST(FormatWrite, DigitsAgreeWithTheCLibrary) {
    std::uint32_t state = 2463534242u;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    const FpTrapsOff quiet;  // random bit patterns include signalling NaNs
    int failures = 0;
    char ours[64], theirs[80];
    for (int n = 0; n < 200000; ++n) {
        std::uint32_t bits = next();
        if (n % 3 == 1) bits &= 0xfff00000u | (next() & 0x000f0000u);  // few mantissa bits: ties
        if (n % 3 == 2) bits = (bits & 0x807fffffu) | ((97u + next() % 63u) << 23);  // 1e-9 .. 8e9
        const float x = std::bit_cast<float>(bits);
        if (!std::isfinite(x)) continue;
        const int d = static_cast<int>(next() % 10u);
        put_fixed(ours, 60, d, x);
        std::snprintf(theirs, sizeof theirs, "%#60.*f", d, static_cast<double>(x));
        const bool fixed_ok = std::string_view(theirs).size() > 60 ? std::string_view(ours, 60) == std::string(60, '*')
                                                                     : std::string_view(ours, 60) == theirs;
        put_exp(ours, 30, d, 0, true, x);
        std::snprintf(theirs, sizeof theirs, "%#30.*E", d, static_cast<double>(x));
        const bool sci_ok = std::string_view(ours, 30) == theirs;
        if ((!fixed_ok || !sci_ok) && ++failures <= 10) {
            ADD_FAILURE() << std::hex << bits << std::dec << " d=" << d << " ours [" << std::string(ours, 30)
                          << "] C [" << theirs << "]";
        }
    }
    EXPECT_EQ(failures, 0);
}

std::string write(std::string_view layout, auto... values) {
    StringSink sink;
    write_values(compile_layout(layout), sink, values...);
    return sink.text;
}

TEST(FormatWrite, RunningOutEndsTheLineBeforeTheFirstEmptyField) {
    // texts and moves before the first empty field are written, the rest not
    EXPECT_EQ(write("(I3,' a',2X,I3,' b',I3)", 1), "  1 a\n");
    EXPECT_EQ(write("(I3,' a',2X,I3,' b',I3)", 1, 2), "  1 a    2 b\n");
    // no blanks from X or T at the end of a line
    EXPECT_EQ(write("(A2,5X)", "ab"), "ab\n");
    EXPECT_EQ(write("(A2,T20)", "ab"), "ab\n");
    EXPECT_EQ(write("(A2,T20,I2)", "ab"), "ab\n");
    // but blanks skipped before later text are there
    EXPECT_EQ(write("(A2,3X,'x')", "ab"), "ab   x\n");
    // a '/' before the empty field still ends its line
    EXPECT_EQ(write("(I2,/,'next',I2)", 7), " 7\nnext\n");
    // no values at all: texts up to the first field, one line
    EXPECT_EQ(write("('title',I5,'never')"), "title\n");
    EXPECT_EQ(write("()"), "\n");
}

TEST(FormatWrite, MoreValuesGoOnFromTheLastTopLevelGroup) {
    EXPECT_EQ(write("(I2,2(I3),'|')", 1, 2, 3, 4, 5, 6), " 1  2  3|\n  4  5|\n  6\n");
    // the last top-level group, not the inner one, with its repeat count
    EXPECT_EQ(write("(I1,2(I2,1(I3)),I1)", 1, 2, 3, 4, 5, 6, 7, 8),
              "1 2  3 4  56\n 7  8\n");
    // no group: from the start of the whole layout
    EXPECT_EQ(write("('x',I2)", 1, 2, 3), "x 1\nx 2\nx 3\n");
    // a group that only holds texts and moves cannot take values: fatal
    EXPECT_EXIT(write("(I2,2('ab'))", 1, 2), ::testing::ExitedWithCode(1), "no value field");
}

TEST(FormatWrite, SelectionWithTrailingField) {
    const Layout row = compile_layout("('REACH ',I4,3E10.3,1X,I4)");
    const Layout tail = compile_layout("(1X,I4)");
    const OutItem year = out(2012);
    auto with_tail = [&](int nvalues) {
        const float v[3] = {1.0f, 2.0f, 3.0f};
        const OutItem items[] = {out(7), out_run(v, nvalues)};
        StringSink s;
        write_layout_then(row, items, 2, tail, &year, 1, s);
        return s.text;
    };
    EXPECT_EQ(with_tail(1), "REACH    7 0.100E+01 2012\n");
    // a full row: the layout's own 1X is not added to the tail's
    EXPECT_EQ(with_tail(3), "REACH    7 0.100E+01 0.200E+01 0.300E+01 2012\n");
}

TEST(FormatWrite, SlashLeadingOneAndPositions) {
    EXPECT_EQ(write("(1X,'banner',/)"), " banner\n\n");
    EXPECT_EQ(write("(/,/,'a')"), "\n\na\n");
    EXPECT_EQ(write("('a',2/,'b')"), "a\n\nb\n");
    EXPECT_EQ(write("('1',/,T5,A)", "title"), "1\n    title\n");
    // Tc goes to a column, also back to the left; text there replaces what was written
    EXPECT_EQ(write("(T6,'HRU',T2,'SUB')"), " SUB HRU\n");
    EXPECT_EQ(write("('abcdef',T3,'X')"), "abXdef\n");
    // case does not matter, outer parentheses are optional, "" inside a literal
    EXPECT_EQ(write("i3,1x,f5.2,1x,\"it\"\"s\"", 5, 1.5f), "  5  1.50 it\"s\n");
    EXPECT_EQ(write("('don''t',A)", "!"), "don't!\n");
}

TEST(FormatWrite, RunsTextsAndLongRecords) {
    Array2<float> a;
    a.create("a", 3, 2);
    for (int j = 1; j <= 2; ++j)
        for (int i = 1; i <= 3; ++i) a(i, j) = static_cast<float>(10 * i + j);
    // a column, then a row of a column-major table
    EXPECT_EQ(write("(3F5.0)", out_run(a.ptr(1, 2), 3)), "  12.  22.  32.\n");
    EXPECT_EQ(write("(2F5.0)", out_strided(a.ptr(2, 1), 2, 3)), "  21.  22.\n");
    const int iv[3] = {1, 2, 3};
    EXPECT_EQ(write("(A4,3I2)", Text<4>("ab"), out_run(iv, 3)), "ab   1 2 3\n");
    Text<5> names[2] = {Text<5>("one"), Text<5>("three")};
    EXPECT_EQ(write("(2A6,'|',A)", out_run(names, 2), Text<3>("x")), " one   three|x  \n");
    // a record longer than the writer's window comes out whole
    std::vector<float> big(3600);
    for (int k = 0; k < 3600; ++k) big[static_cast<std::size_t>(k)] = static_cast<float>(k % 100) + 0.5f;
    const std::string rec = write("(I4,I3,3600F8.1)", 2012, 1, out_run(big.data(), 3600));
    ASSERT_EQ(rec.size(), 7u + 3600u * 8u + 1u);
    EXPECT_EQ(rec.substr(0, 23), "2012  1     0.5     1.5");
    EXPECT_EQ(rec.substr(7 + 3599 * 8), "    99.5\n");
    // a gap made by T larger than the window before later text
    const std::string far = write("('a',T40000,'b')");
    ASSERT_EQ(far.size(), 40001u);
    EXPECT_EQ(far.substr(39990), "         b\n");  // 'b' in column 40000
}

TEST(FormatWrite, ListDirected) {
    StringSink s;
    write_list(s, "Execution successful");
    write_list(s, "year", 1995, 2.5f);
    write_list(s, "a", "b");
    write_list(s);
    EXPECT_EQ(s.text,
              " Execution successful\n"
              " year        1995   2.50000000    \n"
              " a b\n"
              " \n");
}

TEST(FormatWrite, BadLayoutsAndWrongValuesAreFatal) {
    const char* bad[] = {"(I5", "I5)", "(G10.3)", "(L2)", "(D10.3)", "(3P,F5.1)", "(BN,I5)",
                         "(SP,I5)", "(TL2,I5)", "(I5:I3)", "(F5)", "(I0)", "(F5.5)", "(I5 2X)",
                         "(0I5)", "(2'ab')", "(E10.0)", "(I3.4)", "('abc)", "(,I5)", "(5HHELLO)",
                         "(((((((((I2)))))))))"};
    for (const char* b : bad) {
        EXPECT_EXIT(compile_layout(b), ::testing::ExitedWithCode(1), "bad record layout") << b;
    }
    EXPECT_EXIT(write("(I5)", 1.5f), ::testing::ExitedWithCode(1), "value 1 does not suit");
    EXPECT_EXIT(write("(I2,F5.1)", 1, 2), ::testing::ExitedWithCode(1), "value 2 does not suit");
    EXPECT_EXIT(write("(A)", 3), ::testing::ExitedWithCode(1), "does not suit");
}

}  // namespace
}  // namespace zelk
