// Closing balances of a pass (finalbal, swbl, vbl).
//
// Reads the sums of all years wshdaao (mm over the watershed; pond
// sediment t, pond water m3) and resouta (reservoir sediment t, water m3),
// the last day's basin soil water wshddayo(35) (mm), per HRU hru_dafr,
// irrsc, aairr (mm), sno_hru (mm), pnd_vol (m3), pnd_sed (t/m3), per
// reservoir res_vol (m3), res_sed (t/m3), and wshd_snob (mm), wshd_pndha,
// wshd_resha (ha). Replaces the start storages wshd_sw (mm), wshd_pndv
// (mm over the pond area), wshd_pndsed (t/ha), wshd_resv (mm over the
// reservoir area) and wshd_ressed (t/ha) with their residuals. A basin
// without ponds or reservoirs (area at most 0.0001 ha) keeps those values.
// Reservoirs enter with their water and sediment sums only: water taken
// from them for use and sediment settled in them stay in the residuals.
#include "output/finalbal.h"

#include <algorithm>

#include "state/parm.h"

namespace zelk {

namespace {

constexpr float kMinWaterBodyArea = 0.0001f;  // ha
constexpr float kMmHaPerM3 = 0.1f;             // mm over 1 ha of 1 m3

}  // namespace

void swbl(Parm& p, float snow, float irrigation) {
    const Array1<float>& a = p.wshdaao;
    p.wshd_sw = p.wshd_sw + p.wshd_snob + a(1) - a(3) - a(4) - a(7) - a(5) - p.wshddayo(35) +
                a(38) - snow + irrigation;
}

void vbl(float evap, float seep, float rain, float inflow, float outflow, float& storage,
         float& sed_storage, float sed_in, float sed_out, float sed_retained, float final_water,
         float final_sed, float area) {
    storage = (storage - evap - seep + rain + inflow - outflow - final_water) * kMmHaPerM3 / area;
    sed_storage = (sed_storage + sed_in - sed_out - sed_retained - final_sed) / area;
}

void finalbal(Parm& p) {
    float irrigation = 0.0f;
    float snow = 0.0f;
    for (int j = 1; j <= p.nhru; ++j) {
        if (p.irrsc(j) > 0) irrigation += p.aairr(j) * p.hru_dafr(j);
        snow += p.sno_hru(j) * p.hru_dafr(j);
    }
    swbl(p, snow, irrigation);

    const Array1<float>& a = p.wshdaao;
    if (p.wshd_pndha > kMinWaterBodyArea) {
        float water = 0.0f;
        float sediment = 0.0f;
        for (int j = 1; j <= p.nhru; ++j) {
            water += p.pnd_vol(j);
            sediment += p.pnd_vol(j) * p.pnd_sed(j);
        }
        vbl(a(19), a(20), a(21), a(22), a(23), p.wshd_pndv, p.wshd_pndsed, a(13), a(14), a(15),
            water, sediment, p.wshd_pndha);
    }

    if (p.wshd_resha > kMinWaterBodyArea) {
        float s[22] = {};
        float water = 0.0f;
        float sediment = 0.0f;
        const int nres = std::min({p.nres, static_cast<int>(p.res_vol.extent(1)),
                                   static_cast<int>(p.resouta.extent(2))});
        for (int r = 1; r <= nres; ++r) {
            for (int k : {3, 4, 17, 18, 19, 20, 21}) s[k] += p.resouta(k, r);
            water += p.res_vol(r);
            sediment += p.res_vol(r) * p.res_sed(r);
        }
        vbl(s[17], s[18], s[19], s[20], s[21], p.wshd_resv, p.wshd_ressed, s[3], s[4], 0.0f, water,
            sediment, p.wshd_resha);
    }
}

}  // namespace zelk
