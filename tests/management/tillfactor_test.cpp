// Tillage factor of carbon model 1: raised by a tillage toward the clay's
// ceiling and by repeated tillage, reaching only the layers above the
// mixing depth; biological mixing leaves it alone; the mixing routine
// calls it under carbon model 1 only.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "land/one_hru.h"
#include "management/tillage.h"
#include "state/parm.h"

namespace zelk {
namespace {

using land_test::one_hru;

// Layers ending at 10, 300 and 1000 mm, 20 % clay: ceiling 3 + 5 exp(-1.1)
// = 4.664355.
std::unique_ptr<Parm> three_layers() {
    auto p = one_hru(3);
    const float z[3] = {10.0f, 300.0f, 1000.0f};
    for (int l = 1; l <= 3; ++l) {
        p->sol_z(l, 1) = z[l - 1];
        p->sol_clay(l, 1) = 20.0f;
        p->sol_bd(l, 1) = 1.4f;
    }
    return p;
}

TEST(Tillfactor, FirstAndRepeatedTillage) {
    // First tillage at 0.5: yy = 0.5, 4.664355 x 0.5 / (0.5 + e^0) =
    // 1.554785. Second: zz = 1/3, yy = (1/3)^exp(0.223333) exp(0.64) =
    // 0.480219 + 0.5, factor 4.664355 x 0.980219 / (0.980219 +
    // exp(-0.960438)) = 3.354551.
    auto p = three_layers();
    tillfactor(*p, 1, 0.0f, 0.5f, 1000.0f);
    EXPECT_NEAR(p->tillagef(1, 1), 1.554785f, 1e-5f);
    tillfactor(*p, 1, 0.0f, 0.5f, 1000.0f);
    EXPECT_NEAR(p->tillagef(1, 1), 3.354551f, 1e-4f);
    // A profile wholly within the depth: every layer takes the full
    // intensity.
    EXPECT_FLOAT_EQ(p->tillagef(3, 1), p->tillagef(1, 1));
}

TEST(Tillfactor, OnlyTheLayersTheDepthReaches) {
    // Depth 150 mm: layer 1 with e = 0.5, layer 2 with 0.5 x 140 / 290 =
    // 0.241379 (factor 4.664355 x 0.241379 / (0.241379 + exp(0.517241)) =
    // 0.586770), layer 3 not at all.
    auto p = three_layers();
    tillfactor(*p, 1, 0.0f, 0.5f, 150.0f);
    EXPECT_NEAR(p->tillagef(1, 1), 1.554785f, 1e-5f);
    EXPECT_NEAR(p->tillagef(2, 1), 0.586770f, 1e-5f);
    EXPECT_EQ(p->tillagef(3, 1), 0.0f);
}

TEST(Tillfactor, BiologicalMixingChangesNothing) {
    auto p = three_layers();
    p->tillagef(1, 1) = 1.0f;
    tillfactor(*p, 1, 0.2f, 0.2f, 50.0f);
    EXPECT_EQ(p->tillagef(1, 1), 1.0f);
    EXPECT_EQ(p->tillagef(2, 1), 0.0f);
}

TEST(Tillfactor, AFactorAboveANewCeilingStaysFinite) {
    // Mixing has raised the clay to 30 % (ceiling 3.960250) under a factor
    // of 4.6 made at 20 %: it counts as the ceiling itself, yy = exp(1.28)
    // + 0.5, and the factor comes back just under the new ceiling.
    auto p = three_layers();
    p->sol_clay(1, 1) = 30.0f;
    p->tillagef(1, 1) = 4.6f;
    tillfactor(*p, 1, 0.0f, 0.5f, 10.0f);
    EXPECT_TRUE(std::isfinite(p->tillagef(1, 1)));
    EXPECT_NEAR(p->tillagef(1, 1), 3.959523f, 1e-4f);
}

TEST(Tillfactor, TheMixingCallsItUnderCarbonModelOne) {
    // A tillage of 150 mm at 0.5 through newtillmix.
    for (int czelk : {0, 1, 2}) {
        auto p = three_layers();
        p->czelk = czelk;
        p->deptil(1) = 150.0f;
        p->effmix(1) = 0.5f;
        p->idtill = 1;
        newtillmix(*p, 1, 0.0f);
        if (czelk == 1) {
            EXPECT_NEAR(p->tillagef(1, 1), 1.554785f, 1e-5f);
            EXPECT_NEAR(p->tillagef(2, 1), 0.586770f, 1e-5f);
        } else {
            EXPECT_EQ(p->tillagef(1, 1), 0.0f) << czelk;
        }
    }
}

}  // namespace
}  // namespace zelk
