// The example project (examples/project) run in the test process with
// hourly steps and the impervious layer of subbasin 1's three HRUs at the
// bottom of their profiles, so that their soils fill to saturation and push
// water out at the surface (the sub-daily pond of subbasin 2 set aside, as
// it changes the steps and not the HRU's yield). What the HRUs yield is
// what the subbasins put into their locations' steps, and every HRU's soil
// water balances with no water left in a pothole store it does not have.
// The wetland of subbasin 5 takes its share of the steps too.
#include <gtest/gtest.h>

#include <memory>

#include "input/startup_fixture.h"
#include "integration/budget.h"
#include "network/network_fixture.h"
#include "state/parm.h"

namespace zelk {
namespace {

using startup_test::TempProject;

TEST(SaturatedSoils, WhatTheSoilCannotHoldRunsOffAndIsRouted) {
    ZELK_NEEDS_STEP_TRACE();
    TempProject project("../../examples/project");
    // The bottoms of the soils of HRUs 1, 2 and 3, whose long slopes let
    // little water out sideways.
    budget::set_value("000010001.hru", "DEP_IMP", "1500.000");
    budget::set_value("000010002.hru", "DEP_IMP", "1600.000");
    budget::set_value("000010003.hru", "DEP_IMP", "1600.000");
    for (const char* hru : {"000010001.hru", "000010002.hru", "000010003.hru"})
        budget::set_value(hru, "SLSOIL", "5000.000");
    budget::hourly(".");
    budget::set_value("000020000.pnd", "PND_FR", "0.000");
    testing::internal::CaptureStdout();
    const std::unique_ptr<Parm> run = budget::start_up();
    const budget::Budget b = budget::run(*run);
    testing::internal::GetCapturedStdout();

    const Parm& p = *run;
    EXPECT_NEAR(b.subbasins, b.hru_yield, 1.0e-5 * b.hru_yield);
    for (int j = 1; j <= p.nhru; ++j) {
        const budget::HruFlows& s = b.hru[j];
        const budget::HruStore end = budget::store_of(p, j);
        const budget::HruStore& start = b.hru_warm[j];
        const double own = s.et + s.qday + s.tloss + (s.latq + end.lateral_lag - start.lateral_lag) +
                           (s.qtile + end.tile_lag - start.tile_lag) + s.seep +
                           (end.land() + end.surface_lag - start.land() - start.surface_lag);
        EXPECT_NEAR(own, s.precip + s.irrigation + s.pot_seep, 0.1) << "HRU " << j;
        if (p.pot_fr(j) <= 0.0f) {
            EXPECT_EQ(p.pot_vol(j), 0.0f) << "HRU " << j;
        }
    }
    // The three soils pass nothing down.
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(b.hru[j].seep, 0.0) << "HRU " << j;
}

}  // namespace
}  // namespace zelk
