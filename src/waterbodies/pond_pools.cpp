// Nutrient pools and sediment classes shared by the HRU pond and wetland.
//
// Reads: hru_ha(j) (ha), i_mo, ipnd1, ipnd2 (j).
// Writes: the pond or wetland pools (kg) and class concentrations (t/m3);
// the HRU loads surqsolp, sedminpa, sedminps, sedorgp, minpgw, sedorgn,
// surqno3, latno3, no3gw (kg/ha); qdr (mm), sedyld and its classes (t).
#include "waterbodies/pond_pools.h"

#include <algorithm>

#include "state/parm.h"
#include "waterbodies/impound_rules.h"
#include "waterbodies/reservoir.h"

namespace zelk {

// Gives pond and wetland code one set of rules for moving nutrients between an HRU's loads and its
// stored pools. The pool and class bundles hold references into Parm, so changes made through them
// update the stored state at once, with no write-back. A pond day clears traces, diverts the
// loads, settles the pools and then releases the outflow's share. The bundles are filled by
// position, so their order must match the struct's fields.
NutrientPools pond_pools(Parm& p, int j) {
    return {p.pnd_solp(j), p.pnd_psed(j), p.pnd_orgp(j), p.pnd_solpg(j),
            p.pnd_orgn(j), p.pnd_no3(j),  p.pnd_no3s(j), p.pnd_no3g(j)};
}

NutrientPools wetland_pools(Parm& p, int j) {
    return {p.wet_solp(j), p.wet_psed(j), p.wet_orgp(j), p.wet_solpg(j),
            p.wet_orgn(j), p.wet_no3(j),  p.wet_no3s(j), p.wet_no3g(j)};
}

ClassConcentrations pond_classes(Parm& p, int j) {
    return {p.pnd_san(j), p.pnd_sil(j), p.pnd_cla(j), p.pnd_sag(j), p.pnd_lag(j)};
}

ClassConcentrations wetland_classes(Parm& p, int j) {
    return {p.wet_san(j), p.wet_sil(j), p.wet_cla(j), p.wet_sag(j), p.wet_lag(j)};
}

// Returns copies, so later changes to the yields don't show in the result.
ClassYields class_yields(const Parm& p, int j) {
    return {p.sanyld(j), p.silyld(j), p.clayld(j), p.sagyld(j), p.lagyld(j)};
}

float surface_rain(float rain, float flows, float area) {
    // With 20 mm of rain, 5 mm of flows and 2 ha, 15 mm counts, or 300 m3; flows above the rain
    // give 0, not a loss.
    return kM3PerMmHa * area * std::max(0.0f, rain - flows);
}

void drop_traces(NutrientPools& n) {
    for (float* x : {&n.solp, &n.psed, &n.orgp, &n.solpg, &n.orgn, &n.no3, &n.no3s, &n.no3g}) {
        // Negative pools are cleared too.
        if (*x < 1.0e-6f) *x = 0.0f;
    }
}

void divert_loads(Parm& p, int j, NutrientPools& n, float share) {
    const float a = share * p.hru_ha(j);
    // Two loads merge here, so nine loads fill eight pools; release_pools returns this pool
    // through surqsolp alone.
    n.solp += (p.surqsolp(j) + p.sedminpa(j)) * a;
    n.psed += p.sedminps(j) * a;
    n.orgp += p.sedorgp(j) * a;
    n.solpg += p.minpgw(j) * a;
    n.orgn += p.sedorgn(j) * a;
    n.no3 += p.surqno3(j) * a;
    n.no3s += p.latno3(j) * a;
    n.no3g += p.no3gw(j) * a;
    // Reduced only after every pool has taken its part from the full loads.
    for (float* x : {&p.surqsolp(j), &p.sedminpa(j), &p.sedminps(j), &p.sedorgp(j), &p.minpgw(j),
                     &p.sedorgn(j), &p.surqno3(j), &p.latno3(j), &p.no3gw(j)}) {
        *x *= 1.0f - share;
    }
}

void settle_pools(NutrientPools& n, float kp, float kn) {
    for (float* x : {&n.solp, &n.psed, &n.orgp, &n.solpg}) *x *= 1.0f - kp;
    for (float* x : {&n.orgn, &n.no3, &n.no3s, &n.no3g}) *x *= 1.0f - kn;
}

void release_pools(Parm& p, int j, NutrientPools& n, float x) {
    const float ha = p.hru_ha(j);
    // The load is credited before the pool shrinks: 8 kg with x 0.25 on 2 ha adds 1 kg/ha and
    // leaves 6 kg. hru_ha must be above 0.
    auto move = [&](float& pool, float& load) {
        load += pool * x / ha;
        pool *= 1.0f - x;
    };
    move(n.orgn, p.sedorgn(j));
    move(n.no3, p.surqno3(j));
    move(n.no3g, p.no3gw(j));
    move(n.no3s, p.latno3(j));
    move(n.psed, p.sedminps(j));
    move(n.orgp, p.sedorgp(j));
    move(n.solp, p.surqsolp(j));
    move(n.solpg, p.minpgw(j));
}

float total_p(const NutrientPools& n) { return n.solp + n.orgp + n.psed + n.solpg; }

// Both end months count as inside.
int settling_row(const Parm& p, int j) { return p.i_mo >= p.ipnd1(j) && p.i_mo <= p.ipnd2(j) ? 1 : 2; }

void settle_classes(ClassConcentrations& c, float settled) {
    // Settling 5 from lag 2, san 1 and sag 4 empties the first two and leaves sag 2; any excess
    // over all classes is dropped.
    take_coarse_first(settled, {&c.lag, &c.san, &c.sag, &c.sil, &c.cla});
}

void clamp_yields(Parm& p, int j) {
    p.qdr(j) = std::max(0.0f, p.qdr(j));
    // The classes are zeroed only along with a negative total.
    if (p.sedyld(j) < 0.0f) {
        for (float* x : {&p.sedyld(j), &p.sanyld(j), &p.silyld(j), &p.clayld(j), &p.sagyld(j), &p.lagyld(j)}) {
            *x = 0.0f;
        }
    }
}

}  // namespace zelk
