// The example project run once with each carbon model: the run ends
// normally and the carbon-model files are there with their headings, and
// every row under a heading has its model's layout.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "common/example_copy.h"

namespace zelk {
namespace {

using test_files::ExampleCopy;

// A copy of the example project with the basin file's carbon model switch
// set to czelk.
class ExampleRun : public ExampleCopy {
public:
    explicit ExampleRun(int czelk) : ExampleCopy("czelk_run_" + std::to_string(czelk)) {
        auto l = lines("basins.bsn");
        bool set = false;
        for (auto& b : l) {
            if (b.find("| CZELK") != std::string::npos) {
                b = "               " + std::to_string(czelk) + "    | CZELK : Carbon model";
                set = true;
            }
        }
        EXPECT_TRUE(set) << "no CZELK line in the example basin file";
        write("basins.bsn", l);
    }
};

bool ends_normally(const ExampleRun& r) {
    for (const auto& l : r.lines("stdout.txt")) {
        if (l.find("Execution successfully completed") != std::string::npos) return true;
    }
    return false;
}

TEST(CarbonModelRuns, CarbonModelOne) {
    ExampleRun r(1);
    ASSERT_EQ(r.run(), 0);
    EXPECT_TRUE(ends_normally(r));
    EXPECT_FALSE(r.exists("czelk_daily.txt"));
    const auto l = r.lines("czelk_profile.txt");
    ASSERT_GE(l.size(), 1u);
    EXPECT_EQ(l[0], " year ; day ; hru ; cmass ; sol_rsd ; mancmass");
    // I4,';',I3,';',I4,';',F11.3,';',F11.3,';',F11.3
    const std::regex row(R"([ 0-9]{4};[ 0-9]{3};[ 0-9]{4};[-0-9. ]{11};[-0-9. ]{11};[-0-9. ]{11})");
    for (std::size_t n = 1; n < l.size(); ++n) EXPECT_TRUE(std::regex_match(l[n], row)) << l[n];
}

TEST(CarbonModelRuns, CarbonModelTwo) {
    ExampleRun r(2);
    ASSERT_EQ(r.run(), 0);
    EXPECT_TRUE(ends_normally(r));
    const auto prof = r.lines("czelk_profile.txt");
    const auto day = r.lines("czelk_daily.txt");
    ASSERT_GE(prof.size(), 1u);
    ASSERT_GE(day.size(), 1u);
    EXPECT_EQ(prof[0].substr(0, 30), " year  day  lay            hru");  // 3A5, then A15
    EXPECT_EQ(day[0].substr(0, 16), "year day     hru");
    EXPECT_EQ(day[0].substr(day[0].size() - 16), "          WFSC11");
    // Profile rows: I4,I4,I2,I8,21F16.3; daily rows: I4,I4,I8,47F16.3, HRU 1.
    const std::regex prow(R"([ 0-9]{4}[ 0-9]{4}[ 0-9]{2}       1([-0-9. ]{16}){21})");
    const std::regex drow(R"([ 0-9]{4}[ 0-9]{4}       1([-0-9. ]{16}){47})");
    for (std::size_t n = 1; n < prof.size(); ++n) EXPECT_TRUE(std::regex_match(prof[n], prow)) << prof[n];
    for (std::size_t n = 1; n < day.size(); ++n) EXPECT_TRUE(std::regex_match(day[n], drow)) << day[n];
}

}  // namespace
}  // namespace zelk
