// Septic biozone of an HRU.
//
// Reads: isep_typ, i_sep, isep_tfail, bz_z, bz_thk (mm), bz_perc (mm),
// qstemm (mm/day), bio_bd (kg/m3), the biozone coefficients coeff_* of the
// HRU, the septic database's effluent concentrations spt* (mg/L); thbact,
// hru_ha (ha), hru_dafr, precipday (mm), curyr, nyskip, iida, iyr; of the
// biozone layer ly and the profile sol_tmp, sol_st, sol_prk(ly - 1),
// sol_por, sol_up, sol_wp, sol_z(sol_nly).
// Writes: isep_opt, sep_tsincefail, failyr, biom, rbiom, plqm (kg/ha),
// bio_bod (kg/ha), fcoli; of layer ly sol_fc, sol_ul (mm), sol_nh3,
// sol_no3, sol_solp, sol_actp, sol_orgn, sol_orgp, sol_fop (kg/ha), and
// sol_nh3, sol_solp of layer ly + 1; wdntl, wshd_nitn, wshd_dnit and the
// effluent sums wshd_sepno3 .. wshd_sepmm; the rows of "septic.out".
//
// Volumes of the day (m3): the biozone water qvol = (qstemm + sol_st +
// sol_prk(ly - 1)) hru_ha 10, the effluent qeff = qstemm hru_ha 10 and
// the percolation qperc = bz_perc hru_ha 10. The ammonium and soluble P
// passed down from a biozone at the bottom of the profile leave the
// profile with the percolating water.
#include <algorithm>
#include <cmath>

#include "land/septic.h"
#include "state/basin_sums.h"
#include "state/parm.h"
#include "support/format_write.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {

namespace {

constexpr int kUnitSeptic = 173;  // "septic.out"
constexpr float kM3PerMmHa = 10.0f;

// Values of the day's row that the steps produce.
struct SepticDay {
    float st0 = 0.0f, nh3_0 = 0.0f, no3_0 = 0.0f, solp_0 = 0.0f;
    float nitr = 0.0f, dnit = 0.0f, solp_conc = 0.0f;
};

// A failing system counts its days; once the count reaches isep_tfail the
// biozone is restored to clean, empty soil and the system is active again.
void failing_day(Parm& p, int j, int ly) {
    p.sep_tsincefail(j) = p.sep_tsincefail(j) > 0 ? p.sep_tsincefail(j) + 1 : 1;
    if (p.sep_tsincefail(j) < p.isep_tfail(j)) return;
    p.sep_tsincefail(j) = 0;
    p.isep_opt(j) = 1;
    p.sol_ul(ly, j) = (p.sol_por(ly, j) - p.sol_wp(ly, j)) * p.bz_thk(j);
    p.sol_fc(ly, j) = (p.sol_up(ly, j) - p.sol_wp(ly, j)) * p.bz_thk(j);
    for (auto* a : {&p.sol_nh3, &p.sol_no3, &p.sol_orgn, &p.sol_orgp, &p.sol_fop, &p.sol_solp, &p.sol_actp}) {
        (*a)(ly, j) = 0.0f;
    }
    p.biom(j) = 0.0f;
    p.plqm(j) = 0.0f;
    p.bio_bod(j) = 0.0f;
    p.fcoli(j) = 0.0f;
}

// Clogging: the field capacity grows with the biomass grown yesterday; the
// system fails when it reaches the pore space the plaque leaves.
void clogging(Parm& p, int j, int ly) {
    const float bd = p.bio_bd(j) * 10.0f;
    const float open = std::max(0.0f, p.sol_ul(ly, j) - p.sol_fc(ly, j));
    const float fc = p.sol_fc(ly, j) + std::pow(open, p.coeff_fc2(j)) * p.coeff_fc1(j) * p.rbiom(j) / bd;
    p.sol_fc(ly, j) = fc;
    const float cap = p.bz_thk(j) * p.sol_por(ly, j) - p.plqm(j) / bd;
    if (fc < cap) {
        p.sol_ul(ly, j) = cap;
        return;
    }
    p.sol_ul(ly, j) = fc;
    p.isep_opt(j) = 2;
    p.failyr(j) = static_cast<float>(p.iida) / 365.0f - 1.0f + static_cast<float>(p.curyr);
    // The failure is the first of the days counted toward rehabilitation.
    if (p.sep_tsincefail(j) == 0) p.sep_tsincefail(j) = 1;
}

// Nitrification and denitrification in the biozone; the percolating share
// of the ammonium goes to the layer below.
void nitrogen(Parm& p, int j, int ly, float bc, float qperc, float qvol, SepticDay& d) {
    float nh3 = p.sol_nh3(ly, j);
    d.nitr = (1.0f - std::exp(-std::max(0.0f, p.coeff_nitr(j) * bc))) * nh3;
    nh3 -= d.nitr;
    const float down = qvol > 0.0f ? std::min(0.5f * nh3, 0.2f * qperc / qvol * nh3) : 0.0f;
    p.sol_nh3(ly, j) = nh3 - down;
    if (ly < p.sol_nly(j)) p.sol_nh3(ly + 1, j) += down;

    const float no3 = p.sol_no3(ly, j) + d.nitr;
    d.dnit = (1.0f - std::exp(-std::max(0.0f, p.coeff_denitr(j) * bc))) * no3;
    p.sol_no3(ly, j) = no3 - d.dnit;
}

// Sorption of soluble P by the soil below the biozone's top (never raising
// the soluble P), then the percolating share to the layer below.
void phosphorus(Parm& p, int j, int ly, float qperc, float qvol, SepticDay& d) {
    const float ha = p.hru_ha(j);
    float solp = p.sol_solp(ly, j);
    float conc = qvol > 0.0f ? solp * ha / qvol : 0.0f;  // kg/m3
    const float psorp = std::min(p.coeff_psorpmax(j), p.coeff_pdistrb(j) * conc * 1000.0f);
    const float vs = (p.sol_z(p.sol_nly(j), j) - p.bz_z(j)) * ha * kM3PerMmHa * (1.0f - p.sol_por(ly, j));
    if (vs > 0.0f && solp * ha < psorp * 0.0016f * vs) {
        const float total = ha * (p.sol_actp(ly, j) + solp) * 1000.0f / (vs * 1.6f);
        const float eq = (p.coeff_solpintc(j) + p.coeff_solpslp(j) * total) * 0.0016f * vs / ha;
        const float left = std::min(solp, eq);
        p.sol_actp(ly, j) += solp - left;
        solp = left;
        conc = qvol > 0.0f ? solp * ha / qvol : 0.0f;
    }
    d.solp_conc = conc * 1000.0f;
    const float down = std::min(solp, qperc * conc / ha);
    p.sol_solp(ly, j) = solp - down;
    if (ly < p.sol_nly(j)) p.sol_solp(ly + 1, j) += down;
}

void septic_row(Parm& p, int j, int ly, const SepticDay& d) {
    static const Layout row = compile_layout("(3I5,50ES15.4)");
    const float v[17] = {p.precipday,
                         p.bz_perc(j) * p.hru_ha(j) * kM3PerMmHa,
                         p.sol_ul(ly, j),
                         d.st0,
                         p.sol_fc(ly, j),
                         d.nh3_0,
                         d.nh3_0,
                         p.sol_nh3(ly, j),
                         d.no3_0,
                         d.no3_0,
                         p.sol_no3(ly, j),
                         d.nitr,
                         d.dnit,
                         d.solp_0,
                         d.solp_0,
                         p.sol_solp(ly, j),
                         d.solp_conc};
    p.units.unit(UnitRole::output, kUnitSeptic).write_fmt(row, j, p.iyr, p.iida, out_run(v, 17));
}

// The effluent of the day in the basin sums (every day of an active
// system): its depth, and the loads it brought into the biozone (kg/ha of
// the basin; the organic N and P split evenly between the humic and fresh
// pools, as the soil water routing adds them).
void effluent_sums(Parm& p, int j, int t) {
    const float d = p.hru_dafr(j);
    const float f = kEffluentKgHa * p.qstemm(j) * d;
    basin_add(p.wshd_sepno3, (p.sptno3concs(t) + p.sptno2concs(t)) * f);
    basin_add(p.wshd_sepnh3, p.sptnh4concs(t) * f);
    basin_add(p.wshd_sepsolp, p.sptminps(t) * f);
    basin_add(p.wshd_seporgn, 0.5f * p.sptorgnconcs(t) * f);
    basin_add(p.wshd_sepfon, 0.5f * p.sptorgnconcs(t) * f);
    basin_add(p.wshd_seporgp, 0.5f * p.sptorgps(t) * f);
    basin_add(p.wshd_sepfop, 0.5f * p.sptorgps(t) * f);
    basin_add(p.wshd_sepbod, p.sptbodconcs(t) * f);
    basin_add(p.wshd_sepmm, p.qstemm(j) * d);
}

void active_day(Parm& p, int j, int ly) {
    const int t = p.isep_typ(j);
    const float ha = p.hru_ha(j);
    SepticDay d;
    d.st0 = p.sol_st(ly, j);
    d.nh3_0 = p.sol_nh3(ly, j);
    d.no3_0 = p.sol_no3(ly, j);
    d.solp_0 = p.sol_solp(ly, j);

    const float ntf = std::pow(p.thbact, p.sol_tmp(ly, j) - 20.0f);
    const float prk = ly > 1 ? p.sol_prk(ly - 1, j) : 0.0f;
    const float qvol = (p.qstemm(j) + d.st0 + prk) * ha * kM3PerMmHa;
    const float qeff = p.qstemm(j) * ha * kM3PerMmHa;
    const float qperc = p.bz_perc(j) * ha * kM3PerMmHa;

    float bodc = qvol > 0.0f ? p.bio_bod(j) * ha / qvol * 1000.0f : 0.0f;  // mg/L
    clogging(p, j, ly);

    // Biomass losses and the biomass and water of the biozone.
    const float rsp = p.coeff_rsp(j) * ntf * p.biom(j);
    const float mrt = p.coeff_mrt(j) * ntf * p.biom(j);
    const float slg = p.coeff_slg1(j) * std::pow(p.bz_perc(j), p.coeff_slg2(j)) * p.biom(j);
    const float pores = p.bz_thk(j) * ha * kM3PerMmHa * p.sol_por(ly, j);
    const float bc = pores > 0.0f ? p.biom(j) * ha / pores : 0.0f;
    const float held = kM3PerMmHa * d.st0 * ha;
    const float fr = held + qeff > 0.0f ? held / (qeff + held) : 1.0f;

    p.plqm(j) += std::max(0.0f, p.coeff_plq(j) * qeff * p.spttssconcs(t) / (ha * 1000.0f) + mrt - slg);

    bodc *= std::exp(-std::min(4.0f, std::max(0.0f, p.coeff_bod_dc(j) * bc)));
    p.bio_bod(j) = kM3PerMmHa * d.st0 * bodc / 1000.0f;

    p.fcoli(j) = (p.fcoli(j) * fr + p.sptfcolis(t) * (1.0f - fr)) * std::exp(-std::max(0.0f, p.coeff_fecal(j) * bc));

    nitrogen(p, j, ly, bc, qperc, qvol, d);
    phosphorus(p, j, ly, qperc, qvol, d);

    const float g = ntf * p.coeff_bod_conv(j) * (qeff * p.sptbodconcs(t) - bodc * qperc) / (ha * 1000.0f) - rsp -
                    mrt - slg;
    p.rbiom(j) = std::max(1.0e-6f, g);
    p.biom(j) += p.rbiom(j);

    if (p.curyr > p.nyskip) {
        p.wdntl += d.dnit;
        basin_add(p.wshd_nitn, d.nitr * p.hru_dafr(j));
        basin_add(p.wshd_dnit, d.dnit * p.hru_dafr(j));
        septic_row(p, j, ly, d);
    }
    effluent_sums(p, j, t);
}

}  // namespace

void biozone(Parm& p, int j) {
    const int ly = p.i_sep(j);
    if (ly < 1 || !(p.hru_ha(j) > 0.0f)) return;
    if (p.isep_opt(j) == 2) {
        failing_day(p, j, ly);
    } else if (p.isep_opt(j) == 1) {
        active_day(p, j, ly);
    }
}

}  // namespace zelk
