// The roll-up of the period sums over a pass of two years with monthly
// printing: every monthly row is the sum of its days, every yearly row the
// sum of its months, the average-annual row the mean of the yearly rows.
#include <gtest/gtest.h>

#include <string>

#include "output/output_record.h"
#include "output/summary.h"
#include "state/calendar.h"

namespace zelk {
namespace {

using output_test::OutputRecord;

// Precipitation of day d of the pass (counted from 1): 0 to 4 mm.
float rain(int d) { return static_cast<float>(d % 5); }

TEST(RollUp, MonthsSumTheirDaysYearsTheirMonthsTheRunAveragesItsYears) {
    OutputRecord r(1, 1);
    Parm& p = r.p();
    p.da_ha = 10.0f;
    p.hru_dafr(1) = 1.0f;
    p.iprint = 0;
    p.iyr = 2003;  // 2003 and the leap year 2004
    p.nbyr = 2;
    int day = 0;
    output_test::run_pass(p, [&](Parm& q) {
        ++day;
        q.wshddayo(1) = rain(day);       // as the HRU sums would
        q.hrumono(1, 1) += rain(day);
        q.hrumono(55, 1) += 20.0f;       // a maximum of 20 every day
    });
    EXPECT_EQ(day, 365 + 366);

    // Monthly and yearly basin rows: precipitation is the second field.
    const auto rows = r.lines("output.std");
    std::vector<float> month_rain, year_rain;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (rows[k].empty()) continue;
        const float v = std::stof(rows[k].substr(5, 8));
        (k > 0 && rows[k - 1].empty() ? year_rain : month_rain).push_back(v);
    }
    ASSERT_EQ(month_rain.size(), 24u);
    ASSERT_EQ(year_rain.size(), 2u);
    // The days of each month from the calendar of each year.
    int d = 0;
    for (int y = 0; y < 2; ++y) {
        const int lengths[12] = {31, y == 1 ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        float year = 0.0f;
        for (int m = 0; m < 12; ++m) {
            float sum = 0.0f;
            for (int k = 0; k < lengths[m]; ++k) sum += rain(++d);
            EXPECT_EQ(month_rain[static_cast<std::size_t>(12 * y + m)], sum) << y << " " << m;
            year += month_rain[static_cast<std::size_t>(12 * y + m)];
        }
        EXPECT_EQ(year_rain[static_cast<std::size_t>(y)], year);
    }

    // The HRU rows: 24 monthly, 2 yearly, then the average-annual row.
    const float years = average_years(p);
    EXPECT_EQ(years, 2.0f);
    writeaa(p);
    const auto hru = r.lines("output.hru");
    ASSERT_EQ(hru.size(), 12u + 1u + 12u + 1u + 1u);
    const auto value = [&](std::size_t row, int n) {
        return std::stof(hru[row].substr(44 + 10 * static_cast<std::size_t>(n - 1), 10));
    };
    EXPECT_EQ(value(12, 1), year_rain[0]);
    EXPECT_EQ(value(25, 1), year_rain[1]);
    EXPECT_FLOAT_EQ(value(26, 1), (year_rain[0] + year_rain[1]) / 2.0f);
    EXPECT_EQ(hru[26].substr(30, 4), " 2.0");
    // Maximum temperature, value 25: 20 a day over January (31 days), over
    // 365 and 366 days in the years, over 365.4 days in the mean year:
    // (20 x 365 + 20 x 366) / 2 / 365.4 = 20.0055.
    EXPECT_EQ(hru[0].substr(44 + 240, 10), "    20.000");
    EXPECT_EQ(hru[12].substr(44 + 240, 10), "    20.000");
    EXPECT_EQ(hru[25].substr(44 + 240, 10), "    20.000");
    EXPECT_EQ(hru[26].substr(44 + 240, 10), "    20.005");
}

}  // namespace
}  // namespace zelk
