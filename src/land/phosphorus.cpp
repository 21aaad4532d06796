// Soil phosphorus of the current HRU.
//
// pminrl reads: sol_nly, psp, hru_dafr, curyr, nyskip; changes sol_solp,
// sol_actp, sol_stap (kg/ha); adds to rmp1tl, roctl, wshd_pal, wshd_pas.
// pminrl2 reads besides: conv_wt (kg/ha), sol_clay with its term psp_clay,
// sol_cbn, sol_cal (%), sol_st, sol_fc (mm), iida; changes psp_store,
// ssp_store, a_days.
// solp reads: surfq (mm), sol_bd (Mg/m3), sol_z (mm), phoskd, sol_prk (mm),
// conv_wt, pperco_sub, ldrain, sol_crk, i_sep; changes sol_solp; adds to
// surqsolp (kg/ha), wshd_plch, wshd_ptile.
// psed reads: sol_orgp, sol_fop, sol_mp, sol_actp, sol_stap, sol_bd, sol_z
// of layer 1, erorgp, enratio, sedyld (t), hru_ha (ha); changes those
// pools; writes sedorgp, sedminpa, sedminps (kg/ha).
#include <algorithm>
#include <cmath>

#include "land/phosphorus.h"
#include "state/basin_sums.h"
#include "state/parm.h"

namespace zelk {
namespace {

constexpr float kPoolFloor = 1.0e-6f;   // smallest mineral P pool of the dynamic model, kg/ha
constexpr float kMgKg = 1.0e6f;         // kg/ha of a pool times this over conv_wt gives mg/kg
constexpr float kSaturatedMgKg = 10000.0f;  // mineral P at which the dynamic model stops

// The three mineral pools of a layer.
struct MineralP {
    float solp, actp, stap;
};

// Moves rmp1 from soluble to active and roc from active to stable P, no
// pool falling below 0.
void exchange(MineralP& m, float rmp1, float roc) {
    m.stap = std::max(0.0f, m.stap + roc);
    m.actp = std::max(0.0f, m.actp + rmp1 - roc);
    m.solp = std::max(0.0f, m.solp - rmp1);
}

MineralP layer_p(const Parm& p, int ly, int j) { return {p.sol_solp(ly, j), p.sol_actp(ly, j), p.sol_stap(ly, j)}; }

void store_p(Parm& p, int ly, int j, const MineralP& m) {
    p.sol_solp(ly, j) = m.solp;
    p.sol_actp(ly, j) = m.actp;
    p.sol_stap(ly, j) = m.stap;
}

void book_exchange(Parm& p, int j, float rmp1, float roc) {
    if (p.curyr <= p.nyskip) return;
    p.rmp1tl += rmp1;
    p.roctl += roc;
    basin_add(p.wshd_pal, rmp1 * p.hru_dafr(j));
    basin_add(p.wshd_pas, roc * p.hru_dafr(j));
}

// Sorption coefficient of a layer from its clay, labile P (mg/kg) and
// organic carbon, smoothed over about 30 days.
float sorption_coefficient(Parm& p, int ly, int j, float csolp) {
    float psp = 0.4f;
    if (p.sol_clay(ly, j) > 0.0f) psp = p.psp_clay(ly, j) + 0.001f * csolp + 0.43f - 0.035f * p.sol_cbn(ly, j);
    psp = std::min(0.7f, std::max(0.1f, psp));
    if (p.psp_store(ly, j) > 0.0f) psp = (psp + 29.0f * p.psp_store(ly, j)) / 30.0f;
    p.psp_store(ly, j) = psp;
    return psp;
}

// Rate factor of the soluble-active flow: sorption slows with the days it
// has gone on; desorption restarts the count.
float sorption_rate(Parm& p, int ly, int j, float psp, float rmp1) {
    int& days = p.a_days(ly, j);
    if (rmp1 >= 0.0f) {
        const float base = 0.918f * std::exp(-4.603f * psp);
        const float exponent = -0.238f * std::log(base) - 1.126f;
        const float rate = days > 0 ? base * std::pow(static_cast<float>(days), exponent) : base;
        days += 1;
        return std::min(0.5f, std::max(0.1f, rate));
    }
    days = 0;
    return std::max(0.1f, std::min(1.0f, 0.7482636f * (0.79f - 1.08f * psp)));
}

// Takes share from pool, at most what the pool holds; returns what it took.
float take_share(float& pool, float share) {
    const float left = pool - share;
    if (left >= 0.0f) {
        pool = left;
        return share;
    }
    const float taken = std::max(0.0f, pool);
    pool = 0.0f;
    return taken;
}

}  // namespace

void pminrl(Parm& p, int j) {
    // The fixed-rate balance needs an availability index below 1.
    const float psp = p.psp(j);
    const float rto = psp < 1.0f ? psp / (1.0f - psp) : 0.0f;
    for (int ly = 1; ly <= p.sol_nly(j); ++ly) {
        MineralP m = layer_p(p, ly, j);
        float rmp1 = 0.0f;
        if (psp < 1.0f) {
            rmp1 = m.solp - m.actp * rto;
            rmp1 *= rmp1 > 0.0f ? 0.1f : 0.6f;
            rmp1 = std::min(rmp1, m.solp);
        }
        float roc = 0.0006f * (4.0f * m.actp - m.stap);
        if (roc < 0.0f) roc *= 0.1f;
        roc = std::min(roc, m.actp);
        exchange(m, rmp1, roc);
        store_p(p, ly, j, m);
        book_exchange(p, j, rmp1, roc);
    }
}

void pminrl2(Parm& p, int j) {
    float ssp = 0.0f;  // stable-to-active ratio, carried from layer to layer
    for (int ly = 1; ly <= p.sol_nly(j); ++ly) {
        // A layer without soil mass or without field-capacity water has no
        // concentrations or water factor: nothing moves.
        const float wt = p.conv_wt(ly, j);
        if (wt <= 0.0f || p.sol_fc(ly, j) <= 0.0f) continue;
        MineralP m = layer_p(p, ly, j);
        m.solp = std::max(kPoolFloor, m.solp);
        m.actp = std::max(kPoolFloor, m.actp);
        m.stap = std::max(kPoolFloor, m.stap);
        const float csolp = m.solp / wt * kMgKg;
        const float cactp = m.actp / wt * kMgKg;
        const float cstap = m.stap / wt * kMgKg;

        const float psp = sorption_coefficient(p, ly, j, csolp);
        if (p.iida == 1 && p.curyr == 1) p.a_days(ly, j) = 0;
        const float rto = psp / (1.0f - psp);
        float rmp1 = m.solp - m.actp * rto;
        rmp1 *= sorption_rate(p, ly, j, psp, rmp1);

        const float active = (1.0f + rto) * cactp;
        if (active > 1.0e-6f) ssp = 25.044f * std::pow(active, -0.3833f);
        ssp = std::min(10.0f, std::max(0.7f, ssp));
        if (p.ssp_store(ly, j) > 0.0f) ssp = (99.0f * p.ssp_store(ly, j) + ssp) / 100.0f;
        p.ssp_store(ly, j) = ssp;

        const float swf = std::max(0.25f, std::min(1.0f, p.sol_st(ly, j) / p.sol_fc(ly, j)));
        const float arate = std::max(0.002f, std::min(0.05f, 0.005f + 0.0023f * p.sol_cal(ly, j)));
        rmp1 *= swf;
        const float roc = arate * swf * ((m.actp * rto + m.actp) * ssp - m.stap);

        // A layer saturated with mineral P keeps its (floored) pools, and
        // only the flows made are counted.
        if (cactp + cstap + csolp < kSaturatedMgKg) {
            exchange(m, rmp1, roc);
            book_exchange(p, j, rmp1, roc);
        }
        store_p(p, ly, j, m);
    }
}

void solp(Parm& p, int j) {
    const int nly = p.sol_nly(j);
    if (nly < 1) return;
    const bool after_warm_up = p.curyr > p.nyskip;

    // Runoff takes soluble P by the partitioning of the surface layer.
    float solp1 = p.sol_solp(1, j);
    const float partition = p.sol_bd(1, j) * p.sol_z(1, j) * p.phoskd(j);
    float runoff = 0.0f;
    if (partition > 0.0f) runoff = std::max(0.0f, std::min(solp1, p.surfq(j) * solp1 / partition));
    solp1 -= runoff;

    // Leaching of layer k: at most `cap` of its soluble P.
    auto leached = [&](int k, float pool, float cap) {
        const float den = p.conv_wt(k, j) / 1000.0f * p.pperco_sub(k, j);
        if (den <= 0.0f) return 0.0f;
        return std::min(cap * pool, p.sol_prk(k, j) * pool / den);
    };
    float vap = leached(1, solp1, 0.5f);
    solp1 -= vap;
    p.sol_solp(1, j) = solp1;

    // A drained HRU sends a share of the top layer's leachate to the tiles;
    // tile water reaches the stream, and its P goes with the HRU's soluble
    // P load.
    float vap_tile = 0.0f;
    if (p.ldrain(j) > 0) {
        vap_tile = std::min(1.0f, p.sol_crk(j) / 3.0f) * vap;
        vap -= vap_tile;
    }
    p.surqsolp(j) += runoff + vap_tile;  // on top of a failing septic system's effluent

    for (int k = 2; k <= nly; ++k) {
        p.sol_solp(k, j) += vap;
        vap = 0.0f;
        // The septic biozone holds its soluble P.
        if (k != p.i_sep(j)) {
            vap = leached(k, p.sol_solp(k, j), 0.2f);
            p.sol_solp(k, j) -= vap;
        }
    }
    // What is left in vap left the bottom of the profile.
    if (after_warm_up) {
        basin_add(p.wshd_plch, vap * p.hru_dafr(j));
        basin_add(p.wshd_ptile, vap_tile * p.hru_dafr(j));
    }
}

void psed(Parm& p, int j) {
    p.sedorgp(j) = 0.0f;
    p.sedminpa(j) = 0.0f;
    p.sedminps(j) = 0.0f;
    const float porgp = p.sol_orgp(1, j) + p.sol_fop(1, j) + p.sol_mp(1, j);
    const float total = porgp + p.sol_actp(1, j) + p.sol_stap(1, j);
    const float wt = p.sol_bd(1, j) * p.sol_z(1, j) / 100.0f;  // kg/ha to g/t in the surface layer
    // No soil mass or area to relate the sediment to, or no P to carry:
    // nothing leaves.
    if (total <= 0.001f || wt <= 0.0f || p.hru_ha(j) <= 0.0f) return;
    const float er = p.erorgp(j) > 0.001f ? p.erorgp(j) : p.enratio;
    const float conc = total * er / wt;
    const float sedp = 0.001f * conc * p.sedyld(j) / p.hru_ha(j);

    // Organic P leaves the three organic pools by their shares (a trace
    // of organic P stays).
    if (porgp > 0.001f) {
        const float load = porgp / total * sedp;
        float carried = 0.0f;
        for (Array2<float>* a : {&p.sol_orgp, &p.sol_fop, &p.sol_mp}) {
            float& pool = (*a)(1, j);
            carried += take_share(pool, pool / porgp * load);
        }
        p.sedorgp(j) = carried;
    }
    p.sedminpa(j) = take_share(p.sol_actp(1, j), p.sol_actp(1, j) / total * sedp);
    p.sedminps(j) = take_share(p.sol_stap(1, j), p.sol_stap(1, j) / total * sedp);
}

}  // namespace zelk
