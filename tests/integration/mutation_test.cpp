// The example project as a user who mistypes one number would leave it:
// seeded mutants of a three-year copy (one printed year), each with one
// number of one input file replaced by NaN, 1e38, -1e38, -99999,
// 99999999999999999999, *, 0, -1 or 1e6. Each must end normally with
// tables free of values that are not numbers (the reach's water
// temperature on a day without flow aside), or end on an error whose
// message names the changed file; never hang, take a signal or a trap.
//
// The suite runs a fixed seed. A longer campaign (tests/mutation_campaign.sh)
// sets the environment:
//   ZELK_MUTATION_SEED    seed of the draw (default 2012)
//   ZELK_MUTATION_COUNT   number of mutants (default 240)
//   ZELK_MUTATION_JOBS    runs at a time (default: the processors)
//   ZELK_MUTATION_STALL   seconds without terminal text that make a hang (20)
//   ZELK_MUTATION_MOST    seconds after which a run still printing is a long run (60)
//   ZELK_MUTATION_MEMORY  MB of resident memory past which a run is stopped (4096)
//   ZELK_MUTATION_REPORT  file to receive the summary and every failing mutant
//   ZELK_E2E_PROGRAMS     folder of the programs to run (default: this build's)
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "integration/budget.h"
#include "integration/mutation.h"
#include "integration/program_run.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using namespace mutation;

double env_number(const char* name, double fallback) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0') return fallback;
    return std::strtod(v, nullptr);
}

fs::path scratch(const std::string& what) {
    return fs::temp_directory_path() / ("zelk_mutation_" + what + "_" + std::to_string(::getpid()));
}

// The example with three years, the first a warm-up year.
fs::path short_example() {
    const fs::path dir = scratch("base");
    fs::remove_all(dir);
    fs::copy(e2e::example_project(), dir, fs::copy_options::recursive);
    budget::set_value((dir / "file.cio").string(), "NBYR", "3");
    budget::set_value((dir / "file.cio").string(), "NYSKIP", "1");
    return dir;
}

TEST(Mutation, PutInPlaceKeepsTheFieldsOfAFixedFormatLine) {
    struct Case {
        std::string line;
        std::size_t begin, end;
        std::string text, want;
    };
    const std::vector<Case> cases = {
        // Shorter: padded on the left, the field keeps its end.
        {"    0.100    | RCHRG_DP", 4, 9, "0", "        0    | RCHRG_DP"},
        {"   12.50   3.00", 3, 8, "*", "       *   3.00"},
        // Longer: takes blanks on the left, keeping one after an earlier field.
        {"    0.100    | RCHRG_DP", 4, 9, "1e38", "     1e38    | RCHRG_DP"},
        {"    0.100    | RCHRG_DP", 4, 9, "-99999", "   -99999    | RCHRG_DP"},
        {"   1.0   2.0", 9, 12, "99999999", "   1.0 99999999"},
        // At the start of the line every blank can go.
        {"  5 6", 2, 3, "1e6", "1e6 6"},
        // Not enough blanks: the rest of the line moves.
        {"1 2 3", 2, 3, "NaN", "1 NaN 3"},
    };
    for (const Case& c : cases) EXPECT_EQ(put_in_place(c.line, c.begin, c.end, c.text), c.want) << c.line;
}

TEST(Mutation, NumericTokensAreTheNumbersBeforeTheLabel) {
    const std::vector<std::string> lines = {
        "           0.100    | RCHRG_DP : 1 2 3",  // after the bar: a label
        " Depth [mm]:   300.00  1000.00",
        "000010001.hru 000010001.mgt",            // file names are no numbers
        "1,-2.5e3, +.5 7d2 abc 4x",
    };
    std::vector<std::string> found;
    for (const Token& t : numeric_tokens(lines))
        found.push_back(std::to_string(t.line) + ":" + lines[static_cast<std::size_t>(t.line - 1)].substr(t.begin, t.end - t.begin));
    const std::vector<std::string> want = {"1:0.100", "2:300.00", "2:1000.00", "4:1", "4:-2.5e3", "4:+.5", "4:7d2"};
    EXPECT_EQ(found, want);
}

TEST(Mutation, TheDrawIsSeededAndSpreadOverTheFileFamilies) {
    const fs::path base = short_example();
    const auto a = draw(base, 7, 150);
    const auto b = draw(base, 7, 150);
    const auto c = draw(base, 8, 150);
    ASSERT_EQ(a.size(), 150u);
    std::set<std::string> keys, extensions;
    int same_as_c = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const Mutant& m = a[k];
        EXPECT_EQ(m.file + std::to_string(m.line) + m.value, b[k].file + std::to_string(b[k].line) + b[k].value);
        same_as_c += m.file == c[k].file && m.line == c[k].line && m.value == c[k].value ? 1 : 0;
        // The old text is where the mutant says, and the new one is another value.
        const auto lines = e2e::read_lines(base / m.file);
        ASSERT_LE(m.line, static_cast<int>(lines.size()));
        EXPECT_EQ(lines[static_cast<std::size_t>(m.line - 1)].substr(m.column - 1, m.original.size()), m.original);
        EXPECT_NE(m.original, m.value);
        EXPECT_TRUE(keys.insert(m.file + ":" + std::to_string(m.line) + ":" + std::to_string(m.column) + ":" + m.value).second)
            << "drawn twice: " << m.file << " line " << m.line;
        extensions.insert(fs::path(m.file).extension().string());
    }
    EXPECT_LT(same_as_c, 10);
    // Databases, side files and per-object files alike.
    for (const char* e : {".cio", ".bsn", ".wwq", ".fig", ".dat", ".sub", ".hru", ".mgt", ".sol", ".chm", ".gw",
                          ".wgn", ".rte", ".swq", ".res", ".lwq"})
        EXPECT_TRUE(extensions.count(e)) << "no mutant of a " << e << " file";
    // A mutant changes its one field and keeps the line's later fields.
    const fs::path dir = scratch("apply");
    fs::remove_all(dir);
    fs::copy(base, dir, fs::copy_options::recursive);
    apply(a[0], dir);
    const auto before = e2e::read_lines(base / a[0].file);
    const auto after = e2e::read_lines(dir / a[0].file);
    ASSERT_EQ(before.size(), after.size());
    const auto& l = after[static_cast<std::size_t>(a[0].line - 1)];
    EXPECT_NE(l.find(a[0].value), std::string::npos) << l;
    const std::string& old = before[static_cast<std::size_t>(a[0].line - 1)];
    const std::size_t end = a[0].column - 1 + a[0].original.size();
    EXPECT_EQ(l.substr(l.size() - (old.size() - end)), old.substr(end));
    fs::remove_all(dir);
    fs::remove_all(base);
}

// The guard and the classes of an end, on small stand-in programs.
TEST(Mutation, EachKindOfEndIsToldApart) {
    struct Case {
        const char* name;
        std::string script;
        Outcome want;
    };
    const std::string fin = "echo ' Execution successful' > fin.fin; ";
    const std::vector<Case> cases = {
        {"normal", fin + "printf '  REACH   1   1.0E+00\\n' > output.rch", Outcome::normal},
        {"nan", fin + "printf '  REACH   1       NaN\\n' > output.sub", Outcome::bad_tables},
        {"stars", fin + "printf '  REACH   1   *******\\n' > output.hru", Outcome::bad_tables},
        {"no_fin", "exit 0", Outcome::bad_tables},
        {"refused", "echo 'input error on unit 110, file \"000010001.GW\", line 9' >&2; exit 1", Outcome::refused},
        {"other_file", "echo 'file \"000020001.gw\", line 9: bad' >&2; exit 1", Outcome::unnamed_error},
        {"fin_on_error", fin + "echo '000010001.gw: bad' >&2; exit 1", Outcome::bad_tables},
        {"trap", "echo 'ERROR: AddressSanitizer: FPE on unknown address' >&2; exit 1", Outcome::sanitizer},
        {"ub", "echo 'x.cpp:3:5: runtime error: signed integer overflow' >&2; exit 1", Outcome::sanitizer},
        {"abort", "kill -ABRT $$", Outcome::signal},
        {"hang", "echo start; exec sleep 60", Outcome::hang},
        {"long", "while :; do echo '  Executing year    1'; sleep 0.1; done", Outcome::long_run},
        {"memory", "x=$(head -c 400000000 /dev/zero | tr '\\0' a); echo \"${#x}\"; exec sleep 60", Outcome::memory},
    };
    const fs::path root = scratch("kinds");
    Limits limits;
    limits.stall_seconds = 2;
    limits.most_seconds = 4;
    limits.memory_mb = 100;
    for (const Case& c : cases) {
        const fs::path dir = root / c.name;
        fs::create_directories(dir);
        const fs::path exe = root / (std::string(c.name) + ".sh");
        std::ofstream(exe) << "#!/bin/sh\n" << c.script << "\n";
        fs::permissions(exe, fs::perms::owner_all);
        // The memory case prints nothing while it fills its memory.
        Limits l = limits;
        if (c.want == Outcome::memory) l.stall_seconds = l.most_seconds = 60;
        const Result r = run_in(exe.string(), dir, "000010001.gw", 1, l);
        EXPECT_EQ(outcome_name(r.outcome), std::string(outcome_name(c.want))) << c.name << "\n" << describe(r);
    }
    fs::remove_all(root);
}

TEST(MutationRun, EachMutantEndsNormallyWithFiniteTablesOrNamesItsFile) {
    const auto seed = static_cast<std::uint64_t>(env_number("ZELK_MUTATION_SEED", 2012));
    const int count = static_cast<int>(env_number("ZELK_MUTATION_COUNT", 240));
    const unsigned cpus = std::max(1u, std::thread::hardware_concurrency());
    const int jobs = static_cast<int>(env_number("ZELK_MUTATION_JOBS", cpus));
    Limits limits;
    limits.stall_seconds = env_number("ZELK_MUTATION_STALL", limits.stall_seconds);
    limits.most_seconds = env_number("ZELK_MUTATION_MOST", limits.most_seconds);
    limits.memory_mb = env_number("ZELK_MUTATION_MEMORY", limits.memory_mb);

    const fs::path base = short_example();
    const auto mutants = draw(base, seed, count);
    ASSERT_EQ(static_cast<int>(mutants.size()), count);
    const auto results = run_all(e2e::full_program(), base, scratch("runs"), mutants, jobs, limits);
    fs::remove_all(base);
    fs::remove_all(scratch("runs"));

    std::string failures, long_runs;
    for (const Result& r : results) {
        if (is_failure(r.outcome)) failures += describe(r);
        if (r.outcome == Outcome::long_run) long_runs += describe(r);
    }
    const std::string text = "seed " + std::to_string(seed) + ", program " + e2e::full_program() + "\n" +
                             summary(results) + (long_runs.empty() ? "" : "\nlong runs:\n" + long_runs) +
                             (failures.empty() ? "" : "\nfailures:\n" + failures);
    std::cout << text;
    if (const char* report = std::getenv("ZELK_MUTATION_REPORT"); report != nullptr && *report != '\0')
        std::ofstream(report) << text;
    for (const Result& r : results)
        if (is_failure(r.outcome)) ADD_FAILURE() << describe(r);
}

}  // namespace
}  // namespace zelk
