// Files for the tests of the record, save and transfer commands: record
// files written into a temporary folder and opened on their units past
// their heading lines, as the routing command reader leaves them; save
// files opened on their units.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "common/result_files.h"
#include "state/parm.h"
#include "support/units.h"

namespace zelk::test {

class CommandFiles {
public:
    // Writes `text` into the folder as file `name`; returns its path.
    std::string write(const std::string& name, const std::string& text) const {
        const std::string path = dir_.path(name);
        std::ofstream(path) << text;
        return path;
    }
    // A record file of `heading` lines and then `records`, opened on the
    // unit of `role` and `number` past its heading.
    void open_record(Parm& p, UnitRole role, int number, const std::string& name, int heading,
                     const std::string& records) const {
        std::string text;
        for (int k = 1; k <= heading; ++k) text += "heading line " + std::to_string(k) + "\n";
        text += records;
        Unit& u = p.units.open_read(role, number, write(name, text));
        u.req_skip(heading);
    }
    // An output file of the folder on the unit of `role` and `number`.
    void open_output(Parm& p, UnitRole role, int number, const std::string& name) const {
        p.units.open_write(role, number, dir_.path(name));
    }
    std::vector<std::string> lines(Parm& p, const std::string& name) const { return dir_.lines(p, name); }

private:
    ResultFiles dir_;
};

// A daily record line: day, year and the 18 loads (load k = base + k).
inline std::string day_record(int day, int year, float base) {
    std::string s = std::to_string(day) + " " + std::to_string(year);
    for (int k = 1; k <= 18; ++k) s += " " + std::to_string(base + static_cast<float>(k));
    return s + "\n";
}

}  // namespace zelk::test
