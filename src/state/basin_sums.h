// Additions to the basin's sums of the day made during an HRU day.
//
// The subbasin commands of a day can run on several threads. Every float
// sum must still be formed in the order of a walk on one thread (float
// addition is not associative: another order changes the last digit of the
// basin tables), so on such a thread each addition is logged with its
// command and the run's thread adds them in command order once the
// commands are done. On the run's own thread an addition is made at once.
#pragma once

#include <cstddef>
#include <vector>

namespace zelk {

class SumLog {
public:
    struct Entry {
        float* target;
        float value;
    };

    // Additions logged from now on belong to command `tag`.
    void mark(int tag) {
        close_segment();
        open_tag_ = tag;
        open_begin_ = entries_.size();
    }
    void add(float& target, float value) { entries_.push_back({&target, value}); }
    // Adds the entries of command `tag`, in the order they were logged.
    // Commands are marked and replayed in increasing order.
    void replay(int tag) {
        close_segment();
        for (; next_ < segments_.size() && segments_[next_].tag <= tag; ++next_) {
            const Segment& s = segments_[next_];
            if (s.tag != tag) continue;
            for (std::size_t n = s.begin; n < s.end; ++n) *entries_[n].target += entries_[n].value;
        }
    }
    // Forgets every entry, keeping the memory.
    void clear() {
        entries_.clear();
        segments_.clear();
        next_ = 0;
        open_tag_ = -1;
        open_begin_ = 0;
    }
    std::size_t size() const { return entries_.size(); }

private:
    struct Segment {
        int tag;
        std::size_t begin;
        std::size_t end;
    };
    void close_segment() {
        if (open_tag_ >= 0 && entries_.size() > open_begin_)
            segments_.push_back({open_tag_, open_begin_, entries_.size()});
        open_begin_ = entries_.size();
    }

    std::vector<Entry> entries_;
    std::vector<Segment> segments_;
    std::size_t next_ = 0;  // first segment not yet replayed
    int open_tag_ = -1;
    std::size_t open_begin_ = 0;
};

// The log of the calling thread while it runs commands for the parallel
// walk (null on the run's own thread).
inline thread_local SumLog* t_sum_log = nullptr;

// target += value, or logged for the run's thread (see above).
inline void basin_add(float& target, float value) {
    if (SumLog* log = t_sum_log) [[unlikely]] {
        log->add(target, value);
        return;
    }
    target += value;
}

}  // namespace zelk
