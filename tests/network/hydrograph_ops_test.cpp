// Adding two locations (addh) and the running sums of a location (sumhyd).
#include <gtest/gtest.h>

#include "network/hydrograph_ops.h"
#include "network/network_fixture.h"

namespace zelk {
namespace {

using test::small_basin;

// Location l: water w (m3), temperature t, bacteria b18 and b19, and every
// load slot k holding base + k (so each slot's sum can be told apart).
void put(Parm& p, int l, float w, float t, float b18, float b19, float base) {
    for (int k = 1; k <= 33; ++k) p.varoute(k, l) = base + static_cast<float>(k);
    p.varoute(1, l) = t;
    p.varoute(2, l) = w;
    p.varoute(18, l) = b18;
    p.varoute(19, l) = b19;
}

void run_addh(Parm& p, int a, int b, int o) {
    p.inum1 = a;
    p.inum2 = b;
    p.ihout = o;
    addh(p);
}

TEST(Addh, MixesTemperatureAndBacteriaByWaterAndAddsEveryLoad) {
    struct Case {
        const char* what;
        float wa, ta, b18a, b19a;
        float wb, tb, b18b, b19b;
        float t, b18, b19, w;  // expected output
    };
    const Case cases[] = {
        // (20 x 30 + 10 x 10) / 40 = 17.5; (100 x 30 + 300 x 10) / 40 = 150;
        // (2 x 30 + 6 x 10) / 40 = 3.
        {"two locations", 30.0f, 20.0f, 100.0f, 2.0f, 10.0f, 10.0f, 300.0f, 6.0f, 17.5f, 150.0f, 3.0f, 40.0f},
        // 0.04 + 0.06 is not above 0.1 m3: no temperature, no bacteria.
        {"water of 0.1 m3", 0.04f, 20.0f, 100.0f, 2.0f, 0.06f, 10.0f, 300.0f, 6.0f, 0.0f, 0.0f, 0.0f, 0.1f},
        // The dry input does not change the wet one's temperature or bacteria.
        {"one input dry", 5.0f, 12.0f, 40.0f, 4.0f, 0.0f, 30.0f, 999.0f, 99.0f, 12.0f, 40.0f, 4.0f, 5.0f},
        // 2 - 5 = -3 m3 becomes 0; the temperature is not mixed.
        {"negative water", -5.0f, 12.0f, 40.0f, 4.0f, 2.0f, 30.0f, 999.0f, 99.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = small_basin();
        put(*p, 1, c.wa, c.ta, c.b18a, c.b19a, 100.0f);
        put(*p, 2, c.wb, c.tb, c.b18b, c.b19b, 200.0f);
        put(*p, 3, 77.0f, 77.0f, 77.0f, 77.0f, 7000.0f);  // overwritten
        run_addh(*p, 1, 2, 3);
        EXPECT_NEAR(p->varoute(1, 3), c.t, 1e-4f);
        EXPECT_FLOAT_EQ(p->varoute(2, 3), c.w);
        EXPECT_NEAR(p->varoute(18, 3), c.b18, 1e-3f);
        EXPECT_NEAR(p->varoute(19, 3), c.b19, 1e-4f);
        // Slots 3..17 and 20..33: (100 + k) + (200 + k); slots 29..32 (the
        // flow parts) are not clamped however the water is.
        for (int k = 3; k <= 33; ++k) {
            if (k == 18 || k == 19) continue;
            EXPECT_FLOAT_EQ(p->varoute(k, 3), 300.0f + 2.0f * static_cast<float>(k)) << "slot " << k;
        }
        // The inputs lose their flow parts, nothing else.
        for (int k = 29; k <= 33; ++k) {
            EXPECT_EQ(p->varoute(k, 1), 0.0f);
            EXPECT_EQ(p->varoute(k, 2), 0.0f);
        }
        EXPECT_EQ(p->varoute(3, 1), 103.0f);
        EXPECT_EQ(p->varoute(28, 2), 228.0f);
        EXPECT_EQ(p->varoute(2, 1), c.wa);
    }
}

TEST(Addh, AnOutputThatIsAlsoAnInputHoldsTheOtherInputAlone) {
    auto p = small_basin();
    put(*p, 1, 30.0f, 20.0f, 100.0f, 2.0f, 100.0f);
    put(*p, 2, 10.0f, 10.0f, 300.0f, 6.0f, 200.0f);
    run_addh(*p, 1, 2, 1);
    // Location 1 was cleared before it was read: the result is location 2.
    EXPECT_FLOAT_EQ(p->varoute(1, 1), 10.0f);
    EXPECT_FLOAT_EQ(p->varoute(2, 1), 10.0f);
    EXPECT_FLOAT_EQ(p->varoute(18, 1), 300.0f);
    EXPECT_FLOAT_EQ(p->varoute(3, 1), 203.0f);
    EXPECT_FLOAT_EQ(p->varoute(28, 1), 228.0f);
    // ... whose flow parts are then cleared with the inputs'.
    for (int k = 29; k <= 33; ++k) EXPECT_EQ(p->varoute(k, 1), 0.0f);
}

TEST(Addh, StepsMixTemperatureAndBacteriaAndAddEverythingElse) {
    test::BasinSize z;
    z.steps = 2;
    auto p = small_basin(z);
    auto& h = p->hhvaroute;
    for (int s = 1; s <= 2; ++s) {
        for (int k = 1; k <= 33; ++k) {
            h(k, 1, s) = 10.0f + static_cast<float>(k);
            h(k, 2, s) = 20.0f + static_cast<float>(k);
            h(k, 3, s) = -1.0f;
        }
    }
    // Step 1: 0.05 + 0.05 m3, not above 0.1: the output keeps its temperature.
    h(2, 1, 1) = 0.05f;
    h(2, 2, 1) = 0.05f;
    h(1, 3, 1) = 7.0f;
    // Step 2: (10 x 3 + 30 x 1) / 4 = 15 deg C.
    h(1, 1, 2) = 10.0f;
    h(2, 1, 2) = 3.0f;
    h(1, 2, 2) = 30.0f;
    h(2, 2, 2) = 1.0f;
    run_addh(*p, 1, 2, 3);
    EXPECT_EQ(h(1, 3, 1), 7.0f);
    EXPECT_FLOAT_EQ(h(1, 3, 2), 15.0f);
    EXPECT_FLOAT_EQ(h(2, 3, 1), 0.1f);
    EXPECT_FLOAT_EQ(h(2, 3, 2), 4.0f);
    // Bacteria of a step are mixed by water as the day's are: (28 x 3 + 38
    // x 1) / 4 and (29 x 3 + 39 x 1) / 4; none in the step of 0.1 m3.
    EXPECT_FLOAT_EQ(h(18, 3, 2), 30.5f);
    EXPECT_FLOAT_EQ(h(19, 3, 2), 31.5f);
    EXPECT_EQ(h(18, 3, 1), 0.0f);
    EXPECT_EQ(h(19, 3, 1), 0.0f);
    for (int s = 1; s <= 2; ++s) {
        // Loads of a step are added, flow parts too.
        for (int k : {3, 17, 20, 28, 29, 33})
            EXPECT_FLOAT_EQ(h(k, 3, s), 30.0f + 2.0f * static_cast<float>(k)) << "slot " << k;
        // The inputs' steps keep their flow parts.
        EXPECT_EQ(h(29, 1, s), 39.0f);
    }
}

TEST(Addh, StepsAreLeftAloneInADailyRun) {
    test::BasinSize z;
    z.steps = 2;
    auto p = small_basin(z);
    p->ievent = 0;
    p->hhvaroute(2, 1, 1) = 5.0f;
    p->hhvaroute(2, 3, 1) = -1.0f;
    run_addh(*p, 1, 2, 3);
    EXPECT_EQ(p->hhvaroute(2, 3, 1), -1.0f);
}

TEST(Sumhyd, AddsEightLoadsOfTheDayIntoTheRunningSums) {
    auto p = small_basin();
    for (int k = 1; k <= 33; ++k) p->varoute(k, 4) = static_cast<float>(k);
    p->ihout = 4;
    sumhyd(*p);
    sumhyd(*p);
    // Sums 1..8 take slots 2, 3, 4, 5, 6, 7, 11, 12, twice.
    const float slots[] = {2, 3, 4, 5, 6, 7, 11, 12};
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(p->shyd(n, 4), 2.0f * slots[n - 1]) << "sum " << n;
    for (int l : {1, 2, 3}) EXPECT_EQ(p->shyd(1, l), 0.0f);
}

}  // namespace
}  // namespace zelk
