// Green & Ampt infiltration of the sub-daily steps (Mein-Larson form).
//
// Reads: nstep, idt (min), precipdt (mm; step k in element k + 1),
// sol_k(1, j) (mm/h), cnday, sol_por(1, j), sol_sw, sol_sumfc (mm), wfsh
// (mm), iurban, urblu, fcimp, abstinit (mm), swtrg, newrti (mm/h).
// Writes: hhqday(k), ubnrunoff(k), surfq(j) (mm), swtrg, newrti.
#include <algorithm>
#include <cmath>

#include "land/runoff.h"
#include "state/parm.h"

namespace zelk {
namespace {

constexpr float kTolerance = 0.001f;    // mm: fixed-point iteration ends here
constexpr int kMaxIterations = 10000;   // the iteration contracts; this only bounds it
constexpr float kDryStartRate = 2000.0f;  // mm/h: no ponding on the first steps of a dry day
constexpr float kWetDay = 12.0f;        // mm of water that makes the next day start wet

// Effective conductivity of the top layer, mm/h, lowered as the curve
// number rises; never below 0.001 mm/h (nor for a layer that conducts
// nothing).
float effective_conductivity(const Parm& p, int j) {
    const float k = p.sol_k(1, j);
    if (k <= 0.0f) return 0.001f;
    const float ke = 56.82f * std::pow(k, 0.286f) / (1.0f + 0.051f * std::exp(0.062f * p.cnday(j))) - 2.0f;
    return ke <= 0.0f ? 0.001f : ke;
}

// Cumulative infiltration at the end of a ponded step from f0 at its start:
// F = f0 + kstep + psi ln((F + psi) / (f0 + psi)). Without suction the
// front moves at the conductivity alone.
float ponded_infiltration(float f0, float kstep, float psi) {
    if (psi <= 0.0f) return f0 + kstep;
    float f = f0 + kstep + psi * std::log((psi + kstep) / (psi + f0));
    if (std::fabs(f - kstep) <= kTolerance) return f;
    for (int it = 0; it < kMaxIterations; ++it) {
        const float next = f0 + kstep + psi * std::log((f + psi) / (f0 + psi));
        const bool done = std::fabs(next - f) <= kTolerance;
        f = next;
        if (done) break;
    }
    return f;
}

}  // namespace

void surq_greenampt(Parm& p, int j) {
    const float ke = effective_conductivity(p, j);

    // Moisture deficit of the wetting front and the starting rate.
    float deficit = 0.0f;
    float rate = 0.0f;
    if (p.swtrg(j) == 1) {
        p.swtrg(j) = 0;
        deficit = 0.00095f * p.sol_por(1, j);
        rate = p.newrti(j);
        p.newrti(j) = 0.0f;
    } else {
        const float fc = p.sol_sumfc(j);
        // A profile that holds no field-capacity water counts as at
        // field capacity.
        float rel = 0.999f;
        if (fc > 0.0f) {
            const float sw1 = p.sol_sw(j) >= fc ? 0.999f * fc : p.sol_sw(j);
            rel = sw1 / fc;
        }
        deficit = 0.95f * p.sol_por(1, j) * (1.0f - rel);
        rate = kDryStartRate;
    }
    const float psi = deficit * p.wfsh(j);
    const float dt = static_cast<float>(p.idt);
    const float kstep = ke * dt / 60.0f;

    const bool urban = p.iurban(j) >= 1;
    const float fimpv = urban ? p.fcimp(p.urblu(j)) : 0.0f;

    float cum_rain = 0.0f, cum_inf = 0.0f, cum_q = 0.0f;
    for (int s = 1; s <= p.nstep; ++s) {
        const float w = p.precipdt(s + 1);
        const float intensity = w * 60.0f / dt;
        cum_rain += w;
        if (rate < intensity) {
            cum_inf = ponded_infiltration(cum_inf, kstep, psi);
            const float q = cum_rain - cum_inf;
            p.hhqday(s) = std::max(0.0f, q - cum_q);
            cum_q = q;
        } else {
            cum_inf += w;
            if (cum_q <= 0.0f) cum_q = 0.0f;
        }
        if (urban) {
            p.ubnrunoff(s) = std::max(0.0f, (w - p.abstinit) * fimpv);
            p.hhqday(s) *= 1.0f - fimpv;
        }
        p.surfq(j) += p.hhqday(s) + p.ubnrunoff(s);
        rate = (psi / (cum_inf + 0.000001f) + 1.0f) * ke;
    }

    float day_water = 0.0f;
    for (int k = 1; k <= p.nstep + 1; ++k) day_water += p.precipdt(k);
    if (day_water > kWetDay) {
        p.swtrg(j) = 1;
        p.newrti(j) = rate;
    }
}

}  // namespace zelk
