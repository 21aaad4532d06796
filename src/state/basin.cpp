// Creation of the BasinParameters arrays.
#include "state/basin.h"

#include "state/extents.h"

namespace zelk {

void BasinParameters::allocate(ArrayMaker& make, const Extents& e) {
    (void)make;
    (void)e;
}

}  // namespace zelk
