// Practice of fixed removal percentages of an HRU.
//
// Reads: bmp_sed, bmp_pp, bmp_sp, bmp_pn, bmp_sn, bmp_bac (percent; j).
// Writes, scaled in place: sedyld (t; its classes unchanged), sedminpa,
// sedminps, sedorgp, minpgw, surqsolp, sedorgn, surqno3, latno3, no3gw
// (kg/ha), bactrop, bactrolp, bactsedp, bactsedlp; in sub-daily runs the
// steps' sediment hhsedy(j, step), ubntss (t) by the share of sedyld.
#include "state/parm.h"
#include "waterbodies/field_practices.h"
#include "waterbodies/practice_loads.h"

namespace zelk {

void bmpfixed(Parm& p, int j) {
    auto keep = [](float percent) { return 1.0f - percent / 100.0f; };
    p.sedyld(j) *= keep(p.bmp_sed(j));
    keep_step_sediment(p, j, keep(p.bmp_sed(j)));
    for (float* x : {&p.sedminpa(j), &p.sedminps(j), &p.sedorgp(j)}) *x *= keep(p.bmp_pp(j));
    for (float* x : {&p.minpgw(j), &p.surqsolp(j)}) *x *= keep(p.bmp_sp(j));
    p.sedorgn(j) *= keep(p.bmp_pn(j));
    for (float* x : {&p.surqno3(j), &p.latno3(j), &p.no3gw(j)}) *x *= keep(p.bmp_sn(j));
    const float bac = keep(p.bmp_bac(j));
    reduce_bacteria(p, j, bac, bac, false);
}

}  // namespace zelk
