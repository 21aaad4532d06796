// Temperature correction of a rate constant.
#include "land/theta.h"

#include <cmath>

namespace zelk {

float theta(float r20, float thk, float tmp) { return r20 * std::pow(thk, tmp - 20.0f); }

}  // namespace zelk
