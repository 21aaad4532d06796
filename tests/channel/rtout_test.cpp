// Publication of a reach-day: the output location, the daily reach record
// and its monthly sums, the sub-daily step locations and rows.
#include <gtest/gtest.h>

#include <cmath>

#include "channel/reach_fixture.h"
#include "channel/rtout.h"

namespace zelk {
namespace {

// Reach 1 from location 1 to location 2, a quarter of the inflow location
// kept out (rnum1 0.25), with every load of the day set.
void daily_reach_day(Parm& p) {
    for (int s = 2; s <= 28; ++s) p.varoute(s, 1) = 4.0f * static_cast<float>(s);  // in: 8, 12, ...
    p.varoute(2, 1) = 4.0f * 86400.0f;
    begin_reach_day(p, 1, 1, 2, 0.25f);
    p.rtwtr = 2.0f * 86400.0f;
    p.rtevp = 8640.0f;
    p.rttlc = 17280.0f;
    p.sedrch = 5.0f;
    p.rch_san = 0.5f;
    p.rch_sil = 1.5f;
    p.rch_cla = 1.0f;
    p.rch_sag = 0.75f;
    p.rch_lag = 0.25f;
    p.rch_gra = 1.0f;
    p.ch_orgn(1) = 3.0f;
    p.ch_orgp(1) = 0.5f;
    p.organicn(1) = 1.0f;
    p.organicp(1) = 0.1f;
    p.nitraten(1) = 2.0f;
    p.disolvp(1) = 0.05f;
    p.chlora(1) = 0.01f;
    p.ammonian(1) = 0.2f;
    p.nitriten(1) = 0.03f;
    p.rch_cbod(1) = 4.0f;
    p.rch_dox(1) = 8.0f;
    p.wattemp(1) = 14.5f;
    p.rch_bactp(1) = 120.0f;
    p.rch_bactlp(1) = 30.0f;
    p.solpesto = 0.002f;
    p.sorpesto = 0.001f;
    p.reactw = 1.0f;
    p.volatpst = 2.0f;
    p.setlpst = 3.0f;
    p.resuspst = 4.0f;
    p.difus = 5.0f;
    p.reactb = 6.0f;
    p.bury = 7.0f;
    p.sedpst_act(1) = 0.03f;
    p.sedpst_conc(1) = 2.0f;
    p.rchdy(56, 1) = 0.7f;  // from the sediment method
}

TEST(Rtout, DailyOutputLocationAndRecord) {
    auto p = reach_record(1, 2);
    worked_channel(*p, 1, 2.0f);
    p->ch_eqn(1) = 1;
    daily_reach_day(*p);
    rtout(*p);

    // Output location: 172800 m3 leave; loads = concentration * m3 / 1000
    // (172.8 per mg/L) plus the channel-erosion organic N and P.
    const auto& v = p->varoute;
    EXPECT_EQ(v(1, 2), 14.5f);
    EXPECT_EQ(v(2, 2), 172800.0f);
    EXPECT_EQ(v(3, 2), 5.0f);
    EXPECT_FLOAT_EQ(v(4, 2), 172.8f + 3.0f);
    EXPECT_FLOAT_EQ(v(5, 2), 17.28f + 0.5f);
    EXPECT_FLOAT_EQ(v(6, 2), 345.6f);
    EXPECT_FLOAT_EQ(v(7, 2), 8.64f);
    for (int s : {8, 9, 10}) EXPECT_EQ(v(s, 2), 0.0f);
    EXPECT_FLOAT_EQ(v(11, 2), 345.6f);  // mg/m3 * m3
    EXPECT_FLOAT_EQ(v(12, 2), 172.8f);
    EXPECT_FLOAT_EQ(v(13, 2), 1.728f);
    EXPECT_FLOAT_EQ(v(14, 2), 34.56f);
    EXPECT_FLOAT_EQ(v(15, 2), 5.184f);
    EXPECT_FLOAT_EQ(v(16, 2), 691.2f);
    EXPECT_FLOAT_EQ(v(17, 2), 1382.4f);
    EXPECT_EQ(v(18, 2), 120.0f);
    EXPECT_EQ(v(19, 2), 30.0f);
    // Metals pass: three quarters of 80, 84, 88.
    EXPECT_EQ(v(20, 2), 60.0f);
    EXPECT_EQ(v(21, 2), 63.0f);
    EXPECT_EQ(v(22, 2), 66.0f);
    const float classes[] = {0.5f, 1.5f, 1.0f, 0.75f, 0.25f, 1.0f};
    for (int s = 0; s < 6; ++s) EXPECT_EQ(v(23 + s, 2), classes[s]);
    for (int s = 29; s <= 33; ++s) EXPECT_EQ(v(s, 2), 0.0f);

    // Daily record: "in" values are three quarters of the inflow location.
    const auto& r = p->rchdy;
    EXPECT_FLOAT_EQ(r(1, 1), 3.0f);  // 0.75 * 4 * 86400 / 86400
    EXPECT_FLOAT_EQ(r(2, 1), 2.0f);
    EXPECT_FLOAT_EQ(r(3, 1), 0.1f);
    EXPECT_FLOAT_EQ(r(4, 1), 0.2f);
    EXPECT_FLOAT_EQ(r(5, 1), 9.0f);  // 0.75 * 12 t
    EXPECT_EQ(r(6, 1), 5.0f);
    EXPECT_FLOAT_EQ(r(7, 1), 5.0f / 172800.0f * 1.0e6f);
    // In/out pairs: (daily slot, store slot).
    const int pairs[][2] = {{8, 4},   {10, 5},  {12, 6},  {14, 14}, {16, 15}, {18, 7},
                            {20, 13}, {22, 16}, {24, 17}, {26, 11}, {28, 12}};
    for (const auto& pr : pairs) {
        SCOPED_TRACE(pr[0]);
        EXPECT_FLOAT_EQ(r(pr[0], 1), 0.75f * 4.0f * static_cast<float>(pr[1]));
        EXPECT_EQ(r(pr[0] + 1, 1), v(pr[1], 2));
    }
    EXPECT_EQ(r(30, 1), 1.0f);
    EXPECT_EQ(r(33, 1), 4.0f);
    EXPECT_EQ(r(34, 1), -5.0f);
    EXPECT_EQ(r(36, 1), 7.0f);
    EXPECT_FLOAT_EQ(r(37, 1), 1000.0f * 10.0f * 2.0f * 0.03f * 2.0f);
    EXPECT_EQ(r(38, 1), 120.0f);
    EXPECT_EQ(r(39, 1), 30.0f);
    EXPECT_EQ(r(40, 1), 60.0f);
    EXPECT_EQ(r(42, 1), 66.0f);
    for (int s = 0; s < 6; ++s) {
        EXPECT_FLOAT_EQ(r(43 + 2 * s, 1), 0.75f * 4.0f * static_cast<float>(23 + s));
        EXPECT_EQ(r(44 + 2 * s, 1), classes[s]);
    }
    EXPECT_EQ(r(56, 1), 0.7f);  // the sediment method's slot is kept
    EXPECT_EQ(r(60, 1), 14.5f);

    // Monthly sums: one day, so each period slot holds its daily slot.
    for (int s = 1; s <= 62; ++s) {
        SCOPED_TRACE(s);
        const int from = kReachPeriodFrom[static_cast<std::size_t>(s - 1)];
        EXPECT_EQ(p->rchmono(s, 1), from == 0 ? 0.0f : r(from, 1));
    }
    EXPECT_EQ(p->rchmono(10, 1), r(3, 1));   // evaporation
    EXPECT_EQ(p->rchmono(12, 1), r(40, 1));  // metal 1
    EXPECT_EQ(p->rchmono(30, 1), r(20, 1));  // chlorophyll a in
    EXPECT_EQ(p->rchmono(57, 1), r(58, 1));  // floodplain deposition
    EXPECT_EQ(p->countnan(1), 0);
}

TEST(Rtout, WholeLoadTravelsAsSiltWithTheSimplifiedMethod) {
    auto p = reach_record(1, 2);
    worked_channel(*p, 1, 2.0f);
    p->ch_eqn(1) = 0;
    daily_reach_day(*p);
    rtout(*p);
    EXPECT_EQ(p->rchdy(45, 1), p->rchdy(5, 1));
    EXPECT_EQ(p->rchdy(46, 1), p->rchdy(6, 1));
    for (int s : {43, 44, 47, 48, 49, 50, 51, 52, 53, 54}) EXPECT_EQ(p->rchdy(s, 1), 0.0f);
}

TEST(Rtout, NearlyDryReachHasNoTemperature) {
    // 10 m3 of outflow carrying 3 t: 300000 mg/L, reported as 200000; the
    // flow 10/86400 m3/s is below 0.001: no temperature, the day is
    // counted and the monthly temperature sum is left alone.
    auto p = reach_record(1, 2);
    worked_channel(*p, 1, 2.0f);
    daily_reach_day(*p);
    p->rtwtr = 10.0f;
    p->sedrch = 3.0f;
    p->rchdy(59, 1) = 300000.0f;  // the sediment method's value is not capped
    p->rchmono(60, 1) = 42.0f;
    p->countnan(1) = 2;
    rtout(*p);
    EXPECT_EQ(p->rchdy(7, 1), 200000.0f);
    EXPECT_EQ(p->rchdy(59, 1), 300000.0f);
    EXPECT_TRUE(std::isnan(p->rchdy(60, 1)));
    EXPECT_EQ(p->countnan(1), 3);
    EXPECT_EQ(p->rchmono(60, 1), 42.0f);
    EXPECT_EQ(p->varoute(1, 2), 14.5f);  // the location keeps the temperature

    // Under 0.01 m3 no concentration is formed.
    daily_reach_day(*p);
    p->rtwtr = 0.005f;
    p->sedrch = 1.0f;
    rtout(*p);
    EXPECT_EQ(p->rchdy(7, 1), 0.0f);
    EXPECT_EQ(p->countnan(1), 4);
}

// Sub-daily reach-day over two steps of 12 h.
void subdaily_reach_day(Parm& p) {
    for (int k = 1; k <= 2; ++k) {
        p.hhvaroute(2, 1, k) = 43200.0f * static_cast<float>(k);  // 43200, 86400 m3
        p.hhvaroute(3, 1, k) = 2.0f * static_cast<float>(k);
        for (int s = 20; s <= 22; ++s) p.hhvaroute(s, 1, k) = 4.0f;
    }
    p.varoute(2, 1) = 129600.0f;
    p.varoute(3, 1) = 6.0f;
    begin_reach_day(p, 1, 1, 2, 0.25f);
    p.hrtwtr(1) = 10000.0f;
    p.hrtwtr(2) = 30000.0f;
    p.rtwtr = 40000.0f;
    p.hrtevp(1) = 432.0f;
    p.hrttlc(2) = 864.0f;
    p.hsedyld(1) = 0.5f;
    p.hsedyld(2) = 1.5f;
    p.sedrch = 2.0f;
    p.rch_sil = 2.0f;
    p.ch_orgn(1) = 4.0f;
    p.ch_orgp(1) = 0.8f;
    for (int k = 1; k <= 2; ++k) {
        p.horgn(k) = 1.0f;
        p.horgp(k) = 0.1f;
        p.hno3(k) = 2.0f;
        p.hsolp(k) = 0.05f;
        p.hchla(k) = 0.01f;
        p.hnh4(k) = 0.2f;
        p.hno2(k) = 0.03f;
        p.hbod(k) = 4.0f;
        p.hdisox(k) = 8.0f;
        p.hsolpst(k) = 0.002f;
        p.hsorpst(k) = 0.001f;
        p.hbactp(k) = 10.0f * static_cast<float>(k);
        p.hbactlp(k) = 1.0f;
    }
}

TEST(Rtout, SubDailyStepsAndTheirSums) {
    auto p = reach_record(1, 2, 2);
    worked_channel(*p, 1, 2.0f);
    p->iprint = 3;
    subdaily_reach_day(*p);
    rtout(*p);

    // Step loads: concentration * m3 / 1000; no channel-erosion organic N
    // and P is added in sub-daily runs (the ch_orgn, ch_orgp set stay out).
    const auto& h = p->hhvaroute;
    EXPECT_EQ(h(1, 2, 1), 0.0f);
    EXPECT_EQ(h(2, 2, 1), 10000.0f);
    EXPECT_EQ(h(3, 2, 2), 1.5f);
    EXPECT_FLOAT_EQ(h(4, 2, 1), 10.0f);
    EXPECT_FLOAT_EQ(h(4, 2, 2), 30.0f);
    EXPECT_FLOAT_EQ(h(5, 2, 1), 1.0f);
    EXPECT_FLOAT_EQ(h(6, 2, 2), 60.0f);
    EXPECT_FLOAT_EQ(h(11, 2, 1), 20.0f);
    EXPECT_FLOAT_EQ(h(17, 2, 2), 240.0f);
    EXPECT_EQ(h(18, 2, 2), 20.0f);
    EXPECT_EQ(h(20, 2, 1), 3.0f);
    for (int s = 23; s <= 28; ++s) EXPECT_EQ(h(s, 2, 1), 0.0f);

    // The day's location: sums of the steps.
    const auto& v = p->varoute;
    EXPECT_FLOAT_EQ(v(4, 2), 40.0f);
    EXPECT_FLOAT_EQ(v(5, 2), 4.0f);
    EXPECT_FLOAT_EQ(v(6, 2), 80.0f);
    EXPECT_FLOAT_EQ(v(16, 2), 160.0f);
    EXPECT_FLOAT_EQ(v(11, 2), 80.0f);
    EXPECT_EQ(v(2, 2), 40000.0f);
    EXPECT_EQ(v(24, 2), 2.0f);
    EXPECT_EQ(p->rchdy(9, 1), v(4, 2));

    // Step rows of the reach (43200 s steps).
    const auto& r = p->rchhr;
    EXPECT_FLOAT_EQ(r(1, 1, 2), 0.75f * 86400.0f / 43200.0f);
    EXPECT_FLOAT_EQ(r(2, 1, 1), 10000.0f / 43200.0f);
    EXPECT_FLOAT_EQ(r(3, 1, 1), 0.01f);
    EXPECT_FLOAT_EQ(r(4, 1, 2), 0.02f);
    EXPECT_FLOAT_EQ(r(5, 1, 2), 3.0f);
    EXPECT_EQ(r(6, 1, 1), 0.5f);
    EXPECT_FLOAT_EQ(r(7, 1, 2), 1.5f / 30000.0f * 1.0e6f);

    // The second sub-daily mode writes no step rows.
    auto q = reach_record(1, 2, 2);
    worked_channel(*q, 1, 2.0f);
    q->ievent = 2;
    q->iprint = 3;
    subdaily_reach_day(*q);
    rtout(*q);
    for (int s = 1; s <= 7; ++s) EXPECT_EQ(q->rchhr(s, 1, 1), 0.0f);
    EXPECT_FLOAT_EQ(q->varoute(4, 2), 40.0f);
}

}  // namespace
}  // namespace zelk
