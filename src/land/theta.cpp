// Temperature correction of a rate constant.
//
// The factors of the processes lie near 1 (1.02 to 1.1), and over any water
// temperature their power is the plain one. A factor far from 1 over a
// large temperature difference (a tiny factor in cold water, a large one in
// warm water) would overflow the power: the correction is then held to
// 1e30 or 1e-30, beyond which no rate changes what a day's process does.
#include "land/theta.h"

#include <cmath>

namespace zelk {

namespace {

constexpr float kMostLog = 69.07755f;  // ln(1e30)
constexpr float kMost = 1.0e30f;

}  // namespace

float theta(float r20, float thk, float tmp) {
    const float x = tmp - 20.0f;
    if (thk >= 0.5f && thk <= 2.0f && x >= -100.0f && x <= 100.0f) return r20 * std::pow(thk, x);
    // No factor (a factor of 0 or less) and no temperature keep the plain power.
    if (!(thk > 0.0f) || std::isnan(x)) return r20 * std::pow(thk, x);
    const float l = std::log(thk);
    if (l == 0.0f) return r20;
    // |x l| beyond ln(1e30), formed without forming x l.
    if (std::fabs(x) > kMostLog / std::fabs(l)) return (x > 0.0f) == (l > 0.0f) ? r20 * kMost : r20 / kMost;
    return r20 * std::pow(thk, x);
}

}  // namespace zelk
