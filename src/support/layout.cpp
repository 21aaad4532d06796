// Compiles edit-descriptor text into layout steps (see layout.h).
#include "support/layout.h"

#include "support/output_queue.h"

#include <string>

#include "support/fatal.h"

namespace zelk {
namespace {

using Kind = LayoutStep::Kind;

// Recursive descent over the layout text: list() reads a run of items, item() reads one and calls
// list() again for a group. All levels share one read position, so a nested call carries on where
// its caller stopped. The steps and the literal pool belong to the caller and are only appended
// to, which keeps step indices and pool offsets valid while both grow.
class Compiler {
public:
    Compiler(std::string_view body, std::string_view whole, std::vector<LayoutStep>& steps,
             std::string& literals)
        : text_(body), whole_(whole), steps_(steps), literals_(literals) {}

    // Parses the items up to a ')' (depth > 0) or the end (depth 0).
    void list(int depth, int* last_top_group) {
        bool need_sep = false;  // the previous item needs a separator before the next
        bool had_item = false;  // an item since the start or the last ','
        for (;;) {
            skip_blanks();
            if (at_end()) {
                if (depth > 0) fail("a '(' is not closed");
                return;
            }
            char c = peek();
            if (c == ')') {
                if (depth == 0) fail("a ')' has no '('");
                // The ')' is left unread; item() opened the group and steps past it.
                return;
            }
            if (c == ',') {
                // Catches a leading comma and two in a row, as in "I4,,A3".
                if (!had_item) fail("an item is missing before a ','");
                ++at_;
                need_sep = false;
                had_item = false;
                continue;
            }
            // A '/' or a quoted text may follow an item directly. After either one item() returns
            // false, so the next item needs no comma.
            const bool loose = c == '/' || c == '\'' || c == '"';
            if (need_sep && !loose) fail("a ',' is missing");
            need_sep = item(depth, last_top_group);
            had_item = true;
        }
    }

    // Quotes the text as it was given, not the stripped body, so that it can be found in the
    // source. It does not return, so callers go on as if the check had passed.
    [[noreturn]] void fail(const char* why) {
        std::string msg = "bad record layout \"";
        msg += whole_;
        msg += "\": ";
        msg += why;
        fatal(msg);
    }

private:
    bool at_end() const { return at_ >= text_.size(); }
    char peek() const { return at_end() ? '\0' : text_[at_]; }
    char upper() const {
        const char c = peek();
        return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    void skip_blanks() {
        while (!at_end() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
    }
    bool digit() const { return peek() >= '0' && peek() <= '9'; }

    // Reads an unsigned number; -1 when there is none.
    int number() {
        if (!digit()) return -1;
        long v = 0;
        while (digit()) {
            v = v * 10 + (peek() - '0');
            // Checked after each digit, so v stays far below the limits of long and int however
            // many digits follow.
            if (v > 1000000) fail("a number is too large");
            ++at_;
        }
        return static_cast<int>(v);
    }
    int width(int lo, int hi) {
        const int w = number();
        if (w < 0) fail("a width is missing");
        if (w < lo || w > hi) fail("a width is out of range");
        return w;
    }

    // Parses one item; returns true when a separator must follow it.
    bool item(int depth, int* last_top_group) {
        // -1 means that no count was written. Some items refuse any count, even 1, so this is kept
        // apart from repeat, where a missing count becomes 1.
        const int count = number();
        skip_blanks();
        if (count == 0) fail("a repeat count of 0");
        const int repeat = count < 0 ? 1 : count;
        const char c = upper();
        LayoutStep s{};
        s.repeat = 1;
        if (c == '(') {
            ++at_;
            // The walker keeps one counter per open group in an array of kMaxLayoutDepth. With a
            // limit of 8, seven nested groups pass and an eighth is refused, so the array cannot
            // overflow.
            if (depth + 1 >= kMaxLayoutDepth) fail("groups are nested too deeply");
            // An index, not a reference: the nested list() appends steps and may move the vector's
            // storage.
            const int open = static_cast<int>(steps_.size());
            s.kind = Kind::Open;
            s.repeat = repeat;
            steps_.push_back(s);
            // Takes the groups found inside this one and is then dropped, since only top-level
            // groups count for reversion.
            int inner_last = -1;
            list(depth + 1, &inner_last);
            ++at_;  // ')'
            LayoutStep close{};
            close.kind = Kind::Close;
            close.jump = open;
            // The two ends point at each other. "2(I4,1X)" gives Open 0, Int 1, Skip 2, Close 3,
            // with jump 3 in the Open and 0 in the Close; the walker repeats from the Close's jump
            // + 1, which is step 1.
            steps_[static_cast<std::size_t>(open)].jump = static_cast<int>(steps_.size());
            steps_.push_back(close);
            // A later top-level group overwrites an earlier one, so the last one remains.
            if (depth == 0) *last_top_group = open;
            return true;
        }
        if (c == '\'' || c == '"') {
            if (count >= 0) fail("a repeat count before a quoted text");
            literal(c);
            return false;
        }
        if (c == '/') {
            ++at_;
            s.kind = Kind::NewLine;
            // The count goes into w and repeat stays 1: "3/" is a single step with w = 3. X does
            // the same.
            s.w = repeat;
            steps_.push_back(s);
            return false;
        }
        if (c == 'X') {
            ++at_;
            s.kind = Kind::Skip;
            s.w = repeat;
            steps_.push_back(s);
            return true;
        }
        // list() calls item() only with text left, so the end can be met here only after a number,
        // as in "I4,3".
        if (c == '\0') fail("an item is missing after a repeat count");
        ++at_;
        switch (c) {
        case 'I':
            s.kind = Kind::Int;
            s.w = width(1, kMaxFieldWidth);
            // Keeps I5 (d = -1) apart from I5.0 (d = 0), which prints a zero value as blanks.
            s.d = -1;
            if (peek() == '.') {
                ++at_;
                s.d = number();
                if (s.d < 0 || s.d > s.w) fail("Iw.m needs m from 0 to w");
            }
            break;
        case 'F':
            s.kind = Kind::Fixed;
            s.w = width(1, kMaxFieldWidth);
            decimals(s);
            break;
        case 'E':
            s.kind = Kind::Exp;
            if (upper() == 'S') {
                ++at_;
                s.kind = Kind::Sci;
            } else if (upper() == 'N') {
                fail("EN is not supported");
            }
            s.w = width(1, kMaxFieldWidth);
            decimals(s);
            // Only the E form is refused here; ES9.0 passes, as it has a digit before the point.
            if (s.kind == Kind::Exp && s.d == 0) fail("Ew.d needs at least one decimal");
            if (upper() == 'E') {
                ++at_;
                s.e = number();
                if (s.e < 1 || s.e > 9) fail("an exponent width must be 1 to 9");
            }
            break;
        case 'A':
            s.kind = Kind::Text;
            // The digit test comes first because width() ends the run when no number follows,
            // while a plain A is valid.
            s.w = digit() ? width(1, 1000000) : 0;
            break;
        case 'T':
            if (count >= 0) fail("a repeat count before T");
            if (upper() == 'L' || upper() == 'R') fail("TL and TR are not supported");
            s.kind = Kind::Tab;
            s.w = width(1, 1000000);
            steps_.push_back(s);
            return true;
        default:
            fail("an edit descriptor that is not supported");
        }
        // A repeated field stays one step: 60F10.3 is a Fixed step with repeat 60. LayoutWalker
        // hands it out once, so its caller has to count the repeats.
        s.repeat = repeat;
        steps_.push_back(s);
        return true;
    }

    void decimals(LayoutStep& s) {
        if (peek() != '.') fail("a field needs .d decimals");
        ++at_;
        s.d = number();
        // The limit leaves a column for the decimal point: F5.4 is accepted, F5.5 is not.
        if (s.d < 0 || s.d >= s.w) fail("decimals must be fewer than the width");
    }

    void literal(char quote) {
        ++at_;
        // The step records an offset and a length rather than a pointer, because the pool may move
        // as later texts are added. The text 'it''s' at the start of the pool adds it's and gives
        // w = 0, d = 4.
        const std::size_t start = literals_.size();
        for (;;) {
            if (at_end()) fail("a quoted text is not closed");
            const char c = text_[at_++];
            if (c == quote) {
                if (peek() == quote) {
                    literals_ += quote;
                    ++at_;
                    continue;
                }
                break;
            }
            literals_ += c;
        }
        LayoutStep s{};
        s.kind = Kind::Literal;
        s.w = static_cast<int>(start);
        s.d = static_cast<int>(literals_.size() - start);
        // An empty quoted text adds no step.
        if (s.d > 0) steps_.push_back(s);
    }

    std::string_view text_;
    std::string_view whole_;
    std::size_t at_ = 0;
    std::vector<LayoutStep>& steps_;
    std::string& literals_;
};

// Strips one pair of parentheses that encloses the whole text.
std::string_view strip_outer(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    // The parentheses are only matched up here, not checked: "((I4)" loses its outer pair and the
    // compiler then reports the open group.
    if (t.size() < 2 || t.front() != '(' || t.back() != ')') return t;
    int depth = 0;
    char quote = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (quote) {
            if (c == quote) quote = 0;  // a doubled quote closes and reopens: same result
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (--depth == 0 && i + 1 != t.size()) return t;  // "(a),(b)": not one pair
        }
    }
    // Only one pair goes. "((I4))" becomes "(I4)", whose remaining pair is a top-level group and
    // so the reversion point.
    return t.substr(1, t.size() - 2);
}

}  // namespace

Layout& Layout::operator=(const Layout& other) {
    if (this != &other) {
        // Must come before the members change, since waiting rows may still use the old steps and
        // literals. Assigning a layout to itself changes nothing and skips the wait.
        settle_output_queues();
        steps_ = other.steps_;
        literals_ = other.literals_;
        text_ = other.text_;
        reversion_ = other.reversion_;
        reversion_has_value_ = other.reversion_has_value_;
    }
    return *this;
}

Layout& Layout::operator=(Layout&& other) noexcept {
    if (this != &other) {
        // As in the copy: the rows waiting on this layout are written before its old contents go.
        settle_output_queues();
        steps_ = std::move(other.steps_);
        literals_ = std::move(other.literals_);
        text_ = std::move(other.text_);
        reversion_ = other.reversion_;
        reversion_has_value_ = other.reversion_has_value_;
    }
    return *this;
}

// The body runs before the members are destroyed, so the waiting rows still find them.
Layout::~Layout() { settle_output_queues(); }

Layout compile_layout(std::string_view text) {
    Layout lay;
    lay.text_ = std::string(text);
    const std::string_view body = strip_outer(text);
    Compiler c(body, text, lay.steps_, lay.literals_);
    int last_group = -1;
    c.list(0, &last_group);
    // "I4,2(F8.2,1X),A3" compiles to Int 0, Open 1, Fixed 2, Skip 3, Close 4, Text 5, so reversion
    // starts at step 1 and includes the A3. Without a group it starts at step 0.
    lay.reversion_ = last_group < 0 ? 0 : last_group;
    // Tells a caller whether reverting can use up another value. In "I4,('x')" the part from the
    // group on has no value field, so going round it would take none.
    for (std::size_t i = static_cast<std::size_t>(lay.reversion_); i < lay.steps_.size(); ++i) {
        if (lay.steps_[i].is_value()) lay.reversion_has_value_ = true;
    }
    return lay;
}

}  // namespace zelk
