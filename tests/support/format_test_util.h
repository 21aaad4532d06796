// Small helpers shared by the formatted writing and reading tests.
#pragma once

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/io_items.h"

namespace zelk::test {

// Collects everything written to it.
struct StringSink : TextSink {
    std::string text;
    void put(std::string_view t) override { text += t; }
};

// Hands out the given lines, then end of file.
struct LinesSource : LineSource {
    std::vector<std::string> lines;
    std::size_t next = 0;
    explicit LinesSource(std::vector<std::string> l) : lines(std::move(l)) {}
    ReadStatus next_line(std::string_view& line) override {
        if (next >= lines.size()) return ReadStatus::end_of_file;
        line = lines[next++];
        return ReadStatus::ok;
    }
};

inline std::vector<std::string> split_tabs(const std::string& row) {
    std::vector<std::string> cols;
    std::size_t at = 0;
    for (;;) {
        const std::size_t t = row.find('\t', at);
        cols.push_back(row.substr(at, t == std::string::npos ? std::string::npos : t - at));
        if (t == std::string::npos) return cols;
        at = t + 1;
    }
}

// The rows of a reference table under tests/support/data, split at tabs.
inline std::vector<std::vector<std::string>> read_table(const std::string& name) {
    std::ifstream in(std::string(ZELK_TEST_DATA) + "/" + name);
    std::vector<std::vector<std::string>> rows;
    std::string row;
    while (std::getline(in, row)) {
        if (!row.empty() && row[0] != '#') rows.push_back(split_tabs(row));
    }
    return rows;
}

// The value of a "key=..." column, or the fallback.
inline std::string column(const std::vector<std::string>& cols, std::string_view key, std::string fallback) {
    for (const auto& c : cols) {
        if (c.size() > key.size() && c.compare(0, key.size(), key) == 0 && c[key.size()] == '=') {
            return c.substr(key.size() + 1);
        }
    }
    return fallback;
}

}  // namespace zelk::test
