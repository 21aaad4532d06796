// The management schedule at the year end of the day loop: a plant whose
// heat-unit row never came due (dormant all year) is harvested at the
// rollover, and a dated row still waiting is passed over.
#include <gtest/gtest.h>

#include <memory>

#include "common/result_files.h"
#include "common/test_sizes.h"
#include "run/run.h"
#include "state/allocate.h"
#include "state/parm.h"

namespace zelk {
namespace {

std::unique_ptr<Parm> one_hru_year(int idaf) {
    auto p = std::make_unique<Parm>();
    SmallCounts c;
    c.mhru = 1;
    c.iopera = 4;
    set_counts(*p, c);
    allocate_parms(*p);
    // The period cycle writes its rows.
    static const ResultFiles files;
    files.open(*p);
    p->nhru = 1;
    p->subtot = 1;
    p->hru_sub(1) = 1;
    p->iyr = 2001;
    p->nbyr = 1;
    p->idaf = idaf;
    p->pcpsim = 3;  // no weather
    p->sol_nly(1) = 1;
    p->sol_z(1, 1) = 500.0f;
    p->stsol_rd(1) = 500.0f;
    p->idc(1) = 6;
    p->hvsti(1) = 0.5f;
    return p;
}

TEST(ScheduleRollover, PendingHeatUnitRowsRunAtTheYearEnd) {
    // A dormant perennial that never reached the 1.2 of its heat units of
    // its harvest-and-kill row.
    auto p = one_hru_year(1);
    p->igro(1) = 1;
    p->idorm(1) = 1;
    p->idplt(1) = 1;
    p->bio_ms(1) = 3000.0f;
    p->hi_targ(1) = 0.4f;
    p->mgtop(1, 1) = 5;
    p->phu_op(1, 1) = 1.2f;
    p->mgtop(2, 1) = 17;
    p->phu_op(2, 1) = 1.2f;
    p->nopmx(1) = 2;
    p->nop(1) = 1;
    testing::internal::CaptureStdout();
    simulate(*p);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(p->igro(1), 0);
    EXPECT_EQ(p->bio_ms(1), 0.0f);
    EXPECT_FLOAT_EQ(p->sol_rsd(1, 1), 1800.0f);  // stover 0.6 x 3000, no roots
    // The marker behind the harvest held the cursor; the rollover moved it
    // on to the first row of the next year.
    EXPECT_EQ(p->nop(1), 1);
    EXPECT_EQ(p->yr_skip(1), 0);
    EXPECT_EQ(p->phubase(1), 0.0f);
}

TEST(ScheduleRollover, DatedRowStillWaitingIsPassedOver) {
    // The row of day 100 waits all year (no HRU day runs it here) and the
    // rollover passes over it.
    auto p = one_hru_year(1);
    p->mgtop(1, 1) = 13;
    p->idop(1, 1) = 100;
    p->mgt1iop(1, 1) = 4;
    p->mgtop(2, 1) = 13;
    p->idop(2, 1) = 200;
    p->mgtop(3, 1) = 17;
    p->idop(3, 1) = 200;
    p->nopmx(1) = 3;
    p->nop(1) = 1;
    p->imp_trig(1) = 0;
    testing::internal::CaptureStdout();
    simulate(*p);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(p->imp_trig(1), 0);  // never run
    EXPECT_EQ(p->nop(1), 2);
}

}  // namespace
}  // namespace zelk
