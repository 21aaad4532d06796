// Daily flow routing: the variable-storage method (rtday) and the daily
// Muskingum method (rtmusk), against days worked by hand and water balances.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "channel/routing.h"
#include "channel/reach_fixture.h"

namespace zelk {
namespace {

// Reach 1 routed from location 1 to location 2 with `inflow` m3 today.
void route_day(Parm& p, float inflow, void (*method)(Parm&)) {
    p.varoute(2, 1) = inflow;
    begin_reach_day(p, 1, 1, 2);
    method(p);
}

struct WorkedDay {
    const char* name;
    float km;
    float rtwtr, rchstor, rttlc, rtevp, rttime;
};

TEST(Rtday, WorkedDayWithinTheBanks) {
    // 1 m3/s for a day (86400 m3) into an empty reach, ch_k 0.5 mm/h,
    // evrch 0.6, pet 5 mm.
    // Depth search: q(0.40) = 0.96354 < 1 <= q(0.41) = 1.00510, so depth
    // 0.41 m, area (2*0.41 + 6)*0.41 = 2.7962 m2, perimeter 6 + 0.82*sqrt(5)
    // = 7.83358 m; velocity 1/2.7962 = 0.357628 m/s; top width 7.64 m.
    // 2 km: travel 2000/(3600*0.357628) = 1.55344 h, sc = 1: all 86400 m3
    //   leave; loss 24*0.5*7.83358*2 = 188.006 m3 from the outflow;
    //   evaporation 1000*2*7.64*0.003 = 45.84 m3 from the outflow:
    //   out 86166.154, storage 0.
    // 40 km: travel 31.0689 h, sc = 48/(24 + 62.1378) = 0.557247: out
    //   48146.15, stored 38253.85; loss 3760.116 of which the storage share
    //   38253.85*3760.116/86400 = 1664.804 and 2095.313 from the outflow;
    //   evaporation 916.8 of which 36589.04*916.8/(36589.04+46050.84) =
    //   405.916 from storage, 510.884 from the outflow: out 45539.926,
    //   storage 36183.158.
    const WorkedDay cases[] = {
        {"2 km", 2.0f, 86166.154f, 0.0f, 188.006f, 45.84f, 1.55344f},
        {"40 km", 40.0f, 45539.926f, 36183.158f, 3760.116f, 916.8f, 31.0689f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = reach_record(1, 2);
        worked_channel(*p, 1, c.km);
        p->ch_k(2, 1) = 0.5f;
        p->pet_day = 5.0f;
        route_day(*p, 86400.0f, rtday);
        EXPECT_NEAR(p->rchdep, 0.41f, 1e-6f);
        EXPECT_NEAR(p->rcharea, 2.7962f, 1e-5f);
        EXPECT_NEAR(p->sdti, 1.0f, 1e-6f);
        EXPECT_NEAR(p->vel_chan(1), 0.357628f, 1e-5f);
        EXPECT_NEAR(p->rttime, c.rttime, 1e-4f * c.rttime);
        EXPECT_NEAR(p->rtwtr, c.rtwtr, 0.05f);
        EXPECT_NEAR(p->rchstor(1), c.rchstor, 0.05f);
        EXPECT_NEAR(p->rttlc, c.rttlc, 0.01f);
        EXPECT_NEAR(p->rtevp, c.rtevp, 0.01f);
    }
}

TEST(Rtday, OverbankFlowAndTheEvaporationWidth) {
    // 10 m3/s is above the bankfull capacity 4.77536 m3/s. Floodplain
    // search: area 8 + (4a + 50)a, perimeter 6 + 2*sqrt(5) + 40 + 2a*sqrt(17);
    // q(0.30) = 9.67078 < 10 <= q(0.31) = 10.02489: depth 1.31 m, area
    // 23.8844 m2. Travel 2000/(3600*10/23.8844) = 1.32691 h: sc = 1.
    // Evaporation depth e = 0.6 * pet / 1000; the overbank depth is 0.31 m:
    //   pet 500 mm: e = 0.30, floodplain width 5*10 + 8*0.31 = 52.48 m:
    //     1000*2*52.48*0.30 = 31488 m3;
    //   pet 520 mm: e = 0.312 > 0.31, the bankfull width 6 + 2*2*1 = 10 m:
    //     1000*2*10*0.312 = 6240 m3.
    for (auto [pet, ev] : {std::pair{500.0f, 31488.0f}, std::pair{520.0f, 6240.0f}}) {
        auto p = reach_record(1, 2);
        worked_channel(*p, 1, 2.0f);
        p->pet_day = pet;
        route_day(*p, 864000.0f, rtday);
        EXPECT_NEAR(p->rchdep, 1.31f, 1e-5f);
        EXPECT_NEAR(p->rcharea, 23.8844f, 1e-3f);
        EXPECT_NEAR(p->rtevp, ev, 0.05f);
        EXPECT_NEAR(p->rtwtr, 864000.0f - ev, 0.1f);
        EXPECT_EQ(p->rchstor(1), 0.0f);
    }
}

TEST(Rtday, DayWithoutWater) {
    auto p = reach_record(1, 2);
    worked_channel(*p, 1, 2.0f);
    p->flwin(1) = 5.0f;
    p->flwout(1) = 7.0f;
    route_day(*p, 0.0f, rtday);
    EXPECT_EQ(p->rtwtr, 0.0f);
    EXPECT_EQ(p->sdti, 0.0f);
    EXPECT_EQ(p->vel_chan(1), 0.0f);
    EXPECT_EQ(p->rchstor(1), 0.0f);
    EXPECT_EQ(p->flwin(1), 0.0f);
    EXPECT_EQ(p->flwout(1), 0.0f);
    EXPECT_EQ(p->rcharea, 0.0f);
    EXPECT_EQ(p->rttime, 0.0f);
    EXPECT_EQ(p->rchdep, 0.0f);
}

TEST(Rtday, RemnantBelowTenCubicMetresIsReleased) {
    // 40 km, no losses, a trickle within the first 0.01 m (q(0.01) =
    // 0.00924 m3/s): area 0.0602 m2.
    // 1e-4 m3/s (8.64 m3): velocity 0.00166113 m/s, travel 6688.89 h,
    //   sc = 48/(24 + 13377.78) = 0.0035816: 0.03095 m3 out, 8.60905 m3
    //   stored, below 10: released, the reach ends empty.
    // 2e-4 m3/s (17.28 m3): travel 3344.44 h, sc = 0.0071504: 0.12356 m3
    //   out, 17.15644 m3 stay.
    auto p = reach_record(1, 2);
    worked_channel(*p, 1, 40.0f);
    route_day(*p, 8.64f, rtday);
    EXPECT_NEAR(p->rtwtr, 8.64f, 1e-5f);
    EXPECT_EQ(p->rchstor(1), 0.0f);

    route_day(*p, 17.28f, rtday);
    EXPECT_NEAR(p->rtwtr, 0.12356f, 2e-5f);
    EXPECT_NEAR(p->rchstor(1), 17.15644f, 2e-4f);
}

TEST(Rtday, ReachWithoutChannelKeepsItsWater) {
    // Zero bankfull depth (or width): the hydraulic table is empty, nothing
    // can flow out, and the inflow stays in the reach.
    for (int which = 0; which < 2; ++which) {
        auto p = reach_record(1, 2);
        worked_channel(*p, 1, 2.0f);
        if (which == 0) p->ch_d(1) = 0.0f; else p->ch_w(2, 1) = 0.0f;
        ttcoef(*p, 1);
        p->rchstor(1) = 500.0f;
        route_day(*p, 1000.0f, rtday);
        EXPECT_EQ(p->rtwtr, 0.0f);
        EXPECT_EQ(p->rchstor(1), 1500.0f);
        EXPECT_EQ(p->vel_chan(1), 0.0f);
        EXPECT_EQ(p->rttime, 0.0f);
        EXPECT_EQ(p->rttlc + p->rtevp, 0.0f);
    }
}

// Runs `days` of inflow through reach 1 and checks the water balance of
// every day: start storage + inflow = end storage + outflow + losses.
std::vector<float> run_balanced(Parm& p, const std::vector<float>& inflow, void (*method)(Parm&)) {
    std::vector<float> out;
    for (float q : inflow) {
        const float before = p.rchstor(1);
        route_day(p, q, method);
        EXPECT_GE(p.rchstor(1), 0.0f);
        EXPECT_GE(p.rtwtr, 0.0f);
        const float in = before + q;
        const float left = p.rchstor(1) + p.rtwtr + p.rttlc + p.rtevp;
        EXPECT_NEAR(left, in, 2e-5f * in + 1e-3f);
        out.push_back(p.rtwtr);
        p.i += 1;
    }
    return out;
}

TEST(Rtday, SteadyInflowReachesSteadyOutflow) {
    // 40 km reach with bed losses and evaporation: after the reach has
    // filled, each day's outflow is the inflow less that day's losses and
    // the storage no longer changes.
    auto p = reach_record(1, 2);
    worked_channel(*p, 1, 40.0f);
    p->ch_k(2, 1) = 0.5f;
    p->pet_day = 4.0f;
    const std::vector<float> inflow(60, 2.0f * 86400.0f);
    run_balanced(*p, inflow, rtday);
    const float stor = p->rchstor(1);
    route_day(*p, inflow[0], rtday);
    EXPECT_NEAR(p->rtwtr, inflow[0] - p->rttlc - p->rtevp, 1e-4f * inflow[0]);
    EXPECT_NEAR(p->rchstor(1), stor, 1e-4f * stor);
    EXPECT_GT(p->rttlc, 0.0f);
    EXPECT_GT(p->rtevp, 0.0f);
}

TEST(Rtday, PulseIsAttenuatedAndDelayed) {
    // A one-day pulse into a 40 km reach (travel time above 12 h) leaves
    // over several days with a lower peak; every day balances.
    auto p = reach_record(1, 2);
    worked_channel(*p, 1, 40.0f);
    std::vector<float> inflow(10, 0.0f);
    inflow[0] = 3.0f * 86400.0f;
    const auto out = run_balanced(*p, inflow, rtday);
    EXPECT_LT(out[0], inflow[0]);
    EXPECT_GT(out[1], 0.0f);
    float total = 0.0f;
    for (float o : out) total += o;
    EXPECT_NEAR(total + p->rchstor(1), inflow[0], 1.0f);
}

// Muskingum: the first day of the pass drains a full reach with no inflow
// by the stored water standing for the previous inflow and outflow, so
// each sub-step keeps c1 of the water (c1 + c2 + c3 = 1). With X = 0.25
// and msk_co1 = 1, msk_co2 = 0, 2K(1 - X) = 1.5 phi(10):
//   y = 24:    1 sub-step of 24 h: K 16, c1 = (24 - 8)/(24 + 24) = 1/3
//   y = 23.99: 2 of 12 h: K 15.99333, c1 = (12 - 7.99667)/35.99 = 0.111235
//   y = 12:    2 of 12 h: K 8, c1 = (12 - 4)/24 = 1/3
//   y = 6:     4 of 6 h: K 4, c1 = (6 - 2)/12 = 1/3
//   y = 5.99:  24 of 1 h: K 3.99333, c1 = (1 - 1.99667)/6.99 < 0, the first
//              sub-step releases all the water (capped at the water held)
// Starting with 810000 m3, the reach keeps 810000 c1^n.
TEST(Rtmusk, SubStepsFromTheStorageConstant) {
    struct Case {
        float y;
        float kept;
    };
    const Case cases[] = {{24.0f, 270000.0f},
                          {23.99f, 810000.0f * 0.111235f * 0.111235f},
                          {12.0f, 90000.0f},
                          {6.0f, 10000.0f},
                          {5.99f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        auto p = reach_record(1, 2);
        worked_channel(*p, 1, 2.0f);
        p->msk_x = 0.25f;
        p->msk_co1 = 1.0f;
        p->msk_co2 = 0.0f;
        p->phi(10, 1) = c.y / 1.5f;
        p->i = p->id1;
        p->rchstor(1) = 810000.0f;
        route_day(*p, 0.0f, rtmusk);
        EXPECT_NEAR(p->rchstor(1), c.kept, 2e-5f * 810000.0f);
        EXPECT_NEAR(p->rtwtr, 810000.0f - c.kept, 2e-5f * 810000.0f);
        if (c.y == 5.99f) {
            // The later sub-steps had no water: the day reports the earlier
            // outflow, flow rate and depth of the last (dry) sub-step, and
            // the area and travel time of the last sub-step with water.
            EXPECT_EQ(p->sdti, 0.0f);
            EXPECT_EQ(p->rchdep, 0.0f);
            EXPECT_EQ(p->vel_chan(1), 0.0f);
            EXPECT_GT(p->rcharea, 0.0f);
            EXPECT_GT(p->rttime, 0.0f);
            EXPECT_EQ(p->flwin(1), 0.0f);
            EXPECT_EQ(p->flwout(1), 0.0f);
        }
    }
}

TEST(Rtmusk, WorkedHydrograph) {
    // msk_co1 3 and msk_co2 1 are stored back as 0.75 and 0.25. The table's
    // travel times are set to 8 h and 16 h: K = 0.75*8 + 0.25*16 = 10 h,
    // 2K(1 - 0.2) = 16 h: 2 sub-steps of 12 h; D = 12 + 16 = 28,
    // c1 = (12 - 4)/28 = 2/7, c2 = 16/28 = 4/7, c3 = 4/28 = 1/7. No losses.
    // Day 1 (first of the pass), 70000 m3, 35000 per sub-step, empty reach:
    //   1: out = 2/7*35000 + 5/7*0 = 10000, stored 25000
    //   2: out = 10000 + 5/7*25000 = 27857.143, stored 32142.857
    //   day 37857.143 out; memory 35000 in, 27857.143 out
    // Day 2, no inflow:
    //   1: out = 4/7*35000 + 1/7*27857.143 = 23979.592, stored 8163.265
    //   2: out = 1/7*23979.592 = 3425.656, stored 4737.609
    //   day 27405.248
    // Day 3, no inflow: 489.379 and 69.911: day 559.291, stored 4178.319.
    auto p = reach_record(1, 2);
    worked_channel(*p, 1, 2.0f);
    p->msk_co1 = 3.0f;
    p->msk_co2 = 1.0f;
    p->phi(10, 1) = 8.0f;
    p->phi(13, 1) = 16.0f;
    p->i = p->id1;

    route_day(*p, 70000.0f, rtmusk);
    EXPECT_EQ(p->msk_co1, 0.75f);
    EXPECT_EQ(p->msk_co2, 0.25f);
    EXPECT_NEAR(p->rtwtr, 37857.143f, 0.02f);
    EXPECT_NEAR(p->rchstor(1), 32142.857f, 0.02f);
    EXPECT_NEAR(p->flwin(1), 35000.0f, 0.01f);
    EXPECT_NEAR(p->flwout(1), 27857.143f, 0.02f);

    const float day2[] = {27405.248f, 4737.609f};
    const float day3[] = {559.291f, 4178.319f};
    for (const float* d : {day2, day3}) {
        p->i += 1;
        route_day(*p, 0.0f, rtmusk);
        EXPECT_NEAR(p->rtwtr, d[0], 0.02f);
        EXPECT_NEAR(p->rchstor(1), d[1], 0.02f);
    }
}

TEST(Rtmusk, DayLossesAreTheSumOfTheSubSteps) {
    // With bed losses and evaporation in every sub-step, the water of each
    // day closes only when the day's losses are those of all its sub-steps.
    for (float k_low : {2.0f, 4.0f, 8.0f, 16.0f}) {  // 24, 4, 2 and 1 sub-steps
        SCOPED_TRACE(k_low);
        auto p = reach_record(1, 2);
        worked_channel(*p, 1, 20.0f);
        p->phi(10, 1) = k_low;
        p->phi(13, 1) = k_low;
        p->ch_k(2, 1) = 1.0f;
        p->pet_day = 5.0f;
        p->i = p->id1;
        std::vector<float> inflow;
        for (int d = 0; d < 30; ++d) inflow.push_back(86400.0f * (0.5f + 2.0f * static_cast<float>(d % 7 == 0)));
        run_balanced(*p, inflow, rtmusk);
        EXPECT_GT(p->rttlc, 0.0f);
    }
}

TEST(Rtmusk, ReachWithoutChannelKeepsItsWater) {
    auto p = reach_record(1, 2);
    worked_channel(*p, 1, 2.0f);
    p->ch_w(2, 1) = 0.0f;
    ttcoef(*p, 1);
    route_day(*p, 1000.0f, rtmusk);
    EXPECT_EQ(p->rtwtr, 0.0f);
    EXPECT_EQ(p->rchstor(1), 1000.0f);
}

}  // namespace
}  // namespace zelk
