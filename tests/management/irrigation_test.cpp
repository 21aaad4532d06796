// Irrigation: the application of a depth; scheduled irrigation from the
// aquifers and from outside the basin; automatic irrigation by water stress
// and by soil deficit; irrigation from a reach and from a reservoir. Every
// source gives exactly the depth applied (runoff part included) divided by
// the efficiency, and no source gives more than it holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/test_sizes.h"
#include "input/startup_fixture.h"
#include "management/irrigation.h"
#include "state/allocate.h"
#include "state/parm.h"

namespace zelk {
namespace {

// Three HRUs of 10 ha: HRU 1 (subbasin 1) is irrigated, HRUs 2 and 3 form
// subbasin 2, whose aquifers are the source. The irrigated profile holds
// 200 mm at field capacity.
std::unique_ptr<Parm> basin() {
    auto p = std::make_unique<Parm>();
    set_small_counts(*p, 3, 2, 3, 2, 5);
    allocate_parms(*p);
    Parm& q = *p;
    q.nhru = 3;
    q.hru1(1) = 1;
    q.hrutot(1) = 1;
    q.hru1(2) = 2;
    q.hrutot(2) = 2;
    q.hru_sub(1) = 1;
    q.hru_sub(2) = 2;
    q.hru_sub(3) = 2;
    for (int j = 1; j <= 3; ++j) {
        q.hru_ha(j) = 10.0f;  // 100 m3 per mm
        q.sol_sumfc(j) = 200.0f;
        q.sol_sw(j) = 150.0f;
    }
    q.curyr = 2;
    q.nyskip = 1;
    return p;
}

// Water drawn from the aquifers of subbasin 2, m3.
float drawn_m3(const Parm& p) { return (p.shallirr(2) + p.shallirr(3) + p.deepirr(2) + p.deepirr(3)) * 100.0f; }

TEST(Irrigate, SplitsTheDepthAndKeepsTheRunSums) {
    auto p = basin();
    p->sq_rto = 0.2f;
    irrigate(*p, 1, 50.0f);
    EXPECT_FLOAT_EQ(p->aird(1), 40.0f);
    EXPECT_FLOAT_EQ(p->qird(1), 10.0f);
    EXPECT_FLOAT_EQ(p->aairr(1), 40.0f);
    EXPECT_EQ(p->irn(1), 1);
    EXPECT_FLOAT_EQ(p->hrumono(22, 1), 40.0f);  // IRRmm
    EXPECT_EQ(p->hrumono(23, 1), 0.0f);         // SA_IRRmm: no aquifer gave it
    // A second application the same day adds to the first: both were taken
    // from their sources.
    p->sq_rto = 0.0f;
    irrigate(*p, 1, 10.0f);
    EXPECT_FLOAT_EQ(p->aird(1), 50.0f);
    EXPECT_FLOAT_EQ(p->qird(1), 10.0f);
    EXPECT_EQ(p->irn(1), 2);

    // During the warm-up the run sums stay as they are.
    auto q = basin();
    q->curyr = 1;
    irrigate(*q, 1, 50.0f);
    EXPECT_FLOAT_EQ(q->aird(1), 50.0f);
    EXPECT_EQ(q->aairr(1), 0.0f);
    EXPECT_EQ(q->irn(1), 0);
    EXPECT_EQ(q->hrumono(22, 1), 0.0f);
}

// A scheduled irrigation row of HRU 1 from source s of subbasin 2.
void schedule(Parm& p, int s, float amount, float efficiency = 1.0f) {
    p.irr_sc(1) = s;
    p.irr_no(1) = 2;
    p.irramt(1) = amount;
    p.irrefm(1) = efficiency;
    p.irrsq(1) = 0.0f;
}

TEST(Irrsub, OutsideSourceGivesUpToTheProfileFill) {
    struct Case {
        float amount, fill, applied;
    };
    // An amount of 0 fills the profile; otherwise the smaller of the two.
    for (const Case c : {Case{0.0f, 80.0f, 80.0f}, Case{30.0f, 20.0f, 20.0f}, Case{30.0f, 120.0f, 30.0f}}) {
        auto p = basin();
        p->sol_sumfc(1) = c.fill;
        p->shallst(2) = 100.0f;
        schedule(*p, 5, c.amount);
        irrsub(*p, 1);
        EXPECT_FLOAT_EQ(p->aird(1), c.applied) << c.amount << " " << c.fill;
        EXPECT_EQ(p->shallst(2), 100.0f);  // never runs dry, takes nothing
        EXPECT_EQ(drawn_m3(*p), 0.0f);
        EXPECT_EQ(p->irrsc(1), 5);
        EXPECT_EQ(p->irrno(1), 2);
    }
}

TEST(Irrsub, AquifersGiveInProportionToWhatTheyHold) {
    // 100 and 300 mm over equal areas, 40 mm asked over the same area:
    // 40 x 100 = 4000 m3 taken as 1000 and 3000 m3, 10 and 30 mm.
    for (int s : {3, 4}) {
        auto p = basin();
        Array1<float>& store = s == 3 ? p->shallst : p->deepst;
        Array1<float>& took = s == 3 ? p->shallirr : p->deepirr;
        store(2) = 100.0f;
        store(3) = 300.0f;
        schedule(*p, s, 40.0f);
        p->irrsq(1) = 0.25f;
        irrsub(*p, 1);
        EXPECT_FLOAT_EQ(p->aird(1), 30.0f) << s;  // 40 x 0.75
        EXPECT_FLOAT_EQ(p->qird(1), 10.0f) << s;
        EXPECT_FLOAT_EQ(store(2), 90.0f) << s;
        EXPECT_FLOAT_EQ(store(3), 270.0f) << s;
        EXPECT_FLOAT_EQ(took(2), 10.0f) << s;
        EXPECT_FLOAT_EQ(took(3), 30.0f) << s;
    }
}

TEST(Irrsub, EfficiencyFactorAndExhaustedAquifers) {
    {
        // irrefm 0.5: every mm applied takes 2 mm. 40 mm over 10 ha takes
        // 8000 m3: 2000 and 6000 m3 from 100 and 300 mm, 20 and 60 mm.
        auto p = basin();
        p->shallst(2) = 100.0f;
        p->shallst(3) = 300.0f;
        schedule(*p, 3, 40.0f, 0.5f);
        irrsub(*p, 1);
        EXPECT_FLOAT_EQ(p->aird(1), 40.0f);
        EXPECT_FLOAT_EQ(p->shallirr(2), 20.0f);
        EXPECT_FLOAT_EQ(p->shallirr(3), 60.0f);
        EXPECT_FLOAT_EQ(drawn_m3(*p), 40.0f * 100.0f / 0.5f);
    }
    {
        // Aquifers of 10 and 30 mm (4000 m3) at irrefm 0.5 can give 0.5 x
        // 4000 / 100 = 20 mm, which empties them.
        auto p = basin();
        p->shallst(2) = 10.0f;
        p->shallst(3) = 30.0f;
        schedule(*p, 3, 40.0f, 0.5f);
        irrsub(*p, 1);
        EXPECT_FLOAT_EQ(p->aird(1), 20.0f);
        EXPECT_NEAR(p->shallst(2), 0.0f, 1e-5f);
        EXPECT_NEAR(p->shallst(3), 0.0f, 1e-5f);
        EXPECT_FLOAT_EQ(drawn_m3(*p), 4000.0f);
    }
    {
        // Empty aquifers irrigate nothing.
        auto p = basin();
        schedule(*p, 3, 40.0f);
        irrsub(*p, 1);
        EXPECT_EQ(p->aird(1), 0.0f);
        EXPECT_EQ(p->qird(1), 0.0f);
        EXPECT_EQ(p->irn(1), 0);
    }
}

TEST(Irrsub, TracesInTheAquifersAndUnknownSources) {
    {
        // A deep aquifer's 1e-7 mm is counted and kept; a shallow one's is
        // dropped before counting.
        auto p = basin();
        p->deepst(2) = 1.0e-7f;
        schedule(*p, 4, 40.0f);
        irrsub(*p, 1);
        EXPECT_GT(p->aird(1), 0.0f);
        EXPECT_EQ(p->deepst(2), 1.0e-7f);
        auto q = basin();
        q->shallst(2) = 1.0e-7f;
        schedule(*q, 3, 40.0f);
        irrsub(*q, 1);
        EXPECT_EQ(q->shallst(2), 0.0f);
        EXPECT_EQ(q->aird(1), 0.0f);
    }
    {
        // A source code above 5 irrigates nothing but becomes the HRU's source.
        auto p = basin();
        p->shallst(2) = 100.0f;
        schedule(*p, 6, 40.0f);
        irrsub(*p, 1);
        EXPECT_EQ(p->aird(1), 0.0f);
        EXPECT_EQ(p->irrsc(1), 6);
    }
}

TEST(Irrsub, PotholeTakesTheWater) {
    // The whole depth goes into the pothole, whose water is mm over the
    // HRU; nothing reaches the soil and nothing is counted as applied; the
    // aquifers give the volume.
    auto p = basin();
    p->pot_fr(1) = 0.3f;
    p->pot_vol(1) = 5.0f;
    p->shallst(2) = 100.0f;
    p->shallst(3) = 300.0f;
    schedule(*p, 3, 40.0f);
    irrsub(*p, 1);
    EXPECT_FLOAT_EQ(p->pot_vol(1), 45.0f);
    EXPECT_EQ(p->aird(1), 0.0f);
    EXPECT_EQ(p->irn(1), 0);
    EXPECT_FLOAT_EQ(drawn_m3(*p), 4000.0f);
}

// HRU 1 armed for automatic irrigation from source s of subbasin 2.
void arm(Parm& p, int s, int kind, float threshold) {
    p.wstrs_id(1) = kind;
    p.auto_wstr(1) = threshold;
    p.irr_sca(1) = s;
    p.irr_noa(1) = 2;
    p.irr_mx(1) = 25.4f;
    p.irr_asq(1) = 0.0f;
    p.irr_eff(1) = 1.0f;
    p.strsw(1) = 1.0f;
}

TEST(Autoirr, TriggersAreStrict) {
    struct Case {
        int kind;
        float threshold, strsw, sw;
        bool irrigates;
    };
    const Case cases[] = {
        {1, 0.9f, 0.89f, 150.0f, true},   // stressed below the threshold
        {1, 0.9f, 0.9f, 150.0f, false},   // at the threshold: not stressed
        {2, 30.0f, 1.0f, 170.0f, false},  // deficit 200 - 170 = 30: not above
        {2, 30.0f, 1.0f, 169.5f, true},   // deficit 30.5
        {3, 30.0f, 0.1f, 0.0f, false},    // no such trigger
    };
    for (const Case& c : cases) {
        auto p = basin();
        arm(*p, 5, c.kind, c.threshold);
        p->strsw(1) = c.strsw;
        p->sol_sw(1) = c.sw;
        autoirr(*p, 1);
        EXPECT_EQ(p->aird(1) > 0.0f, c.irrigates) << c.kind << " " << c.strsw << " " << c.sw;
        if (c.irrigates) {
            EXPECT_FLOAT_EQ(p->aird(1), 25.4f);  // irr_mx from outside the basin
        }
    }
}

TEST(Autoirr, EachAquiferGivesTheAppliedDepthOverTheEfficiency) {
    // irr_asq 0.25 and 20 mm applied: 15 mm enter the soil; with irr_eff
    // 0.5 the whole 20 mm / 0.5 = 40 mm over HRU 1 (4000 m3) come from the
    // aquifers, 1000 and 3000 m3 from 100 and 300 mm: 10 and 30 mm.
    for (int s : {3, 4}) {
        auto p = basin();
        Array1<float>& store = s == 3 ? p->shallst : p->deepst;
        store(2) = 100.0f;
        store(3) = 300.0f;
        arm(*p, s, 1, 0.9f);
        p->strsw(1) = 0.5f;
        p->irr_mx(1) = 20.0f;
        p->irr_asq(1) = 0.25f;
        p->irr_eff(1) = 0.5f;
        autoirr(*p, 1);
        EXPECT_FLOAT_EQ(p->aird(1), 15.0f) << s;
        EXPECT_FLOAT_EQ(p->qird(1), 5.0f) << s;
        EXPECT_FLOAT_EQ(drawn_m3(*p), 4000.0f) << s;
        EXPECT_FLOAT_EQ(store(2), 90.0f) << s;
        EXPECT_FLOAT_EQ(store(3), 270.0f) << s;
        EXPECT_EQ(p->irrsc(1), s);
    }
    {
        // Outside the basin: nothing is taken anywhere.
        auto p = basin();
        p->shallst(2) = 100.0f;
        arm(*p, 5, 1, 0.9f);
        p->strsw(1) = 0.5f;
        p->irr_eff(1) = 0.5f;
        autoirr(*p, 1);
        EXPECT_FLOAT_EQ(p->aird(1), 25.4f);
        EXPECT_EQ(drawn_m3(*p), 0.0f);
        EXPECT_EQ(p->shallst(2), 100.0f);
    }
}

TEST(Autoirr, SourceLimits) {
    {
        // 200 mm in the aquifers over the irrigated area and a fill of 150
        // mm: the largest depth of one application, 25.4 mm, is applied.
        auto p = basin();
        p->shallst(2) = 200.0f;
        p->shallst(3) = 200.0f;
        p->sol_sumfc(1) = 150.0f;
        p->sol_sw(1) = 100.0f;  // 50 mm short of the fill
        arm(*p, 3, 2, 10.0f);
        autoirr(*p, 1);
        EXPECT_FLOAT_EQ(p->aird(1), 25.4f);
    }
    {
        // Aquifers of 10 mm each (2000 m3) at efficiency 0.5 can give
        // 0.5 x 2000 / 100 = 10 mm: applied, and both aquifers emptied.
        auto p = basin();
        p->shallst(2) = 10.0f;
        p->shallst(3) = 10.0f;
        arm(*p, 3, 2, 10.0f);
        p->irr_eff(1) = 0.5f;
        autoirr(*p, 1);
        EXPECT_FLOAT_EQ(p->aird(1), 10.0f);
        EXPECT_NEAR(p->shallst(2), 0.0f, 1e-5f);
        EXPECT_NEAR(p->shallst(3), 0.0f, 1e-5f);
        EXPECT_FLOAT_EQ(drawn_m3(*p), 2000.0f);
    }
}

TEST(Autoirr, EmptyAquifersWriteNoRecord) {
    startup_test::TempProject dir("management");
    for (float held : {0.0f, 100.0f}) {
        auto p = basin();
        p->imgt = 1;
        p->subnum(1) = "00001";
        p->hruno(1) = "0001";
        p->units.open_write(UnitRole::output, 143, "output.mgt");
        p->shallst(2) = held;
        arm(*p, 3, 2, 10.0f);
        autoirr(*p, 1);
        p->units.close(UnitRole::output, 143);
        const auto lines = startup_test::TempProject::lines("output.mgt");
        if (held == 0.0f) {
            EXPECT_TRUE(lines.empty());
            EXPECT_EQ(p->aird(1), 0.0f);
        } else {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].substr(55, 15), "        AUTOIRR");
            EXPECT_EQ(lines[0].substr(150, 10), "     25.40");   // the depth applied to the soil
            EXPECT_EQ(lines[0].substr(230, 10), "         3");   // source code
            EXPECT_EQ(lines[0].substr(250, 10), "         2");   // source subbasin
        }
    }
}

// ---------------------------------------------------------------- reaches

// Reach 1 with 10 m3/s leaving today (864000 m3) and nothing stored; HRUs
// of 100 ha (1000 m3 per mm) drawing from it above 2 m3/s, half the rest.
std::unique_ptr<Parm> reach_day() {
    auto p = basin();
    p->inum1 = 1;
    p->rtwtr = 864000.0f;
    for (int j = 1; j <= 3; ++j) {
        p->hru_ha(j) = 100.0f;
        p->flowmin(j) = 2.0f;
        p->flowfr(j) = 0.5f;
        p->divmax(j) = 500.0f;
        p->irrsc(j) = 5;  // the management file's source
        p->irrno(j) = j;
        p->irr_eff(j) = 1.0f;
    }
    return p;
}

// HRU j armed for automatic irrigation from reach 1 and stressed today.
void stressed_from_reach(Parm& p, int j, float most) {
    p.wstrs_id(j) = 1;
    p.auto_wstr(j) = 0.9f;
    p.strsw(j) = 0.5f;
    p.irr_sca(j) = 1;
    p.irr_noa(j) = 1;
    p.irr_mx(j) = most;
}

TEST(IrrRch, LimitsOfTheDiversion) {
    struct Case {
        float divmax, most, eff, applied, withdrawn;
    };
    // The reach can spare (864000 - 172800) x 0.5 = 345600 m3, 345.6 mm;
    // divmax limits the depth applied (a depth, or 10^4 m3 when negative);
    // at efficiency 0.5 every mm applied diverts 2 mm, and when the reach
    // cannot spare that the field gets half of what is diverted.
    const Case cases[] = {
        {50.0f, 80.0f, 1.0f, 50.0f, 50000.0f},
        {500.0f, 80.0f, 1.0f, 80.0f, 80000.0f},
        {500.0f, 400.0f, 1.0f, 345.6f, 345600.0f},
        {-20.0f, 300.0f, 1.0f, 200.0f, 200000.0f},  // 200000 m3 over 100 ha
        {50.0f, 80.0f, 0.5f, 50.0f, 100000.0f},
        {500.0f, 80.0f, 0.5f, 80.0f, 160000.0f},
        {500.0f, 300.0f, 0.5f, 172.8f, 345600.0f},  // 600000 m3 asked
        {-20.0f, 300.0f, 0.5f, 172.8f, 345600.0f},  // 200 mm asked, 400000 m3
        {-20.0f, 300.0f, 0.25f, 86.4f, 345600.0f},
    };
    for (const Case& c : cases) {
        auto p = reach_day();
        stressed_from_reach(*p, 1, c.most);
        p->divmax(1) = c.divmax;
        p->irr_eff(1) = c.eff;
        irr_rch(*p);
        EXPECT_NEAR(p->aird(1), c.applied, 1e-3f) << c.divmax << " " << c.most << " " << c.eff;
        EXPECT_NEAR(p->rtwtr, 864000.0f - c.withdrawn, 0.1f) << c.divmax << " " << c.most << " " << c.eff;
        // The field gets the efficiency's share of what left the reach.
        EXPECT_NEAR(p->aird(1) * 1000.0f, c.eff * (864000.0f - p->rtwtr), 1.0f) << c.divmax << " " << c.eff;
        EXPECT_EQ(p->irrsc(1), 1);
    }
}

TEST(IrrRch, StorageFirstThenOutflow) {
    {
        auto p = reach_day();
        p->rchstor(1) = 100000.0f;
        stressed_from_reach(*p, 1, 50.0f);
        irr_rch(*p);
        EXPECT_FLOAT_EQ(p->rchstor(1), 50000.0f);
        EXPECT_FLOAT_EQ(p->rtwtr, 864000.0f);
    }
    {
        // 150000 m3: the 100000 stored, then 50000 of the outflow.
        auto p = reach_day();
        p->rchstor(1) = 100000.0f;
        stressed_from_reach(*p, 1, 150.0f);
        irr_rch(*p);
        EXPECT_EQ(p->rchstor(1), 0.0f);
        EXPECT_FLOAT_EQ(p->rtwtr, 814000.0f);
    }
    {
        // At or below the minimum flow nothing is diverted.
        auto p = reach_day();
        p->rtwtr = 172800.0f;
        stressed_from_reach(*p, 1, 50.0f);
        irr_rch(*p);
        EXPECT_EQ(p->aird(1), 0.0f);
        EXPECT_EQ(p->rtwtr, 172800.0f);
    }
}

TEST(IrrRch, HrusInOrderSeeWhatTheEarlierLeft) {
    // HRU 1 takes 300 mm (300000 m3): 564000 m3 leave. HRU 2 may then have
    // (564000 - 172800) x 0.5 = 195600 m3, 195.6 mm.
    auto p = reach_day();
    stressed_from_reach(*p, 1, 300.0f);
    stressed_from_reach(*p, 2, 300.0f);
    irr_rch(*p);
    EXPECT_FLOAT_EQ(p->aird(1), 300.0f);
    EXPECT_NEAR(p->aird(2), 195.6f, 1e-3f);
    EXPECT_NEAR(p->rtwtr, 564000.0f - 195600.0f, 0.1f);
    // Water balance: what left the reach is what the fields received.
    EXPECT_NEAR(864000.0f - p->rtwtr, (p->aird(1) + p->aird(2)) * 1000.0f, 1.0f);
}

TEST(IrrRch, ScheduledAndAutomatic) {
    {
        // A scheduled irrigation armed before any automatic row: the HRU's
        // efficiency is 1 from the start, so the reach gives what is applied.
        auto p = basin();
        ASSERT_EQ(p->irr_eff(1), 1.0f);  // as allocation leaves it
        p->inum1 = 1;
        p->rtwtr = 864000.0f;
        p->hru_ha(1) = 100.0f;
        p->flowmin(1) = 2.0f;
        p->flowfr(1) = 0.5f;
        p->divmax(1) = 500.0f;
        p->irr_flag(1) = 1;
        p->irr_sc(1) = 1;
        p->irr_no(1) = 1;
        p->irramt(1) = 30.0f;
        p->irrsq(1) = 0.1f;
        irr_rch(*p);
        EXPECT_FLOAT_EQ(p->aird(1), 27.0f);
        EXPECT_FLOAT_EQ(p->qird(1), 3.0f);
        EXPECT_FLOAT_EQ(p->rtwtr, 834000.0f);
    }
    {
        // Armed and triggered the same day: once, with the automatic settings.
        auto p = reach_day();
        p->irr_flag(1) = 1;
        p->irr_sc(1) = 1;
        p->irr_no(1) = 1;
        p->irramt(1) = 30.0f;
        p->irrsq(1) = 0.1f;
        stressed_from_reach(*p, 1, 20.0f);
        p->irr_asq(1) = 0.25f;
        irr_rch(*p);
        EXPECT_FLOAT_EQ(p->aird(1), 15.0f);
        EXPECT_FLOAT_EQ(p->qird(1), 5.0f);
        EXPECT_FLOAT_EQ(p->rtwtr, 844000.0f);
    }
    {
        // An HRU with neither keeps the source its management file gave;
        // one armed for automatic irrigation takes the automatic source.
        auto p = reach_day();
        p->auto_wstr(2) = 0.5f;
        p->wstrs_id(2) = 1;
        p->strsw(2) = 1.0f;
        p->irr_sca(2) = 3;
        p->irr_noa(2) = 2;
        irr_rch(*p);
        EXPECT_EQ(p->irrsc(1), 5);
        EXPECT_EQ(p->irrno(1), 1);
        EXPECT_EQ(p->irrsc(2), 3);
        EXPECT_EQ(p->irrno(2), 2);
    }
}

TEST(IrrRch, SedimentAndStepsFollowTheOutflow) {
    // 86400 m3 of the 864000 leaving (no storage): the outflow is 0.9 of
    // what it was, and so are its sediment and its two steps.
    auto p = reach_day();
    p->ievent = 1;
    p->nstep = 2;
    p->hrtwtr(1) = 432000.0f;
    p->hrtwtr(2) = 432000.0f;
    p->hsedyld(1) = 60.0f;
    p->hsedyld(2) = 40.0f;
    p->sedrch = 100.0f;
    p->rch_san = 10.0f;
    p->rch_sil = 20.0f;
    p->rch_cla = 30.0f;
    p->rch_sag = 15.0f;
    p->rch_lag = 15.0f;
    p->rch_gra = 10.0f;
    stressed_from_reach(*p, 1, 86.4f);
    irr_rch(*p);
    EXPECT_FLOAT_EQ(p->rtwtr, 777600.0f);
    EXPECT_FLOAT_EQ(p->sedrch, 90.0f);
    EXPECT_FLOAT_EQ(p->rch_cla, 27.0f);
    EXPECT_FLOAT_EQ(p->rch_gra, 9.0f);
    EXPECT_FLOAT_EQ(p->hrtwtr(1) + p->hrtwtr(2), p->rtwtr);
    EXPECT_FLOAT_EQ(p->hsedyld(1), 54.0f);
    EXPECT_FLOAT_EQ(p->hsedyld(2), 36.0f);

    // Water from the storage alone leaves the outflow and its sediment.
    auto q = reach_day();
    q->rchstor(1) = 100000.0f;
    q->sedrch = 100.0f;
    stressed_from_reach(*q, 1, 86.4f);
    irr_rch(*q);
    EXPECT_EQ(q->sedrch, 100.0f);

    // A trace of sediment left is no sediment at all.
    auto r = reach_day();
    r->sedrch = 1.5e-6f;  // 0.9e-6 after the withdrawal
    r->rch_sil = 1.5e-6f;
    stressed_from_reach(*r, 1, 345.6f);
    irr_rch(*r);
    EXPECT_EQ(r->sedrch, 0.0f);
    EXPECT_EQ(r->rch_sil, 0.0f);
}

TEST(IrrRch, PotholeWaterComesFromTheReachToo) {
    auto p = reach_day();
    p->pot_fr(1) = 0.4f;
    stressed_from_reach(*p, 1, 50.0f);
    p->irr_eff(1) = 0.5f;
    irr_rch(*p);
    EXPECT_EQ(p->aird(1), 0.0f);
    EXPECT_FLOAT_EQ(p->pot_vol(1), 50.0f);  // 50000 m3 over 100 ha
    EXPECT_FLOAT_EQ(p->rtwtr, 864000.0f - 100000.0f);
}

TEST(IrrRch, EachReachServesItsOwnHrusUntilTheSettingsChange) {
    // HRUs 1 and 3 draw on reach 2, HRU 2 on reach 1; each asks for 300 mm.
    auto p = reach_day();
    for (int j = 1; j <= 3; ++j) stressed_from_reach(*p, j, 300.0f);
    p->irr_noa(1) = 2;
    p->irr_noa(3) = 2;
    p->irr_asq(3) = 0.25f;
    irr_rch(*p);  // reach 1: HRU 2 alone
    EXPECT_EQ(p->aird(1), 0.0f);
    EXPECT_FLOAT_EQ(p->aird(2), 300.0f);
    EXPECT_EQ(p->aird(3), 0.0f);
    // Every armed HRU has its source refreshed, and the runoff share is the
    // last armed HRU's (HRU 3, on the other reach).
    EXPECT_EQ(p->irrno(3), 2);
    EXPECT_FLOAT_EQ(p->sq_rto, 0.25f);

    // Reach 2 with its own 864000 m3: HRU 1 takes 300 mm, HRU 3 then
    // (564000 - 172800) x 0.5 = 195600 m3, of which a quarter runs off.
    p->inum1 = 2;
    p->rtwtr = 864000.0f;
    irr_rch(*p);
    EXPECT_FLOAT_EQ(p->aird(1), 300.0f);
    EXPECT_NEAR(p->aird(3), 0.75f * 195.6f, 1e-3f);
    EXPECT_NEAR(p->qird(3), 0.25f * 195.6f, 1e-3f);
    EXPECT_FLOAT_EQ(p->aird(2), 300.0f);  // not served by reach 2

    // The next HRU day moves HRU 2 to reach 2 and disarms HRU 1; the
    // subbasin command marks the lists stale, and reach 2 serves HRU 2 alone.
    p->irr_noa(2) = 2;
    p->auto_wstr(1) = 0.0f;
    p->aird.fill(0.0f);
    p->qird.fill(0.0f);
    p->irr_rch_stale = 1;
    p->rtwtr = 864000.0f;
    irr_rch(*p);
    EXPECT_EQ(p->aird(1), 0.0f);
    EXPECT_FLOAT_EQ(p->aird(2), 300.0f);
    EXPECT_NEAR(p->aird(3) + p->qird(3), 195.6f, 1e-3f);
}

// ---------------------------------------------------------------- reservoirs

TEST(IrrRes, TheReservoirGivesUpToItsVolume) {
    struct Case {
        float volume, eff, applied, left;
    };
    // 25.4 mm on 100 ha: 25400 m3 divided by the efficiency; a reservoir of
    // 10000 m3 gives 10000 x 0.5 / 1000 = 5 mm at efficiency 0.5 and is empty.
    const Case cases[] = {
        {1.0e6f, 1.0f, 25.4f, 1.0e6f - 25400.0f},
        {1.0e6f, 0.5f, 25.4f, 1.0e6f - 50800.0f},
        {10000.0f, 0.5f, 5.0f, 0.0f},
    };
    for (const Case& c : cases) {
        auto p = reach_day();
        p->inum1 = 2;
        p->res_vol(2) = c.volume;
        p->irrsc(1) = 2;
        p->irrno(1) = 2;
        stressed_from_reach(*p, 1, 25.4f);
        p->irr_sca(1) = 2;
        p->irr_noa(1) = 2;
        p->irr_eff(1) = c.eff;
        irr_res(*p);
        EXPECT_NEAR(p->aird(1), c.applied, 1e-4f) << c.volume << " " << c.eff;
        EXPECT_NEAR(p->irramt(1), c.applied, 1e-4f);
        EXPECT_NEAR(p->res_vol(2), c.left, 0.1f) << c.volume << " " << c.eff;
    }
    {
        // An HRU served by another reservoir, or not triggered, is left alone.
        auto p = reach_day();
        p->inum1 = 2;
        p->res_vol(2) = 1.0e6f;
        p->irrsc(1) = 2;
        p->irrno(1) = 1;
        stressed_from_reach(*p, 1, 25.4f);
        p->irrsc(2) = 2;
        p->irrno(2) = 2;
        irr_res(*p);
        EXPECT_EQ(p->aird(1), 0.0f);
        EXPECT_EQ(p->aird(2), 0.0f);
        EXPECT_EQ(p->res_vol(2), 1.0e6f);
    }
}

}  // namespace
}  // namespace zelk
