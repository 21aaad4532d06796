/*
 * Makes a uniquely named temporary folder, opens a fixed list of output units on files inside it,
 * and reads those files back for comparison. A test calls open on its record before the code under
 * test writes, then text or lines with that same record, whose units hold the output.
 */
#include "common/result_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <system_error>

#include "state/parm.h"
#include "support/units.h"

namespace zelk {

namespace {

struct ResultUnit {
    int unit;
    const char* name;
};

// Pairs each unit number with its file name; open goes through this list alone, so a further table
// needs a row here.
constexpr ResultUnit kResultUnits[] = {
    {7, "output.rch"},       {19, "output2.std"},     {20, "output2.rch"},
    {21, "output2.hru"},     {26, "output.std"},      {28, "output.hru"},
    {30, "output.pst"},      {31, "output.sub"},      {18, "zelk.qst"},
    {173, "septic.out"},     {11123, "hyd.out"},      {33333, "outputb.hru"},
    {66666, "outputb.sub"},  {77777, "outputb.rch"},     {8, "output.rsv"},
    {22, "output2.rsv"},     {84, "output.sed"},      {16, "chan.deg"},
    {129, "output.swr"},     {141, "output.vel"},     {142, "output.dep"},
};

}  // namespace

ResultFiles::ResultFiles() {
    // mkdtemp overwrites the six X characters in place, hence the writable string.
    std::string tmpl = (std::filesystem::temp_directory_path() / "zelk_results_XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
    dir_ = tmpl;
}

ResultFiles::~ResultFiles() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void ResultFiles::open(Parm& p) const {
    for (const auto& r : kResultUnits) p.units.open_write(UnitRole::output, r.unit, path(r.name));
}

std::string ResultFiles::text(Parm& p, const std::string& name) const {
    p.units.flush_all();
    std::ifstream f(path(name), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> ResultFiles::lines(Parm& p, const std::string& name) const {
    std::istringstream in(text(p, name));
    std::vector<std::string> out;
    // A final newline adds no empty last line.
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

}  // namespace zelk
