// Grazing and burning: the biomass eaten and trampled, the manure with its
// nutrients by carbon model and its bacteria, a grazing period through the
// schedule and the HRU day (n grazing days for an n-day period), and the
// pools a burn keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "input/input.h"
#include "input/startup_fixture.h"
#include "management/graze.h"
#include "management/operatn.h"
#include "plant_fixture.h"

namespace zelk {
namespace {

using plant_test::one_hru;

// A grazing day of HRU 1 with 3000 kg/ha of plant, 50 eaten, 20 trampled,
// 1000 kept; the plant 2 % N and 0.3 % P; manure record 1.
std::unique_ptr<Parm> pasture(float manure) {
    auto p = one_hru();
    p->bio_ms(1) = 3000.0f;
    p->bio_eat(1) = 50.0f;
    p->bio_trmp(1) = 20.0f;
    p->bio_min(1) = 1000.0f;
    p->plantn(1) = 50.0f;
    p->plantp(1) = 8.0f;
    p->pltfr_n(1) = 0.02f;
    p->pltfr_p(1) = 0.003f;
    p->laiday(1) = 3.0f;
    p->phuacc(1) = 0.5f;
    p->manure_kg(1) = manure;
    p->manure_id(1) = 1;
    p->fminn(1) = 0.01f;
    p->fnh3n(1) = 0.5f;
    p->forgn(1) = 0.02f;
    p->fminp(1) = 0.005f;
    p->forgp(1) = 0.004f;
    p->bactpdb(1) = 100.0f;
    p->bactlpdb(1) = 40.0f;
    p->bactkddb(1) = 0.9f;
    p->bact_swf = 0.15f;
    p->grz_days(1) = 10;
    p->ndeat(1) = 1;
    p->igrz(1) = 1;
    p->curyr = 2;
    p->nyskip = 1;
    return p;
}

TEST(Graze, EatingAndTrampling) {
    {
        // 3000 - 50 eaten - 20 trampled = 2930; 20 kg/ha of new residue;
        // 70 counted as yield. N: 50 - 0.02 x 50 - 0.02 x 20 = 48.6; the
        // trampled 0.4 N and 0.06 P go to the fresh pools. Leaf area and
        // heat units fall by 2930 / 3000.
        auto p = pasture(0.0f);
        graze(*p, 1);
        EXPECT_FLOAT_EQ(p->bio_ms(1), 2930.0f);
        EXPECT_FLOAT_EQ(p->sol_rsd(1, 1), 20.0f);
        EXPECT_FLOAT_EQ(p->yldkg(1, 1), 70.0f);
        EXPECT_FLOAT_EQ(p->plantn(1), 48.6f);
        EXPECT_FLOAT_EQ(p->plantp(1), 8.0f - 0.15f - 0.06f);
        EXPECT_FLOAT_EQ(p->sol_fon(1, 1), 0.4f);
        EXPECT_FLOAT_EQ(p->sol_fop(1, 1), 0.06f);
        EXPECT_FLOAT_EQ(p->laiday(1), 3.0f * 2930.0f / 3000.0f);
        EXPECT_FLOAT_EQ(p->phuacc(1), 0.5f * 2930.0f / 3000.0f);
        EXPECT_EQ(p->grazn, 0.0f);
    }
    {
        // 1060: 50 eaten leaves 1010, so only 10 are trampled and 1000 stay.
        auto p = pasture(0.0f);
        p->bio_ms(1) = 1060.0f;
        graze(*p, 1);
        EXPECT_FLOAT_EQ(p->bio_ms(1), 1000.0f);
        EXPECT_FLOAT_EQ(p->sol_rsd(1, 1), 10.0f);
        EXPECT_FLOAT_EQ(p->yldkg(1, 1), 60.0f);
    }
    {
        // At or below the smallest biomass nothing is eaten or applied, but
        // the period counts its days and ends on time.
        auto p = pasture(47.5f);
        p->bio_ms(1) = 1000.0f;
        p->ndeat(1) = 10;
        graze(*p, 1);
        EXPECT_EQ(p->bio_ms(1), 1000.0f);
        EXPECT_EQ(p->sol_no3(1, 1), 0.0f);
        EXPECT_EQ(p->igrz(1), 0);
        EXPECT_EQ(p->ndeat(1), 0);
        EXPECT_EQ(p->ngr(1), 1);
    }
    {
        // In the warm-up the removal is no yield.
        auto p = pasture(0.0f);
        p->curyr = 1;
        graze(*p, 1);
        EXPECT_EQ(p->yldkg(1, 1), 0.0f);
    }
    {
        // A plant of 1 kg/ha or less (the smallest biomass below it) is
        // left with a leaf area of 0.05 and no heat units.
        auto p = pasture(0.0f);
        p->bio_ms(1) = 0.8f;
        p->bio_min(1) = 0.0f;
        graze(*p, 1);
        EXPECT_EQ(p->bio_ms(1), 0.0f);
        EXPECT_FLOAT_EQ(p->laiday(1), 0.05f);
        EXPECT_EQ(p->phuacc(1), 0.0f);
    }
}

TEST(Graze, ManureNutrientsByCarbonModel) {
    // 47.5 kg/ha (0.95 x 50): nitrate and ammonium 47.5 x 0.01 x 0.5 =
    // 0.2375 each; organic N 47.5 x 0.02 = 0.95; mineral P 0.2375; organic
    // P 0.19; in all N 1.425 and P 0.4275.
    for (int czelk : {0, 1}) {
        auto p = pasture(47.5f);
        p->czelk = czelk;
        graze(*p, 1);
        EXPECT_FLOAT_EQ(p->sol_no3(1, 1), 0.2375f) << czelk;
        EXPECT_FLOAT_EQ(p->sol_nh3(1, 1), 0.2375f) << czelk;
        EXPECT_FLOAT_EQ(p->sol_solp(1, 1), 0.2375f) << czelk;
        EXPECT_FLOAT_EQ(p->grazn, 1.425f) << czelk;
        EXPECT_FLOAT_EQ(p->grazp, 0.4275f) << czelk;
        EXPECT_FLOAT_EQ(p->tgrazn(1), 1.425f) << czelk;
        EXPECT_FLOAT_EQ(p->tgrazp(1), 0.4275f) << czelk;
        EXPECT_FLOAT_EQ(p->wshd_ftotn, 1.425f) << czelk;  // hru_dafr 1
        EXPECT_FLOAT_EQ(p->wshd_fno3, 0.2375f) << czelk;
        EXPECT_FLOAT_EQ(p->wshd_forgp, 0.19f) << czelk;
        if (czelk == 0) {
            EXPECT_FLOAT_EQ(p->sol_fon(1, 1), 0.95f + 0.4f);  // manure and trampled N
            EXPECT_FLOAT_EQ(p->sol_fop(1, 1), 0.19f + 0.06f);
        } else {
            EXPECT_FLOAT_EQ(p->sol_mn(1, 1), 0.95f);
            EXPECT_FLOAT_EQ(p->sol_mp(1, 1), 0.19f);
            EXPECT_FLOAT_EQ(p->sol_mc(1, 1), 9.5f);
            EXPECT_FLOAT_EQ(p->sol_fon(1, 1), 0.4f);  // the trampled N only
        }
    }
    {
        // Carbon model 2, a manure with N fractions 0.002 and 0.003:
        // mf = 0.85 - 0.018 x 0.175 x 0.35 / 0.00501 = 0.85 - 0.220060 =
        // 0.629940; structural carbon sc = 0.35 x 47.5 x 0.370060 = 6.152248.
        auto p = pasture(47.5f);
        p->czelk = 2;
        p->bio_trmp(1) = 0.0f;  // the manure's litter alone
        p->fminn(1) = 0.002f;
        p->forgn(1) = 0.003f;
        graze(*p, 1);
        const float mf = 0.629940f;
        EXPECT_NEAR(p->sol_lm(1, 1), 47.5f * mf, 1e-3f);
        EXPECT_NEAR(p->sol_ls(1, 1), 47.5f * (1.0f - mf), 1e-3f);
        EXPECT_NEAR(p->sol_lmc(1, 1), 0.35f * 47.5f * mf, 1e-3f);
        EXPECT_NEAR(p->sol_lsc(1, 1), 6.152248f, 1e-3f);
        EXPECT_NEAR(p->sol_lslnc(1, 1), 0.825f * 6.152248f, 1e-3f);
        EXPECT_NEAR(p->sol_lslc(1, 1), 0.175f * 6.152248f, 1e-3f);
        EXPECT_NEAR(p->sol_lsl(1, 1), 0.175f * 47.5f * (1.0f - mf), 1e-3f);
        EXPECT_NEAR(p->sol_lmn(1, 1) + p->sol_lsn(1, 1), 47.5f * 0.003f, 1e-5f);
        EXPECT_FLOAT_EQ(p->sol_fon(1, 1), p->sol_lmn(1, 1) + p->sol_lsn(1, 1));
        EXPECT_FLOAT_EQ(p->emitc_d(1), 50.0f);  // what was eaten
    }
    {
        // Carbon model 2 without manure: the 20 kg/ha trampled (0.4 N) join
        // the litter of layer 1. At phuacc 0.5 the lignin is 0.1 x 0.5 /
        // (0.5 + exp(7.6032796 - 6.099202)) x 20 = 0.2000 kg, so mf =
        // 0.85 - 0.018 x 0.2 / 0.4 = 0.841, held at 0.7: 14 metabolic, 6
        // structural; the structural part takes 0.42 x 6 / 150 = 0.0168 N,
        // the metabolic the rest of the 0.4.
        auto p = pasture(0.0f);
        p->czelk = 2;
        graze(*p, 1);
        EXPECT_FLOAT_EQ(p->rsdc_d(1), 20.0f);
        EXPECT_NEAR(p->sol_lm(1, 1), 14.0f, 1e-4f);
        EXPECT_NEAR(p->sol_ls(1, 1), 6.0f, 1e-4f);
        EXPECT_NEAR(p->sol_lsc(1, 1), 0.42f * 6.0f, 1e-4f);
        EXPECT_NEAR(p->sol_lsn(1, 1), 0.0168f, 1e-5f);
        EXPECT_NEAR(p->sol_lmn(1, 1), 0.4f - 0.0168f, 1e-5f);
        EXPECT_NEAR(p->sol_lsl(1, 1), 0.2f, 1e-3f);
    }
}

TEST(Graze, ManureBacteriaByCanopy) {
    // Load 100 x 0.15 x 47.5 / 1000 = 0.7125; persistent 0.7125 x 100 =
    // 71.25. Without leaves all reach the soil: 0.9 in solution, 0.1 sorbed.
    auto p = pasture(47.5f);
    p->laiday(1) = 0.0f;
    graze(*p, 1);
    EXPECT_EQ(p->bactp_plt(1), 0.0f);
    EXPECT_NEAR(p->bactpq(1), 71.25f * 0.9f, 1e-3f);
    EXPECT_NEAR(p->bactps(1), 71.25f * 0.1f, 1e-3f);
    EXPECT_NEAR(p->bactlpq(1), 28.5f * 0.9f, 1e-3f);
    // A dense canopy (leaf area 5) catches (1.99532 - erfc(4.665)) / 2.1,
    // about 95 %.
    auto q = pasture(47.5f);
    q->laiday(1) = 5.0f;
    graze(*q, 1);
    const float cover = (1.99532f - std::erfc(1.333f * 5.0f - 2.0f)) / 2.1f;
    EXPECT_NEAR(q->bactp_plt(1), cover * 71.25f, 1e-2f);
    EXPECT_NEAR(q->bactp_plt(1) / 71.25f, 0.95f, 0.001f);
}

// The schedule's grazing row on day 100, then the HRU day's grazing step
// for `days` days, as the HRU day runs it after the operations.
int grazing_days(int period, int days) {
    auto p = pasture(0.0f);
    p->igrz(1) = 0;
    p->ndeat(1) = 0;
    p->mgtop(1, 1) = 9;
    p->idop(1, 1) = 100;
    p->mgt1iop(1, 1) = period;
    p->mgt2iop(1, 1) = 1;
    p->mgt4op(1, 1) = 50.0f;
    p->mgt5op(1, 1) = 20.0f;
    p->mgtop(2, 1) = 17;
    p->nopmx(1) = 2;
    p->nop(1) = 1;
    int grazed = 0;
    for (int d = 100; d < 100 + days; ++d) {
        p->iida = d;
        if (p->yr_skip(1) == 0) operatn(*p);
        if (p->igrz(1) == 1) {
            p->ndeat(1) += 1;
            const float before = p->bio_ms(1);
            graze(*p, 1);
            if (p->bio_ms(1) < before) grazed += 1;
        }
    }
    EXPECT_EQ(p->igrz(1), 0);
    EXPECT_EQ(p->ngr(1), period >= 1 ? 1 : 0);
    EXPECT_FLOAT_EQ(p->bio_ms(1), 3000.0f - 70.0f * static_cast<float>(grazed));
    return grazed;
}

TEST(Graze, PeriodOfNDaysGrazesNTimes) {
    EXPECT_EQ(grazing_days(3, 6), 3);  // the row's day and the next two
    EXPECT_EQ(grazing_days(1, 4), 1);
    EXPECT_EQ(grazing_days(0, 4), 0);  // a period of no days
}

TEST(Graze, ManureNumberOutsideTheDatabaseIsRefusedAtInput) {
    startup_test::TempProject dir("management");
    auto lines = startup_test::TempProject::lines("rotation.mgt");
    lines.at(30) = "  4 15    0.000  9   20   0  0     30.00000   0.00     0.00000 0.00   0.00  0.00           0";
    startup_test::TempProject::write("graze.mgt", lines);
    auto p = one_hru();
    p->units.open_read(109, "graze.mgt");
    EXPECT_EXIT(readmgt(*p), testing::ExitedWithCode(1), "graze\\.mgt.*manure fertilizer number");
}

TEST(Burnop, KeepsTheShareOfEveryPool) {
    struct Case {
        float f;
        int czelk;
    };
    for (const Case c : {Case{1.0f, 2}, Case{0.4f, 0}, Case{0.4f, 1}, Case{0.0f, 2}}) {
        auto p = one_hru();
        p->czelk = c.czelk;
        p->burn_frlb = c.f;
        p->bio_ms(1) = 1000.0f;
        p->plantn(1) = 20.0f;
        p->plantp(1) = 3.0f;
        p->sol_rsd(1, 1) = 500.0f;
        p->sol_fon(1, 1) = 4.0f;
        p->sol_aorgn(1, 1) = 100.0f;
        p->sol_orgn(1, 1) = 200.0f;
        p->sol_orgp(1, 1) = 10.0f;
        p->sol_lm(1, 1) = 50.0f;
        p->sol_lsl(1, 1) = 5.0f;
        burnop(*p, 1);
        const float f = c.f;
        EXPECT_FLOAT_EQ(p->bio_ms(1), 1000.0f * f) << f;
        EXPECT_FLOAT_EQ(p->plantn(1), 20.0f * f) << f;
        EXPECT_FLOAT_EQ(p->plantp(1), 3.0f * f) << f;
        // The burnt plant's phosphorus stays in the soil.
        EXPECT_FLOAT_EQ(p->sol_orgp(1, 1) + p->plantp(1), 13.0f) << f;
        EXPECT_FLOAT_EQ(p->sol_rsd(1, 1), 500.0f * f) << f;
        EXPECT_FLOAT_EQ(p->sol_fon(1, 1), 4.0f * f) << f;
        EXPECT_FLOAT_EQ(p->sol_aorgn(1, 1), 100.0f * f) << f;
        // The humus of carbon model 1 is not burnt.
        EXPECT_FLOAT_EQ(p->sol_orgn(1, 1), c.czelk == 1 ? 200.0f : 200.0f * f) << f;
        if (c.czelk == 2) {
            EXPECT_FLOAT_EQ(p->sol_lm(1, 1), 50.0f * f) << f;
            EXPECT_FLOAT_EQ(p->sol_lsl(1, 1), 5.0f * f) << f;
            EXPECT_FLOAT_EQ(p->emitc_d(1), 1500.0f * (1.0f - f)) << f;  // plant and residue
        } else {
            EXPECT_EQ(p->sol_lm(1, 1), 50.0f) << f;  // no litter pools outside carbon model 2
            EXPECT_EQ(p->emitc_d(1), 0.0f) << f;
        }
    }
}

}  // namespace
}  // namespace zelk
