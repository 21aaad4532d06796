// Creation of the HruWaterState arrays.
#include "state/hru_water.h"

#include "state/extents.h"

namespace zelk {

// Gives each array its bounds through one call to the maker, passing the member, its own name as
// text, and then one bound per dimension. The bounds come from the extents or from literals
// written here, so the extents must already hold their final values when this runs. Where there
// are several dimensions, the HRU bound comes last. No call reads an array made by an earlier one.
// A new member needs its own call, with the text kept equal to the member name.
void HruWaterState::allocate(ArrayMaker& make, const Extents& e) {
    make(dayl, "dayl", e.mhru);
    make(hru_ra, "hru_ra", e.mhru);
    make(hru_rmx, "hru_rmx", e.mhru);
    make(npcp, "npcp", e.mhru);
    make(rhd, "rhd", e.mhru);
    make(rnd2, "rnd2", e.mhru);
    make(rnd3, "rnd3", e.mhru);
    make(rnd8, "rnd8", e.mhru);
    make(rnd9, "rnd9", e.mhru);
    make(snotmp, "snotmp", e.mhru);
    make(subp, "subp", e.mhru);
    make(tmn, "tmn", e.mhru);
    // This bound is mhru_mch, not the mhru used by the neighbouring arrays, so a loop limit taken
    // from those arrays need not fit this one.
    make(tmpav, "tmpav", e.mhru_mch);
    make(tmp_hi, "tmp_hi", e.mhru);
    make(tmp_lo, "tmp_lo", e.mhru);
    make(tmpavp, "tmpavp", e.mhru);
    make(tmx, "tmx", e.mhru);
    make(u10, "u10", e.mhru);
    // The first bound is a literal 3 and the HRU comes second, so with mhru 5 the bounds are 3 and
    // 5.
    make(wgncur, "wgncur", 3, e.mhru);
    make(wgnold, "wgnold", 3, e.mhru);
    // This array and the band arrays below share a literal first bound of 10. It does not follow
    // the extents, so code that indexes the first dimension has to keep to 10 as well.
    make(rndseed, "rndseed", 10, e.mhru);
    make(pcpband, "pcpband", 10, e.mhru);
    make(snotmpeb, "snotmpeb", 10, e.mhru);
    make(tavband, "tavband", 10, e.mhru);
    make(tmnband, "tmnband", 10, e.mhru);
    make(tmxband, "tmxband", 10, e.mhru);
#ifndef ZELK_EARLY_VARIANT
    // Created only when ZELK_EARLY_VARIANT is not defined. Code that uses this array needs the
    // same condition, because in the other build this function gives it no bounds.
    make(tmpav_laghru, "tmpav_laghru", 30, e.mhru);
#endif
    make(gwq_ru, "gwq_ru", e.mhru);
    make(qird, "qird", e.mhru);
    make(wat_tbl, "wat_tbl", e.mhru);
    make(sol_swpwt, "sol_swpwt", e.mhru);
    make(aird, "aird", e.mhru);
    make(canstor, "canstor", e.mhru);
    make(cn3, "cn3", e.mhru);
    make(cnday, "cnday", e.mhru);
    make(deepirr, "deepirr", e.mhru);
    make(gw_q, "gw_q", e.mhru);
    make(gw_qdeep, "gw_qdeep", e.mhru);
    make(latq, "latq", e.mhru);
    make(newrti, "newrti", e.mhru);
    make(ovrlnd, "ovrlnd", e.mhru);
    make(qdr, "qdr", e.mhru);
    make(qdayout, "qdayout", e.mhru);
    make(rchrg, "rchrg", e.mhru);
    make(sci, "sci", e.mhru);
    make(sepbtm, "sepbtm", e.mhru);
    make(shallirr, "shallirr", e.mhru);
    make(rchrg_src, "rchrg_src", e.mhru);
    make(smx, "smx", e.mhru);
    make(sol_cnsw, "sol_cnsw", e.mhru);
    make(sol_sw, "sol_sw", e.mhru);
    make(stmaxd, "stmaxd", e.mhru);
    make(surfq, "surfq", e.mhru);
    make(swtrg, "swtrg", e.mhru);
    make(wtab, "wtab", e.mhru);
    make(wtab_mn, "wtab_mn", e.mhru);
    make(wtab_mx, "wtab_mx", e.mhru);
    // The first bounds of this array and the next two differ (4, 2 and 17), so their first
    // subscripts are not interchangeable.
    make(bss, "bss", 4, e.mhru);
    make(wrt, "wrt", 2, e.mhru);
    make(surf_bs, "surf_bs", 17, e.mhru);
    // Both 30-entry arrays have the same shape, so one pair of subscripts fits both.
    make(rfqeo_30d, "rfqeo_30d", 30, e.mhru);
    make(eo_30d, "eo_30d", 30, e.mhru);
    make(ranrns_hru, "ranrns_hru", e.mhru);
    make(cklsp, "cklsp", e.mhru);
    make(cumei, "cumei", e.mhru);
    make(cumeira, "cumeira", e.mhru);
    make(cumrt, "cumrt", e.mhru);
    make(cumrai, "cumrai", e.mhru);
    make(sedyld, "sedyld", e.mhru);
    make(sanyld, "sanyld", e.mhru);
    make(silyld, "silyld", e.mhru);
    make(clayld, "clayld", e.mhru);
    make(sagyld, "sagyld", e.mhru);
    make(lagyld, "lagyld", e.mhru);
    make(itill, "itill", e.mhru);
    make(usle_cfac, "usle_cfac", e.mhru);
    make(usle_eifac, "usle_eifac", e.mhru);
    make(alph_e, "alph_e", e.mhru);
    make(co_p, "co_p", e.mhru);
    make(percp, "percp", e.mhru);
    make(sol_sumno3, "sol_sumno3", e.mhru);
    make(sol_sumsolp, "sol_sumsolp", e.mhru);
    make(bactlp_plt, "bactlp_plt", e.mhru);
    make(bactlpq, "bactlpq", e.mhru);
    make(bactlps, "bactlps", e.mhru);
    make(bactp_plt, "bactp_plt", e.mhru);
    make(bactpq, "bactpq", e.mhru);
    make(bactps, "bactps", e.mhru);
    make(latno3, "latno3", e.mhru);
    make(minpgw, "minpgw", e.mhru);
    make(no3gw, "no3gw", e.mhru);
    make(percn, "percn", e.mhru);
    make(rchrg_n, "rchrg_n", e.mhru);
    make(sedminpa, "sedminpa", e.mhru);
    make(sedminps, "sedminps", e.mhru);
    make(sedorgn, "sedorgn", e.mhru);
    make(sedorgp, "sedorgp", e.mhru);
    make(surqno3, "surqno3", e.mhru);
    make(surqsolp, "surqsolp", e.mhru);
    make(tileno3, "tileno3", e.mhru);
    // The first bound now comes from the extents, so these arrays grow with mpst as well as with
    // mhru.
    make(pst_sed, "pst_sed", e.mpst, e.mhru);
    make(pst_surq, "pst_surq", e.mpst, e.mhru);
    make(zdb, "zdb", e.mpst, e.mhru);
    // The only array here with three dimensions. The literal 3 sits between the two extents, so
    // with mpst 4 and mhru 5 the bounds are 4, 3 and 5.
    make(pst_lag, "pst_lag", e.mpst, 3, e.mhru);
    make(sedc_d, "sedc_d", e.mhru);
    make(surfqc_d, "surfqc_d", e.mhru);
    make(latc_d, "latc_d", e.mhru);
    make(percc_d, "percc_d", e.mhru);
    make(foc_d, "foc_d", e.mhru);
    make(nppc_d, "nppc_d", e.mhru);
    make(rsdc_d, "rsdc_d", e.mhru);
    make(grainc_d, "grainc_d", e.mhru);
    make(stoverc_d, "stoverc_d", e.mhru);
    make(emitc_d, "emitc_d", e.mhru);
    make(rspc_d, "rspc_d", e.mhru);
    // The four tillage arrays share the bound mhru, so one HRU number selects the matching entry
    // in each.
    make(tillage_switch, "tillage_switch", e.mhru);
    make(tillage_depth, "tillage_depth", e.mhru);
    make(tillage_days, "tillage_days", e.mhru);
    make(tillage_factor, "tillage_factor", e.mhru);
    make(cbodu, "cbodu", e.mhru);
    make(chl_a, "chl_a", e.mhru);
    make(doxq, "doxq", e.mhru);
}

}  // namespace zelk
