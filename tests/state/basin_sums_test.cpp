// Additions to the basin's sums: made at once on the run's thread, logged
// on a thread of the parallel walk and added in command order afterwards,
// which must give the sums of a walk on one thread bit for bit.
#include <gtest/gtest.h>

#include <vector>

#include "state/basin_sums.h"

namespace zelk {
namespace {

TEST(BasinSums, AnAdditionWithoutALogIsMadeAtOnce) {
    float s = 1.0f;
    basin_add(s, 2.5f);
    basin_add(s, -0.5f);
    EXPECT_EQ(s, 3.0f);
}

// Three commands whose additions are not associative in float: 1e8 + 1
// is 1e8 (the 1 is lost), while 1 + 1 + ... kept together would survive.
// Command 1 adds 1e8, command 2 adds 1 four times, command 3 adds -1e8;
// in command order the sum is (((1e8 + 1) + 1) + 1 + 1) - 1e8 = 0, while
// command 2's own subtotal added last would give 4.
TEST(BasinSums, LoggedAdditionsReplayedInCommandOrderGiveTheSumOfOneThread) {
    float serial = 0.0f;
    serial += 1.0e8f;
    for (int n = 0; n < 4; ++n) serial += 1.0f;
    serial += -1.0e8f;
    ASSERT_EQ(serial, 0.0f);

    float sum = 0.0f;
    float other = 10.0f;
    SumLog a;  // a lane that ran commands 1 and 3
    SumLog b;  // a lane that ran command 2
    t_sum_log = &a;
    a.mark(1);
    basin_add(sum, 1.0e8f);
    basin_add(other, 1.0f);
    a.mark(3);
    basin_add(sum, -1.0e8f);
    t_sum_log = &b;
    b.mark(2);
    for (int n = 0; n < 4; ++n) basin_add(sum, 1.0f);
    t_sum_log = nullptr;
    // Nothing is added before the replay.
    EXPECT_EQ(sum, 0.0f);
    EXPECT_EQ(other, 10.0f);
    EXPECT_EQ(a.size(), 3u);
    EXPECT_EQ(b.size(), 4u);

    a.replay(1);
    b.replay(1);  // b has no command 1
    a.replay(2);
    b.replay(2);
    a.replay(3);
    b.replay(3);
    EXPECT_EQ(sum, serial);
    EXPECT_EQ(other, 11.0f);

    // The logs are empty again after clear, and can be reused.
    a.clear();
    b.clear();
    EXPECT_EQ(a.size(), 0u);
    t_sum_log = &a;
    a.mark(7);
    basin_add(sum, 2.0f);
    t_sum_log = nullptr;
    a.replay(7);
    EXPECT_EQ(sum, 2.0f);
}

// A command that added nothing, or a mark repeated, leaves no entry.
TEST(BasinSums, EmptyCommandsReplayNothing) {
    float sum = 5.0f;
    SumLog log;
    t_sum_log = &log;
    log.mark(1);
    log.mark(2);
    basin_add(sum, 1.0f);
    log.mark(3);
    t_sum_log = nullptr;
    log.replay(1);
    EXPECT_EQ(sum, 5.0f);
    log.replay(2);
    EXPECT_EQ(sum, 6.0f);
    log.replay(3);
    EXPECT_EQ(sum, 6.0f);
}

// Rows: each HRU's values of the basin's day, one row per HRU. Values go
// to base[offsets[k]] in the order of the rows; the same rows added at
// once on the run's thread give the same sums bit for bit. The first
// target takes 1e8, then 1 from each of four HRUs, then -1e8 (see above).
TEST(BasinSums, RowsReplayedInCommandOrderGiveTheSumsOfOneThread) {
    constexpr int kOffsets[] = {2, 0};
    const float rows[][2] = {{1.0e8f, 3.0f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {-1.0e8f, 1.0f}};

    float direct[3] = {0.0f, 7.0f, 0.0f};
    for (const auto& r : rows) basin_add_row(direct, kOffsets, 2, r);
    EXPECT_EQ(direct[2], 0.0f);   // the four 1s are lost against 1e8
    EXPECT_EQ(direct[0], 6.0f);
    EXPECT_EQ(direct[1], 7.0f);  // not a target

    // Lane a: commands 1 (row 0) and 3 (row 5, and a scalar); lane b:
    // command 2 (rows 1 to 4).
    float logged[3] = {0.0f, 7.0f, 0.0f};
    float scalar = 0.0f;
    SumLog a;
    SumLog b;
    t_sum_log = &a;
    a.mark(1);
    basin_add_row(logged, kOffsets, 2, rows[0]);
    a.mark(3);
    basin_add(scalar, 2.0f);
    basin_add_row(logged, kOffsets, 2, rows[5]);
    t_sum_log = &b;
    b.mark(2);
    for (int r = 1; r <= 4; ++r) basin_add_row(logged, kOffsets, 2, rows[r]);
    t_sum_log = nullptr;
    EXPECT_EQ(logged[2], 0.0f);
    EXPECT_EQ(logged[0], 0.0f);
    EXPECT_EQ(a.size(), 5u);  // a scalar and two rows of two
    for (int tag = 1; tag <= 3; ++tag) {
        a.replay(tag);
        b.replay(tag);
    }
    for (int k = 0; k < 3; ++k) EXPECT_EQ(logged[k], direct[k]) << k;
    EXPECT_EQ(scalar, 2.0f);
}

}  // namespace
}  // namespace zelk
