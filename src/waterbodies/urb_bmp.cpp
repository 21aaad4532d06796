// Outflow concentration caps of an urban practice.
//
// Reads:  qdr(j) (mm), hru_ha(j) (ha), sed_con, soln_con, solp_con,
//         orgn_con, orgp_con (mg/L) of HRU j.
// Writes: sedyld(j) and its classes (t); surqno3, latno3, no3gw, surqsolp,
//         minpgw, sedorgn, sedorgp, sedminpa, sedminps (kg/ha); in sub-daily
//         runs the steps' sediment hhsedy(j, step), ubntss (t) by the share
//         of sedyld.
//
// With L = 100 / qdr a load in kg/ha over the day's water yield is a
// concentration in mg/L. Each cap is tested on the loads as they stand at
// entry; a group of loads above its cap is scaled down together so that
// the group's concentration equals the cap, and the sediment classes follow
// the capped sediment.
#include <algorithm>

#include "state/parm.h"
#include "waterbodies/practice_loads.h"
#include "waterbodies/urban.h"

namespace zelk {

namespace {

constexpr float kMinYield = 0.1f;  // mm of water yield that the caps act on

// Scales the loads x of a group so that their concentration sum x L is at
// most the cap (a cap of 0 or below removes the group).
template <class... X>
void cap_group(float l, float cap, X&... x) {
    const float c = (x + ...) * l;
    if (!(c > cap) || !(c > 0.0f)) return;
    const float r = std::max(0.0f, cap) / c;
    ((x *= r), ...);
}

}  // namespace

void urb_bmp(Parm& p, int j) {
    if (!(p.qdr(j) > kMinYield)) return;
    const float l = 100.0f / p.qdr(j);

    // Sediment: mg/L from t over the HRU's area.
    if (p.hru_ha(j) > 0.0f) {
        const float c = 1000.0f * l * p.sedyld(j) / p.hru_ha(j);
        if (c > p.sed_con(j) && c > 0.0f) {
            const float r = std::max(0.0f, p.sed_con(j)) / c;
            p.sedyld(j) *= r;
            p.sanyld(j) *= r;
            p.silyld(j) *= r;
            p.clayld(j) *= r;
            p.sagyld(j) *= r;
            p.lagyld(j) *= r;
            keep_step_sediment(p, j, r);
        }
    }
    cap_group(l, p.soln_con(j), p.surqno3(j), p.latno3(j), p.no3gw(j));
    cap_group(l, p.solp_con(j), p.surqsolp(j), p.minpgw(j));
    cap_group(l, p.orgn_con(j), p.sedorgn(j));
    cap_group(l, p.orgp_con(j), p.sedorgp(j), p.sedminpa(j), p.sedminps(j));
}

}  // namespace zelk
