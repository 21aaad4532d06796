// Channel hydraulics: Manning's equation and the per-reach hydraulic table
// phi(13, reach) that the routing, sediment and summary routines read.
#pragma once

#include "land/manning.h"  // qman

namespace zelk {

struct Parm;

// Fills phi(1..13, k) of reach k from its bankfull depth ch_d, top width
// ch_w(2), side slope chside, roughness ch_n(2), slope ch_s(2) and length
// ch_l2:
//   1 bankfull area (m2), 5 bankfull flow (m3/s), 6 bottom width (m),
//   7 bankfull depth (m), 8/9 velocity and celerity at bankfull (m/s),
//   10 bankfull travel time (h), 11/12 velocity and celerity at a tenth of
//   bankfull depth (m/s), 13 travel time at that celerity (h); 2-4 hold 0.
// A reach without depth or width gets a table of zeros: it has no channel
// section to route through.
void ttcoef(Parm& p, int k);

}  // namespace zelk
