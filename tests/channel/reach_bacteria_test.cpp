// Bacteria in a reach: the day's mixing and die-off corrected to the
// water temperature over the travel time, the temperature taken from the
// air when the reach has no temperature balance, the share of the inflow
// that enters, too little water, and the sub-daily steps. Expected values
// worked by hand (working in the comments).
#include <gtest/gtest.h>

#include <string>

#include "channel/reach_bacteria.h"
#include "channel/reach_fixture.h"

namespace zelk {
namespace {

// Reach 1 from location 1: 1000 m3 stored at 100 (persistent) and 50
// (less persistent) per m3; 1000 m3 arrive at 200 and 80 per m3; a day of
// travel; die-off 1 and 2 per day at 20 deg C, factor 1.07; the reach's
// own water temperature of 20 deg C.
std::unique_ptr<Parm> bact_reach(int steps = 0) {
    auto p = reach_record(1, 2, steps);
    Parm& q = *p;
    q.rchstor(1) = 1000.0f;
    begin_reach_day(q, 1, 1, 2);
    q.rch_bactp(1) = 100.0f;
    q.rch_bactlp(1) = 50.0f;
    q.varoute(2, 1) = 1000.0f;
    q.varoute(18, 1) = 200.0f;
    q.varoute(19, 1) = 80.0f;
    q.rttime = 24.0f;
    q.wdprch = 1.0f;
    q.wdlprch = 2.0f;
    q.thbact = 1.07f;
    q.wtmpset(1) = 1;
    q.wattemp(1) = 20.0f;
    q.hru1(1) = 1;
    return p;
}

TEST(Rtbact, DieOffOverTheDay) {
    // Persistent: (100 x 1000 + 200 x 1000) exp(-1) / 2000 = 55.18192.
    // Less persistent: (50 x 1000 + 80 x 1000) exp(-2) / 2000 = 8.796793.
    auto p = bact_reach();
    rtbact(*p);
    EXPECT_NEAR(p->rch_bactp(1), 55.18192f, 1e-4f);
    EXPECT_NEAR(p->rch_bactlp(1), 8.796793f, 1e-5f);
}

TEST(Rtbact, TemperatureTravelTimeAndInflowShare) {
    struct Case {
        const char* what;
        int wtmpset;
        float tmpav, rttime, rnum1, thbact, want;
    } cases[] = {
        // No temperature balance, -10 deg C air: 5 - 7.5 < 0 gives 0.1
        // deg C; rate 1.07^-19.9 = 0.2601734: 300000 exp(-0.2601734) /
        // 2000 = 115.6377.
        {"cold air", 0, -10.0f, 24.0f, 0.0f, 1.07f, 115.6377f},
        // A factor of 1: the temperature does not matter.
        {"factor 1", 0, -10.0f, 24.0f, 0.0f, 1.0f, 55.18192f},
        // 48 hours of travel act as one day; 12 hours as half of it:
        // 150 exp(-0.5) = 90.97960.
        {"48 h", 1, 0.0f, 48.0f, 0.0f, 1.07f, 55.18192f},
        {"12 h", 1, 0.0f, 12.0f, 0.0f, 1.07f, 90.97960f},
        // Half the inflow enters: (100000 + 200 x 500) exp(-1) / 1500 =
        // 49.05059.
        {"half the inflow", 1, 0.0f, 24.0f, 0.5f, 1.07f, 49.05059f},
    };
    for (const Case& c : cases) {
        auto p = bact_reach();
        p->wtmpset(1) = c.wtmpset;
        p->tmpav(1) = c.tmpav;
        p->rttime = c.rttime;
        p->rnum1 = c.rnum1;
        p->thbact = c.thbact;
        rtbact(*p);
        EXPECT_NEAR(p->rch_bactp(1), c.want, 1e-4f) << c.what;
    }
}

TEST(Rtbact, TooLittleWaterHoldsNoBacteria) {
    // Under 1 m3 in the reach and its inflow: 0. Tiny counts are 0 too.
    auto p = bact_reach();
    p->rchwtr = 0.5f;
    p->varoute(2, 1) = 0.4f;
    rtbact(*p);
    EXPECT_EQ(p->rch_bactp(1), 0.0f);
    EXPECT_EQ(p->rch_bactlp(1), 0.0f);

    auto q = bact_reach();
    q->rch_bactp(1) = 1.0e-10f;
    q->varoute(18, 1) = 0.0f;
    rtbact(*q);
    EXPECT_EQ(q->rch_bactp(1), 0.0f);
}

TEST(Rtbact, SubDailyStepsAndTheDay) {
    // Two steps: 600 m3 at 200 per m3 into 1000 m3, then 400 m3 of clean
    // water into 1200 m3; each step keeps exp(-1/24). Step 1: (100 x 1000
    // + 200 x 600) exp(-1/24) / 1600 = 131.8886; step 2: 131.8886 x 1200
    // exp(-1/24) / 1600 = 94.87958. The day's concentration is formed from
    // the day's values as in a daily run; a step with under 1 m3 is 0.
    auto p = bact_reach(3);
    const float win[3] = {600.0f, 400.0f, 0.0f};
    const float conc[3] = {200.0f, 0.0f, 0.0f};
    const float stored[3] = {1000.0f, 1200.0f, 0.5f};
    for (int s = 1; s <= 3; ++s) {
        p->hhvaroute(2, 1, s) = win[s - 1];
        p->hhvaroute(18, 1, s) = conc[s - 1];
        p->hrchwtr(s) = stored[s - 1];
    }
    rtbact(*p);
    EXPECT_NEAR(p->hbactp(1), 131.8886f, 1e-3f);
    EXPECT_NEAR(p->hbactp(2), 94.87958f, 1e-3f);
    EXPECT_EQ(p->hbactp(3), 0.0f);
    EXPECT_NEAR(p->rch_bactp(1), 55.18192f, 1e-4f);
}

}  // namespace
}  // namespace zelk
