// The depth searches of a reach end: a flow that no depth of the channel or
// of its floodplain up to 1000 m carries (a flow made by an input value far
// out of range: a deep aquifer share of 1e38, a point source of 1e38 m3)
// ends the run naming the reach and its files, where the search went on
// for good before. Each case runs in a child that an alarm stops, so that a
// search without end fails the test instead of holding it.
#include <gtest/gtest.h>

#include <unistd.h>

#include "channel/reach_fixture.h"
#include "channel/section.h"

namespace zelk {
namespace {

using ::testing::ExitedWithCode;

std::unique_ptr<Parm> named_reach() {
    auto p = reach_record(1, 2);
    worked_channel(*p, 1, 2.0f);
    note_file(p->rch_files, 1, "000010000.rte");
    note_file(p->rch_files, 1, "000010000.swq");
    note_file(p->basin_files, "basins.bsn");
    return p;
}

TEST(DepthCap, AFlowNoDepthCarriesEndsTheRunNamingTheReach) {
    struct Case {
        const char* name;
        float bank_depth;  // m
        float rate;        // m3/s
        const char* where;
    };
    const Case cases[] = {
        // Far above the bankfull capacity: the floodplain search.
        {"flood", 1.0f, 1.0e25f, "above the banks"},
        {"largest", 1.0f, 3.0e38f, "above the banks"},
        // Within the banks of a channel 1e6 m deep (bankfull area 2e12 m2,
        // capacity about 8e15 m3/s), deeper than any search goes.
        {"deep channel", 1.0e6f, 1.0e12f, "in the channel"},
    };
    for (const Case& c : cases) {
        auto p = named_reach();
        p->ch_d(1) = c.bank_depth;
        p->phi(1, 1) = (p->phi(6, 1) + p->chside(1) * c.bank_depth) * c.bank_depth;
        EXPECT_EXIT(
            {
                ::alarm(60);
                depth_search(*p, 1, c.rate);
                std::exit(0);
            },
            ExitedWithCode(1),
            std::string("reach 1: no depth ") + c.where +
                " up to 1000 m carries .* 000010000.rte, 000010000.swq; and the basin-wide files: file.cio, basins.bsn")
            << c.name;
    }
}

TEST(DepthCap, AnOrdinaryFloodStillFindsItsDepth) {
    // Twice the bankfull capacity (4.775 m3/s) stands above the banks, well
    // below the depth the search allows.
    auto p = named_reach();
    const FlowSection s = depth_search(*p, 1, 9.55f);
    EXPECT_GT(s.depth, p->ch_d(1));
    EXPECT_LT(s.depth, p->ch_d(1) + 2.0f);
    // Just within the banks: the channel search.
    const FlowSection in = depth_search(*p, 1, 4.7f);
    EXPECT_LE(in.depth, p->ch_d(1) + 0.01f);
    EXPECT_GT(in.depth, 0.5f);
}

}  // namespace
}  // namespace zelk
