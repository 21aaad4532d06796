// Run control, simulation clock and master-file settings.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct RunControl {
    // --- period and clock
    int nbyr = 0;  // years simulated
    int iyr = 0;  // calendar year being simulated
    int idaf = 0;  // first day of year of the first year (below 1: day 1)
    int idal = 0;  // last day of year of the last year (below 1: year end)
    int nyskip = 0;  // warm-up years without output
    int curyr = 0;  // year of the pass, 1..nbyr
    int i = 0;  // day of year in the day loop (also a start-up loop index)
    int iida = 0;  // day of year being simulated
    int i_mo = 0;  // month of iida
    int id1 = 0;  // first day of year simulated this year
    int leapyr = 0;  // 0 in a leap year, 1 otherwise
    int mo_chk = 0;  // month at the start of the day
    int immo = 0;  // months begun in this pass
    float dtot = 0.0f;  // days simulated in this pass
    int nd_30 = 0;  // place of today in the 30-day window, 1..30
    int iskip = 0;  // 1 once the warm-up month sums have been cleared

    // --- passes and forecast
    int isproj = 0;  // 1: run twice, second pass to the "2" output files
    int iclb = 0;  // 4: read the input and stop without simulating
    int scenario = 0;  // simulation passes of the run
    int iscen = 0;  // current simulation pass
    int fcstyr = 0;  // calendar year of the forecast start (0: no forecast)
    int fcstday = 0;  // day of year of the forecast start (0: no forecast)
    int fcstcycles = 0;  // forecast passes
    int ffcst = 0;  // 1 while the forecast period runs
    int fcstcnt = 0;  // forecast days simulated in this pass

    // --- weather sources and gauges
    int igen = 0;  // random generator cycle number (0: built-in seeds)
    int pcpsim = 0;  // precipitation: 1 measured, 2 generated, 3 or more no weather step
    int idt = 0;  // sub-daily step length, minutes
    int idist = 0;  // rainfall amounts: 0 skewed, 1 mixed exponential
    float rexp = 0.0f;  // exponent of the mixed exponential rainfall
    float rcor = 0.0f;  // correction factor of mixed exponential rainfall
    int nrgage = 0;  // precipitation data files
    int nrtot = 0;  // precipitation gauges in all files
    int nrgfil = 0;  // precipitation gauges per file
    int tmpsim = 0;  // temperature: 1 measured, 2 generated
    int ntgage = 0;  // temperature data files
    int nttot = 0;  // temperature gauges in all files
    int ntgfil = 0;  // temperature gauges per file
    int slrsim = 0;  // solar radiation: 1 measured, 2 generated
    int nstot = 0;  // solar radiation gauges
    int rhsim = 0;  // relative humidity: 1 measured, 2 generated
    int nhtot = 0;  // relative humidity gauges
    int wndsim = 0;  // wind speed: 1 measured, 2 generated
    int nwtot = 0;  // wind speed gauges

    // --- printing
    int iprint = 0;  // print frequency: 0 monthly, 1 daily, 2 yearly, 3 daily with sub-daily reach rows
    int ilog = 0;  // 1 or more: print reach flows as log10
    int iprp = 0;  // 1: write the pesticide table
    int itotr = 0;  // reach output values printed
    int itotb = 0;  // subbasin output values printed
    int itots = 0;  // HRU output values printed
    int itoth = 0;  // HRUs printed
    int iphr = 0;  // above 0: write the sub-daily hydrograph file
    int isto = 0;  // above 0: write the daily soil water table
    int isol = 0;  // 1: write the daily soil nutrient table
    int i_subhw = 0;  // 0: headwater reaches pass their sediment unrouted
    int ia_b = 0;  // 1: also write unformatted daily tables
    int ihumus = 0;  // 1: write the in-stream water-quality table
    int itemp = 0;  // 1: write the channel velocity and depth tables
    int isnow = 0;  // 1: write snow by elevation band
    int imgt = 0;  // 1: write the management event log
    int iwtr = 0;  // 1: write the impoundment and pothole tables
    int icalen = 0;  // 1: print daily rows with calendar dates

    // --- deposition series and land-use update records
    int mo_atmo1 = 0;  // first month of the monthly deposition series
    int iyr_atmo1 = 0;  // first year of the monthly deposition series
    int mo_atmo = 0;  // month in use in the monthly deposition series
    int matmo = 0;  // stations of the daily deposition file
    int no_up = 0;  // number of the land-use update just read
    int mo = 0;  // month of the update just read; also a month counter of the reach reader

    // --- current objects and counts
    static inline thread_local int ihru = 0;  // current HRU
    static inline thread_local int isub = 0;  // current subbasin
    int irch = 0;  // reach whose files are being read
    static inline thread_local int idum = 0;  // current routing command
    int iru = 0;  // current routing unit
    int nrch = 0;  // route commands read
    int nres = 0;  // reservoir commands read
    static inline thread_local int iops = 0;  // practice rows of the current HRU, or the row being applied
    int npmx = 0;  // pesticides in use

    // Creates the arrays of this group with their bounds.
    void allocate(ArrayMaker& make, const Extents& e);

    // Calls v(name, member) for every array of this group.
    template <class V>
    void visit_arrays(V&& v) {
        (void)v;
    }

    // Calls v(name, member) for every scalar of this group.
    template <class V>
    void visit_scalars(V&& v) {
        v("nbyr", nbyr);
        v("iyr", iyr);
        v("idaf", idaf);
        v("idal", idal);
        v("nyskip", nyskip);
        v("curyr", curyr);
        v("i", i);
        v("iida", iida);
        v("i_mo", i_mo);
        v("id1", id1);
        v("leapyr", leapyr);
        v("mo_chk", mo_chk);
        v("immo", immo);
        v("dtot", dtot);
        v("nd_30", nd_30);
        v("iskip", iskip);
        v("isproj", isproj);
        v("iclb", iclb);
        v("scenario", scenario);
        v("iscen", iscen);
        v("fcstyr", fcstyr);
        v("fcstday", fcstday);
        v("fcstcycles", fcstcycles);
        v("ffcst", ffcst);
        v("fcstcnt", fcstcnt);
        v("igen", igen);
        v("pcpsim", pcpsim);
        v("idt", idt);
        v("idist", idist);
        v("rexp", rexp);
        v("rcor", rcor);
        v("nrgage", nrgage);
        v("nrtot", nrtot);
        v("nrgfil", nrgfil);
        v("tmpsim", tmpsim);
        v("ntgage", ntgage);
        v("nttot", nttot);
        v("ntgfil", ntgfil);
        v("slrsim", slrsim);
        v("nstot", nstot);
        v("rhsim", rhsim);
        v("nhtot", nhtot);
        v("wndsim", wndsim);
        v("nwtot", nwtot);
        v("iprint", iprint);
        v("ilog", ilog);
        v("iprp", iprp);
        v("itotr", itotr);
        v("itotb", itotb);
        v("itots", itots);
        v("itoth", itoth);
        v("iphr", iphr);
        v("isto", isto);
        v("isol", isol);
        v("i_subhw", i_subhw);
        v("ia_b", ia_b);
        v("ihumus", ihumus);
        v("itemp", itemp);
        v("isnow", isnow);
        v("imgt", imgt);
        v("iwtr", iwtr);
        v("icalen", icalen);
        v("mo_atmo1", mo_atmo1);
        v("iyr_atmo1", iyr_atmo1);
        v("mo_atmo", mo_atmo);
        v("matmo", matmo);
        v("no_up", no_up);
        v("mo", mo);
        v("ihru", ihru);
        v("isub", isub);
        v("irch", irch);
        v("idum", idum);
        v("iru", iru);
        v("nrch", nrch);
        v("nres", nres);
        v("iops", iops);
        v("npmx", npmx);
    }

    // Calls v(name, member) for every fixed-size table of this group.
    template <class V>
    void visit_tables(V&& v) {
        (void)v;
    }
};

}  // namespace zelk
