// Urban loads of one HRU: the regional regression, build-up and wash-off
// by day and by step, street sweeping and the outflow caps. Expected values
// are worked from the load formulas (the working is in the comments).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "land/one_hru.h"
#include "state/parm.h"
#include "waterbodies/urban.h"

namespace zelk {
namespace {

using land_test::one_hru;
using land_test::subdaily;

// One urban HRU of 6.4725 km2 (so hru_km f / 2.589 = 1 with f = 0.4) in
// precipitation region 2, on a day of 25.4 mm of rain (one inch) and 10 mm
// of runoff. Urban type 1: 100 kg of solids per km of curb at most, half of
// it after 2 days, wash-off 0.05 per mm, 0.2 km of curb per ha, solids with
// 2000 mg/kg of N (500 of it nitrate) and 800 mg/kg of P. Curbs built up
// for 2 days. Pervious loads: sediment 2 t (silt 1, sand 0.5, clay 0.3,
// small and large aggregates 0.1 each), nitrate 0.3, organic N 1, organic
// P 0.2, soluble P 0.05 kg/ha.
std::unique_ptr<Parm> urban_hru(int iurban, int steps = 0) {
    auto p = one_hru(1, steps);
    p->urblu(1) = 1;
    p->iurban(1) = iurban;
    p->fimp(1) = 0.4f;
    p->dirtmx(1) = 100.0f;
    p->thalf(1) = 2.0f;
    p->urbcoef(1) = 0.05f;
    p->curbden(1) = 0.2f;
    p->tnconc(1) = 2000.0f;
    p->tno3conc(1) = 500.0f;
    p->tpconc(1) = 800.0f;
    p->ireg(1) = 2;
    p->hru_km(1) = 6.4725f;
    p->hru_ha(1) = 647.25f;
    p->precipday = 25.4f;
    p->surfq(1) = 10.0f;
    p->twash(1) = 2.0f;
    p->sedyld(1) = 2.0f;
    p->silyld(1) = 1.0f;
    p->sanyld(1) = 0.5f;
    p->clayld(1) = 0.3f;
    p->sagyld(1) = 0.1f;
    p->lagyld(1) = 0.1f;
    p->surqno3(1) = 0.3f;
    p->sedorgn(1) = 1.0f;
    p->sedorgp(1) = 0.2f;
    p->surqsolp(1) = 0.05f;
    // The day's storm: peak 3.23625 m3/s (0.5 m3/s per km2) over more than
    // a day (time of concentration 30 h).
    p->peakr = 3.23625f;
    p->tconc(1) = 30.0f;
    p->al5 = 0.5f;
    return p;
}

// The urban step of the HRU day: daily runs wash by the day, sub-daily runs
// by the step.
void urban_step(Parm& p) {
    if (p.ievent == 0) {
        urban(p, 1);
    } else {
        urbanhr(p, 1);
    }
}

TEST(Urban, LoadsByTimeStepAndMethod) {
    struct Case {
        int ievent, iurban;
        float sedyld, silyld, sanyld, surqno3, sedorgn, sedorgp, surqsolp, twash, ubntss2;
    };
    // Regression, region 2, both area terms 1: S = 812 x 41^0.202 x 1.938 /
    // 2.205 = 1511.066 kg, N = 4.04 x 41^0.692 x 1.373 / 2.205 = 32.8617 kg,
    // P = 0.697 x 41^0.469 x 1.79 / 2.205 = 3.22904 kg over 647.25 ha:
    // sedyld = 2 x 0.6 + 0.4 x 1.511066 = 1.804427, silt 1.204427, sand
    // 0.3; organic N 0.6 + 0.4 x 0.7 x N / A = 0.614216, nitrate 0.18 + 0.4
    // x 0.3 N / A = 0.186093, organic P 0.12 + 0.4 x 0.75 P / A = 0.121497,
    // soluble P 0.03 + 0.4 x 0.25 P / A = 0.030499.
    //
    // Build-up by the day: D = 100 x 2 / 4 = 50 kg/km; x = 0.05 x 3.6 x
    // 0.5 x 24 = 2.16, R = 50 e^-2.16 = 5.766256, twash = 2 R / (100 - R) =
    // 0.122382, W = (50 - R) 0.2 = 8.846749 kg/ha, 5.726058 t over the HRU:
    // sedyld 1.2 + 0.4 x 5.726058 = 3.490423, silt 2.890423; n = 500 W /
    // 1e6 = 0.00442337, organic N 2000 W / 1e6 - n = 0.01327012, P = 800 W
    // / 1e6 = 0.0070774: nitrate 0.181769, organic N 0.605308, organic P
    // 0.122123, soluble P 0.030708.
    //
    // By the step (6 h steps, urban runoff 2 mm in step 2 only): step 1
    // builds up to twash 2.25, D = 52.94118; step 2 runs off at 0.3333
    // mm/h: e = exp(-0.05 x 2) = 0.904837, R = 47.90316, twash = 1.839004,
    // W = 1.007604 kg/ha, ubntss(2) = 0.001 x 647.25 x W x 0.4 = 0.260869
    // t; steps 3 and 4 build up to twash 2.339004. The HRU's sediment is
    // left as it is; nitrate 0.18 + 0.4 x 500 W / 1e6 = 0.180202, organic N
    // 0.6 + 0.4 x 1500 W / 1e6 = 0.600605, organic P 0.120242, soluble P
    // 0.030081.
    const Case cases[] = {
        {0, 1, 1.804427f, 1.204427f, 0.3f, 0.186093f, 0.614216f, 0.121497f, 0.030499f, 2.0f, 0.0f},
        {0, 2, 3.490423f, 2.890423f, 0.3f, 0.181769f, 0.605308f, 0.122123f, 0.030708f, 0.122382f, 0.0f},
        {1, 1, 2.0f, 1.0f, 0.5f, 0.180202f, 0.600605f, 0.120242f, 0.030081f, 2.339004f, 0.260869f},
        {1, 2, 2.0f, 1.0f, 0.5f, 0.180202f, 0.600605f, 0.120242f, 0.030081f, 2.339004f, 0.260869f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ievent " << c.ievent << ", iurban " << c.iurban);
        auto p = urban_hru(c.iurban, 4);
        if (c.ievent > 0) {
            subdaily(*p, 4, 360);
            p->ubnrunoff(2) = 2.0f;
        }
        urban_step(*p);
        const float tol = 2e-5f;
        EXPECT_NEAR(p->sedyld(1), c.sedyld, tol);
        EXPECT_NEAR(p->silyld(1), c.silyld, tol);
        EXPECT_NEAR(p->sanyld(1), c.sanyld, tol);
        EXPECT_NEAR(p->surqno3(1), c.surqno3, 1e-6f);
        EXPECT_NEAR(p->sedorgn(1), c.sedorgn, 1e-6f);
        EXPECT_NEAR(p->sedorgp(1), c.sedorgp, 1e-6f);
        EXPECT_NEAR(p->surqsolp(1), c.surqsolp, 1e-6f);
        EXPECT_NEAR(p->twash(1), c.twash, 1e-5f);
        EXPECT_NEAR(p->ubntss(2), c.ubntss2, 1e-6f);
        EXPECT_EQ(p->ubntss(1), 0.0f);
    }
}

TEST(Urban, RegressionTableByRegion) {
    // With both area terms and the rain term 1 the load is b0 x 41^b3 x b4
    // / 2.205: solids of region 1: 1778 x 41^0.157 x 2.367 / 2.205 =
    // 1778 x 1.791460 x 1.073469 = 3419.23 kg; total P of region 3: 1.618
    // x 41^0.289 x 2.247 / 2.205 = 1.618 x 2.924789 x 1.019048 = 4.82245;
    // constituent 1 of region 2: 151 x 41^0.564 x 1.451 / 2.205 = 151 x
    // 8.121011 x 0.658050 = 806.949; other constituents give nothing.
    struct Case {
        int region, icon;
        float load;
    };
    const Case cases[] = {{1, 2, 3419.23f}, {3, 4, 4.82245f}, {2, 1, 806.949f}, {2, 5, 0.0f}, {2, 0, 0.0f}};
    for (const Case& c : cases) {
        auto p = urban_hru(1);
        p->ireg(1) = c.region;
        EXPECT_NEAR(regres(*p, 1, c.icon), c.load, c.load * 2e-5f) << c.region << " " << c.icon;
    }
    // Rain below the threshold, or no runoff: no regression loads.
    auto p = urban_hru(1);
    p->precipday = 0.1f;
    urban(*p, 1);
    EXPECT_EQ(p->sedyld(1), 2.0f);
    p->precipday = 25.4f;
    p->surfq(1) = 0.1f;
    urban(*p, 1);
    EXPECT_EQ(p->surqno3(1), 0.3f);
}

TEST(Urban, BuildUpCarriesFromDayToDay) {
    // A dry day only ages the curbs.
    auto p = urban_hru(2);
    p->surfq(1) = 0.05f;
    urban(*p, 1);
    EXPECT_FLOAT_EQ(p->twash(1), 3.0f);
    EXPECT_EQ(p->sedyld(1), 2.0f);

    // After a wash-off that leaves R on the curbs, twash gives R back:
    // 100 t / (t + 2) = 5.766256 (the day of LoadsByTimeStepAndMethod).
    auto q = urban_hru(2);
    urban(*q, 1);
    const float t = q->twash(1);
    EXPECT_NEAR(100.0f * t / (t + 2.0f), 5.766256f, 1e-4f);

    // A storm term above 24 washes off the share of 24: e^-24 x 50 is
    // below 1e-6 kg/km, so the curbs are clean and twash starts from 0.
    auto r = urban_hru(2);
    r->peakr = 1000.0f;
    urban(*r, 1);
    EXPECT_EQ(r->twash(1), 0.0f);
    // W = 50 x 0.2 = 10 kg/ha, 6.4725 t: sedyld 1.2 + 0.4 x 6.4725.
    EXPECT_NEAR(r->sedyld(1), 1.2f + 0.4f * 6.4725f, 1e-5f);

    // A half-hour share of exactly 0 is taken as 1e-6 (and kept).
    auto s = urban_hru(2);
    s->al5 = 0.0f;
    urban(*s, 1);
    EXPECT_EQ(s->al5, 1.0e-6f);
    EXPECT_NEAR(s->twash(1), 0.122382f, 1e-5f);
}

TEST(Urban, ShortStormUsesItsDuration) {
    // al5 = 0.5 and tconc 0.5 h: t = 4.605 / (-2 ln 0.5) + 0.5 = 3.821805
    // h; x = 0.05 x 3.6 x 0.5 x 3.821805 = 0.343962, e = 0.708956, R =
    // 35.44778, twash = 2 R / (100 - R) = 1.098267.
    auto p = urban_hru(2);
    p->tconc(1) = 0.5f;
    urban(*p, 1);
    EXPECT_NEAR(p->twash(1), 1.098267f, 1e-5f);
}

TEST(Urban, ImperviousShareAtItsBounds) {
    // No impervious area: the loads stay; all impervious: the pervious
    // loads vanish (only the urban load is left).
    auto p = urban_hru(2);
    p->fimp(1) = 0.0f;
    urban(*p, 1);
    EXPECT_EQ(p->sedyld(1), 2.0f);
    EXPECT_EQ(p->surqno3(1), 0.3f);
    EXPECT_EQ(p->sanyld(1), 0.5f);

    auto q = urban_hru(2);
    q->fimp(1) = 1.0f;
    urban(*q, 1);
    EXPECT_NEAR(q->sedyld(1), 5.726058f, 1e-5f);  // W x 647.25 ha / 1000
    EXPECT_EQ(q->sanyld(1), 0.0f);
    EXPECT_NEAR(q->surqno3(1), 0.00442337f, 1e-7f);
}

TEST(Urban, DryStepsAgeTheCurbsAndSweepsRunWhenDue) {
    // A dry day of 4 steps: twash grows by 6 h each, and with no sweeping
    // set nothing is swept.
    auto p = urban_hru(2, 4);
    subdaily(*p, 4, 360);
    p->surfq(1) = 0.0f;
    p->nsweep(1) = 1;
    urbanhr(*p, 1);
    EXPECT_FLOAT_EQ(p->twash(1), 3.0f);
    EXPECT_EQ(p->nsweep(1), 1);

    // Sweeping from day 100 on: each dry step sweeps and the day's end once
    // more (5 sweeps); a sweep keeps the curb load, so twash still ages.
    auto q = urban_hru(2, 4);
    subdaily(*q, 4, 360);
    q->surfq(1) = 0.0f;
    q->nsweep(1) = 1;
    q->isweep(1) = 100;
    q->iida = 120;
    urbanhr(*q, 1);
    EXPECT_EQ(q->nsweep(1), 6);
    EXPECT_NEAR(q->twash(1), 3.0f, 1e-5f);

    // By heat units: with a plant growing, phuacc 0.6 is past phusw 0.5.
    auto r = urban_hru(2, 4);
    subdaily(*r, 4, 360);
    r->ubnrunoff(2) = 2.0f;
    r->phusw(1) = 0.5f;
    r->igro(1) = 1;
    r->phuacc(1) = 0.6f;
    urbanhr(*r, 1);
    EXPECT_EQ(r->nsweep(1), 3);  // steps 1, 3 and 4; the runoff day is not swept at its end

    // Clean curbs stay clean.
    auto s = urban_hru(2);
    s->twash(1) = 0.0f;
    sweep(*s, 1);
    EXPECT_EQ(s->twash(1), 0.0f);
    EXPECT_EQ(s->nsweep(1), 1);
}

TEST(UrbBmp, CapsOnTheWaterYield) {
    // 20 mm of water yield: L = 5 (mg/L per kg/ha). 50 ha.
    auto fresh = [] {
        auto p = one_hru();
        p->hru_ha(1) = 50.0f;
        p->qdr(1) = 20.0f;
        p->sedyld(1) = 2.0f;  // 1000 x 5 x 2 / 50 = 200 mg/L
        p->sanyld(1) = 0.5f;
        p->silyld(1) = 1.5f;
        p->surqno3(1) = 1.0f;  // nitrate 1 + 0.6 + 0.4 = 2 kg/ha: 10 mg/L
        p->latno3(1) = 0.6f;
        p->no3gw(1) = 0.4f;
        p->surqsolp(1) = 0.3f;  // 0.3 + 0.1: 2 mg/L
        p->minpgw(1) = 0.1f;
        p->sedorgn(1) = 2.0f;  // 10 mg/L
        p->sedorgp(1) = 0.5f;  // 0.5 + 0.3 + 0.2: 5 mg/L
        p->sedminpa(1) = 0.3f;
        p->sedminps(1) = 0.2f;
        return p;
    };
    auto p = fresh();
    p->sed_con(1) = 100.0f;
    p->soln_con(1) = 5.0f;
    p->solp_con(1) = 4.0f;  // above the yield's: unchanged
    p->orgn_con(1) = 2.0f;
    p->orgp_con(1) = 1.0f;
    urb_bmp(*p, 1);
    EXPECT_FLOAT_EQ(p->sedyld(1), 1.0f);  // 100 x 50 / (1000 x 5)
    EXPECT_FLOAT_EQ(p->sanyld(1), 0.25f);
    EXPECT_FLOAT_EQ(p->silyld(1), 0.75f);
    // The three nitrates share the cap: their sum is 5 / 5 = 1 kg/ha.
    EXPECT_FLOAT_EQ(p->surqno3(1), 0.5f);
    EXPECT_FLOAT_EQ(p->latno3(1), 0.3f);
    EXPECT_FLOAT_EQ(p->no3gw(1), 0.2f);
    EXPECT_NEAR(p->surqno3(1) + p->latno3(1) + p->no3gw(1), 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(p->surqsolp(1), 0.3f);
    EXPECT_FLOAT_EQ(p->minpgw(1), 0.1f);
    EXPECT_FLOAT_EQ(p->sedorgn(1), 0.4f);
    EXPECT_FLOAT_EQ(p->sedorgp(1), 0.1f);  // 1 / 5 = 0.2 in the ratio 5 : 3 : 2
    EXPECT_FLOAT_EQ(p->sedminpa(1), 0.06f);
    EXPECT_FLOAT_EQ(p->sedminps(1), 0.04f);

    // A cap of 0 next to a set cap removes its constituent; a day of 0.1
    // mm or less of water yield is left alone.
    auto q = fresh();
    q->sed_con(1) = 1000.0f;
    q->solp_con(1) = 0.0f;
    urb_bmp(*q, 1);
    EXPECT_EQ(q->surqsolp(1), 0.0f);
    EXPECT_EQ(q->minpgw(1), 0.0f);
    EXPECT_EQ(q->sedyld(1), 2.0f);
    auto r = fresh();
    r->qdr(1) = 0.1f;
    r->solp_con(1) = 0.0f;
    urb_bmp(*r, 1);
    EXPECT_EQ(r->surqsolp(1), 0.3f);
}

}  // namespace
}  // namespace zelk
