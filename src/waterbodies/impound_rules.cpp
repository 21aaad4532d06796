// Eutrophication rules shared by reservoirs, HRU ponds and wetlands.
#include "waterbodies/impound_rules.h"

#include <cmath>

namespace zelk {

float power_area(float b1, float b2, float vol) { return vol > 0.0f ? b1 * std::pow(vol, b2) : 0.0f; }

float chlorophyll_a(float coefficient, float tp) {
    return tp > 1.0e-4f ? coefficient * 0.551f * std::pow(tp, 0.76f) : 0.0f;
}

float secchi_depth(float coefficient, float chla) {
    return chla > 1.0e-4f ? coefficient * 6.35f * std::pow(chla, -0.473f) : 0.0f;
}

}  // namespace zelk
