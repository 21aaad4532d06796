// Root depth and plant water uptake: the depth of deepening and of full
// roots, uptake by layer with and without compensation, no demand, the
// aeration stress, and the water balance of the uptake.
#include <gtest/gtest.h>

#include "management/plantmod.h"
#include "plant_fixture.h"

namespace zelk {
namespace {

using plant_test::one_hru;

// A perennial (full roots, 600 mm) asked for 6 mm, with layer water w1, w2,
// w3 (mm above wilting point).
std::unique_ptr<Parm> perennial(float w1, float w2, float w3) {
    auto p = one_hru();
    p->idc(1) = 3;
    p->ep_max = 6.0f;
    p->sol_st(1, 1) = w1;
    p->sol_st(2, 1) = w2;
    p->sol_st(3, 1) = w3;
    p->sol_sw(1) = w1 + w2 + w3;
    p->sol_sumfc(1) = 200.0f;
    p->sol_sumul(1) = 300.0f;
    p->strsa(1) = 1.0f;
    return p;
}

TEST(Swu, RootDepth) {
    struct Case {
        int idc;
        float phuacc, zmx, expect;
    };
    const Case cases[] = {
        {4, 0.0f, 600.0f, 10.0f},    // sown today: at least 10 mm
        {4, 0.2f, 600.0f, 300.0f},   // 2.5 x 0.2 x 600
        {2, 0.5f, 600.0f, 600.0f},   // full depth from 40 % of the heat units
        {3, 0.0f, 600.0f, 600.0f},   // perennial
        {7, 0.0f, 450.0f, 450.0f},   // tree
    };
    for (const auto& c : cases) {
        auto p = one_hru();
        p->idc(1) = c.idc;
        p->phuacc(1) = c.phuacc;
        p->sol_zmx(1) = c.zmx;
        p->ep_max = 0.0f;
        swu(*p);
        EXPECT_FLOAT_EQ(p->sol_rd, c.expect) << c.idc << " " << c.phuacc;
        EXPECT_FLOAT_EQ(p->stsol_rd(1), c.expect);
    }
}

TEST(Swu, UptakeByLayer) {
    // Cumulative demand down to z: 6 (1 - exp(-10 z / 600)) / (1 - exp(-10)):
    // 4.866967 at 100 mm, 5.959843 at 300 mm, 6 at 600 mm.
    {
        auto p = perennial(50.0f, 50.0f, 50.0f);
        swu(*p);
        EXPECT_NEAR(p->ep_day, 6.0f, 1e-4f);
        EXPECT_NEAR(p->strsw(1), 1.0f, 1e-5f);
        EXPECT_NEAR(p->sol_st(1, 1), 50.0f - 4.866967f, 1e-4f);
        EXPECT_NEAR(p->sol_st(2, 1), 50.0f - (5.959843f - 4.866967f), 1e-4f);
        EXPECT_NEAR(p->sol_st(3, 1), 50.0f - (6.0f - 5.959843f), 1e-4f);
        // The profile lost what the plant took.
        EXPECT_NEAR(p->sol_sw(1), 150.0f - p->ep_day, 1e-3f);
    }
    {
        // A dry top layer (1 mm): with epco 1 its deficit of 3.866967 passes
        // to layer 2, which supplies 1.092876 + 3.866967.
        auto p = perennial(1.0f, 50.0f, 50.0f);
        swu(*p);
        EXPECT_NEAR(p->ep_day, 6.0f, 1e-4f);
        EXPECT_FLOAT_EQ(p->sol_st(1, 1), 0.000001f);  // drawn to the floor
        EXPECT_NEAR(p->sol_st(2, 1), 50.0f - 4.959843f, 1e-4f);
    }
    {
        // epco 0: each layer gives at most its own share:
        // 1 + 1.092876 + 0.040157 = 2.133033 mm, strsw 0.355506.
        auto p = perennial(1.0f, 50.0f, 50.0f);
        p->epco(1) = 0.0f;
        swu(*p);
        EXPECT_NEAR(p->ep_day, 2.133033f, 1e-4f);
        EXPECT_NEAR(p->strsw(1), 0.355506f, 1e-5f);
    }
    {
        // An annual sown today (roots 10 mm): all from layer 1, the loop
        // stops there; 5 (1 - exp(-10)) / (1 - exp(-10)) = 5 mm.
        auto p = perennial(50.0f, 50.0f, 50.0f);
        p->idc(1) = 4;
        p->ep_max = 5.0f;
        swu(*p);
        EXPECT_NEAR(p->ep_day, 5.0f, 1e-4f);
        EXPECT_EQ(p->sol_st(2, 1), 50.0f);
        EXPECT_EQ(p->sol_st(3, 1), 50.0f);
    }
    {
        // Roots of 0.01 mm or less ask the first layer for ep_max / uobw.
        auto p = perennial(50.0f, 50.0f, 50.0f);
        p->sol_zmx(1) = 0.0f;
        p->ep_max = 5.0f;
        swu(*p);
        EXPECT_NEAR(p->ep_day, 5.000227f, 1e-4f);
        EXPECT_EQ(p->sol_st(2, 1), 50.0f);
    }
}

TEST(Swu, NoDemandAndNoLayers) {
    auto p = perennial(50.0f, 50.0f, 50.0f);
    p->ep_max = 0.01f;
    p->strsw(1) = 0.3f;
    swu(*p);
    EXPECT_EQ(p->strsw(1), 1.0f);
    EXPECT_EQ(p->ep_day, 0.0f);
    EXPECT_EQ(p->sol_st(1, 1), 50.0f);

    auto q = perennial(0.0f, 0.0f, 0.0f);
    q->sol_nly(1) = 0;
    q->sol_sw(1) = 0.0f;
    swu(*q);
    EXPECT_EQ(q->ep_day, 0.0f);
    EXPECT_EQ(q->sol_sw(1), 0.0f);
    EXPECT_EQ(q->strsw(1), 0.0f);
}

TEST(Swu, AerationStress) {
    struct Case {
        float sw;  // field capacity 200, saturation 300
        float expect;
    };
    const Case cases[] = {
        {200.0f, 1.0f},        // at field capacity: untouched
        {285.0f, 1.0f},        // 85 % of the way to saturation: wet = 0
        // saturation: wet = 0.15 x 100 / 0.1501 = 99.933,
        // 1 - wet / (wet + exp(2.9014 - 0.03867 wet)) = 0.003805
        {300.0f, 0.003805f},
    };
    for (const auto& c : cases) {
        auto p = perennial(c.sw / 3.0f, c.sw / 3.0f, c.sw / 3.0f);
        p->sol_sw(1) = c.sw;
        swu(*p);
        EXPECT_NEAR(p->strsa(1), c.expect, 1e-5f) << c.sw;
    }
    // Saturation equal to field capacity: the profile above it is saturated
    // (no division by zero).
    auto p = perennial(100.0f, 100.0f, 100.0f);
    p->sol_sumul(1) = 200.0f;
    swu(*p);
    EXPECT_NEAR(p->strsa(1), 0.003805f, 1e-5f);
}

}  // namespace
}  // namespace zelk
