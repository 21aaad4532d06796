// Daily plant driver, growth and temperature stress.
//
// Reads, for HRU j = ihru and its plant k = idplt(j): igro, idorm, phu_plt,
// bio_targ, auto_nstrs, igrotree, curyr_mat, hru_dafr; the day's weather
// tmpav, tmn (deg C), hru_ra (MJ/m2); co2 and tmp_an of the subbasin; the
// day's vpd (kPa), ep_day, es_day, pet_day (mm); the stresses strsw, strsa
// of the water uptake; sol_rsd(1, j); the plant database (t_base, t_opt,
// bio_e, wac21, wac22, wavp, ext_coef, blai, dlai, leaf1, leaf2, chtmx,
// rsr1, rsr2, hvsti, alai_min, idc, mat_yrs, bmx_trees).
// Writes: sol_cov, phuacc, bio_ms (kg/ha), laiday, olai, laimxfr, lai_yrmx,
// cht (m), rwt, hvstiadj, plt_et, plt_pet (mm), strstmp, strsn, strsp, the
// stress-day sums, nppc_d (carbon model 2), bioday and the basin stress sums.
#include "management/plantmod.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "management/fertiliser.h"
#include "state/basin_sums.h"
#include "state/parm.h"
#include "support/caps.h"
#include "support/fatal.h"

namespace zelk {

namespace {

constexpr int kTrees = 7;
constexpr float kMaxExponent = 80.0f;  // exp of it stays well inside the float range

// Leaf area of a mature plant whose leaves fall between dlai and 1.2 of
// its heat units; nothing is left once the fall is over.
float late_leaf_fall(float olai, float phuacc, float dlai) {
    const float span = 1.2f - dlai;
    if (span <= 1.0e-6f) return 0.0f;
    return olai * (1.0f - (phuacc - dlai) / span);
}

void add_stress_days(Parm& p, int j) {
    p.strsw_sum(j) += 1.0f - p.strsw(j);
    p.strstmp_sum(j) += 1.0f - p.strstmp(j);
    p.strsn_sum(j) += 1.0f - p.strsn(j);
    p.strsp_sum(j) += 1.0f - p.strsp(j);
    p.strsa_sum(j) += 1.0f - p.strsa(j);
    if (p.curyr > p.nyskip) {
        const float fr = p.hru_dafr(j);
        basin_add(p.wshd_wstrs, (1.0f - p.strsw(j)) * fr);
        basin_add(p.wshd_tstrs, (1.0f - p.strstmp(j)) * fr);
        basin_add(p.wshd_nstrs, (1.0f - p.strsn(j)) * fr);
        basin_add(p.wshd_pstrs, (1.0f - p.strsp(j)) * fr);
        basin_add(p.wshd_astrs, (1.0f - p.strsa(j)) * fr);
    }
}

}  // namespace

int plant_record(const Parm& p, int j) {
    const int k = p.idplt(j);
    const int entries = static_cast<int>(std::min<std::int64_t>(p.idc.extent(1), p.cpnm.count));
    if (k < 1 || k > entries) {
        fatal("HRU " + std::to_string(j) + ": plant number " + std::to_string(k) +
              " is not an entry of the plant growth database (1.." + std::to_string(entries) + ")");
    }
    return k;
}

int crop_slot(const Parm& p, int j) {
    return std::clamp(p.icr(j), 1, static_cast<int>(p.bio_hv.extent(1)));
}

void plantmod(Parm& p) {
    const int j = p.ihru;
    p.sol_cov(j) = std::max(0.0f, 0.8f * p.bio_ms(j) + p.sol_rsd(1, j));
    if (p.igro(j) == 1) {
        swu(p);
        grow(p);
    }
}

float day_heat_units(float tmpav, float t_base, float phu_plt) {
    if (!(phu_plt > 0.1f)) return 0.0f;
    return std::max(0.0f, (tmpav - t_base) / phu_plt);
}

void grow(Parm& p) {
    const int j = p.ihru;
    if (p.idorm(j) == 1) return;
    const int k = plant_record(p, j);

    p.phuacc(j) += day_heat_units(p.tmpav(j), p.t_base(k), p.phu_plt(j));

    // A mature plant does not grow; only the late leaf fall goes on.
    if (p.phuacc(j) > 1.0f) {
        if (p.dlai(k) > 1.0f && p.phuacc(j) > p.dlai(k))
            p.laiday(j) = late_leaf_fall(p.olai(j), p.phuacc(j), p.dlai(k));
        p.laiday(j) = std::max(0.0f, p.laiday(j));
        return;
    }

    tstr(p);

    // Potential growth from the intercepted radiation.
    const float ipar = 0.5f * p.hru_ra(j) * (1.0f - std::exp(-p.ext_coef(k) * (p.laiday(j) + 0.05f)));
    const float c = p.co2(p.hru_sub(j));
    float rue = p.bio_e(k);
    // Far above the plant's high CO2 point the curve's exponent would
    // overflow; there the use efficiency is already 0 to float precision.
    if (c > 330.0f) rue = 100.0f * c / (c + std::exp(std::min(kMaxExponent, p.wac21(k) - p.wac22(k) * c)));
    if (p.vpd > 1.0f) rue = std::max(rue - p.wavp(k) * (p.vpd - 1.0f), 0.27f * p.bio_e(k));
    p.bioday = std::max(0.0f, rue * ipar);

    // Nutrient uptake while water, temperature and aeration leave growth.
    const float r0 = std::max(0.0f, std::min({p.strsw(j), p.strstmp(j), p.strsa(j)}));
    if (r0 > 0.0f) {
        nup(p);
        npup(p);
    } else {
        p.strsn(j) = 1.0f;
        p.strsp(j) = 1.0f;
    }

    const int idc = p.idc(k);
    if (idc >= 4 && idc <= 7 && p.auto_nstrs(j) > 0.0f) {
        anfert(p, j);  // automatic fertilisation when the nitrogen stress is below its threshold
    }

    // Growth factor and biomass.
    float gf = std::min({p.strsw(j), p.strstmp(j), p.strsn(j), p.strsp(j), p.strsa(j)});
    gf = std::min(1.0f, std::max(0.0f, gf));
    if (p.bio_targ(j) > 0.01f) {
        p.bioday = p.bioday * (p.bio_targ(j) - p.bio_ms(j)) / p.bio_targ(j);
        gf = 1.0f;
    }
    p.bio_ms(j) += p.bioday * gf;

    float age_frac = 1.0f;
    if (idc == kTrees && p.igrotree(j) == 0 && p.mat_yrs(k) >= 1) {
        age_frac = static_cast<float>(p.curyr_mat(j)) / static_cast<float>(p.mat_yrs(k));
        p.bio_ms(j) = std::min(p.bio_ms(j), age_frac * p.bmx_trees(k));
    }
    p.bio_ms(j) = std::max(0.0f, p.bio_ms(j));
    if (p.czelk == 2) p.nppc_d(j) += 0.42f * p.bioday * gf;

    // Root share and the leaf development curve.
    const float hu_frac = p.phuacc(j);
    p.rwt(j) = p.rsr1(k) - (p.rsr1(k) - p.rsr2(k)) * hu_frac;
    const float f = scurve(hu_frac, p.leaf1(k), p.leaf2(k));
    const float ff = f - p.laimxfr(j);
    p.laimxfr(j) = f;
    p.cht(j) = idc == kTrees ? p.chtmx(k) * age_frac : p.chtmx(k) * std::sqrt(f);

    // Leaf area: growth up to dlai, then a linear decline to maturity.
    float lai;
    if (hu_frac <= p.dlai(k)) {
        float lmax = p.blai(k);
        if (idc == kTrees) lmax *= age_frac;
        const float lai_start = std::min(p.laiday(j), lmax);
        lai = lai_start + ff * lmax * (1.0f - std::exp(5.0f * (lai_start - lmax))) * std::sqrt(gf);
        lai = std::min(lai, lmax);
        p.lai_yrmx(j) = std::max(p.lai_yrmx(j), lai);
        p.olai(j) = lai;
    } else {
        lai = p.olai(j) * (1.0f - hu_frac) / (1.0f - p.dlai(k));
    }
    p.laiday(j) = std::max(p.alai_min(k), lai);

    // Mid-season water use, for the harvest index under water deficit.
    if (hu_frac > 0.5f && hu_frac < p.dlai(k)) {
        p.plt_et(j) += p.ep_day + p.es_day;
        p.plt_pet(j) += p.pet_day;
    }

    p.hvstiadj(j) = p.hvsti(k) * 100.0f * hu_frac / (100.0f * hu_frac + std::exp(11.1f - 10.0f * hu_frac));
    add_stress_days(p, j);
}

void tstr(Parm& p) {
    const int j = p.ihru;
    const int k = plant_record(p, j);
    const float t = p.tmpav(j);
    float dtb = t - p.t_base(k);
    if (dtb <= 0.0f) {
        p.strstmp(j) = 0.0f;
        return;
    }
    // Above the optimum the response is mirrored about it.
    if (t > p.t_opt(k)) dtb = 2.0f * p.t_opt(k) - p.t_base(k) - t;
    float s = 0.0f;
    if (dtb > 0.0f) {
        const float r = (p.t_opt(k) - t) / (dtb + 0.000001f);
        // Beyond |r| of 15 the square is above 200 (and might overflow).
        const float q = std::fabs(r) <= 15.0f ? r * r : 201.0f;
        if (q <= 200.0f) s = std::exp(-0.1054f * q);
    }
    p.strstmp(j) = s;
    // Frost.
    if (p.tmn(j) <= p.tmp_an(p.hru_sub(j)) - 15.0f) p.strstmp(j) = 0.0f;
}

}  // namespace zelk
