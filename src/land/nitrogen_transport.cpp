// Nitrogen deposition and transport of the current HRU.
//
// nrain reads: iatmodep, hru_sub, precipday (mm), the subbasin's rain
// concentrations rcn_sub, rammo_sub, rcn_mo, rammo_mo, rcn_d, rammo_d
// (mg/L) and dry deposition drydep_no3, drydep_nh4 (kg/ha per year),
// drydep_no3_mo, drydep_nh4_mo (per month), drydep_no3_d, drydep_nh4_d (per
// day), mo_atmo, i_mo with ndays; changes sol_no3, sol_nh3 of the deposit
// layer; writes no3pcp; adds to wshd_raino3.
// nlch reads: sol_nly, sol_no3, sol_prk, flat, sol_ul (mm), surfq (mm),
// qtile (mm), anion_excl, nperco, ldrain, isep_opt, dis_stream (m); changes
// sol_no3; writes tileno3, percn (kg/ha); adds to surqno3 and latno3 (which
// may already hold the day's effluent of a failing septic system and
// lateral loads).
// orgn reads: sol_bd (Mg/m3), sol_z (mm) of layer 1, erorgn, enratio,
// sedyld (t), hru_ha (ha); changes sol_orgn, sol_aorgn, sol_fon of layer 1;
// writes sedorgn (kg/ha).
#include <algorithm>
#include <cmath>

#include "land/nitrogen.h"
#include "state/basin_sums.h"
#include "state/parm.h"

namespace zelk {
namespace {

constexpr float kRainKgHa = 0.01f;     // kg/ha per (mg/L x mm)
constexpr float kMobileFloor = 1.0e-10f;  // added to every mobile water sum, mm
constexpr float kNitrateFloor = 1.0e-6f;  // less nitrate than this is taken as none, kg/ha

// Concentration of nitrate in the water leaving a layer (kg/ha per mm):
// what the mobile water ww washes out of no3 held in the anion-accessible
// pore volume vv. A layer without such volume passes nothing.
float mobile_concentration(float no3, float ww, float vv) {
    if (ww <= kMobileFloor || vv <= 0.0f) return 0.0f;
    return std::max(0.0f, no3 * (1.0f - std::exp(-ww / vv)) / ww);
}

// Amount taken from pool at most.
float take(float& pool, float amount) {
    const float a = std::min(amount, pool);
    pool -= a;
    return a;
}

}  // namespace

void nrain(Parm& p, int j) {
    const int s = p.hru_sub(j);
    const float rain = p.precipday;
    float nh4 = 0.0f;  // ammonium deposited today, kg/ha
    float no3_dry = 0.0f;
    int layer = 1;
    switch (p.iatmodep) {
        case 0:
            p.no3pcp = kRainKgHa * p.rcn_sub(s) * rain;
            nh4 = kRainKgHa * p.rammo_sub(s) * rain + p.drydep_nh4(s) / 365.0f;
            no3_dry = p.drydep_no3(s) / 365.0f;
            break;
        case 1: {
            const int m = p.mo_atmo;
            const float nd = static_cast<float>(p.ndays(p.i_mo + 1) - p.ndays(p.i_mo));
            p.no3pcp = kRainKgHa * p.rcn_mo(m, s) * rain;
            nh4 = kRainKgHa * p.rammo_mo(m, s) * rain + p.drydep_nh4_mo(m, s) / nd;
            no3_dry = p.drydep_no3_mo(m, s) / nd;
            break;
        }
        case 2:
            // Daily records enter below the thin surface layer.
            p.no3pcp = kRainKgHa * p.rcn_d(s) * rain;
            nh4 = kRainKgHa * p.rammo_d(s) * rain + p.drydep_nh4_d(s);
            no3_dry = p.drydep_no3_d(s);
            layer = std::min(2, std::max(1, p.sol_nly(j)));
            break;
        default:
            return;
    }
    p.sol_nh3(layer, j) += nh4;
    p.sol_no3(layer, j) += p.no3pcp + no3_dry;
    if (p.curyr > p.nyskip) basin_add(p.wshd_raino3, p.no3pcp * p.hru_dafr(j));
}

void nlch(Parm& p, int j) {
    const int nly = p.sol_nly(j);
    const float accessible = 1.0f - p.anion_excl(j);
    const float q = p.surfq(j);
    float lateral = 0.0f;  // nitrate in lateral flow of all layers
    float perc = 0.0f;     // nitrate percolated out of the layer above

    for (int k = 1; k <= nly; ++k) {
        float no3 = p.sol_no3(k, j) + perc;
        if (no3 < kNitrateFloor) no3 = 0.0f;
        const bool drained = p.ldrain(j) == k;
        float ww = p.sol_prk(k, j) + p.flat(k, j) + kMobileFloor;
        if (k == 1) ww += q;
        if (drained) ww += p.qtile;
        const float co = mobile_concentration(no3, ww, p.sol_ul(k, j) * accessible);

        if (k == 1) {
            // Runoff and the top layer's lateral flow see the share nperco
            // of the concentration, a failing septic system all of it.
            const float cosurf = p.isep_opt(j) == 2 ? co : p.nperco(j) * co;
            p.surqno3(j) += take(no3, cosurf * q);
            if (drained) p.tileno3(j) = take(no3, co * p.qtile);
            lateral += take(no3, cosurf * p.flat(1, j));
            perc = take(no3, co * p.sol_prk(1, j));
        } else {
            if (drained) p.tileno3(j) = take(no3, co * p.qtile);
            lateral += take(no3, co * p.flat(k, j));
            perc = take(no3, co * p.sol_prk(k, j));
        }
        p.sol_no3(k, j) = no3;
    }
    p.percn(j) = perc;

    // The riparian zone takes up lateral nitrate with the distance to the
    // stream.
    const float f = std::min(1.0f, std::max(0.0f, (2.18f * p.dis_stream(j) - 8.63f) / 100.0f));
    p.latno3(j) = (1.0f - f) * (p.latno3(j) + lateral);
}

float sediment_orgn_load(const Parm& p, int j, float xx) {
    const float wt = p.sol_bd(1, j) * p.sol_z(1, j) / 100.0f;  // kg/ha to g/t in the surface layer
    // No soil mass or area to relate the sediment to: nothing leaves.
    if (wt <= 0.0f || p.hru_ha(j) <= 0.0f) return 0.0f;
    const float er = p.erorgn(j) > 0.001f ? p.erorgn(j) : p.enratio;
    const float conc = xx * er / wt;
    return 0.001f * conc * p.sedyld(j) / p.hru_ha(j);
}

void orgn(Parm& p, int j) {
    p.sedorgn(j) = 0.0f;
    const float xx = p.sol_orgn(1, j) + p.sol_aorgn(1, j) + p.sol_fon(1, j);
    // No organic N to carry: nothing leaves.
    if (xx <= 1.0e-6f) return;
    const float load = sediment_orgn_load(p, j, xx);
    float removed = 0.0f;
    for (Array2<float>* a : {&p.sol_orgn, &p.sol_aorgn, &p.sol_fon}) {
        float& pool = (*a)(1, j);
        const float share = pool / xx * load;
        const float taken = std::min(share, std::max(0.0f, pool));
        pool = std::max(0.0f, pool - share);
        removed += taken;
    }
    p.sedorgn(j) = removed;
}

}  // namespace zelk
