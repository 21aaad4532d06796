// Routing command file reader: the command table and, through it, every
// object file of the network.
//
// readfig reads unit 102 (opened by the master-file reader on the routing
// command file) line by line. Each command line becomes one entry of the
// command table (icodes, ihouts, inum1s .. inum8s, rnum1s; mhyd_bsn
// entries), in file order; a line with "*" in column 1 is a comment and
// takes no entry. Commands that name files are followed by a file-name
// line: readfig opens the files and calls the object's reader (subbasin,
// reach and stream water quality, reservoir and lake water quality, monthly,
// yearly and constant records, routing unit), opens the hourly, daily and
// quib record files past their headings for the day loop, and, once the
// whole network is read, opens the save and saveconc files with their
// headings. It counts subbasins
// (subtot), reaches (nrch), reservoirs (nres) and HRUs (nhru), and keeps the
// drainage area (subdr_km, km2) and impervious drainage area (subdr_ickm,
// km2) at each command's output location.
//
// The list ends at the finish command (code 0), at a blank line (read as
// code 0) or at the end of the file (the rule the sizing pre-scan shares,
// fig_commands_end): a blank line, or a line whose code columns are blank,
// that ends the list before a later command line is refused, and so is a
// blank line before the first command. Numbers that
// index tables are checked before they are used: subbasin, reach,
// reservoir, routing-unit, transfer and record numbers against their
// tables, hydrograph locations against the command table's size. The day's water moves through the table in file
// order, so a command that reads a location (a route's or reservoir's
// inflow, the inputs of an add, a structure or a landscape route, the
// location a save, saveconc or a transfer from a reach works on) must come
// after a command that writes it. The real argument of each command is held
// to the bounds its meaning gives. A required file name that is blank or a
// lone "*" ends the run; so does a save or saveconc file name that is not a
// plain name in the project folder, that names an input file of the project
// or a file this run already writes.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/getallo.h"
#include "input/input.h"
#include "input/read_steps.h"
#include "input/unit_map.h"
#include "state/calendar.h"
#include "state/parm.h"
#include "support/caps.h"
#include "support/fatal.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {

namespace {

using startup_io::Bound;
using startup_io::check_bound;
using startup_io::check_number;
using startup_io::check_range;
using startup_io::input_error;
using startup_io::kNoBound;
using startup_io::open_named;

constexpr int kFigUnit = 102;
constexpr int kLargestGis = 99999999;  // a subbasin's GIS number, 8 digits
constexpr int kSubUnit = 101;
constexpr int kReachUnit = 103;
constexpr int kQualityUnit = 104;
constexpr int kResUnit = 105;
constexpr int kLakeUnit = 106;
constexpr int kMonthlyUnit = 107;
constexpr int kYearlyUnit = 108;
constexpr int kConstantUnit = 109;
constexpr int kRoutingUnitUnit = 113;
constexpr int kFromReservoir = 2;    // a transfer's source type (its first number): a reservoir
constexpr int kSaveFiles = 10;       // save files 1 .. 10
constexpr int kSaveconcFiles = 50;   // saveconc files 1 .. 50
constexpr int kRecordHeading = 6;    // heading lines of the hourly and daily record files
constexpr int kQuibHeading = 9;      // heading lines of a quib input file
constexpr float kHaPerKm2 = 100.0f;
constexpr const char* kFigKind = "routing command file";

// Bounds of the real argument of a command line (columns 41-46), by what it
// means for the command's code. The upper bounds of amounts and areas lie
// far beyond any watershed; a structure's aeration coefficient below 1
// counts as 1.
constexpr Bound kBypassShare{"share of the inflow that passes by the reach", 0.0f, 1.0f};
constexpr Bound kTransferShare{"share of the water transferred", 0.0f, 1.0f};
constexpr Bound kTransferAmount{"water transferred or kept, m3 a day", 0.0f, 1.0e12f};
constexpr Bound kRecordArea{"drainage area, km2", 0.0f, 1.0e8f};
constexpr Bound kAeration{"aeration coefficient", -kNoBound, 1.0e3f};
constexpr Bound kUnitArea{"drainage area of the routing unit, km2", 0.0f, 1.0e8f};
constexpr Bound kRoutedShare{"share of the inflow routed", 0.0f, 1.0f};
constexpr Bound kUnused{"real argument", -kNoBound, kNoBound};

const Bound& real_argument_bound(int code, int rule) {
    switch (code) {
        case 2: return kBypassShare;
        case 4:
            if (rule == 1) return kTransferShare;
            if (rule == 2 || rule == 3) return kTransferAmount;
            return kUnused;
        case 6: case 7: case 8: case 10: case 11: return kRecordArea;
        case 12: return kAeration;
        case 17: return kUnitArea;
        case 18: return kRoutedShare;
        default: return kUnused;  // a value the command does not use is still a number
    }
}

struct FigLayouts {
    Layout command = compile_layout("(a1,9x,5i6,f6.3,i9,i3,3a3)");
    Layout command_proj2 = compile_layout("(a1,9x,4i6,i5,f8.0,i8)");
    Layout names = compile_layout("(10x,2a13)");
    Layout transfer = compile_layout("(10x,3i4)");
    Layout save_date = compile_layout("(i4,2i2,', Point Discharge File created with Save Comand')");
};

const FigLayouts& layouts() {
    static const FigLayouts l;
    return l;
}

// The file-name line of a command: both names as written and after caps.
struct NameLine {
    Text<13> first_raw;
    Text<13> first;
    Text<13> second;
};

NameLine read_names(Unit& u) {
    NameLine n;
    u.req_fmt(layouts().names, n.first_raw, n.second);
    n.first = n.first_raw;
    caps(n.first);
    caps(n.second);
    return n;
}

// A file the command needs: a blank field or a lone "*" names no file.
void require_name(const Unit& u, const Text<13>& name, std::string_view what) {
    if (name.blank()) {
        input_error(u, "no " + std::string(what) + " is named (columns 11-23 are blank)");
    }
    if (name.trimmed() == "*") {
        input_error(u, "\"*\" is not a file name; the " + std::string(what) + " must be named here");
    }
}

// Ends the run naming line `line` of the routing command file.
[[noreturn]] void fig_error(const Unit& fig, int line, const std::string& what) {
    fatal("input error on unit " + std::to_string(fig.number()) + ", file \"" + fig.name() + "\", line " +
          std::to_string(line) + ": " + what);
}

// An output file named on line `line` of the routing command file: a plain
// name in the project folder that is neither an input file of the project
// nor a file this run already writes.
void require_output_name(Parm& p, const Unit& fig, int line, const Text<13>& name, std::string_view what) {
    const std::string n = name.str();
    const std::string quoted = std::string(what) + " \"" + n + "\"";
    if (n.find('/') != std::string::npos || n == "." || n == "..") {
        fig_error(fig, line, quoted + " is not a plain file name in the project folder");
    }
    // The master file, the files read so far (the whole network among
    // them) and the files the master and basin files name for later
    // readers.
    if (n == "file.cio") fig_error(fig, line, quoted + " is an input file of the project");
    if (const std::optional<UnitTable::InputFile> in = p.units.input_file(n)) {
        fig_error(fig, line,
                  quoted + " is an input file of the project" + origin_note(in->origin));
    }
    if (const Unit* w = p.units.writer(n)) {
        fig_error(fig, line, quoted + " is already written by this run (unit " + std::to_string(w->number()) + ")");
    }
}

// Record file stem (codes 7 and 11): the name as written up to its first
// ".", at most 10 characters; blank without a "." or with one in column 1.
Text<10> record_stem(const Text<13>& raw) {
    const std::string_view v = raw.view();
    const std::size_t dot = v.find('.');
    if (dot == std::string_view::npos || dot == 0) return Text<10>();
    return Text<10>(v.substr(0, dot));
}

// ---------------------------------------------------------------- checks

std::int64_t locations(const Parm& p) { return p.icodes.extent(1); }

void check_location(const Parm& p, const Unit& u, std::string_view what, int loc) {
    check_number(u, what, loc, locations(p), "the hydrograph locations of the project");
}

void check_subbasin(const Parm& p, const Unit& u, int n) {
    check_number(u, "subbasin number", n, p.hrutot.extent(1), "the subbasins of the project");
}

// A reach reads the subbasin values of the subbasin with its number, and
// reaches and reservoirs share the table of transferred water.
void check_reach(const Parm& p, const Unit& u, int n) {
    check_number(u, "reach number", n, std::min({p.ch_eqn.extent(1), p.hru1.extent(1), p.vartran.extent(2)}),
                 "a reach takes the number of its subbasin; the reaches and subbasins of the project");
}

void check_reservoir(const Parm& p, const Unit& u, int n) {
    check_number(u, "reservoir number", n, std::min(p.res_sub.extent(1), p.vartran.extent(2)),
                 "the reservoirs of the project");
}

void check_routing_unit(const Parm& p, const Unit& u, int n) {
    check_number(u, "routing unit number", n, p.daru_km.extent(2), "the routing units of the project");
}

// The record file or record set a record command's first number names:
// what it is called and the size of the table it indexes (0: not a record
// command).
std::int64_t record_table(const Parm& p, int code, const char*& what) {
    switch (code) {
        case 6: what = "hourly record file number"; return p.ifirsthr.extent(1);
        case 7: what = "monthly record number"; return p.flomon.extent(1);
        case 8: what = "yearly record number"; return p.floyr.extent(1);
        case 10: what = "daily record file number"; return p.ifirstr.extent(1);
        case 11: what = "constant record number"; return p.flocnst.extent(1);
        case 13: what = "quib file number"; return p.ifirsta.extent(1);
        default: return 0;
    }
}

// Whether command code `code` writes its output location: every command
// but the transfer (whose first field is the source type), the save
// commands (which read it) and the codes without a command.
bool writes_location(int code) {
    return code >= 1 && code <= 18 && code != 4 && code != 9 && code != 14 && code != 15 && code != 16;
}

// The numbers of command k that index tables, by its code, and its real
// argument.
void check_command(const Parm& p, const Unit& u, int k) {
    const int code = p.icodes(k);
    const int inum1 = p.inum1s(k);
    const int inum2 = p.inum2s(k);
    const int inum3 = p.inum3s(k);
    check_bound(u, real_argument_bound(code, p.inum4s(k)), p.rnum1s(k));
    // Every command but the transfer and the codes without a command writes
    // or saves a location.
    const bool saves = code == 9 || code == 14;
    if (writes_location(code) || saves) check_location(p, u, saves ? "saved location" : "output location", p.ihouts(k));
    const char* record = nullptr;
    if (const std::int64_t n = record_table(p, code, record); n > 0) check_number(u, record, inum1, n);
    switch (code) {
        case 1:
            check_subbasin(p, u, inum1);
            // The GIS number prints in 8 columns of the reach tables.
            check_range(u, "GIS number of the subbasin", p.inum4s(k), 0, kLargestGis);
            break;
        case 2:
            check_reach(p, u, inum1);
            check_location(p, u, "inflow location", inum2);
            if (inum3 != 0) {
                // Subbasin of the reach: an index of the tables that reaches
                // share with subbasins.
                check_number(u, "subbasin number of the reach", inum3,
                             std::max(p.hrutot.extent(1), p.ch_eqn.extent(1)));
            }
            break;
        case 3:
            check_reservoir(p, u, inum1);
            check_location(p, u, "inflow location", inum2);
            break;
        case 4:
            if (p.ihouts(k) == kFromReservoir) {
                check_reservoir(p, u, inum1);
            } else {
                check_reach(p, u, inum1);
            }
            check_location(p, u, "destination", inum3);
            // With isproj 2 the transfer index is not read and stays 0.
            if (p.isproj != 2) {
                check_number(u, "transfer number", p.inum5s(k), p.mo_transb.extent(1),
                             "the transfers a project can hold");
            }
            break;
        case 5:
            check_location(p, u, "first input location", inum1);
            check_location(p, u, "second input location", inum2);
            break;
        case 12:
            check_location(p, u, "input location", inum1);
            break;
        case 17:
            check_routing_unit(p, u, inum1);
            check_subbasin(p, u, inum2);
            break;
        case 18:
            check_routing_unit(p, u, inum1);
            check_location(p, u, "inflow location", inum2);
            check_subbasin(p, u, inum3);
            break;
        default:  // records and saves: checked above; finish, codes without a command
            break;
    }
}

// ---------------------------------------------------------------- network order

// The hydrograph locations that the commands read so far write (by
// location; 1 once written).
using Written = std::vector<char>;

const char* command_word(int code) {
    switch (code) {
        case 2: return "route";
        case 3: return "routres";
        case 4: return "transfer";
        case 5: return "add";
        case 9: return "save";
        case 12: return "structure";
        case 14: return "saveconc";
        case 18: return "routels";
        default: return "command";
    }
}

// Ends the run, naming `line` of the routing command file, when location
// loc has not been written by an earlier command: on the day it would read
// yesterday's values (fed back from downstream when a later command writes
// it) or nothing at all.
void require_written(const Unit& fig, int line, const Written& w, int code, int loc) {
    if (w[static_cast<std::size_t>(loc)] != 0) return;
    fig_error(fig, line,
              std::string(command_word(code)) + " reads location " + std::to_string(loc) +
                  ", which no earlier command writes");
}

// The locations command k (read from `line`) reads must have been written
// before it; the location it writes is noted. A transfer from a reach
// reads the location of its transfer line, the line last read; one from a
// reservoir draws on the reservoir's store alone and reads no location.
void follow_locations(const Parm& p, const Unit& fig, int line, int k, Written& w) {
    const int code = p.icodes(k);
    const int ihout = p.ihouts(k);
    switch (code) {
        case 2:
        case 3:
        case 18:
            require_written(fig, line, w, code, p.inum2s(k));
            break;
        case 4:
            if (ihout == kFromReservoir) break;
            if (const int t = p.inum5s(k); t >= 1 && t <= p.ih_tran.extent(1)) {
                require_written(fig, fig.line_number(), w, code, p.ih_tran(t));
            }
            break;
        case 5:
            require_written(fig, line, w, code, p.inum1s(k));
            require_written(fig, line, w, code, p.inum2s(k));
            break;
        case 12:
            require_written(fig, line, w, code, p.inum1s(k));
            break;
        case 9:
        case 14:
            // A save number without a file saves nothing and reads nothing.
            if (const int n = p.inum1s(k); n >= 1 && n <= (code == 9 ? kSaveFiles : kSaveconcFiles)) {
                require_written(fig, line, w, code, ihout);
            }
            break;
        default:
            break;
    }
    if (writes_location(code)) w[static_cast<std::size_t>(ihout)] = 1;
}

// ---------------------------------------------------------------- headings

// The run title in (20A4): three lines of 80 characters.
void write_title(Parm& p, Unit& out) {
    for (int line = 0; line < 3; ++line) {
        std::string text;
        for (int w = 1; w <= 20; ++w) text += p.title(20 * line + w).view();
        out.write_text(text);
    }
}

void write_save_heading(Parm& p, Unit& out, int k) {
    if (p.inum3s(k) != 0) {
        // The first simulated day as year, month and day of the month (a
        // first day of 0 or less is day 1); the leap-year table held during
        // input counts day 60 as 29 February.
        p.iida = std::max(p.idaf, 1);
        xmon(p);
        out.write_fmt(layouts().save_date, p.iyr, p.i_mo, p.iida - p.ndays(p.i_mo));
        return;
    }
    static constexpr const char* labels[] = {
        "  WATER m^3 ", "   SED tons ", "    ORGN kg ", "    ORGP kg ", "   NO3-N kg ",
        "   NH3-N kg ", "   NO2-N kg ", "    MINP kg ", "    CBOD kg ", "   DISOX kg ",
        "    CHLA kg ", "  SOLPST mg ", "  SORPST mg ", "    BACTP # ", "   BACTLP # ",
        "CMETAL#1 kg ", "CMETAL#2 kg ", "CMETAL#3 kg ", "  TEMP degC ",
    };
    write_title(p, out);
    out.write_text("");
    out.write_text("");
    std::string heading = " DAY YEAR HR ";
    for (const char* l : labels) heading += l;
    out.write_text(heading);
}

void write_saveconc_heading(Parm& p, Unit& out) {
    write_title(p, out);
    out.write_text("");
    out.write_text("");
    out.write_text(std::string(" Year  Day Step  FLOWm^3/s    SEDmg/L   ORGNmg/L") +
                   "   ORGPmg/L    NO3mg/L    NH3mg/L    NO2mg/L" +
                   "   MINPmg/L   CBODmg/L  DISOXmg/L   CHLAug/L" +
                   " SOLPSTmg/L SORPSTmg/L  BACTPct/L BACTLPct/L" +
                   "CMETAL1mg/LCMETAL2mg/LCMETAL3mg/L   TEMPdegC");
}

// ---------------------------------------------------------------- commands

// The file-name line of a command whose first file is required.
NameLine required_names(Unit& u, std::string_view what) {
    const NameLine n = read_names(u);
    require_name(u, n.first, what);
    return n;
}

// Opens a record file that the day loop reads, past its heading lines.
void open_record_file(Parm& p, Unit& fig, unit_map::UnitAddress a, std::string_view what, int heading_lines) {
    const NameLine n = required_names(fig, what);
    Unit& r = p.units.open_read(a.role, a.number, n.first.trimmed(), startup_io::name_origin(fig, kFigKind));
    r.req_skip(heading_lines);
}

// Reads a record file whole into record set `set` (the reader closes it).
void read_record_set(Parm& p, Unit& fig, const NameLine& n, int set, int unit, void (*reader)(Parm&)) {
    p.i = set;
    open_named(p, unit, n.first.trimmed(), fig, kFigKind);
    reader(p);
}

// A save or saveconc command whose file is opened once the whole network
// is read (so that no input file of the network is emptied by it).
struct PendingSave {
    int k;          // the command
    int line;       // the line of its file name
    Text<13> name;
};

// The file-name line of a save (last 10) or saveconc (last 50) command: a
// number outside 1 .. last consumes the line and saves nothing.
void note_save_file(Unit& fig, int k, int n, int last, std::string_view what, std::vector<PendingSave>& saves) {
    const NameLine names = read_names(fig);
    if (n < 1 || n > last) return;
    require_name(fig, names.first, what);
    saves.push_back({k, fig.line_number(), names.first});
}

// Opens the save and saveconc files in command order and writes their
// headings.
void open_save_files(Parm& p, const Unit& fig, const std::vector<PendingSave>& saves) {
    for (const PendingSave& s : saves) {
        const int n = p.inum1s(s.k);
        const bool conc = p.icodes(s.k) == 14;
        require_output_name(p, fig, s.line, s.name, conc ? "saveconc file" : "save file");
        const unit_map::UnitAddress a = conc ? unit_map::saveconc_file(n) : unit_map::save_file(n);
        Unit& out = unit_map::open_write(p.units, a, s.name.trimmed());
        if (conc) {
            write_saveconc_heading(p, out);
        } else {
            write_save_heading(p, out, s.k);
        }
    }
}

// The objects and files of command k, by its code.
// unit_subbasin: the subbasin each routing unit was given to (0: none yet).
// subbasin_line: the line of each subbasin's command (0: none yet).
void command_files(Parm& p, Unit& u, int k, std::vector<int>& subbasin_line, std::vector<int>& unit_subbasin,
                   std::vector<PendingSave>& saves) {
    const int inum1 = p.inum1s(k);
    switch (p.icodes(k)) {
        case 1: {
            const NameLine n = required_names(u, "subbasin file");
            if (subbasin_line[static_cast<std::size_t>(inum1)] != 0) {
                input_error(u, "subbasin " + std::to_string(inum1) + " has a subbasin command already");
            }
            subbasin_line[static_cast<std::size_t>(inum1)] = u.line_number() - 1;  // before its file name
            p.subgis(inum1) = p.inum4s(k);
            p.subtot += 1;
            p.subed(p.ihouts(k)) = p.inum4s(k);
            p.i = inum1;
            note_file(p.sub_files, inum1, n.first.trimmed());
            open_named(p, kSubUnit, n.first.trimmed(), u, kFigKind);
            readsub(p);
            p.nhru += p.hrutot(inum1);
            break;
        }
        case 2: {
            p.nrch += 1;
            if (p.inum3s(k) == 0) p.inum3s(k) = inum1;
            const NameLine n = required_names(u, "reach file");
            p.irch = inum1;
            for (const Text<13>* f : {&n.first, &n.second}) note_file(p.rch_files, inum1, f->trimmed());
            open_named(p, kReachUnit, n.first.trimmed(), u, kFigKind);
            // A blank water-quality name reads as a file without lines: the
            // reach takes the stream water-quality defaults.
            open_named(p, kQualityUnit, n.second.trimmed(), u, kFigKind);
            readrte(p);
            readswq(p);
            break;
        }
        case 3: {
            p.nres += 1;
            const NameLine n = required_names(u, "reservoir file");
            p.i = inum1;
            for (const Text<13>* f : {&n.first, &n.second}) note_file(p.res_files, inum1, f->trimmed());
            open_named(p, kResUnit, n.first.trimmed(), u, kFigKind);
            readres(p);
            if (!n.second.blank()) {
                open_named(p, kLakeUnit, n.second.trimmed(), u, kFigKind);
                readlwq(p);
            }
            lwqdef(p);
            break;
        }
        case 4: {
            int b = 0, e = 0, ih = 0;
            u.req_fmt(layouts().transfer, b, e, ih);
            // Months of the window: 0 .. 0 (like any two equal months) runs
            // in every month.
            check_range(u, "first month of the transfer", b, 0, 12);
            check_range(u, "last month of the transfer", e, 0, 12);
            const int t = p.inum5s(k);
            if (t >= 1 && t <= p.mo_transb.extent(1)) {
                check_location(p, u, "location of the transfer", ih);
                p.mo_transb(t) = b;
                p.mo_transe(t) = e;
                p.ih_tran(t) = ih;
            }
            break;
        }
        case 6:
            open_record_file(p, u, unit_map::hourly_record(inum1), "hourly record file", kRecordHeading);
            break;
        case 7: {
            const NameLine n = required_names(u, "monthly record file");
            p.recmonps(p.ihouts(k)) = record_stem(n.first_raw);
            read_record_set(p, u, n, inum1, kMonthlyUnit, readmon);
            break;
        }
        case 8:
            read_record_set(p, u, required_names(u, "yearly record file"), inum1, kYearlyUnit, readyr);
            p.units.close(kYearlyUnit);
            break;
        case 9:
            note_save_file(u, k, inum1, kSaveFiles, "save file", saves);
            break;
        case 10:
            open_record_file(p, u, unit_map::daily_record(inum1), "daily record file", kRecordHeading);
            break;
        case 11: {
            const NameLine n = required_names(u, "constant record file");
            p.reccnstps(p.ihouts(k)) = record_stem(n.first_raw);
            read_record_set(p, u, n, inum1, kConstantUnit, readcnst);
            break;
        }
        case 13:
            open_record_file(p, u, unit_map::quib_record(inum1), "quib input file", kQuibHeading);
            break;
        case 14:
            note_save_file(u, k, inum1, kSaveconcFiles, "saveconc file", saves);
            break;
        case 17: {
            const NameLine n = required_names(u, "routing-unit file");
            // The HRU shares are kept by unit number alone: a unit of two
            // subbasins would take the shares of the one read last.
            int& owner = unit_subbasin[static_cast<std::size_t>(inum1)];
            if (owner != 0 && owner != p.inum2s(k)) {
                input_error(u, "routing unit " + std::to_string(inum1) + " is given to subbasin " +
                                   std::to_string(p.inum2s(k)) + " and to subbasin " + std::to_string(owner) +
                                   " before it: routing units are numbered across the watershed");
            }
            owner = p.inum2s(k);
            p.iru = inum1;
            p.isub = p.inum2s(k);
            p.daru_km(p.isub, p.iru) = p.rnum1s(k);
            open_named(p, kRoutingUnitUnit, n.first.trimmed(), u, kFigKind);
            readru(p);
            p.units.close(kRoutingUnitUnit);
            break;
        }
        default:  // 5, 12, 15, 16, 18 and codes without a command: no line follows
            break;
    }
}

// Drainage area (km2) and impervious drainage area at the output location
// of command k. A route passes on the areas of its inflow location: the
// reach adds no land of its own.
void drainage_areas(Parm& p, const Unit& u, int k) {
    const int ihout = p.ihouts(k);
    const int inum1 = p.inum1s(k);
    const int inum2 = p.inum2s(k);
    const int inum3 = p.inum3s(k);
    switch (p.icodes(k)) {
        case 1:
            p.subdr_km(ihout) = p.sub_km(inum1);
            break;
        case 2:
            p.subdr_km(ihout) = p.subdr_km(inum2);
            p.subdr_ickm(ihout) = p.subdr_ickm(inum2);
            break;
        case 5:
            p.subdr_km(ihout) = p.subdr_km(inum1) + p.subdr_km(inum2);
            p.subdr_ickm(ihout) = p.subdr_ickm(inum1) + p.subdr_ickm(inum2);
            break;
        case 17:
            p.subdr_km(ihout) = p.daru_km(inum2, inum1);
            break;
        case 18: {
            p.subdr_km(ihout) = p.subdr_km(inum2);
            const float ovsl = p.ru_ovsl(inum3, inum1);
            if (!(ovsl > 0.0f)) {
                input_error(u, "routing unit " + std::to_string(inum1) + " of subbasin " + std::to_string(inum3) +
                                   " has no overland slope length: its routing-unit command must come first");
            }
            p.ru_a(inum3, inum1) = p.subdr_km(ihout) * kHaPerKm2 / ovsl;
            break;
        }
        default:
            break;
    }
}

// Reads command line k into the table.
void read_command(Parm& p, Unit& u, int k) {
    const FigLayouts& f = layouts();
    Text<1> mark;
    if (p.isproj == 2) {
        u.req_fmt(f.command_proj2, mark, p.icodes(k), p.ihouts(k), p.inum1s(k), p.inum2s(k), p.inum3s(k),
                  p.rnum1s(k), p.inum4s(k));
        p.inum5s(k) = 0;
        p.inum6s(k) = 0;
        p.inum7s(k) = 0;
        p.inum8s(k) = 1;
        return;
    }
    Text<3> flag1, flag2, flag3;
    u.req_fmt(f.command, mark, p.icodes(k), p.ihouts(k), p.inum1s(k), p.inum2s(k), p.inum3s(k), p.rnum1s(k),
              p.inum4s(k), p.inum5s(k), flag1, flag2, flag3);
    p.inum6s(k) = flag1.view() == "  1" ? 1 : 0;
    p.inum7s(k) = flag2.view() == "  1" ? 1 : 0;
    p.inum8s(k) = flag3.view() == "  0" ? 0 : 1;
}

}  // namespace

void readfig(Parm& p) {
    Unit& u = p.units.unit(kFigUnit);
    p.mhyd_bsn = 0;
    p.idum = 0;
    std::vector<int> subbasin_line(static_cast<std::size_t>(p.hrutot.extent(1)) + 1, 0);
    std::vector<int> unit_subbasin(static_cast<std::size_t>(p.daru_km.extent(2)) + 1, 0);
    std::vector<PendingSave> saves;
    Written written(static_cast<std::size_t>(locations(p)) + 1, 0);

    for (;;) {
        std::string_view line;
        if (u.next_line(line) != ReadStatus::ok) {  // the end of the file ends the list
            fig_end_of_file(u, p.idum);
            break;
        }
        if (fig_comment(line)) continue;
        if (p.idum + 1 > p.icodes.extent(1)) {
            input_error(u, "more commands than the " + std::to_string(p.icodes.extent(1)) +
                               " entries of the command table");
        }
        u.backspace();

        p.idum += 1;
        p.mhyd_bsn += 1;
        const int k = p.idum;
        read_command(p, u, k);
        const int command_line = u.line_number();
        if (p.command_lines.created()) p.command_lines(k) = command_line;
        if (p.icodes(k) == 0) {  // finish, or a line that reads as one
            fig_commands_end(u, k - 1);
            break;
        }

        check_command(p, u, k);
        command_files(p, u, k, subbasin_line, unit_subbasin, saves);
        follow_locations(p, u, command_line, k, written);
        drainage_areas(p, u, k);
    }
    // The watershed's shares are those of subbasins 1 .. subtot: a subbasin
    // numbered beyond the count of subbasin commands would have none.
    for (std::size_t s = static_cast<std::size_t>(std::max(p.subtot, 0)) + 1; s < subbasin_line.size(); ++s) {
        if (subbasin_line[s] == 0) continue;
        fig_error(u, subbasin_line[s],
                  "subbasin " + std::to_string(s) + " is numbered beyond the " + std::to_string(p.subtot) +
                      " subbasin commands of the file: subbasins are numbered 1 to " + std::to_string(p.subtot));
    }
    open_save_files(p, u, saves);
    p.units.close(kFigUnit);
}

}  // namespace zelk
