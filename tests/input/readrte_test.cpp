// Reach and stream water-quality readers: complete files, files that end
// early with their defaults, the derived bank and bed values, the stream
// temperature sets, unreadable values and the fatal cases.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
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

constexpr const char* kRte = "reach.rte";
constexpr const char* kSwq = "reach.swq";
// Reach 2 has an entry in both the reach tables (3) and the subbasin temperature tables (2), and
// leaves entry 1 free to show whether a reader wrote to the wrong index.
constexpr int kR = 2;  // reach of the files

// Sets mch above msub on purpose: reach 3 then fits the reach tables but not the subbasin
// temperature tables, which one fatal case needs. The basin values differ from those in the
// complete file (ch_onco 7.0 against 12.0, ch_opco 0.8 against 3.0), so a check can tell a default
// from a value that was read.
std::unique_ptr<Parm> sized() {
    SmallCounts c;
    c.msub = 2;
    c.mch = 3;
    auto p = make_parm(c);
    p->irch = kR;
    p->prf_bsn = 1.5f;
    p->spcon_bsn = 0.0001f;
    p->spexp_bsn = 1.2f;
    p->ch_onco_bsn = 7.0f;
    p->ch_opco_bsn = 0.8f;
    return p;
}

// Takes a prepared Parm, for tests that must change irch, basinlevelcheck or earlier table values
// before the read. The unit has to be opened here first; readrte reads from unit 103 and leaves it
// closed.
void read_rte(Parm& p) {
    p.units.open_read(103, kRte);
    readrte(p);
}

std::unique_ptr<Parm> read_rte() {
    auto p = sized();
    read_rte(*p);
    return p;
}

// Same pattern for the water-quality file on unit 104. It needs only a sized Parm, not a reach
// file read beforehand.
void read_swq(Parm& p) {
    p.units.open_read(104, kSwq);
    readswq(p);
}

// ---------------------------------------------------------------- reach file

TEST(Readrte, CompleteFile) {
    TempProject tp("input/rte");
    auto p = read_rte();
    const Parm& q = *p;
    EXPECT_FLOAT_EQ(q.ch_w(2, kR), 12.5f);
    EXPECT_FLOAT_EQ(q.ch_d(kR), 1.2f);
    EXPECT_FLOAT_EQ(q.ch_s(2, kR), 0.004f);
    EXPECT_FLOAT_EQ(q.ch_l2(kR), 3.75f);
    EXPECT_FLOAT_EQ(q.ch_n(2, kR), 0.04f);
    EXPECT_FLOAT_EQ(q.ch_k(2, kR), 2.5f);
    EXPECT_FLOAT_EQ(q.ch_cov1(kR), 0.3f);
    EXPECT_FLOAT_EQ(q.ch_cov2(kR), 0.4f);
    EXPECT_FLOAT_EQ(q.ch_wdr(kR), 6.0f);
    EXPECT_FLOAT_EQ(q.alpha_bnk(kR), 0.05f);
    EXPECT_EQ(q.icanal(kR), 1);
    EXPECT_FLOAT_EQ(q.ch_onco(kR), 12.0f);
    EXPECT_FLOAT_EQ(q.ch_opco(kR), 3.0f);
    EXPECT_FLOAT_EQ(q.chside(kR), 1.5f);
    EXPECT_FLOAT_EQ(q.ch_bnk_bd(kR), 1.3f);
    EXPECT_FLOAT_EQ(q.ch_bed_bd(kR), 1.6f);
    EXPECT_FLOAT_EQ(q.ch_bnk_kd(kR), 0.1f);
    EXPECT_FLOAT_EQ(q.ch_bed_kd(kR), 0.15f);
    EXPECT_FLOAT_EQ(q.ch_bnk_d50(kR), 3.0f);
    EXPECT_FLOAT_EQ(q.ch_bed_d50(kR), 3000.0f);
    // Both critical stresses are above 0 in the file and so are kept as read. The erodibility
    // coefficients above are kept too, instead of being derived from these stresses.
    EXPECT_FLOAT_EQ(q.tc_bnk(kR), 4.0f);
    EXPECT_FLOAT_EQ(q.tc_bed(kR), 5.0f);
    // Each month has its own value, 0.1 up to 1.2, so a shifted or repeated month would show.
    for (int m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(q.ch_erodmo(kR, m), 0.1f * m) << m;
    EXPECT_EQ(q.ch_eqn(kR), 2);
    // Bank of 3 um: clay; bed of 3 mm: gravel.
    EXPECT_FLOAT_EQ(q.ch_bnk_cla(kR), 0.65f);
    EXPECT_FLOAT_EQ(q.ch_bnk_sil(kR), 0.15f);
    EXPECT_FLOAT_EQ(q.ch_bnk_san(kR), 0.15f);
    EXPECT_FLOAT_EQ(q.ch_bnk_gra(kR), 0.05f);
    EXPECT_FLOAT_EQ(q.ch_bed_cla(kR), 0.05f);
    EXPECT_FLOAT_EQ(q.ch_bed_sil(kR), 0.15f);
    EXPECT_FLOAT_EQ(q.ch_bed_san(kR), 0.15f);
    EXPECT_FLOAT_EQ(q.ch_bed_gra(kR), 0.65f);
    // Basin values, and the geometry kept for downcutting.
    EXPECT_FLOAT_EQ(q.prf(kR), 1.5f);
    EXPECT_FLOAT_EQ(q.spcon(kR), 0.0001f);
    EXPECT_FLOAT_EQ(q.spexp(kR), 1.2f);
    EXPECT_FLOAT_EQ(q.ch_di(kR), 1.2f);
    EXPECT_FLOAT_EQ(q.ch_li(kR), 3.75f);
    EXPECT_FLOAT_EQ(q.ch_si(kR), 0.004f);
    EXPECT_FLOAT_EQ(q.ch_wi(kR), 12.5f);
    // Stream temperature sets at the entry numbered like the reach.
    EXPECT_EQ(q.wtmpset_tmp, 2);
    EXPECT_EQ(q.wtmpset(kR), 2);
    EXPECT_EQ(q.wtmpset(1), 0);
    for (int k = 1; k <= 8; ++k) {
        EXPECT_FLOAT_EQ(q.wtmppara(kR, 1, k), static_cast<float>(k)) << k;
        // Set 2 holds 11 to 18, so its values cannot be confused with the 1 to 8 of set 1.
        EXPECT_FLOAT_EQ(q.wtmppara(kR, 2, k), 10.0f + k) << k;
    }
    // Neighbouring reach untouched; unit closed.
    EXPECT_FLOAT_EQ(q.ch_w(2, 1), 0.0f);
    EXPECT_FLOAT_EQ(q.ch_w(1, kR), 0.0f);
    EXPECT_FALSE(p->units.unit(103).is_open());
}

TEST(Readrte, EightLinesGiveTheDefaults) {
    TempProject tp("input/rte");
    TempProject::keep_lines(kRte, 8);
    // A bank cover of 1.0 leaves the computed critical stress unscaled, and it is also the value
    // the twelve monthly erodibilities take over below.
    TempProject::set_line(kRte, 8, "  1.0");
    auto p = read_rte();
    const Parm& q = *p;
    EXPECT_FLOAT_EQ(q.ch_cov1(kR), 1.0f);
    EXPECT_FLOAT_EQ(q.ch_cov2(kR), 0.0f);
    EXPECT_FLOAT_EQ(q.ch_wdr(kR), 3.5f);
    EXPECT_FLOAT_EQ(q.alpha_bnk(kR), 0.0f);
    EXPECT_EQ(q.icanal(kR), 0);
    EXPECT_EQ(q.ch_eqn(kR), 0);
    EXPECT_FLOAT_EQ(q.chside(kR), 2.0f);
    EXPECT_FLOAT_EQ(q.ch_onco(kR), 7.0f);
    EXPECT_FLOAT_EQ(q.ch_opco(kR), 0.8f);
    EXPECT_FLOAT_EQ(q.ch_bnk_d50(kR), 50.0f);
    EXPECT_FLOAT_EQ(q.ch_bnk_sil(kR), 0.65f);
    EXPECT_FLOAT_EQ(q.ch_bnk_cla(kR), 0.15f);
    EXPECT_FLOAT_EQ(q.ch_bnk_san(kR), 0.15f);
    EXPECT_FLOAT_EQ(q.ch_bnk_gra(kR), 0.05f);
    EXPECT_FLOAT_EQ(q.ch_bed_d50(kR), 500.0f);
    EXPECT_FLOAT_EQ(q.ch_bed_san(kR), 0.65f);
    EXPECT_FLOAT_EQ(q.ch_bnk_bd(kR), 1.4f);
    EXPECT_FLOAT_EQ(q.ch_bed_bd(kR), 1.5f);
    // Bank silt 0.65 and clay 0.15 give s = 80: 0.1 + 14.232 + 17.92 - 11.9808 = 20.2712, times
    // cover 1.0. The coefficient then follows as 0.2 / sqrt(20.2712), about 0.0444, so the stress
    // must be settled before it.
    EXPECT_NEAR(q.tc_bnk(kR), 20.2712f, 1e-3f);
    EXPECT_NEAR(q.ch_bnk_kd(kR), 0.2f / std::sqrt(20.2712f), 1e-5f);
    // The bed cover is 0 here, and so is the bed's critical stress. Dividing by its square root
    // would give infinity, so the coefficient is expected to be plain 0.2.
    EXPECT_FLOAT_EQ(q.tc_bed(kR), 0.0f);
    EXPECT_FLOAT_EQ(q.ch_bed_kd(kR), 0.2f);
    for (int m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(q.ch_erodmo(kR, m), 1.0f) << m;
    EXPECT_EQ(q.wtmpset(kR), 0);
}

// One line changed in the complete file, and the value it leads to.
struct LineCase {
    int line;
    std::string text;
    const char* what;
    // Returns float for every case, so integer results such as ch_eqn are cast inside the lambda.
    std::function<float(const Parm&)> get;
    float expected;
};

TEST(Readrte, RulesAfterReading) {
    const std::vector<LineCase> cases = {
        {6, "0.005", "ch_n low", [](const Parm& q) { return q.ch_n(2, kR); }, 0.01f},
        {6, "0.9", "ch_n high", [](const Parm& q) { return q.ch_n(2, kR); }, 0.70f},
        {4, "0.0", "ch_s", [](const Parm& q) { return q.ch_s(2, kR); }, 0.0001f},
        {4, "0.0", "ch_si", [](const Parm& q) { return q.ch_si(kR); }, 0.0001f},
        {5, "-1.0", "ch_l2", [](const Parm& q) { return q.ch_l2(kR); }, 0.001f},
        {5, "-1.0", "ch_li", [](const Parm& q) { return q.ch_li(kR); }, 0.001f},
        {9, "3.0", "cov2 kept with a transport equation", [](const Parm& q) { return q.ch_cov2(kR); }, 3.0f},
        {9, "40.0", "cov2 at most 25", [](const Parm& q) { return q.ch_cov2(kR); }, 25.0f},
        {9, "0.0", "cov2 of 0 becomes 1", [](const Parm& q) { return q.ch_cov2(kR); }, 1.0f},
        {25, "-3", "ch_eqn below 1", [](const Parm& q) { return static_cast<float>(q.ch_eqn(kR)); }, 0.0f},
        {20, "5.0", "d50 5 um is clay", [](const Parm& q) { return q.ch_bnk_cla(kR); }, 0.65f},
        {20, "50.0", "d50 50 um is silt", [](const Parm& q) { return q.ch_bnk_sil(kR); }, 0.65f},
        {20, "2000.0", "d50 2 mm is sand", [](const Parm& q) { return q.ch_bnk_san(kR); }, 0.65f},
        {21, "20000.0", "d50 at most 10000", [](const Parm& q) { return q.ch_bed_d50(kR); }, 10000.0f},
        // Bank clay 0.65 + silt 0.15: s = 80, times cover 0.3.
        {22, "-1.0", "tc_bnk negative computed", [](const Parm& q) { return q.tc_bnk(kR); },
         (0.1f + 0.1779f * 80.0f + 0.0028f * 6400.0f - 2.34e-5f * 512000.0f) * 0.3f},
        {18, "0.0", "ch_bnk_kd from tc_bnk", [](const Parm& q) { return q.ch_bnk_kd(kR); }, 0.1f},
        {24, "", "blank erodibility line takes cov1", [](const Parm& q) { return q.ch_erodmo(kR, 7); }, 0.3f},
        {10, "abc", "unreadable ch_wdr keeps 0 and is defaulted", [](const Parm& q) { return q.ch_wdr(kR); }, 3.5f},
        {10, "abc", "reading goes on past an unreadable line", [](const Parm& q) { return q.alpha_bnk(kR); }, 0.05f},
    };
    for (const LineCase& c : cases) {
        // A new project for each case, so that a line changed by one case is not still changed in
        // the next.
        TempProject tp("input/rte");
        TempProject::set_line(kRte, c.line, c.text);
        auto p = read_rte();
        float expected = c.expected;
        // Ties the expected coefficient to the stress actually stored. With the file's tc_bnk of
        // 4.0 it is 0.2 / 2 = 0.1, the same number as in the table.
        if (c.line == 18) expected = 0.2f / std::sqrt(p->tc_bnk(kR));
        // The tolerance is relative above 1 and absolute below: an expected 10000 may be off by
        // 0.1, an expected 0.3 by 0.00001.
        EXPECT_NEAR(c.get(*p), expected, 1e-5f * std::fmax(1.0f, std::fabs(expected))) << c.what;
    }
}

TEST(Readrte, CoverFactorsUnderStreamPower) {
    // Stream power method: cover factors are fractions; 3 becomes 1.
    TempProject tp("input/rte");
    TempProject::set_line(kRte, 8, "3.0");
    TempProject::set_line(kRte, 9, "-0.5");
    TempProject::set_line(kRte, 25, "0");
    auto p = read_rte();
    EXPECT_FLOAT_EQ(p->ch_cov1(kR), 1.0f);
    EXPECT_FLOAT_EQ(p->ch_cov2(kR), 0.0f);
    EXPECT_EQ(p->ch_eqn(kR), 0);
}

TEST(Readrte, TemperatureSets) {
    {
        // Basin-wide sets: the count and the sets are not read.
        TempProject tp("input/rte");
        auto p = sized();
        p->basinlevelcheck = 1;
        read_rte(*p);
        EXPECT_EQ(p->wtmpset(kR), 0);
        EXPECT_FLOAT_EQ(p->wtmppara(kR, 1, 1), 0.0f);
        EXPECT_EQ(p->ch_eqn(kR), 2);
    }
    for (const char* count : {"0", ""}) {
        // A count of 0, or none, leaves the earlier sets.
        TempProject tp("input/rte");
        TempProject::keep_lines(kRte, 26);
        TempProject::set_line(kRte, 26, count);
        if (std::string(count).empty()) TempProject::keep_lines(kRte, 25);
        auto p = sized();
        // Values other than 0 are planted beforehand; with a table still at 0, an overwrite by 0
        // would go unnoticed.
        p->wtmpset(kR) = 3;
        p->wtmppara(kR, 1, 1) = 9.0f;
        read_rte(*p);
        EXPECT_EQ(p->wtmpset(kR), 3) << "count '" << count << "'";
        EXPECT_FLOAT_EQ(p->wtmppara(kR, 1, 1), 9.0f);
    }
    {
        // A negative count names no set: the run ends at its line (the
        // routing commands' check would refuse it later, naming no file).
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        TempProject tp("input/rte");
        TempProject::keep_lines(kRte, 26);
        TempProject::set_line(kRte, 26, "-1");
        EXPECT_EXIT(read_rte(), ::testing::ExitedWithCode(1),
                    "reach.rte\", line 26: -1 stream temperature sets; the count cannot be negative");
    }
}

TEST(ReadrteDeath, FatalCases) {
    {
        TempProject tp("input/rte");
        // One line short of the eight that are required, so the missing line is fatal and not
        // defaulted.
        TempProject::keep_lines(kRte, 7);
        EXPECT_EXIT(read_rte(), ::testing::ExitedWithCode(1),
                    "unit 103.*reach.rte.*end of file after line 7");
    }
    {
        TempProject tp("input/rte");
        TempProject::keep_lines(kRte, 5);
        TempProject::set_line(kRte, 5, "x1");
        EXPECT_EXIT(read_rte(), ::testing::ExitedWithCode(1), "unit 103.*reach.rte.*line 5");
    }
    {
        TempProject tp("input/rte");
        TempProject::keep_lines(kRte, 27);
        EXPECT_EXIT(read_rte(), ::testing::ExitedWithCode(1),
                    "unit 103.*reach.rte.*end of file after line 27");
    }
    {
        TempProject tp("input/rte");
        // The count is refused on its own line; otherwise the run would end for lack of lines, as
        // the file holds only two sets.
        TempProject::set_line(kRte, 26, "5");
        EXPECT_EXIT(read_rte(), ::testing::ExitedWithCode(1),
                    "reach.rte.*line 26: 5 stream temperature sets; at most 4 are allowed");
    }
    {
        // A set must average the air temperature over 1 to 30 days (its 8th
        // value): a lag of 0.5 days is refused on the set's line.
        TempProject tp("input/rte");
        TempProject::set_line(kRte, 28, "  11.0 12.0 13.0 14.0 15.0 16.0 17.0 0.5");
        EXPECT_EXIT(read_rte(), ::testing::ExitedWithCode(1),
                    "reach.rte.*line 28: stream temperature parameter set 2: air temperature lag of 0 is "
                    "outside 1\\.\\.30, days");
    }
    {
        // Reach 3 has reach tables but no subbasin temperature entry.
        TempProject tp("input/rte");
        auto p = sized();
        p->irch = 3;
        EXPECT_EXIT(read_rte(*p), ::testing::ExitedWithCode(1),
                    "reach.rte.*line 26: stream temperature sets of reach 3: the temperature "
                    "tables hold subbasins 1 to 2");
    }
    // The two numbers just outside the reach tables, which hold 1 to 3.
    for (int r : {0, 4}) {
        TempProject tp("input/rte");
        auto p = sized();
        p->irch = r;
        const std::string msg = "unit 103, file \"reach.rte\": reach number " + std::to_string(r) +
                                " is outside 1..3, the size of the reach tables";
        EXPECT_EXIT(read_rte(*p), ::testing::ExitedWithCode(1), msg);
        p->units.close(103);
        // Each death statement runs in a child process, so the first leaves this p unread and with
        // irch still at r for the second reader.
        EXPECT_EXIT(read_swq(*p), ::testing::ExitedWithCode(1),
                    "unit 104.*reach.swq.*reach number " + std::to_string(r) + " is outside");
    }
}

// A main channel without width or depth: refused on its line. (Before,
// such a reach had no cross-section to route through and kept all its
// inflow for good while the run ended normally; a width or depth near 0
// overflowed its travel times.)
TEST(ReadrteDeath, ChannelWithoutWidthOrDepth) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Two separate messages are covered. Zero and negative values are "not above 0", while a
    // positive value under 0.001 is "below 0.001". Even 1e-45 must get the second one and not be
    // taken for 0. The value is printed as a number, so "0.000" is reported as 0.
    const BoundCase cases[] = {
        {2, "0", "reach\\.rte\", line 2: CH_W2 0 is not above 0: a main channel needs a width and a depth"},
        {2, "-12.5", "line 2: CH_W2 -12.5 is not above 0"},
        {3, "-1", "line 3: CH_D -1 is not above 0: a main channel needs a width and a depth"},
        {3, "0.000", "line 3: CH_D 0 is not above 0"},
        // A positive dimension too small for the cross-section's divisions.
        {2, "1e-45", "line 2: CH_W2 1e-45 is below 0.001: a main channel needs a width and a depth"},
        {3, "1e-38", "line 3: CH_D 1e-38 is below 0.001"},
    };
    expect_bounds_end_the_run({.folder = "input/rte", .file = kRte, .tail = "    | X", .prefix = "unit 103.*"}, cases,
                              [] { read_rte(); });
}

// Values that are not numbers or lie outside what their meaning allows, in
// the reach file and in the stream water-quality file.
TEST(ReadrteDeath, ValuesOutsideTheirBoundsEndTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The wording follows the rules of each field. Where a low value is replaced by a default, as
    // for CH_S2, only an upper bound is named; where none is, as for CH_K2, both ends are. The
    // plus sign and the parentheses are escaped because the messages are matched as regular
    // expressions. Fields that share a line are told apart by month or set number.
    const BoundCase reach[] = {
        {2, "1e38", "reach\\.rte\", line 2: CH_W2 1e\\+38 is outside 0 to 1e\\+05"},
        {3, "99999999999999999999", "line 3: CH_D 1e\\+20 is outside 0 to 10000"},
        {4, "1e38", "line 4: CH_S2 1e\\+38 is above 10"},
        {5, "99999999999999999999", "line 5: CH_L2 1e\\+20 is above 10000"},
        {7, "-99999", "line 7: CH_K2 -99999 is outside 0 to 1e\\+05"},
        {10, "1e38", "line 10: CH_WDR 1e\\+38 is above 10000"},
        {11, "99999", "line 11: ALPHA_BNK 99999 is above 100"},
        {15, "1e38", "line 15: CHSIDE 1e\\+38 is above 1000"},
        {16, "99999", "line 16: CH_BNK_BD 99999 is above 10"},
        {19, "1e38", "line 19: CH_BED_KD 1e\\+38 is above 1000"},
        {22, "1e38", "line 22: CH_BNK_TC 1e\\+38 is above 10000"},
        {24, "  0.10  0.20 -1.00", "line 24: CH_ERODMO \\(month 3\\) -1 is outside 0 to 25"},
        {28, "  400.0 12.0 13.0 14.0 15.0 16.0 17.0 18.0",
         "line 28: first day of the season \\(set 2\\) 400 is outside 0 to 366"},
        {27, "  1.0 2.0 3.0 1e38 5.0 6.0 7.0 8.0", "line 27: groundwater coefficient \\(set 1\\) 1e\\+38"},
        {27, "  1.0 2.0 3.0 4.0 5.0 6.0 7.0 1e38", "line 27: air temperature lag \\(set 1\\) 1e\\+38"},
    };
    // RK3 is the one here with a lower bound, and that bound is -10: moderate negative values are
    // allowed, so -99999 is refused instead of being replaced by a default.
    const BoundCase quality[] = {
        {3, "1e38", "reach\\.swq\", line 3: RS1 1e\\+38 is above 1000"},
        {12, "-99999", "line 12: RK3 -99999 is outside -10 to 1000"},
        {17, "99999", "line 17: BC2 99999 is above 1000"},
        {23, "99999999999999999999", "line 23: CHPST_KOC 1e\\+20 is above 1000"},
        {27, "1e38", "line 27: SEDPST_CONC 1e\\+38 is above 1e\\+09"},
        {30, "1e38", "line 30: SEDPST_ACT 1e\\+38 is above 100"},
    };
    // Each call reads into a newly sized Parm, so no case sees values stored by another.
    expect_bounds_end_the_run({.folder = "input/rte", .file = kRte, .tail = "    | X", .prefix = "unit 103.*"}, reach,
                              [] { read_rte(*sized()); });
    expect_bounds_end_the_run({.folder = "input/rte", .file = kSwq, .tail = "    | X", .prefix = "unit 104.*"},
                              quality, [] { read_swq(*sized()); });
}

// Values far out that the readers replace or clamp by their rules are not
// refused: each takes its default.
TEST(Readrte, ValuesThatTakeTheirDefaultsAreNotRefused) {
    TempProject tp("input/rte");
    TempProject::set_line(kRte, 4, "-1e38");   // CH_S2: <= 0 takes 0.0001
    TempProject::set_line(kRte, 5, "-1e38");   // CH_L2: <= 0 takes 0.001
    TempProject::set_line(kRte, 6, "1e38");    // CH_N2: at most 0.70
    TempProject::set_line(kRte, 8, "1e38");    // CH_COV1: at most 25 (sediment method 2)
    TempProject::set_line(kRte, 14, "-1e38");  // CH_OPCO: the basin's
    TempProject::set_line(kRte, 20, "1e38");   // CH_BNK_D50: at most 10000
    TempProject::set_line(kRte, 23, "-1e38");  // CH_BED_TC: computed
    TempProject::set_line(kSwq, 3, "-1e38");   // RS1: 1.0
    TempProject::set_line(kSwq, 21, "-1e38");  // CHPST_REA: 0.007
    auto p = read_rte();
    read_swq(*p);
    const Parm& q = *p;
    EXPECT_FLOAT_EQ(q.ch_s(2, kR), 0.0001f);
    EXPECT_FLOAT_EQ(q.ch_l2(kR), 0.001f);
    EXPECT_FLOAT_EQ(q.ch_n(2, kR), 0.70f);
    EXPECT_FLOAT_EQ(q.ch_cov1(kR), 25.0f);
    EXPECT_FLOAT_EQ(q.ch_opco(kR), 0.8f);
    EXPECT_FLOAT_EQ(q.ch_bnk_d50(kR), 10000.0f);
    // Being positive and finite is enough to show that -1e38 was replaced by a computed stress.
    // The bed cover is 0.4 here, so the result is not 0 as it is in the eight-line file.
    EXPECT_GT(q.tc_bed(kR), 0.0f);
    EXPECT_TRUE(std::isfinite(q.tc_bed(kR)));
    EXPECT_FLOAT_EQ(q.rs1(kR), 1.0f);
    EXPECT_FLOAT_EQ(q.chpst_rea(kR), 0.007f);
}

// ---------------------------------------------------------------- water quality

TEST(Readswq, CompleteFile) {
    TempProject tp("input/rte");
    auto p = sized();
    read_swq(*p);
    const Parm& q = *p;
    const float want[] = {0.2f, 0.1f, 0.3f, 0.04f, 0.06f, 1.5f, 1.7f, 1.2f, 2.4f, 0.48f, 1.2f, 1.3f, 1.4f,
                          0.72f, 0.96f, 0.24f, 0.48f, 0.01f, 0.02f, 0.03f, 0.9f, 0.004f, 0.005f, 2.0f,
                          0.06f, 0.003f, 0.04f};
    // Must list the fields in the same order as want, since the two arrays are compared by index.
    const float got[] = {q.rs1(kR), q.rs2(kR), q.rs3(kR), q.rs4(kR), q.rs5(kR), q.rs6(kR), q.rs7(kR),
                         q.rk1(kR), q.rk2(kR), q.rk3(kR), q.rk4(kR), q.rk5(kR), q.rk6(kR), q.bc1(kR),
                         q.bc2(kR), q.bc3(kR), q.bc4(kR), q.chpst_rea(kR), q.chpst_vol(kR),
                         q.chpst_koc(kR), q.chpst_stl(kR), q.chpst_rsp(kR), q.chpst_mix(kR),
                         q.sedpst_conc(kR), q.sedpst_rea(kR), q.sedpst_bry(kR), q.sedpst_act(kR)};
    for (int k = 0; k < 27; ++k) EXPECT_FLOAT_EQ(got[k], want[k]) << "value " << k + 1;
    EXPECT_FALSE(p->units.unit(104).is_open());
}

TEST(Readswq, DefaultsAndSubDailyRates) {
    {
        // Ends after line 9: the rate constants rs1-rs7 read, all else defaulted.
        TempProject tp("input/rte");
        TempProject::keep_lines(kSwq, 9);
        auto p = sized();
        read_swq(*p);
        const Parm& q = *p;
        EXPECT_FLOAT_EQ(q.rs7(kR), 1.7f);
        EXPECT_FLOAT_EQ(q.rk1(kR), 1.71f);
        EXPECT_FLOAT_EQ(q.rk2(kR), 1.0f);
        // The default of rk3 is 0, so leaving the value out and giving 0 mean the same.
        EXPECT_FLOAT_EQ(q.rk3(kR), 0.0f);
        EXPECT_FLOAT_EQ(q.rk4(kR), 2.0f);
        EXPECT_FLOAT_EQ(q.rk5(kR), 2.0f);
        EXPECT_FLOAT_EQ(q.rk6(kR), 1.71f);
        EXPECT_FLOAT_EQ(q.bc1(kR), 0.55f);
        EXPECT_FLOAT_EQ(q.bc2(kR), 1.1f);
        EXPECT_FLOAT_EQ(q.bc3(kR), 0.21f);
        EXPECT_FLOAT_EQ(q.bc4(kR), 0.35f);
        EXPECT_FLOAT_EQ(q.chpst_rea(kR), 0.007f);
        EXPECT_FLOAT_EQ(q.chpst_vol(kR), 0.01f);
        EXPECT_FLOAT_EQ(q.chpst_koc(kR), 0.0f);
        EXPECT_FLOAT_EQ(q.chpst_stl(kR), 1.0f);
        EXPECT_FLOAT_EQ(q.chpst_rsp(kR), 0.002f);
        EXPECT_FLOAT_EQ(q.chpst_mix(kR), 0.001f);
        EXPECT_FLOAT_EQ(q.sedpst_conc(kR), 0.0f);
        EXPECT_FLOAT_EQ(q.sedpst_rea(kR), 0.05f);
        EXPECT_FLOAT_EQ(q.sedpst_bry(kR), 0.002f);
        EXPECT_FLOAT_EQ(q.sedpst_act(kR), 0.03f);
    }
    {
        // Empty file: every default; an unreadable value is defaulted too.
        TempProject tp("input/rte");
        // No line is required in this file, in contrast to the reach file with its eight.
        TempProject::write(kSwq, {});
        auto p = sized();
        read_swq(*p);
        EXPECT_FLOAT_EQ(p->rs1(kR), 1.0f);
        EXPECT_FLOAT_EQ(p->rs2(kR), 0.05f);
        EXPECT_FLOAT_EQ(p->rs3(kR), 0.5f);
        EXPECT_FLOAT_EQ(p->rs4(kR), 0.05f);
        EXPECT_FLOAT_EQ(p->rs5(kR), 0.05f);
        EXPECT_FLOAT_EQ(p->rs6(kR), 2.5f);
        EXPECT_FLOAT_EQ(p->rs7(kR), 2.5f);
        EXPECT_FLOAT_EQ(p->sedpst_act(kR), 0.03f);
    }
    {
        TempProject tp("input/rte");
        TempProject::set_line(kSwq, 3, "oops");
        auto p = sized();
        read_swq(*p);
        EXPECT_FLOAT_EQ(p->rs1(kR), 1.0f);
        EXPECT_FLOAT_EQ(p->rs2(kR), 0.1f);
        EXPECT_FLOAT_EQ(p->chpst_rea(kR), 0.01f);
    }
    {
        // Sub-daily run: the in-stream process rates per hour, rk3 too.
        TempProject tp("input/rte");
        auto p = sized();
        // Set before the read, because readswq itself does the division by 24. For example rk3 is
        // stored as 0.48 / 24 = 0.02.
        p->ievent = 1;
        read_swq(*p);
        const Parm& q = *p;
        EXPECT_FLOAT_EQ(q.rs1(kR), 0.2f / 24.0f);
        EXPECT_FLOAT_EQ(q.rs5(kR), 0.06f / 24.0f);
        EXPECT_FLOAT_EQ(q.rk1(kR), 1.2f / 24.0f);
        EXPECT_FLOAT_EQ(q.rk3(kR), 0.48f / 24.0f);
        EXPECT_FLOAT_EQ(q.rk4(kR), 1.2f / 24.0f);
        EXPECT_FLOAT_EQ(q.bc4(kR), 0.48f / 24.0f);
        // These are not divided: rs6, rk5, rk6 and chpst_rea keep the number in the file even in a
        // sub-daily run.
        EXPECT_FLOAT_EQ(q.rs6(kR), 1.5f);
        EXPECT_FLOAT_EQ(q.rk5(kR), 1.3f);
        EXPECT_FLOAT_EQ(q.rk6(kR), 1.4f);
        EXPECT_FLOAT_EQ(q.chpst_rea(kR), 0.01f);
    }
}

}  // namespace
}  // namespace zelk
