// Runoff lag, peak-rate share, peak rate and transmission losses. Values
// worked from the store, rational-formula and channel-loss equations; the
// drawn shares from the generator and the triangular inverse by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "land/one_hru.h"
#include "land/peak.h"

namespace zelk {
namespace {

using land_test::one_hru;
using land_test::subdaily;

TEST(SurfstH2o, DailyStoreReleasesItsShare) {
    struct Case {
        float brt, store, surfq, qday, left;
    };
    const Case cases[] = {
        {0.3f, 10.0f, 5.0f, 4.5f, 10.5f},  // 0.3 x 15
        {1.0f, 10.0f, 5.0f, 15.0f, 0.0f},  // all of it the same day
        {0.3f, 10.0f, 0.0f, 3.0f, 7.0f},   // a dry day still releases
    };
    for (const Case& c : cases) {
        auto p = one_hru();
        p->brt(1) = c.brt;
        p->surf_bs(1, 1) = c.store;
        p->surfq(1) = c.surfq;
        surfst_h2o(*p, 1);
        EXPECT_FLOAT_EQ(p->qday, c.qday) << c.brt << " " << c.surfq;
        EXPECT_FLOAT_EQ(p->surf_bs(1, 1), c.left) << c.brt << " " << c.surfq;
    }
}

TEST(SurfstH2o, StepsCarryTheStoreFromTheEndOfYesterday) {
    // Store 2 mm after yesterday's last step, release 0.5 a step, step
    // runoff 1, 0, 3, 0: stores 3, 1.5, 3.75, 1.875 before release give
    // 1.5, 0.75, 1.875, 0.9375; with 0.5 mm of urban runoff qday = 5.5625.
    auto p = one_hru(1, 4);
    subdaily(*p, 4, 360);
    p->brt(1) = 0.5f;
    p->hhsurf_bs(1, 1, 4) = 2.0f;
    p->hhqday(1) = 1.0f;
    p->hhqday(3) = 3.0f;
    p->ubnrunoff(2) = 0.5f;
    surfst_h2o(*p, 1);
    const float released[] = {1.5f, 0.75f, 1.875f, 0.9375f};
    for (int k = 1; k <= 4; ++k) EXPECT_FLOAT_EQ(p->hhqday(k), released[k - 1]) << k;
    EXPECT_FLOAT_EQ(p->hhsurf_bs(1, 1, 4), 0.9375f);
    EXPECT_FLOAT_EQ(p->qday, 5.5625f);
}

TEST(Alph, DailyShareIsDrawnFromItsOwnStream) {
    // Rain 20 - 5 of melt - 3 of run-on = 12 mm: upper limit
    // 1 - exp(-125 / 17) = 0.999359. Stream 6 seed 1094585182 gives the
    // seed 1348233672 and u = 0.627820. (0.3 - 0.02083) / (0.999359 -
    // 0.02083) = 0.2853 < u, so x = b - sqrt((b - c)^2 - 2 (b - c) (u (b -
    // a) / 2 - (c - a) / 2)) = 0.442089, rescaled by c / ((a + c + b) / 3):
    // al5 = 0.337235.
    auto p = one_hru();
    p->amp_r(3, 1) = 0.3f;
    p->i_mo = 3;
    p->precipday = 20.0f;
    p->snomlt = 5.0f;
    p->ovrlnd(1) = 3.0f;
    p->rndseed(6, 1) = 1094585182;
    p->rndseed(4, 1) = 67377721;
    alph(*p, 1, 0);
    EXPECT_NEAR(p->al5, 0.337235f, 2e-5f);
    EXPECT_EQ(p->rndseed(6, 1), 1348233672);
    EXPECT_EQ(p->rndseed(4, 1), 67377721);

    // With the drawn share switched off it is the month's value.
    auto q = one_hru();
    q->ised_det = 1;
    q->amp_r(3, 1) = 0.3f;
    q->i_mo = 3;
    q->precipday = 20.0f;
    q->rndseed(6, 1) = 1094585182;
    alph(*q, 1, 0);
    EXPECT_EQ(q->al5, 0.3f);
    EXPECT_EQ(q->rndseed(6, 1), 1094585182);
}

TEST(Alph, ShortStepsTakeTheWettestHalfHour) {
    // Steps 10, 11, 12 hold 2, 6, 4 mm (elements 11 to 13); run-on of
    // 0.96 mm is 0.01 per step. 15-minute steps: windows of two, the
    // wettest 5.99 + 3.99 = 9.98 mm of the day's 12: 0.831667. 30-minute
    // steps: one step, 5.99 / 12 = 0.499167. Hourly steps: the daily draw
    // (here the month's value).
    struct Case {
        int idt;
        float al5;
    };
    const Case cases[] = {{15, 0.831667f}, {30, 0.499167f}, {60, 0.25f}};
    for (const Case& c : cases) {
        auto p = one_hru(1, 96);
        subdaily(*p, 96, c.idt);
        p->ised_det = 1;
        p->amp_r(1, 1) = 0.25f;
        p->i_mo = 1;
        p->precipdt(11) = 2.0f;
        p->precipdt(12) = 6.0f;
        p->precipdt(13) = 4.0f;
        p->subp(1) = 12.0f;
        p->precipday = 12.96f;
        p->ovrlnd(1) = 0.96f;
        alph(*p, 1, 0);
        EXPECT_NEAR(p->al5, c.al5, 1e-5f) << c.idt;
    }
    // A day without rain of its own gets the even share of half an hour.
    auto p = one_hru(1, 96);
    subdaily(*p, 96, 15);
    p->precipdt(11) = 2.0f;
    p->subp(1) = 0.01f;
    alph(*p, 1, 0);
    EXPECT_EQ(p->al5, 0.02083f);
}

TEST(Pkq, RationalFormula) {
    // 1 - exp(2 x 2 x ln(0.6)) = 1 - 0.6^4 = 0.8704 of the runoff within
    // the time of concentration: 0.8704 x 10 / 2 x 1.5 / 3.6 = 1.813333 m3/s.
    auto p = one_hru();
    p->tconc(1) = 2.0f;
    p->al5 = 0.4f;
    p->qday = 10.0f;
    p->hru_km(1) = 1.5f;
    pkq(*p, 1, 0);
    EXPECT_NEAR(p->peakr, 1.813333f, 1e-5f);

    // The subbasin form takes its time, runoff (with the losses) and area.
    auto s = one_hru();
    s->sub_tc(1) = 2.0f;
    s->sub_qd(1) = 8.0f;
    s->sub_tran(1) = 2.0f;
    s->sub_km(1) = 1.5f;
    s->al5 = 0.4f;
    pkq(*s, 1, 1);
    EXPECT_NEAR(s->peakr, 1.813333f, 1e-5f);

    // Without a time of concentration there is no peak.
    auto z = one_hru();
    z->al5 = 0.4f;
    z->qday = 10.0f;
    z->hru_km(1) = 1.5f;
    pkq(*z, 1, 0);
    EXPECT_EQ(z->peakr, 0.0f);
}

// Tributary of conductivity chk mm/h, 2 m wide, 0.5 km long.
std::unique_ptr<Parm> channel(float chk, float qday, float km, float peakr, int steps = 0) {
    auto p = one_hru(1, steps);
    p->ch_k(1, 1) = chk;
    p->ch_w(1, 1) = 2.0f;
    p->ch_l1(1) = 0.5f;
    p->qday = qday;
    p->hru_km(1) = km;
    p->peakr = peakr;
    p->tloss = -1.0f;  // shows whether tran set it
    return p;
}

TEST(Tran, LossLimitedByTheVolume) {
    // 1 mm on 0.1 km2 = 100 m3 at 0.01 m3/s: 2.7778 h; xx = 2.6466 x 10 x
    // 2.7778 / 100 = 0.735167; z = 2.949613, b1 = 0.764674; r2 = -2.949613,
    // ex = 0.052360; loss term -0.2258 x 10 x 2.7778 / b1 x (1 - ex) =
    // -7.772993. The channel could take -loss / ex = 148.45 m3, more than
    // the 100 m3: everything is lost.
    auto p = channel(10.0f, 1.0f, 0.1f, 0.01f);
    tran(*p, 1);
    EXPECT_EQ(p->qday, 0.0f);
    EXPECT_EQ(p->peakr, 0.0f);
    EXPECT_FLOAT_EQ(p->tloss, 1.0f);
}

TEST(Tran, PartLossReducesVolumeAndPeak) {
    // 10 mm on 1 km2 = 10000 m3 at 1 m3/s: 2.7778 h; xx = 0.0367583;
    // z = 0.0831411, b1 = 0.0399604, ex = 0.920221, loss term -62.61076.
    // qday = (0.920221 x 10000 - 62.61076) / 1000 = 9.139602 mm;
    // peakr = 0.920221 + (-62.61076 - 0.079779 x 10000) / 10000 = 0.834182.
    auto p = channel(50.0f, 10.0f, 1.0f, 1.0f);
    tran(*p, 1);
    EXPECT_NEAR(p->qday, 9.139602f, 2e-4f);
    EXPECT_NEAR(p->peakr, 0.834182f, 2e-5f);
    EXPECT_NEAR(p->tloss, 10.0f - 9.139602f, 2e-4f);
}

TEST(Tran, StepsLoseTheirShare) {
    // The case above in hourly steps: 10 mm released as 4 mm of pervious
    // runoff in step 3, 4 and 2 mm of pervious and impervious runoff in
    // step 4; 9.139602 of 10 mm reach the stream, each step keeps
    // 0.9139602 of its water.
    auto p = channel(50.0f, 10.0f, 1.0f, 1.0f, 24);
    subdaily(*p, 24, 60);
    p->hhqday(3) = 4.0f;
    p->hhqday(4) = 4.0f;
    p->ubnrunoff(4) = 2.0f;
    tran(*p, 1);
    EXPECT_NEAR(p->hhqday(3), 4.0f * 0.9139602f, 1e-4f);
    EXPECT_NEAR(p->ubnrunoff(4), 2.0f * 0.9139602f, 1e-4f);
    EXPECT_NEAR(p->hhqday(3) + p->hhqday(4) + p->ubnrunoff(4), p->qday, 1e-5f);
    EXPECT_EQ(p->hhqday(5), 0.0f);
}

TEST(Tran, ChannelsThatLoseNothing) {
    // xx of 1 or more: 0.1 m3 at 0.0001 m3/s gives xx = 367.6.
    auto p = channel(50.0f, 0.01f, 0.01f, 0.0001f);
    tran(*p, 1);
    EXPECT_EQ(p->qday, 0.01f);
    EXPECT_EQ(p->peakr, 0.0001f);
    EXPECT_EQ(p->tloss, 0.0f);
    // A tributary of conductivity 0 takes nothing and leaves tloss alone.
    auto q = channel(0.0f, 10.0f, 1.0f, 1.0f);
    tran(*q, 1);
    EXPECT_EQ(q->qday, 10.0f);
    EXPECT_EQ(q->tloss, -1.0f);
    // An HRU without area carries no volume: no loss, nothing undefined.
    auto z = channel(50.0f, 10.0f, 0.0f, 1.0f);
    tran(*z, 1);
    EXPECT_EQ(z->qday, 10.0f);
    EXPECT_EQ(z->tloss, 0.0f);
}

}  // namespace
}  // namespace zelk
