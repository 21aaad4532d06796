// Bacteria of the HRU: die-off at the net rate corrected to the air
// temperature, the floors, wash-off from the foliage, the loads of runoff,
// sediment and percolation, the basin sums after the warm-up, and manure
// bacteria followed through their three pools. Expected values worked by
// hand from the formulas (working in the comments).
#include <gtest/gtest.h>

#include <cmath>

#include "land/bacteria.h"
#include "land/one_hru.h"
#include "management/fertiliser.h"

namespace zelk {
namespace {

using land_test::one_hru;

// One HRU, all of the basin, no warm-up: thbact 1.07, floors 10 and 5.
// The surface layer: 10 mm at 1.5 Mg/m3 (1.5e5 kg/ha); partition 75,
// percolation coefficient 10. No rates, runoff or sediment unless a test
// sets them.
std::unique_ptr<Parm> bact_hru() {
    auto p = one_hru(1);
    p->curyr = 1;
    p->hru_dafr(1) = 0.5f;
    p->hru_ha(1) = 2.0f;
    p->thbact = 1.07f;
    p->bactminp = 10.0f;
    p->bactminlp = 5.0f;
    p->bactkdq = 75.0f;
    p->bactmx = 10.0f;
    p->sol_bd(1, 1) = 1.5f;
    p->sol_z(1, 1) = 10.0f;
    p->conv_wt(1, 1) = 1.5e5f;
    return p;
}

TEST(Bacteria, DieOffAtTheNetRateCorrectedToTheTemperature) {
    // Solution pool 1e6 at 25 deg C with net rate 0.5: theta = 0.5 x
    // 1.07^5 = 0.7012759; keeps exp(-0.7012759) = 0.4959521, less the
    // floor 10: 495942.1. At 0 deg C: theta = 0.5 x 1.07^-20 = 0.1292095,
    // 878779.8. The foliage pool (rate 0.2, 4e5) dies off only above
    // freezing: 4e5 x exp(-0.2 x 1.07^5) - 10 = 302149.3 at 25 deg C.
    struct Case {
        float t, pq, plt;
    } cases[] = {{25.0f, 495942.1f, 302149.3f}, {0.0f, 878779.8f, 4.0e5f}};
    for (const Case& c : cases) {
        auto p = bact_hru();
        p->tmpav(1) = c.t;
        p->wpq20 = 0.5f;
        p->wp20p_plt = 0.2f;
        p->bactpq(1) = 1.0e6f;
        p->bactp_plt(1) = 4.0e5f;
        bacteria(*p, 1);
        EXPECT_NEAR(p->bactpq(1), c.pq, 0.5f) << c.t;
        EXPECT_NEAR(p->bactp_plt(1), c.plt, 0.5f) << c.t;
        // No runoff or percolation: the net loss is the die-off alone.
        EXPECT_NEAR(p->sdiegropq, 0.5f * (1.0e6f - c.pq), 0.5f) << c.t;
    }
}

TEST(Bacteria, FloorsAndGrowth) {
    // A freezing day (no die-off on the foliage) with a temperature factor
    // of 1 (the soil rates as given).
    auto p = bact_hru();
    p->tmpav(1) = 0.0f;
    p->thbact = 1.0f;
    p->wpq20 = 0.1f;     // 12 x exp(-0.1) - 10 = 0.858 < 10: emptied
    p->wlpq20 = -0.1f;   // growth: 100 x exp(0.1) - 5 = 105.5171
    p->bactpq(1) = 12.0f;
    p->bactlpq(1) = 100.0f;
    p->bactps(1) = 5.0e-7f;      // traces below 1e-6 are taken as empty,
    p->bactp_plt(1) = 5.0e-7f;
    p->bactlp_plt(1) = 5.0e-7f;  // but not on the less persistent foliage
    bacteria(*p, 1);
    EXPECT_EQ(p->bactpq(1), 0.0f);
    EXPECT_NEAR(p->bactlpq(1), 105.5171f, 1e-3f);
    EXPECT_EQ(p->bactps(1), 0.0f);
    EXPECT_EQ(p->bactp_plt(1), 0.0f);
    EXPECT_EQ(p->bactlp_plt(1), 5.0e-7f);
}

// Regrowth above die-off (a growth factor such as WGLPS 5 or WGLPF 2 of the
// basin file against no die-off) multiplies a pool by exp(5 x 1.07^10) =
// 18,690 a day at 30 deg C: a pool of 1e6 passed the largest float in 8
// days. It now stops at 1e20 (less the floor) and stays there; a pool
// that grows without reaching it grows as before, and one above it keeps
// what it holds.
TEST(Bacteria, RegrowthStopsAtTheCeilingOfAPool) {
    struct Case {
        const char* name;
        float pool;   // soil and foliage pools at the start
        int days;
        float want;   // every pool after the days
    } cases[] = {
        {"a year of growth", 1.0e6f, 365, 1.0e20f},
        {"one day of growth below the ceiling", 1.0e6f, 1, 1.0e6f * 18690.24f},
        {"above the ceiling", 3.0e20f, 10, 3.0e20f},
    };
    for (const Case& c : cases) {
        auto p = bact_hru();
        p->tmpav(1) = 30.0f;
        p->bactminp = 0.0f;
        p->bactminlp = 0.0f;
        // Net rates: die-off less growth, as the basin reader forms them.
        p->wpq20 = p->wlpq20 = p->wps20 = p->wlps20 = -5.0f;
        p->wp20p_plt = p->wp20lp_plt = -5.0f;
        float* const pools[] = {&p->bactpq(1), &p->bactlpq(1), &p->bactps(1),
                                &p->bactlps(1), &p->bactp_plt(1), &p->bactlp_plt(1)};
        for (float* x : pools) *x = c.pool;
        for (int d = 0; d < c.days; ++d) bacteria(*p, 1);
        for (float* x : pools) EXPECT_NEAR(*x, c.want, 1.0e-4f * c.want) << c.name;
        EXPECT_TRUE(std::isfinite(p->sdiegrolps)) << c.name;
    }
}

TEST(Bacteria, RainOfAnInchWashesTheFoliage) {
    // 2.54 mm washes 30 % of the persistent and 60 % of the less
    // persistent foliage bacteria into the soil solution; 2.53 mm none.
    for (const float rain : {2.53f, 2.54f}) {
        auto p = bact_hru();
        p->precipday = rain;
        p->wof_p = 0.3f;
        p->wof_lp = 0.6f;
        p->bactp_plt(1) = 1000.0f;
        p->bactlp_plt(1) = 500.0f;
        p->bactminp = p->bactminlp = 0.0f;
        bacteria(*p, 1);
        const bool washes = rain >= 2.54f;
        EXPECT_FLOAT_EQ(p->bactp_plt(1), washes ? 700.0f : 1000.0f) << rain;
        EXPECT_FLOAT_EQ(p->bactpq(1), washes ? 300.0f : 0.0f) << rain;
        EXPECT_FLOAT_EQ(p->bactlp_plt(1), washes ? 200.0f : 500.0f) << rain;
        EXPECT_FLOAT_EQ(p->bactlpq(1), washes ? 300.0f : 0.0f) << rain;
    }
}

TEST(Bacteria, RunoffSedimentAndPercolationLoads) {
    // No die-off (rates 0, floors 0). Runoff: 11.25 mm over 75 x 1.5 x 10
    // = 1125 takes 1 % of the solution pools: 1e4 of 1e6 and 2e3 of 2e5.
    // Sediment: 0.0001 x 2 / 0.015 x 3 t / 2 ha = 2 % of the sorbed pools:
    // 1e4 of 5e5 and 1e3 of 5e4. Percolation: 15 mm over 150 x 10 = 1500
    // takes 1 % of what runoff left: 9900 and 1980.
    auto p = bact_hru();
    p->bactminp = p->bactminlp = 0.0f;
    p->surfq(1) = 11.25f;
    p->enratio = 2.0f;
    p->sedyld(1) = 3.0f;
    p->sol_prk(1, 1) = 15.0f;
    p->bactpq(1) = 1.0e6f;
    p->bactlpq(1) = 2.0e5f;
    p->bactps(1) = 5.0e5f;
    p->bactlps(1) = 5.0e4f;
    bacteria(*p, 1);
    EXPECT_NEAR(p->bactrop, 1.0e4f, 0.1f);
    EXPECT_NEAR(p->bactrolp, 2.0e3f, 0.02f);
    EXPECT_NEAR(p->bactsedp, 1.0e4f, 0.1f);
    EXPECT_NEAR(p->bactsedlp, 1.0e3f, 0.01f);
    EXPECT_NEAR(p->bactlchp, 9900.0f, 0.1f);
    EXPECT_NEAR(p->bactlchlp, 1980.0f, 0.02f);
    EXPECT_NEAR(p->bactpq(1), 980100.0f, 1.0f);
    EXPECT_NEAR(p->bactps(1), 4.9e5f, 1.0f);
    // Basin sums, half the basin: the loads, and the pools' net losses.
    EXPECT_NEAR(p->sbactrop, 5.0e3f, 0.1f);
    EXPECT_NEAR(p->sbactsedlp, 500.0f, 0.01f);
    EXPECT_NEAR(p->sbactlchlp, 990.0f, 0.01f);
    EXPECT_NEAR(p->sdiegropq, 0.5f * 19900.0f, 0.5f);
    EXPECT_NEAR(p->sdiegrops, 0.5f * 1.0e4f, 0.5f);

    // No enrichment: nothing leaves with the sediment. In a warm-up year
    // the basin sums stay as they were.
    auto q = bact_hru();
    q->bactps(1) = 5.0e5f;
    q->sedyld(1) = 3.0f;
    q->surfq(1) = 11.25f;
    q->bactpq(1) = 1.0e6f;
    q->nyskip = 1;
    bacteria(*q, 1);
    EXPECT_EQ(q->bactsedp, 0.0f);
    EXPECT_GT(q->bactrop, 0.0f);
    EXPECT_EQ(q->sbactrop, 0.0f);
    EXPECT_EQ(q->sdiegropq, 0.0f);
}

// Manure under a canopy puts bacteria in all three pools; a rainy day of
// die-off, runoff, sediment and percolation then loses from each pool
// exactly what the day's loads and die-off say. No pool goes negative.
TEST(Bacteria, ManureBacteriaThroughTheirThreePools) {
    auto p = bact_hru();
    p->fminn(1) = 0.03f;
    p->bact_swf = 0.15f;
    p->bactpdb(1) = 1.0e7f;
    p->bactlpdb(1) = 2.0e6f;
    p->bactkddb(1) = 0.9f;
    p->laiday(1) = 2.0f;
    manure_bacteria(*p, 1, 1, 100.0f);
    for (const float pool : {p->bactp_plt(1), p->bactpq(1), p->bactps(1), p->bactlp_plt(1), p->bactlpq(1),
                             p->bactlps(1)}) {
        EXPECT_GT(pool, 0.0f);
    }

    p->precipday = 12.0f;
    p->tmpav(1) = 15.0f;
    p->wof_p = p->wof_lp = 0.5f;
    p->wp20p_plt = p->wp20lp_plt = 0.3f;
    p->wpq20 = p->wlpq20 = 0.2f;
    p->wps20 = p->wlps20 = 0.1f;
    p->surfq(1) = 5.0f;
    p->sol_prk(1, 1) = 3.0f;
    p->enratio = 1.5f;
    p->sedyld(1) = 1.0f;
    p->hru_dafr(1) = 1.0f;
    const float plant_before = p->bactp_plt(1);
    const float soil_before = p->bactpq(1) + p->bactps(1);
    bacteria(*p, 1);
    // The foliage lost half to the soil, then died off at 15 deg C: keeps
    // exp(-0.3 x 1.07^-5) = exp(-0.2138959) = 0.8074325 of it, less the
    // floor.
    const float washed = 0.5f * plant_before;
    EXPECT_NEAR(p->bactp_plt(1), washed * 0.8074325f - 10.0f, 1.0f);
    // The soil pools' net losses are the day's loads plus their die-off.
    const float soil_after = p->bactpq(1) + p->bactps(1);
    EXPECT_NEAR(p->sdiegropq + p->sdiegrops, soil_before + washed - soil_after, 2.0f);
    EXPECT_GT(p->sdiegropq + p->sdiegrops, p->bactrop + p->bactsedp + p->bactlchp);
    for (const float pool : {p->bactp_plt(1), p->bactpq(1), p->bactps(1), p->bactlp_plt(1), p->bactlpq(1),
                             p->bactlps(1)}) {
        EXPECT_GE(pool, 0.0f);
    }
}

}  // namespace
}  // namespace zelk
