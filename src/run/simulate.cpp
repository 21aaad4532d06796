// One scenario pass: every simulated year and day in calendar order.
//
// Keeps the clock (curyr, iyr, leapyr, ndays, id1, i, iida, i_mo, immo,
// dtot, nd_30, ndmo), runs the daily and yearly resets, switches the
// weather to the forecast statistics on the forecast day, reads the daily
// deposition record, applies the land-use updates on their dates, walks
// the routing network once a day, runs the mid-year and year-end
// management rollover of every HRU, and calls the output writers once the
// warm-up years are over.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "input/input.h"
#include "land/random.h"
#include "land/weather.h"
#include "management/landuse.h"
#include "output/std_pages.h"
#include "management/tillage.h"
#include "network/command.h"
#include "output/period.h"
#include "output/soil_nutrients.h"
#include "run/run.h"
#include "state/calendar.h"
#include "run/run_detail.h"
#include "state/parm.h"
#include "support/fatal.h"
#include "support/format_write.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {

namespace {

constexpr int kDepositionUnit = 127;

void forecast_switch_over(Parm& p) {
    p.pcpsim = 2;
    p.tmpsim = 2;
    p.rhsim = 2;
    p.slrsim = 2;
    p.wndsim = 2;
    p.ffcst = 1;
    // The offset wraps like a 32-bit sum (an offset near the int range
    // must not overflow); any value seeds the streams.
    p.igen = static_cast<int>(static_cast<std::uint32_t>(p.igen) + static_cast<std::uint32_t>(p.iscen));
    gcycl(p);
    const int regions = static_cast<int>(p.ftmpmx.extent(2));
    for (int j = 1; j <= p.subtot; ++j) {
        int r = p.fcst_reg(j);
        if (r < 1) r = 1;
        if (r > regions) {
            fatal("subbasin " + std::to_string(j) + ": forecast region " + std::to_string(r) +
                  " is above the number of forecast region tables (" + std::to_string(regions) +
                  ")");
        }
        for (int mon = 1; mon <= 12; ++mon) {
            p.tmpmx(mon, j) = p.ftmpmx(mon, r);
            p.tmpmn(mon, j) = p.ftmpmn(mon, r);
            p.tmpstdmx(mon, j) = p.ftmpstdmx(mon, r);
            p.tmpstdmn(mon, j) = p.ftmpstdmn(mon, r);
            for (int k = 1; k <= 3; ++k) p.pcp_stat(mon, k, j) = p.fpcp_stat(mon, k, r);
            p.pr_w(1, mon, j) = p.fpr_w(1, mon, r);
            p.pr_w(2, mon, j) = p.fpr_w(2, mon, r);
        }
    }
}

std::string deposition_file(const Parm& p) { return "\"" + std::string(p.atmofile.trimmed()) + "\""; }

// Month of day `day` with the table `t`: 12 for the days after November.
int month_of(const Array1<int>& t, int day) {
    for (int m = 1; m <= 12; ++m)
        if (day <= t(m + 1)) return m;
    return 12;
}

// Position of the first simulated month in the monthly deposition series,
// counted from the series' first month (once per pass). The whole run must
// fall inside the months the series holds.
void start_monthly_deposition(Parm& p) {
    if (p.ifirstatmo != 1) return;
    p.ifirstatmo = 0;
    if (p.iatmodep != 1) return;
    // Without a deposition file there is no series to index.
    if (p.atmofile.blank())
        fatal("the basin file selects monthly deposition records (iatmodep 1) but file.cio names no deposition file");
    int yr = p.iyr_atmo1;
    int mon = p.mo_atmo1;
    bool reached = false;
    for (;;) {
        p.mo_atmo += 1;
        if (yr == p.iyr && mon == p.i_mo) {
            reached = true;
            break;
        }
        mon += 1;
        if (mon > 12) {
            mon = 1;
            yr += 1;
        }
        if (p.mo_atmo > 1000) break;
    }
    if (!reached) {
        fatal("deposition file " + deposition_file(p) + ": the monthly series starting in month " +
              std::to_string(p.mo_atmo1) + " of " + std::to_string(p.iyr_atmo1) +
              " does not contain the first simulated month (" + std::to_string(p.i_mo) + " of " +
              std::to_string(p.iyr) + ")");
    }
    // Months of the pass: first month of the first year to the month of
    // the last day of the last year.
    const int last_year = p.iyr + p.nbyr - 1;
    const Array1<int>& t = last_year % 4 == 0 ? p.ndays_leap : p.ndays_noleap;
    const int last_day = p.idal > 0 ? std::min(p.idal, t(13)) : t(13);
    const int months = (p.nbyr - 1) * 12 + month_of(t, last_day) - p.i_mo + 1;
    // The deposition reader stores 12 months per simulated year, in tables
    // of motot months.
    const int last_index = p.mo_atmo + months - 1;
    const int held = std::min(p.motot, 12 * p.nbyr);
    if (last_index > held) {
        fatal("deposition file " + deposition_file(p) + ": the run needs month " +
              std::to_string(last_index) + " of the monthly series, which holds " +
              std::to_string(held) + " months (12 per simulated year, at most " +
              std::to_string(p.motot) + ")");
    }
}

// Items of the daily deposition record: year and day (not used), then four
// values per station. Built once per pass.
class DepositionRecord {
public:
    explicit DepositionRecord(Parm& p) {
        if (p.iatmodep != 2) return;
        if (p.atmofile.blank())
            fatal("the basin file selects daily deposition records (iatmodep 2) but file.cio names no deposition file");
        if (p.matmo > p.rammo_d.extent(1)) {
            fatal("deposition file " + deposition_file(p) + ": " + std::to_string(p.matmo) +
                  " stations, more than the " + std::to_string(p.rammo_d.extent(1)) +
                  " the station tables hold (one per subbasin)");
        }
        deposition_record_items(p, year_, day_, items_);
    }
    void read(Parm& p) {
        Unit& u = p.units.unit(UnitRole::deposition, kDepositionUnit);
        const ReadStatus st = u.read_list_items(items_.data(), static_cast<int>(items_.size()));
        if (st != ReadStatus::ok) u.fail_read(st);
        check_deposition_record(p, u);
    }

private:
    int year_ = 0;
    int day_ = 0;
    std::vector<InItem> items_;
};

void year_end_rollover(Parm& p) {
    for (int j = 1; j <= p.nhru; ++j) {
        if (p.biomix(j) > 0.001f) newtillmix(p, j, p.biomix(j));
        const int plant = p.idplt(j);
        if (plant > 0 && plant <= p.idc.extent(1) && p.idc(plant) == 7)
            p.curyr_mat(j) = std::min(p.curyr_mat(j) + 1, p.mat_yrs(plant));
        p.tnylda(j) = (p.tnylda(j) * static_cast<float>(p.curyr) + p.tnyld(j)) /
                      static_cast<float>(p.curyr + 1);
        schedule_year_end(p, j);
    }
}

void soil_sums(Parm& p) {
    p.sol_sumno3.fill(0.0f);
    p.sol_sumsolp.fill(0.0f);
    for (int j = 1; j <= p.mhru; ++j) {
        const int nly = std::min<int>(p.sol_nly(j), static_cast<int>(p.sol_no3.extent(1)));
        for (int ly = 1; ly <= nly; ++ly) {
            p.sol_sumno3(j) += p.sol_no3(ly, j) + p.sol_nh3(ly, j);
            p.sol_sumsolp(j) += p.sol_solp(ly, j);
        }
    }
}

}  // namespace

void simulate(Parm& p) {
    TerminalSink terminal;
    const Layout year_line = compile_layout("(1x,' Executing year ',i4)");
    const Layout day_line = compile_layout("(3x,i5,a6,i4)");
    DepositionRecord deposition(p);

    const int nbyr = p.nbyr;
    for (p.curyr = 1; p.curyr <= nbyr; ++p.curyr) {
        write_values(year_line, terminal, p.curyr);
        std::fflush(stdout);

        sim_inityr(p);
        std3(p);

        if (p.iyr % 4 == 0) {
            p.leapyr = 0;
            p.ndays.copy_from(p.ndays_leap);
        } else {
            p.leapyr = 1;
            p.ndays.copy_from(p.ndays_noleap);
        }
        p.id1 = (p.curyr == 1 && p.idaf > 0) ? p.idaf : 1;
        // A last day beyond the end of its year is the year's last day.
        const int year_days = 366 - p.leapyr;
        const int last_day = (p.curyr == nbyr && p.idal > 0) ? std::min(p.idal, year_days) : year_days;

        p.iida = p.id1;
        xmon(p);
        start_monthly_deposition(p);
        if (p.curyr == 1) schedule_first_day(p);

        for (p.i = p.id1; p.i <= last_day; ++p.i) {
            if (p.ievent > 0 && p.idt < 60) write_values(day_line, terminal, p.iyr, "  day:", p.iida);
            if (p.i_mo != p.mo_chk) p.immo += 1;
            sim_initday(p);
            soil_sums(p);

            if (p.iyr == p.fcstyr && p.i == p.fcstday) forecast_switch_over(p);

            p.dtot += 1.0f;
            p.nd_30 += 1;
            if (p.nd_30 > 30) p.nd_30 = 1;
            if (p.curyr > p.nyskip) p.ndmo(p.i_mo) += 1;

            if (p.pcpsim < 3) clicon(p);
            if (p.iatmodep == 2) deposition.read(p);

            if (land_use_due(p)) {
                resetlu(p);
                p.no_lup += 1;
            }

            command(p);

            schedule_day_end(p);

            if (p.curyr > p.nyskip) {
                writed(p);
                if (p.isol == 1) soil_write(p);
                p.iida = p.i + 1;
                xmon(p);
                // Month end (and year end) tables; it also moves the monthly
                // deposition index on.
                writem(p);
            } else {
                p.iida = p.i + 1;
                xmon(p);
                // The warm-up writes nothing, but the monthly deposition
                // index follows the calendar.
                if (p.iatmodep == 1 && p.i_mo != p.mo_chk) p.mo_atmo += 1;
            }
        }

        year_end_rollover(p);
        p.iyr += 1;
    }
    std::fflush(stdout);
}

}  // namespace zelk
