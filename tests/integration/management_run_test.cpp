// Management seen in the tables of whole runs of the example project: the
// irrigation an HRU receives and the aquifer water it draws stand in their
// own columns of the HRU table and agree with the event log and with each
// other; a copy that starts after day 180 keeps every HRU's schedule
// running from its first day on exactly the operations of a run from the
// first day of its management year (day 1; day 181 south of the equator,
// where such a run reads the schedules from July to June).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "integration/program_run.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

using namespace e2e;

const ProgramRun& example_run() {
    static const ProgramRun r = ProgramRun::of(full_program(), "management");
    return r;
}

double number(const std::string& line, std::pair<std::size_t, std::size_t> span) {
    if (line.size() < span.second) return 0.0;
    return std::strtod(line.substr(span.first, span.second - span.first).c_str(), nullptr);
}

// Column `title` of the yearly rows of HRU `hru` (GIS number `gis`) of the
// HRU table, by year.
std::map<int, double> yearly(const ProgramRun& r, int hru, const std::string& gis, const std::string& title) {
    const auto lines = lines_of(r.files.at("output.hru"));
    const auto s = spans(lines, {title});
    std::map<int, double> out;
    if (s.empty()) {
        ADD_FAILURE() << "output.hru has no column " << title;
        return out;
    }
    const std::regex row("^.{4} +" + std::to_string(hru) + " " + gis + " +[0-9]+ +[0-9]+ +([0-9]{4})\\.");
    for (const std::string& l : lines) {
        std::smatch m;
        if (l.find(gis) != std::string::npos && std::regex_search(l, m, row)) out[std::stoi(m[1])] = number(l, s.front());
    }
    return out;
}

// The records of the management event log: subbasin, HRU, year, day, the
// operation's label, and the field in columns 151 to 160 (the depth an
// irrigation record shows applied).
struct Event {
    std::string sub, hru;
    int year, day;
    std::string label;
    double value;
};
std::vector<Event> events(const ProgramRun& r) {
    const auto lines = lines_of(r.files.at("output.mgt"));
    static const std::regex record("^[0-9]{5} [0-9]{4} ");
    std::vector<Event> out;
    for (const std::string& l : lines) {
        if (l.size() < 70 || !std::regex_search(l, record)) continue;
        std::string label = l.substr(55, 15);
        label.erase(0, label.find_first_not_of(' '));
        out.push_back({l.substr(0, 5), l.substr(6, 4), std::stoi(l.substr(10, 6)), std::stoi(l.substr(22, 6)), label,
                       number(l, {150, 160})});
    }
    return out;
}

TEST(ManagementRun, IrrigationStandsInItsColumnsAndAgreesWithTheEventLog) {
    const ProgramRun& r = example_run();
    ASSERT_EQ(r.status, 0) << r.out;

    // HRU 13 is irrigated automatically from the lake: every printed year
    // its IRRmm is the sum of the depths the event log shows it received,
    // and no aquifer of its own gave water.
    const auto irr = yearly(r, 13, "000040003", "IRRmm");
    const auto sa = yearly(r, 13, "000040003", "SA_IRRmm");
    ASSERT_FALSE(irr.empty());
    std::map<int, double> logged;
    for (const Event& e : events(r))
        if (e.sub == "00004" && e.hru == "0003" && e.label == "AUTOIRR") logged[e.year] += e.value;
    for (const auto& [year, mm] : irr) {
        EXPECT_GT(mm, 0.0) << year;
        EXPECT_NEAR(mm, logged[year], 0.005 * 20 + 0.001) << year;
        EXPECT_EQ(sa.at(year), 0.0) << year;
    }

    // HRU 7 is irrigated on schedule from the shallow aquifers of its own
    // subbasin (HRUs 7 to 10): what they gave, SA_IRRmm over their areas,
    // is the water applied (IRRmm over HRU 7, with the share that ran off)
    // divided by the row's efficiency.
    double eff = 0.0, runoff = 0.0;
    for (const std::string& l : read_lines(example_project() / "000030001.mgt")) {
        int mon, day, op;
        float husc, p4, p5, p6, p7;
        int p1, p2, p3;
        if (std::sscanf(l.c_str(), "%d %d %f %d %d %d %d %f %f %f %f", &mon, &day, &husc, &op, &p1, &p2, &p3, &p4,
                        &p5, &p6, &p7) == 11 &&
            op == 2) {
            eff = p6;
            runoff = p7;
        }
    }
    ASSERT_GT(eff, 0.0);
    const std::vector<std::pair<int, std::string>> subbasin3 = {
        {7, "000030001"}, {8, "000030002"}, {9, "000030003"}, {10, "000030004"}};
    std::map<int, double> drawn;  // mm km2
    for (const auto& [hru, gis] : subbasin3) {
        const auto area = yearly(r, hru, gis, "AREAkm2");
        for (const auto& [year, mm] : yearly(r, hru, gis, "SA_IRRmm")) drawn[year] += mm * area.at(year);
    }
    const auto applied = yearly(r, 7, "000030001", "IRRmm");
    const auto area7 = yearly(r, 7, "000030001", "AREAkm2");
    int irrigated_years = 0;
    for (const auto& [year, mm] : applied) {
        const double given = mm * area7.at(year) / (1.0 - runoff);
        EXPECT_NEAR(drawn[year] * eff, given, 0.002 * given + 0.05) << year;
        if (mm > 0.0) ++irrigated_years;
    }
    EXPECT_GE(irrigated_years, 4);
}

// The example moved south of the equator: every subbasin's latitude and
// its weather station's.
void south_of_the_equator(const std::string& dir) {
    for (const auto& f : fs::directory_iterator(dir)) {
        const std::string ext = f.path().extension().string();
        if (ext != ".sub" && ext != ".wgn") continue;
        std::vector<std::string> lines = read_lines(f.path());
        const std::size_t at = ext == ".sub" ? 4 : 1;
        ASSERT_GT(lines.size(), at) << f.path();
        std::string& l = lines[at];
        const std::size_t digit = l.find_first_of("0123456789", ext == ".sub" ? 0 : l.find("LATITUDE"));
        ASSERT_NE(digit, std::string::npos) << f.path();
        ASSERT_EQ(l[digit - 1], ' ') << f.path();
        l[digit - 1] = '-';
        write_lines(f.path(), lines);
    }
}

// HRU 3 of subbasin 1 on a crop sown on 15 October and harvested and
// killed on 15 March, one year of the rotation.
void sown_in_october(const std::string& dir) {
    const fs::path f = fs::path(dir) / "000010003.mgt";
    std::vector<std::string> lines = read_lines(f);
    const auto at = std::find(lines.begin(), lines.end(), "Operation Schedule:");
    ASSERT_NE(at, lines.end()) << f;
    lines.erase(at + 1, lines.end());
    lines.push_back(" 10 15    0.000  1    1   0  0   1650.00000   0.00     0.00000 0.00   0.00  0.00           0");
    lines.push_back("  3 15    0.000  5    0   0  0      0.00000   0.00     0.00000 0.00   0.00  0.00           0");
    lines.push_back("  0  0    0.000  0    0   0  0      0.00000   0.00     0.00000 0.00   0.00  0.00           0");
    write_lines(f, lines);
    set_name(f, "NROT", "1");
}

// Three years from 2001 with every year printed.
void three_years(const std::string& dir) {
    set_name(fs::path(dir) / "file.cio", "NBYR", "3");
    set_name(fs::path(dir) / "file.cio", "NYSKIP", "0");
}

// A copy starting on day 200 keeps every HRU's schedule: it runs, from day
// 200 of its first year on, exactly the scheduled operations of a copy
// starting on the first day of the management year (not those the state
// of the day triggers, nor the crop names, which follow what grows).
void late_start_keeps_its_schedule(const ProgramRun& whole, const std::function<void(const std::string&)>& edit) {
    ASSERT_EQ(whole.status, 0) << whole.out;
    const ProgramRun late = ProgramRun::of(full_program(), "late start", [&](const std::string& dir) {
        if (edit) edit(dir);
        set_name(fs::path(dir) / "file.cio", "IDAF", "200");
    });
    ASSERT_EQ(late.status, 0) << late.out;

    static const std::set<std::string> triggered = {"AUTOIRR", "AUTOFERT", "START-DORM", "END-DORM",
                                                    "CONT FERT", "CONT PEST"};
    using Op = std::tuple<std::string, std::string, int, int, std::string>;
    const auto scheduled = [&](const ProgramRun& r, int first_year) {
        std::vector<Op> out;
        for (const Event& e : events(r)) {
            if (triggered.count(e.label) || (e.year == first_year && e.day < 200)) continue;
            out.emplace_back(e.sub, e.hru, e.year, e.day, e.label);
        }
        return out;
    };
    const int first_year = events(whole).front().year;
    const auto expected = scheduled(whole, first_year);
    const auto got = scheduled(late, first_year);
    EXPECT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected);
    // Planting in the run's last year, too.
    ASSERT_FALSE(expected.empty());
    const int last_year = std::get<2>(expected.back());
    int last_year_plantings = 0;
    for (const Op& o : got)
        if (std::get<2>(o) == last_year && std::get<4>(o) == "PLANT") ++last_year_plantings;
    EXPECT_GT(last_year_plantings, 0);
}

TEST(ManagementRun, ACopyStartingOnDay200KeepsItsSchedule) {
    late_start_keeps_its_schedule(example_run(), nullptr);
}

// South of the equator a run that starts after day 180 reads every
// schedule from July to June: the crop sown in October is harvested in
// March every year, from a start on day 181 or on day 200 alike.
TEST(ManagementRun, ASouthernCopyStartingAfterDay180ReadsItsSchedulesFromJuly) {
    const auto southern = [](const std::string& dir) {
        south_of_the_equator(dir);
        sown_in_october(dir);
        three_years(dir);
    };
    const ProgramRun whole = ProgramRun::of(full_program(), "south from July", [&](const std::string& dir) {
        southern(dir);
        set_name(fs::path(dir) / "file.cio", "IDAF", "181");
    });
    late_start_keeps_its_schedule(whole, southern);

    std::vector<std::string> crop;
    for (const Event& e : events(whole))
        if (e.sub == "00001" && e.hru == "0003" && e.year * 1000 + e.day >= 2001200)
            crop.push_back(std::to_string(e.year) + "/" + std::to_string(e.day) + " " + e.label);
    const std::vector<std::string> expected = {"2001/288 PLANT", "2002/74 HARV/KILL", "2002/288 PLANT",
                                               "2003/74 HARV/KILL", "2003/288 PLANT"};
    EXPECT_EQ(crop, expected);
}

}  // namespace
}  // namespace zelk
