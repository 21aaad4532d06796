// The depth searches of a reach end: a flow that no depth of the channel or
// of its floodplain up to 1000 m carries (a flow made by an input value far
// out of range: a deep aquifer share of 1e38, a point source of 1e38 m3; or
// a channel that carries next to nothing, of a slope of 1e-30) ends the run
// naming the reach, its reach file and the values and lines of that file
// that decide what the channel carries, where the search went on for good
// before. Each case runs in a child that an alarm stops, so that a search
// without end fails the test instead of holding it.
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
    p->ch_wi(1) = p->ch_w(2, 1);
    note_file(p->rch_files, 1, "000010000.rte");
    note_file(p->rch_files, 1, "000010000.swq");
    note_file(p->basin_files, "basins.bsn");
    return p;
}

TEST(DepthCap, AFlowNoDepthCarriesEndsTheRunNamingTheReach) {
    struct Case {
        const char* name;
        float bank_depth;  // m
        float slope;       // m/m
        float rate;        // m3/s
        const char* where;
        const char* values;  // of the reach file, as the message gives them
    };
    const char* const ordinary = "CH_W2 10 \\(line 2\\), CH_D 1 \\(line 3\\), CH_S2 1e-04 \\(line 4\\), "
                                 "CH_N2 0\\.014 \\(line 6\\), CHSIDE 2 \\(line 15\\)";
    const Case cases[] = {
        // Far above the bankfull capacity: the floodplain search.
        {"flood", 1.0f, 1.0e-4f, 1.0e25f, "above the banks", ordinary},
        {"largest", 1.0f, 1.0e-4f, 3.0e38f, "above the banks", ordinary},
        // Within the banks of a channel 1e6 m deep (bankfull area 2e12 m2,
        // capacity about 8e15 m3/s), deeper than any search goes.
        {"deep channel", 1.0e6f, 1.0e-4f, 1.0e12f, "in the channel",
         "CH_W2 10 \\(line 2\\), CH_D 1e\\+06 \\(line 3\\), CH_S2 1e-04 \\(line 4\\)"},
        // A slope that a channel 1000 m above its banks cannot carry a small
        // flow down.
        {"no slope", 1.0f, 1.0e-30f, 6.0e-5f, "above the banks",
         "CH_W2 10 \\(line 2\\), CH_D 1 \\(line 3\\), CH_S2 1e-30 \\(line 4\\), CH_N2 0\\.014 \\(line 6\\)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = named_reach();
        p->ch_d(1) = c.bank_depth;
        p->ch_di(1) = c.bank_depth;
        p->phi(1, 1) = (p->phi(6, 1) + p->chside(1) * c.bank_depth) * c.bank_depth;
        p->ch_s(2, 1) = c.slope;
        p->ch_si(1) = c.slope;
        EXPECT_EXIT(
            {
                ::alarm(60);
                depth_search(*p, 1, c.rate);
                std::exit(0);
            },
            ExitedWithCode(1),
            std::string("reach 1: no depth ") + c.where +
                " up to 1000 m carries the day's flow of .* m3/s; at that depth the channel carries .* m3/s, with "
                "the values of reach file \"000010000\\.rte\": " +
                c.values + ".*; .*check \"000010000\\.rte\", .*basin-wide files: file\\.cio, basins\\.bsn");
    }
}

// With channel downcutting the message gives the values in use and those
// the file gave.
TEST(DepthCap, ValuesThatDowncuttingChangedAreGivenWithTheirFileValues) {
    auto p = named_reach();
    p->ideg = 1;
    p->ch_d(1) = 1.5f;
    p->ch_s(2, 1) = 1.0e-30f;
    EXPECT_EXIT(depth_search(*p, 1, 6.0e-5f), ExitedWithCode(1),
                "CH_W2 10 \\(line 2\\), CH_D 1\\.5 \\(line 3, which gave 1 before channel downcutting\\), CH_S2 "
                "1e-30 \\(line 4, which gave 1e-04 before channel downcutting\\)");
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
