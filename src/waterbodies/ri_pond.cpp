// Retention-irrigation basin, step by step.
//
// Reads:  ri_sa (m2), ri_vol (m3), ri_dep (m), ri_k (mm/h), ri_evrsv of
//         basin k of subbasin inum1; ri_pmpvol(k, t) (m3, the day's pumping
//         plan); precipdt (mm), pet_day (mm), idt, nstep, da_ha, sub_fr.
// Writes: ri_qi (water held, m3), ri_sedi (solids held, t),
//         ri_qloss(inum1, k, 1) and (inum1, k, 2) (the step's evaporation
//         and seepage, m3, for tomorrow's plan), bmp_recharge(inum1) (mm),
//         the basin's series.
//
// The basin fills up to its capacity and the excess bypasses with its share
// of solids. The planned pumping is taken first (the land has already been
// watered by the plan), then seepage and evaporation, each from what the
// basin holds. Suspended solids above 12 mg/L settle towards it at a rate
// that grows as the basin gets shallower.
#include <algorithm>
#include <cmath>

#include "state/parm.h"
#include "waterbodies/practice_steps.h"
#include "waterbodies/structural.h"

namespace zelk {

namespace {

constexpr float kSettledConc = 12.0f;  // mg/L the basin's solids settle towards

}  // namespace

void ri_pond(Parm& p, int k, BmpSeries& w, BmpSeries& s) {
    const int isub = p.inum1;
    const int n = p.nstep;
    const float area = practice::subbasin_ha(p, isub);
    const float a = p.ri_sa(isub, k);
    const float cap = p.ri_vol(isub, k);
    const float dep = p.ri_dep(isub, k);
    if (!(a > 0.0f && cap > 0.0f && dep > 0.0f)) {
        practice::pass_by(p, w, s, 2);  // no basin to hold the water
        return;
    }
    const float g = 10000.0f * area - a;  // m2 the series depths lie over
    if (!(g > 0.0f)) practice::unit_too_large("retention-irrigation basin", isub, k, a, area);

    const float idt = static_cast<float>(p.idt);
    const float abasin = cap / dep;  // basin area at capacity, m2
    const float seep = p.ri_k(isub, k) * a / 1000.0f / 60.0f * idt;
    const float evap = p.ri_evrsv(isub, k) * a * p.pet_day / 1000.0f / 1440.0f * idt;
    float v = p.ri_qi(isub, k);
    float m = p.ri_sedi(isub, k);
    float recharge = 0.0f;  // m3

    for (int t = 1; t <= n; ++t) {
        const float q = w(1, t) * 10.0f * (area - a / 10000.0f) + practice::step_rain(p, t) * a / 1000.0f;
        const float v0 = v;
        v += q;
        const practice::Spill<float> spill = practice::spill_over(v, cap, q, s(1, t), v0, m);
        const float b = spill.water;
        const float y = spill.solids;
        const float held = m + s(1, t) - y;
        float c = v > 0.0f ? 1.0e6f * held / v : 0.0f;  // mg/L

        const float pumped = std::min(v, std::max(0.0f, p.ri_pmpvol(k, t)));
        v -= pumped;
        const float sp = std::min(seep, v);
        v -= sp;
        recharge += sp;
        v -= std::min(evap, v);

        if (c > kSettledConc) {
            const float r = practice::settling_rate(v / abasin);
            c = (c - kSettledConc) * std::exp(-r / static_cast<float>(n)) + kSettledConc;
        }
        w(1, t) = 1000.0f * q / g;
        w(2, t) = 1000.0f * b / g;
        w(3, t) = 1000.0f * pumped / g;
        s(2, t) = y;
        s(3, t) = pumped * c / 1.0e6f;
        m = c * v / 1.0e6f;
    }
    p.bmp_recharge(isub) += 1000.0f * recharge / g;
    p.ri_qi(isub, k) = v;
    p.ri_sedi(isub, k) = m;
    p.ri_qloss(isub, k, 1) = evap;
    p.ri_qloss(isub, k, 2) = seep;
}

}  // namespace zelk
