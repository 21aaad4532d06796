// Every command code of the table walked on one day with its files: the
// steps in order, the locations each fills and which of them the walk adds
// into the running sums; and the start-up check of the record, transfer,
// structure and routing-unit commands.
#include <gtest/gtest.h>

#include <string>

#include "network/command.h"
#include "network/network_fixture.h"
#include "network/record_fixture.h"

namespace zelk {
namespace {

using test::CommandFiles;
using test::day_record;
using test::put_command;
using test::small_basin;
using test::start_trace;
using test::trace_text;
using ::testing::ExitedWithCode;

TEST(CommandCodes, EveryCodeRunsAtItsPlaceAndOnlyTheRecordAndUnitCodesSumTheirLocation) {
    ZELK_NEEDS_STEP_TRACE();
    test::BasinSize z;
    z.locations = 16;
    auto p = small_basin(z);
    const CommandFiles files;
    p->iyr = 2001;
    p->id1 = p->i = p->iida = 100;
    p->curyr = 2;
    p->i_mo = 4;
    put_command(*p, 1, 11, 1, 1);         // constant record set 1 into 1
    put_command(*p, 2, 7, 2, 1);          // monthly record set 1 into 2
    put_command(*p, 3, 8, 3, 1);          // yearly record set 1 into 3
    put_command(*p, 4, 10, 4, 1);         // daily record file 1 into 4
    put_command(*p, 5, 6, 5, 1);          // hourly record file 1 into 5 (no steps: nothing)
    put_command(*p, 6, 13, 6, 1);         // quib file 1 into 6
    put_command(*p, 7, 12, 7, 1);         // structure: 1 into 7
    put_command(*p, 8, 5, 8, 4, 6);       // 4 + 6 into 8
    put_command(*p, 9, 9, 8, 1);          // save 8 to save file 1
    put_command(*p, 10, 14, 8, 1);        // saveconc 8 to saveconc file 1
    put_command(*p, 11, 4, 1, 1, 0, 2);   // transfer from reach 1 to 2
    p->inum4s(11) = 1;
    p->inum5s(11) = 1;
    p->rnum1s(11) = 0.5f;
    put_command(*p, 12, 17, 9, 1, 1);     // routing unit 1 of subbasin 1 into 9
    put_command(*p, 13, 18, 10, 1, 9, 1); // 9 across unit 1 into 10
    p->rnum1s(13) = 1.0f;
    p->inum8s(13) = 0;
    put_command(*p, 14, 3, 11, 1, 4);     // reservoir 1 from 4 into 11
    put_command(*p, 15, 0, 0, 0);
    test::read_reservoir(*p, 1, 1);

    p->flocnst(1) = 9.0f;
    p->flomon(1, 2, 4) = 5.0f;
    p->floyr(1, 2) = 4.0f;
    files.open_record(*p, UnitRole::daily_record, 556, "flow.dat", 6, day_record(100, 2001, 2.0f));
    files.open_record(*p, UnitRole::inflow_record, 113, "quib.dat", 9,
                      "100 2001 7 0 0 0 0 0\n101 2001 8 0 0 0 0 0\n");
    files.open_output(*p, UnitRole::save, 41, "save1.dat");
    files.open_output(*p, UnitRole::save, 51, "conc1.dat");
    // Reach 1 published 1e-4 m3/s (8.64 m3); the transfer draws on 8.
    p->rchdy(2, 1) = 1.0e-4f;
    p->ih_tran(1) = 8;
    // Unit 1 holds the whole subbasin; its HRUs yield 4 and 8 mm.
    p->daru_km(1, 1) = 1.0f;
    p->hru_rufr(1, 1) = 0.25f;
    p->hru_rufr(1, 2) = 0.75f;
    p->qdr(1) = 4.0f;
    p->qdr(2) = 8.0f;
    p->gw_q(1) = 4.0f;
    p->gw_q(2) = 8.0f;

    start_trace(*p);
    command(*p);
    EXPECT_EQ(trace_text(*p),
              "reccnst sumhyd recmon sumhyd recyear sumhyd recday sumhyd rechour sumhyd print_hyd quib_day "
              "structure addh sumhyd print_hyd save saveconc transfer routeunit sumhyd routels sumhyd routres sumhyd");

    // Water of each location: the records 9, 5, 4, 3 (1 + 2), 0 and 7 m3;
    // the structure's copy of 1; the add of 4 and 6, less half of the
    // reach's 8.64 m3 moved on by the transfer.
    const float water[] = {9, 5, 4, 3, 0, 7, 9, 10.0f - 4.32f};
    for (int l = 1; l <= 8; ++l) EXPECT_NEAR(p->varoute(2, l), water[l - 1], 1e-4f) << l;
    EXPECT_FLOAT_EQ(p->vartran(2, 2), 4.32f);
    // Unit 1: 4 x 250 + 8 x 750 m3, all of it groundwater flow, which
    // recharges the unit's aquifers as it crosses (nothing comes out).
    EXPECT_FLOAT_EQ(p->varoute(2, 9), 7000.0f);
    EXPECT_EQ(p->varoute(2, 10), 0.0f);
    EXPECT_FLOAT_EQ(p->gwq_ru(1), 7000.0f / 1000.0f);
    // Sums after codes 6, 7, 8, 10, 11, 17 and 18 (and the add), not after
    // the quib, structure, save, saveconc and transfer commands.
    const float summed[] = {9, 5, 4, 3, 0, 0, 0, 10, 7000, 0};
    for (int l = 1; l <= 10; ++l) EXPECT_FLOAT_EQ(p->shyd(1, l), summed[l - 1]) << l;
    // The reservoir took its 3 m3 in; its release is summed.
    EXPECT_FLOAT_EQ(p->shyd(1, 11), p->varoute(2, 11));
    EXPECT_EQ(files.lines(*p, "save1.dat").size(), 1u);
    EXPECT_EQ(files.lines(*p, "conc1.dat").size(), 1u);
}

// --- start-up check

TEST(CheckCommands, RoutingUnitsTransfersAndStructuresOutsideTheirTablesEndTheRun) {
    struct Case {
        const char* what;
        int code, ihout, inum1, inum2, inum3;
        float area;  // daru_km(1, 1)
        const char* message;
    };
    const Case cases[] = {
        {"unit without area", 17, 3, 1, 1, 0, 0.0f,
         "command 2 \\(routeunit, code 17\\): routing unit 1 of subbasin 1 has no drainage area"},
        {"crossing without area", 18, 3, 1, 2, 1, 0.0f,
         "command 2 \\(routels, code 18\\): routing unit 1 of subbasin 1 has no drainage area"},
        {"unit number", 17, 3, 3, 1, 0, 1.0f, ".*: routing unit 3 is outside 1..2"},
        {"subbasin number", 18, 3, 1, 2, 2, 1.0f, ".*: subbasin 2 is outside 1..1"},
        {"transfer number", 4, 1, 1, 0, 2, 1.0f, "command 2 \\(transfer, code 4\\): transfer number 0 is outside 1..100"},
        {"structure input", 12, 3, 13, 0, 0, 1.0f, "command 2 \\(structure, code 12\\): input location 13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = small_basin();
        p->daru_km(1, 1) = c.area;
        put_command(*p, 1, 1, 1, 1);
        put_command(*p, 2, c.code, c.ihout, c.inum1, c.inum2, c.inum3);
        EXPECT_EXIT(check_commands(*p), ExitedWithCode(1), std::string("routing command file: ") + c.message);
    }
}

TEST(CheckCommands, ARoutingUnitBeforeItsSubbasinEndsTheRun) {
    auto p = small_basin();
    p->daru_km(1, 1) = 1.0f;
    put_command(*p, 1, 17, 3, 1, 1);
    put_command(*p, 2, 1, 1, 1);
    EXPECT_EXIT(check_commands(*p), ExitedWithCode(1),
                "command 1 \\(routeunit, code 17\\): routing unit 1 of subbasin 1 comes before the command of "
                "its subbasin");
    // After it, the unit passes; so does a transfer within its tables.
    auto q = small_basin();
    q->daru_km(1, 1) = 1.0f;
    put_command(*q, 1, 1, 1, 1);
    put_command(*q, 2, 17, 3, 1, 1);
    put_command(*q, 3, 4, 1, 1, 0, 2);
    q->inum5s(3) = 1;
    q->ih_tran(1) = 3;
    check_commands(*q);
    SUCCEED();
}

}  // namespace
}  // namespace zelk
