// Items of a read list and the status of a read, shared by the list-directed
// and the edit-descriptor readers.
#pragma once

#include <cstdint>
#include <string_view>

#include "support/array.h"
#include "support/text.h"

namespace zelk {

// Result of one read statement.
enum class ReadStatus : std::uint8_t {
    ok,           // every item got a value
    end_of_file,  // the file ended before the read was satisfied
    bad_value,    // a field could not be read as its item's type
};

// One item (or a run of items) of a read list: `count` elements of one kind,
// `stride` elements apart, starting at `ptr`. Text items are `len` characters.
struct InItem {
    enum class Kind : std::uint8_t { Int, Real, Text };
    Kind kind;
    void* ptr;
    std::int32_t count = 1;
    std::int32_t stride = 1;
    std::int32_t len = 0;
};

inline InItem in(int& v) { return {InItem::Kind::Int, &v}; }
inline InItem in(float& v) { return {InItem::Kind::Real, &v}; }
template <int N>
inline InItem in(Text<N>& t) { return {InItem::Kind::Text, t.c, 1, 1, N}; }
inline InItem in(InItem it) { return it; }

// n consecutive elements starting at p (for example a column of an Array2).
inline InItem in_run(int* p, int n) { return {InItem::Kind::Int, p, n, 1}; }
inline InItem in_run(float* p, int n) { return {InItem::Kind::Real, p, n, 1}; }
template <int N>
inline InItem in_run(Text<N>* p, int n) { return {InItem::Kind::Text, p->c, n, N, N}; }

// n elements starting at p, `stride` elements apart (a row of an Array2).
inline InItem in_strided(int* p, int n, int stride) { return {InItem::Kind::Int, p, n, stride}; }
inline InItem in_strided(float* p, int n, int stride) { return {InItem::Kind::Real, p, n, stride}; }

// A source of input lines (records). next_line gives the next line without
// its line end, or end_of_file. The view stays valid until the next call.
class LineSource {
public:
    virtual ReadStatus next_line(std::string_view& line) = 0;

protected:
    ~LineSource() = default;
};

// Where formatted output goes: text appended verbatim; each record ends in '\n'.
// A record may arrive in several pieces; only the '\n' ends it.
//
// A sink that buffers its text may also lend its buffer: room(n) gives
// space for n characters right after the text it holds (nullptr: it lends
// none, and put() takes the text), and commit(k) appends the first k
// characters written there. Space lent and not committed is given again by
// the next room(), with what was written there kept, unless the sink had to
// hand its text on first.
class TextSink {
public:
    virtual void put(std::string_view text) = 0;
    virtual char* room(std::size_t n) {
        (void)n;
        return nullptr;
    }
    virtual void commit(std::size_t n) { (void)n; }

protected:
    ~TextSink() = default;
};

}  // namespace zelk
