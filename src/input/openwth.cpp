// Measured weather files: openwth opens every precipitation, temperature,
// solar radiation, relative humidity, wind speed and potential
// evapotranspiration file that the master and basin files name, passes over
// their heading lines and, for the precipitation and temperature files,
// reads the elevation of each gauge column, so that the daily readers find
// each file at its first data record. The files stay open for the run.
//
// Gauges are numbered across the files of one kind: file k holds gauges
// (k-1)*per_file+1 .. k*per_file, the last file up to the total count.
//
// Reads: nrgage, nrgfil, nrtot, ntgage, ntgfil, nttot, rfile, tfile,
// slrfile, rhfile, wndfile, petfile, ievent.  Writes: elevp, elevt (m).
#include <cstdint>
#include <string>

#include "input/input.h"
#include "input/unit_map.h"
#include "state/parm.h"
#include "support/fatal.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {
namespace {

constexpr int kMaxGaugeFiles = 18;
constexpr int kMaxGaugesPerLine = 1800;  // fields of the elevation layouts

struct WeatherLayouts {
    Layout pcp_elev_daily = compile_layout("(7X,1800I5)");
    Layout pcp_elev_subdaily = compile_layout("(12X,1800I5)");
    Layout tmp_elev = compile_layout("(7X,1800I10)");
};

const WeatherLayouts& layouts() {
    static const WeatherLayouts l;
    return l;
}

// The files of one kind of gauge: file k on unit first_unit + k holds the
// gauges (k-1)*per_file+1 .. k*per_file, the last file up to total.
struct GaugeFiles {
    const char* what;
    unit_map::UnitAddress (*address)(int k);
    int nfiles;
    int per_file;
    int total;
    const FixedTable<Text<13>, 18>& names;
    Array1<int>& elev;
    const Layout& elev_layout;
};

// Opens file k of a kind, passes over its three heading lines and reads the
// elevations of its gauges.
void open_gauge_file(Parm& p, const GaugeFiles& g, int k) {
    const Text<13>& name = g.names(k);
    Unit& u = unit_map::open_read(p.units, g.address(k), name.trimmed());
    u.req_skip(3);
    const std::int64_t first = std::int64_t{g.per_file} * (k - 1) + 1;
    const std::int64_t last = k == g.nfiles ? g.total : std::int64_t{g.per_file} * k;
    if (last < first) {
        u.req_skip(1);  // the elevation line is there even when the file adds no gauge
        return;
    }
    if (last > g.elev.extent(1))
        fatal(std::string(g.what) + " file \"" + name.str() + "\" holds gauges " +
              std::to_string(first) + " to " + std::to_string(last) + ", more than the " +
              std::to_string(g.elev.extent(1)) + " gauge columns of the weather tables");
    if (last - first + 1 > kMaxGaugesPerLine)
        fatal(std::string(g.what) + " file \"" + name.str() + "\" holds more than " +
              std::to_string(kMaxGaugesPerLine) + " gauges");
    u.req_fmt(g.elev_layout, in_run(g.elev.ptr(first), static_cast<int>(last - first + 1)));
}

void open_gauge_files(Parm& p, const GaugeFiles& g) {
    if (g.nfiles > kMaxGaugeFiles)
        fatal("file.cio: " + std::to_string(g.nfiles) + " " + g.what +
              " files named, at most 18 can be");
    for (int k = 1; k <= g.nfiles; ++k) {
        if (g.names(k).blank()) continue;
        if (g.per_file < 1)
            fatal(std::string("file.cio: ") + g.what + " gauges per file below 1");
        open_gauge_file(p, g, k);
    }
}

// A file of one series kind: a single heading line.
void open_series_file(Parm& p, int unit, const Text<13>& name) {
    if (name.blank()) return;
    unit_map::open_read(p.units, unit_map::weather_series(unit), name.trimmed()).req_skip(1);
}

}  // namespace

void openwth(Parm& p) {
    const WeatherLayouts& l = layouts();
    const Layout& pcp_layout = p.ievent == 0 ? l.pcp_elev_daily : l.pcp_elev_subdaily;
    open_gauge_files(p, {"precipitation", unit_map::precipitation, p.nrgage, p.nrgfil, p.nrtot, p.rfile, p.elevp,
                         pcp_layout});
    open_gauge_files(p, {"temperature", unit_map::temperature, p.ntgage, p.ntgfil, p.nttot, p.tfile, p.elevt,
                         l.tmp_elev});
    open_series_file(p, 137, p.slrfile);
    open_series_file(p, 138, p.rhfile);
    open_series_file(p, 139, p.wndfile);
    open_series_file(p, 140, p.petfile);
}

}  // namespace zelk
