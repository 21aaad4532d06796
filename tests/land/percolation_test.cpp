// Soil water routing: a three-layer profile worked by hand, frozen layers,
// the bottom layer's seepage, the two water-table methods with the simple
// drain, tile water taken from the layers, crack flow, saturation excess and
// the septic biozone.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "common/test_sizes.h"
#include "land/soil_column.h"
#include "land/soil_factors.h"
#include "land/soil_water.h"
#include "state/allocate.h"
#include "state/parm.h"

namespace zelk {
namespace {

// HRU 1: slope 0.05 m/m over 50 m, impervious layer at 2000 mm, layers at
// 10 deg C, no drains, no cracks, no septic system.
std::unique_ptr<Parm> profile(std::initializer_list<SoilLayer> layers) {
    auto p = std::make_unique<Parm>();
    set_small_counts(*p, 1, 1, 2, 1, 8);
    allocate_parms(*p);
    p->ihru = 1;
    p->inum1 = 1;
    p->hru_slp(1) = 0.05f;
    p->slsoil(1) = 50.0f;
    p->dep_imp(1) = 2000.0f;
    set_profile(*p, 1, layers);
    return p;
}

// Layers 10, 300 and 1000 mm deep; field capacity 2, 60, 150 mm, saturation
// 4, 100, 250 mm, conductivity 20, 10, 5 mm/h.
std::unique_ptr<Parm> three_layers(float st1, float st2, float st3) {
    return profile({{10.0f, 2.0f, 4.0f, 20.0f, st1},
                    {300.0f, 60.0f, 100.0f, 10.0f, st2},
                    {1000.0f, 150.0f, 250.0f, 5.0f, st3}});
}

TEST(Percmain, ThreeLayersAboveFieldCapacity) {
    // 10 mm in; st 2, 70, 150.
    // Layer 1: st 12, excess 10; h_sat = 2 * 10 / (2 / 10) = 100,
    //   lat = 0.024 * 100 * 20 * 0.05 / 50 = 0.048; tt = 2 / 20 -> 2 h,
    //   perc = 10 (1 - exp(-12)) = 9.999939; together above 10:
    //   sepday = 10 * 9.999939 / 10.047939 = 9.952229, lat 0.047771.
    // Layer 2: st 79.952229, excess 19.952229; h_sat = 289.3073,
    //   lat = 0.069434; tt = 4 h, perc = 19.952229 (1 - exp(-6)) = 19.902772;
    //   shared: sepday 19.882865, lat 0.069364.
    // Layer 3 (bottom): st 169.882865, excess 19.882865; h_sat 278.3601,
    //   lat 0.033403; tt 20 h: perc = 19.882865 (1 - exp(-1.2)) = 13.894,
    //   the impervious layer 1 m below: * 1 / (1 + exp(6.235)) -> 0.027174.
    auto p = three_layers(2.0f, 70.0f, 150.0f);
    p->inflpcp = 10.0f;
    percmain(*p);
    EXPECT_NEAR(p->sol_prk(1, 1), 9.952229f, 1e-4f);
    EXPECT_NEAR(p->sol_prk(2, 1), 19.882865f, 1e-4f);
    EXPECT_NEAR(p->sol_prk(3, 1), 0.027174f, 1e-5f);
    EXPECT_NEAR(p->flat(1, 1), 0.047771f, 1e-5f);
    EXPECT_NEAR(p->flat(2, 1), 0.069364f, 1e-5f);
    EXPECT_NEAR(p->flat(3, 1), 0.033403f, 1e-5f);
    EXPECT_NEAR(p->latq(1), 0.150539f, 2e-5f);
    EXPECT_NEAR(p->sepbtm(1), 0.027174f, 1e-5f);
    EXPECT_NEAR(p->sol_st(1, 1), 2.0f, 1e-5f);
    EXPECT_NEAR(p->sol_st(2, 1), 60.0f, 1e-4f);
    EXPECT_NEAR(p->sol_st(3, 1), 169.822287f, 2e-4f);
    EXPECT_NEAR(p->sol_sw(1), 231.822287f, 2e-4f);
    EXPECT_NEAR(p->sol_hk(1, 1), 2.0f, 1e-6f);
    EXPECT_NEAR(p->sol_hk(2, 1), 4.0f, 1e-6f);
    EXPECT_NEAR(p->sol_hk(3, 1), 20.0f, 1e-5f);
    // What came in is kept, has left sideways, or left below.
    EXPECT_NEAR(10.0f + 222.0f, p->sol_sw(1) + p->latq(1) + p->sepbtm(1), 1e-4f);
}

TEST(Percmain, FrozenLayerPassesNothing) {
    auto p = three_layers(2.0f, 70.0f, 150.0f);
    p->inflpcp = 10.0f;
    p->sol_tmp(2, 1) = 0.0f;
    percmain(*p);
    EXPECT_NEAR(p->sol_prk(1, 1), 9.952229f, 1e-4f);  // layer 1 still drains into it
    EXPECT_EQ(p->sol_prk(2, 1), 0.0f);
    EXPECT_EQ(p->flat(2, 1), 0.0f);
    EXPECT_NEAR(p->sol_st(2, 1), 79.952229f, 1e-4f);
    EXPECT_EQ(p->sol_st(3, 1), 150.0f);
    EXPECT_EQ(p->sepbtm(1), 0.0f);
    EXPECT_EQ(p->qtile, 0.0f);
}

TEST(Percmain, LayerJustAtFieldCapacityPassesNothing) {
    // 0.00001 mm above field capacity or less is not enough.
    auto p = three_layers(2.0f, 60.0f, 150.0f);
    p->inflpcp = 0.000009f;
    percmain(*p);
    EXPECT_EQ(p->sol_prk(1, 1), 0.0f);
    EXPECT_EQ(p->latq(1), 0.0f);
}

TEST(Percmain, SeepageOfTheBottomLayerDependsOnTheImperviousLayer) {
    // Layer 3 holds 20 mm above field capacity and gets nothing from above.
    struct Case {
        float dep_imp, seepage;
    };
    // 1000 mm below: 20 (1 - exp(-1.2)) / (1 + exp(6.235)) = 0.027335;
    // 0.05 mm below (under 0.1 mm): nothing.
    const Case cases[] = {{2000.0f, 0.027335f}, {1000.05f, 0.0f}};
    for (const Case& c : cases) {
        auto p = three_layers(2.0f, 60.0f, 170.0f);
        p->dep_imp(1) = c.dep_imp;
        percmain(*p);
        EXPECT_NEAR(p->sepbtm(1), c.seepage, 1e-5f) << c.dep_imp;
        EXPECT_NEAR(p->sol_prk(3, 1), c.seepage, 1e-5f);
    }
}

TEST(Percmain, WaterTableFromProfileWetnessFeedsTheSimpleDrain) {
    // After the worked day sw = 231.822287 over sumfc 212, sumul 354:
    // wt_shall = 2000 * (19.822287 / (max(233.2, 177) - 212)) = 1870.027.
    // Drains at 1000 mm: h = 1000 < wt_shall, so origtile with tdrain 24 h:
    // sw_excess = (1870.027 - 1000) / 1870.027 * 19.822287 = 9.222210;
    // qtile = 9.222210 (1 - exp(-1)) = 5.829412, under drain_co_bsn 10; it
    // comes out of layer 3, the only layer above field capacity.
    auto p = three_layers(2.0f, 70.0f, 150.0f);
    p->inflpcp = 10.0f;
    p->ddrain(1) = 1000.0f;
    p->tdrain(1) = 24.0f;
    p->drain_co_bsn = 10.0f;
    percmain(*p);
    EXPECT_NEAR(p->wt_shall, 1870.027f, 0.02f);
    EXPECT_NEAR(p->sw_excess, 9.222210f, 2e-4f);
    EXPECT_NEAR(p->qtile, 5.829412f, 2e-4f);
    EXPECT_NEAR(p->sol_st(3, 1), 169.822287f - 5.829412f, 3e-4f);
    EXPECT_NEAR(p->sol_sw(1), 231.822287f - 5.829412f, 3e-4f);
}

TEST(Percmain, WaterTableFromLayerStorageChanges) {
    // Water-table depth 1500 mm; factors 10, 5, 2; water at the last update
    // 2, 70, 150. After the worked day: layer 1 unchanged, layer 2 lost 10 mm
    // (+50 mm depth), layer 3 gained 19.822287 mm (-39.644574):
    // wat_tbl = 1510.355, wt_shall = 2000 - 1510.355 = 489.645; the drains at
    // 1000 mm depth (h = 1000) stand above the table: no tile flow.
    auto p = three_layers(2.0f, 70.0f, 150.0f);
    p->inflpcp = 10.0f;
    p->iwtdn = 1;
    p->ddrain(1) = 1000.0f;
    p->tdrain(1) = 24.0f;
    p->drain_co_bsn = 10.0f;
    p->wat_tbl(1) = 1500.0f;
    const float vwt[] = {10.0f, 5.0f, 2.0f};
    const float stp[] = {2.0f, 70.0f, 150.0f};
    for (int ly = 1; ly <= 3; ++ly) {
        p->vwt(ly, 1) = vwt[ly - 1];
        p->sol_stpwt(ly, 1) = stp[ly - 1];
    }
    percmain(*p);
    EXPECT_NEAR(p->wat_tbl(1), 1510.355f, 0.01f);
    EXPECT_NEAR(p->wt_shall, 489.645f, 0.01f);
    EXPECT_EQ(p->qtile, 0.0f);
    EXPECT_NEAR(p->sol_stpwt(3, 1), 169.822287f, 2e-4f);
    EXPECT_NEAR(p->sol_swpwt(1), 231.822287f, 2e-4f);
}

TEST(Percmain, TileWaterComesFromTheLayersAboveFieldCapacity) {
    // Excesses 2, 0 and 1 mm held in place (layers 1 and 3 frozen, layer 2 at
    // field capacity). The table stands 1200 * 3 / 21.2 = 169.8 mm above the
    // impervious layer at 1200 mm, above the drains 1100 mm deep (h = 100);
    // 1 m apart the drain equations ask for the drainage coefficient of 5 mm,
    // the layers give 3 mm and are left at field capacity.
    auto p = three_layers(4.0f, 60.0f, 151.0f);
    p->sol_tmp(1, 1) = -1.0f;
    p->sol_tmp(3, 1) = -1.0f;
    p->dep_imp(1) = 1200.0f;
    p->ddrain(1) = 1100.0f;
    p->itdrn = 1;
    p->sdrain(1) = 1000.0f;
    p->re(1) = 20.0f;
    p->latksatf(1) = 1.0f;
    p->drain_co(1) = 5.0f;
    p->sstmaxd(1) = 10.0f;
    percmain(*p);
    EXPECT_NEAR(p->qtile, 3.0f, 1e-5f);
    EXPECT_NEAR(p->sol_st(1, 1), 2.0f, 1e-5f);
    EXPECT_EQ(p->sol_st(2, 1), 60.0f);
    EXPECT_NEAR(p->sol_st(3, 1), 150.0f, 1e-5f);
    EXPECT_NEAR(p->sol_sw(1), 212.0f, 1e-4f);
}

TEST(Percmain, CrackFlowReachesTheBottomFirst) {
    // 10 mm in, 4 mm of crack volume: sepcrktot 4. Bottom layer cracks
    // volcr 175 mm over 700 mm: crk = 0.5 * (175 / 700 * 4) = 0.5 mm leaves as
    // seepage; layer 3 (10 mm below field capacity) takes the other 3.5 mm,
    // counted as percolation out of layer 2. The 6 mm left enter at the top.
    auto p = three_layers(2.0f, 60.0f, 140.0f);
    p->inflpcp = 10.0f;
    p->icrk = 1;
    p->voltot = 4.0f;
    p->volcr(3, 1) = 175.0f;
    percmain(*p);
    EXPECT_FLOAT_EQ(p->sepcrktot, 4.0f);
    EXPECT_FLOAT_EQ(p->crk, 0.5f);
    EXPECT_NEAR(p->sepcrk, 0.0f, 1e-6f);
    // Layer 3 stays below field capacity after the crack water and whatever
    // percolates into it, so the seepage is the crack share alone.
    EXPECT_FLOAT_EQ(p->sepbtm(1), 0.5f);
    EXPECT_NEAR(p->sol_prk(2, 1) - 3.5f, p->sol_st(3, 1) - 143.5f, 1e-4f);
    EXPECT_NEAR(10.0f + 202.0f, p->sol_sw(1) + p->latq(1) + p->sepbtm(1), 1e-4f);

    // A full profile: the 3.5 mm that no layer takes leave as seepage as
    // well, besides the bottom layer's own percolation.
    auto q = three_layers(2.0f, 60.0f, 150.0f);
    q->inflpcp = 10.0f;
    q->icrk = 1;
    q->voltot = 4.0f;
    q->volcr(3, 1) = 175.0f;
    percmain(*q);
    EXPECT_FLOAT_EQ(q->sepcrk, 3.5f);
    EXPECT_GT(q->sepbtm(1), 4.0f);
    EXPECT_FLOAT_EQ(q->sol_prk(3, 1), q->sepbtm(1));
    EXPECT_NEAR(10.0f + 212.0f, q->sol_sw(1) + q->latq(1) + q->sepbtm(1), 1e-4f);
}

TEST(Percmain, SaturationExcess) {
    // Layer 1 of low conductivity (0.01 mm/h, tt = 200 h) gets 20 mm: it
    // passes on only 18 (1 - exp(-0.12)) = 2.035 mm by percolation, the rest
    // above saturation (4 mm) moves down as well.
    auto p = profile({{10.0f, 2.0f, 4.0f, 0.01f, 2.0f}, {300.0f, 60.0f, 100.0f, 10.0f, 60.0f}});
    p->inflpcp = 20.0f;
    percmain(*p);
    EXPECT_FLOAT_EQ(p->sol_st(1, 1), 4.0f);
    EXPECT_NEAR(p->sol_prk(1, 1) + p->flat(1, 1), 22.0f - 4.0f, 1e-4f);
}

// A bottom layer on the impervious layer over-fills: its water above
// saturation climbs back up, and what the top layer cannot hold leaves the
// soil: into the pothole of an HRU that has one, else into the day's
// surface runoff through the runoff lag store (half released today), in a
// daily run or over the steps of a sub-daily one. Either way the water
// balances: what came in is in the soil, the lateral flow, the pothole or
// the runoff.
TEST(Percmain, SaturationExcessOfTheProfileLeavesAtTheSurface) {
    struct Case {
        const char* what;
        float pot_fr;
        int steps;
    } cases[] = {
        {"no pothole, daily run", 0.0f, 0},
        {"no pothole, 4 steps", 0.0f, 4},
        {"a pothole takes it", 0.3f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto q = std::make_unique<Parm>();
        SmallCounts n;
        n.mhru = 1;
        n.mlyr = 6;
        n.nstep = c.steps + 1;
        set_counts(*q, n);
        allocate_parms(*q);
        q->ihru = 1;
        q->inum1 = 1;
        q->hru_slp(1) = 0.05f;
        q->slsoil(1) = 50.0f;
        q->dep_imp(1) = 100.0f;
        set_profile(*q, 1, {{10.0f, 2.0f, 4.0f, 20.0f, 2.0f}, {100.0f, 20.0f, 30.0f, 10.0f, 29.5f}});
        q->ievent = c.steps > 0 ? 1 : 0;
        q->nstep = c.steps;
        q->pot_fr(1) = c.pot_fr;
        q->brt(1) = 0.5f;
        // 5 mm of runoff already released today, 10 mm left in the store.
        q->qday = 5.0f;
        q->surf_bs(1, 1) = 10.0f;
        for (int k = 1; k <= c.steps; ++k) {
            q->hhqday(k) = 1.25f;
            q->hhsurf_bs(1, 1, k) = 10.0f;
        }
        q->inflpcp = 20.0f;
        surface_excess(*q, 1, percmain(*q));  // as the HRU day places it

        EXPECT_FLOAT_EQ(q->sol_st(2, 1), 30.0f);
        EXPECT_FLOAT_EQ(q->sol_st(1, 1), 4.0f);
        EXPECT_EQ(q->sepbtm(1), 0.0f);
        const float excess = q->pot_vol(1) + q->surfq(1);
        EXPECT_GT(excess, 10.0f);
        EXPECT_NEAR(20.0f + 31.5f, q->sol_sw(1) + q->latq(1) + excess, 1e-4f);
        if (c.pot_fr > 0.0f) {
            EXPECT_EQ(q->surfq(1), 0.0f);
            EXPECT_FLOAT_EQ(q->qday, 5.0f);
            continue;
        }
        EXPECT_EQ(q->pot_vol(1), 0.0f);
        const float store = c.steps > 0 ? q->hhsurf_bs(1, 1, c.steps) : q->surf_bs(1, 1);
        EXPECT_NEAR(q->qday - 5.0f + store - 10.0f, excess, 1e-4f);
        if (c.steps == 0) {
            EXPECT_NEAR(q->qday - 5.0f, 0.5f * excess, 1e-4f);
        } else {
            float steps = 0.0f;
            for (int k = 1; k <= c.steps; ++k) steps += q->hhqday(k);
            EXPECT_NEAR(steps - 5.0f, q->qday - 5.0f, 1e-4f);
            // Each step brings its share to the store and releases half of it.
            EXPECT_GT(q->hhqday(1), 1.25f);
            EXPECT_GT(q->hhqday(c.steps), q->hhqday(1));
            EXPECT_GT(q->qday, 5.0f);
        }
    }
}

TEST(Percmain, NoLayersNoWater) {
    auto p = profile({});
    p->inflpcp = 5.0f;
    percmain(*p);
    EXPECT_EQ(p->sol_sw(1), 0.0f);
}

TEST(Percmicro, ConductivityAndSlopeLengthOfZeroMoveNothing) {
    // Without conductivity the layer neither percolates nor flows sideways;
    // without a slope length there is no lateral flow. No division by zero.
    auto p = three_layers(2.0f, 80.0f, 150.0f);
    p->sol_k(2, 1) = 0.0f;
    soil_factors(*p, 1);
    p->sw_excess = 20.0f;
    percmicro(*p, 2);
    EXPECT_EQ(p->sepday, 0.0f);
    EXPECT_EQ(p->latlyr, 0.0f);

    auto q = three_layers(2.0f, 80.0f, 150.0f);
    q->slsoil(1) = 0.0f;
    q->sw_excess = 20.0f;
    percmicro(*q, 2);
    EXPECT_EQ(q->latlyr, 0.0f);
    EXPECT_NEAR(q->sepday, 20.0f * (1.0f - std::exp(-6.0f)), 1e-4f);

    // A layer of no thickness has no saturated zone for lateral flow.
    auto r = three_layers(2.0f, 80.0f, 150.0f);
    r->sol_z(2, 1) = 10.0f;
    soil_factors(*r, 1);
    r->sw_excess = 20.0f;
    percmicro(*r, 2);
    EXPECT_EQ(r->latlyr, 0.0f);
}

// Septic record 1: nitrate 20, nitrite 1, ammonium 30, organic N 10,
// organic P 4, mineral P 6, BOD 100 mg/L; biozone in layer 2.
void septic(Parm& p, int opt) {
    p.isep_opt(1) = opt;
    p.isep_typ(1) = 1;
    p.i_sep(1) = 2;
    p.qstemm(1) = 6.0f;
    p.sptno3concs(1) = 20.0f;
    p.sptno2concs(1) = 1.0f;
    p.sptnh4concs(1) = 30.0f;
    p.sptorgnconcs(1) = 10.0f;
    p.sptorgps(1) = 4.0f;
    p.sptminps(1) = 6.0f;
    p.sptbodconcs(1) = 100.0f;
    for (int ly = 1; ly <= 3; ++ly) {
        p.sol_no3(ly, 1) = 10.0f;
        p.sol_solp(ly, 1) = 10.0f;
        p.sol_nh3(ly, 1) = 10.0f;
    }
}

TEST(Percmain, ActiveBiozoneTakesTheEffluentAndLimitsPercolation) {
    // Layer 1 (st 3.5, excess 1.5): h_sat 15, lat 0.0072, perc 1.499991,
    // sepday = 1.5 * 1.499991 / 1.507191 = 1.492834.
    // Layer 2: 70 + 1.492834 + 6 mm of effluent = 77.492834, excess 17.492834;
    // keff = min(10, 17.492834 * 10 / 40) = 4.373209, tt = 9.146602 h,
    // perc = 17.492834 (1 - exp(-24 / 9.146602)) = 16.224295 (below 24 keff);
    // lat = 0.060875: bz_perc = 16.224295.
    // Loads with 6 mm: f = 0.06 kg/ha per mg/L: nitrate (20 + 1) * 0.06 = 1.26,
    // ammonium 1.8, soluble P 0.36, BOD 6, humic and fresh organic N
    // 0.5 * 10 * 0.06 = 0.3 each, organic P 0.5 * 4 * 0.06 = 0.12 each.
    auto p = three_layers(3.5f, 70.0f, 150.0f);
    septic(*p, 1);
    percmain(*p);
    EXPECT_NEAR(p->bz_perc(1), 16.224295f, 2e-4f);
    EXPECT_NEAR(p->sol_prk(2, 1), 16.224295f, 2e-4f);
    EXPECT_NEAR(p->flat(2, 1), 0.060875f, 1e-5f);
    EXPECT_NEAR(p->sol_no3(2, 1), 11.26f, 1e-5f);
    EXPECT_NEAR(p->sol_nh3(2, 1), 11.8f, 1e-5f);
    EXPECT_NEAR(p->sol_solp(2, 1), 10.36f, 1e-5f);
    EXPECT_NEAR(p->sol_orgn(2, 1), 0.3f, 1e-6f);
    EXPECT_NEAR(p->sol_fon(2, 1), 0.3f, 1e-6f);
    EXPECT_NEAR(p->sol_orgp(2, 1), 0.12f, 1e-6f);
    EXPECT_NEAR(p->sol_fop(2, 1), 0.12f, 1e-6f);
    EXPECT_NEAR(p->bio_bod(1), 6.0f, 1e-5f);
}

// The septic layer of low conductivity (0.5 mm/h: at most 12 mm a day pass
// down) under 30 mm of effluent a day, in an active or a failing state.
std::unique_ptr<Parm> overloaded_biozone(int opt) {
    auto p = three_layers(3.5f, 98.0f, 150.0f);
    septic(*p, opt);
    p->qstemm(1) = 30.0f;
    p->sol_k(2, 1) = 0.5f;
    soil_factors(*p, 1);
    p->brt(1) = 0.5f;
    return p;
}

TEST(Percmain, BiozoneWaterAboveSaturationRisesToTheSurfaceWithItsLoads) {
    // Layer 1 passes 1.492834 mm (st 2, as above). Active: layer 2 holds
    // 98 + 1.492834 + 30 = 129.492834, 69.492834 above field capacity; keff =
    // 0.5 (the excess fills the pores), tt = 80 h, perc = 69.492834 (1 -
    // exp(-0.3)) = 18.0 is cut to 24 keff = 12 mm: bz_perc 12, lat =
    // 0.024 x 1007.646 x 0.5 x 0.05 / 50 = 0.012092. Its st 117.480742 is
    // 17.480742 above saturation: up to layer 1 (19.480742), which keeps 4
    // and sends e1 = 15.480742 mm to the surface. Failing: nothing passes
    // down, the same lateral flow: e1 = 27.480742. Either way
    // every layer ends within its saturation, the water and the nitrate
    // balance, and only a failing system starts its count toward
    // rehabilitation.
    struct Case {
        int opt;
        float down, lat, e1;
        int tsincefail;
    } cases[] = {{1, 12.0f, 0.012092f, 15.480742f, 0}, {2, 0.0f, 0.012092f, 27.480742f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("septic state " + std::to_string(c.opt));
        auto p = overloaded_biozone(c.opt);
        const float n_before = 30.0f + 21.0f * 0.3f;  // the profile's nitrate with the effluent's
        percmain(*p);
        EXPECT_NEAR(p->sol_prk(2, 1), c.down, 1e-4f);
        if (c.opt == 1) {
            EXPECT_NEAR(p->bz_perc(1), 12.0f, 1e-5f);
        }
        EXPECT_NEAR(p->flat(2, 1), c.lat, 2e-5f);
        EXPECT_FLOAT_EQ(p->sol_st(2, 1), 100.0f);
        EXPECT_FLOAT_EQ(p->sol_st(1, 1), 4.0f);
        EXPECT_NEAR(p->surfq(1), c.e1, 5e-4f);
        EXPECT_NEAR(p->qday, 0.5f * c.e1, 5e-4f);
        EXPECT_EQ(p->sep_tsincefail(1), c.tsincefail);
        for (int ly = 1; ly <= 3; ++ly) EXPECT_LE(p->sol_st(ly, 1), p->sol_ul(ly, 1)) << "layer " << ly;
        EXPECT_NEAR(3.5f + 98.0f + 150.0f + 30.0f, p->sol_sw(1) + p->latq(1) + p->sepbtm(1) + p->surfq(1), 1e-3f);
        EXPECT_NEAR(p->surqno3(1), 0.21f * c.e1, 1e-4f);
        EXPECT_NEAR(p->sol_no3(1, 1) + p->sol_no3(2, 1) + p->sol_no3(3, 1) + p->surqno3(1), n_before, 1e-4f);
    }
}

TEST(Percmain, ADayAfterDayOverloadedActiveBiozoneKeepsEveryLayerWithinSaturation) {
    // Sixty days of 30 mm of effluent, 12 of which the biozone passes
    // down, and 8 mm of rain every third day: the biozone and the layers
    // above it stay within saturation day by day, and so does the bottom
    // layer, which fills and pushes its excess back up (to the day's
    // runoff, as the HRU day places it); the system stays active, and what
    // came in is in the soil or has left it.
    auto p = overloaded_biozone(1);
    const double start = 3.5 + 98.0 + 150.0;
    double in = 0, out = 0;
    for (int day = 1; day <= 60; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        for (int ly = 1; ly <= 3; ++ly) {
            p->sol_prk(ly, 1) = 0.0f;
            p->flat(ly, 1) = 0.0f;
        }
        p->latq(1) = p->sepbtm(1) = p->surfq(1) = p->qday = 0.0f;
        p->inflpcp = day % 3 == 0 ? 8.0f : 0.0f;
        p->surf_bs(1, 1) = 0.0f;
        surface_excess(*p, 1, percmain(*p));
        in += static_cast<double>(p->inflpcp) + 30.0;
        out += static_cast<double>(p->latq(1)) + static_cast<double>(p->sepbtm(1)) + static_cast<double>(p->surfq(1));
        for (int ly = 1; ly <= 3; ++ly) ASSERT_LE(p->sol_st(ly, 1), p->sol_ul(ly, 1)) << "layer " << ly;
        EXPECT_GT(p->surfq(1), 10.0f);
        EXPECT_EQ(p->isep_opt(1), 1);
        EXPECT_EQ(p->sep_tsincefail(1), 0);
    }
    EXPECT_NEAR(start + in, static_cast<double>(p->sol_sw(1)) + out, 0.01);
}

TEST(Percmain, TheOtherLayersOfASepticHruHoldNoMoreThanAtSaturation) {
    // A frozen top layer takes 20 mm of melt and passes nothing by
    // percolation: what it holds above saturation moves down, in an HRU with
    // a septic system, active or failing, as in one without; the bottom
    // layer, on the impervious layer, pushes what it holds above
    // saturation back up.
    for (const int opt : {0, 1, 2}) {
        SCOPED_TRACE("septic state " + std::to_string(opt));
        auto p = three_layers(3.5f, 70.0f, 240.0f);
        if (opt != 0) septic(*p, opt);
        p->sol_tmp(1, 1) = 0.0f;
        p->dep_imp(1) = 1000.0f;  // no seepage below the profile
        p->inflpcp = 20.0f;
        const float more = percmain(*p);
        EXPECT_FLOAT_EQ(p->sol_st(1, 1), 4.0f);
        EXPECT_NEAR(p->sol_prk(1, 1), 23.5f - 4.0f, 1e-4f);
        EXPECT_EQ(p->sepbtm(1), 0.0f);
        for (int ly = 1; ly <= 3; ++ly) EXPECT_LE(p->sol_st(ly, 1), p->sol_ul(ly, 1)) << "layer " << ly;
        const float effluent = opt != 0 ? 6.0f : 0.0f;
        EXPECT_NEAR(3.5f + 70.0f + 240.0f + 20.0f + effluent, p->sol_sw(1) + p->latq(1) + p->surfq(1) + more,
                    1e-3f);
    }
}

TEST(Percmain, FailingBiozoneSendsItsWaterToTheSurface) {
    // Layer 1 passes 1.492834 mm as above (st 2). Layer 2: 98 + 1.492834 + 6 =
    // 105.492834; no percolation (10^10 h), lat = 0.024 * 659.6461 * 10 * 0.05
    // / 50 = 0.158315; st 105.334519 is 5.334519 above saturation: up to layer
    // 1 (7.334519), which keeps 4 and sends e1 = 3.334519 mm to the surface.
    auto p = three_layers(3.5f, 98.0f, 150.0f);
    septic(*p, 2);
    p->brt(1) = 0.5f;
    p->surf_bs(1, 1) = 10.0f;
    p->qday = 5.0f;  // runoff already released today
    const float n_before = 30.0f + 21.0f * 0.06f;  // nitrate of the profile with the effluent
    percmain(*p);
    const float e1 = 3.334519f;
    EXPECT_EQ(p->sol_prk(2, 1), 0.0f);
    EXPECT_FLOAT_EQ(p->sol_st(2, 1), 100.0f);
    EXPECT_FLOAT_EQ(p->sol_st(1, 1), 4.0f);
    EXPECT_NEAR(p->surfq(1), e1, 2e-4f);
    EXPECT_NEAR(p->qday, 5.0f + 0.5f * e1, 2e-4f);
    // The lag store takes the water and releases half of it today.
    EXPECT_NEAR(p->surf_bs(1, 1), 10.0f + 0.5f * e1, 2e-4f);
    EXPECT_EQ(p->sep_tsincefail(1), 1);
    // Nitrate at the surface: 21 mg/L * 0.01 * e1; it and the nitrate carried
    // up to layer 1 leave the profile's total unchanged.
    EXPECT_NEAR(p->surqno3(1), 0.21f * e1, 1e-4f);
    EXPECT_NEAR(p->sol_no3(1, 1) + p->sol_no3(2, 1) + p->sol_no3(3, 1) + p->surqno3(1), n_before,
                1e-4f);
    EXPECT_NEAR(p->sol_no3(1, 1), 10.0f + 0.21f * 5.334519f - 0.21f * e1, 1e-4f);

    // In a sub-daily run of one step the step's store takes the water and
    // the step's runoff carries what it releases, as the day's runoff does.
    auto q = three_layers(3.5f, 98.0f, 150.0f);
    septic(*q, 2);
    q->ievent = 1;
    q->nstep = 1;
    q->brt(1) = 0.5f;
    q->hhsurf_bs(1, 1, 1) = 10.0f;
    q->hhqday(1) = 5.0f;
    q->qday = 5.0f;
    percmain(*q);
    EXPECT_NEAR(q->surfq(1), e1, 2e-4f);
    EXPECT_NEAR(q->qday, 5.0f + 0.5f * e1, 2e-4f);
    EXPECT_NEAR(q->hhqday(1), 5.0f + 0.5f * e1, 2e-4f);
    EXPECT_NEAR(q->hhsurf_bs(1, 1, 1), 10.0f + 0.5f * e1, 2e-4f);
    EXPECT_EQ(q->surf_bs(1, 1), 0.0f);
}

}  // namespace
}  // namespace zelk
