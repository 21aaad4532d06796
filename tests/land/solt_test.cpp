// Soil temperature: a moist bare profile, a dry one under deep snow, and
// the floor below a septic biozone. Values worked from the damping-depth
// formulas.
#include <gtest/gtest.h>

#include "land/one_hru.h"
#include "land/soil_factors.h"
#include "land/solt.h"

namespace zelk {
namespace {

using land_test::one_hru;

// Two layers to 10 and 300 mm at 5 deg C, bulk density 1.4; a day of 5 to
// 15 deg C under 20 MJ/m2 with albedo 0.2; yearly mean 12 deg C.
std::unique_ptr<Parm> profile(float sw, float sno) {
    auto p = one_hru(2);
    p->sol_z(1, 1) = 10.0f;
    p->sol_z(2, 1) = 300.0f;
    p->sol_tmp(1, 1) = 5.0f;
    p->sol_tmp(2, 1) = 5.0f;
    p->sol_avbd(1) = 1.4f;
    p->sol_sw(1) = sw;
    p->sno_hru(1) = sno;
    p->tmpav(1) = 10.0f;
    p->tmx(1) = 15.0f;
    p->tmn(1) = 5.0f;
    p->hru_ra(1) = 20.0f;
    p->albday = 0.2f;
    p->tmp_an(1) = 12.0f;
    p->iyr = 2001;
    soil_factors(*p, 1);
    return p;
}

TEST(Solt, MoistBareProfile) {
    // dp = 1000 + 2500 x 1.4 / (1.4 + 686 exp(-7.882)) = 3109.77 mm;
    // wc = 50 / ((0.356 - 0.2016) x 300) = 1.07945, f = -0.038205,
    // dd = dp exp(ln(500 / dp) f^2) = 3101.48 mm. No cover: surface
    // 10 + 0.5 x 10 x (0.8 x 20 - 14) / 20 = 10.5 deg C.
    // Layer 1, mid-depth 5: zd = 0.0016121, df = 0.0038339, target 10.50575,
    // 0.2 x 10.50575 + 0.8 x 5 = 6.10115. Layer 2, mid-depth 155:
    // zd = 0.049976, df = 0.116553, 0.2 x 10.67483 + 4 = 6.13497.
    auto p = profile(50.0f, 0.0f);
    solt(*p, 1);
    EXPECT_NEAR(p->sol_tmp(1, 1), 6.10115f, 2e-5f);
    EXPECT_NEAR(p->sol_tmp(2, 1), 6.13497f, 2e-5f);
}

TEST(Solt, DryProfileUnderDeepSnow) {
    // wc 0 gives dd = 500 mm; more than 120 mm of snow covers fully, so the
    // surface is (10.5 + 5) / 2 = 7.75 deg C. Layer 1: zd = 0.01,
    // df = 0.023718, 0.2 x 7.85080 + 4 = 5.57016; layer 2: zd = 0.31,
    // 6.04651.
    auto p = profile(0.0f, 150.0f);
    solt(*p, 1);
    EXPECT_NEAR(p->sol_tmp(1, 1), 5.57016f, 2e-5f);
    EXPECT_NEAR(p->sol_tmp(2, 1), 6.04651f, 2e-5f);
}

TEST(Solt, SepticBiozoneKeepsTheLayersBelowItNearTenDegrees) {
    // Layer 2 would end at 6.13497 deg C: 10 - 0.1 (10 - 6.13497) = 9.61350.
    // Layer 1 lies above the biozone layer 2 and keeps 6.10115.
    auto p = profile(50.0f, 0.0f);
    p->isep_opt(1) = 1;
    p->isep_iyr(1) = 2001;
    p->i_sep(1) = 2;
    solt(*p, 1);
    EXPECT_NEAR(p->sol_tmp(1, 1), 6.10115f, 2e-5f);
    EXPECT_NEAR(p->sol_tmp(2, 1), 9.61350f, 2e-5f);

    // Before the system's first year no floor applies; a warm layer is left
    // alone.
    auto q = profile(50.0f, 0.0f);
    q->isep_opt(1) = 1;
    q->isep_iyr(1) = 2002;
    q->i_sep(1) = 2;
    solt(*q, 1);
    EXPECT_NEAR(q->sol_tmp(2, 1), 6.13497f, 2e-5f);
    auto w = profile(50.0f, 0.0f);
    w->isep_opt(1) = 1;
    w->isep_iyr(1) = 2001;
    w->i_sep(1) = 1;
    w->sol_tmp(1, 1) = 60.0f;  // ends far above 10 deg C
    solt(*w, 1);
    EXPECT_GT(w->sol_tmp(1, 1), 10.0f);
    EXPECT_NEAR(w->sol_tmp(1, 1), 0.2f * 10.50575f + 0.8f * 60.0f, 1e-4f);
}

}  // namespace
}  // namespace zelk
