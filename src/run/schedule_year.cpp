// The management year of every HRU's schedule against the run's calendar.
//
// A schedule runs one year of rows (up to an end-of-year row, code 17)
// per calendar year, then rolls over to the next year's rows at the year
// end. Every HRU, north or south of the equator, keeps the calendar year
// whatever the run's first day, so that a run starting on day D performs
// from D on what a run starting on day 1 performs; its first year only
// passes over the rows that such a run performs before D (dated rows, and
// heat-unit rows by the subbasin's normal heat units).
//
// Reads: id1, nhru, hru_sub, igro, ndays, the normals tmpmx, tmpmn and
// phutot, the schedule (nop, nopmx, mgtop, idop, phu_op). Changes: nop,
// yr_skip, phubase, and through operatn (with dorm_flag 1) whatever the
// pending heat-unit rows do.
#include <algorithm>

#include "management/operatn.h"
#include "run/run_detail.h"
#include "state/parm.h"

namespace zelk {

namespace {

constexpr int kYearEndMarker = 17;  // schedule row that ends a management year

// Operation of schedule row `row` of HRU j; a row past the schedule table
// holds no operation.
int row_operation(const Parm& p, int row, int j) {
    if (row < 1 || row > p.mgtop.extent(1)) return 0;
    return p.mgtop(row, j);
}

// The next row of HRU j's schedule, the first after the last.
void advance(Parm& p, int j) {
    p.nop(j) += 1;
    if (p.nop(j) > p.nopmx(j)) p.nop(j) = 1;
}

// The schedule of HRU j over the days before the first day `id1` of a run
// that starts later, as a run from day 1 would have taken it on the
// subbasin's normal weather: the cursor it would have left and the base
// heat-unit index it would have reached (the daily mean of the month's
// normal highest and lowest temperatures over the year's heat units, as
// the day's heat units add up; a harvest-and-kill or kill row sets it back
// to 0). Each day runs, as the schedule driver does, the rows dated that
// day and then the heat-unit rows the index has passed. While a plant
// grows the index is the plant's, which the normals do not give; then the
// heat-unit rows ahead of a dated row are taken to have come due in time
// for it. A row with neither a date nor a heat-unit fraction holds the
// cursor, and the year's end-of-year row ends it.
struct FirstDay {
    int nop;
    float phubase;
};

FirstDay first_day_of(const Parm& p, int j) {
    constexpr int kPlant = 1, kHarvestAndKill = 5, kKill = 8;
    const int rows = std::min(p.nopmx(j), static_cast<int>(p.mgtop.extent(1)));
    FirstDay f{p.nop(j), p.phubase(j)};
    if (f.nop < 1 || f.nop > rows) return f;
    const int s = p.hru_sub(j);
    const bool normals = s >= 1 && s <= p.phutot.extent(1) && p.phutot(s) > 0.01f;
    const auto date = [&](int r) { return r <= p.idop.extent(1) ? p.idop(r, j) : 0; };
    const auto heat = [&](int r) { return r <= p.phu_op.extent(1) ? p.phu_op(r, j) : 0.0f; };
    bool growing = p.igro(j) != 0;
    int r = f.nop;
    // Row r has run: the cursor moves on, past the last row to the first.
    const auto pass = [&](int row) {
        const int op = p.mgtop(row, j);
        if (op == kPlant) growing = true;
        if (op == kHarvestAndKill || op == kKill) {
            growing = false;
            f.phubase = 0.0f;
        }
        r = row + 1 > rows ? 1 : row + 1;
    };
    const auto end_of_year = [&](int row) { return p.mgtop(row, j) == kYearEndMarker; };
    int month = 1;
    for (int day = 1; day < p.id1; ++day) {
        while (month < 12 && day > p.ndays(month + 1)) ++month;
        if (normals) {
            const float t = (p.tmpmx(month, s) + p.tmpmn(month, s)) / 2.0f;
            if (t > 0.0f) f.phubase += t / p.phutot(s);
        }
        for (int n = 0; n < rows && !end_of_year(r); ++n) {
            int d = r;
            if (growing)
                while (d <= rows && !end_of_year(d) && date(d) <= 0 && heat(d) > 0.0f) ++d;
            if (d > rows || date(d) != day) break;
            for (int k = r; k <= d; ++k) pass(k);
        }
        if (!normals || growing) continue;
        for (int n = 0; n < rows && !end_of_year(r); ++n) {
            if (date(r) > 0 || heat(r) <= 0.0f || f.phubase <= heat(r)) break;
            pass(r);
        }
    }
    f.nop = r;
    return f;
}

}  // namespace

void schedule_first_day(Parm& p) {
    if (p.id1 <= 1) return;
    for (int j = 1; j <= p.nhru; ++j) {
        const FirstDay f = first_day_of(p, j);
        p.nop(j) = f.nop;
        p.phubase(j) = f.phubase;
    }
}

// Rollover of HRU j at the end of the year: the heat-unit rows still
// pending run at once, the cursor moves to the next row (passing over a
// dated row still waiting for its day) and the year is open again; a
// cursor then on an end-of-year row moves past it, and a second such row
// right behind it closes that year at once. Past the last row the cursor
// returns to the first, so that the next year runs the rotation's first
// year.
void schedule_year_end(Parm& p, int j) {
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

}  // namespace zelk
