// The year and day loop on a small record with the settings set directly:
// leap rule, first and last days, warm-up gating, counters, forecast
// switch-over, land-use pointer, management rollover, terminal lines; and
// the pass count with its snapshot and restarts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "land/random.h"
#include "run/run.h"
#include "run/run_detail.h"
#include "state/allocate.h"
#include "state/parm.h"
#include "common/result_files.h"
#include "common/test_sizes.h"
#include "input/startup_fixture.h"

namespace zelk {
namespace {

std::unique_ptr<Parm> sized() {
    auto p = std::make_unique<Parm>();
    SmallCounts c;
    c.mhru = 3;
    c.msub = 2;
    c.iopera = 5;
    set_counts(*p, c);
    allocate_parms(*p);
    // The period cycle writes its rows.
    static const ResultFiles files;
    files.open(*p);
    p->nhru = 3;
    p->subtot = 2;
    p->hru_sub(1) = 1;
    p->hru_sub(2) = 1;
    p->hru_sub(3) = 2;
    return p;
}

// Runs one pass with the terminal output captured.
std::string run_pass(Parm& p) {
    testing::internal::CaptureStdout();
    simulate(p);
    return testing::internal::GetCapturedStdout();
}

TEST(Simulate, CalendarOfThePass) {
    struct Case {
        int iyr, nbyr, idaf, idal;
        float days;      // dtot after the pass
        int last_month;  // i_mo after the pass
        int last_iida;
    };
    const Case cases[] = {
        {2000, 1, 0, 0, 366.0f, 1, 367},   // leap
        {2100, 1, 0, 0, 366.0f, 1, 367},   // leap: no century rule
        {1900, 1, 0, 0, 366.0f, 1, 367},
        {2001, 1, 0, 0, 365.0f, 1, 366},   // not leap
        {2001, 1, 100, 120, 21.0f, 5, 121},
        {2001, 2, 100, 0, 266.0f + 365.0f, 1, 366},  // from day 100 of 2001 to the end of 2002
        {2003, 2, 360, 5, 6.0f + 5.0f, 1, 6},
        {2001, 1, 400, 0, 0.0f, 0, 0},     // first day beyond the year: no day
        {2001, 1, 1, 400, 365.0f, 1, 366}, // last day held to the year's end
        {2001, 0, 0, 0, 0.0f, 0, 0},       // no year
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.iyr) + " nbyr " + std::to_string(c.nbyr) + " idaf " +
                     std::to_string(c.idaf) + " idal " + std::to_string(c.idal));
        auto p = sized();
        p->iyr = c.iyr;
        p->nbyr = c.nbyr;
        p->idaf = c.idaf;
        p->idal = c.idal;
        p->pcpsim = 2;  // the day's weather is generated
        gcycl(*p);
        run_pass(*p);
        EXPECT_EQ(p->dtot, c.days);
        EXPECT_EQ(p->curyr, c.nbyr + 1);
        EXPECT_EQ(p->iyr, c.iyr + c.nbyr);
        if (c.days > 0.0f) {
            EXPECT_EQ(p->i_mo, c.last_month);
            EXPECT_EQ(p->iida, c.last_iida);
        }
    }
}

TEST(Simulate, LeapTablesAndDayCounters) {
    auto p = sized();
    p->iyr = 2003;  // 2003, then leap 2004
    p->nbyr = 2;
    run_pass(*p);
    EXPECT_EQ(p->leapyr, 0);
    EXPECT_EQ(p->ndays(3), 60);
    EXPECT_EQ(p->ndays(13), 366);
    EXPECT_EQ(p->dtot, 731.0f);
    EXPECT_EQ(p->nd_30, 731 % 30);        // 1, 2, ..., 30, 1, ... from 0
    EXPECT_EQ(p->immo, 24);               // mo_chk starts at 0
    EXPECT_EQ(p->mo_chk, 12);
    EXPECT_EQ(p->ndmo(2), 28 + 29);
    EXPECT_EQ(p->ndmo(12), 62);
    // The daily reset ran: stress factors at 1.
    EXPECT_EQ(p->strsa(3), 1.0f);
    EXPECT_EQ(p->ncpest(1), 1);
}

TEST(Simulate, WarmUpYearsCountNoOutputDays) {
    auto p = sized();
    p->iyr = 2001;
    p->nbyr = 5;
    p->nyskip = 2;
    run_pass(*p);
    EXPECT_EQ(p->ndmo(1), 3 * 31);  // years 3 to 5 only
    EXPECT_EQ(p->ndmo(2), 28 + 29 + 28);
    EXPECT_EQ(p->iskip, 1);
    EXPECT_EQ(p->dtot, 365.0f * 4 + 366.0f);
}

TEST(Simulate, TerminalLines) {
    auto p = sized();
    p->iyr = 2001;
    p->nbyr = 2;
    p->idaf = 14;
    p->idal = 1;
    std::string out = run_pass(*p);
    EXPECT_EQ(out, "  Executing year    1\n  Executing year    2\n");

    auto q = sized();
    q->iyr = 2001;
    q->nbyr = 1;
    q->idaf = 14;
    q->idal = 15;
    q->ievent = 1;
    q->idt = 30;
    out = run_pass(*q);
    EXPECT_EQ(out, "  Executing year    1\n    2001  day:  14\n    2001  day:  15\n");

    q->idt = 60;  // hourly steps print no day line
    q->iyr = 2001;
    out = run_pass(*q);
    EXPECT_EQ(out, "  Executing year    1\n");
}

TEST(Simulate, ForecastSwitchOver) {
    auto p = sized();
    p->nhru = 0;  // no HRU draws from the streams after the switch-over
    p->iyr = 2003;
    p->nbyr = 1;
    p->idaf = 190;
    p->idal = 210;
    p->fcstyr = 2003;
    p->fcstday = 200;
    p->iscen = 2;
    p->igen = 5;
    p->pcpsim = p->tmpsim = p->rhsim = p->slrsim = p->wndsim = 1;
    p->fcst_reg(1) = 0;  // region 1
    p->fcst_reg(2) = 2;
    for (int r = 1; r <= 2; ++r)
        for (int m = 1; m <= 12; ++m) {
            const float v = 100.0f * static_cast<float>(r) + static_cast<float>(m);
            p->ftmpmx(m, r) = v;
            p->ftmpmn(m, r) = v + 0.5f;
            p->ftmpstdmx(m, r) = v + 0.25f;
            p->ftmpstdmn(m, r) = v + 0.75f;
            for (int k = 1; k <= 3; ++k) p->fpcp_stat(m, k, r) = v + static_cast<float>(k);
            p->fpr_w(1, m, r) = v / 1000.0f;
            p->fpr_w(2, m, r) = v / 2000.0f;
            p->fpr_w(3, m, r) = 9.0f;
        }
    p->pr_w.fill(-1.0f);
    run_pass(*p);
    EXPECT_EQ(p->pcpsim, 2);
    EXPECT_EQ(p->wndsim, 2);
    EXPECT_EQ(p->ffcst, 1);
    EXPECT_EQ(p->igen, 7);
    EXPECT_EQ(p->tmpmx(7, 1), 107.0f);
    EXPECT_EQ(p->tmpmx(7, 2), 207.0f);
    EXPECT_EQ(p->tmpstdmn(3, 2), 203.75f);
    EXPECT_EQ(p->pcp_stat(12, 3, 1), 115.0f);
    EXPECT_EQ(p->pr_w(2, 5, 2), 205.0f / 2000.0f);
    EXPECT_EQ(p->pr_w(3, 5, 2), -1.0f);  // third entry kept
    // The streams were seeded again with the new offset (nothing has drawn
    // from them since: the run has no HRU).
    auto fresh = sized();
    fresh->igen = 7;
    gcycl(*fresh);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(p->idg(k), fresh->idg(k));
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(p->rndseed(k, 1), fresh->rndseed(k, 1));
}

TEST(Simulate, ForecastOffsetAtTheTopOfTheIntRange) {
    auto p = sized();
    p->iyr = 2003;
    p->nbyr = 1;
    p->idaf = 199;
    p->idal = 201;
    p->fcstyr = 2003;
    p->fcstday = 200;
    p->iscen = 2;
    p->igen = 2147483647;
    run_pass(*p);
    EXPECT_EQ(p->igen, -2147483647);
    EXPECT_EQ(p->ffcst, 1);
}

TEST(Simulate, ForecastRegionBeyondTablesEndsTheRun) {
    auto p = sized();
    p->iyr = 2003;
    p->nbyr = 1;
    p->idaf = 199;
    p->idal = 201;
    p->fcstyr = 2003;
    p->fcstday = 200;
    p->fcst_reg(2) = 3;
    EXPECT_EXIT(simulate(*p), ::testing::ExitedWithCode(1), "subbasin 2: forecast region 3");
}

TEST(Simulate, LandUseUpdatePointer) {
    startup_test::TempProject dir("management");
    startup_test::TempProject::write("lu.dat", {"update", "1 0.5", "2 0.5", "3 1.0"});
    auto p = sized();
    p->iyr = 2001;
    p->nbyr = 2;
    p->no_lup = 1;
    p->ida_lup(1) = 50;
    p->iyr_lup(1) = 2001;
    p->fname(1) = "lu.dat";
    p->ida_lup(2) = 50;  // same date: its day is over when it comes up, so it is passed over
    p->iyr_lup(2) = 2001;
    p->fname(2) = "lu.dat";
    p->ida_lup(3) = 10;
    p->iyr_lup(3) = 2002;
    p->fname(3) = "lu.dat";
    run_pass(*p);
    EXPECT_EQ(p->no_lup, 4);

    auto q = sized();
    q->iyr = 2001;
    q->nbyr = 2;
    q->no_lup = 1;
    q->ida_lup(1) = 50;
    q->iyr_lup(1) = 2001;
    q->fname(1) = "lu.dat";
    q->ida_lup(2) = 10;
    q->iyr_lup(2) = 2003;  // after the run
    q->fname(2) = "lu.dat";
    run_pass(*q);
    EXPECT_EQ(q->no_lup, 2);
}

TEST(Simulate, YearEndRollover) {
    auto p = sized();
    p->iyr = 2001;
    p->nbyr = 2;
    p->idaf = 1;
    // HRU 1: plain schedule of 3 rows; the dormancy step moves it on.
    p->nopmx(1) = 3;
    p->nop(1) = 3;
    p->mgtop(1, 1) = 1;
    p->mgtop(2, 1) = 5;
    p->mgtop(3, 1) = 4;
    p->phubase(1) = 900.0f;
    // HRU 2: two end-of-year markers after the pointer's row.
    p->nopmx(2) = 4;
    p->nop(2) = 1;
    p->mgtop(1, 2) = 17;
    p->mgtop(2, 2) = 17;
    p->mgtop(3, 2) = 17;
    // HRU 3: a tree stand.
    p->idplt(3) = 1;
    p->idc(1) = 7;
    p->mat_yrs(1) = 10;
    p->curyr_mat(3) = 9;
    p->tnyld(3) = 60.0f;
    run_pass(*p);
    // Two years, each: dormancy (wrap 3 -> 1 -> 2), no marker.
    EXPECT_EQ(p->nop(1), 2);
    EXPECT_EQ(p->phubase(1), 0.0f);
    EXPECT_EQ(p->yr_skip(1), 0);
    // Year 1: dormancy 1 -> 2 (marker, no operation), marker step 2 -> 3,
    // row 3 is a marker: yr_skip. Year 2: dormancy clears it, 3 -> 4;
    // row 4 holds no marker.
    EXPECT_EQ(p->nop(2), 4);
    EXPECT_EQ(p->yr_skip(2), 0);
    EXPECT_EQ(p->curyr_mat(3), 10);  // 9 -> 10, then held at mat_yrs
    // Running mean: (0 x 1 + 60) / 2 = 30, then (30 x 2 + 60) / 3 = 40.
    EXPECT_FLOAT_EQ(p->tnylda(3), 40.0f);
}

TEST(Simulate, WhereEachHemisphereRollsOver) {
    // HRUs 1 and 2 lie north of the equator, HRU 3 south of it. A run from
    // day 180 or earlier rolls every HRU over at each year end; a later one
    // rolls the northern HRUs over at each year end and the southern one
    // on day 180 from the second year on, and not at a year end.
    struct Case {
        int idaf, nbyr, idal;
        int north_nop, south_nop;
        float south_phubase;
    };
    const Case cases[] = {
        {1, 2, 170, 3, 3, 0.0f},    // both year ends, in either hemisphere
        {180, 2, 0, 3, 3, 0.0f},    // still the year ends
        {200, 1, 0, 2, 1, 5.0f},    // no day 180 in the first year
        {200, 2, 170, 3, 1, 5.0f},  // the last year ends before day 180
        {200, 2, 0, 3, 2, 0.0f},    // day 180 of the second year
        {200, 3, 0, 4, 3, 0.0f},
    };
    for (const Case& c : cases) {
        auto p = sized();
        p->iyr = 2001;
        p->nbyr = c.nbyr;
        p->idaf = c.idaf;
        p->idal = c.idal;
        p->sub_lat(2) = -30.0f;
        for (int j = 1; j <= 3; ++j) {
            p->nopmx(j) = 5;
            p->nop(j) = 1;
            p->phubase(j) = 5.0f;
        }
        run_pass(*p);
        const std::string what = "first day " + std::to_string(c.idaf) + ", " + std::to_string(c.nbyr) + " years";
        for (int j = 1; j <= 2; ++j) {
            EXPECT_EQ(p->nop(j), c.north_nop) << "HRU " << j << ", " << what;
            EXPECT_EQ(p->phubase(j), 0.0f) << "HRU " << j << ", " << what;
        }
        EXPECT_EQ(p->nop(3), c.south_nop) << what;
        EXPECT_EQ(p->phubase(3), c.south_phubase) << what;
    }
}

TEST(Simulate, MonthlyDepositionIndexFollowsTheCalendar) {
    auto p = sized();
    p->iyr = 2001;
    p->nbyr = 3;
    p->nyskip = 1;
    p->idaf = 32;  // February
    p->iatmodep = 1;
    p->ifirstatmo = 1;
    p->atmofile = "dep.atm";
    p->iyr_atmo1 = 2001;
    p->mo_atmo1 = 1;
    run_pass(*p);
    // January 2001 is month 1, February month 2; the warm-up year moves
    // the index on by its 11 month ends, and the month-end output by the
    // 12 + 12 of the two printed years.
    EXPECT_EQ(p->mo_atmo, 2 + 11 + 24);
    EXPECT_EQ(p->ifirstatmo, 0);
}

TEST(Simulate, MonthlyDepositionBeyondItsTablesEndsTheRun) {
    auto p = sized();
    p->iyr = 2001;
    p->nbyr = 3;
    p->iatmodep = 1;
    p->ifirstatmo = 1;
    p->iyr_atmo1 = 2001;
    p->mo_atmo1 = 1;
    EXPECT_EXIT(simulate(*p), ::testing::ExitedWithCode(1),
                "monthly deposition records \\(iatmodep 1\\) but file.cio names no deposition file");
    p->atmofile = "dep.atm";
    p->iyr_atmo1 = 2002;  // starts after the first simulated month
    p->mo_atmo1 = 1;
    EXPECT_EXIT(simulate(*p), ::testing::ExitedWithCode(1),
                "dep.atm.*does not contain the first simulated month");
    p->iyr_atmo1 = 2000;  // a year early: the run would need month 48 of 36
    EXPECT_EXIT(simulate(*p), ::testing::ExitedWithCode(1),
                "dep.atm.*needs month 48.*holds 36 months");
    p->iyr_atmo1 = 2001;  // the run ends at month 36: fine
    run_pass(*p);
    EXPECT_EQ(p->mo_atmo, 1 + 36);  // every month end of the three printed years
    EXPECT_EQ(p->ifirstatmo, 0);
}

struct PassCase {
    int isproj, fcstcycles, iclb;
    int scenario;
    bool snapshot;
    int restarts;
};

TEST(Passes, CountSnapshotAndRestarts) {
    const PassCase cases[] = {
        {0, 1, 0, 1, false, 0}, {0, 0, 0, 1, false, 0}, {0, 3, 0, 3, true, 2},
        {1, 1, 0, 2, true, 1},  {1, 5, 0, 2, true, 1},  {2, 3, 0, 3, true, 2},
        {2, 1, 0, 1, false, 0}, {1, 3, 4, 2, true, 0},  {0, 1, 4, 1, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("isproj " + std::to_string(c.isproj) + " fcstcycles " +
                     std::to_string(c.fcstcycles) + " iclb " + std::to_string(c.iclb));
        auto p = sized();
        p->isproj = c.isproj;
        p->fcstcycles = c.fcstcycles;
        p->iclb = c.iclb;
        p->iyr = 1999;
        p->nbyr = 1;
        p->idaf = 1;
        p->idal = 3;
        p->hi_targ.fill(0.7f);
        // The passes write the yearly page headers of the run summaries.
        startup_test::TempProject dir("run");
        p->units.open_write(UnitRole::output, 26, "output.std");
        p->units.open_write(UnitRole::output, 19, "output2.std");
        decide_passes(*p);
        EXPECT_EQ(p->scenario, c.scenario);
        EXPECT_EQ(p->ivar_orig(1), c.snapshot ? 1999 : 0);
        EXPECT_EQ(p->hi_targ(1), c.isproj == 2 ? 0.0f : 0.7f);
        testing::internal::CaptureStdout();
        const int restarts = run_passes(*p);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(restarts, c.restarts);
        const int passes = c.iclb == 4 ? 0 : c.scenario;
        std::string expect;
        for (int k = 0; k < passes; ++k) expect += "  Executing year    1\n";
        EXPECT_EQ(out, expect);
        // Every pass simulated the same three days from the same year.
        EXPECT_EQ(p->iyr, passes > 0 ? 2000 : 1999);
        EXPECT_EQ(p->dtot, passes > 0 ? 3.0f : 0.0f);
    }
}

TEST(Startup, FirstHruTableAndRowLabels) {
    auto p = std::make_unique<Parm>();
    SmallCounts c;
    c.mhru = 4;
    c.msub = 3;
    set_counts(*p, c);
    allocate_parms(*p);
    const int sub[4] = {3, 1, 3, 1};
    const int seq[4] = {1, 1, 2, 12};
    for (int j = 1; j <= 4; ++j) {
        p->hru_sub(j) = sub[j - 1];
        p->hru_seq(j) = seq[j - 1];
    }
    fill_sub_hru(*p);
    EXPECT_EQ(p->sub_hru(1), 2);
    EXPECT_EQ(p->sub_hru(2), 5);  // no HRU: one past the last
    EXPECT_EQ(p->sub_hru(3), 1);
    p->hru_sub(2) = 123456;
    p->hru_seq(3) = 10000;
    fill_hru_labels(*p);
    EXPECT_EQ(p->subnum(1).view(), "00003");
    EXPECT_EQ(p->hruno(4).view(), "0012");
    EXPECT_EQ(p->subnum(2).view(), "*****");
    EXPECT_EQ(p->hruno(3).view(), "****");
}

}  // namespace
}  // namespace zelk
