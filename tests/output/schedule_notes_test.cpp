// The notes of practice rows that the run passes over stand in the input
// echo, after its tables, and never among the rows of a table of the run
// summary: a one-year copy of the example project whose first practice row
// is dated before the run (the note comes on the first day) and whose
// third is dated before the second (the note comes on the second's day,
// inside the year), run with monthly and with daily basin rows.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "common/example_copy.h"

namespace zelk {
namespace {

using test_files::ExampleCopy;

// The value before the "|" of the master file line labelled `label`.
void set_master(std::vector<std::string>& cio, const std::string& label, const std::string& value) {
    for (auto& l : cio) {
        const auto bar = l.find("| " + label);
        if (bar == std::string::npos) continue;
        l = std::string(bar - 1 - value.size(), ' ') + value + " " + l.substr(bar);
        return;
    }
    ADD_FAILURE() << "no " << label << " line in file.cio";
}

class NotesRun : public ExampleCopy {
public:
    explicit NotesRun(int iprint) : ExampleCopy("schedule_notes_" + std::to_string(iprint)) {
        auto cio = lines("file.cio");
        set_master(cio, "NBYR", "1");
        set_master(cio, "NYSKIP", "0");
        set_master(cio, "IPRINT", std::to_string(iprint));
        write("file.cio", cio);
        // Contouring on day 91 of 2000, a filter strip on day 244 of 2001
        // and a waterway on day 60 of 2001 (behind the filter strip).
        auto ops = lines("000030001.ops");
        EXPECT_EQ(ops.at(1).substr(0, 18), "  4  1     2004  3");
        EXPECT_EQ(ops.at(2).substr(0, 18), "  9  1     2005  4");
        EXPECT_EQ(ops.at(3).substr(0, 18), " 10 15     2006  7");
        ops.at(1).replace(11, 4, "2000");
        ops.at(2).replace(11, 4, "2001");
        ops.at(3).replace(0, 15, "  3  1     2001");
        write("000030001.ops", ops);
        status_ = run();
    }

    int status() const { return status_; }

private:
    int status_ = -1;
};

const char* const kNotes[] = {
    "row 1 of the practice file of HRU 7 (subbasin 3, HRU 1 of the subbasin), the contouring of day 91 of 2000, was "
    "reached on day 1 of 2001, after its date: it is not applied",
    "row 3 of the practice file of HRU 7 (subbasin 3, HRU 1 of the subbasin), the grassed waterway of day 60 of 2001, "
    "was reached on day 244 of 2001, after its date: it is not applied",
};

// output.std's basin tables: each runs from the units line of its heading
// to the next page; its rows of numbers, and its other lines that are not
// empty.
struct Tables {
    int count = 0;
    int rows = 0;
    std::vector<std::string> text;
};
Tables basin_tables(const std::vector<std::string>& summary) {
    const std::regex units_line(R"(^ +\(mm\) +\(mm\))");
    const std::regex numbers(R"(^ *-?[0-9]+( +-?[0-9]*\.?[0-9]+)+ *$)");
    Tables t;
    bool inside = false;
    for (const std::string& l : summary) {
        if (std::regex_search(l, units_line)) {
            inside = true;
            ++t.count;
            continue;
        }
        if (l == "1") inside = false;
        if (!inside || l.find_first_not_of(' ') == std::string::npos) continue;
        if (std::regex_match(l, numbers)) {
            ++t.rows;
        } else {
            t.text.push_back(l);
        }
    }
    return t;
}

TEST(ScheduleNotes, StandInTheInputEchoAndNotInsideATable) {
    for (int iprint : {0, 1}) {
        SCOPED_TRACE("IPRINT " + std::to_string(iprint));
        const NotesRun run(iprint);
        ASSERT_EQ(run.status(), 0);
        EXPECT_TRUE(run.exists("fin.fin"));

        const Tables t = basin_tables(run.lines("output.std"));
        for (const std::string& l : t.text) ADD_FAILURE() << "in a table: " << l;
        EXPECT_EQ(t.count, 1);
        // Every row is there: 12 months (after 365 days) and the year.
        EXPECT_EQ(t.rows, iprint == 0 ? 13 : 365 + 12 + 1);

        // The notes close the input echo, each after an empty line.
        const auto echo = run.lines("input.std");
        ASSERT_GE(echo.size(), 5u);
        const std::size_t n = echo.size();
        EXPECT_EQ(echo[n - 5].substr(0, 14), "            5 ") << "the channel table's last row";
        EXPECT_EQ(echo[n - 4], "");
        EXPECT_EQ(echo[n - 3], kNotes[0]);
        EXPECT_EQ(echo[n - 2], "");
        EXPECT_EQ(echo[n - 1], kNotes[1]);
    }
}

}  // namespace
}  // namespace zelk
