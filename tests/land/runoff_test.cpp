// Daily curve number, curve-number runoff and Green & Ampt infiltration.
// Values worked from the retention and runoff equations; the ponded
// infiltration is the root of the Green & Ampt equation, found by
// bisection by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "land/one_hru.h"
#include "land/runoff.h"

namespace zelk {
namespace {

using land_test::one_hru;
using land_test::subdaily;

TEST(Dailycn, RetentionOfTheDay) {
    struct Case {
        const char* what;
        int icn;
        float sci, soil2_tmp, cnday;
    };
    // Soil-moisture method: wrt 5 and 0.05/mm, 60 mm of water: exponent
    // 5 - 3 = 2, retention 0.8 x 200 x (1 - 60 / (60 + e^2)) = 17.5436 mm,
    // cnday 25400 / 271.5436 = 93.5393.
    // Plant-ET index of 2 mm is used as 3 mm: 25400 / 257 = 98.8327.
    // Frozen soil (layer 2 at 0 deg C exactly) with an index of 100 mm:
    // 200 (1 - exp(-0.000862 x 100)) = 16.5179 mm, 25400 / 270.5179 = 93.8940.
    const Case cases[] = {
        {"soil moisture", 0, 0.0f, 5.0f, 93.5393f},
        {"index below the floor", 1, 2.0f, 5.0f, 98.8327f},
        {"frozen", 1, 100.0f, 0.0f, 93.8940f},
    };
    for (const Case& c : cases) {
        auto p = one_hru();
        p->icn = c.icn;
        p->smx(1) = 200.0f;
        p->r2adj(1) = 0.8f;
        p->wrt(1, 1) = 5.0f;
        p->wrt(2, 1) = 0.05f;
        p->sol_sw(1) = 60.0f;
        p->sci(1) = c.sci;
        p->sol_tmp(2, 1) = c.soil2_tmp;
        p->cn_froz = 0.000862f;
        dailycn(*p, 1);
        EXPECT_NEAR(p->cnday(1), c.cnday, 2e-3f) << c.what;
        EXPECT_EQ(p->sol_cnsw(1), 60.0f) << c.what;
    }
}

TEST(SurqDaycn, FiftyMillimetresAtSeventyFive) {
    // Retention 25400 / 75 - 254 = 84.6667 mm, initial abstraction 16.9333:
    // (50 - 16.9333)^2 / (50 + 67.7333) = 9.28713 mm.
    auto p = one_hru();
    p->cnday(1) = 75.0f;
    p->precipday = 50.0f;
    surq_daycn(*p, 1);
    EXPECT_NEAR(p->surfq(1), 9.28713f, 1e-4f);

    // At and below the initial abstraction nothing runs off.
    for (float rain : {16.93f, 5.0f}) {
        auto q = one_hru();
        q->cnday(1) = 75.0f;
        q->precipday = rain;
        surq_daycn(*q, 1);
        EXPECT_EQ(q->surfq(1), 0.0f) << rain;
    }
}

TEST(SurqDaycn, ImperviousPartRunsOffAtNinetyEight) {
    // Impervious runoff of 50 mm: (50 - 1.0367371)^2 / (50 + 4.1469483) =
    // 44.27583 mm.
    struct Case {
        float fcimp, rain, surfq;
    };
    const Case cases[] = {
        {1.0f, 50.0f, 44.27583f},
        {0.0f, 50.0f, 9.28713f},
        {0.5f, 50.0f, 26.78148f},  // half of each
        {1.0f, 1.0f, 0.0f},        // 1 mm fills the abstraction
    };
    for (const Case& c : cases) {
        auto p = one_hru();
        p->iurban(1) = 1;
        p->urblu(1) = 1;
        p->fcimp(1) = c.fcimp;
        p->cnday(1) = 75.0f;
        p->precipday = c.rain;
        surq_daycn(*p, 1);
        EXPECT_NEAR(p->surfq(1), c.surfq, 1e-3f) << c.fcimp << " " << c.rain;
    }
}

TEST(Volq, MethodFollowsTheTimeStep) {
    auto p = one_hru(1, 2);
    p->cnday(1) = 75.0f;
    p->precipday = 50.0f;
    p->surfq(1) = 1.5f;
    p->ievent = 2;
    volq(*p, 1);
    EXPECT_EQ(p->surfq(1), 1.5f);
    p->ievent = 0;
    volq(*p, 1);
    EXPECT_NEAR(p->surfq(1), 9.28713f, 1e-4f);
}

// One layer conducting 1 mm/h, curve number 90, porosity 0.4, half of field
// capacity, suction 100 mm; hourly steps. ke = 56.82 / (1 + 0.051
// exp(5.58)) - 2 = 1.913586 mm/h; dry deficit 0.95 x 0.4 x 0.5 = 0.19, so
// psi = 19 mm.
std::unique_ptr<Parm> storm_hru() {
    auto p = one_hru(1, 24);
    subdaily(*p, 24, 60);
    p->sol_k(1, 1) = 1.0f;
    p->cnday(1) = 90.0f;
    p->sol_por(1, 1) = 0.4f;
    p->sol_sw(1) = 60.0f;
    p->sol_sumfc(1) = 120.0f;
    p->wfsh(1) = 100.0f;
    return p;
}

TEST(SurqGreenampt, StormPassingTheInfiltrationCapacity) {
    auto p = storm_hru();
    p->precipdt(2) = 10.0f;
    p->precipdt(3) = 20.0f;
    p->precipdt(4) = 5.0f;
    surq_greenampt(*p, 1);
    // Step 1: 10 mm/h against the dry start of 2000 mm/h infiltrates;
    // F = 10, rate (19 / 10 + 1) x 1.913586 = 5.5494 mm/h.
    // Step 2: 20 mm/h ponds. F = 10 + 1.913586 + 19 ln((F + 19) / 29) has
    // the root 14.85412, runoff 30 - 14.85412 = 15.14588 mm; rate
    // (19 / 14.85412 + 1) x ke = 4.36127 mm/h.
    // Step 3: 5 mm/h still ponds: root 18.92531 from 14.85412, cumulative
    // runoff 35 - 18.92531 = 16.07469, so 0.92881 mm in the step.
    // The iteration stops within about 0.0013 mm of the root.
    EXPECT_EQ(p->hhqday(1), 0.0f);
    EXPECT_NEAR(p->hhqday(2), 15.14588f, 5e-3f);
    EXPECT_NEAR(p->hhqday(3), 0.92881f, 5e-3f);
    for (int k = 4; k <= 24; ++k) EXPECT_EQ(p->hhqday(k), 0.0f) << k;
    EXPECT_NEAR(p->surfq(1), 16.07469f, 5e-3f);
    // 35 mm is a wet day: the next starts from the last rate,
    // (19 / 18.92531 + 1) x ke = 3.83473 mm/h.
    EXPECT_EQ(p->swtrg(1), 1);
    EXPECT_NEAR(p->newrti(1), 3.83473f, 2e-3f);
    // Runoff never exceeds the rain of its step.
    EXPECT_LE(p->hhqday(2), 20.0f);
}

TEST(SurqGreenampt, DayAfterAWetDayPondsAtOnce) {
    // Deficit 0.00095 x 0.4: psi = 0.038 mm; starting rate 3 mm/h from the
    // day before, below the 10 mm/h of step 1. Root of F = 1.913586 +
    // 0.038 ln((F + 0.038) / 0.038): 2.06612, runoff 10 - 2.06612 = 7.93388.
    auto p = storm_hru();
    p->swtrg(1) = 1;
    p->newrti(1) = 3.0f;
    p->precipdt(2) = 10.0f;
    surq_greenampt(*p, 1);
    EXPECT_NEAR(p->hhqday(1), 7.93388f, 2e-3f);
    EXPECT_NEAR(p->surfq(1), 7.93388f, 2e-3f);
    // 10 mm is not a wet day: the carry-over is spent.
    EXPECT_EQ(p->swtrg(1), 0);
    EXPECT_EQ(p->newrti(1), 0.0f);
}

TEST(SurqGreenampt, ImperviousUrbanHruRunsOffAboveTheAbstraction) {
    auto p = storm_hru();
    p->iurban(1) = 1;
    p->urblu(1) = 1;
    p->fcimp(1) = 1.0f;
    p->abstinit = 1.0f;
    p->precipdt(2) = 10.0f;
    p->precipdt(3) = 20.0f;
    p->precipdt(4) = 0.5f;
    surq_greenampt(*p, 1);
    EXPECT_EQ(p->ubnrunoff(1), 9.0f);
    EXPECT_EQ(p->ubnrunoff(2), 19.0f);
    EXPECT_EQ(p->ubnrunoff(3), 0.0f);
    for (int k = 1; k <= 24; ++k) EXPECT_EQ(p->hhqday(k), 0.0f) << k;
    EXPECT_EQ(p->surfq(1), 28.0f);
}

TEST(SurqGreenampt, EffectiveConductivity) {
    // Without suction the rate is the effective conductivity itself, which
    // a 13 mm day (no ponding) leaves for the next day.
    struct Case {
        float sol_k, cn, ke;
    };
    // cn 100, 1 mm/h: 56.82 / (1 + 0.051 exp(6.2)) - 2 = 0.174495 mm/h.
    // A layer that conducts nothing gets the floor of 0.001 mm/h.
    const Case cases[] = {{1.0f, 100.0f, 0.174495f}, {1.0f, 90.0f, 1.913586f}, {0.0f, 90.0f, 0.001f}};
    for (const Case& c : cases) {
        auto p = storm_hru();
        p->wfsh(1) = 0.0f;
        p->sol_k(1, 1) = c.sol_k;
        p->cnday(1) = c.cn;
        p->precipdt(2) = 13.0f;
        surq_greenampt(*p, 1);
        EXPECT_EQ(p->surfq(1), 0.0f);
        EXPECT_EQ(p->swtrg(1), 1);
        EXPECT_NEAR(p->newrti(1), c.ke, 2e-5f) << c.sol_k << " " << c.cn;
    }
}

TEST(SurqGreenampt, NoSuctionAndNoFieldCapacityStayFinite) {
    // A profile without field-capacity water and a soil without suction:
    // the front moves at the conductivity, 1.913586 mm an hour, so a
    // 30 mm/h hour after a 10 mm hour runs off 30 - 1.913586.
    auto p = storm_hru();
    p->sol_sumfc(1) = 0.0f;
    p->sol_sw(1) = 0.0f;
    p->wfsh(1) = 0.0f;
    p->precipdt(2) = 10.0f;
    p->precipdt(3) = 30.0f;
    surq_greenampt(*p, 1);
    EXPECT_EQ(p->hhqday(1), 0.0f);
    EXPECT_NEAR(p->hhqday(2), 30.0f - 1.913586f, 1e-4f);
    EXPECT_TRUE(std::isfinite(p->newrti(1)));
}

}  // namespace
}  // namespace zelk
