// Test support for the master file and weather file readers: a temporary
// copy of a fixture folder that the test works in, and a sized record.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "state/allocate.h"
#include "state/parm.h"
#include "common/test_sizes.h"

namespace zelk::testing_master {

namespace fs = std::filesystem;

// Copies tests/fixtures/<fixture> into a new temporary folder and makes it
// the working folder; the destructor goes back and removes the copy.
class ProjectCopy {
public:
    explicit ProjectCopy(const std::string& fixture) : old_(fs::current_path()) {
        std::string tmpl = (fs::temp_directory_path() / "zelk-input-XXXXXX").string();
        if (mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        dir_ = tmpl;
        fs::copy(fs::path(ZELK_FIXTURES) / fixture, dir_, fs::copy_options::recursive);
        fs::current_path(dir_);
    }
    ~ProjectCopy() {
        std::error_code ec;
        fs::current_path(old_, ec);
        fs::remove_all(dir_, ec);
    }
    ProjectCopy(const ProjectCopy&) = delete;
    ProjectCopy& operator=(const ProjectCopy&) = delete;

    const fs::path& dir() const { return dir_; }

private:
    fs::path old_;
    fs::path dir_;
};

inline std::vector<std::string> read_lines(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string s; std::getline(in, s);) lines.push_back(s);
    return lines;
}

inline void write_lines(const std::string& file, const std::vector<std::string>& lines) {
    std::ofstream out(file, std::ios::trunc);
    for (const std::string& s : lines) out << s << '\n';
}

// Replaces line n (1-based) of a file in the working folder.
inline void set_line(const std::string& file, int n, const std::string& text) {
    std::vector<std::string> lines = read_lines(file);
    lines.at(static_cast<std::size_t>(n - 1)) = text;
    write_lines(file, lines);
}

// Keeps the first n lines of a file in the working folder.
inline void keep_lines(const std::string& file, int n) {
    std::vector<std::string> lines = read_lines(file);
    lines.resize(static_cast<std::size_t>(n));
    write_lines(file, lines);
}

// A record sized like the fixture project: mhru HRUs, mrg gauge columns.
inline std::unique_ptr<Parm> sized_record(int mhru = 3, int mrg = 10) {
    auto p = std::make_unique<Parm>();
    SmallCounts c;
    c.mhru = mhru;
    c.mrg = mrg;
    set_counts(*p, c);
    allocate_parms(*p);
    return p;
}

}  // namespace zelk::testing_master
