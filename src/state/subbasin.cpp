// Creation of the SubbasinArrays arrays.
#include "state/subbasin.h"

#include "state/extents.h"

namespace zelk {

// Gives the arrays of SubbasinArrays their shape by passing the maker a member, its name as text
// and its extents. The subbasin count e.msub is the last extent in each call, so an array with two
// indexes puts the month, pesticide or day back first and the subbasin second. The name strings
// repeat those that visit_arrays hands out in the header, so an added or renamed member must be
// changed in both places. No starting values are passed here, only sizes.
void SubbasinArrays::allocate(ArrayMaker& make, const Extents& e) {
    make(ils2flag, "ils2flag", e.msub);
    make(cncoef_sub, "cncoef_sub", e.msub);
    make(co2, "co2", e.msub);
    make(fcst_reg, "fcst_reg", e.msub);
    make(harg_petco, "harg_petco", e.msub);
    // The elements hold HRU numbers, but the index is a subbasin, so the extent is e.msub and not
    // the HRU count.
    make(hru1, "hru1", e.msub);
    make(hrutot, "hrutot", e.msub);
    make(ihgage, "ihgage", e.msub);
    make(irgage, "irgage", e.msub);
    make(isgage, "isgage", e.msub);
    make(itb, "itb", e.msub);
    make(itgage, "itgage", e.msub);
    make(iwgage, "iwgage", e.msub);
    make(sub_elev, "sub_elev", e.msub);
    make(sub_fr, "sub_fr", e.msub);
    make(sub_km, "sub_km", e.msub);
    make(sub_lat, "sub_lat", e.msub);
    make(sub_tc, "sub_tc", e.msub);
    make(subfr_nowtr, "subfr_nowtr", e.msub);
    make(subgis, "subgis", e.msub);
    make(dratio, "dratio", e.msub);
    make(sub_cn2, "sub_cn2", e.msub);
    // An element can hold mhru + 1, meaning no HRU was found, so test for that before using the
    // value as an HRU index.
    make(sub_hru, "sub_hru", e.msub);
    make(sub_abstinit, "sub_abstinit", e.msub);
    make(sub_petprev, "sub_petprev", e.msub);
    make(drydep_no3, "drydep_no3", e.msub);
    make(drydep_nh4, "drydep_nh4", e.msub);
    // The first index runs through the whole series and not through one calendar year: counting
    // from 1 in a series that starts in January, the second February is month 14.
    make(rcn_mo, "rcn_mo", e.motot, e.msub);
    make(rammo_mo, "rammo_mo", e.motot, e.msub);
    make(drydep_no3_mo, "drydep_no3_mo", e.motot, e.msub);
    make(drydep_nh4_mo, "drydep_nh4_mo", e.motot, e.msub);
    // The values of the day are kept by station, yet the extent is e.msub, so a station number
    // used as index must stay within the subbasin count.
    make(rcn_d, "rcn_d", e.msub);
    make(rammo_d, "rammo_d", e.msub);
    make(drydep_no3_d, "drydep_no3_d", e.msub);
    make(drydep_nh4_d, "drydep_nh4_d", e.msub);
    make(rammo_sub, "rammo_sub", e.msub);
    make(rcn_sub, "rcn_sub", e.msub);
    make(sub_bactlp, "sub_bactlp", e.msub);
    make(sub_bactp, "sub_bactp", e.msub);
    make(sub_bd, "sub_bd", e.msub);
    make(sub_cbod, "sub_cbod", e.msub);
    make(sub_chl, "sub_chl", e.msub);
    make(sub_dsan, "sub_dsan", e.msub);
    make(sub_dsil, "sub_dsil", e.msub);
    make(sub_dcla, "sub_dcla", e.msub);
    make(sub_dsag, "sub_dsag", e.msub);
    make(sub_dlag, "sub_dlag", e.msub);
    make(sub_dox, "sub_dox", e.msub);
    make(sub_etday, "sub_etday", e.msub);
    make(sub_gwno3, "sub_gwno3", e.msub);
    make(sub_gwsolp, "sub_gwsolp", e.msub);
    make(sub_gwq, "sub_gwq", e.msub);
    make(sub_gwq_d, "sub_gwq_d", e.msub);
    make(sub_latq, "sub_latq", e.msub);
    make(sub_tileq, "sub_tileq", e.msub);
    make(sub_latno3, "sub_latno3", e.msub);
    make(sub_minpa, "sub_minpa", e.msub);
    make(sub_minps, "sub_minps", e.msub);
    make(sub_no3, "sub_no3", e.msub);
    make(sub_orgn, "sub_orgn", e.msub);
    make(sub_orgp, "sub_orgp", e.msub);
    make(sub_precip, "sub_precip", e.msub);
    make(sub_qd, "sub_qd", e.msub);
    make(sub_sedpa, "sub_sedpa", e.msub);
    make(sub_sedps, "sub_sedps", e.msub);
    make(sub_sedy, "sub_sedy", e.msub);
    make(sub_sep, "sub_sep", e.msub);
    make(sub_tileno3, "sub_tileno3", e.msub);
    make(sub_snom, "sub_snom", e.msub);
    make(sub_solp, "sub_solp", e.msub);
    make(sub_solpst, "sub_solpst", e.msub);
    make(sub_sorpst, "sub_sorpst", e.msub);
    make(sub_subp, "sub_subp", e.msub);
    make(sub_sumfc, "sub_sumfc", e.msub);
    make(sub_surfq, "sub_surfq", e.msub);
    make(sub_sw, "sub_sw", e.msub);
    make(sub_tran, "sub_tran", e.msub);
    make(sub_wtmp, "sub_wtmp", e.msub);
    make(sub_wyld, "sub_wyld", e.msub);
    make(sub_yorgn, "sub_yorgn", e.msub);
    make(sub_yorgp, "sub_yorgp", e.msub);
    make(wcklsp, "wcklsp", e.msub);
    make(sub_pst, "sub_pst", e.mpst, e.msub);
    make(wtmpset, "wtmpset", e.msub);
    // The window length is the literal 30 and does not come from Extents; code that shifts or
    // averages the days must use the same length.
    make(tmpav_lag, "tmpav_lag", 30, e.msub);
#ifndef ZELK_EARLY_VARIANT
    // The member exists only when ZELK_EARLY_VARIANT is not defined, so this guard must match the
    // ones around its declaration and its visit in the header.
    make(sdriver_lag, "sdriver_lag", 30, e.msub);
#endif
#ifndef ZELK_EARLY_VARIANT
    make(sdriver, "sdriver", e.msub);
#endif
}

}  // namespace zelk
