// Bacteria of the current HRU.
//
// Reads: precipday (mm), tmpav (deg C), surfq (mm), sol_prk of layer 1
// (mm), sol_bd (Mg/m3) and sol_z (mm) of layer 1, conv_wt of layer 1
// (kg/ha), enratio, sedyld (t), hru_ha (ha), hru_dafr, curyr, nyskip and
// the basin parameters wof_p, wof_lp, thbact, wp20p_plt, wp20lp_plt, wpq20,
// wlpq20, wps20, wlps20 (net die-off per day at 20 deg C), bactminp,
// bactminlp, bactkdq, bactmx.
// Changes: bactp_plt, bactlp_plt, bactpq, bactlpq, bactps, bactlps
// (count/ha). Writes: bactrop, bactrolp, bactsedp, bactsedlp, bactlchp,
// bactlchlp (count/ha today). Adds to: sbactrop, sbactrolp, sbactsedp,
// sbactsedlp, sbactlchp, sbactlchlp, sdiegropq, sdiegrolpq, sdiegrops,
// sdiegrolps.
#include "land/bacteria.h"

#include <algorithm>
#include <cmath>

#include "land/theta.h"
#include "state/basin_sums.h"
#include "state/parm.h"

namespace zelk {

namespace {

constexpr float kPoolFloor = 1.0e-6f;  // a smaller pool is taken as empty
// Regrowth (growth above die-off) stops at this pool: more bacteria than
// any soil or foliage holds, and far enough below the largest float that
// the loads formed from a pool stay finite.
constexpr float kPoolCeiling = 1.0e20f;
constexpr float kRainWashes = 2.54f;   // mm of rain that washes the foliage

// Die-off and regrowth of one pool for a day: with the net rate w20 at 20
// deg C and the day's temperature correction `corr`, the pool keeps
// exp(-net rate) of itself less the floor bmin; a pool that falls below the
// floor is emptied. A pool that grows stops at kPoolCeiling (one above it
// keeps what it holds).
void die_off(float& pool, float w20, float corr, float bmin) {
    const float r = -(w20 * corr);  // log of the day's factor
    float kept = 0.0f;
    if (pool > 0.0f) {
        const bool capped = r > 0.0f && (pool >= kPoolCeiling || r >= std::log(kPoolCeiling) - std::log(pool));
        kept = capped ? std::max(pool, kPoolCeiling) : std::exp(r) * pool;
    }
    float left = kept - bmin;
    left = std::max(0.0f, left);
    pool = left >= bmin ? left : 0.0f;
}

// Takes `share` of a pool (at most all of it) and returns what was taken.
float take(float& pool, float share) {
    const float x = std::max(0.0f, std::min(pool, pool * share));
    pool -= x;
    return x;
}

void add_basin_sums(Parm& p, int j, const float before[4]) {
    const float f = p.hru_dafr(j);
    basin_add(p.sbactrop, p.bactrop * f);
    basin_add(p.sbactrolp, p.bactrolp * f);
    basin_add(p.sbactsedp, p.bactsedp * f);
    basin_add(p.sbactsedlp, p.bactsedlp * f);
    basin_add(p.sbactlchp, p.bactlchp * f);
    basin_add(p.sbactlchlp, p.bactlchlp * f);
    // Die-off together with the loads that left each soil pool.
    basin_add(p.sdiegropq, (before[0] - p.bactpq(j)) * f);
    basin_add(p.sdiegrolpq, (before[1] - p.bactlpq(j)) * f);
    basin_add(p.sdiegrops, (before[2] - p.bactps(j)) * f);
    basin_add(p.sdiegrolps, (before[3] - p.bactlps(j)) * f);
}

}  // namespace

void bacteria(Parm& p, int j) {
    // Traces are taken as empty (the less persistent foliage pool is kept).
    for (float* pool : {&p.bactlps(j), &p.bactlpq(j), &p.bactpq(j), &p.bactps(j), &p.bactp_plt(j)}) {
        if (*pool < kPoolFloor) *pool = 0.0f;
    }

    // Wash-off from the foliage into the soil solution.
    if (p.precipday >= kRainWashes) {
        p.bactpq(j) += take(p.bactp_plt(j), p.wof_p);
        p.bactlpq(j) += take(p.bactlp_plt(j), p.wof_lp);
    }

    // Die-off and regrowth; the foliage only above freezing.
    // One temperature correction serves the six rates of the day.
    const float t = p.tmpav(j);
    const float corr = theta(1.0f, p.thbact, t);
    if (t > 1.0e-6f) {
        die_off(p.bactp_plt(j), p.wp20p_plt, corr, p.bactminp);
        die_off(p.bactlp_plt(j), p.wp20lp_plt, corr, p.bactminlp);
    }
    const float before[4] = {p.bactpq(j), p.bactlpq(j), p.bactps(j), p.bactlps(j)};
    die_off(p.bactpq(j), p.wpq20, corr, p.bactminp);
    die_off(p.bactlpq(j), p.wlpq20, corr, p.bactminlp);
    die_off(p.bactps(j), p.wps20, corr, p.bactminp);
    die_off(p.bactlps(j), p.wlps20, corr, p.bactminlp);

    // Surface runoff takes the solution bacteria by the partition between
    // the surface soil and the runoff water.
    const float cbact = p.sol_bd(1, j) * p.sol_z(1, j);
    const float kdq = p.bactkdq * cbact;
    if (kdq > 0.0f) {
        p.bactrop = take(p.bactpq(j), p.surfq(j) / kdq);
        p.bactrolp = take(p.bactlpq(j), p.surfq(j) / kdq);
    }

    // Sediment carries the sorbed bacteria, enriched like the fine soil.
    const float cb = cbact / 1000.0f;
    if (p.enratio > 0.0f && cb > 0.0f && p.hru_ha(j) > 0.0f) {
        const float share = 0.0001f * p.enratio / cb * p.sedyld(j) / p.hru_ha(j);
        p.bactsedp = take(p.bactps(j), share);
        p.bactsedlp = take(p.bactlps(j), share);
    }

    // Percolation out of the surface layer.
    const float mix = p.conv_wt(1, j) / 1000.0f * p.bactmx;
    if (mix > 0.0f) {
        p.bactlchp = take(p.bactpq(j), p.sol_prk(1, j) / mix);
        p.bactlchlp = take(p.bactlpq(j), p.sol_prk(1, j) / mix);
    }

    if (p.curyr > p.nyskip) add_basin_sums(p, j, before);
}

}  // namespace zelk
