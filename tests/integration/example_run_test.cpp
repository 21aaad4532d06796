// The example project (examples/project) run end to end by both programs,
// each twice, in copies of the project: normal ends, result files free of
// values that are not numbers and of fields too narrow for their value,
// the rows the print switches ask for, the same tables from both programs
// but for the values the earlier variant computes differently, and the
// same bytes from a second run; its copies with Muskingum routing and with
// hourly steps end normally with clean tables too.
//
// The programs are those of this build; ZELK_E2E_PROGRAMS (a folder
// holding zelk2012 and zelk2012-static) runs others, for example the
// Release programs in CI.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "integration/budget.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

std::string program(const char* name, const char* built) {
    const char* dir = std::getenv("ZELK_E2E_PROGRAMS");
    return dir != nullptr && *dir != '\0' ? (fs::path(dir) / name).string() : std::string(built);
}

// One run of a program in a fresh copy of the example.
struct ProgramRun {
    int status = -1;
    std::string out;                            // the terminal text
    std::map<std::string, std::string> files;  // every file the run wrote

    // `edit` makes a variant of the copy before the run.
    static ProgramRun of(const std::string& exe, const std::string& tag,
                         void (*edit)(const std::string& dir) = nullptr) {
        const fs::path src = fs::path(ZELK_FIXTURES) / ".." / ".." / "examples" / "project";
        const fs::path dir = fs::temp_directory_path() / ("zelk_example_" + tag + "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::copy(src, dir, fs::copy_options::recursive);
        if (edit != nullptr) edit(dir.string());
        std::set<std::string> inputs;
        for (const auto& e : fs::directory_iterator(dir)) inputs.insert(e.path().filename().string());
        ProgramRun r;
        const std::string cmd = "cd '" + dir.string() + "' && '" + exe + "' > stdout.txt 2> stderr.txt";
        const int st = std::system(cmd.c_str());
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        r.out = slurp(dir / "stdout.txt") + slurp(dir / "stderr.txt");
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            if (inputs.count(name) || name == "stdout.txt" || name == "stderr.txt") continue;
            r.files[name] = slurp(e.path());
        }
        fs::remove_all(dir);
        return r;
    }
};

// The fields in which a value may legitimately not be a number: the
// outflow water temperature of a reach on a day (or month) of almost no
// flow, by file and column title.
const std::map<std::string, std::set<std::string>> kMayBeNaN = {{"output.rch", {"WTMPdegc"}}};

// The fields that the two programs compute differently: water temperatures
// (the subbasin's from the week's or the day's air temperature, and the
// reach's lowest values), by file and column title.
const std::map<std::string, std::set<std::string>> kVariantColumns = {{"output.rch", {"WTMPdegc"}}};

// Column spans [begin, end) of the titles `names` in the title line of a
// table (a title line holds all of them), right-aligned fields ending where
// their title ends.
std::vector<std::pair<std::size_t, std::size_t>> spans(const std::vector<std::string>& lines,
                                                       const std::set<std::string>& names) {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    for (const std::string& l : lines) {
        for (const std::string& n : names) {
            const auto at = l.find(n);
            if (at == std::string::npos) continue;
            // The field runs from the end of the previous title to the end
            // of this one.
            std::size_t b = at;
            while (b > 0 && l[b - 1] == ' ') --b;
            out.emplace_back(b, at + n.size());
        }
        if (!out.empty()) break;
    }
    return out;
}

bool in_spans(std::size_t at, const std::vector<std::pair<std::size_t, std::size_t>>& s) {
    for (const auto& [b, e] : s)
        if (at >= b && at < e) return true;
    return false;
}

// The title blocks carry the date and time of the run (only lines with a
// date can hold one).
std::string without_run_time(const std::string& text) {
    static const std::regex stamp(R"(\d\d/\d\d/\d\d\d\d +\d?\d: ?\d?\d: ?\d?\d)");
    std::string out;
    out.reserve(text.size());
    for (const std::string& l : lines_of(text)) {
        out += l.find('/') != std::string::npos && l.find(':') != std::string::npos
                   ? std::regex_replace(l, stamp, "<date and time>")
                   : l;
        out += '\n';
    }
    return out;
}

// The runs, each made once for the tests that read it.
class ExampleRun : public ::testing::Test {
protected:
    static void TearDownTestSuite() {
        delete full_;
        delete again_;
        delete early_;
        full_ = again_ = early_ = nullptr;
    }
    static const ProgramRun& full() { return once(full_, "zelk2012", ZELK_PROGRAM, "full"); }
    static const ProgramRun& again() { return once(again_, "zelk2012", ZELK_PROGRAM, "again"); }
    static const ProgramRun& early() { return once(early_, "zelk2012-static", ZELK_PROGRAM_STATIC, "early"); }

private:
    static const ProgramRun& once(ProgramRun*& r, const char* name, const char* built, const char* tag) {
        if (r == nullptr) r = new ProgramRun(ProgramRun::of(program(name, built), tag));
        return *r;
    }
    static ProgramRun* full_;
    static ProgramRun* again_;
    static ProgramRun* early_;
};

ProgramRun* ExampleRun::full_ = nullptr;
ProgramRun* ExampleRun::again_ = nullptr;
ProgramRun* ExampleRun::early_ = nullptr;

TEST_F(ExampleRun, BothProgramsEndNormally) {
    for (const ProgramRun* r : {&full(), &early()}) {
        EXPECT_EQ(r->status, 0) << r->out;
        EXPECT_NE(r->out.find("Execution successfully completed"), std::string::npos) << r->out;
        ASSERT_TRUE(r->files.count("fin.fin"));
        EXPECT_EQ(r->files.at("fin.fin"), " Execution successful\n");
        // The main result tables are there.
        for (const char* f : {"output.std", "output.hru", "output.sub", "output.rch", "output.rsv"})
            EXPECT_TRUE(r->files.count(f)) << f;
    }
}

// The fields of a result file that are not a number, infinite or a field
// of asterisks (a value too wide for it), as "line column: field", but the
// NaN the file may hold by rule.
std::vector<std::string> bad_fields(const std::string& name, const std::vector<std::string>& lines) {
    static const std::regex bad(R"((^|[ \t])([-+]?(nan|NaN|NAN|inf|Inf|INF|Infinity|infinity)|\*+)(?=[ \t]|$))");
    const auto allowed = kMayBeNaN.count(name) ? spans(lines, kMayBeNaN.at(name))
                                               : std::vector<std::pair<std::size_t, std::size_t>>{};
    std::vector<std::string> out;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& l = lines[n];
        bool suspect = l.find('*') != std::string::npos;
        for (const char* t : {"nan", "NaN", "NAN", "inf", "Inf", "INF"}) suspect = suspect || l.find(t) != std::string::npos;
        if (!suspect) continue;
        for (auto it = std::sregex_iterator(l.begin(), l.end(), bad); it != std::sregex_iterator(); ++it) {
            const std::size_t at = static_cast<std::size_t>(it->position(2));
            const std::string field = (*it)[2].str();
            const bool nan = field == "NaN" || field == "nan" || field == "NAN";
            if (nan && in_spans(at, allowed)) continue;
            out.push_back(std::to_string(n + 1) + " " + std::to_string(at + 1) + ": " + field);
        }
    }
    return out;
}

TEST(BadFields, FindsWhatIsNotANumberAndKeepsTheDryReachTemperature) {
    const std::vector<std::string> rch = {"       RCH  FLOW_OUTcms    WTMPdegc",
                                          "REACH   1    0.000E+00         NaN",
                                          "REACH   2          NaN      12.000",
                                          "REACH   3     ********         inf",
                                          "REACH   4   -Infinity       15.500"};
    const std::vector<std::string> want = {"3 20: NaN", "4 15: ********", "4 32: inf", "5 13: -Infinity"};
    EXPECT_EQ(bad_fields("output.rch", rch), want);
    // Another table allows no NaN at all; a word holding the letters is no
    // finding.
    EXPECT_EQ(bad_fields("output.sub", {"  SUB   NaN", "  Influent Ninf"}), std::vector<std::string>{"1 9: NaN"});
}

TEST_F(ExampleRun, NoFieldIsNotANumberInfiniteOrTooNarrow) {
    for (const ProgramRun* r : {&full(), &early()}) {
        for (const auto& [name, text] : r->files) {
            for (const std::string& b : bad_fields(name, lines_of(text))) ADD_FAILURE() << name << " line " << b;
        }
    }
}

// The value on the line of "file.cio" labelled `label`.
int master_value(const std::string& label) {
    const fs::path cio = fs::path(ZELK_FIXTURES) / ".." / ".." / "examples" / "project" / "file.cio";
    for (const std::string& l : lines_of(slurp(cio))) {
        const auto bar = l.find("| " + label);
        if (bar != std::string::npos) return std::stoi(l.substr(0, bar));
    }
    ADD_FAILURE() << "file.cio has no line " << label;
    return 0;
}

int rows_matching(const std::string& text, const std::regex& row) {
    int n = 0;
    for (const std::string& l : lines_of(text)) n += std::regex_search(l, row) ? 1 : 0;
    return n;
}

TEST_F(ExampleRun, EachTableHasTheRowsItsPrintSwitchesAskFor) {
    // The example prints monthly (IPRINT 0) whole years after the warm-up:
    // for every object a row for each printed month, one for each printed
    // year and the average-annual row (the lake has none yet).
    ASSERT_EQ(master_value("IPRINT"), 0);
    ASSERT_EQ(master_value("IDAF"), 1);
    const int years = master_value("NBYR") - master_value("NYSKIP");
    const int rows = 12 * years + years + 1;
    const fs::path dir = fs::path(ZELK_FIXTURES) / ".." / ".." / "examples" / "project";
    int hrus = 0, subbasins = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        hrus += e.path().extension() == ".hru" ? 1 : 0;
        subbasins += e.path().extension() == ".sub" ? 1 : 0;
    }
    const std::string fig = slurp(dir / "fig.fig");
    const int reaches = rows_matching(fig, std::regex("^route +2 "));
    const int lakes = rows_matching(fig, std::regex("^routres +3 "));
    ASSERT_GT(hrus, 0);
    ASSERT_GT(reaches, 0);
    for (const ProgramRun* r : {&full(), &early()}) {
        EXPECT_EQ(rows_matching(r->files.at("output.hru"), std::regex("^[A-Z]{4} +[0-9]+ [0-9]{9}")), hrus * rows);
        EXPECT_EQ(rows_matching(r->files.at("output.sub"), std::regex("^BIGSUB")), subbasins * rows);
        EXPECT_EQ(rows_matching(r->files.at("output.rch"), std::regex("^REACH ")), reaches * rows);
        EXPECT_EQ(rows_matching(r->files.at("output.rsv"), std::regex("^RES ")), lakes * (rows - 1));
    }
}

TEST_F(ExampleRun, ASecondRunWritesTheSameBytes) {
    ASSERT_EQ(full().files.size(), again().files.size());
    for (const auto& [name, text] : full().files) {
        ASSERT_TRUE(again().files.count(name)) << name;
        EXPECT_TRUE(without_run_time(text) == without_run_time(again().files.at(name))) << name << " differs";
    }
}

TEST_F(ExampleRun, BothProgramsWriteTheSameTablesButTheWaterTemperatures) {
    for (const auto& [name, text] : full().files) {
        ASSERT_TRUE(early().files.count(name)) << name;
        const auto a = lines_of(without_run_time(text));
        const auto b = lines_of(without_run_time(early().files.at(name)));
        ASSERT_EQ(a.size(), b.size()) << name;
        const auto skip = kVariantColumns.count(name) ? spans(a, kVariantColumns.at(name))
                                                      : std::vector<std::pair<std::size_t, std::size_t>>{};
        int shown = 0;
        for (std::size_t n = 0; n < a.size(); ++n) {
            if (a[n] == b[n]) continue;
            bool same = a[n].size() == b[n].size();
            for (std::size_t c = 0; same && c < a[n].size(); ++c)
                if (a[n][c] != b[n][c] && !in_spans(c, skip)) same = false;
            if (!same && shown++ < 5) {
                ADD_FAILURE() << name << " line " << n + 1 << ":\n  full:    " << a[n] << "\n  earlier: " << b[n];
            }
        }
    }
}

// The example's copies with Muskingum routing and with hourly steps.
class ExampleVariantRun : public ::testing::TestWithParam<int> {};

TEST_P(ExampleVariantRun, EndsNormallyWithCleanTables) {
    const bool hourly = GetParam() == 1;
    const ProgramRun r = ProgramRun::of(program("zelk2012", ZELK_PROGRAM), hourly ? "hourly" : "muskingum",
                                        hourly ? budget::hourly : budget::muskingum);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Execution successfully completed"), std::string::npos) << r.out;
    for (const auto& [name, text] : r.files) {
        for (const std::string& b : bad_fields(name, lines_of(text))) ADD_FAILURE() << name << " line " << b;
    }
}

INSTANTIATE_TEST_SUITE_P(Copies, ExampleVariantRun, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 1 ? "Hourly" : "Muskingum"; });

}  // namespace
}  // namespace zelk
