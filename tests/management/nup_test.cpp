// Plant nitrogen and phosphorus uptake: demand and supply by layer worked
// by hand, the root depth that ends the uptake, fixation by legumes in the
// cases of soil water, nitrate and growth stage, the phosphorus demand
// above the optimum, and the stress factor curve.
#include <gtest/gtest.h>

#include "management/plantmod.h"
#include "plant_fixture.h"

namespace zelk {
namespace {

using plant_test::one_hru;

// A plant at 0.4 of its heat units with 1000 kg/ha of biomass (optimal N
// 2 %: 20 kg/ha; P 0.3 %: 3 kg/ha) holding 10 kg/ha N, roots to 200 mm
// (inside layer 2), 100 kg/ha of potential growth today: nitrogen demand
// min(4 x 0.02 x 100, 20 - 10) = 8 kg/ha.
std::unique_ptr<Parm> uptake_day(float no3_1, float no3_2, float no3_3) {
    auto p = one_hru();
    p->phuacc(1) = 0.4f;
    p->bio_ms(1) = 1000.0f;
    p->plantn(1) = 10.0f;
    p->plantp(1) = 3.0f;  // at its optimum
    p->bioday = 100.0f;
    p->sol_rd = 200.0f;
    p->sol_no3(1, 1) = no3_1;
    p->sol_no3(2, 1) = no3_2;
    p->sol_no3(3, 1) = no3_3;
    p->sol_sw(1) = 100.0f;
    p->sol_sumfc(1) = 100.0f;
    p->curyr = 1;
    return p;
}

float soil_no3(const Parm& p) { return p.sol_no3(1, 1) + p.sol_no3(2, 1) + p.sol_no3(3, 1); }

TEST(Nup, DemandAndSupplyByLayer) {
    {
        // Layer 1 may give 8 (1 - exp(-20 x 100 / 200)) = 7.999637 but
        // holds 5; layer 2 holds the root tip and is asked for 8 - 5 = 3;
        // layer 3 lies below the roots.
        auto p = uptake_day(5.0f, 10.0f, 50.0f);
        nup(*p);
        EXPECT_FLOAT_EQ(p->uno3d, 8.0f);
        EXPECT_FLOAT_EQ(p->pltfr_n(1), 0.02f);
        EXPECT_NEAR(p->sol_no3(1, 1), 0.0f, 1e-5f);
        EXPECT_NEAR(p->sol_no3(2, 1), 7.0f, 1e-4f);
        EXPECT_EQ(p->sol_no3(3, 1), 50.0f);
        EXPECT_NEAR(p->nplnt(1), 8.0f, 1e-4f);
        EXPECT_NEAR(p->plantn(1), 18.0f, 1e-4f);
        // nuts(18, 20) = 0.949, but the plant got all it asked for.
        EXPECT_FLOAT_EQ(p->strsn(1), 1.0f);
        // Nitrogen is conserved: what the soil lost the plant holds.
        EXPECT_NEAR(65.0f - soil_no3(*p), p->plantn(1) - 10.0f, 1e-4f);
    }
    {
        // Scarce nitrate: 1 + 1 kg/ha; nuts(12, 20): x = 200 (12 / 20.0001
        // - 0.5) = 19.9994, x / (x + exp(3.535 - 0.02597 x)) = 0.495022,
        // above the share received (2 / 8).
        auto p = uptake_day(1.0f, 1.0f, 50.0f);
        nup(*p);
        EXPECT_NEAR(p->nplnt(1), 2.0f, 1e-5f);
        EXPECT_NEAR(p->strsn(1), 0.495022f, 1e-5f);
        EXPECT_EQ(p->fixn, 0.0f);  // not a legume
    }
    {
        // Roots of 0 mm are at the surface: layer 1 is asked for the whole
        // demand and the uptake ends there.
        auto p = uptake_day(20.0f, 10.0f, 50.0f);
        p->sol_rd = 0.0f;
        nup(*p);
        EXPECT_NEAR(p->sol_no3(1, 1), 12.0f, 1e-4f);
        EXPECT_EQ(p->sol_no3(2, 1), 10.0f);
    }
    {
        // No potential growth: no demand, no stress, no uptake.
        auto p = uptake_day(20.0f, 10.0f, 50.0f);
        p->bioday = 0.0f;
        p->strsn(1) = 0.3f;
        nup(*p);
        EXPECT_EQ(p->strsn(1), 1.0f);
        EXPECT_EQ(p->nplnt(1), 0.0f);
        EXPECT_EQ(soil_no3(*p), 80.0f);
    }
}

TEST(Nfix, LegumeFixesPartOfTheUnmetDemand) {
    // A legume whose rooted layers hold no nitrate: all 8 kg/ha unmet;
    // fixn = fixco min(6, k x 8) + (1 - fixco) 8, at most nfixmx.
    struct Case {
        const char* name;
        float phuacc, no3_deep, sw, fixco, nfixmx, fixn;
    };
    const Case cases[] = {
        {"full factors", 0.4f, 0.0f, 100.0f, 0.5f, 20.0f, 7.0f},         // 3 + 4
        {"nitrate-rich profile", 0.4f, 400.0f, 100.0f, 0.5f, 20.0f, 4.0f},  // k 0: half fixed
        // 200 kg/ha: 1.5 - 0.005 x 200 = 0.5; 0.5 x 4 + 4
        {"nitrate 200", 0.4f, 200.0f, 100.0f, 0.5f, 20.0f, 6.0f},
        {"before 15 %", 0.1f, 0.0f, 100.0f, 0.5f, 20.0f, 4.0f},
        {"after 75 %", 0.8f, 0.0f, 100.0f, 0.5f, 20.0f, 4.0f},
        // k_stage = 6.67 x 0.2 - 1 = 0.334: 0.5 x 2.672 + 4
        {"early stage", 0.2f, 0.0f, 100.0f, 0.5f, 20.0f, 5.336f},
        // k_stage = 3.75 - 5 x 0.7 = 0.25: 0.5 x 2 + 4
        {"late stage", 0.7f, 0.0f, 100.0f, 0.5f, 20.0f, 5.0f},
        // dry soil: 42.5 / (0.85 x 100) = 0.5: 0.5 x 4 + 4
        {"dry soil", 0.4f, 0.0f, 42.5f, 0.5f, 20.0f, 6.0f},
        {"fixco 1", 0.4f, 0.0f, 100.0f, 1.0f, 20.0f, 6.0f},
        {"fixco 1, no stage", 0.1f, 0.0f, 100.0f, 1.0f, 20.0f, 0.0f},
        {"largest fixation", 0.4f, 0.0f, 100.0f, 0.5f, 5.0f, 5.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = uptake_day(0.0f, 0.0f, c.no3_deep);
        p->idc(1) = 1;
        p->phuacc(1) = c.phuacc;
        p->sol_sw(1) = c.sw;
        p->fixco = c.fixco;
        p->nfixmx = c.nfixmx;
        p->hru_dafr(1) = 0.5f;
        nup(*p);
        EXPECT_NEAR(p->fixn, c.fixn, 1e-4f);
        EXPECT_NEAR(p->nplnt(1), c.fixn, 1e-4f);
        EXPECT_NEAR(p->plantn(1), 10.0f + c.fixn, 1e-4f);
        EXPECT_EQ(p->strsn(1), 1.0f);  // no nitrogen stress for a legume
        EXPECT_NEAR(p->wshd_fixn, 0.5f * c.fixn, 1e-4f);
    }
    {
        // The soil meets the demand: nothing to fix.
        auto p = uptake_day(20.0f, 20.0f, 0.0f);
        p->idc(1) = 2;
        nup(*p);
        EXPECT_NEAR(p->fixn, 0.0f, 1e-5f);
        EXPECT_NEAR(p->nplnt(1), 8.0f, 1e-4f);
    }
}

TEST(Npup, DemandAboveTheOptimum) {
    // Optimal P 3 kg/ha, the plant holds 1: demand 1.5 x 2 = 3, taken from
    // layer 1 (3 x (1 - exp(-10)) = 2.999864) and the rest from layer 2;
    // the plant ends above its optimum, without stress. Potential growth 0
    // stops the nitrogen uptake but not the phosphorus.
    auto p = uptake_day(20.0f, 10.0f, 50.0f);
    p->bioday = 0.0f;
    p->plantp(1) = 1.0f;
    for (int ly = 1; ly <= 3; ++ly) p->sol_solp(ly, 1) = 10.0f;
    p->hru_dafr(1) = 0.25f;
    nup(*p);
    npup(*p);
    EXPECT_EQ(p->nplnt(1), 0.0f);
    EXPECT_NEAR(p->pplnt(1), 3.0f, 1e-5f);
    EXPECT_NEAR(p->plantp(1), 4.0f, 1e-5f);
    EXPECT_NEAR(p->sol_solp(1, 1), 10.0f - 2.999864f, 1e-4f);
    EXPECT_NEAR(p->sol_solp(2, 1), 10.0f - 0.000136f, 1e-4f);
    EXPECT_EQ(p->sol_solp(3, 1), 10.0f);
    EXPECT_EQ(p->strsp(1), 1.0f);
    EXPECT_NEAR(p->wshd_pup, 0.75f, 1e-5f);

    // At its optimum: no demand.
    auto q = uptake_day(20.0f, 10.0f, 50.0f);
    q->strsp(1) = 0.2f;
    npup(*q);
    EXPECT_EQ(q->strsp(1), 1.0f);
    EXPECT_EQ(q->pplnt(1), 0.0f);
}

TEST(Nuts, StressFactorCurve) {
    struct Case {
        float actual, optimal, expect;
    };
    const Case cases[] = {
        {20.0f, 40.0f, 0.0f},        // half the optimum
        {10.0f, 40.0f, 0.0f},
        // x = 200 (30 / 40.0001 - 0.5) = 49.9996: x / (x + exp(2.236) )
        {30.0f, 40.0f, 0.842309f},
        {39.8f, 40.0f, 0.974197f},   // x = 98.9995, just below 99
        {39.81f, 40.0f, 1.0f},
        {50.0f, 40.0f, 1.0f},
        {0.0f, 0.000001f, 1.0f},     // no optimum: no stress
        {0.0f, 0.0f, 1.0f},
    };
    for (const auto& c : cases) {
        float f = -1.0f;
        nuts(c.actual, c.optimal, f);
        EXPECT_NEAR(f, c.expect, 1e-5f) << c.actual << " / " << c.optimal;
    }
}

}  // namespace
}  // namespace zelk
