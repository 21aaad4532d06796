// A row of a result table holds finite numbers only: a value that is not a
// finite number in the state an object's row shows ends the run with a
// message naming the object, the value (its number and column title), the
// table and the files to check (the object's own as the subbasin files and
// fig.fig named them, an HRU's subbasin's, and the basin-wide ones),
// where the table held NaN or Infinity before. The reach's water
// temperature of a day without flow stays NaN.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "output/header.h"
#include "output/hru_table.h"
#include "output/output_record.h"
#include "output/reach_sediment.h"
#include "output/reach_table.h"
#include "output/reservoir_rows.h"
#include "output/summary.h"
#include "output/sub_table.h"
#include "support/fp_traps.h"

namespace zelk {
namespace {

using output_test::OutputRecord;
using ::testing::ExitedWithCode;

float nan_value() {
    const FpTrapsOff quiet;
    return std::numeric_limits<float>::quiet_NaN();
}

float inf_value() { return std::numeric_limits<float>::infinity(); }

// The files the readers note: HRU 1 and 2 of subbasin 1, its reach and the
// reservoir.
void name_files(Parm& p) {
    header(p);
    for (int j = 1; j <= 2; ++j) {
        const std::string stem = "00001000" + std::to_string(j);
        for (const char* ext : {".hru", ".mgt", ".sol", ".chm", ".gw"}) note_file(p.hru_files, j, stem + ext);
    }
    p.hru1(1) = 1;
    p.hrutot(1) = 2;
    for (const char* f : {"000010000.sub", "000010000.wgn", "000010000.pnd", "000010000.wus"})
        note_file(p.sub_files, 1, f);
    for (const char* f : {"000010000.rte", "000010000.swq"}) note_file(p.rch_files, 1, f);
    for (const char* f : {"000020000.res", "000020000.lwq"}) note_file(p.res_files, 1, f);
    for (const char* f : {"fig.fig", "basins.bsn"}) note_file(p.basin_files, f);
    p.iida = 45;
    p.inum1 = 1;
}

TEST(FiniteRows, AValueThatIsNotAFiniteNumberEndsTheRunNamingTheObjectAndItsFiles) {
    struct Case {
        const char* name;
        std::function<void(Parm&)> run;  // puts the value in the state and writes the row
        std::string message;             // a pattern of the message
    };
    const std::string basin = "; and the basin-wide files: file.cio, fig.fig, basins.bsn";
    const std::string hru2 = "the files of HRU 2: 000010002.hru, 000010002.mgt, 000010002.sol, 000010002.chm, "
                             "000010002.gw; of its subbasin 1: 000010000.sub, 000010000.wgn, 000010000.pnd, "
                             "000010000.wus" + basin;
    const Case cases[] = {
        {"HRU day", [](Parm& p) { p.ihru = 2; p.sol_sw(2) = nan_value(); hruday(p); },
         "HRU 2 \\(subbasin 1\\): value 8 \\(SW_ENDmm\\) of its row of output.hru on day 45 of 2001 is not a "
         "number: an input value that is zero or out of range has made it; check " + hru2},
        {"HRU month", [](Parm& p) { p.mo_chk = 2; p.hrumono(1, 2) = inf_value(); hrumon(p); },
         "HRU 2 \\(subbasin 1\\): value 1 \\(PRECIPmm\\) of its row of output.hru .* is infinite: .*" + hru2},
        {"subbasin day", [](Parm& p) { p.ihru = 1; p.sub_pet(1) = inf_value(); subday(p); },
         "subbasin 1: value 3 \\(PETmm\\) of its row of output.sub .* is infinite: .*check the files of subbasin 1: "
         "000010000.sub, 000010000.wgn, 000010000.pnd, 000010000.wus; of its HRU 1: 000010001.hru, .*; of its "
         "HRU 2: 000010002.hru, .*000010002.gw" + basin},
        {"reach day", [](Parm& p) { p.rchdy(5, 1) = nan_value(); rchday(p); },
         "reach 1: value 5 \\(SED_INtons\\) of its row of output.rch .* is not a number: .*check the files of reach "
         "1: 000010000.rte, 000010000.swq" + basin},
        {"reach temperature", [](Parm& p) { p.rchdy(60, 1) = inf_value(); rchday(p); },
         "reach 1: value 46 \\(WTMPdegc\\) of its row of output.rch .* is infinite"},
        {"reach year", [](Parm& p) { p.idlast = 365; p.i = 365; p.id1 = 1; p.rchyro(3, 1) = nan_value(); rchyr(p); },
         "reach 1: value 5 \\(SED_INtons\\) of its row of output.rch"},
        {"sediment day", [](Parm& p) { p.rchdy(43, 1) = inf_value(); rseday(p); },
         "reach 1: value 3 of its row of output.sed .* is infinite: .*000010000.rte, 000010000.swq" + basin},
        {"reservoir day",
         [](Parm& p) {
             std::array<float, 41> day{};
             day[2] = nan_value();
             rsv_day_row(p, day);
         },
         "reservoir 1: value 7 \\(.*\\) of its row of output.rsv .* is not a number: .*check the files of "
         "reservoir 1: 000020000.res, 000020000.lwq" + basin},
        {"HRU statistics of the run summary", [](Parm& p) { p.hruaao(22, 2) = inf_value(); stdaa(p); },
         "HRU 2 \\(subbasin 1\\): value 4 of its row of output.std \\(HRU statistics\\) .* is infinite: .*" + hru2},
    };
    for (const Case& c : cases) {
        OutputRecord r(2, 1);
        name_files(r.p());
        EXPECT_EXIT(c.run(r.p()), ExitedWithCode(1), c.message) << c.name;
    }
}

TEST(FiniteRows, TheReachTemperatureOfADayWithoutFlowStaysNaN) {
    OutputRecord r(2, 1);
    Parm& p = r.p();
    name_files(p);
    p.rchdy(2, 1) = 0.0005f;
    p.rchdy(60, 1) = nan_value();
    rchday(p);
    const auto rows = r.lines("output.rch");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].substr(rows[0].size() - 12), "         NaN");
}

}  // namespace
}  // namespace zelk
