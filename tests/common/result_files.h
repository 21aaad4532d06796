// A temporary folder for the result tables of a test's record: the units the
// period cycle and the table writers write to are opened on files of their
// own names in that folder, which goes away with the object.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zelk {

struct Parm;

class ResultFiles {
public:
    ResultFiles();
    ~ResultFiles();
    ResultFiles(const ResultFiles&) = delete;
    ResultFiles& operator=(const ResultFiles&) = delete;

    // Opens (and empties) every result unit of p in the folder.
    void open(Parm& p) const;

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // The file's bytes and its lines, after p's buffered output is flushed.
    std::string text(Parm& p, const std::string& name) const;
    std::vector<std::string> lines(Parm& p, const std::string& name) const;

private:
    std::filesystem::path dir_;
};

}  // namespace zelk
