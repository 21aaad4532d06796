// The factors of the soil layers' fixed properties, worked by hand from
// their formulas, and their edge cases: a layer without clay, a layer that
// conducts nothing, a fast layer whose travel time is held at 2 h.
#include <gtest/gtest.h>

#include "land/one_hru.h"
#include "land/soil_factors.h"

namespace zelk {
namespace {

TEST(SoilFactors, LayersWorkedByHand) {
    // Layers ending at 10 and 300 mm, bulk density 1.4.
    auto p = land_test::one_hru(3);
    const float z[] = {10.0f, 300.0f, 600.0f};
    const float clay[] = {20.0f, 0.0f, 40.0f};
    const float k[] = {2.0f, 0.0f, 100.0f};
    for (int ly = 1; ly <= 3; ++ly) {
        p->sol_z(ly, 1) = z[ly - 1];
        p->sol_clay(ly, 1) = clay[ly - 1];
        p->sol_k(ly, 1) = k[ly - 1];
        p->sol_fc(ly, 1) = 20.0f;
        p->sol_ul(ly, 1) = 28.0f;
    }
    p->sol_avbd(1) = 1.4f;
    soil_factors(*p, 1);

    // Damping depth 1000 + 2500 x 1.4 / (1.4 + 686 exp(-7.882)) = 3109.769
    // mm; ln(500 / 3109.769) = -1.827696.
    EXPECT_NEAR(p->damp_dp(1), 3109.769f, 1e-2f);
    EXPECT_NEAR(p->damp_ln(1), -1.827696f, 1e-5f);

    // Clay: -0.045 ln 20 = -0.134809, none without clay; humification
    // 0.09 + 0.09 (1 - exp(-1.1)) = 0.150042, 0.09 without clay.
    EXPECT_NEAR(p->psp_clay(1, 1), -0.134809f, 1e-5f);
    EXPECT_EQ(p->psp_clay(2, 1), 0.0f);
    EXPECT_NEAR(p->hum_clay(1, 1), 0.150042f, 1e-5f);
    EXPECT_NEAR(p->hum_clay(2, 1), 0.09f, 1e-6f);

    // Volatilisation at the middles 5 and 155 mm: 1 - 5 / (5 + exp(4.5535))
    // = 0.949982 and 0.00627476. Evaporation: 10 + exp(2.3027) = 20.001149
    // and 300 + exp(0.235) = 301.264909.
    EXPECT_NEAR(p->vol_dpf(1, 1), 0.949982f, 1e-5f);
    EXPECT_NEAR(p->vol_dpf(2, 1), 0.00627476f, 1e-7f);
    EXPECT_NEAR(p->esd_den(1, 1), 20.001149f, 1e-4f);
    EXPECT_NEAR(p->esd_den(2, 1), 301.264909f, 1e-3f);

    // Percolation: 8 mm of drainable water at 2 mm/h is 4 h, 1 - exp(-6) =
    // 0.997521; nothing without conductivity; 0.08 h is held at 2 h,
    // 1 - exp(-12) = 0.999994.
    EXPECT_NEAR(p->perc_fr(1, 1), 0.997521f, 1e-6f);
    EXPECT_NEAR(p->perc_fr(2, 1), 0.0f, 1e-8f);
    EXPECT_NEAR(p->perc_fr(3, 1), 0.999994f, 1e-6f);
}

}  // namespace
}  // namespace zelk
