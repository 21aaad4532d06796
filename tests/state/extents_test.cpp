// The derived bounds of the record and the end of a run whose counts
// cannot be held.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>

#include "state/allocate.h"
#include "state/dimensions.h"
#include "state/extents.h"
#include "state/parm.h"
#include "common/test_sizes.h"

namespace zelk {
namespace {

struct Case {
    const char* what;
    int mhru, msub, mch, msdb, nstep;
    std::int64_t msdb_1, msub_mch_1, mhru_mch, mhru_20, nstep_1, nstep_4, nstep_3_1;
};

TEST(Extents, DerivedForms) {
    constexpr std::int64_t big = INT_MAX;
    const Case cases[] = {
        // what                 mhru  msub  mch  msdb nstep   msdb+1 max+1 max(h,c) max(h,20) n+1 4n 3n+1
        {"normal", 40, 5, 3, 4, 25, 5, 6, 40, 40, 26, 100, 76},
        {"more reaches", 12, 3, 7, 1, 3, 2, 8, 12, 20, 4, 12, 10},
        {"reaches above HRUs", 6, 2, 9, 1, 1, 2, 10, 9, 20, 2, 4, 4},
        {"no septic database, no sub-daily step", 2, 1, 1, 0, 2, 1, 2, 2, 20, 3, 8, 7},
        {"zero counts", 0, 0, 0, 0, 0, 1, 1, 0, 20, 1, 0, 1},
        {"negative counts", -5, -3, -7, -1, -1, 0, 0, 0, 20, 0, 0, 0},
        {"far negative", -9, -9, -9, -9, -9, 0, 0, 0, 20, 0, 0, 0},
        {"negative sub, positive reach", 1, -4, 2, -2, -2, 0, 3, 2, 20, 0, 0, 0},
        {"largest counts", INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, big + 1, big + 1, big, big,
         big + 1, 4 * big, 3 * big + 1},
    };
    for (const Case& c : cases) {
        DimensionCounts d;
        d.mhru = c.mhru;
        d.msub = c.msub;
        d.mch = c.mch;
        d.msdb = c.msdb;
        d.nstep = c.nstep;
        const Extents e = derive_extents(d);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(e.msdb_1, c.msdb_1);
        EXPECT_EQ(e.msub_mch_1, c.msub_mch_1);
        EXPECT_EQ(e.mhru_mch, c.mhru_mch);
        EXPECT_EQ(e.mhru_20, c.mhru_20);
        EXPECT_EQ(e.nstep_1, c.nstep_1);
        EXPECT_EQ(e.nstep_4, c.nstep_4);
        EXPECT_EQ(e.nstep_3_1, c.nstep_3_1);
        // Plain counts take the empty-dimension rule alone.
        EXPECT_EQ(e.mhru, c.mhru < 1 ? 0 : c.mhru);
        EXPECT_EQ(e.nstep, c.nstep < 1 ? 0 : c.nstep);
    }
}

TEST(Extents, ArraysTakeTheDerivedBounds) {
    auto p = std::make_unique<Parm>();
    SmallCounts c;
    c.mhru = 3;
    c.msub = 5;
    c.mch = 3;
    c.msdb = 0;
    c.nstep = 2;
    set_counts(*p, c);
    allocate_parms(*p);
    EXPECT_EQ(p->sptqs.extent(1), 1);
    EXPECT_EQ(p->sptfcolis.extent(1), 1);
    EXPECT_EQ(p->ipdhru.extent(1), 20);
    EXPECT_EQ(p->ch_d.extent(1), 6);
    EXPECT_EQ(p->rchdy.extent(1), 62);
    EXPECT_EQ(p->rchdy.extent(2), 6);
    EXPECT_EQ(p->wurch.extent(2), 6);
    EXPECT_EQ(p->tmpav.extent(1), 3);
    EXPECT_EQ(p->precipdt.extent(1), 3);
    EXPECT_EQ(p->hrnopcp.lbound(2), 0);
    EXPECT_EQ(p->hrnopcp.ubound(2), 2);
    EXPECT_EQ(p->uh.extent(2), 7);
    EXPECT_EQ(p->hqdsave.extent(2), 8);
    EXPECT_EQ(p->hsdsave.extent(2), 8);
    // Literal extents.
    EXPECT_EQ(p->ndays.extent(1), 13);
    EXPECT_EQ(p->values.extent(1), 8);
    EXPECT_EQ(p->wshd_aamon.extent(2), 8);
}

TEST(Extents, CountsTooLargeEndTheRunBeforeAnyStorageIsTaken) {
    // Each pesticide-by-HRU-by-layer table would need more bytes than a
    // 64-bit size can say, while every single count is an ordinary number.
    EXPECT_EXIT(
        {
            auto p = std::make_unique<Parm>();
            SmallCounts c;
            c.mhru = 3'000'000;
            c.mlyr = 3'000'000;
            c.mpst = 3'000'000;
            set_counts(*p, c);
            allocate_parms(*p);
        },
        ::testing::ExitedWithCode(1), "array size overflow: cannot create array (orig_)?solpst|sol_pst");
}

TEST(Extents, StateLargerThanAddressableEndsTheRun) {
    // No single array overflows, but all of them together do.
    EXPECT_EXIT(
        {
            auto p = std::make_unique<Parm>();
            SmallCounts c;
            c.mhru = 1 << 29;  // a soil table takes 2^60 bytes
            c.mlyr = 1 << 29;
            set_counts(*p, c);
            allocate_parms(*p);
        },
        ::testing::ExitedWithCode(1), "array size overflow.*does not fit");
}

// The size of the record is known before anything is allocated: a record
// larger than the memory (here a limit set for the test, so nothing large is
// ever taken) ends the run naming the inputs that drive the size, the
// largest first, and not those that add little.
TEST(Extents, RecordLargerThanTheMemoryNamesItsInputs) {
    const auto sized = [](int mrg, int mhru) {
        auto p = std::make_unique<Parm>();
        SmallCounts c;
        c.mrg = mrg;
        c.mhru = mhru;
        set_counts(*p, c);
        p->count_sources = {{"mhru", "subbasin file \"s.sub\", line 53: " + std::to_string(mhru) + " HRUs"},
                            {"mrg", "file.cio line 19: " + std::to_string(mrg) + " precipitation gauges"},
                            {"mch", "routing command file \"fig.fig\": 1 reach commands"}};
        return p;
    };
    EXPECT_EXIT(allocate_parms(*sized(1'000'000, 2), 8 << 20), ::testing::ExitedWithCode(1),
                "^file\\.cio line 19: 1000000 precipitation gauges need [0-9]+ MB: the model state needs [0-9]+ MB, "
                "more than the limit of 8 MB set for this run");
    EXPECT_EXIT(allocate_parms(*sized(1'000'000, 5'000), 8 << 20), ::testing::ExitedWithCode(1),
                "^subbasin file \"s\\.sub\", line 53: 5000 HRUs need [0-9]+ MB; file\\.cio line 19: 1000000 "
                "precipitation gauges need [0-9]+ MB: the model state needs");
    // Within the limit the record is made.
    auto p = sized(1'000, 2);
    allocate_parms(*p, 64 << 20);
    EXPECT_EQ(p->elevp.extent(1), 1'000);
    EXPECT_GT(machine_memory(), std::int64_t{64} << 20);
}

}  // namespace
}  // namespace zelk
