// Creation of the SoilLayers arrays.
#include "state/soil.h"

#include "state/extents.h"

namespace zelk {

// Creates the per-layer soil arrays in three shapes: a long run by layer and HRU, two by mpst, HRU
// and layer, and two by layer alone. The extents are read from e during the call, so mlyr, mhru
// and mpst must be settled first. Index order differs between the shapes, so code that moves
// values from one to another has to reorder its indices.
void SoilLayers::allocate(ArrayMaker& make, const Extents& e) {
    // This and the next 75 calls share the extents (mlyr, mhru), layer first. With mlyr at 10 and
    // mhru at 200, each asks for 10 by 200, or 2,000 values, so raising either limit enlarges all
    // 76 arrays.
    make(sol_awc, "sol_awc", e.mlyr, e.mhru);
    make(sol_bd, "sol_bd", e.mlyr, e.mhru);
    make(sol_cbn, "sol_cbn", e.mlyr, e.mhru);
    make(sol_clay, "sol_clay", e.mlyr, e.mhru);
    make(sol_ec, "sol_ec", e.mlyr, e.mhru);
    make(sol_k, "sol_k", e.mlyr, e.mhru);
    make(sol_rock, "sol_rock", e.mlyr, e.mhru);
    make(sol_sand, "sol_sand", e.mlyr, e.mhru);
    make(sol_silt, "sol_silt", e.mlyr, e.mhru);
    make(sol_z, "sol_z", e.mlyr, e.mhru);
    make(sol_n, "sol_n", e.mlyr, e.mhru);
    make(sol_cal, "sol_cal", e.mlyr, e.mhru);
    make(sol_ph, "sol_ph", e.mlyr, e.mhru);
    make(vwt, "vwt", e.mlyr, e.mhru);
    make(conk, "conk", e.mlyr, e.mhru);
    make(sol_stpwt, "sol_stpwt", e.mlyr, e.mhru);
    make(crdep, "crdep", e.mlyr, e.mhru);
    make(flat, "flat", e.mlyr, e.mhru);
    make(sol_fc, "sol_fc", e.mlyr, e.mhru);
    make(sol_hk, "sol_hk", e.mlyr, e.mhru);
    make(sol_por, "sol_por", e.mlyr, e.mhru);
    make(sol_prk, "sol_prk", e.mlyr, e.mhru);
    // InitialSnapshot keeps a copy of this array in orig_solst with the same extents; sol_tmp,
    // volcr and several nutrient arrays below are paired in the same way, so reshape both sides
    // together.
    make(sol_st, "sol_st", e.mlyr, e.mhru);
    make(sol_tmp, "sol_tmp", e.mlyr, e.mhru);
    make(sol_ul, "sol_ul", e.mlyr, e.mhru);
    make(sol_up, "sol_up", e.mlyr, e.mhru);
    make(sol_wp, "sol_wp", e.mlyr, e.mhru);
    make(sol_wpmm, "sol_wpmm", e.mlyr, e.mhru);
    make(volcr, "volcr", e.mlyr, e.mhru);
    make(conv_wt, "conv_wt", e.mlyr, e.mhru);
    make(pperco_sub, "pperco_sub", e.mlyr, e.mhru);
    make(sol_actp, "sol_actp", e.mlyr, e.mhru);
    make(sol_aorgn, "sol_aorgn", e.mlyr, e.mhru);
    make(sol_fon, "sol_fon", e.mlyr, e.mhru);
    make(sol_fop, "sol_fop", e.mlyr, e.mhru);
    make(sol_hum, "sol_hum", e.mlyr, e.mhru);
    make(sol_nh3, "sol_nh3", e.mlyr, e.mhru);
    make(sol_no3, "sol_no3", e.mlyr, e.mhru);
    make(sol_orgn, "sol_orgn", e.mlyr, e.mhru);
    make(sol_orgp, "sol_orgp", e.mlyr, e.mhru);
    make(sol_rsd, "sol_rsd", e.mlyr, e.mhru);
    make(sol_solp, "sol_solp", e.mlyr, e.mhru);
    make(sol_stap, "sol_stap", e.mlyr, e.mhru);
    make(sol_watp, "sol_watp", e.mlyr, e.mhru);
    make(a_days, "a_days", e.mlyr, e.mhru);
    make(b_days, "b_days", e.mlyr, e.mhru);
    make(psp_store, "psp_store", e.mlyr, e.mhru);
    make(ssp_store, "ssp_store", e.mlyr, e.mhru);
    make(tillagef, "tillagef", e.mlyr, e.mhru);
    make(sol_mc, "sol_mc", e.mlyr, e.mhru);
    make(sol_mn, "sol_mn", e.mlyr, e.mhru);
    make(sol_mp, "sol_mp", e.mlyr, e.mhru);
    make(sol_bmc, "sol_bmc", e.mlyr, e.mhru);
    make(sol_bmn, "sol_bmn", e.mlyr, e.mhru);
    make(sol_hsc, "sol_hsc", e.mlyr, e.mhru);
    make(sol_hsn, "sol_hsn", e.mlyr, e.mhru);
    make(sol_hpc, "sol_hpc", e.mlyr, e.mhru);
    make(sol_hpn, "sol_hpn", e.mlyr, e.mhru);
    make(sol_lm, "sol_lm", e.mlyr, e.mhru);
    make(sol_lmc, "sol_lmc", e.mlyr, e.mhru);
    make(sol_lmn, "sol_lmn", e.mlyr, e.mhru);
    make(sol_ls, "sol_ls", e.mlyr, e.mhru);
    make(sol_lsc, "sol_lsc", e.mlyr, e.mhru);
    make(sol_lsn, "sol_lsn", e.mlyr, e.mhru);
    make(sol_lsl, "sol_lsl", e.mlyr, e.mhru);
    make(sol_rnmn, "sol_rnmn", e.mlyr, e.mhru);
    make(sol_lslc, "sol_lslc", e.mlyr, e.mhru);
    make(sol_lslnc, "sol_lslnc", e.mlyr, e.mhru);
    make(sol_rspc, "sol_rspc", e.mlyr, e.mhru);
    make(sol_woc, "sol_woc", e.mlyr, e.mhru);
    make(sol_won, "sol_won", e.mlyr, e.mhru);
    make(sol_hp, "sol_hp", e.mlyr, e.mhru);
    make(sol_hs, "sol_hs", e.mlyr, e.mhru);
    make(sol_bm, "sol_bm", e.mlyr, e.mhru);
    make(sol_percc, "sol_percc", e.mlyr, e.mhru);
    make(sol_latc, "sol_latc", e.mlyr, e.mhru);
    // The layer moves from first to last place in this array and the next. Layer 3 of HRU 8 is (3,
    // 8) in sol_st but (k, 8, 3) here, where k runs over the mpst extent.
    make(sol_kp, "sol_kp", e.mpst, e.mhru, e.mlyr);
    // Its saved copy, orig_solpst, is created with the same three extents in the same order.
    make(sol_pst, "sol_pst", e.mpst, e.mhru, e.mlyr);
    // With no HRU extent, this array and rtfr have room for one soil profile at a time. Values for
    // one HRU are overwritten once another HRU's are stored, so they cannot be kept per HRU here.
    make(wnan, "wnan", e.mlyr);
    make(rtfr, "rtfr", e.mlyr);
}

}  // namespace zelk
