// In-stream quality in the earlier variant: watqual2 takes a stored water
// temperature of 0 or below as 0.1 deg C.
#include <gtest/gtest.h>

#include "channel/quality_fixture.h"
#include "channel/water_quality.h"

namespace zelk {
namespace {

// Stored water at -1 deg C reacts at 0.1: saturation 14.57969 mg/L (the
// full build takes 15.04460, at -1), and the temperature mixes from 0.1:
// (0.1 * 1000 + 10 * 1000) / 2000 = 5.05 (the full build: 4.5). The
// saturation holds about 4 digits in single precision.
TEST(Watqual2Early, ColdStoredWaterCountsAsATenthOfADegree) {
    auto p = quality_reach();
    p->wattemp(1) = -1.0f;
    watqual2(*p);
    EXPECT_NEAR(p->soxy, 14.57969f, 3e-3f);
    EXPECT_NEAR(p->wattemp(1), 5.05f, 1e-5f);
}

}  // namespace
}  // namespace zelk
