// Reductions of an HRU's day loads shared by the field practices.
//
// Reads: hrupest(j), npmx, hru_dafr(j), curyr, nyskip.
// Writes: sedyld, sanyld, silyld, clayld, sagyld, lagyld (t); pst_surq,
// pst_sed (kg/ha); bactrop, bactrolp, bactsedp, bactsedlp and the basin
// sums sbactrop, sbactrolp, sbactsedp, sbactsedlp; in sub-daily runs
// (ievent above 0) the steps hhqday, ubnrunoff (mm), hhsedy(j, step),
// ubntss (t) of nstep.
#include "waterbodies/practice_loads.h"

#include <algorithm>

#include "state/basin_sums.h"
#include "state/parm.h"
#include "waterbodies/impound_rules.h"

namespace zelk {

namespace {

bool has_steps(const Parm& p) { return p.ievent > 0 && p.nstep > 0; }

}  // namespace

void reduce_sediment(Parm& p, int j, float keep) {
    const float before = p.sedyld(j);
    p.sedyld(j) = std::max(0.0f, before * keep);
    take_coarse_first(before - p.sedyld(j),
                      {&p.lagyld(j), &p.sanyld(j), &p.sagyld(j), &p.silyld(j), &p.clayld(j)});
    for (float* c : {&p.lagyld(j), &p.sanyld(j), &p.sagyld(j), &p.silyld(j), &p.clayld(j)}) *c = std::max(0.0f, *c);
    keep_step_sediment(p, j, keep);
}

void keep_step_sediment(Parm& p, int j, float keep) {
    if (!has_steps(p)) return;
    const float k = std::max(0.0f, keep);
    for (int s = 1; s <= p.nstep; ++s) {
        p.hhsedy(j, s) *= k;
        p.ubntss(s) *= k;
    }
}

void keep_step_runoff(Parm& p, float keep) {
    if (!has_steps(p)) return;
    const float k = std::max(0.0f, keep);
    for (int s = 1; s <= p.nstep; ++s) {
        p.hhqday(s) *= k;
        p.ubnrunoff(s) *= k;
    }
}

void spread_over_steps(Parm& p, int j, float q, float sed) {
    if (!has_steps(p)) return;
    const float n = static_cast<float>(p.nstep);
    for (int s = 1; s <= p.nstep; ++s) {
        p.hhqday(s) += q / n;
        p.hhsedy(j, s) += sed / n;
    }
}

void reduce_pesticides(Parm& p, int j, float runoff, float sediment) {
    if (p.hrupest(j) != 1) return;
    for (int k = 1; k <= p.npmx; ++k) {
        p.pst_surq(k, j) *= runoff;
        p.pst_sed(k, j) *= sediment;
    }
}

void reduce_bacteria(Parm& p, int j, float runoff, float sediment, bool basin_sums) {
    const float rop = p.bactrop, rolp = p.bactrolp, sedp = p.bactsedp, sedlp = p.bactsedlp;
    p.bactrop = rop * runoff;
    p.bactrolp = rolp * runoff;
    p.bactsedp = sedp * sediment;
    p.bactsedlp = sedlp * sediment;
    if (!basin_sums || p.curyr <= p.nyskip) return;
    const float f = p.hru_dafr(j);
    basin_add(p.sbactrop, -((rop - p.bactrop) * f));
    basin_add(p.sbactrolp, -((rolp - p.bactrolp) * f));
    basin_add(p.sbactsedp, -((sedp - p.bactsedp) * f));
    basin_add(p.sbactsedlp, -((sedlp - p.bactsedlp) * f));
}

}  // namespace zelk
