// Rows captured on worker threads and replayed by the run's thread: the
// files hold the same bytes as when every row is written directly in the
// order of the commands, around rows the run's thread writes before and
// after a batch, with or without the output thread; failed writes end with
// the real unit's message and keep what a direct write would have kept; a
// unit reopened between batches gets the later rows in its new file; the
// capture's memory is kept across batches.
#include <gtest/gtest.h>


#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/fatal.h"
#include "support/layout.h"
#include "support/row_capture.h"
#include "support/text.h"
#include "support/units.h"
#include "common/file_text.h"
#include "output_rows_util.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using output_rows::files_of;
using output_rows::row_layout;
using output_rows::wide_layout;
using output_rows::year_tail;
using test_files::slurp;
using test_files::spit;

using RowCaptureTest = output_rows::ScratchTest;

Unit& out_unit(UnitTable& t, int n) { return t.unit(UnitRole::output, n); }

// A row of HRU j, its unit looked up as the model does.
void hru_row(UnitTable& t, int unit, int j, int k) { output_rows::hru_row(out_unit(t, unit), j, k); }

// n may be 0 to 16, the size of rec; 0 writes an empty record. The seed makes records of
// neighbouring commands differ.
void record(UnitTable& t, int unit, int seed, int n) {
    unsigned char rec[16];
    for (int k = 0; k < n; ++k) rec[k] = static_cast<unsigned char>(seed * 13 + k);
    out_unit(t, unit).write_record(rec, static_cast<std::size_t>(n));
}

// A write script: the units it opens, then the rows of each command (tag).
struct Script {
    const char* name;
    int ntags;
    std::function<void(UnitTable&, const std::string& dir)> open;
    // Called from several threads at once with different tags, so it may use only the tag, its own
    // locals and the table, and must write the same rows for a tag each time.
    std::function<void(UnitTable&, int tag)> rows;
};

// Built once and shared by the tests. The entry that spills past the capture window has to stay
// last, since MemoryIsKeptAcrossBatches picks it with back().
const std::vector<Script>& scripts() {
    static const std::vector<Script> s = {
        {"table rows of one unit", 24,
         [](UnitTable& t, const std::string& d) { t.open_write(UnitRole::output, 28, d + "/hru.txt"); },
         [](UnitTable& t, int tag) {
             for (int j = 1; j <= 3; ++j) hru_row(t, 28, j, tag);
         }},
        {"rows, lines and list records on several units", 24,
         [](UnitTable& t, const std::string& d) {
             t.open_write(UnitRole::output, 28, d + "/hru.txt");
             t.open_write(UnitRole::output, 29, d + "/wtr.txt");
             t.open_write(UnitRole::output, 30, d + "/mgt.txt");
             t.open_write(UnitRole::output, 31, d + "/log.txt");
         },
         [](UnitTable& t, int tag) {
             hru_row(t, 28, tag, 1);
             // A unit that most commands leave alone.
             if (tag % 3 == 0) out_unit(t, 31).write_text("command " + std::to_string(tag));
             out_unit(t, 30).write_list(tag, 2.5f * static_cast<float>(tag), "tillage");
             out_unit(t, 29).write_fmt(wide_layout(), static_cast<float>(tag), -1.0f, 1.0e3f);
             // The second row for unit 28 comes after writes to other units, so a capture has to
             // keep each unit's rows in order while switching between them.
             hru_row(t, 28, tag, 2);
         }},
        {"unformatted records between formatted rows of another unit", 24,
         [](UnitTable& t, const std::string& d) {
             t.open_write(UnitRole::output, 33333, d + "/hru.bin");
             t.open_write(UnitRole::output, 28, d + "/hru.txt");
         },
         [](UnitTable& t, int tag) {
             // Tags 0 and 13 give an empty record here, and the longest has 12 bytes; the second
             // record fills the whole buffer of 16.
             record(t, 33333, tag, tag % 13);
             hru_row(t, 28, tag, 3);
             record(t, 33333, tag + 1, 16);
         }},
        {"rows with a year after their selected values", 24,
         [](UnitTable& t, const std::string& d) { t.open_write(UnitRole::output, 21, d + "/sub.txt"); },
         [](UnitTable& t, int tag) {
             const float v[4] = {1.5f, -2.25f, 1.0e7f, static_cast<float>(tag)};
             // The run has tag % 5 values, 0 to 4, so it never reads past v. All these arrays are
             // gone when the command returns, long before its rows are replayed.
             const OutItem items[] = {out("SOYB"), out(tag), out("lbl"), out(tag), out(2.0f), out_run(v, tag % 5)};
             const OutItem year[] = {out(1999 + tag)};
             write_layout_then(row_layout(), items, 6, year_tail(), year, 1, out_unit(t, 21));
         }},
        {"more text than the capture window, long lines and units some commands skip", 12,
         [](UnitTable& t, const std::string& d) {
             t.open_write(UnitRole::output, 28, d + "/hru.txt");
             t.open_write(UnitRole::output, 40, d + "/pot.txt");
             t.open_write(UnitRole::output, 41, d + "/sep.txt");
         },
         [](UnitTable& t, int tag) {
             for (int j = 1; j <= 600; ++j) hru_row(t, 28, j, tag);  // ~80 kB a command
             if (tag % 4 == 1) {
                 // One line of 160 000 characters, longer than the writer's window.
                 std::vector<float> v(20000);
                 // The largest value is 996 * 0.25 = 249.00, which fits F8.2, and adding the tag
                 // shifts the pattern so that lines of different commands differ.
                 for (std::size_t n = 0; n < v.size(); ++n) v[n] = static_cast<float>((n + tag) % 997) * 0.25f;
                 const Layout l = compile_layout("(20000F8.2)");
                 const OutItem items[] = {out_run(v.data(), static_cast<int>(v.size()))};
                 out_unit(t, 40).write_items(l, items, 1);
             }
             // Tags 0, 5 and 10 write 300000 letters a, f and k, so text replayed for the wrong
             // command would show.
             if (tag % 5 == 0) out_unit(t, 41).write_text(std::string(300000, static_cast<char>('a' + tag)));
             // Never opened: the model asks before it writes.
             if (t.is_open(UnitRole::output, 42)) out_unit(t, 42).write_text("never");
         }},
    };
    return s;
}

// Rows the run's thread writes before a batch (many, so that the output
// thread is still writing them while the workers run) and after it.
void before(UnitTable& t) {
    // k is 99 here, 50 between the batches and 100 in after(), while tags stay below 24, so rows
    // of the run's thread can be told from those that carry their tag as k.
    for (int j = 1; j <= 3000; ++j) hru_row(t, 28, j, 99);
}
void after(UnitTable& t) {
    for (int j = 1; j <= 5; ++j) hru_row(t, 28, j, 100);
    out_unit(t, 28).write_text("end");
}

// Each script opens unit 28 itself or gets it here.
void open_all(const Script& s, UnitTable& t, const std::string& d) {
    // The script goes first: opening unit 28 beforehand would let a script that opens it too
    // replace the file. Scripts without a unit 28, such as the one on sub.txt, get hru.txt here.
    s.open(t, d);
    if (!t.is_open(UnitRole::output, 28)) t.open_write(UnitRole::output, 28, d + "/hru.txt");
}

void run_direct(const Script& s, const std::string& d) {
    UnitTable t;
    t.set_output_thread(false);
    open_all(s, t, d);
    before(t);
    for (int tag = 0; tag < s.ntags; ++tag) s.rows(t, tag);
    after(t);
    t.close_all();
}

// Runs tags [first, last) on `workers` threads, tag k on worker k % workers,
// each worker taking its tags in increasing order; returns the first
// message of a worker that failed ("" when none did).
std::string run_batch(const Script& s, UnitTable& t, std::deque<RowCapture>& caps, int first, int last) {
    const int workers = static_cast<int>(caps.size());
    // One slot per worker, sized before any thread starts. Each thread writes its own slot and the
    // slots are read after the joins, so no lock is needed.
    std::vector<std::string> failed(caps.size());
    std::vector<std::thread> pool;
    for (int w = 0; w < workers; ++w) {
        pool.emplace_back([&, w] {
            // Turns a fatal error on this thread into a DeferredFatal that can be caught below;
            // without it the error would end the whole test process.
            const FatalDeferral defer;
            const RowCaptureScope scope(caps[static_cast<std::size_t>(w)]);
            try {
                // first must be a multiple of the worker count, because replay() finds a tag's
                // capture by tag % caps.size(). With first 12 and 3 workers, worker 0 takes 12,
                // 15, 18 and 21, and 12 % 3 is 0. Starting at 1, it would take tag 1, which
                // replay() looks for in capture 1.
                for (int tag = first + w; tag < last; tag += workers) {
                    // The mark has to come before the first row of the command: it tells the
                    // capture which tag the rows belong to, and an unmarked row is an error.
                    caps[static_cast<std::size_t>(w)].mark(tag);
                    s.rows(t, tag);
                }
            } catch (const DeferredFatal& e) {
                // The worker stops at its failing tag, but what it captured up to then stays
                // available for replay. The other workers carry on with their own tags.
                failed[static_cast<std::size_t>(w)] = e.message;
            }
        });
    }
    for (std::thread& th : pool) th.join();
    // The first message in worker order, which need not be the one of the lowest tag.
    for (const std::string& m : failed)
        if (!m.empty()) return m;
    return {};
}

void replay(std::deque<RowCapture>& caps, int first, int last) {
    for (int tag = first; tag < last; ++tag) caps[static_cast<std::size_t>(tag) % caps.size()].replay(tag);
    // Cleared only after every tag is replayed, since a capture holds several tags. Clearing also
    // lets tags start again from a lower number, which the memory test relies on.
    for (RowCapture& c : caps) c.clear();
}

// Two batches (the tags split in two), each run on the workers and then
// replayed in order.
void run_captured(const Script& s, const std::string& d, bool output_thread, int workers) {
    UnitTable t;
    t.set_output_thread(output_thread);
    open_all(s, t, d);
    // A deque does not move its elements when it grows at the end, so each capture stays at its
    // address.
    std::deque<RowCapture> caps;
    for (int w = 0; w < workers; ++w) caps.emplace_back(t);
    before(t);
    const int half = s.ntags / 2;
    ASSERT_EQ(run_batch(s, t, caps, 0, half), "");
    replay(caps, 0, half);
    // Goes straight to the real unit. It lands between the halves because the first batch is
    // already replayed and the second has not started.
    hru_row(t, 28, 0, 50);  // the run's thread between batches
    ASSERT_EQ(run_batch(s, t, caps, half, s.ntags), "");
    replay(caps, half, s.ntags);
    after(t);
    t.close_all();
}

TEST_F(RowCaptureTest, ReplayedFilesMatchRowsWrittenDirectlyInCommandOrder) {
    for (const Script& s : scripts()) {
        // The direct run writes the same rows between the batches.
        Script direct = s;
        const int half = s.ntags / 2;
        // Adds the row that run_captured writes between its batches, just before the first tag of
        // the second half. It calls s.rows and not direct.rows, which would call itself without
        // end.
        direct.rows = [&s, half](UnitTable& t, int tag) {
            if (tag == half) hru_row(t, 28, 0, 50);
            s.rows(t, tag);
        };
        const fs::path want = dir_ / "direct";
        fs::remove_all(want);
        fs::create_directories(want);
        run_direct(direct, want.string());
        const auto expected = files_of(want);
        // The one direct result is compared with four captured runs: with and without the output
        // thread, each on 2 and on 3 workers.
        for (const bool output_thread : {true, false}) {
            for (const int workers : {2, 3}) {
                SCOPED_TRACE(std::string(s.name) + (output_thread ? ", output thread" : ", no output thread") +
                             ", " + std::to_string(workers) + " workers");
                const fs::path got = dir_ / "captured";
                fs::remove_all(got);
                fs::create_directories(got);
                run_captured(s, got.string(), output_thread, workers);
                const auto files = files_of(got);
                // Must stop the test on a mismatch, because the loop below uses one index for both
                // lists.
                ASSERT_EQ(files.size(), expected.size());
                for (std::size_t n = 0; n < files.size(); ++n) {
                    EXPECT_EQ(files[n].first, expected[n].first);
                    EXPECT_FALSE(files[n].second.empty()) << files[n].first;
                    EXPECT_EQ(files[n].second.size(), expected[n].second.size()) << files[n].first;
                    EXPECT_TRUE(files[n].second == expected[n].second) << files[n].first << " differs";
                }
            }
        }
    }
}

// The message of the failing write `w` on the unit as the caller finds it.
std::string message_of(const std::function<void(Unit&)>& w, UnitTable& t, int n) {
    const FatalDeferral defer;
    try {
        // The lookup sits inside the try as well, so an error it raises for a unit that was never
        // opened is caught like one from the write.
        w(out_unit(t, n));
    } catch (const DeferredFatal& e) {
        return e.message;
    }
    return "(no error)";
}

TEST_F(RowCaptureTest, WriteToAUnitNotOpenForWritingFailsAsOnTheRealUnit) {
    spit(path("in.txt"), "a line\n");
    const Layout l = compile_layout("(I5,F8.2)");
    const std::vector<std::pair<const char*, std::function<void(Unit&)>>> writes = {
        {"line", [](Unit& u) { u.write_text("x"); }},
        {"table row", [&l](Unit& u) { u.write_fmt(l, 3, 1.5f); }},
        {"list record", [](Unit& u) { u.write_list(1, 2.0f); }},
        {"unformatted record", [](Unit& u) {
             const unsigned char b[4] = {1, 2, 3, 4};
             u.write_record(b, 4);
         }},
    };
    for (const bool output_thread : {true, false}) {
        UnitTable t;
        t.set_output_thread(output_thread);
        t.open_write(UnitRole::output, 31, path("closed.txt"));
        hru_row(t, 31, 1, 1);
        t.close(UnitRole::output, 31);
        t.open_read(UnitRole::output, 32, path("in.txt"));
        const int units[] = {31, 32, 33};  // closed, open for reading, never opened
        for (const auto& [what, w] : writes) {
            for (const int n : units) {
                SCOPED_TRACE(std::string(what) + " on unit " + std::to_string(n));
                // A fresh capture for each write, so the same tag 7 can be marked every time and
                // nothing is carried over from the write before.
                RowCapture cap(t);
                std::string captured;
                std::thread worker([&] {
                    const RowCaptureScope scope(cap);
                    cap.mark(7);
                    captured = message_of(w, t, n);
                });
                worker.join();
                // The same write on this thread, outside any scope, reaches the real unit and
                // gives the message to match.
                const std::string direct = message_of(w, t, n);
                EXPECT_NE(direct, "(no error)");
                EXPECT_NE(direct.find("unit " + std::to_string(n)), std::string::npos) << direct;
                EXPECT_EQ(captured, direct);
                // Replaying a command whose write failed must itself raise no error: no deferral
                // is active here, so one would end the test process. The check of in.txt below
                // shows that nothing was written to it.
                cap.replay(7);
            }
        }
        t.close_all();
        EXPECT_EQ(slurp(path("in.txt")), "a line\n");
    }
}

// A command that fails part way through a row: replaying the commands before
// it and the failing one leaves the file as a direct run would at the error.
TEST_F(RowCaptureTest, RowsBeforeAFailureAreKeptAsADirectWriteKeepsThem) {
    std::vector<float> many(20000, 1.25f);
    const Layout short_row = compile_layout("(I5,F8.2,I5)");
    const Layout long_row = compile_layout("(20000F8.2,I5)");
    // The first two values suit their fields and the text does not suit the last I5, so the row
    // fails after 13 characters. The long row fails the same way after 160000.
    const OutItem bad_short[] = {out(1), out(2.0f), out("x")};
    const OutItem bad_long[] = {out_run(many.data(), 20000), out("x")};
    struct Failure {
        const char* name;
        const Layout* layout;
        const OutItem* items;
        int nitems;
    };
    const Failure failures[] = {
        {"a table row", &short_row, bad_short, 3},
        {"a line longer than the writer's window", &long_row, bad_long, 2},
    };
    constexpr int kFailingTag = 4;
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.name);
        // Opens nothing, so open_all provides unit 28 as hru.txt.
        const Script s{"failing", 6, [](UnitTable&, const std::string&) {},
                       [&f](UnitTable& t, int tag) {
                           hru_row(t, 28, 1, tag);
                           // For tag 4 this write throws, so the row after it is not written. The
                           // direct file has nine complete rows, two for each of tags 0 to 3 and
                           // one for tag 4, plus what is kept of the failed row.
                           if (tag == kFailingTag) out_unit(t, 28).write_items(*f.layout, f.items, f.nitems);
                           hru_row(t, 28, 2, tag);
                       }};
        fs::create_directories(path("direct"));
        fs::create_directories(path("captured"));
        std::string direct_message;
        {
            UnitTable t;
            t.set_output_thread(false);
            open_all(s, t, path("direct"));
            const FatalDeferral defer;
            try {
                for (int tag = 0; tag < s.ntags; ++tag) s.rows(t, tag);
            } catch (const DeferredFatal& e) {
                direct_message = e.message;
            }
            // Brings what the unit still holds into the file after the error, as the captured run
            // does below.
            t.close_all();
        }
        ASSERT_FALSE(direct_message.empty());
        for (const bool output_thread : {true, false}) {
            UnitTable t;
            t.set_output_thread(output_thread);
            open_all(s, t, path("captured"));
            std::deque<RowCapture> caps;
            caps.emplace_back(t);
            caps.emplace_back(t);
            EXPECT_EQ(run_batch(s, t, caps, 0, s.ntags), direct_message);
            // Stops after the failing tag. Worker 1 has also captured tag 5, which a direct run
            // would not have reached, so its rows are left out and dropped by the clear.
            replay(caps, 0, kFailingTag + 1);
            t.close_all();
            const std::string got = slurp(path("captured/hru.txt"));
            const std::string want = slurp(path("direct/hru.txt"));
            EXPECT_EQ(got.size(), want.size());
            EXPECT_TRUE(got == want);
        }
    }
}

TEST_F(RowCaptureTest, UnitReopenedOrClosedBetweenBatchesTakesItsNewState) {
    UnitTable t;
    RowCapture cap(t);
    t.open_write(UnitRole::output, 28, path("first.txt"));
    t.open_write(UnitRole::output, 29, path("other.txt"));
    std::string name_28;  // as the stand-in has it; messages name it
    const auto batch = [&](int tag, bool& saw_29) {
        std::thread worker([&] {
            const RowCaptureScope scope(cap);
            cap.mark(tag);
            out_unit(t, 28).write_text("row " + std::to_string(tag));
            name_28 = out_unit(t, 28).name();
            saw_29 = t.is_open(UnitRole::output, 29);
            if (saw_29) out_unit(t, 29).write_text("other " + std::to_string(tag));
        });
        worker.join();
        // Replayed while the unit still has its current file; after the reopening below, row 1
        // would go to second.txt.
        cap.replay(tag);
        cap.clear();
    };
    bool saw_29 = false;
    batch(1, saw_29);
    EXPECT_TRUE(saw_29);
    EXPECT_EQ(name_28, path("first.txt"));
    t.open_write(UnitRole::output, 28, path("second.txt"));
    t.close(UnitRole::output, 29);
    batch(2, saw_29);
    EXPECT_FALSE(saw_29);
    EXPECT_EQ(name_28, path("second.txt"));
    t.close_all();
    EXPECT_EQ(slurp(path("first.txt")), "row 1\n");
    EXPECT_EQ(slurp(path("second.txt")), "row 2\n");
    EXPECT_EQ(slurp(path("other.txt")), "other 1\n");
}

TEST_F(RowCaptureTest, MemoryIsKeptAcrossBatches) {
    const Script& s = scripts().back();  // spills past the window
    UnitTable t;
    t.set_output_thread(false);
    open_all(s, t, dir_.string());
    std::deque<RowCapture> caps;
    caps.emplace_back(t);
    caps.emplace_back(t);
    std::vector<std::size_t> held;
    for (int batch = 0; batch < 4; ++batch) {
        ASSERT_EQ(run_batch(s, t, caps, 0, s.ntags), "");
        // Measured while the captures are full. Each batch gives a capture the same tags and so
        // the same text, which is why the figure should not change from batch to batch.
        held.push_back(caps[0].held_bytes() + caps[1].held_bytes());
        replay(caps, 0, s.ntags);
        EXPECT_EQ(caps[0].held_bytes() + caps[1].held_bytes(), held.back()) << "clear() gave memory back";
    }
    // The two captures account for two windows; holding more than three means that text really
    // spilled, so the comparison covers the spill memory too.
    EXPECT_GT(held[0], 3 * RowCapture::kWindow);  // text spilled beyond the windows
    for (std::size_t b = 1; b < held.size(); ++b) EXPECT_EQ(held[b], held[0]) << "batch " << b;
}

TEST_F(RowCaptureTest, LookupsOnACapturingThread) {
    UnitTable t;
    t.set_output_thread(false);
    UnitTable other;
    Unit& real = t.open_write(UnitRole::output, 28, path("hru.txt"));
    Unit& plain = t.open_write(9, path("plain.txt"));
    Unit& others = other.open_write(UnitRole::output, 28, path("else.txt"));
    RowCapture cap(t);
    std::thread worker([&] {
        // The refused calls further down raise fatal errors, which must arrive as exceptions on
        // this thread to be compared.
        const FatalDeferral defer;
        const RowCaptureScope scope(cap);
        cap.mark(1);
        Unit& u = out_unit(t, 28);
        EXPECT_NE(&u, &real);
        EXPECT_EQ(u.number(), 28);
        EXPECT_EQ(u.name(), real.name());
        EXPECT_TRUE(u.writing());
        EXPECT_EQ(t.find(UnitRole::output, 28), &u);
        EXPECT_EQ(t.find(UnitRole::output, 77), nullptr);
        EXPECT_FALSE(t.is_open(UnitRole::output, 77));
        // Other roles and other tables are the real units.
        EXPECT_EQ(&t.unit(9), &plain);
        EXPECT_EQ(&other.unit(UnitRole::output, 28), &others);
        u.write_text("captured");
        u.flush();
        EXPECT_EQ(fs::file_size(path("hru.txt")), 0u);  // nothing reaches the file before the replay
        // The table is not changed under a capture.
        std::string m;
        try {
            t.open_write(UnitRole::output, 30, path("new.txt"));
        } catch (const DeferredFatal& e) {
            m = e.message;
        }
        EXPECT_NE(m.find("internal error: output unit 30 opened"), std::string::npos) << m;
        m.clear();
        try {
            u.rewind();
        } catch (const DeferredFatal& e) {
            m = e.message;
        }
        EXPECT_NE(m.find("internal error: output unit 28 rewound"), std::string::npos) << m;
    });
    worker.join();
    // The scope belonged to the worker, so this thread still gets the real unit.
    EXPECT_EQ(&out_unit(t, 28), &real);
    EXPECT_FALSE(fs::exists(path("new.txt")));
    cap.replay(1);
    t.close_all();
    EXPECT_EQ(slurp(path("hru.txt")), "captured\n");
}

// Rows that would be lost or misplaced end the run instead.
TEST_F(RowCaptureTest, TagsOutOfOrderEndTheRun) {
    UnitTable t;
    t.open_write(UnitRole::output, 28, path("hru.txt"));
    // Each text serves both as the trace label and as the part of the message to look for.
    const std::vector<std::pair<const char*, std::function<void(RowCapture&)>>> misuses = {
        {"captured before its command was marked", [&](RowCapture&) { out_unit(t, 28).write_text("x"); }},
        {"rows captured for command 2 after command 3",
         [](RowCapture& c) {
             c.mark(3);
             c.mark(2);
         }},
        {"rows of command 3 replayed after command 3",
         [](RowCapture& c) {
             // The first replay passes although nothing was captured for tag 3; it is the
             // repetition that is refused.
             c.replay(3);
             c.replay(3);
         }},
    };
    for (const auto& [what, misuse] : misuses) {
        SCOPED_TRACE(what);
        RowCapture cap(t);
        std::string m;
        {
            const FatalDeferral defer;
            const RowCaptureScope scope(cap);
            try {
                misuse(cap);
            } catch (const DeferredFatal& e) {
                m = e.message;
            }
        }
        // When a misuse raises no error, m stays empty and the search fails, so a missing error is
        // caught as well as a wrong one.
        EXPECT_NE(m.find(what), std::string::npos) << m;
    }
}

}  // namespace
}  // namespace zelk
