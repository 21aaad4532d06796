// Shallow and deep aquifers: the daily recursion over several days worked by
// hand, the revap and baseflow thresholds, the recharge delay and deep
// percolation at their limits, the deep aquifer's baseflow, and the nitrate
// and phosphorus of the baseflow.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/test_sizes.h"
#include "land/groundwater.h"
#include "state/allocate.h"
#include "state/parm.h"

namespace zelk {
namespace {

// HRU 1: delay factor 0.5, recession 0.1/day (alpha_bfe = exp(-0.1) =
// 0.904837), deep recession factor exp(-0.05) = 0.951229, 10 % of the
// recharge to the deep aquifer, baseflow above 10 mm, revap above 5 mm with
// coefficient 0.02, specific yield 0.003. Start: shallow 20 mm, baseflow
// 0.5 mm, recharge 2 mm, deep 100 mm with baseflow 0.2 mm, height 1 m.
std::unique_ptr<Parm> aquifer() {
    auto p = std::make_unique<Parm>();
    set_small_counts(*p, 1);
    allocate_parms(*p);
    p->ihru = 1;
    p->gw_delaye(1) = 0.5f;
    p->alpha_bf(1) = 0.1f;
    p->alpha_bfe(1) = std::exp(-0.1f);
    p->alpha_bfe_d(1) = std::exp(-0.05f);
    p->rchrg_dp(1) = 0.1f;
    p->gwqmn(1) = 10.0f;
    p->revapmn(1) = 5.0f;
    p->gw_revap(1) = 0.02f;
    p->gw_spyld(1) = 0.003f;
    p->shallst(1) = 20.0f;
    p->gw_q(1) = 0.5f;
    p->rchrg(1) = 2.0f;
    p->deepst(1) = 100.0f;
    p->gw_qdeep(1) = 0.2f;
    p->gwht(1) = 1.0f;
    p->pet_day = 4.0f;
    return p;
}

TEST(Gwmod, DelayedRechargeAndRecessionOverFourDays) {
    // Seepage 10, 0, 0, 5 mm; revap 0.02 * 4 = 0.08 mm a day.
    // day 1: rchrg = 2 * 0.5 + 0.5 * 10 = 6; gwseep 0.6; st = 20 + 5.4 = 25.4;
    //        q = 0.5 * 0.904837 + 0.095163 * 5.4 = 0.966297; st 25.32 after revap;
    //        gw_q 0.966297, shallst 24.353703;
    //        gwht = 0.904837 + 6 * 0.095163 / 0.240001 = 3.283892;
    //        gw_qdeep = 0.2 * 0.951229 + 0.6 * 0.048771 = 0.219508, deepst 100.380492.
    // day 2: rchrg 3, gwseep 0.3, q = 1.131280, shallst 25.842423, gwht 4.160916,
    //        gw_qdeep 0.223434, deepst 100.457058.
    // day 3: rchrg 1.5, gwseep 0.15, q = 1.152094, shallst 25.960329, gwht 4.359716,
    //        gw_qdeep 0.219852, deepst 100.387205.
    // day 4: rchrg 3.25, gwseep 0.325, q = 1.320809, shallst 27.484520, gwht 5.233489,
    //        gw_qdeep 0.224981, deepst 100.487225.
    struct Day {
        float sepbtm, rchrg, gwseep, gw_q, shallst, gwht, gw_qdeep, deepst;
    };
    const Day days[] = {
        {10.0f, 6.0f, 0.6f, 0.966297f, 24.353703f, 3.283892f, 0.219508f, 100.380492f},
        {0.0f, 3.0f, 0.3f, 1.131280f, 25.842423f, 4.160916f, 0.223434f, 100.457058f},
        {0.0f, 1.5f, 0.15f, 1.152094f, 25.960329f, 4.359716f, 0.219852f, 100.387205f},
        {5.0f, 3.25f, 0.325f, 1.320809f, 27.484520f, 5.233489f, 0.224981f, 100.487225f},
    };
    auto p = aquifer();
    int n = 0;
    for (const Day& d : days) {
        ++n;
        p->sepbtm(1) = d.sepbtm;
        gwmod(*p);
        gwmod_deep(*p);
        EXPECT_NEAR(p->rchrg(1), d.rchrg, 1e-5f) << "day " << n;
        EXPECT_NEAR(p->gwseep, d.gwseep, 1e-6f) << "day " << n;
        EXPECT_NEAR(p->revapday, 0.08f, 1e-6f) << "day " << n;
        EXPECT_NEAR(p->gw_q(1), d.gw_q, 2e-5f) << "day " << n;
        EXPECT_NEAR(p->shallst(1), d.shallst, 5e-5f) << "day " << n;
        EXPECT_NEAR(p->gwht(1), d.gwht, 2e-4f) << "day " << n;
        EXPECT_NEAR(p->gw_qdeep(1), d.gw_qdeep, 2e-6f) << "day " << n;
        EXPECT_NEAR(p->deepst(1), d.deepst, 1e-4f) << "day " << n;
    }
}

TEST(Gwmod, AllInputsRechargeAfterTheDelay) {
    // tloss 1, pond 0.5, wetland 0.25, seepage 2, landscape routing 0.25: 4 mm.
    // Without delay they recharge today; the routed water is used up.
    auto p = aquifer();
    p->gw_delaye(1) = 0.0f;
    p->tloss = 1.0f;
    p->twlpnd = 0.5f;
    p->twlwet = 0.25f;
    p->sepbtm(1) = 2.0f;
    p->gwq_ru(1) = 0.25f;
    p->rchrg_src(1) = 7.0f;  // other sources enter the delayed part only
    gwmod(*p);
    EXPECT_FLOAT_EQ(p->rchrg(1), 4.0f);
    EXPECT_EQ(p->gwq_ru(1), 0.0f);

    // Near 1 the recharge barely changes: 0.999 * (2 + 7) + 0.001 * 4.
    auto q = aquifer();
    q->gw_delaye(1) = 0.999f;
    q->sepbtm(1) = 4.0f;
    q->rchrg_src(1) = 7.0f;
    gwmod(*q);
    EXPECT_NEAR(q->rchrg(1), 8.995f, 1e-5f);

    // A recharge below 1e-6 mm is dropped.
    auto r = aquifer();
    r->rchrg(1) = 1.0e-6f;
    r->gw_delaye(1) = 0.5f;
    gwmod(*r);
    EXPECT_EQ(r->rchrg(1), 0.0f);
}

TEST(Gwmod, RevapStopsAtItsThreshold) {
    struct Case {
        float shallst, revap, shallst_after;
    };
    // No recharge, no baseflow (gwqmn 1000); revap demand 0.02 * 4 = 0.08:
    // 10 mm: all of it; 5.03 mm: only the 0.03 above 5 mm; 4.9 mm: none.
    const Case cases[] = {{10.0f, 0.08f, 9.92f}, {5.03f, 0.03f, 5.0f}, {4.9f, 0.0f, 4.9f}};
    for (const Case& c : cases) {
        auto p = aquifer();
        p->rchrg(1) = 0.0f;
        p->gwqmn(1) = 1000.0f;
        p->shallst(1) = c.shallst;
        gwmod(*p);
        EXPECT_NEAR(p->revapday, c.revap, 1e-6f) << c.shallst;
        EXPECT_NEAR(p->shallst(1), c.shallst_after, 1e-6f) << c.shallst;
        EXPECT_GE(p->shallst(1), std::min(c.shallst, 5.0f));
        EXPECT_EQ(p->gw_q(1), 0.0f);
    }
}

TEST(Gwmod, BaseflowOnlyAboveTheThreshold) {
    // No recharge, no revap. At 10 mm (= gwqmn) no baseflow. At 10.3 mm the
    // recession 0.5 * 0.904837 = 0.452419 would take it below 10: only the
    // 0.3 mm above flows. At 30 mm the full recession flows.
    struct Case {
        float shallst, gw_q, shallst_after;
    };
    const Case cases[] = {{10.0f, 0.0f, 10.0f}, {10.3f, 0.3f, 10.0f}, {30.0f, 0.452419f, 29.547581f}};
    for (const Case& c : cases) {
        auto p = aquifer();
        p->rchrg(1) = 0.0f;
        p->gw_revap(1) = 0.0f;
        p->shallst(1) = c.shallst;
        gwmod(*p);
        EXPECT_NEAR(p->gw_q(1), c.gw_q, 1e-5f) << c.shallst;
        EXPECT_NEAR(p->shallst(1), c.shallst_after, 1e-5f) << c.shallst;
    }
}

TEST(Gwmod, AllRechargeToTheDeepAquifer) {
    // rchrg_dp 1: rchrg = 1 + 5 = 6 goes to the deep aquifer; the shallow
    // aquifer only recedes: q = 0.452419, shallst = 20 - 0.08 - 0.452419.
    auto p = aquifer();
    p->rchrg_dp(1) = 1.0f;
    p->sepbtm(1) = 10.0f;
    gwmod(*p);
    EXPECT_FLOAT_EQ(p->gwseep, 6.0f);
    EXPECT_FLOAT_EQ(p->deepst(1), 106.0f);
    EXPECT_NEAR(p->gw_q(1), 0.452419f, 1e-5f);
    EXPECT_NEAR(p->shallst(1), 19.467581f, 1e-5f);
}

TEST(GwmodDeep, BaseflowNeverExceedsTheStore) {
    // gw_qdeep = 0.2 * 0.951229 + 2 * 0.048771 = 0.287787 from 100 mm.
    auto p = aquifer();
    p->gwseep = 2.0f;
    gwmod_deep(*p);
    EXPECT_NEAR(p->gw_qdeep(1), 0.287787f, 1e-6f);
    EXPECT_NEAR(p->deepst(1), 99.712213f, 1e-5f);

    // A store of 0.1 mm against a recession of 0.190246 mm: it gives 0.1 and
    // is empty, never negative.
    auto q = aquifer();
    q->deepst(1) = 0.1f;
    q->gwseep = 0.0f;
    gwmod_deep(*q);
    EXPECT_FLOAT_EQ(q->gw_qdeep(1), 0.1f);
    EXPECT_EQ(q->deepst(1), 0.0f);
}

TEST(GwNo3, NitrateLeavesWithTheWaterTermsAndDecays) {
    // The aquifer after day 1 of the four-day case: shallst 24.353703,
    // gw_q 0.966297, revap 0.08, gwseep 0.6 (26 mm of water terms).
    // rchrg_n = 0.5 * 1 + 0.5 * 0.4 = 0.7; n = 2 + 0.7 = 2.7; c = 2.7 / 26 = 0.103846;
    // no3gw = 0.966297 c = 0.100346; shallst_n = (2.7 - 0.100346 - 0.08 c - 0.6 c)
    // * 0.99 = 2.503748.
    auto p = aquifer();
    p->shallst(1) = 24.353703f;
    p->gw_q(1) = 0.966297f;
    p->revapday = 0.08f;
    p->gwseep = 0.6f;
    p->percn(1) = 1.0f;
    p->rchrg_n(1) = 0.4f;
    p->shallst_n(1) = 2.0f;
    p->gw_nloss(1) = 0.99f;
    gw_no3(*p);
    EXPECT_NEAR(p->rchrg_n(1), 0.7f, 1e-6f);
    EXPECT_NEAR(p->no3gw(1), 0.100346f, 1e-6f);
    EXPECT_NEAR(p->shallst_n(1), 2.503748f, 1e-5f);

    // 1 mm of water terms or less: no concentration, nothing leaves with the
    // baseflow; the store only decays (less the two 1e-6 floors).
    auto q = aquifer();
    q->shallst(1) = 0.5f;
    q->gw_q(1) = 0.2f;
    q->revapday = 0.0f;
    q->gwseep = 0.0f;
    q->percn(1) = 1.0f;
    q->rchrg_n(1) = 0.4f;
    q->shallst_n(1) = 2.0f;
    q->gw_nloss(1) = 0.99f;
    gw_no3(*q);
    EXPECT_EQ(q->no3gw(1), 0.0f);
    EXPECT_NEAR(q->shallst_n(1), 2.672998f, 1e-5f);
}

TEST(Gwnutr, SolublePhosphorusOfTheBaseflow) {
    // 0.02 mg/L in 10 mm: 0.02 * 10 / 100 = 0.002 kg/ha.
    auto p = aquifer();
    p->gwminp(1) = 0.02f;
    p->gw_q(1) = 10.0f;
    gwnutr(*p);
    EXPECT_NEAR(p->minpgw(1), 0.002f, 1e-8f);
}

}  // namespace
}  // namespace zelk
