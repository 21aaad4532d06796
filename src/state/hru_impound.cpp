// Creation of the HruImpoundments arrays.
#include "state/hru_impound.h"

#include "state/extents.h"

namespace zelk {

// Gives the maker every array of the group with the same single extent, e.mhru, so one HRU number
// indexes them all. The same calls serve both passes: in plan mode the maker only counts the
// arrays and adds up their bytes, in create mode it creates them. An array left out here would be
// missing from the size check and would never be created by this call. A count below 1 arrives as
// 0 and asks for empty arrays.
void HruImpoundments::allocate(ArrayMaker& make, const Extents& e) {
    // The text is a plain string that nothing compares with the member, so a mismatched pair would
    // still compile; it must also agree with the name used in visit_arrays.
    make(tile_out, "tile_out", e.mhru);
    make(pot_seep, "pot_seep", e.mhru);
    make(pot_sedin, "pot_sedin", e.mhru);
    make(pot_evap, "pot_evap", e.mhru);
    make(pot_solp, "pot_solp", e.mhru);
    make(pot_solpi, "pot_solpi", e.mhru);
    make(pot_orgp, "pot_orgp", e.mhru);
    make(pot_orgpi, "pot_orgpi", e.mhru);
    make(pot_orgn, "pot_orgn", e.mhru);
    make(pot_orgni, "pot_orgni", e.mhru);
    make(pot_mps, "pot_mps", e.mhru);
    make(pot_mpsi, "pot_mpsi", e.mhru);
    make(pot_mpa, "pot_mpa", e.mhru);
    make(pot_mpai, "pot_mpai", e.mhru);
    make(pot_no3i, "pot_no3i", e.mhru);
    make(tile_sedo, "tile_sedo", e.mhru);
    make(tile_no3o, "tile_no3o", e.mhru);
    make(tile_solpo, "tile_solpo", e.mhru);
    make(tile_orgno, "tile_orgno", e.mhru);
    make(tile_orgpo, "tile_orgpo", e.mhru);
    make(tile_minpso, "tile_minpso", e.mhru);
    make(tile_minpao, "tile_minpao", e.mhru);
    // The element type is deduced from the member, so int and float arrays share one call form,
    // and the planning pass multiplies the extent by the size of that type.
    make(imp_trig, "imp_trig", e.mhru);
    make(pot_no3, "pot_no3", e.mhru);
    make(potflwi, "potflwi", e.mhru);
    make(potsa, "potsa", e.mhru);
    make(potsedi, "potsedi", e.mhru);
    make(potsani, "potsani", e.mhru);
    make(potsili, "potsili", e.mhru);
    make(potclai, "potclai", e.mhru);
    make(potsagi, "potsagi", e.mhru);
    make(potlagi, "potlagi", e.mhru);
    make(tileq, "tileq", e.mhru);
    make(pnd_chla, "pnd_chla", e.mhru);
    make(pnd_no3g, "pnd_no3g", e.mhru);
    make(pnd_no3s, "pnd_no3s", e.mhru);
    make(pnd_orgp, "pnd_orgp", e.mhru);
    make(pnd_psed, "pnd_psed", e.mhru);
    make(pnd_seci, "pnd_seci", e.mhru);
    make(pnd_solp, "pnd_solp", e.mhru);
    make(pnd_solpg, "pnd_solpg", e.mhru);
    make(wet_chla, "wet_chla", e.mhru);
    make(wet_mxvol, "wet_mxvol", e.mhru);
    make(wet_no3g, "wet_no3g", e.mhru);
    make(wet_no3s, "wet_no3s", e.mhru);
    make(wet_nvol, "wet_nvol", e.mhru);
    make(wet_psed, "wet_psed", e.mhru);
    make(wet_seci, "wet_seci", e.mhru);
    make(wet_solpg, "wet_solpg", e.mhru);
    make(grwat_n, "grwat_n", e.mhru);
    make(grwat_i, "grwat_i", e.mhru);
    make(grwat_l, "grwat_l", e.mhru);
    make(grwat_w, "grwat_w", e.mhru);
    make(grwat_d, "grwat_d", e.mhru);
    make(grwat_s, "grwat_s", e.mhru);
    make(grwat_spcon, "grwat_spcon", e.mhru);
    make(ngrwat, "ngrwat", e.mhru);
    make(tc_gwat, "tc_gwat", e.mhru);
    make(usle_mult, "usle_mult", e.mhru);
    make(vfscon, "vfscon", e.mhru);
    make(vfsratio, "vfsratio", e.mhru);
    make(vfsch, "vfsch", e.mhru);
    make(vfsi, "vfsi", e.mhru);
    make(min_res, "min_res", e.mhru);
    make(bmp_flag, "bmp_flag", e.mhru);
    make(bmp_sed, "bmp_sed", e.mhru);
    make(bmp_pp, "bmp_pp", e.mhru);
    make(bmp_sp, "bmp_sp", e.mhru);
    make(bmp_pn, "bmp_pn", e.mhru);
    make(bmp_sn, "bmp_sn", e.mhru);
    make(bmp_bac, "bmp_bac", e.mhru);
    make(isweep, "isweep", e.mhru);
    make(phusw, "phusw", e.mhru);
    make(twash, "twash", e.mhru);
    make(init_abstrc, "init_abstrc", e.mhru);
    make(sep_tsincefail, "sep_tsincefail", e.mhru);
    make(failyr, "failyr", e.mhru);
    make(bio_bod, "bio_bod", e.mhru);
    make(biom, "biom", e.mhru);
    make(rbiom, "rbiom", e.mhru);
    make(fcoli, "fcoli", e.mhru);
    make(bz_perc, "bz_perc", e.mhru);
    // With 4-byte int and float and mhru = 1000, each array plans 4000 bytes and the group's 83
    // arrays plan 332000.
    make(plqm, "plqm", e.mhru);
}

}  // namespace zelk
