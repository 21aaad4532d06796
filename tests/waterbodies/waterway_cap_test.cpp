// The grassed waterway's depth search ends: a waterway whose depth and
// full flow are far out of range, with a peak no depth up to 1000 m
// carries, ends the run naming the HRU and its files, where the search
// went on until its step count overflowed. The case runs in a child that
// an alarm stops, so that a search without end fails the test instead of
// holding it.
#include <gtest/gtest.h>

#include <unistd.h>

#include "waterbodies/field_practices.h"
#include "waterbodies/impound_fixture.h"

namespace zelk {
namespace {

using ::testing::ExitedWithCode;

TEST(WaterwayCap, APeakNoDepthCarriesEndsTheRunNamingTheHru) {
    auto p = impound_test::hru_record();
    impound_test::set_loads(*p, impound_test::Loads{});
    for (const char* f : {"000010001.hru", "000010001.mgt", "000010001.sol", "000010001.chm", "000010001.gw"})
        note_file(p->hru_files, 1, f);
    note_file(p->sub_files, 1, "000010000.sub");
    // A waterway of 1e30 m, its full flow 1e30 m3/s, and a time of
    // concentration that makes the peak 1e22 m3/s (2 mm over 1 km2).
    p->grwat_i(1) = 1.0f;
    p->grwat_n(1) = 0.1f;
    p->grwat_s(1) = 0.01f;
    p->grwat_d(1) = 1.0e30f;
    p->grwat_l(1) = 3.0f;
    p->wat_phi(1, 1) = 1.0e30f;
    p->wat_phi(5, 1) = 1.0e30f;
    p->wat_phi(6, 1) = 4.0f;
    p->wat_phi(9, 1) = 1.0f;
    p->tc_gwat(1) = 2.0f * (2000.0f / 10800.0f) / (1.5f * 1.0e22f);
    EXPECT_EXIT(
        {
            ::alarm(60);
            grass_wway(*p, 1);
            std::exit(0);
        },
        ExitedWithCode(1),
        "HRU 1 \\(subbasin 1\\): the grassed waterway's depth .* is more than 1000 m .*000010001.hru, 000010001.mgt, "
        "000010001.sol, 000010001.chm, 000010001.gw; of its subbasin 1: 000010000.sub");
}

}  // namespace
}  // namespace zelk
