// Mutants of a project: copies in which one number of one input file is
// replaced by a value a user might mistype (NaN, 1e38, 1e-38, -99999, *, 0,
// ...), or one line blanked, or two numbers of one file replaced,
// each run by a program with a guard against hangs, and what each run is
// expected to do: end normally with finite tables, or end on an error whose
// message names the file that was changed.
#pragma once

#include <cstdint>
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zelk::mutation {

// One number of a file: line (from 1) and its columns [begin, end).
struct Token {
    int line = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The numbers of the lines of an input file: blank- or comma-separated
// fields that read as numbers, up to the "|" that starts a line's label.
std::vector<Token> numeric_tokens(const std::vector<std::string>& lines);

// The line with columns [begin, end) replaced by `text`, right-aligned to
// the end of the old field: a shorter text is padded with blanks on its
// left, a longer one takes the blanks to the field's left (keeping one
// blank after any earlier field) and moves the rest of the line only when
// there are not enough of them.
std::string put_in_place(const std::string& line, std::size_t begin, std::size_t end, const std::string& text);

// The values a mutant puts in place of a number: mistyped ones (NaN, *,
// -99999, ...), values near zero (1e-38, -1e-38, 1e-45), huge ones (1e15,
// 1e38, ...), integers just past the 32-bit range and inf.
extern const std::vector<std::string> kValues;

// A number of a file and its new text.
struct Change {
    int line = 0;            // from 1; 0: no change
    std::size_t column = 0;  // from 1, where the old field begins
    std::string original;    // the old field
    std::string value;       // the new text
};

// A mutant: one number of a file replaced, or one line of it blanked
// (`value` empty, `original` the whole line, column 1), or two numbers of
// the file replaced (`second`).
struct Mutant {
    int number = 0;         // from 1, in drawing order
    std::string copy;       // the copy of the project it belongs to ("" when a run has one project)
    std::string file;       // name of the changed file in the project
    int line = 0;           // from 1
    std::size_t column = 0; // from 1, where the old field begins
    std::string original;   // the old field
    std::string value;      // the new text
    Change second;          // a second number of the same file
    int threads = 1;        // ZELK_THREADS of its run
};

// `count` different mutants of the text input files of `project`, drawn
// with `seed`: a file family (the files of one extension, or one database
// or side file), a file of it, a number of it and a value (or a blanked
// line, or a second number of the file and its value), each uniformly.
// The words of the run title (lines 3 to 5 of file.cio) are not numbers.
// The same seed draws the same mutants on every machine.
std::vector<Mutant> draw(const std::filesystem::path& project, std::uint64_t seed, int count);

// The copies of a project a campaign draws from, by name, each with its
// folder.
using Copies = std::vector<std::pair<std::string, std::filesystem::path>>;

// `count` mutants spread evenly over the copies (the first copies take one
// more when the count does not divide), each copy drawn with a seed of its
// own made from `seed`, numbered in one sequence.
std::vector<Mutant> draw(const Copies& copies, std::uint64_t seed, int count);

// The copies of the example a campaign runs: "daily" (the example), "hourly"
// (sub-daily steps of 60 minutes), "carbon1" and "carbon2" (the carbon
// models, the second with its daily files), "measured" (measured
// precipitation, temperature, radiation, humidity and wind records).
const std::vector<std::string>& copy_names();
// The copies named by a text: one name, several separated by commas, or
// "all"; an unknown name is a test failure and is left out.
std::vector<std::string> copies_named(const std::string& text);
// Copy `name` of the example in `dir`, over three years (the first a
// warm-up year).
void make_copy(const std::string& name, const std::filesystem::path& dir);

// Writes the mutant into the copy of the project in `dir`.
void apply(const Mutant& m, const std::filesystem::path& dir);

enum class Outcome {
    normal,         // status 0, "fin.fin", tables free of values that are not numbers
    refused,        // status not 0, a message naming the changed file
    long_run,       // still printing its progress lines when stopped
    hang,           // stopped after printing nothing for the stall time
    memory,         // stopped when its resident memory passed the limit
    signal,         // ended by a signal it was not sent by the guard
    sanitizer,      // a sanitizer, trap or bounds report
    bad_tables,     // a normal end with a field that is not a number, or no "fin.fin"
    unnamed_error,  // status not 0 but the message names no changed file
};
const char* outcome_name(Outcome o);
bool is_failure(Outcome o);

struct Limits {
    double stall_seconds = 20;  // no new terminal text for this long: a hang
    double most_seconds = 60;   // a run still printing after this long: a long run
    double memory_mb = 4096;    // a run holding more memory is stopped (the machine is shared)
};

struct Result {
    Mutant mutant;
    Outcome outcome = Outcome::normal;
    int status = 0;        // exit status, or the signal number
    std::string detail;    // what was wrong (the bad fields, the signal)
    std::string last_lines;  // the last lines the program printed
};

// Runs `program` (a path) in `dir`, a copy of a project, with ZELK_THREADS
// `threads`, and classes its end. `changed` is the file name the message of
// an error must hold.
Result run_in(const std::string& program, const std::filesystem::path& dir, const std::string& changed,
              int threads, const Limits& limits);

// Every mutant run in its own copy of `project` (under `work`), `workers` at
// a time; the results in the mutants' order.
std::vector<Result> run_all(const std::string& program, const std::filesystem::path& project,
                            const std::filesystem::path& work, const std::vector<Mutant>& mutants, int workers,
                            const Limits& limits);
// The same, each mutant in a copy of the project of its copy.
std::vector<Result> run_all(const std::string& program, const Copies& copies, const std::filesystem::path& work,
                            const std::vector<Mutant>& mutants, int workers, const Limits& limits);

// The number of results of each outcome.
std::map<Outcome, int> tally(const std::vector<Result>& results);

// One result as text: the mutant (copy, file, line, column, old and new
// text, threads), its outcome, the detail and the program's last lines.
std::string describe(const Result& r);

// The summary figures of a campaign, one per line.
std::string summary(const std::vector<Result>& results);

}  // namespace zelk::mutation
