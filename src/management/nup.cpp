// Plant nitrogen and phosphorus uptake, nitrogen fixation and the nutrient
// stress factors.
//
// Reads, for HRU j = ihru and its plant k: phuacc, bio_ms, bioday (kg/ha),
// sol_rd (mm), sol_nly, sol_z (mm), sol_sw, sol_sumfc (mm), the plant's
// nutrient fractions pltnfr, pltpfr with their curves bio_n1, bio_n2,
// bio_p1, bio_p2, idc(k); n_updis, p_updis, uobn, uobp, fixco, nfixmx.
// Writes: sol_no3, sol_solp (kg/ha, reduced by the uptake), plantn, plantp,
// pltfr_n, pltfr_p, nplnt, pplnt, strsn, strsp, uno3d, fixn and the basin
// sums wshd_fixn, wshd_pup.
#include <algorithm>
#include <cmath>

#include "management/plantmod.h"
#include "state/basin_sums.h"
#include "state/parm.h"
#include "support/caps.h"

namespace zelk {

namespace {

bool legume(int idc) { return idc >= 1 && idc <= 3; }

// Optimal nutrient fraction of the biomass at growth stage f: from the
// emergence fraction fr1 toward the maturity fraction fr3.
float optimal_fraction(float f, float fr1, float fr3, float c1, float c2) {
    return (fr1 - fr3) * (1.0f - scurve(f, c1, c2)) + fr3;
}

// Takes `demand` (kg/ha) from pool(ly, j) of the layers down to the root
// depth, with the depth profile of parameter b (nb = 1 - exp(-b)); each
// layer is asked for the demand down to its bottom less what was taken
// above it. The running sum starts at `taken`; returns it. A root depth of
// 0 puts the roots at the surface: the first layer is asked for all.
float uptake_by_layer(Parm& p, Array2<float>& pool, int j, float demand, float b, float nb, float taken) {
    const float rd = p.sol_rd;
    for (int ly = 1; ly <= p.sol_nly(j); ++ly) {
        const float z = p.sol_z(ly, j);
        const float depth_share = rd > 0.0f ? std::min(z, rd) / rd : 1.0f;
        float u = demand * (1.0f - std::exp(-b * depth_share)) / nb - taken;
        u = std::min(u, pool(ly, j));
        taken += u;
        pool(ly, j) -= u;
        if (z >= rd) break;
    }
    return taken;
}

}  // namespace

void nup(Parm& p) {
    const int j = p.ihru;
    const int k = plant_record(p, j);

    p.pltfr_n(j) = optimal_fraction(p.phuacc(j), p.pltnfr(1, k), p.pltnfr(3, k), p.bio_n1(k), p.bio_n2(k));
    const float n_opt = std::max(p.plantn(j), p.pltfr_n(j) * p.bio_ms(j));
    p.uno3d = std::min(4.0f * p.pltnfr(3, k) * p.bioday, n_opt - p.plantn(j));

    p.strsn(j) = 1.0f;
    if (p.uno3d < 0.000001f) return;

    const float u = uptake_by_layer(p, p.sol_no3, j, p.uno3d, p.n_updis, p.uobn, p.nplnt(j));
    p.nplnt(j) = std::max(0.0f, u);

    if (legume(p.idc(k))) {
        nfix(p);
        p.nplnt(j) += p.fixn;
        p.plantn(j) += p.nplnt(j);
        // A legume has no nitrogen stress on a day it takes up nitrogen.
        p.strsn(j) = 1.0f;
        return;
    }
    p.plantn(j) += p.nplnt(j);

    nuts(p.plantn(j), n_opt, p.strsn(j));
    // A plant that got all it asked for today has no nitrogen stress.
    const float x = p.uno3d > 0.00001f ? p.nplnt(j) / p.uno3d : 1.0f;
    p.strsn(j) = std::min(1.0f, std::max(p.strsn(j), x));
}

void nfix(Parm& p) {
    const int j = p.ihru;
    if (p.uno3d <= p.nplnt(j)) {
        p.fixn = 0.0f;
        return;
    }
    const float unmet = p.uno3d - p.nplnt(j);

    // Soil water: fixation slows below 85 % of field capacity.
    const float wet_enough = 0.85f * p.sol_sumfc(j);
    const float k_water = wet_enough > 0.0f ? p.sol_sw(j) / wet_enough : 1.0f;

    // Soil nitrate: fixation falls off linearly from 100 to 300 kg/ha in the
    // profile and stops above.
    float n_prof = 0.0f;
    for (int ly = 1; ly <= p.sol_nly(j); ++ly) n_prof += p.sol_no3(ly, j);
    float k_nitrate;
    if (n_prof <= 100.0f) {
        k_nitrate = 1.0f;
    } else if (n_prof <= 300.0f) {
        k_nitrate = 1.5f - 0.005f * n_prof;
    } else {
        k_nitrate = 0.0f;
    }

    // Growth stage: from 15 to 75 % of the heat units, fully from 30 to 55 %.
    const float f = p.phuacc(j);
    float k_stage = 0.0f;
    if (f > 0.15f && f <= 0.30f) {
        k_stage = 6.67f * f - 1.0f;
    } else if (f > 0.30f && f <= 0.55f) {
        k_stage = 1.0f;
    } else if (f > 0.55f && f <= 0.75f) {
        k_stage = 3.75f - 5.0f * f;
    }

    const float k_all = std::max(0.0f, std::min({1.0f, k_water, k_nitrate}) * k_stage);
    p.fixn = p.fixco * std::min(6.0f, k_all * unmet) + (1.0f - p.fixco) * unmet;
    p.fixn = std::min({p.fixn, unmet, p.nfixmx});
    if (p.curyr > p.nyskip) basin_add(p.wshd_fixn, p.fixn * p.hru_dafr(j));
}

void npup(Parm& p) {
    const int j = p.ihru;
    const int k = plant_record(p, j);

    p.pltfr_p(j) = optimal_fraction(p.phuacc(j), p.pltpfr(1, k), p.pltpfr(3, k), p.bio_p1(k), p.bio_p2(k));
    const float p_opt = std::max(p.plantp(j), p.pltfr_p(j) * p.bio_ms(j));
    const float p_dem = 1.5f * (p_opt - p.plantp(j));

    p.strsp(j) = 1.0f;
    if (p_dem < 0.000001f) return;

    const float u = uptake_by_layer(p, p.sol_solp, j, p_dem, p.p_updis, p.uobp, p.pplnt(j));
    p.pplnt(j) = std::max(0.0f, u);
    p.plantp(j) += p.pplnt(j);

    nuts(p.plantp(j), p_opt, p.strsp(j));
    if (p.curyr > p.nyskip) basin_add(p.wshd_pup, p.pplnt(j) * p.hru_dafr(j));
}

void nuts(float actual, float optimal, float& factor) {
    float x = 200.0f * (actual / (optimal + 0.0001f) - 0.5f);
    if (x <= 0.0f) {
        x = 0.0f;
    } else if (x < 99.0f) {
        x = x / (x + std::exp(3.535f - 0.02597f * x));
    } else {
        x = 1.0f;
    }
    factor = optimal <= 0.000001f ? 1.0f : x;
}

}  // namespace zelk
