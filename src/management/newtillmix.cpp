// Mixing of the upper soil profile of an HRU by soil mass.
//
// Reads: bio_mix_eff (argument), idtill with deptil (mm), effmix, ranrns
// (mm); cnop, min_res (kg/ha), sol_nly, sol_z (mm), sol_bd (Mg/m3),
// sol_rock (%), czelk, npmx, curyr, nyskip. Changes the mixed pools of
// every layer (kg/ha): sol_no3, sol_orgn, sol_nh3, sol_solp, sol_orgp,
// sol_aorgn, sol_actp, sol_fon, sol_fop, sol_stap, sol_rsd, sol_mc, sol_mn,
// sol_mp, sol_pst and, for carbon model 2, its litter, biomass and humus N
// pools; the blended properties sol_cbn, sol_n, sol_clay, sol_silt,
// sol_sand (%) and the factors formed from them (soil_factors); bactpq, bactps, bactlpq, bactlps; for a tillage cumei,
// cumeira, cumrt, cumrai, ranrns_hru and the curve number (through curno);
// tillage_days, tillage_depth, tillage_switch (carbon model 2); tillagef
// (carbon model 1, through tillfactor); sumix.
#include <algorithm>

#include "land/curno.h"
#include "land/soil_factors.h"
#include "management/tillage.h"
#include "state/parm.h"

namespace zelk {
namespace {

constexpr float kBiologicalDepth = 50.0f;  // deepest biological mixing, mm
constexpr float kShallowDepth = 10.0f;     // mixing at or above this depth spares the bacteria, mm
constexpr float kRaisedDepth = 11.0f;      // a mixing depth below 10 mm works to this depth, mm
constexpr float kResidueFloor = 1.0e-10f;  // smallest residue of a layer after mixing, kg/ha

// How the soil mass of each layer takes part in one mixing.
class MixedMass {
public:
    MixedMass(const Parm& p, int j, float depth, float eff) : p_(p), j_(j), depth_(depth), eff_(eff) {
        for (int l = 1; l <= p.sol_nly(j); ++l) total_ += mixed(l);
    }

    // Mixed soil mass of all layers, kg/ha.
    float total() const { return total_; }

    // Shares of layer l: what it gives of each pool (give), what it
    // receives of the mixed store (receive) and what it keeps of its own
    // contents (keep).
    struct Shares {
        float give, receive, keep, mixed, mass;
    };
    Shares shares(int l) const {
        const float mass = layer_mass(l);
        if (mass <= 0.0f) return {0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
        const float m = mixed(l);
        return {m / mass, m / total_, (mass - m) / mass, m, mass};
    }

private:
    float top(int l) const { return l > 1 ? p_.sol_z(l - 1, j_) : 0.0f; }

    // Dry soil mass of layer l less its rock, kg/ha.
    float layer_mass(int l) const {
        const float thick = p_.sol_z(l, j_) - top(l);
        const float m = thick / 1000.0f * 10000000.0f * p_.sol_bd(l, j_) * (1.0f - p_.sol_rock(l, j_) / 100.0f);
        return std::max(0.0f, m);
    }

    // Mixed part of layer l's soil mass, kg/ha.
    float mixed(int l) const {
        const float z = p_.sol_z(l, j_);
        if (z <= depth_) return eff_ * layer_mass(l);
        const float t = top(l);
        if (t < depth_) return eff_ * layer_mass(l) * (depth_ - t) / (z - t);
        return 0.0f;
    }

    const Parm& p_;
    int j_;
    float depth_, eff_;
    float total_ = 0.0f;
};

// Mixes one pool held as pool(l) for the layers of the HRU.
template <class Pool>
void mix_pool(const MixedMass& mm, int nly, Pool pool) {
    float store = 0.0f;
    for (int l = 1; l <= nly; ++l) store += pool(l) * mm.shares(l).give;
    for (int l = 1; l <= nly; ++l) {
        const MixedMass::Shares s = mm.shares(l);
        pool(l) = store * s.receive + pool(l) * s.keep;
    }
}

// Blends one property (a share of the soil mass) by the mixed masses.
void blend(const MixedMass& mm, int nly, Array2<float>& a, int j) {
    float sum = 0.0f;
    for (int l = 1; l <= nly; ++l) sum += a(l, j) * mm.shares(l).mixed;
    const float mean = sum / mm.total();
    for (int l = 1; l <= nly; ++l) {
        const MixedMass::Shares s = mm.shares(l);
        if (s.mass <= 0.0f) continue;
        a(l, j) = (a(l, j) * (s.mass - s.mixed) + mean * s.mixed) / s.mass;
    }
}

void mix_profile(Parm& p, int j, const MixedMass& mm) {
    const int nly = p.sol_nly(j);
    for (Array2<float>* a : {&p.sol_no3, &p.sol_orgn, &p.sol_nh3, &p.sol_solp, &p.sol_orgp, &p.sol_aorgn,
                             &p.sol_actp, &p.sol_fon, &p.sol_fop, &p.sol_stap, &p.sol_rsd, &p.sol_mc, &p.sol_mn,
                             &p.sol_mp}) {
        mix_pool(mm, nly, [a, j](int l) -> float& { return (*a)(l, j); });
    }
    for (int l = 1; l <= nly; ++l) p.sol_rsd(l, j) = std::max(kResidueFloor, p.sol_rsd(l, j));
    for (int k = 1; k <= p.npmx; ++k) {
        mix_pool(mm, nly, [&p, k, j](int l) -> float& { return p.sol_pst(k, j, l); });
    }
    if (p.czelk == 2) {
        for (Array2<float>* a : {&p.sol_lsc, &p.sol_lslc, &p.sol_lslnc, &p.sol_lmc, &p.sol_lm, &p.sol_lsl,
                                 &p.sol_ls, &p.sol_lsn, &p.sol_lmn, &p.sol_bmn, &p.sol_hsn, &p.sol_hpn}) {
            mix_pool(mm, nly, [a, j](int l) -> float& { return (*a)(l, j); });
        }
    }
    for (Array2<float>* a : {&p.sol_cbn, &p.sol_n, &p.sol_clay, &p.sol_silt, &p.sol_sand}) blend(mm, nly, *a, j);
    soil_factors(p, j);  // the clay terms follow the blended clay
}

}  // namespace

void newtillmix(Parm& p, int j, float bio_mix_eff) {
    const int nly = p.sol_nly(j);
    if (nly < 1) return;
    const bool tillage = bio_mix_eff <= 0.000001f;
    const int t = p.idtill;
    const bool known_tool = t >= 1 && t <= p.deptil.extent(1);

    float depth = 0.0f;
    float eff = 0.0f;
    if (!tillage) {
        eff = bio_mix_eff;
        depth = std::min(p.sol_z(nly, j), kBiologicalDepth);
    } else if (known_tool) {
        depth = p.deptil(t);
        eff = p.effmix(t);
        p.cumei(j) = 0.0f;
        p.cumeira(j) = 0.0f;
        p.cumrt(j) = 0.0f;
        p.cumrai(j) = 0.0f;
        p.ranrns_hru(j) = p.ranrns(t);
    }
    if (p.czelk == 2) {
        p.tillage_days(j) = 0;
        p.tillage_depth(j) = depth;
        p.tillage_switch(j) = 1;
    }
    if (depth > kShallowDepth) {
        p.bactpq(j) *= 1.0f - eff;
        p.bactps(j) *= 1.0f - eff;
        p.bactlpq(j) *= 1.0f - eff;
        p.bactlps(j) *= 1.0f - eff;
    }
    // A tillage leaves at least min_res of residue on the surface.
    if (bio_mix_eff < 0.001f && p.min_res(j) > 1.0f) {
        const float rsd = p.sol_rsd(1, j);
        const float keep = rsd > 0.0f ? 1.0f - p.min_res(j) / rsd : 0.0f;
        eff = std::min(eff, std::max(0.05f, keep));
    }

    if (depth > 0.0f) {
        if (depth < kShallowDepth) depth = kRaisedDepth;
        const MixedMass mm(p, j, depth, eff);
        if (mm.total() > 0.0f) mix_profile(p, j, mm);
        if (p.czelk == 1) tillfactor(p, j, bio_mix_eff, eff, depth);
        if (p.curyr > p.nyskip) p.sumix(j) += eff;
    }
    if (tillage && p.cnop > 0.0001f) curno(p, p.cnop, j);
}

}  // namespace zelk
