// The subbasin commands of a day on several threads give the files of a
// walk on one thread, byte for byte, where it is hardest to keep: subbasins
// that irrigate from another subbasin's aquifer, and a run that ends on an
// error in the middle of a day of daily printing. (Every setting of the
// switch runs compares one thread with four as well.)
//
// The programs are those of this build; ZELK_E2E_PROGRAMS (a folder
// holding zelk2012 and zelk2012-static) runs others, for example the
// Release programs in CI.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "integration/budget.h"
#include "integration/program_run.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using namespace e2e;

// Three years, one of them warm-up, with daily printing.
void short_daily(const std::string& dir) {
    budget::set_value((fs::path(dir) / "file.cio").string(), "NBYR", "3");
    budget::set_value((fs::path(dir) / "file.cio").string(), "NYSKIP", "1");
    budget::set_value((fs::path(dir) / "file.cio").string(), "IPRINT", "1");
}

// Every file of the two runs, compared byte for byte but the date and time
// of the title blocks.
void expect_same_files(const ProgramRun& one, const ProgramRun& many) {
    for (const std::string& d : byte_differences(one, many)) ADD_FAILURE() << d;
}

// The irrigated field of subbasin 3 draws on the shallow aquifer of
// subbasin 5: the two subbasins must take their HRU days in command order.
TEST(ThreadRun, SubbasinsIrrigatingFromAnotherSubbasinsAquiferKeepTheirOrder) {
    auto edit = [](const std::string& dir) {
        short_daily(dir);
        auto lines = read_lines(fs::path(dir) / "000030001.mgt");
        int changed = 0;
        for (auto& l : lines) {
            // Irrigation rows (operation 2) from the shallow aquifer of
            // subbasin 3: the last field, the source number, becomes 5.
            if (l.size() > 20 && l.substr(15, 3) == "  2" && l.back() == '3') {
                l.back() = '5';
                ++changed;
            }
        }
        ASSERT_EQ(changed, 2);
        write_lines(fs::path(dir) / "000030001.mgt", lines);
    };
    const ProgramRun one = full_run_on_threads(1, "irrigation", edit);
    const ProgramRun many = full_run_on_threads(4, "irrigation", edit);
    ASSERT_EQ(one.status, 0) << one.out;
    EXPECT_EQ(many.status, 0) << many.out;
    expect_same_files(one, many);
}

// A practice of subbasin 3's first HRU (contouring) that needs a support
// practice factor above 0 ends the run on its day: subbasins 4 and 5, which may
// already have run on other threads, must leave no row of that day.
TEST(ThreadRun, AnErrorInAnHruDayEndsTheRunWithTheRowsOfOneThread) {
    auto edit = [](const std::string& dir) {
        short_daily(dir);
        budget::set_value((fs::path(dir) / "000030001.mgt").string(), "USLE_P", "0.00");
        // The contouring of the practice file starts in the second year.
        auto ops = read_lines(fs::path(dir) / "000030001.ops");
        ASSERT_GE(ops.size(), 2u);
        ASSERT_EQ(ops[1].substr(0, 18), "  4  1     2004  3");
        ops[1].replace(11, 4, "2002");
        write_lines(fs::path(dir) / "000030001.ops", ops);
    };
    const ProgramRun one = full_run_on_threads(1, "error", edit);
    const ProgramRun many = full_run_on_threads(4, "error", edit);
    EXPECT_EQ(one.status, 1) << one.out;
    EXPECT_EQ(many.status, 1) << many.out;
    EXPECT_NE(one.out.find("usle_p"), std::string::npos) << one.out;
    // The same terminal text after the working folder, which differs.
    const auto from_years = [](const std::string& t) { return t.substr(std::min(t.find("  Executing"), t.size())); };
    EXPECT_EQ(from_years(one.out), from_years(many.out));
    EXPECT_EQ(one.files.count("fin.fin"), 0u);
    ASSERT_TRUE(one.files.count("output.hru"));
    // The day of the error has rows of subbasins 1 and 2 (printed before
    // subbasin 3's first HRU), so the comparison below sees them.
    EXPECT_GT(lines_of(one.files.at("output.hru")).size(), 10u);
    expect_same_files(one, many);
}

// A wrong thread count in the environment ends the run with a message.
TEST(ThreadRun, AThreadCountThatIsNotANumberEndsTheRun) {
    ::setenv("ZELK_THREADS", "many", 1);
    const ProgramRun r = ProgramRun::of(full_program(), "threads_bad", short_daily);
    ::unsetenv("ZELK_THREADS");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("ZELK_THREADS: \"many\" is not a number of threads from 1 to 64"), std::string::npos)
        << r.out;
}

}  // namespace
}  // namespace zelk
