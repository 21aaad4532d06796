// Sub-daily reservoir balance: the release of every method step by step,
// the day's sums, the balance with water use, an empty step and the
// sediment of the steps.
#include <gtest/gtest.h>

#include <functional>

#include "support/units.h"
#include "waterbodies/res_fixture.h"
#include "waterbodies/reservoir.h"

namespace zelk {
namespace {

using res_test::dbl;
using res_test::expect_rel;
using res_test::res_record;
using res_test::start_day;
using res_test::TempDir;
using res_test::worked_reservoir;

// The worked reservoir in a run of 4 steps of 6 hours: each step on its 10
// ha evaporates 10 * 0.6 * 5 * 10 / 4 = 75 m3, seeps 240 * 0.5 * 10 / 4 =
// 300 m3 and gets 10 * 10 * 0.5 = 50 m3 of 0.5 mm rain (-325 m3 net); the
// water use is 500 m3 a step (125 m3 return); inflows 10000, 20000, 0 and
// 30000 m3.
std::unique_ptr<Parm> four_steps() {
    auto p = res_record(4);
    worked_reservoir(*p);
    const float in[4] = {10000.0f, 20000.0f, 0.0f, 30000.0f};
    for (int t = 1; t <= 4; ++t) {
        p->hhvaroute(2, 1, t) = in[t - 1];
        p->sub_subp_dt(1, t) = 0.5f;
    }
    return p;
}

struct StepCase {
    const char* name;
    int method;
    float start;
    std::function<void(Parm&)> setup;
    double release[4];  // by the rule
    double volume;      // at the day's end
};

// Storage of each step: D = V - 325 + inflow, then V = D - release - 500.
TEST(Reshr, EveryMethodStepByStep) {
    const StepCase cases[] = {
        // 40000 m3/day measured: 10000 a step. 1100000 - 325 + 10000 -
        // 10000 - 500 = 1099175; 1108350; 1097525; 1116700.
        {"measured monthly", 1, 1.1e6f, [](Parm& p) { p.res_out(1, 4, 1) = 40000.0f; },
         {10000, 10000, 10000, 10000}, 1116700},
        // Above the principal spillway at 40000 m3/day: 10000 a step.
        {"rate above the principal spillway", 0, 1.1e6f, [](Parm& p) { p.res_rr(1) = 40000.0f; },
         {10000, 10000, 10000, 10000}, 1116700},
        // The same from 1.49e6 m3: step 2 has D = 1508850, so the 8850 m3
        // above the emergency spillway leave too: (40000 + 8850) / 4 =
        // 12212.5; step 4 D = 1514987.5: (40000 + 14987.5) / 4 = 13746.875.
        {"rate and spill", 0, 1.49e6f, [](Parm& p) { p.res_rr(1) = 40000.0f; },
         {10000, 12212.5, 10000, 13746.875}, 1500740.625},
        // Target 1e6 over 5 days: step 1 (1109675 - 1e6) / 5 / 4 = 5483.75,
        // V = 1103691.25; step 2 (1123366.25 - 1e6) / 20 = 6168.3125; ...
        {"target storage", 2, 1.1e6f, [](Parm& p) { p.starg(4, 1) = 1.0e6f; },
         {5483.75, 6168.3125, 5818.646875, 6986.46453}, 1132242.8261},
        // Measured 0.5 m3/s: 43200 / 4 = 10800 a step.
        {"measured daily", 3, 1.1e6f, [](Parm&) {}, {10800, 10800, 10800, 10800}, 1113500},
        // Target 1e6 over 5 days, at least 60000 m3/day: (1109675 - 1e6) / 5
        // = 21935 is below, so 60000 / 4 = 15000 a step.
        {"target with smallest release", 4, 1.1e6f,
         [](Parm& p) {
             p.starg_fps(1) = 1.0e6f;
             p.oflowmn_fps(1) = 60000.0f;
         },
         {15000, 15000, 15000, 15000}, 1096700},
        // Weir (bcoef 2, ccoef 1, weir 1 * 1000 * 2, 24 sub-steps a day) at
        // the stage of each step's start, its 24 sub-steps' discharge over
        // the step's 6 hours: step 1 from 1750000 m3 (stage 0.5 m) 707.10678
        // * 24 / 4 = 4242.6407; D = 1759675, V = 1754932.3593; step 2 from
        // there: q = 4 + 4 (1 - 1.7549324) = 0.9802706, stage 0.5049568 m.
        {"weir", 5, 1.75e6f,
         [](Parm& p) {
             p.res_evol(1) = 3.0e6f;
             p.bcoef(1) = 2.0f;
             p.weirk(1) = 1000.0f;
         },
         {4242.64069, 4305.88822, 4502.45292, 4430.97806}, 1789218.0401},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        auto p = four_steps();
        p->iresco(1) = c.method;
        p->res_vol(1) = c.start;
        c.setup(*p);
        if (c.method == 3) {
            TempDir::write("res1.day", "daily outflow\n    0.50\n");
            p->units.open_read(UnitRole::reservoir_outflow, 351, "res1.day").req_skip(1);
        }
        start_day(*p, 0.0f);
        reshr(*p);
        double out = 0.0;
        for (int t = 1; t <= 4; ++t) {
            expect_rel(p->hhresflwo(t), c.release[t - 1] + 125.0, "step outflow");
            out += c.release[t - 1] + 125.0;
        }
        expect_rel(p->res_vol(1), c.volume, "storage");
        expect_rel(p->resflwo, out, "day's outflow");
        expect_rel(p->resflwi, 60000.0, "day's inflow");
        expect_rel(p->resev, 300.0, "evaporation");
        expect_rel(p->ressep, 1200.0, "seepage");
        expect_rel(p->respcp, 200.0, "rain");
        // start + in + rain - evaporation - seepage - (out - 500) - 2000
        const double end = dbl(c.start) + 60000.0 + 200.0 - 300.0 - 1200.0 - (dbl(p->resflwo) - 500.0) - 2000.0;
        expect_rel(p->res_vol(1), end, "storage by the balance");
    }
}

// 24 steps and a measured 24000 m3/day: 1000 m3 a step.
TEST(Reshr, MeasuredMonthlyOutflowSpreadOverTheSteps) {
    auto p = res_record(24);
    worked_reservoir(*p);
    for (int m = 1; m <= 12; ++m) p->wuresn(m, 1) = 0.0f;
    p->iresco(1) = 1;
    p->res_out(1, 4, 1) = 24000.0f;
    start_day(*p, 0.0f);
    reshr(*p);
    for (int t = 1; t <= 24; ++t) EXPECT_FLOAT_EQ(p->hhresflwo(t), 1000.0f) << "step " << t;
    EXPECT_FLOAT_EQ(p->resflwo, 24000.0f);
}

// The smallest and the largest release of the month, each over the steps,
// and never more than the step's storage.
TEST(Reshr, LimitsOfTheStepRelease) {
    auto p = four_steps();
    p->iresco(1) = 1;
    p->res_out(1, 4, 1) = 40000.0f;
    for (int m = 1; m <= 12; ++m) p->oflowmx(m, 1) = 20000.0f;  // 5000 a step
    start_day(*p, 0.0f);
    reshr(*p);
    for (int t = 1; t <= 4; ++t) EXPECT_FLOAT_EQ(p->hhresflwo(t), 5125.0f);

    // Smallest release 80000 m3/day (20000 a step) from 21000 m3: step 1
    // D = 21000 - 325 + 10000 = 30675 releases 20000 and keeps 10675 - 500;
    // step 2 D = 10175 - 325 + 20000 = 29850 releases 20000; step 3 D =
    // 9350 - 325 = 9025 releases all of it, no water is left to use.
    auto q = four_steps();
    q->iresco(1) = 7;
    for (int m = 1; m <= 12; ++m) q->oflowmn(m, 1) = 80000.0f;
    q->res_vol(1) = 21000.0f;
    start_day(*q, 0.0f);
    reshr(*q);
    EXPECT_FLOAT_EQ(q->hhresflwo(1), 20125.0f);
    EXPECT_FLOAT_EQ(q->hhresflwo(2), 20125.0f);
    EXPECT_FLOAT_EQ(q->hhresflwo(3), 9025.0f);
    EXPECT_GE(q->res_vol(1), 0.0f);
}

// A step whose water runs out books the shortfall to seepage, then
// evaporation, releases nothing and settles its sediment; the next step
// starts empty. 100 m3 at 0.002 t/m3 (0.2 t): step 1 D = 100 - 75 + 50 -
// 300 = -225, seepage 300 - 225 = 75; step 2 has no surface (empty), D =
// 20000 m3 with 4 t: 0.0002 t/m3, releases 1000 m3 by its measured rule and
// uses 500.
TEST(Reshr, EmptyStep) {
    auto p = four_steps();
    p->hhvaroute(2, 1, 1) = 0.0f;
    p->hhvaroute(3, 1, 1) = 0.3f;
    p->hhvaroute(3, 1, 2) = 4.0f;
    p->hhvaroute(2, 1, 3) = 0.0f;
    p->hhvaroute(2, 1, 4) = 0.0f;
    p->iresco(1) = 1;
    p->res_out(1, 4, 1) = 4000.0f;
    p->res_vol(1) = 100.0f;
    p->res_sed(1) = 0.002f;
    p->res_nsed(1) = 1.0f;  // no settling toward the normal concentration
    start_day(*p, 0.0f);
    reshr(*p);
    EXPECT_FLOAT_EQ(p->hhresflwo(1), 0.0f);
    EXPECT_FLOAT_EQ(p->hhressedo(1), 0.0f);
    EXPECT_FLOAT_EQ(p->hhresflwo(2), 1125.0f);
    EXPECT_FLOAT_EQ(p->hhressedo(2), 1125.0f * 0.0002f);
    // Step 1 books 75 m3 of seepage and 75 m3 of evaporation; the steps
    // after it have no surface while the volume is 0 (step 2) and 10 ha
    // after (steps 3 and 4: 2 * 300 seepage, 2 * 75 evaporation).
    expect_rel(p->ressep, 75.0 + 600.0, "seepage");
    expect_rel(p->resev, 75.0 + 150.0, "evaporation");
    // Sediment: 0.2 + 0.3 t settle in step 1; the rest stays at 0.0002
    // t/m3 and leaves with the outflow.
    const double held = dbl(p->res_vol(1)) * dbl(p->res_sed(1));
    EXPECT_NEAR(0.2 + 0.3 + 4.0, held + dbl(p->ressedo) + dbl(p->ressedc), 1.0e-5);
    EXPECT_GE(p->ressedc, 0.5f - 1.0e-6f);
}

// Over a day the step sediment closes: held + in = held + out + settled.
TEST(Reshr, SedimentOfTheSteps) {
    auto p = four_steps();
    p->iresco(1) = 1;
    p->res_out(1, 4, 1) = 40000.0f;
    p->res_sed(1) = 3.0e-4f;
    p->res_nsed(1) = 1.0e-4f;
    p->sed_stlr(1) = 0.9f;
    const float sed[4] = {5.0f, 12.0f, 0.0f, 20.0f};
    for (int t = 1; t <= 4; ++t) p->hhvaroute(3, 1, t) = sed[t - 1];
    // Step 1 by hand: M = 1.1e6 * 3e-4 = 330 t; D = 1109675;
    // c = 335 / 1109675 = 3.018902e-4, settles to (c - 1e-4) * 0.9 + 1e-4 =
    // 2.8170118e-4; out 10125 * 2.8170118e-4 = 2.852224 t.
    start_day(*p, 0.0f);
    reshr(*p);
    expect_rel(p->hhressedo(1), 2.852224, "step 1 sediment out");
    expect_rel(p->ressedi, 37.0, "day's sediment in");
    double out = 0.0;
    for (int t = 1; t <= 4; ++t) out += dbl(p->hhressedo(t));
    expect_rel(p->ressedo, out, "day's sediment out");
    const double held = dbl(p->res_vol(1)) * dbl(p->res_sed(1));
    EXPECT_NEAR(330.0 + 37.0, held + dbl(p->ressedo) + dbl(p->ressedc), 1.0e-2);
    EXPECT_GT(p->ressedc, 0.0f);
    EXPECT_FLOAT_EQ(p->ressano, 0.0f);
    EXPECT_FLOAT_EQ(p->ressilo, 0.0f);
}

}  // namespace
}  // namespace zelk
