// Shallow and deep aquifers of the current HRU.
//
// Reads: the groundwater parameters of HRU j (gw_delaye, alpha_bf,
// alpha_bfe, alpha_bfe_d, gw_spyld, gwqmn and revapmn in mm, gw_revap,
// rchrg_dp, gw_nloss, gwminp in mg/L); the day's inputs sepbtm(j), tloss,
// twlpnd, twlwet, gwq_ru(j), rchrg_src(j), pet_day (mm) and percn(j)
// (kg N/ha).
// Writes: rchrg, shallst, deepst, gwht, gw_q, gw_qdeep, gwq_ru (mm) of HRU
// j; gwseep, revapday (mm); rchrg_n, shallst_n, no3gw, minpgw (kg/ha).
#include <algorithm>

#include "land/groundwater.h"
#include "state/parm.h"

namespace zelk {

void gwmod(Parm& p) {
    const int j = p.ihru;
    const float delay = p.gw_delaye(j);

    // Recharge of the day after the delay through the vadose zone.
    p.rchrg(j) = (p.rchrg(j) + p.rchrg_src(j)) * delay +
                 (1.0f - delay) * (p.tloss + p.twlpnd + p.twlwet + p.sepbtm(j) + p.gwq_ru(j));
    if (p.rchrg(j) < 0.000001f) p.rchrg(j) = 0.0f;
    p.gwq_ru(j) = 0.0f;

    p.gwseep = p.rchrg_dp(j) * p.rchrg(j);
    p.deepst(j) += p.gwseep;

    const float bfe = p.alpha_bfe(j);
    p.gwht(j) = std::max(0.000001f, p.gwht(j) * bfe + p.rchrg(j) * (1.0f - bfe) /
                                                          (800.0f * p.gw_spyld(j) * p.alpha_bf(j) +
                                                           0.000001f));

    float st = p.shallst(j) + p.rchrg(j) - p.gwseep;
    const float q = st > p.gwqmn(j) ? p.gw_q(j) * bfe + (1.0f - bfe) * (p.rchrg(j) - p.gwseep) : 0.0f;

    // Revap never takes the store below its threshold.
    if (st >= p.revapmn(j)) {
        p.revapday = p.gw_revap(j) * p.pet_day;
        st -= p.revapday;
        if (st < p.revapmn(j)) {
            p.revapday = st + p.revapday - p.revapmn(j);
            st = p.revapmn(j);
        }
    } else {
        p.revapday = 0.0f;
    }

    // Baseflow only from the water above the threshold gwqmn.
    if (st < p.gwqmn(j)) {
        p.shallst(j) = st;
        p.gw_q(j) = 0.0f;
    } else if (st - q >= p.gwqmn(j)) {
        p.gw_q(j) = q;
        p.shallst(j) = st - q;
    } else {
        p.shallst(j) = p.gwqmn(j);
        p.gw_q(j) = st - p.gwqmn(j);
    }
}

void gwmod_deep(Parm& p) {
    const int j = p.ihru;
    const float bfe = p.alpha_bfe_d(j);
    p.gw_qdeep(j) = p.gw_qdeep(j) * bfe + p.gwseep * (1.0f - bfe);
    // The deep aquifer gives no more than it holds.
    p.gw_qdeep(j) = std::max(0.0f, std::min(p.gw_qdeep(j), p.deepst(j)));
    p.deepst(j) -= p.gw_qdeep(j);
}

void gw_no3(Parm& p) {
    const int j = p.ihru;
    const float delay = p.gw_delaye(j);
    if (p.rchrg_n(j) < 0.000001f) p.rchrg_n(j) = 0.0f;
    p.rchrg_n(j) = (1.0f - delay) * p.percn(j) + delay * p.rchrg_n(j);

    float n = p.shallst_n(j) + p.rchrg_n(j);
    if (n < 0.000001f) n = 0.0f;

    auto floor_small = [](float& v) {
        if (v < 0.000001f) v = 0.0f;
    };
    floor_small(p.shallst(j));
    floor_small(p.gw_q(j));
    floor_small(p.revapday);
    floor_small(p.gwseep);

    const float water = p.revapday + p.gwseep + p.shallst(j) + p.gw_q(j);
    float c = water > 1.0f ? n / water : 0.0f;  // kg/ha per mm
    if (c < 0.000001f) c = 0.0f;

    p.no3gw(j) = p.gw_q(j) * c;
    const float left = n - p.no3gw(j) - std::max(0.000001f, p.revapday * c) -
                       std::max(0.000001f, p.gwseep * c);
    p.shallst_n(j) = std::max(0.0f, left) * p.gw_nloss(j);
}

void gwnutr(Parm& p) {
    const int j = p.ihru;
    p.minpgw(j) = p.gwminp(j) * p.gw_q(j) / 100.0f;
}

}  // namespace zelk
