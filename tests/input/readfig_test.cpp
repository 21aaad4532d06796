// Routing command file reader: the command table of a file holding every
// command code, field by field, with the files each command opens, the
// drainage areas, the record stems, the transfer line and the save
// headings; the second-pass layout, comments, flags and the ends of the
// list; and the runs that the file's names and numbers end.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "input/input.h"
#include "input/unit_map.h"
#include "land/random.h"
#include "startup_fixture.h"

namespace zelk {
namespace {

using startup_test::make_parm;
using startup_test::TempProject;
using ::testing::ExitedWithCode;

constexpr const char* kFig = "fig.fig";

SmallCounts fig_counts() {
    SmallCounts c;
    c.mhru = 1;   // the subbasins of the file have no HRUs
    c.msub = 2;
    c.mch = 3;    // one more than the route commands
    c.mres = 1;
    c.mhyd = 30;
    c.mru = 2;
    c.mrech = 2;
    c.mquib = 1;
    c.myr = 4;
    c.mtran = 1;
    c.nsave = 3;
    return c;
}

std::unique_ptr<Parm> fig_parm(const SmallCounts& c = fig_counts()) {
    auto p = make_parm(c);
    p->nbyr = 2;
    p->iyr = 2001;
    p->idaf = 60;
    gcycl(*p);
    const char* words[] = {"A fi", "xtur", "e wa", "ters", "hed "};
    for (int k = 0; k < 5; ++k) p->title(k + 1) = words[k];
    return p;
}

void read_fig(Parm& p, const std::string& file = kFig) {
    p.units.open_read(102, file);
    readfig(p);
}

std::string command(const std::string& name, int code, int ihout, int inum1 = 0, int inum2 = 0,
                    int inum3 = 0) {
    char b[64];
    std::snprintf(b, sizeof b, "%-10s%6d%6d%6d%6d%6d", name.c_str(), code, ihout, inum1, inum2, inum3);
    return b;
}

// A command line with its real argument (columns 41-46, as written),
// fourth and fifth numbers.
std::string command_with(const std::string& line, const std::string& rnum1, int inum4 = 0, int inum5 = 0) {
    char b[96];
    std::snprintf(b, sizeof b, "%s%6s%9d%3d", line.c_str(), rnum1.c_str(), inum4, inum5);
    return b;
}

std::string names(const std::string& a, const std::string& b = "") {
    char l[64];
    std::snprintf(l, sizeof l, "          %-13s%s", a.c_str(), b.c_str());
    return l;
}

struct Entry {
    int icode, ihout, inum1, inum2, inum3;
    float rnum1;
    int inum4, inum5, inum6, inum7, inum8;
};

// The fixture's commands, as the table must hold them (comment lines take no
// entry; the route's third number 0 becomes its reach number).
const Entry kTable[] = {
    {1, 1, 1, 0, 0, 0.0f, 101, 0, 0, 0, 1},    // subbasin 1
    {1, 2, 2, 0, 0, 0.0f, 102, 0, 0, 0, 1},    // subbasin 2
    {2, 3, 1, 1, 1, 0.0f, 0, 0, 0, 0, 1},      // route reach 1
    {5, 4, 3, 2, 0, 0.0f, 0, 0, 0, 0, 1},      // add
    {2, 5, 2, 4, 2, 0.25f, 0, 0, 0, 0, 1},     // route reach 2: "   250" is 0.250
    {3, 6, 1, 5, 0, 0.0f, 0, 0, 0, 0, 1},      // reservoir 1
    {4, 2, 1, 0, 1, 0.5f, 1, 3, 0, 0, 1},      // transfer
    {6, 7, 2, 0, 0, 1.5f, 0, 0, 0, 0, 1},      // hourly records
    {7, 8, 1, 0, 0, 2.0f, 0, 0, 0, 0, 1},      // monthly records
    {8, 9, 1, 0, 0, 2.5f, 0, 0, 0, 0, 1},      // yearly records
    {9, 4, 2, 0, 1, 0.0f, 0, 0, 0, 0, 1},      // save 2, dated heading
    {10, 10, 1, 0, 0, 3.0f, 0, 0, 0, 0, 1},    // daily records
    {11, 11, 1, 0, 0, 3.5f, 0, 0, 0, 0, 1},    // constant records
    {12, 12, 11, 0, 0, 1.5f, 0, 0, 0, 0, 1},   // structure
    {13, 13, 1, 0, 0, 0.0f, 0, 0, 0, 0, 1},    // quib
    {14, 12, 3, 1, 0, 0.0f, 0, 0, 0, 0, 1},    // saveconc 3
    {15, 14, 0, 0, 0, 0.0f, 0, 0, 0, 0, 1},
    {16, 15, 0, 0, 0, 0.0f, 0, 0, 0, 0, 1},
    {17, 16, 1, 1, 0, 2.5f, 0, 0, 0, 0, 1},    // routing unit 1 of subbasin 1
    {18, 17, 1, 16, 1, 0.8f, 0, 2, 1, 1, 0},   // landscape routing, flags "  1  1  0"
    {9, 17, 1, 0, 0, 0.0f, 0, 0, 0, 0, 1},     // save 1, titled heading
    {9, 17, 11, 0, 0, 0.0f, 0, 0, 0, 0, 1},    // save 11: no file
    {0, 0, 0, 0, 0, 0.0f, 0, 0, 0, 0, 1},      // finish; the subbasin after it is never read
};

std::string file_text(const std::string& name) { return TempProject::text(name); }

TEST(Readfig, EveryCommandCodeIntoTheTable) {
    TempProject tp("input/fig");
    auto p = fig_parm();
    read_fig(*p);
    const Parm& q = *p;

    constexpr int n = static_cast<int>(std::size(kTable));
    ASSERT_EQ(q.mhyd_bsn, n);
    EXPECT_EQ(q.idum, n);
    for (int k = 1; k <= n; ++k) {
        const Entry& e = kTable[k - 1];
        SCOPED_TRACE("entry " + std::to_string(k));
        EXPECT_EQ(q.icodes(k), e.icode);
        EXPECT_EQ(q.ihouts(k), e.ihout);
        EXPECT_EQ(q.inum1s(k), e.inum1);
        EXPECT_EQ(q.inum2s(k), e.inum2);
        EXPECT_EQ(q.inum3s(k), e.inum3);
        EXPECT_FLOAT_EQ(q.rnum1s(k), e.rnum1);
        EXPECT_EQ(q.inum4s(k), e.inum4);
        EXPECT_EQ(q.inum5s(k), e.inum5);
        EXPECT_EQ(q.inum6s(k), e.inum6);
        EXPECT_EQ(q.inum7s(k), e.inum7);
        EXPECT_EQ(q.inum8s(k), e.inum8);
    }
    EXPECT_EQ(q.icodes(n + 1), 0);  // nothing after the finish line

    // Objects counted and numbered.
    EXPECT_EQ(q.subtot, 2);
    EXPECT_EQ(q.nrch, 2);
    EXPECT_EQ(q.nres, 1);
    EXPECT_EQ(q.nhru, 0);
    EXPECT_EQ(q.subgis(1), 101);
    EXPECT_EQ(q.subgis(2), 102);
    EXPECT_EQ(q.subed(1), 101);
    EXPECT_EQ(q.subed(2), 102);
    EXPECT_FLOAT_EQ(q.sub_km(2), 3.0f);
    EXPECT_FLOAT_EQ(q.ch_w(2, 1), 9.5f);     // reach 1 file read
    EXPECT_FLOAT_EQ(q.rs1(1), 1.0f);        // and its water-quality file
    EXPECT_FLOAT_EQ(q.ch_w(2, 2), 14.0f);   // reach 2, no water-quality file: defaults
    EXPECT_FLOAT_EQ(q.rk1(2), 1.71f);
    EXPECT_EQ(q.res_sub(1), 2);             // reservoir file read
    EXPECT_FLOAT_EQ(q.chlar(1), 1.0f);      // no lake file: the defaults
    EXPECT_FLOAT_EQ(q.lkpst_rea(1), 0.007f);

    // Drainage areas, km2, worked by hand: subbasins 5 and 3; a route passes
    // on its inflow location's area (1: 5; 4: 5 + 3 = 8); the reservoir and
    // the records leave theirs at 0; the routing unit gives its 2.5 and the
    // landscape route passes on that of location 16.
    const float area[] = {5.0f, 3.0f, 5.0f, 8.0f, 8.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                          0.0f, 0.0f, 0.0f, 0.0f, 2.5f, 2.5f};
    for (int loc = 1; loc <= 17; ++loc) EXPECT_FLOAT_EQ(q.subdr_km(loc), area[loc - 1]) << "location " << loc;
    EXPECT_FLOAT_EQ(q.daru_km(1, 1), 2.5f);
    // ru_a = 2.5 km2 x 100 / 120 m of overland slope length.
    EXPECT_NEAR(q.ru_a(1, 1), 2.0833f, 1.0e-4f);

    // Record file stems as written, cut at the "." and at 10 characters.
    EXPECT_EQ(q.recmonps(8), "PointSourc");
    EXPECT_EQ(q.reccnstps(11), "Const");
    EXPECT_TRUE(q.recmonps(11).blank());
    // The record tables were read: 1500 m3 x (1 + 0.05) in the first month.
    EXPECT_FLOAT_EQ(q.flomon(1, 1, 1), 1575.0f);
    EXPECT_FLOAT_EQ(q.floyr(1, 2), 1650.0f);
    EXPECT_FLOAT_EQ(q.sedcnst(1), 0.35f);

    // The transfer line at transfer number 3.
    EXPECT_EQ(q.mo_transb(3), 3);
    EXPECT_EQ(q.mo_transe(3), 10);
    EXPECT_EQ(q.ih_tran(3), 6);

    // Record files left open past their headings, each on its own stream.
    struct Open {
        unit_map::UnitAddress a;
        int line;
    } open[] = {{unit_map::hourly_record(2), 6}, {unit_map::daily_record(1), 6}, {unit_map::quib_record(1), 9}};
    for (const Open& o : open) {
        ASSERT_TRUE(p->units.is_open(o.a.role, o.a.number)) << o.a.number;
        EXPECT_EQ(p->units.unit(o.a.role, o.a.number).line_number(), o.line) << o.a.number;
    }
    int day = 0, year = 0;
    p->units.unit(UnitRole::daily_record, 556).req_list(day, year);
    EXPECT_EQ(day, 1);
    EXPECT_EQ(year, 2001);
    // Input files read whole are closed, the routing file too.
    for (int u : {101, 102, 103, 104, 105, 106, 107, 108, 109, 113, 114}) EXPECT_FALSE(p->units.is_open(u)) << u;

    // Save and saveconc files with their headings; save 11 opens nothing.
    EXPECT_TRUE(p->units.is_open(UnitRole::save, 41));
    EXPECT_TRUE(p->units.is_open(UnitRole::save, 42));
    EXPECT_TRUE(p->units.is_open(UnitRole::save, 53));
    EXPECT_EQ(p->units.find(UnitRole::save, 51), nullptr);
    p->units.close_all();
    EXPECT_FALSE(std::filesystem::exists("save11.out"));
    // Day 60 of the leap-year table held during input: 29 February.
    EXPECT_EQ(file_text("save2.out"), "2001 229, Point Discharge File created with Save Comand\n");
    const std::string title = std::string("A fixture watershed ").append(60, ' ');
    const std::string blank80(80, ' ');
    EXPECT_EQ(file_text("save1.out"),
              title + "\n" + blank80 + "\n" + blank80 + "\n\n\n" +
                  " DAY YEAR HR   WATER m^3    SED tons     ORGN kg     ORGP kg    NO3-N kg    NH3-N kg "
                  "   NO2-N kg     MINP kg     CBOD kg    DISOX kg     CHLA kg   SOLPST mg   SORPST mg "
                  "    BACTP #    BACTLP # CMETAL#1 kg CMETAL#2 kg CMETAL#3 kg   TEMP degC \n");
    EXPECT_EQ(file_text("conc3.out"),
              title + "\n" + blank80 + "\n" + blank80 + "\n\n\n" +
                  " Year  Day Step  FLOWm^3/s    SEDmg/L   ORGNmg/L   ORGPmg/L    NO3mg/L    NH3mg/L    NO2mg/L"
                  "   MINPmg/L   CBODmg/L  DISOXmg/L   CHLAug/L SOLPSTmg/L SORPSTmg/L  BACTPct/L BACTLPct/L"
                  "CMETAL1mg/LCMETAL2mg/LCMETAL3mg/L   TEMPdegC\n");
}

// The second-pass layout: a five-column third number, an eight-column real,
// no transfer number and no flags (columns past 55 are not read).
TEST(Readfig, SecondPassLayout) {
    TempProject tp("input/fig");
    TempProject::write("p2.fig", {
        command("subbasin", 1, 3, 1),
        names("sub1.sub"),
        command("subbasin", 1, 2, 2),
        names("sub2.sub"),
        "add            5     4     3     2    1    12.5      77  1  1  1  0",
        "transfer       4     1     1     0    2     0.4       3",
        "             3  10   6",
        "finish         0",
    });
    auto p = fig_parm();
    p->isproj = 2;
    read_fig(*p, "p2.fig");
    ASSERT_EQ(p->mhyd_bsn, 5);
    EXPECT_EQ(p->inum3s(3), 1);
    EXPECT_FLOAT_EQ(p->rnum1s(3), 12.5f);
    EXPECT_EQ(p->inum4s(3), 77);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(p->inum5s(k), 0);
        EXPECT_EQ(p->inum6s(k), 0);
        EXPECT_EQ(p->inum7s(k), 0);
        EXPECT_EQ(p->inum8s(k), 1);
    }
    // The transfer line is read, but there is no transfer number to keep it at.
    EXPECT_EQ(p->inum3s(4), 2);
    for (int t = 1; t <= p->mo_transb.extent(1); ++t) EXPECT_EQ(p->mo_transb(t), 0);
}

// Flags count only as "  1" (and "  0" for the third); comment lines take
// no entry; a blank line or the end of the file ends the list (a blank line
// followed by nothing but blank lines, comments and notes).
TEST(Readfig, FlagsCommentsAndTheEndsOfTheList) {
    TempProject tp("input/fig");
    auto p = fig_parm();
    // The two subbasins write the locations that the adds read.
    const std::vector<std::string> subbasins = {command("subbasin", 1, 1, 1), names("sub1.sub"),
                                                command("subbasin", 1, 2, 2), names("sub2.sub")};
    const std::string add = command("add", 5, 4, 1, 2);
    std::vector<std::string> lines = subbasins;
    lines.insert(lines.end(), {"* first", add + "                  " + " 1 1    ", "*",
                               add + "                  " + "  1  1   ", add, "", "* a comment", "# a note", "  "});
    TempProject::write("t.fig", lines);
    read_fig(*p, "t.fig");
    ASSERT_EQ(p->mhyd_bsn, 6);  // five commands and the blank line, read as code 0
    EXPECT_EQ(p->inum6s(3), 0);
    EXPECT_EQ(p->inum7s(3), 0);
    EXPECT_EQ(p->inum8s(3), 1);
    EXPECT_EQ(p->inum6s(4), 1);
    EXPECT_EQ(p->inum7s(4), 1);
    EXPECT_EQ(p->inum8s(4), 1);  // blank third flag
    EXPECT_EQ(p->icodes(6), 0);
    EXPECT_FLOAT_EQ(p->subdr_km(6), 0.0f);

    // The file ends before a finish line: the table holds what was read and
    // no finish entry.
    auto e = fig_parm();
    lines = subbasins;
    lines.insert(lines.end(), {add, "* last"});
    TempProject::write("end.fig", lines);
    read_fig(*e, "end.fig");
    EXPECT_EQ(e->mhyd_bsn, 3);
    EXPECT_EQ(e->icodes(3), 5);
    EXPECT_FALSE(e->units.is_open(102));
}

using ReadfigDeathTest = ::testing::Test;

// A file whose list ends before its first command, at a blank line or at
// its end after nothing but comments, is a watershed of nothing: it is
// refused, naming the line of the master file that named it. A finish
// line as its first command says so on purpose and is read.
TEST(ReadfigDeathTest, AFileWithoutACommandIsRefused) {
    TempProject tp("input/fig");
    const char* blank = "the file holds no command: this blank line ends the commands before the first one";
    const struct {
        std::vector<std::string> lines;
        std::string message;
    } cases[] = {
        {{"", ""}, std::string("line 1: ") + blank},
        {{"* comment", "   ", command("finish", 0, 0)}, std::string("line 2: ") + blank},
        {{"* comment", "* another"}, "line 2: the file holds no command before its end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        TempProject::write("t.fig", c.lines);
        EXPECT_EXIT(
            {
                auto p = fig_parm();
                p->units.open_read(102, "t.fig", "file.cio line 7");
                readfig(*p);
            },
            ExitedWithCode(1), "unit 102, file \"t\\.fig\", " + c.message + " \\(named in file\\.cio line 7\\)");
    }
    // So does a note with blank code columns (such as "finish" without
    // its code) followed by no command.
    for (const std::vector<std::string>& lines : {std::vector<std::string>{"* comment", command("finish", 0, 0), ""},
                                                  std::vector<std::string>{"finish", "* comment", ""}}) {
        SCOPED_TRACE(lines[0]);
        TempProject::write("t.fig", lines);
        auto p = fig_parm();
        read_fig(*p, "t.fig");
        EXPECT_EQ(p->mhyd_bsn, 1);
        EXPECT_EQ(p->icodes(1), 0);
    }
}

// A line that ends the commands without being a finish line, a blank line
// or a note whose code columns 11-16 are blank, while a later line holds a
// command, would drop every command after it: the file is refused, naming
// both lines. After a finish line anything goes; after a blank line or a
// note, blank lines, comments, notes and a finish line (and anything after
// it).
TEST(ReadfigDeathTest, ALineThatEndsTheCommandsBeforeACommandIsRefused) {
    TempProject tp("input/fig");
    const std::vector<std::string> sub1 = {command("subbasin", 1, 1, 1), names("sub1.sub")};
    const std::string route = command("route", 2, 3, 1, 1);
    const char* blank = "this blank line ends the commands, as a finish line does, but line ";
    const char* note = "this line, whose code columns 11-16 are blank, ends the commands, as a finish line does, "
                       "but line ";
    const char* hint = " \\(a comment line begins with \"\\*\"\\)";
    const struct {
        std::vector<std::string> after;  // the lines after subbasin 1
        std::string message;
    } cases[] = {
        {{"", route, names("r1.rte")}, std::string("line 3: ") + blank + "4 after it holds a command"},
        {{"  \t ", "", "* a comment", "   ", route, names("r1.rte")},
         std::string("line 3: ") + blank + "7 after it holds a command"},
        {{"# reaches", route, names("r1.rte")}, std::string("line 3: ") + note + "4 after it holds a command" + hint},
        {{"finish", "", route, names("r1.rte")}, std::string("line 3: ") + note + "5 after it holds a command" + hint},
        // A later note, and a line whose code cannot be read (a file-name
        // line), hold no finish line.
        {{"", "# reaches", names("r1.rte")}, std::string("line 3: ") + blank + "5 after it holds a command"},
        {{"", command("route", -1, 3, 1, 1)}, std::string("line 3: ") + blank + "4 after it holds a command"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> lines = sub1;
        lines.insert(lines.end(), c.after.begin(), c.after.end());
        TempProject::write("t.fig", lines);
        EXPECT_EXIT(
            {
                auto p = fig_parm();
                p->units.open_read(102, "t.fig", "file.cio line 7");
                readfig(*p);
            },
            ExitedWithCode(1), "unit 102, file \"t\\.fig\", " + c.message + " \\(named in file\\.cio line 7\\)");
    }
    // Before the first command, the line that ends the commands is named
    // with the command after it.
    const struct {
        std::vector<std::string> lines;
        std::string message;
    } first[] = {
        {{"", command("subbasin", 1, 1, 1), names("sub1.sub")}, std::string("line 1: ") + blank + "2 after it holds a command"},
        {{"* comment", "# notes", "", "* more", command("subbasin", 1, 1, 1), names("sub1.sub")},
         std::string("line 2: ") + note + "5 after it holds a command" + hint},
    };
    for (const auto& c : first) {
        SCOPED_TRACE(c.message);
        TempProject::write("t.fig", c.lines);
        EXPECT_EXIT(read_fig(*fig_parm(), "t.fig"), ExitedWithCode(1), "unit 102, file \"t\\.fig\", " + c.message);
    }
}

TEST(Readfig, WhatFollowsTheEndOfTheCommandsIsNotRead) {
    TempProject tp("input/fig");
    const std::vector<std::string> sub1 = {command("subbasin", 1, 1, 1), names("sub1.sub")};
    const std::string route = command("route", 2, 3, 1, 1);
    const struct {
        const char* what;
        std::vector<std::string> after;  // the lines after subbasin 1
    } cases[] = {
        {"commands and text after a finish line",
         {command("finish", 0, 0), "", route, names("r1.rte"), "# notes", names("whatever")}},
        {"a blank line before the finish line", {"", "", command("finish", 0, 0), route, names("r1.rte")}},
        {"a note and comments after a blank line", {"", "* end", "# the end", "     "}},
        {"trailing blank lines", {"", "", "   "}},
        {"a note at the end", {"# the end"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = sub1;
        lines.insert(lines.end(), c.after.begin(), c.after.end());
        TempProject::write("t.fig", lines);
        auto p = fig_parm();
        read_fig(*p, "t.fig");
        EXPECT_EQ(p->mhyd_bsn, 2);
        EXPECT_EQ(p->icodes(2), 0);
        EXPECT_EQ(p->nrch, 0);
        EXPECT_FALSE(p->units.is_open(102));
    }
}

// Names: a required name that is blank or "*"; save names that are not plain
// names of the project folder, name an input file or a file already written.
TEST(ReadfigDeathTest, FileNames) {
    struct Case {
        std::vector<std::string> lines;
        const char* message;
    };
    // The saves save location 1, which the subbasin command before them writes.
    const std::string sub1 = command("subbasin", 1, 1, 1);
    const std::string save = command("save", 9, 1, 1);
    const Case cases[] = {
        {{command("subbasin", 1, 1, 1), names("*")}, "line 2: \"\\*\" is not a file name; the subbasin file must be named here"},
        {{command("route", 2, 3, 1, 1), names("", "r1.swq")}, "line 2: no reach file is named"},
        {{command("recday", 10, 3, 1), "*"}, "line 2: no daily record file is named"},
        {{sub1, names("sub1.sub"), save, names("out/s.out")},
         "line 4: save file \"out/s.out\" is not a plain file name in the project folder"},
        {{sub1, names("sub1.sub"), save, names("/tmp/s.out")}, "save file \"/tmp/s.out\" is not a plain file name"},
        {{sub1, names("sub1.sub"), save, names("..")}, "save file \"..\" is not a plain file name"},
        {{sub1, names("sub1.sub"), save, names("T.FIG")}, "line 4: save file \"t.fig\" is an input file of the project"},
        {{sub1, names("sub1.sub"), save, names("file.cio")}, "save file \"file.cio\" is an input file of the project"},
        {{sub1, names("sub1.sub"), save, names("s.out"), command("saveconc", 14, 1, 2), names("S.out")},
         "line 6: saveconc file \"s.out\" is already written by this run \\(unit 41\\)"},
        {{command("subbasin", 1, 1, 1), names("sub1.sub"), save, names("sta1.wgn")},
         "save file \"sta1.wgn\" is an input file of the project"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TempProject tp("input/fig");
        TempProject::write("t.fig", c.lines);
        EXPECT_EXIT(read_fig(*fig_parm(), "t.fig"), ExitedWithCode(1), std::string("unit 102.*t.fig.*") + c.message);
    }
    // A save file that names an input read later, by the network or by the
    // day loop, is refused before it is opened: the input stays as it was.
    {
        TempProject tp("input/fig");
        const std::string before = TempProject::text("sub2.sub");
        TempProject::write("t.fig", {command("subbasin", 1, 1, 1), names("sub1.sub"), command("save", 9, 1, 1),
                                     names("sub2.sub"), command("subbasin", 1, 2, 2), names("sub2.sub")});
        EXPECT_EXIT(read_fig(*fig_parm(), "t.fig"), ExitedWithCode(1),
                    "t.fig\", line 4: save file \"sub2.sub\" is an input file of the project");
        EXPECT_EQ(TempProject::text("sub2.sub"), before);
        TempProject::write("pcp1.pcp", {"measured precipitation"});
        TempProject::write("t.fig", {sub1, names("sub1.sub"), command("save", 9, 1, 1), names("Pcp1.pcp")});
        EXPECT_EXIT(
            {
                auto p = fig_parm();
                p->units.name_input("pcp1.pcp", "file.cio line 35");
                read_fig(*p, "t.fig");
            },
            ExitedWithCode(1),
            "line 4: save file \"pcp1.pcp\" is an input file of the project \\(named in file.cio line 35\\)");
        EXPECT_EQ(TempProject::text("pcp1.pcp"), "measured precipitation\n");
    }
    // A name that cannot be opened names the line that gave it, as a
    // missing file does.
    {
        TempProject tp("input/fig");
        std::filesystem::create_directory("dir.sub");
        TempProject::write("t.fig", {command("subbasin", 1, 1, 1), names("dir.sub")});
        EXPECT_EXIT(read_fig(*fig_parm(), "t.fig"), ExitedWithCode(1),
                    "unit 101, file \"dir.sub\": the name is a folder, not a file that can be read \\(named in "
                    "routing command file \"t.fig\", line 2\\)");
    }
    // A comment line in place of a file-name line is that line: its columns
    // 11-23 name a file, which does not exist.
    TempProject tp("input/fig");
    TempProject::write("t.fig", {command("recday", 10, 3, 1), "* a comment in place of the name"});
    EXPECT_EXIT(read_fig(*fig_parm(), "t.fig"), ExitedWithCode(1),
                "unit 556: file \"t in place of\" does not exist \\(named in routing command file \"t.fig\", line 2\\)");
}

// Numbers that index tables (counts of fig_counts: 2 subbasins, reaches
// 1..3, 1 reservoir, 30 locations, 2 routing units, 2 hourly files, one of
// each other record set, 100 transfers).
TEST(ReadfigDeathTest, NumbersOutsideTheirTables) {
    struct Case {
        std::vector<std::string> lines;
        const char* message;
    };
    const std::string transfer = command("transfer", 4, 1, 1, 0, 1);
    const Case cases[] = {
        {{command("subbasin", 1, 1, 3), names("sub1.sub")}, "line 1: subbasin number 3 is outside 1..2"},
        {{command("subbasin", 1, 31, 1), names("sub1.sub")}, "output location 31 is outside 1..30"},
        // The GIS number prints in 8 columns.
        {{command_with(command("subbasin", 1, 1, 1), "", 123456789), names("sub1.sub")},
         "line 1: GIS number of the subbasin 123456789 is outside 0..99999999"},
        {{command_with(command("subbasin", 1, 1, 1), "", -1), names("sub1.sub")},
         "line 1: GIS number of the subbasin -1 is outside 0..99999999"},
        {{command("subbasin", 1, 1, 1), names("sub1.sub"), command("subbasin", 1, 2, 1), names("sub1.sub")},
         "line 4: subbasin 1 has a subbasin command already"},
        // Subbasins take the shares of the watershed by their numbers 1 .. the
        // number of subbasin commands.
        {{command("subbasin", 1, 1, 2), names("sub2.sub"), command("finish", 0, 0)},
         "line 1: subbasin 2 is numbered beyond the 1 subbasin commands of the file"},
        {{command("route", 2, 3, 0, 1), names("r1.rte")}, "reach number 0 is outside 1..2"},
        // Reach 3 has reach tables, but no subbasin 3 to take the values of.
        {{command("route", 2, 3, 3, 1), names("r1.rte")},
         "line 1: reach number 3 is outside 1..2, a reach takes the number of its subbasin"},
        {{command("route", 2, 3, 1, 0), names("r1.rte")}, "inflow location 0 is outside 1..30"},
        {{command("route", 2, 3, 1, 1, -2), names("r1.rte")}, "subbasin number of the reach -2 is outside 1..3"},
        {{command("routres", 3, 3, 2, 1), names("res1.res")}, "reservoir number 2 is outside 1..1"},
        {{command("add", 5, 3, 1, 40)}, "second input location 40 is outside 1..30"},
        {{transfer + "                 0", "             1  12   2"}, "line 1: transfer number 0 is outside 1..100"},
        {{transfer + "               101", "             1  12   2"}, "transfer number 101 is outside 1..100"},
        {{command("transfer", 4, 2, 2, 0, 1) + "                 1", "             1  12   2"},
         "reservoir number 2 is outside 1..1"},
        {{transfer + "                 1", "             1  12  31"}, "line 2: location of the transfer 31 is outside 1..30"},
        {{transfer + "                 1", "            13  12   2"}, "line 2: first month of the transfer 13 is outside 0..12"},
        {{transfer + "                 1", "             1  -1   2"}, "line 2: last month of the transfer -1 is outside 0..12"},
        {{command("rechour", 6, 3, 3), names("hour2.dat")}, "hourly record file number 3 is outside 1..2"},
        {{command("recmon", 7, 3, 2), names("pointsource.m")}, "monthly record number 2 is outside 1..1"},
        {{command("recyear", 8, 3, 0), names("yr1.dat")}, "yearly record number 0 is outside 1..1"},
        {{command("recday", 10, 3, 2), names("day1.dat")}, "daily record file number 2 is outside 1..1"},
        {{command("reccnst", 11, 3, 2), names("const.dat")}, "constant record number 2 is outside 1..1"},
        {{command("quib", 13, 3, 2), names("quib1.dat")}, "quib file number 2 is outside 1..1"},
        {{command("structure", 12, 3, 31)}, "input location 31 is outside 1..30"},
        {{command("routeunit", 17, 3, 3, 1), names("ru1.ru")}, "routing unit number 3 is outside 1..2"},
        {{command("routeunit", 17, 3, 1, 3), names("ru1.ru")}, "subbasin number 3 is outside 1..2"},
        {{command("routels", 18, 3, 1, 1, 0)}, "subbasin number 0 is outside 1..2"},
        // The HRU shares are kept by unit: one unit number cannot serve two
        // subbasins.
        {{command("subbasin", 1, 1, 1), names("sub1.sub"), command("subbasin", 1, 2, 2), names("sub2.sub"),
          command("routeunit", 17, 3, 1, 1), names("ru1.ru"), command("routeunit", 17, 4, 1, 2), names("ru1.ru")},
         "line 8: routing unit 1 is given to subbasin 2 and to subbasin 1 before it"},
        // A landscape route before its routing unit has no slope length to
        // divide by.
        {{command("subbasin", 1, 1, 1), names("sub1.sub"), command("routels", 18, 3, 1, 1, 1)},
         "line 3: routing unit 1 of subbasin 1 has no overland slope length"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TempProject tp("input/fig");
        TempProject::write("t.fig", c.lines);
        EXPECT_EXIT(read_fig(*fig_parm(), "t.fig"), ExitedWithCode(1), std::string("unit 102.*t.fig.*") + c.message);
    }
}

// The water of a day moves through the table in file order: a command that
// reads a location no earlier command writes is refused at its line. (Before,
// such a table ran: an add reading a location that a later command writes
// fed yesterday's water back downstream, and a route reading a location
// nothing writes routed nothing.)
TEST(ReadfigDeathTest, ReadingALocationBeforeItIsWritten) {
    struct Case {
        std::vector<std::string> lines;
        const char* message;
    };
    const std::vector<std::string> sub1 = {command("subbasin", 1, 1, 1), names("sub1.sub")};
    const auto after_sub1 = [&](std::vector<std::string> more) {
        std::vector<std::string> l = sub1;
        l.insert(l.end(), more.begin(), more.end());
        return l;
    };
    const std::string transfer = command_with(command("transfer", 4, 1, 1, 0, 1), " 0.500", 1, 1);
    const Case cases[] = {
        // An add before the add that writes its input.
        {after_sub1({command("add", 5, 3, 1, 4), command("add", 5, 4, 1, 1)}),
         "line 3: add reads location 4, which no earlier command writes"},
        // A route whose inflow location nothing writes.
        {after_sub1({command("route", 2, 3, 1, 9), names("r1.rte", "r1.swq")}),
         "line 3: route reads location 9, which no earlier command writes"},
        // A record command after the route that reads it.
        {after_sub1({command("route", 2, 3, 1, 7), names("r1.rte"), command("reccnst", 11, 7, 1), names("const.dat")}),
         "line 3: route reads location 7"},
        // An add whose input is its own output, written by nothing before it.
        {after_sub1({command("add", 5, 3, 3, 1)}), "line 3: add reads location 3"},
        {after_sub1({command("routres", 3, 3, 1, 2), names("res1.res")}), "line 3: routres reads location 2"},
        {after_sub1({command("structure", 12, 3, 2)}), "line 3: structure reads location 2"},
        {after_sub1({command("routels", 18, 3, 1, 2, 1)}), "line 3: routels reads location 2"},
        // The save commands save what a location holds.
        {after_sub1({command("save", 9, 2, 1), names("s.out")}), "line 3: save reads location 2"},
        {after_sub1({command("saveconc", 14, 2, 1), names("c.out")}), "line 3: saveconc reads location 2"},
        // A transfer draws from the location of its transfer line.
        {after_sub1({transfer, "             5   9   2"}),
         "line 4: transfer reads location 2, which no earlier command writes"},
        // Neither a transfer (its first number is the source type) nor a
        // save writes a location.
        {after_sub1({command_with(command("transfer", 4, 2, 1, 0, 1), " 0.500", 1, 1), "             5   9   1",
                     command("add", 5, 3, 1, 2)}),
         "line 5: add reads location 2"},
        {after_sub1({command("save", 9, 1, 1), names("s.out"), command("add", 5, 3, 1, 1),
                     command("save", 9, 4, 2), names("t.out"), command("add", 5, 5, 4, 1)}),
         "line 6: save reads location 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TempProject tp("input/fig");
        TempProject::write("t.fig", c.lines);
        EXPECT_EXIT(read_fig(*fig_parm(), "t.fig"), ExitedWithCode(1), std::string("unit 102.*t.fig.*") + c.message);
    }
}

// What the order allows: inputs written before by any kind of writer, a
// transfer whose destination reach came before it (it receives the water on
// its next day), a location read twice, and save numbers without a file,
// which save nothing.
TEST(Readfig, CommandsReadingWhatEarlierCommandsWrote) {
    TempProject tp("input/fig");
    TempProject::write(
        "t.fig",
        {command("reccnst", 11, 7, 1), names("const.dat"), command("subbasin", 1, 1, 1), names("sub1.sub"),
         command("route", 2, 3, 1, 7), names("r1.rte"), command("add", 5, 4, 3, 1), command("add", 5, 5, 4, 4),
         command_with(command("transfer", 4, 1, 1, 0, 1), "5000.0", 2, 1), "             5   9   3",
         command("structure", 12, 6, 5), command("save", 9, 8, 11), names("s.out"),
         command("saveconc", 14, 8, 0), names("c.out"), command("save", 9, 6, 1), names("s.out"),
         command("finish", 0, 0)});
    auto p = fig_parm();
    read_fig(*p, "t.fig");
    EXPECT_EQ(p->mhyd_bsn, 11);
    EXPECT_EQ(p->ih_tran(1), 3);
    EXPECT_FLOAT_EQ(p->rnum1s(6), 5000.0f);  // an amount in m3 a day for rule 2, not a share
    EXPECT_TRUE(p->units.is_open(UnitRole::save, 41));
}

// A run whose first day is given as 0 or less starts on day 1, and so does
// the dated heading of a save file: 1 January, never a day 0.
TEST(Readfig, SaveHeadingOfARunStartingOnDayZeroIsTheFirstOfJanuary) {
    for (int idaf : {0, -5}) {
        SCOPED_TRACE(idaf);
        TempProject tp("input/fig");
        TempProject::write("t.fig", {command("subbasin", 1, 1, 1), names("sub1.sub"), command("save", 9, 1, 2, 0, 1),
                                     names("dated.out"), command("finish", 0, 0)});
        auto p = fig_parm();
        p->idaf = idaf;
        read_fig(*p, "t.fig");
        p->units.close_all();
        EXPECT_EQ(file_text("dated.out"), "2001 1 1, Point Discharge File created with Save Comand\n");
    }
}

// A transfer from a reservoir draws on the reservoir's store, not on a
// location: it may come before the reservoir's own command, and its
// transfer line may name the location that command writes later on.
TEST(Readfig, ATransferFromAReservoirBeforeTheReservoirReadsNoLocation) {
    TempProject tp("input/fig");
    TempProject::write("t.fig", {command("subbasin", 1, 1, 1), names("sub1.sub"),
                                 command_with(command("transfer", 4, 2, 1, 0, 1), " 0.500", 1, 1),
                                 "             5   9   3", command("routres", 3, 3, 1, 1), names("res1.res"),
                                 command("finish", 0, 0)});
    auto p = fig_parm();
    read_fig(*p, "t.fig");
    EXPECT_EQ(p->mhyd_bsn, 4);
    EXPECT_EQ(p->ih_tran(1), 3);
    EXPECT_EQ(p->icodes(3), 3);
}

// The real argument of a command line, by what it means for the command.
TEST(ReadfigDeathTest, RealArgumentOutsideItsBounds) {
    struct Case {
        std::vector<std::string> lines;
        const char* message;
    };
    const std::string sub1 = command("subbasin", 1, 1, 1);
    const Case cases[] = {
        {{sub1, names("sub1.sub"), command_with(command("route", 2, 3, 1, 1), " 1.500"), names("r1.rte")},
         "line 3: share of the inflow that passes by the reach 1.5 is outside 0 to 1"},
        {{sub1, names("sub1.sub"), command_with(command("route", 2, 3, 1, 1), "-0.200"), names("r1.rte")},
         "line 3: share of the inflow that passes by the reach -0.2 is outside 0 to 1"},
        {{command_with(command("transfer", 4, 1, 1, 0, 1), " 1.500", 1, 1), "             5   9   1"},
         "line 1: share of the water transferred 1.5 is outside 0 to 1"},
        {{command_with(command("transfer", 4, 1, 1, 0, 1), "-5.000", 3, 1), "             5   9   1"},
         "line 1: water transferred or kept, m3 a day -5 is outside 0 to 1e\\+12"},
        {{command_with(command("recday", 10, 3, 1), "-1.000"), names("day1.dat")},
         "line 1: drainage area, km2 -1 is outside 0 to 1e\\+08"},
        {{sub1, names("sub1.sub"), command_with(command("structure", 12, 3, 1), "2000.0")},
         "line 3: aeration coefficient 2000 is above 1000"},
        {{command_with(command("routeunit", 17, 3, 1, 1), "-2.500"), names("ru1.ru")},
         "line 1: drainage area of the routing unit, km2 -2.5 is outside 0 to 1e\\+08"},
        {{sub1, names("sub1.sub"), command_with(command("routels", 18, 3, 1, 1, 1), " 2.500")},
         "line 3: share of the inflow routed 2.5 is outside 0 to 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TempProject tp("input/fig");
        TempProject::write("t.fig", c.lines);
        EXPECT_EXIT(read_fig(*fig_parm(), "t.fig"), ExitedWithCode(1), std::string("unit 102.*t.fig.*") + c.message);
    }
}

TEST(ReadfigDeathTest, MoreCommandsThanTheTableHolds) {
    TempProject tp("input/fig");
    std::vector<std::string> l = {command("subbasin", 1, 1, 1), names("sub1.sub")};
    for (int k = 0; k < 4; ++k) l.push_back(command("add", 5, 2, 1, 1));
    TempProject::write("t.fig", l);
    SmallCounts c = fig_counts();
    c.mhyd = 4;
    EXPECT_EXIT(read_fig(*fig_parm(c), "t.fig"), ExitedWithCode(1),
                "unit 102.*t.fig.*line 6: more commands than the 4 entries of the command table");
}

}  // namespace
}  // namespace zelk
