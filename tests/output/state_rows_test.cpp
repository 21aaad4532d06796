// Rows of the soil water, channel velocity and depth, channel dimension and
// pesticide tables: their switches and their layouts (golden lines
// produced by the program and checked by hand against each layout).
#include <gtest/gtest.h>

#include <string>

#include "output/pesticide_rows.h"
#include "output/state_rows.h"
#include "support/units.h"
#include "waterbodies/res_fixture.h"

namespace zelk {
namespace {

using res_test::res_record;
using res_test::TempDir;

std::vector<std::string> flushed(Parm& p, int unit, const char* name) {
    p.units.unit(UnitRole::output, unit).flush();
    return TempDir::lines(name);
}

// (I5,1X,I5,1X,500E12.4): the day, the HRU, each layer's water. HRU 1 has
// 3 layers of 12.5, 100 and 0.25 mm; HRU 2 none.
TEST(StateRows, SoilWater) {
    TempDir dir;
    auto p = res_record(0, 2);
    p->units.open_write(UnitRole::output, 129, "output.swr");
    p->sol_nly(1) = 3;
    p->sol_st(1, 1) = 12.5f;
    p->sol_st(2, 1) = 100.0f;
    p->sol_st(3, 1) = 0.25f;
    p->isto = 0;
    soil_water_rows(*p);
    EXPECT_TRUE(flushed(*p, 129, "output.swr").empty());
    p->isto = 1;
    soil_water_rows(*p);
    const auto rows = flushed(*p, 129, "output.swr");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "  100     1   0.1250E+02  0.1000E+03  0.2500E+00");
    EXPECT_EQ(rows[1], "  100     2");
}

// (2I5,500F12.4): the day, the year, each reach's velocity or depth; only
// with itemp 1 and reaches.
TEST(StateRows, ChannelVelocityAndDepth) {
    TempDir dir;
    auto p = res_record(0, 2, 4, 1, 4);
    p->units.open_write(UnitRole::output, 141, "output.vel");
    p->units.open_write(UnitRole::output, 142, "output.dep");
    p->nrch = 4;
    for (int j = 1; j <= 4; ++j) {
        p->vel_chan(j) = 0.25f * static_cast<float>(j);
        p->dep_chan(j) = 1.5f * static_cast<float>(j);
    }
    p->itemp = 0;
    channel_flow_rows(*p);
    p->itemp = 1;
    p->nrch = 0;
    channel_flow_rows(*p);
    EXPECT_TRUE(flushed(*p, 141, "output.vel").empty());
    p->nrch = 4;
    channel_flow_rows(*p);
    const auto vel = flushed(*p, 141, "output.vel");
    const auto dep = flushed(*p, 142, "output.dep");
    ASSERT_EQ(vel.size(), 1u);
    ASSERT_EQ(dep.size(), 1u);
    EXPECT_EQ(vel[0], "  100 2001      0.2500      0.5000      0.7500      1.0000");
    EXPECT_EQ(dep[0], "  100 2001      1.5000      3.0000      4.5000      6.0000");
}

// A block a year when ideg is 1: an empty line, the heading with the year,
// the column titles, then (I4,3F12.4) per reach.
TEST(StateRows, ChannelDimensionsAtTheYearEnd) {
    TempDir dir;
    auto p = res_record(0, 2, 4, 1, 2);
    p->units.open_write(UnitRole::output, 16, "chan.deg");
    p->nrch = 2;
    for (int j = 1; j <= 2; ++j) {
        p->ch_d(j) = 1.25f * static_cast<float>(j);
        p->ch_w(2, j) = 10.0f * static_cast<float>(j);
        p->ch_s(2, j) = 0.001f;
    }
    p->ideg = 0;
    channel_dimension_rows(*p);
    p->ideg = 1;
    channel_dimension_rows(*p);
    p->iyr = 2002;
    p->ch_d(1) = 1.3f;
    channel_dimension_rows(*p);
    const auto rows = flushed(*p, 16, "chan.deg");
    const std::vector<std::string> want = {
        "",
        " Year End 2001 Channel Dimensions ",
        " Reach    Depth (m)  Width (m)  Slope (m/m)",
        "   1      1.2500     10.0000      0.0010",
        "   2      2.5000     20.0000      0.0010",
        "",
        " Year End 2002 Channel Dimensions ",
        " Reach    Depth (m)  Width (m)  Slope (m/m)",
        "   1      1.3000     10.0000      0.0010",
        "   2      2.5000     20.0000      0.0010",
    };
    EXPECT_EQ(rows, want);
}

// Pesticide rows: HRU 1 carries two pesticides with a load, HRU 2 carries
// pesticides without load (no row); layouts (1X,A5,A4,1X,I4,1X,I3,1X,
// 250(E16.4,1X)) for days and months, (1X,A5,A4,1X,I4,4X,1X,250(E16.4,1X))
// for years.
TEST(PesticideRows, DailyMonthlyYearly) {
    TempDir dir;
    auto p = res_record(0, 2);
    p->units.open_write(UnitRole::output, 30, "output.pst");
    p->npmx = 1;
    p->hrupest(1) = 1;
    p->hrupest(2) = 1;
    p->subnum(1).assign("00001");
    p->hruno(1).assign("0001");
    p->hrupstd(1, 1, 1) = 125.0f;
    p->hrupstd(1, 2, 1) = 0.5f;
    p->hrupstm(1, 1, 1) = 1250.0f;
    p->hrupsty(1, 2, 1) = 7.0f;
    p->iprp = 0;
    pst_day_rows(*p);
    EXPECT_TRUE(flushed(*p, 30, "output.pst").empty());
    p->iprp = 1;
    pst_day_rows(*p);
    pst_month_rows(*p);
    pst_year_rows(*p);
    const auto rows = flushed(*p, 30, "output.pst");
    const std::vector<std::string> want = {
        " 000010001 2001 100       0.1250E+03       0.5000E+00",
        " 000010001 2001   4       0.1250E+04       0.0000E+00",
        " 000010001 2001           0.0000E+00       0.7000E+01",
    };
    EXPECT_EQ(rows, want);
}

// A row of 126 pesticides (252 values) goes on in a second line from the
// values' group: 250 values, then 2.
TEST(PesticideRows, MoreThan125Pesticides) {
    TempDir dir;
    SmallCounts c;
    c.mpst = 127;
    c.mhru = 1;
    auto p = std::make_unique<Parm>();
    set_counts(*p, c);
    allocate_parms(*p);
    p->units.open_write(UnitRole::output, 30, "output.pst");
    p->nhru = 1;
    p->npmx = 126;
    p->iprp = 1;
    p->iyr = 2001;
    p->iida = 5;
    p->hrupest(1) = 1;
    p->subnum(1).assign("00001");
    p->hruno(1).assign("0001");
    for (int k = 1; k <= 126; ++k) p->hrupstd(k, 1, 1) = static_cast<float>(k);
    pst_day_rows(*p);
    const auto rows = flushed(*p, 30, "output.pst");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].size(), 20u + 250u * 17u - 1u);  // the label, 250 values, no trailing blank
    EXPECT_EQ(rows[1], "      0.1260E+03       0.0000E+00");
}

}  // namespace
}  // namespace zelk
