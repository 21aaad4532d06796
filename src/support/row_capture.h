// Rows of the output tables written on a worker thread, held in memory and
// appended to the real units later, in an order the run's thread chooses.
//
// Commands that run at the same time on several workers write their rows
// to the same output tables; the files must still get the rows in the order
// of the commands. A worker makes its writes through a RowCapture: while a
// RowCaptureScope lives on the worker, every lookup of an output unit of
// the capture's table on that thread (UnitTable::unit, find, is_open) gives
// the capture's stand-in for that number instead of the real unit. The
// worker marks each command's place (its tag) before the command writes;
// when the batch is over, the run's thread replays the tags in the order of
// the commands, which appends each tag's bytes to the real units.
//
// A stand-in formats its rows where they are written (no output thread)
// into memory that grows as needed, so a tag's bytes are exactly the bytes
// the same writes on the real unit would have made. It takes the real
// unit's state (open for writing, for reading, or closed; its file name)
// when it is first used after clear(), so a write to a unit that is not
// open for writing ends with the message the real unit would give. A
// stand-in writes nothing to disk: flush() keeps the bytes; rewinding,
// opening or closing an output unit of the table under a capture is a
// programming error and ends the run. Reads of a stand-in find no lines.
//
// Workers only read the real table (its list of units, their state and
// names), never change it, so that several workers, each with a capture of
// its own, and the table's output thread can work at the same time. The
// run's thread waits while the batch runs and replays afterwards.
//
// Errors. fatal() on a worker throws (FatalDeferral). The capture is left
// as it was after the last byte committed: a row that failed part way keeps
// only the text its writer had handed on before the error (for a table row,
// nothing of it; for a line longer than the writer's window, its completed
// start), as a direct write would have left in the file. The run's thread
// can then replay every tag up to the failing one and end the run.
//
// Memory. Stand-ins, their buffers and their lists of tags are kept by
// clear(), so repeated batches allocate nothing once the largest batch has
// been seen.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "support/units.h"

namespace zelk {

class RowCapture {
public:
    explicit RowCapture(UnitTable& table);
    ~RowCapture();
    RowCapture(const RowCapture&) = delete;
    RowCapture& operator=(const RowCapture&) = delete;

    UnitTable& table() const { return table_; }

    // Rows written through this capture from now on belong to `tag` (tags
    // are places of commands; a capture takes them in increasing order
    // until the next clear(); marking the current tag again changes
    // nothing). A lookup of an output unit before the first mark after
    // clear(), or an earlier tag, ends the run.
    void mark(int tag);
    // The run's thread, while no worker writes through this capture:
    // appends the bytes of every row captured under `tag` to the real
    // units, in the order they were written (each real unit first settles
    // the rows it has queued). Tags are replayed in increasing order, each
    // once, until the next clear(); replaying a tag again or an earlier one
    // ends the run.
    void replay(int tag);
    // Forgets every captured byte and tag; keeps the memory.
    void clear();

    // Bytes of memory the capture holds (its stand-ins and their buffers).
    std::size_t held_bytes() const;

    // Text a stand-in gathers before it moves it to its growing store.
    static constexpr std::size_t kWindow = std::size_t{1} << 16;

private:
    friend class UnitTable;

    // Bytes [begin, next segment's begin) of a stand-in's text were
    // written under `tag`.
    struct Segment {
        int tag;
        std::size_t begin;
    };
    struct StandIn {
        explicit StandIn(int number);
        std::string spill;  // text moved out of the unit's window
        Unit unit;
        std::vector<Segment> segments;
        std::size_t next = 0;  // first segment not yet replayed
        bool synced = false;   // has the real unit's state of this batch
    };

    // The stand-in for output unit `number`, with the real unit's state.
    Unit& stand_in(int number);
    // The stand-in when the real table has the number (or a stand-in was
    // made for it in this batch), else nullptr.
    const Unit* find(int number);
    StandIn& take(int number);
    void sync(StandIn& s);
    static std::size_t end_of(const StandIn& s) { return s.spill.size() + s.unit.olen_; }
    void append(const StandIn& s, std::size_t begin, std::size_t end);

    UnitTable& table_;
    std::vector<std::unique_ptr<StandIn>> stands_;
    StandIn* last_ = nullptr;  // the stand-in found last
    int tag_ = 0;
    bool marked_ = false;
    int replayed_ = 0;  // the last tag replayed, when replayed_any_
    bool replayed_any_ = false;
};

// Lookups of output units of the capture's table on this thread go to the
// capture while the scope lives. One capture at a time on a thread: an
// inner scope hides the outer one until it ends.
class RowCaptureScope {
public:
    explicit RowCaptureScope(RowCapture& capture);
    ~RowCaptureScope();
    RowCaptureScope(const RowCaptureScope&) = delete;
    RowCaptureScope& operator=(const RowCaptureScope&) = delete;

private:
    RowCapture* outer_;
};

}  // namespace zelk
