// Soil chemical initialisation of one HRU.
//
// Turns the initial soil chemistry of HRU i (p.i) into the pools the daily
// nutrient, carbon and pesticide processes work on. Concentrations read
// from the soil chemistry file (mg/kg) become amounts (kg/ha) in the same
// arrays, so the routine runs exactly once per HRU, before soil_phys (which
// changes the rock content of layer 1).
//
// Reads:  sol_nly, sol_z (mm), sol_bd (Mg/m3), sol_rock, sol_cbn, sol_clay
//         (%), sol_rsd (kg/ha), sol_no3, sol_orgn, sol_orgp, sol_solp
//         (mg/kg), psp, rsdin, hrupest, npmx, npno, sol_pst(k, i, 1)
//         (mg/kg), skoc, hru_km, da_km, nactfr, sol_p_model, czelk.
// Writes: per layer conv_wt, sol_no3, sol_orgn, sol_aorgn, sol_orgp,
//         sol_solp, sol_actp, sol_stap, sol_hum, sol_fop, sol_fon, sol_kp,
//         sol_pst (kg/ha) and, with the second carbon model, the biomass,
//         humus and litter pools, sol_woc and sol_won; per HRU cmup_kgh,
//         cmtot_kgh, sol_cov, psp (dynamic sorption: the deepest layer's);
//         the watershed totals basno3i, basorgni, basminpi, basorgpi
//         (kg/ha of watershed area; basorgni with carbon model 1 by
//         soil_humus, with carbon model 2 from its pools).
//
// soil_humus, for carbon model 1, runs after soil_phys: the model weighs
// the soil of layer 1 by the rock value soil_phys leaves there. It reads
// sol_nly, sol_z, sol_bd, sol_rock, sol_n, sol_fon, sol_mn, hru_km, da_km;
// writes sol_orgn of every layer, the model's humus N (kg/ha), and adds
// the HRU's organic N as the run summary counts it to basorgni.
#include <algorithm>
#include <cmath>

#include "input/initialise.h"
#include "land/carbon.h"
#include "state/parm.h"

namespace zelk {

namespace {

constexpr float kKgPerHaMgKg = 0.01f;   // mm x Mg/m3 x 0.01 = kg/ha per mg/kg
constexpr float kMinRead = 1.0e-4f;     // a concentration at or below is "not given"

// Organic carbon of layer ly, kg/ha (soil mass less its rock fragments).
float layer_carbon(const Parm& p, int ly, int j, float th) {
    const float mass = th / 1000.0f * 1.0e7f * p.sol_bd(ly, j) * (1.0f - p.sol_rock(ly, j) / 100.0f);
    return mass * p.sol_cbn(ly, j) / 100.0f;
}

// Active and stable mineral phosphorus of layer ly from its soluble pool.
void mineral_phosphorus(Parm& p, int ly, int j) {
    const float solp = p.sol_solp(ly, j);
    if (p.sol_p_model != 0) {
        const float psp = p.psp(j);
        p.sol_actp(ly, j) = solp * (1.0f - psp) / psp;
        p.sol_stap(ly, j) = 4.0f * p.sol_actp(ly, j);
        return;
    }
    // Dynamic sorption: availability index from clay, labile P and carbon.
    const float s = solp / p.conv_wt(ly, j) * 1.0e6f;  // mg/kg
    float psp = 0.4f;
    if (p.sol_clay(ly, j) > 0.0f) {
        psp = -0.045f * std::log(p.sol_clay(ly, j)) + 0.001f * s - 0.035f * p.sol_cbn(ly, j) + 0.43f;
    }
    psp = std::clamp(psp, 0.05f, 0.9f);
    p.psp(j) = psp;
    p.sol_actp(ly, j) = solp * (1.0f - psp) / psp;
    const float a = p.sol_actp(ly, j) / p.conv_wt(ly, j) * 1.0e6f;
    const float f = std::clamp(25.044f * std::pow(a + s, -0.3833f), 1.0f, 7.0f);
    p.sol_stap(ly, j) = f * (p.sol_actp(ly, j) + solp);
}

// The additional pools of the second carbon model.
void carbon_pools(Parm& p, int j) {
    if (p.rsdin(j) > 0.0f) p.sol_rsd(1, j) = p.rsdin(j);
    float z_top = 0.0f;
    for (int ly = 1; ly <= p.sol_nly(j); ++ly) {
        const float th = p.sol_z(ly, j) - z_top;
        z_top = p.sol_z(ly, j);
        const float n0 = p.sol_orgn(ly, j) + p.sol_aorgn(ly, j);
        const float woc = layer_carbon(p, ly, j, th);
        const float r = woc > 0.0f ? n0 / woc : 0.0f;  // nitrogen per carbon

        const float bm = 0.04f * woc;
        p.sol_bm(ly, j) = bm;
        p.sol_bmc(ly, j) = bm;
        p.sol_bmn(ly, j) = r * bm;

        const float hp = 0.67493516f * (woc - bm);
        p.sol_hp(ly, j) = hp;
        p.sol_hpc(ly, j) = hp;
        p.sol_hpn(ly, j) = r * hp;
        p.sol_orgn(ly, j) = r * hp;

        const float hs = woc - bm - hp;
        p.sol_hs(ly, j) = hs;
        p.sol_hsc(ly, j) = hs;
        p.sol_hsn(ly, j) = r * hs;
        p.sol_aorgn(ly, j) = r * hs;

        const float lm = 500.0f * p.sol_rsd(ly, j) / 1000.0f;
        p.sol_lm(ly, j) = lm;
        p.sol_ls(ly, j) = lm;
        p.sol_lsl(ly, j) = 0.8f * lm;
        p.sol_lmc(ly, j) = 0.42f * lm;
        p.sol_lsc(ly, j) = 0.42f * lm;
        p.sol_lmn(ly, j) = 0.1f * p.sol_lmc(ly, j);
        p.sol_lslc(ly, j) = 0.8f * p.sol_lsc(ly, j);
        p.sol_lslnc(ly, j) = 0.2f * p.sol_lsc(ly, j);
        p.sol_lsn(ly, j) = p.sol_lsc(ly, j) / 150.0f;

        p.sol_woc(ly, j) = woc + p.sol_lsc(ly, j) + p.sol_lmc(ly, j);
        p.sol_won(ly, j) = n0 + p.sol_lsn(ly, j) + p.sol_lmn(ly, j);
        p.sol_fon(ly, j) = p.sol_lmn(ly, j) + p.sol_lsn(ly, j);
    }
}

}  // namespace

void soil_chem(Parm& p) {
    const int j = p.i;
    const int n = p.sol_nly(j);
    check_soil_layers(p, j);

    // Carbon of the top layer and of the profile.
    p.cmup_kgh(j) = 0.0f;
    p.cmtot_kgh(j) = 0.0f;
    float z_top = 0.0f;
    for (int ly = 1; ly <= n; ++ly) {
        const float c = layer_carbon(p, ly, j, p.sol_z(ly, j) - z_top);
        z_top = p.sol_z(ly, j);
        if (ly == 1) p.cmup_kgh(j) = c;
        p.cmtot_kgh(j) += c;
    }

    // Pesticides: every layer starts at the concentration given for the
    // top layer.
    if (p.hrupest(j) == 1) {
        const int npest = std::min<int>(p.npmx, static_cast<int>(p.npno.extent(1)));
        for (int k = 1; k <= npest; ++k) {
            const int db = p.npno(k);
            if (db <= 0) continue;
            const float c = p.sol_pst(k, j, 1);
            z_top = 0.0f;
            for (int ly = 1; ly <= n; ++ly) {
                const float wt = (p.sol_z(ly, j) - z_top) * p.sol_bd(ly, j) * kKgPerHaMgKg;
                z_top = p.sol_z(ly, j);
                p.sol_kp(k, j, ly) = p.skoc(db) * p.sol_cbn(ly, j) / 100.0f;
                p.sol_pst(k, j, ly) = c * wt;
            }
        }
    }

    // Fresh organic matter of the surface residue.
    p.sol_fop(1, j) = 0.001f * p.sol_rsd(1, j);
    p.sol_fon(1, j) = 0.0055f * p.sol_rsd(1, j);
    p.sol_cov(j) = p.sol_rsd(1, j);

    float sum_no3 = 0.0f;
    float sum_orgn = 0.0f;
    float sum_minp = 0.0f;
    float sum_orgp = 0.0f;
    z_top = 0.0f;
    for (int ly = 1; ly <= n; ++ly) {
        const float z = p.sol_z(ly, j);
        const float wt = (z - z_top) * p.sol_bd(ly, j) * kKgPerHaMgKg;
        z_top = z;
        p.conv_wt(ly, j) = 1.0e6f * wt;

        if (p.sol_no3(ly, j) <= 0.0f) p.sol_no3(ly, j) = 7.0f * std::exp(-z / 1000.0f);
        p.sol_no3(ly, j) *= wt;

        // Organic nitrogen, from carbon (C:N of 14) when not given.
        const float orgn = p.sol_orgn(ly, j) > kMinRead ? p.sol_orgn(ly, j) * wt
                                                        : 1.0e4f * wt * p.sol_cbn(ly, j) / 14.0f;
        p.sol_aorgn(ly, j) = p.nactfr * orgn;
        p.sol_orgn(ly, j) = (1.0f - p.nactfr) * orgn;

        p.sol_orgp(ly, j) = p.sol_orgp(ly, j) > kMinRead ? p.sol_orgp(ly, j) * wt : 0.125f * p.sol_orgn(ly, j);
        p.sol_solp(ly, j) = p.sol_solp(ly, j) > kMinRead ? p.sol_solp(ly, j) * wt : 5.0f * wt;

        mineral_phosphorus(p, ly, j);

        p.sol_hum(ly, j) = 17200.0f * p.sol_cbn(ly, j) * wt;

        sum_no3 += p.sol_no3(ly, j);
        sum_orgn += p.sol_fon(ly, j) + p.sol_orgn(ly, j) + p.sol_aorgn(ly, j);
        sum_minp += p.sol_solp(ly, j) + p.sol_actp(ly, j) + p.sol_stap(ly, j);
        sum_orgp += p.sol_orgp(ly, j) + p.sol_fop(ly, j);
    }

    const float f = watershed_share(p, j);
    p.basno3i += sum_no3 * f;
    // The carbon models count their own pools: carbon model 1 once
    // soil_humus has filled them, carbon model 2 as carbon_pools sets them
    // (its litter holds more N than the residue's 0.0055 above).
    if (p.czelk != 1 && p.czelk != 2) p.basorgni += sum_orgn * f;
    p.basminpi += sum_minp * f;
    p.basorgpi += sum_orgp * f;

    if (p.czelk == 2) {
        carbon_pools(p, j);
        float pools = 0.0f;
        for (int ly = 1; ly <= n; ++ly) pools += kadu2_orgn(p, ly, j);
        p.basorgni += pools * f;
    }
}

void soil_humus(Parm& p) {
    const int j = p.i;
    float orgn = 0.0f;
    for (int ly = 1; ly <= p.sol_nly(j); ++ly) {
        p.sol_orgn(ly, j) = carbon_humus_n(p, ly, j);
        orgn += carbon_orgn(p, ly, j);
    }
    p.basorgni += orgn * watershed_share(p, j);
}

}  // namespace zelk
