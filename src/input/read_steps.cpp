/*
 * Checks the values that the start-up readers take from their files and ends the run at the first
 * bad one, with a message saying where it stands. A failed check composes its own text and passes
 * it to input_error, which puts unit, file and line in front and calls fatal. Unless a line is
 * passed in, the position comes from the unit at that moment, so a check has to run before the
 * next line is read. Database numbers are judged by the entry notes kept in Parm, so the database
 * in question must be read first. A few helpers pass over lines, open named files and number the
 * pesticides in use.
 */
#include "input/read_steps.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "state/parm.h"
#include "support/fatal.h"
#include "support/numeric.h"
#include "support/units.h"

namespace zelk::startup_io {

// The text is written by its length because a string_view need not end in a null character. The
// flush brings the line out at once, even when stdout is buffered into a pipe or file.
void terminal_line(std::string_view text) {
    std::fputc(' ', stdout);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// A line of 0 or below stands for the unit's current line. If that is not positive either, the
// message leaves the line out.
void input_error(const Unit& u, std::string_view what, int line) {
    if (line <= 0) line = u.line_number();
    std::string m = "input error on unit " + std::to_string(u.number()) + ", file \"" + u.name() + "\"";
    if (line > 0) m += ", line " + std::to_string(line);
    m += ": ";
    m += what;
    fatal(m);
}

// Calls fatal directly, since a file that was not opened has no line to report. With an empty
// name, the unit number is all that can identify the file.
void require_existing(const Unit& u, std::string_view what) {
    if (!u.is_open() || u.missing()) {
        std::string m(what);
        if (u.name().empty()) {
            m += " is not named (unit " + std::to_string(u.number()) + ")";
        } else {
            m += " \"" + u.name() + "\" does not exist";
        }
        fatal(m);
    }
}

// Both ends belong to the range: for 0..2, the numbers 0 and 2 pass and 3 ends the run.
void check_range(const Unit& u, std::string_view what, std::int64_t number, std::int64_t lo,
                 std::int64_t hi, std::string_view note, int line) {
    if (number >= lo && number <= hi) return;
    std::string m = std::string(what) + " " + std::to_string(number) + " is outside " + std::to_string(lo) +
                    ".." + std::to_string(hi);
    if (!note.empty()) {
        m += ", ";
        m += note;
    }
    input_error(u, m, line);
}

constexpr int kMonths = 12;

void check_month(const Unit& u, std::string_view name, int month, int first, int line) {
    check_range(u, name, month, first, kMonths, {}, line);
}

// first_month must be 0 or 1; a lower value would let a negative month through to index before the
// start of kDays.
void check_date(const Unit& u, int month, int day, int first_month) {
    constexpr int kDays[kMonths] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    check_month(u, "month", month, first_month);
    // Must come before the day check, which would otherwise read kDays[-1].
    if (month == 0) return;
    check_range(u, "day", day, 1, kDays[month - 1], "the days of month " + std::to_string(month));
}

void check_bound(const Unit& u, const Bound& b, float v, std::string_view where, int line) {
    if (std::isfinite(v) && v >= b.lo && v <= b.hi) return;
    std::string m(b.name);
    if (!where.empty()) {
        m += " (";
        m += where;
        m += ")";
    }
    m += " " + shown_value(v);
    // An open side is left out of the message: with bounds -kNoBound to 1, a value of 1.5 is
    // reported as above 1.
    if (!std::isfinite(v)) {
        m += " is not a finite number";
    } else if (b.hi >= kNoBound) {
        m += " is below " + shown_value(b.lo);
    } else if (b.lo <= -kNoBound) {
        m += " is above " + shown_value(b.hi);
    } else {
        m += " is outside " + shown_value(b.lo) + " to " + shown_value(b.hi);
    }
    input_error(u, m, line);
}

void req_bounded(Unit& u, float& v, const Bound& b) {
    u.req_list(v);
    check_bound(u, b, v);
}

// At the end of the file v goes unchecked, so the caller answers for the value it then holds.
bool keep_bounded(Unit& u, float& v, const Bound& b) {
    if (!u.keep_list(v)) return false;
    check_bound(u, b, v);
    return true;
}

void check_bounds(const Unit& u, const Bound& b, const float* v, int n, std::string_view word, int first,
                  std::ptrdiff_t stride) {
    for (int k = 0; k < n; ++k) {
        const float x = v[k * stride];
        // Repeats the test of check_bound so that the label is built only for a failing element.
        // The two conditions must stay alike: if this one were stricter, check_bound would return
        // and the value would pass.
        if (std::isfinite(x) && x >= b.lo && x <= b.hi) continue;
        check_bound(u, b, x, std::string(word) + " " + std::to_string(first + k));
    }
}

void check_months(const Unit& u, const Bound& b, const float* v, std::ptrdiff_t stride) {
    check_bounds(u, b, v, kMonths, "month", 1, stride);
}

// The whole part of lag is what counts, so 30.9 passes as 30 and 0.9 fails as 0. lag must be
// finite and of a size that fits an integer; read_temperature_sets makes sure of this with
// check_bound first.
void check_temperature_lag(const Unit& u, int set, float lag) {
    constexpr int kMaxLagDays = 30;  // days of air temperature kept
    check_range(u, "stream temperature parameter set " + std::to_string(set) + ": air temperature lag of",
                itrunc(lag), 1, kMaxLagDays, "days");
}

// A subbasin without HRUs passes whatever its first number is. Otherwise the last HRU is first + n
// - 1: 3 HRUs from 5 end at 7, which fails with a limit of 6. The 64-bit arguments keep that sum
// from overflowing for int-sized input.
void check_hru_range(const Unit& u, int i, std::int64_t first, std::int64_t n, std::int64_t limit) {
    if (n < 1 || (first >= 1 && first + n - 1 <= limit)) return;
    input_error(u, "subbasin " + std::to_string(i) + " has HRUs " + std::to_string(first) + " to " +
                       std::to_string(first + n - 1) + "; the HRU table holds " + std::to_string(limit));
}

// An unusable entry ends the run only once something uses the plant. Whether the number is an
// entry at all is the business of check_plant_number.
void check_plant(const Parm& p, const Unit& u, int plant, std::string_view use, int line) {
    const UnusablePlant* bad = p.unusable_plant(plant);
    if (bad == nullptr) return;
    std::string m(use);
    m += " is plant " + std::to_string(plant) + " (" + p.cpnm(plant).str() + "), whose entry at line " +
         std::to_string(bad->line) + " of the plant growth database \"" + bad->database +
         "\" cannot be used: " + bad->why;
    input_error(u, m, line);
}

namespace {

// The entries that database `db` holds, as its reader noted them.
const DatabaseEntries& entries_of(const Parm& p, BasinFile db) {
    switch (db) {
        case BasinFile::plant: return p.plant_entries;
        case BasinFile::till: return p.till_entries;
        case BasinFile::pest: return p.pest_entries;
        case BasinFile::fert: return p.fert_entries;
        case BasinFile::urban: return p.urban_entries;
        case BasinFile::septic: return p.septic_entries;
        case BasinFile::fig:
        case BasinFile::basin: break;
    }
    // There is no reference to return for fig and basin, so this relies on fatal not returning.
    fatal("internal error: file " + std::to_string(static_cast<int>(db)) + " of file.cio is no database");
}

// The kind of database `db` in messages: "the <kind> database".
std::string_view database_kind(BasinFile db) {
    switch (db) {
        case BasinFile::plant: return "plant growth";
        case BasinFile::till: return "tillage";
        case BasinFile::pest: return "pesticide";
        case BasinFile::fert: return "fertilizer";
        case BasinFile::urban: return "urban";
        case BasinFile::septic: return "septic";
        case BasinFile::fig:
        case BasinFile::basin: break;
    }
    return "input";
}

}  // namespace

void check_database_number(const Parm& p, const Unit& u, BasinFile db, std::string_view what, std::int64_t number,
                           std::int64_t largest, int line) {
    const DatabaseEntries& held = entries_of(p, db);
    const bool in_tables = number >= 1 && number <= largest;
    // The range test comes first, so a 64-bit number beyond the tables is not narrowed to int.
    if (in_tables && held.holds(static_cast<int>(number))) return;
    const std::string_view kind = database_kind(db);
    // Past the tables, the reason the reader noted is told in place of the
    // tables' size when there is one: the number is that of the entry cut
    // short, or the database holds none.
    const bool cut = held.read && held.cut_line > 0 && number == held.cut_number;
    const bool none = held.read && held.numbers.empty();
    // Does not return: number is known to lie outside 1..largest here. Below this line it is in
    // the tables, or is the cut entry, or the database is empty.
    if (!in_tables && !cut && !none) check_range(u, what, number, 1, largest, database_entries(p, db, kind), line);
    const std::string named = database_named(p, db, kind);
    const std::string n = std::to_string(number);
    // A fixed-format entry number reads a blank field as 0.
    const char* ends = db == BasinFile::plant ? "a number below 1 ends the database"
                                              : "a number of 0, or none, ends the database";
    const auto at = [](int l) { return " at line " + std::to_string(l); };
    std::string m = std::string(what) + " " + n + " is not in " +
                    (named.empty() ? "the " + std::string(kind) + " database" : named);
    // The cut entry goes before the empty database, as both can hold at once. If the only entry,
    // numbered 3, is cut short, asking for 3 ends here, while asking for 5 takes the next branch.
    if (cut) {
        m += ", whose last entry, numbered " + n + at(held.cut_line) + ", is cut short by the end of the file";
    } else if (none) {
        m += ", which holds no entry";
        if (held.end_line > 0) {
            m += ": its first entry," + at(held.end_line) + ", is numbered " + std::to_string(held.end_number) +
                 " (" + ends + ")";
        } else if (held.cut_line > 0) {
            m += ": its only entry, numbered " + std::to_string(held.cut_number) + at(held.cut_line) +
                 ", is cut short by the end of the file";
        }
    } else if (held.end_line > 0) {
        m += ", whose entries end" + at(held.end_line) + " with an entry numbered " + std::to_string(held.end_number) +
             " (" + ends + ")";
    } else {
        m += ": none of its entries has that number";
    }
    input_error(u, m, line);
}

void check_plant_number(const Parm& p, const Unit& u, std::string_view what, int plant, int line) {
    check_database_number(p, u, BasinFile::plant, what, plant, p.bio_e.extent(1), line);
}

// Takes the line number at the call, so it must run before another line is read from that unit.
std::string name_origin(const Unit& from, std::string_view kind) {
    std::string m(kind);
    m += " \"" + from.name() + "\", line " + std::to_string(from.line_number());
    return m;
}

Unit& open_named(Parm& p, int unit, std::string_view name, const Unit& from, std::string_view kind) {
    // Given at the opening, so that a name that cannot be opened says
    // where it was given too.
    return p.units.open_read(unit, name, name_origin(from, kind));
}

void skip_line(Unit& u) { u.req_skip(1); }

bool skip_line_opt(Unit& u) { return u.skip_lines(1) == ReadStatus::ok; }

// npmx is the next free place, one more than the pesticides in use, so the search stops before it.
// npno leads from place to pesticide number and nope back again: with npmx at 3, a new number 17
// gives npno(3) = 17, nope(17) = 3 and npmx 4. The number must be a valid index of nope, which is
// not tested here.
int register_pesticide(Parm& p, const Unit& u, int number) {
    for (int k = 1; k < p.npmx; ++k) {
        if (p.npno(k) == number) return p.nope(number);
    }
    // Tested after the search, so a pesticide already registered is still found when the table is
    // full.
    if (p.npmx < 1 || p.npmx > p.npno.extent(1)) {
        input_error(u, "more pesticides in use than the " + std::to_string(p.npno.extent(1)) +
                           " the pesticide tables hold");
    }
    p.npno(p.npmx) = number;
    p.nope(number) = p.npmx;
    p.npmx += 1;
    return p.nope(number);
}

}  // namespace zelk::startup_io
