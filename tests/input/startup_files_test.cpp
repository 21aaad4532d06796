// Basin-wide side files read at start-up: the watershed water-quality file,
// the forecast file, "lup.dat", "gwtmp.dat" and the deposition file.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "input/input.h"
#include "bound_cases.h"
#include "startup_fixture.h"

namespace zelk {
namespace {

using startup_test::BoundCase;
using startup_test::expect_bounds_end_the_run;
using startup_test::make_parm;
using startup_test::TempProject;
using ::testing::ExitedWithCode;

// ---------------------------------------------------------------- water quality

std::unique_ptr<Parm> read_wwq(int ievent) {
    auto p = make_parm();
    p->ievent = ievent;
    p->units.open_read(101, "basin.wwq");
    readwwq(*p);
    return p;
}

TEST(Readwwq, CompleteFile) {
    TempProject tp("input/basin");
    auto p = read_wwq(0);
    EXPECT_EQ(p->lao, 2);  // always 2
    EXPECT_EQ(p->igropt, 1);
    const float got[] = {p->ai0, p->ai1, p->ai2, p->ai3, p->ai4, p->ai5, p->ai6, p->mumax, p->rhoq,
                         p->tfact, p->k_l, p->k_n, p->k_p, p->lambda0, p->lambda1, p->lambda2, p->p_n,
                         p->chla_subco};
    const float want[] = {60.0f, 0.09f, 0.02f, 1.8f, 2.1f, 3.0f, 1.1f, 1.8f, 2.4f,
                          0.35f, 1.5f * 0.06f, 0.03f, 0.04f, 1.2f, 0.04f, 0.06f, 0.6f,
                          45.0f};
    for (int k = 0; k < 18; ++k) EXPECT_FLOAT_EQ(got[k], want[k]) << "value " << k + 3;
    EXPECT_FALSE(p->units.is_open(101));
}

// Every line may be missing; the fields left get their defaults.
TEST(Readwwq, DefaultsOfAnEmptyOrShortFile) {
    TempProject tp("input/basin");
    TempProject::write("basin.wwq", {});
    auto p = read_wwq(1);
    EXPECT_EQ(p->lao, 2);
    EXPECT_EQ(p->igropt, 2);
    const float got[] = {p->ai0, p->ai1, p->ai2, p->ai3, p->ai4, p->ai5, p->ai6, p->mumax, p->rhoq,
                         p->tfact, p->k_l, p->k_n, p->k_p, p->lambda0, p->lambda1, p->lambda2, p->p_n,
                         p->chla_subco};
    const float want[] = {50.0f, 0.08f, 0.015f, 1.6f, 2.0f, 3.5f, 1.07f, 2.0f / 24.0f, 2.5f / 24.0f,
                          0.3f, 0.045f, 0.02f, 0.025f, 1.0f, 0.03f, 0.054f, 0.5f,
                          40.0f};
    for (int k = 0; k < 18; ++k) EXPECT_FLOAT_EQ(got[k], want[k]) << "value " << k + 3;

    // Ends after line 10: ai6 as read, the rest defaulted.
    TempProject::keep_lines("basin.wwq", 0);
    std::filesystem::copy_file(std::filesystem::path(ZELK_FIXTURES) / "input/basin/basin.wwq", "basin.wwq",
                               std::filesystem::copy_options::overwrite_existing);
    TempProject::keep_lines("basin.wwq", 10);
    auto q = read_wwq(0);
    EXPECT_EQ(q->ai6, 1.1f);
    EXPECT_EQ(q->mumax, 2.0f);
    EXPECT_EQ(q->chla_subco, 40.0f);
}

TEST(Readwwq, ZeroNegativeAndUnreadableValues) {
    TempProject tp("input/basin");
    TempProject::set_line("basin.wwq", 3, "0");      // igropt
    TempProject::set_line("basin.wwq", 4, "-5");     // ai0
    TempProject::set_line("basin.wwq", 11, "48");    // mumax
    TempProject::set_line("basin.wwq", 14, "-1");    // k_l
    TempProject::set_line("basin.wwq", 16, "abc");   // k_p unreadable: stays 0, then defaulted
    auto p = read_wwq(0);
    EXPECT_EQ(p->igropt, 2);
    EXPECT_EQ(p->ai0, 50.0f);
    EXPECT_EQ(p->mumax, 48.0f);
    EXPECT_FLOAT_EQ(p->k_l, 0.045f);
    EXPECT_EQ(p->k_p, 0.025f);
    EXPECT_EQ(p->lambda0, 1.2f);  // reading went on after the bad line
    auto q = read_wwq(1);
    EXPECT_FLOAT_EQ(q->mumax, 2.0f);
}

// A value above its bound ends the run naming the file, the line, the
// variable and the value: rates whose temperature correction overflows,
// an ammonia preference that is no share, a share of the radiation above
// 1. Values of 0 or less keep taking their defaults (above).
TEST(ReadwwqDeath, ValuesAboveTheirBoundsEndTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const BoundCase cases[] = {
        {12, "1e38", "basin\\.wwq\", line 12: RHOQ 1e\\+38 is above 100"},
        {11, "99999999999999999999", "line 11: MUMAX 1e\\+20 is above 100"},
        {20, "2", "line 20: P_N 2 is above 1"},
        {13, "1.5", "line 13: TFACT 1.5 is above 1"},
    };
    expect_bounds_end_the_run({.folder = "input/basin", .file = "basin.wwq", .tail = "    | X"}, cases,
                              [] { read_wwq(0); });
    TempProject tp("input/basin");
    TempProject::set_line("basin.wwq", 20, "-1e38    | P_N");
    TempProject::set_line("basin.wwq", 12, "-99999   | RHOQ");
    auto p = read_wwq(0);
    EXPECT_EQ(p->p_n, 0.5f);
    EXPECT_EQ(p->rhoq, 2.5f);
}

// ---------------------------------------------------------------- forecast

// Reads "basin.fcst" into a record of `subbasins` subbasins (two: two
// forecast regions fit).
std::unique_ptr<Parm> read_fcst(int subbasins = 2) {
    SmallCounts c;
    c.msub = subbasins;
    auto p = make_parm(c);
    p->units.open_read(109, "basin.fcst");
    readfcst(*p);
    return p;
}

TEST(Readfcst, TablesAndDerivedPrecipitation) {
    TempProject tp("input/startup");
    auto p = read_fcst();
    EXPECT_FALSE(p->units.is_open(109));
    EXPECT_EQ(p->i, 1);  // the last region read

    for (int r = 1; r <= 2; ++r) {
        const float shift = r == 2 ? 1.0f : 0.0f;
        EXPECT_FLOAT_EQ(p->ftmpmx(1, r), 10.0f + shift);
        EXPECT_FLOAT_EQ(p->ftmpmx(12, r), 21.0f + shift);
        EXPECT_FLOAT_EQ(p->ftmpmn(12, r), 6.0f + shift);
        EXPECT_FLOAT_EQ(p->ftmpstdmx(2, r), 3.1f);
        EXPECT_FLOAT_EQ(p->ftmpstdmn(3, r), 2.7f);
        EXPECT_FLOAT_EQ(p->fpcp_stat(4, 2, r), 9.5f);
        EXPECT_FLOAT_EQ(p->fpcp_stat(1, 3, r), 1.5f);
        EXPECT_FLOAT_EQ(p->fpcp_stat(2, 3, r), 0.2f);  // skew 0.1 raised to 0.2
        // February (29 days during input): p1 0.2, p2 0.5 give 8.29 wet days.
        EXPECT_FLOAT_EQ(p->fpr_w(1, 2, r), 0.2f);
        EXPECT_FLOAT_EQ(p->fpr_w(2, 2, r), 0.5f);
        EXPECT_NEAR(p->fpr_w(3, 2, r), 0.2f / 0.7f, 1e-6f);
        EXPECT_NEAR(p->fpcp_stat(2, 1, r), 63.0f / (0.2f * 29.0f / 0.7f), 1e-4f);
    }
    // Region 2, January: wet after wet not above wet after dry, 10 wet days in 31.
    EXPECT_NEAR(p->fpr_w(1, 1, 2), 0.2419f, 1e-4f);
    EXPECT_NEAR(p->fpr_w(2, 1, 2), 0.4919f, 1e-4f);
    EXPECT_NEAR(p->fpr_w(3, 1, 2), 0.3226f, 1e-4f);
    EXPECT_NEAR(p->fpcp_stat(1, 1, 2), 62.0f / 10.0f, 1e-5f);
    // Region 1, January: no wet-day probability and no wet days: at least 0.1 wet days.
    EXPECT_NEAR(p->fpr_w(1, 1, 1), 0.075f / 31.0f, 1e-7f);
    EXPECT_NEAR(p->fpcp_stat(1, 1, 1), 620.0f, 1e-3f);
}

// A forecast value outside its bound ends the run naming the file, the
// line, the month and the value: a wet-day probability above 1 (which
// would give more wet days than the month has), a negative standard
// deviation, a monthly rain beyond any climate, a value that is not a
// number. Values that take a default when too small are not refused.
TEST(ReadfcstDeath, ValuesOutsideTheirBoundsEndTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const BoundCase cases[] = {
        {13, "  0.30  0.50  1.25  0.55", "basin\\.fcst\", line 13: PR_W2 \\(month 3\\) 1\\.25 is above 1"},
        {7, "  3.00-99999", "line 7: FTMPSTDMX \\(month 2\\) -999\\.99 is outside 0 to 100"},
        {9, "1.0e38", "line 9: PCPMM \\(month 1\\) 1e\\+38 is outside 0 to 5000"},
        {5, " 11.00   NaN", "line 5: FTMPMX \\(month 2\\) nan is not a finite number"},
    };
    expect_bounds_end_the_run({.folder = "input/startup", .file = "basin.fcst"}, cases, [] { read_fcst(); });
    TempProject tp("input/startup");
    TempProject::set_line("basin.fcst", 11, " -1e38  0.10  1.20");  // skew: at least 0.2
    TempProject::set_line("basin.fcst", 12, "-99.00  0.20  0.25");  // p1 not above 0: from the wet days
    auto p = read_fcst();
    EXPECT_EQ(p->fpcp_stat(1, 3, 2), 0.2f);
    EXPECT_NEAR(p->fpr_w(1, 1, 2), 0.75f * 10.0f / 31.0f, 1e-6f);
}

TEST(ReadfcstDeath, ShortFileAndRegionOutsideTheTables) {
    {
        TempProject tp("input/startup");
        TempProject::keep_lines("basin.fcst", 20);
        EXPECT_EXIT(read_fcst(), ExitedWithCode(1), "unit 109.*basin.fcst.*end of file after line 20");
    }
    {
        TempProject tp("input/startup");
        // One subbasin: region 2 does not fit.
        EXPECT_EXIT(read_fcst(1), ExitedWithCode(1), "basin.fcst.*line 4.*forecast region 2 is above 1");
    }
    {
        TempProject tp("input/startup");
        TempProject::set_line("basin.fcst", 7, "  3.00  3.1x  3.20");
        EXPECT_EXIT(read_fcst(), ExitedWithCode(1), "basin.fcst.*line 7");
    }
}

// ---------------------------------------------------------------- land-use updates

TEST(Readlup, DatesNamesAndTheEndMarker) {
    TempProject tp("input/startup");
    auto p = make_parm();
    p->units.open_read(122, "lup.dat");
    readlup(*p);
    EXPECT_EQ(p->ida_lup(1), 60);  // 1 March
    EXPECT_EQ(p->iyr_lup(1), 2001);
    EXPECT_EQ(p->fname(1), "lu_2001.dat");
    EXPECT_EQ(p->ida_lup(2), 365);  // 31 December
    EXPECT_EQ(p->fname(2), "LU_2002.DAT");  // the 13 columns of the name, as written
    EXPECT_EQ(p->ida_lup(3), 0);            // after the entry numbered 0
    EXPECT_EQ(p->no_up, 0);
    EXPECT_TRUE(p->units.is_open(122));  // left open
}

TEST(Readlup, MissingFileReadsAsEmpty) {
    TempProject tp("input/startup");
    std::filesystem::remove("lup.dat");
    auto p = make_parm();
    p->units.open_read(122, "lup.dat");
    readlup(*p);
    EXPECT_EQ(p->ida_lup(1), 0);
    EXPECT_FALSE(std::filesystem::exists("lup.dat"));
}

TEST(ReadlupDeath, UpdatesBeyondTheTables) {
    // A date that gives no day of the year (month or day 0, a day its month
    // has not) would hold back every later update as well.
    const char* lines[] = {"   51    1    1 2003 more.dat", "   -1    1    1 2003 neg.dat",
                           "    1   13    1 2003 month.dat", "    1    1    x 2003 bad.dat",
                           "    1    0    1 2003 nomonth.dat", "    1    3    0 2003 noday.dat",
                           "    1    3   32 2003 day.dat", "    1    4   31 2003 april.dat",
                           "    1    2   30 2003 february.dat"};
    const char* msgs[] = {"lup.dat.*line 1.*update 51 is outside 1..50", "lup.dat.*update -1 is outside",
                          "lup.dat.*month 13", "lup.dat.*line 1.*unreadable",
                          "lup.dat.*line 1.*month 0 is outside 1..12", "lup.dat.*line 1.*day 0 is outside 1..31",
                          "lup.dat.*line 1.*day 32 is outside 1..31",
                          "lup.dat.*line 1.*day 31 is outside 1..30, the days of month 4",
                          "lup.dat.*line 1.*day 30 is outside 1..29, the days of month 2"};
    static_assert(std::size(lines) == std::size(msgs));
    for (std::size_t k = 0; k < std::size(lines); ++k) {
        TempProject tp("input/startup");
        TempProject::set_line("lup.dat", 1, lines[k]);
        auto p = make_parm();
        p->units.open_read(122, "lup.dat");
        EXPECT_EXIT(readlup(*p), ExitedWithCode(1), msgs[k]);
    }
}

// ---------------------------------------------------------------- groundwater temperature

TEST(Readgwtmp, OneTemperaturePerYear) {
    TempProject tp("input/startup");
    auto p = make_parm();
    p->nbyr = 3;
    readgwtmp(*p);
    ASSERT_EQ(p->gwtmp_ann.extent(1), 3);
    EXPECT_EQ(p->gwtmp_ann(1), 10.5f);
    EXPECT_EQ(p->gwtmp_ann(2), 11.25f);
    EXPECT_EQ(p->gwtmp_ann(3), 9.75f);
    EXPECT_FALSE(p->units.is_open(400));
}

TEST(ReadgwtmpDeath, ShortOrMissingFile) {
    {
        TempProject tp("input/startup");
        auto p = make_parm();
        p->nbyr = 4;
        EXPECT_EXIT(readgwtmp(*p), ExitedWithCode(1), "unit 400.*gwtmp.dat.*end of file");
    }
    {
        TempProject tp("input/startup");
        TempProject::set_line("gwtmp.dat", 8, "2002 warm");
        auto p = make_parm();
        p->nbyr = 3;
        EXPECT_EXIT(readgwtmp(*p), ExitedWithCode(1), "gwtmp.dat.*line 8.*warm");
    }
    {
        TempProject tp("input/startup");
        std::filesystem::remove("gwtmp.dat");
        auto p = make_parm();
        p->nbyr = 1;
        EXPECT_EXIT(readgwtmp(*p), ExitedWithCode(1), "gwtmp.dat.*does not exist");
    }
}

TEST(ReadgwtmpDeath, TemperatureOutsideItsBounds) {
    TempProject tp("input/startup");
    TempProject::set_line("gwtmp.dat", 8, "2002 1e38");
    auto p = make_parm();
    p->nbyr = 3;
    EXPECT_EXIT(readgwtmp(*p), ExitedWithCode(1),
                "gwtmp\\.dat\", line 8: groundwater temperature 1e\\+38 is outside -100 to 100");
}

// ---------------------------------------------------------------- deposition

std::unique_ptr<Parm> deposition_parm(const char* file, int iatmodep) {
    SmallCounts c;
    c.msub = 3;
    auto p = make_parm(c);
    p->atmofile = file;
    p->iatmodep = iatmodep;
    p->rcn_sub_bsn = 1.5f;
    p->subtot = 3;
    p->nbyr = 2;
    p->iyr = 2001;
    return p;
}

TEST(Readatmodep, BlankNameOpensNothing) {
    TempProject tp("input/startup");
    auto p = deposition_parm("", 0);
    p->idaf = 0;
    p->rammo_sub(2) = 7.0f;
    readatmodep(*p);
    EXPECT_EQ(p->id1, 1);
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(p->rcn_sub(j), 1.5f);
        EXPECT_EQ(p->rammo_sub(j), 0.0f);
    }
    EXPECT_EQ(p->units.find(UnitRole::deposition, 127), nullptr);
}

TEST(Readatmodep, AnnualValuesWithFewerLinesThanSubbasins) {
    TempProject tp("input/startup");
    auto p = deposition_parm("atmo_ann.dat", 0);
    p->idaf = 100;
    readatmodep(*p);
    EXPECT_EQ(p->id1, 100);
    EXPECT_EQ(p->rammo_sub(1), 0.1f);
    EXPECT_EQ(p->rcn_sub(1), 1.2f);
    EXPECT_EQ(p->drydep_nh4(1), 3.5f);
    EXPECT_EQ(p->drydep_no3(1), 4.25f);
    EXPECT_EQ(p->rcn_sub(2), 1.3f);
    EXPECT_EQ(p->drydep_no3(2), 4.5f);
    EXPECT_EQ(p->rammo_sub(3), 0.0f);  // no line: basin value and 0
    EXPECT_EQ(p->rcn_sub(3), 1.5f);
    EXPECT_FALSE(p->units.is_open(UnitRole::deposition, 127));
}

TEST(Readatmodep, MonthlySeries) {
    TempProject tp("input/startup");
    SmallCounts c;
    c.msub = 2;
    auto p = make_parm(c);
    p->atmofile = "atmo_mon.dat";
    p->iatmodep = 1;
    p->nbyr = 2;
    readatmodep(*p);
    EXPECT_EQ(p->mo_atmo1, 3);
    EXPECT_EQ(p->iyr_atmo1, 2001);
    EXPECT_FLOAT_EQ(p->rammo_mo(1, 1), 10.01f);
    EXPECT_FLOAT_EQ(p->rammo_mo(24, 1), 10.24f);
    EXPECT_FLOAT_EQ(p->rcn_mo(2, 1), 11.02f);
    EXPECT_FLOAT_EQ(p->drydep_nh4_mo(3, 2), 220.03f);
    EXPECT_FLOAT_EQ(p->drydep_no3_mo(24, 2), 230.24f);
    EXPECT_EQ(p->rammo_mo(25, 1), 0.0f);
}

TEST(Readatmodep, DailyRecordsArePositionedAtTheFirstDay) {
    TempProject tp("input/startup");
    auto p = deposition_parm("atmo_day.dat", 2);
    p->idaf = 5;
    readatmodep(*p);
    EXPECT_EQ(p->matmo, 2);
    Unit& u = p->units.unit(UnitRole::deposition, 127);
    ASSERT_TRUE(u.is_open());
    int year = 0, day = 0;
    u.req_list(year, day);
    EXPECT_EQ(year, 2001);
    EXPECT_EQ(day, 5);

    // A record of the largest year is passed over like any other.
    TempProject::set_line("atmo_day.dat", 7, "2147483647 2147483647 0.1 0.2 0.3 0.4 1.1 1.2 1.3 1.4");
    auto q = deposition_parm("atmo_day.dat", 2);
    q->idaf = 5;
    readatmodep(*q);
    q->units.unit(UnitRole::deposition, 127).req_list(year, day);
    EXPECT_EQ(day, 5);
}

TEST(Readatmodep, DailyRecordsSpreadOverTwoLinesArePassedOverWhole) {
    TempProject tp("input/startup");
    // Each record's second station on a line of its own: a record's second
    // line must never be taken for the year and day of the next record.
    for (int line = 7; line <= 13; ++line) {
        TempProject::set_line("atmo_day.dat", line,
                              "2001 " + std::to_string(line - 6) + " 0.1 0.2 0.3 0.4\n2001 5 1.3 1.4");
    }
    auto p = deposition_parm("atmo_day.dat", 2);
    p->idaf = 5;
    readatmodep(*p);
    Unit& u = p->units.unit(UnitRole::deposition, 127);
    int year = 0, day = 0;
    float v[8] = {};
    u.req_list(year, day, in_run(v, 8));
    EXPECT_EQ(year, 2001);
    EXPECT_EQ(day, 5);
    EXPECT_EQ(v[0], 0.1f);
    EXPECT_EQ(v[4], 2001.0f);  // the record's second line
}

TEST(ReadatmodepDeath, FaultyDepositionInput) {
    {
        TempProject tp("input/startup");
        auto p = deposition_parm("atmo_mon.dat", 1);
        p->nbyr = 3;  // the file holds two years a series
        EXPECT_EXIT(readatmodep(*p), ExitedWithCode(1), "unit 127.*atmo_mon.dat");
    }
    {
        TempProject tp("input/startup");
        auto p = deposition_parm("atmo_mon.dat", 1);
        p->nbyr = 51;  // 612 months do not fit the 600 of the tables
        EXPECT_EXIT(readatmodep(*p), ExitedWithCode(1), "atmo_mon.dat.*612 months.*600");
    }
    {
        TempProject tp("input/startup");
        auto p = deposition_parm("atmo_day.dat", 2);
        p->idaf = 20;  // the records end on day 7
        EXPECT_EXIT(readatmodep(*p), ExitedWithCode(1), "atmo_day.dat.*no daily deposition record for year 2001, day 20");
    }
    {
        TempProject tp("input/startup");
        TempProject::set_line("atmo_day.dat", 6, "4");  // four stations, three subbasins
        auto p = deposition_parm("atmo_day.dat", 2);
        EXPECT_EXIT(readatmodep(*p), ExitedWithCode(1), "atmo_day.dat.*4 deposition stations");
    }
    {
        TempProject tp("input/startup");
        TempProject::set_line("atmo_ann.dat", 7, "sub2         0.200     1.3x0     3.600     4.500");
        auto p = deposition_parm("atmo_ann.dat", 0);
        EXPECT_EXIT(readatmodep(*p), ExitedWithCode(1), "atmo_ann.dat.*line 7.*unreadable");
    }
    {
        TempProject tp("input/startup");
        auto p = deposition_parm("", 2);
        EXPECT_EXIT(readatmodep(*p), ExitedWithCode(1), "needs a deposition file");
    }
    {
        TempProject tp("input/startup");
        auto p = deposition_parm("nosuch.dat", 0);
        EXPECT_EXIT(readatmodep(*p), ExitedWithCode(1), "unit 127.*nosuch.dat.*does not exist");
    }
}

// Deposition values that are not a number, negative or beyond any
// measured end the run naming the file and the line, in all three forms
// of the file; the daily records are checked as the day loop reads them.
TEST(ReadatmodepDeath, ValuesOutsideTheirBoundsEndTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    {
        TempProject tp("input/startup");
        TempProject::set_line("atmo_ann.dat", 7, "sub2         0.200    1.0e38     3.600     4.500");
        auto p = deposition_parm("atmo_ann.dat", 0);
        EXPECT_EXIT(readatmodep(*p), ExitedWithCode(1),
                    "atmo_ann\\.dat\", line 7: nitrate in rain 1e\\+38 is outside 0 to 100");
    }
    {
        TempProject tp("input/startup");
        auto lines = TempProject::lines("atmo_mon.dat");
        lines[6].replace(10, 10, "    -5.000");  // ammonium of month 2, subbasin 1
        TempProject::write("atmo_mon.dat", lines);
        SmallCounts c;
        c.msub = 2;
        auto p = make_parm(c);
        p->atmofile = "atmo_mon.dat";
        p->iatmodep = 1;
        p->nbyr = 2;
        EXPECT_EXIT(readatmodep(*p), ExitedWithCode(1),
                    "atmo_mon\\.dat\", line 7: ammonium in rain \\(month 2\\) -5 is outside 0 to 100");
    }
    {
        TempProject tp("input/startup");
        TempProject::set_line("atmo_day.dat", 11, "2001 5 0.1 0.2 0.3 0.4 1.1 1.2 -1.3 1.4");
        auto p = deposition_parm("atmo_day.dat", 2);
        p->idaf = 5;
        readatmodep(*p);
        Unit& u = p->units.unit(UnitRole::deposition, 127);
        int year = 0, day = 0;
        std::vector<InItem> items;
        deposition_record_items(*p, year, day, items);
        ASSERT_EQ(u.read_list_items(items.data(), static_cast<int>(items.size())), ReadStatus::ok);
        EXPECT_EXIT(check_deposition_record(*p, u), ExitedWithCode(1),
                    "atmo_day\\.dat\", line 11: ammonium dry deposition \\(station 2\\) -1\\.3 is outside 0 to "
                    "10000");
    }
}

}  // namespace
}  // namespace zelk

namespace zelk {
namespace {

// The start-up readers in the program's order on the fixture project, from
// the master file on: every unit the master-file reader leaves open is read
// and closed by its reader.
TEST(StartupReaders, FixtureProjectFromTheMasterFile) {
    TempProject tp("project");
    SmallCounts c;
    c.mcrdb = 4;
    c.mtil = 3;
    c.mpdb = 2;
    c.mfdb = 2;
    c.mudb = 2;
    auto p = make_parm(c);
    testing::internal::CaptureStdout();
    startup_test::read_start_up(*p);
    readatmodep(*p);
    const std::string term = testing::internal::GetCapturedStdout();
    EXPECT_NE(term.find("irectory is"), std::string::npos);

    EXPECT_EQ(p->sftmp, 1.5f);
    EXPECT_EQ(p->wtmpset(1), 0);
    EXPECT_EQ(p->chla_subco, 45.0f);
    EXPECT_EQ(p->cpnm(1), "CORN");
    EXPECT_EQ(p->tillnm(3), "ZEROCULT");
    EXPECT_EQ(p->pname(2), "Nohalflife");
    EXPECT_EQ(p->fertnm(2), "Fresh-Mn");
    EXPECT_EQ(p->urbname(2), "UIDU");
    EXPECT_EQ(p->rcn_sub(1), 1.6f);
    for (int unit : {101, 103, 104, 105, 106, 107, 108}) EXPECT_FALSE(p->units.is_open(unit)) << unit;
    EXPECT_TRUE(p->units.is_open(122));  // "lup.dat", read as empty
    EXPECT_FALSE(std::filesystem::exists("lup.dat"));
}

}  // namespace
}  // namespace zelk
