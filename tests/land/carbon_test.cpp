// Carbon model 1: its factor functions, the decomposition of humus,
// residue and manure of one layer worked by hand, the mineral N and P
// limits, denitrification, the tillage factor's decay, the factor layer of
// the surface layer, the HRU's profile record, a year's carbon and
// nutrient balance, a burn and the day after it, and the organic N carried
// off with sediment.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "carbon_fixture.h"
#include "land/carbon.h"
#include "management/graze.h"
#include "support/fp_traps.h"

namespace zelk {
namespace {

using carbon_test::hru_with;
using carbon_test::Layer;
using carbon_test::open_profile_file;
using carbon_test::TempDir;

// ---- factor functions

// The aeration factor as the formula gives it in single precision, with
// e^(-20 of) free to overflow to infinity (the floating-point traps off).
float fof_formula(float voids, float por) {
    const FpTrapsOff quiet;
    const float of = voids < 0.1f ? 0.2f * voids / 0.1f : 0.2f + 0.8f * (voids - 0.1f) / (por - 0.1f);
    volatile float e = std::exp(-20.0f * of);  // kept in memory: no folding past the overflow
    return 0.5f + 0.5f * of / (of + e);
}

TEST(CarbonFactors, AerationOfALayerAboveSaturation) {
    // A layer holding more water than at saturation has negative air-filled
    // pores: the factor dips a little below 0.5 just past saturation and
    // comes back to 0.5 as the excess grows, where e^(-20 of) overflows (of
    // below -4.44, voids below -0.222). It is the formula's own value,
    // bit for bit, at every such fraction down to -1e7, also past the
    // overflow, where the formula's float value is exactly 0.5.
    EXPECT_LT(fof(-0.01f, 0.45f), 0.5f);
    EXPECT_NEAR(fof(-0.01f, 0.45f), 0.5f - 0.5f * 0.02f / (std::exp(0.4f) - 0.02f), 1e-6f);
    EXPECT_EQ(fof(-0.5f, 0.45f), 0.5f);
    EXPECT_EQ(fof(-1.0e6f, 0.45f), 0.5f);
    EXPECT_EQ(fof(-std::numeric_limits<float>::max(), 0.45f), 0.5f);  // no overflow on the way
    int checked = 0;
    for (float voids = 0.1f; voids > -1.0e7f; voids = voids > -1.0f ? voids - 0.0001f : voids * 1.01f) {
        const float got = fof(voids, 0.45f);
        const float want = fof_formula(voids, 0.45f);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(want)) << "voids " << voids;
        ++checked;
    }
    EXPECT_GT(checked, 10000);
}

TEST(CarbonFactors, TableOfValuesWorkedByHand) {
    struct Case {
        const char* what;
        float got, expect, tol;
    };
    float tillagef = 2.0f;
    const float tilf = ftilf(tillagef, 110.0f, 170.0f);
    float dec = 47.61019f, frac = 0.0f;
    float dec_limited = 47.61019f, frac_limited = 0.0f;
    // Residue of C:N 120 humified at 0.149223 into humus of C:N 11.6069:
    // per unit of carbon 1/120 - 0.149223/11.6069 = -0.00452307, so
    // 47.61019 x 0.43 x -0.00452307 = -0.0925981 immobilised. With 0.05 of
    // mineral N: dec = -0.05 / 0.43 / -0.00452307 = 25.70797, frac = dec /
    // 2000.
    const float net_free = fnetmin(dec, 1.0f / 120.0f, 1.0f / 11.606892f, 0.14922294f, frac, 2000.0f, 1.0f, 0.43f);
    const float net_limited =
        fnetmin(dec_limited, 1.0f / 120.0f, 1.0f / 11.606892f, 0.14922294f, frac_limited, 2000.0f, 0.05f, 0.43f);
    const Case cases[] = {
        // (T + 5)^2.6666667 (50 - T) / 280705.78
        {"fcgd at -5", fcgd(-5.0f), 0.0f, 0.0f},
        {"fcgd below -5", fcgd(-20.0f), 0.0f, 0.0f},
        {"fcgd at 0: 5^2.6667 x 50 / 280705.78", fcgd(0.0f), 0.0130208f, 1e-6f},
        {"fcgd at 20: 25^2.6667 x 30 / 280705.78", fcgd(20.0f), 0.571097f, 1e-5f},
        {"fcgd at 35, the peak", fcgd(35.0f), 1.0f, 1e-5f},
        {"fcgd at 50", fcgd(50.0f), 0.0f, 0.0f},
        // w^4 (1 + 4 (1 - w))
        {"fwf at the wilting point: 0.4^4 x 3.4", fwf(30.0f, 10.0f, 10.0f), 0.08704f, 1e-6f},
        {"fwf half way: w 0.7, 0.2401 x 2.2", fwf(30.0f, 20.0f, 10.0f), 0.52822f, 1e-5f},
        {"fwf half the wilting point: w 0.2, 0.0016 x 4.2", fwf(30.0f, 5.0f, 10.0f), 0.00672f, 1e-7f},
        {"fwf at field capacity", fwf(30.0f, 30.0f, 10.0f), 1.0f, 1e-6f},
        {"fwf wetter than field capacity", fwf(30.0f, 40.0f, 10.0f), 1.0f, 0.0f},
        // 0.5 + 0.5 of / (of + exp(-20 of))
        {"fof without air at the surface", fof(0.0f, 0.5f), 0.5f, 0.0f},
        {"fof at 0.05: of 0.1, 0.1 / (0.1 + e^-2)", fof(0.05f, 0.5f), 0.712463f, 1e-5f},
        {"fof dry: of 0.6", fof(0.3f, 0.5f), 0.999995f, 1e-5f},
        // 2.11 + 0.0375 clay
        {"fcx at 20 % clay", fcx(20.0f), 2.86f, 1e-6f},
        // (0.09 + 0.09 (1 - e^-1.1)) (1 - 0.5^6)
        {"fhc at half the saturation", fhc(20.0f, 1.43f, 2.86f), 0.147697f, 1e-5f},
        {"fhc saturated", fhc(20.0f, 3.0f, 2.86f), 0.0f, 0.0f},
        // 8.5 + 5.5 (1 - 1/2) (0.5 + 0.5 / (1 + 1.25^3))
        {"fcnnew at the reference C:N", fcnnew(10.0f, 1.0e6f, 110.0f, 110.0f), 10.340608f, 1e-5f},
        {"fcnnew without nitrate", fcnnew(0.0f, 1.0e6f, 55.0f, 55.0f), 11.25f, 1e-5f},
        {"fcnnew of a pool without N", fcnnew(0.0f, 1.0e6f, 1.0e30f, 55.0f), 14.0f, 1e-5f},
        // 2 (1 - 0.02 x 110 / 170) = 1.974118, returned plus 1
        {"ftilf decays the factor", tillagef, 1.9741176f, 1e-6f},
        {"ftilf returns 1 + the factor", tilf, 2.9741176f, 1e-6f},
        // 0.055 / 365 x sqrt(1.2 / 2.86) x 48720 x 0.5 x 2
        {"fsol_cdec", fsol_cdec(1.2f, 2.86f, 0.055f, 48720.0f, 0.5f, 2.0f), 4.75530f, 1e-4f},
        {"fnetmin, N enough: net", net_free, -0.0925981f, 1e-6f},
        {"fnetmin, N enough: dec kept", dec, 47.61019f, 1e-4f},
        {"fnetmin, N enough: frac", frac, 0.0238051f, 1e-7f},
        {"fnetmin, N short: net is what there is", net_limited, -0.05f, 1e-7f},
        {"fnetmin, N short: dec reduced", dec_limited, 25.70797f, 1e-3f},
        {"fnetmin, N short: frac", frac_limited, 0.0128540f, 1e-6f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.expect, c.tol) << c.what;
}

// ---- one day of a layer

// Layer 2 of the worked cases: 10 to 300 mm at 1.4 Mg/m3 (soil mass
// 4,060,000 kg/ha), 20 deg C, 60 mm above a wilting point of 50 mm, field
// capacity 80 and saturation 120 mm above it, porosity 0.45, 20 % clay;
// humus 1.2 % C and 0.12 % N (48720 and 4872 kg/ha). Layer 1 above it
// (140,000 kg/ha) takes its factors.
//
// Factors: sw 110, wp 50, fc 130, sat 170; w = 0.4 + 0.6 x 60/80 = 0.85,
// fwf = 0.85^4 x 1.6 = 0.835210; void = (1 - 110/170) 0.45 = 0.158824, of
// = 0.2 + 0.8 x 0.058824 / 0.35 = 0.334454, fof = 0.998147; tf =
// fcgd(20) = 0.571097; cdf = 0.476102 (cf 1). No denitrification (void
// above 0.1); tilf 1. Humus: cx 2.86, humdec = 0.055/365 sqrt(1.2/2.86)
// 48720 cdf = 2.264043; C:N 10.
std::unique_ptr<Parm> worked_profile() {
    auto p = hru_with({{10.0f, 1.4f, 0.0f, 0.0f, 1.0f, 2.0f, 3.0f, 0.45f, 20.0f, 40.0f},
                       {300.0f, 1.4f, 20.0f, 60.0f, 50.0f, 80.0f, 120.0f, 0.45f, 20.0f, 40.0f}});
    for (int k = 1; k <= 2; ++k) {
        p->sol_cbn(k, 1) = 1.2f;
        p->sol_n(k, 1) = 0.12f;
    }
    p->sol_orgp(1, 1) = 0.5f;
    return p;
}

// The residue case of layer k: residue 2000 kg/ha with 20 N (C:N 43) and
// 2 P (C:P 430); nitrate 20, ammonium 2, soluble P 10; humus organic P 500.
void residue_case(Parm& p, int k) {
    p.sol_orgp(k, 1) = 500.0f;
    p.sol_rsd(k, 1) = 2000.0f;
    p.sol_fon(k, 1) = 20.0f;
    p.sol_fop(k, 1) = 2.0f;
    p.sol_no3(k, 1) = 20.0f;
    p.sol_nh3(k, 1) = 2.0f;
    p.sol_solp(k, 1) = 10.0f;
}

TEST(Carbon, ResidueAndHumusOfALayerWorkedByHand) {
    // The residue case in layer 2.
    // rdc = 0.05 cdf 2000 = 47.61019; hx = fhc(20, 1.2, 2.86) = 0.149223;
    // cnn = fcnnew(20, 4.06e6, 43, 110) = 8.780681. netN = 0.43 rdc (1/43 -
    // hx/cnn) = 0.128185 (mineralised, so no limit); humus C:P = 48720/500
    // = 97.44, netP = 0.43 rdc (1/430 - hx/97.44) = 0.016258; frac =
    // 0.0238051. resC = 0.43 hx rdc = 3.054871: new humus C 48720 -
    // 2.264043 + 3.054871 = 48720.79 (1.200019 %), N 4872 - 0.2264043 +
    // 3.054871/8.780681 = 4872.122 (0.1200030 %). Organic P: 500 -
    // 2.264043/97.44 + 3.054871/97.44 = 500.00812; soluble P 10 + 0.023235 +
    // 0.016258 = 10.03949. Ammonium 2 + 0.128185 + 0.2264043 = 2.354589.
    // Residue keeps 1 - frac: 1952.390, 19.52390, 1.952390.
    TempDir dir;
    auto p = worked_profile();
    open_profile_file(*p);
    residue_case(*p, 2);
    carbon(*p, 1);

    EXPECT_NEAR(p->sol_cbn(2, 1), 1.200019f, 2e-6f);
    EXPECT_NEAR(p->sol_n(2, 1), 0.1200030f, 3e-7f);
    EXPECT_NEAR(p->sol_orgn(2, 1), 4872.122f, 2e-3f);
    EXPECT_NEAR(p->sol_orgp(2, 1), 500.00812f, 1e-4f);  // the humus keeps its P
    EXPECT_NEAR(p->sol_solp(2, 1), 10.03949f, 2e-5f);
    EXPECT_NEAR(p->sol_nh3(2, 1), 2.354589f, 2e-6f);
    EXPECT_FLOAT_EQ(p->sol_no3(2, 1), 20.0f);
    EXPECT_NEAR(p->sol_rsd(2, 1), 1952.390f, 2e-3f);
    EXPECT_NEAR(p->sol_fon(2, 1), 19.52390f, 2e-5f);
    EXPECT_NEAR(p->sol_fop(2, 1), 1.952390f, 2e-6f);
    // Layer 1 (humus 1680 C, 168 N, same factors) adds only its humus:
    // humdec 0.0780704. Respired: 2.264043 + 0.43 rdc - resC + 0.0780704 =
    // 19.75955.
    EXPECT_NEAR(p->rspc_d(1), 19.75955f, 2e-4f);
    EXPECT_NEAR(p->wshd_rmn, 0.1281848f, 2e-6f);
    EXPECT_NEAR(p->wshd_rmp, 0.01625809f, 2e-7f);
    EXPECT_NEAR(p->cmup_kgh(1), 1679.922f, 2e-3f);
    EXPECT_NEAR(p->cmtot_kgh(1), 1679.922f + 48720.79f, 2e-2f);
}

TEST(Carbon, ResidueWithoutMineralNDecomposesOnlyAsFarAsItsNAllows) {
    // Residue of C:N 120 (fon 7.166667) in a layer of 0.05 kg/ha of
    // nitrate: cnn = 11.606892, netN = 0.43 rdc (1/120 - hx/cnn) = -0.092598
    // would take more than there is, so netN = -0.05 and rdc = 25.70800:
    // the fraction decomposed falls from 0.0238051 to 0.0128540. All the
    // nitrate goes (to the 1e-12 floor); ammonium keeps the humus N freed,
    // 0.2264043.
    TempDir dir;
    auto p = worked_profile();
    open_profile_file(*p);
    residue_case(*p, 2);
    p->sol_fon(2, 1) = 0.43f * 2000.0f / 120.0f;
    p->sol_no3(2, 1) = 0.05f;
    p->sol_nh3(2, 1) = 0.0f;
    carbon(*p, 1);
    EXPECT_NEAR(p->sol_rsd(2, 1), 1974.292f, 2e-3f);
    EXPECT_NEAR(p->sol_fon(2, 1), 7.074546f, 2e-5f);
    EXPECT_FLOAT_EQ(p->sol_no3(2, 1), 1.0e-12f);
    EXPECT_NEAR(p->sol_nh3(2, 1), 0.2264043f, 2e-6f);
    EXPECT_NEAR(p->wshd_rmn, -0.05f, 1e-6f);
}

TEST(Carbon, ManureOfALayerWorkedByHand) {
    // Manure 200 C, 20 N, 4 P; humus organic P 20 (C:P
    // 2436); no residue. mdc = 0.025 cdf 200 = 2.380510; hxm = 1.6 x
    // 0.149223 = 0.238757; cnnm = fcnnew(20, 4.06e6, 10, 55) = 8.529750.
    // netNm = mdc (0.1 - hxm/cnnm) = 0.171418; netPm = mdc (0.02 -
    // hxm/2436) = 0.0473769. Manure keeps 1 - 0.0119025: 197.6195, 19.76195,
    // 3.952390. Organic P 20 - humdec/2436 + hxm mdc/2436 = 19.99930;
    // soluble P 10 + 0.000929 + 0.047377 = 10.04831; ammonium 2 + 0.171418 +
    // 0.226404 = 2.397822.
    TempDir dir;
    auto manure = [](float mp) {
        auto p = worked_profile();
        p->sol_orgp(2, 1) = 20.0f;
        p->sol_mc(2, 1) = 200.0f;
        p->sol_mn(2, 1) = 20.0f;
        p->sol_mp(2, 1) = mp;
        p->sol_no3(2, 1) = 20.0f;
        p->sol_nh3(2, 1) = 2.0f;
        p->sol_solp(2, 1) = 10.0f;
        open_profile_file(*p);
        carbon(*p, 1);
        return p;
    };
    auto p = manure(4.0f);
    EXPECT_NEAR(p->sol_mc(2, 1), 197.6195f, 2e-4f);
    EXPECT_NEAR(p->sol_mn(2, 1), 19.76195f, 2e-5f);
    EXPECT_NEAR(p->sol_mp(2, 1), 3.952390f, 4e-6f);
    EXPECT_NEAR(p->sol_orgp(2, 1), 19.99930f, 2e-5f);
    EXPECT_NEAR(p->sol_solp(2, 1), 10.04831f, 2e-5f);
    EXPECT_NEAR(p->sol_nh3(2, 1), 2.397822f, 2e-6f);
    EXPECT_NEAR(p->sol_cbn(2, 1), 1.199958f, 2e-6f);
    EXPECT_NEAR(p->wshd_rmp, 0.04737688f, 2e-7f);

    // A manure of organic N only: the P it frees is 0 and its humified
    // share takes soluble P; no ratio becomes infinite.
    auto q = manure(0.0f);
    EXPECT_TRUE(std::isfinite(q->sol_solp(2, 1)));
    EXPECT_LT(q->wshd_rmp, 0.0f);
    EXPECT_LT(q->sol_mc(2, 1), 200.0f);
}

TEST(Carbon, DenitrificationOnlyWherePoresHoldLittleAir) {
    // Layer 2 at 115 mm (sw 165 of sat 170): void = (1 - 165/170) 0.45 =
    // 0.0132353, aeration 1 / (1 + (void/0.04)^5) = 0.996050; wdn = 20 (1 -
    // exp(-1.4 x 0.996050 x 0.571097 x 1.2)) = 12.30878. Layer 1 takes the
    // same factors and has no nitrate.
    TempDir dir;
    auto p = worked_profile();
    open_profile_file(*p);
    p->sol_st(2, 1) = 115.0f;
    p->sol_no3(2, 1) = 20.0f;
    carbon(*p, 1);
    EXPECT_NEAR(p->wdntl, 12.30878f, 1e-4f);
    EXPECT_NEAR(p->wshd_dnit, 12.30878f, 1e-4f);
    EXPECT_NEAR(p->sol_no3(2, 1), 7.691220f, 1e-4f);

    auto q = worked_profile();  // void 0.159: no denitrification
    q->units.open_write(UnitRole::output, 100, "czelk_profile2.txt");
    q->sol_no3(2, 1) = 20.0f;
    carbon(*q, 1);
    EXPECT_EQ(q->wdntl, 0.0f);
    EXPECT_FLOAT_EQ(q->sol_no3(2, 1), 20.0f);
}

TEST(Carbon, TillageFactorDecaysAndSpeedsHumusDecomposition) {
    // tillagef 2 in layer 2: 2 (1 - 0.02 x 110/170) = 1.974118, and humus
    // decomposes 2.974118 times as fast: 1.2 - 100 x 2.264043 x 2.974118 /
    // 4.06e6 = 1.199834 % (no residue, no manure).
    TempDir dir;
    auto p = worked_profile();
    open_profile_file(*p);
    p->tillagef(2, 1) = 2.0f;
    carbon(*p, 1);
    EXPECT_NEAR(p->tillagef(2, 1), 1.974118f, 1e-6f);
    EXPECT_NEAR(p->sol_cbn(2, 1), 1.199834f, 2e-6f);
    // A frozen layer keeps its factor.
    p->sol_tmp(2, 1) = -1.0f;
    carbon(*p, 1);
    EXPECT_NEAR(p->tillagef(2, 1), 1.974118f, 1e-6f);
}

TEST(Carbon, SaturatedHumusGainsNoCarbonFromResidue) {
    // Humus at 3 % C in 20 % clay is above the saturation 2.86 %: fhc is 0,
    // so the humus only loses what decomposes and all the residue carbon
    // decomposed is respired.
    TempDir dir;
    auto p = worked_profile();
    open_profile_file(*p);
    p->sol_cbn(2, 1) = 3.0f;
    p->sol_n(2, 1) = 0.3f;
    residue_case(*p, 2);
    const float humc = 0.03f * 4.06e6f;
    carbon(*p, 1);
    const float left = p->sol_cbn(2, 1) / 100.0f * 4.06e6f;
    const float residue_c = 0.43f * (2000.0f - p->sol_rsd(2, 1));
    EXPECT_LT(left, humc);
    EXPECT_GT(residue_c, 10.0f);
    // rspc_d holds layer 1 too (its humus only); layer 2: humus loss plus
    // the residue carbon.
    const float layer1 = 1680.0f - p->cmup_kgh(1);
    EXPECT_NEAR(p->rspc_d(1), layer1 + (humc - left) + residue_c, 0.02f);
}

// ---- the factor layer of the surface layer

TEST(Carbon, SurfaceLayerTakesTheFactorsOfLayerTwo) {
    TempDir dir;
    // Layer 1 is cold and dry itself, layer 2 warm and moist: layer 1
    // decomposes.
    auto p = worked_profile();
    open_profile_file(*p);
    carbon(*p, 1);
    EXPECT_LT(p->sol_cbn(1, 1), 1.2f);
    // Layer 2 frozen, layer 1 warm and moist: nothing decomposes.
    auto q = worked_profile();
    q->units.open_write(UnitRole::output, 100, "czelk_profile2.txt");
    q->sol_tmp(1, 1) = 20.0f;
    q->sol_st(1, 1) = 2.0f;
    q->sol_tmp(2, 1) = -2.0f;
    carbon(*q, 1);
    EXPECT_EQ(q->sol_cbn(1, 1), 1.2f);
    EXPECT_EQ(q->sol_cbn(2, 1), 1.2f);
}

TEST(Carbon, AProfileOfOneLayerTakesItsOwnFactors) {
    // One layer of 290 mm with the properties of layer 2 of the worked
    // profile decomposes exactly as that layer does.
    TempDir dir;
    auto one = hru_with({{290.0f, 1.4f, 20.0f, 60.0f, 50.0f, 80.0f, 120.0f, 0.45f, 20.0f, 40.0f}});
    open_profile_file(*one);
    one->sol_cbn(1, 1) = 1.2f;
    one->sol_n(1, 1) = 0.12f;
    residue_case(*one, 1);
    carbon(*one, 1);
    EXPECT_NEAR(one->sol_cbn(1, 1), 1.200019f, 2e-6f);
    EXPECT_NEAR(one->sol_rsd(1, 1), 1952.390f, 2e-3f);
    EXPECT_NEAR(one->sol_nh3(1, 1), 2.354589f, 2e-6f);
    // Frozen itself: nothing happens.
    auto cold = hru_with({{290.0f, 1.4f, -1.0f, 60.0f, 50.0f, 80.0f, 120.0f, 0.45f, 20.0f, 40.0f}});
    cold->units.open_write(UnitRole::output, 100, "czelk_profile2.txt");
    cold->sol_cbn(1, 1) = 1.2f;
    cold->sol_n(1, 1) = 0.12f;
    cold->sol_rsd(1, 1) = 2000.0f;
    carbon(*cold, 1);
    EXPECT_EQ(cold->sol_cbn(1, 1), 1.2f);
    EXPECT_EQ(cold->sol_rsd(1, 1), 2000.0f);
}

// ---- the profile record

TEST(Carbon, ProfileRecordOfTheHruDay) {
    // Both layers frozen: the pools stand as given. Humus carbon 1.2 % of
    // 140,000 kg/ha in each 10 mm layer: 1680 + 1680; residue 1000 +
    // 250.5; manure carbon 0 + 12.25. Layout I4,';',I3,';',I4,';',F11.3
    // (three times with ';' between): checked by hand, 49 characters.
    TempDir dir;
    auto p = hru_with({{10.0f, 1.4f, -1.0f, 1.0f, 1.0f, 2.0f, 3.0f, 0.45f, 20.0f, 40.0f},
                       {20.0f, 1.4f, -1.0f, 1.0f, 1.0f, 2.0f, 3.0f, 0.45f, 20.0f, 40.0f}});
    open_profile_file(*p);
    for (int k = 1; k <= 2; ++k) {
        p->sol_cbn(k, 1) = 1.2f;
        p->sol_n(k, 1) = 0.12f;
    }
    p->sol_rsd(1, 1) = 1000.0f;
    p->sol_rsd(2, 1) = 250.5f;
    p->sol_mc(2, 1) = 12.25f;
    carbon(*p, 1);
    p->i = 124;
    p->sol_cbn(1, 1) = 0.0f;  // no humus carbon at the surface: no line, no carbon
    carbon(*p, 1);
    EXPECT_EQ(p->cmup_kgh(1), 0.0f);
    EXPECT_EQ(p->cmtot_kgh(1), 0.0f);
    p->units.close(UnitRole::output, 100);
    const auto lines = TempDir::lines("czelk_profile.txt");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "2001;123;   1;   3360.000;   1250.500;     12.250");
}

// ---- a year's balance

// A year on the worked profile without plants: temperature and water
// change through the seasons, with wet spells that denitrify. Residue,
// manure and humus all decompose.
struct Totals {
    float c, n, p;
};
Totals profile_totals(const Parm& p) {
    Totals t{0.0f, 0.0f, 0.0f};
    const float mass[2] = {140000.0f, 4060000.0f};
    for (int k = 1; k <= 2; ++k) {
        t.c += p.sol_cbn(k, 1) / 100.0f * mass[k - 1] + 0.43f * p.sol_rsd(k, 1) + p.sol_mc(k, 1);
        t.n += p.sol_n(k, 1) / 100.0f * mass[k - 1] + p.sol_fon(k, 1) + p.sol_mn(k, 1) + p.sol_no3(k, 1) +
               p.sol_nh3(k, 1);
        t.p += p.sol_orgp(k, 1) + p.sol_fop(k, 1) + p.sol_mp(k, 1) + p.sol_solp(k, 1);
    }
    return t;
}

void seed_year_profile(Parm& p) {
    for (int k = 1; k <= 2; ++k) {
        p.sol_rsd(k, 1) = 3000.0f / static_cast<float>(k);
        p.sol_fon(k, 1) = 30.0f / static_cast<float>(k);  // C:N 43
        p.sol_fop(k, 1) = 3.0f / static_cast<float>(k);   // C:P 430
        p.sol_mc(k, 1) = 400.0f;
        p.sol_mn(k, 1) = 30.0f;
        p.sol_mp(k, 1) = 6.0f;
        p.sol_no3(k, 1) = 15.0f;
        p.sol_nh3(k, 1) = 1.0f;
        p.sol_solp(k, 1) = 8.0f;
        p.sol_orgp(k, 1) = 20.0f;
    }
}

void year_of_days(Parm& p, float& respired, float& denitrified, float& booked_n) {
    for (int day = 1; day <= 365; ++day) {
        const float season = std::sin(2.0f * 3.14159265f * static_cast<float>(day) / 365.0f);
        p.sol_tmp(2, 1) = 12.0f + 14.0f * season;
        p.sol_st(2, 1) = 70.0f + 45.0f * std::sin(static_cast<float>(day) / 9.0f);  // 25 to 115 mm
        p.rspc_d(1) = 0.0f;
        p.wdntl = 0.0f;
        const float rmn_before = p.wshd_rmn;
        carbon(p, 1);
        respired += p.rspc_d(1);
        denitrified += p.wdntl;
        booked_n += p.wshd_rmn - rmn_before;
    }
}

TEST(Carbon, YearWithoutPlantsBalancesCarbonNitrogenAndPhosphorus) {
    TempDir dir;
    auto p = worked_profile();
    open_profile_file(*p);
    seed_year_profile(*p);
    const Totals in = profile_totals(*p);
    float respired = 0.0f, denitrified = 0.0f, booked = 0.0f;
    year_of_days(*p, respired, denitrified, booked);
    const Totals left = profile_totals(*p);
    EXPECT_GT(respired, 100.0f);
    EXPECT_GT(denitrified, 0.1f);
    EXPECT_NEAR(left.c + respired, in.c, 1e-5f * in.c);  // carbon respired + carbon left = carbon in
    EXPECT_NEAR(left.n + denitrified, in.n, 1e-5f * in.n);
    EXPECT_NEAR(left.p, in.p, 1e-5f * in.p);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_GE(p->sol_no3(k, 1), 0.0f);
        EXPECT_GE(p->sol_nh3(k, 1), 0.0f);
        EXPECT_GE(p->sol_solp(k, 1), 0.0f);
    }
}

TEST(Carbon, ResidueOfAnyCnKeepsItsNitrogenOverAYear) {
    // The residue N that decomposes goes to the new humus and the mineral
    // pools, whatever the residue's C:N: a young crop's residue richer in N
    // than C:N 15 (the floor of the ratio the new humus is formed from), and
    // a residue with next to no N (below 0.01 kg/ha, where that ratio is
    // taken as 15), which must take its humus N from the mineral pools.
    struct Case {
        const char* what;
        float fon;  // residue N of layer 1 (layer 2 holds half), kg/ha
    };
    const Case cases[] = {{"C:N 43", 30.0f}, {"C:N 8", 0.43f * 3000.0f / 8.0f}, {"next to no N", 0.005f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        auto p = worked_profile();
        open_profile_file(*p);
        seed_year_profile(*p);
        for (int k = 1; k <= 2; ++k) p->sol_fon(k, 1) = c.fon / static_cast<float>(k);
        const Totals in = profile_totals(*p);
        float respired = 0.0f, denitrified = 0.0f, booked = 0.0f;
        year_of_days(*p, respired, denitrified, booked);
        const Totals left = profile_totals(*p);
        EXPECT_LT(p->sol_rsd(1, 1), 2500.0f);  // the residue decomposed
        EXPECT_NEAR(left.n + denitrified, in.n, 1e-5f * in.n);
    }
}

TEST(Carbon, MineralNitrogenFollowsTheBookingsWhenHumusStandsStill) {
    // With no humus decomposition (cfdec 0) the mineral N changes by the
    // booked net mineralisation of residue and manure less what
    // denitrifies.
    TempDir dir;
    auto p = worked_profile();
    open_profile_file(*p);
    seed_year_profile(*p);
    p->cfdec(1) = 0.0f;
    const float mineral_in = p->sol_no3(1, 1) + p->sol_nh3(1, 1) + p->sol_no3(2, 1) + p->sol_nh3(2, 1);
    float respired = 0.0f, denitrified = 0.0f, booked = 0.0f;
    year_of_days(*p, respired, denitrified, booked);
    const float mineral_left = p->sol_no3(1, 1) + p->sol_nh3(1, 1) + p->sol_no3(2, 1) + p->sol_nh3(2, 1);
    EXPECT_GT(std::fabs(booked), 0.5f);
    EXPECT_NEAR(mineral_left - mineral_in, booked - denitrified, 2e-3f);
}

// ---- a burn

// The profile's N as carbon model 1 holds it in amounts: humus (sol_orgn),
// residue, manure, nitrate and ammonium N, kg/ha.
double held_n(const Parm& p) {
    double n = 0.0;
    for (int k = 1; k <= 2; ++k)
        n += static_cast<double>(p.sol_orgn(k, 1)) + static_cast<double>(p.sol_fon(k, 1)) +
             static_cast<double>(p.sol_mn(k, 1)) + static_cast<double>(p.sol_no3(k, 1)) +
             static_cast<double>(p.sol_nh3(k, 1));
    return n;
}

TEST(Carbon, ABurnTakesTheResidueNAndTheNextDayGivesNothingBack) {
    // A burn keeping 0.3 of the surface pools takes 0.7 of the surface
    // residue N; the humus, whose N carbon model 1 keeps with its carbon,
    // stays. The day of decomposition after it changes the profile's N by
    // the nitrate it denitrifies only.
    TempDir dir;
    auto p = worked_profile();
    open_profile_file(*p);
    seed_year_profile(*p);
    p->czelk = 1;
    p->sol_orgn(1, 1) = 168.0f;   // 0.12 % of 140,000 kg/ha
    p->sol_orgn(2, 1) = 4872.0f;  // 0.12 % of 4,060,000 kg/ha
    p->burn_frlb = 0.3f;
    const double before = held_n(*p);
    const double residue_n = static_cast<double>(p->sol_fon(1, 1));
    burnop(*p, 1);
    const double burnt = held_n(*p);
    EXPECT_NEAR(burnt, before - 0.7 * residue_n, 1e-3);
    p->wdntl = 0.0f;
    carbon(*p, 1);
    EXPECT_NEAR(held_n(*p), burnt - static_cast<double>(p->wdntl), 1e-3);
}

// ---- organic N on sediment

TEST(Orgnczelk, HumusEntersInKgPerHectare) {
    // Surface layer 10 mm at 1.4 Mg/m3: humus N 0.12 % of 140,000 kg/ha =
    // 168 kg/ha, residue N 5, manure N 2: xx = 175. wt = 1.4 x 10 / 100 =
    // 0.14; enrichment 2: conc = 175 x 2 / 0.14 = 2500 g/t; 1 t of
    // sediment from 1 ha carries 2.5 kg/ha. Each pool keeps 1 - 2.5/175.
    auto p = hru_with({{10.0f, 1.4f, 20.0f, 1.0f, 1.0f, 2.0f, 3.0f, 0.45f, 20.0f, 40.0f}});
    p->sol_n(1, 1) = 0.12f;
    p->sol_orgn(1, 1) = 168.0f;
    p->sol_fon(1, 1) = 5.0f;
    p->sol_mn(1, 1) = 2.0f;
    p->erorgn(1) = 2.0f;
    p->sedyld(1) = 1.0f;
    orgnczelk(*p, 1);
    EXPECT_NEAR(p->sedorgn(1), 2.5f, 1e-5f);
    EXPECT_NEAR(p->sol_n(1, 1), 0.12f * (1.0f - 2.5f / 175.0f), 1e-7f);
    EXPECT_NEAR(p->sol_orgn(1, 1), 168.0f - 2.4f, 1e-4f);
    EXPECT_NEAR(p->sol_fon(1, 1), 5.0f - 2.5f * 5.0f / 175.0f, 1e-6f);
    EXPECT_NEAR(p->sol_mn(1, 1), 2.0f - 2.5f * 2.0f / 175.0f, 1e-6f);
}

TEST(Orgnczelk, HeavyErosionTakesAtMostTheWholeSurfaceN) {
    TempDir dir;
    auto p = worked_profile();
    open_profile_file(*p);
    p->sol_fon(1, 1) = 5.0f;
    p->sol_mn(1, 1) = 2.0f;
    p->erorgn(1) = 2.0f;
    p->sedyld(1) = 1000.0f;
    orgnczelk(*p, 1);
    EXPECT_NEAR(p->sedorgn(1), 175.0f, 1e-3f);
    EXPECT_EQ(p->sol_n(1, 1), 0.0f);
    EXPECT_EQ(p->sol_fon(1, 1), 0.0f);
    EXPECT_EQ(p->sol_mn(1, 1), 0.0f);
    // The next day the surface humus holds carbon without N: carbon model 1
    // goes on without an infinite ratio.
    carbon(*p, 1);
    EXPECT_TRUE(std::isfinite(p->sol_orgp(1, 1)));
    EXPECT_TRUE(std::isfinite(p->sol_nh3(1, 1)));
    EXPECT_EQ(p->sol_n(1, 1), 0.0f);
}

}  // namespace
}  // namespace zelk
