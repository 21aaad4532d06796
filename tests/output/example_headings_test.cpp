// The headings of every result file and the input echo of the example
// project: the program runs the example's input stage (ICLB 4) in a copy of
// examples/project, and the heading lines of each file it writes are
// compared with the golden files in tests/output/data/example/. The date
// and time of the run (columns 105 to 127 of the title block's program
// line) are masked. In "input.std" the golden file holds every line but the
// rows of the HRU tables (those are checked field by field by the unit
// tests of the input echo).
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "common/example_copy.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

using test_files::ExampleCopy;
using test_files::file_lines;

// The program line of a title block carries the date and time at 105-127.
std::vector<std::string> masked(std::vector<std::string> lines) {
    for (auto& l : lines)
        if (l.rfind("    ZELK", 0) == 0 && l.size() >= 127) l.replace(104, 23, std::string(23, '#'));
    return lines;
}

// ICLB 4: the input stage only.
class ExampleRun : public ExampleCopy {
public:
    ExampleRun() : ExampleCopy("example") {
        auto cio = lines("file.cio");
        cio.at(55) = "               4    | ICLB";
        write("file.cio", cio);
    }
};

std::vector<std::string> golden(const std::string& name) {
    auto l = file_lines(fs::path(ZELK_TEST_DATA) / "example" / name);
    // The first lines of a golden file say how it was made, each after "#".
    std::size_t k = 0;
    while (k < l.size() && l[k].rfind("#", 0) == 0) ++k;
    return std::vector<std::string>(l.begin() + static_cast<long>(k), l.end());
}

TEST(ExampleProject, HeadingsOfEveryResultFile) {
    const ExampleRun run;
    ASSERT_EQ(run.run(), 0) << testing::PrintToString(run.lines("stderr.txt"));
    const char* files[] = {"output.std", "output.hru", "output.sub", "output.rch",
                           "output.rsv", "output.pst", "output.wtr", "bmp-sedfil.out",
                           "bmp-ri.out", "hyd.out",    "chan.deg"};
    for (const char* f : files) {
        SCOPED_TRACE(f);
        auto written = masked(run.lines(f));
        // "chan.deg" goes on with one row of initial dimensions per reach.
        if (std::string(f) == "chan.deg" && written.size() > 3) written.resize(3);
        EXPECT_EQ(written, golden(f));
    }
    // The title block carries the local date and time of the run:
    // month/day/year, five blanks, hour:minute:second (2(I2,'/'),I4,5X,
    // 2(I2,':'),I2), a real date rather than the zeros of a clock never read.
    const auto summary = run.lines("output.std");
    ASSERT_GE(summary.size(), 2u);
    ASSERT_EQ(summary[1].size(), 127u);
    const std::string when = summary[1].substr(104);
    const std::regex clock(R"([ 1]\d/[ 0-3]\d/20\d\d {5}[ 12]\d:[ 0-5]\d:[ 0-5]\d)");
    EXPECT_TRUE(std::regex_match(when, clock)) << when;
    // The input echo without the HRU rows: the settings page, the subbasin
    // table, the headings of the HRU tables and the channel table.
    const std::regex hru_row(R"(^ {9} *\d+ +\d+ +\d+\.\d\d )");
    std::vector<std::string> echo;
    for (const auto& l : masked(run.lines("input.std")))
        if (!std::regex_search(l, hru_row)) echo.push_back(l);
    EXPECT_EQ(echo, golden("input.std"));
}

}  // namespace
}  // namespace zelk
