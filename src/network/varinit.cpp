// Start of an HRU day: the day values of HRU ihru back to 0, and the
// storages at the start of the day kept for its balance.
//
// Reads subp(j) and rainsub(j, 1..nstep) (mm), deepst, shallst, sno_hru,
// sol_sw (mm). Writes the HRU-day scalars and tables listed below,
// precipday (mm), precipdt (mm per step, from index 2), deepstp, shallstp,
// snoprev, swprev (mm).
#include "network/subbasin.h"

#include "state/parm.h"
#include "state/zero_fill.h"

namespace zelk {

namespace {

using zero_detail::clear;

template <class A>
void clear_steps(A& a, int nstep) {
    for (int k = 1; k <= nstep; ++k) a(k) = 0.0f;
}

}  // namespace

void varinit(Parm& p) {
    const int j = p.ihru;
    const int nstep = p.nstep;

    // Water, energy, erosion, nutrient and bacteria terms of the day.
    clear(p.al5, p.albday, p.auton, p.autop, p.bactlchlp, p.bactlchp, p.bactrolp, p.bactrop,
          p.bactsedlp, p.bactsedp, p.bioday, p.bsprev, p.bssprev, p.canev, p.cfertn, p.cfertp,
          p.crk, p.enratio, p.ep_day, p.ep_max, p.es_day, p.etday, p.fertn, p.fertp, p.fixn,
          p.grazn, p.grazp, p.gwseep, p.hmntl, p.hmptl, p.inflpcp, p.latlyr, p.lyrtile,
          p.no3pcp, p.peakr, p.pet_day, p.qday, p.qdfr, p.qtile, p.revapday, p.rmn2tl,
          p.rmp1tl, p.rmptl, p.roctl, p.rwntl, p.sedprev, p.sepday, p.snoev, p.snofall,
          p.snomlt, p.sol_rd, p.soxy, p.sw_excess, p.tloss, p.twlpnd, p.twlwet, p.uno3d,
          p.usle, p.usle_ei, p.voltot, p.vpd, p.wdntl);
    // Pond, wetland and pothole terms of the day.
    clear(p.pndev, p.pndflwi, p.pndflwo, p.pndpcp, p.pndsedc, p.pndsedin, p.pndsedo,
          p.pndsanin, p.pndsilin, p.pndclain, p.pndsagin, p.pndlagin, p.pndsano, p.pndsilo,
          p.pndclao, p.pndsago, p.pndlago, p.pndsep);
    clear(p.wetev, p.wetflwi, p.wetflwo, p.wetpcp, p.wetsedc, p.wetsedi, p.wetsedo, p.wetsep);
    clear(p.potevmm, p.potflwo, p.potpcpmm, p.potsedo, p.potsano, p.potsilo, p.potclao,
          p.potsago, p.potlago, p.potsepmm);

    // Per-step and per-pesticide tables of the HRU being computed. Only the
    // HRU's own row of the step sediment is ever read during its day, so
    // clearing that row leaves every later reader what a clear table would.
    clear_steps(p.hhqday, nstep);
    clear_steps(p.ubnrunoff, nstep);
    clear_steps(p.irmmdt, nstep);
    clear_steps(p.ubntss, nstep);
    for (int k = 1; k <= nstep; ++k) p.hhsedy(j, k) = 0.0f;
    clear(p.lat_pst, p.precipdt, p.pstsol);

    // The day's rain and the storages at the start of the day.
    p.precipday = p.subp(j);
    for (int k = 1; k <= nstep; ++k) p.precipdt(k + 1) = p.rainsub(j, k);
    p.deepstp = p.deepst(j);
    p.shallstp = p.shallst(j);
    p.snoprev = p.sno_hru(j);
    p.swprev = p.sol_sw(j);
}

}  // namespace zelk
