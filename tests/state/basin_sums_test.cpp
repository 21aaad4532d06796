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

}  // namespace
}  // namespace zelk
