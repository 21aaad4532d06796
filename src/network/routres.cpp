// The reservoir-day driver.
//
// Reads: inum1 (reservoir j), inum2 (inflow location), ihout (output
// location), ievent, nstep, mvaro, iyr, i_mo, curyr, nyskip, iprint,
// varoute, hhvaroute, vartran(:, j), sub_pet, res_sub(j), da_ha (ha),
// sub_fr, hru1, hrutot; what the reservoir routines leave.
// Writes: varoute(:, inum2) and in sub-daily runs its steps (transfers in;
// small sediment cleared), varoute(:, ihout), hhvaroute(:, ihout, :),
// vartran(:, j), the reservoir-day values, shallst of the subbasin's HRUs
// (mm), resoutm(:, j), wshddayo(11, 34); the daily row through rsv_day_row.
#include "network/routres.h"

#include "management/irrigation.h"
#include "network/step_trace.h"
#include "network/transfer.h"
#include "output/reservoir_rows.h"
#include "state/parm.h"
#include "waterbodies/reservoir.h"

namespace zelk {

namespace {

// The seepage of the day into the shallow aquifers of the reservoir's
// subbasin, the same depth (mm) for each of its HRUs.
void seepage_to_aquifers(Parm& p, int j) {
    if (p.ressep <= 0.0f) return;
    const int sb = p.res_sub(j);
    const float area_ha = p.da_ha * p.sub_fr(sb);
    if (area_ha <= 0.0f) return;
    const float depth = p.ressep / (kM3PerMmHa * area_ha);
    const int first = p.hru1(sb);
    for (int h = first; h < first + p.hrutot(sb); ++h) p.shallst(h) += depth;
}

// The reservoir's loads of the day into slots 1 and 4 to 17 of a location,
// each times `share`: set(slot, value).
template <class Set>
void put_loads(const Parm& p, float share, Set set) {
    set(1, 0.0f);  // the water temperature is not carried through
    set(4, p.resorgno * share);
    set(5, p.resorgpo * share);
    set(6, p.resno3o * share);
    set(7, p.ressolpo * share);
    set(8, 0.0f);
    set(9, 0.0f);
    set(10, 0.0f);
    set(11, p.solpesto * share);
    set(12, p.sorpesto * share);
    set(13, p.reschlao * share);
    set(14, p.resnh3o * share);
    set(15, p.resno2o * share);
    set(16, 0.0f);  // no oxygen demand or dissolved oxygen
    set(17, 0.0f);
}

// The output location of the day.
void publish_day(Parm& p) {
    const int in = p.inum2;
    const int out = p.ihout;
    put_loads(p, 1.0f, [&](int s, float v) { p.varoute(s, out) = v; });
    p.varoute(2, out) = p.resflwo;
    p.varoute(3, out) = p.ressedo;
    for (int s = 18; s <= 22; ++s) p.varoute(s, out) = p.varoute(s, in);  // bacteria and metals pass
}

// The output location of every step: the steps' water and sediment, the
// day's other loads spread evenly over the steps, and the day's bacteria
// (concentrations) in each.
void publish_steps(Parm& p) {
    const int in = p.inum2;
    const int out = p.ihout;
    const float share = 1.0f / static_cast<float>(p.nstep);
    for (int k = 1; k <= p.nstep; ++k) {
        put_loads(p, share, [&](int s, float v) { p.hhvaroute(s, out, k) = v; });
        p.hhvaroute(2, out, k) = p.hhresflwo(k);
        p.hhvaroute(3, out, k) = p.hhressedo(k);
        p.hhvaroute(18, out, k) = p.varoute(18, out);
        p.hhvaroute(19, out, k) = p.varoute(19, out);
        for (int s = 20; s <= 28; ++s) p.hhvaroute(s, out, k) = p.varoute(s, in) * share;
    }
}

// Before the reservoir is built the inflow passes unchanged, step by step
// in sub-daily runs.
void pass_through(Parm& p) {
    const int in = p.inum2;
    const int out = p.ihout;
    for (int s = 1; s <= p.mvaro; ++s) p.varoute(s, out) = p.varoute(s, in);
    if (p.ievent == 0) return;
    for (int k = 1; k <= p.nstep; ++k) {
        for (int s = 1; s <= p.mvaro; ++s) p.hhvaroute(s, out, k) = p.hhvaroute(s, in, k);
    }
}

}  // namespace

void resinit(Parm& p) {
    const int j = p.inum1;
    const int in = p.inum2;
    const int out = p.ihout;

    deliver_transfers(p, j, in);
    for (int s = 1; s <= p.mvaro; ++s) p.varoute(s, out) = 0.0f;

    p.pet_day = p.sub_pet(p.res_sub(j));
    p.bury = p.difus = p.reactb = p.reactw = p.reschlao = p.resev = 0.0f;

    p.resflwi = p.ievent != 0 ? p.hhvaroute(2, in, 1) : p.varoute(2, in);
    if (p.varoute(3, in) < 1.0e-6f) p.varoute(3, in) = 0.0f;
    p.ressani = p.varoute(23, in);
    p.ressili = p.varoute(24, in);
    p.resclai = p.varoute(25, in);
    p.ressagi = p.varoute(26, in);
    p.reslagi = p.varoute(27, in);
    p.resgrai = p.varoute(28, in);
    p.ressedi = p.ievent != 0 ? p.hhvaroute(3, in, 1) : p.varoute(3, in);
    p.solpesti = p.varoute(11, in);
    p.sorpesti = p.varoute(12, in);

    p.resflwo = p.respcp = p.resnh3o = p.resno2o = p.resno3o = p.resorgno = p.resorgpo = 0.0f;
    p.respesti = p.ressa = p.ressedc = p.ressedo = 0.0f;
    p.ressano = p.ressilo = p.resclao = p.ressago = p.reslago = p.resgrao = 0.0f;
    p.ressep = p.ressolpo = p.resuspst = p.setlpst = p.solpesto = p.sorpesto = p.volatpst = 0.0f;
}

void routres(Parm& p) {
    resinit(p);
    const int j = p.inum1;

    if (!res_built(p, j, p.i_mo)) {
        pass_through(p);
        return;
    }

    mark_step(p, Step::irr_res);
    irr_res(p);
    if (p.ievent != 0) {
        mark_step(p, Step::reshr);
        reshr(p);
    } else {
        mark_step(p, Step::res);
        res(p);
    }
    mark_step(p, Step::resnut);
    resnut(p);
    mark_step(p, Step::lakeq);
    lakeq(p);

    seepage_to_aquifers(p, j);
    publish_day(p);
    if (p.ievent > 0 && p.nstep > 0) publish_steps(p);

    if (p.curyr <= p.nyskip) return;

    const std::array<float, 41> day = res_day_values(p);
    for (int s = 1; s <= 41; ++s) p.resoutm(s, j) += day[static_cast<std::size_t>(s - 1)];
    p.wshddayo(34) += p.resflwi - p.resflwo;
    p.wshddayo(11) += p.ressedc;

    if (p.iprint == 1) rsv_day_row(p, day);
}

}  // namespace zelk
