// Soil chemistry, groundwater and subsurface drainage files of an HRU.
//
// readchm (unit 106): initial nitrate, organic N, soluble P and organic P of
//   each soil layer (kg/ha), the phosphorus percolation coefficient of each
//   layer, and the pesticides on the canopy and in the first layer (kg/ha)
//   with their enrichment ratios. Every line may be missing.
// readgw (unit 110): the shallow and deep aquifers of the HRU (mm), their
//   delays, recession constants, thresholds and nitrate and phosphorus terms;
//   derives the daily factors alpha_bfe, gw_delaye, gw_nloss, alpha_bfe_d and
//   hands the revap coefficient to the tributary channel of subbasin i.
//   Lines 1-9 must be there.
// readsdr (unit 112): the tile drain parameters of the HRU; every line may be
//   missing, and the subbasin reader gives the defaults.
//
// Each reads the unit the subbasin reader opened for HRU ihru and closes it.

#include <algorithm>
#include <cmath>
#include <string>

#include "input/input.h"
#include "input/read_steps.h"
#include "state/parm.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {

namespace {

using startup_io::register_pesticide;
using startup_io::at_most;
using startup_io::Bound;
using startup_io::check_bound;
using startup_io::keep_bounded;
using startup_io::req_bounded;
using startup_io::check_bounds;
using startup_io::kNoBound;
using startup_io::input_error;
using startup_io::skip_line;
using startup_io::skip_line_opt;

constexpr int kChmUnit = 106;
constexpr int kGwUnit = 110;
constexpr int kSdrUnit = 112;

// Bounds of the groundwater file's values, lines 2 to 17 in order. A value
// that the reader replaces when it is at or below a threshold has no lower
// bound; the upper bounds lie far beyond any aquifer. The two stores start
// at most at 100 m of water: the HRU table prints them in fields that hold
// 999,999 mm, and the deep store only fills from there on.
constexpr Bound kGwBounds[] = {
    {"SHALLST", 0.0f, 1.0e5f},         // mm
    {"DEEPST", -kNoBound, 1.0e5f},     // mm; <= 0 takes 1000
    {"GW_DELAY", -kNoBound, 1.0e5f},   // days; below 0.1 takes 0.1
    {"ALPHA_BF", 0.0f, 100.0f},        // 1/days
    {"GWQMN", 0.0f, 1.0e6f},           // mm
    {"GW_REVAP", 0.0f, 1.0f},          // share of the potential evapotranspiration
    {"REVAPMN", 0.0f, 1.0e6f},         // mm
    {"RCHRG_DP", 0.0f, 1.0f},          // share of the recharge
    {"GWHT", 0.0f, 1.0e4f},            // m
    {"GW_SPYLD", 0.0f, 1.0f},          // m3/m3
    {"SHALLST_N", 0.0f, 1.0e5f},       // mg N/l
    {"GWMINP", 0.0f, 1.0e5f},          // mg P/l
    {"HLIFE_NGW", -kNoBound, 1.0e6f},  // days; <= 0 takes the basin's
    {"LAT_ORGN", -kNoBound, 1.0e5f},   // mg/l; at most 1e-6 takes 0
    {"LAT_ORGP", -kNoBound, 1.0e5f},   // mg/l; at most 1e-6 takes 0
    {"ALPHA_BF_D", 0.0f, 100.0f},      // 1/days
};

// Bounds of the soil chemistry file's values: the layer lines 4 to 8 in
// order (concentrations in mg/kg, which the reader's defaults replace when
// at or below a threshold, so they have no lower bound), then the three
// values of a pesticide line (kg/ha and a ratio).
constexpr Bound kChmLayerBounds[] = {
    {"SOL_NO3", -kNoBound, 1.0e6f},     // <= 0: from the depth
    {"SOL_ORGN", -kNoBound, 1.0e6f},    // at most 1e-4: from the carbon
    {"SOL_SOLP", -kNoBound, 1.0e6f},    // at most 1e-4 takes 5
    {"SOL_ORGP", -kNoBound, 1.0e6f},    // at most 1e-4: from the organic N
    {"PPERCO_SUB", -kNoBound, 1.0e4f},  // 10 m3/Mg; at most 1e-6 takes the basin's
};
constexpr Bound kChmPesticideBounds[] = {
    {"PLT_PST", 0.0f, 1.0e6f},  // kg/ha on the plants
    {"SOL_PST", 0.0f, 1.0e6f},  // mg/kg in the first layer
    {"PST_ENR", 0.0f, 1.0e3f},  // enrichment ratio
};

// Bounds of the subsurface drainage file's values, lines 2 to 7; a value of
// 0 or below takes the basin's.
constexpr Bound kSdrBounds[] = {
    {"RE", -kNoBound, 1.0e4f},        // mm
    {"SDRAIN", -kNoBound, 1.0e6f},    // mm
    {"DRAIN_CO", -kNoBound, 1.0e4f},  // mm/day
    {"PC", -kNoBound, 1.0e4f},        // mm/h
    {"LATKSATF", -kNoBound, 1.0e3f},  // multiplier of the conductivity
    {"SSTMAXD", -kNoBound, 1.0e4f},   // mm
};

// Reads the mlyr values of one layer quantity of HRU j; a quantity of more
// than ten layers goes on over the next lines in the same columns.
bool read_layers(Parm& p, Unit& u, Array2<float>& a, int j) {
    static const Layout layer_line = compile_layout("(27x,10f12.2)");
    return u.keep_fmt(layer_line, in_run(a.ptr(1, j), p.mlyr));
}

// The pesticide lines (at most mpst): number, on the canopy, in the first
// soil layer, enrichment ratio. Numbers of 0 or below are passed over.
void read_pesticides(Parm& p, Unit& u, int j) {
    for (int n = 1; n <= p.mpst; ++n) {
        // Values a faulty line does not give are 0, never the line before's.
        int number = 0;
        float plant = 0.0f;
        float soil = 0.0f;
        float enr = 0.0f;
        if (!u.keep_list(number, plant, soil, enr)) return;
        if (number <= 0) continue;
        const float values[] = {plant, soil, enr};
        for (int k = 0; k < 3; ++k) check_bound(u, kChmPesticideBounds[k], values[k]);
        startup_io::check_database_number(p, u, BasinFile::pest, "pesticide number", number, p.nope.extent(1));
        p.hrupest(j) = 1;
        const int s = register_pesticide(p, u, number);
        p.plt_pst(s, j) = plant;
        p.sol_pst(s, j, 1) = soil;
        p.pst_enr(s, j) = enr;
    }
}

void read_chm_lines(Parm& p, Unit& u, int j) {
    for (int t = 0; t < 3; ++t) {
        if (!skip_line_opt(u)) return;
    }
    Array2<float>* const layers[] = {&p.sol_no3, &p.sol_orgn, &p.sol_solp, &p.sol_orgp,
                                     &p.pperco_sub};
    const Bound* b = kChmLayerBounds;
    for (Array2<float>* a : layers) {
        if (!read_layers(p, u, *a, j)) return;
        check_bounds(u, *b++, a->ptr(1, j), p.mlyr, "layer");
    }
    for (int t = 0; t < 3; ++t) {
        if (!skip_line_opt(u)) return;
    }
    read_pesticides(p, u, j);
}

}  // namespace

void readchm(Parm& p) {
    const int j = p.ihru;
    Unit& u = p.units.unit(kChmUnit);
    read_chm_lines(p, u, j);
    p.units.close(kChmUnit);
    for (int ly = 1; ly <= p.mlyr; ++ly) {
        if (p.pperco_sub(ly, j) <= 1.0e-6f) p.pperco_sub(ly, j) = p.pperco_bsn;
    }
}

void readgw(Parm& p) {
    const int j = p.ihru;
    Unit& u = p.units.unit(kGwUnit);

    skip_line(u);
    float* const required[] = {&p.shallst(j), &p.deepst(j),  &p.delay(j),   &p.alpha_bf(j),
                               &p.gwqmn(j),   &p.gw_revap(j), &p.revapmn(j), &p.rchrg_dp(j)};
    int k = 0;
    for (float* v : required) {
        req_bounded(u, *v, kGwBounds[k++]);
    }

    float hlife = 0.0f;  // nitrate half-life in the shallow aquifer, days
    float* const lines[] = {&p.gwht(j),     &p.gw_spyld(j), &p.shallst_n(j), &p.gwminp(j),
                            &hlife,         &p.lat_orgn(j), &p.lat_orgp(j),  &p.alpha_bf_d(j)};
    for (float* v : lines) {
        if (!keep_bounded(u, *v, kGwBounds[k++])) break;
    }

    if (hlife <= 0.0f) hlife = p.hlife_ngw_bsn;
    at_most(p.deepst(j), 0.0f, 1000.0f);
    if (hlife <= 0.0f) hlife = 365.0f;
    at_most(p.lat_orgn(j), 1.0e-6f, 0.0f);
    at_most(p.lat_orgp(j), 1.0e-6f, 0.0f);
    p.alpha_bfe(j) = std::exp(-p.alpha_bf(j));
    p.delay(j) = std::max(0.1f, p.delay(j));
    p.gw_delaye(j) = std::exp(-1.0f / (p.delay(j) + 1.0e-6f));
    p.shallst_n(j) = p.shallst_n(j) * p.shallst(j) / 100.0f;
    p.gw_nloss(j) = startup_io::day_share_left(hlife);
    p.alpha_bfe_d(j) = std::exp(-p.alpha_bf_d(j));
    // The tributary channel takes the revap coefficient of the HRU read last.
    p.ch_revap(p.i) = p.gw_revap(j);

    p.units.close(kGwUnit);
}

void readsdr(Parm& p) {
    const int j = p.ihru;
    Unit& u = p.units.unit(kSdrUnit);
    if (skip_line_opt(u)) {
        float* const lines[] = {&p.re(j), &p.sdrain(j), &p.drain_co(j),
                                &p.pc(j), &p.latksatf(j), &p.sstmaxd(j)};
        const Bound* b = kSdrBounds;
        for (float* v : lines) {
            if (!keep_bounded(u, *v, *b++)) break;
        }
    }
    p.units.close(kSdrUnit);
}

}  // namespace zelk
