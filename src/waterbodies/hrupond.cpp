// Pond of an HRU, daily (hrupond, pond) and by sub-daily step (hrupondhr,
// pondhr).
//
// Reads: pnd_fr, hru_fr, hru_ha (ha), bp1, bp2, pnd_pvol, pnd_evol (m3),
// pnd_k (mm/h), evpnd, iflod1, iflod2, ndtarg, velsetlp (m/day), pnd_nsed
// (t/m3), ipnd1, ipnd2, psetlp, nsetlp (m/day), chlap, seccip; i_mo,
// pet_day, subp(j), sol_sw(j), sol_sumfc(j) (mm); the HRU's day values qday,
// latq, qdr (mm), sedyld and its classes (t) and its nutrient loads; in
// sub-daily runs nstep, rainsub(j, step) (mm), hhqday(step) (mm),
// hhsedy(j, step) (t), which the steps change (and the day's qday, qdr and
// sedyld with them).
// Writes: pnd_vol (m3), pnd_sed and the classes pnd_san .. pnd_lag
// (t/m3), the pools pnd_solp, pnd_psed, pnd_orgp, pnd_solpg, pnd_orgn,
// pnd_no3, pnd_no3s, pnd_no3g, pnd_chla (kg), pnd_seci (m), sed_stl; the
// day values pndloss, lpndloss, pndflwi, pndpcp, pndev, pndsep, pndflwo,
// pndsedin, pndsedo, pndsedc, the class in- and outflows, twlpnd; the HRU's
// qday, latq, qdr, sedyld and classes, nutrient loads and shallst (mm).
#include <algorithm>

#include "state/parm.h"
#include "waterbodies/hru_ponds.h"
#include "waterbodies/impound_rules.h"
#include "waterbodies/pond_pools.h"
#include "waterbodies/reservoir.h"

namespace zelk {

namespace {

// A storage below this dries the pond, m3.
constexpr float kPondEmpty = 0.001f;

// The day's release R of a pond holding `v` m3 after its water in and out.
float pond_release(const Parm& p, int j, float v) {
    const float pvol = p.pnd_pvol(j);
    const float evol = p.pnd_evol(j);
    if (evol <= 0.0f) return v > pvol ? v - pvol : 0.0f;
    if (v > evol) return v - evol;
    const float target = flood_season(p.i_mo, p.iflod1(j), p.iflod2(j))
                             ? evol
                             : dry_season_target(pvol, evol, p.sol_sw(j), p.sol_sumfc(j));
    const float days = static_cast<float>(std::max(p.ndtarg(j), 1));
    return v > target ? (v - target) / days : 0.0f;
}

// Chlorophyll a and Secchi depth of the pond's W m3 of the day.
void pond_quality(Parm& p, int j, const NutrientPools& n, float w) {
    const float tp = w > 0.1f ? 1.0e6f * total_p(n) / w : 0.0f;
    const float chla = chlorophyll_a(p.chlap(j), tp);
    p.pnd_chla(j) = w * chla * 1.0e-6f;
    p.pnd_seci(j) = secchi_depth(p.seccip(j), chla);
}

// The pond dries up: the rest of its water is booked to seepage (then
// evaporation), its sediment and the day's sediment settle, and its
// nutrients stay in the pools until the water returns. The sub-daily form
// keeps no particle classes.
void dry_pond(Parm& p, int j, float v, float v0, float s0, bool classes) {
    p.pnd_vol(j) = 0.0f;
    book_dry_rest(v, p.pndsep, p.pndev);
    p.pndsedc = s0 * v0 + p.pndsedin;
    p.pnd_sed(j) = 0.0f;
    if (classes) {
        ClassConcentrations c = pond_classes(p, j);
        for (float* x : {&c.san, &c.sil, &c.cla, &c.sag, &c.lag}) *x = 0.0f;
    }
    p.pnd_chla(j) = 0.0f;
    p.pnd_seci(j) = 0.0f;
}

// Depth (mm) of the HRU's flows that the day's (or step's) inflow pndflwi
// brought from each hectare of the pond's share of HRU j.
float inflow_depth(const Parm& p, int j) {
    const float share_ha = p.pnd_fr(j) * p.hru_ha(j);
    return share_ha > 0.0f ? p.pndflwi / (kM3PerMmHa * share_ha) : 0.0f;
}

// The storage after the release r from v m3; a release larger than the
// storage is cut to it.
void store_after_release(Parm& p, int j, float v, float& r) {
    p.pnd_vol(j) = v - r;
    if (p.pnd_vol(j) < 0.0f) {
        r += p.pnd_vol(j);
        p.pnd_vol(j) = 0.0f;
    }
    p.pndflwo = r;
}

// Nutrient settling over the settling area `a` ha into the storage left,
// then chlorophyll a and Secchi depth of the day's water (storage plus
// release r).
void settle_nutrients(Parm& p, int j, float a, float r) {
    NutrientPools n = pond_pools(p, j);
    const int row = settling_row(p, j);
    const float vol = p.pnd_vol(j);
    const float kp = vol > 0.0f ? std::min(1.0f, p.psetlp(row, j) * a * kM2PerHa / vol) : 1.0f;
    const float kn = vol > 0.0f ? std::min(1.0f, p.nsetlp(row, j) * a * kM2PerHa / vol) : 1.0f;
    settle_pools(n, kp, kn);
    pond_quality(p, j, n, vol + r);
}

// What the pond's outflow carries of the pools back to the HRU's loads,
// with the chlorophyll a, when the outflow exceeds `least` m3.
void release_nutrients(Parm& p, int j, float least) {
    if (!(p.pndflwo > least)) return;
    NutrientPools n = pond_pools(p, j);
    const float x = p.pndflwo / (p.pnd_vol(j) + p.pndflwo);
    release_pools(p, j, n, x);
    p.pnd_chla(j) *= 1.0f - x;
}

}  // namespace

bool has_pond(const Parm& p, int j) { return p.pnd_fr(j) > 0.01f && p.hru_ha(j) > 0.0f; }

bool has_wetland(const Parm& p, int j) { return p.wet_fr(j) > 0.0f && p.hru_ha(j) > 0.0f; }

void hrupond(Parm& p, int j) {
    p.pndloss = 0.0f;
    p.lpndloss = 0.0f;
    if (has_pond(p, j)) {
        const float fr = p.pnd_fr(j);
        const float ha = p.hru_ha(j);

        // Water: what the HRU gives up enters the pond (its water surface's
        // share included; the pond's rain is then only what fell beyond it).
        p.pndloss = p.qday * fr;
        p.lpndloss = p.latq(j) * fr;
        p.pndflwi = (p.qday + p.latq(j)) * fr * kM3PerMmHa * ha;
        p.qdr(j) -= p.pndloss + p.lpndloss;
        p.latq(j) *= 1.0f - fr;
        p.qday *= 1.0f - fr;

        // Sediment of the same share.
        p.pndsedin = p.sedyld(j) * fr;
        p.pndsanin = p.sanyld(j) * fr;
        p.pndsilin = p.silyld(j) * fr;
        p.pndclain = p.clayld(j) * fr;
        p.pndsagin = p.sagyld(j) * fr;
        p.pndlagin = p.lagyld(j) * fr;
        for (float* y : {&p.sedyld(j), &p.sanyld(j), &p.silyld(j), &p.clayld(j), &p.sagyld(j), &p.lagyld(j)}) {
            *y -= fr * *y;
        }

        // Nutrients.
        NutrientPools n = pond_pools(p, j);
        drop_traces(n);
        divert_loads(p, j, n, fr);

        pond(p, j);

        // The outflow back to the HRU.
        p.sedyld(j) += p.pndsedo;
        p.sanyld(j) += p.pndsano;
        p.silyld(j) += p.pndsilo;
        p.clayld(j) += p.pndclao;
        p.sagyld(j) += p.pndsago;
        p.lagyld(j) += p.pndlago;
        p.qdr(j) += p.pndflwo / (kM3PerMmHa * ha);
        release_nutrients(p, j, 1.0e-5f);

        // Seepage to the shallow aquifer.
        p.twlpnd = p.pndsep / (kM3PerMmHa * ha);
        p.shallst(j) += p.twlpnd;
    }
    clamp_yields(p, j);
}

void pond(Parm& p, int j) {
    const float v0 = p.pnd_vol(j);
    const float s0 = p.pnd_sed(j);
    ClassConcentrations c = pond_classes(p, j);
    const float c0[5] = {c.san, c.sil, c.cla, c.sag, c.lag};

    // Rain, evaporation and seepage on the area of the day's start; the
    // rain beyond the flows that the inflow brought from that surface.
    const float area = p.hru_fr(j) * power_area(p.bp1(j), p.bp2(j), v0);
    p.pndsep = kSeepM3PerDay * p.pnd_k(j) * area;
    p.pndev = kM3PerMmHa * p.evpnd(j) * p.pet_day * area;
    p.pndpcp = surface_rain(p.subp(j), inflow_depth(p, j), area);
    p.pndflwo = 0.0f;
    p.pndsedo = 0.0f;
    const float v = v0 - p.pndsep - p.pndev + p.pndpcp + p.pndflwi;

    if (p.pndsedin < 1.0e-6f) p.pndsedin = 0.0f;
    if (v < kPondEmpty) {
        dry_pond(p, j, v, v0, s0, true);
        return;
    }

    // Release, and the share of the inflow's sediment that the overflow
    // keeps in suspension.
    float r = pond_release(p, j, v);
    const float a = area == 0.0f ? 0.001f : area;
    const float keep = suspended_share(p.velsetlp(j), r / a / kM2PerHa);

    float conc = (keep * p.pndsedin + s0 * v0) / v;
    const float in[5] = {p.pndsanin, p.pndsilin, p.pndclain, p.pndsagin, p.pndlagin};
    float* cls[5] = {&c.san, &c.sil, &c.cla, &c.sag, &c.lag};
    for (int k = 0; k < 5; ++k) *cls[k] = (c0[k] * v0 + in[k]) / v;

    store_after_release(p, j, v, r);

    // Settling toward the normal concentration, the coarsest classes first.
    if (p.sed_stl(j) < 1.0e-6f) p.sed_stl(j) = 0.0f;
    const float settled = settle_toward(conc, p.pnd_nsed(j), p.sed_stl(j));
    settle_classes(c, conc - settled);
    conc = settled;
    p.pnd_sed(j) = conc;

    p.pndsedo = conc * r;
    p.pndsano = c.san * r;
    p.pndsilo = c.sil * r;
    p.pndclao = c.cla * r;
    p.pndsago = c.sag * r;
    p.pndlago = c.lag * r;
    p.pndsedc = p.pndsedin - p.pndsedo - conc * p.pnd_vol(j) + s0 * v0;

    settle_nutrients(p, j, a, r);
}

void hrupondhr(Parm& p, int j) {
    p.pndloss = 0.0f;
    p.lpndloss = 0.0f;
    if (!has_pond(p, j) || p.nstep < 1) return;
    const float fr = p.pnd_fr(j);
    const float ha = p.hru_ha(j);

    // The day's nutrient loads are diverted once.
    NutrientPools n = pond_pools(p, j);
    drop_traces(n);
    divert_loads(p, j, n, fr);

    // The day values sum the steps.
    float flwi = 0.0f, sedin = 0.0f, pcp = 0.0f, ev = 0.0f, sep = 0.0f, flwo = 0.0f, sedo = 0.0f,
          sedc = 0.0f, taken = 0.0f;
    for (int k = 1; k <= p.nstep; ++k) {
        taken += fr * p.hhqday(k);
        p.pndflwi = kM3PerMmHa * p.hhqday(k) * fr * ha;
        p.pndsedin = fr * p.hhsedy(j, k);
        p.hhsedy(j, k) *= 1.0f - fr;
        p.hhqday(k) *= 1.0f - fr;

        pondhr(p, j, k);

        p.hhqday(k) = std::max(0.0f, p.hhqday(k) + p.pndflwo / (kM3PerMmHa * ha));
        p.hhsedy(j, k) = std::max(0.0f, p.hhsedy(j, k) + p.pndsedo);
        release_nutrients(p, j, 1.0e-10f);
        p.shallst(j) += p.pndsep / (kM3PerMmHa * ha);

        flwi += p.pndflwi;
        sedin += p.pndsedin;
        pcp += p.pndpcp;
        ev += p.pndev;
        sep += p.pndsep;
        flwo += p.pndflwo;
        sedo += p.pndsedo;
        sedc += p.pndsedc;
    }
    p.pndflwi = flwi;
    p.pndsedin = sedin;
    p.pndpcp = pcp;
    p.pndev = ev;
    p.pndsep = sep;
    p.pndflwo = flwo;
    p.pndsedo = sedo;
    p.pndsedc = sedc;
    p.twlpnd = sep / (kM3PerMmHa * ha);

    // The day gives up and takes back what the steps did: the steps carry
    // the day's surface runoff and sediment to the reach, and the HRU's
    // yields are what the reach receives.
    p.pndloss = taken;
    const float back = flwo / (kM3PerMmHa * ha);
    p.qday = std::max(0.0f, p.qday - taken + back);
    p.qdr(j) = std::max(0.0f, p.qdr(j) - taken + back);
    p.sedyld(j) = std::max(0.0f, p.sedyld(j) - sedin + sedo);
}

void pondhr(Parm& p, int j, int k) {
    const float v0 = p.pnd_vol(j);
    const float s0 = p.pnd_sed(j);
    const float steps = static_cast<float>(p.nstep);

    const float area = power_area(p.bp1(j), p.bp2(j), v0);
    p.pndsep = kSeepM3PerDay * p.pnd_k(j) * area / steps;
    p.pndev = 6.0f * p.pet_day * area / steps;
    p.pndpcp = surface_rain(p.rainsub(j, k), inflow_depth(p, j), area);
    p.pndflwo = 0.0f;
    p.pndsedo = 0.0f;
    const float v = v0 - p.pndsep - p.pndev + p.pndpcp + p.pndflwi;
    if (v < kPondEmpty) {
        dry_pond(p, j, v, v0, s0, false);
        return;
    }

    float r = pond_release(p, j, v);
    const float conc = (p.pndsedin + s0 * v0) / v;
    store_after_release(p, j, v, r);

    const float settled = settle_toward(conc, p.pnd_nsed(j), p.sed_stl(j));
    p.pnd_sed(j) = settled;
    p.pndsedo = settled * r;
    p.pndsedc = p.pndsedin - p.pndsedo - settled * p.pnd_vol(j) + s0 * v0;

    settle_nutrients(p, j, area, r);
}

}  // namespace zelk
