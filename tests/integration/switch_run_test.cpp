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

void set_line(const fs::path& f, std::size_t n, const std::string& text) {
    auto lines = read_lines(f);
    ASSERT_GE(lines.size(), n) << f;
    lines[n - 1] = text;
    write_lines(f, lines);
}

// Each file of the copy with extension `ext`.
void each_file(const fs::path& dir, const std::string& ext, const std::function<void(const fs::path&)>& fn) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ext) files.push_back(e.path());
    for (const auto& f : files) fn(f);
}

// The subbasin of a ".sub" file named by its number (000030000.sub is 3).
int subbasin_of(const fs::path& f) { return std::stoi(f.filename().string().substr(0, 5)); }

// -------------------------------------------------- measured weather records

// A fixed stream of uniform numbers in (0, 1) (the minimal standard
// generator), so that every copy gets the same records.
class Stream {
public:
    explicit Stream(std::uint32_t seed) : x_(seed) {}
    double next() {
        x_ = static_cast<std::uint32_t>((static_cast<std::uint64_t>(x_) * 48271u) % 2147483647u);
        return static_cast<double>(x_) / 2147483647.0;
    }

private:
    std::uint32_t x_;
};

constexpr int kFirstYear = 2001;
constexpr int kYears = 12;  // the example's period

int days_of(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 366 : 365; }

// Seasonal wave of day d: 1 in mid July, -1 in mid January.
double season(int d) { return std::sin(2.0 * 3.14159265 * (d - 105) / 365.0); }

std::string fmt(const char* f, double v) {
    char b[32];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

std::string date(int y, int d) {
    char b[16];
    std::snprintf(b, sizeof b, "%4d%3d", y, d);
    return b;
}

// Each day of the example's period: year, day of year and the day's
// number from 0.
void each_day(const std::function<void(int y, int d, int n)>& fn) {
    int n = 0;
    for (int y = kFirstYear; y < kFirstYear + kYears; ++y)
        for (int d = 1; d <= days_of(y); ++d) fn(y, d, n++);
}

// Two gauges of daily precipitation (mm); every 37th day gauge 2 is
// missing (-99), which the generator fills.
void write_daily_pcp(const fs::path& f) {
    std::ofstream o(f);
    o << "Precipitation gauges of the Cedar Creek copy\nLati\nLong\nElev   " << fmt("%5.0f", 230.0) << fmt("%5.0f", 260.0)
      << '\n';
    Stream s(7);
    each_day([&](int y, int d, int n) {
        o << date(y, d);
        for (int g = 1; g <= 2; ++g) {
            const bool wet = s.next() < 0.3;
            const double mm = wet ? -std::log(s.next()) * 9.0 : 0.0;
            o << fmt("%5.1f", g == 2 && n % 37 == 0 ? -99.0 : mm);
        }
        o << '\n';
    });
}

// Two gauges of highest and lowest air temperature (deg C); every 53rd
// day gauge 1 is missing.
void write_tmp(const fs::path& f) {
    std::ofstream o(f);
    o << "Temperature gauges of the Cedar Creek copy\nLati\nLong\nElev   " << fmt("%10.0f", 230.0) << fmt("%10.0f", 260.0)
      << '\n';
    Stream s(11);
    each_day([&](int y, int d, int n) {
        o << date(y, d);
        for (int g = 1; g <= 2; ++g) {
            const double mx = 18.0 + 14.0 * season(d) + 6.0 * (s.next() - 0.5) - 0.8 * g;
            const double mn = mx - 8.0 - 4.0 * s.next();
            const bool gone = g == 1 && n % 53 == 0;
            o << fmt("%5.1f", gone ? -99.0 : mx) << fmt("%5.1f", gone ? -99.0 : mn);
        }
        o << '\n';
    });
}

// One gauge of a daily series: solar radiation (MJ/m2), relative humidity
// (a fraction, with a dew point in deg C on every 29th day) or wind speed
// (m/s).
enum class Series { solar, humidity, wind };

void write_series(const fs::path& f, Series kind) {
    std::ofstream o(f);
    o << "Daily series of the Cedar Creek copy\n";
    Stream s(kind == Series::solar ? 13 : kind == Series::humidity ? 17 : 19);
    each_day([&](int y, int d, int n) {
        double v = 0;
        if (kind == Series::solar) v = 15.0 + 9.0 * season(d) + 4.0 * (s.next() - 0.5);
        if (kind == Series::humidity) v = n % 29 == 0 ? 10.0 + 8.0 * season(d) : 0.55 + 0.35 * s.next();
        if (kind == Series::wind) v = 1.0 + 4.0 * s.next();
        o << date(y, d) << fmt("%8.3f", v) << '\n';
    });
}

// Potential evapotranspiration of the basin (mm), one record a day.
void write_pet(const fs::path& f) {
    std::ofstream o(f);
    o << "Potential evapotranspiration of the Cedar Creek copy\n";
    each_day([&](int y, int d, int) { o << date(y, d) << fmt("%5.1f", 2.6 + 2.4 * season(d)) << '\n'; });
}

// Two gauges of hourly precipitation (mm in the hour): storms of a few
// hours on about a quarter of the days.
void write_hourly_pcp(const fs::path& f) {
    std::ofstream o(f);
    o << "Hourly precipitation gauges of the Cedar Creek copy\nLati\nLong\nElevation   " << fmt("%5.0f", 230.0)
      << fmt("%5.0f", 260.0) << '\n';
    Stream s(23);
    each_day([&](int y, int d, int) {
        double rate[2] = {0, 0};
        int from[2] = {0, 0}, to[2] = {-1, -1};
        for (int g = 0; g < 2; ++g) {
            if (s.next() >= 0.25) continue;
            from[g] = static_cast<int>(s.next() * 20.0);
            to[g] = from[g] + 1 + static_cast<int>(s.next() * 4.0);
            rate[g] = -std::log(s.next()) * 3.0;
        }
        for (int h = 0; h < 24; ++h) {
            char b[32];
            std::snprintf(b, sizeof b, "%4d%3d%2d:%02d", y, d, h, 0);
            o << b;
            for (int g = 0; g < 2; ++g) o << fmt("%6.2f", h >= from[g] && h <= to[g] ? rate[g] : 0.0);
            o << '\n';
        }
    });
}

// Weather statistics of one forecast region: a cooler, wetter Columbia.
void write_forecast(const fs::path& f) {
    std::ofstream o(f);
    o << "Forecast regions of the Cedar Creek copy\n" << fmt("%6.0f", 1.0) << '\n';
    o << "Region 1\n" << fmt("%6.0f", 1.0) << '\n';
    auto row = [&](auto value) {
        for (int m = 1; m <= 12; ++m) o << fmt("%6.2f", value(m));
        o << '\n';
    };
    auto wave = [](int m) { return std::sin(2.0 * 3.14159265 * (m - 4) / 12.0); };
    row([&](int m) { return 16.0 + 14.0 * wave(m); });  // highest temperature
    row([&](int m) { return 4.0 + 12.0 * wave(m); });   // lowest temperature
    row([](int) { return 4.5; });
    row([](int) { return 4.0; });
    row([&](int m) { return 90.0 + 30.0 * wave(m); });  // monthly precipitation, mm
    row([](int) { return 9.0; });
    row([](int) { return 2.0; });
    row([](int) { return 0.25; });
    row([](int) { return 0.45; });
    row([](int) { return 9.0; });  // wet days
}

// ------------------------------------------------------------ the settings

const std::string kCio = "file.cio";
const std::string kBsn = "basins.bsn";

void basin(const std::string& dir, const std::string& label, const std::string& value) {
    set_value(dir + "/" + kBsn, label, value);
}
void master(const std::string& dir, const std::string& label, const std::string& value) {
    set_value(dir + "/" + kCio, label, value);
}
void every_reach(const std::string& dir, const std::string& label, const std::string& value) {
    each_file(dir, ".rte", [&](const fs::path& f) { set_value(f.string(), label, value); });
}
// Subbasins 1 and 2 take gauge 1, the others gauge 2.
void gauges(const std::string& dir, const std::vector<std::string>& labels) {
    each_file(dir, ".sub", [&](const fs::path& f) {
        for (const auto& l : labels) set_value(f.string(), l, subbasin_of(f) <= 2 ? "1" : "2");
    });
}

void measured_weather(const std::string& dir) {
    const fs::path d(dir);
    write_daily_pcp(d / "pcp1.pcp");
    write_tmp(d / "tmp1.tmp");
    write_series(d / "slr.slr", Series::solar);
    write_series(d / "hmd.hmd", Series::humidity);
    write_series(d / "wnd.wnd", Series::wind);
    for (const char* l : {"PCPSIM", "TMPSIM", "SLRSIM", "RHSIM", "WNDSIM"}) master(dir, l, "1");
    for (const char* l : {"NRGAGE", "NTGAGE", "NSTOT", "NHTOT", "NWTOT"}) master(dir, l, "1");
    for (const char* l : {"NRTOT", "NRGFIL", "NTTOT", "NTGFIL"}) master(dir, l, "2");
    set_line(d / kCio, 35, "pcp1.pcp");
    set_line(d / kCio, 39, "tmp1.tmp");
    set_name(d / kCio, "SLRFILE", "slr.slr");
    set_name(d / kCio, "RHFILE", "hmd.hmd");
    set_name(d / kCio, "WNDFILE", "wnd.wnd");
    gauges(dir, {"IRGAGE", "ITGAGE"});
    each_file(d, ".sub", [](const fs::path& f) {
        for (const char* l : {"ISGAGE", "IHGAGE", "IWGAGE"}) set_value(f.string(), l, "1");
    });
}

// Sub-daily steps of `minutes` (Green & Ampt infiltration), with the
// coefficients of the sub-daily erosion (splash, rill and overland flow
// detachment), which the example leaves at 0.
void sub_daily(const std::string& dir, int minutes) {
    basin(dir, "IEVENT", "1");
    master(dir, "IDT", std::to_string(minutes));
    basin(dir, "EROS_SPL", "1.5");
    basin(dir, "RILL_MULT", "1.0");
    basin(dir, "EROS_EXPO", "1.5");
    basin(dir, "C_FACTOR", "0.03");
}

void hourly(const std::string& dir) { sub_daily(dir, 60); }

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
        for (const auto& [name, text] : r->files)
            for (const std::string& b : bad_fields(name, lines_of(text))) ADD_FAILURE() << name << " line " << b;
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
