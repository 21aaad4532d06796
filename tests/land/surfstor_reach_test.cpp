// The pesticide lag store of an HRU whose subbasin number no reach table
// holds (a basin with fewer reaches than subbasins, its subbasins added
// without routing): the store takes no reach decay, where the day read past
// the end of the reach tables before.
#include <gtest/gtest.h>

#include "land/one_hru.h"
#include "land/surfstor.h"

namespace zelk {
namespace {

TEST(SurfstorReach, ASubbasinBeyondTheReachTablesTakesNoDecay) {
    auto p = land_test::one_hru();
    ASSERT_EQ(p->chpst_rea.extent(1), 2);
    p->inum1 = 3;  // subbasin 3: reach tables of 2 entries
    p->brt(1) = 0.5f;
    p->hrupest(1) = 1;
    p->npmx = 1;
    p->chpst_rea(2) = 0.1f;
    p->sedpst_rea(2) = 0.5f;
    p->pst_lag(1, 1, 1) = 2.0f;
    p->pst_lag(1, 2, 1) = 1.0f;
    p->pst_surq(1, 1) = 1.0f;
    surfstor(*p, 1);
    // 2 + 1 in store, half leaves; the sorbed 1 stays whole, half leaves.
    EXPECT_FLOAT_EQ(p->pst_surq(1, 1), 1.5f);
    EXPECT_FLOAT_EQ(p->pst_lag(1, 1, 1), 1.5f);
    EXPECT_FLOAT_EQ(p->pst_sed(1, 1), 0.5f);
    EXPECT_FLOAT_EQ(p->pst_lag(1, 2, 1), 0.5f);
}

}  // namespace
}  // namespace zelk
