// Carbon model 2: one day of a deep and of the surface layer worked by
// hand, the nitrogen limit on immobilising flows, the tillage multipliers,
// the layer of a one-layer profile, a year's carbon, nitrogen and
// phosphorus balance, and the carbon and nitrogen moved by sediment and
// water on a runoff day.
#include <gtest/gtest.h>

#include <cmath>

#include "carbon_fixture.h"
#include "land/carbon.h"

namespace zelk {
namespace {

using carbon_test::hru_with;

// Pools of one layer, kg/ha.
struct Pools {
    float ls, lsc, lsn, lsl, lslc, lslnc, lm, lmc, lmn, bmc, bmn, hsc, hsn, hpc, hpn, no3, nh3, orgp, fop, solp;
};

void set_pools(Parm& p, int l, const Pools& x) {
    p.sol_ls(l, 1) = x.ls;
    p.sol_lsc(l, 1) = x.lsc;
    p.sol_lsn(l, 1) = x.lsn;
    p.sol_lsl(l, 1) = x.lsl;
    p.sol_lslc(l, 1) = x.lslc;
    p.sol_lslnc(l, 1) = x.lslnc;
    p.sol_lm(l, 1) = x.lm;
    p.sol_lmc(l, 1) = x.lmc;
    p.sol_lmn(l, 1) = x.lmn;
    p.sol_bmc(l, 1) = x.bmc;
    p.sol_bmn(l, 1) = x.bmn;
    p.sol_hsc(l, 1) = x.hsc;
    p.sol_hsn(l, 1) = x.hsn;
    p.sol_hpc(l, 1) = x.hpc;
    p.sol_hpn(l, 1) = x.hpn;
    p.sol_no3(l, 1) = x.no3;
    p.sol_nh3(l, 1) = x.nh3;
    p.sol_orgp(l, 1) = x.orgp;
    p.sol_fop(l, 1) = x.fop;
    p.sol_solp(l, 1) = x.solp;
    p.sol_rsd(l, 1) = x.ls + x.lm;
}

// Deep layer pools: structural litter 1000 (C 420, N 2.8, lignin 100),
// metabolic 500 (C 210, N 10), biomass C 400 N 40, slow humus C 8000 N
// 800, passive C 20000 N 2000; nitrate 20, ammonium 2; organic P 300,
// fresh P 5, soluble P 10.
constexpr Pools kDeep{1000.0f, 420.0f, 2.8f, 100.0f, 42.0f, 378.0f, 500.0f, 210.0f, 10.0f, 400.0f,
                      40.0f,   8000.0f, 800.0f, 20000.0f, 2000.0f, 20.0f, 2.0f, 300.0f, 5.0f, 10.0f};

// Layer 1 frozen (it stays as it is); layer 2 from 10 to 300 mm at 1.4
// Mg/m3 (4,060,000 kg/ha), 20 deg C, 40 of 80 mm of field capacity (wf =
// 0.1 + 0.9 sqrt(0.5) = 0.736396), saturation 120 above a wilting point
// of 50 mm (void 0.212: no denitrification), 20 % clay, 40 % sand.
std::unique_ptr<Parm> deep_profile() {
    auto p = hru_with({{10.0f, 1.3f, -1.0f, 2.0f, 1.0f, 2.5f, 4.0f, 0.45f, 20.0f, 40.0f},
                       {300.0f, 1.4f, 20.0f, 40.0f, 50.0f, 80.0f, 120.0f, 0.45f, 20.0f, 40.0f}});
    set_pools(*p, 2, kDeep);
    return p;
}

TEST(CarbonKadu2, DeepLayerDecompositionWorkedByHand) {
    // tf = fcgd(20) = 0.571097; depth factor at dd = 310: 1 - 124 / (155 +
    // exp(18.40961 - 3.670963)) = 0.999951; cdf = 0.9 sqrt(wf tf) df =
    // 0.583622. Mineral N 22 kg/ha in 4060 t: 5.418719 mg/kg, so ncbm =
    // 1/(15 - 1.678 x 5.418719) = 0.169280, nchs = 0.0717543, nchp =
    // 0.129464; rates 0.0132, 0.0507, 0.02 x (0.25 + 0.3); respired share
    // 0.17 + 0.272 = 0.442; lf = 100/1000.00001 = 0.1; bp = 0.0094, sp =
    // 0.0482.
    // Flows (C, N released, N needed): structural 420 x 0.0132 e^-0.3 cdf
    // = 2.396993 (0.0159800, 0.176373); metabolic 6.213826 (0.295896,
    // 0.473343); biomass 2.567938 (0.256794, 0.104210); slow 2.558600
    // (0.255860, 0.168337); passive 0.140069 (0.0140069, 0.0106699). No
    // limit (0.338 immobilised of 22.24 available); net = -0.0943966 from
    // nitrate.
    // Carbon: toBM = 0.45 (6.213826 + 2.157294 + 0.140069) + 0.35179998 x
    // 2.5586 = 4.730103; toHS = 0.5486 x 2.567938 + 0.7 x 0.239699 =
    // 1.576566; toHP = 0.0094 x 2.567938 + 0.0482 x 2.5586 = 0.147465.
    // Respired: 0.55 x 8.511189 + 0.442 x 2.567938 + 0.6 x 2.5586 + 0.3 x
    // 0.239699 = 7.423252.
    // P: hmp = 1.4 x 0.269867 / 2800 x 300 = 0.0404800; rf = 8.610819 /
    // 630 = 0.0136680, rmp = 0.0683398.
    auto p = deep_profile();
    carbon_kadu2(*p, 1);
    struct Case {
        const char* what;
        float got, expect, tol;
    };
    const Case cases[] = {
        {"lsc", p->sol_lsc(2, 1), 417.60301f, 2e-4f},     {"lslc", p->sol_lslc(2, 1), 41.760301f, 2e-5f},
        {"lslnc", p->sol_lslnc(2, 1), 375.84271f, 2e-4f}, {"ls", p->sol_ls(2, 1), 994.29287f, 5e-4f},
        {"lsl", p->sol_lsl(2, 1), 99.429287f, 5e-5f},     {"lm", p->sol_lm(2, 1), 485.20518f, 3e-4f},
        {"lmc", p->sol_lmc(2, 1), 203.78617f, 1e-4f},     {"rsd", p->sol_rsd(2, 1), 1479.4981f, 8e-4f},
        {"bmc", p->sol_bmc(2, 1), 402.16221f, 2e-4f},     {"hsc", p->sol_hsc(2, 1), 7999.0180f, 2e-3f},
        {"hpc", p->sol_hpc(2, 1), 20000.007f, 4e-3f},     {"lsn", p->sol_lsn(2, 1), 2.78402f, 2e-6f},
        {"lmn", p->sol_lmn(2, 1), 9.7041035f, 5e-6f},     {"bmn", p->sol_bmn(2, 1), 40.543924f, 2e-5f},
        {"hsn", p->sol_hsn(2, 1), 799.85726f, 2e-4f},     {"hpn", p->sol_hpn(2, 1), 2000.0051f, 4e-4f},
        {"no3", p->sol_no3(2, 1), 19.905603f, 1e-5f},     {"nh3", p->sol_nh3(2, 1), 2.0f, 0.0f},
        {"orgp", p->sol_orgp(2, 1), 299.97319f, 1e-4f},   {"fop", p->sol_fop(2, 1), 4.9316602f, 2e-6f},
        {"solp", p->sol_solp(2, 1), 10.095152f, 5e-6f},   {"cbn", p->sol_cbn(2, 1), 0.71484179f, 2e-7f},
        {"respired", p->rspc_d(1), 7.423252f, 2e-5f},
        // After the warm-up the day sums: net mineralisation, slow humus N
        // released, P of humus and litter, litter N released.
        {"hmntl", p->hmntl, -0.0943966f, 2e-6f},          {"rwntl", p->rwntl, 0.255860f, 1e-6f},
        {"hmptl", p->hmptl, 0.0404800f, 2e-7f},           {"rmn2tl", p->rmn2tl, 0.311876f, 1e-6f},
        {"rmptl", p->rmptl, 0.0683398f, 2e-7f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.expect, c.tol) << c.what;
    // Derived values the other routines read.
    EXPECT_FLOAT_EQ(p->sol_orgn(2, 1), p->sol_hpn(2, 1));
    EXPECT_FLOAT_EQ(p->sol_aorgn(2, 1), p->sol_hsn(2, 1));
    EXPECT_FLOAT_EQ(p->sol_fon(2, 1), p->sol_lsn(2, 1) + p->sol_lmn(2, 1));
    EXPECT_FLOAT_EQ(p->tillage_factor(1), 1.0f);
    EXPECT_FLOAT_EQ(p->wshd_hmn, p->hmntl);
}

TEST(CarbonKadu2, SurfaceLayerWorkedByHandWithARecentTillage) {
    // Surface layer 10 mm at 1.3 Mg/m3 (130,000 kg/ha), 20 deg C, 2 of 2.5
    // mm of field capacity (wf 0.904984), saturation 4 above a wilting
    // point of 1 mm (void 0.18); depth factor from layers 1 and 2 (dd 310);
    // a tillage 5 days ago: multiplier 1.6, cdf = 0.9 sqrt(wf tf) 1.6 df =
    // 1.035182. Litter N 9.2 in 1000 kg: nc = 0.92 %, ncbm = 1/(20.05 -
    // 4.623092) = 0.0648216, nchs = 0.0489549, nchp 0.1; rates 0.0107,
    // 0.0405, 0.0164; respired share 0.55.
    auto p = hru_with({{10.0f, 1.3f, 20.0f, 2.0f, 1.0f, 2.5f, 4.0f, 0.45f, 20.0f, 40.0f},
                       {300.0f, 1.4f, -1.0f, 40.0f, 50.0f, 80.0f, 120.0f, 0.45f, 20.0f, 40.0f}});
    const Pools surface{600.0f, 252.0f, 1.2f, 60.0f, 25.2f, 226.8f, 400.0f, 168.0f, 8.0f, 20.0f,
                        2.0f,   300.0f, 30.0f, 700.0f, 70.0f, 1.0f, 0.5f, 10.0f, 1.0f, 1.0f};
    set_pools(*p, 1, surface);
    p->tillage_switch(1) = 1;
    p->tillage_days(1) = 5;
    p->tillage_depth(1) = 100.0f;
    carbon_kadu2(*p, 1);
    EXPECT_FLOAT_EQ(p->tillage_factor(1), 1.6f);
    // Flows: structural 2.067819, metabolic 7.043377, biomass 0.339540,
    // slow 0.170184, passive 0.00869553 C; net 0.117664 to ammonium.
    EXPECT_NEAR(p->sol_lsc(1, 1), 249.93218f, 1e-4f);
    EXPECT_NEAR(p->sol_lmc(1, 1), 160.95662f, 1e-4f);
    EXPECT_NEAR(p->sol_lm(1, 1), 383.23005f, 2e-4f);
    EXPECT_NEAR(p->sol_bmc(1, 1), 23.731231f, 2e-5f);
    EXPECT_NEAR(p->sol_bmn(1, 1), 2.2299199f, 2e-6f);
    EXPECT_NEAR(p->sol_hsc(1, 1), 300.12416f, 1e-4f);
    EXPECT_NEAR(p->sol_lmn(1, 1), 7.6646011f, 5e-6f);
    EXPECT_NEAR(p->sol_nh3(1, 1), 0.61766444f, 1e-6f);
    EXPECT_FLOAT_EQ(p->sol_no3(1, 1), 1.0f);
    EXPECT_NEAR(p->sol_solp(1, 1), 1.019859f, 1e-6f);
    EXPECT_NEAR(p->sol_cbn(1, 1), 1.1036515f, 1e-6f);
    EXPECT_NEAR(p->rspc_d(1), 5.253102f, 1e-5f);
    // 31 days after the tillage the layer decomposes at the plain rate
    // (cdf 0.646989: metabolic C 4.402111 instead of 7.043377).
    auto q = hru_with({{10.0f, 1.3f, 20.0f, 2.0f, 1.0f, 2.5f, 4.0f, 0.45f, 20.0f, 40.0f},
                       {300.0f, 1.4f, -1.0f, 40.0f, 50.0f, 80.0f, 120.0f, 0.45f, 20.0f, 40.0f}});
    set_pools(*q, 1, surface);
    q->tillage_switch(1) = 1;
    q->tillage_days(1) = 31;
    carbon_kadu2(*q, 1);
    EXPECT_FLOAT_EQ(q->tillage_factor(1), 1.0f);
    EXPECT_NEAR(q->sol_lmc(1, 1), 163.59789f, 1e-4f);
    EXPECT_NEAR(q->rspc_d(1), 3.283189f, 1e-5f);
}

TEST(CarbonKadu2, TillageMultiplierOfEachLayer) {
    // Layers ending at 10, 100, 300 and 600 mm of equal soil, a tillage 200
    // mm deep: the metabolic carbon decomposed (proportional to the
    // multiplier while cdf stays under its cap of 10) rises 1.6 times in
    // the layers above 200 mm, 1 + 0.6 x 100/200 = 1.3 times in the layer
    // the depth cuts and not at all below.
    const std::vector<carbon_test::Layer> layers = {
        {10.0f, 1.3f, 20.0f, 2.0f, 1.0f, 2.5f, 4.0f, 0.45f, 20.0f, 40.0f},
        {100.0f, 1.3f, 20.0f, 20.0f, 20.0f, 25.0f, 40.0f, 0.45f, 20.0f, 40.0f},
        {300.0f, 1.3f, 20.0f, 40.0f, 40.0f, 50.0f, 80.0f, 0.45f, 20.0f, 40.0f},
        {600.0f, 1.3f, 20.0f, 60.0f, 60.0f, 75.0f, 120.0f, 0.45f, 20.0f, 40.0f}};
    auto run = [&](bool tilled) {
        auto p = hru_with(layers);
        for (int l = 1; l <= 4; ++l) set_pools(*p, l, kDeep);
        if (tilled) {
            p->tillage_switch(1) = 1;
            p->tillage_days(1) = 30;  // the 30th day still counts
            p->tillage_depth(1) = 200.0f;
        }
        carbon_kadu2(*p, 1);
        std::vector<float> dec;
        for (int l = 1; l <= 4; ++l) dec.push_back(kDeep.lmc - p->sol_lmc(l, 1));
        return dec;
    };
    const auto plain = run(false);
    const auto tilled = run(true);
    const float expect[4] = {1.6f, 1.6f, 1.3f, 1.0f};
    for (int l = 0; l < 4; ++l) {
        ASSERT_GT(plain[l], 0.0f);
        EXPECT_NEAR(tilled[l] / plain[l], expect[l], 1e-4f) << "layer " << l + 1;
    }
}

TEST(CarbonKadu2, WithoutMineralNOnlyTheImmobilisingFlowsSlowDown) {
    // The deep layer with no mineral N and N-poor litter and humus
    // (structural N 0.1, metabolic 0.5, slow humus 80, passive 200);
    // biomass N 40 mineralises. ncbm 1/15, nchs 0.05, nchp 0.1. The
    // biomass frees 0.256794 - 0.0728524 = 0.183941, all that is available;
    // the four other flows need 0.293713: each is cut to 0.626261 of
    // itself. Biomass decomposes in full (2.567938 C); metabolic C
    // 6.213826 x 0.626262 = 3.891483. Nothing is taken from mineral N.
    auto p = deep_profile();
    Pools poor = kDeep;
    poor.no3 = 0.0f;
    poor.nh3 = 0.0f;
    poor.lsn = 0.1f;
    poor.lmn = 0.5f;
    poor.hsn = 80.0f;
    poor.hpn = 200.0f;
    set_pools(*p, 2, poor);
    carbon_kadu2(*p, 1);
    EXPECT_NEAR(p->sol_lmc(2, 1), 206.10852f, 1e-4f);
    EXPECT_NEAR(p->sol_bmc(2, 1), 400.39438f, 2e-4f);
    EXPECT_NEAR(p->sol_hsc(2, 1), 7999.9115f, 2e-3f);
    EXPECT_NEAR(p->sol_no3(2, 1) + p->sol_nh3(2, 1), 0.0f, 1e-7f);
    // The organic pools hold the N they had: nothing came from outside.
    const float n_after = p->sol_lsn(2, 1) + p->sol_lmn(2, 1) + p->sol_bmn(2, 1) + p->sol_hsn(2, 1) + p->sol_hpn(2, 1);
    EXPECT_NEAR(n_after, 0.1f + 0.5f + 40.0f + 80.0f + 200.0f, 2e-4f);
}

TEST(CarbonKadu2, FrozenOrDryLayersStayAsTheyAre) {
    auto p = deep_profile();
    p->sol_tmp(2, 1) = 0.0f;
    carbon_kadu2(*p, 1);
    EXPECT_EQ(p->sol_lmc(2, 1), kDeep.lmc);
    p->sol_tmp(2, 1) = 20.0f;
    p->sol_st(2, 1) = 0.0f;
    carbon_kadu2(*p, 1);
    EXPECT_EQ(p->sol_lmc(2, 1), kDeep.lmc);
    EXPECT_EQ(p->rspc_d(1), 0.0f);
}

TEST(CarbonKadu2, OrganicNAddedToTheLayerStaysInTheModelsPools) {
    // Humus and fresh organic N that a septic system's effluent brings into
    // the deep layer (2 and 3 kg/ha), and the same taken out again, go into
    // the pools the model sets sol_orgn and sol_fon from: after the model's
    // day the layer holds, in its pools and its mineral N, what the twin
    // layer without them holds plus what was added.
    struct Case {
        float humus, fresh;
    };
    for (const Case c : {Case{2.0f, 3.0f}, Case{-2.0f, -3.0f}, Case{0.0f, -12.0f}}) {
        SCOPED_TRACE(testing::Message() << "humus " << c.humus << ", fresh " << c.fresh);
        auto twin = deep_profile();
        auto p = deep_profile();
        for (Parm* q : {twin.get(), p.get()}) {
            q->czelk = 2;
            q->sol_orgn(2, 1) = kDeep.hpn;
            q->sol_fon(2, 1) = kDeep.lsn + kDeep.lmn;
        }
        add_humus_n(*p, 2, 1, c.humus);
        add_fresh_n(*p, 2, 1, c.fresh);
        EXPECT_FLOAT_EQ(p->sol_orgn(2, 1), kDeep.hpn + c.humus);
        EXPECT_FLOAT_EQ(p->sol_fon(2, 1), kDeep.lsn + kDeep.lmn + c.fresh);
        carbon_kadu2(*twin, 1);
        carbon_kadu2(*p, 1);
        const auto held = [](const Parm& q) {
            return q.sol_lsn(2, 1) + q.sol_lmn(2, 1) + q.sol_bmn(2, 1) + q.sol_hsn(2, 1) + q.sol_hpn(2, 1) +
                   q.sol_no3(2, 1) + q.sol_nh3(2, 1);
        };
        EXPECT_NEAR(held(*p) - held(*twin), c.humus + c.fresh, 2e-3f) << "kg N/ha";
    }
}

TEST(CarbonKadu2, DenitrificationOnceALayerHoldsLittleAir) {
    // The deep layer at 115 mm: void = (1 - 165/170) 0.45 = 0.0132353;
    // with cbn 0.7 % and cdn 1.4: wdn = 20 (1 - exp(-1.4 x 0.996050 x
    // 0.571097 x 0.7)) = 8.54681 (before the day's net mineralisation).
    auto p = deep_profile();
    p->sol_st(2, 1) = 115.0f;
    p->sol_cbn(2, 1) = 0.7f;
    carbon_kadu2(*p, 1);
    EXPECT_NEAR(p->wdntl, 8.54681f, 1e-4f);
    EXPECT_NEAR(p->wshd_dnit, 8.54681f, 1e-4f);
    EXPECT_LT(p->sol_no3(2, 1), 20.0f - 8.5f);
}

TEST(CarbonKadu2, AProfileOfOneLayerTakesItsOwnDepthAndThickness) {
    // One layer 1500 mm deep: its depth factor takes dd = 1500 (its own
    // bottom and the surface): 1 - 600 / (750 + exp(0.646886)) = 0.202032,
    // and its soil mass is its own: 1.4e7 x 1.5 = 21,000,000 kg/ha. Surface
    // constants (the layer holds the litter): metabolic rate 0.0405. wf =
    // 0.1 + 0.9 sqrt(0.5) = 0.736396, cdf = 0.9 sqrt(wf tf) df = 0.117916;
    // metabolic C decomposed 210 x 0.0405 x 0.117916 = 1.002876.
    auto p = hru_with({{1500.0f, 1.4f, 20.0f, 200.0f, 250.0f, 400.0f, 600.0f, 0.45f, 20.0f, 40.0f}});
    set_pools(*p, 1, kDeep);
    carbon_kadu2(*p, 1);
    EXPECT_NEAR(kDeep.lmc - p->sol_lmc(1, 1), 1.002876f, 2e-5f);
    const float c = p->sol_lsc(1, 1) + p->sol_lmc(1, 1) + p->sol_bmc(1, 1) + p->sol_hsc(1, 1) + p->sol_hpc(1, 1);
    EXPECT_NEAR(p->sol_cbn(1, 1), 100.0f * c / 2.1e7f, 1e-7f);
}

// ---- a year's balance

struct Totals {
    float c, n, p, mineral;
};
Totals totals(const Parm& p) {
    Totals t{0.0f, 0.0f, 0.0f, 0.0f};
    for (int l = 1; l <= 2; ++l) {
        t.c += p.sol_lsc(l, 1) + p.sol_lmc(l, 1) + p.sol_bmc(l, 1) + p.sol_hsc(l, 1) + p.sol_hpc(l, 1);
        t.mineral += p.sol_no3(l, 1) + p.sol_nh3(l, 1);
        t.n += p.sol_lsn(l, 1) + p.sol_lmn(l, 1) + p.sol_bmn(l, 1) + p.sol_hsn(l, 1) + p.sol_hpn(l, 1);
        t.p += p.sol_orgp(l, 1) + p.sol_fop(l, 1) + p.sol_solp(l, 1);
    }
    t.n += t.mineral;
    return t;
}

TEST(CarbonKadu2, YearWithoutPlantsBalancesCarbonNitrogenAndPhosphorus) {
    // Two layers through a year of changing temperature and water, with
    // wet spells that denitrify and a tillage in spring: carbon respired +
    // carbon left = carbon in; N left + N denitrified = N in; the mineral N
    // changes by the booked net mineralisation less denitrification; P is
    // kept.
    auto p = hru_with({{10.0f, 1.3f, 15.0f, 2.0f, 1.0f, 2.5f, 4.0f, 0.45f, 20.0f, 40.0f},
                       {300.0f, 1.4f, 15.0f, 40.0f, 50.0f, 80.0f, 120.0f, 0.45f, 20.0f, 40.0f}});
    const Pools surface{600.0f, 252.0f, 1.2f, 60.0f, 25.2f, 226.8f, 400.0f, 168.0f, 8.0f, 20.0f,
                        2.0f,   300.0f, 30.0f, 700.0f, 70.0f, 1.0f, 0.5f, 10.0f, 1.0f, 1.0f};
    set_pools(*p, 1, surface);
    set_pools(*p, 2, kDeep);
    p->sol_cbn(1, 1) = 1.0f;
    p->sol_cbn(2, 1) = 0.7f;
    const Totals in = totals(*p);
    float respired = 0.0f, denitrified = 0.0f, net = 0.0f;
    for (int day = 1; day <= 365; ++day) {
        const float season = std::sin(2.0f * 3.14159265f * static_cast<float>(day) / 365.0f);
        for (int l = 1; l <= 2; ++l) p->sol_tmp(l, 1) = 12.0f + 14.0f * season;
        p->sol_st(1, 1) = 2.0f + 1.9f * std::sin(static_cast<float>(day) / 7.0f);
        p->sol_st(2, 1) = 70.0f + 45.0f * std::sin(static_cast<float>(day) / 9.0f);
        if (day == 100) {
            p->tillage_switch(1) = 1;
            p->tillage_days(1) = 0;
            p->tillage_depth(1) = 150.0f;
        }
        if (p->tillage_switch(1) == 1) p->tillage_days(1) += 1;
        p->rspc_d(1) = 0.0f;
        p->wdntl = 0.0f;
        p->hmntl = 0.0f;
        carbon_kadu2(*p, 1);
        respired += p->rspc_d(1);
        denitrified += p->wdntl;
        net += p->hmntl;
    }
    const Totals left = totals(*p);
    EXPECT_GT(respired, 200.0f);
    EXPECT_GT(denitrified, 0.1f);
    EXPECT_NEAR(left.c + respired, in.c, 2e-5f * in.c);
    EXPECT_NEAR(left.n + denitrified, in.n, 2e-5f * in.n);
    EXPECT_NEAR(left.mineral - in.mineral, net - denitrified, 2e-3f);
    EXPECT_NEAR(left.p, in.p, 1e-5f * in.p);
    for (int l = 1; l <= 2; ++l) {
        EXPECT_GE(p->sol_no3(l, 1), 0.0f);
        EXPECT_GE(p->sol_nh3(l, 1), 0.0f);
        EXPECT_GE(p->sol_lsc(l, 1), 0.0f);
    }
}

// ---- runoff day

// The surface layer of the runoff-day case: 10 mm at 1.3 Mg/m3 (130 t/ha),
// porosity 0.45, 1 mm at the wilting point, 2 mm percolating and 0.5 mm
// lateral flow; 5 mm of runoff, 0.5 t of sediment from 1 ha, enrichment 2.
// Layer 2 (10 to 300 mm, porosity 0.45, 50 mm at the wilting point) passes
// 1.5 mm down and 0.8 mm sideways.
std::unique_ptr<Parm> runoff_day() {
    auto p = hru_with({{10.0f, 1.3f, 20.0f, 2.0f, 1.0f, 2.5f, 4.0f, 0.45f, 20.0f, 40.0f},
                       {300.0f, 1.4f, 20.0f, 40.0f, 50.0f, 80.0f, 120.0f, 0.45f, 20.0f, 40.0f}});
    const Pools surface{600.0f, 252.0f, 2.0f, 60.0f, 25.2f, 226.8f, 400.0f, 168.0f, 3.0f, 20.0f,
                        2.0f,   300.0f, 45.0f, 700.0f, 100.0f, 1.0f, 0.5f, 10.0f, 1.0f, 1.0f};
    set_pools(*p, 1, surface);
    Pools deep = kDeep;
    deep.lsc = 100.0f;
    deep.lmc = 50.0f;
    set_pools(*p, 2, deep);
    p->sol_prk(1, 1) = 2.0f;
    p->flat(1, 1) = 0.5f;
    p->sol_prk(2, 1) = 1.5f;
    p->flat(2, 1) = 0.8f;
    p->surfq(1) = 5.0f;
    p->sedyld(1) = 0.5f;
    p->erorgn(1) = 2.0f;
    return p;
}

float carbon_of(const Parm& p) {
    float c = 0.0f;
    for (int l = 1; l <= 2; ++l) {
        c += p.sol_lsc(l, 1) + p.sol_lmc(l, 1) + p.sol_bmc(l, 1) + p.sol_hsc(l, 1) + p.sol_hpc(l, 1);
    }
    return c;
}

TEST(Orgnczelk2, SedimentAndWaterCarryCarbonAndNitrogenWorkedByHand) {
    // Organic N: xx = 2 + 3 + 100 + 45 = 150; wt = 0.13; conc = 150 x 2 /
    // 0.13 = 2307.692; sedorgn = 0.001 conc 0.5 = 1.153846; each pool keeps
    // 1 - 1.153846/150 = 0.992308.
    // Eroded share 0.5 / 130 = 0.00384615: sediment carbon 0.00384615 x
    // 1420 = 5.461538, the pools keep 0.996154.
    // Dissolved carbon of layer 1: woc = 1414.538 + 20 = 1434.538; cap =
    // 4.5 - 1 + 143.4538 = 146.9538; q = 7.5: moved = (1 - exp(-7.5 /
    // 146.9538)) 20 = 0.995119; conc = moved / 4.75; percolated 0.418997,
    // runoff 0.523747, lateral 0.0523747. Biomass carbon on the sediment:
    // 0.00384615 x 143.4538 x 19.004881 / 146.9538 = 0.0713548.
    // Layer 2: woc 28150, 400.418997 in; moved = (1 - exp(-2.3 / (130.5 -
    // 50 + 2815))) x 400.418997 = 0.317941; lateral 0.8/2.3 of it.
    auto p = runoff_day();
    const float c_in = carbon_of(*p);
    orgnczelk2(*p, 1);
    EXPECT_NEAR(p->sedorgn(1), 1.153846f, 1e-5f);
    EXPECT_NEAR(p->sol_hpn(1, 1), 100.0f * 0.9923077f, 1e-4f);
    EXPECT_NEAR(p->sol_lsn(1, 1), 2.0f * 0.9923077f, 1e-6f);
    EXPECT_NEAR(p->sol_hpc(1, 1), 697.30769f, 1e-4f);
    EXPECT_NEAR(p->sol_ls(1, 1), 597.69231f, 1e-4f);
    EXPECT_NEAR(p->sol_lslnc(1, 1), 225.92769f, 1e-4f);
    EXPECT_NEAR(p->sol_bmc(1, 1), 18.933526f, 1e-5f);
    EXPECT_NEAR(p->sedc_d(1), 5.5328932f, 1e-5f);
    EXPECT_NEAR(p->surfqc_d(1), 0.5237467f, 1e-6f);
    // 1 - exp(-x) of a small x carries the single-precision cancellation
    // (about 1e-4 of the amount moved from layer 2).
    EXPECT_NEAR(p->latc_d(1), 0.0523747f + 0.1105881f, 2e-5f);
    EXPECT_NEAR(p->percc_d(1), 0.2073528f, 2e-5f);
    EXPECT_NEAR(p->sol_bmc(2, 1), 400.10106f, 2e-4f);
    // Every kilogram of carbon that left the pools is reported.
    const float out = p->sedc_d(1) + p->surfqc_d(1) + p->latc_d(1) + p->percc_d(1);
    EXPECT_NEAR(c_in - carbon_of(*p), out, 2e-3f);
}

TEST(Orgnczelk2, LittleSurfaceBiomassStaysWhileDeeperLayersMoveTheirs) {
    auto p = runoff_day();
    p->sol_bmc(1, 1) = 0.01f;
    orgnczelk2(*p, 1);
    EXPECT_EQ(p->sol_bmc(1, 1), 0.01f);
    EXPECT_EQ(p->surfqc_d(1), 0.0f);
    EXPECT_LT(p->sol_bmc(2, 1), 400.0f);
    EXPECT_GT(p->percc_d(1), 0.0f);
    // No sediment and no water: nothing moves.
    auto q = runoff_day();
    q->sedyld(1) = 0.0f;
    q->surfq(1) = 0.0f;
    for (int l = 1; l <= 2; ++l) {
        q->sol_prk(l, 1) = 0.0f;
        q->flat(l, 1) = 0.0f;
    }
    const float c_in = carbon_of(*q);
    orgnczelk2(*q, 1);
    EXPECT_EQ(q->sedorgn(1), 0.0f);
    EXPECT_EQ(q->sedc_d(1), 0.0f);
    EXPECT_FLOAT_EQ(carbon_of(*q), c_in);
}

}  // namespace
}  // namespace zelk
