// The management year of every HRU's schedule against the run's calendar.
//
// A schedule runs one year of rows (up to an end-of-year row, code 17)
// per management year, then rolls over to the next year's rows. The
// management year is the calendar year, except for an HRU south of the
// equator in a run that starts after day 180: its schedule is read from
// July to June, its year running from day 181 to day 180 of the next
// calendar year, and it rolls over at the end of day 180 (from the second
// year on) and not at the year end. A first year that starts after the
// first day of the management year only passes over the rows that a run
// starting on that first day performs before the run's first day (dated
// rows, and heat-unit rows by the subbasin's normal weather).
//
// Reads: idaf, id1, i, nhru, hru_sub, sub_lat, ndays, the normals tmpmx,
// tmpmn and phutot, the day-length terms (latsin, latcos, daylmn, dormhr),
// the plant growing from the input (igro, idplt, phu_plt, phuacc, idorm)
// with its plant record (t_base, idc), the schedule (nop, nopmx, mgtop,
// idop, phu_op, mgt1iop, mgt4op). Changes: nop, yr_skip, phubase, and
// through operatn (with dorm_flag 1) whatever the pending heat-unit rows
// do.
#include <algorithm>

#include "land/weather.h"
#include "management/operatn.h"
#include "management/plant_ops.h"
#include "management/plantmod.h"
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

// Whether the management year of HRU j ends on day 180 rather than at the
// end of the calendar year.
bool year_ends_mid_year(const Parm& p, int j) {
    if (p.idaf <= kMidYearDay) return false;
    const int s = p.hru_sub(j);
    return s >= 1 && s <= p.sub_lat.extent(1) && p.sub_lat(s) < 0.0f;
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

// The plant of HRU j as the days before the run's first day would have
// grown it: whether one grows, its plant record (0 for none the database
// holds), its heat units to maturity, the share of them it has gained and
// whether it is dormant.
struct Plant {
    bool growing;
    int k;
    float phu;
    float acc;
    bool dormant;
};

int plant_entry(const Parm& p, int k) {
    const bool held = k >= 1 && k <= p.t_base.extent(1) && k <= p.idc.extent(1) && k <= p.hvsti.extent(1);
    return held ? k : 0;
}

// The schedule of HRU j over days `first` to `last` of its management year
// (the days before the first day of a run that starts later), as a run
// starting on day `first` would have taken it on the subbasin's normal
// weather: the cursor it would have left and the base heat-unit index it
// would have reached (the daily mean of the month's normal highest and
// lowest temperatures over the year's heat units, as the day's heat units
// add up; a harvest-and-kill or kill row sets it back to 0). Each day runs,
// as the schedule driver does, the rows dated that day and then the
// heat-unit rows the index has passed, a row with both a date and a
// fraction by either. While a plant grows the index is the plant's: from
// its value in the input for a plant growing from the start, from 0 for a
// plant the schedule plants; after the day's rows it gains the normal
// day's heat units above the plant's base temperature while the plant is
// not dormant, dormancy comes and goes with the day length as it does for
// the growing plant, and a harvest of a share of the shoots cuts it by
// that share. The plant's own weather, grazing and harvests only approach
// this index, so the heat-unit rows ahead of a dated row are taken to have
// come due in time for it. A row with neither a date nor a heat-unit
// fraction holds the cursor, and the year's end-of-year row ends it.
struct FirstDay {
    int nop;
    float phubase;
};

FirstDay first_day_of(const Parm& p, int j, int first, int last) {
    constexpr int kPlant = 1, kHarvestAndKill = 5, kHarvestOnly = 7, kKill = 8;
    const int rows = std::min(p.nopmx(j), static_cast<int>(p.mgtop.extent(1)));
    FirstDay f{p.nop(j), p.phubase(j)};
    if (f.nop < 1 || f.nop > rows) return f;
    const int s = p.hru_sub(j);
    const bool weather = s >= 1 && s <= p.tmpmx.extent(2) && s <= p.phutot.extent(1) && s <= p.latsin.extent(1) &&
                         s <= p.daylmn.extent(1);
    const bool normals = weather && p.phutot(s) > 0.01f;
    const auto date = [&](int r) { return r <= p.idop.extent(1) ? p.idop(r, j) : 0; };
    const auto heat = [&](int r) { return r <= p.phu_op.extent(1) ? p.phu_op(r, j) : 0.0f; };
    Plant plant{p.igro(j) != 0, plant_entry(p, p.idplt(j)), p.phu_plt(j), p.phuacc(j), p.idorm(j) == 1};
    const auto index = [&] { return plant.growing ? plant.acc : f.phubase; };
    int r = f.nop;
    // Row r has run: the cursor moves on, past the last row to the first.
    const auto pass = [&](int row) {
        const int op = p.mgtop(row, j);
        if (op == kPlant) {
            const int k = row <= p.mgt1iop.extent(1) ? p.mgt1iop(row, j) : 0;
            plant = {true, plant_entry(p, k), row <= p.mgt4op.extent(1) ? planting_heat_units(p, row, j) : 0.0f,
                     0.0f, false};
        }
        // A harvest that cuts a share of the shoots cuts the plant's heat
        // units by that share (a root crop's and a grain harvest's share
        // follow the plant's state, which the normals do not give).
        if (op == kHarvestOnly && plant.growing && plant.k > 0 && row <= p.mgt5op.extent(1)) {
            const float share = p.mgt5op(row, j);
            if (share > 0.0f && !root_crop(p, plant.k)) plant.acc *= 1.0f - std::min(1.0f, share);
        }
        if (op == kHarvestAndKill || op == kKill) {
            plant.growing = false;
            plant.acc = 0.0f;
            f.phubase = 0.0f;
        }
        r = row + 1 > rows ? 1 : row + 1;
    };
    const auto end_of_year = [&](int row) { return p.mgtop(row, j) == kYearEndMarker; };
    int month = 1;
    for (int day = first; day <= last; ++day) {
        while (month < 12 && day > p.ndays(month + 1)) ++month;
        const float t = weather ? (p.tmpmx(month, s) + p.tmpmn(month, s)) / 2.0f : 0.0f;
        if (normals && t > 0.0f) f.phubase += t / p.phutot(s);
        for (int n = 0; n < rows && !end_of_year(r); ++n) {
            int d = r;
            if (plant.growing)
                while (d <= rows && !end_of_year(d) && date(d) <= 0 && heat(d) > 0.0f) ++d;
            if (d > rows || date(d) != day) break;
            for (int k = r; k <= d; ++k) pass(k);
        }
        for (int n = 0; n < rows && !end_of_year(r); ++n) {
            if (heat(r) <= 0.0f || index() <= heat(r)) break;
            pass(r);
        }
        // The day's growth and dormancy, after the day's operations.
        if (!weather || !plant.growing || plant.k == 0) continue;
        if (!plant.dormant) plant.acc += day_heat_units(t, p.t_base(plant.k), plant.phu);
        const DormancyTurn turn =
            dormancy_turn(p.idc(plant.k), plant.dormant, long_day(p, j, day_length(p, s, day)), plant.acc);
        if (turn == DormancyTurn::onset || turn == DormancyTurn::onset_dieoff ||
            turn == DormancyTurn::onset_leaf_fall)
            plant.dormant = true;
        if (turn == DormancyTurn::end || turn == DormancyTurn::end_restart) plant.dormant = false;
        if (restarts_heat_units(turn)) plant.acc = 0.0f;
    }
    f.nop = r;
    return f;
}

}  // namespace

void schedule_first_day(Parm& p) {
    for (int j = 1; j <= p.nhru; ++j) {
        const int first = year_ends_mid_year(p, j) ? kMidYearDay + 1 : 1;
        if (p.id1 <= first) continue;
        const FirstDay f = first_day_of(p, j, first, std::min(p.id1 - 1, p.ndays(13)));
        p.nop(j) = f.nop;
        p.phubase(j) = f.phubase;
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
