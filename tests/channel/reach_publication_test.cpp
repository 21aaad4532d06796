// What a reach publishes as its inflow is what it routed: over many days
// the water and the sediment of the reach's daily records balance with
// what it holds, in daily runs (which route the inflow location's day) and
// in sub-daily runs (which route its steps, whatever its day holds).
#include <gtest/gtest.h>

#include "channel/reach_fixture.h"
#include "channel/routing.h"
#include "channel/rtout.h"
#include "channel/sediment.h"

namespace zelk {
namespace {

constexpr double kDay = 86400.0;

double D(float v) { return static_cast<double>(v); }

struct Totals {
    double in = 0, out = 0, evap = 0, loss = 0;   // m3
    double sed_in = 0, sed_out = 0, eroded = 0;   // t
    double orgn_in = 0;                           // kg
};

TEST(ReachPublication, TheDailyRecordsBalanceWhatTheReachRouted) {
    struct Case {
        const char* name;
        int steps;   // 0: a daily run
        int ch_eqn;  // the reach's sediment method (sub-daily runs use their own)
    };
    const Case cases[] = {
        {"daily", 0, 0},
        {"sub-daily", 4, 0},
        {"sub-daily, reach of a particle-size method", 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = reach_record(1, 2, c.steps);
        worked_channel(*p, 1, 5.0f);
        p->ch_eqn(1) = c.ch_eqn;
        p->ch_k(2, 1) = 0.5f;
        p->pet_day = 3.0f;
        p->spcon(1) = 0.0005f;
        const float rnum1 = 0.25f;  // a quarter of the inflow location passes the reach by
        const double water0 = D(p->rchstor(1));
        const double held0 = D(p->sedst(1) + p->depch(1));
        Totals t;
        double routed = 0;  // what the reach took in, m3
        for (int d = 0; d < 60; ++d) {
            const int phase = (d * 7) % 11;
            const float water = phase < 2 ? 0.0f : 20000.0f * static_cast<float>(phase * phase);
            const float sed = phase < 3 ? 0.0f : 40.0f * static_cast<float>(10 - phase);
            if (c.steps == 0) {
                p->varoute(2, 1) = water;
                p->varoute(3, 1) = sed;
                p->varoute(4, 1) = 0.01f * sed;
            } else {
                // The steps carry the day unevenly (a tenth, two tenths,
                // three, four); the location's day holds something else
                // (as a subbasin's day does, whose steps carry yesterday's
                // runoff tail), silt and sand included.
                for (int k = 1; k <= c.steps; ++k) {
                    const float share = 0.1f * static_cast<float>(k);
                    p->hhvaroute(2, 1, k) = share * water;
                    p->hhvaroute(3, 1, k) = share * sed;
                    p->hhvaroute(4, 1, k) = share * 0.01f * sed;
                }
                p->varoute(2, 1) = 0.25f * water;
                p->varoute(3, 1) = 0.0f;
                p->varoute(4, 1) = 0.0f;
                p->varoute(23, 1) = 1.0f;
                p->varoute(24, 1) = 2.0f;
            }
            routed += (1.0 - D(rnum1)) * D(water);
            begin_reach_day(*p, 1, 1, 2, rnum1);
            if (c.steps == 0) {
                rtday(*p);
                rtsed(*p);
            } else {
                rtdt(*p);
                rthsed(*p);
            }
            rtout(*p);
            const auto& r = p->rchdy;
            t.in += D(r(1, 1)) * kDay;
            t.out += D(r(2, 1)) * kDay;
            t.evap += D(r(3, 1)) * kDay;
            t.loss += D(r(4, 1)) * kDay;
            t.sed_in += D(r(5, 1));
            t.sed_out += D(r(6, 1));
            t.eroded += D(r(56, 1));
            t.orgn_in += D(r(8, 1));
            // The whole load travels as silt: its "in" is the sediment in.
            if (c.steps > 0 || c.ch_eqn == 0) {
                EXPECT_EQ(r(45, 1), r(5, 1)) << "day " << d;
                EXPECT_EQ(r(43, 1), 0.0f) << "day " << d;
            }
        }
        const double stored = D(p->rchstor(1)) - water0;
        EXPECT_NEAR(t.in, routed, 1e-5 * routed);
        EXPECT_NEAR(t.in - t.out - t.evap - t.loss, stored, 1e-4 * t.in);
        EXPECT_GT(t.out, 0.0);
        EXPECT_GT(t.loss, 0.0);
        const double held = D(p->sedst(1) + p->depch(1)) - held0;
        EXPECT_NEAR(t.sed_in + t.eroded, t.sed_out + held, 1e-4 * (t.sed_in + t.eroded));
        EXPECT_GT(t.sed_in, 0.0);
        // The organic N published as arriving: a hundredth of the sediment's
        // tons in kg, three quarters of it entering.
        EXPECT_NEAR(t.orgn_in, 0.01 * t.sed_in, 1e-4 * t.orgn_in);
    }
}

}  // namespace
}  // namespace zelk
