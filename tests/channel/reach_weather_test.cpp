// A reach whose subbasin has no HRU (a subbasin file with 0 HRUs, its first
// HRU never set) takes the day's weather of the basin's first HRU for its
// water quality and bacteria, where the day read the HRU tables at HRU 0
// and stopped the run before. With that HRU's weather the reach's day is
// the day of a subbasin whose first HRU is HRU 1.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "channel/quality_fixture.h"
#include "channel/reach_bacteria.h"
#include "channel/water_quality.h"

namespace zelk {
namespace {

TEST(ReachWeather, ASubbasinWithoutHrusTakesTheFirstHrusWeather) {
    struct Case {
        const char* name;
        int steps;
        std::function<void(Parm&)> day;
    };
    const Case cases[] = {
        {"daily quality", 0, [](Parm& p) { watqual(p); }},
        {"sub-daily quality", 4, [](Parm& p) { hhwatqual(p); }},
        {"bacteria", 0, [](Parm& p) { rtbact(p); }},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Parm> day[2];
        for (int n = 0; n < 2; ++n) {
            day[n] = quality_reach(c.steps);
            Parm& p = *day[n];
            p.wtmpset(1) = 0;  // the water temperature from the air
            p.tmpav(1) = 14.0f;
            p.rch_bactp(1) = 100.0f;
            p.varoute(18, 1) = 200.0f;
            p.rttime = 24.0f;
            p.wdprch = 1.0f;
            p.thbact = 1.07f;
            p.hru1(1) = n == 0 ? 0 : 1;  // no HRU, or HRU 1
            c.day(p);
        }
        const Parm& none = *day[0];
        const Parm& first = *day[1];
        EXPECT_EQ(none.algae(1), first.algae(1)) << c.name;
        EXPECT_EQ(none.rch_dox(1), first.rch_dox(1)) << c.name;
        EXPECT_EQ(none.ammonian(1), first.ammonian(1)) << c.name;
        EXPECT_EQ(none.rch_bactp(1), first.rch_bactp(1)) << c.name;
        EXPECT_EQ(none.wattemp(1), first.wattemp(1)) << c.name;
    }
}

}  // namespace
}  // namespace zelk
