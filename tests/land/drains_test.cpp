// Tile drainage by the drain spacing equations and by the drain time,
// depressional storage from surface roughness, and the water-table index.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/test_sizes.h"
#include "land/soil_column.h"
#include "land/soil_water.h"
#include "state/allocate.h"
#include "state/parm.h"

namespace zelk {
namespace {

// HRU 1: layers with bottoms at 10, 300 and 1200 mm and conductivities 20,
// 10 and 5 mm/h on an impervious layer at 1200 mm; drains 1 m deep, 15 m
// apart, radius 10 mm, drainage coefficient 30 mm/day; the depressional
// storage 10 mm from the drainage file.
std::unique_ptr<Parm> drained() {
    auto p = std::make_unique<Parm>();
    set_small_counts(*p, 1, 1, 2, 1, 7);
    allocate_parms(*p);
    p->ihru = 1;
    set_profile(*p, 1, {{10.0f, 2.0f, 4.0f, 20.0f, 2.0f},
                        {300.0f, 60.0f, 100.0f, 10.0f, 60.0f},
                        {1200.0f, 180.0f, 300.0f, 5.0f, 180.0f}});
    p->dep_imp(1) = 1200.0f;
    p->ddrain(1) = 1000.0f;
    p->sdrain(1) = 15000.0f;
    p->re(1) = 10.0f;
    p->drain_co(1) = 30.0f;
    p->latksatf(1) = 1.0f;
    p->sstmaxd(1) = 10.0f;
    return p;
}

TEST(Drains, HooghoudtWithTheEquivalentDepth) {
    // Table 900 mm above the impervious layer: wtd = 300 mm; only layer 3 lies
    // below it (900 mm thick), k_eq = 5 mm/h. dd = 200, dd / sd = 0.013333:
    // d_eq = 200 / (1 + 0.013333 (2.5454545 ln 20 - (3.55 - 0.021333 + 0.000356)))
    //      = 189.6418 (not dd). head = 1000 - 300 = 700:
    // qtile = 96 * 5 * 700 * (379.2836 + 700) / 15000^2 = 1.611730.
    auto p = drained();
    p->wt_shall = 900.0f;
    drains(*p);
    EXPECT_NEAR(p->qtile, 1.611730f, 1e-4f);
    EXPECT_FLOAT_EQ(p->conk(3, 1), 5.0f);
    EXPECT_FLOAT_EQ(p->stmaxd(1), 10.0f);  // from the drainage file (ismax 0)

    p->drain_co(1) = 1.0f;  // the drainage coefficient caps the flow
    drains(*p);
    EXPECT_FLOAT_EQ(p->qtile, 1.0f);
}

TEST(Drains, NoFlowWithTheTableAtOrBelowTheDrains) {
    for (float wt : {200.0f, 199.0f}) {  // at the drains (head 0), 1 mm below
        auto p = drained();
        p->wt_shall = wt;
        drains(*p);
        EXPECT_EQ(p->qtile, 0.0f) << wt;
    }
}

TEST(Drains, KirkhamUnderAPondedSurface) {
    // 20 mm ponded (rain not infiltrated), stmaxd 10, table at the surface
    // (wtd 0): the whole profile conducts, k_eq = (200 + 2900 + 4500) / 1200
    // = 6.333333 mm/h; qtile = k_eq * 301.5929 * 1020 / (g * sd).
    // With D = 1200, dd = 200, re = 10 and sd = 15000 the cosh terms vanish and
    // g = 2 ln(tan(pi 390 / 4800) / tan(pi 10 / 4800)) = 2 ln 39.86983 = 7.371240:
    // qtile = 17.620646. At 3 m spacing the cosh terms count: term1 = 0.0100438,
    // term2 = 0.000197388, g = 7.391722, qtile = 87.85910. A radius of 300 mm
    // (tangent ratio 0.3295 < 1) gives g = 1: 129.8860; a radius of 0.1 mm gives
    // g = 16.634, used as 12: 10.823834.
    struct Case {
        float sd, re, qtile;
    };
    const Case cases[] = {{15000.0f, 10.0f, 17.620646f},
                          {3000.0f, 10.0f, 87.85910f},
                          {15000.0f, 300.0f, 129.8860f},
                          {15000.0f, 0.1f, 10.823834f}};
    for (const Case& c : cases) {
        auto p = drained();
        p->drain_co(1) = 200.0f;
        p->wt_shall = 1200.0f;
        p->precipday = 20.0f;
        p->sdrain(1) = c.sd;
        p->re(1) = c.re;
        drains(*p);
        EXPECT_NEAR(p->qtile, c.qtile, c.qtile * 2e-5f) << c.sd << " " << c.re;
    }
}

TEST(Drains, WideSpacingOverAShallowImperviousLayer) {
    // 30 m spacing over an impervious layer at 500 mm: cosh(pi 30000 / 500)
    // lies beyond the single-precision range, and both cosh terms are 0.
    // Drains 400 mm deep (dd = 100): g = 2 ln(tan(pi 190 / 2000) / tan(pi 10 / 2000))
    // = 2 ln 19.58386 = 5.949411; ponded 20 mm, table at the surface:
    // qtile = 6.333333 * 301.5929 * 420 / (5.949411 * 30000) = 4.494770.
    auto p = drained();
    p->dep_imp(1) = 500.0f;
    p->ddrain(1) = 400.0f;
    p->sdrain(1) = 30000.0f;
    p->wt_shall = 500.0f;
    p->precipday = 20.0f;
    drains(*p);
    EXPECT_NEAR(p->qtile, 4.494770f, 1e-4f);
}

TEST(Drains, PotholeDepthAndRunoffSetThePond) {
    // The pothole's water over its area: 30 mm over 0.2 ha -> 0.15 mm, not
    // ponded: Hooghoudt with the table at the surface (head 1000):
    // 96 * 6.333333 * 1000 * (379.2836 + 1000) / 15000^2 = 3.727131.
    auto p = drained();
    p->wt_shall = 1200.0f;
    p->potsa(1) = 0.2f;
    p->pot_vol(1) = 30.0f;
    p->precipday = 50.0f;  // not used while a pothole exists
    drains(*p);
    EXPECT_NEAR(p->qtile, 3.727131f, 1e-4f);

    // Without a pothole, runoff today means a full depression: pond = stmaxd,
    // and Kirkham applies: 6.333333 * 301.5929 * 1010 / (7.371240 * 15000).
    auto q = drained();
    q->drain_co(1) = 200.0f;
    q->wt_shall = 1200.0f;
    q->precipday = 2.0f;
    q->surfq(1) = 1.0f;
    drains(*q);
    EXPECT_NEAR(q->qtile, 17.447895f, 5e-4f);
}

TEST(Drains, DegenerateGeometryGivesFiniteFlow) {
    // No spacing: drains side by side carry the drainage coefficient; no
    // radius or no depth below the drains: finite flow within the bounds.
    struct Case {
        float sd, re, ddrain, wt;
    };
    const Case cases[] = {{0.0f, 10.0f, 1000.0f, 900.0f}, {0.0f, 10.0f, 1000.0f, 1200.0f},
                          {15000.0f, 0.0f, 1000.0f, 900.0f}, {15000.0f, 0.0f, 1000.0f, 1200.0f},
                          {15000.0f, 10.0f, 1200.0f, 900.0f}, {15000.0f, 10.0f, 1300.0f, 1200.0f}};
    for (const Case& c : cases) {
        auto p = drained();
        p->sdrain(1) = c.sd;
        p->re(1) = c.re;
        p->ddrain(1) = c.ddrain;
        p->wt_shall = c.wt;
        p->precipday = 20.0f;
        drains(*p);
        EXPECT_TRUE(std::isfinite(p->qtile));
        EXPECT_GE(p->qtile, 0.0f);
        EXPECT_LE(p->qtile, 30.0f);
        if (c.sd == 0.0f) {
            EXPECT_EQ(p->qtile, 30.0f);
        }
    }
}

TEST(Origtile, DrainTimeOfTheProfileExcess) {
    // 20 mm above field capacity; table 900 mm above the impervious layer,
    // drains 200 mm above it: sw_excess = (900 - 200) / 900 * 20 = 15.555556;
    // tdrain 24 h: qtile = 15.555556 (1 - exp(-1)) = 9.832986, or the basin's
    // cap of 5 mm. A drain time of 0 drains the whole excess within the day.
    struct Case {
        float tdrain, cap, qtile;
    };
    const Case cases[] = {{24.0f, 10.0f, 9.832986f}, {24.0f, 5.0f, 5.0f}, {0.0f, 20.0f, 15.555556f}};
    for (const Case& c : cases) {
        auto p = drained();
        p->sol_sw(1) = 220.0f;
        p->sol_sumfc(1) = 200.0f;
        p->wt_shall = 900.0f;
        p->tdrain(1) = c.tdrain;
        p->drain_co_bsn = c.cap;
        origtile(*p, 200.0f);
        EXPECT_NEAR(p->sw_excess, 15.555556f, 1e-5f);
        EXPECT_NEAR(p->qtile, c.qtile, 1e-5f) << c.tdrain << " " << c.cap;
    }

    auto p = drained();
    p->sol_sw(1) = 200.0f;  // at field capacity
    p->sol_sumfc(1) = 200.0f;
    p->wt_shall = 900.0f;
    p->tdrain(1) = 24.0f;
    p->drain_co_bsn = 10.0f;
    p->qtile = 7.0f;
    origtile(*p, 200.0f);
    EXPECT_EQ(p->qtile, 0.0f);

    // A table on the impervious layer over drains below it: the whole excess
    // is drainable, no division by the table height.
    p->sol_sw(1) = 210.0f;
    p->wt_shall = 0.0f;
    origtile(*p, -50.0f);
    EXPECT_NEAR(p->sw_excess, 10.0f, 1e-5f);
    EXPECT_NEAR(p->qtile, 10.0f * (1.0f - std::exp(-1.0f)), 1e-5f);
}

TEST(Depstor, RoughnessDecaysWithRainSinceTillage) {
    // Top layer 1.16 % carbon (om = 2) and 20 % clay:
    // xx = (0.022 - 0.07) 20 + (0.24 - 0.67) 2 + 0.943 = -0.877, df = exp(-0.877)
    // = 0.416029. Rain counted since tillage (itill 1): energy 10 * 18.7633 =
    // 187.633 on top of 100, rain 12 on top of 50; the decay uses yesterday's
    // sums: rr = 0.1 * 20 * exp(0.416029 (-0.09 - 0.035)) = 1.898651 cm;
    // slope 0.02: stmaxd = (0.112 + 0.031 * 1.898651 - 0.024) * 1.898651 = 0.278832.
    auto p = drained();
    p->ismax = 1;
    p->itill(1) = 1;
    p->usle_ei = 10.0f;
    p->precipday = 12.0f;
    p->cumeira(1) = 100.0f;
    p->cumrai(1) = 50.0f;
    p->ranrns_hru(1) = 20.0f;
    p->sol_cbn(1, 1) = 1.16f;
    p->sol_clay(1, 1) = 20.0f;
    p->hru_slp(1) = 0.02f;
    depstor(*p);
    EXPECT_NEAR(p->cumeira(1), 287.633f, 1e-3f);
    EXPECT_NEAR(p->cumei(1), 100.0f, 1e-3f);
    EXPECT_FLOAT_EQ(p->cumrai(1), 62.0f);
    EXPECT_FLOAT_EQ(p->cumrt(1), 50.0f);
    EXPECT_NEAR(p->stmaxd(1), 0.278832f, 1e-5f);

    // Without counting (itill 0) the sums stay and the roughness does not decay:
    // rr = 2 cm, stmaxd = (0.112 + 0.062 - 0.024) * 2 = 0.3.
    auto q = drained();
    q->usle_ei = 10.0f;
    q->precipday = 12.0f;
    q->ranrns_hru(1) = 20.0f;
    q->sol_cbn(1, 1) = 1.16f;
    q->sol_clay(1, 1) = 20.0f;
    q->hru_slp(1) = 0.02f;
    depstor(*q);
    EXPECT_EQ(q->cumeira(1), 0.0f);
    EXPECT_EQ(q->cumrai(1), 0.0f);
    EXPECT_NEAR(q->stmaxd(1), 0.3f, 1e-6f);

    q->ranrns_hru(1) = 0.0f;  // a smooth surface stores nothing
    depstor(*q);
    EXPECT_EQ(q->stmaxd(1), 0.0f);
}

TEST(Drains, DepressionalStorageComesFromRoughnessWithIsmax) {
    // With ismax 1 the drains take the day's depressional storage (0.3 mm,
    // as in the case above): 2 mm of ponding is above 0.2 * 0.3 and the table is
    // at the surface, so Kirkham applies with pond 2:
    // 6.333333 * 301.5929 * 1002 / (7.371240 * 15000).
    auto p = drained();
    p->ismax = 1;
    p->ranrns_hru(1) = 20.0f;
    p->sol_cbn(1, 1) = 1.16f;
    p->sol_clay(1, 1) = 20.0f;
    p->hru_slp(1) = 0.02f;
    p->drain_co(1) = 200.0f;
    p->wt_shall = 1200.0f;
    p->precipday = 2.0f;
    drains(*p);
    EXPECT_NEAR(p->stmaxd(1), 0.3f, 1e-6f);
    EXPECT_NEAR(p->qtile, 17.309693f, 5e-4f);
}

TEST(Wattable, ThirtyDayBalanceMovesTheIndex) {
    struct Case {
        float rain, pet, after;
    };
    // Rain less runoff twice the PET: w2 = 1, a tenth of the way to 0:
    // 2 - 0.1 * 2 = 1.8. Equal to the PET: w2 = 0, unchanged. No rain:
    // w2 = -1, a tenth of the way to 2.5: 2 + 0.1 * 0.5 = 2.05.
    const Case cases[] = {{6.0f, 3.0f, 1.8f}, {3.0f, 3.0f, 2.0f}, {0.0f, 3.0f, 2.05f}};
    for (const Case& c : cases) {
        auto p = drained();
        p->nd_30 = 7;
        p->wtab(1) = 2.0f;
        p->precipday = c.rain + 1.0f;
        p->qday = 1.0f;
        p->pet_day = c.pet;
        wattable(*p);
        EXPECT_NEAR(p->wtab(1), c.after, 1e-6f) << c.rain;
        EXPECT_FLOAT_EQ(p->rfqeo_30d(7, 1), c.rain - c.pet);
        EXPECT_FLOAT_EQ(p->eo_30d(7, 1), c.pet);
        EXPECT_EQ(p->wtab_mx(1), 2.5f);
        EXPECT_EQ(p->wtab_mn(1), 0.0f);
    }
}

TEST(Wattable, WindowOfThirtyDaysAndBounds) {
    // 30 wet days from 2.0 m: 2 * 0.9^30 = 0.084782; then 30 dry days replace
    // every wet one and the 30th brings the balance below 0; the index stays
    // within 0 and 2.5 throughout.
    auto p = drained();
    p->wtab(1) = 2.0f;
    for (int d = 0; d < 30; ++d) {
        p->nd_30 = d % 30 + 1;
        p->precipday = 6.0f;
        p->pet_day = 3.0f;
        wattable(*p);
    }
    EXPECT_NEAR(p->wtab(1), 0.084782f, 1e-5f);
    float before = p->wtab(1);
    for (int d = 0; d < 30; ++d) {
        p->nd_30 = d % 30 + 1;
        p->precipday = 0.0f;
        p->pet_day = 3.0f;
        wattable(*p);
        EXPECT_GE(p->wtab(1), 0.0f);
        EXPECT_LE(p->wtab(1), 2.5f);
        // Until more than half the window is dry the balance is wet and the
        // index keeps rising towards 0; then it falls towards 2.5.
        if (d < 14) {
            EXPECT_LE(p->wtab(1), before);
        }
        if (d >= 15) {
            EXPECT_GT(p->wtab(1), before);
        }
        before = p->wtab(1);
    }
}

}  // namespace
}  // namespace zelk
