// List-directed reading: a table of input lines and what a read of a given
// item list makes of them (values, status and where the next read starts).
// The rules follow the Fortran compiler on this machine (gfortran), except
// where the table says otherwise.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/io_items.h"
#include "support/list_read.h"
#include "support/text.h"

namespace zelk {
namespace {

// Lines of a string, split at '\n' (no line after a final '\n').
class StringLines : public LineSource {
public:
    explicit StringLines(std::string text) : text_(std::move(text)) {}
    ReadStatus next_line(std::string_view& line) override {
        if (pos_ >= text_.size()) return ReadStatus::end_of_file;
        std::size_t nl = text_.find('\n', pos_);
        if (nl == std::string::npos) nl = text_.size();
        line = std::string_view(text_).substr(pos_, nl - pos_);
        pos_ = nl + 1;
        return ReadStatus::ok;
    }

private:
    std::string text_;
    std::size_t pos_ = 0;
};

const char* status_name(ReadStatus st) {
    switch (st) {
    case ReadStatus::ok: return "ok";
    case ReadStatus::end_of_file: return "eof";
    case ReadStatus::bad_value: return "bad";
    }
    return "?";
}

std::string show(float x) {
    char b[32];
    std::snprintf(b, sizeof b, "%.8g", static_cast<double>(x));
    return b;
}

// Reads `input` with items described by `kinds`: i int, r real, t Text<6>,
// I a run of three ints, R a run of three reals. Every item starts at a
// sentinel (-7, -7, "zz") so that untouched items show. Gives
// "<status>: <values>" and the line a next read would start with.
struct Outcome {
    std::string result;
    std::string next;
};

Outcome run_case(const std::string& input, const std::string& kinds) {
    int ints[12];
    float reals[12];
    Text<6> texts[12];
    std::vector<InItem> items;
    int ni = 0, nr = 0, nt = 0;
    for (int k = 0; k < 12; ++k) {
        ints[k] = -7;
        reals[k] = -7.0f;
        texts[k] = "zz";
    }
    for (char c : kinds) {
        switch (c) {
        case 'i': items.push_back(in(ints[ni++])); break;
        case 'r': items.push_back(in(reals[nr++])); break;
        case 't': items.push_back(in(texts[nt++])); break;
        case 'I': items.push_back(in_run(&ints[ni], 3)); ni += 3; break;
        case 'R': items.push_back(in_run(&reals[nr], 3)); nr += 3; break;
        }
    }
    StringLines src(input);
    ListReadFault fault;
    const ReadStatus st = read_list(src, items.data(), static_cast<int>(items.size()), &fault);
    Outcome o;
    o.result = status_name(st);
    o.result += ":";
    ni = nr = nt = 0;
    for (char c : kinds) {
        const int n = (c == 'I' || c == 'R') ? 3 : 1;
        for (int k = 0; k < n; ++k) {
            o.result += ' ';
            if (c == 'i' || c == 'I') o.result += std::to_string(ints[ni++]);
            if (c == 'r' || c == 'R') o.result += show(reals[nr++]);
            if (c == 't') o.result += "[" + std::string(texts[nt++].trimmed()) + "]";
        }
    }
    if (st == ReadStatus::bad_value) o.result += " @" + std::to_string(fault.item) + " " + std::string(fault.token);
    std::string_view next;
    o.next = src.next_line(next) == ReadStatus::ok ? std::string(next) : "<eof>";
    return o;
}

struct ListCase {
    const char* input;
    const char* kinds;
    const char* expect;
    const char* next;  // the line after the read; "<eof>" at the end
};

const ListCase kCases[] = {
    // separators
    {"1 2 3", "iii", "ok: 1 2 3", "<eof>"},
    {"1,2,3", "iii", "ok: 1 2 3", "<eof>"},
    {" 1 , 2 ,3 ", "iii", "ok: 1 2 3", "<eof>"},
    {"1\t2\t3", "iii", "ok: 1 2 3", "<eof>"},
    // repeats and null values
    {"3*7", "iii", "ok: 7 7 7", "<eof>"},
    {"2*5 9", "iii", "ok: 5 5 9", "<eof>"},
    {"2* 8", "iii", "ok: -7 -7 8", "<eof>"},
    {"1,,3", "iii", "ok: 1 -7 3", "<eof>"},
    {",5 6", "iii", "ok: -7 5 6", "<eof>"},
    {"1, ,3", "iii", "ok: 1 -7 3", "<eof>"},
    {"3*4 1", "iI", "ok: 4 4 4 1", "<eof>"},
    {"0*5", "i", "bad: -7 @1 0*", "<eof>"},
    {"4*2.5", "rR", "ok: 2.5 2.5 2.5 2.5", "<eof>"},
    // a slash ends the read; the other items stay
    {"1 2/ 9", "iii", "ok: 1 2 -7", "<eof>"},
    {"5/", "iii", "ok: 5 -7 -7", "<eof>"},
    {"/ 1 2 3", "iii", "ok: -7 -7 -7", "<eof>"},
    // the rest of the last line is ignored: a label may follow the value
    {"42    | NBYR : number of years\nnext", "i", "ok: 42", "next"},
    {"1 2\n3 4\nx", "iii", "ok: 1 2 3", "x"},
    {"0.25  SFTMP: snowfall temperature [deg C]", "r", "ok: 0.25", "<eof>"},
    // too few values: the read goes on to the next lines; empty lines never
    // satisfy a read
    {"1\n\n2 3", "iii", "ok: 1 2 3", "<eof>"},
    {"\n   \n4 5 6\n7", "iii", "ok: 4 5 6", "7"},
    {"\n\n9", "i", "ok: 9", "<eof>"},
    {"1,\n2 3", "iii", "ok: 1 2 3", "<eof>"},
    {"1\n,2 3", "iii", "ok: 1 2 3", "<eof>"},
    {"1,\n,2 3", "iii", "ok: 1 -7 2", "<eof>"},
    {",\n7 8", "iii", "ok: -7 7 8", "<eof>"},
    // end of file: what was read stays
    {"", "i", "eof: -7", "<eof>"},
    {"\n  \n", "i", "eof: -7", "<eof>"},
    {"1 2", "iii", "eof: 1 2 -7", "<eof>"},
    {"1\n\n", "ii", "eof: 1 -7", "<eof>"},
    // integers
    {"+5 -6 -0", "iii", "ok: 5 -6 0", "<eof>"},
    {"2147483647 -2147483648", "ii", "ok: 2147483647 -2147483648", "<eof>"},
    {"2147483648", "i", "bad: -7 @1 2147483648", "<eof>"},
    {"3.0", "i", "bad: -7 @1 3.0", "<eof>"},
    {"5.", "i", "bad: -7 @1 5.", "<eof>"},
    {"5abc", "i", "bad: -7 @1 5abc", "<eof>"},
    {"3e2", "i", "bad: -7 @1 3e2", "<eof>"},
    {"'5'", "i", "bad: -7 @1 5", "<eof>"},
    {"1 x 3\nnext", "iii", "bad: 1 -7 -7 @2 x", "next"},
    // reals
    {"1.5e3 2. .5", "rrr", "ok: 1500 2 0.5", "<eof>"},
    {"-3 1.5d3 1.5+3", "rrr", "ok: -3 1500 1500", "<eof>"},
    {"1.5-3 +.5 1.5E+03", "rrr", "ok: 0.0015 0.5 1500", "<eof>"},
    {"0.1 1e-50 1.5q3", "rrr", "ok: 0.1 0 1500", "<eof>"},
    {"3.4028235e38", "r", "ok: 3.4028235e+38", "<eof>"},
    {".", "r", "bad: -7 @1 .", "<eof>"},
    {"1.5e", "r", "bad: -7 @1 1.5e", "<eof>"},
    {"--3", "r", "bad: -7 @1 --3", "<eof>"},
    {"1.2.3", "r", "bad: -7 @1 1.2.3", "<eof>"},
    {"e5", "r", "bad: -7 @1 e5", "<eof>"},
    // Differs from gfortran on purpose: it reads these as NaN or infinity.
    {"1e50", "r", "bad: -7 @1 1e50", "<eof>"},
    {"3.4028236e38", "r", "bad: -7 @1 3.4028236e38", "<eof>"},
    {"nan", "r", "bad: -7 @1 nan", "<eof>"},
    {"Infinity", "r", "bad: -7 @1 Infinity", "<eof>"},
    // texts: quoted or not, cut or padded to the item's length
    {"'ab''c' x", "tt", "ok: [ab'c] [x]", "<eof>"},
    {"\"ab\" x", "tt", "ok: [ab] [x]", "<eof>"},
    {"abcdefghij xyz", "tt", "ok: [abcdef] [xyz]", "<eof>"},
    {"abc/def", "tt", "ok: [abc] [zz]", "<eof>"},
    {"abc,def", "tt", "ok: [abc] [def]", "<eof>"},
    {"'a/b' 'c,d e'", "tt", "ok: [a/b] [c,d e]", "<eof>"},
    {"3*ab", "tt", "ok: [ab] [ab]", "<eof>"},
    {"2*'x y'", "tt", "ok: [x y] [x y]", "<eof>"},
    {"ab'cd ef", "tt", "ok: [ab'cd] [ef]", "<eof>"},
    {"12.5 7", "tt", "ok: [12.5] [7]", "<eof>"},
    {"'abc", "t", "ok: [abc]", "<eof>"},
    {"''", "t", "ok: []", "<eof>"},
    // mixed lists
    {"3 abc 2.5 rest", "itr", "ok: 3 [abc] 2.5", "<eof>"},
    {"1999 32 0.5,1.5 2.5 -99.0", "iiRr", "ok: 1999 32 0.5 1.5 2.5 -99", "<eof>"},
};

TEST(ListRead, Table) {
    for (const ListCase& c : kCases) {
        const Outcome o = run_case(c.input, c.kinds);
        EXPECT_EQ(o.result, c.expect) << "input: \"" << c.input << "\" items " << c.kinds;
        EXPECT_EQ(o.next, c.next) << "input: \"" << c.input << "\" items " << c.kinds;
    }
}

TEST(ListRead, TextIsBlankPadded) {
    Text<6> t("zzzzzz");
    const InItem item = in(t);
    StringLines src("ab");
    ASSERT_EQ(read_list(src, &item, 1), ReadStatus::ok);
    EXPECT_EQ(t.view(), "ab    ");
}

TEST(ListRead, NoItemsPassesOverOneLine) {
    StringLines src("\nsecond");
    EXPECT_EQ(read_list(src, nullptr, 0), ReadStatus::ok);
    std::string_view next;
    ASSERT_EQ(src.next_line(next), ReadStatus::ok);
    EXPECT_EQ(next, "second");
    EXPECT_EQ(read_list(src, nullptr, 0), ReadStatus::end_of_file);
}

TEST(ListRead, StridedItems) {
    // A row of a column-major 3 x 2 table.
    float table[6] = {0, 0, 0, 0, 0, 0};
    const InItem item = in_strided(&table[1], 2, 3);
    StringLines src("4.5 6.5");
    ASSERT_EQ(read_list(src, &item, 1), ReadStatus::ok);
    EXPECT_EQ(table[1], 4.5f);
    EXPECT_EQ(table[4], 6.5f);
    EXPECT_EQ(table[0] + table[2] + table[3] + table[5], 0.0f);
}

TEST(ListRead, RealsRoundOnceToNearestFloat) {
    // 16777217 lies between two floats; ties go to even.
    float x = 0;
    ASSERT_TRUE(parse_list_real("16777217", x));
    EXPECT_EQ(x, 16777216.0f);
    ASSERT_TRUE(parse_list_real("16777219", x));
    EXPECT_EQ(x, 16777220.0f);
    ASSERT_TRUE(parse_list_real("-1.0000001", x));
    EXPECT_EQ(x, -1.00000012f);
    ASSERT_TRUE(parse_list_real("1e-40", x));
    EXPECT_GT(x, 0.0f);  // below the normal range, still a value
}

}  // namespace
}  // namespace zelk
