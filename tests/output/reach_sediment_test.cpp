// The reach sediment table "output.sed": daily, monthly, yearly and
// average-annual rows in their layouts, the mean concentration of a
// period, and a reach without size classes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channel/reach_fixture.h"
#include "channel/rtout.h"
#include "input/startup_fixture.h"
#include "output/reach_sediment.h"

namespace zelk {
namespace {

using startup_test::TempProject;

// Two reaches (GIS numbers 101 and 2002, 12.5 and 1500 km2) with "output.sed"
// open. The writers look at no print switch: iprint 3 (daily rows with
// sub-daily reach rows) writes like any other.
std::unique_ptr<Parm> sediment_table() {
    auto p = reach_record(2, 3);
    p->subtot = 2;
    p->subgis(1) = 101;
    p->subgis(2) = 2002;
    p->rch_dakm(1) = 12.5f;
    p->rch_dakm(2) = 1500.0f;
    p->iprint = 3;
    p->units.open_write(UnitRole::output, 84, "output.sed");
    return p;
}

std::vector<std::string> written(Parm& p) {
    p.units.close(UnitRole::output, 84);
    return TempProject::lines("output.sed");
}

// Daily values: slot s of reach j holds s * j / 4 (t, mg/L).
void fill_day(Parm& p) {
    for (int j = 1; j <= 2; ++j) {
        for (int s = 1; s <= 62; ++s) p.rchdy(s, j) = static_cast<float>(s * j) / 4.0f;
    }
}

// Each row is "REACH ", I4, 1X, I8, 1X, I5 (or F5.1), then 20 E12.4: the
// area and the 19 values, 265 columns. The golden lines were produced by
// this program and checked by hand against that layout: reach 1 of day 45
// prints slot 5 (1.25) as "  0.1250E+01", slots 43 .. 59 as 10.75 .. 14.75,
// the area 12.5 as "  0.1250E+02".
TEST(Rseday, DailyRowsInTheirLayout) {
    TempProject dir("management");
    auto p = sediment_table();
    p->iida = 45;
    fill_day(*p);
    rseday(*p);
    const auto l = written(*p);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0],
              "REACH    1      101    45  0.1250E+02  0.1250E+01  0.1500E+01  0.1075E+02  0.1100E+02"
              "  0.1125E+02  0.1150E+02  0.1175E+02  0.1200E+02  0.1225E+02  0.1250E+02  0.1275E+02"
              "  0.1300E+02  0.1325E+02  0.1350E+02  0.1375E+02  0.1400E+02  0.1425E+02  0.1450E+02"
              "  0.1475E+02");
    EXPECT_EQ(l[1],
              "REACH    2     2002    45  0.1500E+04  0.2500E+01  0.3000E+01  0.2150E+02  0.2200E+02"
              "  0.2250E+02  0.2300E+02  0.2350E+02  0.2400E+02  0.2450E+02  0.2500E+02  0.2550E+02"
              "  0.2600E+02  0.2650E+02  0.2700E+02  0.2750E+02  0.2800E+02  0.2850E+02  0.2900E+02"
              "  0.2950E+02");
    EXPECT_EQ(l[0].size(), 265u);
}

// Period sums: slot s of reach j holds s * j (t; slot 58 the sum of the
// daily concentrations).
void fill_period(Array2<float>& sums) {
    for (int j = 1; j <= 2; ++j) {
        for (int s = 1; s <= 62; ++s) sums(s, j) = static_cast<float>(s * j);
    }
}

// Values of the row `line` by column (1..19, after the area).
float column(const std::string& line, int c) { return std::stof(line.substr(25 + 12 * c, 12)); }

// Month of 30 days: sums of slots 3, 4, 42 .. 57, the mean concentration
// 58 / 30 = 1.933333 (reach 1), 3.866667 (reach 2); the month's sums stay.
// Year of 365 days: the concentration sum becomes its mean 58 / 365 =
// 0.1589041 in place (reach 2: 116 / 365 = 0.3178082), for the roll-up.
// Average annual over 2.5 years: the values as they are, the years F5.1.
TEST(Rsedmon, PeriodRowsAndTheMeanConcentration) {
    TempProject dir("management");
    auto p = sediment_table();
    p->mo_chk = 7;
    p->iyr = 1999;
    fill_period(p->rchmono);
    fill_period(p->rchyro);
    fill_period(p->rchaao);
    p->idlast = 365;
    rsedmon(*p, 30);
    rsedyr(*p);
    rsedaa(*p, 2.5f);
    const auto l = written(*p);
    ASSERT_EQ(l.size(), 6u);
    // Golden lines produced by this program and checked by hand against
    // the layout (month 7, year 1999, years "  2.5").
    EXPECT_EQ(l[0],
              "REACH    1      101     7  0.1250E+02  0.3000E+01  0.4000E+01  0.4200E+02  0.4300E+02"
              "  0.4400E+02  0.4500E+02  0.4600E+02  0.4700E+02  0.4800E+02  0.4900E+02  0.5000E+02"
              "  0.5100E+02  0.5200E+02  0.5300E+02  0.5400E+02  0.5500E+02  0.5600E+02  0.5700E+02"
              "  0.1933E+01");
    EXPECT_EQ(l[2].substr(0, 25), "REACH    1      101  1999");
    EXPECT_EQ(l[4].substr(0, 37), "REACH    1      101   2.5  0.1250E+02");
    EXPECT_EQ(l[5].substr(0, 37), "REACH    2     2002   2.5  0.1500E+04");
    EXPECT_NEAR(column(l[1], 19), 3.866667f, 1e-3f);
    EXPECT_FLOAT_EQ(p->rchmono(58, 1), 58.0f);
    EXPECT_NEAR(p->rchyro(58, 1), 0.1589041f, 1e-7f);
    EXPECT_NEAR(p->rchyro(58, 2), 0.3178082f, 1e-7f);
    EXPECT_NEAR(column(l[2], 19), 0.1589f, 1e-4f);
    EXPECT_NEAR(column(l[3], 19), 0.3178f, 1e-4f);
    for (int c = 1; c <= 18; ++c) {
        const int slot = c <= 2 ? c + 2 : c + 39;  // 3, 4, 42 .. 57
        EXPECT_FLOAT_EQ(column(l[2], c), static_cast<float>(slot)) << c;
        EXPECT_FLOAT_EQ(column(l[5], c), static_cast<float>(2 * slot)) << c;
    }
    EXPECT_FLOAT_EQ(column(l[5], 19), 116.0f);  // the run value as the run-end division left it
}

// A reach without size classes (ch_eqn 0) carries its whole load as silt:
// columns 3, 4 and 7 to 14 print 0, columns 5 and 6 repeat 1 and 2. The
// reach-day is published by rtout: 3 t in (4 t at the location, a quarter
// not entering), 2 t out in 40000 m3.
TEST(Rseday, AReachWithoutSizeClassesShowsSilt) {
    TempProject dir("management");
    auto p = sediment_table();
    p->subtot = 1;
    p->iida = 200;
    begin_reach_day(*p, 1, 1, 2, 0.25f);
    p->varoute(3, 1) = 4.0f;
    p->varoute(23, 1) = 1.0f;
    p->varoute(24, 1) = 3.0f;
    p->rtwtr = 40000.0f;
    p->sedrch = 2.0f;
    p->rch_sil = 2.0f;
    rtout(*p);
    rseday(*p);
    const auto l = written(*p);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_FLOAT_EQ(column(l[0], 1), 3.0f);
    EXPECT_FLOAT_EQ(column(l[0], 2), 2.0f);
    EXPECT_FLOAT_EQ(column(l[0], 5), 3.0f);
    EXPECT_FLOAT_EQ(column(l[0], 6), 2.0f);
    for (int c : {3, 4, 7, 8, 9, 10, 11, 12, 13, 14}) EXPECT_EQ(column(l[0], c), 0.0f) << c;
}

}  // namespace
}  // namespace zelk
