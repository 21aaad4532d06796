// Field practices: a filter strip at one flow worked by hand, the strip
// that receives nothing, a top soil without conductivity, the basin
// bacteria sums, the width-only strip, the buffer, the grassed waterway's
// depth search, its full and its tiny cases, and the fixed removals.
#include <gtest/gtest.h>

#include "waterbodies/field_practices.h"
#include "waterbodies/impound_fixture.h"

namespace zelk {
namespace {

using impound_test::expect_rel;
using impound_test::hru_record;
using impound_test::Loads;
using impound_test::set_loads;
using impound_test::worked_waterway;

// The HRU's loads and bacteria of the practice cases: the fixture's loads
// (runoff 2 mm, 10 t of sediment: large aggregates 1, sand 1, small
// aggregates 1, silt 4, clay 3 t), bacteria 1000 (runoff) and 100 (on
// sediment) of each kind, one pesticide of 1 kg/ha in runoff and 0.5 on
// sediment.
std::unique_ptr<Parm> practice_record() {
    auto p = hru_record();
    set_loads(*p, Loads{});
    p->hrupest(1) = 1;
    p->pst_surq(1, 1) = 1.0f;
    p->pst_sed(1, 1) = 0.5f;
    p->bactrop = 1000.0f;
    p->bactrolp = 1000.0f;
    p->bactsedp = 100.0f;
    p->bactsedlp = 100.0f;
    p->sol_k(1, 1) = 10.0f;
    return p;
}

// Strip of field/strip ratio 40, half the field to the concentrated tenth,
// a fifth of that channelised:
//   sections 2.25 ha (from 50 ha) and 0.25 ha (from 0.8 * 0.5 * 100 = 40
//   ha); runoff loadings 2 * 50 / 2.25 = 44.444 and 2 * 40 / 0.25 = 320
//   mm; sediment loadings 1000 * 50 * 0.1 / 22500 = 0.2222 and
//   1000 * 40 * 0.1 / 2500 = 1.6 kg/m2;
//   R1 = 75.8 - 10.8 ln 44.444 + 25.9 ln 10 = 94.4592, R2 = 73.1391;
//   E1 = 79 - 1.04 * 0.2222 + 0.213 R1 = 98.8887, E2 = 92.9146;
//   area means (50 R1 + 40 R2) / 100 = 76.4852 and E = 86.6102 %;
//   organic N 0.036 E^1.69: 84.7423, 76.2719 -> 72.8799 %;
//   nitrate 39.4 + 0.584 R: 94.5642, 82.1132 -> 80.1274 %;
//   particulate P 0.903 E: 89.2965, 83.9019 -> 78.2090 %;
//   soluble P 29.3 + 0.51 R: 77.4742, 66.6009 -> 65.3775 %;
//   sediment 10 * (1 - 0.866102) = 1.338980 t, the 8.661020 t removed
//   empty the large aggregates, sand, small aggregates and silt and leave
//   1.338980 t of clay.
TEST(Filter, WorkedStrip) {
    auto p = practice_record();
    p->vfsratio(1) = 40.0f;
    p->vfscon(1) = 0.5f;
    p->vfsch(1) = 0.2f;
    filter(*p, 1);
    expect_rel(p->sedyld(1), 1.338980, 1e-5, "sediment");
    EXPECT_FLOAT_EQ(p->lagyld(1), 0.0f);
    EXPECT_FLOAT_EQ(p->sanyld(1), 0.0f);
    EXPECT_FLOAT_EQ(p->sagyld(1), 0.0f);
    EXPECT_FLOAT_EQ(p->silyld(1), 0.0f);
    expect_rel(p->clayld(1), 1.338980, 1e-5, "clay");
    expect_rel(p->sedorgn(1), 1.0 * (1 - 0.728799), 1e-4, "organic N");
    expect_rel(p->surqno3(1), 2.0 * (1 - 0.801274), 1e-4, "nitrate");
    expect_rel(p->sedorgp(1), 0.4 * (1 - 0.782090), 1e-4, "organic P");
    expect_rel(p->sedminpa(1), 0.1 * (1 - 0.782090), 1e-4, "active mineral P");
    expect_rel(p->surqsolp(1), 0.2 * (1 - 0.653775), 1e-4, "soluble P");
    expect_rel(p->pst_surq(1, 1), 1.0 * (1 - 0.764852), 1e-4, "pesticide in runoff");
    expect_rel(p->pst_sed(1, 1), 0.5 * (1 - 0.866102), 1e-4, "pesticide on sediment");
    expect_rel(p->bactrop, 1000.0 * (1 - 0.764852), 1e-4, "bacteria in runoff");
    expect_rel(p->bactsedlp, 100.0 * (1 - 0.866102), 1e-4, "bacteria on sediment");
    // Lateral and groundwater loads are not the strip's.
    EXPECT_FLOAT_EQ(p->latno3(1), 0.5f);
    EXPECT_FLOAT_EQ(p->minpgw(1), 0.05f);
}

// No area drains to either section (vfscon 1, vfsch 1): nothing changes.
// A top soil without conductivity and a section without runoff (vfscon 1)
// give no NaN: the spread section gets nothing and reduces all, weighted 0;
// the concentrated one takes R = 0, E = 79 - 1.04 * 4 = 74.84 %.
TEST(Filter, EdgesOfTheStrip) {
    auto p = practice_record();
    p->vfsratio(1) = 40.0f;
    p->vfscon(1) = 1.0f;
    p->vfsch(1) = 1.0f;
    filter(*p, 1);
    EXPECT_FLOAT_EQ(p->sedyld(1), 10.0f);
    EXPECT_FLOAT_EQ(p->surqno3(1), 2.0f);
    EXPECT_FLOAT_EQ(p->bactrop, 1000.0f);

    auto q = practice_record();
    q->vfsratio(1) = 40.0f;
    q->vfscon(1) = 1.0f;
    q->vfsch(1) = 0.0f;
    q->sol_k(1, 1) = 0.0f;
    filter(*q, 1);
    // All 100 ha into the 0.25 ha section: loading 1000 * 100 * 0.1 / 2500.
    expect_rel(q->sedyld(1), 10.0 * (1 - 0.7484), 1e-5, "sediment");
    EXPECT_FLOAT_EQ(q->bactrop, 1000.0f);  // runoff reduction 0
    expect_rel(q->surqno3(1), 2.0 * (1 - 0.394), 1e-5, "nitrate by 39.4 %");

    // Without runoff the strip does nothing.
    auto r = practice_record();
    r->vfsratio(1) = 40.0f;
    r->surfq(1) = 1.0e-4f;
    filter(*r, 1);
    EXPECT_FLOAT_EQ(r->sedyld(1), 10.0f);
}

// The bacteria step has added the HRU's loads times hru_dafr (0.5) to the
// basin sums; the strips leave the reduced loads there (after the warm-up
// only). A width-only strip keeps 1 - trapeff of the sediment and loads,
// fsred of the bacteria.
TEST(Filter, BasinBacteriaSumsCarryTheReducedLoads) {
    for (int year : {1, 2}) {
        auto p = practice_record();
        p->curyr = year;  // warm-up: nyskip 1
        p->sbactrop = 500.0f;
        p->sbactsedp = 50.0f;
        p->trapeff(1) = 0.25f;
        p->fsred(1) = 0.4f;
        filtw(*p, 1);
        expect_rel(p->sedyld(1), 7.5, 1e-6, "sediment");
        expect_rel(p->silyld(1), 3.0, 1e-6, "silt");
        expect_rel(p->sedminps(1), 0.225, 1e-6, "stable mineral P");
        expect_rel(p->pst_sed(1, 1), 0.375, 1e-6, "pesticide");
        expect_rel(p->bactrop, 400.0, 1e-6, "bacteria");
        expect_rel(p->bactsedp, 40.0, 1e-6, "bacteria on sediment");
        const bool summed = year > 1;
        // 500 + (400 - 1000) * 0.5 = 200; 50 + (40 - 100) * 0.5 = 20.
        expect_rel(p->sbactrop, summed ? 200.0 : 500.0, 1e-6, "basin sum");
        expect_rel(p->sbactsedp, summed ? 20.0 : 50.0, 1e-6, "basin sum on sediment");
    }
}

// Nitrate removed by the buffer: 2.1661 w - 5.1302 percent within 0..100.
TEST(Buffer, RemovalByWidth) {
    struct Case {
        float width, kept;
    } cases[] = {{2.0f, 1.0f}, {2.368f, 1.0f}, {10.0f, 1.0f - 0.165308f}, {48.54f, 0.0f}, {100.0f, 0.0f}};
    for (const Case& c : cases) {
        auto p = practice_record();
        p->filterw(1) = c.width;
        buffer(*p, 1);
        EXPECT_NEAR(p->latno3(1), 0.5f * c.kept, 1e-6f) << c.width;
        EXPECT_NEAR(p->no3gw(1), 0.25f * c.kept, 1e-6f) << c.width;
        EXPECT_FLOAT_EQ(p->surqno3(1), 2.0f);
    }
}

// 2 mm of runoff over 1 km2: V = 2000 m3, M = 0.185185 m3/s, peak
// 2 M / 0.75 = 0.493827 m3/s. Depth search: at 0.25 m the flow is 0.49017,
// at 0.26 m (area (2.08 + 4) * 0.26 = 1.5808 m2) 0.527921 m3/s: depth
// 0.26 m. Grass above the water 8060.0005 * 3 * 0.24 = 5803.20 m2, a fifth
// wetted: G = 2e6 / 1160.64 = 1723.19, Rw = 95.6 - 10.79 ln G = 15.1937 %;
// F = 10000 / 1160.64 = 8.61594, Ew = 79 - 8.96057 + 3.23625 = 73.2757 %.
// Velocity min(0.798549, 0.493827 / 1.5808) = 0.312391 m/s; past the grass
// 2.672432 t, the capacity 2000 * 0.001 * 0.312391^1.5 = 0.349202 t: the
// sediment becomes 0.349202 t, ratio 0.0349202.
TEST(GrassWway, DepthSearchAndRemovals) {
    auto p = practice_record();
    worked_waterway(*p);
    grass_wway(*p, 1);
    expect_rel(p->peakr, 0.493827, 1e-5, "peak");
    expect_rel(p->rchdep, 0.26, 1e-6, "depth");
    expect_rel(p->rcharea, 1.5808, 1e-5, "area");
    expect_rel(p->sdti, 0.527921, 1e-4, "flow at the depth");
    expect_rel(p->sedyld(1), 0.349202, 1e-4, "sediment");
    expect_rel(p->sedorgn(1), 0.0349202, 1e-4, "organic N");
    expect_rel(p->surqno3(1), 2.0 * (1 - 0.151937), 1e-4, "nitrate");
    expect_rel(p->pst_sed(1, 1), 0.5 * (1 - 0.732757), 1e-4, "pesticide on sediment");
    expect_rel(p->bactsedp, 100.0 * 0.0349202, 1e-4, "bacteria on sediment");
    expect_rel(p->bactrop, 1000.0 * (1 - 0.151937), 1e-4, "bacteria in runoff");
    // 9.650798 t removed: the large aggregates, sand, small aggregates and
    // silt empty, clay keeps 0.349202 t.
    EXPECT_FLOAT_EQ(p->silyld(1), 0.0f);
    expect_rel(p->clayld(1), 0.349202, 1e-4, "clay");
}

// A peak above the waterway's full flow runs it full: no grass above the
// water, only deposition acts. In a waterway shallower than one step of
// the search (1 mm) the search ends at its depth: no grass above the
// water, and nothing undefined. Without roughness the loads pass
// unchanged.
TEST(GrassWway, FullTinyAndInvalid) {
    auto p = practice_record();
    worked_waterway(*p);
    p->tc_gwat(1) = 0.05f;  // peak 4.938 m3/s
    grass_wway(*p, 1);
    EXPECT_FLOAT_EQ(p->rchdep, 0.5f);
    EXPECT_FLOAT_EQ(p->rcharea, 4.0f);
    EXPECT_FLOAT_EQ(p->surqno3(1), 2.0f);  // no grass, no runoff reduction
    // Velocity min(0.798549, 4.938 / 4): capacity 2000 * 0.001 * 0.798549^1.5.
    expect_rel(p->sedyld(1), 2.0 * 0.7135960, 1e-4, "sediment at capacity");

    auto q = practice_record();
    worked_waterway(*q);
    q->grwat_d(1) = 0.001f;
    grass_wway(*q, 1);
    EXPECT_FLOAT_EQ(q->rchdep, 0.001f);
    EXPECT_TRUE(q->sedyld(1) >= 0.0f && q->sedyld(1) <= 10.0f);

    auto r = practice_record();
    worked_waterway(*r);
    r->grwat_n(1) = 0.0f;
    grass_wway(*r, 1);
    EXPECT_FLOAT_EQ(r->sedyld(1), 10.0f);
}

// Fixed removals in percent; all zero changes nothing.
TEST(Bmpfixed, FixedRemovals) {
    auto p = practice_record();
    p->bmp_sed(1) = 50.0f;
    p->bmp_pp(1) = 20.0f;
    p->bmp_sp(1) = 10.0f;
    p->bmp_pn(1) = 30.0f;
    p->bmp_sn(1) = 40.0f;
    p->bmp_bac(1) = 90.0f;
    bmpfixed(*p, 1);
    EXPECT_FLOAT_EQ(p->sedyld(1), 5.0f);
    EXPECT_FLOAT_EQ(p->silyld(1), 4.0f);  // classes unchanged
    EXPECT_FLOAT_EQ(p->sedorgp(1), 0.32f);
    EXPECT_FLOAT_EQ(p->sedminps(1), 0.24f);
    EXPECT_FLOAT_EQ(p->minpgw(1), 0.045f);
    EXPECT_FLOAT_EQ(p->surqsolp(1), 0.18f);
    EXPECT_FLOAT_EQ(p->sedorgn(1), 0.7f);
    EXPECT_FLOAT_EQ(p->latno3(1), 0.3f);
    EXPECT_FLOAT_EQ(p->no3gw(1), 0.15f);
    EXPECT_NEAR(p->bactrolp, 100.0f, 1e-3f);
    EXPECT_NEAR(p->bactsedp, 10.0f, 1e-4f);

    auto q = practice_record();
    bmpfixed(*q, 1);
    EXPECT_FLOAT_EQ(q->sedyld(1), 10.0f);
    EXPECT_FLOAT_EQ(q->surqno3(1), 2.0f);
    EXPECT_FLOAT_EQ(q->bactrop, 1000.0f);
}

}  // namespace
}  // namespace zelk
