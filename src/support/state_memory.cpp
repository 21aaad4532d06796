#include "support/state_memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>
#include <vector>

namespace zelk::state_memory {

namespace {

constexpr std::size_t kHuge = std::size_t{2} << 20;       // huge page, 2 MiB
constexpr std::size_t kBlock = std::size_t{32} << 20;     // ordinary block
constexpr std::size_t kOwnBlock = kBlock / 4;             // larger pieces get a block of their own
constexpr std::size_t kAlign = 64;

struct Block {
    char* base = nullptr;
    std::size_t size = 0;
    std::size_t used = 0;   // bytes carved so far
    std::size_t live = 0;   // pieces not yet given back
};

// The process's blocks. This is the memory layer's own bookkeeping, like
// the heap's; model state never lives here.
struct Pool {
    std::mutex m;
    std::vector<Block> blocks;
    Block* open = nullptr;  // the block new small pieces come from
};

Pool& pool() {
    static Pool p;
    return p;
}

// The ordinary block new small pieces come from: the last one with room.
// Called whenever the list of blocks has changed (pointers into it are then
// stale).
Block* find_open(Pool& p) {
    Block* open = nullptr;
    for (Block& b : p.blocks)
        if (b.size == kBlock && b.used < b.size) open = &b;
    return open;
}

std::size_t round_up(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

// A block of `size` bytes (a multiple of kHuge) aligned to kHuge.
char* map_block(std::size_t size) {
    const std::size_t span = size + kHuge;
    void* raw = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = round_up(start, kHuge);
    if (aligned > start) ::munmap(raw, aligned - start);
    const std::uintptr_t tail = aligned + size;
    const std::uintptr_t end = start + span;
    if (end > tail) ::munmap(reinterpret_cast<void*>(tail), end - tail);
    char* base = reinterpret_cast<char*>(aligned);
#ifdef MADV_HUGEPAGE
    // Only advice: a system without huge pages keeps ordinary ones.
    ::madvise(base, size, MADV_HUGEPAGE);
#endif
    return base;
}

}  // namespace

void* take(std::size_t bytes) {
    std::size_t n = round_up(bytes == 0 ? 1 : bytes, kAlign);
    if (n < bytes) throw std::bad_alloc();  // wrapped around
    Pool& p = pool();
    std::lock_guard<std::mutex> lock(p.m);
    if (n > kOwnBlock) {
        if (n > static_cast<std::size_t>(-1) - kHuge * 2) throw std::bad_alloc();
        const std::size_t size = round_up(n, kHuge);
        char* base = map_block(size);
        p.blocks.push_back(Block{base, size, n, 1});
        p.open = find_open(p);
        return base;
    }
    if (p.open == nullptr || p.open->size - p.open->used < n) {
        char* base = map_block(kBlock);
        p.blocks.push_back(Block{base, kBlock, 0, 0});
        p.open = &p.blocks.back();
    }
    Block& b = *p.open;
    void* piece = b.base + b.used;
    b.used += n;
    ++b.live;
    return piece;
}

void give_back(void* piece) noexcept {
    if (piece == nullptr) return;
    Pool& p = pool();
    std::lock_guard<std::mutex> lock(p.m);
    const char* c = static_cast<const char*>(piece);
    for (std::size_t i = 0; i < p.blocks.size(); ++i) {
        Block& b = p.blocks[i];
        if (c < b.base || c >= b.base + b.size) continue;
        if (--b.live > 0) return;
        ::munmap(b.base, b.size);
        p.blocks.erase(p.blocks.begin() + static_cast<std::ptrdiff_t>(i));
        p.open = find_open(p);
        return;
    }
}

std::size_t blocks_held() noexcept {
    Pool& p = pool();
    std::lock_guard<std::mutex> lock(p.m);
    return p.blocks.size();
}

std::size_t bytes_held() noexcept {
    Pool& p = pool();
    std::lock_guard<std::mutex> lock(p.m);
    std::size_t n = 0;
    for (const Block& b : p.blocks) n += b.size;
    return n;
}

}  // namespace zelk::state_memory
