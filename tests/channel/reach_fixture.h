// Small records for the reach tests: a few reaches of one worked channel
// and the preparation that the reach driver makes before routing a reach.
#pragma once

#include <memory>

#include "channel/hydraulics.h"
#include "common/test_sizes.h"
#include "state/allocate.h"
#include "state/parm.h"

namespace zelk {

// A record with `reaches` reaches (and as many subbasins), `locations`
// hydrograph locations and `steps` sub-daily steps (0: a daily run).
inline std::unique_ptr<Parm> reach_record(int reaches, int locations, int steps = 0) {
    auto p = std::make_unique<Parm>();
    SmallCounts c;
    c.msub = reaches;
    c.mch = reaches + 1;
    c.mhyd = locations;
    c.nstep = steps + 1;
    set_counts(*p, c);
    allocate_parms(*p);
    p->nstep = steps;
    p->ievent = steps > 0 ? 1 : 0;
    p->idt = steps > 0 ? 1440 / steps : 0;
    p->curyr = 1;
    p->id1 = 1;
    p->i = 2;  // not the first day of the pass unless a test says so
    p->i_mo = 6;
    p->msk_co1 = 0.75f;
    p->msk_co2 = 0.25f;
    p->msk_x = 0.2f;
    p->evrch = 0.6f;
    return p;
}

// The worked channel of the hydraulics tests, `km` long: bankfull depth
// 1 m, top width 10 m, side slope 2, n 0.014, slope 1e-4; bottom width 6 m,
// bankfull area 8 m2, bankfull capacity 4.77536 m3/s. No bed losses.
inline void worked_channel(Parm& p, int j, float km) {
    p.ch_d(j) = 1.0f;
    p.ch_di(j) = 1.0f;
    p.ch_w(2, j) = 10.0f;
    p.chside(j) = 2.0f;
    p.ch_n(2, j) = 0.014f;
    p.ch_s(2, j) = 1.0e-4f;
    p.ch_si(j) = 1.0e-4f;
    p.ch_l2(j) = km;
    p.ch_li(j) = km;
    p.ch_wdr(j) = 10.0f;
    p.ch_k(2, j) = 0.0f;
    p.prf(j) = 1.0f;
    p.spcon(j) = 0.0001f;
    p.spexp(j) = 1.5f;
    for (int m = 1; m <= 12; ++m) p.ch_erodmo(j, m) = 0.5f;
    p.ch_cov1(j) = 0.5f;
    p.ch_cov2(j) = 0.4f;
    ttcoef(p, j);
}

// What the reach driver does before routing reach j from location `in` to
// location `out`: the command fields, the empty output location and step
// arrays, the reach-day results at 0, the reach's water at the start.
inline void begin_reach_day(Parm& p, int j, int in, int out, float rnum1 = 0.0f) {
    p.inum1 = j;
    p.inum2 = in;
    p.ihout = out;
    p.rnum1 = rnum1;
    for (int s = 1; s <= p.mvaro; ++s) {
        p.varoute(s, out) = 0.0f;
        for (int k = 1; k <= p.nstep; ++k) p.hhvaroute(s, out, k) = 0.0f;
    }
    for (int k = 1; k <= p.nstep; ++k) {
        p.hrtwtr(k) = p.hrchwtr(k) = p.hhstor(k) = p.hharea(k) = p.hdepth(k) = 0.0f;
        p.hsdti(k) = p.hhtime(k) = p.hsedst(k) = p.hsedyld(k) = 0.0f;
    }
    p.rchwtr = p.rchstor(j);
    p.vel_chan(j) = 0.0f;
    p.peakr = p.rcharea = p.rchdep = p.rtevp = p.rttime = p.rttlc = p.rtwtr = p.sdti = 0.0f;
    p.sedrch = p.rch_san = p.rch_sil = p.rch_cla = p.rch_sag = p.rch_lag = p.rch_gra = 0.0f;
    p.ch_orgn(j) = p.ch_orgp(j) = 0.0f;
    for (int s = 55; s <= 59; ++s) p.rchdy(s, j) = 0.0f;
}

}  // namespace zelk
