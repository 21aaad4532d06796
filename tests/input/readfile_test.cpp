// Master file reader: a complete "file.cio", the optional tail, the
// defaults, the output files created at start-up and the fatal cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "input/input.h"
#include "input/open_outputs.h"
#include "master_fixture.h"
#include "land/random.h"
#include "state/parm.h"
#include "support/units.h"

namespace zelk {
namespace {

using namespace testing_master;

constexpr const char* kFixture = "input/master";

std::string texts(const Text<4>* w, int n) {
    std::string s;
    for (int k = 0; k < n; ++k) s += std::string(w[k].view());
    return s;
}

// Reads the master file of the working folder and creates the output files
// of the start-up, as the program does (the basin file, read between the
// two, selects only the carbon-model files).
std::unique_ptr<Parm> read_master(int mhru = 3, int mrg = 10) {
    auto p = sized_record(mhru, mrg);
    readfile(*p);
    open_startup_outputs(*p);
    return p;
}

TEST(Readfile, CompleteFile) {
    ProjectCopy dir(kFixture);
    auto pp = sized_record(3, 10);
    Parm& p = *pp;
    readfile(p);

    EXPECT_EQ(texts(p.title.ptr(1), 20), std::string("Test title line one").append(61, ' '));
    EXPECT_EQ(texts(p.title.ptr(21), 20).substr(0, 17), "Second title line");
    EXPECT_EQ(texts(p.title.ptr(41), 20).substr(0, 26), "Third title line, the last");
    EXPECT_EQ(p.nbyr, 3);
    EXPECT_EQ(p.iyr, 2001);
    EXPECT_EQ(p.idaf, 10);
    EXPECT_EQ(p.idal, 300);
    EXPECT_EQ(p.igen, 0);
    EXPECT_EQ(p.pcpsim, 1);
    EXPECT_EQ(p.idt, 60);
    EXPECT_EQ(p.nstep, 24);
    EXPECT_EQ(p.idist, 1);
    EXPECT_FLOAT_EQ(p.rexp, 1.5f);
    EXPECT_EQ(p.nrgage, 2);
    EXPECT_EQ(p.nrtot, 7);
    EXPECT_EQ(p.nrgfil, 4);
    EXPECT_EQ(p.tmpsim, 1);
    EXPECT_EQ(p.ntgage, 1);
    EXPECT_EQ(p.nttot, 3);
    EXPECT_EQ(p.ntgfil, 5);
    EXPECT_EQ(p.slrsim, 1);
    EXPECT_EQ(p.nstot, 2);
    EXPECT_EQ(p.rhsim, 1);
    EXPECT_EQ(p.nhtot, 3);
    EXPECT_EQ(p.wndsim, 2);
    EXPECT_EQ(p.nwtot, 4);
    EXPECT_EQ(p.fcstyr, 2002);
    EXPECT_EQ(p.fcstday, 120);
    EXPECT_EQ(p.fcstcycles, 2);
    // Names of the gauge files in use are lower-cased and left-justified;
    // the others stay as written.
    EXPECT_EQ(p.rfile(1), "pcp1.pcp");
    EXPECT_EQ(p.rfile(2), "pcp2.pcp");
    EXPECT_EQ(p.rfile(3), "Extra3.pcp");
    EXPECT_TRUE(p.rfile(4).blank());
    EXPECT_EQ(p.tfile(1), "tmp1.tmp");
    EXPECT_EQ(p.slrfile, "solar.slr");
    EXPECT_EQ(p.rhfile, "hmd.hmd");
    EXPECT_TRUE(p.wndfile.blank());
    EXPECT_EQ(p.isproj, 0);
    EXPECT_EQ(p.iclb, 3);
    EXPECT_EQ(std::string(p.calfile.view()), "Calib.DAT    ");  // kept as written
    EXPECT_EQ(p.iprint, 2);
    EXPECT_EQ(p.nyskip, 1);
    EXPECT_EQ(p.ilog, 1);
    EXPECT_EQ(p.iprp, 1);
    // Selections: a list with a positive first entry is kept and counted,
    // one starting with 0 selects everything.
    const std::vector<int> ipdvar = {1, 2, 6, 0, 0};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(p.ipdvar(k), ipdvar[k - 1]) << k;
    EXPECT_EQ(p.ipdvar(20), 9);
    EXPECT_EQ(p.ipdvar(21), 0);
    EXPECT_EQ(p.itotr, 4);
    EXPECT_EQ(p.ipdvab(1), 4);
    EXPECT_EQ(p.ipdvab(15), 7);
    EXPECT_EQ(p.itotb, 3);
    for (int k = 1; k <= 78; ++k) EXPECT_EQ(p.ipdvas(k), k);
    EXPECT_EQ(p.itots, 78);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(p.ipdhru(k), k);
    EXPECT_EQ(p.ipdhru(4), 0);
    EXPECT_EQ(p.itoth, 3);
    // Tail.
    EXPECT_EQ(std::string(p.atmofile.view()), "  Atmo.ATM   ");  // kept as written
    EXPECT_EQ(p.iphr, 0);
    EXPECT_EQ(p.isto, 0);
    EXPECT_EQ(p.isol, 0);
    EXPECT_EQ(p.i_subhw, 1);
    EXPECT_EQ(p.septdb, "septwq.dat");
    EXPECT_EQ(p.ia_b, 0);
    EXPECT_EQ(p.ihumus, 1);
    EXPECT_EQ(p.itemp, 0);
    EXPECT_EQ(p.isnow, 0);
    EXPECT_EQ(p.imgt, 0);
    EXPECT_EQ(p.iwtr, 0);
    EXPECT_EQ(p.icalen, 0);

    // Files left open for the readers that follow, under their normalised
    // names; the master file itself is closed.
    EXPECT_FALSE(p.units.is_open(101));
    const std::vector<std::pair<int, std::string>> open = {
        {102, "fig.fig"},   {103, "basins.bsn"}, {104, "plant.dat"}, {105, "till.dat"},
        {106, "pest.dat"},  {107, "fert.dat"},   {108, "urban.dat"}, {109, "fcst.fcst"},
        {122, "lup.dat"}};
    for (const auto& [unit, name] : open) {
        EXPECT_TRUE(p.units.is_open(unit)) << unit;
        EXPECT_EQ(p.units.unit(unit).name(), name) << unit;
    }
    // Named input files that do not exist are not created.
    EXPECT_FALSE(fs::exists("fcst.fcst"));
    EXPECT_FALSE(fs::exists("lup.dat"));
}

// The mixed exponential correction: 10,000 draws from a copy of HRU 1's
// rain-amount stream, whose seeds stay where gcycl left them.
// With a generator offset the stream is the one idg names after shuffling.
TEST(Readfile, RainfallCorrectionUsesACopyOfTheStream) {
    for (int igen : {0, 2}) {
        SCOPED_TRACE(igen);
        ProjectCopy dir(kFixture);
        set_line("file.cio", 13, std::to_string(igen));
        auto p = read_master();
        auto fresh = sized_record(3, 10);
        fresh->igen = igen;
        gcycl(*fresh);
        for (int j = 1; j <= 3; ++j)
            for (int r = 1; r <= 10; ++r) EXPECT_EQ(p->rndseed(r, j), fresh->rndseed(r, j));

        // The mean of (-ln u)^1.5 is gamma(2.5) = 1.3293...
        EXPECT_NEAR(p->rcor, 10100.f / (10000.f * 1.32934f), 0.05f);
    }
    // Without offset the stream is HRU 1's third, seeded 1631331038 and
    // moved on by one draw when the streams are seeded. Worked independently
    // (the 16807 generator in double precision, outside this code): the
    // 10,000 draws after that one give 10100 / sum (-ln u)^1.5 = 0.769669.
    // Another seed or another number of draws moves the fourth digit.
    ProjectCopy dir(kFixture);
    set_line("file.cio", 13, "0");
    auto p = read_master();
    EXPECT_NEAR(p->rcor, 0.769669f, 2e-5f);
}

TEST(Readfile, DefaultsReplaceZeroValues) {
    struct Case {
        int line;
        std::string text;
        std::function<int(const Parm&)> get;
        int expected;
        const char* what;
    };
    const std::vector<Case> cases = {
        {20, "0", [](const Parm& p) { return p.nrgfil; }, 10, "nrgfil"},
        {19, "0", [](const Parm& p) { return p.nrtot; }, 8, "nrtot = nrgfil x nrgage"},
        {24, "0", [](const Parm& p) { return p.ntgfil; }, 10, "ntgfil"},
        {23, "0", [](const Parm& p) { return p.nttot; }, 5, "nttot = ntgage x ntgfil"},
        {33, "0", [](const Parm& p) { return p.fcstcycles; }, 1, "fcstcycles"},
        {31, "0", [](const Parm& p) { return p.fcstcycles; }, 1, "fcstcycles (fcstyr 0)"},
        {31, "0", [](const Parm& p) { return p.fcstyr; }, 0, "fcstyr kept"},
        {15, "0", [](const Parm& p) { return p.nstep; }, 0, "nstep with idt 0"},
        {15, "7", [](const Parm& p) { return p.nstep; }, 205, "nstep with idt 7"},
        {60, "5", [](const Parm& p) { return p.nyskip; }, 2, "nyskip limited to nbyr - 1"},
        {8, "-2147483648", [](const Parm& p) { return int{p.nyskip < 0}; }, 1,
         "nyskip below the lowest year count"},
        {45, "", [](const Parm& p) { return p.fcstyr; }, 0, "fcstyr without forecast file"},
        {45, "", [](const Parm& p) { return p.fcstday; }, 0, "fcstday without forecast file"},
        {45, "", [](const Parm& p) { return p.fcstcycles; }, 2, "fcstcycles kept"},
        {85, "1", [](const Parm& p) { return p.iprint; }, 1, "iprint forced by icalen"},
    };
    for (const Case& c : cases) {
        ProjectCopy dir(kFixture);
        set_line("file.cio", c.line, c.text);
        auto p = read_master();
        EXPECT_EQ(c.get(*p), c.expected) << c.what;
    }
}

TEST(Readfile, ZeroExponentTakesDefault) {
    ProjectCopy dir(kFixture);
    set_line("file.cio", 17, "0.0");
    auto p = read_master();
    EXPECT_FLOAT_EQ(p->rexp, 1.3f);
    EXPECT_GT(p->rcor, 0.8f);  // gamma(2.3) = 1.1667: rcor near 0.866
    EXPECT_LT(p->rcor, 0.93f);
}

TEST(Readfile, OtherRainfallDistributionLeavesCorrection) {
    ProjectCopy dir(kFixture);
    set_line("file.cio", 16, "0");
    set_line("file.cio", 17, "0.0");
    auto p = read_master();
    EXPECT_EQ(p->rexp, 0.f);
    EXPECT_EQ(p->rcor, 0.f);
}

// A project without HRUs: nothing to seed, the neutral rainfall factor and
// no HRU to print.
TEST(Readfile, ProjectWithoutHrus) {
    ProjectCopy dir(kFixture);
    auto p = read_master(0);
    EXPECT_EQ(p->rcor, 1.f);
    EXPECT_EQ(p->itoth, 0);
    EXPECT_EQ(p->ipdhru(1), 0);
}

// Lines 72 on may be missing: every field keeps its start value, and
// "lup.dat" is opened all the same.
TEST(Readfile, MissingTailKeepsDefaults) {
    for (int n : {71, 72, 73}) {
        ProjectCopy dir(kFixture);
        keep_lines("file.cio", n);
        auto p = read_master();
        SCOPED_TRACE(n);
        if (n < 73) {
            EXPECT_TRUE(p->atmofile.blank());
        }
        EXPECT_TRUE(p->septdb.blank());
        EXPECT_EQ(p->iphr + p->isto + p->isol + p->i_subhw + p->ia_b, 0);
        EXPECT_EQ(p->ihumus + p->itemp + p->isnow + p->imgt + p->iwtr + p->icalen, 0);
        EXPECT_TRUE(p->units.is_open(122));
        EXPECT_FALSE(fs::exists("output.wql"));
        EXPECT_TRUE(fs::exists("output.std"));
        EXPECT_TRUE(fs::exists("tolmen.out"));
    }
}

// An unreadable value on the optional lines keeps the field's value and
// the next line is still read.
TEST(Readfile, UnreadableOptionalValueKeepsValue) {
    ProjectCopy dir(kFixture);
    set_line("file.cio", 76, "yes  | ISOL");
    set_line("file.cio", 80, "1.5  | IHUMUS");
    auto p = read_master();
    EXPECT_EQ(p->isol, 0);
    EXPECT_EQ(p->i_subhw, 1);
    EXPECT_EQ(p->ihumus, 0);
    EXPECT_EQ(p->septdb, "septwq.dat");
    EXPECT_FALSE(fs::exists("output.snu"));
    EXPECT_FALSE(fs::exists("output.wql"));
}

const std::vector<std::string> kAlwaysCreated = {
    "input.std", "output.std", "output.hru", "output.pst", "output.sub", "output.rch",
    "output.rsv", "output.sed", "bmp-sedfil.out", "bmp-ri.out", "rch.dat", "hru.dat",
    "sub.dat", "rsv.dat", "hyd.out", "chan.deg", "zelk.qst", "septic.out", "tolmen.out"};

std::vector<std::string> created_outputs(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        if (!fs::exists(fs::path(ZELK_FIXTURES) / kFixture / n)) names.push_back(n);
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Readfile, CreatesOutputFilesWithSwitchesOff) {
    ProjectCopy dir(kFixture);
    set_line("file.cio", 80, "0");
    auto p = read_master();
    p->units.close_all();
    std::vector<std::string> expected = kAlwaysCreated;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(created_outputs(dir.dir()), expected);
}

TEST(Readfile, SwitchOfTwoOpensNothing) {
    ProjectCopy dir(kFixture);
    for (int line : {80, 81, 82, 83, 84}) set_line("file.cio", line, "2");
    set_line("file.cio", 76, "2");
    auto p = read_master();
    p->units.close_all();
    std::vector<std::string> expected = kAlwaysCreated;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(created_outputs(dir.dir()), expected);
}

TEST(Readfile, CreatesEveryOutputFileWithSwitchesOn) {
    ProjectCopy dir(kFixture);
    set_line("file.cio", 55, "1");   // isproj
    set_line("file.cio", 74, "5");   // iphr
    set_line("file.cio", 75, "2");   // isto
    set_line("file.cio", 76, "1");   // isol
    set_line("file.cio", 79, "1");   // ia_b
    for (int line = 80; line <= 84; ++line) set_line("file.cio", line, "1");
    auto p = read_master();
    // Each file on the unit through which its writers find it.
    const std::vector<std::pair<int, std::string>> units = {
        {121, "output.snu"}, {115, "output.snw"}, {24, "input.std"}, {26, "output.std"},
        {28, "output.hru"}, {33333, "outputb.hru"}, {30, "output.pst"}, {31, "output.sub"},
        {66666, "outputb.sub"}, {7, "output.rch"}, {8, "output.rsv"}, {77777, "outputb.rch"},
        {84, "output.sed"}, {77778, "bmp-sedfil.out"}, {77779, "bmp-ri.out"}, {82, "output.wql"},
        {83, "hourq.out"}, {11, "rch.dat"}, {12, "hru.dat"}, {13, "sub.dat"}, {14, "rsv.dat"},
        {11123, "hyd.out"}, {16, "chan.deg"}, {18, "zelk.qst"}, {129, "output.swr"},
        {141, "output.vel"}, {142, "output.dep"}, {143, "output.mgt"}, {29, "output.wtr"},
        {125, "output.pot"}, {19, "output2.std"}, {20, "output2.rch"}, {21, "output2.hru"},
        {22, "output2.rsv"}, {173, "septic.out"}, {2222, "tolmen.out"}};
    for (const auto& [unit, name] : units) {
        EXPECT_TRUE(p->units.is_open(UnitRole::output, unit)) << name;
        EXPECT_EQ(p->units.unit(UnitRole::output, unit).name(), name) << unit;
    }
    p->units.close_all();
    std::vector<std::string> expected = kAlwaysCreated;
    for (const char* n : {"output.snu", "output.snw", "outputb.hru", "outputb.sub", "outputb.rch",
                          "output.wql", "hourq.out", "output.swr", "output.vel", "output.dep",
                          "output.mgt", "output.wtr", "output.pot", "output2.std", "output2.rch",
                          "output2.hru", "output2.rsv"})
        expected.push_back(n);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(created_outputs(dir.dir()), expected);

    EXPECT_EQ(read_lines("output.snu"),
              (std::vector<std::string>{
                  "                        SURFACE       -------  SOIL PROFILE  -------",
                  "       DAY    GISnum    SOL_RSD     SOL_P      NO3      ORG_N     ORG_P        CN",
                  "                         (t/ha)   (kg/ha)   (kg/ha)   (kg/ha)    (kg/ha)"}));
    EXPECT_EQ(read_lines("output.vel"),
              (std::vector<std::string>{"                CH_VEL", "  Day Year       (m/s)"}));
    const std::vector<std::string> mgt = read_lines("output.mgt");
    ASSERT_EQ(mgt.size(), 5u);
    EXPECT_EQ(mgt[0].substr(0, 68),
              "  Sub  Hru  Year   Mon   Day   AREAkm2   crop/fert/pest    Operation");
    EXPECT_EQ(mgt[3], std::string(293, '_'));
    EXPECT_EQ(mgt[4], "");
    EXPECT_EQ(read_lines("output.pot").size(), 2u);
    EXPECT_EQ(read_lines("output.pot")[0].substr(0, 24), " SUB HRU   DAY  YEAR    ");
    EXPECT_EQ(read_lines("output.pot")[1].substr(0, 40), std::string(26, ' ') + "(mm)      (ha)");
    EXPECT_EQ(fs::file_size("outputb.hru"), 0u);
    EXPECT_EQ(fs::file_size("output2.std"), 0u);
}

TEST(Readfile, HeadingsWrittenAtStartUp) {
    ProjectCopy dir(kFixture);
    auto p = read_master();
    p->units.close_all();
    EXPECT_EQ(read_lines("bmp-sedfil.out"),
              (std::vector<std::string>{std::string(18, ' ') + "Sed-Fil Basins Configuration",
                                        std::string(46, ' ')}));
    EXPECT_EQ(read_lines("bmp-ri.out"),
              (std::vector<std::string>{
                  std::string(5, ' ') + "Retention-Irrigation Basins Configuration",
                  std::string(46, ' ')}));
    const std::vector<std::string> septic = read_lines("septic.out");
    ASSERT_EQ(septic.size(), 2u);
    EXPECT_EQ(septic[0].substr(0, 45), "  HRU YEAR  DAY         Precip           PERC");
    EXPECT_EQ(septic[1].substr(0, 35), "    #" + std::string(21, ' ') + "(mm)" + std::string(5, ' '));
    EXPECT_EQ(septic[1].size(), 15u + 17u * 15u);
    const std::vector<std::string> sed = read_lines("output.sed");
    ASSERT_EQ(sed.size(), 1u);
    EXPECT_EQ(sed[0].substr(0, 50), "       RCH      GIS   MON     AREAkm2  SED_INtons ");
    EXPECT_EQ(sed[0].substr(258), "TSSmg/L");
    const std::vector<std::string> tolmen = read_lines("tolmen.out");
    ASSERT_EQ(tolmen.size(), 2u);
    EXPECT_EQ(tolmen[0].substr(0, 24), "   yr  day     res_vol  ");
    const std::vector<std::string> wql = read_lines("output.wql");
    ASSERT_EQ(wql.size(), 1u);
    EXPECT_EQ(wql[0].substr(0, 38), "                  WTEMP(C) ALGAE_INppm");
    for (const char* n : {"output.std", "rch.dat", "hyd.out"}) EXPECT_EQ(fs::file_size(n), 0u);
}

// The four files that nothing writes to are created when absent and left
// as they were otherwise; files with rows start empty.
TEST(Readfile, UnwrittenFilesAreLeftAsTheyWere) {
    ProjectCopy dir(kFixture);
    write_lines("sub.dat", {"kept"});
    write_lines("output.std", {"from an earlier run"});
    auto p = read_master();
    p->units.close_all();
    EXPECT_EQ(read_lines("sub.dat"), std::vector<std::string>{"kept"});
    EXPECT_EQ(fs::file_size("rch.dat"), 0u);
    EXPECT_EQ(fs::file_size("output.std"), 0u);
}

// Names in upper case or with leading blanks are opened under their
// lower-case, left-justified names.
TEST(Readfile, NamesAreNormalisedBeforeOpening) {
    ProjectCopy dir(kFixture);
    fs::rename("plant.dat", "crop.dat");
    set_line("file.cio", 49, "   CROP.Dat  ");
    auto p = read_master();
    EXPECT_EQ(p->units.unit(104).name(), "crop.dat");
}

// --- Fatal cases -------------------------------------------------------

// The exponent of the mixed exponential rain is held far below the values
// whose powers overflow the correction's draws; another distribution does
// not use it and keeps it as read.
TEST(ReadfileDeath, RainExponentBeyondItsBound) {
    ProjectCopy dir(kFixture);
    set_line("file.cio", 17, "1e38  | REXP");
    EXPECT_EXIT(read_master(), ::testing::ExitedWithCode(1), "file\\.cio\", line 17: REXP 1e\\+38 is above 10");
    set_line("file.cio", 16, "0");
    EXPECT_EQ(read_master()->rexp, 1e38f);
}

TEST(ReadfileDeath, UnreadableRequiredValue) {
    ProjectCopy dir(kFixture);
    set_line("file.cio", 9, "  two thousand | IYR");
    EXPECT_EXIT(read_master(), ::testing::ExitedWithCode(1), "file\\.cio.*line 9.*two");
}

TEST(ReadfileDeath, MissingRequiredLine) {
    ProjectCopy dir(kFixture);
    keep_lines("file.cio", 60);
    EXPECT_EXIT(read_master(), ::testing::ExitedWithCode(1),
                "unit 101, file \"file\\.cio\": end of file after line 60");
}

TEST(ReadfileDeath, MissingMasterFile) {
    ProjectCopy dir(kFixture);
    fs::remove("file.cio");
    EXPECT_EXIT(read_master(), ::testing::ExitedWithCode(1), "file\\.cio");
    EXPECT_FALSE(fs::exists("file.cio"));
}

TEST(ReadfileDeath, MissingDatabase) {
    ProjectCopy dir(kFixture);
    fs::remove("pest.dat");
    EXPECT_EXIT(read_master(), ::testing::ExitedWithCode(1), "pesticide database \"pest\\.dat\" does not exist");
    EXPECT_FALSE(fs::exists("pest.dat"));
}

TEST(ReadfileDeath, TooManyGaugeFiles) {
    ProjectCopy dir(kFixture);
    set_line("file.cio", 18, "19");
    EXPECT_EXIT(read_master(), ::testing::ExitedWithCode(1), "file\\.cio line 18.*at most 18");
}

TEST(ReadfileDeath, NegativeGaugeFileCount) {
    ProjectCopy dir(kFixture);
    set_line("file.cio", 22, "-2000000000");
    EXPECT_EXIT(read_master(), ::testing::ExitedWithCode(1), "file\\.cio line 22.*negative");
}

TEST(ReadfileDeath, NegativeGeneratorCycles) {
    ProjectCopy dir(kFixture);
    set_line("file.cio", 13, "-99999");
    EXPECT_EXIT(read_master(), ::testing::ExitedWithCode(1),
                "file\\.cio line 13: IGEN, the random number generator cycles, is -99999; the count cannot be negative");
}

TEST(ReadfileDeath, TooManyGaugesPerFile) {
    ProjectCopy dir(kFixture);
    set_line("file.cio", 24, "2000000000");
    EXPECT_EXIT(read_master(), ::testing::ExitedWithCode(1), "file\\.cio line 24.*at most 1800");
}

// Days and years that have no default end the run naming their line; a
// first or last day of 0 or less keeps its default, and a run of no years
// is a normal run.
TEST(Readfile, SimulatedPeriod) {
    struct Case {
        int line;
        const char* value;
        const char* message;  // nullptr: read as a normal run
    };
    const Case cases[] = {
        {10, "367", "file\\.cio line 10: the first day of the simulation, 367, is past the end of a year"},
        {11, "400", "file\\.cio line 11: the last day of the simulation, 400, is past the end of a year"},
        {9, "0", "file\\.cio line 9: the first year of the simulation, 0, is not a calendar year"},
        {9, "-2001", "file\\.cio line 9: the first year of the simulation, -2001"},
        // The tables print a year in 4 columns: every year of the run fits.
        {9, "2147483646", "file\\.cio line 9: 3 years from year 2147483646 run to year 2147483648, past 9999"},
        {9, "20019", "file\\.cio line 9: 3 years from year 20019 run to year 20021, past 9999, the last year the "
                     "tables can print"},
        // A first year that fits is taken past them by the count of years.
        {9, "9998", "file\\.cio line 8: 3 years from year 9998 run to year 10000"},
        {9, "9997", nullptr},
        {10, "366", nullptr},
        {10, "0", nullptr},
        {11, "-5", nullptr},
        {8, "0", nullptr},
        {8, "-99999", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + ": " + c.value);
        ProjectCopy dir(kFixture);
        set_line("file.cio", c.line, c.value);
        if (c.message != nullptr) {
            EXPECT_EXIT(read_master(), ::testing::ExitedWithCode(1), c.message);
            EXPECT_FALSE(fs::exists("output.std"));
        } else {
            auto p = read_master();
            EXPECT_EQ(p->idaf, c.line == 10 ? std::stoi(c.value) : 10);
            EXPECT_EQ(p->idal, c.line == 11 ? std::stoi(c.value) : 300);
            EXPECT_EQ(p->nbyr, c.line == 8 ? 0 : 3);
        }
    }
}

// Measured gauges are read from the named files: a total above files x
// gauges per file (after the defaults) names gauges without data. A
// generated kind reads no gauge file.
TEST(ReadfileDeath, MoreGaugesThanTheGaugeFilesHold) {
    ProjectCopy dir(kFixture);
    set_line("file.cio", 19, "9");  // 2 files of 4 gauges
    EXPECT_EXIT(read_master(3, 10), ::testing::ExitedWithCode(1),
                "file\\.cio line 19: 9 precipitation gauges, more than the 8 that 2 precipitation file\\(s\\) of 4 "
                "gauges each \\(lines 18 and 20\\) can hold");
    set_line("file.cio", 19, "0");   // 2 x 4
    set_line("file.cio", 23, "6");   // 1 file of 5
    EXPECT_EXIT(read_master(3, 10), ::testing::ExitedWithCode(1), "file\\.cio line 23: 6 temperature gauges, more than the 5");
    set_line("file.cio", 21, "2");   // generated temperature
    auto p = read_master(3, 10);
    EXPECT_EQ(p->nrtot, 8);
    EXPECT_EQ(p->nttot, 6);
}

// Every input that the master file names is known to the unit table with
// its line, and an output of the run that is one of them ends the run
// before any output is created: the input keeps its bytes.
TEST(ReadfileDeath, InputNamedLikeAnOutput) {
    struct Case {
        int line;
        const char* text;
        const char* output;
        const char* message;
    };
    const Case cases[] = {
        {35, "output.std   pcp2.pcp", "output.std", "file\\.cio line 35: the input file \"output.std\""},
        {39, "HYD.OUT", "hyd.out", "file\\.cio line 39: the input file \"hyd.out\" is the output file \"hyd.out\""},
        {42, "zelk.qst", "zelk.qst", "file\\.cio line 42: "},
        {73, "input.std", "input.std", "file\\.cio line 73: "},
        {78, "output.rch", "output.rch", "file\\.cio line 78: "},
        {44, "fin.fin", "fin.fin", "file\\.cio line 44: the input file \"fin.fin\" is the output file \"fin.fin\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ProjectCopy dir(kFixture);
        set_line("file.cio", c.line, c.text);
        write_lines(c.output, {"the user's data"});
        EXPECT_EXIT(read_master(), ::testing::ExitedWithCode(1), c.message);
        EXPECT_EQ(read_lines(c.output), std::vector<std::string>{"the user's data"});
        EXPECT_FALSE(fs::exists("input.std") && std::string(c.output) != "input.std");
    }
}

TEST(ReadfileDeath, MoreGaugesThanTheTablesHold) {
    ProjectCopy dir(kFixture);
    EXPECT_EXIT(read_master(3, 6), ::testing::ExitedWithCode(1),
                "file\\.cio: 7 precipitation gauges.*6 gauge columns");
}

}  // namespace
}  // namespace zelk
