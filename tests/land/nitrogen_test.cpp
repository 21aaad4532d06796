// Soil nitrogen: mineralisation and residue decay, nitrification and
// volatilisation, denitrification, deposition, nitrate transport and
// organic N on sediment. Expected values worked by hand from the rate
// equations.
#include <gtest/gtest.h>

#include <cmath>

#include "land/nitrogen.h"
#include "land/one_hru.h"
#include "land/soil_factors.h"

namespace zelk {
namespace {

using land_test::one_hru;

// Three layers ending at 10, 300 and 600 mm, at 20 deg C, half of field
// capacity (30 of 60 mm) in every layer; humus rate 0.0003, active share
// 0.02, denitrification threshold above any water factor.
std::unique_ptr<Parm> warm_profile() {
    auto p = one_hru(3);
    const float z[3] = {10.0f, 300.0f, 600.0f};
    for (int k = 1; k <= 3; ++k) {
        p->sol_z(k, 1) = z[k - 1];
        p->sol_tmp(k, 1) = 20.0f;
        p->sol_st(k, 1) = 30.0f;
        p->sol_fc(k, 1) = 60.0f;
        p->sol_cbn(k, 1) = 1.2f;
    }
    p->nactfr = 0.02f;
    p->decr_min = 0.01f;
    p->cmn(1) = 0.0003f;
    p->cdn(1) = 1.4f;
    p->sdnco(1) = 1.1f;
    p->hru_dafr(1) = 1.0f;
    p->curyr = 1;
    return p;
}

// Factors of the warm layers: sut = 0.1 + 0.9 sqrt(0.5) = 0.736396; cdg =
// 0.9 x 20 / (20 + exp(9.93 - 6.24)) + 0.1 = 0.399776; csf = sqrt(cdg sut)
// = 0.542580.

TEST(Nminrl, HumusMineralisationAtATemperatureAndWaterFactor) {
    // Layer 3 (no residue decay): aorgn 100, orgn 5000, orgp 700, no3 10,
    // solp 3. rwn = 1e-5 (49 x 100 - 5000) = -0.001: orgn 4999.999, aorgn
    // 100.001. hmn = 0.0003 x 0.542580 x 100.001 = 0.0162776; hmp = 1.4
    // hmn 700 / 5100 = 0.00312785.
    auto p = warm_profile();
    p->sol_aorgn(3, 1) = 100.0f;
    p->sol_orgn(3, 1) = 5000.0f;
    p->sol_orgp(3, 1) = 700.0f;
    p->sol_no3(3, 1) = 10.0f;
    p->sol_solp(3, 1) = 3.0f;
    p->sol_rsd(3, 1) = 500.0f;
    nminrl(*p, 1);
    EXPECT_NEAR(p->sol_aorgn(3, 1), 99.984722f, 2e-4f);
    EXPECT_NEAR(p->sol_orgn(3, 1), 4999.999f, 1e-3f);
    EXPECT_NEAR(p->sol_no3(3, 1), 10.016278f, 1e-5f);
    EXPECT_NEAR(p->sol_orgp(3, 1), 699.996872f, 1e-4f);
    EXPECT_NEAR(p->sol_solp(3, 1), 3.003128f, 1e-5f);
    EXPECT_EQ(p->sol_rsd(3, 1), 500.0f);  // residue below layer 2 never decays
    EXPECT_NEAR(p->hmntl, 0.0162776f, 1e-6f);
    EXPECT_NEAR(p->hmptl, 0.00312785f, 1e-7f);
    EXPECT_NEAR(p->rwntl, -0.001f, 1e-7f);
    EXPECT_EQ(p->wdntl, 0.0f);  // sut 0.74 is below the threshold 1.1
    EXPECT_FLOAT_EQ(p->wshd_hmn, p->hmntl);
}

TEST(Nminrl, ResidueDecayInTheSurfaceLayerWithTheFactorsOfLayerTwo) {
    // Layer 1 is dry and cold-looking (st 0, 1 deg C) but takes layer 2's
    // factors. aorgn 20, orgn 1000: rwn = 1e-5 (49 x 20 - 1000) = -0.0002;
    // hmn = 0.0003 csf 20.0002 = 0.00325551, hmp = 1.4 hmn 100 / 1020 =
    // 0.000446835. Residue 1000, fon 5, fop 0.5, no3 5.003256, solp 2.000447:
    // cnr = 580 / 10.003256 = 57.9811, cnrf = exp(-0.693 x 32.9811 / 25) =
    // 0.400822; cpr = 580 / 2.500447 = 231.9585, cprf = 0.895175; decr =
    // 0.05 csf x 0.400822 = 0.0108739. rsd 989.12608, rmn = 0.0543696, rmp =
    // 0.00543696; no3 5.046751, aorgn 20.007818, solp 2.004796, orgp
    // 100.000641, fon 4.945630, fop 0.494563.
    auto p = warm_profile();
    p->sol_tmp(1, 1) = 1.0f;
    p->sol_st(1, 1) = 0.0f;
    p->idplt(1) = 1;
    p->rsdco_pl(1) = 0.05f;
    p->sol_aorgn(1, 1) = 20.0f;
    p->sol_orgn(1, 1) = 1000.0f;
    p->sol_orgp(1, 1) = 100.0f;
    p->sol_no3(1, 1) = 5.0f;
    p->sol_solp(1, 1) = 2.0f;
    p->sol_rsd(1, 1) = 1000.0f;
    p->sol_fon(1, 1) = 5.0f;
    p->sol_fop(1, 1) = 0.5f;
    // Layer 2 decays its residue too: no N or P to weigh, so decr = 0.05
    // csf = 0.0271290 and 400 -> 389.14840.
    p->sol_rsd(2, 1) = 400.0f;
    nminrl(*p, 1);
    EXPECT_NEAR(p->sol_rsd(1, 1), 989.12608f, 2e-3f);
    EXPECT_NEAR(p->sol_rsd(2, 1), 389.14840f, 1e-3f);
    EXPECT_NEAR(p->sol_fon(1, 1), 4.945630f, 1e-5f);
    EXPECT_NEAR(p->sol_fop(1, 1), 0.494563f, 1e-6f);
    EXPECT_NEAR(p->sol_no3(1, 1), 5.046751f, 1e-5f);
    EXPECT_NEAR(p->sol_aorgn(1, 1), 20.007818f, 1e-5f);
    EXPECT_NEAR(p->sol_solp(1, 1), 2.004796f, 1e-5f);
    EXPECT_NEAR(p->sol_orgp(1, 1), 100.000641f, 1e-4f);
    EXPECT_NEAR(p->rmn2tl, 0.0543696f, 1e-6f);  // layer 2 has no fresh N to give
    EXPECT_EQ(p->sol_st(1, 1), 0.0f);  // layer 1's water is never read
}

TEST(Nminrl, FrozenLayerTwoStopsTheTopTwoLayers) {
    auto p = warm_profile();
    p->sol_tmp(2, 1) = 0.0f;
    for (int k = 1; k <= 3; ++k) {
        p->sol_aorgn(k, 1) = 50.0f;
        p->sol_rsd(k, 1) = 1000.0f;
    }
    nminrl(*p, 1);
    EXPECT_EQ(p->sol_aorgn(1, 1), 50.0f);
    EXPECT_EQ(p->sol_rsd(1, 1), 1000.0f);
    EXPECT_EQ(p->sol_aorgn(2, 1), 50.0f);
    EXPECT_LT(p->sol_aorgn(3, 1), 50.0f);  // layer 3 is warm and works
}

TEST(Nminrl, ResidueWithoutLandCoverDecaysAtTheBaseRate) {
    // No plant: decr = max(decr_min, 0.05), whatever the water: 1000 -> 950,
    // and with decr_min 0.08 -> 920.
    for (const float dmin : {0.01f, 0.08f}) {
        auto p = warm_profile();
        p->decr_min = dmin;
        p->sol_st(2, 1) = 0.0f;  // dry: sut at its floor
        p->sol_rsd(1, 1) = 1000.0f;
        nminrl(*p, 1);
        EXPECT_NEAR(p->sol_rsd(1, 1), 1000.0f * (1.0f - std::max(dmin, 0.05f)), 1e-3f) << dmin;
    }
}

TEST(Nminrl, DenitrificationAboveItsWaterThreshold) {
    // Layer 3 with sdnco 0.5 (sut 0.736 is above it): no3 after
    // mineralisation 10.016278; wdn = no3 (1 - exp(-1.4 x 0.399776 x 1.2))
    // = 4.899177. In an active septic biozone nothing is lost; a failing
    // system's layer denitrifies like any other.
    struct Case {
        int isep_opt;
        float wdn;
    };
    for (const Case c : {Case{0, 4.899177f}, Case{1, 0.0f}, Case{2, 4.899177f}}) {
        auto p = warm_profile();
        p->sdnco(1) = 0.5f;
        p->i_sep(1) = 3;
        p->isep_opt(1) = c.isep_opt;
        p->sol_aorgn(3, 1) = 100.0f;
        p->sol_orgn(3, 1) = 5000.0f;
        p->sol_orgp(3, 1) = 700.0f;
        p->sol_no3(3, 1) = 10.0f;
        nminrl(*p, 1);
        EXPECT_NEAR(p->wdntl, c.wdn, 1e-5f) << c.isep_opt;
        EXPECT_NEAR(p->sol_no3(3, 1), 10.016278f - c.wdn, 2e-5f) << c.isep_opt;
        EXPECT_FLOAT_EQ(p->wshd_dnit, p->wdntl);
    }
}

TEST(Nminrl, SingleLayerTakesItsOwnFactorsAndDryLayersMoveNothing) {
    // One layer: its own (warm) factors. A layer without field-capacity
    // water has no water factor and keeps its pools.
    auto p = one_hru(1);
    p->nactfr = 0.02f;
    p->cmn(1) = 0.0003f;
    p->sol_z(1, 1) = 300.0f;
    p->sol_tmp(1, 1) = 20.0f;
    p->sol_st(1, 1) = 30.0f;
    p->sol_fc(1, 1) = 60.0f;
    p->sol_aorgn(1, 1) = 100.0f;
    p->sol_orgn(1, 1) = 5000.0f;
    nminrl(*p, 1);
    EXPECT_NEAR(p->sol_no3(1, 1), 0.0162776f, 1e-6f);

    auto q = one_hru(1);
    q->nactfr = 0.02f;
    q->cmn(1) = 0.0003f;
    q->sol_tmp(1, 1) = 20.0f;
    q->sol_aorgn(1, 1) = 100.0f;
    q->sol_rsd(1, 1) = 100.0f;
    nminrl(*q, 1);
    EXPECT_EQ(q->sol_aorgn(1, 1), 100.0f);
    EXPECT_EQ(q->sol_rsd(1, 1), 100.0f);
    EXPECT_EQ(q->sol_no3(1, 1), 0.0f);
}

TEST(Nminrl, WarmUpYearsMoveThePoolsButAddNoSums) {
    auto p = warm_profile();
    p->nyskip = 1;
    p->sol_aorgn(3, 1) = 100.0f;
    p->sol_orgn(3, 1) = 5000.0f;
    nminrl(*p, 1);
    EXPECT_GT(p->sol_no3(3, 1), 0.0f);
    EXPECT_EQ(p->hmntl, 0.0f);
    EXPECT_EQ(p->rwntl, 0.0f);
    EXPECT_EQ(p->wshd_hmn, 0.0f);
}

// Two layers ending at 10 and 300 mm, at 25 deg C: tf = 0.41 x 20 / 10 =
// 0.82.
std::unique_ptr<Parm> ammonium_profile() {
    auto p = one_hru(2);
    p->sol_z(1, 1) = 10.0f;
    p->sol_z(2, 1) = 300.0f;
    for (int k = 1; k <= 2; ++k) {
        p->sol_tmp(k, 1) = 25.0f;
        p->sol_wpmm(k, 1) = 20.0f;
        p->sol_nh3(k, 1) = 10.0f;
        p->sol_no3(k, 1) = 5.0f;
    }
    p->sol_st(1, 1) = 1.0f;  // above a quarter of field capacity: swf 1
    p->sol_fc(1, 1) = 2.0f;
    p->sol_st(2, 1) = 10.0f;  // a quarter of 60 is 15: swf 2/3
    p->sol_fc(2, 1) = 60.0f;
    p->hru_dafr(1) = 1.0f;
    p->curyr = 1;
    soil_factors(*p, 1);
    return p;
}

TEST(Nitvol, NitrificationAndVolatilisationSplit) {
    // Layer 1: dmidl 5, dpf = 1 - 5 / (5 + exp(4.5535)) = 0.949982; akn =
    // 0.82, akv = 0.15 x 0.82 x dpf = 0.116848; rnv = 10 (1 - exp(-0.936848))
    // = 6.081389 split by the rates 1 - exp(-0.82) = 0.559581 and 1 -
    // exp(-0.116848) = 0.110280: rvol 1.001201, rnit 5.080188.
    // Layer 2: dmidl 155, dpf 0.00627476; akn 0.546667, akv 0.000771796;
    // rnv 4.215704: rvol 0.00770904, rnit 4.207995.
    auto p = ammonium_profile();
    nitvol(*p, 1);
    EXPECT_NEAR(p->sol_no3(1, 1), 5.0f + 5.080188f, 1e-5f);
    EXPECT_NEAR(p->sol_nh3(1, 1), 3.918611f, 1e-5f);
    EXPECT_NEAR(p->sol_no3(2, 1), 9.207995f, 1e-5f);
    EXPECT_NEAR(p->sol_nh3(2, 1), 5.784296f, 1e-5f);
    EXPECT_NEAR(p->wshd_voln, 1.001201f + 0.00770904f, 1e-5f);
    EXPECT_NEAR(p->wshd_nitn, 5.080188f + 4.207995f, 1e-5f);
}

TEST(Nitvol, TemperatureThresholdAndSepticBiozone) {
    // tf = 0.41 (T - 5) / 10: 0.000984 at 5.024 deg C (nothing), 0.0010004
    // at 5.0244 deg C (acts).
    auto cold = ammonium_profile();
    cold->sol_tmp(1, 1) = 5.024f;
    nitvol(*cold, 1);
    EXPECT_EQ(cold->sol_nh3(1, 1), 10.0f);
    auto warm = ammonium_profile();
    warm->sol_tmp(1, 1) = 5.0244f;
    nitvol(*warm, 1);
    EXPECT_LT(warm->sol_nh3(1, 1), 10.0f);

    // The active biozone layer keeps its ammonium; a failing one does not.
    for (const int opt : {1, 2}) {
        auto p = ammonium_profile();
        p->i_sep(1) = 2;
        p->isep_opt(1) = opt;
        nitvol(*p, 1);
        if (opt == 1) {
            EXPECT_EQ(p->sol_nh3(2, 1), 10.0f);
        } else {
            EXPECT_NEAR(p->sol_nh3(2, 1), 5.784296f, 1e-5f);
        }
    }
}

TEST(Nitvol, AmmoniumIsOnlyMovedNeverMade) {
    // N is conserved: what leaves ammonium is nitrate or volatilised.
    auto p = ammonium_profile();
    nitvol(*p, 1);
    const float after = p->sol_nh3(1, 1) + p->sol_no3(1, 1) + p->sol_nh3(2, 1) + p->sol_no3(2, 1);
    EXPECT_NEAR(after + p->wshd_voln, 30.0f, 1e-5f);

    // A layer without field capacity below wilting point cannot nitrify
    // (no water factor), though ammonia still escapes.
    auto q = ammonium_profile();
    q->sol_fc(1, 1) = 0.0f;
    q->sol_st(1, 1) = -0.1f;
    nitvol(*q, 1);
    EXPECT_EQ(q->sol_no3(1, 1), 5.0f);
    EXPECT_LT(q->sol_nh3(1, 1), 10.0f);
}

TEST(Ndenit, AerationFactor) {
    // f = 1 / (1 + (vof / 0.04)^5): 1 at 0, 0.5 at 0.04, 1/33 at 0.08; wdn
    // = 10 (1 - exp(-1.4 f 0.5 x 2)).
    auto p = one_hru(1);
    p->cdn(1) = 1.4f;
    p->sol_cbn(1, 1) = 2.0f;
    for (const float vof : {0.0f, 0.04f, 0.08f}) {
        const float f = vof == 0.0f ? 1.0f : (vof < 0.05f ? 0.5f : 1.0f / 33.0f);
        p->sol_no3(1, 1) = 10.0f;
        const float wdn = ndenit(*p, 1, 1, 0.5f, vof);
        const float expected = 10.0f * (1.0f - std::exp(-1.4f * f));
        EXPECT_NEAR(wdn, expected, 1e-5f) << vof;
        EXPECT_NEAR(p->sol_no3(1, 1), 10.0f - expected, 1e-5f) << vof;
    }
}

TEST(Nrain, DepositionByMode) {
    // 10 mm of rain. Mode 0: rain 1.5 and 0.5 mg/L, dry 3.65 and 7.3 kg/ha
    // a year: no3pcp 0.15, nitrate +0.16, ammonium +0.05 + 0.02 in layer 1.
    // Mode 1, February of a leap year (29 days): rain 2 and 1 mg/L, dry 2.9
    // and 5.8 kg/ha a month: no3pcp 0.2, nitrate +0.3, ammonium +0.3.
    // Mode 2, into layer 2: rain 1 and 2 mg/L, dry 0.03 and 0.05 kg/ha:
    // no3pcp 0.1, nitrate +0.13, ammonium +0.25. Other modes: nothing.
    struct Case {
        int mode, layer;
        float no3pcp, no3, nh3;
    };
    const Case cases[] = {{0, 1, 0.15f, 0.16f, 0.07f}, {1, 1, 0.2f, 0.3f, 0.3f}, {2, 2, 0.1f, 0.13f, 0.25f},
                          {3, 1, 0.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        auto p = one_hru(2);
        p->curyr = 1;
        p->hru_dafr(1) = 0.5f;
        p->iatmodep = c.mode;
        p->precipday = 10.0f;
        p->rcn_sub(1) = 1.5f;
        p->rammo_sub(1) = 0.5f;
        p->drydep_no3(1) = 3.65f;
        p->drydep_nh4(1) = 7.3f;
        p->i_mo = 2;
        p->ndays(2) = 31;
        p->ndays(3) = 60;
        p->mo_atmo = 1;
        p->rcn_mo(1, 1) = 2.0f;
        p->rammo_mo(1, 1) = 1.0f;
        p->drydep_no3_mo(1, 1) = 2.9f;
        p->drydep_nh4_mo(1, 1) = 5.8f;
        p->rcn_d(1) = 1.0f;
        p->rammo_d(1) = 2.0f;
        p->drydep_no3_d(1) = 0.03f;
        p->drydep_nh4_d(1) = 0.05f;
        nrain(*p, 1);
        const int other = 3 - c.layer;
        EXPECT_NEAR(p->no3pcp, c.no3pcp, 1e-6f) << c.mode;
        EXPECT_NEAR(p->sol_no3(c.layer, 1), c.no3, 1e-6f) << c.mode;
        EXPECT_NEAR(p->sol_nh3(c.layer, 1), c.nh3, 1e-6f) << c.mode;
        EXPECT_EQ(p->sol_no3(other, 1), 0.0f) << c.mode;
        EXPECT_EQ(p->sol_nh3(other, 1), 0.0f) << c.mode;
        EXPECT_NEAR(p->wshd_raino3, 0.5f * c.no3pcp, 1e-6f) << c.mode;
    }
}

// Three layers holding 50, 100 and 150 mm at saturation, half of it open to
// anions; nitrate 20, 10 and 5 kg/ha; 5 mm of runoff, lateral flow 0.5, 2
// and 1 mm, percolation 4, 3 and 2 mm; 6 mm of tile flow from layer 3;
// nperco 0.2.
std::unique_ptr<Parm> leaching_profile() {
    auto p = one_hru(3);
    const float ul[3] = {50.0f, 100.0f, 150.0f}, no3[3] = {20.0f, 10.0f, 5.0f};
    const float flat[3] = {0.5f, 2.0f, 1.0f}, prk[3] = {4.0f, 3.0f, 2.0f};
    for (int k = 1; k <= 3; ++k) {
        p->sol_ul(k, 1) = ul[k - 1];
        p->sol_no3(k, 1) = no3[k - 1];
        p->flat(k, 1) = flat[k - 1];
        p->sol_prk(k, 1) = prk[k - 1];
    }
    p->anion_excl(1) = 0.5f;
    p->surfq(1) = 5.0f;
    p->qtile = 6.0f;
    p->ldrain(1) = 3;
    p->nperco(1) = 0.2f;
    return p;
}

TEST(Nlch, NitrateDownTheProfileAndOut) {
    // co = no3 (1 - exp(-ww / vv)) / ww. Layer 1: ww 9.5, vv 25: co =
    // 0.665555; runoff 0.2 co 5 = 0.665555, lateral 0.2 co 0.5 = 0.0665555,
    // percolate co 4 = 2.662220; 16.605670 left. Layer 2: 12.662220 with ww
    // 5, vv 50: co 0.240994; lateral 0.481988, percolate 0.722982, 11.457250
    // left. Layer 3: 5.722982 with ww 9 (tile included), vv 75: co
    // 0.0719058; tile 0.431435, lateral 0.0719058, percolate 0.143812,
    // 5.075829 left.
    auto p = leaching_profile();
    nlch(*p, 1);
    EXPECT_NEAR(p->surqno3(1), 0.665555f, 1e-5f);
    EXPECT_NEAR(p->tileno3(1), 0.431435f, 1e-5f);
    EXPECT_NEAR(p->latno3(1), 0.620449f, 1e-5f);
    EXPECT_NEAR(p->percn(1), 0.143812f, 1e-5f);
    EXPECT_NEAR(p->sol_no3(1, 1), 16.605670f, 1e-4f);
    EXPECT_NEAR(p->sol_no3(2, 1), 11.457250f, 1e-4f);
    EXPECT_NEAR(p->sol_no3(3, 1), 5.075829f, 1e-4f);
    // Nothing is made or lost on the way.
    const float out = p->surqno3(1) + p->tileno3(1) + p->latno3(1) + p->percn(1);
    EXPECT_NEAR(out + p->sol_no3(1, 1) + p->sol_no3(2, 1) + p->sol_no3(3, 1), 35.0f, 1e-4f);
}

TEST(Nlch, FailingSepticSystemLetsTheFullConcentrationReachRunoff) {
    // co 0.665555 in layer 1: runoff 5 co = 3.327775, joining the 0.25
    // kg/ha of effluent nitrate that already ran off today.
    auto p = leaching_profile();
    p->isep_opt(1) = 2;
    p->ldrain(1) = 0;
    p->surqno3(1) = 0.25f;
    nlch(*p, 1);
    EXPECT_NEAR(p->surqno3(1), 0.25f + 3.327775f, 1e-5f);
    EXPECT_EQ(p->tileno3(1), 0.0f);
}

TEST(Nlch, RiparianReductionByDistance) {
    // f = (2.18 d - 8.63) / 100 within 0 to 1 of the lateral nitrate (on
    // entry 1 kg/ha, no layer flow): 3.958 m keeps it whole, 26.9 m keeps
    // 0.49988, 49.831 m none.
    struct Case {
        float d, kept;
    };
    for (const Case c : {Case{3.958f, 1.0f}, Case{26.9f, 0.49988f}, Case{49.831f, 0.0f}}) {
        auto p = one_hru(1);
        p->sol_ul(1, 1) = 50.0f;
        p->latno3(1) = 1.0f;
        p->dis_stream(1) = c.d;
        nlch(*p, 1);
        EXPECT_NEAR(p->latno3(1), c.kept, 1e-5f) << c.d;
    }
}

TEST(Nlch, NoWaterOrNoPoreVolumeMovesNothing) {
    // A day without water movement and a layer without anion-accessible
    // pores: co 0, nothing leaves.
    for (const float excl : {0.5f, 1.0f}) {
        auto p = leaching_profile();
        p->anion_excl(1) = excl;
        if (excl < 1.0f) {
            p->surfq(1) = 0.0f;
            p->qtile = 0.0f;
            for (int k = 1; k <= 3; ++k) p->flat(k, 1) = p->sol_prk(k, 1) = 0.0f;
        }
        nlch(*p, 1);
        EXPECT_EQ(p->surqno3(1) + p->tileno3(1) + p->latno3(1) + p->percn(1), 0.0f) << excl;
        EXPECT_EQ(p->sol_no3(1, 1), 20.0f) << excl;
    }
}

TEST(Orgn, OrganicNitrogenOnSediment) {
    // wt = 1.3 x 10 / 100 = 0.13; xx = 115; er = enratio 2 (erorgn 0.001
    // is not above the threshold); conc = 115 x 2 / 0.13 = 1769.231;
    // sedorgn = 0.001 conc 10 / 100 = 0.176923, taken 100, 10 and 5 parts
    // of 115. With 10,000 t on 100 ha the load exceeds the pools: all three
    // are emptied and the load is what they held.
    struct Case {
        float sedyld, load;
    };
    for (const Case c : {Case{10.0f, 0.176923f}, Case{10000.0f, 115.0f}}) {
        auto p = one_hru(2);
        p->sol_bd(1, 1) = 1.3f;
        p->sol_z(1, 1) = 10.0f;
        p->sol_orgn(1, 1) = 100.0f;
        p->sol_aorgn(1, 1) = 10.0f;
        p->sol_fon(1, 1) = 5.0f;
        p->erorgn(1) = 0.001f;
        p->enratio = 2.0f;
        p->sedyld(1) = c.sedyld;
        p->hru_ha(1) = 100.0f;
        orgn(*p, 1);
        EXPECT_NEAR(p->sedorgn(1), c.load, c.load * 1e-5f) << c.sedyld;
        const float left = p->sol_orgn(1, 1) + p->sol_aorgn(1, 1) + p->sol_fon(1, 1);
        EXPECT_NEAR(left + p->sedorgn(1), 115.0f, 1e-4f) << c.sedyld;
        EXPECT_NEAR(p->sol_aorgn(1, 1), 10.0f - c.load * 10.0f / 115.0f, 1e-4f) << c.sedyld;
    }

    // No soil mass in the surface layer: nothing leaves, no NaN.
    auto q = one_hru(1);
    q->sol_orgn(1, 1) = 100.0f;
    q->sedyld(1) = 10.0f;
    q->hru_ha(1) = 100.0f;
    q->enratio = 2.0f;
    orgn(*q, 1);
    EXPECT_EQ(q->sedorgn(1), 0.0f);
    EXPECT_EQ(q->sol_orgn(1, 1), 100.0f);
}

}  // namespace
}  // namespace zelk
