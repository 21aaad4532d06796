// Sediment of sub-daily runs from the HRUs into the subbasin's location:
// the steps and the day carry the same tons, the HRUs' step sediment, the
// urban solids of the steps and the sediment of lateral and groundwater
// flow alike, whether an HRU drains to the subbasin's structural practices
// or to its outlet, and whether a step carries water or not.
#include <gtest/gtest.h>

#include "land/erosion.h"
#include "land/surfstor.h"
#include "network/network_fixture.h"
#include "network/sums.h"

namespace zelk {
namespace {

using test::small_basin;

constexpr int kSteps = 24;
constexpr int kLoc = 5;

// HRU j's day as the sequence ends it: its step sediment through the lag
// store (released whole), then into the subbasin's sums at place n. Every
// step carries water (`baseflow` mm spread over the day) unless the
// baseflow is 0.
void hru_day(Parm& p, int j, int n, const float* sed, const float* urban, float baseflow = 1.0f) {
    p.ihru = j;
    p.iihru = n;
    p.inum1 = 1;
    p.ihout = kLoc;
    p.brt(j) = 1.0f;
    for (int k = 1; k <= kSteps; ++k) {
        p.hhsedy(j, k) = sed[k - 1];
        p.ubntss(k) = urban[k - 1];
    }
    surfstor(p, j);
    p.gw_q(j) = baseflow;
    p.qdr(j) = baseflow;
    virtual_(p);
}

TEST(SubdailySediment, TheStepsAndTheDayCarryTheHrusWholeTons) {
    // HRU 1 (a quarter of the subbasin): 0.4 t in each of steps 3 to 6.
    // HRU 2 (three quarters, urban): 0.2 t in steps 4 and 5 from its
    // pervious part and 0.5 t of urban solids in step 5. 2.5 t in all.
    float sed1[kSteps] = {}, sed2[kSteps] = {}, urban2[kSteps] = {}, none[kSteps] = {};
    for (int k = 3; k <= 6; ++k) sed1[k - 1] = 0.4f;
    sed2[3] = sed2[4] = 0.2f;
    urban2[4] = 0.5f;

    struct Case {
        const char* name;
        int drain;        // HRU 2 drains to the structural practices (none built)
        bool urban;       // HRU 2 washes urban solids off
        float baseflow;   // mm: 0 leaves every step without water
        float total;      // t
    };
    const Case cases[] = {
        {"to the outlet", 0, false, 1.0f, 2.0f},
        {"urban solids to the outlet", 0, true, 1.0f, 2.5f},
        {"urban solids through the practices", 1, true, 1.0f, 2.5f},
        {"steps without water", 0, true, 0.0f, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::BasinSize z;
        z.steps = kSteps;
        auto p = small_basin(z);
        p->bmpdrain(2) = c.drain;
        hru_day(*p, 1, 1, sed1, none, c.baseflow);
        hru_day(*p, 2, 2, sed2, c.urban ? urban2 : none, c.baseflow);

        float steps = 0.0f;
        for (int k = 1; k <= kSteps; ++k) steps += p->hhvaroute(3, kLoc, k);
        EXPECT_NEAR(p->varoute(3, kLoc), c.total, 1e-5f) << "the day";
        EXPECT_NEAR(steps, c.total, 1e-5f) << "the steps";
        // Step 5 holds HRU 1's 0.4 t, HRU 2's 0.2 t and its urban solids.
        EXPECT_NEAR(p->hhvaroute(3, kLoc, 5), c.urban ? 1.1f : 0.6f, 1e-6f);
        // The urban solids travel as silt in the day's classes.
        EXPECT_NEAR(p->varoute(24, kLoc), c.urban ? 0.5f : 0.0f, 1e-5f);
        // The HRU's own day value shows them too.
        EXPECT_NEAR(p->sedyld(2), c.urban ? 0.9f : 0.4f, 1e-6f);
    }
}

// Lateral and groundwater flow carry sediment (lat_sed): a daily run adds
// it to the HRU's day, and a sub-daily run, whose day is the sum of its
// steps, carries it in the steps over the day, so that the subbasin's
// location holds the same tons either way.
TEST(SubdailySediment, LateralFlowSedimentReachesTheLocationAsInADailyRun) {
    // HRU 1 (25 ha): 0.5 mm of lateral flow and 1.5 mm of baseflow at 0.2
    // of lat_sed: 0.25 km2 x 2 mm x 0.2 = 0.1 t; 0.4 t of erosion in step 5
    // (or the day). HRU 2 carries no lateral sediment.
    float sed[kSteps] = {};
    sed[4] = 0.4f;
    float day_tons = 0.0f;
    for (int steps : {0, kSteps}) {
        SCOPED_TRACE(steps);
        test::BasinSize z;
        z.steps = steps;
        auto p = small_basin(z);
        for (int j = 1; j <= 2; ++j) {
            p->ihru = j;
            p->iihru = j;
            p->inum1 = 1;
            p->ihout = kLoc;
            p->brt(j) = 1.0f;
            p->latq(j) = 0.5f;
            p->gw_q(j) = 1.5f;
            p->qdr(j) = 2.0f;
            p->lat_sed(j) = j == 1 ? 0.2f : 0.0f;
            if (steps > 0) {
                for (int k = 1; k <= kSteps; ++k) p->hhsedy(j, k) = j == 1 ? sed[k - 1] : 0.0f;
            } else {
                p->sedyld(j) = j == 1 ? 0.4f : 0.0f;
            }
            latsed(*p, j);
            surfstor(*p, j);
            virtual_(*p);
        }
        EXPECT_NEAR(p->varoute(3, kLoc), 0.5f, 1e-5f) << "the day";
        if (steps == 0) {
            day_tons = p->varoute(3, kLoc);
            continue;
        }
        // The steps carry the day's tons: the lateral sediment spread evenly,
        // with the erosion in step 5.
        float in_steps = 0.0f;
        for (int k = 1; k <= kSteps; ++k) in_steps += p->hhvaroute(3, kLoc, k);
        EXPECT_NEAR(in_steps, 0.5f, 1e-5f) << "the steps";
        EXPECT_NEAR(p->hhvaroute(3, kLoc, 5), 0.4f + 0.1f / 24.0f, 1e-6f);
        EXPECT_NEAR(p->hhvaroute(3, kLoc, 12), 0.1f / 24.0f, 1e-6f);
        EXPECT_NEAR(p->varoute(3, kLoc), day_tons, 1e-5f) << "as in the daily run";
    }
}

}  // namespace
}  // namespace zelk
