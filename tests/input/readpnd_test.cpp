// Pond and wetland file reader: the complete file copied to every HRU of
// the subbasin, defaults of missing lines, the volume and nutrient rules,
// the heading-or-value line of the particle size, the practice file names
// kept across files, and the fatal cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input.h"
#include "startup_fixture.h"

namespace zelk {
namespace {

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
    readpnd(p);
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

}  // namespace
}  // namespace zelk
