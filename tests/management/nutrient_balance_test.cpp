// Nitrogen and phosphorus balances of one HRU without plants over a year
// of generated days, with the nutrient routines called in the order of the
// HRU day (carbon model 0): what the soil holds at the end is what it held
// at the start plus fertiliser and deposition, less every flow the routines
// book.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "land/nitrogen.h"
#include "land/one_hru.h"
#include "land/phosphorus.h"
#include "management/fertiliser.h"
#include "management/tillage.h"

namespace zelk {
namespace {

using land_test::one_hru;

constexpr int kLayers = 3;

// Sum of amounts in double precision.
double total(std::initializer_list<float> amounts) {
    double t = 0.0;
    for (const float a : amounts) t += static_cast<double>(a);
    return t;
}

std::unique_ptr<Parm> nutrient_hru(int sol_p_model) {
    auto p = one_hru(kLayers);
    const float z[kLayers] = {10.0f, 300.0f, 1000.0f}, bd[kLayers] = {1.3f, 1.4f, 1.5f};
    float top = 0.0f;
    for (int k = 1; k <= kLayers; ++k) {
        const float th = z[k - 1] - top;
        top = z[k - 1];
        p->sol_z(k, 1) = z[k - 1];
        p->sol_bd(k, 1) = bd[k - 1];
        p->conv_wt(k, 1) = 1.0e6f * bd[k - 1] * th / 100.0f;
        p->sol_fc(k, 1) = 0.15f * th;
        p->sol_ul(k, 1) = 0.4f * th;
        p->sol_wpmm(k, 1) = 0.1f * th;
        p->sol_cbn(k, 1) = 1.5f / static_cast<float>(k);
        p->sol_clay(k, 1) = 20.0f;
        p->pperco_sub(k, 1) = 10.0f;
        p->sol_no3(k, 1) = 5.0f;
        p->sol_nh3(k, 1) = 1.0f;
        p->sol_orgn(k, 1) = 300.0f / static_cast<float>(k);
        p->sol_aorgn(k, 1) = 6.0f / static_cast<float>(k);
        p->sol_orgp(k, 1) = 40.0f / static_cast<float>(k);
        p->sol_solp(k, 1) = 3.0f;
        p->sol_actp(k, 1) = 6.0f;
        p->sol_stap(k, 1) = 24.0f;
    }
    p->sol_rsd(1, 1) = 2000.0f;
    p->sol_fon(1, 1) = 8.0f;
    p->sol_fop(1, 1) = 1.0f;
    p->sol_p_model = sol_p_model;
    p->nactfr = 0.02f;
    p->decr_min = 0.01f;
    p->cmn(1) = 0.0003f;
    p->cdn(1) = 1.4f;
    p->sdnco(1) = 0.95f;
    p->nperco(1) = 0.2f;
    p->anion_excl(1) = 0.5f;
    p->psp(1) = 0.4f;
    p->phoskd(1) = 175.0f;
    p->ldrain(1) = 2;
    p->sol_crk(1) = 1.0f;
    p->hru_ha(1) = 10.0f;
    p->hru_dafr(1) = 1.0f;
    p->iatmodep = 0;
    p->rcn_sub(1) = 1.0f;
    p->rammo_sub(1) = 0.5f;
    p->drydep_no3(1) = 2.0f;
    p->drydep_nh4(1) = 3.0f;
    // A fertiliser with every part, and a mouldboard plough.
    p->fminn(1) = 0.3f;
    p->fnh3n(1) = 0.5f;
    p->forgn(1) = 0.1f;
    p->fminp(1) = 0.08f;
    p->forgp(1) = 0.04f;
    p->deptil(1) = 150.0f;
    p->effmix(1) = 0.9f;
    p->curyr = 1;
    return p;
}

double soil_n(const Parm& p) {
    double n = 0.0;
    for (int k = 1; k <= kLayers; ++k)
        n += total({p.sol_no3(k, 1), p.sol_nh3(k, 1), p.sol_orgn(k, 1), p.sol_aorgn(k, 1), p.sol_fon(k, 1)});
    return n;
}

double soil_p(const Parm& p) {
    double s = 0.0;
    for (int k = 1; k <= kLayers; ++k)
        s += total({p.sol_solp(k, 1), p.sol_actp(k, 1), p.sol_stap(k, 1), p.sol_orgp(k, 1), p.sol_fop(k, 1),
                    p.sol_mp(k, 1)});
    return s;
}

struct Books {
    double n_in = 0.0, n_out = 0.0, p_in = 0.0, p_out = 0.0;
};

// One generated day d of the year: soil temperature and water on a seasonal
// cycle (frozen in winter), rain and runoff every fifth day.
void day(Parm& p, int d, Books& b) {
    const float season = std::sin(6.2831853f * static_cast<float>(d - 110) / 365.0f);
    for (int k = 1; k <= kLayers; ++k) {
        p.sol_tmp(k, 1) = 10.0f + 15.0f * season;
        p.sol_st(k, 1) = p.sol_fc(k, 1) * (0.7f - 0.4f * season);
        p.sol_prk(k, 1) = 0.0f;
        p.flat(k, 1) = 0.0f;
    }
    const bool rain = d % 5 == 0;
    p.precipday = rain ? 15.0f : 0.0f;
    p.surfq(1) = rain ? 3.0f : 0.0f;
    p.qtile = rain ? 2.0f : 0.0f;
    p.sedyld(1) = rain ? 6.0f : 0.0f;
    p.enratio = 1.8f;
    if (rain) {
        const float prk[kLayers] = {6.0f, 4.0f, 2.5f}, flat[kLayers] = {0.4f, 1.0f, 0.6f};
        for (int k = 1; k <= kLayers; ++k) {
            p.sol_prk(k, 1) = prk[k - 1];
            p.flat(k, 1) = flat[k - 1];
        }
    }
    // The day's resets of the HRU loads and sums.
    p.latno3(1) = p.surqno3(1) = p.tileno3(1) = p.percn(1) = p.sedorgn(1) = 0.0f;
    p.surqsolp(1) = p.sedorgp(1) = p.sedminpa(1) = p.sedminps(1) = 0.0f;
    p.fertn = p.fertp = 0.0f;
    const float voln = p.wshd_voln, dnit = p.wshd_dnit, plch = p.wshd_plch;

    if (d == 100 || d == 250) {
        p.ifrttyp = 1;
        p.frt_kg = 150.0f;
        p.frt_surface = 0.2f;
        fert(p, 1);
    }
    if (d == 120) {
        p.idtill = 1;
        newtillmix(p, 1, 0.0f);
    }
    nminrl(p, 1);
    nitvol(p, 1);
    if (p.sol_p_model == 1) {
        pminrl(p, 1);
    } else {
        pminrl2(p, 1);
    }
    if (rain) {
        orgn(p, 1);
        psed(p, 1);
    }
    nrain(p, 1);
    nlch(p, 1);
    solp(p, 1);

    // Rain at 1 and 0.5 mg/L, 2 and 3 kg/ha a year of dry nitrate and ammonium.
    const double deposit = 0.01 * (1.0 + 0.5) * total({p.precipday}) + (2.0 + 3.0) / 365.0;
    b.n_in += total({p.fertn}) + deposit;
    b.n_out += total({p.surqno3(1), p.latno3(1), p.tileno3(1), p.percn(1), p.sedorgn(1)}) +
               (total({p.wshd_voln}) - total({voln})) + (total({p.wshd_dnit}) - total({dnit}));
    b.p_in += total({p.fertp});
    b.p_out += total({p.surqsolp(1), p.sedorgp(1), p.sedminpa(1), p.sedminps(1)}) +
               (total({p.wshd_plch}) - total({plch}));
}

TEST(NutrientBalance, AYearOfOneHruClosesForNitrogenAndPhosphorus) {
    for (const int model : {1, 0}) {
        auto p = nutrient_hru(model);
        const double n0 = soil_n(*p), p0 = soil_p(*p);
        Books b;
        for (int d = 1; d <= 365; ++d) day(*p, d, b);
        // Every flow was real: leaching, runoff, sediment and gas losses.
        EXPECT_GT(b.n_out, 10.0) << model;
        EXPECT_GT(p->wshd_dnit, 0.1f) << model;
        EXPECT_GT(p->wshd_voln, 0.1f) << model;
        EXPECT_GT(p->wshd_ptile, 0.0f) << model;
        EXPECT_NEAR(soil_n(*p), n0 + b.n_in - b.n_out, 0.002) << model;
        EXPECT_NEAR(soil_p(*p), p0 + b.p_in - b.p_out, 0.001) << model;
        for (int k = 1; k <= kLayers; ++k) {
            EXPECT_GE(p->sol_no3(k, 1), 0.0f) << model << " " << k;
            EXPECT_GE(p->sol_solp(k, 1), 0.0f) << model << " " << k;
            EXPECT_GE(p->sol_actp(k, 1), 0.0f) << model << " " << k;
        }
    }
}

}  // namespace
}  // namespace zelk
