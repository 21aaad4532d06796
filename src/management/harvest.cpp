// Harvest and kill, harvest only, kill, and the distribution
// of dead roots over the soil layers.
//
// Reads, for HRU j = ihru and its plant k: bio_ms (kg/ha), rwt, plantn,
// plantp (kg/ha), pltfr_n, pltfr_p, hvstiadj, plt_et, plt_pet (mm), phuacc,
// laiday, hi_targ, auto_eff, hrupest, icr, stsol_rd (mm), sol_nly, sol_z
// (mm); the plant database (hvsti, wsyf, cnyld, cpyld, idc, bio_leaf,
// alai_min); the operation's parameters harveff, hi_bms, hi_rsd, hi_ovr,
// frac_harvk, cnop. Writes: the plant state, sol_rsd, sol_fon, sol_fop
// (kg/ha), plt_pst and layer 1 of sol_pst (kg/ha), rtfr, the yields of the
// operation (yield, yieldgrn, yieldbms, yieldtbr, yieldrsd, yieldn, yieldp),
// tnyld, the sums yldkg, bio_hv, ncrops, yldanu, bio_yrms, ncut, wshd_yldn,
// wshd_yldp and, for carbon model 2, grainc_d, rsdc_d, stoverc_d and the
// litter pools of the layers with the mineral N they take (add_litter).
#include <algorithm>
#include <cmath>

#include "land/curno.h"
#include "management/litter.h"
#include "management/plant_ops.h"
#include "management/plantmod.h"
#include "state/basin_sums.h"
#include "state/parm.h"

namespace zelk {

namespace {

// A potential harvest index above this marks a root or tuber crop.
constexpr float kRootCropIndex = 1.001f;
constexpr int kTrees = 7;

// Harvest index under the season's water deficit: from the growth-stage
// index toward wsyf as the mid-season ratio of actual to potential
// evapotranspiration falls; no deficit is counted below 10 mm of demand.
float water_deficit_hi(const Parm& p, int j, int k) {
    const float wr = p.plt_pet(j) < 10.0f ? 100.0f : 100.0f * p.plt_et(j) / p.plt_pet(j);
    const float hiw = p.wsyf(k) + (p.hvstiadj(j) - p.wsyf(k)) * wr / (wr + std::exp(6.13f - 0.0883f * wr));
    return std::min(hiw, p.hvsti(k));
}

// Harvest index of a harvest that ends the plant or takes its grain: the
// planting's target when it gives one.
float harvest_index(const Parm& p, int j, int k) {
    return p.hi_targ(j) > 0.0f ? p.hi_targ(j) : water_deficit_hi(p, j, k);
}

// Takes the nutrient of a yield part from the plant pool: `share` of the
// part's mass, at most `cap` of the pool. Returns what was taken.
float take(float& pool, float share_mass, float cap) {
    const float x = std::min(share_mass, cap * pool);
    pool -= x;
    return x;
}

// Takes the nutrient of a residue part: at most what the plant still holds.
float take_rest(float& pool, float want) {
    const float x = std::min(want, pool);
    pool -= x;
    return x;
}

int pesticides_in_use(const Parm& p) { return std::min(p.npmx, static_cast<int>(p.plt_pst.extent(1))); }

// Yield sums of a harvest after the warm-up years.
void add_yield_sums(Parm& p, int j, int slot) {
    p.yldkg(slot, j) += p.yield;
    basin_add(p.wshd_yldn, p.yieldn * p.hru_dafr(j));
    basin_add(p.wshd_yldp, p.yieldp * p.hru_dafr(j));
    p.yldanu(j) += p.yield / 1000.0f;
    p.ncrops(slot, j) += 1;
}

// Dead roots (mass roots, nitrogen n, phosphorus ph) to the layers by rtfr;
// under carbon model 2 each layer's litter pools take its roots with their
// nitrogen (a tenth of the mineral N joins them below the surface layer).
void roots_to_layers(Parm& p, int j, float roots, float n, float ph) {
    for (int ly = 1; ly <= p.sol_nly(j); ++ly) {
        const float fr = p.rtfr(ly);
        p.sol_rsd(ly, j) += fr * roots;
        p.sol_fon(ly, j) += fr * n;
        p.sol_fop(ly, j) += fr * ph;
        if (p.czelk == 2) {
            add_litter(p, ly, j, fr * roots, fr * n, ly == 1 ? 0.05f : 0.1f, LigninForm::b, LigninShare::structural);
        }
    }
}

// The plant is gone: nothing grows until the next planting.
void end_plant(Parm& p, int j) {
    p.idorm(j) = 0;
    p.igro(j) = 0;
    p.bio_ms(j) = 0.0f;
    p.rwt(j) = 0.0f;
    p.plantn(j) = 0.0f;
    p.plantp(j) = 0.0f;
    p.strsw(j) = 1.0f;
    p.laiday(j) = 0.0f;
    p.hvstiadj(j) = 0.0f;
    p.rtfr.fill(0.0f);
}

// Share of the nitrogen and phosphorus left after the yield that goes with
// the surface residue (the rest goes with the roots). A harvest index of 1
// or more leaves nothing above ground but a root crop's tops, whose roots
// are harvested: all of it stays at the surface.
float surface_share(float hi, float rwt) {
    const float den = rwt + 1.0f - hi;
    if (std::fabs(den) < 1.0e-6f) return 1.0f;
    return std::clamp((1.0f - hi) / den, 0.0f, 1.0f);
}

}  // namespace

bool root_crop(const Parm& p, int k) { return p.hvsti(k) > kRootCropIndex; }

void harvkillop(Parm& p) {
    const int j = p.ihru;
    const int k = plant_record(p, j);
    const float b = p.bio_ms(j);
    const float rwt = p.rwt(j);

    const float hi = harvest_index(p, j, k);
    p.tnyld(j) = p.pltfr_n(j) * p.auto_eff(j) * (1.0f - rwt) * b;
    const float sr = p.frac_harvk < 0.000001f ? p.hi_ovr : p.frac_harvk;

    float yld;
    float stover;
    float roots;
    if (p.hi_ovr > 0.000001f) {
        yld = p.hi_ovr * b;
        stover = b - yld;
        roots = 0.0f;
    } else if (p.idc(k) == kTrees) {
        yld = (1.0f - p.bio_leaf(k)) * b;
        stover = b - yld;
        roots = 0.0f;
    } else if (!root_crop(p, k)) {
        yld = hi * (1.0f - rwt) * b;
        stover = (1.0f - rwt) * b * (1.0f - hi) * (1.0f - sr);
        roots = rwt * b;
    } else {
        yld = (1.0f - 1.0f / (hi + 1.0f)) * b;
        stover = b / (hi + 1.0f) * (1.0f - sr);
        roots = 0.0f;
    }
    yld = std::max(0.0f, yld);
    stover = std::max(0.0f, stover);
    roots = std::max(0.0f, roots);
    p.yield = yld;

    if (p.czelk == 2) {
        p.stoverc_d(j) += sr * 0.42f * (b - roots - yld);
        p.grainc_d(j) += 0.42f * yld;
        p.rsdc_d(j) += 0.42f * (stover + roots);
    }

    p.yieldn = std::min(p.cnyld(k) * yld, 0.8f * p.plantn(j));
    p.yieldp = std::min(p.cpyld(k) * yld, 0.8f * p.plantp(j));

    rootfr(p);

    // Stover and its share of the nutrients to the surface, roots below.
    const float sh = surface_share(hi, rwt);
    const float n_left = p.plantn(j) - p.yieldn;
    const float p_left = p.plantp(j) - p.yieldp;
    p.sol_fon(1, j) = std::max(0.0f, p.sol_fon(1, j) + sh * n_left);
    p.sol_fop(1, j) = std::max(0.0f, p.sol_fop(1, j) + sh * p_left);
    p.sol_rsd(1, j) = std::max(0.0f, p.sol_rsd(1, j) + stover);
    if (p.czelk == 2) add_litter(p, 1, j, stover, sh * n_left, 0.05f, LigninForm::a, LigninShare::whole);
    roots_to_layers(p, j, roots, (1.0f - sh) * n_left, (1.0f - sh) * p_left);

    // Pesticide on the plants: the stover's share to the soil, the rest
    // leaves with the yield.
    if (p.hrupest(j) == 1) {
        for (int n = 1; n <= pesticides_in_use(p); ++n) {
            if (!root_crop(p, k)) p.sol_pst(n, j, 1) += std::max(0.0f, (1.0f - hi) * p.plt_pst(n, j));
            p.plt_pst(n, j) = 0.0f;
        }
    }

    if (p.curyr > p.nyskip) {
        const int slot = crop_slot(p, j);
        add_yield_sums(p, j, slot);
        p.bio_hv(slot, j) += b;
        p.bio_yrms(j) += b / 1000.0f;
    }

    if (p.cnop > 0.0f) curno(p, p.cnop, j);
    end_plant(p, j);
}

void harvestop(Parm& p) {
    const int j = p.ihru;
    const int k = plant_record(p, j);
    const float b = p.bio_ms(j);
    const float ag0 = (1.0f - p.rwt(j)) * b;
    const float eff = p.harveff;

    p.tnyld(j) = p.auto_eff(j) * ag0 * p.pltfr_n(j);
    const float hiw = water_deficit_hi(p, j, k);
    float& pn = p.plantn(j);
    float& pp = p.plantp(j);

    // Root crop part, cut from the whole plant.
    float r1 = 0.0f, r1n = 0.0f, r1p = 0.0f;
    float yn = 0.0f, yp = 0.0f;
    float b1 = b;
    p.yieldtbr = 0.0f;
    if (root_crop(p, k)) {
        const float cut = (1.0f - 1.0f / (1.0f + hiw)) * b;
        p.yieldtbr = eff * cut;
        r1 = (1.0f - eff) * cut;
        yn += take(pn, p.cnyld(k) * p.yieldtbr, 0.8f);
        yp += take(pp, p.cpyld(k) * p.yieldtbr, 0.8f);
        r1n = take_rest(pn, p.pltfr_n(j) * r1);
        r1p = take_rest(pp, p.pltfr_p(j) * r1);
        b1 = b - r1 - p.yieldtbr;
    }
    const float ag = (1.0f - p.rwt(j)) * b1;

    // Biomass cut or grain harvest from the shoots.
    const float share = p.hi_bms > 0.0f ? p.hi_bms : hiw;
    const float y2 = eff * ag * share;
    const float r2 = (1.0f - eff) * ag * share;
    p.yieldbms = p.hi_bms > 0.0f ? y2 : 0.0f;
    p.yieldgrn = p.hi_bms > 0.0f ? 0.0f : y2;
    yn += take(pn, p.cnyld(k) * y2, 0.8f);
    yp += take(pp, p.cpyld(k) * y2, 0.8f);
    const float r2n = take_rest(pn, p.cnyld(k) * r2);
    const float r2p = take_rest(pp, p.cpyld(k) * r2);
    const float b2 = b1 - r2 - y2;

    // What the harvest leaves becomes surface residue.
    const float rsd_new = r1 + r2;
    p.sol_rsd(1, j) += rsd_new;
    p.sol_fon(1, j) += r1n + r2n;
    p.sol_fop(1, j) += r1p + r2p;

    // Removal of a share of the surface residue.
    p.yieldrsd = 0.0f;
    if (p.hi_rsd > 0.0f) {
        p.yieldrsd = p.hi_rsd * p.sol_rsd(1, j);
        const float rn = p.hi_rsd * p.sol_fon(1, j);
        const float rp = p.hi_rsd * p.sol_fop(1, j);
        p.sol_rsd(1, j) -= p.yieldrsd;
        p.sol_fon(1, j) -= rn;
        p.sol_fop(1, j) -= rp;
        yn += rn;
        yp += rp;
    }
    p.yield = p.yieldtbr + p.yieldgrn + p.yieldbms + p.yieldrsd;
    p.yieldn = yn;
    p.yieldp = yp;

    if (p.czelk == 2) {
        p.grainc_d(j) += 0.42f * p.yield;
        p.rsdc_d(j) += 0.42f * (rsd_new + p.yield);
        // The new residue to the litter of layer 1, then a twentieth of every
        // layer's mineral N to its metabolic litter.
        add_litter(p, 1, j, rsd_new, r1n + r2n, 0.05f, LigninForm::b, LigninShare::whole);
        for (int ly = 1; ly <= p.sol_nly(j); ++ly) {
            add_litter(p, ly, j, 0.0f, 0.0f, 0.05f, LigninForm::b, LigninShare::whole);
        }
    }

    // Regrowth from what is left, with heat units and leaf area cut in
    // proportion to the shoots removed.
    const float frac = ag0 > 0.000001f ? (rsd_new + p.yield) / ag0 : 1.0f;
    const float c = 1.0f - std::min(1.0f, frac);
    if (b > 0.001f) {
        p.phuacc(j) *= c;
        p.bio_ms(j) = b2;
        p.rwt(j) = 0.4f - 0.2f * p.phuacc(j);
        p.laiday(j) = std::max(p.alai_min(k), p.laiday(j) * c);
    } else {
        p.bio_ms(j) = 0.0f;
        p.phuacc(j) = 0.0f;
        p.laiday(j) = 0.0f;
    }
    p.rtfr.fill(0.0f);

    // Pesticide on the plants: the cut share leaves with the yield but for
    // the part left on the field.
    if (p.hrupest(j) == 1) {
        for (int n = 1; n <= pesticides_in_use(p); ++n) {
            float cut;
            if (!root_crop(p, k)) {
                cut = hiw * p.plt_pst(n, j);
                p.plt_pst(n, j) = std::max(0.0f, p.plt_pst(n, j) - cut);
            } else {
                cut = p.plt_pst(n, j);
                p.plt_pst(n, j) = 0.0f;
            }
            p.sol_pst(n, j, 1) += std::max(0.0f, cut * (1.0f - eff));
        }
    }

    if (p.curyr > p.nyskip) {
        const int slot = crop_slot(p, j);
        add_yield_sums(p, j, slot);
        p.bio_hv(slot, j) += rsd_new + p.yield;
        p.bio_yrms(j) += (rsd_new + p.yield) / 1000.0f;
    }
    p.ncut(j) += 1;
}

void killop(Parm& p) {
    const int j = p.ihru;
    const float b = p.bio_ms(j);
    const float rwt = p.rwt(j);
    const float shoots = (1.0f - rwt) * b;
    const float roots = rwt * b;

    rootfr(p);

    p.sol_fon(1, j) = std::max(0.0f, p.sol_fon(1, j) + p.plantn(j) * (1.0f - rwt));
    p.sol_fop(1, j) = std::max(0.0f, p.sol_fop(1, j) + p.plantp(j) * (1.0f - rwt));
    p.sol_rsd(1, j) = std::max(0.0f, p.sol_rsd(1, j) + shoots);
    // The litter takes the nitrogen that the fresh organic N took: the
    // shoots' share to layer 1, the roots' by rtfr.
    if (p.czelk == 2) {
        add_litter(p, 1, j, shoots, p.plantn(j) * (1.0f - rwt), 0.05f, LigninForm::a, LigninShare::structural);
    }
    roots_to_layers(p, j, roots, rwt * p.plantn(j), rwt * p.plantp(j));

    if (p.hrupest(j) == 1) {
        for (int n = 1; n <= pesticides_in_use(p); ++n) {
            p.sol_pst(n, j, 1) += p.plt_pst(n, j);
            p.plt_pst(n, j) = 0.0f;
        }
    }

    p.bio_hv(crop_slot(p, j), j) += b;

    p.phuacc(j) = 0.0f;
    end_plant(p, j);
}

void rootfr(Parm& p) {
    const int j = p.ihru;
    const float rd = p.stsol_rd(j);
    p.rtfr.fill(0.0f);
    if (rd < 0.000001f) {
        p.rtfr(1) = 1.0f;
        return;
    }

    // Root density 0.022 + 1.15 exp(-11.7 x) at relative depth x, whose
    // integral over the root depth is 0.12029; each layer takes its part.
    float cum = 0.0f;
    float tot = 0.0f;
    int last = 0;
    for (int ly = 1; ly <= p.sol_nly(j); ++ly) {
        const float t = ly == 1 ? p.sol_z(1, j) : p.sol_z(ly, j) - p.sol_z(ly - 1, j);
        cum += t;
        const float d = std::min(cum, rd);
        const float x1 = d / rd;
        const float x0 = (d - t) / rd;
        const float fr = ((std::exp(std::min(20.0f, -11.7f * x0)) - std::exp(std::min(20.0f, -11.7f * x1))) *
                              0.0982906f +
                          (x1 - x0) * 0.022f) /
                         0.12029f;
        const float before = tot;
        tot += fr;
        if (tot > 1.0f) {
            p.rtfr(ly) = 1.0f - before;
            tot = 1.0f;
        } else {
            p.rtfr(ly) = fr;
        }
        last = ly;
        if (cum >= rd) break;
    }
    if (tot <= 0.0f) {
        p.rtfr.fill(0.0f);
        p.rtfr(1) = 1.0f;
        return;
    }
    for (int ly = 1; ly <= last; ++ly) p.rtfr(ly) /= tot;
}

}  // namespace zelk
