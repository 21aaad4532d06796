// Run-end averages: the year count, what is divided and formed, the path of
// a basin without land, and the rows of "hyd.out", "output.pst", "zelk.qst"
// and "septic.out".
//
// Golden lines were produced by the program and checked by hand against the
// layouts when first committed.
#include <gtest/gtest.h>

#include <string>

#include "output/output_record.h"
#include "output/summary.h"

namespace zelk {
namespace {

using output_test::OutputRecord;
using output_test::select;

TEST(WriteAa, YearCount) {
    struct Case {
        const char* tag;
        int first_year, nbyr, nyskip, idaf, idal, fcstcnt;
        float years;
    };
    const Case cases[] = {
        {"warm-up year", 2001, 3, 1, 0, 0, 0, 2.0f},
        {"first year from day 91", 2001, 2, 0, 91, 0, 0, 275.0f / 365.0f + 1.0f},
        // A leap first year counts its own 366 days.
        {"leap first year from day 91", 2000, 2, 0, 91, 0, 0, 276.0f / 366.0f + 1.0f},
        // The last year, a leap year, to day 181 less 20 forecast days.
        {"last year to day 181", 2003, 2, 0, 0, 181, 20, 1.0f + 161.0f / 366.0f},
        // One year from day 100 to day 199: the days summed.
        {"one year, both ends set", 2001, 1, 0, 100, 199, 0, 100.0f / 365.0f},
        {"first day in the warm-up", 2001, 2, 1, 300, 0, 0, 1.0f},
        {"no printed year", 2001, 2, 2, 0, 0, 0, 0.0f},
        {"no year", 2001, 0, 0, 0, 0, 0, 0.0f},
        {"last day beyond the year", 2001, 1, 0, 0, 400, 0, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        OutputRecord r;
        Parm& p = r.p();
        p.iyr = c.first_year + c.nbyr;  // as the pass leaves it
        p.nbyr = c.nbyr;
        p.nyskip = c.nyskip;
        p.idaf = c.idaf;
        p.idal = c.idal;
        p.fcstcnt = c.fcstcnt;
        EXPECT_FLOAT_EQ(average_years(p), c.years);
    }
}

TEST(WriteAa, NoYearWritesNothing) {
    OutputRecord r;
    Parm& p = r.p();
    p.da_ha = 10.0f;
    p.iyr = 2003;
    p.nbyr = 2;
    p.nyskip = 2;
    p.iprint = 0;
    p.hruaao(1, 1) = 8.0f;
    p.isep_opt(1) = 1;
    p.ihouts(1) = 1;
    p.icodes(1) = 1;
    writeaa(p);
    EXPECT_EQ(p.hruaao(1, 1), 8.0f);
    for (const char* f : {"output.std", "output.hru", "hyd.out", "septic.out", "output.rch"})
        EXPECT_EQ(r.text(f), "") << f;
}

// A two-year pass (2001, 2002) over a basin of 10 ha.
void two_years(Parm& p) {
    p.da_ha = 10.0f;
    p.iyr = 2003;
    p.nbyr = 2;
    p.ndays.copy_from(p.ndays_noleap);
    p.leapyr = 1;
    p.iprint = 1;
    for (int j = 1; j <= p.nhru; ++j) p.hru_dafr(j) = 1.0f / static_cast<float>(p.nhru);
}

TEST(WriteAa, AveragesAndWhatIsFormed) {
    OutputRecord r(2, 1, 2);
    Parm& p = r.p();
    two_years(p);
    p.hruaao(5, 1) = 30.0f;
    p.rchaao(2, 1) = 4.0f;
    p.subaao(1, 1) = 1000.0f;
    p.wshdaao(1) = 1600.0f;
    p.irn(1) = 7;
    p.aairr(1) = 50.0f;
    p.mcrhru(1) = 2;
    p.ncrops(1, 1) = 2;
    p.yldkg(1, 1) = 9000.0f;
    p.bio_hv(1, 1) = 15000.0f;
    p.ncrops(2, 1) = 0;
    p.yldkg(2, 1) = 500.0f;
    p.bio_hv(2, 1) = 700.0f;
    p.ndmo(2) = 57;  // February twice less one day
    p.wshd_aamon(2, 1) = 114.0f;
    p.ndmo(4) = 60;
    p.wshd_aamon(4, 3) = 30.0f;
    p.wshd_hmn = 10.0f;
    p.wshd_rmn = 10.0f;
    p.sbactrop = 8.0f;
    p.wshd_sepmm = 6.0f;
    p.failyr(1) = 1.5f;
    // Final stocks: HRU 1 with two layers, HRU 2 with one, each half of
    // the basin.
    p.sol_nly(2) = 1;
    for (int j = 1; j <= 2; ++j) {
        for (int ly = 1; ly <= 2; ++ly) {
            p.sol_no3(ly, j) = 1.0f;
            p.sol_solp(ly, j) = 1.0f;
            p.sol_actp(ly, j) = 2.0f;
            p.sol_stap(ly, j) = 3.0f;
            p.sol_aorgn(ly, j) = 100.0f;
            p.sol_orgn(ly, j) = 10.0f;
            p.sol_fon(ly, j) = 1.0f;
            p.sol_fop(ly, j) = 0.5f;
            p.sol_orgp(ly, j) = 4.5f;
            p.sol_mn(ly, j) = 1000.0f;
        }
    }
    writeaa(p);
    EXPECT_EQ(p.hruaao(5, 1), 15.0f);
    EXPECT_EQ(p.rchaao(2, 1), 2.0f);
    EXPECT_EQ(p.subaao(1, 1), 500.0f);
    EXPECT_EQ(p.wshdaao(1), 800.0f);
    EXPECT_EQ(p.irn(1), 3);  // 7 / 2 cut to whole applications
    EXPECT_EQ(p.aairr(1), 25.0f);
    EXPECT_EQ(p.yldn(1, 1), 4500.0f);
    EXPECT_EQ(p.bio_aahv(1, 1), 7500.0f);
    EXPECT_EQ(p.yldn(2, 1), 0.0f);  // never harvested
    EXPECT_EQ(p.bio_aahv(2, 1), 0.0f);
    // February's sums over 57/28 months; April's over 60/30 = 2.
    EXPECT_FLOAT_EQ(p.wshd_aamon(2, 1), 114.0f / (57.0f / 28.0f));
    EXPECT_EQ(p.wshd_aamon(4, 3), 15.0f);
    EXPECT_EQ(p.wshd_hmn, 5.0f);  // no carbon model: divided
    EXPECT_EQ(p.wshd_rmn, 5.0f);
    EXPECT_EQ(p.sbactrop, 4.0f);
    EXPECT_EQ(p.wshd_sepmm, 3.0f);
    EXPECT_EQ(p.failyr(1), 1.5f);
    // Nitrate: HRU 1 two layers of 1, HRU 2 one layer: 0.5 x 2 + 0.5 x 1.
    EXPECT_EQ(p.basno3f, 1.5f);
    EXPECT_EQ(p.basminpf, 0.5f * 12.0f + 0.5f * 6.0f);
    EXPECT_EQ(p.basorgnf, 0.5f * 222.0f + 0.5f * 111.0f);
    EXPECT_EQ(p.basorgpf, 0.5f * 10.0f + 0.5f * 5.0f);
    // Daily printing: no average-annual tables.
    EXPECT_EQ(r.text("output.hru"), "");
    EXPECT_EQ(r.text("output.rch"), "");
    EXPECT_EQ(r.text("output.sub"), "");

    // With the first carbon model the humus sums stay pass sums and the
    // organic N takes that model's pools.
    OutputRecord r1(1, 1, 1);
    Parm& q = r1.p();
    two_years(q);
    q.czelk = 1;
    q.wshd_hmn = 10.0f;
    q.wshd_rmn = 10.0f;
    q.sol_orgn(1, 1) = 10.0f;
    q.sol_fon(1, 1) = 1.0f;
    q.sol_mn(1, 1) = 1000.0f;
    q.sol_aorgn(1, 1) = 100.0f;
    q.sol_mp(1, 1) = 2.0f;
    writeaa(q);
    EXPECT_EQ(q.wshd_hmn, 10.0f);
    EXPECT_EQ(q.wshd_rmn, 5.0f);
    EXPECT_EQ(q.basorgnf, 1011.0f);
    EXPECT_EQ(q.basorgpf, 2.0f);
}

TEST(WriteAa, AverageAnnualTablesByPrintFrequency) {
    struct Case {
        int iprint;
        std::size_t hru, rch, sub;  // rows
    };
    for (const Case& c : {Case{0, 1, 1, 1}, Case{2, 1, 1, 1}, Case{3, 1, 0, 1}, Case{1, 0, 0, 0}}) {
        SCOPED_TRACE(c.iprint);
        OutputRecord r(1, 1);
        Parm& p = r.p();
        two_years(p);
        p.iprint = c.iprint;
        writeaa(p);
        EXPECT_EQ(r.lines("output.hru").size(), c.hru);
        EXPECT_EQ(r.lines("output.rch").size(), c.rch);
        EXPECT_EQ(r.lines("output.sub").size(), c.sub);
        EXPECT_FALSE(r.lines("output.std").empty());
    }
}

TEST(WriteAa, BasinWithoutLandWritesOnlyTheReachTable) {
    for (int iprint : {1, 3}) {
        SCOPED_TRACE(iprint);
        OutputRecord r(1, 1);
        Parm& p = r.p();
        two_years(p);
        p.da_ha = 0.0f;
        p.iprint = iprint;
        p.rchaao(2, 1) = 4.0f;
        p.hruaao(1, 1) = 4.0f;
        p.isep_opt(1) = 1;
        p.icodes(1) = 2;
        p.ihouts(1) = 1;
        writeaa(p);
        EXPECT_EQ(p.rchaao(2, 1), 2.0f);
        EXPECT_EQ(p.hruaao(1, 1), 4.0f);
        // With iprint 3 the reach table is written on this path.
        EXPECT_EQ(r.lines("output.rch").size(), iprint == 3 ? 1u : 0u);
        for (const char* f : {"output.std", "output.hru", "output.sub", "hyd.out", "septic.out"})
            EXPECT_EQ(r.text(f), "") << f;
    }
}

TEST(WriteAa, CommandRowsOfHydOut) {
    OutputRecord r(1, 1);
    Parm& p = r.p();
    two_years(p);
    // A subbasin command to location 1, a monthly record command to
    // location 2 from "m12.dat", an entry without an output location.
    p.mhyd = 3;
    p.icodes(1) = 1;
    p.ihouts(1) = 1;
    p.inum1s(1) = 1;
    p.inum2s(1) = 0;
    p.inum3s(1) = 0;
    p.subed(1) = 1001;
    p.icodes(2) = 7;
    p.ihouts(2) = 2;
    p.inum1s(2) = 1;
    p.recmonps(2) = "m12";
    p.icodes(3) = 2;
    p.ihouts(3) = 0;
    for (int k = 1; k <= 8; ++k) p.shyd(k, 1) = static_cast<float>(k) * 1000.0f;
    p.shyd(1, 2) = 0.5f;
    writeaa(p);
    const auto rows = r.lines("hyd.out");
    ASSERT_EQ(rows.size(), 2u);
    // 6(I8,1X), 2(A10,1X), 8E12.4; the sums of the pass as they stand.
    EXPECT_EQ(rows[0], "       1        1        1        0        0     1001                       "
                       "  0.1000E+04  0.2000E+04  0.3000E+04  0.4000E+04  0.5000E+04  0.6000E+04"
                       "  0.7000E+04  0.8000E+04");
    // The stem "m12" fills its A10 field with blanks; the constant-record
    // stem is blank.
    EXPECT_EQ(rows[1].substr(0, 88), "       7        2        1        0        0        0 " +
                                         std::string("m12       ") + " " + std::string(10, ' ') +
                                         " " + "  0.5000E+00");
    EXPECT_EQ(p.shyd(1, 1), 1000.0f);  // not divided
}

TEST(WriteAa, PesticideForecastAndSepticRecords) {
    OutputRecord r(3, 1);
    Parm& p = r.p();
    two_years(p);
    p.iprp = 1;
    p.npmx = 1;
    p.hrupest(2) = 1;
    p.hrupsta(1, 1, 2) = 50.0f;
    p.hrupsta(1, 2, 2) = 30.0f;
    p.ffcst = 1;
    p.fcstcnt = 5;
    for (int k = 1; k <= 16; ++k) p.fcstaao(k) = static_cast<float>(k);
    p.isep_opt(1) = 1;
    p.isep_opt(2) = 2;
    p.failyr(2) = 3.25f;
    writeaa(p);
    const auto pst = r.lines("output.pst");
    ASSERT_EQ(pst.size(), 2u);
    EXPECT_EQ(pst[0], "Average Annual Loadings");
    // (1X,A5,A4,1X,F4.0,4X,1X,250(E16.4,1X)): loads a year, mg.
    EXPECT_EQ(pst[1], " 000010002   2.           0.2500E+02       0.1500E+02");
    const auto qst = r.lines("zelk.qst");
    ASSERT_EQ(qst.size(), 1u);
    EXPECT_EQ(qst[0].substr(0, 12), "           1");
    EXPECT_NE(qst[0].find("16.0000000"), std::string::npos);
    const auto septic = r.lines("septic.out");
    ASSERT_EQ(septic.size(), 5u);
    EXPECT_EQ(septic[0], std::string(20, ' ') + "Year the first failure occured");
    EXPECT_EQ(septic[1], "");
    EXPECT_EQ(septic[2], "  HRU Failyr");
    EXPECT_EQ(septic[3], "    1No Fail");
    EXPECT_EQ(septic[4], "    2  3.250");

    // No forecast period reached: no record.
    OutputRecord r2(1, 1);
    Parm& q = r2.p();
    two_years(q);
    q.fcstcnt = 5;
    writeaa(q);
    EXPECT_EQ(r2.text("zelk.qst"), "");
    EXPECT_EQ(r2.text("output.pst"), "");
}

}  // namespace
}  // namespace zelk
