// The HRU-day sequence and the subbasin day: the order of the steps with
// their branches (recorded through the step trace, with stand-ins setting
// what a routine still to come would set), the small steps worked by hand,
// the prelude and the landscape routing tail.
#include <gtest/gtest.h>

#include <cmath>

#include "land/soil_factors.h"
#include "network/network_fixture.h"
#include "network/subbasin.h"

namespace zelk {
namespace {

using test::is;
using test::small_basin;
using test::start_trace;
using test::trace_text;
using test::traced;

// One HRU day of HRU 1 (subbasin 1), traced.
void run_hru_day(Parm& p, void (*stand_in)(Parm&, int) = nullptr) {
    p.inum1 = 1;
    p.ihru = 1;
    p.iihru = 1;
    start_trace(p, stand_in);
    hru_day(p);
}

TEST(HruDay, AQuietDayTakesTheStepsInTheirOrder) {
    ZELK_NEEDS_STEP_TRACE();
    auto p = small_basin();
    run_hru_day(*p);
    EXPECT_EQ(trace_text(*p),
              "varinit schedule_ops albedo solt surface operatn percmain etpot etact wattable "
              "plantmod nminrl nitvol pminrl2 gwmod gwmod_deep decay pestlch "
              "nrain nlch solp subwq bacteria latsed gwnutr gw_no3 surfstor substor "
              "wetlan hrupond watuse watbal");
}

TEST(HruDay, EveryBranchTakenFallsInItsPlace) {
    ZELK_NEEDS_STEP_TRACE();
    auto p = small_basin();
    const int j = 1;
    p->czelk = 2;
    p->auto_wstr(j) = 0.5f;
    p->irrsc(j) = 3;
    p->icfrt(j) = 1;  // ten-day periods of continuous fertiliser, pesticide
    p->fert_days(j) = 10;
    p->icpst(j) = 1;
    p->pest_days(j) = 10;
    p->grz_days(j) = 10;  // and of grazing
    p->igrz(j) = 1;
    p->igro(j) = 1;
    p->idplt(j) = 1;  // a growing perennial of the plant database
    p->cpnm(1) = "PAST";
    p->idc(1) = 6;
    p->sol_p_model = 1;
    p->isep_opt(j) = 1;
    p->isep_iyr(j) = 2001;
    p->i_sep(j) = 2;
    p->bio_bd(j) = 1000.0f;  // the septic reader's default biomass density
    p->isep_typ(j) = 1;      // a septic system type of the database
    // The septic system needs a soil: three layers to 10, 300 and 1000 mm.
    p->sol_nly(j) = 3;
    const float z[] = {10.0f, 300.0f, 1000.0f};
    for (int ly = 1; ly <= 3; ++ly) {
        p->sol_z(ly, j) = z[ly - 1];
        p->sol_por(ly, j) = 0.45f;
        p->sol_bd(ly, j) = 1.4f;
    }
    soil_factors(*p, j);
    p->sol_tmp(2, j) = 4.0f;
    p->subp(j) = 10.0f;  // precipday
    p->urblu(j) = 1;
    p->vfsi(j) = 1.0f;
    p->filterw(j) = 2.0f;
    p->grwat_i(j) = 1.0f;
    p->bmp_flag(j) = 1.0f;
    p->pot_fr(j) = 0.3f;
    p->sed_con(j) = 1.0f;
    p->tmpav(j) = 10.0f;  // the rain stays rain
    // The day's runoff, peak rate and sediment, as the surface routine would
    // leave them.
    run_hru_day(*p, [](Parm& q, int s) {
        if (!is(s, Step::operatn)) return;
        q.surfq(1) = 3.0f;
        q.peakr = 0.5f;
        q.sedyld(1) = 1.0f;
    });
    EXPECT_EQ(trace_text(*p),
              "varinit schedule_ops albedo solt surface operatn autoirr percmain etpot etact wattable "
              "confert conapply graze plantmod dormant carbon_kadu2 nitvol pminrl biozone "
              "gwmod gwmod_deep washp decay pestlch enrsb pesty orgnczelk2 psed "
              "nrain nlch solp subwq bacteria urban latsed gwnutr gw_no3 surfstor substor "
              "filter buffer grass_wway bmpfixed wetlan hrupond pothole urb_bmp watuse watbal");
    // The period counters moved before their routines ran.
    EXPECT_EQ(p->ndcfrt(j), 1);
    EXPECT_EQ(p->ndcpst(j), 1);
    EXPECT_EQ(p->ndeat(j), 1);
}

TEST(HruDay, TheCarbonModelChoosesTheNitrogenAndOrganicRoutines) {
    ZELK_NEEDS_STEP_TRACE();
    struct Case {
        int czelk;
        Step mineral, organic;
    };
    const Case cases[] = {{0, Step::nminrl, Step::orgn},
                          {1, Step::carbon, Step::orgnczelk},
                          {2, Step::carbon_kadu2, Step::orgnczelk2}};
    const Step all[] = {Step::nminrl, Step::carbon, Step::carbon_kadu2,
                        Step::orgn,   Step::orgnczelk, Step::orgnczelk2};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.czelk);
        auto p = small_basin();
        p->czelk = c.czelk;
        p->subp(1) = 5.0f;
        p->tmpav(1) = 10.0f;
        run_hru_day(*p, [](Parm& q, int s) {
            if (!is(s, Step::operatn)) return;
            q.surfq(1) = 2.0f;
            q.peakr = 1.0f;
        });
        for (Step s : all) EXPECT_EQ(traced(*p, s), s == c.mineral || s == c.organic) << step_name(s);
    }
    // Each carbon test reads the model as the previous routine left it.
    auto p = small_basin();
    p->czelk = 1;
    run_hru_day(*p, [](Parm& q, int s) {
        if (is(s, Step::carbon)) q.czelk = 2;
    });
    EXPECT_TRUE(traced(*p, Step::carbon));
    EXPECT_TRUE(traced(*p, Step::carbon_kadu2));
}

TEST(HruDay, SubDailyRunsTakeTheStepwiseUrbanAndPondRoutines) {
    ZELK_NEEDS_STEP_TRACE();
    for (int ievent : {0, 1}) {
        auto p = small_basin();
        p->ievent = ievent;
        p->urblu(1) = 2;
        run_hru_day(*p);
        EXPECT_EQ(traced(*p, Step::urban), ievent == 0);
        EXPECT_EQ(traced(*p, Step::urbanhr), ievent == 1);
        EXPECT_EQ(traced(*p, Step::hrupond), ievent == 0);
        EXPECT_EQ(traced(*p, Step::hrupondhr), ievent == 1);
    }
    // Without an urban land type neither urban routine runs.
    auto p = small_basin();
    run_hru_day(*p);
    EXPECT_FALSE(traced(*p, Step::urban) || traced(*p, Step::urbanhr));
}

// The filter strip steps, from "filter" to the waterway.
std::string filter_steps(const Parm& p) {
    const std::string t = trace_text(p);
    const auto a = t.find("substor ") + 8;
    const auto b = t.find("wetlan");
    return t.substr(a, b - a);
}

TEST(HruDay, FilterStripsByTheirSwitchAndWidth) {
    ZELK_NEEDS_STEP_TRACE();
    struct Case {
        float vfsi, filterw;
        bool filter_ends_strip;  // the filter routine leaves vfsi at 0
        const char* steps;
    };
    const Case cases[] = {
        {0.0f, 0.0f, false, ""},
        {1.0f, 0.0f, false, "filter "},
        {1.0f, 2.0f, false, "filter buffer "},
        {0.0f, 2.0f, false, "filtw buffer "},
        // vfsi is read again after the filter routine.
        {1.0f, 2.0f, true, "filter buffer filtw buffer "},
        {-1.0f, 2.0f, false, ""},
    };
    for (const Case& c : cases) {
        auto p = small_basin();
        p->vfsi(1) = c.vfsi;
        p->filterw(1) = c.filterw;
        if (c.filter_ends_strip) {
            run_hru_day(*p, [](Parm& q, int s) {
                if (is(s, Step::filter)) q.vfsi(1) = 0.0f;
            });
        } else {
            run_hru_day(*p);
        }
        EXPECT_EQ(filter_steps(*p), c.steps) << c.vfsi << " " << c.filterw;
    }
}

TEST(HruDay, GatesOfTheRunoffDayWashOffAndManagement) {
    ZELK_NEEDS_STEP_TRACE();
    struct Case {
        const char* what;
        float subp, surfq, peak, sed;
        bool runoff, pesty, washp;
    };
    const Case cases[] = {
        {"rain and runoff", 2.54f, 1.0f, 0.1f, 1.0f, true, true, true},
        {"no sediment", 2.53f, 1.0f, 0.1f, 0.0f, true, false, false},
        {"peak rate too small", 5.0f, 1.0f, 1.0e-6f, 1.0f, false, false, true},
        {"snowmelt runoff without rain", 0.0f, 1.0f, 0.1f, 1.0f, false, false, false},
        {"no runoff", 5.0f, 0.0f, 0.1f, 1.0f, false, false, true},
    };
    static const Case* now = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = small_basin();
        p->subp(1) = c.subp;
        p->tmpav(1) = 10.0f;  // the rain stays rain
        now = &c;
        // The runoff, peak rate and sediment of the day as the surface
        // routine would leave them.
        run_hru_day(*p, [](Parm& q, int s) {
            if (!is(s, Step::operatn)) return;
            q.surfq(1) = now->surfq;
            q.peakr = now->peak;
            q.sedyld(1) = now->sed;
        });
        EXPECT_EQ(traced(*p, Step::enrsb), c.runoff);
        EXPECT_EQ(traced(*p, Step::psed), c.runoff);
        EXPECT_EQ(traced(*p, Step::pesty), c.pesty);
        EXPECT_EQ(traced(*p, Step::washp), c.washp);
    }
    // Management waits at an end-of-year row; irrigation sources 1 and 2 are
    // served by the reach and reservoir commands; no trigger, no irrigation.
    struct Gate {
        int yr_skip, irrsc;
        float wstr;
        bool operatn, autoirr;
    };
    const Gate gates[] = {{1, 3, 0.5f, false, true}, {0, 2, 0.5f, true, false}, {0, 5, 1.0e-6f, true, false}};
    for (const Gate& g : gates) {
        auto p = small_basin();
        p->yr_skip(1) = g.yr_skip;
        p->irrsc(1) = g.irrsc;
        p->auto_wstr(1) = g.wstr;
        run_hru_day(*p);
        EXPECT_EQ(traced(*p, Step::operatn), g.operatn);
        EXPECT_EQ(traced(*p, Step::autoirr), g.autoirr);
    }
}

TEST(HruDay, AnOpenWaterHruEndsItsDayAfterTheWaterSurface) {
    auto p = small_basin();
    p->idplt(1) = 3;
    p->cpnm(3) = "WATR";
    p->tmpav(1) = 20.0f;
    p->hru_ra(1) = 20.0f;
    p->phutot(1) = 1000.0f;
    p->qdayout(1) = 2.5f;
    p->qdr(1) = 1.25f;
    p->subp(1) = 7.0f;
    run_hru_day(*p);
#ifdef ZELK_STEP_TRACE
    EXPECT_EQ(trace_text(*p), "varinit water_hru");
#endif
    // T = 293.15 K, d = exp(21.255 - 5304 / T) x 5304 / T^2 = 1.457498;
    // pet = 20 x 0.92 / 2.44 x 1.28 x d / (d + 0.68) = 6.581732 mm.
    EXPECT_FLOAT_EQ(p->albday, 0.08f);
    EXPECT_NEAR(p->pet_day, 6.581732f, 2e-5f);
    EXPECT_NEAR(p->etday, 0.7f * 6.581732f, 2e-5f);
    EXPECT_EQ(p->precipday, 7.0f);  // from the reset
    // Nothing of the land day: heat units, yield and runoff keep their values.
    EXPECT_EQ(p->phubase(1), 0.0f);
    EXPECT_EQ(p->qdayout(1), 2.5f);
    EXPECT_EQ(p->qdr(1), 1.25f);
    // A plant number of 0 is never open water, whatever the table holds.
    p->idplt(1) = 0;
    EXPECT_FALSE(open_water(*p, 1));
}

TEST(HruDay, HeatUnitsRotationAndTillageDays) {
    auto p = small_basin();
    const int j = 1;
    p->tmpav(j) = 10.0f;
    p->phutot(1) = 2000.0f;
    p->icr(j) = 0;
    p->idplt(j) = 1;  // the plant database's only entry
    p->czelk = 2;
    p->tillage_switch(j) = 1;
    p->tillage_days(j) = 29;
    run_hru_day(*p);
    EXPECT_FLOAT_EQ(p->phubase(j), 10.0f / 2000.0f);
    EXPECT_EQ(p->icr(j), 1);
    EXPECT_EQ(p->idplrot(1, j), 1);
    EXPECT_EQ(p->tillage_days(j), 30);
    EXPECT_EQ(p->tillage_switch(j), 1);
    run_hru_day(*p);  // the 30th day ends the tillage effect
    EXPECT_EQ(p->tillage_switch(j), 0);
    EXPECT_EQ(p->tillage_days(j), 0);

    // A cold day, or a subbasin with too few heat units, adds none.
    for (auto [t, phu] : {std::pair{0.0f, 2000.0f}, std::pair{10.0f, 0.01f}}) {
        auto q = small_basin();
        q->tmpav(j) = t;
        q->phutot(1) = phu;
        run_hru_day(*q);
        EXPECT_EQ(q->phubase(j), 0.0f);
    }
}

TEST(RetentionIndex, PlantEvapotranspirationMethodWithItsCap) {
    // c = 1, sci = 50, smx = 100: 5 exp(-0.5) = 3.032653;
    // 3.032653 - 20 + 6 + 1 + 2 + 3 + 50 = 45.032653 mm.
    auto setup = [](int icn) {
        auto p = small_basin();
        p->icn = icn;
        p->smxco = 0.4f;
        p->cncoef_sub(1) = 1.0f;
        p->sci(1) = 50.0f;
        p->smx(1) = 100.0f;
        p->pet_day = 5.0f;
        p->precipday = 20.0f;
        p->qday = 6.0f;
        p->qtile = 1.0f;
        p->latq(1) = 2.0f;
        p->sepbtm(1) = 3.0f;
        return p;
    };
    auto p1 = setup(1);
    retention_index(*p1, 1);
    EXPECT_NEAR(p1->sci(1), 45.032653f, 1e-4f);
    // icn 2: capped at smxco x smx = 40 mm.
    auto p2 = setup(2);
    retention_index(*p2, 1);
    EXPECT_FLOAT_EQ(p2->sci(1), 40.0f);
    p2 = setup(2);
    p2->smxco = 0.5f;  // 45.03 is below the cap of 50
    retention_index(*p2, 1);
    EXPECT_NEAR(p2->sci(1), 45.032653f, 1e-4f);
    // Other methods leave the index; no retention parameter, no update.
    auto p0 = setup(0);
    retention_index(*p0, 1);
    EXPECT_EQ(p0->sci(1), 50.0f);
    auto pz = setup(1);
    pz->smx(1) = 0.0f;
    retention_index(*pz, 1);
    EXPECT_EQ(pz->sci(1), 50.0f);
}

// Values of the day as the land-phase routines would leave them: runoff,
// flows, PET. Each is set at the mark after its routine, once the routine
// (which finds an empty HRU) has run.
void land_stand_in(Parm& q, int s) {
    const int j = q.ihru;
    const float k = static_cast<float>(j);  // HRU 2 gets other values than HRU 1
    if (is(s, Step::percmain)) q.qday = 6.0f / k;  // after surface
    if (is(s, Step::etpot)) {                      // after percmain
        q.latq(j) = 1.0f * k;
        q.qtile = 1.0f;
        q.sepbtm(j) = 3.0f;
    }
    if (is(s, Step::etact)) q.pet_day = 5.0f;  // after etpot
    if (is(s, Step::decay)) {                  // after the aquifers
        q.gw_q(j) = 1.5f;
        q.gw_qdeep(j) = 0.5f;
    }
    if (is(s, Step::substor)) q.sedyld(j) = 2.0f * k;  // after surfstor
}

TEST(HruDay, RetentionIndexAndWaterYieldUseTheDayAsItStands) {
    ZELK_NEEDS_STEP_TRACE();
    auto p = small_basin();
    p->icn = 1;
    p->cncoef_sub(1) = 1.0f;
    p->sci(1) = 50.0f;
    p->smx(1) = 100.0f;
    // 10 mm of rain on a warm day, all within the initial abstraction
    // 0.2 x 50 mm of the day's curve number.
    p->subp(1) = 10.0f;
    p->tmpav(1) = 10.0f;
    p->tmx(1) = 15.0f;
    p->sol_tmp(2, 1) = 10.0f;  // the soil is not frozen
    run_hru_day(*p, land_stand_in);
    // With the day's PET 5, rain 10, runoff 6, tile 1, lateral 1 and
    // percolation 3 mm: 3.032653 - 10 + 6 + 1 + 1 + 3 + 50 = 54.032653 mm.
    EXPECT_NEAR(p->sci(1), 54.032653f, 1e-4f);
    // qdr = 1.5 + 0.5 + 6 + 1 + 1 = 10 mm (the lag store passes the flows
    // on whole); qdfr = 6 / 10.
    EXPECT_FLOAT_EQ(p->qdr(1), 10.0f);
    EXPECT_FLOAT_EQ(p->qdfr, 0.6f);
    EXPECT_FLOAT_EQ(p->qdayout(1), 6.0f);
    EXPECT_FLOAT_EQ(p->inflpcp, 10.0f);  // no runoff generated
}

TEST(HruDay, IrrigationRunoffTakesNothingFromTheRainThatInfiltrates) {
    // 10 mm of rain below the initial abstraction (as above), and 2 mm of
    // yesterday's irrigation that run off today: the runoff is the 2 mm,
    // and all 10 mm of rain infiltrate.
    auto p = small_basin();
    p->icn = 1;
    p->sci(1) = 50.0f;
    p->smx(1) = 100.0f;
    p->subp(1) = 10.0f;
    p->tmpav(1) = 10.0f;
    p->tmx(1) = 15.0f;
    p->sol_tmp(2, 1) = 10.0f;
    p->qird(1) = 2.0f;
    run_hru_day(*p);
    EXPECT_FLOAT_EQ(p->surfq(1), 2.0f);
    EXPECT_FLOAT_EQ(p->inflpcp, 10.0f);
    EXPECT_EQ(p->qird(1), 0.0f);
}

TEST(WaterYield, NeverNegativeAndWithoutYieldNoSurfaceShare) {
    auto p = small_basin();
    p->gw_q(1) = -20.0f;
    p->qday = 3.0f;
    water_yield(*p, 1);
    EXPECT_EQ(p->qdr(1), 0.0f);
    EXPECT_EQ(p->qdfr, 0.0f);
}

TEST(Subbasin, TwoHrusAreSummedByTheirShares) {
    auto p = small_basin();
    p->inum1 = 1;
    p->ihout = 5;
    start_trace(*p, land_stand_in);
    subbasin(*p);
    // HRU 1 (share 0.25): qday 6, latq 1, qdr 1.5 + 0.5 + 6 + 1 + 1 = 10;
    // HRU 2 (share 0.75): qday 3, latq 2, qdr 1.5 + 0.5 + 3 + 2 + 1 = 8.
#ifdef ZELK_STEP_TRACE
    EXPECT_FLOAT_EQ(p->sub_qd(1), 0.25f * 6.0f + 0.75f * 3.0f);     // 3.75 mm
    EXPECT_FLOAT_EQ(p->sub_latq(1), 0.25f * 1.0f + 0.75f * 2.0f);   // 1.75 mm
    EXPECT_FLOAT_EQ(p->sub_wyld(1), 0.25f * 10.0f + 0.75f * 8.0f);  // 8.5 mm
    EXPECT_FLOAT_EQ(p->sub_pet(1), 5.0f);
    EXPECT_FLOAT_EQ(p->sub_sep(1), 3.0f);
    // Sediment is a plain sum of tons: 2 + 4.
    EXPECT_FLOAT_EQ(p->sub_sedy(1), 6.0f);
    // The location over 100 ha: water 8.5 mm = 8500 m3, surface part 3750,
    // lateral 1750, tile 1000, groundwater 1500 m3; sediment 6 t.
    EXPECT_FLOAT_EQ(p->varoute(2, 5), 8500.0f);
    EXPECT_FLOAT_EQ(p->varoute(29, 5), 3750.0f);
    EXPECT_FLOAT_EQ(p->varoute(30, 5), 1750.0f);
    EXPECT_FLOAT_EQ(p->varoute(31, 5), 1000.0f);
    EXPECT_FLOAT_EQ(p->varoute(32, 5), 1500.0f);
    EXPECT_FLOAT_EQ(p->varoute(3, 5), 6.0f);
    EXPECT_FLOAT_EQ(p->shyd(1, 5), 8500.0f);
#endif
    EXPECT_EQ(p->ihru, 3);  // one past the subbasin's last HRU
    // Tomorrow's prelude refills the abstraction with today's PET.
    EXPECT_FLOAT_EQ(p->sub_petprev(1), p->sub_pet(1));
}

TEST(Subbasin, ASubbasinWithoutHrusFillsNothing) {
    auto p = small_basin();
    p->hrutot(1) = 0;
    p->hru1(1) = 0;
    p->sub_hru(1) = p->mhru + 1;
    p->varoute(2, 5) = 42.0f;
    p->inum1 = 1;
    p->ihout = 5;
    subbasin(*p);
    EXPECT_EQ(p->varoute(2, 5), 42.0f);
    EXPECT_EQ(p->ihru, 0);
}

TEST(Subbasin, IrrigationOfTheDayIsClearedAfterTheSums) {
    auto p = small_basin();
    p->aird(1) = 4.0f;
    p->aird(2) = 6.0f;
    p->inum1 = 1;
    p->ihout = 5;
    subbasin(*p);
    EXPECT_EQ(p->aird(1), 0.0f);
    EXPECT_EQ(p->aird(2), 0.0f);
}

// --- prelude

std::unique_ptr<Parm> hourly_basin(int subbasins = 1) {
    test::BasinSize z;
    z.steps = 24;
    z.subbasins = subbasins;
    z.hrus = 2 * subbasins;
    auto p = small_basin(z);
    p->iabstr = 2.0f;
    for (int s = 1; s <= subbasins; ++s) {
        p->sub_abstinit(s) = 2.0f;
        p->sub_petprev(s) = 2.4f;  // 0.1 mm a step
        p->hrnopcp(s, 24) = 100.0f;
    }
    return p;
}

void prelude(Parm& p, int s) {
    p.inum1 = s;
    p.ihru = p.hru1(s);
    sub_subbasin(p);
}

TEST(SubSubbasin, HoursSinceRainAndTheInitialAbstractionOfEachSubbasin) {
    auto p = hourly_basin(2);
    p->hrnopcp(1, 24) = 5.0f;
    // 1.0 mm in an hour is 0.0167 mm/min, not rain; 1.1 mm is.
    p->rainsub(1, 3) = 1.0f;
    p->rainsub(1, 20) = 1.1f;
    prelude(*p, 1);
    EXPECT_EQ(p->hrnopcp(1, 0), 5.0f);
    EXPECT_EQ(p->hrnopcp(1, 3), 8.0f);
    EXPECT_EQ(p->hrnopcp(1, 19), 24.0f);
    EXPECT_EQ(p->hrnopcp(1, 20), 0.0f);
    EXPECT_EQ(p->hrnopcp(1, 24), 4.0f);
    // Full (2 mm) until step 20, then 2 - 1.1 = 0.9 and four steps of 0.1.
    EXPECT_NEAR(p->abstinit, 1.3f, 1e-5f);
    EXPECT_NEAR(p->sub_abstinit(1), 1.3f, 1e-5f);
    // The next subbasin had no rain: its abstraction is its own, still full.
    prelude(*p, 2);
    EXPECT_EQ(p->abstinit, 2.0f);
    EXPECT_EQ(p->hrnopcp(2, 24), 124.0f);
    // The next day subbasin 1 goes on from where it stopped.
    p->rainsub(1, 3) = 0.0f;
    p->rainsub(1, 20) = 0.0f;
    p->sub_petprev(1) = 0.0f;
    prelude(*p, 1);
    EXPECT_NEAR(p->abstinit, 1.3f, 1e-5f);
    EXPECT_EQ(p->hrnopcp(1, 0), 4.0f);
}

TEST(SubSubbasin, RetentionIrrigationBasinsPumpAfterTwelveDryHours) {
    auto p = hourly_basin();
    p->ri_fr(1, 1) = 0.5f;
    p->num_ri(1) = 1;
    p->ri_qi(1, 1) = 100.0f;
    p->ri_pumpv(1, 1) = 30.0f;
    p->ri_qloss(1, 1, 1) = 5.0f;
    p->ri_qloss(1, 1, 2) = 5.0f;
    p->ri_pmpvol(1, 5) = 99.0f;  // yesterday's
    // Long since the last rain: pump 30, 30, then the 20 left
    // (100 - 40 = 60, 60 - 40 = 20, 20 - 30 < 0 -> 0), then nothing.
    prelude(*p, 1);
    EXPECT_EQ(p->ri_totpvol(1), 30.0f);
    EXPECT_EQ(p->ri_totpvol(2), 30.0f);
    EXPECT_EQ(p->ri_totpvol(3), 20.0f);
    EXPECT_EQ(p->ri_totpvol(4), 0.0f);
    EXPECT_EQ(p->ri_pmpvol(1, 5), 0.0f);
    // Rain in the first hour: the basins pump again after 13 dry hours
    // (step 14 ends 13 hours later), from 100 - 13 x 2 m3 of losses.
    p->rainsub(1, 1) = 5.0f;
    p->ri_qloss(1, 1, 1) = 1.0f;
    p->ri_qloss(1, 1, 2) = 1.0f;
    prelude(*p, 1);
    EXPECT_EQ(p->ri_totpvol(13), 0.0f);
    EXPECT_EQ(p->ri_totpvol(14), 30.0f);
    // A subbasin without basin shares pumps nothing.
    p->ri_fr(1, 1) = 0.0f;
    prelude(*p, 1);
    EXPECT_EQ(p->ri_totpvol(14), 0.0f);
}

TEST(SubSubbasin, WithoutAStepLengthNoStepCountsAsRain) {
    auto p = small_basin();  // a daily run: idt 0, the table's two steps
    p->nstep = 2;
    p->iabstr = 2.0f;
    p->sub_abstinit(1) = 1.0f;
    p->sub_petprev(1) = 2.0f;
    p->rainsub(1, 1) = 10.0f;
    prelude(*p, 1);
    // Two steps of the table, each refilling 2 / 2 mm: back to 2.
    EXPECT_EQ(p->abstinit, 2.0f);
    // The clock of dry hours does not move (it starts long since the rain).
    EXPECT_EQ(p->hrnopcp(1, 1), 100.0f);
}

TEST(Subbasin, TheStructuralPracticesSeeTheStepWaterTemperatures) {
    ZELK_NEEDS_STEP_TRACE();
    auto p = hourly_basin();
    p->inum1 = 1;
    p->ihout = 5;
    for (int j = 1; j <= 2; ++j) {
        p->tmx(j) = 20.0f;
        p->tmn(j) = 8.0f;
        p->tmpav(j) = 14.0f;
    }
    // At 15:00 the air of both HRUs is at its highest, 20 deg C: the step's
    // water is at 0.75 x 20 + 5 = 20 deg C when the practices take it.
    static float seen = 0.0f;
    start_trace(*p, [](Parm& q, int s) {
        if (is(s, Step::distributed_bmps)) seen = q.sub_hhwtmp(1, 15);
    });
    subbasin(*p);
    EXPECT_FLOAT_EQ(seen, 20.0f);
    EXPECT_FLOAT_EQ(p->sub_hhwtmp(1, 15), 20.0f);
}

// --- landscape routing tail

TEST(LandscapeTail, SubbasinThreeUsesLocationsAfterTheCommandsAndFillsItsOwnNumber) {
    ZELK_NEEDS_STEP_TRACE();
    test::BasinSize z;
    z.subbasins = 3;
    z.hrus = 6;
    z.locations = 60;
    auto p = small_basin(z);
    p->mhyd_bsn = 40;
    // Subbasin 3: HRU 5 (25 ha) upslope, HRU 6 (75 ha) routed by landscape.
    p->ils2flag(3) = 1;
    p->ils2(6) = 1;
    p->icodes(48) = 0;  // entries 48..51 keep their codes
    p->icodes(51) = 7;
    for (int h = 5; h <= 6; ++h) {
        p->slsubbsn(h) = 50.0f;
        p->hru_slp(h) = 0.02f;
    }
    p->usle_k(6) = 0.3f;
    p->inum1 = 3;
    p->ihout = 7;
    // The HRUs' baseflow of the day, 2 and 4 mm, as the aquifer routine
    // would leave it.
    start_trace(*p, [](Parm& q, int s) {
        if (is(s, Step::decay)) q.gw_q(q.ihru) = q.ihru == 5 ? 2.0f : 4.0f;
    });
    subbasin(*p);
#ifdef ZELK_STEP_TRACE
    const std::string t = trace_text(*p);
    EXPECT_EQ(t.substr(t.rfind("virtual_")),
              "virtual_ sumhyd routeunit sumhyd routeunit sumhyd routels sumhyd addh sumhyd");
#endif
    // L0 = 40 + 4 x 2 = 48. Unit 1 (HRU 5): 2 mm x 10 x 25 ha = 500 m3 of
    // groundwater flow; unit 2 (HRU 6): 4 x 10 x 75 = 3000 m3.
    EXPECT_FLOAT_EQ(p->varoute(2, 49), 3000.0f);
    EXPECT_FLOAT_EQ(p->shyd(1, 48), 500.0f);
    // The upslope groundwater recharges HRU 6's aquifer, 500 / (10 x 75) mm,
    // and crosses no further: 49 + 50 = 3000 m3 into 51, copied into 3.
    EXPECT_FLOAT_EQ(p->gwq_ru(6), 500.0f / 750.0f);
    EXPECT_EQ(p->varoute(2, 50), 0.0f);
    EXPECT_FLOAT_EQ(p->varoute(2, 51), 3000.0f);
    EXPECT_FLOAT_EQ(p->varoute(2, 3), 3000.0f);
    EXPECT_FLOAT_EQ(p->shyd(1, 51), 3000.0f);
    EXPECT_EQ(p->varoute(32, 48), 0.0f);  // the flow parts of the routed location are taken
    // The subbasin's own location was filled as usual: 0.25 x 2 + 0.75 x 4
    // = 3.5 mm over 100 ha.
    EXPECT_FLOAT_EQ(p->varoute(2, 7), 3500.0f);
    // Entries 48..51 record the operations (not their codes).
    const int e1[] = {1, 2, 2, 50}, e2[] = {3, 3, 48, 49};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(p->inum1s(48 + k), e1[k]);
        EXPECT_EQ(p->inum2s(48 + k), e2[k]);
        EXPECT_EQ(p->ihouts(48 + k), 48 + k);
    }
    EXPECT_EQ(p->inum3s(50), 3);
    EXPECT_EQ(p->icodes(48), 0);
    EXPECT_EQ(p->icodes(51), 7);
    // The two units: each HRU whole in the unit of its kind.
    EXPECT_FLOAT_EQ(p->daru_km(3, 1), 0.25f);
    EXPECT_FLOAT_EQ(p->daru_km(3, 2), 0.75f);
    EXPECT_EQ(p->hru_rufr(1, 1), 1.0f);
    EXPECT_EQ(p->hru_rufr(2, 1), 0.0f);
    EXPECT_EQ(p->hru_rufr(1, 2), 0.0f);
    EXPECT_EQ(p->hru_rufr(2, 2), 1.0f);
    EXPECT_FLOAT_EQ(p->ru_k(3, 2), 0.3f);
    EXPECT_FLOAT_EQ(p->ru_ovsl(3, 2), 50.0f);
    EXPECT_FLOAT_EQ(p->ru_ovs(3, 2), 0.02f);
    EXPECT_FLOAT_EQ(p->ru_ktc(3, 2), 50.0f);
    EXPECT_FLOAT_EQ(p->ru_a(3, 2), 0.25f / 50.0f);
    // The current command holds the tail's last values.
    EXPECT_EQ(p->ihout, 51);
    EXPECT_EQ(p->inum1, 50);
    EXPECT_EQ(p->inum2, 49);
    EXPECT_EQ(p->isub, 3);
    EXPECT_EQ(p->rnum1, 1.0f);
}

}  // namespace
}  // namespace zelk
