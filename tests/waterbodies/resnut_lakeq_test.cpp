// Reservoir nutrients and lake pesticide: one day worked by hand, the
// conservation of every constituent over a month with and without
// reactions, the seasons, the bounds of the settled share, the settling
// above a background concentration, and the nearly empty reservoir.
#include <gtest/gtest.h>

#include "land/theta.h"
#include "waterbodies/res_fixture.h"
#include "waterbodies/reservoir.h"

namespace zelk {
namespace {

using res_test::dbl;
using res_test::expect_rel;
using res_test::res_record;
using res_test::worked_reservoir;

// The reservoir after its water balance: 1e6 m3 kept, 1e5 m3 out, 10 ha.
// Stored: organic N 300, organic P 110... as set below; the inflow location
// brings a tenth of each.
std::unique_ptr<Parm> nutrient_day() {
    auto p = res_record();
    worked_reservoir(*p);
    Parm& q = *p;
    q.res_vol(1) = 1.0e6f;
    q.resflwo = 1.0e5f;
    q.ressa = 10.0f;
    q.ires1(1) = 1;
    q.ires2(1) = 12;
    q.res_orgn(1) = 300.0f;
    q.res_orgp(1) = 100.0f;
    q.res_no3(1) = 200.0f;
    q.res_nh3(1) = 40.0f;
    q.res_no2(1) = 10.0f;
    q.res_solp(1) = 50.0f;
    q.varoute(4, 1) = 30.0f;   // organic N
    q.varoute(5, 1) = 10.0f;   // organic P
    q.varoute(6, 1) = 20.0f;   // nitrate
    q.varoute(7, 1) = 5.0f;    // soluble P
    q.varoute(14, 1) = 4.0f;   // ammonium
    q.varoute(15, 1) = 1.0f;   // nitrite
    q.varoute(13, 1) = 99.0f;  // chlorophyll a in: not used
    return p;
}

// Settled shares 0.11 * 1e5 / 1.1e6 = 0.01 (P) and 0.22 * 1e5 / 1.1e6 =
// 0.02 (N): organic P 110 * 0.99 = 108.9, soluble P 54.45; organic N 330 *
// 0.98 = 323.4, nitrate 215.6, ammonium 43.12, nitrite 10.78. Total P
// 163.35 kg in 1.1e6 m3 = 148.5 mg/m3; chlorophyll a 0.551 * 148.5^0.76 =
// 24.641305 mg/m3, 27.105435 kg; Secchi 6.35 * 24.641305^-0.473 =
// 1.3948156 m. A share 1e5 / 1.1e6 = 1/11 of everything leaves.
TEST(Resnut, OneDayByHand) {
    auto p = nutrient_day();
    p->psetlr(1, 1) = 0.11f;
    p->nsetlr(1, 1) = 0.22f;
    resnut(*p);
    expect_rel(p->resorgpo, 108.9 / 11.0, "organic P out");
    expect_rel(p->res_orgp(1), 108.9 * 10.0 / 11.0, "organic P kept");
    expect_rel(p->ressolpo, 54.45 / 11.0, "soluble P out");
    expect_rel(p->resorgno, 323.4 / 11.0, "organic N out");
    expect_rel(p->resno3o, 215.6 / 11.0, "nitrate out");
    expect_rel(p->resnh3o, 43.12 / 11.0, "ammonium out");
    expect_rel(p->resno2o, 10.78 / 11.0, "nitrite out");
    expect_rel(p->res_no2(1), 10.78 * 10.0 / 11.0, "nitrite kept");
    expect_rel(p->reschlao, 27.105435 / 11.0, "chlorophyll a out");
    expect_rel(p->res_chla(1), 27.105435 * 10.0 / 11.0, "chlorophyll a kept");
    expect_rel(p->res_seci(1), 1.3948156, "Secchi depth");
}

// With no settling every constituent is conserved over a month: stored at
// the start + all inflows = stored at the end + all outflows. With settling
// the end holds less, by the settled shares.
TEST(Resnut, ConservedOverAMonth) {
    for (float rate : {0.0f, 0.3f}) {
        SCOPED_TRACE(rate);
        auto p = nutrient_day();
        p->psetlr(1, 1) = rate;
        p->nsetlr(1, 1) = rate;
        double in[6] = {}, out[6] = {};
        const double start[6] = {300, 100, 200, 40, 10, 50};
        for (int d = 0; d < 30; ++d) {
            p->resflwo = 2.0e4f + 1.0e4f * static_cast<float>(d % 4);
            p->res_vol(1) = 9.0e5f + 2.0e4f * static_cast<float>(d % 3);
            const int slots[6] = {4, 5, 6, 14, 15, 7};
            for (int k = 0; k < 6; ++k) {
                p->varoute(slots[k], 1) = 2.0f + static_cast<float>(k + d % 5);
                in[k] += dbl(p->varoute(slots[k], 1));
            }
            resnut(*p);
            const float o[6] = {p->resorgno, p->resorgpo, p->resno3o, p->resnh3o, p->resno2o, p->ressolpo};
            for (int k = 0; k < 6; ++k) out[k] += dbl(o[k]);
        }
        const float end[6] = {p->res_orgn(1), p->res_orgp(1), p->res_no3(1),
                              p->res_nh3(1),  p->res_no2(1),  p->res_solp(1)};
        for (int k = 0; k < 6; ++k) {
            const double total = start[k] + in[k];
            if (rate == 0.0f) {
                EXPECT_NEAR(dbl(end[k]) + out[k], total, 1.0e-4 * total) << "constituent " << k;
            } else {
                EXPECT_LT(dbl(end[k]) + out[k], 0.9 * total) << "constituent " << k;
            }
            EXPECT_GE(end[k], 0.0f);
        }
    }
}

// ires1 5 to ires2 9: the first rates settle from May to September.
TEST(Resnut, SeasonOfTheFirstRates) {
    for (int m = 1; m <= 12; ++m) {
        auto p = nutrient_day();
        p->ires1(1) = 5;
        p->ires2(1) = 9;
        p->psetlr(1, 1) = 0.11f;  // share 0.01 in season 1, none in season 2
        p->i_mo = m;
        resnut(*p);
        const double kept = (m >= 5 && m <= 9) ? 108.9 : 110.0;
        expect_rel(p->res_orgp(1), kept * 10.0 / 11.0, "organic P kept");
    }
}

// A share above 1 settles all of it; a negative one settles nothing.
TEST(Resnut, SettledShareWithinZeroAndOne) {
    auto p = nutrient_day();
    p->psetlr(1, 1) = 50.0f;   // 50 * 1e5 / 1.1e6 = 4.5
    p->nsetlr(1, 1) = -1.0f;
    resnut(*p);
    EXPECT_FLOAT_EQ(p->res_orgp(1), 0.0f);
    EXPECT_FLOAT_EQ(p->resorgpo, 0.0f);
    EXPECT_FLOAT_EQ(p->res_seci(1), 0.0f);  // no phosphorus, no chlorophyll a
    expect_rel(p->res_orgn(1), 330.0 * 10.0 / 11.0, "organic N kept");
}

// An outflow equal to the volume sends half of every constituent on.
TEST(Resnut, OutflowEqualToTheVolumeTakesHalf) {
    auto p = nutrient_day();
    p->resflwo = 1.0e6f;
    resnut(*p);
    expect_rel(p->resno3o, 110.0, "nitrate out");
    expect_rel(p->res_no3(1), 110.0, "nitrate kept");
    expect_rel(p->ressolpo, 27.5, "soluble P out");
}

// Temperature-corrected settling (ires_nut 0) of the part above the
// background: air 25 deg C, theta 1.08 -> velocity 0.1 * 1.08^5 =
// 0.14693281 m/day; phosphorus 165 kg in 1e6 m3 = 1.65e-4 kg/m3 over a
// background of 0.55e-4: share 0.14693281 * 1e5 / 1e6 * (1 - 0.55/1.65) =
// 0.0097955205. Nitrate 220 kg = 2.2e-4 kg/m3 is at or below its
// background: nothing settles.
TEST(Resnut, SettlingAboveTheBackgroundConcentration) {
    EXPECT_NEAR(theta(0.1f, 1.08f, 25.0f), 0.14693281f, 1.0e-7f);
    for (float bg_n : {3.0e-4f, 2.2e-4f}) {
        SCOPED_TRACE(bg_n);
        auto p = nutrient_day();
        p->ires_nut = 0;
        p->tmpav(1) = 25.0f;
        p->psetlr(1, 1) = 0.1f;
        p->nsetlr(1, 1) = 0.1f;
        p->con_pirr(1) = 0.55e-4f;
        p->con_nirr(1) = bg_n;
        resnut(*p);
        const double kp = 0.0097955205;
        expect_rel(p->res_orgp(1), 110.0 * (1.0 - kp) * 10.0 / 11.0, "organic P kept");
        expect_rel(p->res_solp(1), 55.0 * (1.0 - kp) * 10.0 / 11.0, "soluble P kept");
        expect_rel(p->res_no3(1), 220.0 * 10.0 / 11.0, "nitrate kept");
        expect_rel(p->res_orgn(1), 330.0 * 10.0 / 11.0, "organic N kept");
    }
    // A phosphorus concentration below its background settles nothing, and
    // a very fast velocity settles at most everything.
    auto q = nutrient_day();
    q->ires_nut = 0;
    q->tmpav(1) = 20.0f;
    q->psetlr(1, 1) = 1.0e4f;
    q->con_pirr(1) = 1.0f;
    q->nsetlr(1, 1) = 1.0e4f;
    resnut(*q);
    expect_rel(q->res_orgp(1), 100.0, "organic P kept");
    EXPECT_FLOAT_EQ(q->res_no3(1), 0.0f);
}

// A reservoir holding less than 1 m3 keeps its amounts and the day's
// inflow, releases nothing, and has no chlorophyll a or Secchi depth.
TEST(Resnut, NearlyEmptyKeepsStoredAndIncoming) {
    auto p = nutrient_day();
    p->res_vol(1) = 0.5f;
    p->res_seci(1) = 2.0f;
    p->res_chla(1) = 3.0f;
    resnut(*p);
    EXPECT_FLOAT_EQ(p->res_orgn(1), 330.0f);
    EXPECT_FLOAT_EQ(p->res_orgp(1), 110.0f);
    EXPECT_FLOAT_EQ(p->res_no3(1), 220.0f);
    EXPECT_FLOAT_EQ(p->res_nh3(1), 44.0f);
    EXPECT_FLOAT_EQ(p->res_no2(1), 11.0f);
    EXPECT_FLOAT_EQ(p->res_solp(1), 55.0f);
    EXPECT_FLOAT_EQ(p->res_chla(1), 0.0f);
    EXPECT_FLOAT_EQ(p->res_seci(1), 0.0f);
    EXPECT_FLOAT_EQ(p->resorgno + p->resorgpo + p->resno3o + p->resnh3o + p->resno2o + p->ressolpo, 0.0f);
}

// The lake pesticide of 1e6 m3 at 1e-4 t/m3 of sediment, 10 ha (10 m
// deep), 1e5 m3 out.
std::unique_ptr<Parm> pesticide_day() {
    auto p = res_record();
    worked_reservoir(*p);
    Parm& q = *p;
    q.res_vol(1) = 1.0e6f;
    q.res_sed(1) = 1.0e-4f;
    q.ressa = 10.0f;
    q.resflwo = 1.0e5f;
    q.lkpst_koc(1) = 0.01f;  // 1e-4 * 0.01 * 1e6 = 1: half dissolved
    q.lkpst_rea(1) = 0.01f;
    q.lkpst_mass(1) = 1000.0f;
    q.lkspst_mass(1) = 500.0f;
    q.solpesti = 100.0f;
    q.sorpesti = 100.0f;
    return p;
}

// W = 1000 + 200 = 1200 mg; reaction 12; volatilised 0.01 * 0.5 * 1188 /
// 10 = 0.594; settled 1 * 0.5 * 1187.406 / 10 = 59.3703 (bed 559.3703);
// resuspended 0.002 * 559.3703 / 0.03 = 37.291353; diffusion
// (522.07895 / 5200.8 / 0.03 - 0.5 * 1165.32705 / 10) * 0.001 = -0.0549202
// (into the bed); bed reaction 0.05 * 522.13387 = 26.106693; buried 0.002
// * 496.02718 / 0.03 = 33.068478; out dissolved 0.5 * 1e5 / 1e6 *
// 1165.27213 = 58.263607 and sorbed 0.05 * 1107.00852 = 55.350426; water
// 1051.6581 mg (1.0516581e-3 mg/m3), bed 462.9587 mg (/ (1 + 10 * 0.03 *
// 1e4) = 0.15426814).
TEST(Lakeq, OneDayByHand) {
    auto p = pesticide_day();
    lakeq(*p);
    expect_rel(p->respesti, 200.0, "in");
    expect_rel(p->reactw, 12.0, "reacted in the water");
    expect_rel(p->volatpst, 0.594, "volatilised");
    expect_rel(p->setlpst, 59.3703, "settled");
    expect_rel(p->resuspst, 37.291353, "resuspended");
    expect_rel(p->difus, -0.0549202, "diffused");
    expect_rel(p->reactb, 26.106693, "reacted in the bed");
    expect_rel(p->bury, 33.068478, "buried");
    expect_rel(p->solpesto, 58.263607, "dissolved out");
    expect_rel(p->sorpesto, 55.350426, "sorbed out");
    expect_rel(p->lkpst_mass(1), 1051.6581, "water");
    expect_rel(p->lkspst_mass(1), 462.9587, "bed");
    expect_rel(p->lkpst_conc(1), 1.0516581e-3, "water concentration");
    expect_rel(p->lkspst_conc(1), 0.15426814, "bed concentration");
}

// Over a month, pesticide in the water and the bed plus all that left
// (outflow, reactions, volatilisation, burial) equals the start plus the
// inflows; without losses the water and bed hold it all but the outflow.
TEST(Lakeq, ConservedOverAMonth) {
    for (bool losses : {false, true}) {
        SCOPED_TRACE(losses);
        auto p = pesticide_day();
        if (!losses) {
            p->lkpst_rea(1) = p->lkpst_vol(1) = p->lkspst_rea(1) = p->lkspst_bry(1) = 0.0f;
        }
        double in = 0.0, lost = 0.0, out = 0.0;
        for (int d = 0; d < 30; ++d) {
            p->solpesti = 50.0f + 10.0f * static_cast<float>(d % 3);
            p->sorpesti = 20.0f * static_cast<float>(d % 2);
            p->resflwo = 5.0e4f * static_cast<float>(1 + d % 3);
            in += dbl(p->solpesti) + dbl(p->sorpesti);
            lakeq(*p);
            lost += dbl(p->reactw) + dbl(p->volatpst) + dbl(p->reactb) + dbl(p->bury);
            out += dbl(p->solpesto) + dbl(p->sorpesto);
            EXPECT_GE(p->lkpst_mass(1), 0.0f);
            EXPECT_GE(p->lkspst_mass(1), 0.0f);
        }
        const double held = dbl(p->lkpst_mass(1)) + dbl(p->lkspst_mass(1));
        EXPECT_NEAR(held + lost + out, 1500.0 + in, 1.0e-4 * (1500.0 + in));
        if (!losses) {
            EXPECT_DOUBLE_EQ(lost, 0.0);
        }
    }
}

// A settling demand larger than the water's mass moves all of it to the
// bed; without sediment all of it is dissolved and none settles.
TEST(Lakeq, SettlingBounds) {
    auto p = pesticide_day();
    p->lkpst_stl(1) = 1.0e6f;
    p->lkpst_rea(1) = 0.0f;
    p->lkpst_vol(1) = 0.0f;
    lakeq(*p);
    expect_rel(p->setlpst, 1200.0, "settled");

    auto q = pesticide_day();
    q->res_sed(1) = 0.0f;
    lakeq(*q);
    EXPECT_FLOAT_EQ(q->setlpst, 0.0f);
    expect_rel(q->volatpst, 0.01 * 1188.0 / 10.0, "volatilised, all dissolved");
}

// A reservoir of 1 m3 or less keeps its masses, takes in the day's
// pesticide and releases none.
TEST(Lakeq, NearlyEmptyKeepsItsMasses) {
    auto p = pesticide_day();
    p->res_vol(1) = 1.0f;
    lakeq(*p);
    EXPECT_FLOAT_EQ(p->solpesto, 0.0f);
    EXPECT_FLOAT_EQ(p->sorpesto, 0.0f);
    EXPECT_FLOAT_EQ(p->lkpst_mass(1), 1200.0f);
    EXPECT_FLOAT_EQ(p->lkspst_mass(1), 500.0f);
    EXPECT_FLOAT_EQ(p->respesti, 200.0f);
}

}  // namespace
}  // namespace zelk
