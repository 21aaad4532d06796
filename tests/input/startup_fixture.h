// Test support for the start-up readers: a temporary copy of a fixture
// folder that becomes the working folder, editing of its files by line, and
// a small allocated record.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "input/input.h"
#include "state/allocate.h"
#include "state/parm.h"
#include "common/test_sizes.h"

namespace zelk::startup_test {

namespace fs = std::filesystem;

// Copies tests/fixtures/<folder> into a fresh temporary folder and makes it
// the working folder; the old working folder comes back at destruction.
class TempProject {
public:
    explicit TempProject(const std::string& folder) : old_(fs::current_path()) {
        std::string tmpl = (fs::temp_directory_path() / "zelk_startup_XXXXXX").string();
        if (mkdtemp(tmpl.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
        dir_ = tmpl;
        fs::copy(fs::path(ZELK_FIXTURES) / folder, dir_, fs::copy_options::recursive);
        fs::current_path(dir_);
    }
    ~TempProject() {
        std::error_code ec;
        fs::current_path(old_, ec);
        fs::remove_all(dir_, ec);
    }
    TempProject(const TempProject&) = delete;
    TempProject& operator=(const TempProject&) = delete;

    const fs::path& dir() const { return dir_; }

    static std::vector<std::string> lines(const std::string& name) {
        std::ifstream f(name);
        std::vector<std::string> out;
        for (std::string l; std::getline(f, l);) out.push_back(l);
        return out;
    }
    static void write(const std::string& name, const std::vector<std::string>& lines) {
        std::ofstream f(name, std::ios::trunc);
        for (const auto& l : lines) f << l << '\n';
    }
    static std::string text(const std::string& name) {
        std::ifstream f(name);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // Replaces line n (1-based) of a file.
    static void set_line(const std::string& name, int n, const std::string& line) {
        auto l = lines(name);
        l.at(static_cast<std::size_t>(n - 1)) = line;
        write(name, l);
    }
    // Keeps the first n lines of a file.
    static void keep_lines(const std::string& name, int n) {
        auto l = lines(name);
        l.resize(static_cast<std::size_t>(n));
        write(name, l);
    }

private:
    fs::path old_;
    fs::path dir_;
};

// A record sized by the counts and allocated (initial values given).
inline std::unique_ptr<Parm> make_parm(const SmallCounts& c = SmallCounts{}) {
    auto p = std::make_unique<Parm>();
    set_counts(*p, c);
    allocate_parms(*p);
    return p;
}

// The start-up readers of the program before the routing command file, in
// its order, from the master file to the land-use update table.
inline void read_start_up(Parm& p) {
    readfile(p);
    readbsn(p);
    readwwq(p);
    readplant(p);
    readtill(p);
    readpest(p);
    readfert(p);
    readurban(p);
    readseptwq(p);
    readlup(p);
}

}  // namespace zelk::startup_test
