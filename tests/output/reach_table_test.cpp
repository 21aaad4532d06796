// The reach table: daily rows (dry days, log flows, layouts and files, the
// unformatted copy), sub-daily rows, and the monthly, yearly and
// average-annual rows with their means and mean water temperature.
//
// Golden lines were produced by the program and checked by hand against the
// layouts when first committed; the working of each value is in a comment.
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

float nan_value() {
    const FpTrapsOff quiet;
    return std::numeric_limits<float>::quiet_NaN();
}

// Reach 1 (GIS 7, 12.5 km2 drained): day slot s holds s + 0.3, the water
// temperature 12.5.
void set_day(Parm& p) {
    p.subgis(1) = 7;
    p.rch_dakm(1) = 12.5f;
    p.iida = 45;
    for (int s = 1; s <= 62; ++s) p.rchdy(s, 1) = static_cast<float>(s) + 0.3f;
    p.rchdy(60, 1) = 12.5f;
}

// "REACH ", the reach, GIS number, day 45 and the drainage area.
const std::string kHead = "REACH    1        7    45  0.1250E+02";

// Columns 1, 2, 7, 37, 43-46 and 47, 62 (valid, never filled):
// 43 = ((9.3 + 13.3) + 17.3) + 15.3 = 55.2; 44 = 11.3 + 19.3 = 30.6;
// 45 = 13.3 / (2.3 x 86.4) = 0.06693 mg/L; 46 the temperature.
const std::vector<int> kPick = {1, 2, 7, 37, 43, 44, 45, 46, 47, 62};

TEST(RchDay, DerivedColumnsAndTheFullRow) {
    OutputRecord r;
    Parm& p = r.p();
    set_day(p);
    select(p.ipdvar, p.itotr, kPick);
    rchday(p);
    p.itotr = 46;  // all 46 in order
    for (int k = 1; k <= 46; ++k) p.ipdvar(k) = k;
    rchday(p);
    const auto rows = r.lines("output.rch");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], kHead +
                           "  0.1300E+01  0.2300E+01  0.7300E+01  0.3730E+02  0.5520E+02"
                           "  0.3060E+02  0.6693E-01  0.1250E+02  0.0000E+00  0.0000E+00");
    EXPECT_EQ(rows[1].size(), 25u + 47u * 12u);
    EXPECT_EQ(rows[1].substr(37 + 42 * 12), "  0.5520E+02  0.3060E+02  0.6693E-01  0.1250E+02");
    EXPECT_EQ(rows[1].substr(37, 24), "  0.1300E+01  0.2300E+01");
}

TEST(RchDay, DryDayAndLogFlows) {
    struct Case {
        const char* tag;
        float flow_in, flow_out, no3_out, temperature;
        int ilog;
        std::string values;  // columns 1, 2, 45, 46
    };
    const Case cases[] = {
        // Outflow below 0.001 m3/s: no nitrate concentration, no temperature.
        {"dry day", 0.2f, 0.0005f, 13.3f, nan_value(), 0,
         "  0.2000E+00  0.5000E-03  0.0000E+00         NaN"},
        // log10 of flows above 1, 0 otherwise; the concentration uses the
        // stored flow: 864 / (100 x 86.4) = 0.1.
        {"log flows", 0.5f, 100.0f, 864.0f, 12.5f, 1,
         "  0.0000E+00  0.2000E+01  0.1000E+00  0.1250E+02"},
        // A flow between 0.001 and 0.01 m3/s keeps its temperature here.
        {"low flow", 0.2f, 0.005f, 0.0f, 12.5f, 0,
         "  0.2000E+00  0.5000E-02  0.0000E+00  0.1250E+02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        OutputRecord r;
        Parm& p = r.p();
        set_day(p);
        p.rchdy(1, 1) = c.flow_in;
        p.rchdy(2, 1) = c.flow_out;
        p.rchdy(13, 1) = c.no3_out;
        p.rchdy(60, 1) = c.temperature;
        p.ilog = c.ilog;
        select(p.ipdvar, p.itotr, {1, 2, 45, 46});
        rchday(p);
        const auto rows = r.lines("output.rch");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], kHead + c.values);
        EXPECT_EQ(p.rchdy(2, 1), c.flow_out);  // stored values stay
    }
}

TEST(RchDay, LayoutsAndFiles) {
    struct Case {
        const char* tag;
        int iscen, isproj, icalen;
        const char* file;
        std::string row;
    };
    const std::string two = "  0.1300E+01  0.2300E+01";
    const Case cases[] = {
        {"day of year", 1, 0, 0, "output.rch", kHead + two},
        {"calendar", 1, 0, 1, "output.rch", "REACH    1        7   2 14 2001   0.1250E+02" + two},
        {"no text row", 1, 0, 2, "", ""},
        {"with year", 1, 2, 0, "output.rch", kHead + two + " 2001"},
        {"calendar with year", 1, 2, 1, "output.rch",
         "REACH    1        7  2 14 2001   0.1250E+02" + two + " 2001"},
        {"twin file", 1, 1, 1, "output2.rch", kHead + two},
        {"twin file, second pass", 2, 1, 0, "output2.rch", kHead + two},
        {"later pass", 2, 0, 0, "", ""},
        {"later pass with year", 2, 2, 0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        OutputRecord r;
        Parm& p = r.p();
        set_day(p);
        select(p.ipdvar, p.itotr, {1, 2});
        p.iscen = c.iscen;
        p.isproj = c.isproj;
        p.icalen = c.icalen;
        rchday(p);
        r.expect_only_row({"output.rch", "output2.rch"}, c.file, c.row);
    }
}

TEST(RchDay, UnformattedRecordOfTheFirstPass) {
    for (int isproj : {0, 2}) {
        SCOPED_TRACE(isproj);
        OutputRecord r;
        Parm& p = r.p();
        set_day(p);
        p.ia_b = 1;
        p.icalen = 5;  // no text row
        p.isproj = isproj;
        select(p.ipdvar, p.itotr, {2, 46});
        rchday(p);
        EXPECT_TRUE(r.lines("output.rch").empty());
        const auto recs = output_test::unformatted_records(r.text("outputb.rch"));
        if (isproj != 0) {
            EXPECT_TRUE(recs.empty());
            continue;
        }
        ASSERT_EQ(recs.size(), 1u);
        ASSERT_EQ(recs[0].fields(), 6);
        EXPECT_EQ(recs[0].int_at(1), 1);
        EXPECT_EQ(recs[0].int_at(2), 7);
        EXPECT_EQ(recs[0].int_at(3), 45);
        EXPECT_EQ(recs[0].real_at(4), 12.5f);
        EXPECT_EQ(recs[0].real_at(5), 2.3f);
        EXPECT_EQ(recs[0].real_at(6), 12.5f);
    }
}

TEST(RchDay, RowsOnlyForReachesThatExist) {
    OutputRecord r(2, 2);
    Parm& p = r.p();
    set_day(p);
    p.nrch = 1;  // two subbasins, one reach
    select(p.ipdvar, p.itotr, {1});
    rchday(p);
    EXPECT_EQ(r.lines("output.rch").size(), 1u);
}

TEST(RchDay, SubdailyRowsOfEveryStep) {
    OutputRecord r(2, 2);
    Parm& p = r.p();
    p.ievent = 1;
    p.iprint = 3;
    p.nstep = 2;
    p.iida = 45;
    for (int j = 1; j <= 2; ++j) {
        p.subgis(j) = 6 + j;
        p.rch_dakm(j) = 12.5f;
        for (int k = 1; k <= 2; ++k)
            for (int s = 1; s <= 7; ++s) p.rchhr(s, j, k) = static_cast<float>(10 * k + s);
    }
    p.rchdy(1, 1) = 99.0f;  // no daily row
    p.ilog = 1;             // step flows are not transformed
    select(p.ipdvar, p.itotr, {2, 7, 8});
    rchday(p);
    const auto rows = r.lines("output.rch");
    ASSERT_EQ(rows.size(), 4u);
    // Reach, GIS, day, step, area; flow out, concentration, column 8 (0);
    // the reach number in I6 after the last value.
    EXPECT_EQ(rows[0], "REACH    1        7    45     1  0.1250E+02  0.1200E+02  0.1700E+02"
                       "  0.0000E+00     1");
    EXPECT_EQ(rows[1], "REACH    1        7    45     2  0.1250E+02  0.2200E+02  0.2700E+02"
                       "  0.0000E+00     1");
    EXPECT_EQ(rows[3].substr(0, 37), "REACH    2        8    45     2  0.12");

    p.isproj = 1;  // step rows only in the first pass with isproj 0
    rchday(p);
    EXPECT_EQ(r.lines("output.rch").size(), 4u);
    EXPECT_TRUE(r.lines("output2.rch").empty());
}

// Reach 1's month sums: slot s holds 30 s; the water temperature sum 450.
void set_month(Parm& p) {
    p.subgis(1) = 7;
    p.rch_dakm(1) = 12.5f;
    for (int s = 1; s <= 62; ++s) p.rchmono(s, 1) = 30.0f * static_cast<float>(s);
    p.rchmono(60, 1) = 450.0f;
    p.rchdy(37, 1) = 4.5f;  // bed pesticide of the last day
    p.mo_chk = 6;
}

TEST(RchPeriod, MonthlyMeansAndWaterTemperature) {
    struct Case {
        const char* tag;
        int days, dry;
        std::string temperature;
    };
    const Case cases[] = {
        {"no dry day", 30, 0, "  0.1500E+02"},            // 450 / 30
        {"15 dry days", 30, 15, "  0.3000E+02"},          // 450 / 15
        {"16 dry days", 30, 16, "         NaN"},
        {"a short month of dry days", 10, 10, "         NaN"},  // no day to divide by
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        OutputRecord r(2, 2);
        Parm& p = r.p();
        set_month(p);
        p.countnan(1) = c.dry;
        p.countnan(2) = 3;
        // Columns 1-4, 7 are means: slots 1, 2, 10, 11, 5 over the days;
        // 5 slot 3; 37 the bed pesticide of the day; 43 = ((7 + 16) + 35) +
        // 33 slots = 91 x 30; 44 = (9 + 18) x 30; 45 none.
        select(p.ipdvar, p.itotr, {1, 2, 3, 4, 7, 5, 37, 43, 44, 45, 46});
        rchmon(p, c.days);
        const auto rows = r.lines("output.rch");
        ASSERT_EQ(rows.size(), 2u);
        if (c.days == 30) {
            EXPECT_EQ(rows[0], "REACH    1        7     6  0.1250E+02  0.1000E+01  0.2000E+01"
                               "  0.1000E+02  0.1100E+02  0.5000E+01  0.9000E+02  0.4500E+01"
                               "  0.2730E+04  0.8100E+03  0.0000E+00" +
                                   c.temperature);
        } else {
            EXPECT_EQ(rows[0].substr(rows[0].size() - 12), c.temperature);
            EXPECT_EQ(rows[0].substr(37, 12), "  0.3000E+01");  // 30 / 10
        }
        // The sums stay; the dry-day counts start again.
        EXPECT_EQ(p.rchmono(1, 1), 30.0f);
        EXPECT_EQ(p.countnan(1), 0);
        EXPECT_EQ(p.countnan(2), 0);
    }
}

TEST(RchPeriod, YearlyRowsStoreTheirMeans) {
    OutputRecord r;
    Parm& p = r.p();
    set_month(p);
    for (int s = 1; s <= 62; ++s) p.rchyro(s, 1) = p.rchmono(s, 1);
    p.i = 365;
    p.id1 = 200;  // 166 days simulated in the year
    select(p.ipdvar, p.itotr, {1, 7, 5, 45, 46});
    rchyr(p);
    EXPECT_EQ(p.idlast, 166);
    // 30 / 166 = 0.1807, 150 / 166 = 0.9036; slot 3 stays 90.
    EXPECT_FLOAT_EQ(p.rchyro(1, 1), 30.0f / 166.0f);
    EXPECT_FLOAT_EQ(p.rchyro(10, 1), 300.0f / 166.0f);
    EXPECT_EQ(p.rchyro(3, 1), 90.0f);
    const auto rows = r.lines("output.rch");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], "REACH    1        7  2001  0.1250E+02  0.1807E+00  0.9036E+00"
                       "  0.9000E+02  0.0000E+00  0.0000E+00");
}

TEST(RchPeriod, AverageAnnualRowWithYear) {
    OutputRecord r;
    Parm& p = r.p();
    set_month(p);
    for (int s = 1; s <= 62; ++s) p.rchaao(s, 1) = p.rchmono(s, 1);
    p.isproj = 2;
    p.ilog = 1;
    select(p.ipdvar, p.itotr, {1, 2, 46, 3, 7});
    rchaa(p, 2.5f);
    const auto rows = r.lines("output.rch");
    ASSERT_EQ(rows.size(), 1u);
    // Years in F5.1; log10 of 30 and 60; no temperature; no division of
    // the run values; the year in I4 after one blank.
    EXPECT_EQ(rows[0], "REACH    1        7   2.5  0.1250E+02  0.1477E+01  0.1778E+01"
                       "  0.0000E+00  0.3000E+03  0.1500E+03 2001");
}

}  // namespace
}  // namespace zelk
