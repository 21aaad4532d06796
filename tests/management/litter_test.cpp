// Litter pool bookkeeping of carbon model 2: the lignin and metabolic
// split of dead matter worked by hand, the nitrogen it takes from the
// layer, and the operations that use it (harvest and kill, harvest only,
// kill, dormancy) keeping the nitrogen they move to the soil.
#include <gtest/gtest.h>

#include <cmath>

#include "management/litter.h"
#include "management/plant_ops.h"
#include "management/plantmod.h"
#include "plant_fixture.h"

namespace zelk {
namespace {

using plant_test::one_hru;

// Layer 1 with 20 kg/ha nitrate and 4 ammonium, the plant at half its heat
// units: lignin share 0.1 x 0.5 / (0.5 + exp(7.6032796 - 6.099202)) =
// 0.0100000.
std::unique_ptr<Parm> litter_layer(float phuacc) {
    auto p = one_hru();
    p->czelk = 2;
    p->phuacc(1) = phuacc;
    p->sol_no3(1, 1) = 20.0f;
    p->sol_nh3(1, 1) = 4.0f;
    return p;
}

float litter_n(const Parm& p) {
    float n = 0.0f;
    for (int ly = 1; ly <= p.sol_nly(1); ++ly) n += p.sol_lsn(ly, 1) + p.sol_lmn(ly, 1);
    return n;
}
float mineral_n(const Parm& p) {
    float n = 0.0f;
    for (int ly = 1; ly <= p.sol_nly(1); ++ly) n += p.sol_no3(ly, 1) + p.sol_nh3(ly, 1);
    return n;
}
float litter_c(const Parm& p) {
    float c = 0.0f;
    for (int ly = 1; ly <= p.sol_nly(1); ++ly) c += p.sol_lsc(ly, 1) + p.sol_lmc(ly, 1);
    return c;
}

TEST(AddLitter, LigninAndMetabolicSplitWorkedByHand) {
    // 1000 kg/ha with 10 kg N: lignin 10.0000, lf = 10 / 1000.00001 =
    // 0.0100000; mf = 0.85 - 0.018 x 10 / 10.00001 = 0.832, capped at 0.7.
    // Metabolic 700 (C 294), structural 300 (C 126); lignin of the whole
    // (share whole): 10, C 4.2; non-lignin C 126 - 4.2 = 121.8. Structural
    // N need 126 / 150 = 0.84 of the available 10 + 0.05 x 24 = 11.2: the
    // metabolic litter takes the other 10.36.
    auto p = litter_layer(0.5f);
    add_litter(*p, 1, 1, 1000.0f, 10.0f, 0.05f, LigninForm::a, LigninShare::whole);
    EXPECT_NEAR(p->sol_lm(1, 1), 700.0f, 1e-3f);
    EXPECT_NEAR(p->sol_ls(1, 1), 300.0f, 1e-3f);
    EXPECT_NEAR(p->sol_lmc(1, 1), 294.0f, 1e-3f);
    EXPECT_NEAR(p->sol_lsc(1, 1), 126.0f, 1e-3f);
    EXPECT_NEAR(p->sol_lsl(1, 1), 10.0f, 1e-4f);
    EXPECT_NEAR(p->sol_lslc(1, 1), 4.2f, 1e-4f);
    EXPECT_NEAR(p->sol_lslnc(1, 1), 121.8f, 1e-3f);
    EXPECT_NEAR(p->sol_lsn(1, 1), 0.84f, 1e-5f);
    EXPECT_NEAR(p->sol_lmn(1, 1), 10.36f, 1e-5f);
    EXPECT_NEAR(p->sol_no3(1, 1), 19.0f, 1e-5f);
    EXPECT_NEAR(p->sol_nh3(1, 1), 3.8f, 1e-6f);
}

TEST(AddLitter, CasesOfTheLigninFormAndShare) {
    struct Case {
        const char* what;
        float phuacc, mass, rn, mineral;
        LigninForm form;
        LigninShare share;
        float lm, lsl, lsn, lmn;
    };
    const Case cases[] = {
        // No heat units: no lignin; mf = 0.85 capped at 0.7.
        {"no heat units", 0.0f, 1000.0f, 10.0f, 0.05f, LigninForm::a, LigninShare::whole, 700.0f, 0.0f, 0.84f,
         10.36f},
        // Structural share only: lignin 10 x (1 - 0.7) = 3.
        {"structural share", 0.5f, 1000.0f, 50.0f, 0.05f, LigninForm::b, LigninShare::structural, 700.0f, 3.0f,
         0.84f, 50.36f},
        // No N with the mass and none in the layer: mf falls to 0.01 (lignin
        // 10 over 0.00001), all available N (none) to the structural litter.
        {"no nitrogen", 0.5f, 1000.0f, 0.0f, 0.0f, LigninForm::a, LigninShare::whole, 10.0f, 10.0f, 0.0f, 0.0f},
        // Form B on a small mass: lf = (lig / 1000) / (0.001 / 1000 +
        // 0.00001) = 0.000909091 against 0.00990099 of form A.
        {"form b, small mass", 0.5f, 0.001f, 1.0f, 0.0f, LigninForm::b, LigninShare::whole, 0.0007f, 9.09091e-7f,
         0.001f * 0.3f * 0.42f / 150.0f, 1.0f - 0.001f * 0.3f * 0.42f / 150.0f},
        {"form a, small mass", 0.5f, 0.001f, 1.0f, 0.0f, LigninForm::a, LigninShare::whole, 0.0007f, 9.90099e-6f,
         0.001f * 0.3f * 0.42f / 150.0f, 1.0f - 0.001f * 0.3f * 0.42f / 150.0f},
        // Nothing dead: the share a of the mineral N still joins the
        // metabolic litter (0.1 x 24).
        {"no mass", 0.5f, 0.0f, 0.0f, 0.1f, LigninForm::b, LigninShare::whole, 0.0f, 0.0f, 0.0f, 2.4f},
    };
    for (const Case& c : cases) {
        auto p = litter_layer(c.phuacc);
        const float before = mineral_n(*p);
        add_litter(*p, 1, 1, c.mass, c.rn, c.mineral, c.form, c.share);
        EXPECT_NEAR(p->sol_lm(1, 1), c.lm, 1e-3f * c.lm + 1e-9f) << c.what;
        EXPECT_NEAR(p->sol_lsl(1, 1), c.lsl, 1e-3f * c.lsl + 1e-12f) << c.what;
        EXPECT_NEAR(p->sol_lsn(1, 1), c.lsn, 1e-5f) << c.what;
        EXPECT_NEAR(p->sol_lmn(1, 1), c.lmn, 1e-5f) << c.what;
        // N that leaves the mineral pools plus rn is what the litter gains.
        EXPECT_NEAR(litter_n(*p), before - mineral_n(*p) + c.rn, 1e-5f) << c.what;
        EXPECT_NEAR(p->sol_lslnc(1, 1), p->sol_lsc(1, 1) - p->sol_lslc(1, 1), 1e-5f) << c.what;
    }
}

// ---- the operations under carbon model 2

// A crop of 10000 kg/ha (20 % roots, 100 kg N, 15 kg P) rooted through the
// 600 mm profile, every layer with 10 kg/ha nitrate and 2 ammonium.
std::unique_ptr<Parm> crop_on_model_2() {
    auto p = one_hru();
    p->czelk = 2;
    p->igro(1) = 1;
    p->bio_ms(1) = 10000.0f;
    p->rwt(1) = 0.2f;
    p->plantn(1) = 100.0f;
    p->plantp(1) = 15.0f;
    p->pltfr_n(1) = 0.01f;
    p->pltfr_p(1) = 0.0015f;
    p->hvstiadj(1) = 0.5f;
    p->phuacc(1) = 0.8f;
    p->hi_targ(1) = 0.5f;
    p->stsol_rd(1) = 600.0f;
    p->harveff = 1.0f;
    for (int ly = 1; ly <= 3; ++ly) {
        p->sol_no3(ly, 1) = 10.0f;
        p->sol_nh3(ly, 1) = 2.0f;
    }
    return p;
}

TEST(LitterOfOperations, KillPutsThePlantNitrogenIntoTheLitter) {
    // The whole plant N goes to the litter with the dead matter (shoots 80
    // kg N to layer 1, roots 20 by rtfr), besides mineral N: layer 1 gives
    // a twentieth twice (shoots, then its roots), 12 (1 - 0.95^2) = 1.17,
    // the deeper layers a tenth, 24 x 0.1 = 2.4: 3.57 in all. The litter
    // holds the 10000 kg/ha of dead matter with 0.42 of it as carbon.
    auto p = crop_on_model_2();
    killop(*p);
    EXPECT_NEAR(litter_n(*p), 100.0f + 3.57f, 1e-3f);
    EXPECT_NEAR(mineral_n(*p), 36.0f - 3.57f, 1e-4f);
    EXPECT_NEAR(litter_c(*p), 4200.0f, 0.05f);
    float mass = 0.0f;
    for (int ly = 1; ly <= 3; ++ly) mass += p->sol_ls(ly, 1) + p->sol_lm(ly, 1);
    EXPECT_NEAR(mass, 10000.0f, 0.1f);
}

TEST(LitterOfOperations, HarvestAndKillKeepsTheNitrogenLeftAfterTheYield) {
    // Yield 0.5 x 8000 = 4000 kg/ha taking min(0.014 x 4000, 80) = 56 kg
    // N (cnyld of the plant record); the 44 kg left go to the litter with
    // the stover and roots, with 3.57 kg of mineral N as for the kill.
    auto p = crop_on_model_2();
    harvkillop(*p);
    EXPECT_NEAR(p->yieldn, 56.0f, 1e-4f);
    EXPECT_NEAR(litter_n(*p), 44.0f + 3.57f, 1e-3f);
    EXPECT_NEAR(mineral_n(*p), 36.0f - 3.57f, 1e-4f);
    EXPECT_NEAR(litter_c(*p), 0.42f * (10000.0f - p->yield), 0.05f);
}

TEST(LitterOfOperations, HarvestOnlyAddsItsResidueAndAPassOverEveryLayer) {
    // Harvest efficiency 0.8: a fifth of the cut grain stays as residue
    // with its N. Layer 1 gives a twentieth of its mineral N twice (the
    // residue's bookkeeping, then the pass), the deeper layers once:
    // 12 (1 - 0.95^2) + 24 x 0.05 = 2.37.
    auto p = crop_on_model_2();
    p->harveff = 0.8f;
    const float fon_before = p->sol_fon(1, 1);
    harvestop(*p);
    const float residue_n = p->sol_fon(1, 1) - fon_before;
    const float residue = p->sol_rsd(1, 1);
    EXPECT_GT(residue, 0.0f);
    EXPECT_NEAR(litter_n(*p), residue_n + 2.37f, 1e-4f);
    EXPECT_NEAR(mineral_n(*p), 36.0f - 2.37f, 1e-4f);
    EXPECT_NEAR(litter_c(*p), 0.42f * residue, 1e-3f);
}

TEST(LitterOfOperations, DormancyDieOffAndLeafFall) {
    // A perennial (class 6) losing 10 % of 5000 kg/ha with 50 kg N: 500
    // kg/ha of litter with 5 kg N and 0.6 of layer 1's mineral N. A tree
    // (class 7) with bio_leaf 0.3 of 20000 kg/ha and pltfr_n 0.005: 6000
    // kg/ha of leaves with 30 kg N.
    struct Case {
        int idc;
        float bio, plantn, dead, n;
    };
    const Case cases[] = {{6, 5000.0f, 50.0f, 500.0f, 5.0f}, {7, 20000.0f, 100.0f, 6000.0f, 30.0f}};
    for (const Case& c : cases) {
        auto p = crop_on_model_2();
        p->idc(1) = c.idc;
        p->bm_dieoff(1) = 0.1f;
        p->bio_leaf(1) = 0.3f;
        p->bio_ms(1) = c.bio;
        p->plantn(1) = c.plantn;
        p->pltfr_n(1) = 0.005f;
        p->daylmn(1) = 9.0f;
        p->dormhr(1) = 1.0f;
        p->dayl(1) = 9.5f;
        dormant(*p);
        ASSERT_EQ(p->idorm(1), 1) << c.idc;
        EXPECT_NEAR(litter_n(*p), c.n + 0.6f, 1e-4f) << c.idc;
        EXPECT_NEAR(litter_c(*p), 0.42f * c.dead, 1e-2f) << c.idc;
        EXPECT_NEAR(p->rsdc_d(1), 0.42f * c.dead, 1e-2f) << c.idc;
    }
}

TEST(LitterOfOperations, OtherCarbonModelsKeepNoLitter) {
    auto p = crop_on_model_2();
    p->czelk = 0;
    killop(*p);
    EXPECT_EQ(litter_c(*p), 0.0f);
    EXPECT_FLOAT_EQ(mineral_n(*p), 36.0f);
}

}  // namespace
}  // namespace zelk
