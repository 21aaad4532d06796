// Hostile projects, as a careless or unlucky user makes them: each case is a
// small edit of a copy of the fixture project (a file named like an output,
// a link, a FIFO, a folder where the end marker goes, counts near the
// integer limit, days past the end of a year, more gauges than the files
// hold). The program runs in the copy; every case checks the exit status
// and the message (file and line), that no input file of the project
// changed, and that nothing outside the run folder was changed or made.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "input/getallo.h"
#include "state/allocate.h"
#include "state/parm.h"
#include "common/file_text.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

using test_files::slurp;
using test_files::spit;

// The bytes of every regular file (links not followed) under a folder, by
// path relative to it.
std::map<std::string, std::string> contents(const fs::path& dir) {
    std::map<std::string, std::string> m;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (e.is_symlink() || !e.is_regular_file()) continue;
        m[fs::relative(e.path(), dir).string()] = slurp(e.path());
    }
    return m;
}

// A copy of the fixture project in run/ of a fresh folder, with a folder
// outside/ beside it holding files that no run may touch.
class HostileProject {
public:
    explicit HostileProject(const std::string& tag) {
        root_ = fs::temp_directory_path() / ("zelk_hostile_" + tag + "_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(outside());
        fs::copy(fs::path(ZELK_FIXTURES) / "project", dir(), fs::copy_options::recursive);
        root_ = fs::canonical(root_);
        spit(outside() / "precious.txt", "a file of another folder\n");
        spit(outside() / "hard.txt", "linked into the project\n");
    }
    ~HostileProject() { fs::remove_all(root_); }

    fs::path dir() const { return root_ / "run"; }
    fs::path outside() const { return root_ / "outside"; }

    // Replaces line n (1-based) of a file of the project.
    void set_line(const std::string& file, int n, const std::string& text) const {
        std::istringstream in(slurp(dir() / file));
        std::string out, line;
        for (int k = 1; std::getline(in, line); ++k) out += (k == n ? text : line) + "\n";
        spit(dir() / file, out);
    }

    // Runs the program in the project folder, never for more than two
    // minutes; returns its exit status (124 when it had to be stopped).
    int run() const {
        const std::string cmd = "cd '" + dir().string() + "' && timeout 120 '" + ZELK_PROGRAM +
                                "' > ../stdout.txt 2> ../stderr.txt";
        const int st = std::system(cmd.c_str());
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    std::string out() const { return slurp(root_ / "stdout.txt"); }
    std::string err() const { return slurp(root_ / "stderr.txt"); }

private:
    fs::path root_;
};

struct Case {
    const char* tag;
    std::function<void(const HostileProject&)> edit;
    int status;           // exit status of the run
    const char* message;  // regular expression the terminal's error text must hold ("" for a normal end)
    std::vector<std::string> outputs = {};  // files present before the run that the run may replace
    std::function<void(const HostileProject&)> after = nullptr;  // further checks
};

std::vector<Case> cases() {
    using H = const HostileProject&;
    return {
        // 1. An input named like an output is refused before any output is
        // created; the user's file keeps its bytes.
        {"precipitation_file_named_output_std",
         [](H h) {
             fs::rename(h.dir() / "pcp1.pcp", h.dir() / "output.std");
             h.set_line("file.cio", 35, "output.std");
         },
         1, "file\\.cio line 35: the input file \"output\\.std\" is the output file \"output\\.std\" of this run"},
        {"temperature_file_spelled_like_an_output",
         [](H h) {
             fs::rename(h.dir() / "tmp1.tmp", h.dir() / "zelk.qst");
             h.set_line("file.cio", 39, "./ZELK.QST");
         },
         1, "file\\.cio line 39: the input file \"\\./zelk\\.qst\" is the output file \"zelk\\.qst\""},
        {"conditional_output_named_as_input",
         [](H h) {
             spit(h.dir() / "output.snu", "the user's solar radiation\n");
             h.set_line("file.cio", 42, "output.snu");
             h.set_line("file.cio", 76, "               1    | ISOL");
         },
         1, "file\\.cio line 42: the input file \"output\\.snu\" is the output file \"output\\.snu\""},
        {"basin_file_names_an_output",
         [](H h) {
             spit(h.dir() / "hyd.out", "the user's evapotranspiration\n");
             h.set_line("basins.bsn", 12, "hyd.out      | PETFILE");
         },
         1, "basin file \"basins\\.bsn\" line 12: the input file \"hyd\\.out\" is the output file"},
        {"save_file_names_a_weather_file",
         [](H h) { h.set_line("fig.fig", 16, "          pcp1.pcp"); },
         1, "fig\\.fig\", line 16: save file \"pcp1\\.pcp\" is an input file of the project \\(named in file\\.cio "
            "line 35\\)"},
        // 2. Outputs never write through links.
        {"output_linked_outside",
         [](H h) { fs::create_symlink(h.outside() / "precious.txt", h.dir() / "output.std"); },
         0, "", {},
         [](H h) { EXPECT_FALSE(fs::is_symlink(h.dir() / "output.std")); }},
        {"output_hard_linked_outside",
         [](H h) { fs::create_hard_link(h.outside() / "hard.txt", h.dir() / "output.rch"); },
         0, "", {"output.rch"},
         [](H h) { EXPECT_EQ(fs::hard_link_count(h.dir() / "output.rch"), 1u); }},
        {"dangling_end_marker_link",
         [](H h) { fs::create_symlink(h.outside() / "made_there.txt", h.dir() / "fin.fin"); },
         0, "", {},
         [](H h) {
             EXPECT_FALSE(fs::is_symlink(h.dir() / "fin.fin"));
             EXPECT_EQ(slurp(h.dir() / "fin.fin"), " Execution successful\n");
         }},
        // 3. A leftover end marker that cannot be removed is refused before
        // the run.
        {"end_marker_is_a_folder",
         [](H h) { fs::create_directories(h.dir() / "fin.fin"); },
         1, "the end marker \"fin\\.fin\" of an earlier run cannot be removed \\(it is a folder\\)", {},
         [](H h) {
             EXPECT_TRUE(fs::is_directory(h.dir() / "fin.fin"));
             EXPECT_FALSE(fs::exists(h.dir() / "input.std"));
         }},
        // 4. Counts near the integer limit.
        {"hru_count_near_the_limit",
         [](H h) { h.set_line("000010000.sub", 53, "      2147483647    | HRUTOT"); },
         1, "subbasin file \"000010000\\.sub\", line 53: the number of HRUs \\(2147483647\\) takes the project past"},
        {"plant_number_near_the_limit",
         [](H h) { h.set_line("plant.dat", 1, "2147483647  AGRL  4"); },
         1, "plant growth database \"plant\\.dat\", line 1: plant number 2147483647 is above"},
        // 5. Gauge totals the named files cannot hold.
        {"more_gauges_than_the_files_hold",
         [](H h) { h.set_line("file.cio", 19, "               5    | NRTOT"); },
         1, "file\\.cio line 19: 5 precipitation gauges, more than the 1 that 1 precipitation file"},
        // 6. Days and years without a default.
        {"first_day_past_the_year", [](H h) { h.set_line("file.cio", 10, "             400    | IDAF"); },
         1, "file\\.cio line 10: the first day of the simulation, 400, is past the end of a year"},
        {"last_day_past_the_year", [](H h) { h.set_line("file.cio", 11, "             367    | IDAL"); },
         1, "file\\.cio line 11: the last day of the simulation, 367"},
        {"first_year_zero", [](H h) { h.set_line("file.cio", 9, "               0    | IYR"); },
         1, "file\\.cio line 9: the first year of the simulation, 0, is not a calendar year"},
        // 7. Inputs that are not regular files would hold the run for ever.
        {"precipitation_file_is_a_fifo",
         [](H h) {
             fs::remove(h.dir() / "pcp1.pcp");
             ASSERT_EQ(::mkfifo((h.dir() / "pcp1.pcp").c_str(), 0600), 0);
         },
         1, "file \"pcp1\\.pcp\": the name is a FIFO, not a file that can be read \\(named in file\\.cio line 35\\)"},
        {"temperature_file_is_a_device", [](H h) { h.set_line("file.cio", 39, "/dev/zero"); },
         1, "file \"/dev/zero\": the name is a device, not a file that can be read \\(named in file\\.cio line 39\\)"},
    };
}

TEST(HostileProject, EndsCleanlyAndChangesNoInput) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.tag);
        HostileProject h(c.tag);
        c.edit(h);
        std::map<std::string, std::string> inputs = contents(h.dir());
        for (const std::string& o : c.outputs) inputs.erase(o);
        const std::map<std::string, std::string> outside = contents(h.outside());

        const int status = h.run();
        EXPECT_EQ(status, c.status) << h.err();
        if (c.status == 0) {
            EXPECT_NE(h.out().find("Execution successfully completed"), std::string::npos);
            EXPECT_EQ(h.err(), "");
        } else {
            EXPECT_TRUE(std::regex_search(h.err(), std::regex(c.message))) << h.err();
            EXPECT_EQ(h.out().find("Execution successfully completed"), std::string::npos);
            EXPECT_FALSE(fs::is_regular_file(h.dir() / "fin.fin"));
        }
        for (const auto& [name, bytes] : inputs) {
            ASSERT_TRUE(fs::is_regular_file(h.dir() / name)) << name;
            EXPECT_EQ(slurp(h.dir() / name), bytes) << name;
        }
        EXPECT_EQ(contents(h.outside()), outside);
        if (c.after) c.after(h);
    }
}

// 5. Totals that would take more memory than there is. The size of the
// record is known before anything is allocated; the test sets a limit of
// its own, so it never takes much memory whatever the machine.
TEST(HostileProject, RecordTooLargeForTheMemory) {
    struct Big {
        int line;
        const char* text;
        const char* message;
    };
    const Big bigs[] = {
        {19, "        10000000    | NRTOT", "^file\\.cio line 19: 10000000 precipitation gauges need [0-9]+ MB: "
                                            "the model state needs [0-9]+ MB, more than the limit of 64 MB"},
        {28, "        10000000    | NHTOT", "^file\\.cio line 28: 10000000 relative humidity gauges need"},
        {8, "         1000000    | NBYR", "^file\\.cio line 8: 1000000 simulated years need [0-9]+ MB"},
    };
    for (const Big& b : bigs) {
        SCOPED_TRACE(b.text);
        HostileProject h(std::string("memory_") + std::to_string(b.line));
        h.set_line("file.cio", b.line, b.text);
        const fs::path back = fs::current_path();
        fs::current_path(h.dir());
        EXPECT_EXIT(
            {
                auto p = std::make_unique<Parm>();
                getallo(*p, p->units);
                allocate_parms(*p, std::int64_t{64} << 20);
            },
            ::testing::ExitedWithCode(1), b.message);
        fs::current_path(back);
    }
}

}  // namespace
}  // namespace zelk
