// Soil nitrogen transformations of the current HRU.
//
// nminrl reads: sol_nly, sol_tmp (deg C), sol_st, sol_fc (mm), sol_cbn (%),
// cmn, cdn, sdnco, nactfr, decr_min, idplt with rsdco_pl, i_sep, isep_opt,
// hru_dafr, curyr, nyskip. Changes, per layer: sol_aorgn, sol_orgn,
// sol_fon, sol_no3, sol_orgp, sol_fop, sol_solp, sol_rsd (kg/ha), a
// negative sol_st (to 1e-7 mm). Adds, after the warm-up, to the day sums
// hmntl, rwntl, hmptl, rmn2tl, rmptl, wdntl and to the basin sums wshd_hmn,
// wshd_rwn, wshd_hmp, wshd_rmn, wshd_rmp, wshd_dnit.
// nitvol reads: sol_tmp, sol_wpmm, sol_fc, sol_st, vol_dpf, i_sep,
// isep_opt; changes sol_nh3, sol_no3; adds to wshd_voln, wshd_nitn.
// ndenit reads: sol_no3, sol_cbn, cdn; changes sol_no3.
#include <algorithm>
#include <cmath>

#include "land/nitrogen.h"
#include "state/basin_sums.h"
#include "state/parm.h"

namespace zelk {
namespace {

constexpr float kPoolFloor = 1.0e-6f;  // smallest humus, fresh organic and ammonium pool, kg/ha
constexpr float kLayerWaterFloor = 1.0e-7f;  // a negative layer water is raised to this, mm

// Pools of one layer worked on by one pass of nminrl.
struct LayerPools {
    float aorgn, orgn, fon, no3, orgp, fop, solp, rsd;
};

// What one pass of nminrl moved, kg/ha.
struct LayerFlows {
    float hmn = 0.0f, rwn = 0.0f, hmp = 0.0f, rmn = 0.0f, rmp = 0.0f, wdn = 0.0f;
};

// Temperature factor of nutrient cycling in a layer at t deg C (t > 0).
float temperature_factor(float t) { return std::max(0.1f, 0.9f * t / (t + std::exp(9.93f - 0.312f * t)) + 0.1f); }

// Exchange between active and stable humus N, then humus mineralisation.
void humus_step(const Parm& p, int j, float csf, LayerPools& l, LayerFlows& f) {
    float rwn = 0.00001f * ((1.0f / p.nactfr - 1.0f) * l.aorgn - l.orgn);
    if (rwn > 0.0f) {
        rwn = std::min(rwn, l.aorgn);
    } else {
        rwn = -std::min(std::fabs(rwn), l.orgn);
    }
    l.orgn = std::max(kPoolFloor, l.orgn + rwn);
    l.aorgn = std::max(kPoolFloor, l.aorgn - rwn);

    const float hmn = std::min(p.cmn(j) * csf * l.aorgn, l.aorgn);
    float hmp = 0.0f;
    if (l.orgn + l.aorgn > 1.0e-6f) hmp = 1.4f * hmn * l.orgp / (l.orgn + l.aorgn);
    hmp = std::min(hmp, l.orgp);
    l.aorgn = std::max(kPoolFloor, l.aorgn - hmn);
    l.no3 += hmn;
    l.orgp -= hmp;
    l.solp += hmp;
    f.rwn = rwn;
    f.hmn = hmn;
    f.hmp = hmp;
}

// Decay of the fresh residue with the mineralisation of its N and P: 80 %
// to the mineral pools, 20 % to humus.
void residue_step(const Parm& p, int j, float csf, LayerPools& l, LayerFlows& f) {
    const float r4 = 0.58f * l.rsd;  // residue carbon
    float cnrf = 1.0f;
    if (l.fon + l.no3 > 1.0e-4f) {
        const float cnr = std::min(500.0f, r4 / (l.fon + l.no3));
        cnrf = std::exp(-0.693f * (cnr - 25.0f) / 25.0f);
    }
    float cprf = 1.0f;
    if (l.fop + l.solp > 1.0e-4f) {
        const float cpr = std::min(5000.0f, r4 / (l.fop + l.solp));
        cprf = std::exp(-0.693f * (cpr - 200.0f) / 200.0f);
    }
    float decr = 0.05f;
    const int plant = p.idplt(j);
    if (plant > 0) decr = p.rsdco_pl(plant) * csf * std::min({cnrf, cprf, 1.0f});
    decr = std::min(1.0f, std::max(p.decr_min, decr));

    l.rsd = std::max(kPoolFloor, l.rsd);
    l.rsd = std::max(0.0f, l.rsd - decr * l.rsd);
    const float rmn1 = decr * l.fon;
    l.fon = std::max(kPoolFloor, l.fon) - rmn1;
    l.fop = std::max(kPoolFloor, l.fop);
    const float rmp = decr * l.fop;
    l.fop -= rmp;
    l.no3 += 0.8f * rmn1;
    l.aorgn += 0.2f * rmn1;
    l.solp += 0.8f * rmp;
    l.orgp += 0.2f * rmp;
    f.rmn = rmn1;
    f.rmp = rmp;
}

bool active_biozone(const Parm& p, int k, int j) { return k == p.i_sep(j) && p.isep_opt(j) == 1; }

}  // namespace

int factor_layer(const Parm& p, int k, int j) { return (k == 1 && p.sol_nly(j) > 1) ? 2 : k; }

void nminrl(Parm& p, int j) {
    const int nly = p.sol_nly(j);
    const bool after_warm_up = p.curyr > p.nyskip;
    for (int k = 1; k <= nly; ++k) {
        const int kk = factor_layer(p, k, j);
        if (p.sol_tmp(kk, j) <= 0.0f) continue;
        if (p.sol_st(kk, j) < 0.0f) p.sol_st(kk, j) = kLayerWaterFloor;
        // A layer that holds no water between wilting point and field
        // capacity has no water factor: nothing moves in the pass.
        if (p.sol_fc(kk, j) <= 0.0f) continue;
        const float sut = std::max(0.05f, 0.1f + 0.9f * std::sqrt(p.sol_st(kk, j) / p.sol_fc(kk, j)));
        const float cdg = temperature_factor(p.sol_tmp(kk, j));
        const float csf = std::sqrt(std::min(1.0e6f, std::max(0.0f, cdg * sut)));

        LayerPools l{p.sol_aorgn(k, j), p.sol_orgn(k, j), p.sol_fon(k, j), p.sol_no3(k, j),
                     p.sol_orgp(k, j),  p.sol_fop(k, j),  p.sol_solp(k, j), p.sol_rsd(k, j)};
        LayerFlows f;
        humus_step(p, j, csf, l, f);
        // Residue lies in the two top layers only.
        if (k <= 2) residue_step(p, j, csf, l, f);
        if (!active_biozone(p, k, j) && sut >= p.sdnco(j)) {
            f.wdn = l.no3 * (1.0f - std::exp(-p.cdn(j) * cdg * p.sol_cbn(k, j)));
            l.no3 -= f.wdn;
        }

        p.sol_aorgn(k, j) = l.aorgn;
        p.sol_orgn(k, j) = l.orgn;
        p.sol_fon(k, j) = l.fon;
        p.sol_no3(k, j) = l.no3;
        p.sol_orgp(k, j) = l.orgp;
        p.sol_fop(k, j) = l.fop;
        p.sol_solp(k, j) = l.solp;
        p.sol_rsd(k, j) = l.rsd;

        if (after_warm_up) {
            const float w = p.hru_dafr(j);
            p.hmntl += f.hmn;
            p.rwntl += f.rwn;
            p.hmptl += f.hmp;
            p.rmn2tl += f.rmn;
            p.rmptl += f.rmp;
            p.wdntl += f.wdn;
            basin_add(p.wshd_hmn, f.hmn * w);
            basin_add(p.wshd_rwn, f.rwn * w);
            basin_add(p.wshd_hmp, f.hmp * w);
            basin_add(p.wshd_rmn, f.rmn * w);
            basin_add(p.wshd_rmp, f.rmp * w);
            basin_add(p.wshd_dnit, f.wdn * w);
        }
    }
}

void nitvol(Parm& p, int j) {
    const bool after_warm_up = p.curyr > p.nyskip;
    for (int k = 1; k <= p.sol_nly(j); ++k) {
        float nh3 = p.sol_nh3(k, j);
        const float tf = 0.41f * (p.sol_tmp(k, j) - 5.0f) / 10.0f;
        if (!(nh3 > 0.0f && tf >= 0.001f)) continue;
        // The active septic biozone keeps its ammonium.
        if (active_biozone(p, k, j)) continue;

        // Water factor: full from a quarter of field capacity on.
        const float st = p.sol_st(k, j);
        const float quarter_fc = 0.25f * p.sol_fc(k, j);
        float swf = 1.0f;
        if (quarter_fc > 0.0f && st < quarter_fc) swf = st / quarter_fc;
        else if (st < 0.0f) swf = 0.0f;  // no field capacity and below wilting point

        const float dpf = p.vol_dpf(k, j);  // depth factor at the middle of the layer

        const float akn = tf * swf;
        const float akv = 0.15f * tf * dpf;
        const float rnv = nh3 * (1.0f - std::exp(-akn - akv));
        float rnit = 1.0f - std::exp(-akn);
        float rvol = 1.0f - std::exp(-akv);
        // The ammonium lost is split between nitrification and
        // volatilisation by their rates; below 1e-6 the rates themselves
        // are the amounts.
        if (rnit + rvol > 1.0e-6f) {
            rvol = rnv * rvol / (rnit + rvol);
            rnit = std::max(0.0f, rnv - rvol);
        }
        nh3 = std::max(kPoolFloor, nh3 - rnit);
        p.sol_no3(k, j) += rnit;
        p.sol_nh3(k, j) = std::max(kPoolFloor, nh3 - rvol);

        if (after_warm_up) {
            basin_add(p.wshd_voln, rvol * p.hru_dafr(j));
            basin_add(p.wshd_nitn, rnit * p.hru_dafr(j));
        }
    }
}

float ndenit(Parm& p, int k, int j, float cdg, float vof) {
    const float r = vof / 0.04f;
    const float aeration = 1.0f / (1.0f + r * r * r * r * r);
    const float wdn = p.sol_no3(k, j) * (1.0f - std::exp(-p.cdn(j) * aeration * cdg * p.sol_cbn(k, j)));
    p.sol_no3(k, j) -= wdn;
    return wdn;
}

}  // namespace zelk
