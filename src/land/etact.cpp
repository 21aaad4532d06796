// Actual evapotranspiration of the current HRU.
//
// Reads: pet_day (mm), canstor(j) (mm), laiday(j), ipet, ep_max (mm, from
// Penman-Monteith), sol_cov(j) (kg/ha), sno_hru(j) (mm), tmpav(j) (deg C),
// the elevation bands of the subbasin (elevb, elevb_fr) with tavband(., j)
// and snoeb(., j), esco(j), the layers' sol_z with esd_den, sol_fc (mm)
// and hru_dafr(j).
// Writes: canev, ep_max, snoev, es_day (mm); canstor(j), sno_hru(j),
// snoeb(., j), sol_st(., j), sol_sw(j) (mm); sol_no3(1..2, j) (kg N/ha);
// sno3up (kg N/ha over the watershed).
#include <algorithm>
#include <cmath>

#include "land/evapotranspiration.h"
#include "land/random.h"
#include "state/basin_sums.h"
#include "state/parm.h"

namespace zelk {

namespace {

constexpr int kBands = 10;
constexpr float kEvapDepth = 500.0f;  // soil evaporation reaches no deeper, mm

// Sublimation of snow, taken from the soil evaporation demand m (mm).
// Returns the demand left for the soil.
float sublimate(Parm& p, int j, float m) {
    const int s = p.hru_sub(j);
    // Elevation bands exist where the climate driver and the snow routine
    // keep band stores: a first band with an elevation and an area share.
    const bool bands = p.elevb(1, s) > 0.0f && p.elevb_fr(1, s) > 0.0f;
    if (!bands) {
        if (p.tmpav(j) <= 0.0f) return m;
        if (p.sno_hru(j) >= m) {
            p.sno_hru(j) -= m;
            p.snoev += m;
            return 0.0f;
        }
        p.snoev += p.sno_hru(j);
        const float q = m - p.sno_hru(j);
        p.sno_hru(j) = 0.0f;
        return q;
    }

    float snow = 0.0f;  // band snow above freezing, mm over the HRU
    int nb = 0;
    for (int b = 1; b <= kBands && p.elevb_fr(b, s) > 0.0f; ++b) {
        nb = b;
        if (p.tavband(b, j) > 0.0f) snow += p.snoeb(b, j) * p.elevb_fr(b, s);
    }
    // Each band above freezing gives the same share of its snow; all of it
    // when the demand exceeds the snow, never more than the demand.
    const float k = (m <= snow && snow > 0.0f) ? m / snow : 1.0f;
    for (int b = 1; b <= nb; ++b) {
        if (p.tavband(b, j) <= 0.0f) continue;
        if (k < 1.0f) {
            p.snoev += p.elevb_fr(b, s) * k * p.snoeb(b, j);
            p.snoeb(b, j) -= k * p.snoeb(b, j);
        } else {
            p.snoev += p.snoeb(b, j) * p.elevb_fr(b, s);
            p.snoeb(b, j) = 0.0f;
        }
    }
    p.sno_hru(j) = std::max(0.0f, p.sno_hru(j) - p.snoev);
    return m - p.snoev;
}

// Water that layer ly gives to evaporation: the demand of its depth s,
// reduced below field capacity, at most 0.8 of its water and at most the
// demand still open (q). Takes it from the layer and from q; returns it.
float evaporate_layer(Parm& p, int ly, int j, float s, float& q) {
    const float st = p.sol_st(ly, j);
    const float fc = p.sol_fc(ly, j);
    if (st < fc) s *= expo(2.5f * (st - fc) / fc);
    s = std::min(std::max(0.0f, std::min(s, 0.8f * st)), q);
    if (st > s) {
        p.sol_st(ly, j) = std::max(1.0e-6f, st - s);
        q -= s;
    } else {
        q -= st;
        p.sol_st(ly, j) = 0.0f;
    }
    return s;
}

// Cumulative soil evaporation demand of a demand eo down to the bottom of
// layer ly: eo z / (z + exp(2.374 - 0.00713 z)) at its depth z (mm).
float depth_demand(const Parm& p, float eo, int ly, int j) { return eo * p.sol_z(ly, j) / p.esd_den(ly, j); }

// Soil evaporation layer by layer from the top; q is the demand, reduced by
// what the soil gives.
void soil_evaporation(Parm& p, int j, float& q) {
    const int nly = p.sol_nly(j);
    if (nly < 1) return;
    const float eo = q;
    float s2 = 0.0f;

    if (p.sol_z(1, j) < kEvapDepth) {
        float cd = depth_demand(p, eo, 1, j);
        evaporate_layer(p, 1, j, cd, q);
        for (int ly = 2; ly <= nly && p.sol_z(ly - 1, j) < kEvapDepth; ++ly) {
            const float cdl = depth_demand(p, eo, ly, j);
            const float s = evaporate_layer(p, ly, j, cdl - cd * p.esco(j), q);
            if (ly == 2) s2 = s;
            cd = cdl;
        }
    }

    // Nitrate rises with the water evaporated from layer 2.
    if (nly >= 2) {
        const float no3 = p.sol_no3(2, j);
        const float n = std::min(no3, s2 * 0.1f * no3 / (p.sol_st(2, j) + 1.0e-6f));
        p.sol_no3(2, j) -= n;
        p.sol_no3(1, j) += n;
        basin_add(p.sno3up, p.hru_dafr(j) * n);
    }
}

}  // namespace

void etact(Parm& p) {
    const int j = p.ihru;

    // Water held on the canopy evaporates first.
    float r;  // demand left after the canopy, mm
    const float e = p.pet_day - p.canstor(j);
    if (e < 0.0f) {
        p.canstor(j) = -e;
        p.canev = p.pet_day;
        p.ep_max = 0.0f;
        r = 0.0f;
    } else {
        p.canev = p.canstor(j);
        p.canstor(j) = 0.0f;
        r = e;
    }
    if (r <= 1.0e-6f) return;

    // Transpiration demand of the plants (Penman-Monteith keeps its own).
    if (p.ipet != 1) {
        p.ep_max = p.laiday(j) <= 3.0f ? std::max(0.0f, r * p.laiday(j) / 3.0f) : r;
    }

    // Soil evaporation demand, lowered by residue cover or halved under snow.
    const float cover = p.sno_hru(j) < 0.5f ? std::exp(-5.0e-5f * (p.sol_cov(j) + 0.1f)) : 0.5f;
    float m = cover * r;
    m = std::max(0.0f, std::min(m, r * m / (m + p.ep_max + 1.0e-10f)));
    if (r < m + p.ep_max) {
        m = m * r / (m + p.ep_max);
        p.ep_max = r * p.ep_max / (p.ep_max + m);
        // The two demands never exceed what is left; the soil's is not negative.
        if (r < m + p.ep_max) m = std::max(0.0f, r - 1.0e-6f - p.ep_max);
    }

    float q = sublimate(p, j, m);
    soil_evaporation(p, j, q);

    float sw = 0.0f;
    for (int ly = 1; ly <= p.sol_nly(j); ++ly) sw += p.sol_st(ly, j);
    p.sol_sw(j) = sw;

    p.es_day = std::max(0.0f, m - q);
}

}  // namespace zelk
