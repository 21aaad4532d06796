// The temperature stress of a plant whose optimum lies far from the day's
// temperature: the squared ratio that would overflow is no longer formed,
// and the plant is fully stressed, as with any ratio beyond the response.
#include <gtest/gtest.h>

#include "management/plant_fixture.h"
#include "management/plantmod.h"

namespace zelk {
namespace {

TEST(TstrRange, AnOptimumFarFromTheDayStressesFullyWithoutOverflow) {
    struct Case {
        float t_base, t_opt, tmpav, expect;
    };
    const Case cases[] = {
        {5.0f, 3.0e38f, 25.0f, 0.0f},  // (3e38 - 25) / 20, squared: past the float range
        {5.0f, 1.0e20f, 25.0f, 0.0f},
        {5.0f, 25.0f, 25.0f, 1.0f},          // at the optimum
        {5.0f, 25.0f, 19.2f, 0.9825696f},   // exp(-0.1054 (5.8 / 14.2)^2): well inside
    };
    for (const Case& c : cases) {
        auto p = plant_test::one_hru();
        p->t_base(1) = c.t_base;
        p->t_opt(1) = c.t_opt;
        p->tmpav(1) = c.tmpav;
        p->tmn(1) = 10.0f;
        tstr(*p);
        EXPECT_NEAR(p->strstmp(1), c.expect, 1e-6f) << c.t_opt << " " << c.tmpav;
    }
}

}  // namespace
}  // namespace zelk
