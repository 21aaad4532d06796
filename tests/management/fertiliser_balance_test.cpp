// Fertiliser reaches the soil once: under every carbon model the N and P
// that a scheduled or automatic application puts into the soil pools are
// the N and P of the product applied, and a product with no organic N or P
// adds no litter.
#include <gtest/gtest.h>

#include <string>

#include "management/fertiliser.h"
#include "management/fertiliser_fixture.h"

namespace zelk {
namespace {

using fertiliser_test::auto_fertilisation;
using fertiliser_test::fertiliser_hru;
using fertiliser_test::Product;

struct NamedProduct {
    const char* name;
    Product f;
};

// Manure-like, mineral (urea-like) and a product with both.
const NamedProduct kProducts[] = {
    {"manure", {0.0f, 0.0f, 0.03f, 0.0f, 0.008f}},
    {"mineral", {0.46f, 0.2f, 0.0f, 0.1f, 0.0f}},
    {"mixed", {0.2f, 0.5f, 0.1f, 0.05f, 0.02f}},
};

// The HRU is the whole watershed.
std::unique_ptr<Parm> two_layers(const Product& f, int czelk) { return fertiliser_hru(f, czelk, 1.0f); }

// N and P held in the pools of the soil that the carbon model keeps, and
// the litter mass of carbon model 2, kg/ha. Under carbon model 2 sol_fon
// and sol_aorgn repeat the litter and slow humus N.
struct SoilNp {
    float n = 0.0f, p = 0.0f, litter = 0.0f;
};
SoilNp soil_np(const Parm& q) {
    SoilNp s;
    for (int ly = 1; ly <= 2; ++ly) {
        s.n += q.sol_no3(ly, 1) + q.sol_nh3(ly, 1);
        s.p += q.sol_solp(ly, 1);
        switch (q.czelk) {
            case 0:
                s.n += q.sol_fon(ly, 1) + q.sol_aorgn(ly, 1);
                s.p += q.sol_fop(ly, 1) + q.sol_orgp(ly, 1);
                break;
            case 1:
                s.n += q.sol_mn(ly, 1);
                s.p += q.sol_mp(ly, 1);
                break;
            default:
                s.n += q.sol_hsn(ly, 1) + q.sol_lmn(ly, 1) + q.sol_lsn(ly, 1);
                s.p += q.sol_fop(ly, 1) + q.sol_orgp(ly, 1);
                s.litter += q.sol_lm(ly, 1) + q.sol_ls(ly, 1);
                break;
        }
    }
    return s;
}

TEST(FertiliserBalance, ScheduledApplicationPutsTheProductsNAndPIntoTheSoilOnce) {
    for (const int czelk : {0, 1, 2}) {
        for (const auto& [name, f] : kProducts) {
            for (const float surface : {0.2f, 1.0f}) {
                SCOPED_TRACE(std::string(name) + ", carbon model " + std::to_string(czelk) + ", surface " +
                             std::to_string(surface));
                auto p = two_layers(f, czelk);
                // Pools already holding some N: the assignments of carbon
                // model 2 must not count them again.
                p->sol_hsn(2, 1) = 40.0f;
                p->sol_aorgn(2, 1) = 40.0f;
                p->sol_lmn(1, 1) = 3.0f;
                p->sol_fon(1, 1) = 3.0f;
                const SoilNp before = soil_np(*p);
                p->ifrttyp = 1;
                p->frt_kg = 500.0f;
                p->frt_surface = surface;
                fert(*p, 1);
                const SoilNp after = soil_np(*p);
                EXPECT_NEAR(after.n - before.n, 500.0f * (f.fminn + f.forgn), 1e-3f);
                EXPECT_NEAR(after.p - before.p, 500.0f * (f.fminp + f.forgp), 1e-3f);
                EXPECT_NEAR(after.n - before.n, p->fertn, 1e-3f);
                if (czelk == 2) {
                    // Litter is the product's mass, or nothing for a mineral one.
                    const bool organic = f.forgn > 0.0f || f.forgp > 0.0f;
                    EXPECT_NEAR(after.litter, organic ? 500.0f : 0.0f, 1e-3f);
                }
            }
        }
    }
}

TEST(FertiliserBalance, AutomaticApplicationPutsTheProductsNIntoTheSoilOnce) {
    // A plant short of N (stress 0.5 below 0.9) with a target of 150 kg/ha
    // and nothing in the soil: 150 kg/ha of mineral N, with the product's
    // organic N besides.
    for (const int czelk : {0, 1, 2}) {
        SCOPED_TRACE("carbon model " + std::to_string(czelk));
        auto p = two_layers(kProducts[2].f, czelk);
        auto_fertilisation(*p);
        const SoilNp before = soil_np(*p);
        anfert(*p, 1);
        const SoilNp after = soil_np(*p);
        ASSERT_GT(p->auton, 0.0f);
        EXPECT_NEAR(after.n - before.n, p->auton, 1e-3f);
        EXPECT_NEAR(after.n - before.n, 150.0f / 0.2f * (0.2f + 0.1f), 1e-3f);
    }
}

}  // namespace
}  // namespace zelk
