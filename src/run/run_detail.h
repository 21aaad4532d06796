// Steps of the run control shared between its files and its tests.
#pragma once

#include <cstdio>
#include <string_view>

#include "support/io_items.h"

namespace zelk {

struct Parm;

// Formatted records to the terminal (standard output).
class TerminalSink final : public TextSink {
public:
    void put(std::string_view text) override {
        std::fwrite(text.data(), 1, text.size(), stdout);
    }
};

// Start-up: the local date and time of the run's start into `values`
// (year, month, day, minutes from UTC, hour, minute, second, milliseconds),
// printed in the title blocks of the reports.
void record_start_time(Parm& p);

// Start-up: the first-HRU number of every subbasin (mhru + 1 for a subbasin
// without HRUs) and the subbasin and HRU labels of the output rows.
void fill_sub_hru(Parm& p);
void fill_hru_labels(Parm& p);

// Start-up after the banner, in its fixed order: the pre-scan, allocation
// and initial values, the readers of every input file of the project in
// the working folder, the first-HRU table, the derived parameters, the
// input echo, the weather files, the output headings and the row labels.
void start_up(Parm& p);

// Number of scenario passes (scenario) from isproj and fcstcycles, with
// the snapshot of the initial state taken when more than one pass follows;
// clears hi_targ for isproj 2.
void decide_passes(Parm& p);

// Runs the passes (none when iclb is 4), each followed by the run-end
// writers and, before every further pass, by the restart. Returns the
// number of restarts made.
int run_passes(Parm& p);

// Puts every day-by-day input file back at its first data record and
// restarts the monthly deposition index (part of rewind_init).
void reposition_day_files(Parm& p);

// The terminal texts of the run.
void write_banner();
void write_end_message();

// The management schedules against the calendar of a pass. At the start
// of a pass that begins after the first day of an HRU's management year
// (day 1, or day 181 for an HRU south of the equator in a run that starts
// after day 180), the HRU's schedule cursor and base heat-unit index are
// placed where a run from that first day would have left them on the
// subbasin's normal weather. At the end of day 180 of a run that starts
// after day 180, the HRUs south of the equator roll over to their next
// management year (schedule_day_end); every other HRU rolls over at the
// year end (schedule_year_end, HRU j).
void schedule_first_day(Parm& p);
void schedule_day_end(Parm& p);
void schedule_year_end(Parm& p, int j);

// Removes a "fin.fin" left by an earlier run; writes it at a normal end.
void remove_end_marker();
void write_end_marker(Parm& p);

}  // namespace zelk
