// Scheduled, automatic and continuous fertiliser: the parts of each
// application, their placement in the organic pools of each carbon model,
// manure bacteria, the trigger and limits of automatic fertilisation and
// the days of a continuous period. Expected values worked by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/startup_fixture.h"
#include "management/fertiliser.h"
#include "management/fertiliser_fixture.h"

namespace zelk {
namespace {

using fertiliser_test::auto_fertilisation;
using fertiliser_test::fertiliser_hru;
using fertiliser_test::Product;
using startup_test::TempProject;

// One HRU of two layers, a quarter of the watershed, with one fertiliser
// record, the one a scheduled application applies.
std::unique_ptr<Parm> fertilised(const Product& f, int czelk) {
    auto p = fertiliser_hru(f, czelk, 0.25f);
    p->ifrttyp = 1;
    return p;
}

TEST(Fert, PartsAndPlacementByCarbonModel) {
    // 100 kg/ha. Parts of a product 0.5 mineral N (0.4 of it ammonium), 0.1
    // organic N, 0.2 mineral P, 0.05 organic P: nitrate 30, ammonium 20,
    // organic N 10, mineral P 20, organic P 5.
    struct Case {
        const char* what;
        int czelk;
        Product f;
        float surface;
        // Expected additions to layer 1 and layer 2.
        float no3[2], nh3[2], solp[2], fon[2], aorgn[2], fop[2], orgp[2];
        float mc[2], mn[2], mp[2], hsn[2], lm[2], ls[2], lsl[2], lmn[2], lsn[2];
        float fertn, fertp;
    };
    const Case cases[] = {
        // Carbon model 0, 20 % at the surface: organic N and P half fresh,
        // half humus.
        {"model 0", 0, {0.5f, 0.4f, 0.1f, 0.2f, 0.05f}, 0.2f,
         {6, 24}, {4, 16}, {4, 16}, {1, 4}, {1, 4}, {0.5f, 2}, {0.5f, 2},
         {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, 60, 25},
        // Carbon model 1, all at the surface, organic N 0.02: 2 kg/ha to
        // sol_mn and 20 to sol_mc.
        {"model 1", 1, {0.0f, 0.0f, 0.02f, 0.0f, 0.01f}, 1.0f,
         {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
         {20, 0}, {2, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, 2, 1},
        // Carbon model 2, the worked case: 100 kg/ha with organic N 0.1 at
        // the surface: meta_frac 0.7; litter 70 and 30, lignin 0.175 x 30 =
        // 5.25; half the 10 kg/ha of organic N to the slow humus, the other
        // half to the litter: 0.5 x 10 x 0.7 = 3.5 and 0.5 x 10 x 0.3 = 1.5;
        // fon = 3.5 + 1.5, aorgn = hsn = 5.
        {"model 2", 2, {0.0f, 0.0f, 0.1f, 0.0f, 0.0f}, 1.0f,
         {0, 0}, {0, 0}, {0, 0}, {5, 0}, {5, 0}, {0, 0}, {0, 0},
         {0, 0}, {0, 0}, {0, 0}, {5, 0}, {70, 0}, {30, 0}, {5.25f, 0}, {3.5f, 0}, {1.5f, 0}, 10, 0},
        // Carbon model 2, a purely mineral product: no litter.
        {"model 2, mineral", 2, {1.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 1.0f,
         {100, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
         {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, 100, 0},
    };
    for (const Case& c : cases) {
        auto p = fertilised(c.f, c.czelk);
        p->frt_kg = 100.0f;
        p->frt_surface = c.surface;
        fert(*p, 1);
        for (int ly = 1; ly <= 2; ++ly) {
            const int i = ly - 1;
            const std::string at = std::string(c.what) + ", layer " + std::to_string(ly);
            EXPECT_NEAR(p->sol_no3(ly, 1), c.no3[i], 1e-4f) << at;
            EXPECT_NEAR(p->sol_nh3(ly, 1), c.nh3[i], 1e-4f) << at;
            EXPECT_NEAR(p->sol_solp(ly, 1), c.solp[i], 1e-4f) << at;
            EXPECT_NEAR(p->sol_fon(ly, 1), c.fon[i], 1e-4f) << at;
            EXPECT_NEAR(p->sol_aorgn(ly, 1), c.aorgn[i], 1e-4f) << at;
            EXPECT_NEAR(p->sol_fop(ly, 1), c.fop[i], 1e-4f) << at;
            EXPECT_NEAR(p->sol_orgp(ly, 1), c.orgp[i], 1e-4f) << at;
            EXPECT_NEAR(p->sol_mc(ly, 1), c.mc[i], 1e-4f) << at;
            EXPECT_NEAR(p->sol_mn(ly, 1), c.mn[i], 1e-4f) << at;
            EXPECT_NEAR(p->sol_mp(ly, 1), c.mp[i], 1e-4f) << at;
            EXPECT_NEAR(p->sol_hsn(ly, 1), c.hsn[i], 1e-4f) << at;
            EXPECT_NEAR(p->sol_lm(ly, 1), c.lm[i], 1e-4f) << at;
            EXPECT_NEAR(p->sol_ls(ly, 1), c.ls[i], 1e-4f) << at;
            EXPECT_NEAR(p->sol_lsl(ly, 1), c.lsl[i], 1e-4f) << at;
            EXPECT_NEAR(p->sol_lmn(ly, 1), c.lmn[i], 1e-4f) << at;
            EXPECT_NEAR(p->sol_lsn(ly, 1), c.lsn[i], 1e-4f) << at;
        }
        EXPECT_NEAR(p->fertn, c.fertn, 1e-4f) << c.what;
        EXPECT_NEAR(p->fertp, c.fertp, 1e-4f) << c.what;
        EXPECT_NEAR(p->wshd_ftotn, 0.25f * c.fertn, 1e-4f) << c.what;
        EXPECT_NEAR(p->wshd_ftotp, 0.25f * c.fertp, 1e-4f) << c.what;
    }
}

TEST(Fert, PublishedPartsAndBasinTotals) {
    auto p = fertilised({0.5f, 0.4f, 0.1f, 0.2f, 0.05f}, 0);
    p->frt_kg = 100.0f;
    p->frt_surface = 0.2f;
    fert(*p, 1);
    EXPECT_NEAR(p->fertno3, 30.0f, 1e-4f);
    EXPECT_NEAR(p->fertnh3, 20.0f, 1e-4f);
    EXPECT_NEAR(p->fertorgn, 10.0f, 1e-4f);
    EXPECT_NEAR(p->fertsolp, 20.0f, 1e-4f);
    EXPECT_NEAR(p->fertorgp, 5.0f, 1e-4f);
    EXPECT_NEAR(p->wshd_fno3, 7.5f, 1e-5f);
    EXPECT_NEAR(p->wshd_fnh3, 5.0f, 1e-5f);
    EXPECT_NEAR(p->wshd_forgn, 2.5f, 1e-5f);
    EXPECT_NEAR(p->wshd_fminp, 5.0f, 1e-5f);
    EXPECT_NEAR(p->wshd_forgp, 1.25f, 1e-5f);

    // Warm-up years: the soil and the HRU-day sums change, the basin totals
    // do not.
    auto w = fertilised({0.5f, 0.4f, 0.1f, 0.2f, 0.05f}, 0);
    w->nyskip = 1;
    w->frt_kg = 100.0f;
    w->frt_surface = 0.2f;
    fert(*w, 1);
    EXPECT_NEAR(w->fertn, 60.0f, 1e-4f);
    EXPECT_EQ(w->wshd_ftotn, 0.0f);
    EXPECT_EQ(w->wshd_fno3, 0.0f);
}

TEST(Fert, CarbonModelTwoAssignmentsRunForAnEmptyLayerTwo) {
    // All at the surface: layer 2 receives nothing, but its active humus N
    // and fresh N are set from its slow humus and litter N.
    auto p = fertilised({0.0f, 0.0f, 0.1f, 0.0f, 0.0f}, 2);
    p->sol_hsn(2, 1) = 7.0f;
    p->sol_aorgn(2, 1) = 1.0f;
    p->sol_lmn(2, 1) = 1.0f;
    p->sol_lsn(2, 1) = 2.0f;
    p->frt_kg = 100.0f;
    p->frt_surface = 1.0f;
    fert(*p, 1);
    EXPECT_EQ(p->sol_aorgn(2, 1), 7.0f);
    EXPECT_EQ(p->sol_fon(2, 1), 3.0f);
    EXPECT_EQ(p->sol_lm(2, 1), 0.0f);
}

TEST(Fert, ManureBacteriaByCanopyCover) {
    // cover = max(0, (1.99532 - erfc(1.333 lai - 2)) / 2.1): lai 0 gives
    // -1.08e-6, floored to 0; lai 10 gives 0.950152; lai 2 gives 0.785266.
    EXPECT_EQ(canopy_cover(0.0f), 0.0f);
    EXPECT_NEAR(canopy_cover(10.0f), 0.950152f, 1e-5f);

    // lai 2, 100 kg/ha of manure with 1e7 and 2e6 bacteria per unit, 15 %
    // active: load 100 x 0.15 x 100 / 1000 = 1.5. Foliage 0.785266 x 1.5 x
    // 1e7 = 1.177899e7 and 2.355798e6; the soil surface share Sp =
    // 3.221004e6 (Slp 6.442008e5) joins solution and particles, each rescaled
    // by kd 0.9: bactpq (1e6 + Sp) 0.9 = 3.798907e6, bactps (2e6 + Sp) 0.1 =
    // 5.221008e5, bactlpq 5.797815e5, bactlps 6.442016e4.
    auto p = fertilised({0.5f, 0.0f, 0.0f, 0.0f, 0.0f}, 0);
    p->laiday(1) = 2.0f;
    p->bact_swf = 0.15f;
    p->bactpdb(1) = 1.0e7f;
    p->bactlpdb(1) = 2.0e6f;
    p->bactkddb(1) = 0.9f;
    p->bactpq(1) = 1.0e6f;
    p->bactps(1) = 2.0e6f;
    p->frt_kg = 100.0f;
    p->frt_surface = 0.2f;
    fert(*p, 1);
    EXPECT_NEAR(p->bactp_plt(1), 1.177899e7f, 20.0f);
    EXPECT_NEAR(p->bactlp_plt(1), 2.355798e6f, 4.0f);
    EXPECT_NEAR(p->bactpq(1), 3.798907e6f, 8.0f);
    EXPECT_NEAR(p->bactps(1), 5.221008e5f, 1.0f);
    EXPECT_NEAR(p->bactlpq(1), 5.797815e5f, 1.0f);
    EXPECT_NEAR(p->bactlps(1), 6.442016e4f, 0.2f);
}

// Automatic fertilisation with a urea-like product (0.46 mineral N, all
// nitrate) on a plant with N stress 0.5 below the threshold 0.9, target N
// 150, plant N 40 and 30 kg/ha of mineral N in the soil.
std::unique_ptr<Parm> auto_fertilised() {
    auto p = fertilised({0.46f, 0.0f, 0.0f, 0.0f, 0.0f}, 0);
    auto_fertilisation(*p);
    p->plantn(1) = 40.0f;
    p->sol_no3(2, 1) = 20.0f;
    p->sol_nh3(2, 1) = 10.0f;
    return p;
}

TEST(Anfert, AmountsLimitsAndTrigger) {
    struct Case {
        const char* what;
        int nstress;
        float phuacc, napp, anano3, strsn;
        float applied;  // N applied, kg N/ha
        float anano3_after;
    };
    const Case cases[] = {
        // Fill to the target: 150 - 40 - 30 = 80.
        {"to the target", 0, 0.0f, 250.0f, 0.0f, 0.5f, 80.0f, 80.0f},
        // Yearly limit: 300 + 80 passes 350, so 50 and the year is full;
        // a full year applies nothing.
        {"yearly limit", 0, 0.0f, 250.0f, 300.0f, 0.5f, 50.0f, 350.0f},
        {"year full", 0, 0.0f, 250.0f, 350.0f, 0.5f, 0.0f, 350.0f},
        // Share of the heat units to come: (1 - 0.4) x 100 = 60.
        {"heat units to come", 1, 0.4f, 100.0f, 0.0f, 0.5f, 60.0f, 60.0f},
        // Past maturity the amount would be negative: nothing, and the
        // yearly sum is not lowered.
        {"past maturity", 1, 1.2f, 100.0f, 100.0f, 0.5f, 0.0f, 100.0f},
        // Stress equal to the threshold does not trigger.
        {"at the threshold", 0, 0.0f, 250.0f, 0.0f, 0.9f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        auto p = auto_fertilised();
        p->nstress(1) = c.nstress;
        p->phuacc(1) = c.phuacc;
        p->auto_napp(1) = c.napp;
        p->anano3(1) = c.anano3;
        p->strsn(1) = c.strsn;
        anfert(*p, 1);
        EXPECT_NEAR(p->auton, c.applied, 1e-4f) << c.what;
        EXPECT_NEAR(p->anano3(1), c.anano3_after, 1e-4f) << c.what;
        // All nitrate, 80 % in layer 1 and 20 % in layer 2 (over its 20).
        EXPECT_NEAR(p->sol_no3(1, 1), 0.8f * c.applied, 1e-4f) << c.what;
        EXPECT_NEAR(p->sol_no3(2, 1), 20.0f + 0.2f * c.applied, 1e-4f) << c.what;
        EXPECT_NEAR(p->wshd_fno3, 0.25f * c.applied, 1e-4f) << c.what;
    }
}

TEST(Anfert, PhosphorusStressedPlantGetsPhosphorusFromTheNitrogenShare) {
    // 80 kg N/ha of a product of 0.46 mineral N: 173.913 kg/ha. A P-stressed
    // plant (0.7) takes mineral P at 0.46 / 7 of it: 11.428571, though the
    // product has none; an unstressed plant gets none.
    for (const float strsp : {0.7f, 0.8f}) {
        auto p = auto_fertilised();
        p->strsp(1) = strsp;
        anfert(*p, 1);
        const float minp = strsp <= 0.75f ? 80.0f / 7.0f : 0.0f;
        EXPECT_NEAR(p->sol_solp(1, 1) + p->sol_solp(2, 1), minp, 1e-4f) << strsp;
        EXPECT_NEAR(p->autop, minp, 1e-4f) << strsp;
    }
}

TEST(Anfert, ProductWithoutMineralNitrogenAppliesAndCountsNothing) {
    auto p = auto_fertilised();
    p->fminn(1) = 0.0f;
    p->forgn(1) = 0.5f;
    anfert(*p, 1);
    EXPECT_EQ(p->anano3(1), 0.0f);
    EXPECT_EQ(p->auton, 0.0f);
    EXPECT_EQ(p->sol_fon(1, 1), 0.0f);
}

TEST(Anfert, BacteriaOfTheProductAllReachTheSoil) {
    // 173.913 kg/ha of product with 1000 bacteria per unit, kd 0.75: 1.304348e5
    // in solution, 4.347826e4 sorbed, none on the foliage even under a canopy.
    auto p = auto_fertilised();
    p->laiday(1) = 5.0f;
    p->bactpdb(1) = 1000.0f;
    p->bactkddb(1) = 0.75f;
    anfert(*p, 1);
    EXPECT_NEAR(p->bactpq(1), 1.304348e5f, 1.0f);
    EXPECT_NEAR(p->bactps(1), 4.347826e4f, 0.5f);
    EXPECT_EQ(p->bactp_plt(1), 0.0f);
}

// Arms the continuous period of HRU 1 as the operation does: `kg` kg/ha of
// fertiliser record 1 every `freq` days for `days` days, no day of it
// counted yet.
void arm_period(Parm& p, float kg, int freq, int days) {
    p.cfrt_id(1) = 1.0f;
    p.cfrt_kg(1) = kg;
    p.icfrt(1) = 1;
    p.ndcfrt(1) = 0;
    p.ifrt_freq(1) = freq;
    p.iday_fert(1) = freq;
    p.fert_days(1) = days;
}

// The first day of a period of `kg` kg/ha every day for 5 days: counted,
// then applied.
void first_day_of_period(Parm& p, float kg) {
    arm_period(p, kg, 1, 5);
    p.ndcfrt(1) = 1;
    confert(p, 1);
}

// Arms the period and runs it from the day the operation armed it, as the
// HRU-day sequence does (count the day, then the routine), and returns the
// days of the period that applied.
std::vector<int> period_days(Parm& p, float kg, int freq, int days) {
    arm_period(p, kg, freq, days);
    std::vector<int> applied;
    for (int day = 1; day <= 60 && p.icfrt(1) == 1; ++day) {
        p.cfertn = 0.0f;
        p.iida = 100 + day;
        p.ndcfrt(1) += 1;
        confert(p, 1);
        if (p.cfertn > 0.0f) applied.push_back(day);
    }
    return applied;
}

TEST(Confert, ApplicationDaysOfAPeriod) {
    struct Case {
        int freq, days;
        std::vector<int> applied;
    };
    const Case cases[] = {
        {1, 3, {1, 2, 3}},
        {7, 30, {1, 8, 15, 22, 29}},
        {2, 5, {1, 3, 5}},
        {0, 5, {1}},  // only the first day
        {1, 0, {}},   // a period of no days ends at once
    };
    for (const Case& c : cases) {
        auto p = fertilised({0.5f, 0.0f, 0.0f, 0.0f, 0.0f}, 0);
        EXPECT_EQ(period_days(*p, 10.0f, c.freq, c.days), c.applied) << c.freq << " " << c.days;
        EXPECT_EQ(p->icfrt(1), 0) << c.freq << " " << c.days;
        EXPECT_EQ(p->ndcfrt(1), 0);
        EXPECT_EQ(p->iday_fert(1), 0);
    }
}

// Opens "output.mgt" for the event records of HRU 1 (subbasin 00001, HRU
// 0001 of 0.5 km2, year 2001).
void log_events(Parm& p) {
    p.imgt = 1;
    p.subnum(1) = "00001";
    p.hruno(1) = "0001";
    p.iyr = 2001;
    p.i_mo = 4;
    p.hru_km(1) = 0.5f;
    p.units.open_write(UnitRole::output, 143, "output.mgt");
}

std::vector<std::string> logged(Parm& p) {
    p.units.close(UnitRole::output, 143);
    return TempProject::lines("output.mgt");
}

TEST(Confert, EventRecordsOfAPeriod) {
    // Every 7 days for 30 days from day 101: "CONT FERT" on days 101, 108,
    // 115, 122 and 129 with the amount 10 kg/ha in columns 161-170, and
    // nothing after the period.
    TempProject dir("management");
    auto p = fertilised({0.5f, 0.0f, 0.0f, 0.0f, 0.0f}, 0);
    log_events(*p);
    period_days(*p, 10.0f, 7, 30);
    const auto l = logged(*p);
    ASSERT_EQ(l.size(), 5u);
    const char* days[] = {"   101", "   108", "   115", "   122", "   129"};
    for (int n = 0; n < 5; ++n) {
        ASSERT_EQ(l[n].size(), 170u) << n;
        EXPECT_EQ(l[n].substr(0, 16), "00001 0001  2001") << n;
        EXPECT_EQ(l[n].substr(22, 6), days[n]) << n;
        EXPECT_EQ(l[n].substr(40, 30), std::string(15 + 6, ' ') + "CONT FERT") << n;  // blank name, label
        EXPECT_EQ(l[n].substr(140, 30), std::string(20, ' ') + "     10.00") << n;
    }
}

TEST(Anfert, EventRecord) {
    // 80 kg N/ha: 173.91 kg/ha of product, all nitrate; "AUTOFERT" with the
    // amount in 161-170 and the five parts in 181-230.
    TempProject dir("management");
    auto p = auto_fertilised();
    p->iida = 150;
    log_events(*p);
    anfert(*p, 1);
    const auto l = logged(*p);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].substr(40, 30), std::string(15 + 7, ' ') + "AUTOFERT");
    EXPECT_EQ(l[0].substr(160, 10), "    173.91");
    EXPECT_EQ(l[0].substr(180, 50), "     80.00      0.00      0.00      0.00      0.00");
}

TEST(Confert, ApplicationByCarbonModel) {
    // 100 kg/ha of a product 0.003 mineral N (all nitrate), 0.002 organic
    // N, 0.01 organic P, all in layer 1. Models 0 and 1: fresh N 0.2, fresh
    // P 1. Model 2, 35 % carbon: meta_frac = 0.85 - 0.018 x 0.06125 /
    // 0.00501 = 0.629940; metabolic litter 62.994, structural 37.006 with
    // 0.175 of it lignin (6.476048), litter N 0.002 x 62.994 = 0.125988 and
    // 0.074012, fon their sum 0.2; carbon 35: 22.047904 metabolic, 12.952096
    // structural (2.266617 lignin, 10.685479 other).
    for (const int czelk : {0, 1, 2}) {
        auto p = fertilised({0.003f, 0.0f, 0.002f, 0.0f, 0.01f}, czelk);
        first_day_of_period(*p, 100.0f);
        EXPECT_NEAR(p->sol_no3(1, 1), 0.3f, 1e-5f) << czelk;
        EXPECT_NEAR(p->sol_fon(1, 1), 0.2f, 1e-5f) << czelk;
        EXPECT_NEAR(p->sol_fop(1, 1), 1.0f, 1e-5f) << czelk;
        EXPECT_EQ(p->sol_mn(1, 1), 0.0f) << czelk;  // not the pools of carbon model 1
        EXPECT_EQ(p->sol_no3(2, 1), 0.0f) << czelk;
        EXPECT_NEAR(p->cfertn, 0.5f, 1e-5f) << czelk;
        EXPECT_NEAR(p->cfertp, 1.0f, 1e-5f) << czelk;
        if (czelk == 2) {
            EXPECT_NEAR(p->sol_lm(1, 1), 62.99401f, 1e-3f);
            EXPECT_NEAR(p->sol_ls(1, 1), 37.00599f, 1e-3f);
            EXPECT_NEAR(p->sol_lsl(1, 1), 6.476048f, 1e-4f);
            EXPECT_NEAR(p->sol_lmn(1, 1), 0.125988f, 1e-5f);
            EXPECT_NEAR(p->sol_lsn(1, 1), 0.074012f, 1e-5f);
            EXPECT_NEAR(p->sol_lmc(1, 1), 22.047904f, 1e-3f);
            EXPECT_NEAR(p->sol_lsc(1, 1), 12.952096f, 1e-3f);
            EXPECT_NEAR(p->sol_lslc(1, 1), 2.266617f, 1e-4f);
            EXPECT_NEAR(p->sol_lslnc(1, 1), 10.685479f, 1e-3f);
            EXPECT_EQ(p->sol_hsn(1, 1), 0.0f);
            EXPECT_EQ(p->sol_orgp(1, 1), 0.0f);
        }
    }
    // The metabolic share reaches its cap 0.7 from 0.01 of N on.
    EXPECT_FLOAT_EQ(metabolic_share(0.35f, 0.006f, 0.004f), 0.7f);
}

// Under carbon model 2 a purely mineral product adds its N and P and no
// litter, as a scheduled application does.
TEST(Confert, MineralProductAddsNoLitter) {
    auto p = fertilised({0.46f, 0.0f, 0.0f, 0.1f, 0.0f}, 2);
    first_day_of_period(*p, 100.0f);
    EXPECT_NEAR(p->sol_no3(1, 1), 46.0f, 1e-4f);
    EXPECT_NEAR(p->sol_solp(1, 1), 10.0f, 1e-4f);
    for (const float v : {p->sol_lm(1, 1), p->sol_ls(1, 1), p->sol_lmc(1, 1), p->sol_lsc(1, 1), p->sol_lmn(1, 1),
                          p->sol_lsn(1, 1), p->sol_fon(1, 1)})
        EXPECT_EQ(v, 0.0f);
}

TEST(Confert, AmountOfNothingAddsAndCountsNothing) {
    auto p = fertilised({0.5f, 0.0f, 0.1f, 0.1f, 0.0f}, 0);
    EXPECT_EQ(period_days(*p, -20.0f, 1, 2), std::vector<int>{});
    EXPECT_EQ(p->sol_no3(1, 1), 0.0f);
    EXPECT_EQ(p->wshd_ftotn, 0.0f);
}

}  // namespace
}  // namespace zelk
