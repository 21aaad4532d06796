// The in-stream water-quality table "output.wql": one row per call of the
// daily model when ihumus is 1, in its layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channel/quality_fixture.h"
#include "channel/water_quality.h"
#include "input/startup_fixture.h"

namespace zelk {
namespace {

using startup_test::TempProject;

std::vector<std::string> rows_of(Parm& p) {
    p.units.close(UnitRole::output, 82);
    return TempProject::lines("output.wql");
}

// Values of a row by column 1..22 (after "REACH", I4, I5).
float value(const std::string& row, int c) { return std::stof(row.substr(14 + 12 * (c - 1), 12)); }

TEST(WqlTable, RowsOfTheDay) {
    TempProject dir("management");
    auto p = quality_reach();
    p->units.open_write(UnitRole::output, 82, "output.wql");
    p->ihumus = 1;
    p->i = 123;
    watqual(*p);

    // No inflow into an empty reach: zeros but the air temperature, the
    // inflow water (0.00005 m3) and the travel time.
    auto e = quality_reach();
    e->units = std::move(p->units);
    e->ihumus = 1;
    e->i = 124;
    e->varoute(2, 1) = 0.00005f;
    e->rchwtr = 0.0f;
    watqual(*e);

    // No inflow into a reach that holds water: the inflow columns are 0,
    // the mixed organic N is the stored 1 mg/L.
    auto s = quality_reach();
    s->units = std::move(e->units);
    s->ihumus = 1;
    s->i = 125;
    s->varoute(2, 1) = 0.0f;
    watqual(*s);

    const auto l = rows_of(*s);
    ASSERT_EQ(l.size(), 3u);
    for (const auto& row : l) EXPECT_EQ(row.size(), 5u + 4u + 5u + 22u * 12u);
    // Golden lines produced by this program and checked by hand against
    // ('REACH',I4,I5,22E12.4): reach 1, day 123, the air temperature 20,
    // inflow chlorophyll 0.05, chlorophyll 0.06205446, mixed organic N 2,
    // organic N 1.758, ammonium in 1.5 and 0.9296703, nitrite in 0.3 and
    // 0.3642548, nitrate in 4 and 3.089038, organic P in 0.6 and 0.323375,
    // dissolved P in 0.3 and 0.2649087, CBOD in 5 and 2.963273, saturation
    // 9.0923 (single precision), oxygen in 10 and 6.6531, inflow water 1000
    // m3, 12 h.
    EXPECT_EQ(l[0],
              "REACH   1  123  0.2000E+02  0.5000E-01  0.6205E-01  0.2000E+01  0.1758E+01  0.1500E+01  0.9297E+00"
              "  0.3000E+00  0.3643E+00  0.4000E+01  0.3089E+01  0.6000E+00  0.3234E+00  0.3000E+00  0.2649E+00"
              "  0.5000E+01  0.2963E+01  0.9092E+01  0.1000E+02  0.6653E+01  0.1000E+04  0.1200E+02");
    EXPECT_EQ(l[1],
              "REACH   1  124  0.2000E+02  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00"
              "  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00"
              "  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00  0.5000E-04  0.1200E+02");
    EXPECT_FLOAT_EQ(value(l[2], 4), 1.0f);
    for (int c : {2, 6, 8, 10, 12, 14, 16, 19, 21}) EXPECT_EQ(value(l[2], c), 0.0f) << c;
    EXPECT_FLOAT_EQ(value(l[2], 22), 12.0f);
}

}  // namespace
}  // namespace zelk
