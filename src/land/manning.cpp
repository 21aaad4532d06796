// Manning's equation.
#include "land/manning.h"

#include <cmath>

namespace zelk {

float qman(float area, float rh, float n, float slope) {
    // The exponent is the system's 0.6666, not 2/3.
    return area * std::pow(rh, 0.6666f) * std::sqrt(slope) / n;
}

}  // namespace zelk
