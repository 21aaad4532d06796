// Root depth and plant water uptake.
//
// Reads, for HRU j = ihru and its plant k: ep_max (mm), idc(k), phuacc,
// sol_zmx (mm), sol_nly, sol_z (mm), sol_sw, sol_sumfc, sol_sumul (mm),
// epco, ubw, uobw. Writes: sol_rd, stsol_rd (mm), sol_st (mm, reduced by
// the uptake), sol_sw, ep_day (mm), strsw, strsa.
#include <algorithm>
#include <cmath>

#include "management/plantmod.h"
#include "state/parm.h"

namespace zelk {

namespace {

// Classes whose roots deepen with growth: annuals.
bool deepening_roots(int idc) { return idc == 1 || idc == 2 || idc == 4 || idc == 5; }

// Aeration stress of a profile holding sw mm, wetter than field capacity
// fc: stress starts once the water above fc fills 85 % of the range to
// saturation ul. A profile with no range left above fc is saturated.
float aeration_stress(float sw, float fc, float ul) {
    const float range = ul - fc;
    const float filled = range > 0.0f ? (sw - fc) / range : 1.0f;
    const float wet = (filled - 0.85f) * 100.0f / 0.1501f;
    if (wet <= 0.0f) return 1.0f;
    return 1.0f - wet / (wet + std::exp(2.9014f - 0.03867f * wet));
}

}  // namespace

void swu(Parm& p) {
    const int j = p.ihru;
    const int k = plant_record(p, j);

    const float zmx = p.sol_zmx(j);
    p.sol_rd = deepening_roots(p.idc(k)) ? std::max(10.0f, std::min(zmx, 2.5f * p.phuacc(j) * zmx)) : zmx;
    p.stsol_rd(j) = p.sol_rd;

    if (p.ep_max <= 0.01f) {
        p.strsw(j) = 1.0f;
        return;
    }

    if (p.sol_sw(j) > p.sol_sumfc(j)) p.strsa(j) = aeration_stress(p.sol_sw(j), p.sol_sumfc(j), p.sol_sumul(j));

    // Uptake layer by layer down to the root tip; an upper layer's unmet
    // demand passes, times epco, to the layers below.
    const int nly = p.sol_nly(j);
    const float rd = p.sol_rd;
    float taken = 0.0f;
    float dem_above = 0.0f;
    for (int ly = 1; ly <= nly; ++ly) {
        const float z = p.sol_z(ly, j);
        const float dem = rd <= 0.01f ? p.ep_max / p.uobw
                                      : p.ep_max * (1.0f - std::exp(-p.ubw * std::min(z, rd) / rd)) / p.uobw;
        float w = dem - dem_above + (dem_above - taken) * p.epco(j);
        w = std::min(w, p.sol_st(ly, j));
        p.sol_st(ly, j) = std::max(0.000001f, p.sol_st(ly, j) - w);
        taken += w;
        if (z >= rd) break;
        dem_above = dem;
    }

    float sw = 0.0f;
    for (int ly = 1; ly <= nly; ++ly) sw += p.sol_st(ly, j);
    p.sol_sw(j) = sw;
    p.ep_day = taken;
    p.strsw(j) = taken / p.ep_max;
}

}  // namespace zelk
