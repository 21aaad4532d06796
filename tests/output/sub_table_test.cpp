// The subbasin table: the daily row (day of year, calendar, unformatted),
// a subbasin without area, and the monthly, yearly and average-annual rows.
//
// Golden lines were produced by the program and checked by hand against the
// layouts when first committed.
#include <gtest/gtest.h>

#include <string>

#include "output/output_record.h"
#include "output/sub_table.h"

namespace zelk {
namespace {

using output_test::OutputRecord;
using output_test::select;

// Subbasin 1 of 50 ha (100 ha x 0.5), GIS number 7, 0.5 km2, its day
// values making column n print n + 0.3.
void set_day(Parm& p) {
    p.da_ha = 100.0f;
    p.sub_fr(1) = 0.5f;
    p.sub_km(1) = 0.5f;
    p.subgis(1) = 7;
    p.ihru = 1;
    p.iida = 45;
    p.i_mo = 2;
    p.sub_subp(1) = 1.3f;
    p.sub_snom(1) = 2.3f;
    p.sub_pet(1) = 3.3f;
    p.sub_etday(1) = 4.3f;
    p.sub_sw(1) = 5.3f;
    p.sub_sep(1) = 6.3f;
    p.sub_qd(1) = 7.3f;
    p.sub_gwq(1) = 8.3f;
    p.sub_wyld(1) = 9.3f;
    p.sub_sedy(1) = 515.0f;  // t over 50 ha: 10.3 t/ha
    p.sub_yorgn(1) = 11.3f;
    p.sub_yorgp(1) = 12.3f;
    p.sub_no3(1) = 13.3f;
    p.sub_solp(1) = 14.3f;
    p.sub_sedpa(1) = 10.0f;  // 10 + 5.3
    p.sub_sedps(1) = 5.3f;
    p.sub_latq(1) = 16.3f;
    p.sub_latno3(1) = 17.3f;
    p.sub_gwno3(1) = 18.3f;
    p.sub_chl(1) = 965.0f;   // / 50 = 19.3
    p.sub_cbod(1) = 1015.0f;  // 20.3
    p.sub_dox(1) = 1065.0f;   // 21.3
    p.sub_tileno3(1) = 22.3f;
}

// Columns 1-18 in E10.3, 19 after a blank in E10.5 (one column short), 20-22
// in E10.3.
const std::string kDayValues =
    " 0.130E+01 0.230E+01 0.330E+01 0.430E+01 0.530E+01 0.630E+01 0.730E+01 0.830E+01"
    " 0.930E+01 0.103E+02 0.113E+02 0.123E+02 0.133E+02 0.143E+02 0.153E+02 0.163E+02"
    " 0.173E+02 0.183E+02 .19300E+02 0.203E+02 0.213E+02 0.223E+02";

TEST(SubDay, RowsOfEachLayout) {
    {
        OutputRecord r;
        Parm& p = r.p();
        set_day(p);
        subday(p);
        const auto rows = r.lines("output.sub");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], "BIGSUB   1        7   45.50000E+00" + kDayValues);
    }
    {
        // Calendar row with five values: the subbasin number follows in I6.
        OutputRecord r;
        Parm& p = r.p();
        set_day(p);
        p.icalen = 1;
        select(p.ipdvab, p.itotb, {10, 1, 15, 19, 22});
        subday(p);
        const auto rows = r.lines("output.sub");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], "BIGSUB   1        7  2 14 2001 .50000E+00 0.103E+02 0.130E+01"
                           " 0.153E+02 0.193E+02 0.223E+02     1");
    }
    {
        // Another icalen: no text row.
        OutputRecord r;
        Parm& p = r.p();
        set_day(p);
        p.icalen = 3;
        subday(p);
        EXPECT_TRUE(r.lines("output.sub").empty());
    }
}

TEST(SubDay, UnformattedRecordInEveryPass) {
    OutputRecord r;
    Parm& p = r.p();
    set_day(p);
    p.ia_b = 1;
    p.iscen = 2;
    p.icalen = 2;
    select(p.ipdvab, p.itotb, {10, 5});
    subday(p);
    EXPECT_TRUE(r.lines("output.sub").empty());
    const auto recs = output_test::unformatted_records(r.text("outputb.sub"));
    ASSERT_EQ(recs.size(), 1u);
    ASSERT_EQ(recs[0].fields(), 6);
    EXPECT_EQ(recs[0].int_at(1), 1);
    EXPECT_EQ(recs[0].int_at(2), 7);
    EXPECT_EQ(recs[0].int_at(3), 45);
    EXPECT_EQ(recs[0].real_at(4), 0.5f);
    EXPECT_FLOAT_EQ(recs[0].real_at(5), 10.3f);
    EXPECT_EQ(recs[0].real_at(6), 5.3f);
}

TEST(SubDay, SubbasinWithoutAreaPrintsNoValuesPerHectare) {
    OutputRecord r;
    Parm& p = r.p();
    set_day(p);
    p.sub_fr(1) = 0.0f;
    select(p.ipdvab, p.itotb, {10, 19, 20, 21, 1});
    subday(p);
    const auto rows = r.lines("output.sub");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], "BIGSUB   1        7   45.50000E+00 0.000E+00 0.000E+00 0.000E+00"
                       " 0.000E+00 0.130E+01");
}

TEST(SubPeriod, MonthlyYearlyAndAverageAnnualRows) {
    // Slot s of subbasin sb holds 10 (sb - 1) + s; subbasin 2's soil water
    // is 2.5. Columns: 1 slot 1, 2 slot 2, 3 slot 5, 4 slot 6, 5 the soil
    // water, 6 slot 13, 7 slot 3, 8 slot 12, 9 slot 4, 10 slot 7, 11 slot 8,
    // 12 slot 9, 13 slot 10, 14 slot 11, 15 slot 14, 16 slot 15, 17 slot 16,
    // 18 slot 17, 19-21 none, 22 slot 18.
    const std::string sub1 =
        "     1.000     2.000     5.000     6.000     5.500    13.000     3.000    12.000"
        "     4.000     7.000     8.000     9.000    10.000    11.000    14.000    15.000"
        "    16.000    17.000 .00000E+00 0.000E+00 0.000E+00 0.180E+02";
    const std::string sub2 = "    11.000    12.000    15.000    16.000     2.500";
    struct Case {
        const char* tag;
        std::string period;
    };
    for (const Case& c : {Case{"month", "   3"}, Case{"year", "2001"}, Case{"all years", " 2.5"}}) {
        SCOPED_TRACE(c.tag);
        OutputRecord r(2, 2);
        Parm& p = r.p();
        Array2<float>& sums = std::string(c.tag) == "month" ? p.submono
                              : std::string(c.tag) == "year" ? p.subyro
                                                             : p.subaao;
        for (int sb = 1; sb <= 2; ++sb)
            for (int s = 1; s <= 22; ++s) sums(s, sb) = static_cast<float>(10 * (sb - 1) + s);
        p.sub_sw(1) = 5.5f;
        p.sub_sw(2) = 2.5f;
        p.subgis(1) = 7;
        p.subgis(2) = 8;
        p.sub_km(1) = 0.5f;
        p.sub_km(2) = 0.25f;
        p.mo_chk = 3;
        const std::string tag = c.tag;
        if (tag == "month") submon(p);
        if (tag == "year") subyr(p);
        if (tag == "all years") subaa(p, 2.5f);
        auto rows = r.lines("output.sub");
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0], "BIGSUB   1        7 " + c.period + ".50000E+00" + sub1);
        EXPECT_EQ(rows[1].substr(0, 84), "BIGSUB   2        8 " + c.period + ".25000E+00" + sub2);
        // The stored sums stay as they were.
        EXPECT_EQ(sums(7, 1), 7.0f);
    }
}

}  // namespace
}  // namespace zelk
