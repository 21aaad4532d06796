// Sedimentation pond of a sedimentation-filtration unit, step by step.
//
// Reads:  sp_sa (m2), sp_pvol (m3), sp_bpw (weir width), sp_k (mm/h), sp_pd
//         (orifice diameter, mm), sp_sede (mg/L) of unit k of subbasin
//         inum1; precipdt (mm), sub_etday(inum1) (mm), idt, nstep, da_ha,
//         sub_fr.
// Writes: sp_qi (water held, m3), sp_sedi (its suspended solids, mg/L),
//         bmp_recharge(inum1) (mm), the unit's series.
//
// Water above the weir crest (sp_pvol / sp_sa deep) spills over the weir;
// the rest seeps, evaporates and leaves through the orifice under the head
// above its centre. The solids of the inflow mix into the pond and settle
// towards the equilibrium concentration at a rate that grows as the pond
// gets shallower, over the time the water stays in the pond. Computed in
// double precision.
#include <algorithm>
#include <cmath>

#include "state/parm.h"
#include "waterbodies/practice_steps.h"
#include "waterbodies/structural.h"

namespace zelk {

namespace {

constexpr double kNoFlow = 0.001;      // m3 of water in a step that counts as flow
constexpr double kWeirCoef = 199.8;    // 3.33 x 60: weir flow per minute and unit width
constexpr double kOrificeCoef = 28.27431;  // 0.6 x pi / 4 x 60: orifice flow per minute

}  // namespace

void sed_pond(Parm& p, int k, BmpSeries& w, BmpSeries& s) {
    const int isub = p.inum1;
    const int n = p.nstep;
    w.clear(2, n);
    s.clear(2, n);
    const double area = practice::subbasin_ha(p, isub);
    const double a = p.sp_sa(isub, k);
    if (!(a > 0.0)) {
        practice::pass_by(p, w, s, 3);  // a pond without surface holds nothing
        return;
    }
    const double g = 10.0 * (area - a / 10000.0);  // m3 per mm of the series
    if (!(g > 0.0)) practice::unit_too_large("sedimentation pond", isub, k, a, area);

    const double idt = p.idt;
    const double pvol = p.sp_pvol(isub, k);
    const double crest = pvol / a;  // m
    const double dia = p.sp_pd(isub, k);
    const double sede = p.sp_sede(isub, k);
    const double seep = static_cast<double>(p.sp_k(isub, k)) * a / 1000.0 / 60.0 * idt;
    const double bpw = p.sp_bpw(isub, k);
    double evap = static_cast<double>(p.sub_etday(isub)) * a / 1000.0 / 1440.0 * idt;
    if (evap < 1.0e-6) evap = 0.0;

    double v = p.sp_qi(isub, k);
    double c = p.sp_sedi(isub, k);
    double m = v * c * 1.0e-6;  // solids in the pond, t
    double recharge = 0.0;      // m3

    for (int t = 1; t <= n; ++t) {
        const double q = static_cast<double>(w(1, t)) * g + static_cast<double>(practice::step_rain(p, t)) * a / 1000.0;
        const double u = v + q;
        double b = 0.0;  // weir bypass, m3
        double o = 0.0;  // orifice outflow, m3
        double h = 0.0;  // depth after the losses, m
        if (q < kNoFlow && u < kNoFlow) {
            v = u;
            h = u / a;
        } else {
            double water = u;
            if (u / a > crest) {
                const double x = u / a - crest;
                b = std::min(kWeirCoef * idt * bpw * x * std::sqrt(x), std::max(0.0, u - pvol));
                water = std::max(0.0, u - b);
            }
            const double sp = std::min(seep, water);
            water -= sp;
            recharge += sp;
            water -= std::min(evap, water);
            h = water / a;
            const double head = std::max(0.0, 1000.0 * h - 0.5 * dia) / 1000.0;  // m above the orifice centre
            const double d = dia / 1000.0;
            o = std::min(water, std::sqrt(head * 19.6) * idt * kOrificeCoef * d * d);
            v = water - o;
        }
        w(1, t) = static_cast<float>(q / g);
        w(2, t) = static_cast<float>(o / g);
        w(3, t) = static_cast<float>(b / g);

        const double sin = static_cast<double>(s(1, t));
        double y = 0.0;
        if (b > kNoFlow) y = practice::spill_sediment(b, q, sin, u - q, m);
        // The solids left after the spill are in the water left after it.
        const double held = m + sin - y;
        const double left = u - b;
        c = left > kNoFlow ? 1.0e6 * held / left : 0.0;
        if (c > sede) {
            // Still water (no orifice flow) settles to the equilibrium.
            const double stay = o > 0.0 ? v / o / n : -1.0;
            c = stay < 0.0 ? sede : (c - sede) * std::exp(-practice::settling_rate(h) * stay) + sede;
        }
        s(2, t) = static_cast<float>(o * 1.0e-6 * c);
        s(3, t) = static_cast<float>(y);
        m = v * 1.0e-6 * c;
    }
    p.bmp_recharge(isub) += static_cast<float>(1000.0 * recharge / (10000.0 * area - a));
    p.sp_qi(isub, k) = static_cast<float>(v);
    p.sp_sedi(isub, k) = static_cast<float>(c);
}

}  // namespace zelk
