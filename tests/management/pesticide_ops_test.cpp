// Pesticide application: the canopy's share at the surface, the layer an
// injection reaches (boundaries and depths below the profile included),
// the effective amount and the basin total after the warm-up, and the
// calendar of a continuous application period with its event records.
// Expected values worked by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/startup_fixture.h"
#include "management/pesticide_ops.h"
#include "plant_fixture.h"

namespace zelk {
namespace {

using plant_test::one_hru;
using startup_test::TempProject;

// HRU 1 (half of the basin) with pesticide number 2 in use at position 1,
// applied at 75 % efficiency; soil layers ending at 10, 300 and 1000 mm;
// the second year of a run without warm-up.
std::unique_ptr<Parm> pest_hru() {
    auto p = one_hru();
    p->npmx = 1;
    p->npno(1) = 2;
    p->nope(2) = 1;
    p->ap_ef(2) = 0.75f;
    p->hru_dafr(1) = 0.5f;
    p->sol_z(1, 1) = 10.0f;
    p->sol_z(2, 1) = 300.0f;
    p->sol_z(3, 1) = 1000.0f;
    p->curyr = 2;
    p->ipest = 2;
    p->pst_kg = 2.0f;
    return p;
}

float soil_total(const Parm& p) {
    return p.sol_pst(1, 1, 1) + p.sol_pst(1, 1, 2) + p.sol_pst(1, 1, 3);
}

TEST(Apply, SurfaceApplicationIsSharedByTheCanopy) {
    // x = 2 x 0.75 = 1.5 kg/ha. Canopy cover (1.99532 - erfc(1.333 lai -
    // 2)) / 2.1: none for lai 0, 0.9218164 for lai 2.5, 0.9501524 (about
    // 95 %) for a dense canopy of lai 6.
    struct Case {
        float lai, cover;
    } cases[] = {{0.0f, 0.0f}, {2.5f, 0.9218164f}, {6.0f, 0.9501524f}};
    for (const Case& c : cases) {
        auto p = pest_hru();
        p->laiday(1) = c.lai;
        apply(*p, 1);
        EXPECT_NEAR(p->plt_pst(1, 1), 1.5f * c.cover, 2e-6f) << c.lai;
        EXPECT_NEAR(p->sol_pst(1, 1, 1), 1.5f * (1.0f - c.cover), 2e-6f) << c.lai;
        EXPECT_FLOAT_EQ(p->wshd_pstap(1), 0.75f) << c.lai;  // 1.5 x 0.5
    }
}

TEST(Apply, AnInjectionGoesWhollyIntoTheLayerAtItsDepth) {
    // Layers end at 10, 300, 1000 mm. 5 mm: layer 1; 50: layer 2. A depth
    // on a boundary goes to the layer below it; at or below the bottom of
    // the profile, to the bottom layer. The foliage gets nothing.
    struct Case {
        float dep;
        int layer;
    } cases[] = {{5.0f, 1}, {50.0f, 2}, {10.0f, 2}, {299.9f, 2}, {300.0f, 3},
                 {999.0f, 3}, {1000.0f, 3}, {2500.0f, 3}};
    for (const Case& c : cases) {
        auto p = pest_hru();
        p->laiday(1) = 4.0f;
        p->pst_dep = c.dep;
        apply(*p, 1);
        EXPECT_EQ(p->plt_pst(1, 1), 0.0f) << c.dep;
        EXPECT_FLOAT_EQ(p->sol_pst(1, 1, c.layer), 1.5f) << c.dep;
        EXPECT_FLOAT_EQ(soil_total(*p), 1.5f) << c.dep;
        EXPECT_FLOAT_EQ(p->wshd_pstap(1), 0.75f) << c.dep;
    }
}

TEST(Apply, TheWarmUpPlacesButDoesNotCount) {
    auto p = pest_hru();
    p->nyskip = 2;
    apply(*p, 1);
    EXPECT_FLOAT_EQ(p->sol_pst(1, 1, 1), 1.5f);
    EXPECT_EQ(p->wshd_pstap(1), 0.0f);
    p->curyr = 3;
    apply(*p, 1);
    EXPECT_FLOAT_EQ(p->sol_pst(1, 1, 1), 3.0f);
    EXPECT_FLOAT_EQ(p->wshd_pstap(1), 0.75f);
}

// Arms a continuous period as operation 15 does and runs it as the HRU
// day does (count the day, then apply) for `days` days; returns the days
// of the period on which pesticide was applied.
std::vector<int> continuous_days(Parm& p, int freq, int period, int days) {
    p.cpst_id(1) = 2.0f;
    p.cpst_kg(1) = 0.4f;
    p.ipst_freq(1) = freq;
    p.pest_days(1) = period;
    p.icpst(1) = 1;
    p.ndcpst(1) = 0;
    p.iday_pest(1) = freq;
    std::vector<int> applied;
    for (int d = 1; d <= days && p.icpst(1) == 1; ++d) {
        const float before = p.plt_pst(1, 1) + soil_total(p);
        p.ndcpst(1) += 1;
        conapply(p, 1);
        if (p.plt_pst(1, 1) + soil_total(p) > before) applied.push_back(d);
    }
    return applied;
}

TEST(Conapply, ApplicationDaysAndTheEndOfThePeriod) {
    struct Case {
        int freq, period;
        std::vector<int> days;
    } cases[] = {
        {1, 3, {1, 2, 3}},
        {2, 5, {1, 3, 5}},
        {3, 7, {1, 4, 7}},
        {0, 4, {1}},  // no interval: only the first day applies
        {1, 0, {}},   // a period of no days ends at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.freq) + " every, " + std::to_string(c.period) + " days");
        auto p = pest_hru();
        p->ncpest(1) = 1;
        EXPECT_EQ(continuous_days(*p, c.freq, c.period, 20), c.days);
        EXPECT_EQ(p->icpst(1), 0);
        EXPECT_EQ(p->ndcpst(1), 0);
        EXPECT_EQ(p->iday_pest(1), 0);
        EXPECT_EQ(p->ncpest(1), 2);
        // Each application places 0.4 x 0.75 = 0.3 kg/ha and counts 0.15.
        const float n = static_cast<float>(c.days.size());
        EXPECT_NEAR(p->plt_pst(1, 1) + soil_total(*p), 0.3f * n, 1e-6f);
        EXPECT_NEAR(p->wshd_pstap(1), 0.15f * n, 1e-6f);
    }
}

TEST(Conapply, EachApplicationIsLogged) {
    TempProject dir("management");
    auto p = pest_hru();
    p->imgt = 1;
    p->subnum(1) = "00001";
    p->hruno(1) = "0001";
    p->units.open_write(UnitRole::output, 143, "output.mgt");
    continuous_days(*p, 2, 5, 10);
    p->units.close(UnitRole::output, 143);
    const auto lines = TempProject::lines("output.mgt");
    ASSERT_EQ(lines.size(), 3u);
    for (const std::string& l : lines) {
        // The label in columns 56-70, the amount in 161-170 (F10.2).
        EXPECT_EQ(l.substr(55, 15), "      CONT PEST");
        EXPECT_EQ(l.substr(160, 10), "      0.40");
    }
}

}  // namespace
}  // namespace zelk
