// Creation of the ReservoirArrays arrays.
#include "state/reservoir.h"

#include "state/extents.h"

namespace zelk {

// Gives the arrays of ReservoirArrays their bounds through calls to make, with mres from Extents
// as the reservoir dimension in each of them. Most arrays hold one value per reservoir, so one
// reservoir number reads across the whole group; a few add a month, year or season dimension.
// Names and order match visit_arrays in the header, and both lists have to change together when an
// array is added.
void ReservoirArrays::allocate(ArrayMaker& make, const Extents& e) {
    make(evrsv, "evrsv", e.mres);
    make(iflod1r, "iflod1r", e.mres);
    make(iflod2r, "iflod2r", e.mres);
    make(iresco, "iresco", e.mres);
    make(iyres, "iyres", e.mres);
    make(mores, "mores", e.mres);
    make(ndtargr, "ndtargr", e.mres);
    make(oflowmn_fps, "oflowmn_fps", e.mres);
    make(res_esa, "res_esa", e.mres);
    make(res_evol, "res_evol", e.mres);
    make(res_k, "res_k", e.mres);
    make(res_nsed, "res_nsed", e.mres);
    make(res_psa, "res_psa", e.mres);
    make(res_pvol, "res_pvol", e.mres);
    make(res_rr, "res_rr", e.mres);
    make(res_sed, "res_sed", e.mres);
    make(res_sub, "res_sub", e.mres);
    make(res_vol, "res_vol", e.mres);
    make(starg_fps, "starg_fps", e.mres);
    make(weirc, "weirc", e.mres);
    make(weirk, "weirk", e.mres);
    make(weirw, "weirw", e.mres);
    make(acoef, "acoef", e.mres);
    make(bcoef, "bcoef", e.mres);
    make(ccoef, "ccoef", e.mres);
    make(wurtnf, "wurtnf", e.mres);
    // In these four monthly tables the month comes first and the reservoir second, so March of
    // reservoir 5 is (3, 5) when counting from 1.
    make(oflowmx, "oflowmx", 12, e.mres);
    make(oflowmn, "oflowmn", 12, e.mres);
    make(starg, "starg", 12, e.mres);
    make(wuresn, "wuresn", 12, e.mres);
    // Here the reservoir leads, followed by month and year, so indexes can't be carried over
    // unchanged from the monthly tables above.
    make(res_out, "res_out", e.mres, 12, e.myr);
    make(br1, "br1", e.mres);
    make(br2, "br2", e.mres);
    make(sed_stlr, "sed_stlr", e.mres);
    make(velsetlr, "velsetlr", e.mres);
    make(res_san, "res_san", e.mres);
    make(res_sil, "res_sil", e.mres);
    make(res_cla, "res_cla", e.mres);
    make(res_sag, "res_sag", e.mres);
    make(res_lag, "res_lag", e.mres);
    make(res_gra, "res_gra", e.mres);
    make(res_bactlp, "res_bactlp", e.mres);
    make(res_bactp, "res_bactp", e.mres);
    make(chlar, "chlar", e.mres);
    make(ires1, "ires1", e.mres);
    make(ires2, "ires2", e.mres);
    make(theta_n, "theta_n", e.mres);
    make(theta_p, "theta_p", e.mres);
    make(con_nirr, "con_nirr", e.mres);
    make(con_pirr, "con_pirr", e.mres);
    make(res_chla, "res_chla", e.mres);
    make(res_nh3, "res_nh3", e.mres);
    make(res_no2, "res_no2", e.mres);
    make(res_no3, "res_no3", e.mres);
    make(res_orgn, "res_orgn", e.mres);
    make(res_orgp, "res_orgp", e.mres);
    make(res_seci, "res_seci", e.mres);
    make(res_solp, "res_solp", e.mres);
    make(seccir, "seccir", e.mres);
    // The leading 2 is the season, again ahead of the reservoir.
    make(nsetlr, "nsetlr", 2, e.mres);
    make(psetlr, "psetlr", 2, e.mres);
    make(lkpst_conc, "lkpst_conc", e.mres);
    make(lkpst_koc, "lkpst_koc", e.mres);
    make(lkpst_mix, "lkpst_mix", e.mres);
    make(lkpst_rea, "lkpst_rea", e.mres);
    make(lkpst_rsp, "lkpst_rsp", e.mres);
    make(lkpst_stl, "lkpst_stl", e.mres);
    make(lkpst_vol, "lkpst_vol", e.mres);
    // The lkspst arrays describe the sediment and the lkpst ones mostly the water; with equal
    // types and bounds, a mixed-up pair would still compile.
    make(lkspst_act, "lkspst_act", e.mres);
    make(lkspst_bry, "lkspst_bry", e.mres);
    make(lkspst_conc, "lkspst_conc", e.mres);
    make(lkspst_rea, "lkspst_rea", e.mres);
    make(lkpst_mass, "lkpst_mass", e.mres);
    make(lkspst_mass, "lkspst_mass", e.mres);
}

}  // namespace zelk
