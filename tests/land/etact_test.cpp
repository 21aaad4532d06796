// Actual evapotranspiration: the canopy first, the split of the remaining
// demand between the plants and the soil, sublimation (with and without
// elevation bands) and soil evaporation layer by layer with the nitrate
// lifted from layer 2.
#include <gtest/gtest.h>

#include <memory>

#include "common/test_sizes.h"
#include "land/evapotranspiration.h"
#include "land/soil_column.h"
#include "land/soil_factors.h"
#include "state/allocate.h"
#include "state/parm.h"

namespace zelk {
namespace {

// HRU 1 of subbasin 1, three layers with bottoms at 10, 300 and 800 mm;
// Priestley-Taylor (the plants' demand comes from the leaf area).
std::unique_ptr<Parm> column() {
    auto p = std::make_unique<Parm>();
    set_small_counts(*p, 1, 1, 2, 1, 7);
    allocate_parms(*p);
    p->ihru = 1;
    p->hru_sub(1) = 1;
    p->hru_dafr(1) = 1.0f;
    p->ipet = 0;
    p->tmpav(1) = 15.0f;
    p->esco(1) = 0.95f;
    set_profile(*p, 1, {{10.0f, 2.0f, 4.0f, 20.0f, 2.5f},
                        {300.0f, 60.0f, 100.0f, 10.0f, 45.0f},
                        {800.0f, 100.0f, 150.0f, 5.0f, 100.0f}});
    p->sol_no3(1, 1) = 1.0f;
    p->sol_no3(2, 1) = 10.0f;
    return p;
}

TEST(Etact, CanopyWaterAboveTheDemandMeetsItAll) {
    auto p = column();
    p->pet_day = 3.0f;
    p->canstor(1) = 5.0f;
    p->sno_hru(1) = 2.0f;
    p->ep_max = 1.0f;
    etact(*p);
    EXPECT_EQ(p->canev, 3.0f);
    EXPECT_EQ(p->canstor(1), 2.0f);
    EXPECT_EQ(p->ep_max, 0.0f);
    EXPECT_EQ(p->es_day, 0.0f);
    EXPECT_EQ(p->snoev, 0.0f);
    EXPECT_EQ(p->sno_hru(1), 2.0f);
    EXPECT_EQ(p->sol_st(1, 1), 2.5f);
    EXPECT_EQ(p->sol_st(2, 1), 45.0f);
}

TEST(Etact, DemandSplitAndSoilEvaporationByLayer) {
    // pet 6, canopy 1: canev 1, r = 5; LAI 1.5: ep_max = 5 * 1.5 / 3 = 2.5.
    // Residue 1000 kg/ha: a = exp(-5e-5 * 1000.1) = 0.951225, m = 4.756123;
    // m = min(m, 5 m / (m + 2.5)) = 3.277317. 5 < m + ep_max, so
    // m = 3.277317 * 5 / 5.777317 = 2.836366, ep_max = 5 * 2.5 / 5.336366 = 2.342418;
    // still 5 < 5.178784, so m = 5 - 1e-6 - 2.342418 = 2.657581.
    // Layers (eo = 2.657581, cd(z) = eo z / (z + exp(2.374 - 0.00713 z))):
    //   1: cd = 1.328714, at most 0.8 * 2.5: s1 = 1.328714, st 1.171286;
    //   2: cd = 2.646423, s = 2.646423 - 0.95 * 1.328714 = 1.384144, below field
    //      capacity: * exp(2.5 * (45 - 60) / 60) = 0.740879, st 44.259121;
    //   3: cd = 2.657462, s = 2.657462 - 0.95 * 2.646423 = 0.143361, st 99.856639.
    // Demand left q = 0.444627; es_day = 2.657581 - 0.444627 = 2.212954.
    // Nitrate: n = 0.740879 * 0.1 * 10 / 44.259121 = 0.0167396.
    auto p = column();
    p->pet_day = 6.0f;
    p->canstor(1) = 1.0f;
    p->laiday(1) = 1.5f;
    p->sol_cov(1) = 1000.0f;
    p->sno3up = 0.5f;
    etact(*p);
    EXPECT_FLOAT_EQ(p->canev, 1.0f);
    EXPECT_EQ(p->canstor(1), 0.0f);
    EXPECT_NEAR(p->ep_max, 2.342418f, 2e-5f);
    EXPECT_NEAR(p->sol_st(1, 1), 1.171286f, 2e-5f);
    EXPECT_NEAR(p->sol_st(2, 1), 44.259121f, 2e-5f);
    EXPECT_NEAR(p->sol_st(3, 1), 99.856639f, 2e-5f);
    EXPECT_NEAR(p->sol_sw(1), 145.287046f, 1e-4f);
    EXPECT_NEAR(p->es_day, 2.212954f, 2e-5f);
    EXPECT_NEAR(p->sol_no3(2, 1), 10.0f - 0.0167396f, 1e-5f);
    EXPECT_NEAR(p->sol_no3(1, 1), 1.0f + 0.0167396f, 1e-5f);
    EXPECT_NEAR(p->sno3up, 0.5f + 0.0167396f, 1e-5f);
    EXPECT_EQ(p->snoev, 0.0f);
    // Plants and soil together take no more than the demand left.
    EXPECT_LE(p->ep_max + p->es_day, 5.0f);
}

TEST(Etact, DenseCoverLeavesTheSoilNoNegativeDemand) {
    // LAI 3 gives the plants the whole demand r = 0.0125 mm; residue of
    // 200000 kg/ha leaves the soil a share of about 6e-7 mm, and the last rule
    // (r - 1e-6 - ep_max) would make it negative: the soil would gain water
    // from evaporation, or the snow from sublimation. Neither does.
    auto p = column();
    p->pet_day = 0.0125f;
    p->laiday(1) = 3.0f;
    p->sol_cov(1) = 200000.0f;
    etact(*p);
    EXPECT_GE(p->es_day, 0.0f);
    EXPECT_GE(p->snoev, 0.0f);
    EXPECT_EQ(p->sno_hru(1), 0.0f);
    EXPECT_LE(p->sol_st(1, 1), 2.5f);
    EXPECT_LE(p->sol_st(2, 1), 45.0f);
    EXPECT_LE(p->sol_st(3, 1), 100.0f);
    EXPECT_LE(p->ep_max, 0.0125f);
    EXPECT_NEAR(p->ep_max, 0.0125f, 2e-6f);
}

TEST(Etact, SublimationWithoutBandsTakesTheSoilShareFirst) {
    // Snow on the ground halves the soil's demand: LAI 0 (ep_max 0), r = 4,
    // m = 0.5 * 4 = 2 (= min(2, 4 * 2 / 2)).
    struct Case {
        float tmpav, snow, snoev, snow_left, soil_demand;
    };
    const Case cases[] = {
        {5.0f, 3.0f, 2.0f, 1.0f, 0.0f},    // enough snow: all from it
        {5.0f, 0.8f, 0.8f, 0.0f, 1.2f},    // the rest from the soil
        {-2.0f, 3.0f, 0.0f, 3.0f, 2.0f},   // no sublimation at or below 0 deg C
    };
    for (const Case& c : cases) {
        auto p = column();
        p->pet_day = 4.0f;
        p->tmpav(1) = c.tmpav;
        p->sno_hru(1) = c.snow;
        etact(*p);
        EXPECT_FLOAT_EQ(p->snoev, c.snoev) << c.tmpav << " " << c.snow;
        EXPECT_FLOAT_EQ(p->sno_hru(1), c.snow_left);
        const float soil = 147.5f - p->sol_sw(1);
        EXPECT_LE(soil, c.soil_demand + 1e-6f);
        if (c.soil_demand == 0.0f) {
            EXPECT_EQ(soil, 0.0f);
        }
        EXPECT_NEAR(p->es_day, p->snoev + soil, 1e-5f);
        EXPECT_LE(p->es_day, 2.0f + 1e-6f);
    }
}

TEST(Etact, SublimationByElevationBand) {
    // Two bands of half the area at 400 and 600 m; band 2 is frozen.
    // Thawed band snow S = 4 * 0.5 = 2 mm; demand m = 2 * 0.5 (snow halves
    // the cover factor) = 1 mm <= S: band 1 gives k = 0.5 of its snow,
    // snoev = 0.5 * 0.5 * 4 = 1, snoeb(1) = 2; band 2 keeps its 6 mm.
    auto p = column();
    p->pet_day = 2.0f;
    p->elevb(1, 1) = 400.0f;
    p->elevb(2, 1) = 600.0f;
    p->elevb_fr(1, 1) = 0.5f;
    p->elevb_fr(2, 1) = 0.5f;
    p->tavband(1, 1) = 1.0f;
    p->tavband(2, 1) = -1.0f;
    p->snoeb(1, 1) = 4.0f;
    p->snoeb(2, 1) = 6.0f;
    p->sno_hru(1) = 5.0f;
    etact(*p);
    EXPECT_FLOAT_EQ(p->snoev, 1.0f);
    EXPECT_FLOAT_EQ(p->snoeb(1, 1), 2.0f);
    EXPECT_EQ(p->snoeb(2, 1), 6.0f);
    EXPECT_FLOAT_EQ(p->sno_hru(1), 4.0f);
    EXPECT_FLOAT_EQ(p->sol_sw(1), 147.5f);  // nothing left for the soil
    EXPECT_FLOAT_EQ(p->es_day, 1.0f);

    // Demand above the band snow: every thawed band gives all of it.
    auto q = column();
    q->pet_day = 10.0f;  // m = 5
    q->elevb(1, 1) = 400.0f;
    q->elevb_fr(1, 1) = 1.0f;
    q->tavband(1, 1) = 2.0f;
    q->snoeb(1, 1) = 1.5f;
    q->sno_hru(1) = 1.5f;
    etact(*q);
    EXPECT_FLOAT_EQ(q->snoev, 1.5f);
    EXPECT_EQ(q->snoeb(1, 1), 0.0f);
    EXPECT_EQ(q->sno_hru(1), 0.0f);
}

TEST(Etact, BandsNeedAFirstBandElevationAndNeverGiveMoreThanTheDemand) {
    // Band shares without a first band elevation are not bands (the climate
    // driver and the snow routine keep no band stores there): the HRU's snow
    // sublimates.
    auto p = column();
    p->pet_day = 2.0f;  // m = 1
    p->elevb_fr(1, 1) = 1.0f;
    p->tavband(1, 1) = 1.0f;
    p->snoeb(1, 1) = 4.0f;
    p->sno_hru(1) = 3.0f;
    etact(*p);
    EXPECT_EQ(p->snoeb(1, 1), 4.0f);
    EXPECT_FLOAT_EQ(p->sno_hru(1), 2.0f);
    EXPECT_FLOAT_EQ(p->snoev, 1.0f);

    // A trace of band snow (0.005 mm) against a smaller demand: pet 0.002 mm
    // under snow gives m = 0.5 * 0.002 = 0.001 mm; the band gives the share
    // k = 0.001 / 0.005 = 0.2 of its snow, no more than the demand.
    auto q = column();
    q->pet_day = 0.002f;
    q->elevb(1, 1) = 400.0f;
    q->elevb_fr(1, 1) = 1.0f;
    q->tavband(1, 1) = 1.0f;
    q->snoeb(1, 1) = 0.005f;
    q->sno_hru(1) = 0.6f;  // snow cover halves the soil's share
    etact(*q);
    EXPECT_NEAR(q->snoev, 0.001f, 1e-7f);
    EXPECT_NEAR(q->snoeb(1, 1), 0.004f, 1e-7f);
    EXPECT_LE(q->es_day, 0.001f + 1e-7f);
    EXPECT_GE(q->sno_hru(1), 0.0f);
}

TEST(Etact, NoEvaporationBelowHalfAMetre) {
    // Layer 2 reaches from 10 to 600 mm (its top is shallow, so it gives
    // water); layer 3 starts at 600 mm and gives none.
    auto p = column();
    p->sol_z(2, 1) = 600.0f;
    p->sol_z(3, 1) = 900.0f;
    soil_factors(*p, 1);
    p->sol_st(1, 1) = 0.1f;  // a nearly dry top layer
    p->pet_day = 8.0f;
    etact(*p);
    EXPECT_LT(p->sol_st(2, 1), 45.0f);
    EXPECT_EQ(p->sol_st(3, 1), 100.0f);
    // The top layer gives at most 0.8 of its water.
    EXPECT_GE(p->sol_st(1, 1), 0.02f - 1e-6f);
}

}  // namespace
}  // namespace zelk
