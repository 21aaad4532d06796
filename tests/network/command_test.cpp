// The daily command walk on a small command table: the order of the
// commands' steps, the locations they fill, and the start-up check of the
// table (the record, save, transfer, structure and routing-unit codes are
// walked with their files in command_codes_test.cpp).
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "network/command.h"
#include "network/network_fixture.h"

namespace zelk {
namespace {

using test::put_command;
using test::small_basin;
using test::start_trace;
using test::trace_text;

// The trace without the steps inside the subbasin's HRU days and the reach
// day: what the walk itself runs.
std::string walk_steps(const Parm& p) {
    static const std::set<std::string> kept = {
        "subbasin", "print_hyd", "route",   "det_pond", "wet_pond", "sumhyd",   "routres",
        "transfer", "addh",      "rechour", "recmon",   "recyear",  "save",     "recday",
        "reccnst",  "structure", "quib_day", "saveconc", "routeunit", "routels"};
    std::istringstream in(trace_text(p));
    std::string w, out;
    while (in >> w) {
        if (!kept.count(w)) continue;
        if (!out.empty()) out += ' ';
        out += w;
    }
    return out;
}

TEST(Command, WalksTheTableInOrderAndStopsAtTheFinish) {
    ZELK_NEEDS_STEP_TRACE();
    auto p = small_basin();
    put_command(*p, 1, 1, 1, 1);            // subbasin 1 into location 1
    put_command(*p, 2, 2, 2, 1, 1);         // reach 1 from location 1 into 2
    put_command(*p, 3, 3, 3, 1, 2);         // reservoir 1 from location 2 into 3
    put_command(*p, 4, 5, 4, 2, 3);         // locations 2 + 3 into 4
    put_command(*p, 5, 15, 9, 9);           // codes without a command
    put_command(*p, 6, -1, 9, 9);
    put_command(*p, 7, 19, 9, 9);
    put_command(*p, 8, 9, 4, 0);            // a save without a file: nothing written
    put_command(*p, 9, 0, 0, 0);            // finish
    put_command(*p, 10, 5, 5, 1, 4);        // never reached
    test::read_reservoir(*p, 1, 1);
    p->res_vol(1) = 5000.0f;
    p->varoute(2, 5) = -7.0f;
    // Groundwater flow is all the subbasin yields today: 4 and 8 mm from the
    // HRUs of a quarter and three quarters of its 100 ha (as the aquifer
    // routines would leave it).
    start_trace(*p, [](Parm& q, int s) {
        if (test::is(s, Step::decay)) q.gw_q(q.ihru) = 4.0f * static_cast<float>(q.ihru);
    });
    command(*p);

    EXPECT_EQ(walk_steps(*p),
              "subbasin sumhyd print_hyd "           // the subbasin sums its own location
              "route sumhyd print_hyd "
              "routres sumhyd "
              "addh sumhyd print_hyd "
              "save");
    EXPECT_EQ(p->idum, 9);
    // Location 1: 0.25 x 4 + 0.75 x 8 = 7 mm over 100 ha = 7000 m3, all of it
    // groundwater flow, at 0.75 x 0 + 5 = 5 deg C (no air temperature yet).
    EXPECT_FLOAT_EQ(p->varoute(2, 1), 7000.0f);
    EXPECT_FLOAT_EQ(p->varoute(32, 1), 7000.0f);
    EXPECT_FLOAT_EQ(p->varoute(1, 1), 5.0f);
    EXPECT_FLOAT_EQ(p->shyd(1, 1), 7000.0f);
    // Location 2: the reach has no channel, so it keeps the 7000 m3 in its
    // storage and passes nothing.
    EXPECT_EQ(p->varoute(2, 2), 0.0f);
    EXPECT_FLOAT_EQ(p->rchstor(1), 7000.0f);
    // Location 3: what the reservoir released; 4 = 2 + 3, its running sum
    // took it once.
    EXPECT_FLOAT_EQ(p->shyd(1, 3), p->varoute(2, 3));
    EXPECT_FLOAT_EQ(p->varoute(2, 4), p->varoute(2, 3));
    EXPECT_FLOAT_EQ(p->shyd(1, 4), p->varoute(2, 4));
    // The command after the finish did not run.
    EXPECT_EQ(p->varoute(2, 5), -7.0f);
    // The current command holds the finish entry's fields.
    EXPECT_EQ(p->icode, 0);
}

TEST(Command, WithoutAFinishEveryEntryRuns) {
    ZELK_NEEDS_STEP_TRACE();
    auto p = small_basin();
    put_command(*p, 1, 5, 3, 1, 2);
    put_command(*p, 2, 16, 9, 9);
    put_command(*p, 3, 5, 4, 3, 3);
    p->varoute(2, 1) = 1.0f;
    p->varoute(2, 2) = 2.0f;
    start_trace(*p);
    command(*p);
    EXPECT_EQ(walk_steps(*p), "addh sumhyd print_hyd addh sumhyd print_hyd");
    EXPECT_EQ(p->idum, 3);
    EXPECT_FLOAT_EQ(p->varoute(2, 4), 6.0f);
}

TEST(Command, PondsAfterAReachRunWhenTheirSwitchesAreOn) {
    ZELK_NEEDS_STEP_TRACE();
    struct Case {
        int detention, wet;
        const char* steps;
    };
    const Case cases[] = {
        {0, 0, "route sumhyd print_hyd"},
        {1, 0, "route det_pond sumhyd print_hyd"},
        {0, 1, "route wet_pond sumhyd print_hyd"},
        {1, 1, "route det_pond wet_pond sumhyd print_hyd"},
        {2, 2, "route sumhyd print_hyd"},
    };
    for (const Case& c : cases) {
        auto p = small_basin();
        put_command(*p, 1, 2, 2, 1, 1);
        p->dtp_onoff(1) = c.detention;
        p->wtp_onoff(1) = c.wet;
        start_trace(*p);
        command(*p);
        EXPECT_EQ(walk_steps(*p), c.steps) << c.detention << " " << c.wet;
    }
}

TEST(Command, TheNextDayStartsFromTheFirstEntry) {
    auto p = small_basin();
    put_command(*p, 1, 5, 3, 1, 2);
    put_command(*p, 2, 0, 0, 0);
    p->varoute(2, 1) = 1.5f;
    command(*p);
    command(*p);
    EXPECT_EQ(p->idum, 2);
    EXPECT_FLOAT_EQ(p->shyd(1, 3), 3.0f);  // two days of 1.5 m3
}

// --- the start-up check

using ::testing::ExitedWithCode;

TEST(CheckCommands, ATableWithinItsTablesPasses) {
    auto p = small_basin();
    put_command(*p, 1, 1, 1, 1);
    put_command(*p, 2, 2, 2, 1, 1);
    put_command(*p, 3, 5, 4, 2, 3);
    put_command(*p, 4, 0, 0, 0);
    put_command(*p, 5, 2, 99, 99, 99);  // after the finish: never run
    check_commands(*p);
    SUCCEED();
}

TEST(CheckCommands, NumbersOutsideTheTablesEndTheRunNamingTheCommand) {
    struct Case {
        int code, ihout, inum1, inum2;
        const char* message;
    };
    const Case cases[] = {
        // A reach reads the tables of the subbasin with its number; this
        // basin has one subbasin (and two reach entries).
        {2, 2, 2, 1, "command 1 \\(route, code 2\\): reach 2 is outside 1..1"},
        {2, 2, 0, 1, "command 1 \\(route, code 2\\): reach 0 is outside"},
        {2, 2, 1, 13, "inflow location 13 is outside 1..12"},
        {1, 0, 1, 0, "command 1 \\(subbasin, code 1\\): output location 0 is outside 1..12"},
        {1, 1, 2, 0, "subbasin 2 is outside 1..1"},
        {5, 3, 1, 40, "second input location 40 is outside 1..12"},
        {3, 3, 2, 1, "reservoir 2 is outside 1..1"},
        {7, -3, 1, 0, "output location -3"},
    };
    for (const Case& c : cases) {
        auto p = small_basin();
        put_command(*p, 1, c.code, c.ihout, c.inum1, c.inum2);
        EXPECT_EXIT(check_commands(*p), ExitedWithCode(1), std::string("routing command file: ") + ".*" + c.message);
    }
}

// Read from a file, a command is named by the file and its line as well.
TEST(CheckCommands, ACommandReadFromAFileIsNamedByItsLine) {
    const struct {
        int code, ihout, inum1, inum2;
        const char* message;
    } cases[] = {
        {2, 2, 2, 1, "routing command file \"net\\.fig\", line 9: command 2 \\(route, code 2\\): reach 2 is outside 1..1"},
        {17, 3, 1, 2,
         "routing command file \"net\\.fig\", line 9: command 2 \\(routeunit, code 17\\): subbasin 2 is outside 1..1"},
    };
    for (const auto& c : cases) {
        auto p = small_basin();
        note_basin_file(*p, BasinFile::fig, "net.fig", 7);
        put_command(*p, 1, 1, 1, 1);
        put_command(*p, 2, c.code, c.ihout, c.inum1, c.inum2);
        p->command_lines(1) = 3;
        p->command_lines(2) = 9;
        EXPECT_EXIT(check_commands(*p), ExitedWithCode(1), c.message);
    }
}

TEST(CheckCommands, StreamTemperatureSetsAndLandscapeLocationsMustFit) {
    {
        auto p = small_basin();
        put_command(*p, 1, 1, 1, 1);
        p->wtmpset(1) = 5;  // four sets per subbasin
        EXPECT_EXIT(check_commands(*p), ExitedWithCode(1),
                    "number of stream temperature parameter sets 5 is outside 0..4");
    }
    {
        // Landscape routing of subbasin 1 uses locations mhyd_bsn .. + 3:
        // with 10 commands, 10 to 13, one past the 12 locations.
        auto p = small_basin();
        put_command(*p, 1, 1, 1, 1);
        for (int e = 2; e <= 9; ++e) put_command(*p, e, 16, 1, 1);
        put_command(*p, 10, 0, 0, 0);
        p->ils2flag(1) = 1;
        EXPECT_EXIT(check_commands(*p), ExitedWithCode(1), "last landscape routing location 13 is outside 1..12");
        p->mhyd_bsn = 9;
        p->icodes(9) = 0;
        check_commands(*p);  // 9 to 12 fit
    }
}

}  // namespace
}  // namespace zelk
