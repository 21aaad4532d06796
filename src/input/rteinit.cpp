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
// Writes: da_ha (ha), sub_fr, hru_dafr, subfr_nowtr (the land share, added
//         to), hyd_dakm,
//         rch_dakm (km2); with routing units hru_fr and hru_dafr.
//
// check_hru_fractions, after rteinit: the HRUs of a subbasin cover its
// area, so their fractions add up to 1. A subbasin whose fractions add up
// to more than 1 % off 1 (a fraction mistyped in an HRU file, or routing
// units whose areas do not match the subbasin's area) would spread its
// HRUs' water and loads over the wrong area: it ends the run, named with
// its file, the sum and its HRUs with the lines that gave their fractions.
// Every such subbasin is named in the one message, so that one run tells
// them all. A subbasin without HRUs has nothing to add up.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "input/initialise.h"
#include "state/object_files.h"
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

constexpr float kFractionTolerance = 0.01f;

// The routing units of subbasin k: their count and their areas (km2).
struct UnitAreas {
    int count = 0;
    float km2 = 0.0f;
};

UnitAreas routing_units_of(const Parm& p, int k) {
    UnitAreas u;
    const int n = last_command(p);
    for (int c = 1; c <= n; ++c) {
        if (p.icodes(c) != kRoutUnit || p.inum2s(c) != k) continue;
        u.count += 1;
        u.km2 += p.daru_km(k, p.inum1s(c));
    }
    return u;
}

// A fraction to `digits` significant digits: a sum as 1.35, not as its
// float 1.3499999, a fraction rebuilt from routing units as 3.78.
std::string shown_fraction(float f, int digits) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(f));
    return buf;
}

bool off_one(float sum) { return std::fabs(sum - 1.0f) > kFractionTolerance; }

// A sum of fractions that is off 1 as the message shows it: to 4
// significant digits, and to as many more as it takes to show it off 1
// (1.0101 would read 1.01 to 4, 0.98995 would read 0.99); 9 digits give
// the float itself.
std::string shown_sum(float sum) {
    constexpr int kFloatDigits = 9;
    for (int digits = 4; digits < kFloatDigits; ++digits) {
        const std::string s = shown_fraction(sum, digits);
        if (off_one(std::strtof(s.c_str(), nullptr))) return s;
    }
    return shown_fraction(sum, kFloatDigits);
}

// Subbasin k, whose fractions add up to `sum`: its file, the sum and its
// HRUs with their fractions and the lines that gave them.
std::string fractions_off(const Parm& p, int k, float sum) {
    const std::string sub = object_file(p, ObjectKind::subbasin, k);
    std::string m = "subbasin " + std::to_string(k) + (sub.empty() ? "" : " (subbasin file \"" + sub + "\")") +
                    ": the area fractions of its " + std::to_string(p.hrutot(k)) + " HRUs add up to " +
                    shown_sum(sum) + ", not to 1 (within 1 %):";
    const UnitAreas units = routing_units_of(p, k);
    // With IROUTUNIT 1 the subbasin command has cleared the HRU files'
    // fractions: the routing units alone give them.
    const bool rebuilt = p.iroutunit == 1;
    for (int n = 0; n < p.hrutot(k); ++n) {
        const int j = p.hru1(k) + n;
        const std::string hru = object_file(p, ObjectKind::hru, j);
        m += std::string(n == 0 ? " " : ", ") + "HRU " + std::to_string(j) + " " + shown_fraction(p.hru_fr(j), 6);
        if (hru.empty()) continue;
        m += " (\"" + hru + "\"";
        if (!rebuilt) {
            const int line = p.hru_fr_line(j);
            m += line > 0 ? ", HRU_FR on line " + std::to_string(line) : std::string(", HRU_FR");
        }
        m += ")";
    }
    if (rebuilt && units.count == 0) {
        m += "; with IROUTUNIT 1 of the basin file (line 131) they come from routing units alone, and no routing "
             "unit of the routing command file lies in the subbasin";
    } else if (units.count > 0) {
        const std::string areas = "the HRUs' shares of its " + std::to_string(units.count) + " routing unit" +
                                  (units.count > 1 ? "s" : "") + " of " + shown_value(units.km2) +
                                  " km2 in the routing command file over its area SUB_KM " + shown_value(p.sub_km(k)) +
                                  " km2 (line 2 of the subbasin file)";
        m += rebuilt ? "; with IROUTUNIT 1 of the basin file they are " + areas
                     : "; they are the HRU files' HRU_FR plus " + areas + ", since IROUTUNIT of the basin file is not 1";
    }
    return m;
}

// Subbasins named with their HRUs in one message, and named at all; the
// others are counted.
constexpr int kSubbasinsDetailed = 5;
constexpr int kSubbasinsNamed = 40;

}  // namespace

void check_hru_fractions(const Parm& p) {
    const int subbasins = static_cast<int>(p.hrutot.extent(1));
    int off = 0;
    std::string detailed;
    std::string named;
    for (int k = 1; k <= subbasins; ++k) {
        if (p.hrutot(k) < 1) continue;
        float sum = 0.0f;
        for (int j = p.hru1(k); j < p.hru1(k) + p.hrutot(k); ++j) sum += p.hru_fr(j);
        if (!off_one(sum)) continue;
        off += 1;
        if (off <= kSubbasinsDetailed) {
            detailed += (off > 1 ? "; " : "") + fractions_off(p, k, sum);
        } else if (off <= kSubbasinsNamed) {
            const std::string sub = object_file(p, ObjectKind::subbasin, k);
            named += (off > kSubbasinsDetailed + 1 ? ", " : "") + std::string("subbasin ") + std::to_string(k) +
                     (sub.empty() ? "" : " (\"" + sub + "\")") + " " + shown_sum(sum);
        }
    }
    if (off == 0) return;
    if (off == 1) fatal(detailed);
    // Every such subbasin in one message: the first few with their HRUs,
    // the next ones with their sums, the rest counted.
    std::string m = "the area fractions of the HRUs of " + std::to_string(off) +
                    " subbasins do not add up to 1 (within 1 %): " + detailed;
    if (off > kSubbasinsDetailed) {
        const int listed = std::min(off, kSubbasinsNamed) - kSubbasinsDetailed;
        m += "; the sums of " + std::to_string(listed) + " more: " + named;
        if (off > kSubbasinsNamed) m += "; and " + std::to_string(off - kSubbasinsNamed) + " more subbasins";
    }
    fatal(m);
}

void rteinit(Parm& p) {
    if (p.subtot > 0 && !(p.da_km > 0.0f)) {
        fatal("the watershed has no area: the subbasin files give a total of " + std::to_string(p.da_km) + " km2");
    }
    p.da_ha = kHaPerKm2 * p.da_km;
    for (int k = 1; k <= p.subtot; ++k) p.sub_fr(k) = p.sub_km(k) / p.da_km;
    for (int j = 1; j <= p.nhru; ++j) {
        p.hru_dafr(j) = p.hru_km(j) / p.da_km;
        // Land is every HRU that is not open water: one without a plant at
        // the start (a field sown in spring) is bare land, and leaving it
        // out would spread the other HRUs' water over its area too (or, in
        // a subbasin of such fields only, drop all its water).
        const int ip = p.idplt(j);
        const bool open_water = ip > 0 && ip <= p.bio_e.ubound(1) && !(p.bio_e(ip) > kOpenWaterBioE);
        if (!open_water) p.subfr_nowtr(p.hru_sub(j)) += p.hru_fr(j);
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
