// The record commands: the record sets loaded at start-up (monthly, yearly,
// constant) and the record files read day by day (daily, hourly, quib),
// with their dates checked against the day they are used for.
#include <gtest/gtest.h>

#include <string>

#include "network/network_fixture.h"
#include "network/record_fixture.h"
#include "network/records.h"
#include "run/run_detail.h"

namespace zelk {
namespace {

using test::CommandFiles;
using test::day_record;
using test::small_basin;
using ::testing::ExitedWithCode;

// The slot each of the 18 loads of a record fills, in the record's order
// (water, sediment, organic N, organic P, nitrate, ammonia, nitrite,
// mineral P, CBOD, oxygen, chlorophyll a, soluble and sorbed pesticide,
// bacteria, metals 1-3).
constexpr int kSlot[18] = {2, 3, 4, 5, 6, 14, 15, 7, 16, 17, 13, 11, 12, 18, 19, 20, 21, 22};

// Location 3 after a record of loads base + 1 .. base + 18: every load in
// its slot, the sediment again as silt, every other slot 0.
void expect_record(const Parm& p, int l, float base) {
    float want[34] = {};
    for (int k = 0; k < 18; ++k) want[kSlot[k]] = base + static_cast<float>(k + 1);
    want[24] = base + 2.0f;
    for (int s = 1; s <= 33; ++s) EXPECT_FLOAT_EQ(p.varoute(s, l), want[s]) << "slot " << s;
}

// The small basin with record set (or file) 1 filling location 3, on day
// 100 of 2001, the first simulated day; `steps` sub-daily steps.
std::unique_ptr<Parm> record_basin(int steps = 0) {
    test::BasinSize z;
    z.steps = steps;
    auto p = small_basin(z);
    p->ihout = 3;
    p->inum1 = 1;
    p->iyr = 2001;
    p->id1 = p->i = p->iida = 100;
    return p;
}

// Fills the 18 loads (base + 1 ..) of record set 1 into a monthly, yearly
// or constant table cell.
enum class Kind { month, year, constant };

void set_loads(Parm& p, Kind kind, int y, int m, float base) {
    Array3<float>* mon[18] = {&p.flomon,   &p.sedmon,    &p.orgnmon,   &p.orgpmon,  &p.no3mon,    &p.nh3mon,
                              &p.no2mon,   &p.minpmon,   &p.cbodmon,   &p.disoxmon, &p.chlamon,   &p.solpstmon,
                              &p.srbpstmon, &p.bactpmon, &p.bactlpmon, &p.cmtl1mon, &p.cmtl2mon, &p.cmtl3mon};
    Array2<float>* yr[18] = {&p.floyr,   &p.sedyr,    &p.orgnyr,   &p.orgpyr,  &p.no3yr,    &p.nh3yr,
                             &p.no2yr,   &p.minpyr,   &p.cbodyr,   &p.disoxyr, &p.chlayr,   &p.solpstyr,
                             &p.srbpstyr, &p.bactpyr, &p.bactlpyr, &p.cmtl1yr, &p.cmtl2yr, &p.cmtl3yr};
    Array1<float>* cn[18] = {&p.flocnst,   &p.sedcnst,    &p.orgncnst,   &p.orgpcnst,  &p.no3cnst,
                             &p.nh3cnst,   &p.no2cnst,    &p.minpcnst,   &p.cbodcnst,  &p.disoxcnst,
                             &p.chlacnst,  &p.solpstcnst, &p.srbpstcnst, &p.bactpcnst, &p.bactlpcnst,
                             &p.cmtl1cnst, &p.cmtl2cnst,  &p.cmtl3cnst};
    for (int k = 0; k < 18; ++k) {
        const float v = base + static_cast<float>(k + 1);
        if (kind == Kind::month) (*mon[k])(1, y, m) = v;
        if (kind == Kind::year) (*yr[k])(1, y) = v;
        if (kind == Kind::constant) (*cn[k])(1) = v;
    }
}

void run_set(Parm& p, Kind kind) {
    if (kind == Kind::month) recmon(p);
    if (kind == Kind::year) recyear(p);
    if (kind == Kind::constant) reccnst(p);
}

TEST(RecordSets, LoadsFillTheirSlotsFromTheYearOfThePass) {
    for (Kind kind : {Kind::month, Kind::year, Kind::constant}) {
        SCOPED_TRACE(static_cast<int>(kind));
        auto p = record_basin();
        p->curyr = 3;  // the third year of the pass, whatever the calendar year
        p->iyr = 1987;
        p->i_mo = 4;
        // Neighbouring cells that a wrong index would take.
        set_loads(*p, kind, 2, 4, 500.0f);
        set_loads(*p, kind, 3, 5, 700.0f);
        set_loads(*p, kind, 3, 4, 100.0f);
        for (int s = 1; s <= 33; ++s) p->varoute(s, 3) = -1.0f;  // cleared first
        run_set(*p, kind);
        expect_record(*p, 3, 100.0f);
    }
}

TEST(RecordSets, SubDailyStepsShareTheDayAndCarryNoSilt) {
    for (Kind kind : {Kind::month, Kind::year, Kind::constant}) {
        SCOPED_TRACE(static_cast<int>(kind));
        auto p = record_basin(24);
        set_loads(*p, kind, p->curyr, p->i_mo, 0.0f);
        for (int s = 1; s <= 24; ++s) p->hhvaroute(24, 3, s) = -1.0f;
        run_set(*p, kind);
        // Water 1 m3 a day, sediment 2 t: 1/24 m3 and 1/12 t a step; the
        // step's silt slot is cleared, the day's carries the 2 t.
        for (int s = 1; s <= 24; ++s) {
            EXPECT_FLOAT_EQ(p->hhvaroute(2, 3, s), 1.0f / 24.0f);
            EXPECT_FLOAT_EQ(p->hhvaroute(3, 3, s), 2.0f / 24.0f);
            EXPECT_FLOAT_EQ(p->hhvaroute(22, 3, s), 18.0f / 24.0f);
            EXPECT_EQ(p->hhvaroute(24, 3, s), 0.0f);
        }
        EXPECT_FLOAT_EQ(p->varoute(24, 3), 2.0f);
    }
    // A constant record of 24 m3 a day in 24 steps: 1 m3 a step.
    auto p = record_basin(24);
    p->flocnst(1) = 24.0f;
    reccnst(*p);
    EXPECT_FLOAT_EQ(p->hhvaroute(2, 3, 7), 1.0f);
    EXPECT_FLOAT_EQ(p->varoute(2, 3), 24.0f);
}

TEST(RecordSets, ADailyRunWithAStepLengthClearsStepsOfMonthlyButNotOfConstantRecords) {
    auto p = record_basin(4);
    p->ievent = 0;  // a daily run with a step length
    p->hhvaroute(2, 3, 2) = 5.0f;
    reccnst(*p);
    EXPECT_EQ(p->hhvaroute(2, 3, 2), 5.0f);
    recmon(*p);
    EXPECT_EQ(p->hhvaroute(2, 3, 2), 0.0f);
}

// --- daily record files

class RecDay : public ::testing::Test {
protected:
    void SetUp() override {
        p = record_basin();
    }
    void open(const std::string& records) {
        files.open_record(*p, UnitRole::daily_record, 556, "flow.dat", 6, records);
    }
    void day(int d) {
        p->i = d;
        p->iida = d;
        recday(*p);
    }
    std::unique_ptr<Parm> p;
    CommandFiles files;
};

TEST_F(RecDay, TheFirstDayIsSoughtThenOneRecordADay) {
    open(day_record(98, 2001, 0.0f) + day_record(99, 2001, 10.0f) + day_record(100, 2001, 20.0f) +
         day_record(101, 2001, 30.0f) + day_record(102, 2001, 40.0f));
    day(100);
    expect_record(*p, 3, 20.0f);
    EXPECT_EQ(p->ifirstr(1), 0);
    day(101);
    expect_record(*p, 3, 30.0f);
    day(102);
    expect_record(*p, 3, 40.0f);
}

TEST_F(RecDay, AnUndatedFirstRecordEndsTheSearchAndUndatedRecordsServeAnyDay) {
    open(day_record(0, 0, 0.0f) + day_record(0, 0, 10.0f));
    day(100);
    expect_record(*p, 3, 0.0f);
    day(101);
    expect_record(*p, 3, 10.0f);
}

TEST_F(RecDay, AMissingOrRepeatedDayOrRecordsBeginningLaterEndTheRunNamingTheLine) {
    struct Case {
        std::string records;
        int last_day;
        const char* message;
    };
    const Case cases[] = {
        {day_record(100, 2001, 0) + day_record(101, 2001, 0) + day_record(103, 2001, 0), 102,
         "daily record file \\(unit 556, file \".*flow.dat\"\\), line 9: the record is dated day 103 of year 2001 "
         "where the run needs day 102 of year 2001 \\(a day is missing\\)"},
        {day_record(100, 2001, 0) + day_record(101, 2001, 0) + day_record(101, 2001, 0), 102,
         "line 9: the record is dated day 101 of year 2001 where the run needs day 102 of year 2001 "
         "\\(a day repeated or out of order\\)"},
        {day_record(101, 2001, 0), 100, "line 7: the records go past day 100 of year 2001, the first simulated day"},
        {day_record(100, 2001, 0), 101, "flow.dat\"\\), line 7: the file ends before the record of day 101"},
    };
    for (const Case& c : cases) {
        SetUp();
        open(c.records);
        EXPECT_EXIT(
            {
                for (int d = 100; d <= c.last_day; ++d) day(d);
            },
            ExitedWithCode(1), c.message);
    }
}

// A load of the day that is negative, beyond its ceiling or not a number
// ends the run naming the file, the line, the load and the value; the line
// that holds the load, when the record runs over several lines.
TEST_F(RecDay, ALoadOutsideItsBoundsEndsTheRunNamingTheLine) {
    struct Case {
        std::string record;
        const char* message;
    };
    const Case cases[] = {
        {"101 2001 -5 17*0\n", "flow.dat\"\\), line 8: FLO -5 is outside 0 to 1e\\+12"},
        {"101 2001 1 0 0 0 1e38 13*0\n", "line 8: NO3 1e\\+38 is outside 0 to 1e\\+10"},
        {"101 2001 1 0 0 0 0 0 0 0 0 0 0 0 0 0 -99999 3*0\n", "line 8: BACTLP -99999 is outside 0 to 1e\\+25"},
        {"101 2001 -5 8*0\n9*0\n", "flow.dat\"\\), line 8: FLO -5 is outside 0 to 1e\\+12"},
        {"101 2001\n\n1 8*0\n8*0 -2\n", "flow.dat\"\\), line 11: CMTL3 -2 is outside 0 to 1e\\+10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        SetUp();
        open(day_record(100, 2001, 0.0f) + c.record);
        EXPECT_EXIT(
            {
                day(100);
                day(101);
            },
            ExitedWithCode(1), c.message);
    }
}

// --- hourly record files

TEST(RecHour, EachStepHasItsRecordAndTheDayTheirSums) {
    for (int event : {1, 0}) {
        SCOPED_TRACE(event);
        auto p = record_basin(4);
        p->ievent = event;  // the steps are read whatever the run's kind
        const CommandFiles files;
        std::string records = "99 2001 4 5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";  // before the first day
        for (int s = 1; s <= 4; ++s) {
            // day, year, step, then water s m3 and sediment 0.1 s t
            records += "100 2001 " + std::to_string(s) + " " + std::to_string(s) + " " +
                       std::to_string(0.1f * static_cast<float>(s)) + " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2\n";
        }
        records += "101 2001 1 100 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";
        files.open_record(*p, UnitRole::hourly_record, 201, "hour.dat", 6, records);
        p->varoute(28, 3) = 7.0f;
        rechour(*p);
        for (int s = 1; s <= 4; ++s) {
            EXPECT_FLOAT_EQ(p->hhvaroute(2, 3, s), static_cast<float>(s));
            EXPECT_FLOAT_EQ(p->hhvaroute(3, 3, s), 0.1f * static_cast<float>(s));
            EXPECT_EQ(p->hhvaroute(24, 3, s), 0.0f);
            EXPECT_FLOAT_EQ(p->hhvaroute(22, 3, s), 2.0f);
        }
        // 1 + 2 + 3 + 4 m3; 0.1 + 0.2 + 0.3 + 0.4 t, also as silt.
        EXPECT_FLOAT_EQ(p->varoute(2, 3), 10.0f);
        EXPECT_FLOAT_EQ(p->varoute(3, 3), 1.0f);
        EXPECT_FLOAT_EQ(p->varoute(24, 3), 1.0f);
        EXPECT_FLOAT_EQ(p->varoute(22, 3), 8.0f);
        EXPECT_EQ(p->varoute(28, 3), 0.0f);
        EXPECT_EQ(p->varoute(1, 3), 0.0f);
    }
}

TEST(RecHour, WithoutStepsNothingIsReadAndAStepOfAnotherDayEndsTheRun) {
    auto p = record_basin();
    p->nstep = 0;
    p->varoute(2, 3) = 5.0f;
    rechour(*p);  // no file is open: nothing is read
    EXPECT_EQ(p->varoute(2, 3), 0.0f);
    EXPECT_EQ(p->ifirsthr(1), 1);

    auto q = record_basin(2);
    const CommandFiles files;
    files.open_record(*q, UnitRole::hourly_record, 201, "hour.dat", 6,
                      "100 2001 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
                      "101 2001 2 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n");
    EXPECT_EXIT(rechour(*q), ExitedWithCode(1),
                "hourly record file \\(unit 201, file \".*hour.dat\"\\), line 8: the record is dated day 101 "
                "of year 2001 where the run needs day 100 of year 2001 \\(a day is missing\\)");
}

// --- quib input files

std::string quib_record(int day, int year, float water) {
    return std::to_string(day) + " " + std::to_string(year) + " " + std::to_string(water) + " " +
           std::to_string(water / 10.0f) + " 1 2 3 4\n";
}

class Quib : public ::testing::Test {
protected:
    void SetUp() override {
        p = record_basin();
        p->curyr = p->nbyr = 1;
        p->idal = 0;
        p->leapyr = 1;
        p->icodes(1) = 13;  // the command whose file the restart rewinds
        p->inum1s(1) = 1;
        p->mhyd_bsn = 1;
    }
    void open(const std::string& records) {
        files.open_record(*p, UnitRole::inflow_record, 113, "quib.dat", 9, records);
    }
    float day(int d) {
        p->i = d;
        p->iida = d;
        quib_day(*p);
        return p->varoute(2, 3);
    }
    std::unique_ptr<Parm> p;
    CommandFiles files;
};

TEST_F(Quib, RecordsFillTheirDaysAndAMissingDayGivesNothing) {
    open(quib_record(99, 2001, 9.0f) + quib_record(100, 2001, 10.0f) + quib_record(102, 2001, 12.0f) +
         quib_record(103, 2001, 13.0f) + quib_record(104, 2001, 14.0f));
    p->varoute(24, 3) = 5.0f;
    EXPECT_EQ(day(100), 10.0f);
    // Water, sediment, organic N, organic P, nitrate, mineral P in slots
    // 2-7; nothing else, no silt.
    const float want[8] = {0, 0, 10.0f, 1.0f, 1, 2, 3, 4};
    for (int s = 1; s <= 7; ++s) EXPECT_FLOAT_EQ(p->varoute(s, 3), want[s]) << s;
    for (int s = 8; s <= 33; ++s) EXPECT_EQ(p->varoute(s, 3), 0.0f) << s;
    EXPECT_EQ(day(101), 0.0f);
    EXPECT_EQ(day(102), 12.0f);
    EXPECT_EQ(day(103), 13.0f);
}

TEST_F(Quib, AFileWithoutTheFirstDayStartsWithItsNextRecord) {
    open(quib_record(101, 2001, 11.0f) + quib_record(102, 2001, 12.0f));
    EXPECT_EQ(day(100), 0.0f);
    EXPECT_EQ(day(101), 11.0f);
}

TEST_F(Quib, OnTheLastDayNoRecordIsReadAfterIt) {
    p->idal = 101;
    open(quib_record(100, 2001, 10.0f) + quib_record(101, 2001, 11.0f));
    EXPECT_EQ(day(100), 10.0f);
    EXPECT_EQ(day(101), 11.0f);  // the file ends right after: no read
    // Without the last day set, the same file has nothing for day 101's
    // successor and ends the run naming it.
    SetUp();
    open(quib_record(100, 2001, 10.0f) + quib_record(101, 2001, 11.0f));
    day(100);
    EXPECT_EXIT(day(101), ExitedWithCode(1),
                "quib input file \\(unit 113, file \".*quib.dat\"\\), line 11: the file ends before the last "
                "simulated day");
}

TEST_F(Quib, ADateGoingBackwardsEndsTheRunNamingTheLine) {
    open(quib_record(100, 2001, 10.0f) + quib_record(102, 2001, 12.0f) + quib_record(101, 2001, 11.0f));
    day(100);
    day(101);
    EXPECT_EXIT(day(102), ExitedWithCode(1),
                "quib input file \\(unit 113, file \".*quib.dat\"\\), line 12: the record is dated day 101 of year "
                "2001, not after the record before it \\(day 102 of year 2001\\)");
}

TEST_F(Quib, AValueOutsideItsBoundsEndsTheRunNamingTheLine) {
    open(quib_record(100, 2001, 10.0f) + "101 2001 11 1 1 2 -3 4\n");
    EXPECT_EXIT(day(100), ExitedWithCode(1),
                "quib input file \\(unit 113, file \".*quib.dat\"\\), line 11: NO3 -3 is outside 0 to 1e\\+10");
    SetUp();
    open(quib_record(100, 2001, 10.0f) + "101 2001 11 -1\n1 2 3 4\n");
    EXPECT_EXIT(day(100), ExitedWithCode(1),
                "quib input file \\(unit 113, file \".*quib.dat\"\\), line 11: SED -1 is outside 0 to 1e\\+10");
}

TEST_F(Quib, ASecondPassReadsTheFileFromItsStartAgain) {
    open(quib_record(100, 2001, 10.0f) + quib_record(101, 2001, 11.0f) + quib_record(102, 2001, 12.0f) +
         quib_record(103, 2001, 13.0f));
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(day(100), 10.0f);
        EXPECT_EQ(day(101), 11.0f);
        EXPECT_EQ(day(102), 12.0f);
        // Between the passes the file is rewound past its 9 heading lines
        // and searched again.
        reposition_day_files(*p);
        p->ifirsta.fill(1);
    }
}

TEST_F(Quib, SubDailyStepsShareTheDay) {
    p = record_basin(4);
    open(quib_record(100, 2001, 10.0f) + quib_record(102, 2001, 12.0f));
    day(100);
    for (int s = 1; s <= 4; ++s) {
        EXPECT_FLOAT_EQ(p->hhvaroute(2, 3, s), 2.5f);
        EXPECT_FLOAT_EQ(p->hhvaroute(7, 3, s), 1.0f);
        EXPECT_EQ(p->hhvaroute(24, 3, s), 0.0f);
    }
    day(101);
    EXPECT_EQ(p->hhvaroute(2, 3, 1), 0.0f);
}

}  // namespace
}  // namespace zelk
