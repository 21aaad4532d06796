// A file's bytes as a string, and a file made from a string, for tests that
// look at what a run wrote or prepare what it reads.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zelk::test_files {

inline std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void spit(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace zelk::test_files
