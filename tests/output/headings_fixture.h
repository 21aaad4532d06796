// Test support for the headings and the run-start pages: a small record in
// a temporary folder with the output files of a run open on their units, a
// program line, a run title and a fixed start time.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/test_sizes.h"
#include "input/startup_fixture.h"
#include "state/allocate.h"
#include "state/parm.h"
#include "support/units.h"

namespace zelk::headings_test {

using startup_test::TempProject;

// The program line, 80 characters with its trailing blanks.
inline const std::string kProg = "ZELK May 6 2015    VER 2015/Rev 637";
inline std::string prog80() { return kProg + std::string(80 - kProg.size(), ' '); }

// The three title lines, 80 characters each.
inline const std::string kTitle[3] = {
    "Heading test: three subbasins of rolling farmland" + std::string(31, ' '),
    "second title line" + std::string(63, ' '),
    std::string(80, ' '),
};

// A start time of 7 March 2024, 09:05:03.
inline void set_clock(Parm& p) {
    p.values(1) = 2024;
    p.values(2) = 3;
    p.values(3) = 7;
    p.values(5) = 9;
    p.values(6) = 5;
    p.values(7) = 3;
}

// The six title block lines for that clock, worked by hand from
// '1',/,T5,A80,T105,2(I2,'/'),I4,5X,2(I2,':'),I2 and /,1(T5,20A4):
// "    " + prog (columns 5-84), blanks to column 104, then " 3/ 7/2024",
// five blanks and " 9: 5: 3" (columns 105-127).
inline std::vector<std::string> title_block() {
    return {"1",
            "    " + prog80() + std::string(20, ' ') + " 3/ 7/2024      9: 5: 3",
            "",
            "    " + kTitle[0],
            "    " + kTitle[1],
            "    " + kTitle[2]};
}

struct Files {
    bool twins = false;   // isproj 1: output2.std, output2.hru, output2.rch, output2.rsv
    bool impound = false; // iwtr 1: output.wtr
};

// A record of the small counts in a temporary folder, with the output
// files the headings and pages write to open as the master file reader
// opens them.
class OutputRun {
public:
    explicit OutputRun(const SmallCounts& c = SmallCounts{}, Files f = Files{}) : dir_("run") {
        p_ = std::make_unique<Parm>();
        set_counts(*p_, c);
        allocate_parms(*p_);
        Parm& p = *p_;
        p.prog = kProg;
        for (int line = 0; line < 3; ++line)
            for (int w = 0; w < 20; ++w) p.title(20 * line + w + 1) = kTitle[line].substr(4 * w, 4);
        set_clock(p);
        const char* names[][2] = {{"24", "input.std"},   {"26", "output.std"},
                                  {"28", "output.hru"},  {"30", "output.pst"},
                                  {"31", "output.sub"},  {"7", "output.rch"},
                                  {"8", "output.rsv"},   {"11123", "hyd.out"},
                                  {"16", "chan.deg"},    {"77778", "bmp-sedfil.out"},
                                  {"77779", "bmp-ri.out"}};
        for (auto& n : names) open(std::stoi(n[0]), n[1]);
        if (f.twins) {
            open(19, "output2.std");
            open(20, "output2.rch");
            open(21, "output2.hru");
            open(22, "output2.rsv");
        }
        if (f.impound) open(29, "output.wtr");
    }

    Parm& p() { return *p_; }

    // The lines of a file written so far (every unit is flushed and closed).
    std::vector<std::string> lines(const std::string& name) {
        p_->units.close_all();
        return TempProject::lines(name);
    }

private:
    void open(int unit, const char* name) { p_->units.open_write(UnitRole::output, unit, name); }

    TempProject dir_;
    std::unique_ptr<Parm> p_;
};

// The lines from `from` (0-based) on.
inline std::vector<std::string> tail(const std::vector<std::string>& l, std::size_t from) {
    return from < l.size() ? std::vector<std::string>(l.begin() + static_cast<long>(from), l.end())
                           : std::vector<std::string>{};
}

}  // namespace zelk::headings_test
