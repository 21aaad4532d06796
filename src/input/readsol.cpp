// Soil file reader and layer split.
//
// readsol reads the soil file of HRU ihru from unit 107 (opened by the
// subbasin reader) into the soil layer table (mlyr x mhru, layer 1 at the
// surface): depths of the layer bottoms (mm), bulk density (Mg/m3),
// available water capacity (mm/mm), saturated conductivity (mm/h), organic
// carbon and nitrogen (%), clay, silt, sand and rock (%), electrical
// conductivity, calcium carbonate and pH; and per HRU snam, hydgrp, sol_zmx
// (mm), anion_excl, sol_crk, sol_alb, usle_k, sol_nly and, for septic HRUs,
// i_sep. It corrects values out of range, gives defaults to missing ones,
// adds a 10-mm surface layer to a profile whose first layer is thicker,
// fixes the rooting depth from the soil and the initial plant, and makes
// the septic biozone a layer of its own. It closes unit 107.
//
// The layer lines hold at most 25 values of 12 columns after 27 columns of
// label, all on one line; the depth line gives mlyr of them. The sizing
// pre-scan counts the layers of the same depths the same way, so mlyr (the
// largest count plus 4) leaves room for the three layers this reader may
// add. A profile or an insert that would not fit the table ends the run with
// a message naming the file.

#include <algorithm>
#include <cmath>
#include <cstdio>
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
using startup_io::below;
using startup_io::Bound;
using startup_io::check_bound;
using startup_io::check_bounds;
using startup_io::input_error;
using startup_io::kNoBound;
using startup_io::skip_line;

constexpr int kSoilUnit = 107;
constexpr int kMaxLineLayers = 25;     // layer values one line can hold
constexpr float kNoDepth = 0.001f;     // a depth at or below this ends the list
constexpr int kBlankProfileLayers = 10;
constexpr float kSurfaceLayer = 10.0f;     // mm
constexpr float kSurfaceLimit = 10.1f;     // thicker first layers get a surface layer
constexpr float kNearBoundary = 10.0f;     // mm: a boundary this near is moved
constexpr float kEps = 1.0e-6f;

// Bounds of the soil file's values, in the order of the file. A value that
// a default replaces when it is at or below a threshold, or that a limit
// takes to its range, has that side open; the upper bounds lie far beyond
// any soil.
struct SoilBounds {
    Bound zmx{"SOL_ZMX", -kNoBound, 1.0e6f};          // mm; at most 0.001: the profile's depth
    Bound anion{"ANION_EXCL", -kNoBound, kNoBound};   // at most 1e-6: the basin's; 1 or above: 0.99
    Bound crk{"SOL_CRK", 0.0f, 1.0f};                 // share of the soil volume
    Bound z{"SOL_Z", 0.0f, 1.0e6f};                   // mm; at most 0.001 ends the profile
    Bound layers[8] = {
        {"SOL_BD", -kNoBound, kNoBound},   // Mg/m3; at most 1e-6 takes 1.3, above 2 takes 2
        {"SOL_AWC", -kNoBound, kNoBound},  // mm/mm; limited to 0.01 .. 0.8
        {"SOL_K", -kNoBound, 1.0e5f},      // mm/h; below 1e-6: the hydrologic group's
        {"SOL_CBN", -kNoBound, 100.0f},    // %; below 1e-6 takes 0.1
        {"SOL_CLAY", 0.0f, 100.0f},        // %
        {"SOL_SILT", 0.0f, 100.0f},        // %
        {"SOL_SAND", 0.0f, 100.0f},        // %
        {"SOL_ROCK", 0.0f, kNoBound},      // %; above 98 takes 98
    };
    Bound alb{"SOL_ALB", -kNoBound, 1.0f};   // below 0.1 takes 0.1
    Bound usle_k{"USLE_K", 0.0f, 10.0f};     // erodibility
    Bound optional[3] = {
        {"SOL_EC", 0.0f, 1.0e4f},          // dS/m
        {"SOL_CAL", -kNoBound, 100.0f},    // %; at most 1e-6 takes 2.8
        {"SOL_PH", -kNoBound, 14.0f},      // at most 1e-6 takes 6.5
    };
};
constexpr SoilBounds kSoilBounds;

struct SoilLayouts {
    Layout name = compile_layout("(12x,a16)");
    Layout group = compile_layout("(24x,a1)");
    Layout zmx = compile_layout("(28x,f12.2)");
    Layout anion = compile_layout("(51x,f5.3)");
    Layout crack = compile_layout("(33x,f5.3)");
    Layout layers = compile_layout("(27x,25f12.2)");
    Layout first = compile_layout("(27x,f12.2)");
};

const SoilLayouts& layouts() {
    static const SoilLayouts l;
    return l;
}

// Copies every layer value that moves with a layer boundary from layer
// `from` to layer `to` of HRU j (with_pools: also the organic pools of the
// first carbon model).
void copy_layer(Parm& p, int j, int to, int from, bool with_pools) {
    Array2<float>* const moved[] = {
        &p.sol_z,    &p.sol_bd,   &p.sol_awc,  &p.sol_k,    &p.sol_cbn,  &p.sol_n,
        &p.sol_rock, &p.sol_clay, &p.sol_sand, &p.sol_silt, &p.sol_ph,   &p.sol_cal,
        &p.sol_ec,   &p.sol_no3,  &p.sol_orgn, &p.sol_orgp, &p.sol_solp,
    };
    for (Array2<float>* a : moved) (*a)(to, j) = (*a)(from, j);
    if (with_pools) {
        p.sol_mc(to, j) = p.sol_mc(from, j);
        p.sol_mn(to, j) = p.sol_mn(from, j);
        p.sol_mp(to, j) = p.sol_mp(from, j);
    }
}

// Ends the run when HRU j's profile cannot take one more layer.
void require_room(const Parm& p, int j, int layers, std::string_view why) {
    if (layers < p.mlyr) return;
    std::string m = "HRU " + std::to_string(j);
    const Unit* u = p.units.find(UnitRole::plain, kSoilUnit);
    if (u != nullptr && u->reading()) m += ", soil file \"" + u->name() + "\"";
    m += ": " + std::string(why) + " would give " + std::to_string(layers + 1) +
         " soil layers; the layer tables hold " + std::to_string(p.mlyr);
    fatal(m);
}

// Line 8: the layer bottoms, mlyr values (at most the 25 a line holds).
// The count is the number of depths before the first one at or below
// 0.001 mm; a list whose first depth is at or below 0.001, or that holds
// no such depth, counts 10 layers, except a line whose 25 fields are all
// depths, which holds 25 layers. The sizing pre-scan counts the same way.
// The depths counted are held to their bounds and, in a list that ends
// with a depth at or below 0.001, must go down layer by layer.
int read_depths(Parm& p, Unit& u, int j) {
    float depth[kMaxLineLayers] = {};
    const int nread = std::min(p.mlyr, kMaxLineLayers);
    u.req_fmt(layouts().layers, in_run(depth, nread));
    // Every depth of the line is a number before any is compared.
    constexpr Bound kAnyDepth = {"SOL_Z", -kNoBound, kNoBound};
    check_bounds(u, kAnyDepth, depth, nread, "layer");
    int n = -1;
    for (int k = 0; k < nread; ++k) {
        if (depth[k] <= kNoDepth) {
            n = k;
            break;
        }
    }
    const bool ended = n > 0;
    if (n < 0 && nread == kMaxLineLayers) n = kMaxLineLayers;
    if (n <= 0) n = kBlankProfileLayers;
    if (n > p.mlyr) {
        input_error(u, "the depth line gives " + std::to_string(n) +
                           " soil layers; the layer tables hold " + std::to_string(p.mlyr));
    }
    check_bounds(u, kSoilBounds.z, depth, n, "layer");
    for (int k = 1; ended && k < n; ++k) {
        if (depth[k] > depth[k - 1]) continue;
        char m[96];
        std::snprintf(m, sizeof m, "SOL_Z (layer %d) %g mm is not below the layer above (%g mm)", k + 1,
                      static_cast<double>(depth[k]), static_cast<double>(depth[k - 1]));
        input_error(u, m);
    }
    for (int k = 1; k <= nread; ++k) p.sol_z(k, j) = depth[k - 1];
    return n;
}

// Lines 9 to 21: n layer values each (the albedo and erodibility lines one).
void read_layer_lines(Parm& p, Unit& u, int j, int n) {
    const SoilLayouts& f = layouts();
    const SoilBounds& b = kSoilBounds;
    Array2<float>* const required[] = {&p.sol_bd,   &p.sol_awc,  &p.sol_k,    &p.sol_cbn, &p.sol_clay,
                                       &p.sol_silt, &p.sol_sand, &p.sol_rock};
    const Bound* rb = b.layers;
    for (Array2<float>* a : required) {
        u.req_fmt(f.layers, in_run(a->ptr(1, j), n));
        check_bounds(u, *rb++, a->ptr(1, j), n, "layer");
    }
    u.req_fmt(f.first, p.sol_alb(j));
    check_bound(u, b.alb, p.sol_alb(j));
    u.req_fmt(f.first, p.usle_k(j));
    check_bound(u, b.usle_k, p.usle_k(j));
    // Optional lines: the file may end before any of them, and an
    // unreadable value leaves it and the rest of its line as they were.
    Array2<float>* const optional[] = {&p.sol_ec, &p.sol_cal, &p.sol_ph};
    const Bound* ob = b.optional;
    for (Array2<float>* a : optional) {
        if (!u.keep_fmt(f.layers, in_run(a->ptr(1, j), n))) break;
        check_bounds(u, *ob++, a->ptr(1, j), n, "layer");
    }
}

// Layer values read out of range, and the organic nitrogen.
void correct_layers(Parm& p, int j, int n) {
    for (int ly = 1; ly <= n; ++ly) {
        p.sol_awc(ly, j) = std::clamp(p.sol_awc(ly, j), 0.01f, 0.80f);
        p.sol_rock(ly, j) = std::min(p.sol_rock(ly, j), 98.0f);
        if (p.sol_cbn(ly, j) < kEps) p.sol_cbn(ly, j) = 0.10f;
        p.sol_n(ly, j) = p.sol_cbn(ly, j) / 11.0f;
    }
}

// Rooting depth: the soil's (or the profile depth when none is given)
// limited by the initial plant's largest root depth.
void set_rooting_depth(Parm& p, int j) {
    float z = p.sol_zmx(j);
    if (z <= kNoDepth) z = p.sol_z(p.sol_nly(j), j);
    float plant = 0.0f;
    const int ip = p.idplt(j);
    if (ip >= 1) {
        if (ip > p.idc.extent(1)) {
            fatal("HRU " + std::to_string(j) + ": plant number " + std::to_string(ip) +
                  " of the land cover is above the largest number of the plant database (" +
                  std::to_string(p.idc.extent(1)) + ")");
        }
        if (p.idc(ip) >= 1) plant = 1000.0f * p.rdmx(ip);
    }
    p.sol_zmx(j) = (z > 1.0f && plant > 1.0f) ? std::min(z, plant) : std::max(z, plant);
}

// The septic biozone as a layer of its own: kept inside the profile, then
// bounded above and below.
void split_biozone(Parm& p, int j) {
    const int n = p.sol_nly(j);
    const float d = p.sol_z(n, j);
    if (d < p.bz_z(j) + p.bz_thk(j)) {
        if (d > 10.0f + p.bz_thk(j)) {
            p.bz_z(j) = d - p.bz_thk(j);
        } else {
            p.bz_z(j) = d;
            p.sol_z(n, j) = d + p.bz_thk(j);
        }
    }
    if (p.bz_z(j) > 0.0f) {
        layersplit(p, p.bz_z(j));
        layersplit(p, p.bz_z(j) + p.bz_thk(j));
        p.i_sep(j) = p.iseptic;
    }
}

// Defaults of the profile after all splits.
void layer_defaults(Parm& p, int j) {
    float k_group = 10.0f;
    switch (p.hydgrp(j)[0]) {
        case 'A': k_group = 50.0f; break;
        case 'B': k_group = 20.0f; break;
        case 'C': k_group = 5.0f; break;
        case 'D': k_group = 2.0f; break;
        default: break;
    }
    for (int ly = 1; ly <= p.sol_nly(j); ++ly) {
        at_most(p.sol_ph(ly, j), kEps, 6.5f);
        at_most(p.sol_cal(ly, j), kEps, 2.8f);
        // The travel times of the layer's water divide by its conductivity:
        // one too small for that takes the group's value, as 0 does.
        below(p.sol_k(ly, j), kEps, k_group);
    }
    for (int ly = 1; ly <= p.sol_nly(j); ++ly) {
        at_most(p.sol_bd(ly, j), kEps, 1.3f);
        p.sol_bd(ly, j) = std::min(p.sol_bd(ly, j), 2.0f);
    }
}

}  // namespace

void readsol(Parm& p) {
    const int j = p.ihru;
    const SoilLayouts& f = layouts();
    Unit& u = p.units.unit(kSoilUnit);
    // Blank lines read as values of 0 in the file's fixed columns: a file
    // of nothing else holds no soil, and is told as an empty one is.
    if (u.blank()) u.fail_read(ReadStatus::end_of_file);

    skip_line(u);
    u.req_fmt(f.name, p.snam(j));
    u.req_fmt(f.group, p.hydgrp(j));
    const SoilBounds& b = kSoilBounds;
    u.req_fmt(f.zmx, p.sol_zmx(j));
    check_bound(u, b.zmx, p.sol_zmx(j));
    u.req_fmt(f.anion, p.anion_excl(j));
    check_bound(u, b.anion, p.anion_excl(j));
    u.req_fmt(f.crack, p.sol_crk(j));
    check_bound(u, b.crk, p.sol_crk(j));
    skip_line(u);
    int n = read_depths(p, u, j);
    p.sol_nly(j) = n;
    read_layer_lines(p, u, j, n);

    correct_layers(p, j, n);

    bool surface_added = false;
    if (p.sol_z(1, j) > kSurfaceLimit) {
        require_room(p, j, n, "the 10-mm surface layer");
        n = n + 1;
        p.sol_nly(j) = n;
        for (int ly = n; ly >= 2; --ly) copy_layer(p, j, ly, ly - 1, false);
        p.sol_z(1, j) = kSurfaceLayer;
        surface_added = true;
    }

    // Clay-based conductivity of the second project pass: the new surface
    // layer only (a profile without one keeps its conductivities).
    if (p.isproj == 2 && surface_added) estimate_ksat(p.sol_clay(1, j), p.sol_k(1, j));

    set_rooting_depth(p, j);
    if (p.isep_opt(j) != 0) split_biozone(p, j);

    p.sol_alb(j) = std::max(p.sol_alb(j), 0.1f);
    at_most(p.anion_excl(j), kEps, p.anion_excl_bsn);
    if (p.anion_excl(j) >= 1.0f) p.anion_excl(j) = 0.99f;
    if (p.rsdin(j) > 0.0f) p.sol_rsd(1, j) = p.rsdin(j);

    layer_defaults(p, j);

    p.units.close(kSoilUnit);
}

void layersplit(Parm& p, float dep) {
    const int j = p.ihru;
    int n = p.sol_nly(j);
    p.iseptic = 2;
    // The surface layer is never split or moved; a depth no deeper than its
    // bottom is left to it rather than made an inverted layer below it.
    if (n >= 2 && dep <= p.sol_z(1, j)) {
        p.iseptic = 1;
        return;
    }
    for (int ly = 2; ly <= n; ++ly) {
        p.iseptic = ly;
        if (std::fabs(dep - p.sol_z(ly, j)) < kNearBoundary) {
            // A near boundary moves to the depth, unless that would take it
            // below the next one (a thin layer): then the next one is nearer.
            if (ly == n || dep < p.sol_z(ly + 1, j)) {
                p.sol_z(ly, j) = dep;
                return;
            }
            continue;
        }
        if (p.sol_z(ly, j) > dep) {
            char at[48];
            std::snprintf(at, sizeof at, "a layer boundary at %.1f mm", static_cast<double>(dep));
            require_room(p, j, n, at);
            n = n + 1;
            p.sol_nly(j) = n;
            for (int k = n; k >= ly + 1; --k) copy_layer(p, j, k, k - 1, true);
            p.sol_z(ly, j) = dep;
            return;
        }
    }
    if (n >= 2) p.iseptic = n + 1;
}

void estimate_ksat(float clay, float& ksat) {
    const float x = 100.0f - clay;
    ksat = 12.7f * x / (x + std::exp(11.45f - 0.097f * x)) + 1.0f;
}

}  // namespace zelk
