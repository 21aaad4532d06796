// Formatted writing (see format_write.h for the rules): the records, built
// in a window that is the sink's own buffer where the sink lends it (no
// copy of the text) and handed on when they end; the fields are written by
// format_fields.cpp, runs of values through one repeated field at a time.
#include "support/format_write.h"

#include <cstring>
#include <string>

#include "support/fatal.h"

namespace zelk {
namespace {

using Kind = LayoutStep::Kind;

constexpr int kShortText = 16;

// Copies n (1 .. 16) characters.
inline void copy_short(char* out, const char* from, int n) {
    if (n >= 8) {
        std::memcpy(out, from, 8);
        std::memcpy(out + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(out, from, 4);
        std::memcpy(out + n - 4, from + n - 4, 4);
    } else {
        for (int k = 0; k < n; ++k) out[k] = from[k];
    }
}

// Blanks n columns (the gaps that X and T leave, mostly one column).
inline void blanks(char* out, long n) {
    if (n <= 4) {
        for (long k = 0; k < n; ++k) out[k] = ' ';
    } else {
        std::memset(out, ' ', static_cast<std::size_t>(n));
    }
}

// The line being written: columns [base, base + kWindow) are held in the
// window, which is the sink's own buffer where the sink lends it (no copy
// of the text), else a buffer on the stack.
class RecordWriter {
public:
    explicit RecordWriter(TextSink& sink) : sink_(sink) { lend(); }

    // Room for n columns at the position; returns where they go. Columns
    // between the last written one and the position become blanks.
    [[gnu::always_inline]] char* reserve(int n) {
        if (pos_ + n - base_ > kWindow) slide();
        char* p = buf_ + (pos_ - base_);
        if (pos_ > end_) blanks(buf_ + (end_ - base_), pos_ - end_);
        pos_ += n;
        if (pos_ > end_) end_ = pos_;
        last_ = pos_;
        return p;
    }
    void text(const char* s, long n) {
        if (n > 0 && n <= kShortText) {
            copy_short(reserve(static_cast<int>(n)), s, static_cast<int>(n));
            return;
        }
        while (n > 0) {
            const int k = n > kChunk ? kChunk : static_cast<int>(n);
            std::memcpy(reserve(k), s, static_cast<std::size_t>(k));
            s += k;
            n -= k;
        }
    }
    void skip(long n) { pos_ += n; }
    void tab(long column) {
        pos_ = column - 1;
        if (pos_ < base_) fatal("record layout moves back before a part of the line already written");
    }
    void end_record() {
        buf_[end_ - base_] = '\n';
        hand_on(end_ - base_ + 1);
        base_ = pos_ = end_ = last_ = 0;
        lend();
    }
    // Forgets moves made since the last text was written.
    void back_to_last_text() { pos_ = last_; }

private:
    static constexpr int kWindow = 16384;
    static constexpr int kChunk = 4096;
    static_assert(kMaxFieldWidth <= kChunk && kChunk <= kWindow);

    void lend() {
        char* b = sink_.room(kWindow + 1);
        direct_ = b != nullptr;
        buf_ = direct_ ? b : own_;
    }
    // Hands the first n columns of the window to the sink.
    void hand_on(long n) {
        if (direct_) {
            sink_.commit(static_cast<std::size_t>(n));
        } else {
            sink_.put(std::string_view(buf_, static_cast<std::size_t>(n)));
        }
    }
    // Hands the columns before the position to the sink.
    [[gnu::noinline]] void slide() {
        if (end_ <= pos_) {
            hand_on(end_ - base_);
            std::memset(own_, ' ', static_cast<std::size_t>(kChunk));
            for (long gap = pos_ - end_; gap > 0;) {
                const long k = gap > kChunk ? kChunk : gap;
                sink_.put(std::string_view(own_, static_cast<std::size_t>(k)));
                gap -= k;
            }
            base_ = end_ = pos_;
            lend();
        } else {
            const long keep = pos_ - base_;
            hand_on(keep);
            char* rest = buf_ + keep;
            if (direct_) lend();  // the sink may have handed its text on and lend its start
            if (buf_ != rest) std::memmove(buf_, rest, static_cast<std::size_t>(end_ - pos_));
            base_ = pos_;
        }
    }

    TextSink& sink_;
    char* buf_ = nullptr;
    bool direct_ = false;
    long base_ = 0;  // column (from 0) of buf_[0]
    long pos_ = 0;   // where the next text goes
    long end_ = 0;   // one past the last column written
    long last_ = 0;  // one past the text written last
    char own_[kWindow + 1];
};

// Walks the values of the item list one by one. The current item is held
// in the cursor (the text written cannot change it).
class ValueCursor {
public:
    ValueCursor(const OutItem* items, int n) : items_(items), n_(n) { settle(); }
    bool done() const { return k_ >= n_; }
    const OutItem& item() const { return it_; }
    int item_number() const { return k_ + 1; }
    const char* text_value() const { return static_cast<const char*>(it_.ptr) + static_cast<long>(e_) * it_.stride; }
    void advance() {
        if (++e_ >= it_.count) next_item();
    }
    // The values left in the current item, and where they are.
    int left() const { return it_.count - e_; }
    long stride() const { return it_.stride; }
    const float* reals() const {
        return it_.ptr ? static_cast<const float*>(it_.ptr) + static_cast<long>(e_) * it_.stride : &it_.value.f;
    }
    const int* ints() const {
        return it_.ptr ? static_cast<const int*>(it_.ptr) + static_cast<long>(e_) * it_.stride : &it_.value.i;
    }
    // Passes n (at most left()) values.
    void skip(int n) {
        e_ += n;
        if (e_ >= it_.count) next_item();
    }

private:
    void next_item() {
        e_ = 0;
        ++k_;
        settle();
    }
    void settle() {
        while (k_ < n_ && items_[k_].count <= 0) ++k_;
        if (k_ < n_) it_ = items_[k_];
    }
    const OutItem* items_;
    int n_;
    int k_ = 0;
    int e_ = 0;
    OutItem it_;
};


}  // namespace


namespace {

constexpr int kBatchColumns = 4096;  // at most this many columns reserved at once

[[noreturn]] void wrong_kind(const Layout& fmt, int item) {
    std::string msg = "record layout \"";
    msg += fmt.text();
    msg += "\": value ";
    msg += std::to_string(item);
    msg += " does not suit its field";
    fatal(msg);
}

void write_text_field(RecordWriter& rw, const LayoutStep& s, const char* t, int len) {
    if (len >= s.w && s.w > 0 && s.w <= kShortText) {
        copy_short(rw.reserve(s.w), t, s.w);
    } else if (s.w == 0) {
        rw.text(t, len);
    } else if (len >= s.w) {
        rw.text(t, s.w);
    } else {
        long pad = s.w - len;
        while (pad > 0) {
            const long k = pad > 256 ? 256 : pad;
            std::memset(rw.reserve(static_cast<int>(k)), ' ', static_cast<std::size_t>(k));
            pad -= k;
        }
        rw.text(t, len);
    }
}

}  // namespace

namespace {

// Writes the items with the layout; returns with the last line still open,
// when the values run out at a value field or at the end of the layout.
void emit(RecordWriter& rw, const Layout& fmt, const OutItem* items, int nitems) {
    ValueCursor cur(items, nitems);
    LayoutWalker walk(fmt);
    for (;;) {
        const LayoutStep* step = walk.next();
        if (step == nullptr) {
            if (cur.done()) return;
            rw.end_record();
            if (!fmt.reversion_has_value()) {
                fatal("record layout \"" + fmt.text() + "\" has no value field for the values given");
            }
            walk.revert();
            continue;
        }
        const LayoutStep& s = *step;
        switch (s.kind) {
        case Kind::Open:
        case Kind::Close:
            break;  // followed by the walker
        case Kind::Skip:
            rw.skip(s.w);
            break;
        case Kind::Tab:
            rw.tab(s.w);
            break;
        case Kind::NewLine:
            for (int k = 0; k < s.w; ++k) rw.end_record();
            break;
        case Kind::Literal: {
            const std::string_view lit = fmt.literal(s);
            rw.text(lit.data(), static_cast<long>(lit.size()));
            break;
        }
        case Kind::Int:
        case Kind::Fixed:
        case Kind::Exp:
        case Kind::Sci: {
            // runs of values through one repeated field, a batch at a time
            const OutItem::Kind want = s.kind == Kind::Int ? OutItem::Kind::Int : OutItem::Kind::Real;
            for (int r = 0; r < s.repeat;) {
                if (cur.done()) return;
                if (cur.item().kind != want) wrong_kind(fmt, cur.item_number());
                int n = s.repeat - r;
                if (n > cur.left()) n = cur.left();
                if (n * s.w > kBatchColumns) n = kBatchColumns / s.w;
                char* o = rw.reserve(n * s.w);
                const long st = cur.stride();
                if (s.kind == Kind::Int) {
                    put_int_run(o, s.w, s.d, cur.ints(), n, st);
                } else if (s.kind == Kind::Fixed) {
                    put_fixed_run(o, s.w, s.d, cur.reals(), n, st);
                } else {
                    put_exp_run(o, s.w, s.d, s.e, s.kind == Kind::Sci, cur.reals(), n, st);
                }
                cur.skip(n);
                r += n;
            }
            break;
        }
        case Kind::Text:
            for (int r = 0; r < s.repeat; ++r) {
                if (cur.done()) return;
                if (cur.item().kind != OutItem::Kind::Text) wrong_kind(fmt, cur.item_number());
                write_text_field(rw, s, cur.text_value(), cur.item().len);
                cur.advance();
            }
            break;
        }
    }
}

}  // namespace

void write_layout(const Layout& fmt, TextSink& sink, const OutItem* items, int nitems) {
    RecordWriter rw(sink);
    emit(rw, fmt, items, nitems);
    rw.end_record();
}

void write_layout_then(const Layout& fmt, const OutItem* items, int nitems, const Layout& tail,
                       const OutItem* tail_items, int ntail, TextSink& sink) {
    RecordWriter rw(sink);
    emit(rw, fmt, items, nitems);
    rw.back_to_last_text();
    emit(rw, tail, tail_items, ntail);
    rw.end_record();
}

}  // namespace zelk
