// Run-end averages of a pass (writeaa) and the year count they use.
//
// The sums of all years become average-annual values in place, divided by
// the years after the warm-up: the HRU, impoundment, reach, subbasin, basin
// and pesticide sums, the yearly plant sums, the irrigation counts (cut to
// whole applications) and depths, the mixing efficiencies, the basin stress,
// nutrient, impounded-water, bacteria and septic sums (the humus N and P
// sums only without a carbon model: with one they stay sums over the pass).
// The basin monthly means are divided by the months simulated of each
// calendar month. It forms the mean yield and harvested biomass per harvest
// of each crop of every rotation and the basin's final soil nitrate,
// organic N, mineral P and organic P (kg/ha).
//
// Then the average-annual tables (not with daily printing, iprint 1), the
// average-annual pesticide loadings of every HRU with pesticides to
// "output.pst" (iprp 1), one row per routing command with its output
// location to "hyd.out" (the location's subbasin and record-file stems and
// its loads over the whole pass), the run-end summary, the forecast sums of
// the pass to "zelk.qst" when the forecast period was reached, and the
// septic failure table to "septic.out".
//
// A basin without land area averages and prints only the reach tables; a
// pass with no year after the warm-up writes nothing.
#include <algorithm>
#include <vector>

#include "land/carbon.h"
#include "output/hru_table.h"
#include "output/impound_rows.h"
#include "output/reach_sediment.h"
#include "output/reach_table.h"
#include "output/sub_table.h"
#include "output/summary.h"
#include "output/table_rows.h"
#include "state/parm.h"
#include "support/format_write.h"
#include "support/layout.h"
#include "support/numeric.h"

namespace zelk {

namespace {

constexpr float kNoArea = 0.000000001f;  // ha: a basin below this has no land

struct RunEndLayouts {
    Layout pst_title = compile_layout("('Average Annual Loadings')");
    Layout pst_row = compile_layout("(1X,A5,A4,1X,F4.0,4X,1X,250(E16.4,1X))");
    Layout hyd_row = compile_layout("(6(I8,1X),2(A10,1X),8E12.4)");
    Layout septic_title = compile_layout("(A50)");
    Layout septic_heading = compile_layout("(/,A5,A7)");
    Layout septic_none = compile_layout("(I5,A7)");
    Layout septic_failed = compile_layout("(I5,F7.3)");
};

const RunEndLayouts& layouts() {
    static const RunEndLayouts l;
    return l;
}

int year_length(int calendar_year) { return calendar_year % 4 == 0 ? 366 : 365; }

void divide_all(float years, std::initializer_list<float*> sums) {
    for (float* s : sums) *s /= years;
}

// HRU sums: tables, plant sums, irrigation; crop means per harvest.
void average_hrus(Parm& p, float years) {
    p.hruaao.divide(years);
    p.wtraa.divide(years);
    p.bio_aams.divide(years);
    p.lai_aamx.divide(years);
    p.yldaa.divide(years);
    for (int& n : p.irn) n = itrunc(static_cast<float>(n) / years);
    p.aairr.divide(years);
    const int crops = static_cast<int>(p.ncrops.extent(1));
    for (int j = 1; j <= p.nhru; ++j) {
        const int slots = std::min(p.mcrhru(j), crops);
        for (int k = 1; k <= slots; ++k) {
            const int n = p.ncrops(k, j);
            if (n > 0) {
                p.yldn(k, j) = p.yldkg(k, j) / static_cast<float>(n);
                p.bio_aahv(k, j) = p.bio_hv(k, j) / static_cast<float>(n);
            } else {
                p.yldn(k, j) = 0.0f;
                p.bio_aahv(k, j) = 0.0f;
            }
        }
    }
    p.hrupsta.divide(years);
    p.sumix.divide(years);
}

// Basin monthly means: each calendar month's sums over its months simulated
// after the warm-up (days simulated over the month's length).
void average_months(Parm& p) {
    for (int m = 1; m <= 12; ++m) {
        const int length = p.ndays(m + 1) - p.ndays(m);
        if (length < 1) continue;
        const float months = static_cast<float>(p.ndmo(m)) / static_cast<float>(length);
        if (months > 0.0f)
            for (int c = 1; c <= 8; ++c) p.wshd_aamon(m, c) /= months;
    }
}

// Basin scalar sums and the final soil stocks.
void average_basin(Parm& p, float years) {
    divide_all(years, {&p.wshd_wstrs, &p.wshd_tstrs, &p.wshd_nstrs, &p.wshd_pstrs, &p.wshd_astrs,
                       &p.spadyo, &p.spadyosp, &p.spadyev, &p.spadysp, &p.wshd_pup, &p.wshd_plch,
                       &p.wshd_pinlet, &p.wshd_ptile, &p.wshd_pal, &p.wshd_pas, &p.wshd_ftotn,
                       &p.wshd_ftotp, &p.wshd_dnit, &p.wshd_fixn});
    if (p.czelk == 0) divide_all(years, {&p.wshd_hmn, &p.wshd_rwn, &p.wshd_hmp});
    divide_all(years, {&p.wshd_rmn, &p.wshd_rmp, &p.wshd_raino3, &p.wshd_fno3, &p.wshd_fnh3,
                       &p.wshd_forgn, &p.wshd_fminp, &p.wshd_forgp, &p.wshd_yldn, &p.wshd_yldp,
                       &p.wshd_voln, &p.wshd_nitn, &p.sno3up});

    const int layers = static_cast<int>(p.sol_no3.extent(1));
    for (int j = 1; j <= p.nhru; ++j) {
        float no3 = 0.0f, minp = 0.0f, orgn = 0.0f, orgp = 0.0f;
        const int nly = std::min(p.sol_nly(j), layers);
        for (int ly = 1; ly <= nly; ++ly) {
            no3 += p.sol_no3(ly, j);
            minp += p.sol_solp(ly, j) + p.sol_actp(ly, j) + p.sol_stap(ly, j);
            switch (p.czelk) {
            case 0:
                orgn += p.sol_aorgn(ly, j) + p.sol_orgn(ly, j) + p.sol_fon(ly, j);
                orgp += p.sol_fop(ly, j) + p.sol_orgp(ly, j);
                break;
            case 1:
                orgn += carbon_orgn(p, ly, j);
                orgp += p.sol_fop(ly, j) + p.sol_orgp(ly, j) + p.sol_mp(ly, j);
                break;
            case 2:
                orgn += kadu2_orgn(p, ly, j);
                orgp += p.sol_fop(ly, j) + p.sol_orgp(ly, j);
                break;
            default:
                break;
            }
        }
        p.basno3f += no3 * p.hru_dafr(j);
        p.basminpf += minp * p.hru_dafr(j);
        p.basorgnf += orgn * p.hru_dafr(j);
        p.basorgpf += orgp * p.hru_dafr(j);
    }

    divide_all(years, {&p.sdiegropq, &p.sdiegrolpq, &p.sdiegrops, &p.sdiegrolps, &p.sbactrop,
                       &p.sbactrolp, &p.sbactsedp, &p.sbactsedlp, &p.sbactlchp, &p.sbactlchlp});
}

// Average-annual pesticide loadings of every HRU with pesticides: dissolved
// and sorbed in surface runoff, mg a year, of each pesticide in use.
void write_pesticide_loadings(Parm& p, float years) {
    Unit& u = output_unit(p, kUnitPst);
    const RunEndLayouts& l = layouts();
    u.write_fmt(l.pst_title);
    const int npst = std::clamp<int>(p.npmx, 0, static_cast<int>(p.hrupsta.extent(1)));
    const int stride = static_cast<int>(p.hrupsta.extent(1));
    std::vector<OutItem> items;
    items.reserve(static_cast<std::size_t>(3 + npst));
    for (int j = 1; j <= p.nhru; ++j) {
        if (p.hrupest(j) != 1) continue;
        items.clear();
        items.push_back(out(p.subnum(j)));
        items.push_back(out(p.hruno(j)));
        items.push_back(out(years));
        for (int k = 1; k <= npst; ++k) items.push_back(out_strided(p.hrupsta.ptr(k, 1, j), 2, stride));
        u.write_items(l.pst_row, items.data(), static_cast<int>(items.size()));
    }
}

// One row per routing command with an output location.
void write_command_rows(Parm& p) {
    Unit& u = output_unit(p, kUnitHyd);
    const int commands = std::min(p.mhyd, static_cast<int>(p.icodes.extent(1)));
    const int locations = std::min({static_cast<int>(p.shyd.extent(2)),
                                    static_cast<int>(p.subed.extent(1)),
                                    static_cast<int>(p.recmonps.extent(1)),
                                    static_cast<int>(p.reccnstps.extent(1))});
    for (int j = 1; j <= commands; ++j) {
        const int loc = p.ihouts(j);
        if (loc < 1 || loc > locations) continue;
        const OutItem items[] = {out(p.icodes(j)),     out(p.ihouts(j)),     out(p.inum1s(j)),
                                 out(p.inum2s(j)),     out(p.inum3s(j)),     out(p.subed(loc)),
                                 out(p.recmonps(loc)), out(p.reccnstps(loc)), out_run(p.shyd.ptr(1, loc), 8)};
        u.write_items(layouts().hyd_row, items, static_cast<int>(sizeof items / sizeof items[0]));
    }
}

// Time of the first failure of every HRU's septic system, in years from the
// start of the pass.
void write_septic_failures(Parm& p) {
    Unit& u = output_unit(p, kUnitSeptic);
    const RunEndLayouts& l = layouts();
    u.write_fmt(l.septic_title, "Year the first failure occured");
    u.write_fmt(l.septic_heading, "HRU", "Failyr");
    for (int j = 1; j <= p.nhru; ++j) {
        if (p.isep_opt(j) == 0) continue;
        if (p.failyr(j) == 0.0f) {
            u.write_fmt(l.septic_none, j, "No Fail");
        } else {
            u.write_fmt(l.septic_failed, j, p.failyr(j));
        }
    }
}

}  // namespace

float average_years(const Parm& p) {
    // iyr has moved past the last year of the pass.
    const int first_year = p.iyr - p.nbyr;
    float years = 0.0f;
    for (int y = std::max(1, p.nyskip + 1); y <= p.nbyr; ++y) {
        const bool starts_late = y == 1 && p.idaf > 0;
        const bool ends_early = y == p.nbyr && p.idal > 0;
        if (!starts_late && !ends_early) {
            years += 1.0f;
            continue;
        }
        const int length = year_length(first_year + y - 1);
        const int from = starts_late ? p.idaf : 1;
        int days = (ends_early ? std::min(p.idal, length) : length) - from + 1;
        // The basin sums hold no forecast day.
        if (ends_early) days -= p.fcstcnt;
        years += static_cast<float>(std::max(days, 0)) / static_cast<float>(length);
    }
    return years;
}

void writeaa(Parm& p) {
    const float years = average_years(p);
    if (years <= 0.0f) return;

    if (p.da_ha < kNoArea) {
        p.rchaao.divide(years);
        if (p.iprint != 1) {
            rchaa(p, years);
            rsedaa(p, years);
        }
        return;
    }

    average_hrus(p, years);
    p.rchaao.divide(years);
    p.subaao.divide(years);
    p.wshdaao.divide(years);
    p.wpstaao.divide(years);
    p.wshd_pstap.divide(years);
    p.wshd_pstdg.divide(years);
    average_months(p);
    average_basin(p, years);

    if (p.iprint != 1) {
        hruaa(p, years);
        impndaa(p, years);  // average-annual impoundment rows
        if (p.iprint != 3) rchaa(p, years);
        rsedaa(p, years);
        subaa(p, years);
    }
    if (p.iprp == 1) write_pesticide_loadings(p, years);
    write_command_rows(p);

    divide_all(years, {&p.wshd_sepno3, &p.wshd_sepnh3, &p.wshd_seporgn, &p.wshd_sepfon,
                       &p.wshd_seporgp, &p.wshd_sepfop, &p.wshd_sepsolp, &p.wshd_sepbod,
                       &p.wshd_sepmm});
    stdaa(p);

    if (p.ffcst == 1 && p.fcstcnt > 0)
        output_unit(p, kUnitQst).write_list(p.iscen, out_run(p.fcstaao.ptr(1), 16));
    write_septic_failures(p);
}

}  // namespace zelk
