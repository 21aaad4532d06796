// Creation of the ProcessWork arrays.
#include "state/process_work.h"

#include "state/extents.h"

namespace zelk {

void ProcessWork::allocate(ArrayMaker& make, const Extents& e) {
    (void)make;
    (void)e;
}

}  // namespace zelk
