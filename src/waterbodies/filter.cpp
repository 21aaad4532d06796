// Filter strips and the riparian buffer of an HRU (filter, filtw, buffer).
//
// Reads: surfq(j) (mm), hru_ha(j) (ha), hru_dafr(j), sol_k(1, j) (mm/h),
// vfsratio, vfscon, vfsch, filterw (m), trapeff, fsred, hrupest, npmx,
// curyr, nyskip.
// Writes, scaled in place: sedyld and the classes sanyld .. lagyld (t),
// sedorgn, sedorgp, sedminpa, sedminps, surqno3, surqsolp, latno3, no3gw
// (kg/ha), pst_surq, pst_sed (kg/ha), bactrop, bactrolp, bactsedp,
// bactsedlp; the basin sums sbactrop, sbactrolp, sbactsedp, sbactsedlp;
// in sub-daily runs the steps' sediment hhsedy(j, step), ubntss (t) by the
// share the day's sediment keeps.
//
// Strip of two sections (filter): with A the HRU area, section 1 of
// 0.9 A / vfsratio ha takes the spread flow of (1 - vfscon) A, section 2 of
// 0.1 A / vfsratio ha the concentrated flow of (1 - vfsch) vfscon A (the
// channelised share vfsch vfscon A passes untreated). Per section, with the
// runoff loading q (mm) and the sediment loading L (kg/m2):
//   runoff reduction    R = 75.8 - 10.8 ln q + 25.9 ln sol_k
//   sediment reduction  E = 79 - 1.04 L + 0.213 R
//   organic N 0.036 E^1.69, nitrate 39.4 + 0.584 R, particulate P 0.903 E,
//   soluble P 29.3 + 0.51 R,
// each held within 0..100 %, and the HRU's reduction is the mean over the
// contributing areas (the untreated share counting 0). A section without
// runoff reduces all (100 %); a top soil without conductivity takes the
// runoff reduction to 0.
#include <algorithm>
#include <cmath>

#include "state/parm.h"
#include "waterbodies/field_practices.h"
#include "waterbodies/impound_rules.h"
#include "waterbodies/practice_loads.h"

namespace zelk {

namespace {

// The reductions (percent) of one strip section.
struct StripReductions {
    float runoff = 0.0f, sediment = 0.0f, orgn = 0.0f, no3 = 0.0f, partp = 0.0f, solp = 0.0f;
};

float runoff_reduction(float q, float k) {
    if (!(q > 0.0f)) return 100.0f;  // no runoff reaches the section
    if (!(k > 0.0f)) return 0.0f;    // nothing infiltrates
    return bounded_percent(75.8f - 10.8f * std::log(q) + 25.9f * std::log(k));
}

// Section of `strip` ha receiving the runoff and sediment of `drain` ha.
StripReductions section(float surfq, float sed_t_per_ha, float k, float drain, float strip) {
    StripReductions r;
    const float q = surfq * drain / strip;                                       // mm
    const float load = 1000.0f * drain * sed_t_per_ha / (10000.0f * strip);       // kg/m2
    r.runoff = runoff_reduction(q, k);
    r.sediment = bounded_percent(79.0f - 1.04f * load + 0.213f * r.runoff);
    r.orgn = bounded_percent(0.036f * std::pow(r.sediment, 1.69f));
    r.no3 = bounded_percent(39.4f + 0.584f * r.runoff);
    r.partp = bounded_percent(0.903f * r.sediment);
    r.solp = bounded_percent(29.3f + 0.51f * r.runoff);
    return r;
}

}  // namespace

void filter(Parm& p, int j) {
    if (!(p.surfq(j) > 1.0e-4f)) return;
    const float area = p.hru_ha(j);
    // A strip needs an area to drain and a ratio of field to strip.
    if (!(area > 0.0f) || !(p.vfsratio(j) > 0.0f)) return;

    const float s1 = 0.9f * area / p.vfsratio(j);
    const float s2 = 0.1f * area / p.vfsratio(j);
    const float d1 = (1.0f - p.vfscon(j)) * area;
    const float d2 = (1.0f - p.vfsch(j)) * p.vfscon(j) * area;
    const float sed = p.sedyld(j) / area;
    const float k = p.sol_k(1, j);
    const StripReductions r1 = section(p.surfq(j), sed, k, d1, s1);
    const StripReductions r2 = section(p.surfq(j), sed, k, d2, s2);
    auto mean = [&](float a, float b) { return (d1 * a + d2 * b) / area; };

    const float runoff = mean(r1.runoff, r2.runoff);
    const float sediment = mean(r1.sediment, r2.sediment);

    reduce_sediment(p, j, 1.0f - sediment / 100.0f);
    p.sedorgn(j) *= 1.0f - mean(r1.orgn, r2.orgn) / 100.0f;
    p.surqno3(j) *= 1.0f - mean(r1.no3, r2.no3) / 100.0f;
    const float partp = 1.0f - mean(r1.partp, r2.partp) / 100.0f;
    p.sedorgp(j) *= partp;
    p.sedminpa(j) *= partp;
    p.sedminps(j) *= partp;
    p.surqsolp(j) *= 1.0f - mean(r1.solp, r2.solp) / 100.0f;

    reduce_pesticides(p, j, 1.0f - runoff / 100.0f, 1.0f - sediment / 100.0f);
    reduce_bacteria(p, j, 1.0f - runoff / 100.0f, 1.0f - sediment / 100.0f, true);
}

void filtw(Parm& p, int j) {
    const float t = 1.0f - p.trapeff(j);
    for (float* x : {&p.sedorgn(j), &p.surqno3(j), &p.sedorgp(j), &p.sedminpa(j), &p.sedminps(j),
                     &p.surqsolp(j), &p.sedyld(j), &p.sanyld(j), &p.silyld(j), &p.clayld(j),
                     &p.sagyld(j), &p.lagyld(j)}) {
        *x *= t;
    }
    keep_step_sediment(p, j, t);
    reduce_pesticides(p, j, t, t);
    reduce_bacteria(p, j, p.fsred(j), p.fsred(j), true);
}

void buffer(Parm& p, int j) {
    const float removed = bounded_percent(2.1661f * p.filterw(j) - 5.1302f);
    p.latno3(j) *= 1.0f - removed / 100.0f;
    p.no3gw(j) *= 1.0f - removed / 100.0f;
}

}  // namespace zelk
