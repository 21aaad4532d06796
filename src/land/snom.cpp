// Snow and albedo.
//
// snom reads: precipday, precipdt (as the canopy left them), nstep, iida,
// tmpav, tmx (deg C), the band tables pcpband (mm), tavband, tmxband
// (deg C), elevb, elevb_fr, the snow parameters sub_sftmp, sub_smtmp
// (deg C), sub_smfmx, sub_smfmn (mm/deg C/day), sub_timp, and snocovmx
// (mm), snocov1, snocov2. Writes: snofall, snomlt, precipday, precipdt (mm),
// sno_hru, snoeb (mm), snotmp, snotmpeb (deg C), isub.
//
// albedo reads sno_hru (mm), sol_alb, sol_cov (kg/ha), laiday; writes albday.
#include "land/snom.h"

#include <algorithm>
#include <cmath>

#include "state/parm.h"
#include "support/caps.h"

namespace zelk {
namespace {

constexpr int kMaxBands = 10;

// Melt factor of the day, mm/(deg C day): the mean of the factors of
// 21 June (fx) and 21 December (fn) plus a sine of the season.
float melt_factor(float fx, float fn, int iida) {
    return (fx + fn) / 2.0f +
           std::sin(static_cast<float>(iida - 81) / 58.09f) * (fx - fn) / 2.0f;
}

// Share of the ground covered by w mm of snow water.
float snow_cover(const Parm& p, float w) {
    if (w >= p.snocovmx) return 1.0f;
    const float x = w / p.snocovmx;
    return scurve(x, p.snocov1, p.snocov2);
}

// Melt of a pack of w mm at pack temperature tpack under the day's maximum
// tmax, with base temperature tbase: never negative, never more than w.
float melt(const Parm& p, float w, float tpack, float tmax, float tbase, float f) {
    const float m = ((tpack + tmax) / 2.0f - tbase) * f * snow_cover(p, w);
    return std::min(std::max(0.0f, m), w);
}

// Elevation bands. The canopy has already taken its share of the day's
// water; every band gives up the same share of its precipitation, so snow
// and rain together are the water that passed the canopy.
void snom_bands(Parm& p, int j, int s) {
    int nb = 0;
    float pband = 0.0f;  // precipitation of the day over the bands, mm
    while (nb < kMaxBands && p.elevb_fr(nb + 1, s) >= 0.0f) {
        ++nb;
        pband += p.elevb_fr(nb, s) * p.pcpband(nb, j);
    }
    const float w0 = p.precipday;  // water below the canopy, mm
    const float through = pband > 0.0f ? std::min(1.0f, w0 / pband) : 1.0f;

    float w = 0.0f;
    for (int b = 1; b <= nb; ++b) {
        const float fr = p.elevb_fr(b, s);
        const float timp = p.sub_timp(b, s);
        p.snotmpeb(b, j) = (1.0f - timp) * p.snotmpeb(b, j) + timp * p.tavband(b, j);
        if (p.tavband(b, j) < p.sub_sftmp(b, s)) {
            const float fall = through * p.pcpband(b, j);
            p.snoeb(b, j) += fall;
            p.snofall += fr * fall;
        } else if (p.sub_smtmp(b, s) < p.tmxband(b, j)) {
            const float f = melt_factor(p.sub_smfmx(b, s), p.sub_smfmn(b, s), p.iida);
            const float m = melt(p, p.snoeb(b, j), p.snotmpeb(b, j), p.tmxband(b, j),
                                 p.sub_smtmp(b, s), f);
            p.snoeb(b, j) -= m;
            p.snomlt += fr * m;
        }
        w += fr * p.snoeb(b, j);
    }

    const float rain = std::max(0.0f, w0 - p.snofall);
    p.precipday = rain + p.snomlt;
    if (p.nstep > 0) {
        // Snow leaves each step in the share of the day's water that froze;
        // the melt comes evenly over the day.
        const float liquid = w0 > 0.0f ? rain / w0 : 0.0f;
        const float add = p.snomlt / static_cast<float>(p.nstep);
        for (int k = 1; k <= p.nstep; ++k) p.precipdt(k + 1) = p.precipdt(k + 1) * liquid + add;
    }
    p.sno_hru(j) = w;
}

void snom_hru(Parm& p, int j, int s) {
    const float timp = p.sub_timp(1, s);
    p.snotmp(j) = (1.0f - timp) * p.snotmp(j) + timp * p.tmpav(j);

    if (p.tmpav(j) <= p.sub_sftmp(1, s)) {
        p.snofall = p.precipday;
        p.sno_hru(j) += p.precipday;
        p.precipday = 0.0f;
        for (int k = 1; k <= p.nstep + 1; ++k) p.precipdt(k) = 0.0f;
    }

    if (p.tmx(j) > p.sub_smtmp(1, s) && p.sno_hru(j) > 0.0f) {
        const float f = melt_factor(p.sub_smfmx(1, s), p.sub_smfmn(1, s), p.iida);
        const float m = melt(p, p.sno_hru(j), p.snotmp(j), p.tmx(j), p.sub_smtmp(1, s), f);
        p.snomlt = m;
        p.sno_hru(j) -= m;
        p.precipday = std::max(0.0f, p.precipday + m);
        if (p.nstep > 0) {
            const float add = m / static_cast<float>(p.nstep);
            for (int k = 1; k <= p.nstep; ++k) p.precipdt(k + 1) += add;
        }
    } else {
        p.snomlt = 0.0f;
    }
}

}  // namespace

void snom(Parm& p, int j) {
    const int s = p.hru_sub(j);
    p.isub = s;
    if (p.elevb(1, s) > 0.0f && p.elevb_fr(1, s) > 0.0f) {
        snom_bands(p, j, s);
    } else {
        snom_hru(p, j, s);
    }
}

void albedo(Parm& p, int j) {
    const float cover = std::exp(-5.0e-5f * (p.sol_cov(j) + 0.1f));
    if (p.sno_hru(j) > 0.5f) {
        p.albday = 0.8f;
        return;
    }
    p.albday = p.sol_alb(j);
    if (p.laiday(j) > 0.0f) p.albday = 0.23f * (1.0f - cover) + p.sol_alb(j) * cover;
}

}  // namespace zelk
