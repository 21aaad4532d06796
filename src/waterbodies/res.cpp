// Daily water and sediment balance of a reservoir.
//
// Reads: inum1 (reservoir j), i_mo, curyr, pet_day, sub_subp(res_sub) (mm),
// resflwi (m3), ressedi and ressani .. resgrai (t); the reservoir's
// geometry br1, br2, res_pvol, res_evol (m3), res_psa (ha), evrsv, res_k
// (mm/h), its release settings iresco, res_rr, res_out, starg, iflod1r,
// iflod2r, ndtargr, starg_fps, oflowmn_fps, nostep and the weir values,
// the limits oflowmn, oflowmx and the water use wuresn (m3/day), wurtnf,
// and its settling values res_nsed (t/m3), sed_stlr, velsetlr (m/day).
// Writes: resflwo, resev, ressep, respcp (m3), ressa (ha), ressedo,
// ressano .. resgrao, ressedc (t), and the reservoir's res_vol (m3),
// res_sed and res_san .. res_gra (t/m3).
#include <algorithm>

#include "state/parm.h"
#include "waterbodies/impound_rules.h"
#include "waterbodies/res_rules.h"
#include "waterbodies/reservoir.h"

namespace zelk {

namespace {

// Smallest concentration of the suspended sediment and of each class, t/m3.
constexpr float kMinConc = 1.0e-6f;

// The month's water use, at most what the storage v holds; taken from v.
float take_water_use(const Parm& p, int j, float& v) {
    const float w = std::min(p.wuresn(p.i_mo, j), std::max(v, 0.0f));
    v -= w;
    return w;
}

// Method 5: nostep sub-steps, each with the area of its weir stage, its
// share of the day's inflow, rain, evaporation and seepage, and its weir
// release. The weir never takes more than the reservoir holds. Leaves the
// weir's release in resflwo, the last sub-step's area in ressa and the
// fluxes of all sub-steps in resev, ressep, respcp.
void weir_day(Parm& p, int j, float& v) {
    const int n = p.nostep;
    if (n < 1) {
        v += p.resflwi - p.resev - p.ressep + p.respcp;
        return;
    }
    const float steps = static_cast<float>(n);
    const float ev_per_ha = kM3PerMmHa * p.evrsv(j) * p.pet_day / steps;
    const float pcp_per_ha = kM3PerMmHa * p.sub_subp(p.res_sub(j)) / steps;
    const float sep_per_ha = kSeepM3PerDay * p.res_k(j) / steps;
    const float inflow = p.resflwi / steps;

    float ev = 0.0f, sep = 0.0f, pcp = 0.0f, out = 0.0f, sa = 0.0f;
    for (int k = 1; k <= n; ++k) {
        const float depth = weir_depth(p, j, v);
        sa = weir_area(p, j, depth);
        const float q = weir_release(p, j, depth);
        const float e = ev_per_ha * sa;
        const float s = sep_per_ha * sa;
        const float r = pcp_per_ha * sa;
        v += inflow - e + r - s - q;
        ev += e;
        sep += s;
        pcp += r;
        out += q;
    }
    if (v < 0.0f) {
        const float cut = std::min(out, -v);
        out -= cut;
        v += cut;
    }
    p.ressa = sa;
    p.resev = ev;
    p.ressep = sep;
    p.respcp = pcp;
    p.resflwo = out;
}

// The release of the day by the reservoir's method, from the storage v
// after the water use. Method 5 moves v itself; `taken` is what it took.
void release_by_method(Parm& p, int j, float& v, float& taken) {
    p.resflwo = 0.0f;
    taken = 0.0f;
    switch (p.iresco(j)) {
    case 0:
        if (v > p.res_pvol(j)) p.resflwo = std::min(v - p.res_pvol(j), p.res_rr(j));
        break;
    case 1:
        p.resflwo = p.res_out(j, p.i_mo, p.curyr);
        break;
    case 2: {
        const float t = target_storage(p, j);
        if (v > t) p.resflwo = (v - t) / surplus_days(p, j);
        break;
    }
    case 3:
        p.resflwo = measured_daily_outflow(p, j);
        break;
    case 4: {
        const float t = p.starg_fps(j);
        const float toward = v > t ? (v - t) / surplus_days(p, j) : 0.0f;
        p.resflwo = std::max(p.oflowmn_fps(j), toward);
        break;
    }
    case 5:
        weir_day(p, j, v);
        taken = p.resflwo;
        break;
    default:
        break;
    }
}

// The six classes: sand, silt, clay, small and large aggregates, gravel.
struct ClassRefs {
    float* conc[6];
    float in[6];
    float* out[6];
};

ClassRefs class_refs(Parm& p, int j) {
    return {{&p.res_san(j), &p.res_sil(j), &p.res_cla(j), &p.res_sag(j), &p.res_lag(j), &p.res_gra(j)},
            {p.ressani, p.ressili, p.resclai, p.ressagi, p.reslagi, p.resgrai},
            {&p.ressano, &p.ressilo, &p.resclao, &p.ressago, &p.reslago, &p.resgrao}};
}

// Mixing and settling of the sediment once the day's water is known: the
// inflow's share that stays in suspension (by the overflow rate against the
// settling velocity) mixes into the water that held it today, what stays
// and what leaves; the concentration then settles toward res_nsed, the
// settled part taken from the coarsest classes first.
void settle(Parm& p, int j, float v0, float s0, const float (&c0)[6], float sedi) {
    ClassRefs cl = class_refs(p, j);
    const float area = p.ressa > 0.0f ? p.ressa : 1.0e-6f;
    const float rate = p.resflwo / (area * kM2PerHa);  // m/day
    const float keep = suspended_share(p.velsetlr(j), rate);
    const float vmix = p.res_vol(j) + p.resflwo;

    float c[6];
    float w = kMinConc;
    for (float& x : c) x = kMinConc;
    if (vmix > 0.0f) {
        for (int s = 0; s < 6; ++s) c[s] = std::max(kMinConc, (c0[s] * v0 + keep * cl.in[s]) / vmix);
        w = std::max(kMinConc, (s0 * v0 + keep * sedi) / vmix);
    }

    const float v = settle_toward(w, p.res_nsed(j), p.sed_stlr(j));
    // Gravel, large aggregates, sand, small aggregates, silt, clay.
    take_coarse_first(w - v, {&c[5], &c[4], &c[0], &c[3], &c[1], &c[2]});

    p.res_sed(j) = v;
    p.ressedo = p.resflwo * v;
    for (int s = 0; s < 6; ++s) {
        *cl.conc[s] = c[s];
        *cl.out[s] = c[s] * p.resflwo;
    }
    p.ressedc = s0 * v0 - v * p.res_vol(j) + sedi - p.ressedo;
}

}  // namespace

void res(Parm& p) {
    const int j = p.inum1;
    const int mon = p.i_mo;
    const float v0 = p.res_vol(j);
    const float s0 = p.res_sed(j);
    const float c0[6] = {p.res_san(j), p.res_sil(j), p.res_cla(j), p.res_sag(j), p.res_lag(j), p.res_gra(j)};
    const float sedi = p.ressedi < 1.0e-6f ? 0.0f : p.ressedi;

    // Surface fluxes on the area of the day's start.
    p.ressa = res_area(p, j, v0);
    p.resev = kM3PerMmHa * p.evrsv(j) * p.pet_day * p.ressa;
    p.ressep = kSeepM3PerDay * p.res_k(j) * p.ressa;
    p.respcp = kM3PerMmHa * p.sub_subp(p.res_sub(j)) * p.ressa;

    // Storage after the day's water in and out (the weir method applies
    // its fluxes by sub-step), less the water use.
    float v = p.iresco(j) == 5 ? v0 : v0 + p.resflwi - p.resev - p.ressep + p.respcp;
    const float wu = take_water_use(p, j, v);

    float taken = 0.0f;
    release_by_method(p, j, v, taken);
    p.res_vol(j) = v;

    // Emergency spill of the water above the emergency spillway.
    if (p.res_vol(j) > p.res_evol(j)) p.resflwo += (p.res_vol(j) - p.res_evol(j)) / surplus_days(p, j);

    if (p.res_vol(j) < kResEmpty) {
        // Nearly empty: what is left (or missing) is booked to seepage, then
        // to evaporation; nothing more can be released, every grain settles.
        book_dry_rest(p.res_vol(j), p.ressep, p.resev);
        p.res_vol(j) = 0.0f;
        p.res_sed(j) = 0.0f;
        ClassRefs cl = class_refs(p, j);
        for (float* c : cl.conc) *c = 0.0f;
        p.resflwo = taken + wu * p.wurtnf(j);
        p.ressedc = s0 * v0 + sedi;
        p.ressa = 0.0f;
        return;
    }

    // Smallest and largest release of the month, taken from the storage
    // (never more than it holds); the returned share of the water use joins.
    float out = std::max(p.oflowmn(mon, j), p.resflwo);
    if (p.oflowmx(mon, j) > 0.0f && out > p.oflowmx(mon, j)) out = p.oflowmx(mon, j);
    float left = p.res_vol(j) - (out - taken);
    if (left < 0.0f) {
        out += left;
        left = 0.0f;
    }
    p.res_vol(j) = left;
    p.resflwo = out + wu * p.wurtnf(j);

    settle(p, j, v0, s0, c0, sedi);

    p.ressa = res_area(p, j, p.res_vol(j));
}

}  // namespace zelk
