// Management file reader: the complete file, the header defaults and
// limits, the schedule rows and the ends of a rotation year, the pesticides
// in use, and the input errors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "input/input.h"
#include "bound_cases.h"
#include "startup_fixture.h"

namespace zelk {
namespace {

using startup_test::make_parm;
using startup_test::TempProject;
using startup_test::with_field;

constexpr const char* kFull = "full.mgt";  // every header value given, 8 schedule lines
constexpr const char* kZero = "zero.mgt";  // header of zeros, urban code 1, no schedule
constexpr const char* kTest = "test.mgt";

SmallCounts mgt_counts() {
    SmallCounts c;
    c.mcr = 3;
    c.iopera = 9;  // exactly the rows of full.mgt
    c.mcrdb = 2;
    c.mfdb = 1;
    c.mtil = 1;
    c.mpdb = 2;
    c.mpst = 3;
    c.mudb = 1;
    c.mres = 3;  // full.mgt irrigates from reservoir 3
    return c;
}

std::unique_ptr<Parm> new_parm(const SmallCounts& c = mgt_counts()) {
    auto p = make_parm(c);
    // Plant 2 is the initial land cover of full.mgt.
    p->bio_e(2) = 15.0f;
    p->cnyld(2) = 0.02f;
    p->hvsti(2) = 0.8f;
    p->mat_yrs(2) = 10;
    p->fimp(1) = 0.2f;
    p->fcimp(1) = 0.1f;
    p->urbcn2(1) = 98.0f;
    p->dirtmx(1) = 1000.0f;
    return p;
}

// Reads a management file for HRU j as the subbasin reader would.
void read_mgt(Parm& p, const std::string& file, int j = 1) {
    p.ihru = j;
    p.units.open_read(109, file);
    readmgt(p);
}

// One schedule line in the file's columns.
std::string row(int mo, int dy, float hu, int op, int i1 = 0, int i2 = 0, int i3 = 0,
                float r4 = 0, float r5 = 0, float r6 = 0, float r7 = 0, float r8 = 0,
                float r9 = 0, int i10 = 0) {
    char b[128];
    std::snprintf(b, sizeof b, " %2d %2d %8.3f %2d %4d %3d %2d %12.5f %6.2f %11.5f %4.2f %6.2f %5.2f%12d",
                  mo, dy, double(hu), op, i1, i2, i3, double(r4), double(r5), double(r6),
                  double(r7), double(r8), double(r9), i10);
    return b;
}

// Line l with `text` written over it from column `column` (from 1).
std::string with(std::string l, std::size_t column, const char* text) {
    l.replace(column - 1, std::string(text).size(), text);
    return l;
}

// The 30 header lines of a fixture followed by the given schedule lines.
void write_schedule(const char* header, const std::vector<std::string>& rows,
                    const char* out = kTest) {
    auto l = TempProject::lines(header);
    l.resize(30);
    l.insert(l.end(), rows.begin(), rows.end());
    TempProject::write(out, l);
}

struct Row {
    int idop;
    float phu;
    int op, i1, i2, i3;
    float r4, r5, r6, r7, r8, r9, r10;
};

void expect_row(const Parm& p, int n, int j, const Row& e) {
    SCOPED_TRACE("row " + std::to_string(n));
    EXPECT_EQ(p.idop(n, j), e.idop);
    EXPECT_FLOAT_EQ(p.phu_op(n, j), e.phu);
    EXPECT_EQ(p.mgtop(n, j), e.op);
    EXPECT_EQ(p.mgt1iop(n, j), e.i1);
    EXPECT_EQ(p.mgt2iop(n, j), e.i2);
    EXPECT_EQ(p.mgt3iop(n, j), e.i3);
    EXPECT_FLOAT_EQ(p.mgt4op(n, j), e.r4);
    EXPECT_FLOAT_EQ(p.mgt5op(n, j), e.r5);
    EXPECT_FLOAT_EQ(p.mgt6op(n, j), e.r6);
    EXPECT_FLOAT_EQ(p.mgt7op(n, j), e.r7);
    EXPECT_FLOAT_EQ(p.mgt8op(n, j), e.r8);
    EXPECT_FLOAT_EQ(p.mgt9op(n, j), e.r9);
    EXPECT_FLOAT_EQ(p.mgt10iop(n, j), e.r10);
}

// Operation codes of rows 1..nopmx of HRU j.
std::vector<int> codes(const Parm& p, int j = 1) {
    std::vector<int> v;
    for (int n = 1; n <= p.nopmx(j); ++n) v.push_back(p.mgtop(n, j));
    return v;
}

TEST(Readmgt, CompleteFileFillsHeaderAndSchedule) {
    TempProject tp("input/mgt");
    auto p = new_parm();
    p->imp_trig(1) = 1;
    read_mgt(*p, kFull);
    EXPECT_FALSE(p->units.is_open(109));

    EXPECT_EQ(p->nmgt(1), 7);
    EXPECT_EQ(p->igro(1), 1);
    EXPECT_FLOAT_EQ(p->laiday(1), 0.5f);
    EXPECT_FLOAT_EQ(p->bio_ms(1), 800.0f);
    EXPECT_FLOAT_EQ(p->phu_plt(1), 1500.0f);
    EXPECT_FLOAT_EQ(p->biomix(1), 0.3f);
    EXPECT_FLOAT_EQ(p->cn2(1), 77.0f);
    EXPECT_FLOAT_EQ(p->usle_p(1), 0.6f);
    EXPECT_FLOAT_EQ(p->bio_min(1), 1500.0f);
    EXPECT_FLOAT_EQ(p->filterw(1), 5.0f);
    EXPECT_FLOAT_EQ(p->trapeff(1), 0.367f * std::pow(5.0f, 0.2967f));
    EXPECT_FLOAT_EQ(p->fsred(1), 0.655f);
    EXPECT_EQ(p->iurban(1), 0);
    EXPECT_EQ(p->irrsc(1), 2);
    EXPECT_EQ(p->irrno(1), 3);
    EXPECT_FLOAT_EQ(p->flowmin(1), 0.4f);
    EXPECT_FLOAT_EQ(p->divmax(1), 6.0f);
    EXPECT_FLOAT_EQ(p->flowfr(1), 0.7f);
    EXPECT_FLOAT_EQ(p->ddrain(1), 1200.0f);
    EXPECT_FLOAT_EQ(p->tdrain(1), 36.0f);
    EXPECT_FLOAT_EQ(p->gdrain(1), 48.0f);
    EXPECT_EQ(p->imp_trig(1), 0);

    // Initial cover plant 2 (harvest index below 1), then two plantings of 1.
    EXPECT_FLOAT_EQ(p->phuacc(1), 0.1f);
    EXPECT_EQ(p->icr(1), 1);
    EXPECT_EQ(p->curyr_mat(1), 10);
    EXPECT_FLOAT_EQ(p->tnylda(1), 350.0f * 0.02f * 15.0f);
    EXPECT_EQ(p->icrmx(1), 3);
    EXPECT_EQ(p->mcrhru(1), 3);
    EXPECT_EQ(p->idplrot(1, 1), 2);
    EXPECT_EQ(p->idplrot(2, 1), 1);
    EXPECT_EQ(p->idplrot(3, 1), 1);
    EXPECT_EQ(p->idplt(1), 1);

    // Pesticide 2 of the code-4 line is the first in use.
    EXPECT_EQ(p->hrupest(1), 1);
    EXPECT_EQ(p->npno(1), 2);
    EXPECT_EQ(p->nope(2), 1);
    EXPECT_EQ(p->npmx, 2);

    // The blank line ends the first year (a code-17 row with the trigger of
    // the harvest); the second year ends without a line, so a row is added.
    // Field 11 of row 1 is written "  45": two implied decimals. The
    // irrigation row takes its source and location from the header.
    ASSERT_EQ(p->nopmx(1), 9);
    expect_row(*p, 1, 1, {105, 0, 1, 1, 0, 3, 1800, 2.5f, 300, 0.45f, 2, 70.5f, 12345});
    expect_row(*p, 2, 1, {121, 0, 3, 1, 0, 0, 150, 0.25f, 0, 0, 0, 0, 0});
    expect_row(*p, 3, 1, {130, 0, 4, 2, 0, 0, 1.5f, 0.1f, 0, 0, 0, 0, 0});
    expect_row(*p, 4, 1, {152, 0, 2, 0, 2, 0, 25, 0.5f, 0.8f, 0.9f, 0, 0, 3});
    expect_row(*p, 5, 1, {288, 0, 5, 0, 0, 0, 75, 0.3f, 0.6f, 0, 0, 0, 0});
    expect_row(*p, 6, 1, {288, 0, 17, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    expect_row(*p, 7, 1, {0, 0.15f, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    expect_row(*p, 8, 1, {0, 1.2f, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    expect_row(*p, 9, 1, {0, 1.2f, 17, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

TEST(Readmgt, ZeroHeaderTakesDefaults) {
    TempProject tp("input/mgt");
    auto p = new_parm();
    p->ddrain_bsn = 900.0f;
    read_mgt(*p, kZero, 2);
    const int j = 2;
    struct Case {
        const char* name;
        float got, expected;
    } cases[] = {
        {"biomix", p->biomix(j), 0.2f},   {"cn2", p->cn2(j), 35.0f},
        {"usle_p", p->usle_p(j), 0.0f},   {"trapeff", p->trapeff(j), 0.0f},
        {"fsred", p->fsred(j), 1.0f},     {"flowfr", p->flowfr(j), 1.0f},
        {"ddrain", p->ddrain(j), 900.0f}, {"tdrain", p->tdrain(j), 24.0f},
        {"gdrain", p->gdrain(j), 96.0f},  {"phuacc", p->phuacc(j), 0.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.got, c.expected) << c.name;
    EXPECT_EQ(p->iurban(j), 0);  // urban code 1 without a land type
    EXPECT_EQ(p->irrsc(j), 5);
    EXPECT_EQ(p->irrno(j), j);
    EXPECT_EQ(p->icrmx(j), 0);
    EXPECT_EQ(p->icr(j), 0);
    EXPECT_EQ(p->nopmx(j), 0);
    EXPECT_EQ(p->npmx, 1);
    EXPECT_FALSE(p->units.is_open(109));
}

TEST(Readmgt, NoTileDrainWithoutBasinDepth) {
    TempProject tp("input/mgt");
    auto p = new_parm();
    read_mgt(*p, kZero);
    EXPECT_FLOAT_EQ(p->ddrain(1), 0.0f);
    EXPECT_FLOAT_EQ(p->tdrain(1), 0.0f);
    EXPECT_FLOAT_EQ(p->gdrain(1), 0.0f);
}

// One header line of full.mgt changed, and the value it gives.
TEST(Readmgt, HeaderLimitsAndUrbanCurveNumber) {
    struct Case {
        int line;
        const char* text;
        int urban;  // urban land type of line 17 (urban code 1)
        float fimp;
        const char* name;
        float expected;
    };
    const float t30 = std::min(1.0f, 0.367f * std::pow(30.0f, 0.2967f));
    const Case cases[] = {
        {11, "25.0", 0, 0, "cn2", 35.0f},
        {11, "110.0", 0, 0, "cn2", 98.0f},
        {12, "-0.5", 0, 0, "usle_p", 0.0f},
        {12, "1.5", 0, 0, "usle_p", 1.0f},
        {14, "30.0", 0, 0, "fsred", 0.0f},
        {14, "30.0", 0, 0, "trapeff", t30},
        {14, "-2.0", 0, 0, "trapeff", 0.0f},
        {10, "-1.0", 0, 0, "biomix", 0.2f},
        // partly connected impervious area: 77 + 21 x 0.2 x (1 - 0.1 / 0.4)
        {11, "77.0", 1, 0.2f, "cn2", 80.15f},
        {11, "77.0", 1, 0.5f, "cn2", 87.5f},
        {11, "25.0", 1, 0.5f, "cn2", 66.5f},
        {11, "77.0", 1, 0.0f, "cn2", 77.0f},
    };
    TempProject tp("input/mgt");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " from line " + std::to_string(c.line) + " = " + c.text);
        write_schedule(kFull, {});
        TempProject::set_line(kTest, c.line, c.text);
        if (c.urban > 0) {
            TempProject::set_line(kTest, 16, "1");
            TempProject::set_line(kTest, 17, std::to_string(c.urban));
        }
        auto p = new_parm();
        p->fimp(1) = c.fimp;
        read_mgt(*p, kTest);
        const std::string n = c.name;
        const float got = n == "cn2"       ? p->cn2(1)
                          : n == "usle_p"  ? p->usle_p(1)
                          : n == "fsred"   ? p->fsred(1)
                          : n == "biomix"  ? p->biomix(1)
                                           : p->trapeff(1);
        EXPECT_NEAR(got, c.expected, 1e-4f);
        EXPECT_FALSE(std::isnan(p->cn2(1)));
    }
}

TEST(Readmgt, InitialCoverWithHighHarvestIndex) {
    TempProject tp("input/mgt");
    auto p = new_parm();
    p->hvsti(2) = 1.2f;
    read_mgt(*p, kFull);
    EXPECT_FLOAT_EQ(p->tnylda(1), 1000.0f * 0.02f * 15.0f);
}

TEST(Readmgt, EndsOfTheRotationYear) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<int> codes;
    };
    const std::string plant = row(4, 15, 0, 1, 1);
    const std::string kill = row(10, 1, 0, 5);
    const std::string end17 = row(12, 31, 0, 17);
    const Case cases[] = {
        {"header only", {}, {}},
        {"ends with a planting", {plant}, {1, 17}},
        {"ends with code 17", {plant, kill, end17}, {1, 5, 17}},
        {"code 0 first", {"", "   "}, {}},
        {"two years by code 0", {plant, kill, "", plant, kill, ""}, {1, 5, 17, 1, 5, 17}},
        {"two code-0 lines end it", {plant, kill, "", ""}, {1, 5, 17}},
        {"code 0 after code 17 ends it", {plant, end17, ""}, {1, 17}},
        {"code 17 then more", {plant, end17, plant}, {1, 17, 1, 17}},
    };
    TempProject tp("input/mgt");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write_schedule(kZero, c.rows);
        SmallCounts counts = mgt_counts();
        counts.iopera = 8;
        auto p = new_parm(counts);
        read_mgt(*p, kTest);
        EXPECT_EQ(codes(*p), c.codes);
        EXPECT_FALSE(p->units.is_open(109));
    }
}

TEST(Readmgt, EndOfYearRowsCarryTheTriggerBeforeThem) {
    TempProject tp("input/mgt");
    write_schedule(kZero, {row(4, 15, 0, 1, 1), row(0, 0, 0.8f, 5), "", row(0, 0, 0.1f, 1, 2),
                           row(3, 1, 0, 5), ""});
    auto p = new_parm();
    read_mgt(*p, kTest);
    ASSERT_EQ(p->nopmx(1), 6);
    EXPECT_EQ(p->mgtop(3, 1), 17);
    EXPECT_EQ(p->idop(3, 1), 0);
    EXPECT_FLOAT_EQ(p->phu_op(3, 1), 0.8f);
    EXPECT_EQ(p->mgtop(6, 1), 17);
    EXPECT_EQ(p->idop(6, 1), 60);  // 1 March in a 365-day count
    EXPECT_FLOAT_EQ(p->phu_op(6, 1), 0.0f);
    EXPECT_EQ(p->icrmx(1), 2);
    EXPECT_EQ(p->idplrot(2, 1), 2);
}

TEST(Readmgt, IrrigationRowsTakeTheHeaderSource) {
    TempProject tp("input/mgt");
    write_schedule(kZero, {row(6, 1, 0, 2, 0, 0, 0, 20), row(6, 2, 0, 10, 0, -1, 0, 0.9f),
                           row(6, 3, 0, 2, 0, 1, 0, 20, 0, 0, 0, 0, 0, 7), row(12, 31, 0, 17)});
    SmallCounts c = mgt_counts();
    c.mch = 8;  // the third row irrigates from reach 7
    auto p = new_parm(c);
    read_mgt(*p, kTest, 2);
    ASSERT_EQ(p->nopmx(2), 4);
    EXPECT_EQ(p->mgt2iop(1, 2), 5);
    EXPECT_FLOAT_EQ(p->mgt10iop(1, 2), 2.0f);
    EXPECT_EQ(p->mgt2iop(2, 2), 5);
    EXPECT_FLOAT_EQ(p->mgt10iop(2, 2), 2.0f);
    EXPECT_EQ(p->mgt2iop(3, 2), 1);
    EXPECT_FLOAT_EQ(p->mgt10iop(3, 2), 7.0f);
}

TEST(Readmgt, UnreadableScheduleFieldKeepsTheFieldsBeforeIt) {
    TempProject tp("input/mgt");
    std::string bad = row(5, 1, 0, 3, 1, 0, 0, 150, 0.25f, 1, 0.5f, 1, 1, 9);
    bad.replace(44, 6, "   abc");  // field 9
    write_schedule(kZero, {bad, row(12, 31, 0, 17)});
    auto p = new_parm();
    read_mgt(*p, kTest);
    ASSERT_EQ(p->nopmx(1), 2);
    expect_row(*p, 1, 1, {121, 0, 3, 1, 0, 0, 150, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(p->mgtop(2, 1), 17);
}

TEST(Readmgt, PesticidesInUseRegisteredOnceAcrossHrus) {
    TempProject tp("input/mgt");
    write_schedule(kZero, {row(5, 1, 0, 15, 1), row(5, 2, 0, 4, 2), row(5, 3, 0, 4, 1),
                           row(12, 31, 0, 17)});
    auto p = new_parm();
    read_mgt(*p, kFull, 1);  // pesticide 2
    read_mgt(*p, kTest, 2);  // pesticides 1 and 2
    EXPECT_EQ(p->hrupest(1), 1);
    EXPECT_EQ(p->hrupest(2), 1);
    EXPECT_EQ(p->npmx, 3);
    EXPECT_EQ(p->npno(1), 2);
    EXPECT_EQ(p->npno(2), 1);
    EXPECT_EQ(p->nope(2), 1);
    EXPECT_EQ(p->nope(1), 2);
}

// ---- input errors --------------------------------------------------------

using ReadmgtDeathTest = ::testing::Test;

TEST(ReadmgtDeathTest, HeaderErrorsNameTheUnitAndFile) {
    TempProject tp("input/mgt");
    auto p = new_parm();
    write_schedule(kFull, {});
    TempProject::keep_lines(kTest, 20);
    EXPECT_EXIT(read_mgt(*p, kTest), ::testing::ExitedWithCode(1),
                "unit 109.*test.mgt.*end of file after line 20");
    write_schedule(kFull, {});
    TempProject::set_line(kTest, 11, "abc");
    EXPECT_EXIT(read_mgt(*p, kTest), ::testing::ExitedWithCode(1),
                "unit 109.*test.mgt.*line 11.*abc");
    EXPECT_EXIT(read_mgt(*p, "none.mgt"), ::testing::ExitedWithCode(1),
                "unit 109.*none.mgt.*does not exist");
}

TEST(ReadmgtDeathTest, ScheduleLongerThanItsTable) {
    TempProject tp("input/mgt");
    SmallCounts c = mgt_counts();
    c.iopera = 3;
    // Three rows fit; the end-of-year row after them does not.
    write_schedule(kZero, {row(4, 15, 0, 1, 1), row(5, 1, 0, 5), row(6, 1, 0, 1, 1)});
    auto p = new_parm(c);
    EXPECT_EXIT(read_mgt(*p, kTest), ::testing::ExitedWithCode(1),
                "test.mgt.*line 33.*management schedule needs more than the 3 rows");
    write_schedule(kZero, {row(4, 15, 0, 1, 1), row(5, 1, 0, 5), row(6, 1, 0, 17),
                           row(6, 2, 0, 1, 1)});
    EXPECT_EXIT(read_mgt(*p, kTest), ::testing::ExitedWithCode(1),
                "test.mgt.*line 34.*needs more than the 3 rows");
}

// The schedule lines `rows` after the header of zeros, with header line
// `header_line` (0: none) set to `header_text`: reading it must end the run
// with `message`.
void expect_schedule_refused(const std::vector<std::string>& rows, int header_line, const char* header_text,
                             const char* message) {
    SCOPED_TRACE(message);
    write_schedule(kZero, rows);
    if (header_line > 0) TempProject::set_line(kTest, header_line, header_text);
    auto p = new_parm();
    EXPECT_EXIT(read_mgt(*p, kTest), ::testing::ExitedWithCode(1), std::string("unit 109.*test.mgt.*") + message);
}

// The files the master file names first, as its reader notes them, with
// the lines of file.cio that name them.
void note_master_files(Parm& p) {
    p.basin_files.create("basin_files", 10);
    const std::pair<BasinFile, const char*> files[] = {
        {BasinFile::fig, "fig.fig"},   {BasinFile::basin, "basins.bsn"}, {BasinFile::plant, "crop.dat"},
        {BasinFile::till, "till.dat"}, {BasinFile::pest, "pest.dat"},    {BasinFile::fert, "fert.dat"},
        {BasinFile::urban, "town.dat"}};
    const int lines[] = {7, 47, 49, 50, 51, 52, 53};
    for (int k = 0; k < 7; ++k) note_basin_file(p, files[k].first, files[k].second, lines[k]);
}

TEST(ReadmgtDeathTest, NumbersOutsideTheirTables) {
    struct Case {
        std::vector<std::string> rows;
        int header_line;  // 0: none changed
        const char* header_text;
        const char* message;
    };
    const Case cases[] = {
        {{row(4, 15, 0, 1, 3)}, 0, "", "line 31: plant number 3 is outside 1..2"},
        {{row(4, 15, 0, 3, 0)}, 0, "", "line 31: fertilizer number 0 is outside 1..1"},
        {{row(4, 15, 0, 14, 5, 2)}, 0, "", "line 31: fertilizer number 2 is outside 1..1"},
        {{row(4, 15, 0, 4, 0)}, 0, "", "line 31: pesticide number 0 is outside 1..2"},
        {{row(4, 15, 0, 15, 3)}, 0, "", "line 31: pesticide number 3 is outside 1..2"},
        {{row(4, 15, 0, 6, 2)}, 0, "", "line 31: tillage number 2 is outside 1..1"},
        {{row(1, 1, 0, 5), row(13, 1, 0, 5)}, 0, "", "line 32: month 13 is outside 0..12"},
        {{}, 2, "-99999", "line 2: management code NMGT -99999 is outside 0..9999"},
        {{}, 2, "10000", "line 2: management code NMGT 10000 is outside 0..9999"},
        {{}, 4, "1", "plant number of the initial land cover 0 is outside 1..2"},
        {{}, 17, "2", "urban land type 2 is outside 1..1"},
        {{}, 19, "7", "line 19: irrigation source code 7 is outside 1..5"},
        {{row(6, 1, 0, 2, 0, 1, 0, 25.0f, 0, 0, 0, 0, 0, 4)}, 0, "", "line 31: irrigation source reach 4 is outside 1..2"},
        {{row(6, 1, 0, 2, 0, 2, 0, 25.0f, 0, 0, 0, 0, 0, 4)}, 0, "", "line 31: irrigation source reservoir 4 is outside 1..3"},
        {{row(6, 1, 0, 10, 0, 6)}, 0, "", "line 31: irrigation source code 6 is outside 1..5"},
        {{row(4, 15, 0, 1, 1), row(5, 1, 0, -3)}, 0, "", "line 32: operation code -3 is not an operation"},
        {{"", row(4, 15, 0, 1, 1)}, 0, "", "line 32: a schedule line after the end of the schedule"},
        {{row(4, 15, 0, 1, 1), "", "", row(5, 1, 0, 5)}, 0, "", "line 34: a schedule line after the end"},
        {{row(4, 15, 0, 1, 1), row(12, 31, 0, 17), "", row(5, 1, 0, 5)}, 0, "", "line 34: a schedule line after"},
        {{row(1, 1, 0, 1, 1), row(2, 1, 0, 1, 1), row(3, 1, 0, 1, 1), row(4, 1, 0, 1, 1)},
         0, "", "line 34: more plantings than the rotation table holds \\(3\\)"},
    };
    TempProject tp("input/mgt");
    for (const auto& c : cases) expect_schedule_refused(c.rows, c.header_line, c.header_text, c.message);
}

// A dated row must give a day of its month (of a year of 366 days); a row
// without a month runs by heat units and its day is not looked at.
TEST(ReadmgtDeathTest, ADatedRowOnADayItsMonthHasNotEndsTheRun) {
    const struct {
        int month, day;
        const char* message;
    } cases[] = {
        {1, 32, "line 32: day 32 is outside 1..31, the days of month 1"},
        {4, 31, "line 32: day 31 is outside 1..30, the days of month 4"},
        {2, 30, "line 32: day 30 is outside 1..29, the days of month 2"},
        {5, 0, "line 32: day 0 is outside 1..31, the days of month 5"},
        {11, -1, "line 32: day -1 is outside 1..30, the days of month 11"},
    };
    TempProject tp("input/mgt");
    for (const auto& c : cases) expect_schedule_refused({row(1, 1, 0, 8), row(c.month, c.day, 0, 8)}, 0, "", c.message);
}

TEST(Readmgt, DatesAndHeatUnitRowsThatAreTaken) {
    TempProject tp("input/mgt");
    write_schedule(kZero, {row(2, 29, 0, 8), row(3, 1, 0, 8), row(12, 31, 0, 8), row(0, 45, 0.5f, 8),
                           row(0, 0, 0.9f, 8)});
    auto p = new_parm();
    read_mgt(*p, kTest);
    const int want[] = {60, 60, 365, 0, 0};  // 29 February and 1 March are one day of the year
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(p->idop(n, 1), want[n - 1]) << "row " << n;
    EXPECT_FLOAT_EQ(p->phu_op(4, 1), 0.5f);
}

// While the subbasins are read the routing command file is open: a source
// beyond the reaches it holds names that file too, where the count comes
// from.
TEST(ReadmgtDeathTest, SourceBeyondTheNetworkNamesTheRoutingCommandFile) {
    TempProject tp("input/mgt");
    write_schedule(kZero, {row(6, 1, 0, 2, 0, 1, 0, 25.0f, 0, 0, 0, 0, 0, 4)});
    TempProject::write("net.fig", {"subbasin       1     1     1     0     0"});
    auto p = new_parm();
    p->units.open_read(102, "net.fig");
    EXPECT_EXIT(read_mgt(*p, kTest), ::testing::ExitedWithCode(1),
                "test.mgt.*line 31: irrigation source reach 4 is outside 1..2, the reaches of the routing "
                "command file \"net.fig\"");
}

// A header value or a real field of a schedule line outside its bounds ends
// the run naming the file, the line, the variable and the value; the bounds
// of a schedule field are those of its operation.
TEST(ReadmgtDeathTest, ValuesOutsideTheirBoundsEndTheRun) {
    const std::string plant = row(4, 15, 0, 1, 1);
    const std::string fert = row(5, 1, 0, 3, 1);
    const std::string irrigate = row(6, 1, 0, 2);
    const std::string kill = row(9, 1, 0, 8);
    const std::string graze = row(7, 1, 0, 9, 10, 1);
    struct Case {
        int header_line;  // 0: none changed
        const char* header_text;
        std::vector<std::string> rows;
        const char* message;
    };
    const Case cases[] = {
        {6, "1e38", {}, "line 6: LAI_INIT 1e\\+38 is outside 0 to 100"},
        {7, "-99999", {}, "line 7: BIO_INIT -99999 is outside 0 to 1e\\+08"},
        {22, "-1e38", {}, "line 22: DIVMAX -1e\\+38 is outside -1e\\+06 to 1e\\+06"},
        {23, "2.0", {}, "line 23: FLOWFR 2 is above 1"},
        {25, "99999999999999999999", {}, "line 25: DDRAIN 1e\\+20 is above 1e\\+05"},
        {0, "", {plant, with_field(fert, 32, 12, "-1.0e38")}, "line 32: FRT_KG -1e\\+38 is outside 0 to 1e\\+06"},
        {0, "", {with_field(plant, 45, 6, "1.0e38")}, "line 31: LAI_INIT 1e\\+38 is above 100"},
        {0, "", {with_field(irrigate, 64, 4, "9.99")}, "line 31: IRR_SQ 9\\.99 is outside 0 to 1"},
        {0, "", {with_field(plant, 8, 8, "-1.0")}, "line 31: HUSC -1 is outside 0 to 100"},
        {0, "", {plant, with_field(kill, 52, 11, "NaN")}, "line 32: MGT6 nan is not a finite number"},
        {0, "", {plant, with_field(graze, 52, 11, "99999999999")}, "line 32: MANURE_KG 1e\\+06 is above 10000"},
        {0, "", {plant, with_field(graze, 52, 11, "NaN")}, "line 32: MANURE_KG nan is not a finite number"},
        {0, "", {plant, with_field(graze, 32, 12, "99940.0")}, "line 32: BIO_EAT 99940 is outside 0 to 10000"},
    };
    TempProject tp("input/mgt");
    for (const auto& c : cases) expect_schedule_refused(c.rows, c.header_line, c.header_text, c.message);
}

// Values that a default or a limit replaces are taken however far out of
// range they lie, in the header and in the fields of an operation; so are
// the fields that an operation leaves unused at or below a threshold.
TEST(Readmgt, ValuesThatTakeTheirDefaultsOrLimitsAreNotRefused) {
    TempProject tp("input/mgt");
    const std::string plant = with_field(row(4, 15, 0, 1, 1), 32, 12, "-1.0e30");      // heat units: 1700
    const std::string irrigate = with_field(row(6, 1, 0, 2), 52, 11, "-1.0e30");      // efficiency: 1
    const std::string auto_irr = with_field(row(6, 2, 0, 10), 45, 6, "1.0e30");       // efficiency: 1
    // No initial cover, no harvest index target, no biomass target.
    const std::string replant =
        with_field(with_field(with_field(row(4, 20, 0, 1, 1), 45, 6, "-1.e30"), 64, 4, "-1.0"), 69, 6, "-1.e30");
    const std::string fill = with_field(row(6, 5, 0, 2), 32, 12, "-10000.0");     // the profile's fill
    const std::string on_surface = with_field(row(6, 6, 0, 4, 1, 0, 0, 1.0f), 45, 6, "-1.e30");
    const std::string kill = with_field(row(9, 1, 0, 5), 52, 11, "-1.0e30");      // stover share: HI_OVR's
    const std::string harvest = with_field(with_field(row(9, 2, 0, 7), 45, 6, "-1.e30"), 52, 11, "-1.0e30");
    const std::string unarmed = with_field(row(5, 1, 0, 11), 32, 12, "-1.0e30");  // no automatic fertiliser
    write_schedule(kFull, {plant, irrigate, auto_irr, replant, fill, on_surface, kill, harvest, unarmed});
    const std::pair<int, const char*> header[] = {
        {10, "-1e30"}, {11, "1e30"}, {12, "-1e30"}, {14, "-1e30"}, {23, "-1e30"}, {25, "-1e30"},
    };
    for (const auto& [line, text] : header) TempProject::set_line(kTest, line, text);
    SmallCounts counts = mgt_counts();
    counts.iopera = 10;
    auto p = new_parm(counts);
    p->ddrain_bsn = 900.0f;
    read_mgt(*p, kTest);
    struct Case { const char* name; float got, expected; };
    const Case cases[] = {
        {"biomix", p->biomix(1), 0.2f}, {"cn2", p->cn2(1), 98.0f},   {"usle_p", p->usle_p(1), 0.0f},
        {"trapeff", p->trapeff(1), 0.0f}, {"fsred", p->fsred(1), 1.0f}, {"flowfr", p->flowfr(1), 1.0f},
        {"ddrain", p->ddrain(1), 900.0f},
        {"plant heat units", p->mgt4op(1, 1), -1.0e30f},
        {"irrigation efficiency", p->mgt6op(2, 1), -1.0e30f},
        {"automatic irrigation efficiency", p->mgt5op(3, 1), 1.0e30f},
        {"LAI_INIT", p->mgt5op(4, 1), -1.0e30f},
        {"HI_TARG", p->mgt7op(4, 1), -1.0f},
        {"BIO_TARG", p->mgt8op(4, 1), -1.0e30f},
        {"IRR_AMT", p->mgt4op(5, 1), -10000.0f},
        {"PST_DEP", p->mgt5op(6, 1), -1.0e30f},
        {"FRAC_HARVK", p->mgt6op(7, 1), -1.0e30f},
        {"HI_BMS", p->mgt5op(8, 1), -1.0e30f},
        {"HI_RSD", p->mgt6op(8, 1), -1.0e30f},
        {"AUTO_NSTRS", p->mgt4op(9, 1), -1.0e30f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.got, c.expected) << c.name;
    EXPECT_EQ(p->nopmx(1), 10);
}

// A plant entry that cannot be used ends the run only where an HRU uses it:
// as its initial land cover (growing or not) or in a planting row. The
// message names the user (file and the line holding the number), the plant
// and its database line.
TEST(ReadmgtDeathTest, UnusablePlantEndsTheRunWhereItIsUsed) {
    TempProject tp("input/mgt");
    const auto with_unusable_plant = [] {
        auto p = new_parm();
        p->cpnm(2) = "ALFA";
        p->unusable_plants.push_back({2, 6, "plant.dat", "the values of its leaf-area curve give no curve"});
        return p;
    };
    const char* use = "plant 2 \\(ALFA\\), whose entry at line 6 of the plant growth database \"plant\\.dat\" cannot be "
                      "used: the values of its leaf-area curve give no curve";
    EXPECT_EXIT(read_mgt(*with_unusable_plant(), kFull), ::testing::ExitedWithCode(1),
                std::string("unit 109, file \"full\\.mgt\", line 5: the initial land cover is ") + use);
    write_schedule(kZero, {row(4, 15, 0, 1, 1), row(6, 1, 0, 1, 2)});
    EXPECT_EXIT(read_mgt(*with_unusable_plant(), kTest), ::testing::ExitedWithCode(1),
                std::string("unit 109, file \"test\\.mgt\", line 32: the planting is ") + use);
    // Not growing, but still the HRU's cover.
    write_schedule(kZero, {});
    TempProject::set_line(kTest, 4, "0");
    TempProject::set_line(kTest, 5, "2");
    EXPECT_EXIT(read_mgt(*with_unusable_plant(), kTest), ::testing::ExitedWithCode(1),
                std::string("test\\.mgt\", line 5: the initial land cover is ") + use);
    // An HRU that never uses it reads as usual.
    write_schedule(kZero, {row(4, 15, 0, 1, 1), row(10, 1, 0, 5)});
    auto p = with_unusable_plant();
    read_mgt(*p, kTest);
    EXPECT_EQ(p->idplt(1), 1);
}

TEST(ReadmgtDeathTest, UrbanLandTypeMissingFromTheDatabase) {
    // Type 1 fits the table but its entry was never read (no solids
    // capacity): its build-up would divide 0 by 0.
    TempProject tp("input/mgt");
    write_schedule(kZero, {});
    TempProject::set_line(kTest, 17, "1");
    auto p = new_parm();
    p->dirtmx(1) = 0.0f;
    EXPECT_EXIT(read_mgt(*p, kTest), ::testing::ExitedWithCode(1),
                "unit 109.*test.mgt.*urban land type 1 is not in the urban database");
    // With the master file's files noted, the database is named: an entry
    // numbered 0 ends it early.
    note_master_files(*p);
    EXPECT_EXIT(read_mgt(*p, kTest), ::testing::ExitedWithCode(1),
                "line 17: urban land type 1 is not in the urban database \"town\\.dat\" \\(file\\.cio line 53\\)");
}

// A database number beyond the entries read names the database as the
// master file named it, and the line that named it, since an entry
// numbered 0 there ends it early.
TEST(ReadmgtDeathTest, NumbersBeyondADatabaseNameIt) {
    const std::pair<std::string, const char*> cases[] = {
        {row(4, 15, 0, 1, 3), "plant number 3 is outside 1..2, the entries of the plant growth database \"crop.dat\" "
                              "\\(file.cio line 49\\)"},
        {row(4, 15, 0, 3, 2), "fertilizer number 2 is outside 1..1, the entries of the fertilizer database \"fert.dat\" "
                              "\\(file.cio line 52\\)"},
        {row(7, 1, 0, 9, 10, 6, 0, 40.0f, 10.0f, 20.0f),
         "manure fertilizer number 6 is outside 1..1, the entries of the fertilizer database \"fert.dat\" "
         "\\(file.cio line 52\\)"},
        {row(4, 15, 0, 4, 3), "pesticide number 3 is outside 1..2, the entries of the pesticide database \"pest.dat\" "
                              "\\(file.cio line 51\\)"},
        {row(4, 15, 0, 6, 2), "tillage number 2 is outside 1..1, the entries of the tillage database \"till.dat\" "
                              "\\(file.cio line 50\\)"},
    };
    TempProject tp("input/mgt");
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(message);
        write_schedule(kZero, {line});
        auto p = new_parm();
        note_master_files(*p);
        EXPECT_EXIT(read_mgt(*p, kTest), ::testing::ExitedWithCode(1), std::string("line 31: ") + message);
    }
}

// The plant and urban land type numbers of the header are told at the
// lines that hold them, with the database and its line of file.cio.
TEST(ReadmgtDeathTest, HeaderNumbersAreToldAtTheirLines) {
    const struct {
        int line;
        const char* value;
        const char* message;
    } cases[] = {
        {5, "9",
         "line 5: the plant number of the initial land cover 9 is outside 1..2, the entries of the plant growth "
         "database \"crop\\.dat\" \\(file\\.cio line 49\\)"},
        {17, "4",
         "line 17: urban land type 4 is outside 1..1, the entries of the urban database \"town\\.dat\" "
         "\\(file\\.cio line 53\\)"},
    };
    TempProject tp("input/mgt");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        write_schedule(kZero, {row(4, 15, 0, 1, 1)});
        TempProject::set_line(kTest, 4, "1");
        TempProject::set_line(kTest, c.line, c.value);
        auto p = new_parm();
        note_master_files(*p);
        EXPECT_EXIT(read_mgt(*p, kTest), ::testing::ExitedWithCode(1), std::string("test\\.mgt\", ") + c.message);
    }
}

// A plant number of the tables that no entry of the plant database gave
// (an entry number below 1 ended the file before it, or the file numbers
// its entries otherwise) is refused where a cover or a planting uses it,
// naming the database; a plant it holds reads as usual.
TEST(ReadmgtDeathTest, APlantTheDatabaseDoesNotHoldIsRefused) {
    TempProject tp("input/mgt");
    const auto held = [](int end_line) {
        auto p = new_parm();
        note_master_files(*p);
        p->plant_entries.read = true;
        p->plant_entries.numbers = {1};
        p->plant_entries.end_line = end_line;
        p->plant_entries.end_number = end_line > 0 ? -2 : 0;
        return p;
    };
    const char* db = "is not in the plant growth database \"crop\\.dat\" \\(file\\.cio line 49\\)";
    const char* ended = ", whose entries end at line 6 with an entry numbered -2 \\(a number below 1 ends the database\\)";
    const char* holes = ": none of its entries has that number";
    // A planting of plant 2, and plant 2 as the cover, growing or not.
    write_schedule(kZero, {row(4, 15, 0, 1, 1), row(5, 15, 0, 1, 2)});
    EXPECT_EXIT(read_mgt(*held(6), kTest), ::testing::ExitedWithCode(1),
                std::string("test\\.mgt\", line 32: plant number 2 ") + db + ended);
    EXPECT_EXIT(read_mgt(*held(0), kTest), ::testing::ExitedWithCode(1),
                std::string("test\\.mgt\", line 32: plant number 2 ") + db + holes);
    for (const char* igro : {"1", "0"}) {
        write_schedule(kZero, {});
        TempProject::set_line(kTest, 4, igro);
        TempProject::set_line(kTest, 5, "2");
        EXPECT_EXIT(read_mgt(*held(6), kTest), ::testing::ExitedWithCode(1),
                    std::string("test\\.mgt\", line 5: the plant number of the initial land cover 2 ") + db + ended)
            << "IGRO " << igro;
    }
    write_schedule(kZero, {row(4, 15, 0, 1, 1)});
    TempProject::set_line(kTest, 4, "1");
    TempProject::set_line(kTest, 5, "1");
    auto p = held(6);
    read_mgt(*p, kTest);
    EXPECT_EQ(p->idplt(1), 1);
    EXPECT_EQ(p->nopmx(1), 2);
}

// A first schedule line that cannot be read, read up to its faulty value,
// has no operation and so ends the schedule: the value is told at its line
// when schedule lines follow. With nothing after it the schedule just ends.
TEST(ReadmgtDeathTest, AnUnreadableLineThatEndsTheScheduleIsToldAtItsLine) {
    const std::string good = row(4, 15, 0, 1, 1);
    const struct {
        std::vector<std::string> rows;
        const char* message;
    } cases[] = {
        {{with(good, 2, " x"), good}, "line 31: cannot read \"x\" \\(columns 2-3, the month\\) as an integer"},
        {{with(good, 5, "1."), good}, "line 31: cannot read \"1\\.\" \\(columns 5-6, the day\\) as an integer"},
        {{with(good, 8, "    0.0x"), good}, "line 31: cannot read \"0\\.0x\" \\(columns 8-15, HUSC\\) as a real number"},
        {{with(good, 17, " *"), "", good}, "line 31: cannot read \"\\*\" \\(columns 17-18, MGT_OP\\) as an integer"},
        // After an end-of-year line as well.
        {{good, row(0, 0, 0, 0), with(good, 17, "ab"), good},
         "line 33: cannot read \"ab\" \\(columns 17-18, MGT_OP\\) as an integer"},
    };
    TempProject tp("input/mgt");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        write_schedule(kZero, c.rows);
        EXPECT_EXIT(read_mgt(*new_parm(), kTest), ::testing::ExitedWithCode(1),
                    std::string("unit 109.*test\\.mgt.*") + c.message +
                        ": read up to it, the line has no operation and ends the schedule, and line [0-9]+ after it "
                        "would be lost");
    }
    write_schedule(kZero, {with(good, 2, " x"), "", "  "});
    auto p = new_parm();
    read_mgt(*p, kTest);
    EXPECT_EQ(p->nopmx(1), 0);
}

// A line read up to a field it cannot read ("1.5" where an integer goes)
// that leaves its operation without the database number it needs is told
// as such at its line: the number was never given, it is not a number 0
// outside the database. Where no number is lost the line is taken with the
// fields before the faulty one, as any unreadable line.
TEST(ReadmgtDeathTest, AnUnreadableDatabaseNumberIsToldAtItsLine) {
    const struct {
        std::vector<std::string> rows;
        const char* message;
    } cases[] = {
        {{with(row(4, 15, 0, 6, 1), 20, " 1.5")}, "line 31: cannot read \"1\\.5\" \\(columns 20-23, MGT1I\\) as an "
                                                  "integer: read up to it, the line gives no tillage number"},
        {{with(row(4, 15, 0, 1, 1), 20, "   x")}, "line 31: cannot read \"x\" \\(columns 20-23, MGT1I\\) as an "
                                                  "integer: read up to it, the line gives no plant number"},
        {{row(4, 15, 0, 1, 1), with(row(5, 1, 0, 3, 1, 0, 0, 150), 20, "  1.")},
         "line 32: cannot read \"1\\.\" \\(columns 20-23, MGT1I\\) as an integer: read up to it, the line gives no "
         "fertilizer number"},
        {{with(row(5, 1, 0, 4, 1, 0, 0, 2), 20, "2e0 ")}, "line 31: .*MGT1I.*gives no pesticide number"},
        {{with(row(5, 1, 0, 15, 1, 10, 1, 2), 20, "1.0 ")}, "line 31: .*MGT1I.*gives no pesticide number"},
        {{with(row(5, 1, 0, 14, 10, 1, 1, 20), 25, "1.5")},
         "line 31: cannot read \"1\\.5\" \\(columns 25-27, MGT2I\\) as an integer: read up to it, the line gives no "
         "fertilizer number"},
    };
    TempProject tp("input/mgt");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        write_schedule(kZero, c.rows);
        EXPECT_EXIT(read_mgt(*new_parm(), kTest), ::testing::ExitedWithCode(1),
                    std::string("unit 109.*test\\.mgt.*") + c.message);
    }

    // A tillage whose curve number cannot be read, a grazing whose manure
    // fertilizer cannot (nor what follows it, so it leaves no manure), an
    // irrigation whose source code cannot: taken with the fields before.
    write_schedule(kZero, {with(row(4, 15, 0, 6, 1, 0, 0, 77), 32, "        7x.0"),
                           with(row(6, 1, 0, 9, 10, 1, 0, 40.0f, 10.0f, 20.0f), 25, "1.5"),
                           with(row(7, 1, 0, 2, 0, 1, 0, 25.0f), 25, " 1."), row(12, 31, 0, 17)});
    auto p = new_parm();
    read_mgt(*p, kTest);
    ASSERT_EQ(p->nopmx(1), 4);
    expect_row(*p, 1, 1, {105, 0, 6, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    expect_row(*p, 2, 1, {152, 0, 9, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(p->mgtop(3, 1), 2);
    EXPECT_EQ(p->mgt2iop(3, 1), 5);  // the header's source (none given: 5)
    EXPECT_FLOAT_EQ(p->mgt4op(3, 1), 0.0f);
}

TEST(ReadmgtDeathTest, MorePesticidesThanTheTablesHold) {
    TempProject tp("input/mgt");
    SmallCounts c = mgt_counts();
    c.mpdb = 3;
    c.mpst = 2;
    write_schedule(kZero, {row(5, 1, 0, 4, 1), row(5, 2, 0, 4, 2), row(5, 3, 0, 4, 3)});
    auto p = new_parm(c);
    EXPECT_EXIT(read_mgt(*p, kTest), ::testing::ExitedWithCode(1),
                "line 33: more pesticides in use than the 2 the pesticide tables hold");
}

}  // namespace
}  // namespace zelk
