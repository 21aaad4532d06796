// The single-storm pattern of a day's rain over the sub-daily steps, and
// the precipitation generator's wet-day rules. Storm values are worked by
// hand from: peak half-hour share al5 = atri(0.02083, amp_r, 1 - e^(-125/(R
// + 5))) on stream row 10; peak intensity p = (1 - e^(2 tc ln(1 - al5))) R /
// tc; pre-peak share f = 0.0320142 (the private draw from seed 8:
// u = 6.2611e-5, x = 0.05 + sqrt(u 0.9 0.2) = 0.0533571, f = x 0.25 / 0.41667);
// duration d = 4.605 R / p (at most 24 h, then p = 4.605 R / 24); peak time
// tp = 60 f d minutes; cumulative rain f R e^((t - tp)/(60 r1)) before the
// peak and R - (1 - f) R e^((tp - t)/(60 r2)) after it, r1 = f d / 4.605,
// r2 = (1 - f) d / 4.605.
#include <gtest/gtest.h>

#include <cmath>

#include "land/random.h"
#include "land/weather.h"
#include "state/parm.h"
#include "weather_fixture.h"

namespace zelk {
namespace {

using namespace weather_test;

constexpr int kSeed6 = 1094585182;  // row 10 starts as stream 6 of every HRU

std::unique_ptr<Parm> storm_record(int nstep, float tconc) {
    auto pp = weather_record({1}, nstep);
    station(*pp, 1);
    set_day(*pp, 2001, 150);
    pp->ievent = 1;
    pp->tconc(1) = tconc;
    return pp;
}

float storm(Parm& p, float rain) {
    p.subp(1) = rain;
    p.rainsub.fill(0.0f);
    pgenhr(p, 1);
    float sum = 0.0f;
    for (int k = 1; k <= p.nstep; ++k) {
        EXPECT_GE(p.rainsub(1, k), 0.0f) << "step " << k;
        sum += p.rainsub(1, k);
    }
    return sum;
}

TEST(Pgenhr, StepsAddUpToTheDaysRain) {
    struct Case {
        int nstep;
        float tconc, rain, amp_r;
    };
    const Case cases[] = {
        {24, 2.0f, 20.0f, 0.5f},   {24, 0.3f, 0.01f, 0.1f}, {24, 8.0f, 150.0f, 0.95f},
        {96, 1.0f, 5.0f, 0.3f},    {288, 0.5f, 42.0f, 0.7f}, {1440, 20.0f, 100.0f, 0.5f},
        {48, 0.0f, 10.0f, 0.5f},  // no time of concentration: the intensity's limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("steps " + std::to_string(c.nstep) + " tc " + std::to_string(c.tconc) + " R " +
                     std::to_string(c.rain));
        auto pp = storm_record(c.nstep, c.tconc);
        Parm& p = *pp;
        for (int m = 1; m <= 12; ++m) p.amp_r(m, 1) = c.amp_r;
        for (int day = 0; day < 20; ++day) {  // twenty storms, each with its own peak share
            EXPECT_NEAR(storm(p, c.rain), c.rain, 2e-5f * c.rain + 1e-6f);
            EXPECT_GT(p.al5, 0.0f);
            EXPECT_LT(p.al5, 1.0f);
        }
    }
}

// Hourly steps, R = 20 mm, tc = 2 h, amp_r 0.5, row 10 at its first seed:
// u = 0.627820 gives al5 = 0.565432 (triangle 0.02083, 0.5, 0.993262);
// p = (1 - e^(4 ln 0.434568)) 20 / 2 = 9.64336 mm/h; d = 9.55061 h;
// tp = 18.3453 min < 60, so the rising limb is empty and step 1 is the
// falling limb at 60 min: R - (1 - f) R e^((18.3453 - 60)/(60 r2)) with
// r2 = 2.00748 h: 6.300203. Steps 2 and 3: 5.374770, 3.266115; the storm
// ends before t = 600 (60 d = 573): step 10 takes the remainder 0.254734.
TEST(Pgenhr, EmptyRisingLimbWithHourlySteps) {
    auto pp = storm_record(24, 2.0f);
    Parm& p = *pp;
    ASSERT_EQ(p.rndseed(10, 1), kSeed6);
    EXPECT_NEAR(storm(p, 20.0f), 20.0f, 1e-4f);
    EXPECT_NEAR(p.al5, 0.565432f, 1e-5f);
    EXPECT_NEAR(p.rainsub(1, 1), 6.300203f, 1e-4f);
    EXPECT_NEAR(p.rainsub(1, 2), 5.374770f, 1e-4f);
    EXPECT_NEAR(p.rainsub(1, 3), 3.266115f, 1e-4f);
    EXPECT_NEAR(p.rainsub(1, 9), 0.164460f, 1e-4f);
    EXPECT_NEAR(p.rainsub(1, 10), 0.254734f, 1e-4f);
    for (int k = 11; k <= 24; ++k) EXPECT_EQ(p.rainsub(1, k), 0.0f) << k;
}

// One-minute steps, R = 100 mm, tc = 20 h: p would be at most R / tc = 5
// mm/h and the storm 92 h long, so it is held to 24 h at p = 4.605 x 100 /
// 24 = 19.1875 mm/h (a higher peak than the unshortened storm, which the
// day's rain requires). tp = 60 x 0.0320142 x 24 = 46.1005 min: the rising
// limb takes steps 1-45, whose sum is f R e^((45 - 46.1005)/(60 x 0.166849))
// = 3.20142 x 0.895874 = 2.868144 (this pins the pre-peak share). Step 46
// starts the falling limb: 0.301132; step 47, near the peak, 0.319370,
// close to p/60 = 0.319792 mm a minute. The falling limb runs to the last
// step, which takes the remainder 1% of (1 - f) R, 0.971354.
TEST(Pgenhr, StormHeldToOneDay) {
    auto pp = storm_record(1440, 20.0f);
    Parm& p = *pp;
    EXPECT_NEAR(storm(p, 100.0f), 100.0f, 2e-3f);
    float rising = 0.0f;
    for (int k = 1; k <= 45; ++k) rising += p.rainsub(1, k);
    EXPECT_NEAR(rising, 2.868144f, 2e-4f);
    EXPECT_NEAR(p.rainsub(1, 45), 0.272656f, 2e-5f);
    EXPECT_NEAR(p.rainsub(1, 46), 0.301132f, 2e-5f);
    EXPECT_NEAR(p.rainsub(1, 47), 0.319370f, 2e-5f);
    EXPECT_NEAR(p.rainsub(1, 1439), 0.003214f, 2e-5f);
    EXPECT_NEAR(p.rainsub(1, 1440), 0.971354f, 2e-4f);
}

// ---- precipitation generator ---------------------------------------------

TEST(Pgen, WetDayRules) {
    auto pp = weather_record({1});
    Parm& p = *pp;
    station(p, 1);
    set_day(p, 2001, 100);
    p.pcpsim = 2;
    wgn_month(p);
    // The occurrence draw of stream 1 is 748932582 x 16807 mod (2^31 - 1)
    // = 908250607 x 4.656612875e-10 = 0.422937: with the wet-after-dry
    // probability at exactly that value the day is wet.
    int seed = p.rndseed(1, 1);
    const float u = aunif(seed);
    EXPECT_NEAR(u, 0.422937f, 1e-6f);
    for (int m = 1; m <= 12; ++m) p.pr_w(1, m, 1) = u;
    const float rnd3 = p.rnd3(1);
    pgen(p, 1);
    EXPECT_GE(p.subp(1), 0.1f);
    EXPECT_NE(p.rnd3(1), rnd3);  // skewed normal: the stored uniform moves on

    // A probability just below the draw: dry, and rnd3 stays.
    auto qq = weather_record({1});
    Parm& q = *qq;
    station(q, 1);
    set_day(q, 2001, 100);
    wgn_month(q);
    for (int m = 1; m <= 12; ++m) q.pr_w(1, m, 1) = std::nextafter(u, 0.0f);
    const float q3 = q.rnd3(1);
    const int q3seed = q.rndseed(3, 1);
    pgen(q, 1);
    EXPECT_EQ(q.subp(1), 0.0f);
    EXPECT_EQ(q.rnd3(1), q3);
    EXPECT_EQ(q.rndseed(3, 1), q3seed);
}

TEST(Pgen, AmountsAreAtLeastATenthAndMixedExponentialKeepsRnd3) {
    auto pp = weather_record({1});
    Parm& p = *pp;
    station(p, 1);
    set_day(p, 2001, 100);
    for (int m = 1; m <= 12; ++m) {
        p.pr_w(1, m, 1) = 1.0f;  // every day wet
        p.pcp_stat(m, 1, 1) = 0.3f;
        p.pcp_stat(m, 2, 1) = 2.0f;  // many draws below 0.1
    }
    wgn_month(p);
    for (int n = 0; n < 500; ++n) {
        pgen(p, 1);
        ASSERT_GE(p.subp(1), 0.1f);
    }
    p.idist = 1;
    p.rexp = 1.3f;
    wgn_month(p);
    const float r3 = p.rnd3(1);
    double sum = 0;
    const int n = 20000;
    for (int k = 0; k < n; ++k) {
        pgen(p, 1);
        ASSERT_GE(p.subp(1), 0.1f);
        sum += static_cast<double>(p.subp(1));
    }
    EXPECT_EQ(p.rnd3(1), r3);
    // Mixed exponential: the mean of (-ln v)^1.3 is Gamma(2.3) = 1.16671,
    // times the mean 0.3 and rcor 1: 0.35001; the 0.1 floor lifts the draws
    // with v above e^(-(1/3)^(1/1.3)) = 0.6508 (35% of the days): the mean of
    // max(0.1, 0.3 (-ln v)^1.3) over v in (0, 1), integrated numerically, is
    // 0.37102. Spread about 0.4: standard error 0.003 over 20,000 days.
    EXPECT_NEAR(sum / n, 0.37102, 0.012);
}

// In a sub-daily run a generated wet day is spread over the steps; a dry
// day leaves them at 0.
TEST(Pgen, SubdailyWetDayIsSpread) {
    auto pp = storm_record(24, 2.0f);
    Parm& p = *pp;
    p.pcpsim = 2;
    wgn_month(p);
    int wet = 0;
    for (int day = 0; day < 60; ++day) {
        p.rainsub.fill(0.0f);
        pgen(p, 1);
        float sum = 0.0f;
        for (int k = 1; k <= 24; ++k) sum += p.rainsub(1, k);
        EXPECT_NEAR(sum, p.subp(1), 1e-4f);
        if (p.subp(1) > 0.0f) ++wet;
    }
    EXPECT_GT(wet, 5);
}

}  // namespace
}  // namespace zelk
