// A small network walked over whole simulated years by the day loop, with
// the land-phase and channel routines still to come: every location and
// every sum stays a finite number (the checked build traps any invalid
// operation, division by zero or overflow on the way).
#include <gtest/gtest.h>

#include <cmath>

#include "network/network_fixture.h"
#include "run/run.h"
#include "support/units.h"

namespace zelk {
namespace {

using test::put_command;
using test::small_basin;

// Two subbasins, each routed through its reach, the reaches added, and a
// reservoir and a save at the outlet.
std::unique_ptr<Parm> two_subbasins(int steps) {
    test::BasinSize z;
    z.hrus = 4;
    z.subbasins = 2;
    z.reaches = 3;
    z.locations = 12;
    z.steps = steps;
    auto p = small_basin(z);
    put_command(*p, 1, 1, 1, 1);
    put_command(*p, 2, 1, 2, 2);
    put_command(*p, 3, 2, 3, 1, 1, 1);
    put_command(*p, 4, 2, 4, 2, 2, 2);
    put_command(*p, 5, 5, 5, 3, 4);
    put_command(*p, 6, 3, 6, 1, 5);
    put_command(*p, 7, 9, 6, 1);
    put_command(*p, 8, 0, 0, 0);
    p->nbyr = 2;
    p->iyr = 2003;
    p->nhru = 4;
    p->subtot = 2;
    p->iprint = 1;
    p->icn = 1;
    // The run summary takes the yearly page headers.
    p->units.open_write(UnitRole::output, 26, "/dev/null");
    test::read_reservoir(*p, 1, 1);
    static const ResultFiles saves;
    p->units.open_write(UnitRole::save, 41, saves.path("save1.dat"));
    for (int j = 1; j <= 4; ++j) {
        p->gw_q(j) = 0.5f * static_cast<float>(j);  // a steady baseflow
        p->smx(j) = 100.0f;
        p->sci(j) = 50.0f;
    }
    return p;
}

void expect_finite(const Parm& p) {
    for (int l = 1; l <= 12; ++l) {
        for (int k = 1; k <= 33; ++k) ASSERT_TRUE(std::isfinite(p.varoute(k, l))) << k << " " << l;
        for (int n = 1; n <= 8; ++n) ASSERT_TRUE(std::isfinite(p.shyd(n, l))) << n << " " << l;
    }
    for (float v : p.hhvaroute) ASSERT_TRUE(std::isfinite(v));
    for (float v : p.submono) ASSERT_TRUE(std::isfinite(v));
    for (float v : p.hrumono) ASSERT_TRUE(std::isfinite(v));
    for (float v : p.wshddayo) ASSERT_TRUE(std::isfinite(v));
    for (float v : p.sci) ASSERT_TRUE(std::isfinite(v));
}

TEST(WalkPeriod, TwoYearsOfDailyStepsStayFinite) {
    auto p = two_subbasins(0);
    testing::internal::CaptureStdout();
    simulate(*p);
    testing::internal::GetCapturedStdout();
    expect_finite(*p);
    // 365 + 366 days of the first subbasin's 0.25 x 0.5 + 0.75 x 1 = 0.875 mm
    // over 100 ha: 875 m3 a day.
    EXPECT_NEAR(p->shyd(1, 1), 731.0f * 875.0f, 1.0f);
    EXPECT_FLOAT_EQ(p->varoute(2, 2), 100.0f * 10.0f * (0.25f * 1.5f + 0.75f * 2.0f));
}

TEST(WalkPeriod, AYearOfHourlyStepsStaysFinite) {
    auto p = two_subbasins(24);
    p->nbyr = 1;
    p->iabstr = 2.0f;
    for (int s = 1; s <= 2; ++s) {
        p->itb(s) = 3;
        p->uh(s, 1) = 0.5f;
        p->uh(s, 2) = 0.3f;
        p->uh(s, 3) = 0.2f;
    }
    testing::internal::CaptureStdout();
    simulate(*p);
    testing::internal::GetCapturedStdout();
    expect_finite(*p);
    // The day's slow flow of subbasin 2 (0.25 x 1.5 + 0.75 x 2 = 1.875 mm,
    // 1875 m3) spread evenly over the 24 steps.
    EXPECT_NEAR(p->hhvaroute(2, 2, 7), 1875.0f / 24.0f, 1e-2f);
}

}  // namespace
}  // namespace zelk
