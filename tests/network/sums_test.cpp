// The HRU day into the subbasin's sums and location (virtual_) and into the
// period and basin sums (sumv).
#include <gtest/gtest.h>

#include <limits>

#include "network/network_fixture.h"
#include "network/sums.h"
#include "waterbodies/practice_loads.h"
#include "support/fp_traps.h"

namespace zelk {
namespace {

using test::small_basin;
using test::start_trace;
using test::trace_text;
using test::traced;

// virtual_ for HRU j at place n of subbasin 1, location 5.
void sum_hru(Parm& p, int j, int n) {
    p.inum1 = 1;
    p.ihout = 5;
    p.ihru = j;
    p.iihru = n;
    virtual_(p);
}

TEST(Virtual, LoadsOfTwoHrusFillTheLocation) {
    auto p = small_basin();
    // HRU 1 (a quarter) and HRU 2 (three quarters of 100 ha).
    const float no3[] = {4.0f, 8.0f}, latno3[] = {2.0f, 5.0e-7f}, gwno3[] = {1.0f, 1.0f};
    for (int j = 1; j <= 2; ++j) {
        p->qdr(j) = 10.0f;
        p->surqno3(j) = no3[j - 1];
        p->latno3(j) = latno3[j - 1];
        p->tileno3(j) = 0.4f;
        p->no3gw(j) = gwno3[j - 1];
        p->surqsolp(j) = 0.2f;
        p->minpgw(j) = 0.0f;
        p->sedorgn(j) = 3.0f;
        p->sedorgp(j) = 0.5f;
        p->sedminpa(j) = 0.25f;
        p->sedminps(j) = 0.25f;
        p->sedyld(j) = static_cast<float>(j);
        p->sanyld(j) = 0.5f;
        p->silyld(j) = 0.25f;
    }
    p->bactrop = 1000.0f;
    p->bactsedp = 1000.0f;
    sum_hru(*p, 1, 1);
    sum_hru(*p, 2, 2);
    // Floors written back: 5e-7 kg/ha of lateral nitrate is dropped, a
    // groundwater P of 0 becomes 1e-12.
    EXPECT_EQ(p->latno3(2), 0.0f);
    EXPECT_EQ(p->minpgw(1), 1.0e-12f);
    // Subbasin of 100 ha: nitrate (0.25 (4 + 2 + 0.4 + 1) + 0.75 (8 + 0 +
    // 0.4 + 1)) x 100 = (1.85 + 7.05) x 100 = 890 kg.
    EXPECT_NEAR(p->varoute(6, 5), 890.0f, 1e-3f);
    EXPECT_FLOAT_EQ(p->varoute(4, 5), 300.0f);                   // 3 kg/ha
    EXPECT_FLOAT_EQ(p->varoute(5, 5), 100.0f);                   // 0.5 + 0.25 + 0.25
    EXPECT_NEAR(p->varoute(7, 5), 20.0f, 1e-4f);                 // 0.2 kg/ha (+ 1e-12)
    EXPECT_FLOAT_EQ(p->varoute(3, 5), 3.0f);                     // 1 + 2 t
    EXPECT_FLOAT_EQ(p->varoute(23, 5), 1.0f);                    // sand 0.5 + 0.5
    EXPECT_FLOAT_EQ(p->varoute(24, 5), 0.5f);
    // Water 10 mm = 10000 m3; bacteria 2000 per ha x 100 ha / 10000 m3.
    EXPECT_FLOAT_EQ(p->varoute(2, 5), 10000.0f);
    EXPECT_FLOAT_EQ(p->varoute(18, 5), 20.0f);
    EXPECT_EQ(p->varoute(19, 5), 0.0f);
    for (int k : {8, 9, 10, 14, 15, 20, 21, 22, 28, 33}) EXPECT_EQ(p->varoute(k, 5), 0.0f) << k;
}

TEST(Virtual, RunoffQualityIsCarriedAsLoads) {
    auto p = small_basin();
    p->hrutot(1) = 1;
    p->hru_fr(1) = 1.0f;
    p->hru_ha(1) = 100.0f;
    p->qdr(1) = 10.0f;
    p->qday = 4.0f;
    p->qdfr = 0.4f;
    p->cbodu(1) = 5.0f;
    p->chl_a(1) = 20.0f;
    p->doxq(1) = 8.0f;
    p->soxy = 9.0f;
    sum_hru(*p, 1, 1);
    // CBOD 5 x 0.001 x 10 x 100 x 10 x 0.4 = 20 kg; chlorophyll 1e-6 x 10 x
    // 100 x 4 x 20 x 0.4 = 0.032 kg; oxygen 0.001 (8 x 0.4 + 0.6 x 9) x 10 x
    // 10 x 100 = 86 kg.
    EXPECT_FLOAT_EQ(p->varoute(16, 5), 20.0f);
    EXPECT_FLOAT_EQ(p->varoute(13, 5), 0.032f);
    EXPECT_FLOAT_EQ(p->varoute(17, 5), 86.0f);
}

TEST(Virtual, OpenWaterSharesAreTakenOutOfTheDepths) {
    auto p = small_basin();
    // HRU 1 (a fifth) is open water without yield; HRU 2 yields 10 mm.
    p->hru_fr(1) = 0.2f;
    p->hru_fr(2) = 0.8f;
    p->subfr_nowtr(1) = 0.8f;
    p->qdr(2) = 10.0f;
    p->sol_sw(1) = 0.0f;
    p->sol_sw(2) = 100.0f;
    p->subp(1) = 5.0f;
    p->subp(2) = 5.0f;
    sum_hru(*p, 1, 1);
    sum_hru(*p, 2, 2);
    EXPECT_FLOAT_EQ(p->sub_wyld(1), 10.0f);
    EXPECT_FLOAT_EQ(p->sub_sw(1), 100.0f);
    EXPECT_FLOAT_EQ(p->sub_subp(1), 5.0f);  // precipitation is not divided
    EXPECT_FLOAT_EQ(p->varoute(2, 5), 10000.0f);

    // A subbasin of open water only: the divided sums are 0, and so are its
    // water and bacteria.
    auto q = small_basin();
    q->subfr_nowtr(1) = 0.0f;
    q->qdr(1) = 3.0f;
    q->bactrop = 50.0f;
    sum_hru(*q, 1, 1);
    sum_hru(*q, 2, 2);
    EXPECT_EQ(q->sub_wyld(1), 0.0f);
    EXPECT_EQ(q->varoute(2, 5), 0.0f);
    EXPECT_EQ(q->varoute(18, 5), 0.0f);
}

TEST(Virtual, TheLocationIsFilledOnlyAfterTheLastHru) {
    auto p = small_basin();
    p->varoute(2, 5) = 33.0f;
    p->qdr(1) = 10.0f;
    sum_hru(*p, 1, 1);
    EXPECT_EQ(p->varoute(2, 5), 33.0f);
    EXPECT_EQ(p->shyd(1, 5), 0.0f);
    sum_hru(*p, 2, 2);
    EXPECT_FLOAT_EQ(p->varoute(2, 5), 2500.0f);
    EXPECT_FLOAT_EQ(p->shyd(1, 5), 2500.0f);
}

TEST(Virtual, MonthSumsAndDailyRowsOnlyAfterTheWarmUp) {
    for (int curyr : {1, 2}) {
        auto p = small_basin();
        p->nyskip = 1;
        p->curyr = curyr;
        p->iprint = 1;
        p->irtpest = 1;
        p->hrupstd(1, 1, 1) = 7.0f;
        p->qdr(1) = 4.0f;
        p->sedyld(1) = 50.0f;
        p->yield = 3000.0f;  // HRU 1 harvested today
        start_trace(*p);
        sum_hru(*p, 1, 1);
        // In the warm-up too, HRU 2 does not start with HRU 1's yield.
        EXPECT_EQ(p->yield, 0.0f);
        sum_hru(*p, 2, 2);
        const bool out = curyr > 1;
        EXPECT_FLOAT_EQ(p->submono(4, 1), out ? 1.0f : 0.0f);   // 0.25 x 4 mm
        EXPECT_FLOAT_EQ(p->submono(7, 1), out ? 0.5f : 0.0f);   // 50 t over 100 ha
        EXPECT_FLOAT_EQ(p->varoute(11, 5), 7.0f);  // the routed pesticide as the HRU left it
#ifdef ZELK_STEP_TRACE
        EXPECT_EQ(trace_text(*p), out ? "hruday impndday hruday impndday sumhyd subday" : "sumhyd");
#endif
    }
}

TEST(Virtual, EveryHruDayClearsItsInflowsAndKeepsItsTemperature) {
    auto p = small_basin();
    p->tmpav(1) = 12.0f;
    for (auto* a : {&p->shallirr, &p->deepirr, &p->ovrlnd, &p->potflwi, &p->potsedi, &p->potsani,
                    &p->potsili, &p->potclai, &p->potsagi, &p->potlagi})
        (*a)(1) = 3.0f;
    sum_hru(*p, 1, 1);
    EXPECT_EQ(p->tmpavp(1), 12.0f);
    for (auto* a : {&p->shallirr, &p->deepirr, &p->ovrlnd, &p->potflwi, &p->potsedi, &p->potsani,
                    &p->potsili, &p->potclai, &p->potsagi, &p->potlagi})
        EXPECT_EQ((*a)(1), 0.0f);
}

// --- sub-daily runs

std::unique_ptr<Parm> hourly_subbasin() {
    test::BasinSize z;
    z.hrus = 1;
    z.steps = 24;
    return small_basin(z);
}

TEST(Virtual, TheUnitHydrographCarriesRunoffIntoTheNextDay) {
    auto p = hourly_subbasin();
    p->itb(1) = 3;
    p->uh(1, 1) = 0.5f;
    p->uh(1, 2) = 0.3f;
    p->uh(1, 3) = 0.2f;
    p->hhqday(24) = 10.0f;  // runoff in the last hour only
    p->hhsedy(1, 24) = 1.0f;
    sum_hru(*p, 1, 1);
    EXPECT_FLOAT_EQ(p->sub_hhqd(1, 24), 5.0f);
    EXPECT_FLOAT_EQ(p->hqdsave(1, 1), 3.0f);
    EXPECT_FLOAT_EQ(p->hqdsave(1, 2), 2.0f);
    EXPECT_FLOAT_EQ(p->hsdsave(1, 1), 0.3f);
    // The next day brings no runoff of its own: steps 1 and 2 get the tail.
    p->hhqday(24) = 0.0f;
    p->hhsedy(1, 24) = 0.0f;
    for (int k = 1; k <= 24; ++k) p->sub_hhqd(1, k) = p->sub_hhsedy(1, k) = 0.0f;
    sum_hru(*p, 1, 1);
    EXPECT_FLOAT_EQ(p->sub_hhqd(1, 1), 3.0f);
    EXPECT_FLOAT_EQ(p->sub_hhqd(1, 2), 2.0f);
    EXPECT_FLOAT_EQ(p->sub_hhsedy(1, 2), 0.2f);
    EXPECT_EQ(p->sub_hhqd(1, 3), 0.0f);
}

TEST(Virtual, RunoffToThePracticesJoinsTheOutletAfterThem) {
    auto p = hourly_subbasin();
    p->bmpdrain(1) = 1;
    p->ubnrunoff(5) = 2.0f;
    p->hhqday(5) = 1.0f;
    p->hhqday(6) = 1.0e-21f;  // below 1e-20: stored as 0
    start_trace(*p);
    sum_hru(*p, 1, 1);
    EXPECT_FLOAT_EQ(p->sub_ubnrunoff(1, 5), 3.0f);
    EXPECT_EQ(p->sub_ubnrunoff(1, 6), 0.0f);
    EXPECT_FLOAT_EQ(p->sub_hhqd(1, 5), 3.0f);  // one ordinate of 1
#ifdef ZELK_STEP_TRACE
    EXPECT_TRUE(traced(*p, Step::distributed_bmps));
#endif
}

TEST(Virtual, SlowFlowIsSpreadOverTheStepsEvenlyOrWithTheRain) {
    struct Case {
        float gwq, bf;
        int rain_step;
        float q3, q4;  // step water, mm
    };
    const Case cases[] = {
        {0.05f, 1.0f, 3, 0.05f / 24.0f, 0.05f / 24.0f},  // too little slow flow: evenly
        {2.0f, 1.0f, 3, 2.0f, 0.0f},                     // all of it with the rain
        {2.0f, 0.5f, 3, 1.0f + 1.0f / 24.0f, 1.0f / 24.0f},
        {2.0f, 1.0f, 0, 2.0f / 24.0f, 2.0f / 24.0f},     // no rain: evenly
    };
    for (const Case& c : cases) {
        auto p = hourly_subbasin();
        p->bf_flg = c.bf;
        p->gw_q(1) = c.gwq;
        p->qdr(1) = c.gwq;
        p->sedorgn(1) = 1.0f;
        if (c.rain_step > 0) p->precipdt(c.rain_step + 1) = 5.0f;
        sum_hru(*p, 1, 1);
        // Step water over 100 ha, and loads by the step's share of the day.
        EXPECT_NEAR(p->hhvaroute(2, 5, 3), c.q3 * 1000.0f, 1e-3f) << c.gwq << " " << c.bf;
        EXPECT_NEAR(p->hhvaroute(2, 5, 4), c.q4 * 1000.0f, 1e-3f);
        EXPECT_NEAR(p->hhvaroute(4, 5, 3), 100.0f * c.q3 / c.gwq, 1e-3f);
        // The step's temperature from its air temperature (none yet: 5 deg C).
        if (c.q3 > 0.0f) {
            EXPECT_FLOAT_EQ(p->hhvaroute(1, 5, 3), 5.0f);
        }
        EXPECT_EQ(p->hhvaroute(23, 5, 3), 0.0f);
    }
}

TEST(Virtual, TheStepsCarryTheDaysSlowFlowWithTheDeepBaseflow) {
    // No surface runoff; lateral 0.3, tile 0.2, shallow baseflow 1.0 and deep
    // baseflow 0.5 mm over 100 ha: the day's 2.0 mm, 2000 m3, spread evenly
    // over the 24 steps, 83.333 m3 each.
    auto p = hourly_subbasin();
    p->latq(1) = 0.3f;
    p->qtile = 0.2f;
    p->gw_q(1) = 1.0f;
    p->gw_qdeep(1) = 0.5f;
    p->qdr(1) = 2.0f;
    sum_hru(*p, 1, 1);
    EXPECT_FLOAT_EQ(p->varoute(2, 5), 2000.0f);
    float steps = 0.0f;
    for (int k = 1; k <= 24; ++k) steps += p->hhvaroute(2, 5, k);
    EXPECT_NEAR(steps, 2000.0f, 1e-2f);
    EXPECT_NEAR(p->hhvaroute(2, 5, 7), 2000.0f / 24.0f, 1e-3f);
}

// The steps' water is not always the day's water yield: the unit
// hydrograph brings yesterday's tail into today's steps and carries the end
// of today's runoff (a pothole's spill spread over the day among it) into
// tomorrow. Whatever the steps carry, their loads add up to the day's, each
// step's share being its part of the steps' water; steps without any water
// share the day's loads evenly.
TEST(Virtual, TheStepsShareTheDaysLoadsWhateverWaterTheyCarry) {
    struct Case {
        const char* name;
        float tail1, tail2;  // yesterday's tail of the unit hydrograph, mm
        float spill;         // a pothole's spill and tile water, spread over the day, mm
        float slow;          // baseflow, mm
    };
    const Case cases[] = {
        {"yesterday's tail", 3.0f, 2.0f, 0.0f, 1.0f},
        {"a pothole's spill spread over the day, its end into tomorrow", 0.0f, 0.0f, 4.8f, 1.0f},
        {"no water in any step", 0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = hourly_subbasin();
        p->itb(1) = 3;
        p->uh(1, 1) = 0.5f;
        p->uh(1, 2) = 0.3f;
        p->uh(1, 3) = 0.2f;
        p->hqdsave(1, 1) = c.tail1;
        p->hqdsave(1, 2) = c.tail2;
        p->gw_q(1) = c.slow;
        p->qdr(1) = c.slow;
        if (c.spill > 0.0f) {
            p->qdr(1) += c.spill;
            spread_over_steps(*p, 1, c.spill, 0.0f);
        }
        p->sedorgn(1) = 2.0f;
        p->sedorgp(1) = 0.4f;
        p->surqno3(1) = 1.5f;
        p->minpgw(1) = 0.1f;
        sum_hru(*p, 1, 1);

        float water = 0.0f;
        for (int k = 1; k <= 24; ++k) water += p->hhvaroute(2, 5, k);
        for (int slot : {4, 5, 6, 7}) {
            SCOPED_TRACE(slot);
            const float day = p->varoute(slot, 5);
            ASSERT_GT(day, 0.0f);
            float steps = 0.0f;
            for (int k = 1; k <= 24; ++k) {
                steps += p->hhvaroute(slot, 5, k);
                const float share = water > 0.0f ? p->hhvaroute(2, 5, k) / water : 1.0f / 24.0f;
                EXPECT_NEAR(p->hhvaroute(slot, 5, k), day * share, 1e-5f * day) << "step " << k;
            }
            EXPECT_NEAR(steps, day, 1e-5f * day);
        }
    }
}

// --- sumv

TEST(Sumv, HruMonthAndBasinDayByShares) {
    auto p = small_basin();
    p->ihru = 2;  // three quarters of the basin
    p->subp(2) = 8.0f;
    p->qdr(2) = 4.0f;
    p->sedyld(2) = 15.0f;
    p->latq(2) = 2.0f;
    p->lpndloss = 0.5f;
    p->lwetloss = 0.25f;
    p->strsw(2) = 0.75f;
    p->pndflwi = 30.0f;
    p->pndflwo = 10.0f;
    sumv(*p);
    EXPECT_EQ(p->hrumono(1, 2), 8.0f);
    EXPECT_EQ(p->hrumono(14, 2), 0.2f);   // 15 t over 75 ha
    EXPECT_EQ(p->hrumono(31, 2), 0.25f);  // water stress
    EXPECT_EQ(p->hrumono(71, 2), 1.25f);  // lateral flow not taken by pond and wetland
    EXPECT_FLOAT_EQ(p->wtrmon(4, 2), 30.0f / 750.0f);
    EXPECT_EQ(p->wshddayo(1), 6.0f);   // 0.75 x 8
    EXPECT_EQ(p->wshddayo(6), 3.0f);
    EXPECT_EQ(p->wshddayo(12), 15.0f);  // tons, not shared
    EXPECT_EQ(p->wshddayo(33), 20.0f);
    EXPECT_EQ(p->hrumono(22, 2), 0.0f);
}

TEST(Sumv, PassesAndPeriodsThatAddNothingToTheBasinDay) {
    // A warm-up year changes nothing at all.
    auto w = small_basin();
    w->nyskip = 2;
    w->ihru = 1;
    w->subp(1) = 8.0f;
    w->hrupest(1) = 1;
    w->npmx = 1;
    w->pst_surq(1, 1) = 0.001f;
    sumv(*w);
    EXPECT_EQ(w->hrumono(1, 1), 0.0f);
    EXPECT_EQ(w->wshddayo(1), 0.0f);
    EXPECT_EQ(w->hrupstd(1, 1, 1), 0.0f);
    // The second pass of a projection run sums its own basin day, as the
    // first pass does.
    auto first = small_basin();
    first->ihru = 1;
    first->subp(1) = 8.0f;
    sumv(*first);
    auto s = small_basin();
    s->iscen = 2;
    s->ihru = 1;
    s->subp(1) = 8.0f;
    sumv(*s);
    EXPECT_EQ(s->hrumono(1, 1), 8.0f);
    EXPECT_GT(first->wshddayo(1), 0.0f);
    EXPECT_EQ(s->wshddayo(1), first->wshddayo(1));
}

TEST(Sumv, ForecastDaysAreCountedOncePerDay) {
    auto p = small_basin();
    p->ffcst = 1;
    p->subp(1) = 4.0f;
    p->subp(2) = 8.0f;
    p->qday = 1.0f;
    p->tloss = 0.5f;
    for (int j : {1, 2}) {
        p->ihru = j;
        sumv(*p);
    }
    EXPECT_EQ(p->fcstcnt, 1);
    EXPECT_FLOAT_EQ(p->fcstaao(1), 0.25f * 4.0f + 0.75f * 8.0f);
    EXPECT_FLOAT_EQ(p->fcstaao(5), 1.5f);
    EXPECT_EQ(p->wshddayo(1), 0.0f);
}

TEST(Sumv, PesticideLoadsOfTheDay) {
    auto p = small_basin();
    p->ihru = 1;
    p->hru_ha(1) = 10.0f;
    p->hrupest(1) = 1;
    p->npmx = 1;
    p->pst_surq(1, 1) = 0.001f;
    p->pst_sed(1, 1) = 0.002f;
    p->lat_pst(1) = 0.0005f;
    p->pstsol(1) = 4.0f;
    p->hrupstd(1, 1, 1) = 99.0f;  // set, not added
    sumv(*p);
    // 0.001 kg/ha over 10 ha = 10000 mg; 1000 mg per basin ha x 0.25.
    EXPECT_FLOAT_EQ(p->hrupstd(1, 1, 1), 10000.0f);
    EXPECT_FLOAT_EQ(p->hrupstd(1, 2, 1), 20000.0f);
    EXPECT_FLOAT_EQ(p->hrupstd(1, 4, 1), 5000.0f);
    EXPECT_FLOAT_EQ(p->wpstdayo(1, 1), 250.0f);
    EXPECT_FLOAT_EQ(p->wpstdayo(1, 3), 1.0f);
    EXPECT_FLOAT_EQ(p->wpstdayo(1, 4), 0.000125f);
}

TEST(Sumv, ABasinValueThatIsNotANumberEndsTheRunNamingTheHru) {
    using ::testing::ExitedWithCode;
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        auto p = small_basin();
        p->ihru = 1;
        p->qdr(1) = 3.0f;
        sumv(*p);  // HRU 1 is sound
        p->ihru = 2;
        p->qdr(2) = bad;
        EXPECT_EXIT(
            {
                FpTrapsOff off;
                sumv(*p);
            },
            ExitedWithCode(1),
            "HRU 2 \\(subbasin 1\\), day 100 of 2001: water yield \\(basin value 6 of the day\\) is "
            "not a finite number");
    }
}

}  // namespace
}  // namespace zelk
