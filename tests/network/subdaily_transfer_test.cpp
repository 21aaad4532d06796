// Transfers in sub-daily runs: the source's steps give up the share its day
// gives up, and the destination's steps, which its reach or reservoir
// routes, receive what was moved, spread evenly over the day; no water or
// load is lost or made between the two.
#include <gtest/gtest.h>

#include "network/network_fixture.h"
#include "network/route.h"
#include "network/routres.h"
#include "network/transfer.h"

namespace zelk {
namespace {

using test::small_basin;

constexpr int kSteps = 4;
constexpr int kSource = 5;  // the source's output location
constexpr int kInflow = 6;  // the destination's inflow location
constexpr float kDay = 86400.0f;

double step_sum(const Parm& p, int slot, int loc) {
    double s = 0;
    for (int k = 1; k <= kSteps; ++k) s += static_cast<double>(p.hhvaroute(slot, loc, k));
    return s;
}

TEST(SubdailyTransfer, TheStepsMoveWhatTheDayMoves) {
    struct Case {
        const char* name;
        int source_type;   // 1 reach 1, 2 reservoir 1
        int destination;   // reach 2, or reservoir 1
        bool to_reservoir;
        double moved;      // m3
    };
    const Case cases[] = {
        {"reach to reach", 1, 2, false, 250000.0},
        {"reach to reservoir", 1, 1, true, 250000.0},
        {"reservoir to reach", 2, 2, false, 500000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::BasinSize z;
        z.steps = kSteps;
        auto p = small_basin(z);
        // Reach 1 released 1e6 m3 in its steps (1, 2, 3 and 4 tenths)
        // with 20 t of sediment and 5 kg of nitrate; its location's day
        // holds their sums. The reservoir holds 2e6 m3.
        for (int k = 1; k <= kSteps; ++k) {
            const float f = static_cast<float>(k);
            p->hhvaroute(2, kSource, k) = 100000.0f * f;
            p->hhvaroute(3, kSource, k) = 2.0f * f;
            p->hhvaroute(6, kSource, k) = 0.5f * f;
            p->rchhr(2, 1, k) = 100000.0f * f / 21600.0f;
            p->rchhr(6, 1, k) = 2.0f * f;
            // The destination's own inflow: 1000 m3 a step.
            p->hhvaroute(2, kInflow, k) = 1000.0f;
        }
        p->varoute(2, kSource) = 1.0e6f;
        p->varoute(3, kSource) = 20.0f;
        p->varoute(6, kSource) = 5.0f;
        p->varoute(2, kInflow) = 4000.0f;
        p->rchdy(2, 1) = 1.0e6f / kDay;
        p->res_vol(1) = 2.0e6f;

        // A quarter of what is available, every month.
        p->ihout = c.source_type;
        p->inum1 = 1;
        p->inum3 = c.destination;
        p->inum4 = 1;
        p->inum5 = 1;
        p->rnum1 = 0.25f;
        p->ih_tran(1) = kSource;
        p->i_mo = 6;
        transfer(*p);

        // The destination's day starts.
        p->inum1 = c.destination;
        p->inum2 = kInflow;
        p->ihout = 7;
        if (c.to_reservoir) {
            resinit(*p);
        } else {
            rchinit(*p);
        }

        const bool from_reach = c.source_type == 1;
        const double source_water = from_reach ? 1.0e6 - c.moved : 1.0e6;
        EXPECT_NEAR(step_sum(*p, 2, kSource), source_water, 1.0);
        EXPECT_NEAR(step_sum(*p, 2, kInflow), 4000.0 + c.moved, 1.0);
        EXPECT_NEAR(p->varoute(2, kSource), source_water, 1.0);
        EXPECT_NEAR(p->varoute(2, kInflow), 4000.0 + c.moved, 1.0);
        // Each step of the source keeps the same share; each step of the
        // destination gets a quarter of what was moved.
        for (int k = 1; k <= kSteps; ++k) {
            const float f = static_cast<float>(k);
            const float kept = from_reach ? 0.75f : 1.0f;
            EXPECT_FLOAT_EQ(p->hhvaroute(2, kSource, k), kept * 100000.0f * f) << k;
            EXPECT_FLOAT_EQ(p->hhvaroute(3, kSource, k), kept * 2.0f * f) << k;
            EXPECT_NEAR(p->hhvaroute(2, kInflow, k), 1000.0 + c.moved / kSteps, 0.1) << k;
            EXPECT_FLOAT_EQ(p->rchhr(2, 1, k), kept * 100000.0f * f / 21600.0f) << k;
            EXPECT_FLOAT_EQ(p->rchhr(6, 1, k), kept * 2.0f * f) << k;
        }
        // A reach's loads move with its water; a reservoir's stay in store.
        const double sed_moved = from_reach ? 5.0 : 0.0;
        EXPECT_NEAR(step_sum(*p, 3, kSource), 20.0 - sed_moved, 1e-5);
        EXPECT_NEAR(step_sum(*p, 3, kInflow), sed_moved, 1e-5);
        EXPECT_NEAR(step_sum(*p, 6, kSource) + step_sum(*p, 6, kInflow), 5.0, 1e-5);
        for (int s = 2; s <= 33; ++s) EXPECT_EQ(p->vartran(s, c.destination), 0.0f) << s;
    }
}

}  // namespace
}  // namespace zelk
