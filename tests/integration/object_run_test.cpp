// The example project (examples/project) run under the switches of the
// land processes, the water bodies, the routing objects and the extra
// outputs, one copy of the project per setting:
// - both programs end normally, write clean tables (no value that is not
//   a number, infinite or too wide for its field) and the same tables but
//   for the columns the two variants compute differently;
// - the setting takes effect (a table only it writes has rows, a column
//   only it fills is not zero, or a table differs from that of a copy
//   without it);
// - in the test process, the closing balances of the pass: the basin soil
//   water and the ponds close, the reservoirs' residuals are the water
//   taken from them for irrigation and the sediment settled in them.
//
// The programs are those of this build; ZELK_E2E_PROGRAMS (a folder
// holding zelk2012 and zelk2012-static) runs others, for example the
// Release programs in CI.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "input/startup_fixture.h"
#include "integration/budget.h"
#include "integration/copies.h"
#include "integration/program_run.h"
#include "network/network_fixture.h"
#include "output/finalbal.h"
#include "state/parm.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

using namespace e2e;
using startup_test::TempProject;

// ---------------------------------------------------------------------------
// Editing a copy of the project

void write_text(const std::string& file, const std::string& text) {
    std::ofstream out(file, std::ios::trunc);
    out << text;
}

// Replaces the line after the first line that holds `title`.
void set_line_after(const std::string& file, const std::string& title, const std::string& line) {
    auto lines = read_lines(file);
    for (std::size_t n = 0; n + 1 < lines.size(); ++n) {
        if (lines[n].find(title) == std::string::npos) continue;
        lines[n + 1] = line;
        write_lines(file, lines);
        return;
    }
    ADD_FAILURE() << file << " has no line " << title;
}

// Replaces the first `from` of a file's text with `to`.
void replace_text(const std::string& file, const std::string& from, const std::string& to) {
    std::string text = slurp(file);
    const auto at = text.find(from);
    if (at == std::string::npos) {
        ADD_FAILURE() << file << " has no text " << from;
        return;
    }
    text.replace(at, from.size(), to);
    write_text(file, text);
}

// Six values of F10.3 on one line.
std::string six(float a, float b, float c, float d, float e, float f) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%10.3f%10.3f%10.3f%10.3f%10.3f%10.3f", static_cast<double>(a),
                  static_cast<double>(b), static_cast<double>(c), static_cast<double>(d), static_cast<double>(e),
                  static_cast<double>(f));
    return buf;
}

// The example's run: 12 years from 2001.
constexpr int kFirstYear = 2001;
constexpr int kYears = 12;

std::string lake(const std::string& dir) { return dir + "/000040000.res"; }
std::string bsn(const std::string& dir) { return dir + "/basins.bsn"; }
std::string cio(const std::string& dir) { return dir + "/file.cio"; }

using copies::daily_print;

// ---------------------------------------------------------------------------
// Reading the tables

// The values of the column titled `title` in the data rows of a table
// (rows matching `row`), by the span of the title in the title line.
std::vector<double> column(const std::string& text, const std::string& title, const std::regex& row) {
    const auto lines = lines_of(text);
    const auto s = spans(lines, {title});
    std::vector<double> out;
    if (s.empty()) {
        ADD_FAILURE() << "no column " << title;
        return out;
    }
    const auto [b, e] = s.front();
    for (const std::string& l : lines) {
        if (l.size() < e || !std::regex_search(l, row)) continue;
        const std::string field = l.substr(b, e - b);
        char* end = nullptr;
        const double v = std::strtod(field.c_str(), &end);
        if (end != field.c_str()) out.push_back(v);
    }
    return out;
}

double abs_sum(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += std::fabs(x);
    return s;
}

int rows_matching(const std::string& text, const std::regex& row) {
    int n = 0;
    for (const std::string& l : lines_of(text)) n += std::regex_search(l, row) ? 1 : 0;
    return n;
}

const std::regex kHruRow("^[A-Z]{4} +[0-9]+ [0-9]{9}");
const std::regex kReachRow("^REACH ");
const std::regex kResRow("^RES ");
const std::regex kSubRow("^BIGSUB");

// ---------------------------------------------------------------------------
// The settings

struct Setting;

// What a run of the full program shows of its setting: failures added by
// the function. `run_of` gives the run of another setting (for a table
// that must differ from it).
using Shows = std::function<void(const ProgramRun& r, const std::function<const ProgramRun&(const std::string&)>& run_of)>;

struct Setting {
    std::string name;
    std::function<void(const std::string& dir)> edit;  // null: the example as it stands
    Shows shows;
    bool physical = true;  // changes the water, so its closing balances are checked
};

// The table `file` of run r differs from that of the setting `other`.
Shows differs_from(const std::string& other, const std::string& file) {
    return [other, file](const ProgramRun& r, const auto& run_of) {
        const ProgramRun& o = run_of(other);
        ASSERT_TRUE(r.files.count(file)) << file;
        ASSERT_TRUE(o.files.count(file)) << file << " of " << other;
        EXPECT_NE(without_run_time(r.files.at(file)), without_run_time(o.files.at(file)))
            << file << " is the same as that of " << other;
    };
}

// Table `file` is written and has at least `least` rows matching `row`.
Shows has_rows(const std::string& file, const std::regex& row, int least = 1) {
    return [file, row, least](const ProgramRun& r, const auto&) {
        ASSERT_TRUE(r.files.count(file)) << file << " is not written";
        EXPECT_GE(rows_matching(r.files.at(file), row), least) << file;
    };
}

// Column `title` of table `file` is not zero in the rows matching `row`.
Shows fills(const std::string& file, const std::string& title, const std::regex& row) {
    return [file, title, row](const ProgramRun& r, const auto&) {
        ASSERT_TRUE(r.files.count(file)) << file << " is not written";
        EXPECT_GT(abs_sum(column(r.files.at(file), title, row)), 0.0) << file << " " << title;
    };
}

Shows both(Shows a, Shows b) {
    return [a, b](const ProgramRun& r, const auto& run_of) {
        a(r, run_of);
        b(r, run_of);
    };
}

// Reservoir release settings of the lake.
void release(const std::string& dir, int method) { budget::set_value(lake(dir), "IRESCO", std::to_string(method)); }

// Method 1: measured monthly outflows, m3/s, for every year of the run
// (more in spring, little in late summer).
void monthly_outflow(const std::string& dir) {
    release(dir, 1);
    set_name(lake(dir), "RESMONO", "lakemon.dat");
    std::string text = "Millers Lake measured monthly outflow, m3/s\n";
    const float month[12] = {0.10f, 0.12f, 0.16f, 0.18f, 0.15f, 0.10f, 0.05f, 0.03f, 0.03f, 0.05f, 0.08f, 0.10f};
    for (int y = 0; y < kYears; ++y) {
        char buf[16];
        for (float m : month) {
            std::snprintf(buf, sizeof buf, "%8.3f", static_cast<double>(m));
            text += buf;
        }
        text += '\n';
    }
    write_text(dir + "/lakemon.dat", text);
}

// Method 2: monthly target storages (10^4 m3), reached in 20 days.
void target_storage(const std::string& dir) {
    release(dir, 2);
    budget::set_value(lake(dir), "NDTARGR", "20");
    set_line_after(lake(dir), "Target reservoir storage for the month [10^4 m3] (January - June)",
                   six(130, 130, 125, 125, 130, 135));
    set_line_after(lake(dir), "Target reservoir storage for the month [10^4 m3] (July - December)",
                   six(138, 138, 135, 135, 130, 130));
}

// Method 3: a measured daily outflow (m3/s) for every day of the run.
void daily_outflow(const std::string& dir) {
    release(dir, 3);
    set_name(lake(dir), "RESDAYO", "lakeday.dat");
    std::string text = "Millers Lake measured daily outflow, m3/s\n";
    char buf[16];
    for (int y = kFirstYear; y < kFirstYear + kYears; ++y) {
        const int days = copies::days_of(y);
        for (int d = 1; d <= days; ++d) {
            const double q = 0.08 + 0.05 * std::sin(6.2832 * (d - 30) / days);
            std::snprintf(buf, sizeof buf, "%8.2f\n", q);
            text += buf;
        }
    }
    write_text(dir + "/lakeday.dat", text);
}

// Method 4: a least outflow and a target storage as shares of the
// principal spillway volume.
void spillway_shares(const std::string& dir) {
    release(dir, 4);
    budget::set_value(lake(dir), "OFLOWMN_FPS", "0.004");
    budget::set_value(lake(dir), "STARG_FPS", "0.95");
}

// Method 5: the weir, in 24 steps a day, with its default coefficients.
void weir(const std::string& dir) {
    release(dir, 5);
    budget::set_value(lake(dir), "NOSTEP", "24");
}

// A pothole on the soybean field of the Bear Branch (HRU 4): a quarter of
// its runoff, spilling at 60 mm, a tile that drains 3 mm a day.
void pothole(const std::string& dir) {
    const std::string hru = dir + "/000020001.hru";
    budget::set_value(hru, "POT_FR", "0.250");
    budget::set_value(hru, "POT_VOLX", "60.000");
    budget::set_value(hru, "POT_VOL", "10.000");
    budget::set_value(hru, "POT_TILE", "3.000");
    budget::set_value(hru, "POT_NSED", "50.000");
    budget::set_value(hru, "POT_NO3L", "0.050");
    budget::set_value(hru, "EVPOT", "0.500");
    budget::set_value(hru, "POT_K", "0.500");
}

// Bacteria that die off and grow in the soil, on the leaves and in the
// streams, and manure spread on the corn of HRU 1 of the Upper Cedar Creek.
void bacteria(const std::string& dir) {
    const std::string b = bsn(dir);
    for (const auto& [label, v] : std::vector<std::pair<const char*, const char*>>{
             {"WDPQ", "0.100"},  {"WGPQ", "0.010"},  {"WDLPQ", "0.300"}, {"WGLPQ", "0.010"},
             {"WDPS", "0.050"},  {"WGPS", "0.005"},  {"WDLPS", "0.200"}, {"WGLPS", "0.005"},
             {"WOF_P", "0.500"}, {"WOF_LP", "0.500"}, {"WDPF", "0.200"}, {"WGPF", "0.020"},
             {"WDLPF", "0.400"}, {"WGLPF", "0.020"}, {"WDLPRCH", "0.500"}, {"WDPRCH", "0.200"},
             {"WDLPRES", "0.300"}, {"WDPRES", "0.100"}})
        budget::set_value(b, label, v);
    // Beef manure (fertiliser 6) with persistent bacteria as well.
    replace_text(dir + "/fert.dat", "   6 Beef-Fr    0.010   0.004   0.030   0.008   0.990   0.000    1000000      0.900",
                 "   6 Beef-Fr    0.010   0.004   0.030   0.008   0.990 5000000    1000000      0.900");
    // 2 t/ha of it in early April, before the corn is planted.
    replace_text(dir + "/000030001.mgt", "Operation Schedule:\n",
                 "Operation Schedule:\n"
                 "  4  1    0.000  3    6   0  0   2000.00000   1.00     0.00000 0.00   0.00  0.00           0\n");
}

// The lake's water through the whole year, half of Bear Branch.
void transfer_all_year(const std::string& dir) {
    replace_text(dir + "/fig.fig", "transfer       4     1     2     0     1 0.200        1  1\n             5   9   7",
                 "transfer       4     1     2     0     1 0.500        1  1\n             1  12   7");
}

// The quarry's discharge as a daily record (six heading lines, then day,
// year and the 18 loads of each day).
void daily_record(const std::string& dir) {
    replace_text(dir + "/fig.fig", "recmon         7    18     1     0     0 0.000\n          quarry.mon",
                 "recday        10    18     1     0     0 0.000\n          quarry.day");
    std::string text = "Bluff Road quarry: daily discharge\n\n\n\n\n DAY YEAR FLODAY SEDDAY ...\n";
    char buf[256];
    for (int y = kFirstYear; y < kFirstYear + kYears; ++y) {
        const int days = copies::days_of(y);
        for (int d = 1; d <= days; ++d) {
            const double flow = 1500.0 + 800.0 * std::sin(6.2832 * (d - 60) / days);
            std::snprintf(buf, sizeof buf,
                          "%4d %4d %10.1f 0.20 1.5 0.3 4.0 0.2 0.05 0.1 3.0 20.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0\n",
                          d, y, flow);
            text += buf;
        }
    }
    write_text(dir + "/quarry.day", text);
}

// The quarry's discharge as a yearly record (six heading lines, then the
// year and the 18 loads of a day of that year).
void yearly_record(const std::string& dir) {
    replace_text(dir + "/fig.fig", "recmon         7    18     1     0     0 0.000\n          quarry.mon",
                 "recyear        8    18     1     0     0 0.000\n          quarry.yr ");
    std::string text = "Bluff Road quarry: yearly mean daily discharge\n\n\n\n\n YEAR FLOYR SEDYR ...\n";
    char buf[256];
    for (int y = kFirstYear; y < kFirstYear + kYears + 2; ++y) {
        std::snprintf(buf, sizeof buf,
                      "%4d %10.1f 0.20 1.5 0.3 4.0 0.2 0.05 0.1 3.0 20.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0\n", y,
                      1200.0 + 100.0 * (y - kFirstYear));
        text += buf;
    }
    write_text(dir + "/quarry.yr", text);
}

// The quarry's discharge as an hourly record in an hourly copy (six
// heading lines, then day, year, hour and the 18 loads of each hour; the
// pumps run by day, so the flow changes within the day). Fields past the
// water, sediment and nitrate are zero; a short line is read on into
// the next one only when it holds fewer values than a record, so every
// line holds all 21.
void hourly_record(const std::string& dir) {
    budget::hourly(dir);
    replace_text(dir + "/fig.fig", "recmon         7    18     1     0     0 0.000\n          quarry.mon",
                 "rechour        6    18     1     0     0 0.000\n          quarry.hr ");
    std::string text = "Bluff Road quarry: hourly discharge\n\n\n\n\n DAY YEAR HR FLOHR SEDHR ...\n";
    text.reserve(12u * 366u * 24u * 56u);
    char buf[128];
    for (int y = kFirstYear; y < kFirstYear + kYears; ++y) {
        const int days = copies::days_of(y);
        for (int d = 1; d <= days; ++d) {
            for (int h = 1; h <= 24; ++h) {
                const double flow = h >= 7 && h <= 18 ? 150.0 : 20.0;  // m3 in the hour
                std::snprintf(buf, sizeof buf, "%d %d %d %.1f 0.004 0 0 0.2 0 0 0 0 0 0 0 0 0 0 0 0 0\n", d, y, h,
                              flow);
                text += buf;
            }
        }
    }
    write_text(dir + "/quarry.hr", text);
}

// Landscape routing units (the basin file's IROUTUNIT 1): the areas of the
// HRUs then come from the routing units alone, so every subbasin has its
// units. The Upper Cedar Creek (18.4 km2) has two: the upland of its corn
// and hay fields (HRUs 1 and 2, 0.55 and 0.30 of the subbasin) and the
// floodplain of HRU 3 (0.15); the upland's water crosses the floodplain,
// whose soils take the runoff and the lateral flow and whose aquifer the
// groundwater, and the crossing and the floodplain's own water feed reach
// 1. The other subbasins are one unit each, of their whole area, and their
// reaches keep the subbasin's own water. Units are numbered across the
// watershed (the shares of the HRUs are kept by unit): 1 and 2 in the Upper
// Cedar Creek, 3 to 6 in the others.
std::string command(const char* name, int code, int ihout, int inum1, int inum2, int inum3, float rnum1) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%-10s%6d%6d%6d%6d%6d%6.3f\n", name, code, ihout, inum1, inum2, inum3,
                  static_cast<double>(rnum1));
    return buf;
}

std::string file_line(const std::string& name) { return std::string(10, ' ') + name + "\n"; }

// A routing-unit file: the title, a value not used, the slope length (m)
// and slope, six values not used, then for each HRU of the subbasin a
// value not used and the share of the unit's area in it.
void write_unit(const std::string& file, float length, float slope, const std::vector<float>& shares) {
    std::string text = "Routing unit of the Cedar Creek copy\n0\n";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f\n%.3f\n", static_cast<double>(length), static_cast<double>(slope));
    text += buf;
    for (int n = 5; n <= 10; ++n) text += "0\n";
    for (float f : shares) {
        std::snprintf(buf, sizeof buf, "0 %.6f\n", static_cast<double>(f));
        text += buf;
    }
    write_text(file, text);
}

// Landscape routing named by an HRU: the floodplain HRU 3 of the Upper
// Cedar Creek (the last field of its line in the subbasin file) takes the
// water of the subbasin's other HRUs across it.
void landscape_hru(const std::string& dir) {
    replace_text(dir + "/000010000.sub",
                 "000010003.hru000010003.mgt000010003.sol000010003.chm000010003.gw" + std::string(44, ' ') + "0",
                 "000010003.hru000010003.mgt000010003.sol000010003.chm000010003.gw" + std::string(44, ' ') + "1");
}

void routing_units(const std::string& dir) {
    budget::set_value(bsn(dir), "IROUTUNIT", "1");
    const std::string fig = dir + "/fig.fig";
    const float upland = 0.85f * 18.4f;
    const float floodplain = 0.15f * 18.4f;
    write_unit(dir + "/upland1.ru", 30.0f, 0.12f, {0.55f / 0.85f, 0.30f / 0.85f, 0.0f});
    write_unit(dir + "/flood1.ru", 60.0f, 0.02f, {0.0f, 0.0f, 1.0f});
    replace_text(fig, "          000010000.sub\n",
                 "          000010000.sub\n" + command("routeunit", 17, 20, 1, 1, 0, upland) +
                     file_line("upland1.ru") + command("routeunit", 17, 21, 2, 1, 0, floodplain) +
                     file_line("flood1.ru") + command("routels", 18, 22, 2, 20, 1, 1.0f) +
                     command("add", 5, 23, 22, 21, 0, 0.0f));
    replace_text(fig, "route          2     6     1     1     1\n", "route          2     6     1    23     1\n");
    // The other subbasins: their HRU fractions as the shares of one unit.
    const std::vector<std::pair<int, std::vector<float>>> whole = {{2, {0.45f, 0.30f, 0.25f}},
                                                                    {3, {0.40f, 0.25f, 0.20f, 0.15f}},
                                                                    {4, {0.30f, 0.10f, 0.35f, 0.25f}},
                                                                    {5, {0.30f, 0.25f, 0.30f, 0.15f}}};
    const float km2[] = {0.0f, 18.4f, 14.2f, 21.7f, 12.6f, 16.9f};
    for (const auto& [sb, shares] : whole) {
        const std::string unit = "whole" + std::to_string(sb) + ".ru";
        write_unit(dir + "/" + unit, 0.0f, 0.05f, shares);
        const std::string sub = "0000" + std::to_string(sb) + "0000.sub";
        replace_text(fig, "          " + sub + "\n",
                     "          " + sub + "\n" + command("routeunit", 17, 22 + 2 * sb, sb + 1, sb, 0, km2[sb]) +
                         file_line(unit));
    }
}

// The town's two HRUs (Millers Lake subbasin) with the given urban method.
void urban(const std::string& dir, int method) {
    for (const char* f : {"/000040001.mgt", "/000040002.mgt"})
        budget::set_value(dir + f, "IURBAN", std::to_string(method));
}


// The town's structural practices (subbasin 4), in hourly runs; sized by
// the program from the design storm or the water quality volume.
std::string town_ponds(const std::string& dir) { return dir + "/000040000.pnd"; }

void detention_pond(const std::string& dir) {
    budget::hourly(dir);
    set_line_after(town_ponds(dir), "DPD_FILE", "towndtp.dat");
    // Two stages: a rectangular weir and an orifice above it, their
    // openings sized from design storms of 50 and 100 mm.
    write_text(dir + "/towndtp.dat",
               "Detention pond of the town\n1\n1\n2001\n0.6\n1\n2\n2.0\n1.0\n0\n0\n0.0\n0.0\n0.0\n0.0\n0.0\n"
               "1 2\n0 0\n1.0 1.0\n0.5 1.0\n0.0 0.3\n0.0 0.0\n0.0 0.0\n0.6 0.6\n10 25\n50 100\n");
}

void wet_pond(const std::string& dir) {
    budget::hourly(dir);
    set_line_after(town_ponds(dir), "WPD_FILE", "townwtp.dat");
    write_text(dir + "/townwtp.dat",
               "Wet pond of the town\n1\n1\n2001\n0.5\n0.6\n0.8\n10.0\n0.0\n0.0\n10.0\n0\n0.0\n0.0\n0.0\n0.0\n"
               "0\n0\n0.0\n0.0\n0.0\n0.0\n0.0\n0.5\n0.3\n10.0\n0.015\n0.5\n");
}

void retention_irrigation(const std::string& dir) {
    budget::hourly(dir);
    set_line_after(town_ponds(dir), "RIB_FILE", "townri.dat");
    // One basin taking half the urban runoff, sized by the program; the
    // roads are not irrigated.
    write_text(dir + "/townri.dat",
               "Retention-irrigation basin of the town\n1\nUTRN\nbasin values\n0.5\n0\n1\n2001\n0.0\n0.0\n0.0\n"
               "1.0\n72.0\n0.6\n");
}

void sedimentation_filtration(const std::string& dir) {
    budget::hourly(dir);
    set_line_after(town_ponds(dir), "SFB_FILE", "townsf.dat");
    // One full basin (pond and sand filter) taking half the urban runoff,
    // sized by the program.
    write_text(dir + "/townsf.dat",
               "Sed-fil of the town\n1\nbasin values\n0.5\n1\n0\n1\n1\n2001\n0.0\n0.0\n0\n0.0\n0.0\n1.0\n1.0\n"
               "10.0\n0.0\n10.0\n0.0\n0.9\n0\n0.0\n500.0\n1.0\n10.0\n10.0\n0.7\n300.0\n0.4\n2.6\n0.1\n");
}

const std::vector<Setting>& settings() {
    static const std::vector<Setting> all = {
        // The example as it stands: the lake releases by its principal
        // spillway rate, a pond drains a tenth of Bear Branch, a wetland a
        // part of the Lower Cedar Creek, atrazine is routed, the town washes
        // off by build-up, the land use of 2005 and 2008 is updated.
        {"Example", nullptr, differs_from("NoPondNoWetland", "output.sub")},
        {"NoPondNoWetland",
         [](const std::string& d) {
             budget::set_value(d + "/000020000.pnd", "PND_FR", "0.000");
             budget::set_value(d + "/000050000.pnd", "WET_FR", "0.000");
         },
         differs_from("Example", "output.wtr")},
        // The pond and the wetland of the example fill their columns.
        {"Pond", nullptr, fills("output.wtr", "PND_INmm", std::regex("^[A-Z]{4} +[0-9]+ 00002"))},
        {"Wetland", nullptr, fills("output.wtr", "WET_INmm", std::regex("^[A-Z]{4} +[0-9]+ 00005"))},
        {"Pothole", pothole,
         both(fills("output.wtr", "POT_INmm", std::regex("^[A-Z]{4} +4 000020001")),
              has_rows("output.pot", std::regex("^000020001 +[0-9]+ 20[01][0-9] ")))},
        // Soil phosphorus models.
        {"SolPModel0", nullptr, differs_from("SolPModel1", "output.hru")},
        {"SolPModel1", [](const std::string& d) { budget::set_value(bsn(d), "SOL_P_MODEL", "1"); },
         differs_from("Example", "output.hru")},
        // Urban methods on the town's HRUs.
        {"Urban1", [](const std::string& d) { urban(d, 1); }, differs_from("Urban2", "output.hru")},
        {"Urban2", [](const std::string& d) { urban(d, 2); }, differs_from("Urban1", "output.hru")},
        // Lake nutrient settling.
        {"ResNut0", nullptr, differs_from("ResNut1", "output.rsv")},
        {"ResNut1", [](const std::string& d) { budget::set_value(lake(d), "IRES_NUT", "1"); },
         differs_from("Example", "output.rsv")},
        // Carbon models.
        {"Carbon0", nullptr, differs_from("Carbon1", "output.hru")},
        {"Carbon1", copies::carbon1,
         both(differs_from("Example", "output.hru"), has_rows("czelk_profile.txt", std::regex("year")))},
        {"Carbon2", copies::carbon2,
         both(has_rows("czelk_daily.txt", std::regex("^ *20[01][0-9]"), 700),
              has_rows("czelk_profile.txt", std::regex("^ *20[01][0-9]"), 700))},
        // Pesticides: atrazine (the example), glyphosate or none routed.
        {"RoutedPesticide1", nullptr, fills("output.rch", "SOLPST_OUTmg", kReachRow)},
        {"RoutedPesticide2", [](const std::string& d) { budget::set_value(bsn(d), "IRTPEST", "2"); },
         both(fills("output.rch", "SOLPST_OUTmg", kReachRow), differs_from("Example", "output.rch"))},
        {"NoRoutedPesticide", [](const std::string& d) { budget::set_value(bsn(d), "IRTPEST", "0"); },
         [](const ProgramRun& r, const auto&) {
             EXPECT_EQ(abs_sum(column(r.files.at("output.rch"), "SOLPST_OUTmg", kReachRow)), 0.0);
             // The fields still apply their pesticides.
             EXPECT_GT(rows_matching(r.files.at("output.pst"), std::regex("0\\.[1-9][0-9]*E")), 0);
         }},
        {"Bacteria", bacteria,
         both(fills("output.rch", "BACTP_OUTct", kReachRow), differs_from("Example", "output.rch"))},
        // Reservoir release methods.
        {"ReleaseRate", nullptr, differs_from("ReleaseTarget", "output.rsv")},
        {"ReleaseMonthly", monthly_outflow, differs_from("Example", "output.rsv")},
        {"ReleaseTarget", target_storage, differs_from("Example", "output.rsv")},
        {"ReleaseDaily", daily_outflow, differs_from("Example", "output.rsv")},
        {"ReleaseSpillwayShares", spillway_shares, differs_from("Example", "output.rsv")},
        {"ReleaseWeir", weir, differs_from("Example", "output.rsv")},
        // Urban structural practices of the town, in hourly runs.
        {"Hourly", budget::hourly, differs_from("Example", "output.rch")},
        {"DetentionPond", detention_pond, differs_from("Hourly", "output.rch")},
        {"WetPond", wet_pond, differs_from("Hourly", "output.rch")},
        // The basin soil-water formula lacks the water the basins pump onto
        // the town's soil and their seepage, which the percolation passes
        // on: the balance check adds both (about 103 and 40 mm over the
        // basin in 12 years, against a residual of -134 mm without them).
        {"RetentionIrrigation", retention_irrigation,
         both(has_rows("bmp-ri.out", std::regex("^ *20[01][0-9] +[0-9]+ "), 1), differs_from("Hourly", "output.rch"))},
        {"SedimentationFiltration", sedimentation_filtration,
         both(has_rows("bmp-sedfil.out", std::regex("^ *20[01][0-9] +[0-9]+ "), 1),
              differs_from("Hourly", "output.rch"))},
        // Landscape routing units: the upland's runoff crossing the
        // floodplain of the Upper Cedar Creek soaks into its soils.
        {"RoutingUnits", routing_units, differs_from("Example", "output.rch")},
        {"LandscapeRoutingHru", landscape_hru, differs_from("Example", "output.rch")},
        // Point sources and transfers.
        {"ConstantAndMonthlyRecords", nullptr, differs_from("DailyRecord", "output.rch")},
        {"DailyRecord", daily_record, differs_from("Example", "output.rch")},
        {"YearlyRecord", yearly_record, differs_from("Example", "output.rch")},
        // An hourly record in an hourly copy: its water is that of the
        // example's other record sets and reaches the network.
        {"HourlyRecord", hourly_record, differs_from("Hourly", "output.rch"), false},
        {"TransferAllYear", transfer_all_year, differs_from("Example", "output.rsv")},
        // The land-use update of 2005 changes the areas of the Middle Cedar
        // Creek's HRUs: HRU 7 prints two areas over the years.
        {"LandUseUpdate", nullptr,
         [](const ProgramRun& r, const auto&) {
             const auto a = column(r.files.at("output.hru"), "AREAkm2", std::regex("^[A-Z]{4} +7 000030001"));
             ASSERT_FALSE(a.empty());
             EXPECT_NE(*std::min_element(a.begin(), a.end()), *std::max_element(a.begin(), a.end()));
         }},
        // Extra outputs.
        {"ImpoundmentTables", nullptr, has_rows("output.wtr", kHruRow), false},
        {"NoImpoundmentTables", [](const std::string& d) { budget::set_value(cio(d), "IWTR", "0"); },
         [](const ProgramRun& r, const auto&) {
             EXPECT_FALSE(r.files.count("output.wtr"));
             EXPECT_FALSE(r.files.count("output.pot"));
         },
         false},
        {"SoilNutrientTable",
         [](const std::string& d) {
             budget::set_value(cio(d), "ISOL", "1");
             budget::set_value(cio(d), "NYSKIP", "10");
         },
         has_rows("output.snu", std::regex("^SNU +[0-9]+ [0-9]{9}"), 2 * 365 * 18), false},
        {"SoilStorageTable",
         [](const std::string& d) {
             budget::set_value(cio(d), "ISTO", "1");
             daily_print(d);
         },
         has_rows("output.swr", std::regex("^ *[0-9]+ +[0-9]+ "), 2 * 365 * 18), false},
        {"VelocityAndDepthTables",
         [](const std::string& d) {
             budget::set_value(cio(d), "ITEMP", "1");
             daily_print(d);
         },
         both(has_rows("output.vel", std::regex("^ *[0-9]+ +20[01][0-9]"), 2 * 365),
              has_rows("output.dep", std::regex("^ *[0-9]+ +20[01][0-9]"), 2 * 365)),
         false},
        {"HourlyHydrographs",
         [](const std::string& d) {
             budget::hourly(d);
             budget::set_value(cio(d), "IPHR", "1");
             budget::set_value(cio(d), "NYSKIP", "11");
         },
         has_rows("hourq.out", std::regex("^ *20[01][0-9] +[0-9]+ +[0-9]+ +[0-9]+ "), 365 * 24), false},
        {"StreamQualityTable",
         [](const std::string& d) {
             budget::set_value(cio(d), "IHUMUS", "1");
             daily_print(d);
         },
         has_rows("output.wql", kReachRow, 5 * 2 * 365), false},
        {"BinaryTables",
         [](const std::string& d) {
             budget::set_value(cio(d), "IA_B", "1");
             daily_print(d);
         },
         [](const ProgramRun& r, const auto&) {
             for (const char* f : {"outputb.hru", "outputb.sub", "outputb.rch"}) {
                 ASSERT_TRUE(r.files.count(f)) << f;
                 EXPECT_GT(r.files.at(f).size(), 2000u) << f;
             }
         },
         false},
        // Print frequencies: daily, monthly (the example), yearly.
        {"PrintDaily", daily_print,
         [](const ProgramRun& r, const auto&) {
             // A row a day of 2011 and 2012 for each reach, no average-annual
             // rows.
             EXPECT_EQ(rows_matching(r.files.at("output.rch"), kReachRow), 5 * 2 * 365);
         },
         false},
        {"PrintMonthly", nullptr,
         [](const ProgramRun& r, const auto&) {
             // Twelve months and the year for each printed year, and the
             // average-annual row, for each reach.
             EXPECT_EQ(rows_matching(r.files.at("output.rch"), kReachRow), 5 * (10 * 13 + 1));
         },
         false},
        {"PrintYearly", [](const std::string& d) { budget::set_value(cio(d), "IPRINT", "2"); },
         [](const ProgramRun& r, const auto&) {
             // A row a year and the average-annual row for each reach.
             EXPECT_EQ(rows_matching(r.files.at("output.rch"), kReachRow), 5 * (10 + 1));
         },
         false},
    };
    return all;
}

const Setting& setting(const std::string& name) { return setting_named(settings(), name); }

// ---------------------------------------------------------------------------
// Runs of the programs, each made once

struct Runs {
    std::map<std::string, ProgramRun> full, early, one;
};

Runs& runs() {
    static Runs r;
    return r;
}

// The full program runs on four threads (`threads`), and once more on one;
// the earlier variant on the number the program chooses (0).
const ProgramRun& run_of(std::map<std::string, ProgramRun>& cache, const std::string& exe, const std::string& name,
                         const char* tag, int threads) {
    // Settings that are the example as it stands share its run.
    const std::string key = setting(name).edit ? name : "Example";
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    const Setting& s = setting(key);
    const std::string run_tag = std::string("object_") + tag + "_" + key;
    return cache
        .emplace(key, threads > 0 ? full_run_on_threads(threads, run_tag, s.edit) : ProgramRun::of(exe, run_tag, s.edit))
        .first->second;
}

const ProgramRun& full_run(const std::string& name) { return run_of(runs().full, full_program(), name, "full", 4); }
const ProgramRun& early_run(const std::string& name) { return run_of(runs().early, early_program(), name, "early", 0); }
const ProgramRun& one_thread_run(const std::string& name) {
    return run_of(runs().one, full_program(), name, "one", 1);
}

std::string setting_name(const ::testing::TestParamInfo<int>& i) { return settings()[i.param].name; }

// Every setting, or those whose balances differ from the example's (the
// settings that are the example as it stands have its balances).
std::vector<int> indices(bool balances) {
    std::vector<int> out;
    for (int k = 0; k < static_cast<int>(settings().size()); ++k) {
        const Setting& s = settings()[k];
        if (!balances || (s.physical && (s.edit || s.name == "Example"))) out.push_back(k);
    }
    return out;
}

class ObjectRun : public ::testing::TestWithParam<int> {
protected:
    const Setting& s() const { return settings()[GetParam()]; }
};

TEST_P(ObjectRun, BothProgramsEndNormallyWithCleanSameTables) {
    const ProgramRun& full = full_run(s().name);
    const ProgramRun& early = early_run(s().name);
    for (const ProgramRun* r : {&full, &early}) {
        ASSERT_EQ(r->status, 0) << r->out;
        EXPECT_NE(r->out.find("Execution successfully completed"), std::string::npos) << r->out;
        ASSERT_TRUE(r->files.count("fin.fin"));
        EXPECT_EQ(r->files.at("fin.fin"), " Execution successful\n");
        for (const std::string& b : bad_table_fields(*r)) ADD_FAILURE() << b;
    }
    // The unformatted reach table carries the water temperature, which the
    // two programs compute differently: only its length must agree.
    ProgramRun a = full, b = early;
    if (a.files.count("outputb.rch") && b.files.count("outputb.rch")) {
        EXPECT_EQ(a.files.at("outputb.rch").size(), b.files.at("outputb.rch").size());
        a.files.erase("outputb.rch");
        b.files.erase("outputb.rch");
    }
    for (const std::string& d : table_differences(a, b)) ADD_FAILURE() << d;
    // The subbasin commands on four threads give the bytes of one thread.
    const ProgramRun& one = one_thread_run(s().name);
    EXPECT_EQ(one.status, full.status) << one.out;
    for (const std::string& d : byte_differences(one, full)) ADD_FAILURE() << "one thread against four: " << d;
}

TEST_P(ObjectRun, TheSettingTakesEffect) {
    const ProgramRun& full = full_run(s().name);
    ASSERT_EQ(full.status, 0) << full.out;
    s().shows(full, full_run);
}

INSTANTIATE_TEST_SUITE_P(Settings, ObjectRun, ::testing::ValuesIn(indices(false)), setting_name);

// ---------------------------------------------------------------------------
// Closing balances of the pass, in process

class ObjectRunBalance : public ::testing::TestWithParam<int> {};

TEST_P(ObjectRunBalance, TheClosingBalancesHold) {
    ZELK_NEEDS_STEP_TRACE();
    const Setting& s = settings()[GetParam()];
    TempProject project("../../examples/project");
    if (s.edit) s.edit(".");
    // Every year summed, so that the sums of the pass meet the storages
    // at its start.
    budget::set_value("file.cio", "NYSKIP", "0");
    testing::internal::CaptureStdout();
    auto rec = budget::start_up();
    const budget::Budget b = budget::run(*rec);
    testing::internal::GetCapturedStdout();
    Parm& p = *rec;
    finalbal(p);
    const auto D = [](float v) { return static_cast<double>(v); };

    // Soil water (mm over the basin): the residual lacks the canopy
    // store, the lag stores of runoff and lateral flow, the seepage of
    // ponds, wetlands and potholes into the soil and the irrigation water
    // that runs off: it stays within 1 % of the precipitation. Three inputs
    // are added to it from the day sums and one output taken from it: the
    // water that retention-irrigation basins pump onto the soil, the
    // practices' seepage that the percolation passes on to the aquifer
    // (counted as percolation, never soil water), the water that a
    // landscape crossing leaves in the soils below it, and the tile flow
    // (which the example's drained fields make several times that 1 % in
    // sub-daily runs).
    const double precip = D(p.wshdaao(1));
    ASSERT_GT(precip, 5000.0);
    double pumped = 0, recharge = 0, run_on = 0, tile = 0;
    for (int j = 1; j <= p.nhru; ++j) {
        pumped += b.hru[j].pumped * D(p.hru_dafr(j));
        recharge += b.hru[j].bmp_recharge * D(p.hru_dafr(j));
        run_on += b.hru[j].run_on * D(p.hru_dafr(j));
        tile += b.hru[j].qtile * D(p.hru_dafr(j));
    }
    const double residual = D(p.wshd_sw) + pumped + recharge + run_on - tile;
    EXPECT_LT(std::fabs(residual), 0.01 * precip)
        << "soil water residual " << p.wshd_sw << " mm, with the pumped water " << pumped
        << " mm, the practices' seepage " << recharge << " mm and the run-on " << run_on << " mm";

    // Ponds (mm over the pond area): closes to rounding.
    if (p.wshd_pndha > 1.0e-4f) {
        const double inflow = D(p.wshdaao(22)) * 0.1 / D(p.wshd_pndha);
        EXPECT_LT(std::fabs(D(p.wshd_pndv)), 1.0e-4 * inflow + 0.01) << "pond residual " << p.wshd_pndv << " mm";
    }

    // Reservoirs (mm and t/ha over the reservoir area): the water residual
    // is the water taken for irrigation (the lake's water use is none),
    // the sediment residual the sediment settled and the sediment that the
    // irrigation water takes with it.
    if (p.wshd_resha > 1.0e-4f) {
        double irrigation = 0, irrigation_sediment = 0, inflow = 0, sed_in = 0;
        for (int r = 1; r <= p.nres; ++r) {
            irrigation += b.res[r].irrigation;
            irrigation_sediment += b.res[r].irrigation_sediment;
            inflow += D(p.resouta(20, r));
            sed_in += D(p.resouta(3, r));
        }
        const double ha = D(p.wshd_resha);
        EXPECT_NEAR(D(p.wshd_resv), irrigation * 0.1 / ha, 1.0e-4 * inflow * 0.1 / ha + 0.01);
        EXPECT_NEAR(D(p.wshd_ressed), (D(p.wshdaao(11)) + irrigation_sediment) / ha, 1.0e-3 * sed_in / ha + 1.0e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, ObjectRunBalance, ::testing::ValuesIn(indices(true)), setting_name);

// ---------------------------------------------------------------------------
// Routing units that do not cover their subbasin

// With routing units the HRU fractions are the units' areas over the
// subbasin's area: a SUB_KM of the Millers Fork below the 12.6 km2 of its
// unit (fractions adding up to 12.6, 12600 or 1.05, and its depths with
// them) ends the run at start-up, naming the subbasin file, the sum and
// the unit's area.
TEST(ObjectRunAreas, RoutingUnitsThatDoNotMatchTheSubbasinAreaEndTheRun) {
    const struct {
        const char* sub_km;
        const char* sum;
        const char* shown;  // SUB_KM in the message
    } cases[] = {{"1.0", "12\\.6", "1"}, {"0.001", "1\\.26e\\+04", "0\\.001"}, {"12.0", "1\\.05", "12"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sub_km);
        const ProgramRun r = ProgramRun::of(full_program(), std::string("object_areas_") + c.sub_km,
                                            [&](const std::string& d) {
                                                routing_units(d);
                                                budget::set_value(cio(d), "NBYR", "1");
                                                budget::set_value(cio(d), "NYSKIP", "0");
                                                budget::set_value(d + "/000040000.sub", "SUB_KM", c.sub_km);
                                            });
        EXPECT_NE(r.status, 0);
        EXPECT_FALSE(r.files.count("fin.fin"));
        EXPECT_TRUE(std::regex_search(
            r.out, std::regex(std::string(R"(subbasin 4 \(subbasin file "000040000\.sub"\): the area fractions of )"
                                          R"(its 4 HRUs add up to )") +
                              c.sum + R"(, not to 1 .*with IROUTUNIT 1 of the basin file they are the HRUs' shares )"
                                      R"(of its 1 routing unit of 12\.6 km2 in the routing command file over its )"
                                      R"(area SUB_KM )" +
                              c.shown + " km2")))
            << r.out;
    }
}

}  // namespace
}  // namespace zelk
