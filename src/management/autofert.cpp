// Automatic and continuous fertilisation of the current HRU.
//
// anfert reads: iafrttyp, auto_nstrs, nstress, auto_napp, auto_nyr (kg
// N/ha), afrt_surface, tnylda, plantn (kg N/ha), strsn, strsp, phuacc,
// sol_no3, sol_nh3 of every layer, the fertiliser record, czelk, hru_dafr,
// curyr, nyskip, imgt. Changes anano3, the soil pools of layers 1 and 2 (as
// fert), bactpq, bactlpq, bactps, bactlps; adds to auton, autop and the
// basin fertiliser totals; writes the "AUTOFERT" record of "output.mgt".
// confert reads: icfrt, cfrt_id, cfrt_kg (kg/ha), ifrt_freq, fert_days,
// ndcfrt, the fertiliser record, laiday, bact_swf, czelk, imgt; writes the
// "CONT FERT" record of "output.mgt" on an application day; changes
// iday_fert, ndcfrt, icfrt, the pools of layer 1 (for carbon model 2 also
// sol_lmc, sol_lsc, sol_lslc, sol_lslnc), the six bacteria pools; adds to
// cfertn, cfertp and the basin fertiliser totals.
#include <algorithm>

#include "management/fertiliser.h"
#include "management/mgt_log.h"
#include "state/parm.h"
#include "support/numeric.h"

namespace zelk {
namespace {

constexpr float kStressedP = 0.75f;  // P stress factor at or below which the plant is short of P

// N amount of an automatic application, kg N/ha (never below 0).
float automatic_amount(const Parm& p, int j) {
    const float napp = p.auto_napp(j);
    if (p.nstress(j) != 0) return std::max(0.0f, std::min(napp, (1.0f - p.phuacc(j)) * napp));
    float mineral = 0.0f;
    for (int ly = 1; ly <= p.sol_nly(j); ++ly) mineral += p.sol_no3(ly, j) + p.sol_nh3(ly, j);
    return std::max(0.0f, std::min(napp, p.tnylda(j) - p.plantn(j) - mineral));
}

// Ends the continuous fertiliser period of HRU j.
void end_period(Parm& p, int j) {
    p.ndcfrt(j) = 0;
    p.iday_fert(j) = 0;
    p.icfrt(j) = 0;
}

// Continuous application of c kg/ha of fertiliser k, all in layer 1.
void continuous_application(Parm& p, int j, int k, float c, const FertiliserParts& parts) {
    const float fminn = p.fminn(k);
    const float forgn = p.forgn(k);
    if (p.czelk < 0 || p.czelk > 2) return;
    p.sol_no3(1, j) += parts.no3;
    p.sol_nh3(1, j) += parts.nh3;
    p.sol_solp(1, j) += parts.minp;
    p.sol_fop(1, j) += parts.orgp;
    if (p.czelk != 2) {
        p.sol_fon(1, j) += parts.orgn;
        return;
    }
    // Litter of carbon model 2, the product holding 35 % carbon; a product
    // with no organic N or P is no litter.
    if (forgn <= 0.0f && p.forgp(k) <= 0.0f) return;
    const float mf = metabolic_share(0.35f, fminn, forgn);
    const float carbon = 0.35f * c;
    const float structural_c = carbon - mf * carbon;
    p.sol_lmc(1, j) += mf * carbon;
    p.sol_lsc(1, j) += structural_c;
    p.sol_lslc(1, j) += 0.175f * structural_c;
    p.sol_lslnc(1, j) += 0.825f * structural_c;
    p.sol_lm(1, j) += c * mf;
    p.sol_ls(1, j) += c - c * mf;
    p.sol_lsl(1, j) += 0.175f * (c - c * mf);
    p.sol_lmn(1, j) += forgn * c * mf;
    p.sol_lsn(1, j) += c * forgn - forgn * c * mf;
    p.sol_fon(1, j) = p.sol_lmn(1, j) + p.sol_lsn(1, j);
}

}  // namespace

void anfert(Parm& p, int j) {
    const int k = p.iafrttyp(j);
    if (p.strsn(j) >= p.auto_nstrs(j)) return;
    // A product without mineral N cannot make up the plant's need.
    if (p.fminn(k) <= 0.0001f) return;

    float a = automatic_amount(p, j);
    if (p.anano3(j) + a < p.auto_nyr(j)) {
        p.anano3(j) += a;
    } else {
        a = std::max(0.0f, p.auto_nyr(j) - p.anano3(j));
        if (a > 0.0f) p.anano3(j) = p.auto_nyr(j);
    }
    if (a <= 0.000001f) return;

    const float dwfert = a / p.fminn(k);  // product applied, kg/ha

    // Bacteria of the product all reach the soil surface.
    const float kd = p.bactkddb(k);
    p.bactpq(j) += p.bactpdb(k) * dwfert * kd;
    p.bactlpq(j) += p.bactlpdb(k) * dwfert * kd;
    p.bactps(j) += p.bactpdb(k) * dwfert * (1.0f - kd);
    p.bactlps(j) += p.bactlpdb(k) * dwfert * (1.0f - kd);

    // A plant short of P gets P at a seventh of the mineral N fraction.
    const float pfrac = p.strsp(j) > kStressedP ? p.fminp(k) : p.fminn(k) / 7.0f;
    const FertiliserParts parts = fertiliser_parts(p, k, dwfert, pfrac);
    place_fertiliser(p, j, k, dwfert, p.afrt_surface(j), parts);
    p.auton += parts.totn;
    p.autop += parts.totp;
    book_basin_fertiliser(p, j, parts);
    mgt_log_fert(p, j, "", "AUTOFERT", dwfert, parts.no3, parts.nh3, parts.orgn, parts.minp, parts.orgp);
}

void confert(Parm& p, int j) {
    // A period of no days ends before it applies anything.
    if (p.fert_days(j) <= 0) {
        end_period(p, j);
        return;
    }
    if (p.iday_fert(j) == p.ifrt_freq(j)) {
        const int k = itrunc(p.cfrt_id(j));
        const float c = p.cfrt_kg(j);
        // Nothing is applied, or counted, for an amount of 0 or less.
        if (c > 0.0f) {
            const FertiliserParts parts = fertiliser_parts(p, k, c, p.fminp(k));
            continuous_application(p, j, k, c, parts);
            manure_bacteria(p, j, k, c);
            p.cfertn += parts.totn;
            p.cfertp += parts.totp;
            book_basin_fertiliser(p, j, parts);
        }
        p.iday_fert(j) = 1;
        mgt_log_amount(p, j, "", "CONT FERT", p.cfrt_kg(j));
    } else {
        p.iday_fert(j) += 1;
    }
    if (p.ndcfrt(j) >= p.fert_days(j)) end_period(p, j);
}

}  // namespace zelk
