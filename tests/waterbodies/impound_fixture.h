// Small records for the tests of the HRU impoundments and field practices:
// one HRU of 100 ha (hru_fr 1) in one subbasin, one soil layer, a daily
// run in October 2001 after the warm-up, and helpers for the HRU's loads.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/test_sizes.h"
#include "state/allocate.h"
#include "state/parm.h"

namespace zelk::impound_test {

inline double dbl(float x) { return static_cast<double>(x); }

inline void expect_rel(double got, double want, double rel, const char* what) {
    EXPECT_NEAR(got, want, rel * std::fabs(want) + 1.0e-9) << what;
}

// The record: HRU 1 of 100 ha, `steps` sub-daily steps (0: daily run).
inline std::unique_ptr<Parm> hru_record(int steps = 0, int layers = 1) {
    auto p = std::make_unique<Parm>();
    SmallCounts c;
    c.mhru = 1;
    c.msub = 1;
    c.mlyr = layers + 4;
    c.nstep = steps + 1;
    set_counts(*p, c);
    allocate_parms(*p);
    Parm& q = *p;
    q.nstep = steps;
    q.ievent = steps > 0 ? 1 : 0;
    q.idt = steps > 0 ? 1440 / steps : 0;
    q.nhru = 1;
    q.ihru = 1;
    q.inum1 = 1;
    q.hru_sub(1) = 1;
    q.hru_ha(1) = 100.0f;
    q.hru_km(1) = 1.0f;
    q.hru_fr(1) = 1.0f;
    q.hru_dafr(1) = 0.5f;
    q.hru_slp(1) = 0.02f;
    q.sol_nly(1) = layers;
    q.curyr = 2;
    q.nyskip = 1;
    q.iyr = 2001;
    q.i = 280;
    q.iida = 280;
    q.i_mo = 10;
    q.mo_chk = 10;
    q.npmx = 1;
    q.subnum(1) = "00001";
    q.hruno(1) = "0001";
    return p;
}

// The HRU's day loads of the worked cases.
struct Loads {
    float qday = 2.0f, latq = 1.0f, qdr = 5.0f;
    float sed = 10.0f, san = 1.0f, sil = 4.0f, cla = 3.0f, sag = 1.0f, lag = 1.0f;
    float surqsolp = 0.2f, sedminpa = 0.1f, sedminps = 0.3f, sedorgp = 0.4f, minpgw = 0.05f;
    float sedorgn = 1.0f, surqno3 = 2.0f, latno3 = 0.5f, no3gw = 0.25f;
};

inline void set_loads(Parm& p, const Loads& l, int j = 1) {
    p.qday = l.qday;
    p.surfq(j) = l.qday;
    p.latq(j) = l.latq;
    p.qdr(j) = l.qdr;
    p.sedyld(j) = l.sed;
    p.sanyld(j) = l.san;
    p.silyld(j) = l.sil;
    p.clayld(j) = l.cla;
    p.sagyld(j) = l.sag;
    p.lagyld(j) = l.lag;
    p.surqsolp(j) = l.surqsolp;
    p.sedminpa(j) = l.sedminpa;
    p.sedminps(j) = l.sedminps;
    p.sedorgp(j) = l.sedorgp;
    p.minpgw(j) = l.minpgw;
    p.sedorgn(j) = l.sedorgn;
    p.surqno3(j) = l.surqno3;
    p.latno3(j) = l.latno3;
    p.no3gw(j) = l.no3gw;
}

// Total nitrogen and phosphorus of the HRU's nine loads (kg over the HRU).
inline double loads_n(const Parm& p, int j = 1) {
    return (dbl(p.sedorgn(j)) + dbl(p.surqno3(j)) + dbl(p.latno3(j)) + dbl(p.no3gw(j))) * dbl(p.hru_ha(j));
}
inline double loads_p(const Parm& p, int j = 1) {
    return (dbl(p.surqsolp(j)) + dbl(p.sedminpa(j)) + dbl(p.sedminps(j)) + dbl(p.sedorgp(j)) + dbl(p.minpgw(j))) *
           dbl(p.hru_ha(j));
}

// Resets the HRU-day scalars of the impoundments, as the HRU day's start.
inline void day_reset(Parm& p) {
    for (float* x : {&p.pndflwi, &p.pndflwo, &p.pndev, &p.pndpcp, &p.pndsep, &p.twlpnd, &p.pndsedin, &p.pndsedo,
                     &p.pndsedc, &p.pndsanin, &p.pndsano, &p.pndsilin, &p.pndsilo, &p.pndclain, &p.pndclao,
                     &p.pndsagin, &p.pndsago, &p.pndlagin, &p.pndlago, &p.wetflwi, &p.wetflwo, &p.wetev,
                     &p.wetpcp, &p.wetsep, &p.twlwet, &p.wetsedi, &p.wetsedo, &p.wetsedc, &p.potpcpmm,
                     &p.potevmm, &p.potsepmm, &p.potflwo, &p.potsedo, &p.potsano, &p.potsilo, &p.potclao,
                     &p.potsago, &p.potlago}) {
        *x = 0.0f;
    }
}

}  // namespace zelk::impound_test
