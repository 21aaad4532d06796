// Grazing and burning.
//
// graze reads, for HRU j: bio_ms, bio_min, bio_eat, bio_trmp, manure_kg
// (kg/ha), manure_id and its fertiliser record (fminn, fnh3n, forgn, fminp,
// forgp, bactpdb, bactlpdb, bactkddb), pltfr_n, pltfr_p, laiday, phuacc,
// bact_swf, hru_dafr, icr, ndeat, grz_days, czelk, curyr, nyskip. Changes:
// bio_ms, plantn, plantp, laiday, phuacc; in layer 1 sol_rsd, sol_fon,
// sol_fop, sol_no3, sol_nh3, sol_solp and the organic pools of the carbon
// model (sol_mn, sol_mp, sol_mc; sol_lm, sol_lmc, sol_lmn, sol_ls, sol_lsc,
// sol_lsn, sol_lsl, sol_lslc, sol_lslnc); the bacteria bactp_plt,
// bactlp_plt, bactpq, bactlpq, bactps, bactlps; grazn, grazp, tgrazn,
// tgrazp, yldkg and the basin fertiliser totals; emitc_d, rsdc_d (carbon
// model 2); igrz, ndeat, ngr at the end of the period.
//
// burnop reads burn_frlb, czelk and changes bio_ms, plantn, plantp, and in
// layer 1 sol_rsd, sol_fon, sol_aorgn, sol_orgn (not under carbon model 1,
// whose humus it leaves), sol_orgp and the litter pools of carbon model 2;
// emitc_d.
#include <algorithm>

#include "management/fertiliser.h"
#include "management/graze.h"
#include "management/litter.h"
#include "state/parm.h"

namespace zelk {

namespace {

constexpr float kManureCarbon = 0.35f;  // carbon share of manure

// Manure of `m` kg/ha of fertiliser record k on the surface layer of HRU j:
// mineral N and P, and the organic parts into the pools of the carbon model.
void manure_to_surface(Parm& p, int j, int k, float m, const FertiliserParts& parts) {
    p.sol_no3(1, j) += parts.no3;
    p.sol_nh3(1, j) += parts.nh3;
    p.sol_solp(1, j) += parts.minp;
    switch (p.czelk) {
        case 1:
            p.sol_mn(1, j) += parts.orgn;
            p.sol_mp(1, j) += parts.orgp;
            p.sol_mc(1, j) += 10.0f * parts.orgn;  // carbon at ten times the organic N
            break;
        case 2: {
            const float mf = metabolic_share(kManureCarbon, p.fminn(k), p.forgn(k));
            const float sc = kManureCarbon * m * (1.0f - mf);  // structural carbon
            p.sol_lmc(1, j) += kManureCarbon * m * mf;
            p.sol_lsc(1, j) += sc;
            p.sol_lmn(1, j) += mf * parts.orgn;
            p.sol_lsn(1, j) += parts.orgn * (1.0f - mf);
            p.sol_lm(1, j) += mf * m;
            p.sol_ls(1, j) += m * (1.0f - mf);
            p.sol_lslnc(1, j) += 0.825f * sc;
            p.sol_lslc(1, j) += 0.175f * sc;
            p.sol_lsl(1, j) += 0.175f * m * (1.0f - mf);
            p.sol_fon(1, j) = p.sol_lmn(1, j) + p.sol_lsn(1, j);
            p.sol_fop(1, j) += parts.orgp;
            break;
        }
        default:
            p.sol_fon(1, j) += parts.orgn;
            p.sol_fop(1, j) += parts.orgp;
            break;
    }
}

// The grazing of one day on a plant of b kg/ha above bio_min.
void graze_plant(Parm& p, int j, float b) {
    // Eating: never below the smallest biomass.
    const float grazed = std::max(p.bio_min(j), b - p.bio_eat(j));
    const float eaten = b - grazed;
    if (p.czelk == 2) p.emitc_d(j) += eaten;

    // Trampling into the surface residue, as far as the smallest biomass allows.
    float left = grazed - p.bio_trmp(j);
    if (left >= p.bio_min(j)) {
        p.sol_rsd(1, j) += p.bio_trmp(j);
        if (p.czelk == 2) p.rsdc_d(j) += p.bio_trmp(j);
    } else {
        p.sol_rsd(1, j) += grazed - p.bio_min(j);
        if (p.czelk == 2) p.rsdc_d(j) += grazed - p.bio_min(j);
        left = p.bio_min(j);
    }
    left = std::max(0.0f, left);
    p.sol_rsd(1, j) = std::max(0.0f, p.sol_rsd(1, j));

    // The plant keeps what is left, its nutrients less what was eaten and trampled.
    const float trampled = grazed - left;
    const float tr_n = p.pltfr_n(j) * trampled;
    const float tr_p = p.pltfr_p(j) * trampled;
    p.bio_ms(j) = left;
    p.plantn(j) = std::max(0.0f, std::max(0.0f, p.plantn(j) - p.pltfr_n(j) * eaten) - tr_n);
    p.plantp(j) = std::max(0.0f, std::max(0.0f, p.plantp(j) - p.pltfr_p(j) * eaten) - tr_p);
    if (trampled > 0.0f) {
        p.sol_fon(1, j) += tr_n;
        if (p.czelk == 2) add_litter(p, 1, j, trampled, tr_n, 0.05f, LigninForm::b, LigninShare::whole);
        p.sol_fop(1, j) += tr_p;
    }

    // Manure with its nutrients and bacteria.
    const float m = p.manure_kg(j);
    if (m > 0.0f) {
        const int k = p.manure_id(j);
        const FertiliserParts parts = fertiliser_parts(p, k, m, p.fminp(k));
        manure_to_surface(p, j, k, m, parts);
        manure_bacteria(p, j, k, m);
        p.grazn += parts.totn;
        p.grazp += parts.totp;
        p.tgrazn(j) += parts.totn;
        p.tgrazp(j) += parts.totp;
        book_basin_fertiliser(p, j, parts);
    }

    // Leaf area and heat units fall with the biomass.
    if (b <= 1.0f) {
        p.laiday(j) = 0.05f;
        p.phuacc(j) = 0.0f;
    } else {
        p.laiday(j) *= left / b;
        p.phuacc(j) *= left / b;
    }
    if (p.curyr > p.nyskip) p.yldkg(p.icr(j), j) += b - left;
}

}  // namespace

void graze(Parm& p, int j) {
    const float b = p.bio_ms(j);
    if (b > p.bio_min(j)) graze_plant(p, j, b);
    // The period ends on its last day, whether the plant could be grazed or not.
    if (p.ndeat(j) >= p.grz_days(j)) {
        p.ndeat(j) = 0;
        p.ngr(j) += 1;
        p.igrz(j) = 0;
    }
}

void burnop(Parm& p, int j) {
    // A share of the pools that remains: no burn leaves more than it found.
    const float f = std::clamp(p.burn_frlb, 0.0f, 1.0f);
    if (p.czelk == 2) p.emitc_d(j) += (1.0f - f) * (p.bio_ms(j) + p.sol_rsd(1, j));

    p.bio_ms(j) *= f;
    p.plantn(j) *= f;
    p.sol_orgp(1, j) += (1.0f - f) * p.plantp(j);
    p.plantp(j) *= f;

    for (float* x : {&p.sol_rsd(1, j), &p.sol_fon(1, j), &p.sol_aorgn(1, j)}) *x *= f;
    // Carbon model 1 keeps its humus N with the humus carbon (sol_n, which
    // no burn takes) and sol_orgn as its amount, so the humus stays.
    if (p.czelk != 1) p.sol_orgn(1, j) *= f;
    if (p.czelk == 2) {
        for (float* x : {&p.sol_lm(1, j), &p.sol_ls(1, j), &p.sol_lsc(1, j), &p.sol_lsn(1, j),
                         &p.sol_lmc(1, j), &p.sol_lmn(1, j), &p.sol_lsl(1, j)})
            *x *= f;
    }
}

}  // namespace zelk
