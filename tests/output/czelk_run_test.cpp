// The example project run once with each carbon model: the run ends
// normally and the carbon-model files are there with their headings, and
// every row under a heading has its model's layout.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "common/file_text.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

using test_files::file_lines;

// A copy of the example project with the basin file's carbon model switch
// set to czelk.
class ExampleRun {
public:
    explicit ExampleRun(int czelk) {
        dir_ = fs::temp_directory_path() / ("zelk_czelk_run_" + std::to_string(czelk) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::copy(fs::path(ZELK_FIXTURES) / ".." / ".." / "examples" / "project", dir_, fs::copy_options::recursive);
        auto lines = file_lines(dir_ / "basins.bsn");
        bool set = false;
        for (auto& l : lines) {
            if (l.find("| CZELK") != std::string::npos) {
                l = "               " + std::to_string(czelk) + "    | CZELK : Carbon model";
                set = true;
            }
        }
        EXPECT_TRUE(set) << "no CZELK line in the example basin file";
        test_files::write_lines(dir_ / "basins.bsn", lines);
    }
    ~ExampleRun() { fs::remove_all(dir_); }
    ExampleRun(const ExampleRun&) = delete;
    ExampleRun& operator=(const ExampleRun&) = delete;

    int run() const {
        const std::string cmd = "cd '" + dir_.string() + "' && '" + ZELK_PROGRAM + "' > stdout.txt 2> stderr.txt";
        const int st = std::system(cmd.c_str());
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    std::vector<std::string> lines(const std::string& name) const { return file_lines(dir_ / name); }
    bool exists(const std::string& name) const { return fs::exists(dir_ / name); }

private:
    fs::path dir_;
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
