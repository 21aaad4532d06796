// Water-table depth index of the current HRU from the balance of the last
// 30 days.
//
// Reads: precipday, qday, pet_day (mm), nd_30.
// Writes: rfqeo_30d(nd_30, j), eo_30d(nd_30, j) (mm), wtab(j) (m, within 0
// and 2.5), wtab_mx(j), wtab_mn(j).
#include <algorithm>
#include <cmath>

#include "land/soil_water.h"
#include "state/parm.h"

namespace zelk {

void wattable(Parm& p) {
    const int j = p.ihru;
    constexpr float kDeepest = 2.5f;  // m
    p.wtab_mx(j) = kDeepest;
    p.wtab_mn(j) = 0.0f;

    p.rfqeo_30d(p.nd_30, j) = p.precipday - p.qday - p.pet_day;
    p.eo_30d(p.nd_30, j) = p.pet_day;
    float wet = 0.0f, demand = 0.0f;
    for (int d = 1; d <= 30; ++d) {
        wet += p.rfqeo_30d(d, j);
        demand += p.eo_30d(d, j);
    }
    const float w2 = demand > 0.0001f ? wet / demand : 0.0f;
    const float w1 = std::min(0.1f, std::fabs(w2));

    // A dry month lowers the table towards 2.5 m, a wet one raises it to 0.
    if (p.wtab(j) < 0.000001f) p.wtab(j) = 0.0f;
    const float target = w2 <= 0.0f ? kDeepest : 0.0f;
    p.wtab(j) -= w1 * (p.wtab(j) - target);
}

}  // namespace zelk
