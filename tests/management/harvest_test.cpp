// Planting, harvest and kill, harvest only, kill and the dead-root
// distribution: yields worked by hand, residue and roots moved to the soil
// with biomass and nutrients conserved, the curve number of the operation,
// and the plant state each operation leaves.
#include <gtest/gtest.h>

#include <cmath>

#include "management/plant_ops.h"
#include "plant_fixture.h"

namespace zelk {
namespace {

using plant_test::one_hru;

struct SoilTotals {
    float rsd = 0.0f, fon = 0.0f, fop = 0.0f;
};

SoilTotals soil(const Parm& p) {
    SoilTotals t;
    for (int ly = 1; ly <= p.sol_nly(1); ++ly) {
        t.rsd += p.sol_rsd(ly, 1);
        t.fon += p.sol_fon(ly, 1);
        t.fop += p.sol_fop(ly, 1);
    }
    return t;
}

// A grain crop of 10000 kg/ha (20 % roots) holding 100 kg/ha N and 15 kg/ha
// P, rooted over the whole 600 mm profile, a harvest index target of 0.5.
std::unique_ptr<Parm> ripe_crop() {
    auto p = one_hru();
    p->igro(1) = 1;
    p->bio_ms(1) = 10000.0f;
    p->rwt(1) = 0.2f;
    p->plantn(1) = 100.0f;
    p->plantp(1) = 15.0f;
    p->pltfr_n(1) = 0.01f;
    p->pltfr_p(1) = 0.0015f;
    p->hvstiadj(1) = 0.5f;
    p->phuacc(1) = 0.8f;
    p->laiday(1) = 4.0f;
    p->hi_targ(1) = 0.5f;
    p->auto_eff(1) = 1.3f;
    p->stsol_rd(1) = 600.0f;
    p->sol_sumfc(1) = 200.0f;
    p->sol_sumul(1) = 300.0f;
    p->cn2(1) = 80.0f;
    p->curyr = 1;
    p->hru_dafr(1) = 0.5f;
    p->npmx = 1;
    return p;
}

TEST(Rootfr, SharesOfTheDeadRoots) {
    {
        // Roots of 600 mm over layers of 100, 200 and 300 mm: the integral of
        // 0.022 + 1.15 exp(-11.7 x) over each layer's relative depths, over
        // 0.12029: 0.731341, 0.174865, 0.093792 (sum 0.999998), normalised.
        auto p = ripe_crop();
        rootfr(*p);
        EXPECT_NEAR(p->rtfr(1), 0.731343f, 2e-6f);
        EXPECT_NEAR(p->rtfr(2), 0.174865f, 2e-6f);
        EXPECT_NEAR(p->rtfr(3), 0.093792f, 2e-6f);
    }
    {
        // Root tip at 150 mm in the second 100 mm layer: layer 1 takes
        // 0.938706; layer 2, counted from 50 mm (tip minus thickness), would
        // take 0.138461 and is held to what is left, 0.061294.
        auto p = ripe_crop();
        p->sol_nly(1) = 2;
        p->sol_z(2, 1) = 200.0f;
        p->stsol_rd(1) = 150.0f;
        rootfr(*p);
        EXPECT_NEAR(p->rtfr(1), 0.938706f, 2e-6f);
        EXPECT_NEAR(p->rtfr(2), 0.061294f, 2e-6f);
    }
    {
        // Ten layers of 100 mm, roots of 1000 mm: shares fall with depth and
        // sum to 1; the first is 0.581798.
        auto p = ripe_crop();
        p->sol_nly(1) = 10;
        for (int ly = 1; ly <= 10; ++ly) p->sol_z(ly, 1) = 100.0f * static_cast<float>(ly);
        p->stsol_rd(1) = 1000.0f;
        rootfr(*p);
        float sum = 0.0f;
        for (int ly = 1; ly <= 10; ++ly) {
            sum += p->rtfr(ly);
            if (ly > 1) {
                EXPECT_LT(p->rtfr(ly), p->rtfr(ly - 1)) << ly;
            }
        }
        EXPECT_NEAR(sum, 1.0f, 1e-6f);
        EXPECT_NEAR(p->rtfr(1), 0.581799f, 2e-6f);
    }
    for (float rd : {50.0f, 0.0f}) {
        // Roots inside the first layer, or none: all in layer 1.
        auto p = ripe_crop();
        p->stsol_rd(1) = rd;
        rootfr(*p);
        EXPECT_FLOAT_EQ(p->rtfr(1), 1.0f) << rd;
        EXPECT_EQ(p->rtfr(2), 0.0f) << rd;
    }
}

TEST(Harvkillop, GrainCropYieldResidueAndRoots) {
    auto p = ripe_crop();
    p->cnop = 70.0f;
    p->hrupest(1) = 1;
    p->plt_pst(1, 1) = 2.0f;
    const SoilTotals before = soil(*p);
    harvkillop(*p);
    // yield 0.5 x 0.8 x 10000 = 4000; stover 0.8 x 10000 x 0.5 = 4000 to the
    // surface; roots 2000 by rtfr (0.731343 to layer 1).
    EXPECT_FLOAT_EQ(p->yield, 4000.0f);
    EXPECT_NEAR(p->sol_rsd(1, 1), 4000.0f + 0.731343f * 2000.0f, 0.02f);
    EXPECT_NEAR(p->sol_rsd(3, 1), 0.093792f * 2000.0f, 0.01f);
    // N: yield min(0.014 x 4000, 0.8 x 100) = 56; of the 44 left the share
    // 0.5 / (0.2 + 0.5) goes with the stover, the rest with the roots.
    EXPECT_FLOAT_EQ(p->yieldn, 56.0f);
    EXPECT_FLOAT_EQ(p->yieldp, 8.0f);
    EXPECT_NEAR(p->sol_fon(1, 1), 44.0f * (0.714286f + 0.285714f * 0.731343f), 1e-3f);
    const SoilTotals after = soil(*p);
    // Conserved: biomass = yield + residue and roots; N and P likewise.
    EXPECT_NEAR(after.rsd - before.rsd + p->yield, 10000.0f, 0.05f);
    EXPECT_NEAR(after.fon - before.fon + p->yieldn, 100.0f, 1e-3f);
    EXPECT_NEAR(after.fop - before.fop + p->yieldp, 15.0f, 1e-4f);
    // Pesticide of the stover share (1 - 0.5) to the soil.
    EXPECT_FLOAT_EQ(p->sol_pst(1, 1, 1), 1.0f);
    EXPECT_EQ(p->plt_pst(1, 1), 0.0f);
    // Sums after the warm-up, the N estimate of the yield, the curve number.
    EXPECT_FLOAT_EQ(p->yldkg(1, 1), 4000.0f);
    EXPECT_FLOAT_EQ(p->bio_hv(1, 1), 10000.0f);
    EXPECT_EQ(p->ncrops(1, 1), 1);
    EXPECT_FLOAT_EQ(p->yldanu(1), 4.0f);
    EXPECT_FLOAT_EQ(p->bio_yrms(1), 10.0f);
    EXPECT_FLOAT_EQ(p->wshd_yldn, 28.0f);
    EXPECT_FLOAT_EQ(p->tnyld(1), 104.0f);  // 0.01 x 1.3 x 0.8 x 10000
    EXPECT_EQ(p->cn2(1), 70.0f);
    // The plant is gone.
    EXPECT_EQ(p->igro(1), 0);
    EXPECT_EQ(p->bio_ms(1), 0.0f);
    EXPECT_EQ(p->plantn(1), 0.0f);
    EXPECT_EQ(p->laiday(1), 0.0f);
    EXPECT_EQ(p->strsw(1), 1.0f);
    EXPECT_EQ(p->rtfr(1), 0.0f);
}

TEST(Harvkillop, OverrideTreesAndRootCrops) {
    {
        // Harvest index override 0.6: 60 % of the whole plant is yield, the
        // rest, roots included, surface residue.
        auto p = ripe_crop();
        p->hi_ovr = 0.6f;
        harvkillop(*p);
        EXPECT_FLOAT_EQ(p->yield, 6000.0f);
        EXPECT_FLOAT_EQ(p->sol_rsd(1, 1), 4000.0f);
        EXPECT_EQ(p->sol_rsd(2, 1), 0.0f);
    }
    {
        // Trees with bio_leaf 0.3: 70 % yield, 30 % surface residue.
        auto p = ripe_crop();
        p->idc(1) = 7;
        p->bio_leaf(1) = 0.3f;
        p->hi_targ(1) = 0.0f;
        harvkillop(*p);
        EXPECT_FLOAT_EQ(p->yield, 7000.0f);
        EXPECT_FLOAT_EQ(p->sol_rsd(1, 1), 3000.0f);
        EXPECT_EQ(p->sol_rsd(3, 1), 0.0f);
    }
    {
        // A root crop with harvest index 1.5: yield (1 - 1 / 2.5) B = 6000,
        // tops 4000; N of the yield capped at 0.8 x 100. Nothing is left
        // below ground, so the 20 kg/ha of N left go to the surface and no
        // deeper layer is charged.
        auto p = ripe_crop();
        p->hvsti(1) = 1.5f;
        p->hi_targ(1) = 1.5f;
        harvkillop(*p);
        EXPECT_FLOAT_EQ(p->yield, 6000.0f);
        EXPECT_FLOAT_EQ(p->yieldn, 80.0f);
        EXPECT_NEAR(p->sol_fon(1, 1), 20.0f, 1e-4f);
        EXPECT_EQ(p->sol_fon(2, 1), 0.0f);
        EXPECT_EQ(p->sol_fon(3, 1), 0.0f);
    }
    {
        // Harvest index 1 and no roots: the whole plant is yield; what N and
        // P it leaves stays at the surface (no 0/0).
        auto p = ripe_crop();
        p->rwt(1) = 0.0f;
        p->hi_targ(1) = 1.0f;
        harvkillop(*p);
        EXPECT_FLOAT_EQ(p->yield, 10000.0f);
        EXPECT_FLOAT_EQ(p->yieldn, 80.0f);  // min(140, 80)
        EXPECT_NEAR(soil(*p).fon, 20.0f, 1e-4f);
        EXPECT_TRUE(std::isfinite(p->sol_fon(2, 1)));
    }
    {
        // No curve number given: unchanged.
        auto p = ripe_crop();
        harvkillop(*p);
        EXPECT_EQ(p->cn2(1), 80.0f);
    }
}

TEST(Harvestop, GrainCutAndRegrowth) {
    // Water-deficit index without mid-season demand (plt_pet < 10): wr =
    // 100, 0.3 + (0.5 - 0.3) x 100 / (100 + exp(6.13 - 8.83)) = 0.499866.
    auto p = ripe_crop();
    p->harveff = 1.0f;
    harvestop(*p);
    EXPECT_NEAR(p->yieldgrn, 0.499866f * 8000.0f, 0.02f);
    EXPECT_EQ(p->yieldbms, 0.0f);
    EXPECT_EQ(p->yieldtbr, 0.0f);
    EXPECT_FLOAT_EQ(p->yield, p->yieldgrn);
    EXPECT_EQ(soil(*p).rsd, 0.0f);  // no residue
    EXPECT_NEAR(p->bio_ms(1), 10000.0f - p->yield, 0.01f);
    EXPECT_NEAR(p->yieldn, 0.014f * p->yield, 1e-3f);
    EXPECT_NEAR(p->plantn(1), 100.0f - p->yieldn, 1e-3f);
    // Regrowth: heat units and leaf area times 1 - 0.499866.
    EXPECT_NEAR(p->phuacc(1), 0.8f * 0.500134f, 1e-5f);
    EXPECT_NEAR(p->laiday(1), 4.0f * 0.500134f, 1e-4f);
    EXPECT_NEAR(p->rwt(1), 0.4f - 0.2f * p->phuacc(1), 1e-6f);
    EXPECT_EQ(p->igro(1), 1);
    EXPECT_EQ(p->ncut(1), 2);  // counts from 1
    EXPECT_EQ(p->ncrops(1, 1), 1);
}

TEST(Harvestop, EfficiencyResidueRemovalAndRootCrops) {
    {
        // harveff 0.8: a fifth of the cut stays as residue with its N and P.
        auto p = ripe_crop();
        p->harveff = 0.8f;
        const SoilTotals before = soil(*p);
        harvestop(*p);
        const float cut = 0.499866f * 8000.0f;
        EXPECT_NEAR(p->yieldgrn, 0.8f * cut, 0.02f);
        const SoilTotals after = soil(*p);
        EXPECT_NEAR(after.rsd, 0.2f * cut, 0.01f);
        EXPECT_NEAR(after.fon, 0.014f * 0.2f * cut, 1e-3f);
        // Conserved: plant before = plant after + yield + new residue.
        EXPECT_NEAR(p->bio_ms(1) + p->yield + after.rsd - before.rsd, 10000.0f, 0.05f);
        EXPECT_NEAR(p->plantn(1) + p->yieldn + after.fon - before.fon, 100.0f, 1e-3f);
        EXPECT_NEAR(p->plantp(1) + p->yieldp + after.fop - before.fop, 15.0f, 1e-4f);
    }
    {
        // hi_rsd 0.5 takes half the surface residue with half its N and P.
        auto p = ripe_crop();
        p->harveff = 1.0f;
        p->hi_rsd = 0.5f;
        p->sol_rsd(1, 1) = 1000.0f;
        p->sol_fon(1, 1) = 10.0f;
        p->sol_fop(1, 1) = 2.0f;
        harvestop(*p);
        EXPECT_FLOAT_EQ(p->yieldrsd, 500.0f);
        EXPECT_FLOAT_EQ(p->sol_rsd(1, 1), 500.0f);
        EXPECT_FLOAT_EQ(p->sol_fon(1, 1), 5.0f);
        EXPECT_FLOAT_EQ(p->sol_fop(1, 1), 1.0f);
        EXPECT_NEAR(p->yield, p->yieldgrn + 500.0f, 0.01f);
        EXPECT_NEAR(p->yieldn, 0.014f * p->yieldgrn + 5.0f, 1e-3f);
    }
    {
        // A root crop yields a tuber part from the whole plant and a grain
        // part from the shoots left: hiw = 0.3 + 0.9 x 0.999328 = 1.199395,
        // tubers (1 - 1 / 2.199395) x 10000 = 5453.30.
        auto p = ripe_crop();
        p->hvsti(1) = 1.5f;
        p->hvstiadj(1) = 1.2f;
        p->harveff = 1.0f;
        harvestop(*p);
        EXPECT_NEAR(p->yieldtbr, 5453.30f, 0.05f);
        EXPECT_GT(p->yieldgrn, 0.0f);
        EXPECT_NEAR(p->bio_ms(1), 10000.0f - p->yieldtbr - p->yieldgrn, 0.05f);
        EXPECT_NEAR(p->plantn(1) + p->yieldn, 100.0f, 1e-3f);
        EXPECT_GE(p->plantn(1), 0.0f);
    }
    {
        // A plant of 0.001 kg/ha or less is cut to nothing.
        auto p = ripe_crop();
        p->bio_ms(1) = 0.0005f;
        p->harveff = 1.0f;
        harvestop(*p);
        EXPECT_EQ(p->bio_ms(1), 0.0f);
        EXPECT_EQ(p->phuacc(1), 0.0f);
        EXPECT_EQ(p->laiday(1), 0.0f);
    }
}

TEST(Killop, WholePlantToTheSoil) {
    auto p = ripe_crop();
    p->bio_ms(1) = 5000.0f;
    p->rwt(1) = 0.3f;
    p->plantn(1) = 60.0f;
    p->plantp(1) = 9.0f;
    p->hrupest(1) = 1;
    p->plt_pst(1, 1) = 2.0f;
    p->nyskip = 5;  // in the warm-up years
    p->yield = 123.0f;
    killop(*p);
    // Shoots 3500 to layer 1, roots 1500 by rtfr; all N and P to the soil.
    EXPECT_NEAR(p->sol_rsd(1, 1), 3500.0f + 0.731343f * 1500.0f, 0.02f);
    const SoilTotals t = soil(*p);
    EXPECT_NEAR(t.rsd, 5000.0f, 0.02f);
    EXPECT_NEAR(t.fon, 60.0f, 1e-4f);
    EXPECT_NEAR(t.fop, 9.0f, 1e-5f);
    EXPECT_NEAR(p->sol_fon(1, 1), 42.0f + 0.731343f * 18.0f, 1e-4f);
    EXPECT_FLOAT_EQ(p->sol_pst(1, 1, 1), 2.0f);
    EXPECT_EQ(p->plt_pst(1, 1), 0.0f);
    EXPECT_FLOAT_EQ(p->bio_hv(1, 1), 5000.0f);  // in the warm-up years too
    EXPECT_EQ(p->yield, 123.0f);               // no yield
    EXPECT_EQ(p->cn2(1), 80.0f);
    EXPECT_EQ(p->igro(1), 0);
    EXPECT_EQ(p->phuacc(1), 0.0f);
    EXPECT_EQ(p->bio_ms(1), 0.0f);
}

TEST(Plantop, StartsTheNewPlant) {
    {
        auto p = one_hru();
        p->lai_init = 0.5f;
        p->bio_init = 300.0f;
        p->rdmx(1) = 1.2f;
        p->phuacc(1) = 0.7f;
        p->plantn(1) = 30.0f;
        p->strsw_sum(1) = 3.0f;
        p->strsw_sum(2) = 4.0f;
        p->idorm(1) = 1;
        p->icrmx(1) = 2;
        p->cn2(1) = 77.0f;
        plantop(*p);
        EXPECT_EQ(p->igro(1), 1);
        EXPECT_EQ(p->idorm(1), 0);
        EXPECT_EQ(p->phuacc(1), 0.0f);
        EXPECT_EQ(p->plantn(1), 0.0f);
        EXPECT_EQ(p->laiday(1), 0.5f);
        EXPECT_EQ(p->bio_ms(1), 300.0f);
        EXPECT_EQ(p->strsw_sum(1), 0.0f);
        EXPECT_EQ(p->strsw_sum(2), 4.0f);  // another HRU's sums untouched
        EXPECT_FLOAT_EQ(p->sol_zmx(1), 600.0f);  // the soil is shallower than 1200 mm
        EXPECT_EQ(p->cn2(1), 77.0f);  // no curve number given
        // The rotation counter wraps at icrmx 2: 1 -> 2 -> 1 -> 2.
        EXPECT_EQ(p->icr(1), 2);
        plantop(*p);
        EXPECT_EQ(p->icr(1), 1);
        plantop(*p);
        EXPECT_EQ(p->icr(1), 2);
    }
    {
        // A deep soil takes the plant's root depth; the standing cover stays
        // without an initial one; the curve number of the row.
        auto p = one_hru();
        p->sol_z(3, 1) = 2000.0f;
        p->rdmx(1) = 1.2f;
        p->bio_ms(1) = 800.0f;
        p->laiday(1) = 1.5f;
        p->sol_sumfc(1) = 200.0f;
        p->sol_sumul(1) = 300.0f;
        p->cnop = 75.0f;
        plantop(*p);
        EXPECT_FLOAT_EQ(p->sol_zmx(1), 1200.0f);
        EXPECT_EQ(p->bio_ms(1), 800.0f);
        EXPECT_EQ(p->laiday(1), 1.5f);
        EXPECT_EQ(p->cn2(1), 75.0f);
    }
}

}  // namespace
}  // namespace zelk
