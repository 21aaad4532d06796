// Release rules shared by the daily and the sub-daily reservoir balance.
//
// Reads: the reservoir's br1, br2, ndtargr, starg, iflod1r, iflod2r, res_pvol, res_evol (m3),
// res_sub, sub_sw, sub_sumfc (mm), i_mo; for method 5 bcoef, ccoef, acoef,
// res_psa (ha), weirc, weirk, weirw; the daily outflow file on unit
// (reservoir_outflow, 350 + reservoir), iida, iyr.
#include "waterbodies/res_rules.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "state/parm.h"
#include "support/fatal.h"
#include "support/layout.h"
#include "support/units.h"
#include "waterbodies/impound_rules.h"

namespace zelk {

namespace {

constexpr int kDailyOutflowBase = 350;

}  // namespace

float res_area(const Parm& p, int jres, float vol) {
    return power_area(p.br1(jres), p.br2(jres), vol);
}

float surplus_days(const Parm& p, int jres) {
    return p.ndtargr(jres) > 0 ? static_cast<float>(p.ndtargr(jres)) : 10.0f;
}

float target_storage(const Parm& p, int jres) {
    const int mon = p.i_mo;
    if (p.starg(mon, jres) > 0.0f) return p.starg(mon, jres);

    if (flood_season(mon, p.iflod1r(jres), p.iflod2r(jres))) return p.res_evol(jres);

    const int sb = p.res_sub(jres);
    return dry_season_target(p.res_pvol(jres), p.res_evol(jres), p.sub_sw(sb), p.sub_sumfc(sb));
}

float measured_daily_outflow(Parm& p, int jres) {
    static const Layout record = compile_layout("(F8.2)");
    Unit& u = p.units.unit(UnitRole::reservoir_outflow, kDailyOutflowBase + jres);
    float flow = 0.0f;
    const ReadStatus st = u.read_fmt(record, flow);
    // A measured outflow is a flow: not negative, and a number far below
    // any river's (1e7 m3/s).
    constexpr float kMaxOutflow = 1.0e7f;
    const bool in_bounds = std::isfinite(flow) && flow >= 0.0f && flow <= kMaxOutflow;
    if (st != ReadStatus::ok || !in_bounds) {
        const std::string where = "reservoir " + std::to_string(jres) + ": the daily outflow file \"" +
                                  u.name() + "\" (unit " + std::to_string(u.number()) + ")";
        const std::string day = "day " + std::to_string(p.iida) + " of " + std::to_string(p.iyr);
        if (st == ReadStatus::end_of_file) fatal(where + " has no record for " + day);
        const std::string line = where + ", line " + std::to_string(u.line_number()) + ": the outflow of " + day;
        if (st != ReadStatus::ok) fatal(line + " cannot be read: \"" + std::string(u.last_line()) + "\"");
        fatal(line + ", \"" + std::string(u.last_line()) + "\", is outside 0 to 1e+07 m3/s");
    }
    return flow * 86400.0f;
}

float weir_depth(const Parm& p, int jres, float vol) {
    const float b = p.bcoef(jres);
    const float c = p.ccoef(jres);
    const float q = b * b + 4.0f * c * (1.0f - vol / p.res_pvol(jres));
    if (q < 1.0e-6f) return 0.0f;
    return (-b - std::sqrt(q)) / (2.0f * c) + b;
}

float weir_release(const Parm& p, int jres, float depth) {
    if (depth <= 1.0e-6f) return 0.0f;
    return p.weirc(jres) * p.weirk(jres) * p.weirw(jres) * depth * std::sqrt(depth);
}

float weir_area(const Parm& p, int jres, float depth) {
    return std::max(0.0f, (p.acoef(jres) * depth + 1.0f) * p.res_psa(jres));
}

}  // namespace zelk
