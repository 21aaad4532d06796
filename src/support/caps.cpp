// File-name normalisation and the S-curve fit used by several readers.
#include "support/caps.h"

#include "support/fp_traps.h"

#include <algorithm>
#include <cmath>

namespace zelk {

void caps(char* name, int n) {
    for (int k = 0; k < n; ++k) {
        const char ch = name[k];
        if (ch >= 'A' && ch <= 'Z') name[k] = static_cast<char>(ch - 'A' + 'a');
    }
    int lead = 0;
    while (lead < n && name[lead] == ' ') ++lead;
    if (lead == 0 || lead == n) return;
    for (int k = lead; k < n; ++k) name[k - lead] = name[k];
    for (int k = n - lead; k < n; ++k) name[k] = ' ';
}

void ascrv(float y1, float y2, float x1, float x2, float& b1, float& b2) {
    // Outside its domain the fit gives non-finite coefficients, which the
    // callers test for; they are made here without trapping.
    const FpTrapsOff quiet;
    const float a = std::log(x1 / y1 - x1);
    const float c = std::log(x2 / y2 - x2);
    b2 = (a - c) / (x2 - x1);
    b1 = x1 * b2 + a;
}

float scurve(float x, float b1, float b2) {
    constexpr float kMostExponent = 80.0f;
    return x / (x + std::exp(std::clamp(b1 - b2 * x, -kMostExponent, kMostExponent)));
}

}  // namespace zelk
