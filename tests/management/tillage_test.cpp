// Soil mixing by tillage and by the year-end biological mixing: shares of
// soil mass by depth and efficiency, pools moved but never made, blended
// properties, the residue limit, the tillage-only effects and the year end.
// Expected values worked by hand from the layer masses.
#include <gtest/gtest.h>

#include <memory>

#include "common/result_files.h"
#include "common/test_sizes.h"
#include "land/one_hru.h"
#include "land/soil_factors.h"
#include "management/tillage.h"
#include "run/run.h"
#include "state/allocate.h"
#include "state/parm.h"

namespace zelk {
namespace {

using land_test::one_hru;

struct Layer {
    float z, bd, no3, clay;
};

// An HRU with the given layers (no rock), tillage record 1 of depth `depth`
// and efficiency `eff`, after the warm-up.
std::unique_ptr<Parm> tilled(std::initializer_list<Layer> layers, float depth, float eff) {
    auto p = one_hru(static_cast<int>(layers.size()));
    int ly = 0;
    for (const Layer& l : layers) {
        ++ly;
        p->sol_z(ly, 1) = l.z;
        p->sol_bd(ly, 1) = l.bd;
        p->sol_no3(ly, 1) = l.no3;
        p->sol_clay(ly, 1) = l.clay;
    }
    p->deptil(1) = depth;
    p->effmix(1) = eff;
    p->ranrns(1) = 40.0f;
    p->idtill = 1;
    p->curyr = 1;
    return p;
}

// The worked profile: layers ending at 10 and 300 mm, 1.3 and 1.4 Mg/m3
// (130,000 and 4,060,000 kg/ha), nitrate 10 and 20, clay 20 and 30 %.
std::unique_ptr<Parm> two_layers(float depth, float eff) {
    return tilled({{10.0f, 1.3f, 10.0f, 20.0f}, {300.0f, 1.4f, 20.0f, 30.0f}}, depth, eff);
}

TEST(Newtillmix, MixingByDepthAndEfficiency) {
    struct Case {
        const char* what;
        float depth, eff;
        float no3_1, no3_2, clay_1, clay_2;
    };
    const Case cases[] = {
        // 150 mm at 0.5: mixed 65,000 and 0.5 x 4,060,000 x 140 / 290 =
        // 980,000 kg/ha; store 10 x 0.5 + 20 x 980,000 / 4,060,000 =
        // 9.827586, spread 65 : 980 over the kept halves: 5.611285 and
        // 24.388715. Clay mean (20 x 65,000 + 30 x 980,000) / 1,045,000 =
        // 29.377990: 24.688995 and 29.849860.
        {"150 mm", 150.0f, 0.5f, 5.611285f, 24.388715f, 24.688995f, 29.849860f},
        // 5 mm works to 11 mm: layer 1 wholly, layer 2 1 mm of 290: mixed
        // 65,000 and 7,000; store 5 + 20 x 7,000 / 4,060,000 = 5.034483:
        // 9.545019 and 20.454981; clay mean 20.972222: 20.486111 and 29.984435.
        {"5 mm", 5.0f, 0.5f, 9.545019f, 20.454981f, 20.486111f, 29.984435f},
        // Exactly 10 mm: only layer 1 mixes with itself.
        {"10 mm", 10.0f, 0.5f, 10.0f, 20.0f, 20.0f, 30.0f},
        // The whole profile at full efficiency: the same nitrate per kg of
        // soil, 30 x 130 / 4,190 = 0.930788 and 29.069212, clay 29.689737.
        {"full", 300.0f, 1.0f, 0.930788f, 29.069212f, 29.689737f, 29.689737f},
    };
    for (const Case& c : cases) {
        auto p = two_layers(c.depth, c.eff);
        newtillmix(*p, 1, 0.0f);
        EXPECT_NEAR(p->sol_no3(1, 1), c.no3_1, 1e-4f) << c.what;
        EXPECT_NEAR(p->sol_no3(2, 1), c.no3_2, 1e-4f) << c.what;
        EXPECT_NEAR(p->sol_clay(1, 1), c.clay_1, 1e-4f) << c.what;
        EXPECT_NEAR(p->sol_clay(2, 1), c.clay_2, 1e-4f) << c.what;
        EXPECT_NEAR(p->sol_no3(1, 1) + p->sol_no3(2, 1), 30.0f, 1e-4f) << c.what;
    }
}

TEST(Newtillmix, ClayTermsOfTheDayLoopFollowTheBlendedClay) {
    // Whole profile at full efficiency: clay 29.689737 % in both layers
    // (worked above). P sorption's term -0.045 ln(29.689737) = -0.045 x
    // 3.390801 = -0.152586; humification's 0.09 + 0.09 (1 - exp(-0.055 x
    // 29.689737)) = 0.09 + 0.09 x (1 - 0.195355) = 0.162418. Before the
    // tillage layer 1 held 20 % clay: -0.045 ln 20 = -0.134809.
    auto p = two_layers(300.0f, 1.0f);
    soil_factors(*p, 1);
    EXPECT_NEAR(p->psp_clay(1, 1), -0.134809f, 1e-5f);
    newtillmix(*p, 1, 0.0f);
    for (int ly = 1; ly <= 2; ++ly) {
        EXPECT_NEAR(p->psp_clay(ly, 1), -0.152586f, 1e-5f) << ly;
        EXPECT_NEAR(p->hum_clay(ly, 1), 0.162418f, 1e-5f) << ly;
    }
}

TEST(Newtillmix, MovesEveryPoolAndCreatesNone) {
    // Layers ending at 10, 300 and 1000 mm; 150 mm at 0.5: layer 3 lies
    // below the depth and keeps its contents; every pool's profile total
    // stays.
    auto p = tilled({{10.0f, 1.3f, 10.0f, 20.0f}, {300.0f, 1.4f, 20.0f, 30.0f}, {1000.0f, 1.5f, 5.0f, 40.0f}},
                    150.0f, 0.5f);
    p->npmx = 1;
    Array2<float>* pools[] = {&p->sol_no3,  &p->sol_orgn, &p->sol_nh3,  &p->sol_solp, &p->sol_orgp,
                              &p->sol_aorgn, &p->sol_actp, &p->sol_fon,  &p->sol_fop,  &p->sol_stap,
                              &p->sol_rsd,  &p->sol_mc,   &p->sol_mn,   &p->sol_mp};
    float before[14][4] = {};
    for (int n = 0; n < 14; ++n) {
        for (int ly = 1; ly <= 3; ++ly) {
            (*pools[n])(ly, 1) = static_cast<float>(10 * n + 3 * ly + 1);
            before[n][ly] = (*pools[n])(ly, 1);
            before[n][0] += before[n][ly];
        }
    }
    for (int ly = 1; ly <= 3; ++ly) p->sol_pst(1, 1, ly) = 0.1f * static_cast<float>(ly);
    newtillmix(*p, 1, 0.0f);
    for (int n = 0; n < 14; ++n) {
        const float after = (*pools[n])(1, 1) + (*pools[n])(2, 1) + (*pools[n])(3, 1);
        EXPECT_NEAR(after, before[n][0], 1e-4f) << n;
        EXPECT_EQ((*pools[n])(3, 1), before[n][3]) << n;
        EXPECT_NE((*pools[n])(1, 1), before[n][1]) << n;
    }
    EXPECT_NEAR(p->sol_pst(1, 1, 1) + p->sol_pst(1, 1, 2) + p->sol_pst(1, 1, 3), 0.6f, 1e-6f);
    EXPECT_NE(p->sol_pst(1, 1, 1), 0.1f);
}

TEST(Newtillmix, CarbonModelTwoPoolsMixOnlyUnderCarbonModelTwo) {
    for (const int czelk : {0, 2}) {
        auto p = two_layers(300.0f, 1.0f);
        p->czelk = czelk;
        p->sol_lm(1, 1) = 13.0f;
        p->sol_hsn(2, 1) = 419.0f;
        p->sol_mc(1, 1) = 13.0f;
        newtillmix(*p, 1, 0.0f);
        // Full mixing spreads by soil mass, 130 : 4,060 of 4,190.
        EXPECT_NEAR(p->sol_mc(1, 1), 13.0f * 130.0f / 4190.0f, 1e-4f) << czelk;
        if (czelk == 2) {
            EXPECT_NEAR(p->sol_lm(1, 1), 13.0f * 130.0f / 4190.0f, 1e-4f);
            EXPECT_NEAR(p->sol_hsn(1, 1), 419.0f * 130.0f / 4190.0f, 1e-3f);
            EXPECT_EQ(p->tillage_switch(1), 1);
            EXPECT_EQ(p->tillage_depth(1), 300.0f);
        } else {
            EXPECT_EQ(p->sol_lm(1, 1), 13.0f);
            EXPECT_EQ(p->sol_hsn(2, 1), 419.0f);
            EXPECT_EQ(p->tillage_switch(1), 0);
        }
    }
}

TEST(Newtillmix, TillageOnlyEffects) {
    // Bacteria lose the efficiency's share only below 10 mm; the roughness
    // and the rain sums restart; the curve number of the operation applies.
    struct Case {
        float depth;
        bool bacteria_reduced;
    };
    for (const Case c : {Case{150.0f, true}, Case{10.0f, false}, Case{5.0f, false}}) {
        auto p = two_layers(c.depth, 0.5f);
        p->bactpq(1) = 100.0f;
        p->bactlps(1) = 40.0f;
        p->cumei(1) = 3.0f;
        p->cumrai(1) = 30.0f;
        p->sol_sumfc(1) = 100.0f;
        p->sol_sumul(1) = 200.0f;
        p->cnop = 75.0f;
        newtillmix(*p, 1, 0.0f);
        EXPECT_EQ(p->bactpq(1), c.bacteria_reduced ? 50.0f : 100.0f) << c.depth;
        EXPECT_EQ(p->bactlps(1), c.bacteria_reduced ? 20.0f : 40.0f) << c.depth;
        EXPECT_EQ(p->cumei(1), 0.0f);
        EXPECT_EQ(p->cumrai(1), 0.0f);
        EXPECT_EQ(p->ranrns_hru(1), 40.0f);
        EXPECT_EQ(p->cn2(1), 75.0f);
        EXPECT_EQ(p->sumix(1), 0.5f);
    }
}

TEST(Newtillmix, ResidueLimitOfATillage) {
    // min_res 1000: 4000 kg/ha of residue limits 0.9 to 1 - 1000 / 4000 =
    // 0.75; 1050 kg/ha to the floor 0.05; an empty surface as well.
    struct Case {
        float rsd, eff;
    };
    for (const Case c : {Case{4000.0f, 0.75f}, Case{1050.0f, 0.05f}, Case{0.0f, 0.05f}}) {
        auto p = two_layers(150.0f, 0.9f);
        p->min_res(1) = 1000.0f;
        p->sol_rsd(1, 1) = c.rsd;
        newtillmix(*p, 1, 0.0f);
        EXPECT_NEAR(p->sumix(1), c.eff, 1e-6f) << c.rsd;
    }
}

TEST(Newtillmix, BiologicalMixing) {
    // biomix 0.2 on a 1500 mm profile: 50 mm at 0.2. Layer 1 gives 26,000
    // kg/ha, layer 2 (10 to 1500 mm, 1.4 Mg/m3: 20,860,000 kg/ha) 0.2 x
    // 20,860,000 x 40 / 1490 = 112,000; store 2 + 20 x 112,000 / 20,860,000
    // = 2.107383; layer 1 2.107383 x 26 / 138 + 8 = 8.397043. No roughness
    // reset, no curve number, no residue limit; carbon model 2 starts its
    // record at 50 mm.
    auto p = tilled({{10.0f, 1.3f, 10.0f, 20.0f}, {1500.0f, 1.4f, 20.0f, 30.0f}}, 0.0f, 0.0f);
    p->czelk = 2;
    p->idtill = 0;
    p->cumei(1) = 3.0f;
    p->ranrns_hru(1) = 12.0f;
    p->cn2(1) = 60.0f;
    p->cnop = 80.0f;
    p->min_res(1) = 1000.0f;
    p->sol_rsd(1, 1) = 1050.0f;
    p->tillage_days(1) = 17;
    newtillmix(*p, 1, 0.2f);
    EXPECT_NEAR(p->sol_no3(1, 1), 8.397043f, 1e-4f);
    EXPECT_NEAR(p->sol_no3(1, 1) + p->sol_no3(2, 1), 30.0f, 1e-4f);
    EXPECT_EQ(p->cumei(1), 3.0f);
    EXPECT_EQ(p->ranrns_hru(1), 12.0f);
    EXPECT_EQ(p->cn2(1), 60.0f);
    EXPECT_NEAR(p->sumix(1), 0.2f, 1e-7f);
    EXPECT_EQ(p->tillage_switch(1), 1);
    EXPECT_EQ(p->tillage_days(1), 0);
    EXPECT_EQ(p->tillage_depth(1), 50.0f);
}

TEST(Newtillmix, WarmUpAndMasslessLayers) {
    // In the warm-up the soil mixes but sumix stays. A layer without soil
    // mass neither gives nor receives.
    auto p = two_layers(150.0f, 0.5f);
    p->nyskip = 1;
    newtillmix(*p, 1, 0.0f);
    EXPECT_NEAR(p->sol_no3(1, 1), 5.611285f, 1e-4f);
    EXPECT_EQ(p->sumix(1), 0.0f);

    auto q = two_layers(150.0f, 0.5f);
    q->sol_bd(2, 1) = 0.0f;
    newtillmix(*q, 1, 0.0f);
    EXPECT_EQ(q->sol_no3(1, 1), 10.0f);
    EXPECT_EQ(q->sol_no3(2, 1), 20.0f);
    EXPECT_EQ(q->sol_clay(2, 1), 30.0f);
}

TEST(Simulate, YearEndBiologicalMixing) {
    // One year of an HRU with biomix 0.2 (and one with 0.001, which is not
    // above the threshold): the worked profile mixed over 50 mm at 0.2.
    // Layer 1 gives 26,000 kg/ha, layer 2 0.2 x 4,060,000 x 40 / 290 =
    // 112,000; store 2 + 20 x 112,000 / 4,060,000 = 2.551724; layer 1
    // 2.551724 x 26 / 138 + 8 = 8.480760.
    auto p = std::make_unique<Parm>();
    set_small_counts(*p, 2, 1, 2, 1, 6);
    allocate_parms(*p);
    const ResultFiles files;  // the period cycle writes its rows
    files.open(*p);
    p->nhru = 2;
    p->subtot = 1;
    p->iyr = 2001;
    p->nbyr = 1;
    p->idaf = 1;
    p->pcpsim = 3;  // no weather: only the year end touches the soil
    for (int j = 1; j <= 2; ++j) {
        p->hru_sub(j) = 1;
        p->sol_nly(j) = 2;
        p->sol_z(1, j) = 10.0f;
        p->sol_z(2, j) = 300.0f;
        p->sol_bd(1, j) = 1.3f;
        p->sol_bd(2, j) = 1.4f;
        p->sol_no3(1, j) = 10.0f;
        p->sol_no3(2, j) = 20.0f;
    }
    p->biomix(1) = 0.2f;
    p->biomix(2) = 0.001f;
    testing::internal::CaptureStdout();
    simulate(*p);
    testing::internal::GetCapturedStdout();
    EXPECT_NEAR(p->sol_no3(1, 1), 8.480760f, 1e-4f);
    EXPECT_NEAR(p->sol_no3(2, 1), 21.519240f, 1e-4f);
    EXPECT_NEAR(p->sumix(1), 0.2f, 1e-7f);
    EXPECT_EQ(p->sol_no3(1, 2), 10.0f);
    EXPECT_EQ(p->sumix(2), 0.0f);
}

}  // namespace
}  // namespace zelk
