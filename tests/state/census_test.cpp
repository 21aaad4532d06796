// The shape of the record after allocation: how many arrays exist and how
// they are grouped by bounds.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "state/allocate.h"
#include "state/parm.h"
#include "state/test_sizes.h"

namespace zelk {
namespace {

struct Census {
    int declared = 0;
    int created = 0;
    std::map<std::string, int> by_shape;  // "(lo:hi, ...)" -> arrays
};

template <class A>
std::string shape(const A& a) {
    std::string s = "(";
    for (int d = 1; d <= A::rank; ++d) {
        if (d > 1) s += ",";
        s += std::to_string(a.lbound(d)) + ":" + std::to_string(a.ubound(d));
    }
    return s + ")";
}

Census take_census(Parm& p) {
    Census c;
    p.visit_arrays([&](const char*, auto& a) {
        ++c.declared;
        if (!a.created()) return;
        ++c.created;
        ++c.by_shape[shape(a)];
    });
    return c;
}

TEST(Census, EveryArrayIsCreatedOnce) {
    auto p = std::make_unique<Parm>();
    set_small_counts(*p, 7, 5, 11, 3, 6);
    allocate_parms(*p);
    const Census c = take_census(*p);
    EXPECT_EQ(c.declared, 1596);
    EXPECT_EQ(c.created, 1591);
}

}  // namespace
}  // namespace zelk
