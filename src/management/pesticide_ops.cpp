// Scheduled and continuous pesticide application.
//
// apply reads: ipest, pst_kg (kg/ha), pst_dep (mm), ap_ef, nope, laiday,
// sol_nly, sol_z (mm), hru_dafr, curyr, nyskip.
// conapply reads besides: cpst_id, cpst_kg (kg/ha), ipst_freq, pest_days,
// ndcpst, imgt; changes iday_pest, icpst, ndcpst, ncpest.
// Both change plt_pst and sol_pst (kg/ha) and add to wshd_pstap (kg/ha of
// basin).
#include "management/pesticide_ops.h"

#include "management/fertiliser.h"
#include "management/mgt_log.h"
#include "state/basin_sums.h"
#include "state/parm.h"
#include "support/numeric.h"

namespace zelk {

namespace {

constexpr float kSurfaceDepth = 0.000001f;  // mm: not deeper is a surface application

// Position of pesticide number n among the pesticides in use, 0 when it is
// not in use (the management reader registers every pesticide it reads).
int in_use(const Parm& p, int n) {
    if (n < 1 || n > p.nope.extent(1)) return 0;
    return p.nope(n) >= 1 && p.nope(n) <= p.plt_pst.extent(1) ? p.nope(n) : 0;
}

// Layer of HRU j that holds the depth dep (mm): the first layer whose
// bottom lies below it, so a depth on a boundary goes to the layer below;
// the bottom layer for a depth at or below the profile's bottom; 0 for a
// profile of no layers.
int injection_layer(const Parm& p, int j, float dep) {
    const int n = p.sol_nly(j);
    for (int ly = 1; ly <= n; ++ly) {
        if (dep < p.sol_z(ly, j)) return ly;
    }
    return n;
}

// The effective amount x of pesticide in use kk on HRU j: the canopy's
// share on the foliage, the rest on the soil surface layer.
void surface_application(Parm& p, int j, int kk, float x) {
    const float cover = canopy_cover(p.laiday(j));
    p.plt_pst(kk, j) += cover * x;
    p.sol_pst(kk, j, 1) += (1.0f - cover) * x;
}

void book_applied(Parm& p, int j, int kk, float x) {
    if (p.curyr > p.nyskip) basin_add(p.wshd_pstap(kk), x * p.hru_dafr(j));
}

void end_period(Parm& p, int j) {
    p.ndcpst(j) = 0;
    p.iday_pest(j) = 0;
    p.icpst(j) = 0;
    p.ncpest(j) += 1;
}

}  // namespace

void apply(Parm& p, int j) {
    const int kk = in_use(p, p.ipest);
    if (kk == 0) return;
    const float x = p.pst_kg * p.ap_ef(p.ipest);
    if (p.pst_dep <= kSurfaceDepth) {
        surface_application(p, j, kk, x);
    } else {
        const int ly = injection_layer(p, j, p.pst_dep);
        if (ly > 0) p.sol_pst(kk, j, ly) += x;
    }
    book_applied(p, j, kk, x);
}

void conapply(Parm& p, int j) {
    // A period of no days ends before it applies anything.
    if (p.pest_days(j) <= 0) {
        end_period(p, j);
        return;
    }
    if (p.iday_pest(j) == p.ipst_freq(j)) {
        const int k = itrunc(p.cpst_id(j));
        const int kk = in_use(p, k);
        p.iday_pest(j) = 1;
        if (kk > 0) {
            const float x = p.ap_ef(k) * p.cpst_kg(j);
            surface_application(p, j, kk, x);
            book_applied(p, j, kk, x);
        }
        mgt_log_amount(p, j, "", "CONT PEST", p.cpst_kg(j));
    } else {
        p.iday_pest(j) += 1;
    }
    if (p.ndcpst(j) >= p.pest_days(j)) end_period(p, j);
}

}  // namespace zelk
