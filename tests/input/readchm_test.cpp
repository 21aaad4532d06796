// Soil chemistry, groundwater and subsurface drainage readers: complete
// files, layer lines for fewer and more than ten layers, the pesticides in
// use, missing trailing lines and their defaults, and the fatal cases.
#include <gtest/gtest.h>

#include <cmath>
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
using startup_test::with_field;
using ::testing::ExitedWithCode;

constexpr const char* kTest = "test.chm";

std::unique_ptr<Parm> chm_parm(int mlyr = 10, int mpst = 4) {
    SmallCounts c;
    c.mlyr = mlyr;
    c.mpst = mpst;
    c.mpdb = 3;
    auto p = make_parm(c);
    p->npmx = 1;  // the initial value of a run
    p->pperco_bsn = 10.0f;
    return p;
}

void read_chm(Parm& p, const std::string& file, int j = 2) {
    p.ihru = j;
    p.i = 1;
    p.units.open_read(106, file);
    readchm(p);
}

// Value of layer ly in the fixture: quantity q (0 nitrate .. 4 pperco).
float fixture_layer(int q, int ly) { return 10.0f * static_cast<float>(q + 1) + static_cast<float>(ly); }

TEST(Readchm, CompleteFileFillsLayersAndPesticides) {
    TempProject tp("input/hru");
    auto p = chm_parm();
    read_chm(*p, "full.chm");
    EXPECT_FALSE(p->units.is_open(106));
    for (int ly = 1; ly <= 10; ++ly) {
        SCOPED_TRACE(ly);
        EXPECT_FLOAT_EQ(p->sol_no3(ly, 2), fixture_layer(0, ly));
        EXPECT_FLOAT_EQ(p->sol_orgn(ly, 2), fixture_layer(1, ly));
        EXPECT_FLOAT_EQ(p->sol_solp(ly, 2), fixture_layer(2, ly));
        EXPECT_FLOAT_EQ(p->sol_orgp(ly, 2), fixture_layer(3, ly));
        EXPECT_FLOAT_EQ(p->pperco_sub(ly, 2), fixture_layer(4, ly));
        EXPECT_FLOAT_EQ(p->pperco_sub(ly, 1), 0.0f);  // another HRU untouched
    }
    // Pesticides 2 and 3 in use (the line of number 0 passed over).
    EXPECT_EQ(p->hrupest(2), 1);
    EXPECT_EQ(p->npmx, 3);
    EXPECT_EQ(p->npno(1), 2);
    EXPECT_EQ(p->npno(2), 3);
    EXPECT_EQ(p->nope(2), 1);
    EXPECT_EQ(p->nope(3), 2);
    EXPECT_FLOAT_EQ(p->plt_pst(1, 2), 1.5f);
    EXPECT_FLOAT_EQ(p->sol_pst(1, 2, 1), 2.5f);
    EXPECT_FLOAT_EQ(p->pst_enr(1, 2), 3.5f);
    EXPECT_FLOAT_EQ(p->plt_pst(2, 2), 0.5f);
    EXPECT_FLOAT_EQ(p->sol_pst(2, 2, 1), 0.7f);
    EXPECT_FLOAT_EQ(p->pst_enr(2, 2), 0.9f);
    EXPECT_FLOAT_EQ(p->sol_pst(1, 2, 2), 0.0f);
}

// A pesticide already in use keeps its sequence number for another HRU.
TEST(Readchm, PesticideRegisteredOnceAcrossHrus) {
    TempProject tp("input/hru");
    auto p = chm_parm();
    read_chm(*p, "full.chm", 1);
    auto l = TempProject::lines("full.chm");
    l.resize(11);
    l.push_back("3  4.0  5.0  6.0");
    TempProject::write(kTest, l);
    read_chm(*p, kTest, 2);
    EXPECT_EQ(p->npmx, 3);
    EXPECT_EQ(p->nope(3), 2);
    EXPECT_FLOAT_EQ(p->plt_pst(2, 1), 0.5f);
    EXPECT_FLOAT_EQ(p->plt_pst(2, 2), 4.0f);
    EXPECT_FLOAT_EQ(p->sol_pst(2, 2, 1), 5.0f);
    EXPECT_FLOAT_EQ(p->pst_enr(2, 2), 6.0f);
    EXPECT_FLOAT_EQ(p->plt_pst(1, 2), 0.0f);
    EXPECT_EQ(p->hrupest(2), 1);
}

// Eight layers: columns past the eighth value are not read.
TEST(Readchm, FewerLayersReadTheFirstColumns) {
    TempProject tp("input/hru");
    auto p = chm_parm(8);
    read_chm(*p, "full.chm");
    EXPECT_FLOAT_EQ(p->sol_no3(8, 2), 18.0f);
    EXPECT_FLOAT_EQ(p->sol_orgn(1, 2), 21.0f);
    EXPECT_FLOAT_EQ(p->pperco_sub(8, 2), 58.0f);
    EXPECT_EQ(p->npmx, 3);
}

// Fourteen layers: each quantity goes on over the next line.
TEST(Readchm, MoreThanTenLayersContinueOnTheNextLine) {
    TempProject tp("input/hru");
    auto p = chm_parm(14);
    read_chm(*p, "full.chm");
    for (int ly = 1; ly <= 10; ++ly) EXPECT_FLOAT_EQ(p->sol_no3(ly, 2), fixture_layer(0, ly));
    for (int ly = 11; ly <= 14; ++ly) EXPECT_FLOAT_EQ(p->sol_no3(ly, 2), fixture_layer(1, ly - 10));
    // Organic N starts on line 6 and takes four values of line 7; labile P
    // starts on line 8.
    for (int ly = 1; ly <= 10; ++ly) EXPECT_FLOAT_EQ(p->sol_orgn(ly, 2), fixture_layer(2, ly));
    for (int ly = 11; ly <= 14; ++ly) EXPECT_FLOAT_EQ(p->sol_orgn(ly, 2), fixture_layer(3, ly - 10));
    for (int ly = 1; ly <= 10; ++ly) EXPECT_FLOAT_EQ(p->sol_solp(ly, 2), fixture_layer(4, ly));
    // Layers 11..14 of labile P come from the blank line 9 (zero).
    EXPECT_FLOAT_EQ(p->sol_solp(11, 2), 0.0f);
}

TEST(Readchm, MissingLinesKeepValuesAndDefaultPercolation) {
    TempProject tp("input/hru");
    struct Case { int lines; float no3_1, pperco_1; int npmx; };
    const Case cases[] = {
        {0, 3.0f, 10.0f, 1},   // empty (a file that was not there)
        {4, 11.0f, 10.0f, 1},  // nitrate only
        {8, 11.0f, 51.0f, 1},  // every layer line, no pesticide
        {12, 11.0f, 51.0f, 2}, // one pesticide line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        auto l = TempProject::lines("full.chm");
        l.resize(static_cast<std::size_t>(c.lines));
        TempProject::write(kTest, l);
        auto p = chm_parm();
        p->sol_no3(1, 2) = 3.0f;
        p->pperco_sub(2, 2) = 1.0e-6f;  // at most 1e-6: the basin value
        read_chm(*p, kTest);
        EXPECT_FLOAT_EQ(p->sol_no3(1, 2), c.no3_1);
        EXPECT_FLOAT_EQ(p->pperco_sub(1, 2), c.pperco_1);
        EXPECT_FLOAT_EQ(p->pperco_sub(2, 2), c.lines >= 8 ? 52.0f : 10.0f);
        EXPECT_EQ(p->npmx, c.npmx);
        EXPECT_FALSE(p->units.is_open(106));
    }
}

TEST(Readchm, UnreadableValuesArePassedOver) {
    TempProject tp("input/hru");
    auto l = TempProject::lines("full.chm");
    l[3].replace(40, 5, "abcde");  // second nitrate value
    l[11] = "x 1.0 2.0 3.0";       // a pesticide number that cannot be read
    TempProject::write(kTest, l);
    auto p = chm_parm();
    read_chm(*p, kTest);
    EXPECT_FLOAT_EQ(p->sol_no3(1, 2), 11.0f);
    EXPECT_FLOAT_EQ(p->sol_no3(2, 2), 0.0f);
    EXPECT_FLOAT_EQ(p->sol_orgn(1, 2), 21.0f);
    EXPECT_EQ(p->npmx, 2);  // only pesticide 3
    EXPECT_EQ(p->npno(1), 3);
}

TEST(ReadchmDeath, PesticideNumbersOutsideTheTablesEndTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempProject tp("input/hru");
    auto l = TempProject::lines("full.chm");
    l[11] = "   4        1.0    1.0    1.0";
    TempProject::write(kTest, l);
    {
        auto p = chm_parm();
        EXPECT_EXIT(read_chm(*p, kTest), ExitedWithCode(1),
                    "test\\.chm.*line 12.*pesticide number 4 is outside 1..3");
    }
    {
        auto p = chm_parm(10, 2);  // one pesticide in use at most
        p->npmx = 3;
        p->npno(1) = 1;
        p->npno(2) = 3;
        p->nope(1) = 1;
        p->nope(3) = 2;
        EXPECT_EXIT(read_chm(*p, "full.chm"), ExitedWithCode(1),
                    "full\\.chm.*more pesticides in use than the 2");
    }
}

// A layer or pesticide value outside its bounds ends the run naming the
// file, the line, the variable, the layer and the value. Layer values that
// the initialisation replaces when they are at or below a threshold have no
// lower bound.
TEST(ReadchmDeath, ValuesOutsideTheirBoundsEndTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempProject tp("input/hru");
    // Layer k of a layer line is columns 28 + 12 (k - 1) on, 12 wide.
    struct Case { int line, layer; const char* text; const char* message; };
    const Case cases[] = {
        {4, 2, "NaN", "test\\.chm\", line 4: SOL_NO3 \\(layer 2\\) nan is not a finite number"},
        {6, 1, "1.0e38", "line 6: SOL_SOLP \\(layer 1\\) 1e\\+38 is above 1e\\+06"},
        {8, 3, "1.0e20", "line 8: PPERCO_SUB \\(layer 3\\) 1e\\+20 is above 10000"},
        {8, 10, "NaN", "line 8: PPERCO_SUB \\(layer 10\\) nan is not a finite number"},
        {12, 0, "   2      -1.0     2.5     3.5", "line 12: PLT_PST -1 is outside 0 to 1e\\+06"},
        {14, 0, "   3       0.5     0.7    1e38", "line 14: PST_ENR 1e\\+38 is outside 0 to 1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto l = TempProject::lines("full.chm");
        std::string& line = l[static_cast<std::size_t>(c.line - 1)];
        if (c.layer > 0) {
            line = with_field(line, 28 + 12 * (c.layer - 1), 12, c.text);
        } else {
            line = c.text;
        }
        TempProject::write(kTest, l);
        auto p = chm_parm();
        EXPECT_EXIT(read_chm(*p, kTest), ExitedWithCode(1), c.message);
    }
}

TEST(Readchm, LayerValuesBelowTheirThresholdsAreNotRefused) {
    TempProject tp("input/hru");
    auto l = TempProject::lines("full.chm");
    l[3].replace(27, 12, "     -1.0e30");  // nitrate: formed from the depth later
    l[7].replace(27, 12, "     -1.0e30");  // percolation coefficient: the basin's
    TempProject::write(kTest, l);
    auto p = chm_parm();
    read_chm(*p, kTest);
    EXPECT_FLOAT_EQ(p->sol_no3(1, 2), -1.0e30f);
    EXPECT_FLOAT_EQ(p->pperco_sub(1, 2), 10.0f);
    EXPECT_FLOAT_EQ(p->pperco_sub(2, 2), 52.0f);
}

// ---------------------------------------------------------------- groundwater

std::unique_ptr<Parm> gw_parm() {
    auto p = make_parm();
    p->hlife_ngw_bsn = 50.0f;
    return p;
}

void read_gw(Parm& p, const std::string& file, int j = 2) {
    p.ihru = j;
    p.i = 1;
    p.units.open_read(110, file);
    readgw(p);
}

TEST(Readgw, CompleteFileFillsTheAquifers) {
    TempProject tp("input/hru");
    auto p = gw_parm();
    read_gw(*p, "full.gw");
    const Parm& q = *p;
    const int j = 2;
    EXPECT_FALSE(q.units.is_open(110));
    struct Case { const char* name; float got, want; };
    const Case cases[] = {
        {"shallst", q.shallst(j), 500.0f},      {"deepst", q.deepst(j), 2000.0f},
        {"delay", q.delay(j), 31.0f},           {"alpha_bf", q.alpha_bf(j), 0.048f},
        {"gwqmn", q.gwqmn(j), 1000.0f},         {"gw_revap", q.gw_revap(j), 0.02f},
        {"revapmn", q.revapmn(j), 750.0f},      {"rchrg_dp", q.rchrg_dp(j), 0.05f},
        {"gwht", q.gwht(j), 1.5f},              {"gw_spyld", q.gw_spyld(j), 0.003f},
        {"shallst_n", q.shallst_n(j), 10.0f},   {"gwminp", q.gwminp(j), 0.01f},
        {"lat_orgn", q.lat_orgn(j), 0.5f},      {"lat_orgp", q.lat_orgp(j), 0.25f},
        {"alpha_bf_d", q.alpha_bf_d(j), 0.01f},
        {"alpha_bfe", q.alpha_bfe(j), std::exp(-0.048f)},
        {"gw_delaye", q.gw_delaye(j), std::exp(-1.0f / (31.0f + 1.0e-6f))},
        {"gw_nloss", q.gw_nloss(j), std::exp(-0.693f / 200.0f)},
        {"alpha_bfe_d", q.alpha_bfe_d(j), std::exp(-0.01f)},
        {"ch_revap", q.ch_revap(1), 0.02f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.got, c.want) << c.name;
}

// Nine lines of zeros: the later values keep theirs; defaults apply.
TEST(Readgw, RequiredLinesOnlyGiveDefaults) {
    TempProject tp("input/hru");
    auto l = TempProject::lines("full.gw");
    l.resize(9);
    for (int n = 2; n <= 9; ++n) l[static_cast<std::size_t>(n - 1)] = "0";
    TempProject::write("test.gw", l);
    struct Case { float hlife_bsn, nloss_days; };
    for (const Case c : {Case{50.0f, 50.0f}, Case{0.0f, 365.0f}}) {
        SCOPED_TRACE(c.hlife_bsn);
        auto p = gw_parm();
        p->hlife_ngw_bsn = c.hlife_bsn;
        p->lat_orgn(2) = 1.0e-6f;
        p->lat_orgp(2) = 2.0e-6f;
        p->gwht(2) = 4.0f;
        read_gw(*p, "test.gw");
        EXPECT_FLOAT_EQ(p->deepst(2), 1000.0f);
        EXPECT_FLOAT_EQ(p->delay(2), 0.1f);
        EXPECT_FLOAT_EQ(p->gw_delaye(2), std::exp(-1.0f / 0.100001f));
        EXPECT_FLOAT_EQ(p->alpha_bfe(2), 1.0f);
        EXPECT_FLOAT_EQ(p->gw_nloss(2), std::exp(-0.693f / c.nloss_days));
        EXPECT_FLOAT_EQ(p->gwht(2), 4.0f);
        EXPECT_FLOAT_EQ(p->lat_orgn(2), 0.0f);
        EXPECT_FLOAT_EQ(p->lat_orgp(2), 2.0e-6f);
        EXPECT_FLOAT_EQ(p->alpha_bfe_d(2), 1.0f);
    }
}

TEST(Readgw, UnreadableValueAfterLineNineIsPassedOver) {
    TempProject tp("input/hru");
    TempProject::set_line("full.gw", 14, "long");
    auto p = gw_parm();
    read_gw(*p, "full.gw");
    EXPECT_FLOAT_EQ(p->gw_nloss(2), std::exp(-0.693f / 50.0f));
    EXPECT_FLOAT_EQ(p->lat_orgn(2), 0.5f);
}

TEST(ReadgwDeath, RequiredLinesEndTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempProject tp("input/hru");
    {
        TempProject::write("test.gw", TempProject::lines("full.gw"));
        TempProject::keep_lines("test.gw", 8);
        auto p = gw_parm();
        EXPECT_EXIT(read_gw(*p, "test.gw"), ExitedWithCode(1), "110.*test\\.gw");
    }
    {
        TempProject::write("test.gw", TempProject::lines("full.gw"));
        TempProject::set_line("test.gw", 4, "soon");
        auto p = gw_parm();
        EXPECT_EXIT(read_gw(*p, "test.gw"), ExitedWithCode(1), "110.*test\\.gw.*line 4");
    }
}

// A value outside its bounds ends the run naming the file, the line, the
// variable and the value; a value that the reader replaces when it is at or
// below a threshold keeps that rule.
TEST(ReadgwDeath, ValuesOutsideTheirBoundsEndTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempProject tp("input/hru");
    const BoundCase cases[] = {
        {9, "1e38", "test\\.gw\", line 9: RCHRG_DP 1e\\+38 is outside 0 to 1"},
        {9, "-1e38", "line 9: RCHRG_DP -1e\\+38 is outside 0 to 1"},
        {9, "99999999999999999999", "line 9: RCHRG_DP 1e\\+20 is outside 0 to 1"},
        {2, "-5", "line 2: SHALLST -5 is outside 0 to 1e\\+05"},
        {5, "-99999", "line 5: ALPHA_BF -99999 is outside 0 to 100"},
        {3, "1e30", "line 3: DEEPST 1e\\+30 is above 1e\\+05"},
        {3, "1e6", "line 3: DEEPST 1e\\+06 is above 1e\\+05"},
        {2, "100001", "line 2: SHALLST 100001 is outside 0 to 1e\\+05"},
        {11, "2", "line 11: GW_SPYLD 2 is outside 0 to 1"},
        {17, "-1", "line 17: ALPHA_BF_D -1 is outside 0 to 100"},
        {7, "1e38", "line 7: GW_REVAP 1e\\+38 is outside 0 to 1"},  // the bank storage's revap
    };
    expect_bounds_end_the_run({.file = "test.gw", .from = "full.gw", .tail = "    | X"}, cases, [] {
        auto p = gw_parm();
        read_gw(*p, "test.gw");
    });
}

TEST(Readgw, ValuesThatTakeTheirDefaultsBelowAThresholdAreNotRefused) {
    TempProject tp("input/hru");
    TempProject::write("test.gw", TempProject::lines("full.gw"));
    TempProject::set_line("test.gw", 3, "-1e30");  // DEEPST: <= 0 takes 1000
    TempProject::set_line("test.gw", 4, "-1e30");  // GW_DELAY: below 0.1 takes 0.1
    TempProject::set_line("test.gw", 14, "-5");    // HLIFE_NGW: the basin's
    auto p = gw_parm();
    read_gw(*p, "test.gw");
    EXPECT_FLOAT_EQ(p->deepst(2), 1000.0f);
    EXPECT_FLOAT_EQ(p->delay(2), 0.1f);
    EXPECT_FLOAT_EQ(p->gw_nloss(2), std::exp(-0.693f / 50.0f));
}

// ---------------------------------------------------------- subsurface drains

TEST(Readsdr, ReadsWhatTheFileHolds) {
    TempProject tp("input/hru");
    struct Case { int lines; float re, sstmaxd; };
    for (const Case c : {Case{7, 20.0f, 12.0f}, Case{2, 20.0f, 3.0f}, Case{0, 9.0f, 3.0f}}) {
        SCOPED_TRACE(c.lines);
        auto l = TempProject::lines("full.sdr");
        l.resize(static_cast<std::size_t>(c.lines));
        TempProject::write("test.sdr", l);
        auto p = make_parm();
        p->ihru = 2;
        p->re(2) = 9.0f;
        p->sstmaxd(2) = 3.0f;
        p->units.open_read(112, "test.sdr");
        readsdr(*p);
        EXPECT_FALSE(p->units.is_open(112));
        EXPECT_FLOAT_EQ(p->re(2), c.re);
        EXPECT_FLOAT_EQ(p->sstmaxd(2), c.sstmaxd);
        if (c.lines == 7) {
            EXPECT_FLOAT_EQ(p->sdrain(2), 15000.0f);
            EXPECT_FLOAT_EQ(p->drain_co(2), 10.0f);
            EXPECT_FLOAT_EQ(p->pc(2), 1.5f);
            EXPECT_FLOAT_EQ(p->latksatf(2), 2.0f);
        }
    }
}

TEST(ReadsdrDeath, ValuesOutsideTheirBoundsEndTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempProject tp("input/hru");
    const BoundCase cases[] = {
        {2, "1e38", "test\\.sdr\", line 2: RE 1e\\+38 is above 10000"},
        {3, "1e38", "line 3: SDRAIN 1e\\+38 is above 1e\\+06"},
        {7, "99999999999999999999", "line 7: SSTMAXD 1e\\+20 is above 10000"},
    };
    expect_bounds_end_the_run({.file = "test.sdr", .from = "full.sdr"}, cases, [] {
        auto p = make_parm();
        p->ihru = 2;
        p->units.open_read(112, "test.sdr");
        readsdr(*p);
    });
}

// Values of 0 or below take the basin's later, however far below they lie.
TEST(Readsdr, ValuesBelowZeroAreNotRefused) {
    TempProject tp("input/hru");
    TempProject::write("test.sdr", TempProject::lines("full.sdr"));
    TempProject::set_line("test.sdr", 2, "-1e30");
    TempProject::set_line("test.sdr", 5, "-99999");
    auto p = make_parm();
    p->ihru = 2;
    p->units.open_read(112, "test.sdr");
    readsdr(*p);
    EXPECT_FLOAT_EQ(p->re(2), -1.0e30f);
    EXPECT_FLOAT_EQ(p->pc(2), -99999.0f);
    EXPECT_FLOAT_EQ(p->sstmaxd(2), 12.0f);
}

}  // namespace
}  // namespace zelk
