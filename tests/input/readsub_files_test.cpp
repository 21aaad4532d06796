// Septic, elevation-band snow and water-use readers: complete files, files
// that end early with their defaults, unreadable values, and the fatal
// cases.
#include <gtest/gtest.h>

#include <string>

#include "input/input.h"
#include "bound_cases.h"
#include "startup_fixture.h"

namespace zelk {
namespace {

using startup_test::BoundCase;
using startup_test::expect_bounds_end_the_run;
using startup_test::make_parm;
using startup_test::TempProject;

constexpr const char* kSep = "hru.sep";
constexpr const char* kSno = "sub.sno";
constexpr const char* kWus = "sub.wus";
constexpr int kJ = 2;    // HRU of the septic file
constexpr int kSub = 2;  // subbasin of the snow and water-use files

std::unique_ptr<Parm> sized() {
    SmallCounts c;
    c.mhru = 4;
    c.msub = 2;
    c.msdb = 2;
    auto p = make_parm(c);
    p->ihru = kJ;
    p->i = kSub;
    p->iyr = 1995;
    p->isep_hru(kJ) = 1;
    p->sptqs(2) = 0.8f;
    return p;
}

// ---------------------------------------------------------------- septic

void read_sep(Parm& p) {
    p.units.open_read(172, kSep);
    readsepticbz(p);
}

std::unique_ptr<Parm> read_sep() {
    auto p = sized();
    read_sep(*p);
    return p;
}

TEST(Readsepticbz, CompleteFile) {
    TempProject tp("input/subfiles");
    auto p = read_sep();
    const Parm& q = *p;
    EXPECT_EQ(q.isep_typ(kJ), 2);
    EXPECT_EQ(q.isep_iyr(kJ), 2001);
    EXPECT_EQ(q.isep_opt(kJ), 1);
    EXPECT_FLOAT_EQ(q.sep_cap(kJ), 1.5f);
    EXPECT_FLOAT_EQ(q.bz_area(kJ), 40.0f);
    EXPECT_EQ(q.isep_tfail(kJ), 70);
    EXPECT_FLOAT_EQ(q.bz_z(kJ), 450.0f);
    EXPECT_FLOAT_EQ(q.bz_thk(kJ), 30.0f);
    EXPECT_EQ(q.sep_strm_dist(kJ), 100);
    EXPECT_EQ(q.sep_den(kJ), 5);
    EXPECT_FLOAT_EQ(q.bio_bd(kJ), 900.0f);
    EXPECT_FLOAT_EQ(q.coeff_bod_dc(kJ), 8.0f);
    EXPECT_FLOAT_EQ(q.coeff_bod_conv(kJ), 0.5f);
    EXPECT_FLOAT_EQ(q.coeff_fc1(kJ), 25.0f);
    EXPECT_FLOAT_EQ(q.coeff_fc2(kJ), 0.6f);
    EXPECT_FLOAT_EQ(q.coeff_fecal(kJ), 0.2f);
    EXPECT_FLOAT_EQ(q.coeff_plq(kJ), 0.3f);
    EXPECT_FLOAT_EQ(q.coeff_mrt(kJ), 0.03f);
    EXPECT_FLOAT_EQ(q.coeff_rsp(kJ), 0.02f);
    EXPECT_FLOAT_EQ(q.coeff_slg1(kJ), 0.00004f);
    EXPECT_FLOAT_EQ(q.coeff_slg2(kJ), 2.0f);
    EXPECT_FLOAT_EQ(q.coeff_nitr(kJ), 0.1f);
    EXPECT_FLOAT_EQ(q.coeff_denitr(kJ), 0.005f);
    EXPECT_FLOAT_EQ(q.coeff_pdistrb(kJ), 1.1f);
    EXPECT_FLOAT_EQ(q.coeff_psorpmax(kJ), 120.0f);
    EXPECT_FLOAT_EQ(q.coeff_solpslp(kJ), 0.02f);
    EXPECT_FLOAT_EQ(q.coeff_solpintc(kJ), 3.5f);
    EXPECT_FLOAT_EQ(q.qstemm(kJ), 0.8f * 1.5f / 40.0f * 1000.0f);
    EXPECT_EQ(q.isep_typ(1), 0);  // only HRU ihru is written
    EXPECT_FALSE(q.units.is_open(172));
}

TEST(Readsepticbz, DefaultsOfBlankValues) {
    // Every value after the area blanked (0): the defaults, the rates
    // scaled first.
    TempProject tp("input/subfiles");
    auto lines = TempProject::lines(kSep);
    lines[2] = "   0   | ISEP_IYR";
    for (int n = 8; n <= 24; ++n) lines[static_cast<std::size_t>(n - 1)] = "   0.0   | blank";
    TempProject::write(kSep, lines);
    auto p = read_sep();
    const Parm& q = *p;
    struct Expect {
        const char* name;
        float got;
        float want;
    };
    const Expect table[] = {
        {"bz_z", q.bz_z(kJ), 500.0f},
        {"bz_thk", q.bz_thk(kJ), 20.0f},
        {"bio_bd", q.bio_bd(kJ), 1000.0f},
        {"coeff_bod_dc", q.coeff_bod_dc(kJ), 9.33f},
        {"coeff_bod_conv", q.coeff_bod_conv(kJ), 0.42f},
        {"coeff_fc1", q.coeff_fc1(kJ), 30.0f},
        {"coeff_fc2", q.coeff_fc2(kJ), 0.7f},
        {"coeff_fecal", q.coeff_fecal(kJ), 0.11f},
        {"coeff_plq", q.coeff_plq(kJ), 0.1f},
        {"coeff_mrt", q.coeff_mrt(kJ), 0.025f},
        {"coeff_rsp", q.coeff_rsp(kJ), 0.0156f},
        {"coeff_slg1", q.coeff_slg1(kJ), 0.00000004f},
        {"coeff_slg2", q.coeff_slg2(kJ), 1.5f},
        {"coeff_nitr", q.coeff_nitr(kJ), 0.086f},
        {"coeff_denitr", q.coeff_denitr(kJ), 0.00432f},
    };
    for (const Expect& e : table) EXPECT_FLOAT_EQ(e.got, e.want) << e.name;
    EXPECT_EQ(q.isep_iyr(kJ), 1995);  // start year of the run
    EXPECT_EQ(q.sep_strm_dist(kJ), 0);
    EXPECT_FLOAT_EQ(q.coeff_pdistrb(kJ), 1.1f);

    // Scaled values that are tiny after scaling also take the defaults.
    TempProject tp2("input/subfiles");
    TempProject::set_line(kSep, 19, "  0.00005   | COEFF_MRT");
    TempProject::set_line(kSep, 21, "  0.0005    | COEFF_SLG1");
    auto r = read_sep();
    EXPECT_FLOAT_EQ(r->coeff_mrt(kJ), 0.025f);
    EXPECT_FLOAT_EQ(r->coeff_slg1(kJ), 0.00000004f);
}

TEST(Readsepticbz, NoSystemTypeReadsNothingMore) {
    TempProject tp("input/subfiles");
    TempProject::set_line(kSep, 2, "   0   | ISEP_TYP");
    auto p = read_sep();
    EXPECT_EQ(p->isep_hru(kJ), 1);
    EXPECT_EQ(p->isep_typ(kJ), 0);
    EXPECT_EQ(p->isep_iyr(kJ), 0);   // no start-year default
    EXPECT_EQ(p->bz_z(kJ), 0.0f);    // no biozone defaults
    EXPECT_EQ(p->coeff_mrt(kJ), 0.0f);
    EXPECT_EQ(p->qstemm(kJ), 0.0f);
    EXPECT_FALSE(p->units.is_open(172));
}

TEST(Readsepticbz, FilesThatEndEarly) {
    {
        // Only the title: the defaults, but no effluent.
        TempProject tp("input/subfiles");
        TempProject::keep_lines(kSep, 1);
        auto p = read_sep();
        EXPECT_EQ(p->isep_typ(kJ), 0);
        EXPECT_EQ(p->qstemm(kJ), 0.0f);
        EXPECT_EQ(p->isep_iyr(kJ), 1995);
        EXPECT_FLOAT_EQ(p->bz_z(kJ), 500.0f);
        EXPECT_FLOAT_EQ(p->coeff_denitr(kJ), 0.00432f);
    }
    {
        // Ends after line 18: lines 19-28 keep their values, then defaults.
        TempProject tp("input/subfiles");
        TempProject::keep_lines(kSep, 18);
        auto p = read_sep();
        EXPECT_FLOAT_EQ(p->coeff_plq(kJ), 0.3f);
        EXPECT_FLOAT_EQ(p->coeff_mrt(kJ), 0.025f);
        EXPECT_FLOAT_EQ(p->coeff_slg2(kJ), 1.5f);
        EXPECT_EQ(p->coeff_solpintc(kJ), 0.0f);
        EXPECT_FLOAT_EQ(p->qstemm(kJ), 30.0f);
    }
}

TEST(Readsepticbz, UnreadableValuesKeepWhatTheyHeld) {
    TempProject tp("input/subfiles");
    TempProject::set_line(kSep, 12, "   abc   | BIO_BD");
    TempProject::set_line(kSep, 19, "   x.5   | COEFF_MRT");
    auto p = sized();
    p->bio_bd(kJ) = 950.0f;
    read_sep(*p);
    EXPECT_FLOAT_EQ(p->bio_bd(kJ), 950.0f);
    EXPECT_FLOAT_EQ(p->coeff_mrt(kJ), 0.025f);   // 0 kept, then the default
    EXPECT_FLOAT_EQ(p->coeff_bod_dc(kJ), 8.0f);  // reading goes on
    EXPECT_FLOAT_EQ(p->coeff_solpintc(kJ), 3.5f);
}

TEST(ReadsepticbzDeath, TitleTypeAndArea) {
    {
        TempProject tp("input/subfiles");
        TempProject::keep_lines(kSep, 0);
        EXPECT_EXIT(read_sep(), ::testing::ExitedWithCode(1), "unit 172.*hru.sep");
    }
    {
        // A septic file that does not exist.
        TempProject tp("input/subfiles");
        EXPECT_EXIT(
            {
                auto p = sized();
                p->units.open_read(172, "none.sep");
                readsepticbz(*p);
            },
            ::testing::ExitedWithCode(1), "unit 172.*none.sep.*does not exist");
    }
    {
        // Type 4 in a database of types 1 to 3.
        TempProject tp("input/subfiles");
        TempProject::set_line(kSep, 2, "   4   | ISEP_TYP");
        EXPECT_EXIT(read_sep(), ::testing::ExitedWithCode(1),
                    "unit 172.*hru.sep.*line 2.*septic system type 4 is outside 1..3, the types of the septic database");
    }
    {
        TempProject tp("input/subfiles");
        TempProject::set_line(kSep, 6, "   0.0   | BZ_AREA");
        EXPECT_EXIT(read_sep(), ::testing::ExitedWithCode(1),
                    "hru\\.sep\", line 6: BZ_AREA 0 m2 is not above 0: septic system type 2 spreads its effluent");
    }
    {
        // The area on the line that holds it, after a blank line.
        TempProject tp("input/subfiles");
        auto l = TempProject::lines(kSep);
        l[5] = "   0.0   | BZ_AREA";
        l.insert(l.begin() + 5, "");
        TempProject::write(kSep, l);
        EXPECT_EXIT(read_sep(), ::testing::ExitedWithCode(1), "hru\\.sep\", line 7: BZ_AREA 0 m2 is not above 0");
    }
    {
        TempProject tp("input/subfiles");
        TempProject::keep_lines(kSep, 5);
        EXPECT_EXIT(read_sep(), ::testing::ExitedWithCode(1),
                    "hru\\.sep\": the file ends before the biozone area BZ_AREA, which septic system type 2 needs");
    }
}

// The day's effluent spread over the biozone (0.8 m3 a day of type 2 for
// 1.5 residents) may reach 250 mm a day and no more: a biozone too small
// for it is refused at the line of its area.
TEST(ReadsepticbzDeath, ABiozoneTooSmallForItsEffluentEndsTheRun) {
    {
        TempProject tp("input/subfiles");
        TempProject::set_line(kSep, 6, "   4.8   | BZ_AREA");
        EXPECT_FLOAT_EQ(read_sep()->qstemm(kJ), 250.0f);
    }
    for (const char* area : {"4.7", "0.0101"}) {
        SCOPED_TRACE(area);
        TempProject tp("input/subfiles");
        TempProject::set_line(kSep, 6, std::string("   ") + area + "   | BZ_AREA");
        EXPECT_EXIT(read_sep(), ::testing::ExitedWithCode(1),
                    std::string("unit 172, file \"hru\\.sep\", line 6: BZ_AREA ") + area +
                        " m2 takes [0-9.]+ mm of effluent a day \\(SEP_CAP 1\\.5 times the 0\\.8 m3 a day of septic "
                        "system type 2 of the septic database\\), more than the 250 mm a day a biozone can take");
    }
}

// A value outside its bounds ends the run naming the file, the line, the
// variable and the value; the rates are bounded as the file gives them.
TEST(ReadsepticbzDeath, ValuesOutsideTheirBoundsEndTheRun) {
    const BoundCase cases[] = {
        {5, "-1e38", "line 5: SEP_CAP -1e\\+38 is outside 0 to 1e\\+06"},
        {6, "1e38", "line 6: BZ_AREA 1e\\+38 is outside 0 to 1e\\+08"},
        {16, "99999999999999999999", "line 16: COEFF_FC2 1e\\+20 is above 10"},
        {19, "1e38", "line 19: COEFF_MRT 1e\\+38 is above 10000"},
        {25, "-99999", "line 25: COEFF_PDISTRB -99999 is outside 0 to 1e\\+06"},
        {27, "-0.02", "line 27: COEFF_SOLPSLP -0\\.02 is outside 0 to 1e\\+06"},
    };
    expect_bounds_end_the_run({.folder = "input/subfiles",
                               .file = kSep,
                               .tail = "   | X",
                               .prefix = "unit 172, file \"hru\\.sep\", "},
                              cases, [] { read_sep(); });
}

// A system in operation needs its type, which names its database entry; an
// unreadable type of a system not in operation is passed over.
TEST(ReadsepticbzDeath, SystemInOperationWithoutAType) {
    TempProject tp("input/subfiles");
    TempProject::set_line(kSep, 2, "   1e38   | ISEP_TYP");
    EXPECT_EXIT(read_sep(), ::testing::ExitedWithCode(1),
                "septic file \"hru\\.sep\": the septic system is in operation \\(state 1, line 4\\) but line 2 "
                "gives no septic system type");
    TempProject::set_line(kSep, 4, "   0   | ISEP_OPT");
    auto p = read_sep();
    EXPECT_EQ(p->isep_typ(kJ), 0);
    EXPECT_EQ(p->isep_opt(kJ), 0);
    EXPECT_EQ(p->qstemm(kJ), 0.0f);
}

// Values that take their defaults when at or below 1e-6 are not refused,
// however far below they lie.
TEST(Readsepticbz, ValuesBelowTheirThresholdsTakeTheirDefaults) {
    TempProject tp("input/subfiles");
    for (int line : {8, 12, 19, 23}) TempProject::set_line(kSep, line, "-1e30   | X");
    auto p = read_sep();
    EXPECT_FLOAT_EQ(p->bz_z(kJ), 500.0f);
    EXPECT_FLOAT_EQ(p->bio_bd(kJ), 1000.0f);
    EXPECT_FLOAT_EQ(p->coeff_mrt(kJ), 0.025f);
    EXPECT_FLOAT_EQ(p->coeff_nitr(kJ), 0.086f);
}

// ---------------------------------------------------------------- snow

void read_sno(Parm& p) {
    p.units.open_read(113, kSno);
    readsno(p);
}

std::unique_ptr<Parm> sno_parm() {
    auto p = sized();
    p->sftmp = 1.1f;
    p->smtmp = 0.4f;
    p->smfmx = 4.5f;
    p->smfmn = 4.4f;
    p->timp = 0.9f;
    return p;
}

// A band temperature of 0 counts as not given and takes the basin value; a
// sub-zero one is a real temperature and stays. Melt and lag factors of 0
// or below take the basin value.
TEST(Readsno, CompleteFileAndBasinValuesForBandsNotGiven) {
    TempProject tp("input/subfiles");
    TempProject::set_line(kSno, 3, "   0.500  -2.000   0.500   0.500   0.500   0.500   0.500   0.500   0.500   0.000");
    TempProject::set_line(kSno, 4, "  -5.500   5.500   5.500   5.500   5.500   0.000   0.000   0.000   0.000   0.000");
    auto p = sno_parm();
    read_sno(*p);
    const Parm& q = *p;
    EXPECT_FLOAT_EQ(q.sub_sftmp(1, kSub), 1.5f);
    EXPECT_FLOAT_EQ(q.sub_sftmp(2, kSub), 1.0f);
    EXPECT_FLOAT_EQ(q.sub_sftmp(3, kSub), -1.0f);  // a real sub-zero snowfall temperature
    EXPECT_FLOAT_EQ(q.sub_smtmp(2, kSub), -2.0f);  // and melt temperature
    EXPECT_FLOAT_EQ(q.sub_smtmp(10, kSub), 0.4f);  // 0: the basin value
    EXPECT_FLOAT_EQ(q.sub_smfmx(1, kSub), 4.5f);   // a negative melt factor: the basin value
    EXPECT_FLOAT_EQ(q.sub_sftmp(5, kSub), 2.0f);
    EXPECT_FLOAT_EQ(q.sub_sftmp(10, kSub), 1.1f);
    EXPECT_FLOAT_EQ(q.sub_smtmp(7, kSub), 0.5f);
    EXPECT_FLOAT_EQ(q.sub_smfmx(5, kSub), 5.5f);
    EXPECT_FLOAT_EQ(q.sub_smfmx(6, kSub), 4.5f);
    EXPECT_FLOAT_EQ(q.sub_smfmn(10, kSub), 1.25f);
    EXPECT_FLOAT_EQ(q.sub_timp(4, kSub), 0.8f);
    EXPECT_EQ(q.sub_sftmp(1, 1), 0.0f);  // another subbasin
    EXPECT_FALSE(q.units.is_open(113));
}

TEST(Readsno, TitleOnlyAndImpliedDecimals) {
    {
        TempProject tp("input/subfiles");
        TempProject::keep_lines(kSno, 1);
        auto p = sno_parm();
        p->sub_smtmp(4, kSub) = 0.7f;  // set before: kept
        read_sno(*p);
        EXPECT_FLOAT_EQ(p->sub_smtmp(4, kSub), 0.7f);
        EXPECT_FLOAT_EQ(p->sub_smtmp(3, kSub), 0.4f);
        for (int b = 1; b <= 10; ++b) {
            EXPECT_FLOAT_EQ(p->sub_sftmp(b, kSub), 1.1f);
            EXPECT_FLOAT_EQ(p->sub_timp(b, kSub), 0.9f);
        }
    }
    {
        // No decimal point: three implied decimals; an unreadable band
        // keeps its value and the line after is still read.
        TempProject tp("input/subfiles");
        TempProject::set_line(kSno, 2, "    2500   1.000");
        TempProject::set_line(kSno, 3, "   0.600     x.y   0.600");
        auto p = sno_parm();
        read_sno(*p);
        EXPECT_FLOAT_EQ(p->sub_sftmp(1, kSub), 2.5f);
        EXPECT_FLOAT_EQ(p->sub_sftmp(3, kSub), 1.1f);
        EXPECT_FLOAT_EQ(p->sub_smfmx(1, kSub), 5.5f);
    }
}

TEST(ReadsnoDeath, MissingTitle) {
    TempProject tp("input/subfiles");
    TempProject::keep_lines(kSno, 0);
    EXPECT_EXIT(read_sno(*sno_parm()), ::testing::ExitedWithCode(1), "unit 113.*sub.sno");
}

// A band value outside its bounds ends the run naming the file, the line,
// the variable, the band and the value.
TEST(ReadsnoDeath, ValuesOutsideTheirBoundsEndTheRun) {
    const BoundCase cases[] = {
        {2, "   1.500   1.000  1.0e38", "line 2: SUB_SFTMP \\(band 3\\) 1e\\+38 is outside -100 to 100"},
        {3, "-200.000", "line 3: SUB_SMTMP \\(band 1\\) -200 is outside -100 to 100"},
        {5, "   1.250  1.0e20", "line 5: SUB_SMFMN \\(band 2\\) 1e\\+20 is above 100"},
        {6, "   5.000", "line 6: SUB_TIMP \\(band 1\\) 5 is above 1"},
    };
    expect_bounds_end_the_run(
        {.folder = "input/subfiles", .file = kSno, .prefix = "unit 113, file \"sub\\.sno\", "}, cases,
        [] { read_sno(*sno_parm()); });
}

// ---------------------------------------------------------------- water use

void read_wus(Parm& p) {
    p.units.open_read(105, kWus);
    readwus(p);
}

std::unique_ptr<Parm> wus_parm() {
    auto p = sized();
    p->nhru = 1;
    p->hrutot(kSub) = 2;  // HRUs 2 and 3
    return p;
}

TEST(Readwus, CompleteFile) {
    TempProject tp("input/subfiles");
    auto p = wus_parm();
    read_wus(*p);
    const Parm& q = *p;
    for (int h = 2; h <= 3; ++h) {
        for (int m = 1; m <= 12; ++m) {
            EXPECT_FLOAT_EQ(q.wupnd(m, h), static_cast<float>(m)) << h << " " << m;
            EXPECT_FLOAT_EQ(q.wushal(m, h), static_cast<float>(19 + m)) << h << " " << m;
            EXPECT_FLOAT_EQ(q.wudeep(m, h), m <= 6 ? 40.0f : 41.0f) << h << " " << m;
        }
    }
    for (int m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(q.wurch(m, kSub), m <= 6 ? 0.5f : 1.5f) << m;
    for (int h : {1, 4}) EXPECT_EQ(q.wupnd(1, h), 0.0f) << h;  // HRUs of other subbasins
    EXPECT_EQ(q.ihru, 3);
    EXPECT_FALSE(q.units.is_open(105));
}

TEST(Readwus, ShortFilesAndASecondSubbasin) {
    TempProject tp("input/subfiles");
    // Subbasin 2 reads the whole file first.
    auto p = wus_parm();
    read_wus(*p);
    // Then a second subbasin (1, HRU 4) with only the pond lines.
    TempProject::keep_lines(kWus, 5);
    TempProject::set_line(kWus, 4, "       2.5");  // one implied decimal: "25" reads 2.5 too
    p->i = 1;
    p->nhru = 3;
    p->hrutot(1) = 1;
    p->wurch(3, 1) = 9.0f;  // an earlier value
    read_wus(*p);
    EXPECT_FLOAT_EQ(p->wupnd(1, 4), 2.5f);
    EXPECT_EQ(p->wupnd(2, 4), 0.0f);
    EXPECT_FLOAT_EQ(p->wupnd(12, 4), 12.0f);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(p->wushal(m, 4), 0.0f) << m;  // not inherited from subbasin 2
        EXPECT_EQ(p->wudeep(m, 4), 0.0f) << m;
    }
    EXPECT_FLOAT_EQ(p->wurch(3, 1), 9.0f);
    EXPECT_FLOAT_EQ(p->wushal(1, 2), 20.0f);  // subbasin 2's HRUs untouched
    EXPECT_EQ(p->ihru, 4);

    TempProject::set_line(kWus, 4, "        25");
    read_wus(*p);
    EXPECT_FLOAT_EQ(p->wupnd(1, 4), 2.5f);

    // An empty file: nothing withdrawn; no HRUs leaves ihru alone.
    TempProject::keep_lines(kWus, 0);
    p->hrutot(1) = 0;
    p->ihru = 9;
    read_wus(*p);
    EXPECT_EQ(p->ihru, 9);
    p->hrutot(1) = 1;
    read_wus(*p);
    EXPECT_EQ(p->wupnd(12, 4), 0.0f);
}

TEST(ReadwusDeath, MoreHrusThanTheTable) {
    TempProject tp("input/subfiles");
    EXPECT_EXIT(
        {
            auto p = wus_parm();
            p->hrutot(kSub) = 4;  // HRUs 2..5 in a table of 4
            read_wus(*p);
        },
        ::testing::ExitedWithCode(1), "sub.wus.*HRUs 2 to 5; the HRU table holds 4");
}

// A withdrawal outside its bounds ends the run naming the file, the line,
// the month and the value; a negative shallow-aquifer withdrawal is a
// recharge and is taken.
TEST(ReadwusDeath, WithdrawalsOutsideTheirBoundsEndTheRun) {
    const BoundCase cases[] = {
        {4, "       1.0   -1.0e38", "line 4: WUPND \\(month 2\\) -1e\\+38 is outside 0 to 1e\\+06"},
        {7, "       1.5       1.5    1.0e20", "line 7: WURCH \\(month 9\\) 1e\\+20 is outside 0 to 1e\\+06"},
        {9, "  -1.0e38", "line 9: WUSHAL \\(month 7\\) -1e\\+38 is outside -1e\\+06 to 1e\\+06"},
        {10, "      -5.0", "line 10: WUDEEP \\(month 1\\) -5 is outside 0 to 1e\\+06"},
    };
    expect_bounds_end_the_run(
        {.folder = "input/subfiles", .file = kWus, .prefix = "unit 105, file \"sub\\.wus\", "}, cases,
        [] { read_wus(*wus_parm()); });
    TempProject tp("input/subfiles");
    TempProject::set_line(kWus, 8, "      -5.0");
    auto p = wus_parm();
    read_wus(*p);
    EXPECT_FLOAT_EQ(p->wushal(1, 2), -5.0f);
}

}  // namespace
}  // namespace zelk
