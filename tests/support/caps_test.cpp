// File-name normalisation and the two-point S-curve fit.
#include <gtest/gtest.h>

#include <cmath>

#include "support/caps.h"

namespace zelk {
namespace {

TEST(Caps, LowerCasesAndLeftJustifies) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"  Basin.BSN  ", "basin.bsn    "},
        {"             ", "             "},
        {"basin.bsn    ", "basin.bsn    "},
        {" A B_9-Z.TXT ", "a b_9-z.txt  "},
        {"   @[`{ZZ    ", "@[`{zz       "},
        {"FILE.CIO0123X", "file.cio0123x"},
    };
    for (const auto& c : cases) {
        Text<13> t;
        t.c[0] = 0;  // overwritten below
        for (int k = 0; k < 13; ++k) t.c[k] = c.in[k];
        caps(t);
        EXPECT_EQ(t.view(), std::string_view(c.out, 13)) << c.in;
    }
}

TEST(Caps, BytesOutsideAsciiLettersStay) {
    char name[6] = {' ', '\xc4', 'A', '\xe9', 'z', ' '};
    caps(name, 6);
    EXPECT_EQ(name[0], '\xc4');
    EXPECT_EQ(name[1], 'a');
    EXPECT_EQ(name[2], '\xe9');
    EXPECT_EQ(name[3], 'z');
    EXPECT_EQ(name[4], ' ');
    EXPECT_EQ(name[5], ' ');
}

TEST(Ascrv, FitPassesThroughBothPoints) {
    float b1 = 0.0f, b2 = 0.0f;
    ascrv(0.5f, 0.95f, 0.5f, 0.95f, b1, b2);
    // ln(0.5 / 0.5 - 0.5) = -0.693147 and ln(0.95 / 0.95 - 0.95) = -2.995732:
    // b2 = 2.302585 / 0.45 = 5.116856, b1 = 0.5 * 5.116856 - 0.693147 = 1.865281.
    EXPECT_NEAR(b2, 5.116856f, 2e-5f);
    EXPECT_NEAR(b1, 1.865281f, 2e-5f);
    EXPECT_NEAR(scurve(0.5f, b1, b2), 0.5f, 1e-6f);
    EXPECT_NEAR(scurve(0.95f, b1, b2), 0.95f, 1e-6f);

    ascrv(0.1f, 0.9f, 2.0f, 30.0f, b1, b2);
    EXPECT_NEAR(scurve(2.0f, b1, b2), 0.1f, 1e-5f);
    EXPECT_NEAR(scurve(30.0f, b1, b2), 0.9f, 1e-5f);
}

// A leaf fraction near 0 at the second point (a plant's LAIMX2 of 1e-38),
// or two points close together, make a steep fit: b1 - b2 x reached 206 at
// x = 1 and its exponential overflowed, and at x = 0 an exponent below
// -104 left 0 / 0. The curve stays in 0 .. 1 and keeps its points.
TEST(Ascrv, SteepFitsStayBetweenZeroAndOne) {
    struct Case {
        float y1, y2, x1, x2;
    } cases[] = {{0.05f, 1.0e-38f, 0.05f, 0.45f}, {1.0e-30f, 0.95f, 0.5f, 0.5001f}, {0.05f, 0.95f, 0.45f, 0.4501f}};
    for (const Case& c : cases) {
        float b1 = 0.0f, b2 = 0.0f;
        ascrv(c.y1, c.y2, c.x1, c.x2, b1, b2);
        ASSERT_TRUE(std::isfinite(b1) && std::isfinite(b2)) << c.y2;
        for (float x : {0.0f, 0.01f, c.x1, c.x2, 1.0f, 2.0f}) {
            const float y = scurve(x, b1, b2);
            EXPECT_TRUE(y >= 0.0f && y <= 1.0f) << "x " << x << ": " << y;
        }
        EXPECT_NEAR(scurve(c.x1, b1, b2), c.y1, 1.0e-3f);
        EXPECT_NEAR(scurve(c.x2, b1, b2), c.y2, 1.0e-3f);
    }
}

TEST(Ascrv, EqualAbscissaeGiveNonFiniteCoefficients) {
    float b1 = 0.0f, b2 = 0.0f;
    ascrv(0.5f, 0.9f, 0.5f, 0.5f, b1, b2);
    EXPECT_FALSE(std::isfinite(b2));
    EXPECT_FALSE(std::isfinite(b1));
}

}  // namespace
}  // namespace zelk
