// Pesticides of the HRU: wash-off from the foliage, first-order decay with
// its half-life, leaching layer by layer with each layer's own sorption,
// the sorbed share carried by sediment, and the balance of a season of
// applications and losses. Expected values worked by hand from the
// formulas (working in the comments).
#include <gtest/gtest.h>

#include <cmath>

#include "land/one_hru.h"
#include "land/pesticide.h"
#include "management/pesticide_ops.h"

namespace zelk {
namespace {

using land_test::one_hru;

// One HRU carrying pesticide number 1 in position 1, all of the basin.
std::unique_ptr<Parm> pest_hru(int layers) {
    auto p = one_hru(layers);
    p->npmx = 1;
    p->npno(1) = 1;
    p->nope(1) = 1;
    p->hrupest(1) = 1;
    p->hru_dafr(1) = 1.0f;
    p->hru_ha(1) = 5.0f;
    p->curyr = 1;
    p->ap_ef(1) = 1.0f;
    p->percop = 0.5f;
    p->pst_wsol(1) = 1000.0f;
    return p;
}

TEST(Washp, WashesTheShareOfTheFoliageOntoTheSurfaceLayer) {
    // 40 % of 1 kg/ha washes off: 0.6 stays on the leaves, 0.4 joins the
    // 0.1 already in layer 1.
    auto p = pest_hru(1);
    p->pst_wof(1) = 0.4f;
    p->plt_pst(1, 1) = 1.0f;
    p->sol_pst(1, 1, 1) = 0.1f;
    washp(*p, 1);
    EXPECT_FLOAT_EQ(p->plt_pst(1, 1), 0.6f);
    EXPECT_FLOAT_EQ(p->sol_pst(1, 1, 1), 0.5f);

    // A share above 1 washes no more than the foliage holds.
    p->pst_wof(1) = 3.0f;
    washp(*p, 1);
    EXPECT_FLOAT_EQ(p->plt_pst(1, 1), 0.0f);
    EXPECT_FLOAT_EQ(p->sol_pst(1, 1, 1), 1.1f);
}

// What none of the four routines touches: traces below 0.0001 kg/ha, an
// empty pesticide position, an HRU that carries no pesticide.
TEST(PesticideRoutines, LeaveTracesEmptyPositionsAndPlainHrusAlone) {
    struct Case {
        const char* what;
        float amount;
        int npno, hrupest;
    } cases[] = {
        {"trace", 0.00009f, 1, 1},
        {"empty position", 1.0f, 0, 1},
        {"no pesticide in the HRU", 1.0f, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = pest_hru(1);
        p->npno(1) = c.npno;
        p->hrupest(1) = c.hrupest;
        p->pst_wof(1) = 0.5f;
        p->decay_f(1) = 0.5f;
        p->decay_s(1) = 0.5f;
        p->sol_kp(1, 1, 1) = 10.0f;
        p->sol_z(1, 1) = 10.0f;
        p->sol_ul(1, 1) = 5.0f;
        p->sol_bd(1, 1) = 1.3f;
        p->surfq(1) = 20.0f;
        p->sol_prk(1, 1) = 5.0f;
        p->sedyld(1) = 10.0f;
        p->enratio = 2.0f;
        p->zdb(1, 1) = 31.0f;
        p->plt_pst(1, 1) = c.amount;
        p->sol_pst(1, 1, 1) = c.amount;
        washp(*p, 1);
        decay(*p, 1);
        pestlch(*p, 1);
        pesty(*p, 1);
        EXPECT_EQ(p->plt_pst(1, 1), c.amount);
        EXPECT_EQ(p->sol_pst(1, 1, 1), c.amount);
        EXPECT_EQ(p->pst_surq(1, 1), 0.0f);
        EXPECT_EQ(p->pst_sed(1, 1), 0.0f);
        EXPECT_EQ(p->pstsol(1), 0.0f);
        EXPECT_EQ(p->wshd_pstdg(1), 0.0f);
    }
}

TEST(Decay, HalvesThePoolsOverTheirHalfLives) {
    // Half-lives of 10 days in the soil and 5 on the foliage: survival
    // exp(-0.693 / 10) and exp(-0.693 / 5) a day. After 10 days the soil
    // keeps exp(-0.693) = 0.500074 of 2 kg/ha (1.000148) in each of its
    // two layers and the foliage exp(-1.386) = 0.250074 of 1 kg/ha; the
    // degraded sum is 2 x 0.999852 + 0.749926 = 2.74963 kg/ha x 0.5.
    auto p = pest_hru(2);
    p->hru_dafr(1) = 0.5f;
    p->decay_s(1) = std::exp(-0.693f / 10.0f);
    p->decay_f(1) = std::exp(-0.693f / 5.0f);
    p->sol_pst(1, 1, 1) = 2.0f;
    p->sol_pst(1, 1, 2) = 2.0f;
    p->plt_pst(1, 1) = 1.0f;
    for (int d = 0; d < 10; ++d) decay(*p, 1);
    EXPECT_NEAR(p->sol_pst(1, 1, 1), 1.000148f, 2e-5f);
    EXPECT_NEAR(p->sol_pst(1, 1, 2), 1.000148f, 2e-5f);
    EXPECT_NEAR(p->plt_pst(1, 1), 0.250074f, 1e-5f);
    EXPECT_NEAR(p->wshd_pstdg(1), 0.5f * 2.74963f, 3e-5f);
}

TEST(Decay, TheDegradedSumWaitsForTheWarmUpToEnd) {
    // The pools decay in the warm-up years too, but the basin's degraded
    // sum (reported as an average over the years after the warm-up) only
    // counts from the first year after it.
    auto p = pest_hru(1);
    p->decay_s(1) = 0.5f;
    p->sol_pst(1, 1, 1) = 1.0f;
    p->nyskip = 1;
    decay(*p, 1);
    EXPECT_FLOAT_EQ(p->sol_pst(1, 1, 1), 0.5f);
    EXPECT_EQ(p->wshd_pstdg(1), 0.0f);
    p->curyr = 2;
    decay(*p, 1);
    EXPECT_FLOAT_EQ(p->sol_pst(1, 1, 1), 0.25f);
    EXPECT_FLOAT_EQ(p->wshd_pstdg(1), 0.25f);
}

// Two layers: bottoms 10 and 110 mm; water capacity 5 and 40 mm; bulk
// density 1.3 and 1.5 Mg/m3; sorption 2 and 1 m3/t. Runoff 10 mm;
// percolation 5 and 4 mm; lateral flow 1 and 2 mm.
std::unique_ptr<Parm> leaching_profile() {
    auto p = pest_hru(2);
    p->sol_z(1, 1) = 10.0f;
    p->sol_z(2, 1) = 110.0f;
    p->sol_ul(1, 1) = 5.0f;
    p->sol_ul(2, 1) = 40.0f;
    p->sol_bd(1, 1) = 1.3f;
    p->sol_bd(2, 1) = 1.5f;
    p->sol_kp(1, 1, 1) = 2.0f;
    p->sol_kp(1, 1, 2) = 1.0f;
    p->surfq(1) = 10.0f;
    p->sol_prk(1, 1) = 5.0f;
    p->sol_prk(2, 1) = 4.0f;
    p->flat(1, 1) = 1.0f;
    p->flat(2, 1) = 2.0f;
    p->sol_pst(1, 1, 1) = 1.0f;
    return p;
}

TEST(Pestlch, MovesPesticideLayerByLayerWithEachLayersOwnSorption) {
    // Layer 1: zdb = 5 + 2 x 1.3 x 10 = 31 mm; water moving 10 + 5 + 1 =
    // 16 mm; mobile 1 - exp(-16/31) = 0.4031736; concentration 0.4031736 /
    // (5 + 0.5 (10 + 1)) = 0.03839748, at the surface half of it.
    // Leached 5 x 0.03839748 = 0.1919874 (into layer 2), runoff 10 x
    // 0.01919874 = 0.1919874, lateral 0.01919874; layer 1 keeps 0.5968264.
    // Layer 2 with its own bulk density: zdb = 40 + 1 x 1.5 x 100 = 190
    // (170 with layer 1's); water 6 mm; mobile 0.1919874 (1 - exp(-6/190))
    // = 0.005968032; concentration / 6 = 0.0009946719; out of the profile
    // 4 x that = 0.003978688 (0.004438563 with layer 1's density),
    // lateral 0.001989344; layer 2 keeps 0.1860194.
    auto p = leaching_profile();
    pestlch(*p, 1);
    EXPECT_FLOAT_EQ(p->zdb(1, 1), 31.0f);
    EXPECT_NEAR(p->pst_surq(1, 1), 0.1919874f, 1e-6f);
    EXPECT_NEAR(p->sol_pst(1, 1, 1), 0.5968264f, 1e-6f);
    EXPECT_NEAR(p->sol_pst(1, 1, 2), 0.1860194f, 1e-6f);
    EXPECT_NEAR(p->pstsol(1), 0.003978688f, 1e-8f);
    EXPECT_NEAR(p->lat_pst(1), 0.01919874f + 0.001989344f, 1e-7f);
    const float total = p->sol_pst(1, 1, 1) + p->sol_pst(1, 1, 2) + p->pst_surq(1, 1) + p->pstsol(1) + p->lat_pst(1);
    EXPECT_NEAR(total, 1.0f, 1e-6f);
}

TEST(Pestlch, TheSolubilityCapsTheConcentration) {
    // 0.1 mg/L caps the concentration at 0.001 kg/ha per mm: layer 1 loses
    // 0.005 to percolation, 0.5 x 0.001 x 10 = 0.005 to runoff and 0.0005
    // to lateral flow. With no solubility the pesticide stays put.
    auto p = leaching_profile();
    p->pst_wsol(1) = 0.1f;
    pestlch(*p, 1);
    EXPECT_NEAR(p->pst_surq(1, 1), 0.005f, 1e-8f);
    EXPECT_NEAR(p->sol_pst(1, 1, 1), 1.0f - 0.0105f, 1e-6f);

    auto q = leaching_profile();
    q->pst_wsol(1) = 0.0f;
    pestlch(*q, 1);
    EXPECT_EQ(q->sol_pst(1, 1, 1), 1.0f);
    EXPECT_EQ(q->pst_surq(1, 1), 0.0f);
    EXPECT_EQ(q->lat_pst(1), 0.0f);
}

TEST(Pesty, TakesTheSorbedShareWithTheSediment) {
    // Sorbed concentration 100 x 2 x 0.5 / 31 = 3.225806 g/t; 10 t from 5
    // ha enriched 2 times: 0.001 x 3.225806 x 10 x 2 / 5 = 0.01290323
    // kg/ha; with the pesticide's own ratio 3: 0.01935484; 10000 t would
    // take more than the layer holds, so all of it.
    struct Case {
        float pst_enr, sedyld, want;
    } cases[] = {{0.0f, 10.0f, 0.01290323f}, {3.0f, 10.0f, 0.01935484f}, {0.0f, 10000.0f, 0.5f}};
    for (const Case& c : cases) {
        auto p = pest_hru(1);
        p->sol_kp(1, 1, 1) = 2.0f;
        p->sol_pst(1, 1, 1) = 0.5f;
        p->zdb(1, 1) = 31.0f;
        p->enratio = 2.0f;
        p->pst_enr(1, 1) = c.pst_enr;
        p->sedyld(1) = c.sedyld;
        pesty(*p, 1);
        EXPECT_NEAR(p->pst_sed(1, 1), c.want, 1e-7f) << c.sedyld;
        EXPECT_NEAR(p->sol_pst(1, 1, 1), 0.5f - c.want, 1e-7f) << c.sedyld;
    }
}

TEST(Pesty, AnInsolublePesticideStillLeavesWithSediment) {
    // No solubility: nothing in the water, but the sorbed share rides the
    // sediment: zdb 31 from pestlch, 100 x 2 x 1 / 31 = 6.451613 g/t,
    // 0.001 x 6.451613 x 10 x 2 / 5 = 0.02580645 kg/ha.
    auto p = leaching_profile();
    p->pst_wsol(1) = 0.0f;
    p->sedyld(1) = 10.0f;
    p->enratio = 2.0f;
    pestlch(*p, 1);
    pesty(*p, 1);
    EXPECT_EQ(p->pst_surq(1, 1), 0.0f);
    EXPECT_NEAR(p->pst_sed(1, 1), 0.02580645f, 1e-7f);
}

// A season on one HRU of three layers, no warm-up: a surface application
// under a canopy, an injection on a layer boundary and daily rain,
// runoff, percolation, lateral flow and sediment. Whatever was applied is
// on the foliage, in the soil or among the day losses (decayed, dissolved
// in runoff, on sediment, in lateral flow, below the profile).
TEST(PesticideSeason, AppliedEqualsStoredPlusLosses) {
    auto p = pest_hru(3);
    p->sol_z(1, 1) = 10.0f;
    p->sol_z(2, 1) = 300.0f;
    p->sol_z(3, 1) = 1000.0f;
    for (int ly = 1; ly <= 3; ++ly) {
        p->sol_ul(ly, 1) = 40.0f * static_cast<float>(ly);
        p->sol_bd(ly, 1) = 1.2f + 0.1f * static_cast<float>(ly);
        p->sol_kp(1, 1, ly) = 3.0f / static_cast<float>(ly);
    }
    p->ap_ef(1) = 0.75f;
    p->pst_wof(1) = 0.45f;
    p->decay_s(1) = std::exp(-0.693f / 30.0f);
    p->decay_f(1) = std::exp(-0.693f / 5.0f);
    p->laiday(1) = 2.5f;

    p->ipest = 1;
    p->pst_kg = 2.0f;
    p->pst_dep = 0.0f;
    apply(*p, 1);
    p->pst_dep = 300.0f;  // on the boundary of layers 2 and 3
    apply(*p, 1);
    EXPECT_FLOAT_EQ(p->wshd_pstap(1), 3.0f);  // 2 x 2 x 0.75
    EXPECT_FLOAT_EQ(p->sol_pst(1, 1, 3), 1.5f);
    EXPECT_EQ(p->sol_pst(1, 1, 2), 0.0f);

    double losses = 0.0;
    for (int d = 1; d <= 60; ++d) {
        const float rain = static_cast<float>((d * 7) % 13);  // 0 to 12 mm
        p->precipday = rain;
        p->surfq(1) = 0.3f * rain;
        p->sol_prk(1, 1) = 0.5f * rain;
        p->sol_prk(2, 1) = 0.4f * rain;
        p->sol_prk(3, 1) = 0.2f * rain;
        p->flat(1, 1) = 0.05f * rain;
        p->flat(2, 1) = 0.1f * rain;
        p->flat(3, 1) = 0.05f * rain;
        p->sedyld(1) = 0.2f * rain;
        p->enratio = 1.5f;
        p->pst_surq(1, 1) = p->pst_sed(1, 1) = 0.0f;
        p->lat_pst(1) = p->pstsol(1) = 0.0f;

        if (p->precipday >= 2.54f) washp(*p, 1);
        decay(*p, 1);
        pestlch(*p, 1);
        if (p->surfq(1) > 0.0f && p->sedyld(1) > 0.0f) pesty(*p, 1);
        losses += static_cast<double>(p->pst_surq(1, 1) + p->pst_sed(1, 1) + p->lat_pst(1) + p->pstsol(1));
        for (int ly = 1; ly <= 3; ++ly) EXPECT_GE(p->sol_pst(1, 1, ly), 0.0f);
    }
    double stored = static_cast<double>(p->plt_pst(1, 1));
    for (int ly = 1; ly <= 3; ++ly) stored += static_cast<double>(p->sol_pst(1, 1, ly));
    EXPECT_GT(losses, 0.01);
    EXPECT_GT(p->wshd_pstdg(1), 0.5f);
    EXPECT_NEAR(stored + losses + static_cast<double>(p->wshd_pstdg(1)), 3.0, 3e-5);
}

}  // namespace
}  // namespace zelk
