// The subbasin's practice day: the row gate, the rows of "bmp-sedfil.out"
// and "bmp-ri.out" against their layout (5I6,30F12.3), units not yet
// built, and the released water and solids put back into the step series.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "input/startup_fixture.h"
#include "practice_fixture.h"
#include "state/parm.h"
#include "waterbodies/structural.h"

namespace zelk {
namespace {

using namespace practice_test;
using startup_test::TempProject;

constexpr int kSedfil = 77778;
constexpr int kRi = 77779;

// The storm subbasin with its practice-bound runoff, rain in the last
// hours, and the two report files open.
std::unique_ptr<Parm> practice_day() {
    auto p = storm_subbasin();
    for (int t = 1; t <= kSteps; ++t) {
        p->sub_ubnrunoff(1, t) = storm_runoff(t);
        p->sub_ubntss(1, t) = storm_solids(t);
        p->sub_hhwtmp(1, t) = 15.0f;
    }
    p->hrnopcp(1, kSteps) = 10.0f;
    p->sub_etday(1) = 4.0f;
    p->pet_day = 5.0f;
    p->units.open_write(UnitRole::output, kSedfil, "bmp-sedfil.out");
    p->units.open_write(UnitRole::output, kRi, "bmp-ri.out");
    return p;
}

// Sedimentation-filtration unit 1 of the given kind and share: the pond and
// filter of the fixture, working from 2001.
void sedfil(Parm& p, int typ, float fr) {
    p.num_sf(1) = 1;
    p.sf_typ(1, 1) = typ;
    p.sf_fr(1, 1) = fr;
    p.sf_iy(1, 1) = 2001.0f;
    p.sf_im(1, 1) = 1.0f;
    pond_unit(p);
    filter_unit(p);
}

// Retention-irrigation basin 1 of the given share, working from 2001.
void retirr(Parm& p, float fr) {
    p.num_ri(1) = 1;
    p.ri_fr(1, 1) = fr;
    p.ri_iy(1, 1) = 2001.0f;
    p.ri_im(1, 1) = 1.0f;
    basin_unit(p);
}

std::vector<std::string> rows(Parm& p, int unit, const char* name) {
    p.units.close(UnitRole::output, unit);
    return TempProject::lines(name);
}

// Value v (1-based) of a row: after the five integer fields of 6 columns,
// fields of 12 columns.
double field(const std::string& row, int v) { return std::stod(row.substr(30 + 12 * (v - 1), 12)); }

TEST(DistributedBmps, SubbasinWithoutUnits) {
    TempProject tp("waterbodies/practices");
    auto p = practice_day();
    p->bmp_recharge(1) = 3.0f;
    distributed_bmps(*p);
    EXPECT_EQ(p->bmp_recharge(1), 0.0f);
    for (int t = 1; t <= kSteps; ++t) EXPECT_EQ(p->sub_ubnrunoff(1, t), storm_runoff(t));
    EXPECT_TRUE(rows(*p, kSedfil, "bmp-sedfil.out").empty());
    EXPECT_TRUE(rows(*p, kRi, "bmp-ri.out").empty());
}

TEST(DistributedBmps, NothingRunsAfterFourDryDays) {
    // 96 hours since the last rain step at the day's end: no rows, the
    // units stand still, the series keep their values; below 96 one row
    // per unit and step.
    for (float hours : {96.0f, 95.9f}) {
        SCOPED_TRACE(hours);
        TempProject tp("waterbodies/practices");
        auto p = practice_day();
        sedfil(*p, 3, 0.5f);
        retirr(*p, 0.3f);
        p->hrnopcp(1, kSteps) = hours;
        p->bmp_recharge(1) = 3.0f;
        distributed_bmps(*p);
        const bool idle = hours >= 96.0f;
        EXPECT_EQ(p->sp_qi(1, 1) == 50.0f, idle);
        EXPECT_EQ(p->ri_qi(1, 1) == 400.0f, idle);
        EXPECT_EQ(p->sub_ubnrunoff(1, 5) == storm_runoff(5), idle);
        EXPECT_EQ(p->bmp_recharge(1) == 0.0f, idle);
        const std::size_t n = idle ? 0 : kSteps;
        EXPECT_EQ(rows(*p, kSedfil, "bmp-sedfil.out").size(), n);
        EXPECT_EQ(rows(*p, kRi, "bmp-ri.out").size(), n);
    }
}

TEST(DistributedBmps, UnitsNotBuiltYetPassTheirShare) {
    // Pond and filter from 2002, basin from June 2001 (the day is in May):
    // both pass their shares by, the series stay, and the rows show the
    // unit's own share as inflow and bypass. Step 5: 2.5 mm of runoff and
    // 0.05 t; the pond takes half, 1.25 mm over 50 ha less 400 m2 = 1.25 x
    // 499.6 = 624.5 m3 and 25 kg; the basin 0.3, 0.75 x 499 = 374.25 m3 and
    // 15 kg. Golden lines from the program, checked by hand against
    // (5I6,30F12.3).
    TempProject tp("waterbodies/practices");
    auto p = practice_day();
    sedfil(*p, 1, 0.5f);
    p->sf_iy(1, 1) = 2002.0f;
    retirr(*p, 0.3f);
    p->ri_im(1, 1) = 6.0f;
    distributed_bmps(*p);
    for (int t = 1; t <= kSteps; ++t) {
        EXPECT_EQ(p->sub_ubnrunoff(1, t), storm_runoff(t)) << t;
        EXPECT_EQ(p->sub_ubntss(1, t), storm_solids(t)) << t;
    }
    EXPECT_EQ(p->sp_qi(1, 1), 50.0f);
    EXPECT_EQ(p->ri_qi(1, 1), 400.0f);
    const auto sf = rows(*p, kSedfil, "bmp-sedfil.out");
    const auto ri = rows(*p, kRi, "bmp-ri.out");
    ASSERT_EQ(sf.size(), static_cast<std::size_t>(kSteps));
    ASSERT_EQ(ri.size(), static_cast<std::size_t>(kSteps));
    const std::string zero = "       0.000";
    std::string filter;
    for (int k = 0; k < 6; ++k) filter += zero;
    EXPECT_EQ(sf[4], "  2001   150     5     1     1     624.500       0.000     624.500      25.000       0.000"
                     "      25.000" + filter);
    EXPECT_EQ(ri[4], "  2001   150     5     1     1     374.250     374.250       0.000      15.000      15.000"
                     "       0.000");
    EXPECT_EQ(sf[0], "  2001   150     1     1     1" + filter + filter);
}

TEST(DistributedBmps, ReleasesReplaceTheTreatedShares) {
    // A pond followed by a filter takes half of the runoff, a basin 0.3.
    // What they release is what the units give when run by themselves: the
    // pond's weir bypass goes downstream, its orifice outflow (as a depth)
    // into the filter; the basin's bypass goes downstream and its pumped
    // water to the land.
    TempProject tp("waterbodies/practices");
    auto p = practice_day();
    sedfil(*p, 1, 0.5f);
    retirr(*p, 0.3f);
    auto q = practice_day();
    sedfil(*q, 1, 0.5f);
    retirr(*q, 0.3f);

    BmpSeries pw, ps, fw, fs, rw, rs;
    fill_storm(pw, ps, 0.5f);
    sed_pond(*q, 1, pw, ps);
    fw = pw;
    fs = ps;
    for (int t = 1; t <= kSteps; ++t) {
        fw(1, t) = pw(2, t);
        fs(1, t) = ps(2, t);
    }
    sand_filter(*q, 1, fw, fs);
    fill_storm(rw, rs, 0.3f);
    ri_pond(*q, 1, rw, rs);

    distributed_bmps(*p);
    for (int t = 1; t <= kSteps; ++t) {
        const float left = storm_runoff(t) - 0.5f * storm_runoff(t) - 0.3f * storm_runoff(t);
        const float release = pw(3, t) + fw(2, t) + fw(3, t) + rw(2, t);
        EXPECT_NEAR(p->sub_ubnrunoff(1, t), std::max(0.0f, left + release), 1e-5f) << t;
        const float sleft = storm_solids(t) - 0.5f * storm_solids(t) - 0.3f * storm_solids(t);
        const float srelease = ps(3, t) + fs(2, t) + fs(3, t) + rs(2, t);
        EXPECT_NEAR(p->sub_ubntss(1, t), std::max(0.0f, sleft + srelease), 1e-7f) << t;
    }
    EXPECT_FLOAT_EQ(p->bmp_recharge(1), q->bmp_recharge(1));
    EXPECT_FLOAT_EQ(p->sp_qi(1, 1), q->sp_qi(1, 1));
    EXPECT_FLOAT_EQ(p->ft_qsw(1, 1), q->ft_qsw(1, 1));
    EXPECT_FLOAT_EQ(p->ri_qi(1, 1), q->ri_qi(1, 1));

    // The rows: the filter's inflow is the pond's outflow as a depth over
    // the filter's side plus the rain on the filter; the basin pumps its 20
    // m3 in step 15.
    const auto sf = rows(*p, kSedfil, "bmp-sedfil.out");
    const auto ri = rows(*p, kRi, "bmp-ri.out");
    ASSERT_EQ(sf.size(), static_cast<std::size_t>(kSteps));
    ASSERT_EQ(ri.size(), static_cast<std::size_t>(kSteps));
    for (int t = 1; t <= kSteps; ++t) {
        const std::string& r = sf[static_cast<std::size_t>(t - 1)];
        const double depth = field(r, 2) / m3_per_mm(400.0);
        EXPECT_NEAR(field(r, 7), depth * m3_per_mm(300.0) + dbl(storm_rain(t)) * 0.3, 2e-3) << t;
        EXPECT_NEAR(field(r, 4), 1000.0 * dbl(ps(1, t)), 1e-3) << t;
    }
    EXPECT_EQ(ri[14].substr(0, 30), "  2001   150    15     1     1");
    EXPECT_NEAR(field(ri[14], 3), 20.0, 1e-3);
}

TEST(DistributedBmps, ZeroShares) {
    // A sedimentation-filtration unit without a share still runs on the
    // rain on its surface (4 mm on 400 m2 in step 4) and reports; a basin
    // without one is skipped.
    TempProject tp("waterbodies/practices");
    auto p = practice_day();
    sedfil(*p, 3, 0.0f);
    retirr(*p, 0.0f);
    distributed_bmps(*p);
    EXPECT_EQ(p->ri_qi(1, 1), 400.0f);
    const auto sf = rows(*p, kSedfil, "bmp-sedfil.out");
    ASSERT_EQ(sf.size(), static_cast<std::size_t>(kSteps));
    EXPECT_NEAR(field(sf[3], 1), 1.6, 1e-3);
    EXPECT_TRUE(rows(*p, kRi, "bmp-ri.out").empty());
}

}  // namespace
}  // namespace zelk
