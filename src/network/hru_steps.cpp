// HRU lag storage, runoff quality and water use.
//
// substor reads and writes latq(j), qtile, latno3(j), tileno3(j) (mm,
// kg/ha), bss(1..4, j), pst_lag(k, 3, j), lat_pst(k) (kg/ha) and sets
// bssprev. subwq reads qdr(j), sedorgn, surqno3, sedyld, sedc_d, sol_cbn,
// enratio, hru_ha, hru_km, tmpav and writes chl_a, cbodu, doxq (per HRU)
// and soxy. watuse reads wupnd, wushal, wudeep (10^4 m3 per day) of month
// i_mo and writes pnd_vol (m3), shallst, deepst, rchrg_src (mm).
#include "network/hru_steps.h"

#include <algorithm>
#include <cmath>

#include "network/stream_temperature.h"
#include "state/parm.h"

namespace zelk {

namespace {

constexpr float kSmall = 1.0e-6f;  // store or release below this is 0

float drop_small(float v) { return v < kSmall ? 0.0f : v; }

}  // namespace

void substor(Parm& p) {
    const int j = p.ihru;
    const bool pest = p.hrupest(j) == 1;
    p.bssprev = p.bss(1, j);

    const float lat = drop_small(p.bss(1, j) + p.latq(j));
    const float latn = drop_small(p.bss(2, j) + p.latno3(j));
    const float tile = drop_small(p.bss(3, j) + p.qtile);
    const float tilen = drop_small(p.bss(4, j) + p.tileno3(j));
    if (pest) {
        for (int k = 1; k <= p.npmx; ++k)
            p.pst_lag(k, 3, j) = drop_small(p.pst_lag(k, 3, j)) * p.decay_s(p.npno(k)) + p.lat_pst(k);
    }

    p.latq(j) = drop_small(lat * p.lat_ttime(j));
    p.latno3(j) = drop_small(latn * p.lat_ttime(j));
    p.qtile = drop_small(tile * p.tile_ttime(j));
    p.tileno3(j) = drop_small(tilen * p.tile_ttime(j));
    if (pest) {
        for (int k = 1; k <= p.npmx; ++k) p.lat_pst(k) = p.pst_lag(k, 3, j) * p.lat_ttime(j);
    }

    p.bss(1, j) = lat - p.latq(j);
    p.bss(2, j) = latn - p.latno3(j);
    p.bss(3, j) = tile - p.qtile;
    p.bss(4, j) = tilen - p.tileno3(j);
    if (pest) {
        for (int k = 1; k <= p.npmx; ++k) p.pst_lag(k, 3, j) -= p.lat_pst(k);
    }
}

void subwq(Parm& p) {
    const int j = p.ihru;
    const int s = p.inum1;
    const float kelvin = p.wtmpset(s) <= 0 ? std::max(0.1f, 0.75f * p.tmpav(j) + 5.0f) + 273.15f
                                           : cal_subwtmp2(p) + 273.15f;

    const float q = p.qdr(j);
    if (q <= 1.0e-4f) {
        p.chl_a(j) = 0.0f;
        p.doxq(j) = 0.0f;
        p.cbodu(j) = 0.0f;
        return;
    }
    p.chl_a(j) = (p.sedorgn(j) + p.surqno3(j)) * 100.0f / q * p.chla_subco;

    // Organic carbon leaving with the sediment, kg.
    const float carbon = p.czelk == 2 ? p.sedc_d(j) * p.hru_ha(j)
                                      : p.sol_cbn(1, j) / 100.0f * p.enratio * p.sedyld(j) * 1000.0f;
    // An HRU without area yields no water to carry a demand.
    p.cbodu(j) = p.hru_km(j) > 0.0f ? carbon * 2.7f / (q * p.hru_km(j)) : 0.0f;

    // Oxygen saturation of fresh water at the water temperature, mg/L.
    const float k1 = kelvin;
    const float k2 = k1 * k1;
    const float k3 = k2 * k1;
    const float k4 = k3 * k1;
    p.soxy = std::max(0.0f, std::exp(-139.3441f + 157570.1f / k1 - 66423080.0f / k2 +
                                     1.2438e10f / k3 - 8.621949e11f / k4));
    p.doxq(j) = std::min(p.soxy, std::max(0.0f, p.soxy * std::exp(-0.1f * p.cbodu(j))));
}

void watuse(Parm& p) {
    const int j = p.ihru;
    const int s = p.hru_sub(j);
    const int m = p.i_mo;
    // Subbasin area in ha times 10: 10^4 m3 over it in mm.
    const float d = p.da_ha * p.sub_fr(s) * 10.0f;

    p.pnd_vol(j) = std::max(0.0f, p.pnd_vol(j) - p.wupnd(m, j) * 10000.0f);
    if (!(d > 0.0f)) return;  // a subbasin without area draws on no aquifer
    if (p.wushal(m, j) < 0.0f) {
        p.rchrg_src(j) = -p.wushal(m, j) * 10000.0f / d;
    } else {
        p.rchrg_src(j) = 0.0f;
        p.shallst(j) = std::max(0.0f, p.shallst(j) - p.wushal(m, j) * 10000.0f / d);
    }
    p.deepst(j) = std::max(0.0f, p.deepst(j) - p.wudeep(m, j) * 10000.0f / d);
}

}  // namespace zelk
