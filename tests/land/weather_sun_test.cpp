// Day length, largest possible radiation and the sub-daily radiation shares
// at the equator, at 45 degrees and beyond the polar circle, with values
// worked by hand from the declination d = asin(0.4 sin((day - 82)/58.09)),
// the sunset hour angle w = acos(-tan(lat) tan(d)), day length 7.6394 w and
// radiation 30 (1 + 0.033 cos(day/58.09)) (w sin(lat) sin(d) + cos(lat)
// cos(d) sin(w)); hourly weights max(0, sin(lat) sin(d) + cos(lat) cos(d)
// cos(0.2618 (12.5 - k))).
#include <gtest/gtest.h>

#include <cmath>

#include "land/weather.h"
#include "state/parm.h"
#include "weather_fixture.h"

namespace zelk {
namespace {

using namespace weather_test;

struct SunCase {
    float lat;
    int day;
    float dayl, rmx;
    float frad12, frad8;  // shares of the hours 11-12 and 7-8
};

// Day 172: d = asin(0.4 sin(1.54932)) = 0.41142; day 355: d = -0.41148.
//  0 deg, day 172: w = pi/2, dayl 12.0000, rmx 30 x 0.96757 x 0.91655 = 26.604.
// 45 deg, day 355: w = acos(0.43639) = 1.11921, dayl 8.5501, rmx 8.2576;
//   the hour 7-8 (angle 1.1781) is below the horizon.
// 45 deg, day 172: w = 2.02229, dayl 15.4491, rmx 33.5257.
// 75 deg, day 355: tan(lat) tan(d) = 1.6286 > 1: no sunrise.
// 75 deg, day 172: -1.6283 < -1: no sunset, w = 3.1416, dayl 23.9999, rmx 35.2243.
// -45 deg, day 355: the southern summer, dayl 15.4498, rmx 35.7793.
const SunCase kSun[] = {
    {0.0f, 172, 11.99994f, 26.60404f, 0.129410f, 0.049950f},
    {45.0f, 355, 8.55012f, 8.25760f, 0.176558f, 0.0f},
    {45.0f, 172, 15.44911f, 33.52570f, 0.104860f, 0.060150f},
    {75.0f, 355, 0.0f, 0.0f, 0.0f, 0.0f},
    {75.0f, 172, 23.99994f, 35.22428f, 0.067037f, 0.051459f},
    {-45.0f, 355, 15.44977f, 35.77928f, 0.104856f, 0.060150f},
};

TEST(Clgen, DayLengthAndLargestRadiation) {
    for (const SunCase& c : kSun) {
        SCOPED_TRACE("latitude " + std::to_string(c.lat) + " day " + std::to_string(c.day));
        auto pp = weather_record({1}, 24);
        Parm& p = *pp;
        station(p, 1, c.lat);
        set_day(p, 2001, c.day);
        clgen(p, 1);
        EXPECT_NEAR(p.dayl(1), c.dayl, 2e-4f);
        EXPECT_NEAR(p.hru_rmx(1), c.rmx, 2e-3f);
        EXPECT_NEAR(p.frad(1, 12), c.frad12, 2e-5f);
        EXPECT_NEAR(p.frad(1, 8), c.frad8, 2e-5f);
        float sum = 0.0f;
        for (int k = 1; k <= 24; ++k) {
            EXPECT_GE(p.frad(1, k), 0.0f);
            sum += p.frad(1, k);
        }
        EXPECT_NEAR(sum, c.rmx > 0.0f ? 1.0f : 0.0f, 1e-5f);
        // Solar noon is the middle of the day: the hours mirror about it.
        for (int k = 1; k <= 12; ++k) EXPECT_NEAR(p.frad(1, k), p.frad(1, 25 - k), 1e-5f) << k;
    }
}

// Steps other than an hour follow the same course: the shares of four
// 15-minute steps add up to about the share of their hour, and every day's
// shares add up to 1.
TEST(Clgen, QuarterHourSteps) {
    auto hourly = weather_record({1}, 24);
    auto quarter = weather_record({1}, 96);
    station(*hourly, 1, 45.0f);
    station(*quarter, 1, 45.0f);
    set_day(*hourly, 2001, 172);
    set_day(*quarter, 2001, 172);
    clgen(*hourly, 1);
    clgen(*quarter, 1);
    float total = 0.0f;
    for (int h = 1; h <= 24; ++h) {
        float four = 0.0f;
        for (int q = 1; q <= 4; ++q) four += quarter->frad(1, 4 * (h - 1) + q);
        total += four;
        EXPECT_NEAR(four, hourly->frad(1, h), 2e-3f) << "hour " << h;
    }
    EXPECT_NEAR(total, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(quarter->dayl(1), hourly->dayl(1));
}

TEST(Clgen, WetDryStateFollowsTodaysRain) {
    auto pp = weather_record({1});
    Parm& p = *pp;
    station(p, 1);
    set_day(p, 2001, 100);
    const float rains[] = {0.0f, 0.09f, 0.1f, 12.0f};
    const int states[] = {1, 1, 2, 2};
    for (int n = 0; n < 4; ++n) {
        p.subp(1) = rains[n];
        clgen(p, 1);
        EXPECT_EQ(p.npcp(1), states[n]) << rains[n];
    }
}

// HRUs of subbasins at different latitudes on the same day each get their
// own subbasin's sun; a later day moves on.
TEST(Clgen, SunOfEachSubbasinAndDay) {
    auto pp = weather_record({1, 2, 2}, 24);
    Parm& p = *pp;
    station(p, 1, 0.0f);
    station(p, 2, 75.0f);
    set_day(p, 2001, 355);
    for (int j = 1; j <= 3; ++j) clgen(p, j);
    EXPECT_NEAR(p.dayl(1), 11.99994f, 2e-4f);
    EXPECT_EQ(p.dayl(2), 0.0f);
    EXPECT_EQ(p.dayl(3), 0.0f);
    set_day(p, 2001, 172);
    clgen(p, 3);
    EXPECT_NEAR(p.dayl(3), 23.99994f, 2e-4f);
    EXPECT_NEAR(p.frad(3, 12), 0.067037f, 2e-5f);
}

}  // namespace
}  // namespace zelk
