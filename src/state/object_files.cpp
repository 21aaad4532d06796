// The input files of each object and the texts that name them.
#include "state/object_files.h"

#include <algorithm>

#include "state/extents.h"
#include "state/parm.h"

namespace zelk {

namespace {

// Keeps the input file names of each object and turns them into text for messages. Names enter
// through note_file, which fills the first blank place, or note_basin_file, which writes to a
// fixed place. The readers below start from those tables, and files_to_check joins the results of
// files_of and basin_wide_files into one sentence. A table not created, an object out of range or
// a name not noted gives shorter or empty text, so a message can be built at any stage of the
// input.
constexpr int kHruFiles = 8;
constexpr int kSubFiles = 4;
constexpr int kReachFiles = 2;
constexpr int kResFiles = 2;
constexpr int kBasinFiles = 10;
// A subbasin's message names the files of at most this many of its HRUs.
constexpr int kHrusNamed = 4;

// Tests created() before the bounds, so callers may pass any n, even before allocate has run.
bool in_column(const Array2<Text<13>>& files, int n) {
    return files.created() && n >= files.lbound(2) && n <= files.ubound(2);
}

// "a, b, c" of column n (empty when it holds none).
std::string list_of(const Array2<Text<13>>& files, int n) {
    std::string s;
    if (!in_column(files, n)) return s;
    for (int k = 1; k <= files.extent(1); ++k) {
        // Stopping at the first blank relies on note_file filling a column from the top without
        // gaps; a name after a gap would not be listed.
        if (files(k, n).blank()) break;
        if (!s.empty()) s += ", ";
        s += files(k, n).str();
    }
    return s;
}

void add_part(std::string& s, const std::string& what, const std::string& list) {
    // Dropping an empty list together with its label lets callers add parts unconditionally, with
    // no stray label or separator.
    if (list.empty()) return;
    if (!s.empty()) s += "; ";
    s += what + ": " + list;
}

}  // namespace

void ObjectFiles::allocate(ArrayMaker& make, const Extents& e) {
    make(hru_files, "hru_files", kHruFiles, e.mhru);
    make(sub_files, "sub_files", kSubFiles, e.msub);
    make(rch_files, "rch_files", kReachFiles, e.msub_mch_1);
    make(res_files, "res_files", kResFiles, e.mres);
    make(basin_files, "basin_files", kBasinFiles);
    make(hru_fr_line, "hru_fr_line", e.mhru);
    make(command_lines, "command_lines", e.mhyd);
}

void note_file(Array2<Text<13>>& files, int n, std::string_view name) {
    // An empty name takes no row, so the names read after it move up one; hru_file, which reads by
    // fixed row, needs the first five names of an HRU noted in HruFile order with none left out.
    if (name.empty() || !in_column(files, n)) return;
    for (int k = 1; k <= files.extent(1); ++k) {
        if (!files(k, n).blank()) continue;
        files(k, n) = name;
        return;
    }
}

void note_file(Array1<Text<13>>& files, std::string_view name) {
    if (name.empty() || !files.created()) return;
    for (int k = 1; k <= files.extent(1); ++k) {
        // A name already listed is not added again. For basin_files, the names with fixed places
        // must be noted before this is called, or a name added here would land in one of those
        // places and be overwritten by note_basin_file.
        if (files(k) == name) return;
        if (!files(k).blank()) continue;
        files(k) = name;
        return;
    }
}

std::string hru_file(const Parm& p, int j, HruFile f) {
    if (!in_column(p.hru_files, j)) return {};
    // The enum value is the row: HruFile::mgt is 2, so HRU 7 reads hru_files(2, 7).
    return p.hru_files(static_cast<int>(f), j).str();
}

std::string basin_file(const Parm& p, BasinFile f) {
    // Septic has the value 8, but row 8 of basin_files is open to whatever note_file adds after
    // the seven fixed names, so the name must come from septdb.
    if (f == BasinFile::septic) return std::string(p.septdb.trimmed());
    const int k = static_cast<int>(f);
    if (!p.basin_files.created() || k > p.basin_files.extent(1)) return {};
    return p.basin_files(k).str();
}

void note_basin_file(Parm& p, BasinFile f, std::string_view name, int line) {
    const int k = static_cast<int>(f);
    if (f == BasinFile::septic) {
        // Only the line is kept; writing the name to row 8 could replace another file. Index 8 is
        // the last of the nine elements of basin_file_lines.
        p.basin_file_lines[static_cast<std::size_t>(k)] = line;
        return;
    }
    if (!p.basin_files.created() || k > p.basin_files.extent(1)) return;
    p.basin_files(k) = name;
    p.basin_file_lines[static_cast<std::size_t>(k)] = line;
}

std::string command_place(const Parm& p, int e) {
    std::string s = "routing command file";
    const std::string fig = basin_file(p, BasinFile::fig);
    if (!fig.empty()) s += " \"" + fig + "\"";
    // A line of 0 or less counts as not noted, and the text then ends after the file name.
    if (p.command_lines.created() && e >= 1 && e <= p.command_lines.extent(1) && p.command_lines(e) > 0)
        s += ", line " + std::to_string(p.command_lines(e));
    return s;
}

std::string database_named(const Parm& p, BasinFile f, std::string_view kind) {
    const std::string db = basin_file(p, f);
    if (db.empty()) return {};
    std::string s = "the " + std::string(kind) + " database \"" + db + "\"";
    const int line = p.basin_file_lines[static_cast<std::size_t>(f)];
    if (line > 0) s += " (file.cio line " + std::to_string(line) + ")";
    return s;
}

std::string database_entries(const Parm& p, BasinFile f, std::string_view kind) {
    const std::string db = database_named(p, f, kind);
    if (db.empty()) return {};
    return "the entries of " + db;
}

std::string object_name(const Parm& p, ObjectKind kind, int n) {
    switch (kind) {
        case ObjectKind::hru: {
            const bool known = p.hru_sub.created() && n >= 1 && n <= p.hru_sub.extent(1);
            return "HRU " + std::to_string(n) + (known ? " (subbasin " + std::to_string(p.hru_sub(n)) + ")" : "");
        }
        case ObjectKind::subbasin: return "subbasin " + std::to_string(n);
        case ObjectKind::reach: return "reach " + std::to_string(n);
        case ObjectKind::reservoir: return "reservoir " + std::to_string(n);
    }
    return {};
}

std::string object_file(const Parm& p, ObjectKind kind, int n) {
    const Array2<Text<13>>* files = nullptr;
    switch (kind) {
        case ObjectKind::hru: files = &p.hru_files; break;
        case ObjectKind::subbasin: files = &p.sub_files; break;
        case ObjectKind::reach: files = &p.rch_files; break;
        case ObjectKind::reservoir: files = &p.res_files; break;
    }
    // One check serves all four kinds because files points to the table chosen above.
    if (files == nullptr || !in_column(*files, n)) return {};
    return (*files)(1, n).str();
}

std::string files_of(const Parm& p, ObjectKind kind, int n) {
    std::string s;
    switch (kind) {
        case ObjectKind::hru: {
            add_part(s, "the files of HRU " + std::to_string(n), list_of(p.hru_files, n));
            // A subbasin number outside sub_files is harmless here: list_of returns empty and
            // add_part drops the part.
            if (p.hru_sub.created() && n >= 1 && n <= p.hru_sub.extent(1)) {
                const int sb = p.hru_sub(n);
                add_part(s, "of its subbasin " + std::to_string(sb), list_of(p.sub_files, sb));
            }
            break;
        }
        case ObjectKind::subbasin: {
            add_part(s, "the files of subbasin " + std::to_string(n), list_of(p.sub_files, n));
            if (p.hru1.created() && n >= 1 && n <= p.hru1.extent(1)) {
                const int first = p.hru1(n);
                const int count = p.hrutot(n);
                // With first = 5 and count = 6, HRUs 5 to 8 are named and the text ends with "and
                // of its other 2 HRUs". This needs the HRUs of a subbasin to be numbered
                // consecutively from hru1.
                for (int j = first; j < first + std::min(count, kHrusNamed); ++j)
                    add_part(s, "of its HRU " + std::to_string(j), list_of(p.hru_files, j));
                if (count > kHrusNamed) s += "; and of its other " + std::to_string(count - kHrusNamed) + " HRUs";
            }
            break;
        }
        case ObjectKind::reach: add_part(s, "the files of reach " + std::to_string(n), list_of(p.rch_files, n)); break;
        case ObjectKind::reservoir:
            add_part(s, "the files of reservoir " + std::to_string(n), list_of(p.res_files, n));
            break;
    }
    return s;
}

std::string basin_wide_files(const Parm& p) {
    std::string s = "file.cio";
    if (p.basin_files.created()) {
        // Blanks are skipped rather than ending the loop, since fixed places can leave gaps
        // between names.
        for (int k = 1; k <= p.basin_files.extent(1); ++k)
            if (!p.basin_files(k).blank()) s += ", " + p.basin_files(k).str();
    }
    return s;
}

std::string files_to_check(const Parm& p, ObjectKind kind, int n) {
    std::string s = files_of(p, kind, n);
    // The list always starts with file.cio, so this part is never dropped; "and" is used only when
    // files of the object precede it.
    add_part(s, s.empty() ? "the basin-wide files" : "and the basin-wide files", basin_wide_files(p));
    return s;
}

}  // namespace zelk
