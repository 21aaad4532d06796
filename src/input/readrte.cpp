// The two files of a route command, read for reach irch from units the
// routing command reader has opened:
//
// readrte  the reach file (unit 103): main channel geometry, bank and bed
//          material, sediment routing method and, unless the basin file gave
//          basin-wide ones, the reach's stream temperature parameter sets.
//          It fills in the defaults, the sand/silt/clay/gravel shares of bank
//          and bed from their median sizes, the critical shear stresses and
//          erodibilities, and keeps the as-read geometry for downcutting.
// readswq  the stream water-quality file (unit 104): in-stream rate constants
//          and the reach pesticide parameters, with their defaults; in
//          sub-daily runs the rates used by the in-stream processes become
//          rates per hour.
//
// Each closes its unit. The first 8 lines of the reach file are required;
// past them, and anywhere in the water-quality file, the end of the file
// stops reading and a value that cannot be read keeps what it held. Every
// value read is a finite number inside the bounds of its table below,
// checked as it is read, so that the message names its line; a main
// channel without width or depth ends the run.

#include <cmath>
#include <iterator>
#include <string>

#include "input/input.h"
#include "input/read_steps.h"
#include "state/parm.h"
#include "support/fatal.h"
#include "support/layout.h"
#include "support/numeric.h"
#include "support/units.h"

namespace zelk {

namespace {

using startup_io::at_most;
using startup_io::below;
using startup_io::Bound;
using startup_io::check_bound;
using startup_io::check_months;
using startup_io::keep_bounded;
using startup_io::input_error;
using startup_io::kNoBound;

constexpr int kReachUnit = 103;
constexpr int kQualityUnit = 104;
constexpr int kMonths = 12;
constexpr int kFileTempParams = 8;  // parameters of a set given in a reach file
constexpr float kTiny = 1.0e-6f;

// Bounds of the reach file's real values, lines 2 to 11 and 13 to 23 in
// order (line 12, the canal code, is a whole number). A value that the
// reader replaces when it is at or below a threshold, or clamps, has no
// bound on that side; the upper bounds lie far beyond any channel.
constexpr Bound kReachBounds[] = {
    {"CH_W2", 0.0f, 1.0e5f},              // m; must be at least 0.001
    {"CH_D", 0.0f, 1.0e4f},               // m; must be at least 0.001
    {"CH_S2", -kNoBound, 10.0f},          // m/m; <= 0 takes 0.0001
    {"CH_L2", -kNoBound, 1.0e4f},         // km; below 0.001 takes 0.001
    {"CH_N2", -kNoBound, kNoBound},       // clamped to 0.01 .. 0.70
    {"CH_K2", 0.0f, 1.0e5f},              // mm/h
    {"CH_COV1", -kNoBound, kNoBound},     // held to 0 .. 1 or 0 .. 25 by the cover rule
    {"CH_COV2", -kNoBound, kNoBound},
    {"CH_WDR", -kNoBound, 1.0e4f},        // m/m; <= 0 takes 3.5
    {"ALPHA_BNK", -kNoBound, 100.0f},     // 1/days; <= 0 takes the aquifer's
    {"CH_ONCO", -kNoBound, 1.0e6f},       // mg/kg; <= 0 takes the basin's
    {"CH_OPCO", -kNoBound, 1.0e6f},
    {"CHSIDE", -kNoBound, 1.0e3f},        // horizontal per vertical; <= 1e-6 takes 2
    {"CH_BNK_BD", -kNoBound, 10.0f},      // g/cm3; <= 1e-6 takes 1.4
    {"CH_BED_BD", -kNoBound, 10.0f},      // g/cm3; <= 1e-6 takes 1.5
    {"CH_BNK_KD", -kNoBound, 1.0e3f},     // cm3/N-s; <= 1e-6 is computed
    {"CH_BED_KD", -kNoBound, 1.0e3f},
    {"CH_BNK_D50", -kNoBound, kNoBound},  // um; <= 1e-6 takes 50, at most 10000
    {"CH_BED_D50", -kNoBound, kNoBound},  // um; <= 1e-6 takes 500, at most 10000
    {"CH_BNK_TC", -kNoBound, 1.0e4f},     // N/m2; <= 1e-6 is computed
    {"CH_BED_TC", -kNoBound, 1.0e4f},
};
constexpr int kRequiredReals = 7;   // lines 2 to 8
constexpr int kBeforeCanal = 3;     // lines 9 to 11

// Monthly erodibility (line 24): a factor that stands in for the cover
// factor, whose largest value is 25.
constexpr Bound kMonthlyErodibility{"CH_ERODMO", 0.0f, 25.0f};

// The eight values of a stream temperature parameter set: the season's
// first and last day of the year, the coefficients of the subbasin's
// snowmelt, groundwater and other water, the channel's coefficient per
// hour and its offset below freezing (deg C), and the days of air
// temperature averaged (a whole number of days checked on its own).
constexpr Bound kTemperatureSetBounds[kFileTempParams] = {
    {"first day of the season", 0.0f, 366.0f},
    {"last day of the season", 0.0f, 366.0f},
    {"snowmelt coefficient", -1.0e3f, 1.0e3f},
    {"groundwater coefficient", -100.0f, 100.0f},
    {"coefficient of the other water", -100.0f, 100.0f},
    {"channel coefficient", -100.0f, 100.0f},
    {"temperature offset below freezing", -100.0f, 100.0f},
    {"air temperature lag", -1.0e6f, 1.0e6f},
};

// Bounds of the stream water-quality file's values, lines 3 to 19 and 21
// to 30 in order. Rates that take a default when at or below 0 (or 1e-6)
// have no lower bound; rk3 (CBOD settling) has no default and may be
// negative (resuspension). The upper bounds keep the rates, corrected for
// the water temperature, far from overflowing.
constexpr Bound kQualityBounds[] = {
    {"RS1", -kNoBound, 1.0e3f},  // m/day
    {"RS2", -kNoBound, 1.0e3f},  // mg P/(m2 day)
    {"RS3", -kNoBound, 1.0e3f},  // mg N/(m2 day)
    {"RS4", -kNoBound, 1.0e3f},  // 1/day
    {"RS5", -kNoBound, 1.0e3f},
    {"RS6", -kNoBound, 1.0e3f},
    {"RS7", -kNoBound, 1.0e3f},
    {"RK1", -kNoBound, 1.0e3f},
    {"RK2", -kNoBound, 1.0e3f},
    {"RK3", -10.0f, 1.0e3f},
    {"RK4", -kNoBound, 1.0e3f},
    {"RK5", -kNoBound, 1.0e3f},
    {"RK6", -kNoBound, 1.0e3f},
    {"BC1", -kNoBound, 1.0e3f},
    {"BC2", -kNoBound, 1.0e3f},
    {"BC3", -kNoBound, 1.0e3f},
    {"BC4", -kNoBound, 1.0e3f},
    {"CHPST_REA", -kNoBound, 1.0e3f},   // 1/day
    {"CHPST_VOL", -kNoBound, 1.0e3f},   // m/day
    {"CHPST_KOC", -kNoBound, 1.0e3f},   // m3/g
    {"CHPST_STL", -kNoBound, 1.0e3f},   // m/day
    {"CHPST_RSP", -kNoBound, 1.0e3f},   // m/day
    {"CHPST_MIX", -kNoBound, 1.0e3f},   // m/day
    {"SEDPST_CONC", -kNoBound, 1.0e9f}, // mg/m3
    {"SEDPST_REA", -kNoBound, 1.0e3f},  // 1/day
    {"SEDPST_BRY", -kNoBound, 1.0e3f},  // m/day
    {"SEDPST_ACT", -kNoBound, 100.0f},  // m
};

// A main channel dimension: at least 1 mm, since the channel's
// cross-section, flow capacity and travel times all need it (and divide by
// it), and inside its bounds.
void check_dimension(const Unit& u, const Bound& b, float v) {
    constexpr float kLeastDimension = 0.001f;  // m
    if (std::isfinite(v) && v < kLeastDimension) {
        input_error(u, std::string(b.name) + " " + shown_value(v) + (v <= 0.0f ? " is not above 0" : " is below 0.001") +
                           ": a main channel needs a width and a depth");
    }
    check_bound(u, b, v);
}

// Ends the run when reach number irch is outside the reach tables.
void check_reach(const Unit& u, int irch, int limit) {
    startup_io::check_number(u, "reach number", irch, limit, "the size of the reach tables");
}

// Shares of clay, silt, sand and gravel of channel material of median size
// d50 (um).
void size_shares(float d50, float& cla, float& sil, float& san, float& gra) {
    const float d = d50 / 1000.0f;  // mm
    if (d <= 0.005f) {
        cla = 0.65f; sil = 0.15f; san = 0.15f; gra = 0.05f;
    } else if (d <= 0.05f) {
        cla = 0.15f; sil = 0.65f; san = 0.15f; gra = 0.05f;
    } else if (d <= 2.0f) {
        cla = 0.15f; sil = 0.15f; san = 0.65f; gra = 0.05f;
    } else {
        cla = 0.05f; sil = 0.15f; san = 0.15f; gra = 0.65f;
    }
}

// Critical shear stress: the value read (negative taken as 0), or from the
// silt plus clay share when it is (near) 0, scaled by the cover factor.
float critical_shear(float tc, float sil, float cla, float cover) {
    float t = tc < 0.0f ? 0.0f : tc;
    if (t <= kTiny) {
        const float s = 100.0f * (sil + cla);
        t = (0.1f + 0.1779f * s + 0.0028f * s * s - 2.34e-5f * s * s * s) * cover;
    }
    return t;
}

float erodibility(float kd, float tc) {
    if (kd > kTiny) return kd;
    return tc <= kTiny ? 0.2f : 0.2f / std::sqrt(tc);
}

// Line 26 on: the count of stream temperature sets and the sets. The sets
// go to the subbasin tables at the entry numbered like the reach.
void read_temperature_sets(Parm& p, Unit& u, int j) {
#ifdef ZELK_EARLY_VARIANT
    float x = 0.0f;
    if (u.read_list(in(x)) != ReadStatus::ok) return;
    const int count = itrunc(x);
    const bool store = x != 0.0f;
#else
    int count = 0;
    if (u.read_list(in(count)) != ReadStatus::ok) return;
    p.wtmpset_tmp = count;
    const bool store = count != 0;
#endif
    if (!store) return;
    // A negative count names no set; the run could not go on with it.
    if (count < 0) input_error(u, std::to_string(count) + " stream temperature sets; the count cannot be negative");
    if (j > p.wtmpset.ubound(1) || j > p.wtmppara.ubound(1)) {
        input_error(u, "stream temperature sets of reach " + std::to_string(j) +
                           ": the temperature tables hold subbasins 1 to " +
                           std::to_string(p.wtmpset.ubound(1)));
    }
    if (count > p.wtmppara.ubound(2)) {
        input_error(u, std::to_string(count) + " stream temperature sets; at most " +
                           std::to_string(p.wtmppara.ubound(2)) + " are allowed");
    }
    p.wtmpset(j) = count;
    for (int k = 1; k <= count; ++k) {
        u.req_list(in_strided(p.wtmppara.ptr(j, k, 1), kFileTempParams,
                              static_cast<int>(p.wtmppara.ptr(j, k, 2) - p.wtmppara.ptr(j, k, 1))));
        for (int m = 1; m <= kFileTempParams; ++m) {
            check_bound(u, kTemperatureSetBounds[m - 1], p.wtmppara(j, k, m), "set " + std::to_string(k));
        }
        startup_io::check_temperature_lag(u, k, p.wtmppara(j, k, 8));
    }
}

// Lines 9 to 26 of the reach file, up to the end of the file.
void read_optional_lines(Parm& p, Unit& u, int j) {
    static const Layout monthly = compile_layout("(12f6.2)");
    float* const before_canal[kBeforeCanal] = {&p.ch_cov2(j), &p.ch_wdr(j), &p.alpha_bnk(j)};
    float* const after_canal[] = {
        &p.ch_onco(j),    &p.ch_opco(j),    &p.chside(j),     &p.ch_bnk_bd(j), &p.ch_bed_bd(j),
        &p.ch_bnk_kd(j),  &p.ch_bed_kd(j),  &p.ch_bnk_d50(j), &p.ch_bed_d50(j), &p.tc_bnk(j),
        &p.tc_bed(j),
    };
    static_assert(kRequiredReals + kBeforeCanal + std::size(after_canal) == std::size(kReachBounds));
    const Bound* b = kReachBounds + kRequiredReals;
    for (float* v : before_canal) {
        if (!keep_bounded(u, *v, *b++)) return;
    }
    if (!u.keep_list(p.icanal(j))) return;
    for (float* v : after_canal) {
        if (!keep_bounded(u, *v, *b++)) return;
    }
    if (!u.keep_fmt(monthly, in_strided(p.ch_erodmo.ptr(j, 1), kMonths,
                                        static_cast<int>(p.ch_erodmo.ptr(j, 2) - p.ch_erodmo.ptr(j, 1))))) {
        return;
    }
    check_months(u, kMonthlyErodibility, p.ch_erodmo.ptr(j, 1), p.ch_erodmo.ptr(j, 2) - p.ch_erodmo.ptr(j, 1));
    if (!u.keep_list(in(p.ch_eqn(j)))) return;
    if (p.basinlevelcheck != 1) read_temperature_sets(p, u, j);
}

void reach_defaults(Parm& p, int j) {
    if (p.ch_s(2, j) <= 0.0f) p.ch_s(2, j) = 0.0001f;
    p.ch_n(2, j) = std::fmin(0.70f, std::fmax(0.01f, p.ch_n(2, j)));
    below(p.ch_l2(j), 0.001f, 0.001f);  // km: a shorter reach has no bed volume to divide by
    if (p.ch_wdr(j) <= 0.0f) p.ch_wdr(j) = 3.5f;
    at_most(p.chside(j), kTiny, 2.0f);

    if (p.prf(j) <= 0.0f) p.prf(j) = p.prf_bsn;
    if (p.spcon(j) <= 0.0f) p.spcon(j) = p.spcon_bsn;
    if (p.spexp(j) <= 0.0f) p.spexp(j) = p.spexp_bsn;

    // Cover factors: fractions for the stream power method, multipliers up
    // to 25 for the transport equations.
    float& c1 = p.ch_cov1(j);
    float& c2 = p.ch_cov2(j);
    if (p.ch_eqn(j) < 1) {
        p.ch_eqn(j) = 0;
        c1 = std::fmin(1.0f, std::fmax(0.0f, c1));
        c2 = std::fmin(1.0f, std::fmax(0.0f, c2));
    } else {
        if (c1 <= 0.0f) c1 = 1.0f;
        if (c2 <= 0.0f) c2 = 1.0f;
        c1 = std::fmin(25.0f, c1);
        c2 = std::fmin(25.0f, c2);
    }

    at_most(p.ch_bnk_d50(j), kTiny, 50.0f);
    p.ch_bnk_d50(j) = std::fmin(10000.0f, p.ch_bnk_d50(j));
    size_shares(p.ch_bnk_d50(j), p.ch_bnk_cla(j), p.ch_bnk_sil(j), p.ch_bnk_san(j), p.ch_bnk_gra(j));
    at_most(p.ch_bed_d50(j), kTiny, 500.0f);
    p.ch_bed_d50(j) = std::fmin(10000.0f, p.ch_bed_d50(j));
    size_shares(p.ch_bed_d50(j), p.ch_bed_cla(j), p.ch_bed_sil(j), p.ch_bed_san(j), p.ch_bed_gra(j));

    at_most(p.ch_bnk_bd(j), kTiny, 1.4f);
    at_most(p.ch_bed_bd(j), kTiny, 1.5f);

    p.tc_bnk(j) = critical_shear(p.tc_bnk(j), p.ch_bnk_sil(j), p.ch_bnk_cla(j), c1);
    p.tc_bed(j) = critical_shear(p.tc_bed(j), p.ch_bed_sil(j), p.ch_bed_cla(j), c2);
    p.ch_bnk_kd(j) = erodibility(p.ch_bnk_kd(j), p.tc_bnk(j));
    p.ch_bed_kd(j) = erodibility(p.ch_bed_kd(j), p.tc_bed(j));

    float sum = 0.0f;
    for (int m = 1; m <= kMonths; ++m) sum += p.ch_erodmo(j, m);
    if (sum < kTiny) {
        for (int m = 1; m <= kMonths; ++m) p.ch_erodmo(j, m) = c1;
    }

    if (p.ch_onco(j) <= 0.0f) p.ch_onco(j) = p.ch_onco_bsn;
    if (p.ch_opco(j) <= 0.0f) p.ch_opco(j) = p.ch_opco_bsn;

    // The geometry as read, kept for channel downcutting.
    p.ch_di(j) = p.ch_d(j);
    p.ch_li(j) = p.ch_l2(j);
    p.ch_si(j) = p.ch_s(2, j);
    p.ch_wi(j) = p.ch_w(2, j);
}

void default_if_not_positive(float& x, float d) {
    if (x <= 0.0f) x = d;
}

}  // namespace

void readrte(Parm& p) {
    const int j = p.irch;
    Unit& u = p.units.unit(kReachUnit);
    // The per-reach tables are sized by mch; the ones shared with the
    // subbasins' tributaries are larger.
    check_reach(u, j, static_cast<int>(p.ch_eqn.ubound(1)));

    u.req_skip(1);
    float* const required[kRequiredReals] = {&p.ch_w(2, j), &p.ch_d(j),    &p.ch_s(2, j),   &p.ch_l2(j),
                                             &p.ch_n(2, j), &p.ch_k(2, j), &p.ch_cov1(j)};
    for (int k = 0; k < kRequiredReals; ++k) {
        u.req_list(in(*required[k]));
        if (k < 2) {
            check_dimension(u, kReachBounds[k], *required[k]);  // width and depth
        } else {
            check_bound(u, kReachBounds[k], *required[k]);
        }
    }
    read_optional_lines(p, u, j);

    reach_defaults(p, j);
    p.units.close(kReachUnit);
}

void readswq(Parm& p) {
    const int j = p.irch;
    Unit& u = p.units.unit(kQualityUnit);
    check_reach(u, j, static_cast<int>(p.rs1.ubound(1)));

    float* const items[] = {
        &p.rs1(j),        &p.rs2(j),        &p.rs3(j),        &p.rs4(j),         &p.rs5(j),
        &p.rs6(j),        &p.rs7(j),        &p.rk1(j),        &p.rk2(j),         &p.rk3(j),
        &p.rk4(j),        &p.rk5(j),        &p.rk6(j),        &p.bc1(j),         &p.bc2(j),
        &p.bc3(j),        &p.bc4(j),        &p.chpst_rea(j),  &p.chpst_vol(j),   &p.chpst_koc(j),
        &p.chpst_stl(j),  &p.chpst_rsp(j),  &p.chpst_mix(j),  &p.sedpst_conc(j), &p.sedpst_rea(j),
        &p.sedpst_bry(j), &p.sedpst_act(j),
    };
    static_assert(std::size(items) == std::size(kQualityBounds));
    constexpr int kBeforePesticides = 17;  // rate constants before the title of line 20
    bool more = startup_io::skip_line_opt(u) && startup_io::skip_line_opt(u);
    for (int k = 0; more && k < static_cast<int>(std::size(items)); ++k) {
        if (k == kBeforePesticides && !startup_io::skip_line_opt(u)) break;
        more = u.keep_list(*items[k]);
        if (more) check_bound(u, kQualityBounds[k], *items[k]);
    }

    default_if_not_positive(p.rs1(j), 1.0f);
    default_if_not_positive(p.rs2(j), 0.05f);
    default_if_not_positive(p.rs3(j), 0.5f);
    default_if_not_positive(p.rs4(j), 0.05f);
    default_if_not_positive(p.rs5(j), 0.05f);
    default_if_not_positive(p.rs6(j), 2.5f);
    default_if_not_positive(p.rs7(j), 2.5f);
    default_if_not_positive(p.rk1(j), 1.71f);
    default_if_not_positive(p.rk2(j), 1.0f);
    default_if_not_positive(p.rk4(j), 2.0f);
    default_if_not_positive(p.rk5(j), 2.0f);
    default_if_not_positive(p.rk6(j), 1.71f);
    default_if_not_positive(p.bc1(j), 0.55f);
    default_if_not_positive(p.bc2(j), 1.1f);
    default_if_not_positive(p.bc3(j), 0.21f);
    default_if_not_positive(p.bc4(j), 0.35f);
    at_most(p.chpst_rea(j), kTiny, 0.007f);
    at_most(p.chpst_vol(j), kTiny, 0.01f);
    at_most(p.chpst_koc(j), kTiny, 0.0f);
    at_most(p.chpst_stl(j), kTiny, 1.0f);
    at_most(p.chpst_rsp(j), kTiny, 0.002f);
    at_most(p.chpst_mix(j), kTiny, 0.001f);
    at_most(p.sedpst_conc(j), kTiny, 0.0f);
    at_most(p.sedpst_rea(j), kTiny, 0.05f);
    at_most(p.sedpst_bry(j), kTiny, 0.002f);
    at_most(p.sedpst_act(j), kTiny, 0.03f);

    if (p.ievent > 0) {
        // Rates of the in-stream processes per hour.
        for (float* r : {&p.rs1(j), &p.rs2(j), &p.rs3(j), &p.rs4(j), &p.rs5(j), &p.rk1(j), &p.rk2(j),
                         &p.rk3(j), &p.rk4(j), &p.bc1(j), &p.bc2(j), &p.bc3(j), &p.bc4(j)}) {
            *r /= 24.0f;
        }
    }
    p.units.close(kQualityUnit);
}

}  // namespace zelk
