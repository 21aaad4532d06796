// Temperature correction of a rate constant given at 20 deg C, shared by
// the bacteria of the HRU, the in-stream quality, the in-stream bacteria and
// the reservoir nutrient routines.
#pragma once

namespace zelk {

// r20 * thk^(tmp - 20): the rate r20 at 20 deg C corrected to the water
// temperature tmp (deg C) with the temperature factor thk; a correction
// beyond 1e30 (or below 1e-30) is held there.
float theta(float r20, float thk, float tmp);

}  // namespace zelk
