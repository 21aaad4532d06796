// The example's hourly copy (60-minute steps) end to end: the sub-daily
// erosion reaches the reaches with all its tons, every reach takes in the
// water, sediment, organic and mineral nutrients that flow into it (the
// subbasins' yields as output.sub reports them, after their ponds, wetlands
// and field practices), also in a 15-minute copy with a pothole and a long
// unit hydrograph, and the feeder canal's May-September transfer from Bear
// Branch (reach 2) reaches the lake.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "integration/budget.h"
#include "integration/copies.h"
#include "integration/program_run.h"

namespace zelk {
namespace {

using namespace e2e;

// The rows of a result table that start with `prefix`, each as the values
// under the titles asked for (a field runs from the end of the title
// before it to the end of its own; the fields of the titles `shifted` one
// column further, which the rows print after a blank of their own).
struct Table {
    std::vector<std::map<std::string, double>> rows;

    Table(const std::string& text, const std::string& prefix, const std::vector<std::string>& titles,
          const std::vector<std::string>& shifted = {}) {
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
                for (const std::string& t : shifted) {
                    span[t].first += 1;
                    span[t].second += 1;
                }
                continue;
            }
            if (l.rfind(prefix, 0) != 0 || l.find_first_not_of(' ') == std::string::npos) continue;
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

// What a reach takes in or gives off over a year: water (m3), sediment (t),
// organic N, organic P, nitrate and soluble mineral P (kg).
struct Amounts {
    static constexpr int kCount = 6;
    static constexpr const char* kNames[kCount] = {"water, m3",     "sediment, t", "organic N, kg",
                                                   "organic P, kg", "nitrate, kg", "mineral P, kg"};
    double v[kCount] = {};
    Amounts& operator+=(const Amounts& o) {
        for (int n = 0; n < kCount; ++n) v[n] += o.v[n];
        return *this;
    }
};

// The example's two point sources into reach 5, over the years `years`:
// the treatment plant's constant daily loads (cedarwwtp.dat, line 7: m3,
// t, then kg of organic N and P, nitrate, ammonia, nitrite and mineral P a
// day) and the quarry's mean daily loads by month (quarry.mon: month,
// year, then the same eight).
Amounts point_sources(const std::vector<int>& years) {
    // The record's loads that are amounts here, in the order of Amounts.
    static constexpr int kLoad[Amounts::kCount] = {0, 1, 2, 3, 4, 7};
    constexpr int kLoads = 8;
    const auto amounts = [](const double (&x)[kLoads], double days) {
        Amounts a;
        for (int n = 0; n < Amounts::kCount; ++n) a.v[n] = x[kLoad[n]] * days;
        return a;
    };
    Amounts a;
    const auto plant = read_lines(example_project() / "cedarwwtp.dat");
    std::istringstream line(plant.at(6));
    double daily[kLoads] = {};
    for (double& x : daily) line >> x;
    const auto quarry = read_lines(example_project() / "quarry.mon");
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (const int y : years) {
        a += amounts(daily, copies::days_of(y));
        for (std::size_t l = 5; l < quarry.size(); ++l) {
            std::istringstream row(quarry[l]);
            int month = 0, year = 0;
            double x[kLoads] = {};
            if (!(row >> month >> year) || year != y) continue;
            for (double& v : x) row >> v;
            if (!row) continue;
            const int days = kDays[month - 1] + (month == 2 && copies::days_of(y) == 366 ? 1 : 0);
            a += amounts(x, days);
        }
    }
    for (double& x : a.v) x /= static_cast<double>(years.size());
    return a;
}

// The hourly copy with every practice and water body of an HRU at work:
// a pothole on the claypan field of Bear Branch (a quarter of its runoff,
// spilling at 60 mm, a tile of 3 mm a day), a fixed-efficiency practice on
// the corn of Upper Cedar Creek from 2003 (40 % of its sediment), a
// filter strip of 5 m on its pasture, urban practice caps of 300 mg/L of
// sediment on the town's two urban HRUs, and Lower Cedar Creek's wetland
// in Millers Fork too, where it takes its share of the urban solids.
void every_practice(const std::string& dir) {
    budget::hourly(dir);
    const std::string pot = dir + "/000020001.hru";
    for (const auto& [label, value] : {std::pair<const char*, const char*>{"POT_FR", "0.250"},
                                       {"POT_VOLX", "60.000"},
                                       {"POT_VOL", "10.000"},
                                       {"POT_TILE", "3.000"},
                                       {"POT_NSED", "50.000"},
                                       {"POT_K", "0.500"}})
        budget::set_value(pot, label, value);
    write_lines(dir + "/000010001.ops",
                {".ops file Subbasin:1 HRU:1 fixed-efficiency practice",
                 "  1  1     2003 10    1   0  40.00     30.00000  20.00     0.00000    20.00  20.00 30.00"});
    auto sub = read_lines(dir + "/000010000.sub");
    bool named = false;
    for (std::string& l : sub) {
        const std::string from = "000010001.gw              ";
        const auto at = l.find(from);
        if (at == std::string::npos) continue;
        l.replace(at, from.size(), "000010001.gw 000010001.ops");
        named = true;
    }
    EXPECT_TRUE(named) << "000010000.sub names HRU 1's files";
    write_lines(dir + "/000010000.sub", sub);
    budget::set_value(dir + "/000010002.mgt", "FILTERW", "5.000");
    for (const char* hru : {"/000040001.hru", "/000040002.hru"}) budget::set_value(dir + hru, "SED_CON", "300.000");
    std::filesystem::copy_file(dir + "/000050000.pnd", dir + "/000040000.pnd",
                               std::filesystem::copy_options::overwrite_existing);
}

const ProgramRun& every_practice_run() {
    static const ProgramRun r =
        ProgramRun::of(program("zelk2012", ZELK_PROGRAM), "hourly_practices", every_practice);
    return r;
}

// Average-annual water, sediment and nutrients into every reach of a run of
// `printed` years against what flows into it. The subbasins' yields are
// printed to 3 decimals in kg/ha (output.sub, and the groundwater's mineral
// P of each HRU in output.hru): the rounding of their columns is allowed on
// top of the 1 %.
void expect_reaches_take_in_what_flows_into_them(const ProgramRun& r, std::size_t printed = 10) {
    ASSERT_EQ(r.status, 0) << r.out;
    const Table rch(r.files.at("output.rch"), "REACH",
                    {"RCH", "MON", "FLOW_INcms", "FLOW_OUTcms", "SED_INtons", "SED_OUTtons", "ORGN_INkg",
                     "ORGN_OUTkg", "ORGP_INkg", "ORGP_OUTkg", "NO3_INkg", "NO3_OUTkg", "MINP_INkg", "MINP_OUTkg"});
    const Table sub(r.files.at("output.sub"), "BIGSUB",
                    {"SUB", "MON", "AREAkm2", "WYLDmm", "SYLDt/ha", "ORGNkg/ha", "ORGPkg/ha", "SEDPkg/ha",
                     "NSURQkg/ha", "SOLPkg/ha", "LATNO3kg/h", "GWNO3kg/ha", "TNO3kg/ha"},
                    {"TNO3kg/ha"});
    const Table hru(r.files.at("output.hru"), "", {"SUB", "MON", "AREAkm2", "P_GWkg/ha"});
    const Table rsv(r.files.at("output.rsv"), "RES",
                    {"MON", "FLOW_OUTcms", "SED_OUTtons", "ORGN_OUTkg", "ORGP_OUTkg", "NO3_OUTkg", "MINP_OUTkg"});

    // Average-annual amounts of the whole run.
    std::vector<int> years;
    for (const auto& row : rch.rows)
        if (is_year(row) && row.at("RCH") == 1) years.push_back(static_cast<int>(row.at("MON")));
    ASSERT_EQ(years.size(), printed);
    double days = 0;
    for (const int y : years) days += copies::days_of(y);
    const double seconds = 86400.0 * days / static_cast<double>(years.size());
    std::map<int, Amounts> in, out, yield, rounding;
    for (const auto& row : rch.rows) {
        if (!whole_run(row)) continue;
        const int n = static_cast<int>(row.at("RCH"));
        in[n] = {{row.at("FLOW_INcms") * seconds, row.at("SED_INtons"), row.at("ORGN_INkg"), row.at("ORGP_INkg"),
                  row.at("NO3_INkg"), row.at("MINP_INkg")}};
        out[n] = {{row.at("FLOW_OUTcms") * seconds, row.at("SED_OUTtons"), row.at("ORGN_OUTkg"), row.at("ORGP_OUTkg"),
                   row.at("NO3_OUTkg"), row.at("MINP_OUTkg")}};
    }
    // The subbasin's organic P leaves as organic P and as mineral P on the
    // sediment; its nitrate with the surface runoff, the lateral, ground and
    // tile water; its mineral P with the surface runoff and the groundwater.
    constexpr double kHalfDigit = 0.0005;  // kg/ha
    for (const auto& row : sub.rows) {
        if (!whole_run(row)) continue;
        const double ha = row.at("AREAkm2") * 100.0;
        const int n = static_cast<int>(row.at("SUB"));
        yield[n] = {{row.at("WYLDmm") * ha * 10.0, row.at("SYLDt/ha") * ha, row.at("ORGNkg/ha") * ha,
                     (row.at("ORGPkg/ha") + row.at("SEDPkg/ha")) * ha,
                     (row.at("NSURQkg/ha") + row.at("LATNO3kg/h") + row.at("GWNO3kg/ha") + row.at("TNO3kg/ha")) * ha,
                     row.at("SOLPkg/ha") * ha}};
        rounding[n] = {{0.0, 0.0, kHalfDigit * ha, 2 * kHalfDigit * ha, 4 * kHalfDigit * ha, 2 * kHalfDigit * ha}};
    }
    for (const auto& row : hru.rows) {
        if (!whole_run(row)) continue;
        yield[static_cast<int>(row.at("SUB"))].v[5] += row.at("P_GWkg/ha") * row.at("AREAkm2") * 100.0;
    }
    // The lake writes no whole-run row: its years.
    Amounts lake;
    for (const auto& row : rsv.rows) {
        if (!is_year(row)) continue;
        const int y = static_cast<int>(row.at("MON"));
        lake += {{row.at("FLOW_OUTcms") * 86400.0 * copies::days_of(y), row.at("SED_OUTtons"), row.at("ORGN_OUTkg"),
                  row.at("ORGP_OUTkg"), row.at("NO3_OUTkg"), row.at("MINP_OUTkg")}};
    }
    for (double& x : lake.v) x /= static_cast<double>(years.size());
    const Amounts sources = point_sources(years);

    // The network of fig.fig: what flows into each reach besides its own
    // subbasin (numbered like the reach).
    struct Inflow {
        int reach;
        std::vector<int> upstream;
        bool lake_and_sources;  // the lake's outflow, the plant and the quarry
    };
    const Inflow network[] = {
        {1, {}, false}, {2, {}, false}, {3, {1, 2}, false}, {4, {}, false}, {5, {3}, true},
    };
    for (const Inflow& n : network) {
        SCOPED_TRACE("reach " + std::to_string(n.reach));
        ASSERT_TRUE(in.count(n.reach) && yield.count(n.reach));
        Amounts want = yield.at(n.reach);
        for (const int u : n.upstream) want += out.at(u);
        if (n.lake_and_sources) {
            want += lake;
            want += sources;
        }
        for (int q = 0; q < Amounts::kCount; ++q)
            EXPECT_NEAR(in.at(n.reach).v[q], want.v[q], 0.01 * want.v[q] + rounding.at(n.reach).v[q])
                << Amounts::kNames[q] << " a year";
    }
}

TEST(HourlyExample, EveryReachTakesInWhatFlowsIntoIt) { expect_reaches_take_in_what_flows_into_them(hourly_run()); }

TEST(HourlyExample, EveryReachTakesInWhatFlowsIntoItWithEveryPracticeAtWork) {
    const ProgramRun& r = every_practice_run();
    expect_reaches_take_in_what_flows_into_them(r);
    // The pothole is at work (its rows in "output.pot").
    ASSERT_TRUE(r.files.count("output.pot"));
    int rows = 0;
    for (const std::string& l : lines_of(r.files.at("output.pot"))) rows += l.rfind("000020001", 0) == 0 ? 1 : 0;
    EXPECT_GT(rows, 365);
}

// A 15-minute copy with a pothole on Bear Branch's claypan field (half of
// its runoff, spilling at 5 mm, a tile of 1 mm a day) and a unit hydrograph
// 24 hours longer, which carries much of a day's runoff into the next; the
// subbasins' day loads are shared out over steps whose water is not the
// day's water yield.
void fifteen_minute_pothole(const std::string& dir) {
    budget::set_value(dir + "/basins.bsn", "IEVENT", "1");
    budget::set_value(dir + "/file.cio", "IDT", "15");
    budget::set_value(dir + "/basins.bsn", "TB_ADJ", "24.000");
    budget::set_value(dir + "/file.cio", "NBYR", "3");
    budget::set_value(dir + "/file.cio", "NYSKIP", "1");
    const std::string pot = dir + "/000020001.hru";
    for (const auto& [label, value] : {std::pair<const char*, const char*>{"POT_FR", "0.500"},
                                       {"POT_VOLX", "5.000"},
                                       {"POT_VOL", "2.000"},
                                       {"POT_TILE", "1.000"},
                                       {"POT_NSED", "50.000"}})
        budget::set_value(pot, label, value);
}

TEST(HourlyExample, EveryReachTakesInWhatFlowsIntoItInFifteenMinuteStepsWithAPothole) {
    const ProgramRun r =
        ProgramRun::of(program("zelk2012", ZELK_PROGRAM), "quarter_hour_pothole", fifteen_minute_pothole);
    expect_reaches_take_in_what_flows_into_them(r, 2);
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
