// Sizing pre-scan: counts every kind of object of a project from its input
// files before the record's arrays are created.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "support/layout.h"
#include "support/units.h"

namespace zelk {

struct Parm;

// Reads "file.cio" in the current folder, the six databases, the routing
// command file, every subbasin file and each HRU's soil, management and
// chemical files, and sets the dimension counts (mhru, msub, mch, mres,
// mhyd, mru, mlyr, mpst, mcr, iopera, nstep, mrg, myr, the record-file and
// database counts, mgr, mnr) and the pesticide-in-use flags pstflg (the
// only array it creates). Every count is at least what the readers will
// store; a project that would overrun a table ends the run with a message
// naming the file and the limit. Units are opened on `units` and all
// closed again before it returns.
void getallo(Parm& p, UnitTable& units);

// The largest object count a project may have: a few of them summed, or
// six times one of them, still fit an int.
inline constexpr std::int64_t kMaxCount = std::numeric_limits<int>::max() / 8;

// "<kind> \"<file>\", line <n>" for the line last read from unit u.
std::string at_line(const char* kind, const Unit& u);

// Ends the run when a count read at `where` is above kMaxCount:
// "<where>: <n> <what> are more than the ... a project can hold".
void check_count(const std::string& where, std::int64_t n, const char* what);

// Where the commands of the routing command file end. The pre-scan and the
// routing command reader read its lines in order, pass over comment lines
// and stop at the first command line whose code reads 0 (or where the file
// ends): one rule for both, so that both take the same commands.
//
// A comment line: "*" in column 1.
bool fig_comment(std::string_view line);
// The line last read from u (after `commands` commands) read as code 0 and
// ends the commands. A finish line (a code written in columns 11-16) ends
// them on purpose, whatever follows. A line that is not one, a blank line
// or a line whose code columns are blank (a note), ends the run when a
// later line holds a command that would not be read (it reads on to find
// one: the first line that is neither blank, a comment nor a line with
// blank code columns, and not a finish line); a blank line also when no
// command came before it. The message names the file, the lines and the
// line that named the file.
void fig_commands_end(Unit& u, int commands);
// The file of unit u ended where a command line was expected, after
// `commands` commands: an empty file ends the run as such, a file of
// comment lines alone as one that holds no command.
void fig_end_of_file(const Unit& u, int commands);

// The largest value of a count met so far and the input that gave it
// ("soil file \"x.sol\", line 8: 12 layers").
struct Largest {
    std::int64_t value = 0;
    std::string input;

    void note(std::int64_t v, const std::string& what) {
        if (v <= value) return;
        value = v;
        input = what;
    }
};

// Where the largest counts of the HRU files came from, and what a message
// says of a pesticide number beyond the pesticide database they must be in
// (the words after "pesticide number N").
struct HruScanNotes {
    Largest layers;     // mlyr
    Largest rows;       // iopera
    Largest plantings;  // mcr
    std::string pesticides = "is above the largest number of the pesticide database";
};

// Layouts of the HRU files, compiled once per pre-scan.
struct HruScanLayouts {
    Layout hru_line = compile_layout("(6a13,26x,i6)");
    Layout ops_line = compile_layout("(a1)");
    Layout soil_depths = compile_layout("(27x,25f12.2)");
    Layout mgt_row = compile_layout("(16x,i2,1x,i4)");
};

// Inner step of the pre-scan for one subbasin: with unit 25 at the
// subbasin's first HRU line and mhru1..mhru its HRU numbers, scans each
// HRU's soil, management, chemical and conservation practice files and
// raises mlyr, iopera and mcr to the largest counts found (iopera covers
// the practice schedule as well as the management schedule), notes in
// `notes` the files that gave them, flags the pesticides used in pstflg and
// sets ils_nofig when an HRU asks for landscape routing.
void hruallo(Parm& p, UnitTable& units, const HruScanLayouts& fmt, HruScanNotes& notes);

}  // namespace zelk
