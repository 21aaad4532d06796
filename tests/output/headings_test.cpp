// Column titles and the headings of the result files: the title tables and
// column positions, the title block, the column lines by icalen, iprint,
// isproj and iwtr, the pesticide heading with few and many pesticides, the
// practice headings, and the selection lists (all columns, a chosen few,
// and each refused list).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "headings_fixture.h"
#include "output/header.h"
#include "output/headout.h"
#include "state/parm.h"

namespace zelk {
namespace {

using headings_test::Files;
using headings_test::OutputRun;
using headings_test::tail;
using headings_test::title_block;

// The golden title lines: 1 HRU, 2 subbasin, 3 reach, 4 reservoir, 5 impoundment.
std::string titles(int table) {
    std::ifstream f(std::string(ZELK_TEST_DATA) + "/column_titles.txt");
    int n = 0;
    for (std::string l; std::getline(f, l);) {
        if (!l.empty() && l[0] == '#') continue;
        if (++n == table) return l;
    }
    ADD_FAILURE() << "no title line " << table;
    return {};
}

const std::string kHruPrefix = "LULC  HRU       GIS  SUB  MGT  MON   AREAkm2";
const std::string kHruCalendarPrefix = "LULC  HRU       GIS  SUB  MGT MO DA   YR   AREAkm2";
const std::string kSubPrefix = "       SUB      GIS  MON   AREAkm2";
const std::string kSubCalendarPrefix = "       SUB      GIS  MO DA  YR   AREAkm2";
const std::string kRchPrefix = "       RCH      GIS   MON     AREAkm2";
const std::string kRchCalendarPrefix = "       RCH      GIS  MO DA   YR     AREAkm2";
const std::string kRchSubdailyPrefix = "       RCH      GIS   DAY   DET     AREAkm2";
const std::string kRsvPrefix = "           RES  MON";

// The title block, two empty lines and the column line.
std::vector<std::string> headed(const std::string& columns) {
    auto l = title_block();
    l.insert(l.end(), {"", "", columns});
    return l;
}

TEST(Header, TitleTablesAndColumnPositions) {
    OutputRun run;
    Parm& p = run.p();
    header(p);
    // Titles stand at the start of their 13-character element; the blank
    // tail of the element follows.
    EXPECT_EQ(p.heds(67).view(), "  BACTPct    ");
    EXPECT_EQ(p.heds(68).view(), "  BACTLPct   ");
    EXPECT_EQ(p.hedb(17).view(), "LATNO3kg/h   ");
    EXPECT_EQ(p.hedr(43).view(), "     TOT Nkg ");
    EXPECT_EQ(p.hedrsv(41).view(), "PSTCNCBmg/m3 ");
    EXPECT_EQ(p.hedwtr(37).view(), "  POT_SAha   ");
    // Entry k is first + step (k - 1): 43 + 10 * 77 = 813, 35 + 10 * 21 =
    // 245, 38 + 12 * 46 = 590, 38 + 12 * 61 = 770, 38 + 12 * 40 = 518.
    EXPECT_EQ(p.icols(1), 43);
    EXPECT_EQ(p.icols(78), 813);
    EXPECT_EQ(p.icolb(1), 35);
    EXPECT_EQ(p.icolb(22), 245);
    EXPECT_EQ(p.icolr(47), 590);
    EXPECT_EQ(p.icolr(62), 770);
    EXPECT_EQ(p.icolrsv(41), 518);
}

// The example of a start time: line 2 holds the date at 105-114 and the
// time at 120-127 of the title block.
TEST(Headout, TitleBlockAndColumnLinesOfEveryFile) {
    OutputRun run;
    headout(run.p());
    EXPECT_EQ(run.lines("output.hru"), headed(kHruPrefix + titles(1)));
    EXPECT_EQ(run.lines("output.sub"), headed(kSubPrefix + titles(2)));
    EXPECT_EQ(run.lines("output.rch"), headed(kRchPrefix + titles(3)));
    EXPECT_EQ(run.lines("output.rsv"), headed(kRsvPrefix + titles(4)));
    // No pesticide table, no impoundment table, no twins.
    EXPECT_TRUE(run.lines("output.pst").empty());
    EXPECT_FALSE(std::ifstream("output.wtr").good());
    EXPECT_FALSE(std::ifstream("output2.hru").good());
}

TEST(Headout, ColumnLinesByCalendarSwitch) {
    struct Case {
        int icalen;
        std::string hru, sub, rch;  // "" = title block only
    };
    const Case cases[] = {
        {0, kHruPrefix + titles(1), kSubPrefix + titles(2), kRchPrefix + titles(3)},
        {1, kHruCalendarPrefix + titles(1), kSubCalendarPrefix + titles(2),
         kRchCalendarPrefix + titles(3)},
        {2, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("icalen " + std::to_string(c.icalen));
        OutputRun run;
        run.p().icalen = c.icalen;
        run.p().iprint = 1;
        headout(run.p());
        EXPECT_EQ(run.lines("output.hru"), c.hru.empty() ? title_block() : headed(c.hru));
        EXPECT_EQ(run.lines("output.sub"), c.sub.empty() ? title_block() : headed(c.sub));
        EXPECT_EQ(run.lines("output.rch"), c.rch.empty() ? title_block() : headed(c.rch));
        // The reservoir line does not follow the calendar switch.
        EXPECT_EQ(run.lines("output.rsv"), headed(kRsvPrefix + titles(4)));
    }
}

// With sub-daily reach rows the line holds 45 titles; the 46th goes on after
// two further empty lines, behind the prefix again. icalen 2 does not stop it.
TEST(Headout, SubdailyReachLineWrapsItsLastTitle) {
    OutputRun run;
    run.p().iprint = 3;
    run.p().icalen = 2;
    headout(run.p());
    const std::string all = titles(3);
    auto expect = headed(kRchSubdailyPrefix + all.substr(0, 45 * 12));
    expect.insert(expect.end(), {"", "", kRchSubdailyPrefix + "    WTMPdegc"});
    EXPECT_EQ(run.lines("output.rch"), expect);
}

TEST(Headout, SecondPassTwinsUseThePlainLayouts) {
    Files f;
    f.twins = true;
    for (const int icalen : {0, 1}) {
        SCOPED_TRACE("icalen " + std::to_string(icalen));
        OutputRun run(SmallCounts{}, f);
        run.p().isproj = 1;
        run.p().icalen = icalen;
        run.p().iprint = icalen == 1 ? 1 : 3;
        headout(run.p());
        EXPECT_EQ(run.lines("output2.hru"), headed(kHruPrefix + titles(1)));
        EXPECT_EQ(run.lines("output2.rch"), headed(kRchPrefix + titles(3)));
        EXPECT_EQ(run.lines("output2.rsv"), headed(kRsvPrefix + titles(4)));
        EXPECT_EQ(run.lines("output.hru"),
                  headed((icalen == 1 ? kHruCalendarPrefix : kHruPrefix) + titles(1)));
    }
}

TEST(Headout, ImpoundmentTableTakesTheHruPrefix) {
    Files f;
    f.impound = true;
    OutputRun run(SmallCounts{}, f);
    run.p().iwtr = 1;
    headout(run.p());
    const auto l = run.lines("output.wtr");
    EXPECT_EQ(l, headed(kHruPrefix + titles(5)));
    // 40 titles of 10 columns after the 44 of the prefix.
    ASSERT_EQ(l.size(), 9u);
    EXPECT_EQ(l[8].size(), 44u + 400u);
}

TEST(Headout, PesticideHeading) {
    // Without a pesticide in use the three lines hold their prefixes only;
    // iprp 2 writes the heading as 1 does.
    {
        OutputRun run;
        run.p().iprp = 2;
        run.p().npmx = 0;
        headout(run.p());
        auto expect = title_block();
        expect.insert(expect.end(), {"Pesticide loadings to main channel by HRU", "",
                                     "Pesticide #", "Pesticide name:      ",
                                     "    GISnum YEAR MON"});
        EXPECT_EQ(run.lines("output.pst"), expect);
    }
    // Two pesticides, database records 5 and 12, each heading two columns:
    // 18 blanks, I3, one blank; A16 and one blank; 7X then A26 and 8X. A
    // move after the last field adds nothing.
    {
        SmallCounts c;
        c.mpst = 3;
        OutputRun run(c);
        Parm& p = run.p();
        p.iprp = 1;
        p.npmx = 2;
        p.npno(1) = 5;
        p.npno(2) = 12;
        p.pname(5) = "ATRAZINE";
        p.pname(12) = "2,4-D AMINE SALTS";  // 17 characters: cut to 16
        headout(p);
        const auto l = tail(run.lines("output.pst"), 6);
        const std::string b18(18, ' ');
        const std::vector<std::string> expect = {
            "Pesticide loadings to main channel by HRU",
            "",
            "Pesticide #" + b18 + "  5 " + b18 + "  5 " + b18 + " 12 " + b18 + " 12",
            "Pesticide name:      ATRAZINE         ATRAZINE         2,4-D AMINE SALT "
            "2,4-D AMINE SALT",
            "    GISnum YEAR MON       SOLUBLE mg       SORBED mg        SOLUBLE mg       "
            "SORBED mg",
        };
        EXPECT_EQ(l, expect);
    }
}

// 126 pesticides: 252 number and name fields, two more than a line's 250;
// the last pesticide's two fields go on in a new line without the prefix.
// The column line holds 125 pesticides and the 126th goes on alone.
TEST(Headout, PesticideHeadingWithMoreThan125Pesticides) {
    SmallCounts c;
    c.mpst = 127;
    OutputRun run(c);
    Parm& p = run.p();
    p.iprp = 1;
    p.npmx = 126;
    for (int j = 1; j <= 126; ++j) {
        p.npno(j) = j;
        p.pname(j) = "PEST" + std::to_string(j);
    }
    headout(p);
    const auto l = tail(run.lines("output.pst"), 8);
    ASSERT_EQ(l.size(), 6u);
    const std::string b18(18, ' ');
    // Pesticide j takes fields 2j - 1 and 2j: field 250 is pesticide 125.
    EXPECT_EQ(l[0].size(), 11u + 250u * 22u - 1u);
    EXPECT_EQ(l[0].substr(11 + 249 * 22), b18 + "125");
    EXPECT_EQ(l[1], b18 + "126 " + b18 + "126");
    EXPECT_EQ(l[2].size(), 21u + 250u * 17u - 1u);
    EXPECT_EQ(l[2].substr(21 + 248 * 17), "PEST125          PEST125         ");
    EXPECT_EQ(l[3], "PEST126          PEST126         ");
    // 4 + 15 + 7 columns, then 125 fields of 26 and 8 blanks (the last 8X
    // adds nothing).
    EXPECT_EQ(l[4].size(), 26u + 124u * 34u + 26u);
    EXPECT_EQ(l[5], "SOLUBLE mg       SORBED mg");
}

TEST(Headout, PracticeFiles) {
    OutputRun run;
    headout(run.p());
    const std::string dashes30(30, '-');
    EXPECT_EQ(run.lines("bmp-sedfil.out"),
              (std::vector<std::string>{
                  "SED-FIL Basins output",
                  // The first 170 of 175 characters: the last rule keeps 25 dashes.
                  dashes30 + "   ---------------------- Sedimentation Pond " +
                      std::string(26, '-') + "   " + std::string(28, '-') + " Sand Filter " +
                      std::string(25, '-'),
                  "  year   day  time   sub SFnum   inflw(m3)  outflw(m3)  bypass(m3)   sedin(kg)"
                  "  sedout(kg) sbypass(kg)   inflw(m3)  outflw(m3)  bypass(m3)   sedin(kg)"
                  "  sedout(kg) sbypass(kg)"}));
    EXPECT_EQ(run.lines("bmp-ri.out"),
              (std::vector<std::string>{
                  "Retention-Irrigation ",
                  "  year   day  time   sub RInum   inflw(m3) qbypass(m3)  pmpflw(m3)   sedin(kg)"
                  " sbypass(kg)  pmpsed(kg)"}));
}

TEST(Headout, ChosenColumnsInListOrder) {
    struct Case {
        std::vector<int> reach, sub, hru;
        std::string rch_line, sub_line, hru_line;
    };
    const Case cases[] = {
        {{2, 6}, {17}, {67, 68},
         kRchPrefix + " FLOW_OUTcms SED_OUTtons", kSubPrefix + "LATNO3kg/h",
         kHruPrefix + "  BACTPct   BACTLPct"},
        {{6, 2}, {16, 20, 21}, {69, 70, 69},
         kRchPrefix + " SED_OUTtons FLOW_OUTcms", kSubPrefix + " LAT Q(mm)CBODU mg/L DOXQ mg/L",
         kHruPrefix + " WTAB CLIm WTAB SOLm WTAB CLIm"},
        // Reach values 47 to 62 are legal and have no title: a blank field.
        {{43, 47, 44}, {22}, {78},
         kRchPrefix + "     TOT Nkg" + std::string(12, ' ') + "     TOT Pkg",
         kSubPrefix + " TNO3kg/ha", kHruPrefix + " LATQCNTmm"},
    };
    for (const Case& c : cases) {
        OutputRun run;
        Parm& p = run.p();
        auto choose = [](Array1<int>& list, int& count, const std::vector<int>& v) {
            for (std::size_t k = 0; k < v.size(); ++k) list(static_cast<int>(k) + 1) = v[k];
            count = static_cast<int>(v.size());
        };
        choose(p.ipdvar, p.itotr, c.reach);
        choose(p.ipdvab, p.itotb, c.sub);
        choose(p.ipdvas, p.itots, c.hru);
        headout(p);
        EXPECT_EQ(run.lines("output.rch"), headed(c.rch_line));
        EXPECT_EQ(run.lines("output.sub"), headed(c.sub_line));
        EXPECT_EQ(run.lines("output.hru"), headed(c.hru_line));
    }
}

// A list with a first entry of 0 selects every column whatever follows.
TEST(Headout, FirstEntryZeroSelectsEverything) {
    OutputRun run;
    run.p().ipdvab(2) = 5;
    run.p().itotb = 1;
    headout(run.p());
    EXPECT_EQ(run.lines("output.sub"), headed(kSubPrefix + titles(2)));
}

TEST(CheckSelections, RefusedLists) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* what;
        std::vector<int> list;
        int count;
        int which;  // 1 reach, 2 subbasin, 3 HRU values, 4 HRUs
        const char* message;
    };
    const Case cases[] = {
        {"zero between positive HRU entries", {3, 0, 5}, 2, 3,
         "file\\.cio line 69: HRU output variables: entry 2 is 0 between positive entries"},
        {"negative between positive reach entries", {1, -4, 2}, 2, 1,
         "file\\.cio line 65: Reach output variables: entry 2 is -4"},
        {"HRU value beyond 78", {1, 79}, 2, 3,
         "file\\.cio line 69: HRU output variables: entry 2 is 79, but the HRU output values "
         "are numbered 1 to 78"},
        {"subbasin value beyond 22", {23}, 1, 2,
         "file\\.cio line 67: Subbasin output variables: entry 1 is 23.*1 to 22"},
        {"reach value beyond 62", {63}, 1, 1,
         "file\\.cio line 65: Reach output variables: entry 1 is 63.*1 to 62"},
        {"HRU beyond the project's HRUs", {1, 3}, 2, 4,
         "file\\.cio line 71: HRU data to be printed: entry 2 is 3, but the HRUs of the "
         "project are numbered 1 to 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OutputRun run;
        Parm& p = run.p();
        Array1<int>* lists[] = {&p.ipdvar, &p.ipdvab, &p.ipdvas, &p.ipdhru};
        int* counts[] = {&p.itotr, &p.itotb, &p.itots, &p.itoth};
        for (std::size_t k = 0; k < c.list.size(); ++k)
            (*lists[c.which - 1])(static_cast<int>(k) + 1) = c.list[k];
        *counts[c.which - 1] = c.count;
        EXPECT_EXIT(headout(p), ::testing::ExitedWithCode(1), c.message);
    }
}

TEST(CheckSelections, AcceptedLists) {
    OutputRun run;
    Parm& p = run.p();
    // Trailing zeros and negatives past the count, reach values up to 62,
    // every HRU of the project.
    p.ipdvar(1) = 62;
    p.ipdvar(2) = 47;
    p.ipdvar(3) = -1;
    p.itotr = 2;
    p.ipdhru(1) = 2;
    p.ipdhru(2) = 1;
    p.itoth = 2;
    p.ipdvas(1) = 78;
    p.itots = 1;
    check_selections(p);
    SUCCEED();
}

}  // namespace
}  // namespace zelk
