// The earlier variant's water temperature: from the day's air temperature.
#include <gtest/gtest.h>

#include "network/network_fixture.h"
#include "network/stream_temperature.h"
#include "network/sums.h"

namespace zelk {
namespace {

TEST(EarlyStreamTemperature, TheDefaultFollowsTheDaysAirTemperature) {
    auto p = test::small_basin();
    p->tmpav(1) = 12.0f;
    p->tmpav(2) = 4.0f;
    EXPECT_FLOAT_EQ(stream_air_temperature(*p, 1), 12.0f);
    EXPECT_FLOAT_EQ(default_water_temperature(*p, 1), 14.0f);
    // 1 mm at 14 and 3 mm at 8 deg C: (14 + 24) / 4 = 9.5.
    p->qdr(1) = p->qdr(2) = 4.0f;
    p->inum1 = 1;
    p->ihout = 5;
    for (int j = 1; j <= 2; ++j) {
        p->ihru = j;
        p->iihru = j;
        virtual_(*p);
    }
    EXPECT_FLOAT_EQ(p->varoute(1, 5), 9.5f);
}

}  // namespace
}  // namespace zelk
