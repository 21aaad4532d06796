// Water temperature of the subbasin: the default from the seven previous
// days' air temperature, the mix of the parameter sets, and the finish in
// the subbasin sums.
#include <gtest/gtest.h>

#include "network/network_fixture.h"
#include "network/stream_temperature.h"
#include "network/sums.h"

namespace zelk {
namespace {

using test::small_basin;

TEST(StreamTemperature, TheDefaultFollowsTheSevenPreviousDays) {
    auto p = small_basin();
    for (int d = 1; d <= 30; ++d) p->tmpav_laghru(d, 1) = d <= 7 ? static_cast<float>(d) : 100.0f;
    p->tmpav(1) = -40.0f;  // today's does not count
    // Mean of 1..7 = 4; 0.75 x 4 + 5 = 8 deg C.
    EXPECT_FLOAT_EQ(stream_air_temperature(*p, 1), 4.0f);
    EXPECT_FLOAT_EQ(default_water_temperature(*p, 1), 8.0f);
    // Early in the run the days not yet simulated count as 0 deg C.
    auto q = small_basin();
    for (int d = 1; d <= 3; ++d) q->tmpav_laghru(d, 1) = 7.0f;
    EXPECT_FLOAT_EQ(stream_air_temperature(*q, 1), 3.0f);
}

std::unique_ptr<Parm> sets_basin() {
    auto p = small_basin();
    p->inum1 = 1;
    p->wtmpset(1) = 2;
    p->gwtmp_ann.create("gwtmp_ann", 3);
    p->gwtmp_ann(2) = 9.0f;  // curyr 2
    // Set 1: days 1-180; set 2: days 181-365.
    const float sets[2][5] = {{1, 180, 1.0f, 1.0f, 1.0f}, {181, 365, 2.0f, 0.5f, 0.8f}};
    for (int n = 1; n <= 2; ++n)
        for (int k = 1; k <= 5; ++k) p->wtmppara(1, n, k) = sets[n - 1][k - 1];
    p->sub_wyld(1) = 10.0f;
    p->sub_snom(1) = 2.0f;
    p->sub_qd(1) = 4.0f;
    p->sub_subp(1) = 6.0f;
    p->sub_gwq(1) = 3.0f;
    p->tmpav(1) = 15.0f;
    return p;
}

TEST(CalSubwtmp2, MixesSnowmeltGroundwaterAndTheRestBySeason) {
    auto p = sets_basin();
    p->iida = 366;  // in no set: the last
    // W = 4 x 2 / (6 + 2) = 1 mm; (2 x 0.1 x 1 + 9 x 0.5 x 3 + 15 x 0.8 x
    // (10 - 1 - 3)) / 10 = (0.2 + 13.5 + 72) / 10 = 8.57 deg C.
    EXPECT_NEAR(cal_subwtmp2(*p), 8.57f, 1e-5f);
    p->iida = 100;  // set 1: (0.1 + 27 + 90) / 10
    EXPECT_NEAR(cal_subwtmp2(*p), 11.71f, 1e-5f);
    // No snowmelt, or snowmelt without surface runoff: W = 0.
    p->iida = 200;
    p->sub_snom(1) = 0.0f;
    EXPECT_NEAR(cal_subwtmp2(*p), (13.5f + 15.0f * 0.8f * 7.0f) / 10.0f, 1e-5f);
    p->sub_snom(1) = 2.0f;
    p->sub_qd(1) = 0.0f;
    EXPECT_NEAR(cal_subwtmp2(*p), (13.5f + 15.0f * 0.8f * 7.0f) / 10.0f, 1e-5f);
}

TEST(CalSubwtmp2, LimitsAtTheEdges) {
    auto p = sets_basin();
    p->sub_wyld(1) = 9.0e-5f;
    EXPECT_EQ(cal_subwtmp2(*p), 0.1f);
    // A freezing first HRU counts as 0.1 deg C; the result is never below 0.1.
    p = sets_basin();
    p->tmpav(1) = -10.0f;
    p->gwtmp_ann(2) = 0.0f;
    p->sub_snom(1) = 0.0f;
    p->sub_gwq(1) = 0.0f;
    p->iida = 200;
    EXPECT_EQ(cal_subwtmp2(*p), 0.1f);  // 0.1 x 0.8 x 10 / 10 = 0.08, raised
    // A subbasin without HRUs has no first HRU to read.
    p->sub_hru(1) = p->mhru + 1;
    p->tmpav.fill(30.0f);
    p->wtmppara(1, 2, 5) = 10.0f;
    EXPECT_FLOAT_EQ(cal_subwtmp2(*p), 0.1f * 10.0f);
}

// Two HRUs summed into subbasin 1 and its location 5.
void sum_subbasin(Parm& p) {
    p.inum1 = 1;
    p.ihout = 5;
    for (int j = 1; j <= 2; ++j) {
        p.ihru = j;
        p.iihru = j;
        virtual_(p);
    }
}

TEST(StreamTemperature, TheSubbasinsWaterIsTheYieldWeightedMean) {
    auto p = small_basin();
    for (int d = 1; d <= 7; ++d) {
        p->tmpav_laghru(d, 1) = 4.0f;   // water 8 deg C
        p->tmpav_laghru(d, 2) = 12.0f;  // water 14 deg C
    }
    p->qdr(1) = 4.0f;  // 0.25 x 4 = 1 mm at 8, 0.75 x 4 = 3 mm at 14
    p->qdr(2) = 4.0f;
    sum_subbasin(*p);
    EXPECT_FLOAT_EQ(p->sub_wtmp(1), (8.0f + 3.0f * 14.0f) / 4.0f);
    EXPECT_FLOAT_EQ(p->varoute(1, 5), 12.5f);
    // A yield of 0.1 mm or less has no temperature.
    auto q = small_basin();
    q->tmpav_laghru(1, 1) = q->tmpav_laghru(1, 2) = 20.0f;
    q->qdr(2) = 0.12f;  // 0.09 mm
    sum_subbasin(*q);
    EXPECT_EQ(q->varoute(1, 5), 0.0f);
    // Parameter sets replace the mean.
    auto r = small_basin();
    r->wtmpset(1) = 1;
    r->gwtmp_ann.create("gwtmp_ann", 3);
    r->qdr(1) = r->qdr(2) = 4.0f;
    r->wtmppara(1, 1, 2) = 365.0f;
    r->wtmppara(1, 1, 5) = 1.0f;
    r->tmpav(1) = 17.0f;  // the first HRU's air
    sum_subbasin(*r);
    EXPECT_FLOAT_EQ(r->varoute(1, 5), 17.0f);
}

}  // namespace
}  // namespace zelk
