// A small record for the tests of the result tables: `nhru` HRUs spread over
// `nsub` subbasins (HRU j in subbasin (j - 1) % nsub + 1), one reach per
// subbasin, the result units open on files of a temporary folder, every
// value and every object selected for printing, `crops` crop slots, the first pass of a one-pass
// run with daily printing.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "common/result_files.h"
#include "common/test_sizes.h"
#include "state/allocate.h"
#include "state/parm.h"

namespace zelk::output_test {

class OutputRecord {
public:
    explicit OutputRecord(int nhru = 2, int nsub = 1, int layers = 2, int crops = 2) {
        SmallCounts c;
        c.mcr = crops;
        c.mhru = nhru;
        c.msub = nsub;
        c.mch = nsub + 1;
        c.mlyr = layers + 4;
        c.mhyd = 6;
        c.nstep = 4;
        set_counts(*p_, c);
        allocate_parms(*p_);
        files_.open(*p_);
        Parm& p = *p_;
        p.nhru = nhru;
        p.subtot = nsub;
        p.nrch = nsub;
        for (int j = 1; j <= nhru; ++j) {
            const int sb = (j - 1) % nsub + 1;
            const int seq = (j - 1) / nsub + 1;
            p.hru_sub(j) = sb;
            p.subnum(j) = std::string(5 - std::to_string(sb).size(), '0') + std::to_string(sb);
            p.hruno(j) = std::string(4 - std::to_string(seq).size(), '0') + std::to_string(seq);
            p.sol_nly(j) = layers;
        }
        for (int k = 1; k <= 78; ++k) p.ipdvas(k) = k;
        p.itots = 78;
        for (int k = 1; k <= 22; ++k) p.ipdvab(k) = k;
        p.itotb = 22;
        for (int k = 1; k <= 46; ++k) p.ipdvar(k) = k;
        p.itotr = 46;
        for (int k = 1; k <= nhru; ++k) p.ipdhru(k) = k;
        p.itoth = nhru;
        p.iscen = 1;
        p.iprint = 1;
        p.nbyr = 1;
        p.iyr = 2001;
        p.ndays.copy_from(p.ndays_noleap);
        p.leapyr = 1;
    }

    Parm& p() { return *p_; }

    // Of the files `files`, `file` holds `row` as its one line and the
    // others nothing (`file` "" : none holds a line).
    void expect_only_row(std::initializer_list<const char*> files, const std::string& file,
                         const std::string& row) {
        for (const char* f : files) {
            const auto rows = lines(f);
            if (file == f) {
                ASSERT_EQ(rows.size(), 1u) << f;
                EXPECT_EQ(rows[0], row) << f;
            } else {
                EXPECT_TRUE(rows.empty()) << f;
            }
        }
    }
    std::vector<std::string> lines(const std::string& name) { return files_.lines(*p_, name); }
    std::string text(const std::string& name) { return files_.text(*p_, name); }

private:
    ResultFiles files_;
    std::unique_ptr<Parm> p_ = std::make_unique<Parm>();
};

// Selects values `list` (1-based numbers) of a table for printing.
inline void select(Array1<int>& table, int& count, const std::vector<int>& list) {
    table.fill(0);
    for (std::size_t k = 0; k < list.size(); ++k) table(static_cast<int>(k) + 1) = list[k];
    count = static_cast<int>(list.size());
}

// The day loop of a pass with its resets and the period cycle, calling
// `fill` after each day's reset to set what the simulation would add (the
// accumulators the subbasin day fills and the states it leaves).
void run_pass(Parm& p, const std::function<void(Parm&)>& fill);

// The 4-byte little-endian fields of the unformatted records in `bytes`,
// each record checked for its leading and trailing length.
struct Record {
    std::vector<unsigned char> payload;
    int int_at(int field) const;
    float real_at(int field) const;
    int fields() const { return static_cast<int>(payload.size() / 4); }
};
std::vector<Record> unformatted_records(const std::string& bytes);

}  // namespace zelk::output_test
