// Water-use shares, times of concentration, release factors, bank storage
// factors and the sub-daily unit hydrographs.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "input/initialise.h"
#include "startup_fixture.h"

namespace zelk {
namespace {

using startup_test::make_parm;
using ::testing::ExitedWithCode;

// Subbasin 1 (5 of 10 km2) holds HRUs 1 (2 km2) and 2 (3 km2), subbasin 2
// HRU 3. Tributary channel 2 km, n 0.05, slope 0.01.
std::unique_ptr<Parm> basin(int nstep = 24) {
    SmallCounts c;
    c.mhru = 3;
    c.msub = 2;
    c.mch = 3;
    c.nstep = nstep;
    auto p = make_parm(c);
    Parm& q = *p;
    q.nhru = 3;
    q.da_km = 10.0f;
    q.sub_fr(1) = 0.5f;
    q.sub_fr(2) = 0.5f;
    q.sub_km(1) = 5.0f;
    q.sub_km(2) = 5.0f;
    q.hru1(1) = 1;
    q.hru1(2) = 3;
    const int sub[] = {1, 1, 2};
    const float dafr[] = {0.2f, 0.3f, 0.5f}, sl[] = {50.0f, 100.0f, 50.0f}, n[] = {0.1f, 0.2f, 0.1f},
                slp[] = {0.04f, 0.02f, 0.04f};
    for (int j = 1; j <= 3; ++j) {
        q.hru_sub(j) = sub[j - 1];
        q.hru_dafr(j) = dafr[j - 1];
        q.hru_fr(j) = dafr[j - 1] / 0.5f;
        q.slsubbsn(j) = sl[j - 1];
        q.ov_n(j) = n[j - 1];
        q.hru_slp(j) = slp[j - 1];
        q.ch_l1(j) = 2.0f;
        q.surlag(j) = 4.0f;
        q.slsoil(j) = 50.0f;
        q.sol_nly(j) = 2;
        q.sol_k(1, j) = 5.0f;
        q.sol_k(2, j) = 20.0f;
        q.gdrain(j) = 24.0f;
        q.alpha_bf(j) = 0.048f;
    }
    for (int k = 1; k <= 2; ++k) {
        q.ch_n(1, k) = 0.05f;
        q.ch_s(1, k) = 0.01f;
    }
    q.lat_ttime(1) = 4.0f;  // days, given in the HRU file
    q.ldrain(1) = 2;
    q.alpha_bnk(2) = 0.1f;
    // Main channel of reach 1: 10 m wide, 1 m deep, side slope 2.
    q.ch_l2(1) = 3.0f;
    q.ch_d(1) = 1.0f;
    q.ch_w(2, 1) = 10.0f;
    q.chside(1) = 2.0f;
    q.ch_n(2, 1) = 0.014f;
    q.ch_s(2, 1) = 1.0e-4f;
    return p;
}

TEST(Hydroinit, TimesOfConcentrationAndReleaseFactors) {
    auto p = basin();
    Parm& q = *p;
    hydroinit(q);
    // Overland: 0.0556 (50 x 0.1)^0.6 / 0.04^0.3 = 0.383565 h;
    // 0.0556 (100 x 0.2)^0.6 / 0.02^0.3 = 1.084885 h.
    EXPECT_NEAR(q.t_ov(1), 0.383565f, 1e-5f);
    EXPECT_NEAR(q.t_ov(2), 1.084885f, 1e-5f);
    // Channel time 0.62 L n^0.75 / (A^0.125 s^0.375): over the subbasin
    // (2 km, 5 km2) 0.602945 h, the last HRU's value stays: 1.687831 h.
    EXPECT_NEAR(q.sub_tc(1), 1.687831f, 1e-5f);
    // Tributary lengths scaled by the HRU share: 2 x 0.2/0.5, 2 x 0.3/0.5.
    EXPECT_NEAR(q.ch_l1(1), 0.8f, 1e-6f);
    EXPECT_NEAR(q.ch_l1(2), 1.2f, 1e-6f);
    EXPECT_NEAR(q.tconc(1), 0.654011f, 1e-5f);
    EXPECT_NEAR(q.tconc(2), 1.470506f, 1e-5f);
    // Delivery: sqrt(tconc / sub_tc) with sub_tc as the HRU itself left it:
    // sqrt(0.654011 / 0.986510) and sqrt(1.470506 / 1.687831).
    EXPECT_NEAR(q.dr_sub(1), 0.814220f, 1e-5f);
    EXPECT_NEAR(q.dr_sub(2), 0.933402f, 1e-5f);
    // Daily runoff release 1 - exp(-4 / tconc).
    EXPECT_NEAR(q.brt(1), 0.997793f, 1e-5f);
    EXPECT_NEAR(q.brt(2), 0.934135f, 1e-5f);
    // Lateral: 4 days given -> 1 - exp(-0.25); computed 10.4 x 50 / 20 =
    // 26 days -> 1 - exp(-1/26).
    EXPECT_NEAR(q.lat_ttime(1), 0.221199f, 1e-6f);
    EXPECT_NEAR(q.lat_ttime(2), 0.0377313f, 1e-6f);
    // Tile: lag 24 h with drains -> 1 - exp(-1); no drains -> 0.
    EXPECT_NEAR(q.tile_ttime(1), 0.632121f, 1e-6f);
    EXPECT_EQ(q.tile_ttime(2), 0.0f);
    // Bank storage: none given takes the first HRU's baseflow factor.
    EXPECT_FLOAT_EQ(q.alpha_bnk(1), 0.048f);
    EXPECT_NEAR(q.alpha_bnke(1), 0.953134f, 1e-6f);
    EXPECT_FLOAT_EQ(q.alpha_bnk(2), 0.1f);
    EXPECT_NEAR(q.alpha_bnke(2), std::exp(-0.1f), 1e-7f);
    // Reach 1 has a main channel: its table (bankfull area (6 + 2) x 1);
    // subbasin 2 has none.
    EXPECT_FLOAT_EQ(q.phi(1, 1), 8.0f);
    EXPECT_FLOAT_EQ(q.phi(6, 1), 6.0f);
    EXPECT_EQ(q.phi(1, 2), 0.0f);
    // Daily run: no unit hydrograph.
    EXPECT_EQ(q.itb(1), 0);
    EXPECT_EQ(q.uh(1, 1), 0.0f);
}

TEST(Hydroinit, ReleaseFactorCases) {
    {  // sub-daily step of 30 minutes: the lag per step
        auto p = basin();
        p->ievent = 1;
        p->idt = 30;
        p->iuh = 1;
        hydroinit(*p);
        EXPECT_NEAR(p->brt(1), 1.0f - std::exp(-4.0f / (0.654011f / 0.5f)), 1e-5f);  // 0.953021
    }
    {  // the second project pass releases all of it
        auto p = basin();
        p->isproj = 2;
        hydroinit(*p);
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(p->brt(j), 1.0f);
    }
    {  // a tile lag of 0.01 h or less: no tile release
        auto p = basin();
        p->gdrain(1) = 0.01f;
        hydroinit(*p);
        EXPECT_EQ(p->tile_ttime(1), 0.0f);
    }
    {  // no overland roughness and no tributary: no travel time, all released
        auto p = basin();
        p->ov_n(3) = 0.0f;
        p->ch_l1(3) = 0.0f;
        hydroinit(*p);
        EXPECT_EQ(p->tconc(3), 0.0f);
        EXPECT_EQ(p->brt(3), 1.0f);
        EXPECT_EQ(p->dr_sub(3), 0.95f);
    }
    {  // an HRU without area (outside every routing unit): no channel time
        auto p = basin();
        p->hru_dafr(2) = 0.0f;
        hydroinit(*p);
        EXPECT_EQ(p->ch_l1(2), 0.0f);
        EXPECT_NEAR(p->tconc(2), 1.084885f, 1e-5f);
    }
}

TEST(Hydroinit, NegativeRoughnessEndsTheRun) {
    auto p = basin();
    p->ov_n(2) = -0.1f;
    EXPECT_EXIT(hydroinit(*p), ExitedWithCode(1), "HRU 2 .subbasin 1.*Manning's n");
}

TEST(H2omgtInit, WithdrawalSharesAndIrrigationLimit) {
    auto p = basin();
    Parm& q = *p;
    q.hru_fr(1) = 0.25f;
    q.wupnd(3, 1) = 2.0f;
    q.wushal(7, 1) = 4.0f;
    q.wudeep(12, 1) = 1.0f;
    q.sol_sumfc(1) = 120.0f;
    q.sol_sumfc(2) = 80.0f;
    q.divmax(1) = 0.0f;
    q.divmax(2) = -5.0f;
    h2omgt_init(q);
    EXPECT_FLOAT_EQ(q.wupnd(3, 1), 0.5f);
    EXPECT_FLOAT_EQ(q.wushal(7, 1), 1.0f);
    EXPECT_FLOAT_EQ(q.wudeep(12, 1), 0.25f);
    EXPECT_FLOAT_EQ(q.divmax(1), 120.0f);
    EXPECT_FLOAT_EQ(q.divmax(2), -5.0f);
}

// A subbasin without travel time (no roughness, no tributary): sub_tc 0,
// so the base time is 0.5 h + tb_adj.
std::unique_ptr<Parm> subdaily(int iuh, float tb_adj, int idt = 60, int nstep = 24) {
    auto p = basin(nstep);
    Parm& q = *p;
    for (int j = 1; j <= 3; ++j) {
        q.ov_n(j) = 0.0f;
        q.ch_l1(j) = 0.0f;
    }
    q.ievent = 1;
    q.idt = idt;
    q.nstep = nstep;
    q.iuh = iuh;
    q.uhalpha = 1.0f;
    q.tb_adj = tb_adj;
    return p;
}

float sum_uh(const Parm& q, int k) {
    float s = 0.0f;
    for (int t = 1; t <= q.itb(k); ++t) s += q.uh(k, t);
    return s;
}

TEST(Hydroinit, UnitHydrographs) {
    {  // triangular, base 5 h in hourly steps: 5 steps, peak at step 1;
       // q = 1, 3/4, 1/2, 1/4, 0; means 0.5, 0.875, 0.625, 0.375, 0.125
       // over 2.5
        auto p = subdaily(1, 4.5f);
        hydroinit(*p);
        EXPECT_EQ(p->itb(1), 5);
        const float uh[] = {0.2f, 0.35f, 0.25f, 0.15f, 0.05f};
        for (int t = 1; t <= 5; ++t) EXPECT_NEAR(p->uh(1, t), uh[t - 1], 1e-6f) << t;
    }
    {  // base 0.5 h: one step, peak in the same step: one step more
        auto p = subdaily(1, 0.0f);
        hydroinit(*p);
        EXPECT_EQ(p->itb(1), 2);
        EXPECT_NEAR(p->uh(1, 1), 0.5f, 1e-6f);
        EXPECT_NEAR(p->uh(1, 2), 0.5f, 1e-6f);
    }
    {  // a base above 48 h is cut to 48 h: 48 steps, q peaks at int(18);
       // the ordinates are step means, so uh(18) = (17/18 + 1)/2 = 0.97222
       // and uh(19) = (1 + 29/30)/2 = 0.98333 is the largest
        auto p = subdaily(1, 100.0f);
        hydroinit(*p);
        EXPECT_EQ(p->itb(1), 48);
        EXPECT_NEAR(sum_uh(*p, 1), 1.0f, 1e-5f);
        int peak = 1;
        for (int t = 1; t <= 48; ++t)
            if (p->uh(1, t) > p->uh(1, peak)) peak = t;
        EXPECT_EQ(peak, 19);
        EXPECT_NEAR(p->uh(1, 19) / p->uh(1, 18), 0.98333f / 0.97222f, 1e-4f);
    }
    {  // gamma, shape 1, peak at step 1: q(s) = s exp(1 - s) until q(13) =
       // 13 exp(-12) = 8.0e-5 <= 1e-4; ordinates 0.5, 0.867879, ... over
       // their sum
        auto p = subdaily(2, 4.5f);
        hydroinit(*p);
        EXPECT_EQ(p->itb(1), 13);
        EXPECT_NEAR(p->uh(1, 1), 0.199796f, 1e-5f);
        EXPECT_NEAR(p->uh(1, 2), 0.346797f, 1e-5f);
        EXPECT_NEAR(sum_uh(*p, 1), 1.0f, 1e-5f);
    }
    {  // gamma with 4 steps a day: at most 3 x 4 = 12 ordinates
        auto p = subdaily(2, 4.5f, 360, 4);
        hydroinit(*p);
        EXPECT_EQ(p->itb(1), 12);
        EXPECT_NEAR(p->uh(1, 1), 0.199807f, 1e-5f);
        EXPECT_NEAR(sum_uh(*p, 1), 1.0f, 1e-5f);
    }
    {  // daily run: nothing set
        auto p = subdaily(1, 4.5f);
        p->ievent = 0;
        p->itb(1) = 7;
        hydroinit(*p);
        EXPECT_EQ(p->itb(1), 7);
        EXPECT_EQ(p->uh(1, 1), 0.0f);
    }
}

}  // namespace
}  // namespace zelk
