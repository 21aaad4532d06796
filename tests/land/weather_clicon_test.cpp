// The climate driver: the series of recent mean temperatures, the copy of
// generated weather within a subbasin, the climate-change shifts, the
// elevation bands worked by hand, wind only for Penman-Monteith, and the
// generator's terms formed again when the statistics change.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "input/input.h"
#include "land/weather.h"
#include "run/run.h"
#include "state/parm.h"
#include "weather_fixture.h"

namespace zelk {
namespace {

using namespace weather_test;

std::unique_ptr<Parm> generated_record(const std::vector<int>& subs, int nstep = 0) {
    auto pp = weather_record(subs, nstep);
    Parm& p = *pp;
    for (int s = 1; s <= p.msub; ++s) station(p, s);
    p.pcpsim = p.tmpsim = p.slrsim = p.rhsim = p.wndsim = 2;
    p.ipet = 1;
    return pp;
}

void run_day(Parm& p, int day) {
    set_day(p, 2001, day);
    sim_initday(p);
    clicon(p);
}

TEST(Clicon, TemperatureSeriesMoveOnBeforeTodaysWeather) {
    auto pp = generated_record({1, 1, 2});
    Parm& p = *pp;
    for (int k = 1; k <= 30; ++k) {
        p.tmpav_lag(k, 1) = static_cast<float>(k);
        p.tmpav_lag(k, 2) = static_cast<float>(100 + k);
        p.tmpav_laghru(k, 3) = static_cast<float>(200 + k);
    }
    p.tmpav(1) = 7.0f;
    p.tmpav(2) = 8.0f;
    p.tmpav(3) = 9.0f;
    run_day(p, 10);
    EXPECT_EQ(p.tmpav_lag(1, 1), 7.0f);  // the subbasin's first HRU, yesterday
    EXPECT_EQ(p.tmpav_lag(2, 1), 1.0f);
    EXPECT_EQ(p.tmpav_lag(30, 1), 29.0f);
    EXPECT_EQ(p.tmpav_lag(1, 2), 9.0f);
    EXPECT_EQ(p.tmpav_lag(30, 2), 129.0f);
    EXPECT_EQ(p.tmpav_laghru(1, 2), 8.0f);
    EXPECT_EQ(p.tmpav_laghru(2, 2), 0.0f);
    EXPECT_EQ(p.tmpav_laghru(1, 3), 9.0f);
    EXPECT_EQ(p.tmpav_laghru(30, 3), 229.0f);
    // Today's mean, for tomorrow's series.
    EXPECT_FLOAT_EQ(p.tmpav(1), (p.tmx(1) + p.tmn(1)) / 2.0f);
    const float today = p.tmpav(1);
    run_day(p, 11);
    EXPECT_EQ(p.tmpav_lag(1, 1), today);
    EXPECT_EQ(p.tmpav_lag(2, 1), 7.0f);
}

// Later HRUs of a subbasin copy every generated value, sub-daily steps and
// radiation shares included.
TEST(Clicon, SubdailyCopiesWithinASubbasin) {
    auto pp = generated_record({1, 1, 1}, 24);
    Parm& p = *pp;
    p.ievent = 1;
    for (int m = 1; m <= 12; ++m) p.pr_w(1, m, 1) = 1.0f;
    for (int j = 1; j <= 3; ++j) p.tconc(j) = 1.0f + static_cast<float>(j);
    run_day(p, 150);
    ASSERT_GT(p.subp(1), 0.0f);
    float sum = 0.0f;
    for (int k = 1; k <= 24; ++k) sum += p.rainsub(1, k);
    EXPECT_NEAR(sum, p.subp(1), 1e-4f);
    for (int j = 2; j <= 3; ++j) {
        EXPECT_EQ(p.subp(j), p.subp(1));
        for (int k = 1; k <= 24; ++k) {
            EXPECT_EQ(p.rainsub(j, k), p.rainsub(1, k));
            EXPECT_EQ(p.frad(j, k), p.frad(1, k));
        }
    }
}

TEST(Clicon, WindOnlyForPenmanMonteith) {
    auto pm = generated_record({1, 2});
    run_day(*pm, 100);
    EXPECT_GT(pm->u10(1), 0.0f);
    EXPECT_GT(pm->u10(2), 0.0f);
    auto hg = generated_record({1, 2});
    hg->ipet = 2;
    run_day(*hg, 100);
    EXPECT_EQ(hg->u10(1), 0.0f);
    EXPECT_EQ(hg->u10(2), 0.0f);
}

// Shifts against a twin run without them (the same streams give the same
// weather): rain by rfinc %, temperatures by tmpinc, radiation by radinc
// (never below 0), humidity by huminc within 0.01 .. 0.99.
TEST(Clicon, ClimateChangeShifts) {
    for (int day = 100; day < 130; ++day) {
        auto base = generated_record({1});
        auto shifted = generated_record({1});
        for (int m = 1; m <= 12; ++m) {
            base->pr_w(1, m, 1) = 0.9f;
            shifted->pr_w(1, m, 1) = 0.9f;
            shifted->rfinc(1, m) = 50.0f;
            shifted->tmpinc(1, m) = 2.0f;
            shifted->radinc(1, m) = -20.0f;
            shifted->huminc(1, m) = 0.3f;
        }
        run_day(*base, day);
        run_day(*shifted, day);
        EXPECT_FLOAT_EQ(shifted->subp(1), 1.5f * base->subp(1));
        EXPECT_FLOAT_EQ(shifted->tmx(1), base->tmx(1) + 2.0f);
        EXPECT_FLOAT_EQ(shifted->tmn(1), base->tmn(1) + 2.0f);
        EXPECT_FLOAT_EQ(shifted->tmpav(1), base->tmpav(1) + 2.0f);
        EXPECT_FLOAT_EQ(shifted->hru_ra(1), std::max(0.0f, base->hru_ra(1) - 20.0f));
        EXPECT_FLOAT_EQ(shifted->rhd(1), std::min(0.99f, base->rhd(1) + 0.3f));
        EXPECT_GE(base->rhd(1), 0.01f);
        EXPECT_LE(base->rhd(1), 0.99f);
    }
    auto dry = generated_record({1}, 24);
    dry->ievent = 1;
    dry->tconc(1) = 2.0f;
    for (int m = 1; m <= 12; ++m) {
        dry->pr_w(1, m, 1) = 1.0f;
        dry->rfinc(1, m) = -100.0f;
        dry->huminc(1, m) = -2.0f;
    }
    run_day(*dry, 100);
    EXPECT_EQ(dry->subp(1), 0.0f);
    for (int k = 1; k <= 24; ++k) EXPECT_EQ(dry->rainsub(1, k), 0.0f);
    EXPECT_EQ(dry->rhd(1), 0.01f);
}

// The statistics change on the forecast day: the month's terms are formed
// again that day, not only at the next month.
TEST(Clicon, ForecastDayFormsTheMonthsTermsAgain) {
    auto pp = generated_record({1});
    Parm& p = *pp;
    run_day(p, 100);
    const float before = p.tmx(1);
    EXPECT_LT(before, 45.0f);
    for (int m = 1; m <= 12; ++m) p.tmpmx(m, 1) = 60.0f;
    p.fcstyr = 2001;
    p.fcstday = 101;
    run_day(p, 101);
    EXPECT_GT(p.tmx(1), 45.0f);
}

// ---- elevation bands -----------------------------------------------------

// Three bands at 300, 500 and 800 m (area 0.3, 0.5, 0.2), the other seven
// at 0 m with no area; temperature gauge at 200 m, rain gauge at 250 m;
// lapse rates -6 deg C and 20 mm per km. Measured 20 / 10 deg C, 10 mm.
//   tdif = (elev - 200) (-6)/1000: -0.6, -1.8, -3.6 (bands 4-10: +1.2)
//   pdif = (elev - 250) 20/1000:   1.0,  5.0, 11.0 (bands 4-10: -5.0)
//   tavband 14.4, 13.2, 11.4; pcpband 11, 15, 21 (bands 4-10: 5)
//   tmpav = 0.3 x 14.4 + 0.5 x 13.2 + 0.2 x 11.4 = 13.2
//   tmx = 0.3 x 19.4 + 0.5 x 18.2 + 0.2 x 16.4 = 18.2; tmn = 8.2
//   subp = 0.3 x 11 + 0.5 x 15 + 0.2 x 21 = 15.0
//   sub-daily steps scale by 15 / 10 = 1.5, so that they add up to subp
class Bands : public ::testing::Test {
protected:
    void SetUp() override {
        pp_ = weather_record({1}, 24, 1);
        Parm& p = *pp_;
        station(p, 1);
        p.pcpsim = 1;
        p.tmpsim = 1;
        p.slrsim = p.rhsim = p.wndsim = 2;
        p.nrgage = p.nrgfil = p.nrtot = 1;
        p.ntgage = p.ntgfil = p.nttot = 1;
        p.rfile(1) = "pcp1.pcp";
        p.tfile(1) = "tmp1.tmp";
        p.irgage(1) = 1;
        p.itgage(1) = 1;
        const float elev[3] = {300.0f, 500.0f, 800.0f};
        const float fr[3] = {0.3f, 0.5f, 0.2f};
        for (int b = 1; b <= 3; ++b) {
            p.elevb(b, 1) = elev[b - 1];
            p.elevb_fr(b, 1) = fr[b - 1];
        }
        p.tlaps(1) = -6.0f;
        p.plaps(1) = 20.0f;
    }
    void write(float rain) {
        char b[64];
        std::snprintf(b, sizeof b, "2001100%5.1f", static_cast<double>(rain));
        TempFolder::write("pcp1.pcp", {"t", "l", "l", "Elev     250", b});
        TempFolder::write("tmp1.tmp", {"t", "l", "l", "Elev          200", "2001100 20.0 10.0"});
        openwth(*pp_);
    }
    // A sub-daily day of 24 hourly records holding `steps` (the rest 0) at
    // the rain gauge, through the climate driver.
    void hourly_day(const std::vector<std::string>& steps) {
        write(0.0f);
        Parm& p = *pp_;
        p.ievent = 1;
        std::vector<std::string> lines = {"t", "l", "l", "Elev          250"};
        for (std::size_t k = 0; k < 24; ++k)
            lines.push_back(std::string("2001100 0:00") + (k < steps.size() ? steps[k] : "  0.00"));
        TempFolder::write("pcp1.pcp", lines);
        openwth(p);
        set_day(p, 2001, 100, 2001, 100);
        sim_initday(p);
        clicon(p);
    }
    TempFolder tf_;
    std::unique_ptr<Parm> pp_;
};

TEST_F(Bands, WetDayWorkedByHand) {
    write(10.0f);
    Parm& p = *pp_;
    set_day(p, 2001, 100, 2001, 100);
    sim_initday(p);
    clicon(p);
    EXPECT_NEAR(p.tavband(1, 1), 14.4f, 1e-5f);
    EXPECT_NEAR(p.tavband(3, 1), 11.4f, 1e-5f);
    EXPECT_NEAR(p.tavband(4, 1), 16.2f, 1e-5f);
    EXPECT_NEAR(p.tmxband(2, 1), 18.2f, 1e-5f);
    EXPECT_NEAR(p.tmnband(3, 1), 6.4f, 1e-5f);
    EXPECT_NEAR(p.pcpband(1, 1), 11.0f, 1e-5f);
    EXPECT_NEAR(p.pcpband(2, 1), 15.0f, 1e-5f);
    EXPECT_NEAR(p.pcpband(3, 1), 21.0f, 1e-5f);
    EXPECT_NEAR(p.pcpband(10, 1), 5.0f, 1e-5f);
    EXPECT_NEAR(p.tmpav(1), 13.2f, 1e-5f);
    EXPECT_NEAR(p.tmx(1), 18.2f, 1e-5f);
    EXPECT_NEAR(p.tmn(1), 8.2f, 1e-5f);
    EXPECT_NEAR(p.subp(1), 15.0f, 1e-5f);
}

// Sub-daily steps scale by 1.5, the smallest too: the day's 10 mm fall as
// 0.01, 4.00 and 5.99 mm in the first three hours.
TEST_F(Bands, StepsScaleWithTheBandRain) {
    hourly_day({"  0.01", "  4.00", "  5.99"});
    const Parm& p = *pp_;
    EXPECT_NEAR(p.subp(1), 15.0f, 1e-5f);
    EXPECT_NEAR(p.rainsub(1, 1), 0.015f, 1e-6f);
    EXPECT_NEAR(p.rainsub(1, 2), 6.0f, 1e-5f);
    EXPECT_NEAR(p.rainsub(1, 3), 8.985f, 1e-5f);
    EXPECT_EQ(p.rainsub(1, 4), 0.0f);
}

// A drizzle spread thin over the steps, on bands below the gauge: the
// steps hold the day's band rain, no more. Lapse rate -20 mm per km from
// the gauge at 250 m: pdif = -1.0, -5.0, -11.0 (bands 4-10: +5.0);
// 2.4 mm in 24 steps of 0.1 mm: pcpband 1.4, 0 (not below 0), 0 and 7.4 for
// bands 4-10 (of no area): subp = 0.3 x 1.4 = 0.42 mm.
TEST_F(Bands, StepsHoldTheDaysBandRainOnly) {
    pp_->plaps(1) = -20.0f;
    hourly_day(std::vector<std::string>(24, "  0.10"));
    const Parm& p = *pp_;
    EXPECT_NEAR(p.subp(1), 0.42f, 1e-5f);
    float steps = 0.0f;
    for (int k = 1; k <= 24; ++k) steps += p.rainsub(1, k);
    EXPECT_NEAR(steps, p.subp(1), 1e-5f);
    EXPECT_NEAR(p.rainsub(1, 7), 0.0175f, 1e-6f);
}

TEST_F(Bands, DryDayKeepsBandTemperatures) {
    write(0.0f);
    Parm& p = *pp_;
    set_day(p, 2001, 100, 2001, 100);
    sim_initday(p);
    clicon(p);
    EXPECT_EQ(p.subp(1), 0.0f);
    for (int b = 1; b <= 10; ++b) EXPECT_EQ(p.pcpband(b, 1), 0.0f);
    EXPECT_NEAR(p.tavband(2, 1), 13.2f, 1e-5f);
    EXPECT_NEAR(p.tmpav(1), 13.2f, 1e-5f);
}

}  // namespace
}  // namespace zelk
