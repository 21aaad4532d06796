// Small records for the tests of the HRU impoundments and field practices:
// one HRU of 100 ha (hru_fr 1) in one subbasin, one soil layer, a daily
// run in October 2001 after the warm-up, helpers for the HRU's loads, and
// the worked pond, wetland, pothole and grassed waterway of the tests.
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

// The worked pond of HRU 1: half of the HRU drains into it (pnd_fr 0.5); a
// surface of 2 ha at any storage (bp1 2, bp2 0); principal and emergency
// storage 10000 and 20000 m3, 12000 m3 held at 1e-4 t/m3 of silt; bottom
// 0.5 mm/h, evaporation coefficient 0.5; 10 days to the target; flood
// season May to August (iflod 4, 9); settling 0.00855 m/day, factor 0.5
// toward 1e-4 t/m3; settling velocities 0.05 (P) and 0.02 (N) m/day
// outside the months 4 to 9; 10 kg of soluble P held.
inline void worked_pond(Parm& p) {
    p.pnd_fr(1) = 0.5f;
    p.bp1(1) = 2.0f;
    p.bp2(1) = 0.0f;
    p.pnd_pvol(1) = 10000.0f;
    p.pnd_evol(1) = 20000.0f;
    p.pnd_vol(1) = 12000.0f;
    p.pnd_k(1) = 0.5f;
    p.evpnd(1) = 0.5f;
    p.ndtarg(1) = 10;
    p.iflod1(1) = 4;
    p.iflod2(1) = 9;
    p.velsetlp(1) = 0.00855f;
    p.pnd_sed(1) = 1.0e-4f;
    p.pnd_sil(1) = 1.0e-4f;
    p.pnd_nsed(1) = 1.0e-4f;
    p.sed_stl(1) = 0.5f;
    p.ipnd1(1) = 4;
    p.ipnd2(1) = 9;
    p.psetlp(2, 1) = 0.05f;
    p.nsetlp(2, 1) = 0.02f;
    p.psetlp(1, 1) = 0.05f;
    p.nsetlp(1, 1) = 0.02f;
    p.chlap(1) = 1.0f;
    p.seccip(1) = 1.0f;
    p.pnd_solp(1) = 10.0f;
    p.pet_day = 4.0f;
    p.subp(1) = 10.0f;
    p.sol_sw(1) = 100.0f;
    p.sol_sumfc(1) = 100.0f;
}

// The worked wetland of HRU 1: 40 % of the HRU drains into it; 3 ha at any
// storage; normal and largest storage 20000 and 30000 m3, 25000 m3 held at
// 2e-4 t/m3 of silt; bottom 0.2 mm/h, evaporation coefficient 0.6;
// settling factor 0.5 toward 1e-4 t/m3; settling velocities 0.04 (P) and
// 0.01 (N) m/day outside the pond's months 4 to 9; 5 kg of organic N.
inline void worked_wetland(Parm& p) {
    p.wet_fr(1) = 0.4f;
    p.bw1(1) = 3.0f;
    p.bw2(1) = 0.0f;
    p.wet_nvol(1) = 20000.0f;
    p.wet_mxvol(1) = 30000.0f;
    p.wet_vol(1) = 25000.0f;
    p.wet_k(1) = 0.2f;
    p.evwet(1) = 0.6f;
    p.wet_sed(1) = 2.0e-4f;
    p.wet_sil(1) = 2.0e-4f;
    p.wet_nsed(1) = 1.0e-4f;
    p.sed_stl(1) = 0.5f;
    p.ipnd1(1) = 4;
    p.ipnd2(1) = 9;
    p.psetlw(1, 1) = p.psetlw(2, 1) = 0.04f;
    p.nsetlw(1, 1) = p.nsetlw(2, 1) = 0.01f;
    p.chlaw(1) = 1.0f;
    p.secciw(1) = 1.0f;
    p.wet_orgn(1) = 5.0f;
    p.pet_day = 4.0f;
    p.subp(1) = 10.0f;
}

// The worked pothole of HRU 1 (100 ha, slope 0.02): 30 % of the runoff;
// spills above 100 mm, drains 5 mm a day, seeps through the first layer's
// 2 mm/h (pot_k 0), loses 10 % of its nitrate and 20 % of its soluble P a
// day; 50 mm held with 0.5 t of sediment, all clay, 1 kg of nitrate and
// 0.1 kg of soluble P; leaf area 1 under the limit 3; 30 mm in the soil;
// impounding, as the management reader leaves it.
inline void worked_pothole(Parm& p) {
    p.imp_trig(1) = 0;
    p.pot_fr(1) = 0.3f;
    p.pot_volxmm(1) = 100.0f;
    p.pot_tilemm(1) = 5.0f;
    p.pot_k(1) = 0.0f;
    p.sol_k(1, 1) = 2.0f;
    p.pot_no3l(1) = 0.1f;
    p.pot_solpl(1) = 0.2f;
    p.pot_vol(1) = 50.0f;
    p.pot_sed(1) = 0.5f;
    p.pot_cla(1) = 0.5f;
    p.pot_no3(1) = 1.0f;
    p.pot_solp(1) = 0.1f;
    p.laiday(1) = 1.0f;
    p.evlai = 3.0f;
    p.pet_day = 6.0f;
    p.precipday = 20.0f;
    p.sol_st(1, 1) = 30.0f;
}

// The worked waterway: 8 m wide and 0.5 m deep, bottom 4 m (8 - 2 * 0.5 *
// 8), n 0.1, slope 0.01, 3 km long, time of concentration 0.5 h; its table
// from the trapezoid of side slope 8 at full depth: area (4 + 4) * 0.5 =
// 4 m2, perimeter 4 + 8.0623 = 12.0623 m, full flow 4 * 0.33161^0.6666 *
// 0.1 / 0.1 = 1.916518 m3/s, velocity 0.479129, celerity 0.798549 m/s.
inline void worked_waterway(Parm& p) {
    p.grwat_i(1) = 1.0f;
    p.grwat_n(1) = 0.1f;
    p.grwat_s(1) = 0.01f;
    p.grwat_d(1) = 0.5f;
    p.grwat_w(1) = 8.0f;
    p.grwat_l(1) = 3.0f;
    p.grwat_spcon(1) = 0.001f;
    p.tc_gwat(1) = 0.5f;
    p.wat_phi(1, 1) = 4.0f;
    p.wat_phi(5, 1) = 1.916518f;
    p.wat_phi(6, 1) = 4.0f;
    p.wat_phi(7, 1) = 0.5f;
    p.wat_phi(9, 1) = 0.7985491f;
}

}  // namespace zelk::impound_test
