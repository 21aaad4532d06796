// The routed pesticide in a reach: a pulse into one reach with its decay,
// volatilisation, settling, resuspension, diffusion, burial and bed decay,
// the water column's and the bed's masses balanced; the limits of each
// transfer; standing water; the solubility; a reach without a bed; and the
// sub-daily steps. Expected values worked by hand from the formulas of the
// day and of the step (working in the comments).
#include <gtest/gtest.h>

#include "channel/reach_fixture.h"
#include "channel/reach_pesticide.h"

namespace zelk {
namespace {

// Reach 1 from location 1: 10 m wide, 2 km long, an active bed of 3 cm
// (bed 600 m3) holding 500 mg/m3 (3e5 mg); 1000 m3 in the reach at 10
// mg/m3 (1e4 mg). The day: 86400 m3 in and out (1 m3/s) with 1e6 mg
// dissolved and 1e5 mg sorbed pesticide, 8.64 t of sediment (100 g/m3),
// 0.5 m deep. Partition 0.002 m3/g; rates per day: reaction 0.1 in the
// water and 0.05 in the bed; velocities m/day: volatilisation 0.1,
// settling 0.2, resuspension 0.01, mixing 0.005, burial 0.002.
std::unique_ptr<Parm> pulse_reach(int steps = 0) {
    auto p = reach_record(1, 2, steps);
    Parm& q = *p;
    q.rchstor(1) = 1000.0f;
    begin_reach_day(q, 1, 1, 2);
    q.ch_w(2, 1) = 10.0f;
    q.ch_l2(1) = 2.0f;
    q.sedpst_act(1) = 0.03f;
    q.sedpst_conc(1) = 500.0f;
    q.chpst_conc(1) = 10.0f;
    q.varoute(2, 1) = 86400.0f;
    q.varoute(11, 1) = 1.0e6f;
    q.varoute(12, 1) = 1.0e5f;
    q.rtwtr = 86400.0f;
    q.sedrch = 8.64f;
    q.rchdep = 0.5f;
    q.chpst_koc(1) = 0.002f;
    q.chpst_rea(1) = 0.1f;
    q.sedpst_rea(1) = 0.05f;
    q.chpst_vol(1) = 0.1f;
    q.chpst_stl(1) = 0.2f;
    q.chpst_rsp(1) = 0.01f;
    q.chpst_mix(1) = 0.005f;
    q.sedpst_bry(1) = 0.002f;
    q.pest_sol = 1.0e9f;
    return p;
}

// Pesticide in the reach after the day (water column mixed in the day's
// starting storage plus inflow, and the bed) plus what left it by decay,
// volatilisation and burial, mg.
float accounted(const Parm& p, float water) {
    return p.chpst_conc(1) * water + p.sedpst_conc(1) * 600.0f + p.reactw + p.volatpst + p.bury + p.reactb;
}

void expect_rel(float got, float want, const char* what) { EXPECT_NEAR(got, want, 2e-5f * want) << what; }

TEST(Rtpest, APulseThroughTheWaterColumnAndTheBed) {
    // Mw = 10 x 1000 + 1.1e6 = 1.11e6 mg, Mb = 3e5 mg, d = 0.5 m.
    // fs = 1 / (1e-4 t/m3 x 1e6 x 0.002 + 1) = 0.8333333.
    // Reaction: 1.11e6 (1 - exp(-0.1)) = 105630.5; Mw 1004369.5.
    // Volatilisation: 0.1 x 0.8333333 x 1004369.5 / 0.5 = 167394.9;
    // Mw 836974.6. Settling 0.2 x 0.1666667 x 836974.6 / 0.5 = 55798.31
    // (Mb 355798.3); resuspension 0.01 x 355798.3 / 0.5 = 7115.966 (Mb
    // 348682.3); Mw 788292.2. Diffusion 0.005 (348682.3 / 0.502 -
    // 0.8333333 x 788292.2) / 0.5 = 376.7611 to the water (Mw 788669, Mb
    // 348305.6); burial 0.002 x 348305.6 / 0.03 = 23220.37; bed decay 0.05
    // x 325085.2 = 16254.26. Water 788669 / 87400 = 9.023673 mg/m3; bed
    // 308830.9 / 600 = 514.7182; outflow 7.519728 soluble, 1.503946
    // sorbed.
    auto p = pulse_reach();
    rtpest(*p);
    expect_rel(p->reactw, 105630.5f, "reaction");
    expect_rel(p->volatpst, 167394.9f, "volatilisation");
    expect_rel(p->setlpst, 55798.31f, "settling");
    expect_rel(p->resuspst, 7115.966f, "resuspension");
    EXPECT_NEAR(p->difus, 376.7611f, 0.05f);
    expect_rel(p->bury, 23220.37f, "burial");
    expect_rel(p->reactb, 16254.26f, "bed reaction");
    expect_rel(p->chpst_conc(1), 9.023673f, "water");
    expect_rel(p->sedpst_conc(1), 514.7182f, "bed");
    expect_rel(p->solpesto, 7.519728f, "soluble out");
    expect_rel(p->sorpesto, 1.503946f, "sorbed out");
    expect_rel(accounted(*p, 87400.0f), 1.41e6f, "balance");
}

// The pulse followed for 20 days of clean inflow at a steady 1 m3/s with
// 1000 m3 kept in the reach: what entered is, at every day's end, in the
// reach's water and bed, gone with the outflow, or decayed, volatilised
// and buried.
TEST(Rtpest, APulseIsAccountedForDayAfterDay) {
    auto p = pulse_reach();
    double gone = 0.0;
    const double start = 1.11e6 + 3.0e5;
    for (int day = 1; day <= 20; ++day) {
        if (day > 1) {
            p->varoute(11, 1) = 0.0f;
            p->varoute(12, 1) = 0.0f;
        }
        p->reactw = p->volatpst = p->setlpst = p->resuspst = p->difus = p->bury = p->reactb = 0.0f;
        rtpest(*p);
        gone += static_cast<double>((p->solpesto + p->sorpesto) * p->rtwtr + p->reactw + p->volatpst + p->bury +
                                    p->reactb);
        const double held = static_cast<double>(p->chpst_conc(1) * p->rchwtr + p->sedpst_conc(1) * 600.0f);
        EXPECT_NEAR(held + gone, start, 2e-5 * start) << day;
        EXPECT_GE(p->sedpst_conc(1), 0.0f);
    }
    // The water column has flushed; the bed still holds some.
    EXPECT_LT(p->chpst_conc(1), 0.2f);
    EXPECT_GT(p->sedpst_conc(1), 10.0f);
}

TEST(Rtpest, EveryTransferIsLimitedToWhatIsThere) {
    struct Case {
        const char* what;
        float vol, stl, rsp, mix, bed;
        float volat, setl, resus, difus, water, bedc;
    } cases[] = {
        // Volatilisation and settling at their phases' amounts (0.8333333
        // x 1004369.5 = 836974.6, then 0.1666667 x 167394.9 = 27899.15),
        // resuspension of the whole bed (327899.2, Mw 467394.9); the
        // diffusion then runs into the emptied bed: 0.005 (0 - 0.8333333 x
        // 467394.9) / 0.5 = -3894.958.
        {"capped", 5.0f, 5.0f, 100.0f, 0.005f, 500.0f, 836974.6f, 27899.15f, 327899.2f, -3894.958f, 5.303203f,
         5.755882f},
        // Mixing 50 m/day towards an empty bed would take more than the
        // water holds: the water column ends empty.
        {"to the bed", 0.1f, 0.2f, 0.01f, 50.0f, 0.0f, 167394.9f, 55798.31f, 1115.966f, -782292.3f, 0.0f,
         1236.862f},
    };
    for (const Case& c : cases) {
        auto p = pulse_reach();
        p->chpst_vol(1) = c.vol;
        p->chpst_stl(1) = c.stl;
        p->chpst_rsp(1) = c.rsp;
        p->chpst_mix(1) = c.mix;
        p->sedpst_conc(1) = c.bed;
        const float start = 1.11e6f + 600.0f * c.bed;
        rtpest(*p);
        expect_rel(p->volatpst, c.volat, c.what);
        expect_rel(p->setlpst, c.setl, c.what);
        expect_rel(p->resuspst, c.resus, c.what);
        EXPECT_NEAR(p->difus, c.difus, 2e-5f * -c.difus) << c.what;
        EXPECT_NEAR(p->chpst_conc(1), c.water, 2e-5f * c.water) << c.what;
        expect_rel(p->sedpst_conc(1), c.bedc, c.what);
        expect_rel(accounted(*p, 87400.0f), start, c.what);
        EXPECT_GE(p->chpst_conc(1), 0.0f);
    }
}

TEST(Rtpest, StandingWaterLeavesItsPesticideToTheBed) {
    // A mean outflow of exactly 0.002 m3/s: all 1.41e6 mg go to the bed,
    // which loses 0.05 of it: 1339500 / 600 = 2232.5 mg/m3; nothing flows
    // out and no water-column process runs.
    auto p = pulse_reach();
    p->rtwtr = 0.002f * 86400.0f;
    rtpest(*p);
    EXPECT_EQ(p->chpst_conc(1), 0.0f);
    expect_rel(p->sedpst_conc(1), 2232.5f, "bed");
    expect_rel(p->reactb, 70500.0f, "bed reaction");
    EXPECT_EQ(p->reactw, 0.0f);
    EXPECT_EQ(p->volatpst, 0.0f);
    EXPECT_EQ(p->solpesto, 0.0f);
    EXPECT_EQ(p->sorpesto, 0.0f);
}

TEST(Rtpest, DissolvedPesticideAboveTheSolubilitySettlesTheSameDay) {
    // Solubility 2 mg/m3 of 87400 m3: 174800 mg may stay dissolved. Of
    // the 788669 mg of the pulse day, 0.8333333 is dissolved (657224.2);
    // the excess 482424.2 goes to the bed (Mb 807509.4, less 40375.47 of
    // bed decay). Water 306244.8 / 87400 = 3.503946 mg/m3.
    auto p = pulse_reach();
    p->pest_sol = 2.0f;
    rtpest(*p);
    expect_rel(p->chpst_conc(1), 3.503946f, "water");
    expect_rel(p->sedpst_conc(1), 1278.557f, "bed");
    expect_rel(accounted(*p, 87400.0f), 1.41e6f, "balance");
}

TEST(Rtpest, SolubleShareWithoutAPartitionCoefficient) {
    // Partition 0: the inflow's soluble share 1e6 / 1.1e6 = 0.9090909 is
    // the water column's: outflow 9.126766 x 0.9090909 = 8.29706 soluble,
    // 0.829706 sorbed. With no pesticide in the inflow it is all soluble.
    auto p = pulse_reach();
    p->chpst_koc(1) = 0.0f;
    rtpest(*p);
    expect_rel(p->solpesto, 8.29706f, "soluble");
    expect_rel(p->sorpesto, 0.829706f, "sorbed");

    auto q = pulse_reach();
    q->varoute(11, 1) = 0.0f;
    q->varoute(12, 1) = 0.0f;
    rtpest(*q);
    EXPECT_GT(q->solpesto, 0.0f);
    EXPECT_EQ(q->sorpesto, 0.0f);
}

TEST(Rtpest, AnEmptyReachStaysEmpty) {
    auto p = pulse_reach();
    p->chpst_conc(1) = 0.0f;
    p->sedpst_conc(1) = 0.0f;
    p->varoute(11, 1) = 0.0f;
    p->varoute(12, 1) = 0.0f;
    rtpest(*p);
    EXPECT_EQ(p->chpst_conc(1), 0.0f);
    EXPECT_EQ(p->sedpst_conc(1), 0.0f);
    for (const float x : {p->reactw, p->volatpst, p->setlpst, p->resuspst, p->difus, p->bury, p->reactb,
                          p->solpesto, p->sorpesto}) {
        EXPECT_EQ(x, 0.0f);
    }
}

TEST(Rtpest, AReachWithoutABedKeepsItsPesticideInTheWater) {
    // No width: no bed to settle into, diffuse with or bury in. Reaction
    // and volatilisation as on the pulse day leave 836974.6 mg in 87400
    // m3: 9.576369 mg/m3. Standing water keeps all 1.11e6 mg: 12.70023.
    auto p = pulse_reach();
    p->ch_w(2, 1) = 0.0f;
    rtpest(*p);
    expect_rel(p->chpst_conc(1), 9.576369f, "flowing");
    EXPECT_EQ(p->setlpst, 0.0f);
    EXPECT_EQ(p->bury, 0.0f);
    EXPECT_EQ(p->reactb, 0.0f);
    EXPECT_EQ(p->sedpst_conc(1), 500.0f);
    expect_rel(p->chpst_conc(1) * 87400.0f + p->reactw + p->volatpst, 1.11e6f, "balance");

    auto q = pulse_reach();
    q->sedpst_act(1) = 0.0f;
    q->rtwtr = 100.0f;
    rtpest(*q);
    expect_rel(q->chpst_conc(1), 12.70023f, "standing");
    EXPECT_EQ(q->solpesto, 0.0f);
}

// Two steps of 12 hours (720 min) of the pulse reach with a partition of
// 0.25 m3/g. Step 1: 3600 m3 in and out (0.0833 m3/s), 5e4 mg dissolved
// and 5e3 sorbed, 1000 m3 stored, 0.3 m deep. Step 2: 2000 m3 of clean
// water in and out, 0.25 m deep.
std::unique_ptr<Parm> step_reach() {
    auto p = pulse_reach(2);
    Parm& q = *p;
    q.idt = 720;
    q.chpst_koc(1) = 0.25f;
    const float in[2][3] = {{3600.0f, 5.0e4f, 5.0e3f}, {2000.0f, 0.0f, 0.0f}};
    const float depth[2] = {0.3f, 0.25f};
    for (int s = 1; s <= 2; ++s) {
        q.hhvaroute(2, 1, s) = in[s - 1][0];
        q.hhvaroute(11, 1, s) = in[s - 1][1];
        q.hhvaroute(12, 1, s) = in[s - 1][2];
        q.hrchwtr(s) = 1000.0f;
        q.hrtwtr(s) = in[s - 1][0];
        q.hdepth(s) = depth[s - 1];
    }
    return p;
}

TEST(Rthpest, StepByStep) {
    // Step 1: Mw = 10 x 1000 + 55000 = 65000, Mb = 3e5, d24 = 7.2; fs =
    // 1 / 1.25 = 0.8. Reaction 0.1 x 65000 / 24 = 270.8333; volatilisation
    // 0.8 x 0.1 x 64729.17 / 7.2 = 719.213; settling 0.2 x 0.2 x 64009.95
    // / 7.2 = 355.6109; resuspension 0.01 x 300355.6 / 7.2 = 417.1606;
    // diffusion 242.1255 to the water; burial 0.002 x 299696.3 / 0.72 =
    // 832.4898; bed decay 0.05 x 298863.8 / 24 = 622.633. Water 64313.63 /
    // 4600 = 13.98122, bed 298241.2 / 600 = 497.0687; out 11.18498
    // soluble, 2.796245 sorbed.
    // Step 2: clean inflow, all soluble: water 14506.99 / 3000 = 4.835664
    // mg/m3, all of it soluble in the outflow; the day's process results
    // are step 2's (burial 826.1809).
    auto p = step_reach();
    rthpest(*p);
    expect_rel(p->hsolpst(1), 11.18498f, "soluble 1");
    expect_rel(p->hsorpst(1), 2.796245f, "sorbed 1");
    expect_rel(p->hsolpst(2), 4.835664f, "soluble 2");
    EXPECT_EQ(p->hsorpst(2), 0.0f);
    expect_rel(p->chpst_conc(1), 4.835664f, "water");
    expect_rel(p->sedpst_conc(1), 493.3017f, "bed");
    expect_rel(p->bury, 826.1809f, "burial of step 2");
    EXPECT_EQ(p->setlpst, 0.0f);
}

TEST(Rthpest, AStepOfOneHourHasTheSameRatesAsOneOfADay) {
    // Every rate is taken per hour whatever the step's length: a first
    // step of 720 min and one of 60 min with the same water give the same
    // step-1 results.
    auto a = step_reach();
    rthpest(*a);
    auto b = step_reach();
    b->idt = 60;
    rthpest(*b);
    EXPECT_FLOAT_EQ(a->hsolpst(1), b->hsolpst(1));
}

TEST(Rthpest, AnEmptyFirstStepEndsTheDay) {
    // Nothing in the reach at the first step: both concentrations 0 and
    // the later steps are not routed (their outflow stays 0 although step
    // 2 brings pesticide).
    auto p = step_reach();
    p->chpst_conc(1) = 0.0f;
    p->sedpst_conc(1) = 0.0f;
    p->hhvaroute(11, 1, 1) = 0.0f;
    p->hhvaroute(12, 1, 1) = 0.0f;
    p->hhvaroute(11, 1, 2) = 1.0e4f;
    rthpest(*p);
    EXPECT_EQ(p->hsolpst(1), 0.0f);
    EXPECT_EQ(p->hsolpst(2), 0.0f);
    EXPECT_EQ(p->chpst_conc(1), 0.0f);
}

TEST(Rthpest, AStandingStepLeavesItsPesticideToTheBed) {
    // Step 1 at 0.01 m3/s (432 m3 in 12 hours): its 65000 mg join the bed
    // and the step's outflow carries none; step 2 flows again.
    auto p = step_reach();
    p->hrtwtr(1) = 0.01f * 43200.0f;
    rthpest(*p);
    EXPECT_EQ(p->hsolpst(1), 0.0f);
    EXPECT_EQ(p->hsorpst(1), 0.0f);
    EXPECT_GT(p->hsolpst(2), 0.0f);
}

}  // namespace
}  // namespace zelk
