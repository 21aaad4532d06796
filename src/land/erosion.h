// Erosion and sediment yield of the current HRU.
#pragma once

namespace zelk {

struct Parm;

// Rainfall erosivity of the day (usle_ei, usle_eifac(j)) from the rain
// without melt and run-on and a drawn peak half-hour share.
void eiusle(Parm& p, int j);

// Cover-management factor of the day, usle_cfac(j): from the plant's
// smallest factor and the residue (icfac 0), or from residue and canopy.
void cfactor(Parm& p, int j);

// Sediment yield by the modified soil loss equation, reduced under snow,
// with its five particle classes (t) and the soil loss usle (t/ha). isel 0
// works on the HRU; a subbasin number isel uses that subbasin's factor
// product and runoff.
void ysed(Parm& p, int j, int isel);

// Sediment of each sub-daily step from rain splash and overland-flow
// detachment, hhsedy(j, k) (t).
void ovr_sed(Parm& p, int j);

// Enrichment ratio of the day's sediment (enratio); clears a yield below
// 0.0001 t. isel 0 works on the HRU; a subbasin number isel divides by that
// subbasin's runoff over its area.
void enrsb(Parm& p, int j, int isel);

// Sediment, organic N and organic P carried by lateral flow and baseflow,
// added to the day's yields.
void latsed(Parm& p, int j);

}  // namespace zelk
