// Storage of the model state's arrays.
//
// The state is some thousand arrays that every simulated day walks, HRU by
// HRU. Spread over pages of 4 KiB, that walk costs more in address
// translation than in arithmetic. The arrays are therefore carved from
// large blocks, aligned to 2 MiB, that the system is asked to back with
// huge pages (where it cannot, the blocks are ordinary memory and only the
// speed differs).
//
// A block is given back to the system when the last array carved from it
// is released. Pieces are aligned to 64 bytes (one cache line).
//
// Under AddressSanitizer the arrays take ordinary heap storage instead, so
// that the sanitizer still watches every element; take/give_back keep
// working for their own tests.
#pragma once

#include <cstddef>
#include <new>

namespace zelk::state_memory {

// Storage for `bytes` bytes, aligned to 64; throws std::bad_alloc when the
// system has no memory left. Zero bytes give a valid, unique piece.
void* take(std::size_t bytes);

// Gives back a piece that take returned (p may be null: nothing happens).
void give_back(void* p) noexcept;

// Blocks held from the system now, and their bytes (for tests and reports).
std::size_t blocks_held() noexcept;
std::size_t bytes_held() noexcept;

}  // namespace zelk::state_memory

namespace zelk {

template <class T>
struct StateAllocator {
    using value_type = T;

    StateAllocator() noexcept = default;
    template <class U>
    StateAllocator(const StateAllocator<U>&) noexcept {}  // NOLINT: rebinding

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
#if defined(__SANITIZE_ADDRESS__)
        return static_cast<T*>(::operator new(n * sizeof(T)));
#else
        return static_cast<T*>(state_memory::take(n * sizeof(T)));
#endif
    }
    void deallocate(T* p, std::size_t) noexcept {
#if defined(__SANITIZE_ADDRESS__)
        ::operator delete(p);
#else
        state_memory::give_back(p);
#endif
    }

    template <class U>
    bool operator==(const StateAllocator<U>&) const noexcept { return true; }
};

}  // namespace zelk
