// Rows formatted on the output thread: the files hold the same bytes, in the
// same order, as when every row is formatted where it is written, whatever
// else is written to the unit in between; queued rows keep the values they
// had when written; errors on the output thread and on the run's thread end
// the run with their message and every row written before them.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/fatal.h"
#include "support/layout.h"
#include "support/text.h"
#include "support/units.h"
#include "common/file_text.h"
#include "output_rows_util.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using output_rows::files_of;
using output_rows::hru_row;
using output_rows::row_layout;
using output_rows::wide_layout;
using output_rows::year_tail;
using test_files::slurp;

using OutputQueueTest = output_rows::ScratchTest;

// Files of this process may grow to `bytes`; a longer write fails (and
// raises no signal).
void limit_file_size(rlim_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    // The soft and the hard limit both drop, and an unprivileged process cannot raise its hard
    // limit again. The call therefore belongs in the child process of a death test, not in the
    // test process itself.
    rlimit lim{};
    lim.rlim_cur = bytes;
    lim.rlim_max = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lim);
}

// Writes of every kind, as the table writers make them.
using Script = std::function<void(UnitTable&, const std::string& dir)>;

struct Case {
    const char* name;
    // Run twice, once per output path, so it must write the same rows each time and depend on
    // nothing but the table and the folder it is given.
    Script script;
};

const std::vector<Case>& cases() {
    static const std::vector<Case> c = {
        {"rows and direct text between them",
         [](UnitTable& t, const std::string& d) {
             Unit& u = t.open_write(UnitRole::output, 28, d + "/a.txt");
             u.write_text("title");
             // Up to 50 the text line follows seven rows (7 to 49) and the list record four (11 to
             // 44), never both after the same row, since 77 is out of range.
             for (int j = 1; j <= 50; ++j) {
                 hru_row(u, j, 1);
                 if (j % 7 == 0) u.write_text("-- seven --");
                 if (j % 11 == 0) u.write_list(j, 2.5f, "text");
             }
         }},
        {"rows with a year after the selected values, and write_fmt rows",
         [](UnitTable& t, const std::string& d) {
             Unit& u = t.open_write(UnitRole::output, 21, d + "/b.txt");
             float v[4] = {1.5f, -2.25f, 1.0e7f, 0.0f};
             for (int k = 0; k < 4; ++k) {
                 // k is also the length of the run: the first row has none of v and the last has
                 // three values. The layout has room for eight, so the year is appended to a row
                 // whose format is not used up.
                 const OutItem items[] = {out("SOYB"), out(k), out("lbl"), out(k), out(2.0f), out_run(v, k)};
                 // The vector holding the year dies at the end of this statement, so a queued row
                 // cannot go on referring to it.
                 write_layout_then(row_layout(), items, 6, year_tail(), std::vector<OutItem>{out(1999 + k)}.data(),
                                   1, u);
                 u.write_fmt(wide_layout(), 1.0f, 2.0f, out_run(v, 4));
             }
         }},
        {"unformatted records between formatted rows of other units",
         [](UnitTable& t, const std::string& d) {
             Unit& b = t.open_write(UnitRole::output, 33333, d + "/c.bin");
             Unit& a = t.open_write(UnitRole::output, 28, d + "/c.txt");
             for (int j = 1; j <= 30; ++j) {
                 unsigned char rec[12];
                 for (int n = 0; n < 12; ++n) rec[n] = static_cast<unsigned char>(j * 13 + n);
                 // Lengths run from 0 to 11, within the 12 bytes of rec; records 12 and 24 are
                 // empty.
                 b.write_record(rec, static_cast<std::size_t>(j % 12));
                 hru_row(a, j, 2);
             }
         }},
        {"rewind, flush and a new file on the same number",
         [](UnitTable& t, const std::string& d) {
             Unit& u = t.open_write(UnitRole::output, 28, d + "/d1.txt");
             for (int j = 1; j <= 20; ++j) hru_row(u, j, 3);
             // Rows may still be queued here. They have to be dealt with before the position
             // moves, or old and new rows would mix; k changes from 3 to 4 to tell them apart.
             u.rewind();
             for (int j = 1; j <= 5; ++j) hru_row(u, j, 4);
             u.flush();
             hru_row(u, 9, 9);
             // Unit 28 is opened again without a close, so rows still queued for d1.txt must not
             // end up in d2.txt. The third file below comes after an explicit close instead.
             Unit& w = t.open_write(UnitRole::output, 28, d + "/d2.txt");
             for (int j = 1; j <= 5; ++j) hru_row(w, j, 5);
             t.close(UnitRole::output, 28);
             Unit& x = t.open_write(UnitRole::output, 28, d + "/d3.txt");
             hru_row(x, 1, 6);
         }},
        {"runs of texts and strided runs",
         [](UnitTable& t, const std::string& d) {
             Unit& u = t.open_write(UnitRole::output, 7, d + "/e.txt");
             const Layout l = compile_layout("(3A6,5I4,4F7.1)");
             const Text<6> names[3] = {Text<6>("ab"), Text<6>("cdefgh"), Text<6>("i")};
             int ints[10];
             float reals[8];
             for (int n = 0; n < 10; ++n) ints[n] = n * n;
             for (int n = 0; n < 8; ++n) reals[n] = static_cast<float>(n) * 1.25f;
             // The strided runs take every second element: ints gives 0, 4, 16, 36, 64 and reals
             // gives 0, 2.5, 5, 7.5.
             const OutItem items[] = {out_run(names, 3), out_strided(ints, 5, 2), out_strided(reals, 4, 2)};
             for (int k = 0; k < 3; ++k) u.write_items(l, items, 3);
         }},
        {"text handed on as it is, between rows, in pieces larger than a job",
         [](UnitTable& t, const std::string& d) {
             Unit& u = t.open_write(UnitRole::output, 28, d + "/g.txt");
             std::string text;
             for (int n = 0; text.size() < 3 * OutputQueue::kLargestText + 17; ++n)
                 text += "line " + std::to_string(n) + " of the captured text\n";
             for (int j = 1; j <= 5; ++j) {
                 hru_row(u, j, 1);
                 // Cut by byte count, not at line ends, so a piece may stop in the middle of a
                 // line.
                 u.write_bytes(std::string_view(text).substr(0, static_cast<std::size_t>(j) * 1000));
             }
             u.write_bytes(text);
             u.write_text("after the text");
             u.write_bytes("");
             hru_row(u, 6, 2);
         }},
        {"more rows than the ring holds, and a row too large to queue",
         [](UnitTable& t, const std::string& d) {
             Unit& u = t.open_write(UnitRole::output, 28, d + "/f.txt");
             for (int j = 1; j <= 20000; ++j) hru_row(u, j, j % 97);
             // With four-byte floats the values alone fill kRingBytes, so this row cannot pass
             // through the ring. It must still land after the 20000 rows before it and ahead of
             // the 100 that follow.
             std::vector<float> big(OutputQueue::kRingBytes / 4);
             for (std::size_t n = 0; n < big.size(); ++n) big[n] = static_cast<float>(n % 1000) * 0.5f;
             const OutItem items[] = {out_run(big.data(), static_cast<int>(big.size()))};
             u.write_items(wide_layout(), items, 1);
             for (int j = 1; j <= 100; ++j) hru_row(u, j, 1);
         }},
    };
    return c;
}

TEST_F(OutputQueueTest, FilesMatchRowsFormattedWhereTheyAreWritten) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const fs::path queued = dir_ / "queued";
        const fs::path direct = dir_ / "direct";
        fs::remove_all(queued);
        fs::remove_all(direct);
        fs::create_directories(queued);
        fs::create_directories(direct);
        {
            // The scripts leave units open, so the end of this scope has to finish the queued rows
            // before files_of reads the folder.
            UnitTable t;
            c.script(t, queued.string());
        }
        {
            UnitTable t;
            t.set_output_thread(false);
            c.script(t, direct.string());
        }
        const auto a = files_of(queued);
        const auto b = files_of(direct);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t n = 0; n < a.size(); ++n) {
            EXPECT_EQ(a[n].first, b[n].first);
            // Two empty files would compare equal, so a script that wrote nothing must fail here.
            EXPECT_FALSE(a[n].second.empty()) << a[n].first;
            EXPECT_TRUE(a[n].second == b[n].second) << a[n].first << " differs";
        }
    }
}

TEST_F(OutputQueueTest, QueuedRowKeepsTheValuesItWasWrittenWith) {
    UnitTable t;
    Unit& u = t.open_write(UnitRole::output, 28, path("keep.txt"));
    float v[3] = {1.0f, 2.0f, 3.0f};
    Text<4> name("ONE");
    const Layout l = compile_layout("(A4,3F6.1)");
    // The items refer to v and name and do not hold their values: the same array is written twice,
    // and the second row shows TWO and 9.0. The first row must therefore be copied when it is
    // queued, because the variables change right after the call.
    const OutItem items[] = {out(name), out_run(v, 3)};
    u.write_items(l, items, 2);
    v[0] = v[1] = v[2] = 9.0f;
    name = Text<4>("TWO");
    u.write_items(l, items, 2);
    t.close_all();
    // A4 pads ONE to four characters and F6.1 right-aligns 1.0 in six, which gives the four blanks
    // between them.
    EXPECT_EQ(slurp(path("keep.txt")), "ONE    1.0   2.0   3.0\nTWO    9.0   9.0   9.0\n");
}

TEST_F(OutputQueueTest, WriteFailureOnTheOutputThreadEndsTheRunNamingTheFile) {
    // A row is 109 characters and a newline, so 20000 rows make 2.2 MB and the limit of 100000
    // bytes is passed near row 910. Reaching _Exit(0) would mean that no error ended the run, and
    // the expectation fails.
    const std::string name = path("big.txt");
    EXPECT_EXIT(
        {
            limit_file_size(100000);
            UnitTable t;
            Unit& u = t.open_write(UnitRole::output, 28, name);
            for (int j = 1; j <= 20000; ++j) hru_row(u, j, 1);
            t.close_all();
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(kFatalExitStatus), "output error.*big.txt.*cannot write the file");
}

// A text is given to an I5 field. The mismatch comes up when the row is formatted, which may be as
// late as close_all; the message must still name the layout and the item, counted from 1.
TEST_F(OutputQueueTest, FormattingErrorOnTheOutputThreadEndsTheRun) {
    EXPECT_EXIT(
        {
            UnitTable t;
            Unit& u = t.open_write(UnitRole::output, 28, path("kind.txt"));
            const Layout l = compile_layout("(I5)");
            const OutItem items[] = {out("text")};
            u.write_items(l, items, 1);
            t.close_all();
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(kFatalExitStatus), "\\(I5\\).*value 1 does not suit its field");
}

TEST_F(OutputQueueTest, RunEndingOnItsOwnThreadKeepsEveryQueuedRow) {
    const std::string name = path("rows.txt");
    EXPECT_EXIT(
        {
            UnitTable t;
            Unit& u = t.open_write(UnitRole::output, 28, name);
            for (int j = 1; j <= 3000; ++j) hru_row(u, j, 7);
            fatal("input error: stop here");
        },
        ::testing::ExitedWithCode(kFatalExitStatus), "stop here");
    // The child has ended by now, and its file holds whatever fatal() let through. The same 3000
    // rows written directly into another file give the bytes to expect.
    std::string expected;
    {
        const std::string direct = path("direct.txt");
        UnitTable t;
        t.set_output_thread(false);
        Unit& u = t.open_write(UnitRole::output, 28, direct);
        for (int j = 1; j <= 3000; ++j) hru_row(u, j, 7);
        t.close_all();
        expected = slurp(direct);
    }
    EXPECT_EQ(slurp(name).size(), expected.size());
    EXPECT_TRUE(slurp(name) == expected);
}

}  // namespace
}  // namespace zelk
