// Sand filter of a sedimentation-filtration unit, step by step, and the
// capacity of its underdrain pipe.
//
// Reads:  ft_sa (m2), ft_fsa, ft_h (mm), ft_dep (mm), ft_k (mm/h), ft_por,
//         ft_dp, ft_dc (mm), ft_alp, ft_pd (mm), tss_den (g/cm3), sf_ptp of
//         unit k of subbasin inum1; precipdt (mm), sub_etday(inum1) (mm),
//         sub_hhwtmp(inum1, t) (deg C), idt, nstep, da_ha, sub_fr.
// Writes: ft_qpnd, ft_qsw, ft_qin, ft_qout (m3), ft_sedpnd (t), ft_fc (mm),
//         bmp_recharge(inum1) (mm), the unit's series.
//
// The inflow ponds over the bed up to ft_h (more bypasses). A bed that is
// not yet saturated takes the ponded water by Green & Ampt infiltration and
// drains no faster than it did in the step before (unless it holds more
// than its pores); a saturated bed passes Darcy flow under the ponding
// head. The drained water leaves through the underdrain pipe (sf_ptp 1,
// limited to the pipe's capacity), into the ground (sf_ptp 0) or freely;
// the solids it carries are filtered by interception, sedimentation and
// diffusion onto the bed grains. Between days only the stored states carry
// over. Computed in double precision.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "state/parm.h"
#include "support/fatal.h"
#include "waterbodies/practice_steps.h"
#include "waterbodies/structural.h"

namespace zelk {

namespace {

constexpr double kNoFlow = 0.001;     // m3 of water in a step that counts as flow
constexpr int kMaxTrials = 100000;    // Green & Ampt fixed-point trials
constexpr double kPi = 3.14159;

using StepArray = std::array<double, kMaxBmpSteps + 1>;  // steps 0..nstep

// Cumulative infiltration (mm) at the end of a step of ponded infiltration
// that starts from f0 mm: F = f0 + Ks dt + psi ln((F + psi) / (f0 + psi)),
// by fixed-point trials from F = Ks.
double green_ampt(double f0, double ks, double dt, double psi, int isub, int k) {
    double f = ks;
    for (int trial = 0; trial < kMaxTrials; ++trial) {
        const double next = f0 + ks * dt + psi * std::log((f + psi) / (f0 + psi));
        if (std::fabs(next - f) < 0.001) return next;
        f = next;
    }
    fatal("sand filter " + std::to_string(k) + " of subbasin " + std::to_string(isub) +
          ": the infiltration into the filter bed does not settle after " + std::to_string(kMaxTrials) +
          " Green & Ampt trials (bed conductivity " + std::to_string(ks) + " mm/h)");
}

// Share of the drained solids that passes a bed of depth dep mm: single-
// collector efficiency of interception, sedimentation and diffusion.
double passing_share(const Parm& p, int isub, int k, int t, double out, double af, double dt) {
    const double tw = p.sub_hhwtmp(isub, t);
    const double v = 100.0 * out / af / dt / 3600.0;  // approach velocity, cm/s
    const double mu = std::max(1.0e-6, 0.01 * (1.7517 - 0.0469 * tw + 0.0006 * tw * tw - 0.000003 * tw * tw * tw));
    const double dp = static_cast<double>(p.ft_dp(isub, k)) / 10.0;  // cm
    const double dc = static_cast<double>(p.ft_dc(isub, k)) / 10.0;
    double ei = 1.5 * (dp / dc) * (dp / dc);
    double eg = 0.999;
    double ed = 0.999;
    if (v > 0.001) {
        eg = std::max(0.001, dp * dp * 981.0 * (static_cast<double>(p.tss_den(isub, k)) - 1.0) / (18.0 * mu * v));
        ed = 0.905 * std::pow((tw + 273.0) * 1.38e-16 / (mu * dc * dp * v), 0.6667);
    }
    if (ei > 0.999) ei = 0.99;
    if (eg > 0.999) eg = 0.99;
    if (ed > 0.999) ed = 0.99;
    double eta = ei + eg + ed;
    if (eta > 0.999) eta = 0.99;
    const double por = p.ft_por(isub, k);
    const double dep = p.ft_dep(isub, k);
    const double alp = p.ft_alp(isub, k);
    return std::exp(-dep * 1.5 * (1.0 - por) * alp * eta / (10.0 * dc));
}

}  // namespace

double pipeflow(double d, double h) {
    const double r = d / 1000.0;
    return 0.6 * (kPi / 4.0) * r * r * std::sqrt(19.6 * std::max(0.0, h) / 1000.0);
}

void sand_filter(Parm& p, int k, BmpSeries& w, BmpSeries& s) {
    const int isub = p.inum1;
    const int n = p.nstep;
    w.clear(2, n);
    s.clear(2, n);
    const double area = practice::subbasin_ha(p, isub);
    const double a = std::min(static_cast<double>(p.ft_sa(isub, k)), 5000.0 * area);  // at most half the subbasin
    const double af = static_cast<double>(p.ft_fsa(isub, k)) * a;        // bed area, m2
    const double ks = p.ft_k(isub, k);              // mm/h
    const double por = p.ft_por(isub, k);
    const double dep = p.ft_dep(isub, k);           // mm
    const double vm = af * por * dep / 1000.0;      // pore volume of the bed, m3
    const double g = 10000.0 * area - a;            // m2 the series depths lie over
    if (!(a > 0.0 && af > 0.0 && vm > 0.0 && dep > 0.0 && g > 0.0)) {
        practice::pass_by(p, w, s, 3);  // no filter to speak of
        return;
    }
    const double fth = p.ft_h(isub, k);
    const double vp = fth / 1000.0 * a;              // ponding capacity, m3
    const double dt = static_cast<double>(p.idt) / 60.0;  // h
    const double suction = 10.0 * std::exp(6.5309 - 20.29931 * por + 19.889479 * por * por);  // mm
    double evap = static_cast<double>(p.idt) * static_cast<double>(p.sub_etday(isub)) * a / 1000.0 / 1440.0;
    if (evap < 1.0e-6) evap = 0.0;
    const bool piped = p.sf_ptp(isub, k) == 1;
    const bool to_ground = p.sf_ptp(isub, k) == 0;
    const double pipe_cap = 3600.0 * dt;  // pipe flow m3/s to m3 per step

    StepArray pond{}, bed{}, qin{}, out{}, fcum{};
    pond[0] = p.ft_qpnd(isub, k);
    bed[0] = p.ft_qsw(isub, k);
    qin[0] = p.ft_qin(isub, k);
    out[0] = p.ft_qout(isub, k);
    fcum[0] = p.ft_fc(isub, k);
    double z = p.ft_sedpnd(isub, k);  // solids in the unit, t
    double recharge = 0.0;            // m3

    for (int t = 1; t <= n; ++t) {
        const double pond0 = pond[t - 1];
        const double bed0 = bed[t - 1];
        const double q = static_cast<double>(w(1, t)) * 10.0 * (area - a / 10000.0) +
                         static_cast<double>(practice::step_rain(p, t)) * a / 1000.0;
        qin[t] = q;
        double b = 0.0;      // bypass, m3
        double o = 0.0;      // drained outflow, m3
        double bw = bed0;    // water in the bed, m3
        double held = 0.0;   // water in the unit after the bypass, m3
        if (q >= kNoFlow || pond0 >= kNoFlow) {
            double wp = q + pond0;  // water on the bed
            double h = 1000.0 * wp / a;  // ponding depth, mm
            if (h > fth) {
                b = std::max(0.0, wp - vp);
                h = fth;
                wp = std::max(0.0, wp - b);
            }
            held = wp + bed0;
            if (bed0 >= 0.99 * vm) {
                // Saturated bed: Darcy flow under the ponding head; the bed
                // fills up from the ponded water first.
                o = std::min(wp + bed0, af * ks * (h + dep) / dep * dt / 1000.0);
                if (wp - o >= vm - bed0) {
                    bw = vm;
                    wp -= o + (vm - bed0);
                } else {
                    bw = bed0 + wp - o;
                    wp = 0.0;
                }
            } else {
                if (wp > 0.0) {
                    const double psi = h + suction;
                    fcum[t] = green_ampt(fcum[t - 1], ks, dt, psi, isub, k);
                    const double rate = ks * (psi / fcum[t] + 1.0);  // mm/h
                    const double inf = rate * dt / 1000.0 * af;
                    bw = bed0 + std::min(inf, wp);
                    wp = inf <= wp ? wp - inf : 0.0;
                }
                if (bw <= vm) {
                    if (wp < pond0 || out[t - 1] >= kNoFlow) {
                        o = std::min(out[t - 1], ks * bw / vm * dt / 1000.0 * af);
                        bw -= o;
                    }
                } else {
                    o = std::min(bw, bw / vm * ks * dt / 1000.0 * af);
                    bw -= o;
                }
            }
            pond[t] = std::max(0.0, wp - evap);
            if (piped) {
                const double cap = pipeflow(p.ft_pd(isub, k), 1000.0 * (bw / af / por + pond[t] / a)) * pipe_cap;
                if (o > cap) {
                    // The pipe limits the step: what the pipe cannot take
                    // stays in the bed and on it.
                    const double r = pond0 + q;
                    double left = 0.0;
                    if (bed0 + r > cap) {
                        o = cap;
                        bw = bed0 - cap + std::min(cap, r);
                        left = r - std::min(cap, r);
                    } else {
                        o = bed0 + r;
                        bw = 0.0;
                    }
                    b = std::max(0.0, left - vp);
                    pond[t] = std::max(0.0, left - b);
                }
            }
        } else {
            // Dry step: the trickle left on the bed soaks in, and the bed
            // drains in proportion to its water.
            bw = bed0 + pond0 + q;
            pond[t] = 0.0;
            held = bw;
            if (bw >= kNoFlow) {
                o = bw * ks * dt / vm / 1000.0 * af;
                if (piped) o = std::min(o, pipeflow(p.ft_pd(isub, k), 1000.0 * bw / af / por) * pipe_cap);
                o = std::min(o, bw);
                bw -= o;
            }
        }
        if (to_ground) {
            recharge += o;
            o = 0.0;
        }
        bed[t] = bw;
        out[t] = o;
        w(1, t) = static_cast<float>(1000.0 * q / g);
        w(2, t) = static_cast<float>(1000.0 * o / g);
        w(3, t) = static_cast<float>(1000.0 * b / g);

        const double sin = static_cast<double>(s(1, t));
        const double y = practice::spill_sediment(b, q, sin, pond0 + bed0, z);
        z += sin - y;
        const double c = held > kNoFlow ? z / held : 0.0;  // t/m3
        if (o >= kNoFlow) {
            const double x = std::min(z, o * c);
            s(2, t) = static_cast<float>(passing_share(p, isub, k, t, o, af, dt) * x);
            z = std::max(0.0, z - x);
        } else {
            s(2, t) = 0.0f;
        }
        s(3, t) = static_cast<float>(y);
    }
    p.bmp_recharge(isub) += static_cast<float>(1000.0 * recharge / g);
    p.ft_qpnd(isub, k) = static_cast<float>(pond[n]);
    p.ft_qsw(isub, k) = static_cast<float>(bed[n]);
    p.ft_qin(isub, k) = static_cast<float>(qin[n]);
    p.ft_qout(isub, k) = static_cast<float>(out[n]);
    p.ft_sedpnd(isub, k) = static_cast<float>(z);
    p.ft_fc(isub, k) = static_cast<int>(fcum[n]);
}

}  // namespace zelk
