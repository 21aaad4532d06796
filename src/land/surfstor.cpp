// Lag store of runoff constituents.
//
// Reads: brt, ievent, nstep, hhsedy (t per step), ubntss (urban solids per
// step, t), hrupest, npmx, chpst_rea, sedpst_rea (1/day) of the current
// command's reach inum1.
// Changes: surf_bs(2..17, j), hhsurf_bs(2, j, k), sedprev (t), and the day
// loads sedyld, sanyld .. lagyld (t), sedorgn, sedorgp, surqno3, surqsolp,
// sedminpa, sedminps (kg/ha), bactrolp, bactrop, bactsedlp, bactsedp,
// pst_surq, pst_sed (kg/ha), pst_lag.
#include "land/surfstor.h"

#include <algorithm>
#include <cmath>

#include "state/parm.h"

namespace zelk {
namespace {

// Store slots of surf_bs.
enum LagSlot : int {
    kSed = 2, kOrgN = 3, kOrgP = 4, kNo3 = 5, kSolP = 6, kMinPa = 7, kMinPs = 8,
    kBactLp = 9, kBactP = 10, kBactSedLp = 11, kBactSedP = 12,
    kSand = 13, kSilt = 14, kClay = 15, kSmallAgg = 16, kLargeAgg = 17,
};

constexpr float kLoadFloor = 0.000000001f;   // sediment and nutrients
constexpr float kClassFloor = 0.000001f;     // particle classes
constexpr float kPesticideCut = 0.0000000001f;

// Adds the day load x to the store slot and releases the share brt of it.
void lag(Parm& p, int j, int slot, float floor, float& x) {
    const float s = std::max(floor, p.surf_bs(slot, j) + x);
    x = p.brt(j) * s;
    p.surf_bs(slot, j) = s - x;
}

// Bacteria leave with the day's runoff unlagged; a negative load is taken
// from what the slot holds and leaves nothing.
void pass(Parm& p, int j, int slot, float& b) {
    const float load = std::max(0.0f, b);
    p.surf_bs(slot, j) = std::max(0.0f, p.surf_bs(slot, j) + b) - load;
    b = load;
}

void lag_subdaily_sediment(Parm& p, int j) {
    float store = p.hhsurf_bs(2, j, p.nstep);
    float sed = 0.0f;
    for (int k = 1; k <= p.nstep; ++k) {
        const float s = std::max(0.0f, store + p.hhsedy(j, k));
        p.hhsedy(j, k) = p.brt(j) * s;
        store = s - p.hhsedy(j, k);
        p.hhsurf_bs(2, j, k) = store;
        sed += p.hhsedy(j, k);
    }
    p.sedprev = store;
    p.sedyld(j) = sed;
}

// The urban solids washed off in the steps reach the subbasin's steps
// unlagged; the day's sediment carries them too, as silt (like the urban
// solids of daily runs).
void add_urban_step_solids(Parm& p, int j) {
    float urban = 0.0f;
    for (int k = 1; k <= p.nstep; ++k) urban += p.ubntss(k);
    p.sedyld(j) += urban;
    p.silyld(j) += urban;
}

}  // namespace

void surfstor(Parm& p, int j) {
    if (p.ievent == 0 || p.nstep <= 0) {
        lag(p, j, kSed, kLoadFloor, p.sedyld(j));
    } else {
        lag_subdaily_sediment(p, j);
    }

    lag(p, j, kOrgN, kLoadFloor, p.sedorgn(j));
    lag(p, j, kOrgP, kLoadFloor, p.sedorgp(j));
    lag(p, j, kNo3, kLoadFloor, p.surqno3(j));
    lag(p, j, kSolP, kLoadFloor, p.surqsolp(j));
    lag(p, j, kMinPa, kLoadFloor, p.sedminpa(j));
    lag(p, j, kMinPs, kLoadFloor, p.sedminps(j));

    pass(p, j, kBactLp, p.bactrolp);
    pass(p, j, kBactP, p.bactrop);
    pass(p, j, kBactSedLp, p.bactsedlp);
    pass(p, j, kBactSedP, p.bactsedp);

    lag(p, j, kSand, kClassFloor, p.sanyld(j));
    lag(p, j, kSilt, kClassFloor, p.silyld(j));
    lag(p, j, kClay, kClassFloor, p.clayld(j));
    lag(p, j, kSmallAgg, kClassFloor, p.sagyld(j));
    lag(p, j, kLargeAgg, kClassFloor, p.lagyld(j));
    if (p.ievent > 0 && p.nstep > 0) add_urban_step_solids(p, j);

    if (p.hrupest(j) != 1) return;
    // The reach's reaction rates decay what waits in the store; a subbasin
    // whose number no reach table holds (a basin of fewer reaches than
    // subbasins) has no reach rates, as a reach that no file described.
    const bool reach = p.inum1 >= 1 && p.inum1 <= p.chpst_rea.extent(1) && p.inum1 <= p.sedpst_rea.extent(1);
    const float keep_sol = reach ? std::exp(-p.chpst_rea(p.inum1)) : 1.0f;
    const float keep_sed = reach ? std::exp(-p.sedpst_rea(p.inum1)) : 1.0f;
    for (int k = 1; k <= p.npmx; ++k) {
        float& sol = p.pst_lag(k, 1, j);
        float& sed = p.pst_lag(k, 2, j);
        sol = sol * keep_sol + p.pst_surq(k, j);
        sed = sed * keep_sed + p.pst_sed(k, j);
        if (sol < kPesticideCut) sol = 0.0f;
        if (sed < kPesticideCut) sed = 0.0f;
        p.pst_surq(k, j) = p.brt(j) * sol;
        p.pst_sed(k, j) = p.brt(j) * sed;
        sol -= p.pst_surq(k, j);
        sed -= p.pst_sed(k, j);
    }
}

}  // namespace zelk
