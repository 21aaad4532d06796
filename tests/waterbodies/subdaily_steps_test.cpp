// Sub-daily runs: the steps of an HRU carry its day's surface runoff and
// sediment to the subbasin's steps, which the reaches route. Every field
// practice and water body of the HRU day changes the steps as it changes
// the day, so that after it the steps still hold the day's tons, and the
// steps' runoff with the slow flows still makes the day's water yield.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "waterbodies/field_practices.h"
#include "waterbodies/hru_ponds.h"
#include "waterbodies/impound_fixture.h"
#include "waterbodies/pothole.h"
#include "waterbodies/urban.h"

namespace zelk {
namespace {

using impound_test::dbl;
using impound_test::hru_record;
using impound_test::Loads;
using impound_test::set_loads;
using impound_test::worked_pond;
using impound_test::worked_pothole;
using impound_test::worked_waterway;
using impound_test::worked_wetland;

constexpr int kSteps = 4;

// A storm day of HRU 1 (100 ha) in four steps of six hours, the first dry:
// the fixture's loads (runoff 2 mm, lateral flow 1 mm, yield 5 mm with 2 mm
// of baseflow, 10 t of sediment); the runoff 0.8, 0.6, 0.2 mm in steps 2 to
// 4 with 0.2, 0.2, 0 mm from the impervious area, the sediment 3, 4, 1 t
// with 1, 1, 0 t of urban solids.
std::unique_ptr<Parm> storm_day() {
    auto p = hru_record(kSteps);
    Parm& q = *p;
    set_loads(q, Loads{});
    q.gw_q(1) = 2.0f;
    q.sol_k(1, 1) = 10.0f;
    const float runoff[kSteps] = {0.0f, 0.8f, 0.6f, 0.2f}, impervious[kSteps] = {0.0f, 0.2f, 0.2f, 0.0f};
    const float sed[kSteps] = {0.0f, 3.0f, 4.0f, 1.0f}, urban[kSteps] = {0.0f, 1.0f, 1.0f, 0.0f};
    for (int k = 1; k <= kSteps; ++k) {
        q.hhqday(k) = runoff[k - 1];
        q.ubnrunoff(k) = impervious[k - 1];
        q.hhsedy(1, k) = sed[k - 1];
        q.ubntss(k) = urban[k - 1];
        q.rainsub(1, k) = k == 1 ? 0.0f : 5.0f;
    }
    q.subp(1) = 15.0f;
    q.precipday = 15.0f;
    q.pet_day = 4.0f;
    return p;
}

double step_sediment(const Parm& p, int k) { return dbl(p.hhsedy(1, k)) + dbl(p.ubntss(k)); }
double step_runoff(const Parm& p, int k) { return dbl(p.hhqday(k)) + dbl(p.ubnrunoff(k)); }

// The slow flows of the day's water yield, which the subbasin spreads over
// the steps itself.
double slow_flow(const Parm& p) {
    return dbl(p.latq(1)) + dbl(p.qtile) + dbl(p.gw_q(1)) + dbl(p.gw_qdeep(1));
}

// The worked pothole (30 % of the runoff) with its rim at 20 mm: the 50.6
// mm it holds after the inflow spill 30.6 mm, and its tile drains 5 mm.
void spilling_pothole(Parm& p) {
    worked_pothole(p);
    p.pot_volxmm(1) = 20.0f;
}

struct Case {
    const char* what;
    std::function<void(Parm&)> set;  // the practice or water body of HRU 1
    std::function<void(Parm&)> run;
    bool cut_only;  // each step keeps the share the day keeps
};

TEST(SubdailySteps, EveryPracticeAndWaterBodyKeepsTheStepsWithTheDay) {
    const Case cases[] = {
        {"filter strip",
         [](Parm& p) {
             p.vfsratio(1) = 40.0f;
             p.vfscon(1) = 0.5f;
             p.vfsch(1) = 0.2f;
         },
         [](Parm& p) { filter(p, 1); }, true},
        {"filter strip of a width",
         [](Parm& p) {
             p.trapeff(1) = 0.4f;
             p.fsred(1) = 0.6f;
         },
         [](Parm& p) { filtw(p, 1); }, true},
        // The grass and the channel keep 3.5 % of the sediment.
        {"grassed waterway", worked_waterway, [](Parm& p) { grass_wway(p, 1); }, true},
        {"fixed-efficiency practice", [](Parm& p) { p.bmp_sed(1) = 60.0f; }, [](Parm& p) { bmpfixed(p, 1); },
         true},
        // 10 t in 5 mm over 100 ha is 2000 mg/L: the cap keeps a twentieth.
        {"urban practice caps", [](Parm& p) { p.sed_con(1) = 100.0f; }, [](Parm& p) { urb_bmp(p, 1); }, true},
        {"pothole that spills and drains", spilling_pothole, [](Parm& p) { pothole(p, 1); }, false},
        // What the pothole returns has no step sediment to follow.
        {"pothole that spills on a day without erosion",
         [](Parm& p) {
             spilling_pothole(p);
             for (float* y : {&p.sedyld(1), &p.sanyld(1), &p.silyld(1), &p.clayld(1), &p.sagyld(1), &p.lagyld(1)})
                 *y = 0.0f;
             for (int k = 1; k <= kSteps; ++k) p.hhsedy(1, k) = p.ubntss(k) = 0.0f;
         },
         [](Parm& p) { pothole(p, 1); }, false},
        // The worked wetland releases a tenth of what it holds above its
        // normal storage; the urban solids go with the rest of the sediment.
        {"wetland of an urban HRU", worked_wetland, [](Parm& p) { wetlan(p, 1); }, false},
        // The worked pond holding 21000 m3, above its emergency storage of
        // 20000 m3, releases in every step.
        {"pond of a sub-daily run",
         [](Parm& p) {
             worked_pond(p);
             p.pnd_vol(1) = 21000.0f;
         },
         [](Parm& p) { hrupondhr(p, 1); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto rec = storm_day();
        Parm& p = *rec;
        c.set(p);
        const double sed0 = p.sedyld(1), qdr0 = p.qdr(1);
        double before[kSteps + 1] = {};
        for (int k = 1; k <= kSteps; ++k) before[k] = step_sediment(p, k);

        c.run(p);

        const double sed = p.sedyld(1);
        // The case does change the day.
        EXPECT_GT(std::fabs(sed - sed0) + std::fabs(dbl(p.qdr(1)) - qdr0), 1.0e-3);
        double tons = 0, runoff = 0;
        for (int k = 1; k <= kSteps; ++k) {
            tons += step_sediment(p, k);
            runoff += step_runoff(p, k);
            if (c.cut_only) {
                EXPECT_NEAR(step_sediment(p, k), before[k] * sed / sed0, 1.0e-5) << "step " << k;
            }
        }
        EXPECT_NEAR(tons, sed, 1.0e-5 * (sed0 + sed)) << "the steps' sediment";
        EXPECT_NEAR(runoff + slow_flow(p), dbl(p.qdr(1)), 1.0e-5 * qdr0) << "the steps' water";
    }
}

}  // namespace
}  // namespace zelk
