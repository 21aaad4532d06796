// The list of the HRUs' soil-layer columns that the HRU loop asks the
// memory for ahead of each HRU day.
#include <gtest/gtest.h>

#include <memory>

#include "state/parm.h"
#include "common/test_sizes.h"

namespace zelk {
namespace {

// Position of the array whose storage starts at `data` in the list, or -1.
template <class A>
long listed(const Parm& p, const A& a) {
    for (std::size_t k = 0; k < p.hru_columns.size(); ++k)
        if (p.hru_columns[k].base == reinterpret_cast<const char*>(a.data())) return static_cast<long>(k);
    return -1;
}

TEST(HruColumns, EveryLayerArrayOfTheHrusIsListedWithItsColumns) {
    auto p = small_record();
    ASSERT_GE(p->mhru, 2);
    ASSERT_GE(p->mlyr, 2);
    // Layer arrays of several themes, a day-loop working table among them.
    for (const Array2<float>* a : {&p->sol_st, &p->sol_no3, &p->conv_wt, &p->sol_tmp, &p->perc_fr}) {
        const long k = listed(*p, *a);
        ASSERT_GE(k, 0);
        for (int j = 1; j <= p->mhru; ++j)
            EXPECT_EQ(hru_column(*p, static_cast<std::size_t>(k), j), reinterpret_cast<const char*>(&(*a)(1, j)));
    }
    // Arrays of one HRU value, of more than 32 slots an HRU, or over other
    // objects are not listed.
    EXPECT_LT(listed(*p, p->sol_sw), 0);
    EXPECT_LT(listed(*p, p->hrumono), 0);
    EXPECT_LT(listed(*p, p->sub_sw), 0);
    // Asking for any HRU's columns reads and changes nothing.
    p->sol_st(1, p->mhru) = 4.5f;
    prefetch_hru_columns(*p, p->mhru);
    EXPECT_EQ(p->sol_st(1, p->mhru), 4.5f);
}

}  // namespace
}  // namespace zelk
