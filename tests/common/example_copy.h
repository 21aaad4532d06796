// A copy of the example project in a folder of its own under the temporary
// directory, removed with the copy, for tests that edit its files, run the
// program of the full build in it and read what the run wrote.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/file_text.h"

namespace zelk::test_files {

class ExampleCopy {
public:
    // `tag` names the folder, with the test process's id.
    explicit ExampleCopy(const std::string& tag)
        : dir_(std::filesystem::temp_directory_path() / ("zelk_" + tag + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::copy(std::filesystem::path(ZELK_FIXTURES) / ".." / ".." / "examples" / "project", dir_,
                              std::filesystem::copy_options::recursive);
    }
    ~ExampleCopy() { std::filesystem::remove_all(dir_); }
    ExampleCopy(const ExampleCopy&) = delete;
    ExampleCopy& operator=(const ExampleCopy&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

    // Runs the program in the copy, its terminal output to "stdout.txt"
    // and "stderr.txt"; its exit status (-1 when it did not exit).
    int run() const {
        const std::string cmd = "cd '" + dir_.string() + "' && '" + ZELK_PROGRAM + "' > stdout.txt 2> stderr.txt";
        const int st = std::system(cmd.c_str());
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }

    std::vector<std::string> lines(const std::string& name) const { return file_lines(dir_ / name); }
    void write(const std::string& name, const std::vector<std::string>& lines) const {
        write_lines(dir_ / name, lines);
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }

private:
    std::filesystem::path dir_;
};

}  // namespace zelk::test_files
