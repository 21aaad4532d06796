// Reservoir file and lake water-quality file of one reservoir, and the lake
// defaults.
//
// readres reads unit 105, opened by the routing command reader on the
// reservoir file of reservoir i, and closes it. Every line may be missing:
// the end of the file ends the reading, the values not read keep what they
// hold, and the defaults and conversions are applied all the same. An
// unreadable value leaves its field as it was and reading goes on. Volumes
// are read in 10^4 m3 and flows in m3/s and are stored in m3 and m3/day.
// The monthly measured outflow file (method 1) is read whole on unit 101;
// the daily measured outflow file (method 3) is opened on its own stream,
// 350 + i, and stays open for the day loop, just past its title.
//
// readlwq reads unit 106 (the lake water-quality file of reservoir i) and
// closes it; lwqdef supplies the lake defaults afterwards.


#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "support/caps.h"
#include "input/input.h"
#include "input/unit_map.h"
#include "input/read_steps.h"
#include "state/parm.h"
#include "support/units.h"

namespace zelk {

namespace {

using startup_io::at_most;
using startup_io::below;
using startup_io::Bound;
using startup_io::check_bound;
using startup_io::check_bounds;
using startup_io::check_months;
using startup_io::keep_bounded;
using startup_io::input_error;
using startup_io::kNoBound;
using startup_io::skip_line_opt;

constexpr int kResUnit = 105;
constexpr int kLwqUnit = 106;
constexpr int kMonthlyOutflowUnit = 101;
constexpr const char* kResKind = "reservoir file";

// Bounds of the reservoir file's real values, named by its labels. A value
// that a default replaces when it is 0 or less (or tiny) has no lower
// bound, and the initial volume, cut to the top of its pool, no upper one.
// A monthly limit or target of 0 or less means none: its lower bound is the
// negative of its ceiling, which keeps it a number once converted to m3.
// The upper bounds lie far beyond the largest lakes (volumes up to 1e10 x
// 10^4 m3, areas up to 1e8 ha, flows up to 1e7 m3/s).
constexpr float kOpen = -kNoBound;
constexpr Bound kResEsa = {"RES_ESA", kOpen, 1.0e8f};      // ha
constexpr Bound kResEvol = {"RES_EVOL", kOpen, 1.0e10f};   // 10^4 m3
constexpr Bound kResPsa = {"RES_PSA", kOpen, 1.0e8f};      // ha
constexpr Bound kResPvol = {"RES_PVOL", kOpen, 1.0e10f};   // 10^4 m3
constexpr Bound kResVol = {"RES_VOL", 0.0f, kNoBound};     // 10^4 m3
constexpr Bound kResSed = {"RES_SED", 0.0f, 1.0e6f};       // mg/l
constexpr Bound kResNsed = {"RES_NSED", 0.0f, 1.0e6f};     // mg/l
constexpr Bound kResD50 = {"RES_D50", kOpen, 1.0e4f};      // um
constexpr Bound kResK = {"RES_K", 0.0f, 1.0e4f};           // mm/h
constexpr Bound kOflowMx = {"OFLOWMX", -1.0e7f, 1.0e7f};   // m3/s
constexpr Bound kOflowMn = {"OFLOWMN", -1.0e7f, 1.0e7f};   // m3/s
constexpr Bound kResRr = {"RES_RR", 0.0f, 1.0e7f};         // m3/s
constexpr Bound kStarg = {"STARG", -1.0e10f, 1.0e10f};     // 10^4 m3
constexpr Bound kWuresn = {"WURESN", 0.0f, 1.0e7f};        // 10^4 m3 a day
constexpr Bound kWurtnf = {"WURTNF", 0.0f, 1.0f};          // share returned
constexpr Bound kEvrsv = {"EVRSV", kOpen, 10.0f};
constexpr Bound kOflowMnFps = {"OFLOWMN_FPS", -1.0f, 1.0f};  // share of the principal volume
constexpr Bound kStargFps = {"STARG_FPS", kOpen, 100.0f};   // share of the principal volume
constexpr Bound kWeir[] = {
    {"WEIRC", kOpen, 100.0f}, {"WEIRK", kOpen, 1.0e10f}, {"WEIRW", kOpen, 1.0e5f},  // m
    {"ACOEF", kOpen, 1.0e4f}, {"BCOEF", kOpen, 1.0e4f},  {"CCOEF", kOpen, 1.0e4f},
};
// Measured outflows of the monthly and the daily outflow files.
constexpr Bound kMeasuredOutflow = {"outflow", 0.0f, 1.0e7f};  // m3/s

// Bounds of the lake water-quality file's values, in file order from line
// 5 (the six initial concentrations are lines 11 to 16). Values that take
// a default when they are tiny or negative have no lower bound, but for the
// two initial pesticide concentrations: their masses are formed from the
// values as read, and a negative mass has no meaning.
constexpr Bound kLwqHead[] = {
    {"PSETLR1", 0.0f, 1.0e4f}, {"PSETLR2", 0.0f, 1.0e4f},  // m/year
    {"NSETLR1", 0.0f, 1.0e4f}, {"NSETLR2", 0.0f, 1.0e4f},
    {"CHLAR", kOpen, 100.0f},  {"SECCIR", kOpen, 100.0f},
};
constexpr Bound kLwqConc[] = {
    {"RES_ORGP", 0.0f, 1.0e4f}, {"RES_SOLP", 0.0f, 1.0e4f}, {"RES_ORGN", 0.0f, 1.0e4f},  // mg/l
    {"RES_NO3", 0.0f, 1.0e4f},  {"RES_NH3", 0.0f, 1.0e4f},  {"RES_NO2", 0.0f, 1.0e4f},
};
constexpr Bound kLwqTail[] = {
    {"LKPST_CONC", 0.0f, 1.0e6f},   // mg/m3; the mass is formed before the default
    {"LKPST_REA", kOpen, 100.0f},   // 1/day
    {"LKPST_VOL", kOpen, 1000.0f},  // m/day
    {"LKPST_KOC", kOpen, 1.0e6f},   // m3/g
    {"LKPST_STL", kOpen, 1000.0f},  // m/day
    {"LKPST_RSP", kOpen, 1000.0f},
    {"LKPST_MIX", kOpen, 1000.0f},
    {"LKSPST_CONC", 0.0f, 1.0e6f},   // mg/m3, as LKPST_CONC
    {"LKSPST_REA", kOpen, 100.0f},   // 1/day
    {"LKSPST_BRY", kOpen, 1000.0f},  // m/day
    {"LKSPST_ACT", kOpen, 1000.0f},  // m
    {"THETA_N", kOpen, 2.0f},        // factor per deg C
    {"THETA_P", kOpen, 2.0f},
    {"CON_NIRR", kOpen, 1.0e4f},  // mg/l
    {"CON_PIRR", kOpen, 1.0e4f},
};

// What the reservoir file gives that is not stored as it is.
struct ResScratch {
    float sed_d50 = 0.0f;  // median particle size, um
    Text<13> monthly_file;
    Text<13> daily_file;
    // Where the reservoir file names them ("reservoir file \"x.res\", line
    // 24"), for the messages about them.
    std::string monthly_origin;
    std::string daily_origin;
};

// A month of the file, on its own line: 0 (none given) to 12; false at the
// end of the file.
bool keep_month(Unit& u, int& month, std::string_view name) {
    if (!u.keep_list(month)) return false;
    startup_io::check_month(u, name, month, 0);
    return true;
}

// Six monthly values of reservoir r on one line, from month `first`.
bool keep_half_year(Unit& u, Array2<float>& a, int first, int r, const Bound& b) {
    if (!u.keep_list(in_run(&a(first, r), 6))) return false;
    check_bounds(u, b, &a(first, r), 6, "month", first);
    return true;
}

// Reads the reservoir file's lines into reservoir r; returns at the end of
// the file.
void read_res_lines(Parm& p, Unit& u, int r, ResScratch& s) {
    if (!skip_line_opt(u)) return;  // title
    if (!u.keep_list(p.res_sub(r))) return;
    if (u.line_number() == 2 && p.res_sub(r) > p.msub) {
        startup_io::check_number(u, "subbasin", p.res_sub(r), p.msub, "the subbasins of the project");
    }
    if (!keep_month(u, p.mores(r), "MORES")) return;
    if (!u.keep_list(p.iyres(r))) return;
    if (!keep_bounded(u, p.res_esa(r), kResEsa)) return;
    if (!keep_bounded(u, p.res_evol(r), kResEvol)) return;
    if (!keep_bounded(u, p.res_psa(r), kResPsa)) return;
    if (!keep_bounded(u, p.res_pvol(r), kResPvol)) return;
    if (!keep_bounded(u, p.res_vol(r), kResVol)) return;
    if (!keep_bounded(u, p.res_sed(r), kResSed)) return;
    if (!keep_bounded(u, p.res_nsed(r), kResNsed)) return;
    if (!keep_bounded(u, s.sed_d50, kResD50)) return;
    if (!keep_bounded(u, p.res_k(r), kResK)) return;
    if (!u.keep_list(p.iresco(r))) return;
    if (!skip_line_opt(u) || !keep_half_year(u, p.oflowmx, 1, r, kOflowMx)) return;
    if (!skip_line_opt(u) || !keep_half_year(u, p.oflowmx, 7, r, kOflowMx)) return;
    if (!skip_line_opt(u) || !keep_half_year(u, p.oflowmn, 1, r, kOflowMn)) return;
    if (!skip_line_opt(u) || !keep_half_year(u, p.oflowmn, 7, r, kOflowMn)) return;
    if (!keep_bounded(u, p.res_rr(r), kResRr)) return;
    if (!u.keep_line(s.monthly_file)) return;
    s.monthly_origin = startup_io::name_origin(u, kResKind);
    if (!keep_month(u, p.iflod1r(r), "IFLOD1R")) return;
    if (!keep_month(u, p.iflod2r(r), "IFLOD2R")) return;
    if (!u.keep_list(p.ndtargr(r))) return;
    if (!skip_line_opt(u) || !keep_half_year(u, p.starg, 1, r, kStarg)) return;
    if (!skip_line_opt(u) || !keep_half_year(u, p.starg, 7, r, kStarg)) return;
    if (!u.keep_line(s.daily_file)) return;
    s.daily_origin = startup_io::name_origin(u, kResKind);
    if (!skip_line_opt(u) || !keep_half_year(u, p.wuresn, 1, r, kWuresn)) return;
    if (!skip_line_opt(u) || !keep_half_year(u, p.wuresn, 7, r, kWuresn)) return;
    if (!keep_bounded(u, p.wurtnf(r), kWurtnf)) return;
    if (!keep_bounded(u, p.evrsv(r), kEvrsv)) return;
    if (!keep_bounded(u, p.oflowmn_fps(r), kOflowMnFps)) return;
    if (!keep_bounded(u, p.starg_fps(r), kStargFps)) return;
    if (!u.keep_list(p.nostep)) return;
    float* const weir[] = {&p.weirc(r), &p.weirk(r), &p.weirw(r), &p.acoef(r), &p.bcoef(r), &p.ccoef(r)};
    int k = 0;
    for (float* v : weir) {
        if (!keep_bounded(u, *v, kWeir[k++])) return;
    }
    u.keep_list(p.ires_nut);
}

// Spillway volumes (10^4 m3), areas and initial volume of reservoir r. A
// volume or area below kSmallSpillway (0.01 m3, 0.01 m2) counts as not
// given, as 0 does: the area-volume relation and the overflow rate divide
// by them.
void spillway_defaults(Parm& p, int r) {
    constexpr float kSmallSpillway = 1.0e-6f;  // 10^4 m3 or ha
    float& pv = p.res_pvol(r);
    float& ev = p.res_evol(r);
    startup_io::zero_below(kSmallSpillway, {&pv, &ev, &p.res_psa(r), &p.res_esa(r)});
    if (pv + ev <= 0.0f) {
        at_most(pv, 0.0f, 60000.0f);
    } else {
        at_most(pv, 0.0f, 0.9f * ev);
    }
    at_most(ev, 0.0f, 1.11f * pv);
    at_most(p.res_psa(r), 0.0f, 0.08f * pv);
    at_most(p.res_esa(r), 0.0f, 1.5f * p.res_psa(r));
    const float top = pv + 0.1f * (ev - pv);
    if (p.res_vol(r) > top) p.res_vol(r) = top;
}

// Surface area (ha) = br1 * volume(m3)^br2 through the two spillways.
void area_relation(Parm& p, int r) {
    const float psa = p.res_psa(r);
    const float esa = p.res_esa(r);
    const float pv = p.res_pvol(r);
    const float ev = p.res_evol(r);
    if (esa - psa > 0.0f && ev - pv > 0.0f) {
        const float x = std::log10(ev) - std::log10(pv);
        const float b = (std::log10(esa) - std::log10(psa)) / (x > 1.0e-4f ? x : 0.001f);
        if (b <= 0.9f) {
            p.br2(r) = b;
            p.br1(r) = esa / std::pow(ev, b);
            return;
        }
    }
    p.br2(r) = 0.9f;
    p.br1(r) = psa / std::pow(pv, 0.9f);
}

// Measured mean monthly outflows (m3/s) of every run year, into m3/day.
// The months after the end of the file keep 0 outflow; a year the file
// breaks off within keeps the months it gives.
void read_monthly_outflow(Parm& p, int r, Text<13> name, const std::string& origin) {
    caps(name);
    Unit& u = p.units.open_read(kMonthlyOutflowUnit, name.trimmed(), origin);
    std::string title;
    u.req_line(title);
    const int years = std::min(p.nbyr + 2, static_cast<int>(p.res_out.extent(3)));
    for (int k = 1; k <= years; ++k) {
        float flow[12] = {};
        const ReadStatus st = u.read_list(in_run(flow, 12));
        if (st == ReadStatus::bad_value) u.fail_read(st);
        if (st == ReadStatus::ok) {
            check_months(u, kMeasuredOutflow, flow);
        }
        for (int mon = 1; mon <= 12; ++mon) p.res_out(r, mon, k) = flow[mon - 1] * 86400.0f;
        if (st == ReadStatus::end_of_file) break;
    }
    p.units.close(kMonthlyOutflowUnit);
}

}  // namespace

void readres(Parm& p) {
    const int r = p.i;
    Unit& u = p.units.unit(kResUnit);
    startup_io::check_number(u, "reservoir number", r, p.res_sub.extent(1), "the reservoirs of the project");

    ResScratch s;
    read_res_lines(p, u, r, s);

    if (p.res_sub(r) < 1) p.res_sub(r) = 1;
    if (p.ndtargr(r) < 1) p.ndtargr(r) = 15;
    at_most(s.sed_d50, 0.0f, 10.0f);
    if (p.nostep < 1) p.nostep = 24;
    at_most(p.weirc(r), 0.0f, 1.0f);
    at_most(p.weirk(r), 0.0f, 150000.0f);
    at_most(p.weirw(r), 0.0f, 2.0f);
    at_most(p.acoef(r), 0.0f, 1.0f);
    at_most(p.bcoef(r), 0.0f, 1.75f);
    at_most(p.ccoef(r), 0.0f, 1.0f);
    spillway_defaults(p, r);
    at_most(p.evrsv(r), 0.0f, 0.6f);

    p.res_evol(r) *= 10000.0f;
    p.res_pvol(r) *= 10000.0f;
    p.res_vol(r) *= 10000.0f;
    p.res_rr(r) *= 86400.0f;

    p.res_sed(r) *= 1.0e-6f;
    p.res_sil(r) = p.res_sed(r);
    p.res_san(r) = 0.0f;
    p.res_cla(r) = 0.0f;
    p.res_sag(r) = 0.0f;
    p.res_lag(r) = 0.0f;
    p.res_gra(r) = 0.0f;
    p.res_nsed(r) *= 1.0e-6f;
    const float d = s.sed_d50 / 1000.0f;
    p.velsetlr(r) = 9864.0f * d * d;

    for (int mon = 1; mon <= 12; ++mon) {
        p.oflowmx(mon, r) *= 86400.0f;
        p.oflowmn(mon, r) *= 86400.0f;
        p.starg(mon, r) *= 10000.0f;
        p.wuresn(mon, r) *= 10000.0f;
    }
    below(p.starg_fps(r), 1.0e-6f, 1.0f);
    p.starg_fps(r) *= p.res_pvol(r);
    p.oflowmn_fps(r) *= p.res_pvol(r);

    if (p.iresco(r) == 3) {
        Text<13> name = s.daily_file;
        caps(name);
        const unit_map::UnitAddress a = unit_map::reservoir_outflow(r);
        Unit& daily = p.units.open_read(a.role, a.number, name.trimmed(), s.daily_origin);
        std::string title;
        daily.req_line(title);
    }

    p.wshd_resv += p.res_vol(r);
    p.wshd_resfr += 1.0f;
    p.wshd_ressed += p.res_vol(r) * p.res_sed(r);

    area_relation(p, r);

    // A sub-daily run settles by step; a step count of 0 there is taken as
    // one step a day rather than dividing by it.
    const float steps = (p.ievent != 0 && p.nstep > 0) ? static_cast<float>(p.nstep) : 1.0f;
    p.sed_stlr(r) = std::exp(-0.184f * s.sed_d50 / steps);

    if (p.iresco(r) == 1) read_monthly_outflow(p, r, s.monthly_file, s.monthly_origin);

    p.units.close(kResUnit);
}

void readlwq(Parm& p) {
    const int r = p.i;
    Unit& u = p.units.unit(kLwqUnit);
    startup_io::check_number(u, "reservoir number", r, p.res_sub.extent(1), "the reservoirs of the project");

    // Initial concentrations, mg/L: organic P, soluble P, organic N,
    // nitrate, ammonia, nitrite.
    float conc[6] = {};
    [&] {
        if (!skip_line_opt(u) || !skip_line_opt(u)) return;  // titles
        if (!keep_month(u, p.ires1(r), "IRES1")) return;
        if (!keep_month(u, p.ires2(r), "IRES2")) return;
        float* const head[] = {&p.psetlr(1, r), &p.psetlr(2, r), &p.nsetlr(1, r), &p.nsetlr(2, r),
                               &p.chlar(r),     &p.seccir(r)};
        int k = 0;
        for (float* v : head) {
            if (!keep_bounded(u, *v, kLwqHead[k++])) return;
        }
        k = 0;
        for (float& c : conc) {
            if (!keep_bounded(u, c, kLwqConc[k++])) return;
        }
        if (!skip_line_opt(u)) return;  // title
        float* const tail[] = {&p.lkpst_conc(r),  &p.lkpst_rea(r),  &p.lkpst_vol(r),  &p.lkpst_koc(r),
                               &p.lkpst_stl(r),   &p.lkpst_rsp(r),  &p.lkpst_mix(r),  &p.lkspst_conc(r),
                               &p.lkspst_rea(r),  &p.lkspst_bry(r), &p.lkspst_act(r), &p.theta_n(r),
                               &p.theta_p(r),     &p.con_nirr(r),   &p.con_pirr(r)};
        static_assert(sizeof(tail) / sizeof(tail[0]) == sizeof(kLwqTail) / sizeof(kLwqTail[0]));
        k = 0;
        for (float* v : tail) {
            if (!keep_bounded(u, *v, kLwqTail[k++])) return;
        }
    }();

    for (int season = 1; season <= 2; ++season) {
        p.psetlr(season, r) /= 365.0f;
        p.nsetlr(season, r) /= 365.0f;
    }
    const float v = p.res_vol(r);
    p.res_orgp(r) = conc[0] * v / 1000.0f;
    p.res_solp(r) = conc[1] * v / 1000.0f;
    p.res_orgn(r) = conc[2] * v / 1000.0f;
    p.res_no3(r) = conc[3] * v / 1000.0f;
    p.res_nh3(r) = conc[4] * v / 1000.0f;
    p.res_no2(r) = conc[5] * v / 1000.0f;
    p.lkpst_mass(r) = p.lkpst_conc(r) * v;
    p.lkspst_mass(r) = p.lkspst_conc(r) * p.lkspst_act(r) * (p.br1(r) * std::pow(v, p.br2(r))) * 10000.0f;

    p.units.close(kLwqUnit);
}

void lwqdef(Parm& p) {
    const int r = p.i;
    if (r < 1 || r > p.chlar.extent(1)) return;  // readres has ended the run already
    constexpr float small = 1.0e-6f;
    at_most(p.chlar(r), small, 1.0f);
    at_most(p.seccir(r), small, 1.0f);
    at_most(p.lkpst_conc(r), small, 0.0f);
    at_most(p.lkpst_rea(r), small, 0.007f);
    at_most(p.lkpst_vol(r), small, 0.01f);
    at_most(p.lkpst_koc(r), small, 0.0f);
    at_most(p.lkpst_stl(r), small, 1.0f);
    at_most(p.lkpst_rsp(r), small, 0.002f);
    at_most(p.lkpst_mix(r), small, 0.001f);
    at_most(p.lkspst_conc(r), small, 0.0f);
    at_most(p.lkspst_rea(r), small, 0.05f);
    at_most(p.lkspst_bry(r), small, 0.002f);
    at_most(p.lkspst_act(r), small, 0.03f);
    at_most(p.theta_n(r), 0.0f, 1.08f);
    at_most(p.theta_p(r), 0.0f, 1.08f);
    below(p.con_nirr(r), 0.0f, 0.0f);
    below(p.con_pirr(r), 0.0f, 0.0f);
}

}  // namespace zelk
