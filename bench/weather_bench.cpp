// The climate driver with generated weather: one call is one day of every
// HRU. Cases: every HRU the first of its subbasin (each one generates), ten
// HRUs a subbasin (one generates, nine copy), and hourly steps (storm
// pattern and radiation shares). Items are HRU-days.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "land/random.h"
#include "land/weather.h"
#include "state/allocate.h"
#include "state/calendar.h"
#include "state/parm.h"

namespace {

// Builds a basin of nsub * per_sub HRUs in memory, with the same climate statistics in every
// subbasin. The array dimensions must be set before allocate_parms, and the values filled in after
// it.
std::unique_ptr<zelk::Parm> basin(int nsub, int per_sub, int nstep) {
    auto pp = std::make_unique<zelk::Parm>();
    zelk::Parm& p = *pp;
    p.mhru = nsub * per_sub;
    p.msub = nsub;
    p.mch = nsub + 1;
    p.mres = p.mlyr = p.mpst = p.mcr = p.iopera = p.mhyd = p.mru = p.mrg = p.myr = 1;
    p.mcrdb = p.mtil = p.mpdb = p.mfdb = p.mudb = p.mrech = p.mrecm = p.mrecy = p.mrecd = p.mrecc = 1;
    p.mnr = p.mgr = p.mapp = p.mcut = p.mfcst = 1;
    // Allocation uses one step more than the run, 25 for 24 hourly steps and 2 for a daily run;
    // the run's own count is put back afterwards.
    p.nstep = nstep > 0 ? nstep + 1 : 2;
    zelk::allocate_parms(p);
    p.nstep = nstep;
    // Minutes per step, 60 for 24 steps; the test avoids dividing by zero in daily runs.
    p.idt = nstep > 0 ? 1440 / nstep : 0;
    p.ievent = nstep > 0 ? 1 : 0;
    p.nhru = p.mhru;
    for (int j = 1; j <= p.mhru; ++j) {
        // Integer division groups consecutive HRUs: with per_sub 10, HRU 10 gives 9 / 10 + 1 = 1
        // and HRU 11 gives 2. sub_hru below must match, and does: subbasin 2 starts at 11.
        p.hru_sub(j) = (j - 1) / per_sub + 1;
        p.tconc(j) = 2.0f;
    }
    for (int s = 1; s <= nsub; ++s) {
        p.sub_hru(s) = (s - 1) * per_sub + 1;
        for (int m = 1; m <= 12; ++m) {
            p.tmpmx(m, s) = 10.0f + static_cast<float>(m);
            p.tmpmn(m, s) = static_cast<float>(m);
            p.tmpstdmx(m, s) = 4.0f;
            p.tmpstdmn(m, s) = 3.0f;
            p.pr_w(1, m, s) = 0.2f;
            p.pr_w(2, m, s) = 0.5f;
            // Follows from the two values above, 0.2 / (1 - 0.5 + 0.2), about 0.286; change them
            // together.
            p.pr_w(3, m, s) = 0.2f / 0.7f;
            p.pcp_stat(m, 1, s) = 8.0f;
            p.pcp_stat(m, 2, s) = 3.0f;
            p.pcp_stat(m, 3, s) = 0.5f;
            p.pcf(m, s) = 1.0f;
            p.solarav(m, s) = 15.0f;
            p.dewpt(m, s) = 5.0f;
            p.wndav(m, s) = 3.0f;
            p.amp_r(m, s) = 0.5f;
        }
        p.irelh(s) = 0;
        p.latsin(s) = std::sin(0.7f);
        p.latcos(s) = std::cos(0.7f);
    }
    p.pcpsim = p.tmpsim = p.slrsim = p.rhsim = p.wndsim = 2;
    p.ipet = 1;
    p.rcor = 1.0f;
    p.igen = 0;
    zelk::gcycl(p);
    p.iyr = 2001;
    p.curyr = 1;
    p.id1 = 1;
    return pp;
}

// Setup stays outside the timed loop, and one Parm carries its state from day to day.
void run(benchmark::State& state, int nsub, int per_sub, int nstep) {
    auto pp = basin(nsub, per_sub, nstep);
    zelk::Parm& p = *pp;
    int day = 0;
    for (auto _ : state) {
        // Runs 1 to 365 and wraps to 1, which fits the non-leap year 2001.
        day = day % 365 + 1;
        p.i = day;
        p.iida = day;
        zelk::xmon(p);
        p.subp.fill(0.0f);
        if (nstep > 0) p.rainsub.fill(0.0f);
        zelk::clicon(p);
        benchmark::DoNotOptimize(p.tmx(p.nhru));
    }
    state.SetItemsProcessed(state.iterations() * p.nhru);
}

// All three cases hold 1000 HRUs, so their item rates compare directly.
void BM_GeneratedEveryHru(benchmark::State& s) { run(s, 1000, 1, 0); }
void BM_GeneratedTenPerSubbasin(benchmark::State& s) { run(s, 100, 10, 0); }
void BM_GeneratedHourlyEveryHru(benchmark::State& s) { run(s, 1000, 1, 24); }

BENCHMARK(BM_GeneratedEveryHru);
BENCHMARK(BM_GeneratedTenPerSubbasin);
BENCHMARK(BM_GeneratedHourlyEveryHru);

}  // namespace
