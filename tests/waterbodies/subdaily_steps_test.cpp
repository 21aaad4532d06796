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

// A pothole taking 30 % of the runoff, spilling above 20 mm and draining
// 2 mm a day through its tile; it holds 19.8 mm, and 2 t of sediment (all
// clay) with 1 kg of nitrate; impounding, as the management reader leaves
// it.
void spilling_pothole(Parm& p) {
    p.imp_trig(1) = 0;
    p.pot_fr(1) = 0.3f;
    p.pot_volxmm(1) = 20.0f;
    p.pot_vol(1) = 19.8f;
    p.pot_tilemm(1) = 2.0f;
    p.pot_k(1) = 0.5f;
    p.pot_sed(1) = 2.0f;
    p.pot_cla(1) = 2.0f;
    p.pot_no3(1) = 1.0f;
    p.laiday(1) = 1.0f;
    p.evlai = 3.0f;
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
        // 8 m wide, 0.5 m deep, 3 km long (the waterway of the practice
        // tests): the grass and the channel keep 3.5 % of the sediment.
        {"grassed waterway",
         [](Parm& p) {
             p.grwat_i(1) = 1.0f;
             p.grwat_n(1) = 0.1f;
             p.grwat_s(1) = 0.01f;
             p.grwat_d(1) = 0.5f;
             p.grwat_w(1) = 8.0f;
             p.grwat_l(1) = 3.0f;
             p.grwat_spcon(1) = 0.001f;
             p.tc_gwat(1) = 0.5f;
             p.wat_phi(1, 1) = 4.0f;
             p.wat_phi(5, 1) = 1.916518f;
             p.wat_phi(6, 1) = 4.0f;
             p.wat_phi(7, 1) = 0.5f;
             p.wat_phi(9, 1) = 0.7985491f;
         },
         [](Parm& p) { grass_wway(p, 1); }, true},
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
        // 40 % of the HRU drains into it; it holds 25000 m3, above its normal
        // storage of 20000 m3, and releases; the urban solids go with the
        // rest of the sediment.
        {"wetland of an urban HRU",
         [](Parm& p) {
             p.wet_fr(1) = 0.4f;
             p.bw1(1) = 3.0f;
             p.wet_nvol(1) = 20000.0f;
             p.wet_mxvol(1) = 30000.0f;
             p.wet_vol(1) = 25000.0f;
             p.wet_k(1) = 0.2f;
             p.evwet(1) = 0.6f;
             p.wet_sed(1) = 2.0e-4f;
             p.wet_sil(1) = 2.0e-4f;
             p.wet_nsed(1) = 1.0e-4f;
             p.sed_stl(1) = 0.5f;
         },
         [](Parm& p) { wetlan(p, 1); }, false},
        // Half of the HRU drains into it; it holds 21000 m3, above its
        // emergency storage of 20000 m3, and releases in every step.
        {"pond of a sub-daily run",
         [](Parm& p) {
             p.pnd_fr(1) = 0.5f;
             p.bp1(1) = 2.0f;
             p.pnd_pvol(1) = 10000.0f;
             p.pnd_evol(1) = 20000.0f;
             p.pnd_vol(1) = 21000.0f;
             p.pnd_k(1) = 0.5f;
             p.ndtarg(1) = 10;
             p.pnd_sed(1) = 1.0e-4f;
             p.pnd_nsed(1) = 1.0e-4f;
             p.sed_stl(1) = 0.5f;
             p.sol_sw(1) = 100.0f;
             p.sol_sumfc(1) = 100.0f;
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
            if (c.cut_only) EXPECT_NEAR(step_sediment(p, k), before[k] * sed / sed0, 1.0e-5) << "step " << k;
        }
        EXPECT_NEAR(tons, sed, 1.0e-5 * sed0) << "the steps' sediment";
        EXPECT_NEAR(runoff + slow_flow(p), dbl(p.qdr(1)), 1.0e-5 * qdr0) << "the steps' water";
    }
}

}  // namespace
}  // namespace zelk
