// Routing-unit file reader: the complete file, the heading lines missing at
// the end of the file, the slope-length default, the unit's erodibility,
// and the input errors.
#include <gtest/gtest.h>

#include <string>

#include "input/input.h"
#include "bound_cases.h"
#include "startup_fixture.h"

namespace zelk {
namespace {

using startup_test::BoundCase;
using startup_test::expect_bounds_end_the_run;
using startup_test::make_parm;
using startup_test::TempProject;

constexpr const char* kFull = "full.ru";  // slope length 120, slope 0.05, shares 0.2 0.5 0.3

// Subbasin 2 holds HRUs 2-4; routing unit 2.
std::unique_ptr<Parm> new_parm(int hrus = 3) {
    SmallCounts c;
    c.mhru = 4;
    c.msub = 2;
    c.mru = 3;
    auto p = make_parm(c);
    p->hru1(2) = 2;
    p->hrutot(2) = hrus;
    p->usle_k(1) = 9.0f;
    p->usle_k(2) = 0.1f;
    p->usle_k(3) = 0.2f;
    p->usle_k(4) = 0.3f;
    p->ru_ktc(2, 2) = 7.0f;
    return p;
}

void read_ru(Parm& p, const std::string& file, int iru = 2, int isub = 2) {
    p.iru = iru;
    p.isub = isub;
    p.units.open_read(113, file);
    readru(p);
}

TEST(Readru, CompleteFile) {
    TempProject dir("input/ru");
    auto p = new_parm();
    read_ru(*p, kFull);
    EXPECT_FLOAT_EQ(p->ru_ovsl(2, 2), 120.0f);
    EXPECT_FLOAT_EQ(p->ru_ovs(2, 2), 0.05f);
    EXPECT_FLOAT_EQ(p->hru_rufr(2, 1), 0.2f);
    EXPECT_FLOAT_EQ(p->hru_rufr(2, 2), 0.5f);
    EXPECT_FLOAT_EQ(p->hru_rufr(2, 3), 0.3f);
    EXPECT_FLOAT_EQ(p->ru_k(2, 2), 0.1f * 0.2f + 0.2f * 0.5f + 0.3f * 0.3f);
    EXPECT_FLOAT_EQ(p->ru_ktc(2, 2), 0.0f);
    // Nothing else written.
    EXPECT_FLOAT_EQ(p->ru_ovsl(1, 2), 0.0f);
    EXPECT_FLOAT_EQ(p->hru_rufr(1, 1), 0.0f);
    EXPECT_FLOAT_EQ(p->hru_rufr(2, 4), 0.0f);
}

TEST(Readru, UnitInOneHru) {
    TempProject dir("input/ru");
    TempProject::set_line(kFull, 11, "1 0.0");
    TempProject::set_line(kFull, 12, "2 1.0");
    TempProject::set_line(kFull, 13, "3 0.0");
    auto p = new_parm();
    read_ru(*p, kFull);
    EXPECT_FLOAT_EQ(p->ru_k(2, 2), 0.2f);
}

// The slope length given on line 3 and what is used.
TEST(Readru, SlopeLengthDefault) {
    TempProject dir("input/ru");
    struct Case {
        const char* text;
        float expected;
    };
    const Case cases[] = {{"0.0", 50.0f}, {"-3.0", 50.0f}, {"0.5", 0.5f}, {"x", 50.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TempProject::set_line(kFull, 3, c.text);
        auto p = new_parm();
        read_ru(*p, kFull);
        EXPECT_FLOAT_EQ(p->ru_ovsl(2, 2), c.expected);
        EXPECT_FLOAT_EQ(p->ru_ovs(2, 2), 0.05f);  // an unreadable value stops nothing
        EXPECT_FLOAT_EQ(p->hru_rufr(2, 3), 0.3f);
    }
}

// Heading lines missing at the end of a file read as 0; a subbasin without
// HRUs needs no HRU line.
TEST(Readru, ShortFileWithoutHrus) {
    TempProject dir("input/ru");
    const struct {
        int lines;
        float ovsl;
        float ovs;
    } cases[] = {{0, 50.0f, 0.0f}, {1, 50.0f, 0.0f}, {3, 120.0f, 0.0f}, {4, 120.0f, 0.05f}, {10, 120.0f, 0.05f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        TempProject dir2("input/ru");
        TempProject::keep_lines(kFull, c.lines);
        auto p = new_parm(0);
        read_ru(*p, kFull);
        EXPECT_FLOAT_EQ(p->ru_ovsl(2, 2), c.ovsl);
        EXPECT_FLOAT_EQ(p->ru_ovs(2, 2), c.ovs);
        EXPECT_FLOAT_EQ(p->ru_k(2, 2), 0.0f);
        EXPECT_FLOAT_EQ(p->ru_ktc(2, 2), 0.0f);
    }
}

TEST(ReadruDeathTest, InputErrors) {
    TempProject dir("input/ru");
    TempProject::write("title.ru", {"title"});
    TempProject::write("short.ru", {"t", "0", "1", "2", "3", "4", "5", "6", "7", "8", "1 0.5"});
    // HRU lines are required.
    EXPECT_EXIT(
        {
            auto p = new_parm();
            read_ru(*p, "title.ru");
        },
        ::testing::ExitedWithCode(1), "unit 113.*title\\.ru");
    EXPECT_EXIT(
        {
            auto p = new_parm();
            read_ru(*p, "short.ru");
        },
        ::testing::ExitedWithCode(1), "unit 113.*short\\.ru");
    // Unit and subbasin numbers must be entries of their tables.
    EXPECT_EXIT(
        {
            auto p = new_parm();
            read_ru(*p, kFull, 4, 2);
        },
        ::testing::ExitedWithCode(1), "file \"full.ru\": routing unit 4 is outside 1..3");
    EXPECT_EXIT(
        {
            auto p = new_parm();
            read_ru(*p, kFull, 0, 2);
        },
        ::testing::ExitedWithCode(1), "routing unit 0 is outside 1..3");
    EXPECT_EXIT(
        {
            auto p = new_parm();
            read_ru(*p, kFull, 2, 3);
        },
        ::testing::ExitedWithCode(1), "file \"full.ru\": subbasin 3 is outside 1..2");
    // A subbasin whose HRUs run past the HRU tables.
    EXPECT_EXIT(
        {
            auto p = new_parm();
            p->hru1(2) = 3;
            read_ru(*p, kFull);
        },
        ::testing::ExitedWithCode(1), "line 13: HRU 5 is outside 1..4");
    EXPECT_EXIT(
        {
            auto p = new_parm(5);
            read_ru(*p, kFull);
        },
        ::testing::ExitedWithCode(1), "subbasin 2 has 5 HRUs, more than the 4");
}

// A slope, or an HRU's share of the unit, outside its bounds ends the run
// naming the file, the line and the value; a slope length below 1e-6 m
// takes 50 m however far below.
TEST(ReadruDeathTest, ValuesOutsideTheirBoundsEndTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const BoundCase cases[] = {
        {4, "-0.05", "full\\.ru\", line 4: RU_OVS -0\\.05 is outside 0 to 10"},
        {3, "1e38", "line 3: RU_OVSL 1e\\+38 is above 1e\\+05"},
        {12, "2 1.5", "line 12: HRU_RUFR \\(HRU 2\\) 1\\.5 is outside 0 to 1"},
    };
    expect_bounds_end_the_run({.folder = "input/ru", .file = kFull}, cases, [] {
        auto p = new_parm();
        read_ru(*p, kFull);
    });
    TempProject dir("input/ru");
    TempProject::set_line(kFull, 3, "-1e38");
    auto p = new_parm();
    read_ru(*p, kFull);
    EXPECT_FLOAT_EQ(p->ru_ovsl(2, 2), 50.0f);
}

}  // namespace
}  // namespace zelk
