#include "support/state_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <set>
#include <vector>

namespace zelk {
namespace {

using state_memory::blocks_held;
using state_memory::give_back;
using state_memory::take;

constexpr std::size_t kMiB = std::size_t{1} << 20;

TEST(StateMemory, PiecesAreAlignedDistinctAndDoNotOverlap) {
    const std::size_t blocks = blocks_held();
    // Sizes that are not multiples of the alignment, zero among them.
    const std::size_t sizes[] = {0, 1, 3, 63, 64, 65, 4000, 40000, 1, 0};
    std::vector<char*> pieces;
    for (std::size_t n : sizes) {
        char* c = static_cast<char*>(take(n));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(c) % 64, 0u) << n;
        pieces.push_back(c);
    }
    // Each piece filled with its own mark; none overwrites another.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        std::memset(pieces[i], static_cast<int>(i + 1), sizes[i] == 0 ? 1 : sizes[i]);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::size_t n = sizes[i] == 0 ? 1 : sizes[i];
        for (std::size_t b = 0; b < n; ++b) ASSERT_EQ(pieces[i][b], static_cast<char>(i + 1)) << i;
    }
    EXPECT_EQ(std::set<char*>(pieces.begin(), pieces.end()).size(), pieces.size());
    for (char* c : pieces) give_back(c);
    // The block they came from went back to the system with the last one.
    EXPECT_EQ(blocks_held(), blocks);
}

TEST(StateMemory, BlockStaysWhileAnyPieceLives) {
    const std::size_t blocks = blocks_held();
    void* a = take(1000);
    void* b = take(1000);
    EXPECT_EQ(blocks_held(), blocks + 1);
    give_back(a);
    EXPECT_EQ(blocks_held(), blocks + 1);  // b still lives there
    std::memset(b, 7, 1000);               // and is still usable
    give_back(b);
    EXPECT_EQ(blocks_held(), blocks);
    give_back(nullptr);  // nothing to give
    EXPECT_EQ(blocks_held(), blocks);
}

TEST(StateMemory, LargePiecesTakeBlocksOfTheirOwn) {
    const std::size_t blocks = blocks_held();
    void* small = take(100);
    char* big = static_cast<char*>(take(100 * kMiB + 5));
    EXPECT_EQ(blocks_held(), blocks + 2);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(big) % (2 * kMiB), 0u);
    big[0] = 1;
    big[100 * kMiB + 4] = 2;
    // Small pieces keep coming from the ordinary block.
    void* small2 = take(100);
    EXPECT_EQ(blocks_held(), blocks + 2);
    give_back(big);
    EXPECT_EQ(blocks_held(), blocks + 1);
    give_back(small);
    give_back(small2);
    EXPECT_EQ(blocks_held(), blocks);
}

TEST(StateMemory, SmallPiecesFillABlockThenOpenAnother) {
    const std::size_t blocks = blocks_held();
    std::vector<void*> pieces;
    // 40 pieces of 1 MiB: more than one ordinary block holds.
    for (int i = 0; i < 40; ++i) pieces.push_back(take(kMiB));
    EXPECT_GE(blocks_held(), blocks + 2);
    for (void* v : pieces) give_back(v);
    EXPECT_EQ(blocks_held(), blocks);
}

TEST(StateMemory, ImpossibleSizesThrowBadAlloc) {
    const std::size_t blocks = blocks_held();
    EXPECT_THROW(take(static_cast<std::size_t>(-1)), std::bad_alloc);
    EXPECT_THROW(take(static_cast<std::size_t>(-1) - 100), std::bad_alloc);
    EXPECT_THROW(take(std::size_t{1} << 62), std::bad_alloc);
    EXPECT_EQ(blocks_held(), blocks);
}

}  // namespace
}  // namespace zelk
