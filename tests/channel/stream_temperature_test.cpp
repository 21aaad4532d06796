// Stream temperature from seasonal parameters (cal_rchwtmp2).
#include <gtest/gtest.h>

#include "channel/stream_temperature.h"
#include "channel/stream_temperature_fixture.h"

namespace zelk {
namespace {

// The air warms from 4 to 20 deg C and stays there; the reach averages
// the air over 5 days and exchanges 0.05 per hour for 10 hours (half the
// way to the lagged air), with 1000 m3 of 10 deg C water entering each
// day. Day d after the change: lagged air (min(d, 5) * 20 + (5 - min(d,
// 5)) * 4) / 5, temperature 10 + 0.5 * (lagged - 10):
//   day 1: 7.2 -> 8.6; day 2: 10.4 -> 10.2; day 3: 13.6 -> 11.8;
//   day 4: 16.8 -> 13.4; day 5 on: 20 -> 15, the equilibrium.
TEST(CalRchwtmp2, ConvergesToItsEquilibriumOnAConstantInflow) {
    auto p = temperature_reach(1000.0f, 10.0f, 10.0f, 0.05f, 5, 4.0f);
    const float expected[] = {8.6f, 10.2f, 11.8f, 13.4f, 15.0f, 15.0f, 15.0f, 15.0f};
    for (int day = 1; day <= 8; ++day) {
        // The day's air temperature enters the history, newest first.
        for (int d = 30; d >= 2; --d) p->tmpav_lag(d, 1) = p->tmpav_lag(d - 1, 1);
        p->tmpav_lag(1, 1) = 20.0f;
        p->tmpav(1) = 20.0f;
        EXPECT_NEAR(cal_rchwtmp2(*p), expected[day - 1], 1e-5f) << day;
    }
    // With a full exchange (24 h at 1/24 per hour) the water takes the
    // lagged air temperature.
    p->rttime = 30.0f;  // more than a day counts as 24 h
    p->wtmppara(1, 1, 6) = 1.0f / 24.0f;
    EXPECT_NEAR(cal_rchwtmp2(*p), 20.0f, 1e-5f);
}

// The set of the day: the first whose days hold iida, else the last; the
// sets differ in their exchange coefficient (water at 10, air at 20, 10 h).
TEST(CalRchwtmp2, TheSetOfTheDay) {
    struct Case {
        const char* name;
        int first1, last1, first2, last2, day;
        float t;
    };
    const Case cases[] = {
        {"day 366 beyond both: the last", 1, 120, 121, 365, 366, 10.0f + 10.0f * 0.2f},
        {"first set", 1, 120, 121, 365, 120, 10.0f + 10.0f * 0.5f},
        {"second set", 1, 120, 121, 365, 121, 10.0f + 10.0f * 0.2f},
        {"overlap: the lower wins", 1, 200, 100, 365, 150, 10.0f + 10.0f * 0.5f},
        {"day limits as whole days", 1, 120, 121, 365, 1, 10.0f + 10.0f * 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = temperature_reach(1000.0f, 10.0f, 10.0f, 0.05f, 3, 20.0f);
        p->wtmpset(1) = 2;
        p->wtmppara(1, 1, 1) = static_cast<float>(c.first1) + 0.9f;  // integer parts compared
        p->wtmppara(1, 1, 2) = static_cast<float>(c.last1) + 0.9f;
        p->wtmppara(1, 2, 1) = static_cast<float>(c.first2);
        p->wtmppara(1, 2, 2) = static_cast<float>(c.last2);
        p->wtmppara(1, 2, 6) = 0.02f;
        p->wtmppara(1, 2, 8) = 3.0f;
        p->iida = c.day;
        EXPECT_NEAR(cal_rchwtmp2(*p), c.t, 1e-5f);
    }
}

// On a day of -5 deg C or colder the freezing-day temperature (2 deg C)
// drives the water besides the lagged air (here 3 deg C); water at 1 deg C,
// half the way: -5: 1 + 0.5 * (2 + 3 - 1) = 3; -4.9: 1 + 0.5 * (3 - 1) = 2.
TEST(CalRchwtmp2, FreezingDays) {
    auto p = temperature_reach(1000.0f, 1.0f, 10.0f, 0.05f, 1, 3.0f);
    p->tmpav(1) = -5.0f;
    EXPECT_NEAR(cal_rchwtmp2(*p), 3.0f, 1e-5f);
    p->tmpav(1) = -4.9f;
    EXPECT_NEAR(cal_rchwtmp2(*p), 2.0f, 1e-5f);
}

// The entering water: upstream water and the subbasin's own runoff (10 *
// 100 ha * 1 * water yield mm, m3, at most the inflow) at the subbasin's
// outflow temperature 4 deg C; upstream at 20 deg C, 1000 m3; no exchange.
// Half of the inflow location entering (rnum1 0.5) leaves the upstream
// water at its temperature.
TEST(CalRchwtmp2, TheEnteringWater) {
    struct Case {
        const char* name;
        float rnum1, wyld;
        float t;
    };
    const Case cases[] = {
        {"upstream only", 0.0f, 0.0f, 20.0f},
        {"half the location enters", 0.5f, 0.0f, 20.0f},
        {"half local runoff", 0.0f, 0.5f, 12.0f},               // (20 * 500 + 4 * 500) / 1000
        {"local runoff is all the inflow", 0.0f, 1.0f, 4.0f},
        {"local runoff beyond the inflow", 0.0f, 3.0f, 4.0f},  // taken as the whole inflow
        {"half enters, half of it local", 0.5f, 0.25f, 12.0f},  // 500 m3 enter, 250 local
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = temperature_reach(1000.0f, 20.0f, 0.0f, 0.05f, 1, 20.0f);
        p->rnum1 = c.rnum1;
        p->sub_wyld(1) = c.wyld;
        p->sub_wtmp(1) = 4.0f;
        EXPECT_NEAR(cal_rchwtmp2(*p), c.t, 1e-5f);
    }
}

// Without inflow the water the reach holds (at wattemp) is the water that
// warms: 6 deg C, air 20, half the way: 13.
TEST(CalRchwtmp2, WithoutInflowTheStoredWaterWarms) {
    auto p = temperature_reach(0.0f, 30.0f, 10.0f, 0.05f, 2, 20.0f);
    p->wattemp(1) = 6.0f;
    EXPECT_NEAR(cal_rchwtmp2(*p), 13.0f, 1e-5f);
}

// Low results: 0.01 or less becomes 0.1; above it the value stands.
// Water at 0.1 deg C, air at `air`, half the way: 0.05 + 0.5 * air.
TEST(CalRchwtmp2, LowTemperatures) {
    struct Case {
        float air, t;
    };
    const Case cases[] = {{0.0f, 0.05f}, {-0.1f, 0.1f}, {-1.0f, 0.1f}, {0.02f, 0.06f}, {2.0f, 1.05f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.air);
        auto p = temperature_reach(1000.0f, 0.1f, 10.0f, 0.05f, 1, c.air);
        EXPECT_NEAR(cal_rchwtmp2(*p), c.t, 1e-6f);
    }
    // No time in the reach: the entering water's temperature, 0.01 at the
    // limit becoming 0.1, 0.02 kept.
    for (float t : {0.01f, 0.02f}) {
        auto p = temperature_reach(1000.0f, t, 0.0f, 0.05f, 1, 20.0f);
        EXPECT_FLOAT_EQ(cal_rchwtmp2(*p), t == 0.01f ? 0.1f : 0.02f) << t;
    }
}

}  // namespace
}  // namespace zelk
