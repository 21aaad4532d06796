// A reach with water-quality constants for the in-stream quality tests of
// both variants.
#pragma once

#include <memory>

#include "channel/reach_fixture.h"

namespace zelk {

// The water-quality constants of the basin and the rates of reaches 1 to
// n; every reach takes the weather of HRU 1: air at 20 deg C, 12 h of day
// and 20 MJ/m2 (in a sub-daily run all of it in the first half of the day).
inline void quality_constants(Parm& p, int n) {
    p.ai0 = 50.0f;
    p.ai1 = 0.08f;
    p.ai2 = 0.015f;
    p.ai3 = 1.6f;
    p.ai4 = 2.0f;
    p.ai5 = 3.5f;
    p.ai6 = 1.07f;
    p.mumax = 2.0f;
    p.rhoq = 0.3f;
    p.tfact = 0.3f;
    p.k_l = 0.045f;
    p.k_n = 0.02f;
    p.k_p = 0.025f;
    p.lambda0 = 1.0f;
    p.lambda1 = 0.03f;
    p.lambda2 = 0.054f;
    p.p_n = 0.5f;
    p.igropt = 2;
    p.tmpav(1) = 20.0f;
    p.dayl(1) = 12.0f;
    p.hru_ra(1) = 20.0f;
    for (int k = 1; k <= p.nstep; ++k) {
        p.frad(1, k) = 2 * k <= p.nstep ? 2.0f / static_cast<float>(p.nstep) : 0.0f;
    }
    for (int j = 1; j <= n; ++j) {
        p.hru1(j) = 1;
        p.sub_hru(j) = 1;
        p.rs1(j) = 0.5f;
        p.rs2(j) = 0.05f;
        p.rs3(j) = 0.5f;
        p.rs4(j) = 0.05f;
        p.rs5(j) = 0.05f;
        p.rk1(j) = 0.5f;
        p.rk2(j) = 4.0f;
        p.rk3(j) = 0.1f;
        p.rk4(j) = 2.0f;
        p.bc1(j) = 0.55f;
        p.bc2(j) = 1.1f;
        p.bc3(j) = 0.21f;
        p.bc4(j) = 0.35f;
    }
}

// Reach 1 (first HRU 1: air 20 deg C, 12 h of day, 20 MJ/m2) holding 1000
// m3 of water, fed from location 1 with 1000 m3 into output location 2;
// depth 1 m, 12 h of travel. Stored (mg/L): algae 2, organic N 1, ammonium
// 0.5, nitrite 0.1, nitrate 2, organic P 0.2, dissolved P 0.1, CBOD 3,
// oxygen 8; water at 20 deg C. The inflow carries (kg, so mg/L in 1000 m3)
// chlorophyll a 0.05 (algae 1 mg/L), organic N 3, ammonium 1.5, nitrite
// 0.3, nitrate 4, organic P 0.6, dissolved P 0.3, CBOD 5, oxygen 10, at 10
// deg C. `steps` sub-daily steps (0: a daily run).
inline std::unique_ptr<Parm> quality_reach(int steps = 0) {
    auto p = reach_record(1, 2, steps);
    quality_constants(*p, 1);
    p->algae(1) = 2.0f;
    p->chlora(1) = 0.1f;
    p->organicn(1) = 1.0f;
    p->ammonian(1) = 0.5f;
    p->nitriten(1) = 0.1f;
    p->nitraten(1) = 2.0f;
    p->organicp(1) = 0.2f;
    p->disolvp(1) = 0.1f;
    p->rch_cbod(1) = 3.0f;
    p->rch_dox(1) = 8.0f;
    p->wattemp(1) = 20.0f;

    p->rchstor(1) = 1000.0f;
    begin_reach_day(*p, 1, 1, 2);
    p->varoute(1, 1) = 10.0f;
    p->varoute(2, 1) = 1000.0f;
    p->varoute(13, 1) = 0.05f;
    p->varoute(4, 1) = 3.0f;
    p->varoute(14, 1) = 1.5f;
    p->varoute(15, 1) = 0.3f;
    p->varoute(6, 1) = 4.0f;
    p->varoute(5, 1) = 0.6f;
    p->varoute(7, 1) = 0.3f;
    p->varoute(16, 1) = 5.0f;
    p->varoute(17, 1) = 10.0f;
    p->rchdep = 1.0f;
    p->rttime = 12.0f;
    p->rtwtr = 1000.0f;
    return p;
}

}  // namespace zelk
