// Pesticide applications on the current HRU: a scheduled application
// (operation code 4) and one day of a continuous application period (armed
// by operation code 15). The effective amount, the applied amount times
// the pesticide's application efficiency ap_ef, is split between the
// foliage and the soil surface layer by the canopy cover, or injected into
// one soil layer. Amounts are kg/ha of the HRU.
#pragma once

namespace zelk {

struct Parm;

// Applies pst_kg kg/ha of pesticide ipest to HRU j: at the surface when
// pst_dep is not above 0.000001 mm, else all of it into the layer that
// holds the depth pst_dep (a depth on a layer boundary goes to the layer
// below it; a depth at or below the profile's bottom to the bottom layer).
// Adds the effective amount to wshd_pstap after the warm-up years.
void apply(Parm& p, int j);

// One day of HRU j's continuous pesticide period: every ipst_freq days
// applies cpst_kg kg/ha of pesticide cpst_id at the surface and logs a
// "CONT PEST" record; ends the period once ndcpst reaches pest_days (at
// once, without an application, for a period of no days).
void conapply(Parm& p, int j);

}  // namespace zelk
