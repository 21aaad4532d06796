// A household septic system on HRU 6 of the example project (the third HRU
// of subbasin 2, a fescue pasture on a claypan silt loam): the septic
// database and septic file of the test fixtures (type 1, 0.227 m3 of
// effluent a day per resident, a biozone 50 mm thick at 500 mm), three
// years of which the first is not printed.
//
// With four residents over 40 m2 the biozone gets 22.7 mm of effluent a
// day and passes about 14 mm of it down: the rest rises through the
// profile and runs off, and the HRU's soil holds no layer above saturation
// at the end of any day while its water balances (as does that of the
// small system of the other whole-run tests on HRU 14). With a biozone of
// 0.0101 m2 under carbon model 1 the program runs to a normal end with
// tables of numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "input/startup_fixture.h"
#include "integration/budget.h"
#include "integration/copies.h"
#include "integration/program_run.h"
#include "network/network_fixture.h"
#include "network/step_trace.h"
#include "run/run.h"
#include "state/parm.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

double D(float v) { return static_cast<double>(v); }

// The copy in folder `dir`: the system on HRU 6 with `residents` over
// `area` m2 of biozone, three years of which the first is not printed.
void household(const std::string& dir, const std::string& residents, const std::string& area) {
    const fs::path d(dir);
    const fs::path fixtures = fs::path(ZELK_FIXTURES) / "run" / "project";
    fs::copy_file(fixtures / "septwq.dat", d / "septwq.dat", fs::copy_options::overwrite_existing);
    e2e::set_name(d / copies::kCio, "SEPTDB", "septwq.dat");
    copies::septic_file(dir, "000020003");
    budget::set_value(dir + "/000020003.sep", "SEP_CAP", residents);
    budget::set_value(dir + "/000020003.sep", "BZ_AREA", area);
    copies::master(dir, "NBYR", "3");
    copies::master(dir, "NYSKIP", "1");
}

// What the HRU day of the septic HRU took in and gave off, day by day and
// over the run (mm over the HRU), and the most water above saturation that
// a layer held at the end of a day.
struct Watch {
    double precip = 0, effluent = 0, irrigation = 0, et = 0, surfq = 0, latq = 0, qtile = 0, seep = 0;
    double start = 0;          // soil, snow and canopy water at the start
    double day_start = 0;      // the same at the start of the day
    double day_in = 0;         // effluent, irrigation and pothole seepage of the day
    double day_out = 0;        // runoff, lateral and tile flow and seepage of the day
    double worst_day_gap = 0;  // the largest daily imbalance
    // The most water above saturation that a layer held at the end of a
    // day: above its saturation as the day's soil water routing left it,
    // and above the saturation of the end of the day, when the biozone's
    // clogging of the day has taken pore space from it.
    double most_above = 0, most_above_clogged = 0;
    int most_above_layer = 0, most_above_year = 0, most_above_day = 0;
    std::array<float, 32> routed_ul{};  // the layers' saturation after the routing
    int days = 0, surfaced = 0;  // HRU days, and those with runoff of effluent
};

Watch g_watch;
int g_hru = 0;  // the septic HRU watched

double land_water(const Parm& q, int j) {
    double s = D(q.sno_hru(j)) + D(q.canstor(j));
    for (int ly = 1; ly <= q.sol_nly(j); ++ly) s += D(q.sol_st(ly, j));
    return s;
}

void watch_hook(Parm& q, int step) {
    const int j = q.ihru;
    if (j != g_hru) return;
    Watch& w = g_watch;
    switch (static_cast<Step>(step)) {
    case Step::varinit:
        w.day_start = land_water(q, j);
        w.day_in = 0;
        break;
    case Step::surface:
        w.day_in += D(q.qird(j));  // irrigation water that runs off joins the day's runoff
        break;
    case Step::percmain: {
        const int ly = q.i_sep(j);
        const double effluent = q.isep_opt(j) != 0 && q.sol_tmp(ly, j) > 0.0f ? D(q.qstemm(j)) : 0.0;
        w.effluent += effluent;
        w.irrigation += D(q.aird(j)) + D(q.qird(j));
        w.day_in += effluent + D(q.aird(j)) + D(q.pot_seep(j));
        break;
    }
    case Step::etpot:  // the day's runoff, lateral and tile flow and seepage are made
        w.day_out = D(q.surfq(j)) + D(q.latq(j)) + D(q.qtile) + D(q.sepbtm(j));
        w.surfq += D(q.surfq(j));
        w.latq += D(q.latq(j));
        w.qtile += D(q.qtile);
        w.seep += D(q.sepbtm(j));
        if (q.surfq(j) > q.subp(j)) ++w.surfaced;
        for (int ly = 1; ly <= q.sol_nly(j); ++ly) w.routed_ul.at(static_cast<std::size_t>(ly)) = q.sol_ul(ly, j);
        break;
    case Step::watbal: {
        ++w.days;
        w.precip += D(q.subp(j));
        w.et += D(q.etday);
        const double gap = land_water(q, j) - w.day_start - (D(q.subp(j)) + w.day_in - D(q.etday) - w.day_out);
        w.worst_day_gap = std::max(w.worst_day_gap, std::fabs(gap));
        for (int ly = 1; ly <= q.sol_nly(j); ++ly) {
            w.most_above_clogged = std::max(w.most_above_clogged, D(q.sol_st(ly, j)) - D(q.sol_ul(ly, j)));
            const double above = D(q.sol_st(ly, j)) - D(w.routed_ul.at(static_cast<std::size_t>(ly)));
            if (above <= w.most_above) continue;
            w.most_above = above;
            w.most_above_layer = ly;
            w.most_above_year = q.iyr;
            w.most_above_day = q.iida;
        }
        break;
    }
    default:
        break;
    }
}

TEST(SepticHousehold, TheSoilHoldsNoLayerAboveSaturationAndItsWaterBalances) {
    // Four residents over 40 m2 of HRU 6: 22.7 mm of effluent a day; and
    // the small system of the other whole-run tests (a tenth of a resident
    // over 25 m2 of HRU 14, 0.9 mm a day). Every layer ends every day
    // within its saturation as the day's soil water routing left it (the
    // biozone's clogging of the day then takes less than 0.01 mm of pore
    // space from the water it holds, which the next day's routing moves);
    // the water the HRU took in (rain and effluent) is what it gave off
    // (evapotranspiration, runoff, lateral flow and seepage) and what its
    // soil, snow and canopy gained, day by day and over the three years.
    // The household's effluent runs off in part on most days, and its
    // system stays active, with no count toward a rehabilitation started.
    ZELK_NEEDS_STEP_TRACE();
    struct Copy {
        const char* what;
        int hru;
        float effluent;  // mm a day
        bool overloaded;
        void (*edit)();
    };
    const Copy rows[] = {
        {"four residents over 40 m2 of HRU 6", 6, 22.7f, true, [] { household(".", "4.000", "40.000"); }},
        {"a tenth of a resident over 25 m2 of HRU 14", 14, 0.908f, false,
         [] {
             copies::septic(".");
             copies::master(".", "NBYR", "3");
             copies::master(".", "NYSKIP", "1");
         }},
    };
    for (const Copy& c : rows) {
        SCOPED_TRACE(c.what);
        startup_test::TempProject project("../../examples/project");
        c.edit();
        testing::internal::CaptureStdout();
        const std::unique_ptr<Parm> run = budget::start_up();
        Parm& p = *run;
        ASSERT_EQ(p.isep_opt(c.hru), 1);
        ASSERT_NEAR(p.qstemm(c.hru), c.effluent, 1e-3f);
        g_hru = c.hru;
        g_watch = Watch{};
        g_watch.start = land_water(p, c.hru);
        test::start_trace(p, watch_hook);
        simulate(p);
        p.step_trace.on = 0;
        testing::internal::GetCapturedStdout();

        const Watch& w = g_watch;
        EXPECT_EQ(w.days, 365 * 3);
        EXPECT_LE(w.most_above, 0.0) << "mm above saturation in layer " << w.most_above_layer << " on day "
                                     << w.most_above_day << " of " << w.most_above_year;
        EXPECT_LT(w.most_above_clogged, 0.01) << "mm";
        EXPECT_LT(w.worst_day_gap, 0.01) << "mm in one day";
        const double end = land_water(p, c.hru);
        const double in = w.precip + w.effluent + w.irrigation;
        const double out = w.et + w.surfq + w.latq + w.qtile + w.seep;
        EXPECT_NEAR(end - w.start, in - out, 1.0e-5 * in) << "mm over the three years";
        EXPECT_GT(w.effluent, 0.95 * D(c.effluent) * w.days);  // the biozone was seldom frozen
        // The profile holds at most its saturation, not the years' effluent.
        EXPECT_LE(D(p.sol_sw(c.hru)), D(p.sol_sumul(c.hru)) + 1.0);
        if (!c.overloaded) continue;
        EXPECT_GT(w.surfaced, w.days / 2);
        EXPECT_EQ(p.isep_opt(c.hru), 1);
        EXPECT_EQ(p.sep_tsincefail(c.hru), 0);
    }
}

TEST(SepticHousehold, ATinyBiozoneUnderCarbonModelOneEndsNormally) {
    // 0.0101 m2 of biozone for a hundredth of a resident: 225 mm of
    // effluent a day, which clogs the biozone within the first year; under
    // carbon model 1 the program (in the checked build with its
    // floating-point traps) runs the three years to a normal end, and
    // every field of its tables is a number.
    const e2e::ProgramRun r = e2e::ProgramRun::of(e2e::full_program(), "tiny_biozone", [](const std::string& d) {
        household(d, "0.010", "0.0101");
        copies::carbon1(d);
    });
    EXPECT_EQ(r.status, 0) << r.out;
    ASSERT_TRUE(r.files.count("fin.fin")) << r.out;
    ASSERT_TRUE(r.files.count("septic.out"));
    EXPECT_EQ(r.files.at("septic.out").find("No Fail"), std::string::npos) << "the biozone never clogged";
    for (const std::string& b : e2e::bad_table_fields(r)) ADD_FAILURE() << b;
}

}  // namespace
}  // namespace zelk
