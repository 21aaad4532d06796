// Subbasin sums and location fill (the system's "virtual").
//
// Every HRU day: the daily HRU and impoundment rows, the HRU's share of the
// subbasin's water, sediment, nutrient, bacteria and quality sums of the
// day, the floors of its nutrient loads, its default water temperature.
// After the subbasin's last HRU: the sums finished, the sub-daily runoff
// through the structural practices and the unit hydrograph, the water
// temperature, the subbasin's location ihout for the day (and each step),
// its running sums, and the monthly subbasin sums with the daily row.
//
// Units: depths mm over the subbasin (shares hru_fr), sediment t,
// nutrients kg/ha (location kg), bacteria per area (location count per m3
// of water, in the day and in each step), the location's water m3 (mm x 10
// x ha).
#include <algorithm>
#include <array>

#include "land/weather.h"
#include "network/hydrograph_ops.h"
#include "network/step_trace.h"
#include "network/stream_temperature.h"
#include "network/sums.h"
#include "output/hru_table.h"
#include "output/impound_rows.h"
#include "output/sub_table.h"
#include "state/parm.h"
#include "waterbodies/structural.h"

namespace zelk {

namespace {

constexpr float kTiny = 1.0e-20f;     // a step sum below this is 0
constexpr float kFloor = 1.0e-12f;    // smallest nutrient load kept, kg/ha
constexpr int kMaxSteps = 1440;       // one-minute steps

float zero_below(float v) { return v < kTiny ? 0.0f : v; }

void water_sums(Parm& p, int s, int j, float f) {
    p.sub_subp(s) += p.subp(j) * f;
    p.sub_pet(s) += p.pet_day * f;
    p.sub_snom(s) += p.snomlt * f;
    p.sub_etday(s) += p.etday * f;
    p.sub_sumfc(s) += p.sol_sumfc(j) * f;
    p.sub_sw(s) += p.sol_sw(j) * f;
    p.sub_sep(s) += p.sepbtm(j) * f;
    p.sub_gwq(s) += p.gw_q(j) * f;
    p.sub_gwq_d(s) += p.gw_qdeep(j) * f;
    p.sub_qd(s) += p.qday * f;
    p.sub_wyld(s) += p.qdr(j) * f;
    p.sub_latq(s) += p.latq(j) * f;
    p.sub_tileq(s) += p.qtile * f;
    const int steps = static_cast<int>(std::min(p.sub_subp_dt.extent(2), p.rainsub.extent(2)));
    for (int k = 1; k <= steps; ++k) p.sub_subp_dt(s, k) += p.rainsub(j, k) * f;
}

// Sub-daily runoff and sediment of the HRU's steps, to the practices or to
// the subbasin's outlet; the air temperature of each step. The runoff is a
// depth over the HRU (weighted by its share of the subbasin), the sediment
// the HRU's whole tons, as in the day's sums.
void step_sums(Parm& p, int s, int j, float f) {
    const bool to_practices = p.bmpdrain(j) == 1;
    for (int k = 1; k <= p.nstep; ++k) {
        const float w = (p.hhqday(k) + p.ubnrunoff(k)) * f;
        const float g = p.ubntss(k) + p.hhsedy(j, k);
        if (to_practices) {
            p.sub_ubnrunoff(s, k) = zero_below(p.sub_ubnrunoff(s, k) + w);
            p.sub_ubntss(s, k) = zero_below(p.sub_ubntss(s, k) + g);
        } else {
            p.sub_hhqd(s, k) = zero_below(p.sub_hhqd(s, k) + w);
            p.sub_hhsedy(s, k) = zero_below(p.sub_hhsedy(s, k) + g);
        }
        p.sub_atmp(s, k) += f * tair(p, static_cast<float>(k * p.idt) / 60.0f, j);
    }
}

void load_sums(Parm& p, int s, int j, float f) {
    p.sub_sedy(s) += p.sedyld(j);
    p.sub_dsil(s) += p.silyld(j);
    p.sub_dsan(s) += p.sanyld(j);
    p.sub_dsag(s) += p.sagyld(j);
    p.sub_dcla(s) += p.clayld(j);
    p.sub_dlag(s) += p.lagyld(j);

    for (auto* a : {&p.surqno3, &p.no3gw, &p.surqsolp, &p.minpgw, &p.sedorgn, &p.sedorgp,
                    &p.sedminpa, &p.sedminps}) {
        (*a)(j) = std::max(kFloor, (*a)(j));
    }
    p.latno3(j) = std::max(kFloor, p.latno3(j));
    if (p.latno3(j) < 1.0e-6f) p.latno3(j) = 0.0f;

    p.sub_no3(s) += p.surqno3(j) * f;
    p.sub_latno3(s) += p.latno3(j) * f;
    p.sub_tileno3(s) += p.tileno3(j) * f;
    p.sub_gwno3(s) += p.no3gw(j) * f;
    p.sub_solp(s) += p.surqsolp(j) * f;
    p.sub_gwsolp(s) += p.minpgw(j) * f;
    p.sub_yorgp(s) += p.sedorgp(j) * f;
    p.sub_yorgn(s) += p.sedorgn(j) * f;
    p.sub_sedpa(s) += p.sedminpa(j) * f;
    p.sub_sedps(s) += p.sedminps(j) * f;

    if (p.irtpest > 0) {
        const int k = p.irtpest;
        p.sub_solpst(s) += p.hrupstd(k, 1, j) + p.hrupstd(k, 4, j);
        p.sub_sorpst(s) += p.hrupstd(k, 2, j);
    }
}

void quality_sums(Parm& p, int s, int j, float f) {
    const float ha = p.hru_ha(j);
    p.sub_bactp(s) += (p.bactrop + p.bactsedp) * f;
    p.sub_cbod(s) += p.cbodu(j) * 0.001f * 10.0f * ha * p.qdr(j) * p.qdfr;
    p.sub_bactlp(s) += (p.bactrolp + p.bactsedlp) * f;
    p.sub_chl(s) += 1.0e-6f * 10.0f * ha * p.qday * p.chl_a(j) * p.qdfr;
    p.sub_dox(s) += 0.001f * (p.doxq(j) * p.qdfr + (1.0f - p.qdfr) * p.soxy) * p.qdr(j) * 10.0f * ha;
    p.sub_wtmp(s) += f * p.qdr(j) * default_water_temperature(p, j);
}

void divide_by_land_share(Parm& p, int s) {
    const float land = p.subfr_nowtr(s);
    const bool has_land = land > 1.0e-6f;
    for (auto* a : {&p.sub_snom, &p.sub_sumfc, &p.sub_sw, &p.sub_sep, &p.sub_gwq, &p.sub_gwq_d,
                    &p.sub_qd, &p.sub_wyld, &p.sub_latq, &p.sub_tileq}) {
        (*a)(s) = has_land ? (*a)(s) / land : 0.0f;
    }
}

// The day's step runoff and sediment through the subbasin's unit
// hydrograph; what falls after the day's end waits in hqdsave, hsdsave.
void unit_hydrograph(Parm& p, int s) {
    const int nstep = std::min(p.nstep, kMaxSteps);
    const int nub = std::clamp(p.itb(s), 0, 3 * nstep);
    std::array<float, 4 * kMaxSteps> q;
    std::array<float, 4 * kMaxSteps> g;
    std::fill(q.begin(), q.begin() + 4 * nstep, 0.0f);
    std::fill(g.begin(), g.begin() + 4 * nstep, 0.0f);
    for (int k = 1; k <= nstep; ++k) {
        for (int m = 1; m <= nub; ++m) {
            q[k + m - 2] += p.sub_hhqd(s, k) * p.uh(s, m);
            g[k + m - 2] += p.sub_hhsedy(s, k) * p.uh(s, m);
        }
    }
    for (int m = 1; m <= nub; ++m) {
        q[m - 1] += p.hqdsave(s, m);
        g[m - 1] += p.hsdsave(s, m);
    }
    for (int k = 1; k <= nstep; ++k) {
        p.sub_hhqd(s, k) = std::max(0.0f, q[k - 1]);
        p.sub_hhsedy(s, k) = std::max(0.0f, g[k - 1]);
    }
    for (int m = 1; m <= nub; ++m) {
        p.hqdsave(s, m) = q[nstep + m - 1];
        p.hsdsave(s, m) = g[nstep + m - 1];
    }
}

void fill_location(Parm& p, int s, float area) {
    const int o = p.ihout;
    auto& v = p.varoute;
    for (int k = 1; k <= p.mvaro; ++k) v(k, o) = 0.0f;
    v(1, o) = p.sub_wtmp(s);
    v(2, o) = p.sub_wyld(s) * 10.0f * area;
    v(3, o) = p.sub_sedy(s);
    v(4, o) = p.sub_yorgn(s) * area;
    v(5, o) = (p.sub_yorgp(s) + p.sub_sedps(s) + p.sub_sedpa(s)) * area;
    v(6, o) = (p.sub_no3(s) + p.sub_latno3(s) + p.sub_tileno3(s) + p.sub_gwno3(s)) * area;
    v(7, o) = (p.sub_gwsolp(s) + p.sub_solp(s)) * area;
    v(11, o) = p.sub_solpst(s);
    v(12, o) = p.sub_sorpst(s);
    v(13, o) = p.sub_chl(s);
    v(16, o) = p.sub_cbod(s);
    v(17, o) = p.sub_dox(s);
    if (v(2, o) > kMixWater) {
        v(18, o) = p.sub_bactp(s) * area / v(2, o);
        v(19, o) = p.sub_bactlp(s) * area / v(2, o);
    }
    v(23, o) = p.sub_dsan(s);
    v(24, o) = p.sub_dsil(s);
    v(25, o) = p.sub_dcla(s);
    v(26, o) = p.sub_dsag(s);
    v(27, o) = p.sub_dlag(s);
    v(29, o) = p.sub_qd(s) * 10.0f * area;
    v(30, o) = p.sub_latq(s) * 10.0f * area;
    v(31, o) = p.sub_tileq(s) * 10.0f * area;
    v(32, o) = p.sub_gwq(s) * 10.0f * area;
}

// The day's location spread over its steps: surface runoff as routed by the
// unit hydrograph, the slow flow evenly or, with bf_flg, with the rain. The
// slow flow is all the water yield that is not surface runoff: lateral and
// tile flow and the baseflow of both aquifers (without the deep aquifer's,
// the steps would carry less water than the day).
//
// Each step carries its own sediment and the share of the day's other loads
// that its water is of the steps' water. The steps' water need not be the
// day's water yield (the unit hydrograph carries runoff from one day into
// the next; a pothole's spill and tile water come evenly over the day), so
// the shares are taken of the steps' sum: the steps' loads add up to the
// day's. A day whose steps carry no water spreads its loads evenly over
// them. Bacteria and temperature are concentrations: each step with water
// carries the day's bacteria and the step's own temperature.
void fill_steps(Parm& p, int s, float area) {
    const int o = p.ihout;
    const int nstep = std::min(p.nstep, kMaxSteps);
    const float slow = std::max(0.0f, p.sub_gwq(s) + p.sub_gwq_d(s) + p.sub_latq(s) + p.sub_tileq(s));

    float rain = 0.0f;
    for (float r : p.precipdt) rain += r;
    const bool with_rain = slow > 0.1f && rain > 0.1f;
    const float steps = static_cast<float>(nstep);

    std::array<float, kMaxSteps> q;
    float water = 0.0f;
    for (int k = 1; k <= nstep; ++k) {
        q[k - 1] = with_rain ? p.sub_hhqd(s, k) +
                                   slow * (p.precipdt(k + 1) * p.bf_flg / rain + (1.0f - p.bf_flg) / steps)
                             : p.sub_hhqd(s, k) + slow / steps;
        if (q[k - 1] > 0.0f) water += q[k - 1];
    }

    auto& h = p.hhvaroute;
    for (int k = 1; k <= nstep; ++k)
        for (int slot = 1; slot <= p.mvaro; ++slot) h(slot, o, k) = 0.0f;
    for (int k = 1; k <= nstep; ++k) {
        const bool wet = q[k - 1] > 0.0f;
        h(3, o, k) = p.sub_hhsedy(s, k);
        const float r = water > 0.0f ? (wet ? q[k - 1] / water : 0.0f) : 1.0f / steps;
        for (int slot : {4, 5, 6, 7, 11, 12, 13, 16, 17}) h(slot, o, k) = p.varoute(slot, o) * r;
        if (!wet) continue;
        h(1, o, k) = p.sub_hhwtmp(s, k);
        h(2, o, k) = q[k - 1] * 10.0f * area;
        h(18, o, k) = p.varoute(18, o);
        h(19, o, k) = p.varoute(19, o);
    }
}

void month_sums(Parm& p, int s, float area) {
    auto& m = p.submono;
    m(1, s) += p.sub_subp(s);
    m(2, s) += p.sub_snom(s);
    m(3, s) += p.sub_qd(s);
    m(4, s) += p.sub_wyld(s);
    m(5, s) += p.sub_pet(s);
    m(6, s) += p.sub_etday(s);
    m(7, s) += area > 0.0f ? p.sub_sedy(s) / area : 0.0f;
    m(8, s) += p.sub_yorgn(s);
    m(9, s) += p.sub_yorgp(s);
    m(10, s) += p.sub_no3(s);
    m(11, s) += p.sub_solp(s);
    m(12, s) += p.sub_gwq(s);
    m(13, s) += p.sub_sep(s);
    m(14, s) += p.sub_sedps(s) + p.sub_sedpa(s);
    m(15, s) += p.sub_latq(s);
    m(16, s) += p.sub_latno3(s);
    m(17, s) += p.sub_gwno3(s);
    m(18, s) += p.sub_tileno3(s);
}

void complete_subbasin(Parm& p, int s) {
    const float area = p.da_ha * p.sub_fr(s);
    divide_by_land_share(p, s);

    if (p.ievent > 0) {
        // The step water temperatures first: the structural practices read
        // them.
        for (int k = 1; k <= p.nstep; ++k) p.sub_hhwtmp(s, k) = 0.75f * p.sub_atmp(s, k) + 5.0f;
        mark_step(p, Step::distributed_bmps);
        distributed_bmps(p);
        for (int k = 1; k <= p.nstep; ++k) {
            p.sub_hhqd(s, k) += p.sub_ubnrunoff(s, k);
            p.sub_hhsedy(s, k) += p.sub_ubntss(s, k);
        }
        unit_hydrograph(p, s);
    }

    p.sub_wtmp(s) = p.sub_wyld(s) > 0.1f ? p.sub_wtmp(s) / p.sub_wyld(s) : 0.0f;
    if (p.wtmpset(s) > 0) p.sub_wtmp(s) = cal_subwtmp2(p);

    fill_location(p, s, area);
    mark_step(p, Step::sumhyd);
    sumhyd(p);
    if (p.ievent > 0) fill_steps(p, s, area);

    if (p.curyr > p.nyskip) {
        month_sums(p, s, area);
        if (p.iprint == 1) {
            mark_step(p, Step::subday);
            subday(p);
        }
    }
}

}  // namespace

void virtual_(Parm& p) {
    const int s = p.inum1;
    const int j = p.ihru;
    const float f = p.hru_fr(j);

    if ((p.iprint == 1 || p.iprint == 3) && p.curyr > p.nyskip) {
        mark_step(p, Step::hruday);
        hruday(p);  // clears the yield, row or no row
    } else {
        // A harvest's yield belongs to the day of its HRU, also when no
        // daily row shows it (warm-up years, monthly printing).
        p.yield = 0.0f;
    }
    if ((p.iprint == 1 || p.iprint == 3) && p.curyr > p.nyskip) {
        mark_step(p, Step::impndday);
        impndday(p);
    }

    water_sums(p, s, j, f);
    if (p.ievent > 0) step_sums(p, s, j, f);
    load_sums(p, s, j, f);
    quality_sums(p, s, j, f);

    if (p.iihru == p.hrutot(s)) complete_subbasin(p, s);

    p.tmpavp(j) = p.tmpav(j);
    for (auto* a : {&p.shallirr, &p.deepirr, &p.ovrlnd, &p.potflwi, &p.potsedi, &p.potsani,
                    &p.potsili, &p.potclai, &p.potsagi, &p.potlagi}) {
        (*a)(j) = 0.0f;
    }
}

}  // namespace zelk
