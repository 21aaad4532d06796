// Pond and wetland file reader: the complete file copied to every HRU of
// the subbasin, defaults of missing lines, the volume and nutrient rules,
// the heading-or-value line of the particle size, the practice file names
// kept across files, and the fatal cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/initialise.h"
#include "input/input.h"
#include "bound_cases.h"
#include "startup_fixture.h"

namespace zelk {
namespace {

using startup_test::BoundCase;
using startup_test::expect_bounds_end_the_run;
using startup_test::make_parm;
using startup_test::TempProject;
using ::testing::ExitedWithCode;

constexpr const char* kPnd = "sub2.pnd";
constexpr int kSub = 2;  // the subbasin read; its HRUs are 2 and 3 of 4

std::unique_ptr<Parm> sized(int mhru = 4) {
    SmallCounts c;
    c.mhru = mhru;
    c.msub = 2;
    auto p = make_parm(c);
    p->i = kSub;
    p->nhru = 1;
    p->hrutot(kSub) = 2;
    return p;
}

void read_pnd(Parm& p) {
    p.units.open_read(104, kPnd);
    readpnd_file(p);
}

std::unique_ptr<Parm> read_pnd() {
    auto p = sized();
    read_pnd(*p);
    return p;
}

TEST(Readpnd, CompleteFileIntoEveryHruOfTheSubbasin) {
    TempProject tp("input/pnd");
    auto p = read_pnd();
    const Parm& q = *p;
    for (int j : {2, 3}) {
        SCOPED_TRACE(j);
        EXPECT_FLOAT_EQ(q.pnd_fr(j), 0.25f);
        EXPECT_FLOAT_EQ(q.pnd_psa(j), 2.0f);
        EXPECT_FLOAT_EQ(q.pnd_pvol(j), 4.0f);
        EXPECT_FLOAT_EQ(q.pnd_esa(j), 3.0f);
        EXPECT_FLOAT_EQ(q.pnd_evol(j), 6.0f);
        EXPECT_FLOAT_EQ(q.pnd_vol(j), 2.5f);
        EXPECT_FLOAT_EQ(q.pnd_sed(j), 40.0f);
        EXPECT_FLOAT_EQ(q.pnd_nsed(j), 20.0f);
        EXPECT_FLOAT_EQ(q.pnd_k(j), 0.5f);
        EXPECT_EQ(q.iflod1(j), 4);
        EXPECT_EQ(q.iflod2(j), 9);
        EXPECT_EQ(q.ndtarg(j), 10);
        EXPECT_FLOAT_EQ(q.psetlp(1, j), 0.1f);  // m/year -> m/day
        EXPECT_FLOAT_EQ(q.psetlp(2, j), 0.2f);
        EXPECT_FLOAT_EQ(q.nsetlp(1, j), 0.05f);
        EXPECT_FLOAT_EQ(q.nsetlp(2, j), 0.01f);
        EXPECT_FLOAT_EQ(q.chlap(j), 0.8f);
        EXPECT_FLOAT_EQ(q.seccip(j), 1.2f);
        EXPECT_FLOAT_EQ(q.pnd_no3(j), 12.5f);  // mg/L x 10 x 2.5 (10^4 m3) = kg
        EXPECT_FLOAT_EQ(q.pnd_solp(j), 2.5f);
        EXPECT_FLOAT_EQ(q.pnd_orgn(j), 25.0f);
        EXPECT_FLOAT_EQ(q.pnd_orgp(j), 5.0f);
        EXPECT_FLOAT_EQ(q.velsetlp(j), 0.9864f);  // d50 of 10 um
        EXPECT_EQ(q.ipnd1(j), 5);
        EXPECT_EQ(q.ipnd2(j), 10);
        EXPECT_FLOAT_EQ(q.wet_fr(j), 0.1f);
        EXPECT_FLOAT_EQ(q.wet_nsa(j), 1.5f);
        EXPECT_FLOAT_EQ(q.wet_nvol(j), 4.0f);
        EXPECT_FLOAT_EQ(q.wet_mxsa(j), 2.5f);
        EXPECT_FLOAT_EQ(q.wet_mxvol(j), 7.0f);
        EXPECT_FLOAT_EQ(q.wet_vol(j), 3.0f);
        EXPECT_FLOAT_EQ(q.wet_sed(j), 30.0f);
        EXPECT_FLOAT_EQ(q.wet_nsed(j), 15.0f);
        EXPECT_FLOAT_EQ(q.wet_k(j), 0.3f);
        EXPECT_FLOAT_EQ(q.psetlw(1, j), 0.02f);
        EXPECT_FLOAT_EQ(q.psetlw(2, j), 0.04f);
        EXPECT_FLOAT_EQ(q.nsetlw(1, j), 0.06f);
        EXPECT_FLOAT_EQ(q.nsetlw(2, j), 0.08f);
        EXPECT_FLOAT_EQ(q.chlaw(j), 0.9f);
        EXPECT_FLOAT_EQ(q.secciw(j), 1.1f);
        EXPECT_FLOAT_EQ(q.wet_no3(j), 12.0f);  // mg/L x 10 x 3.0
        EXPECT_FLOAT_EQ(q.wet_solp(j), 1.5f);
        EXPECT_FLOAT_EQ(q.wet_orgn(j), 24.0f);
        EXPECT_FLOAT_EQ(q.wet_orgp(j), 9.0f);
        EXPECT_FLOAT_EQ(q.evpnd(j), 0.7f);
        EXPECT_FLOAT_EQ(q.evwet(j), 0.5f);
    }
    // Other subbasins' HRUs are not touched.
    for (int j : {1, 4}) {
        EXPECT_EQ(q.pnd_fr(j), 0.0f);
        EXPECT_EQ(q.ndtarg(j), 0);
        EXPECT_EQ(q.evwet(j), 0.0f);
    }
    // Names as written (case kept), column 13 the last.
    EXPECT_EQ(q.dpd_file, "Det01.dpd");
    EXPECT_EQ(q.wpd_file, "WetP01.wpd");
    EXPECT_EQ(q.rib_file, "Ri_Basins.rib");
    EXPECT_EQ(q.sfb_file, "SedFil01.sfb");
    EXPECT_EQ(q.ihru, 3);
    EXPECT_FALSE(q.units.is_open(104));
}

TEST(Readpnd, MissingLinesLeaveZeroAndTheDefaults) {
    for (int kept : {0, 2}) {
        SCOPED_TRACE(kept);
        TempProject tp("input/pnd");
        TempProject::keep_lines(kPnd, kept);
        auto p = sized();
        p->dpd_file = "old.dpd";
        p->sfb_file = "old.sfb";
        read_pnd(*p);
        const Parm& q = *p;
        struct Case {
            const char* name;
            float got;
            float expected;
        };
        for (int j : {2, 3}) {
            const Case cases[] = {
                {"pnd_fr", q.pnd_fr(j), 0.0f},     {"pnd_pvol", q.pnd_pvol(j), 0.0f},
                {"pnd_vol", q.pnd_vol(j), 0.0f},   {"pnd_no3", q.pnd_no3(j), 0.0f},
                {"psetlp", q.psetlp(1, j), 0.0f},  {"wet_fr", q.wet_fr(j), 0.0f},
                {"wet_vol", q.wet_vol(j), 0.0f},   {"wet_orgp", q.wet_orgp(j), 0.0f},
                {"ndtarg", static_cast<float>(q.ndtarg(j)), 15.0f},
                {"chlap", q.chlap(j), 1.0f},       {"seccip", q.seccip(j), 1.0f},
                {"chlaw", q.chlaw(j), 1.0f},       {"secciw", q.secciw(j), 1.0f},
                {"evpnd", q.evpnd(j), 0.6f},       {"evwet", q.evwet(j), 0.6f},
                {"velsetlp", q.velsetlp(j), 0.0f}, {"ipnd1", static_cast<float>(q.ipnd1(j)), 0.0f},
            };
            for (const Case& c : cases) EXPECT_FLOAT_EQ(c.got, c.expected) << c.name << " of HRU " << j;
        }
        // The names of the subbasin read before are not taken over.
        EXPECT_TRUE(q.dpd_file.blank());
        EXPECT_TRUE(q.sfb_file.blank());
        EXPECT_EQ(q.ihru, 3);
    }
}

TEST(Readpnd, FileEndingPartWayKeepsWhatWasRead) {
    struct Case {
        int kept;
        float evwet;
        const char *dpd, *rib, *sfb;
    };
    const Case cases[] = {
        {30, 0.6f, "", "", ""},                      // stops in the wetland block
        {50, 0.5f, "", "", ""},                      // label line only
        {54, 0.5f, "Det01.dpd", "", ""},             // two names
        {56, 0.5f, "Det01.dpd", "Ri_Basins.rib", ""},  // last name missing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        TempProject tp("input/pnd");
        TempProject::keep_lines(kPnd, c.kept);
        auto p = sized();
        p->dpd_file = "old.dpd";
        p->rib_file = "old.rib";
        p->sfb_file = "old.sfb";
        read_pnd(*p);
        EXPECT_FLOAT_EQ(p->wet_fr(3), 0.1f);
        EXPECT_FLOAT_EQ(p->wet_nsa(3), 1.5f);
        EXPECT_FLOAT_EQ(p->wet_nvol(3), c.kept > 30 ? 4.0f : 0.0f);
        EXPECT_FLOAT_EQ(p->evwet(3), c.evwet);
        EXPECT_EQ(p->dpd_file, c.dpd);
        EXPECT_EQ(p->rib_file, c.rib);
        EXPECT_EQ(p->sfb_file, c.sfb);
        EXPECT_FALSE(p->units.is_open(104));
    }
}

TEST(Readpnd, VolumesCappedAndNutrientMassesFromTheStoredVolumes) {
    TempProject tp("input/pnd");
    TempProject::set_line(kPnd, 8, "5.0   | initial volume above the principal spillway");
    TempProject::set_line(kPnd, 34, "5.0  | initial volume above the normal level");
    auto p = read_pnd();
    EXPECT_FLOAT_EQ(p->pnd_vol(2), 4.0f);
    EXPECT_FLOAT_EQ(p->pnd_no3(2), 20.0f);  // 0.5 x 10 x 4.0
    EXPECT_FLOAT_EQ(p->pnd_orgp(3), 8.0f);  // 0.2 x 10 x 4.0
    EXPECT_FLOAT_EQ(p->wet_vol(2), 3.8f);   // 0.95 x 4.0
    EXPECT_FLOAT_EQ(p->wet_no3(2), 15.2f);  // 0.4 x 10 x 3.8
    EXPECT_FLOAT_EQ(p->wet_orgn(3), 30.4f);
}

TEST(Readpnd, SecondProjectPassHasNoWetlandDrainage) {
    TempProject tp("input/pnd");
    auto p = sized();
    p->isproj = 2;
    read_pnd(*p);
    EXPECT_EQ(p->wet_fr(2), 0.0f);
    EXPECT_EQ(p->wet_fr(3), 0.0f);
    EXPECT_FLOAT_EQ(p->wet_nsa(2), 1.5f);
    EXPECT_FLOAT_EQ(p->pnd_fr(2), 0.25f);
}

TEST(Readpnd, ParticleSizeLineIsAHeadingOrAValue) {
    struct Case {
        const char* line25;
        float velsetlp;
    };
    const Case cases[] = {
        {"", 0.0f},
        {"      ", 0.0f},
        {"\t", 0.0f},
        {"Inputs used in", 0.0f},
        {"Inputs used in    ", 0.0f},
        {"Median particle size", 0.0f},  // no number: taken as a heading
        {"20.0 | PND_D50", 3.9456f},     // 9864 x 0.02^2
        {"  5,  more", 0.2466f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line25);
        TempProject tp("input/pnd");
        TempProject::set_line(kPnd, 25, c.line25);
        auto p = read_pnd();
        EXPECT_NEAR(p->velsetlp(2), c.velsetlp, 1e-5f);
        // The lines after it are read in their places.
        EXPECT_EQ(p->ipnd1(3), 5);
        EXPECT_EQ(p->ipnd2(3), 10);
        EXPECT_FLOAT_EQ(p->wet_fr(3), 0.1f);
    }
}

TEST(Readpnd, EmptyLinesDoNotCountForFreeFormatValues) {
    {
        // An empty line among the values: every value still in its place.
        TempProject tp("input/pnd");
        auto l = TempProject::lines(kPnd);
        l.insert(l.begin() + 10, "");
        l.insert(l.begin() + 40, "");
        TempProject::write(kPnd, l);
        auto p = read_pnd();
        EXPECT_EQ(p->iflod2(2), 9);
        EXPECT_FLOAT_EQ(p->velsetlp(2), 0.9864f);
        EXPECT_FLOAT_EQ(p->wet_orgp(2), 9.0f);
        EXPECT_FLOAT_EQ(p->evwet(2), 0.5f);
        EXPECT_EQ(p->dpd_file, "Det01.dpd");
    }
    {
        // An empty label line: the name line becomes the label and the
        // next label the name.
        TempProject tp("input/pnd");
        TempProject::set_line(kPnd, 50, "");
        auto p = read_pnd();
        EXPECT_EQ(p->dpd_file, "WPD_FILE | we");
    }
}

TEST(Readpnd, SubbasinWithoutHrusStoresNothing) {
    TempProject tp("input/pnd");
    auto p = sized();
    p->hrutot(kSub) = 0;
    p->ihru = 1;
    read_pnd(*p);
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(p->pnd_fr(j), 0.0f);
    EXPECT_EQ(p->ihru, 1);
    EXPECT_EQ(p->dpd_file, "Det01.dpd");
}

TEST(ReadpndDeath, UnreadableValueOrTooFewHrus) {
    {
        TempProject tp("input/pnd");
        TempProject::set_line(kPnd, 3, "abc    | PND_FR");
        EXPECT_EXIT(read_pnd(), ExitedWithCode(1), "sub2\\.pnd.*line 3.*abc");
    }
    {
        TempProject tp("input/pnd");
        TempProject::set_line(kPnd, 12, "4.5    | IFLOD1");
        EXPECT_EXIT(read_pnd(), ExitedWithCode(1), "sub2\\.pnd.*line 12.*4\\.5");
    }
    {
        TempProject tp("input/pnd");
        TempProject::set_line(kPnd, 47, "--    | WET_ORGP");
        EXPECT_EXIT(read_pnd(), ExitedWithCode(1), "sub2\\.pnd.*line 47");
    }
    {
        TempProject tp("input/pnd");
        auto p = sized(2);  // HRUs 2 and 3 wanted, 2 in the table
        EXPECT_EXIT(read_pnd(*p), ExitedWithCode(1), "sub2\\.pnd.*subbasin 2 has HRUs 2 to 3.*holds 2");
    }
}


// A value outside its bounds ends the run naming the file, the line, the
// variable and the value.
TEST(ReadpndDeath, ValuesOutsideTheirBoundsEndTheRun) {
    const BoundCase cases[] = {
        {3, "1.5", "sub2\\.pnd\", line 3: PND_FR 1\\.5 is outside 0 to 1"},
        {5, "1e38", "line 5: PND_PVOL 1e\\+38 is outside 0 to 1e\\+10"},
        {25, "-99999", "line 25: PND_D50 -99999 is outside 0 to 1e\\+05"},
        {31, "99999999999999999999", "line 31: WET_NVOL 1e\\+20 is outside 0 to 1e\\+10"},
        {34, "-1", "line 34: WET_VOL -1 is below 0"},
        {41, "-1e38", "line 41: NSETLW2 -1e\\+38 is outside 0 to 1e\\+05"},
        {49, "1e38", "line 49: WETEVCOEFF 1e\\+38 is above 100"},
        // The seasons are bounded by months of the year (0: none given).
        {12, "13", "line 12: IFLOD1 13 is outside 0\\.\\.12"},
        {13, "-1", "line 13: IFLOD2 -1 is outside 0\\.\\.12"},
        {26, "99", "line 26: IPND1 99 is outside 0\\.\\.12"},
        {27, "13", "line 27: IPND2 13 is outside 0\\.\\.12"},
    };
    expect_bounds_end_the_run({.folder = "input/pnd", .file = kPnd, .tail = "    | X"}, cases, [] { read_pnd(); });
}

// Coefficients that take their defaults at 0 or below are not refused.
TEST(Readpnd, CoefficientsBelowZeroTakeTheirDefaults) {
    TempProject tp("input/pnd");
    for (int line : {19, 20, 42, 43, 48, 49}) TempProject::set_line(kPnd, line, "-1e30    | X");
    auto p = read_pnd();
    EXPECT_FLOAT_EQ(p->chlap(2), 1.0f);
    EXPECT_FLOAT_EQ(p->seccip(3), 1.0f);
    EXPECT_FLOAT_EQ(p->chlaw(2), 1.0f);
    EXPECT_FLOAT_EQ(p->secciw(3), 1.0f);
    EXPECT_FLOAT_EQ(p->evpnd(2), 0.6f);
    EXPECT_FLOAT_EQ(p->evwet(3), 0.6f);
}

// The floodplain wetland of a large basin, and its pond, as large as the
// reservoirs' bounds allow.
TEST(Readpnd, WaterBodiesAsLargeAsAReservoirAreNotRefused) {
    TempProject tp("input/pnd");
    const std::pair<int, const char*> lines[] = {
        {4, "6.0e7"}, {5, "8.0e9"}, {6, "9.0e7"}, {7, "1.0e10"}, {8, "5.0e9"},
        {30, "9.0e7"}, {31, "5.0e9"}, {32, "1.0e8"}, {33, "9.0e9"}, {34, "4.0e9"},
    };
    for (const auto& [line, text] : lines) TempProject::set_line(kPnd, line, std::string(text) + "    | X");
    auto p = read_pnd();
    EXPECT_FLOAT_EQ(p->pnd_psa(2), 6.0e7f);
    EXPECT_FLOAT_EQ(p->pnd_evol(2), 1.0e10f);
    EXPECT_FLOAT_EQ(p->pnd_vol(2), 5.0e9f);
    EXPECT_FLOAT_EQ(p->wet_nsa(3), 9.0e7f);
    EXPECT_FLOAT_EQ(p->wet_mxsa(3), 1.0e8f);
    EXPECT_FLOAT_EQ(p->wet_mxvol(3), 9.0e9f);
    EXPECT_FLOAT_EQ(p->wet_vol(3), 4.0e9f);
}

// Areas and the emergency and maximum volumes of 0 or below take their
// defaults in the impoundment initialisation, and an initial volume above
// the principal or normal volume is cut to it: neither side is refused.
TEST(Readpnd, AreasAndVolumesThatTakeTheirDefaultsOrLimitsAreNotRefused) {
    TempProject tp("input/pnd");
    // (An emergency or maximum volume so far below 0 that it outweighs the
    // principal or normal volume switches the water body off.)
    for (int line : {4, 6, 30, 32}) TempProject::set_line(kPnd, line, "-1e30    | X");
    for (int line : {7, 33}) TempProject::set_line(kPnd, line, "-1    | X");
    for (int line : {8, 34}) TempProject::set_line(kPnd, line, "1e30    | X");
    // Seasons given as 0: the flood season all year, no mid-year settling.
    for (int line : {12, 13, 26, 27}) TempProject::set_line(kPnd, line, "0    | X");
    auto p = read_pnd();
    EXPECT_EQ(p->iflod1(2), 0);
    EXPECT_EQ(p->ipnd2(3), 0);
    EXPECT_FLOAT_EQ(p->pnd_vol(2), 4.0f);   // the principal volume
    EXPECT_FLOAT_EQ(p->wet_vol(2), 3.8f);   // 0.95 of the normal volume
    p->nhru = 3;
    for (int j = 1; j <= 3; ++j) p->hru_fr(j) = 0.5f;
    impnd_init(*p);
    // Principal volume 4 and normal volume 4 (10^4 m3): the emergency and
    // maximum volumes 1.11 of them, the areas 0.08 of them and 1.5 of that;
    // each the HRU's half.
    EXPECT_NEAR(p->pnd_evol(2), 0.5f * 4.44e4f, 0.1f);
    EXPECT_NEAR(p->pnd_psa(2), 0.5f * 0.32f, 1e-6f);
    EXPECT_NEAR(p->pnd_esa(2), 0.5f * 0.48f, 1e-6f);
    EXPECT_NEAR(p->wet_mxvol(3), 0.5f * 4.44e4f, 0.1f);
    EXPECT_NEAR(p->wet_nsa(3), 0.5f * 0.32f, 1e-6f);
    EXPECT_NEAR(p->wet_mxsa(3), 0.5f * 0.48f, 1e-6f);
}

// ---------------------------------------------------------------- urban structural practices

// A daily run names the practice files but reads none of them.
TEST(Readpnd, DailyRunReadsNoPracticeFile) {
    TempProject tp("input/pnd");
    auto p = sized();
    p->ievent = 0;
    read_pnd(*p);
    EXPECT_EQ(p->dpd_file, "Det01.dpd");
    EXPECT_EQ(p->dtp_onoff(kSub), 0);
    EXPECT_EQ(p->wtp_onoff(kSub), 0);
    EXPECT_EQ(p->num_ri(kSub), 0);
    EXPECT_EQ(p->num_sf(kSub), 0);
    EXPECT_FLOAT_EQ(p->ft_por(kSub, 1), 0.4f);  // its initial value
}

// A sub-daily run reads each of the four files into subbasin i.
TEST(Readpnd, SubDailyRunReadsEveryPracticeFile) {
    TempProject tp("input/pnd");
    auto p = sized();
    p->ievent = 1;
    read_pnd(*p);
    const Parm& q = *p;
    const int i = kSub;
    // Detention pond: the three stage types spread over two lines, the
    // lines after them in their places.
    EXPECT_EQ(q.dtp_onoff(i), 1);
    EXPECT_EQ(q.dtp_imo(i), 5);
    EXPECT_EQ(q.dtp_iyr(i), 2001);
    EXPECT_FLOAT_EQ(q.dtp_evrsv(i), 0.7f);
    EXPECT_EQ(q.dtp_numweir(i), 2);
    EXPECT_EQ(q.dtp_numstage(i), 3);
    EXPECT_FLOAT_EQ(q.dtp_coef3(i), 0.4f);
    EXPECT_EQ(q.dtp_weirtype(i, 1), 1);
    EXPECT_EQ(q.dtp_weirtype(i, 2), 2);
    EXPECT_EQ(q.dtp_weirtype(i, 3), 1);
    EXPECT_EQ(q.dtp_weirdim(i, 2), 1);
    EXPECT_FLOAT_EQ(q.dtp_depweir(i, 3), 1.2f);
    EXPECT_FLOAT_EQ(q.dtp_flowrate(i, 3), 2.5f);
    EXPECT_FLOAT_EQ(q.dtp_cdis(i, 3), 0.6f);
    EXPECT_FLOAT_EQ(q.dtp_pcpret(i, 2), 50.0f);
    EXPECT_FLOAT_EQ(q.dtp_cdis(i, 4), 1.0f);  // a stage not given keeps its initial value
    // Wet pond.
    EXPECT_EQ(q.wtp_onoff(i), 1);
    EXPECT_EQ(q.wtp_iyr(i), 2002);
    EXPECT_FLOAT_EQ(q.wtp_sedi(i), 50.0f);
    EXPECT_EQ(q.wtp_dim(i), 1);
    EXPECT_FLOAT_EQ(q.wtp_pvol(i), 3000.0f);
    EXPECT_EQ(q.wtp_sdtype(i), 1);
    EXPECT_FLOAT_EQ(q.wtp_ploss(i), 0.5f);
    // Retention-irrigation basins: three land-use codes separated by a
    // comma and by two blanks.
    EXPECT_EQ(q.num_ri(i), 2);
    EXPECT_EQ(q.num_noirr(i), 3);
    EXPECT_EQ(q.ri_nirr(i, 1), "URHD");
    EXPECT_EQ(q.ri_nirr(i, 2), "UIDU");
    EXPECT_EQ(q.ri_nirr(i, 3), "UCOM");
    EXPECT_FLOAT_EQ(q.ri_fr(i, 2), 0.4f);
    EXPECT_FLOAT_EQ(q.ri_vol(i, 2), 900.0f);
    EXPECT_FLOAT_EQ(q.ri_evrsv(i, 1), 0.7f);
    // Sedimentation-filtration basin.
    EXPECT_EQ(q.num_sf(i), 1);
    EXPECT_EQ(q.sf_typ(i, 1), 1);
    EXPECT_FLOAT_EQ(q.sp_pvol(i, 1), 450.0f);
    EXPECT_EQ(q.ft_qfg(i, 1), 0);
    EXPECT_FLOAT_EQ(q.ft_por(i, 1), 0.35f);
    EXPECT_FLOAT_EQ(q.tss_den(i, 1), 2.6f);
    EXPECT_FLOAT_EQ(q.ft_alp(i, 1), 0.5f);
    EXPECT_FALSE(q.units.is_open(104));
    // The other subbasin is untouched.
    EXPECT_EQ(q.dtp_onoff(1), 0);
}

// A blank name skips its file; a detention pond file that ends early stops
// the files after it; a sedimentation-filtration file may end anywhere
// after its count; a count of 0 still takes one line per value line.
TEST(Readpnd, PracticeFilesEndingEarlyOrNotNamed) {
    {
        TempProject tp("input/pnd");
        TempProject::set_line(kPnd, 51, "");
        auto p = sized();
        p->ievent = 1;
        read_pnd(*p);
        EXPECT_EQ(p->dtp_onoff(kSub), 0);
        EXPECT_EQ(p->wtp_onoff(kSub), 1);
        EXPECT_EQ(p->num_sf(kSub), 1);
    }
    {
        TempProject tp("input/pnd");
        TempProject::keep_lines("Det01.dpd", 20);
        auto p = sized();
        p->ievent = 1;
        read_pnd(*p);
        EXPECT_FLOAT_EQ(p->dtp_wdratio(kSub, 3), 4.0f);  // read before the end
        EXPECT_FLOAT_EQ(p->dtp_depweir(kSub, 1), 0.0f);
        EXPECT_EQ(p->wtp_onoff(kSub), 0);
        EXPECT_EQ(p->num_ri(kSub), 0);
        EXPECT_EQ(p->num_sf(kSub), 0);
        EXPECT_FLOAT_EQ(p->pnd_fr(2), 0.25f);  // the pond values all the same
    }
    {
        TempProject tp("input/pnd");
        TempProject::keep_lines("SedFil01.sfb", 10);
        auto p = sized();
        p->ievent = 1;
        read_pnd(*p);
        EXPECT_FLOAT_EQ(p->sp_sa(kSub, 1), 300.0f);
        EXPECT_FLOAT_EQ(p->sp_pvol(kSub, 1), 0.0f);
        EXPECT_FLOAT_EQ(p->ft_por(kSub, 1), 0.4f);
        EXPECT_FALSE(p->units.is_open(104));
    }
    {
        // No basins: lines 4-32 each take a line, storing nothing.
        TempProject tp("input/pnd");
        TempProject::set_line("SedFil01.sfb", 2, "0   | NUM_SF");
        auto p = sized();
        p->ievent = 1;
        read_pnd(*p);
        EXPECT_EQ(p->num_sf(kSub), 0);
        EXPECT_FLOAT_EQ(p->sf_fr(kSub, 1), 0.0f);
    }
}

// Each subbasin reads the practice files its own pond file names: a pond
// file without names leaves none from the subbasin read before.
TEST(Readpnd, NoPracticeFileOfTheSubbasinReadBefore) {
    TempProject tp("input/pnd");
    auto p = sized();
    p->ievent = 1;
    read_pnd(*p);
    ASSERT_EQ(p->dtp_onoff(kSub), 1);
    TempProject::keep_lines(kPnd, 49);
    p->i = 1;
    p->nhru = 0;
    p->hrutot(1) = 1;
    read_pnd(*p);
    EXPECT_TRUE(p->dpd_file.blank());
    EXPECT_EQ(p->dtp_onoff(1), 0);
    EXPECT_EQ(p->num_sf(1), 0);
}

TEST(ReadpndDeath, PracticeCountsAndValues) {
    struct Case {
        const char* file;
        int line;
        const char* text;
        const char* message;
    } cases[] = {
        {"Det01.dpd", 7, "11  | DTP_NUMSTAGE", "Det01.dpd.*line 7: number of outlet stages 11 is outside 0..10"},
        {"Ri_Basins.rib", 2, "12  | NUM_RI", "Ri_Basins.rib.*number of retention-irrigation basins 12 is outside"},
        {"SedFil01.sfb", 2, "11", "SedFil01.sfb.*number of sedimentation-filtration basins 11"},
        {"WetP01.wpd", 13, "lots | WTP_PVOL", "WetP01.wpd.*line 13.*lots"},
        {"Ri_Basins.rib", 3,
         "A1 A2 A3 A4 A5 A6 A7 A8 A9 B1 B2 B3 B4 B5 B6 B7 B8 B9 C1 C2 C3 C4 C5 C6 C7 C8 C9 D1 D2 D3 D4",
         "Ri_Basins.rib.*line 3: more than the 30 land-use codes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TempProject tp("input/pnd");
        TempProject::set_line(c.file, c.line, c.text);
        auto p = sized();
        p->ievent = 1;
        EXPECT_EXIT(read_pnd(*p), ExitedWithCode(1), c.message);
    }
}

}  // namespace
}  // namespace zelk

namespace zelk {
namespace {

// In a sub-daily run the pond file is followed by the sizing of the
// subbasin's urban practices, which writes their configuration reports;
// a daily run sizes nothing.
TEST(Readpnd, SubDailyRunSizesThePracticesItRead) {
    for (int ievent : {0, 1}) {
        TempProject tp("input/pnd");
        auto p = sized();
        p->ievent = ievent;
        p->idt = 60;
        p->iyr = 2001;
        p->sub_km(kSub) = 2.0f;
        p->sub_ha_urb(kSub) = 10.0f;
        p->sub_ha_imp(kSub) = 4.0f;
        p->units.open_write(UnitRole::output, 77778, "bmp-sedfil.out");
        p->units.open_write(UnitRole::output, 77779, "bmp-ri.out");
        p->units.open_read(104, kPnd);
        readpnd(*p);
        p->units.close_all();
        const std::size_t written =
            TempProject::lines("bmp-sedfil.out").size() + TempProject::lines("bmp-ri.out").size();
        if (ievent == 0) {
            EXPECT_EQ(written, 0u);
        } else {
            EXPECT_GT(written, 0u);
            EXPECT_GT(p->dtp_addon(kSub, 2), 0.0f);  // stage bottoms stacked by the sizing
        }
    }
}

}  // namespace
}  // namespace zelk
