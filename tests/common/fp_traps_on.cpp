// Every test program of the checked build runs with the floating-point traps
// on, as the program does.
#include "support/fp_traps.h"

namespace {
const bool traps_on = (zelk::enable_fp_traps(), true);
}
