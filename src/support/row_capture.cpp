#include "support/row_capture.h"

#include <algorithm>

#include "support/fatal.h"

namespace zelk {

RowCapture::StandIn::StandIn(int number) : unit(UnitRole::output, number) {
    unit.obuf_ = std::make_unique<char[]>(kWindow);
    unit.ocap_ = kWindow;
    // The unit points into its own StandIn, which therefore must not move; stands_ holds each one
    // by unique_ptr, so the vector can grow without relocating them.
    unit.spill_ = &spill;
}

RowCapture::RowCapture(UnitTable& table) : table_(table) {}

RowCapture::~RowCapture() = default;

void RowCapture::mark(int tag) {
    // Tags must rise because replay only moves forward through the segments. Marking the current
    // tag again changes nothing.
    if (marked_ && tag <= tag_) {
        if (tag == tag_) return;
        fatal("internal error: rows captured for command " + std::to_string(tag) + " after command " +
              std::to_string(tag_));
    }
    tag_ = tag;
    marked_ = true;
    // Every stand-in in use starts a segment here; one left empty by the
    // last tag is taken over.
    for (const auto& s : stands_) {
        if (!s->synced) continue;
        const std::size_t at = end_of(*s);
        // sync leaves one segment in place, so back() is valid here. If tag 3 began at 40 and
        // wrote nothing, marking 5 turns {3, 40} into {5, 40}.
        if (s->segments.back().begin == at) {
            s->segments.back().tag = tag;
        } else {
            s->segments.push_back({tag, at});
        }
    }
}

RowCapture::StandIn& RowCapture::take(int number) {
    if (last_ != nullptr && last_->unit.number_ == number) return *last_;
    for (const auto& s : stands_) {
        if (s->unit.number_ == number) {
            last_ = s.get();
            return *s;
        }
    }
    stands_.push_back(std::make_unique<StandIn>(number));
    last_ = stands_.back().get();
    return *last_;
}

void RowCapture::sync(StandIn& s) {
    if (!marked_)
        fatal("internal error: a row of output unit " + std::to_string(s.unit.number_) +
              " was captured before its command was marked");
    // The real unit is only read: the run's thread, which changes it,
    // waits while the batch runs, and the output thread reads its state too.
    const Unit* real = table_.lookup(UnitTable::key(UnitRole::output, s.unit.number_));
    Unit& u = s.unit;
    u.mode_ = real != nullptr ? real->mode_ : Unit::Mode::closed;
    if (real != nullptr) {
        u.name_.assign(real->name_);
    } else {
        u.name_.clear();
    }
    u.olen_ = 0;
    s.spill.clear();
    s.segments.clear();
    s.segments.push_back({tag_, 0});
    s.next = 0;
    s.synced = true;
}

Unit& RowCapture::stand_in(int number) {
    StandIn& s = take(number);
    if (!s.synced) sync(s);
    return s.unit;
}

const Unit* RowCapture::find(int number) {
    if (last_ == nullptr || last_->unit.number_ != number || !last_->synced) {
        const bool made = std::any_of(stands_.begin(), stands_.end(), [&](const std::unique_ptr<StandIn>& s) {
            return s->synced && s->unit.number_ == number;
        });
        if (!made && table_.lookup(UnitTable::key(UnitRole::output, number)) == nullptr) return nullptr;
    }
    return &stand_in(number);
}

void RowCapture::append(const StandIn& s, std::size_t begin, std::size_t end) {
    Unit* real = table_.lookup(UnitTable::key(UnitRole::output, s.unit.number_));
    if (real == nullptr)
        fatal("internal error: rows captured for output unit " + std::to_string(s.unit.number_) +
              ", which the table does not have");
    // The text is the spilled part followed by the window.
    const std::size_t spilled = s.spill.size();
    if (begin < spilled) {
        const std::size_t e = std::min(end, spilled);
        real->write_bytes(std::string_view(s.spill.data() + begin, e - begin));
    }
    if (end > spilled) {
        // With 1000 bytes spilled, the range 900 to 1200 takes its last 100 bytes from the spill
        // above and then window bytes 0 to 200 here.
        const std::size_t b = std::max(begin, spilled);
        real->write_bytes(std::string_view(s.unit.obuf_.get() + (b - spilled), end - b));
    }
}

void RowCapture::replay(int tag) {
    if (replayed_any_ && tag <= replayed_)
        fatal("internal error: rows of command " + std::to_string(tag) + " replayed after command " +
              std::to_string(replayed_));
    replayed_ = tag;
    replayed_any_ = true;
    for (const auto& sp : stands_) {
        StandIn& s = *sp;
        if (!s.synced) continue;
        const std::size_t n = s.segments.size();
        while (s.next < n && s.segments[s.next].tag < tag) ++s.next;
        // This unit has no segment for the tag; next stays put for a later one.
        if (s.next == n || s.segments[s.next].tag != tag) continue;
        const std::size_t begin = s.segments[s.next].begin;
        // A segment ends where its successor begins: {3, 0} and {5, 40} in 100 bytes give 0 to 40
        // for tag 3 and 40 to 100 for tag 5. The last one runs to the current end, so its command
        // must have finished writing.
        const std::size_t end = s.next + 1 < n ? s.segments[s.next + 1].begin : end_of(s);
        ++s.next;
        if (end > begin) append(s, begin, end);
    }
}

void RowCapture::clear() {
    for (const auto& s : stands_) {
        s->synced = false;
        s->spill.clear();
        s->segments.clear();
        s->next = 0;
        s->unit.olen_ = 0;
    }
    marked_ = false;
    tag_ = 0;
    replayed_any_ = false;
    replayed_ = 0;
}

std::size_t RowCapture::held_bytes() const {
    // Counts allocated capacity rather than bytes in use, since clear keeps the windows.
    std::size_t n = stands_.capacity() * sizeof(stands_[0]);
    for (const auto& s : stands_) {
        n += sizeof(StandIn) + s->unit.ocap_ + s->spill.capacity() + s->unit.name_.capacity() +
             s->segments.capacity() * sizeof(Segment);
    }
    return n;
}

// Scopes may nest: each remembers the capture it displaced and puts it back on destruction, so
// they must end in reverse order.
RowCaptureScope::RowCaptureScope(RowCapture& capture) : outer_(UnitTable::capture_) {
    UnitTable::capture_ = &capture;
}

RowCaptureScope::~RowCaptureScope() { UnitTable::capture_ = outer_; }

}  // namespace zelk
