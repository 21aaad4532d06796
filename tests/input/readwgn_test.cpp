// Weather-generator statistics reader: the complete file and what it
// derives, the latitude and dormancy rules, the wet-day corrections, the
// rain correction draws, the soil start month, and the fatal cases.
#include <gtest/gtest.h>

#include <string>

#include "input/input.h"
#include "land/random.h"
#include "bound_cases.h"
#include "startup_fixture.h"

namespace zelk {
namespace {

using startup_test::BoundCase;
using startup_test::expect_bounds_end_the_run;
using startup_test::make_parm;
using startup_test::TempProject;

constexpr const char* kWgn = "station.wgn";
constexpr int kSub = 2;  // the subbasin read; its HRUs are 2 and 3

// Line of 12 fields of 6 columns.
std::string months(const std::string& field, int n = 12) {
    std::string l;
    for (int m = 0; m < n; ++m) l += std::string(6 - field.size(), ' ') + field;
    return l;
}

std::unique_ptr<Parm> sized(int mhru = 3) {
    SmallCounts c;
    c.mhru = mhru;
    c.msub = 2;
    c.mlyr = 5;
    auto p = make_parm(c);
    const int nd[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    for (int m = 1; m <= 13; ++m) p->ndays(m) = nd[m - 1];
    gcycl(*p);
    p->i = kSub;
    p->nhru = 1;
    p->hrutot(kSub) = 2;
    p->sol_nly(2) = 3;
    p->sol_nly(3) = 2;
    p->irelh(kSub) = 1;
    p->ireg(kSub) = 1;
    p->pcf.fill(1.0f);
    p->dorm_hr = -1.0f;
    p->ffcb = 0.0f;
    p->adj_pkr = 1.0f;
    p->idist = 0;
    p->idaf = 1;
    return p;
}

void read_wgn(Parm& p) {
    p.units.open_read(114, kWgn);
    readwgn(p);
}

std::unique_ptr<Parm> read_wgn() {
    auto p = sized();
    read_wgn(*p);
    return p;
}

TEST(Readwgn, CompleteFileAndItsDerivedValues) {
    TempProject tp("input/wgn");
    auto p = read_wgn();
    const Parm& q = *p;
    EXPECT_FLOAT_EQ(q.wlat(kSub), 38.5f);
    EXPECT_FLOAT_EQ(q.welev(kSub), 250.0f);
    EXPECT_FLOAT_EQ(q.tmpmx(7, kSub), 31.0f);
    EXPECT_FLOAT_EQ(q.tmpmn(12, kSub), -4.0f);
    EXPECT_FLOAT_EQ(q.tmpstdmx(1, kSub), 4.0f);
    EXPECT_FLOAT_EQ(q.tmpstdmn(1, kSub), 3.5f);
    EXPECT_FLOAT_EQ(q.pcp_stat(5, 2, kSub), 8.0f);
    EXPECT_FLOAT_EQ(q.pcp_stat(1, 3, kSub), 1.5f);
    EXPECT_FLOAT_EQ(q.pcp_stat(3, 3, kSub), 0.2f);  // skew 0 raised to the floor
    EXPECT_FLOAT_EQ(q.solarav(6, kSub), 10.0f);
    EXPECT_FLOAT_EQ(q.dewpt(6, kSub), 0.6f);
    EXPECT_FLOAT_EQ(q.wndav(6, kSub), 3.0f);
    EXPECT_EQ(q.irelh(kSub), 1);  // fractions: relative humidity

    // Station latitude taken for a blank subbasin latitude.
    EXPECT_FLOAT_EQ(q.sub_lat(kSub), 38.5f);
    EXPECT_NEAR(q.latsin(kSub), 0.622513f, 1e-5f);
    EXPECT_NEAR(q.latcos(kSub), 0.782610f, 1e-5f);
    EXPECT_NEAR(q.daylmn(kSub), 9.30210f, 1e-4f);

    // January: good probabilities 0.2 / 0.5 over 31 days.
    EXPECT_FLOAT_EQ(q.pr_w(1, 1, kSub), 0.2f);
    EXPECT_FLOAT_EQ(q.pr_w(2, 1, kSub), 0.5f);
    EXPECT_NEAR(q.pr_w(3, 1, kSub), 0.2f / 0.7f, 1e-6f);
    EXPECT_NEAR(q.pcp_stat(1, 1, kSub), 6.774194f, 1e-5f);
    // February: 0.3 / 0.2 replaced from the 8 wet days of 28.
    EXPECT_NEAR(q.pr_w(1, 2, kSub), 0.75f * 8.0f / 28.0f, 1e-6f);
    EXPECT_NEAR(q.pr_w(2, 2, kSub), 0.75f * 8.0f / 28.0f + 0.25f, 1e-6f);
    EXPECT_NEAR(q.pr_w(3, 2, kSub), 8.0f / 28.0f, 1e-6f);
    EXPECT_FLOAT_EQ(q.pcp_stat(2, 1, kSub), 6.875f);

    EXPECT_NEAR(q.amp_r(1, kSub), 0.248096f, 1e-5f);
    EXPECT_NEAR(q.amp_r(2, kSub), 0.249188f, 1e-5f);

    EXPECT_FLOAT_EQ(q.phutot(kSub), 4552.5f);
    EXPECT_NEAR(q.tmp_an(kSub), 298.0f / 24.0f, 1e-5f);
    EXPECT_NEAR(q.pcpdays(kSub), 104.285714f, 1e-3f);
    EXPECT_EQ(q.ireg(kSub), 2);  // 860 mm

    for (int h = 2; h <= 3; ++h) {
        EXPECT_NEAR(q.ffc(h), 0.389368f, 1e-5f) << h;
        EXPECT_FLOAT_EQ(q.dormhr(h), 0.925f) << h;
        EXPECT_FLOAT_EQ(q.sol_tmp(1, h), 0.0f) << h;  // January: (5 - 5) / 2
    }
    EXPECT_EQ(q.ffc(1), 0.0f);  // an HRU of another subbasin
    EXPECT_EQ(q.ihru, 3);
    EXPECT_FALSE(q.units.is_open(114));

    // Rain corrections: close to 1 for a moderate skew, never the initial 1.
    for (int m = 1; m <= 12; ++m) {
        EXPECT_GT(q.pcf(m, kSub), 0.5f) << m;
        EXPECT_LT(q.pcf(m, kSub), 1.5f) << m;
        EXPECT_NE(q.pcf(m, kSub), 1.0f) << m;
    }
}

TEST(Readwgn, SoilStartTemperatureFromTheFirstMonthAndLayerCount) {
    TempProject tp("input/wgn");
    auto p = sized();
    p->sol_tmp.fill(-99.0f);
    p->idaf = 59;  // last day of February: (7 - 3) / 2
    read_wgn(*p);
    EXPECT_FLOAT_EQ(p->sol_tmp(3, 2), 2.0f);
    EXPECT_FLOAT_EQ(p->sol_tmp(4, 2), -99.0f);  // below the profile
    EXPECT_FLOAT_EQ(p->sol_tmp(2, 3), 2.0f);
    EXPECT_FLOAT_EQ(p->sol_tmp(3, 3), -99.0f);

    TempProject tp2("input/wgn");
    auto q = sized();
    q->idaf = 60;  // 1 March
    read_wgn(*q);
    EXPECT_FLOAT_EQ(q->sol_tmp(1, 2), 6.5f);
}

TEST(Readwgn, LatitudeDayLengthAndDormancy) {
    struct Case {
        float sub_lat;
        float dorm_hr;
        float lat;     // latitude used
        float dormhr;
        bool no_min_day;
    };
    const Case cases[] = {
        {0.0f, -1.0f, 38.5f, 0.925f, false},   // blank: station latitude
        {-35.0f, -1.0f, 38.5f, 0.925f, false}, // negative: station latitude
        {45.0f, -1.0f, 45.0f, 1.0f, false},
        {30.0f, -1.0f, 30.0f, 0.5f, false},
        {19.9f, -1.0f, 19.9f, -1.0f, false},
        {70.0f, -1.0f, 70.0f, 1.0f, true},     // polar: no shortest day
        {45.0f, 0.0f, 45.0f, 0.0f, false},     // basin value 0 kept
        {45.0f, 2.5f, 45.0f, 2.5f, false},
    };
    for (const Case& c : cases) {
        TempProject tp("input/wgn");
        auto p = sized();
        p->sub_lat(kSub) = c.sub_lat;
        p->dorm_hr = c.dorm_hr;
        read_wgn(*p);
        EXPECT_FLOAT_EQ(p->sub_lat(kSub), c.lat) << c.sub_lat;
        EXPECT_FLOAT_EQ(p->dormhr(3), c.dormhr) << c.sub_lat << " " << c.dorm_hr;
        if (c.no_min_day) {
            EXPECT_EQ(p->daylmn(kSub), 0.0f);
        } else {
            EXPECT_GT(p->daylmn(kSub), 0.0f) << c.sub_lat;
        }
    }
}

TEST(Readwgn, HumidityKindRainRegionAndStartWater) {
    {
        TempProject tp("input/wgn");
        TempProject::set_line(kWgn, 17, months("0.60", 11) + " 12.00");
        auto p = read_wgn();
        EXPECT_EQ(p->irelh(kSub), 0);  // a dew point in deg C
    }
    struct Case {
        std::string rain;  // every month, mm (F6.1)
        int ireg;
    };
    const Case cases[] = {{"  40.0", 1}, {"  50.0", 2}, {"  90.0", 3}};
    for (const Case& c : cases) {
        TempProject tp("input/wgn");
        TempProject::set_line(kWgn, 9, months(c.rain));
        auto p = read_wgn();
        EXPECT_EQ(p->ireg(kSub), c.ireg) << c.rain;
    }
    {
        // 800 mm a year and no basin value.
        TempProject tp("input/wgn");
        TempProject::set_line(kWgn, 9, std::string(" 120.0") + months("  68.0", 10) + "   0.0");
        auto p = read_wgn();
        EXPECT_NEAR(p->ffc(2), 0.342902f, 1e-5f);
        // December: no rain gives the largest half-hour share.
        EXPECT_FLOAT_EQ(p->amp_r(12, kSub), 0.95f);
    }
    {
        TempProject tp("input/wgn");
        auto p = sized();
        p->ffcb = 0.8f;
        read_wgn(*p);
        EXPECT_FLOAT_EQ(p->ffc(2), 0.8f);
        EXPECT_FLOAT_EQ(p->ffc(3), 0.8f);
    }
}

TEST(Readwgn, WetDayCorrections) {
    // March with no wet days and bad probabilities: 0.1 wet days.
    TempProject tp("input/wgn");
    TempProject::set_line(kWgn, 12, "  0.20  0.30  0.00" + months("0.20", 9));
    TempProject::set_line(kWgn, 14, "  8.00  8.00  0.00" + months("8.00", 9));
    auto p = read_wgn();
    EXPECT_NEAR(p->pr_w(1, 3, kSub), 0.75f * 0.1f / 31.0f, 1e-7f);
    EXPECT_NEAR(p->pr_w(2, 3, kSub), 0.75f * 0.1f / 31.0f + 0.25f, 1e-6f);
    EXPECT_NEAR(p->pr_w(3, 3, kSub), 0.1f / 31.0f, 1e-7f);
    EXPECT_NEAR(p->pcp_stat(3, 1, kSub), 700.0f, 1e-2f);
}

TEST(Readwgn, HalfHourShareLimits) {
    // A small smoothed maximum and a large adjustment reach the limits.
    TempProject tp("input/wgn");
    TempProject::set_line(kWgn, 15, months("  0.00"));
    auto p = read_wgn();
    for (int m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(p->amp_r(m, kSub), 0.1f) << m;

    TempProject tp2("input/wgn");
    auto q = sized();
    q->adj_pkr = 10.0f;
    read_wgn(*q);
    for (int m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(q->amp_r(m, kSub), 0.95f) << m;

    // y x pcpd of exactly 0.5 (1 year, February's 0.5 wet days): the log is 0.
    TempProject tp3("input/wgn");
    TempProject::set_line(kWgn, 4, " RAIN_YRS =    1.00");
    TempProject::set_line(kWgn, 12, "  0.20  0.30" + months("0.20", 10));
    TempProject::set_line(kWgn, 14, "  8.00  0.50" + months("8.00", 10));
    auto r = read_wgn();
    EXPECT_FLOAT_EQ(r->amp_r(2, kSub), 0.1f);
}

// A month with a tiny wet-day count, little rain and a large half-hour
// maximum gives a ratio of which exp overflows: the share takes its floor.
TEST(Readwgn, HalfHourShareOfAnAlmostDryMonthTakesItsFloor) {
    TempProject tp("input/wgn");
    TempProject::set_line(kWgn, 9, "   0.1" + months("60.0", 11));
    TempProject::set_line(kWgn, 12, "0.0010" + months("0.20", 11));  // 0.031 wet days
    TempProject::set_line(kWgn, 13, "0.0020" + months("0.50", 11));
    TempProject::set_line(kWgn, 15, "200.00200.00" + months("10.00", 9) + "200.00");
    auto p = read_wgn();
    EXPECT_FLOAT_EQ(p->amp_r(1, kSub), 0.1f);
    EXPECT_GT(p->amp_r(4, kSub), 0.1f);  // an ordinary month keeps its share
}

TEST(Readwgn, RainCorrectionDrawsFromAPrivateSeed) {
    TempProject tp("input/wgn");
    auto a = read_wgn();
    auto b = read_wgn();
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(a->pcf(m, kSub), b->pcf(m, kSub)) << m;
    // The stream itself is not advanced.
    auto fresh = sized();
    for (int j = 1; j <= 3; ++j) {
        for (int k = 1; k <= 10; ++k) EXPECT_EQ(a->rndseed(k, j), fresh->rndseed(k, j));
    }

    // The rain-amount stream of HRU 2 (the subbasin's number) is the one used.
    auto c = sized();
    c->rndseed(c->idg(3), 2) = 12345;
    read_wgn(*c);
    auto d = sized();
    d->rndseed(d->idg(3), 1) = 12345;
    d->rndseed(d->idg(3), 3) = 12345;
    read_wgn(*d);
    bool differs = false;
    for (int m = 1; m <= 12; ++m) differs = differs || c->pcf(m, kSub) != a->pcf(m, kSub);
    EXPECT_TRUE(differs);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(d->pcf(m, kSub), a->pcf(m, kSub)) << m;

    // Other amount distributions leave the corrections as they were.
    auto e = sized();
    e->idist = 1;
    read_wgn(*e);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(e->pcf(m, kSub), 1.0f) << m;
}

TEST(Readwgn, SubbasinWithoutHrus) {
    TempProject tp("input/wgn");
    auto p = sized();
    p->hrutot(kSub) = 0;
    p->ihru = 7;
    read_wgn(*p);
    EXPECT_EQ(p->ihru, 7);
    EXPECT_EQ(p->ffc(2), 0.0f);
    EXPECT_FLOAT_EQ(p->wlat(kSub), 38.5f);
}

TEST(ReadwgnDeath, MissingLinesUnreadableValuesAndTooManyHrus) {
    for (int keep : {0, 1, 4, 17}) {
        TempProject tp("input/wgn");
        TempProject::keep_lines(kWgn, keep);
        EXPECT_EXIT(read_wgn(), ::testing::ExitedWithCode(1), "unit 114.*station.wgn") << keep;
    }
    {
        TempProject tp("input/wgn");
        TempProject::set_line(kWgn, 6, " -5.00 -3.00  x.00" + months("1.00", 9));
        EXPECT_EXIT(read_wgn(), ::testing::ExitedWithCode(1), "unit 114.*station.wgn.*line 6");
    }
    {
        TempProject tp("input/wgn");
        TempProject::set_line(kWgn, 2, " LATITUDE =   ab.cd");
        EXPECT_EXIT(read_wgn(), ::testing::ExitedWithCode(1), "unit 114.*station.wgn.*line 2");
    }
    {
        TempProject tp("input/wgn");
        EXPECT_EXIT(
            {
                auto p = sized();
                p->hrutot(kSub) = 3;  // HRUs 2..4 in a table of 3
                read_wgn(*p);
            },
            ::testing::ExitedWithCode(1), "station.wgn.*HRUs 2 to 4; the HRU table holds 3");
    }
}

// A value outside its bound ends the run naming the file, the line, the
// month and the value: a standard deviation of -99999 (which drives the
// generated temperatures and the evapotranspiration off any scale), a skew
// whose rain correction overflows, a temperature whose heat units
// overflow, a latitude past the pole, a probability
// above 1, a monthly rain beyond any climate, a value that is not a number.
TEST(ReadwgnDeath, ValuesOutsideTheirBoundsEndTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const BoundCase cases[] = {
        {7, "  4.00-99999" + months("4.00", 10), "station\\.wgn\", line 7: TMPSTDMX \\(month 2\\) -999\\.99 is outside 0 to 100"},
        {11, "1.0e38" + months("1.50", 11), "line 11: PCPSKW \\(month 1\\) 1e\\+38 is above 100"},
        {5, "1.0e38" + months("7.00", 11), "line 5: TMPMX \\(month 1\\) 1e\\+38 is outside -100 to 100"},
        {2, " LATITUDE =   91.00", "line 2: LATITUDE 91 is outside -90 to 90"},
        {12, months("0.20", 11) + "  1.50", "line 12: PR_W1 \\(month 12\\) 1\\.5 is above 1"},
        {9, "9999.0" + months("60.0", 11), "line 9: PCPMM \\(month 1\\) 9999 is outside 0 to 5000"},
        {16, "   NaN" + months("10.00", 11), "line 16: SOLARAV \\(month 1\\) nan is not a finite number"},
    };
    expect_bounds_end_the_run({.folder = "input/wgn", .file = kWgn}, cases, [] { read_wgn(); });
}

// Values that a default replaces when they are too small are not refused,
// however small: the skew (at least 0.2), a wet-after-dry probability not
// above 0 (from the wet days), the years of record (below 1: 10).
TEST(Readwgn, ValuesThatTakeTheirDefaultsAreNotRefused) {
    TempProject tp("input/wgn");
    TempProject::set_line(kWgn, 11, "-1.e30" + months("1.50", 11));
    TempProject::set_line(kWgn, 12, "-99.00" + months("0.20", 11));
    TempProject::set_line(kWgn, 4, " RAIN_YRS = -9999.0");
    auto p = read_wgn();
    EXPECT_FLOAT_EQ(p->pcp_stat(1, 3, kSub), 0.2f);
    EXPECT_NEAR(p->pr_w(1, 1, kSub), 0.75f * 8.0f / 31.0f, 1e-6f);
    TempProject tp2("input/wgn");
    auto q = read_wgn();
    EXPECT_FLOAT_EQ(p->amp_r(5, kSub), q->amp_r(5, kSub));  // 10 years, as the fixture says
}

}  // namespace
}  // namespace zelk
