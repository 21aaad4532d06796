// Three small files named in a subbasin's files, each read from a unit that
// the subbasin reader has opened:
//
// readsepticbz  the HRU's septic file (unit 172): septic system type, start
//               year and state, capacity and biozone geometry and rate
//               coefficients of HRU ihru, with their defaults; the effluent
//               into the biozone qstemm (mm/day) from the septic database.
// readsno       the subbasin's elevation-band snow file (unit 113): five
//               snow parameters of each of the 10 bands of subbasin i, the
//               basin values where a band gives none (a temperature of 0, a
//               melt or lag factor of 0 or below).
// readwus       the subbasin's water-use file (unit 105): monthly pond,
//               reach, shallow and deep aquifer withdrawals (10^4 m3/day)
//               of subbasin i, the pond and aquifer ones copied to each of
//               its HRUs nhru+1 .. nhru+hrutot(i).
//
// Each closes its unit. Past the required title lines only the end of the
// file stops a reader; a value that cannot be read keeps what it held.

#include <iterator>
#include <string>

#include "input/input.h"
#include "input/read_steps.h"
#include "state/parm.h"
#include "support/fatal.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {

namespace {

using startup_io::at_most;
using startup_io::Bound;
using startup_io::check_bound;
using startup_io::check_bounds;
using startup_io::input_error;
using startup_io::kNoBound;

constexpr int kSepticUnit = 172;
constexpr int kSnowUnit = 113;
constexpr int kWaterUseUnit = 105;
constexpr int kBands = 10;
constexpr int kMonths = 12;
constexpr float kTiny = 1.0e-6f;

// Bounds of the septic file's values, lines 3 to 28 in order; a whole
// number (its name empty) is not bounded here. A value that a default
// replaces when it is at or below a threshold has no lower bound; the
// upper bounds lie far beyond any septic system. The rates of lines 19 to
// 24 are bounded as the file gives them, before their scaling.
constexpr Bound kWhole = {{}, 0.0f, 0.0f};
constexpr Bound kSepticBounds[] = {
    kWhole,                                    // ISEP_IYR
    kWhole,                                    // ISEP_OPT
    {"SEP_CAP", 0.0f, 1.0e6f},                 // capacity
    {"BZ_AREA", 0.0f, 1.0e8f},                 // m2
    kWhole,                                    // ISEP_TFAIL
    {"BZ_Z", -kNoBound, 1.0e5f},               // mm; at most 1e-6 takes 500
    {"BZ_THK", -kNoBound, 1.0e4f},             // mm; at most 1e-6 takes 20
    {"SEP_STRM_DIST", 0.0f, 1.0e6f},           // distance
    {"SEP_DEN", 0.0f, 1.0e6f},                 // systems per area
    {"BIO_BD", -kNoBound, 1.0e5f},             // kg/m3; at most 1e-6 takes 1000
    {"COEFF_BOD_DC", -kNoBound, 1.0e3f},       // at most 1e-6 takes 9.33
    {"COEFF_BOD_CONV", -kNoBound, 100.0f},     // at most 1e-6 takes 0.42
    {"COEFF_FC1", -kNoBound, 1.0e4f},          // at most 1e-6 takes 30
    {"COEFF_FC2", -kNoBound, 10.0f},           // exponent; at most 1e-6 takes 0.7
    {"COEFF_FECAL", -kNoBound, 100.0f},        // 1/day; at most 1e-6 takes 0.11
    {"COEFF_PLQ", -kNoBound, 100.0f},          // at most 1e-6 takes 0.1
    {"COEFF_MRT", -kNoBound, 1.0e4f},          // per 100 days
    {"COEFF_RSP", -kNoBound, 1.0e4f},          // per 100 days
    {"COEFF_SLG1", -kNoBound, 1.0e4f},         // per 1000 days
    {"COEFF_SLG2", -kNoBound, 100.0f},         // at most 1e-6 takes 1.5
    {"COEFF_NITR", -kNoBound, 1.0e4f},         // per 100 days
    {"COEFF_DENITR", -kNoBound, 1.0e4f},       // per 100 days
    {"COEFF_PDISTRB", 0.0f, 1.0e6f},           // sorption per concentration
    {"COEFF_PSORPMAX", 0.0f, 1.0e6f},          // mg P/kg
    {"COEFF_SOLPSLP", 0.0f, 1.0e6f},           // slope; below 0 the soluble P goes negative
    {"COEFF_SOLPINTC", 0.0f, 1.0e6f},          // intercept; the same
};

// Bounds of the elevation-band snow file's values, lines 2 to 6. A melt or
// lag factor of 0 or below takes the basin value.
constexpr Bound kSnowBounds[] = {
    {"SUB_SFTMP", -100.0f, 100.0f},      // deg C
    {"SUB_SMTMP", -100.0f, 100.0f},      // deg C
    {"SUB_SMFMX", -kNoBound, 100.0f},    // mm/deg C/day
    {"SUB_SMFMN", -kNoBound, 100.0f},    // mm/deg C/day
    {"SUB_TIMP", -kNoBound, 1.0f},       // weight of the day
};

// Bounds of the water-use file's withdrawals, lines 4 to 11 (two lines of
// each): 10^4 m3/day. A negative shallow-aquifer withdrawal is a recharge.
constexpr Bound kWaterUseBounds[] = {
    {"WUPND", 0.0f, 1.0e6f},
    {"WURCH", 0.0f, 1.0e6f},
    {"WUSHAL", -1.0e6f, 1.0e6f},
    {"WUDEEP", 0.0f, 1.0e6f},
};

// Lines 3-28 of the septic file: one value each, from HRU j's tables.
int septic_items(Parm& p, int j, InItem* items) {
    int n = 0;
    items[n++] = in(p.isep_iyr(j));
    items[n++] = in(p.isep_opt(j));
    items[n++] = in(p.sep_cap(j));
    items[n++] = in(p.bz_area(j));
    items[n++] = in(p.isep_tfail(j));
    items[n++] = in(p.bz_z(j));
    items[n++] = in(p.bz_thk(j));
    items[n++] = in(p.sep_strm_dist(j));
    items[n++] = in(p.sep_den(j));
    items[n++] = in(p.bio_bd(j));
    items[n++] = in(p.coeff_bod_dc(j));
    items[n++] = in(p.coeff_bod_conv(j));
    items[n++] = in(p.coeff_fc1(j));
    items[n++] = in(p.coeff_fc2(j));
    items[n++] = in(p.coeff_fecal(j));
    items[n++] = in(p.coeff_plq(j));
    items[n++] = in(p.coeff_mrt(j));
    items[n++] = in(p.coeff_rsp(j));
    items[n++] = in(p.coeff_slg1(j));
    items[n++] = in(p.coeff_slg2(j));
    items[n++] = in(p.coeff_nitr(j));
    items[n++] = in(p.coeff_denitr(j));
    items[n++] = in(p.coeff_pdistrb(j));
    items[n++] = in(p.coeff_psorpmax(j));
    items[n++] = in(p.coeff_solpslp(j));
    items[n++] = in(p.coeff_solpintc(j));
    return n;
}

// Start year, biozone defaults and the scaling of the rate coefficients
// given in the file per 100 (or per 1000) days.
void septic_defaults(Parm& p, int j) {
    if (p.isep_iyr(j) == 0) p.isep_iyr(j) = p.iyr;
    at_most(p.bz_z(j), kTiny, 500.0f);
    at_most(p.bz_thk(j), kTiny, 20.0f);
    at_most(p.bio_bd(j), kTiny, 1000.0f);
    at_most(p.coeff_bod_dc(j), kTiny, 9.33f);
    at_most(p.coeff_bod_conv(j), kTiny, 0.42f);
    at_most(p.coeff_fc1(j), kTiny, 30.0f);
    at_most(p.coeff_fc2(j), kTiny, 0.7f);
    at_most(p.coeff_fecal(j), kTiny, 0.11f);
    at_most(p.coeff_plq(j), kTiny, 0.1f);
    p.coeff_mrt(j) *= 0.01f;
    at_most(p.coeff_mrt(j), kTiny, 0.025f);
    p.coeff_rsp(j) *= 0.01f;
    at_most(p.coeff_rsp(j), kTiny, 0.0156f);
    p.coeff_slg1(j) *= 0.001f;
    at_most(p.coeff_slg1(j), kTiny, 0.00000004f);
    at_most(p.coeff_slg2(j), kTiny, 1.5f);
    p.coeff_nitr(j) *= 0.01f;
    at_most(p.coeff_nitr(j), kTiny, 0.086f);
    p.coeff_denitr(j) *= 0.01f;
    at_most(p.coeff_denitr(j), kTiny, 0.00432f);
}

// The effluent of a day, spread over the biozone, enters the HRU's soil
// as a depth over the HRU: beyond a quarter of a metre a day no soil
// absorption field takes it (such fields are loaded with a few centimetres
// a day), and the HRU's tables could not show the water it makes run off.
constexpr float kMostEffluent = 250.0f;  // mm/day

void check_effluent_depth(const Parm& p, const Unit& u, int j, int area_line) {
    if (!(p.qstemm(j) > kMostEffluent)) return;
    const int t = p.isep_typ(j);
    const std::string db = p.septdb.blank() ? std::string("the septic database") : "\"" + p.septdb.str() + "\"";
    input_error(u,
                "BZ_AREA " + shown_value(p.bz_area(j)) + " m2 takes " + shown_value(p.qstemm(j)) +
                    " mm of effluent a day (SEP_CAP " + shown_value(p.sep_cap(j)) + " times the " + shown_value(p.sptqs(t)) +
                    " m3 a day of septic system type " + std::to_string(t) + " of " + db +
                    "), more than the " + shown_value(kMostEffluent) +
                    " mm a day a biozone can take: a larger biozone area, or fewer residents, keeps it within",
                area_line);
}

}  // namespace

void readsepticbz(Parm& p) {
    const int j = p.ihru;
    Unit& u = p.units.unit(kSepticUnit);
    u.req_skip(1);

    bool typed = false;  // a type was read on line 2
    const ReadStatus st = u.read_list(in(p.isep_typ(j)));
    if (st == ReadStatus::ok) {
        typed = true;
        if (p.isep_typ(j) < 1) {
            // No septic system: nothing else is read and no default applies.
            p.units.close(kSepticUnit);
            return;
        }
        // The septic tables hold one type more than the largest number of
        // the database, which no entry gives. Without a database they hold
        // one type, of zeros.
        if (p.septdb.blank()) {
            startup_io::check_number(u, "septic system type", p.isep_typ(j), p.sptqs.ubound(1),
                                     "the types of the septic database");
        } else {
            startup_io::check_database_number(p, u, BasinFile::septic, "septic system type", p.isep_typ(j),
                                              p.sptqs.ubound(1) - 1);
        }
    }

    int area_line = 0;  // the line that gave BZ_AREA (0: none did)
    if (st != ReadStatus::end_of_file) {
        InItem items[26];
        const int n = septic_items(p, j, items);
        static_assert(std::size(kSepticBounds) == std::size(items));
        for (int k = 0; k < n; ++k) {
            if (!u.keep_list(items[k])) break;
            if (items[k].ptr == &p.bz_area(j)) area_line = u.line_number();
            if (items[k].kind == InItem::Kind::Real) {
                check_bound(u, kSepticBounds[k], *static_cast<const float*>(items[k].ptr));
            }
        }
    }

    // A system in operation draws on the septic database through its type:
    // without a type read from line 2 it has no entry there.
    if (!typed && p.isep_opt(j) != 0) {
        fatal("septic file \"" + u.name() + "\": the septic system is in operation (state " +
              std::to_string(p.isep_opt(j)) + ", line 4) but line 2 gives no septic system type");
    }
    if (typed) {
        // The effluent spread over the biozone; an area of 0 would give an
        // endless depth.
        if (!(p.bz_area(j) > 0.0f)) {
            if (area_line == 0) {
                fatal("septic file \"" + u.name() + "\": the file ends before the biozone area BZ_AREA, which " +
                      "septic system type " + std::to_string(p.isep_typ(j)) + " needs above 0");
            }
            input_error(u,
                        "BZ_AREA " + shown_value(p.bz_area(j)) + " m2 is not above 0: septic system type " +
                            std::to_string(p.isep_typ(j)) + " spreads its effluent over the biozone area",
                        area_line);
        }
        p.qstemm(j) = p.sptqs(p.isep_typ(j)) * p.sep_cap(j) / p.bz_area(j) * 1000.0f;
        check_effluent_depth(p, u, j, area_line);
    }
    septic_defaults(p, j);
    p.units.close(kSepticUnit);
}

void readsno(Parm& p) {
    static const Layout bands = compile_layout("(10f8.3)");
    const int i = p.i;
    Unit& u = p.units.unit(kSnowUnit);
    u.req_skip(1);

    Array2<float>* const tables[] = {&p.sub_sftmp, &p.sub_smtmp, &p.sub_smfmx, &p.sub_smfmn, &p.sub_timp};
    const float basin[] = {p.sftmp, p.smtmp, p.smfmx, p.smfmn, p.timp};
    const Bound* b = kSnowBounds;
    for (Array2<float>* t : tables) {
        if (!u.keep_fmt(bands, in_run(t->ptr(1, i), kBands))) break;
        check_bounds(u, *b++, t->ptr(1, i), kBands, "band");
    }
    // The two temperatures (the first two tables) take the basin value only
    // where the band gives none (0): a sub-zero temperature is a real one.
    // The melt factors and the lag factor take it at 0 or below.
    for (int k = 0; k < 5; ++k) {
        const bool temperature = k < 2;
        for (int b = 1; b <= kBands; ++b) {
            float& v = (*tables[k])(b, i);
            if (temperature ? v == 0.0f : v <= 0.0f) v = basin[k];
        }
    }
    p.units.close(kSnowUnit);
}

void readwus(Parm& p) {
    static const Layout half_year = compile_layout("(6f10.1)");
    const int i = p.i;
    Unit& u = p.units.unit(kWaterUseUnit);

    float swupnd[kMonths] = {};
    float swush[kMonths] = {};
    float swudp[kMonths] = {};
    const InItem lines[] = {
        in_run(swupnd, 6),         in_run(swupnd + 6, 6),     in_run(p.wurch.ptr(1, i), 6),
        in_run(p.wurch.ptr(7, i), 6), in_run(swush, 6),       in_run(swush + 6, 6),
        in_run(swudp, 6),          in_run(swudp + 6, 6),
    };
    if (u.skip_lines(3) == ReadStatus::ok) {
        int k = 0;
        for (const InItem& l : lines) {
            if (!u.keep_fmt(half_year, l)) break;
            const float* v = static_cast<const float*>(l.ptr);
            check_bounds(u, kWaterUseBounds[k / 2], v, 6, "month", 6 * (k % 2) + 1);
            ++k;
        }
    }

    const int n = p.hrutot(i);
    startup_io::check_hru_range(u, i, p.nhru + 1, n, p.wupnd.ubound(2));
    for (int h = p.nhru + 1; h <= p.nhru + n; ++h) {
        p.ihru = h;
        for (int m = 1; m <= kMonths; ++m) {
            p.wupnd(m, h) = swupnd[m - 1];
            p.wushal(m, h) = swush[m - 1];
            p.wudeep(m, h) = swudp[m - 1];
        }
    }
    p.units.close(kWaterUseUnit);
}

}  // namespace zelk
