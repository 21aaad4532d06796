// Creation of the HydrographStore arrays.
#include "state/hydrograph.h"

#include "state/extents.h"

namespace zelk {

// Sizes the hydrograph store by handing each member array to the maker with its name and its
// bounds, in the index order given in the header. Most bounds come from the extents, so those must
// be final before this runs; a few are fixed numbers. Each name string matches the one
// visit_arrays passes for the same member, so a renamed array has to change in both places.
void HydrographStore::allocate(ArrayMaker& make, const Extents& e) {
    make(shyd, "shyd", 8, e.mhyd);
    make(varoute, "varoute", e.mvaro, e.mhyd);
    make(vartran, "vartran", e.mvaro, e.mhyd);
    make(hhvaroute, "hhvaroute", e.mvaro, e.mhyd, e.nstep);
    make(hyd_dakm, "hyd_dakm", e.mhyd);
    // The command table is a set of parallel arrays sharing the bound mhyd, so one command index
    // reads across them all.
    make(icodes, "icodes", e.mhyd);
    make(ihouts, "ihouts", e.mhyd);
    make(inum1s, "inum1s", e.mhyd);
    make(inum2s, "inum2s", e.mhyd);
    make(inum3s, "inum3s", e.mhyd);
    make(inum4s, "inum4s", e.mhyd);
    make(inum5s, "inum5s", e.mhyd);
    make(inum6s, "inum6s", e.mhyd);
    make(inum7s, "inum7s", e.mhyd);
    make(inum8s, "inum8s", e.mhyd);
    make(reccnstps, "reccnstps", e.mhyd);
    make(recmonps, "recmonps", e.mhyd);
    make(rnum1s, "rnum1s", e.mhyd);
    make(subed, "subed", e.mhyd);
    // Transfers have a fixed bound of 100, independent of the extents.
    make(mo_transb, "mo_transb", 100);
    make(mo_transe, "mo_transe", 100);
    make(ih_tran, "ih_tran", 100);
    make(daru_km, "daru_km", e.msub, e.mru);
    make(ru_k, "ru_k", e.msub, e.mru);
    make(ru_c, "ru_c", e.msub, e.mru);
    make(ru_eiq, "ru_eiq", e.msub, e.mru);
    make(ru_ovs, "ru_ovs", e.msub, e.mru);
    make(ru_ovsl, "ru_ovsl", e.msub, e.mru);
    make(ru_a, "ru_a", e.msub, e.mru);
    make(ru_ktc, "ru_ktc", e.msub, e.mru);
    make(subnum, "subnum", e.mhru);
    make(hruno, "hruno", e.mhru);
    make(ftmpmn, "ftmpmn", 12, e.msub);
    make(ftmpmx, "ftmpmx", 12, e.msub);
    make(ftmpstdmn, "ftmpstdmn", 12, e.msub);
    make(ftmpstdmx, "ftmpstdmx", 12, e.msub);
    // Month comes first here but second in fpr_w. Both hold 36 values per region, yet month 12
    // fits only the dimension of 12, so the index orders cannot be swapped.
    make(fpcp_stat, "fpcp_stat", 12, 3, e.msub);
    make(fpr_w, "fpr_w", 3, 12, e.msub);
    // The carry-over arrays take nstep_4 and uh takes nstep_3_1, so a loop over them needs its own
    // bound, not nstep.
    make(hqdsave, "hqdsave", e.msub, e.nstep_4);
    make(hsdsave, "hsdsave", e.msub, e.nstep_4);
    make(sub_hhqd, "sub_hhqd", e.msub, e.nstep);
    make(sub_hhwtmp, "sub_hhwtmp", e.msub, e.nstep);
    make(uh, "uh", e.msub, e.nstep_3_1);
    make(sub_ubnrunoff, "sub_ubnrunoff", e.msub, e.nstep);
    make(sub_ubntss, "sub_ubntss", e.msub, e.nstep);
    make(sub_subp_dt, "sub_subp_dt", e.msub, e.nstep);
    make(sub_hhsedy, "sub_hhsedy", e.msub, e.nstep);
    make(sub_atmp, "sub_atmp", e.msub, e.nstep);
    make(lu_nodrain, "lu_nodrain", 30);
    make(tss_den, "tss_den", e.msub, 10);
    make(frad, "frad", e.mhru, e.nstep);
    make(rstpbsb, "rstpbsb", e.nstep);
    make(rainsub, "rainsub", e.mhru, e.nstep);
    // Indexed by step + 1, so it has its own extent. This array, hhqday, ubnrunoff and ubntss are
    // thread_local: the call reaches only the calling thread's copies.
    make(precipdt, "precipdt", e.nstep_1);
    make(hhqday, "hhqday", e.nstep);
    make(hhsurf_bs, "hhsurf_bs", 2, e.mhru, e.nstep);
    make(ubnrunoff, "ubnrunoff", e.nstep);
    make(ubntss, "ubntss", e.nstep);
    make(hhsedy, "hhsedy", e.mhru, e.nstep);
    make(ovrlnd_dt, "ovrlnd_dt", e.mhru, e.nstep);
    // From here on the arrays have only a step index, so they hold one reach or reservoir at a
    // time.
    make(halgae, "halgae", e.nstep);
    make(hbactlp, "hbactlp", e.nstep);
    make(hbactp, "hbactp", e.nstep);
    make(hbod, "hbod", e.nstep);
    make(hchla, "hchla", e.nstep);
    make(hdepth, "hdepth", e.nstep);
    make(hdisox, "hdisox", e.nstep);
    make(hharea, "hharea", e.nstep);
    make(hhstor, "hhstor", e.nstep);
    make(hhtime, "hhtime", e.nstep);
    make(hnh4, "hnh4", e.nstep);
    make(hno2, "hno2", e.nstep);
    make(hno3, "hno3", e.nstep);
    make(horgn, "horgn", e.nstep);
    make(horgp, "horgp", e.nstep);
    make(hrchwtr, "hrchwtr", e.nstep);
    make(hrtwtr, "hrtwtr", e.nstep);
    make(hsdti, "hsdti", e.nstep);
    make(hsedst, "hsedst", e.nstep);
    make(hsedyld, "hsedyld", e.nstep);
    make(hsolp, "hsolp", e.nstep);
    make(hsolpst, "hsolpst", e.nstep);
    make(hsorpst, "hsorpst", e.nstep);
    make(rhy, "rhy", e.nstep);
    make(hrtevp, "hrtevp", e.nstep);
    make(hrttlc, "hrttlc", e.nstep);
    make(hhresflwi, "hhresflwi", e.nstep);
    make(hhresflwo, "hhresflwo", e.nstep);
    make(hhressedi, "hhressedi", e.nstep);
    make(hhressedo, "hhressedo", e.nstep);
}

}  // namespace zelk
