// Erosivity, cover factor, sediment yield, step sediment, enrichment ratio
// and lateral sediment. Values worked from the soil loss equations.
#include <gtest/gtest.h>

#include <cmath>

#include "land/erosion.h"
#include "land/one_hru.h"

namespace zelk {
namespace {

using land_test::one_hru;
using land_test::subdaily;

TEST(Eiusle, ErosivityOfARainDay) {
    // r = 20 mm: upper 1 - exp(-6.25) = 0.998070. Stream 4 seed 67377721
    // gives the seed 693474878 and u = 0.322924 >= (0.3 - 0.02083) /
    // (0.998070 - 0.02083) = 0.2857, so the upper branch: f = 0.217303.
    // ri = -40 ln(1 - f) = 9.800406 mm/h, i30 = 40 f = 8.692136 mm/h;
    // ei = (12.1 + 8.9 (log10 9.800406 - 0.4343)) x 20 x 8.692136 / 1000 =
    // 2.965201.
    auto p = one_hru();
    p->amp_r(7, 1) = 0.3f;
    p->i_mo = 7;
    p->precipday = 20.0f;
    p->rndseed(4, 1) = 67377721;
    eiusle(*p, 1);
    EXPECT_NEAR(p->usle_ei, 2.965201f, 1e-4f);
    EXPECT_EQ(p->usle_eifac(1), p->usle_ei);
    EXPECT_EQ(p->rndseed(4, 1), 693474878);

    // Melt and run-on are not rain; 0.0001 mm or less draws nothing.
    auto q = one_hru();
    q->precipday = 5.0f;
    q->snomlt = 3.0f;
    q->ovrlnd(1) = 2.0f;
    q->rndseed(4, 1) = 67377721;
    eiusle(*q, 1);
    EXPECT_EQ(q->usle_ei, 0.0f);
    EXPECT_EQ(q->rndseed(4, 1), 67377721);
}

TEST(Cfactor, PlantBasedAndCanopyForms) {
    struct Case {
        const char* what;
        int icfac, idplt;
        float residue, lai, cht, c;
    };
    // Plant of smallest factor 0.03 (cvm = ln 0.03 = -3.506558) over 1000
    // kg/ha of residue: exp(-3.506558 + (-0.2231 + 3.506558) exp(-1.15)) =
    // 0.084848. No plant: residue alone exp(-0.2231 exp(-1.15)) = 0.931796,
    // bare soil 0.8. Canopy form, coefficient 0.001: exp(-1) x (1 - 2 / (2 +
    // exp(-1.748)) x exp(-0.015)) = 0.034501; a closed canopy of LAI 20 with
    // no height leaves only the floor 1e-10.
    const Case cases[] = {
        {"plant", 0, 1, 1000.0f, 0.0f, 0.0f, 0.084848f},
        {"residue, no plant", 0, 0, 1000.0f, 0.0f, 0.0f, 0.931796f},
        {"bare, no plant", 0, 0, 0.0f, 0.0f, 0.0f, 0.8f},
        {"canopy", 1, 1, 1000.0f, 2.0f, 1.5f, 0.034501f},
        {"closed canopy", 1, 1, 0.0f, 20.0f, 0.0f, 1.0e-10f},
    };
    for (const Case& c : cases) {
        auto p = one_hru();
        p->icfac = c.icfac;
        p->rsd_covco = 0.001f;
        p->idplt(1) = c.idplt;
        p->cvm(1) = std::log(0.03f);
        p->sol_cov(1) = c.residue;
        p->laiday(1) = c.lai;
        p->cht(1) = c.cht;
        cfactor(*p, 1);
        EXPECT_NEAR(p->usle_cfac(1), c.c, c.c * 1e-4f) << c.what;
    }
}

// 10 mm of runoff at 2 m3/s on 1 km2, factors 0.2 x 0.5, detached sediment
// 0.1 sand, 0.2 silt, 0.3 clay, 0.15 small and 0.25 large aggregates.
std::unique_ptr<Parm> eroding_hru() {
    auto p = one_hru();
    p->usle_cfac(1) = 0.2f;
    p->usle_mult(1) = 0.5f;
    p->surfq(1) = 10.0f;
    p->peakr = 2.0f;
    p->hru_km(1) = 1.0f;
    p->usle_ei = 5.0f;
    p->det_san(1) = 0.1f;
    p->det_sil(1) = 0.2f;
    p->det_cla(1) = 0.3f;
    p->det_sag(1) = 0.15f;
    p->det_lag(1) = 0.25f;
    p->dr_sub(1) = 0.5f;
    return p;
}

TEST(Ysed, MusleOnOneDay) {
    // (10 x 2 x 1000 x 1)^0.56 x 0.1 = 25.61986 t; soil loss
    // 5 x 1.292 x 0.1 / 11.8 = 0.0547458 t/ha.
    auto p = eroding_hru();
    ysed(*p, 1, 0);
    EXPECT_NEAR(p->cklsp(1), 0.1f, 1e-7f);
    EXPECT_NEAR(p->sedyld(1), 25.61986f, 2e-3f);
    EXPECT_NEAR(p->usle, 0.0547458f, 1e-6f);
    const float classes = p->sanyld(1) + p->silyld(1) + p->clayld(1) + p->sagyld(1) + p->lagyld(1);
    EXPECT_NEAR(classes, p->sedyld(1), 1e-4f);
    EXPECT_NEAR(p->clayld(1), 0.3f * 25.61986f, 1e-3f);
}

TEST(Ysed, SnowCoverAndTheDeliveryRatioProject) {
    struct Case {
        int isproj;
        float sno, sedyld;
    };
    // 25.4 mm of snow: 25.61986 / exp(3) = 1.275538; above 100 mm none;
    // project 2 multiplies by the delivery ratio 0.5.
    const Case cases[] = {{0, 25.4f, 1.275538f}, {0, 101.0f, 0.0f}, {2, 0.0f, 12.80993f}};
    for (const Case& c : cases) {
        auto p = eroding_hru();
        p->isproj = c.isproj;
        p->sno_hru(1) = c.sno;
        ysed(*p, 1, 0);
        EXPECT_NEAR(p->sedyld(1), c.sedyld, 2e-3f) << c.isproj << " " << c.sno;
    }
}

// One hourly step of 10 mm on 0.01 km2, no plant and no residue (cover 0.8).
std::unique_ptr<Parm> step_hru(float runoff) {
    auto p = one_hru(1, 1);
    subdaily(*p, 1, 60);
    p->rainsub(1, 1) = 10.0f;
    p->hhqday(1) = runoff;
    p->hru_km(1) = 0.01f;
    p->eros_spl = 1.0f;
    p->dratio(1) = 1.0f;
    p->usle_k(1) = 0.3f;
    p->c_factor = 1.0f;
    p->eros_expo = 1.5f;
    p->hru_slp(1) = 0.05f;
    return p;
}

TEST(OvrSed, SplashDetachabilityFollowsTheTexture) {
    // 10 mm/h: runoff 0.5 mm stays below 0.564 x 10^0.182 = 0.857589 mm, so
    // splash counts. Without canopy all rain hits directly: kinetic energy
    // 8.95 + 8.44 = 17.39, rain rate 10 / 3600; splash exp(-0.0005) x kd x
    // 0.001 x 0.01 x 17.39 x 10 / 3600 = kd x 4.828141e-7 t. No flow
    // detachment (rill multiplier 0).
    struct Case {
        float clay, silt, kd;
    };
    const Case cases[] = {{45.0f, 25.0f, 2.0f}, {30.0f, 40.0f, 1.7f}, {5.0f, 85.0f, 1.2f}};
    for (const Case& c : cases) {
        auto p = step_hru(0.5f);
        p->rill_mult = 0.0f;
        p->sol_clay(1, 1) = c.clay;
        p->sol_silt(1, 1) = c.silt;
        ovr_sed(*p, 1);
        EXPECT_NEAR(p->hhsedy(1, 1), c.kd * 4.828141e-7f, 1e-11f) << c.clay << " " << c.silt;
    }
}

TEST(OvrSed, DeepRunoffLeavesOnlyFlowDetachment) {
    // 1 mm of runoff is deeper than 0.857589 mm: no splash. Flow
    // detachment (0.001 x 9807 x 0.05)^1.5 x 11.02 x 0.3 x 0.8 x 16.667 x
    // 60 x 0.01 = 9.081567 t; an urban HRU of 40 % impervious area keeps
    // 0.6 of it.
    auto p = step_hru(1.0f);
    p->rill_mult = 1.0f;
    ovr_sed(*p, 1);
    EXPECT_NEAR(p->hhsedy(1, 1), 9.081567f, 1e-3f);

    auto u = step_hru(1.0f);
    u->rill_mult = 1.0f;
    u->urblu(1) = 1;
    u->fimp(1) = 0.4f;
    ovr_sed(*u, 1);
    EXPECT_NEAR(u->hhsedy(1, 1), 5.448940f, 1e-3f);

    // Daily runs have no steps to erode.
    auto d = step_hru(1.0f);
    d->ievent = 0;
    d->rill_mult = 1.0f;
    ovr_sed(*d, 1);
    EXPECT_EQ(d->hhsedy(1, 1), 0.0f);
}

TEST(Enrsb, EnrichmentRatio) {
    // 50 t in 10 mm over 100 ha: 0.1 x 50 / 1000 = 0.005,
    // 0.78 x 0.005^-0.2468 = 2.883957. 2 t gives 6.38, capped at 3.5.
    struct Case {
        float sed, enratio;
    };
    const Case cases[] = {{50.0f, 2.883957f}, {2.0f, 3.5f}};
    for (const Case& c : cases) {
        auto p = one_hru();
        p->sedyld(1) = c.sed;
        p->hru_ha(1) = 100.0f;
        p->surfq(1) = 10.0f;
        enrsb(*p, 1, 0);
        EXPECT_NEAR(p->enratio, c.enratio, 1e-5f) << c.sed;
    }
    // Below 0.0001 t the yields are cleared and the ratio is 0.
    auto p = one_hru();
    p->sedyld(1) = 0.00005f;
    p->sanyld(1) = 0.00005f;
    p->hru_ha(1) = 100.0f;
    p->surfq(1) = 10.0f;
    p->enratio = 1.0f;
    enrsb(*p, 1, 0);
    EXPECT_EQ(p->sedyld(1), 0.0f);
    EXPECT_EQ(p->sanyld(1), 0.0f);
    EXPECT_EQ(p->enratio, 0.0f);
}

TEST(Latsed, LateralAndBaseflowLoads) {
    // 2 + 3 mm on 0.5 km2 at 0.1: 0.25 t, split by the detached shares;
    // organic N 2 mg/L x 5 / 100 = 0.1 kg/ha, organic P 0.5 x 5 / 100.
    auto p = eroding_hru();
    p->hru_km(1) = 0.5f;
    p->latq(1) = 2.0f;
    p->gw_q(1) = 3.0f;
    p->lat_sed(1) = 0.1f;
    p->lat_orgn(1) = 2.0f;
    p->lat_orgp(1) = 0.5f;
    p->sedyld(1) = 1.0f;
    p->sedorgn(1) = 0.2f;
    latsed(*p, 1);
    EXPECT_FLOAT_EQ(p->sedyld(1), 1.25f);
    EXPECT_FLOAT_EQ(p->sanyld(1), 0.025f);
    EXPECT_FLOAT_EQ(p->lagyld(1), 0.0625f);
    EXPECT_FLOAT_EQ(p->sedorgn(1), 0.3f);
    EXPECT_FLOAT_EQ(p->sedorgp(1), 0.025f);

    // A negative concentration never makes a yield negative.
    auto q = eroding_hru();
    q->latq(1) = 5.0f;
    q->lat_sed(1) = -1.0f;
    q->hru_km(1) = 1.0f;
    q->sedyld(1) = 1.0f;
    latsed(*q, 1);
    EXPECT_EQ(q->sedyld(1), 0.0f);
    EXPECT_EQ(q->silyld(1), 0.0f);
}

}  // namespace
}  // namespace zelk
