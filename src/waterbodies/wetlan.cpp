// Wetland of an HRU.
//
// Reads: wet_fr, hru_ha (ha), bw1, bw2, wet_nvol, wet_mxvol (m3), wet_k
// (mm/h), evwet, wet_nsed (t/m3), sed_stl, ipnd1, ipnd2, psetlw, nsetlw
// (m/day), chlaw, secciw; i_mo, pet_day, subp(j) (mm); the HRU's day
// values qday, latq, qdr (mm), sedyld and its classes (t) and its nutrient
// loads; in sub-daily runs nstep and the steps' hhqday, ubnrunoff (mm),
// hhsedy(j, step) and ubntss (t), which the wetland changes.
// Writes: wet_vol (m3), wet_sed and the classes wet_san .. wet_lag (t/m3),
// the pools wet_solp, wet_psed, wet_orgp, wet_solpg, wet_orgn, wet_no3,
// wet_no3s, wet_no3g, wet_chla (kg), wet_seci (m), sed_stl; the day values
// wetloss, lwetloss, wetflwi, wetpcp, wetev, wetsep, wetflwo (m3), wetsedi,
// wetsedo, wetsedc (t), twlwet (mm); the HRU's qday, latq, qdr, sedyld and
// classes, nutrient loads and shallst (mm).
//
// Release of a storage V after the day's water in and out: all above
// wet_mxvol; otherwise a tenth of what lies above wet_nvol. The outflow
// joins the HRU's surface runoff.
#include <algorithm>

#include "state/parm.h"
#include "waterbodies/hru_ponds.h"
#include "waterbodies/impound_rules.h"
#include "waterbodies/pond_pools.h"
#include "waterbodies/practice_loads.h"
#include "waterbodies/reservoir.h"

namespace zelk {

namespace {

// A storage below this dries the wetland, m3.
constexpr float kWetlandEmpty = 0.001f;

// The wetland dries up: the rest of its water is booked to seepage (then
// evaporation), its sediment and the day's sediment settle, and its
// nutrients stay in the pools until the water returns.
void dry_wetland(Parm& p, int j, float v, float v0, float s0) {
    p.wet_vol(j) = 0.0f;
    book_dry_rest(v, p.wetsep, p.wetev);
    p.wetsedc = s0 * v0 + p.wetsedi;
    p.wet_sed(j) = 0.0f;
    ClassConcentrations c = wetland_classes(p, j);
    for (float* x : {&c.san, &c.sil, &c.cla, &c.sag, &c.lag}) *x = 0.0f;
    p.wet_chla(j) = 0.0f;
    p.wet_seci(j) = 0.0f;
}

// Balance of the wetland holding v m3 after the day's water in and out:
// release, sediment, nutrients. `area` is the area of the day's start, y
// the HRU's class yields before the wetland took its share `share`.
void wetland_day(Parm& p, int j, float v, float v0, float s0, float area, const ClassYields& y,
                 float share) {
    const float ha = p.hru_ha(j);
    ClassConcentrations c = wetland_classes(p, j);

    // Mixing: the whole inflow enters suspension.
    c.san = (c.san * v0 + y.san * share) / v;
    c.sil = (c.sil * v0 + y.sil * share) / v;
    c.cla = (c.cla * v0 + y.cla * share) / v;
    c.sag = (c.sag * v0 + y.sag * share) / v;
    c.lag = (c.lag * v0 + y.lag * share) / v;
    float conc = (p.wetsedi + s0 * v0) / v;

    // Release into the HRU's surface runoff.
    float left = v;
    if (v > p.wet_nvol(j)) {
        p.wetflwo = v > p.wet_mxvol(j) ? v - p.wet_mxvol(j) : (v - p.wet_nvol(j)) / 10.0f;
        left = v - p.wetflwo;
    }
    const float q = p.wetflwo / (kM3PerMmHa * ha);
    p.qday += q;
    p.qdr(j) += q;

    // Settling toward the normal concentration, the coarsest classes first.
    if (p.sed_stl(j) < 1.0e-6f) p.sed_stl(j) = 0.0f;
    const float settled = settle_toward(conc, p.wet_nsed(j), p.sed_stl(j));
    settle_classes(c, std::max(0.0f, conc - settled));
    conc = settled;
    p.wet_sed(j) = conc;
    p.wetsedo = conc * p.wetflwo;
    p.sedyld(j) += p.wetsedo;
    p.sanyld(j) += c.san * p.wetflwo;
    p.silyld(j) += c.sil * p.wetflwo;
    p.clayld(j) += c.cla * p.wetflwo;
    p.sagyld(j) += c.sag * p.wetflwo;
    p.lagyld(j) += c.lag * p.wetflwo;
    p.wetsedc = p.wetsedi - p.wetsedo - conc * left + s0 * v0;

    // Nutrient settling into the storage left.
    NutrientPools n = wetland_pools(p, j);
    const int row = settling_row(p, j);
    const float kp = left > 0.0f ? std::min(1.0f, p.psetlw(row, j) * area * kM2PerHa / left) : 1.0f;
    const float kn = left > 0.0f ? std::min(1.0f, p.nsetlw(row, j) * area * kM2PerHa / left) : 1.0f;
    settle_pools(n, kp, kn);
    if (left < 1.0e-6f) left = 0.0f;
    p.wet_vol(j) = left;
    drop_traces(n);

    // Chlorophyll a and Secchi depth of the day's water, then the outflow's
    // share of every pool back to the HRU's loads.
    const float w = left + p.wetflwo;
    const float tp = 1.0e6f * total_p(n) / w;
    const float chla = chlorophyll_a(p.chlaw(j), tp);
    const float chla_mass = w * chla * 1.0e-6f;
    p.wet_seci(j) = secchi_depth(p.secciw(j), chla);
    const float x = p.wetflwo / w;
    release_pools(p, j, n, x);
    p.wet_chla(j) = chla_mass * (1.0f - x);
}

}  // namespace

void wetlan(Parm& p, int j) {
    p.wetloss = 0.0f;
    p.lwetloss = 0.0f;
    if (has_wetland(p, j)) {
        const float fr = p.wet_fr(j);
        const float ha = p.hru_ha(j);
        const float v0 = p.wet_vol(j);
        const float s0 = p.wet_sed(j);

        // Rain, evaporation and seepage on the area of the day's start; the
        // rain beyond the flows that the inflow brings from that surface.
        const float area = power_area(p.bw1(j), p.bw2(j), v0);
        const float flows = p.qday + p.latq(j);
        p.wetev = kM3PerMmHa * p.evwet(j) * p.pet_day * area;
        p.wetpcp = surface_rain(p.subp(j), flows, area);
        p.wetsep = kSeepM3PerDay * p.wet_k(j) * area;

        // Water: what the HRU gives up enters the wetland (its water
        // surface's share included).
        p.wetflwi = flows * fr * ha * kM3PerMmHa;
        p.wetloss = p.qday * fr;
        p.lwetloss = p.latq(j) * fr;
        p.qdr(j) -= p.wetloss + p.lwetloss;
        p.latq(j) *= 1.0f - fr;
        p.qday *= 1.0f - fr;

        // Sediment and the nutrient loads of the same share.
        const ClassYields y = class_yields(p, j);
        p.wetsedi = p.sedyld(j) * fr;
        for (float* x : {&p.sedyld(j), &p.sanyld(j), &p.silyld(j), &p.clayld(j), &p.sagyld(j), &p.lagyld(j)}) {
            *x -= fr * *x;
        }
        NutrientPools n = wetland_pools(p, j);
        divert_loads(p, j, n, fr);
        // The steps give up the same share: the runoff of the impervious
        // area and the urban solids with the rest.
        keep_step_runoff(p, 1.0f - fr);
        keep_step_sediment(p, j, 1.0f - fr);

        const float v = v0 - p.wetsep - p.wetev + p.wetpcp + p.wetflwi;
        if (v < kWetlandEmpty) {
            dry_wetland(p, j, v, v0, s0);
        } else {
            wetland_day(p, j, v, v0, s0, area, y, fr);
        }
        spread_over_steps(p, j, p.wetflwo / (kM3PerMmHa * ha), p.wetsedo);

        // Seepage to the shallow aquifer.
        p.twlwet = p.wetsep / (kM3PerMmHa * ha);
        p.shallst(j) += p.twlwet;
    }
    clamp_yields(p, j);
}

}  // namespace zelk
