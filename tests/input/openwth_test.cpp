// Measured weather files: gauge elevations across files, the column layouts
// of daily and sub-daily runs, the positioning at the first data record,
// blank names, and the fatal cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input.h"
#include "master_fixture.h"
#include "state/parm.h"
#include "support/units.h"

namespace zelk {
namespace {

using namespace testing_master;

constexpr const char* kFixture = "input/master";

std::string next_line(Parm& p, int unit) {
    std::string s;
    EXPECT_EQ(p.units.unit(UnitRole::weather, unit).read_line(s), ReadStatus::ok) << unit;
    return s;
}

// Three precipitation files of 5 gauges and 12 gauges in all: the last file
// gives only its first two.
TEST(Openwth, GaugeElevationsAcrossFiles) {
    ProjectCopy dir(kFixture);
    auto pp = sized_record(3, 12);
    Parm& p = *pp;
    p.nrgage = 3;
    p.nrgfil = 5;
    p.nrtot = 12;
    p.rfile(1) = "pcp1.pcp";
    p.rfile(2) = "pcp2.pcp";
    p.rfile(3) = "pcp3.pcp";
    p.ntgage = 2;
    p.ntgfil = 2;
    p.nttot = 5;
    p.tfile(1) = "tmp1.tmp";
    p.tfile(2) = "tmp2.tmp";
    openwth(p);

    const std::vector<int> elevp = {111, 222, 333, 444, 555, 601, 602, 603, 604, 605, 711, 712};
    for (int g = 1; g <= 12; ++g) EXPECT_EQ(p.elevp(g), elevp[g - 1]) << g;
    // Temperature elevations are 10 columns wide from column 8 on.
    const std::vector<int> elevt = {250, 300, 1250, 1300, 1350};
    for (int g = 1; g <= 5; ++g) EXPECT_EQ(p.elevt(g), elevt[g - 1]) << g;
    EXPECT_EQ(p.elevt(6), 0);

    // Each file waits at its first data record.
    EXPECT_EQ(next_line(p, 101).substr(0, 7), "2001001");
    EXPECT_EQ(next_line(p, 103).substr(0, 7), "2001001");
    EXPECT_EQ(next_line(p, 119).substr(0, 7), "2001001");
    EXPECT_EQ(next_line(p, 120).substr(0, 7), "2001001");
}

// A last file beyond the total adds no gauge, yet its elevation line is
// passed over like any other, so it too waits at its first data record.
TEST(Openwth, LastFileWithoutGauges) {
    ProjectCopy dir(kFixture);
    auto pp = sized_record(3, 10);
    Parm& p = *pp;
    p.nrgage = 3;
    p.nrgfil = 5;
    p.nrtot = 8;
    p.rfile(1) = "pcp1.pcp";
    p.rfile(2) = "pcp2.pcp";
    p.rfile(3) = "pcp3.pcp";
    openwth(p);
    EXPECT_EQ(p.elevp(10), 605);
    EXPECT_EQ(next_line(p, 103).substr(0, 7), "2001001");
}

// A sub-daily run reads the precipitation elevations from column 13 on.
TEST(Openwth, SubdailyPrecipitationColumns) {
    ProjectCopy dir(kFixture);
    auto pp = sized_record(3, 5);
    Parm& p = *pp;
    p.ievent = 1;
    p.nrgage = 1;
    p.nrgfil = 5;
    p.nrtot = 5;
    p.rfile(1) = "pcp1.pcp";
    openwth(p);
    const std::vector<int> elevp = {222, 333, 444, 555, 0};
    for (int g = 1; g <= 5; ++g) EXPECT_EQ(p.elevp(g), elevp[g - 1]) << g;
}

// A blank name opens nothing and its gauges keep elevation 0; the other
// files are opened on their own units.
TEST(Openwth, BlankNameOpensNothing) {
    ProjectCopy dir(kFixture);
    auto pp = sized_record(3, 15);
    Parm& p = *pp;
    p.nrgage = 3;
    p.nrgfil = 5;
    p.nrtot = 15;
    p.rfile(1) = "pcp1.pcp";
    p.rfile(3) = "pcp3.pcp";
    openwth(p);
    EXPECT_TRUE(p.units.is_open(UnitRole::weather, 101));
    EXPECT_FALSE(p.units.is_open(UnitRole::weather, 102));
    EXPECT_TRUE(p.units.is_open(UnitRole::weather, 103));
    for (int g = 6; g <= 10; ++g) EXPECT_EQ(p.elevp(g), 0) << g;
    EXPECT_EQ(p.elevp(5), 555);
    EXPECT_EQ(p.elevp(11), 711);
    EXPECT_FALSE(p.units.is_open(UnitRole::weather, 137));
    EXPECT_FALSE(p.units.is_open(UnitRole::weather, 140));
}

// Radiation, humidity, wind and evapotranspiration files: one heading line.
TEST(Openwth, SeriesFilesPassOneHeading) {
    ProjectCopy dir(kFixture);
    auto pp = sized_record();
    Parm& p = *pp;
    p.slrfile = "solar.slr";
    p.rhfile = "hmd.hmd";
    p.wndfile = "wind.wnd";
    p.petfile = "pet.pet";
    openwth(p);
    EXPECT_EQ(next_line(p, 137), "2001001 15.0 16.0");
    EXPECT_EQ(next_line(p, 138), "2001001  0.60  0.70");
    EXPECT_EQ(next_line(p, 139), "2001001  3.20  2.10");
    EXPECT_EQ(next_line(p, 140), "2001001  4.0");
}

// The weather units have their own numbers: an open plain unit of the same
// number (the master file reader's unit 101, say) is not displaced.
TEST(Openwth, WeatherUnitsKeepTheirOwnStreams) {
    ProjectCopy dir(kFixture);
    auto pp = sized_record();
    Parm& p = *pp;
    p.units.open_read(101, "fig.fig");
    p.nrgage = 1;
    p.nrgfil = 5;
    p.nrtot = 5;
    p.rfile(1) = "pcp1.pcp";
    openwth(p);
    std::string s;
    ASSERT_EQ(p.units.unit(101).read_line(s), ReadStatus::ok);
    EXPECT_EQ(s, "finish         0");
    EXPECT_EQ(next_line(p, 101).substr(0, 7), "2001001");
}

// The fixture project: its master file read, then its weather files opened.
TEST(Openwth, FixtureProject) {
    ProjectCopy dir("project");
    auto pp = sized_record(1, 1);
    Parm& p = *pp;
    readfile(p);
    openwth(p);
    EXPECT_EQ(p.elevp(1), 250);
    EXPECT_EQ(p.elevt(1), 250);
    EXPECT_EQ(next_line(p, 101), "2001001  0.0");
    EXPECT_EQ(next_line(p, 119).substr(0, 7), "2001001");
    for (int unit : {137, 138, 139, 140}) EXPECT_FALSE(p.units.is_open(UnitRole::weather, unit));
}

// --- Fatal cases -------------------------------------------------------

TEST(OpenwthDeath, TooFewHeadingLines) {
    ProjectCopy dir(kFixture);
    auto p = sized_record();
    p->nrgage = 1;
    p->nrtot = 1;
    p->nrgfil = 1;
    p->rfile(1) = "short.pcp";
    EXPECT_EXIT(openwth(*p), ::testing::ExitedWithCode(1), "unit 101.*short\\.pcp");
}

TEST(OpenwthDeath, MissingFile) {
    ProjectCopy dir(kFixture);
    auto p = sized_record();
    p->slrfile = "nosuch.slr";
    EXPECT_EXIT(openwth(*p), ::testing::ExitedWithCode(1), "nosuch\\.slr\" does not exist");
    EXPECT_FALSE(fs::exists("nosuch.slr"));
}

TEST(OpenwthDeath, UnreadableElevation) {
    ProjectCopy dir(kFixture);
    set_line("tmp1.tmp", 4, "Elev          250     three");
    auto p = sized_record();
    p->ntgage = 1;
    p->ntgfil = 2;
    p->nttot = 2;
    p->tfile(1) = "tmp1.tmp";
    EXPECT_EXIT(openwth(*p), ::testing::ExitedWithCode(1), "unit 119.*tmp1\\.tmp.*line 4");
}

// Gauge counts that would run past the gauge tables end the run naming the
// file and the limit.
TEST(OpenwthDeath, MoreGaugesThanTheTablesHold) {
    ProjectCopy dir(kFixture);
    auto p = sized_record(3, 8);
    p->nrgage = 2;
    p->nrgfil = 5;
    p->nrtot = 10;
    p->rfile(1) = "pcp1.pcp";
    p->rfile(2) = "pcp2.pcp";
    EXPECT_EXIT(openwth(*p), ::testing::ExitedWithCode(1),
                "precipitation file \"pcp2\\.pcp\" holds gauges 6 to 10.* 8 gauge columns");
}

TEST(OpenwthDeath, MoreThanEighteenFiles) {
    ProjectCopy dir(kFixture);
    auto p = sized_record();
    p->ntgage = 19;
    EXPECT_EXIT(openwth(*p), ::testing::ExitedWithCode(1), "at most 18");
}

}  // namespace
}  // namespace zelk
