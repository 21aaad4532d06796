// Release of the model state, in the earlier variant's static build only
// (this folder is not compiled into the full build). Nothing in the program
// calls it: a run ends with its state still allocated.
#pragma once

namespace zelk {

struct Parm;

// Releases every array of the record that is created at the time of the
// call (the arrays of allocate_parms, pstflg of the pre-scan and gwtmp_ann
// of the groundwater temperature reader, when it was read) and marks it as
// not created; an array that is not created is skipped. No dimension
// count, scalar or fixed table changes, and nothing is written. Afterwards
// the record can be used again only after a new pre-scan and allocate_parms.
void deallocateall(Parm& p);

}  // namespace zelk
