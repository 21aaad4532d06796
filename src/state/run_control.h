// Run control, simulation clock and master-file settings.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct RunControl {

    // --- Simulation period and calendar clock
    int nbyr = 0;  // Number of calendar years simulated
    int iyr = 0;  // Calendar year being simulated
    int idaf = 0;  // Day of year on which the first year starts
    int idal = 0;  // Day of year on which the last year ends
    int nyskip = 0;  // Years of the warm-up period
    int curyr = 0;  // Number of the current year of the pass, 1 .. nbyr
    int i = 0;  // Day of year of the current day in the day loop
    int iida = 0;  // Day of year of the day being simulated
    int i_mo = 0;  // Month 1–12 of iida, looked up in the cumulative day table ndays
    int id1 = 0;  // First day of year simulated in the current year
    int leapyr = 0;  // Leap-year marker of iyr
    int mo_chk = 0;  // Month at the start of the current day
    int immo = 0;  // Number of months begun in the current pass, incremented on each day whose month ...
    float dtot = 0.0f;  // Days simulated in the current pass, incremented by 1.0 each day
    int nd_30 = 0;  // Position 1–30 of the current day in the rolling 30-day window
    int iskip = 0;  // Once-flag of the yearly reset

    // --- Simulation passes and forecast
    int isproj = 0;  // Special-project switch
    int iclb = 0;  // Run-mode switch
    int scenario = 0;  // Number of simulation passes
    int iscen = 0;  // Number of the current simulation pass, 1 .. scenario
    int fcstyr = 0;  // Calendar year of the forecast switch-over
    int fcstday = 0;  // Day of year of the forecast switch-over
    int fcstcycles = 0;  // Number of forecast passes
    int ffcst = 0;  // Forecast flag
    int fcstcnt = 0;  // Days of the forecast period simulated in the current pass, counted once a day

    // --- Weather sources, weather generator and gauges
    int igen = 0;  // Random generator cycle number
    int pcpsim = 0;  // Precipitation source
    int idt = 0;  // Length of the sub-daily time step, minutes
    int idist = 0;  // Distribution of generated rainfall amounts
    float rexp = 0.0f;  // Exponent of the mixed exponential rainfall distribution
    float rcor = 0.0f;  // Correction factor of mixed-exponential rainfall amounts, computed at start-up when ...
    int nrgage = 0;  // Number of precipitation gauge files
    int nrtot = 0;  // Number of precipitation gauges in all precipitation files
    int nrgfil = 0;  // Gauges per precipitation file
    int tmpsim = 0;  // Air temperature source
    int ntgage = 0;  // Number of temperature gauge files
    int nttot = 0;  // Number of temperature gauges in all temperature files
    int ntgfil = 0;  // Gauges per temperature file
    int slrsim = 0;  // Solar radiation source
    int nstot = 0;  // Number of solar radiation gauges in the radiation file
    int rhsim = 0;  // Relative humidity source
    int nhtot = 0;  // Number of relative humidity gauges in the humidity file
    int wndsim = 0;  // Wind speed source
    int nwtot = 0;  // Number of wind speed gauges in the wind file

    // --- Print control and output selections
    int iprint = 0;  // Print frequency of the result tables
    int ilog = 0;  // Flow print switch
    int iprp = 0;  // Pesticide output switch
    int itotr = 0;  // Number of reach output columns selected
    int itotb = 0;  // Number of subbasin output columns selected
    int itots = 0;  // Number of HRU output columns selected
    int itoth = 0;  // Number of HRUs selected for the HRU tables
    int iphr = 0;  // Sub-daily hydrograph switch
    int isto = 0;  // Soil storage switch
    int isol = 0;  // Soil nutrient switch
    int i_subhw = 0;  // Headwater sediment switch
    int ia_b = 0;  // Unformatted output switch
    int ihumus = 0;  // Water-quality output switch
    int itemp = 0;  // Channel velocity and depth switch
    int isnow = 0;  // Snow output switch
    int imgt = 0;  // Management output switch
    int iwtr = 0;  // Impoundment output switch
    int icalen = 0;  // Calendar-date switch

    // --- Deposition series and land-use update records
    int mo_atmo1 = 0;  // First month of the monthly deposition series
    int iyr_atmo1 = 0;  // First calendar year of the monthly deposition series
    int mo_atmo = 0;  // Position of the month in use in the monthly deposition series
    int matmo = 0;  // Number of stations in the daily deposition file
    int no_up = 0;  // Number of the land-use update record just read from "lup.dat"; reading stops at a ...
    int mo = 0;  // Month of the land-use update record just read

    // --- Current objects and object counters
    int ihru = 0;  // Number of the current HRU
    int isub = 0;  // Number of the current subbasin
    int irch = 0;  // Number of the reach whose reach and stream water-quality files are being read
    int idum = 0;  // Number of the current routing command
    int iru = 0;  // Number of the current routing unit
    int nrch = 0;  // Number of route commands read from the routing command file
    int nres = 0;  // Number of reservoir commands read from the routing command file
    int iops = 0;  // Number of conservation-practice rows read for the current HRU; the practice scheduler ...
    int npmx = 0;  // Number of pesticides in use in the watershed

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
