// The unit table: opening, replacing, closing, positioning, missing files,
// separate streams for units of different roles, the error path, the three
// ways of treating failed reads, buffered and unformatted writing.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/fatal.h"
#include "support/layout.h"
#include "support/text.h"
#include "support/units.h"
#include "common/file_text.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

const std::string kData = std::string(ZELK_TEST_DATA) + "/units/";

using test_files::slurp;
using test_files::spit;

// Each test works in a fresh folder of its own.
class UnitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("zelk_units_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const char* name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

TEST_F(UnitsTest, LinesLineNumbersRewindAndBackspace) {
    UnitTable t;
    Unit& u = t.open_read(101, kData + "crlf.txt");
    EXPECT_TRUE(u.reading());
    EXPECT_EQ(u.line_number(), 0);
    std::string s;
    ASSERT_EQ(u.read_line(s), ReadStatus::ok);
    EXPECT_EQ(s, "title line");  // the '\r' is gone
    int nbyr = 0;
    u.req_list(nbyr);
    EXPECT_EQ(nbyr, 12);
    EXPECT_EQ(u.line_number(), 2);

    // The list read passes over the empty line 3.
    float a = 0, b = 0;
    u.req_list(a, b);
    EXPECT_EQ(a, 3.5f);
    EXPECT_EQ(b, 4.5f);
    EXPECT_EQ(u.line_number(), 4);

    // Backspace: the same line again, as text this time.
    u.backspace();
    EXPECT_EQ(u.line_number(), 3);
    Text<5> t5;
    u.req_line(t5);
    EXPECT_EQ(t5.view(), "3.5 4");  // cut to the text's width

    ASSERT_EQ(u.read_line(s), ReadStatus::ok);
    EXPECT_EQ(s, "last line without end");
    EXPECT_EQ(u.line_number(), 5);
    EXPECT_EQ(u.read_line(s), ReadStatus::end_of_file);
    EXPECT_EQ(s, "last line without end");  // untouched

    // Backspace after the end: undoes the end, then one more goes back a line.
    u.backspace();
    EXPECT_EQ(u.line_number(), 5);
    u.backspace();
    EXPECT_EQ(u.line_number(), 4);
    ASSERT_EQ(u.read_line(s), ReadStatus::ok);
    EXPECT_EQ(s, "last line without end");

    u.rewind();
    EXPECT_EQ(u.line_number(), 0);
    Text<13> title;
    u.req_line(title);
    EXPECT_EQ(title.view(), "title line   ");  // padded to the text's width

    // Backspace at the first line stays there.
    u.rewind();
    u.backspace();
    ASSERT_EQ(u.read_line(s), ReadStatus::ok);
    EXPECT_EQ(s, "title line");
    EXPECT_EQ(u.name(), kData + "crlf.txt");
}

// A list-directed read may take its values from several lines: the unit
// tells the line of each element of the last read (blank lines passed
// over, repeats on the line of their value), and the last line read for an
// element the read did not reach.
TEST_F(UnitsTest, ListReadTellsTheLineOfEachElement) {
    spit(path("rec.txt"), "title\n1 2\n\n3*7 8\n9 /\n10 11\n");
    UnitTable t;
    Unit& u = t.open_read(9, path("rec.txt"));
    u.req_skip(1);
    int a = 0;
    float v[8] = {};
    ASSERT_EQ(u.read_list(in(a), in_run(v, 8)), ReadStatus::ok);
    const int want[] = {2, 2, 4, 4, 4, 4, 5, 5, 5};  // a, then v[0..7]; v[7] after the '/'
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(u.list_line(k), want[k - 1]) << "element " << k;
    EXPECT_EQ(u.list_line(0), 5);
    EXPECT_EQ(u.list_line(10), 5);
    ASSERT_EQ(u.read_list(in_run(v, 2)), ReadStatus::ok);
    EXPECT_EQ(u.list_line(1), 6);
    EXPECT_EQ(u.list_line(2), 6);
}

TEST_F(UnitsTest, OpeningAnOpenUnitReplacesItsFile) {
    spit(path("a.txt"), "from a\n");
    spit(path("b.txt"), "from b\n");
    UnitTable t;
    std::string s;
    t.open_read(9, path("a.txt")).req_line(s);
    EXPECT_EQ(s, "from a");
    Unit& u = t.open_read(9, path("b.txt"));
    EXPECT_EQ(&u, &t.unit(9));
    EXPECT_EQ(u.line_number(), 0);
    u.req_line(s);
    EXPECT_EQ(s, "from b");
    EXPECT_EQ(t.unit(9).name(), path("b.txt"));

    // An output unit replaced by another file: the first one is complete.
    t.open_write(30, path("out1.txt")).write_text("row of out1");
    t.open_write(30, path("out2.txt")).write_text("row of out2");
    EXPECT_EQ(slurp(path("out1.txt")), "row of out1\n");
    // And a reader may take over a number that was written.
    t.open_read(30, path("out1.txt")).req_line(s);
    EXPECT_EQ(s, "row of out1");
    EXPECT_EQ(slurp(path("out2.txt")), "row of out2\n");
}

TEST_F(UnitsTest, CloseAndUnopenedUnits) {
    UnitTable t;
    t.close(55);  // never opened: nothing happens
    EXPECT_FALSE(t.is_open(55));
    EXPECT_EQ(t.find(UnitRole::plain, 77), nullptr);
    std::string s;
    EXPECT_EQ(t.unit(56).read_line(s), ReadStatus::end_of_file);
    EXPECT_FALSE(t.unit(56).opt_list());

    spit(path("x.txt"), "1\n");
    t.open_read(55, path("x.txt"));
    EXPECT_TRUE(t.is_open(55));
    EXPECT_EQ(t.open_count(), 1);
    t.close(55);
    t.close(55);
    EXPECT_FALSE(t.is_open(55));
    EXPECT_EQ(t.open_count(), 0);

    Unit& w = t.open_write(7, path("w.txt"));
    w.write_text("kept");
    t.close(7);
    EXPECT_EQ(slurp(path("w.txt")), "kept\n");
}

TEST_F(UnitsTest, MissingInputReadsEmptyAndIsNotCreated) {
    UnitTable t;
    const std::string name = path("absent.dat");
    Unit& u = t.open_read(122, name + "     ");  // a name field with its blanks
    EXPECT_TRUE(u.reading());
    EXPECT_TRUE(u.missing());
    EXPECT_EQ(u.name(), name);
    int n = 5;
    EXPECT_FALSE(u.opt_list(n));
    EXPECT_EQ(n, 5);
    EXPECT_TRUE(u.keep_list(n) == false);
    Text<80> line("keep");
    EXPECT_FALSE(u.opt_line(line));
    EXPECT_EQ(line, "keep");
    t.close(122);
    t.close_all();
    EXPECT_FALSE(fs::exists(name));
    EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(UnitsTest, RequiredReadFromMissingFileSaysItDoesNotExist) {
    const std::string name = path("basin.bsn");
    EXPECT_EXIT(
        {
            UnitTable t;
            int x = 0;
            t.open_read(103, name).req_list(x);
        },
        ::testing::ExitedWithCode(1), "unit 103: file \"" + name + "\" does not exist");
    EXPECT_FALSE(fs::exists(name));
}

TEST_F(UnitsTest, BadValueMessageNamesUnitFileLineAndText) {
    const std::string name = kData + "badvalue.txt";
    EXPECT_EXIT(
        {
            UnitTable t;
            Unit& u = t.open_read(101, name);
            int nbyr = 0;
            int iyr = 0;
            u.req_skip(1);
            u.req_list(nbyr);
            u.req_list(iyr);
        },
        ::testing::ExitedWithCode(1),
        "unit 101, file \"" + name + "\", line 3: cannot read \"abc\" as an integer.*abc  \\| IYR");
}

TEST_F(UnitsTest, EndOfFileMessageForRequiredLines) {
    spit(path("short.cio"), "one\ntwo\n");
    const std::string name = path("short.cio");
    EXPECT_EXIT(
        {
            UnitTable t;
            Unit& u = t.open_read(101, name);
            u.req_skip(3);
        },
        ::testing::ExitedWithCode(1), "unit 101, file \"" + name + "\": end of file after line 2");
    spit(path("empty.cio"), "");
    EXPECT_EXIT(
        {
            UnitTable t;
            std::string s;
            t.open_read(101, path("empty.cio")).req_line(s);
        },
        ::testing::ExitedWithCode(1), "empty.cio\": the file is empty");
    EXPECT_EXIT(
        {
            UnitTable t;
            float x;
            t.unit(127).req_list(x);
        },
        ::testing::ExitedWithCode(1), "unit 127: no file is open");
}

TEST_F(UnitsTest, FatalFlushesAndClosesEveryOutputFile) {
    const std::string out = path("output.std");
    const std::string hru = path("output.hru");
    const std::string big = path("big.out");
    EXPECT_EXIT(
        {
            UnitTable t;
            t.open_write(UnitRole::output, 26, out).write_text("first row");
            t.open_write(UnitRole::output, 28, hru).put("partial");
            Unit& b = t.open_write(40, big);
            for (int k = 0; k < 50000; ++k) b.write_text("0123456789");
            UnitTable moved(std::move(t));  // the record may be moved
            moved.unit(UnitRole::output, 26).write_text("second row");
            fatal("stop here");
        },
        ::testing::ExitedWithCode(1), "stop here");
    EXPECT_EQ(slurp(out), "first row\nsecond row\n");
    EXPECT_EQ(slurp(hru), "partial");
    EXPECT_EQ(slurp(big).size(), 50000u * 11u);
}

TEST_F(UnitsTest, OutputBufferingKeepsEveryByte) {
    UnitTable t;
    Unit& u = t.open_write(31, path("output.sub"));
    std::string expect;
    const Layout row = compile_layout("(a4,i5,3f8.2)");
    const float v[3] = {1.5f, -2.25f, 1000.0f};
    for (int k = 0; k < 20000; ++k) {
        u.write_fmt(row, "BIGS", k, out_run(v, 3));
        char b[64];
        std::snprintf(b, sizeof b, "BIGS%5d    1.50   -2.25 1000.00\n", k);
        expect += b;
    }
    // A piece larger than the buffer goes straight through.
    const std::string huge(kUnitOutputBuffer + 17, 'x');
    u.write_text(huge);
    expect += huge + "\n";
    t.close(31);
    EXPECT_EQ(slurp(path("output.sub")), expect);

    // An output file starts empty even when an older one was longer.
    spit(path("rch.dat"), "rows of an earlier run\n");
    t.open_write(11, path("rch.dat"));
    t.close_all();
    EXPECT_EQ(slurp(path("rch.dat")), "");
}

TEST_F(UnitsTest, UnitsOfDifferentRolesNeverShareAStream) {
    // Precipitation file 13 (unit 100 + 13) and inflow record file 1
    // (unit 112 + 1) land on the same number; a plain reader uses it too.
    UnitTable t;
    Unit& pcp = t.open_read(UnitRole::weather, 113, kData + "pcp13.pcp");
    Unit& quib = t.open_read(UnitRole::inflow_record, 113, kData + "quib1.dat");
    EXPECT_NE(&pcp, &quib);
    pcp.req_skip(1);
    quib.req_skip(1);

    spit(path("routing.ru"), "routing unit file\n0.5\n");
    Unit& ru = t.open_read(113, path("routing.ru"));
    ru.req_skip(1);

    int date = 0, yr = 0, day = 0;
    float p1 = 0, p2 = 0, flow = 0, frac = 0;
    t.unit(UnitRole::weather, 113).req_list(date, p1, p2);
    EXPECT_EQ(date, 2001001);
    EXPECT_EQ(p1, 1.5f);
    t.unit(UnitRole::inflow_record, 113).req_list(yr, day, flow);
    EXPECT_EQ(day, 1);
    EXPECT_EQ(flow, 10.0f);
    t.unit(113).req_list(frac);
    EXPECT_EQ(frac, 0.5f);
    t.close(113);  // the plain reader is done

    // The kept files go on where they were.
    t.unit(UnitRole::weather, 113).req_list(date, p1, p2);
    EXPECT_EQ(date, 2001002);
    EXPECT_EQ(p2, 12.5f);
    t.unit(UnitRole::inflow_record, 113).req_list(yr, day, flow);
    EXPECT_EQ(flow, 20.0f);
    EXPECT_TRUE(t.is_open(UnitRole::weather, 113));
    EXPECT_TRUE(t.is_open(UnitRole::inflow_record, 113));
    EXPECT_FALSE(t.is_open(113));

    // A plain open of the number, and rewinding one kept unit, leave the
    // other alone.
    t.open_read(113, path("routing.ru"));
    t.unit(UnitRole::weather, 113).rewind();
    std::string s;
    t.unit(UnitRole::weather, 113).req_line(s);
    EXPECT_EQ(s, "precipitation gauges");
    EXPECT_FALSE(t.unit(UnitRole::inflow_record, 113).opt_list(yr));
}

TEST_F(UnitsTest, TwoWritersOnOneFileEndTheRun) {
    const std::string name = path("output.wql");
    EXPECT_EXIT(
        {
            UnitTable t;
            t.open_write(UnitRole::output, 82, name);
            t.open_write(UnitRole::save, 82, name);
        },
        ::testing::ExitedWithCode(1), "unit 82, file .*already being written on unit 82");
    spit(path("sub1.sub"), "input\n");
    EXPECT_EXIT(
        {
            UnitTable t;
            t.open_read(101, path("sub1.sub"));
            t.open_write(UnitRole::save, 41, path("sub1.sub"));
        },
        ::testing::ExitedWithCode(1), "being read on unit 101");
    EXPECT_EQ(slurp(path("sub1.sub")), "input\n");
}

// Files of the run by identity: what was read, who writes, and a file this
// run writes is never read back as input, whatever the spelling.
TEST_F(UnitsTest, FilesOfTheRunAreKnownByIdentity) {
    spit(path("sub1.sub"), "input\n");
    UnitTable t;
    EXPECT_FALSE(t.was_read(path("sub1.sub")));
    t.open_read(101, path("sub1.sub"));
    t.close(101);
    const std::string other_spelling = (dir_ / "." / "sub1.sub").string();
    EXPECT_TRUE(t.was_read(other_spelling));
    EXPECT_FALSE(t.was_read(path("nosuch.sub")));

    Unit& w = t.open_write(UnitRole::save, 41, path("save1.out"));
    EXPECT_EQ(t.writer((dir_ / "." / "save1.out").string()), &w);
    EXPECT_EQ(t.writer(path("sub1.sub")), nullptr);
    EXPECT_EXIT(t.open_read(110, (dir_ / "." / "save1.out").string()), ::testing::ExitedWithCode(1),
                "unit 110, file .*save1.out.*being written by this run on unit 41");
}

// A missing or unnamed file tells where its name was given.
TEST_F(UnitsTest, MissingFileTellsWhereItWasNamed) {
    UnitTable t;
    t.open_read(108, path("none.hru")).set_origin("subbasin file \"sub1.sub\", line 62");
    EXPECT_EXIT(t.unit(108).req_skip(1), ::testing::ExitedWithCode(1),
                "unit 108: file .*none.hru\" does not exist \\(named in subbasin file \"sub1.sub\", line 62\\)");
    t.open_read(110, "").set_origin("subbasin file \"sub1.sub\", line 63");
    EXPECT_EXIT(t.unit(110).req_skip(1), ::testing::ExitedWithCode(1),
                "unit 110: no file is named for this unit \\(named in subbasin file \"sub1.sub\", line 63\\)");
    // Opening the unit again forgets the note.
    t.open_read(108, path("none.hru"));
    EXPECT_EQ(t.unit(108).origin(), "");
}

// An empty file, or one of blank lines only, that a required read meets
// tells where its name was given, as a missing one does; a file that only
// ends too soon does not need to.
TEST_F(UnitsTest, EmptyOrBlankFileTellsWhereItWasNamed) {
    const char* origin = "routing command file \"fig.fig\", line 12";
    const char* named = R"( \(named in routing command file "fig\.fig", line 12\))";
    const struct {
        const char* text;
        const char* message;  // after the file's name
    } cases[] = {
        {"", ": the file is empty"},
        {"\n\n   \n", ": the file has only blank lines"},
        {"\t \r\n\r\n", ": the file has only blank lines"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        spit(path("x.rte"), c.text);
        // A list read, a layout read (blank lines read as zeros until the
        // file ends) and a line read.
        const auto read = [&](int kind) {
            UnitTable t;
            Unit& u = t.open_read(103, path("x.rte"));
            u.set_origin(origin);
            float x = 0.0f;
            if (kind == 0) u.req_list(x);
            if (kind == 1) {
                for (int k = 0; k < 4; ++k) u.req_fmt(compile_layout("(f8.3)"), x);
            }
            std::string line;
            for (int k = 0; k < 5; ++k) u.req_line(line);
        };
        const std::string expected = std::string("unit 103, file .*x\\.rte\"") + c.message + named;
        for (int kind = 0; kind < 3; ++kind) EXPECT_EXIT(read(kind), ::testing::ExitedWithCode(1), expected) << kind;
        UnitTable t;
        EXPECT_TRUE(t.open_read(103, path("x.rte")).blank());
    }
    spit(path("x.rte"), "title\n\n");
    EXPECT_EXIT(
        {
            UnitTable t;
            t.open_read(103, path("x.rte")).set_origin(origin);
            t.unit(103).req_skip(3);
        },
        ::testing::ExitedWithCode(1),
        std::string("x\\.rte\": end of file after line 2 where more lines are required") + named);
    UnitTable t;
    EXPECT_FALSE(t.open_read(103, path("x.rte")).blank());
    EXPECT_TRUE(t.open_read(104, path("none.rte")).blank());
}

// The three ways of treating a failed read, for list, layout and line reads.
TEST_F(UnitsTest, ThreeWaysOfTreatingAFailedRead) {
    spit(path("tail.cio"), "  7   | IPHR\n  x   | ISTO : unreadable\n  2   | ISOL\n");
    UnitTable t;
    Unit& u = t.open_read(101, path("tail.cio"));
    int iphr = -1, isto = -1, isol = -1, icalen = -1;
    EXPECT_TRUE(u.keep_list(iphr));
    EXPECT_TRUE(u.keep_list(isto));  // unreadable: the old value stays
    EXPECT_TRUE(u.keep_list(isol));
    EXPECT_FALSE(u.keep_list(icalen));  // end of file: stops quietly
    EXPECT_EQ(iphr, 7);
    EXPECT_EQ(isto, -1);
    EXPECT_EQ(isol, 2);
    EXPECT_EQ(icalen, -1);

    u.rewind();
    EXPECT_TRUE(u.opt_list(iphr));
    EXPECT_EXIT(u.opt_list(isto), ::testing::ExitedWithCode(1),
                "unit 101, file .*tail.cio\", line 2: cannot read \"x\" as an integer");

    // Edit-descriptor reads.
    spit(path("db.dat"), "   1  2.50\n   2 abcd\n   3  1.25\n");
    const Layout rec = compile_layout("(i4,f6.2)");
    Unit& d = t.open_read(105, path("db.dat"));
    int id = 0;
    float x = -1.0f;
    EXPECT_TRUE(d.keep_fmt(rec, id, x));
    EXPECT_EQ(id, 1);
    EXPECT_EQ(x, 2.5f);
    EXPECT_TRUE(d.keep_fmt(rec, id, x));  // "  abcd" cannot be read: x stays
    EXPECT_EQ(id, 2);
    EXPECT_EQ(x, 2.5f);
    EXPECT_TRUE(d.opt_fmt(rec, id, x));
    EXPECT_EQ(x, 1.25f);
    EXPECT_FALSE(d.opt_fmt(rec, id, x));
    EXPECT_FALSE(d.keep_fmt(rec, id, x));
    EXPECT_EXIT(d.req_fmt(rec, id, x), ::testing::ExitedWithCode(1), "unit 105, .*end of file after line 3");
    d.rewind();
    d.req_fmt(rec, id, x);
    EXPECT_EXIT(d.opt_fmt(rec, id, x), ::testing::ExitedWithCode(1),
                "unit 105, file .*db.dat\", line 2: unreadable value for layout \\(i4,f6.2\\) in \"   2 abcd\"");

    // Line reads.
    std::string s = "old";
    Unit& l = t.open_read(106, path("db.dat"));
    l.req_skip(3);
    EXPECT_FALSE(l.opt_line(s));
    EXPECT_FALSE(l.keep_line(s));
    EXPECT_EQ(s, "old");
    EXPECT_EXIT(l.req_line(s), ::testing::ExitedWithCode(1), "unit 106, .*end of file after line 3");
}

TEST_F(UnitsTest, ListReadsGoOnAcrossLines) {
    // A daily record whose values spread over several lines.
    spit(path("atmo.dat"), "2001 1\n 0.1 0.2\n\n 0.3 0.4   station 1\n2001 2 0.5 0.6 0.7 0.8\n");
    UnitTable t;
    Unit& u = t.open_read(UnitRole::deposition, 127, path("atmo.dat"));
    int yr = 0, day = 0;
    float v[4] = {};
    u.req_list(yr, day, in_run(v, 4));
    EXPECT_EQ(v[3], 0.4f);
    EXPECT_EQ(u.line_number(), 4);
    u.req_list(yr, day, in_run(v, 4));
    EXPECT_EQ(day, 2);
    EXPECT_EQ(v[0], 0.5f);
    EXPECT_EQ(v[3], 0.8f);
}

TEST_F(UnitsTest, UnformattedRecordBytes) {
    UnitTable t;
    Unit& u = t.open_write(UnitRole::output, 33333, path("outputb.hru"));
    unsigned char r[20];
    store_le32(r, 1u);
    store_le32(r + 4, static_cast<std::uint32_t>(-2));
    store_le32(r + 8, std::bit_cast<std::uint32_t>(1.0f));
    store_le32(r + 12, std::bit_cast<std::uint32_t>(-2.0f));
    store_le32(r + 16, std::bit_cast<std::uint32_t>(0.1f));
    u.write_record(r, sizeof r);
    store_le32(r, 258u);
    u.write_record(r, 4);
    t.close_all();
    const std::string got = slurp(path("outputb.hru"));
    const unsigned char expect[] = {
        20, 0, 0, 0,                                  // length
        1, 0, 0, 0, 0xfe, 0xff, 0xff, 0xff,           // 1, -2
        0x00, 0x00, 0x80, 0x3f,                       // 1.0
        0x00, 0x00, 0x00, 0xc0, 0xcd, 0xcc, 0xcc, 0x3d,  // -2.0, 0.1
        20, 0, 0, 0,                                  // length again
        4, 0, 0, 0, 0x02, 0x01, 0, 0, 4, 0, 0, 0,     // the record of 258
    };
    ASSERT_EQ(got.size(), sizeof expect);
    EXPECT_EQ(std::memcmp(got.data(), expect, sizeof expect), 0);
}

TEST_F(UnitsTest, ListDirectedRecord) {
    UnitTable t;
    t.open_write(9999, path("fin.fin")).write_list("Execution successful");
    t.close(9999);
    EXPECT_EQ(slurp(path("fin.fin")), " Execution successful\n");
}

TEST_F(UnitsTest, RewindOfAnOutputUnitStartsTheFileAgain) {
    UnitTable t;
    Unit& u = t.open_write(18, path("zelk.qst"));
    u.write_text("first pass");
    u.rewind();
    u.write_text("second");
    t.close(18);
    EXPECT_EQ(slurp(path("zelk.qst")), "second\n");
}

}  // namespace
}  // namespace zelk

namespace zelk {
namespace {

TEST_F(UnitsTest, TwoSpellingsOfOneFileAreOneFile) {
    fs::create_directories(dir_ / "sub");
    spit(path("sub1.sub"), "input\n");
    fs::create_symlink(path("sub1.sub"), path("alias.sub"));
    const std::string spellings[] = {
        path("./sub1.sub"),
        (dir_ / "sub" / ".." / "sub1.sub").string(),
        path("alias.sub"),
    };
    for (const std::string& other : spellings) {
        EXPECT_EXIT(
            {
                UnitTable t;
                t.open_read(101, path("sub1.sub"));
                t.open_write(UnitRole::save, 41, other);
            },
            ::testing::ExitedWithCode(1), "being read on unit 101")
            << other;
        EXPECT_EQ(slurp(path("sub1.sub")), "input\n");
    }
    // A file not yet made, written under two spellings.
    EXPECT_EXIT(
        {
            UnitTable t;
            t.open_write(UnitRole::output, 82, path("output.wql"));
            t.open_write(UnitRole::save, 50, path("./output.wql"));
        },
        ::testing::ExitedWithCode(1), "already being written on unit 82");
}

// Only a regular file is read: a FIFO or a device would hold the run for
// ever (or fill the memory), a folder has no lines. Each message names the
// file and where its name was given.
TEST_F(UnitsTest, OnlyRegularFilesAreRead) {
    ASSERT_EQ(::mkfifo(path("pcp1.pcp").c_str(), 0600), 0);
    fs::create_directories(dir_ / "tmp1.tmp");
    struct Case {
        std::string name;
        const char* kind;
    };
    const Case cases[] = {
        {path("pcp1.pcp"), "a FIFO"},
        {"/dev/zero", "a device"},
        {path("tmp1.tmp"), "a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(
            {
                UnitTable t;
                t.open_read(101, c.name, "file.cio line 35");
            },
            ::testing::ExitedWithCode(1),
            std::string("unit 101, file .*: the name is ") + c.kind + ", not a file that can be read \\(named in file\\.cio line 35\\)");
    }
    // The origin of a named input serves when the opener gives none.
    EXPECT_EXIT(
        {
            UnitTable t;
            t.name_input(path("pcp1.pcp"), "file.cio line 35");
            t.open_read(UnitRole::weather, 101, path("pcp1.pcp"));
        },
        ::testing::ExitedWithCode(1), "a FIFO, .*named in file\\.cio line 35");
}

// An output is never written through a link: a symbolic link (to a file
// elsewhere, or dangling) and a hard link are replaced by a plain file of
// the folder; the file elsewhere keeps its bytes and nothing is created
// there.
TEST_F(UnitsTest, OutputsAreNotWrittenThroughLinks) {
    const fs::path elsewhere = dir_ / "elsewhere";
    fs::create_directories(elsewhere);
    spit(elsewhere / "precious.txt", "keep me\n");
    spit(elsewhere / "hard.txt", "keep me too\n");
    fs::create_symlink(elsewhere / "precious.txt", path("output.std"));
    fs::create_symlink(elsewhere / "made_there.txt", path("fin.fin"));  // dangling
    fs::create_hard_link(elsewhere / "hard.txt", path("output.rch"));
    {
        UnitTable t;
        for (const char* n : {"output.std", "fin.fin", "output.rch"}) {
            Unit& u = t.open_write(UnitRole::output, 26, path(n));
            u.write_text("rows of this run");
            t.close(UnitRole::output, 26);
        }
    }
    for (const char* n : {"output.std", "fin.fin", "output.rch"}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(fs::is_symlink(path(n)));
        EXPECT_EQ(fs::hard_link_count(path(n)), 1u);
        EXPECT_EQ(slurp(path(n)), "rows of this run\n");
    }
    EXPECT_EQ(slurp(elsewhere / "precious.txt"), "keep me\n");
    EXPECT_EQ(slurp(elsewhere / "hard.txt"), "keep me too\n");
    EXPECT_FALSE(fs::exists(elsewhere / "made_there.txt"));

    // A folder or a FIFO of an output's name ends the run; nothing waits.
    fs::create_directories(dir_ / "hyd.out");
    ASSERT_EQ(::mkfifo(path("zelk.qst").c_str(), 0600), 0);
    EXPECT_EXIT(
        {
            UnitTable t;
            t.open_write(UnitRole::output, 11123, path("hyd.out"));
        },
        ::testing::ExitedWithCode(1), "unit 11123, file .*hyd.out\": the name is a folder");
    EXPECT_EXIT(
        {
            UnitTable t;
            t.open_write(UnitRole::output, 18, path("zelk.qst"));
        },
        ::testing::ExitedWithCode(1), "unit 18, file .*zelk.qst\": the name is a FIFO");
}

// An input named before it is read, or a file that was read, is never
// opened for writing, whatever the spelling, and whether the input exists
// yet or not: the run ends naming where the input was named.
TEST_F(UnitsTest, NoOutputIsAnInput) {
    spit(path("pcp1.pcp"), "precipitation\n");
    spit(path("sub1.sub"), "subbasin\n");
    fs::create_symlink(path("pcp1.pcp"), path("alias.pcp"));
    struct Case {
        const char* output;
        const char* message;
    };
    const Case cases[] = {
        {"pcp1.pcp", "pcp1\\.pcp\", named in file\\.cio line 35"},
        {"./pcp1.pcp", "pcp1\\.pcp\", named in file\\.cio line 35"},
        {"alias.pcp", "pcp1\\.pcp\", named in file\\.cio line 35"},
        {"output.std", "output\\.std\", named in file\\.cio line 39"},  // not made yet
        {"./sub1.sub", "the file is an input of this run\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        EXPECT_EXIT(
            {
                UnitTable t;
                t.name_input(path("pcp1.pcp"), "file.cio line 35");
                t.name_input(path("output.std"), "file.cio line 39");
                t.open_read(25, path("sub1.sub"));
                t.close(25);
                t.open_write(UnitRole::output, 26, path(c.output));
            },
            ::testing::ExitedWithCode(1), std::string("output error on unit 26, .*") + c.message);
    }
    EXPECT_EQ(slurp(path("pcp1.pcp")), "precipitation\n");
    EXPECT_EQ(slurp(path("sub1.sub")), "subbasin\n");
    EXPECT_FALSE(fs::exists(path("output.std")));
    UnitTable t;
    t.name_input(path("pcp1.pcp"), "file.cio line 35");
    ASSERT_TRUE(t.input_file(path("alias.pcp")).has_value());
    EXPECT_EQ(t.input_file(path("alias.pcp"))->origin, "file.cio line 35");
    EXPECT_FALSE(t.input_file(path("output.hru")).has_value());
}

// A full device: every way a buffered tail reaches the file reports the
// failure, naming the file, instead of losing the tail silently.
TEST_F(UnitsTest, FailedWritesAreReportedOnEveryPath) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this machine";
    const std::string text(1000, 'x');
    EXPECT_EXIT(
        {
            UnitTable t;
            t.open_write(UnitRole::output, 7, "/dev/full").write_text(text);
            t.close(UnitRole::output, 7);
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "output error on unit 7, file \"/dev/full\": cannot");
    EXPECT_EXIT(
        {
            UnitTable t;
            Unit& u = t.open_write(UnitRole::output, 7, "/dev/full");
            u.write_text(text);
            u.rewind();
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "output error on unit 7, file \"/dev/full\": cannot");
    EXPECT_EXIT(
        {
            {
                UnitTable t;
                t.open_write(UnitRole::output, 7, "/dev/full").write_text(text);
            }  // the table goes with the row still buffered
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "output error on unit 7, file \"/dev/full\": cannot");
}

}  // namespace
}  // namespace zelk
