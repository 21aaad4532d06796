// Temperature correction of a rate constant.
#include <gtest/gtest.h>

#include "land/theta.h"

namespace zelk {
namespace {

// rate * factor^(T - 20): unchanged at 20 deg C; 2 * 1.047^-10 =
// 1.2634649 at 10 deg C; 0.1 * 1.08^5 = 0.14693281 at 25 deg C.
TEST(Theta, CorrectsToTheTemperature) {
    EXPECT_FLOAT_EQ(theta(0.35f, 1.024f, 20.0f), 0.35f);
    EXPECT_NEAR(theta(2.0f, 1.047f, 10.0f), 1.2634649f, 2.0e-6f);
    EXPECT_NEAR(theta(0.1f, 1.08f, 25.0f), 0.14693281f, 2.0e-7f);
}

}  // namespace
}  // namespace zelk
