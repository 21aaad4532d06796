// Basin-wide side files read once at start-up: the forecast file
// (readfcst, unit 109), the land-use update table "lup.dat" (readlup, unit
// 122), the groundwater temperature file "gwtmp.dat" (readgwtmp, unit 400)
// and the atmospheric deposition file (readatmodep, unit 127).

#include <algorithm>
#include <string>
#include <vector>

#include "input/input.h"
#include "input/unit_map.h"
#include "input/read_steps.h"
#include "state/parm.h"
#include "support/fatal.h"
#include "support/layout.h"
#include "support/units.h"
#include "state/calendar.h"

namespace zelk {

using startup_io::Bound;
using startup_io::check_bound;
using startup_io::check_months;
using startup_io::input_error;
using startup_io::kNoBound;
using startup_io::skip_line;

// ---------------------------------------------------------------- forecast

namespace {

constexpr int kFcstUnit = 109;

// Bounds of the ten monthly lines of a forecast region, as the weather
// statistics file holds them: a value that a default replaces when it is
// too small (the skew, the wet-day probabilities and counts) has no lower
// bound. Temperatures deg C, rain mm.
constexpr Bound kFcstBounds[10] = {
    {"FTMPMX", -100.0f, 100.0f},
    {"FTMPMN", -100.0f, 100.0f},
    {"FTMPSTDMX", 0.0f, 100.0f},
    {"FTMPSTDMN", 0.0f, 100.0f},
    {"PCPMM", 0.0f, 5000.0f},  // mean rain of the month
    {"PCPSTD", 0.0f, 1000.0f},
    {"PCPSKW", -kNoBound, 100.0f},
    {"PR_W1", -kNoBound, 1.0f},
    {"PR_W2", -kNoBound, 1.0f},
    {"PCPD", -kNoBound, 31.0f},  // wet days of the month
};

// Completes the precipitation statistics of one forecast region from the
// monthly totals and wet-day counts read with it.
void derive_forecast_precipitation(Parm& p, int region, const float* pcpmm, const float* pcpd) {
    for (int m = 1; m <= 12; ++m) {
        const float days = static_cast<float>(p.ndays(m + 1) - p.ndays(m));
        float& p1 = p.fpr_w(1, m, region);
        float& p2 = p.fpr_w(2, m, region);
        float w = pcpd[m - 1];
        p.fpcp_stat(m, 3, region) = std::max(0.2f, p.fpcp_stat(m, 3, region));
        if (p2 <= p1 || p1 <= 0.0f) {
            w = std::max(0.1f, w);
            p1 = 0.75f * w / days;
            p2 = p1 + 0.25f;
        } else {
            // A wet-after-wet probability of 1 + p1 or more is no probability:
            // it gets the smallest count below instead of a division by 0.
            const float den = 1.0f - p2 + p1;
            w = den > 0.0f ? p1 * days / den : 0.0f;
        }
        if (w <= 0.0f) w = 0.001f;
        p.fpcp_stat(m, 1, region) = pcpmm[m - 1] / w;
        p.fpr_w(3, m, region) = w / days;
    }
}

}  // namespace

void readfcst(Parm& p) {
    static const Layout title = compile_layout("(A)");
    static const Layout count = compile_layout("(I6)");
    static const Layout months = compile_layout("(12F6.2)");
    Unit& u = p.units.unit(kFcstUnit);
    Text<80> dummy;
    int nregions = 0;
    p.i = 0;
    u.req_fmt(title, in(dummy));
    u.req_fmt(count, in(nregions));
    for (int k = 1; k <= nregions; ++k) {
        u.req_fmt(title, in(dummy));
        u.req_fmt(count, in(p.i));
        if (p.i < 1) p.i = 1;
        if (p.i > p.msub) {
            input_error(u, "forecast region " + std::to_string(p.i) + " is above " + std::to_string(p.msub) +
                               ", the number of subbasins");
        }
        const int r = p.i;
        float pcpmm[12] = {};
        float pcpd[12] = {};
        const int w3 = static_cast<int>(p.fpr_w.extent(1));
        struct Line {
            float* v;
            int stride;
        };
        const Line lines[10] = {
            {p.ftmpmx.ptr(1, r), 1},         {p.ftmpmn.ptr(1, r), 1},         {p.ftmpstdmx.ptr(1, r), 1},
            {p.ftmpstdmn.ptr(1, r), 1},      {pcpmm, 1},                      {p.fpcp_stat.ptr(1, 2, r), 1},
            {p.fpcp_stat.ptr(1, 3, r), 1},   {p.fpr_w.ptr(1, 1, r), w3},      {p.fpr_w.ptr(2, 1, r), w3},
            {pcpd, 1},
        };
        for (int l = 0; l < 10; ++l) {
            u.req_fmt(months, in_strided(lines[l].v, 12, lines[l].stride));
            check_months(u, kFcstBounds[l], lines[l].v, lines[l].stride);
        }
        derive_forecast_precipitation(p, r, pcpmm, pcpd);
    }
    p.units.close(kFcstUnit);
}

// ---------------------------------------------------------------- land-use updates

void readlup(Parm& p) {
    static const Layout layout = compile_layout("(4I5,1X,A13)");
    constexpr int kLupUnit = 122;
    Unit& u = p.units.unit(kLupUnit);
    const int limit = std::min(p.ida_lup.count, p.fname.count);
    for (;;) {
        int mon = 0, day = 0, year = 0;
        Text<13> name;
        p.no_up = 0;
        if (!u.opt_fmt(layout, in(p.no_up), in(mon), in(day), in(year), in(name))) break;
        const int k = p.no_up;
        if (k == 0) break;
        startup_io::check_number(u, "land-use update", k, limit, "the size of the update tables");
        // A date without a day of the year would never come and would hold
        // back the updates after it.
        startup_io::check_date(u, mon, day);
        // Day of a 365-day year from the cumulative table held during input.
        p.ida_lup(k) = jdt(p.ndays, day, mon);
        p.iyr_lup(k) = year;
        p.fname(k) = name.view();
        // Read by the land-use update during the run: no output may be it.
        p.units.name_input(name.trimmed(), "\"lup.dat\" line " + std::to_string(u.line_number()));
    }
}

// ---------------------------------------------------------------- groundwater temperature

void readgwtmp(Parm& p) {
    constexpr int kGwtmpUnit = unit_map::groundwater_temperature_file().number;
    p.gwtmp_ann.create("gwtmp_ann", p.nbyr);
    Unit& u = p.units.open_read(kGwtmpUnit, "gwtmp.dat");
    Text<80> heading;
    for (int k = 0; k < 5; ++k) u.req_list(in(heading));
    constexpr Bound kGwTemperature = {"groundwater temperature", -100.0f, 100.0f};  // deg C
    for (int y = 1; y <= p.nbyr; ++y) {
        int year = 0;
        u.req_list(in(year), in(p.gwtmp_ann(y)));
        check_bound(u, kGwTemperature, p.gwtmp_ann(y));
    }
    p.units.close(kGwtmpUnit);
}

// ---------------------------------------------------------------- atmospheric deposition

namespace {

// Bounds of the deposition values: nitrogen concentrations of the rain
// (mg/l) and dry deposition (kg/ha over the period of the value), far
// beyond any measured.
constexpr Bound kRainAmmonium = {"ammonium in rain", 0.0f, 100.0f};
constexpr Bound kRainNitrate = {"nitrate in rain", 0.0f, 100.0f};
constexpr Bound kDryAmmonium = {"ammonium dry deposition", 0.0f, 1.0e4f};
constexpr Bound kDryNitrate = {"nitrate dry deposition", 0.0f, 1.0e4f};

void read_annual_deposition(Parm& p, Unit& u) {
    static const Layout layout = compile_layout("(8X,4F10.3)");
    if (p.subtot > p.msub) {
        input_error(u, std::to_string(p.subtot) + " subbasins exceed the " + std::to_string(p.msub) +
                           " of the deposition tables");
    }
    for (int j = 1; j <= p.subtot; ++j) {
        if (!u.opt_fmt(layout, in(p.rammo_sub(j)), in(p.rcn_sub(j)), in(p.drydep_nh4(j)),
                       in(p.drydep_no3(j)))) {
            break;
        }
        check_bound(u, kRainAmmonium, p.rammo_sub(j));
        check_bound(u, kRainNitrate, p.rcn_sub(j));
        check_bound(u, kDryAmmonium, p.drydep_nh4(j));
        check_bound(u, kDryNitrate, p.drydep_no3(j));
    }
}

void read_monthly_deposition(Parm& p, Unit& u) {
    static const Layout first = compile_layout("(2I6)");
    static const Layout series = compile_layout("(600F10.3)");
    u.opt_fmt(first, in(p.mo_atmo1), in(p.iyr_atmo1));
    const long long nmonths = 12LL * p.nbyr;
    if (nmonths > p.rammo_mo.extent(1)) {
        input_error(u, "the monthly deposition series of " + std::to_string(p.nbyr) + " years (" +
                           std::to_string(nmonths) + " months) exceed the " +
                           std::to_string(p.rammo_mo.extent(1)) + " months of the deposition tables");
    }
    const int n = static_cast<int>(nmonths);
    for (int j = 1; j <= p.msub; ++j) {
        if (n <= 0) break;
        const struct {
            Array2<float>& a;
            const Bound& b;
        } groups[] = {{p.rammo_mo, kRainAmmonium}, {p.rcn_mo, kRainNitrate},
                      {p.drydep_nh4_mo, kDryAmmonium}, {p.drydep_no3_mo, kDryNitrate}};
        for (const auto& g : groups) {
            u.req_fmt(series, in_run(g.a.ptr(1, j), n));
            startup_io::check_bounds(u, g.b, g.a.ptr(1, j), n, "month");
        }
    }
}

}  // namespace

void check_deposition_record(const Parm& p, const Unit& u) {
    for (int k = 1; k <= p.matmo; ++k) {
        const std::string station = "station " + std::to_string(k);
        check_bound(u, kRainAmmonium, p.rammo_d(k), station);
        check_bound(u, kRainNitrate, p.rcn_d(k), station);
        check_bound(u, kDryAmmonium, p.drydep_nh4_d(k), station);
        check_bound(u, kDryNitrate, p.drydep_no3_d(k), station);
    }
}

void deposition_record_items(Parm& p, int& year, int& day, std::vector<InItem>& items) {
    const int stations = std::max(p.matmo, 0);
    items.clear();
    items.reserve(static_cast<std::size_t>(2 + 4 * stations));
    items.push_back(in(year));
    items.push_back(in(day));
    for (int k = 1; k <= stations; ++k) {
        items.push_back(in(p.rammo_d(k)));
        items.push_back(in(p.rcn_d(k)));
        items.push_back(in(p.drydep_nh4_d(k)));
        items.push_back(in(p.drydep_no3_d(k)));
    }
}

// Reads the station count and leaves the daily records at the record of the
// first simulated day (year iyr, day idaf or 1), or at a record of year and
// day 0 that ends the series. Whole records are read, so a record spread
// over several lines is passed over as one; the values land in the day's
// station tables, which the first daily read overwrites.
void position_daily_deposition(Parm& p, Unit& u) {
    u.req_list(in(p.matmo));
    if (p.matmo > p.rammo_d.extent(1)) {
        input_error(u, std::to_string(p.matmo) + " deposition stations exceed the " +
                           std::to_string(p.rammo_d.extent(1)) + " of the daily deposition tables");
    }
    int year = 0, day = 0;
    std::vector<InItem> items;
    deposition_record_items(p, year, day, items);
    const int first_day = p.idaf < 1 ? 1 : p.idaf;
    for (;;) {
        const int start = u.line_number();
        year = 0;
        day = 0;
        const ReadStatus st = u.read_list_items(items.data(), static_cast<int>(items.size()));
        if (st == ReadStatus::end_of_file) {
            input_error(u, "holds no daily deposition record for year " + std::to_string(p.iyr) + ", day " +
                               std::to_string(first_day));
        }
        if (st != ReadStatus::ok) u.fail_read(st);
        if ((year == p.iyr && day == first_day) || static_cast<long long>(year) + day < 1) {
            u.rewind();
            u.req_skip(start);
            return;
        }
    }
}

void readatmodep(Parm& p) {
    p.id1 = p.idaf < 1 ? 1 : p.idaf;
    for (int j = 1; j <= p.msub; ++j) p.rcn_sub(j) = p.rcn_sub_bsn;
    if (p.atmofile.blank()) {
        if (p.iatmodep == 2) {
            fatal("basin file: deposition input 2 (daily records) needs a deposition file named in file.cio");
        }
        for (int j = 1; j <= p.msub; ++j) p.rammo_sub(j) = 0.0f;
        return;
    }
    // The daily records are read by the day loop: the file stays open.
    Unit& u = unit_map::open_read(p.units, unit_map::deposition(), p.atmofile.trimmed());
    for (int k = 0; k < 5; ++k) skip_line(u);
    switch (p.iatmodep) {
        case 0:
            read_annual_deposition(p, u);
            p.units.close(unit_map::deposition().role, unit_map::deposition().number);
            break;
        case 1:
            read_monthly_deposition(p, u);
            p.units.close(unit_map::deposition().role, unit_map::deposition().number);
            break;
        case 2:
            position_daily_deposition(p, u);
            break;
        default:
            break;
    }
}

}  // namespace zelk
