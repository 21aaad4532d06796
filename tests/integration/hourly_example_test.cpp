// The example's hourly copy (60-minute steps) end to end: the sub-daily
// erosion reaches the reaches with all its tons, and the feeder canal's
// May-September transfer from Bear Branch (reach 2) reaches the lake.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "integration/budget.h"
#include "integration/program_run.h"

namespace zelk {
namespace {

using namespace e2e;

// The rows of a result table that start with `prefix`, each as the values
// under the titles asked for (a field runs from the end of the title
// before it to the end of its own).
struct Table {
    std::vector<std::map<std::string, double>> rows;

    Table(const std::string& text, const std::string& prefix, const std::vector<std::string>& titles) {
        std::map<std::string, std::pair<std::size_t, std::size_t>> span;
        for (const std::string& l : lines_of(text)) {
            if (span.empty()) {
                bool all = true;
                for (const std::string& t : titles) all = all && l.find(t) != std::string::npos;
                if (!all) continue;
                for (const std::string& t : titles) {
                    const std::size_t at = l.find(t);
                    std::size_t b = at;
                    while (b > 0 && l[b - 1] == ' ') --b;
                    span[t] = {b, at + t.size()};
                }
                continue;
            }
            if (l.rfind(prefix, 0) != 0) continue;
            std::map<std::string, double> row;
            for (const auto& [t, se] : span) {
                // The row's name stands in the first field, before the number.
                const std::string field = l.substr(se.first, se.second - se.first);
                const std::size_t last = field.find_last_of(' ');
                row[t] = std::stod(last == std::string::npos ? field : field.substr(last + 1));
                // The whole run's row prints its number of years with a
                // decimal point.
                if (t == "MON" && field.find('.') != std::string::npos) row["whole run"] = 1;
            }
            rows.push_back(row);
        }
        EXPECT_FALSE(rows.empty()) << prefix << " rows";
    }
};

// Months, years and the whole run are told apart by the MON column: 1-12,
// the year, or the number of years with a decimal point.
bool whole_run(const std::map<std::string, double>& row) { return row.count("whole run") > 0; }
bool is_month(const std::map<std::string, double>& row) { return !whole_run(row) && row.at("MON") <= 12; }
bool is_year(const std::map<std::string, double>& row) { return !whole_run(row) && row.at("MON") > 1900; }

const ProgramRun& hourly_run() {
    static const ProgramRun r = ProgramRun::of(program("zelk2012", ZELK_PROGRAM), "hourly_checks", budget::hourly);
    return r;
}

TEST(HourlyExample, HeadwaterReachesTakeInTheSedimentTheirSubbasinsYield) {
    const ProgramRun& r = hourly_run();
    ASSERT_EQ(r.status, 0) << r.out;
    const Table rch(r.files.at("output.rch"), "REACH", {"RCH", "MON", "SED_INtons", "SED_OUTtons"});
    const Table sub(r.files.at("output.sub"), "BIGSUB", {"SUB", "MON", "AREAkm2", "SYLDt/ha"});
    // Reaches 1 and 4 take in only their own subbasin (Upper Cedar Creek
    // and Millers Fork, the town's subbasin), and pass their sediment on
    // (headwater reaches). Each year's tons in the steps routed are the
    // tons of the subbasin's day, within the unit hydrograph's carry-over
    // from year to year.
    std::map<std::pair<int, int>, double> yield;  // (subbasin, year): t
    for (const auto& s : sub.rows) {
        if (is_year(s))
            yield[{static_cast<int>(s.at("SUB")), static_cast<int>(s.at("MON"))}] = s.at("SYLDt/ha") * s.at("AREAkm2") * 100.0;
    }
    std::map<int, double> total;  // by reach, t
    int years = 0;
    for (const auto& row : rch.rows) {
        const int reach = static_cast<int>(row.at("RCH"));
        if ((reach != 1 && reach != 4) || !is_year(row)) continue;
        const int year = static_cast<int>(row.at("MON"));
        SCOPED_TRACE("reach " + std::to_string(reach) + " year " + std::to_string(year));
        ASSERT_TRUE(yield.count({reach, year}));
        const double in = row.at("SED_INtons");
        EXPECT_NEAR(in, yield.at({reach, year}), 0.01 * yield.at({reach, year}) + 1.0);
        EXPECT_NEAR(row.at("SED_OUTtons"), in, 1.0e-3 * in + 0.01);
        total[reach] += in;
        ++years;
    }
    EXPECT_EQ(years, 2 * 10);
    // The sub-daily erosion is at work: more than a tonne a year from each
    // (Upper Cedar Creek has no urban solids).
    EXPECT_GT(total[1], 10.0);
    EXPECT_GT(total[4], 10.0);
}

TEST(HourlyExample, TheTransferReachesTheLake) {
    const ProgramRun& r = hourly_run();
    ASSERT_EQ(r.status, 0) << r.out;
    const Table rch(r.files.at("output.rch"), "REACH", {"RCH", "MON", "FLOW_OUTcms"});
    const Table rsv(r.files.at("output.rsv"), "RES", {"MON", "FLOW_INcms"});
    // The lake takes in reach 4 (Millers Fork) and, from May to September,
    // the fifth of Bear Branch's flow that the canal takes: a quarter of
    // the four fifths that reach 2 publishes as its outflow.
    std::vector<double> r2, r4, months;
    for (const auto& row : rch.rows) {
        if (!is_month(row)) continue;
        const int reach = static_cast<int>(row.at("RCH"));
        if (reach == 2) {
            r2.push_back(row.at("FLOW_OUTcms"));
            months.push_back(row.at("MON"));
        }
        if (reach == 4) r4.push_back(row.at("FLOW_OUTcms"));
    }
    std::vector<double> lake;
    for (const auto& row : rsv.rows)
        if (is_month(row)) lake.push_back(row.at("FLOW_INcms"));
    ASSERT_EQ(lake.size(), r2.size());
    ASSERT_EQ(lake.size(), r4.size());
    ASSERT_EQ(lake.size(), 120u);
    double moved = 0;
    for (std::size_t m = 0; m < lake.size(); ++m) {
        const bool window = months[m] >= 5 && months[m] <= 9;
        const double canal = window ? 0.25 * r2[m] : 0.0;
        moved += canal;
        // The tables print four digits.
        EXPECT_NEAR(lake[m], r4[m] + canal, 2.0e-3 * (r4[m] + canal) + 1.0e-4) << "month " << m + 1;
    }
    EXPECT_GT(moved, 0.0);
}

}  // namespace
}  // namespace zelk
