// Record commands: water and loads from outside the land phase (measured
// inflows, point sources, another model's output) put into a hydrograph
// location for the day.
//
// A record carries 18 loads, in this order: water (m3), sediment (t),
// organic N, organic P, nitrate, ammonia, nitrite, mineral P, CBOD,
// dissolved oxygen, chlorophyll a (kg), soluble and sorbed pesticide (mg),
// persistent and less persistent bacteria, metals 1-3 (kg). The save file
// writes its rows in the same order, so that a save file can serve another
// run as a daily record file.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>

namespace zelk {

struct Parm;

// Number of loads of a record.
inline constexpr int kRecordLoads = 18;

// Hydrograph slot of each load of a record, in the record's order.
inline constexpr std::array<int, kRecordLoads> kRecordLoadSlot = {2,  3,  4,  5,  6,  14, 15, 7,  16,
                                                                  17, 13, 11, 12, 18, 19, 20, 21, 22};

// What each load of a record may be, in the record's order: an amount of
// the day (or step), so not negative, and below a ceiling far beyond any
// river or outfall (water 1e12 m3, about 1e7 m3/s over a day). The stem
// names the load as the record files' headings do (FLOMON, FLOCNST, ...).
struct RecordLoadBound {
    const char* stem;
    float hi;
};
inline constexpr std::array<RecordLoadBound, kRecordLoads> kRecordLoadBounds = {{
    {"FLO", 1.0e12f},   {"SED", 1.0e10f},    {"ORGN", 1.0e10f},   {"ORGP", 1.0e10f},  {"NO3", 1.0e10f},
    {"NH3", 1.0e10f},   {"NO2", 1.0e10f},    {"MINP", 1.0e10f},   {"CBOD", 1.0e10f},  {"DISOX", 1.0e10f},
    {"CHLA", 1.0e10f},  {"SOLPST", 1.0e15f}, {"SRBPST", 1.0e15f}, {"BACTP", 1.0e25f}, {"BACTLP", 1.0e25f},
    {"CMTL1", 1.0e10f}, {"CMTL2", 1.0e10f},  {"CMTL3", 1.0e10f},
}};

// Index of the first load of `v` (of kRecordLoads values) that is not a
// number or lies outside its bound, or -1 when every one is inside.
inline int record_load_outside(const float* v) {
    for (int n = 0; n < kRecordLoads; ++n) {
        const float x = v[n];
        // Finite first: comparing a NaN would trap in the checked build.
        if (!std::isfinite(x) || x < 0.0f || x > kRecordLoadBounds[static_cast<std::size_t>(n)].hi) return n;
    }
    return -1;
}

// Monthly record set inum1 (loads per day of year curyr, month i_mo) into
// location ihout: day values, the sediment also as silt (slot 24), and in
// sub-daily runs each step the day's loads / nstep. The location and every
// step are cleared first.
void recmon(Parm& p);

// Yearly record set inum1 (loads per day of year curyr) into location ihout,
// as recmon.
void recyear(Parm& p);

// Constant record set inum1 (loads per day) into location ihout, as recmon;
// the steps are cleared only in sub-daily runs.
void reccnst(Parm& p);

// Daily record file inum1 (unit 555 + inum1): one record a day, "day, year,
// 18 loads". On the first day of a pass the file is searched for the record
// of day id1 of year iyr (a record dated day 0 of year 0 counts as undated
// and stops the search); afterwards one record is read a day, and a dated
// record must carry today's date: a missing day, a repeated day or a date out
// of order ends the run naming the file and the line. Fills location ihout
// as recmon.
void recday(Parm& p);

// Hourly record file inum1 (unit 200 + inum1): nstep records a day, "day,
// year, step, 18 loads", searched and checked by date as recday's. Each
// record fills its step of location ihout; the day values are the sums of
// the steps (the sediment also as silt). With nstep 0 nothing is read and
// the location stays clear.
void rechour(Parm& p);

// Quib input file n = inum1 (unit 112 + n): one record a day, "day, year,
// water, sediment, organic N, organic P, nitrate, mineral P", kept one
// record ahead in idapa(n), iypa(n), flodaya(n) .. minpdaya(n). On the day
// of the kept record its six values fill slots 2-7 of location ihout and the
// next record is read (not after the last simulated day); on a day without
// a record the location stays 0. Records dated before today are passed
// over; a record dated no later than the one before it ends the run naming
// the file and the line. In sub-daily runs each step gets the day's values
// / nstep.
void quib_day(Parm& p);

}  // namespace zelk
