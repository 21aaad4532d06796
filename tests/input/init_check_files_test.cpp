// The check after input names, with the value that is not a finite number,
// the files of the object it belongs to (the HRU, subbasin, reach or
// reservoir that an index of its table counts) and the basin-wide files,
// where it said "check the files of that object" before.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "input/initialise.h"
#include "startup_fixture.h"

namespace zelk {
namespace {

using ::testing::ExitedWithCode;

// Seven HRUs, three subbasins, four reaches (tables of 6 for subbasin and
// reach numbers), two reservoirs: every count its own extent.
std::unique_ptr<Parm> named_record() {
    SmallCounts c;
    c.mhru = 7;
    c.msub = 3;
    c.mch = 5;
    c.mres = 2;
    c.mlyr = 5;
    auto p = startup_test::make_parm(c);
    p->hru_sub(4) = 2;
    p->hru1(2) = 4;
    p->hrutot(2) = 1;
    for (const char* f : {"h4.hru", "h4.mgt", "h4.sol", "h4.chm", "h4.gw"}) note_file(p->hru_files, 4, f);
    for (const char* f : {"s2.sub", "s2.wgn", "s2.pnd", "s2.wus"}) note_file(p->sub_files, 2, f);
    for (const char* f : {"r3.rte", "r3.swq"}) note_file(p->rch_files, 3, f);
    for (const char* f : {"v2.res", "v2.lwq"}) note_file(p->res_files, 2, f);
    note_file(p->basin_files, "basins.bsn");
    return p;
}

TEST(CheckInitialisedFiles, NamesTheFilesOfTheObjectOfTheValue) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::string basin = "; and the basin-wide files: file.cio, basins.bsn";
    struct Case {
        const char* name;
        void (*set)(Parm&, float);
        float value;
        std::string message;
    };
    const Case cases[] = {
        {"soil layer of HRU 4", [](Parm& p, float v) { p.sol_ul(3, 4) = v; }, nan,
         "after input, sol_ul\\(3, 4\\) is not a number: an input value that is zero or out of range has made it; "
         "check the files of HRU 4: h4.hru, h4.mgt, h4.sol, h4.chm, h4.gw; of its subbasin 2: s2.sub, s2.wgn, "
         "s2.pnd, s2.wus" + basin},
        {"subbasin 2", [](Parm& p, float v) { p.sub_km(2) = v; }, inf,
         "after input, sub_km\\(2\\) is infinite: .*check the files of subbasin 2: s2.sub, s2.wgn, s2.pnd, s2.wus; "
         "of its HRU 4: h4.hru, h4.mgt, h4.sol, h4.chm, h4.gw" + basin},
        {"weather statistics of subbasin 2", [](Parm& p, float v) { p.tmpmx(7, 2) = v; }, nan,
         "after input, tmpmx\\(7, 2\\) is not a number: .*check the files of subbasin 2: s2.sub"},
        {"reach 3", [](Parm& p, float v) { p.ch_l2(3) = v; }, inf,
         "after input, ch_l2\\(3\\) is infinite: .*check the files of reach 3: r3.rte, r3.swq" + basin},
        {"reservoir 2", [](Parm& p, float v) { p.res_vol(2) = v; }, nan,
         "after input, res_vol\\(2\\) is not a number: .*check the files of reservoir 2: v2.res, v2.lwq" + basin},
        {"basin value", [](Parm& p, float v) { p.wshd_sw = v; }, inf,
         "after input, wshd_sw is infinite: .*check the basin-wide files: file.cio, basins.bsn\n"},
    };
    for (const Case& c : cases) {
        auto p = named_record();
        c.set(*p, c.value);
        EXPECT_EXIT(check_initialised(*p), ExitedWithCode(1), c.message) << c.name;
    }
}

}  // namespace
}  // namespace zelk
