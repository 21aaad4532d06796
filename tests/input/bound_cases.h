// Test support for tables of values that a start-up reader refuses: each
// case sets one line of a file, and the read must end the run with exit
// status 1 and a message naming the file, the line and the value.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <source_location>
#include <span>
#include <string>

#include "startup_fixture.h"

namespace zelk::startup_test {

// Line `line` (1-based) of the file set to `text`, and the message (a
// regular expression) the run must end with.
struct BoundCase {
    int line;
    std::string text;
    std::string message;
};

// The file the cases edit, and what every case shares.
struct BoundFile {
    // A fresh copy of this fixture folder for each case (none: the working
    // folder as it is).
    std::string folder = {};
    // The file whose line each case sets.
    std::string file = {};
    // Where given, `file` is first written afresh from this file of the
    // working folder.
    std::string from = {};
    // Written after each case's text on its line.
    std::string tail = {};
    // Put before each case's message.
    std::string prefix = {};
};

// For each case, on a fresh file: its line set to its text and the tail,
// then `read()` must end the run with exit status 1 and a message matching
// the prefix and the case's message. A failure names the case and the line
// of the caller.
template <class Read>
void expect_bounds_end_the_run(const BoundFile& f, std::span<const BoundCase> cases, Read read,
                               std::source_location where = std::source_location::current()) {
    const ::testing::ScopedTrace table(where.file_name(), static_cast<int>(where.line()), "cases of " + f.file);
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(f.file + " line " + std::to_string(c.line) + ": " + c.text);
        std::optional<TempProject> copy;
        if (!f.folder.empty()) copy.emplace(f.folder);
        if (!f.from.empty()) TempProject::write(f.file, TempProject::lines(f.from));
        TempProject::set_line(f.file, c.line, c.text + f.tail);
        EXPECT_EXIT(read(), ::testing::ExitedWithCode(1), f.prefix + c.message);
    }
}

// A line with its field of `width` columns from column `col` (1-based)
// replaced by `text`, right-aligned as the files' columns hold it.
inline std::string with_field(std::string line, int col, int width, const std::string& text) {
    line.replace(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(width),
                 std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text);
    return line;
}

}  // namespace zelk::startup_test
