// Carbon model 1 keeps the phosphorus of the soil: over a year of
// decomposing humus, residue and manure, the organic P of the humus, the
// fresh and manure P and the soluble P of the profile add up to what they
// held, whatever the humus holds, and no pool goes below 0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "carbon_fixture.h"
#include "land/carbon.h"

namespace zelk {
namespace {

using carbon_test::hru_with;
using carbon_test::open_profile_file;
using carbon_test::TempDir;

// A profile of a thin surface layer over a 290 mm layer, humus 1.2 % C and
// 0.12 % N, mineral N and P, `orgp` kg/ha of humus organic P in each layer,
// and residue (C:N 43, C:P 430 unless its P `fop` is given) and manure
// when `litter` is set.
std::unique_ptr<Parm> profile(float orgp, bool litter, float fop = 2.0f) {
    auto p = hru_with({{10.0f, 1.4f, 10.0f, 2.0f, 1.0f, 2.0f, 3.0f, 0.45f, 20.0f, 40.0f},
                       {300.0f, 1.4f, 20.0f, 60.0f, 50.0f, 80.0f, 120.0f, 0.45f, 20.0f, 40.0f}});
    for (int k = 1; k <= 2; ++k) {
        p->sol_cbn(k, 1) = 1.2f;
        p->sol_n(k, 1) = 0.12f;
        p->sol_orgp(k, 1) = orgp;
        p->sol_no3(k, 1) = 15.0f;
        p->sol_nh3(k, 1) = 1.0f;
        p->sol_solp(k, 1) = 8.0f;
        if (!litter) continue;
        p->sol_rsd(k, 1) = 2000.0f;
        p->sol_fon(k, 1) = 20.0f;
        p->sol_fop(k, 1) = fop;
        p->sol_mc(k, 1) = 400.0f;
        p->sol_mn(k, 1) = 30.0f;
        p->sol_mp(k, 1) = 6.0f;
    }
    return p;
}

float profile_p(const Parm& p) {
    float total = 0.0f;
    for (int k = 1; k <= 2; ++k) total += p.sol_orgp(k, 1) + p.sol_fop(k, 1) + p.sol_mp(k, 1) + p.sol_solp(k, 1);
    return total;
}

TEST(CarbonPhosphorus, AYearKeepsThePhosphorusOfTheProfile) {
    struct Case {
        float orgp;
        bool litter;
        float fop = 2.0f;  // residue P, kg/ha a layer
    };
    // A humus without organic P (its N:P then sets the ratio), with and
    // without litter to humify; one below 25 kg/ha a layer; and the P of
    // ordinary soils, well above it. A residue richer in P than the C:P of
    // 400 that the model takes at least (C:P 200), and one with next to no
    // P (below 0.01 kg/ha, where that ratio is taken as 400).
    const Case cases[] = {{0.0f, true},   {0.0f, false},         {20.0f, true},          {300.0f, true},
                          {1500.0f, true}, {300.0f, true, 4.3f}, {300.0f, true, 0.005f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("humus organic P " + std::to_string(c.orgp) + (c.litter ? ", litter" : "") + ", residue P " +
                     std::to_string(c.fop));
        TempDir dir;
        auto p = profile(c.orgp, c.litter, c.fop);
        open_profile_file(*p);
        const float in = profile_p(*p);
        float lowest = 1.0e30f;
        for (int day = 1; day <= 365; ++day) {
            const float season = std::sin(2.0f * 3.14159265f * static_cast<float>(day) / 365.0f);
            p->sol_tmp(2, 1) = 12.0f + 14.0f * season;
            p->sol_st(2, 1) = 70.0f + 45.0f * std::sin(static_cast<float>(day) / 9.0f);
            carbon(*p, 1);
            for (int k = 1; k <= 2; ++k) lowest = std::min({lowest, p->sol_orgp(k, 1), p->sol_solp(k, 1)});
        }
        EXPECT_NEAR(profile_p(*p), in, 2e-6f * in);
        EXPECT_GE(lowest, 0.0f);
        // The humus decomposed, so the year moved P between the pools.
        EXPECT_LT(p->sol_cbn(2, 1), 1.2f);
    }
}

}  // namespace
}  // namespace zelk
