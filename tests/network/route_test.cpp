// The reach day: the routines chosen by the switches in their order, the
// start of the day, the bank storage and canal, the headwater sediment and
// the consumptive use.
#include <gtest/gtest.h>

#include "network/network_fixture.h"
#include "network/route.h"

namespace zelk {
namespace {

using test::is;
using test::small_basin;
using test::start_trace;
using test::trace_text;

// Reach 1 from location 3 into location 4.
std::unique_ptr<Parm> reach_basin(int steps = 0) {
    test::BasinSize z;
    z.steps = steps;
    auto p = small_basin(z);
    p->inum1 = 1;
    p->inum2 = 3;
    p->inum3 = 1;
    p->inum5 = 2;
    p->ihout = 4;
    p->i_subhw = 1;
    return p;
}

// The routing routine's outflow and losses of the day.
float g_out = 0.0f, g_loss = 0.0f, g_depth = 0.0f, g_sed = 0.0f;
void routing_stand_in(Parm& q, int s) {
    if (is(s, Step::rtday) || is(s, Step::rtdt)) {
        q.rtwtr = g_out;
        q.rttlc = g_loss;
        q.rchdep = g_depth;
        for (int k = 1; k <= q.nstep; ++k) {
            q.hrtwtr(k) = g_out / static_cast<float>(q.nstep);
            q.hdepth(k) = g_depth;
        }
    }
    if (is(s, Step::rtsed)) {
        q.sedrch = g_sed;
        q.rch_sil = g_sed;
    }
}

void run_route(Parm& p, float out, float loss = 0.0f, float depth = 1.0f, float sed = 0.0f) {
    g_out = out;
    g_loss = loss;
    g_depth = depth;
    g_sed = sed;
    start_trace(p, routing_stand_in);
    route(p);
}

TEST(Route, TheSwitchesChooseTheReachRoutines) {
    ZELK_NEEDS_STEP_TRACE();
    struct Case {
        int ievent, irte, eqn, iwq;
        const char* steps;
    };
    const Case cases[] = {
        {0, 0, 0, 0, "rchinit rtday rtsed noqual rtpest rtbact irr_rch rchuse rtout"},
        {0, 1, 1, 1, "rchinit rtmusk rtsed_bagnold watqual rtpest rtbact irr_rch rchuse rtout"},
        {0, 0, 2, 2, "rchinit rtday rtsed_kodatie watqual2 rtpest rtbact irr_rch rchuse rtout"},
        {0, 0, 3, 0, "rchinit rtday rtsed_molinas_wu noqual rtpest rtbact irr_rch rchuse rtout"},
        {0, 0, 4, 0, "rchinit rtday rtsed_yangsand noqual rtpest rtbact irr_rch rchuse rtout"},
        {0, 2, 5, 3, "rchinit rtpest rtbact irr_rch rchuse rtout"},
        {1, 0, 0, 0, "rchinit rtdt rthsed hhnoqual rthpest rtbact irr_rch rchuse rtout"},
        {1, 1, 3, 1, "rchinit rthmusk rthsed hhwatqual rthpest rtbact irr_rch rchuse rtout"},
        {1, 0, 0, 2, "rchinit rtdt rthsed rthpest rtbact irr_rch rchuse rtout"},
    };
    for (const Case& c : cases) {
        auto p = reach_basin(c.ievent ? 24 : 0);
        p->irte = c.irte;
        p->ch_eqn(1) = c.eqn;
        p->iwq = c.iwq;
        run_route(*p, 0.0f);
        EXPECT_EQ(trace_text(*p), c.steps) << c.ievent << c.irte << c.eqn << c.iwq;
        EXPECT_EQ(p->isub, 1);
        EXPECT_EQ(p->iru, 2);
    }
}

TEST(Route, AHeadwaterReachPassesItsInflowSediment) {
    ZELK_NEEDS_STEP_TRACE();
    auto p = reach_basin();
    p->i_subhw = 0;
    p->inum2 = 1;  // the inflow location has the reach's number
    p->rnum1 = 0.25f;
    p->varoute(3, 1) = 100.0f;
    p->varoute(23, 1) = 20.0f;
    p->varoute(28, 1) = 4.0f;
    run_route(*p, 50.0f);
    EXPECT_EQ(trace_text(*p), "rchinit rtday noqual rtpest rtbact irr_rch rchuse rtout");
    EXPECT_FLOAT_EQ(p->sedrch, 75.0f);
    EXPECT_FLOAT_EQ(p->rch_san, 15.0f);
    EXPECT_FLOAT_EQ(p->rch_gra, 3.0f);
    // No water or no depth: no sediment.
    run_route(*p, 0.0f);
    EXPECT_EQ(p->sedrch, 0.0f);
    run_route(*p, 50.0f, 0.0f, 0.0f);
    EXPECT_EQ(p->rch_san, 0.0f);
    // i_subhw 1: the sediment routine runs even so.
    p->i_subhw = 1;
    run_route(*p, 50.0f, 0.0f, 1.0f, 9.0f);
    EXPECT_EQ(p->sedrch, 9.0f);
}

TEST(Route, SubDailyHeadwaterSedimentByStep) {
    auto p = reach_basin(4);
    p->i_subhw = 0;
    p->inum2 = 1;
    p->rnum1 = 0.5f;
    for (int k = 1; k <= 4; ++k) p->hhvaroute(3, 1, k) = 10.0f * static_cast<float>(k);
    run_route(*p, 40.0f);
#ifdef ZELK_STEP_TRACE
    // Half of 10 + 20 + 30 + 40 t, all counted as silt.
    EXPECT_FLOAT_EQ(p->hsedyld(2), 10.0f);
    EXPECT_FLOAT_EQ(p->sedrch, 50.0f);
    EXPECT_FLOAT_EQ(p->rch_sil, 50.0f);
    EXPECT_EQ(p->rch_san, 0.0f);
#endif
}

TEST(Route, TheDayStartsFromTheTransfersAndAClearOutput) {
    auto p = reach_basin(2);
    for (int k = 1; k <= 33; ++k) {
        p->vartran(k, 1) = 1.0f;
        p->varoute(k, 3) = 10.0f;
        p->varoute(k, 4) = 7.0f;
        p->hhvaroute(k, 4, 2) = 7.0f;
    }
    p->sub_pet(1) = 4.5f;
    p->rchstor(1) = 800.0f;
    p->rchdy(57, 1) = 3.0f;
    p->sedrch = 12.0f;
    rchinit(*p);
    EXPECT_EQ(p->varoute(1, 3), 10.0f);  // no temperature moves
    for (int k = 2; k <= 33; ++k) {
        EXPECT_EQ(p->varoute(k, 3), 11.0f);
        EXPECT_EQ(p->vartran(k, 1), 0.0f);
        EXPECT_EQ(p->varoute(k, 4), 0.0f);
        EXPECT_EQ(p->hhvaroute(k, 4, 2), 0.0f);
    }
    EXPECT_EQ(p->pet_day, 4.5f);
    EXPECT_EQ(p->rchwtr, 800.0f);
    EXPECT_EQ(p->rchdy(57, 1), 0.0f);
    EXPECT_EQ(p->sedrch, 0.0f);
}

// Reach 1: banks of 100 m3, revap 5 mm x 0.1 x 2 km x 10 m = 10 m3, 90 % of
// the bank water kept each day, a quarter of the losses to the deep aquifer.
std::unique_ptr<Parm> bank_basin(int steps = 0) {
    auto p = reach_basin(steps);
    p->bankst(1) = 100.0f;
    p->sub_pet(1) = 5.0f;
    p->ch_revap(1) = 0.1f;
    p->ch_l2(1) = 2.0f;
    p->ch_w(2, 1) = 10.0f;
    p->alpha_bnke(1) = 0.9f;
    p->trnsrch = 0.25f;
    return p;
}

TEST(Route, TransmissionLossesFillTheBanksAndTheDeepAquifer) {
    auto p = bank_basin();
    run_route(*p, 1000.0f, 200.0f);
#ifdef ZELK_STEP_TRACE
    // Banks 100 + 200 x 0.75 = 250; revap 10; return 0.1 x 240 = 24; banks
    // 216; outflow 1000 + 24. Deep share 50 m3 over the 100 ha of
    // subbasin 1: 0.05 mm into each of its HRUs.
    EXPECT_FLOAT_EQ(p->revapday, 10.0f);
    EXPECT_FLOAT_EQ(p->qdbank, 24.0f);
    EXPECT_FLOAT_EQ(p->bankst(1), 216.0f);
    EXPECT_FLOAT_EQ(p->rtwtr, 1024.0f);
    EXPECT_FLOAT_EQ(p->deepst(1), 0.05f);
    EXPECT_FLOAT_EQ(p->deepst(2), 0.05f);
    // Balance of the banks: 100 + 150 in, 10 + 24 out, 216 stay.
    EXPECT_FLOAT_EQ(100.0f + 150.0f, p->revapday + p->qdbank + p->bankst(1));
#endif
}

TEST(Route, WithoutLossesTheBanksOnlyRecede) {
    auto p = bank_basin();
    run_route(*p, 1000.0f, 0.0f);
    // Revap 10, return 0.1 x 90 = 9, banks 81.
    EXPECT_FLOAT_EQ(p->bankst(1), 81.0f);
    EXPECT_FLOAT_EQ(p->qdbank, 9.0f);
    EXPECT_EQ(p->deepst(1), 0.0f);
}

TEST(Route, ACanalStoresItsOutflowAndPassesTheBankReturn) {
    auto p = bank_basin();
    p->icanal(1) = 1;
    p->rchstor(1) = 50.0f;
    run_route(*p, 1000.0f, 0.0f);
#ifdef ZELK_STEP_TRACE
    EXPECT_FLOAT_EQ(p->rchstor(1), 1050.0f);
    EXPECT_FLOAT_EQ(p->rtwtr, 9.0f);  // the bank return alone
#endif
    // With empty banks a canal passes nothing.
    auto q = bank_basin();
    q->icanal(1) = 1;
    q->bankst(1) = 0.0f;
    run_route(*q, 1000.0f, 0.0f);
    EXPECT_EQ(q->rtwtr, 0.0f);
}

TEST(Route, AWatershedWithoutAreaKeepsNoDeepShare) {
    auto p = bank_basin();
    p->da_ha = 0.0f;
    run_route(*p, 1000.0f, 200.0f);
    EXPECT_EQ(p->deepst(1), 0.0f);
    EXPECT_EQ(p->deepst(2), 0.0f);
#ifdef ZELK_STEP_TRACE
    EXPECT_FLOAT_EQ(p->bankst(1), 216.0f);
#endif
}

TEST(Route, SubDailyStepsShareTheBankReturn) {
    auto p = bank_basin(4);
    run_route(*p, 1000.0f, 0.0f);
#ifdef ZELK_STEP_TRACE
    EXPECT_FLOAT_EQ(p->hrtwtr(1), 250.0f + 9.0f / 4.0f);
#endif
}

TEST(Rchuse, TheMonthsWithdrawalAndTheSedimentItLeaves) {
    struct Case {
        const char* what;
        float out, use, sed;          // outflow m3, use 10^4 m3, sediment t
        float out_after, sed_after;
    };
    const Case cases[] = {
        {"half the water", 1000.0f, 0.05f, 8.0f, 500.0f, 4.0f},
        {"more than the flow", 1000.0f, 0.5f, 8.0f, 0.0f, 0.0f},
        {"too little flow to scale", 0.01f, 0.05f, 8.0f, 0.0f, 8.0f},
        {"nothing used", 1000.0f, 0.0f, 8.0f, 1000.0f, 8.0f},
        {"sediment left below 1e-6 t", 1000.0f, 0.0999999f, 8.0e-4f, 0.001f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = reach_basin();
        p->wurch(4, 1) = c.use;
        p->rtwtr = c.out;
        p->sedrch = c.sed;
        p->rch_cla = c.sed / 2.0f;
        rchuse(*p);
        EXPECT_NEAR(p->rtwtr, c.out_after, 1e-3f);
        EXPECT_NEAR(p->sedrch, c.sed_after, 1e-6f);
        EXPECT_NEAR(p->rch_cla, c.sed_after / 2.0f, 1e-6f);
    }
}

TEST(Rchuse, StepsLoseTheirShareAndTheirSedimentWhenDry) {
    auto p = reach_basin(4);
    p->wurch(4, 1) = 0.02f;  // 200 m3 a day, 50 a step
    p->rtwtr = 400.0f;
    p->sedrch = 4.0f;
    const float steps[] = {40.0f, 100.0f, 160.0f, 100.0f};
    for (int k = 1; k <= 4; ++k) {
        p->hrtwtr(k) = steps[k - 1];
        p->hsedyld(k) = 1.0f;
    }
    rchuse(*p);
    EXPECT_FLOAT_EQ(p->rtwtr, 200.0f);
    EXPECT_FLOAT_EQ(p->sedrch, 2.0f);
    EXPECT_EQ(p->hrtwtr(1), 0.0f);
    EXPECT_EQ(p->hsedyld(1), 0.0f);  // the step ran dry
    EXPECT_FLOAT_EQ(p->hrtwtr(3), 110.0f);
    EXPECT_FLOAT_EQ(p->hsedyld(3), 0.5f);
}

}  // namespace
}  // namespace zelk
