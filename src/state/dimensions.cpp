// Creation of the DimensionCounts arrays.
#include "state/dimensions.h"

#include "state/extents.h"

namespace zelk {

void DimensionCounts::allocate(ArrayMaker& make, const Extents& e) {
    (void)make;
    (void)e;
    // pstflg: not created here
    // gwtmp_ann: not created here
}

}  // namespace zelk
