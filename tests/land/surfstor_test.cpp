// Lag store of sediment, nutrients, bacteria and pesticides: worked days
// and the balance of a store fed for a year.
#include <gtest/gtest.h>

#include <cmath>

#include "land/one_hru.h"
#include "land/surfstor.h"

namespace zelk {
namespace {

using land_test::one_hru;

TEST(Surfstor, StoresReleaseTheShareOfTheWater) {
    auto p = one_hru();
    p->brt(1) = 0.25f;
    p->surf_bs(2, 1) = 4.0f;
    p->sedyld(1) = 8.0f;      // 12 in store: 3 leave, 9 stay
    p->surf_bs(3, 1) = 1.0f;  // organic N, no new load: 0.25 leaves
    p->surqno3(1) = 2.0f;     // nitrate, empty store: 0.5 leaves
    p->surf_bs(15, 1) = 0.4f;
    p->clayld(1) = 1.6f;      // clay: 0.5 leaves
    surfstor(*p, 1);
    EXPECT_FLOAT_EQ(p->sedyld(1), 3.0f);
    EXPECT_FLOAT_EQ(p->surf_bs(2, 1), 9.0f);
    EXPECT_FLOAT_EQ(p->sedorgn(1), 0.25f);
    EXPECT_FLOAT_EQ(p->surf_bs(3, 1), 0.75f);
    EXPECT_FLOAT_EQ(p->surqno3(1), 0.5f);
    EXPECT_FLOAT_EQ(p->surf_bs(5, 1), 1.5f);
    EXPECT_FLOAT_EQ(p->clayld(1), 0.5f);
    EXPECT_FLOAT_EQ(p->surf_bs(15, 1), 1.5f);
    // An empty slot releases its floor: 0.25 x 0.000001 t of sand.
    EXPECT_FLOAT_EQ(p->sanyld(1), 0.25f * 0.000001f);
}

TEST(Surfstor, FullReleaseEmptiesEveryStore) {
    auto p = one_hru();
    p->brt(1) = 1.0f;
    p->sedyld(1) = 2.0f;
    p->sedorgp(1) = 0.3f;
    p->lagyld(1) = 0.7f;
    surfstor(*p, 1);
    EXPECT_FLOAT_EQ(p->sedyld(1), 2.0f);
    EXPECT_FLOAT_EQ(p->sedorgp(1), 0.3f);
    EXPECT_FLOAT_EQ(p->lagyld(1), 0.7f);
    EXPECT_EQ(p->surqsolp(1), 0.000000001f);  // the floor of an empty slot
    for (int slot = 2; slot <= 17; ++slot) EXPECT_EQ(p->surf_bs(slot, 1), 0.0f) << slot;
}

TEST(Surfstor, BacteriaPassUnlagged) {
    auto p = one_hru();
    p->brt(1) = 0.1f;
    p->bactrop = 5.0f;
    p->bactrolp = -2.0f;
    p->surf_bs(9, 1) = 3.0f;  // the slot of bactrolp
    surfstor(*p, 1);
    EXPECT_EQ(p->bactrop, 5.0f);
    EXPECT_EQ(p->surf_bs(10, 1), 0.0f);
    // A negative load becomes 0 and is taken from the slot: 3 - 2.
    EXPECT_EQ(p->bactrolp, 0.0f);
    EXPECT_EQ(p->surf_bs(9, 1), 1.0f);
}

TEST(Surfstor, StoredPesticideDecaysBeforeTheNewLoad) {
    // 2 kg/ha in store decay by exp(-0.1): 1.809675, plus 1 of the day =
    // 2.809675; half leaves. Sorbed: 1 x exp(-0.5) + 0 = 0.606531.
    auto p = one_hru();
    p->brt(1) = 0.5f;
    p->hrupest(1) = 1;
    p->npmx = 1;
    p->chpst_rea(1) = 0.1f;
    p->sedpst_rea(1) = 0.5f;
    p->pst_lag(1, 1, 1) = 2.0f;
    p->pst_lag(1, 2, 1) = 1.0f;
    p->pst_surq(1, 1) = 1.0f;
    surfstor(*p, 1);
    EXPECT_NEAR(p->pst_surq(1, 1), 1.404837f, 1e-5f);
    EXPECT_NEAR(p->pst_lag(1, 1, 1), 1.404837f, 1e-5f);
    EXPECT_NEAR(p->pst_sed(1, 1), 0.303265f, 1e-5f);
    EXPECT_NEAR(p->pst_lag(1, 2, 1), 0.303265f, 1e-5f);
}

TEST(Surfstor, StepSedimentCarriesTheStoreOfYesterday) {
    // Store 1 t after yesterday's last step, steps of 3 and 0 t, release
    // 0.5: 4 -> 2 out, 2 left; 2 -> 1 out, 1 left. The day yields 3 t.
    auto p = one_hru(1, 2);
    land_test::subdaily(*p, 2, 720);
    p->brt(1) = 0.5f;
    p->hhsurf_bs(2, 1, 2) = 1.0f;
    p->hhsedy(1, 1) = 3.0f;
    surfstor(*p, 1);
    EXPECT_FLOAT_EQ(p->hhsedy(1, 1), 2.0f);
    EXPECT_FLOAT_EQ(p->hhsedy(1, 2), 1.0f);
    EXPECT_FLOAT_EQ(p->hhsurf_bs(2, 1, 2), 1.0f);
    EXPECT_FLOAT_EQ(p->sedprev, 1.0f);
    EXPECT_FLOAT_EQ(p->sedyld(1), 3.0f);
}

TEST(Surfstor, SedimentOutPlusStoreIsWhatWentIn) {
    // A year of loads on one day in three; the store starts empty. Each
    // addition may raise an empty store to its floor of 1e-9 t.
    auto p = one_hru();
    p->brt(1) = 0.2f;
    double in = 0.0, out = 0.0, floors = 0.0;
    for (int day = 1; day <= 365; ++day) {
        const float load = day % 3 == 0 ? 0.5f + 0.01f * static_cast<float>(day % 17) : 0.0f;
        p->sedyld(1) = load;
        in += static_cast<double>(load);
        if (p->surf_bs(2, 1) + load < 0.000000001f) floors += 0.000000001;
        surfstor(*p, 1);
        out += static_cast<double>(p->sedyld(1));
        ASSERT_GE(p->surf_bs(2, 1), 0.0f);
    }
    EXPECT_NEAR(out + static_cast<double>(p->surf_bs(2, 1)), in + floors, 1e-4 * in);
    EXPECT_GT(p->surf_bs(2, 1), 0.0f);
}

}  // namespace
}  // namespace zelk
