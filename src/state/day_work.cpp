// Creation of the DayWork arrays.
#include "state/day_work.h"

#include "state/extents.h"

namespace zelk {

void DayWork::allocate(ArrayMaker& make, const Extents& e) {
    // The extra entry lets the HRUs of reach n end where entry n + 1 starts, for the last reach
    // too.
    make(irr_rch_first, "irr_rch_first", e.mch + 1);
    // One place per HRU suffices, as each draws on one reach.
    make(irr_rch_hru, "irr_rch_hru", e.mhru);
    make(psp_clay, "psp_clay", e.mlyr, e.mhru);
    make(hum_clay, "hum_clay", e.mlyr, e.mhru);
    make(vol_dpf, "vol_dpf", e.mlyr, e.mhru);
    make(esd_den, "esd_den", e.mlyr, e.mhru);
    make(perc_fr, "perc_fr", e.mlyr, e.mhru);
    make(damp_dp, "damp_dp", e.mhru);
    make(damp_ln, "damp_ln", e.mhru);
}

}  // namespace zelk
