// Conservation practice file reader: every practice code and its parameter
// columns, the defaults, lines short of fields, the start of each file, and
// the size of the schedule tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "input/input.h"
#include "bound_cases.h"
#include "startup_fixture.h"

namespace zelk {
namespace {

using startup_test::make_parm;
using startup_test::TempProject;
using startup_test::with_field;

constexpr const char* kFull = "full.ops";  // 12 practice lines, codes 1-10 and 12

std::unique_ptr<Parm> new_parm(int iopera = 21) {
    SmallCounts c;
    c.iopera = iopera;
    c.mcrdb = 3;  // plant 3 is the one a plant update names
    auto p = make_parm(c);
    p->hru_km(1) = 0.25f;
    p->hru_slp(1) = 0.04f;
    p->hru_km(2) = 0.25f;
    p->hru_slp(2) = 0.04f;
    return p;
}

void read_ops(Parm& p, const std::string& file, int j = 1) {
    p.ihru = j;
    p.units.open_read(111, file);
    readops(p);
}

TEST(Readops, CompleteFile) {
    TempProject dir("input/ops");
    auto p = new_parm();
    read_ops(*p, kFull);
    EXPECT_EQ(p->iops, 12);
    EXPECT_FALSE(p->units.is_open(111));

    // Dates, years and codes of every row.
    const int day[] = {166, 60, 92, 123, 155, 186, 218, 250, 281, 313, 365, 1};
    const int code[] = {2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 12, 2};
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(p->iopday(k, 1), day[k - 1]);
        EXPECT_EQ(p->iopyr(k, 1), k == 1 ? 2005 : (k == 12 ? 2007 : 2006));
        EXPECT_EQ(p->mgt_ops(k, 1), code[k - 1]);
    }
    // Row 1: tile drain with the impervious depth left blank.
    EXPECT_FLOAT_EQ(p->drain_d(1, 1), 900.0f);
    EXPECT_FLOAT_EQ(p->drain_t(1, 1), 0.0f);
    EXPECT_FLOAT_EQ(p->drain_idep(1, 1), 6000.0f);
    EXPECT_FLOAT_EQ(p->terr_p(2, 1), 0.6f);
    EXPECT_FLOAT_EQ(p->terr_cn(2, 1), 72.0f);
    EXPECT_FLOAT_EQ(p->terr_sl(2, 1), 25.0f);
    EXPECT_FLOAT_EQ(p->cont_cn(3, 1), 70.0f);
    EXPECT_FLOAT_EQ(p->cont_p(3, 1), 0.8f);
    EXPECT_FLOAT_EQ(p->filter_i(4, 1), 1.0f);
    EXPECT_FLOAT_EQ(p->filter_ratio(4, 1), 30.0f);
    EXPECT_FLOAT_EQ(p->filter_con(4, 1), 0.5f);
    EXPECT_FLOAT_EQ(p->filter_ch(4, 1), 0.25f);
    EXPECT_FLOAT_EQ(p->strip_n(5, 1), 0.15f);
    EXPECT_FLOAT_EQ(p->strip_cn(5, 1), 68.0f);
    EXPECT_FLOAT_EQ(p->strip_c(5, 1), 0.1f);
    EXPECT_FLOAT_EQ(p->strip_p(5, 1), 0.5f);
    EXPECT_FLOAT_EQ(p->fire_cn(6, 1), 85.0f);
    // Row 7: a waterway with every value given keeps them.
    EXPECT_FLOAT_EQ(p->gwati(7, 1), 1.0f);
    EXPECT_FLOAT_EQ(p->gwatn(7, 1), 0.04f);
    EXPECT_FLOAT_EQ(p->gwatspcon(7, 1), 0.01f);
    EXPECT_FLOAT_EQ(p->gwatd(7, 1), 0.5f);
    EXPECT_FLOAT_EQ(p->gwatw(7, 1), 12.0f);
    EXPECT_FLOAT_EQ(p->gwatl(7, 1), 0.8f);
    EXPECT_FLOAT_EQ(p->gwats(7, 1), 0.02f);
    EXPECT_FLOAT_EQ(p->cropno_upd(8, 1), 3.0f);
    EXPECT_FLOAT_EQ(p->hi_upd(8, 1), 0.45f);
    EXPECT_FLOAT_EQ(p->laimx_upd(8, 1), 4.5f);
    // Row 10: fixed removals; field 10 is not one of them, field 14 unread.
    EXPECT_EQ(p->ro_bmp_flag(10, 1), 1);
    EXPECT_FLOAT_EQ(p->ro_bmp_sed(10, 1), 50.0f);
    EXPECT_FLOAT_EQ(p->ro_bmp_pp(10, 1), 40.0f);
    EXPECT_FLOAT_EQ(p->ro_bmp_sp(10, 1), 30.0f);
    EXPECT_FLOAT_EQ(p->ro_bmp_pn(10, 1), 20.0f);
    EXPECT_FLOAT_EQ(p->ro_bmp_sn(10, 1), 10.0f);
    EXPECT_FLOAT_EQ(p->ro_bmp_bac(10, 1), 5.0f);
    EXPECT_FLOAT_EQ(p->drain_idep(12, 1), 2500.0f);
    EXPECT_FLOAT_EQ(p->drain_g(12, 1), 48.0f);

    // A row is written only in the tables of its own code: codes 9 and 12
    // (rows 9 and 11) and the other codes' tables stay 0.
    for (int k : {9, 11}) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(p->drain_d(k, 1), 0.0f);
        EXPECT_FLOAT_EQ(p->terr_p(k, 1), 0.0f);
        EXPECT_FLOAT_EQ(p->filter_ratio(k, 1), 0.0f);
        EXPECT_FLOAT_EQ(p->gwatn(k, 1), 0.0f);
        EXPECT_FLOAT_EQ(p->ro_bmp_sed(k, 1), 0.0f);
        EXPECT_FLOAT_EQ(p->so_res(k, 1), 0.0f);
    }
    EXPECT_FLOAT_EQ(p->drain_d(2, 1), 0.0f);
    EXPECT_FLOAT_EQ(p->terr_p(1, 1), 0.0f);
    // HRU 2 untouched.
    EXPECT_EQ(p->mgt_ops(1, 2), 0);
}

TEST(Readops, WaterwayDefaults) {
    TempProject dir("input/ops");
    // Fields 7-12 blank; then one with field 10 given and field 9 at 0.
    TempProject::write("test.ops", {"title", "  8  6     2006  7    1",
                                    "  8  7     2006  7    1       0.00      0.00000   0.00    "
                                    "64.00000    -1.00   0.00"});
    auto p = new_parm();
    read_ops(*p, "test.ops");
    ASSERT_EQ(p->iops, 2);
    struct Case {
        const char* name;
        const Array2<float>& table;
        float row1;
        float row2;
    };
    const Case cases[] = {
        {"gwatn", p->gwatn, 0.35f, 0.35f},         {"gwatspcon", p->gwatspcon, 0.005f, 0.005f},
        {"gwatd", p->gwatd, 0.0f, 3.0f},           {"gwatw", p->gwatw, 0.0f, 64.0f},
        {"gwatl", p->gwatl, 0.5f, 0.5f},           {"gwats", p->gwats, 0.03f, 0.03f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(c.table(1, 1), c.row1);
        EXPECT_FLOAT_EQ(c.table(2, 1), c.row2);
    }
}

TEST(Readops, UnreadableFieldKeepsFieldsBefore) {
    TempProject dir("input/ops");
    // Field 9 of the drain line is not a number: fields 10 on read as 0.
    TempProject::write("test.ops", {"title",
                                    "  6 15     2005  2                    900.00000  x.yz    "
                                    "48.00000  2500.00",
                                    "  7  1     2005  6                     85.00000"});
    auto p = new_parm();
    read_ops(*p, "test.ops");
    ASSERT_EQ(p->iops, 2);
    EXPECT_FLOAT_EQ(p->drain_d(1, 1), 900.0f);
    EXPECT_FLOAT_EQ(p->drain_t(1, 1), 0.0f);
    EXPECT_FLOAT_EQ(p->drain_g(1, 1), 0.0f);
    EXPECT_FLOAT_EQ(p->drain_idep(1, 1), 6000.0f);
    EXPECT_FLOAT_EQ(p->fire_cn(2, 1), 85.0f);
    EXPECT_EQ(p->iopday(2, 1), 182);
}

// Every field of a line starts from 0, the year too: a line whose month
// cannot be read does not take the year of the line before.
TEST(Readops, UnreadableLineTakesNoYearOfTheLineBefore) {
    TempProject dir("input/ops");
    TempProject::write("test.ops", {"title", "  7  1     2005  6                     85.00000",
                                    "  x  1     2006  6                     85.00000"});
    auto p = new_parm();
    read_ops(*p, "test.ops");
    ASSERT_EQ(p->iops, 2);
    EXPECT_EQ(p->iopyr(1, 1), 2005);
    EXPECT_EQ(p->iopyr(2, 1), 0);
    EXPECT_EQ(p->mgt_ops(2, 1), 0);
}

TEST(Readops, EmptyFileAndTitleOnly) {
    TempProject dir("input/ops");
    auto p = new_parm();
    // An empty file stores nothing and leaves the count of the file before.
    TempProject::write("empty.ops", {});
    p->iops = 4;
    read_ops(*p, "empty.ops");
    EXPECT_EQ(p->iops, 4);
    EXPECT_EQ(p->mgt_ops(1, 1), 0);
    EXPECT_FALSE(p->units.is_open(111));
    // A title alone: no rows.
    TempProject::write("title.ops", {"title"});
    read_ops(*p, "title.ops");
    EXPECT_EQ(p->iops, 0);
    EXPECT_EQ(p->mgt_ops(1, 1), 0);
}

TEST(Readops, TwoFilesInARow) {
    TempProject dir("input/ops");
    TempProject::write("one.ops", {"title", "  7  1     2005  6                     85.00000"});
    auto p = new_parm();
    read_ops(*p, kFull, 1);
    read_ops(*p, "one.ops", 2);
    EXPECT_EQ(p->iops, 1);
    EXPECT_EQ(p->mgt_ops(1, 2), 6);
    EXPECT_EQ(p->mgt_ops(2, 2), 0);
    EXPECT_EQ(p->mgt_ops(12, 1), 2);
}

// A month outside 0..12, a day its month has not, and a plant update naming
// no plant of the database end the run naming the file and the line.
TEST(ReadopsDeathTest, MonthAndPlantNumbersChecked) {
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {" 13  1     2005  6                     85.00000", "test.ops.*line 2: month 13 is outside 0..12"},
        {"  6 31     2005  6                     85.00000", "test.ops.*line 2: day 31 is outside 1..30, the days of month 6"},
        {"  3  0     2005  6                     85.00000", "test.ops.*line 2: day 0 is outside 1..31, the days of month 3"},
        {"  9  7     2006  8    4                 0.45000", "test.ops.*line 2: plant number 4 is outside 1..3"},
        {"  9  7     2006  8    0                 0.45000", "test.ops.*line 2: plant number 0 is outside 1..3"},
    };
    for (const Case& c : cases) {
        TempProject dir("input/ops");
        TempProject::write("test.ops", {"title", c.line});
        EXPECT_EXIT(read_ops(*new_parm(), "test.ops"), ::testing::ExitedWithCode(1), c.message) << c.line;
    }
}

// A practice line of code `code` on 1 July 2006 with no parameters (its
// fields are set with with_field).
std::string practice(int code) {
    char b[24];
    std::snprintf(b, sizeof b, "  7  1     2006 %2d", code);
    return std::string(b) + std::string(70, ' ');
}

// A real field outside the bounds its practice gives it ends the run naming
// the file, the line, the variable and the value.
TEST(ReadopsDeathTest, ValuesOutsideTheirBoundsEndTheRun) {
    struct Case {
        std::string line;
        const char* message;
    } cases[] = {
        {with_field(practice(1), 36, 12, "2.0"), "line 2: TERR_P 2 is outside 0 to 1"},
        {with_field(practice(10), 29, 6, "1.0e38"), "line 2: RO_BMP_SED 1e\\+38 is outside 0 to 100"},
        {with_field(practice(7), 56, 11, "-1.0e38"), "line 2: GWATW -1e\\+38 is outside 0 to 10000"},
        {with_field(practice(2), 49, 6, "-5.0"), "line 2: DRAIN_T -5 is outside 0 to 1e\\+05"},
        {with_field(practice(12), 84, 5, "NaN"), "line 2: R13 nan is not a finite number"},
    };
    for (const Case& c : cases) {
        TempProject dir("input/ops");
        TempProject::write("test.ops", {"title", c.line});
        EXPECT_EXIT(read_ops(*new_parm(), "test.ops"), ::testing::ExitedWithCode(1),
                    std::string("unit 111, file \"test.ops\", ") + c.message)
            << c.line;
    }
}

// Fields that a default or a limit replaces, and curve numbers (which the
// curve-number set-up limits), are taken however far out of range they lie;
// so is a drain lag of 0.01 h or less, which gives the drain no lag.
TEST(Readops, ValuesThatTakeTheirDefaultsOrLimitsAreNotRefused) {
    TempProject dir("input/ops");
    const std::string waterway = with_field(with_field(practice(7), 29, 6, "-1.e30"), 49, 6, "-1.e30");
    const std::string drain = with_field(with_field(practice(2), 68, 8, "-1.0e30"), 56, 11, "-1.0e30");
    TempProject::write("test.ops", {"title", drain,
                                    with_field(practice(3), 36, 12, "-3.0"),
                                    with_field(practice(4), 29, 6, "1.0e30"),
                                    with_field(waterway, 56, 11, "4.0")});
    auto p = new_parm();
    read_ops(*p, "test.ops");
    ASSERT_EQ(p->iops, 4);
    EXPECT_FLOAT_EQ(p->drain_idep(1, 1), 6000.0f);
    EXPECT_FLOAT_EQ(p->drain_g(1, 1), -1.0e30f);
    EXPECT_FLOAT_EQ(p->cont_cn(2, 1), -3.0f);
    EXPECT_FLOAT_EQ(p->filter_ratio(3, 1), 1.0e30f);
    EXPECT_FLOAT_EQ(p->gwatn(4, 1), 0.35f);
    EXPECT_FLOAT_EQ(p->gwatd(4, 1), 4.0f * 3.0f / 64.0f);
}

// 20 practice lines fit; the 21st, or one past the management rows, ends
// the run naming the file and the limit.
TEST(ReadopsDeathTest, MoreLinesThanTheTables) {
    TempProject dir("input/ops");
    std::vector<std::string> l{"title"};
    for (int n = 1; n <= 20; ++n) l.push_back("  7  1     2005  6                     85.00000");
    TempProject::write("twenty.ops", l);
    l.push_back(l.back());
    TempProject::write("many.ops", l);
    {
        auto p = new_parm(30);
        read_ops(*p, "twenty.ops");
        EXPECT_EQ(p->iops, 20);
    }
    EXPECT_EXIT(
        {
            auto p = new_parm(30);
            read_ops(*p, "many.ops");
        },
        ::testing::ExitedWithCode(1),
        "unit 111, file \"many.ops\", line 22: more practice lines than the 20 rows");
    EXPECT_EXIT(
        {
            auto p = new_parm(5);
            read_ops(*p, kFull);
        },
        ::testing::ExitedWithCode(1),
        "file \"full.ops\", line 7: more practice lines than the 5 rows");
}

}  // namespace
}  // namespace zelk
