// The reach table: one row per reach and day (or sub-daily step), month,
// year and for the pass.
//
// A row holds "REACH ", the reach number, the GIS number of the subbasin of
// that number, the period field, the drainage area at the outlet (km2) and
// the printed values. The reach values are numbered as their column titles
// (1-46; 47-62 are valid selections that print 0); ipdvar(1..itotr) picks
// the printed ones. Flows are m3/s (means over the period's days in period
// rows), sediment t, nutrients kg, pesticides mg, concentrations mg/L, the
// water temperature deg C.
//
// Values: day slots of rchdy and period slots of rchmono, rchyro, rchaao
// (two different slot orders, see kPeriodSlot), plus total N and total P out,
// the nitrate concentration of the day's outflow and the water temperature.
// A day whose outflow fell below 0.001 m3/s has no water temperature (NaN);
// a month with 16 or more such days, or with no day that has one, prints
// NaN for its mean. With ilog above 0 the printed flows in and out are
// log10 of the flow (0 for a flow of 1 m3/s or less).
//
// Rows are written for the reaches that exist, 1 .. min(subtot, nrch).
// Files: with isproj 1 every pass writes to "output2.rch"; otherwise only
// the first pass writes, to "output.rch", with the year appended when isproj
// is 2; the first pass with isproj 0 writes each daily row to "outputb.rch"
// as well when ia_b is 1. Sub-daily rows go only to "output.rch" in the
// first pass with isproj 0.
#include "output/reach_table.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "output/finite_rows.h"
#include "output/table_rows.h"
#include "state/calendar.h"
#include "state/parm.h"
#include "support/format_write.h"
#include "support/fp_traps.h"
#include "support/layout.h"

namespace zelk {

namespace {

constexpr int kColumns = 62;      // length of a row's value vector
constexpr int kNamed = 46;        // values with a column title
constexpr int kMaxDryDays = 15;   // dry days a month may have and keep its mean temperature
constexpr float kLowFlow = 0.001f;  // m3/s: below it a day has no nitrate concentration
constexpr float kKgPerDayToMgL = 86.4f;  // kg over a day of q m3/s to mg/L: kg / (q * 86.4)

struct ReachLayouts {
    Layout day = compile_layout("('REACH ',I4,1X,I8,1X,I5,47E12.4)");
    Layout calendar = compile_layout("('REACH ',I4,1X,I8,2X,I2,1X,I2,1X,I4,1X,47E12.4)");
    Layout calendar_year = compile_layout("('REACH ',I4,1X,I8,1X,I2,1X,I2,1X,I4,1X,47E12.4)");
    Layout step = compile_layout("('REACH ',I4,1X,I8,1X,I5,1X,I5,47E12.4)");
    Layout average = compile_layout("('REACH ',I4,1X,I8,1X,F5.1,47E12.4)");
    Layout number_tail = compile_layout("(I6)");
};

const ReachLayouts& layouts() {
    static const ReachLayouts l;
    return l;
}

// Period slot behind each named column; 0: formed otherwise.
constexpr int kPeriodSlot[kNamed] = {
    1,  2,  10, 11, 3,  4,  5,  6,  7,  8,   //  1-10
    9,  15, 16, 32, 33, 34, 35, 17, 18, 30,  // 11-20
    31, 36, 37, 38, 39, 19, 20, 21, 22, 23,  // 21-30
    24, 25, 26, 27, 28, 29, 0,  40, 41, 12,  // 31-40
    13, 14, 0,  0,  0,  0,                   // 41-46
};

// Columns of means over the period's days: flow in, flow out, evaporation,
// transmission loss, sediment concentration (0-based positions).
constexpr int kMeanColumns[] = {0, 1, 2, 3, 6};
// Their period slots, which the yearly rows turn into means in place.
constexpr int kMeanSlots[] = {1, 2, 10, 11, 5};

// Reaches with rows: those numbered 1 .. subtot that exist.
int reach_rows(const Parm& p) {
    return std::max(0, std::min({p.subtot, p.nrch, static_cast<int>(p.rchdy.extent(2))}));
}

float log_flow(float q) { return q > 1.0f ? std::log10(q) : 0.0f; }

float no_temperature() {
    const FpTrapsOff quiet;
    return std::numeric_limits<float>::quiet_NaN();
}

// The printed copies of the flows in and out.
void transform_flows(const Parm& p, float* v) {
    if (p.ilog > 0) {
        v[0] = log_flow(v[0]);
        v[1] = log_flow(v[1]);
    }
}

// Value vector of reach j's period sums s (period slots); the bed
// pesticide is that of the day the row is written.
void period_vector(const Parm& p, const Array2<float>& s, int j, float* v) {
    std::fill(v, v + kColumns, 0.0f);
    for (int c = 0; c < kNamed; ++c)
        if (kPeriodSlot[c] > 0) v[c] = s(kPeriodSlot[c], j);
    v[36] = p.rchdy(37, j);
    v[42] = ((s(7, j) + s(16, j)) + s(35, j)) + s(33, j);
    v[43] = s(9, j) + s(18, j);
}

// Where a row goes: the unit and whether the year follows the values.
struct ReachFile {
    Unit* unit = nullptr;
    bool with_year = false;
};

ReachFile row_file(Parm& p) {
    if (p.isproj == 1) return {&output_unit(p, kUnitRch2), false};
    if (p.iscen != 1) return {};
    if (p.isproj == 0) return {&output_unit(p, kUnitRch), false};
    if (p.isproj == 2) return {&output_unit(p, kUnitRch), true};
    return {};
}

// The printed values of reach j's row must be finite numbers, but the water
// temperature, which a day or month without flow leaves NaN.
void check_reach_row(const Parm& p, int j, const float* shown, int n) {
    const RowNames names{p.isproj == 1 ? "output2.rch" : "output.rch", &p.ipdvar, p.hedr.data(), kNamed, kNamed};
    check_row(p, ObjectKind::reach, j, names, shown, n);
}

// Writes one row: `head` fields, the drainage area, the printed values of v
// and, when the file asks for it, the year.
void write_row(Parm& p, const ReachFile& f, const Layout& fmt, int j, OutItem period,
               const float* v) {
    float shown[kColumns];
    const int n = select_values(v, kColumns, p.ipdvar, p.itotr, shown);
    check_reach_row(p, j, shown, n);
    const OutItem items[] = {out(j), out(p.subgis(j)), period, out(p.rch_dakm(j)),
                             out_run(shown, n)};
    write_row(*f.unit, fmt, items, static_cast<int>(sizeof items / sizeof items[0]), f.with_year,
              p.iyr);
}

// Yearly and average-annual rows: no nitrate concentration, no temperature.
void write_period_rows(Parm& p, const Array2<float>& s, OutItem period, const Layout& fmt) {
    const ReachFile f = row_file(p);
    if (f.unit == nullptr) return;
    float v[kColumns];
    const int last = reach_rows(p);
    for (int j = 1; j <= last; ++j) {
        period_vector(p, s, j, v);
        transform_flows(p, v);
        write_row(p, f, fmt, j, period, v);
    }
}

// Rows of every step of a sub-daily run, straight from the step values.
void write_step_rows(Parm& p) {
    if (p.iscen != 1 || p.isproj != 0) return;
    Unit& u = output_unit(p, kUnitRch);
    const ReachLayouts& l = layouts();
    const int last = std::min(reach_rows(p), static_cast<int>(p.rchhr.extent(2)));
    const int steps = std::min(p.nstep, static_cast<int>(p.rchhr.extent(3)));
    float v[kColumns];
    float shown[kColumns];
    for (int j = 1; j <= last; ++j) {
        for (int k = 1; k <= steps; ++k) {
            for (int c = 0; c < kColumns; ++c) v[c] = p.rchhr(c + 1, j, k);
            const int n = select_values(v, kColumns, p.ipdvar, p.itotr, shown);
            check_reach_row(p, j, shown, n);
            const OutItem items[] = {out(j),      out(p.subgis(j)),    out(p.iida),
                                     out(k),      out(p.rch_dakm(j)), out_run(shown, n)};
            const OutItem tail[] = {out(j)};
            write_layout_then(l.step, items, static_cast<int>(sizeof items / sizeof items[0]),
                              l.number_tail, tail, 1, u);
        }
    }
}

// Value vector of reach j's day.
void day_vector(const Parm& p, int j, float* v) {
    std::fill(v, v + kColumns, 0.0f);
    for (int c = 0; c < 42; ++c) v[c] = p.rchdy(c + 1, j);
    v[42] = ((p.rchdy(9, j) + p.rchdy(13, j)) + p.rchdy(17, j)) + p.rchdy(15, j);
    v[43] = p.rchdy(11, j) + p.rchdy(19, j);
    const float q = p.rchdy(2, j);
    v[44] = q > kLowFlow ? p.rchdy(13, j) / (q * kKgPerDayToMgL) : 0.0f;
    v[45] = p.rchdy(60, j);
#ifdef ZELK_EARLY_VARIANT
    // The earlier variant has no water temperature below 0.01 m3/s.
    if (q < 0.01f) v[45] = no_temperature();
#endif
    transform_flows(p, v);
}

}  // namespace

void rchday(Parm& p) {
    if (p.ievent == 1 && p.iprint == 3) {
        write_step_rows(p);
        return;
    }
    const ReachFile f = row_file(p);
    if (f.unit == nullptr) return;
    const ReachLayouts& l = layouts();
    xmon(p);
    float v[kColumns];
    const int last = reach_rows(p);
    for (int j = 1; j <= last; ++j) {
        day_vector(p, j, v);
        if (p.isproj == 1 || p.icalen == 0) {
            write_row(p, f, l.day, j, out(p.iida), v);
        } else if (p.icalen == 1) {
            float shown[kColumns];
            const int n = select_values(v, kColumns, p.ipdvar, p.itotr, shown);
            check_reach_row(p, j, shown, n);
            const OutItem items[] = {out(j),    out(p.subgis(j)),   out(p.i_mo),
                                     out(icl(p, p.iida)), out(p.iyr), out(p.rch_dakm(j)),
                                     out_run(shown, n)};
            write_row(*f.unit, f.with_year ? l.calendar_year : l.calendar, items,
                      static_cast<int>(sizeof items / sizeof items[0]), f.with_year, p.iyr);
        }
        if (p.ia_b == 1 && p.iscen == 1 && p.isproj == 0) {
            float shown[kColumns];
            const int n = select_values(v, kColumns, p.ipdvar, p.itotr, shown);
            write_day_record(output_unit(p, kUnitRchB), j, p.subgis(j), p.iida, p.rch_dakm(j),
                             shown, n);
        }
    }
}

void rchmon(Parm& p, int days) {
    const ReachFile f = row_file(p);
    if (f.unit != nullptr) {
        const float d = static_cast<float>(days);
        float v[kColumns];
        const int last = reach_rows(p);
        for (int j = 1; j <= last; ++j) {
            period_vector(p, p.rchmono, j, v);
            for (int c : kMeanColumns) v[c] /= d;  // the sums themselves stay
            transform_flows(p, v);
            // Mean water temperature of the days that had one.
            const int counted = days - p.countnan(j);
            v[45] = (p.countnan(j) <= kMaxDryDays && counted > 0)
                        ? p.rchmono(60, j) / static_cast<float>(counted)
                        : no_temperature();
            write_row(p, f, layouts().day, j, out(p.mo_chk), v);
        }
    }
    const int reaches = std::min(p.nrch, static_cast<int>(p.countnan.extent(1)));
    for (int j = 1; j <= reaches; ++j) p.countnan(j) = 0;
}

void rchyr(Parm& p) {
    p.idlast = p.i - p.id1 + 1;
    const float d = static_cast<float>(p.idlast);
    const int last = reach_rows(p);
    for (int j = 1; j <= last; ++j)
        for (int s : kMeanSlots) p.rchyro(s, j) /= d;
    write_period_rows(p, p.rchyro, out(p.iyr), layouts().day);
}

void rchaa(Parm& p, float years) {
    write_period_rows(p, p.rchaao, out(years), layouts().average);
}

}  // namespace zelk
