// Urban structural practice files: a real value outside its bounds ends the
// run naming the file, the line, the variable and the value; a value that
// the sizing replaces when it is 0, too small or too large is taken as read.
#include <gtest/gtest.h>

#include <string>

#include "input/input.h"
#include "startup_fixture.h"

namespace zelk {
namespace {

using startup_test::make_parm;
using startup_test::TempProject;
using ::testing::ExitedWithCode;

constexpr int kSub = 2;

std::unique_ptr<Parm> practice_parm() {
    SmallCounts c;
    c.mhru = 4;
    c.msub = 2;
    auto p = make_parm(c);
    p->i = kSub;
    p->ievent = 1;
    return p;
}

// Opens unit 104 on `file` and reads it with `reader`, as the pond reader
// does for each practice file it names.
void read_practice(Parm& p, const char* file, bool (*reader)(Parm&)) {
    p.units.open_read(104, file);
    reader(p);
}

TEST(UrbanPracticeFilesDeath, ValuesOutsideTheirBoundsEndTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* file;
        bool (*reader)(Parm&);
        int line;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"Det01.dpd", readdpd, 25, "  0.6  0.0  0.6 | DTP_CDIS",
         "Det01\\.dpd\", line 25: DTP_CDIS \\(basin or stage 2\\) 0 is outside 1e-06 to 100"},
        {"Det01.dpd", readdpd, 21, "  0.5  1e38  1.2 | DTP_DEPWEIR",
         "line 21: DTP_DEPWEIR \\(basin or stage 2\\) 1e\\+38 is outside 0 to 1000"},
        {"WetP01.wpd", readwpd, 7, "        1.50    | WTP_HYDEFF", "WetP01\\.wpd\", line 7: WTP_HYDEFF 1\\.5 is outside 0 to 1"},
        {"Ri_Basins.rib", readrib, 11, "  0.0  -10.0 | RI_QI",
         "Ri_Basins\\.rib\", line 11: RI_QI \\(basin or stage 2\\) -10 is outside 0 to 1e\\+12"},
        {"SedFil01.sfb", readsfb, 11, " -99999 | SP_PVOL",
         "SedFil01\\.sfb\", line 11: SP_PVOL \\(basin or stage 1\\) -99999 is outside 0 to 1e\\+12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TempProject tp("input/pnd");
        TempProject::set_line(c.file, c.line, c.text);
        auto p = practice_parm();
        EXPECT_EXIT(read_practice(*p, c.file, c.reader), ExitedWithCode(1), c.message);
    }
}

// Values below the sizing's thresholds: the evaporation coefficient and
// design discharge of 0 or less, the retention basin's small volume, the
// filter's low porosity.
TEST(UrbanPracticeFiles, ValuesThatTheSizingReplacesAreNotRefused) {
    TempProject tp("input/pnd");
    TempProject::set_line("Det01.dpd", 5, "   -1e38    | DTP_EVRSV");
    TempProject::set_line("Det01.dpd", 24, " -99999  0.8  2.5 | DTP_FLOWRATE");
    TempProject::set_line("Ri_Basins.rib", 10, " -1e30 900.0 | RI_VOL");
    auto p = practice_parm();
    read_practice(*p, "Det01.dpd", readdpd);
    read_practice(*p, "Ri_Basins.rib", readrib);
    EXPECT_EQ(p->dtp_evrsv(kSub), -1e38f);
    EXPECT_EQ(p->dtp_flowrate(kSub, 1), -99999.0f);
    EXPECT_EQ(p->ri_vol(kSub, 1), -1e30f);
}

}  // namespace
}  // namespace zelk
