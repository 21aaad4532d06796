// Daily reservoir balance: every release method over a short record worked
// by hand, the weir method's sub-steps, the spill, the limits, the nearly
// empty reservoir, the measured daily outflow file and the sediment.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "waterbodies/res_fixture.h"
#include "waterbodies/res_rules.h"
#include "waterbodies/reservoir.h"
#include "support/units.h"

namespace zelk {
namespace {

using res_test::dbl;
using res_test::expect_rel;
using res_test::res_record;
using res_test::start_day;
using res_test::TempDir;
using res_test::worked_reservoir;
using ::testing::ExitedWithCode;

// Storage change of the day by the balance: start + in + rain - evaporation
// - seepage - (release - returned water use) - water use.
double balance_end(const Parm& p, double start, double water_use) {
    return start + dbl(p.resflwi) + dbl(p.respcp) - dbl(p.resev) - dbl(p.ressep) -
           (dbl(p.resflwo) - water_use * dbl(p.wurtnf(1))) - water_use;
}

struct MethodCase {
    const char* name;
    int method;
    std::function<void(Parm&)> setup;
    double release[3];  // by the rule, without the returned water use
    double volume[3];
};

// The worked reservoir, 1.1e6 m3, takes 50000 m3 a day; the day's surface
// water is +200 - 300 - 1200 = -1300 m3 and the water use 2000 m3 (500 m3
// return), so before its release it holds
//   day 1: 1100000 + 50000 - 1300 - 2000 = 1146700
// and each later day 46700 m3 more than it kept the day before.
TEST(Res, EveryMethodOverThreeDays) {
    const MethodCase cases[] = {
        // 0: min(V - 1e6, res_rr 30000) = 30000 each day.
        //   1146700 - 30000 = 1116700; + 46700 - 30000 = 1133400; 1150100
        {"rate above the principal spillway", 0, [](Parm& p) { p.res_rr(1) = 30000.0f; },
         {30000, 30000, 30000}, {1116700, 1133400, 1150100}},
        // 1: the month's measured 40000 m3/day.
        //   1106700; 1106700 + 46700 - 40000 = 1113400; 1120100
        {"measured monthly", 1,
         [](Parm& p) { p.res_out(1, 4, 1) = 40000.0f; },
         {40000, 40000, 40000}, {1106700, 1113400, 1120100}},
        // 2: target starg 1e6 over 5 days: (1146700 - 1e6) / 5 = 29340 ->
        //   1117360; (1117360 + 46700 - 1e6) / 5 = 32812 -> 1131248;
        //   (1177948 - 1e6) / 5 = 35589.6 -> 1142358.4
        {"target storage", 2,
         [](Parm& p) { p.starg(4, 1) = 1.0e6f; },
         {29340, 32812, 35589.6}, {1117360, 1131248, 1142358.4}},
        // 3: the daily file's 0.50, 0.25, 1.00 m3/s = 43200, 21600, 86400:
        //   1103500; 1103500 + 46700 - 21600 = 1128600; 1175300 - 86400
        {"measured daily", 3, [](Parm&) {},
         {43200, 21600, 86400}, {1103500, 1128600, 1088900}},
        // 4: target 1e6 over 5 days, at least 35000: 29340, 31680, 34020
        //   are all below, so 35000: 1111700, 1123400, 1135100
        {"target with smallest release", 4,
         [](Parm& p) {
             p.starg_fps(1) = 1.0e6f;
             p.oflowmn_fps(1) = 35000.0f;
         },
         {35000, 35000, 35000}, {1111700, 1123400, 1135100}},
        // any other method: nothing by rule; 1146700, 1193400, 1240100
        {"no rule", 7, [](Parm&) {}, {0, 0, 0}, {1146700, 1193400, 1240100}},
    };
    for (const MethodCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        auto p = res_record();
        worked_reservoir(*p);
        p->iresco(1) = c.method;
        c.setup(*p);
        if (c.method == 3) {
            TempDir::write("res1.day", "daily outflow\n    0.50\n    0.25\n    1.00\n");
            p->units.open_read(UnitRole::reservoir_outflow, 351, "res1.day").req_skip(1);
        }
        for (int day = 0; day < 3; ++day) {
            const double before = p->res_vol(1);
            start_day(*p, 50000.0f);
            res(*p);
            expect_rel(p->resflwo, c.release[day] + 500.0, "outflow with the returned water use");
            expect_rel(p->res_vol(1), c.volume[day], "storage");
            expect_rel(p->res_vol(1), balance_end(*p, before, 2000.0), "storage by the balance");
            EXPECT_FLOAT_EQ(p->resev, 300.0f);
            EXPECT_FLOAT_EQ(p->ressep, 1200.0f);
            EXPECT_FLOAT_EQ(p->respcp, 200.0f);
            EXPECT_FLOAT_EQ(p->ressa, 10.0f);
        }
    }
}

// Weir method, 2 sub-steps, stage relation with bcoef 2 and ccoef 1 over
// the principal volume 1e6 m3, area (2 D + 1) * 10 ha, weir 1 * 1000 * 2.
// The day starts at 1752000 m3; the water use leaves 1750000:
//   step 1: q = 4 + 4 (1 - 1.75) = 1, D = (-2 - 1)/2 + 2 = 0.5, area 20 ha,
//     weir 2000 * 0.5^1.5 = 707.1068; evaporation 10 * 0.6 * 5 * 20 / 2 =
//     300, seepage 240 * 0.5 * 20 / 2 = 1200, rain 10 * 2 * 20 / 2 = 200,
//     inflow 25000: V = 1750000 + 25000 - 300 + 200 - 1200 - 707.1068 =
//     1772992.893
//   step 2: q = 4 + 4 (1 - 1.772992893) = 0.908028, D = 0.5235474,
//     area 20.470947, weir 757.64188, evaporation 307.06421, seepage
//     1228.25685, rain 204.70947: V = 1795904.640
// Weir release 1464.74866; with the returned water 1964.74866. The fluxes
// reported are those of the two steps: 607.06421, 2428.25685, 404.70947.
TEST(Res, WeirMethodBySubSteps) {
    auto p = res_record();
    worked_reservoir(*p);
    p->iresco(1) = 5;
    p->nostep = 2;
    p->res_evol(1) = 3.0e6f;
    p->bcoef(1) = 2.0f;
    p->acoef(1) = 2.0f;
    p->weirk(1) = 1000.0f;
    p->res_vol(1) = 1752000.0f;
    start_day(*p, 50000.0f);
    res(*p);
    expect_rel(p->res_vol(1), 1795904.640, "storage");
    expect_rel(p->resflwo, 1964.74866, "outflow");
    expect_rel(p->resev, 607.06421, "evaporation");
    expect_rel(p->ressep, 2428.25685, "seepage");
    expect_rel(p->respcp, 404.70947, "rain");
    expect_rel(p->res_vol(1), balance_end(*p, 1752000.0, 2000.0), "storage by the balance");

    // A smallest release of 5000 m3 takes the 3535.25134 m3 beyond the weir
    // from the storage: 1795904.640 - 3535.251 = 1792369.389.
    auto q = res_record();
    worked_reservoir(*q);
    q->iresco(1) = 5;
    q->nostep = 2;
    q->res_evol(1) = 3.0e6f;
    q->bcoef(1) = 2.0f;
    q->acoef(1) = 2.0f;
    q->weirk(1) = 1000.0f;
    q->res_vol(1) = 1752000.0f;
    for (int m = 1; m <= 12; ++m) q->oflowmn(m, 1) = 5000.0f;
    start_day(*q, 50000.0f);
    res(*q);
    expect_rel(q->resflwo, 5500.0, "smallest release and returned water");
    expect_rel(q->res_vol(1), 1792369.389, "storage");
    expect_rel(q->res_vol(1), balance_end(*q, 1752000.0, 2000.0), "storage by the balance");
}

// The weir cannot release more than the reservoir holds. Principal volume
// 1000 m3 held 1750 m3 (stage 0.5 m, area 20 ha, weir 1 * 150000 * 2 *
// 0.5^1.5 = 106066 m3), one sub-step, no water use; evaporation 600,
// seepage 2400, rain 400.
TEST(Res, WeirTakesAtMostTheStorage) {
    struct Case {
        float inflow;
        double out, seep;
    } cases[] = {
        // 1750 + 105000 + 400 - 600 - 2400 = 104150 can leave: the weir
        // gives up 1916 of its 106066 m3.
        {105000.0f, 104150.0, 2400.0},
        // No inflow: 1750 + 400 - 600 - 2400 = -850; no weir release, and
        // the shortfall comes off the seepage: 2400 - 850 = 1550.
        {0.0f, 0.0, 1550.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inflow);
        auto p = res_record();
        worked_reservoir(*p);
        p->iresco(1) = 5;
        p->nostep = 1;
        p->res_pvol(1) = 1000.0f;
        p->res_evol(1) = 1.0e9f;
        p->bcoef(1) = 2.0f;
        p->acoef(1) = 2.0f;
        p->res_vol(1) = 1750.0f;
        for (int m = 1; m <= 12; ++m) p->wuresn(m, 1) = 0.0f;
        start_day(*p, c.inflow);
        res(*p);
        expect_rel(p->resflwo, c.out, "outflow");
        expect_rel(p->ressep, c.seep, "seepage");
        EXPECT_FLOAT_EQ(p->resev, 600.0f);
        EXPECT_FLOAT_EQ(p->res_vol(1), 0.0f);
        EXPECT_NEAR(balance_end(*p, 1750.0, 0.0), 0.0, 0.01);
    }
}

// Spill of the water above the emergency spillway over ndtargr days (10
// when ndtargr is 0 or less): no rule, no inflow; 1504300 - 1300 - 2000 =
// 1501000, 1000 m3 above 1.5e6.
TEST(Res, SpillOverTheTargetDays) {
    struct Case {
        int days;
        double spill;
    } cases[] = {{5, 200.0}, {0, 100.0}, {-3, 100.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        auto p = res_record();
        worked_reservoir(*p);
        p->iresco(1) = 7;
        p->ndtargr(1) = c.days;
        p->res_vol(1) = 1504300.0f;
        start_day(*p, 0.0f);
        res(*p);
        expect_rel(p->resflwo, c.spill + 500.0, "spill and returned water");
        expect_rel(p->res_vol(1), 1501000.0 - c.spill, "storage");
    }
}

// The month's smallest and largest release, never more than the storage.
TEST(Res, SmallestAndLargestRelease) {
    struct Case {
        const char* name;
        int method;
        float start, least, most;
        double out, vol;
    } cases[] = {
        // Below the principal spillway, no inflow and no rain: 500000 - 1500
        // - 2000 = 496500; only the smallest release 10000 leaves.
        {"smallest release", 0, 500000.0f, 10000.0f, 0.0f, 10500.0, 486500.0},
        // 8000 - 1500 - 2000 = 4500 m3 is all the smallest release can take.
        {"smallest release cut to the storage", 0, 8000.0f, 10000.0f, 0.0f, 5000.0, 0.0},
        // 40000 measured, 25000 at most: 1100000 - 1500 - 2000 - 25000.
        {"largest release", 1, 1.1e6f, 0.0f, 25000.0f, 25500.0, 1071500.0},
        // A largest release of 0 is no limit.
        {"no largest release", 1, 1.1e6f, 0.0f, 0.0f, 40500.0, 1056500.0},
        // 200000 measured from a reservoir holding 96500 after the day's
        // water: everything leaves, and no more.
        {"measured release cut to the storage", 1, 100000.0f, 0.0f, 0.0f, 97000.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = res_record();
        worked_reservoir(*p);
        p->sub_subp(1) = 0.0f;
        p->iresco(1) = c.method;
        p->res_rr(1) = 30000.0f;
        p->res_out(1, 4, 1) = c.start < 200000.0f ? 200000.0f : 40000.0f;
        for (int m = 1; m <= 12; ++m) {
            p->oflowmn(m, 1) = c.least;
            p->oflowmx(m, 1) = c.most;
        }
        p->res_vol(1) = c.start;
        start_day(*p, 0.0f);
        res(*p);
        expect_rel(p->resflwo, c.out, "outflow");
        expect_rel(p->res_vol(1), c.vol, "storage");
        EXPECT_GE(p->res_vol(1), 0.0f);
    }
}

// A reservoir whose day's water runs out releases nothing: the rest (or
// the shortfall) is booked to seepage, then evaporation, whatever its
// measured release.
TEST(Res, NearlyEmptyReleasesNothing) {
    struct Case {
        float start;
        double seep, evap;
    } cases[] = {
        // 1000 + 200 - 300 - 1200 = -300: seepage 1200 - 300.
        {1000.0f, 900.0, 300.0},
        // 50 + 200 - 300 - 1200 = -1250: seepage 0, evaporation 300 - 50.
        {50.0f, 0.0, 250.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        auto p = res_record();
        worked_reservoir(*p);
        p->iresco(1) = 1;
        p->res_out(1, 4, 1) = 40000.0f;
        for (int m = 1; m <= 12; ++m) p->oflowmn(m, 1) = 5000.0f;
        p->res_vol(1) = c.start;
        p->res_sed(1) = 0.001f;
        start_day(*p, 0.0f, 3.0f);
        res(*p);
        EXPECT_FLOAT_EQ(p->resflwo, 0.0f);
        expect_rel(p->ressep, c.seep, "seepage");
        expect_rel(p->resev, c.evap, "evaporation");
        EXPECT_FLOAT_EQ(p->res_vol(1), 0.0f);
        EXPECT_FLOAT_EQ(p->res_sed(1), 0.0f);
        EXPECT_FLOAT_EQ(p->ressedo, 0.0f);
        // All the sediment settles: 0.001 * start + 3.
        expect_rel(p->ressedc, 0.001 * dbl(c.start) + 3.0, "settled");
        EXPECT_NEAR(balance_end(*p, c.start, 0.0), 0.0, 1.0e-3);
    }
}

// Method 2's target by month: the flood season between iflod1r and
// iflod2r targets the emergency volume 1.5e6; other months the principal
// volume plus half the flood pool times the soil's dryness (soil water
// 100 of 200 mm: 1e6 + 0.5 * 0.5 * 5e5 = 1125000); starg above 0 wins.
TEST(Res, TargetStorageByMonth) {
    auto p = res_record();
    worked_reservoir(*p);
    p->sub_sw(1) = 100.0f;
    p->sub_sumfc(1) = 200.0f;
    struct Case {
        int first, last;
        const char* flood;  // months 1-12 of the flood season
    } cases[] = {
        {4, 9, "000011110000"},   // May to August
        {10, 3, "110000000011"},  // November to February
        {5, 5, "111101111111"},   // a season of one month over the year's end: all others
    };
    for (const Case& c : cases) {
        p->iflod1r(1) = c.first;
        p->iflod2r(1) = c.last;
        for (int m = 1; m <= 12; ++m) {
            SCOPED_TRACE(std::to_string(c.first) + "-" + std::to_string(c.last) + " month " + std::to_string(m));
            p->i_mo = m;
            const bool flood = c.flood[m - 1] == '1';
            EXPECT_FLOAT_EQ(target_storage(*p, 1), flood ? 1.5e6f : 1125000.0f);
        }
    }
    p->starg(7, 1) = 1.2e6f;
    p->i_mo = 7;
    EXPECT_FLOAT_EQ(target_storage(*p, 1), 1.2e6f);
    // A field capacity of 0 counts as a wet soil: the principal volume.
    p->iflod1r(1) = 4;
    p->iflod2r(1) = 9;
    p->sub_sumfc(1) = 0.0f;
    p->i_mo = 11;
    EXPECT_FLOAT_EQ(target_storage(*p, 1), 1.0e6f);
}

// A daily outflow file without the day's record, or with a record that is
// not a number, ends the run naming the file and the day.
TEST(Res, DailyOutflowFileThatEndsOrCannotBeRead) {
    TempDir dir;
    TempDir::write("short.day", "daily outflow\n    0.50\n");
    TempDir::write("bad.day", "daily outflow\n   abcde\n");
    const auto run = [](const char* file, int days) {
        auto p = res_record();
        worked_reservoir(*p);
        p->iresco(1) = 3;
        p->units.open_read(UnitRole::reservoir_outflow, 351, file).req_skip(1);
        for (int d = 0; d < days; ++d) {
            p->iida = 100 + d;
            start_day(*p, 0.0f);
            res(*p);
        }
    };
    EXPECT_EXIT(run("short.day", 2), ExitedWithCode(1), "short\\.day.*day 101 of 2001");
    EXPECT_EXIT(run("bad.day", 1), ExitedWithCode(1), "bad\\.day.*line 2.*day 100 of 2001");
}

// A measured daily outflow that is negative, not a number or beyond any
// river ends the run naming the file, the line and the day.
TEST(Res, DailyOutflowOutsideItsBoundsEndsTheRun) {
    TempDir dir;
    const char* records[] = {"   -0.50", "     NaN", "  1.0e38"};
    for (const char* r : records) {
        SCOPED_TRACE(r);
        TempDir::write("out.day", std::string("daily outflow\n    0.50\n") + r + "\n");
        const auto run = [] {
            auto p = res_record();
            worked_reservoir(*p);
            p->iresco(1) = 3;
            p->units.open_read(UnitRole::reservoir_outflow, 351, "out.day").req_skip(1);
            for (int d = 0; d < 2; ++d) {
                p->iida = 100 + d;
                start_day(*p, 0.0f);
                res(*p);
            }
        };
        EXPECT_EXIT(run(), ExitedWithCode(1),
                    "out\\.day\" \\(unit 351\\), line 3: the outflow of day 101 of 2001, \".*\", is outside 0 to "
                    "1e\\+07 m3/s");
    }
}

// Settling toward the normal concentration takes the settled part from the
// coarsest classes first: 0.3 t/m3 settles (0.7 - 0.1) * 0.5 + 0.1 = 0.4
// from gravel 0.1, large aggregates 0.1 and sand 0.5: gravel and large
// aggregates go, sand keeps 0.4. No water moves (no surface, no release).
TEST(Res, SettlingTakesTheCoarsestClassesFirst) {
    auto p = res_record();
    worked_reservoir(*p);
    p->br1(1) = 0.0f;
    p->iresco(1) = 7;
    for (int m = 1; m <= 12; ++m) p->wuresn(m, 1) = 0.0f;
    p->res_vol(1) = 1000.0f;
    p->res_sed(1) = 0.7f;
    p->res_gra(1) = 0.1f;
    p->res_lag(1) = 0.1f;
    p->res_san(1) = 0.5f;
    p->res_sil(1) = 0.0f;
    p->res_nsed(1) = 0.1f;
    p->sed_stlr(1) = 0.5f;
    start_day(*p, 0.0f);
    res(*p);
    EXPECT_FLOAT_EQ(p->res_sed(1), 0.4f);
    EXPECT_FLOAT_EQ(p->res_gra(1), 0.0f);
    EXPECT_FLOAT_EQ(p->res_lag(1), 0.0f);
    EXPECT_NEAR(p->res_san(1), 0.4f, 1.0e-6f);
    EXPECT_FLOAT_EQ(p->res_sil(1), 1.0e-6f);  // an empty class keeps the smallest concentration
    expect_rel(p->ressedc, 300.0, "settled: (0.7 - 0.4) * 1000");
}

// Mixing of the day's sediment. 1e6 m3 held at 1e-4 t/m3 (100 t of silt),
// 100000 m3 and 440 t (330 silt, 110 clay) in, 100000 m3 out (rate 1e5
// m3/day), no surface fluxes: the overflow rate 1e5 / (10 * 1e4) = 1
// m/day against a settling velocity of 0.25 m/day keeps 0.75 of the
// inflow in suspension, in the 1.1e6 m3 that held it today:
//   w = (100 + 0.75 * 440) / 1.1e6 = 3.9090909e-4 t/m3
//   v = (w - 1e-4) * 0.5 + 1e-4 = 2.4545455e-4 (settled 1.4545455e-4)
//   out 1e5 * v = 24.545455 t; kept 245.45455 t; settled
//   100 + 440 - 245.45455 - 24.545455 = 270 t
// Classes with the same share: silt (100 + 0.75 * 330) / 1.1e6 =
// 3.1590909e-4, clay 0.75 * 110 / 1.1e6 = 7.5e-5; the four empty classes
// keep 1e-6 each until settling takes them, then silt gives the rest:
// 3.1590909e-4 - (1.4545455e-4 - 4e-6) = 1.7445455e-4.
TEST(Res, SedimentMixesInTheDaysWaterAndSettles) {
    auto p = res_record();
    worked_reservoir(*p);
    p->sub_pet(1) = 0.0f;
    p->sub_subp(1) = 0.0f;
    p->res_k(1) = 0.0f;
    for (int m = 1; m <= 12; ++m) p->wuresn(m, 1) = 0.0f;
    p->iresco(1) = 0;
    p->res_pvol(1) = 900000.0f;
    p->res_rr(1) = 100000.0f;
    p->res_vol(1) = 1.0e6f;
    p->res_sed(1) = 1.0e-4f;
    p->res_sil(1) = 1.0e-4f;
    p->res_nsed(1) = 1.0e-4f;
    p->sed_stlr(1) = 0.5f;
    p->velsetlr(1) = 0.25f;
    start_day(*p, 100000.0f, 440.0f);
    p->ressili = 330.0f;
    p->resclai = 110.0f;
    res(*p);
    expect_rel(p->resflwo, 100000.0, "outflow");
    expect_rel(p->res_sed(1), 2.4545455e-4, "concentration");
    expect_rel(p->ressedo, 24.545455, "sediment out");
    expect_rel(p->ressedc, 270.0, "settled");
    expect_rel(p->res_sil(1), 1.7445455e-4, "silt");
    expect_rel(p->res_cla(1), 7.5e-5, "clay");
    expect_rel(p->ressilo, 17.445455, "silt out");
    expect_rel(p->resclao, 7.5, "clay out");
    EXPECT_FLOAT_EQ(p->res_gra(1), 0.0f);
    EXPECT_FLOAT_EQ(p->ressano, 0.0f);
}

// When the overflow rate does not exceed the settling velocity, or nothing
// flows out, all incoming sediment settles at once.
TEST(Res, SlowOrNoOutflowSettlesAllIncomingSediment) {
    for (float velocity : {1.0f, 5.0f}) {  // the overflow rate is 1 m/day
        SCOPED_TRACE(velocity);
        auto p = res_record();
        worked_reservoir(*p);
        p->sub_pet(1) = p->sub_subp(1) = p->res_k(1) = 0.0f;
        for (int m = 1; m <= 12; ++m) p->wuresn(m, 1) = 0.0f;
        p->res_pvol(1) = 900000.0f;
        p->res_rr(1) = 100000.0f;
        p->res_vol(1) = 1.0e6f;
        p->res_sed(1) = 1.0e-4f;
        p->res_nsed(1) = 1.0e-3f;  // no settling toward the normal concentration
        p->velsetlr(1) = velocity;
        start_day(*p, 100000.0f, 440.0f);
        res(*p);
        // w = 100 / 1.1e6 = 9.0909e-5; out 9.0909 t; settled 440.
        expect_rel(p->res_sed(1), 100.0 / 1.1e6, "concentration");
        expect_rel(p->ressedc, 440.0, "settled");
    }
    auto q = res_record();
    worked_reservoir(*q);
    q->iresco(1) = 7;
    q->br1(1) = 0.0f;
    for (int m = 1; m <= 12; ++m) q->wuresn(m, 1) = 0.0f;
    q->res_vol(1) = 1000.0f;
    q->res_sed(1) = 1.0e-4f;
    q->res_nsed(1) = 1.0e-3f;
    start_day(*q, 0.0f, 50.0f);
    res(*q);
    expect_rel(q->ressedc, 50.0, "settled without outflow");
}

// Over a month of varied inflow, releases and water use the sediment
// balance closes every day and no day creates sediment.
TEST(Res, SedimentBalanceOverAMonth) {
    auto p = res_record();
    worked_reservoir(*p);
    p->iresco(1) = 0;
    p->res_rr(1) = 60000.0f;
    p->res_sed(1) = 2.0e-4f;
    p->res_sil(1) = 2.0e-4f;
    p->res_nsed(1) = 5.0e-5f;
    p->sed_stlr(1) = 0.6f;
    p->velsetlr(1) = 0.3f;
    for (int d = 0; d < 30; ++d) {
        const float water = 20000.0f + 9000.0f * static_cast<float>(d % 7);
        const float sed = 10.0f + 7.0f * static_cast<float>(d % 5);
        const double mass0 = dbl(p->res_vol(1)) * dbl(p->res_sed(1));
        start_day(*p, water, sed);
        p->ressili = 0.6f * sed;
        p->resclai = 0.4f * sed;
        res(*p);
        const double mass1 = dbl(p->res_vol(1)) * dbl(p->res_sed(1));
        const double sd = dbl(sed);
        EXPECT_NEAR(mass0 + sd, mass1 + dbl(p->ressedo) + dbl(p->ressedc), 1.0e-3 * (mass0 + sd)) << "day " << d;
        EXPECT_GE(p->ressedc, 0.0f) << "day " << d;
        EXPECT_GE(p->res_vol(1), 0.0f);
    }
}

}  // namespace
}  // namespace zelk
