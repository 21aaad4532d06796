// A routing network or a reach that cannot carry the water, in a copy of
// the example project: both programs end with a message naming the file,
// the line and the value, and write no "fin.fin". Before, each of these
// copies ran to a normal end with a plainly wrong outlet flow: an add that
// read the location of the add after it fed the water of the day before
// back downstream (the outlet reach's flow grew day by day), a route that
// read a location nothing writes routed nothing, and a reach without width
// or depth kept all its inflow.
//
// The programs are those of this build; ZELK_E2E_PROGRAMS runs others.
#include <gtest/gtest.h>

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

// Replaces line `n` (from 1) of a project file; a test failure when the
// line does not hold `was`.
void replace_line(const std::string& file, int n, const std::string& was, const std::string& now) {
    auto lines = read_lines(file);
    ASSERT_GE(static_cast<int>(lines.size()), n) << file;
    std::string& l = lines[static_cast<std::size_t>(n - 1)];
    ASSERT_NE(l.find(was), std::string::npos) << file << " line " << n << ": " << l;
    l = now;
    write_lines(file, lines);
}

// The outlet reach's (reach 5) average flow out, m3/s, from the last row of
// the reach table, to show what a run that should have been refused made.
std::string outlet_flow(const ProgramRun& r) {
    const auto f = r.files.find("output.rch");
    if (f == r.files.end()) return "no reach table";
    const std::vector<std::string> lines = lines_of(f->second);
    for (auto l = lines.rbegin(); l != lines.rend(); ++l) {
        if (l->rfind("REACH    5", 0) == 0) return "reach 5 FLOW_OUT " + l->substr(49, 12) + " m3/s";
    }
    return "no row of reach 5";
}

struct Fault {
    const char* name;
    const char* file;
    int line;
    const char* was;
    const char* now;
    const char* message;
};

const Fault kFaults[] = {
    {"AddReadsTheNextAdd", "fig.fig", 17, "add            5     8     6     7",
     "add            5     8     6     9     0",
     "input error on unit 102, file \"fig.fig\", line 17: add reads location 9, which no earlier command writes"},
    {"RouteReadsNothing", "fig.fig", 33, "route          2    17     5    19",
     "route          2    17     5    20     5",
     "input error on unit 102, file \"fig.fig\", line 33: route reads location 20, which no earlier command writes"},
    {"ReachWithoutWidth", "000050000.rte", 2, "CH_W2", "            0.000    | CH_W2 : Main channel width [m]",
     "input error on unit 103, file \"000050000.rte\", line 2: CH_W2 0 is not above 0"},
    {"ReachWithNegativeDepth", "000050000.rte", 3, "CH_D", "           -1.000    | CH_D : Main channel depth [m]",
     "input error on unit 103, file \"000050000.rte\", line 3: CH_D -1 is not above 0"},
};

class NetworkFault : public ::testing::TestWithParam<int> {};

TEST_P(NetworkFault, EndsTheRunNamingTheFileAndLine) {
    const Fault& f = kFaults[GetParam()];
    const auto edit = [&](const std::string& dir) {
        budget::set_value((fs::path(dir) / "file.cio").string(), "NBYR", "2");
        budget::set_value((fs::path(dir) / "file.cio").string(), "NYSKIP", "0");
        replace_line((fs::path(dir) / f.file).string(), f.line, f.was, f.now);
    };
    for (const std::string& exe : {full_program(), early_program()}) {
        SCOPED_TRACE(exe);
        const ProgramRun r = ProgramRun::of(exe, std::string("netfault_") + f.name, edit);
        EXPECT_NE(r.status, 0) << "the run ended normally: " << outlet_flow(r);
        EXPECT_NE(r.out.find(f.message), std::string::npos) << r.out;
        EXPECT_EQ(r.files.count("fin.fin"), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(ExampleCopies, NetworkFault, ::testing::Range(0, static_cast<int>(std::size(kFaults))),
                         [](const ::testing::TestParamInfo<int>& i) { return kFaults[i.param].name; });

}  // namespace
}  // namespace zelk
