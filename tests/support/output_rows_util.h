// What the tests of the output paths share: a scratch folder per test, the
// layouts of a few table rows, a row of an HRU table, and the files a run
// left in a folder.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/layout.h"
#include "support/text.h"
#include "support/units.h"
#include "common/file_text.h"

namespace zelk::output_rows {

namespace fs = std::filesystem;

// Each test works in a fresh folder of its own.
class ScratchTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("zelk_" + std::string(info->test_suite_name()) + "_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

inline const Layout& row_layout() {
    static const Layout l = compile_layout("(A4,I5,1X,A5,I4,E10.5,6F10.3,2E10.3)");
    return l;
}
inline const Layout& year_tail() {
    static const Layout l = compile_layout("(1X,I4)");
    return l;
}
inline const Layout& wide_layout() {
    static const Layout l = compile_layout("(10F8.2)");
    return l;
}

// A row of HRU j with values made from k.
inline void hru_row(Unit& u, int j, int k) {
    const Text<4> crop("CORN");
    const Text<5> label("00001");
    float v[8];
    for (int n = 0; n < 8; ++n) v[n] = static_cast<float>(j * 1000 + k) * 0.37f + static_cast<float>(n);
    const OutItem items[] = {out(crop), out(j), out(label), out(k), out(0.125f * static_cast<float>(j)),
                             out_run(v, 8)};
    u.write_items(row_layout(), items, static_cast<int>(sizeof items / sizeof items[0]));
}

// Every file of folder `d` with its bytes, by name.
inline std::vector<std::pair<std::string, std::string>> files_of(const fs::path& d) {
    std::vector<std::pair<std::string, std::string>> f;
    for (const auto& e : fs::directory_iterator(d))
        f.emplace_back(e.path().filename().string(), test_files::slurp(e.path()));
    std::sort(f.begin(), f.end());
    return f;
}

}  // namespace zelk::output_rows
