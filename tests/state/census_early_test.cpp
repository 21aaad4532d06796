// The record of the earlier variant: without the lagged air-temperature
// driver of the stream temperature balance.
#include <gtest/gtest.h>

#include <memory>

#include "state/allocate.h"
#include "state/parm.h"
#include "common/test_sizes.h"

namespace zelk {
namespace {

TEST(EarlyCensus, FewerArraysAndShorterTemperatureParameterSets) {
    auto p = std::make_unique<Parm>();
    SmallCounts c;
    c.msub = 29;  // no other extent is 29
    set_counts(*p, c);
    allocate_parms(*p);
    int declared = 0;
    int created = 0;
    int per_subbasin = 0;
    p->visit_arrays([&](const char*, auto& a) {
        ++declared;
        if (!a.created()) return;
        ++created;
        if (a.rank == 1 && a.extent(1) == 29) ++per_subbasin;
    });
    EXPECT_EQ(declared, 1604 - 3);
    EXPECT_EQ(created, 1596);
    EXPECT_EQ(per_subbasin, 151 - 1);  // no sdriver
    EXPECT_EQ(p->wtmppara.extent(1), 29);
    EXPECT_EQ(p->wtmppara.extent(2), 4);
    EXPECT_EQ(p->wtmppara.extent(3), 8);

    int scalars = 0;
    p->visit_scalars([&](const char*, auto&) { ++scalars; });
    EXPECT_EQ(scalars, 583 - 1 + 15);  // no wtmpset_tmp; plus 15 fixed text names
}

}  // namespace
}  // namespace zelk
