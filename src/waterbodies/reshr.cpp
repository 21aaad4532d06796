// Sub-daily water and sediment balance of a reservoir.
//
// Reads: inum1 (reservoir j), inum2, nstep, i_mo, curyr, pet_day (mm),
// sub_subp_dt(res_sub, step) (mm), hhvaroute(2 and 3, inum2, step) (m3, t);
// the reservoir's br1, br2, res_pvol, res_evol, res_rr, res_out, starg,
// starg_fps, oflowmn_fps, ndtargr, nostep and weir values, oflowmn, oflowmx,
// wuresn (m3/day), wurtnf, res_k (mm/h), res_nsed (t/m3), sed_stlr (per
// step). The steps evaporate 6 m3 per mm of pet_day and ha of surface
// whatever the reservoir's evrsv.
// Writes: hhresflwi, hhresflwo (m3), hhressedi, hhressedo (t) per step;
// resflwi, resflwo, resev, ressep, respcp (m3), ressedi, ressedo, ressedc
// (t), ressa (ha); the reservoir's res_vol (m3) and res_sed (t/m3).
//
// Each step's release follows the reservoir's method on the storage D of
// the step (after its inflow, rain, evaporation and seepage): method 0 the
// water above the principal spillway at the rate res_rr and all above the
// emergency spillway, spread over the day's steps; 1 and 3 the measured
// outflow spread over the steps; 2 and 4 the daily target rules spread over
// the steps; 5 the weir relation at the stage of the step's start, the
// discharge of the daily weir's sub-steps scaled to the step's length.
// Then the month's smallest and largest release, at most D, and the step's
// share of the water use, whose returned share leaves with the outflow.
#include <algorithm>

#include "state/parm.h"
#include "waterbodies/impound_rules.h"
#include "waterbodies/res_rules.h"
#include "waterbodies/reservoir.h"

namespace zelk {

namespace {

constexpr float kSubdailyEvapPerMmHa = 6.0f;  // m3 per mm and ha

// The release of one step by the reservoir's method, m3, before the
// month's limits. `v` is the storage at the step's start, `d` after the
// step's water in and out, `daily` the day's measured outflow (method 3).
float step_release(const Parm& p, int j, float v, float d, float daily) {
    const float steps = static_cast<float>(p.nstep);
    const float days = surplus_days(p, j);
    switch (p.iresco(j)) {
    case 0: {
        if (d <= p.res_pvol(j)) return 0.0f;
        const float pool = std::min(std::min(d, p.res_evol(j)) - p.res_pvol(j), p.res_rr(j));
        return (pool + std::max(0.0f, d - p.res_evol(j))) / steps;
    }
    case 1:
        return p.res_out(j, p.i_mo, p.curyr) / steps;
    case 2: {
        const float t = target_storage(p, j);
        return d > t ? (d - t) / days / steps : 0.0f;
    }
    case 3:
        return daily / steps;
    case 4: {
        const float t = p.starg_fps(j);
        const float toward = d > t ? (d - t) / days : 0.0f;
        return std::max(p.oflowmn_fps(j), toward) / steps;
    }
    case 5: {
        const float per_day = static_cast<float>(std::max(p.nostep, 1));
        return weir_release(p, j, weir_depth(p, j, v)) * per_day / steps;
    }
    default:
        return 0.0f;
    }
}

}  // namespace

void reshr(Parm& p) {
    const int j = p.inum1;
    const int in = p.inum2;
    const int n = p.nstep;
    const int mon = p.i_mo;
    const float steps = static_cast<float>(n);

    for (int t = 1; t <= n; ++t) {
        p.hhresflwi(t) = 0.0f;
        p.hhresflwo(t) = 0.0f;
        p.hhressedi(t) = 0.0f;
        p.hhressedo(t) = 0.0f;
    }
    float v = p.res_vol(j);
    float m = v * p.res_sed(j);  // sediment held, t
    const float daily = p.iresco(j) == 3 ? measured_daily_outflow(p, j) : 0.0f;

    const int sb = p.res_sub(j);
    // Evaporation of the steps: a fixed 6 m3 per mm of potential
    // evaporation and ha of surface (the daily balance's 10 evrsv).
    const float ev_per_ha = kSubdailyEvapPerMmHa * p.pet_day / steps;
    const float sep_per_ha = kSeepM3PerDay * p.res_k(j) / steps;
    const float use = p.wuresn(mon, j) / steps;
    const float least = p.oflowmn(mon, j) / steps;
    const float most = p.oflowmx(mon, j) / steps;

    float ev = 0.0f, sep = 0.0f, pcp = 0.0f, settled = 0.0f;
    float c = p.res_sed(j);
    for (int t = 1; t <= n; ++t) {
        const float qin = p.hhvaroute(2, in, t);
        const float sed_in = p.hhvaroute(3, in, t);
        p.hhresflwi(t) = qin;
        p.hhressedi(t) = sed_in;

        const float sa = res_area(p, j, v);
        const float r = kM3PerMmHa * sa * p.sub_subp_dt(sb, t);
        float e = ev_per_ha * sa;
        float l = sep_per_ha * sa;
        const float d = v - e + r - l + qin;

        if (d < kResEmpty) {
            // Empty: the rest (or the shortfall) is booked to seepage, then
            // to evaporation; nothing leaves and the sediment settles.
            book_dry_rest(d, l, e);
            settled += m + sed_in;
            ev += e;
            sep += l;
            pcp += r;
            v = 0.0f;
            m = 0.0f;
            c = 0.0f;
            continue;
        }
        ev += e;
        sep += l;
        pcp += r;

        c = std::max(0.0f, (m + sed_in) / d);

        float rel = std::max(step_release(p, j, v, d, daily), least);
        if (most > 0.0f && rel > most) rel = most;
        v = d - rel;
        if (v < 0.0f) {
            rel = d;
            v = 0.0f;
        }
        float w = use;
        v -= w;
        if (v < 0.0f) {
            w += v;
            v = 0.0f;
        }
        p.hhresflwo(t) = rel + w * p.wurtnf(j);

        c = settle_toward(c, p.res_nsed(j), p.sed_stlr(j));
        p.hhressedo(t) = p.hhresflwo(t) * c;
        settled += m + sed_in - c * v - p.hhressedo(t);
        m = c * v;
    }

    p.res_vol(j) = v;
    p.res_sed(j) = c;
    p.ressa = res_area(p, j, v);
    p.resflwi = 0.0f;
    p.resflwo = 0.0f;
    p.ressedi = 0.0f;
    p.ressedo = 0.0f;
    for (int t = 1; t <= n; ++t) {
        p.resflwi += p.hhresflwi(t);
        p.resflwo += p.hhresflwo(t);
        p.ressedi += p.hhressedi(t);
        p.ressedo += p.hhressedo(t);
    }
    p.resev = ev;
    p.ressep = sep;
    p.respcp = pcp;
    p.ressedc = settled;
}

}  // namespace zelk
