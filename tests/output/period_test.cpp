// The period cycle: which basin rows appear with which period labels over
// the calendar cases of a pass (through the day loop itself), the days of a
// month and the mean temperatures, the basin rows against their layouts,
// and the roll-up of the sums from day to month to year to all years.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "output/hru_table.h"
#include "output/output_record.h"
#include "output/period.h"
#include "output/summary.h"
#include "run/run.h"
#include "state/calendar.h"

namespace zelk {
namespace {

using output_test::OutputRecord;

// "a a+1 ... b" (daily labels).
std::string labels(int a, int b) {
    std::string s;
    for (int d = a; d <= b; ++d) s += (s.empty() ? "" : " ") + std::to_string(d);
    return s;
}

// A basin row: the period in I5, then 19 values (15F8.2,1X,4F8.2).
bool basin_row(const std::string& r) {
    if (r.size() != 5 + 15 * 8 + 1 + 4 * 8) return false;
    const std::string period = r.substr(0, 5);
    const auto digit = period.find_first_not_of(' ');
    return digit != std::string::npos &&
           period.find_first_not_of("0123456789", digit) == std::string::npos;
}

// The basin rows of a summary file (the yearly page headers left out): the
// period label of each row, "Y" before the label of a row that follows an
// empty line (the yearly rows).
std::string row_labels(const std::vector<std::string>& rows) {
    std::string s;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (!basin_row(rows[k])) continue;
        const bool year = k > 0 && rows[k - 1].empty();
        s += (s.empty() ? "" : " ") + std::string(year ? "Y" : "") +
             std::to_string(std::stoi(rows[k].substr(0, 5)));
    }
    return s;
}

TEST(PeriodCycle, RowsAndLabelsOfThePass) {
    struct Case {
        const char* tag;
        int iyr, nbyr, nyskip, idaf, idal, iprint;
        std::string rows;
        int idlast;  // after the pass
    };
    const std::string months = labels(1, 12);
    const Case cases[] = {
        // Start and end in one month: the month has the 11 days 10-20.
        {"one month", 2001, 1, 0, 10, 20, 1, labels(10, 20) + " 1 Y2001", 11},
        {"leap year", 2000, 1, 0, 0, 0, 0, months + " Y2000", 366},
        {"warm-up year", 2001, 3, 1, 0, 0, 0, months + " Y2002 " + months + " Y2003", 365},
        {"first partial year", 2001, 1, 0, 46, 0, 0, labels(2, 12) + " Y2001", 320},
        // The last day 100 closes April (10 days) and the year.
        {"last partial year", 2001, 1, 0, 0, 100, 1,
         labels(1, 31) + " 1 " + labels(32, 59) + " 2 " + labels(60, 90) + " 3 " +
             labels(91, 100) + " 4 Y2001",
         10},
        {"last partial year, monthly", 2001, 1, 0, 0, 100, 0, labels(1, 4) + " Y2001", 100},
        {"yearly only", 2001, 2, 0, 0, 0, 2, "Y2001 Y2002", 365},
        {"daily and sub-daily", 2001, 1, 0, 360, 0, 3, labels(360, 365) + " 12 Y2001", 6},
        {"no year", 2001, 0, 0, 0, 0, 0, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        OutputRecord r;
        Parm& p = r.p();
        p.da_ha = 100.0f;
        p.iyr = c.iyr;
        p.nbyr = c.nbyr;
        p.nyskip = c.nyskip;
        p.idaf = c.idaf;
        p.idal = c.idal;
        p.iprint = c.iprint;
        testing::internal::CaptureStdout();
        simulate(p);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(row_labels(r.lines("output.std")), c.rows);
        EXPECT_EQ(p.idlast, c.idlast);
    }
}

TEST(PeriodCycle, SummaryFileOfThePass) {
    struct Case {
        int iscen, isproj;
        bool first, second;  // rows in "output.std", "output2.std"
    };
    for (const Case& c : {Case{1, 0, true, false}, Case{1, 1, true, false},
                          Case{2, 1, false, true}, Case{2, 0, false, false}}) {
        SCOPED_TRACE(std::to_string(c.iscen) + " " + std::to_string(c.isproj));
        OutputRecord r;
        Parm& p = r.p();
        p.da_ha = 100.0f;
        p.iscen = c.iscen;
        p.isproj = c.isproj;
        p.iyr = 2001;
        p.nbyr = 1;
        p.idaf = 300;
        p.iprint = 2;
        testing::internal::CaptureStdout();
        simulate(p);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(row_labels(r.lines("output.std")), c.first ? "Y2001" : "");
        EXPECT_EQ(row_labels(r.lines("output2.std")), c.second ? "Y2001" : "");
    }
}

// The clock of the day that ends month `month` of 2001 (day i), as the day
// loop leaves it for writem.
void month_end(Parm& p, int month, int i) {
    p.iyr = 2001;
    p.curyr = 1;
    p.mo_chk = month;
    p.i = i;
    p.iida = i + 1;
    xmon(p);
}

TEST(PeriodCycle, DaysOfTheMonthAndMeanTemperatures) {
    struct Case {
        const char* tag;
        int month, i, immo, idaf, idal;
        int idlast;
        bool year_ends;
        float year_mean;  // maximum temperature of the year
    };
    // The month's sum of daily maxima is 28 a day over its days.
    const Case cases[] = {
        {"first month from day 46", 2, 59, 1, 46, 0, 14, false, 28.0f},  // 59 - 46 + 1
        {"February", 2, 59, 2, 0, 0, 28, false, 28.0f},
        // 100 - 90 days; the year's one mean over its 4 months.
        {"run ends on day 100", 4, 100, 4, 0, 100, 10, true, 7.0f},
        // Days 65 to 70; March is the only month of the year.
        {"run inside one month", 3, 70, 1, 65, 70, 6, true, 28.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        OutputRecord r;
        Parm& p = r.p();
        p.nbyr = 1;
        p.immo = c.immo;
        p.idaf = c.idaf;
        p.idal = c.idal;
        p.id1 = c.idaf > 0 ? c.idaf : 1;
        month_end(p, c.month, c.i);
        p.wshdmono(8) = 28.0f * static_cast<float>(c.idlast);
        p.mo_atmo = 5;
        writem(p);
        EXPECT_EQ(p.idlast, c.idlast);
        EXPECT_FLOAT_EQ(c.year_ends ? p.wshdaao(8) : p.wshdyro(8), c.year_mean);
        EXPECT_EQ(p.wshdmono(8), 0.0f);
        EXPECT_EQ(p.mo_atmo, 6);
    }
}

TEST(PeriodCycle, BasinRowsAgainstTheirLayouts) {
    // Golden lines produced by the program and checked by hand against
    // (I5,15F8.2,1X,4F8.2) and (/,I5,15F8.2,1X,5F8.2,/,/).
    OutputRecord r;
    Parm& p = r.p();
    p.da_ha = 4.0f;
    p.nbyr = 1;
    p.iprint = 1;
    for (int s = 1; s <= 113; ++s) p.wshddayo(s) = static_cast<float>(s) + 0.25f;
    p.iida = 365;
    writed(p);
    // The daily row prints the day's sediment over the basin area,
    // 12.25 t / 4 ha = 3.06 t/ha, and keeps it per hectare for the month.
    EXPECT_FLOAT_EQ(p.wshdmono(12), 12.25f / (4.0f + 0.000001f));
    EXPECT_EQ(p.wshdmono(1), 1.25f);
    p.wshddayo(35) = 99.5f;  // soil water of the month's last day
    month_end(p, 12, 365);
    p.id1 = 1;
    writem(p);
    const auto rows = r.lines("output.std");
    ASSERT_EQ(rows.size(), 4u);
    const std::string values =
        "    1.25    3.25    4.25  104.25    5.25  109.25   %s    7.25  108.25    6.25    3.06"
        "   42.25   45.25   46.25   44.25    40.25   43.25   41.25  111.25";
    const auto with = [&](const char* label, const char* soil_water) {
        char buf[256];
        std::snprintf(buf, sizeof buf, values.c_str(), soil_water);
        return std::string(label) + buf;
    };
    EXPECT_EQ(rows[0], with("  365", "35.25"));
    EXPECT_EQ(rows[1], with("   12", "99.50"));
    EXPECT_EQ(rows[2], "");
    EXPECT_EQ(rows[3], with(" 2001", "99.50"));
    EXPECT_EQ(rows[3].size(), 5u + 15u * 8u + 1u + 4u * 8u);
}

TEST(PeriodCycle, BasinWithoutAreaWritesOnlyReachRows) {
    OutputRecord r;
    Parm& p = r.p();
    p.da_ha = 0.0f;
    p.iprint = 1;
    p.subgis(1) = 1;
    p.wshddayo(1) = 3.0f;
    p.itotr = 1;
    writed(p);
    EXPECT_TRUE(r.lines("output.std").empty());
    EXPECT_EQ(r.lines("output.rch").size(), 1u);
    EXPECT_EQ(p.wshdmono(1), 0.0f);  // the day is not summed
}

}  // namespace
}  // namespace zelk
