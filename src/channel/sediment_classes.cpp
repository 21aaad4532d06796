// Channel sediment in six size classes: the frame shared by the four daily
// methods and their transport capacities.
#include "channel/sediment_classes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "channel/sediment.h"
#include "state/parm.h"

namespace zelk {

namespace {

// Class order of the arrays below, as in the store slots 23 to 28.
enum Cls { kSan, kSil, kCla, kSag, kLag, kGra, kClasses };
using Classes = std::array<float, kClasses>;

// Order in which the channel deposits are taken up again: finest first.
constexpr std::array<int, kClasses> kReentrainOrder = {kCla, kSil, kSag, kSan, kLag, kGra};

// Fall velocities (m/s) of the class diameters: sand 0.2 mm, silt 0.01 mm,
// clay 0.002 mm, small aggregates 0.03 mm, large aggregates 0.5 mm, gravel
// 2 mm.
constexpr Classes kFall = {fall_velocity(0.2f),  fall_velocity(0.01f), fall_velocity(0.002f),
                       fall_velocity(0.03f), fall_velocity(0.5f),  fall_velocity(2.0f)};

// The per-reach tables of one kind of class amount, in class order.
using ClassTables = std::array<Array1<float> Parm::*, kClasses>;
constexpr ClassTables kSuspended = {&Parm::sanst, &Parm::silst, &Parm::clast,
                                    &Parm::sagst, &Parm::lagst, &Parm::grast};
constexpr ClassTables kDeposited = {&Parm::depsanch, &Parm::depsilch, &Parm::depclach,
                                    &Parm::depsagch, &Parm::deplagch, &Parm::depgrach};

// What the capacity formulas need of the day's flow.
struct DayFlow {
    float v;            // peak velocity, m/s
    float y;            // flow depth, m
    float s;            // channel slope, m/m
    float top_width;    // water-surface width, m
    float b;            // bottom width, m
    float area;         // flow area, m2
    float perimeter;    // wetted perimeter of the channel section, m
    float reach_water;  // water in the reach during the day, m3
    float d50;          // median size of the bed material, um
};

using Capacity = float (*)(const Parm& p, int j, const DayFlow& f);

// Concentration by weight cw as t/m3 of water and sediment of density
// 2.65 (cw taken within 0 to 1).
float by_volume(float cw) {
    const float c = std::clamp(cw, 0.0f, 1.0f);
    return 2.65f * c / (c + 2.65f * (1.0f - c));
}

float bagnold_capacity(const Parm& p, int j, const DayFlow& f) { return p.spcon(j) * std::pow(f.v, p.spexp(j)); }

float kodatie_capacity(const Parm&, int, const DayFlow& f) {
    struct Row {
        float a, e1, e2, e3;
    };
    const float d = f.d50 / 1000.0f;  // mm
    const Row r = d <= 0.05f   ? Row{281.4f, 2.622f, 0.182f, 0.0f}
                  : d <= 0.25f ? Row{2829.6f, 3.646f, 0.406f, 0.412f}
                  : d <= 2.0f  ? Row{2123.4f, 3.3f, 0.468f, 0.613f}
                               : Row{431884.8f, 1.0f, 1.0f, 2.0f};
    return r.a * std::pow(f.v, r.e1) * std::pow(f.y, r.e2) * std::pow(f.s, r.e3) * (f.top_width + f.b) / 2.0f /
           f.reach_water;
}

float molinas_wu_capacity(const Parm&, int, const DayFlow& f) {
    const float wf = fall_velocity(f.d50 / 1000.0f);
    const float rel = std::log10(f.y / (f.d50 * 1.0e-6f));
    const float denom = 16.186502f * f.y * wf * rel * rel;
    if (!(denom > 0.0f)) return 0.0f;
    const float psi = f.v * f.v * f.v / denom;  // stream power parameter
    const float cw = 1430.0f * (0.86f + std::sqrt(psi)) * std::pow(psi, 1.5f) / (0.016f + psi) / 1.0e6f;
    return by_volume(cw);
}

float yang_capacity(const Parm&, int, const DayFlow& f) {
    constexpr float kViscosity = 1.16e-6f;  // m2/s
    if (!(f.perimeter > 0.0f)) return 0.0f;
    const float us = std::sqrt(9.81f * f.s * f.area / f.perimeter);  // shear velocity, m/s
    const float dm = f.d50 * 1.0e-6f;                                  // m
    const float d = f.d50 / 1000.0f;                                   // mm
    const float wf = fall_velocity(d);
    if (!(us > 0.0f) || !(wf > 0.0f)) return 0.0f;
    const float re = dm * us / kViscosity;  // shear Reynolds number
    const float ratio = re < 70.0f ? 2.5f / (std::log10(std::max(1.2f, re)) - 0.06f) + 0.66f : 2.05f;
    float x = f.v * f.s / wf - f.s * ratio;  // unit stream power excess
    if (x <= 0.0f) x = 1.0e-6f;
    const float l1 = std::log10(wf * dm / kViscosity);
    const float l2 = std::log10(us / wf);
    const float lx = std::log10(x);
    const float lc = d <= 2.0f
                         ? 5.435f - 0.286f * l1 - 0.457f * l2 + (1.799f - 0.409f * l1 - 0.314f * l2) * lx
                         : 6.681f - 0.633f * l1 - 4.816f * l2 + (2.784f - 0.305f * l1 - 0.282f * l2) * lx;
    // A million parts per million is all sediment: no more can be carried.
    return by_volume(std::pow(10.0f, std::min(lc, 6.0f)) / 1.0e6f);
}

// What the channel gives up today: deposits taken up again (by class and
// in total) and bank and bed erosion (t).
struct Uptake {
    Classes reentrained{};
    float reentrained_total = 0.0f;
    float bank = 0.0f;
    float bed = 0.0f;
};

// A capacity deficit `balance` (t) taken from the deposits of reach j,
// finest class first, and beyond them from bank and bed: bank_share of it
// from the banks, each up to its potential (t).
Uptake take_up(Parm& p, int j, float balance, float bank_share, float bank_pot, float bed_pot) {
    Uptake u;
    if (!(balance > 1.0e-6f)) return u;
    if (balance < p.depch(j)) {
        float left = balance;
        for (int k : kReentrainOrder) {
            float& pool = (p.*kDeposited[static_cast<std::size_t>(k)])(j);
            const float take = std::min(left, pool);
            pool -= take;
            left -= take;
            u.reentrained[static_cast<std::size_t>(k)] = take;
        }
        u.reentrained_total = balance;
        p.depch(j) -= balance;
        return u;
    }
    for (int k = 0; k < kClasses; ++k) {
        float& pool = (p.*kDeposited[static_cast<std::size_t>(k)])(j);
        u.reentrained[static_cast<std::size_t>(k)] = pool;
        pool = 0.0f;
    }
    u.reentrained_total = p.depch(j);
    const float excess = balance - p.depch(j);
    p.depch(j) = 0.0f;
    u.bank = std::min(bank_share * excess, bank_pot);
    u.bed = std::min((1.0f - bank_share) * excess, bed_pot);
    return u;
}

void route_classes(Parm& p, Capacity capacity) {
    const int j = p.inum1;
    const int in = p.inum2;
    const float c = 1.0f - p.rnum1;
    clear_sediment_day(p, j);
    p.ch_orgn(j) = 0.0f;
    p.ch_orgp(j) = 0.0f;

    // 1. Sediment in the reach: what arrives and what the water holds.
    float total = c * p.varoute(3, in) + p.sedst(j);
    Classes load;
    for (int k = 0; k < kClasses; ++k) {
        load[static_cast<std::size_t>(k)] = c * p.varoute(23 + k, in) + (p.*kSuspended[static_cast<std::size_t>(k)])(j);
    }

    // 2. Nothing flows out, or the reach holds almost no water: all of it
    // stays suspended in the reach.
    const float reach_water = p.rchstor(j) + p.rtwtr;
    if (!(p.rtwtr > 0.0f && p.rchdep > 0.0f) || reach_water <= 0.01f) {
        p.sedst(j) = total;
        for (int k = 0; k < kClasses; ++k) (p.*kSuspended[static_cast<std::size_t>(k)])(j) = load[static_cast<std::size_t>(k)];
        return;
    }

    // 3. Peak velocity, 0.01 to 5 m/s.
    p.peakr = p.prf(j) * p.sdti;
    const float v = std::clamp(p.rcharea < 0.01f ? 0.01f : p.peakr / p.rcharea, 0.01f, 5.0f);

    // 4. Section: water-surface width, floodplain share of the flow area,
    // wetted bank height.
    const float dep = p.rchdep;
    const float b = p.phi(6, j);
    const float z = p.chside(j);
    const float w = p.ch_w(2, j);
    const float r = std::sqrt(1.0f + z * z);
    float top_width = b + 2.0f * dep * z;
    float fp_share = 0.0f;
    float bank_height = dep;
    if (dep > p.ch_d(j)) {
        const float over = dep - p.ch_d(j);
        top_width = 5.0f * w + 8.0f * over;
        fp_share = p.rcharea > 0.0f ? std::max(0.0f, (p.rcharea - p.phi(1, j) - w * over) / p.rcharea) : 0.0f;
        bank_height = p.ch_d(j);
    }

    // 5. Shear stress on banks and bed (N/m2).
    const float sf = std::pow(10.0f, 2.247f - 1.4026f * std::log10(b / (2.0f * dep * r) + 1.5f)) / 100.0f;
    const float t0 = 9800.0f * dep * p.ch_s(2, j);
    const float tbank = t0 * sf * (b + top_width) / (4.0f * dep * r);
    const float tbed = b > 0.0f ? t0 * (1.0f - sf) * (top_width / (2.0f * b) + 0.5f) : 0.0f;

    // 6. Potential bank and bed erosion of the day (t).
    const float eb = std::max(0.0f, (tbank - p.tc_bnk(j)) * p.ch_bnk_kd(j) * 1.0e-6f);  // m/s
    const float ed = std::max(0.0f, (tbed - p.tc_bed(j)) * p.ch_bed_kd(j) * 1.0e-6f);
    const float length = 1000.0f * p.ch_l2(j);  // m
    const float bank_pot = eb * length * bank_height * r * p.ch_bnk_bd(j) * 86400.0f;
    const float bed_pot = ed * length * b * p.ch_bed_bd(j) * 86400.0f;
    const float bank_share = bank_pot + bed_pot <= 1.0e-6f ? 1.0f : std::min(1.0f, bank_pot / (bank_pot + bed_pot));

    // 7, 8. Capacity balance; a deficit is taken up from the channel.
    const DayFlow flow{v, dep, p.ch_s(2, j), top_width, b, p.rcharea, b + 2.0f * dep * r, reach_water, p.ch_bed_d50(j)};
    const float balance = (capacity(p, j, flow) - total / reach_water) * reach_water;
    const Uptake up = take_up(p, j, balance, bank_share, bank_pot, bed_pot);
    const Classes bank_shares = {p.ch_bnk_san(j), p.ch_bnk_sil(j), p.ch_bnk_cla(j), 0.0f, 0.0f, p.ch_bnk_gra(j)};
    const Classes bed_shares = {p.ch_bed_san(j), p.ch_bed_sil(j), p.ch_bed_cla(j), 0.0f, 0.0f, p.ch_bed_gra(j)};

    // 9. A vanished deposit leaves no classes behind.
    if (p.depch(j) < 1.0e-6f) {
        p.depch(j) = 0.0f;
        for (const auto table : kDeposited) (p.*table)(j) = 0.0f;
    }

    // 10 - 12. Settling of each class over the travel through the reach;
    // silt and clay settle on the floodplain by its share of the flow.
    float settled_total = 0.0f;
    for (int k = 0; k < kClasses; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        const float x = std::min(20.0f, 1055.0f * p.ch_l2(j) * kFall[kk] / (v * dep));
        const float settled = std::min(1.0f, 1.0f - std::exp(-x)) * load[kk];
        load[kk] += up.reentrained[kk] + bank_shares[kk] * up.bank + bed_shares[kk] * up.bed - settled;
        settled_total += settled;
        if (k == kSil || k == kCla) {
            const float on_plain = fp_share * settled;
            (k == kSil ? p.depsilfp(j) : p.depclafp(j)) += on_plain;
            p.depfp(j) += on_plain;
            (p.*kDeposited[kk])(j) += settled - on_plain;
            p.depch(j) += settled - on_plain;
        } else {
            (p.*kDeposited[kk])(j) += settled;
            p.depch(j) += settled;
        }
    }
    total += up.reentrained_total + up.bank + up.bed - settled_total;

    // 13. A vanished load leaves no classes behind.
    if (total < 1.0e-6f) {
        total = 0.0f;
        load.fill(0.0f);
    }

    // 14. What leaves with the water; the rest stays suspended.
    const float f = std::min(1.0f, p.rtwtr / reach_water);
    Classes out;
    p.sedrch = f * total;
    for (int k = 0; k < kClasses; ++k) out[static_cast<std::size_t>(k)] = f * load[static_cast<std::size_t>(k)];
    if (p.sedrch < 1.0e-6f) {
        p.sedrch = 0.0f;
        out.fill(0.0f);
    }
    p.rch_san = out[kSan];
    p.rch_sil = out[kSil];
    p.rch_cla = out[kCla];
    p.rch_sag = out[kSag];
    p.rch_lag = out[kLag];
    p.rch_gra = out[kGra];
    p.sedst(j) = total - p.sedrch;
    const bool none_left = p.sedst(j) < 1.0e-6f;
    if (none_left) p.sedst(j) = 0.0f;
    for (int k = 0; k < kClasses; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        (p.*kSuspended[kk])(j) = none_left ? 0.0f : load[kk] - out[kk];
    }

    // 15, 16. The day's report, and the organic N and P of the eroded banks.
    p.rchdy(55, j) = up.bank;
    p.rchdy(56, j) = up.bed;
    p.rchdy(57, j) = std::max(0.0f, p.depch(j) - p.depprch(j));
    p.rchdy(58, j) = std::max(0.0f, p.depfp(j) - p.depprfp(j));
    p.depprch(j) = p.depch(j);
    p.depprfp(j) = p.depfp(j);
    p.rchdy(59, j) = (p.rch_sil + p.rch_cla) / p.rtwtr * 1.0e6f;  // mg/L
    p.ch_orgn(j) = p.ch_onco(j) * up.bank / 1000.0f;
    p.ch_orgp(j) = p.ch_opco(j) * up.bank / 1000.0f;

    // 17. Downcutting.
    downcut(p, j, reach_water);
}

}  // namespace

void rtsed_bagnold(Parm& p) { route_classes(p, bagnold_capacity); }
void rtsed_kodatie(Parm& p) { route_classes(p, kodatie_capacity); }
void rtsed_molinas_wu(Parm& p) { route_classes(p, molinas_wu_capacity); }
void rtsed_yangsand(Parm& p) { route_classes(p, yang_capacity); }

}  // namespace zelk
