// Stream temperature in the earlier variant: parameter sets of 8 values,
// and no water temperature below 0.1 deg C.
#include <gtest/gtest.h>

#include "channel/stream_temperature.h"
#include "channel/stream_temperature_fixture.h"

namespace zelk {
namespace {

TEST(CalRchwtmp2Early, SetsOfEightValues) {
    auto p = temperature_reach(1000.0f, 10.0f, 10.0f, 0.05f, 5, 4.0f);
    EXPECT_EQ(p->wtmppara.extent(3), 8);
}

// Water at 0.1 deg C, air at `air`, half the way (0.05 + 0.5 * air):
// every result below 0.1
// becomes 0.1 (0.06 and 0.05 too, which the full build keeps).
TEST(CalRchwtmp2Early, NothingBelowATenthOfADegree) {
    struct Case {
        float air, t;
    };
    const Case cases[] = {{0.0f, 0.1f}, {0.02f, 0.1f}, {-1.0f, 0.1f}, {0.1f, 0.1f}, {0.3f, 0.2f}, {2.0f, 1.05f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.air);
        auto p = temperature_reach(1000.0f, 0.1f, 10.0f, 0.05f, 1, c.air);
        EXPECT_NEAR(cal_rchwtmp2(*p), c.t, 1e-6f);
    }
}

}  // namespace
}  // namespace zelk
