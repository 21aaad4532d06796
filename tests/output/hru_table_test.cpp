// The HRU table: the daily row of each layout and file, the selection of
// values and HRUs, the unformatted copy, and the monthly, yearly and
// average-annual rows with their means per day and their per-table values.
//
// Golden lines were produced by the program and checked by hand against the
// layouts when first committed; the working of each value is in a comment.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "output/hru_table.h"
#include "output/output_record.h"

namespace zelk {
namespace {

using output_test::OutputRecord;
using output_test::select;

// Sets HRU 1's day so that value n of the row is n + 0.125 (a fraction that
// no field rounds as a tie).
void set_day(Parm& p) {
    const auto v = [](int n) { return static_cast<float>(n) + 0.125f; };
    const int j = 1;
    p.ihru = j;
    p.idplt(j) = 3;
    p.cpnm(3) = "CORN";
    p.nmgt(j) = 7;
    p.hru_km(j) = 0.02f;
    p.iida = 45;
    p.i_mo = 2;  // the day loop keeps the month of iida
    p.subp(j) = v(1);
    p.snofall = v(2);
    p.snomlt = v(3);
    p.aird(j) = v(4);
    p.pet_day = v(5);
    p.etday = v(6);
    p.sol_cnsw(j) = v(7);
    p.sol_sw(j) = v(8);
    p.sepbtm(j) = v(9);
    p.rchrg(j) = v(10);
    p.gwseep = v(11);
    p.revapday = v(12);
    p.shallirr(j) = v(13);
    p.deepirr(j) = v(14);
    p.shallst(j) = v(15);
    p.deepst(j) = v(16);
    p.surfq(j) = v(17);
    p.qday = v(18);
    p.tloss = v(19);
    p.latq(j) = 20.125f;  // value 20; value 78 = 20.125 + 50 + 8 = 78.125
    p.lpndloss = -50.0f;
    p.lwetloss = -8.0f;
    p.gw_q(j) = v(21);
    p.qdr(j) = v(22);
    p.cnday(j) = v(23);
    p.tmpav(j) = v(24);
    p.tmx(j) = v(25);
    p.tmn(j) = v(26);
    p.sol_tmp(2, j) = v(27);
    p.hru_ra(j) = v(28);
    p.hru_ha(j) = 2.0f;
    p.sedyld(j) = 58.25f;  // 58.25 t / 2 ha = 29.125 t/ha
    p.usle = v(30);
    p.fertn = v(31);
    p.fertp = v(32);
    p.auton = v(33);
    p.autop = v(34);
    p.grazn = v(35);
    p.grazp = v(36);
    p.cfertn = v(37);
    p.cfertp = v(38);
    p.no3pcp = v(39);
    p.fixn = v(40);
    p.rmn2tl = v(41);
    p.hmntl = v(42);
    p.rwntl = v(43);
    p.rmptl = v(44);
    p.hmptl = v(45);
    p.rmp1tl = v(46);
    p.roctl = v(47);
    p.wdntl = v(48);
    p.nplnt(j) = v(49);
    p.pplnt(j) = v(50);
    p.sedorgn(j) = v(51);
    p.sedorgp(j) = v(52);
    p.sedminpa(j) = 50.0f;  // 50 + 3.125
    p.sedminps(j) = 3.125f;
    p.surqno3(j) = v(54);
    p.latno3(j) = v(55);  // also value 76
    p.percn(j) = v(56);
    p.no3gw(j) = v(57);
    p.surqsolp(j) = v(58);
    p.minpgw(j) = v(59);
    p.strsw(j) = -59.125f;  // 1 - strsw = 60.125
    p.strstmp(j) = -60.125f;
    p.strsn(j) = -61.125f;
    p.strsp(j) = -62.125f;
    p.bio_ms(j) = 64125.0f;  // / 1000
    p.laiday(j) = v(65);
    p.yield = v(66);
    p.bactrop = 60.0f;  // 60 + 7.125
    p.bactsedp = 7.125f;
    p.bactrolp = 60.0f;  // 60 + 8.125
    p.bactsedlp = 8.125f;
    p.wtab(j) = v(69);
    p.wat_tbl(j) = v(70);
    p.sno_hru(j) = v(71);
    p.cmup_kgh(j) = v(72);
    p.cmtot_kgh(j) = v(73);
    p.qtile = v(74);
    p.tileno3(j) = v(75);
    p.gw_qdeep(j) = v(77);
}

// Fixed fields F10.3 of n + 0.125 for n in [from, to].
std::string fixed_fields(int from, int to) {
    std::string s;
    char buf[16];
    for (int n = from; n <= to; ++n) {
        std::snprintf(buf, sizeof buf, "%10.3f", static_cast<double>(n) + 0.125);
        s += buf;
    }
    return s;
}

// CROPNAME, HRU 1, "00001" "0001", subbasin 1, management 7.
const std::string kLabels = "CORN    1 000010001    1    7";
// Area 0.02 km2 in E10.5, one column short of 0.20000E-01.
const std::string kArea = ".20000E-01";

// All 78 values in title order: 1-66 F10.3; 67, 68 each after a blank in
// E10.5 (one column short, so without the leading 0); 69-76 in E10.3
// (76 is latno3 again, 55.125); 77, 78 F10.3.
const std::string kAllValues = fixed_fields(1, 66) + " .67125E+02 .68125E+02" +
                               " 0.691E+02 0.701E+02 0.711E+02 0.721E+02 0.731E+02 0.741E+02" +
                               " 0.751E+02 0.551E+02" + fixed_fields(77, 78);

TEST(HruDay, FullRowInTitleOrder) {
    OutputRecord r;
    Parm& p = r.p();
    set_day(p);
    hruday(p);
    const auto rows = r.lines("output.hru");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], kLabels + " " + "  45" + kArea + kAllValues);
    EXPECT_EQ(rows[0].size(), 826u);
    // The printed row takes the harvest's yield.
    EXPECT_EQ(p.yield, 0.0f);
    EXPECT_EQ(r.text("outputb.hru"), "");
    EXPECT_EQ(r.text("output2.hru"), "");
}

TEST(HruDay, SelectedValuesTakeTheFieldsByPosition) {
    struct Case {
        std::vector<int> values;
        std::string printed;
    };
    const Case cases[] = {
        {{2, 5}, "     2.125     5.125"},
        {{67}, "    67.125"},  // the first field is F10.3 whatever the value
        {{3, 0, 99}, "     3.125     0.000     0.000"},  // numbers that name no value print 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        OutputRecord r;
        Parm& p = r.p();
        set_day(p);
        select(p.ipdvas, p.itots, c.values);
        hruday(p);
        const auto rows = r.lines("output.hru");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], kLabels + "   45" + kArea + c.printed);
    }
}

TEST(HruDay, LayoutsAndFilesByPassAndSwitches) {
    struct Case {
        const char* tag;
        int iscen, isproj, icalen;
        const char* file;  // the file with the row, or "" for none
        std::string row;   // with value 1 selected alone
    };
    const std::string one = "     1.125";
    const Case cases[] = {
        {"day of year", 1, 0, 0, "output.hru", kLabels + "   45" + kArea + one},
        // 45 is 14 February: month I2, day I2, year I4, each after a blank.
        {"calendar", 1, 0, 1, "output.hru", kLabels + "  2 14 2001 " + kArea + one},
        {"no text row", 1, 0, 2, "", ""},
        {"with year", 1, 2, 0, "output.hru", kLabels + "   45" + kArea + one + " 2001"},
        {"calendar with year", 1, 2, 1, "output.hru",
         kLabels + "  2 14 2001 " + kArea + one + " 2001"},
        {"twin file", 1, 1, 1, "output2.hru", kLabels + "   45" + kArea + one},
        {"twin file, second pass", 2, 1, 0, "output2.hru", kLabels + "   45" + kArea + one},
        {"later pass", 2, 0, 0, "", ""},
        {"later pass with year", 2, 2, 0, "", ""},
        {"isproj above 2", 1, 3, 0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        OutputRecord r;
        Parm& p = r.p();
        set_day(p);
        select(p.ipdvas, p.itots, {1});
        p.iscen = c.iscen;
        p.isproj = c.isproj;
        p.icalen = c.icalen;
        hruday(p);
        r.expect_only_row({"output.hru", "output2.hru"}, c.file, c.row);
    }
}

TEST(HruDay, TwinFileHoldsTheFullRow) {
    // "output2.hru" takes whole rows of 826 characters.
    OutputRecord r;
    Parm& p = r.p();
    set_day(p);
    p.isproj = 1;
    hruday(p);
    const auto rows = r.lines("output2.hru");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], kLabels + "   45" + kArea + kAllValues);
}

TEST(HruDay, FullRowWithYear) {
    OutputRecord r;
    Parm& p = r.p();
    set_day(p);
    p.isproj = 2;
    hruday(p);
    const auto rows = r.lines("output.hru");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], kLabels + "   45" + kArea + kAllValues + " 2001");
    EXPECT_EQ(rows[0].size(), 831u);
}

TEST(HruDay, UnformattedRecordReadsBack) {
    for (int icalen : {0, 2}) {
        SCOPED_TRACE(icalen);
        OutputRecord r;
        Parm& p = r.p();
        set_day(p);
        p.ia_b = 1;
        p.icalen = icalen;
        p.hrugis(1) = 1234;
        hruday(p);
        const auto recs = output_test::unformatted_records(r.text("outputb.hru"));
        ASSERT_EQ(recs.size(), 1u);
        const auto& rec = recs[0];
        ASSERT_EQ(rec.payload.size(), 336u);  // 5 integers, the area, 78 values
        EXPECT_EQ(rec.int_at(1), 1);
        EXPECT_EQ(rec.int_at(2), 1234);
        EXPECT_EQ(rec.int_at(3), 1);
        EXPECT_EQ(rec.int_at(4), 7);
        EXPECT_EQ(rec.int_at(5), 45);
        EXPECT_EQ(rec.real_at(6), 0.02f);
        EXPECT_EQ(rec.real_at(7), 1.125f);     // value 1
        EXPECT_EQ(rec.real_at(35), 29.125f);   // value 29, sediment per ha
        EXPECT_EQ(rec.real_at(72), 66.125f);   // value 66, the yield before it is cleared
        EXPECT_EQ(rec.real_at(82), 55.125f);   // value 76 = value 55
        EXPECT_EQ(rec.real_at(84), 78.125f);   // value 78
        // The text row only with icalen 0.
        EXPECT_EQ(r.lines("output.hru").size(), icalen == 0 ? 1u : 0u);
    }
}

TEST(HruDay, HrusOutsideTheListAndBareHrus) {
    OutputRecord r(3, 1);
    Parm& p = r.p();
    set_day(p);
    select(p.ipdvas, p.itots, {66});
    select(p.ipdhru, p.itoth, {2, 3});
    hruday(p);  // HRU 1 is not listed: no row, and its yield is gone
    EXPECT_TRUE(r.lines("output.hru").empty());
    EXPECT_EQ(p.yield, 0.0f);

    p.ihru = 3;  // listed, no plant, no area
    p.hru_km(3) = 0.0f;
    p.hru_ha(3) = 0.0f;
    p.sedyld(3) = 5.0f;
    p.nmgt(3) = 1;
    select(p.ipdvas, p.itots, {66, 29});
    hruday(p);
    const auto rows = r.lines("output.hru");
    ASSERT_EQ(rows.size(), 1u);
    // The HRU's row does not take the yield of HRU 1; no area gives no
    // sediment per hectare. HRU 3 is the third of subbasin 1.
    EXPECT_EQ(rows[0], "NOCR    3 000010003    1    1   45.00000E+00     0.000     0.000");
    EXPECT_EQ(p.yield, 0.0f);

    p.itoth = 0;  // no HRU printed
    p.yield = 5.0f;
    hruday(p);
    EXPECT_EQ(r.lines("output.hru").size(), 1u);
    EXPECT_EQ(p.yield, 0.0f);
}

// HRU 1's period sums with slot s holding s, and its state.
void set_period(Parm& p, Array2<float>& sums) {
    for (int s = 1; s <= 73; ++s) sums(s, 1) = static_cast<float>(s);
    p.idplt(1) = 3;
    p.cpnm(3) = "CORN";
    p.nmgt(1) = 7;
    p.hru_km(1) = 0.02f;
    p.sol_sw(1) = 8.5f;
    p.wat_tbl(1) = 1.25f;
    p.bio_ms(1) = 1500.0f;
    p.laiday(1) = 2.5f;
    p.rwt(1) = 0.2f;
    p.hvstiadj(1) = 0.5f;
    p.bio_yrms(1) = 3.5f;
    p.lai_yrmx(1) = 4.5f;
    p.yldanu(1) = 5.5f;
    p.bio_aams(1) = 6.5f;
    p.lai_aamx(1) = 7.5f;
    p.yldaa(1) = 8.5f;
}

// Values printed: 1 (slot 1), 7 (slot 21 / D), 8 (soil water), 23 (slot 20
// / D), 24 (slot 57 / D), 27 (slot 30 / D), 28 (slot 58 / D), 29 (slot 14),
// 64, 65, 66 (per table), 70 (water table), 78 (slot 71).
const std::vector<int> kPeriodPick = {1, 7, 8, 23, 24, 27, 28, 29, 64, 65, 66, 70, 78};

TEST(HruPeriod, MonthlyRowMeansPerDayOfTheCalendarMonth) {
    struct Case {
        int month, leapyr;
        std::string values;
    };
    const Case cases[] = {
        // February of a leap year, D = 29: 21/29 = 0.724, 20/29 = 0.690,
        // 57/29 = 1.966, 30/29 = 1.034, 58/29 = 2.000. Biomass 1500/1000,
        // LAI 2.5, harvestable (1 - 0.2) * 0.5 * 1.5 = 0.600.
        {2, 0,
         "     1.000     0.724     8.500     0.690     1.966     1.034     2.000    14.000"
         "     1.500     2.500     0.600     1.250    71.000"},
        // February of another year, D = 28: 21/28 = 0.750, 20/28 = 0.714,
        // 57/28 = 2.036, 30/28 = 1.071, 58/28 = 2.071.
        {2, 1,
         "     1.000     0.750     8.500     0.714     2.036     1.071     2.071    14.000"
         "     1.500     2.500     0.600     1.250    71.000"},
        // June, D = 30: 0.700, 0.667, 1.900, 1.000, 1.933.
        {6, 1,
         "     1.000     0.700     8.500     0.667     1.900     1.000     1.933    14.000"
         "     1.500     2.500     0.600     1.250    71.000"},
        // December, D = 31: 0.677, 0.645, 1.839, 0.968, 1.871.
        {12, 1,
         "     1.000     0.677     8.500     0.645     1.839     0.968     1.871    14.000"
         "     1.500     2.500     0.600     1.250    71.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        OutputRecord r;
        Parm& p = r.p();
        set_period(p, p.hrumono);
        select(p.ipdvas, p.itots, kPeriodPick);
        p.mo_chk = c.month;
        p.leapyr = c.leapyr;
        hrumon(p);
        const auto rows = r.lines("output.hru");
        ASSERT_EQ(rows.size(), 2u);  // both HRUs are listed
        char month[8];
        std::snprintf(month, sizeof month, "%4d", c.month);
        EXPECT_EQ(rows[0], kLabels + " " + month + kArea + c.values);
        // HRU 2's row is its own: no sums, no state.
        std::string zeros;
        for (std::size_t k = 0; k < kPeriodPick.size(); ++k) zeros += "     0.000";
        EXPECT_EQ(rows[1], "NOCR    2 000010002    1    0 " + std::string(month) + ".00000E+00" + zeros);
    }
}

TEST(HruPeriod, YearlyAndAverageAnnualRows) {
    {
        OutputRecord r;
        Parm& p = r.p();
        set_period(p, p.hruyro);
        select(p.ipdvas, p.itots, kPeriodPick);
        select(p.ipdhru, p.itoth, {1});
        p.leapyr = 1;  // D = 365: 21/365 = 0.058, 20/365 = 0.055, 57/365 = 0.156,
                       // 30/365 = 0.082, 58/365 = 0.159
        hruyr(p);
        const auto rows = r.lines("output.hru");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], kLabels + " 2001" + kArea +
                               "     1.000     0.058     8.500     0.055     0.156     0.082"
                               "     0.159    14.000     3.500     4.500     5.500     1.250"
                               "    71.000");
    }
    {
        OutputRecord r;
        Parm& p = r.p();
        set_period(p, p.hruaao);
        select(p.ipdvas, p.itots, kPeriodPick);
        select(p.ipdhru, p.itoth, {1});
        // D = 365.4: 21/365.4 = 0.057, 20/365.4 = 0.055, 57/365.4 = 0.156,
        // 30/365.4 = 0.082, 58/365.4 = 0.159; the years in F4.1.
        hruaa(p, 2.5f);
        const auto rows = r.lines("output.hru");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], kLabels + "  2.5" + kArea +
                               "     1.000     0.057     8.500     0.055     0.156     0.082"
                               "     0.159    14.000     6.500     7.500     8.500     1.250"
                               "    71.000");
    }
}

TEST(HruPeriod, LayoutWithYearWritesTheLastValuesFixed) {
    // Values 74-76 are slots 62, 68, 69: E10.3 in the plain layout, F10.3
    // in the layout with year, which then ends with the year.
    for (int isproj : {0, 2}) {
        SCOPED_TRACE(isproj);
        OutputRecord r;
        Parm& p = r.p();
        set_period(p, p.hruyro);
        select(p.ipdhru, p.itoth, {1});
        p.isproj = isproj;
        hruyr(p);
        const auto rows = r.lines("output.hru");
        ASSERT_EQ(rows.size(), 1u);
        const std::string tail = rows[0].substr(rows[0].size() - (isproj == 2 ? 55 : 50));
        EXPECT_EQ(tail, isproj == 2 ? "    62.000    68.000    69.000    70.000    71.000 2001"
                                    : " 0.620E+02 0.680E+02 0.690E+02    70.000    71.000");
        EXPECT_EQ(rows[0].size(), isproj == 2 ? 831u : 826u);
    }
}

TEST(HruPeriod, FilesByPass) {
    struct Case {
        int iscen, isproj;
        const char* month_file;  // "" for none
        const char* year_file;
    };
    const Case cases[] = {
        {1, 0, "output.hru", "output.hru"},   {1, 1, "output2.hru", "output2.hru"},
        {2, 1, "", "output2.hru"},            {2, 0, "", ""},
        {1, 2, "output.hru", "output.hru"},   {2, 2, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.iscen) + " " + std::to_string(c.isproj));
        OutputRecord r;
        Parm& p = r.p();
        select(p.ipdhru, p.itoth, {1});
        p.iscen = c.iscen;
        p.isproj = c.isproj;
        p.mo_chk = 1;
        hrumon(p);
        const std::size_t month_rows = std::string(c.month_file).empty() ? 0u : 1u;
        hruyr(p);
        hruaa(p, 1.0f);
        const std::size_t year_rows = std::string(c.year_file).empty() ? 0u : 2u;
        std::size_t in_1 = 0, in_2 = 0;
        if (std::string(c.month_file) == "output.hru") in_1 += month_rows;
        if (std::string(c.month_file) == "output2.hru") in_2 += month_rows;
        if (std::string(c.year_file) == "output.hru") in_1 += year_rows;
        if (std::string(c.year_file) == "output2.hru") in_2 += year_rows;
        EXPECT_EQ(r.lines("output.hru").size(), in_1);
        EXPECT_EQ(r.lines("output2.hru").size(), in_2);
    }
}

}  // namespace
}  // namespace zelk
