// Impoundments and urban structural practices at start-up: the pond and
// wetland completion, units, surface curves and HRU shares with the
// watershed totals; the practice defaults, sizes, fraction rescale, its
// message and the two configuration reports.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "input/initialise.h"
#include "startup_fixture.h"

namespace zelk {
namespace {

using startup_test::make_parm;
using startup_test::TempProject;
using ::testing::ExitedWithCode;

std::unique_ptr<Parm> hrus(int n) {
    SmallCounts c;
    c.mhru = n;
    auto p = make_parm(c);
    p->nhru = n;
    p->da_ha = 1000.0f;
    for (int j = 1; j <= n; ++j) {
        p->hru_fr(j) = 0.5f;
        p->hru_dafr(j) = 0.1f;
    }
    return p;
}

TEST(ImpndInit, PondCompletedConvertedAndShared) {
    auto p = hrus(2);
    Parm& q = *p;
    // Principal volume 1 (10^4 m3), nothing else but the initial volume 2.
    q.pnd_fr(1) = 0.3f;
    q.pnd_pvol(1) = 1.0f;
    q.pnd_vol(1) = 2.0f;
    q.pnd_sed(1) = 100.0f;
    q.pnd_nsed(1) = 50.0f;
    q.pnd_san(1) = 9.0f;
    // No pond: the initial volume goes, the rest stays unscaled.
    q.pnd_vol(2) = 3.0f;
    q.pnd_pvol(2) = 4.0f;
    impnd_init(q);

    // evol 1.11, psa 0.08, esa 0.12; volume 1e4 x min(1 + 0.011, 2) =
    // 10110 m3, half of it the HRU's.
    EXPECT_NEAR(q.pnd_vol(1), 5055.0f, 0.01f);
    EXPECT_NEAR(q.pnd_pvol(1), 5000.0f, 0.01f);
    EXPECT_NEAR(q.pnd_evol(1), 5550.0f, 0.01f);
    EXPECT_NEAR(q.pnd_psa(1), 0.04f, 1e-7f);
    EXPECT_NEAR(q.pnd_esa(1), 0.06f, 1e-7f);
    // 100 mg/L = 1e-4 t/m3, all of it silt.
    EXPECT_FLOAT_EQ(q.pnd_sed(1), 1.0e-4f);
    EXPECT_FLOAT_EQ(q.pnd_sil(1), 1.0e-4f);
    EXPECT_EQ(q.pnd_san(1), 0.0f);
    EXPECT_FLOAT_EQ(q.pnd_nsed(1), 5.0e-5f);
    // Curve: (log 0.12 - log 0.08) / (log 11100 - log 10000) = 3.885 is
    // capped at 0.9 with the principal pair: (0.08 / 10000)^0.9.
    EXPECT_FLOAT_EQ(q.bp2(1), 0.9f);
    EXPECT_NEAR(q.bp1(1), 2.58691e-5f, 1e-9f);
    EXPECT_EQ(q.pnd_vol(2), 0.0f);
    EXPECT_EQ(q.pnd_pvol(2), 4.0f);
    // Watershed: 0.1 x 0.3 drains to ponds; each pond counted once, by the
    // HRU's share: 5055 m3 holding 5055 x 1e-4 t.
    EXPECT_FLOAT_EQ(q.wshd_pndfr, 0.03f);
    EXPECT_NEAR(q.wshd_pndv, 5055.0f, 0.01f);
    EXPECT_NEAR(q.wshd_pndsed, 0.5055f, 1e-5f);
    EXPECT_NEAR(q.wshd_pndha, 30.0f, 1e-4f);
}

TEST(ImpndInit, PondSurfaceCurves) {
    struct Case {
        float psa, esa, pvol, evol, bp1, bp2;
    };
    const Case cases[] = {
        // log 2 / log 3 = 0.630930; (2 / 30000)^0.630930 = 2.31835e-3
        {1.0f, 2.0f, 1.0f, 3.0f, 2.31835e-3f, 0.630930f},
        // equal areas: 0.9 with the principal pair, (1 / 10000)^0.9
        {1.0f, 1.0f, 1.0f, 3.0f, 2.51189e-4f, 0.9f},
        // volumes 1 and 1.00001: log difference 4.3e-6 takes 0.001;
        // log10 1.0001 / 0.001 = 0.04343 (0.043434 for the float 1.0001),
        // (1.0001 / 10000.1)^0.043434 = 0.670292
        {1.0f, 1.0001f, 1.0f, 1.00001f, 0.670292f, 0.043434f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.esa);
        auto p = hrus(1);
        Parm& q = *p;
        q.pnd_fr(1) = 1.0f;
        q.pnd_psa(1) = c.psa;
        q.pnd_esa(1) = c.esa;
        q.pnd_pvol(1) = c.pvol;
        q.pnd_evol(1) = c.evol;
        impnd_init(q);
        EXPECT_NEAR(q.bp2(1), c.bp2, 1e-5f * (1.0f + c.bp2));
        EXPECT_NEAR(q.bp1(1), c.bp1, 1e-4f * c.bp1);
    }
}

TEST(ImpndInit, WaterBodyWithoutVolumeIsDropped) {
    auto p = hrus(1);
    Parm& q = *p;
    q.pnd_fr(1) = 0.2f;
    q.pnd_psa(1) = 2.0f;
    q.pnd_vol(1) = 1.0f;
    q.wet_fr(1) = 0.4f;
    q.wet_nsa(1) = 3.0f;
    impnd_init(q);
    EXPECT_EQ(q.pnd_fr(1), 0.0f);
    EXPECT_FLOAT_EQ(q.pnd_psa(1), 1.0f);
    EXPECT_FLOAT_EQ(q.pnd_vol(1), 0.5f);  // shared, not converted
    EXPECT_EQ(q.wet_fr(1), 0.0f);
    EXPECT_FLOAT_EQ(q.wet_nsa(1), 1.5f);
    EXPECT_EQ(q.wshd_pndfr, 0.0f);
    EXPECT_EQ(q.wshd_pndv, 0.0f);
}

TEST(ImpndInit, WetlandAndSettlingFactor) {
    auto p = hrus(2);
    Parm& q = *p;
    q.res_stlr_co = 0.184f;
    q.wshd_resfr = 2.0f;
    q.sol_clay(1, 1) = 20.0f;
    q.sol_silt(1, 1) = 30.0f;
    q.sol_sand(1, 1) = 50.0f;
    // Normal and maximum volumes 2 and 3, no initial volume or areas.
    q.wet_fr(1) = 0.2f;
    q.wet_nvol(1) = 2.0f;
    q.wet_mxvol(1) = 3.0f;
    q.wet_sed(1) = 100.0f;
    q.wet_vol(2) = 4.0f;  // no wetland
    impnd_init(q);
    // exp(-0.184 exp(0.082 + 0.813 + 2.85)) = 4.15987e-4; a texture of 0
    // gives exp(-0.184).
    EXPECT_NEAR(q.sed_stl(1), 4.15987e-4f, 1e-8f);
    EXPECT_NEAR(q.sed_stl(2), 0.831936f, 1e-6f);
    // Starts at its normal volume: 20000 m3, half of it the HRU's.
    EXPECT_NEAR(q.wet_vol(1), 10000.0f, 0.01f);
    EXPECT_NEAR(q.wet_nvol(1), 10000.0f, 0.01f);
    EXPECT_NEAR(q.wet_mxvol(1), 15000.0f, 0.01f);
    EXPECT_NEAR(q.wet_nsa(1), 0.08f, 1e-7f);  // 0.08 x 2, halved
    EXPECT_NEAR(q.wet_mxsa(1), 0.12f, 1e-7f);
    EXPECT_FLOAT_EQ(q.wet_sed(1), 1.0e-4f);
    EXPECT_FLOAT_EQ(q.wet_sil(1), 1.0e-4f);
    // log 1.5 / log 1.5 = 1 is capped at 0.9 with the maximum pair:
    // (0.24 / 30000)^0.9.
    EXPECT_FLOAT_EQ(q.bw2(1), 0.9f);
    EXPECT_NEAR(q.bw1(1), 2.58691e-5f, 1e-9f);
    EXPECT_EQ(q.wet_vol(2), 0.0f);
    EXPECT_FLOAT_EQ(q.wshd_wetfr, 0.02f);
    // Set without ponds too.
    EXPECT_FLOAT_EQ(q.wshd_resha, 2000.0f);
    EXPECT_EQ(q.wshd_pndha, 0.0f);
}

// --- urban structural practices

// Subbasin 1 of 2 km2 with 10 ha of urban area, 4 ha of it impervious;
// hourly steps; the first simulated year 2001.
std::unique_ptr<Parm> practices() {
    SmallCounts c;
    c.msub = 2;
    auto p = make_parm(c);
    Parm& q = *p;
    q.i = 1;
    q.idt = 60;
    q.iyr = 2001;
    q.sub_km(1) = 2.0f;
    q.sub_ha_urb(1) = 10.0f;
    q.sub_ha_imp(1) = 4.0f;
    q.dpd_file = "dpd1.dpd";
    q.rib_file = "rib1.rib";
    q.sfb_file = "sfb1.sfb";
    q.units.open_write(UnitRole::output, 77778, "bmp-sedfil.out");
    q.units.open_write(UnitRole::output, 77779, "bmp-ri.out");
    return p;
}

std::vector<std::string> report(Parm& p, int unit, const char* name) {
    p.units.close(UnitRole::output, unit);
    return TempProject::lines(name);
}

TEST(Bmpinit, DetentionPondStages) {
    TempProject tp("input/pnd");
    auto p = practices();
    Parm& q = *p;
    // Two rectangular stages of 0.5 and 0.3 m, storms of 30 and 200 mm,
    // two weirs per stage above the first.
    q.dtp_onoff(1) = 1;
    q.dtp_numstage(1) = 2;
    q.dtp_numweir(1) = 2;
    q.dtp_lwratio(1) = 2.5f;
    for (int k = 1; k <= 2; ++k) {
        q.dtp_weirtype(1, k) = 1;
        q.dtp_cdis(1, k) = 0.6f;
    }
    q.dtp_depweir(1, 1) = 0.5f;
    q.dtp_depweir(1, 2) = 0.3f;
    q.dtp_pcpret(1, 1) = 30.0f;
    q.dtp_pcpret(1, 2) = 200.0f;
    q.dtp_addon(1, 1) = 0.2f;
    bmpinit(q);

    EXPECT_EQ(q.dtp_imo(1), 1);
    EXPECT_EQ(q.dtp_iyr(1), 2001);
    EXPECT_FLOAT_EQ(q.dtp_evrsv(1), 0.1f);
    EXPECT_FLOAT_EQ(q.dtp_lwratio(1), 1.0f);
    // Design discharges 500 x 2 x 30 / 3600 = 8.33333 m3/s; stage 2
    // 500 x 2 x 200 / 3600 / 2 weirs = 27.7778 less what weir 1 passes under
    // a head of 0.8 m: 1.84 x 0.6 x 21.34984 x 0.8^1.5 = 16.86548.
    EXPECT_NEAR(q.dtp_flowrate(1, 1), 8.33333f, 1e-4f);
    EXPECT_NEAR(q.dtp_wrwid(1, 1), 21.34984f, 1e-3f);  // 8.33333 / (1.104 x 0.5^1.5)
    EXPECT_NEAR(q.dtp_flowrate(1, 2), 10.91230f, 1e-3f);
    EXPECT_NEAR(q.dtp_wrwid(1, 2), 60.1541f, 5e-3f);   // 10.9123 / (1.104 x 0.3^1.5)
    // Heights above the bottom, and from each stage to the top.
    EXPECT_FLOAT_EQ(q.dtp_addon(1, 2), 0.7f);
    EXPECT_FLOAT_EQ(q.dtp_depweir(1, 1), 0.8f);
    EXPECT_FLOAT_EQ(q.dtp_depweir(1, 2), 0.3f);
}

TEST(Bmpinit, OrificeAndSingleStage) {
    TempProject tp("input/pnd");
    auto p = practices();
    Parm& q = *p;
    q.dtp_onoff(1) = 1;
    q.dtp_numstage(1) = 0;  // becomes 1: nothing divided by the weirs
    q.dtp_numweir(1) = 3;
    q.dtp_weirtype(1, 1) = 2;
    q.dtp_flowrate(1, 1) = 1.0f;
    q.dtp_cdis(1, 1) = 0.6f;
    q.dtp_depweir(1, 1) = 0.4f;
    bmpinit(q);
    EXPECT_EQ(q.dtp_numstage(1), 1);
    EXPECT_FLOAT_EQ(q.dtp_flowrate(1, 1), 1.0f);
    // (0.479081 x 1.0 / 0.6)^0.4
    EXPECT_NEAR(q.dtp_diaweir(1, 1), 0.913909f, 1e-5f);
    EXPECT_FLOAT_EQ(q.dtp_depweir(1, 1), 0.4f);
}

TEST(Bmpinit, UnsizedDetentionPondEndsTheRun) {
    TempProject tp("input/pnd");
    auto p = practices();
    Parm& q = *p;
    q.dtp_onoff(1) = 1;
    q.dtp_numstage(1) = 1;
    q.dtp_weirtype(1, 1) = 1;
    q.dtp_depweir(1, 1) = 0.5f;
    q.dtp_pcpret(1, 1) = -10.0f;
    EXPECT_EXIT(bmpinit(q), ExitedWithCode(1),
                "subbasin 1: detention pond stage 1 of file \"dpd1.dpd\" has a design storm depth of -10");
    q.dtp_pcpret(1, 1) = 10.0f;
    q.dtp_depweir(1, 1) = 0.0f;
    EXPECT_EXIT(bmpinit(q), ExitedWithCode(1), "stage 1 of file \"dpd1.dpd\" needs a height above 0");
}

TEST(Bmpinit, WetPondDefaults) {
    TempProject tp("input/pnd");
    auto p = practices();
    Parm& q = *p;
    q.wtp_onoff(1) = 1;
    q.wtp_iyr(1) = 1998;
    q.wtp_evrsv(1) = 1.5f;
    q.wtp_sdslope(1) = 4.0f;
    q.wtp_ploss(1) = -1.0f;
    bmpinit(q);
    EXPECT_EQ(q.wtp_imo(1), 1);
    EXPECT_EQ(q.wtp_iyr(1), 1998);
    EXPECT_FLOAT_EQ(q.wtp_k(1), 0.01f);
    EXPECT_FLOAT_EQ(q.wtp_evrsv(1), 0.99f);
    EXPECT_FLOAT_EQ(q.wtp_sdslope(1), 4.0f);
    EXPECT_FLOAT_EQ(q.wtp_lenwdth(1), 2.0f);
    EXPECT_FLOAT_EQ(q.wtp_pdia(1), 0.1524f);
    EXPECT_FLOAT_EQ(q.wtp_plen(1), 2.0f);
    EXPECT_FLOAT_EQ(q.wtp_pmann(1), 0.012f);
    EXPECT_FLOAT_EQ(q.wtp_ploss(1), 0.0f);

    auto e = practices();  // a missing coefficient: 0.01
    e->wtp_onoff(1) = 1;
    bmpinit(*e);
    EXPECT_FLOAT_EQ(e->wtp_evrsv(1), 0.01f);
}

// Two sedimentation-filtration basins (fractions 0.8 and 0.5; full type and
// filter only, both sized automatically) and two retention-irrigation
// basins (0.5 sized automatically, and one of fraction 0).
void urban_basins(Parm& q) {
    q.num_sf(1) = 2;
    q.sf_fr(1, 1) = 0.8f;
    q.sf_fr(1, 2) = 0.5f;
    q.sf_typ(1, 1) = 1;
    q.sf_typ(1, 2) = 2;
    q.num_ri(1) = 2;
    q.ri_fr(1, 1) = 0.5f;
    q.ri_im(1, 1) = 13.0f;
    q.ri_iy(1, 1) = 500.0f;
}

TEST(Bmpinit, FractionsRescaledWithTheirMessage) {
    TempProject tp("input/pnd");
    auto p = practices();
    urban_basins(*p);
    testing::internal::CaptureStdout();
    bmpinit(*p);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out,
              " \n"
              " Urban BMP Warning!!\n"
              " In subbasin 1\n"
              " The fraction runoff draining to urban BMPs\n"
              "  are larger than one, so the fraction values\n"
              "  were automatically reassigned\n"
              " \n");
    EXPECT_FLOAT_EQ(p->sf_fr(1, 1), 0.8f / 1.3f);
    EXPECT_FLOAT_EQ(p->sf_fr(1, 2), 0.5f / 1.3f);
    EXPECT_FLOAT_EQ(p->ri_fr(1, 1), 1.0f);
    EXPECT_EQ(p->ri_fr(1, 2), 0.0f);
}

TEST(Bmpinit, RetentionIrrigationSizeAndReport) {
    TempProject tp("input/pnd");
    auto p = practices();
    Parm& q = *p;
    urban_basins(q);
    testing::internal::CaptureStdout();
    bmpinit(q);
    testing::internal::GetCapturedStdout();
    // WQV = 1 x 10 ha x 107639.1 x (0.6 + 1.8 x 4/10) / 12 = 118403.0 ft3,
    // x 0.028317 = 3352.818 m3; area at 1.5 m depth 2235.212 m2; drawdown
    // 60 h less 12 in hourly steps: 48, pumping 69.850 m3 a step.
    EXPECT_NEAR(q.ri_vol(1, 1), 3352.818f, 0.01f);
    EXPECT_NEAR(q.ri_sa(1, 1), 2235.212f, 0.01f);
    EXPECT_FLOAT_EQ(q.ri_dep(1, 1), 1.5f);
    EXPECT_FLOAT_EQ(q.ri_dd(1, 1), 60.0f);
    EXPECT_FLOAT_EQ(q.ri_k(1, 1), 2.5f);
    EXPECT_FLOAT_EQ(q.ri_evrsv(1, 1), 0.6f);
    EXPECT_FLOAT_EQ(q.ri_ndt(1, 1), 48.0f);
    EXPECT_NEAR(q.ri_pumpv(1, 1), 69.8504f, 1e-3f);
    EXPECT_FLOAT_EQ(q.ri_im(1, 1), 1.0f);     // 13 -> 1
    EXPECT_FLOAT_EQ(q.ri_iy(1, 1), 2001.0f);  // 500 -> the first year
    EXPECT_EQ(q.ri_vol(1, 2), 0.0f);          // fraction 0: not sized

    const std::vector<std::string> expected = {
        "Subbasin #:    1",
        std::string(46, ' '),
        "     RI #:    1",
        "   Total volume =    3352.8 m^3",
        "   Surface area =    2235.2 m^2",
        "  Drawdown time =      60.0 hr",
        std::string(17, ' '),
    };
    EXPECT_EQ(report(q, 77779, "bmp-ri.out"), expected);
}

TEST(Bmpinit, RetentionIrrigationGivenSize) {
    TempProject tp("input/pnd");
    auto p = practices();
    Parm& q = *p;
    q.num_ri(1) = 1;
    q.ri_fr(1, 1) = 1.0f;
    q.ri_dim(1, 1) = 1.0f;  // given, but without area and volume
    q.ri_dd(1, 1) = 72.0f;
    q.ri_iy(1, 1) = -5.0f;
    q.ri_im(1, 1) = 4.0f;
    bmpinit(q);
    // The volume of the water quality rule, the area at the automatic
    // depth of 1.5 m; (72 - 12) h in hourly steps.
    EXPECT_NEAR(q.ri_vol(1, 1), 3352.818f, 0.01f);
    EXPECT_NEAR(q.ri_sa(1, 1), 2235.212f, 0.01f);
    EXPECT_NEAR(q.ri_dep(1, 1), 1.5f, 1e-5f);
    EXPECT_FLOAT_EQ(q.ri_ndt(1, 1), 60.0f);
    EXPECT_NEAR(q.ri_pumpv(1, 1), 3352.818f / 60.0f, 1e-3f);
    EXPECT_FLOAT_EQ(q.ri_k(1, 1), 2.5f);
    EXPECT_FLOAT_EQ(q.ri_evrsv(1, 1), 0.1f);
    EXPECT_FLOAT_EQ(q.ri_iy(1, 1), -5.0f);
    EXPECT_FLOAT_EQ(q.ri_im(1, 1), 4.0f);

    q.ri_dd(1, 1) = 10.0f;  // no time left to pump
    EXPECT_EXIT(bmpinit(q), ExitedWithCode(1),
                "retention-irrigation basin 1 of file \"rib1.rib\" has a drawdown time of 10");
}

TEST(Bmpinit, SedimentationFiltrationSizesAndReport) {
    TempProject tp("input/pnd");
    auto p = practices();
    Parm& q = *p;
    urban_basins(q);
    testing::internal::CaptureStdout();
    bmpinit(q);
    testing::internal::GetCapturedStdout();
    // Basin 1 (full, fraction 0.8/1.3): WQV = 0.615385 x 10 x 107639.1 x
    // (0.4 + 0.3) / 12 = 38639.68 ft3 = 1094.160 m3; pond area / 1.5 =
    // 729.440 m2, its pipe 1000 sqrt(729.44 x 9.797959 / 459010.97 /
    // 3.14159) = 70.40 mm; filter 0.093 x 38639.68 / 16.32 = 220.189 m2
    // whose pipe would be 38.68 mm: the larger, 70.40, serves both.
    EXPECT_NEAR(q.sp_pvol(1, 1), 1094.160f, 0.01f);
    EXPECT_NEAR(q.sp_sa(1, 1), 729.440f, 0.01f);
    EXPECT_NEAR(q.ft_sa(1, 1), 220.189f, 0.01f);
    EXPECT_NEAR(q.sp_pd(1, 1), 70.4006f, 1e-3f);
    EXPECT_NEAR(q.ft_pd(1, 1), 70.4006f, 1e-3f);
    EXPECT_FLOAT_EQ(q.ft_fsa(1, 1), 1.0f);
    EXPECT_FLOAT_EQ(q.sp_bpw(1, 1), 10.0f);
    // Basin 2 (filter only, 0.5/1.3): the filter takes the whole volume,
    // 683.850 m2 (pipe 68.17 mm); the pond keeps its area 0 (pipe 10 mm
    // at least); filtering share 0.85 when none is given.
    EXPECT_NEAR(q.ft_sa(1, 2), 683.850f, 0.01f);
    EXPECT_EQ(q.sp_sa(1, 2), 0.0f);
    EXPECT_FLOAT_EQ(q.sp_pd(1, 2), 10.0f);
    EXPECT_NEAR(q.ft_pd(1, 2), 68.1651f, 1e-3f);
    EXPECT_FLOAT_EQ(q.ft_fsa(1, 2), 0.85f);
    // Limits of the filter medium.
    EXPECT_FLOAT_EQ(q.ft_dep(1, 2), 420.0f);
    EXPECT_FLOAT_EQ(q.ft_k(1, 2), 1.0f);
    EXPECT_FLOAT_EQ(q.ft_dp(1, 2), 0.02f);
    EXPECT_FLOAT_EQ(q.ft_dc(1, 2), 0.762f);
    EXPECT_FLOAT_EQ(q.ft_por(1, 2), 0.4f);  // the initial value stands
    EXPECT_FLOAT_EQ(q.ft_alp(1, 2), 0.1f);
    EXPECT_FLOAT_EQ(q.tss_den(1, 2), 0.5f);
    EXPECT_FLOAT_EQ(q.sf_im(1, 2), 1.0f);
    EXPECT_FLOAT_EQ(q.sf_iy(1, 2), 2001.0f);

    const std::string b17(17, ' ');
    const std::vector<std::string> expected = {
        "Subbasin #:    1",
        std::string(46, ' '),
        "SED-FIL #:    1",
        "This SED-FIL size is automatically estimated based on WQV.",
        "           Full type sed-fil selected",
        "Sedimentation pond",
        "   Total volume =    1094.2 m^3",
        "   Surface area =     729.4 m^2",
        " Drain Pipe Dia =      70.4 mm",
        b17,
        "Sand Filter",
        "   Surface area =     220.2 m^2",
        "    Max ponding =    1200.0 mm",
        "   Filter depth =     420.0 mm",
        " Drain Pipe Dia =      70.4 mm",
        b17,
        "Subbasin #:    1",
        std::string(46, ' '),
        "SED-FIL #:    2",
        "This SED-FIL size is automatically estimated based on WQV.",
        "           Partial type sed-fil selected",
        "Sand Filter",
        "   Surface area =     683.8 m^2",
        "    Max ponding =    1200.0 mm",
        "   Filter depth =     420.0 mm",
        " Drain Pipe Dia =      68.2 mm",
        b17,
    };
    EXPECT_EQ(report(q, 77778, "bmp-sedfil.out"), expected);
}

TEST(Bmpinit, SedimentationFiltrationGivenSizes) {
    TempProject tp("input/pnd");
    auto p = practices();
    Parm& q = *p;
    // A pond-only basin of fraction 0 with its own sizes and a given pipe
    // of 300 mm, then a type 7 basin taken as full type.
    q.num_sf(1) = 2;
    q.sf_typ(1, 1) = 3;
    q.sf_dim(1, 1) = 1;
    q.sp_sa(1, 1) = 50.0f;
    q.sp_pvol(1, 1) = 75.0f;
    q.sp_qfg(1, 1) = 1;
    q.sp_pd(1, 1) = 300.0f;
    q.ft_sa(1, 1) = 5.0f;
    q.ft_qfg(1, 1) = 1;
    q.ft_pd(1, 1) = 100.0f;
    q.sf_fr(1, 2) = 1.0f;
    q.sf_typ(1, 2) = 7;
    q.sf_dim(1, 2) = 1;
    q.sp_sa(1, 2) = 30.0f;
    q.ft_h(1, 2) = 304.8f;
    bmpinit(q);
    EXPECT_FLOAT_EQ(q.sp_pd(1, 1), 254.0f);  // 300 kept within 254
    EXPECT_FLOAT_EQ(q.ft_pd(1, 1), 254.0f);  // the larger of 300 and 100
    EXPECT_FLOAT_EQ(q.ft_h(1, 1), 1200.0f);
    EXPECT_FLOAT_EQ(q.ft_fsa(1, 1), 0.85f);
    EXPECT_EQ(q.sf_typ(1, 2), 1);
    // Filter of a full type without area: 0.093 WQV / (7 + 2.33 x 1):
    // WQV = 10 x 107639.1 x 0.7 / 12 = 62789.475 ft3 -> 5839.42 / 9.33 =
    // 625.876 m2.
    EXPECT_NEAR(q.ft_sa(1, 2), 625.876f, 0.01f);
    EXPECT_FLOAT_EQ(q.ft_fsa(1, 2), 1.0f);
    const auto lines = report(q, 77778, "bmp-sedfil.out");
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[3], "           Sedimentation pond only selected");
    EXPECT_EQ(lines[4], "Sedimentation pond");
    EXPECT_EQ(lines[6], "   Surface area =      50.0 m^2");
    EXPECT_EQ(lines[7], " Drain Pipe Dia =     254.0 mm");
    EXPECT_EQ(lines[9], "Subbasin #:    1");  // no filter part for a pond only
}

TEST(Bmpinit, BasinSizedWithoutUrbanAreaEndsTheRun) {
    TempProject tp("input/pnd");
    auto p = practices();
    Parm& q = *p;
    q.sub_ha_urb(1) = 0.0f;
    q.num_ri(1) = 1;
    q.ri_fr(1, 1) = 1.0f;
    EXPECT_EXIT(bmpinit(q), ExitedWithCode(1),
                "subbasin 1: retention-irrigation basin 1 of file \"rib1.rib\" is sized from the water quality volume, "
                "but no urban area");
}

}  // namespace
}  // namespace zelk
