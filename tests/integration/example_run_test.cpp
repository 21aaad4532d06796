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

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "integration/budget.h"
#include "integration/program_run.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

using namespace e2e;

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
    // A field that overflows right after the value before it, a NaN or an
    // infinity glued to a number, at the line's end or before a blank.
    const std::vector<std::string> glued = {"     1.000**********     2.0", "   2.5NaN   1.0-Infinity",
                                            "  12.0inf", "    3.0     4.0***"};
    const std::vector<std::string> found = {"1 11: **********", "2 7: NaN", "2 16: -Infinity", "3 7: inf",
                                            "4 16: ***"};
    EXPECT_EQ(bad_fields("output.sub", glued), found);
    // A power in a heading's unit is no finding.
    EXPECT_EQ(bad_fields("hourq.out", {"  YEAR   DAY  HOUR   HYD (m**3)"}), std::vector<std::string>{});
    // Glued to the water temperature column of a reach, a NaN is still
    // that column's.
    EXPECT_EQ(bad_fields("output.rch", {"       RCH  FLOW_OUTcms    WTMPdegc", "REACH   1    0.000E+00      0.0NaN"}),
              std::vector<std::string>{});
    // Over the files of a run, each finding with its file, but the
    // unformatted tables, whose bytes may read as anything.
    ProgramRun r;
    r.files = {{"output.sub", "  1.0  nan\n"}, {"outputb.rch", "****"}, {"septic.out", "\n 2.0***\n"}};
    EXPECT_EQ(bad_table_fields(r),
              (std::vector<std::string>{"output.sub line 1 8: nan", "septic.out line 2 5: ***"}));
}

TEST(TableDifferences, PassOverTheWaterTemperaturesAndTheRunTimeOnly) {
    ProgramRun a, b;
    a.files["output.rch"] = "  10/05/2026 14:02:11\n       RCH  FLOW_OUTcms    WTMPdegc\nREACH   1    1.000E+00      12.000\n";
    b.files["output.rch"] = "  11/06/2027  9:15: 3\n       RCH  FLOW_OUTcms    WTMPdegc\nREACH   1    1.000E+00      13.500\n";
    EXPECT_TRUE(table_differences(a, b).empty());
    // A flow that differs is found, and so is a table the second run lacks.
    b.files["output.rch"] = "       RCH  FLOW_OUTcms    WTMPdegc\nREACH   1    1.001E+00      12.000\n";
    a.files["output.rch"] = "       RCH  FLOW_OUTcms    WTMPdegc\nREACH   1    1.000E+00      12.000\n";
    a.files["output.sub"] = "x\n";
    const auto d = table_differences(a, b);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_NE(d[0].find("output.rch line 2"), std::string::npos) << d[0];
    EXPECT_EQ(d[1], "output.sub is missing");
}

TEST_F(ExampleRun, NoFieldIsNotANumberInfiniteOrTooNarrow) {
    for (const ProgramRun* r : {&full(), &early()}) {
        for (const std::string& b : bad_table_fields(*r)) ADD_FAILURE() << b;
    }
}

// The value on the line of "file.cio" labelled `label`.
int master_value(const std::string& label) {
    const fs::path cio = example_project() / "file.cio";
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
    const fs::path dir = example_project();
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
    for (const std::string& d : table_differences(full(), early())) ADD_FAILURE() << d;
}

// The example's copies with Muskingum routing and with hourly steps.
class ExampleVariantRun : public ::testing::TestWithParam<int> {};

TEST_P(ExampleVariantRun, EndsNormallyWithCleanTables) {
    const bool hourly = GetParam() == 1;
    const ProgramRun r = ProgramRun::of(program("zelk2012", ZELK_PROGRAM), hourly ? "hourly" : "muskingum",
                                        hourly ? budget::hourly : budget::muskingum);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Execution successfully completed"), std::string::npos) << r.out;
    for (const std::string& b : bad_table_fields(r)) ADD_FAILURE() << b;
}

INSTANTIATE_TEST_SUITE_P(Copies, ExampleVariantRun, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 1 ? "Hourly" : "Muskingum"; });

}  // namespace
}  // namespace zelk
