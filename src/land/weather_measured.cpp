// Measured weather records: one day of every gauge file, given to the HRUs.
//
// pmeas, tmeas, smeas, hmeas and wmeas read the day's record of the
// precipitation, temperature, solar radiation, relative humidity and wind
// speed files, and read_petmeas the measured potential evapotranspiration.
// Each HRU takes the value of its subbasin's gauge column. A value below
// -97 is missing: the subbasin's first HRU generates it and the subbasin's
// following HRUs copy it.
//
// Files and dates. On the first day of a pass a file is searched for the
// record of the first simulated day; a first record without a date (year
// and day blank) is taken instead, and the file is then read in sequence
// without dates. In a file whose first record is dated, every later record
// must carry the date of its day: a record out of step ends the run naming
// the file and the line, rather than shifting every later day. Sub-daily
// precipitation records are always dated and checked the same way.
//
// Values that are bad in themselves end the run naming the file and the
// line: a negative precipitation, radiation or wind speed that is not the
// missing marker, a negative potential evapotranspiration (the file has no
// missing marker), and any value that is not a number or lies far beyond
// any weather (MeasuredBound).
//
// Relative humidity: a value in (0, 1] is a fraction (1 is saturated air);
// any other value is a dew point, turned into a fraction with the
// saturation vapour pressure of the month's mean temperature, at most 1.
//
// Sub-daily runs (ievent not 0): a day of a gauge file is either nstep step
// records or one record of daily amounts (column 10 blank), on any day. A
// day's amount is spread over the steps as one storm (pgenhr), formed by
// the subbasin's first HRU and copied to the following ones. A missing step
// value takes an equal share (1/nstep) of a daily amount generated for the
// subbasin's first HRU; a missing daily amount is generated and spread.
//
// Reads: the gauge files (units 100+k, 118+k, 137, 138, 139, 140), the
// gauge counts and columns, iyr, id1, i, ievent, nstep, nhru, hru_sub.
// Writes: subp, rainsub, tmx, tmn, hru_ra, rhd, u10, petmeas; the first-day
// flags, dated_*, gage_v, gage_step, gage_kind, rstpbsb.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "land/weather.h"
#include "state/parm.h"
#include "support/fatal.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {

namespace {

constexpr float kMissing = -97.0f;  // a measured value below this is missing
constexpr int kMaxGaugeFiles = 18;
constexpr int kMaxSubdailyGauges = 300;  // gauge fields of a sub-daily record
constexpr float kStormFloor = 0.01f;     // least day's rain spread over the steps, mm

bool missing(float v) { return v < kMissing; }

struct MeasuredLayouts {
    Layout pcp_dated = compile_layout("(I4,I3,1800F5.1)");
    Layout pcp_undated = compile_layout("(7X,1800F5.1)");
    Layout tmp_dated = compile_layout("(I4,I3,3600F5.1)");
    Layout tmp_undated = compile_layout("(7X,3600F5.1)");
    Layout series_dated = compile_layout("(I4,I3,1800F8.3)");
    Layout series_undated = compile_layout("(7X,1800F8.3)");
    Layout pet_dated = compile_layout("(I4,I3,F5.1)");
    Layout pet_undated = compile_layout("(7X,F5.1)");
    Layout day_search = compile_layout("(I4,I3,2X,A1)");
    Layout step = compile_layout("(I4,I3,I2,1X,I2,300F6.2)");
    Layout column10 = compile_layout("(9X,A1)");
    Layout day_amounts = compile_layout("(I4,I3,5X,300F5.1)");
};

const MeasuredLayouts& layouts() {
    static const MeasuredLayouts l;
    return l;
}

std::string file_of(const char* what, const Unit& u) {
    return std::string(what) + " file \"" + u.name() + "\"";
}

std::string at_line(const char* what, const Unit& u) {
    return file_of(what, u) + ", line " + std::to_string(u.line_number());
}

std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// The end of a file reached while looking for the first simulated day.
[[noreturn]] void no_start_record(const Parm& p, const Unit& u, ReadStatus st, const char* what,
                                  bool undated_allowed) {
    if (!u.is_open() || u.missing()) u.fail_read(st);
    fatal(file_of(what, u) + ": no record of the first simulated day (year " + std::to_string(p.iyr) +
          ", day " + std::to_string(p.i) + ")" +
          (undated_allowed ? " and no undated record before the end of the file" : " before the end of the file"));
}

[[noreturn]] void date_mismatch(const Parm& p, const Unit& u, const char* what, int yr, int dy) {
    const std::string found = yr + dy <= 0 ? "carries no date"
                                           : "is dated year " + std::to_string(yr) + ", day " + std::to_string(dy);
    fatal(at_line(what, u) + ": the record " + found + ", but the day being simulated is year " +
          std::to_string(p.iyr) + ", day " + std::to_string(p.i) +
          " (every record of a dated file carries the date of its day)");
}

void check_date(const Parm& p, const Unit& u, const char* what, int yr, int dy) {
    if (yr != p.iyr || dy != p.i) date_mismatch(p, u, what, yr, dy);
}

// What a measured value of a kind may be: lo to hi, unless it is missing.
// The upper bounds lie far beyond any weather (the largest rain of a day on
// record is below 2000 mm), so that only a mistyped number is refused.
struct MeasuredBound {
    const char* kind;   // "precipitation", in the messages
    float lo;           // 0, or below the missing marker when any value may be
    float hi;
    const char* unit;   // of hi
};
constexpr MeasuredBound kPrecipitation = {"precipitation", 0.0f, 5000.0f, "mm"};
constexpr MeasuredBound kTemperature = {"temperature", kMissing, 100.0f, "deg C"};
constexpr MeasuredBound kRadiation = {"radiation", 0.0f, 1000.0f, "MJ/m2"};
constexpr MeasuredBound kHumidity = {"relative humidity or dew point", kMissing, 100.0f, "deg C"};
constexpr MeasuredBound kWind = {"wind speed", 0.0f, 100.0f, "m/s"};
constexpr MeasuredBound kPet = {"potential evapotranspiration", 0.0f, 100.0f, "mm"};

// Why x, which is not missing, is no value of bound b ("" when it is one).
// The finite test comes first: comparing a NaN would trap in the checked
// build.
std::string outside(const MeasuredBound& b, float x) {
    if (!std::isfinite(x)) return number(x) + ", which is not a number";
    if (x >= b.lo && x <= b.hi) return {};
    if (x < b.lo) return number(x) + ", a negative " + b.kind + " (a missing value is below -97)";
    return number(x) + ", above " + number(b.hi) + " " + b.unit + ", more than any " + b.kind;
}

// n values `stride` apart, `width` a gauge, of the gauges from first_gauge
// on: a value that is not missing and outside its bound ends the run.
void check_gauge_values(const Unit& u, const char* what, const float* v, int n, int stride, int first_gauge,
                        const MeasuredBound& b, int width = 1) {
    for (int k = 0; k < n; ++k) {
        const float x = v[static_cast<std::ptrdiff_t>(k) * stride];
        if (!std::isnan(x) && missing(x)) continue;
        const std::string why = outside(b, x);
        if (!why.empty()) {
            fatal(at_line(what, u) + ": gauge " + std::to_string(first_gauge + k / width) + " has " + why);
        }
    }
}

// The day's record of a daily file into `values`: on the first day of a
// pass (first set) the record of the first simulated day or the first
// record without a date; later the next record, whose date, in a dated
// file, must be the day being simulated.
void read_day_record(Parm& p, Unit& u, int& first, int& dated, const Layout& with_date,
                     const Layout& without_date, InItem values, const char* what) {
    int yr = 0;
    int dy = 0;
    const InItem items[3] = {in(yr), in(dy), values};
    if (first == 1) {
        first = 0;
        for (;;) {
            const ReadStatus st = u.read_fmt_items(with_date, items, 3);
            if (st == ReadStatus::end_of_file) no_start_record(p, u, st, what, true);
            if (st != ReadStatus::ok) u.fail_read(st);
            if (yr == p.iyr && dy == p.id1) {
                dated = 1;
                return;
            }
            if (yr + dy <= 0) {
                dated = 0;
                return;
            }
        }
    }
    if (dated == 1) {
        const ReadStatus st = u.read_fmt_items(with_date, items, 3);
        if (st != ReadStatus::ok) u.fail_read(st);
        check_date(p, u, what, yr, dy);
    } else {
        const ReadStatus st = u.read_fmt_items(without_date, &items[2], 1);
        if (st != ReadStatus::ok) u.fail_read(st);
    }
}

// The gauge files of one kind: file k on unit first_unit + k holds the
// gauges (k-1) per_file + 1 .. k per_file, the last file up to total. Each
// gauge has `width` values in gage_v (temperature: highest and lowest).
struct GaugeFiles {
    const char* what;
    int first_unit;
    int nfiles;
    int per_file;
    int total;
    const Text<13>* names;  // of file k at names[k - 1]
    int* first;             // first-day flag of file k at first[k - 1]
    int* dated;             // dated flag of file k at dated[k - 1]
    const Array1<int>& column;  // gauge of each subbasin
    const Layout& with_date;
    const Layout& without_date;
    int width;
    const MeasuredBound& bound;  // of every value of the file
};

int files_of(const GaugeFiles& g) { return std::min(g.nfiles, kMaxGaugeFiles); }

// The gauges of file k.
void file_gauges(const GaugeFiles& g, int k, int& lo, int& hi) {
    const int per = std::max(g.per_file, 1);
    lo = per * (k - 1) + 1;
    hi = k == g.nfiles ? g.total : std::min(per * k, g.total);
}

// Every HRU's subbasin names a gauge of a file that is read.
void check_columns(const Parm& p, const GaugeFiles& g) {
    for (int j = 1; j <= p.nhru; ++j) {
        const int s = p.hru_sub(j);
        const int c = g.column(s);
        // The gauge is named in the subbasin file.
        const Text<13>& file = p.sub_files(1, s);
        const std::string head = "subbasin " + std::to_string(s) +
                                 (file.blank() ? "" : " (subbasin file \"" + std::string(file.trimmed()) + "\")") +
                                 " reads " + g.what + " gauge " + std::to_string(c);
        if (c < 1 || c > g.total) {
            fatal(head + ", but the " + g.what + " files named in file.cio hold " + std::to_string(g.total) +
                  " gauges");
        }
        const int k = std::min((c - 1) / std::max(g.per_file, 1) + 1, g.nfiles);
        if (k < 1 || g.names[k - 1].blank())
            fatal(head + ", but file.cio names no " + g.what + " file for it");
    }
}

// Reads the day's record of every file of a kind into gage_v; on the first
// day of a pass also checks the gauge columns of the subbasins.
void read_gauge_day(Parm& p, const GaugeFiles& g) {
    bool first_day = false;
    for (int k = 1; k <= files_of(g); ++k) {
        if (g.first[k - 1] == 1) first_day = true;
        int lo, hi;
        file_gauges(g, k, lo, hi);
        if (hi < lo || g.names[k - 1].blank()) {
            g.first[k - 1] = 0;  // nothing to read; no subbasin may use it
            continue;
        }
        const std::int64_t top = std::int64_t{g.width} * hi;
        if (top > p.gage_v.extent(1))
            fatal(file_of(g.what, p.units.unit(UnitRole::weather, g.first_unit + k)) + " holds gauges up to " +
                  std::to_string(hi) + ", more than the gauge tables hold");
        Unit& u = p.units.unit(UnitRole::weather, g.first_unit + k);
        float* v = p.gage_v.ptr(g.width * (lo - 1) + 1);
        const int n = g.width * (hi - lo + 1);
        read_day_record(p, u, g.first[k - 1], g.dated[k - 1], g.with_date, g.without_date, in_run(v, n), g.what);
        check_gauge_values(u, g.what, v, n, 1, lo, g.bound, g.width);
    }
    // Without any file every HRU's gauge is missing: checked (and refused)
    // on the first day.
    if (first_day || files_of(g) < 1) check_columns(p, g);
}

// The rule of every reader: HRU j takes its gauge's value unless that is
// missing; a missing value is generated by the first HRU of the subbasin
// and copied to the subbasin's following HRUs (a second subbasin on the
// same gauge generates its own).
template <class Missing, class Take, class Generate, class Copy>
void gauge_walk(Parm& p, Missing is_missing, Take take, Generate generate, Copy copy) {
    int gen_sub = 0;  // subbasin whose first HRU generated, 0 none yet
    int gen_hru = 0;  // that HRU
    for (int j = 1; j <= p.nhru; ++j) {
        const int s = p.hru_sub(j);
        if (!is_missing(s)) {
            take(j, s);
        } else if (s == gen_sub && s != 0) {
            copy(j, gen_hru);
        } else {
            generate(j);
            gen_sub = s;
            gen_hru = j;
        }
    }
}

GaugeFiles precipitation_files(Parm& p) {
    const MeasuredLayouts& l = layouts();
    return {"precipitation", 100, p.nrgage, p.nrgfil, p.nrtot, p.rfile.data(), p.ifirstpcp.ptr(1),
            p.dated_pcp.data(), p.irgage, l.pcp_dated, l.pcp_undated, 1, kPrecipitation};
}

// ---- sub-daily precipitation ------------------------------------------

void read_step_records(Parm& p, Unit& u, int lo, int n) {
    const MeasuredLayouts& l = layouts();
    const int stride = static_cast<int>(p.gage_step.extent(1));
    int yr = 0, dy = 0, hr = 0, mn = 0;
    for (int k = 1; k <= p.nstep; ++k) {
        float* v = p.gage_step.ptr(k, lo);
        const InItem items[5] = {in(yr), in(dy), in(hr), in(mn), in_strided(v, n, stride)};
        const ReadStatus st = u.read_fmt_items(l.step, items, 5);
        if (st != ReadStatus::ok) u.fail_read(st);
        check_date(p, u, "precipitation", yr, dy);
        check_gauge_values(u, "precipitation", v, n, stride, lo, kPrecipitation);
    }
}

void read_day_amounts(Parm& p, Unit& u, int lo, int n) {
    int yr = 0, dy = 0;
    float* v = p.gage_v.ptr(lo);
    const InItem items[3] = {in(yr), in(dy), in_run(v, n)};
    const ReadStatus st = u.read_fmt_items(layouts().day_amounts, items, 3);
    if (st != ReadStatus::ok) u.fail_read(st);
    check_date(p, u, "precipitation", yr, dy);
    check_gauge_values(u, "precipitation", v, n, 1, lo, kPrecipitation);
    for (int g = lo; g < lo + n; ++g) p.gage_kind(g) = 2;
}

// Each gauge's day from its steps: the sum of the values read, and whether
// any step is missing.
void sum_steps(Parm& p, int lo, int n) {
    for (int g = lo; g < lo + n; ++g) {
        float sum = 0.0f;
        int kind = 0;
        for (int k = 1; k <= p.nstep; ++k) {
            const float v = p.gage_step(k, g);
            if (missing(v)) {
                kind = 1;
            } else {
                sum += v;
            }
        }
        p.gage_v(g) = sum;
        p.gage_kind(g) = kind;
    }
}

// The day of sub-daily file k (gauges lo..lo+n-1): nstep step records, or
// one record of daily amounts when column 10 is blank. On the first day of
// a pass the file is first searched for the day's first record (by its
// date and column 10 alone, so that a record of either kind is found).
void read_subdaily_file(Parm& p, int k, int lo, int n) {
    const MeasuredLayouts& l = layouts();
    Unit& u = p.units.unit(UnitRole::weather, 100 + k);
    if (n > kMaxSubdailyGauges)
        fatal(file_of("precipitation", u) + " holds " + std::to_string(n) + " gauges; a sub-daily file holds at most " +
              std::to_string(kMaxSubdailyGauges));
    Text<1> col10;
    if (p.ifirstpcp(k) == 1) {
        p.ifirstpcp(k) = 0;
        int yr = 0, dy = 0;
        const InItem items[3] = {in(yr), in(dy), in(col10)};
        for (;;) {
            const ReadStatus st = u.read_fmt_items(l.day_search, items, 3);
            if (st == ReadStatus::end_of_file) no_start_record(p, u, st, "precipitation", false);
            if (st != ReadStatus::ok) u.fail_read(st);
            if (yr == p.iyr && dy == p.i) break;
        }
    } else {
        const InItem look[1] = {in(col10)};
        const ReadStatus st = u.read_fmt_items(l.column10, look, 1);
        if (st != ReadStatus::ok) u.fail_read(st);
    }
    u.backspace();
    if (col10.blank()) {
        read_day_amounts(p, u, lo, n);
        return;
    }
    read_step_records(p, u, lo, n);
    sum_steps(p, lo, n);
}

// The day's precipitation of HRU j, the first of its subbasin, from a
// gauge whose day is not complete in steps.
void form_subdaily_day(Parm& p, int j, int g) {
    const int nstep = p.nstep;
    if (p.gage_kind(g) == 1) {
        pgen(p, j);
        const float share = p.subp(j) / static_cast<float>(nstep);
        float sum = 0.0f;
        for (int k = 1; k <= nstep; ++k) {
            const float v = p.gage_step(k, g);
            const float x = missing(v) ? share : v;
            p.rainsub(j, k) = x;
            sum += x;
        }
        p.subp(j) = sum;
    } else {
        const float v = p.gage_v(g);
        if (missing(v)) {
            pgen(p, j);
        } else {
            p.subp(j) = v;
        }
        for (int k = 1; k <= nstep; ++k) p.rainsub(j, k) = 0.0f;
        if (p.subp(j) >= kStormFloor) pgenhr(p, j);
    }
    for (int k = 1; k <= nstep; ++k) p.rstpbsb(k) = p.rainsub(j, k);
}

void subdaily_precipitation(Parm& p) {
    if (p.nstep < 1)
        fatal("file.cio: sub-daily precipitation records need a step length (IDT) that divides the day");
    const GaugeFiles g = precipitation_files(p);
    bool first_day = false;
    for (int k = 1; k <= files_of(g); ++k) {
        if (p.ifirstpcp(k) == 1) first_day = true;
        int lo, hi;
        file_gauges(g, k, lo, hi);
        if (hi < lo || p.rfile(k).blank()) {
            p.ifirstpcp(k) = 0;
            continue;
        }
        if (hi > p.gage_kind.extent(1))
            fatal(file_of("precipitation", p.units.unit(UnitRole::weather, 100 + k)) + " holds gauges up to " +
                  std::to_string(hi) + ", more than the gauge tables hold");
        read_subdaily_file(p, k, lo, hi - lo + 1);
    }
    if (first_day || files_of(g) < 1) check_columns(p, g);

    const int nstep = p.nstep;
    gauge_walk(
        p, [&](int s) { return p.gage_kind(p.irgage(s)) != 0; },
        [&](int j, int s) {
            const int gauge = p.irgage(s);
            p.subp(j) = p.gage_v(gauge);
            for (int k = 1; k <= nstep; ++k) p.rainsub(j, k) = p.gage_step(k, gauge);
        },
        [&](int j) { form_subdaily_day(p, j, p.irgage(p.hru_sub(j))); },
        [&](int j, int src) {
            p.subp(j) = p.subp(src);
            for (int k = 1; k <= nstep; ++k) p.rainsub(j, k) = p.rstpbsb(k);
        });
}

void daily_precipitation(Parm& p) {
    read_gauge_day(p, precipitation_files(p));
    gauge_walk(
        p, [&](int s) { return missing(p.gage_v(p.irgage(s))); },
        [&](int j, int s) { p.subp(j) = p.gage_v(p.irgage(s)); }, [&](int j) { pgen(p, j); },
        [&](int j, int src) { p.subp(j) = p.subp(src); });
}

// One file of a single series (radiation, humidity, wind): nfiles 1.
GaugeFiles series_file(const char* what, int unit, int total, const Text<13>& name, int& first, int& dated,
                       const Array1<int>& column, const MeasuredBound& bound) {
    const MeasuredLayouts& l = layouts();
    return {what, unit - 1, 1, total, total, &name, &first, &dated, column,
            l.series_dated, l.series_undated, 1, bound};
}

// Relative humidity from a measured value v of subbasin s.
float measured_humidity(const Parm& p, float v, int s) {
    if (v > 0.0f && v <= 1.0f) return v;
    const float es = p.wgn_eemn(s);
    const float h = es > 0.0f ? ee(v) / es : 1.0f;
    return std::min(h, 1.0f);
}

}  // namespace

void pmeas(Parm& p) {
    if (p.ievent == 0) {
        daily_precipitation(p);
    } else {
        subdaily_precipitation(p);
    }
}

void tmeas(Parm& p) {
    const MeasuredLayouts& l = layouts();
    read_gauge_day(p, {"temperature", 118, p.ntgage, p.ntgfil, p.nttot, p.tfile.data(), p.ifirstt.ptr(1),
                       p.dated_tmp.data(), p.itgage, l.tmp_dated, l.tmp_undated, 2, kTemperature});
    // The residual series advances every day for every HRU.
    for (int j = 1; j <= p.nhru; ++j) weatgn(p, j);
    gauge_walk(
        p,
        [&](int s) {
            const int g = p.itgage(s);
            const float tx = p.gage_v(2 * g - 1);
            const float tn = p.gage_v(2 * g);
            return missing(tx) || missing(tn) || tx + tn == 0.0f;
        },
        [&](int j, int s) {
            const int g = p.itgage(s);
            p.tmx(j) = p.gage_v(2 * g - 1);
            p.tmn(j) = p.gage_v(2 * g);
        },
        [&](int j) { tgen(p, j); },
        [&](int j, int src) {
            p.tmx(j) = p.tmx(src);
            p.tmn(j) = p.tmn(src);
        });
}

void smeas(Parm& p) {
    read_gauge_day(p, series_file("solar radiation", 137, p.nstot, p.slrfile, p.ifirsts, p.dated_slr, p.isgage,
                                  kRadiation));
    for (int j = 1; j <= p.nhru; ++j) clgen(p, j);
    gauge_walk(
        p, [&](int s) { return missing(p.gage_v(p.isgage(s))); },
        [&](int j, int s) { p.hru_ra(j) = p.gage_v(p.isgage(s)); }, [&](int j) { slrgen(p, j); },
        [&](int j, int src) { p.hru_ra(j) = p.hru_ra(src); });
}

void hmeas(Parm& p) {
    read_gauge_day(p, series_file("relative humidity", 138, p.nhtot, p.rhfile, p.ifirsth, p.dated_hmd, p.ihgage,
                                  kHumidity));
    gauge_walk(
        p, [&](int s) { return missing(p.gage_v(p.ihgage(s))); },
        [&](int j, int s) { p.rhd(j) = measured_humidity(p, p.gage_v(p.ihgage(s)), s); },
        [&](int j) { rhgen(p, j); }, [&](int j, int src) { p.rhd(j) = p.rhd(src); });
}

void wmeas(Parm& p) {
    read_gauge_day(p, series_file("wind speed", 139, p.nwtot, p.wndfile, p.ifirstw, p.dated_wnd, p.iwgage,
                                  kWind));
    gauge_walk(
        p, [&](int s) { return missing(p.gage_v(p.iwgage(s))); },
        [&](int j, int s) { p.u10(j) = p.gage_v(p.iwgage(s)); }, [&](int j) { wndgen(p, j); },
        [&](int j, int src) { p.u10(j) = p.u10(src); });
}

void read_petmeas(Parm& p) {
    if (p.petfile.blank())
        fatal("the basin file selects measured potential evapotranspiration (IPET 3) but names no PET file");
    const MeasuredLayouts& l = layouts();
    Unit& u = p.units.unit(UnitRole::weather, 140);
    read_day_record(p, u, p.ifirstpet, p.dated_pet, l.pet_dated, l.pet_undated, in(p.petmeas),
                    "potential evapotranspiration");
    if (!std::isnan(p.petmeas) && p.petmeas < 0.0f) {
        fatal(at_line("potential evapotranspiration", u) + ": " + number(p.petmeas) +
              " is negative (the file has no missing values)");
    }
    const std::string why = outside(kPet, p.petmeas);
    if (!why.empty()) fatal(at_line("potential evapotranspiration", u) + ": " + why);
}

}  // namespace zelk
