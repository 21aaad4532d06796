// Calendar conversions: month of a day of year, day of year of a date, day
// of month, with the leap and non-leap tables.
#include <gtest/gtest.h>

#include <memory>

#include "state/calendar.h"
#include "state/parm.h"
#include "common/test_sizes.h"

namespace zelk {
namespace {

TEST(Calendar, MonthOfDayOfYear) {
    auto p = small_record();
    struct Case {
        bool leap;
        int day;
        int month;
    };
    const Case cases[] = {
        {false, 31, 1}, {false, 32, 2},  {false, 59, 2},  {false, 60, 3},  {false, 365, 12},
        {false, 366, 1}, {false, 0, 1},  {false, -5, 1},  {false, 1, 1},   {false, 334, 11},
        {false, 335, 12}, {true, 60, 2}, {true, 61, 3},   {true, 366, 12}, {true, 367, 1},
        {true, 182, 6},  {true, 183, 7}, {false, 181, 6}, {false, 182, 7},
    };
    for (const auto& c : cases) {
        p->ndays.copy_from(c.leap ? p->ndays_leap : p->ndays_noleap);
        p->iida = c.day;
        p->i_mo = 99;
        xmon(*p);
        EXPECT_EQ(p->i_mo, c.month) << (c.leap ? "leap " : "") << c.day;
    }
}

TEST(Calendar, DayOfYearOfDate) {
    auto p = small_record();  // ndays holds the leap table until the year loop runs
    struct Case {
        int day, month, doy;
    };
    const Case cases[] = {{1, 1, 1},    {29, 2, 60}, {1, 3, 60},  {31, 12, 365},
                          {15, 0, 0},   {40, 1, 40}, {28, 2, 59}, {1, 7, 182},
                          {5, 13, 0},   {5, -1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(jdt(p->ndays, c.day, c.month), c.doy) << c.day << "/" << c.month;
    // The same date with the non-leap table.
    EXPECT_EQ(jdt(p->ndays_noleap, 1, 3), 59);
}

TEST(Calendar, DayOfMonth) {
    auto p = small_record();
    p->ndays.copy_from(p->ndays_noleap);
    p->i_mo = 2;
    EXPECT_EQ(icl(*p, 45), 14);
    p->i_mo = 3;
    EXPECT_EQ(icl(*p, 60), 1);
    p->ndays.copy_from(p->ndays_leap);
    EXPECT_EQ(icl(*p, 60), 0);  // 29 February is no day of March
    p->i_mo = 12;
    EXPECT_EQ(icl(*p, 366), 31);
    // Each day of a leap year round-trips through xmon and icl.
    for (int d = 1; d <= 366; ++d) {
        p->iida = d;
        xmon(*p);
        const int dom = icl(*p, d);
        ASSERT_GE(dom, 1);
        ASSERT_LE(dom, 31);
        ASSERT_EQ(p->ndays(p->i_mo) + dom, d);
    }
}

}  // namespace
}  // namespace zelk
