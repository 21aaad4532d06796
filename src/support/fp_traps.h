// Floating-point traps of the checked build: invalid operations, division by
// zero and overflow raise SIGFPE where they happen, so a NaN or an infinity is
// found where it is made. Release builds run without traps.
#pragma once

#include <cfenv>

namespace zelk {

// Turns the traps on (checked build only; does nothing otherwise).
void enable_fp_traps();

// Keeps the traps off within its scope, for the few spots where the model
// makes a NaN or an infinity on purpose (or a test does).
class FpTrapsOff {
public:
    FpTrapsOff();
    ~FpTrapsOff();
    FpTrapsOff(const FpTrapsOff&) = delete;
    FpTrapsOff& operator=(const FpTrapsOff&) = delete;

private:
    std::fenv_t saved_{};
};

}  // namespace zelk
