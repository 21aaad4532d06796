// Batches of subbasin commands that wait for each other, on several
// threads: an error in one command ends every run with the message and the
// files of one thread (no run hangs), and commands that write the same
// location print each its own hydrograph.
//
// The programs are those of this build; ZELK_E2E_PROGRAMS (a folder
// holding zelk2012 and zelk2012-static) runs others, for example the
// Release programs in CI.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "integration/budget.h"
#include "integration/program_run.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using namespace e2e;

// A run that has not ended after this long has hung: it is killed, and
// shows as the status of `timeout` (124, or 137 after the kill).
constexpr int kTimeLimitSeconds = 180;

// A script that runs the full program under the time limit, removed with
// the object.
struct LimitedProgram {
    LimitedProgram() {
        std::ofstream out(script, std::ios::trunc);
        out << "#!/bin/sh\nexec timeout -k 10 " << kTimeLimitSeconds << " '" << full_program() << "' \"$@\"\n";
        out.close();
        ::chmod(script.c_str(), 0755);
    }
    ~LimitedProgram() { fs::remove(script); }
    LimitedProgram(const LimitedProgram&) = delete;
    LimitedProgram& operator=(const LimitedProgram&) = delete;

    const fs::path script = fs::temp_directory_path() / ("zelk_limited_" + std::to_string(::getpid()) + ".sh");
};

ProgramRun limited_run_on_threads(const std::string& exe, int threads, const std::string& tag,
                                  const std::function<void(const std::string& dir)>& edit) {
    ::setenv("ZELK_THREADS", std::to_string(threads).c_str(), 1);
    ProgramRun r = ProgramRun::of(exe, "t" + std::to_string(threads) + "_" + tag, edit);
    ::unsetenv("ZELK_THREADS");
    return r;
}

// Copies of subbasin 2 and of its reach, as subbasins and reaches 6, 7,
// ... with locations of their own. The subbasin commands follow subbasin
// 3's command: with the example's five they make one batch large enough
// that every thread takes several neighbouring commands at a time. Their
// reaches come after the example's commands.
constexpr int kCopies = 60;

void add_copies_of_subbasin_2(const std::string& dir) {
    const fs::path fig = fs::path(dir) / "fig.fig";
    auto lines = read_lines(fig);
    std::vector<std::string> subbasins;
    std::vector<std::string> reaches;
    char line[64];
    for (int k = 6; k < 6 + kCopies; ++k) {
        std::snprintf(line, sizeof line, "subbasin       1%6d%6d     0     0%15d", 14 + k, k, k);
        subbasins.emplace_back(line);
        subbasins.emplace_back("          000020000.sub");
        std::snprintf(line, sizeof line, "route          2%6d%6d%6d%6d", 14 + kCopies + k, k, 14 + k, k);
        reaches.emplace_back(line);
        reaches.emplace_back("          000020000.rte000020000.swq");
    }
    const auto finish = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& l) { return l.rfind("finish", 0) == 0; });
    ASSERT_NE(finish, lines.end());
    lines.insert(finish, reaches.begin(), reaches.end());
    const auto after = std::find(lines.begin(), lines.end(), "          000030000.sub");
    ASSERT_NE(after, lines.end());
    lines.insert(after + 1, subbasins.begin(), subbasins.end());
    write_lines(fig, lines);
}

// Every file of the two runs, compared byte for byte but the date and time
// of the title blocks.
void expect_same_files(const ProgramRun& one, const ProgramRun& many, const std::string& what) {
    for (const std::string& d : byte_differences(one, many)) ADD_FAILURE() << what << ": " << d;
}

// Subbasin 2 and its copies irrigate from subbasin 2's shallow aquifer, so
// each waits for the one before it; subbasin 3's first HRU ends the run on
// day 91 of the first year (contouring, which needs a support practice
// factor above 0), while the threads hold commands of the chain that have
// not run. Every run on several threads must end with the message and the
// files of one thread.
TEST(ThreadRun, AnErrorInsideAWaitingBatchEndsEveryRun) {
    auto edit = [](const std::string& dir) {
        add_copies_of_subbasin_2(dir);
        const std::string cio = (fs::path(dir) / "file.cio").string();
        budget::set_value(cio, "NBYR", "1");
        budget::set_value(cio, "NYSKIP", "0");
        budget::set_value(cio, "IPRINT", "1");
        const std::string source = (fs::path(dir) / "000020001.mgt").string();
        budget::set_value(source, "IRRSC", "3");
        budget::set_value(source, "IRRNO", "2");
        budget::set_value((fs::path(dir) / "000030001.mgt").string(), "USLE_P", "0.00");
        auto ops = read_lines(fs::path(dir) / "000030001.ops");
        ASSERT_GE(ops.size(), 2u);
        ASSERT_EQ(ops[1].substr(0, 18), "  4  1     2004  3");
        ops[1].replace(11, 4, "2001");
        write_lines(fs::path(dir) / "000030001.ops", ops);
    };
    const LimitedProgram limited;
    const std::string exe = limited.script.string();
    const ProgramRun one = limited_run_on_threads(exe, 1, "wait_error", edit);
    ASSERT_EQ(one.status, 1) << one.out;
    ASSERT_NE(one.out.find("contouring of day 91 of 2001"), std::string::npos) << one.out;
    ASSERT_TRUE(one.files.count("output.hru"));
    const auto from_years = [](const std::string& t) { return t.substr(std::min(t.find("  Executing"), t.size())); };
    // Whether a thread is already waiting for a command that another
    // gives up depends on how the threads meet: each count runs 3 times.
    for (int threads : {2, 3, 4, 8}) {
        for (int run = 1; run <= 3; ++run) {
            const std::string what = std::to_string(threads) + " threads, run " + std::to_string(run);
            const ProgramRun many = limited_run_on_threads(exe, threads, "wait_error", edit);
            ASSERT_EQ(many.status, 1) << what << " (124 or 137: the run hung)\n" << many.out;
            EXPECT_EQ(from_years(one.out), from_years(many.out)) << what;
            expect_same_files(one, many, what);
        }
    }
}

// Subbasin 2's command writes location 1, as subbasin 1's does (and reach
// 2 routes that location, since no command writes location 2): with the
// hourly hydrograph prints each command's rows show the water it left at
// the location, whatever the number of threads.
TEST(ThreadRun, CommandsSharingALocationPrintTheirOwnHydrographs) {
    auto edit = [](const std::string& dir) {
        budget::hourly(dir);
        const std::string cio = (fs::path(dir) / "file.cio").string();
        budget::set_value(cio, "NBYR", "2");
        budget::set_value(cio, "NYSKIP", "1");
        budget::set_value(cio, "IPHR", "1");
        auto fig = read_lines(fs::path(dir) / "fig.fig");
        ASSERT_EQ(fig[2].substr(0, 28), "subbasin       1     2     2");
        fig[2].replace(16, 6, "     1");
        // Nothing writes location 2 now: reach 2 routes location 1 too.
        ASSERT_EQ(fig[12].substr(0, 34), "route          2     7     2     2");
        fig[12].replace(28, 6, "     1");
        write_lines(fs::path(dir) / "fig.fig", fig);
    };
    const ProgramRun one = full_run_on_threads(1, "shared_location", edit);
    ASSERT_EQ(one.status, 0) << one.out;
    ASSERT_TRUE(one.files.count("hourq.out"));
    // A step of location 1 has two rows a day, the first subbasin 1's
    // water, the second subbasin 2's; on some steps they differ.
    std::map<std::string, std::vector<std::string>> of_step;
    for (const std::string& l : lines_of(one.files.at("hourq.out"))) {
        int y = 0, d = 0, s = 0, loc = 0;
        char flow[32];
        if (std::sscanf(l.c_str(), "%d %d %d %d %31s", &y, &d, &s, &loc, flow) == 5 && loc == 1)
            of_step[l.substr(0, 18)].emplace_back(flow);
    }
    ASSERT_EQ(of_step.size(), 365u * 24u);
    int differ = 0;
    for (const auto& [step, flows] : of_step) {
        ASSERT_EQ(flows.size(), 2u) << step;
        differ += flows[0] != flows[1] ? 1 : 0;
    }
    EXPECT_GT(differ, 0);
    for (int threads : {2, 4}) {
        const ProgramRun many = full_run_on_threads(threads, "shared_location", edit);
        ASSERT_EQ(many.status, 0) << many.out;
        expect_same_files(one, many, std::to_string(threads) + " threads");
    }
}

}  // namespace
}  // namespace zelk
