// Sizing pre-scan of the project files.
//
// Reads "file.cio" (unit 23), the plant (29), urban (8), septic (171),
// fertiliser (7), pesticide (31) and tillage (30) databases, the routing
// command file (27) and each subbasin file (25), with hruallo for the HRU
// files. Sets the dimension counts of the record and pstflg; keeps nothing
// else of what it reads. The readers read every file again later with the
// same layouts, so every count here bounds what they store.
//
// Every object count is held below kMaxCount, so that no size derived from
// the counts (sums of them, six times the subbasins, one past the last
// HRU) can overflow; a count above it ends the run naming the file and the
// line. For the counts that drive the size of the record, count_sources
// notes the input that gave each, so that a record too large for the
// machine's memory is told by its inputs (allocate_parms).
#include "input/getallo.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "input/read_steps.h"
#include "support/caps.h"
#include "state/parm.h"
#include "support/fatal.h"

namespace zelk {

std::string at_line(const char* kind, const Unit& u) {
    return std::string(kind) + " \"" + u.name() + "\", line " + std::to_string(u.line_number());
}

void check_count(const std::string& where, std::int64_t n, const char* what) {
    if (n <= kMaxCount) return;
    fatal(where + ": " + std::to_string(n) + " " + what + " are more than the " + std::to_string(kMaxCount) +
          " a project can hold");
}

// ---------------------------------------------------------------- end of the commands

namespace {

constexpr std::string_view kBlanks = " \t";

bool blank_text(std::string_view s) { return s.find_first_not_of(kBlanks) == std::string_view::npos; }

// Columns 11-16 of a command line, which hold its code.
bool code_columns_blank(std::string_view line) { return line.size() <= 10 || blank_text(line.substr(10, 6)); }

// The next line of u that holds a command, read on from the line last
// read; 0 when none does before a finish line or the end of the file.
int later_command(Unit& u) {
    static const Layout code_field = compile_layout("(10x,i6)");
    for (;;) {
        std::string_view line;
        if (u.next_line(line) != ReadStatus::ok) return 0;
        if (blank_text(line) || fig_comment(line) || code_columns_blank(line)) continue;
        const int at = u.line_number();
        u.backspace();
        int code = 0;
        // A code that cannot be read is no finish line.
        if (u.read_fmt(code_field, code) == ReadStatus::ok && code == 0) return 0;
        return at;
    }
}

}  // namespace

bool fig_comment(std::string_view line) { return !line.empty() && line[0] == '*'; }

void fig_commands_end(Unit& u, int commands) {
    const std::string_view line = u.last_line();
    if (!code_columns_blank(line)) return;  // a finish line
    const int end = u.line_number();
    const bool blank = blank_text(line);
    const std::string this_line = blank ? "this blank line ends the commands"
                                        : "this line, whose code columns 11-16 are blank, ends the commands";
    if (const int later = later_command(u); later > 0) {
        // A note meant as a comment: say how one is written.
        startup_io::input_error(u,
                                this_line + ", as a finish line does, but line " + std::to_string(later) +
                                    " after it holds a command" + (blank ? "" : " (a comment line begins with \"*\")") +
                                    origin_note(u.origin()),
                                end);
    }
    // A watershed of nothing: a finish line as the first command says so
    // on purpose, a blank line does not. (A note there, such as a line
    // "finish" without its code, reads as a finish line.)
    if (commands == 0 && blank) {
        startup_io::input_error(u, "the file holds no command: " + this_line + " before the first one" +
                                       origin_note(u.origin()),
                                end);
    }
}

void fig_end_of_file(const Unit& u, int commands) {
    if (commands > 0) return;
    if (u.blank()) u.fail_read(ReadStatus::end_of_file);  // empty
    startup_io::input_error(u, "the file holds no command before its end" + origin_note(u.origin()));
}

namespace {

// What the master file gives the pre-scan.
struct MasterFile {
    Text<13> figfile, plantdb, tilldb, pestdb, fertdb, urbandb;
    int nbyr = 0;
    int idt = 0;
    int nrgage = 0, nrtot = 0, nrgfil = 0;
    int ntgage = 0, nttot = 0, ntgfil = 0;
    int nstot = 0, nhtot = 0, nwtot = 0;
    // The line the pesticide database's name was read from: 51, or further
    // down when a blank line above it made the free-format reads take the
    // lines after it.
    int pestdb_line = 51;
    // The line the routing command file's name was read from.
    int figfile_line = 7;
    // The line the septic database's name was read from.
    int septdb_line = 78;
};

// The first value of the next line (free format); the line is required.
int first_int(Unit& u) {
    int v = 0;
    u.req_list(v);
    return v;
}

MasterFile read_master(Parm& p, UnitTable& units, const Layout& a13) {
    MasterFile m;
    Unit& u = units.open_read(23, "file.cio");
    u.req_skip(6);
    u.req_fmt(a13, m.figfile);      // 7
    m.figfile_line = u.line_number();
    m.nbyr = first_int(u);          // 8
    u.req_skip(6);                  // 9-14
    m.idt = first_int(u);           // 15
    u.req_skip(2);                  // 16-17
    m.nrgage = first_int(u);        // 18
    m.nrtot = first_int(u);         // 19
    m.nrgfil = first_int(u);        // 20
    u.req_skip(1);                  // 21
    m.ntgage = first_int(u);        // 22
    m.nttot = first_int(u);         // 23
    m.ntgfil = first_int(u);        // 24
    u.req_skip(1);                  // 25
    m.nstot = first_int(u);         // 26
    u.req_skip(1);                  // 27
    m.nhtot = first_int(u);         // 28
    u.req_skip(1);                  // 29
    m.nwtot = first_int(u);         // 30
    u.req_skip(18);                 // 31-48
    u.req_fmt(a13, m.plantdb);      // 49
    u.req_fmt(a13, m.tilldb);       // 50
    u.req_fmt(a13, m.pestdb);       // 51
    m.pestdb_line = u.line_number();
    u.req_fmt(a13, m.fertdb);       // 52
    u.req_fmt(a13, m.urbandb);      // 53
    // Lines 54-77 as far as the file goes; line 78 names the septic
    // database when present.
    p.septdb.clear();
    if (u.skip_lines(24) == ReadStatus::ok && u.keep_fmt(a13, p.septdb)) m.septdb_line = u.line_number();
    units.close(23);
    return m;
}

// One database of the pre-scan: its kind for messages and what its entry
// numbers are called.
struct DatabaseKind {
    const char* kind;    // "plant growth database"
    const char* number;  // "plant number"
};

// Largest number of a database whose records are `lines` lines long, the
// number read by `number_layout` from the first line (or as the first
// free-format value when number_layout is null). A record counts only when
// all its lines are there; an unreadable number counts as 0.
int scan_database(Unit& u, int lines, const Layout* number_layout, const DatabaseKind& db, Largest& source) {
    int largest = 0;
    for (;;) {
        int number = 0;
        const bool got = number_layout ? u.keep_fmt(*number_layout, number) : u.keep_list(number);
        if (!got) break;
        const std::string where = at_line(db.kind, u);
        if (u.skip_lines(lines - 1) != ReadStatus::ok) break;
        if (number > kMaxCount) {
            fatal(where + ": " + db.number + " " + std::to_string(number) + " is above " +
                  std::to_string(kMaxCount) + ", the largest number a project can hold");
        }
        largest = std::max(largest, number);
        source.note(number, where + ": " + db.number + "s up to " + std::to_string(number));
    }
    return largest;
}

// missing, where given, tells whether the file does not exist; origin
// names the line of file.cio that named it, for a database whose heading
// lines are required.
int scan_database_file(UnitTable& units, int unit, const Text<13>& name, int lines,
                       const Layout* number_layout, const DatabaseKind& db, Largest& source,
                       int heading_lines = 0, bool* missing = nullptr, const std::string& origin = {}) {
    Unit& u = units.open_read(unit, name.trimmed(), origin);
    if (missing != nullptr) *missing = u.missing();
    u.req_skip(heading_lines);
    const int n = scan_database(u, lines, number_layout, db, source);
    units.close(unit);
    return n;
}

// Gauge totals as the master-file reader makes them: a precipitation or
// temperature total below 1 is the number of files times the gauges per
// file (10 per file when that is below 1).
// The products are formed in 64 bits: counts that the master-file reader
// refuses (it allows 18 files of 1800 gauges) must not overflow here.
int gauge_columns(const MasterFile& m, Largest& source) {
    const std::int64_t nrgfil = m.nrgfil < 1 ? 10 : m.nrgfil;
    const std::int64_t nrtot = m.nrtot <= 0 ? nrgfil * m.nrgage : m.nrtot;
    const std::int64_t ntgfil = m.ntgfil < 1 ? 10 : m.ntgfil;
    const std::int64_t nttot = m.nttot <= 0 ? m.ntgage * ntgfil : m.nttot;
    const struct {
        std::int64_t total;
        const char* where;
        const char* what;
    } kinds[] = {
        {nrtot, m.nrtot <= 0 ? "file.cio lines 18 and 20" : "file.cio line 19", "precipitation"},
        {nttot, m.nttot <= 0 ? "file.cio lines 22 and 24" : "file.cio line 23", "temperature"},
        {m.nstot, "file.cio line 26", "solar radiation"},
        {m.nhtot, "file.cio line 28", "relative humidity"},
        {m.nwtot, "file.cio line 30", "wind speed"},
    };
    for (const auto& k : kinds)
        source.note(k.total, std::string(k.where) + ": " + std::to_string(k.total) + " " + k.what + " gauges");
    const std::int64_t n = source.value;
    if (n <= 0) return 1;
    return static_cast<int>(std::min<std::int64_t>(n, std::numeric_limits<int>::max()));
}

[[noreturn]] void bad_command(const Unit& u, const char* what, int value) {
    fatal("routing command file \"" + u.name() + "\", line " + std::to_string(u.line_number()) +
          ": " + what + " " + std::to_string(value) + " is below 1");
}

// Where the pre-scan's counts came from (for count_sources).
struct Sources {
    Largest hrus;  // the subbasin with the most HRUs
    HruScanNotes hru_files;
    Largest gauges;
    Largest plants, urban, septic, fert, pest, till;
    Largest records[6];  // mrech, mrecm, mrecy, mrecd, mrecc, mquib
    Largest location;
};

// origin: where the subbasin file was named (a missing or unnamed file
// says it).
void scan_subbasin(Parm& p, UnitTable& units, const HruScanLayouts& fmt, Text<13> subfile, Sources& src,
                   const std::string& origin) {
    caps(subfile);
    Unit& u = units.open_read(25, subfile.trimmed(), origin);
    u.req_skip(52);
    const int hrutot = first_int(u);  // 53
    const std::string where = at_line("subbasin file", u);
    if (hrutot < 0) {
        fatal(where + ": the number of HRUs (" + std::to_string(hrutot) + ") is negative");
    }
    if (std::int64_t{hrutot} + p.mhru > kMaxCount) {
        fatal(where + ": the number of HRUs (" + std::to_string(hrutot) + ") takes the project past " +
              std::to_string(kMaxCount) + " HRUs, the most it can hold");
    }
    p.mhru += hrutot;
    src.hrus.note(hrutot, where + ": " + std::to_string(hrutot) + " HRUs");
    u.req_skip(8);  // 54-61
    hruallo(p, units, fmt, src.hru_files);
    p.mhru1 = p.mhru + 1;
    units.close(25);
}

// Object numbers that the readers use as indexes: a subbasin, reach or
// reservoir is stored at the number its command gives.
struct Numbered {
    int count = 0;
    int largest = 0;
    std::string largest_at;  // the command line of the largest number

    void note(const Unit& u, int number) {
        ++count;
        if (number <= largest) return;
        largest = number;
        largest_at = at_line("routing command file", u);
    }
};


// Returns the number of command lines, the finish line included.
// figfile_line: the line of file.cio that names the file (a missing, empty
// or blank file says it).
int scan_routing(Parm& p, UnitTable& units, const HruScanLayouts& fmt, const Text<13>& figfile, int figfile_line,
                 Numbered& sub, Numbered& rch, Numbered& res, Numbered& ru, Sources& src) {
    const Layout command = compile_layout("(a1,9x,5i6)");
    const Layout name_field = compile_layout("(10x,a13)");
    Unit& u = units.open_read(27, figfile.trimmed(), "file.cio line " + std::to_string(figfile_line));
    int commands = 0;  // command lines, the finish line included
    for (;;) {
        std::string_view line;
        if (u.next_line(line) != ReadStatus::ok) {
            // The commands must end at a finish line or a blank line.
            fig_end_of_file(u, commands);
            u.fail_read(ReadStatus::end_of_file);
        }
        if (fig_comment(line)) continue;
        u.backspace();
        Text<1> marker;
        int icode = 0, ihout = 0, inum1 = 0, inum2 = 0, inum3 = 0;
        u.req_fmt(command, marker, icode, ihout, inum1, inum2, inum3);
        ++commands;
        // Every count of the file is at most the number of its lines plus
        // a number of six digits.
        check_count(at_line("routing command file", u), commands, "commands");
        if (ihout > p.mhyd) src.location.note(ihout, at_line("routing command file", u) + ": hydrograph locations up to " +
                                                         std::to_string(ihout));

        const auto record_file = [&](int& m, int kind, const char* what) {
            m = std::max(m + 1, inum1);
            src.records[kind].note(m, at_line("routing command file", u) + ": " + std::to_string(m) + " " + what);
        };
        switch (icode) {
            case 1: {
                if (inum1 < 1) bad_command(u, "subbasin number", inum1);
                sub.note(u, inum1);
                p.msub += 1;
                Text<13> subfile;
                u.req_fmt(name_field, subfile);
                scan_subbasin(p, units, fmt, subfile, src, at_line("routing command file", u));
                break;
            }
            case 2:
                if (inum1 < 1) bad_command(u, "reach number", inum1);
                rch.note(u, inum1);
                p.mch += 1;
                u.req_skip(1);
                break;
            case 3:
                if (inum1 < 1) bad_command(u, "reservoir number", inum1);
                res.note(u, inum1);
                p.mres += 1;
                u.req_skip(1);
                break;
            case 4: p.mtran += 1; u.req_skip(1); break;
            case 6: record_file(p.mrech, 0, "hourly record files"); u.req_skip(1); break;
            case 7: record_file(p.mrecm, 1, "monthly records"); u.req_skip(1); break;
            case 8: record_file(p.mrecy, 2, "yearly records"); u.req_skip(1); break;
            case 9: p.nsave += 1; u.req_skip(1); break;
            case 10: record_file(p.mrecd, 3, "daily record files"); u.req_skip(1); break;
            case 11: record_file(p.mrecc, 4, "constant records"); u.req_skip(1); break;
            case 13: record_file(p.mquib, 5, "quib input files"); u.req_skip(1); break;
            case 14: p.nsave += 1; u.req_skip(1); break;
            case 17:
                ru.note(u, inum1);
                p.mru += 1;
                u.req_skip(1);
                break;
            default: break;  // 5, 12, 15, 16, 18 and others: no file-name line
        }
        p.mhyd = std::max(p.mhyd, ihout);
        // Only the finish command (or a blank line) ends the file: the
        // routing command reader stores a negative code and reads on.
        if (icode == 0) {
            fig_commands_end(u, commands - 1);
            break;
        }
    }
    units.close(27);
    return commands;
}

}  // namespace

void getallo(Parm& p, UnitTable& units) {
    const Layout a13 = compile_layout("(a13)");
    const Layout i3 = compile_layout("(i3)");
    const Layout i4 = compile_layout("(i4)");
    const HruScanLayouts hru_fmt;

    Sources src;

    // 1-2. Master file, period and step counts, file names.
    MasterFile m = read_master(p, units, a13);
    if (m.nbyr > std::numeric_limits<int>::max() - 2)
        fatal("file.cio line 8: " + std::to_string(m.nbyr) + " simulated years are too many");
    p.myr = m.nbyr + 2;
    p.nstep = m.idt > 0 ? 1440 / m.idt + 1 : 2;
    caps(m.plantdb);
    caps(m.tilldb);
    caps(m.pestdb);
    caps(m.fertdb);
    caps(m.urbandb);
    caps(m.figfile);
    caps(p.septdb);

    // 3-8. Databases: the largest number of a complete record.
    p.mcrdb = std::max(1, scan_database_file(units, 29, m.plantdb, 5, nullptr,
                                             {"plant growth database", "plant number"}, src.plants));
    p.mudb = std::max(1, scan_database_file(units, 8, m.urbandb, 2, &i3, {"urban database", "urban land type number"},
                                            src.urban));
    if (p.septdb.blank()) {
        p.msdb = 0;
    } else {
        p.msdb = std::max(1, scan_database_file(units, 171, p.septdb, 3, &i3, {"septic database", "septic system number"},
                                                src.septic, 4, nullptr, "file.cio line " + std::to_string(m.septdb_line)));
    }
    p.mfdb = std::max(1, scan_database_file(units, 7, m.fertdb, 1, &i4, {"fertilizer database", "fertilizer number"},
                                            src.fert));
    bool no_pesticides = false;
    const int pesticides = scan_database_file(units, 31, m.pestdb, 1, &i3, {"pesticide database", "pesticide number"},
                                              src.pest, 0, &no_pesticides);
    p.mpdb = std::max(1, pesticides);
    // The HRU files' pesticide numbers are held to it: a number beyond it
    // names it and the line of file.cio that named it, and says so when
    // that file is not there (its reader refuses that later) or holds no
    // entry (its one table entry is none). What follows "pesticide number
    // N" in that message:
    const std::string pest_line = "file.cio line " + std::to_string(m.pestdb_line);
    if (m.pestdb.blank()) {
        src.hru_files.pesticides = "is not in the pesticide database, which " + pest_line + " does not name";
    } else {
        const std::string db = "the pesticide database \"" + m.pestdb.str() + "\"";
        if (no_pesticides) {
            src.hru_files.pesticides = "is not in " + db + ", which does not exist (" + pest_line + ")";
        } else if (pesticides < 1) {
            src.hru_files.pesticides = "is not in " + db + " (" + pest_line + "), which holds no entry";
        } else {
            src.hru_files.pesticides =
                "is above the largest number of " + db + " (" + std::to_string(p.mpdb) + "; " + pest_line + ")";
        }
    }
    p.mtil = std::max(1, scan_database_file(units, 30, m.tilldb, 1, &i4, {"tillage database", "tillage number"},
                                            src.till));

    // 9. Pesticide-in-use flags, one per pesticide database number.
    p.pstflg.create("pstflg", p.mpdb);
    p.pstflg.fill(0);

    // 10-11. Routing command file and the subbasins it names.
    p.mhru1 = 1;
    p.mhru = 0;
    p.msub = 0;
    p.mch = 1;
    p.mres = 0;
    p.mhyd = 1;
    p.mru = 1;
    p.mtran = 0;
    p.nsave = 0;
    p.mrech = p.mrecm = p.mrecy = p.mrecd = p.mrecc = p.mquib = 0;
    p.mlyr = 0;
    p.mcr = 0;
    p.mpst = 0;
    Numbered sub, rch, res, ru;
    const int commands = scan_routing(p, units, hru_fmt, m.figfile, m.figfile_line, sub, rch, res, ru, src);

    // Subbasins take the shares of the watershed by their numbers 1 .. the
    // number of subbasin commands, and a reach the number of its subbasin:
    // the readers refuse larger numbers, so they end the run here, before
    // they size the record.
    if (sub.largest > sub.count) {
        fatal(sub.largest_at + ": subbasin " + std::to_string(sub.largest) + " is numbered beyond the " +
              std::to_string(sub.count) + " subbasin commands of the file");
    }
    if (rch.largest > std::max(sub.count, 1)) {
        fatal(rch.largest_at + ": reach " + std::to_string(rch.largest) + " is numbered beyond the " +
              std::to_string(sub.count) + " subbasins: a reach takes the number of its subbasin");
    }

    // 12. Counts into dimensions.
    if (p.ils_nofig == 1) p.mru = std::max(p.mru, 2 * p.msub);
    // Room for the largest object number as well as for the count.
    p.msub = std::max(p.msub, sub.largest);
    p.mch = std::max(p.mch, rch.largest);
    p.mres = std::max(p.mres, res.largest);
    // The routing-unit tables are indexed by the unit number of each
    // routeunit command.
    p.mru = std::max(p.mru, ru.largest);
    for (int* n : {&p.mhru, &p.msub, &p.mch, &p.mrecc, &p.mrecd, &p.mrech, &p.mrecm, &p.mrecy,
                   &p.mres})
        if (*n <= 0) *n = 1;
    p.mhyd = p.mhyd + p.nsave + p.mtran + 1;
    if (p.ils_nofig == 1) p.mhyd += 6 * p.msub;
    // The command table has one entry per command line.
    p.mhyd = std::max(p.mhyd, commands);
    p.mcr = std::max(p.mcr + 1, 2);
    p.mlyr = p.mlyr + 4;
    p.mgr = 1;
    p.mnr = 1;
    p.mpst = static_cast<int>(std::count(p.pstflg.data(), p.pstflg.data() + p.pstflg.size(), 1)) + 1;
    p.mrg = gauge_columns(m, src.gauges);

    // 13. The inputs that drive the size of the record.
    const std::string fig = "routing command file \"" + std::string(m.figfile.trimmed()) + "\"";
    const auto numbered = [&](const Numbered& n, const char* what) {
        if (n.largest > n.count) return n.largest_at + ": " + what + " numbers up to " + std::to_string(n.largest);
        return fig + ": " + std::to_string(n.count) + " " + what + " commands";
    };
    p.count_sources.clear();
    const auto source = [&](const char* count, const std::string& input) {
        if (!input.empty()) p.count_sources.push_back({count, input});
    };
    if (src.hrus.value > 0) {
        source("mhru", sub.count > 1 ? std::to_string(p.mhru) + " HRUs in " + std::to_string(sub.count) +
                                          " subbasin files, the most (" + src.hrus.input + ")"
                                    : src.hrus.input);
    }
    if (sub.count > 0) source("msub", numbered(sub, "subbasin"));
    if (rch.count > 0) source("mch", numbered(rch, "reach"));
    if (res.count > 0) source("mres", numbered(res, "reservoir"));
    if (ru.count > 0) source("mru", numbered(ru, "routing unit"));
    source("mhyd", src.location.value >= commands ? src.location.input
                                                  : fig + ": " + std::to_string(commands) + " commands");
    source("mlyr", src.hru_files.layers.input);
    source("iopera", src.hru_files.rows.input);
    source("mcr", src.hru_files.plantings.input);
    source("mrg", src.gauges.input);
    source("myr", "file.cio line 8: " + std::to_string(m.nbyr) + " simulated years");
    if (m.idt > 0) source("nstep", "file.cio line 15: time steps of " + std::to_string(m.idt) + " minutes");
    source("mcrdb", src.plants.input);
    source("mudb", src.urban.input);
    source("msdb", src.septic.input);
    source("mfdb", src.fert.input);
    source("mpdb", src.pest.input);
    source("mtil", src.till.input);
    const char* records[] = {"mrech", "mrecm", "mrecy", "mrecd", "mrecc", "mquib"};
    for (int k = 0; k < 6; ++k) source(records[k], src.records[k].input);
}

}  // namespace zelk
