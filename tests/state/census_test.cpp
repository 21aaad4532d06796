// The shape of the record after allocation: how many arrays exist, how they
// fall into groups of equal bounds, and the counts that start-up resets
// while the tables keep their sizes.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "state/allocate.h"
#include "state/parm.h"
#include "common/test_sizes.h"

namespace zelk {
namespace {

struct Census {
    int declared = 0;
    int created = 0;
    std::map<std::string, int> by_shape;  // "(lo:hi,...)" -> arrays created with it
};

template <class A>
std::string shape(const A& a) {
    std::string s = "(";
    for (int d = 1; d <= A::rank; ++d) {
        if (d > 1) s += ",";
        s += std::to_string(a.lbound(d)) + ":" + std::to_string(a.ubound(d));
    }
    return s + ")";
}

Census take_census(Parm& p) {
    Census c;
    p.visit_arrays([&](const char* name, auto& a) {
        ++c.declared;
        if (!a.created()) return;
        ++c.created;
        ++c.by_shape[shape(a)];
        EXPECT_STREQ(a.name(), name);
    });
    return c;
}

// Counts chosen so that every plain count and every derived form gives a
// different extent (and none equals a literal extent of the record).
SmallCounts distinct_counts() {
    SmallCounts c;
    c.mhru = 19;   // max(mhru, 20) = 20
    c.msub = 29;
    c.mch = 37;    // max(msub, mch) + 1 = 38; max(mhru, mch) = 37
    c.mres = 43;
    c.mlyr = 47;
    c.mpst = 53;
    c.mcr = 59;
    c.iopera = 61;
    c.mhyd = 67;
    c.nstep = 71;  // 72, 0:71, 284, 214
    c.mru = 79;
    c.mrg = 83;
    c.myr = 89;
    c.mcrdb = 97;
    c.mtil = 101;
    c.mpdb = 103;
    c.mfdb = 107;
    c.mudb = 109;
    c.msdb = 156;  // 157
    c.mrech = 127;
    c.mrecm = 131;
    c.mrecy = 137;
    c.mrecd = 139;
    c.mrecc = 149;
    c.mquib = 151;
    return c;
}

TEST(Census, GroupsOfEqualBounds) {
    auto p = std::make_unique<Parm>();
    set_counts(*p, distinct_counts());
    allocate_parms(*p);
    const Census c = take_census(*p);
    EXPECT_EQ(c.declared, 1604);
    EXPECT_EQ(c.created, 1599);
    // 97 distinct bounds; tmpav, sized max(mhru, mch), shares the reach group.
    EXPECT_EQ(c.by_shape.size(), 96u);

    struct Group {
        const char* bounds;
        const char* shape;
        int arrays;
    };
    const Group groups[] = {
        {"(mhru)", "(1:19)", 596},
        {"(msub)", "(1:29)", 151},
        {"(mch) and tmpav", "(1:37)", 110 + 1},
        {"(mlyr, mhru)", "(1:47,1:19)", 93},
        {"(mres)", "(1:43)", 77},
        {"(msub, 10)", "(1:29,1:10)", 67},
        {"(mhyd)", "(1:67)", 55},
        {"(20, mhru)", "(1:20,1:19)", 50},
        {"(nstep)", "(1:71)", 36},
        {"(mcrdb)", "(1:97)", 33},
        {"(mrecy, myr)", "(1:137,1:89)", 18},
        {"(mrecm, myr, 12)", "(1:131,1:89,1:12)", 18},
        {"(mrecc)", "(1:149)", 18},
        {"(iopera, mhru)", "(1:61,1:19)", 17},
        {"(12, msub)", "(1:12,1:29)", 17},
        {"msdb+1", "(1:157)", 12},
        {"(mudb)", "(1:109)", 10},
        {"max(msub+1, mch+1)", "(1:38)", 10},
        {"max(mhru, 20)", "(1:20)", 1},
        {"nstep+1", "(1:72)", 1},
        {"(msub, 0:nstep)", "(1:29,0:71)", 1},
        {"(msub, 4*nstep)", "(1:29,1:284)", 2},
        {"(msub, 3*nstep+1)", "(1:29,1:214)", 1},
        {"(mrcho, max(msub+1, mch+1))", "(1:62,1:38)", 4},
        {"(2, max(msub+1, mch+1))", "(1:2,1:38)", 4},
        {"(12, max(msub+1, mch+1))", "(1:12,1:38)", 1},
        {"(mpst, mhru, mlyr)", "(1:53,1:19,1:47)", 3},
        {"(mnr, mgr, mhru)", "(1:1,1:1,1:19)", 1},
        {"(msub, 4, 15)", "(1:29,1:4,1:15)", 1},
        {"(30, msub)", "(1:30,1:29)", 2},
        {"(30, mhru)", "(1:30,1:19)", 3},
        {"(mquib)", "(1:151)", 9},
    };
    for (const Group& g : groups) {
        const auto it = c.by_shape.find(g.shape);
        EXPECT_EQ(it == c.by_shape.end() ? 0 : it->second, g.arrays) << g.bounds;
    }
    // The arrays that other start-up steps create, and those never created.
    EXPECT_FALSE(p->pstflg.created());
    EXPECT_FALSE(p->gwtmp_ann.created());
    EXPECT_FALSE(p->ch_erod.created());
    EXPECT_FALSE(p->bio_aamx.created());
    EXPECT_FALSE(p->sol_solp_pre.created());
}

TEST(Census, ZeroCountsGiveEmptyButCreatedArrays) {
    auto p = std::make_unique<Parm>();
    SmallCounts c;
    c.mquib = 0;
    c.msdb = -1;
    c.mpst = -4;
    set_counts(*p, c);
    allocate_parms(*p);
    EXPECT_TRUE(p->flodaya.created());  // a quib record table
    EXPECT_EQ(p->flodaya.size(), 0);
    EXPECT_EQ(p->sptqs.size(), 0);  // septic tables: msdb + 1 = 0
    EXPECT_TRUE(p->sptqs.created());
    EXPECT_EQ(p->sol_pst.size(), 0);
    EXPECT_EQ(take_census(*p).created, 1599);
}

TEST(Census, CountsResetAtStartUpLeaveTheTablesTheirSize) {
    auto p = std::make_unique<Parm>();
    SmallCounts c;
    c.mcr = 4;
    c.iopera = 9;
    c.nstep = 2;  // no sub-daily step length
    set_counts(*p, c);
    allocate_parms(*p);
    EXPECT_EQ(p->mcr, 1);
    EXPECT_EQ(p->iopera, 1);
    EXPECT_EQ(p->nstep, 0);
    EXPECT_EQ(p->ils_nofig, 0);
    EXPECT_EQ(p->mgtop.extent(1), 9);
    EXPECT_EQ(p->mgtop.extent(2), c.mhru);
    EXPECT_EQ(p->precipdt.extent(1), 3);
    EXPECT_EQ(p->hrnopcp.lbound(2), 0);
    EXPECT_EQ(p->hrnopcp.ubound(2), 2);
    EXPECT_EQ(p->uh.extent(2), 7);
    EXPECT_EQ(p->hqdsave.extent(2), 8);
    EXPECT_EQ(p->ipdhru.extent(1), 20);
    EXPECT_EQ(p->mvaro, 33);
    EXPECT_EQ(p->mhruo, 78);
    EXPECT_EQ(p->mrcho, 62);
    EXPECT_EQ(p->msubo, 22);
    EXPECT_EQ(p->mstdo, 113);
    EXPECT_EQ(p->motot, 600);
    EXPECT_EQ(p->setnan, -1.0f);  // the one non-zero starting value of the allocation itself
#ifndef ZELK_EARLY_VARIANT
    EXPECT_EQ(p->wtmppara.extent(3), 15);
#endif
}

}  // namespace
}  // namespace zelk
