// Pesticide of a reservoir in the lake water and the active bed sediment.
//
// Reads: inum1 (reservoir j), solpesti, sorpesti (mg in), resflwo,
// res_vol(j) (m3), res_sed(j) (t/m3), ressa (ha); the reservoir's
// lkpst_koc (m3/g), lkpst_rea, lkspst_rea (1/day), lkpst_vol, lkpst_stl,
// lkpst_rsp, lkpst_mix, lkspst_bry (m/day), lkspst_act (m).
// Writes: respesti, reactw, volatpst, setlpst, resuspst, difus, reactb,
// bury, solpesto, sorpesto (mg); the reservoir's lkpst_mass, lkspst_mass
// (mg), lkpst_conc (mg/m3 of water) and lkspst_conc (mg/m3 of bed).
//
// In the order of the day: reaction in the water, volatilisation of the
// dissolved share, settling of the sorbed share to the bed, resuspension,
// diffusion between the bed's pore water and the lake water, reaction in
// the bed, burial, then the outflow of the dissolved and the sorbed share.
// No term takes more than the compartment holds.
#include <algorithm>

#include "state/parm.h"
#include "waterbodies/reservoir.h"

namespace zelk {

void lakeq(Parm& p) {
    const int j = p.inum1;
    const float vol = p.res_vol(j);

    p.respesti = p.solpesti + p.sorpesti;
    if (vol <= 1.0f) {
        // Too little water to work on: the day's pesticide joins the water's
        // mass, and nothing leaves.
        p.solpesto = 0.0f;
        p.sorpesto = 0.0f;
        p.lkpst_mass(j) += p.respesti;
        return;
    }

    float w = p.lkpst_mass(j) + p.respesti;
    float b = p.lkspst_mass(j);
    const float act = p.lkspst_act(j);

    p.reactw = std::min(w, p.lkpst_rea(j) * w);
    w -= p.reactw;

    const float fd = 1.0f / (p.res_sed(j) * p.lkpst_koc(j) * 1.0e6f + 1.0f);  // dissolved share
    const float area_m2 = p.ressa * kM2PerHa;
    // Per metre of depth: a lake without surface exchanges nothing.
    const float per_depth = area_m2 > 0.0f ? area_m2 / vol : 0.0f;

    p.volatpst = std::min(w, p.lkpst_vol(j) * fd * w * per_depth);
    w -= p.volatpst;

    p.setlpst = std::min(w, p.lkpst_stl(j) * (1.0f - fd) * w * per_depth);
    w -= p.setlpst;
    b += p.setlpst;

    p.resuspst = std::min(b, p.lkpst_rsp(j) * b / act);
    b -= p.resuspst;
    w += p.resuspst;

    const float x = (b / (520000.0f * p.lkpst_koc(j) + 0.8f) / act - fd * w * per_depth) * p.lkpst_mix(j);
    if (x > 0.0f) {
        p.difus = std::min(x, b);
        b -= p.difus;
        w += p.difus;
    } else {
        const float moved = std::min(-x, w);
        w -= moved;
        b += moved;
        p.difus = -moved;
    }

    p.reactb = std::min(b, p.lkspst_rea(j) * b);
    b -= p.reactb;

    p.bury = std::min(b, p.lkspst_bry(j) * b / act);
    b -= p.bury;

    p.solpesto = std::min(w, fd * p.resflwo * w / vol);
    w -= p.solpesto;
    p.sorpesto = std::min(w, (1.0f - fd) * p.resflwo * w / vol);
    w -= p.sorpesto;

    if (w < 1.0e-10f) w = 0.0f;
    if (b < 1.0e-10f) b = 0.0f;
    p.lkpst_mass(j) = w;
    p.lkspst_mass(j) = b;
    p.lkpst_conc(j) = w / vol;
    p.lkspst_conc(j) = b / (1.0f + p.ressa * act * kM2PerHa);
}

}  // namespace zelk
