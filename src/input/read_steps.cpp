#include "input/read_steps.h"

#include <cstdio>
#include <string>

#include "state/parm.h"
#include "support/fatal.h"
#include "support/numeric.h"
#include "support/units.h"

namespace zelk::startup_io {

void terminal_line(std::string_view text) {
    std::fputc(' ', stdout);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void input_error(const Unit& u, std::string_view what) {
    std::string m = "input error on unit " + std::to_string(u.number()) + ", file \"" + u.name() + "\"";
    if (u.line_number() > 0) m += ", line " + std::to_string(u.line_number());
    m += ": ";
    m += what;
    fatal(m);
}

void check_temperature_lag(const Unit& u, int set, float lag) {
    constexpr int kMaxLagDays = 30;  // days of air temperature kept
    const int days = itrunc(lag);
    if (days < 1 || days > kMaxLagDays) {
        input_error(u, "stream temperature parameter set " + std::to_string(set) +
                           " averages the air temperature over " + std::to_string(days) + " days; 1 to " +
                           std::to_string(kMaxLagDays) + " are allowed");
    }
}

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

void skip_line(Unit& u) { u.req_skip(1); }

bool skip_line_opt(Unit& u) { return u.skip_lines(1) == ReadStatus::ok; }

int register_pesticide(Parm& p, const Unit& u, int number) {
    for (int k = 1; k < p.npmx; ++k) {
        if (p.npno(k) == number) return p.nope(number);
    }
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
