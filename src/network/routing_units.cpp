// Landscape routing units: routeunit and routels.
//
// routeunit reads: the current command (ihout, inum1 unit, inum2 subbasin),
// hru1, hrutot, daru_km (km2), hru_rufr, hru_ha (ha) and the HRUs' day
// values tmpav (deg C), qdr, qdayout, latq, tileq, gw_q (mm), sedyld (t),
// sedorgn, sedorgp, latno3, no3gw, surqno3, surqsolp, minpgw (kg/ha),
// usle_eifac, usle_cfac. Writes: varoute(:, ihout), ru_c, ru_eiq.
//
// routels reads: the current command (ihout, inum1 unit, inum2 inflow,
// inum3 subbasin, rnum1, inum5 .. inum8), the unit's tables (daru_km, ru_a,
// ru_ovs, ru_ktc, ru_c, ru_k, hru_rufr), hru_fr, sub_km, hru_ha, and the
// HRUs' soils and slopes (pot_volxmm, slsubbsn, hru_slp, ov_n, sol_k,
// sol_nly, sol_z, sol_ul). Writes: varoute(:, ihout), slots 29..33 of
// varoute(:, inum2), ru_eiq, enratio, and the HRUs' pot_vol, sol_st (mm),
// gwq_ru (mm), latq, sepbtm, qtile, inflpcp and what percmain changes.
#include "network/routing_units.h"

#include <algorithm>
#include <cmath>

#include "land/soil_water.h"
#include "state/parm.h"

namespace zelk {

namespace {

constexpr float kHaPerKm2 = 100.0f;
constexpr float kM3PerMmHa = 10.0f;
constexpr float kMinShare = 1.0e-9f;
constexpr float kMinWater = 1.0e-6f;   // m3
constexpr float kMinLateral = 1.0e-9f;  // m3

// The share of the unit's area in the k-th HRU of subbasin s: the unit's
// own shares, or (iru 0) the HRUs' subbasin fractions.
float unit_share(const Parm& p, int iru, int u, int s, int k) {
    return iru != 0 ? p.hru_rufr(u, k) : p.hru_fr(p.hru1(s) + k - 1);
}

// The water of one HRU-day that the crossing must not take: the HRU's own
// irrigation, pothole seepage and septic effluent, and the recharge of the
// subbasin's practices, which its own soil day has had. They are held aside
// while the routed water runs through the soil.
class OwnWaterAside {
public:
    OwnWaterAside(Parm& p, int h, int s)
        : p_(p), h_(h), s_(s), aird_(p.aird(h)), seep_(p.pot_seep(h)), septic_(p.isep_opt(h)),
          recharge_(p.bmp_recharge(s)), inum1_(p.inum1) {
        p.aird(h) = 0.0f;
        p.pot_seep(h) = 0.0f;
        p.isep_opt(h) = 0;
        p.bmp_recharge(s) = 0.0f;
        p.inum1 = s;  // percmain reads the subbasin's practices by inum1
    }
    ~OwnWaterAside() {
        p_.aird(h_) = aird_;
        p_.pot_seep(h_) = seep_;
        p_.isep_opt(h_) = septic_;
        p_.bmp_recharge(s_) = recharge_;
        p_.inum1 = inum1_;
    }
    OwnWaterAside(const OwnWaterAside&) = delete;
    OwnWaterAside& operator=(const OwnWaterAside&) = delete;

private:
    Parm& p_;
    int h_;
    int s_;
    float aird_;
    float seep_;
    int septic_;
    float recharge_;
    int inum1_;
};

// Sediment, organic N and organic P of the surface water N (m3) crossing
// the unit: the transport capacity of the unit limits the sediment, the
// organic nutrients follow by the delivery ratio and the enrichment.
void cross_sediment(Parm& p, int s, int u, float n, float r, int in, int out) {
    const float y = p.daru_km(s, u);
    const float x = y > 0.0f ? n / (1000.0f * y) : 0.0f;  // mm over the unit
    p.ru_eiq(s, u) = x;
    const float cap = 100.0f * std::pow(p.ru_a(s, u), 1.4f) * std::pow(p.ru_ovs(s, u), 1.4f) * p.ru_ktc(s, u) *
                      p.ru_c(s, u) * x * p.ru_k(s, u) * y;
    const float supply = r * p.varoute(3, in);
    p.varoute(3, out) = std::min(supply, cap);
    float d = supply <= cap ? 1.0f : cap / supply;

    const float conc = p.varoute(3, in) / (p.varoute(2, in) + 1.0e-6f);  // t/m3
    float er = conc > 0.01f ? 0.78f * std::pow(conc, -0.2468f) : 3.0f;
    er = std::min(3.0f, er);
    p.enratio = er;
    d = std::min(1.0f, d * er);
    p.varoute(4, out) = r * p.varoute(4, in) * d;
    p.varoute(5, out) = r * p.varoute(5, in) * d;
}

// The surface water N (m3) infiltrating into the unit's HRUs: what runs off,
// flows out laterally, drains to the tiles or percolates below the soil
// leaves into location out.
void infiltrate(Parm& p, int iru, int s, int u, float n, int out) {
    const int ihru = p.ihru;
    float runoff = 0.0f;
    float lateral = 0.0f;
    float tile = 0.0f;
    float perc = 0.0f;
    for (int k = 1; k <= p.hrutot(s); ++k) {
        const float f = unit_share(p, iru, u, s, k);
        const int h = p.hru1(s) + k - 1;
        if (!(f > kMinShare) || !(p.hru_ha(h) > 0.0f)) continue;
        const float m = kM3PerMmHa * p.hru_ha(h);  // m3 per mm over the HRU
        const float depth = n * f / m;
        if (p.pot_volxmm(h) > 1.0e-6f) {
            p.pot_vol(h) += depth;
            continue;
        }
        p.sepbtm(h) = 0.0f;
        // Overland flow velocity (m/s) of the run-on over the HRU's slope; the
        // top layer soaks up what its conductivity takes while the water
        // crosses the slope length. Water that does not move soaks in whole.
        const float w = p.ov_n(h) > 0.0f ? std::pow(depth / 24.0f, 0.4f) * std::pow(p.hru_slp(h), 0.3f) /
                                               std::pow(p.ov_n(h), 0.6f)
                                         : 0.0f;
        const float soak = w > 0.0f ? p.slsubbsn(h) / (w * 3600.0f) * p.sol_k(1, h) : depth;
        p.inflpcp = std::min(depth, soak);
        p.ihru = h;
        p.latq(h) = 0.0f;
        p.qtile = 0.0f;
        runoff += (depth - p.inflpcp) * m;
        {
            // What the soil cannot hold runs off with the crossing's runoff.
            const OwnWaterAside aside(p, h, s);
            runoff += percmain(p) * m;
        }
        lateral += p.latq(h) * m;
        tile += p.qtile * m;
        perc += p.sepbtm(h) * m;
    }
    p.ihru = ihru;
    p.varoute(29, out) += runoff;
    p.varoute(30, out) += lateral;
    p.varoute(31, out) += tile;
    p.varoute(32, out) += perc;
    p.varoute(2, out) += runoff + lateral + tile + perc;
}

// Lateral flow F (m3) into the unit's HRUs, spread over the soil layers by
// their thickness; what a layer cannot hold leaves as lateral flow.
void refill_soils(Parm& p, int iru, int s, int u, float f_in, int out) {
    float excess = 0.0f;
    for (int k = 1; k <= p.hrutot(s); ++k) {
        const float f = unit_share(p, iru, u, s, k);
        const int h = p.hru1(s) + k - 1;
        const int nly = p.sol_nly(h);
        if (!(f > kMinShare) || !(p.hru_ha(h) > 0.0f) || nly < 1 || !(p.sol_z(nly, h) > 0.0f)) continue;
        const float m = kM3PerMmHa * p.hru_ha(h);
        const float depth = f_in * f / m;
        float e = 0.0f;
        float top = 0.0f;
        for (int ly = 1; ly <= nly; ++ly) {
            const float bottom = p.sol_z(ly, h);
            p.sol_st(ly, h) += (bottom - top) / p.sol_z(nly, h) * depth;
            top = bottom;
            if (p.sol_st(ly, h) > p.sol_ul(ly, h)) {
                e += p.sol_st(ly, h) - p.sol_ul(ly, h);
                p.sol_st(ly, h) = p.sol_ul(ly, h);
            }
        }
        excess += e * m;
    }
    p.varoute(30, out) += excess;
    p.varoute(2, out) += excess;
}

// Groundwater flow G (m3) recharging the aquifers of the unit's HRUs.
void recharge(Parm& p, int iru, int s, int u, float g) {
    for (int k = 1; k <= p.hrutot(s); ++k) {
        const float f = unit_share(p, iru, u, s, k);
        const int h = p.hru1(s) + k - 1;
        if (!(f > kMinShare) || !(p.hru_ha(h) > 0.0f)) continue;
        p.gwq_ru(h) += g * f / (kM3PerMmHa * p.hru_ha(h));
    }
}

}  // namespace

void routeunit(Parm& p) {
    const int o = p.ihout;
    const int u = p.inum1;
    const int s = p.inum2;
    const float area = p.daru_km(s, u);
    for (int k = 1; k <= p.mvaro; ++k) p.varoute(k, o) = 0.0f;
    float c = 0.0f;
    float e = 0.0f;
    for (int k = 1; k <= p.hrutot(s); ++k) {
        const float f = p.hru_rufr(u, k);
        const float a = kHaPerKm2 * area * f;  // ha of the HRU in the unit
        if (!(a > kMinShare)) continue;
        const int h = p.hru1(s) + k - 1;
        const float v = kM3PerMmHa * a;  // m3 per mm
        p.varoute(1, o) = 5.0f + 0.75f * p.tmpav(h);
        p.varoute(2, o) += p.qdr(h) * v;
        p.varoute(29, o) += p.qdayout(h) * v;
        p.varoute(30, o) += p.latq(h) * v;
        p.varoute(31, o) += p.tileq(h) * v;
        p.varoute(32, o) += p.gw_q(h) * v;
        // The HRU's sediment yield by the share of its area in the unit.
        if (p.hru_ha(h) > 0.0f) p.varoute(3, o) += p.sedyld(h) * a / p.hru_ha(h);
        p.varoute(4, o) += p.sedorgn(h) * a;
        p.varoute(5, o) += p.sedorgp(h) * a;
        p.varoute(6, o) += (p.latno3(h) + p.no3gw(h) + p.surqno3(h)) * a;
        p.varoute(7, o) += (p.surqsolp(h) + p.minpgw(h)) * a;
        e += f * p.usle_eifac(h) * p.qdayout(h);
        c += p.usle_cfac(h) * f;
    }
    p.ru_c(s, u) = c;
    p.ru_eiq(s, u) = e;
}

void routels(Parm& p, int iru) {
    const int in = p.inum2;
    const int out = p.ihout;
    const int u = p.inum1;
    const int s = p.inum3;
    const float r = p.rnum1;
    for (int k = 1; k <= p.mvaro; ++k) p.varoute(k, out) = 0.0f;

    // The surface water that crosses the unit (with inum5 set only the
    // tile flow does, and only when inum8 is 0).
    bool cross = true;
    float n = 0.0f;
    if (p.inum5 == 0) {
        n = r * p.varoute(29, in);
        if (p.inum8 == 0) n += r * p.varoute(31, in);
    } else if (p.inum8 == 0) {
        n = r * p.varoute(31, in);
    } else {
        cross = false;
    }
    if (cross) {
        cross_sediment(p, s, u, n, r, in, out);
        if (n > kMinWater) infiltrate(p, iru, s, u, n, out);
    }

    if (p.inum6 == 0) {
        const float f = r * p.varoute(30, in);
        if (f > kMinLateral) refill_soils(p, iru, s, u, f, out);
    }
    if (p.inum7 == 0) {
        const float g = r * p.varoute(32, in);
        if (g > kMinWater) recharge(p, iru, s, u, g);
    }
    for (int k = 29; k <= p.mvaro; ++k) p.varoute(k, in) = 0.0f;
}

void landscape_units(Parm& p, int s) {
    const int first = p.hru1(s);
    float area[2] = {0.0f, 0.0f};
    for (int k = 1; k <= p.hrutot(s); ++k) {
        const int h = first + k - 1;
        area[p.ils2(h) != 0 ? 1 : 0] += p.hru_km(h);
    }
    p.daru_km(s, 1) = area[0];
    p.daru_km(s, 2) = area[1];
    for (int k = 1; k <= p.hrutot(s); ++k) {
        const int h = first + k - 1;
        const int unit = p.ils2(h) != 0 ? 2 : 1;
        const float a = area[unit - 1];
        p.hru_rufr(unit, k) = a > 0.0f ? p.hru_km(h) / a : 0.0f;
        p.hru_rufr(3 - unit, k) = 0.0f;
    }
}

}  // namespace zelk
