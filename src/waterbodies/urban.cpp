// Urban build-up and wash-off, the regional regression of storm loads and
// street sweeping.
//
// Reads:  urblu(j), iurban(j), fimp, dirtmx (kg per km of curb), thalf
//         (days), urbcoef (per mm), curbden (km/ha), tnconc, tno3conc, tpconc
//         (mg/kg) of the urban land type; precipday, surfq(j) (mm), peakr
//         (m3/s), al5, tconc(j) (h), hru_km(j) (km2), hru_ha(j) (ha),
//         ireg(subbasin); sub-daily: ubnrunoff(k) (mm), idt (min), nstep,
//         iida, isweep(j), phusw(j), igro(j), phuacc(j), phubase(j).
// Writes: twash(j) (days of build-up equivalent to the curb load), nsweep(j),
//         al5 (an exact 0 becomes 1e-6); sedyld(j) and its classes (t);
//         sedorgn, surqno3, sedorgp, surqsolp (kg/ha); ubntss(k) (t).
//
// The curb load after t days of build-up is D = dirtmx t / (t + thalf); a
// wash-off leaves the share e of it, and the build-up time is re-derived
// from what is left, so that the next build-up starts from that load.
#include <algorithm>
#include <cmath>

#include "state/parm.h"
#include "waterbodies/urban.h"

namespace zelk {

namespace {

constexpr float kMinDepth = 0.1f;         // mm of rain or runoff that start urban loads
constexpr float kMinStepRate = 0.025f;    // mm/h of step urban runoff that washes the curbs
constexpr float kMinLoad = 1.0e-6f;       // kg/km of curb below which the curbs are clean
constexpr float kMgPerKg = 1.0e6f;        // mg/kg concentrations of the solids
constexpr float kTonnesPerKg = 0.001f;
constexpr float kMinutesPerDay = 1440.0f;

// Regression coefficients b0 .. b4 by constituent (1 .. 4) and
// precipitation region (1 .. 3).
constexpr float kBeta[4][3][5] = {
    {{407.0f, 0.626f, 0.71f, 0.379f, 1.518f},
     {151.0f, 0.823f, 0.726f, 0.564f, 1.451f},
     {102.0f, 0.851f, 0.601f, 0.528f, 1.978f}},
    {{1778.0f, 0.867f, 0.728f, 0.157f, 2.367f},
     {812.0f, 1.236f, 0.436f, 0.202f, 1.938f},
     {97.7f, 1.002f, 1.009f, 0.837f, 2.818f}},
    {{20.2f, 0.825f, 1.07f, 0.479f, 1.258f},
     {4.04f, 0.936f, 0.937f, 0.692f, 1.373f},
     {1.66f, 0.703f, 0.465f, 0.521f, 1.845f}},
    {{1.725f, 0.884f, 0.826f, 0.467f, 2.13f},
     {0.697f, 1.008f, 0.628f, 0.469f, 1.79f},
     {1.618f, 0.954f, 0.789f, 0.289f, 2.247f}},
};

float blend(float x, float f, float urban_load) { return x * (1.0f - f) + f * urban_load; }

// Curb load (kg/km) after twash days of build-up. A type without build-up
// capacity holds nothing.
float curb_load(const Parm& p, int lu, float twash) {
    const float t = twash + p.thalf(lu);
    if (!(p.dirtmx(lu) > 0.0f) || !(t > 0.0f)) return 0.0f;
    return p.dirtmx(lu) * twash / t;
}

// Days of build-up that give the curb load r. A load at the capacity (only
// reached by rounding) keeps the build-up time it has.
float buildup_time(const Parm& p, int lu, float r, float twash) {
    if (!(p.dirtmx(lu) > r)) return twash;
    return p.thalf(lu) * r / (p.dirtmx(lu) - r);
}

// Wash-off leaving the share e of the curb load: updates twash(j) and
// returns the solids washed off, kg/ha.
float wash_off(Parm& p, int j, int lu, float e) {
    const float d = curb_load(p, lu, p.twash(j));
    float r = std::min(1.0f, e) * d;
    if (r < kMinLoad) r = 0.0f;
    p.twash(j) = buildup_time(p, lu, r, p.twash(j));
    return std::max(0.0f, (d - r) * p.curbden(lu));
}

// Nitrate and organic N, soluble and particulate P carried by w kg/ha of
// washed solids, kg/ha.
struct SolidsNutrients {
    float no3 = 0.0f, orgn = 0.0f, orgp = 0.0f, solp = 0.0f;
};

SolidsNutrients solids_nutrients(const Parm& p, int lu, float w) {
    SolidsNutrients s;
    s.no3 = p.tno3conc(lu) * w / kMgPerKg;
    s.orgn = p.tnconc(lu) * w / kMgPerKg - s.no3;
    const float tp = p.tpconc(lu) * w / kMgPerKg;
    s.orgp = 0.75f * tp;
    s.solp = 0.25f * tp;
    return s;
}

// Urban solids w0 (t) blended into the total and the silt; the other
// classes are scaled.
void blend_sediment(Parm& p, int j, float f, float w0) {
    p.sedyld(j) = blend(p.sedyld(j), f, w0);
    p.silyld(j) = blend(p.silyld(j), f, w0);
    p.sanyld(j) *= 1.0f - f;
    p.clayld(j) *= 1.0f - f;
    p.sagyld(j) *= 1.0f - f;
    p.lagyld(j) *= 1.0f - f;
}

void regression_loads(Parm& p, int j, int lu) {
    if (!(p.precipday > kMinDepth && p.surfq(j) > kMinDepth)) return;
    const float area = 100.0f * p.hru_km(j);  // ha
    if (!(area > 0.0f)) return;
    const float f = p.fimp(lu);
    const float sed = regres(p, j, 2);
    const float n = regres(p, j, 3) / area;
    const float ph = regres(p, j, 4) / area;
    blend_sediment(p, j, f, kTonnesPerKg * sed);
    p.sedorgn(j) = blend(p.sedorgn(j), f, 0.7f * n);
    p.surqno3(j) = blend(p.surqno3(j), f, 0.3f * n);
    p.sedorgp(j) = blend(p.sedorgp(j), f, 0.75f * ph);
    p.surqsolp(j) = blend(p.surqsolp(j), f, 0.25f * ph);
}

// Remaining share of the curb load after a day's storm: the storm lasts as
// long as its wettest half hour takes to carry 99 % of the day's rain, plus
// the time of concentration, at most a day.
float daily_remaining_share(Parm& p, int j, int lu) {
    if (p.al5 == 0.0f) p.al5 = 1.0e-6f;
    float t = p.tconc(j);
    if (p.al5 < 1.0f) t += 4.605f / (-2.0f * std::log(1.0f - p.al5));
    const float hours = std::min(24.0f, t);
    float x = 0.0f;
    if (p.hru_km(j) > 0.0f) x = p.urbcoef(lu) * 3.6f * p.peakr / p.hru_km(j) * hours;
    return std::exp(-std::clamp(x, 0.0f, 24.0f));
}

void buildup_washoff(Parm& p, int j, int lu) {
    if (p.surfq(j) <= kMinDepth) {
        p.twash(j) += 1.0f;
        return;
    }
    const float f = p.fimp(lu);
    const float w = wash_off(p, j, lu, daily_remaining_share(p, j, lu));
    blend_sediment(p, j, f, kTonnesPerKg * w * p.hru_ha(j));
    const SolidsNutrients s = solids_nutrients(p, lu, w);
    p.surqno3(j) = blend(p.surqno3(j), f, s.no3);
    p.sedorgn(j) = blend(p.sedorgn(j), f, s.orgn);
    p.sedorgp(j) = blend(p.sedorgp(j), f, s.orgp);
    p.surqsolp(j) = blend(p.surqsolp(j), f, s.solp);
}

// A sweep is due from the sweeping day of the year on, or once the heat
// units of the land cover pass the sweeping share.
bool sweep_due(const Parm& p, int j) {
    if (p.isweep(j) > 0 && p.iida >= p.isweep(j)) return true;
    const float phu = p.igro(j) == 1 ? p.phuacc(j) : p.phubase(j);
    return p.phusw(j) > 1.0e-4f && p.phusw(j) < phu;
}

}  // namespace

float regres(Parm& p, int j, int icon) {
    const int region = p.ireg(p.hru_sub(j));
    if (icon < 1 || icon > 4 || region < 1 || region > 3) return 0.0f;
    const float* b = kBeta[icon - 1][region - 1];
    const float f = p.fimp(p.urblu(j));
    return b[0] * std::pow(p.precipday / 25.4f, b[1]) * std::pow(p.hru_km(j) * f / 2.589f, b[2]) *
           std::pow(100.0f * f + 1.0f, b[3]) * b[4] / 2.205f;
}

void urban(Parm& p, int j) {
    const int lu = p.urblu(j);
    if (lu <= 0 || p.iurban(j) == 0) return;
    if (p.iurban(j) == 1) {
        regression_loads(p, j, lu);
    } else {
        buildup_washoff(p, j, lu);
    }
}

void urbanhr(Parm& p, int j) {
    const int lu = p.urblu(j);
    if (lu <= 0 || p.iurban(j) == 0 || p.idt <= 0) return;
    const float f = p.fimp(lu);
    const float step_hours = static_cast<float>(p.idt) / 60.0f;
    bool first = true;
    for (int k = 1; k <= p.nstep; ++k) {
        const float rate = p.ubnrunoff(k) / step_hours;  // mm/h
        if (rate > kMinStepRate && p.surfq(j) > kMinDepth) {
            const float e = std::exp(-std::max(0.0f, p.urbcoef(lu) * rate * step_hours));
            const float w = wash_off(p, j, lu, e);
            p.ubntss(k) = kTonnesPerKg * p.hru_ha(j) * w * f;
            if (first) {
                p.surqno3(j) *= 1.0f - f;
                p.sedorgn(j) *= 1.0f - f;
                p.sedorgp(j) *= 1.0f - f;
                p.surqsolp(j) *= 1.0f - f;
                first = false;
            }
            const SolidsNutrients s = solids_nutrients(p, lu, w);
            p.surqno3(j) += f * s.no3;
            p.sedorgn(j) += f * s.orgn;
            p.sedorgp(j) += f * s.orgp;
            p.surqsolp(j) += f * s.solp;
        } else {
            p.twash(j) += static_cast<float>(p.idt) / kMinutesPerDay;
            if (sweep_due(p, j)) sweep(p, j);
        }
    }
    if (p.surfq(j) < kMinDepth && sweep_due(p, j)) sweep(p, j);
}

void sweep(Parm& p, int j) {
    const int lu = p.urblu(j);
    if (lu <= 0) return;
    float d = curb_load(p, lu, p.twash(j));
    if (d < kMinLoad) d = 0.0f;
    p.twash(j) = buildup_time(p, lu, d, p.twash(j));
    p.nsweep(j) += 1;
}

}  // namespace zelk
