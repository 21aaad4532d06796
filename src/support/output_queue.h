// Rows of the output tables, formatted on a thread of their own.
//
// Formatting a table row costs more than computing its values, so the
// output units of a unit table hand each row (a layout and its items, or an
// unformatted record) to the table's output queue: the row's values, its
// texts and its runs of numbers are copied into a ring of jobs at once, and
// one writer thread formats the jobs in the order they came and appends the
// text to their units' buffers. Any other use of a unit (text put directly,
// a flush, a rewind, a close) first waits until that unit's rows are
// written, so every file gets the same bytes in the same order as when each
// row is formatted where it is written.
//
// A failure on the writer thread (a write that fails, a formatting error)
// does not end the process under the run: fatal() there hands its message
// back, the writer writes nothing more, and the run's thread ends the run
// with that message at its next row or wait. A row too large for the ring
// is not queued (queue_* return 0) and is written directly.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "support/format_write.h"
#include "support/layout.h"

namespace zelk {

class Unit;

// Waits until every output queue of the process has written the rows it
// holds (they name their layouts, and a layout is about to go). Cheap when
// no rows are waiting.
void settle_output_queues() noexcept;

class OutputQueue {
public:
    OutputQueue();
    // Writes every queued job, then ends the writer thread.
    ~OutputQueue();
    OutputQueue(const OutputQueue&) = delete;
    OutputQueue& operator=(const OutputQueue&) = delete;

    // Queues a row of `items` laid out by `fmt` for unit u (with `tail`, the
    // row of write_layout_then). Returns the position of the job's end, to
    // wait for, or 0 when the row was not queued.
    std::uint64_t queue_layout(Unit& u, const Layout& fmt, const OutItem* items, int nitems,
                               const Layout* tail, const OutItem* tail_items, int ntail);
    // Queues an unformatted record of n bytes (Unit::write_record).
    std::uint64_t queue_record(Unit& u, const unsigned char* data, std::size_t n);
    // Queues n bytes of text to append as they are (Unit::write_bytes);
    // at most kLargestText bytes.
    std::uint64_t queue_text(Unit& u, const char* data, std::size_t n);

    // Waits until every job up to position `end` is written. A failure of
    // the writer ends the run (fatal) with the writer's message.
    void wait_for(std::uint64_t end);
    // The error path: waits until the writer has taken every job (written
    // or, after a failure, dropped it); never ends the run itself.
    void settle_quietly();

    // Whether this queue takes rows (the process keeps a bounded list of
    // queues; a table beyond it formats its rows where they are written).
    bool usable() const { return registered_; }

    // Bytes the ring holds; a larger row is written directly.
    static constexpr std::size_t kRingBytes = std::size_t{1} << 22;
    // Most bytes of text one job takes.
    static constexpr std::size_t kLargestText = kRingBytes / 16;

private:
    char* reserve(std::size_t size);
    std::uint64_t publish(std::size_t size);
    void wake();
    void wait_taken(std::uint64_t end);
    void check_writer() const;
    void run();
    void start();

    bool registered_ = false;
    std::unique_ptr<char[]> ring_;
    char* base_ = nullptr;  // ring_ aligned for the jobs

    // The run's thread only.
    std::uint64_t head_ = 0;      // bytes queued so far
    std::uint64_t tail_seen_ = 0;  // last value of taken_ read
    std::uint64_t woken_at_ = 0;   // head_ at the last wake-up of the writer

    std::atomic<std::uint64_t> published_{0};  // jobs up to here may be taken
    std::atomic<std::uint64_t> taken_{0};      // jobs up to here are written
    std::atomic<bool> failed_{false};          // the writer met an error
    std::atomic<bool> stop_{false};
    std::atomic<bool> caller_waiting_{false};
    std::string message_;  // the writer's error, set before failed_

    std::mutex m_;
    std::condition_variable work_;   // the writer waits for jobs
    std::condition_variable taken_cv_;  // the run's thread waits for the writer
    bool sleeping_ = false;          // under m_
    std::thread writer_;
};

}  // namespace zelk
