// Runoff lag, peak rate and transmission losses.
//
// surfst_h2o reads: surfq (mm), hhqday (mm per step), ubnrunoff, brt,
// ievent, nstep; writes surf_bs(1, j), hhsurf_bs(1, j, k), hhqday, qday (mm).
// alph reads: precipday, snomlt, ovrlnd, subp (mm), precipdt, amp_r, i_mo,
// ised_det, idt, the stream idg(6) of rndseed; writes al5.
// pkq reads: tconc (h), qday (mm), hru_km (km2), al5; writes peakr (m3/s).
// tran reads: ch_k(1, s) (mm/h), ch_w(1, s) (m), ch_l1 (km), hru_km; writes
// qday (mm), peakr (m3/s), tloss (mm).
#include "land/peak.h"

#include <algorithm>
#include <cmath>

#include "land/random.h"
#include "state/parm.h"

namespace zelk {
namespace {

constexpr float kMinHalfHour = 0.02083f;  // half an hour of an even day's rain

// Rain of the n steps from element `first` of the step water a, each step
// less its share `take` of melt and run-on.
float window_sum(const Array1<float>& a, int first, int n, float take) {
    float sum = 0.0f;
    for (int k = first; k < first + n; ++k) sum += std::max(0.0f, a(k) - take);
    return sum;
}

}  // namespace

void surfst_h2o(Parm& p, int j) {
    if (p.ievent == 0 || p.nstep <= 0) {
        const float store = std::max(0.000001f, p.surf_bs(1, j) + p.surfq(j));
        p.qday = p.brt(j) * store;
        p.surf_bs(1, j) = store - p.qday;
        return;
    }
    float store = p.hhsurf_bs(1, j, p.nstep);
    float q = 0.0f;
    for (int k = 1; k <= p.nstep; ++k) {
        store = std::max(0.0f, store + p.hhqday(k));
        p.hhqday(k) = p.brt(j) * store;
        store -= p.hhqday(k);
        p.hhsurf_bs(1, j, k) = store;
        q += p.hhqday(k);
    }
    for (int k = 1; k <= p.nstep; ++k) q += p.ubnrunoff(k);
    p.qday = q;
}

void alph(Parm& p, int j, int isel) {
    const int s = isel > 0 ? isel : p.hru_sub(j);
    // Steps of more than half an hour (or a sub-daily run without steps)
    // draw the share as daily runs do.
    const bool steps = p.ievent == 1 && p.idt > 0 && p.idt <= 30 && p.nstep > 0;
    if (p.ievent == 0 || (p.ievent == 1 && !steps)) {
        const float r = isel > 0 ? std::max(0.0f, p.sub_precip(isel) - p.sub_snom(isel))
                                 : std::max(0.0f, std::max(0.0f, p.precipday - p.snomlt) - p.ovrlnd(j));
        const float upper = 1.0f - expo(-125.0f / (r + 5.0f));
        if (p.ised_det == 0) {
            p.al5 = atri(kMinHalfHour, p.amp_r(p.i_mo, s), upper, p.rndseed(p.idg(6), j));
        } else {
            p.al5 = p.amp_r(p.i_mo, s);
        }
    } else if (p.ievent == 1) {
        // Largest rain of any half hour: windows of kk steps over the step
        // water without its share of melt and run-on.
        const int kk = 30 / p.idt;
        const float take = (p.snomlt + p.ovrlnd(j)) / static_cast<float>(p.nstep);
        for (int first = 1; first + kk - 1 <= p.nstep + 1; ++first) {
            p.al5 = std::max(p.al5, window_sum(p.precipdt, first, kk, take));
        }
        p.al5 = p.subp(j) > 0.01f ? std::min(0.99f, p.al5 / p.subp(j)) : kMinHalfHour;
    }
}

void pkq(Parm& p, int j, int isel) {
    const float tc = isel > 0 ? p.sub_tc(isel) : p.tconc(j);
    const float q = isel > 0 ? p.sub_qd(isel) + p.sub_tran(isel) : p.qday;
    const float km = isel > 0 ? p.sub_km(isel) : p.hru_km(j);
    // Without a time of concentration no peak can be formed.
    if (tc <= 0.0f) {
        p.peakr = 0.0f;
        return;
    }
    const float frac_tc = 1.0f - expo(2.0f * tc * std::log(1.0f - p.al5));
    p.peakr = frac_tc * q / tc * km / 3.6f;
}

void tran(Parm& p, int j) {
    const int s = p.hru_sub(j);
    const float chk = p.ch_k(1, s);
    if (chk <= 0.0f) return;

    const float q0 = p.qday;
    const float vol = p.qday * p.hru_km(j) * 1000.0f;  // m3
    // No volume, no peak or no duration: no flow in the channel, no loss.
    if (vol <= 0.0f || p.peakr <= 0.0f) {
        p.tloss = 0.0f;
        return;
    }
    const float dt = std::min(24.0f, vol / (3600.0f * p.peakr));  // flow duration, h
    if (dt <= 0.0f) {
        p.tloss = 0.0f;
        return;
    }
    const float xx = 2.6466f * chk * dt / vol;
    if (xx >= 1.0f) {
        p.tloss = 0.0f;
        return;
    }
    const float z = -2.22f * std::log(1.0f - xx);
    const float b1 = 1.0f - std::exp(-0.4905f * z);
    const float r2 = -z * p.ch_w(1, s) * p.ch_l1(j);
    if (b1 < 0.0f || r2 < -30.0f) {
        p.qday = 0.0f;
        p.peakr = 0.0f;
    } else {
        const float ex = std::exp(r2);
        const float loss = b1 > 0.01f ? -0.2258f * chk * dt / b1 * (1.0f - ex) : 0.0f;
        if (vol > -loss / ex) {
            p.qday = std::max(0.0f, (ex * vol + loss) / (p.hru_km(j) * 1000.0f));
            p.peakr = p.qday > 0.0f
                          ? std::max(0.0f, ex * p.peakr + (loss - (1.0f - ex) * vol) / (3600.0f * dt))
                          : 0.0f;
        } else {
            p.qday = 0.0f;
            p.peakr = 0.0f;
        }
    }
    p.tloss = q0 - p.qday;
    if (p.qday > q0) {
        p.qday = q0;
        p.tloss = 0.0f;
    }
    // In sub-daily runs the steps (pervious and impervious runoff) lose
    // their share too: the lost water goes to the aquifers, not to the
    // stream as well.
    if (p.ievent > 0 && p.tloss > 0.0f) {
        const float kept = p.qday / q0;
        for (int k = 1; k <= p.nstep; ++k) {
            p.hhqday(k) *= kept;
            p.ubnrunoff(k) *= kept;
        }
    }
}

}  // namespace zelk
