// Curve-number parameters: worked values at condition II 75, the retention
// curve through its two points, the retention index and its rescaling, and
// the curve numbers that cannot form a retention.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/test_sizes.h"
#include "land/curno.h"
#include "state/allocate.h"
#include "state/parm.h"

namespace zelk {
namespace {

std::unique_ptr<Parm> one_hru(float sumfc, float sumul) {
    auto p = std::make_unique<Parm>();
    set_small_counts(*p, 1);
    allocate_parms(*p);
    p->sol_sumfc(1) = sumfc;
    p->sol_sumul(1) = sumul;
    return p;
}

// Retention of the soil-moisture method at profile water sw, mm.
float retention(const Parm& p, float sw) {
    const float y = sw / (sw + std::exp(p.wrt(1, 1) - p.wrt(2, 1) * sw));
    return p.smx(1) * (1.0f - y);
}

TEST(Curno, WorkedValuesAtSeventyFive) {
    // dc = 25: cn1 = max(75 - 500 / (25 + exp(0.943)), 30) = 56.8628;
    // cn3 = 75 exp(0.168225) = 88.7402; smx = 254 (100 / 56.8628 - 1)
    // = 192.689 mm; retention at field capacity 254 (100 / 88.7402 - 1)
    // = 32.2288 mm; sci = 0.9 smx = 173.420 mm before the run.
    auto p = one_hru(120.0f, 210.0f);
    curno(*p, 75.0f, 1);
    EXPECT_EQ(p->cn2(1), 75.0f);
    EXPECT_NEAR(p->cn1(1), 56.8628f, 1e-3f);
    EXPECT_NEAR(p->cn3(1), 88.7402f, 1e-3f);
    EXPECT_NEAR(p->smx(1), 192.689f, 1e-2f);
    EXPECT_NEAR(p->sci(1), 173.420f, 1e-2f);
    // The retention curve passes through its two points.
    EXPECT_NEAR(retention(*p, 120.0f), 32.2288f, 2e-2f);
    EXPECT_NEAR(retention(*p, 210.0f), 2.54f, 1e-2f);
}

TEST(Curno, RetentionIndexKeepsItsShareOfTheMaximumDuringTheRun) {
    auto p = one_hru(120.0f, 210.0f);
    curno(*p, 75.0f, 1);
    p->curyr = 3;
    p->sci(1) = 96.3446f;  // half of smx 192.689
    // cn 60: dc = 40, cn1 = max(60 - 800 / (40 + exp(-0.011)), 24) = 40.4826,
    // smx = 373.430 mm; the index stays half of it.
    curno(*p, 60.0f, 1);
    EXPECT_NEAR(p->smx(1), 373.430f, 2e-2f);
    EXPECT_NEAR(p->sci(1), 186.715f, 2e-2f);
}

TEST(Curno, CurveNumbersWithoutRetentionAreHeldWithinRange) {
    // 100 and above would give no retention (smx 0, then 0/0): taken as 99,
    // with cn1 = 99 - 20 / (1 + exp(2.4694)) = 97.4394 and smx = 6.67491 mm.
    for (float cnn : {100.0f, 120.0f}) {
        auto p = one_hru(120.0f, 210.0f);
        curno(*p, cnn, 1);
        EXPECT_EQ(p->cn2(1), 99.0f);
        EXPECT_NEAR(p->smx(1), 6.67491f, 1e-3f);
        EXPECT_TRUE(std::isfinite(p->wrt(1, 1)) && std::isfinite(p->wrt(2, 1)));
    }
    auto p = one_hru(120.0f, 210.0f);
    curno(*p, 0.0f, 1);
    EXPECT_EQ(p->cn2(1), 1.0f);
    EXPECT_TRUE(std::isfinite(p->smx(1)) && p->smx(1) > 0.0f);
}

}  // namespace
}  // namespace zelk
