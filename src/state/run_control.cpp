// Creation of the RunControl arrays.
#include "state/run_control.h"

#include "state/extents.h"

namespace zelk {

void RunControl::allocate(ArrayMaker& make, const Extents& e) {
    (void)make;
    (void)e;
}

}  // namespace zelk
