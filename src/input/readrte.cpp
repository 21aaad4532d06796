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
// stops reading and a value that cannot be read keeps what it held.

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
using startup_io::input_error;

constexpr int kReachUnit = 103;
constexpr int kQualityUnit = 104;
constexpr int kMonths = 12;
constexpr int kFileTempParams = 8;  // parameters of a set given in a reach file
constexpr float kTiny = 1.0e-6f;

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
        startup_io::check_temperature_lag(u, k, p.wtmppara(j, k, 8));
    }
}

// Lines 9 to 26 of the reach file, up to the end of the file.
void read_optional_lines(Parm& p, Unit& u, int j) {
    static const Layout monthly = compile_layout("(12f6.2)");
    InItem items[] = {
        in(p.ch_cov2(j)),   in(p.ch_wdr(j)),     in(p.alpha_bnk(j)),  in(p.icanal(j)),
        in(p.ch_onco(j)),   in(p.ch_opco(j)),    in(p.chside(j)),     in(p.ch_bnk_bd(j)),
        in(p.ch_bed_bd(j)), in(p.ch_bnk_kd(j)),  in(p.ch_bed_kd(j)),  in(p.ch_bnk_d50(j)),
        in(p.ch_bed_d50(j)), in(p.tc_bnk(j)),    in(p.tc_bed(j)),
    };
    for (const InItem& item : items) {
        if (!u.keep_list(item)) return;
    }
    if (!u.keep_fmt(monthly, in_strided(p.ch_erodmo.ptr(j, 1), kMonths,
                                        static_cast<int>(p.ch_erodmo.ptr(j, 2) - p.ch_erodmo.ptr(j, 1))))) {
        return;
    }
    if (!u.keep_list(in(p.ch_eqn(j)))) return;
    if (p.basinlevelcheck != 1) read_temperature_sets(p, u, j);
}

void reach_defaults(Parm& p, int j) {
    if (p.ch_s(2, j) <= 0.0f) p.ch_s(2, j) = 0.0001f;
    p.ch_n(2, j) = std::fmin(0.70f, std::fmax(0.01f, p.ch_n(2, j)));
    if (p.ch_l2(j) <= 0.0f) p.ch_l2(j) = 0.001f;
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
    u.req_list(in(p.ch_w(2, j)));
    u.req_list(in(p.ch_d(j)));
    u.req_list(in(p.ch_s(2, j)));
    u.req_list(in(p.ch_l2(j)));
    u.req_list(in(p.ch_n(2, j)));
    u.req_list(in(p.ch_k(2, j)));
    u.req_list(in(p.ch_cov1(j)));
    read_optional_lines(p, u, j);

    reach_defaults(p, j);
    p.units.close(kReachUnit);
}

void readswq(Parm& p) {
    const int j = p.irch;
    Unit& u = p.units.unit(kQualityUnit);
    check_reach(u, j, static_cast<int>(p.rs1.ubound(1)));

    InItem items[] = {
        in(p.rs1(j)),         in(p.rs2(j)),        in(p.rs3(j)),        in(p.rs4(j)),
        in(p.rs5(j)),         in(p.rs6(j)),        in(p.rs7(j)),        in(p.rk1(j)),
        in(p.rk2(j)),         in(p.rk3(j)),        in(p.rk4(j)),        in(p.rk5(j)),
        in(p.rk6(j)),         in(p.bc1(j)),        in(p.bc2(j)),        in(p.bc3(j)),
        in(p.bc4(j)),         in(p.chpst_rea(j)),  in(p.chpst_vol(j)),  in(p.chpst_koc(j)),
        in(p.chpst_stl(j)),   in(p.chpst_rsp(j)),  in(p.chpst_mix(j)),  in(p.sedpst_conc(j)),
        in(p.sedpst_rea(j)),  in(p.sedpst_bry(j)), in(p.sedpst_act(j)),
    };
    constexpr int kBeforePesticides = 17;  // rate constants before the title of line 20
    bool more = startup_io::skip_line_opt(u) && startup_io::skip_line_opt(u);
    for (int k = 0; more && k < static_cast<int>(std::size(items)); ++k) {
        if (k == kBeforePesticides && !startup_io::skip_line_opt(u)) break;
        more = u.keep_list(items[k]);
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
