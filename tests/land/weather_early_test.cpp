// The earlier variant keeps no series of recent mean temperatures per HRU;
// the subbasin series moves on as in the full build.
#include <gtest/gtest.h>

#include "land/weather.h"
#include "run/run.h"
#include "state/parm.h"
#include "weather_fixture.h"

namespace zelk {
namespace {

using namespace weather_test;

template <class P>
constexpr bool has_hru_series = requires(P& p) { p.tmpav_laghru; };

TEST(CliconEarly, NoSeriesPerHru) {
    static_assert(!has_hru_series<Parm>);
    auto pp = weather_record({1, 2});
    Parm& p = *pp;
    station(p, 1);
    station(p, 2);
    p.pcpsim = p.tmpsim = p.slrsim = p.rhsim = p.wndsim = 2;
    for (int k = 1; k <= 30; ++k) p.tmpav_lag(k, 2) = static_cast<float>(k);
    p.tmpav(1) = 4.0f;
    p.tmpav(2) = 5.0f;
    set_day(p, 2001, 50);
    sim_initday(p);
    clicon(p);
    EXPECT_EQ(p.tmpav_lag(1, 1), 4.0f);
    EXPECT_EQ(p.tmpav_lag(1, 2), 5.0f);
    EXPECT_EQ(p.tmpav_lag(2, 2), 1.0f);
    EXPECT_EQ(p.tmpav_lag(30, 2), 29.0f);
    EXPECT_FLOAT_EQ(p.tmpav(2), (p.tmx(2) + p.tmn(2)) / 2.0f);
}

}  // namespace
}  // namespace zelk
