// Point-source record files read whole: the search for the first simulated
// year in monthly and yearly files, the fill of consecutive months or years
// up to year nbyr + 2, unreadable values and short files; the constant
// file's one record; two commands sharing a record set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input.h"
#include "startup_fixture.h"

namespace zelk {
namespace {

using startup_test::make_parm;
using startup_test::TempProject;
using ::testing::ExitedWithCode;

constexpr int kFirstYear = 2003;

// A run of one year (tables of nbyr + 2 = 3 years) from 2003, record sets 1
// and 2.
std::unique_ptr<Parm> record_parm() {
    SmallCounts c;
    c.mrecm = 2;
    c.mrecy = 2;
    c.mrecc = 2;
    c.myr = 3;
    auto p = make_parm(c);
    p->nbyr = 1;
    p->iyr = kFirstYear;
    p->i = 1;
    return p;
}

std::vector<std::string> heading() {
    return {"Point source loads", "", "", "", "", "  MONTH  YEAR  FLOW  SED ..."};
}

// The water of a record tells its date: year x 100 + month (or day 0 for a
// yearly record); the sediment is the water / 1000; loads 3 .. 18 are 3 .. 18.
std::string record(int lead, int year, int month) {
    std::string s = std::to_string(year * 100 + month) + " " + std::to_string((year * 100 + month) / 1000.0);
    for (int k = 3; k <= 18; ++k) s += " " + std::to_string(k);
    return (lead >= 0 ? std::to_string(lead) + " " : std::string()) + std::to_string(year) + " " + s;
}

std::vector<std::string> monthly_file(int from_year, int from_month, int months) {
    std::vector<std::string> l = heading();
    int y = from_year, m = from_month;
    for (int k = 0; k < months; ++k) {
        l.push_back(record(m, y, m));
        if (++m > 12) {
            m = 1;
            ++y;
        }
    }
    return l;
}

float date(int year, int month) { return static_cast<float>(year * 100 + month); }

void read_mon(Parm& p, const std::vector<std::string>& lines) {
    TempProject::write("rec.mon", lines);
    p.units.open_read(107, "rec.mon");
    readmon(p);
}

TEST(Readmon, SearchForTheFirstYearAndFillOfTheMonths) {
    TempProject tp("input/fig");
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        float y1m1, y1m2, y1m12, y2m1, y3m12;
    };
    std::vector<std::string> gap = monthly_file(2001, 1, 24);  // 2001 and 2002, then 2004
    for (const auto& l : monthly_file(2004, 1, 12)) gap.push_back(l);
    gap.erase(gap.begin() + 6 + 24, gap.begin() + 6 + 24 + 6);  // the second heading
    const Case cases[] = {
        // Two years before the run: the first record of 2003 stays in month 1.
        {"two years early", monthly_file(2001, 1, 60), date(2003, 1), date(2003, 2), date(2003, 12),
         date(2004, 1), date(2005, 12)},
        // The first record of 2003 is April: months are counted, not read.
        {"starts in April", monthly_file(2003, 4, 40), date(2003, 4), date(2003, 5), date(2004, 3),
         date(2004, 4), date(2006, 3)},
        // No record of 2003: the last record of the file, nothing else.
        {"first year missing", gap, date(2004, 12), 0.0f, 0.0f, 0.0f, 0.0f},
        // The file ends in year 2: the rest stays 0.
        {"ends early", monthly_file(2003, 1, 14), date(2003, 1), date(2003, 2), date(2003, 12),
         date(2004, 1), 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = record_parm();
        read_mon(*p, c.lines);
        EXPECT_FLOAT_EQ(p->flomon(1, 1, 1), c.y1m1);
        EXPECT_FLOAT_EQ(p->flomon(1, 1, 2), c.y1m2);
        EXPECT_FLOAT_EQ(p->flomon(1, 1, 12), c.y1m12);
        EXPECT_FLOAT_EQ(p->flomon(1, 2, 1), c.y2m1);
        EXPECT_FLOAT_EQ(p->flomon(1, 3, 12), c.y3m12);
        EXPECT_FLOAT_EQ(p->flomon(2, 1, 1), 0.0f);  // another record set
        EXPECT_FALSE(p->units.is_open(107));
    }
}

TEST(Readmon, EighteenLoadsInTheirTables) {
    TempProject tp("input/fig");
    auto p = record_parm();
    read_mon(*p, monthly_file(2003, 1, 36));
    const Parm& q = *p;
    const Array3<float>* t[] = {&q.sedmon,   &q.orgnmon,   &q.orgpmon,  &q.no3mon,   &q.nh3mon,  &q.no2mon,
                                &q.minpmon,  &q.cbodmon,   &q.disoxmon, &q.chlamon,  &q.solpstmon,
                                &q.srbpstmon, &q.bactpmon, &q.bactlpmon, &q.cmtl1mon, &q.cmtl2mon, &q.cmtl3mon};
    EXPECT_FLOAT_EQ(q.sedmon(1, 2, 6), 200406.0f / 1000.0f);
    for (int k = 1; k < 17; ++k) EXPECT_FLOAT_EQ((*t[k])(1, 2, 6), static_cast<float>(k + 2)) << k;
}

// Only the years of the run are read: the tables end at year nbyr + 2.
TEST(Readmon, ReadingStopsAtTheLastYearOfTheTables) {
    TempProject tp("input/fig");
    auto p = record_parm();
    read_mon(*p, monthly_file(2003, 1, 72));
    EXPECT_FLOAT_EQ(p->flomon(1, 3, 12), date(2005, 12));
    EXPECT_EQ(p->flomon.extent(2), 3);
}

// A value that cannot be read keeps what the table held for it and the
// rest of its record; the next record goes on with the next month.
TEST(Readmon, UnreadableValueAndShortRecord) {
    TempProject tp("input/fig");
    auto l = monthly_file(2003, 1, 4);
    l[6 + 1] = "2 2003 200302 x 3 4 5";  // February: sediment unreadable
    l.push_back("5 2003 200305 0.2");       // May cut short by the end of the file
    auto p = record_parm();
    read_mon(*p, l);
    EXPECT_FLOAT_EQ(p->flomon(1, 1, 2), date(2003, 2));
    EXPECT_FLOAT_EQ(p->sedmon(1, 1, 2), 0.0f);
    EXPECT_FLOAT_EQ(p->orgnmon(1, 1, 2), 0.0f);
    EXPECT_FLOAT_EQ(p->flomon(1, 1, 3), date(2003, 3));
    EXPECT_FLOAT_EQ(p->orgnmon(1, 1, 3), 3.0f);
    EXPECT_FLOAT_EQ(p->flomon(1, 1, 5), 0.0f);  // not a complete record
}

// The first number of a monthly record is never read as its month: any
// whole number there (0, 13, a month that is not the record's, a negative
// one, in the records before the first year too) gives the tables that the
// months themselves give. A token there that is not a whole number is the
// record's first value that cannot be read: the record stores nothing, and
// in the search its year is not read either.
TEST(Readmon, FirstNumberOfARecordIsNotItsMonth) {
    TempProject tp("input/fig");
    auto reference = record_parm();
    read_mon(*reference, monthly_file(2002, 1, 40));
    for (const char* lead : {"0", "13", "99", "-5", "7"}) {
        SCOPED_TRACE(lead);
        auto l = monthly_file(2002, 1, 40);
        for (std::size_t k = 6; k < l.size(); ++k) l[k] = lead + l[k].substr(l[k].find(' '));
        auto p = record_parm();
        read_mon(*p, l);
        for (int y = 1; y <= 3; ++y) {
            for (int m = 1; m <= 12; ++m) {
                EXPECT_FLOAT_EQ(p->flomon(1, y, m), reference->flomon(1, y, m)) << y << " " << m;
                EXPECT_FLOAT_EQ(p->cmtl3mon(1, y, m), reference->cmtl3mon(1, y, m)) << y << " " << m;
            }
        }
    }

    struct Case {
        const char* name;
        int record;  // from 0, of a file of 2002 and 2003 from January
        float y1m1, y1m2, y1m3, y1m4;
    };
    const Case cases[] = {
        // March of the first year stores nothing; April goes on in month 4.
        {"in the fill", 14, date(2003, 1), date(2003, 2), 0.0f, date(2003, 4)},
        // January's year is not read, so the search takes February's.
        {"in the search", 12, date(2003, 2), date(2003, 3), date(2003, 4), date(2003, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto l = monthly_file(2002, 1, 24);
        std::string& r = l[6 + static_cast<std::size_t>(c.record)];
        r = "x" + r.substr(r.find(' '));
        auto p = record_parm();
        read_mon(*p, l);
        EXPECT_FLOAT_EQ(p->flomon(1, 1, 1), c.y1m1);
        EXPECT_FLOAT_EQ(p->flomon(1, 1, 2), c.y1m2);
        EXPECT_FLOAT_EQ(p->flomon(1, 1, 3), c.y1m3);
        EXPECT_FLOAT_EQ(p->sedmon(1, 1, 3), c.y1m3 / 1000.0f);
        EXPECT_FLOAT_EQ(p->flomon(1, 1, 4), c.y1m4);
    }
}

void read_yr(Parm& p, const std::vector<std::string>& lines) {
    TempProject::write("rec.yr", lines);
    p.units.open_read(108, "rec.yr");
    readyr(p);
    p.units.close(108);
}

std::vector<std::string> yearly_file(const std::vector<int>& years) {
    std::vector<std::string> l = heading();
    for (int y : years) l.push_back(record(-1, y, 0));
    return l;
}

TEST(Readyr, SearchForTheFirstYearAndFillOfTheYears) {
    TempProject tp("input/fig");
    struct Case {
        const char* name;
        std::vector<int> years;
        float y1, y2, y3;
    };
    const Case cases[] = {
        {"from the first year", {2003, 2004, 2005, 2006}, date(2003, 0), date(2004, 0), date(2005, 0)},
        {"two years early", {2001, 2002, 2003, 2004}, date(2003, 0), date(2004, 0), 0.0f},
        // Later records go to the next years whatever years they carry.
        {"years not in order", {2003, 2010, 1999}, date(2003, 0), date(2010, 0), date(1999, 0)},
        {"first year missing", {2001, 2002, 2004}, date(2004, 0), 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = record_parm();
        read_yr(*p, yearly_file(c.years));
        EXPECT_FLOAT_EQ(p->floyr(1, 1), c.y1);
        EXPECT_FLOAT_EQ(p->floyr(1, 2), c.y2);
        EXPECT_FLOAT_EQ(p->floyr(1, 3), c.y3);
        EXPECT_FLOAT_EQ(p->cmtl3yr(1, 1), c.y1 > 0.0f ? 18.0f : 0.0f);
    }
}

void read_cnst(Parm& p, const std::vector<std::string>& lines) {
    TempProject::write("rec.cnst", lines);
    p.units.open_read(109, "rec.cnst");
    readcnst(p);
}

TEST(Readcnst, OneRecordOverTwoLines) {
    TempProject tp("input/fig");
    auto l = heading();
    l.push_back("1500.0 0.35 4.2 0.9 6.5 1.1 0.2 1.4 12.0");
    l.push_back("8.0 0.05 0.0 0.0 0.0 0.0 0.5 0.6 0.7");
    auto p = record_parm();
    p->i = 2;
    read_cnst(*p, l);
    EXPECT_FLOAT_EQ(p->flocnst(2), 1500.0f);
    EXPECT_FLOAT_EQ(p->cbodcnst(2), 12.0f);
    EXPECT_FLOAT_EQ(p->disoxcnst(2), 8.0f);
    EXPECT_FLOAT_EQ(p->cmtl3cnst(2), 0.7f);
    EXPECT_FLOAT_EQ(p->flocnst(1), 0.0f);
    EXPECT_FALSE(p->units.is_open(109));
}

// Two commands with one record set: the later file's values.
TEST(Readcnst, LaterFileOfASetReplacesTheEarlier) {
    TempProject tp("input/fig");
    auto p = record_parm();
    for (const char* flow : {"100", "250"}) {
        auto l = heading();
        l.push_back(std::string(flow) + " 17*0");
        read_cnst(*p, l);
    }
    EXPECT_FLOAT_EQ(p->flocnst(1), 250.0f);
}

TEST(RecordFilesDeathTest, HeadingsAndTheConstantRecordAreRequired) {
    TempProject tp("input/fig");
    auto short_heading = heading();
    short_heading.resize(4);
    EXPECT_EXIT(read_mon(*record_parm(), short_heading), ExitedWithCode(1), "unit 107.*rec.mon");
    EXPECT_EXIT(read_yr(*record_parm(), short_heading), ExitedWithCode(1), "unit 108.*rec.yr");
    auto cnst = heading();
    cnst.push_back("1500.0 0.35 4.2");
    EXPECT_EXIT(read_cnst(*record_parm(), cnst), ExitedWithCode(1), "unit 109.*rec.cnst.*end of file");
    cnst.back() = "1500.0 x 4.2";
    EXPECT_EXIT(read_cnst(*record_parm(), cnst), ExitedWithCode(1),
                "unit 109.*rec.cnst.*line 7: cannot read \"x\"");
}

// A load that is negative, beyond its ceiling or not a number ends the run
// naming the file, the line, the load and the value, in the monthly, yearly
// and constant files; a record before the first simulated year that no
// table keeps is passed over unchecked.
TEST(RecordFilesDeathTest, LoadsOutsideTheirBoundsEndTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempProject tp("input/fig");
    auto mon = monthly_file(kFirstYear, 1, 14);
    mon[6 + 4] = "5 2003 -1.0 2*0 15*0";  // May
    EXPECT_EXIT(read_mon(*record_parm(), mon), ExitedWithCode(1),
                "rec\\.mon\", line 11: FLOMON -1 is outside 0 to 1e\\+12");
    auto yr = heading();
    yr.push_back(record(-1, kFirstYear, 0));
    yr.push_back("2004 1.0 1e38 16*0");
    EXPECT_EXIT(read_yr(*record_parm(), yr), ExitedWithCode(1), "rec\\.yr\", line 8: SEDYR 1e\\+38 is outside 0 to 1e\\+10");
    auto cnst = heading();
    cnst.push_back("1500.0 0.35 4.2 0.9 6.5 1.1 0.2 1.4 12.0 8.0 0.05 0.0 0.0 -99999 0.0 0.5 0.6 0.7");
    EXPECT_EXIT(read_cnst(*record_parm(), cnst), ExitedWithCode(1),
                "rec\\.cnst\", line 7: BACTPCNST -99999 is outside 0 to 1e\\+25");

    auto before = monthly_file(kFirstYear - 1, 1, 26);
    before[6 + 3] = "4 2002 -999 17*-999";  // April of the year before the run
    auto p = record_parm();
    read_mon(*p, before);
    EXPECT_FLOAT_EQ(p->flomon(1, 1, 1), date(kFirstYear, 1));
}

// A record's values may run over several lines: a load outside its bound
// is refused at the line that holds it, not at the last line of the record.
TEST(RecordFilesDeathTest, ValuesAreRefusedAtTheLineThatHoldsThem) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempProject tp("input/fig");
    struct Case {
        char kind;  // 'm' monthly, 'y' yearly, 'c' constant
        std::vector<std::string> records;
        const char* message;
    };
    const std::string jan = record(1, kFirstYear, 1);
    const Case cases[] = {
        {'c', {"-4500 0.09 9 3.6 54 4.5 0.9 6.75 36", "29.25 0 0 0 0 0 0 0 0"},
         "rec\\.cnst\", line 7: FLOCNST -4500 is outside 0 to 1e\\+12"},
        {'c', {"4500 0.09 9 3.6 54 4.5 0.9 6.75 36", "29.25 0 0 0 0 0 0 -1 0"},
         "rec\\.cnst\", line 8: CMTL2CNST -1 is outside 0 to 1e\\+10"},
        {'c', {"4500", "", "0.09 9 3.6 54 4.5 0.9 6.75 36 29.25 -7 0 0 0 0 0 0 0"},
         "rec\\.cnst\", line 9: CHLACNST -7 is outside 0 to 1e\\+10"},
        {'m', {jan, "2 2003 -1.0 2*0", "15*0"}, "rec\\.mon\", line 8: FLOMON -1 is outside 0 to 1e\\+12"},
        {'y', {record(-1, kFirstYear, 0), "2004 1.0", "-5 16*0"}, "rec\\.yr\", line 9: SEDYR -5 is outside 0 to 1e\\+10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto l = heading();
        l.insert(l.end(), c.records.begin(), c.records.end());
        const auto read = [&] {
            auto p = record_parm();
            if (c.kind == 'm') read_mon(*p, l);
            if (c.kind == 'y') read_yr(*p, l);
            if (c.kind == 'c') read_cnst(*p, l);
        };
        EXPECT_EXIT(read(), ExitedWithCode(1), c.message);
    }
}

// A negative number of years leaves tables of no year: nothing is stored
// (and nothing written past them), the file is closed.
TEST(Readmon, TablesOfNoYearTakeNothing) {
    TempProject tp("input/fig");
    auto p = record_parm();
    p->nbyr = -99999;
    p->flomon.create("flomon", 2, 0, 12);
    p->floyr.create("floyr", 2, 0);
    read_mon(*p, monthly_file(2003, 1, 12));
    read_yr(*p, yearly_file({2003, 2004}));
    EXPECT_FALSE(p->units.is_open(107));
    EXPECT_FALSE(p->units.is_open(108));
}

}  // namespace
}  // namespace zelk
