// Release of the whole model state (earlier variant): every created array
// gives its storage back, an array that was never created is skipped, a
// second call changes nothing, and no count, scalar or fixed table moves.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count of the bytes the program holds.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "common/test_sizes.h"
#include "release/release.h"
#include "state/allocate.h"
#include "state/parm.h"

namespace zelk {
namespace {

// Bytes of heap in use by the program.
std::int64_t heap_in_use() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 m = mallinfo2();
    return static_cast<std::int64_t>(m.uordblks + m.hblkhd);
#endif
}

struct ArrayCount {
    int declared = 0;
    int created = 0;
    std::int64_t storage = 0;  // elements held, created or not
};

// Every array of the record, including the working tables of the weather and
// of the day loop that the record's census leaves out.
ArrayCount count_arrays(Parm& p) {
    ArrayCount c;
    const auto tally = [&c](const char*, auto& a) {
        ++c.declared;
        if (a.created()) ++c.created;
        c.storage += a.capacity();
    };
    p.visit_arrays(tally);
    p.WeatherWork::visit_arrays(tally);
    p.DayWork::visit_arrays(tally);
    return c;
}

// A fingerprint (FNV-1a) of the names and bytes of every scalar and fixed
// table of the record; it takes no storage of its own, so that the heap
// counts around it stay exact.
std::uint64_t scalars_and_tables(Parm& p) {
    std::uint64_t h = 14695981039346656037ull;
    const auto add = [&h](const void* data, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(data);
        for (std::size_t k = 0; k < n; ++k) h = (h ^ b[k]) * 1099511628211ull;
    };
    p.visit_scalars([&add](const char* name, auto& v) {
        add(name, std::char_traits<char>::length(name));
        add(&v, sizeof v);
    });
    p.visit_tables([&add](const char* name, auto& t) {
        add(name, std::char_traits<char>::length(name));
        add(t.data(), sizeof(*t.data()) * static_cast<std::size_t>(t.size()));
    });
    return h;
}

// Makes the record as a run leaves it after start-up: pstflg from the
// pre-scan, the arrays of allocate_parms with some values in them, and, when
// asked, gwtmp_ann from the groundwater temperature reader.
void start(Parm& p, bool groundwater_temperature_read) {
    SmallCounts c;
    c.mhru = 40;
    c.msub = 6;
    c.mlyr = 14;
    c.mpdb = 9;
    set_counts(p, c);
    p.pstflg.create("pstflg", p.mpdb);
    p.pstflg(3) = 1;
    allocate_parms(p);
    p.nbyr = 3;
    if (groundwater_temperature_read) p.gwtmp_ann.create("gwtmp_ann", p.nbyr);
    p.sol_z(1, 1) = 150.0f;
    p.hru_fr(2) = 0.5f;
    p.ihru = 2;
}

std::unique_ptr<Parm> started_record(bool groundwater_temperature_read) {
    auto p = std::make_unique<Parm>();
    start(*p, groundwater_temperature_read);
    return p;
}

TEST(Deallocateall, ReleasesEveryCreatedArrayAndSkipsTheNeverReadGroundwaterTemperatures) {
    auto p = std::make_unique<Parm>();
    // The thread's working arrays of the HRU day register their clean-up
    // with the thread at their first use, once: take that before the count.
    (void)Parm::thread_arrays();
    const std::int64_t empty_record = heap_in_use();
    start(*p, false);
    const ArrayCount before = count_arrays(*p);
    ASSERT_GT(before.created, 1500);
    ASSERT_GT(heap_in_use(), empty_record);
    ASSERT_FALSE(p->gwtmp_ann.created());
    ASSERT_TRUE(p->pstflg.created());
    const std::uint64_t fixed = scalars_and_tables(*p);

    deallocateall(*p);

    const ArrayCount after = count_arrays(*p);
    EXPECT_EQ(after.declared, before.declared);
    EXPECT_EQ(after.created, 0);
    EXPECT_EQ(after.storage, 0);
    EXPECT_FALSE(p->pstflg.created());
    EXPECT_FALSE(p->gwtmp_ann.created());
    EXPECT_FALSE(p->sol_z.created());
    EXPECT_FALSE(p->wgn_rh.created());  // a weather working table
    EXPECT_TRUE(p->hru_columns.empty());  // it pointed into the released arrays
    // Counts, current objects and fixed tables are untouched.
    EXPECT_EQ(scalars_and_tables(*p), fixed);
    EXPECT_EQ(p->mhru, 40);
    EXPECT_EQ(p->ihru, 2);
    // The heap holds exactly what it held before any array was made, so no
    // array of the record (listed or not) keeps storage.
    EXPECT_EQ(heap_in_use(), empty_record);
}

TEST(Deallocateall, ReleasesTheGroundwaterTemperaturesWhenTheyWereRead) {
    auto p = started_record(true);
    ASSERT_TRUE(p->gwtmp_ann.created());
    deallocateall(*p);
    EXPECT_FALSE(p->gwtmp_ann.created());
    EXPECT_EQ(p->gwtmp_ann.capacity(), 0);
    EXPECT_EQ(count_arrays(*p).created, 0);
}

TEST(Deallocateall, ASecondCallReleasesNothing) {
    auto p = started_record(true);
    deallocateall(*p);
    const std::int64_t heap = heap_in_use();
    const std::uint64_t fixed = scalars_and_tables(*p);

    deallocateall(*p);

    EXPECT_EQ(heap_in_use(), heap);
    EXPECT_EQ(scalars_and_tables(*p), fixed);
    const ArrayCount after = count_arrays(*p);
    EXPECT_EQ(after.created, 0);
    EXPECT_EQ(after.storage, 0);
}

TEST(Deallocateall, TheRecordCanBeAllocatedAgainAfterwards) {
    auto p = started_record(false);
    const int created = count_arrays(*p).created;
    deallocateall(*p);
    allocate_parms(*p);
    EXPECT_EQ(count_arrays(*p).created, created - 1);  // all but pstflg, which is the pre-scan's
    EXPECT_EQ(p->sol_z.extent(1), 14);
    EXPECT_EQ(p->sol_z.extent(2), 40);
    EXPECT_EQ(p->sol_z(1, 1), 0.0f);  // fresh values, not the released ones
}

}  // namespace
}  // namespace zelk
