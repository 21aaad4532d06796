// Record commands: monthly, yearly and constant record sets (loaded at
// start-up), daily and hourly record files, and the quib input files.
//
// Reads: the current command (ihout, inum1), the clock (iyr, i, id1, i_mo,
// curyr, nbyr, idal, leapyr), ievent, nstep, mvaro; the record set tables
// flomon .. cmtl3mon, floyr .. cmtl3yr, flocnst .. cmtl3cnst (loads per
// day); the record files on units 200 + n (hourly), 555 + n (daily) and
// 112 + n (quib), left past their headings by the routing command reader.
// Writes: varoute(:, ihout) and hhvaroute(:, ihout, :); ifirstr, ifirsthr,
// ifirsta; the kept quib record idapa, iypa, flodaya .. minpdaya.
#include "network/records.h"

#include <cmath>
#include <string>

#include "network/hydrograph_ops.h"
#include "state/parm.h"
#include "support/fatal.h"
#include "support/units.h"

namespace zelk {

namespace {

using Loads = std::array<float, kRecordLoads>;

constexpr int kSiltSlot = 24;
constexpr int kHourlyUnit = 200;
constexpr int kDailyUnit = 555;
constexpr int kQuibUnit = 112;
constexpr int kQuibValues = 6;

// --- location

void clear_day(Parm& p, int l) {
    for (int k = 1; k <= p.mvaro; ++k) p.varoute(k, l) = 0.0f;
}

void clear_steps(Parm& p, int l) {
    for (int s = 1; s <= p.nstep; ++s)
        for (int k = 1; k <= p.mvaro; ++k) p.hhvaroute(k, l, s) = 0.0f;
}

// The day's loads into location ihout (cleared before), the sediment also as
// silt; in sub-daily runs each step gets an equal share of each load and the
// day's bacteria.
void fill(Parm& p, const Loads& v) {
    const int l = p.ihout;
    for (int n = 0; n < kRecordLoads; ++n) p.varoute(kRecordLoadSlot[static_cast<std::size_t>(n)], l) = v[static_cast<std::size_t>(n)];
    p.varoute(kSiltSlot, l) = v[1];
    if (p.ievent > 0 && p.nstep > 0) {
        const float share = 1.0f / static_cast<float>(p.nstep);
        for (int s = 1; s <= p.nstep; ++s) {
            for (int n = 0; n < kRecordLoads; ++n) {
                const int slot = kRecordLoadSlot[static_cast<std::size_t>(n)];
                const float x = v[static_cast<std::size_t>(n)];
                p.hhvaroute(slot, l, s) = bacteria_slot(slot) ? x : x * share;
            }
        }
    }
}

// --- record files

// Dates compare as one number: year, then day of the year.
int date_key(int year, int day) { return year * 1000 + day; }

std::string unit_text(const Unit& u) {
    return "unit " + std::to_string(u.number()) + ", file \"" + u.name() + "\"";
}

// The line is the line last read, or `line` where given.
[[noreturn]] void record_error(const Unit& u, const char* what, const std::string& text, int line = 0) {
    fatal(std::string("input error in the ") + what + " (" + unit_text(u) + "), line " +
          std::to_string(line > 0 ? line : u.line_number()) + ": " + text);
}

// Ends the run when load n of the record just read (value v, element
// `element` of the record's read, which may run over several lines) is not
// a number or outside its bound.
void check_load(const Unit& u, const char* what, int n, float v, int element) {
    const RecordLoadBound& b = kRecordLoadBounds[static_cast<std::size_t>(n)];
    if (std::isfinite(v) && v >= 0.0f && v <= b.hi) return;
    record_error(u, what,
                 std::string(b.stem) + " " + shown_value(v) +
                     (std::isfinite(v) ? " is outside 0 to " + shown_value(b.hi) : std::string(" is not a finite number")),
                 u.list_line(element));
}

std::string date_text(int day, int year) {
    return "day " + std::to_string(day) + " of year " + std::to_string(year);
}

// One record of a daily (nleading 2: day, year) or hourly (3: day, year,
// step) record file. The end of the file ends the run: the day needs the
// record.
void read_record(Parm& p, Unit& u, const char* what, int nleading, int* leading, Loads& v) {
    v.fill(0.0f);
    InItem items[4];
    int k = 0;
    for (int n = 0; n < nleading; ++n) items[k++] = in(leading[n]);
    items[k++] = in_run(v.data(), kRecordLoads);
    const ReadStatus st = u.read_list_items(items, k);
    if (st == ReadStatus::ok) {
        const int n = record_load_outside(v.data());
        if (n >= 0) check_load(u, what, n, v[static_cast<std::size_t>(n)], nleading + n + 1);
        return;
    }
    if (st == ReadStatus::end_of_file && u.is_open() && !u.missing()) {
        record_error(u, what, "the file ends before the record of " + date_text(p.i, p.iyr));
    }
    u.fail_read(st);
}

// A record that stops the first search: dated day 0 of year 0 (undated).
bool undated(int day, int year) { return day + year < 1; }

// The record of today from a daily or hourly record file: on the first read
// of a pass the file is searched for the first simulated day; afterwards the
// next record must carry today's date (or none).
void dated_record(Parm& p, Unit& u, const char* what, int& first, int nleading, int* leading, Loads& v) {
    const int want = date_key(p.iyr, p.i);
    if (first != 0) {
        first = 0;
        const int start = date_key(p.iyr, p.id1);
        for (;;) {
            read_record(p, u, what, nleading, leading, v);
            const int day = leading[0];
            const int year = leading[1];
            if (undated(day, year) || (year == p.iyr && day == p.id1)) return;
            if (date_key(year, day) > start) {
                record_error(u, what, "the records go past " + date_text(p.id1, p.iyr) +
                                          ", the first simulated day, without a record for it (this one is " +
                                          date_text(day, year) + ")");
            }
        }
    }
    read_record(p, u, what, nleading, leading, v);
    const int day = leading[0];
    const int year = leading[1];
    if (undated(day, year) || date_key(year, day) == want) return;
    record_error(u, what,
                 "the record is dated " + date_text(day, year) + " where the run needs " + date_text(p.i, p.iyr) +
                     (date_key(year, day) > want ? " (a day is missing)" : " (a day repeated or out of order)"));
}

// --- quib files

constexpr const char* kQuibFile = "quib input file";

// Reads the next record of quib file n into its kept record. After the
// first record of a pass each one must be dated after the one before.
void read_quib(Parm& p, Unit& u, int n, bool ordered) {
    const int before = date_key(p.iypa(n), p.idapa(n));
    int day = 0;
    int year = 0;
    float v[kQuibValues] = {};
    const ReadStatus st = u.read_list(in(day), in(year), in_run(v, kQuibValues));
    if (st != ReadStatus::ok) {
        if (st == ReadStatus::end_of_file && u.is_open() && !u.missing()) {
            record_error(u, kQuibFile,
                         "the file ends before the last simulated day (today is " + date_text(p.i, p.iyr) + ")");
        }
        u.fail_read(st);
    }
    if (ordered && date_key(year, day) <= before) {
        record_error(u, kQuibFile,
                     "the record is dated " + date_text(day, year) + ", not after the record before it (" +
                         date_text(p.idapa(n), p.iypa(n)) + "): the dates go backwards or repeat");
    }
    // The six values are the record's water, sediment, organic N and P,
    // nitrate and mineral P.
    constexpr int kQuibLoad[kQuibValues] = {0, 1, 2, 3, 4, 7};
    for (int k = 0; k < kQuibValues; ++k) check_load(u, kQuibFile, kQuibLoad[k], v[k], k + 3);
    p.idapa(n) = day;
    p.iypa(n) = year;
    p.flodaya(n) = v[0];
    p.seddaya(n) = v[1];
    p.orgndaya(n) = v[2];
    p.orgpdaya(n) = v[3];
    p.no3daya(n) = v[4];
    p.minpdaya(n) = v[5];
}

bool last_day_of_pass(const Parm& p) {
    if (p.curyr != p.nbyr) return false;
    const int year_days = 366 - p.leapyr;
    const int last = p.idal > 0 ? (p.idal < year_days ? p.idal : year_days) : year_days;
    return p.i == last;
}

}  // namespace

// --- record sets

void recmon(Parm& p) {
    const int l = p.ihout;
    const int r = p.inum1;
    const int y = p.curyr;
    const int m = p.i_mo;
    clear_day(p, l);
    clear_steps(p, l);
    const Loads v = {p.flomon(r, y, m),   p.sedmon(r, y, m),    p.orgnmon(r, y, m),   p.orgpmon(r, y, m),
                     p.no3mon(r, y, m),   p.nh3mon(r, y, m),    p.no2mon(r, y, m),    p.minpmon(r, y, m),
                     p.cbodmon(r, y, m),  p.disoxmon(r, y, m),  p.chlamon(r, y, m),   p.solpstmon(r, y, m),
                     p.srbpstmon(r, y, m), p.bactpmon(r, y, m), p.bactlpmon(r, y, m), p.cmtl1mon(r, y, m),
                     p.cmtl2mon(r, y, m), p.cmtl3mon(r, y, m)};
    fill(p, v);
}

void recyear(Parm& p) {
    const int l = p.ihout;
    const int r = p.inum1;
    const int y = p.curyr;
    clear_day(p, l);
    clear_steps(p, l);
    const Loads v = {p.floyr(r, y),   p.sedyr(r, y),    p.orgnyr(r, y),   p.orgpyr(r, y),   p.no3yr(r, y),
                     p.nh3yr(r, y),   p.no2yr(r, y),    p.minpyr(r, y),   p.cbodyr(r, y),   p.disoxyr(r, y),
                     p.chlayr(r, y),  p.solpstyr(r, y), p.srbpstyr(r, y), p.bactpyr(r, y),  p.bactlpyr(r, y),
                     p.cmtl1yr(r, y), p.cmtl2yr(r, y),  p.cmtl3yr(r, y)};
    fill(p, v);
}

void reccnst(Parm& p) {
    const int l = p.ihout;
    const int r = p.inum1;
    clear_day(p, l);
    if (p.ievent > 0) clear_steps(p, l);
    const Loads v = {p.flocnst(r),   p.sedcnst(r),    p.orgncnst(r),   p.orgpcnst(r),   p.no3cnst(r),
                     p.nh3cnst(r),   p.no2cnst(r),    p.minpcnst(r),   p.cbodcnst(r),   p.disoxcnst(r),
                     p.chlacnst(r),  p.solpstcnst(r), p.srbpstcnst(r), p.bactpcnst(r),  p.bactlpcnst(r),
                     p.cmtl1cnst(r), p.cmtl2cnst(r),  p.cmtl3cnst(r)};
    fill(p, v);
}

// --- record files

void recday(Parm& p) {
    const int l = p.ihout;
    const int n = p.inum1;
    clear_day(p, l);
    clear_steps(p, l);
    Unit& u = p.units.unit(UnitRole::daily_record, kDailyUnit + n);
    int leading[2] = {0, 0};
    Loads v{};
    dated_record(p, u, "daily record file", p.ifirstr(n), 2, leading, v);
    fill(p, v);
}

void rechour(Parm& p) {
    const int l = p.ihout;
    const int n = p.inum1;
    clear_day(p, l);
    clear_steps(p, l);
    if (p.nstep <= 0) return;
    Unit& u = p.units.unit(UnitRole::hourly_record, kHourlyUnit + n);
    int leading[3] = {0, 0, 0};
    Loads v{};
    // The day's loads are the steps' sums; its bacteria the steps' mixed by
    // water (none in a day of 0.1 m3 or less).
    for (int s = 1; s <= p.nstep; ++s) {
        dated_record(p, u, "hourly record file", p.ifirsthr(n), 3, leading, v);
        for (int k = 0; k < kRecordLoads; ++k) {
            const int slot = kRecordLoadSlot[static_cast<std::size_t>(k)];
            const float x = v[static_cast<std::size_t>(k)];
            p.hhvaroute(slot, l, s) = x;
            p.varoute(slot, l) += bacteria_slot(slot) ? x * v[0] : x;
        }
        p.varoute(kSiltSlot, l) += v[1];
    }
    const float w = p.varoute(2, l);
    for (int slot : {18, 19}) p.varoute(slot, l) = w > kMixWater ? p.varoute(slot, l) / w : 0.0f;
    p.varoute(28, l) = 0.0f;
}

void quib_day(Parm& p) {
    const int l = p.ihout;
    const int n = p.inum1;
    clear_day(p, l);
    if (p.ievent > 0) clear_steps(p, l);
    Unit& u = p.units.unit(UnitRole::inflow_record, kQuibUnit + n);

    // The first day of a pass: the file is read up to the first record dated
    // on or after the first simulated day.
    if (p.ifirsta(n) == 1) {
        read_quib(p, u, n, false);
        while (date_key(p.iypa(n), p.idapa(n)) < date_key(p.iyr, p.id1)) read_quib(p, u, n, true);
        p.ifirsta(n) = 0;
    }
    // A kept record of a day the run did not have (a day 366 of a common
    // year) is passed over.
    const int today = date_key(p.iyr, p.i);
    while (date_key(p.iypa(n), p.idapa(n)) < today) read_quib(p, u, n, true);

    if (date_key(p.iypa(n), p.idapa(n)) == today) {
        p.varoute(2, l) = p.flodaya(n);
        p.varoute(3, l) = p.seddaya(n);
        p.varoute(4, l) = p.orgndaya(n);
        p.varoute(5, l) = p.orgpdaya(n);
        p.varoute(6, l) = p.no3daya(n);
        p.varoute(7, l) = p.minpdaya(n);
        if (!last_day_of_pass(p)) read_quib(p, u, n, true);
    }

    if (p.ievent > 0 && p.nstep > 0) {
        const float share = 1.0f / static_cast<float>(p.nstep);
        for (int s = 1; s <= p.nstep; ++s)
            for (int k = 2; k <= 7; ++k) p.hhvaroute(k, l, s) = p.varoute(k, l) * share;
    }
}

}  // namespace zelk
