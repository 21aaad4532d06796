// Values of the example's input files that hung the run, stopped it on a
// trap, or let it end "successfully" with NaN, Infinity or asterisks in its
// tables: each, put into a one-year copy of the example, ends the run with
// a message naming the file, the line and the value (or, for a value that
// only a derived quantity shows, the files of the object it belongs to),
// and writes no "fin.fin". Values near zero that trapped instead take
// their default or hold their formula's range, and the run ends normally.
//
// The programs are those of this build; ZELK_E2E_PROGRAMS (a folder
// holding zelk2012 and zelk2012-static) runs others.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "integration/budget.h"
#include "integration/copies.h"
#include "integration/mutation.h"
#include "integration/program_run.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using namespace mutation;

struct Row {
    const char* file;
    int line;
    int field;  // from 1: the field-th number of the line
    const char* value;
    const char* message;  // a pattern of the message
    const char* copy = "daily";  // of the example (mutation.h)
};

// RCHRG_DP at 1e38, -1e38 or 1e20 made the deep aquifer take more than the
// recharge, and the reach the search for a depth that no flow reached; the
// text NaN was read as a number; the other values overflowed a formula of
// their reader or of the day (a power of a temperature factor, a square of
// the temperature stress, the canopy store, the bank storage, the ammonium
// preference of the algae) or printed NaN, Infinity or asterisks. A value
// that is not a number is refused as unreadable or as not finite. A field
// of a fixed layout without a decimal point takes its implied decimals
// (-1e38 in a field of two decimals reads -1e36, -99999 reads -999.99),
// and the message gives the value as read.
const Row kRows[] = {
    {"000010001.gw", 9, 1, "1e38", R"(file "000010001.gw", line 9: RCHRG_DP 1e\+38 is outside 0 to 1)"},
    {"000010001.gw", 9, 1, "-1e38", R"(file "000010001.gw", line 9: RCHRG_DP -1e\+38 is outside 0 to 1)"},
    {"000010001.gw", 9, 1, "99999999999999999999",
     R"(file "000010001.gw", line 9: RCHRG_DP 1e\+20 is outside 0 to 1)"},
    {"000010001.gw", 2, 1, "NaN", R"(file "000010001.gw", line 2: .*NaN)"},
    {"000010001.gw", 5, 1, "-1e38", R"(file "000010001.gw", line 5: ALPHA_BF -1e\+38)"},
    {"000010001.gw", 7, 1, "1e38", R"(file "000010001.gw", line 7: GW_REVAP 1e\+38)"},
    // A deep aquifer that starts at 1e6 mm fills past what its field of
    // the HRU table holds.
    {"000050001.gw", 3, 1, "1e6", R"(file "000050001\.gw", line 3: DEEPST 1e\+06 is above 1e\+05)"},
    {"000010001.sol", 8, 1, "-1e38", R"(file "000010001.sol", line 8: SOL_Z \(layer 1\) -1e\+36 is outside 0 to 1e\+06)"},
    {"000010001.sol", 9, 1, "NaN", R"(file "000010001.sol", line 9: SOL_BD \(layer 1\) nan is not a finite number)"},
    {"000010000.wgn", 7, 1, "-99999", R"(file "000010000.wgn", line 7: TMPSTDMX \(month 1\) -999.99 is outside 0 to 100)"},
    {"plant.dat", 18, 1, "1e38", R"(file "plant.dat", line 18: T_OPT 1e\+38)"},
    {"basins.wwq", 20, 1, "1e38", R"(file "basins.wwq", line 20: P_N 1e\+38)"},
    {"000040000.lwq", 29, 1, "99999999999999999999", R"(file "000040000.lwq", line 29: THETA_N 1e\+20)"},
    {"000010001.chm", 4, 1, "NaN", R"(file "000010001.chm", line 4: SOL_NO3 \(layer 1\) nan is not a finite number)"},
    {"000010001.chm", 6, 1, "1e38", R"(file "000010001.chm", line 6: SOL_SOLP \(layer 1\) 1e\+36 is above 1e\+06)"},
    {"000010001.hru", 9, 1, "1e38", R"(file "000010001.hru", line 9: CANMX 1e\+38)"},
    // Values that the check after input finds (a drainage value of a
    // practice file, a water use of a subbasin): the message names the
    // files of the HRU or subbasin, the changed file among them.
    {"000030001.ops", 5, 9, "NaN", R"(000030001\.ops)"},
    {"000020000.wus", 6, 3, "NaN", R"(000020000\.wus)"},
    // A negative overland n that the HRU check finds names the HRU file.
    {"000040002.hru", 5, 1, "-1", R"(000040002\.hru)"},
    // Dates that no day of a year is: a day its month has not, a season or
    // start month 99, a first year the tables cannot print.
    {"000040001.mgt", 31, 2, "31", R"(file "000040001\.mgt", line 31: day 31 is outside 1\.\.30, the days of month 4)"},
    {"000010000.pnd", 26, 1, "99", R"(file "000010000\.pnd", line 26: IPND1 99 is outside 0\.\.12)"},
    {"000040000.res", 3, 1, "99", R"(file "000040000\.res", line 3: MORES 99 is outside 0\.\.12)"},
    {"file.cio", 9, 1, "20019", R"(file\.cio line 9: 1 years from year 20019 run to year 20019, past 9999)"},
    // Messages that say where: the routed pesticide beyond the pesticide
    // database at its line of basins.bsn; a load of a record that runs over
    // two lines at the line that holds it.
    {"basins.bsn", 67, 1, "99",
     R"(file "basins\.bsn", line 67: IRTPEST 99 is outside 1\.\.3, the entries of the pesticide database "pest\.dat")"},
    {"cedarwwtp.dat", 7, 1, "-4500", R"(file "cedarwwtp\.dat", line 7: FLOCNST -4500 is outside 0 to 1e\+12)"},
    // A subbasin that reads no measured temperature gauge names its file.
    {"000050000.sub", 8, 1, "0", R"(subbasin 5 \(subbasin file "000050000\.sub"\) reads temperature gauge 0)",
     "measured"},
    // Database numbers at the lines that hold them, with the database and
    // the line of file.cio that named it: an HRU's initial land cover and
    // urban land type beyond their databases, a plant that an entry number
    // below 1 ends the plant database before, a plant that a renumbered
    // database does not hold, an urban entry number at its entry's first
    // line. A count of years that takes the run past the tables' years at
    // its own line; a first schedule line that cannot be read at its line.
    {"000010001.mgt", 5, 1, "99",
     R"(file "000010001\.mgt", line 5: the plant number of the initial land cover 99 is outside 1\.\.7, the entries )"
     R"(of the plant growth database "plant\.dat" \(file\.cio line 49\))"},
    {"000040001.mgt", 17, 1, "99",
     R"(file "000040001\.mgt", line 17: urban land type 99 is outside 1\.\.6, the entries of the urban database )"
     R"("urban\.dat" \(file\.cio line 53\))"},
    {"plant.dat", 6, 1, "-2",
     R"(file "000010001\.mgt", line 5: the plant number of the initial land cover 5 is not in the plant growth )"
     R"(database "plant\.dat" \(file\.cio line 49\), whose entries end at line 6 with an entry numbered -2)"},
    {"plant.dat", 11, 1, "9",
     R"(file "000020002\.mgt", line 43: plant number 3 is not in the plant growth database "plant\.dat" )"
     R"(\(file\.cio line 49\): none of its entries has that number)"},
    {"urban.dat", 5, 1, "-3", R"(file "urban\.dat", line 5: urban land type number -3 is outside 1\.\.6)"},
    // A tillage or fertilizer number of the tables that no entry gives: a
    // renumbered entry, an entry numbered 0 that ends the database.
    {"till.dat", 3, 1, "6",
     R"(file "000010003\.mgt", line 31: tillage number 3 is not in the tillage database "till\.dat" )"
     R"(\(file\.cio line 50\): none of its entries has that number)"},
    {"fert.dat", 2, 1, "0",
     R"(file "000010002\.mgt", line 33: manure fertilizer number 6 is not in the fertilizer database "fert\.dat" )"
     R"(\(file\.cio line 52\), whose entries end at line 2 with an entry numbered 0 \(a number of 0, or none, )"
     R"(ends the database\))"},
    {"file.cio", 8, 1, "32767", R"(file\.cio line 8: 32767 years from year 2001 run to year 34767, past 9999)"},
    {"000050004.mgt", 31, 1, "*",
     R"(file "000050004\.mgt", line 31: cannot read "\*" \(columns 2-3, the month\) as an integer: read up to it, )"
     R"(the line has no operation and ends the schedule, and line 32 after it would be lost)"},
    // HRU fractions of a subbasin that do not add up to its area: one
    // mistyped, one near 0 (which takes the fraction of an HRU without area,
    // 1e-7).
    {"000010001.hru", 2, 1, "0.9",
     R"(subbasin 1 \(subbasin file "000010000\.sub"\): the area fractions of its 3 HRUs add up to 1\.35, not to 1 \(within 1 %\): HRU 1 0\.9 \("000010001\.hru", HRU_FR on line 2\), HRU 2 0\.3 )"},
    {"000010001.hru", 2, 1, "1e-45", R"(subbasin 1 .* add up to 0\.45, not to 1 \(within 1 %\): HRU 1 1e-07 )"},
    // Sums just over 1 % off 1 shown with the digits that put them there,
    // not rounded to 1.01 and 0.99.
    {"000010001.hru", 2, 1, "0.5601",
     R"(subbasin 1 \(subbasin file "000010000\.sub"\): the area fractions of its 3 HRUs add up to 1\.0101, not to 1 )"
     R"(\(within 1 %\): HRU 1 0\.5601 \("000010001\.hru", HRU_FR on line 2\))"},
    {"000010001.hru", 2, 1, "0.53995", R"(subbasin 1 .* add up to 0\.98995, not to 1 \(within 1 %\): HRU 1 0\.53995 )"},
    // A real number where the tillage number of a schedule line goes: the
    // field cannot be read (no tillage number 0 outside the database).
    {"000010003.mgt", 31, 5, "1.5",
     R"(file "000010003\.mgt", line 31: cannot read "1\.5" \(columns 20-23, MGT1I\) as an integer: read up to it, )"
     R"(the line gives no tillage number)"},
    // Switches and values whose message named no line: sub-daily steps
    // without a step length (no urban practice in the copy), a sub-daily
    // channel sediment model that is none, a reach slope that no depth
    // carries a flow down (named with the reach file's values).
    {"basins.bsn", 18, 1, "1",
     R"(file "basins\.bsn", line 18: IEVENT 1 asks for sub-daily time steps, but file\.cio line 15 gives IDT 0)"},
    {"basins.bsn", 114, 1, "3",
     R"(file "basins\.bsn", line 114: SUBD_CHSED 3 is outside 0\.\.2, the channel sediment models of sub-daily runs)",
     "hourly"},
    {"000010000.rte", 4, 1, "1e-30",
     R"(reach 1: no depth .* reach file "000010000\.rte": CH_W2 8 \(line 2\), CH_D 0\.9 \(line 3\), CH_S2 1e-30 \(line 4\), CH_N2 0\.045 \(line 6\))"},
    // The measured outflow files of a reservoir (outflow methods 1 and 3),
    // not named on lines 24 and 32 of its file.
    {"000040000.res", 14, 1, "1",
     R"(unit 101: no file is named for this unit \(named in reservoir file "000040000\.res", line 24\))"},
    {"000040000.res", 14, 1, "3",
     R"(unit 351: no file is named for this unit \(named in reservoir file "000040000\.res", line 32\))"},
};

// Whole files of the one-year copy emptied, blanked (every line made blank),
// made comment lines or taken away: the message names the file and the line
// that named it,
// or, for a database whose entries the HRU files use, the database and the
// line of file.cio that named it. A routing command file of blank lines
// holds no command and is refused.
struct FileRow {
    const char* file;
    const char* edit;  // "empty", "blank", "comment" (every line made a comment line) or "remove"
    const char* message;
};
const FileRow kFileRows[] = {
    {"000010000.rte", "empty",
     R"(file "000010000\.rte": the file is empty \(named in routing command file "fig\.fig", line 12\))"},
    {"000010000.sub", "blank",
     R"(file "000010000\.sub": the file has only blank lines \(named in routing command file "fig\.fig", line 2\))"},
    {"000010001.sol", "blank",
     R"(file "000010001\.sol": the file has only blank lines \(named in subbasin file "000010000\.sub", line 62\))"},
    {"basins.bsn", "empty", R"(file "basins\.bsn": the file is empty \(named in file\.cio line 47\))"},
    {"fig.fig", "remove", R"(file "fig\.fig" does not exist \(named in file\.cio line 7\))"},
    {"fig.fig", "blank",
     R"(file "fig\.fig", line 1: the file holds no command: this blank line ends the commands before the first )"
     R"(one \(named in file\.cio line 7\))"},
    {"fig.fig", "comment", R"(file "fig\.fig", line 39: the file holds no command before its end \(named in )"
                           R"(file\.cio line 7\))"},
    // A database that holds no entry says so where its first number is used.
    {"plant.dat", "empty",
     R"(file "000010001\.mgt", line 5: the plant number of the initial land cover 5 is not in the plant growth )"
     R"(database "plant\.dat" \(file\.cio line 49\), which holds no entry)"},
    {"plant.dat", "blank",
     R"(file "000010001\.mgt", line 5: the plant number of the initial land cover 5 is not in the plant growth )"
     R"(database "plant\.dat" \(file\.cio line 49\), which holds no entry)"},
    {"urban.dat", "empty",
     R"(file "000040001\.mgt", line 17: urban land type 2 is not in the urban database "urban\.dat" )"
     R"(\(file\.cio line 53\), which holds no entry)"},
    {"till.dat", "empty",
     R"(file "000010003\.mgt", line 31: tillage number 3 is not in the tillage database "till\.dat" )"
     R"(\(file\.cio line 50\), which holds no entry)"},
    {"till.dat", "blank",
     R"(file "000010003\.mgt", line 31: tillage number 3 is not in the tillage database "till\.dat" )"
     R"(\(file\.cio line 50\), which holds no entry)"},
    {"fert.dat", "empty",
     R"(file "000010002\.mgt", line 31: fertilizer number 1 is not in the fertilizer database "fert\.dat" )"
     R"(\(file\.cio line 52\), which holds no entry)"},
    {"pest.dat", "empty",
     R"(file "000010003\.mgt", line 40: pesticide number 2 is not in the pesticide database "pest\.dat" )"
     R"(\(file\.cio line 51\), which holds no entry)"},
};

// Lines of a file of the one-year copy inserted, replaced or swapped:
// each edit ends the run with a message naming the file and the line, or
// the file and the line that named it.
struct EditRow {
    const char* file;
    const char* edit;  // "insert" `text` (lines split at "\n") before `line` (one past the last appends),
                       // "replace" it, "swap" with `other`
    int line;
    const char* text;
    int other;
    const char* message;
};
const EditRow kEditRows[] = {
    // A reservoir file named where a subbasin file was is read as one and
    // found cut short.
    {"fig.fig", "swap", 8, "", 24,
     R"(file "000040000\.res": end of file after line \d+ where more lines are required \(named in routing )"
     R"(command file "fig\.fig", line 8\))"},
    // A blank line or a note that ends the commands before later commands
    // would drop them (the outlet's reach, the saves; after the subbasins,
    // every reach).
    {"fig.fig", "insert", 27, "", 0,
     R"(file "fig\.fig", line 27: this blank line ends the commands, as a finish line does, but line 28 after it )"
     R"(holds a command \(named in file\.cio line 7\))"},
    {"fig.fig", "insert", 11, "", 0,
     R"(file "fig\.fig", line 11: this blank line ends the commands, as a finish line does, but line 12 after it )"
     R"(holds a command \(named in file\.cio line 7\))"},
    {"fig.fig", "insert", 27, "# lake", 0,
     R"(file "fig\.fig", line 27: this line, whose code columns 11-16 are blank, ends the commands, as a finish )"
     R"(line does, but line 28 after it holds a command \(a comment line begins with "\*"\) \(named in file\.cio )"
     R"(line 7\))"},
    // A routing unit before the command of its subbasin (the routing-unit
    // file, not there, reads as empty).
    {"fig.fig", "insert", 1, "routeunit     17    20     1     1     0 1.000\n          ru1.ru", 0,
     R"(routing command file "fig\.fig", line 1: command 1 \(routeunit, code 17\): routing unit 1 of subbasin 1 )"
     R"(comes before the command of its subbasin)"},
    // A pesticide number of the tables that no entry gives.
    {"pest.dat", "replace", 2, "  5GLYPHOSATE          24000.0 0.60     3.0    47.0 0.75  12000.000", 0,
     R"(file "000010003\.mgt", line 40: pesticide number 2 is not in the pesticide database "pest\.dat" )"
     R"(\(file\.cio line 51\): none of its entries has that number)"},
};

// Edits of the same kind that the program accepts: each runs to a normal
// end, with the tables of the unchanged copy where `same` says so.
struct AcceptedEditRow {
    const char* file;
    const char* edit;
    int line;
    const char* text;
    int other;
    bool same;
};
const AcceptedEditRow kAcceptedEditRows[] = {
    {"fig.fig", "insert", 40, "", 0, true},  // a blank line after the finish line
    {"000010001.hru", "insert", 2, "", 0, true},  // a blank line before HRU_FR
    // Commands end at a blank line or a note (a line whose code columns
    // 11-16 are blank) followed by no command, at a finish line whatever
    // follows it; comment lines go anywhere.
    {"fig.fig", "insert", 39, "", 0, true},
    {"fig.fig", "insert", 39, "# outlet", 0, true},
    {"fig.fig", "replace", 39, "", 0, true},
    {"fig.fig", "replace", 39, "# the end", 0, true},
    {"fig.fig", "insert", 27, "* the lake and the quarry", 0, true},
    {"fig.fig", "insert", 40, "add            5    20    17    12     0", 0, true},
    {"fig.fig", "insert", 40, "          outlet.sav", 0, true},
    // The first line of a plant entry that no HRU uses, cut short by the
    // end of the file: not stored, and not refused.
    {"plant.dat", "insert", 36, "    8  BARL 5", 0, true},
};

// Edits of several lines, or of several files at once, of the one-year
// copy, or of its septic copy (copies::septic: a septic system of type 1
// on HRU 000040004, its file "000040004.sep", with the septic database
// "septwq.dat" of the test fixtures, named on line 78 of file.cio, which
// holds types 1 to 3 in lines 5 to 13). Lines `from` .. `from` + `count` -
// 1 of a file are replaced by `text` (count 0: `text` inserted before line
// `from`, one past the last line appends; count -1: every line from
// `from` on; from 0: the file removed). A row ends the run with a message
// naming the file of its first edit and matching `message`, or, without
// one, runs to a normal end with the tables of the unedited copy.
struct FileEdit {
    const char* file;
    int from;
    int count;
    std::vector<std::string> text;
};
struct SeveralEditsRow {
    const char* name;
    bool septic;
    std::vector<FileEdit> edits;
    const char* message;  // nullptr: a normal end, the tables of the unedited copy
};
const std::vector<std::string> kBarley = {"    8  BARL 5", "24 0.5 4 0.15 0.05 0.5 0.95 0.7 1 1.3",
                                          "25 0 0.0234 0.0033 0.059 0.0226 0.0132 0.006 0.0022 0.0016"};
const SeveralEditsRow kSeveralEditsRows[] = {
    // An entry of three of its five lines appended to the plant growth
    // database: not stored, and refused only where it is used.
    {"a plant entry cut short", false, {{"plant.dat", 36, 0, kBarley}}, nullptr},
    {"a plant entry cut short, used", false,
     {{"000010001.mgt", 5, 1, {"                8    | PLANT_ID: Land cover ID number (IGRO = 1)"}},
      {"plant.dat", 36, 0, kBarley}},
     R"(file "000010001\.mgt", line 5: the plant number of the initial land cover 8 is not in the plant growth )"
     R"(database "plant\.dat" \(file\.cio line 49\), whose last entry, numbered 8 at line 36, is cut short by )"
     R"(the end of the file)"},
    {"an urban entry cut short, used", false,
     {{"000040001.mgt", 17, 1, {"                7    | URBLU: urban land type"}},
      {"urban.dat", 13, 0, {"  7 UNEW New urban land type                                        0.500   0.400"}}},
     R"(file "000040001\.mgt", line 17: urban land type 7 is not in the urban database "urban\.dat" )"
     R"(\(file\.cio line 53\), whose last entry, numbered 7 at line 13, is cut short by the end of the file)"},
    // HRU_FR read after a blank line is named at the line that holds it.
    {"a blank line before HRU_FR", false,
     {{"000010001.hru", 2, 0, {""}},
      {"000010002.hru", 2, 1, {"        0.9000000    | HRU_FR : Fraction of subbasin area contained in HRU"}}},
     R"(subbasin 1 \(subbasin file "000010000\.sub"\): the area fractions of its 3 HRUs add up to 1\.6, not to 1 )"
     R"(\(within 1 %\): HRU 1 0\.55 \("000010001\.hru", HRU_FR on line 3\), HRU 2 0\.9 \("000010002\.hru", HRU_FR on )"
     R"(line 2\), HRU 3 0\.15 \("000010003\.hru", HRU_FR on line 2\))"},
    // Three subbasins whose fractions do not add up, named in one message.
    {"three subbasins whose fractions do not add up", false,
     {{"000010001.hru", 2, 1, {"        0.6500000    | HRU_FR : Fraction of subbasin area contained in HRU"}},
      {"000030001.hru", 2, 1, {"        0.5000000    | HRU_FR : Fraction of subbasin area contained in HRU"}},
      {"000050001.hru", 2, 1, {"        0.2000000    | HRU_FR : Fraction of subbasin area contained in HRU"}}},
     R"(the area fractions of the HRUs of 3 subbasins do not add up to 1 \(within 1 %\): subbasin 1 \(subbasin file )"
     R"("000010000\.sub"\): the area fractions of its 3 HRUs add up to 1\.1, not to 1 \(within 1 %\): HRU 1 0\.65 [^;]*; )"
     R"(subbasin 3 \(subbasin file "000030000\.sub"\): the area fractions of its 4 HRUs add up to 1\.1, not to 1 )"
     R"(\(within 1 %\): HRU 7 0\.5 [^;]*; subbasin 5 \(subbasin file "000050000\.sub"\): the area fractions of its 4 )"
     R"(HRUs add up to 0\.9, not to 1 \(within 1 %\): HRU 15 0\.2 \("000050001\.hru", HRU_FR on line 2\), )"},
    // The septic database named in file.cio, missing, empty or without its
    // four heading lines, names that line.
    {"a septic database missing", true, {{"septwq.dat", 0, 0, {}}},
     R"(file "septwq\.dat" does not exist \(named in file\.cio line 78\))"},
    {"a septic database empty", true, {{"septwq.dat", 1, -1, {}}},
     R"(file "septwq\.dat": the file is empty \(named in file\.cio line 78\))"},
    {"a septic database of three lines", true, {{"septwq.dat", 4, -1, {}}},
     R"(file "septwq\.dat": end of file after line 3 where more lines are required \(named in file\.cio line 78\))"},
    // A septic type of a database cut short within type 2, and beyond it;
    // a septic database of its heading lines only.
    {"a septic type cut short", true,
     {{"000040004.sep", 2, 1, {"           2    | ISEP_TYP: Septic system type"}}, {"septwq.dat", 10, -1, {}}},
     R"(file "000040004\.sep", line 2: septic system type 2 is not in the septic database "septwq\.dat" )"
     R"(\(file\.cio line 78\), whose last entry, numbered 2 at line 8, is cut short by the end of the file)"},
    {"a septic type beyond a database cut short", true,
     {{"000040004.sep", 2, 1, {"           3    | ISEP_TYP: Septic system type"}}, {"septwq.dat", 10, -1, {}}},
     R"(file "000040004\.sep", line 2: septic system type 3 is outside 1\.\.1, the entries of the septic )"
     R"(database "septwq\.dat" \(file\.cio line 78\))"},
    // A biozone too small for its household: 2,248 mm of effluent a day
    // would run off the HRU in amounts its tables cannot show.
    {"a biozone too small for its effluent", true,
     {{"000040004.sep", 6, 1, {"      0.0101    | BZ_AREA: Septic biozone area [m2]"}}},
     R"(file "000040004\.sep", line 6: BZ_AREA 0\.0101 m2 takes 2247\.5[0-9]* mm of effluent a day \(SEP_CAP 0\.1 )"
     R"(times the 0\.227 m3 a day of septic system type 1 of "septwq\.dat"\), more than the 250 mm a day a biozone )"
     R"(can take)"},
    // The septic tables hold one type more than the database's largest
    // number: a type of that number is no entry of it.
    {"a septic type one past the database", true,
     {{"000040004.sep", 2, 1, {"           4    | ISEP_TYP: Septic system type"}}},
     R"(file "000040004\.sep", line 2: septic system type 4 is outside 1\.\.3, the entries of the septic )"
     R"(database "septwq\.dat" \(file\.cio line 78\))"},
    {"a septic database of no type", true, {{"septwq.dat", 5, -1, {}}},
     R"(file "000040004\.sep", line 2: septic system type 1 is not in the septic database "septwq\.dat" )"
     R"(\(file\.cio line 78\), which holds no entry)"},
};

// The edit applied to the files of the copy in `dir`.
void apply_file_edit(const fs::path& dir, const FileEdit& e) {
    const fs::path f = dir / e.file;
    if (e.from == 0) {
        fs::remove(f);
        return;
    }
    std::vector<std::string> lines = e2e::read_lines(f);
    const std::size_t at = std::min(static_cast<std::size_t>(e.from - 1), lines.size());
    const std::size_t n = e.count < 0 ? lines.size() - at : std::min(static_cast<std::size_t>(e.count), lines.size() - at);
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at), lines.begin() + static_cast<std::ptrdiff_t>(at + n));
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), e.text.begin(), e.text.end());
    e2e::write_lines(f, lines);
}

// The edit of a row applied to the lines of its file.
void apply_edit(std::vector<std::string>& lines, const std::string& edit, int line, const std::string& text,
                int other) {
    const auto at = [&](int n) -> std::string& {
        if (n < 1 || n > static_cast<int>(lines.size())) ADD_FAILURE() << "no line " << n;
        return lines[static_cast<std::size_t>(std::clamp(n, 1, static_cast<int>(lines.size())) - 1)];
    };
    if (edit == "insert") {
        // A text of several lines ("\n" between them) inserts them all.
        const int n = std::clamp(line, 1, static_cast<int>(lines.size()) + 1);
        std::vector<std::string> added;
        for (std::size_t b = 0;;) {
            const std::size_t e = text.find('\n', b);
            added.push_back(text.substr(b, e == std::string::npos ? std::string::npos : e - b));
            if (e == std::string::npos) break;
            b = e + 1;
        }
        lines.insert(lines.begin() + (n - 1), added.begin(), added.end());
    } else if (edit == "replace") {
        at(line) = text;
    } else if (edit == "swap") {
        std::swap(at(line), at(other));
    } else {
        ADD_FAILURE() << "no edit " << edit;
    }
}

// Values near zero, and regrowth above die-off, that trapped in the
// checked build and ended on infinities or values that are not numbers in
// Release (a division by the value, or an exponential of its reciprocal, or
// of the growth of a bacteria pool). Each now takes the default of 0 (a
// reservoir's or a pond's spillway area, a chlorophyll ratio, a
// conductivity, slope lengths, a depth to the impervious layer, a
// subbasin's area, a channel length, an impervious share, the uptake
// profiles, the P and bacteria partitions and the sub-daily peak rate
// factor), or its formula holds its range (a wet-day probability near 0
// gives the least wet days, a travel time near 0 releases the whole store,
// a half-life near 0 leaves nothing after a day, a leaf curve through a
// fraction near 0 stays in 0 .. 1, a growing pool stops at its ceiling),
// and the run ends normally with finite tables. A planting's biomass
// target far below 0 (1000 times it overflowed) is no target, as 0 is.
struct NearZeroRow {
    const char* file;
    int line;
    int field;
    const char* value;
    const char* copy = "daily";  // of the example (mutation.h)
};
const NearZeroRow kNearZeroRows[] = {
    {"000040000.res", 7, 1, "1e-38"},   // RES_PSA
    {"000020000.pnd", 4, 1, "1e-38"},   // PND_PSA
    {"000010001.hru", 6, 1, "1e-45"},   // LAT_TTIME
    {"basins.wwq", 4, 1, "1.4e-45"},    // AI0
    {"000010000.wgn", 12, 1, "1e-40"},  // PR_W1 of January
    {"basins.bsn", 47, 1, "5"},         // WGLPS, no die-off
    {"basins.bsn", 55, 1, "2"},         // WGLPF, no die-off
    {"basins.bsn", 28, 1, "1e-38"},     // N_UPDIS
    {"basins.bsn", 29, 1, "1e-45"},     // P_UPDIS
    {"basins.bsn", 31, 1, "1e-45"},     // PPERCO
    {"basins.bsn", 32, 1, "1e-38"},     // PHOSKD
    {"basins.bsn", 48, 1, "1e-38"},     // BACTKDQ
    {"basins.bsn", 73, 1, "1e-45"},     // BACTMX
    {"plant.dat", 2, 7, "1e-38"},       // LAIMX2 of corn
    {"pest.dat", 1, 3, "1e-38"},        // HLIFE_F of atrazine
    {"pest.dat", 1, 4, "1e-38"},        // HLIFE_S of atrazine
    {"000010001.gw", 14, 1, "1e-45"},   // HLIFE_NGW
    {"000010001.sol", 11, 2, "1e-38"},  // SOL_K of layer 2
    {"000010001.hru", 3, 1, "1e-38"},   // SLSUBBSN
    {"000010001.hru", 8, 1, "1e-45"},   // SLSOIL
    {"000010001.hru", 49, 1, "1e-45"},  // PHOSKD
    {"000020001.hru", 24, 1, "1e-38"},  // DEP_IMP of a drained field
    {"000010000.sub", 2, 1, "1e-38"},   // SUB_KM
    {"000010000.rte", 5, 1, "1e-38"},   // CH_L2
    {"urban.dat", 3, 2, "1e-38"},       // FIMP of medium-density residential
    {"basins.bsn", 22, 1, "1e-38", "hourly"},  // PRF_BSN
    {"000010003.mgt", 35, 12, "-1e38"},        // BIO_TARG of corn, read as -1e36
};

// Copy `copy` of the example for the table `what`: the three years of the
// mutation test's copies.
fs::path table_copy(const std::string& what, const std::string& copy) {
    const fs::path base = fs::temp_directory_path() / ("zelk_" + what + "_" + copy + "_" + std::to_string(::getpid()));
    make_copy(copy, base);
    return base;
}

// The same over one year.
fs::path one_year_copy(const std::string& what, const std::string& copy) {
    const fs::path base = table_copy(what, copy);
    budget::set_value((base / "file.cio").string(), "NBYR", "1");
    budget::set_value((base / "file.cio").string(), "NYSKIP", "0");
    return base;
}

// The mutant of copy `copy` that puts `value` in place of the field-th
// number of a line.
Mutant field_mutant(const Copies& copies, const char* copy, const char* file, int line, int field, const char* value,
                    int number) {
    const auto c = std::find_if(copies.begin(), copies.end(), [&](const auto& x) { return x.first == copy; });
    Mutant m;
    m.number = number;
    m.copy = copy;
    m.file = file;
    m.line = line;
    m.value = value;
    m.threads = 2;
    if (c == copies.end()) {
        ADD_FAILURE() << "no copy " << copy << " for " << file << " line " << line;
        return m;
    }
    const auto lines = e2e::read_lines(c->second / file);
    std::vector<Token> on_line;
    for (const Token& t : numeric_tokens(lines))
        if (t.line == line) on_line.push_back(t);
    if (static_cast<int>(on_line.size()) < field) {
        ADD_FAILURE() << file << " line " << line << " has no number " << field;
        return m;
    }
    const Token& t = on_line[static_cast<std::size_t>(field - 1)];
    m.column = t.begin + 1;
    m.original = lines[static_cast<std::size_t>(line - 1)].substr(t.begin, t.end - t.begin);
    return m;
}

std::vector<Result> run_table(const std::string& what, const Copies& copies, const std::vector<Mutant>& mutants) {
    const int jobs = static_cast<int>(std::min(6u, std::max(1u, std::thread::hardware_concurrency())));
    const fs::path work = fs::temp_directory_path() / ("zelk_" + what + "_runs_" + std::to_string(::getpid()));
    auto results = run_all(e2e::full_program(), copies, work, mutants, jobs, Limits{});
    for (const auto& c : copies) fs::remove_all(c.second);
    fs::remove_all(work);
    return results;
}

// A fresh copy of `base` changed by `edit`, run: the run must end on an
// error whose message names `changed` and matches `message`.
void expect_refusal(const fs::path& base, const std::string& what, int k,
                    const std::function<void(const fs::path& dir)>& edit, const std::string& changed,
                    const char* message) {
    const fs::path dir =
        fs::temp_directory_path() / ("zelk_" + what + "_" + std::to_string(::getpid()) + "_" + std::to_string(k));
    fs::remove_all(dir);
    fs::copy(base, dir, fs::copy_options::recursive);
    edit(dir);
    const Result r = run_in(e2e::full_program(), dir, changed, 2, Limits{});
    EXPECT_EQ(outcome_name(r.outcome), std::string(outcome_name(Outcome::refused))) << describe(r);
    EXPECT_TRUE(std::regex_search(r.last_lines, std::regex(message))) << "expected /" << message << "/\n" << describe(r);
    fs::remove_all(dir);
}

// The line edit of a row applied to its file in the copy in `dir`.
template <class Row>
void edit_lines(const fs::path& dir, const Row& row) {
    std::vector<std::string> lines = e2e::read_lines(dir / row.file);
    apply_edit(lines, row.edit, row.line, row.text, row.other);
    e2e::write_lines(dir / row.file, lines);
}

// The three-year copies of the mutation test: some of the values trap only
// in the later years (a drained field's water table reaching its drains).
TEST(RefusalTable, ValuesNearZeroEndNormallyWithFiniteTables) {
    const Copies copies = {{"daily", table_copy("near_zero", "daily")}, {"hourly", table_copy("near_zero", "hourly")}};
    std::vector<Mutant> mutants;
    for (const NearZeroRow& r : kNearZeroRows)
        mutants.push_back(
            field_mutant(copies, r.copy, r.file, r.line, r.field, r.value, static_cast<int>(mutants.size()) + 1));
    for (const Result& r : run_table("near_zero", copies, mutants))
        EXPECT_EQ(outcome_name(r.outcome), std::string(outcome_name(Outcome::normal))) << describe(r);
}

// The first number of a monthly record is never read: the quarry's
// records counted from the first one of the first year, their first
// numbers 13 or 0 run to the tables that their months give.
TEST(RefusalTable, MonthlyRecordsAreCountedNotRead) {
    const auto copy = [](const std::string& dir, const std::string& lead) {
        budget::set_value(dir + "/file.cio", "NBYR", "1");
        budget::set_value(dir + "/file.cio", "NYSKIP", "0");
        if (lead.empty()) return;
        const fs::path mon = fs::path(dir) / "quarry.mon";
        auto lines = e2e::read_lines(mon);
        for (std::size_t k = 6; k < lines.size(); ++k) {
            std::string& l = lines[k];
            const std::size_t first = l.find_first_not_of(' ');
            if (first == std::string::npos) continue;
            l = " " + lead + l.substr(l.find(' ', first));
        }
        e2e::write_lines(mon, lines);
    };
    const auto months = e2e::ProgramRun::of(e2e::full_program(), "months", [&](const std::string& d) { copy(d, ""); });
    ASSERT_EQ(months.status, 0) << months.out;
    for (const std::string lead : {"13", "0"}) {
        SCOPED_TRACE("first numbers " + lead);
        const auto r = e2e::ProgramRun::of(e2e::full_program(), "months_" + lead,
                                           [&](const std::string& d) { copy(d, lead); });
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_TRUE(r.files.count("fin.fin"));
        for (const std::string& d : e2e::byte_differences(months, r)) ADD_FAILURE() << d;
    }
}

TEST(RefusalTable, EachValueEndsTheRunNamingItsFile) {
    const Copies copies = {{"daily", one_year_copy("refusal", "daily")},
                           {"measured", one_year_copy("refusal", "measured")},
                           {"hourly", one_year_copy("refusal", "hourly")}};
    std::vector<Mutant> mutants;
    for (const Row& r : kRows)
        mutants.push_back(
            field_mutant(copies, r.copy, r.file, r.line, r.field, r.value, static_cast<int>(mutants.size()) + 1));
    const auto results = run_table("refusal", copies, mutants);

    for (std::size_t k = 0; k < results.size(); ++k) {
        const Result& r = results[k];
        EXPECT_EQ(outcome_name(r.outcome), std::string(outcome_name(Outcome::refused))) << describe(r);
        EXPECT_TRUE(std::regex_search(r.last_lines, std::regex(kRows[k].message)))
            << "expected /" << kRows[k].message << "/\n" << describe(r);
    }
}

TEST(RefusalTable, EachEmptiedFileEndsTheRunNamingWhereItWasNamed) {
    const fs::path base = one_year_copy("files", "daily");
    int k = 0;
    for (const FileRow& row : kFileRows) {
        SCOPED_TRACE(std::string(row.file) + " " + row.edit);
        const std::string edit = row.edit;
        const auto change = [&](const fs::path& dir) {
            const fs::path f = dir / row.file;
            if (edit == "remove") {
                fs::remove(f);
                return;
            }
            std::vector<std::string> lines = e2e::read_lines(f);
            if (edit == "empty") lines.clear();
            for (std::string& l : lines) {
                if (edit == "comment") {
                    l.insert(0, "*");
                } else {
                    l.assign(l.size() % 7, ' ');
                }
            }
            e2e::write_lines(f, lines);
        };
        expect_refusal(base, "files", ++k, change, row.file, row.message);
    }
    fs::remove_all(base);
}

TEST(RefusalTable, EachEditedLineEndsTheRunNamingItsFile) {
    const fs::path base = one_year_copy("edits", "daily");
    int k = 0;
    for (const EditRow& row : kEditRows) {
        SCOPED_TRACE(std::string(row.file) + " " + row.edit + " at line " + std::to_string(row.line));
        expect_refusal(base, "edits", ++k, [&](const fs::path& dir) { edit_lines(dir, row); }, row.file, row.message);
    }
    fs::remove_all(base);
}

TEST(RefusalTable, EachAcceptedEditEndsNormally) {
    const fs::path base = one_year_copy("accepted", "daily");
    const auto unchanged = e2e::ProgramRun::of(e2e::full_program(), "accepted_unchanged", nullptr, base);
    ASSERT_EQ(unchanged.status, 0) << unchanged.out;
    int k = 0;
    for (const AcceptedEditRow& row : kAcceptedEditRows) {
        SCOPED_TRACE(std::string(row.file) + " " + row.edit + " at line " + std::to_string(row.line));
        const auto r = e2e::ProgramRun::of(
            e2e::full_program(), "accepted_" + std::to_string(++k),
            [&](const std::string& dir) { edit_lines(dir, row); }, base);
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_TRUE(r.files.count("fin.fin"));
        if (row.same)
            for (const std::string& d : e2e::byte_differences(unchanged, r)) ADD_FAILURE() << d;
    }
    fs::remove_all(base);
}

TEST(RefusalTable, EachEditOfSeveralLinesEndsAsItsRowSays) {
    const fs::path daily = one_year_copy("several", "daily");
    const fs::path septic = one_year_copy("several_septic", "daily");
    copies::septic(septic.string());
    const auto unchanged_daily = e2e::ProgramRun::of(e2e::full_program(), "several_unchanged", nullptr, daily);
    const auto unchanged_septic = e2e::ProgramRun::of(e2e::full_program(), "several_septic_unchanged", nullptr, septic);
    ASSERT_EQ(unchanged_daily.status, 0) << unchanged_daily.out;
    ASSERT_EQ(unchanged_septic.status, 0) << unchanged_septic.out;
    int k = 0;
    for (const SeveralEditsRow& row : kSeveralEditsRows) {
        SCOPED_TRACE(row.name);
        const fs::path& base = row.septic ? septic : daily;
        const auto edit = [&](const fs::path& dir) {
            for (const FileEdit& e : row.edits) apply_file_edit(dir, e);
        };
        if (row.message == nullptr) {
            const auto r = e2e::ProgramRun::of(
                e2e::full_program(), "several_" + std::to_string(++k), [&](const std::string& dir) { edit(dir); },
                base);
            EXPECT_EQ(r.status, 0) << r.out;
            EXPECT_TRUE(r.files.count("fin.fin"));
            for (const std::string& d : e2e::byte_differences(row.septic ? unchanged_septic : unchanged_daily, r))
                ADD_FAILURE() << d;
            continue;
        }
        expect_refusal(base, "several", ++k, edit, row.edits.front().file, row.message);
    }
    fs::remove_all(daily);
    fs::remove_all(septic);
}

}  // namespace
}  // namespace zelk
