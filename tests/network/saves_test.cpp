// Save and saveconc rows and the sub-daily hydrograph print: the row
// layouts, which rows appear in which runs and years, the day that a
// sub-daily saveconc rebuilds from its steps, and the bacteria of the step
// rows against the day rows of every command that fills steps. Expected
// lines are written out by hand from the rows' edit descriptors.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "network/hydrograph_ops.h"
#include "network/network_fixture.h"
#include "network/record_fixture.h"
#include "network/records.h"
#include "network/saves.h"
#include "network/sums.h"
#include "network/transfer.h"

namespace zelk {
namespace {

using test::CommandFiles;
using test::small_basin;

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int k = 0; k < n; ++k) out += s;
    return out;
}

// Location 4: 1234.5 m3, 2.5 t of sediment, 12.34 deg C, nothing else.
void fill_location(Parm& p) {
    p.varoute(1, 4) = 12.34f;
    p.varoute(2, 4) = 1234.5f;
    p.varoute(3, 4) = 2.5f;
}

TEST(Save, DayRowsWithAndWithoutTheDate) {
    auto p = small_basin();
    const CommandFiles files;
    files.open_output(*p, UnitRole::save, 41, "save1.dat");
    p->iida = p->i = 100;
    p->ihout = 4;
    p->inum1 = 1;
    p->nyskip = p->curyr;  // save rows are written in the warm-up years too
    fill_location(*p);
    save(*p);
    p->inum3 = 1;  // rows without the date
    save(*p);
    const auto l = files.lines(*p, "save1.dat");
    ASSERT_EQ(l.size(), 2u);
    // (1X,I3,1X,I4,4X,18(E11.5,1X),F11.1): day 100, year 2001, four blanks,
    // the 18 loads each with a blank after it, the temperature.
    EXPECT_EQ(l[0], " 100 2001    0.12345E+04 0.25000E+01 " + repeat("0.00000E+00 ", 16) + "       12.3");
    // (18(E11.5,','),F11.1)
    EXPECT_EQ(l[1], "0.12345E+04,0.25000E+01," + repeat("0.00000E+00,", 16) + "       12.3");
    EXPECT_EQ(l[0].size(), 1u + 3 + 1 + 4 + 4 + 18 * 12 + 11);
}

TEST(Save, LoadsInTheOrderOfTheRecordFile) {
    auto p = small_basin();
    const CommandFiles files;
    files.open_output(*p, UnitRole::save, 41, "save1.dat");
    p->ihout = 4;
    p->inum1 = 1;
    p->inum3 = 1;
    // Slot s holds s: the row must show the slots 2, 3, 4, 5, 6, 14, 15,
    // 7, 16, 17, 13, 11, 12, 18, 19, 20, 21, 22 and then 1.
    for (int s = 1; s <= 33; ++s) p->varoute(s, 4) = static_cast<float>(s);
    save(*p);
    const auto l = files.lines(*p, "save1.dat");
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0],
              "0.20000E+01,0.30000E+01,0.40000E+01,0.50000E+01,0.60000E+01,0.14000E+02,0.15000E+02,"
              "0.70000E+01,0.16000E+02,0.17000E+02,0.13000E+02,0.11000E+02,0.12000E+02,0.18000E+02,"
              "0.19000E+02,0.20000E+02,0.21000E+02,0.22000E+02,        1.0");
}

TEST(Save, ASaveFileServesAnotherRunAsItsDailyRecordFile) {
    auto p = small_basin();
    const CommandFiles files;
    files.open_output(*p, UnitRole::save, 41, "outlet.sav");
    p->ihout = 4;
    p->inum1 = 1;
    for (int d = 100; d <= 101; ++d) {
        p->iida = d;
        for (int s = 1; s <= 33; ++s) p->varoute(s, 4) = static_cast<float>(d + s);
        save(*p);
    }
    // The rows under a heading of 6 lines, read back as daily record file 1
    // into location 6: each load in its own slot again, to the five digits
    // of the rows.
    std::string rows;
    for (const auto& r : files.lines(*p, "outlet.sav")) rows += r + "\n";
    auto q = small_basin();
    files.open_record(*q, UnitRole::daily_record, 556, "record.dat", 6, rows);
    q->iyr = 2001;
    q->id1 = 100;
    q->ihout = 6;
    q->inum1 = 1;
    for (int d = 100; d <= 101; ++d) {
        q->i = d;
        recday(*q);
        for (int s : {2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}) {
            EXPECT_NEAR(q->varoute(s, 6), static_cast<float>(d + s), 1e-2f) << "day " << d << " slot " << s;
        }
        EXPECT_EQ(q->varoute(1, 6), 0.0f);  // the temperature is not a load
    }
}

TEST(Save, StepRowsNumberTheStepsFromZero) {
    test::BasinSize z;
    z.steps = 2;
    auto p = small_basin(z);
    const CommandFiles files;
    files.open_output(*p, UnitRole::save, 41, "save1.dat");
    p->iida = 100;
    p->ihout = 4;
    p->inum1 = 1;
    p->inum2 = 1;
    p->hhvaroute(2, 4, 1) = 3.0f;
    p->hhvaroute(2, 4, 2) = 5.0f;
    p->hhvaroute(1, 4, 2) = 8.0f;
    save(*p);
    const auto l = files.lines(*p, "save1.dat");
    ASSERT_EQ(l.size(), 2u);
    // (1X,I3,1X,I4,1X,I2,1X,18(E11.5,1X),F11.1)
    EXPECT_EQ(l[0], " 100 2001  0 0.30000E+01 " + repeat("0.00000E+00 ", 17) + "        0.0");
    EXPECT_EQ(l[1], " 100 2001  1 0.50000E+01 " + repeat("0.00000E+00 ", 17) + "        8.0");
    // Without inum2 = 1 a sub-daily run writes its day row.
    p->inum2 = 0;
    p->varoute(2, 4) = 8.0f;
    save(*p);
    EXPECT_EQ(files.lines(*p, "save1.dat").size(), 3u);
}

TEST(Save, FileNumbersOutsideTheirRangeWriteNothing) {
    auto p = small_basin();
    const CommandFiles files;
    // Unit 51 is saveconc file 1; a save numbered 11 must not reach it, nor
    // a saveconc numbered 51 unit 101.
    files.open_output(*p, UnitRole::save, 51, "conc1.dat");
    files.open_output(*p, UnitRole::save, 40, "save0.dat");
    files.open_output(*p, UnitRole::save, 101, "conc51.dat");
    p->ihout = 4;
    fill_location(*p);
    for (int n : {0, 11}) {
        p->inum1 = n;
        save(*p);
    }
    for (int n : {0, 51}) {
        p->inum1 = n;
        saveconc(*p);
    }
    EXPECT_TRUE(files.lines(*p, "conc1.dat").empty());
    EXPECT_TRUE(files.lines(*p, "save0.dat").empty());
    EXPECT_TRUE(files.lines(*p, "conc51.dat").empty());
    EXPECT_EQ(p->varoute(2, 4), 1234.5f);
}

// --- saveconc

TEST(Saveconc, DayRowOfConcentrations) {
    auto p = small_basin();
    const CommandFiles files;
    files.open_output(*p, UnitRole::save, 51, "conc1.dat");
    p->iida = 100;
    p->ihout = 4;
    p->inum1 = 1;
    // 8640 m3 in the day: 0.1 m3/s. Each load is chosen to give a round
    // concentration: sediment 0.0864 t x 1e6 / 8640 = 10 mg/L; organic N
    // 86.4 kg x 1000 / 8640 = 10 mg/L; chlorophyll a 0.00864 kg x 1e6 /
    // 8640 = 1 ug/L; soluble pesticide 8.64e6 mg / (1000 x 8640) = 1 mg/L;
    // bacteria 5 carried as they are; metal 3 0.864 kg: 0.1 mg/L.
    p->varoute(2, 4) = 8640.0f;
    p->varoute(3, 4) = 0.0864f;
    p->varoute(4, 4) = 86.4f;
    p->varoute(13, 4) = 0.00864f;
    p->varoute(11, 4) = 8.64e6f;
    p->varoute(18, 4) = 5.0f;
    p->varoute(22, 4) = 0.864f;
    p->varoute(1, 4) = 15.0f;
    saveconc(*p);
    // A day of 0.1 m3 or less is all zeros, the temperature too.
    p->varoute(2, 4) = 0.1f;
    saveconc(*p);
    const auto l = files.lines(*p, "conc1.dat");
    ASSERT_EQ(l.size(), 2u);
    // (1X,I4,2X,I3,3X,A4,19(1X,E10.3)): flow, sediment, organic N, organic
    // P, nitrate, ammonia, nitrite, mineral P, CBOD, oxygen, chlorophyll a,
    // soluble and sorbed pesticide, bacteria, metals 1-3, temperature.
    const std::string z = "  0.000E+00";
    EXPECT_EQ(l[0], " 2001  100      0  0.100E+00  0.100E+02  0.100E+02" + repeat(z, 7) + "  0.100E+01  0.100E+01" + z +
                        "  0.500E+01" + z + z + z + "  0.100E+00  0.150E+02");
    EXPECT_EQ(l[1], " 2001  100      0" + repeat(z, 19));
}

TEST(Saveconc, SubDailyStepRowsAndTheDayRebuiltFromTheSteps) {
    test::BasinSize z;
    z.steps = 2;  // 720-minute steps
    auto p = small_basin(z);
    const CommandFiles files;
    files.open_output(*p, UnitRole::save, 51, "conc1.dat");
    p->iida = 100;
    p->ihout = 4;
    p->inum1 = 1;
    p->inum2 = 1;
    // Step 1: 4320 m3 at 10 deg C, 5 bacteria; step 2: 0.001 m3 (too little
    // for a row of values) at 20 deg C.
    p->hhvaroute(2, 4, 1) = 4320.0f;
    p->hhvaroute(1, 4, 1) = 10.0f;
    p->hhvaroute(18, 4, 1) = 5.0f;
    p->hhvaroute(2, 4, 2) = 0.001f;
    p->hhvaroute(1, 4, 2) = 20.0f;
    saveconc(*p);
    auto l = files.lines(*p, "conc1.dat");
    ASSERT_EQ(l.size(), 2u);
    // (1X,I4,2X,I3,1X,I4,19(1X,E10.3)), steps from 0: 4320 m3 / 43200 s =
    // 0.1 m3/s; the bacteria as the step carries them, as a day row does.
    const std::string zero = "  0.000E+00";
    EXPECT_EQ(l[0], " 2001  100    0  0.100E+00" + repeat(zero, 12) + "  0.500E+01" + repeat(zero, 4) + "  0.100E+02");
    EXPECT_EQ(l[1], " 2001  100    1" + repeat(zero, 19));
    // Step rows wait for the end of the warm-up.
    p->nyskip = p->curyr;
    saveconc(*p);
    EXPECT_EQ(files.lines(*p, "conc1.dat").size(), 2u);

    // A day row in a sub-daily run: the day values are rebuilt from the
    // steps (water 2 + 6 m3, sediment summed, temperature (2 x 10 + 6 x 20)
    // / 8 = 17.5 and bacteria (2 x 5 + 6 x 1) / 8 = 2 mixed by water), and
    // the location keeps them.
    p->inum2 = 0;
    p->hhvaroute(2, 4, 1) = 2.0f;
    p->hhvaroute(2, 4, 2) = 6.0f;
    p->hhvaroute(3, 4, 1) = 1.0f;
    p->hhvaroute(3, 4, 2) = 3.0f;
    p->hhvaroute(18, 4, 2) = 1.0f;
    p->varoute(2, 4) = 99.0f;
    p->varoute(7, 4) = 99.0f;
    saveconc(*p);
    EXPECT_FLOAT_EQ(p->varoute(2, 4), 8.0f);
    EXPECT_FLOAT_EQ(p->varoute(3, 4), 4.0f);
    EXPECT_FLOAT_EQ(p->varoute(1, 4), 17.5f);
    EXPECT_FLOAT_EQ(p->varoute(18, 4), 2.0f);
    EXPECT_EQ(p->varoute(7, 4), 0.0f);
    l = files.lines(*p, "conc1.dat");
    ASSERT_EQ(l.size(), 3u);  // day rows appear in the warm-up too
    // 8 m3 a day; 4 t x 1e6 / 8 = 5e5 mg/L.
    EXPECT_EQ(l[2].substr(0, 39), " 2001  100      0  0.926E-04  0.500E+06");
    // Steps of 0.1 m3 or less leave only the water in the rebuilt day.
    p->hhvaroute(2, 4, 1) = 0.05f;
    p->hhvaroute(2, 4, 2) = 0.05f;
    saveconc(*p);
    EXPECT_FLOAT_EQ(p->varoute(2, 4), 0.1f);
    EXPECT_EQ(p->varoute(3, 4), 0.0f);
    EXPECT_EQ(p->varoute(1, 4), 0.0f);
    EXPECT_EQ(p->varoute(18, 4), 0.0f);
}

// --- bacteria of the steps

// The water and the two bacteria of each row of a save file without dates
// ("(18(E11.5,','),F11.1)": water first, the bacteria 14th and 15th) or of
// a saveconc file (flow in m3/s over `seconds`, the bacteria 14th and 15th
// of the values after year, day and step).
struct BacteriaRow {
    double water = 0, bactp = 0, bactlp = 0;
};

std::vector<BacteriaRow> save_rows(const std::vector<std::string>& lines) {
    std::vector<BacteriaRow> rows;
    for (const std::string& l : lines) {
        std::vector<double> v;
        std::size_t from = 0;
        for (std::size_t at; (at = l.find(',', from)) != std::string::npos; from = at + 1)
            v.push_back(std::stod(l.substr(from, at - from)));
        EXPECT_EQ(v.size(), 18u) << l;
        if (v.size() == 18u) rows.push_back({v[0], v[13], v[14]});
    }
    return rows;
}

std::vector<BacteriaRow> saveconc_rows(const std::vector<std::string>& lines, double seconds) {
    std::vector<BacteriaRow> rows;
    for (const std::string& l : lines) {
        std::istringstream in(l);
        std::vector<double> v;
        for (double x; in >> x;) v.push_back(x);
        EXPECT_EQ(v.size(), 22u) << l;
        if (v.size() == 22u) rows.push_back({v[3] * seconds, v[16], v[17]});
    }
    return rows;
}

// The day row's bacteria against the steps' rows: the steps' bacteria
// mixed by their water, within the rows' digits (`digits`, relative).
void expect_day_of_steps(const BacteriaRow& day, const std::vector<BacteriaRow>& steps, double digits) {
    double w = 0, bp = 0, blp = 0;
    for (const BacteriaRow& r : steps) {
        w += r.water;
        bp += r.water * r.bactp;
        blp += r.water * r.bactlp;
    }
    ASSERT_GT(w, 0.0);
    ASSERT_GT(day.bactp, 0.0);
    EXPECT_NEAR(bp / w, day.bactp, digits * day.bactp);
    EXPECT_NEAR(blp / w, day.bactlp, digits * day.bactlp);
}

// Every command that fills a location's day and its steps carries the
// bacteria of its steps as it carries those of its day, as concentrations:
// the step rows of a save and of a saveconc command, mixed by their water,
// give what their day rows give.
TEST(SaveSteps, TheStepRowsCarryTheBacteriaOfTheDayRows) {
    constexpr int kSteps = 4;
    constexpr int kLoc = 5;
    const CommandFiles files;
    // A subbasin of one HRU (100 ha) yielding 2 mm of baseflow (spread
    // evenly) with 1000 and 400 bacteria per area: 50 and 20 per m3.
    const auto subbasin = [](Parm& p, int l) {
        p.inum1 = 1;
        p.ihout = l;
        p.ihru = 1;
        p.iihru = 1;
        p.gw_q(1) = 2.0f;
        p.qdr(1) = 2.0f;
        p.bactrop = 1000.0f;
        p.bactrolp = 400.0f;
        virtual_(p);
    };
    // A constant record of 24 m3 a day with bacteria 7 and 3.
    const auto constant = [](Parm& p, int l) {
        p.ihout = l;
        p.inum1 = 1;
        p.flocnst(1) = 24.0f;
        p.bactpcnst(1) = 7.0f;
        p.bactlpcnst(1) = 3.0f;
        reccnst(p);
    };
    struct Case {
        const char* name;
        std::function<void(Parm&)> fill;
    };
    const Case cases[] = {
        {"subbasin", [&](Parm& p) { subbasin(p, kLoc); }},
        {"constant record", [&](Parm& p) { constant(p, kLoc); }},
        {"hourly record",
         [&](Parm& p) {
             // Steps of 1 to 4 m3 with bacteria 10 s and 2 s.
             std::string records;
             for (int s = 1; s <= kSteps; ++s) {
                 records += "100 2001 " + std::to_string(s) + " " + std::to_string(s);
                 for (int k = 2; k <= 18; ++k)
                     records += k == 14 ? " " + std::to_string(10 * s) : k == 15 ? " " + std::to_string(2 * s) : " 0";
                 records += "\n";
             }
             files.open_record(p, UnitRole::hourly_record, 201, "hour.dat", 6, records);
             p.iyr = 2001;
             p.id1 = p.i = 100;
             p.ihout = kLoc;
             p.inum1 = 1;
             rechour(p);
         }},
        {"two locations added",
         [&](Parm& p) {
             subbasin(p, 3);
             constant(p, 4);
             p.ihout = kLoc;
             p.inum1 = 3;
             p.inum2 = 4;
             addh(p);
         }},
        {"a transfer delivered",
         [&](Parm& p) {
             constant(p, kLoc);
             p.vartran(2, 1) = 48.0f;
             p.vartran(18, 1) = 2.0f;
             p.vartran(19, 1) = 1.0f;
             deliver_transfers(p, 1, kLoc);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::BasinSize z;
        z.hrus = 1;
        z.steps = kSteps;
        auto p = small_basin(z);
        c.fill(*p);
        const std::string save_file = std::string("save ") + c.name, conc_file = std::string("conc ") + c.name;
        files.open_output(*p, UnitRole::save, 41, save_file);
        files.open_output(*p, UnitRole::save, 51, conc_file);
        p->ihout = kLoc;
        p->inum1 = 1;
        p->inum3 = 1;  // save rows without dates
        p->inum2 = 1;  // the step rows
        save(*p);
        saveconc(*p);
        p->inum2 = 0;  // the day rows (saveconc rebuilds the day from its steps)
        save(*p);
        saveconc(*p);

        const auto saved = save_rows(files.lines(*p, save_file));
        ASSERT_EQ(saved.size(), kSteps + 1u);
        expect_day_of_steps(saved.back(), {saved.begin(), saved.end() - 1}, 1.0e-4);
        const auto conc_lines = files.lines(*p, conc_file);
        ASSERT_EQ(conc_lines.size(), kSteps + 1u);
        const auto steps = saveconc_rows({conc_lines.begin(), conc_lines.end() - 1}, 1440.0 / kSteps * 60.0);
        const auto day = saveconc_rows({conc_lines.back()}, 86400.0);
        ASSERT_EQ(day.size(), 1u);
        expect_day_of_steps(day.front(), steps, 3.0e-3);
        // The saveconc day row gives the day of the save file.
        EXPECT_NEAR(day.front().bactp, saved.back().bactp, 3.0e-3 * saved.back().bactp);
    }
}

// --- hourq.out

TEST(PrintHyd, OneRowPerStepAfterTheWarmUpAlsoInADailyRunWithAStepLength) {
    test::BasinSize z;
    z.steps = 3;
    auto p = small_basin(z);
    p->ievent = 0;  // a daily run whose step length gives three steps
    const CommandFiles files;
    files.open_output(*p, UnitRole::output, 83, "hourq.out");
    p->iphr = 1;
    p->i = 100;
    p->ihout = 4;
    p->hhvaroute(2, 4, 1) = 12.5f;
    p->hhvaroute(2, 4, 3) = 0.5f;
    print_hyd(*p);
    p->nyskip = p->curyr;  // the warm-up: nothing
    print_hyd(*p);
    p->nyskip = 0;
    p->iphr = 0;  // not asked for: nothing
    print_hyd(*p);
    const auto l = files.lines(*p, "hourq.out");
    ASSERT_EQ(l.size(), 3u);
    // (4I6,1X,E10.5): year, day, step 1..nstep, location, water.
    EXPECT_EQ(l[0], "  2001   100     1     4 .12500E+02");
    EXPECT_EQ(l[1], "  2001   100     2     4 .00000E+00");
    EXPECT_EQ(l[2], "  2001   100     3     4 .50000E+00");
}

}  // namespace
}  // namespace zelk
