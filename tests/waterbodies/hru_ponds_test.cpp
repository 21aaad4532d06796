// HRU ponds and wetlands: a worked day of each, the release rules, the
// thresholds, a pond and a wetland that run dry, the sub-daily pond, and a
// season of generated days over which water, sediment, nitrogen and
// phosphorus balance (with the closing pond balance of the run).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "output/finalbal.h"
#include "waterbodies/hru_ponds.h"
#include "waterbodies/impound_fixture.h"

namespace zelk {
namespace {

using impound_test::dbl;
using impound_test::expect_rel;
using impound_test::hru_record;
using impound_test::Loads;
using impound_test::loads_n;
using impound_test::loads_p;
using impound_test::set_loads;
using impound_test::worked_pond;
using impound_test::worked_wetland;

// One day of the worked pond with the loads of impound_fixture.h (runoff 2
// mm, lateral flow 1 mm, yield 5 mm, 10 t of sediment), in October:
//   A0 = 2 ha; pndloss 1 mm, lpndloss 0.5 mm, pndflwi = 3 * 0.5 * 10 * 100
//   = 1500 m3 (of which 3 mm from the pond's 2 ha); the pond takes the
//   share 0.5 of the sediment: pndsedin = 5 t, silt in 2, clay in 1.5, the
//   others 0.5 t;
//   seepage 240 * 0.5 * 2 = 240, evaporation 10 * 0.5 * 4 * 2 = 40, rain
//   beyond the 3 mm that the inflow brought from the pond's surface
//   10 * (10 - 3) * 2 = 140 m3: V = 12000 - 240 - 40 + 140 + 1500 = 13360;
//   target = principal storage (soil at field capacity, not flood season):
//   R = (13360 - 10000) / 10 = 336 m3, pnd_vol 13024;
//   overflow rate 336 / 2 / 10000 = 0.0168 m/day: 1 - 0.00855 / 0.0168 =
//   0.4910714 of the inflow stays in suspension:
//   C = (2.455357 + 1.2) / 13360 = 2.736046e-4;
//   settled to (C - 1e-4) * 0.5 + 1e-4 = 1.868023e-4, the 8.680229e-5 taken
//   from large aggregates (0.5 / 13360 = 3.742515e-5), sand (the same) and
//   small aggregates (1.195199e-5 of 3.742515e-5): small aggregates
//   2.547316e-5; silt (1.2 + 2) / 13360 = 2.395210e-4, clay 1.5 / 13360;
//   pndsedo = 1.868023e-4 * 336 = 0.06276557 t, settled
//   5 - 0.06276557 - 1.868023e-4 * 13024 + 1.2 = 3.704321 t;
//   qdr = 5 - 1.5 + 336 / 1000 = 3.836 mm, qday 1, latq 0.5;
//   nutrients: a = 50 ha; kP = 0.05 * 2e4 / 13024 = 0.07678133, kN =
//   0.03071253; soluble P (10 + 0.3 * 50) (1 - kP) = 23.08047, and x =
//   336 / 13360 of it returns: the pool keeps 22.5 kg, surqsolp =
//   0.1 + 0.5804668 / 100 = 0.1058047; organic N 50 (1 - kN) (1 - x) =
//   47.24551 kg kept, sedorgn 0.5 + 1.218864 / 100 = 0.5121886; total P
//   1e6 * 62.5 (1 - kP) / 13360 = 4318.950 mg/m3, chlorophyll a 0.551 *
//   4318.950^0.76 = 319.1824 mg/m3 (13360 * 319.1824e-6 = 4.264277 kg, of
//   which 1 - x is kept: 4.157032 kg), Secchi depth 6.35 * 319.1824^-0.473
//   = 0.4153013 m; seepage to the aquifer 240 / 1000 = 0.24 mm.
TEST(Pond, WorkedDay) {
    auto p = hru_record();
    worked_pond(*p);
    set_loads(*p, Loads{});
    p->shallst(1) = 50.0f;
    hrupond(*p, 1);

    EXPECT_FLOAT_EQ(p->pndloss, 1.0f);
    EXPECT_FLOAT_EQ(p->lpndloss, 0.5f);
    EXPECT_FLOAT_EQ(p->pndflwi, 1500.0f);
    EXPECT_FLOAT_EQ(p->pndsep, 240.0f);
    EXPECT_FLOAT_EQ(p->pndev, 40.0f);
    EXPECT_FLOAT_EQ(p->pndpcp, 140.0f);
    EXPECT_FLOAT_EQ(p->pndflwo, 336.0f);
    EXPECT_FLOAT_EQ(p->pnd_vol(1), 13024.0f);
    EXPECT_FLOAT_EQ(p->pndsedin, 5.0f);
    expect_rel(p->pnd_sed(1), 1.868023e-4, 1e-5, "pond sediment");
    expect_rel(p->pnd_sil(1), 2.395210e-4, 1e-5, "silt");
    expect_rel(p->pnd_cla(1), 1.5 / 13360.0, 1e-5, "clay");
    expect_rel(p->pnd_sag(1), 2.547316e-5, 1e-4, "small aggregates");
    EXPECT_FLOAT_EQ(p->pnd_lag(1), 0.0f);
    EXPECT_FLOAT_EQ(p->pnd_san(1), 0.0f);
    expect_rel(p->pndsedo, 0.06276557, 1e-5, "sediment out");
    expect_rel(p->pndsedc, 3.704321, 1e-5, "sediment settled");
    expect_rel(p->qdr(1), 3.836, 1e-6, "water yield");
    EXPECT_FLOAT_EQ(p->qday, 1.0f);
    EXPECT_FLOAT_EQ(p->latq(1), 0.5f);
    expect_rel(p->sedyld(1), 5.06276557, 1e-6, "sediment yield");
    expect_rel(p->silyld(1), 2.0 + 2.395210e-4 * 336.0, 1e-6, "silt yield");
    expect_rel(p->pnd_solp(1), 22.5, 1e-5, "soluble P kept");
    expect_rel(p->surqsolp(1), 0.1058047, 1e-5, "soluble P in runoff");
    expect_rel(p->pnd_orgn(1), 47.24551, 1e-5, "organic N kept");
    expect_rel(p->sedorgn(1), 0.5121886, 1e-5, "organic N on sediment");
    expect_rel(p->pnd_chla(1), 4.157032, 1e-4, "chlorophyll a");
    expect_rel(p->pnd_seci(1), 0.4153013, 1e-4, "Secchi depth");
    EXPECT_FLOAT_EQ(p->twlpnd, 0.24f);
    EXPECT_FLOAT_EQ(p->shallst(1), 50.24f);
}

// The day's release of a pond holding V m3 (no inflow, rain, evaporation
// or seepage), by the season and the soil's dryness.
TEST(Pond, ReleaseRules) {
    struct Case {
        const char* what;
        int iflod1, iflod2, month;
        float sw, fc, evol, v, release;
    } cases[] = {
        {"flood season: target the emergency storage", 4, 9, 6, 100, 100, 20000, 15000, 0},
        {"outside it, wet soil: (15000 - 10000) / 10", 4, 9, 10, 100, 100, 20000, 15000, 500},
        {"May is inside 4..9", 4, 9, 5, 100, 100, 20000, 15000, 0},
        {"April is not", 4, 9, 4, 100, 100, 20000, 15000, 500},
        {"dry soil: target 15000", 4, 9, 10, 0, 100, 20000, 15000, 0},
        {"half dry: target 12500, (15000 - 12500) / 10", 4, 9, 10, 50, 100, 20000, 15000, 250},
        {"no field capacity counts as wet", 4, 9, 10, 0, 0, 20000, 15000, 500},
        {"season over the year end: December", 10, 3, 12, 100, 100, 20000, 15000, 0},
        {"season over the year end: February", 10, 3, 2, 100, 100, 20000, 15000, 0},
        {"season over the year end: March is out", 10, 3, 3, 100, 100, 20000, 15000, 500},
        {"both months 0: always flood season", 0, 0, 7, 100, 100, 20000, 15000, 0},
        {"above the emergency storage: all the excess", 4, 9, 6, 100, 100, 20000, 25000, 5000},
        {"no emergency storage: all above the principal", 4, 9, 6, 100, 100, 0, 15000, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = hru_record();
        worked_pond(*p);
        p->pnd_k(1) = 0.0f;
        p->evpnd(1) = 0.0f;
        p->subp(1) = 0.0f;
        p->pnd_solp(1) = 0.0f;
        p->iflod1(1) = c.iflod1;
        p->iflod2(1) = c.iflod2;
        p->i_mo = c.month;
        p->sol_sw(1) = c.sw;
        p->sol_sumfc(1) = c.fc;
        p->pnd_evol(1) = c.evol;
        p->pnd_vol(1) = c.v;
        p->pndflwi = 0.0f;
        pond(*p, 1);
        EXPECT_FLOAT_EQ(p->pndflwo, c.release);
        EXPECT_FLOAT_EQ(p->pnd_vol(1), c.v - c.release);
    }
}

// A share of exactly 0.01 is no pond; 0.011 is one. Either way a negative
// yield is raised to 0 and a negative sediment yield cleared.
TEST(Pond, ShareThresholdAndClamps) {
    for (float fr : {0.01f, 0.011f}) {
        auto p = hru_record();
        worked_pond(*p);
        p->pnd_fr(1) = fr;
        set_loads(*p, Loads{});
        hrupond(*p, 1);
        EXPECT_EQ(has_pond(*p, 1), fr > 0.01f);
        EXPECT_EQ(p->pndflwi > 0.0f, fr > 0.01f);
        EXPECT_EQ(p->qday < 2.0f, fr > 0.01f);
    }
    auto p = hru_record();
    p->qdr(1) = -0.5f;
    p->sedyld(1) = -0.1f;
    p->silyld(1) = 0.2f;
    hrupond(*p, 1);
    EXPECT_FLOAT_EQ(p->qdr(1), 0.0f);
    EXPECT_FLOAT_EQ(p->sedyld(1), 0.0f);
    EXPECT_FLOAT_EQ(p->silyld(1), 0.0f);
}

// A pond that runs dry: with 30 m3, no inflow, 240 m3 of seepage and 40 m3
// of evaporation V = -250 m3: the seepage falls to 0 and the evaporation to
// 30 m3; with 200 m3 V = -80: seepage 160, evaporation 40. The sediment
// held (and that of the day) settles; the nutrients wait in the pools.
TEST(Pond, RunsDry) {
    struct Case {
        float v0, sep, ev;
    } cases[] = {{30.0f, 0.0f, 30.0f}, {200.0f, 160.0f, 40.0f}};
    for (const Case& c : cases) {
        auto p = hru_record();
        worked_pond(*p);
        p->subp(1) = 0.0f;
        p->pnd_vol(1) = c.v0;
        p->pnd_sed(1) = 0.01f;
        p->pnd_no3(1) = 3.0f;
        Loads l;
        l.qday = 0.0f;
        l.latq = 0.0f;
        set_loads(*p, l);
        const double n0 = loads_n(*p) + 3.0;
        hrupond(*p, 1);
        EXPECT_FLOAT_EQ(p->pnd_vol(1), 0.0f);
        EXPECT_FLOAT_EQ(p->pndsep, c.sep);
        EXPECT_FLOAT_EQ(p->pndev, c.ev);
        EXPECT_FLOAT_EQ(p->pndflwo, 0.0f);
        // 10 t * 0.5 in, 0.01 * v0 held: all settled.
        expect_rel(p->pndsedc, 5.0 + 0.01 * dbl(c.v0), 1e-6, "settled");
        EXPECT_FLOAT_EQ(p->pnd_sed(1), 0.0f);
        EXPECT_FLOAT_EQ(p->pnd_chla(1), 0.0f);
        const double pools = dbl(p->pnd_orgn(1)) + dbl(p->pnd_no3(1)) + dbl(p->pnd_no3s(1)) + dbl(p->pnd_no3g(1));
        expect_rel(pools + loads_n(*p), n0, 1e-6, "nitrogen kept");
    }
}

// Deterministic generator of the days' inputs.
struct Days {
    std::uint32_t s = 12345u;
    float next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / 16777216.0f;
    }
};

// One generated day's loads: rain spells with runoff, dry spells with a
// high demand that empty the water body now and then.
Loads generated_day(Days& g, int day) {
    Loads l;
    const bool spell = (day / 20) % 3 != 2;
    const float u = g.next();
    l.qday = spell ? 4.0f * u : 0.0f;
    l.latq = spell ? 0.5f * g.next() : 0.0f;
    l.qdr = l.qday + l.latq + 0.3f;
    l.sed = 5.0f * u;
    l.san = 0.1f * l.sed;
    l.sil = 0.4f * l.sed;
    l.cla = 0.3f * l.sed;
    l.sag = 0.1f * l.sed;
    l.lag = 0.1f * l.sed;
    l.surqsolp = 0.1f * u;
    l.sedminpa = 0.05f * u;
    l.sedminps = 0.1f * u;
    l.sedorgp = 0.2f * u;
    l.minpgw = 0.01f;
    l.sedorgn = 0.8f * u;
    l.surqno3 = 1.0f * u;
    l.latno3 = 0.3f * u;
    l.no3gw = 0.1f;
    return l;
}

// A water body seen through its day values, its state and its routine.
struct Body {
    const float *flwi, *pcp, *ev, *sep, *flwo, *sedin, *sedo, *sedc, *loss, *lloss;
    Array1<float>*vol, *sed;
    Array1<float>* n_pools[4];
    Array1<float>* p_pools[4];
    void (*run)(Parm&, int);

    double pools(Array1<float>* const (&a)[4]) const {
        double t = 0.0;
        for (Array1<float>* x : a) t += dbl((*x)(1));
        return t;
    }
};

Body pond_body(Parm& p) {
    return {&p.pndflwi, &p.pndpcp, &p.pndev, &p.pndsep, &p.pndflwo, &p.pndsedin, &p.pndsedo, &p.pndsedc,
            &p.pndloss, &p.lpndloss, &p.pnd_vol, &p.pnd_sed,
            {&p.pnd_orgn, &p.pnd_no3, &p.pnd_no3s, &p.pnd_no3g},
            {&p.pnd_solp, &p.pnd_psed, &p.pnd_orgp, &p.pnd_solpg}, hrupond};
}

Body wetland_body(Parm& p) {
    return {&p.wetflwi, &p.wetpcp, &p.wetev, &p.wetsep, &p.wetflwo, &p.wetsedi, &p.wetsedo, &p.wetsedc,
            &p.wetloss, &p.lwetloss, &p.wet_vol, &p.wet_sed,
            {&p.wet_orgn, &p.wet_no3, &p.wet_no3s, &p.wet_no3g},
            {&p.wet_solp, &p.wet_psed, &p.wet_orgp, &p.wet_solpg}, wetlan};
}

// 240 generated days of a water body without nutrient settling, whose
// storage is too small for the dry spells, so that it runs dry and fills
// again: the water and the sediment balance close, the nitrogen and
// phosphorus taken from the HRU (less what came back) are in the pools,
// also over the days it is dry, the HRU's water yield changes by the
// day's exchange, the seepage reaches the aquifer the same day, and no
// storage turns negative. Returns the season's sums.
struct SeasonSums {
    double in = 0, pcp = 0, ev = 0, sep = 0, out = 0, sedin = 0, sedo = 0, sedc = 0;
};

SeasonSums check_season(Parm& p, const Body& b) {
    SeasonSums sums;
    double in = 0, pcp = 0, ev = 0, sep = 0, out = 0, sedin = 0, sedo = 0, sedc = 0;
    double n_taken = 0, p_taken = 0, recharge = 0;
    int dry = 0, wet = 0;
    const double v0 = (*b.vol)(1);
    const double sed0 = dbl((*b.sed)(1)) * v0;
    const double n0 = b.pools(b.n_pools), p0 = b.pools(b.p_pools);
    Days g;
    for (int day = 0; day < 240; ++day) {
        impound_test::day_reset(p);
        const Loads l = generated_day(g, day);
        set_loads(p, l);
        p.subp(1) = l.qday > 0.0f ? 15.0f * g.next() : 0.0f;
        p.pet_day = l.qday > 0.0f ? 2.0f : 8.0f;
        const double n_before = loads_n(p), p_before = loads_p(p);
        const double qdr_before = dbl(p.qdr(1)), shallst_before = dbl(p.shallst(1));
        b.run(p, 1);

        const double exchange = -dbl(*b.loss) - dbl(*b.lloss) + dbl(*b.flwo) / 1000.0;
        EXPECT_NEAR(dbl(p.qdr(1)), qdr_before + exchange, 1e-5);
        EXPECT_NEAR(dbl(p.shallst(1)) - shallst_before, dbl(*b.sep) / 1000.0, 1e-5);
        in += dbl(*b.flwi);
        pcp += dbl(*b.pcp);
        ev += dbl(*b.ev);
        sep += dbl(*b.sep);
        out += dbl(*b.flwo);
        sedin += dbl(*b.sedin);
        sedo += dbl(*b.sedo);
        sedc += dbl(*b.sedc);
        recharge += dbl(p.shallst(1)) - shallst_before;
        n_taken += n_before - loads_n(p);
        p_taken += p_before - loads_p(p);
        ((*b.vol)(1) == 0.0f ? dry : wet) += 1;
        EXPECT_GE((*b.vol)(1), 0.0f);
        EXPECT_GE((*b.sed)(1), 0.0f);
        for (Array1<float>* x : b.n_pools) EXPECT_GE((*x)(1), 0.0f);
        for (Array1<float>* x : b.p_pools) EXPECT_GE((*x)(1), 0.0f);
    }
    EXPECT_GT(dry, 5);    // it ran dry ...
    EXPECT_GT(wet, 100);  // ... and filled again
    EXPECT_GT(out, 0.0);

    const double v = (*b.vol)(1);
    EXPECT_NEAR(v, v0 + in + pcp - ev - sep - out, 1e-5 * (v0 + in));
    EXPECT_NEAR(sed0 + sedin, dbl((*b.sed)(1)) * v + sedo + sedc, 1e-4 * (sed0 + sedin));
    // Traces below 1e-6 kg that the pools drop aside.
    EXPECT_NEAR(b.pools(b.n_pools) - n0, n_taken, 1e-4 * n_taken + 1e-4);
    EXPECT_NEAR(b.pools(b.p_pools) - p0, p_taken, 1e-4 * p_taken + 1e-4);
    EXPECT_NEAR(recharge, sep / 1000.0, 1e-4 * recharge + 1e-6);
    sums = {in, pcp, ev, sep, out, sedin, sedo, sedc};
    return sums;
}

TEST(Pond, SeasonBalances) {
    auto p = hru_record();
    worked_pond(*p);
    p->pnd_vol(1) = 3000.0f;
    p->pnd_pvol(1) = 2500.0f;
    p->pnd_evol(1) = 6000.0f;
    p->pnd_k(1) = 1.0f;
    p->evpnd(1) = 1.0f;
    p->psetlp(1, 1) = p->psetlp(2, 1) = 0.0f;
    p->nsetlp(1, 1) = p->nsetlp(2, 1) = 0.0f;
    const float v0 = p->pnd_vol(1);
    const float sed0 = p->pnd_sed(1) * v0;
    const SeasonSums s = check_season(*p, pond_body(*p));
    for (float c : {p->pnd_san(1), p->pnd_sil(1), p->pnd_cla(1), p->pnd_sag(1), p->pnd_lag(1)}) EXPECT_GE(c, 0.0f);

    // The closing balance of the run over the pond's 2 ha, from the sums
    // that the basin day values carry (sediment in, out, settled: 13-15;
    // evaporation, seepage, rain, inflow, outflow: 19-23): water and
    // sediment residuals near 0 mm and 0 t/ha.
    auto f = [](double x) { return static_cast<float>(x); };
    p->wshdaao(13) = f(s.sedin);
    p->wshdaao(14) = f(s.sedo);
    p->wshdaao(15) = f(s.sedc);
    p->wshdaao(19) = f(s.ev);
    p->wshdaao(20) = f(s.sep);
    p->wshdaao(21) = f(s.pcp);
    p->wshdaao(22) = f(s.in);
    p->wshdaao(23) = f(s.out);
    p->wshd_pndv = v0;
    p->wshd_pndsed = sed0;
    p->wshd_pndha = 2.0f;
    finalbal(*p);
    EXPECT_NEAR(p->wshd_pndv, 0.0f, 0.02f);     // mm over the pond
    EXPECT_NEAR(p->wshd_pndsed, 0.0f, 1.0e-3f);  // t/ha
}

// Sub-daily pond over 4 steps: the day's nutrient loads are diverted once
// (nitrate in runoff keeps 1 - 0.5 of its 2 kg/ha while the pond releases
// nothing), each step takes half of its runoff and sediment, the day's
// runoff, yield and sediment change as the steps do, and the day values
// are the sums of the steps, which close the day's water balance.
TEST(Pond, SubDailyDivertsOnceAndSumsTheSteps) {
    auto p = hru_record(4);
    worked_pond(*p);
    p->pnd_vol(1) = 5000.0f;  // below the principal storage: no release
    set_loads(*p, Loads{});
    for (int k = 1; k <= 4; ++k) {
        p->hhqday(k) = 0.5f;
        p->hhsedy(1, k) = 1.0f;
        p->rainsub(1, k) = 2.5f;
    }
    const double v0 = p->pnd_vol(1);
    hrupondhr(*p, 1);
    EXPECT_FLOAT_EQ(p->surqno3(1), 1.0f);
    EXPECT_FLOAT_EQ(p->latno3(1), 0.25f);
    // The day gives up what the steps give up (1 mm of runoff, 2 t) and
    // takes back what the pond releases (nothing).
    EXPECT_FLOAT_EQ(p->qdr(1), 4.0f);
    EXPECT_FLOAT_EQ(p->qday, 1.0f);
    EXPECT_FLOAT_EQ(p->pndloss, 1.0f);
    EXPECT_FLOAT_EQ(p->sedyld(1), 8.0f);
    // Each step: inflow 10 * 0.5 * 0.5 * 100 = 250 m3, sediment 0.5 * 1 t;
    // runoff and sediment keep half.
    EXPECT_FLOAT_EQ(p->pndflwi, 1000.0f);
    EXPECT_FLOAT_EQ(p->pndsedin, 2.0f);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_FLOAT_EQ(p->hhqday(k), 0.25f);
        EXPECT_FLOAT_EQ(p->hhsedy(1, k), 0.5f);
    }
    // Per step: seepage 240 * 0.5 * 2 / 4 = 60, evaporation 6 * 4 * 2 / 4 =
    // 12, rain beyond the step's 0.5 mm of runoff 10 * (2.5 - 0.5) * 2 = 40
    // m3.
    EXPECT_FLOAT_EQ(p->pndsep, 240.0f);
    EXPECT_FLOAT_EQ(p->pndev, 48.0f);
    EXPECT_FLOAT_EQ(p->pndpcp, 160.0f);
    EXPECT_FLOAT_EQ(p->pndflwo, 0.0f);
    EXPECT_NEAR(p->pnd_vol(1), v0 + 1000.0 + 160.0 - 48.0 - 240.0, 1e-2);
    EXPECT_FLOAT_EQ(p->twlpnd, 0.24f);
}

// One day of the worked wetland with the fixture's loads:
//   evaporation 10 * 0.6 * 4 * 3 = 72, seepage 240 * 0.2 * 3 = 144 m3;
//   inflow (2 + 1) * 0.4 * 100 * 10 = 1200 m3, of which 3 mm from the
//   wetland's own 3 ha, so its rain is 10 * (10 - 3) * 3 = 210 m3; the
//   sediment of the same share: 4 t in;
//   V = 25000 - 144 - 72 + 210 + 1200 = 26194: a tenth of the 6194 m3
//   above the normal storage leaves, 619.4 m3 (0.6194 mm into the runoff),
//   25574.6 m3 stay;
//   C = (4 + 5) / 26194 = 3.435901e-4, settled to 2.217951e-4, the
//   1.217951e-4 taken from the large aggregates (0.4 / 26194), sand (the
//   same), small aggregates (the same) and silt: silt (5 + 1.6) / 26194 -
//   7.598305e-5 = 1.759830e-4, clay 1.2 / 26194 = 4.581202e-5;
//   wetsedo = 2.217951e-4 * 619.4 = 0.1373799 t, settled 4 - 0.1373799 -
//   2.217951e-4 * 25574.6 + 5 = 3.1903 t;
//   qdr 5 - 0.8 - 0.4 + 0.6194 = 4.4194, qday 1.2 + 0.6194 = 1.8194;
//   nutrients, a = 40 ha: organic N (5 + 40) (1 - kN), kN = 0.01 * 3e4 /
//   25574.6 = 0.01173039, 44.47212 kg, of which x = 619.4 / 26194 =
//   0.02364664 returns: 43.42052 kg kept, sedorgn 0.6 + 1.051609 / 100 =
//   0.6105161; seepage to the aquifer 144 / 1000 = 0.144 mm.
TEST(Wetland, WorkedDay) {
    auto p = hru_record();
    worked_wetland(*p);
    set_loads(*p, Loads{});
    wetlan(*p, 1);
    EXPECT_FLOAT_EQ(p->wetev, 72.0f);
    EXPECT_FLOAT_EQ(p->wetpcp, 210.0f);
    EXPECT_FLOAT_EQ(p->wetsep, 144.0f);
    EXPECT_FLOAT_EQ(p->wetflwi, 1200.0f);
    EXPECT_FLOAT_EQ(p->wetsedi, 4.0f);
    expect_rel(p->wetflwo, 619.4, 1e-6, "outflow");
    expect_rel(p->wet_vol(1), 25574.6, 1e-6, "storage");
    expect_rel(p->wet_sed(1), 2.217951e-4, 1e-5, "sediment");
    expect_rel(p->wet_sil(1), 1.759830e-4, 1e-4, "silt");
    expect_rel(p->wet_cla(1), 4.581202e-5, 1e-5, "clay");
    EXPECT_FLOAT_EQ(p->wet_sag(1), 0.0f);
    expect_rel(p->wetsedo, 0.1373799, 1e-5, "sediment out");
    expect_rel(p->wetsedc, 3.1903, 1e-4, "settled");
    expect_rel(p->qdr(1), 4.4194, 1e-6, "water yield");
    expect_rel(p->qday, 1.8194, 1e-6, "runoff with the outflow");
    expect_rel(p->wet_orgn(1), 43.42052, 1e-5, "organic N kept");
    expect_rel(p->sedorgn(1), 0.6105161, 1e-5, "organic N on sediment");
    expect_rel(p->wet_seci(1), 0.6033390, 1e-4, "Secchi depth");
    expect_rel(p->twlwet, 0.144, 1e-6, "seepage");
    expect_rel(p->shallst(1), 0.144, 1e-6, "seepage in the aquifer");
}

// Without other water, a storage 1000 m3 above the normal one releases 100
// m3, then 90; above the largest storage all the excess leaves at once;
// exactly at the largest storage a tenth of the excess over the normal one.
TEST(Wetland, ReleaseOfTheExcess) {
    auto p = hru_record();
    worked_wetland(*p);
    p->wet_k(1) = 0.0f;
    p->evwet(1) = 0.0f;
    p->subp(1) = 0.0f;
    Loads none;
    none.qday = none.latq = 0.0f;
    const float start[] = {21000.0f, 20900.0f, 32000.0f, 30000.0f};
    const float out[] = {100.0f, 90.0f, 2000.0f, 1000.0f};
    p->wet_vol(1) = start[0];
    for (int d = 0; d < 4; ++d) {
        if (d >= 2) p->wet_vol(1) = start[d];
        EXPECT_FLOAT_EQ(p->wet_vol(1), start[d]);
        set_loads(*p, none);
        wetlan(*p, 1);
        EXPECT_FLOAT_EQ(p->wetflwo, out[d]) << "day " << d;
    }
}

// A wetland of 0.005 of the HRU acts; one that runs dry keeps its
// nutrients and books its sediment as settled; an HRU without wetland
// still has its yields clamped.
TEST(Wetland, SmallShareDryingAndClamps) {
    auto p = hru_record();
    worked_wetland(*p);
    p->wet_fr(1) = 0.005f;
    set_loads(*p, Loads{});
    wetlan(*p, 1);
    EXPECT_TRUE(has_wetland(*p, 1));
    EXPECT_GT(p->wetflwo, 0.0f);

    auto q = hru_record();
    worked_wetland(*q);
    q->wet_vol(1) = 100.0f;  // 144 m3 of seepage and 72 of evaporation
    q->subp(1) = 0.0f;
    Loads l;
    l.qday = l.latq = 0.0f;
    set_loads(*q, l);
    const double n0 = loads_n(*q) + 5.0;
    wetlan(*q, 1);
    EXPECT_FLOAT_EQ(q->wet_vol(1), 0.0f);
    EXPECT_FLOAT_EQ(q->wetsep, 28.0f);  // 144 - 116
    EXPECT_FLOAT_EQ(q->wetev, 72.0f);
    EXPECT_FLOAT_EQ(q->wetflwo, 0.0f);
    expect_rel(q->wetsedc, 4.0 + 100 * 2e-4, 1e-6, "settled");
    const double pools = dbl(q->wet_orgn(1)) + dbl(q->wet_no3(1)) + dbl(q->wet_no3s(1)) + dbl(q->wet_no3g(1));
    expect_rel(pools + loads_n(*q), n0, 1e-6, "nitrogen kept");
    EXPECT_FLOAT_EQ(q->shallst(1), 0.028f);

    auto r = hru_record();
    r->qdr(1) = -1.0f;
    r->sedyld(1) = -0.5f;
    r->clayld(1) = 0.3f;
    wetlan(*r, 1);
    EXPECT_FLOAT_EQ(r->qdr(1), 0.0f);
    EXPECT_FLOAT_EQ(r->sedyld(1), 0.0f);
    EXPECT_FLOAT_EQ(r->clayld(1), 0.0f);
}

// What the HRU gives up to its pond or wetland arrives there, with the
// sediment of the same share; the HRU's land phase covers the water's
// surface too, so the inflow already holds the flows from that surface and
// the water body's own rain is only what fell on it beyond them: its
// surface yields it the rain once. Daily pond, wetland (in a daily run and
// in one of 4 steps, whose steps then still carry the day's runoff and
// sediment) and the steps of the sub-daily pond, on a day of more rain
// than flows and on a dry day.
TEST(HruWaterBodies, TakeWhatTheHruGivesAndTheRainOnTheirSurfaceOnce) {
    enum class Kind { pond, wetland, wetland_steps, pond_steps };
    struct Case {
        const char* what;
        Kind kind;
        float rain;  // mm, the day's or each step's
    } cases[] = {
        {"daily pond, rain 10 mm over flows of 3 mm", Kind::pond, 10.0f},
        {"daily pond, dry day", Kind::pond, 0.0f},
        {"wetland, rain 10 mm over flows of 3 mm", Kind::wetland, 10.0f},
        {"wetland, dry day", Kind::wetland, 0.0f},
        {"wetland in a sub-daily run", Kind::wetland_steps, 10.0f},
        {"sub-daily pond, steps of 2.5 mm over runoff of 0.5 mm", Kind::pond_steps, 2.5f},
        {"sub-daily pond, dry steps", Kind::pond_steps, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool steps = c.kind == Kind::pond_steps;
        const bool wetland = c.kind == Kind::wetland || c.kind == Kind::wetland_steps;
        auto p = hru_record(steps || c.kind == Kind::wetland_steps ? 4 : 0);
        Parm& q = *p;
        double fr = 0, area = 0;  // share and water surface (ha), both fixed by bp2 = bw2 = 0
        if (wetland) {
            worked_wetland(q);
            fr = 0.4, area = 3.0;
        } else {
            worked_pond(q);
            fr = 0.5, area = 2.0;
        }
        set_loads(q, Loads{});
        q.subp(1) = c.rain;
        // What the HRU gives up: its share of the flows (m3) and of the
        // sediment (t); the flows from the water's surface (m3) and the
        // rain on it (m3).
        double flows = 0, sed = 0, own = 0, rain = 0;
        if (steps) {
            q.pnd_vol(1) = 5000.0f;  // below the principal storage: no release
            for (int k = 1; k <= 4; ++k) {
                q.hhqday(k) = 0.5f;
                q.hhsedy(1, k) = 1.0f;
                q.rainsub(1, k) = c.rain;
                flows += 0.5 * fr * 1000.0;
                sed += fr;
                own += 0.5 * area * 10.0;
                rain += dbl(c.rain) * area * 10.0;
            }
        } else {
            flows = 3.0 * fr * 1000.0;
            sed = 10.0 * fr;
            own = 3.0 * area * 10.0;
            rain = dbl(c.rain) * area * 10.0;
        }
        if (c.kind == Kind::wetland_steps) {
            for (int k = 1; k <= 4; ++k) {
                q.hhqday(k) = 0.5f;
                q.hhsedy(1, k) = 2.5f;
            }
        }
        const double qdr0 = dbl(q.qdr(1)), sed0 = dbl(q.sedyld(1));

        double in = 0, sedin = 0, pcp = 0, out = 0, sedo = 0;
        if (wetland) {
            wetlan(q, 1);
            in = q.wetflwi, sedin = q.wetsedi, pcp = q.wetpcp, out = q.wetflwo, sedo = q.wetsedo;
        } else {
            (steps ? hrupondhr : hrupond)(q, 1);
            in = q.pndflwi, sedin = q.pndsedin, pcp = q.pndpcp, out = q.pndflwo, sedo = q.pndsedo;
        }

        expect_rel(in, flows, 1e-6, "water in");
        expect_rel(sedin, sed, 1e-6, "sediment in");
        expect_rel(pcp + own, std::max(rain, own), 1e-6, "the water surface's water");
        if (steps) {
            double left = 0, sed_left = 0;
            for (int k = 1; k <= 4; ++k) {
                left += dbl(q.hhqday(k)) * 1000.0;
                sed_left += dbl(q.hhsedy(1, k));
            }
            EXPECT_NEAR(2.0 * 1000.0 - left + out, flows, 1e-3);
            EXPECT_NEAR(4.0 - sed_left + sedo, sed, 1e-6);
        } else {
            EXPECT_NEAR((qdr0 - dbl(q.qdr(1))) * 1000.0 + out, flows, 1e-2);
            EXPECT_NEAR(sed0 - dbl(q.sedyld(1)) + sedo, sed, 1e-5);
        }
        if (c.kind == Kind::wetland_steps) {
            double runoff = 0, sediment = 0;
            for (int k = 1; k <= 4; ++k) {
                runoff += dbl(q.hhqday(k));
                sediment += dbl(q.hhsedy(1, k));
            }
            EXPECT_NEAR(runoff, dbl(q.qday), 1e-5);
            EXPECT_NEAR(sediment, dbl(q.sedyld(1)), 1e-5);
        }
    }
}

TEST(Wetland, SeasonBalances) {
    auto p = hru_record();
    worked_wetland(*p);
    p->wet_vol(1) = 4000.0f;
    p->wet_nvol(1) = 3000.0f;
    p->wet_mxvol(1) = 8000.0f;
    p->wet_k(1) = 0.5f;
    p->evwet(1) = 1.0f;
    p->psetlw(1, 1) = p->psetlw(2, 1) = 0.0f;
    p->nsetlw(1, 1) = p->nsetlw(2, 1) = 0.0f;
    check_season(*p, wetland_body(*p));
}

}  // namespace
}  // namespace zelk
