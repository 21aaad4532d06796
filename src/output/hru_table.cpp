// The HRU table: one row per printed HRU and day (hruday), month (hrumon),
// year (hruyr) and for the pass as a whole (hruaa).
//
// A row holds the land-cover code (the plant code of the HRU's present
// plant, "NOCR" without one), the HRU number, the subbasin and HRU labels
// (subnum, hruno), the subbasin, the management code, the period field
// (day of year, or month, day and year; month; year; years averaged), the
// HRU area (km2) and the printed values. The 78 HRU values are numbered as
// their column titles: ipdvas(1..itots) picks the printed ones, and the
// k-th printed value takes the k-th value field of the layout whatever its
// number. ipdhru(1..itoth) lists the HRUs printed.
//
// Daily values come from the HRU's state and its day terms; period values
// from the HRU period sums (hrumono, hruyro, hruaao, slots below), the
// means per day divided by the days of the calendar period, and the states
// (soil water, aquifers, water table, snow, soil carbon) as they stand when
// the row is written.
//
// Files: with isproj 1 every pass writes to "output2.hru" (unit 21; its
// lines are not cut at any record length: a full row is 826 characters);
// otherwise only the first pass writes, to "output.hru" (unit 28), with the
// year appended when isproj is 2. The first pass of a run with isproj 0
// also writes each daily row to "outputb.hru" when ia_b is 1.
#include "output/hru_table.h"

#include "output/czelk_files.h"
#include "output/finite_rows.h"
#include "output/table_rows.h"
#include "state/calendar.h"
#include "state/parm.h"
#include "support/format_write.h"
#include "support/layout.h"

namespace zelk {

namespace {

constexpr int kValues = 78;  // HRU output values

struct HruLayouts {
    // Day of year, and the month, yearly and average-annual rows: the same
    // field list with the period field I4 or F4.1.
    Layout day = compile_layout(
        "(A4,I5,1X,A5,A4,I5,1X,I4,1X,I4,E10.5,66F10.3,1X,E10.5,1X,E10.5,8E10.3,2F10.3)");
    Layout calendar = compile_layout(
        "(A4,I5,1X,A5,A4,I5,1X,I4,1X,I2,1X,I2,1X,I4,1X,E10.5,66F10.3,1X,E10.5,1X,E10.5,"
        "8E10.3,2F10.3)");
    Layout period_year = compile_layout(
        "(A4,I5,1X,A5,A4,I5,1X,I4,1X,I4,E10.5,66F10.3,1X,E10.5,1X,E10.5,5E10.3,5F10.3)");
    Layout average = compile_layout(
        "(A4,I5,1X,A5,A4,I5,1X,I4,1X,F4.1,E10.5,66F10.3,1X,E10.5,1X,E10.5,8E10.3,2F10.3)");
    Layout average_year = compile_layout(
        "(A4,I5,1X,A5,A4,I5,1X,I4,1X,F4.1,E10.5,66F10.3,1X,E10.5,1X,E10.5,5E10.3,5F10.3)");
};

const HruLayouts& layouts() {
    static const HruLayouts l;
    return l;
}

// Slot of the period sums behind each of the 78 values: s prints the
// period's sum of slot s, -s the sum of slot s divided by the period's
// days, 0 a state or a value formed per table (below).
constexpr int kPeriodSlot[kValues] = {
    1,   2,   3,   22,  25,  12,  -21, 0,   11,  9,    //  1-10
    8,   7,   23,  24,  0,   0,   19,  4,   13,  5,    // 11-20
    6,   10,  -20, -57, -55, -56, -30, -58, 14,  61,   // 21-30
    45,  46,  28,  29,  26,  27,  17,  18,  54,  47,   // 31-40
    52,  49,  50,  53,  51,  43,  44,  48,  40,  42,   // 41-50
    35,  36,  67,  37,  38,  41,  65,  39,  66,  31,   // 51-60
    32,  33,  34,  0,   0,   0,   63,  64,  0,   0,    // 61-70
    0,   0,   0,   62,  68,  69,  70,  71,            // 71-78
};

enum class Period { month, year, all_years };

// Second-layer soil temperature (0 for a table without a second layer).
float layer2_temperature(const Parm& p, int j) {
    return p.sol_tmp.extent(1) >= 2 ? p.sol_tmp(2, j) : 0.0f;
}

// The 78 values of HRU j's day.
void day_values(const Parm& p, int j, float* v) {
    v[0] = p.subp(j);
    v[1] = p.snofall;
    v[2] = p.snomlt;
    v[3] = p.aird(j);
    v[4] = p.pet_day;
    v[5] = p.etday;
    v[6] = p.sol_cnsw(j);
    v[7] = p.sol_sw(j);
    v[8] = p.sepbtm(j);
    v[9] = p.rchrg(j);
    v[10] = p.gwseep;
    v[11] = p.revapday;
    v[12] = p.shallirr(j);
    v[13] = p.deepirr(j);
    v[14] = p.shallst(j);
    v[15] = p.deepst(j);
    v[16] = p.surfq(j);
    v[17] = p.qday;
    v[18] = p.tloss;
    v[19] = p.latq(j);
    v[20] = p.gw_q(j);
    v[21] = p.qdr(j);
    v[22] = p.cnday(j);
    v[23] = p.tmpav(j);
    v[24] = p.tmx(j);
    v[25] = p.tmn(j);
    v[26] = layer2_temperature(p, j);
    v[27] = p.hru_ra(j);
    // An HRU without area yields no sediment per hectare.
    v[28] = p.hru_ha(j) > 0.0f ? p.sedyld(j) / p.hru_ha(j) : 0.0f;
    v[29] = p.usle;
    v[30] = p.fertn;
    v[31] = p.fertp;
    v[32] = p.auton;
    v[33] = p.autop;
    v[34] = p.grazn;
    v[35] = p.grazp;
    v[36] = p.cfertn;
    v[37] = p.cfertp;
    v[38] = p.no3pcp;
    v[39] = p.fixn;
    v[40] = p.rmn2tl;
    v[41] = p.hmntl;
    v[42] = p.rwntl;
    v[43] = p.rmptl;
    v[44] = p.hmptl;
    v[45] = p.rmp1tl;
    v[46] = p.roctl;
    v[47] = p.wdntl;
    v[48] = p.nplnt(j);
    v[49] = p.pplnt(j);
    v[50] = p.sedorgn(j);
    v[51] = p.sedorgp(j);
    v[52] = p.sedminpa(j) + p.sedminps(j);
    v[53] = p.surqno3(j);
    v[54] = p.latno3(j);
    v[55] = p.percn(j);
    v[56] = p.no3gw(j);
    v[57] = p.surqsolp(j);
    v[58] = p.minpgw(j);
    v[59] = 1.0f - p.strsw(j);
    v[60] = 1.0f - p.strstmp(j);
    v[61] = 1.0f - p.strsn(j);
    v[62] = 1.0f - p.strsp(j);
    v[63] = p.bio_ms(j) / 1000.0f;
    v[64] = p.laiday(j);
    v[65] = p.yield;
    v[66] = p.bactrop + p.bactsedp;
    v[67] = p.bactrolp + p.bactsedlp;
    v[68] = p.wtab(j);
    v[69] = p.wat_tbl(j);
    v[70] = p.sno_hru(j);
    v[71] = p.cmup_kgh(j);
    v[72] = p.cmtot_kgh(j);
    v[73] = p.qtile;
    v[74] = p.tileno3(j);
    v[75] = p.latno3(j);
    v[76] = p.gw_qdeep(j);
    v[77] = p.latq(j) - p.lpndloss - p.lwetloss;
}

// The 78 values of HRU j for a period, from its sums `s` (hrumono, hruyro
// or hruaao) and `days`, the divisor of the means per day.
void period_values(const Parm& p, int j, const Array2<float>& s, Period per, float days,
                   float* v) {
    for (int n = 0; n < kValues; ++n) {
        const int slot = kPeriodSlot[n];
        if (slot > 0) {
            v[n] = s(slot, j);
        } else if (slot < 0) {
            v[n] = s(-slot, j) / days;
        }
    }
    v[7] = p.sol_sw(j);
    v[14] = p.shallst(j);
    v[15] = p.deepst(j);
    switch (per) {
    case Period::month:
        v[63] = p.bio_ms(j) / 1000.0f;
        v[64] = p.laiday(j);
        v[65] = (1.0f - p.rwt(j)) * p.hvstiadj(j) * p.bio_ms(j) / 1000.0f;
        break;
    case Period::year:
        v[63] = p.bio_yrms(j);
        v[64] = p.lai_yrmx(j);
        v[65] = p.yldanu(j);
        break;
    case Period::all_years:
        v[63] = p.bio_aams(j);
        v[64] = p.lai_aamx(j);
        v[65] = p.yldaa(j);
        break;
    }
    v[68] = p.wtab(j);
    // The water-table depth at the end of the period, in every table.
    v[69] = p.wat_tbl(j);
    v[70] = p.sno_hru(j);
    v[71] = p.cmup_kgh(j);
    v[72] = p.cmtot_kgh(j);
}

// Number of values a row prints: the master file's selection, or all.
int printed_values(const Parm& p) { return p.itots > 0 ? p.itots : kValues; }

// The printed values of HRU j's row must be finite numbers.
void check_hru_row(const Parm& p, int j, const float* shown, int n) {
    const RowNames names{p.isproj == 1 ? "output2.hru" : "output.hru", &p.ipdvas, p.heds.data(), kValues};
    check_row(p, ObjectKind::hru, j, names, shown, n);
}

// Land-cover code of HRU j's present plant.
OutItem crop_name(const Parm& p, int j) {
    const int plant = p.idplt(j);
    if (plant >= 1 && plant <= p.cpnm.count) return out(p.cpnm(plant));
    return out("NOCR");
}

// Days of calendar month m of the current year.
float month_length(const Parm& p, int m) {
    if (m == 2) return static_cast<float>(29 - p.leapyr);
    if (m == 4 || m == 6 || m == 9 || m == 11) return 30.0f;
    return 31.0f;
}

// Where a period row goes: the unit and whether the year follows the values.
struct PeriodFile {
    Unit* unit = nullptr;
    bool with_year = false;
};

// Monthly rows: the first pass only.
PeriodFile month_file(Parm& p) {
    if (p.iscen != 1) return {};
    if (p.isproj == 0) return {&output_unit(p, kUnitHru), false};
    if (p.isproj == 1) return {&output_unit(p, kUnitHru2), false};
    if (p.isproj == 2) return {&output_unit(p, kUnitHru), true};
    return {};
}

// Yearly and average-annual rows: every pass of a two-pass run as well.
PeriodFile year_file(Parm& p) {
    if (p.isproj == 1) return {&output_unit(p, kUnitHru2), false};
    if (p.iscen != 1) return {};
    if (p.isproj == 0) return {&output_unit(p, kUnitHru), false};
    if (p.isproj == 2) return {&output_unit(p, kUnitHru), true};
    return {};
}

// One period row of HRU j: the prefix with the period field `period`, the
// values, and the year when the file asks for it.
void write_period_row(Parm& p, const PeriodFile& f, const Layout& fmt, const Layout& fmt_year,
                      int j, OutItem period, const float* values) {
    float shown[kValues];
    const int n = select_values(values, kValues, p.ipdvas, printed_values(p), shown);
    check_hru_row(p, j, shown, n);
    const OutItem items[] = {crop_name(p, j), out(j),        out(p.subnum(j)), out(p.hruno(j)),
                             out(p.hru_sub(j)), out(p.nmgt(j)), period,        out(p.hru_km(j)),
                             out_run(shown, n)};
    write_row(*f.unit, f.with_year ? fmt_year : fmt, items,
              static_cast<int>(sizeof items / sizeof items[0]), f.with_year, p.iyr);
}

// Period rows of every printed HRU.
void write_period_rows(Parm& p, const PeriodFile& f, const Array2<float>& sums, Period per,
                       float days, OutItem period, const Layout& fmt, const Layout& fmt_year) {
    if (f.unit == nullptr) return;
    float v[kValues] = {};
    for (int j = 1; j <= p.nhru; ++j) {
        if (!hru_printed(p, j)) continue;
        period_values(p, j, sums, per, days, v);
        write_period_row(p, f, fmt, fmt_year, j, period, v);
    }
}

}  // namespace

void hruday(Parm& p) {
    const int j = p.ihru;
    if (p.itoth < 1 || !hru_printed(p, j)) {
        // The yield is this HRU's: the next HRU's row must not show it.
        p.yield = 0.0f;
        return;
    }

    float v[kValues];
    day_values(p, j, v);
    p.yield = 0.0f;

    float shown[kValues];
    const int n = select_values(v, kValues, p.ipdvas, printed_values(p), shown);
    if (p.isproj == 1 || (p.iscen == 1 && (p.isproj == 0 || p.isproj == 2))) check_hru_row(p, j, shown, n);
    const HruLayouts& l = layouts();
    const OutItem head[] = {crop_name(p, j), out(j), out(p.subnum(j)), out(p.hruno(j)),
                            out(p.hru_sub(j)), out(p.nmgt(j))};
    const OutItem day[] = {head[0], head[1], head[2], head[3], head[4], head[5],
                           out(p.iida), out(p.hru_km(j)), out_run(shown, n)};
    const OutItem cal[] = {head[0], head[1], head[2],  head[3], head[4],         head[5],
                           out(p.i_mo), out(icl(p, p.iida)), out(p.iyr), out(p.hru_km(j)),
                           out_run(shown, n)};
    constexpr int nday = static_cast<int>(sizeof day / sizeof day[0]);
    constexpr int ncal = static_cast<int>(sizeof cal / sizeof cal[0]);
    if (p.isproj == 1) {
        write_layout(l.day, output_unit(p, kUnitHru2), day, nday);
    } else if (p.iscen == 1 && p.isproj == 0) {
        if (p.icalen == 0) write_layout(l.day, output_unit(p, kUnitHru), day, nday);
        if (p.icalen == 1) write_layout(l.calendar, output_unit(p, kUnitHru), cal, ncal);
        if (p.ia_b == 1) {
            FieldRecord<6 + kValues> rec;
            rec.put(j);
            rec.put(p.hrugis(j));
            rec.put(p.hru_sub(j));
            rec.put(p.nmgt(j));
            rec.put(p.iida);
            rec.put(p.hru_km(j));
            rec.put_run(shown, n);
            rec.write(output_unit(p, kUnitHruB));
        }
    } else if (p.iscen == 1 && p.isproj == 2) {
        Unit& u = output_unit(p, kUnitHru);
        if (p.icalen == 0) write_row(u, l.day, day, nday, true, p.iyr);
        if (p.icalen == 1) write_row(u, l.calendar, cal, ncal, true, p.iyr);
    }
    if (p.czelk == 2 && j == 1) carbon_daily(p);  // the carbon model's daily rows
}

void hrumon(Parm& p) {
    const HruLayouts& l = layouts();
    write_period_rows(p, month_file(p), p.hrumono, Period::month, month_length(p, p.mo_chk),
                      out(p.mo_chk), l.day, l.period_year);
}

void hruyr(Parm& p) {
    const HruLayouts& l = layouts();
    write_period_rows(p, year_file(p), p.hruyro, Period::year, static_cast<float>(366 - p.leapyr),
                      out(p.iyr), l.day, l.period_year);
}

void hruaa(Parm& p, float years) {
    const HruLayouts& l = layouts();
    // The mean year of 365.4 days for the means per day.
    write_period_rows(p, year_file(p), p.hruaao, Period::all_years, 365.4f, out(years), l.average,
                      l.average_year);
}

}  // namespace zelk
