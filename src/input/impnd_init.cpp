// Impoundment initialisation: the ponds and wetlands of every HRU.
//
// The pond and wetland file gives one pond and one wetland per subbasin
// (areas in ha, volumes in 10^4 m3, sediment in mg/L, whole water body).
// Here each HRU gets the settling factor of its top soil, missing volumes
// and areas are completed, sediment becomes t/m3 and volumes m3, the power
// curve area = b1 * volume^b2 (ha, m3) is fitted, and the areas and volumes
// become the HRU's share by its fraction of the subbasin. The initial
// sediment is carried by the silt fraction (as at the start of every later
// pass). The nutrient masses stay those of the whole water body.
//
// Reads:  res_stlr_co, sol_clay, sol_silt, sol_sand of layer 1, hru_fr,
//         hru_dafr, da_ha, wshd_resfr, pnd_* and wet_* as read.
// Writes: sed_stl, the pond values pnd_psa, pnd_esa (ha), pnd_pvol,
//         pnd_evol, pnd_vol (m3), pnd_sed, pnd_nsed and the class
//         concentrations (t/m3), bp1, bp2; the same for wetlands (wet_*,
//         bw1, bw2); pnd_fr or wet_fr 0 for a water body without volume;
//         wshd_pndfr, wshd_pndv (m3), wshd_pndsed (t), wshd_wetfr,
//         wshd_pndha, wshd_resha (ha).
#include <algorithm>
#include <cmath>

#include "input/initialise.h"
#include "input/read_steps.h"
#include "state/parm.h"

namespace zelk {

namespace {

constexpr float kM3Per1e4 = 10000.0f;
constexpr float kTPerM3PerMgL = 1.0e-6f;  // mg/L -> t/m3
constexpr float kMaxExponent = 0.9f;
// Pond spillway volumes (10^4 m3) and areas (ha) below this (0.01 m3,
// 0.01 m2) count as not given, as 0 does: the area-volume relation and the
// overflow rate divide by them.
constexpr float kSmallSpillway = 1.0e-6f;

// Log-log slope of the area-volume relation between its two points; a
// volume step too small for a slope takes a divisor of 0.001.
float curve_exponent(float sa_lo, float sa_hi, float v_lo, float v_hi) {
    float e = std::log10(v_hi) - std::log10(v_lo);
    if (e <= 0.0001f) e = 0.001f;
    return (std::log10(sa_hi) - std::log10(sa_lo)) / e;
}

void share(float hru_fr, std::initializer_list<float*> values) {
    for (float* v : values) *v *= hru_fr;
}

void pond(Parm& p, int j) {
    if (p.pnd_fr(j) == 0.0f) {
        p.pnd_vol(j) = 0.0f;
        return;
    }
    const float fr = p.hru_fr(j);
    startup_io::zero_below(kSmallSpillway, {&p.pnd_psa(j), &p.pnd_esa(j), &p.pnd_pvol(j), &p.pnd_evol(j)});
    if (p.pnd_evol(j) + p.pnd_pvol(j) <= 0.0f) {
        p.pnd_fr(j) = 0.0f;
        share(fr, {&p.pnd_psa(j), &p.pnd_esa(j), &p.pnd_pvol(j), &p.pnd_evol(j), &p.pnd_vol(j)});
        return;
    }
    if (p.pnd_evol(j) <= 0.0f) p.pnd_evol(j) = 1.11f * p.pnd_pvol(j);
    if (p.pnd_pvol(j) <= 0.0f) p.pnd_pvol(j) = 0.9f * p.pnd_evol(j);
    if (p.pnd_psa(j) <= 0.0f) p.pnd_psa(j) = 0.08f * p.pnd_pvol(j);
    if (p.pnd_esa(j) <= 0.0f) p.pnd_esa(j) = 1.5f * p.pnd_psa(j);

    p.pnd_sed(j) *= kTPerM3PerMgL;
    p.pnd_sil(j) = p.pnd_sed(j);
    p.pnd_san(j) = 0.0f;
    p.pnd_cla(j) = 0.0f;
    p.pnd_sag(j) = 0.0f;
    p.pnd_lag(j) = 0.0f;
    p.pnd_nsed(j) *= kTPerM3PerMgL;

    p.wshd_pndfr += p.hru_dafr(j) * p.pnd_fr(j);

    // The initial volume is at most a tenth of the way from the principal
    // to the emergency spillway.
    p.pnd_vol(j) = kM3Per1e4 * std::min(p.pnd_pvol(j) + 0.1f * (p.pnd_evol(j) - p.pnd_pvol(j)), p.pnd_vol(j));
    p.pnd_pvol(j) *= kM3Per1e4;
    p.pnd_evol(j) *= kM3Per1e4;

    if (p.pnd_esa(j) > p.pnd_psa(j) && p.pnd_evol(j) > p.pnd_pvol(j)) {
        p.bp2(j) = curve_exponent(p.pnd_psa(j), p.pnd_esa(j), p.pnd_pvol(j), p.pnd_evol(j));
        if (p.bp2(j) > kMaxExponent) {
            p.bp2(j) = kMaxExponent;
            p.bp1(j) = std::pow(p.pnd_psa(j) / p.pnd_pvol(j), kMaxExponent);
        } else {
            p.bp1(j) = std::pow(p.pnd_esa(j) / p.pnd_evol(j), p.bp2(j));
        }
    } else {
        p.bp2(j) = kMaxExponent;
        p.bp1(j) = std::pow(p.pnd_psa(j) / p.pnd_pvol(j), kMaxExponent);
    }

    share(fr, {&p.pnd_psa(j), &p.pnd_esa(j), &p.pnd_pvol(j), &p.pnd_evol(j), &p.pnd_vol(j)});
    // The watershed holds each pond once: the HRU's share of it.
    p.wshd_pndv += p.pnd_vol(j);
    p.wshd_pndsed += p.pnd_sed(j) * p.pnd_vol(j);
}

void wetland(Parm& p, int j) {
    if (p.wet_fr(j) == 0.0f) {
        p.wet_vol(j) = 0.0f;
        return;
    }
    const float fr = p.hru_fr(j);
    if (p.wet_mxvol(j) + p.wet_nvol(j) <= 0.0f) {
        p.wet_fr(j) = 0.0f;
        share(fr, {&p.wet_nsa(j), &p.wet_mxsa(j), &p.wet_nvol(j), &p.wet_mxvol(j), &p.wet_vol(j)});
        return;
    }
    if (p.wet_mxvol(j) <= 0.0f) p.wet_mxvol(j) = 1.11f * p.wet_nvol(j);
    if (p.wet_nvol(j) <= 0.0f) p.wet_nvol(j) = 0.9f * p.wet_mxvol(j);
    if (p.wet_nsa(j) <= 0.0f) p.wet_nsa(j) = 0.08f * p.wet_nvol(j);
    if (p.wet_mxsa(j) <= 0.0f) p.wet_mxsa(j) = 1.5f * p.wet_nsa(j);

    // A wetland without an initial volume starts at its normal volume.
    const float v = p.wet_vol(j) <= 0.0f ? p.wet_nvol(j) : p.wet_vol(j);
    p.wet_vol(j) = kM3Per1e4 * std::min(v, p.wet_mxvol(j));

    p.wet_sed(j) *= kTPerM3PerMgL;
    p.wet_sil(j) = p.wet_sed(j);
    p.wet_san(j) = 0.0f;
    p.wet_cla(j) = 0.0f;
    p.wet_sag(j) = 0.0f;
    p.wet_lag(j) = 0.0f;
    p.wet_nsed(j) *= kTPerM3PerMgL;

    p.wshd_wetfr += p.hru_dafr(j) * p.wet_fr(j);

    p.wet_nvol(j) *= kM3Per1e4;
    p.wet_mxvol(j) *= kM3Per1e4;

    if (p.wet_mxsa(j) > p.wet_nsa(j) && p.wet_mxvol(j) > p.wet_nvol(j)) {
        p.bw2(j) = std::min(kMaxExponent, curve_exponent(p.wet_nsa(j), p.wet_mxsa(j), p.wet_nvol(j), p.wet_mxvol(j)));
        p.bw1(j) = std::pow(p.wet_mxsa(j) / p.wet_mxvol(j), p.bw2(j));
    } else {
        p.bw2(j) = kMaxExponent;
        p.bw1(j) = std::pow(p.wet_nsa(j) / p.wet_nvol(j), kMaxExponent);
    }

    share(fr, {&p.wet_nsa(j), &p.wet_mxsa(j), &p.wet_nvol(j), &p.wet_mxvol(j), &p.wet_vol(j)});
}

}  // namespace

void impnd_init(Parm& p) {
    for (int j = 1; j <= p.nhru; ++j) {
        const float x = 0.41f * p.sol_clay(1, j) / 100.0f + 2.71f * p.sol_silt(1, j) / 100.0f +
                        5.7f * p.sol_sand(1, j) / 100.0f;
        p.sed_stl(j) = std::exp(-p.res_stlr_co * std::exp(x));
        pond(p, j);
        wetland(p, j);
    }
    p.wshd_resha = p.wshd_resfr * p.da_ha;
    p.wshd_pndha = p.wshd_pndfr * p.da_ha;
}

}  // namespace zelk
