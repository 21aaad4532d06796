// HRU general file reader: the HRU's share of its subbasin, slope and slope
// lengths, overland and lateral flow terms, pothole settings, constituent
// concentrations and the HRU's own values of basin-wide nutrient and runoff
// parameters.
//
// Reads unit 108, opened by the subbasin reader on the HRU general file of
// HRU ihru in subbasin i, and closes it. Lines 1-8 must be there; from line
// 9 on the end of the file ends the reading and the values not read keep
// what they hold (their initial values, or the basin values copied into
// esco and epco). Then the defaults are applied and the HRU area (km2, ha),
// the USLE slope length and steepness factor and the starting pothole
// (water mm, sediment and clay t) are derived.

#include <algorithm>
#include <cmath>
#include <iterator>

#include "input/input.h"
#include "input/read_steps.h"
#include "state/parm.h"
#include "support/units.h"

namespace zelk {

namespace {

using startup_io::at_most;
using startup_io::below;
using startup_io::Bound;
using startup_io::keep_bounded;
using startup_io::req_bounded;
using startup_io::kNoBound;
using startup_io::skip_line;
using startup_io::skip_line_opt;

constexpr int kHruUnit = 108;

// Bounds of the file's values, lines 2 to 51 in order (a title line has an
// empty name). A value that a default replaces when it is at or below a
// threshold, or that a limit takes to its range, has that side open; the
// upper bounds lie far beyond any HRU.
constexpr Bound kTitle = {{}, 0.0f, 0.0f};
constexpr Bound kHruBounds[] = {
    {"HRU_FR", -kNoBound, 1.0f},         // share of the subbasin; below 1e-7 takes 1e-7
    {"SLSUBBSN", -kNoBound, 1.0e5f},     // m; below 0.001 takes 50
    {"HRU_SLP", -kNoBound, kNoBound},    // m/m; limited to 0.0001 .. 1
    {"OV_N", 0.0f, 100.0f},              // Manning n
    {"LAT_TTIME", -kNoBound, 1.0e5f},    // days; <= 0: formed from the soil
    {"LAT_SED", 0.0f, 1.0e6f},           // mg/l
    {"SLSOIL", -kNoBound, 1.0e5f},       // m; below 0.001 takes SLSUBBSN
    {"CANMX", 0.0f, 1.0e3f},             // mm
    {"ESCO", -kNoBound, 1.0f},           // at most 0.0001 keeps the basin value
    {"EPCO", -kNoBound, kNoBound},       // at most 0.0001 keeps the basin value; above 1 takes 1
    {"RSDIN", -kNoBound, 1.0e6f},        // kg/ha; 0 or below: none given
    {"ERORGN", -kNoBound, 1.0e3f},       // at most 0.001: the basin's
    {"ERORGP", -kNoBound, 1.0e3f},       // at most 0.001: the basin's
    {"POT_FR", 0.0f, 1.0f},              // share of the HRU
    {"FLD_FR", 0.0f, 1.0f},              // share of the HRU
    {"RIP_FR", 0.0f, 1.0f},              // share of the HRU
    kTitle,
    {"POT_TILE", 0.0f, 1.0e5f},          // mm/day
    {"POT_VOLX", 0.0f, 1.0e5f},          // mm
    {"POT_VOL", 0.0f, 1.0e5f},           // mm
    {"POT_NSED", 0.0f, 1.0e6f},          // mg/l
    {"POT_NO3L", 0.0f, 1.0f},            // share lost a day
    {"DEP_IMP", -kNoBound, 1.0e6f},      // mm; below 1e-6 takes the basin's
    kTitle,
    kTitle,
    kTitle,
    {"EVPOT", -kNoBound, 100.0f},        // <= 0 takes 0.5
    {"DIS_STREAM", -kNoBound, 1.0e6f},   // m; <= 0 takes 35
    {"CF", -kNoBound, 100.0f},           // <= 0 takes 1
    {"CFH", -kNoBound, 100.0f},          // <= 0 takes 1
    {"CFDEC", -kNoBound, 10.0f},         // per year; <= 0 takes 0.055
    {"SED_CON", 0.0f, 1.0e6f},           // mg/l
    {"ORGN_CON", 0.0f, 1.0e6f},          // mg/l
    {"ORGP_CON", 0.0f, 1.0e6f},          // mg/l
    {"SOLN_CON", 0.0f, 1.0e6f},          // mg/l
    {"SOLP_CON", 0.0f, 1.0e6f},          // mg/l
    {"POT_SOLP", 0.0f, 1.0f},            // share lost a day
    {"POT_K", -kNoBound, 1.0e5f},        // mm/h; <= 0: the soil's
    {"N_REDUC", -kNoBound, 1.0e6f},      // <= 0 takes 300
    {"N_LAG", -kNoBound, 1.0e3f},        // <= 0 takes 0.25
    {"N_LN", -kNoBound, 1.0e3f},         // <= 0 takes 2
    {"N_LNCO", -kNoBound, 1.0e3f},       // <= 0 takes 2
    {"SURLAG", -kNoBound, 1.0e4f},       // days; <= 0 takes the basin's
    {"R2ADJ", -kNoBound, 100.0f},        // <= 0 takes the basin's
    {"CMN", -kNoBound, 1.0f},            // share a day; <= 0 takes the basin's
    {"CDN", -kNoBound, 100.0f},          // <= 0 takes the basin's
    {"NPERCO", -kNoBound, 1.0f},         // <= 0 takes the basin's
    {"PHOSKD", -kNoBound, 1.0e6f},       // m3/Mg; below 1e-6 takes the basin's
    {"PSP", -kNoBound, 1.0f},            // share; <= 0 takes the basin's
    {"SDNCO", -kNoBound, 100.0f},        // share of field capacity; <= 0 takes the basin's
};

// Lines 9 on, in file order; nullptr marks a title line. esco and epco come
// in through scratch values (lines 10 and 11), which stay 0 when absent.
// Returns at the end of the file; each value read is held to its bounds.
void read_tolerant_lines(Parm& p, Unit& u, int j, float& esco_in, float& epco_in) {
    float* const lines[] = {
        &p.canmx(j),      &esco_in,         &epco_in,         &p.rsdin(j),     &p.erorgn(j),
        &p.erorgp(j),     &p.pot_fr(j),     &p.fld_fr(j),     &p.rip_fr(j),    nullptr,
        &p.pot_tilemm(j), &p.pot_volxmm(j), &p.pot_volmm(j),  &p.pot_nsed(j),  &p.pot_no3l(j),
        &p.dep_imp(j),    nullptr,          nullptr,          nullptr,         &p.evpot(j),
        &p.dis_stream(j), &p.cf(j),         &p.cfh(j),        &p.cfdec(j),     &p.sed_con(j),
        &p.orgn_con(j),   &p.orgp_con(j),   &p.soln_con(j),   &p.solp_con(j),  &p.pot_solpl(j),
        &p.pot_k(j),      &p.n_reduc(j),    &p.n_lag(j),      &p.n_ln(j),      &p.n_lnco(j),
        &p.surlag(j),     &p.r2adj(j),      &p.cmn(j),        &p.cdn(j),       &p.nperco(j),
        &p.phoskd(j),     &p.psp(j),        &p.sdnco(j),
    };
    static_assert(std::size(lines) + 7 == std::size(kHruBounds));
    const Bound* b = kHruBounds + 7;
    for (float* v : lines) {
        if (v == nullptr) {
            if (!skip_line_opt(u)) return;
        } else {
            if (!keep_bounded(u, *v, *b)) return;
        }
        ++b;
    }
}

// Defaults of the values read, in the order the model applies them. The
// area share, the slope lengths, the depth to the impervious layer and the
// P partition are divisors of the day: a value too small to divide by
// takes the default as 0 does.
void apply_defaults(Parm& p, int j, float esco_in, float epco_in) {
    constexpr float kLeastShare = 1.0e-7f;  // of the subbasin
    constexpr float kShortSlope = 0.001f;   // m
    constexpr float kTiny = 1.0e-6f;        // mm of depth, m3/Mg of partition
    at_most(p.n_reduc(j), 0.0f, 300.0f);
    at_most(p.n_lag(j), 0.0f, 0.25f);
    at_most(p.n_ln(j), 0.0f, 2.0f);
    at_most(p.n_lnco(j), 0.0f, 2.0f);

    // A factor given in the file replaces the basin value.
    if (esco_in > 0.0001f) p.esco(j) = esco_in;
    if (epco_in > 0.0001f) p.epco(j) = epco_in;

    below(p.dep_imp(j), kTiny, p.depimp_bsn);
    at_most(p.surlag(j), 0.0f, p.surlag_bsn);
    at_most(p.cdn(j), 0.0f, p.cdn_bsn);
    at_most(p.nperco(j), 0.0f, p.nperco_bsn);
    at_most(p.cmn(j), 0.0f, p.cmn_bsn);
    below(p.phoskd(j), kTiny, p.phoskd_bsn);
    at_most(p.psp(j), 0.0f, p.psp_bsn);
    at_most(p.sdnco(j), 0.0f, p.sdnco_bsn);
    at_most(p.r2adj(j), 0.0f, p.r2adj_bsn);

    below(p.hru_fr(j), kLeastShare, kLeastShare);
    below(p.slsubbsn(j), kShortSlope, 50.0f);
    p.hru_slp(j) = std::min(1.0f, std::max(0.0001f, p.hru_slp(j)));
    below(p.slsoil(j), kShortSlope, p.slsubbsn(j));

    at_most(p.esco(j), 0.0f, 0.95f);
    if (p.epco(j) <= 0.0f || p.epco(j) > 1.0f) p.epco(j) = 1.0f;

    at_most(p.evpot(j), 0.0f, 0.5f);
    at_most(p.dis_stream(j), 0.0f, 35.0f);
    at_most(p.cf(j), 0.0f, 1.0f);
    at_most(p.cfh(j), 0.0f, 1.0f);
    at_most(p.cfdec(j), 0.0f, 0.055f);
}

// USLE slope length and steepness factor of HRU j.
void usle_topographic_factor(Parm& p, int j) {
    const float slp = p.hru_slp(j);
    const float s = std::sin(std::atan(slp));
    const float m = 0.6f * (1.0f - std::exp(-35.835f * slp));
    p.usle_ls(j) = std::pow(p.slsubbsn(j) / 22.128f, m) * (65.41f * s * s + 4.56f * s + 0.065f);
}

}  // namespace

void readhru(Parm& p) {
    const int j = p.ihru;
    Unit& u = p.units.unit(kHruUnit);

    skip_line(u);
    const Bound* b = kHruBounds;
    req_bounded(u, p.hru_fr(j), *b++);
    // The line that gave it (line 2 unless blank lines come before it), for
    // the check of the subbasin's fractions after the input.
    p.hru_fr_line(j) = u.line_number();
    float* const required[] = {&p.slsubbsn(j), &p.hru_slp(j), &p.ov_n(j), &p.lat_ttime(j), &p.lat_sed(j),
                               &p.slsoil(j)};
    for (float* v : required) {
        req_bounded(u, *v, *b++);
    }

    float esco_in = 0.0f;
    float epco_in = 0.0f;
    read_tolerant_lines(p, u, j, esco_in, epco_in);

    apply_defaults(p, j, esco_in, epco_in);
    usle_topographic_factor(p, j);

    p.hru_km(j) = p.hru_fr(j) * p.sub_km(p.i);
    p.hru_ha(j) = 100.0f * p.hru_km(j);
    p.lat_sed(j) = 0.001f * p.lat_sed(j);

    // The pothole starts with the volume given, its sediment held as clay.
    p.pot_vol(j) = p.pot_volmm(j);
    p.pot_volx(j) = p.pot_volxmm(j);
    p.pot_tile(j) = p.pot_tilemm(j);
    p.pot_sed(j) = 10.0f * p.pot_volmm(j) * p.hru_ha(j) / 1000000.0f * p.pot_nsed(j);
    p.pot_cla(j) = p.pot_sed(j);
    p.pot_san(j) = 0.0f;
    p.pot_sil(j) = 0.0f;
    p.pot_sag(j) = 0.0f;
    p.pot_lag(j) = 0.0f;

    p.units.close(kHruUnit);
}

}  // namespace zelk
