// Runs of the programs in fresh copies of a project, and what the tests
// of whole runs look for in the tables they write: values that are not
// numbers or too wide for their fields, the date and time of the title
// blocks, and the columns that the two programs compute differently.
//
// The programs are those of this build; ZELK_E2E_PROGRAMS (a folder
// holding zelk2012 and zelk2012-static) runs others, for example the
// Release programs in CI.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zelk::e2e {

std::string slurp(const std::filesystem::path& f);
std::vector<std::string> lines_of(const std::string& text);

// Editing a copy of a project: the lines of a file, the file written back
// from its lines, and the file name of the line labelled `label` (13
// columns, then the label; a test failure when the file has no such line).
std::vector<std::string> read_lines(const std::filesystem::path& f);
void write_lines(const std::filesystem::path& f, const std::vector<std::string>& lines);
void set_name(const std::filesystem::path& f, const std::string& label, const std::string& name);

// The program `name` ("zelk2012" or "zelk2012-static"): of ZELK_E2E_PROGRAMS
// when it is set, else `built`.
std::string program(const char* name, const char* built);
std::string full_program();
std::string early_program();

// The example project of the source tree.
std::filesystem::path example_project();

// The setting named `name` of a table of settings (each with a `name`); a
// test failure, and the first setting, when there is none.
template <class Setting>
const Setting& setting_named(const std::vector<Setting>& all, const std::string& name) {
    for (const Setting& s : all)
        if (s.name == name) return s;
    ADD_FAILURE() << "no setting " << name;
    return all.front();
}

// One run of a program in a fresh copy of a project.
struct ProgramRun {
    int status = -1;
    std::string out;                            // the terminal text
    std::map<std::string, std::string> files;  // every file the run wrote

    // `edit` makes a variant of the copy (its folder given) before the run.
    static ProgramRun of(const std::string& exe, const std::string& tag,
                         const std::function<void(const std::string& dir)>& edit = nullptr,
                         const std::filesystem::path& project = example_project());
};

// A run of the full program with the walk's threads set to `threads`
// (ZELK_THREADS).
ProgramRun full_run_on_threads(int threads, const std::string& tag,
                               const std::function<void(const std::string& dir)>& edit = nullptr,
                               const std::filesystem::path& project = example_project());

// The files of two runs that are not the same bytes, the date and time of
// the title blocks aside, as failure texts (the first differing line of
// each); a file of one run only is one text.
std::vector<std::string> byte_differences(const ProgramRun& a, const ProgramRun& b);

// The fields in which a value may legitimately not be a number, and the
// fields that the two programs compute differently, by file and column
// title.
extern const std::map<std::string, std::set<std::string>> kMayBeNaN;
extern const std::map<std::string, std::set<std::string>> kVariantColumns;

// Column spans [begin, end) of the titles `names` in the first line of a
// table that holds any of them (right-aligned fields ending where their
// title ends).
std::vector<std::pair<std::size_t, std::size_t>> spans(const std::vector<std::string>& lines,
                                                       const std::set<std::string>& names);
bool in_spans(std::size_t at, const std::vector<std::pair<std::size_t, std::size_t>>& s);

// The text with the date and time of the title blocks replaced.
std::string without_run_time(const std::string& text);

// The fields of result file `name` that are not a number, infinite or a
// field of asterisks, as "line column: field", but the NaN the file may
// hold by rule.
std::vector<std::string> bad_fields(const std::string& name, const std::vector<std::string>& lines);

// The same for every file that run r wrote but the unformatted tables
// (outputb.*), as "<file> line <line> <column>: <field>".
std::vector<std::string> bad_table_fields(const ProgramRun& r);

// The lines (at most `most`) where the tables of two runs differ outside
// the columns the two programs compute differently (and the columns `also`
// of a setting that reaches another such routine, "*" for a whole table
// whose titles do not stand over their values), as failure texts; a
// file missing from `b` or of another length is one text.
std::vector<std::string> table_differences(const ProgramRun& a, const ProgramRun& b, int most = 5,
                                           const std::map<std::string, std::set<std::string>>& also = {});

}  // namespace zelk::e2e
