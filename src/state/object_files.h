// The input files of each object, as the master file, fig.fig and the
// subbasin files name them, for the messages that send a user to the files
// of an HRU, subbasin, reach or reservoir whose values went wrong; and the
// line of each HRU file that gave the HRU's area fraction, which the check
// of the fractions after the input names.
//
// Set by the readers where they read the names and never changed after the
// input; none of it is a value of the model, so the record's census,
// initial values and snapshot leave it out.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;
struct Parm;

struct ObjectFiles {
    // Each column lists the files of one object in the order they were
    // read, blank after the last.
    Array2<Text<13>> hru_files;    // (8, mhru): .hru, .mgt, .sol, .chm, .gw, .ops, .sep, .sdr
    Array2<Text<13>> sub_files;    // (4, msub): .sub, .wgn, .pnd, .wus
    Array2<Text<13>> rch_files;    // (2, reach): .rte, .swq
    Array2<Text<13>> res_files;    // (2, mres): .res, .lwq
    Array1<Text<13>> basin_files;  // (10): fig.fig, basin file, databases, water-quality file
    // The line of each HRU's .hru file that gave its HRU_FR (0: none read).
    Array1<int> hru_fr_line;  // (mhru)
    Array1<int> command_lines;     // (mhyd): the line of the routing command file of each command
    // The line of file.cio that named each of the files of BasinFile, by
    // its place (0: not noted).
    std::array<int, 9> basin_file_lines{};

    void allocate(ArrayMaker& make, const Extents& e);

    // visit_arrays of the record leaves this group out (see above); the
    // release of the record's storage visits it.
    template <class V>
    void visit_arrays(V&& v) {
        v("hru_files", hru_files);
        v("sub_files", sub_files);
        v("rch_files", rch_files);
        v("res_files", res_files);
        v("basin_files", basin_files);
        v("hru_fr_line", hru_fr_line);
        v("command_lines", command_lines);
    }
};

// Adds `name` (unless blank) after the last file of column n of `files`;
// a column outside the table or already full keeps what it has.
void note_file(Array2<Text<13>>& files, int n, std::string_view name);
void note_file(Array1<Text<13>>& files, std::string_view name);

// The files every HRU line of a subbasin file names, in their places of
// hru_files; the text of one ("" when none was noted).
enum class HruFile { hru = 1, mgt, sol, chm, gw };
std::string hru_file(const Parm& p, int j, HruFile f);

// The files the master file names first, in their places of basin_files
// (each must be named, so the places are fixed); the text of one ("" when
// none was noted). The septic database, which file.cio may leave unnamed,
// has no fixed place: its name is the record's septdb, and only its line
// is noted here.
enum class BasinFile { fig = 1, basin, plant, till, pest, fert, urban, septic };
std::string basin_file(const Parm& p, BasinFile f);
// Notes file f of the master file, named on its line `line`, in its place.
void note_basin_file(Parm& p, BasinFile f, std::string_view name, int line);
// "the <kind> database \"<file>\" (file.cio line <n>)" ("" when the file
// was not noted; without the line when that was not).
std::string database_named(const Parm& p, BasinFile f, std::string_view kind);
// "the entries of " and the above, for a message about a number beyond a
// database ("" when the file was not noted).
std::string database_entries(const Parm& p, BasinFile f, std::string_view kind);

// "routing command file \"fig.fig\", line 33" for command e of the command
// table ("routing command file" alone for a table not read from a file).
std::string command_place(const Parm& p, int e);

// The objects whose files a message names.
enum class ObjectKind { hru, subbasin, reach, reservoir };

// "HRU 5 (subbasin 1)", "reach 3", ...
std::string object_name(const Parm& p, ObjectKind kind, int n);

// The first file of object n, the one the others are named in or beside:
// its .hru, .sub, .rte or .res file ("" when none was noted).
std::string object_file(const Parm& p, ObjectKind kind, int n);

// The files of object n, for an HRU those of its subbasin as well, for a
// subbasin those of its first few HRUs: "the files of HRU 5: a.hru, a.mgt,
// ...; of its subbasin 1: a.sub, ..." (empty when none were read).
std::string files_of(const Parm& p, ObjectKind kind, int n);

// The files every object takes values from: "file.cio, fig.fig,
// basins.bsn, plant.dat, ...".
std::string basin_wide_files(const Parm& p);

// Where to look for the cause of a wrong value of object n: its files,
// then "and the basin-wide files: file.cio, ...".
std::string files_to_check(const Parm& p, ObjectKind kind, int n);

}  // namespace zelk
