// Daily channel sediment of a reach, simplified Bagnold capacity; channel
// downcutting.
//
// Reads: inum1 (reach j), inum2, rnum1, varoute(3, inum2) (t), rtwtr (m3),
// rchdep (m), rcharea (m2), sdti (m3/s), rchstor(j) (m3), prf(j), spcon(j),
// spexp(j), ch_erodmo(j, i_mo), ch_cov1(j), ch_cov2(j), ch_onco(j),
// ch_opco(j) (mg/kg), vcrit (m/s), ideg, and for downcutting ch_d, ch_di,
// ch_si, ch_li, ch_wdr, ch_s(2, j), ch_l2.
// Writes: sedrch, rch_san .. rch_gra (t), sedst(j), depch(j) (t), peakr
// (m3/s), ch_orgn(j), ch_orgp(j) (kg), rchdy(55..59, j); when downcutting
// ch_d(j), ch_w(2, j), ch_s(2, j) and phi(:, j).
#include <algorithm>
#include <cmath>

#include "channel/hydraulics.h"
#include "channel/sediment.h"
#include "state/parm.h"

namespace zelk {

namespace {

float floor_small(float x) { return x < 1.0e-6f ? 0.0f : x; }

void clear_day(Parm& p, int j) {
    p.sedrch = 0.0f;
    p.rch_san = 0.0f;
    p.rch_sil = 0.0f;
    p.rch_cla = 0.0f;
    p.rch_sag = 0.0f;
    p.rch_lag = 0.0f;
    p.rch_gra = 0.0f;
    for (int s = 55; s <= 59; ++s) p.rchdy(s, j) = 0.0f;
}

}  // namespace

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
    clear_day(p, j);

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

}  // namespace zelk
