// Wet pond at a reach outlet, step by step, with its design sizing.
//
// Reads:  the pond of reach n = inum1 (wtp_* of n); subdr_km(ihout),
//         subdr_ickm(ihout) (km2), sub_cn2(n); sub_subp_dt(n, k) (mm),
//         sub_pet(n) (mm), sub_hhwtmp(n, k) (deg C); idt, nstep, iyr, i_mo;
//         hhvaroute(2..3, ihout, k) (m3, t).
// Writes: hhvaroute(2..3, ihout, k), wtp_qi(n) (m3), wtp_sedi(n) (mg/L); in
//         design mode wtp_pvol, wtp_pdepth, wtp_sdslope, wtp_lenwdth,
//         wtp_pdia, wtp_plen, wtp_ploss, wtp_pmann, wtp_extdepth.
//
// The pond is a rectangular basin with a flat bottom of width w and length
// b w and side slopes s; at depth d it holds b w^2 d + (1 + b) s w d^2 +
// (4/3) s^2 d^3. The permanent pool (wtp_pvol, wtp_pdepth deep) never
// drains through the outlet; above it the extended detention drains through
// the outlet pipe or by the stage-discharge relation, and what exceeds the
// full pond passes straight through. While water leaves by the outlet the
// solids settle with the overflow rate, particle size and water
// temperature; while nothing leaves they decay towards the equilibrium
// concentration. The equilibrium concentration is where settling stops: a
// pond holding less keeps what it holds, and the outflow and the pool never
// carry more solids than the pond held.
#include <algorithm>
#include <cmath>
#include <string>

#include "state/parm.h"
#include "support/fatal.h"
#include "waterbodies/outlet_ponds.h"
#include "waterbodies/practice_steps.h"

namespace zelk {

namespace {

constexpr int kMaxNewton = 200;
constexpr double kVolumeTolerance = 0.1;  // of the depth iteration

// Cumulative rain of the design storm, inches, in 40 steps.
constexpr float kCumRain[40] = {0.0f,   0.006f, 0.012f, 0.019f, 0.026f, 0.034f, 0.043f, 0.053f, 0.064f, 0.077f,
                                0.092f, 0.11f,  0.134f, 0.166f, 0.212f, 0.287f, 0.384f, 0.542f, 0.802f, 1.262f,
                                1.462f, 1.587f, 1.688f, 1.746f, 1.784f, 1.811f, 1.832f, 1.849f, 1.863f, 1.875f,
                                1.885f, 1.894f, 1.902f, 1.91f,  1.917f, 1.924f, 1.93f,  1.93f,  1.93f,  1.93f};

// Shape of the pond: bottom width, length-width ratio, side slope.
struct Basin {
    double w = 0.0, b = 0.0, s = 0.0;
    double volume(double d) const { return b * w * w * d + (1.0 + b) * s * w * d * d + (4.0 / 3.0) * s * s * d * d * d; }
    double surface(double d) const { return (b * w + 2.0 * s * d) * (w + 2.0 * s * d); }
    double wetted(double d) const {
        const double r = std::sqrt(s * s + 1.0);
        return (5.64 * s * (s * s + 1.0) * d + 2.0 * w * (1.0 + b) * r) * d + b * w * w;
    }
};

void design(Parm& p, int n, int loc) {
    const float da = p.subdr_km(loc);
    const float fi = da > 0.0f ? p.subdr_ickm(loc) / da : 0.0f;  // impervious share of the drainage area
    p.wtp_pvol(n) = std::max(3000.0f, ((0.5463f * fi + 0.328f) * fi + 0.0296f) * 49375.25f * da);
    p.wtp_lenwdth(n) = 2.0f;
    p.wtp_pdia(n) = 0.1524f;
    p.wtp_plen(n) = 5.0f;
    p.wtp_ploss(n) = 0.1f;
    p.wtp_pdepth(n) = 2.0f;
    p.wtp_sdslope(n) = 4.0f;
    p.wtp_pmann(n) = 0.012f;
    p.wtp_extdepth(n) = ext_dpth(p, n, loc);
}

// Outlet rate (m3/s) of the pond's stage-discharge relation at depth d.
float outlet_rating(const Parm& p, int n, float d) {
    return practice::rating_rate(p.wtp_sdtype(n), p.wtp_sdc1(n), p.wtp_sdc2(n), p.wtp_sdc3(n), p.wtp_sdexp(n),
                                 p.wtp_sdintc(n), d);
}

}  // namespace

float wtp_width(const Parm& p, int n) {
    const float b = p.wtp_lenwdth(n);
    const float s = p.wtp_sdslope(n);
    const float d = p.wtp_pdepth(n);
    const float vp = p.wtp_pvol(n);
    if (!(d > 0.0f) || !(b > 0.0f)) return 0.0f;
    const float v = 3.0f * (1.0f + b) * s * d;
    const float arg = v * v + 12.0f * b * (3.0f * vp / d - 4.0f * s * s * d * d);
    if (!(arg > 0.0f)) return 0.0f;
    return (std::sqrt(arg) - v) / (6.0f * b);
}

double wpnd_depth(double v, double w, double s, double b) {
    double d = 0.1;
    for (int it = 0; it < kMaxNewton; ++it) {
        const double f = b * w * w * d + (1.0 + b) * s * w * d * d + (4.0 / 3.0) * s * s * d * d * d - v;
        const double df = (4.0 * s * s * d + 2.0 * (1.0 + b) * s * w) * d + b * w * w;
        if (!(df > 0.0)) break;
        d -= f / df;
        if (!(std::fabs(f) > kVolumeTolerance)) return std::max(0.0, d);
    }
    fatal("wet pond: no depth found for a volume of " + std::to_string(v) + " in a pond " + std::to_string(w) +
          " wide");
}

float pipe_discharge(const Parm& p, int n, float h) {
    const float dia = p.wtp_pdia(n);
    const float area = 3.14159f * 0.25f * (3.2808f * dia) * (3.2808f * dia);
    const float loss = 29.0f * p.wtp_pmann(n) * p.wtp_pmann(n) * p.wtp_plen(n) / std::pow(0.8202f * dia, 1.33f) + 1.0f +
                       p.wtp_ploss(n);
    return area * std::sqrt(211.28354f * std::max(0.0f, h) / loss) / 35.31f;
}

float ext_dpth(const Parm& p, int n, int loc) {
    // Runoff of the design storm by the curve-number method, inches; a
    // curve number of 0 or less gives none.
    float fa[40] = {};
    const float cn = p.sub_cn2(n);
    if (cn > 0.0f) {
        const float smx = 1000.0f / cn - 10.0f;
        const float ia = 0.2f * smx;
        for (int i = 0; i < 40; ++i) {
            const float rain = kCumRain[i];
            const float den = rain + 0.8f * smx;
            fa[i] = rain < ia || !(den > 0.0f) ? 0.0f : (rain - ia) * (rain - ia) / den;
        }
    }
    // Design pond (ft): bottom width from the permanent pool, side slope
    // 4, length-width ratio 2; outlet pipe of the design values.
    const float o = (std::sqrt(19684.092f - 4.0f * (5828.2f - 2.5425634f * p.wtp_pvol(n))) - 140.3f) * 0.5f;
    const float d1 = 3.2808f * p.wtp_pdia(n);
    const float rd = 0.8202f * d1;
    const float ap = 0.7853975f * (3.2808f * d1) * (3.2808f * d1);
    const float k = 1.0f + p.wtp_ploss(n) + 29.0f * (3.2808f * p.wtp_plen(n)) * p.wtp_pmann(n) * p.wtp_pmann(n) /
                              std::pow(rd, 1.33f);
    const double da = p.subdr_km(loc);
    const double kd = k;
    const double apd = ap;
    double vs = 0.0;
    double dmax = 0.0;
    for (int i = 1; i <= 40; ++i) {
        const double dv = i >= 2 ? static_cast<double>(fa[i - 1] - fa[i - 2]) * 897000.0 * da : 0.0;  // ft3
        vs = std::max(0.0, vs) + dv;
        const double dd = wpnd_depth(vs, o, 4.0, 2.0);
        dmax = std::max(dmax, dd);
        const double qd = std::sqrt(211.28354 * dd / kd) * apd / 35.31 * 10593.0;
        vs -= std::min(vs, qd);
    }
    return static_cast<float>(dmax / 3.2808);
}

void wet_pond(Parm& p) {
    const int n = p.inum1;
    const int loc = p.ihout;
    if (p.iyr < p.wtp_iyr(n) || (p.iyr == p.wtp_iyr(n) && p.i_mo < p.wtp_imo(n))) return;
    if (p.wtp_dim(n) == 0) design(p, n, loc);

    Basin bs;
    bs.w = wtp_width(p, n);
    bs.b = p.wtp_lenwdth(n);
    bs.s = p.wtp_sdslope(n);
    // Given shapes are checked at start-up; the design shape always holds.
    if (!(bs.w > 0.0)) return;
    const double pool = p.wtp_pdepth(n);
    const double vpool = p.wtp_pvol(n);
    const double full = bs.volume(pool + static_cast<double>(p.wtp_extdepth(n)));

    const double idt = p.idt;
    const double steps = std::max(1, p.nstep);
    const double c0 = p.wtp_sede(n);
    const double dp = 0.1 * static_cast<double>(p.wtp_dp(n));
    const double dd = dp * dp;
    const double decay = std::exp(-0.007667 * idt / 60.0 * dp);
    const double eff = p.wtp_hydeff(n);
    const double kbed = p.wtp_k(n);
    const double evap = static_cast<double>(p.wtp_evrsv(n)) * static_cast<double>(p.sub_pet(n)) / 1000.0 / steps;  // m per step
    double v = p.wtp_qi(n);
    double ms = static_cast<double>(p.wtp_sedi(n)) * v / 1.0e6;  // solids held, t

    for (int k = 1; k <= p.nstep; ++k) {
        const double qin = p.hhvaroute(2, loc, k);
        const double sin = p.hhvaroute(3, loc, k);
        const double v0 = v;
        v += qin;
        const practice::Spill<double> spill = practice::spill_over(v, full, qin, sin, v0, ms);
        const double bypass = spill.water;
        const double sb = spill.solids;
        ms += sin - sb;
        double out = 0.0;  // outlet flow, m3
        double co = 0.0;   // its concentration, mg/L
        if (v > 1.0e-6) {
            const double c = ms / v * 1.0e6;  // what the pond holds, mg/L
            const double least = std::min(c, c0);  // settling stops at the equilibrium
            const double d = wpnd_depth(v, bs.w, bs.s, bs.b);
            const double head = std::max(d - pool, 0.0);
            if (head > 0.0) {
                const double rate = p.wtp_stagdis(n) == 1 ? outlet_rating(p, n, static_cast<float>(d))
                                                          : pipe_discharge(p, n, static_cast<float>(head));  // m3/s
                out = std::max(0.0, std::min(v - vpool, rate * 60.0 * idt));
            }
            const double surface = bs.surface(d);
            const double seep = kbed / 1000.0 / 60.0 * idt * bs.wetted(d);
            const double ev = evap * surface;
            const double avail = v - out + static_cast<double>(p.sub_subp_dt(n, k)) / 1000.0 * surface;
            v = std::max(0.0, avail - (seep + ev) * practice::loss_share(seep + ev, avail));

            double c1 = c;
            if (out > 0.0) {
                const double t = p.sub_hhwtmp(n, k);
                const double nu = (((0.0006 - 0.000003 * t) * t - 0.0469) * t + 1.7517) * 0.01;
                const double q = out / idt / 60.0 / surface;  // overflow rate, m/s
                if (eff > 0.0 && nu > 0.0) c1 = c * std::pow(1.0 + 61.040005 / nu * dd / (100.0 * eff * q), -eff);
                c1 = std::max(c1, least);
            } else if (c > c0) {
                c1 = c0 + (c - c0) * decay;
            }
            co = c1;
            // The rain of the step dilutes what stays; nothing is made.
            ms = std::max(0.0, std::min(v * 1.0e-6 * c1, ms - out * 1.0e-6 * co));
        }
        p.hhvaroute(2, loc, k) = static_cast<float>(std::max(0.0, bypass + out));
        p.hhvaroute(3, loc, k) = static_cast<float>(std::max(0.0, sb + out * 1.0e-6 * co));
    }
    p.wtp_qi(n) = static_cast<float>(v);
    p.wtp_sedi(n) = static_cast<float>(v > 1.0e-6 ? ms / v * 1.0e6 : 0.0);
}

}  // namespace zelk
