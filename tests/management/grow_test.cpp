// Daily plant growth: a season of a crop without stress against values
// worked by hand, each stress limiting one day's growth, the biomass
// target, the tree age cap, a dormant plant, the mature plant's late leaf
// fall, and the temperature stress.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "management/plantmod.h"
#include "plant_fixture.h"

namespace zelk {
namespace {

using plant_test::one_hru;

// The start of a day as the daily resets leave it.
void new_day(Parm& p) {
    p.strsa(1) = 1.0f;
    p.strsn(1) = 1.0f;
    p.strsp(1) = 1.0f;
    p.strstmp(1) = 1.0f;
    p.nplnt(1) = 0.0f;
    p.pplnt(1) = 0.0f;
    p.ep_max = 0.0f;  // no transpiration demand: no water stress
    p.ep_day = 0.0f;
    p.bioday = 0.0f;
}

// A crop planted today on a soil rich in nitrate and soluble P, at its
// optimal temperature (25 deg C; base 5, 1000 heat units: 0.02 a day),
// 20 MJ/m2 of radiation.
std::unique_ptr<Parm> sown_crop() {
    auto p = one_hru();
    p->igro(1) = 1;
    p->phu_plt(1) = 1000.0f;
    p->tmpav(1) = 25.0f;
    p->tmn(1) = 15.0f;
    p->hru_ra(1) = 20.0f;
    p->vpd = 0.5f;
    for (int ly = 1; ly <= 3; ++ly) {
        p->sol_no3(ly, 1) = 1000.0f;
        p->sol_solp(ly, 1) = 1000.0f;
    }
    return p;
}

TEST(Grow, SeasonWithoutStress) {
    auto p = sown_crop();
    p->sol_rsd(1, 1) = 500.0f;
    float bio[53] = {};
    float lai[53] = {};
    float olai35 = 0.0f;
    for (int d = 1; d <= 52; ++d) {
        new_day(*p);
        plantmod(*p);
        bio[d] = p->bio_ms(1);
        lai[d] = p->laiday(1);
        if (d == 1) {
            // Soil cover from yesterday's biomass (0) and the residue.
            EXPECT_FLOAT_EQ(p->sol_cov(1), 500.0f);
            // ipar = 0.5 x 20 x (1 - exp(-0.65 x 0.05)) = 0.319776 MJ/m2;
            // bioday = 30 x 0.319776 = 9.59327 kg/ha.
            EXPECT_NEAR(p->bio_ms(1), 9.59327f, 1e-4f);
            // f = 0.02 / (0.02 + exp(3.05515 - 13.3855 x 0.02)) = 0.00123006;
            // lai = 0.00123006 x 5; height 2 x sqrt(f).
            EXPECT_NEAR(p->laiday(1), 0.00615029f, 1e-7f);
            EXPECT_NEAR(p->cht(1), 0.0701444f, 1e-6f);
            EXPECT_NEAR(p->phuacc(1), 0.02f, 1e-7f);
            EXPECT_NEAR(p->rwt(1), 0.396f, 1e-6f);  // 0.4 - 0.2 x 0.02
            // 0.5 x 2 / (2 + exp(10.9))
            EXPECT_NEAR(p->hvstiadj(1), 1.84576e-5f, 1e-9f);
            // Roots of an annual, set before the day's heat units:
            // max(10, 2.5 x 0 x 600) = 10 mm.
            EXPECT_FLOAT_EQ(p->sol_rd, 10.0f);
        }
        if (d == 15) {
            // Far below the largest leaf area the curve is followed: 5 f(0.3),
            // f(0.3) = 0.3 / (0.3 + exp(-0.9605)) = 0.439431.
            EXPECT_NEAR(p->laiday(1), 2.19715f, 1e-3f);
            EXPECT_NEAR(p->rwt(1), 0.34f, 1e-5f);
        }
        if (d == 35) olai35 = p->olai(1);
    }
    // Day 16 grows with the leaf area of day 15: 30 x 10 x (1 - exp(-0.65 x
    // 2.24715)) = 230.374 kg/ha.
    EXPECT_NEAR(bio[16] - bio[15], 230.374f, 0.1f);
    // Leaf area iterated by hand to dlai (day 35): 4.86639; then the decline:
    // day 36 at 0.72 of the heat units keeps (1 - 0.72) / (1 - 0.7).
    EXPECT_NEAR(olai35, 4.86639f, 2e-3f);
    EXPECT_NEAR(lai[36], olai35 * 0.28f / 0.3f, 1e-3f);
    EXPECT_FLOAT_EQ(p->lai_yrmx(1), olai35);
    // Biomass grows every day of the season; a mature plant stops.
    for (int d = 2; d <= 49; ++d) EXPECT_GT(bio[d], bio[d - 1]) << d;
    EXPECT_EQ(bio[52], bio[51]);
    EXPECT_EQ(lai[52], lai[51]);
    EXPECT_NEAR(p->phuacc(1), 1.04f, 1e-4f);
    // No stress day at all.
    EXPECT_EQ(p->strsw_sum(1), 0.0f);
    EXPECT_EQ(p->strstmp_sum(1), 0.0f);
    EXPECT_EQ(p->strsn_sum(1), 0.0f);
    EXPECT_EQ(p->strsp_sum(1), 0.0f);
    EXPECT_EQ(p->strsa_sum(1), 0.0f);
    // The plant took up the nitrogen of its biomass and more P than that.
    EXPECT_GT(p->plantn(1), 0.0f);
    EXPECT_GT(p->plantp(1), 0.0f);
}

// One growing day from a mid-season state: 0.3 of the heat units, 2000
// kg/ha with leaf area 2, the plant at its optimal N (40) and P (6).
std::unique_ptr<Parm> mid_season() {
    auto p = sown_crop();
    p->phuacc(1) = 0.3f;
    p->bio_ms(1) = 2000.0f;
    p->laiday(1) = 2.0f;
    p->olai(1) = 2.0f;
    p->plantn(1) = 40.0f;
    p->plantp(1) = 6.0f;
    p->sol_rd = 600.0f;
    p->strsw(1) = 1.0f;
    new_day(*p);
    return p;
}

TEST(Grow, EachStressLimitsTheDay) {
    // Potential growth at leaf area 2: 30 x 10 x (1 - exp(-0.65 x 2.05)) =
    // 220.855 kg/ha; the day adds that times the smallest stress factor.
    struct Stress {
        const char* name;
        void (*set)(Parm&);
        float growth;
        float sum_w, sum_t, sum_n, sum_p;
    };
    const Stress cases[] = {
        // CO2 of exactly 330 keeps bio_e (with these shape values a higher
        // CO2 would give 99.7).
        {"none", [](Parm& p) { p.wac21(1) = 0.0f; p.wac22(1) = 0.0f; }, 220.855f, 0, 0, 0, 0},
        {"water 0.5", [](Parm& p) { p.strsw(1) = 0.5f; }, 110.427f, 0.5f, 0, 0, 0},
        // 18 deg C: ((25 - 18) / 13)^2 = 0.289941, exp(-0.1054 x 0.289941).
        {"temperature", [](Parm& p) { p.tmpav(1) = 18.0f; }, 214.208f, 0, 0.0300975f, 0, 0},
        // No soil nitrate, the plant at 60 % of its optimum: x = 200 x
        // (24 / 40.0001 - 0.5) = 19.9997, x / (x + exp(3.535 - 0.02597 x)).
        {"nitrogen",
         [](Parm& p) {
             p.plantn(1) = 24.0f;
             for (int ly = 1; ly <= 3; ++ly) p.sol_no3(ly, 1) = 0.0f;
         },
         109.329f, 0, 0, 0.504972f, 0},
        {"phosphorus",
         [](Parm& p) {
             p.plantp(1) = 3.6f;
             for (int ly = 1; ly <= 3; ++ly) p.sol_solp(ly, 1) = 0.0f;
         },
         109.322f, 0, 0, 0, 0.505005f},
        // Vapour-pressure deficit 2 kPa: rue = 30 - 8 x (2 - 1) = 22.
        {"vpd 2", [](Parm& p) { p.vpd = 2.0f; }, 161.960f, 0, 0, 0, 0},
        // Frost (tmn at tmp_an - 15): no growth, no uptake, no N or P stress.
        {"frost", [](Parm& p) { p.tmn(1) = -3.0f; }, 0.0f, 0, 1.0f, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = mid_season();
        c.set(*p);
        const float no3 = p->sol_no3(1, 1);
        grow(*p);
        EXPECT_NEAR(p->bio_ms(1) - 2000.0f, c.growth, 0.01f);
        EXPECT_NEAR(p->strsw_sum(1), c.sum_w, 1e-5f);
        EXPECT_NEAR(p->strstmp_sum(1), c.sum_t, 1e-5f);
        EXPECT_NEAR(p->strsn_sum(1), c.sum_n, 1e-5f);
        EXPECT_NEAR(p->strsp_sum(1), c.sum_p, 1e-5f);
        if (std::string(c.name) == "frost") {
            EXPECT_EQ(p->strsn(1), 1.0f);
            EXPECT_EQ(p->strsp(1), 1.0f);
            EXPECT_EQ(p->sol_no3(1, 1), no3);
        }
    }
}

// A CO2 concentration far beyond the plant's curve (here one that falls
// with CO2) leaves no use efficiency, and no overflow on the way.
TEST(Grow, CarbonDioxideFarAboveTheCurveGivesNoGrowth) {
    auto p = mid_season();
    p->wac21(1) = 5.0f;
    p->wac22(1) = -0.01f;
    p->co2(1) = 1.0e6f;
    grow(*p);
    EXPECT_NEAR(p->bio_ms(1), 2000.0f, 0.01f);
    EXPECT_TRUE(std::isfinite(p->bio_ms(1)));
}

TEST(Grow, BiomassTargetAndTreeAge) {
    {
        auto p = mid_season();
        p->bio_targ(1) = 5000.0f;
        p->bio_ms(1) = 5000.0f;
        p->strsw(1) = 0.1f;  // ignored under a target
        grow(*p);
        EXPECT_FLOAT_EQ(p->bio_ms(1), 5000.0f);
    }
    {
        // Above the target: 6000 + 220.855 x (5000 - 6000) / 5000.
        auto p = mid_season();
        p->bio_targ(1) = 5000.0f;
        p->bio_ms(1) = 6000.0f;
        grow(*p);
        EXPECT_NEAR(p->bio_ms(1), 5955.83f, 0.01f);
    }
    {
        // A tree of 2 years out of 10: biomass, leaf area and height at 0.2
        // of the full tree's.
        auto p = mid_season();
        p->idc(1) = 7;
        p->mat_yrs(1) = 10;
        p->bmx_trees(1) = 1000.0f;
        p->curyr_mat(1) = 2;
        grow(*p);
        EXPECT_FLOAT_EQ(p->bio_ms(1), 200.0f);
        EXPECT_FLOAT_EQ(p->cht(1), 0.4f);
        EXPECT_LE(p->laiday(1), 1.0f);
        EXPECT_FLOAT_EQ(p->laiday(1), 1.0f);
    }
    for (int case_no = 0; case_no < 2; ++case_no) {
        // No cap with igrotree 1 or without years to maturity.
        auto p = mid_season();
        p->idc(1) = 7;
        p->bmx_trees(1) = 1000.0f;
        p->curyr_mat(1) = 2;
        p->mat_yrs(1) = case_no == 0 ? 10 : 0;
        p->igrotree(1) = case_no == 0 ? 1 : 0;
        grow(*p);
        EXPECT_NEAR(p->bio_ms(1), 2220.855f, 0.01f);
        EXPECT_FLOAT_EQ(p->cht(1), 2.0f);
    }
}

TEST(Grow, DormantPlantIsFrozen) {
    auto p = mid_season();
    p->idorm(1) = 1;
    p->strsw(1) = 0.2f;
    grow(*p);
    EXPECT_EQ(p->phuacc(1), 0.3f);
    EXPECT_EQ(p->bio_ms(1), 2000.0f);
    EXPECT_EQ(p->laiday(1), 2.0f);
    EXPECT_EQ(p->strsw_sum(1), 0.0f);
}

TEST(Grow, MatureLeafFallAndWaterUseWindow) {
    {
        // dlai 1.1: leaves fall from olai to 0 between 1.1 and 1.2 of the
        // heat units; at 1.13 + 0.02 = 1.15 half is left.
        auto p = mid_season();
        p->dlai(1) = 1.1f;
        p->phuacc(1) = 1.13f;
        p->olai(1) = 4.0f;
        grow(*p);
        EXPECT_NEAR(p->laiday(1), 2.0f, 1e-4f);
        EXPECT_EQ(p->bio_ms(1), 2000.0f);
    }
    for (float dlai : {1.2f, 1.5f}) {
        // The fall ends at 1.2: nothing is left past it (no division by 1.2
        // - dlai).
        auto p = mid_season();
        p->dlai(1) = dlai;
        p->phuacc(1) = 1.58f;
        p->olai(1) = 4.0f;
        grow(*p);
        EXPECT_EQ(p->laiday(1), 0.0f) << dlai;
    }
    struct Case {
        float phuacc;  // before the day's 0.02
        bool adds;
    };
    for (const Case c : {Case{0.45f, false}, Case{0.6f, true}, Case{0.69f, false}}) {
        auto p = mid_season();
        p->phuacc(1) = c.phuacc;
        p->ep_day = 3.0f;
        p->es_day = 1.0f;
        p->pet_day = 5.0f;
        grow(*p);
        EXPECT_EQ(p->plt_et(1), c.adds ? 4.0f : 0.0f) << c.phuacc;
        EXPECT_EQ(p->plt_pet(1), c.adds ? 5.0f : 0.0f) << c.phuacc;
    }
}

TEST(Tstr, TemperatureResponse) {
    struct Case {
        float tmpav, tmn, expect;
    };
    const Case cases[] = {
        {25.0f, 10.0f, 1.0f},         // at the optimum
        {5.0f, 0.0f, 0.0f},           // at the base temperature
        {18.0f, 10.0f, 0.969902f},    // exp(-0.1054 (7 / 13)^2)
        {32.0f, 20.0f, 0.969902f},    // mirrored: dtb = 50 - 5 - 32 = 13
        {44.0f, 30.0f, 0.0f},         // past the mirrored base: dtb = 1, q = 361 > 200
        {25.0f, -3.0f, 0.0f},         // frost: tmn at tmp_an - 15
        {25.0f, -2.9f, 1.0f},
    };
    for (const auto& c : cases) {
        auto p = one_hru();
        p->tmpav(1) = c.tmpav;
        p->tmn(1) = c.tmn;
        tstr(*p);
        EXPECT_NEAR(p->strstmp(1), c.expect, 1e-5f) << c.tmpav << " " << c.tmn;
    }
}

}  // namespace
}  // namespace zelk
