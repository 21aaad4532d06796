// Channel sediment without particle sizes: the daily simplified method
// (rtsed), the sub-daily methods (rthsed) and channel downcutting.
#include <gtest/gtest.h>

#include <vector>

#include "channel/reach_fixture.h"
#include "channel/routing.h"
#include "channel/sediment.h"

namespace zelk {
namespace {

// A daily reach-day of reach 1 with `sediment` t arriving and the flow
// results of a routing call: 50000 m3 out, 50000 m3 stored, depth 0.5 m,
// area 4 m2, `rate` m3/s.
std::unique_ptr<Parm> daily_sediment_day(float sediment, float rate) {
    auto p = reach_record(1, 2);
    worked_channel(*p, 1, 2.0f);
    p->ch_onco(1) = 100.0f;
    p->ch_opco(1) = 20.0f;
    p->varoute(3, 1) = sediment;
    begin_reach_day(*p, 1, 1, 2);
    p->rtwtr = 50000.0f;
    p->rchstor(1) = 50000.0f;
    p->rchdep = 0.5f;
    p->rcharea = 4.0f;
    p->sdti = rate;
    return p;
}

TEST(Rtsed, DepositionWhenTheConcentrationExceedsCapacity) {
    // 100 t in 100000 m3: 0.001 t/m3. Peak velocity 1 * 1/4 = 0.25 m/s,
    // capacity 0.0001 * 0.25^1.5 = 1.25e-5 t/m3. Balance (1.25e-5 - 0.001)
    // * 50000 = -49.375 t: deposited. 50.625 t stay in the water, half of
    // the water leaves: 25.3125 t out, 25.3125 t stored; 506.25 mg/L.
    auto p = daily_sediment_day(100.0f, 1.0f);
    rtsed(*p);
    EXPECT_NEAR(p->rchdy(57, 1), 49.375f, 1e-3f);
    EXPECT_NEAR(p->depch(1), 49.375f, 1e-3f);
    EXPECT_NEAR(p->sedrch, 25.3125f, 1e-3f);
    EXPECT_NEAR(p->sedst(1), 25.3125f, 1e-3f);
    EXPECT_EQ(p->rch_sil, p->sedrch);
    EXPECT_EQ(p->rch_san + p->rch_cla + p->rch_sag + p->rch_lag + p->rch_gra, 0.0f);
    EXPECT_NEAR(p->rchdy(59, 1), 506.25f, 0.02f);
    EXPECT_EQ(p->rchdy(56, 1), 0.0f);
    EXPECT_FLOAT_EQ(p->peakr, 1.0f);
}

TEST(Rtsed, BelowTheCriticalVelocitySedimentJustTravels) {
    auto p = daily_sediment_day(100.0f, 1.0f);
    p->vcrit = 1.0f;  // the peak velocity is 0.25 m/s
    rtsed(*p);
    EXPECT_NEAR(p->sedrch, 50.0f, 1e-4f);
    EXPECT_NEAR(p->sedst(1), 50.0f, 1e-4f);
    EXPECT_EQ(p->depch(1), 0.0f);
    EXPECT_EQ(p->rchdy(57, 1), 0.0f);
}

TEST(Rtsed, DegradationTakesTheDepositFirst) {
    // 1 t in 100000 m3 (1e-5 t/m3). Peak velocity 40/4 = 10 m/s, capped at
    // 5: capacity 0.0001 * 5^1.5 = 0.00111803 t/m3; balance (0.00111803 -
    // 1e-5) * 50000 = 55.4017 t; degradation min(1, prf) times that.
    // prf 1, deposit 2 t: 2 t re-entrained, channel erosion 0.5 * 0.4 *
    //   53.4017 = 10.68034 t; 13.68034 t in the water, 6.84017 t out;
    //   organic N 100 mg/kg * 10.68034 t / 1000 = 1.068034 kg, P 0.2136068.
    // prf 1, deposit 100 t: 55.4017 t re-entrained, no erosion, 44.5983 t
    //   left; 56.4017 t in the water, 28.20085 t out.
    // prf 0.5 (peak 20 m/s, still capped), deposit 2 t: degradation
    //   27.70085 t, erosion 0.2 * 25.70085 = 5.14017 t; 8.14017 t in the
    //   water, 4.070085 t out.
    struct Case {
        float prf, deposit;
        float erosion, deposit_after, out;
    };
    const Case cases[] = {{1.0f, 2.0f, 10.68034f, 0.0f, 6.84017f},
                          {1.0f, 100.0f, 0.0f, 44.5983f, 28.20085f},
                          {0.5f, 2.0f, 5.14017f, 0.0f, 4.070085f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deposit);
        auto p = daily_sediment_day(1.0f, 40.0f);
        p->prf(1) = c.prf;
        p->depch(1) = c.deposit;
        rtsed(*p);
        EXPECT_NEAR(p->rchdy(56, 1), c.erosion, 2e-4f);
        EXPECT_NEAR(p->depch(1), c.deposit_after, 2e-4f);
        EXPECT_NEAR(p->sedrch, c.out, 2e-4f);
        EXPECT_NEAR(p->sedst(1), c.out, 2e-4f);
        EXPECT_NEAR(p->ch_orgn(1), 100.0f * c.erosion / 1000.0f, 1e-5f);
        EXPECT_NEAR(p->ch_orgp(1), 20.0f * c.erosion / 1000.0f, 1e-5f);
        EXPECT_EQ(p->rchdy(57, 1), 0.0f);
    }
}

TEST(Rtsed, SedimentWithoutOutflowStaysOrSettles) {
    // No outflow but water in the reach: the arriving sediment is kept in
    // the reach water.
    auto p = daily_sediment_day(5.0f, 1.0f);
    p->sedst(1) = 1.0f;
    p->rtwtr = 0.0f;
    rtsed(*p);
    EXPECT_EQ(p->sedst(1), 6.0f);
    EXPECT_EQ(p->sedrch, 0.0f);
    EXPECT_EQ(p->depch(1), 0.0f);

    // No more than 0.01 m3 of water: what is suspended settles in the
    // channel and is reported as deposition.
    auto q = daily_sediment_day(1.0f, 1.0f);
    q->sedst(1) = 2.0f;
    q->depch(1) = 0.5f;
    q->rtwtr = 0.005f;
    q->rchstor(1) = 0.0f;
    rtsed(*q);
    EXPECT_EQ(q->sedrch, 0.0f);
    EXPECT_EQ(q->sedst(1), 0.0f);
    EXPECT_EQ(q->depch(1), 3.5f);
    EXPECT_EQ(q->rchdy(57, 1), 3.0f);
}

TEST(Downcut, ThresholdsAndLimits) {
    // Slope 0.001 over 2 km: initial drop 1000 * 0.001 * 2 = 2 m. Depth 2 m,
    // ch_cov1 0.5: cut = 358.6 * 0.5 * 2 * slope.
    struct Case {
        const char* name;
        int ideg;
        float depth, water, slope;
        float new_depth, new_slope;
    };
    const Case cases[] = {
        // 0.3586 m: depth 1.3586, slope 0.001 - 0.3586/2000 = 0.0008207
        {"cuts", 1, 1.0f, 2.0e6f, 0.001f, 1.3586f, 0.0008207f},
        {"switch off", 0, 1.0f, 2.0e6f, 0.001f, 1.0f, 0.001f},
        {"at the volume threshold", 1, 1.0f, 1.4e6f, 0.001f, 1.0f, 0.001f},
        {"initial drop reached", 1, 3.0f, 2.0e6f, 0.001f, 3.0f, 0.001f},
        // still below the drop: the last cut may pass it
        {"just below the drop", 1, 2.99f, 2.0e6f, 0.001f, 3.3486f, 0.0008207f},
        // 0.03586 m: 0.0001 - 0.0000179 is held at 0.0001
        {"slope floor", 1, 1.0f, 2.0e6f, 0.0001f, 1.03586f, 0.0001f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = reach_record(1, 2);
        worked_channel(*p, 1, 2.0f);
        p->ideg = c.ideg;
        p->ch_si(1) = 0.001f;
        p->ch_s(2, 1) = c.slope;
        p->ch_d(1) = c.depth;
        p->rchdep = 2.0f;
        downcut(*p, 1, c.water);
        EXPECT_NEAR(p->ch_d(1), c.new_depth, 1e-5f);
        EXPECT_NEAR(p->ch_s(2, 1), c.new_slope, 1e-8f);
        if (c.new_depth != c.depth) {
            EXPECT_NEAR(p->ch_w(2, 1), 10.0f * c.new_depth, 1e-4f);
            EXPECT_EQ(p->phi(7, 1), p->ch_d(1));  // the table follows the channel
        } else {
            EXPECT_EQ(p->ch_w(2, 1), 10.0f);
        }
    }
}

// Sediment balance of a reach over many days: what arrives plus what the
// channel gives up equals what leaves plus the change of the sediment held
// in the water and in the channel deposit.
struct SedimentBalance {
    float in = 0.0f, eroded = 0.0f, out = 0.0f;
    float held0 = 0.0f;
    bool any_erosion = false, any_deposition = false;
    explicit SedimentBalance(const Parm& p) : held0(p.sedst(1) + p.depch(1)) {}
    // Adds a reach-day of reach 1 that received `arrived` t.
    void add_day(const Parm& p, float arrived) {
        in += arrived;
        eroded += p.rchdy(56, 1);
        out += p.sedrch;
        any_erosion |= p.rchdy(56, 1) > 0.0f;
        any_deposition |= p.rchdy(57, 1) > 0.0f;
        EXPECT_GE(p.sedst(1), 0.0f);
        EXPECT_GE(p.depch(1), 0.0f);
    }
    void expect_closed(const Parm& p) const {
        EXPECT_TRUE(any_erosion);
        EXPECT_TRUE(any_deposition);
        const float held = p.sedst(1) + p.depch(1);
        EXPECT_NEAR(in + eroded, out + held - held0, 1e-4f * (in + eroded) + 1e-3f);
    }
};

TEST(Rtsed, SedimentBalanceOverManyDays) {
    // Daily routing of varied water and sediment, dry days included; a
    // short channel erodes at high flows and fills at low ones.
    auto p = reach_record(1, 2);
    worked_channel(*p, 1, 20.0f);
    p->ch_k(2, 1) = 0.5f;
    p->pet_day = 3.0f;
    p->spcon(1) = 0.0005f;
    SedimentBalance b(*p);
    for (int d = 0; d < 120; ++d) {
        const int phase = (d * 7) % 11;
        const float water = phase < 2 ? 0.0f : 20000.0f * static_cast<float>(phase * phase);
        const float sed = phase < 3 ? 0.0f : 40.0f * static_cast<float>(10 - phase);
        p->varoute(2, 1) = water;
        p->varoute(3, 1) = sed;
        begin_reach_day(*p, 1, 1, 2);
        rtday(*p);
        rtsed(*p);
        b.add_day(*p, sed);
    }
    b.expect_closed(*p);
}

// One sub-daily step of 1000 m3 out and 1000 m3 left, velocity `v` (flow
// rate 2v over 2 m2), hydraulic radius 0.4 m, water at 20 deg C, on a
// 100 km reach (the travel share is 1) whose bed gives whatever the
// capacity asks (ch_cov1 = ch_cov2 = 1, nothing arriving, nothing held):
// the step takes capacity * 2000 m3 from the bed and releases half of it.
std::unique_ptr<Parm> capacity_step(int sed_ch, float d50, float v) {
    auto p = reach_record(1, 2, 1);
    worked_channel(*p, 1, 100.0f);
    p->ch_s(2, 1) = 0.001f;
    p->ch_cov1(1) = 1.0f;
    p->ch_cov2(1) = 1.0f;
    p->sed_ch = sed_ch;
    p->ch_d50 = d50;
    p->sig_g = 1.5f;
    begin_reach_day(*p, 1, 1, 2);
    p->hrtwtr(1) = 1000.0f;
    p->hhstor(1) = 1000.0f;
    p->hdepth(1) = 0.5f;
    p->hharea(1) = 2.0f;
    p->hsdti(1) = 2.0f * v;
    p->rhy(1) = 0.4f;
    p->sub_hhwtmp(1, 1) = 20.0f;
    p->rtwtr = 1000.0f;
    p->rchstor(1) = 1000.0f;
    p->rchdep = 0.5f;
    return p;
}

TEST(Rthsed, TransportCapacityOfEachMethod) {
    // Viscosity at 20 deg C: ((( -6e-5 + 0.0006)*20 - 0.0469)*20 + 1.7517)
    // * 1e-6 = 1.0297e-6 m2/s. Slope 0.001.
    // Bagnold, v 0.5: 0.0001 * 0.5^1.5 = 3.53553e-5 t/m3.
    // Brownlie, d50 0.5 mm (d 0.0005 m, g1 0.00809325), sig_g 1.5, v 0.5:
    //   particle Reynolds number sqrt(9.81 d^3)/nu * 1.2845232 = 43.6838,
    //   a = 0.103707, critical Shields 0.22a + 0.06*10^(-7.7a) = 0.0323568,
    //   critical Froude 4.596 tc^0.5293 S^-0.1405 1.5^-0.1606 = 1.84895,
    //   grain Froude 0.5/sqrt(g1) = 5.55787: 9021.82 * 3.70892^1.978 *
    //   S^0.6601 * (0.4/0.0005)^-0.3301 * 1e-6 = 1.388853e-4 t/m3.
    // Yang, v 1: fall velocity g1 d/(18 nu), shear velocity sqrt(9.81 S
    //   0.4) = 0.0626418 m/s.
    //   d50 2 mm (sand): w 3.49325, Re 121.67 (ratio 2.05), X = 1/3.49 *
    //     0.001 - 0.00205 < 0: 1e-6; L1 3.83155, L2 -1.74637:
    //     log10 c = 0.455735: 2.855848e-6 t/m3.
    //   d50 2.01 mm (gravel): w 3.52827, L1 3.83805, L2 -1.75070:
    //     log10 c = 0.0403212: 1.097290e-6 t/m3.
    //   d50 0.01 mm: Re 0.60835, below 1.2: ratio 2.5/(log10 1.2 - 0.06) +
    //     0.66 = 130.996; w 8.73313e-5, X 11.3197, L1 -3.07154, L2 2.85569:
    //     log10 c = 7.28318: 19.19478 t/m3.
    struct Case {
        const char* name;
        int sed_ch;
        float d50, v, capacity;
    };
    const Case cases[] = {
        {"Bagnold", 0, 0.5f, 0.5f, 3.53553e-5f},
        {"Brownlie", 1, 0.5f, 0.5f, 1.388853e-4f},
        {"Yang sand", 2, 2.0f, 1.0f, 2.855848e-6f},
        {"Yang gravel", 2, 2.01f, 1.0f, 1.097290e-6f},
        {"Yang fine", 2, 0.01f, 1.0f, 19.19478f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = capacity_step(c.sed_ch, c.d50, c.v);
        rthsed(*p);
        EXPECT_NEAR(p->hsedyld(1), 1000.0f * c.capacity, 2e-4f * 1000.0f * c.capacity);
        EXPECT_NEAR(p->hsedst(1), p->hsedyld(1), 1e-6f * p->hsedyld(1));
        EXPECT_NEAR(p->rchdy(56, 1), 2.0f * p->hsedyld(1), 1e-5f * p->hsedyld(1));
        EXPECT_EQ(p->sedrch, p->hsedyld(1));
        EXPECT_EQ(p->rch_sil, p->sedrch);
        EXPECT_EQ(p->rchdy(59, 1), 0.0f);
        EXPECT_FLOAT_EQ(p->peakr, 2.0f * c.v);
    }
}

TEST(Rthsed, StepWithoutOutflowKeepsItsSediment) {
    // Three steps, 10 t arriving in each; no capacity (spcon 0); travel
    // share 1000 * 21.6 / (86400 * 0.5) = 0.5 of the reach: half of the
    // excess settles.
    // Step 1: 10 t, 5 settle, 5 in the water, half the water leaves: 2.5
    //   out, 2.5 kept.
    // Step 2: no outflow: the 10 t join the 2.5 kept: 12.5.
    // Step 3: 22.5 t, 11.25 settle, 5.625 out, 5.625 kept.
    // Day: 8.125 t out, 16.25 t deposited, 5.625 t held: 30 t in.
    auto p = reach_record(1, 2, 3);
    worked_channel(*p, 1, 21.6f);
    p->spcon(1) = 0.0f;
    p->ch_onco(1) = 50.0f;
    for (int k = 1; k <= 3; ++k) p->hhvaroute(3, 1, k) = 10.0f;
    begin_reach_day(*p, 1, 1, 2);
    for (int k : {1, 3}) {
        p->hrtwtr(k) = 1000.0f;
        p->hhstor(k) = 1000.0f;
        p->hdepth(k) = 0.5f;
        p->hharea(k) = 2.0f;
        p->hsdti(k) = 1.0f;
        p->rhy(k) = 0.4f;
    }
    p->hhstor(2) = 1000.0f;
    p->rtwtr = 2000.0f;
    p->rchstor(1) = 1000.0f;
    p->rchdep = 0.4f;
    rthsed(*p);
    EXPECT_NEAR(p->hsedyld(1), 2.5f, 1e-5f);
    EXPECT_EQ(p->hsedyld(2), 0.0f);
    EXPECT_NEAR(p->hsedst(2), 12.5f, 1e-5f);
    EXPECT_NEAR(p->hsedyld(3), 5.625f, 1e-5f);
    EXPECT_NEAR(p->sedrch, 8.125f, 1e-5f);
    EXPECT_NEAR(p->rchdy(57, 1), 16.25f, 1e-5f);
    EXPECT_NEAR(p->depch(1), 16.25f, 1e-5f);
    EXPECT_NEAR(p->sedst(1), 5.625f, 1e-5f);
    EXPECT_EQ(p->ch_orgn(1), 0.0f);
}

TEST(Rthsed, DayWithoutWaterSettlesItsSediment) {
    auto p = reach_record(1, 2, 2);
    worked_channel(*p, 1, 2.0f);
    p->sedst(1) = 1.5f;
    p->hhvaroute(3, 1, 1) = 0.5f;
    p->hhvaroute(3, 1, 2) = 1.0f;
    begin_reach_day(*p, 1, 1, 2);
    rthsed(*p);  // no water: rtwtr and rchstor are 0
    EXPECT_EQ(p->sedrch, 0.0f);
    EXPECT_EQ(p->sedst(1), 0.0f);
    EXPECT_EQ(p->depch(1), 3.0f);
    EXPECT_EQ(p->rchdy(57, 1), 3.0f);
}

TEST(Rthsed, ErosionOrganicMatterAndDowncutting) {
    // The sub-daily method releases no organic N and P of the eroded
    // channel material (unlike the daily one), and downcuts with the day's
    // mean depth when ideg is 1.
    auto p = capacity_step(0, 0.5f, 0.5f);
    p->ch_onco(1) = 100.0f;
    p->ch_opco(1) = 10.0f;
    p->ch_orgn(1) = 1.0f;  // left from another reach's day
    p->ch_orgp(1) = 1.0f;
    p->ideg = 1;
    p->ch_si(1) = 0.001f;
    p->rtwtr = 2.0e6f;
    rthsed(*p);
    const float erosion = p->rchdy(56, 1);
    EXPECT_GT(erosion, 0.0f);
    EXPECT_EQ(p->ch_orgn(1), 0.0f);
    EXPECT_EQ(p->ch_orgp(1), 0.0f);
    // cut 358.6 * 1 * 0.5 * 0.001 = 0.1793 m
    EXPECT_NEAR(p->ch_d(1), 1.1793f, 1e-5f);
}

TEST(Rthsed, SedimentBalanceOverManyDays) {
    // Sub-daily routing (rtdt) and sediment over days of varied inflow,
    // steps without water included.
    auto p = reach_record(1, 2, 4);
    worked_channel(*p, 1, 5.0f);
    p->ch_k(2, 1) = 0.5f;
    p->pet_day = 3.0f;
    p->spcon(1) = 0.0005f;
    SedimentBalance b(*p);
    for (int d = 0; d < 60; ++d) {
        float day_sed = 0.0f;
        for (int k = 1; k <= 4; ++k) {
            const int phase = (d * 5 + k * 3) % 9;
            p->hhvaroute(2, 1, k) = phase < 3 ? 0.0f : 8000.0f * static_cast<float>(phase * phase);
            p->hhvaroute(3, 1, k) = phase < 2 ? 0.0f : 15.0f * static_cast<float>(9 - phase);
            day_sed += p->hhvaroute(3, 1, k);
        }
        begin_reach_day(*p, 1, 1, 2);
        rtdt(*p);
        rthsed(*p);
        b.add_day(*p, day_sed);
        float steps_out = 0.0f;
        for (int k = 1; k <= 4; ++k) steps_out += p->hsedyld(k);
        EXPECT_FLOAT_EQ(p->sedrch, steps_out);
    }
    b.expect_closed(*p);
}

TEST(RthsedDeathTest, BedGrainSizeIsNeededByBrownlieAndYang) {
    for (int method : {1, 2}) {
        auto p = capacity_step(method, 0.0f, 0.5f);
        EXPECT_EXIT(rthsed(*p), ::testing::ExitedWithCode(1), "ch_d50.*bsn");
    }
    auto p = capacity_step(1, 0.5f, 0.5f);
    p->sig_g = 0.0f;
    EXPECT_EXIT(rthsed(*p), ::testing::ExitedWithCode(1), "sig_g.*bsn");
}

}  // namespace
}  // namespace zelk
