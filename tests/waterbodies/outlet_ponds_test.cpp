// Detention and wet ponds at a reach outlet over a design storm: water
// balanced step by step (inflow = outflow + bypass + change of storage when
// rain, evaporation and seepage are off), solids balanced, first steps
// worked by hand, the guards at the edges, and the start-up checks of the
// pond files.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "input/initialise.h"
#include "input/startup_fixture.h"
#include "practice_fixture.h"
#include "state/parm.h"
#include "waterbodies/outlet_ponds.h"

namespace zelk {
namespace {

using namespace practice_test;

constexpr int kLoc = 2;  // the route command's output location

// Reach 1 in a day of `steps` one-hour steps, its output location holding
// the storm: 400 m3 and 0.01 t per mm of the storm's runoff in each step.
std::unique_ptr<Parm> outlet_day(int steps = kSteps) {
    auto p = storm_subbasin(steps);
    p->ihout = kLoc;
    p->ch_s(2, 1) = 0.01f;
    for (int k = 1; k <= kSteps; ++k) {
        p->hhvaroute(2, kLoc, k) = 400.0f * storm_runoff(k);
        p->hhvaroute(3, kLoc, k) = 0.01f * storm_runoff(k);
    }
    return p;
}



// Water of a pond after each step, from days cut after that step, and
// the day's step outflows: checks V(t-1) + inflow = outflow + V(t).
void balances_step_by_step(const std::function<void(Parm&)>& setup, const std::function<void(Parm&)>& pond,
                           const std::function<double(const Parm&)>& stored) {
    auto day = outlet_day();
    setup(*day);
    pond(*day);
    double prev = 0.0;
    {
        auto p = outlet_day(0);
        setup(*p);
        prev = stored(*p);
    }
    double out = 0.0;
    for (int t = 1; t <= kSteps; ++t) {
        auto p = outlet_day(t);
        setup(*p);
        pond(*p);
        const double now = stored(*p);
        const double q = dbl(day->hhvaroute(2, kLoc, t));
        EXPECT_NEAR(prev + 400.0 * dbl(storm_runoff(t)) - q, now, 2e-3 * std::max(1.0, now * 1e-3)) << t;
        prev = now;
        out += q;
    }
    EXPECT_GT(out, 100.0);
}

TEST(DetPond, FirstStepWorkedByHand) {
    // 1000 m3 stand h = (3 x 0.5 x 1000 x 0.01^2)^0.33333 = 0.531333 m
    // deep. The orifice is submerged: 0.6 x 28.274311 x 60 x 0.1^2 x
    // sqrt(19.6 (h - 0.1 - 0.05)) = 27.82752 m3; the weir takes the full
    // depth (the orifice does not lower it): 0.6 x 110.4 x 60 x 0.2 x (h -
    // 0.3)^1.5 = 88.44167 m3. 1000 - 116.26920 = 883.7308 m3 are left; the
    // solids leave at 0.5 / 883.7308 t/m3.
    auto p = outlet_day(1);
    detention(*p);
    p->hhvaroute(2, kLoc, 1) = 0.0f;
    p->hhvaroute(3, kLoc, 1) = 0.0f;
    det_pond(*p);
    EXPECT_NEAR(p->hhvaroute(2, kLoc, 1), 116.2692f, 2e-3f);
    EXPECT_NEAR(p->dtp_ivol(1), 883.7308f, 2e-3f);
    EXPECT_NEAR(p->hhvaroute(3, kLoc, 1), 116.2692f * 0.5f / 883.7308f, 1e-5f);
    EXPECT_NEAR(p->dtp_ised(1), 0.5f - 116.2692f * 0.5f / 883.7308f, 1e-5f);
    EXPECT_FLOAT_EQ(p->dtp_depweir(1, 1), 0.2f);  // the orifice's top
}

TEST(DetPond, DesignStormBalances) {
    // Water step by step, and the solids over the day: what was held and
    // came in left or is held.
    const auto stored = [](const Parm& p) { return dbl(p.dtp_ivol(1)); };
    balances_step_by_step(detention, [](Parm& p) { det_pond(p); }, stored);
    auto p = outlet_day();
    detention(*p);
    double in = 0.5;
    for (int t = 1; t <= kSteps; ++t) in += dbl(p->hhvaroute(3, kLoc, t));
    det_pond(*p);
    double out = dbl(p->dtp_ised(1));
    for (int t = 1; t <= kSteps; ++t) {
        out += dbl(p->hhvaroute(3, kLoc, t));
        EXPECT_GE(p->hhvaroute(2, kLoc, t), 0.0f);
    }
    EXPECT_NEAR(out, in, 1e-5);
}

TEST(DetPond, EvaporationIsTheDaysOverTheSteps) {
    // No outlet (any method but 0 and 1), no inflow: a day of 5 mm of
    // potential evaporation at 0.5 takes 2.5 mm over the water surface:
    // L = h / S = 53.13 m, A = 2 L^2 / (3 x 0.5) = 0.376419 ha, 9.4105 m3
    // at the first surface; the surface goes with V^(2/3) and the pond
    // loses 0.94 %, so on the mean surface 9.4105 (1 - 2/3 x 0.0047) =
    // 9.381 m3 (every step taking the whole day's would take 24 times as
    // much).
    auto p = outlet_day();
    detention(*p);
    p->dtp_stagdis(1) = 2;
    p->sub_pet(1) = 5.0f;
    for (int k = 1; k <= kSteps; ++k) p->hhvaroute(2, kLoc, k) = 0.0f;
    det_pond(*p);
    EXPECT_NEAR(1000.0f - p->dtp_ivol(1), 9.381f, 0.005f);
    for (int k = 1; k <= kSteps; ++k) EXPECT_EQ(p->hhvaroute(2, kLoc, k), 0.0f);
}

TEST(DetPond, OutletsAtTheEdges) {
    struct Case {
        const char* what;
        std::function<void(Parm&)> set;
        float out1;   // location water of step 1
        float left;   // pond water after step 1
        float held;   // pond solids after step 1
    };
    // Step 1 brings no storm water in this table (the inflow is cleared);
    // 40 m3 of inflow where a case sets it.
    const Case cases[] = {
        {"outflow above the water empties the pond with its solids",
         [](Parm& p) {
             p.dtp_stagdis(1) = 1;
             p.dtp_reltype(1) = 2;
             p.dtp_coef1(1) = 1000.0f;
             p.hhvaroute(2, kLoc, 1) = 40.0f;
             p.hhvaroute(3, kLoc, 1) = 0.02f;
         },
         1000.0f, 40.0f, 0.02f},
        {"a negative rating rate releases nothing and makes no water",
         [](Parm& p) {
             p.dtp_stagdis(1) = 1;
             p.dtp_reltype(1) = 2;
             p.dtp_intcept(1) = -1.0f;
             p.hhvaroute(2, kLoc, 1) = 40.0f;
         },
         0.0f, 1040.0f, 0.5f},
        {"logarithmic rating of an empty pond",
         [](Parm& p) {
             p.dtp_stagdis(1) = 1;
             p.dtp_reltype(1) = 3;
             p.dtp_coef1(1) = 2.0f;
             p.dtp_ivol(1) = 0.0f;
             p.dtp_ised(1) = 0.0f;
             p.hhvaroute(2, kLoc, 1) = 40.0f;
         },
         0.0f, 40.0f, 0.0f},
        {"power rating of an empty pond",
         [](Parm& p) {
             p.dtp_stagdis(1) = 1;
             p.dtp_reltype(1) = 5;
             p.dtp_coef1(1) = 2.0f;
             p.dtp_expont(1) = -0.5f;
             p.dtp_ivol(1) = 0.0f;
             p.dtp_ised(1) = 0.0f;
         },
         0.0f, 0.0f, 0.0f},
        {"water below the first stage stays",
         [](Parm& p) { p.dtp_ivol(1) = 5.0f; },  // 6.667 m3 lie below 0.1 m
         0.0f, 5.0f, 0.5f},
        {"an empty pond stores the step's inflow",
         [](Parm& p) {
             p.dtp_ivol(1) = 0.0f;
             p.hhvaroute(2, kLoc, 1) = 40.0f;
         },
         0.0f, 40.0f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = outlet_day(1);
        detention(*p);
        p->hhvaroute(2, kLoc, 1) = 0.0f;
        p->hhvaroute(3, kLoc, 1) = 0.0f;
        c.set(*p);
        det_pond(*p);
        EXPECT_NEAR(p->hhvaroute(2, kLoc, 1), c.out1, 1e-3f);
        EXPECT_NEAR(p->dtp_ivol(1), c.left, 1e-3f);
        EXPECT_NEAR(p->dtp_ised(1), c.held, 1e-6f);
    }
}

TEST(DetPond, StartDateTenStagesAndTheEmergencyWeir) {
    // Before its start month the steps pass unchanged.
    auto p = outlet_day();
    detention(*p);
    p->dtp_imo(1) = 6;
    det_pond(*p);
    EXPECT_EQ(p->hhvaroute(2, kLoc, 5), 1000.0f);
    EXPECT_EQ(p->dtp_ivol(1), 1000.0f);

    // Ten stages: nothing is read past the stage table.
    auto q = outlet_day(1);
    detention(*q);
    q->dtp_numstage(1) = 10;
    for (int j = 3; j <= 10; ++j) {
        q->dtp_weirtype(1, j) = 1;
        q->dtp_addon(1, j) = 5.0f;
    }
    det_pond(*q);
    EXPECT_NEAR(q->hhvaroute(2, kLoc, 1), 116.2692f, 2e-3f);

    // A weir entry after the last stage is an emergency weir over the top
    // of the outlet (0.1 + 0.2 m): 2 m wide, coefficient 1, it adds 1 x
    // 110.4 x 60 x 2 x (0.531333 - 0.3)^1.5 = 1474.03 m3, more than the
    // pond holds, so the pond empties.
    auto r = outlet_day(1);
    detention(*r);
    r->dtp_numstage(1) = 1;
    r->dtp_weirtype(1, 2) = 1;
    r->dtp_cdis(1, 2) = 1.0f;
    r->dtp_totwrwid(1) = 2.0f;
    r->hhvaroute(2, kLoc, 1) = 0.0f;
    det_pond(*r);
    EXPECT_NEAR(r->hhvaroute(2, kLoc, 1), 1000.0f, 1e-3f);
}

TEST(WetPond, ShapeAndDepth) {
    // v = 3 x 3 x 3 x 1.5 = 40.5, w = (sqrt(40.5^2 + 24 (3 x 2000 / 1.5 - 4
    // x 9 x 1.5^2)) - 40.5) / 12 = 22.40401 m, which holds 2000 m3 at 1.5 m.
    auto p = outlet_day();
    wet(*p);
    const double w = wtp_width(*p, 1);
    EXPECT_NEAR(w, 22.40401, 1e-4);
    const double d = wpnd_depth(2000.0, w, 3.0, 2.0);
    const double v = 2.0 * w * w * d + 3.0 * 3.0 * w * d * d + 12.0 * d * d * d;
    EXPECT_NEAR(v, 2000.0, 0.1);
    EXPECT_NEAR(d, 1.5, 1e-3);
    // A pool that its depth and slopes cannot hold has no width.
    p->wtp_pvol(1) = 10.0f;
    EXPECT_LE(wtp_width(*p, 1), 0.0f);
    p->wtp_pdepth(1) = 0.0f;
    EXPECT_EQ(wtp_width(*p, 1), 0.0f);
}

TEST(WetPond, PipeDischarge) {
    // 3.14159 / 4 x (3.2808 x 0.2)^2 = 0.338150; losses 29 x 0.012^2 x 5 /
    // (0.8202 x 0.2)^1.33 + 1.1 = 1.331125; 0.338150 x sqrt(211.28354 x 0.5
    // / 1.331125) / 35.31 = 0.0853139 m3/s.
    auto p = outlet_day();
    wet(*p);
    EXPECT_NEAR(pipe_discharge(*p, 1, 0.5f), 0.0853139f, 1e-6f);
}

TEST(WetPond, DesignStormBalances) {
    // Water step by step with rain, evaporation and seepage off; the pool
    // never drains through the outlet.
    const auto stored = [](const Parm& p) { return dbl(p.wtp_qi(1)); };
    balances_step_by_step(wet, [](Parm& p) { wet_pond(p); }, stored);
    auto p = outlet_day();
    wet(*p);
    wet_pond(*p);
    EXPECT_GE(p->wtp_qi(1), 2000.0f - 1e-3f);
    // With the equilibrium at 0 the solids leaving and held are never more
    // than those held and brought.
    auto q = outlet_day();
    wet(*q);
    q->wtp_sede(1) = 0.0f;
    double in = 2000.0 * 50.0e-6;
    for (int t = 1; t <= kSteps; ++t) in += dbl(q->hhvaroute(3, kLoc, t));
    wet_pond(*q);
    double out = dbl(q->wtp_qi(1)) * dbl(q->wtp_sedi(1)) * 1.0e-6;
    for (int t = 1; t <= kSteps; ++t) out += dbl(q->hhvaroute(3, kLoc, t));
    EXPECT_LT(out, in);
    EXPECT_GT(out, 0.0);
}

TEST(WetPond, OverfillAndStillPool) {
    // An inflow of 5000 m3 into the full pool: the pond holds at most its
    // full depth of 2 m; the excess passes in the step with its share of
    // the inflow's solids, on top of the pipe's flow.
    auto p = outlet_day(1);
    wet(*p);
    p->hhvaroute(2, kLoc, 1) = 5000.0f;
    p->hhvaroute(3, kLoc, 1) = 0.5f;
    const double w = wtp_width(*p, 1);
    const double full = 2.0 * w * w * 2.0 + 9.0 * w * 4.0 + 12.0 * 8.0;  // Vw(2)
    wet_pond(*p);
    const double bypass = 7000.0 - full;
    EXPECT_GT(dbl(p->hhvaroute(2, kLoc, 1)), bypass);
    EXPECT_GT(dbl(p->hhvaroute(3, kLoc, 1)), 0.5 * bypass / 5000.0);
    EXPECT_LT(dbl(p->wtp_qi(1)), full);

    // A pond above its full volume at a step without inflow (rain of the
    // step before) spills at its own concentration: no division by 0.
    auto q = outlet_day(1);
    wet(*q);
    q->wtp_qi(1) = static_cast<float>(full + 100.0);
    q->hhvaroute(2, kLoc, 1) = 0.0f;
    q->hhvaroute(3, kLoc, 1) = 0.0f;
    wet_pond(*q);
    EXPECT_GT(q->hhvaroute(3, kLoc, 1), 0.0f);
    EXPECT_TRUE(std::isfinite(q->wtp_sedi(1)));

    // At its pool nothing flows out and the solids decay towards the
    // equilibrium: F = exp(-0.007667 x 1 x 0.1 x 50) = 0.962390, 10 + 40 F
    // = 48.4956 mg/L.
    auto r = outlet_day(1);
    wet(*r);
    r->hhvaroute(2, kLoc, 1) = 0.0f;
    r->hhvaroute(3, kLoc, 1) = 0.0f;
    wet_pond(*r);
    EXPECT_EQ(r->hhvaroute(2, kLoc, 1), 0.0f);
    EXPECT_NEAR(r->wtp_sedi(1), 48.4956f, 1e-3f);
    EXPECT_FLOAT_EQ(r->wtp_qi(1), 2000.0f);
}

// The equilibrium concentration is where settling stops, not a source of
// solids: over a day the solids that leave with the water and those left
// in the pond are never more than the pond held and took in, and with
// nothing flowing out the pond keeps its solids. The storm brings 25 mg/L
// (or clear water) into a pond above, at or below the equilibrium.
TEST(WetPond, TheEquilibriumReleasesNoSolidsThePondDoesNotHold) {
    struct Case {
        const char* what;
        float held, equilibrium;  // mg/L
        float solids;             // share of the storm's solids that comes in
        bool storm;
    } cases[] = {
        {"clean pond, clear water, equilibrium 10 mg/L", 0.0f, 10.0f, 0.0f, true},
        {"5 mg/L held, equilibrium 100 mg/L above the storm's 25", 5.0f, 100.0f, 1.0f, true},
        {"50 mg/L held, equilibrium 10 mg/L", 50.0f, 10.0f, 1.0f, true},
        {"still pool of 5 mg/L below its equilibrium of 10", 5.0f, 10.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = outlet_day();
        wet(*p);
        p->wtp_sedi(1) = c.held;
        p->wtp_sede(1) = c.equilibrium;
        double in = dbl(p->wtp_qi(1)) * dbl(c.held) * 1.0e-6;  // t
        for (int t = 1; t <= kSteps; ++t) {
            if (!c.storm) p->hhvaroute(2, kLoc, t) = 0.0f;
            p->hhvaroute(3, kLoc, t) *= c.storm ? c.solids : 0.0f;
            in += dbl(p->hhvaroute(3, kLoc, t));
        }
        wet_pond(*p);
        const double kept = dbl(p->wtp_qi(1)) * dbl(p->wtp_sedi(1)) * 1.0e-6;
        double out = 0.0;
        for (int t = 1; t <= kSteps; ++t) out += dbl(p->hhvaroute(3, kLoc, t));
        EXPECT_GE(out, 0.0);
        EXPECT_GE(kept, 0.0);
        EXPECT_LE(out + kept, in * (1.0 + 1e-5) + 1e-12) << "out " << out << " kept " << kept << " in " << in;
        if (!c.storm) {
            EXPECT_NEAR(kept, in, 1e-5 * in);
        }
    }
}

TEST(WetPond, EvaporationIsTheDaysOverTheSteps) {
    // 5 mm of potential evaporation at 0.5 over a day take 2.5 mm from the
    // pool's surface, (2 x 22.40401 + 6 x 1.5)(22.40401 + 6 x 1.5) =
    // 1689.79 m2 at 1.5 m: 4.22 m3 (the surface shrinks a little).
    auto p = outlet_day();
    wet(*p);
    p->sub_pet(1) = 5.0f;
    for (int k = 1; k <= kSteps; ++k) p->hhvaroute(2, kLoc, k) = 0.0f;
    wet_pond(*p);
    EXPECT_NEAR(2000.0f - p->wtp_qi(1), 4.2245f, 0.01f);
}

TEST(WetPond, DesignSizeFromTheOutputLocation) {
    // Half of the 1 km2 draining to the output location is impervious:
    // ((0.5463 x 0.5 + 0.328) 0.5 + 0.0296) x 49375.25 = 16302.47 m3 (the
    // reach's own location drains 100 km2 and is not used). Without
    // impervious land the pool is at least 3000 m3.
    auto p = outlet_day(1);
    wet(*p);
    p->wtp_dim(1) = 0;
    p->subdr_km(kLoc) = 1.0f;
    p->subdr_ickm(kLoc) = 0.5f;
    p->subdr_km(1) = 100.0f;
    p->sub_cn2(1) = 80.0f;
    wet_pond(*p);
    EXPECT_NEAR(p->wtp_pvol(1), 16302.47f, 0.05f);
    EXPECT_EQ(p->wtp_lenwdth(1), 2.0f);
    EXPECT_EQ(p->wtp_pdepth(1), 2.0f);
    EXPECT_EQ(p->wtp_sdslope(1), 4.0f);
    EXPECT_FLOAT_EQ(p->wtp_pdia(1), 0.1524f);
    EXPECT_GT(p->wtp_extdepth(1), 0.01f);

    auto q = outlet_day(1);
    wet(*q);
    q->wtp_dim(1) = 0;
    q->subdr_km(kLoc) = 1.0f;
    q->sub_cn2(1) = 80.0f;
    wet_pond(*q);
    EXPECT_EQ(q->wtp_pvol(1), 3000.0f);
    // Twice the drainage area (0.0296 x 49375.25 x 2 = 2923 m3, still the
    // smallest pool) sends twice the storm into the same pond: deeper.
    auto r = outlet_day(1);
    wet(*r);
    r->wtp_dim(1) = 0;
    r->subdr_km(kLoc) = 2.0f;
    r->sub_cn2(1) = 80.0f;
    wet_pond(*r);
    EXPECT_EQ(r->wtp_pvol(1), 3000.0f);
    EXPECT_GT(r->wtp_extdepth(1), q->wtp_extdepth(1) + 0.01f);

    // A curve number so low that the storm never passes the initial
    // abstraction (S = 1000 / 30 - 10 = 23.3 in): no extended detention; a
    // curve number of 0 gives no runoff either.
    for (float cn : {30.0f, 0.0f}) {
        auto s = outlet_day(1);
        wet(*s);
        s->wtp_dim(1) = 0;
        s->subdr_km(kLoc) = 1.0f;
        s->sub_cn2(1) = cn;
        wet_pond(*s);
        EXPECT_LT(s->wtp_extdepth(1), 0.01f) << cn;
    }
}

TEST(PondFiles, StartUpChecks) {
    startup_test::TempProject tp("waterbodies/practices");
    auto p = outlet_day();
    p->i = 1;
    p->idt = 60;
    p->wpd_file = "wet1.wpd";
    p->dpd_file = "det1.dpd";
    p->units.open_write(UnitRole::output, 77778, "bmp-sedfil.out");
    p->units.open_write(UnitRole::output, 77779, "bmp-ri.out");
    // A detention pond without a length-to-width ratio is square.
    detention(*p);
    p->dtp_lwratio(1) = 0.0f;
    p->dtp_weirdim(1, 1) = 1;
    p->dtp_weirdim(1, 2) = 1;
    bmpinit(*p);
    EXPECT_EQ(p->dtp_lwratio(1), 1.0f);
    // A wet pond of given dimensions whose pool cannot have its shape ends
    // the run naming the file.
    p->dtp_onoff(1) = 0;
    wet(*p);
    p->wtp_pdepth(1) = 0.0f;
    EXPECT_EXIT(bmpinit(*p), testing::ExitedWithCode(1), "subbasin 1: the wet pond of file \"wet1.wpd\"");
    p->wtp_pdepth(1) = 1.5f;
    bmpinit(*p);
    p->wtp_dim(1) = 0;  // a design pond is shaped when it runs
    p->wtp_pvol(1) = 0.0f;
    bmpinit(*p);
}

}  // namespace
}  // namespace zelk
