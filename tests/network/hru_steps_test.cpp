// Lag storage, runoff quality and water use of one HRU day, worked by hand.
#include <gtest/gtest.h>

#include "network/hru_steps.h"
#include "network/network_fixture.h"

namespace zelk {
namespace {

using test::small_basin;

TEST(Substor, HoldsBackAndReleasesTheLagShares) {
    auto p = small_basin();
    const int j = 1;
    p->ihru = j;
    p->bss(1, j) = 4.0f;
    p->latq(j) = 6.0f;
    p->lat_ttime(j) = 0.4f;
    p->bss(2, j) = 1.0f;
    p->latno3(j) = 1.0f;
    p->bss(3, j) = 2.0f;
    p->qtile = 2.0f;
    p->tile_ttime(j) = 0.5f;
    p->bss(4, j) = 5.0e-7f;  // below 1e-6: dropped before the release
    p->tileno3(j) = 0.0f;
    p->hrupest(j) = 1;
    p->npmx = 1;
    p->npno(1) = 1;
    p->decay_s(1) = 0.5f;
    p->pst_lag(1, 3, j) = 2.0f;
    p->lat_pst(1) = 1.0f;
    substor(*p);
    EXPECT_EQ(p->bssprev, 4.0f);
    // Lateral: (4 + 6) x 0.4 = 4 released, 6 kept.
    EXPECT_FLOAT_EQ(p->latq(j), 4.0f);
    EXPECT_FLOAT_EQ(p->bss(1, j), 6.0f);
    // Its nitrate: (1 + 1) x 0.4 = 0.8, 1.2 kept.
    EXPECT_FLOAT_EQ(p->latno3(j), 0.8f);
    EXPECT_FLOAT_EQ(p->bss(2, j), 1.2f);
    // Tile: (2 + 2) x 0.5 = 2 released, 2 kept; no tile nitrate.
    EXPECT_FLOAT_EQ(p->qtile, 2.0f);
    EXPECT_FLOAT_EQ(p->bss(3, j), 2.0f);
    EXPECT_EQ(p->tileno3(j), 0.0f);
    EXPECT_EQ(p->bss(4, j), 0.0f);
    // Pesticide: 2 x 0.5 decayed + 1 = 2 stored, 0.8 released, 1.2 kept.
    EXPECT_FLOAT_EQ(p->lat_pst(1), 0.8f);
    EXPECT_FLOAT_EQ(p->pst_lag(1, 3, j), 1.2f);

    // A release share of 1 empties the store the same day.
    p->lat_ttime(j) = 1.0f;
    p->latq(j) = 1.0f;
    substor(*p);
    EXPECT_FLOAT_EQ(p->latq(j), 7.0f);
    EXPECT_EQ(p->bss(1, j), 0.0f);
}

TEST(Subwq, AlgaeOxygenDemandAndOxygenOfTheWaterYield) {
    auto p = small_basin();
    const int j = 1;  // 25 ha, 0.25 km2
    p->ihru = j;
    p->inum1 = 1;
    p->tmpav(j) = 20.0f;  // water at 0.75 x 20 + 5 = 20 deg C
    p->qdr(j) = 10.0f;
    p->sedorgn(j) = 2.0f;
    p->surqno3(j) = 3.0f;
    p->chla_subco = 0.5f;
    p->sol_cbn(1, j) = 2.0f;
    p->enratio = 1.5f;
    p->sedyld(j) = 4.0f;
    subwq(*p);
    // chl_a = (2 + 3) x 100 / 10 x 0.5 = 25 ug/L.
    EXPECT_FLOAT_EQ(p->chl_a(j), 25.0f);
    // Carbon 2 / 100 x 1.5 x 4 t x 1000 = 120 kg; CBOD 120 x 2.7 / (10 x
    // 0.25) = 129.6 mg/L.
    EXPECT_NEAR(p->cbodu(j), 129.6f, 1e-3f);
    // Saturation at 293.15 K: 9.092517 mg/L; oxygen 9.0925 exp(-12.96).
    EXPECT_NEAR(p->soxy, 9.092517f, 2e-3f);
    EXPECT_NEAR(p->doxq(j), 2.139083e-5f, 1e-8f);

    // Carbon model 2 takes the carbon on the sediment: 0.2 kg/ha x 25 ha.
    p->czelk = 2;
    p->sedc_d(j) = 0.2f;
    subwq(*p);
    EXPECT_NEAR(p->cbodu(j), 5.0f * 2.7f / 2.5f, 1e-5f);
    // No demand: the water is saturated.
    p->sedc_d(j) = 0.0f;
    subwq(*p);
    EXPECT_EQ(p->cbodu(j), 0.0f);
    EXPECT_EQ(p->doxq(j), p->soxy);
}

TEST(Subwq, HardlyAnyYieldCarriesNothing) {
    auto p = small_basin();
    p->ihru = 1;
    p->inum1 = 1;
    p->qdr(1) = 5.0e-5f;
    p->chl_a(1) = p->cbodu(1) = p->doxq(1) = 3.0f;
    subwq(*p);
    EXPECT_EQ(p->chl_a(1), 0.0f);
    EXPECT_EQ(p->cbodu(1), 0.0f);
    EXPECT_EQ(p->doxq(1), 0.0f);
    EXPECT_EQ(p->soxy, 0.0f);
}

TEST(Subwq, ParameterSetsGiveTheWaterTemperatureOfTheSubbasin) {
    auto p = small_basin();
    p->ihru = 1;
    p->inum1 = 1;
    p->wtmpset(1) = 1;
    p->gwtmp_ann.create("gwtmp_ann", 3);
    p->qdr(1) = 10.0f;
    p->tmpav(1) = 20.0f;
    // No subbasin yield summed yet: the mix gives 0.1 deg C, K = 273.25,
    // saturation 14.57969 mg/L.
    subwq(*p);
    EXPECT_NEAR(p->soxy, 14.57969f, 3e-3f);
}

TEST(Watuse, WithdrawalsOfTheMonthNeverEmptyAStoreBelowZero) {
    auto p = small_basin();
    const int j = 1;
    p->ihru = j;
    p->da_ha = 1000.0f;  // one subbasin of 1000 ha: 10^4 m3 is 1 mm
    p->pnd_vol(j) = 5000.0f;
    p->wupnd(4, j) = 0.2f;
    p->shallst(j) = 20.0f;
    p->wushal(4, j) = -2.0f;
    p->deepst(j) = 2.0f;
    p->wudeep(4, j) = 3.0f;
    watuse(*p);
    EXPECT_FLOAT_EQ(p->pnd_vol(j), 3000.0f);
    EXPECT_FLOAT_EQ(p->rchrg_src(j), 2.0f);  // a negative withdrawal recharges
    EXPECT_EQ(p->shallst(j), 20.0f);
    EXPECT_EQ(p->deepst(j), 0.0f);
    p->wushal(4, j) = 5.0f;
    p->wupnd(4, j) = 1.0f;
    watuse(*p);
    EXPECT_EQ(p->rchrg_src(j), 0.0f);
    EXPECT_FLOAT_EQ(p->shallst(j), 15.0f);
    EXPECT_EQ(p->pnd_vol(j), 0.0f);
    // Another month, other withdrawals.
    p->i_mo = 5;
    watuse(*p);
    EXPECT_FLOAT_EQ(p->shallst(j), 15.0f);
}

}  // namespace
}  // namespace zelk
