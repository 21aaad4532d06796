// Small pieces shared by the storage routines of the structural practices
// and the reach-outlet ponds.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "state/parm.h"
#include "support/fatal.h"
#include "waterbodies/structural.h"

namespace zelk::practice {

// Area of subbasin isub, ha.
inline float subbasin_ha(const Parm& p, int isub) { return p.da_ha * p.sub_fr(isub); }

// Rain of step t (1..nstep) on the subbasin's last HRU, mm (the step rain
// of an HRU is kept one element on).
inline float step_rain(const Parm& p, int t) { return p.precipdt(t + 1); }

// Settling rate of suspended solids in still water of depth d m, per day:
// 41.1 d^-0.999, at most 134.8 (reached at about 0.3 m and below).
template <class T>
T settling_rate(T d) {
    if (!(d > T(0.3))) return T(134.8);
    return std::min(T(134.8), T(41.1) * std::pow(d, T(-0.999)));
}

// Sediment carried by water b spilled from a store that took in water q
// with sediment sin on top of water v0 holding sediment m0: the inflow's
// concentration for the part of the spill up to q, the store's beyond it.
template <class T>
T spill_sediment(T b, T q, T sin, T v0, T m0) {
    if (!(b > T(0))) return T(0);
    T y = T(0);
    if (q > T(0)) y += sin * std::min(b, q) / q;
    if (b > q && v0 > T(0)) y += m0 * std::min(T(1), (b - q) / v0);
    return y;
}

// Water and solids spilled by a store over its capacity.
template <class T>
struct Spill {
    T water = T(0);
    T solids = T(0);
};

// The store v (holding v0 and m0 of solids before the step's inflow q with
// solids sin) is cut to its capacity cap; the excess spills.
template <class T>
Spill<T> spill_over(T& v, T cap, T q, T sin, T v0, T m0) {
    Spill<T> s;
    if (v > cap) {
        s.water = v - cap;
        s.solids = spill_sediment(s.water, q, sin, v0, m0);
        v = cap;
    }
    return s;
}

// Outflow rate (m3/s) of a stage-discharge relation of form 1 .. 5 at depth
// h with coefficients a, b, c, exponent e and intercept i: a e^(e h) + i,
// a h + i, a ln h + i, ((a h + b) h + c) h + i, a h^e + i; any other form
// gives 0. The forms with ln h and h^e take the intercept alone at depth 0.
template <class T>
T rating_rate(int form, T a, T b, T c, T e, T i, T h) {
    switch (form) {
        case 1: return a * std::exp(e * h) + i;
        case 2: return a * h + i;
        case 3: return h > T(0) ? a * std::log(h) + i : i;
        case 4: return ((a * h + b) * h + c) * h + i;
        case 5: return h > T(0) ? a * std::pow(h, e) + i : i;
        default: return T(0);
    }
}

// Water balance losses lg (the sum of the step's losses) taken from what is
// there, avail: the share of each loss that can be met.
template <class T>
T loss_share(T lg, T avail) {
    if (!(lg > avail)) return T(1);
    return avail > T(0) ? avail / lg : T(0);
}

// A unit whose surface is not smaller than its subbasin cannot be placed.
[[noreturn]] inline void unit_too_large(const char* what, int isub, int k, double a, double area_ha) {
    fatal(std::string(what) + " " + std::to_string(k) + " of subbasin " + std::to_string(isub) + " covers " +
          std::to_string(a) + " m2, not less than the subbasin's " + std::to_string(area_ha * 10000.0) + " m2");
}

// The unit passes its inflow by untreated (a unit without surface).
inline void pass_by(const Parm& p, BmpSeries& w, BmpSeries& s, int by) {
    for (int t = 1; t <= p.nstep; ++t) {
        for (int c = 2; c <= 3; ++c) {
            w(c, t) = 0.0f;
            s(c, t) = 0.0f;
        }
        w(by, t) = w(1, t);
        s(by, t) = s(1, t);
    }
}

}  // namespace zelk::practice
