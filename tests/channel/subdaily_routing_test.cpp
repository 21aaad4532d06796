// Sub-daily flow routing: variable storage (rtdt) and Muskingum (rthmusk),
// four steps of 6 h, against steps worked by hand and water balances.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "channel/reach_fixture.h"
#include "channel/routing.h"

namespace zelk {
namespace {

// Reach 1 routed from location 1 to location 2 with `inflow` m3 per step.
void route_steps(Parm& p, const std::vector<float>& inflow, void (*method)(Parm&)) {
    for (int k = 1; k <= p.nstep; ++k) p.hhvaroute(2, 1, k) = inflow[static_cast<std::size_t>(k - 1)];
    begin_reach_day(p, 1, 1, 2);
    method(p);
}

// The day's results are the sums and means of its steps, and every step
// balances: start water + inflow = end water + outflow + losses; each step
// starts with the water the previous one left.
void expect_steps_add_up(const Parm& p, float start, const std::vector<float>& inflow) {
    float out = 0.0f, tl = 0.0f, ev = 0.0f, area = 0.0f, depth = 0.0f, rate = 0.0f, time = 0.0f;
    for (int k = 1; k <= p.nstep; ++k) {
        SCOPED_TRACE(k);
        const float in = inflow[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(p.hrchwtr(k), k == 1 ? start : p.hhstor(k - 1));
        const float left = p.hhstor(k) + p.hrtwtr(k) + p.hrttlc(k) + p.hrtevp(k);
        EXPECT_NEAR(left, p.hrchwtr(k) + in, 1e-5f * (p.hrchwtr(k) + in) + 1e-4f);
        EXPECT_GE(p.hhstor(k), 0.0f);
        EXPECT_GE(p.hrtwtr(k), 0.0f);
        out += p.hrtwtr(k);
        tl += p.hrttlc(k);
        ev += p.hrtevp(k);
        area += p.hharea(k);
        depth += p.hdepth(k);
        rate += p.hsdti(k);
        time += std::min(1.0f, p.hhtime(k));
    }
    EXPECT_FLOAT_EQ(p.rtwtr, out);
    EXPECT_FLOAT_EQ(p.rttlc, tl);
    EXPECT_FLOAT_EQ(p.rtevp, ev);
    EXPECT_FLOAT_EQ(p.rcharea, area / 4.0f);
    EXPECT_FLOAT_EQ(p.rchdep, depth / 4.0f);
    EXPECT_FLOAT_EQ(p.sdti, rate / 4.0f);
    EXPECT_FLOAT_EQ(p.rttime, time);
    EXPECT_EQ(p.rchstor(1), p.hhstor(p.nstep));
    float in_day = start;
    for (float q : inflow) in_day += q;
    EXPECT_NEAR(p.rchstor(1) + out + tl + ev, in_day, 1e-5f * in_day + 1e-4f);
}

TEST(Rtdt, WorkedStepsOfADay) {
    // 2 km of the worked channel holding 8000 m3, no inflow, ch_k 1 mm/h,
    // evrch 0.6, pet 5 mm (0.75 mm per step).
    // Step 1: area 8000/2000 = 4 m2; depth sqrt(36/16 + 4/2) - 6/4 =
    //   0.561553 m; perimeter 6 + 2*sqrt(5)*0.561553 = 8.511341 m; rh
    //   0.469961 m; flow 4 * 0.469961^0.6666 * 0.01/0.014 = 1.727144 m3/s;
    //   travel 2*4/(3.6*1.727144) = 1.286646 h (f = 1); sc = 2/(2*1.286646
    //   + 1) = 0.559708: 4477.66 m3 released; loss 8.511341*1*2*1 =
    //   17.02268 m3; top width 6 + 4*0.561553 = 8.246211 m, evaporation
    //   2*0.75*1*8.246211 = 12.36932 m3; out 4448.272, left 3522.336 m3.
    // Steps 2 to 4 likewise: out 1390.004, 638.995, 350.557; left
    //   2107.307, 1444.825, 1071.535 m3.
    auto p = reach_record(1, 2, 4);
    worked_channel(*p, 1, 2.0f);
    p->ch_k(2, 1) = 1.0f;
    p->pet_day = 5.0f;
    p->rchstor(1) = 8000.0f;
    const std::vector<float> none(4, 0.0f);
    route_steps(*p, none, rtdt);

    EXPECT_NEAR(p->hharea(1), 4.0f, 1e-6f);
    EXPECT_NEAR(p->hdepth(1), 0.561553f, 1e-6f);
    EXPECT_NEAR(p->rhy(1), 0.469961f, 1e-6f);
    EXPECT_NEAR(p->hsdti(1), 1.727144f, 1e-5f);
    EXPECT_NEAR(p->hhtime(1), 1.286646f, 1e-5f);
    EXPECT_NEAR(p->hrttlc(1), 17.02268f, 1e-4f);
    EXPECT_NEAR(p->hrtevp(1), 12.36932f, 1e-4f);
    const float out[] = {4448.272f, 1390.004f, 638.995f, 350.557f};
    const float left[] = {3522.336f, 2107.307f, 1444.825f, 1071.535f};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(p->hrtwtr(k), out[k - 1], 0.01f);
        EXPECT_NEAR(p->hhstor(k), left[k - 1], 0.01f);
    }
    expect_steps_add_up(*p, 8000.0f, none);
}

TEST(Rtdt, DaysOfVaryingInflowBalance) {
    auto p = reach_record(1, 2, 4);
    worked_channel(*p, 1, 10.0f);
    p->ch_k(2, 1) = 2.0f;
    p->pet_day = 6.0f;
    for (int d = 0; d < 20; ++d) {
        SCOPED_TRACE(d);
        const float base = 5000.0f * static_cast<float>((d * 7) % 5);
        const std::vector<float> inflow = {base, 3.0f * base, 0.0f, 100.0f};
        const float start = p->rchstor(1);
        route_steps(*p, inflow, rtdt);
        expect_steps_add_up(*p, start, inflow);
    }
}

TEST(Rtdt, SmallStorageStaysInTheReach) {
    // 5 m3 left at the end of the day stay (no release of small remnants in
    // sub-daily runs): a long reach holds its trickle.
    auto p = reach_record(1, 2, 4);
    worked_channel(*p, 1, 40.0f);
    const std::vector<float> inflow = {0.0f, 0.0f, 0.0f, 5.1f};
    route_steps(*p, inflow, rtdt);
    EXPECT_GT(p->rchstor(1), 5.0f);
    EXPECT_LT(p->rchstor(1), 5.1f);
    expect_steps_add_up(*p, 0.0f, inflow);
}

TEST(Rtdt, StepWithoutFlowRateKeepsItsWater) {
    // A channel 2 mm wide at the top gets a 1 mm bottom: a film of water
    // has a wetted perimeter below 0.01 m, so no hydraulic radius and no
    // flow rate. Its water stays in the reach instead of vanishing.
    auto p = reach_record(1, 2, 4);
    worked_channel(*p, 1, 2.0f);
    p->ch_w(2, 1) = 0.002f;
    ttcoef(*p, 1);
    const std::vector<float> inflow = {2.0e-6f, 0.0f, 0.0f, 0.0f};
    route_steps(*p, inflow, rtdt);
    EXPECT_EQ(p->hsdti(1), 0.0f);
    EXPECT_EQ(p->rtwtr, 0.0f);
    EXPECT_FLOAT_EQ(p->rchstor(1), 2.0e-6f);
}

TEST(Rtdt, ReachWithoutChannelKeepsItsWater) {
    auto p = reach_record(1, 2, 4);
    worked_channel(*p, 1, 2.0f);
    p->ch_d(1) = 0.0f;
    ttcoef(*p, 1);
    p->rchstor(1) = 10.0f;
    route_steps(*p, {100.0f, 200.0f, 0.0f, 300.0f}, rtdt);
    EXPECT_EQ(p->rtwtr, 0.0f);
    EXPECT_EQ(p->rchstor(1), 610.0f);
    EXPECT_EQ(p->hhstor(2), 310.0f);
    EXPECT_EQ(p->sdti, 0.0f);
}

// 2 km of the worked channel, four 6 h steps, Muskingum weights 1.5 and
// 0.5 as stored and table travel times 4 h and 8 h.
std::unique_ptr<Parm> muskingum_reach() {
    auto p = reach_record(1, 2, 4);
    worked_channel(*p, 1, 2.0f);
    p->msk_co1 = 1.5f;
    p->msk_co2 = 0.5f;
    p->phi(10, 1) = 4.0f;
    p->phi(13, 1) = 8.0f;
    return p;
}

TEST(Rthmusk, WorkedHydrograph) {
    // Stored weights 1.5 and 0.5 (not normalised in sub-daily runs), table
    // travel times 4 h and 8 h: K = 6 + 4 = 10 h; dt = 6 h, X = 0.2:
    // D = 6 + 16 = 22, c1 = 2/22 = 1/11, c2 = 10/22 = 5/11, c3 = 5/11.
    // First day of the pass, empty reach, bankfull flow phi(5) set to 11:
    // the first step adds dt * ch_l2 * phi(5) / D = 6*2*11/22 = 6 m3.
    // Inflow 40000, 40000, 0, 0 m3, no losses:
    //   1: 40000/11 + 6 = 3642.364, left 36357.636
    //   2: 40000/11 + 5/11*40000 + 5/11*3642.364 = 23473.802, left 52883.835
    //   3: 5/11*40000 + 5/11*23473.802 = 28851.728, left 24032.107
    //   4: 5/11*28851.728 = 13114.422, left 10917.685 (10 m3 or more: kept)
    auto p = muskingum_reach();
    p->phi(5, 1) = 11.0f;
    p->i = p->id1;
    const std::vector<float> inflow = {40000.0f, 40000.0f, 0.0f, 0.0f};
    route_steps(*p, inflow, rthmusk);

    EXPECT_EQ(p->msk_co1, 1.5f);
    EXPECT_EQ(p->msk_co2, 0.5f);
    const float out[] = {3642.364f, 23473.802f, 28851.728f, 13114.422f};
    const float left[] = {36357.636f, 52883.835f, 24032.107f, 10917.685f};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(p->hrtwtr(k), out[k - 1], 0.02f);
        EXPECT_NEAR(p->hhstor(k), left[k - 1], 0.02f);
    }
    EXPECT_NEAR(p->flwout(1), 13114.422f, 0.02f);
    EXPECT_EQ(p->flwin(1), 0.0f);
    EXPECT_EQ(p->vel_chan(1), 0.0f);
    expect_steps_add_up(*p, 0.0f, inflow);
}

TEST(Rthmusk, RemnantOfTheLastStepIsReleased) {
    // Not the first day; empty memory. Inflow 20, 0, 0, 0 m3 with the
    // coefficients above: out 1.818, 9.917, 4.508, 2.049 leave 18.182,
    // 8.264, 3.757 and 1.707 m3; below 10, the last step releases it all:
    // 3.757 out in step 4 and the reach ends empty.
    auto p = muskingum_reach();
    route_steps(*p, {20.0f, 0.0f, 0.0f, 0.0f}, rthmusk);
    EXPECT_NEAR(p->hrtwtr(1), 1.8182f, 1e-4f);
    EXPECT_NEAR(p->hrtwtr(2), 9.9174f, 1e-4f);
    EXPECT_NEAR(p->hrtwtr(4), 3.7566f, 1e-4f);
    EXPECT_EQ(p->hhstor(4), 0.0f);
    EXPECT_EQ(p->rchstor(1), 0.0f);
    EXPECT_NEAR(p->rtwtr, 20.0f, 1e-4f);
}

TEST(Rthmusk, DaysWithLossesBalance) {
    // Bed losses and evaporation, inflows that empty and refill the reach.
    auto p = reach_record(1, 2, 4);
    worked_channel(*p, 1, 10.0f);
    p->ch_k(2, 1) = 5.0f;
    p->pet_day = 6.0f;
    p->i = p->id1;
    for (int d = 0; d < 20; ++d) {
        SCOPED_TRACE(d);
        const float base = 8000.0f * static_cast<float>((d * 3) % 4);
        const std::vector<float> inflow = {base, 0.0f, 2.0f * base, 50.0f};
        const float start = p->rchstor(1);
        route_steps(*p, inflow, rthmusk);
        expect_steps_add_up(*p, start, inflow);
        p->i += 1;
    }
}

TEST(SubdailyRoutingDeathTest, RunWithoutStepsEnds) {
    for (void (*method)(Parm&) : {rtdt, rthmusk}) {
        auto p = reach_record(1, 2, 4);
        worked_channel(*p, 1, 2.0f);
        p->idt = 2000;  // sub-daily steps asked for, none fits in a day
        p->nstep = 1440 / p->idt;
        begin_reach_day(*p, 1, 1, 2);
        EXPECT_EXIT(method(*p), ::testing::ExitedWithCode(1), "idt.*file\\.cio");
    }
}

}  // namespace
}  // namespace zelk
