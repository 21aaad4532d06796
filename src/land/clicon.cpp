// Daily climate driver.
//
// clicon gives every HRU its weather of the day, before the command walk:
//   1. the series of recent mean air temperatures move on by one day
//      (tmpav still holds yesterday's values);
//   2. the measured variables are read (pmeas, tmeas, smeas, hmeas, wmeas),
//      and the measured potential evapotranspiration when ipet is 3;
//   3. the generated variables are formed by the first HRU of each
//      subbasin and copied to the subbasin's following HRUs; tmpav is set;
//   4. the monthly climate-change shifts of each subbasin are applied;
//   5. temperature and precipitation are spread over the subbasin's
//      elevation bands, and the HRU takes their area-weighted sums.
// Wind is formed only for the Penman-Monteith method (ipet 1).
//
// Reads: the source switches pcpsim, tmpsim, slrsim, rhsim, wndsim (1
// measured, 2 generated), ipet, ievent, nstep, nhru, hru_sub, sub_hru,
// rfinc (%), tmpinc (deg C), radinc (MJ/m2), huminc, elevb (m), elevb_fr,
// tlaps (deg C/km), plaps (mm/km per wet day), welev, elevp, elevt (m).
// Writes: subp, rainsub (mm), tmx, tmn, tmpav (deg C), hru_ra, hru_rmx
// (MJ/m2), dayl (h), frad, rhd, u10 (m/s), npcp, petmeas (mm), pcpband,
// tavband, tmxband, tmnband, tmpav_lag, tmpav_laghru, rstpbsb.
#include <algorithm>

#include "land/weather.h"
#include "state/parm.h"

namespace zelk {

namespace {

constexpr int kLagDays = 30;
constexpr int kBands = 10;
constexpr float kBandRainFloor = 0.01f;  // least rain that the bands adjust, mm

// The series of recent mean air temperatures move on by one day: element 1
// receives yesterday's mean. The subbasin series follows the subbasin's
// first HRU; the earlier variant keeps no series per HRU.
void shift_temperature_series(Parm& p) {
    for (int s = 1; s <= p.msub; ++s) {
        float* lag = p.tmpav_lag.ptr(1, s);
        std::copy_backward(lag, lag + kLagDays - 1, lag + kLagDays);
        const int j = p.sub_hru(s);
        lag[0] = j >= 1 && j <= p.mhru ? p.tmpav(j) : 0.0f;  // a subbasin without HRUs has no mean
    }
#ifndef ZELK_EARLY_VARIANT
    for (int j = 1; j <= p.mhru; ++j) {
        float* lag = p.tmpav_laghru.ptr(1, j);
        std::copy_backward(lag, lag + kLagDays - 1, lag + kLagDays);
        lag[0] = p.tmpav(j);
    }
#endif
}

// The generator's statistics change only at a month change, between
// scenario passes and at the forecast switch-over.
bool month_terms_stale(const Parm& p) {
    return p.wgn_mo != p.i_mo || (p.curyr == 1 && p.i == p.id1) || (p.iyr == p.fcstyr && p.i == p.fcstday);
}

bool any_generated(const Parm& p) {
    return p.pcpsim == 2 || p.tmpsim == 2 || p.slrsim == 2 || p.rhsim == 2 || p.wndsim == 2;
}

// The generated variables of HRU j, the first of its subbasin.
void generate(Parm& p, int j) {
    if (p.pcpsim == 2) pgen(p, j);
    if (p.tmpsim == 2) {
        weatgn(p, j);
        tgen(p, j);
    }
    if (p.slrsim == 2) {
        clgen(p, j);
        slrgen(p, j);
    }
    if (p.rhsim == 2) rhgen(p, j);
    if (p.ipet == 1 && p.wndsim == 2) wndgen(p, j);
}

// HRU j takes the generated variables of HRU src of the same subbasin.
void copy_generated(Parm& p, int j, int src) {
    if (p.tmpsim == 2) {
        p.tmx(j) = p.tmx(src);
        p.tmn(j) = p.tmn(src);
    }
    if (p.pcpsim == 2) {
        p.subp(j) = p.subp(src);
        if (p.ievent > 0)
            for (int k = 1; k <= p.nstep; ++k) p.rainsub(j, k) = p.rstpbsb(k);
    }
    if (p.rhsim == 2) p.rhd(j) = p.rhd(src);
    if (p.slrsim == 2) {
        p.hru_ra(j) = p.hru_ra(src);
        p.hru_rmx(j) = p.hru_rmx(src);
        p.dayl(j) = p.dayl(src);
        p.npcp(j) = p.npcp(src);
        for (int k = 1; k <= p.nstep; ++k) p.frad(j, k) = p.frad(src, k);
    }
    if (p.wndsim == 2) p.u10(j) = p.u10(src);
}

void generated_weather(Parm& p) {
    const bool any = any_generated(p);
    int copy_sub = 0;  // subbasin whose first HRU generated today, 0 none yet
    int src = 0;       // that HRU
    for (int j = 1; j <= p.nhru; ++j) {
        if (any) {
            const int s = p.hru_sub(j);
            if (s == copy_sub && s != 0) {
                copy_generated(p, j, src);
            } else {
                generate(p, j);
                copy_sub = s;
                src = j;
                if (p.ievent > 0 && p.pcpsim == 2)
                    for (int k = 1; k <= p.nstep; ++k) p.rstpbsb(k) = p.rainsub(j, k);
            }
        }
        p.tmpav(j) = (p.tmx(j) + p.tmn(j)) / 2.0f;
    }
}

// Monthly climate-change shifts. A shift of 0 leaves its values as they
// are, so its work is skipped.
void climate_shifts(Parm& p) {
    const int m = p.i_mo;
    for (int j = 1; j <= p.nhru; ++j) {
        const int s = p.hru_sub(j);
        const float rf = p.rfinc(s, m);
        if (rf != 0.0f) {
            const float f = 1.0f + rf / 100.0f;
            p.subp(j) = std::max(0.0f, f * p.subp(j));
            for (int k = 1; k <= p.nstep; ++k) p.rainsub(j, k) = std::max(0.0f, f * p.rainsub(j, k));
        }
        const float dt = p.tmpinc(s, m);
        if (dt != 0.0f) {
            p.tmx(j) += dt;
            p.tmn(j) += dt;
            p.tmpav(j) += dt;
        }
        const float dr = p.radinc(s, m);
        if (dr != 0.0f) p.hru_ra(j) = std::max(0.0f, p.hru_ra(j) + dr);
        p.rhd(j) = std::min(0.99f, std::max(0.01f, p.rhd(j) + p.huminc(s, m)));
    }
}

// Temperature and precipitation of each elevation band of HRU j's
// subbasin s, and the HRU's values as their area-weighted sums.
void band_weather(Parm& p, int j, int s) {
    const float et = p.tmpsim == 1 ? static_cast<float>(p.elevt(p.itgage(s))) : p.welev(s);
    const float ep = p.pcpsim == 1 ? static_cast<float>(p.elevp(p.irgage(s))) : p.welev(s);
    const float rain = p.subp(j);
    int nb = 0;
    for (int b = 1; b <= kBands; ++b) {
        const float fr = p.elevb_fr(b, s);
        if (fr < 0.0f) break;
        nb = b;
        const float tdif = (p.elevb(b, s) - et) * p.tlaps(s) / 1000.0f;
        const float pdif = (p.elevb(b, s) - ep) * p.plaps(s) / 1000.0f;
        p.tavband(b, j) = p.tmpav(j) + tdif;
        p.tmxband(b, j) = p.tmx(j) + tdif;
        p.tmnband(b, j) = p.tmn(j) + tdif;
        if (rain > kBandRainFloor) p.pcpband(b, j) = std::max(0.0f, rain + pdif);
    }

    float tav = 0.0f, tx = 0.0f, tn = 0.0f, pcp = 0.0f;
    for (int b = 1; b <= nb; ++b) {
        const float fr = p.elevb_fr(b, s);
        tav += p.tavband(b, j) * fr;
        tx += p.tmxband(b, j) * fr;
        tn += p.tmnband(b, j) * fr;
        pcp += p.pcpband(b, j) * fr;
    }
    p.tmpav(j) = tav;
    p.tmx(j) = tx;
    p.tmn(j) = tn;
    p.subp(j) = pcp;
    // The steps carry the day's rain over the bands: each is scaled so that
    // they add up to it (the small steps too, or the steps would hold more
    // or less water than the day, and a day of 0.01 mm or less, which the
    // bands leave dry, keeps none).
    float steps = 0.0f;
    for (int k = 1; k <= p.nstep; ++k) steps += p.rainsub(j, k);
    const float f = steps > 0.0f ? pcp / steps : 0.0f;
    for (int k = 1; k <= p.nstep; ++k) p.rainsub(j, k) = std::max(0.0f, p.rainsub(j, k) * f);
}

void elevation_bands(Parm& p) {
    for (int j = 1; j <= p.nhru; ++j) {
        const int s = p.hru_sub(j);
        if (p.elevb(1, s) > 0.0f && p.elevb_fr(1, s) > 0.0f) band_weather(p, j, s);
    }
}

}  // namespace

void clicon(Parm& p) {
    shift_temperature_series(p);
    if (month_terms_stale(p)) wgn_month(p);

    if (p.pcpsim == 1) pmeas(p);
    if (p.tmpsim == 1) tmeas(p);
    if (p.slrsim == 1) smeas(p);
    if (p.rhsim == 1) hmeas(p);
    if (p.wndsim == 1 && p.ipet == 1) wmeas(p);
    if (p.ipet == 3) read_petmeas(p);

    generated_weather(p);
    climate_shifts(p);
    elevation_bands(p);
}

}  // namespace zelk
