// The example project (examples/project) run under each setting of the
// hydrology, weather, channel and pass switches, in copies of the project
// that the test edits (adding the measured weather, sub-daily rain, PET
// and forecast files a setting needs, made here from a fixed generator):
//
// - SwitchRun: both programs end normally, write no field that is not a
//   number or too narrow for its value, give the same tables but for the
//   columns the two variants compute differently, and the setting shows in
//   the tables (a column that differs from the run it is compared with);
// - SwitchRunBalance: the closing balances of the pass, computed in the
//   test process: the soil-water residual equals the terms its formula
//   lacks, the pond residual is near zero, the reservoir residuals equal
//   the water taken for irrigation and the sediment settled.
//
// The programs of this build run a short period (four years); the Release
// programs (ZELK_E2E_PROGRAMS, as in CI) run the example's whole period.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "input/startup_fixture.h"
#include "integration/budget.h"
#include "integration/copies.h"
#include "integration/program_run.h"
#include "network/network_fixture.h"
#include "output/finalbal.h"
#include "output/pestw.h"
#include "output/summary.h"
#include "run/run.h"
#include "run/run_detail.h"
#include "state/parm.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

using namespace e2e;
using namespace copies;
using budget::set_value;

// ------------------------------------------------------------ editing a copy

// Puts `field` in place of the value before "| label" (a file name, or a
// value of a fixed-column field).
void set_field(const fs::path& f, const std::string& label, const std::string& field) {
    auto lines = read_lines(f);
    for (auto& l : lines) {
        const auto bar = l.find("| " + label);
        if (bar == std::string::npos) continue;
        l = field + l.substr(bar);
        write_lines(f, lines);
        return;
    }
    ADD_FAILURE() << f << " has no line " << label;
}

// ------------------------------------------------------------ the settings
void every_reach(const std::string& dir, const std::string& label, const std::string& value) {
    each_file(dir, ".rte", [&](const fs::path& f) { set_value(f.string(), label, value); });
}

void hourly_measured_rain(const std::string& dir) {
    hourly(dir);
    write_hourly_pcp(fs::path(dir) / "pcp1.pcp");
    master(dir, "PCPSIM", "1");
    master(dir, "NRGAGE", "1");
    master(dir, "NRTOT", "2");
    master(dir, "NRGFIL", "2");
    set_line(fs::path(dir) / kCio, 35, "pcp1.pcp");
    gauges(dir, {"IRGAGE"});
}

void pet_file(const std::string& dir) {
    write_pet(fs::path(dir) / "pet.pet");
    basin(dir, "IPET", "3");
    set_name(fs::path(dir) / kBsn, "PETFILE", "pet.pet");
}

// Two forecast cycles: from day 100 of 2003 on the weather comes from the
// forecast region's statistics, with seeds that differ from pass to pass.
void forecast_cycles(const std::string& dir) {
    write_forecast(fs::path(dir) / "fcst.fcst");
    set_name(fs::path(dir) / kCio, "FCSTFILE", "fcst.fcst");
    master(dir, "FCSTYR", "2003");
    master(dir, "FCSTDAY", "100");
    master(dir, "FCSTCYCLES", "2");
    each_file(dir, ".sub", [](const fs::path& f) { set_value(f.string(), "FCST_REG", "1"); });
}

// The drain spacing equations on the drained field (drain radius, spacing
// and drainage coefficient in mm and mm/day, pump capacity, lateral
// conductivity factor).
void drain_equations(const std::string& dir) {
    basin(dir, "ITDRN", "1");
    basin(dir, "RE_BSN", "20.0");
    basin(dir, "SDRAIN_BSN", "15000.0");
    basin(dir, "DRAIN_CO_BSN", "10.0");
    basin(dir, "PC_BSN", "1.0");
    basin(dir, "LATKSATF_BSN", "1.0");
}

// The special project of subbasin delivery ratios (isproj 2) reads its
// routing commands in its own columns ("(A1,9X,4I6,I5,F8.0,I8)": the third
// number in 5 columns, the share in 8, the fourth number in 8; no transfer
// index: a transfer there ends the run, so the copy's transfer goes), and
// line 3 of each subbasin file holds the Hargreaves coefficient, the
// curve-number coefficient and the five snow parameters.
void delivery_ratio_project(const std::string& dir) {
    const fs::path d(dir);
    master(dir, "ISPROJ", "2");
    std::vector<std::string> fig;
    const auto lines = read_lines(d / "fig.fig");
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string& l = lines[k];
        if (l.empty() || l[0] == ' ' || l.size() < 34) {
            fig.push_back(l);
            continue;
        }
        const auto field = [&](std::size_t from, std::size_t width) {
            return from - 1 < l.size() ? l.substr(from - 1, std::min(width, l.size() - from + 1)) : std::string();
        };
        const auto number = [&](std::size_t from, std::size_t width) {
            const std::string f = field(from, width);
            return f.find_first_not_of(' ') == std::string::npos ? 0.0 : std::stod(f);
        };
        if (static_cast<int>(number(11, 6)) == 4) {  // the transfer and its line of numbers
            ++k;
            continue;
        }
        char b[96];
        std::snprintf(b, sizeof b, "%s%5d%8.3f%8d", l.substr(0, 34).c_str(), static_cast<int>(number(35, 6)),
                      number(41, 6), static_cast<int>(number(47, 9)));
        fig.push_back(b);
    }
    write_lines(d / "fig.fig", fig);
    each_file(d, ".sub", [](const fs::path& f) {
        set_line(f, 3, "  0.0023" "1.00" "   4.500   2.000   1.000   0.500   1.000");
    });
}

// What shows that a setting took effect: an empty text, or what is
// missing.
using Effect = std::function<std::string(const ProgramRun& run, const ProgramRun& reference)>;

// The fields of column `title` of table `file`, line by line.
std::vector<std::string> column(const ProgramRun& r, const std::string& file, const std::string& title) {
    std::vector<std::string> out;
    if (!r.files.count(file)) return out;
    const auto lines = lines_of(r.files.at(file));
    const auto s = spans(lines, {title});
    if (s.empty()) return out;
    bool after = false;
    for (const std::string& l : lines) {
        if (!after) {
            after = l.find(title) != std::string::npos;
            continue;
        }
        out.push_back(l.size() > s[0].first ? l.substr(s[0].first, s[0].second - s[0].first) : "");
    }
    return out;
}

// Column `title` of `file` holds other values than in the reference run.
Effect differs(const std::string& file, const std::string& title) {
    return [=](const ProgramRun& r, const ProgramRun& ref) -> std::string {
        const auto a = column(r, file, title);
        if (a.empty()) return file + " has no column " + title;
        return a != column(ref, file, title) ? "" : file + " " + title + " is the same as in the run compared with";
    };
}

Effect both(Effect a, Effect b) {
    return [=](const ProgramRun& r, const ProgramRun& ref) {
        const std::string x = a(r, ref);
        return x.empty() ? b(r, ref) : x;
    };
}

using Columns = std::map<std::string, std::set<std::string>>;

struct Setting {
    std::string name;
    std::function<void(const std::string& dir)> edit;
    std::string reference;  // the setting it is compared with ("" for the example itself)
    Effect effect;
    Columns variant = {};   // further columns the two programs compute differently under it
};

// The in-stream quality of the reaches and what carries it downstream: the
// lake's inflow loads and concentrations, the saved outlet loads and the
// routing-command summary (whose titles do not stand over its values).
const Columns kStreamQuality = {
    {"hyd.out", {"*"}},
    {"output.rch",
     {"ORGN_INkg", "ORGN_OUTkg", "ORGP_INkg", "ORGP_OUTkg", "NO3_INkg", "NO3_OUTkg", "NH4_INkg", "NH4_OUTkg",
      "NO2_INkg", "NO2_OUTkg", "MINP_INkg", "MINP_OUTkg", "CHLA_INkg", "CHLA_OUTkg", "CBOD_INkg", "CBOD_OUTkg",
      "DISOX_INkg", "DISOX_OUTkg", "TOT Nkg", "TOT Pkg", "NO3ConcMg/l"}},
    {"output.rsv",
     {"ORGN_INkg", "ORGN_OUTkg", "RES_ORGNppm", "ORGP_INkg", "ORGP_OUTkg", "RES_ORGPppm", "NO3_INkg", "NO3_OUTkg",
      "RES_NO3ppm", "NO2_INkg", "NO2_OUTkg", "RES_NO2ppm", "NH3_INkg", "NH3_OUTkg", "RES_NH3ppm", "MINP_INkg",
      "MINP_OUTkg", "RES_MINPppm", "CHLA_INkg", "CHLA_OUTkg", "SECCHIDEPTHm"}},
    {"lake.cnc",
     {"ORGNmg/L", "ORGPmg/L", "NO3mg/L", "NH3mg/L", "NO2mg/L", "MINPmg/L", "CBODmg/L", "DISOXmg/L", "CHLAug/L",
      "TEMPdegC"}},
    {"outlet.sav",
     {"ORGN kg", "ORGP kg", "NO3-N kg", "NH3-N kg", "NO2-N kg", "MINP kg", "CBOD kg", "DISOX kg", "CHLA kg",
      "TEMP degC"}},
};

const std::string kDaily = "Daily";
const std::string kHourly = "HourlyGeneratedRain";

const std::vector<Setting>& settings() {
    static const std::vector<Setting> all = [] {
        std::vector<Setting> s;
        auto add = [&](std::string name, std::function<void(const std::string&)> edit, std::string ref, Effect e,
                       Columns variant = {}) {
            s.push_back({std::move(name), std::move(edit), std::move(ref), std::move(e), std::move(variant)});
        };
        auto bsn = [](std::string label, std::string value) {
            return [=](const std::string& d) { basin(d, label, value); };
        };
        auto hourly_and = [](std::function<void(const std::string&)> more) {
            return [=](const std::string& d) {
                hourly(d);
                more(d);
            };
        };
        // Time step and runoff: the example is daily with the curve number
        // of soil moisture (icn 0); sub-daily steps take Green & Ampt.
        add(kDaily, nullptr, "", nullptr);
        add("CurveNumberOfPlantEt", bsn("ICN", "1"), kDaily, differs("output.hru", "DAILYCN"));
        add("CurveNumberOfPlantEtCapped", bsn("ICN", "2"), kDaily, differs("output.hru", "DAILYCN"));
        add(kHourly, hourly, kDaily, differs("output.hru", "SURQ_GENmm"));
        add("HalfHourGeneratedRain", [](const std::string& d) { sub_daily(d, 30); }, kHourly,
            differs("output.hru", "SYLDt/ha"));
        add("HourlyMeasuredRain", hourly_measured_rain, kHourly, differs("output.hru", "PRECIPmm"));
        // Potential evapotranspiration: the example uses Penman-Monteith.
        add("PriestleyTaylor", bsn("IPET", "0"), kDaily, differs("output.hru", "PETmm"));
        add("Hargreaves", bsn("IPET", "2"), kDaily, differs("output.hru", "PETmm"));
        add("PetFromFile", pet_file, kDaily, differs("output.hru", "PETmm"));
        // Routing: the example uses variable storage.
        add("Muskingum", budget::muskingum, kDaily, differs("output.rch", "FLOW_OUTcms"));
        add("HourlyMuskingum", hourly_and(budget::muskingum), kHourly, differs("output.rch", "FLOW_OUTcms"));
        add("HourlyGammaHydrograph", hourly_and([](const std::string& d) { basin(d, "IUH", "2"); }), kHourly,
            differs("output.rch", "FLOW_OUTcms"));
        // Channel sediment: the example's reaches use stream power (ch_eqn 0)
        // in constant channels; sub-daily steps use Bagnold (sed_ch 0).
        add("DegradingChannels", bsn("IDEG", "1"), kDaily, differs("chan.deg", "Depth (m)"));
        const char* eqn[] = {"", "Bagnold", "Kodatie", "MolinasWu", "YangSand"};
        for (int e = 1; e <= 4; ++e) {
            add(std::string("SedimentBy") + eqn[e],
                [e](const std::string& d) { every_reach(d, "CH_EQN", std::to_string(e)); }, kDaily,
                both(differs("output.rch", "SED_OUTtons"), differs("output.sed", "SAND_OUTtons")));
        }
        add("HourlyBrownlie", hourly_and([](const std::string& d) {
                basin(d, "SUBD_CHSED", "1");
                basin(d, "CH_D50", "0.5");
                basin(d, "SIG_G", "1.6");
            }),
            kHourly, differs("output.rch", "SED_OUTtons"));
        add("HourlyYang", hourly_and([](const std::string& d) {
                basin(d, "SUBD_CHSED", "2");
                basin(d, "CH_D50", "0.5");
            }),
            kHourly, differs("output.rch", "SED_OUTtons"));
        // In-stream water quality: the example models it (iwq 1).
        add("NoStreamQuality", bsn("IWQ", "0"), kDaily, differs("output.rch", "DISOX_OUTkg"));
        // The reacting stored water of the earlier variant never takes a
        // temperature below 0.1 deg C.
        add("StreamQualityOfStoredWater", bsn("IWQ", "2"), kDaily, differs("output.rch", "CHLA_OUTkg"),
            kStreamQuality);
        add("HourlyNoStreamQuality", hourly_and([](const std::string& d) { basin(d, "IWQ", "0"); }), kHourly,
            differs("output.rch", "DISOX_OUTkg"));
        add("HourlyStreamQualityOfStoredWater", hourly_and([](const std::string& d) { basin(d, "IWQ", "2"); }),
            kHourly, differs("output.rch", "CHLA_OUTkg"));
        // Weather: the example generates all of it from skewed-normal rain.
        add("MeasuredWeather", measured_weather, kDaily,
            both(differs("output.hru", "PRECIPmm"),
                 both(differs("output.hru", "TMP_MXdgC"), differs("output.hru", "SOLARMJ/m2"))));
        add("MixedExponentialRain", [](const std::string& d) { master(d, "IDIST", "1"); }, kDaily,
            differs("output.hru", "PRECIPmm"));
        // Passes.
        // Two passes whose HRU, reach and reservoir rows all go to the
        // twin tables: the first pass's rows are those of the plain run.
        add("RepeatedPass", [](const std::string& d) { master(d, "ISPROJ", "1"); }, kDaily,
            [](const ProgramRun& r, const ProgramRun& ref) -> std::string {
                for (const char* f : {"output2.std", "output2.rch", "output2.hru", "output2.rsv"})
                    if (!r.files.count(f)) return std::string(f) + " is not written";
                const std::regex row("^REACH ");
                const auto rows = [&](const ProgramRun& x, const char* f) {
                    std::vector<std::string> out;
                    for (const std::string& l : lines_of(x.files.at(f)))
                        if (std::regex_search(l, row)) out.push_back(l);
                    return out;
                };
                const auto plain = rows(ref, "output.rch");
                const auto twin = rows(r, "output2.rch");
                if (!rows(r, "output.rch").empty()) return "output.rch holds rows";
                if (plain.empty() || twin.size() != 2 * plain.size())
                    return "output2.rch holds " + std::to_string(twin.size()) + " rows, not those of two passes";
                for (std::size_t k = 0; k < plain.size(); ++k)
                    if (twin[k] != plain[k]) return "first pass row " + std::to_string(k + 1) + " differs";
                return "";
            });
        add("SubbasinDeliveryRatio", delivery_ratio_project, kDaily, differs("output.hru", "SYLDt/ha"));
        add("ForecastCycles", forecast_cycles, kDaily, [](const ProgramRun& r, const ProgramRun&) -> std::string {
            // One row of forecast-period averages per pass.
            const auto q = r.files.count("zelk.qst") ? lines_of(r.files.at("zelk.qst")) : std::vector<std::string>{};
            return q.size() == 2 ? "" : "zelk.qst holds " + std::to_string(q.size()) + " rows, not one per pass";
        });
        // Further switches of the land phase.
        add("CrackFlow", bsn("ICRK", "1"), kDaily, differs("output.hru", "SURQ_GENmm"));
        add("CFactorOfResidue", bsn("ICFAC", "1"), kDaily, differs("output.hru", "USLEt/ha"));
        add("PeakRainShareAsRead", [](const std::string& d) { set_field(fs::path(d) / kBsn, "ISED_DET", "   1    "); },
            kDaily, differs("output.hru", "SYLDt/ha"));
        add("DrainEquations", drain_equations, kDaily, differs("output.hru", "QTILEmm"));
        add("DrainEquationsWithDepressionalStorage",
            [](const std::string& d) {
                drain_equations(d);
                basin(d, "ISMAX", "1");
            },
            "DrainEquations", differs("output.hru", "QTILEmm"));
        add("WaterTableFromLayers", bsn("IWTDN", "1"), kDaily, differs("output.hru", "WTAB SOLm"));
        return s;
    }();
    return all;
}

const Setting& setting(const std::string& name) { return setting_named(settings(), name); }

// The programs of this build (checked, slow) run four years, one of them
// warm-up; the Release programs the example's whole period.
bool whole_period() {
    const char* dir = std::getenv("ZELK_E2E_PROGRAMS");
    return dir != nullptr && *dir != '\0';
}

void short_period(const std::string& dir, int warm_up) {
    master(dir, "NBYR", "4");
    master(dir, "NYSKIP", std::to_string(warm_up));
}

std::function<void(const std::string&)> edit_of(const Setting& s) {
    return [&s](const std::string& dir) {
        if (s.edit) s.edit(dir);
        if (!whole_period()) short_period(dir, 1);
    };
}

// Runs of the full program of the settings compared with, made once.
const ProgramRun& reference_run(const std::string& name) {
    static std::map<std::string, std::unique_ptr<ProgramRun>> runs;
    auto& r = runs[name];
    if (!r) r = std::make_unique<ProgramRun>(ProgramRun::of(full_program(), "ref_" + name, edit_of(setting(name))));
    return *r;
}

std::string case_name(const ::testing::TestParamInfo<std::string>& i) { return i.param; }

std::vector<std::string> setting_names() {
    std::vector<std::string> n;
    for (const Setting& s : settings()) n.push_back(s.name);
    return n;
}

// ------------------------------------------------------ the programs' runs

class SwitchRun : public ::testing::TestWithParam<std::string> {};

TEST_P(SwitchRun, BothProgramsEndNormallyWithCleanAndEqualTablesAndTheSettingShows) {
    const Setting& s = setting(GetParam());
    // The subbasin commands of a day on four threads; the same run on one
    // thread must give the same bytes in every file.
    const ProgramRun full = full_run_on_threads(4, "switch_" + s.name, edit_of(s));
    const ProgramRun one = full_run_on_threads(1, "switch_" + s.name, edit_of(s));
    EXPECT_EQ(one.status, full.status) << one.out;
    for (const std::string& d : byte_differences(one, full)) ADD_FAILURE() << "one thread against four: " << d;
    const ProgramRun early = ProgramRun::of(early_program(), "switch_early_" + s.name, edit_of(s));
    for (const ProgramRun* r : {&full, &early}) {
        EXPECT_EQ(r->status, 0) << r->out;
        EXPECT_NE(r->out.find("Execution successfully completed"), std::string::npos) << r->out;
        ASSERT_TRUE(r->files.count("fin.fin")) << r->out;
        EXPECT_EQ(r->files.at("fin.fin"), " Execution successful\n");
        for (const std::string& b : bad_table_fields(*r)) ADD_FAILURE() << b;
    }
    for (const std::string& d : table_differences(full, early, 5, s.variant)) ADD_FAILURE() << d;
    if (s.effect) {
        const std::string missing = s.effect(full, reference_run(s.reference));
        EXPECT_TRUE(missing.empty()) << missing;
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, SwitchRun, ::testing::ValuesIn(setting_names()), case_name);

// ------------------------------------------------ the balances in process

// A run in the test process: every pass, the last one with the day hook
// that sums its budget, each closed by the pass's balances; what the last
// pass's residuals are compared with is taken before the average-annual
// writer divides the sums by the years.
struct BalanceRun {
    int passes = 0;
    double precipitation = 0;  // mm over the basin
    // Soil water, mm over the basin: the residual and the terms its
    // formula lacks.
    double soil_water = 0, soil_water_lacks = 0;
    // Ponds, mm over their area.
    bool ponds = false;
    double pond_water = 0;
    // Reservoirs over their area: the residuals (mm, t/ha), the water taken
    // for irrigation (mm) and the sediment settled or taken with it (t/ha).
    bool reservoirs = false;
    double reservoir_water = 0, reservoir_sediment = 0, irrigation = 0, sediment = 0;
};

// Closing formula of the soil water: start soil water and snow +
// precipitation - runoff made - lateral flow released - evapotranspiration
// - percolation out of the soil + transmission losses - end soil water and
// snow + irrigation applied from a source. It lacks the tile flow, the
// changes of the canopy store and of the lateral and tile lag stores, and
// the irrigation that no source counts (and the pothole's seepage into the
// soil); it adds back the transmission losses, which left the runoff lag
// store. So its residual is
//   transmission losses + tile flow + change of the tile and lateral lag
//   stores + change of the canopy store + irrigation counted by source -
//   irrigation applied - pothole seepage.
double soil_water_lacks(const Parm& p, const budget::Budget& b) {
    double lacks = 0;
    for (int j = 1; j <= p.nhru; ++j) {
        const double w = static_cast<double>(p.hru_dafr(j));
        const budget::HruFlows& f = b.hru[j];
        const budget::HruStore end = budget::store_of(p, j);
        const budget::HruStore& start = b.hru_warm[j];
        const double counted = p.irrsc(j) > 0 ? static_cast<double>(p.aairr(j)) : 0.0;
        lacks += w * (f.tloss + f.qtile + (end.tile_lag - start.tile_lag) + (end.lateral_lag - start.lateral_lag) +
                      (end.canopy - start.canopy) + counted - f.irrigation - f.pot_seep);
    }
    return lacks;
}

void close_last_pass(const Parm& p, const budget::Budget& b, BalanceRun& r) {
    r.precipitation = static_cast<double>(p.wshdaao(1));
    r.soil_water = static_cast<double>(p.wshd_sw);
    r.soil_water_lacks = soil_water_lacks(p, b);
    r.ponds = p.wshd_pndha > 1.0e-4f;
    r.pond_water = static_cast<double>(p.wshd_pndv);
    r.reservoirs = p.wshd_resha > 1.0e-4f;
    if (!r.reservoirs) return;
    const double area = static_cast<double>(p.wshd_resha);
    double taken = 0, taken_sediment = 0;
    for (int k = 1; k <= p.nres; ++k) {
        taken += b.res[k].irrigation;
        taken_sediment += b.res[k].irrigation_sediment;
    }
    r.reservoir_water = static_cast<double>(p.wshd_resv);
    r.reservoir_sediment = static_cast<double>(p.wshd_ressed);
    r.irrigation = 0.1 * taken / area;
    // Basin value 11 of the day sums the reservoirs' settled sediment.
    r.sediment = (static_cast<double>(p.wshdaao(11)) + taken_sediment) / area;
}

BalanceRun balance_run(const Setting& s) {
    BalanceRun r;
    startup_test::TempProject project("../../examples/project");
    if (s.edit) s.edit(".");
    // Four years, all of them summed: the balances start from the state
    // after input.
    short_period(".", 0);
    testing::internal::CaptureStdout();
    auto rec = budget::start_up();
    Parm& p = *rec;
    decide_passes(p);
    r.passes = p.scenario;
    for (p.iscen = 1; p.iscen <= r.passes; ++p.iscen) {
        const bool last = p.iscen == r.passes;
        budget::Budget b;
        if (last) {
            b = budget::run(p);
        } else {
            simulate(p);
        }
        finalbal(p);
        if (last) close_last_pass(p, b, r);
        writeaa(p);
        pestw(p);
        if (!last) rewind_init(p);
    }
    testing::internal::GetCapturedStdout();
    return r;
}

class SwitchRunBalance : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { ZELK_NEEDS_STEP_TRACE(); }
};

TEST_P(SwitchRunBalance, TheClosingBalancesOfThePassHold) {
    const BalanceRun r = balance_run(setting(GetParam()));
    ASSERT_GT(r.precipitation, 0.0);
    // From the forecast start on, the HRU days go to the forecast sums and
    // not into the basin values of the day that the soil-water and pond
    // balances close over (nor into the last day's soil water they end
    // with): those two balances cover no forecast pass.
    if (GetParam() != "ForecastCycles") {
        // The budget sums in double, the model's sums in single precision:
        // a thousandth of the precipitation.
        EXPECT_NEAR(r.soil_water, r.soil_water_lacks, 1.0e-3 * r.precipitation)
            << "mm over the basin, of " << r.precipitation << " mm of precipitation";
        // Nothing takes water from the ponds or gives them any but what
        // their balance counts.
        ASSERT_TRUE(r.ponds);
        EXPECT_NEAR(r.pond_water, 0.0, 0.5) << "mm over the pond area";
    }
    // The lake: the water taken for irrigation (the example has no
    // consumptive use), the sediment settled and taken with that water.
    ASSERT_TRUE(r.reservoirs);
    EXPECT_NEAR(r.reservoir_water, r.irrigation, 1.0e-3 * r.irrigation + 0.01) << "mm over the reservoir area";
    EXPECT_NEAR(r.reservoir_sediment, r.sediment, 1.0e-3 * r.sediment + 1.0e-4) << "t/ha over the reservoir area";
}

INSTANTIATE_TEST_SUITE_P(Settings, SwitchRunBalance, ::testing::ValuesIn(setting_names()), case_name);

}  // namespace
}  // namespace zelk
