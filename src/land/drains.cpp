// Tile flow of the current HRU: the drain spacing equations and the simple
// drain time method.
//
// Reads: the drains of HRU j (ddrain, sdrain, re, drain_co, tdrain in mm,
// mm/day and h; latksatf), dep_imp(j), sol_z, sol_k (mm/h), sol_sw(j),
// sol_sumfc(j), wt_shall, the pothole (potsa in ha, pot_vol), precipday,
// inflpcp, etday, surfq(j) (mm), ismax, sstmaxd(j), drain_co_bsn.
// Writes: qtile (mm), conk(., j) (mm/h), stmaxd(j), sw_excess (mm).
#include <algorithm>
#include <cmath>

#include "land/soil_water.h"
#include "state/parm.h"

namespace zelk {

namespace {

constexpr float kPi = 3.142857f;  // the value the drain equations were fitted with

// Effective lateral conductivity of the saturated part of the profile below
// the water-table depth wtd (mm), mm/h; the whole profile's mean where that
// part is too thin.
float lateral_conductivity(Parm& p, int j, float wtd) {
    float sum_kt = 0.0f, sum_t = 0.0f, sum_kz = 0.0f;
    float top = 0.0f, bottom = 0.0f;
    for (int ly = 1; ly <= p.sol_nly(j) && p.sol_z(ly, j) > 0.0f; ++ly) {
        const float z = p.sol_z(ly, j);
        const float t = wtd <= z ? std::min(z - top, z - wtd) : 0.0f;
        p.conk(ly, j) = p.sol_k(ly, j) * p.latksatf(j);
        sum_kt += p.conk(ly, j) * t;
        sum_t += t;
        sum_kz += p.conk(ly, j) * (z - top);
        top = z;
        bottom = z;
    }
    if (sum_kt > 0.001f && sum_t > 0.001f) return sum_kt / sum_t;
    return sum_kz / (bottom + 0.001f);
}

// Hooghoudt's equivalent depth of the layer between the drains and the
// impervious layer (dd, mm) for drain spacing sd (mm) and radius re (mm).
float equivalent_depth(float dd, float sd, float re) {
    if (sd <= 0.0f || dd / sd >= 0.3f) return dd;
    // A drain of no radius or no depth below it leaves no equivalent depth.
    if (re <= 0.0f || dd <= 0.0f) return 0.0f;
    const float r = dd / sd;
    return dd / (1.0f + r * (2.5454545f * std::log(dd / re) - (3.55f - 1.6f * r + 2.0f * r * r)));
}

// ln(((a + b) / (a - b)) ((a - c) / (a + c))) for a = cosh(x), x >= 0; 0 once
// cosh(x) is so large that both ratios are 1 in single precision.
float kirkham_term(float x, float b, float c) {
    if (x > 40.0f) return 0.0f;
    const float a = std::cosh(x);
    return std::log(((a + b) / (a - b)) * ((a - c) / (a + c)));
}

// Kirkham's geometry factor, within 1 and 12, for the impervious layer at
// depth d_imp (mm), dd (mm) below the drains, spacing sd > 0 and radius re
// (mm).
float kirkham_factor(float d_imp, float dd, float sd, float re) {
    // A drain of no radius: the tangent ratio is unbounded above the drain's
    // own depth, so the factor takes its largest value.
    if (re <= 0.0f) return dd > 0.0f ? 12.0f : 1.0f;
    const float ratio = std::tan(kPi * (2.0f * dd - re) / (4.0f * d_imp)) /
                        std::tan(kPi * re / (4.0f * d_imp));
    if (ratio < 1.0f) return 1.0f;
    const float b = std::cos(kPi * re / (2.0f * d_imp));
    const float c = std::cos(kPi * (2.0f * dd - re) / (2.0f * d_imp));
    const float term1 = kirkham_term(kPi * sd / (2.0f * d_imp), b, c);
    const float term2 = kirkham_term(kPi * sd / d_imp, b, c);
    const float g = 2.0f * (term1 + term2) + 2.0f * std::log(ratio);
    return std::clamp(g, 1.0f, 12.0f);
}

}  // namespace

void drains(Parm& p) {
    const int j = p.ihru;
    const float d_imp = p.dep_imp(j);
    if (d_imp <= 0.0f) {  // no depth to drain
        p.qtile = 0.0f;
        return;
    }
    const float wtd = std::min(d_imp, d_imp - p.wt_shall);
    const float k_eq = lateral_conductivity(p, j, wtd);
    const float dd = d_imp - p.ddrain(j);
    const float sd = p.sdrain(j);
    const float re = p.re(j);

    if (p.ismax == 1) {
        depstor(p);
    } else {
        p.stmaxd(j) = p.sstmaxd(j);
    }

    float pond;
    if (p.potsa(j) > 0.0f) {
        pond = p.pot_vol(j) / (1000.0f * p.potsa(j));
    } else {
        pond = p.precipday - p.inflpcp - p.etday;
        if (p.surfq(j) > 0.0f) pond = p.stmaxd(j);
    }

    const float cap = p.drain_co(j);
    if (pond <= 0.2f * p.stmaxd(j) || wtd >= 5.0f) {
        // Hooghoudt: steady flow to drains below the water table.
        const float head = p.ddrain(j) - wtd;
        if (head < 0.0f) {
            p.qtile = 0.0f;
        } else if (sd <= 0.0f) {  // drains side by side carry what the coefficient allows
            p.qtile = k_eq > 0.0f && head > 0.0f ? std::max(0.0f, cap) : 0.0f;
        } else {
            const float d_eq = equivalent_depth(dd, sd, re);
            p.qtile = std::max(0.0f, std::min(cap, 96.0f * k_eq * head * (2.0f * d_eq + head) / (sd * sd)));
        }
    } else {
        // Kirkham: ponded surface over a water table at the surface.
        if (sd <= 0.0f) {
            p.qtile = k_eq > 0.0f ? std::max(0.0f, cap) : 0.0f;
        } else {
            const float g = kirkham_factor(d_imp, dd, sd, re);
            p.qtile = std::max(0.0f, std::min(cap, k_eq * 301.5929f * (p.ddrain(j) + pond) / (g * sd)));
        }
    }
}

void origtile(Parm& p, float h) {
    const int j = p.ihru;
    const float excess = p.sol_sw(j) - p.sol_sumfc(j);
    if (excess <= 0.0f) {
        p.qtile = 0.0f;
        return;
    }
    // Share of the saturated zone above the drains; all of it when the
    // table stands on the impervious layer.
    const float share = p.wt_shall > 0.0f ? (p.wt_shall - h) / p.wt_shall : 1.0f;
    p.sw_excess = share * excess;
    // A drain time of 0 drains the whole excess within the day.
    const float released = p.tdrain(j) > 0.0f ? 1.0f - std::exp(-24.0f / p.tdrain(j)) : 1.0f;
    p.qtile = std::min(p.drain_co_bsn, p.sw_excess * released);
}

}  // namespace zelk
