// The input finalisation: its first steps (carbon totals cleared, routed
// pesticide mapped, pesticides counted), the whole sequence on a small
// basin, and the check that leaves nothing NaN or infinite in the record.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "input/initialise.h"
#include "run/run.h"
#include "startup_fixture.h"

namespace zelk {
namespace {

using startup_test::make_parm;
using ::testing::ExitedWithCode;

// One subbasin of 4 km2 with two HRUs (1 and 3 km2), each a single 500-mm
// layer; three pesticides in the database, numbers 1 and 3 in use.
std::unique_ptr<Parm> basin() {
    SmallCounts c;
    c.mhru = 2;
    c.mpdb = 3;
    c.mpst = 3;
    auto p = make_parm(c);
    Parm& q = *p;
    q.pstflg.create("pstflg", 3);
    q.pstflg(1) = 1;
    q.pstflg(3) = 1;
    q.nope(3) = 2;
    q.nope(1) = 1;
    q.subtot = 1;
    q.nhru = 2;
    q.da_km = 4.0f;
    q.sub_km(1) = 4.0f;
    q.hru1(1) = 1;
    q.hrutot(1) = 2;
    q.ch_n(1, 1) = 0.05f;
    q.ch_s(1, 1) = 0.01f;
    q.icodes(1) = 1;
    q.ihouts(1) = 1;
    q.inum1s(1) = 1;
    const float fr[] = {0.25f, 0.75f};
    for (int j = 1; j <= 2; ++j) {
        q.hru_sub(j) = 1;
        q.hru_fr(j) = fr[j - 1];
        q.hru_km(j) = 4.0f * fr[j - 1];
        q.sol_nly(j) = 1;
        q.sol_z(1, j) = 500.0f;
        q.sol_bd(1, j) = 1.325f;
        q.sol_clay(1, j) = 25.0f;
        q.sol_awc(1, j) = 0.15f;
        q.sol_k(1, j) = 10.0f;
        q.sol_cbn(1, j) = 1.0f;
        q.ffc(j) = 1.0f;
        q.cn2(j) = 75.0f;
        q.psp(j) = 0.4f;
        q.slsubbsn(j) = 50.0f;
        q.ov_n(j) = 0.1f;
        q.hru_slp(j) = 0.04f;
        q.surlag(j) = 4.0f;
        q.slsoil(j) = 50.0f;
        q.ch_l1(j) = 2.0f;
    }
    q.sol_p_model = 1;
    q.pnd_fr(2) = 0.5f;
    q.pnd_pvol(2) = 1.0f;
    q.pnd_vol(2) = 2.0f;
    q.sol_woc.fill(3.0f);
    q.sol_won.fill(3.0f);
    return p;
}

TEST(Readinpt, FirstStepsClearMapAndCount) {
    auto p = basin();
    Parm& q = *p;
    q.irtpest = 3;
    q.npmx = 7;
    readinpt(q);
    EXPECT_EQ(q.irtpest, 2);  // database number 3 is the second in use
    EXPECT_EQ(q.npmx, 2);
    for (float v : q.sol_woc) EXPECT_EQ(v, 0.0f);
    for (float v : q.sol_won) EXPECT_EQ(v, 0.0f);

    auto z = basin();
    readinpt(*z);
    EXPECT_EQ(z->irtpest, 0);  // none routed stays none
}

TEST(Readinpt, WholeSequenceOnASmallBasin) {
    auto p = basin();
    Parm& q = *p;
    readinpt(q);
    // Soil: one 500-mm layer at field capacity, fc (0.2825 - 0.1325) x 500
    // = 75 mm; the watershed's soil water is 75 in both HRUs.
    EXPECT_NEAR(q.sol_sumfc(1), 75.0f, 1e-3f);
    EXPECT_NEAR(q.wshd_sw, 75.0f, 1e-3f);
    // Nitrate 7 exp(-0.5) mg/kg x 6.625 = 28.1284 kg/ha in both.
    EXPECT_NEAR(q.basno3i, 28.1284f, 1e-3f);
    // Shares and drainage area.
    EXPECT_FLOAT_EQ(q.sub_fr(1), 1.0f);
    EXPECT_FLOAT_EQ(q.hru_dafr(2), 0.75f);
    EXPECT_FLOAT_EQ(q.hyd_dakm(1), 4.0f);
    // Hydrology on those shares: overland 0.383565 h; HRU 1's tributary
    // 2 x 0.25 = 0.5 km.
    EXPECT_NEAR(q.t_ov(1), 0.383565f, 1e-5f);
    EXPECT_NEAR(q.ch_l1(1), 0.5f, 1e-6f);
    EXPECT_GT(q.tconc(1), q.t_ov(1));
    // The irrigation limit takes the field capacity of the profile.
    EXPECT_NEAR(q.divmax(1), 75.0f, 1e-3f);
    // The pond, last: 1e4 x min(1 + 0.011, 2) x 0.75.
    EXPECT_NEAR(q.pnd_vol(2), 7582.5f, 0.01f);
    EXPECT_NEAR(q.wshd_pndfr, 0.375f, 1e-6f);
    // The curve number was set up (before the run: sci = 0.9 smx).
    EXPECT_NEAR(q.cn1(2), 56.863f, 2e-3f);
    EXPECT_NEAR(q.sci(2), 0.9f * q.smx(2), 1e-3f);
    // The day loop's factors of the layers are formed in every HRU: P
    // sorption's clay term -0.045 ln 25 = -0.144849; the evaporation depth
    // term 500 + exp(2.374 - 0.00713 x 500) = 500 + 0.303917.
    for (int j = 1; j <= 2; ++j) {
        EXPECT_NEAR(q.psp_clay(1, j), -0.144849f, 1e-5f) << j;
        EXPECT_NEAR(q.esd_den(1, j), 500.303917f, 1e-3f) << j;
    }
}

TEST(Readinpt, SecondPassStartsFromTheInitialisedState) {
    auto p = basin();
    Parm& q = *p;
    // Reach 1 of the subbasin, 10 m wide and 1 m deep, as its file gave it.
    q.nrch = 1;
    q.ch_l2(1) = 3.0f;
    q.ch_d(1) = 1.0f;
    q.ch_w(2, 1) = 10.0f;
    q.chside(1) = 2.0f;
    q.ch_n(2, 1) = 0.014f;
    q.ch_s(2, 1) = 1.0e-4f;
    q.ch_di(1) = 1.0f;
    q.ch_wi(1) = 10.0f;
    q.ch_si(1) = 1.0e-4f;
    q.pnd_sed(2) = 40.0f;
    readinpt(q);

    const auto sol_st = q.sol_st;
    const auto sol_sw = q.sol_sw;
    const auto volcr = q.volcr;
    const auto pnd_vol = q.pnd_vol;
    const auto pnd_sed = q.pnd_sed;
    const auto cn1 = q.cn1;
    const auto smx = q.smx;
    const auto wrt = q.wrt;
    const auto phi = q.phi;
    const float wshd_sw = q.wshd_sw, wshd_pndv = q.wshd_pndv;
    storeinitial(q);

    // What a pass leaves: soil water and ponds used, a degraded channel.
    q.curyr = 2;
    q.sol_st.fill(1.0f);
    q.sol_sw.fill(2.0f);
    q.volcr.fill(0.0f);
    q.pnd_vol.fill(0.0f);
    q.pnd_sed.fill(0.5f);
    q.wshd_sw = 0.0f;
    q.wshd_pndv = 0.0f;
    q.ch_d(1) = 2.0f;
    q.ch_w(2, 1) = 20.0f;
    q.phi.fill(0.0f);
    q.sci.fill(7.0f);
    q.cn1.fill(50.0f);
    q.smx.fill(1.0f);
    q.wrt.fill(0.0f);

    rewind_init(q);

    auto same = [](const auto& a, const auto& b) {
        for (std::int64_t k = 0; k < a.size(); ++k)
            if (a.data()[k] != b.data()[k]) return false;
        return a.size() > 0;
    };
    EXPECT_TRUE(same(q.sol_st, sol_st));
    EXPECT_TRUE(same(q.sol_sw, sol_sw));
    EXPECT_TRUE(same(q.volcr, volcr));
    EXPECT_TRUE(same(q.pnd_vol, pnd_vol));
    EXPECT_TRUE(same(q.pnd_sed, pnd_sed));
    EXPECT_EQ(q.wshd_sw, wshd_sw);
    EXPECT_EQ(q.wshd_pndv, wshd_pndv);
    // Derived again from the same curve numbers and channel.
    EXPECT_TRUE(same(q.cn1, cn1));
    EXPECT_TRUE(same(q.smx, smx));
    EXPECT_TRUE(same(q.wrt, wrt));
    EXPECT_TRUE(same(q.phi, phi));
    for (float v : q.sci) EXPECT_EQ(v, 0.0f);
    // The pond's sediment is carried as silt at start-up as in every later
    // pass: 40 mg/L = 4e-5 t/m3.
    EXPECT_FLOAT_EQ(q.pnd_sil(2), 4.0e-5f);
    EXPECT_FLOAT_EQ(q.pnd_sed(2), 4.0e-5f);
}

TEST(CheckInitialised, NamesTheFirstValueThatIsNotFinite) {
    {
        auto p = basin();
        p->tconc(2) = std::numeric_limits<float>::infinity();
        EXPECT_EXIT(check_initialised(*p), ExitedWithCode(1), "after input, tconc\\(2\\) is infinite");
    }
    {
        SmallCounts c;
        c.mlyr = 5;
        auto p = make_parm(c);
        p->sol_ul(3, 2) = std::numeric_limits<float>::quiet_NaN();
        EXPECT_EXIT(check_initialised(*p), ExitedWithCode(1), "after input, sol_ul\\(3, 2\\) is not a number");
    }
    {
        auto p = basin();
        p->wshd_sw = -std::numeric_limits<float>::infinity();
        EXPECT_EXIT(check_initialised(*p), ExitedWithCode(1), "after input, wshd_sw is infinite");
    }
    auto p = basin();
    check_initialised(*p);  // a record of finite values passes
}

TEST(Readinpt, WatershedWithoutAreaEndsTheRun) {
    auto p = basin();
    p->sub_km(1) = 0.0f;
    p->da_km = 0.0f;
    p->hru_km(1) = 0.0f;
    p->hru_km(2) = 0.0f;
    EXPECT_EXIT(readinpt(*p), ExitedWithCode(1), "watershed has no area");
}

}  // namespace
}  // namespace zelk
