// Ponds at the outlet of a reach in sub-daily runs: a dry detention pond
// with a multi-stage outlet and a wet pond with a permanent pool. Both work
// on the step series (water slot 2, m3; sediment slot 3, t) that the reach
// routing left in the route command's output location and replace them by
// the pond's outflow; the pond of subbasin n serves the reach numbered n.
#pragma once

namespace zelk {

struct Parm;

// Detention pond inum1 on location ihout: a wedge of water behind the
// outlet in a channel of slope ch_s(2, inum1), released through stages of
// weirs and orifices or a stage-discharge relation, with seepage into the
// bed, rain on and evaporation from its surface, and solids leaving at the
// pond's mean concentration. Updates dtp_ivol (m3) and dtp_ised (t).
void det_pond(Parm& p);

// Wet pond inum1 on location ihout: a permanent pool that never drains
// through the outlet, extended detention above it drained by an outlet pipe
// or a stage-discharge relation, a bypass of what exceeds the full pond,
// rain, evaporation, seepage, and settling of the solids. A pond without
// given dimensions (wtp_dim 0) sizes itself on every call. Updates wtp_qi
// (m3) and wtp_sedi (mg/L).
void wet_pond(Parm& p);

// Bottom width (m) of the wet pond of reach n from its permanent pool
// (wtp_pvol m3, wtp_pdepth m), side slope and length-width ratio; 0 or
// less when the pool cannot have that shape.
float wtp_width(const Parm& p, int n);

// Depth (m, or ft with volumes in ft3) of a rectangular pond of bottom
// width w, length-width ratio b and side slope s that holds volume v, by
// Newton's method from 0.1 until the volume is within 0.1.
double wpnd_depth(double v, double w, double s, double b);

// Outflow rate of the wet pond's outlet pipe of reach n under a head of h
// m above the permanent pool, m3/s.
float pipe_discharge(const Parm& p, int n, float h);

// Extended-detention depth (m) of the design wet pond of reach n: the
// deepest water of a design storm routed through the design pond, with the
// runoff of the storm from the subbasin's curve number and the drainage
// area of location loc.
float ext_dpth(const Parm& p, int n, int loc);

}  // namespace zelk
