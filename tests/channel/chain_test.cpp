// Three reaches in a chain, each routed, its sediment moved and its day
// published, its outflow location feeding the next reach together with
// that reach's own subbasin yield: for each of the four routing paths the
// outlet carries the upstream water and sediment, and water and sediment
// balance over the whole chain.
#include <gtest/gtest.h>

#include "channel/reach_fixture.h"
#include "channel/routing.h"
#include "channel/rtout.h"
#include "channel/sediment.h"

namespace zelk {
namespace {

struct Path {
    const char* name;
    int steps;  // 0: daily
    int irte;
};

class ThreeReachChain : public ::testing::TestWithParam<Path> {};

// Water (m3) and sediment (t) yield of subbasin s on day d in step k of
// `steps` (k = 0 and steps = 1 for the whole day).
float water_yield(int s, int d, int k, int steps) {
    const int phase = (d * 3 + s * 5 + k) % 7;
    return phase < 2 ? 0.0f : 30000.0f * static_cast<float>(phase * s) / static_cast<float>(steps);
}
float sediment_yield(int s, int d, int k, int steps) {
    const int phase = (d * 3 + s * 5 + k) % 7;
    return phase < 2 ? 0.0f : 2.0f * static_cast<float>(phase) / static_cast<float>(steps);
}

TEST_P(ThreeReachChain, OutletCarriesTheUpstreamWater) {
    const Path path = GetParam();
    auto pp = reach_record(3, 4, path.steps);
    Parm& p = *pp;
    p.irte = path.irte;
    p.i = p.id1;  // the first day of the pass
    p.pet_day = 3.0f;
    const float km[] = {6.0f, 12.0f, 25.0f};
    for (int j = 1; j <= 3; ++j) {
        worked_channel(p, j, km[j - 1]);
        p.ch_k(2, j) = 0.5f;
    }

    const bool daily = path.steps == 0;
    const int steps = daily ? 1 : path.steps;
    float water_in = 0.0f, sed_in = 0.0f, water_out = 0.0f, sed_out = 0.0f, losses = 0.0f, eroded = 0.0f;
    for (int d = 0; d < 90; ++d) {
        // Reach j reads location j (the previous reach's outflow, reach 1 a
        // headwater location) plus its subbasin's yield, and fills j + 1.
        for (int s = 1; s <= p.mvaro; ++s) p.varoute(s, 1) = 0.0f;
        for (int j = 1; j <= 3; ++j) {
            for (int k = 1; k <= p.nstep; ++k) {
                const float w = water_yield(j, d, k, steps);
                const float t = sediment_yield(j, d, k, steps);
                p.hhvaroute(2, j, k) = (j == 1 ? 0.0f : p.hhvaroute(2, j, k)) + w;
                p.hhvaroute(3, j, k) = (j == 1 ? 0.0f : p.hhvaroute(3, j, k)) + t;
                p.varoute(2, j) += w;
                p.varoute(3, j) += t;
                water_in += w;
                sed_in += t;
            }
            if (daily) {
                const float w = water_yield(j, d, 0, 1);
                const float t = sediment_yield(j, d, 0, 1);
                p.varoute(2, j) += w;
                p.varoute(3, j) += t;
                water_in += w;
                sed_in += t;
            }

            begin_reach_day(p, j, j, j + 1);
            p.pet_day = 3.0f;
            if (daily) {
                if (p.irte == 0) rtday(p); else rtmusk(p);
                rtsed(p);
            } else {
                if (p.irte == 0) rtdt(p); else rthmusk(p);
                rthsed(p);
            }
            rtout(p);
            losses += p.rttlc + p.rtevp;
            eroded += p.rchdy(56, j);
            EXPECT_GE(p.rchstor(j), 0.0f);
            EXPECT_FLOAT_EQ(p.varoute(2, j + 1), p.rtwtr);
        }
        water_out += p.varoute(2, 4);
        sed_out += p.varoute(3, 4);
        p.i += 1;
    }

    float stored = 0.0f, sed_held = 0.0f;
    for (int j = 1; j <= 3; ++j) {
        stored += p.rchstor(j);
        sed_held += p.sedst(j) + p.depch(j);
    }
    EXPECT_GT(water_out, 0.8f * water_in);
    EXPECT_GT(losses, 0.0f);
    EXPECT_NEAR(water_out + losses + stored, water_in, 1e-5f * water_in);
    EXPECT_GT(sed_out, 0.0f);
    EXPECT_NEAR(sed_out + sed_held, sed_in + eroded, 1e-4f * (sed_in + eroded));
}

INSTANTIATE_TEST_SUITE_P(FourRoutingPaths, ThreeReachChain,
                         ::testing::Values(Path{"rtday", 0, 0}, Path{"rtmusk", 0, 1}, Path{"rtdt", 4, 0},
                                           Path{"rthmusk", 4, 1}),
                         [](const ::testing::TestParamInfo<Path>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelk
