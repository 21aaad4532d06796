// The example project (examples/project) run in the test process: the
// basin's soil-water balance over the printed years and the water that
// leaves through the outlet, against the storages of the model state at the
// end of the warm-up and at the end of the run.
#include <gtest/gtest.h>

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

// The example as it stands, with Muskingum routing, or with hourly steps.
enum class Variant { daily, muskingum, hourly };

std::string variant_name(const ::testing::TestParamInfo<Variant>& v) {
    return v.param == Variant::daily ? "Daily" : v.param == Variant::muskingum ? "Muskingum" : "Hourly";
}

// One run of each variant, made once for the tests that read it.
struct VariantRun {
    std::unique_ptr<Parm> p;
    budget::Budget b;
};

class ExampleBudget : public ::testing::TestWithParam<Variant> {
protected:
    static void TearDownTestSuite() {
        for (auto& r : runs_) r.reset();
    }
    void SetUp() override {
        ZELK_NEEDS_STEP_TRACE();
        auto& r = runs_[static_cast<int>(GetParam())];
        if (!r) {
            r = std::make_unique<VariantRun>();
            // The copy of the project goes once the run is done (its state
            // stays in the record).
            TempProject project("../../examples/project");
            if (GetParam() == Variant::muskingum) budget::muskingum(".");
            if (GetParam() == Variant::hourly) budget::hourly(".");
            testing::internal::CaptureStdout();
            r->p = budget::start_up();
            r->b = budget::run(*r->p);
            testing::internal::GetCapturedStdout();
        }
        p_ = r->p.get();
        b_ = &r->b;
    }

    const Parm* p_ = nullptr;
    const budget::Budget* b_ = nullptr;

private:
    static std::unique_ptr<VariantRun> runs_[3];
};

std::unique_ptr<VariantRun> ExampleBudget::runs_[3];

TEST_P(ExampleBudget, TheBasinSoilWaterBalanceCloses) {
    const Parm& p = *p_;
    // Basin values: every HRU's depths weighted by its share of the basin.
    // The terms this project uses (irrigation from the lake and from a
    // reach, tiles on one field; no potholes):
    //   precipitation + irrigation = evapotranspiration (transpiration, soil and snow
    //   evaporation, canopy evaporation) + surface runoff made + lateral
    //   flow made + tile flow made + percolation out of the profile + the
    //   changes of soil water, snow and canopy store;
    // the runoff made leaves the surface-runoff lag store as the day's
    // runoff and its transmission losses, the lateral and tile flow their
    // own lag stores, so that
    //   made = released + change of the lag store.
    double precip = 0, irrigation = 0, et = 0, surface = 0, lateral = 0, tile = 0, perc = 0, change = 0;
    for (int j = 1; j <= p.nhru; ++j) {
        const double w = static_cast<double>(p.hru_dafr(j));
        const budget::HruFlows& s = b_->hru[j];
        const budget::HruStore end = budget::store_of(p, j);
        const budget::HruStore& start = b_->hru_warm[j];
        precip += w * s.precip;
        irrigation += w * (s.irrigation + s.pot_seep);
        et += w * s.et;
        surface += w * (s.qday + s.tloss);
        lateral += w * (s.latq + end.lateral_lag - start.lateral_lag);
        tile += w * (s.qtile + end.tile_lag - start.tile_lag);
        perc += w * s.seep;
        change += w * (end.land() + end.surface_lag - start.land() - start.surface_lag);
        // Each HRU alone closes too.
        const double own = s.et + s.qday + s.tloss + (s.latq + end.lateral_lag - start.lateral_lag) +
                           (s.qtile + end.tile_lag - start.tile_lag) + s.seep +
                           (end.land() + end.surface_lag - start.land() - start.surface_lag);
        EXPECT_NEAR(own, s.precip + s.irrigation + s.pot_seep, 0.1) << "HRU " << j;
    }
    const double residual = precip + irrigation - (et + surface + lateral + tile + perc + change);
    EXPECT_LT(std::fabs(residual), 0.01 * precip) << "residual " << residual << " of " << precip << " mm";
    // Much closer than that: a few thousandths of a mm over ten years.
    EXPECT_LT(std::fabs(residual), 0.05);
    EXPECT_GT(tile, 0.0);  // the drained claypan field
    const double years = p.nbyr - p.nyskip;
    RecordProperty("basin_precipitation_mm_per_year", std::to_string(precip / years));
    RecordProperty("basin_et_mm_per_year", std::to_string(et / years));
    RecordProperty("basin_residual_mm", std::to_string(residual));
    RecordProperty("basin_surface_lateral_tile_perc", std::to_string(surface / years) + " " + std::to_string(lateral / years) + " " + std::to_string(tile / years) + " " + std::to_string(perc / years));
}

TEST_P(ExampleBudget, TheOutletPassesTheBasinYieldLessLossesAndStorage) {
    const Parm& p = *p_;
    const budget::Budget& b = *b_;
    // The subbasins put their HRUs' water yields into their locations (in
    // daily runs; the steps of sub-daily runs carry their own ponds' water).
    if (GetParam() != Variant::hourly) {
        EXPECT_NEAR(b.subbasins, b.hru_yield, 1.0e-5 * b.hru_yield);
    }
    // Losses and storage of the reaches (evaporation, the deep share of the
    // transmission losses, revap from the banks, withdrawals, water kept in
    // the channel and its banks) and of the lake (evaporation and seepage
    // less the rain on it, water kept).
    double lost = 0;
    for (int r = 1; r < static_cast<int>(b.reach.size()); ++r) {
        const budget::ReachFlows& f = b.reach[r];
        lost += f.evap + f.to_deep + f.bank_revap + f.used + (budget::reach_store(p, r) - b.reach_warm[r]);
    }
    for (int r = 1; r < static_cast<int>(b.res.size()); ++r) {
        const budget::ReservoirFlows& f = b.res[r];
        lost += f.evap + f.seep + f.irrigation - f.precip + (static_cast<double>(p.res_vol(r)) - b.res_warm[r]);
    }
    EXPECT_GT(b.outlet, 0.0);
    RecordProperty("outlet_residual_m3", std::to_string(b.outlet - (b.subbasins + b.sources - lost)));
    RecordProperty("outlet_m3", std::to_string(b.outlet) + " yield " + std::to_string(b.subbasins) + " lost " + std::to_string(lost));
    EXPECT_NEAR(b.outlet, b.subbasins + b.sources - lost, 1.0e-5 * b.subbasins)
        << "yield " << b.subbasins << " sources " << b.sources << " lost " << lost;
}

TEST_P(ExampleBudget, EveryReachAndTheLakeBalanceTheirWater) {
    const Parm& p = *p_;
    const budget::Budget& b = *b_;
    for (int r = 1; r <= p.nrch; ++r) {
        const budget::ReachFlows& f = b.reach[r];
        const double stored = budget::reach_store(p, r) - b.reach_warm[r];
        EXPECT_NEAR(f.out, f.in - f.evap - f.to_deep - f.bank_revap - f.used - stored, 1.0e-5 * f.in + 1.0)
            << "reach " << r;
    }
    for (int r = 1; r <= p.nres; ++r) {
        const budget::ReservoirFlows& f = b.res[r];
        const double stored = static_cast<double>(p.res_vol(r)) - b.res_warm[r];
        EXPECT_NEAR(f.out, f.in + f.precip - f.evap - f.seep - f.irrigation - stored, 1.0e-5 * f.in + 1.0)
            << "reservoir " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, ExampleBudget,
                         ::testing::Values(Variant::daily, Variant::muskingum, Variant::hourly), variant_name);

}  // namespace
}  // namespace zelk
