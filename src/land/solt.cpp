// Soil temperature.
//
// Reads: sol_avbd (Mg/m3) with damp_dp, damp_ln, sol_nly, sol_z (mm), sol_sw (mm), sol_cov
// (kg/ha), sno_hru (mm), tmpav, tmx, tmn (deg C), hru_ra (MJ/m2), albday,
// tmp_an of the subbasin (deg C), isep_opt, isep_iyr, i_sep, iyr.
// Writes: sol_tmp(ly, j), deg C.
#include "land/solt.h"

#include <algorithm>
#include <cmath>

#include "state/parm.h"

namespace zelk {
namespace {

// Damping depth of the profile, mm: that of the wet profile (from 1000 to
// 3500 mm with the bulk density), shrunk toward 500 mm as the profile dries.
float damping_depth(const Parm& p, int j) {
    const float b = p.sol_avbd(j);
    const float dp = p.damp_dp(j);
    // Water content relative to what the profile can hold. A bulk density
    // so high that the profile holds nothing counts as wet (no damping
    // change).
    const float room = (0.356f - 0.144f * b) * p.sol_z(p.sol_nly(j), j);
    if (room <= 0.0f) return dp;
    const float wc = p.sol_sw(j) / room;
    const float f = (1.0f - wc) / (1.0f + wc);
    return dp * std::exp(p.damp_ln(j) * f * f);
}

// Share of the surface shielded by residue and snow.
float surface_cover(const Parm& p, int j) {
    const float rsd = p.sol_cov(j);
    const float c1 = rsd / (rsd + std::exp(7.563f - 1.297e-4f * rsd));
    const float sno = p.sno_hru(j);
    if (sno == 0.0f) return c1;
    const float c2 = sno > 120.0f ? 1.0f : sno / (sno + std::exp(6.055f - 0.3002f * sno));
    return std::max(c1, c2);
}

}  // namespace

void solt(Parm& p, int j) {
    const int nly = p.sol_nly(j);
    if (nly <= 0) return;
    const int s = p.hru_sub(j);

    const float dd = damping_depth(p, j);
    const float c = surface_cover(p, j);

    // Surface temperature: bare soil heated by the net radiation, blended
    // with the second layer under cover.
    const float tbare = p.tmpav(j) + 0.5f * (p.tmx(j) - p.tmn(j)) *
                                         ((1.0f - p.albday) * p.hru_ra(j) - 14.0f) / 20.0f;
    const float tcov = c * p.sol_tmp(2, j) + (1.0f - c) * tbare;
    const float tsurf = (tbare + tcov) / 2.0f;

    constexpr float kLag = 0.8f;  // share of yesterday's layer temperature kept
    float ztop = 0.0f;
    for (int ly = 1; ly <= nly; ++ly) {
        const float zm = (ztop + p.sol_z(ly, j)) / 2.0f;
        ztop = p.sol_z(ly, j);
        const float zd = zm / dd;
        const float df = zd / (zd + std::exp(-0.8669f - 2.0775f * zd));
        p.sol_tmp(ly, j) = (1.0f - kLag) * (df * (p.tmp_an(s) - tsurf) + tsurf) +
                           kLag * p.sol_tmp(ly, j);
    }

    // Below an active septic biozone the soil stays near 10 deg C.
    if (p.isep_opt(j) != 0 && p.iyr >= p.isep_iyr(j)) {
        for (int ly = std::max(1, p.i_sep(j)); ly <= nly; ++ly) {
            if (p.sol_tmp(ly, j) < 10.0f) p.sol_tmp(ly, j) = 10.0f - 0.1f * (10.0f - p.sol_tmp(ly, j));
        }
    }
}

}  // namespace zelk
