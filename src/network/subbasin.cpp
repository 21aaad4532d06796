// Subbasin HRU-day sequencer.
//
// subbasin walks the HRUs of subbasin inum1 (hru1 .. hru1 + hrutot - 1) and
// runs for each its HRU day, sumv and virtual_; hru_day is the fixed order
// of the land-phase, management, impoundment and practice steps of one HRU;
// the landscape tail routes a subbasin with landscape routing through its two
// routing units.
//
// Writes per HRU: tillage_days, tillage_switch (carbon model 2), icr,
// idplrot, phubase, inflpcp, sci (mm), ndcfrt, ndcpst, ndeat, etday (mm),
// qdr (mm), qdfr, qdayout (mm), aird (cleared after the sums).
#include "network/subbasin.h"

#include <algorithm>
#include <cmath>

#include "land/bacteria.h"
#include "land/carbon.h"
#include "land/erosion.h"
#include "land/evapotranspiration.h"
#include "land/groundwater.h"
#include "land/nitrogen.h"
#include "land/pesticide.h"
#include "land/phosphorus.h"
#include "land/septic.h"
#include "land/snom.h"
#include "land/soil_water.h"
#include "land/solt.h"
#include "land/surface.h"
#include "land/surfstor.h"
#include "land/weather.h"
#include "management/fertiliser.h"
#include "management/graze.h"
#include "management/irrigation.h"
#include "management/operatn.h"
#include "management/pesticide_ops.h"
#include "management/plantmod.h"
#include "management/practices.h"
#include "network/hru_steps.h"
#include "network/hydrograph_ops.h"
#include "network/routing_units.h"
#include "network/step_trace.h"
#include "network/sums.h"
#include "state/parm.h"
#include "waterbodies/field_practices.h"
#include "waterbodies/hru_ponds.h"
#include "waterbodies/pothole.h"
#include "waterbodies/urban.h"

namespace zelk {

namespace {

constexpr int kMaxRiBasins = 10;       // retention-irrigation basins per subbasin
constexpr float kRainPerMinute = 0.017f;  // mm/min above which a step counts as rain
constexpr float kPumpAfterHours = 12.0f;  // dry hours before the basins pump

}  // namespace

void subbasin(Parm& p) {
    const int s = p.inum1;
    p.ihru = p.hru1(s);
    mark_step(p, Step::sub_subbasin);
    sub_subbasin(p);
    p.iihru = 1;
    for (int n = 1; n <= p.hrutot(s); ++n) {
        // The next HRU's soil layers come from memory while this one computes.
        if (p.ihru < p.mhru) prefetch_hru_columns(p, p.ihru + 1);
        hru_day(p);
        mark_step(p, Step::sumv);
        sumv(p);
        mark_step(p, Step::virtual_);
        virtual_(p);
        p.aird(p.ihru) = 0.0f;
        p.ihru += 1;
        p.iihru += 1;
    }
    // Tomorrow's prelude refills the abstraction with today's evaporative demand.
    p.sub_petprev(s) = p.sub_pet(s);
    if (p.ils2flag(s) > 0) landscape_tail(p);
}

void sub_subbasin(Parm& p) {
    const int sb = p.inum1;
    const int nstep = p.nstep;
    // A subbasin without HRUs has no first HRU whose rain it could read: its
    // steps are dry.
    const bool has_hru = p.hrutot(sb) > 0 && p.ihru >= 1 && p.ihru <= p.mhru;

    p.ri_pmpvol.fill(0.0f);
    p.ri_totpvol.fill(0.0f);

    p.hrnopcp(sb, 0) = p.hrnopcp(sb, nstep);
    const float step_hours = static_cast<float>(p.idt) / 60.0f;
    float abst = p.sub_abstinit(sb);
    for (int k = 1; k <= nstep; ++k) {
        const float r = has_hru ? p.rainsub(p.ihru, k) : 0.0f;
        // Without a step length there is no rain intensity to speak of.
        const float per_minute = p.idt > 0 ? r / static_cast<float>(p.idt) : 0.0f;
        if (per_minute > kRainPerMinute) {
            p.hrnopcp(sb, k) = 0.0f;
            abst = std::max(0.0f, abst - r);
        } else {
            p.hrnopcp(sb, k) = p.hrnopcp(sb, k - 1) + step_hours;
            abst = std::min(p.iabstr, abst + p.sub_petprev(sb) / static_cast<float>(nstep));
        }
    }
    p.sub_abstinit(sb) = abst;
    p.abstinit = abst;

    float share = 0.0f;
    for (int n = 1; n <= kMaxRiBasins; ++n) share += p.ri_fr(sb, n);
    if (!(share > 0.0f)) return;

    const int basins = std::clamp(p.num_ri(sb), 0, kMaxRiBasins);
    float hvol[kMaxRiBasins] = {};
    for (int n = 1; n <= basins; ++n) hvol[n - 1] = p.ri_qi(sb, n);
    for (int k = 1; k <= nstep; ++k) {
        const bool pump = p.hrnopcp(sb, k) > kPumpAfterHours;
        for (int n = 1; n <= basins; ++n) {
            float& v = hvol[n - 1];
            const float losses = p.ri_qloss(sb, n, 1) + p.ri_qloss(sb, n, 2);
            if (pump) {
                const float pumped = std::min(v, p.ri_pumpv(sb, n));
                p.ri_pmpvol(n, k) = pumped;
                v -= pumped + losses;
                p.ri_totpvol(k) += pumped;
            } else {
                v -= losses;
            }
            v = std::max(0.0f, v);
        }
    }
}

bool open_water(const Parm& p, int j) {
    const int plant = p.idplt(j);
    return plant != 0 && p.cpnm(plant) == "WATR";
}

void retention_index(Parm& p, int j) {
    if (p.icn != 1 && p.icn != 2) return;
    // Without a retention parameter (no curve number formed) there is no
    // index to update.
    if (!(p.smx(j) > 0.0f)) return;
    const int sb = p.hru_sub(j);
    const float c = p.cncoef_sub(sb);
    const float old = p.sci(j);
    float v = p.pet_day * std::exp(-c * old / p.smx(j));
    v = v - p.precipday;
    v = v + p.qday;
    v = v + p.qtile;
    v = v + p.latq(j);
    v = v + p.sepbtm(j);
    v = v + old;
    if (p.icn == 2) v = std::min(v, p.smxco * p.smx(j));
    p.sci(j) = v;
}

void water_yield(Parm& p, int j) {
    float q = p.gw_q(j) + p.gw_qdeep(j);
    q = q + p.qday;
    q = q + p.latq(j);
    q = q + p.qtile;
    p.qdr(j) = std::max(0.0f, q);
    p.qdfr = p.qdr(j) > 0.0f ? p.qday / p.qdr(j) : 0.0f;
}

void hru_day(Parm& p) {
    const int j = p.ihru;
    const int sb = p.hru_sub(j);

    // 1. Tillage days of the carbon model 2.
    if (p.czelk == 2 && p.tillage_switch(j) == 1) {
        if (p.tillage_days(j) < 30) {
            p.tillage_days(j) += 1;
        } else {
            p.tillage_switch(j) = 0;
            p.tillage_days(j) = 0;
        }
    }

    // 2-4. Reset, rotation position, open water.
    mark_step(p, Step::varinit);
    varinit(p);
    if (p.icr(j) < 1) p.icr(j) = 1;
    p.idplrot(p.icr(j), j) = p.idplt(j);
    if (open_water(p, j)) {
        mark_step(p, Step::water_hru);
        water_hru(p);
        return;
    }

    // 5. Heat units.
    if (p.tmpav(j) > 0.0f && p.phutot(sb) > 0.01f) p.phubase(j) += p.tmpav(j) / p.phutot(sb);

    // 6-7. Practices, albedo, soil temperature, surface water; infiltration.
    mark_step(p, Step::schedule_ops);
    schedule_ops(p, j);
    mark_step(p, Step::albedo);
    albedo(p, j);
    mark_step(p, Step::solt);
    solt(p, j);
    mark_step(p, Step::surface);
    const float irrigation_runoff = p.qird(j);  // joins the day's runoff in surface
    surface(p, j);
    // The rain and melt that do not run off infiltrate (the irrigation
    // runoff in surfq never was part of them).
    p.inflpcp = std::max(0.0f, p.precipday - (p.surfq(j) - irrigation_runoff));

    // 8-9. Management schedule and automatic irrigation.
    if (p.yr_skip(j) == 0) {
        mark_step(p, Step::operatn);
        operatn(p);
    }
    if (p.auto_wstr(j) > 1.0e-6f && p.irrsc(j) > 2) {
        mark_step(p, Step::autoirr);
        autoirr(p, j);
    }

    // 10-11. Soil water, evapotranspiration, water table; retention index.
    mark_step(p, Step::percmain);
    surface_excess(p, j, percmain(p));
    mark_step(p, Step::etpot);
    etpot(p, ee(p.tmpav(j)));
    mark_step(p, Step::etact);
    etact(p);
    mark_step(p, Step::wattable);
    wattable(p);
    retention_index(p, j);

    // 12. Continuous fertiliser, continuous pesticide, grazing.
    if (p.icfrt(j) == 1) {
        p.ndcfrt(j) += 1;
        mark_step(p, Step::confert);
        confert(p, j);
    }
    if (p.icpst(j) == 1) {
        p.ndcpst(j) += 1;
        mark_step(p, Step::conapply);
        conapply(p, j);
    }
    if (p.igrz(j) == 1) {
        p.ndeat(j) += 1;
        mark_step(p, Step::graze);
        graze(p, j);
    }

    // 13-14. Plant growth, dormancy; evapotranspiration of the day.
    mark_step(p, Step::plantmod);
    plantmod(p);
    if (p.igro(j) == 1) {
        mark_step(p, Step::dormant);
        dormant(p);
    }
    p.etday = p.ep_day + p.es_day + p.canev;

    // 15. Soil nitrogen and carbon by the carbon model; phosphorus.
    if (p.czelk == 0) {
        mark_step(p, Step::nminrl);
        nminrl(p, j);
    }
    if (p.czelk == 1) {
        mark_step(p, Step::carbon);
        carbon(p, j);
    }
    if (p.czelk == 2) {
        mark_step(p, Step::carbon_kadu2);
        carbon_kadu2(p, j);
    }
    mark_step(p, Step::nitvol);
    nitvol(p, j);
    if (p.sol_p_model == 1) {
        mark_step(p, Step::pminrl);
        pminrl(p, j);
    } else {
        mark_step(p, Step::pminrl2);
        pminrl2(p, j);
    }

    // 16. Septic biozone.
    if (p.isep_opt(j) != 0 && p.iyr >= p.isep_iyr(j) && p.sol_tmp(p.i_sep(j), j) > 0.0f) {
        mark_step(p, Step::biozone);
        biozone(p, j);
    }

    // 17-19. Aquifers; pesticide wash-off, decay and leaching.
    mark_step(p, Step::gwmod);
    gwmod(p);
    mark_step(p, Step::gwmod_deep);
    gwmod_deep(p);
    if (p.precipday >= 2.54f) {
        mark_step(p, Step::washp);
        washp(p, j);
    }
    mark_step(p, Step::decay);
    decay(p, j);
    mark_step(p, Step::pestlch);
    pestlch(p, j);

    // 20. Loads carried by the runoff of a rain day.
    if (p.surfq(j) > 0.0f && p.peakr > 1.0e-6f && p.precipday > 0.0f) {
        mark_step(p, Step::enrsb);
        enrsb(p, j, 0);
        if (p.sedyld(j) > 0.0f) {
            mark_step(p, Step::pesty);
            pesty(p, j);
        }
        if (p.czelk == 0) {
            mark_step(p, Step::orgn);
            orgn(p, j);
        } else if (p.czelk == 1) {
            mark_step(p, Step::orgnczelk);
            orgnczelk(p, j);
        } else if (p.czelk == 2) {
            mark_step(p, Step::orgnczelk2);
            orgnczelk2(p, j);
        }
        mark_step(p, Step::psed);
        psed(p, j);
    }

    // 21. Nutrients in rain and runoff, runoff quality, bacteria.
    mark_step(p, Step::nrain);
    nrain(p, j);
    mark_step(p, Step::nlch);
    nlch(p, j);
    mark_step(p, Step::solp);
    solp(p, j);
    mark_step(p, Step::subwq);
    subwq(p);
    mark_step(p, Step::bacteria);
    bacteria(p, j);

    // 22. Urban loads.
    if (p.urblu(j) > 0) {
        if (p.ievent == 0) {
            mark_step(p, Step::urban);
            urban(p, j);
        } else {
            mark_step(p, Step::urbanhr);
            urbanhr(p, j);
        }
    }

    // 23. Lateral sediment, groundwater nutrients, lag stores.
    mark_step(p, Step::latsed);
    latsed(p, j);
    mark_step(p, Step::gwnutr);
    gwnutr(p);
    mark_step(p, Step::gw_no3);
    gw_no3(p);
    mark_step(p, Step::surfstor);
    surfstor(p, j);
    mark_step(p, Step::substor);
    substor(p);

    // 24-25. Filter strips, grassed waterway, fixed-efficiency practice.
    if (p.vfsi(j) > 0.0f) {
        mark_step(p, Step::filter);
        filter(p, j);
        if (p.filterw(j) > 0.0f) {
            mark_step(p, Step::buffer);
            buffer(p, j);
        }
    }
    if (p.vfsi(j) == 0.0f && p.filterw(j) > 0.0f) {
        mark_step(p, Step::filtw);
        filtw(p, j);
        mark_step(p, Step::buffer);
        buffer(p, j);
    }
    if (p.grwat_i(j) == 1.0f) {
        mark_step(p, Step::grass_wway);
        grass_wway(p, j);
    }
    if (p.bmp_flag(j) == 1.0f) {
        mark_step(p, Step::bmpfixed);
        bmpfixed(p, j);
    }

    // 26. Water yield.
    water_yield(p, j);

    // 27-28. Wetland, pond, pothole; urban practices with limits.
    mark_step(p, Step::wetlan);
    wetlan(p, j);
    if (p.ievent == 0) {
        mark_step(p, Step::hrupond);
        hrupond(p, j);
    } else {
        mark_step(p, Step::hrupondhr);
        hrupondhr(p, j);
    }
    if (p.pot_fr(j) > 0.0f) {
        mark_step(p, Step::pothole);
        pothole(p, j);
    }
    if (p.sed_con(j) + p.soln_con(j) + p.solp_con(j) + p.orgn_con(j) + p.orgp_con(j) > 1.0e-6f) {
        mark_step(p, Step::urb_bmp);
        urb_bmp(p, j);
    }

    // 29. Water use, balance, the day's runoff kept.
    mark_step(p, Step::watuse);
    watuse(p);
    mark_step(p, Step::watbal);
    watbal(p);
    p.qdayout(j) = p.qday;
}

void water_hru(Parm& p) {
    const int j = p.ihru;
    p.albday = 0.08f;
    // Evaporation from a water surface (Priestley-Taylor, coefficient 1.28):
    // net radiation with albedo 0.08, latent heat 2.44 MJ/kg, d the slope of
    // the saturation vapour pressure curve at the mean air temperature.
    const float t = p.tmpav(j) + 273.15f;
    const float d = std::exp(21.255f - 5304.0f / t) * 5304.0f / (t * t);
    p.pet_day = p.hru_ra(j) * 0.92f / 2.44f * 1.28f * d / (d + 0.68f);
    p.etday = 0.7f * p.pet_day;
}

void watbal(Parm& p) { (void)p; }

void landscape_tail(Parm& p) {
    const int s = p.inum1;
    const int n = p.hrutot(s);
    const int first = p.hru1(s);
    const int l0 = p.mhyd_bsn + 4 * (s - 1);

    // Each operation is recorded in the command table at the entry of its
    // output location (the entry's code is left as it is).
    auto record = [&p](int l, bool with_inum3) {
        p.inum1s(l) = p.inum1;
        p.inum2s(l) = p.inum2;
        p.ihouts(l) = l;
        if (with_inum3) p.inum3s(l) = p.inum3;
    };

    // The shares of the two units: the HRUs outside landscape routing make
    // routing unit 1, those with it routing unit 2, each HRU whole.
    landscape_units(p, s);

    // Routing unit 1 into L0.
    p.isub = s;
    p.inum2 = s;
    p.inum1 = 1;
    p.ihout = l0;
    mark_step(p, Step::routeunit);
    routeunit(p);
    mark_step(p, Step::sumhyd);
    sumhyd(p);
    record(l0, false);

    // Routing unit 2 into L0 + 1.
    p.ihout = l0 + 1;
    p.inum1 = 2;
    mark_step(p, Step::routeunit);
    routeunit(p);
    mark_step(p, Step::sumhyd);
    sumhyd(p);
    record(l0 + 1, false);

    // L0 routed across routing unit 2 into L0 + 2.
    p.inum2 = l0;
    p.ihout = l0 + 2;
    p.inum1 = 2;
    p.inum3 = s;
    p.rnum1 = 1.0f;
    float k = 0.0f, ovsl = 0.0f, ovs = 0.0f;
    for (int m = 1; m <= n; ++m) {
        const int h = first + m - 1;
        k += p.usle_k(h) * p.hru_rufr(2, m);
        ovsl += p.slsubbsn(h) / static_cast<float>(n);
        ovs += p.hru_slp(h) / static_cast<float>(n);
    }
    p.ru_k(s, 2) = k;
    p.ru_ovsl(s, 2) = ovsl;
    p.ru_ovs(s, 2) = ovs;
    p.ru_ktc(s, 2) = 50.0f;
    // A unit without slope length has no area term to form.
    p.ru_a(s, 2) = ovsl > 0.0f ? p.daru_km(s, 1) / ovsl : 0.0f;
    mark_step(p, Step::routels);
    routels(p, 1);
    mark_step(p, Step::sumhyd);
    sumhyd(p);
    record(l0 + 2, true);

    // The two units added into L0 + 3, which becomes location S.
    p.inum1 = l0 + 2;
    p.inum2 = l0 + 1;
    p.ihout = l0 + 3;
    mark_step(p, Step::addh);
    addh(p);
    mark_step(p, Step::sumhyd);
    sumhyd(p);
    record(l0 + 3, false);
    for (int slot = 1; slot <= p.mvaro; ++slot) p.varoute(slot, s) = p.varoute(slot, l0 + 3);
}

}  // namespace zelk
