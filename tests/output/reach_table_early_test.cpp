// The reach rows of the earlier variant: no water temperature on a day whose
// outflow is below 0.01 m3/s, and the month of 16 dry days.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "output/output_record.h"
#include "output/reach_table.h"
#include "support/fp_traps.h"

namespace zelk {
namespace {

using output_test::OutputRecord;
using output_test::select;

TEST(RchDayEarly, NoTemperatureBelowOneHundredthOfACubicMetre) {
    struct Case {
        float flow_out;
        bool dry;  // the day's stored temperature is NaN
        const char* printed;
    };
    const Case cases[] = {
        {0.0005f, true, "  0.5000E-03         NaN"},
        {0.005f, false, "  0.5000E-02         NaN"},
        {0.5f, false, "  0.5000E+00  0.1250E+02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        OutputRecord r;
        Parm& p = r.p();
        p.subgis(1) = 7;
        p.rch_dakm(1) = 12.5f;
        p.iida = 45;
        p.rchdy(2, 1) = c.flow_out;
        if (c.dry) {
            const FpTrapsOff quiet;
            p.rchdy(60, 1) = std::numeric_limits<float>::quiet_NaN();
        } else {
            p.rchdy(60, 1) = 12.5f;
        }
        select(p.ipdvar, p.itotr, {2, 46});
        rchday(p);
        const auto rows = r.lines("output.rch");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], std::string("REACH    1        7    45  0.1250E+02") + c.printed);
    }
}

TEST(RchPeriodEarly, MonthOfSixteenDryDays) {
    for (int dry : {15, 16}) {
        SCOPED_TRACE(dry);
        OutputRecord r;
        Parm& p = r.p();
        p.subgis(1) = 7;
        p.rch_dakm(1) = 12.5f;
        p.rchmono(60, 1) = 150.0f;
        p.countnan(1) = dry;
        p.mo_chk = 4;
        select(p.ipdvar, p.itotr, {46});
        rchmon(p, 30);
        const auto rows = r.lines("output.rch");
        ASSERT_EQ(rows.size(), 1u);
        // 150 over the 15 days with a temperature.
        EXPECT_EQ(rows[0], std::string("REACH    1        7     4  0.1250E+02") +
                               (dry == 15 ? "  0.1000E+02" : "         NaN"));
        EXPECT_EQ(p.countnan(1), 0);
    }
}

}  // namespace
}  // namespace zelk
