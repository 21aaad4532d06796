// Rows of the reservoir table: the file of each pass, the daily row's
// layout, the monthly means and the yearly means with a reservoir that
// starts in the middle of the year.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "output/reservoir_rows.h"
#include "support/units.h"
#include "waterbodies/res_fixture.h"

namespace zelk {
namespace {

using res_test::res_record;
using res_test::TempDir;

// Two reservoirs, both tables open; sums r(s) = s for reservoir 1 and
// 2 s for reservoir 2.
std::unique_ptr<Parm> rows_record() {
    auto p = res_record(0, 2, 4, 2);
    Parm& q = *p;
    q.units.open_write(UnitRole::output, 8, "output.rsv");
    q.units.open_write(UnitRole::output, 22, "output2.rsv");
    for (int j = 1; j <= 2; ++j) {
        q.iyres(j) = 1990;
        q.mores(j) = 1;
        q.res_vol(j) = 1000.0f * static_cast<float>(j);
        q.res_seci(j) = 0.5f * static_cast<float>(j);
        for (int s = 1; s <= 41; ++s) {
            q.resoutm(s, j) = static_cast<float>(s * j);
            q.resouty(s, j) = static_cast<float>(s * j);
        }
    }
    q.idlast = 30;
    return p;
}

std::vector<std::string> flushed_lines(Parm& p, int unit, const char* name) {
    p.units.unit(UnitRole::output, unit).flush();
    return TempDir::lines(name);
}

// The value in column k (1-41) of a row: 12 columns each from column 20.
double column(const std::string& row, int k) {
    return std::stod(row.substr(static_cast<std::size_t>(19 + 12 * (k - 1)), 12));
}

// A value printed with 4 significant digits.
void expect_printed(double got, double want, const char* what) {
    EXPECT_NEAR(got, want, 5.0e-4 * std::fabs(want)) << what;
}

// The file of each pass: "output.rsv" in the first pass with isproj 0 or
// 2 (the trailing year with 2), "output2.rsv" in every pass with isproj 1,
// no row in later passes otherwise. A row is 6 + 8 + 1 + 4 + 41 * 12 = 511
// characters, 516 with the year.
TEST(ReservoirRows, FileOfEachPass) {
    struct Case {
        int iscen, isproj;
        int rsv, rsv2;  // rows in each file
        std::size_t width;
    } cases[] = {
        {1, 0, 2, 0, 511}, {1, 1, 0, 2, 511}, {1, 2, 2, 0, 516},
        {2, 1, 0, 2, 511}, {2, 0, 0, 0, 0},   {2, 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.iscen) + " " + std::to_string(c.isproj));
        TempDir dir;
        auto p = rows_record();
        p->iscen = c.iscen;
        p->isproj = c.isproj;
        rsv_month_rows(*p);
        const auto a = flushed_lines(*p, 8, "output.rsv");
        const auto b = flushed_lines(*p, 22, "output2.rsv");
        ASSERT_EQ(a.size(), static_cast<std::size_t>(c.rsv));
        ASSERT_EQ(b.size(), static_cast<std::size_t>(c.rsv2));
        for (const auto& row : c.rsv > 0 ? a : b) {
            EXPECT_EQ(row.size(), c.width);
            if (c.width == 516) {
                EXPECT_EQ(row.substr(511), " 2001");
            }
        }
    }
}

// The daily row, produced by the program and checked by hand against its
// layout ('RES   ',I8,1X,I4,41E12.4,1X,I4): "RES" and three blanks, the
// reservoir number in 8 columns, a blank, the day in 4, 41 values in E12.4
// (the volume, the day's values in the order of the columns, the diffusion
// as computed, the Secchi depth), a blank and the year.
TEST(ReservoirRows, DailyRowLayout) {
    TempDir dir;
    auto p = rows_record();
    p->inum1 = 1;
    p->res_vol(1) = 1234500.0f;
    p->res_seci(1) = 1.5f;
    p->difus = 2.5f;
    std::array<float, 41> day{};
    for (int s = 1; s <= 41; ++s) day[static_cast<std::size_t>(s - 1)] = 1.5f * static_cast<float>(s);
    day[10] = -2.5f;  // the month's sums hold the negated diffusion
    rsv_day_row(*p, day);
    const auto rows = flushed_lines(*p, 8, "output.rsv");
    ASSERT_EQ(rows.size(), 1u);
    const std::string want =
        "RES          1  100  0.1234E+07  0.1500E+01  0.3000E+01  0.2850E+02  0.2550E+02  0.2700E+02"
        "  0.4500E+01  0.6000E+01  0.7500E+01  0.3300E+02  0.3450E+02  0.5700E+02  0.3600E+02"
        "  0.3750E+02  0.5400E+02  0.3900E+02  0.4050E+02  0.5850E+02  0.4200E+02  0.4350E+02"
        "  0.6000E+02  0.4500E+02  0.4650E+02  0.6150E+02  0.4800E+02  0.4950E+02  0.5550E+02"
        "  0.5100E+02  0.5250E+02  0.1500E+01  0.9000E+01  0.1050E+02  0.1200E+02  0.1350E+02"
        "  0.1500E+02  0.2500E+01  0.1800E+02  0.1950E+02  0.2100E+02  0.2250E+02  0.2400E+02 2001";
    EXPECT_EQ(rows[0], want);
}

// Monthly rows: the sums with the mean slots (flows 1, 2; sediment
// concentration 5; pesticide concentrations 15, 16; nutrient
// concentrations 36-41) over the 30 days of the month; only reservoirs
// that operate in the month.
TEST(ReservoirRows, MonthlyMeans) {
    TempDir dir;
    auto p = rows_record();
    p->iyres(2) = 2001;
    p->mores(2) = 5;  // starts in May; the month is April
    rsv_month_rows(*p);
    const auto rows = flushed_lines(*p, 8, "output.rsv");
    ASSERT_EQ(rows.size(), 1u);
    const std::string& r = rows[0];
    EXPECT_EQ(r.substr(0, 19), "RES          1    4");
    EXPECT_DOUBLE_EQ(column(r, 1), 1000.0);    // volume
    expect_printed(column(r, 2), 1.0 / 30.0, "flow in");
    expect_printed(column(r, 3), 2.0 / 30.0, "flow out");
    EXPECT_DOUBLE_EQ(column(r, 4), 19.0);      // rain
    EXPECT_DOUBLE_EQ(column(r, 7), 3.0);       // sediment in
    expect_printed(column(r, 9), 5.0 / 30.0, "sediment concentration");
    expect_printed(column(r, 12), 38.0 / 30.0, "organic N concentration");
    EXPECT_DOUBLE_EQ(column(r, 29), 35.0);     // chlorophyll a out
    EXPECT_DOUBLE_EQ(column(r, 30), 0.5);      // Secchi depth
    EXPECT_DOUBLE_EQ(column(r, 36), 11.0);     // the month's (negated) diffusion
    EXPECT_DOUBLE_EQ(column(r, 39), 14.0);     // pesticide out
    expect_printed(column(r, 41), 16.0 / 30.0, "bed pesticide concentration");
    EXPECT_FLOAT_EQ(p->resoutm(1, 1), 1.0f);   // the sums keep their sums

    // From its start month on the second reservoir is written.
    p->mo_chk = 5;
    rsv_month_rows(*p);
    EXPECT_EQ(flushed_lines(*p, 8, "output.rsv").size(), 3u);
}

// Yearly rows after a year of 365 days (idlast): the flows become the
// year's mean flows; the concentrations the means over the days each
// reservoir operated. Reservoir 2 starts on 1 July (day 182 of a common
// year): 365 - 182 + 1 = 184 days. A reservoir that starts next year has no row. With
// isproj 2 the row carries the year twice.
TEST(ReservoirRows, YearlyMeansOverTheDaysOfOperation) {
    TempDir dir;
    auto p = res_record(0, 2, 4, 3);
    p->units.open_write(UnitRole::output, 8, "output.rsv");
    p->isproj = 2;
    p->i = 365;
    p->idlast = 365;
    const int start_year[3] = {1990, 2001, 2002};
    for (int j = 1; j <= 3; ++j) {
        p->iyres(j) = start_year[j - 1];
        p->mores(j) = j == 2 ? 7 : 1;
        for (int s = 1; s <= 41; ++s) p->resouty(s, j) = 3650.0f;
    }
    rsv_year_rows(*p);
    EXPECT_FLOAT_EQ(p->resouty(1, 1), 10.0f);
    EXPECT_FLOAT_EQ(p->resouty(5, 1), 10.0f);
    EXPECT_FLOAT_EQ(p->resouty(2, 2), 10.0f);
    EXPECT_FLOAT_EQ(p->resouty(5, 2), 3650.0f / 184.0f);
    EXPECT_FLOAT_EQ(p->resouty(15, 2), 3650.0f / 184.0f);
    EXPECT_FLOAT_EQ(p->resouty(41, 2), 3650.0f / 184.0f);
    EXPECT_FLOAT_EQ(p->resouty(3, 2), 3650.0f);  // a sum stays a sum
    p->units.unit(UnitRole::output, 8).flush();
    const auto all = TempDir::lines("output.rsv");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].substr(0, 19), "RES          1 2001");
    EXPECT_EQ(all[1].substr(0, 19), "RES          2 2001");
    EXPECT_EQ(all[1].substr(511), " 2001");
    expect_printed(column(all[1], 9), 3650.0 / 184.0, "sediment concentration");
    EXPECT_DOUBLE_EQ(column(all[1], 2), 10.0);
}

}  // namespace
}  // namespace zelk
