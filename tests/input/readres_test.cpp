// Reservoir and lake water-quality files: the complete files, files that end
// early and the defaults they leave, the spillway and area-volume rules, the
// measured monthly and daily outflow files, the unreadable-value rule, the
// lake defaults and the fatal cases.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "input/input.h"
#include "startup_fixture.h"
#include "support/units.h"

namespace zelk {
namespace {

using startup_test::make_parm;
using startup_test::TempProject;
using ::testing::ExitedWithCode;

// The files as shipped in the input/res folder. Tests that need an altered reservoir file mostly
// write its lines to test.res and pass that name instead; a few edit these files in place.
constexpr const char* kRes = "res1.res";
constexpr const char* kLwq = "lake1.lwq";

// The parameter set for reservoir 1, the number taken from i and not from the file. The year
// tables hold two years more than are simulated; the outflow tests ask for 5 years, so that years
// the outflow file does not reach can be checked too.
std::unique_ptr<Parm> new_parm(int nbyr = 1) {
    SmallCounts c;
    c.myr = nbyr + 2;
    auto p = make_parm(c);
    p->i = 1;
    p->nbyr = nbyr;
    return p;
}

// readres expects unit 105 to be open already and closes it itself. The outflow units 101 and 351
// are its own to open, from the names it finds in the reservoir file.
void read_res(Parm& p, const std::string& file = kRes) {
    p.units.open_read(105, file);
    readres(p);
}

// The order matters: readlwq stores the file's values and forms the initial masses, then lwqdef
// replaces what is still 0 or below by the defaults. The reservoir must have been read before,
// because the masses depend on its initial volume and its area-volume coefficients.
void read_lake(Parm& p, const std::string& file = kLwq) {
    p.units.open_read(106, file);
    readlwq(p);
    lwqdef(p);
}

// The values compared run from about 1e-5 to 1e9, so the tolerance is a share of the wanted value:
// 1.1e6 may be off by 11, 5.0e-4 by 5e-9. The small constant leaves some room when the wanted
// value is 0.
void expect_near_rel(float got, float want, const char* what) {
    EXPECT_NEAR(got, want, std::fabs(want) * 1.0e-5f + 1.0e-12f) << what;
}

TEST(Readres, CompleteFileIsReadAndConverted) {
    TempProject tp("input/res");
    auto p = new_parm();
    read_res(*p);
    const Parm& q = *p;
    EXPECT_EQ(q.res_sub(1), 1);
    EXPECT_EQ(q.mores(1), 3);
    EXPECT_EQ(q.iyres(1), 1990);
    EXPECT_EQ(q.iresco(1), 0);
    EXPECT_EQ(q.iflod1r(1), 4);
    EXPECT_EQ(q.iflod2r(1), 6);
    EXPECT_EQ(q.ndtargr(1), 10);
    EXPECT_EQ(q.nostep, 12);
    EXPECT_EQ(q.ires_nut, 1);
    expect_near_rel(q.res_esa(1), 150.0f, "res_esa");
    expect_near_rel(q.res_psa(1), 100.0f, "res_psa");
    expect_near_rel(q.res_evol(1), 2.0e6f, "res_evol");
    expect_near_rel(q.res_pvol(1), 1.0e6f, "res_pvol");
    // 120 is above principal + 10 % of the flood pool (110).
    expect_near_rel(q.res_vol(1), 1.1e6f, "res_vol");
    // The whole initial sediment concentration is put into silt, so res_sil repeats res_sed and
    // res_cla stays 0.
    expect_near_rel(q.res_sed(1), 5.0e-4f, "res_sed");
    expect_near_rel(q.res_sil(1), 5.0e-4f, "res_sil");
    EXPECT_EQ(q.res_cla(1), 0.0f);
    expect_near_rel(q.res_nsed(1), 2.0e-4f, "res_nsed");
    expect_near_rel(q.res_k(1), 0.5f, "res_k");
    // Both settling values follow from a median particle size of 20 um. The velocity takes it in
    // mm, 9864 x 0.02^2 = 3.9456, while the daily settling factor takes it in um, exp(-0.184 x 20)
    // = 0.025.
    expect_near_rel(q.velsetlr(1), 9864.0f * 0.02f * 0.02f, "velsetlr");
    expect_near_rel(q.sed_stlr(1), std::exp(-0.184f * 20.0f), "sed_stlr");
    // Monthly tables are indexed by month first and reservoir second. Flows in the file are m3/s
    // and are stored as m3 per day, targets and water use are in 10^4 m3 and stored in m3: for
    // March a flow of 3 becomes 259200 and a target of 30 becomes 300000.
    for (int mon = 1; mon <= 12; ++mon) {
        expect_near_rel(q.oflowmx(mon, 1), static_cast<float>(mon) * 86400.0f, "oflowmx");
        expect_near_rel(q.oflowmn(mon, 1), 0.1f * static_cast<float>(mon) * 86400.0f, "oflowmn");
        expect_near_rel(q.starg(mon, 1), 10.0f * static_cast<float>(mon) * 10000.0f, "starg");
        expect_near_rel(q.wuresn(mon, 1), 0.01f * static_cast<float>(mon) * 10000.0f, "wuresn");
    }
    expect_near_rel(q.res_rr(1), 2.5f * 86400.0f, "res_rr");
    expect_near_rel(q.wurtnf(1), 0.5f, "wurtnf");
    expect_near_rel(q.evrsv(1), 0.7f, "evrsv");
    // These two are given as shares of the principal volume and stored as volumes: 0.2 and 0.8 of
    // 1.0e6 m3.
    expect_near_rel(q.oflowmn_fps(1), 2.0e5f, "oflowmn_fps");
    expect_near_rel(q.starg_fps(1), 8.0e5f, "starg_fps");
    expect_near_rel(q.weirc(1), 1.5f, "weirc");
    expect_near_rel(q.weirk(1), 2000.0f, "weirk");
    expect_near_rel(q.weirw(1), 3.0f, "weirw");
    expect_near_rel(q.acoef(1), 2.0f, "acoef");
    expect_near_rel(q.bcoef(1), 1.5f, "bcoef");
    expect_near_rel(q.ccoef(1), 0.5f, "ccoef");
    // Spillways 100 ha / 1e6 m3 and 150 ha / 2e6 m3.
    EXPECT_NEAR(q.br2(1), 0.585f, 0.001f);
    // The surface area follows area = br1 x volume^br2, fitted through both spillways. The
    // exponent is ln(150 / 100) / ln(2e6 / 1e6) = 0.585, and br1 is then 100 / (1e6)^0.585 =
    // 0.0309.
    EXPECT_NEAR(q.br1(1), 0.0309f, 0.0002f);
    // The two coefficients above have loose tolerances; this ties them together by asking that the
    // curve give back the 100 ha it was fitted to.
    expect_near_rel(q.br1(1) * std::pow(1.0e6f, q.br2(1)), 100.0f, "area at the principal spillway");
    // The basin totals are formed from the initial volume after it was cut to 1.1e6 m3, not from
    // the 120 in the file: the sediment is 1.1e6 x 5.0e-4 = 550.
    expect_near_rel(q.wshd_resv, 1.1e6f, "wshd_resv");
    EXPECT_EQ(q.wshd_resfr, 1.0f);
    expect_near_rel(q.wshd_ressed, 550.0f, "wshd_ressed");
    // With outflow method 0 no measured outflow file is wanted, so neither the monthly unit 101
    // nor the daily unit of reservoir 1 may be left open.
    EXPECT_FALSE(p->units.is_open(105));
    EXPECT_FALSE(p->units.is_open(101));
    EXPECT_FALSE(p->units.is_open(UnitRole::reservoir_outflow, 351));
}

TEST(Readres, FourLineFileGetsEveryDefault) {
    TempProject tp("input/res");
    // The lines are the title, the subbasin, the month and the year. The subbasin is 0 here, yet
    // res_sub is expected to be 1, so a reservoir without a subbasin still gets one.
    TempProject::write("test.res", {"title", "0", "1", "2000"});
    auto p = new_parm();
    read_res(*p, "test.res");
    const Parm& q = *p;
    EXPECT_EQ(q.res_sub(1), 1);
    EXPECT_EQ(q.ndtargr(1), 15);
    EXPECT_EQ(q.nostep, 24);
    EXPECT_EQ(q.iresco(1), 0);
    // The missing volumes and areas are built on one another: principal 60000 (10^4 m3), emergency
    // 1.11 x 60000 = 66600, principal area 0.08 x 60000 = 4800 ha and emergency area 1.5 x 4800 =
    // 7200 ha. Changing the first default shifts all of them.
    expect_near_rel(q.res_pvol(1), 6.0e8f, "res_pvol");
    expect_near_rel(q.res_evol(1), 6.66e8f, "res_evol");
    expect_near_rel(q.res_psa(1), 4800.0f, "res_psa");
    expect_near_rel(q.res_esa(1), 7200.0f, "res_esa");
    EXPECT_EQ(q.res_vol(1), 0.0f);
    expect_near_rel(q.evrsv(1), 0.6f, "evrsv");
    expect_near_rel(q.starg_fps(1), 6.0e8f, "starg_fps");
    expect_near_rel(q.weirc(1), 1.0f, "weirc");
    expect_near_rel(q.weirk(1), 150000.0f, "weirk");
    expect_near_rel(q.weirw(1), 2.0f, "weirw");
    expect_near_rel(q.acoef(1), 1.0f, "acoef");
    expect_near_rel(q.bcoef(1), 1.75f, "bcoef");
    expect_near_rel(q.ccoef(1), 1.0f, "ccoef");
    // The fit through the default spillways would give ln(1.5) / ln(1.11) = 3.89, an exponent
    // above 1, and the fixed 0.9 is used in its place. br1 is then fitted to the principal
    // spillway alone.
    EXPECT_EQ(q.br2(1), 0.9f);
    expect_near_rel(q.br1(1), 4800.0f / std::pow(6.0e8f, 0.9f), "br1");
    EXPECT_NEAR(q.br1(1), 6.04e-5f, 0.01e-5f);
    expect_near_rel(q.velsetlr(1), 0.9864f, "velsetlr");
    // The default particle size is 10 um: exp(-0.184 x 10) = 0.159.
    EXPECT_NEAR(q.sed_stlr(1), 0.159f, 0.001f);
    EXPECT_EQ(q.wshd_resfr, 1.0f);
    EXPECT_FALSE(p->units.is_open(105));
}

// A file that ends after `lines` lines: the field checked keeps its default
// or what it held.
TEST(Readres, FileEndingEarlyLeavesDefaults) {
    // The field is named by a function because each case reads into a new parameter set, which
    // does not exist yet when the table is built. Integer fields are cast to float so that one
    // comparison serves all.
    struct Case {
        int lines;
        const char* what;
        std::function<float(const Parm&)> get;
        float want;
    };
    const Case cases[] = {
        {11, "velsetlr (no particle size)", [](const Parm& q) { return q.velsetlr(1); }, 0.9864f},
        {11, "res_sed read", [](const Parm& q) { return q.res_sed(1); }, 5.0e-4f},
        {22, "res_rr not read", [](const Parm& q) { return q.res_rr(1); }, 0.0f},
        {22, "oflowmn month 12 read", [](const Parm& q) { return q.oflowmn(12, 1); }, 1.2f * 86400.0f},
        {26, "ndtargr", [](const Parm& q) { return static_cast<float>(q.ndtargr(1)); }, 15.0f},
        {37, "evrsv", [](const Parm& q) { return q.evrsv(1); }, 0.6f},
        {39, "starg_fps", [](const Parm& q) { return q.starg_fps(1); }, 1.0e6f},
        {40, "nostep", [](const Parm& q) { return static_cast<float>(q.nostep); }, 24.0f},
        {42, "weirk", [](const Parm& q) { return q.weirk(1); }, 150000.0f},
        {45, "bcoef", [](const Parm& q) { return q.bcoef(1); }, 1.75f},
        {47, "ires_nut kept", [](const Parm& q) { return static_cast<float>(q.ires_nut); }, 7.0f},
    };
    TempProject tp("input/res");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", lines " + std::to_string(c.lines));
        // keep_lines shortens the file on disk, so the complete text is written again for each
        // case; otherwise a later case with more lines would start from the shorter file.
        TempProject::write("test.res", TempProject::lines(kRes));
        TempProject::keep_lines("test.res", c.lines);
        auto p = new_parm();
        // A value that neither the file (1) nor a cleared field (0) would give, to show that
        // ires_nut has no default and keeps what it held.
        p->ires_nut = 7;
        read_res(*p, "test.res");
        expect_near_rel(c.get(*p), c.want, c.what);
    }
}

TEST(Readres, EqualSpillwayAreasGiveTheFixedExponent) {
    TempProject tp("input/res");
    TempProject::write("test.res", TempProject::lines(kRes));
    // The emergency area now equals the principal one, so the fitted exponent would be ln(1) /
    // ln(2) = 0 and the area would not change with volume. The fixed exponent gives br1 = 100 /
    // (1e6)^0.9 = 3.98e-4.
    TempProject::set_line("test.res", 5, "100.0");
    auto p = new_parm();
    read_res(*p, "test.res");
    EXPECT_EQ(p->br2(1), 0.9f);
    EXPECT_NEAR(p->br1(1), 3.98e-4f, 0.01e-4f);
}

TEST(Readres, UnreadableValueKeepsItsFieldAndReadingGoesOn) {
    TempProject tp("input/res");
    TempProject::write("test.res", TempProject::lines(kRes));
    TempProject::set_line("test.res", 13, "abc");
    TempProject::set_line("test.res", 27, "ten");
    auto p = new_parm();
    // Neither the file's 0.5 nor 0, so finding it again proves the field was left alone. ndtargr,
    // unreadable as well, ends at 15 because its default is applied after reading to a field still
    // at 0.
    p->res_k(1) = 0.25f;
    read_res(*p, "test.res");
    EXPECT_EQ(p->res_k(1), 0.25f);
    EXPECT_EQ(p->ndtargr(1), 15);
    // Both values come after an unreadable line: a bad line still counts as one line, so the
    // fields behind it stay in their places.
    expect_near_rel(p->res_rr(1), 2.5f * 86400.0f, "res_rr");
    EXPECT_EQ(p->ires_nut, 1);
}

TEST(Readres, SubDailyRunSettlesByStep) {
    TempProject tp("input/res");
    TempProject::write("test.res", TempProject::lines(kRes));
    TempProject::keep_lines("test.res", 11);
    auto p = new_parm();
    p->ievent = 1;
    p->nstep = 24;
    // Eleven lines leave the default 10 um. The settling exponent is divided by the 24 steps of
    // the day, exp(-1.84 / 24) = 0.926, against 0.159 for a whole day.
    read_res(*p, "test.res");
    EXPECT_NEAR(p->sed_stlr(1), 0.926f, 0.001f);
}

TEST(Readres, MonthlyOutflowFileFillsTheYearsItHolds) {
    TempProject tp("input/res");
    TempProject::write("test.res", TempProject::lines(kRes));
    TempProject::set_line("test.res", 14, "1");
    auto p = new_parm(5);
    read_res(*p, "test.res");
    const Parm& q = *p;
    // res_out is indexed by reservoir, month and year. The file holds three years of the five
    // simulated, and the last two stay 0 without an error.
    for (int mon = 1; mon <= 12; ++mon) {
        expect_near_rel(q.res_out(1, mon, 1), static_cast<float>(mon) * 86400.0f, "year 1");
        expect_near_rel(q.res_out(1, mon, 2), 2.0f * 86400.0f, "year 2 (two lines)");
        expect_near_rel(q.res_out(1, mon, 3), 3.0f * 86400.0f, "year 3");
        EXPECT_EQ(q.res_out(1, mon, 4), 0.0f);
        EXPECT_EQ(q.res_out(1, mon, 5), 0.0f);
    }
    EXPECT_FALSE(p->units.is_open(101));
    EXPECT_FALSE(p->units.is_open(UnitRole::reservoir_outflow, 351));
}

// A file that ends partway through a year keeps the months of that year it
// gives; the rest of the year is 0.
TEST(Readres, MonthlyOutflowFileEndingWithinAYearKeepsItsMonths) {
    TempProject tp("input/res");
    TempProject::write("test.res", TempProject::lines(kRes));
    TempProject::set_line("test.res", 14, "1");
    // The cut matters as much as the short line: a year's twelve values may run over several
    // lines, so the line of year 3 would otherwise supply the two months missing from year 2.
    TempProject::keep_lines("mon.dat", 4);  // year 2 ends after month 10; no year 3
    TempProject::set_line("mon.dat", 4, "2 2 2 2");
    auto p = new_parm(5);
    read_res(*p, "test.res");
    for (int mon = 1; mon <= 12; ++mon) {
        const float expected = mon <= 10 ? 2.0f * 86400.0f : 0.0f;  // 6 + 4 values given
        expect_near_rel(p->res_out(1, mon, 2), expected, "year 2");
        EXPECT_EQ(p->res_out(1, mon, 3), 0.0f);
    }
}

TEST(Readres, DailyOutflowFileStaysOpenPastItsTitle) {
    TempProject tp("input/res");
    TempProject::write("test.res", TempProject::lines(kRes));
    TempProject::set_line("test.res", 14, "3");
    auto p = new_parm();
    p->units.open_read(351, kRes);  // a plain unit of the same number is not displaced
    read_res(*p, "test.res");
    // Units are kept by role as well as by number, so both units 351 are open at once. The checks
    // below make sure that the one with the role is the outflow file.
    ASSERT_TRUE(p->units.is_open(UnitRole::reservoir_outflow, 351));
    EXPECT_TRUE(p->units.is_open(351));
    Unit& u = p->units.unit(UnitRole::reservoir_outflow, 351);
    EXPECT_EQ(u.name(), "day.dat");
    float flow = 0.0f;
    // Reading 4.5 first shows that the title is already behind; the daily values are left for
    // later reads from this same unit, which is why it stays open.
    u.req_list(flow);
    EXPECT_EQ(flow, 4.5f);
    EXPECT_FALSE(p->units.is_open(101));
}

TEST(ReadresDeathTest, BadInputEndsTheRun) {
    // In this style the test binary is started again for each death statement and runs this test
    // from its top up to that statement, so the file preparation before it is repeated in the
    // child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempProject tp("input/res");
    {
        TempProject::write("test.res", TempProject::lines(kRes));
        TempProject::set_line("test.res", 2, "5");
        auto p = new_parm();
        EXPECT_EXIT(read_res(*p, "test.res"), ExitedWithCode(1), "105.*test\\.res.*line 2.*subbasin 5");
    }
    {
        TempProject::write("test.res", TempProject::lines(kRes));
        auto p = new_parm();
        // The reservoir number comes from i, not from a line of the file, so this message names
        // the file but no line.
        p->i = 2;
        EXPECT_EXIT(read_res(*p, "test.res"), ExitedWithCode(1), "105.*test\\.res.*reservoir number 2");
    }
    {
        TempProject::write("test.res", TempProject::lines(kRes));
        TempProject::set_line("test.res", 14, "1");
        // Written in capitals and expected in small letters: the name is lowercased before the
        // file is opened.
        TempProject::set_line("test.res", 24, "NONE.DAT");
        auto p = new_parm();
        EXPECT_EXIT(read_res(*p, "test.res"), ExitedWithCode(1), "101.*none\\.dat");
    }
    {
        TempProject::write("test.res", TempProject::lines(kRes));
        TempProject::set_line("test.res", 14, "3");
        TempProject::set_line("test.res", 32, "gone.dat");
        auto p = new_parm();
        EXPECT_EXIT(read_res(*p, "test.res"), ExitedWithCode(1), "351.*gone\\.dat");
    }
    {
        TempProject::write("test.res", TempProject::lines(kRes));
        TempProject::set_line("test.res", 14, "1");
        // Unlike in the reservoir file, an unreadable value here is fatal. This edit of mon.dat is
        // not undone, since only test.res is rewritten between the blocks, so a block added below
        // would meet it.
        TempProject::set_line("mon.dat", 3, "2 2 x 2 2 2");
        auto p = new_parm(5);
        EXPECT_EXIT(read_res(*p, "test.res"), ExitedWithCode(1), "101.*mon\\.dat.*line 3");
    }
}

// A measured outflow file missing, empty or not named at all
// ends the run naming the line of the reservoir file that names it.
TEST(ReadresDeathTest, OutflowFilesNameTheLineThatNamedThem) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempProject tp("input/res");
    const struct {
        int method;
        const char* name;  // on line 24 (method 1) or 32 (method 3)
        bool present;  // written empty, or not there
        const char* message;
    } cases[] = {
        {1, "GONE.DAT", false, "unit 101: file \"gone\\.dat\" does not exist \\(named in reservoir file \"test\\.res\", line 24\\)"},
        {1, "", false, "unit 101: no file is named for this unit \\(named in reservoir file \"test\\.res\", line 24\\)"},
        {1, "empty.dat", true,
         "file \"empty\\.dat\": the file is empty \\(named in reservoir file \"test\\.res\", line 24\\)"},
        {3, "gone.dat", false,
         "unit 351: file \"gone\\.dat\" does not exist \\(named in reservoir file \"test\\.res\", line 32\\)"},
        {3, "empty.dat", true,
         "unit 351, file \"empty\\.dat\": the file is empty \\(named in reservoir file \"test\\.res\", line 32\\)"},
        {3, "", false, "unit 351: no file is named for this unit \\(named in reservoir file \"test\\.res\", line 32\\)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Starting from the complete file undoes the method and the name set by the case before.
        TempProject::write("test.res", TempProject::lines(kRes));
        TempProject::set_line("test.res", 14, std::to_string(c.method));
        TempProject::set_line("test.res", c.method == 1 ? 24 : 32, c.name);
        // An empty file is not the same case as a missing one. The cases with a blank name have
        // present false, so no file is ever written under an empty name.
        if (c.present) TempProject::write(c.name, {});
        auto p = new_parm();
        EXPECT_EXIT(read_res(*p, "test.res"), ExitedWithCode(1), c.message);
    }
}

// A value outside its bound ends the run naming the file, the line, the
// variable and the value: the reservoir's volumes, particle size and
// measured outflows, the lake's temperature factors (whose power
// overflows), its initial concentrations and a negative initial pesticide
// concentration (whose mass is formed before the default).
TEST(ReadresDeathTest, ValuesOutsideTheirBoundsEndTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* file;
        int line;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {kRes, 6, "1e38", "res1\\.res\", line 6: RES_EVOL 1e\\+38 is above 1e\\+10"},
        {kRes, 9, "-99999", "line 9: RES_VOL -99999 is below 0"},
        {kRes, 12, "99999999999999999999", "line 12: RES_D50 1e\\+20 is above 10000"},
        {kRes, 18, "7.0 8.0 -9e7 10.0 11.0 12.0", "line 18: OFLOWMX \\(month 9\\) -9e\\+07 is outside -1e\\+07 to 1e\\+07"},
        {kRes, 37, "1.5", "line 37: WURTNF 1.5 is outside 0 to 1"},
        {kRes, 43, "1e38", "line 43: WEIRK 1e\\+38 is above 1e\\+10"},
        {"mon.dat", 2, "1 2 3 -1e38 5 6 7 8 9 10 11 12", "mon\\.dat\", line 2: outflow \\(month 4\\) -1e\\+38 is outside 0 to 1e\\+07"},
        {kLwq, 29, "1e38", "lake1\\.lwq\", line 29: THETA_N 1e\\+38 is above 2"},
        {kLwq, 18, "-1e38", "line 18: LKPST_CONC -1e\\+38 is outside 0 to 1e\\+06"},
        {kLwq, 11, "-0.1", "line 11: RES_ORGP -0.1 is outside 0 to 10000"},
        // Months of the year, or 0 where none is given.
        {kRes, 3, "99", "res1\\.res\", line 3: MORES 99 is outside 0\\.\\.12"},
        {kRes, 25, "13", "line 25: IFLOD1R 13 is outside 0\\.\\.12"},
        {kRes, 26, "-1", "line 26: IFLOD2R -1 is outside 0\\.\\.12"},
        {kLwq, 3, "13", "lake1\\.lwq\", line 3: IRES1 13 is outside 0\\.\\.12"},
        {kLwq, 4, "99", "line 4: IRES2 99 is outside 0\\.\\.12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new copy of the folder for each case, because the shipped files themselves are edited
        // here and two cases may touch different ones.
        TempProject tp("input/res");
        const bool outflows = std::string(c.file) == "mon.dat";
        TempProject::set_line(c.file, c.line, std::string(c.text) + (outflows ? "" : "   | changed"));
        // The monthly outflow file is opened only under method 1, so without this line its bad
        // value would go unread.
        if (outflows) TempProject::set_line(kRes, 14, "1");
        // Both files are read in every case: a lake case has to pass through a valid reservoir
        // file first, while a bad reservoir value ends the run before the lake file is opened.
        const auto run = [] {
            auto p = new_parm(5);
            read_res(*p);
            read_lake(*p);
        };
        EXPECT_EXIT(run(), ExitedWithCode(1), c.message);
    }
}

// Values that take a default when they are 0 or less are not refused,
// however far below 0.
TEST(Readres, ValuesBelowTheirDefaultThresholdsAreNotRefused) {
    TempProject tp("input/res");
    TempProject::set_line(kRes, 38, "-1e38   | EVRSV");
    TempProject::set_line(kRes, 42, "-99999  | WEIRC");
    TempProject::set_line(kRes, 12, "-1e38   | RES_D50");
    TempProject::set_line(kLwq, 29, "-1e38   | THETA_N");
    TempProject::set_line(kLwq, 19, "-99999  | LKPST_REA");
    // A monthly limit or target of 0 or less is none; an initial volume
    // above the top of the pool is cut to it.
    TempProject::set_line(kRes, 9, "1e30    | RES_VOL");
    TempProject::set_line(kRes, 16, "-1e7 2.0 3.0 4.0 5.0 6.0");
    TempProject::set_line(kRes, 20, "-1e7 0.2 0.3 0.4 0.5 0.6");
    TempProject::set_line(kRes, 29, "-1e10 20 30 40 50 60");
    TempProject::set_line(kRes, 39, "-1      | OFLOWMN_FPS");
    TempProject::set_line(kRes, 3, "0       | MORES");  // operating from the start of its year
    auto p = new_parm();
    read_res(*p);
    read_lake(*p);
    EXPECT_FLOAT_EQ(p->res_vol(1), 1.1e6f);  // 100 + 0.1 x (200 - 100), x 10^4 m3
    // These limits are converted and stored as negative numbers, not replaced by 0, so code using
    // them has to treat 0 or less as no limit. -1e7 lies exactly on the lower bound and is
    // accepted, where -9e7 is refused.
    EXPECT_FLOAT_EQ(p->oflowmx(1, 1), -1e7f * 86400.0f);
    EXPECT_FLOAT_EQ(p->oflowmn(1, 1), -1e7f * 86400.0f);
    EXPECT_FLOAT_EQ(p->starg(1, 1), -1e14f);
    EXPECT_FLOAT_EQ(p->oflowmn_fps(1), -1.0e6f);  // a share of the principal volume, m3
    EXPECT_EQ(p->mores(1), 0);
    EXPECT_FLOAT_EQ(p->evrsv(1), 0.6f);
    EXPECT_FLOAT_EQ(p->weirc(1), 1.0f);
    EXPECT_FLOAT_EQ(p->velsetlr(1), 9864.0f * 0.01f * 0.01f);  // 10 um
    EXPECT_FLOAT_EQ(p->theta_n(1), 1.08f);
    EXPECT_FLOAT_EQ(p->lkpst_rea(1), 0.007f);
}

TEST(Readlwq, CompleteFileGivesRatesAndAmounts) {
    TempProject tp("input/res");
    auto p = new_parm();
    read_res(*p);
    read_lake(*p);
    const Parm& q = *p;
    EXPECT_EQ(q.ires1(1), 5);
    EXPECT_EQ(q.ires2(1), 10);
    expect_near_rel(q.psetlr(1, 1), 0.1f, "psetlr 1");
    expect_near_rel(q.psetlr(2, 1), 0.2f, "psetlr 2");
    expect_near_rel(q.nsetlr(1, 1), 0.01f, "nsetlr 1");
    expect_near_rel(q.nsetlr(2, 1), 0.02f, "nsetlr 2");
    expect_near_rel(q.chlar(1), 0.8f, "chlar");
    expect_near_rel(q.seccir(1), 1.2f, "seccir");
    // 1.1e6 m3 of water.
    expect_near_rel(q.res_orgp(1), 110.0f, "res_orgp");
    // Nutrient concentrations in mg/L become kg: 0.2 x 1.1e6 m3 / 1000 = 220. The pesticide mass
    // below is the plain product of concentration and volume, without the 1000.
    expect_near_rel(q.res_solp(1), 220.0f, "res_solp");
    expect_near_rel(q.res_orgn(1), 1100.0f, "res_orgn");
    expect_near_rel(q.res_no3(1), 2200.0f, "res_no3");
    expect_near_rel(q.res_nh3(1), 550.0f, "res_nh3");
    expect_near_rel(q.res_no2(1), 55.0f, "res_no2");
    expect_near_rel(q.lkpst_mass(1), 0.3f * 1.1e6f, "lkpst_mass");
    // The bed pesticide lies in the active layer under the water surface, whose area is taken from
    // the fitted curve at the initial volume, about 105.7 ha. Times 10000 m2, 0.05 m of depth and
    // the concentration 0.4 this gives about 21100.
    const float area = q.br1(1) * std::pow(1.1e6f, q.br2(1));
    expect_near_rel(q.lkspst_mass(1), 0.4f * 0.05f * area * 10000.0f, "lkspst_mass");
    expect_near_rel(q.lkpst_koc(1), 0.04f, "lkpst_koc");
    expect_near_rel(q.lkspst_act(1), 0.05f, "lkspst_act");
    expect_near_rel(q.theta_n(1), 1.05f, "theta_n");
    expect_near_rel(q.theta_p(1), 1.06f, "theta_p");
    EXPECT_EQ(q.con_nirr(1), 0.0f);  // -2 in the file
    expect_near_rel(q.con_pirr(1), 0.3f, "con_pirr");
    EXPECT_FALSE(p->units.is_open(106));
}

TEST(Readlwq, NoLakeFileGivesTheDefaults) {
    TempProject tp("input/res");
    struct Case {
        const char* what;
        std::function<float(const Parm&)> get;
        float want;
    };
    // Initial concentrations and lkpst_koc stay at 0, while the rates, the active depth and the
    // temperature factors get a default above 0.
    const Case cases[] = {
        {"chlar", [](const Parm& q) { return q.chlar(1); }, 1.0f},
        {"seccir", [](const Parm& q) { return q.seccir(1); }, 1.0f},
        {"lkpst_conc", [](const Parm& q) { return q.lkpst_conc(1); }, 0.0f},
        {"lkpst_rea", [](const Parm& q) { return q.lkpst_rea(1); }, 0.007f},
        {"lkpst_vol", [](const Parm& q) { return q.lkpst_vol(1); }, 0.01f},
        {"lkpst_koc", [](const Parm& q) { return q.lkpst_koc(1); }, 0.0f},
        {"lkpst_stl", [](const Parm& q) { return q.lkpst_stl(1); }, 1.0f},
        {"lkpst_rsp", [](const Parm& q) { return q.lkpst_rsp(1); }, 0.002f},
        {"lkpst_mix", [](const Parm& q) { return q.lkpst_mix(1); }, 0.001f},
        {"lkspst_conc", [](const Parm& q) { return q.lkspst_conc(1); }, 0.0f},
        {"lkspst_rea", [](const Parm& q) { return q.lkspst_rea(1); }, 0.05f},
        {"lkspst_bry", [](const Parm& q) { return q.lkspst_bry(1); }, 0.002f},
        {"lkspst_act", [](const Parm& q) { return q.lkspst_act(1); }, 0.03f},
        {"theta_n", [](const Parm& q) { return q.theta_n(1); }, 1.08f},
        {"theta_p", [](const Parm& q) { return q.theta_p(1); }, 1.08f},
        {"con_nirr", [](const Parm& q) { return q.con_nirr(1); }, 0.0f},
        {"res_orgn", [](const Parm& q) { return q.res_orgn(1); }, 0.0f},
    };
    // Only the defaults, and an empty lake file: the same values.
    for (bool empty_file : {false, true}) {
        // A new parameter set for each pass, so the defaults found after the empty file cannot be
        // those left by the pass without one.
        auto p = new_parm();
        read_res(*p);
        if (empty_file) {
            TempProject::write("empty.lwq", {});
            read_lake(*p, "empty.lwq");
        } else {
            lwqdef(*p);
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (empty_file ? ", empty file" : ", no file"));
            expect_near_rel(c.get(*p), c.want, c.what);
        }
    }
}

TEST(Readlwq, MissingBedDepthGivesNoBedPesticide) {
    TempProject tp("input/res");
    TempProject::write("test.lwq", TempProject::lines(kLwq));
    TempProject::keep_lines("test.lwq", 27);
    auto p = new_parm();
    read_res(*p);
    read_lake(*p, "test.lwq");
    // The mass is formed while the file is read, with the depth still 0, and lwqdef sets the depth
    // to 0.03 only afterwards without forming the mass again. Moving that default ahead of the
    // mass would give a mass above 0 here.
    EXPECT_EQ(p->lkspst_mass(1), 0.0f);
    expect_near_rel(p->lkspst_act(1), 0.03f, "lkspst_act");
    expect_near_rel(p->lkspst_conc(1), 0.4f, "lkspst_conc");
    expect_near_rel(p->theta_n(1), 1.08f, "theta_n");
}

}  // namespace
}  // namespace zelk
