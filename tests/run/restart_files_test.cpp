// Two passes over the same days with day-by-day input files: between the
// passes every file is back at its first data record, so the second pass
// reads the same records as the first.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "run/run.h"
#include "state/allocate.h"
#include "state/parm.h"
#include "common/result_files.h"
#include "common/test_sizes.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

// Tests that rewind_init puts day-by-day input files back at their first data record between two
// calls of simulate. Folder makes a temporary directory the working directory of the process, so
// files are written and opened by bare name, and sized() builds a small one-year record. The tests
// write their input, open the units and skip to where the start-up readers would stop; the two
// restart tests also call storeinitial before the first pass. Folder is declared first in each
// test and so is destroyed last, after the record.
class Folder {
public:
    Folder() {
        dir_ = fs::temp_directory_path() / ("zelk_restart_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        back_ = fs::current_path();
        fs::current_path(dir_);
    }
    ~Folder() {
        // The process has to leave the folder before it is deleted, or its working directory would
        // no longer exist.
        fs::current_path(back_);
        fs::remove_all(dir_);
    }
    // The name is relative to the working directory, so a Folder must be alive when this is
    // called.
    static void write(const std::string& name, const std::string& text) {
        std::ofstream(name) << text;
    }

private:
    fs::path dir_, back_;
};

std::unique_ptr<Parm> sized() {
    auto p = std::make_unique<Parm>();
    SmallCounts c;
    c.mhru = 2;
    c.msub = 2;
    c.mhyd = 3;
    c.mrecd = 2;
    set_counts(*p, c);
    allocate_parms(*p);
    // The period cycle writes its rows.
    static const ResultFiles files;
    // The static object is made on the first call and serves later ones too, while open() runs for
    // each new record.
    files.open(*p);
    p->nhru = 2;
    p->subtot = 2;
    p->hru_sub(1) = 1;
    p->hru_sub(2) = 2;
    p->iyr = 2001;
    p->nbyr = 1;
    return p;
}

std::string next_line(Unit& u) {
    std::string s;
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. After a
    // failed read the test goes on with whatever s holds.
    EXPECT_EQ(u.read_line(s), ReadStatus::ok);
    return s;
}

TEST(RestartFiles, SecondPassReadsTheSameRecords) {
    Folder folder;
    // Five headings and a count line come before the records. A record has year, day and two
    // groups of four numbers; the first 2000 record lies before the run, and day 3 is spread over
    // two lines.
    Folder::write("dep.day",
                  "h1\nh2\nh3\nh4\nh5\n 2\n"
                  "2000 365 9 9 9 9 9 9 9 9\n"
                  "2001 1 0.1 0.2 0.3 0.4 1.1 1.2 1.3 1.4\n"
                  "2001 2 2.1 2.2 2.3 2.4 3.1 3.2 3.3 3.4\n"
                  "2001 3 4.1 4.2 4.3 4.4\n 5.1 5.2 5.3 5.4\n"
                  "2001 4 6.1 6.2 6.3 6.4 7.1 7.2 7.3 7.4\n");
    Folder::write("pcp1.pcp", "t1\nt2\nt3\nelev\n2001001 1.0\n2001002 2.0\n2001003 3.0\n");
    Folder::write("rec1.day", "r1\nr2\nr3\nr4\nr5\nr6\n1 2001 data1\n2 2001 data2\n");
    Folder::write("res1.day", "title\n2001001 5.0\n2001002 6.0\n");

    auto p = sized();
    p->idaf = 1;
    p->idal = 2;
    p->iatmodep = 2;
    p->atmofile = "dep.day";
    p->nrgage = 1;
    p->rfile(1) = "pcp1.pcp";
    p->icodes(1) = 10;
    p->inum1s(1) = 1;
    p->nres = 1;
    p->iresco(1) = 3;

    // As the start-up readers leave them: deposition at the first day's
    // record, the other files after their headings.
    Unit& dep = p->units.open_read(UnitRole::deposition, 127, "dep.day");
    // Five headings, the count line and the 2000 record make 7 lines, so the next one is day 1 of
    // 2001.
    dep.skip_lines(7);
    p->matmo = 2;
    Unit& pcp = p->units.open_read(UnitRole::weather, 101, "pcp1.pcp");
    pcp.skip_lines(4);
    Unit& rec = p->units.open_read(UnitRole::daily_record, 556, "rec1.day");
    rec.skip_lines(6);
    Unit& res = p->units.open_read(UnitRole::reservoir_outflow, 351, "res1.day");
    res.skip_lines(1);
    storeinitial(*p);

    testing::internal::CaptureStdout();
    simulate(*p);
    EXPECT_FLOAT_EQ(p->rammo_d(1), 2.1f);  // day 2
    EXPECT_FLOAT_EQ(p->drydep_no3_d(2), 3.4f);
    // The pass's readers move on in their files.
    next_line(pcp);
    next_line(pcp);
    next_line(rec);
    next_line(res);

    // pcp, rec and res were taken before this call and are read after it, so the test also relies
    // on these same units being repositioned.
    rewind_init(*p);
    EXPECT_EQ(next_line(pcp), "2001001 1.0");
    EXPECT_EQ(next_line(rec), "1 2001 data1");
    EXPECT_EQ(next_line(res), "2001001 5.0");
    EXPECT_EQ(p->ifirstpcp(1), 1);
    EXPECT_EQ(p->ifirstr(1), 1);

    // Second pass over days 1 and 2: the same records again (without the
    // repositioning it would read days 3 and 4).
    simulate(*p);
    testing::internal::GetCapturedStdout();
    // Day 2 gives 2.1 as the first number of group 1 and 3.2 as the second of group 2; day 4 would
    // give 6.1 and 7.2.
    EXPECT_FLOAT_EQ(p->rammo_d(1), 2.1f);
    EXPECT_FLOAT_EQ(p->rcn_d(2), 3.2f);
}

TEST(RestartFiles, DepositionRecordSpreadOverLinesAndLaterFirstDay) {
    Folder folder;
    Folder::write("dep.day",
                  "h1\nh2\nh3\nh4\nh5\n 1\n"
                  "2001 1 0.1 0.2 0.3 0.4\n"
                  "2001 2 2.1 2.2 2.3 2.4\n"
                  "2001 3 4.1 4.2\n 4.3 4.4\n"
                  "2001 4 6.1 6.2 6.3 6.4\n");
    auto p = sized();
    p->idaf = 3;
    p->idal = 4;
    p->iatmodep = 2;
    p->atmofile = "dep.day";
    p->matmo = 1;
    Unit& dep = p->units.open_read(UnitRole::deposition, 127, "dep.day");
    // Headings, count line and the records of days 1 and 2 make 8 lines; the run starts at day 3,
    // whose record takes two lines.
    dep.skip_lines(8);
    storeinitial(*p);

    testing::internal::CaptureStdout();
    simulate(*p);
    EXPECT_FLOAT_EQ(p->rammo_d(1), 6.1f);
    EXPECT_FLOAT_EQ(p->drydep_no3_d(1), 6.4f);
    rewind_init(*p);
    // Cleared so that the 6.1 checked below must have been read by the second pass.
    p->rammo_d.fill(0.0f);
    simulate(*p);
    testing::internal::GetCapturedStdout();
    EXPECT_FLOAT_EQ(p->rammo_d(1), 6.1f);
    EXPECT_FLOAT_EQ(p->rcn_d(1), 6.2f);
}

TEST(RestartFilesDeathTest, DailyDepositionEndingEarlyNamesTheFile) {
    Folder folder;
    Folder::write("dep.day", "h1\nh2\nh3\nh4\nh5\n 1\n2001 1 0.1 0.2 0.3 0.4\n");
    auto p = sized();
    p->idaf = 1;
    p->idal = 2;
    p->iatmodep = 2;
    p->atmofile = "dep.day";
    p->matmo = 1;
    p->units.open_read(UnitRole::deposition, 127, "dep.day").skip_lines(6);
    // The file stops after day 1 but the run needs day 2. EXPECT_EXIT runs simulate in a child
    // process, so its exit does not end the tests; the error text must hold the unit number and,
    // after it, the file name.
    EXPECT_EXIT(simulate(*p), ::testing::ExitedWithCode(1), "127.*dep.day");
}

}  // namespace
}  // namespace zelk
