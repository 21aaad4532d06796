// Precipitation generator.
//
// pgen(j): a first-order Markov chain decides whether the day is wet
// (wet-after-dry or wet-after-wet probability of the month, by yesterday's
// state npcp(j)); a wet day's amount comes from a skewed normal (idist 0)
// or a mixed exponential distribution of the subbasin's monthly wet-day
// statistics, at least 0.1 mm.
//
// pgenhr(j): spreads a day's amount R over the steps of the day as one
// storm whose intensity rises exponentially to its peak and falls
// exponentially after it. The peak half-hour share al5 sets the peak
// intensity; the storm lasts until 99% of each limb has fallen, at most 24
// hours.
//
// Reads: hru_sub, i_mo, npcp, pr_w, pcf, pcp_stat, the month terms wgn_g6,
// wgn_sd2g, wgn_pmx, idist, rexp, ievent, pcpsim, amp_r, tconc (h), idt
// (minutes), nstep; the streams rndseed, idg, rnd3.
// Writes: subp(j) (mm), rainsub(j, 1..nstep) (mm per step), al5, rnd3(j).
#include <algorithm>
#include <cmath>

#include "land/random.h"
#include "land/weather.h"
#include "state/parm.h"

namespace zelk {

namespace {

constexpr float kWetFloor = 0.1f;     // least rain of a generated wet day, mm
constexpr float kStormFloor = 0.01f;  // least day's rain that is spread over the steps, mm
constexpr float kLimbTail = 4.605f;   // -ln(0.01): a limb ends when 99% of its rain has fallen
constexpr int kStormShapeSeed = 8;    // the private draw of the share of rain before the peak

// Share of the storm's rain that falls before its peak: one triangular
// draw on a generator that starts from the same seed for every storm.
float prepeak_share() {
    int seed = kStormShapeSeed;
    return atri(0.05f, 0.25f, 0.95f, seed);
}

}  // namespace

void pgen(Parm& p, int j) {
    const int s = p.hru_sub(j);
    const int m = p.i_mo;

    const float u = aunif(p.rndseed(p.idg(1), j));
    if (u <= p.pr_w(p.npcp(j), m, s)) {
        const float v = aunif(p.rndseed(p.idg(3), j));
        float a;
        if (p.idist != 0) {
            a = std::pow(-std::log(v), p.rexp) * p.wgn_pmx(s);
        } else {
            const float z = dstn1(p.rnd3(j), v);
            p.rnd3(j) = v;
            const float g6 = p.wgn_g6(s);
            const float x = (z - g6) * g6 + 1.0f;
            a = p.pcf(m, s) * (p.pcp_stat(m, 1, s) + p.wgn_sd2g(s) * (x * x * x - 1.0f));
        }
        p.subp(j) = std::max(kWetFloor, a);
    } else {
        p.subp(j) = 0.0f;
    }

    // A value generated for a missing measurement is spread by the reader.
    if (p.ievent > 0 && p.subp(j) >= kStormFloor && p.pcpsim == 2) pgenhr(p, j);
}

void pgenhr(Parm& p, int j) {
    const int s = p.hru_sub(j);
    const int m = p.i_mo;
    const float rain = p.subp(j);
    const int nstep = p.nstep;

    // Peak half-hour share of the day's rain, and the peak intensity, mm/h.
    p.al5 = atri(0.02083f, p.amp_r(m, s), 1.0f - expo(-125.0f / (rain + 5.0f)), p.rndseed(10, j));
    const float tc = p.tconc(j);
    const float lnr = std::log(1.0f - p.al5);
    float peak = tc > 0.0f ? (1.0f - expo(2.0f * tc * lnr)) * rain / tc : 0.0f;
    // Without a time of concentration (or one so short that the intensity
    // rounds away) the intensity is its limit for a vanishing one.
    if (!(peak > 0.0f)) peak = -2.0f * lnr * rain;

    const float f = prepeak_share();
    const float limbs = f / kLimbTail + (1.0f - f) / kLimbTail;
    float dur = rain / (peak * limbs);  // storm duration, h
    if (dur > 24.0f) {
        peak = rain / (24.0f * limbs);
        dur = 24.0f;
    }
    const float r1 = f * dur / kLimbTail;           // rise time constant, h
    const float r2 = (1.0f - f) * dur / kLimbTail;  // fall time constant, h
    const float tp = 60.0f * f * dur;               // peak time, minutes
    const float before = f * rain;                  // rain before the peak, mm

    // Cumulative rain at the end of each step, minus what earlier steps hold.
    const int idt = p.idt;
    int t = idt;
    int k = 1;
    float q = 0.0f;
    const int rise_end = static_cast<int>(tp);
    while (t < rise_end && k <= nstep) {
        const float c = before - peak * r1 * (1.0f - std::exp((static_cast<float>(t) - tp) / (60.0f * r1)));
        p.rainsub(j, k) = c - q;
        q = c;
        ++k;
        t += idt;
    }
    const int fall_end = static_cast<int>(60.0f * dur);
    while (t < fall_end && k <= nstep) {
        const float c = before + peak * r2 * (1.0f - std::exp((tp - static_cast<float>(t)) / (60.0f * r2)));
        p.rainsub(j, k) = c - q;
        q = c;
        ++k;
        t += idt;
    }
    if (q < rain && k <= nstep) p.rainsub(j, k) = rain - q;
}

}  // namespace zelk
