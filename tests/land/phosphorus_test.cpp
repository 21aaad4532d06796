// Soil phosphorus: the fixed-rate and dynamic balances of the three mineral
// pools, soluble P in runoff, leaching and tiles, and P on sediment.
// Expected values worked by hand from the rate equations.
#include <gtest/gtest.h>

#include "land/one_hru.h"
#include "land/soil_factors.h"
#include "land/phosphorus.h"

namespace zelk {
namespace {

using land_test::one_hru;

TEST(Pminrl, FixedRateExchange) {
    // psp 0.4: rto = 2/3. Sorption: rmp1 = 0.1 (10 - 10 x 2/3) = 0.333333;
    // roc = 0.1 x 0.0006 (40 - 50) = -0.0006. Desorption: rmp1 = 0.6 (2 -
    // 6.666667) = -2.8, roc = 0.0006 (40 - 40) = 0. Equilibrium (psp 0.5,
    // rto 1, stable at 4 x active): nothing moves.
    struct Case {
        float psp, solp, actp, stap;
        float rmp1, roc;
    };
    const Case cases[] = {
        {0.4f, 10.0f, 10.0f, 50.0f, 0.333333f, -0.0006f},
        {0.4f, 2.0f, 10.0f, 40.0f, -2.8f, 0.0f},
        {0.5f, 5.0f, 5.0f, 20.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        auto p = one_hru(1);
        p->curyr = 1;
        p->hru_dafr(1) = 0.5f;
        p->psp(1) = c.psp;
        p->sol_solp(1, 1) = c.solp;
        p->sol_actp(1, 1) = c.actp;
        p->sol_stap(1, 1) = c.stap;
        pminrl(*p, 1);
        EXPECT_NEAR(p->sol_solp(1, 1), c.solp - c.rmp1, 1e-5f) << c.solp;
        EXPECT_NEAR(p->sol_actp(1, 1), c.actp + c.rmp1 - c.roc, 1e-5f) << c.solp;
        EXPECT_NEAR(p->sol_stap(1, 1), c.stap + c.roc, 1e-5f) << c.solp;
        EXPECT_NEAR(p->rmp1tl, c.rmp1, 1e-6f) << c.solp;
        EXPECT_NEAR(p->roctl, c.roc, 1e-6f) << c.solp;
        EXPECT_NEAR(p->wshd_pal, 0.5f * c.rmp1, 1e-6f) << c.solp;
    }
}

TEST(Pminrl, AnIndexOfOneStopsOnlyTheSolubleExchange) {
    // psp 1 leaves no equilibrium ratio: soluble and active P stay apart;
    // active and stable P still move: roc = 0.0006 (40 - 20) = 0.012.
    auto p = one_hru(1);
    p->psp(1) = 1.0f;
    p->sol_solp(1, 1) = 10.0f;
    p->sol_actp(1, 1) = 10.0f;
    p->sol_stap(1, 1) = 20.0f;
    pminrl(*p, 1);
    EXPECT_EQ(p->sol_solp(1, 1), 10.0f);
    EXPECT_NEAR(p->sol_stap(1, 1), 20.012f, 1e-5f);
}

// One layer of 100 mm at 1.3 Mg/m3 (1.3e6 kg/ha of soil), clay 20 %,
// carbon 1 %, no lime, half of field capacity; soluble, active and stable P
// 13, 26 and 130 kg/ha (10, 20 and 100 mg/kg).
std::unique_ptr<Parm> dynamic_layers(int layers) {
    auto p = one_hru(layers);
    for (int k = 1; k <= layers; ++k) {
        p->conv_wt(k, 1) = 1.3e6f;
        p->sol_clay(k, 1) = 20.0f;
        p->sol_cbn(k, 1) = 1.0f;
        p->sol_st(k, 1) = 20.0f;
        p->sol_fc(k, 1) = 40.0f;
        p->sol_solp(k, 1) = 13.0f;
        p->sol_actp(k, 1) = 26.0f;
        p->sol_stap(k, 1) = 130.0f;
    }
    p->curyr = 1;
    p->iida = 1;
    p->hru_dafr(1) = 1.0f;
    soil_factors(*p, 1);
    return p;
}

TEST(Pminrl2, DynamicSorptionOfOneLayer) {
    // psp = -0.045 ln 20 + 0.01 + 0.43 - 0.035 = 0.270192; rto 0.370223;
    // rmp1 = 13 - 26 rto = 3.374189; base rate 0.918 exp(-4.603 psp) =
    // 0.264675 (no sorption days yet); ssp = 25.044 (1.370223 x 20)^-0.3833
    // = 7.040228; swf 0.5, arate 0.005. rmp1 = 3.374189 x 0.264675 x 0.5 =
    // 0.446532; roc = 0.005 x 0.5 ((26 rto + 26) ssp - 130) = 0.302035.
    auto p = dynamic_layers(1);
    p->a_days(1, 1) = 7;  // cleared on the first day of the run
    pminrl2(*p, 1);
    EXPECT_NEAR(p->sol_solp(1, 1), 12.553468f, 1e-4f);
    EXPECT_NEAR(p->sol_actp(1, 1), 26.144497f, 1e-4f);
    EXPECT_NEAR(p->sol_stap(1, 1), 130.302035f, 1e-3f);
    EXPECT_NEAR(p->psp_store(1, 1), 0.270192f, 1e-5f);
    EXPECT_NEAR(p->ssp_store(1, 1), 7.040228f, 1e-4f);
    EXPECT_EQ(p->a_days(1, 1), 1);
    EXPECT_NEAR(p->rmp1tl, 0.446532f, 1e-5f);
    EXPECT_NEAR(p->roctl, 0.302035f, 1e-5f);
}

TEST(Pminrl2, SorptionSlowsWithItsDaysAndDesorptionRestartsTheCount) {
    // Three like layers after 0, 1 and 2 days of sorption: the first two
    // take the base rate 0.264675, the third base x 2^(-0.238 ln base -
    // 1.126) = 0.151004.
    auto p = dynamic_layers(3);
    p->iida = 2;
    for (int k = 1; k <= 3; ++k) p->a_days(k, 1) = k - 1;
    pminrl2(*p, 1);
    const float moved1 = 13.0f - p->sol_solp(1, 1);
    EXPECT_NEAR(13.0f - p->sol_solp(2, 1), moved1, 1e-6f);
    EXPECT_NEAR((13.0f - p->sol_solp(3, 1)) / moved1, 0.151004f / 0.264675f, 1e-4f);
    EXPECT_EQ(p->a_days(3, 1), 3);

    // Desorption (soluble P far below its equilibrium) clears the count.
    auto q = dynamic_layers(1);
    q->iida = 2;
    q->a_days(1, 1) = 5;
    q->sol_solp(1, 1) = 0.13f;
    pminrl2(*q, 1);
    EXPECT_EQ(q->a_days(1, 1), 0);
    EXPECT_GT(q->sol_solp(1, 1), 0.13f);
}

TEST(Pminrl2, NoClayDataAndSmoothing) {
    // Without clay psp is 0.4; a stored 0.5 smooths it to (0.4 + 29 x 0.5)
    // / 30 = 0.496667.
    auto p = dynamic_layers(2);
    p->sol_clay(1, 1) = 0.0f;
    p->sol_clay(2, 1) = 0.0f;
    p->psp_store(2, 1) = 0.5f;
    pminrl2(*p, 1);
    EXPECT_NEAR(p->psp_store(1, 1), 0.4f, 1e-6f);
    EXPECT_NEAR(p->psp_store(2, 1), 0.496667f, 1e-5f);
}

TEST(Pminrl2, SaturatedOrMasslessLayersMoveNothing) {
    // 13,000 mg/kg of stable P: the pools stay and no flow is counted. A
    // layer without soil mass keeps its pools without a division.
    auto p = dynamic_layers(2);
    p->sol_stap(1, 1) = 13000.0f * 1.3f;
    p->conv_wt(2, 1) = 0.0f;
    pminrl2(*p, 1);
    EXPECT_EQ(p->sol_solp(1, 1), 13.0f);
    EXPECT_EQ(p->sol_actp(1, 1), 26.0f);
    EXPECT_EQ(p->sol_solp(2, 1), 13.0f);
    EXPECT_EQ(p->rmp1tl, 0.0f);
    EXPECT_EQ(p->roctl, 0.0f);
    EXPECT_EQ(p->wshd_pal, 0.0f);
}

// Layers ending at 10 and 300 mm at 1.3 Mg/m3 (1.3e5 and 3.77e6 kg/ha of
// soil), soluble P 5 and 10 kg/ha, percolation 20 and 15 mm, P
// percolation coefficient 10, partitioning coefficient 175, 10 mm of
// runoff.
std::unique_ptr<Parm> leaching_layers() {
    auto p = one_hru(2);
    p->sol_bd(1, 1) = 1.3f;
    p->sol_z(1, 1) = 10.0f;
    p->sol_z(2, 1) = 300.0f;
    p->conv_wt(1, 1) = 1.3e5f;
    p->conv_wt(2, 1) = 3.77e6f;
    p->sol_solp(1, 1) = 5.0f;
    p->sol_solp(2, 1) = 10.0f;
    p->sol_prk(1, 1) = 20.0f;
    p->sol_prk(2, 1) = 15.0f;
    p->pperco_sub(1, 1) = 10.0f;
    p->pperco_sub(2, 1) = 10.0f;
    p->phoskd(1) = 175.0f;
    p->surfq(1) = 10.0f;
    p->curyr = 1;
    p->hru_dafr(1) = 1.0f;
    return p;
}

TEST(Solp, RunoffLeachingAndTiles) {
    // Runoff 10 x 5 / (1.3 x 10 x 175) = 0.021978; leachate of layer 1 20 x
    // 4.978022 / (130 x 10) = 0.076585, 4.901437 left. A drain with crack
    // potential c sends min(1, c / 3) of it to the tiles, which joins the
    // HRU's soluble P load. Layer 2 leaches 15 x solp2 / 37700 out of the
    // profile.
    struct Case {
        int ldrain;
        float crk, tile, layer2, leached;
    };
    const Case cases[] = {
        {0, 1.5f, 0.0f, 10.072576f, 0.00400925f},
        {2, 1.5f, 0.0382925f, 10.034298f, 0.00399402f},
        {2, 3.0f, 0.0765850f, 9.996021f, 0.00397878f},
    };
    for (const Case& c : cases) {
        auto p = leaching_layers();
        p->ldrain(1) = c.ldrain;
        p->sol_crk(1) = c.crk;
        solp(*p, 1);
        EXPECT_NEAR(p->sol_solp(1, 1), 4.901437f, 1e-5f) << c.crk;
        EXPECT_NEAR(p->surqsolp(1), 0.021978f + c.tile, 1e-6f) << c.crk;
        EXPECT_NEAR(p->wshd_ptile, c.tile, 1e-6f) << c.crk;
        EXPECT_NEAR(p->sol_solp(2, 1), c.layer2, 1e-5f) << c.crk;
        EXPECT_NEAR(p->wshd_plch, c.leached, 1e-7f) << c.crk;
        // What left the layers is what the loads and sums hold.
        const float left = p->sol_solp(1, 1) + p->sol_solp(2, 1);
        EXPECT_NEAR(left + p->surqsolp(1) + p->wshd_plch, 15.0f, 1e-5f) << c.crk;
    }
}

TEST(Solp, SepticBiozoneKeepsItsSolublePhosphorus) {
    // The biozone layer 2 receives layer 1's leachate but passes nothing on.
    // The runoff P joins the 0.1 kg/ha of effluent P that reached the
    // surface today.
    auto p = leaching_layers();
    p->i_sep(1) = 2;
    p->surqsolp(1) = 0.1f;
    solp(*p, 1);
    EXPECT_NEAR(p->surqsolp(1), 0.1f + 0.021978f, 1e-6f);
    EXPECT_NEAR(p->sol_solp(2, 1), 10.076585f, 1e-5f);
    EXPECT_EQ(p->wshd_plch, 0.0f);
}

TEST(Solp, SingleLayerLeachesOutOfTheProfile) {
    // Layer 1 alone: its leachate 0.076585 leaves the profile.
    auto p = leaching_layers();
    p->sol_nly(1) = 1;
    solp(*p, 1);
    EXPECT_NEAR(p->wshd_plch, 0.076585f, 1e-6f);
    EXPECT_EQ(p->sol_solp(2, 1), 10.0f);
}

TEST(Psed, PhosphorusOnSediment) {
    // Organic 50 + 5 + 0, active 20, stable 80: total 155. wt 0.13, er the
    // day's 2 (erorgp 0.001 is not above the threshold): sedp = 0.001 x 155
    // x 2 / 0.13 x 10 / 100 = 0.238462, shared 55 : 20 : 80 of 155.
    auto p = one_hru(2);
    p->sol_bd(1, 1) = 1.3f;
    p->sol_z(1, 1) = 10.0f;
    p->sol_orgp(1, 1) = 50.0f;
    p->sol_fop(1, 1) = 5.0f;
    p->sol_actp(1, 1) = 20.0f;
    p->sol_stap(1, 1) = 80.0f;
    p->erorgp(1) = 0.001f;
    p->enratio = 2.0f;
    p->sedyld(1) = 10.0f;
    p->hru_ha(1) = 100.0f;
    psed(*p, 1);
    EXPECT_NEAR(p->sedorgp(1), 0.0846154f, 1e-6f);
    EXPECT_NEAR(p->sedminpa(1), 0.0307692f, 1e-6f);
    EXPECT_NEAR(p->sedminps(1), 0.1230769f, 1e-6f);
    EXPECT_NEAR(p->sol_orgp(1, 1), 49.923077f, 1e-5f);
    EXPECT_NEAR(p->sol_fop(1, 1), 4.992308f, 1e-5f);
    EXPECT_NEAR(p->sol_actp(1, 1), 19.969231f, 1e-5f);
    EXPECT_NEAR(p->sol_stap(1, 1), 79.876923f, 1e-5f);

    // A sediment load larger than the pools empties them and carries what
    // they held.
    auto q = one_hru(2);
    q->sol_bd(1, 1) = 1.3f;
    q->sol_z(1, 1) = 10.0f;
    q->sol_orgp(1, 1) = 3.0f;
    q->sol_actp(1, 1) = 1.0f;
    q->erorgp(1) = 2.0f;
    q->sedyld(1) = 10000.0f;
    q->hru_ha(1) = 1.0f;
    psed(*q, 1);
    EXPECT_EQ(q->sol_orgp(1, 1) + q->sol_actp(1, 1), 0.0f);
    EXPECT_NEAR(q->sedorgp(1) + q->sedminpa(1) + q->sedminps(1), 4.0f, 1e-5f);
}

}  // namespace
}  // namespace zelk
