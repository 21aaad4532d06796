// The daily soil nutrient table "output.snu": the row of each HRU against
// its layout, the organic N by carbon model, and the days the day loop
// writes it (every day after the warm-up, only when isol is 1).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "output/output_record.h"
#include "output/soil_nutrients.h"
#include "run/run.h"
#include "support/units.h"

namespace zelk {
namespace {

using output_test::OutputRecord;

// "output.snu" in the record's folder of result files, without its
// heading (written at start-up): the tests look at the rows.
void open_snu(OutputRecord& r) {
    const std::filesystem::path folder =
        std::filesystem::path(r.p().units.unit(UnitRole::output, 26).name()).parent_path();
    r.p().units.open_write(UnitRole::output, 121, (folder / "output.snu").string());
}

std::vector<std::string> snu_lines(OutputRecord& r) { return r.lines("output.snu"); }

// HRU 1 of two layers: residue 1234.567 kg/ha on top; soluble P 1.5 +
// 2.25, nitrate 10 + 5, organic P 20 + 30 kg/ha; the pools of organic N of
// the three carbon models.
void fill_soil(Parm& p) {
    p.i = 100;
    p.sol_rsd(1, 1) = 1234.567f;
    p.sol_rsd(2, 1) = 999.0f;  // below the top: not shown
    p.sol_solp(1, 1) = 1.5f;
    p.sol_solp(2, 1) = 2.25f;
    p.sol_no3(1, 1) = 10.0f;
    p.sol_no3(2, 1) = 5.0f;
    p.sol_orgp(1, 1) = 20.0f;
    p.sol_orgp(2, 1) = 30.0f;
    p.sol_orgn(1, 1) = 100.0f;
    p.sol_orgn(2, 1) = 200.0f;
    p.sol_n(1, 1) = 7.0f;
    p.sol_n(2, 1) = 8.0f;
    p.sol_hpn(1, 1) = 40.0f;
    p.sol_hpn(2, 1) = 2.0f;
    p.sol_hsn(1, 1) = 0.5f;
    p.sol_hsn(2, 1) = 0.25f;
    p.cnday(1) = 75.5f;
}

TEST(SoilWrite, OneRowPerHruAgainstItsLayoutWithOrganicNByCarbonModel) {
    struct Case {
        int czelk;
        const char* orgn;  // F10.2 of the model's organic N
    };
    const Case cases[] = {
        {0, "    300.00"},  // humic organic N 100 + 200
        {1, "     15.00"},  // organic N of model 1: 7 + 8
        {2, "     42.75"},  // passive and slow humus N: 40 + 2 + 0.5 + 0.25
        {3, "      0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.czelk);
        OutputRecord r(2, 1, 2);
        open_snu(r);
        Parm& p = r.p();
        p.czelk = c.czelk;
        fill_soil(p);
        soil_write(p);
        const auto l = snu_lines(r);
        ASSERT_EQ(l.size(), 2u);
        // ('SNU   ',I4,1X,A5,A4,1X,6F10.2): label, day, GIS text of
        // subbasin and HRU, residue, soluble P, nitrate, organic N, organic
        // P, curve number.
        EXPECT_EQ(l[0], std::string("SNU    100 000010001    1234.57      3.75     15.00") + c.orgn +
                            "     50.00     75.50");
        EXPECT_EQ(l[0].size(), 81u);
        // HRU 2 follows with its own (empty) profile.
        EXPECT_EQ(l[1], "SNU    100 000010002       0.00      0.00      0.00      0.00      0.00      0.00");
    }
}

TEST(SoilWrite, TheDayLoopWritesEveryDayAfterTheWarmUpOnlyWhenAsked) {
    for (int isol : {1, 0}) {
        SCOPED_TRACE(isol);
        OutputRecord r(2, 1, 2);
        open_snu(r);
        Parm& p = r.p();
        p.isol = isol;
        p.nbyr = 2;
        p.nyskip = 1;
        p.iyr = 2003;
        testing::internal::CaptureStdout();
        simulate(p);
        testing::internal::GetCapturedStdout();
        const auto l = snu_lines(r);
        // 2003 is the warm-up; 2004 has 366 days of two rows each.
        ASSERT_EQ(l.size(), isol == 1 ? 732u : 0u);
        if (isol == 1) {
            EXPECT_EQ(l.front().substr(0, 20), "SNU      1 000010001");
            EXPECT_EQ(l[1].substr(0, 20), "SNU      1 000010002");
            EXPECT_EQ(l.back().substr(0, 20), "SNU    366 000010002");
        }
    }
}

}  // namespace
}  // namespace zelk
