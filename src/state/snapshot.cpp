// Creation of the InitialSnapshot arrays.
#include "state/snapshot.h"

#include "state/extents.h"

namespace zelk {

// Creates the storage that later holds the saved starting state; no model values are copied here.
// Each array is sized by the kind of object it describes: channels, subbasins, soil layers,
// reservoirs, HRUs or hydrographs. A copy has to keep the extents and index order of its live
// array, so a change of shape there must be repeated here. The name strings match those in
// visit_arrays.
void InitialSnapshot::allocate(ArrayMaker& make, const Extents& e) {
    make(orig_sedpstconc, "orig_sedpstconc", e.mch);
    make(otmpmn, "otmpmn", 12, e.msub);
    make(otmpmx, "otmpmx", 12, e.msub);
    make(otmpstdmn, "otmpstdmn", 12, e.msub);
    make(otmpstdmx, "otmpstdmx", 12, e.msub);
    // The first two extents are in opposite order in this array and the next: 12 then 3 here, 3
    // then 12 in opr_w. An index of 7 fits the first place of opcp_stat but is out of range in the
    // first place of opr_w.
    make(opcp_stat, "opcp_stat", 12, 3, e.msub);
    make(opr_w, "opr_w", 3, 12, e.msub);
    // The run from here through orig_volcr uses (mlyr, mhru), the same extents that
    // SoilLayers::allocate gives the live arrays.
    make(orig_solactp, "orig_solactp", e.mlyr, e.mhru);
    make(orig_solaorgn, "orig_solaorgn", e.mlyr, e.mhru);
    make(orig_solfon, "orig_solfon", e.mlyr, e.mhru);
    make(orig_solfop, "orig_solfop", e.mlyr, e.mhru);
    make(orig_solno3, "orig_solno3", e.mlyr, e.mhru);
    make(orig_solorgn, "orig_solorgn", e.mlyr, e.mhru);
    make(orig_soln, "orig_soln", e.mlyr, e.mhru);
    make(orig_solorgp, "orig_solorgp", e.mlyr, e.mhru);
    make(orig_solrsd, "orig_solrsd", e.mlyr, e.mhru);
    make(orig_solsolp, "orig_solsolp", e.mlyr, e.mhru);
    make(orig_solst, "orig_solst", e.mlyr, e.mhru);
    make(orig_solstap, "orig_solstap", e.mlyr, e.mhru);
    make(orig_soltmp, "orig_soltmp", e.mlyr, e.mhru);
    make(orig_volcr, "orig_volcr", e.mlyr, e.mhru);
    // Unlike the soil copies above, the layer comes last and the HRU in the middle, as in sol_pst.
    make(orig_solpst, "orig_solpst", e.mpst, e.mhru, e.mlyr);
    make(orig_lkpstconc, "orig_lkpstconc", e.mres);
    make(orig_lkspstconc, "orig_lkspstconc", e.mres);
    make(orig_resnh3, "orig_resnh3", e.mres);
    make(orig_resno2, "orig_resno2", e.mres);
    make(orig_resno3, "orig_resno3", e.mres);
    make(orig_resorgn, "orig_resorgn", e.mres);
    make(orig_resorgp, "orig_resorgp", e.mres);
    make(orig_ressed, "orig_ressed", e.mres);
    make(orig_ressolp, "orig_ressolp", e.mres);
    make(orig_resvol, "orig_resvol", e.mres);
    make(orig_phu, "orig_phu", e.mhru);
    make(orig_alai, "orig_alai", e.mhru);
    make(orig_bioms, "orig_bioms", e.mhru);
    make(orig_deepst, "orig_deepst", e.mhru);
    // An integer array among float ones; its element type comes from the member declaration.
    make(orig_igro, "orig_igro", e.mhru);
    make(orig_phuacc, "orig_phuacc", e.mhru);
    make(orig_pndno3, "orig_pndno3", e.mhru);
    make(orig_pndorgn, "orig_pndorgn", e.mhru);
    make(orig_pndorgp, "orig_pndorgp", e.mhru);
    make(orig_pndsed, "orig_pndsed", e.mhru);
    make(orig_pndsolp, "orig_pndsolp", e.mhru);
    make(orig_pndvol, "orig_pndvol", e.mhru);
    make(orig_potno3, "orig_potno3", e.mhru);
    make(orig_potsed, "orig_potsed", e.mhru);
    make(orig_potvol, "orig_potvol", e.mhru);
    make(orig_shallst, "orig_shallst", e.mhru);
    make(orig_snohru, "orig_snohru", e.mhru);
    make(orig_solcov, "orig_solcov", e.mhru);
    make(orig_solsw, "orig_solsw", e.mhru);
    make(orig_sumix, "orig_sumix", e.mhru);
    make(orig_wetno3, "orig_wetno3", e.mhru);
    make(orig_wetorgn, "orig_wetorgn", e.mhru);
    make(orig_wetorgp, "orig_wetorgp", e.mhru);
    make(orig_wetsed, "orig_wetsed", e.mhru);
    make(orig_wetsolp, "orig_wetsolp", e.mhru);
    make(orig_wetvol, "orig_wetvol", e.mhru);
    make(orig_snoeb, "orig_snoeb", 10, e.mhru);
    make(orig_pltpst, "orig_pltpst", e.mpst, e.mhru);
    // Here the subbasin comes first and the extent of 10 last, the reverse of orig_snoeb, where 10
    // leads.
    make(orig_spqi, "orig_spqi", e.msub, 10);
    make(orig_spsedi, "orig_spsedi", e.msub, 10);
    make(orig_riqi, "orig_riqi", e.msub, 10);
    make(orig_wtpqi, "orig_wtpqi", e.mhyd);
    make(orig_wtpsedi, "orig_wtpsedi", e.mhyd);
}

}  // namespace zelk
