// Scheduled fertiliser and manure application, and the rules every
// application shares.
//
// fert reads: ifrttyp, frt_kg (kg/ha), frt_surface, the fertiliser record
// (fminn, fminp, forgn, forgp, fnh3n, bactpdb, bactlpdb, bactkddb),
// bact_swf, laiday, czelk, sol_nly, hru_dafr, curyr, nyskip. Changes, in
// layers 1 and 2: sol_no3, sol_nh3, sol_solp and the organic pools of the
// carbon model (sol_fon, sol_aorgn, sol_fop, sol_orgp; sol_mc, sol_mn,
// sol_mp; sol_hsn, sol_lm, sol_lmn, sol_ls, sol_lsn, sol_lsl), the bacteria
// bactp_plt, bactlp_plt, bactpq, bactlpq, bactps, bactlps. Writes fertno3,
// fertnh3, fertorgn, fertsolp, fertorgp; adds to fertn, fertp and the basin
// totals wshd_ftotn, wshd_forgn, wshd_fno3, wshd_fnh3, wshd_ftotp,
// wshd_fminp, wshd_forgp.
#include <algorithm>

#include "management/fertiliser.h"
#include "state/basin_sums.h"
#include "state/parm.h"
#include "support/numeric.h"

namespace zelk {

float canopy_cover(float lai) { return std::max(0.0f, (1.99532f - erfc_f(1.333f * lai - 2.0f)) / 2.1f); }

float metabolic_share(float carbon, float fminn, float forgn) {
    const float r = 0.175f * carbon / (fminn + forgn + 0.00001f);
    return std::min(0.7f, std::max(0.01f, 0.85f - 0.018f * r));
}

int second_layer(const Parm& p, int j) { return std::min(2, std::max(1, p.sol_nly(j))); }

void fertiliser_organics(Parm& p, int ly, int j, int k, float mass) {
    const float n = p.forgn(k) * mass;
    const float phos = p.forgp(k) * mass;
    switch (p.czelk) {
        case 0:
            p.sol_fon(ly, j) += 0.5f * n;
            p.sol_aorgn(ly, j) += 0.5f * n;
            p.sol_fop(ly, j) += 0.5f * phos;
            p.sol_orgp(ly, j) += 0.5f * phos;
            break;
        case 1:
            p.sol_mc(ly, j) += 10.0f * n;  // carbon at ten times the organic N
            p.sol_mn(ly, j) += n;
            p.sol_mp(ly, j) += phos;
            break;
        case 2: {
            // Half the organic N joins the slow humus, the other half the
            // litter, shared between metabolic and structural litter as
            // their masses; a product with no organic N or P is no litter.
            p.sol_fop(ly, j) += 0.5f * phos;
            p.sol_orgp(ly, j) += 0.5f * phos;
            p.sol_hsn(ly, j) += 0.5f * n;
            p.sol_aorgn(ly, j) = p.sol_hsn(ly, j);
            if (p.forgn(k) > 0.0f || p.forgp(k) > 0.0f) {
                const float mf = metabolic_share(0.0f, p.fminn(k), p.forgn(k));
                const float metabolic = mass * mf;
                p.sol_lm(ly, j) += metabolic;
                p.sol_ls(ly, j) += mass - metabolic;
                p.sol_lsl(ly, j) += 0.175f * (mass - metabolic);
                p.sol_lmn(ly, j) += 0.5f * n * mf;
                p.sol_lsn(ly, j) += 0.5f * n * (1.0f - mf);
            }
            p.sol_fon(ly, j) = p.sol_lmn(ly, j) + p.sol_lsn(ly, j);
            break;
        }
        default:
            break;
    }
}

void manure_bacteria(Parm& p, int j, int k, float mass) {
    const float cover = canopy_cover(p.laiday(j));
    const float load = 100.0f * (p.bact_swf * mass / 1000.0f);
    p.bactp_plt(j) += cover * load * p.bactpdb(k);
    p.bactlp_plt(j) += cover * load * p.bactlpdb(k);
    const float sp = (1.0f - cover) * load * p.bactpdb(k);
    const float slp = (1.0f - cover) * load * p.bactlpdb(k);
    const float kd = p.bactkddb(k);
    p.bactpq(j) = (p.bactpq(j) + sp) * kd;
    p.bactps(j) = (p.bactps(j) + sp) * (1.0f - kd);
    p.bactlpq(j) = (p.bactlpq(j) + slp) * kd;
    p.bactlps(j) = (p.bactlps(j) + slp) * (1.0f - kd);
}

FertiliserParts fertiliser_parts(const Parm& p, int k, float mass, float minp_fraction) {
    return {mass * p.fminn(k) * (1.0f - p.fnh3n(k)),
            mass * p.fminn(k) * p.fnh3n(k),
            mass * p.forgn(k),
            mass * minp_fraction,
            mass * p.forgp(k),
            mass * (p.fminn(k) + p.forgn(k)),
            mass * (minp_fraction + p.forgp(k))};
}

void place_fertiliser(Parm& p, int j, int k, float mass, float surface, const FertiliserParts& parts) {
    const int layers[2] = {1, second_layer(p, j)};
    const float shares[2] = {surface, 1.0f - surface};
    for (int n = 0; n < 2; ++n) {
        const int ly = layers[n];
        const float f = shares[n];
        p.sol_no3(ly, j) += f * parts.no3;
        p.sol_nh3(ly, j) += f * parts.nh3;
        p.sol_solp(ly, j) += f * parts.minp;
        fertiliser_organics(p, ly, j, k, f * mass);
    }
}

void book_basin_fertiliser(Parm& p, int j, const FertiliserParts& parts) {
    if (p.curyr <= p.nyskip) return;
    const float w = p.hru_dafr(j);
    basin_add(p.wshd_ftotn, parts.totn * w);
    basin_add(p.wshd_forgn, parts.orgn * w);
    basin_add(p.wshd_fno3, parts.no3 * w);
    basin_add(p.wshd_fnh3, parts.nh3 * w);
    basin_add(p.wshd_ftotp, parts.totp * w);
    basin_add(p.wshd_fminp, parts.minp * w);
    basin_add(p.wshd_forgp, parts.orgp * w);
}

void fert(Parm& p, int j) {
    const int k = p.ifrttyp;
    const float kg = p.frt_kg;
    const FertiliserParts parts = fertiliser_parts(p, k, kg, p.fminp(k));
    p.fertno3 = parts.no3;
    p.fertnh3 = parts.nh3;
    p.fertorgn = parts.orgn;
    p.fertsolp = parts.minp;
    p.fertorgp = parts.orgp;

    // The surface share goes to layer 1, the rest below it.
    place_fertiliser(p, j, k, kg, p.frt_surface, parts);
    manure_bacteria(p, j, k, kg);
    p.fertn += parts.totn;
    p.fertp += parts.totp;
    book_basin_fertiliser(p, j, parts);
}

}  // namespace zelk
