// Channel hydraulics: Manning's equation and the reach hydraulic table,
// against values worked by hand for a trapezoidal channel.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "channel/hydraulics.h"
#include "common/test_sizes.h"
#include "state/allocate.h"
#include "state/parm.h"

namespace zelk {
namespace {

std::unique_ptr<Parm> one_reach(float depth, float width, float side, float n, float slope, float km) {
    auto p = std::make_unique<Parm>();
    set_small_counts(*p, 1, 1, 1);
    allocate_parms(*p);
    p->ch_d(1) = depth;
    p->ch_w(2, 1) = width;
    p->chside(1) = side;
    p->ch_n(2, 1) = n;
    p->ch_s(2, 1) = slope;
    p->ch_l2(1) = km;
    return p;
}

TEST(Qman, UsesTheExponentPoint6666) {
    // At rh = 1e-4 the exponent shows: 1e-4^0.6666 = 2.15576e-3, while
    // 1e-4^(2/3) would be 2.15443e-3.
    EXPECT_NEAR(qman(1.0f, 1.0e-4f, 1.0f, 1.0f), 2.15576e-3f, 2e-8f);
    // Flow = area * velocity.
    EXPECT_NEAR(qman(8.0f, 0.5f, 0.02f, 0.0004f), 8.0f * qman(1.0f, 0.5f, 0.02f, 0.0004f), 1e-5f);
}

TEST(Ttcoef, WorkedTrapezoidalChannel) {
    // Top width 10 m, depth 1 m, side slope 2, n 0.014, slope 1e-4, 2 km:
    // bottom 10 - 2*2*1 = 6 m; area (6 + 2)*1 = 8 m2; perimeter 6 + 2*sqrt(5)
    // = 10.4721 m; rh = 0.763932; rh^0.6666 = 0.835688;
    // flow 8 * 0.835688 * 0.01 / 0.014 = 4.77536 m3/s; velocity 0.596920;
    // celerity 0.994867; travel 2 / 0.994867 / 3.6 = 0.558422 h.
    // At 0.1 m: area (0.2 + 6)*0.1 = 0.62; perimeter 6 + 0.2*sqrt(5);
    // rh 0.0961656; velocity 0.149952; celerity 0.249920; travel 2.22293 h.
    auto p = one_reach(1.0f, 10.0f, 2.0f, 0.014f, 1.0e-4f, 2.0f);
    ttcoef(*p, 1);
    EXPECT_FLOAT_EQ(p->phi(6, 1), 6.0f);
    EXPECT_FLOAT_EQ(p->phi(7, 1), 1.0f);
    EXPECT_FLOAT_EQ(p->phi(1, 1), 8.0f);
    EXPECT_NEAR(p->phi(5, 1), 4.77536f, 2e-4f);
    EXPECT_NEAR(p->phi(8, 1), 0.596920f, 2e-5f);
    EXPECT_EQ(p->phi(9, 1), p->phi(8, 1) * 5.0f / 3.0f);
    EXPECT_NEAR(p->phi(10, 1), 0.558422f, 2e-5f);
    EXPECT_NEAR(p->phi(11, 1), 0.149952f, 1e-5f);
    EXPECT_EQ(p->phi(12, 1), p->phi(11, 1) * 5.0f / 3.0f);
    EXPECT_NEAR(p->phi(13, 1), 2.22293f, 2e-4f);
    for (int e = 2; e <= 4; ++e) EXPECT_EQ(p->phi(e, 1), 0.0f);
}

TEST(Ttcoef, SideSlopeAndBottomWidthRules) {
    // A side slope of 0 is taken as 2: same table as the worked channel.
    auto flat = one_reach(1.0f, 10.0f, 0.0f, 0.014f, 1.0e-4f, 2.0f);
    ttcoef(*flat, 1);
    EXPECT_FLOAT_EQ(flat->phi(6, 1), 6.0f);
    EXPECT_FLOAT_EQ(flat->phi(1, 1), 8.0f);
    EXPECT_EQ(flat->chside(1), 0.0f);

    // Top width 3 m, depth 1 m, side slope 2: 3 - 4 < 0, so the bottom is
    // 1.5 m and the banks 0.75: area 2.25 m2, perimeter 1.5 + 2*1.25 = 4 m,
    // flow 2.25 * 0.5625^0.6666 * sqrt(0.001) / 0.05 = 0.969715 m3/s.
    auto narrow = one_reach(1.0f, 3.0f, 2.0f, 0.05f, 0.001f, 1.0f);
    ttcoef(*narrow, 1);
    EXPECT_FLOAT_EQ(narrow->phi(6, 1), 1.5f);
    EXPECT_FLOAT_EQ(narrow->phi(1, 1), 2.25f);
    EXPECT_NEAR(narrow->phi(5, 1), 0.969715f, 5e-5f);
    EXPECT_EQ(narrow->chside(1), 2.0f);  // the stored slope is kept
}

TEST(Ttcoef, ReachWithoutSectionGetsZeros) {
    for (auto [depth, width] : {std::pair{0.0f, 10.0f}, std::pair{1.0f, 0.0f}}) {
        auto p = one_reach(depth, width, 2.0f, 0.014f, 1.0e-4f, 2.0f);
        p->phi(5, 1) = 99.0f;
        ttcoef(*p, 1);
        for (int e = 1; e <= 13; ++e) {
            EXPECT_EQ(p->phi(e, 1), 0.0f) << "entry " << e;
            EXPECT_TRUE(std::isfinite(p->phi(e, 1)));
        }
    }
}

}  // namespace
}  // namespace zelk
