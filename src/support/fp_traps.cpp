#include "support/fp_traps.h"

namespace zelk {

void enable_fp_traps() {
#ifdef ZELK_BOUNDS_CHECK
    std::feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
#endif
}

// Release builds never turn the traps on, so there is nothing to hold.
#ifdef ZELK_BOUNDS_CHECK
FpTrapsOff::FpTrapsOff() { std::feholdexcept(&saved_); }

FpTrapsOff::~FpTrapsOff() {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetenv(&saved_);
}
#else
FpTrapsOff::FpTrapsOff() = default;
FpTrapsOff::~FpTrapsOff() = default;
#endif

}  // namespace zelk
