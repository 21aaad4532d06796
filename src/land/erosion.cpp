// Erosion and sediment yield.
//
// eiusle reads: precipday, snomlt, ovrlnd (mm), amp_r, i_mo, the stream
// idg(4) of rndseed; writes usle_ei, usle_eifac.
// cfactor reads: icfac, rsd_covco, idplt, cvm, sol_cov (kg/ha), laiday, cht
// (m); writes usle_cfac.
// ysed reads: usle_cfac, usle_mult, surfq (mm), peakr (m3/s), hru_km
// (km2), isproj, dr_sub, sno_hru (mm), det_san .. det_lag, usle_ei; writes
// cklsp, sedyld, sanyld, silyld, clayld, sagyld, lagyld (t), usle (t/ha).
// ovr_sed reads: rainsub, hhqday (mm per step), idt, sol_clay, sol_silt (%),
// laiday, cht, cvm, sol_cov, usle_k, rill_mult, c_factor, eros_spl,
// eros_expo, hru_slp, hru_km, urblu, fimp, dratio; writes hhsedy (t).
// enrsb reads: sedyld, hru_ha (ha), surfq; writes enratio and clears the
// yields below 0.0001 t.
// latsed reads: latq, gw_q (mm), lat_sed (g/L), lat_orgn, lat_orgp (mg/L),
// ievent, nstep; adds to the yields (t), in sub-daily runs also to hhsedy
// (t per step), and to sedorgn, sedorgp (kg/ha).
#include "land/erosion.h"

#include <algorithm>
#include <cmath>

#include "land/random.h"
#include "state/parm.h"

namespace zelk {
namespace {

constexpr float kMinHalfHour = 0.02083f;  // half an hour of an even day's rain
constexpr float kBareFactor = -0.2231f;   // ln 0.8: cover factor of bare soil

// Cover factor of the plant and its residue; for an HRU without a plant,
// residue alone or bare soil (0.8).
float residue_cover_factor(const Parm& p, int j) {
    const float residue = std::exp(-0.00115f * p.sol_cov(j));
    if (p.idplt(j) >= 1) {
        const float cv = p.cvm(p.idplt(j));
        return std::exp(cv + (kBareFactor - cv) * residue);
    }
    if (p.sol_cov(j) > 0.0001f) return std::exp(kBareFactor * residue);
    return 0.8f;
}

// Splash detachability of the top layer from its texture (%), the first
// row that matches.
float splash_detachability(float clay, float silt) {
    const float sand = 100.0f - clay - silt;
    if (clay >= 40.0f && sand >= 20.0f && sand <= 45.0f) return 2.0f;
    if (clay >= 27.0f && sand >= 20.0f && sand <= 45.0f) return 1.7f;
    if (silt <= 40.0f && sand <= 20.0f) return 2.0f;
    if (silt > 40.0f && clay >= 40.0f) return 1.6f;
    if (clay >= 35.0f && sand >= 45.0f) return 1.9f;
    if (clay >= 27.0f && sand < 20.0f) return 1.6f;
    if (clay <= 10.0f && silt >= 80.0f) return 1.2f;
    if (silt >= 50.0f) return 1.5f;
    if (clay >= 7.0f && sand <= 52.0f && silt >= 28.0f) return 2.0f;
    if (clay >= 20.0f) return 2.1f;
    if (clay >= sand - 70.0f) return 2.6f;
    if (clay >= 2.0f * sand - 170.0f) return 3.0f;
    return 1.9f;
}

// Pervious share of an HRU: all of it unless it is urban.
float pervious_share(const Parm& p, int j) {
    return p.urblu(j) > 0 ? 1.0f - p.fimp(p.urblu(j)) : 1.0f;
}

}  // namespace

void eiusle(Parm& p, int j) {
    const float r = p.precipday - p.snomlt - p.ovrlnd(j);
    if (r <= 0.0001f) return;
    const int s = p.hru_sub(j);
    const float upper = 1.0f - expo(-125.0f / r);
    const float f = atri(kMinHalfHour, p.amp_r(p.i_mo, s), upper, p.rndseed(p.idg(4), j));
    const float ri = -2.0f * r * std::log(1.0f - f);  // peak intensity, mm/h
    const float i30 = 2.0f * r * f;                    // largest half-hour intensity, mm/h
    p.usle_ei = (12.1f + 8.9f * (std::log10(ri) - 0.4343f)) * r * i30 / 1000.0f;
    if (p.usle_ei < 0.0001f) p.usle_ei = 0.0f;
    p.usle_eifac(j) = p.usle_ei;
}

void cfactor(Parm& p, int j) {
    float c = 0.0f;
    if (p.icfac != 0) {
        const float lai = p.laiday(j);
        const float canopy = 1.0f - lai / (lai + std::exp(1.748f - 1.748f * lai)) * std::exp(-0.01f * p.cht(j));
        c = std::max(1.0e-10f, std::exp(-p.rsd_covco * p.sol_cov(j)) * canopy);
    } else {
        c = residue_cover_factor(p, j);
    }
    p.usle_cfac(j) = c;
}

void ysed(Parm& p, int j, int isel) {
    float factor = 0.0f;
    float q = 0.0f;   // runoff, mm
    float km = 0.0f;  // area, km2
    if (isel > 0) {
        factor = p.wcklsp(isel);
        q = p.sub_qd(isel);
        km = p.sub_km(isel);
    } else {
        p.cklsp(j) = p.usle_cfac(j) * p.usle_mult(j);
        factor = p.cklsp(j);
        q = p.surfq(j);
        km = p.hru_km(j);
    }
    float y = std::pow(q * p.peakr * 1000.0f * km, 0.56f) * factor;
    if (p.isproj == 2) y *= p.dr_sub(j);
    y = std::max(0.0f, y);

    // Snow shields the soil; more than 100 mm of snow water stops erosion.
    const float sno = p.sno_hru(j);
    if (sno <= 0.0f) {
        p.sedyld(j) = y < 0.000001f ? 0.0f : y;
    } else if (sno > 100.0f) {
        p.sedyld(j) = 0.0f;
    } else {
        p.sedyld(j) = y / std::exp(3.0f * sno / 25.4f);
    }

    p.sanyld(j) = p.sedyld(j) * p.det_san(j);
    p.silyld(j) = p.sedyld(j) * p.det_sil(j);
    p.clayld(j) = p.sedyld(j) * p.det_cla(j);
    p.sagyld(j) = p.sedyld(j) * p.det_sag(j);
    p.lagyld(j) = p.sedyld(j) * p.det_lag(j);

    p.usle = p.usle_ei * 1.292f * factor / 11.8f;
}

void ovr_sed(Parm& p, int j) {
    if (p.ievent == 0 || p.nstep <= 0 || p.idt <= 0) return;

    const float kd = splash_detachability(p.sol_clay(1, j), p.sol_silt(1, j));
    const float cc = std::min(1.0f, p.laiday(j));
    const float kf = 11.02f * p.rill_mult * p.usle_k(j) * p.c_factor * residue_cover_factor(p, j);
    const float dt = static_cast<float>(p.idt);
    const float pervious = pervious_share(p, j);
    // Leaf-drip energy depends on the canopy height only.
    const float kel = std::max(0.0f, 15.8f * std::sqrt(0.5f * p.cht(j)) - 5.87f);
    const float dr = p.dratio(p.inum1);

    for (int k = 1; k <= p.nstep; ++k) {
        const float w = p.rainsub(j, k);
        const float h = p.hhqday(k);
        const float i = 60.0f * w / dt;  // mm/h

        float sp = 0.0f;
        if (i > 0.0f && h > 0.001f && h < 0.564f * std::pow(i, 0.182f)) {
            const float ked = std::max(0.0f, 8.95f + 8.44f * std::log10(i));
            const float rr = w / (60.0f * dt);
            const float rl = cc * rr;
            const float rd = rr - rl;
            sp = std::exp(-p.eros_spl * h / 1000.0f) * kd * 0.001f * p.hru_km(j) * (kel * rl + ked * rd);
            sp *= pervious;
        }

        // Overland flow detaches only where water flows.
        float fl = 0.0f;
        const float stress = h / 1000.0f * 9807.0f * p.hru_slp(j);
        if (stress > 0.0f) {
            fl = std::pow(stress, p.eros_expo) * kf * 16.667f * dt * p.hru_km(j);
            fl *= pervious;
        }

        const float sed = (sp + fl) * dr;
        p.hhsedy(j, k) = sed < 1.0e-10f ? 0.0f : sed;
    }
}

void enrsb(Parm& p, int j, int isel) {
    if (p.sedyld(j) < 0.0001f) {
        p.sedyld(j) = 0.0f;
        p.sanyld(j) = 0.0f;
        p.silyld(j) = 0.0f;
        p.clayld(j) = 0.0f;
        p.sagyld(j) = 0.0f;
        p.lagyld(j) = 0.0f;
    }
    const float water = isel > 0 ? p.da_ha * p.sub_fr(isel) * p.sub_surfq(isel)
                                 : p.hru_ha(j) * p.surfq(j);
    const float conc = 0.1f * p.sedyld(j) / (water + 0.000001f);
    p.enratio = conc > 0.000001f ? std::min(3.5f, 0.78f * std::pow(conc, -0.2468f)) : 0.0f;
}

void latsed(Parm& p, int j) {
    const float q = p.latq(j) + p.gw_q(j);
    const float sl = p.hru_km(j) * q * p.lat_sed(j);
    p.sedyld(j) = std::max(0.0f, p.sedyld(j) + sl);
    p.sanyld(j) = std::max(0.0f, p.sanyld(j) + p.det_san(j) * sl);
    p.silyld(j) = std::max(0.0f, p.silyld(j) + p.det_sil(j) * sl);
    p.clayld(j) = std::max(0.0f, p.clayld(j) + p.det_cla(j) * sl);
    p.sagyld(j) = std::max(0.0f, p.sagyld(j) + p.det_sag(j) * sl);
    p.lagyld(j) = std::max(0.0f, p.lagyld(j) + p.det_lag(j) * sl);
    // Sub-daily runs take the day's sediment from its steps (the runoff lag
    // store): the lateral and groundwater flow carry theirs evenly over the
    // day.
    if (p.ievent > 0 && p.nstep > 0 && sl > 0.0f) {
        const float per_step = sl / static_cast<float>(p.nstep);
        for (int k = 1; k <= p.nstep; ++k) p.hhsedy(j, k) += per_step;
    }
    p.sedorgn(j) = std::max(0.0f, p.sedorgn(j) + p.lat_orgn(j) * q / 100.0f);
    p.sedorgp(j) = std::max(0.0f, p.sedorgp(j) + p.lat_orgp(j) * q / 100.0f);
}

}  // namespace zelk
