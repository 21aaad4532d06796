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
        open_row_begin_ = rows_.size();
    }
    void add(float& target, float value) { entries_.push_back({&target, value}); }
    // A row of n additions, values[k] to base[offsets[k]]: the basin's day
    // values that every HRU adds, kept as the values alone. Every row of a
    // log has the same base, offsets and n.
    void add_row(float* base, const int* offsets, int n, const float* values) {
        row_base_ = base;
        row_offsets_ = offsets;
        row_width_ = n;
        rows_.insert(rows_.end(), values, values + n);
    }
    // Adds the entries of command `tag`, in the order they were logged.
    // Commands are marked and replayed in increasing order.
    void replay(int tag) {
        close_segment();
        for (; next_ < segments_.size() && segments_[next_].tag <= tag; ++next_) {
            const Segment& s = segments_[next_];
            if (s.tag != tag) continue;
            for (std::size_t n = s.begin; n < s.end; ++n) *entries_[n].target += entries_[n].value;
            // The rows' targets take no other additions: their order among
            // the entries does not matter, only among the rows.
            for (std::size_t r = s.row_begin; r < s.row_end; r += static_cast<std::size_t>(row_width_)) {
                const float* v = rows_.data() + r;
                for (int k = 0; k < row_width_; ++k) row_base_[row_offsets_[k]] += v[k];
            }
        }
    }
    // Forgets every entry, keeping the memory.
    void clear() {
        entries_.clear();
        rows_.clear();
        segments_.clear();
        next_ = 0;
        open_tag_ = -1;
        open_begin_ = 0;
        open_row_begin_ = 0;
    }
    std::size_t size() const { return entries_.size() + rows_.size(); }

private:
    struct Segment {
        int tag;
        std::size_t begin;
        std::size_t end;
        std::size_t row_begin;
        std::size_t row_end;
    };
    void close_segment() {
        if (open_tag_ >= 0 && (entries_.size() > open_begin_ || rows_.size() > open_row_begin_))
            segments_.push_back({open_tag_, open_begin_, entries_.size(), open_row_begin_, rows_.size()});
        open_begin_ = entries_.size();
        open_row_begin_ = rows_.size();
    }

    std::vector<Entry> entries_;
    std::vector<float> rows_;
    float* row_base_ = nullptr;
    const int* row_offsets_ = nullptr;
    int row_width_ = 1;
    std::vector<Segment> segments_;
    std::size_t next_ = 0;  // first segment not yet replayed
    int open_tag_ = -1;
    std::size_t open_begin_ = 0;
    std::size_t open_row_begin_ = 0;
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

// The row's additions, values[k] to base[offsets[k]], or logged as one
// row for the run's thread (see above).
inline void basin_add_row(float* base, const int* offsets, int n, const float* values) {
    if (SumLog* log = t_sum_log) [[unlikely]] {
        log->add_row(base, offsets, n, values);
        return;
    }
    for (int k = 0; k < n; ++k) base[offsets[k]] += values[k];
}

}  // namespace zelk
