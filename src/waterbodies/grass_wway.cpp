// Grassed waterway of an HRU.
//
// Reads: surfq(j) (mm), hru_km(j) (km2), the waterway's grwat_n, grwat_s
// (m/m), grwat_d (m), grwat_l (km), grwat_spcon, tc_gwat (h) and its
// hydraulic table wat_phi(1: full area m2, 5: full flow m3/s, 6: bottom
// width m, 9: full velocity m/s; j), hrupest, npmx.
// Writes: peakr (m3/s), rcharea (m2), rchdep (m), sdti (m3/s); scaled in
// place: sedyld and its classes (t), sedorgn, sedorgp, sedminpa, sedminps,
// surqno3, surqsolp (kg/ha), pst_surq, pst_sed (kg/ha), bactrop, bactrolp,
// bactsedp, bactsedlp; in sub-daily runs the steps' sediment hhsedy(j,
// step), ubntss (t) by the share of sedyld.
//
// The day's runoff V = 1000 hru_km surfq m3 is taken to pass in three
// hours, M = V / 10800 m3/s, with the peak 2 M / (1.5 tc_gwat). The flow
// depth is the first of 0.01, 0.02, ... m at which Manning's flow of the
// trapezoid (side slope 8, bottom width wat_phi(6)) reaches the peak, at
// most the waterway's depth; a peak above the full flow wat_phi(5) runs
// the waterway full. The grass above the water line, W = 8060.0005
// grwat_l (grwat_d - depth) m2, of which a fifth is wetted, reduces:
//   runoff    Rw = 95.6 - 10.79 ln G,  G = 1e6 surfq hru_km / (0.2 W)
//   sediment  Ew = 79 - 1.04 F + 0.213 Rw,  F = 1000 sedyld / (0.2 W)
// (0..100 %, both 0 without grass above the water, W of 1e-6 m2 or less).
// Of the sediment passing the grass, what exceeds the channel's transport
// capacity V grwat_spcon v^1.5 (v the flow velocity, at most wat_phi(9))
// deposits.
#include <algorithm>
#include <cmath>
#include <string>

#include "channel/hydraulics.h"
#include "state/parm.h"
#include "support/fatal.h"
#include "waterbodies/field_practices.h"
#include "waterbodies/impound_rules.h"
#include "waterbodies/practice_loads.h"

namespace zelk {

namespace {

constexpr float kSideSlope = 8.0f;
constexpr float kSideLength = 8.062258f;  // sqrt(1 + 8^2): wetted side per m of depth
constexpr float kDepthStep = 0.01f;       // m
constexpr int kMostSteps = 100000;        // no waterway is deeper than 1000 m
constexpr float kRunoffHours = 10800.0f;  // s: the day's runoff passes in three hours

// Depth search: the first depth in steps of 0.01 m whose Manning flow
// reaches the peak; the full waterway when none below its depth does.
void flow_depth(Parm& p, int j) {
    const float b = p.wat_phi(6, j);
    const float depth = p.grwat_d(j);
    p.rchdep = 0.0f;
    p.rcharea = 0.0f;
    p.sdti = 0.0f;
    for (int n = 1;; ++n) {
        const float d = kDepthStep * static_cast<float>(n);
        if (d >= depth) break;
        if (n > kMostSteps) {
            fatal(object_name(p, ObjectKind::hru, j) + ": the grassed waterway's depth of " + std::to_string(depth) +
                  " m is more than " + std::to_string(kMostSteps / 100) +
                  " m (or not a number): check the HRU's management and practice files, " +
                  files_to_check(p, ObjectKind::hru, j));
        }
        const float area = (kSideSlope * d + b) * d;
        const float perimeter = b + 2.0f * d * kSideLength;
        p.rchdep = d;
        p.rcharea = area;
        p.sdti = qman(area, area / perimeter, p.grwat_n(j), p.grwat_s(j));
        if (p.sdti >= p.peakr) return;
    }
    p.rchdep = depth;
    p.rcharea = p.wat_phi(1, j);
    p.sdti = p.wat_phi(5, j);
}

}  // namespace

void grass_wway(Parm& p, int j) {
    if (!(p.surfq(j) > 0.001f)) return;
    // Without roughness, slope or a time of concentration the waterway has
    // no flow to compute.
    if (!(p.grwat_n(j) > 0.0f) || !(p.grwat_s(j) > 0.0f) || !(p.tc_gwat(j) > 0.0f)) return;

    const float vol = 1000.0f * p.hru_km(j) * p.surfq(j);
    const float mean_rate = vol / kRunoffHours;
    p.peakr = 2.0f * mean_rate / (1.5f * p.tc_gwat(j));

    if (p.peakr > p.wat_phi(5, j)) {
        p.rcharea = p.wat_phi(1, j);
        p.rchdep = p.grwat_d(j);
        p.sdti = p.wat_phi(5, j);
    } else {
        flow_depth(p, j);
    }

    // Grass above the water line.
    const float side = 8060.0005f * p.grwat_l(j) * (p.grwat_d(j) - p.rchdep);
    float rw = 0.0f, ew = 0.0f;
    if (side > 1.0e-6f) {
        const float wetted = 0.2f * side;
        const float g = 1.0e6f * p.surfq(j) * p.hru_km(j) / wetted;
        const float f = 1000.0f * p.sedyld(j) / wetted;
        rw = g > 0.0f ? bounded_percent(95.6f - 10.79f * std::log(g)) : 100.0f;
        ew = bounded_percent(79.0f - 1.04f * f + 0.213f * rw);
    }

    const float v = p.rcharea > 1.0e-4f ? std::min(p.wat_phi(9, j), p.peakr / p.rcharea) : 0.001f;

    // Sediment past the grass, less what the channel cannot carry.
    const float before = p.sedyld(j);
    float past = before * (1.0f - ew / 100.0f);
    if (mean_rate > 1.0e-4f) {
        const float excess = past - vol * p.grwat_spcon(j) * v * std::sqrt(v);
        past -= std::min(past, std::max(0.0f, excess));
    }
    // The yield becomes what passed; the loads on sediment keep the share
    // of it in a yield of at least 1e-4 t.
    const float ratio = past / std::max(1.0e-4f, before);
    reduce_sediment(p, j, before > 0.0f ? past / before : 1.0f);
    for (float* x : {&p.sedorgn(j), &p.sedorgp(j), &p.sedminpa(j), &p.sedminps(j)}) *x *= ratio;
    p.surqno3(j) *= 1.0f - rw / 100.0f;
    p.surqsolp(j) *= 1.0f - rw / 100.0f;

    reduce_pesticides(p, j, 1.0f - rw / 100.0f, 1.0f - ew / 100.0f);
    reduce_bacteria(p, j, 1.0f - rw / 100.0f, ratio, false);
}

}  // namespace zelk
