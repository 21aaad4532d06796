#include "support/units.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/fatal.h"
#include "support/row_capture.h"

namespace zelk {

namespace {

// Drops padding blanks and NULs, the same characters Text::trimmed drops. The result points into
// the caller's storage.
std::string_view trim_right(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
    return s;
}

// Appends text for a message: quoted, control characters shown as '?', cut
// after a sensible length.
void append_quoted(std::string& m, std::string_view s) {
    constexpr std::size_t kMax = 160;
    m += '"';
    // A text of 200 bytes shows its first 160, then three dots.
    const std::size_t n = std::min(s.size(), kMax);
    for (std::size_t k = 0; k < n; ++k) {
        // Taken as unsigned, since a byte above 127 could be negative as a plain char and would
        // then count as a control character.
        const unsigned char c = static_cast<unsigned char>(s[k]);
        m += (c < 32 || c == 127) ? '?' : static_cast<char>(c);
    }
    if (s.size() > kMax) m += "...";
    m += '"';
}

// Gives, for example, "output error on unit 7, file "x.out""; a unit without a name gets no file
// part.
std::string unit_head(const char* what, int number, const std::string& name) {
    std::string m = what;
    m += " on unit ";
    m += std::to_string(number);
    if (!name.empty()) {
        m += ", file ";
        append_quoted(m, name);
    }
    return m;
}

// Device and inode of an open file; false when they cannot be had.
bool file_identity(std::FILE* f, std::uint64_t& dev, std::uint64_t& ino) {
    struct stat st {};
    if (::fstat(::fileno(f), &st) != 0) return false;
    dev = static_cast<std::uint64_t>(st.st_dev);
    ino = static_cast<std::uint64_t>(st.st_ino);
    return true;
}

// Uses stat, which follows symbolic links, so a link has the identity of its target. A blank name
// or one with no file gives false and leaves dev and ino as they were.
bool name_identity(std::string_view name, std::uint64_t& dev, std::uint64_t& ino) {
    const std::string n(trim_right(name));
    struct stat st {};
    if (n.empty() || ::stat(n.c_str(), &st) != 0) return false;
    dev = static_cast<std::uint64_t>(st.st_dev);
    ino = static_cast<std::uint64_t>(st.st_ino);
    return true;
}

const char* kind_name(InItem::Kind k) {
    switch (k) {
    case InItem::Kind::Int: return "an integer";
    case InItem::Kind::Real: return "a real number";
    case InItem::Kind::Text: return "a text";
    }
    return "a value";
}

}  // namespace

std::string origin_note(const std::string& origin) {
    // An empty origin adds nothing, so callers append the note without testing for one.
    if (origin.empty()) return {};
    return " (named in " + origin + ")";
}

// ---------------------------------------------------------------- Unit

// A unit still writing when it goes is closed as at the end of a run: a
// failed flush or close ends the run naming the file.
Unit::~Unit() { close(); }

namespace {

// Absolute, normalised path of a file name (links resolved as far as the
// file exists), the same for every spelling of one file.
std::string file_path(const std::string& name) {
    std::error_code ec;
    std::filesystem::path path = std::filesystem::weakly_canonical(std::filesystem::absolute(name, ec), ec);
    // When links cannot be resolved, the path is only tidied as text, so that "a/../b" and "b"
    // still compare equal.
    if (ec) path = std::filesystem::absolute(name, ec).lexically_normal();
    return path.string();
}

// Whether the file `a` (its absolute path `a_path`) and the file `b` are
// one file: the same name, the same file on disk, or the same path.
bool same_file_names(const std::string& a, const std::string& a_path, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    if (a == b) return true;
    std::error_code ec;
    // This test needs the files on disk; the comparison of paths below also finds two spellings of
    // a file that does not exist yet.
    if (std::filesystem::equivalent(a, b, ec) && !ec) return true;
    return a_path == file_path(b);
}

}  // namespace

bool Unit::same_file(const std::string& other) const { return same_file_names(name_, path_, other); }

namespace {

// What kind of thing a name that is not a regular file names.
const char* kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "a special file";
}

}  // namespace

// All reading state is reset before the disk is touched. A blank name or a file that does not
// exist leaves the unit in read mode with no data: its first read gives end of file, and missing_
// lets fail_read say why.
void Unit::open_read(std::string_view name, std::string_view origin) {
    name_.assign(trim_right(name));
    origin_.assign(origin);
    dev_ = 0;
    ino_ = 0;
    path_ = name_.empty() ? std::string() : file_path(name_);
    mode_ = Mode::read;
    missing_ = false;
    at_end_ = false;
    data_.clear();
    pos_ = 0;
    line_no_ = 0;
    last_line_ = {};
    last_read_ = LastRead::line;
    if (name_.empty()) {
        missing_ = true;
        return;
    }
    // Opened without waiting, so that a FIFO with no writer does not hold
    // the run; only a regular file is read.
    const int fd = ::open(name_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            // Read as an empty file; nothing is created.
            missing_ = true;
            return;
        }
        const int err = errno;
        // Closed before fatal(), because a deferred fatal() throws and the unit must not pass for
        // a readable one afterwards.
        mode_ = Mode::closed;
        fatal(unit_head("input error", number_, name_) + ": cannot open the file: " + std::strerror(err) +
              origin_note(origin_));
    }
    struct stat st {};
    // The open descriptor is examined, not the name, so the answer holds for the very file that is
    // read below.
    const bool known = ::fstat(fd, &st) == 0;
    if (!known || !S_ISREG(st.st_mode)) {
        ::close(fd);
        mode_ = Mode::closed;
        std::string m = unit_head("input error", number_, name_) + ": the name is ";
        m += known ? kind_of(st.st_mode) : "a special file";
        m += ", not a file that can be read";
        fatal(m + origin_note(origin_));
    }
    // These stay 0 for a missing or unnamed input, which UnitTable::open_read takes to mean that
    // there is no file to compare.
    dev_ = static_cast<std::uint64_t>(st.st_dev);
    ino_ = static_cast<std::uint64_t>(st.st_ino);
    // Whole file into memory; the string keeps its storage between files.
    if (st.st_size > 0 && st.st_size < (off_t{1} << 34)) data_.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[1 << 16];
    int err = 0;
    // The size above only reserves storage; reading goes on until read() gives 0, so a file whose
    // size changes meanwhile is taken as it is found.
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            // Kept here because closing the descriptor may change errno.
            err = errno;
            break;
        }
        if (got == 0) break;
        data_.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (err != 0) {
        mode_ = Mode::closed;
        fatal(unit_head("input error", number_, name_) + ": cannot read the file: " + std::strerror(err));
    }
}

// Opens the output file `name_`, emptied. An output is written only as a
// plain file of its own: a name that is a symbolic link (to anything, or
// dangling) or a second name of a file (a hard link) is removed first and
// a new file made in its place, so that no file elsewhere is written
// through it. A folder, a FIFO or a socket of that name ends the run; a
// device (such as /dev/null) is written as it is.
void Unit::create_output() {
    struct stat st {};
    // lstat looks at the name itself, so a dangling link is found as well. When nothing has the
    // name, the checks are skipped.
    if (::lstat(name_.c_str(), &st) == 0) {
        // A file with two names has a link count of 2; removing this name leaves the old contents
        // untouched under the other.
        const bool link = S_ISLNK(st.st_mode) || (S_ISREG(st.st_mode) && st.st_nlink > 1);
        if (link) {
            if (::unlink(name_.c_str()) != 0) {
                const int err = errno;
                fatal(unit_head("output error", number_, name_) + ": cannot remove the link of that name: " +
                      std::strerror(err));
            }
        } else if (!S_ISREG(st.st_mode) && !S_ISCHR(st.st_mode)) {
            fatal(unit_head("output error", number_, name_) + ": the name is " + kind_of(st.st_mode) +
                  ", not a file that can be written");
        }
    }
    // O_NOFOLLOW makes the open fail if a symbolic link has taken the name since the check above.
    // O_TRUNC empties an existing plain file in place.
    const int fd = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int err = errno;
        fatal(unit_head("output error", number_, name_) + ": cannot create the file: " + std::strerror(err));
    }
    // Once fdopen succeeds the stream owns the descriptor and fclose closes both; only on failure
    // must the descriptor be closed here.
    file_ = ::fdopen(fd, "wb");
    if (file_ == nullptr) {
        const int err = errno;
        ::close(fd);
        fatal(unit_head("output error", number_, name_) + ": cannot create the file: " + std::strerror(err));
    }
}

// The unit must be closed before this call, as UnitTable::open_write does: file_ is replaced here,
// and a stream still open would be lost with its buffered rows.
void Unit::open_write(std::string_view name) {
    name_.assign(trim_right(name));
    origin_.clear();
    dev_ = 0;
    ino_ = 0;
    missing_ = false;
    at_end_ = false;
    data_.clear();
    last_line_ = {};
    line_no_ = 0;
    if (name_.empty()) fatal("output error on unit " + std::to_string(number_) + ": no file name given");
    create_output();
    // Worked out after the file is made, when the whole path exists and a link of that name is
    // gone.
    path_ = file_path(name_);
    if (!file_identity(file_, dev_, ino_)) dev_ = ino_ = 0;
    // Made at the first open for writing and kept for later ones.
    if (!obuf_) obuf_ = std::make_unique<char[]>(kUnitOutputBuffer);
    olen_ = 0;
    // Set last, so that a failure in create_output does not leave a unit that claims to be writing
    // without a stream.
    mode_ = Mode::write;
}

void Unit::close() {
    if (spill_ != nullptr) {
        // A stand-in has no file; its text stays with its capture.
        mode_ = Mode::closed;
        return;
    }
    // Rows still in the queue belong in this file, so they must be through before the buffer is
    // flushed and the stream closed.
    settle();
    if (mode_ == Mode::write) {
        flush_buffer();
        // The unit lets go of the stream before fclose, which ends the stream even when it fails.
        // Otherwise close_quietly, run by the hook of fatal(), would close it a second time.
        std::FILE* f = file_;
        file_ = nullptr;
        mode_ = Mode::closed;
        if (std::fclose(f) != 0) {
            const int err = errno;
            fatal(unit_head("output error", number_, name_) + ": cannot close the file: " + std::strerror(err));
        }
        return;
    }
    mode_ = Mode::closed;
    missing_ = false;
    last_line_ = {};
}

// Runs from the hook of fatal(), so failures are ignored here: reporting one would call fatal()
// again. Rows still in the buffer are written, so the file keeps what came before the error.
void Unit::close_quietly() {
    // The error path has let the output thread finish (settle_quietly).
    queued_end_ = 0;
    if (mode_ == Mode::write && file_ != nullptr) {
        if (olen_ > 0) std::fwrite(obuf_.get(), 1, olen_, file_);
        std::fclose(file_);
    }
    file_ = nullptr;
    olen_ = 0;
    mode_ = Mode::closed;
}

void Unit::rewind() {
    if (spill_ != nullptr)
        fatal("internal error: output unit " + std::to_string(number_) + " rewound while its rows are captured");
    settle();
    if (mode_ == Mode::write) {
        // The file already open is emptied where it is; the name is not
        // looked up again.
        flush_buffer();
        // The stream must be empty before the file is cut, or its old bytes would be written into
        // the emptied file later.
        if (std::fflush(file_) != 0) fail_write("cannot write the file", errno);
        const int fd = ::fileno(file_);
        // EINVAL is let pass because a device such as /dev/null, which create_output accepts,
        // cannot be cut to a length.
        if (::ftruncate(fd, 0) != 0 && errno != EINVAL) fail_write("cannot rewind the file", errno);
        // Cutting the file does not move the write position; without this step the next row would
        // land at the old offset, behind a gap of zero bytes.
        std::rewind(file_);
        return;
    }
    pos_ = 0;
    line_no_ = 0;
    at_end_ = false;
}

void Unit::backspace() {
    if (mode_ == Mode::write) fatal(unit_head("output error", number_, name_) + ": backspace on an output file");
    if (mode_ != Mode::read) return;
    // A read that met the end took no line, so stepping back over it only clears the mark. After
    // such a read, two backspaces are needed to get the last line again.
    if (at_end_) {
        at_end_ = false;
        return;
    }
    if (pos_ == 0) return;
    // With "ab\ncd\n" and pos_ 6, end steps over the newline to 5 and start moves back to 3, so
    // that "cd" is read next.
    std::size_t end = pos_;
    if (data_[end - 1] == '\n') --end;
    std::size_t start = end;
    while (start > 0 && data_[start - 1] != '\n') --start;
    pos_ = start;
    if (line_no_ > 0) --line_no_;
}

// Also true for an input that is missing or empty, since no character other than blanks is found;
// false for a unit that is not reading.
bool Unit::blank() const {
    return mode_ == Mode::read && data_.find_first_not_of(" \t\r\n") == std::string::npos;
}

ReadStatus Unit::next_line(std::string_view& line) {
    if (mode_ != Mode::read) {
        if (mode_ == Mode::write)
            fatal(unit_head("input error", number_, name_) + ": the unit is open for writing, not reading");
        // A closed unit gives end of file here, and fail_read tells it apart by its mode.
        return ReadStatus::end_of_file;
    }
    if (pos_ >= data_.size()) {
        at_end_ = true;
        return ReadStatus::end_of_file;
    }
    const char* b = data_.data() + pos_;
    const std::size_t rest = data_.size() - pos_;
    const void* nl = std::memchr(b, '\n', rest);
    // A last line without a newline counts as a line. For "ab\r\n" len is 3, pos_ moves on by 4,
    // and the carriage return is then dropped, leaving 2.
    std::size_t len = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - b) : rest;
    pos_ += nl ? len + 1 : len;
    if (len > 0 && b[len - 1] == '\r') --len;
    // The view points into data_ and is good only until the unit is opened again.
    line = std::string_view(b, len);
    last_line_ = line;
    ++line_no_;
    return ReadStatus::ok;
}

ReadStatus Unit::read_line(std::string& s) {
    last_read_ = LastRead::line;
    std::string_view l;
    const ReadStatus st = next_line(l);
    // At end of file the caller's string keeps its former text.
    if (st == ReadStatus::ok) s.assign(l);
    return st;
}

ReadStatus Unit::skip_lines(int n) {
    last_read_ = LastRead::line;
    std::string_view l;
    // Lines passed before the end was met stay consumed; a count of zero or less succeeds without
    // reading.
    for (int k = 0; k < n; ++k)
        if (next_line(l) != ReadStatus::ok) return ReadStatus::end_of_file;
    return ReadStatus::ok;
}

ReadStatus Unit::read_list_items(const InItem* items, int nitems) {
    last_read_ = LastRead::list;
    // An element the read does not reach keeps -1.
    list_first_ = line_no_ + 1;
    int n = 0;
    // Counts elements, not items: counts of 2 and 3 give five entries. Adding stops once
    // kListLines is reached and the total is cut to it, so elements beyond that have no line
    // recorded.
    for (int k = 0; k < nitems && n < kListLines; ++k) n += items[k].count;
    list_count_ = std::min(n, kListLines);
    std::fill_n(list_lines_.begin(), list_count_, -1);
    return zelk::read_list(*this, items, nitems, &list_fault_,
                           std::span<int>(list_lines_.data(), static_cast<std::size_t>(list_count_)));
}

ReadStatus Unit::read_fmt_items(const Layout& fmt, const InItem* items, int nitems) {
    last_read_ = LastRead::fmt;
    // Kept for fail_read, which is not given the layout but names it in its message.
    fmt_text_ = fmt.text();
    return read_layout(fmt, *this, items, nitems, &fmt_fault_);
}

// Chooses the message from what the last read left behind, so it must be called before the unit is
// read again. The order of the tests matters: a missing file is in read mode with empty data, and
// would be reported as an empty file if missing_ were tested later.
void Unit::fail_read(ReadStatus st) const {
    if (mode_ == Mode::closed) fatal("input error on unit " + std::to_string(number_) + ": no file is open on this unit");
    if (missing_) {
        if (name_.empty())
            fatal("input error on unit " + std::to_string(number_) + ": no file is named for this unit" +
                  origin_note(origin_));
        std::string m = "input error on unit " + std::to_string(number_) + ": file ";
        append_quoted(m, name_);
        m += " does not exist";
        m += origin_note(origin_);
        fatal(m);
    }
    std::string m = unit_head("input error", number_, name_);
    if (st == ReadStatus::end_of_file) {
        // A file with nothing in it, or cut short, is told as a missing one
        // is, with the line that named it.
        if (data_.empty()) {
            m += ": the file is empty";
        } else if (blank()) {
            m += ": the file has only blank lines";
        } else {
            m += ": end of file after line ";
            m += std::to_string(line_no_);
            m += " where more lines are required";
        }
        fatal(m + origin_note(origin_));
    }
    m += ", line ";
    m += std::to_string(line_no_);
    // last_read_ tells which kind of read failed; list_fault_ describes the failure only after a
    // list read.
    if (last_read_ == LastRead::list) {
        m += ": cannot read ";
        append_quoted(m, list_fault_.token);
        m += " as ";
        m += kind_name(list_fault_.kind);
        m += " (value ";
        m += std::to_string(list_fault_.item);
        m += " of the read) in ";
        append_quoted(m, last_line_);
    } else {
        m += ": unreadable value for layout ";
        m += fmt_text_;
        m += " in ";
        append_quoted(m, last_line_);
    }
    fatal(m);
}

// The caller hands over errno as err, because closing the stream here may change it before the
// message is made.
void Unit::fail_write(const char* what, int err) {
    // Nothing more goes to this file; the error path closes the others. On
    // the output thread the run's thread does that when it takes the error.
    olen_ = 0;
    // With file_ null and the mode closed, close_quietly finds nothing left to do on this unit
    // when the hook runs.
    if (!fatal_deferred()) {
        if (file_ != nullptr) std::fclose(file_);
        file_ = nullptr;
        mode_ = Mode::closed;
    }
    fatal(unit_head("output error", number_, name_) + ": " + what + ": " + std::strerror(err));
}

void Unit::fail_not_writing() const {
    if (mode_ == Mode::read)
        fatal(unit_head("output error", number_, name_) + ": the unit is open for reading, not writing");
    fatal("output error on unit " + std::to_string(number_) + ": no file is open on this unit");
}

void Unit::write_block(const char* p, std::size_t n) {
    if (spill_ != nullptr) {
        spill_->append(p, n);
        return;
    }
    if (n > 0 && std::fwrite(p, 1, n, file_) != n) fail_write("cannot write the file", errno);
}

void Unit::flush_buffer() {
    const std::size_t n = olen_;
    olen_ = 0;
    write_block(obuf_.get(), n);
}

void Unit::settle_queue() {
    // The mark of the unit's latest queued entry is cleared before the wait, so that if the wait
    // ends in an error, a later settle does not wait for it again.
    const std::uint64_t end = queued_end_;
    queued_end_ = 0;
    queue_->wait_for(end);
}

bool Unit::queued(std::uint64_t end) {
    // Zero means that the queue did not take the entry, and the caller must write it itself. Any
    // other value is kept as the mark to wait for.
    if (end == 0) return false;
    queued_end_ = end;
    return true;
}

void Unit::write_items(const Layout& fmt, const OutItem* items, int nitems) {
    // A row the queue does not take is formatted at once on this thread, with the unit itself as
    // the sink.
    if (queueing() && queued(queue_->queue_layout(*this, fmt, items, nitems, nullptr, nullptr, 0))) return;
    write_layout(fmt, static_cast<TextSink&>(*this), items, nitems);
}

void Unit::write_items_then(const Layout& fmt, const OutItem* items, int nitems, const Layout& tail,
                            const OutItem* tail_items, int ntail) {
    // Both parts go to the queue in one call, so the row is either queued whole or written here
    // whole.
    if (queueing() && queued(queue_->queue_layout(*this, fmt, items, nitems, &tail, tail_items, ntail))) return;
    write_layout_then(fmt, items, nitems, tail, tail_items, ntail, static_cast<TextSink&>(*this));
}

void Unit::put_raw(std::string_view text) {
    if (mode_ != Mode::write) fail_not_writing();
    // olen_ stays within ocap_, so the difference cannot wrap. With a capacity of 65536 and 65000
    // bytes held, 536 more still fit, while 537 force a flush first.
    if (text.size() > ocap_ - olen_) {
        flush_buffer();
        // A text as large as the buffer or larger is written directly. The flush just before keeps
        // it behind the earlier bytes.
        if (text.size() >= ocap_) {
            write_block(text.data(), text.size());
            return;
        }
    }
    std::memcpy(obuf_.get() + olen_, text.data(), text.size());
    olen_ += text.size();
}

// Lends n bytes of the buffer for writing in place. olen_ is not moved, so the bytes count only
// once it has been advanced past them. Null means that n exceeds the whole buffer and the text has
// to go another way.
char* Unit::room_raw(std::size_t n) {
    if (mode_ != Mode::write) fail_not_writing();
    if (n > ocap_) return nullptr;
    if (n > ocap_ - olen_) flush_buffer();
    return obuf_.get() + olen_;
}

void Unit::write_text(std::string_view line) {
    put(line);
    put(std::string_view("\n", 1));
}

void Unit::write_record(const unsigned char* data, std::size_t n) {
    if (queueing() && queued(queue_->queue_record(*this, data, n))) return;
    // write_record_raw does not wait for the queue by itself; without this the record could
    // overtake rows queued earlier.
    settle();
    write_record_raw(data, n);
}

void Unit::write_bytes(std::string_view text) {
    while (!text.empty() && queueing()) {
        const std::size_t n = std::min(text.size(), OutputQueue::kLargestText);
        // When the queue refuses a piece, the rest goes through put below. Pieces already queued
        // have been cut from text, so nothing is written twice.
        if (!queued(queue_->queue_text(*this, text.data(), n))) break;
        text.remove_prefix(n);
    }
    if (!text.empty()) put(text);
}

// A payload of 12 bytes becomes 20 in the file: the length 12 as four bytes, the payload, and the
// length again. The length field has 32 bits, so n must fit in them.
void Unit::write_record_raw(const unsigned char* data, std::size_t n) {
    unsigned char len[4];
    store_le32(len, static_cast<std::uint32_t>(n));
    const std::string_view frame(reinterpret_cast<const char*>(len), 4);
    put_raw(frame);
    put_raw(std::string_view(reinterpret_cast<const char*>(data), n));
    put_raw(frame);
}

void Unit::flush() {
    settle();
    if (mode_ != Mode::write || spill_ != nullptr) return;
    flush_buffer();
    if (std::fflush(file_) != 0) fail_write("cannot write the file", errno);
}

// ---------------------------------------------------------------- UnitTable

thread_local RowCapture* UnitTable::capture_ = nullptr;

// The order matters: closing the units needs the queue to settle their rows, and the hook stays on
// until the end so that a failed close still lets the other files be written out.
UnitTable::~UnitTable() {
    close_all();
    queue_.reset();
    hook_off();
}

// Units and queue are held by pointer, so their addresses, and each unit's link to the queue,
// survive the move. A RowCapture does not follow: it refers to the table it was made for.
UnitTable::UnitTable(UnitTable&& other) noexcept
    : units_(std::move(other.units_)),
      read_ids_(std::move(other.read_ids_)),
      named_(std::move(other.named_)),
      output_thread_(other.output_thread_),
      queue_(std::move(other.queue_)) {
    // The hook is registered under the table's address, so the old entry must go and a new one be
    // made, or fatal() would work on the emptied table.
    if (other.hooked_) {
        other.hook_off();
        hook_on();
    }
}

UnitTable& UnitTable::operator=(UnitTable&& other) noexcept {
    if (this == &other) return *this;
    // This table's own units are closed while their queue still exists, before both are replaced
    // by the other's.
    close_all();
    queue_.reset();
    units_ = std::move(other.units_);
    read_ids_ = std::move(other.read_ids_);
    named_ = std::move(other.named_);
    output_thread_ = other.output_thread_;
    queue_ = std::move(other.queue_);
    // If this table is hooked already, hook_on does nothing and the present registration goes on
    // serving.
    if (other.hooked_) {
        other.hook_off();
        hook_on();
    }
    return *this;
}

// Gets the table as the untyped pointer given at registration. The queue is settled before the
// units are closed, because the output thread may still be writing to their streams.
void UnitTable::on_fatal(void* table) {
    auto* t = static_cast<UnitTable*>(table);
    // The rows queued before the error are written first, as they would
    // have been without the output thread.
    if (t->queue_) t->queue_->settle_quietly();
    for (auto& u : t->units_) u->close_quietly();
}

void UnitTable::hook_on() {
    if (hooked_) return;
    register_shutdown_hook(&UnitTable::on_fatal, this);
    hooked_ = true;
}

void UnitTable::hook_off() {
    if (!hooked_) return;
    unregister_shutdown_hook(&UnitTable::on_fatal, this);
    hooked_ = false;
}

// units_ is kept sorted by key. The result is the place of the first key not below k, which is
// also where a new unit belongs: with keys 3, 5 and 9, k = 5 gives 1, 6 gives 2 and 10 gives 3.
std::size_t UnitTable::slot(std::uint64_t k) const {
    auto it = std::lower_bound(units_.begin(), units_.end(), k,
                               [](const std::unique_ptr<Unit>& u, std::uint64_t kk) {
                                   return key(u->role(), u->number()) < kk;
                               });
    return static_cast<std::size_t>(it - units_.begin());
}

bool UnitTable::capturing(UnitRole role) const {
    // capture_ is separate for each thread, so a capture on a worker does not affect lookups by
    // other threads. Input units and other tables are not diverted either.
    return capture_ != nullptr && role == UnitRole::output && &capture_->table() == this;
}

Unit* UnitTable::captured(UnitRole role, int number) {
    return capturing(role) ? &capture_->stand_in(number) : nullptr;
}

// An output unit is opened or closed by the run's thread only: a worker
// holds stand-ins, and the table it reads must not change under it.
void UnitTable::check_not_capturing(UnitRole role, int number, const char* what) const {
    if (capturing(role))
        fatal("internal error: output unit " + std::to_string(number) + " " + what + " while its rows are captured");
}

Unit* UnitTable::lookup(std::uint64_t k) const {
    const std::size_t s = slot(k);
    // slot gives a place even when the key is absent, so the key found there must be compared.
    if (s < units_.size() && key(units_[s]->role(), units_[s]->number()) == k) return units_[s].get();
    return nullptr;
}

Unit& UnitTable::unit(UnitRole role, int number) {
    if (capture_ != nullptr) [[unlikely]] {
        if (Unit* u = captured(role, number)) return *u;
    }
    const std::uint64_t k = key(role, number);
    const std::size_t s = slot(k);
    if (s < units_.size() && key(units_[s]->role(), units_[s]->number()) == k) return *units_[s];
    // Inserting at the slot keeps the order that the binary search relies on. References handed
    // out earlier stay good, because only the pointers move, not the units.
    units_.insert(units_.begin() + static_cast<std::ptrdiff_t>(s), std::make_unique<Unit>(role, number));
    return *units_[s];
}

// Unlike unit(), this does not add a missing number to the table; it gives null.
const Unit* UnitTable::find(UnitRole role, int number) const {
    if (capture_ != nullptr) [[unlikely]] {
        if (capturing(role)) return capture_->find(number);
    }
    return lookup(key(role, number));
}

bool UnitTable::is_open(UnitRole role, int number) const {
    const Unit* u = find(role, number);
    return u != nullptr && u->is_open();
}

void UnitTable::check_not_writing(const std::string& name, const Unit& self) const {
    // Two streams writing one file would interleave and lose data, and a
    // file open for reading must not be emptied under its reader.
    for (const auto& u : units_) {
        // A closed unit keeps its name, so the test for being open is needed, or a file finished
        // earlier would still count as in use.
        if (u.get() == &self || !u->is_open() || !u->same_file(name)) continue;
        std::string m = unit_head("output error", self.number(), name);
        m += u->writing() ? ": the file is already being written on unit " : ": the file is being read on unit ";
        m += std::to_string(u->number());
        fatal(m);
    }
}

Unit& UnitTable::open_read(UnitRole role, int number, std::string_view name, std::string_view origin) {
    check_not_capturing(role, number, "opened");
    Unit& u = unit(role, number);
    u.close();
    // With no origin given, the first entry recorded by name_input under exactly this name
    // supplies it for error messages.
    if (origin.empty()) {
        const std::string_view n = trim_right(name);
        for (const NamedInput& in : named_) {
            if (in.name == n) {
                origin = in.origin;
                break;
            }
        }
    }
    u.open_read(name, origin);
    if (u.dev_ == 0 && u.ino_ == 0) return u;
    // A file this run is writing is never read back as input.
    for (const auto& w : units_) {
        // Compared by device and inode, so an output reached through another name or a link is
        // found too.
        if (w.get() == &u || !w->writing() || w->dev_ != u.dev_ || w->ino_ != u.ino_) continue;
        const std::string file = u.name();
        u.close();
        fatal(unit_head("input error", number, file) + ": the file is being written by this run on unit " +
              std::to_string(w->number()));
    }
    const std::pair<std::uint64_t, std::uint64_t> id(u.dev_, u.ino_);
    // read_ids_ stays sorted and free of duplicates for the binary search in was_read. Entries
    // outlast the closing of the unit, so a file read once counts as an input from then on.
    const auto it = std::lower_bound(read_ids_.begin(), read_ids_.end(), id);
    if (it == read_ids_.end() || *it != id) read_ids_.insert(it, id);
    return u;
}

// Asks what the name refers to on disk now, so another name of a file read earlier also gives
// true; a name with no file gives false.
bool UnitTable::was_read(std::string_view name) const {
    std::uint64_t dev = 0, ino = 0;
    if (!name_identity(name, dev, ino)) return false;
    return std::binary_search(read_ids_.begin(), read_ids_.end(), std::make_pair(dev, ino));
}

const Unit* UnitTable::writer(std::string_view name) const {
    const std::string n(trim_right(name));
    for (const auto& u : units_) {
        // Only units writing at this moment count; a file written and closed before is not found.
        if (u->writing() && u->same_file(n)) return u.get();
    }
    return nullptr;
}

void UnitTable::name_input(std::string_view name, std::string_view origin) {
    const std::string n(trim_right(name));
    if (n.empty()) return;
    // The path is resolved once, at this call, so a relative name stays tied to the folder that
    // was current then. The file need not exist or be opened.
    named_.push_back({n, file_path(n), std::string(origin)});
}

std::optional<UnitTable::InputFile> UnitTable::input_file(std::string_view name) const {
    const std::string n(trim_right(name));
    if (n.empty()) return std::nullopt;
    // Names recorded by name_input come first, because they cover inputs not opened yet and can
    // tell the origin; files known only from having been read have none.
    for (const NamedInput& in : named_) {
        if (same_file_names(in.name, in.path, n)) return InputFile{in.name, in.origin};
    }
    if (was_read(n)) return InputFile{n, std::string()};
    return std::nullopt;
}

Unit& UnitTable::open_write(UnitRole role, int number, std::string_view name) {
    check_not_capturing(role, number, "opened");
    Unit& u = unit(role, number);
    // Closed first, so that its former file is complete and the unit does not stand in its own
    // way. Both checks must come before u.open_write, which empties the file.
    u.close();
    check_not_writing(std::string(trim_right(name)), u);
    if (const std::optional<InputFile> in = input_file(name)) {
        std::string m = unit_head("output error", number, std::string(trim_right(name)));
        m += ": the file is an input of this run";
        if (!in->origin.empty()) m += " (\"" + in->name + "\", named in " + in->origin + ")";
        fatal(m);
    }
    // Registered before the first stream exists, so that an error from here on still lets the open
    // outputs be written out.
    hook_on();
    u.open_write(name);
    // Cleared at each opening and set again only for an output unit with a usable queue; other
    // units write directly. One queue, made when first needed, serves the whole table.
    u.queue_ = nullptr;
    if (role == UnitRole::output && output_thread_) {
        if (!queue_) queue_ = std::make_unique<OutputQueue>();
        if (queue_->usable()) u.queue_ = queue_.get();
    }
    return u;
}

void UnitTable::close(UnitRole role, int number) {
    check_not_capturing(role, number, "closed");
    const std::uint64_t k = key(role, number);
    const std::size_t s = slot(k);
    // Looked up without unit(), which would add a number that was never used; closing such a
    // number does nothing.
    if (s < units_.size() && key(units_[s]->role(), units_[s]->number()) == k) units_[s]->close();
}

void UnitTable::flush_all() {
    for (auto& u : units_) u->flush();
}

void UnitTable::close_all() {
    // The units stay in the table, closed, so references to them remain good and they can be
    // opened again.
    for (auto& u : units_) u->close();
}

int UnitTable::open_count() const {
    int n = 0;
    // Inputs and outputs are counted alike.
    for (const auto& u : units_) n += u->is_open() ? 1 : 0;
    return n;
}

}  // namespace zelk
