// A subbasin of 50 ha in a sub-daily run of 24 one-hour steps, with a
// design storm: urban runoff in steps 3 to 8 and rain in steps 2 to 7.
#pragma once

#include <memory>

#include "land/one_hru.h"
#include "state/parm.h"
#include "waterbodies/structural.h"

namespace zelk::practice_test {

inline constexpr int kSteps = 24;
inline constexpr float kArea = 50.0f;  // ha

// Practice-bound urban runoff (mm over the subbasin) and rain (mm) of the
// design storm by step.
inline float storm_runoff(int t) {
    constexpr float q[] = {0.4f, 1.2f, 2.5f, 1.8f, 0.9f, 0.3f};
    return t >= 3 && t <= 8 ? q[t - 3] : 0.0f;
}
inline float storm_rain(int t) {
    constexpr float r[] = {1.0f, 2.0f, 4.0f, 3.0f, 1.5f, 0.5f};
    return t >= 2 && t <= 7 ? r[t - 2] : 0.0f;
}
// Solids of the runoff: 0.02 t per mm.
inline float storm_solids(int t) { return 0.02f * storm_runoff(t); }

// The subbasin (number 1) with the storm's rain on its last HRU; `steps`
// of the day are simulated (the storm is cut after them).
inline std::unique_ptr<Parm> storm_subbasin(int steps = kSteps) {
    auto p = land_test::one_hru(1, kSteps);
    land_test::subdaily(*p, steps, 60);
    p->da_ha = kArea;
    p->sub_fr(1) = 1.0f;
    p->inum1 = 1;
    p->iyr = 2001;
    p->iida = 150;
    p->i_mo = 5;
    for (int t = 1; t <= kSteps; ++t) p->precipdt(t + 1) = storm_rain(t);
    return p;
}

// A unit's series with `share` of the storm's runoff and solids.
inline void fill_storm(BmpSeries& w, BmpSeries& s, float share) {
    w.clear();
    s.clear();
    for (int t = 1; t <= kSteps; ++t) {
        w(1, t) = share * storm_runoff(t);
        s(1, t) = share * storm_solids(t);
    }
}

inline double dbl(float x) { return x; }

// m3 per mm of a series over the subbasin less a unit of a m2.
inline double m3_per_mm(double a) { return 10.0 * (static_cast<double>(kArea) - a / 10000.0); }

// The units of the tests: pond, filter and basin of subbasin 1 (unit 1),
// detention and wet pond of reach 1.

// Pond of 400 m2 with its weir crest at 0.75 m (300 m3), a 2 m weir, 2 mm/h
// seepage, a 100 mm orifice, equilibrium 20 mg/L; holds 50 m3 at 80 mg/L.
inline void pond_unit(Parm& p) {
    p.sp_sa(1, 1) = 400.0f;
    p.sp_pvol(1, 1) = 300.0f;
    p.sp_bpw(1, 1) = 2.0f;
    p.sp_k(1, 1) = 2.0f;
    p.sp_pd(1, 1) = 100.0f;
    p.sp_sede(1, 1) = 20.0f;
    p.sp_qi(1, 1) = 50.0f;
    p.sp_sedi(1, 1) = 80.0f;
    p.sub_etday(1) = 4.0f;
}

// Filter of 300 m2 (85 % bed), ponding to 1200 mm over a 420 mm bed of
// 50 mm/h and porosity 0.4, a 150 mm underdrain; starts dry.
inline void filter_unit(Parm& p, int ptp = 1) {
    p.ft_sa(1, 1) = 300.0f;
    p.ft_fsa(1, 1) = 0.85f;
    p.ft_h(1, 1) = 1200.0f;
    p.ft_dep(1, 1) = 420.0f;
    p.ft_k(1, 1) = 50.0f;
    p.ft_por(1, 1) = 0.4f;
    p.ft_dp(1, 1) = 0.02f;
    p.ft_dc(1, 1) = 0.762f;
    p.ft_alp(1, 1) = 0.1f;
    p.ft_pd(1, 1) = 150.0f;
    p.tss_den(1, 1) = 2.65f;
    p.sf_ptp(1, 1) = ptp;
    p.sub_etday(1) = 4.0f;
    for (int t = 1; t <= kSteps; ++t) p.sub_hhwtmp(1, t) = 15.0f;
}

// Basin of 1000 m2 holding 1500 m3 at 1.5 m, seepage 2.5 mm/h, evaporation
// 0.6 of 5 mm; holds 400 m3 with 0.01 t; 20 m3 pumped in each of the last
// ten steps.
inline void basin_unit(Parm& p) {
    p.ri_sa(1, 1) = 1000.0f;
    p.ri_vol(1, 1) = 1500.0f;
    p.ri_dep(1, 1) = 1.5f;
    p.ri_k(1, 1) = 2.5f;
    p.ri_evrsv(1, 1) = 0.6f;
    p.ri_qi(1, 1) = 400.0f;
    p.ri_sedi(1, 1) = 0.01f;
    p.pet_day = 5.0f;
    for (int t = 15; t <= kSteps; ++t) p.ri_pmpvol(1, t) = 20.0f;
}

// Detention pond of reach 1: half as wide as long, an orifice of 0.1 m at
// 0.1 m and a 0.2 m weir at 0.3 m above the bottom, holding 1000 m3 and 0.5
// t; no seepage, no rain, no evaporation unless a test sets them.
inline void detention(Parm& p) {
    p.dtp_onoff(1) = 1;
    p.dtp_imo(1) = 1;
    p.dtp_iyr(1) = 2001;
    p.dtp_lwratio(1) = 0.5f;
    p.dtp_numweir(1) = 1;
    p.dtp_numstage(1) = 2;
    p.dtp_stagdis(1) = 0;
    p.dtp_evrsv(1) = 0.5f;
    p.dtp_weirtype(1, 1) = 2;
    p.dtp_addon(1, 1) = 0.1f;
    p.dtp_diaweir(1, 1) = 0.1f;
    p.dtp_cdis(1, 1) = 0.6f;
    p.dtp_weirtype(1, 2) = 1;
    p.dtp_addon(1, 2) = 0.3f;
    p.dtp_wrwid(1, 2) = 0.2f;
    p.dtp_cdis(1, 2) = 0.6f;
    p.dtp_ivol(1) = 1000.0f;
    p.dtp_ised(1) = 0.5f;
}

// Wet pond of reach 1 with given dimensions: a pool of 2000 m3 and 1.5 m,
// side slope 3, length twice the width, 0.5 m of extended detention, a 0.2
// m outlet pipe of 5 m; holds its pool at 50 mg/L, equilibrium 10 mg/L.
inline void wet(Parm& p) {
    p.wtp_onoff(1) = 1;
    p.wtp_imo(1) = 1;
    p.wtp_iyr(1) = 2001;
    p.wtp_dim(1) = 1;
    p.wtp_pvol(1) = 2000.0f;
    p.wtp_pdepth(1) = 1.5f;
    p.wtp_sdslope(1) = 3.0f;
    p.wtp_lenwdth(1) = 2.0f;
    p.wtp_extdepth(1) = 0.5f;
    p.wtp_stagdis(1) = 0;
    p.wtp_pdia(1) = 0.2f;
    p.wtp_plen(1) = 5.0f;
    p.wtp_pmann(1) = 0.012f;
    p.wtp_ploss(1) = 0.1f;
    p.wtp_k(1) = 0.0f;
    p.wtp_evrsv(1) = 0.5f;
    p.wtp_hydeff(1) = 1.0f;
    p.wtp_dp(1) = 50.0f;
    p.wtp_qi(1) = 2000.0f;
    p.wtp_sedi(1) = 50.0f;
    p.wtp_sede(1) = 10.0f;
}

}  // namespace zelk::practice_test
