// Landscape routing units: the hydrograph of a unit from its HRU shares,
// the crossing of a unit (transport capacity, enrichment, infiltration,
// lateral refill, recharge) and two units of one subbasin walked by the
// command table with the water and sediment conserved.
#include <gtest/gtest.h>

#include "network/command.h"
#include "network/network_fixture.h"
#include "network/routing_units.h"

namespace zelk {
namespace {

using test::put_command;
using test::small_basin;

// The small basin: subbasin 1 of 100 ha, HRU 1 of 25 ha, HRU 2 of 75 ha.

TEST(RouteUnit, SharesOfTheHrusMakeTheUnitsHydrograph) {
    auto p = small_basin();
    p->ihout = 3;
    p->inum1 = 1;
    p->inum2 = 1;
    // Unit 1: 0.5 km2, a fifth of it in HRU 1 (10 ha), the rest in HRU 2
    // (40 ha).
    p->daru_km(1, 1) = 0.5f;
    p->hru_rufr(1, 1) = 0.2f;
    p->hru_rufr(1, 2) = 0.8f;
    const float qdr[2] = {2, 4}, qday[2] = {1, 2}, latq[2] = {0.5f, 0.5f}, tile[2] = {0.2f, 0};
    const float gwq[2] = {0.3f, 1.5f}, sed[2] = {1, 3}, orgn[2] = {2, 4}, tmp[2] = {10, 20};
    for (int j = 1; j <= 2; ++j) {
        p->qdr(j) = qdr[j - 1];
        p->qdayout(j) = qday[j - 1];
        p->latq(j) = latq[j - 1];
        p->tileq(j) = tile[j - 1];
        p->gw_q(j) = gwq[j - 1];
        p->sedyld(j) = sed[j - 1];
        p->sedorgn(j) = orgn[j - 1];
        p->no3gw(j) = 1.0f;
        p->minpgw(j) = 0.5f;
        p->tmpav(j) = tmp[j - 1];
        p->usle_eifac(j) = j == 1 ? 3.0f : 5.0f;
        p->usle_cfac(j) = j == 1 ? 0.1f : 0.3f;
    }
    p->varoute(10, 3) = 9.0f;  // cleared first
    routeunit(*p);
    // m3 per mm: 10 x 10 ha = 100 and 10 x 40 ha = 400.
    EXPECT_FLOAT_EQ(p->varoute(2, 3), 2 * 100 + 4 * 400);
    EXPECT_FLOAT_EQ(p->varoute(29, 3), 1 * 100 + 2 * 400);
    EXPECT_FLOAT_EQ(p->varoute(30, 3), 0.5f * 100 + 0.5f * 400);
    EXPECT_FLOAT_EQ(p->varoute(31, 3), 0.2f * 100);
    EXPECT_FLOAT_EQ(p->varoute(32, 3), 0.3f * 100 + 1.5f * 400);
    // Each HRU's sediment by the share of its area in the unit: 1 t x 10 /
    // 25 + 3 t x 40 / 75.
    EXPECT_FLOAT_EQ(p->varoute(3, 3), 0.4f + 1.6f);
    // kg/ha x ha: organic N 2 x 10 + 4 x 40; nitrate and soluble P 1 and
    // 0.5 kg/ha over 50 ha.
    EXPECT_FLOAT_EQ(p->varoute(4, 3), 180.0f);
    EXPECT_FLOAT_EQ(p->varoute(6, 3), 50.0f);
    EXPECT_FLOAT_EQ(p->varoute(7, 3), 25.0f);
    // The last share sets the temperature: 5 + 0.75 x 20.
    EXPECT_FLOAT_EQ(p->varoute(1, 3), 20.0f);
    EXPECT_EQ(p->varoute(10, 3), 0.0f);
    // Cover 0.1 x 0.2 + 0.3 x 0.8; erosivity 0.2 x 3 x 1 + 0.8 x 5 x 2.
    EXPECT_FLOAT_EQ(p->ru_c(1, 1), 0.26f);
    EXPECT_FLOAT_EQ(p->ru_eiq(1, 1), 8.6f);

    // A unit without area (or without shares) has an empty hydrograph.
    p->daru_km(1, 1) = 0.0f;
    routeunit(*p);
    for (int s = 1; s <= 33; ++s) EXPECT_EQ(p->varoute(s, 3), 0.0f) << s;
    EXPECT_EQ(p->ru_c(1, 1), 0.0f);
    EXPECT_EQ(p->ru_eiq(1, 1), 0.0f);
}

// Location 3 crossing unit 2 (HRU 2 whole, 0.75 km2) into location 5.
std::unique_ptr<Parm> crossing_basin() {
    auto p = small_basin();
    p->ihout = 5;
    p->inum1 = 2;
    p->inum2 = 3;
    p->inum3 = 1;
    p->rnum1 = 1.0f;
    p->inum8 = 1;
    p->daru_km(1, 2) = 0.75f;
    p->hru_rufr(2, 2) = 1.0f;
    return p;
}

// HRU 2 with a pothole that takes whatever soaks in.
void with_pothole(Parm& p) {
    p.pot_volxmm(2) = 100.0f;
    p.hru_slp(2) = 0.05f;
    p.ov_n(2) = 0.1f;
    p.slsubbsn(2) = 50.0f;
    p.sol_k(1, 2) = 10.0f;
}

TEST(RouteLs, TransportCapacityLimitsTheSedimentAndEnrichmentTheNutrients) {
    auto p = crossing_basin();
    with_pothole(*p);
    // Capacity 100 x 1^1.4 x 1^1.4 x ktc 1 x c 0.1 x X x k 0.2 x Y 0.75,
    // with X = 1000 m3 / (1000 x 0.75 km2) = 4/3 mm: 2 t.
    p->ru_a(1, 2) = 1.0f;
    p->ru_ovs(1, 2) = 1.0f;
    p->ru_ktc(1, 2) = 1.0f;
    p->ru_c(1, 2) = 0.1f;
    p->ru_k(1, 2) = 0.2f;
    p->varoute(2, 3) = 100.0f;
    p->varoute(29, 3) = 1000.0f;
    p->varoute(3, 3) = 5.0f;
    p->varoute(4, 3) = 10.0f;
    p->varoute(5, 3) = 1.0f;
    routels(*p, 1);
    EXPECT_FLOAT_EQ(p->ru_eiq(1, 2), 4.0f / 3.0f);
    EXPECT_FLOAT_EQ(p->varoute(3, 5), 2.0f);
    // 5 t in 100 m3: 0.05 t/m3, enrichment 0.78 x 0.05^-0.2468 = 1.63376;
    // delivery 2 / 5 x 1.63376 = 0.653505 of the organic N and P.
    EXPECT_NEAR(p->enratio, 1.63376f, 1e-4f);
    EXPECT_NEAR(p->varoute(4, 5), 6.53505f, 1e-3f);
    EXPECT_NEAR(p->varoute(5, 5), 0.653505f, 1e-4f);
    // The pothole takes the whole depth: 1000 m3 over 75 ha = 4/3 mm, and no
    // water comes back.
    EXPECT_FLOAT_EQ(p->pot_vol(2), 4.0f / 3.0f);
    EXPECT_EQ(p->varoute(2, 5), 0.0f);
    // The inflow's flow parts are taken, its other slots stay.
    for (int s = 29; s <= 33; ++s) EXPECT_EQ(p->varoute(s, 3), 0.0f) << s;
    EXPECT_EQ(p->varoute(3, 3), 5.0f);
    EXPECT_EQ(p->varoute(2, 3), 100.0f);
}

TEST(RouteLs, EnrichmentAndDeliveryEdges) {
    struct Case {
        const char* what;
        float water, sed, ktc;
        float enratio, orgn;
    };
    const Case cases[] = {
        // 0.01 t/m3 or less: the ratio 3, a full delivery capped at 1.
        {"dilute", 1000.0f, 5.0f, 1.0f, 3.0f, 10.0f},
        // No water, 1 t: 1e6 t/m3, 0.78 x 1e6^-0.2468 = 0.02578.
        {"no water", 0.0f, 1.0f, 1.0e6f, 0.02578f, 0.2578f},
        // A unit read from a routing-unit file (ktc 0): no capacity, no
        // sediment, and with sediment offered no organic N either.
        {"no capacity", 100.0f, 5.0f, 0.0f, 1.63376f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = crossing_basin();
        with_pothole(*p);
        p->ru_a(1, 2) = 1.0f;
        p->ru_ovs(1, 2) = 1.0f;
        p->ru_ktc(1, 2) = c.ktc;
        p->ru_c(1, 2) = 0.1f;
        p->ru_k(1, 2) = 0.2f;
        p->varoute(2, 3) = c.water;
        p->varoute(29, 3) = 1000.0f;
        p->varoute(3, 3) = c.sed;
        p->varoute(4, 3) = 10.0f;
        routels(*p, 1);
        EXPECT_NEAR(p->enratio, c.enratio, 1e-4f);
        EXPECT_NEAR(p->varoute(4, 5), c.orgn, 1e-3f);
        if (c.ktc == 0.0f) {
            EXPECT_EQ(p->varoute(3, 5), 0.0f);
        }
    }
}

TEST(RouteLs, WithoutTheSurfaceSwitchOnlyLateralAndGroundwaterAreRouted) {
    auto p = crossing_basin();
    with_pothole(*p);
    p->inum5 = 1;
    p->sol_nly(2) = 2;
    p->sol_z(1, 2) = 250.0f;
    p->sol_z(2, 2) = 1000.0f;
    p->sol_ul(1, 2) = 100.0f;
    p->sol_ul(2, 2) = 300.0f;
    p->sol_st(1, 2) = 99.0f;
    p->sol_st(2, 2) = 100.0f;
    p->varoute(29, 3) = 1000.0f;
    p->varoute(3, 3) = 5.0f;
    p->varoute(4, 3) = 10.0f;
    p->varoute(30, 3) = 3000.0f;  // 4 mm over 75 ha
    p->varoute(32, 3) = 1500.0f;  // 2 mm
    p->gwq_ru(2) = 0.5f;
    routels(*p, 1);
    // No crossing: no sediment, no pothole water.
    EXPECT_EQ(p->varoute(3, 5), 0.0f);
    EXPECT_EQ(p->varoute(4, 5), 0.0f);
    EXPECT_EQ(p->pot_vol(2), 0.0f);
    // 4 mm by layer thickness: 1 mm into layer 1 (full at 100: 0 mm spill
    // beyond the 1 it had room for), 3 mm into layer 2.
    EXPECT_FLOAT_EQ(p->sol_st(1, 2), 100.0f);
    EXPECT_FLOAT_EQ(p->sol_st(2, 2), 103.0f);
    EXPECT_EQ(p->varoute(30, 5), 0.0f);
    // The groundwater recharges the aquifer on top of what waits there.
    EXPECT_FLOAT_EQ(p->gwq_ru(2), 2.5f);
    // Full layers send all the lateral water on.
    p->sol_st(2, 2) = 300.0f;
    p->varoute(30, 3) = 3000.0f;
    routels(*p, 1);
    EXPECT_FLOAT_EQ(p->varoute(30, 5), 3000.0f);
    EXPECT_FLOAT_EQ(p->varoute(2, 5), 3000.0f);
    EXPECT_FLOAT_EQ(p->sol_st(1, 2), 100.0f);
    EXPECT_FLOAT_EQ(p->sol_st(2, 2), 300.0f);
    // The output does not add up over days: another day without inflow
    // leaves it empty.
    routels(*p, 1);
    EXPECT_EQ(p->varoute(2, 5), 0.0f);
    EXPECT_EQ(p->varoute(30, 5), 0.0f);
}

// A soil of two layers for HRU j at 10 deg C.
void set_soil(Parm& p, int j) {
    const float z[2] = {300, 1000}, fc[2] = {30, 70}, ul[2] = {60, 140}, k[2] = {10, 5}, st[2] = {25, 60};
    p.sol_nly(j) = 2;
    float sumfc = 0, sumul = 0, sw = 0;
    for (int ly = 1; ly <= 2; ++ly) {
        p.sol_z(ly, j) = z[ly - 1];
        p.sol_fc(ly, j) = fc[ly - 1];
        p.sol_ul(ly, j) = ul[ly - 1];
        p.sol_k(ly, j) = k[ly - 1];
        p.sol_st(ly, j) = st[ly - 1];
        p.sol_tmp(ly, j) = 10.0f;
        sumfc += fc[ly - 1];
        sumul += ul[ly - 1];
        sw += st[ly - 1];
    }
    p.sol_sumfc(j) = sumfc;
    p.sol_sumul(j) = sumul;
    p.sol_sw(j) = sw;
    p.hru_slp(j) = 0.05f;
    p.slsoil(j) = 50.0f;
    p.slsubbsn(j) = 50.0f;
    p.ov_n(j) = 0.1f;
}

float soil_water(const Parm& p, int j) { return p.sol_st(1, j) + p.sol_st(2, j); }

TEST(RouteLs, TwoUnitsOfASubbasinRunOnFromTheUpperToTheLowerWithWaterAndSedimentConserved) {
    auto p = small_basin();
    // Unit 1: HRU 1 (25 ha) upslope; unit 2: HRU 2 (75 ha) below it.
    p->daru_km(1, 1) = 0.25f;
    p->daru_km(1, 2) = 0.75f;
    p->hru_rufr(1, 1) = 1.0f;
    p->hru_rufr(2, 2) = 1.0f;
    p->ru_a(1, 2) = 25.0f * 100.0f / 50.0f;  // drainage area of the inflow x 100 / slope length
    p->ru_ovs(1, 2) = 0.05f;
    p->ru_ktc(1, 2) = 50.0f;
    p->ru_k(1, 2) = 0.3f;
    // The upper HRU's day: 20 mm of runoff, 3 mm of lateral and 2 mm of
    // groundwater flow, 4 t of sediment; the lower HRU's own yield 1 mm.
    p->qdayout(1) = 20.0f;
    p->latq(1) = 3.0f;
    p->gw_q(1) = 2.0f;
    p->qdr(1) = 25.0f;
    p->sedyld(1) = 4.0f;
    p->sedorgn(1) = 0.4f;
    p->usle_cfac(2) = 0.2f;
    p->usle_eifac(2) = 1.0f;
    p->gw_q(2) = 1.0f;
    p->qdr(2) = 1.0f;
    set_soil(*p, 2);
    put_command(*p, 1, 17, 3, 1, 1);     // unit 1 into 3
    put_command(*p, 2, 17, 4, 2, 1);     // unit 2 into 4
    put_command(*p, 3, 18, 5, 2, 3, 1);  // 3 across unit 2 into 5
    p->rnum1s(3) = 1.0f;
    put_command(*p, 4, 5, 6, 5, 4);      // 5 + 4 into 6
    put_command(*p, 5, 0, 0, 0);
    const float soil_before = soil_water(*p, 2);
    command(*p);

    // Unit 1: 25 mm x 250 m3/mm; its parts 5000 + 750 + 500 m3.
    const float runoff = 20.0f * 250.0f, lateral = 3.0f * 250.0f, ground = 2.0f * 250.0f;
    // What crossed: into the soil of HRU 2 (750 m3 per mm), its aquifer
    // (gwq_ru) and its pothole, or back out into location 5.
    const float stored = (soil_water(*p, 2) - soil_before + p->gwq_ru(2) + p->pot_vol(2)) * 750.0f;
    EXPECT_NEAR(p->varoute(2, 5) + stored, runoff + lateral + ground, 0.5f);
    EXPECT_GT(stored, 0.0f);
    EXPECT_FLOAT_EQ(p->gwq_ru(2), ground / 750.0f);
    // Sediment: what the capacity lets through, the rest settles on unit 2.
    EXPECT_LE(p->varoute(3, 5), 4.0f);
    EXPECT_GE(p->varoute(3, 5), 0.0f);
    // Location 6 = the lower unit's own 750 m3 plus what came across, its
    // water the sum of its flow parts (which the add took from 4 and 5).
    EXPECT_NEAR(p->varoute(2, 6), 750.0f + p->varoute(2, 5), 0.01f);
    EXPECT_NEAR(p->varoute(2, 6),
                p->varoute(29, 6) + p->varoute(30, 6) + p->varoute(31, 6) + p->varoute(32, 6), 0.01f);
    for (int s = 29; s <= 32; ++s) EXPECT_GE(p->varoute(s, 6), 0.0f) << s;
    EXPECT_GT(p->varoute(29, 6), 0.0f);  // run-on that did not soak in
    EXPECT_FLOAT_EQ(p->varoute(3, 6), p->varoute(3, 5));
    // The crossing is summed into the routing-command summary.
    EXPECT_FLOAT_EQ(p->shyd(1, 5), p->varoute(2, 5));
    EXPECT_FLOAT_EQ(p->shyd(1, 3), 25.0f * 250.0f);
}

// Run-on soaking into a saturated soil over an impervious layer at its
// bottom, in an HRU without a pothole: what the soil cannot hold leaves
// with the crossing's runoff, and the water that came across is in the
// soil or in location 5.
TEST(RouteLs, WhatASaturatedSoilCannotHoldRunsOnWithTheCrossing) {
    auto p = crossing_basin();
    set_soil(*p, 2);
    p->sol_st(1, 2) = 60.0f;
    p->sol_st(2, 2) = 140.0f;
    p->sol_sw(2) = 200.0f;
    p->dep_imp(2) = 1000.0f;
    p->ov_n(2) = 0.0f;  // all of it soaks in
    p->varoute(29, 3) = 1500.0f;  // 2 mm over 75 ha
    const float soil_before = soil_water(*p, 2);
    routels(*p, 1);
    EXPECT_EQ(p->pot_vol(2), 0.0f);
    EXPECT_NEAR(p->varoute(2, 5) + (soil_water(*p, 2) - soil_before) * 750.0f, 1500.0f, 0.05f);
    EXPECT_GT(p->varoute(29, 5), 1000.0f);
    EXPECT_NEAR(p->varoute(2, 5), p->varoute(29, 5) + p->varoute(30, 5), 0.01f);
}

TEST(LandscapeUnits, EachHruWholeInTheUnitOfItsKind) {
    test::BasinSize z;
    z.hrus = 3;
    auto p = small_basin(z);
    // Subbasin 1: HRU 1 a quarter (25 ha), HRUs 2 and 3 37.5 ha each; HRU
    // 3 is routed by landscape.
    p->ils2(3) = 1;
    p->hru_rufr(1, 3) = 0.7f;  // a share left from before
    landscape_units(*p, 1);
    EXPECT_FLOAT_EQ(p->daru_km(1, 1), 0.625f);
    EXPECT_FLOAT_EQ(p->daru_km(1, 2), 0.375f);
    EXPECT_FLOAT_EQ(p->hru_rufr(1, 1), 0.4f);
    EXPECT_FLOAT_EQ(p->hru_rufr(1, 2), 0.6f);
    EXPECT_EQ(p->hru_rufr(1, 3), 0.0f);
    EXPECT_EQ(p->hru_rufr(2, 1), 0.0f);
    EXPECT_EQ(p->hru_rufr(2, 2), 0.0f);
    EXPECT_FLOAT_EQ(p->hru_rufr(2, 3), 1.0f);
}

}  // namespace
}  // namespace zelk
