// Soil initialisation: the chemical pools and the physical parameters of one
// layered profile worked by hand, the watershed totals over two HRUs, the
// water-content and detached-sediment rules, the sub-daily suction, the
// second carbon model's pools and a profile with a layer of no thickness.
#include <gtest/gtest.h>

#include <memory>

#include "input/initialise.h"
#include "startup_fixture.h"

namespace zelk {
namespace {

using startup_test::make_parm;
using ::testing::ExitedWithCode;

// HRU 1: three layers, bottoms 100, 400 and 1000 mm.
//   layer 1: bd 1.325, clay 25, silt 40, sand 35, rock 10, awc 0.15, k 10,
//            carbon 1.4 %, nitrate 10 mg/kg, nothing else given
//   layer 2: bd 1.0, clay 80, awc 0.5, k 2, carbon 0.5 %, organic N 500,
//            organic P 50, soluble P 4 mg/kg, no nitrate
//   layer 3: bd 1.06, clay 0, awc 0.6, k 100, carbon 0.2 %, nitrate 2 mg/kg
// HRU 2: one layer 0-500 mm, bd 1.5, clay 10, awc 0.1, carbon 1 %.
// Areas 3 and 1 km2 of a watershed of 8 km2.
std::unique_ptr<Parm> profile() {
    SmallCounts c;
    c.mhru = 2;
    c.mlyr = 5;
    auto p = make_parm(c);
    Parm& q = *p;
    q.nhru = 2;
    q.da_km = 8.0f;
    q.nactfr = 0.02f;
    q.sol_p_model = 1;

    q.sol_nly(1) = 3;
    const float z[] = {100.0f, 400.0f, 1000.0f}, bd[] = {1.325f, 1.0f, 1.06f}, clay[] = {25.0f, 80.0f, 0.0f},
                awc[] = {0.15f, 0.5f, 0.6f}, k[] = {10.0f, 2.0f, 100.0f}, cbn[] = {1.4f, 0.5f, 0.2f},
                no3[] = {10.0f, 0.0f, 2.0f}, orgn[] = {0.0f, 500.0f, 0.0f}, orgp[] = {0.0f, 50.0f, 0.0f},
                solp[] = {0.0f, 4.0f, 0.0f};
    for (int ly = 1; ly <= 3; ++ly) {
        const int x = ly - 1;
        q.sol_z(ly, 1) = z[x];
        q.sol_bd(ly, 1) = bd[x];
        q.sol_clay(ly, 1) = clay[x];
        q.sol_awc(ly, 1) = awc[x];
        q.sol_k(ly, 1) = k[x];
        q.sol_cbn(ly, 1) = cbn[x];
        q.sol_no3(ly, 1) = no3[x];
        q.sol_orgn(ly, 1) = orgn[x];
        q.sol_orgp(ly, 1) = orgp[x];
        q.sol_solp(ly, 1) = solp[x];
    }
    q.sol_silt(1, 1) = 40.0f;
    q.sol_sand(1, 1) = 35.0f;
    q.sol_sand(2, 1) = 10.0f;
    q.sol_rock(1, 1) = 10.0f;
    q.sol_rsd(1, 1) = 1000.0f;
    q.sol_crk(1) = 0.5f;
    q.usle_k(1) = 0.3f;
    q.usle_p(1) = 1.0f;
    q.usle_ls(1) = 2.0f;
    q.ffc(1) = 0.6f;
    q.dep_imp(1) = 2000.0f;
    q.shallst(1) = 30.0f;
    q.ddrain(1) = 400.0f;
    q.cn2(1) = 75.0f;
    q.sno_hru(1) = 10.0f;
    q.hru_km(1) = 3.0f;
    q.psp(1) = 0.4f;
    q.hrupest(1) = 1;
    q.npmx = 1;
    q.npno(1) = 1;
    q.skoc(1) = 100.0f;
    q.sol_pst(1, 1, 1) = 2.0f;

    q.sol_nly(2) = 1;
    q.sol_z(1, 2) = 500.0f;
    q.sol_bd(1, 2) = 1.5f;
    q.sol_clay(1, 2) = 10.0f;
    q.sol_silt(1, 2) = 30.0f;
    q.sol_sand(1, 2) = 50.0f;
    q.sol_awc(1, 2) = 0.1f;
    q.sol_k(1, 2) = 5.0f;
    q.sol_cbn(1, 2) = 1.0f;
    q.ffc(2) = 1.0f;
    q.cn2(2) = 80.0f;
    q.sno_hru(2) = 20.0f;
    q.hru_km(2) = 1.0f;
    q.psp(2) = 0.4f;
    q.sol_pst(1, 2, 1) = 5.0f;  // the HRU has no pesticide: left alone
    return p;
}

void init_hru(Parm& p, int j) {
    p.i = j;
    soil_chem(p);
    soil_phys(p);
}

void init_both(Parm& p) {
    init_hru(p, 1);
    init_hru(p, 2);
}

TEST(SoilChem, PoolsOfTheLayeredProfile) {
    auto p = profile();
    init_both(*p);
    const Parm& q = *p;
    // wt = thickness x bd / 100: 1.325, 3.0 and 6.36 kg/ha per mg/kg.
    EXPECT_FLOAT_EQ(q.conv_wt(1, 1), 1.325e6f);
    EXPECT_FLOAT_EQ(q.conv_wt(3, 1), 6.36e6f);
    // Nitrate: 10 x 1.325; none given at 400 mm: 7 exp(-0.4) = 4.69224
    // mg/kg x 3 = 14.0767; 2 x 6.36.
    EXPECT_FLOAT_EQ(q.sol_no3(1, 1), 13.25f);
    EXPECT_NEAR(q.sol_no3(2, 1), 14.0767f, 1e-3f);
    EXPECT_FLOAT_EQ(q.sol_no3(3, 1), 12.72f);
    // Organic N from carbon: 1e4 x 1.325 x 1.4 / 14 = 1325, 2 % active.
    EXPECT_FLOAT_EQ(q.sol_aorgn(1, 1), 26.5f);
    EXPECT_FLOAT_EQ(q.sol_orgn(1, 1), 1298.5f);
    // Given: 500 x 3 = 1500.
    EXPECT_FLOAT_EQ(q.sol_orgn(2, 1), 1470.0f);
    // Organic P: 0.125 x 1298.5 when not given; 50 x 3 given.
    EXPECT_FLOAT_EQ(q.sol_orgp(1, 1), 162.3125f);
    EXPECT_FLOAT_EQ(q.sol_orgp(2, 1), 150.0f);
    // Soluble P: 5 mg/kg when not given; fixed index 0.4 gives active 1.5x
    // and stable 6x the soluble pool.
    EXPECT_FLOAT_EQ(q.sol_solp(1, 1), 6.625f);
    EXPECT_FLOAT_EQ(q.sol_actp(1, 1), 9.9375f);
    EXPECT_FLOAT_EQ(q.sol_stap(1, 1), 39.75f);
    EXPECT_FLOAT_EQ(q.sol_solp(2, 1), 12.0f);
    EXPECT_FLOAT_EQ(q.sol_stap(2, 1), 72.0f);
    // Humus 17200 x carbon x wt.
    EXPECT_FLOAT_EQ(q.sol_hum(2, 1), 25800.0f);
    // Residue 1000 kg/ha: fresh P 1, fresh N 5.5, cover 1000.
    EXPECT_FLOAT_EQ(q.sol_fop(1, 1), 1.0f);
    EXPECT_FLOAT_EQ(q.sol_fon(1, 1), 5.5f);
    EXPECT_FLOAT_EQ(q.sol_cov(1), 1000.0f);
    // Carbon: layer 1 0.1 m x 1e7 x 1.325 x (1 - 0.10) x 0.014 = 16695;
    // layer 2 0.3 x 1e7 x 1.0 x 0.005 = 15000; layer 3 0.6 x 1e7 x 1.06 x
    // 0.002 = 12720. Each HRU keeps its own.
    EXPECT_NEAR(q.cmup_kgh(1), 16695.0f, 0.5f);
    EXPECT_NEAR(q.cmtot_kgh(1), 44415.0f, 1.0f);
    EXPECT_NEAR(q.cmup_kgh(2), 0.5f * 1e7f * 1.5f * 0.01f, 0.5f);
    EXPECT_NEAR(q.cmtot_kgh(2), 75000.0f, 1.0f);
    // Pesticide: 2 mg/kg in every layer, x wt; partition skoc x carbon/100.
    EXPECT_FLOAT_EQ(q.sol_pst(1, 1, 1), 2.65f);
    EXPECT_FLOAT_EQ(q.sol_pst(1, 1, 2), 6.0f);
    EXPECT_FLOAT_EQ(q.sol_pst(1, 1, 3), 12.72f);
    EXPECT_FLOAT_EQ(q.sol_kp(1, 1, 1), 1.4f);
    EXPECT_FLOAT_EQ(q.sol_kp(1, 1, 3), 0.2f);
    EXPECT_EQ(q.sol_pst(1, 2, 1), 5.0f);
    EXPECT_EQ(q.sol_kp(1, 2, 1), 0.0f);
}

TEST(SoilChem, WatershedTotalsOverTwoHrus) {
    auto p = profile();
    init_both(*p);
    // HRU 1 (share 3/8): nitrate 13.25 + 14.0767 + 12.72 = 40.0467;
    // organic N 5.5 + 1325 + 1500 + 908.571 = 3739.07; mineral P
    // 56.3125 + 102 + 270.3 = 428.6125; organic P 163.3125 + 150 + 111.3 =
    // 424.6125.
    // HRU 2 (share 1/8), wt 7.5: nitrate 7 exp(-0.5) x 7.5 = 31.8429;
    // organic N 1e4 x 7.5 / 14 = 5357.14; mineral P 37.5 x (1 + 1.5 + 6) =
    // 318.75; organic P 0.125 x 0.98 x 5357.14 = 656.25.
    EXPECT_NEAR(p->basno3i, 40.0467f * 0.375f + 31.8429f * 0.125f, 1e-3f);
    EXPECT_NEAR(p->basorgni, 3739.07f * 0.375f + 5357.14f * 0.125f, 0.01f);
    EXPECT_NEAR(p->basminpi, 428.6125f * 0.375f + 318.75f * 0.125f, 1e-3f);
    EXPECT_NEAR(p->basorgpi, 424.6125f * 0.375f + 656.25f * 0.125f, 1e-3f);
}

TEST(SoilChem, DynamicSorptionIndexAndStablePool) {
    // One 100-mm layer of bd 1.0 (wt 1): amounts equal concentrations.
    struct Case {
        float clay, cbn, solp, psp, actp, stap;
    };
    const Case cases[] = {
        // clay 0: index 0.4; f = 25.044 x 12.5^-0.3833 = 9.51 -> 7:
        // stable 7 x (7.5 + 5).
        {0.0f, 1.0f, 0.0f, 0.4f, 7.5f, 87.5f},
        // -0.045 ln 50 + 0.001 x 700 - 0.0035 + 0.43 = 0.9505 -> 0.9;
        // active 700 x 0.1/0.9 = 77.78; f = 25.044 x 777.78^-0.3833 = 1.9526.
        {50.0f, 0.1f, 700.0f, 0.9f, 77.7778f, 1518.67f},
        // -0.045 ln 50 + 0.2 - 0.0035 + 0.43 = 0.45046; f = 25.044 x
        // (243.99 + 200)^-0.3833 = 2.42083 with active 200 x 0.54954/0.45046.
        {50.0f, 0.1f, 200.0f, 0.450459f, 243.992f, 1074.83f},
        // -0.045 ln 100 + 0.005 - 0.35 + 0.43 = -0.1222 -> 0.05: active 95 x 5;
        // f = 25.044 x 100^-0.3833 = 4.28651.
        {100.0f, 10.0f, 5.0f, 0.05f, 95.0f, 428.651f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.solp);
        auto p = profile();
        Parm& q = *p;
        q.sol_p_model = 0;
        q.sol_nly(2) = 1;
        q.sol_z(1, 2) = 100.0f;
        q.sol_bd(1, 2) = 1.0f;
        q.sol_clay(1, 2) = c.clay;
        q.sol_cbn(1, 2) = c.cbn;
        q.sol_solp(1, 2) = c.solp;
        q.i = 2;
        soil_chem(q);
        EXPECT_NEAR(q.psp(2), c.psp, 1e-4f);
        EXPECT_NEAR(q.sol_actp(1, 2), c.actp, 2e-3f * c.actp);
        EXPECT_NEAR(q.sol_stap(1, 2), c.stap, 2e-3f * c.stap);
        const float solp = q.sol_solp(1, 2);
        const float factor = q.sol_stap(1, 2) / (q.sol_actp(1, 2) + solp);
        EXPECT_GE(factor, 1.0f - 1e-5f);
        EXPECT_LE(factor, 7.0f + 1e-5f);
    }
}

TEST(SoilChem, SecondCarbonModelPools) {
    auto p = profile();
    Parm& q = *p;
    q.czelk = 2;
    q.rsdin(1) = 1000.0f;
    q.i = 1;
    soil_chem(q);
    // Litter of 1000 kg/ha: metabolic and structural 500 each, carbons
    // 0.42 x 500 = 210, metabolic N 21, structural N 210/150 = 1.4, fresh
    // organic N 22.4.
    EXPECT_FLOAT_EQ(q.sol_lm(1, 1), 500.0f);
    EXPECT_FLOAT_EQ(q.sol_ls(1, 1), 500.0f);
    EXPECT_FLOAT_EQ(q.sol_lsl(1, 1), 400.0f);
    EXPECT_FLOAT_EQ(q.sol_lmc(1, 1), 210.0f);
    EXPECT_FLOAT_EQ(q.sol_lsc(1, 1), 210.0f);
    EXPECT_FLOAT_EQ(q.sol_lmn(1, 1), 21.0f);
    EXPECT_FLOAT_EQ(q.sol_lsn(1, 1), 1.4f);
    EXPECT_FLOAT_EQ(q.sol_fon(1, 1), 22.4f);
    EXPECT_FLOAT_EQ(q.sol_lslc(1, 1), 168.0f);
    EXPECT_FLOAT_EQ(q.sol_lslnc(1, 1), 42.0f);
    // Soil carbon 16695 kg/ha: biomass 4 % = 667.8; passive humus
    // 0.67493516 x 16027.2 = 10817.3; slow humus the rest, 5209.9.
    EXPECT_NEAR(q.sol_bmc(1, 1), 667.8f, 0.05f);
    EXPECT_NEAR(q.sol_hpc(1, 1), 10817.3f, 0.5f);
    EXPECT_NEAR(q.sol_hsc(1, 1), 5209.9f, 0.5f);
    EXPECT_NEAR(q.sol_woc(1, 1), 16695.0f + 420.0f, 0.5f);
    // The humic nitrogen (1325 kg/ha) is shared out in proportion to carbon
    // and none is lost.
    for (int ly = 1; ly <= 3; ++ly) {
        SCOPED_TRACE(ly);
        const float n0 = q.sol_bmn(ly, 1) + q.sol_hpn(ly, 1) + q.sol_hsn(ly, 1);
        const float expected = ly == 1 ? 1325.0f : ly == 2 ? 1500.0f : 908.571f;
        EXPECT_NEAR(n0, expected, 1e-3f * expected);
        EXPECT_FLOAT_EQ(q.sol_orgn(ly, 1), q.sol_hpn(ly, 1));
        EXPECT_FLOAT_EQ(q.sol_aorgn(ly, 1), q.sol_hsn(ly, 1));
        EXPECT_NEAR(q.sol_won(ly, 1), expected + q.sol_lsn(ly, 1) + q.sol_lmn(ly, 1), 1e-3f * expected);
    }
}

TEST(SoilPhys, WaterParametersOfTheLayeredProfile) {
    auto p = profile();
    init_both(*p);
    const Parm& q = *p;
    // Layer 1: porosity 1 - 1.325/2.65 = 0.5, wp 0.4 x 25 x 1.325/100 =
    // 0.1325, fc 0.2825; 100 mm: fc 15, ul 36.75, wp 13.25 mm.
    EXPECT_FLOAT_EQ(q.sol_por(1, 1), 0.5f);
    EXPECT_FLOAT_EQ(q.sol_wp(1, 1), 0.1325f);
    EXPECT_FLOAT_EQ(q.sol_up(1, 1), 0.2825f);
    EXPECT_NEAR(q.sol_fc(1, 1), 15.0f, 1e-4f);
    EXPECT_NEAR(q.sol_ul(1, 1), 36.75f, 1e-4f);
    EXPECT_NEAR(q.sol_wpmm(1, 1), 13.25f, 1e-4f);
    // vwt with x = 0.2175: (437.13 x - 95.08) x + 8.257 = 8.25608.
    EXPECT_NEAR(q.vwt(1, 1), 8.25608f, 1e-4f);
    // Travel time (36.75 - 15) / 10 = 2.175 h; layer 3: 90/100 -> 1 h.
    EXPECT_NEAR(q.sol_hk(1, 1), 2.175f, 1e-5f);
    EXPECT_FLOAT_EQ(q.sol_hk(3, 1), 1.0f);
    // Layer 2 (field capacity above porosity): 300 mm, fc 0.5 x 300,
    // ul 0.55 x 300.
    EXPECT_NEAR(q.sol_fc(2, 1), 150.0f, 1e-3f);
    EXPECT_NEAR(q.sol_ul(2, 1), 165.0f, 1e-3f);
    EXPECT_NEAR(q.sol_hk(2, 1), 7.5f, 1e-4f);
    // Initial water 0.6 x fc; cracks 0.916 x 0.5 x exp(-0.0012 z) x th:
    // 40.6210, 85.0208, 82.7682 mm, filled by (fc - st)/fc = 0.4.
    EXPECT_NEAR(q.sol_st(1, 1), 9.0f, 1e-4f);
    EXPECT_NEAR(q.crdep(1, 1), 40.6210f, 1e-3f);
    EXPECT_NEAR(q.crdep(3, 1), 82.7682f, 1e-3f);
    EXPECT_NEAR(q.volcr(1, 1), 0.4f * 40.6210f, 1e-3f);
    EXPECT_NEAR(q.volcr(2, 1), 0.4f * 85.0208f, 1e-3f);
    for (int ly = 1; ly <= 3; ++ly) EXPECT_EQ(q.sol_stpwt(ly, 1), q.sol_st(ly, 1));
    // Profile: fc 15 + 150 + 180, ul 36.75 + 165 + 270, wp 13.25 + 21.7925
    // + 90, water 9 + 90 + 108.
    EXPECT_NEAR(q.sol_sumfc(1), 345.0f, 1e-3f);
    EXPECT_NEAR(q.sol_sumul(1), 471.75f, 1e-3f);
    EXPECT_NEAR(q.sol_sumwp(1), 125.0425f, 1e-3f);
    EXPECT_NEAR(q.sol_sw(1), 207.0f, 1e-3f);
    EXPECT_EQ(q.sol_swpwt(1), q.sol_sw(1));
    // Mean porosity (50 + 186.792 + 360)/1000; bulk density 2.65 x (1 - it).
    EXPECT_NEAR(q.sol_avpor(1), 0.596792f, 1e-5f);
    EXPECT_NEAR(q.sol_avbd(1), 1.06850f, 1e-4f);
    // Water table 2000 - 30 / 0.6; drains at 400 mm lie in layer 3 (layer
    // 2's bottom is not deeper than the drains).
    EXPECT_NEAR(q.wat_tbl(1), 1950.0f, 1e-3f);
    EXPECT_EQ(q.ldrain(1), 3);
    // Erosion: 11.8 x 0.3 x 1 x 2 x exp(-0.053 x 10) = 4.16732.
    EXPECT_NEAR(q.sol_rock(1, 1), 0.588605f, 1e-6f);
    EXPECT_NEAR(q.usle_mult(1), 4.16732f, 1e-4f);
    // HRU 2 starts at field capacity: no crack volume.
    EXPECT_NEAR(q.sol_sw(2), 50.0f, 1e-4f);
    EXPECT_EQ(q.volcr(1, 2), 0.0f);
    EXPECT_EQ(q.ldrain(2), 0);
    // Watershed: soil water 207 x 3/8 + 50 x 1/8; snow 10 x 3/8 + 20 x 1/8.
    EXPECT_NEAR(q.wshd_sw, 83.875f, 1e-3f);
    EXPECT_NEAR(q.wshd_snob, 6.25f, 1e-5f);
    // The curve number is set up last (condition II 75: I 56.863), on
    // the profile just computed; before the run sci = 0.9 smx.
    EXPECT_NEAR(q.cn1(1), 56.863f, 2e-3f);
    EXPECT_NEAR(q.sci(1), 0.9f * q.smx(1), 1e-3f);
    EXPECT_GT(q.wrt(1, 1), 0.0f);
}

TEST(SoilPhys, WaterContentRules) {
    struct Case {
        float bd, clay, awc, por, wp, up;
    };
    const Case cases[] = {
        {1.325f, 25.0f, 0.15f, 0.5f, 0.1325f, 0.2825f},
        // up 0.82 above porosity 0.62264: up = por - 0.05, wp = up - awc
        {1.0f, 80.0f, 0.5f, 0.622642f, 0.072642f, 0.572642f},
        // porosity 0.6, up 0.55 gives wp -0.05: quarter and three quarters
        {1.06f, 0.0f, 0.6f, 0.6f, 0.15f, 0.45f},
        // no clay: wilting point 0.005
        {1.5f, 0.0f, 0.1f, 0.433962f, 0.005f, 0.105f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bd);
        auto p = profile();
        Parm& q = *p;
        q.sol_bd(1, 2) = c.bd;
        q.sol_clay(1, 2) = c.clay;
        q.sol_awc(1, 2) = c.awc;
        q.i = 2;
        soil_phys(q);
        EXPECT_NEAR(q.sol_por(1, 2), c.por, 1e-5f);
        EXPECT_NEAR(q.sol_wp(1, 2), c.wp, 1e-5f);
        EXPECT_NEAR(q.sol_up(1, 2), c.up, 1e-5f);
    }
}

TEST(SoilPhys, DetachedSedimentFractions) {
    struct Case {
        float clay, silt, sand, san, sil, cla, sag, lag;
    };
    const Case cases[] = {
        // 2.49 x 0.7 x 0.9 = 1.5687, 0.026, 0.02, 0.2: sum 1.8147
        {10.0f, 20.0f, 70.0f, 0.86444f, 0.014327f, 0.011021f, 0.110211f, 0.0f},
        // clay 25 % exactly: 0.5; 0.65363, 0.052, 0.05, 0.5 over 1.255625
        {25.0f, 40.0f, 35.0f, 0.520557f, 0.041413f, 0.039821f, 0.398208f, 0.0f},
        // clay 60 %: 0.57; 0.1992, 0.026, 0.12, 0.57 leave 0.0848
        {60.0f, 20.0f, 20.0f, 0.1992f, 0.026f, 0.12f, 0.57f, 0.0848f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clay);
        auto p = profile();
        Parm& q = *p;
        q.sol_clay(1, 2) = c.clay;
        q.sol_silt(1, 2) = c.silt;
        q.sol_sand(1, 2) = c.sand;
        q.i = 2;
        soil_phys(q);
        EXPECT_NEAR(q.det_san(2), c.san, 1e-5f);
        EXPECT_NEAR(q.det_sil(2), c.sil, 1e-5f);
        EXPECT_NEAR(q.det_cla(2), c.cla, 1e-5f);
        EXPECT_NEAR(q.det_sag(2), c.sag, 1e-5f);
        EXPECT_NEAR(q.det_lag(2), c.lag, 1e-5f);
        EXPECT_NEAR(q.det_san(2) + q.det_sil(2) + q.det_cla(2) + q.det_sag(2) + q.det_lag(2), 1.0f, 1e-6f);
    }
}

TEST(SoilPhys, SubDailyRunsSetSandAndSuction) {
    auto p = profile();
    Parm& q = *p;
    q.ievent = 1;
    q.sol_sand(1, 1) = 30.0f;  // becomes 100 - 25 - 40 = 35
    init_hru(q, 1);
    EXPECT_FLOAT_EQ(q.sol_sand(1, 1), 35.0f);
    EXPECT_EQ(q.sol_sand(2, 1), 0.0f);
    // P 0.5, S 35, C 25: E = 6.5309 - 3.662805 + 0.989375 + 0.952370 + 0.301
    // - 0.872148 + 0.49245 + 0.250313 - 0.4165 - 1.087188 - 0.489388
    // = 2.988380; 10 exp(E) = 198.535 mm.
    EXPECT_NEAR(q.wfsh(1), 198.535f, 0.02f);
    // The detached fractions used the sand as read (30 %): 2.49 x 0.3 x
    // 0.75 = 0.56025 over 0.56025 + 0.052 + 0.05 + 0.5 = 1.16225.
    EXPECT_NEAR(q.det_san(1), 0.482039f, 1e-5f);
    // The other HRU is untouched.
    EXPECT_EQ(q.sol_sand(1, 2), 50.0f);
    EXPECT_EQ(q.wfsh(2), 0.0f);

    auto d = profile();
    init_hru(*d, 1);  // daily run: sand and suction as they were
    EXPECT_EQ(d->sol_sand(2, 1), 10.0f);
    EXPECT_EQ(d->wfsh(1), 0.0f);
}

TEST(SoilPhys, LayerWithoutThicknessEndsTheRun) {
    auto p = profile();
    p->sol_z(2, 1) = 100.0f;
    p->i = 1;
    EXPECT_EXIT(soil_chem(*p), ExitedWithCode(1), "HRU 1.*soil layer 2 has its bottom at 100.*not below");
    p->sol_z(2, 1) = 400.0f;
    p->sol_nly(2) = 0;
    p->i = 2;
    EXPECT_EXIT(soil_phys(*p), ExitedWithCode(1), "HRU 2.*has no soil layer");
}

TEST(SoilPhys, WatershedWithoutAreaEndsTheRun) {
    auto p = profile();
    p->da_km = 0.0f;
    p->i = 1;
    EXPECT_EXIT(soil_phys(*p), ExitedWithCode(1), "watershed has no area");
}

}  // namespace
}  // namespace zelk
