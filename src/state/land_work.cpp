// Creation of the LandPhaseWork arrays.
#include "state/land_work.h"

#include "state/extents.h"

namespace zelk {

void LandPhaseWork::allocate(ArrayMaker& make, const Extents& e) {
    (void)make;
    (void)e;
}

}  // namespace zelk
