// Creation of the DayWork arrays.
#include "state/day_work.h"

#include "state/extents.h"

namespace zelk {

void DayWork::allocate(ArrayMaker& make, const Extents& e) {
    make(irr_rch_first, "irr_rch_first", e.mch + 1);
    make(irr_rch_hru, "irr_rch_hru", e.mhru);
}

}  // namespace zelk
