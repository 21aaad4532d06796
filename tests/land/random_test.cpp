// Random-number streams: the uniform generator against plain modular
// arithmetic, the seeding of every HRU with and without a generator offset
// (values worked out independently), and the bounds of the distributions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "land/random.h"
#include "state/allocate.h"
#include "state/parm.h"
#include "common/test_sizes.h"

namespace zelk {
namespace {

constexpr std::int64_t kModulus = 2147483647;
constexpr int kFixed[9] = {748932582, 1985072130, 1631331038, 67377721, 366304404,
                           1094585182, 1767585417, 1980520317, 392682216};

std::unique_ptr<Parm> sized(int mhru) {
    auto p = std::make_unique<Parm>();
    set_small_counts(*p, mhru);
    allocate_parms(*p);
    return p;
}

TEST(Aunif, WorkedValueOfSeedEight) {
    int seed = 8;
    const float u = aunif(seed);
    EXPECT_EQ(seed, 134456);
    EXPECT_EQ(u, static_cast<float>(134456.0 * 4.656612875e-10));
    EXPECT_NEAR(u, 6.2611e-5f, 1e-8f);
}

TEST(Aunif, MatchesDirectModularProductOverLongRun) {
    int seed = 748932582;
    std::int64_t ref = seed;
    for (int n = 0; n < 200000; ++n) {
        const float u = aunif(seed);
        ref = (ref * 16807) % kModulus;
        ASSERT_EQ(seed, ref) << "draw " << n;
        ASSERT_GT(u, 0.0f);
        ASSERT_LT(u, 1.0f);
    }
    // Largest seed below the modulus stays in range.
    int top = 2147483646;
    aunif(top);
    EXPECT_EQ(top, (static_cast<std::int64_t>(2147483646) * 16807) % kModulus);
}

TEST(Gcycl, WithoutOffsetEveryHruGetsTheFixedStreams) {
    auto p = sized(3);
    p->igen = 0;
    gcycl(*p);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(p->idg(k), k);
    for (int j = 1; j <= 3; ++j) {
        // Streams 2, 3 have advanced once (rnd2, rnd3); 1 has not.
        EXPECT_EQ(p->rndseed(1, j), 748932582);
        EXPECT_EQ(p->rndseed(2, j), 1948832765);
        EXPECT_EQ(p->rndseed(3, j), 857034417);
        EXPECT_EQ(p->rndseed(6, j), 1094585182);
        EXPECT_EQ(p->rndseed(10, j), 1094585182);
        EXPECT_FLOAT_EQ(p->rnd2(j), 0.9074959754943848f);
        EXPECT_FLOAT_EQ(p->rnd3(j), 0.3990877568721771f);
    }
}

struct OffsetCase {
    int igen;
    int seeds[9];  // burnt-in seeds of HRU 1
    int idg[9];
};

TEST(Gcycl, OffsetBurnsInFirstHruAndShufflesStreams) {
    const OffsetCase cases[] = {
        {1,
         {128290922, 1920710459, 1179436410, 733417014, 1260529750, 1618608510, 676848178,
          1608944226, 232807808},
         {5, 8, 3, 9, 4, 7, 6, 2, 1}},
        {7,
         {130454146, 1482791188, 1806919540, 425168268, 1999659815, 909113193, 2029864580,
          1849985246, 487243871},
         {6, 2, 9, 3, 7, 5, 8, 1, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.igen);
        auto p = sized(2);
        p->igen = c.igen;
        gcycl(*p);
        for (int k = 1; k <= 9; ++k) EXPECT_EQ(p->idg(k), c.idg[k - 1]);
        // Row 10 copies the stream of use 6 before any draw.
        EXPECT_EQ(p->rndseed(10, 1), c.seeds[c.idg[5] - 1]);
        // The streams not drawn by gcycl keep the burnt-in seed.
        for (int k = 1; k <= 9; ++k) {
            const bool drawn = k == c.idg[1] || k == c.idg[2] || k == c.idg[7] || k == c.idg[8];
            std::int64_t expect = c.seeds[k - 1];
            if (drawn) expect = (expect * 16807) % kModulus;
            EXPECT_EQ(p->rndseed(k, 1), expect) << "stream " << k;
        }
        // HRU 2 keeps the fixed seeds, drawn in the shuffled order.
        EXPECT_EQ(p->rndseed(10, 2), kFixed[c.idg[5] - 1]);
        int ref = kFixed[c.idg[1] - 1];
        EXPECT_EQ(p->rnd2(2), aunif(ref));
    }
}

// The burn-in of a larger offset, checked against drawing every discarded
// uniform one by one; and an offset whose shuffle meets a uniform that
// rounds to 1.0 (a seed just below the modulus) keeps idg a permutation of
// 1..9 and ends at once.
TEST(Gcycl, LargeOffsetsBurnInExactlyAndQuickly) {
    auto p = sized(1);
    p->igen = 2500;
    gcycl(*p);
    int x = 64298628;
    const float scale = static_cast<float>(p->igen * 100);
    int burnt[9];
    for (int k = 0; k < 9; ++k) {
        const float u = aunif(x);
        const int n = static_cast<int>(scale * u);
        for (int d = 0; d < n; ++d) aunif(x);
        burnt[k] = x;
    }
    EXPECT_EQ(p->rndseed(10, 1), burnt[p->idg(6) - 1]);
    EXPECT_EQ(p->rndseed(p->idg(1), 1), burnt[p->idg(1) - 1]);

    for (int igen : {3761909, 2147483647, -5}) {
        SCOPED_TRACE(igen);
        auto q = sized(2);
        q->igen = igen;
        gcycl(*q);
        bool seen[10] = {};
        for (int k = 1; k <= 9; ++k) {
            ASSERT_GE(q->idg(k), 1);
            ASSERT_LE(q->idg(k), 9);
            seen[q->idg(k)] = true;
        }
        for (int k = 1; k <= 9; ++k) EXPECT_TRUE(seen[k]) << k;
        for (int k = 1; k <= 10; ++k) {
            EXPECT_GE(q->rndseed(k, 1), 1);
            EXPECT_LT(q->rndseed(k, 1), kModulus);
        }
    }
}

TEST(Gcycl, SameOffsetRepeatsDifferentOffsetDiffers) {
    auto a = sized(2);
    auto b = sized(2);
    a->igen = 3;
    b->igen = 3;
    gcycl(*a);
    // Disturb b's streams first: reseeding must not depend on them.
    b->rndseed.fill(12345);
    b->idg.fill(1);
    gcycl(*b);
    for (int j = 1; j <= 2; ++j)
        for (int k = 1; k <= 10; ++k) EXPECT_EQ(a->rndseed(k, j), b->rndseed(k, j));
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(a->idg(k), b->idg(k));
    EXPECT_EQ(a->rnd9(1), b->rnd9(1));

    b->igen = 4;
    gcycl(*b);
    bool differs = false;
    for (int k = 1; k <= 9; ++k) differs = differs || a->rndseed(k, 1) != b->rndseed(k, 1);
    EXPECT_TRUE(differs);
}

TEST(Atri, StaysInBoundsAndFollowsMode) {
    int seed = 1767585417;
    double sum = 0.0;
    const int n = 20000;
    for (int k = 0; k < n; ++k) {
        const float r = atri(0.02f, 0.3f, 0.95f, seed);
        ASSERT_GE(r, 0.001f);
        ASSERT_LE(r, 0.99f);
        sum += static_cast<double>(r);
    }
    // Rescaled so that the mean of the draw is the mode.
    EXPECT_NEAR(sum / n, 0.3, 0.01);
    // Degenerate and extreme triangles stay within the bounds too.
    for (int k = 0; k < 100; ++k) {
        const float r1 = atri(0.5f, 0.5f, 0.5f, seed);
        const float r2 = atri(0.0f, 5.0f, 10.0f, seed);
        const float r3 = atri(0.0f, 0.0f, 1.0f, seed);
        for (float r : {r1, r2, r3}) {
            EXPECT_GE(r, 0.001f);
            EXPECT_LE(r, 0.99f);
        }
    }
}

TEST(Atri, WorkedDraws) {
    // Triangle 0.1, mode 0.5, 0.9: the mean (0.1 + 0.5 + 0.9) / 3 is 0.5, so
    // the rescaling x * 0.5 / 0.5 leaves x as drawn.
    // Seed 8: u = 134456 / (2^31 - 1) = 6.26113e-5, at or below
    // (0.5 - 0.1) / (0.9 - 0.1) = 0.5: lower side,
    // x = 0.1 + sqrt(6.26113e-5 * 0.8 * 0.4) = 0.1 + 0.00447612 = 0.104476.
    int seed = 8;
    EXPECT_NEAR(atri(0.1f, 0.5f, 0.9f, seed), 0.104476f, 2e-6f);
    EXPECT_EQ(seed, 134456);
    // Seed 2000000000: 16807 * 2e9 mod (2^31 - 1) = 1585957156, u = 0.738519:
    // upper side, x = 0.9 - sqrt(0.4^2 - 2 * 0.4 * (0.738519 * 0.4 - 0.2))
    // = 0.9 - sqrt(0.0836740) = 0.610735.
    seed = 2000000000;
    EXPECT_NEAR(atri(0.1f, 0.5f, 0.9f, seed), 0.610735f, 2e-6f);
    EXPECT_EQ(seed, 1585957156);
}

TEST(Distributions, NormalDeviateAndClampedExponential) {
    EXPECT_FLOAT_EQ(dstn1(std::exp(-0.5f), 0.0f), 1.0f);
    EXPECT_NEAR(dstn1(std::exp(-2.0f), 0.5f), -2.0f, 1e-5f);
    EXPECT_EQ(expo(50.0f), std::exp(20.0f));
    EXPECT_EQ(expo(-50.0f), std::exp(-20.0f));
    EXPECT_EQ(expo(1.5f), std::exp(1.5f));
}

}  // namespace
}  // namespace zelk
