// Creation of the FixedTables arrays.
#include "state/fixed_tables.h"

#include "state/extents.h"

namespace zelk {

// Hands eight small tables to the maker with literal extents, so no project count changes their
// size and e is not read.
void FixedTables::allocate(ArrayMaker& make, const Extents& e) {
    (void)e;
    make(values, "values", 8);
    make(ndays, "ndays", 13);
    make(ndays_leap, "ndays_leap", 13);
    make(ndays_noleap, "ndays_noleap", 13);
    make(idg, "idg", 9);
    make(ndmo, "ndmo", 12);
    make(ivar_orig, "ivar_orig", 10);
    make(rvar_orig, "rvar_orig", 10);
}

}  // namespace zelk
