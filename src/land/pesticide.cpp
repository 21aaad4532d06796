// Pesticides of the current HRU: wash-off, decay, leaching and the share
// carried by sediment.
//
// washp reads: pst_wof (share); changes plt_pst and sol_pst of layer 1
// (kg/ha).
// decay reads: decay_f, decay_s (survival share per day), sol_nly,
// hru_dafr, curyr, nyskip; changes plt_pst, sol_pst (kg/ha); adds to
// wshd_pstdg (kg/ha of basin).
// pestlch reads: sol_nly, sol_z (mm), sol_ul (mm), sol_bd (Mg/m3), sol_kp
// (m3/t), surfq, sol_prk, flat (mm today), pst_wsol (mg/L), percop; changes
// sol_pst; writes zdb (mm), pst_surq (kg/ha); adds to lat_pst and pstsol
// (kg/ha).
// pesty reads: pst_enr, enratio, sol_kp and zdb of layer 1, sedyld (t),
// hru_ha (ha); changes sol_pst of layer 1; writes pst_sed (kg/ha).
#include <algorithm>
#include <cmath>

#include "land/pesticide.h"
#include "state/basin_sums.h"
#include "state/parm.h"

namespace zelk {

namespace {

constexpr float kSmallest = 0.0001f;  // kg/ha: smaller amounts stay where they are

// Database number of pesticide position k, 0 for an empty position.
int pesticide_number(const Parm& p, int k) { return std::max(0, p.npno(k)); }

// The degraded part of a pool that keeps the share `keep` of itself.
float decay_pool(float& pool, float keep) {
    if (pool < kSmallest) return 0.0f;
    const float left = pool * keep;
    const float lost = pool - left;
    pool = left;
    return lost;
}

// Moves dissolved pesticide k out of layer ly of HRU j; layer 1 also loses
// to surface runoff.
void leach_layer(Parm& p, int j, int ly, int k, int kk) {
    float& pool = p.sol_pst(k, j, ly);
    const float qsurf = ly == 1 ? p.surfq(j) : 0.0f;
    const float prk = p.sol_prk(ly, j);
    const float lat = p.flat(ly, j);
    const float vf = qsurf + prk + lat;
    const bool stays = pool < kSmallest || vf <= 0.0f;
    // Below the surface layer the capacity matters only to what moves.
    if (stays && ly > 1) return;

    const float top = ly > 1 ? p.sol_z(ly - 1, j) : 0.0f;
    const float dg = p.sol_z(ly, j) - top;  // layer thickness, mm
    // Water plus the sorbed capacity of the layer, mm.
    const float zdb1 = p.sol_ul(ly, j) + p.sol_kp(k, j, ly) * p.sol_bd(ly, j) * dg;
    if (ly == 1) p.zdb(k, j) = zdb1;
    if (stays) return;

    // Mobile pesticide and its concentration in the moving water (kg/ha per
    // mm), at most the water solubility (mg/L over 100).
    const float mobile = pool * (1.0f - std::exp(-vf / (zdb1 + 1.0e-6f)));
    const float cap = p.pst_wsol(kk) / 100.0f;
    float co = 0.0f;
    float csurf = 0.0f;
    if (ly == 1) {
        co = std::min(cap, mobile / (prk + p.percop * (qsurf + lat) + 1.0e-6f));
        csurf = p.percop * co;
    } else {
        co = std::min(cap, mobile / (prk + lat + 1.0e-6f));
        csurf = co;
    }

    // Percolation into the layer below, or out of the profile.
    const float down = std::min(co * prk, pool);
    pool -= down;
    if (ly < p.sol_nly(j)) {
        p.sol_pst(k, j, ly + 1) += down;
    } else {
        p.pstsol(k) += down;
    }

    if (ly == 1) {
        p.pst_surq(k, j) = std::min(csurf * p.surfq(j), pool);
        pool -= p.pst_surq(k, j);
    }

    const float side = std::min(csurf * lat, pool);
    pool -= side;
    p.lat_pst(k) += side;
}

}  // namespace

void washp(Parm& p, int j) {
    if (p.hrupest(j) == 0) return;
    for (int k = 1; k <= p.npmx; ++k) {
        const int kk = pesticide_number(p, k);
        if (kk == 0 || p.plt_pst(k, j) < kSmallest) continue;
        const float xx = std::min(p.pst_wof(kk) * p.plt_pst(k, j), p.plt_pst(k, j));
        p.sol_pst(k, j, 1) += xx;
        p.plt_pst(k, j) -= xx;
    }
}

void decay(Parm& p, int j) {
    if (p.hrupest(j) == 0) return;
    const bool booked = p.curyr > p.nyskip;
    for (int k = 1; k <= p.npmx; ++k) {
        const int kk = pesticide_number(p, k);
        if (kk == 0) continue;
        float lost = 0.0f;
        for (int ly = 1; ly <= p.sol_nly(j); ++ly) lost += decay_pool(p.sol_pst(k, j, ly), p.decay_s(kk));
        lost += decay_pool(p.plt_pst(k, j), p.decay_f(kk));
        if (booked) basin_add(p.wshd_pstdg(k), lost * p.hru_dafr(j));
    }
}

void pestlch(Parm& p, int j) {
    if (p.hrupest(j) == 0) return;
    // What leaves a layer joins the one below before that layer is treated,
    // so pesticide can pass several layers in a day.
    for (int ly = 1; ly <= p.sol_nly(j); ++ly) {
        for (int k = 1; k <= p.npmx; ++k) {
            const int kk = pesticide_number(p, k);
            if (kk > 0) leach_layer(p, j, ly, k, kk);
        }
    }
}

void pesty(Parm& p, int j) {
    if (p.hrupest(j) == 0 || p.hru_ha(j) <= 0.0f) return;
    for (int k = 1; k <= p.npmx; ++k) {
        if (pesticide_number(p, k) == 0) continue;
        float& pool = p.sol_pst(k, j, 1);
        if (pool < kSmallest) continue;
        const float er = p.pst_enr(k, j) > 0.0f ? p.pst_enr(k, j) : p.enratio;
        // Sorbed pesticide per tonne of soil, g/t.
        const float conc = 100.0f * p.sol_kp(k, j, 1) * pool / (p.zdb(k, j) + 1.0e-10f);
        p.pst_sed(k, j) = std::min(std::max(0.0f, 0.001f * conc * p.sedyld(j) * er / p.hru_ha(j)), pool);
        pool -= p.pst_sed(k, j);
    }
}

}  // namespace zelk
