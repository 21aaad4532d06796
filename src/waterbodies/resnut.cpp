// Nutrients, chlorophyll a and Secchi depth of a reservoir.
//
// Reads: inum1 (reservoir j), inum2, i_mo, ires_nut, res_vol(j), resflwo
// (m3), ressa (ha), varoute(4, 5, 6, 7, 14, 15; inum2) (kg); the
// reservoir's ires1, ires2, psetlr, nsetlr (m/day), chlar, seccir; with
// ires_nut 0 also theta_p, theta_n, con_pirr, con_nirr (kg/m3) and the air
// temperature tmpav(res_sub(j)) (deg C).
// Writes: res_orgn, res_orgp, res_no3, res_nh3, res_no2, res_solp, res_chla
// (kg), res_seci (m) of the reservoir; resorgno, resorgpo, resno3o,
// resnh3o, resno2o, ressolpo, reschlao (kg leaving).
//
// Settling. With ires_nut not 0 the share of phosphorus (organic and
// soluble) that settles is psetlr * A / (V + Q), A the surface (m2), V the
// volume kept and Q the outflow, and likewise for nitrogen (organic N,
// ammonium, nitrate, nitrite) with nsetlr. With ires_nut 0 the settling
// velocity is corrected to the air temperature (theta with theta_p,
// theta_n), and only the part of the concentration above the background
// settles: share = v_T * A / V * (1 - c_bg / c), with c the phosphorus
// concentration (organic + soluble P) / V or the nitrate concentration
// nitrate / V (kg/m3), and 0 when c does not exceed the background con_pirr
// or con_nirr. Every share lies within 0 and 1.
#include <algorithm>
#include <cmath>

#include "land/theta.h"
#include "state/parm.h"
#include "waterbodies/impound_rules.h"
#include "waterbodies/reservoir.h"

namespace zelk {

namespace {

// The amounts, in the order of their outflows.
struct Pools {
    float orgn, orgp, no3, nh3, no2, solp, chla;
};

float clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

// Share of the mass above the background concentration that settles.
float background_share(float velocity, float area_m2, float vol, float mass, float background) {
    const float conc = mass / vol;
    if (conc <= background) return 0.0f;
    return clamp01(velocity * area_m2 / vol * (1.0f - background / conc));
}

}  // namespace

void resnut(Parm& p) {
    const int j = p.inum1;
    const int in = p.inum2;
    const float vol = p.res_vol(j);
    const float q = p.resflwo;

    Pools x{p.res_orgn(j) + p.varoute(4, in), p.res_orgp(j) + p.varoute(5, in),
            p.res_no3(j) + p.varoute(6, in),  p.res_nh3(j) + p.varoute(14, in),
            p.res_no2(j) + p.varoute(15, in), p.res_solp(j) + p.varoute(7, in), 0.0f};

    if (vol < 1.0f) {
        // Too little water to work on: the stored and the incoming amounts
        // wait for the water to come back; nothing leaves.
        p.res_orgn(j) = x.orgn;
        p.res_orgp(j) = x.orgp;
        p.res_no3(j) = x.no3;
        p.res_nh3(j) = x.nh3;
        p.res_no2(j) = x.no2;
        p.res_solp(j) = x.solp;
        p.res_chla(j) = 0.0f;
        p.res_seci(j) = 0.0f;
        return;
    }

    const int s = (p.i_mo >= p.ires1(j) && p.i_mo <= p.ires2(j)) ? 1 : 2;
    const float area_m2 = p.ressa * kM2PerHa;
    const float water = vol + q;

    float kp = 0.0f;
    float kn = 0.0f;
    if (p.ires_nut != 0) {
        kp = clamp01(p.psetlr(s, j) * area_m2 / water);
        kn = clamp01(p.nsetlr(s, j) * area_m2 / water);
    } else {
        const float tmp = p.tmpav(p.res_sub(j));
        kp = background_share(theta(p.psetlr(s, j), p.theta_p(j), tmp), area_m2, vol, x.orgp + x.solp,
                              p.con_pirr(j));
        kn = background_share(theta(p.nsetlr(s, j), p.theta_n(j), tmp), area_m2, vol, x.no3, p.con_nirr(j));
    }
    x.orgp *= 1.0f - kp;
    x.solp *= 1.0f - kp;
    x.orgn *= 1.0f - kn;
    x.nh3 *= 1.0f - kn;
    x.no3 *= 1.0f - kn;
    x.no2 *= 1.0f - kn;

    // Chlorophyll a (mg/m3) from the total phosphorus (mg/m3), and the
    // Secchi depth (m) from the chlorophyll a.
    const float tp = (x.orgp + x.solp) * 1.0e6f / water;
    const float chla = chlorophyll_a(p.chlar(j), tp);
    x.chla = water * chla * 1.0e-6f;
    p.res_seci(j) = secchi_depth(p.seccir(j), chla);

    float* const amounts[7] = {&x.orgn, &x.orgp, &x.no3, &x.nh3, &x.no2, &x.solp, &x.chla};
    for (float* a : amounts) {
        if (*a < 1.0e-4f) *a = 0.0f;
    }

    // What leaves with the outflow, and what stays.
    const float out = q / water;
    p.resorgno = x.orgn * out;
    p.resorgpo = x.orgp * out;
    p.resno3o = x.no3 * out;
    p.resnh3o = x.nh3 * out;
    p.resno2o = x.no2 * out;
    p.ressolpo = x.solp * out;
    p.reschlao = x.chla * out;
    p.res_orgn(j) = x.orgn - p.resorgno;
    p.res_orgp(j) = x.orgp - p.resorgpo;
    p.res_no3(j) = x.no3 - p.resno3o;
    p.res_nh3(j) = x.nh3 - p.resnh3o;
    p.res_no2(j) = x.no2 - p.resno2o;
    p.res_solp(j) = x.solp - p.ressolpo;
    p.res_chla(j) = x.chla - p.reschlao;
}

}  // namespace zelk
