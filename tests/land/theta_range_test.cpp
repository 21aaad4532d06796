// The temperature correction over the whole range of its factor and of the
// water temperature: far from 1, a factor's power over a large difference
// would overflow (a trap in the checked build, infinity in Release); it is
// held to 1e30 or 1e-30 instead, while the powers that fit stay the plain
// ones.
#include <gtest/gtest.h>

#include <cmath>

#include "land/theta.h"

namespace zelk {
namespace {

TEST(ThetaRange, PowersThatFitStayAndThoseThatWouldOverflowAreHeld) {
    struct Case {
        float r20, thk, tmp;
        double want;
    };
    const Case cases[] = {
        // Outside the usual factors, but the power fits: 3^20, 0.1^-5, 2^-100.
        {1.0f, 3.0f, 40.0f, 3486784401.0},
        {2.0f, 0.1f, 15.0f, 2.0e5},
        {1.0f, 2.0f, -80.0f, 7.888609052210118e-31},
        // A tiny factor in cold water, a large one in warm water: 1e300.
        {1.0f, 1.0e-6f, -30.0f, 1.0e30},
        {0.5f, 1.0e6f, 70.0f, 0.5e30},
        // The other way round: 1e-300.
        {1.0f, 1.0e-6f, 70.0f, 1.0e-30},
        {1.0f, 1.0e6f, -30.0f, 1.0e-30},
        // A usual factor over a temperature difference no water has.
        {1.0f, 1.047f, 1.0e30f, 1.0e30},
        {1.0f, 1.047f, -1.0e30f, 1.0e-30},
        // A factor of 1 corrects nothing, however far the temperature.
        {0.3f, 1.0f, 1.0e30f, 0.3},
    };
    for (const Case& c : cases) {
        const float got = theta(c.r20, c.thk, c.tmp);
        EXPECT_TRUE(std::isfinite(got)) << c.thk << " " << c.tmp;
        EXPECT_NEAR(static_cast<double>(got) / c.want, 1.0, 1e-5) << c.thk << " " << c.tmp << ": " << got;
    }
}

}  // namespace
}  // namespace zelk
