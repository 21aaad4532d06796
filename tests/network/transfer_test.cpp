// Transfers between reaches and reservoirs (the month window, the three
// rules, the water and loads conserved between the source and what waits
// for the destination) and the re-aeration of a structure.
#include <gtest/gtest.h>

#include "network/network_fixture.h"
#include "network/transfer.h"

namespace zelk {
namespace {

using test::small_basin;

constexpr float kDay = 86400.0f;

// Transfer 1 from reach 1 (ihout 1) or reservoir 1 (ihout 2) to destination
// 2, drawing on location 5.
std::unique_ptr<Parm> transfer_basin(int source_type, int rule, float r) {
    auto p = small_basin();
    p->ihout = source_type;
    p->inum1 = 1;
    p->inum3 = 2;
    p->inum4 = rule;
    p->inum5 = 1;
    p->rnum1 = r;
    p->ih_tran(1) = 5;
    p->i_mo = 6;
    return p;
}

// Reach 1 published 10 m3/s and 40 t of sediment out; its location 5 holds
// the day's 864000 m3 with 40 t of sediment, 8 kg of nitrate and 2 t of
// silt.
void reach_day(Parm& p) {
    p.rchdy(2, 1) = 10.0f;
    p.rchdy(6, 1) = 40.0f;
    p.rchdy(42, 1) = 4.0f;
    p.rchmono(2, 1) = 100.0f;   // month sum of the flow out
    p.rchmono(4, 1) = 400.0f;   // of the sediment out
    p.rchmono(14, 1) = 40.0f;   // of metal 3 out
    p.varoute(1, 5) = 18.0f;
    p.varoute(2, 5) = 864000.0f;
    p.varoute(3, 5) = 40.0f;
    p.varoute(6, 5) = 8.0f;
    p.varoute(24, 5) = 2.0f;
}

TEST(Transfer, AShareOfAReachMovesThatShareOfItsWaterAndLoads) {
    auto p = transfer_basin(1, 1, 0.25f);
    reach_day(*p);
    p->vartran(1, 2) = 3.0f;
    transfer(*p);
    // A quarter of 10 m3/s: 216000 m3 to the destination, 648000 stay.
    EXPECT_FLOAT_EQ(p->varoute(2, 5), 648000.0f);
    EXPECT_FLOAT_EQ(p->vartran(2, 2), 216000.0f);
    // Loads by the same share; the temperature stays, in both.
    EXPECT_FLOAT_EQ(p->varoute(3, 5), 30.0f);
    EXPECT_FLOAT_EQ(p->vartran(3, 2), 10.0f);
    EXPECT_FLOAT_EQ(p->varoute(6, 5), 6.0f);
    EXPECT_FLOAT_EQ(p->vartran(6, 2), 2.0f);
    EXPECT_FLOAT_EQ(p->vartran(24, 2), 0.5f);
    EXPECT_EQ(p->varoute(1, 5), 18.0f);
    EXPECT_EQ(p->vartran(1, 2), 3.0f);
    // The reach's published outflows keep three quarters; the month sums
    // lose the quarter moved: 100 - 2.5, 400 - 10, 40 - 1.
    EXPECT_FLOAT_EQ(p->rchdy(2, 1), 7.5f);
    EXPECT_FLOAT_EQ(p->rchdy(6, 1), 30.0f);
    EXPECT_FLOAT_EQ(p->rchdy(42, 1), 3.0f);
    EXPECT_FLOAT_EQ(p->rchmono(2, 1), 97.5f);
    EXPECT_FLOAT_EQ(p->rchmono(4, 1), 390.0f);
    EXPECT_FLOAT_EQ(p->rchmono(14, 1), 39.0f);
}

TEST(Transfer, TheRulesWithTheWaterConserved) {
    struct Case {
        int rule;
        float r;
        float moved;  // m3
    };
    const Case cases[] = {
        {1, 0.5f, 432000.0f},
        {1, 1.5f, 864000.0f},       // no more than there is
        {2, 800000.0f, 64000.0f},   // all above the minimum that stays
        {2, 900000.0f, 0.0f},       // a minimum above the water: nothing
        {3, 100000.0f, 100000.0f},  // at most an amount
        {3, 1.0e7f, 864000.0f},     // a cap above the water: all of it
        {4, 0.5f, 0.0f},            // no such rule
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        SCOPED_TRACE(c.r);
        auto p = transfer_basin(1, c.rule, c.r);
        reach_day(*p);
        transfer(*p);
        EXPECT_FLOAT_EQ(p->vartran(2, 2), c.moved);
        EXPECT_FLOAT_EQ(p->varoute(2, 5) + p->vartran(2, 2), 864000.0f);
        EXPECT_NEAR(p->varoute(3, 5) + p->vartran(3, 2), 40.0f, 1e-4f);
        // All of the water moved takes all of the loads.
        if (c.moved == 864000.0f) {
            EXPECT_EQ(p->varoute(3, 5), 0.0f);
            EXPECT_FLOAT_EQ(p->vartran(3, 2), 40.0f);
            EXPECT_EQ(p->rchdy(2, 1), 0.0f);
        }
    }
}

TEST(Transfer, AReachWithoutOutflowMovesNothingAndANearlyDryOneGivesUpItsLoads) {
    auto p = transfer_basin(1, 1, 0.5f);
    reach_day(*p);
    p->rchdy(2, 1) = 0.0f;
    transfer(*p);
    EXPECT_EQ(p->vartran(2, 2), 0.0f);
    EXPECT_EQ(p->varoute(3, 5), 40.0f);
    // At most 1e-6 m3/s: the share kept is 0, so the loads go with the
    // water taken (0.5 x 0.0864 m3).
    p->rchdy(2, 1) = 1.0e-6f;
    transfer(*p);
    EXPECT_FLOAT_EQ(p->vartran(2, 2), 0.5f * 1.0e-6f * kDay);
    EXPECT_FLOAT_EQ(p->vartran(3, 2), 40.0f);
    EXPECT_EQ(p->varoute(3, 5), 0.0f);
    EXPECT_FLOAT_EQ(p->varoute(2, 5) + p->vartran(2, 2), 864000.0f);
}

TEST(Transfer, AReservoirGivesUpStoredWaterOnly) {
    auto p = transfer_basin(2, 3, 300.0f);
    p->res_vol(1) = 1000.0f;
    p->varoute(2, 5) = 50.0f;  // the reservoir's outflow of the day
    p->varoute(3, 5) = 2.0f;
    transfer(*p);
    EXPECT_FLOAT_EQ(p->res_vol(1), 700.0f);
    EXPECT_FLOAT_EQ(p->vartran(2, 2), 300.0f);
    for (int s = 3; s <= 33; ++s) EXPECT_EQ(p->vartran(s, 2), 0.0f) << s;
    EXPECT_EQ(p->varoute(2, 5), 50.0f);
    EXPECT_EQ(p->varoute(3, 5), 2.0f);
    // A share above 1 takes the whole store, never more.
    p->rnum1 = 2.0f;
    p->inum4 = 1;
    transfer(*p);
    EXPECT_EQ(p->res_vol(1), 0.0f);
    EXPECT_FLOAT_EQ(p->vartran(2, 2), 1000.0f);
    // An empty store moves nothing.
    transfer(*p);
    EXPECT_FLOAT_EQ(p->vartran(2, 2), 1000.0f);
}

TEST(Transfer, TwoTransfersToOneDestinationOnADayBothArrive) {
    auto p = transfer_basin(2, 3, 300.0f);
    p->res_vol(1) = 1000.0f;
    transfer(*p);
    p->rnum1 = 200.0f;
    transfer(*p);
    EXPECT_FLOAT_EQ(p->vartran(2, 2), 500.0f);
    EXPECT_FLOAT_EQ(p->res_vol(1), 500.0f);
}

TEST(Transfer, TheMonthWindow) {
    struct Case {
        int first, last;
        const char* months;  // '1' where the transfer runs, January first
    };
    const Case cases[] = {
        {11, 2, "110000000011"},
        {3, 3, "111111111111"},
        {0, 0, "111111111111"},
        {4, 9, "000111111000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.months);
        for (int m = 1; m <= 12; ++m) {
            auto p = transfer_basin(2, 3, 1.0f);
            p->res_vol(1) = 10.0f;
            p->mo_transb(1) = c.first;
            p->mo_transe(1) = c.last;
            p->i_mo = m;
            transfer(*p);
            EXPECT_EQ(p->vartran(2, 2), c.months[m - 1] == '1' ? 1.0f : 0.0f) << "month " << m;
        }
    }
}

// --- structure

// Oxygen saturation of fresh water at 20 deg C, mg/L (standard tables).
constexpr float kSaturation20 = 9.09f;

TEST(Structure, ReaerationTowardsSaturation) {
    struct Case {
        float coefficient;
        float oxygen;  // mg/L above the structure
        float below;   // mg/L below: Cs - (Cs - C) / max(1, coefficient)
    };
    const Case cases[] = {
        {2.0f, 5.0f, kSaturation20 - (kSaturation20 - 5.0f) / 2.0f},
        {2.0f, 13.0f, kSaturation20 - (kSaturation20 - 13.0f) / 2.0f},  // supersaturated: down
        {0.5f, 5.0f, 5.0f},                                             // counts as 1: unchanged
        {4.0f, 0.0f, kSaturation20 * 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coefficient);
        auto p = small_basin();
        p->inum1 = 4;
        p->ihout = 6;
        p->rnum1 = c.coefficient;
        p->varoute(1, 4) = 20.0f;
        p->varoute(2, 4) = 1000.0f;
        p->varoute(3, 4) = 7.0f;
        p->varoute(17, 4) = c.oxygen;  // kg in 1000 m3: mg/L
        structure(*p);
        EXPECT_NEAR(p->varoute(17, 6), c.below, 0.02f);
        EXPECT_EQ(p->varoute(3, 6), 7.0f);
        EXPECT_EQ(p->varoute(1, 6), 20.0f);
        EXPECT_EQ(p->varoute(17, 4), c.oxygen);  // the input stays
    }
}

TEST(Structure, LittleWaterHasNoOxygenAndSmallStepsKeepTheirs) {
    test::BasinSize z;
    z.steps = 2;
    auto p = small_basin(z);
    p->inum1 = 4;
    p->ihout = 6;
    p->rnum1 = 2.0f;
    p->varoute(2, 4) = 0.001f;
    p->varoute(3, 4) = 7.0f;
    p->varoute(17, 4) = 0.5f;
    p->hhvaroute(2, 4, 1) = 1.0e-4f;
    p->hhvaroute(17, 4, 1) = 0.3f;
    p->hhvaroute(1, 4, 2) = 20.0f;
    p->hhvaroute(2, 4, 2) = 500.0f;
    p->hhvaroute(17, 4, 2) = 2.5f;  // 5 mg/L
    p->hhvaroute(5, 4, 2) = 1.5f;
    structure(*p);
    EXPECT_EQ(p->varoute(17, 6), 0.0f);
    EXPECT_EQ(p->varoute(3, 6), 7.0f);
    EXPECT_EQ(p->hhvaroute(17, 6, 1), 0.3f);
    EXPECT_NEAR(p->hhvaroute(17, 6, 2), 0.5f * (kSaturation20 - (kSaturation20 - 5.0f) / 2.0f), 0.01f);
    EXPECT_EQ(p->hhvaroute(5, 6, 2), 1.5f);
}

}  // namespace
}  // namespace zelk
