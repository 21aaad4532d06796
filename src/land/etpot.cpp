// Potential evapotranspiration of the current HRU.
//
// Reads: the day's weather of HRU j = ihru (tmpav, tmx, tmn in deg C;
// hru_ra, hru_rmx in MJ/m2; rhd as a fraction; u10 in m/s), sno_hru(j) (mm),
// the subbasin's sub_elev (m), co2 (ppmv) and harg_petco; with
// Penman-Monteith also igro(j), cht(j) (m), laiday(j), albday and the plant's
// gsi and vpd2; petmeas (mm) for the measured method.
// Writes: pet_day (mm), vpd (kPa), ep_max (mm, Penman-Monteith), u10(j).
#include <algorithm>
#include <cmath>

#include "land/evapotranspiration.h"
#include "state/parm.h"

namespace zelk {

namespace {

// Terms of the energy balance shared by the methods.
struct EnergyTerms {
    float xl;    // latent heat of vaporisation, MJ/kg
    float gma;   // psychrometric constant, kPa/deg C
    float dlt;   // slope of the saturation vapour pressure curve, kPa/deg C
    float rn;    // net short-wave radiation, MJ/m2
    float rout;  // net long-wave radiation, MJ/m2 (negative: outgoing)
};

EnergyTerms energy_terms(Parm& p, int j, float es) {
    const int s = p.hru_sub(j);
    const float t = p.tmpav(j);
    const float elev = p.sub_elev(s);
    EnergyTerms e{};
    e.xl = 2.501f - 0.002361f * t;
    const float pb = 101.3f - elev * (0.01152f - 0.544e-6f * elev);
    e.gma = 0.001013f * pb / (0.622f * e.xl);
    const float tk = t + 273.15f;

    const float ea = p.rhd(j) * es;
    p.vpd = es - ea;
    const float t_off = t + 237.3f;
    e.dlt = 4098.0f * es / (t_off * t_off);

    // Albedo 0.8 over snow, 0.23 otherwise.
    e.rn = p.sno_hru(j) > 0.5f ? p.hru_ra(j) * 0.2f : p.hru_ra(j) * 0.77f;

    const float rto = p.hru_rmx(j) < 0.0001f ? 0.0f : 0.9f * p.hru_ra(j) / p.hru_rmx(j) + 0.1f;
    const float tk2 = tk * tk;
    e.rout = -(0.34f - 0.139f * std::sqrt(ea)) * rto * 4.9e-9f * (tk2 * tk2);
    return e;
}

// Largest transpiration of the growing plant from its canopy resistance, mm.
// u: wind speed at 10 m (m/s); fc: CO2 factor on the conductance; fvpd: the
// vapour-pressure term of the combination equation.
float plant_transpiration(const Parm& p, int j, const EnergyTerms& e, float u, float fc,
                          float fvpd) {
    const float h = p.cht(j);
    const float zz = h > 1.0f ? 100.0f * h + 100.0f : 170.0f;  // measurement height, cm
    const float chz = h >= 0.01f ? 100.0f * h : 1.0f;           // canopy height, cm
    const float zom = chz <= 200.0f ? 0.123f * chz : 0.058f * std::pow(chz, 1.19f);
    const float d = 0.667f * chz;
    const float rv = std::log((zz - d) / zom) * std::log((zz - d) / (0.1f * zom)) /
                     (0.1681f * u * std::pow(zz / 1000.0f, 0.2f));

    const int n = p.idplt(j);
    const float f = p.vpd <= 1.0f ? 1.0f : std::max(0.1f, 1.0f - p.vpd2(n) * (p.vpd - 1.0f));
    const float c = f * p.gsi(n);
    if (c <= 1.0e-6f) return 0.0f;
    const float rc = (1.0f / c) / (0.5f * (p.laiday(j) + 0.01f) * fc);
    const float rad = e.rout + (1.0f - p.albday) * p.hru_ra(j);
    const float ep = (e.dlt * rad + fvpd / rv) / (e.xl * (e.dlt + e.gma * (1.0f + rc / rv)));
    return std::min(p.pet_day, std::max(0.0f, ep));
}

void penman_monteith(Parm& p, int j, const EnergyTerms& e) {
    const int s = p.hru_sub(j);
    const float u = std::max(0.01f, p.u10(j));
    p.u10(j) = u;
    const float fc = 1.4f - 0.4f * p.co2(s) / 330.0f;
    // At 1155 ppmv and above the CO2 factor closes the stomata entirely: the
    // canopy resistance is unbounded and nothing transpires.
    if (fc <= 0.0f) {
        p.pet_day = 0.0f;
        p.ep_max = 0.0f;
        return;
    }

    // Reference crop; 0.7016003 reduces the wind from 10 m to 1.7 m.
    const float rv = 114.0f / (0.7016003f * u);
    const float rc = 49.0f / fc;
    const float fvpd = (1710.0f - 6.85f * p.tmpav(j)) * e.gma * p.vpd;
    p.pet_day = std::max(0.0f, (e.dlt * (e.rn + e.rout) + fvpd / rv) /
                                   (e.xl * (e.dlt + e.gma * (1.0f + rc / rv))));

    p.ep_max = p.igro(j) > 0 ? plant_transpiration(p, j, e, u, fc, fvpd) : 0.0f;
}

}  // namespace

void etpot(Parm& p, float es) {
    const int j = p.ihru;
    const EnergyTerms e = energy_terms(p, j, es);
    switch (p.ipet) {
    case 0:  // Priestley-Taylor
        p.pet_day = std::max(0.0f, 1.28f * (e.dlt / (e.dlt + e.gma)) * (e.rn + e.rout) / e.xl);
        break;
    case 1:
        penman_monteith(p, j, e);
        break;
    case 2: {  // Hargreaves
        const float range = p.tmx(j) - p.tmn(j);
        if (range <= 0.0f) {
            p.pet_day = 0.0f;
        } else {
            const int s = p.hru_sub(j);
            p.pet_day = std::max(0.0f, p.harg_petco(s) * (p.hru_rmx(j) * 37.59f / 30.0f / e.xl) *
                                           (p.tmpav(j) + 17.8f) * std::sqrt(range));
        }
        break;
    }
    case 3:
        p.pet_day = p.petmeas;
        break;
    default:
        break;
    }
}

}  // namespace zelk
