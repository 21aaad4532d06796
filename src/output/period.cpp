// The output period cycle (writed, writem, writea) and the basin rows of the
// run summary.
//
// Reads the clock (curyr, nbyr, nyskip, iyr, i, iida, i_mo, mo_chk, id1,
// idaf, idal, immo, ndays), the print switches (iprint, iscen, isproj, ideg,
// isto, itemp, nrch), da_ha (ha) and the period sums; writes idlast, mo_atmo,
// the period sums (rolled and cleared), wshd_aamon and the yearly plant sums
// bio_aams, lai_aamx, yldaa.
//
// Basin rows go to "output.std" in the first pass and to "output2.std" in
// later passes of a two-pass run (isproj 1), to no file otherwise. Each
// gives the period (day of year, month or year) and 19 basin values:
// precipitation, surface runoff, lateral flow, groundwater flow,
// percolation, tile flow, soil water, ET, PET, water yield (mm), sediment
// yield (t/ha), nitrate in surface runoff, lateral flow and leached, N
// uptake, organic N, soluble P, organic P, nitrate in tile flow (kg/ha).
// The soil water of a period row is that of the period's last day.
#include "output/period.h"

#include "output/hru_table.h"
#include "output/impound_rows.h"
#include "output/pesticide_rows.h"
#include "output/reach_sediment.h"
#include "output/reach_table.h"
#include "output/reservoir_rows.h"
#include "output/state_rows.h"
#include "output/sub_table.h"
#include "output/table_rows.h"
#include "state/parm.h"
#include "support/format_write.h"
#include "support/layout.h"

namespace zelk {

namespace {

constexpr float kNoArea = 0.000000001f;  // ha: a basin below this has no land
constexpr float kAreaGuard = 0.000001f;  // ha added to the basin area where it divides

// Basin sums printed by the basin rows, in print order.
constexpr int kBasinSlots[] = {1, 3, 4, 104, 5, 109, 35, 7, 108, 6, 12, 42, 45, 46, 44, 40, 43, 41, 111};
constexpr int kBasinValues = static_cast<int>(sizeof kBasinSlots / sizeof kBasinSlots[0]);
constexpr int kSoilWaterValue = 6;  // position of slot 35
constexpr int kSedimentValue = 10;  // position of slot 12

// Basin sums added into the monthly means of each calendar month.
constexpr int kMonthlyMeanSlots[8] = {1, 39, 3, 4, 6, 7, 12, 108};

struct BasinLayouts {
    Layout row = compile_layout("(I5,15F8.2,1X,4F8.2)");
    // An empty line, then the row (the closing line ends are never reached).
    Layout year = compile_layout("(/,I5,15F8.2,1X,5F8.2,/,/)");
};

const BasinLayouts& layouts() {
    static const BasinLayouts l;
    return l;
}

enum class BasinRow { day, month, year };

void write_basin_row(Parm& p, BasinRow row) {
    Unit* u = summary_unit(p);
    if (u == nullptr) return;
    const Array1<float>& sums = row == BasinRow::day     ? p.wshddayo
                                : row == BasinRow::month ? p.wshdmono
                                                         : p.wshdyro;
    float v[kBasinValues];
    for (int k = 0; k < kBasinValues; ++k) v[k] = sums(kBasinSlots[k]);
    int period = p.iyr;
    if (row == BasinRow::day) {
        period = p.iida;
        v[kSedimentValue] = p.wshddayo(12) / p.da_ha;
    } else {
        period = row == BasinRow::month ? p.mo_chk : p.iyr;
        v[kSoilWaterValue] = p.wshddayo(35);
    }
    const OutItem items[] = {out(period), out_run(v, kBasinValues)};
    write_layout(row == BasinRow::year ? layouts().year : layouts().row, *u, items, 2);
}

// Whether this is the last day of a run whose last day is set.
bool run_ends_today(const Parm& p) { return p.curyr == p.nbyr && p.i == p.idal; }

// Days of the month that ends: from its first day, or from the first day of
// the pass in the pass's first month, to its last day, or to the last day of
// the run when the run ends inside it.
int month_days(const Parm& p) {
    const int first = (p.immo == 1 && p.idaf > 0) ? p.idaf : p.ndays(p.mo_chk) + 1;
    const int last = run_ends_today(p) ? p.i : p.ndays(p.mo_chk + 1);
    return last - first + 1;
}

// Month 1-12 of day of year `day` in the current year's table.
int month_of(const Parm& p, int day) {
    for (int m = 2; m <= 12; ++m)
        if (day > p.ndays(m) && day <= p.ndays(m + 1)) return m;
    return 1;
}

// The eight period sums of one period: basin, basin pesticide, HRU,
// impoundment, subbasin, reach, reservoir and HRU pesticide.
struct PeriodSums {
    Array1<float>& basin;
    Array2<float>& pesticide;
    Array2<float>& hru;
    Array2<float>& impoundment;
    Array2<float>& subbasin;
    Array2<float>& reach;
    Array2<float>& reservoir;
    Array3<float>& hru_pesticide;
};

PeriodSums month_sums(Parm& p) {
    return {p.wshdmono, p.wpstmono, p.hrumono, p.wtrmon, p.submono, p.rchmono, p.resoutm, p.hrupstm};
}
PeriodSums year_sums(Parm& p) {
    return {p.wshdyro, p.wpstyro, p.hruyro, p.wtryr, p.subyro, p.rchyro, p.resouty, p.hrupsty};
}
PeriodSums all_year_sums(Parm& p) {
    return {p.wshdaao, p.wpstaao, p.hruaao, p.wtraa, p.subaao, p.rchaao, p.resouta, p.hrupsta};
}

template <class A>
void roll_one(A& from, A& into, bool add) {
    if (add) into.add(from);
    from.fill(0.0f);
}

// The finished period's sums added into the next longer period (after the
// warm-up), then cleared.
void roll(const PeriodSums& from, const PeriodSums& into, bool add) {
    roll_one(from.basin, into.basin, add);
    roll_one(from.pesticide, into.pesticide, add);
    roll_one(from.hru, into.hru, add);
    roll_one(from.impoundment, into.impoundment, add);
    roll_one(from.subbasin, into.subbasin, add);
    roll_one(from.reach, into.reach, add);
    roll_one(from.reservoir, into.reservoir, add);
    roll_one(from.hru_pesticide, into.hru_pesticide, add);
}

void roll_months(Parm& p) {
    const bool add = p.curyr > p.nyskip;
    if (add)
        for (int c = 1; c <= 8; ++c) p.wshd_aamon(p.mo_chk, c) += p.wshdmono(kMonthlyMeanSlots[c - 1]);
    roll(month_sums(p), year_sums(p), add);
}

void roll_years(Parm& p) {
    const bool add = p.curyr > p.nyskip;
    if (add) {
        for (int j = 1; j <= p.nhru; ++j) {
            p.bio_aams(j) += p.bio_yrms(j);
            p.lai_aamx(j) += p.lai_yrmx(j);
            p.yldaa(j) += p.yldanu(j);
        }
    }
    roll(year_sums(p), all_year_sums(p), add);
}

}  // namespace

void writed(Parm& p) {
    soil_water_rows(p);
    if (p.iprint == 1 || p.iprint == 3) {
        if (p.da_ha < kNoArea) {
            rchday(p);
            rseday(p);
            return;
        }
        write_basin_row(p, BasinRow::day);
        pst_day_rows(p);
        rchday(p);
        rseday(p);
    }
    channel_flow_rows(p);
    p.wshddayo(12) /= p.da_ha + kAreaGuard;
    p.wshdmono.add(p.wshddayo);
    p.wpstmono.add(p.wpstdayo);
    p.hrupstm.add(p.hrupstd);
}

void writem(Parm& p) {
    if (p.mo_chk == p.i_mo && !run_ends_today(p)) return;
    p.mo_atmo += 1;
    p.idlast = month_days(p);

    // Mean daily temperatures of the month.
    if (p.idlast < 1) {
        p.wshdmono(8) = 0.0f;
        p.wshdmono(9) = 0.0f;
    } else {
        p.wshdmono(8) /= static_cast<float>(p.idlast);
        p.wshdmono(9) /= static_cast<float>(p.idlast);
    }

    if (p.iprint != 2 && p.curyr > p.nyskip) {
        write_basin_row(p, BasinRow::month);
        if (p.iprint == 0) {
            pst_month_rows(p);
            rsv_month_rows(p);
            hrumon(p);
            impndmon(p);  // monthly impoundment rows
            submon(p);
            if (p.idlast > 0) {
                rchmon(p, p.idlast);
                rsedmon(p, p.idlast);
            }
        }
    }
    roll_months(p);
    writea(p);
}

void writea(Parm& p) {
    if (p.i_mo > p.mo_chk && !run_ends_today(p)) return;

    // Mean temperatures of the year: the monthly means over the months of
    // the year that were simulated.
    const int months = p.mo_chk - month_of(p, p.id1) + 1;
    if (months < 1) {
        p.wshdyro(8) = 0.0f;
        p.wshdyro(9) = 0.0f;
    } else {
        p.wshdyro(8) /= static_cast<float>(months);
        p.wshdyro(9) /= static_cast<float>(months);
    }

    write_basin_row(p, BasinRow::year);
    channel_dimension_rows(p);
    if (p.iprint != 1) {
        pst_year_rows(p);
        hruyr(p);
        impndyr(p);  // yearly impoundment rows
        subyr(p);
        rchyr(p);
        rsedyr(p);
        p.idlast = p.i - p.id1 + 1;
        rsv_year_rows(p);
    }
    roll_years(p);
}

}  // namespace zelk
