// The routed pesticide in the current reach inum1: in the water column
// (chpst_conc, mg/m3) and in the active layer of the bed sediment
// (sedpst_conc, mg per m3 of bed). The pesticide that arrives from location
// inum2 joins the water column; it decays, volatilises, settles with the
// sediment, is resuspended, diffuses between the bed's pore water and the
// water, is buried below the active layer and decays in the bed. The
// process amounts of the day (reactw, volatpst, setlpst, resuspst, difus
// positive from the bed to the water, bury, reactb; mg) and the outflow
// concentrations are left for the publication of the reach day.
//
// A reach without a bed (a width, length or active depth of 0) keeps its
// pesticide in the water column: no settling, resuspension, diffusion,
// burial or bed decay takes place, and what would go to the bed stays in
// the water.
#pragma once

namespace zelk {

struct Parm;

// The reach day: leaves solpesto and sorpesto, the concentrations of
// soluble and sorbed pesticide in the outflow (mg/m3).
void rtpest(Parm& p);

// The same per sub-daily step: leaves hsolpst(step) and hsorpst(step); the
// process amounts hold those of the last step that computed them.
void rthpest(Parm& p);

}  // namespace zelk
