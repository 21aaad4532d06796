// Drainage areas and area fractions.
//
// Turns the areas of the subbasin and HRU files into the shares used
// throughout the run and computes the drainage area at every hydrograph
// location and reach by walking the command table in file order. Record
// commands get theirs first, so a route that reads a record location placed
// later in the file still has its area. Routing-unit commands add their
// shares to the HRU fractions; with iroutunit 1 the subbasin command first
// clears the fractions of its HRUs, so they come from the routing units only.
//
// Reads:  da_km, sub_km, hru_km (km2), hru_fr, hru_sub, hru1, hrutot,
//         idplt, bio_e, subtot, nhru, the command table (icodes, ihouts,
//         inum1s, inum2s, rnum1s), iroutunit, daru_km (km2), hru_rufr.
// Writes: da_ha (ha), sub_fr, hru_dafr, subfr_nowtr (added to), hyd_dakm,
//         rch_dakm (km2); with routing units hru_fr and hru_dafr.
#include <string>

#include "input/initialise.h"
#include "state/parm.h"
#include "support/fatal.h"

namespace zelk {

namespace {

constexpr float kHaPerKm2 = 100.0f;
constexpr float kOpenWaterBioE = 1.0e-6f;  // open water has no radiation-use efficiency

enum Code : int {
    kFinish = 0,
    kSubbasin = 1,
    kRoute = 2,
    kRoutres = 3,
    kAdd = 5,
    kRecHour = 6,
    kRecMon = 7,
    kRecYear = 8,
    kRecDay = 10,
    kRecCnst = 11,
    kRoutUnit = 17,
    kLandscape = 18,
};

int last_command(const Parm& p) {
    int n = 0;
    const int mhyd = static_cast<int>(p.icodes.extent(1));
    while (n < mhyd && p.icodes(n + 1) != kFinish) ++n;
    return n;
}

// HRU shares that a routing-unit command gives the HRUs of its subbasin.
void routing_unit_shares(Parm& p, int iru, int isub) {
    if (!(p.sub_km(isub) > 0.0f)) {
        fatal("subbasin " + std::to_string(isub) +
              " has no area: the subbasin file must give an area above 0 km2 for its routing units");
    }
    for (int k = 1; k <= p.hrutot(isub); ++k) {
        const int h = p.hru1(isub) + k - 1;
        const float a = p.daru_km(isub, iru) * p.hru_rufr(iru, k);
        p.hru_fr(h) += a / p.sub_km(isub);
        p.hru_dafr(h) += a / p.da_km;
    }
}

}  // namespace

void rteinit(Parm& p) {
    if (p.subtot > 0 && !(p.da_km > 0.0f)) {
        fatal("the watershed has no area: the subbasin files give a total of " + std::to_string(p.da_km) + " km2");
    }
    p.da_ha = kHaPerKm2 * p.da_km;
    for (int k = 1; k <= p.subtot; ++k) p.sub_fr(k) = p.sub_km(k) / p.da_km;
    for (int j = 1; j <= p.nhru; ++j) {
        p.hru_dafr(j) = p.hru_km(j) / p.da_km;
        const int ip = p.idplt(j);
        if (ip > 0 && ip <= p.bio_e.ubound(1) && p.bio_e(ip) > kOpenWaterBioE) {
            p.subfr_nowtr(p.hru_sub(j)) += p.hru_fr(j);
        }
    }

    const int n = last_command(p);

    // Record commands first: their areas are given on the command line.
    for (int c = 1; c <= n; ++c) {
        switch (p.icodes(c)) {
            case kRecHour:
            case kRecMon:
            case kRecYear:
            case kRecDay:
            case kRecCnst:
                p.hyd_dakm(p.ihouts(c)) = p.rnum1s(c);
                break;
            default:
                break;
        }
    }

    for (int c = 1; c <= n; ++c) {
        const int ihout = p.ihouts(c);
        const int inum1 = p.inum1s(c);
        const int inum2 = p.inum2s(c);
        switch (p.icodes(c)) {
            case kSubbasin:
                p.hyd_dakm(ihout) = p.sub_fr(inum1) * p.da_km;
                p.rch_dakm(inum1) = p.hyd_dakm(ihout);
                if (p.iroutunit == 1) {
                    for (int h = p.hru1(inum1); h < p.hru1(inum1) + p.hrutot(inum1); ++h) {
                        p.hru_fr(h) = 0.0f;
                        p.hru_dafr(h) = 0.0f;
                    }
                }
                break;
            case kRoute:
                p.hyd_dakm(ihout) = p.hyd_dakm(inum2);
                p.rch_dakm(inum1) = p.hyd_dakm(inum2);
                break;
            case kRoutres:
            case kLandscape:
                p.hyd_dakm(ihout) = p.hyd_dakm(inum2);
                break;
            case kAdd:
                p.hyd_dakm(ihout) = p.hyd_dakm(inum2) + p.hyd_dakm(inum1);
                break;
            case kRoutUnit:
                p.hyd_dakm(ihout) = p.rnum1s(c);
                routing_unit_shares(p, inum1, inum2);
                break;
            default:
                break;
        }
    }
}

}  // namespace zelk
