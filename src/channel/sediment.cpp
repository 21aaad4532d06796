// Channel sediment without particle sizes: the daily simplified method
// (rtsed), the sub-daily methods (rthsed) and channel downcutting.
//
// rtsed reads: inum1 (reach j), inum2, rnum1, varoute(3, inum2) (t), rtwtr
// (m3), rchdep (m), rcharea (m2), sdti (m3/s), rchstor(j) (m3), prf(j),
// spcon(j), spexp(j), ch_erodmo(j, i_mo), ch_cov1(j), ch_cov2(j),
// ch_onco(j), ch_opco(j) (mg/kg), vcrit (m/s).
// rthsed reads: hhvaroute(3, inum2, k) (t), the step flow results hrtwtr,
// hhstor (m3), hdepth, rhy (m), hharea (m2), hsdti (m3/s), the day results
// rtwtr (m3), rchdep (m), rchstor(j) (m3); sub_hhwtmp(j, k) (deg C); the
// reach parameters above and ch_s(2, j), ch_l2(j) (km); sed_ch, ch_d50 (mm),
// sig_g.
// Both write: sedrch, rch_san .. rch_gra (t), sedst(j), depch(j) (t), peakr
// (m3/s), ch_orgn(j), ch_orgp(j) (kg; 0 from rthsed), rchdy(55..59, j);
// rthsed also hsedyld, hsedst (t) per step.
// downcut (ideg 1) reads ch_d, ch_di, ch_si, ch_li, ch_wdr, ch_cov1, rchdep
// and changes ch_d(j), ch_w(2, j), ch_s(2, j) and phi(:, j).
#include "channel/sediment.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "channel/hydraulics.h"
#include "channel/section.h"
#include "state/parm.h"
#include "support/fatal.h"

namespace zelk {

namespace {

float floor_small(float x) { return x < 1.0e-6f ? 0.0f : x; }

float floor_tiny(float x) { return x < 1.0e-12f ? 0.0f : x; }

// What the capacity formulas need of one step.
struct StepFlow {
    float v;    // peak velocity, m/s
    float rhy;  // hydraulic radius, m
    float nu;   // kinematic viscosity of the water, m2/s
    float s;    // channel slope, m/m
};

// Bed material: median size d (m) and g1 = 9.81 * 1.65 * d.
struct BedGrain {
    float d;
    float g1;
};

float brownlie(const Parm& p, const StepFlow& f, const BedGrain& g) {
    if (!(f.rhy > 0.0f)) return 0.0f;
    const float r = std::sqrt(9.81f * g.d * g.d * g.d) / f.nu * 1.2845232f;  // particle Reynolds number
    const float a = std::pow(r, -0.6f);
    const float tc = 0.22f * a + 0.06f * std::pow(10.0f, -7.7f * a);  // critical Shields value
    const float fcr = 4.596f * std::pow(tc, 0.5293f) * std::pow(f.s, -0.1405f) * std::pow(p.sig_g, -0.1606f);
    const float fg = f.v / std::sqrt(g.g1);  // grain Froude number
    if (!(fg > fcr)) return 0.0f;
    return 9021.82f * std::pow(fg - fcr, 1.978f) * std::pow(f.s, 0.6601f) * std::pow(f.rhy / g.d, -0.3301f) *
           1.0e-6f;
}

float yang(const Parm& p, const StepFlow& f, const BedGrain& g) {
    const float us = std::sqrt(9.81f * f.s * f.rhy);  // shear velocity, m/s
    if (std::isnan(us) || std::isnan(f.nu)) {
        // The shear Reynolds number cannot be formed: no capacity.
        std::fputs(" Error in implementing Yang erosion model\n", stdout);
        return 0.0f;
    }
    if (!(us > 0.0f) || !(f.nu > 0.0f)) return 0.0f;  // no shear (or no viscosity fit), no transport
    const float w = g.g1 * g.d / (18.0f * f.nu);  // fall velocity, m/s
    const float re = g.d * us / f.nu;  // shear Reynolds number
    const float ratio = re < 70.0f ? 2.5f / (std::log10(std::max(1.2f, re)) - 0.06f) + 0.66f : 2.05f;
    float x = f.v * f.s / w - f.s * ratio;  // unit stream power excess
    if (x <= 0.0f) x = 1.0e-6f;
    const float l1 = std::log10(w * g.d / f.nu);
    const float l2 = std::log10(us / w);
    const float lx = std::log10(x);
    float lc;
    if (p.ch_d50 <= 2.0f) {
        lc = 5.435f - 0.286f * l1 - 0.457f * l2 + (1.799f - 0.409f * l1 - 0.314f * l2) * lx;  // sand
    } else {
        lc = 6.681f - 0.633f * l1 - 4.816f * l2 + (2.784f - 0.305f * l1 - 0.282f * l2) * lx;  // gravel
    }
    return std::pow(10.0f, lc) * 1.0e-6f;
}

// Transport capacity of reach j in one step, t/m3.
float capacity(const Parm& p, int j, const StepFlow& f, const BedGrain& g) {
    switch (p.sed_ch) {
        case 0:
            return p.spcon(j) * std::pow(f.v, p.spexp(j));
        case 1:
            return !std::isnan(f.nu) && f.nu > 0.0f ? brownlie(p, f, g) : 0.0f;
        case 2:
            return yang(p, f, g);
        default:
            return 0.0f;
    }
}

}  // namespace

void clear_sediment_day(Parm& p, int j) {
    p.sedrch = 0.0f;
    p.rch_san = 0.0f;
    p.rch_sil = 0.0f;
    p.rch_cla = 0.0f;
    p.rch_sag = 0.0f;
    p.rch_lag = 0.0f;
    p.rch_gra = 0.0f;
    for (int s = 55; s <= 59; ++s) p.rchdy(s, j) = 0.0f;
}

void downcut(Parm& p, int j, float reach_water) {
    if (p.ideg != 1) return;
    if (!(p.ch_d(j) - p.ch_di(j) < 1000.0f * p.ch_si(j) * p.ch_li(j))) return;
    if (!(reach_water > 1.4e6f)) return;
    const float cut = 358.6f * p.ch_cov1(j) * p.rchdep * p.ch_s(2, j);  // m
    p.ch_d(j) += cut;
    p.ch_w(2, j) = p.ch_wdr(j) * p.ch_d(j);
    p.ch_s(2, j) = std::max(0.0001f, p.ch_s(2, j) - cut / (1000.0f * p.ch_l2(j)));
    ttcoef(p, j);
}

void rtsed(Parm& p) {
    const int j = p.inum1;
    const float arriving = (1.0f - p.rnum1) * p.varoute(3, p.inum2);
    const float reach_water = p.rchstor(j) + p.rtwtr;
    clear_sediment_day(p, j);

    if (!(p.rtwtr > 0.0f && p.rchdep > 0.0f) || reach_water <= 0.01f) {
        // Nothing flows out: the sediment stays in the reach water, or
        // settles in the channel when the reach has (almost) no water.
        p.sedst(j) += arriving;
        if (reach_water <= 0.01f) {
            p.depch(j) += p.sedst(j);
            p.rchdy(57, j) = p.sedst(j);
            p.sedst(j) = 0.0f;
        }
        return;
    }

    p.peakr = p.prf(j) * p.sdti;
    float sed_avail = arriving + p.sedst(j);

    float v = (p.rchdep < 0.01f || p.rcharea <= 0.0f) ? 0.01f : p.peakr / p.rcharea;
    v = std::min(5.0f, v);

    // Capacity minus concentration, times the water leaving (t).
    float balance = (p.spcon(j) * std::pow(v, p.spexp(j)) - sed_avail / reach_water) * p.rtwtr;
    if (std::fabs(balance) < 1.0e-6f || v < p.vcrit) balance = 0.0f;

    float reentrained = 0.0f, chan_erosion = 0.0f, deposition = 0.0f;
    if (balance > 1.0e-6f) {
        const float degrade = std::min(1.0f, p.prf(j)) * balance;
        if (degrade < p.depch(j)) {
            reentrained = degrade;
        } else {
            reentrained = p.depch(j);
            chan_erosion = p.ch_erodmo(j, p.i_mo) * p.ch_cov2(j) * (degrade - p.depch(j));
        }
    } else {
        deposition = std::max(0.0f, -balance);
    }

    p.depch(j) = floor_small(p.depch(j) - reentrained + deposition);
    sed_avail = floor_small(sed_avail + reentrained + chan_erosion - deposition);

    p.sedrch = floor_small(std::min(1.0f, p.rtwtr / reach_water) * sed_avail);
    p.sedst(j) = floor_small(sed_avail - p.sedrch);
    p.rch_sil = p.sedrch;

    p.rchdy(56, j) = chan_erosion;
    p.rchdy(57, j) = deposition;
    p.rchdy(59, j) = p.rch_sil / p.rtwtr * 1.0e6f;  // mg/L

    p.ch_orgn(j) = p.ch_onco(j) * chan_erosion / 1000.0f;
    p.ch_orgp(j) = p.ch_opco(j) * chan_erosion / 1000.0f;

    downcut(p, j, reach_water);
}

void rthsed(Parm& p) {
    const int j = p.inum1;
    const int in = p.inum2;
    const float c = 1.0f - p.rnum1;

    const BedGrain g{p.ch_d50 / 1000.0f, 16.186502f * (p.ch_d50 / 1000.0f)};
    if ((p.sed_ch == 1 || p.sed_ch == 2) && !(g.d > 0.0f)) {
        fatal("Median bed particle diameter (ch_d50) must be above 0 for the Brownlie and Yang channel "
              "sediment methods: check *.bsn file to correct the error");
    }
    if (p.sed_ch == 1 && !(p.sig_g > 0.0f)) {
        fatal("Geometric standard deviation of bed particle sizes (sig_g) must be above 0 for the Brownlie "
              "channel sediment method: check *.bsn file to correct the error");
    }

    clear_sediment_day(p, j);

    const float reach_water = p.rchstor(j) + p.rtwtr;
    if (reach_water <= 0.01f) {
        // (Almost) no water in the reach today: what is suspended and what
        // arrives settles in the channel.
        float settled = p.sedst(j);
        for (int k = 1; k <= p.nstep; ++k) {
            settled += c * p.hhvaroute(3, in, k);
            p.hsedyld(k) = 0.0f;
            p.hsedst(k) = 0.0f;
        }
        p.depch(j) += settled;
        p.sedst(j) = 0.0f;
        p.rchdy(57, j) = settled;
        p.ch_orgn(j) = 0.0f;
        p.ch_orgp(j) = 0.0f;
        return;
    }

    float day_out = 0.0f, day_erosion = 0.0f, day_deposition = 0.0f;
    float stored = p.sedst(j);
    for (int k = 1; k <= p.nstep; ++k) {
        const float arriving = c * p.hhvaroute(3, in, k);
        p.hsedyld(k) = 0.0f;
        if (!(p.hrtwtr(k) > 0.0f && p.hdepth(k) > 0.0f)) {
            // Nothing flows out in this step: the sediment stays suspended.
            stored += arriving;
            p.hsedst(k) = stored;
            p.sedst(j) = stored;
            continue;
        }

        const float step_water = p.hhstor(k) + p.hrtwtr(k);
        float sed_avail = arriving + stored;
        if (sed_avail < 1.0e-6f) sed_avail = 0.0f;
        if (step_water <= 0.01f) {
            p.depch(j) += sed_avail;
            day_deposition += sed_avail;
            stored = 0.0f;
            p.hsedst(k) = 0.0f;
            p.sedst(j) = 0.0f;
            continue;
        }

        p.peakr = p.prf(j) * p.hsdti(k);
        float v = p.hharea(k) < 0.01f ? 0.01f : p.peakr / p.hharea(k);
        v = std::min(5.0f, v);
        const float t = p.sub_hhwtmp(j, k);
        const float nu = (((-3.0e-6f * t + 0.0006f) * t - 0.0469f) * t + 1.7517f) * 1.0e-6f;
        const StepFlow f{v, p.rhy(k), nu, p.ch_s(2, j)};
        const float cap_conc = capacity(p, j, f, g);

        float balance = (cap_conc - sed_avail / step_water) * step_water;
        if (std::fabs(balance) < 1.0e-6f) balance = 0.0f;
        // Share of the day's travel through the reach.
        const float tt = v > 0.0f ? std::min(1.0f, 1000.0f * p.ch_l2(j) / (kSecondsPerDay * v)) : 1.0f;
        const float x = tt * balance;

        float deposit = p.depch(j);
        float reentrained = 0.0f, chan_erosion = 0.0f, deposition = 0.0f;
        if (balance > 1.0e-6f) {
            if (x < deposit) {
                reentrained = x;
                deposit -= x;
            } else {
                reentrained = deposit;
                chan_erosion = p.ch_cov1(j) * p.ch_cov2(j) * (x - deposit);
                deposit = 0.0f;
            }
        } else {
            deposition = std::max(0.0f, -x);
        }

        const float tot = floor_tiny(sed_avail - deposition + reentrained + chan_erosion);
        p.hsedyld(k) = tot * std::min(1.0f, p.hrtwtr(k) / step_water);
        p.hsedst(k) = floor_tiny(tot - p.hsedyld(k));
        stored = p.hsedst(k);
        p.sedst(j) = stored;
        p.depch(j) = deposit + deposition;

        day_out += p.hsedyld(k);
        day_erosion += chan_erosion;
        day_deposition += deposition;
    }

    p.rch_sil = day_out;
    p.sedrch = day_out;
    p.rchdy(56, j) = day_erosion;
    p.rchdy(57, j) = day_deposition;
    // The sub-daily method releases no organic N and P with the eroded
    // channel material.
    p.ch_orgn(j) = 0.0f;
    p.ch_orgp(j) = 0.0f;

    downcut(p, j, reach_water);
}

}  // namespace zelk
