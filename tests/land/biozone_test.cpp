// Septic biozone: an active day worked by hand with its "septic.out" row,
// a year of days with the failure, the days without rows and the
// rehabilitation, a system failing from the start whose count starts at
// 0, a biozone without water, and a biozone at the bottom of the profile.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/result_files.h"
#include "common/test_sizes.h"
#include "land/septic.h"
#include "state/allocate.h"
#include "state/parm.h"
#include "support/units.h"

namespace zelk {
namespace {


void expect_rel(double got, double want, double rel, const char* what) {
    EXPECT_NEAR(got, want, rel * std::fabs(want) + 1e-12) << what;
}

// HRU 1 of 100 ha (half of the watershed) with three layers,
// the biozone layer 2 between 500 and 550 mm (porosity 0.5, field capacity
// 0.3, wilting point 0.1: clean pores 20 mm, field capacity 10 mm), the
// profile 1000 mm deep; 2 mm of effluent a day of septic type 1 (BOD 200,
// suspended solids 100 mg/L, 1e6 coliforms, nitrate 1, nitrite 0.5,
// ammonium 40, mineral P 5, organic N 10, organic P 2 mg/L); biomass 10
// kg/ha grown by 0.5 yesterday, no plaque, 2 kg/ha of BOD, 1000 coliforms;
// in the biozone 12 mm of water, 6 kg/ha of ammonium, 3 of nitrate, 0.5 of
// soluble and 2 of active P; 3 mm percolate into it and 4 mm out of it;
// at 20 deg C; after the warm-up.
std::unique_ptr<Parm> septic_record(const ResultFiles& files, int layers = 3) {
    auto p = std::make_unique<Parm>();
    SmallCounts c;
    c.mhru = 1;
    c.mlyr = layers + 4;
    c.msdb = 1;
    set_counts(*p, c);
    allocate_parms(*p);
    Parm& q = *p;
    q.nhru = 1;
    q.ihru = 1;
    q.hru_ha(1) = 100.0f;
    q.hru_dafr(1) = 0.5f;
    q.curyr = 2;
    q.nyskip = 1;
    q.iyr = 2001;
    q.iida = 280;
    q.thbact = 1.07f;
    q.precipday = 20.0f;
    q.sol_nly(1) = layers;
    const int ly = 2;
    q.i_sep(1) = ly;
    q.isep_opt(1) = 1;
    q.isep_typ(1) = 1;
    q.isep_tfail(1) = 30;
    q.bz_z(1) = 500.0f;
    q.bz_thk(1) = 50.0f;
    q.bio_bd(1) = 1000.0f;
    q.qstemm(1) = 2.0f;
    q.bz_perc(1) = 4.0f;
    for (int l = 1; l <= layers; ++l) q.sol_z(l, 1) = l == layers ? 1000.0f : (l == 1 ? 10.0f : 550.0f);
    q.sol_por(ly, 1) = 0.5f;
    q.sol_up(ly, 1) = 0.3f;
    q.sol_wp(ly, 1) = 0.1f;
    q.sol_ul(ly, 1) = 20.0f;
    q.sol_fc(ly, 1) = 10.0f;
    q.sol_st(ly, 1) = 12.0f;
    q.sol_prk(ly - 1, 1) = 3.0f;
    q.sol_tmp(ly, 1) = 20.0f;
    q.sol_nh3(ly, 1) = 6.0f;
    q.sol_no3(ly, 1) = 3.0f;
    q.sol_solp(ly, 1) = 0.5f;
    q.sol_actp(ly, 1) = 2.0f;
    q.biom(1) = 10.0f;
    q.rbiom(1) = 0.5f;
    q.bio_bod(1) = 2.0f;
    q.fcoli(1) = 1000.0f;
    q.coeff_bod_dc(1) = 0.1f;
    q.coeff_bod_conv(1) = 0.42f;
    q.coeff_fc1(1) = 30.0f;
    q.coeff_fc2(1) = 0.7f;
    q.coeff_fecal(1) = 0.11f;
    q.coeff_plq(1) = 0.1f;
    q.coeff_mrt(1) = 0.01f;
    q.coeff_rsp(1) = 0.02f;
    q.coeff_slg1(1) = 1.0e-4f;
    q.coeff_slg2(1) = 1.5f;
    q.coeff_nitr(1) = 0.05f;
    q.coeff_denitr(1) = 0.01f;
    q.coeff_pdistrb(1) = 0.5f;
    q.coeff_psorpmax(1) = 100.0f;
    q.coeff_solpslp(1) = 0.02f;
    q.coeff_solpintc(1) = 0.1f;
    q.sptbodconcs(1) = 200.0f;
    q.spttssconcs(1) = 100.0f;
    q.sptfcolis(1) = 1.0e6f;
    q.sptno3concs(1) = 1.0f;
    q.sptno2concs(1) = 0.5f;
    q.sptnh4concs(1) = 40.0f;
    q.sptminps(1) = 5.0f;
    q.sptorgnconcs(1) = 10.0f;
    q.sptorgps(1) = 2.0f;
    q.units.open_write(UnitRole::output, 173, files.path("septic.out"));
    return p;
}

// The worked active day:
//   water qvol = (2 + 12 + 3) * 100 * 10 = 17000, effluent 2000,
//   percolation 4000 m3; BOD 2 * 100 / 17000 * 1000 = 11.76471 mg/L;
//   clogging: 10 + 10^0.7 * 30 * 0.5 / 10000 = 10.00752 mm below the
//   pores 50 * 0.5 - 0 = 25 mm: sol_ul 25;
//   respiration 0.2, mortality 0.1, sloughing 1e-4 * 4^1.5 * 10 = 0.008;
//   biomass concentration 10 * 100 / (50 * 100 * 10 * 0.5) = 0.04;
//   share held 12000 / 14000 = 0.857143;
//   plaque 0.1 * 2000 * 100 / 1e5 + 0.1 - 0.008 = 0.292 kg/ha;
//   BOD 11.76471 e^-0.004 = 11.71774 mg/L, 10 * 12 * 11.71774 / 1000 =
//   1.406129 kg/ha;
//   nitrified (1 - e^-0.002) * 6 = 0.011988; down min(2.994, 0.2 * 4000 /
//   17000 * 5.988012) = 0.2817888: 5.706223 kg/ha kept;
//   denitrified (1 - e^-0.0004) * 3.011988 = 0.00120455: 3.010783;
//   P: 0.5 * 100 / 17000 = 2.941176e-3 kg/m3, sorption capacity
//   min(100, 0.5 * 2.941176) = 1.470588, soil below 500 * 100 * 10 * 0.5 =
//   250000 m3: 50 < 1.470588 * 0.0016 * 250000 = 588.2, equilibrium
//   (0.1 + 0.02 * 100 * 2.5 * 1000 / 400000) * 0.0016 * 250000 / 100 =
//   0.45: 0.05 to the active pool; concentration 0.45 * 100 / 17000 =
//   2.647059e-3 kg/m3 (2.647059 mg/L), down 4000 * 2.647059e-3 / 100 =
//   0.1058824: 0.3441176 kg/ha kept;
//   growth 0.42 (2000 * 200 - 11.71774 * 4000) / 1e5 - 0.308 = 1.175142.
TEST(Biozone, WorkedActiveDay) {
    ResultFiles files;
    auto p = septic_record(files);
    biozone(*p, 1);
    const Parm& q = *p;
    EXPECT_EQ(q.isep_opt(1), 1);
    EXPECT_FLOAT_EQ(q.sol_ul(2, 1), 25.0f);
    expect_rel(q.sol_fc(2, 1), 10.007518, 1e-6, "field capacity");
    expect_rel(q.plqm(1), 0.292, 1e-5, "plaque");
    expect_rel(q.bio_bod(1), 1.406129, 1e-5, "BOD");
    expect_rel(q.fcoli(1), 143083.33, 1e-5, "coliforms");
    expect_rel(q.sol_nh3(2, 1), 5.706223, 1e-5, "ammonium");
    expect_rel(q.sol_nh3(3, 1), 0.2817888, 1e-5, "ammonium below");
    expect_rel(q.sol_no3(2, 1), 3.010783, 1e-6, "nitrate");
    expect_rel(q.sol_actp(2, 1), 2.05, 1e-6, "active P");
    expect_rel(q.sol_solp(2, 1), 0.3441176, 1e-5, "soluble P");
    expect_rel(q.sol_solp(3, 1), 0.1058824, 1e-5, "soluble P below");
    expect_rel(q.rbiom(1), 1.175142, 1e-5, "growth");
    expect_rel(q.biom(1), 11.175142, 1e-6, "biomass");
    expect_rel(q.wshd_nitn, 0.011988 * 0.5, 1e-4, "basin nitrification");
    expect_rel(q.wdntl, 0.00120455, 1e-4, "denitrification of the day");
    // Effluent sums: the loads of the day's 2 mm of effluent (0.01 kg/ha per
    // mg/L and mm) over half of the basin, whatever share of the biozone's
    // water it makes; organic N and P half humic, half fresh.
    struct Sum {
        const char* what;
        float got;
        double conc;  // mg/L
    };
    const Sum sums[] = {{"ammonium", q.wshd_sepnh3, 40.0},     {"nitrate and nitrite", q.wshd_sepno3, 1.5},
                        {"humic organic N", q.wshd_seporgn, 5.0}, {"fresh organic N", q.wshd_sepfon, 5.0},
                        {"humic organic P", q.wshd_seporgp, 1.0}, {"fresh organic P", q.wshd_sepfop, 1.0},
                        {"soluble P", q.wshd_sepsolp, 5.0},       {"BOD", q.wshd_sepbod, 200.0}};
    for (const Sum& s : sums) expect_rel(s.got, s.conc * 0.01 * 2.0 * 0.5, 1e-6, s.what);
    expect_rel(q.wshd_sepmm, 1.0, 1e-6, "effluent water");

    // The row, produced by the program and checked by hand against its
    // layout (3I5,50ES15.4): HRU, year and day in 5 columns, then 17
    // values in 15 columns, one digit before the point and four after.
    const auto rows = files.lines(*p, "septic.out");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0],
              "    1 2001  280     2.0000E+01     4.0000E+03     2.5000E+01     1.2000E+01     1.0008E+01"
              "     6.0000E+00     6.0000E+00     5.7062E+00     3.0000E+00     3.0000E+00     3.0108E+00"
              "     1.1988E-02     1.2046E-03     5.0000E-01     5.0000E-01     3.4412E-01     2.6471E+00");
}

// A year of days with a biozone that clogs fast (coeff_fc1 3000): the day
// of failure still has its row and sets failyr; the system stays failed
// for the days counted from that day (no rows, no effluent sums) and is
// rehabilitated, with a clean and empty biozone, on the call at which the
// count reaches isep_tfail (10); from the next call it runs as active.
TEST(Biozone, FailureAndRehabilitationOverAYear) {
    ResultFiles files;
    auto p = septic_record(files);
    Parm& q = *p;
    q.coeff_fc1(1) = 3000.0f;
    q.isep_tfail(1) = 10;
    int failed_on = 0, rehab_on = 0, rows = 0;
    for (int day = 1; day <= 365; ++day) {
        q.iida = day;
        q.sol_st(2, 1) = 12.0f;
        q.sol_prk(1, 1) = 3.0f;
        const int before = q.isep_opt(1);
        const float sums = q.wshd_sepmm;
        biozone(*p, 1);
        if (before == 1) {
            ++rows;
            EXPECT_FLOAT_EQ(q.wshd_sepmm, sums + 1.0f);
        } else {
            EXPECT_FLOAT_EQ(q.wshd_sepmm, sums);
        }
        if (before == 1 && q.isep_opt(1) == 2 && failed_on == 0) {
            failed_on = day;
            EXPECT_FLOAT_EQ(q.failyr(1), static_cast<float>(day) / 365.0f - 1.0f + 2.0f);
            EXPECT_EQ(q.sep_tsincefail(1), 1);
        }
        if (before == 2 && q.isep_opt(1) == 1 && rehab_on == 0) {
            rehab_on = day;
            EXPECT_FLOAT_EQ(q.sol_ul(2, 1), 20.0f);
            EXPECT_FLOAT_EQ(q.sol_fc(2, 1), 10.0f);
            EXPECT_FLOAT_EQ(q.sol_nh3(2, 1), 0.0f);
            EXPECT_FLOAT_EQ(q.sol_solp(2, 1), 0.0f);
            EXPECT_FLOAT_EQ(q.biom(1), 0.0f);
            EXPECT_FLOAT_EQ(q.plqm(1), 0.0f);
            EXPECT_EQ(q.sep_tsincefail(1), 0);
        }
        ASSERT_GE(q.sol_nh3(2, 1), 0.0f);
        ASSERT_GE(q.sol_solp(2, 1), 0.0f);
        ASSERT_GE(q.biom(1), 0.0f);
    }
    ASSERT_GT(failed_on, 1);
    ASSERT_GT(rehab_on, 0);
    // The failure day counts 1; the calls after it count 2 .. 10.
    EXPECT_EQ(rehab_on - failed_on, 9);
    EXPECT_EQ(static_cast<int>(files.lines(*p, "septic.out").size()), rows);
}

// A system that is failing from the start with its count at 0 is counted
// from its first failing day and recovers; with isep_tfail 3 the third
// call rehabilitates it.
TEST(Biozone, FailingWithoutCountRecovers) {
    ResultFiles files;
    auto p = septic_record(files);
    p->isep_opt(1) = 2;
    p->isep_tfail(1) = 3;
    p->sep_tsincefail(1) = 0;
    for (int call = 1; call <= 3; ++call) {
        EXPECT_EQ(p->isep_opt(1), 2) << call;
        biozone(*p, 1);
    }
    EXPECT_EQ(p->isep_opt(1), 1);
    EXPECT_FLOAT_EQ(p->fcoli(1), 0.0f);
    EXPECT_TRUE(files.lines(*p, "septic.out").empty());
}

// No water in the biozone (no effluent, none held, none percolating): the
// day runs without a division by zero and passes nothing down.
TEST(Biozone, NoWater) {
    ResultFiles files;
    auto p = septic_record(files);
    p->qstemm(1) = 0.0f;
    p->sol_st(2, 1) = 0.0f;
    p->sol_prk(1, 1) = 0.0f;
    p->bz_perc(1) = 0.0f;
    biozone(*p, 1);
    EXPECT_FLOAT_EQ(p->sol_nh3(3, 1), 0.0f);
    EXPECT_FLOAT_EQ(p->sol_solp(3, 1), 0.0f);
    EXPECT_TRUE(std::isfinite(p->bio_bod(1)));
    EXPECT_TRUE(std::isfinite(p->fcoli(1)));
    EXPECT_FLOAT_EQ(p->rbiom(1), 1.0e-6f);  // no food: the floor of the growth
}

// A biozone at the bottom of the profile: what percolates leaves the
// profile; the layer below the profile is not touched.
TEST(Biozone, BottomLayer) {
    ResultFiles files;
    auto p = septic_record(files, 2);
    p->sol_z(2, 1) = 550.0f;
    biozone(*p, 1);
    expect_rel(p->sol_nh3(2, 1), 5.706223, 1e-5, "ammonium kept");
    EXPECT_FLOAT_EQ(p->sol_nh3(3, 1), 0.0f);
    EXPECT_FLOAT_EQ(p->sol_solp(3, 1), 0.0f);
}

}  // namespace
}  // namespace zelk
