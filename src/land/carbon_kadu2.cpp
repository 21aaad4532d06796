// Carbon model 2: litter, microbial biomass and humus pools of each layer.
//
// carbon_kadu2 reads, for HRU j and each layer l: sol_z (mm), sol_bd
// (Mg/m3), sol_rock, sol_clay, sol_sand (%), sol_tmp (deg C), sol_st,
// sol_fc, sol_wpmm, sol_ul (mm), sol_por; tillage_switch, tillage_days,
// tillage_depth (mm); cdn (through ndenit), hru_dafr, curyr, nyskip.
// Changes per layer the pools sol_ls, sol_lsc, sol_lsn, sol_lsl, sol_lslc,
// sol_lslnc, sol_lm, sol_lmc, sol_lmn, sol_bmc, sol_bmn, sol_hsc, sol_hsn,
// sol_hpc, sol_hpn, sol_rsd, sol_no3, sol_nh3, sol_orgp, sol_fop, sol_solp
// (kg/ha) and the derived sol_cbn (%), sol_orgn, sol_aorgn, sol_fon.
// Writes tillage_factor; adds to rspc_d (kg C/ha), to wdntl and wshd_dnit
// every day, and after the warm-up to hmntl, rwntl, hmptl, rmn2tl, rmptl
// and wshd_hmn, wshd_rwn, wshd_hmp, wshd_rmn, wshd_rmp.
// orgnczelk2 reads sol_bd, sol_rock, sol_z, sol_por, sol_wpmm, sol_prk,
// flat (mm) of every layer, erorgn, enratio, sedyld (t), hru_ha (ha),
// surfq (mm); changes the litter, humus and biomass pools of layer 1 and
// sol_bmc of every layer; writes sedorgn (kg N/ha), sedc_d, surfqc_d,
// latc_d, percc_d (kg C/ha).
#include <algorithm>
#include <cmath>

#include "land/carbon.h"
#include "land/nitrogen.h"
#include "state/basin_sums.h"
#include "state/parm.h"

namespace zelk {

namespace {

constexpr float kLitterCarbon = 0.42f;    // carbon share of litter dry matter
constexpr float kSurfaceThick = 10.0f;    // the surface layer counts as 10 mm of soil
constexpr float kTillageBoost = 1.6f;     // decomposition multiplier after a recent tillage
constexpr int kTillageDays = 30;          // days a tillage stays recent
constexpr float kAirLimit = 0.1f;         // air-filled pores at or below which nitrate denitrifies
constexpr float kSlowRate = 0.000548f;    // slow humus decomposed per day at full factors
constexpr float kPassiveRate = 0.000012f;  // passive humus decomposed per day at full factors
constexpr float kToBiomass = 0.45f;       // share of decomposed litter and passive carbon to biomass
constexpr float kSlowToBiomass = 0.39999998f;  // 1 - 0.6 in single precision, less the passive share
constexpr float kLigninToSlow = 0.7f;     // share of decomposed lignin to slow humus
constexpr float kPoolFloor = 1.0e-10f;    // smallest litter carbon and mass, kg/ha
constexpr float kLitterNFloor = 0.001f;   // smallest litter nitrogen, kg N/ha
constexpr float kKoc = 1000.0f;           // partition coefficient of organic carbon
constexpr float kDocMoving = 0.01f;       // less biomass carbon than this does not move, kg/ha
constexpr float kNoCapacity = 0.01f;      // pore water of a layer that has none, mm

// Carbon decomposed, nitrogen released and nitrogen needed by the products
// of one pool's flow today, kg/ha.
struct Flow {
    float c = 0.0f, n = 0.0f, need = 0.0f;
    float immobilised() const { return std::max(0.0f, need - n); }
    float mineralised() const { return std::max(0.0f, n - need); }
    void scale(float s) {
        c *= s;
        n *= s;
        need *= s;
    }
};

// N:C ratios of the new organic matter and the rates of one layer.
struct LayerConstants {
    float ncbm, nchs, nchp;            // N:C of new biomass, slow and passive humus
    float rate_ls, rate_lm, rate_bm;   // structural, metabolic, biomass rates per day
    float bm_mult;                     // biomass rate multiplier
    float resp;                        // respired share of decomposed biomass
};

bool tillage_recent(const Parm& p, int j) { return p.tillage_switch(j) == 1 && p.tillage_days(j) <= kTillageDays; }

// Decomposition multiplier of layer l after a recent tillage: full in the
// layers the tillage reached, in proportion in the layer its depth cuts.
float tillage_multiplier(const Parm& p, int l, int j) {
    if (!tillage_recent(p, j)) return 1.0f;
    if (l == 1) return kTillageBoost;
    const float top = p.sol_z(l - 1, j);
    const float bottom = p.sol_z(l, j);
    const float depth = p.tillage_depth(j);
    if (bottom <= depth) return kTillageBoost;
    if (top < depth) return 1.0f + (kTillageBoost - 1.0f) * (depth - top) / (bottom - top);
    return 1.0f;
}

LayerConstants layer_constants(const Parm& p, int l, int j, float mass) {
    LayerConstants k{};
    if (l == 1) {
        // Surface litter: the new organic matter follows the litter's N.
        const float nc = 0.1f * (p.sol_lsn(1, j) + p.sol_lmn(1, j)) / (p.sol_rsd(1, j) / 1000.0f + 1.0e-5f);
        if (nc > 2.0f) k.ncbm = 0.1f;
        else if (nc > 0.01f) k.ncbm = 1.0f / (20.05f - 5.0251f * nc);
        else k.ncbm = 0.05f;
        k.nchs = k.ncbm / (5.0f * k.ncbm + 1.0f);
        k.nchp = 0.1f;
        k.rate_ls = 0.0107f;
        k.rate_lm = 0.0405f;
        k.rate_bm = 0.0164f;
        k.bm_mult = 1.0f;
        k.resp = 0.55f;
    } else {
        // Deeper layers: it follows the mineral N of the soil, mg/kg.
        const float mn = 1000.0f * (p.sol_no3(l, j) + p.sol_nh3(l, j)) / (mass / 1000.0f);
        if (mn <= 7.15f) {
            k.ncbm = 1.0f / (15.0f - 1.678f * mn);
            k.nchs = 1.0f / (20.0f - 1.119f * mn);
            k.nchp = 1.0f / (10.0f - 0.42f * mn);
        } else {
            k.ncbm = 0.33f;
            k.nchs = 0.083f;
            k.nchp = 0.143f;
        }
        const float sand = p.sol_sand(l, j);
        k.rate_ls = 0.0132f;
        k.rate_lm = 0.0507f;
        k.rate_bm = 0.02f;
        k.bm_mult = 0.25f + 0.0075f * sand;
        k.resp = 0.17f + 0.0068f * sand;
    }
    return k;
}

// Depth factor of decomposition of layer l.
float depth_factor(const Parm& p, int l, int j) {
    const int kk = factor_layer(p, l, j);
    const float dd = p.sol_z(kk, j) + (kk > 1 ? p.sol_z(kk - 1, j) : 0.0f);
    return 1.0f - 0.4f * dd / (0.5f * dd + std::exp(18.40961f - 0.011841816f * dd));
}

void kadu2_layer(Parm& p, int l, int j) {
    if (p.sol_tmp(l, j) <= 0.0f || p.sol_st(l, j) <= 0.0f) return;  // frozen or dry
    const float mass = kadu2_soil_mass(p, l, j);
    if (mass <= 0.0f) return;  // no soil to hold the pools

    // Combined factor of decomposition.
    const float st = p.sol_st(l, j);
    const float fc = p.sol_fc(l, j);
    const float wf = fc > 0.0f ? std::min(1.0f, std::max(0.05f, 0.1f + 0.9f * std::sqrt(st / fc))) : 1.0f;
    const float tf = fcgd(p.sol_tmp(l, j));
    const float cdf =
        std::min(10.0f, 0.9f * std::sqrt(wf * tf) * tillage_multiplier(p, l, j) * depth_factor(p, l, j));

    const float sat = p.sol_ul(l, j) + p.sol_wpmm(l, j);
    const float voids = sat > 0.0f ? (1.0f - (st + p.sol_wpmm(l, j)) / sat) * p.sol_por(l, j) : 0.0f;
    if (tf > 0.0f && voids <= kAirLimit) {
        const float wdn = ndenit(p, l, j, tf, voids);
        p.wdntl += wdn;
        basin_add(p.wshd_dnit, wdn * p.hru_dafr(j));
    }

    const LayerConstants k = layer_constants(p, l, j, mass);
    const float lf = std::min(0.8f, p.sol_lsl(l, j) / (p.sol_ls(l, j) + 1.0e-5f));
    const float clay = p.sol_clay(l, j);
    const float bp = 0.003f + 0.00032f * clay;                  // biomass to passive humus
    const float sp = std::max(0.001f, 0.05f - 0.00009f * clay);  // slow to passive humus

    // Potential flows of the five pools.
    Flow ls, lm, bm, hs, hp;
    const float rls = k.rate_ls * std::exp(-3.0f * lf) * cdf;
    ls.c = p.sol_lsc(l, j) * rls;
    ls.n = p.sol_lsn(l, j) * rls;
    float lignc = lf * ls.c;
    float nlc = (1.0f - lf) * ls.c;
    ls.need = kToBiomass * nlc * k.ncbm + kLigninToSlow * lignc * k.nchs;
    const float rlm = k.rate_lm * cdf;
    lm.c = p.sol_lmc(l, j) * rlm;
    lm.n = p.sol_lmn(l, j) * rlm;
    lm.need = kToBiomass * lm.c * k.ncbm;
    const float rbm = k.rate_bm * k.bm_mult * cdf;
    bm.c = p.sol_bmc(l, j) * rbm;
    bm.n = p.sol_bmn(l, j) * rbm;
    bm.need = bm.c * (k.nchp * bp + k.nchs * (1.0f - k.resp - bp));
    hs.c = p.sol_hsc(l, j) * kSlowRate * cdf;
    hs.n = p.sol_hsn(l, j) * kSlowRate * cdf;
    hs.need = hs.c * (k.ncbm * (kSlowToBiomass - sp) + k.nchp * sp);
    hp.c = p.sol_hpc(l, j) * kPassiveRate * cdf;
    hp.n = p.sol_hpn(l, j) * kPassiveRate * cdf;
    hp.need = kToBiomass * hp.c * k.ncbm;

    // The flows that immobilise slow down when mineral N runs short.
    float no3 = p.sol_no3(l, j);
    float nh3 = p.sol_nh3(l, j);
    Flow* flows[5] = {&ls, &lm, &bm, &hs, &hp};
    float imm = 0.0f, mnl = 0.0f;
    for (const Flow* f : flows) {
        imm += f->immobilised();
        mnl += f->mineralised();
    }
    const float avail = std::max(1.0e-5f, mnl + no3 + nh3);
    if (imm > avail) {
        const float s = avail / imm;
        if (ls.immobilised() > 0.0f) {
            lignc *= s;
            nlc *= s;
        }
        for (Flow* f : flows) {
            if (f->immobilised() > 0.0f) f->scale(s);
        }
    }

    // Net mineralisation: to ammonium, or taken from nitrate.
    const float mineral_before = no3 + nh3;
    float net = 0.0f;
    for (const Flow* f : flows) net += f->n - f->need;
    if (net > 0.0f) {
        nh3 += net;
    } else if (no3 + net < 0.0f) {
        net = -no3;
        no3 = 1.0e-10f;
    } else {
        no3 += net;
    }
    p.sol_no3(l, j) = no3;
    p.sol_nh3(l, j) = nh3;
    const float mineral_after = no3 + nh3;

    // Phosphorus of humus and litter.
    const float orgp = p.sol_orgp(l, j);
    const float hmp = std::min(orgp, 1.4f * (hs.n + hp.n) / (p.sol_hsn(l, j) + p.sol_hpn(l, j) + 1.0e-6f) * orgp);
    const float rf = std::min(1.0f, (ls.c + lm.c) / (p.sol_lsc(l, j) + p.sol_lmc(l, j) + 1.0e-6f));
    const float rmp = rf * p.sol_fop(l, j);
    p.sol_fop(l, j) -= rmp;
    p.sol_solp(l, j) += hmp + 0.8f * rmp;
    p.sol_orgp(l, j) = orgp + 0.2f * rmp - hmp;

    // Litter pools.
    const float dec_ls = std::min(ls.c, p.sol_lsc(l, j));
    const float dec_lig = std::min(lignc, p.sol_lslc(l, j));
    const float dec_lm = std::min(lm.c, p.sol_lmc(l, j));
    p.sol_lsc(l, j) = std::max(kPoolFloor, p.sol_lsc(l, j) - dec_ls);
    p.sol_lslc(l, j) = std::max(kPoolFloor, p.sol_lslc(l, j) - dec_lig);
    p.sol_lslnc(l, j) = std::max(kPoolFloor, p.sol_lslnc(l, j) - nlc);
    p.sol_ls(l, j) = std::max(kPoolFloor, p.sol_ls(l, j) - dec_ls / kLitterCarbon);
    p.sol_lsl(l, j) = std::max(kPoolFloor, p.sol_lsl(l, j) - dec_lig / kLitterCarbon);
    if (p.sol_lm(l, j) > 0.0f) {
        p.sol_lm(l, j) -= dec_lm / std::max(kLitterCarbon, p.sol_lmc(l, j) / p.sol_lm(l, j));
        p.sol_lmc(l, j) -= dec_lm;
    }
    p.sol_rsd(l, j) = p.sol_ls(l, j) + p.sol_lm(l, j);

    // Decomposed carbon to the biomass and humus pools, the rest respired.
    const float to_bm = kToBiomass * (dec_lm + nlc + hp.c) + (kSlowToBiomass - sp) * hs.c;
    const float to_hs = (1.0f - k.resp - bp) * bm.c + kLigninToSlow * dec_lig;
    const float to_hp = bp * bm.c + sp * hs.c;
    p.sol_bmc(l, j) += to_bm - bm.c;
    p.sol_hsc(l, j) += to_hs - hs.c;
    p.sol_hpc(l, j) += to_hp - hp.c;
    p.rspc_d(j) += (1.0f - kToBiomass) * (dec_lm + nlc + hp.c) + k.resp * bm.c + 0.6f * hs.c +
                   (1.0f - kLigninToSlow) * dec_lig;

    // Nitrogen of the organic pools, corrected so that what they gain is
    // what the mineral pools lost.
    const float change[5] = {ls.n, lm.n, bm.n - k.ncbm * to_bm, hs.n - k.nchs * to_hs, hp.n - k.nchp * to_hp};
    Array2<float>* pools[5] = {&p.sol_lsn, &p.sol_lmn, &p.sol_bmn, &p.sol_hsn, &p.sol_hpn};
    float sum = 0.0f, sum_abs = 0.0f;
    for (float c : change) {
        sum += c;
        sum_abs += std::fabs(c);
    }
    const float corr = ((mineral_before - mineral_after) + sum) / (1.0e-10f + sum_abs);
    for (int n = 0; n < 5; ++n) {
        float& pool = (*pools[n])(l, j);
        pool = pool - change[n] + std::fabs(change[n]) * corr;
    }
    p.sol_lsn(l, j) = std::max(kLitterNFloor, p.sol_lsn(l, j));
    p.sol_lmn(l, j) = std::max(kLitterNFloor, p.sol_lmn(l, j));

    // Values that the other routines read.
    p.sol_cbn(l, j) =
        100.0f * (p.sol_lsc(l, j) + p.sol_lmc(l, j) + p.sol_bmc(l, j) + p.sol_hsc(l, j) + p.sol_hpc(l, j)) / mass;
    p.sol_orgn(l, j) = p.sol_hpn(l, j);
    p.sol_aorgn(l, j) = p.sol_hsn(l, j);
    p.sol_fon(l, j) = p.sol_lsn(l, j) + p.sol_lmn(l, j);

    if (p.curyr > p.nyskip) {
        const float w = p.hru_dafr(j);
        const float rmn = ls.n + lm.n;
        p.hmntl += net;
        p.rwntl += hs.n;
        p.hmptl += hmp;
        p.rmn2tl += rmn;
        p.rmptl += rmp;
        basin_add(p.wshd_hmn, net * w);
        basin_add(p.wshd_rwn, hs.n * w);
        basin_add(p.wshd_hmp, hmp * w);
        basin_add(p.wshd_rmn, rmn * w);
        basin_add(p.wshd_rmp, rmp * w);
    }
}

// Water that a layer's dissolved organic carbon mixes into: the pore water
// above the wilting point (0.01 mm when there is none) and the sorbing
// capacity of its organic carbon woc, mm.
float doc_capacity(float pore, float woc) {
    if (pore <= 0.0f) pore = kNoCapacity;
    return pore + woc * kKoc * 0.0001f;
}

}  // namespace

float kadu2_soil_mass(const Parm& p, int l, int j) {
    float thick;
    if (l > 1) thick = p.sol_z(l, j) - p.sol_z(l - 1, j);
    else thick = p.sol_nly(j) > 1 ? kSurfaceThick : p.sol_z(1, j);
    return layer_soil_mass(p.sol_bd(l, j), p.sol_rock(l, j), thick);
}

float kadu2_orgn(const Parm& p, int l, int j) {
    return p.sol_lmn(l, j) + p.sol_lsn(l, j) + p.sol_hpn(l, j) + p.sol_bmn(l, j) + p.sol_hsn(l, j);
}

void carbon_kadu2(Parm& p, int j) {
    p.tillage_factor(j) = tillage_recent(p, j) ? kTillageBoost : 1.0f;
    for (int l = 1; l <= p.sol_nly(j); ++l) kadu2_layer(p, l, j);
}

void orgnczelk2(Parm& p, int j) {
    // Organic N with the sediment.
    const float keep =
        sediment_orgn_keep(p, j, p.sol_lsn(1, j) + p.sol_lmn(1, j) + p.sol_hpn(1, j) + p.sol_hsn(1, j));
    for (Array2<float>* a : {&p.sol_lsn, &p.sol_lmn, &p.sol_hpn, &p.sol_hsn}) (*a)(1, j) *= keep;

    // Eroded share of the surface layer and the carbon it carries.
    const float soil_t = (1.0f - p.sol_rock(1, j) / 100.0f) * 1.0e7f * (p.sol_z(1, j) / 1000.0f) * p.sol_bd(1, j) / 1000.0f;
    const float ef = soil_t > 0.0f && p.hru_ha(j) > 0.0f ? std::min(0.9f, p.sedyld(j) / p.hru_ha(j) / soil_t) : 0.0f;
    p.sedc_d(j) = ef * (p.sol_hpc(1, j) + p.sol_hsc(1, j) + p.sol_lmc(1, j) + p.sol_lsc(1, j));
    for (Array2<float>* a : {&p.sol_hpc, &p.sol_hsc, &p.sol_lmc, &p.sol_lsc, &p.sol_ls, &p.sol_lm, &p.sol_lsl,
                             &p.sol_lslc}) {
        (*a)(1, j) *= 1.0f - ef;
    }
    p.sol_lslnc(1, j) = p.sol_lsc(1, j) - p.sol_lslc(1, j);

    // Dissolved organic carbon of the surface layer: to percolation, and
    // to runoff and lateral flow, which see half its concentration.
    float lateral = 0.0f;
    float perc = 0.0f;  // carbon percolated into the layer below
    if (p.sol_bmc(1, j) > kDocMoving) {
        const float woc = p.sol_hpc(1, j) + p.sol_hsc(1, j) + p.sol_lmc(1, j) + p.sol_lsc(1, j) + p.sol_bmc(1, j);
        const float cap = doc_capacity(p.sol_por(1, j) * p.sol_z(1, j) - p.sol_wpmm(1, j), woc);
        const float prk = p.sol_prk(1, j);
        const float qs = p.surfq(j);
        const float fl = p.flat(1, j);
        const float q = prk + qs + fl;
        if (q > 1.0e-10f) {
            const float moved = (1.0f - std::exp(-q / cap)) * p.sol_bmc(1, j);
            p.sol_bmc(1, j) -= moved;
            const float conc = moved / (prk + 0.5f * (qs + fl));
            perc = prk * conc;
            const float runoff_lateral = 0.5f * (qs + fl) * conc;
            p.surfqc_d(j) = runoff_lateral * qs / (qs + fl + 1.0e-6f);
            lateral = runoff_lateral * fl / (qs + fl + 1.0e-6f);
        }
        if (ef > 0.0f) {
            const float on_sediment = ef * woc * kKoc * 0.0001f * p.sol_bmc(1, j) / cap;
            p.sol_bmc(1, j) -= on_sediment;
            p.sedc_d(j) += on_sediment;
        }
    }

    // Deeper layers: what comes from above joins the layer's biomass
    // carbon, which lateral flow and percolation then carry on.
    float perc_sum = 0.0f;
    for (int l = 2; l <= p.sol_nly(j); ++l) {
        const float woc = p.sol_lsc(l, j) + p.sol_lmc(l, j) + p.sol_hpc(l, j) + p.sol_hsc(l, j);
        const float total = p.sol_bmc(l, j) + perc;
        const float water = p.flat(l, j) + p.sol_prk(l, j);
        float moved = 0.0f;
        if (total >= kDocMoving && water > 0.0f) {
            const float thick = p.sol_z(l, j) - p.sol_z(l - 1, j);
            const float cap = doc_capacity(p.sol_por(l, j) * thick - p.sol_wpmm(l, j), woc);
            moved = (1.0f - std::exp(-water / cap)) * total;
        }
        const float lat = moved * p.flat(l, j) / (p.sol_prk(l, j) + p.flat(l, j) + 1.0e-6f);
        lateral += lat;
        perc = moved - lat;
        perc_sum += perc;
        p.sol_bmc(l, j) = total - moved;
    }
    // A profile of one layer loses its percolated carbon from the surface
    // layer itself.
    if (p.sol_nly(j) == 1) perc_sum = perc;
    p.latc_d(j) = lateral;
    p.percc_d(j) = perc_sum;
}

}  // namespace zelk
