#include "support/output_queue.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <cstring>
#include <new>

#include <pthread.h>

#include "support/fatal.h"
#include "support/units.h"

namespace zelk {

namespace {

constexpr std::size_t kAlign = 16;
// The writer is woken once this much has been queued since it was last
// woken (and whenever the run's thread waits for it).
constexpr std::size_t kWakeEvery = std::size_t{1} << 18;
// Rows larger than this share of the ring are written directly.
constexpr std::size_t kLargestJob = OutputQueue::kRingBytes / 8;
// Turns of a waiting loop before it sleeps.
constexpr int kSpins = 200;

enum class JobKind : std::uint8_t { wrap, layout, record, text };

struct JobTag {
    std::uint32_t size;  // bytes of the job, its head included; a multiple of kAlign
    JobKind kind;
};

struct JobHead {
    JobTag tag;
    std::int32_t nitems;
    std::int32_t ntail;
    Unit* unit;
    const Layout* fmt;
    const Layout* tail;
    std::uint64_t nbytes;  // record: payload bytes
};
static_assert(sizeof(JobHead) % kAlign == 0 && sizeof(OutItem) % 8 == 0);

constexpr std::size_t round_up(std::size_t n, std::size_t a) { return (n + a - 1) / a * a; }

inline void relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Bytes of the values an item points to, once copied without gaps.
std::size_t payload_bytes(const OutItem& it) {
    if (it.ptr == nullptr || it.count <= 0) return 0;
    const std::size_t n = static_cast<std::size_t>(it.count);
    if (it.kind == OutItem::Kind::Text) return round_up(n * static_cast<std::size_t>(std::max(it.len, 0)), 4);
    return 4 * n;
}

std::size_t payload_bytes(const OutItem* items, int n) {
    std::size_t b = 0;
    for (int k = 0; k < n; ++k) b += payload_bytes(items[k]);
    return b;
}

// Copies the items to `dst` and what they point to to `pay` (advanced),
// leaving the copies pointing at the copied values.
void copy_items(const OutItem* items, int n, OutItem* dst, char*& pay) {
    if (n <= 0) return;
    std::memcpy(static_cast<void*>(dst), items, static_cast<std::size_t>(n) * sizeof(OutItem));
    for (int k = 0; k < n; ++k) {
        OutItem& c = dst[k];
        if (c.ptr == nullptr || c.count <= 0) continue;
        const std::size_t bytes = payload_bytes(c);
        const char* src = static_cast<const char*>(c.ptr);
        if (c.kind == OutItem::Kind::Text) {
            const std::size_t len = static_cast<std::size_t>(std::max(c.len, 0));
            if (c.count == 1 || static_cast<std::size_t>(c.stride) == len) {
                std::memcpy(pay, src, len * static_cast<std::size_t>(c.count));
            } else {
                for (int e = 0; e < c.count; ++e)
                    std::memcpy(pay + static_cast<std::size_t>(e) * len, src + static_cast<long>(e) * c.stride, len);
            }
            c.stride = static_cast<std::int32_t>(len);
        } else {
            if (c.stride == 1) {
                std::memcpy(pay, src, bytes);
            } else {
                for (int e = 0; e < c.count; ++e)
                    std::memcpy(pay + 4 * static_cast<std::size_t>(e), src + 4 * static_cast<long>(e) * c.stride, 4);
            }
            c.stride = 1;
        }
        c.ptr = pay;
        pay += bytes;
    }
}

// The live queues of the process, for settle_output_queues. A fixed table
// with nothing to destroy, so that layouts that go at the very end of the
// process still find it.
constexpr int kMaxQueues = 64;
std::mutex g_queues_m;
OutputQueue* g_queues[kMaxQueues];
int g_nqueues = 0;

// A child process made by fork() (as a test of an error path does) has no
// writer thread: there its queues take no rows and wait for none.
std::atomic<bool> g_forked{false};
void mark_forked() { g_forked.store(true); }

}  // namespace

void settle_output_queues() noexcept {
    std::lock_guard<std::mutex> lk(g_queues_m);
    // Rows are queued and waited for by the run's thread only.
    for (int n = 0; n < g_nqueues; ++n) g_queues[n]->settle_quietly();
}

OutputQueue::OutputQueue() {
    static std::once_flag fork_hook;
    std::call_once(fork_hook, [] { ::pthread_atfork(nullptr, nullptr, mark_forked); });
    std::lock_guard<std::mutex> lk(g_queues_m);
    if (g_nqueues < kMaxQueues) {
        g_queues[g_nqueues++] = this;
        registered_ = true;
    }
}

OutputQueue::~OutputQueue() {
    if (registered_) {
        std::lock_guard<std::mutex> lk(g_queues_m);
        for (int n = 0; n < g_nqueues; ++n) {
            if (g_queues[n] != this) continue;
            for (int m = n; m + 1 < g_nqueues; ++m) g_queues[m] = g_queues[m + 1];
            --g_nqueues;
            break;
        }
    }
    if (!writer_.joinable()) return;
    stop_.store(true);
    {
        std::lock_guard<std::mutex> lk(m_);
        work_.notify_one();
    }
    writer_.join();
}

void OutputQueue::start() {
    ring_ = std::make_unique<char[]>(kRingBytes + kAlign);
    base_ = reinterpret_cast<char*>(round_up(reinterpret_cast<std::uintptr_t>(ring_.get()), kAlign));
    writer_ = std::thread([this] { run(); });
    // Its own name, so that tools tell the two threads apart.
    ::pthread_setname_np(writer_.native_handle(), "zelk-output");
}

void OutputQueue::check_writer() const {
    if (failed_.load(std::memory_order_acquire)) fatal(message_);
}

char* OutputQueue::reserve(std::size_t size) {
    if (!writer_.joinable()) start();
    check_writer();
    const std::size_t off = head_ % kRingBytes;
    const std::size_t gap = off + size > kRingBytes ? kRingBytes - off : 0;
    const std::uint64_t need = head_ + gap + size;  // taken_ must reach need - ring
    if (need - tail_seen_ > kRingBytes) {
        tail_seen_ = taken_.load(std::memory_order_acquire);
        if (need - tail_seen_ > kRingBytes) {
            wait_taken(need - kRingBytes);
            tail_seen_ = taken_.load(std::memory_order_acquire);
            check_writer();
        }
    }
    if (gap > 0) {
        // The job does not fit before the end of the ring: the rest of the
        // ring is passed over.
        auto* tag = reinterpret_cast<JobTag*>(base_ + off);
        tag->size = static_cast<std::uint32_t>(gap);
        tag->kind = JobKind::wrap;
        head_ += gap;
    }
    return base_ + head_ % kRingBytes;
}

std::uint64_t OutputQueue::publish(std::size_t size) {
    head_ += size;
    published_.store(head_, std::memory_order_release);
    if (head_ - woken_at_ >= kWakeEvery) wake();
    return head_;
}

void OutputQueue::wake() {
    woken_at_ = head_;
    std::lock_guard<std::mutex> lk(m_);
    if (sleeping_) work_.notify_one();
}

std::uint64_t OutputQueue::queue_layout(Unit& u, const Layout& fmt, const OutItem* items, int nitems,
                                        const Layout* tail, const OutItem* tail_items, int ntail) {
    if (nitems < 0 || ntail < 0 || g_forked.load(std::memory_order_relaxed)) return 0;
    const std::size_t size = round_up(sizeof(JobHead) +
                                          static_cast<std::size_t>(nitems + ntail) * sizeof(OutItem) +
                                          payload_bytes(items, nitems) + payload_bytes(tail_items, ntail),
                                      kAlign);
    if (size > kLargestJob) return 0;
    char* at = reserve(size);
    ::new (at) JobHead{{static_cast<std::uint32_t>(size), JobKind::layout}, nitems, ntail, &u, &fmt, tail, 0};
    auto* dst = reinterpret_cast<OutItem*>(at + sizeof(JobHead));
    char* pay = reinterpret_cast<char*>(dst + nitems + ntail);
    copy_items(items, nitems, dst, pay);
    copy_items(tail_items, ntail, dst + nitems, pay);
    return publish(size);
}

std::uint64_t OutputQueue::queue_record(Unit& u, const unsigned char* data, std::size_t n) {
    const std::size_t size = round_up(sizeof(JobHead) + n, kAlign);
    if (size > kLargestJob || g_forked.load(std::memory_order_relaxed)) return 0;
    char* at = reserve(size);
    ::new (at) JobHead{{static_cast<std::uint32_t>(size), JobKind::record}, 0, 0, &u, nullptr, nullptr, n};
    if (n > 0) std::memcpy(at + sizeof(JobHead), data, n);
    return publish(size);
}

std::uint64_t OutputQueue::queue_text(Unit& u, const char* data, std::size_t n) {
    const std::size_t size = round_up(sizeof(JobHead) + n, kAlign);
    if (n > kLargestText || size > kLargestJob || g_forked.load(std::memory_order_relaxed)) return 0;
    char* at = reserve(size);
    ::new (at) JobHead{{static_cast<std::uint32_t>(size), JobKind::text}, 0, 0, &u, nullptr, nullptr, n};
    if (n > 0) std::memcpy(at + sizeof(JobHead), data, n);
    return publish(size);
}

void OutputQueue::wait_taken(std::uint64_t end) {
    if (taken_.load(std::memory_order_acquire) >= end) return;
    if (g_forked.load(std::memory_order_relaxed)) return;
    wake();
    for (int s = 0; s < kSpins; ++s) {
        if (taken_.load(std::memory_order_acquire) >= end) return;
        relax();
    }
    std::unique_lock<std::mutex> lk(m_);
    caller_waiting_.store(true);
    taken_cv_.wait(lk, [&] { return taken_.load() >= end; });
    caller_waiting_.store(false);
}

void OutputQueue::wait_for(std::uint64_t end) {
    wait_taken(end);
    check_writer();
}

void OutputQueue::settle_quietly() {
    if (writer_.joinable()) wait_taken(head_);
}

void OutputQueue::run() {
    // fatal() on this thread throws its message back to this loop.
    const FatalDeferral defer;
    std::uint64_t tail = 0;
    for (;;) {
        const std::uint64_t head = published_.load(std::memory_order_acquire);
        if (head == tail) {
            if (stop_.load()) return;
            bool more = false;
            for (int s = 0; s < kSpins && !more; ++s) {
                more = published_.load(std::memory_order_acquire) != tail || stop_.load();
                relax();
            }
            if (!more) {
                std::unique_lock<std::mutex> lk(m_);
                sleeping_ = true;
                work_.wait(lk, [&] { return published_.load(std::memory_order_acquire) != tail || stop_.load(); });
                sleeping_ = false;
            }
            continue;
        }
        std::uint64_t told = tail;
        while (tail != head) {
            const char* at = base_ + tail % kRingBytes;
            const auto* tag = reinterpret_cast<const JobTag*>(at);
            const std::uint32_t size = tag->size;
            if (tag->kind != JobKind::wrap && !failed_.load(std::memory_order_relaxed)) {
                const auto* h = reinterpret_cast<const JobHead*>(at);
                try {
                    Unit::RawSink sink(*h->unit);
                    if (h->tag.kind == JobKind::record) {
                        h->unit->write_record_raw(reinterpret_cast<const unsigned char*>(at + sizeof(JobHead)),
                                                  static_cast<std::size_t>(h->nbytes));
                    } else if (h->tag.kind == JobKind::text) {
                        h->unit->put_raw(std::string_view(at + sizeof(JobHead), static_cast<std::size_t>(h->nbytes)));
                    } else {
                        const auto* items = reinterpret_cast<const OutItem*>(at + sizeof(JobHead));
                        if (h->tail == nullptr) {
                            write_layout(*h->fmt, sink, items, h->nitems);
                        } else {
                            write_layout_then(*h->fmt, items, h->nitems, *h->tail, items + h->nitems, h->ntail,
                                              sink);
                        }
                    }
                } catch (const DeferredFatal& e) {
                    message_ = e.message;
                    failed_.store(true, std::memory_order_release);
                } catch (const std::bad_alloc&) {
                    message_ = "insufficient memory to write the output tables";
                    failed_.store(true, std::memory_order_release);
                }
            }
            tail += size;
            // A caller waiting for room sees it as soon as it is made.
            if (tail - told >= kWakeEvery || tail == head) {
                told = tail;
                taken_.store(tail);
                if (caller_waiting_.load()) {
                    std::lock_guard<std::mutex> lk(m_);
                    taken_cv_.notify_all();
                }
            }
        }
    }
}

}  // namespace zelk
