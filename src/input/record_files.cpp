// Point-source record files read whole at start-up: the loads of a monthly
// record command (readmon, unit 107), a yearly record command (readyr, unit
// 108) and a constant record command (readcnst, unit 109), into the tables
// of record set i. Each file has 6 heading lines; then free-format records
// of the 18 loads in the order water (m3/day), sediment (t/day), organic N,
// organic P, nitrate, ammonium, nitrite, mineral P, CBOD, dissolved oxygen,
// chlorophyll-a (kg/day), soluble and sorbed pesticide (mg/day), persistent
// and less persistent bacteria (count/day), metals 1-3 (kg/day).
//
// Monthly and yearly files: the records before the first simulated year
// are passed over (the last of them stays in the first month of the first
// year until the first year's record replaces it); from the first record of
// that year on, records fill consecutive months (years) up to year nbyr + 2.
// The end of the file ends the reading: the rest keeps 0. A record with a
// value that cannot be read keeps the values before it, the rest of it keeps
// what the table held, and reading goes on with the next record; a record
// cut short by the end of the file is not taken. The constant file needs
// its one record. A load that is not a number, negative or beyond its
// ceiling (network/records.h) ends the run naming the file and the line
// that holds it, in every record that the tables keep.
//
// The first number of a monthly record is read and never used: months are
// counted from the first record of the first simulated year, whatever that
// number says (0, 13 or the month itself). It is still the first value of
// the record's read, so a token there that is not a whole number is a value
// that cannot be read: the record stores nothing and its month keeps what
// it held, like a record whose first load cannot be read.

#include <algorithm>
#include <array>
#include <string>

#include "input/input.h"
#include "input/read_steps.h"
#include "network/records.h"
#include "state/parm.h"
#include "support/units.h"

namespace zelk {

namespace {

constexpr int kMonthlyUnit = 107;
constexpr int kYearlyUnit = 108;
constexpr int kConstantUnit = 109;
constexpr int kHeading = 6;
constexpr int kLoads = 18;
constexpr int kMonths = 12;

std::array<Array3<float>*, kLoads> monthly_tables(Parm& p) {
    return {&p.flomon,   &p.sedmon,    &p.orgnmon,   &p.orgpmon,   &p.no3mon,    &p.nh3mon,
            &p.no2mon,   &p.minpmon,   &p.cbodmon,   &p.disoxmon,  &p.chlamon,   &p.solpstmon,
            &p.srbpstmon, &p.bactpmon, &p.bactlpmon, &p.cmtl1mon,  &p.cmtl2mon,  &p.cmtl3mon};
}

std::array<Array2<float>*, kLoads> yearly_tables(Parm& p) {
    return {&p.floyr,   &p.sedyr,    &p.orgnyr,   &p.orgpyr,   &p.no3yr,    &p.nh3yr,
            &p.no2yr,   &p.minpyr,   &p.cbodyr,   &p.disoxyr,  &p.chlayr,   &p.solpstyr,
            &p.srbpstyr, &p.bactpyr, &p.bactlpyr, &p.cmtl1yr,  &p.cmtl2yr,  &p.cmtl3yr};
}

std::array<Array1<float>*, kLoads> constant_tables(Parm& p) {
    return {&p.flocnst,   &p.sedcnst,    &p.orgncnst,   &p.orgpcnst,   &p.no3cnst,    &p.nh3cnst,
            &p.no2cnst,   &p.minpcnst,   &p.cbodcnst,   &p.disoxcnst,  &p.chlacnst,   &p.solpstcnst,
            &p.srbpstcnst, &p.bactpcnst, &p.bactlpcnst, &p.cmtl1cnst,  &p.cmtl2cnst,  &p.cmtl3cnst};
}

// Ends the run when a load of the record just read is not a number or
// outside its bound; the load is named by its stem and the file kind's
// suffix (FLOMON, FLOYR, FLOCNST). The loads are elements nleading + 1 on
// of the record's read, which may run over several lines.
void check_loads(const Unit& u, const float* v, const char* suffix, int nleading) {
    const int n = record_load_outside(v);
    if (n < 0) return;
    const RecordLoadBound& b = kRecordLoadBounds[static_cast<std::size_t>(n)];
    const std::string name = std::string(b.stem) + suffix;
    startup_io::check_bound(u, {name, 0.0f, b.hi}, v[n], {}, u.list_line(nleading + n + 1));
}

// The loads that cell(n) gives, checked as check_loads does.
template <class Cell>
void check_cells(const Unit& u, const char* suffix, int nleading, Cell cell) {
    float v[kLoads];
    for (int n = 0; n < kLoads; ++n) v[n] = cell(n);
    check_loads(u, v, suffix, nleading);
}

// Reads one record into the 18 cells that cell(n) gives: the leading
// integers (the monthly file's unused number, the year) and the loads,
// which start from what the cells hold. False at the end of the file, with
// the cells as they were. The loads are checked unless suffix is null.
template <class Cell>
bool read_into(Unit& u, int nleading, int* leading, const char* suffix, Cell cell) {
    float v[kLoads];
    for (int n = 0; n < kLoads; ++n) v[n] = cell(n);
    InItem items[3];
    int k = 0;
    for (int l = 0; l < nleading; ++l) items[k++] = in(leading[l]);
    items[k++] = in_run(v, kLoads);
    if (u.read_list_items(items, k) == ReadStatus::end_of_file) return false;
    if (suffix != nullptr) check_loads(u, v, suffix, nleading);
    for (int n = 0; n < kLoads; ++n) cell(n) = v[n];
    return true;
}

}  // namespace

void readmon(Parm& p) {
    const int r = p.i;
    Unit& u = p.units.unit(kMonthlyUnit);
    u.req_skip(kHeading);
    // A run of no years (or a negative count of them) has no month to fill.
    if (p.flomon.extent(2) < 1) {
        p.units.close(kMonthlyUnit);
        return;
    }
    const auto tables = monthly_tables(p);
    const auto month = [&](int y, int m) {
        return [&tables, r, y, m](int n) -> float& { return (*tables[static_cast<std::size_t>(n)])(r, y, m); };
    };

    // The first month of the first year takes every record up to the first
    // one of the first simulated year; only the one it keeps is checked.
    int leading[2] = {0, 0};
    bool found = false;
    while (read_into(u, 2, leading, nullptr, month(1, 1))) {
        if (leading[1] == p.iyr) {
            found = true;
            break;
        }
    }
    check_cells(u, "MON", 2, month(1, 1));
    const int years = std::min(p.nbyr + 2, static_cast<int>(p.flomon.extent(2)));
    for (int y = 1; found && y <= years; ++y) {
        for (int m = (y == 1 ? 2 : 1); m <= kMonths; ++m) {
            if (!read_into(u, 2, leading, "MON", month(y, m))) {
                found = false;
                break;
            }
        }
    }
    p.units.close(kMonthlyUnit);
}

void readyr(Parm& p) {
    const int r = p.i;
    Unit& u = p.units.unit(kYearlyUnit);
    u.req_skip(kHeading);
    if (p.floyr.extent(2) < 1) {
        p.units.close(kYearlyUnit);
        return;
    }
    const auto tables = yearly_tables(p);
    const auto year_cells = [&](int y) {
        return [&tables, r, y](int n) -> float& { return (*tables[static_cast<std::size_t>(n)])(r, y); };
    };

    int year = 0;
    bool found = false;
    while (read_into(u, 1, &year, nullptr, year_cells(1))) {
        if (year == p.iyr) {
            found = true;
            break;
        }
    }
    check_cells(u, "YR", 1, year_cells(1));
    const int years = std::min(p.nbyr + 2, static_cast<int>(p.floyr.extent(2)));
    for (int y = 2; found && y <= years; ++y) {
        if (!read_into(u, 1, &year, "YR", year_cells(y))) break;
    }
    p.units.close(kYearlyUnit);
}

void readcnst(Parm& p) {
    const int r = p.i;
    Unit& u = p.units.unit(kConstantUnit);
    u.req_skip(kHeading);
    float v[kLoads] = {};
    u.req_list(in_run(v, kLoads));
    check_loads(u, v, "CNST", 0);
    const auto tables = constant_tables(p);
    for (int n = 0; n < kLoads; ++n) (*tables[static_cast<std::size_t>(n)])(r) = v[n];
    p.units.close(kConstantUnit);
}

}  // namespace zelk
