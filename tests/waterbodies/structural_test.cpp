// Storage units of the subbasin practices over one design storm: water
// balanced step by step (inflow = outflow + bypass + seepage + evaporation
// + change of storage), solids never made, first steps worked by hand.
//
// The storage after each step comes from a run of the same day cut after
// that step: the water of the units does not depend on how many steps
// follow (checked on the series themselves).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "practice_fixture.h"
#include "state/parm.h"
#include "waterbodies/structural.h"

namespace zelk {
namespace {

using namespace practice_test;




using UnitRun = std::function<void(Parm&, BmpSeries&, BmpSeries&)>;
using SetupFn = std::function<void(Parm&)>;

// State of a unit after a day cut after m steps.
struct Cut {
    double stored = 0.0;    // water held, m3
    double solids = 0.0;    // solids held, t
    double recharge = 0.0;  // mm
    BmpSeries w, s;
};

Cut run_cut(int m, const SetupFn& setup, const UnitRun& unit, float share,
            const std::function<double(const Parm&)>& stored, const std::function<double(const Parm&)>& solids) {
    auto p = storm_subbasin(m);
    setup(*p);
    Cut c;
    fill_storm(c.w, c.s, share);
    unit(*p, c.w, c.s);
    c.stored = stored(*p);
    c.solids = solids(*p);
    c.recharge = p->bmp_recharge(1);
    return c;
}

// Steps' water terms of a unit of area a (m2), from its day and its cuts.
struct Balance {
    std::vector<double> inflow, released, bypass, seep, rest;  // rest: evaporation found
};

Balance balance(const SetupFn& setup, const UnitRun& unit, float share, double a, int release_c, int bypass_c,
                const std::function<double(const Parm&)>& stored) {
    const auto none = [](const Parm&) { return 0.0; };
    const Cut day = run_cut(kSteps, setup, unit, share, stored, none);
    Balance b;
    const double g = m3_per_mm(a);
    const double seep_m3 = (10000.0 * static_cast<double>(kArea) - a) / 1000.0;  // m3 per mm of recharge
    auto p0 = storm_subbasin(0);
    setup(*p0);
    double prev = stored(*p0);
    double prev_rech = 0.0;
    for (int t = 1; t <= kSteps; ++t) {
        const Cut cut = run_cut(t, setup, unit, share, stored, none);
        // The cut's last step is the day's step.
        EXPECT_FLOAT_EQ(cut.w(release_c, t), day.w(release_c, t)) << t;
        EXPECT_FLOAT_EQ(cut.w(bypass_c, t), day.w(bypass_c, t)) << t;
        const double q = dbl(day.w(1, t)) * g;
        const double o = dbl(day.w(release_c, t)) * g;
        const double by = dbl(day.w(bypass_c, t)) * g;
        const double sp = (cut.recharge - prev_rech) * seep_m3;
        b.inflow.push_back(q);
        b.released.push_back(o);
        b.bypass.push_back(by);
        b.seep.push_back(sp);
        b.rest.push_back(prev + q - o - by - sp - cut.stored);
        prev = cut.stored;
        prev_rech = cut.recharge;
    }
    return b;
}

double sum(const std::vector<double>& v) {
    double s = 0.0;
    for (double x : v) s += x;
    return s;
}
double largest(const std::vector<double>& v) {
    double s = 0.0;
    for (double x : v) s = std::max(s, x);
    return s;
}

TEST(SedPond, FirstStepWorkedByHand) {
    // No inflow in step 1: 50 m3 lose 0.8 m3 of seepage (2 x 400 / 1000
    // per hour) and 0.0667 of evaporation (4 x 400 / 1000 / 24): 49.1333
    // m3, 0.122833 m deep, 0.072833 m above the orifice centre: orifice
    // sqrt(0.072833 x 19.6) x 60 x 28.27431 x 0.1^2 = 20.26919 m3, 28.86414
    // left. 80 mg/L settle at 134.8 per day (shallow) over 28.86414 /
    // 20.26919 / 24 days: (80 - 20) e^-7.9984 + 20 = 20.0202 mg/L.
    auto p = storm_subbasin(1);
    pond_unit(*p);
    BmpSeries w, s;
    fill_storm(w, s, 0.5f);
    sed_pond(*p, 1, w, s);
    const double g = m3_per_mm(400.0);
    EXPECT_NEAR(dbl(w(2, 1)) * g, 20.26919, 1e-3);
    EXPECT_EQ(w(3, 1), 0.0f);
    EXPECT_NEAR(p->sp_qi(1, 1), 28.86414f, 1e-3f);
    // The day's sixth step was not simulated; with 24 steps the settling
    // runs over a day of 24: r x 28.86414 / 20.26919 / 24.
    EXPECT_NEAR(p->bmp_recharge(1), 0.00160128f, 1e-8f);  // 0.8 m3 over 499600 m2
    auto q = storm_subbasin(kSteps);
    pond_unit(*q);
    fill_storm(w, s, 0.5f);
    sed_pond(*q, 1, w, s);
    EXPECT_NEAR(s(2, 1), 20.26919 * 20.0202e-6, 1e-7);
}

TEST(SedPond, DesignStormBalancesStepByStep) {
    const auto stored = [](const Parm& p) { return static_cast<double>(p.sp_qi(1, 1)); };
    const UnitRun unit = [](Parm& p, BmpSeries& w, BmpSeries& s) { sed_pond(p, 1, w, s); };
    const double evap = 4.0 * 400.0 / 1000.0 / 24.0;  // m3 per step
    const Balance b = balance(pond_unit, unit, 0.5f, 400.0, 2, 3, stored);
    for (int t = 0; t < kSteps; ++t) {
        EXPECT_NEAR(b.rest[t], evap, 2e-3) << "step " << t + 1;  // the pond never runs dry here
        EXPECT_NEAR(b.seep[t], 0.8, 1e-4) << "step " << t + 1;
    }
    // The storm fills the pond over its crest and the orifice runs.
    EXPECT_GT(largest(b.bypass), 10.0);
    EXPECT_GT(sum(b.released), 100.0);
    // Rain on the pond is part of its inflow: 12 mm over 400 m2.
    double share = 0.0;
    for (int t = 1; t <= kSteps; ++t) share += 0.5 * dbl(storm_runoff(t)) * m3_per_mm(400.0);
    EXPECT_NEAR(sum(b.inflow) - share, 12.0 * 0.4, 1e-3);
}

TEST(SedPond, SolidsNeverMade) {
    // Settling off (equilibrium far above), no seepage, no evaporation: the
    // solids balance closes; with settling, what leaves and stays is less.
    struct Case {
        float sede, sp_k, etday;
        bool closes;
    };
    const Case cases[] = {{1.0e7f, 0.0f, 0.0f, true}, {20.0f, 2.0f, 4.0f, false}};
    for (const Case& c : cases) {
        auto p = storm_subbasin();
        pond_unit(*p);
        p->sp_sede(1, 1) = c.sede;
        p->sp_k(1, 1) = c.sp_k;
        p->sub_etday(1) = c.etday;
        BmpSeries w, s;
        fill_storm(w, s, 0.5f);
        const double before = 50.0 * 80.0e-6;
        double in = 0.0;
        for (int t = 1; t <= kSteps; ++t) in += dbl(s(1, t));
        sed_pond(*p, 1, w, s);
        double out = 0.0;
        for (int t = 1; t <= kSteps; ++t) {
            out += dbl(s(2, t)) + dbl(s(3, t));
            EXPECT_GE(s(2, t), 0.0f);
            EXPECT_GE(s(3, t), 0.0f);
        }
        const double after = dbl(p->sp_qi(1, 1)) * dbl(p->sp_sedi(1, 1)) * 1.0e-6;
        if (c.closes) {
            EXPECT_NEAR(before + in, out + after, 1e-6);
        } else {
            EXPECT_LT(out + after, before + in);
        }
    }
}

TEST(SedPond, StillAndEmptyPonds) {
    // 10 m3 stand 25 mm deep, below the orifice centre (50 mm): nothing
    // flows and the solids settle to the equilibrium in the step.
    auto p = storm_subbasin(1);
    pond_unit(*p);
    p->sp_k(1, 1) = 0.0f;
    p->sub_etday(1) = 0.0f;
    p->sp_qi(1, 1) = 10.0f;
    BmpSeries w, s;
    fill_storm(w, s, 0.5f);
    sed_pond(*p, 1, w, s);
    EXPECT_EQ(w(2, 1), 0.0f);
    EXPECT_FLOAT_EQ(p->sp_qi(1, 1), 10.0f);
    EXPECT_FLOAT_EQ(p->sp_sedi(1, 1), 20.0f);

    // Neither inflow nor water: no outflow, no bypass, no solids.
    auto q = storm_subbasin(1);
    pond_unit(*q);
    q->sp_qi(1, 1) = 0.0f;
    fill_storm(w, s, 0.5f);
    sed_pond(*q, 1, w, s);
    EXPECT_EQ(w(2, 1), 0.0f);
    EXPECT_EQ(w(3, 1), 0.0f);
    EXPECT_EQ(q->sp_sedi(1, 1), 0.0f);
}

TEST(SandFilter, DesignStormBalancesStepByStep) {
    // Underdrain pipe, drained water into the ground, free drainage.
    const auto stored = [](const Parm& p) { return static_cast<double>(p.ft_qpnd(1, 1) + p.ft_qsw(1, 1)); };
    const UnitRun unit = [](Parm& p, BmpSeries& w, BmpSeries& s) { sand_filter(p, 1, w, s); };
    const double evap = 60.0 * 4.0 * 300.0 / 1000.0 / 1440.0;  // m3 per step at most
    for (int ptp : {1, 0, -1}) {
        SCOPED_TRACE(testing::Message() << "sf_ptp " << ptp);
        const SetupFn setup = [ptp](Parm& p) { filter_unit(p, ptp); };
        const Balance b = balance(setup, unit, 0.2f, 300.0, 2, 3, stored);
        for (int t = 0; t < kSteps; ++t) {
            EXPECT_GE(b.rest[t], -2e-3) << "step " << t + 1;
            EXPECT_LE(b.rest[t], evap + 2e-3) << "step " << t + 1;
        }
        EXPECT_GT(sum(b.rest), evap);  // the ponded water evaporates in some steps
        EXPECT_GT(largest(b.bypass), 1.0);
        if (ptp == 0) {
            EXPECT_EQ(sum(b.released), 0.0);  // all drained water goes into the ground
            EXPECT_GT(sum(b.seep), 100.0);
        } else {
            EXPECT_GT(sum(b.released), 100.0);
            EXPECT_EQ(sum(b.seep), 0.0);
        }
    }
}

TEST(SandFilter, SolidsStepByStep) {
    // Solids held after each step from the cut days: what enters stays,
    // bypasses, passes the bed or is caught in it (never made); steps
    // without drained water catch nothing.
    const auto stored = [](const Parm& p) { return static_cast<double>(p.ft_qpnd(1, 1) + p.ft_qsw(1, 1)); };
    const auto solids = [](const Parm& p) { return static_cast<double>(p.ft_sedpnd(1, 1)); };
    const SetupFn setup = [](Parm& p) { filter_unit(p, 1); };
    const UnitRun unit = [](Parm& p, BmpSeries& w, BmpSeries& s) { sand_filter(p, 1, w, s); };
    const Cut day = run_cut(kSteps, setup, unit, 0.2f, stored, solids);
    double prev = 0.0;
    double caught = 0.0;
    for (int t = 1; t <= kSteps; ++t) {
        const Cut cut = run_cut(t, setup, unit, 0.2f, stored, solids);
        const double rest = prev + dbl(day.s(1, t)) - dbl(day.s(2, t)) - dbl(day.s(3, t)) - cut.solids;
        EXPECT_GE(rest, -1e-7) << t;
        if (day.w(2, t) == 0.0f) {
            EXPECT_NEAR(rest, 0.0, 1e-7) << t;
        }
        caught += rest;
        prev = cut.solids;
    }
    EXPECT_GT(caught, 0.0);
}

TEST(SandFilter, FirstRainSoaksIntoTheDryBed) {
    // Step 2: 1 mm of rain on 300 m2 = 0.3 m3, 1 mm deep: the dry bed
    // takes it all (Green & Ampt capacity far above) and does not drain.
    auto p = storm_subbasin(2);
    filter_unit(*p);
    BmpSeries w, s;
    fill_storm(w, s, 0.2f);
    sand_filter(*p, 1, w, s);
    EXPECT_NEAR(p->ft_qsw(1, 1), 0.3f, 1e-6f);
    EXPECT_EQ(p->ft_qpnd(1, 1), 0.0f);
    EXPECT_EQ(w(2, 2), 0.0f);
    EXPECT_GT(p->ft_fc(1, 1), 0);  // the last step infiltrated

    // A filter larger than half the subbasin works with half of it: 1 mm
    // on 250000 m2 is 250 m3, 1 mm over the other 250000 m2.
    auto q = storm_subbasin(2);
    filter_unit(*q);
    q->ft_sa(1, 1) = 400000.0f;
    fill_storm(w, s, 0.0f);
    sand_filter(*q, 1, w, s);
    EXPECT_NEAR(w(1, 2), 1.0f, 1e-6f);
}

TEST(PipeFlow, FullPipeUnderItsHead) {
    // 0.6 x 3.14159 / 4 x 0.15^2 x sqrt(19.6 x 0.42) = 0.0304212 m3/s.
    EXPECT_NEAR(pipeflow(150.0, 420.0), 0.0304212, 1e-7);
    EXPECT_EQ(pipeflow(150.0, -5.0), 0.0);
}

TEST(RiPond, FirstStepsWorkedByHand) {
    // Step 1, no inflow, nothing pumped: 400 m3 less 2.5 of seepage (2.5 x
    // 1000 / 1000 per hour) and 0.125 of evaporation (0.6 x 1000 x 5 / 1000
    // / 24) = 397.375 m3; the recharge 2.5 m3 over 499000 m2.
    auto p = storm_subbasin(1);
    basin_unit(*p);
    BmpSeries w, s;
    fill_storm(w, s, 0.6f);
    ri_pond(*p, 1, w, s);
    EXPECT_NEAR(p->ri_qi(1, 1), 397.375f, 1e-3f);
    EXPECT_NEAR(p->bmp_recharge(1), 0.00501002f, 1e-8f);
    EXPECT_FLOAT_EQ(p->ri_qloss(1, 1, 1), 0.125f);
    EXPECT_FLOAT_EQ(p->ri_qloss(1, 1, 2), 2.5f);
    EXPECT_EQ(w(2, 1), 0.0f);
    EXPECT_EQ(w(3, 1), 0.0f);

    // 1200 m3 at 50 mg/L, 100 m3 pumped: 1097.375 m3 left, 1.097375 m deep
    // over the 1000 m2 of the full basin; r = 41.1 x 1.097375^-0.999 =
    // 37.4565, c = 38 e^(-r / 24) + 12 = 19.97969 mg/L; the pumped water
    // takes 100 x c / 1e6 = 0.00199797 t, the basin keeps 0.0219252 t.
    auto r = storm_subbasin(kSteps);
    basin_unit(*r);
    for (int t = 1; t <= kSteps; ++t) r->ri_pmpvol(1, t) = t == 1 ? 100.0f : 0.0f;
    r->ri_qi(1, 1) = 1200.0f;
    r->ri_sedi(1, 1) = 0.06f;
    fill_storm(w, s, 0.0f);
    ri_pond(*r, 1, w, s);
    EXPECT_NEAR(dbl(w(3, 1)) * m3_per_mm(1000.0), 100.0, 1e-3);
    EXPECT_NEAR(s(3, 1), 0.00199797f, 1e-8f);
}

TEST(RiPond, DesignStormBalancesStepByStep) {
    const auto stored = [](const Parm& p) { return static_cast<double>(p.ri_qi(1, 1)); };
    const UnitRun unit = [](Parm& p, BmpSeries& w, BmpSeries& s) { ri_pond(p, 1, w, s); };
    const double evap = 0.6 * 1000.0 * 5.0 / 1000.0 / 24.0;
    // Component 2 of a basin is its bypass, 3 the pumped water.
    const Balance b = balance(basin_unit, unit, 0.6f, 1000.0, 3, 2, stored);
    for (int t = 0; t < kSteps; ++t) {
        EXPECT_NEAR(b.rest[t], evap, 2e-3) << "step " << t + 1;
        EXPECT_NEAR(b.seep[t], 2.5, 1e-3) << "step " << t + 1;
    }
    EXPECT_GT(largest(b.bypass), 10.0);              // the storm overfills the basin
    EXPECT_NEAR(sum(b.released), 200.0, 1e-2);       // ten steps of 20 m3 pumped
}

TEST(RiPond, SolidsNeverMadeAndEmptyBasinsGiveNothing) {
    // Below 12 mg/L nothing settles; without seepage and evaporation the
    // solids balance closes over the storm.
    auto p = storm_subbasin();
    basin_unit(*p);
    p->ri_k(1, 1) = 0.0f;
    p->pet_day = 0.0f;
    p->ri_sedi(1, 1) = 400.0f * 4.0e-6f;  // 4 mg/L
    BmpSeries w, s;
    fill_storm(w, s, 0.6f);
    for (int t = 1; t <= kSteps; ++t) s(1, t) = w(1, t) * 0.002f;  // about 4 mg/L
    double in = p->ri_sedi(1, 1);
    for (int t = 1; t <= kSteps; ++t) in += dbl(s(1, t));
    ri_pond(*p, 1, w, s);
    double out = p->ri_sedi(1, 1);
    for (int t = 1; t <= kSteps; ++t) out += dbl(s(2, t)) + dbl(s(3, t));
    EXPECT_NEAR(out, in, 1e-7);

    // An empty basin without inflow neither seeps nor pumps.
    auto q = storm_subbasin(1);
    basin_unit(*q);
    q->ri_qi(1, 1) = 0.0f;
    q->ri_sedi(1, 1) = 0.0f;
    q->ri_pmpvol(1, 1) = 20.0f;
    fill_storm(w, s, 0.6f);
    ri_pond(*q, 1, w, s);
    EXPECT_EQ(w(3, 1), 0.0f);
    EXPECT_EQ(q->bmp_recharge(1), 0.0f);
    EXPECT_EQ(q->ri_qi(1, 1), 0.0f);
    EXPECT_FLOAT_EQ(q->ri_qloss(1, 1, 2), 2.5f);  // the step's seepage is still planned

    // A basin full above its capacity at a step without inflow spills its
    // own water at its own concentration.
    auto r = storm_subbasin(1);
    basin_unit(*r);
    r->ri_qi(1, 1) = 1600.0f;
    r->ri_sedi(1, 1) = 0.016f;  // 10 mg/L
    r->ri_k(1, 1) = 0.0f;
    r->pet_day = 0.0f;
    fill_storm(w, s, 0.0f);
    ri_pond(*r, 1, w, s);
    EXPECT_NEAR(dbl(w(2, 1)) * m3_per_mm(1000.0), 100.0, 1e-3);
    EXPECT_NEAR(s(2, 1), 0.001f, 1e-8f);
}

}  // namespace
}  // namespace zelk
