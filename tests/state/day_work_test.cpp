// The lists of HRU arrays that the HRU loop asks the memory for ahead of use.
#include <gtest/gtest.h>

#include <memory>

#include "state/allocate.h"
#include "state/parm.h"
#include "common/test_sizes.h"

namespace zelk {
namespace {

// Whether `list` holds the array whose elements start at `data`, and with
// which stride (0: not listed).
std::int64_t listed_stride(const Array1<HruColumn>& list, const void* data) {
    for (const HruColumn& c : list)
        if (c.base == static_cast<const char*>(data)) return c.stride;
    return 0;
}

TEST(HruColumns, ListsTheHruArraysByTheBytesOfAnHrusElements) {
    auto p = std::make_unique<Parm>();
    set_small_counts(*p, 7, 2, 3, 1, 5);  // 7 HRUs, 5 soil layers
    allocate_parms(*p);

    // One value per HRU: 4 bytes apart.
    EXPECT_EQ(listed_stride(p->hru_values, p->cn2.data()), 4);
    EXPECT_EQ(listed_stride(p->hru_values, p->irrsc.data()), 4);
    EXPECT_EQ(listed_stride(p->hru_columns, p->cn2.data()), 0);
    // A soil layer column per HRU (5 layers): 20 bytes apart.
    EXPECT_EQ(listed_stride(p->hru_columns, p->sol_no3.data()), 5 * 4);
    EXPECT_EQ(listed_stride(p->hru_values, p->sol_no3.data()), 0);
    // Arrays of the subbasins and of the reaches are not HRU arrays, and a
    // column of more than a cache line (the 73 monthly sums) is left out.
    EXPECT_EQ(listed_stride(p->hru_values, p->sub_fr.data()), 0);
    EXPECT_EQ(listed_stride(p->hru_values, p->rchstor.data()), 0);
    EXPECT_EQ(listed_stride(p->hru_columns, p->hrumono.data()), 0);
    EXPECT_EQ(listed_stride(p->hru_values, p->hrumono.data()), 0);
}

}  // namespace
}  // namespace zelk
