// Master file reader. "file.cio" names the project's other input files and
// holds the run title, the simulated period, the weather sources and gauge
// counts, and the print switches. readfile reads it once at start-up, after
// the record is sized and before the basin file is read:
// - lines 1 to 71 are required (a missing line or an unreadable value ends
//   the run naming the file, the line and the text found); lines 72 to 85
//   may be missing, and an unreadable value there keeps the old value;
// - it derives nstep, the gauge count defaults, the output selections and
//   the mixed-exponential rainfall correction rcor, and seeds the random
//   streams (gcycl);
// - it opens, for the readers that follow, the routing command file (unit
//   102), the basin file (103), the five databases (104 to 108), the
//   forecast file (109) and "lup.dat" (122), and names every input file
//   that is read later (the weather, deposition and septic files, and
//   "gwtmp.dat") with its line, so that no output of the run can be one of
//   them. The output files are created once the basin file is read as well
//   (open_startup_outputs).
// - a first day or last day past 366, a first year below 1, or gauge
//   totals larger than the named gauge files can hold end the run naming
//   the line.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "support/caps.h"
#include "input/input.h"
#include "input/read_steps.h"
#include "land/random.h"
#include "state/parm.h"
#include "support/fatal.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {
namespace {

constexpr int kCioUnit = 101;
constexpr int kMaxGaugeFiles = 18;       // entries of rfile and tfile
constexpr int kMaxGaugesPerFile = 1800;  // fields of a gauge file's elevation line

struct CioLayouts {
    Layout line = compile_layout("(A80)");  // the optional heading of line 72
    Layout title = compile_layout("(20A4)");
    Layout name = compile_layout("(A13)");
    Layout names = compile_layout("(6A13)");
};

const CioLayouts& layouts() {
    static const CioLayouts l;
    return l;
}

// File names that readfile only needs long enough to open the files.
struct MasterNames {
    Text<13> figfile, bsnfile, fcstfile;
    Text<13> plantdb, tilldb, pestdb, fertdb, urbandb;
};

// The lines that values of the master file were read from: a blank line
// among the free-format values moves those after it one line down.
struct MasterLines {
    int nbyr = 8, iyr = 9, idaf = 10, idal = 11;
    int figfile = 7, bsnfile = 47;
    int plantdb = 49, tilldb = 50, pestdb = 51, fertdb = 52, urbandb = 53;
};

// Where a name of the master file was given.
std::string cio_line(int line) { return "file.cio line " + std::to_string(line); }

// An input file that a later reader opens: named now with its line.
void name_input(Parm& p, const Text<13>& name, int line) {
    if (!name.blank()) p.units.name_input(name.trimmed(), cio_line(line));
}

// A heading or comment line: it must be there, its text is not kept.
void skip_line(Unit& u) { u.req_skip(1); }

template <class T>
void req_value(Unit& u, T& v) {
    u.req_list(in(v));
}

// A database named in the master file must exist (an empty one is fine).
void open_database(Parm& p, int unit, int line, Text<13>& name, const char* what) {
    caps(name);
    if (name.blank())
        fatal("file.cio line " + std::to_string(line) + ": no " + what + " database is named");
    if (p.units.open_read(unit, name.trimmed(), cio_line(line)).missing())
        fatal("file.cio line " + std::to_string(line) + ": the " + what + " database \"" +
              name.str() + "\" does not exist");
}

void read_title_and_period(Parm& p, Unit& u, MasterNames& n, MasterLines& at) {
    const CioLayouts& l = layouts();
    skip_line(u);  // 1
    skip_line(u);  // 2
    for (int k = 0; k < 3; ++k) u.req_fmt(l.title, in_run(p.title.ptr(20 * k + 1), 20));  // 3-5
    skip_line(u);  // 6
    u.req_fmt(l.name, in(n.figfile));  // 7
    at.figfile = u.line_number();
    req_value(u, p.nbyr);              // 8
    at.nbyr = u.line_number();
    // Fewer than one year runs no year; a negative count is kept as 0, so
    // that the tables say what ran.
    p.nbyr = std::max(p.nbyr, 0);
    req_value(u, p.iyr);               // 9
    at.iyr = u.line_number();
    req_value(u, p.idaf);              // 10
    at.idaf = u.line_number();
    req_value(u, p.idal);              // 11
    at.idal = u.line_number();
}

// The simulated period: a first or last day of 0 or less keeps its default
// (day 1, the last day of the year); a day past 366, a first year below 1,
// or a last year past the 4 digits that the tables print a year in, has
// none and ends the run. A run of no years is a normal run. A last year
// past the tables' years is told at the first year's line when that year
// is past them, else at the line of the count of years that takes the run
// there.
void check_period(const Parm& p, const MasterLines& at) {
    constexpr std::int64_t kLastPrintedYear = 9999;
    if (p.iyr < 1)
        fatal(cio_line(at.iyr) + ": the first year of the simulation, " + std::to_string(p.iyr) +
              ", is not a calendar year (1 or later)");
    const std::int64_t last = std::int64_t{p.iyr} + std::max(p.nbyr, 1) - 1;
    if (last > kLastPrintedYear)
        fatal(cio_line(p.iyr > kLastPrintedYear ? at.iyr : at.nbyr) + ": " + std::to_string(std::max(p.nbyr, 1)) +
              " years from year " + std::to_string(p.iyr) + " run to year " + std::to_string(last) + ", past " +
              std::to_string(kLastPrintedYear) + ", the last year the tables can print");
    if (p.idaf > 366)
        fatal(cio_line(at.idaf) + ": the first day of the simulation, " + std::to_string(p.idaf) +
              ", is past the end of a year (366 days at most)");
    if (p.idal > 366)
        fatal(cio_line(at.idal) + ": the last day of the simulation, " + std::to_string(p.idal) +
              ", is past the end of a year (366 days at most)");
}

void read_weather(Parm& p, Unit& u, MasterNames& n) {
    const CioLayouts& l = layouts();
    skip_line(u);                // 12
    req_value(u, p.igen);        // 13
    req_value(u, p.pcpsim);      // 14
    req_value(u, p.idt);         // 15
    req_value(u, p.idist);       // 16
    req_value(u, p.rexp);        // 17
    // The exponent of the mixed exponential rain amounts, used only with
    // that distribution; 0 or less takes 1.3, so it has no lower bound.
    constexpr startup_io::Bound kRexp = {"REXP", -startup_io::kNoBound, 10.0f};
    if (p.idist == 1) startup_io::check_bound(u, kRexp, p.rexp);
    req_value(u, p.nrgage);      // 18
    req_value(u, p.nrtot);       // 19
    req_value(u, p.nrgfil);      // 20
    req_value(u, p.tmpsim);      // 21
    req_value(u, p.ntgage);      // 22
    req_value(u, p.nttot);       // 23
    req_value(u, p.ntgfil);      // 24
    req_value(u, p.slrsim);      // 25
    req_value(u, p.nstot);       // 26
    req_value(u, p.rhsim);       // 27
    req_value(u, p.nhtot);       // 28
    req_value(u, p.wndsim);      // 29
    req_value(u, p.nwtot);       // 30
    req_value(u, p.fcstyr);      // 31
    req_value(u, p.fcstday);     // 32
    req_value(u, p.fcstcycles);  // 33
    skip_line(u);                // 34
    for (int k = 0; k < 3; ++k) u.req_fmt(l.names, in_run(p.rfile.ptr(6 * k + 1), 6));  // 35-37
    skip_line(u);                                                                         // 38
    for (int k = 0; k < 3; ++k) u.req_fmt(l.names, in_run(p.tfile.ptr(6 * k + 1), 6));  // 39-41
    u.req_fmt(l.name, in(p.slrfile));   // 42
    u.req_fmt(l.name, in(p.rhfile));    // 43
    u.req_fmt(l.name, in(p.wndfile));   // 44
    u.req_fmt(l.name, in(n.fcstfile));  // 45

    // One elevation line holds at most 1800 gauges of a file.
    if (p.nrgfil > kMaxGaugesPerFile)
        fatal("file.cio line 20: " + std::to_string(p.nrgfil) +
              " gauges per precipitation file, at most 1800 can be");
    if (p.ntgfil > kMaxGaugesPerFile)
        fatal("file.cio line 24: " + std::to_string(p.ntgfil) +
              " gauges per temperature file, at most 1800 can be");
    // The generator's cycles are a count: each one moves the seeds on.
    if (p.igen < 0)
        fatal("file.cio line 13: IGEN, the random number generator cycles, is " + std::to_string(p.igen) +
              "; the count cannot be negative");
    if (p.nrgage < 0 || p.ntgage < 0)
        fatal(std::string("file.cio line ") + (p.nrgage < 0 ? "18" : "22") +
              ": the number of gauge files is negative");
    if (p.nrgage > kMaxGaugeFiles)
        fatal("file.cio line 18: " + std::to_string(p.nrgage) +
              " precipitation files named, at most 18 can be");
    if (p.ntgage > kMaxGaugeFiles)
        fatal("file.cio line 22: " + std::to_string(p.ntgage) +
              " temperature files named, at most 18 can be");
}

// Correction of the mixed exponential rainfall amounts: 10,000 draws from a
// copy of HRU 1's rain-amount seed, so the streams themselves do not move.
// A project without HRUs generates no rain and keeps the neutral factor.
void rainfall_correction(Parm& p) {
    if (p.rexp <= 0.f) p.rexp = 1.3f;
    if (p.rndseed.extent(2) < 1) {
        p.rcor = 1.f;
        return;
    }
    int seed = p.rndseed(p.idg(3), 1);
    float sum = 0.f;
    for (int k = 0; k < 10000; ++k) {
        const float u = aunif(seed);
        sum += std::pow(-std::log(u), p.rexp);
    }
    p.rcor = sum > 0.f ? 10100.f / sum : 1.f;
}

void gauge_defaults(Parm& p) {
    if (p.nrgfil < 1) p.nrgfil = 10;
    if (p.nrtot <= 0) p.nrtot = p.nrgfil * p.nrgage;
    if (p.ntgfil < 1) p.ntgfil = 10;
    if (p.nttot <= 0) p.nttot = p.ntgage * p.ntgfil;
    if (p.fcstyr < 1 || p.fcstday < 1 || p.fcstcycles < 1) p.fcstcycles = 1;
}

// Measured precipitation and temperature gauges are read from the named
// gauge files, `per_file` gauges in each: a total that those files cannot
// hold names gauges that have no data.
void check_gauge_files(const Parm& p) {
    struct Kind { int sim; int total; int files; int per_file; int line; const char* what; };
    const Kind kinds[] = {{p.pcpsim, p.nrtot, p.nrgage, p.nrgfil, 19, "precipitation"},
                          {p.tmpsim, p.nttot, p.ntgage, p.ntgfil, 23, "temperature"}};
    for (const Kind& k : kinds) {
        const long long hold = static_cast<long long>(k.files) * k.per_file;
        if (k.sim != 1 || k.total <= hold) continue;
        fatal(cio_line(k.line) + ": " + std::to_string(k.total) + " " + k.what + " gauges, more than the " +
              std::to_string(hold) + " that " + std::to_string(k.files) + " " + k.what + " file(s) of " +
              std::to_string(k.per_file) + " gauges each (lines " + std::to_string(k.line - 1) + " and " +
              std::to_string(k.line + 1) + ") can hold");
    }
}

// A measured weather kind with more gauges than the gauge tables hold would
// write past them.
void check_gauge_totals(const Parm& p) {
    struct Kind { int sim; int total; const char* what; };
    const Kind kinds[] = {{p.pcpsim, p.nrtot, "precipitation"}, {p.tmpsim, p.nttot, "temperature"},
                          {p.slrsim, p.nstot, "solar radiation"},
                          {p.rhsim, p.nhtot, "relative humidity"}, {p.wndsim, p.nwtot, "wind speed"}};
    for (const Kind& k : kinds) {
        if (k.sim == 1 && k.total > p.mrg)
            fatal("file.cio: " + std::to_string(k.total) + " " + k.what +
                  " gauges, more than the " + std::to_string(p.mrg) +
                  " gauge columns of the weather tables");
    }
}

void open_named_inputs(Parm& p, MasterNames& n) {
    for (int k = 1; k <= p.nrgage; ++k) caps(p.rfile(k));
    for (int k = 1; k <= p.ntgage; ++k) caps(p.tfile(k));
    caps(p.slrfile);
    caps(p.rhfile);
    caps(p.wndfile);
    caps(n.fcstfile);
    for (int k = 1; k <= p.nrgage; ++k) name_input(p, p.rfile(k), 35 + (k - 1) / 6);
    for (int k = 1; k <= p.ntgage; ++k) name_input(p, p.tfile(k), 39 + (k - 1) / 6);
    name_input(p, p.slrfile, 42);
    name_input(p, p.rhfile, 43);
    name_input(p, p.wndfile, 44);
    if (!n.fcstfile.blank()) {
        p.units.open_read(109, n.fcstfile.trimmed(), cio_line(45));
    } else {
        p.fcstyr = 0;
        p.fcstday = 0;
    }
}

void read_files_section(Parm& p, Unit& u, MasterNames& n, MasterLines& at) {
    const CioLayouts& l = layouts();
    const auto name = [&](Text<13>& t, int& line) {
        u.req_fmt(l.name, in(t));
        line = u.line_number();
    };
    skip_line(u);                 // 46
    name(n.bsnfile, at.bsnfile);  // 47
    caps(n.bsnfile);
    p.units.open_read(103, n.bsnfile.trimmed(), cio_line(at.bsnfile));
    skip_line(u);                 // 48
    name(n.plantdb, at.plantdb);  // 49
    name(n.tilldb, at.tilldb);    // 50
    name(n.pestdb, at.pestdb);    // 51
    name(n.fertdb, at.fertdb);    // 52
    name(n.urbandb, at.urbandb);  // 53
    open_database(p, 104, at.plantdb, n.plantdb, "plant");
    open_database(p, 105, at.tilldb, n.tilldb, "tillage");
    open_database(p, 106, at.pestdb, n.pestdb, "pesticide");
    open_database(p, 107, at.fertdb, n.fertdb, "fertilizer");
    open_database(p, 108, at.urbandb, n.urbandb, "urban");
}

void read_output_section(Parm& p, Unit& u) {
    skip_line(u);             // 54
    req_value(u, p.isproj);   // 55
    req_value(u, p.iclb);     // 56
    u.req_fmt(layouts().name, in(p.calfile));  // 57
    skip_line(u);             // 58
    req_value(u, p.iprint);   // 59
    req_value(u, p.nyskip);   // 60
    // nyskip = min(nyskip, nbyr - 1), without overflow for any year count.
    if (p.nyskip >= p.nbyr) p.nyskip = p.nbyr > INT_MIN ? p.nbyr - 1 : INT_MIN;
    req_value(u, p.ilog);     // 61
    req_value(u, p.iprp);     // 62
    skip_line(u);             // 63
    skip_line(u);             // 64
    u.req_list(in_run(p.ipdvar.ptr(1), 20));  // 65
    skip_line(u);                             // 66
    u.req_list(in_run(p.ipdvab.ptr(1), 15));  // 67
    skip_line(u);                             // 68
    u.req_list(in_run(p.ipdvas.ptr(1), 20));  // 69
    skip_line(u);                             // 70
    u.req_list(in_run(p.ipdhru.ptr(1), 20));  // 71
}

// The optional tail, lines 72 to 82: a missing line or an unreadable value
// keeps the value the field had.
void read_optional_switches(Parm& p, Unit& u) {
    const CioLayouts& l = layouts();
    Text<80> titldum;
    if (u.opt_fmt(l.line, in(titldum)))  // 72
        u.opt_fmt(l.name, in(p.atmofile));  // 73
    name_input(p, p.atmofile, 73);
    p.iphr = 0;
    u.keep_list(in(p.iphr));     // 74
    p.isto = 0;
    u.keep_list(in(p.isto));     // 75
    p.isol = 0;
    u.keep_list(in(p.isol));     // 76
    p.i_subhw = 0;
    u.keep_list(in(p.i_subhw));  // 77
    u.opt_fmt(l.name, in(p.septdb));  // 78
    caps(p.septdb);
    name_input(p, p.septdb, 78);
    p.units.open_read(122, "lup.dat");
    p.ia_b = 0;
    u.keep_list(in(p.ia_b));     // 79
    u.keep_list(in(p.ihumus));   // 80
    u.keep_list(in(p.itemp));    // 81
    u.keep_list(in(p.isnow));    // 82
}

// Counts the selected output columns of one list; a list whose first entry
// is not positive selects every column, in order.
void select_outputs(int* list, int nread, int nall, int& count) {
    if (list[0] > 0) {
        for (int k = 0; k < nread; ++k)
            if (list[k] > 0) ++count;
    } else {
        for (int k = 0; k < nall; ++k) list[k] = k + 1;
        count = nall;
    }
}

}  // namespace

void readfile(Parm& p) {
    MasterNames n;
    MasterLines at;
    p.septdb.clear();
    Unit& u = p.units.open_read(kCioUnit, "file.cio");

    read_title_and_period(p, u, n, at);
    check_period(p, at);
    caps(n.figfile);
    p.units.open_read(102, n.figfile.trimmed(), cio_line(at.figfile));

    read_weather(p, u, n);
    if (p.idt > 0) p.nstep = 1440 / p.idt;
    gcycl(p);
    if (p.idist == 1) rainfall_correction(p);
    gauge_defaults(p);
    check_gauge_files(p);
    check_gauge_totals(p);
    open_named_inputs(p, n);

    read_files_section(p, u, n, at);
    read_output_section(p, u);
    read_optional_switches(p, u);
    // Each in its own place, with its line, so that a message names the
    // file it means even when two of the names are the same.
    const struct {
        BasinFile f;
        const Text<13>& name;
        int line;
    } master_files[] = {{BasinFile::fig, n.figfile, at.figfile},   {BasinFile::basin, n.bsnfile, at.bsnfile},
                        {BasinFile::plant, n.plantdb, at.plantdb}, {BasinFile::till, n.tilldb, at.tilldb},
                        {BasinFile::pest, n.pestdb, at.pestdb},    {BasinFile::fert, n.fertdb, at.fertdb},
                        {BasinFile::urban, n.urbandb, at.urbandb}};
    for (const auto& f : master_files) note_basin_file(p, f.f, f.name.trimmed(), f.line);
    if (!p.septdb.blank()) note_basin_file(p, BasinFile::septic, p.septdb.trimmed(), 78);
    note_file(p.basin_files, p.septdb.trimmed());

    select_outputs(p.ipdvar.ptr(1), 20, 46, p.itotr);
    select_outputs(p.ipdvab.ptr(1), 15, p.msubo, p.itotb);
    select_outputs(p.ipdvas.ptr(1), 20, p.mhruo, p.itots);
    select_outputs(p.ipdhru.ptr(1), 20, p.mhru, p.itoth);

    u.keep_list(in(p.imgt));    // 83
    u.keep_list(in(p.iwtr));    // 84
    u.keep_list(in(p.icalen));  // 85
    if (p.icalen == 1) p.iprint = 1;

    // Files with fixed names that later readers open.
    p.units.name_input("gwtmp.dat", "the fixed name of the groundwater temperature file");
    p.units.close(kCioUnit);
}

}  // namespace zelk
