// Pothole of an HRU and its daily table "output.pot" (unit 125).
//
// Reads: pot_fr, pot_volxmm (mm), pot_tilemm (mm/day), pot_k (mm/h; 0 or
// less: sol_k(1, j)), pot_no3l, pot_solpl (per day), imp_trig, hru_ha (ha),
// hru_slp, hru_dafr, laiday(j), sol_st, sol_nly; evlai, pet_day,
// precipday (mm), curyr, nyskip, iwtr, i, iyr, subnum, hruno; the HRU's
// day values qday, qdr (mm), sedyld and classes (t), surqno3, surqsolp,
// sedorgn, sedorgp, sedminps, sedminpa (kg/ha).
// Writes: pot_vol (mm), pot_sed, pot_san .. pot_lag (t), pot_no3, pot_solp,
// pot_orgn, pot_orgp, pot_mps, pot_mpa (kg), potsa (ha), potflwi (m3),
// potsedi, potsani .. potlagi, potsedo, potsano .. potlago (t), potpcpmm,
// potevmm, potsepmm, potflwo (mm), pot_seep, tileq (mm of the day),
// tile_out (mm of the run), tile_solpo (kg of the run), sol_sw; the HRU's
// qday, qdr, sedyld and classes, and its loads; the basin sums spadyosp,
// spadyo, spadysp, spadyev, spadyrfv (mm) and wshd_pinlet (kg/ha); in
// sub-daily runs the steps hhqday, ubnrunoff (mm), hhsedy(j, step), ubntss
// (t), which give up the share pot_fr and carry the spill and the tile
// flow with their sediment in even shares.
//
// The pothole is a cone of side slope hru_slp: a storage of V mm (V 10
// hru_ha m3) stands on 3.1416 (30 hru_ha V / (3.1416 hru_slp))^0.6666 /
// 10000 ha, at least 0.001 ha and at most the HRU. Clay stays in
// suspension by 1 - 5 / V above 10 mm (else 0.5 V / 10), silt by
// 1 - 500 / V above 1000 mm (else 0.5 V / 1000); sand and aggregates
// settle at once; organic N and P and mineral P keep 0.75 of the clay's
// share, nitrate and soluble P lose pot_no3l and pot_solpl.
#include <algorithm>
#include <cmath>

#include "state/basin_sums.h"
#include "state/parm.h"
#include "support/format_write.h"
#include "support/layout.h"
#include "support/units.h"
#include "waterbodies/pothole.h"
#include "waterbodies/practice_loads.h"
#include "waterbodies/reservoir.h"

namespace zelk {

namespace {

constexpr int kUnitPot = 125;  // "output.pot"

// The pothole's stocks: sediment, its five classes (t) and six nutrients
// (kg), each with the HRU load it returns to.
struct Stocks {
    float sed, san, sil, cla, sag, lag;
    float no3, solp, orgn, orgp, mps, mpa;
};

float cone_area(const Parm& p, int j, float v) {
    const float ha = p.hru_ha(j);
    const float slope = std::max(p.hru_slp(j), 1.0e-4f);
    float a = 3.1416f * std::pow(30.0f * ha * v / (3.1416f * slope), 0.6666f) / 10000.0f;
    if (a <= 1.0e-6f) a = 0.001f;
    return std::min(a, ha);
}

Stocks load_stocks(const Parm& p, int j) {
    return {p.pot_sed(j),  p.pot_san(j),  p.pot_sil(j),  p.pot_cla(j), p.pot_sag(j), p.pot_lag(j),
            p.pot_no3(j),  p.pot_solp(j), p.pot_orgn(j), p.pot_orgp(j), p.pot_mps(j), p.pot_mpa(j)};
}

void store_stocks(Parm& p, int j, const Stocks& s) {
    p.pot_sed(j) = s.sed;
    p.pot_san(j) = s.san;
    p.pot_sil(j) = s.sil;
    p.pot_cla(j) = s.cla;
    p.pot_sag(j) = s.sag;
    p.pot_lag(j) = s.lag;
    p.pot_no3(j) = s.no3;
    p.pot_solp(j) = s.solp;
    p.pot_orgn(j) = s.orgn;
    p.pot_orgp(j) = s.orgp;
    p.pot_mps(j) = s.mps;
    p.pot_mpa(j) = s.mpa;
}

// The nutrient amounts n (kg) return to the HRU's loads (kg/ha).
void return_nutrients(Parm& p, int j, float no3, float solp, float orgn, float orgp, float mps, float mpa) {
    const float ha = p.hru_ha(j);
    p.surqno3(j) += no3 / ha;
    p.surqsolp(j) += solp / ha;
    p.sedorgn(j) += orgn / ha;
    p.sedorgp(j) += orgp / ha;
    p.sedminps(j) += mps / ha;
    p.sedminpa(j) += mpa / ha;
}

// The day's runoff share f with its sediment and surface loads enters the
// pothole; returns the storage after the inflow (mm).
float take_inflow(Parm& p, int j, Stocks& s, float f) {
    const float q = p.qday;
    p.qday = q * (1.0f - f);
    p.qdr(j) -= q * f;
    p.potflwi(j) = kM3PerMmHa * p.hru_ha(j) * q * f;

    s.sed += f * p.sedyld(j);
    s.san += f * p.sanyld(j);
    s.sil += f * p.silyld(j);
    s.cla += f * p.clayld(j);
    s.sag += f * p.sagyld(j);
    s.lag += f * p.lagyld(j);
    p.potsedi(j) = s.sed;
    p.potsani(j) = s.san;
    p.potsili(j) = s.sil;
    p.potclai(j) = s.cla;
    p.potsagi(j) = s.sag;
    p.potlagi(j) = s.lag;
    for (float* y : {&p.sedyld(j), &p.sanyld(j), &p.silyld(j), &p.clayld(j), &p.sagyld(j), &p.lagyld(j)}) {
        *y *= 1.0f - f;
    }

    const float b = f * p.hru_ha(j);
    s.no3 += p.surqno3(j) * b;
    s.solp += p.surqsolp(j) * b;
    s.orgn += p.sedorgn(j) * b;
    s.orgp += p.sedorgp(j) * b;
    s.mps += p.sedminps(j) * b;
    s.mpa += p.sedminpa(j) * b;
    for (float* x : {&p.surqno3(j), &p.surqsolp(j), &p.sedorgn(j), &p.sedorgp(j), &p.sedminps(j), &p.sedminpa(j)}) {
        *x *= 1.0f - f;
    }
    return p.pot_vol(j) + q * f;
}

// Spill of the storage above pot_volxmm: every stock gives up the spilled
// share to the HRU's yields and loads. Returns the spill (mm).
float spill(Parm& p, int j, Stocks& s, float& v) {
    if (!(v > p.pot_volxmm(j))) return 0.0f;
    const float out = v - p.pot_volxmm(j);
    p.qdr(j) += out;
    const float x = out / v;
    p.potsedo = x * s.sed;
    p.potsano = x * s.san;
    p.potsilo = x * s.sil;
    p.potclao = x * s.cla;
    p.potsago = x * s.sag;
    p.potlago = x * s.lag;
    p.sedyld(j) += p.potsedo;
    p.sanyld(j) += p.potsano;
    p.silyld(j) += p.potsilo;
    p.clayld(j) += p.potclao;
    p.sagyld(j) += p.potsago;
    p.lagyld(j) += p.potlago;
    return_nutrients(p, j, x * s.no3, x * s.solp, x * s.orgn, x * s.orgp, x * s.mps, x * s.mpa);
    for (float* y : {&s.sed, &s.san, &s.sil, &s.cla, &s.sag, &s.lag, &s.no3, &s.solp, &s.orgn, &s.orgp, &s.mps,
                     &s.mpa}) {
        *y *= 1.0f - x;
    }
    v = p.pot_volxmm(j);
    return out;
}

// Settling in a storage of v mm.
void settle(Parm& p, int j, Stocks& s, float v) {
    const float clay = v > 10.0f ? 1.0f - 5.0f / v : 0.5f * v / 10.0f;
    const float silt = v > 1000.0f ? 1.0f - 500.0f / v : 0.5f * v / 1000.0f;
    const float held = s.san + s.sil + s.cla + s.sag + s.lag;
    s.cla *= clay;
    s.sil *= silt;
    s.san = 0.0f;
    s.sag = 0.0f;
    s.lag = 0.0f;
    // The sediment keeps the share of its classes that stays in suspension,
    // measured against the classes it holds now (after a spill), so that it
    // stays the sum of its classes; without classes nothing stays.
    s.sed = held > 0.0f ? s.sed * (s.cla + s.sil) / held : 0.0f;
    for (float* x : {&s.orgn, &s.orgp, &s.mps, &s.mpa}) *x *= 0.75f * clay;
    s.no3 *= 1.0f - p.pot_no3l(j);
    s.solp *= 1.0f - p.pot_solpl(j);
}

// What the tile water t (mm) carries from a storage of vs mm; returns the
// soluble P carried (kg).
float tile_carry(Parm& p, int j, Stocks& s, float t, float vs) {
    auto share = [&](float& stock) {
        const float c = std::min(t * stock / vs, stock);
        stock -= c;
        return c;
    };
    const float sed = share(s.sed);
    p.sedyld(j) += sed;
    p.potsedo += sed;
    const float no3 = share(s.no3), solp = share(s.solp), orgn = share(s.orgn), orgp = share(s.orgp),
                mps = share(s.mps), mpa = share(s.mpa);
    return_nutrients(p, j, no3, solp, orgn, orgp, mps, mpa);
    const float sil = share(s.sil), cla = share(s.cla);
    p.silyld(j) += sil;
    p.clayld(j) += cla;
    p.potsilo += sil;
    p.potclao += cla;
    return solp;
}

// What the seepage g (mm) carries into the soil from the vt mm left after
// the tile.
void seepage_carry(Stocks& s, float g, float vt) {
    if (!(vt > 1.0e-6f)) return;
    for (float* x : {&s.sed, &s.san, &s.sil, &s.cla, &s.sag, &s.lag, &s.no3, &s.solp, &s.orgn, &s.orgp, &s.mps,
                     &s.mpa}) {
        *x -= std::min(g * *x / vt, *x);
    }
}

void pot_row(Parm& p, int j, const float (&v)[9]) {
    static const Layout row = compile_layout("(A5,A4,1X,2I5,9F10.2)");
    p.units.unit(UnitRole::output, kUnitPot).write_fmt(row, p.subnum(j), p.hruno(j), p.i, p.iyr, out_run(v, 9));
}

}  // namespace

void pothole(Parm& p, int j) {
    p.tileq(j) = 0.0f;
    p.potsedo = p.potsano = p.potsilo = p.potclao = p.potsago = p.potlago = 0.0f;
    p.potpcpmm = p.potevmm = p.potsepmm = p.potflwo = 0.0f;
    // A released pothole passes the day's runoff on and holds what it holds.
    if (p.imp_trig(j) == 1 || !(p.hru_ha(j) > 0.0f)) return;
    const float ha = p.hru_ha(j);

    Stocks s = load_stocks(p, j);
    float v = take_inflow(p, j, s, p.pot_fr(j));
    // The steps give up the share of the day's runoff and sediment ...
    keep_step_runoff(p, 1.0f - p.pot_fr(j));
    keep_step_sediment(p, j, 1.0f - p.pot_fr(j));
    const float v_in = v;
    const float a_in = cone_area(p, j, v);

    const float spilled = spill(p, j, s, v);

    float tile = 0.0f, seep = 0.0f, evap = 0.0f, solp_tile = 0.0f;
    if (v > 1.0e-6f) {
        settle(p, j, s, v);
        const float vs = v;

        tile = std::min(p.pot_tilemm(j), v);
        p.qdr(j) += tile;
        v -= tile;

        const float k = p.pot_k(j) > 0.0f ? p.pot_k(j) : p.sol_k(1, j);
        seep = std::min(kSeepM3PerDay * a_in * k / (kM3PerMmHa * ha), v);
        v -= seep;

        float sw = 0.0f;
        for (int ly = 1; ly <= p.sol_nly(j); ++ly) sw += p.sol_st(ly, j);
        p.sol_sw(j) = sw;

        if (p.laiday(j) < p.evlai) evap = std::min((1.0f - p.laiday(j) / p.evlai) * p.pet_day, v);
        v -= evap;

        solp_tile = tile_carry(p, j, s, tile, vs);
        seepage_carry(s, seep, vs - tile);
    }
    p.pot_vol(j) = v;
    store_stocks(p, j, s);
    // ... and carry what the spill and the tile return to the yields.
    spread_over_steps(p, j, spilled + tile, p.potsedo);

    p.pot_seep(j) = seep;
    p.tileq(j) = tile;
    p.tile_out(j) += tile;
    p.tile_solpo(j) += solp_tile;
    p.potpcpmm = p.precipday * a_in / ha;
    p.potevmm = evap;
    p.potsepmm = seep;
    p.potflwo = tile;

    if (p.curyr > p.nyskip) {
        const float w = p.hru_dafr(j);
        basin_add(p.spadyosp, spilled * w);
        basin_add(p.spadyev, evap * w);
        basin_add(p.spadysp, seep * w);
        basin_add(p.spadyo, tile * w);
        basin_add(p.spadyrfv, p.precipday * w);
        basin_add(p.wshd_pinlet, solp_tile / ha * w);
    }
    p.potsa(j) = cone_area(p, j, p.pot_vol(j));

    if (p.iwtr == 1) {
        const float row[9] = {v_in, a_in, spilled, seep, evap, p.sol_sw(j), tile, p.pot_vol(j), p.potsa(j)};
        pot_row(p, j, row);
    }
}

}  // namespace zelk
