// Small steps shared by the start-up readers of the basin file, the
// databases and the basin-wide side files.
#pragma once

#include <climits>
#include <string_view>

namespace zelk {

class Unit;
struct Parm;

namespace startup_io {

// An entry number not yet read: set before a read, so that an unreadable
// number can be told from a number of 0 (which ends a database).
inline constexpr int kUnread = INT_MIN;

// One free-format line on the terminal: a blank, then the text.
void terminal_line(std::string_view text);

// Ends the run with a message about the input file of unit u: its name, the
// line last read and what is wrong with it.
[[noreturn]] void input_error(const Unit& u, std::string_view what);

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

// Sequence number of pesticide `number` among the pesticides in use,
// registering it (npno, nope, npmx) the first time an HRU file names it.
// A full table ends the run naming the file of unit u.
int register_pesticide(Parm& p, const Unit& u, int number);

// Ends the run, naming the file of unit u, when stream temperature
// parameter set `set` averages the air temperature over fewer than 1 or
// more than 30 days (its 8th value, `lag`, taken as a whole number).
void check_temperature_lag(const Unit& u, int set, float lag);

// Passes over one line that must be there.
void skip_line(Unit& u);
// Passes over one line; false at the end of the file.
bool skip_line_opt(Unit& u);

}  // namespace startup_io
}  // namespace zelk
