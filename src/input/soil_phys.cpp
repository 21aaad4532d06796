// Soil physical initialisation of one HRU.
//
// Derives for HRU i (p.i) the water-holding parameters of every soil layer,
// the initial soil water and crack volumes, percolation travel times, the
// water-table start, the tile-drain layer, the erosion factor product, the
// size fractions of detached sediment and, in sub-daily runs, the
// wetting-front suction of the Green & Ampt method; then sets up the curve
// number on the profile sums just computed.
//
// Reads:  sol_nly, sol_z (mm), sol_bd (Mg/m3), sol_awc (mm/mm), sol_k
//         (mm/h), sol_clay, sol_silt, sol_sand, sol_rock (%), sol_crk, usle_k,
//         usle_p, usle_ls, ffc, dep_imp, shallst, ddrain (mm), cn2, sno_hru
//         (mm), hru_km, da_km (km2), ievent.
// Writes: per layer sol_por, sol_wp, sol_up (fractions), vwt, sol_fc,
//         sol_ul, sol_wpmm, sol_st, sol_stpwt, crdep, volcr (mm), sol_hk (h);
//         layer 1's sol_rock becomes the coarse-fragment factor; in sub-daily
//         runs the sand contents. Per HRU sol_sumfc, sol_sumul, sol_sumwp,
//         sol_sw, sol_swpwt (mm, added to what the HRU holds), sol_avpor,
//         sol_avbd, wat_tbl (mm), ldrain, usle_mult, det_san .. det_lag, wfsh
//         (mm), and through curno cn1, cn3, smx, wrt, sci. The watershed's
//         wshd_sw and wshd_snob (mm).
#include <algorithm>
#include <cmath>
#include <string>

#include "input/initialise.h"
#include "land/curno.h"
#include "state/parm.h"
#include "support/fatal.h"

namespace zelk {

namespace {

constexpr float kParticleDensity = 2.65f;  // Mg/m3

// Porosity, wilting point and field capacity of every layer.
void water_contents(Parm& p, int j) {
    for (int ly = 1; ly <= p.sol_nly(j); ++ly) {
        const float por = 1.0f - p.sol_bd(ly, j) / kParticleDensity;
        p.sol_por(ly, j) = por;
        float wp = 0.40f * p.sol_clay(ly, j) * p.sol_bd(ly, j) / 100.0f;
        if (wp <= 0.0f) wp = 0.005f;
        float up = wp + p.sol_awc(ly, j);
        if (up >= por) {
            up = por - 0.05f;
            wp = up - p.sol_awc(ly, j);
            if (wp <= 0.0f) {
                up = 0.75f * por;
                wp = 0.25f * por;
            }
        }
        p.sol_up(ly, j) = up;
        p.sol_wp(ly, j) = wp;
        const float x = por - up;
        p.vwt(ly, j) = (437.13f * x - 95.08f) * x + 8.257f;
    }
}

// Size fractions of the sediment detached from the surface layer.
void detached_fractions(Parm& p, int j) {
    const float cla = p.sol_clay(1, j) / 100.0f;
    const float san = p.sol_sand(1, j) / 100.0f;
    const float sil = p.sol_silt(1, j) / 100.0f;
    p.det_san(j) = 2.49f * san * (1.0f - cla);
    p.det_sil(j) = 0.13f * sil;
    p.det_cla(j) = 0.20f * cla;
    if (cla < 0.25f) {
        p.det_sag(j) = 2.0f * cla;
    } else if (cla > 0.50f) {
        p.det_sag(j) = 0.57f;
    } else {
        p.det_sag(j) = 0.28f * (cla - 0.25f) + 0.5f;
    }
    p.det_lag(j) = 1.0f - p.det_san(j) - p.det_sil(j) - p.det_cla(j) - p.det_sag(j);
    if (p.det_lag(j) < 0.0f) {
        const float sum = 1.0f - p.det_lag(j);
        p.det_san(j) /= sum;
        p.det_sil(j) /= sum;
        p.det_cla(j) /= sum;
        p.det_sag(j) /= sum;
        p.det_lag(j) = 0.0f;
    }
}

// Wetting-front suction head (mm) of the Green & Ampt method from the
// surface layer's porosity and texture; the sand contents become what clay
// and silt leave of layer 1 (0 below it).
void wetting_front_suction(Parm& p, int j) {
    for (int ly = 1; ly <= p.sol_nly(j); ++ly) p.sol_sand(ly, j) = 0.0f;
    p.sol_sand(1, j) = 100.0f - p.sol_clay(1, j) - p.sol_silt(1, j);
    const float pr = p.sol_por(1, j);
    const float s = p.sol_sand(1, j);
    const float c = p.sol_clay(1, j);
    const float e = 6.5309f - 7.32561f * pr + 0.001583f * c * c + 3.809479f * pr * pr + 0.000344f * s * c -
                    0.049837f * s * pr + 0.001608f * s * s * pr * pr + 0.001602f * c * c * pr * pr -
                    0.0000136f * s * s * c - 0.003479f * c * c * pr - 0.000799f * s * s * pr;
    p.wfsh(j) = 10.0f * std::exp(e);
}

}  // namespace

void check_soil_layers(const Parm& p, int j) {
    const int n = p.sol_nly(j);
    auto where = [&]() {
        return "HRU " + std::to_string(j) + " (subbasin " + std::to_string(p.hru_sub(j)) + ", soil \"" +
               std::string(p.snam(j).trimmed()) + "\")";
    };
    const std::string file = "check the HRU's soil file \"" + hru_file(p, j, HruFile::sol) + "\"";
    if (n < 1) fatal(where() + " has no soil layer: " + file);
    float z_top = 0.0f;
    for (int ly = 1; ly <= n; ++ly) {
        if (!(p.sol_z(ly, j) > z_top)) {
            fatal(where() + ": soil layer " + std::to_string(ly) + " has its bottom at " +
                  std::to_string(p.sol_z(ly, j)) + " mm, not below " +
                  (ly == 1 ? std::string("the surface") : "the layer above (" + std::to_string(z_top) + " mm)") +
                  ": " + file);
        }
        z_top = p.sol_z(ly, j);
    }
}

float watershed_share(const Parm& p, int j) {
    if (!(p.da_km > 0.0f)) {
        fatal("the watershed has no area (the subbasin files give a total of " + std::to_string(p.da_km) +
              " km2): HRU " + std::to_string(j) + " has no share of it");
    }
    return p.hru_km(j) / p.da_km;
}

void soil_phys(Parm& p) {
    const int j = p.i;
    const int n = p.sol_nly(j);
    check_soil_layers(p, j);

    // Coarse fragments reduce the erosion factor product.
    p.sol_rock(1, j) = std::exp(-0.053f * p.sol_rock(1, j));
    p.usle_mult(j) = 11.8f * p.usle_k(j) * p.usle_p(j) * p.usle_ls(j) * p.sol_rock(1, j);

    water_contents(p, j);
    detached_fractions(p, j);

    float z_top = 0.0f;
    float por_depth = 0.0f;
    for (int ly = 1; ly <= n; ++ly) {
        const float z = p.sol_z(ly, j);
        const float th = z - z_top;
        z_top = z;
        const float wp = p.sol_wp(ly, j);
        p.sol_fc(ly, j) = (p.sol_up(ly, j) - wp) * th;
        p.sol_ul(ly, j) = (p.sol_por(ly, j) - wp) * th;
        p.sol_wpmm(ly, j) = wp * th;
        p.crdep(ly, j) = 0.916f * p.sol_crk(j) * std::exp(-0.0012f * z) * th;
        p.sol_hk(ly, j) = std::max(1.0f, (p.sol_ul(ly, j) - p.sol_fc(ly, j)) / p.sol_k(ly, j));
        p.sol_st(ly, j) = p.ffc(j) * p.sol_fc(ly, j);
        p.volcr(ly, j) = p.crdep(ly, j) * (p.sol_fc(ly, j) - p.sol_st(ly, j)) / p.sol_fc(ly, j);
        p.sol_sumfc(j) += p.sol_fc(ly, j);
        p.sol_sumul(j) += p.sol_ul(ly, j);
        p.sol_sumwp(j) += p.sol_wpmm(ly, j);
        p.sol_sw(j) += p.sol_st(ly, j);
        por_depth += p.sol_por(ly, j) * th;
    }
    for (int ly = 1; ly <= n; ++ly) p.sol_stpwt(ly, j) = p.sol_st(ly, j);
    p.sol_swpwt(j) = p.sol_sw(j);

    p.sol_avpor(j) = por_depth / p.sol_z(n, j);
    p.wat_tbl(j) = p.dep_imp(j) - p.shallst(j) / p.sol_por(n, j);
    p.sol_avbd(j) = kParticleDensity * (1.0f - p.sol_avpor(j));

    // Tile drains lie in the first layer whose bottom is below them.
    if (p.ddrain(j) > 0.0f) {
        for (int ly = 1; ly <= n; ++ly) {
            if (p.sol_z(ly, j) > p.ddrain(j)) {
                p.ldrain(j) = ly;
                break;
            }
        }
    } else {
        p.ldrain(j) = 0;
    }

    if (p.ievent > 0) wetting_front_suction(p, j);

    const float f = watershed_share(p, j);
    p.wshd_sw += p.sol_sw(j) * f;
    p.wshd_snob += p.sno_hru(j) * f;

    curno(p, p.cn2(j), j);
}

}  // namespace zelk
