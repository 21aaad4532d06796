// The management year of every HRU's schedule against the run's calendar.
//
// A schedule runs one year of rows (up to an end-of-year row, code 17)
// per management year, then rolls over to the next year's rows. The
// management year is the calendar year, except for an HRU south of the
// equator in a run that starts after day 180, whose year runs from day 181
// to day 180 of the next calendar year. Every HRU rolls over once a year,
// at the end of its management year.
//
// Reads: idaf, id1, i, nhru, hru_sub, sub_lat, the schedule (nopmx, mgtop,
// idop). Changes: nop, yr_skip, phubase, and through operatn (with
// dorm_flag 1) whatever the pending heat-unit rows do.
#include "management/operatn.h"
#include "run/run_detail.h"
#include "state/parm.h"

namespace zelk {

namespace {

constexpr int kYearEndMarker = 17;  // schedule row that ends a management year
constexpr int kMidYearDay = 180;    // last day of a southern management year

// Operation of schedule row `row` of HRU j; a row past the schedule table
// holds no operation.
int row_operation(const Parm& p, int row, int j) {
    if (row < 1 || row > p.mgtop.extent(1)) return 0;
    return p.mgtop(row, j);
}

// Whether the management year of HRU j ends on day 180 rather than at
// the end of the calendar year.
bool year_ends_mid_year(const Parm& p, int j) {
    if (p.idaf <= kMidYearDay) return false;
    const int s = p.hru_sub(j);
    return s >= 1 && s <= p.sub_lat.extent(1) && p.sub_lat(s) < 0.0f;
}

// Days from the first day of HRU j's management year to day `day` of the
// calendar year.
int into_management_year(const Parm& p, int j, int day) {
    const int first = year_ends_mid_year(p, j) ? kMidYearDay + 1 : 1;
    return day >= first ? day - first : day + 366 - first;
}

// The next row of HRU j's schedule, the first after the last.
void advance(Parm& p, int j) {
    p.nop(j) += 1;
    if (p.nop(j) > p.nopmx(j)) p.nop(j) = 1;
}

// Rollover of HRU j at the end of its management year: the heat-unit rows
// still pending run at once, the cursor moves to the next row (passing
// over a dated row still waiting for its day) and the year is open again;
// a cursor then on an end-of-year row moves past it, and a second such row
// right behind it closes that year at once. Past the last row the cursor
// returns to the first, so that the next year runs the rotation's first
// year.
void rollover(Parm& p, int j) {
    if (row_operation(p, p.nop(j), j) != kYearEndMarker) {
        p.ihru = j;
        p.dorm_flag = 1;
        operatn(p);
        p.dorm_flag = 0;
    }
    advance(p, j);
    p.yr_skip(j) = 0;
    p.phubase(j) = 0.0f;
    if (row_operation(p, p.nop(j), j) == kYearEndMarker) {
        advance(p, j);
        if (row_operation(p, p.nop(j), j) == kYearEndMarker) p.yr_skip(j) = 1;
    }
}

}  // namespace

void schedule_first_day(Parm& p) {
    for (int j = 1; j <= p.nhru; ++j) {
        const int first = into_management_year(p, j, p.id1);
        if (first == 0) continue;
        // The rows of the year up to the last one dated before the first
        // day: their days are past, and so are the rows ahead of them.
        int last = 0;
        for (int r = p.nop(j); r >= 1 && r <= p.nopmx(j); ++r) {
            const int op = row_operation(p, r, j);
            if (op == kYearEndMarker) break;
            const int day = r <= p.idop.extent(1) ? p.idop(r, j) : 0;
            if (day > 0 && into_management_year(p, j, day) < first) last = r;
        }
        if (last == 0) continue;
        p.nop(j) = last + 1 > p.nopmx(j) ? 1 : last + 1;
    }
}

void schedule_day_end(Parm& p) {
    if (p.i != kMidYearDay || p.idaf <= kMidYearDay) return;
    for (int j = 1; j <= p.nhru; ++j)
        if (year_ends_mid_year(p, j)) rollover(p, j);
}

void schedule_year_end(Parm& p, int j) {
    if (!year_ends_mid_year(p, j)) rollover(p, j);
}

}  // namespace zelk
