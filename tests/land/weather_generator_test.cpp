// The weather generator over a century: monthly wet-day counts and rain
// amounts, temperatures and radiation against the station's statistics,
// the serial and cross correlation of the temperature residuals against
// the residual model's matrices, and the copy of a subbasin's weather to
// its later HRUs. Then the small formulas with values worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "land/random.h"
#include "land/weather.h"
#include "run/run.h"
#include "state/parm.h"
#include "weather_fixture.h"

namespace zelk {
namespace {

using namespace weather_test;

// Station of the century run: every month has its own statistics, so a
// month taken for another shows in every check. Wet-after-dry and
// wet-after-wet probabilities 0.05 + 0.03 m and 0.35 + 0.03 m (chain
// correlation 0.30 in every month); highest temperature 2 m - 5, lowest 20
// degrees below it (so the generator never has to lower a minimum above
// the maximum); radiation at 85% of the month's largest possible
// radiation on a dry day.
struct Century {
    // Largest possible radiation at 40 degrees in the middle of each month,
    // MJ/m2 (30 (1 + 0.033 cos(d/58.09)) (w sin(lat) sin(decl) + cos(lat)
    // cos(decl) sin(w)), worked for days 15, 46, ..., 349).
    static constexpr double rmx[12] = {11.85, 16.13, 21.51, 27.36, 31.52, 33.43,
                                       32.67, 29.36, 24.11, 18.27, 13.17, 10.79};
    static double p1(int m) { return 0.05 + 0.03 * m; }
    static double p2(int m) { return 0.35 + 0.03 * m; }
    static double wet(int m) { return p1(m) / (1.0 - p2(m) + p1(m)); }
    static double tmax(int m) { return 2.0 * m - 5.0; }
    static double sdmx(int m) { return 3.0 + 0.1 * m; }
    static double rain(int m) { return 6.0 + 0.5 * m; }
    static double rain_sd(int m) { return 2.0 + 0.1 * m; }
    static double solarav(int m) { return 0.85 * rmx[m - 1] * (1.0 - 0.5 * wet(m)); }

    static void fill(Parm& p, int s) {
        station(p, s);
        for (int m = 1; m <= 12; ++m) {
            p.pr_w(1, m, s) = static_cast<float>(p1(m));
            p.pr_w(2, m, s) = static_cast<float>(p2(m));
            p.pr_w(3, m, s) = static_cast<float>(wet(m));
            p.tmpmx(m, s) = static_cast<float>(tmax(m));
            p.tmpmn(m, s) = static_cast<float>(tmax(m) - 20.0);
            p.tmpstdmx(m, s) = static_cast<float>(sdmx(m));
            p.tmpstdmn(m, s) = 2.5f;
            p.pcp_stat(m, 1, s) = static_cast<float>(rain(m));
            p.pcp_stat(m, 2, s) = static_cast<float>(rain_sd(m));
            p.pcp_stat(m, 3, s) = 0.5f;
            p.solarav(m, s) = static_cast<float>(solarav(m));
        }
    }
};

struct MonthSums {
    double days = 0, wet = 0, rain = 0, tmx = 0, tmn = 0, ra = 0;
};

// Residual series of the first HRU: r1 from the highest temperature
// (against the day's dry or wet mean), r2 from the lowest.
struct Residuals {
    std::vector<double> r1, r2;
};

class CenturyRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // HRUs 1 and 2 in subbasin 1, HRU 3 alone in subbasin 2 with the
        // same station.
        p_ = weather_record({1, 1, 2}).release();
        Parm& p = *p_;
        Century::fill(p, 1);
        Century::fill(p, 2);
        p.pcpsim = p.tmpsim = p.slrsim = p.rhsim = p.wndsim = 2;
        p.ipet = 1;
        p.idist = 0;
        seed2_before_ = p.rndseed(p.idg(1), 2);
        sums_ = new MonthSums[12];
        res_ = new Residuals;
        copies_ok_ = true;
        for (int year = 2001; year <= 2100; ++year) {
            const int ndays = year % 4 == 0 ? 366 : 365;
            for (int day = 1; day <= ndays; ++day) {
                set_day(p, year, day, 2001);
                sim_initday(p);
                clicon(p);
                copies_ok_ = copies_ok_ && p.subp(2) == p.subp(1) && p.tmx(2) == p.tmx(1) &&
                             p.tmn(2) == p.tmn(1) && p.hru_ra(2) == p.hru_ra(1) &&
                             p.hru_rmx(2) == p.hru_rmx(1) && p.dayl(2) == p.dayl(1) &&
                             p.rhd(2) == p.rhd(1) && p.u10(2) == p.u10(1) && p.npcp(2) == p.npcp(1) &&
                             p.tmpav(2) == p.tmpav(1);
                const int m = p.i_mo;
                MonthSums& s = sums_[m - 1];
                const bool wet = p.subp(1) > 0.0f;
                s.days += 1;
                s.wet += wet ? 1 : 0;
                s.rain += static_cast<double>(p.subp(1));
                s.tmx += static_cast<double>(p.tmx(1));
                s.tmn += static_cast<double>(p.tmn(1));
                s.ra += static_cast<double>(p.hru_ra(1));
                const double a = 10.0;  // half the temperature range
                const double mean = Century::tmax(m) + a * Century::wet(m) - (wet ? a : 0.0);
                res_->r1.push_back((static_cast<double>(p.tmx(1)) - mean) / Century::sdmx(m));
                res_->r2.push_back((static_cast<double>(p.tmn(1)) - (Century::tmax(m) - 20.0)) / 2.5);
            }
        }
    }
    static void TearDownTestSuite() {
        delete p_;
        delete[] sums_;
        delete res_;
    }

    static Parm* p_;
    static MonthSums* sums_;
    static Residuals* res_;
    static bool copies_ok_;
    static int seed2_before_;
};

Parm* CenturyRun::p_ = nullptr;
MonthSums* CenturyRun::sums_ = nullptr;
Residuals* CenturyRun::res_ = nullptr;
bool CenturyRun::copies_ok_ = false;
int CenturyRun::seed2_before_ = 0;

// The tolerances are four standard errors of the monthly statistic over
// the century (about 3,000 days a month). The streams are seeded, so the
// run is the same every time: four standard errors keep a correct
// generator clear of the limits in all 12 x 5 checks, while a month's
// statistics taken for another, a probability read from the wrong slot or
// a residual that ignores its model lands outside them.
TEST_F(CenturyRun, WetDaysFollowTheMarkovChain) {
    for (int m = 1; m <= 12; ++m) {
        const MonthSums& s = sums_[m - 1];
        const double pi = Century::wet(m);
        const double rho = Century::p2(m) - Century::p1(m);  // lag-one correlation of the chain
        // Variance of a count of correlated wet days: n pi (1 - pi) (1 + rho) / (1 - rho).
        const double se = std::sqrt(s.days * pi * (1 - pi) * (1 + rho) / (1 - rho));
        EXPECT_NEAR(s.wet, s.days * pi, 4 * se) << "month " << m;
    }
}

TEST_F(CenturyRun, WetDayAmountsHaveTheMonthsMean) {
    for (int m = 1; m <= 12; ++m) {
        const MonthSums& s = sums_[m - 1];
        // The skewed normal has the mean rain - sd (2/g)(g/6)^6 (about 3e-7 sd
        // below the mean for g = 0.5) and close to the standard deviation sd;
        // amounts below the 0.1 mm floor are more than 2.5 sd away.
        const double se = 1.1 * Century::rain_sd(m) / std::sqrt(s.wet);
        EXPECT_NEAR(s.rain / s.wet, Century::rain(m), 4 * se) << "month " << m;
        // The month's rain: wet days times their mean amount.
        const double pi = Century::wet(m);
        const double rho = Century::p2(m) - Century::p1(m);
        const double var = s.days * pi * Century::rain_sd(m) * Century::rain_sd(m) +
                           Century::rain(m) * Century::rain(m) * s.days * pi * (1 - pi) * (1 + rho) / (1 - rho);
        EXPECT_NEAR(s.rain, s.days * pi * Century::rain(m), 4 * std::sqrt(var)) << "month " << m;
    }
}

TEST_F(CenturyRun, TemperaturesHaveTheMonthsMeans) {
    for (int m = 1; m <= 12; ++m) {
        const MonthSums& s = sums_[m - 1];
        // A wet day's maximum is one half range (10 degrees) below a dry
        // day's, and the dry-day mean is raised by half range x the wet
        // share: with the realised wet share the mean maximum is
        // tmpmx + 10 (pi - wet/days).
        const double expect_tmx = Century::tmax(m) + 10.0 * (Century::wet(m) - s.wet / s.days);
        // Residuals with lag-one correlation 0.62 (maximum) and 0.67
        // (minimum): n (1 - r) / (1 + r) independent days.
        const double se_tmx = Century::sdmx(m) * std::sqrt((1 + 0.62) / (s.days * (1 - 0.62)));
        const double se_tmn = 2.5 * std::sqrt((1 + 0.67) / (s.days * (1 - 0.67)));
        EXPECT_NEAR(s.tmx / s.days, expect_tmx, 4 * se_tmx) << "month " << m;
        EXPECT_NEAR(s.tmn / s.days, Century::tmax(m) - 20.0, 4 * se_tmn) << "month " << m;
    }
}

TEST_F(CenturyRun, RadiationHasTheMonthsMean) {
    for (int m = 1; m <= 12; ++m) {
        const MonthSums& s = sums_[m - 1];
        // Dry days r = solarav / (1 - pi/2), wet days r / 2: the month's mean
        // with the realised wet share is r (1 - wet/(2 days)).
        const double pi = Century::wet(m);
        const double expect = Century::solarav(m) / (1 - 0.5 * pi) * (1 - 0.5 * s.wet / s.days);
        // The residual term (rmx - r) w3 / 4 has mean 0 and a spread of at
        // most rmx / 4 a day, lag-one correlation 0.25.
        const double se = 0.25 * Century::rmx[m - 1] * std::sqrt((1 + 0.25) / (s.days * (1 - 0.25)));
        EXPECT_NEAR(s.ra / s.days, expect, 4 * se) << "month " << m;
    }
}

double correlation(const std::vector<double>& x, const std::vector<double>& y, int lag) {
    const std::size_t n = x.size() - static_cast<std::size_t>(lag);
    double mx = 0, my = 0;
    for (std::size_t t = 0; t < n; ++t) {
        mx += x[t + static_cast<std::size_t>(lag)];
        my += y[t];
    }
    mx /= static_cast<double>(n);
    my /= static_cast<double>(n);
    double sxy = 0, sxx = 0, syy = 0;
    for (std::size_t t = 0; t < n; ++t) {
        const double a = x[t + static_cast<std::size_t>(lag)] - mx;
        const double b = y[t] - my;
        sxy += a * b;
        sxx += a * a;
        syy += b * b;
    }
    return sxy / std::sqrt(sxx * syy);
}

// The residual model w(t) = A w(t-1) + B e(t) has the stationary covariance
// M0 = A M0 A' + B B' (worked by iterating from 0 to convergence: diagonal
// 1.000, 1.001, 1.000; M0(1,2) = 0.634) and the lag-one covariance
// M1 = A M0: corr(r1(t), r1(t-1)) = 0.621, corr(r2(t), r2(t-1)) = 0.674,
// corr(r1(t), r2(t-1)) = 0.446, corr(r2(t), r1(t-1)) = 0.563. Over 36,524
// days a correlation has a standard error near 0.008: tolerance 0.03.
TEST_F(CenturyRun, TemperatureResidualsFollowTheMatrices) {
    const std::vector<double>& r1 = res_->r1;
    const std::vector<double>& r2 = res_->r2;
    EXPECT_NEAR(correlation(r1, r2, 0), 0.633, 0.03);
    EXPECT_NEAR(correlation(r1, r1, 1), 0.621, 0.03);
    EXPECT_NEAR(correlation(r2, r2, 1), 0.674, 0.03);
    EXPECT_NEAR(correlation(r1, r2, 1), 0.446, 0.03);
    EXPECT_NEAR(correlation(r2, r1, 1), 0.563, 0.03);
    // Residuals of unit variance.
    double v1 = 0, v2 = 0;
    for (std::size_t t = 0; t < r1.size(); ++t) {
        v1 += r1[t] * r1[t];
        v2 += r2[t] * r2[t];
    }
    EXPECT_NEAR(v1 / static_cast<double>(r1.size()), 1.0, 0.05);
    EXPECT_NEAR(v2 / static_cast<double>(r2.size()), 1.0, 0.05);
}

// Later HRUs of a subbasin copy the first HRU's weather every day and draw
// nothing; the first HRU of the next subbasin draws its own (with the same
// seeds and statistics it draws in step with HRU 1).
TEST_F(CenturyRun, LaterHrusOfASubbasinCopy) {
    EXPECT_TRUE(copies_ok_);
    const Parm& p = *p_;
    EXPECT_EQ(p.rndseed(p.idg(1), 2), seed2_before_);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(p.rndseed(k, 3), p.rndseed(k, 1)) << "stream " << k;
    EXPECT_NE(p.rndseed(p.idg(1), 3), seed2_before_);
    EXPECT_EQ(p.tmx(3), p.tmx(1));
}

// ---- small formulas ----------------------------------------------------

TEST(Weatgn, FirstDayResidualsAreTheFreshDeviates) {
    auto pp = weather_record({1});
    Parm& p = *pp;
    // Deviates from the first uniforms of streams 8, 9, 2 paired with the
    // stored ones (gcycl drew rnd8, rnd9, rnd2 from the same seeds).
    int s8 = p.rndseed(8, 1), s9 = p.rndseed(9, 1), s2 = p.rndseed(2, 1);
    const float e1 = dstn1(p.rnd8(1), aunif(s8));
    const float e2 = dstn1(p.rnd9(1), aunif(s9));
    const float e3 = dstn1(p.rnd2(1), aunif(s2));
    weatgn(p, 1);
    // wgnold is 0: wgncur = B e.
    EXPECT_NEAR(p.wgncur(1, 1), 0.781f * e1, 1e-6f);
    EXPECT_NEAR(p.wgncur(2, 1), 0.328f * e1 + 0.637f * e2, 1e-6f);
    EXPECT_NEAR(p.wgncur(3, 1), 0.238f * e1 - 0.341f * e2 + 0.873f * e3, 1e-6f);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(p.wgnold(i, 1), p.wgncur(i, 1));
    EXPECT_EQ(p.rndseed(8, 1), s8);
    // Second day: A carries yesterday's residuals.
    const float w1 = p.wgncur(1, 1), w2 = p.wgncur(2, 1), w3 = p.wgncur(3, 1);
    const float f1 = dstn1(p.rnd8(1), aunif(s8));
    aunif(s9);
    aunif(s2);
    weatgn(p, 1);
    EXPECT_NEAR(p.wgncur(1, 1), 0.567f * w1 + 0.086f * w2 - 0.002f * w3 + 0.781f * f1, 1e-5f);
}

TEST(Tgen, MinimumAboveMaximumIsLowered) {
    // tmx = x + sd w1; with the maximum's deviation pulled down and the
    // minimum's up, tmn > tmx: tmn = tmx - 0.2 |tmx|.
    struct Case {
        float tmpmx, tmpmn, w1, w2;
        float tmx, tmn;
    };
    // Dry day, wet share 0: x = tmpmx. (10, 8): tmx 10 - 4 x 0 = 10, tmn 8 + 3 x 1 = 11 > 10 -> 8.
    // (-10, -12): tmx -10, tmn -12 + 3 = -9 > -10 -> -10 - 2 = -12.
    const Case cases[] = {{10.0f, 8.0f, 0.0f, 1.0f, 10.0f, 8.0f}, {-10.0f, -12.0f, 0.0f, 1.0f, -10.0f, -12.0f}};
    for (const Case& c : cases) {
        auto pp = weather_record({1});
        Parm& p = *pp;
        station(p, 1);
        set_day(p, 2001, 100);
        for (int m = 1; m <= 12; ++m) {
            p.tmpmx(m, 1) = c.tmpmx;
            p.tmpmn(m, 1) = c.tmpmn;
            p.pr_w(3, m, 1) = 0.0f;
        }
        wgn_month(p);
        p.wgncur(1, 1) = c.w1;
        p.wgncur(2, 1) = c.w2;
        tgen(p, 1);
        EXPECT_FLOAT_EQ(p.tmx(1), c.tmx);
        EXPECT_FLOAT_EQ(p.tmn(1), c.tmn);
    }
}

TEST(Tgen, WetDayIsCoolerBySemiRange) {
    auto pp = weather_record({1});
    Parm& p = *pp;
    station(p, 1);  // 20 / 8, wet share 0.2/0.7
    set_day(p, 2001, 100);
    wgn_month(p);
    p.wgncur(1, 1) = 0.5f;
    tgen(p, 1);
    // x = 20 + 6 x 0.285714 = 21.714286; + 4 x 0.5 = 23.714286.
    EXPECT_NEAR(p.tmx(1), 23.714286f, 1e-5f);
    p.subp(1) = 0.1f;
    tgen(p, 1);
    EXPECT_NEAR(p.tmx(1), 17.714286f, 1e-5f);
}

TEST(Slrgen, DryWetAndFloor) {
    auto pp = weather_record({1});
    Parm& p = *pp;
    station(p, 1);  // solarav 18, wet share 2/7
    set_day(p, 2001, 100);
    wgn_month(p);
    p.hru_rmx(1) = 30.0f;
    p.wgncur(3, 1) = 1.0f;
    slrgen(p, 1);
    // r = 18 / (1 - 1/7) = 21; 21 + 9 x 0.25 = 23.25.
    EXPECT_NEAR(p.hru_ra(1), 23.25f, 1e-4f);
    p.subp(1) = 5.0f;
    slrgen(p, 1);
    // r = 10.5; 10.5 + 19.5 x 0.25 = 15.375.
    EXPECT_NEAR(p.hru_ra(1), 15.375f, 1e-4f);
    p.wgncur(3, 1) = -3.0f;  // 10.5 - 14.625 < 0: 5% of the largest possible
    slrgen(p, 1);
    EXPECT_FLOAT_EQ(p.hru_ra(1), 1.5f);
}

// The triangular draw gives a value above 0 and below 1 (a rescaled draw
// between 0.99 and 1, or below 0.001, passes as it is; only one at or
// beyond the ends is replaced). The climate driver then holds the day's
// humidity to 0.01 .. 0.99.
TEST(Rhgen, StaysWithinBoundsForAnyStatistics) {
    auto pp = weather_record({1});
    Parm& p = *pp;
    station(p, 1);
    set_day(p, 2001, 100);
    const float dewpoints[] = {-30.0f, 0.0f, 6.0f, 20.0f, 40.0f};
    for (float d : dewpoints) {
        for (int m = 1; m <= 12; ++m) p.dewpt(m, 1) = d;
        wgn_month(p);
        for (int n = 0; n < 2000; ++n) {
            p.subp(1) = n % 2 == 0 ? 0.0f : 3.0f;
            rhgen(p, 1);
            ASSERT_GT(p.rhd(1), 0.0f) << d;
            ASSERT_LT(p.rhd(1), 1.0f) << d;
        }
    }
}

TEST(Rhgen, MeanFollowsTheMonthsHumidity) {
    // Dew point 6 in a month of mean 14: h = ee(6)/ee(14) = 0.93551/1.59941
    // = 0.58491; y = 0.9 x 2/7 = 0.25714; dry-day mode c = (h - y)/(1 - y)
    // = 0.44122. The draw is rescaled to have the mode as its mean (bounds
    // 0.157 and 0.760, never clamped).
    auto pp = weather_record({1});
    Parm& p = *pp;
    station(p, 1);
    set_day(p, 2001, 100);
    wgn_month(p);
    double sum = 0;
    const int n = 20000;
    for (int k = 0; k < n; ++k) {
        rhgen(p, 1);
        sum += static_cast<double>(p.rhd(1));
    }
    EXPECT_NEAR(sum / n, 0.44122, 0.01);
}

TEST(Wndgen, MeanSpeed) {
    // u10 = wndav (-ln u)^0.3 with u uniform: mean wndav x Gamma(1.3) =
    // 3 x 0.897471 = 2.69241; spread 3 x sqrt(Gamma(1.6) - Gamma(1.3)^2)
    // = 3 x 0.3299 ~ 1.0, standard error over 20,000 draws 0.007.
    auto pp = weather_record({1});
    Parm& p = *pp;
    station(p, 1);
    set_day(p, 2001, 100);
    double sum = 0;
    const int n = 20000;
    for (int k = 0; k < n; ++k) {
        wndgen(p, 1);
        ASSERT_GE(p.u10(1), 0.0f);
        sum += static_cast<double>(p.u10(1));
    }
    EXPECT_NEAR(sum / n, 2.69241, 0.03);
}

TEST(Ee, SaturationVapourPressure) {
    // exp((16.78 t - 116.9)/(t + 237.3)).
    EXPECT_NEAR(ee(0.0f), 0.61102f, 1e-5f);   // exp(-116.9/237.3)
    EXPECT_NEAR(ee(20.0f), 2.33960f, 1e-4f);  // exp(218.7/257.3)
    EXPECT_NEAR(ee(-20.0f), 0.12463f, 1e-5f); // exp(-452.5/217.3)
    EXPECT_EQ(ee(-237.3f), 0.0f);
    EXPECT_EQ(ee(-300.0f), 0.0f);  // below the pole of the curve: no vapour, no overflow
}

TEST(Tair, CurveBetweenTheKeptMinimumAndMaximum) {
    auto pp = weather_record({1});
    Parm& p = *pp;
    p.tmn(1) = 4.0f;
    p.tmx(1) = 16.0f;
    // Before 3:00 and 15:00 the kept values are still 0.
    EXPECT_NEAR(tair(p, 1.0f, 1), 0.0f, 1e-6f);
    // 3:00 keeps the minimum 4 (the maximum kept is still 0): 0.5 (4 - 4 cos(-3.1416)) = 4.
    EXPECT_NEAR(tair(p, 3.0f, 1), 4.0f, 1e-3f);
    EXPECT_FLOAT_EQ(tair(p, 15.0f, 1), 16.0f);
    // 9:00: 0.5 (20 + 12 cos(-1.5708)) = 10.
    EXPECT_NEAR(tair(p, 9.0f, 1), 10.0f, 1e-3f);
    EXPECT_NEAR(tair(p, 3.0f, 1), 4.0f, 1e-3f);
    // The next day's values reach the curve only at 3:00 and 15:00.
    p.tmn(1) = 0.0f;
    p.tmx(1) = 30.0f;
    EXPECT_NEAR(tair(p, 9.0f, 1), 10.0f, 1e-3f);
}

}  // namespace
}  // namespace zelk
