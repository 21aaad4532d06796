// A second scenario pass starts every practice from its initial state: the
// ponds and basins from what their files gave, the filters and detention
// ponds empty, and the same day gives the same results again.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "input/startup_fixture.h"
#include "practice_fixture.h"
#include "run/run.h"
#include "state/parm.h"
#include "waterbodies/outlet_ponds.h"
#include "waterbodies/structural.h"

namespace zelk {
namespace {

using namespace practice_test;

constexpr int kLoc = 2;

std::unique_ptr<Parm> all_practices() {
    auto p = storm_subbasin();
    p->nhru = 0;
    p->nrch = 0;
    p->ihout = kLoc;
    p->ch_s(2, 1) = 0.01f;
    p->hrnopcp(1, kSteps) = 10.0f;
    p->sub_pet(1) = 5.0f;
    // A pond-only unit and a basin in the subbasin, a detention pond and a
    // wet pond on reach 1.
    p->num_sf(1) = 1;
    p->sf_typ(1, 1) = 3;
    p->sf_fr(1, 1) = 0.5f;
    p->sf_iy(1, 1) = 2001.0f;
    pond_unit(*p);
    p->num_ri(1) = 1;
    p->ri_fr(1, 1) = 0.3f;
    p->ri_iy(1, 1) = 2001.0f;
    basin_unit(*p);
    p->ri_sedi(1, 1) = 0.0f;
    detention(*p);
    p->dtp_ivol(1) = 0.0f;
    p->dtp_ised(1) = 0.0f;
    wet(*p);
    return p;
}

// The storm day through every practice; returns what leaves the reach.
std::vector<float> storm_day(Parm& p) {
    for (int t = 1; t <= kSteps; ++t) {
        p.sub_ubnrunoff(1, t) = storm_runoff(t);
        p.sub_ubntss(1, t) = storm_solids(t);
        p.hhvaroute(2, kLoc, t) = 400.0f * storm_runoff(t);
        p.hhvaroute(3, kLoc, t) = 0.01f * storm_runoff(t);
    }
    distributed_bmps(p);
    det_pond(p);
    wet_pond(p);
    std::vector<float> out;
    for (int t = 1; t <= kSteps; ++t) {
        out.push_back(p.sub_ubnrunoff(1, t));
        out.push_back(p.hhvaroute(2, kLoc, t));
        out.push_back(p.hhvaroute(3, kLoc, t));
    }
    return out;
}

TEST(PracticePasses, SecondPassStartsFromTheInitialState) {
    startup_test::TempProject tp("waterbodies/practices");
    auto p = all_practices();
    p->units.open_write(UnitRole::output, 77778, "bmp-sedfil.out");
    p->units.open_write(UnitRole::output, 77779, "bmp-ri.out");
    storeinitial(*p);
    const std::vector<float> first = storm_day(*p);
    EXPECT_NE(p->sp_qi(1, 1), 50.0f);
    EXPECT_NE(p->ri_qi(1, 1), 400.0f);
    EXPECT_GT(p->dtp_ivol(1), 0.0f);
    EXPECT_NE(p->wtp_qi(1), 2000.0f);
    p->hrnopcp(1, kSteps) = 50.0f;

    rewind_init(*p);
    EXPECT_EQ(p->sp_qi(1, 1), 50.0f);
    EXPECT_EQ(p->sp_sedi(1, 1), 80.0f);
    EXPECT_EQ(p->ri_qi(1, 1), 400.0f);
    EXPECT_EQ(p->ri_sedi(1, 1), 0.0f);
    EXPECT_EQ(p->ri_qloss(1, 1, 1), 0.0f);
    EXPECT_EQ(p->dtp_ivol(1), 0.0f);
    EXPECT_EQ(p->dtp_ised(1), 0.0f);
    EXPECT_EQ(p->wtp_qi(1), 2000.0f);
    EXPECT_EQ(p->wtp_sedi(1), 50.0f);
    EXPECT_EQ(p->hrnopcp(1, kSteps), 100.0f);
    EXPECT_EQ(p->bmp_recharge(1), 0.0f);

    p->hrnopcp(1, kSteps) = 10.0f;
    const std::vector<float> second = storm_day(*p);
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace zelk
