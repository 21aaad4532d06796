// Dormancy: onset and end by day length, with the die-off of perennials and
// the leaf fall of trees at the onset.
//
// Reads, for HRU j = ihru, its plant k and subbasin s: dayl(j), dormhr(j),
// daylmn(s) (h), idc, bm_dieoff, bio_leaf, alai_min of the plant, pltfr_n,
// pltfr_p, icr, imgt, czelk. Writes: idorm, bio_ms (kg/ha), plantn, plantp,
// phuacc, laiday, laimxfr, strsw, layer 1 of sol_rsd, sol_fon, sol_fop
// (kg/ha), bio_hv and ncrops of the planting slot, bio_yrms (t/ha), rsdc_d
// and the litter pools of layer 1 (carbon model 2); the "START-DORM" and
// "END-DORM" records.
#include <algorithm>

#include "management/litter.h"
#include "management/mgt_log.h"
#include "management/plantmod.h"
#include "state/parm.h"

namespace zelk {

namespace {

// Perennials: the share bm_dieoff of the plant dies and becomes surface
// residue with its nitrogen and phosphorus; heat units start again.
void perennial_dieoff(Parm& p, int j, int k) {
    const float b = p.bio_ms(j);
    const float d = p.bm_dieoff(k);
    const float dm = b * d;
    p.bio_ms(j) = b * (1.0f - d);
    p.sol_rsd(1, j) = std::max(0.0f, p.sol_rsd(1, j) + dm);
    p.phuacc(j) = 0.0f;
    p.sol_fon(1, j) += d * p.plantn(j);
    p.sol_fop(1, j) += d * p.plantp(j);
    if (p.czelk == 2) {
        p.rsdc_d(j) += 0.42f * dm;
        add_litter(p, 1, j, dm, d * p.plantn(j), 0.05f, LigninForm::b, LigninShare::whole);
    }
    p.plantn(j) *= 1.0f - d;
    p.plantp(j) *= 1.0f - d;
    const int slot = crop_slot(p, j);
    p.bio_hv(slot, j) += dm;
    p.bio_yrms(j) += dm / 1000.0f;
    p.strsw(j) = 1.0f;
    p.laiday(j) = p.alai_min(k);
}

// Trees: the leaves fall to the surface residue with their nitrogen and
// phosphorus at the plant's optimal fractions.
void leaf_fall(Parm& p, int j, int k) {
    const float b = p.bio_ms(j);
    const float dm = b * p.bio_leaf(k);
    const int slot = crop_slot(p, j);
    p.bio_hv(slot, j) += b;
    p.bio_ms(j) = b * (1.0f - p.bio_leaf(k));
    p.sol_rsd(1, j) = std::max(0.0f, p.sol_rsd(1, j) + dm);
    p.phuacc(j) = 0.0f;
    const float n = p.pltfr_n(j) * dm;
    const float ph = p.pltfr_p(j) * dm;
    p.sol_fon(1, j) += n;
    p.plantn(j) -= n;
    p.sol_fop(1, j) += ph;
    p.plantp(j) -= ph;
    p.bio_yrms(j) += b / 1000.0f;
    p.strsw(j) = 1.0f;
    p.laiday(j) = p.alai_min(k);
    p.laimxfr(j) = 0.0f;
    p.ncrops(slot, j) += 1;
    if (p.czelk == 2) {
        p.rsdc_d(j) += 0.42f * dm;
        add_litter(p, 1, j, dm, n, 0.05f, LigninForm::b, LigninShare::structural);
    }
}

}  // namespace

DormancyTurn dormancy_turn(int idc, bool dormant, bool long_day, float phuacc) {
    if (idc == 1 || idc == 4) return DormancyTurn::none;  // warm-season annuals
    if (!dormant) {
        if (long_day) return DormancyTurn::none;
        switch (idc) {
            case 2:
            case 5: return phuacc < 0.75f ? DormancyTurn::onset : DormancyTurn::none;
            case 3:
            case 6: return DormancyTurn::onset_dieoff;
            case 7: return DormancyTurn::onset_leaf_fall;
            default: return DormancyTurn::none;
        }
    }
    if (!long_day) return DormancyTurn::none;
    switch (idc) {
        case 2:
        case 5: return DormancyTurn::end_restart;
        case 3:
        case 6:
        case 7: return DormancyTurn::end;
        default: return DormancyTurn::none;
    }
}

bool restarts_heat_units(DormancyTurn t) {
    return t == DormancyTurn::onset_dieoff || t == DormancyTurn::onset_leaf_fall || t == DormancyTurn::end_restart;
}

bool long_day(const Parm& p, int j, float dayl) { return dayl - p.dormhr(j) >= p.daylmn(p.hru_sub(j)); }

void dormant(Parm& p) {
    const int j = p.ihru;
    const int k = plant_record(p, j);
    const DormancyTurn t = dormancy_turn(p.idc(k), p.idorm(j) == 1, long_day(p, j, p.dayl(j)), p.phuacc(j));
    switch (t) {
        case DormancyTurn::none: return;
        case DormancyTurn::onset:
            p.idorm(j) = 1;
            p.strsw(j) = 1.0f;
            break;
        case DormancyTurn::onset_dieoff:
            p.idorm(j) = 1;
            perennial_dieoff(p, j, k);
            break;
        case DormancyTurn::onset_leaf_fall:
            p.idorm(j) = 1;
            leaf_fall(p, j, k);
            break;
        case DormancyTurn::end_restart:
            p.idorm(j) = 0;
            p.phuacc(j) = 0.0f;
            break;
        case DormancyTurn::end: p.idorm(j) = 0; break;
    }
    mgt_log(p, j, p.cpnm(k).view(), p.idorm(j) == 1 ? "START-DORM" : "END-DORM");
}

}  // namespace zelk
