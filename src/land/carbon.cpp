// Carbon model 1 and the factors it shares with carbon model 2.
//
// carbon reads, for HRU j and each layer k (temperature, water and
// porosity from the factor layer, layer 2 for the surface layer): sol_z
// (mm), sol_bd (Mg/m3), sol_rock, sol_clay (%) with its factor hum_clay,
// sol_tmp (deg C), sol_st, sol_wpmm, sol_ul, sol_fc (mm), sol_por; cf,
// cfh, cfdec, cdn (through ndenit), hru_dafr, iyr, i. Changes per layer: sol_cbn, sol_n (% of the
// soil mass), sol_orgn, sol_orgp, sol_solp, sol_no3, sol_nh3, sol_rsd,
// sol_fon, sol_fop, sol_mc, sol_mn, sol_mp (kg/ha) and tillagef. Writes
// cmup_kgh, cmtot_kgh (kg C/ha); adds, every day of the run (warm-up years
// included), to wdntl, rspc_d (carbon respired, kg C/ha), wshd_dnit,
// wshd_rmn, wshd_rmp. Writes one line of the HRU-day to unit 100.
// orgnczelk reads sol_bd, sol_z, sol_rock of layer 1, erorgn, enratio,
// sedyld (t), hru_ha (ha); changes sol_n, sol_orgn, sol_fon, sol_mn of
// layer 1; writes sedorgn (kg N/ha).
#include <algorithm>
#include <cmath>

#include "land/carbon.h"
#include "land/nitrogen.h"
#include "state/basin_sums.h"
#include "state/parm.h"
#include "support/format_write.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {

namespace {

constexpr int kProfileUnit = 100;  // "czelk_profile.txt" of carbon model 1

constexpr float kResidueCarbon = 0.43f;   // carbon share of residue dry matter
constexpr float kResidueRate = 0.05f;     // residue decomposed per day at full factors
constexpr float kManureRate = 0.025f;     // manure carbon decomposed per day at full factors
constexpr float kManureHumification = 1.6f;  // manure humifies 1.6 times as much as residue
constexpr float kResidueCnRef = 110.0f;   // reference C:N of residue for the new humus
constexpr float kManureCnRef = 55.0f;     // reference C:N of manure for the new humus
constexpr float kMinResidueCn = 15.0f;    // residue C:N, at least, and when its N is absent
constexpr float kMinResidueCp = 400.0f;   // residue C:P, at least, and when its P is absent
constexpr float kAbsentPool = 0.01f;      // less N or P than this is an absent pool, kg/ha
constexpr float kHumusNp = 25.0f;         // humus N:P when its organic P is absent
constexpr float kActivePool = 1.0e-5f;    // less residue or manure than this does not decompose, kg/ha
constexpr float kAirLimit = 0.1f;         // air-filled pores at or below which nitrate denitrifies
constexpr float kRatioCap = 1.0e4f;       // ratios beyond this act as infinite in fcnnew
// Air-filled pores below which (a layer far above saturation) the aeration
// factor's quotient of / (of + e^(-20 of)) is below 1e-33, far below what
// 0.5 + 0.5 x quotient can show in single precision: the factor is its
// limit of 0.5 there, and e^(-20 of) would overflow below about -2.2.
constexpr float kFloodedVoids = -2.0f;

float cube(float x) { return x * x * x; }

}  // namespace

float layer_soil_mass(float bd, float rock, float thick) {
    return bd * 1.0e7f * (1.0f - rock / 100.0f) * thick / 1000.0f;
}

float carbon_soil_mass(const Parm& p, int k, int j) {
    const float thick = k == 1 ? p.sol_z(1, j) : p.sol_z(k, j) - p.sol_z(k - 1, j);
    return layer_soil_mass(p.sol_bd(k, j), p.sol_rock(k, j), thick);
}

float carbon_humus_n(const Parm& p, int k, int j) { return p.sol_n(k, j) / 100.0f * carbon_soil_mass(p, k, j); }

void add_humus_n(Parm& p, int k, int j, float n) {
    p.sol_orgn(k, j) += n;
    if (p.czelk == 2) p.sol_hpn(k, j) += n;
    if (p.czelk != 1) return;
    const float mass = carbon_soil_mass(p, k, j);
    if (mass > 0.0f) p.sol_n(k, j) += 100.0f * n / mass;
}

void add_fresh_n(Parm& p, int k, int j, float n) {
    p.sol_fon(k, j) += n;
    if (p.czelk != 2) return;
    if (n >= 0.0f) {
        p.sol_lmn(k, j) += n;
        return;
    }
    const float metabolic = std::min(-n, std::max(0.0f, p.sol_lmn(k, j)));
    p.sol_lmn(k, j) -= metabolic;
    p.sol_lsn(k, j) = std::max(0.0f, p.sol_lsn(k, j) - (-n - metabolic));
}

float carbon_orgn(const Parm& p, int k, int j) { return p.sol_orgn(k, j) + p.sol_fon(k, j) + p.sol_mn(k, j); }

float fcgd(float t) {
    if (t <= -5.0f || t >= 50.0f) return 0.0f;
    return std::max(0.0f, std::pow(t + 5.0f, 2.6666667f) * (50.0f - t) / 280705.78f);
}

float fwf(float fc, float sw, float wp) {
    float w;
    if (sw <= wp) {
        w = wp > 0.0f ? 0.4f * sw / wp : 0.0f;
    } else if (sw <= fc) {
        w = 0.4f + 0.6f * (sw - wp) / (fc - wp);
    } else {
        w = 1.0f;
    }
    const float w2 = w * w;
    return w2 * w2 * (1.0f + 4.0f * (1.0f - w));
}

float fof(float voids, float por) {
    float of;
    if (voids < kAirLimit) {
        if (voids < kFloodedVoids) return 0.5f;
        of = 0.2f * voids / kAirLimit;
    } else {
        of = por > kAirLimit ? 0.2f + 0.8f * (voids - kAirLimit) / (por - kAirLimit) : 1.0f;
    }
    return 0.5f + 0.5f * of / (of + std::exp(-20.0f * of));
}

float fcx(float clay) { return 2.11f + 0.0375f * clay; }

float fhc_clay(float clay) { return 0.09f + 0.09f * (1.0f - std::exp(-5.5f * clay / 100.0f)); }

float fhc_of(float clay_factor, float cbn, float cx) {
    float h = 0.0f;
    if (cbn <= cx) {
        const float x = cbn / cx;
        const float x3 = cube(x);
        h = 1.0f - x3 * x3;
    }
    return clay_factor * h;
}

float fhc(float clay, float cbn, float cx) { return fhc_of(fhc_clay(clay), cbn, cx); }

float fcnnew(float no3, float sol_mass, float cnr, float cnr_ref) {
    const float x = std::min(kRatioCap, cnr / cnr_ref);
    const float y = std::min(kRatioCap, no3 / sol_mass / 8.0e-6f);
    return 8.5f + 5.5f * (1.0f - 1.0f / (1.0f + cube(x))) * (0.5f + 0.5f / (1.0f + cube(y)));
}

float ftilf(float& tillagef, float sw, float sat) {
    tillagef = std::max(0.0f, tillagef * (1.0f - 0.02f * sw / sat));
    return 1.0f + tillagef;
}

float fsol_cdec(float cbn, float cx, float cfdec, float a, float b, float c) {
    return cfdec / 365.0f * std::sqrt(std::max(0.0f, cbn / cx)) * a * b * c;
}

float fnetmin(float& dec, float rc, float rnew, float hc, float& frac, float pool, float avail, float cfrac) {
    const float per_carbon = rc - hc * rnew;  // nutrient freed per unit of carbon decomposed
    float net = dec * cfrac * per_carbon;
    if (net <= 0.0f && avail <= std::fabs(net) && per_carbon < 0.0f) {
        net = -avail;
        dec = net / cfrac / per_carbon;
    }
    frac = dec / pool;
    return net;
}

namespace {

// What one layer's day of carbon model 1 moved.
struct LayerDay {
    float rdc = 0.0f, frac_r = 0.0f, net_n = 0.0f, net_p = 0.0f;   // residue
    float mdc = 0.0f, frac_m = 0.0f, net_nm = 0.0f, net_pm = 0.0f;  // manure

    void scale(float s) {
        rdc *= s;
        frac_r *= s;
        net_n *= s;
        net_p *= s;
        mdc *= s;
        frac_m *= s;
        net_nm *= s;
        net_pm *= s;
    }
};

// Takes an immobilised amount (term < 0) from ammonium first, the rest
// from nitrate.
void immobilise(float term, float& nh3, float& no3) {
    if (term >= 0.0f) return;
    if (-term <= nh3) {
        nh3 += term;
    } else {
        no3 += nh3 + term;
        nh3 = 0.0f;
    }
}

// One day of layer k of HRU j; returns the layer's humus carbon after the
// day, kg/ha.
float carbon_layer(Parm& p, int k, int j) {
    const float mass = carbon_soil_mass(p, k, j);
    const float humc = p.sol_cbn(k, j) / 100.0f * mass;
    // A layer without soil or without humus carbon has no ratios to work
    // with; it stays as it is.
    if (mass <= 0.0f || humc <= 0.0f) return std::max(0.0f, humc);

    const int kk = factor_layer(p, k, j);
    if (p.sol_tmp(kk, j) <= 0.0f || p.sol_st(kk, j) <= 0.0f) return humc;  // frozen or dry
    const float wp = p.sol_wpmm(kk, j);
    const float sw = p.sol_st(kk, j) + wp;
    const float sat = p.sol_ul(kk, j) + wp;
    if (sat <= 0.0f) return humc;
    const float fc = p.sol_fc(kk, j) + wp;
    const float por = p.sol_por(kk, j);
    const float voids = (1.0f - sw / sat) * por;
    const float humn = p.sol_n(k, j) / 100.0f * mass;

    // Combined factor of decomposition.
    const float tf = fcgd(p.sol_tmp(kk, j));
    const float cdf = std::min(1.0f, std::max(0.0f, std::pow(fwf(fc, sw, wp) * fof(voids, por) * tf, p.cf(j))));

    if (tf > 0.0f && voids <= kAirLimit) {
        const float wdn = ndenit(p, k, j, tf, voids);
        p.wdntl += wdn;
        basin_add(p.wshd_dnit, wdn * p.hru_dafr(j));
    }

    const float tilf = ftilf(p.tillagef(k, j), sw, sat);

    // Humus: its decomposition and its N:C and P:C ratios.
    const float cbn = p.sol_cbn(k, j);
    const float clay = p.sol_clay(k, j);
    const float cx = fcx(clay);
    const float humdec = fsol_cdec(cbn, cx, p.cfdec(j), humc, cdf, tilf);
    const float nch = humn / humc;
    const float orgp = p.sol_orgp(k, j);
    const float pch = orgp >= kAbsentPool ? orgp / humc : nch / kHumusNp;

    float no3 = p.sol_no3(k, j);
    const float minn = no3 + p.sol_nh3(k, j);
    const float solp = p.sol_solp(k, j);
    const float rsd = p.sol_rsd(k, j);
    const float mc = p.sol_mc(k, j);

    LayerDay d;
    float hx = 0.0f, rnn = 0.0f;  // residue humification and N:C of its new humus
    if (rsd > kActivePool) {
        const float fon = p.sol_fon(k, j);
        const float fop = p.sol_fop(k, j);
        d.rdc = kResidueRate * cdf * rsd;
        hx = fhc_of(p.hum_clay(k, j), cbn, cx) * p.cfh(j);
        const float cnr = fon < kAbsentPool ? kMinResidueCn : std::max(kMinResidueCn, kResidueCarbon * rsd / fon);
        const float cpr = fop < kAbsentPool ? kMinResidueCp : std::max(kMinResidueCp, kResidueCarbon * rsd / fop);
        // The residue N and P that decompose are the decomposed share of the
        // residue's own N and P: where the floor of 15 sets cnr, or that of
        // 400 sets cpr (a residue rich in the nutrient, or one with next to
        // none of it), the residue frees the nutrient at its own ratio, and
        // cnr only shapes the C:N of the new humus.
        const float rn = cnr > kMinResidueCn ? 1.0f / cnr : fon / (kResidueCarbon * rsd);
        const float rp = cpr > kMinResidueCp ? 1.0f / cpr : fop / (kResidueCarbon * rsd);
        rnn = 1.0f / fcnnew(no3, mass, cnr, kResidueCnRef);
        float frac_n, frac_p;
        d.net_n = fnetmin(d.rdc, rn, rnn, hx, frac_n, rsd, minn, kResidueCarbon);
        d.net_p = fnetmin(d.rdc, rp, pch, hx, frac_p, rsd, solp, kResidueCarbon);
        if (frac_p < frac_n) d.net_n = kResidueCarbon * d.rdc * (rn - hx * rnn);
        d.frac_r = std::min(frac_n, frac_p);
    }
    float hxm = 0.0f, rnnm = 0.0f;  // manure humification and N:C of its new humus
    if (mc > kActivePool) {
        const float mn = p.sol_mn(k, j);
        const float mp = p.sol_mp(k, j);
        d.mdc = kManureRate * cdf * mc;
        hxm = kManureHumification * fhc_of(p.hum_clay(k, j), cbn, cx);
        const float cnm = mn > 0.0f ? mc / mn : kRatioCap * kManureCnRef;
        rnnm = 1.0f / fcnnew(no3, mass, cnm, kManureCnRef);
        float frac_n, frac_p;
        d.net_nm = fnetmin(d.mdc, mn / mc, rnnm, hxm, frac_n, mc, minn, 1.0f);
        d.net_pm = fnetmin(d.mdc, mp / mc, pch, hxm, frac_p, mc, solp, 1.0f);
        if (frac_p < frac_n) d.net_nm = d.mdc * (mn / mc - hxm * rnnm);
        d.frac_m = std::min(frac_n, frac_p);
    }

    // Residue and manure together take no more mineral N and soluble P
    // than the layer holds.
    if (minn > 0.0f) {
        const float r = (d.net_n + d.net_nm) / minn;
        if (r < -1.0f) d.scale(-1.0f / r);
    }
    if (solp > 0.0f) {
        const float r = (d.net_p + d.net_pm) / solp;
        if (r < -1.0f) d.scale(-1.0f / r);
    }

    // Humification into new humus.
    const float resc = kResidueCarbon * hx * d.rdc;
    const float manc = hxm * d.mdc;
    const float newc = humc - humdec + resc + manc;
    const float newn = humn - humdec * nch + resc * rnn + manc * rnnm;
    p.sol_cbn(k, j) = 100.0f * newc / mass;
    p.sol_n(k, j) = 100.0f * newn / mass;
    p.sol_orgn(k, j) = newn;
    p.rspc_d(j) += humdec + (kResidueCarbon * d.rdc - resc) + (d.mdc - manc);

    // Phosphorus: the humus decomposed frees its P into the soluble pool,
    // never more than the humus holds; the new humus takes its P from the
    // soluble pool (through the net mineralisation of residue and manure).
    const float humus_p = std::min(orgp, humdec * pch);
    p.sol_orgp(k, j) = orgp - humus_p + (resc + manc) * pch;
    p.sol_solp(k, j) = solp + humus_p + d.net_p + d.net_pm;

    // Mineral N: what is freed goes to ammonium, what is immobilised comes
    // from ammonium and then nitrate.
    float nh3 = p.sol_nh3(k, j) + std::max(0.0f, d.net_n) + std::max(0.0f, d.net_nm);
    immobilise(d.net_n, nh3, no3);
    immobilise(d.net_nm, nh3, no3);
    p.sol_nh3(k, j) = nh3 + humdec * nch;
    p.sol_no3(k, j) = std::max(1.0e-12f, no3);

    const float keep_r = 1.0f - std::min(1.0f, d.frac_r);
    p.sol_rsd(k, j) = std::max(1.0e-10f, rsd * keep_r);
    p.sol_fon(k, j) = std::max(1.0e-11f, p.sol_fon(k, j) * keep_r);
    p.sol_fop(k, j) = std::max(1.0e-12f, p.sol_fop(k, j) * keep_r);
    const float keep_m = 1.0f - std::min(1.0f, d.frac_m);
    p.sol_mc(k, j) = std::max(1.0e-10f, mc * keep_m);
    p.sol_mn(k, j) = std::max(1.0e-11f, p.sol_mn(k, j) * keep_m);
    p.sol_mp(k, j) = std::max(1.0e-12f, p.sol_mp(k, j) * keep_m);

    basin_add(p.wshd_rmn, (d.net_n + d.net_nm) * p.hru_dafr(j));
    basin_add(p.wshd_rmp, (d.net_p + d.net_pm) * p.hru_dafr(j));
    return newc;
}

const Layout& profile_layout() {
    static const Layout l = compile_layout("(I4,';',I3,';',I4,';',F11.3,';',F11.3,';',F11.3)");
    return l;
}

}  // namespace

void carbon(Parm& p, int j) {
    p.cmup_kgh(j) = 0.0f;
    p.cmtot_kgh(j) = 0.0f;
    if (p.sol_cbn(1, j) == 0.0f) return;

    float rsd_total = 0.0f;
    float mc_total = 0.0f;
    for (int k = 1; k <= p.sol_nly(j); ++k) {
        const float c = carbon_layer(p, k, j);
        if (k == 1) p.cmup_kgh(j) = c;
        p.cmtot_kgh(j) += c;
        rsd_total += p.sol_rsd(k, j);
        mc_total += p.sol_mc(k, j);
    }
    p.units.unit(UnitRole::output, kProfileUnit)
        .write_fmt(profile_layout(), p.iyr, p.i, j, p.cmtot_kgh(j), rsd_total, mc_total);
}

float sediment_orgn_keep(Parm& p, int j, float xx) {
    p.sedorgn(j) = 0.0f;
    if (xx <= 1.0e-6f) return 1.0f;
    p.sedorgn(j) = std::min(xx, sediment_orgn_load(p, j, xx));
    return 1.0f - p.sedorgn(j) / xx;
}

void orgnczelk(Parm& p, int j) {
    // The humus N enters in kg/ha, like the residue and manure N.
    const float keep = sediment_orgn_keep(p, j, carbon_humus_n(p, 1, j) + p.sol_fon(1, j) + p.sol_mn(1, j));
    for (Array2<float>* a : {&p.sol_n, &p.sol_orgn, &p.sol_fon, &p.sol_mn}) (*a)(1, j) *= keep;
}

}  // namespace zelk
