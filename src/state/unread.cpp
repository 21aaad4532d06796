// Creation of the UnreadVariables arrays.
#include "state/unread.h"

#include "state/extents.h"

namespace zelk {

// Gives shapes to arrays that are kept as part of the record although no process reads them. The
// calls run by extent: first HRUs, then subbasins, reaches, locations and the fertiliser table,
// then the arrays with two indexes and last the one with three. Each call passes a member, its
// name as text and its sizes, and the names match those in visit_arrays. That visitor also passes
// ch_erod, bio_aamx and sol_solp_pre, which get no shape here, so whatever walks the group must
// cope with arrays that were never created. The scalars of the struct need no call because they
// have initialisers in the header.
void UnreadVariables::allocate(ArrayMaker& make, const Extents& e) {
    make(spill_hru, "spill_hru", e.mhru);
    make(spill_precip, "spill_precip", e.mhru);
    make(hru_in, "hru_in", e.mhru);
    make(precip_in, "precip_in", e.mhru);
    make(ddrain_hru, "ddrain_hru", e.mhru);
    make(phusw_nocrop, "phusw_nocrop", e.mhru);
    make(harv_min, "harv_min", e.mhru);
    make(bio_amn, "bio_amn", e.mhru);
    make(bio_ntr, "bio_ntr", e.mhru);
    make(ifld, "ifld", e.mhru);
    make(irip, "irip", e.mhru);
    make(iwatable, "iwatable", e.mhru);
    make(nrot, "nrot", e.mhru);
    // Only the size is passed, so the 1 that the header gives as the start-up value is not set by
    // this call.
    make(nro, "nro", e.mhru);
    make(nafert, "nafert", e.mhru);
    make(nair, "nair", e.mhru);
    make(nrelease, "nrelease", e.mhru);
    make(grayld, "grayld", e.mhru);
    make(soc_d, "soc_d", e.mhru);
    // Sized by HRU in spite of the sub_ prefix; the other sub_ arrays of this group are sized by
    // subbasin, so its index must be an HRU number.
    make(sub_rspc_d, "sub_rspc_d", e.mhru);
    make(sedc_m, "sedc_m", e.mhru);
    make(surfqc_m, "surfqc_m", e.mhru);
    make(latc_m, "latc_m", e.mhru);
    make(percc_m, "percc_m", e.mhru);
    make(foc_m, "foc_m", e.mhru);
    // The member is an int array, unlike the float carbon terms around it, so a fraction stored
    // here would be cut off: 2.7 becomes 2. The same holds for nppc_a.
    make(nppc_m, "nppc_m", e.mhru);
    make(rsdc_m, "rsdc_m", e.mhru);
    make(grainc_m, "grainc_m", e.mhru);
    make(stoverc_m, "stoverc_m", e.mhru);
    make(emitc_m, "emitc_m", e.mhru);
    make(soc_m, "soc_m", e.mhru);
    make(rspc_m, "rspc_m", e.mhru);
    make(sedc_a, "sedc_a", e.mhru);
    make(surfqc_a, "surfqc_a", e.mhru);
    make(latc_a, "latc_a", e.mhru);
    make(percc_a, "percc_a", e.mhru);
    make(foc_a, "foc_a", e.mhru);
    make(nppc_a, "nppc_a", e.mhru);
    make(rsdc_a, "rsdc_a", e.mhru);
    make(grainc_a, "grainc_a", e.mhru);
    make(stoverc_a, "stoverc_a", e.mhru);
    make(emitc_a, "emitc_a", e.mhru);
    make(soc_a, "soc_a", e.mhru);
    make(rspc_a, "rspc_a", e.mhru);
    // From here to sub_soc_d the index is the subbasin, so loops that reset these arrays need
    // e.msub as their limit and not e.mhru.
    make(l_k1, "l_k1", e.msub);
    make(l_k2, "l_k2", e.msub);
    make(l_lambda, "l_lambda", e.msub);
    make(l_beta, "l_beta", e.msub);
    make(l_gama, "l_gama", e.msub);
    make(l_harea, "l_harea", e.msub);
    make(l_vleng, "l_vleng", e.msub);
    make(l_vslope, "l_vslope", e.msub);
    make(l_ktc, "l_ktc", e.msub);
    make(sub_nppc_d, "sub_nppc_d", e.msub);
    make(sub_stoverc_d, "sub_stoverc_d", e.msub);
    make(sub_emitc_d, "sub_emitc_d", e.msub);
    make(mhyd1, "mhyd1", e.msub);
    make(irtun, "irtun", e.msub);
    make(atmo_day, "atmo_day", e.msub);
    make(dtp_inflvol, "dtp_inflvol", e.msub);
    make(dtp_wdep, "dtp_wdep", e.msub);
    make(dtp_totdep, "dtp_totdep", e.msub);
    make(dtp_watdepact, "dtp_watdepact", e.msub);
    make(dtp_outflow, "dtp_outflow", e.msub);
    make(dtp_totrel, "dtp_totrel", e.msub);
    make(dtp_backoff, "dtp_backoff", e.msub);
    make(dtp_seep_sa, "dtp_seep_sa", e.msub);
    make(dtp_evap_sa, "dtp_evap_sa", e.msub);
    make(dtp_pet_day, "dtp_pet_day", e.msub);
    make(dtp_pcpvol, "dtp_pcpvol", e.msub);
    make(dtp_seepvol, "dtp_seepvol", e.msub);
    make(dtp_evapvol, "dtp_evapvol", e.msub);
    make(dtp_flowin, "dtp_flowin", e.msub);
    make(dtp_backup_length, "dtp_backup_length", e.msub);
    make(dtp_dummy1, "dtp_dummy1", e.msub);
    make(dtp_dummy2, "dtp_dummy2", e.msub);
    make(dtp_dummy3, "dtp_dummy3", e.msub);
    make(sub_minp, "sub_minp", e.msub);
    make(sub_sedc_d, "sub_sedc_d", e.msub);
    make(sub_surfqc_d, "sub_surfqc_d", e.msub);
    make(sub_latc_d, "sub_latc_d", e.msub);
    make(sub_percc_d, "sub_percc_d", e.msub);
    make(sub_foc_d, "sub_foc_d", e.msub);
    make(sub_rsdc_d, "sub_rsdc_d", e.msub);
    make(sub_grainc_d, "sub_grainc_d", e.msub);
    make(sub_soc_d, "sub_soc_d", e.msub);
    // The reach arrays start here and are sized by e.mch.
    make(biofilm_mumax, "biofilm_mumax", e.mch);
    make(biofilm_kinv, "biofilm_kinv", e.mch);
    make(biofilm_klw, "biofilm_klw", e.mch);
    make(biofilm_kla, "biofilm_kla", e.mch);
    make(biofilm_cdet, "biofilm_cdet", e.mch);
    make(biofilm_bm, "biofilm_bm", e.mch);
    make(ch_cov, "ch_cov", e.mch);
    make(depsanfp, "depsanfp", e.mch);
    make(depsagfp, "depsagfp", e.mch);
    make(deplagfp, "deplagfp", e.mch);
    make(depgrafp, "depgrafp", e.mch);
    make(drift, "drift", e.mch);
    // Indexed by location, with the extent e.mhyd, although the element stands for a subbasin; it
    // is also a float array, so a value needs converting before it serves as an index.
    make(dtp_subnum, "dtp_subnum", e.mhyd);
    make(wtp_subnum, "wtp_subnum", e.mhyd);
    make(fstap, "fstap", e.mfdb);
    // The layer comes first and the HRU second, the same order as the two-index tables of
    // SoilLayers.
    make(sol_bdp, "sol_bdp", e.mlyr, e.mhru);
    make(sol_cac, "sol_cac", e.mlyr, e.mhru);
    make(sol_cec, "sol_cec", e.mlyr, e.mhru);
    // The practice arrays have a fixed 20 rows for each HRU; the 20 is repeated in each call, so a
    // change of the limit has to reach all of them.
    make(gwata, "gwata", 20, e.mhru);
    make(istrip, "istrip", 20, e.mhru);
    make(itdrain, "itdrain", 20, e.mhru);
    make(iterr, "iterr", 20, e.mhru);
    make(iycont, "iycont", 20, e.mhru);
    make(iyfilt, "iyfilt", 20, e.mhru);
    make(iydrain, "iydrain", 20, e.mhru);
    make(iystrip, "iystrip", 20, e.mhru);
    make(iyterr, "iyterr", 20, e.mhru);
    make(filt_w, "filt_w", 20, e.mhru);
    make(gwatveg, "gwatveg", 20, e.mhru);
    make(icont, "icont", 20, e.mhru);
    make(ifilt, "ifilt", 20, e.mhru);
    // Here the row count comes from e.iopera instead of the fixed 20, with the HRU again as the
    // last index.
    make(mgt_sdr, "mgt_sdr", e.iopera, e.mhru);
    // The HRU is the last of three indexes, after the extents e.mnr and e.mgr, so the element
    // count is the product of all three.
    make(phug, "phug", e.mnr, e.mgr, e.mhru);
    // ch_erod: not created here
    // bio_aamx: not created here
    // sol_solp_pre: not created here
}

}  // namespace zelk
