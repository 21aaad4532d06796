// Small steps shared by the start-up readers of the basin file, the
// databases and the basin-wide side files.
#pragma once

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace zelk {

class Unit;
struct Parm;
enum class BasinFile;

namespace startup_io {

// An entry number not yet read: set before a read, so that an unreadable
// number can be told from a number of 0 (which ends a database).
inline constexpr int kUnread = INT_MIN;

// One free-format line on the terminal: a blank, then the text.
void terminal_line(std::string_view text);

// Ends the run with a message about the input file of unit u: its name, the
// line (the line last read when `line` is 0) and what is wrong with it.
[[noreturn]] void input_error(const Unit& u, std::string_view what, int line = 0);

// Ends the run when the file of unit u does not exist; `what` names the kind
// of file ("plant growth database").
void require_existing(const Unit& u, std::string_view what);

// Replaces x by the default d when x < threshold (below) or when
// x <= threshold (at_most).
inline void below(float& x, float threshold, float d) {
    if (x < threshold) x = d;
}
inline void at_most(float& x, float threshold, float d) {
    if (x <= threshold) x = d;
}

// Each positive value below `threshold` becomes 0, so that a default for 0
// takes it: a value too small to divide by.
inline void zero_below(float threshold, std::initializer_list<float*> values) {
    for (float* v : values) {
        if (*v > 0.0f && *v < threshold) *v = 0.0f;
    }
}

// Share of a store left after a day at half-life h (days), exp(-0.693 / h):
// 0 for a half-life of 0 or less, and for one shorter than a thousandth of
// a day, of which nothing is left in single precision either (the division
// would overflow for the shortest).
inline float day_share_left(float h) {
    return h >= 0.001f ? std::exp(-0.693f / h) : 0.0f;
}

// Sequence number of pesticide `number` among the pesticides in use,
// registering it (npno, nope, npmx) the first time an HRU file names it.
// A full table ends the run naming the file of unit u.
int register_pesticide(Parm& p, const Unit& u, int number);

// Ends the run, naming the file of unit u, when stream temperature
// parameter set `set` averages the air temperature over fewer than 1 or
// more than 30 days (its 8th value, `lag`, taken as a whole number).
void check_temperature_lag(const Unit& u, int set, float lag);

// Ends the run, naming the file and line of unit u, when a number read from
// it is outside lo..hi: "<what> <number> is outside lo..hi[, <note>]". The
// line is the line last read, or `line` where given (a value of a read
// that ran over several lines: Unit::list_line).
void check_range(const Unit& u, std::string_view what, std::int64_t number, std::int64_t lo,
                 std::int64_t hi, std::string_view note = {}, int line = 0);
// The admissible values of one real input variable, named as its file
// labels it. Each reader keeps the bounds of its file family in one table
// next to it; a bound that has no meaning for the variable is +-kNoBound.
struct Bound {
    std::string_view name;  // the file's label of the variable ("RCHRG_DP")
    float lo;
    float hi;
};
inline constexpr float kNoBound = 3.0e38f;

// Ends the run, naming the file and line of unit u (the line last read, or
// `line` where given), when v is not a finite number or lies outside
// b.lo..b.hi: "RCHRG_DP 1e+38 is outside 0 to 1". `where` names an element
// of a line that holds several ("layer 3"), shown after the name.
void check_bound(const Unit& u, const Bound& b, float v, std::string_view where = {}, int line = 0);
// The same for the n values of a line, `stride` apart; element k (from 0)
// is "<word> <first + k>".
void check_bounds(const Unit& u, const Bound& b, const float* v, int n, std::string_view word, int first = 1,
                  std::ptrdiff_t stride = 1);
// The twelve monthly values of a line, `stride` apart: "month 1" .. "month 12".
void check_months(const Unit& u, const Bound& b, const float* v, std::ptrdiff_t stride = 1);

// A free-format value of one line, held to b once read: the line must be
// there (req_bounded), or may end the file (keep_bounded: false at the end).
void req_bounded(Unit& u, float& v, const Bound& b);
bool keep_bounded(Unit& u, float& v, const Bound& b);

// Ends the run, naming the line last read from unit u (or `line`), when
// `month`, labelled `name`, is not a month from `first` (0 where a file may
// leave it 0) to 12.
void check_month(const Unit& u, std::string_view name, int month, int first = 1, int line = 0);

// Ends the run, naming the line last read from unit u, when `month` and
// `day` give no date: a month outside first_month..12, or a day that its
// month has not (in a year of 366 days: 29 February is a date, 30 February
// is not). With first_month 0, a month of 0 stands for no date and its day
// is not looked at.
void check_date(const Unit& u, int month, int day, int first_month = 1);

// The same for a number that indexes a table of `largest` entries from 1.
inline void check_number(const Unit& u, std::string_view what, std::int64_t number,
                         std::int64_t largest, std::string_view note = {}) {
    check_range(u, what, number, 1, largest, note);
}

// Ends the run, naming the file of unit u, when the n HRUs of subbasin i
// numbered from `first` go past an HRU table of `limit` entries.
void check_hru_range(const Unit& u, int i, std::int64_t first, std::int64_t n, std::int64_t limit);

// Ends the run, naming the line last read from unit u (or `line`; u uses
// the plant as `use`, "the initial land cover"), when plant `plant` is an
// entry of the plant growth database that cannot be used.
void check_plant(const Parm& p, const Unit& u, int plant, std::string_view use, int line = 0);

// Ends the run, naming line `line` of unit u (0: the line last read), when
// `number`, which u gives as `what` ("tillage number"), is no entry of
// database `db`, whose tables hold `largest` entries from 1: a number
// beyond its tables, a number that none of its entries gave (the file
// numbers its entries otherwise, or an entry number that ends the
// database comes before it), the number of an entry that the end of the
// file cut short, or any number of a database that holds no entry. The
// message names the database, the line of file.cio that named it and,
// where its reader noted it, why the number is not there.
void check_database_number(const Parm& p, const Unit& u, BasinFile db, std::string_view what, std::int64_t number,
                           std::int64_t largest, int line = 0);

// The same for plant `plant` of the plant growth database.
void check_plant_number(const Parm& p, const Unit& u, std::string_view what, int plant, int line = 0);

// Where a file name was read: "<kind> \"<file>\", line <n>" for the line
// last read from unit `from` (kind: "subbasin file", ...).
std::string name_origin(const Unit& from, std::string_view kind);

// Opens plain unit `unit` for reading on `name`, noting where the name was
// read, so that a required read from a missing or unnamed file says so.
Unit& open_named(Parm& p, int unit, std::string_view name, const Unit& from, std::string_view kind);

// Passes over one line that must be there.
void skip_line(Unit& u);
// Passes over one line; false at the end of the file.
bool skip_line_opt(Unit& u);

}  // namespace startup_io
}  // namespace zelk
