// The algae's preference for ammonium: nh4 p_n / (1e-6 + nh4 p_n + (1 -
// p_n) no3), a share from 0 to 1 for concentrations of 0 or more. A
// concentration below 0 (water that lost more than it held) could make the
// divisor 0 or tiny; the share is then 0 instead of a division by zero or a
// share far outside 0..1.
#include <gtest/gtest.h>

#include "channel/quality_fixture.h"
#include "channel/quality_kinetics.h"

namespace zelk {
namespace {

TEST(AmmoniumPreference, AShareFrom0To1AndNoneWhereTheDivisorFails) {
    auto p = reach_record(1, 2);
    quality_constants(*p, 1);  // p_n 0.5
    struct Case {
        float nh4, no3;
        double want;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 0.5 / (1.0e-6 + 1.0)},
        {2.0f, 0.0f, 1.0 / (1.0e-6 + 1.0)},
        {0.0f, 3.0f, 0.0},
        {0.0f, 0.0f, 0.0},
        // The divisor 1e-6 + 0.5 nh4 + 0.5 no3 at 0 or below 1e-6.
        {1.0f, -1.000002f, 0.0},
        {1.0f, -1.0000019f, 0.0},
        {-1.0f, 0.0f, 0.0},
    };
    for (const Case& c : cases) {
        const float got = ammonium_preference(*p, c.nh4, c.no3);
        EXPECT_NEAR(got, c.want, 1e-6) << c.nh4 << " " << c.no3;
    }
}

}  // namespace
}  // namespace zelk
