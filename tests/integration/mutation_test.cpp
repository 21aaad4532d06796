// The example project as a user who mistypes would leave it: seeded
// mutants of three-year copies of the example (one warm-up year, the daily
// example, its hourly copy, its copies with carbon model 1 and 2 and its
// copy with measured weather records), each with one number of one input
// file replaced by NaN, 1e38, -1e38, -99999, 99999999999999999999, *, 0,
// -1, 1e6, 1e-38, -1e-38, 1e-45, 1e15, -1e15, 2147483648, -2147483649 or
// inf, or one line of a file blanked, or two numbers of one file replaced.
// Each must end normally with tables free of values that are not numbers
// (the reach's water temperature on a day without flow aside), or end on
// an error whose message names the changed file; never hang, take a
// signal or a trap.
//
// The suite runs a fixed seed, its mutants spread over the copies. A
// longer campaign (tests/mutation_campaign.sh) sets the environment:
//   ZELK_MUTATION_SEED    seed of the draw (default 2012)
//   ZELK_MUTATION_COUNT   number of mutants (default 240)
//   ZELK_MUTATION_COPIES  the copies: daily, hourly, carbon1, carbon2,
//                         measured, several separated by commas, or all
//                         (the default)
//   ZELK_MUTATION_JOBS    runs at a time (default: the processors)
//   ZELK_MUTATION_STALL   seconds without terminal text that make a hang (20)
//   ZELK_MUTATION_MOST    seconds after which a run still printing is a long run (60)
//   ZELK_MUTATION_MEMORY  MB of resident memory past which a run is stopped (4096)
//   ZELK_MUTATION_REPORT  file to receive the summary and every failing mutant
//   ZELK_E2E_PROGRAMS     folder of the programs to run (default: this build's)
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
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

// Copy `name` of the example with three years, the first a warm-up year.
fs::path short_copy(const std::string& name) {
    const fs::path dir = scratch("base_" + name);
    make_copy(name, dir);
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
    const fs::path base = short_copy("daily");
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
    // A mutant changes its fields (or blanks its line) and keeps the rest
    // of the file: the first mutant of each kind.
    const auto kind = [](const Mutant& m) { return m.value.empty() ? 0 : m.second.line > 0 ? 2 : 1; };
    for (int k = 0; k < 3; ++k) {
        const auto m = std::find_if(a.begin(), a.end(), [&](const Mutant& x) { return kind(x) == k; });
        ASSERT_NE(m, a.end()) << "no mutant of kind " << k << " among 150";
        const fs::path dir = scratch("apply");
        fs::remove_all(dir);
        fs::copy(base, dir, fs::copy_options::recursive);
        apply(*m, dir);
        const auto before = e2e::read_lines(base / m->file);
        const auto after = e2e::read_lines(dir / m->file);
        ASSERT_EQ(before.size(), after.size());
        std::vector<Change> changes = {{m->line, m->column, m->original, m->value}};
        if (k == 2) changes.push_back(m->second);
        for (std::size_t n = 0; n < before.size(); ++n) {
            const bool changed = std::any_of(changes.begin(), changes.end(),
                                             [&](const Change& c) { return c.line == static_cast<int>(n + 1); });
            if (!changed) {
                EXPECT_EQ(after[n], before[n]) << m->file << " line " << n + 1;
            }
        }
        for (const Change& c : changes) {
            const std::string& l = after[static_cast<std::size_t>(c.line - 1)];
            if (c.value.empty()) {
                EXPECT_EQ(l, "");
                continue;
            }
            EXPECT_NE(l.find(c.value), std::string::npos) << l;
            // The fields after the last change of the line stay where they were.
            const std::string& old = before[static_cast<std::size_t>(c.line - 1)];
            std::size_t end = 0;
            for (const Change& e : changes)
                if (e.line == c.line) end = std::max(end, e.column - 1 + e.original.size());
            EXPECT_EQ(l.substr(l.size() - (old.size() - end)), old.substr(end)) << l;
        }
        fs::remove_all(dir);
    }
    fs::remove_all(base);
}

// The mutants of several copies: each copy takes its share, drawn from its
// own files with a seed of its own, numbered in one sequence.
TEST(Mutation, TheDrawSpreadsItsMutantsOverTheCopies) {
    const Copies copies = {{"daily", short_copy("daily")}, {"measured", short_copy("measured")}};
    const auto all = draw(copies, 7, 31);
    ASSERT_EQ(all.size(), 31u);
    std::map<std::string, int> per_copy;
    std::set<std::string> measured_files;
    for (std::size_t k = 0; k < all.size(); ++k) {
        EXPECT_EQ(all[k].number, static_cast<int>(k + 1));
        ++per_copy[all[k].copy];
        if (all[k].copy == "measured") measured_files.insert(all[k].file);
    }
    EXPECT_EQ(per_copy["daily"], 16);
    EXPECT_EQ(per_copy["measured"], 15);
    // The daily copy's share is the draw of the one project with the seed.
    const auto daily = draw(copies[0].second, 7, 16);
    for (std::size_t k = 0; k < daily.size(); ++k)
        EXPECT_EQ(all[k].file + std::to_string(all[k].line) + all[k].value, daily[k].file + std::to_string(daily[k].line) + daily[k].value);
    // The other copy's draw is another one, not the same draw again.
    int same = 0;
    for (std::size_t k = 0; k < 15; ++k) same += all[16 + k].file == daily[k].file && all[16 + k].line == daily[k].line ? 1 : 0;
    EXPECT_LT(same, 5);
    for (const auto& c : copies) fs::remove_all(c.second);
}

// Neighbouring seeds draw other mutants in every copy: a campaign with the
// next seed is a new campaign, not the last one with its copies shifted.
TEST(Mutation, NeighbouringSeedsShareNoCopysDraw) {
    const fs::path base = short_copy("daily");
    const Copies copies = {{"a", base}, {"b", base}, {"c", base}};
    const auto key = [](const Mutant& m) { return m.file + ":" + std::to_string(m.line) + ":" + std::to_string(m.column) + ":" + m.value; };
    const auto shares = [&](std::uint64_t seed) {
        std::map<std::string, std::vector<std::string>> out;
        for (const Mutant& m : draw(copies, seed, 60)) out[m.copy].push_back(key(m));
        return out;
    };
    const auto first = shares(7), next = shares(8);
    for (const auto& [c, keys] : first)
        for (const auto& [d, other] : next) {
            int same = 0;
            for (std::size_t k = 0; k < keys.size() && k < other.size(); ++k) same += keys[k] == other[k] ? 1 : 0;
            EXPECT_LT(same, 5) << "seed 7's copy " << c << " against seed 8's copy " << d;
        }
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

    const char* named = std::getenv("ZELK_MUTATION_COPIES");
    Copies copies;
    for (const std::string& name : copies_named(named != nullptr && *named != '\0' ? named : "all"))
        copies.emplace_back(name, short_copy(name));
    ASSERT_FALSE(copies.empty());
    const auto mutants = draw(copies, seed, count);
    ASSERT_EQ(static_cast<int>(mutants.size()), count);
    const auto results = run_all(e2e::full_program(), copies, scratch("runs"), mutants, jobs, limits);
    for (const auto& c : copies) fs::remove_all(c.second);
    fs::remove_all(scratch("runs"));

    std::string failures, long_runs;
    for (const Result& r : results) {
        if (is_failure(r.outcome)) failures += describe(r);
        if (r.outcome == Outcome::long_run) long_runs += describe(r);
    }
    std::string names;
    for (const auto& c : copies) names += (names.empty() ? "" : ", ") + c.first;
    const std::string text = "seed " + std::to_string(seed) + ", copies " + names + ", program " + e2e::full_program() + "\n" +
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
