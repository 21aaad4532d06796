// Files of a run, addressed by the system's unit numbers.
//
// A UnitTable holds every unit of a run; the record owns one. A Unit is one
// file open for reading or for writing:
//
// - Reading: the whole file is read into memory when it is opened, so that
//   lines come without copying or allocation, and rewind and backspace are
//   cheap. A named input file that does not exist reads as an empty file
//   (and is not created); a required read from it ends the run with a
//   message saying that the file does not exist.
// - Writing: text is gathered in a large buffer and written in big blocks;
//   the buffer is flushed when the unit is closed, when the table is
//   destroyed, and on the error path (fatal() flushes and closes every
//   output file of every live table). An output file is emptied when it is
//   opened, so a file of this run never shows rows of an earlier run.
//   Rows written to a unit of the `output` role (a layout and its items,
//   or an unformatted record) are formatted on the table's output thread
//   (support/output_queue.h); the file's bytes are the same either way.
//
// Units and streams. Most files are opened, read (or written) and closed by
// one reader, and the next reader may reuse the number: opening an open unit
// closes its file first. Files that stay open while other files come and go
// are opened with a role (UnitRole) other than `plain`. Each role has its own
// numbers: a unit of one role is never displaced by an open of the same
// number in another role, so a weather gauge file on unit 113 and an inflow
// record file on unit 113 keep their own streams. A lookup names the role.
//
// Failed reads. Every read returns a ReadStatus. The three ways a reader
// treats a failure are one call each:
//   req_*   a required read: any failure ends the run (fatal) with a message
//           naming the unit, the file and, for a bad value, the line number
//           and the text found;
//   opt_*   an optional read: false at end of file, a bad value is fatal;
//   keep_*  a tolerant read: false at end of file; a bad value leaves the
//           item (and the items after it) as they were and returns true, so
//           the reader goes on with its next line.
// for list-directed reads (*_list), edit-descriptor reads (*_fmt) and
// whole-line reads (*_line).
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/format_read.h"
#include "support/format_write.h"
#include "support/io_items.h"
#include "support/layout.h"
#include "support/list_read.h"
#include "support/list_write.h"
#include "support/output_queue.h"
#include "support/text.h"
#include "support/unformatted.h"

namespace zelk {

// The family of a unit's number. Numbers of different roles never share a
// stream; within a role, opening a number that is open replaces its file.
enum class UnitRole : std::uint8_t {
    plain,              // files read (or written) and closed by one routine
    output,             // output tables and reports kept for the whole run
    weather,            // measured weather files: 100+k, 118+k, 137..140
    hourly_record,      // hourly record files, 200+n
    daily_record,       // daily record files, 555+n
    inflow_record,      // daily inflow files of the quib command, 112+n
    reservoir_outflow,  // daily reservoir outflow files, 350+i
    deposition,         // the daily atmospheric deposition file, 127
    save,               // save and saveconc files, 40+n and 50+n
};

inline constexpr std::size_t kUnitOutputBuffer = std::size_t{1} << 18;

class UnitTable;
class RowCapture;

// " (named in <origin>)" for a message about a file that `origin` (where
// its name was given: "file.cio line 7") names; "" without one.
std::string origin_note(const std::string& origin);

class Unit final : public LineSource, public TextSink {
public:
    Unit(UnitRole role, int number) : role_(role), number_(number) {}
    ~Unit();
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;

    int number() const { return number_; }
    UnitRole role() const { return role_; }
    // The file name as given when the unit was opened ("" when never opened).
    const std::string& name() const { return name_; }
    // Whether the unit's file is the file `other` names, however either is
    // spelled ("x", "./x", "dir/../x", a link to it).
    bool same_file(const std::string& other) const;
    bool is_open() const { return mode_ != Mode::closed; }
    bool reading() const { return mode_ == Mode::read; }
    bool writing() const { return mode_ == Mode::write; }
    // Open for reading on a file that does not exist (it reads as empty).
    bool missing() const { return missing_; }
    // Open for reading on a file that holds nothing but blanks and line
    // ends: an empty file, a file of blank lines, or a missing file.
    bool blank() const;
    // Number of the last line read (0 before the first read, after rewind).
    int line_number() const { return line_no_; }
    // The line that held element k (from 1) of the last list-directed read,
    // whose values may run over several lines; the last line read for an
    // element that read did not reach, or beyond the first kListLines.
    int list_line(int k) const {
        if (k < 1 || k > list_count_) return line_no_;
        const int passed = list_lines_[static_cast<std::size_t>(k - 1)];
        return passed < 0 ? line_no_ : list_first_ + passed;
    }
    static constexpr int kListLines = 64;
    // What the last edit-descriptor read that could not read a field found
    // there (valid until the next such read).
    const FieldReadFault& fmt_fault() const { return fmt_fault_; }
    // The last line read (valid while the unit stays open on this file).
    std::string_view last_line() const { return last_line_; }
    // Where the file's name was given (for example: subbasin file
    // "sub1.sub", line 62). A read that fails because the file is missing
    // or not named tells it. Opening the unit again clears it.
    void set_origin(std::string_view text) { origin_.assign(text); }
    const std::string& origin() const { return origin_; }

    // Back to the first line. On an output unit: the file is emptied.
    void rewind();
    // Back one line, so the next read takes the last line read again. Right
    // after a read met the end of the file, only that end is undone.
    void backspace();

    // ---- reading -------------------------------------------------------
    ReadStatus next_line(std::string_view& line) override;

    // List-directed read of items made with in(...) (plain int, float and
    // Text<N> variables are taken as they are). No items: one line is
    // passed over.
    template <class... I>
    ReadStatus read_list(I&&... items) {
        if constexpr (sizeof...(I) == 0) {
            return read_list_items(nullptr, 0);
        } else {
            const InItem list[] = {in(std::forward<I>(items))...};
            return read_list_items(list, static_cast<int>(sizeof...(I)));
        }
    }
    // Edit-descriptor read with a compiled layout.
    template <class... I>
    ReadStatus read_fmt(const Layout& fmt, I&&... items) {
        if constexpr (sizeof...(I) == 0) {
            return read_fmt_items(fmt, nullptr, 0);
        } else {
            const InItem list[] = {in(std::forward<I>(items))...};
            return read_fmt_items(fmt, list, static_cast<int>(sizeof...(I)));
        }
    }
    // The next whole line: into a string, or into a text, cut or padded.
    ReadStatus read_line(std::string& s);
    template <int N>
    ReadStatus read_line(Text<N>& t) {
        std::string_view l;
        const ReadStatus st = next_line(l);
        if (st == ReadStatus::ok) t.assign(l);
        return st;
    }
    // Passes over n lines; end_of_file when fewer are left.
    ReadStatus skip_lines(int n);

    ReadStatus read_list_items(const InItem* items, int nitems);
    ReadStatus read_fmt_items(const Layout& fmt, const InItem* items, int nitems);

    // The three ways of treating a failed read (see the head of this file).
    template <class... I>
    void req_list(I&&... items) { require(read_list(std::forward<I>(items)...)); }
    template <class... I>
    bool opt_list(I&&... items) { return optional(read_list(std::forward<I>(items)...)); }
    template <class... I>
    bool keep_list(I&&... items) { return tolerant(read_list(std::forward<I>(items)...)); }

    template <class... I>
    void req_fmt(const Layout& fmt, I&&... items) { require(read_fmt(fmt, std::forward<I>(items)...)); }
    template <class... I>
    bool opt_fmt(const Layout& fmt, I&&... items) { return optional(read_fmt(fmt, std::forward<I>(items)...)); }
    template <class... I>
    bool keep_fmt(const Layout& fmt, I&&... items) { return tolerant(read_fmt(fmt, std::forward<I>(items)...)); }

    template <class T>
    void req_line(T& dest) { require(read_line(dest)); }
    template <class T>
    bool opt_line(T& dest) { return optional(read_line(dest)); }
    // A whole line is never unreadable: the same as opt_line.
    template <class T>
    bool keep_line(T& dest) { return optional(read_line(dest)); }
    void req_skip(int n) { require(skip_lines(n)); }

    // Ends the run with the message for a read of this unit that ended with
    // `st` (end_of_file or bad_value).
    [[noreturn]] void fail_read(ReadStatus st) const;

    // ---- writing -------------------------------------------------------
    // Appends text as it is (TextSink for the formatted writer).
    void put(std::string_view text) override {
        settle();
        put_raw(text);
    }
    // The unit's buffer lent to the formatted writer (see TextSink).
    char* room(std::size_t n) override {
        settle();
        return room_raw(n);
    }
    void commit(std::size_t n) override { olen_ += n; }
    // One line: the text and a line end.
    void write_text(std::string_view line);
    // Formatted write of values with a compiled layout (a row: see
    // write_items).
    template <class... V>
    void write_fmt(const Layout& fmt, const V&... values) {
        write_values(fmt, *this, values...);
    }
    // A row of items; on an output unit it is queued for the output thread.
    void write_items(const Layout& fmt, const OutItem* items, int nitems);
    // The row of write_layout_then (format_write.h), queued the same way.
    void write_items_then(const Layout& fmt, const OutItem* items, int nitems, const Layout& tail,
                          const OutItem* tail_items, int ntail);
    // One list-directed (free-format) record.
    template <class... V>
    void write_list(const V&... values) {
        zelk::write_list(*this, values...);
    }
    // One unformatted sequential record of a payload of n bytes held by the
    // caller: length, payload, length.
    void write_record(const unsigned char* data, std::size_t n);
    // Text as it is, after the unit's queued rows; on an output unit it is
    // queued for the output thread like a row (in pieces).
    void write_bytes(std::string_view text);
    // Hands the buffered output to the operating system.
    void flush();

private:
    friend class UnitTable;
    friend class OutputQueue;
    friend class RowCapture;

    // The unit's buffer as the output thread writes it: no waiting.
    class RawSink final : public TextSink {
    public:
        explicit RawSink(Unit& u) : u_(u) {}
        void put(std::string_view text) override { u_.put_raw(text); }
        char* room(std::size_t n) override { return u_.room_raw(n); }
        void commit(std::size_t n) override { u_.olen_ += n; }

    private:
        Unit& u_;
    };

    // Waits until the rows this unit has queued are written.
    void settle() {
        if (queued_end_ != 0) settle_queue();
    }
    void settle_queue();
    // Whether this unit's rows go to the output thread.
    bool queueing() const { return queue_ != nullptr && mode_ == Mode::write; }
    // Takes the end of a row just queued; false (0) when it was not queued.
    bool queued(std::uint64_t end);
    void put_raw(std::string_view text);
    char* room_raw(std::size_t n);
    void write_record_raw(const unsigned char* data, std::size_t n);
    enum class Mode : std::uint8_t { closed, read, write };
    enum class LastRead : std::uint8_t { line, list, fmt };

    void open_read(std::string_view name, std::string_view origin);
    void open_write(std::string_view name);
    void create_output();
    void close();          // flushes; a failure ends the run
    void close_quietly();  // the error path: flush what can be flushed
    void write_block(const char* p, std::size_t n);
    void flush_buffer();
    [[noreturn]] void fail_write(const char* what, int err);
    [[noreturn]] void fail_not_writing() const;
    void require(ReadStatus st) {
        if (st != ReadStatus::ok) fail_read(st);
    }
    bool optional(ReadStatus st) {
        if (st == ReadStatus::bad_value) fail_read(st);
        return st == ReadStatus::ok;
    }
    static bool tolerant(ReadStatus st) { return st != ReadStatus::end_of_file; }

    UnitRole role_;
    int number_;
    Mode mode_ = Mode::closed;
    bool missing_ = false;
    bool at_end_ = false;  // the last read met the end of the file
    std::string name_;
    std::string origin_;
    // Identity of the file on disk (device and inode); 0, 0 when there is
    // no file.
    std::uint64_t dev_ = 0;
    std::uint64_t ino_ = 0;
    std::string path_;  // the file's absolute, normalised path

    // Reading: the file's bytes and the position of the next line.
    std::string data_;
    std::size_t pos_ = 0;
    int line_no_ = 0;
    std::string_view last_line_;
    LastRead last_read_ = LastRead::line;
    ListReadFault list_fault_;
    // Lines of the elements of the last list read, from its first line.
    std::array<int, kListLines> list_lines_{};
    int list_count_ = 0;
    int list_first_ = 0;
    std::string_view fmt_text_;
    FieldReadFault fmt_fault_;

    // Writing.
    std::FILE* file_ = nullptr;
    std::unique_ptr<char[]> obuf_;
    std::size_t olen_ = 0;
    std::size_t ocap_ = kUnitOutputBuffer;  // bytes of obuf_
    // A stand-in of a row capture (support/row_capture.h): its full buffer
    // goes here instead of to a file.
    std::string* spill_ = nullptr;
    // The table's output queue, for a unit of the output role (else null),
    // and the end of the last row this unit queued there (0: none waiting).
    OutputQueue* queue_ = nullptr;
    std::uint64_t queued_end_ = 0;
};

class UnitTable {
public:
    UnitTable() = default;
    ~UnitTable();
    UnitTable(UnitTable&& other) noexcept;
    UnitTable& operator=(UnitTable&& other) noexcept;
    UnitTable(const UnitTable&) = delete;
    UnitTable& operator=(const UnitTable&) = delete;

    // Plain units: opening a number that is open closes its file first.
    Unit& open_read(int number, std::string_view name, std::string_view origin = {}) {
        return open_read(UnitRole::plain, number, name, origin);
    }
    Unit& open_write(int number, std::string_view name) { return open_write(UnitRole::plain, number, name); }
    // Units of a role: never displaced by an open of the same number in
    // another role; an open of the same role and number replaces the file.
    // The name's trailing blanks are dropped (a Text<13> field may be passed
    // as it is); a blank name reads as a file that is not named.
    // `origin` tells where the name was given (Unit::set_origin); without
    // one, the origin of a named input of that name (name_input) is taken,
    // so that a file that cannot be read says where it was named.
    // Only a regular file is read: a folder, a FIFO or a device ends the
    // run. No output is written through a link: a name that is a symbolic
    // or hard link is replaced by a new file of its own.
    Unit& open_read(UnitRole role, int number, std::string_view name, std::string_view origin = {});
    Unit& open_write(UnitRole role, int number, std::string_view name);

    // The unit of a number (open or not; a unit never opened reads as
    // closed: end of file, and a required read names the unit). On a
    // thread with a row capture of this table (support/row_capture.h),
    // output units are the capture's stand-ins, here and in find/is_open.
    Unit& unit(int number) { return unit(UnitRole::plain, number); }
    Unit& unit(UnitRole role, int number);
    // The unit when one was ever made for the number, else nullptr.
    const Unit* find(UnitRole role, int number) const;
    bool is_open(int number) const { return is_open(UnitRole::plain, number); }
    bool is_open(UnitRole role, int number) const;

    // Files of this run by identity on disk, so that two spellings of one
    // file ("x" and "./x") are the same file. was_read: the file has been
    // opened for reading by this table (on any unit, open or closed since).
    // writer: the unit that is writing the file, or nullptr.
    bool was_read(std::string_view name) const;
    const Unit* writer(std::string_view name) const;

    // Input files that the project names before they are read (the weather
    // files of the master file, the files of the basin file, ...), each with
    // where its name was given ("file.cio line 35"). No output of the run
    // may be an input: opening a named input or a file that was read for
    // writing ends the run, so an input is never emptied.
    void name_input(std::string_view name, std::string_view origin);
    // The input that the file `name` is, however either is spelled: its
    // name and where that was given (origin blank for a file that was read
    // and not named first); nothing when the file is no input of the run.
    struct InputFile {
        std::string name;
        std::string origin;
    };
    std::optional<InputFile> input_file(std::string_view name) const;

    // Closing a unit that is not open does nothing.
    void close(int number) { close(UnitRole::plain, number); }
    void close(UnitRole role, int number);

    void flush_all();
    // Flushes and closes every unit (the normal end of a run).
    void close_all();
    int open_count() const;

    // Whether rows of output units opened from now on are formatted on the
    // output thread (the default) or where they are written.
    void set_output_thread(bool on) { output_thread_ = on; }

private:
    friend class RowCapture;
    friend class RowCaptureScope;

    static std::uint64_t key(UnitRole role, int number) {
        return (static_cast<std::uint64_t>(role) << 32) | static_cast<std::uint32_t>(number);
    }
    std::size_t slot(std::uint64_t k) const;
    // The table's own unit of a key, never a stand-in; nullptr when none.
    Unit* lookup(std::uint64_t k) const;
    // Whether lookups of `role` on this thread go to a row capture.
    bool capturing(UnitRole role) const;
    Unit* captured(UnitRole role, int number);
    void check_not_capturing(UnitRole role, int number, const char* what) const;
    void check_not_writing(const std::string& name, const Unit& self) const;
    void hook_on();
    void hook_off();
    static void on_fatal(void* table);

    // Sorted by key; a Unit keeps its address for the table's life.
    std::vector<std::unique_ptr<Unit>> units_;
    // Identities (device, inode) of every file opened for reading, sorted.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> read_ids_;
    // Inputs named before they are read: name, absolute path, origin.
    struct NamedInput {
        std::string name;
        std::string path;
        std::string origin;
    };
    std::vector<NamedInput> named_;
    bool hooked_ = false;
    bool output_thread_ = true;
    // Made with the first output unit; ended (its rows written) before the
    // units go.
    std::unique_ptr<OutputQueue> queue_;
    // The row capture of this thread (RowCaptureScope), if any.
    static thread_local RowCapture* capture_;
};

// A row written to a unit goes through the unit (and its output queue).
inline void write_layout(const Layout& fmt, Unit& u, const OutItem* items, int nitems) {
    u.write_items(fmt, items, nitems);
}
inline void write_layout_then(const Layout& fmt, const OutItem* items, int nitems, const Layout& tail,
                              const OutItem* tail_items, int ntail, Unit& u) {
    u.write_items_then(fmt, items, nitems, tail, tail_items, ntail);
}

}  // namespace zelk
