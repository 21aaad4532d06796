// Record layouts: edit-descriptor text such as "(a4,i5,2x,60f10.3,10e10.3)"
// compiled once into a list of steps that the writers and readers walk
// without looking at the text again.
//
// Accepted (letters in either case, blanks ignored outside quotes, outer
// parentheses optional, items separated by commas; a comma may be left out
// next to '/' and after a quoted text):
//   Iw  Iw.m  Fw.d  Ew.d  Ew.dEe  ESw.d  ESw.dEe  Aw  A  nX  Tc  /  n/
//   'text' "text" (a doubled quote inside stands for one), r(...) groups,
//   and a repeat count r before any value field, e.g. 60F10.3. A bare X
//   is 1X.
// Anything else (G, D, L, P scaling, BN/BZ, SP/SS, TL/TR, ':', H texts, a
// zero width, unbalanced parentheses, groups nested deeper than
// kMaxLayoutDepth) is a programming error and ends the run through fatal()
// with the layout text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

inline constexpr int kMaxLayoutDepth = 8;
inline constexpr int kMaxFieldWidth = 512;  // widest numeric field accepted

// One step of a compiled layout.
struct LayoutStep {
    enum class Kind : std::uint8_t {
        Int,      // Iw or Iw.m: w = width, d = minimum digits (-1 when not given)
        Fixed,    // Fw.d
        Exp,      // Ew.d[Ee]: e = exponent digits (0 when not given)
        Sci,      // ESw.d[Ee]
        Text,     // Aw: w = width, 0 for plain A (the item's own length)
        Skip,     // nX: w = n
        Tab,      // Tc: w = c (1-based column)
        NewLine,  // '/': w = how many
        Literal,  // quoted text: w = offset in the literal pool, d = length
        Open,     // '(' of a group: repeat = count, jump = index of its Close
        Close,    // ')' of a group: jump = index of its Open
    };
    Kind kind;
    std::int32_t w = 0;
    std::int32_t d = 0;
    std::int32_t e = 0;
    std::int32_t repeat = 1;  // value fields and groups
    std::int32_t jump = 0;

    bool is_value() const { return kind <= Kind::Text; }
};

// A compiled layout; copyable, immutable once compiled.
class Layout {
public:
    Layout() = default;
    Layout(const Layout&) = default;
    Layout(Layout&&) = default;
    // A layout that goes, or is replaced, may still be named by rows waiting
    // on an output thread: those rows are written first.
    Layout& operator=(const Layout& other);
    Layout& operator=(Layout&& other) noexcept;
    ~Layout();

    const std::vector<LayoutStep>& steps() const { return steps_; }
    // Where output or input goes on after the last step while values remain:
    // the Open step of the last top-level group, or 0.
    int reversion() const { return reversion_; }
    // True when the steps from reversion() to the end hold a value field.
    bool reversion_has_value() const { return reversion_has_value_; }
    std::string_view literal(const LayoutStep& s) const {
        return std::string_view(literals_).substr(static_cast<std::size_t>(s.w),
                                                  static_cast<std::size_t>(s.d));
    }
    // The layout text as it was given (for messages).
    const std::string& text() const { return text_; }

private:
    friend Layout compile_layout(std::string_view text);
    std::vector<LayoutStep> steps_;
    std::string literals_;
    std::string text_;
    int reversion_ = 0;
    bool reversion_has_value_ = false;
};

// Compiles edit-descriptor text. A malformed layout ends the run through
// fatal() with a message quoting the text.
Layout compile_layout(std::string_view text);

// Walks the steps of a layout as the writers and readers take them: group
// repeats are followed here, so a caller sees only the field, position and
// text steps. At the end of the layout next() gives nullptr; revert() then
// goes on from the reversion point, as a new record does.
class LayoutWalker {
public:
    explicit LayoutWalker(const Layout& fmt)
        : fmt_(fmt), steps_(fmt.steps().data()), nsteps_(static_cast<int>(fmt.steps().size())) {}

    const LayoutStep* next() {
        while (i_ < nsteps_) {
            const LayoutStep& s = steps_[i_];
            if (s.kind == LayoutStep::Kind::Open) {
                left_[depth_++] = s.repeat;
                ++i_;
            } else if (s.kind == LayoutStep::Kind::Close) {
                if (--left_[depth_ - 1] > 0) {
                    i_ = s.jump + 1;
                } else {
                    --depth_;
                    ++i_;
                }
            } else {
                ++i_;
                return &s;
            }
        }
        return nullptr;
    }
    void revert() {
        i_ = fmt_.reversion();
        depth_ = 0;
    }

private:
    const Layout& fmt_;
    const LayoutStep* steps_;
    int nsteps_;
    int i_ = 0;
    int depth_ = 0;
    int left_[kMaxLayoutDepth];  // repeats left of the open groups
};

}  // namespace zelk
