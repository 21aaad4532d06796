// Whole runs of the day loop on a small project: one subbasin of two HRUs
// (a cropped field and a forest) draining into one reach, six years of
// generated weather, the first a warm-up year, and copies of it with
// Muskingum routing, hourly steps, elevation bands and a tile-drained
// field. The start-up is the program's; each day of the printed years the
// HRU-day and reach-day values are summed from the model state, and the
// water balances of the HRUs and of the reach are closed against the
// storages of the state at the end of the warm-up and of the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "input/startup_fixture.h"
#include "integration/budget.h"
#include "network/network_fixture.h"
#include "state/parm.h"

namespace zelk {
namespace {

using startup_test::TempProject;

constexpr int kHrus = 2;  // of the fixture project

// The project as it stands, with Muskingum routing, with hourly steps
// (generated storms) and sub-daily routing, with elevation bands, or with
// the field tile-drained.
enum class Variant { daily, muskingum, hourly, bands, tiles };

std::string variant_name(const ::testing::TestParamInfo<Variant>& v) {
    switch (v.param) {
    case Variant::daily:
        return "Daily";
    case Variant::muskingum:
        return "Muskingum";
    case Variant::hourly:
        return "Hourly";
    case Variant::bands:
        return "ElevationBands";
    case Variant::tiles:
        return "TileDrains";
    }
    return "?";
}

class WholeRun : public ::testing::TestWithParam<Variant> {
protected:
    void SetUp() override {
        ZELK_NEEDS_STEP_TRACE();
        project_ = std::make_unique<TempProject>("integration/basin");
        if (GetParam() == Variant::muskingum) budget::muskingum(".");
        if (GetParam() == Variant::hourly) budget::hourly(".");
        if (GetParam() == Variant::bands) {
            // Bands at 100, 250 and 400 m over 30, 40 and 30 % of the
            // subbasin; -6 deg C and +100 mm of precipitation a year per km
            // of height.
            const std::string sub = "000010000.sub";
            TempProject::set_line(sub, 16, "   100.0   250.0   400.0");
            TempProject::set_line(sub, 18, "     0.3     0.4     0.3");
            TempProject::set_line(sub, 21, "          100.000    | PLAPS : Precipitation lapse rate [mm/km]");
            TempProject::set_line(sub, 22, "           -6.000    | TLAPS : Temperature lapse rate [deg C/km]");
        }
        if (GetParam() == Variant::tiles) {
            // Drains 1 m deep that empty the profile to field capacity in
            // two days, with a lag of a day.
            budget::set_value("000010001.mgt", "DDRAIN", "1000.0");
            budget::set_value("000010001.mgt", "TDRAIN", "48.0");
            budget::set_value("000010001.mgt", "GDRAIN", "24.0");
        }
        testing::internal::CaptureStdout();
        p_ = budget::start_up();
        b_ = budget::run(*p_);
        testing::internal::GetCapturedStdout();
    }

    std::unique_ptr<TempProject> project_;
    std::unique_ptr<Parm> p_;
    budget::Budget b_;
};

TEST_P(WholeRun, EveryHruClosesItsSoilAndAquiferBalances) {
    const Parm& p = *p_;
    for (int j = 1; j <= kHrus; ++j) {
        SCOPED_TRACE("HRU " + std::to_string(j));
        const budget::HruFlows& s = b_.hru[j];
        const budget::HruStore end = budget::store_of(p, j);
        const budget::HruStore& start = b_.hru_warm[j];
        // The soil surface and profile: precipitation = evapotranspiration
        // + runoff made + lateral and tile flow made (released plus what
        // their lag stores gained) + percolation out of the profile +
        // change of soil water, snow and canopy store.
        const double lat_made = s.latq + (end.lateral_lag - start.lateral_lag);
        const double tile_made = s.qtile + (end.tile_lag - start.tile_lag);
        const double land = s.et + s.surfq + lat_made + tile_made + s.seep + (end.land() - start.land());
        // (The sums close to a few thousandths of a mm over six years.)
        EXPECT_NEAR(land, s.precip, 0.05) << "precipitation " << s.precip;
        // The runoff made reaches the stream, is lost on the way or waits.
        EXPECT_NEAR(s.surfq, s.qday + s.tloss + (end.surface_lag - start.surface_lag), 0.01);
        // The whole HRU down to both aquifers, with the reach's losses to the
        // deep aquifer coming in.
        const double out = s.et + s.revap + s.qday + s.latq + s.qtile + s.gw_q + s.gw_qdeep;
        EXPECT_NEAR(out + (end.all() - start.all()), s.precip + s.from_reach + s.from_res, 0.05);
        // The water yield is the sum of its parts.
        EXPECT_NEAR(s.qdr, s.qday + s.latq + s.qtile + s.gw_q + s.gw_qdeep, 0.01);
    }
}

TEST_P(WholeRun, TheReachPassesWhatItGetsLessLossesAndStorage) {
    const Parm& p = *p_;
    const budget::ReachFlows& r = b_.reach[1];
    // The subbasin delivers its HRUs' yields over their areas (mm x 10 x ha).
    double yield = 0;
    for (int j = 1; j <= kHrus; ++j) yield += b_.hru[j].qdr * 10.0 * static_cast<double>(p.hru_ha(j));
    EXPECT_NEAR(r.in, yield, 1.0e-6 * yield);
    // Out of the reach: what came in, less evaporation, the deep share of
    // the transmission losses, revap from the banks, withdrawals and what
    // the channel and its banks hold more than at the end of the warm-up.
    const double stored = budget::reach_store(p, 1) - b_.reach_warm[1];
    EXPECT_NEAR(r.out, r.in - r.evap - r.to_deep - r.bank_revap - r.used - stored, 1.0);
    // The reach is the outlet.
    EXPECT_NEAR(b_.outlet, r.out, 1.0);
    EXPECT_GT(r.out, 0.0);
}

TEST_P(WholeRun, TheYearsLookLikeATemperateBasin) {
    const Parm& p = *p_;
    const double years = p.nbyr - p.nyskip;
    for (int j = 1; j <= kHrus; ++j) {
        SCOPED_TRACE("HRU " + std::to_string(j));
        const budget::HruFlows& s = b_.hru[j];
        // The station's months add up to 945 mm a year.
        EXPECT_GT(s.precip / years, 700.0);
        EXPECT_LT(s.precip / years, 1200.0);
        // Evapotranspiration takes half to three quarters of it.
        EXPECT_GT(s.et / s.precip, 0.35);
        EXPECT_LT(s.et / s.precip, 0.85);
        // Some runoff (by the curve number: the generated hourly storms
        // stay below the 26 mm/h the loam takes in once wet), some winter
        // snow.
        if (GetParam() != Variant::hourly) {
            EXPECT_GT(s.qday, 1.0);
        }
        EXPECT_GT(s.snow_days, 10.0);
        EXPECT_GT(s.seep, 1.0);
    }
    // The drained field sends water to its drains.
    if (GetParam() == Variant::tiles) {
        EXPECT_GT(b_.hru[1].qtile, 1.0);
    }
    // The highest band, 6 deg C a km colder, keeps more snow than the lowest.
    if (GetParam() == Variant::bands) {
        EXPECT_GT(b_.hru[1].band_snow_contrast, 100.0);
    }
    // The crop and the forest grew.
    EXPECT_GT(b_.hru[1].most_biomass, 3000.0);
    EXPECT_GT(b_.hru[2].most_biomass, 1000.0);
    // Every storage stays finite and none is negative.
    for (int j = 1; j <= kHrus; ++j) {
        for (int ly = 1; ly <= p.sol_nly(j); ++ly) {
            EXPECT_TRUE(std::isfinite(p.sol_st(ly, j)));
            EXPECT_GE(p.sol_st(ly, j), 0.0f);
        }
        EXPECT_GE(p.shallst(j), 0.0f);
        EXPECT_GE(p.deepst(j), 0.0f);
        EXPECT_GE(p.sno_hru(j), 0.0f);
    }
    for (float v : p.varoute) EXPECT_TRUE(std::isfinite(v));
}

INSTANTIATE_TEST_SUITE_P(Variants, WholeRun,
                         ::testing::Values(Variant::daily, Variant::muskingum, Variant::hourly,
                                           Variant::bands, Variant::tiles),
                         variant_name);

}  // namespace
}  // namespace zelk
