// Current objects and the land-phase working values of the HRU-day under way.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct LandPhaseWork {

    // --- The routing command being executed
    int icode = 0;  // Code of the routing command being executed
    int ihout = 0;  // Output hydrograph location of the current command
    int inum1 = 0;  // First integer argument of the current command
    int inum2 = 0;  // Second integer argument of the current command
    int inum3 = 0;  // Third integer argument of the current command
    int inum4 = 0;  // Fourth integer argument of the current command
    int inum5 = 0;  // Fifth integer argument of the current command
    int inum6 = 0;  // Sixth integer argument of the current command
    int inum7 = 0;  // Seventh integer argument of the current command
    int inum8 = 0;  // Eighth integer argument of the current command
    float rnum1 = 0.0f;  // Real argument of the current command

    // --- Object counts, the current HRU's position and run switches
    int nhru = 0;  // Number of HRUs in the basin
    int subtot = 0;  // Number of subbasin commands
    int iihru = 0;  // Position
    int ievent = 0;  // Time-step switch read from the basin file
    int czelk = 0;  // Soil carbon model selector read from the basin file
    int dorm_flag = 0;  // 1 while the year-end pass of the day loop
    int no_lup = 0;  // Index of the next entry of the land-use update schedule
    int idlast = 0;  // Number of days of the month or year that has just ended, passed to the period output ...
    int ogen = 0;  // Copy of igen

    // --- Measured-weather start flags and the day's measured evapotranspiration
    int ifirsth = 0;  // 1 until the first read of the measured relative humidity file
    int ifirstpet = 0;  // 1 until the first read of the measured potential evapotranspiration file
    int ifirsts = 0;  // 1 until the first read of the measured solar radiation file
    int ifirstw = 0;  // 1 until the first read of the measured wind speed file
    int ifirstatmo = 0;  // 1 until the first simulated year starts
    float petmeas = 0.0f;  // Measured potential evapotranspiration of the day, mm, read from the PET file when ipet ...

    // --- The current HRU's water balance, erosion and routing values of the day
    float precipday = 0.0f;  // Water reaching the soil surface of the current HRU today, mm
    float snofall = 0.0f;  // Snowfall on the current HRU today, mm water
    float snomlt = 0.0f;  // Snowmelt of the current HRU today, mm water
    float snoev = 0.0f;  // Sublimation from the current HRU's snow pack today, mm water
    float canev = 0.0f;  // Evaporation from the current HRU's canopy storage today, mm
    float al5 = 0.0f;  // Fraction of the day's rain that falls in the half hour of highest intensity
    float albday = 0.0f;  // Albedo of the current HRU today
    float vpd = 0.0f;  // Vapour pressure deficit of the current HRU today, kPa
    float pet_day = 0.0f;  // Potential evapotranspiration of the current HRU today, mm
    float ep_max = 0.0f;  // Maximum plant transpiration of the current HRU today, mm
    float es_day = 0.0f;  // Actual soil evaporation of the current HRU today, mm
    float etday = 0.0f;  // Actual evapotranspiration of the current HRU today, mm
    float qday = 0.0f;  // Surface runoff of the current HRU that reaches the main channel today, mm, after lag, ...
    float inflpcp = 0.0f;  // Water infiltrating the current HRU's soil today, mm
    float tloss = 0.0f;  // Transmission losses of the current HRU's surface runoff in the tributary channels ...
    float qdfr = 0.0f;  // Share of the current HRU's water yield today that is surface runoff
    float peakr = 0.0f;  // Peak runoff rate of the current HRU today, m3/s
    float usle_ei = 0.0f;  // USLE rainfall erosion index of the current HRU today
    float usle = 0.0f;  // USLE soil loss of the current HRU today, t/ha
    float enratio = 0.0f;  // Sediment enrichment ratio of the current HRU's runoff today, applied to sediment-bound ...
    float bsprev = 0.0f;  // Surface runoff lag store of the current HRU at the start of the day, mm
    float bssprev = 0.0f;  // Lateral flow lag store of the current HRU at the start of the day, mm
    float sedprev = 0.0f;  // Sediment lag store of the current HRU at the start of the day, t
    float qtile = 0.0f;  // Tile drain flow of the current HRU today, mm
    float gwseep = 0.0f;  // Water moving from the current HRU's shallow aquifer into the deep aquifer today, mm
    float revapday = 0.0f;  // During an HRU-day

    // --- Percolation, crack flow, tile flow and the water table
    float sepday = 0.0f;  // Percolation out of the soil layer being processed today, mm
    float latlyr = 0.0f;  // Lateral flow out of the soil layer being processed today, mm
    float lyrtile = 0.0f;  // Tile flow out of the soil layer being processed today, mm
    float lyrtilex = 0.0f;  // Set to 0 for each soil layer by the percolation process
    float sw_excess = 0.0f;  // Water of the soil layer being processed above its field capacity, mm
    float wt_shall = 0.0f;  // Shallow water table value of the current HRU, mm
    float wtabelo = 0.0f;  // Water table elevation of an HRU; no process sets it, so it keeps its initial value 0
    float crk = 0.0f;  // Crack flow taken up by the soil layer last treated by the crack-flow process today, mm
    float sepcrk = 0.0f;  // Crack flow left over after the soil layers have taken their share, passed below the ...
    float sepcrktot = 0.0f;  // Water entering the cracks of the current HRU's profile today, mm
    float voltot = 0.0f;  // Total crack volume of the current HRU's soil profile today, mm
    float volcrmin = 0.0f;  // Minimum crack volume of a soil layer, mm

    // --- Nutrient and bacteria flows of the current HRU-day
    float hmntl = 0.0f;  // Nitrogen mineralised from the active humus pool of the current HRU today, summed over ...
    float hmptl = 0.0f;  // Phosphorus mineralised from the humus organic pool of the current HRU today, summed ...
    float rmn2tl = 0.0f;  // Nitrogen mineralised from fresh residue of the current HRU today, summed over the ...
    float rmptl = 0.0f;  // Phosphorus mineralised from fresh residue of the current HRU today, summed over the ...
    float rwntl = 0.0f;  // Nitrogen moved from the active to the stable organic pool of the current HRU today, ...
    float wdntl = 0.0f;  // Nitrogen lost by denitrification from the current HRU today
    float rmp1tl = 0.0f;  // Net phosphorus moved from the solution to the active mineral pool of the current HRU today
    float roctl = 0.0f;  // Net phosphorus moved from the active to the stable mineral pool of the current HRU today
    float no3pcp = 0.0f;  // Nitrate added to the current HRU by rain today, kg N/ha
    float bactlchp = 0.0f;  // Persistent bacteria leached from the current HRU's surface layer into the soil today, ...
    float bactlchlp = 0.0f;  // Less persistent bacteria leached from the current HRU's surface layer into the soil ...
    float bactrop = 0.0f;  // Persistent bacteria in solution in the current HRU's surface runoff today, count/ha
    float bactrolp = 0.0f;  // Less persistent bacteria in solution in the current HRU's surface runoff today, count/ha
    float bactsedp = 0.0f;  // Persistent bacteria attached to sediment in the current HRU's runoff today, count/ha
    float bactsedlp = 0.0f;  // Less persistent bacteria attached to sediment in the current HRU's runoff today, count/ha

    // --- Basin sums of the land phase
    float wshd_raino3 = 0.0f;  // Basin sum of nitrate added by rain, kg N/ha
    float wshd_hmn = 0.0f;  // Basin sum of nitrogen mineralised from active humus, kg N/ha
    float wshd_rwn = 0.0f;  // Basin sum of nitrogen moved from the active to the stable organic pool, kg N/ha
    float wshd_hmp = 0.0f;  // Basin sum of phosphorus mineralised from humus, kg P/ha
    float wshd_rmn = 0.0f;  // Basin sum of nitrogen mineralised from fresh residue, kg N/ha
    float wshd_rmp = 0.0f;  // Basin sum of phosphorus mineralised from fresh residue, kg P/ha
    float wshd_nitn = 0.0f;  // Basin sum of ammonium nitrified, kg N/ha
    float wshd_voln = 0.0f;  // Basin sum of ammonia volatilised, kg N/ha
    float wshd_dnit = 0.0f;  // Basin sum of nitrogen lost by denitrification, kg N/ha
    float wshd_pal = 0.0f;  // Basin sum of phosphorus moved between the solution and the active mineral pools, kg P/ha
    float wshd_pas = 0.0f;  // Basin sum of phosphorus moved between the active and the stable mineral pools, kg P/ha
    float wshd_plch = 0.0f;  // Basin sum of soluble phosphorus leached out of the bottom of the soil profile, kg P/ha
    float wshd_ptile = 0.0f;  // Basin sum of soluble phosphorus carried by tile flow, kg P/ha
    float sno3up = 0.0f;  // Basin sum of nitrate moved up from the second soil layer into the first with soil ...
    float basno3f = 0.0f;  // Nitrate in the basin's soil at the end of the scenario pass, kg N/ha
    float basorgnf = 0.0f;  // Organic nitrogen in the basin's soil at the end of the scenario pass, kg N/ha
    float basminpf = 0.0f;  // Mineral phosphorus in the basin's soil at the end of the scenario pass, kg P/ha
    float basorgpf = 0.0f;  // Organic phosphorus in the basin's soil at the end of the scenario pass, kg P/ha
    float sdiegropq = 0.0f;  // Basin sum of the decrease of persistent bacteria in the soil solution over the day's ...
    float sdiegrolpq = 0.0f;  // Basin sum of the same decrease for less persistent bacteria in the soil solution
    float sdiegrops = 0.0f;  // Basin sum of the decrease of persistent bacteria sorbed to the soil over the day's ...
    float sdiegrolps = 0.0f;  // Basin sum of the same decrease for less persistent bacteria sorbed to the soil
    float sbactrop = 0.0f;  // Basin sum of persistent bacteria in solution in surface runoff
    float sbactrolp = 0.0f;  // Basin sum of less persistent bacteria in solution in surface runoff
    float sbactsedp = 0.0f;  // Basin sum of persistent bacteria attached to sediment in runoff
    float sbactsedlp = 0.0f;  // Basin sum of less persistent bacteria attached to sediment in runoff
    float sbactlchp = 0.0f;  // Basin sum of persistent bacteria leached into the soil
    float sbactlchlp = 0.0f;  // Basin sum of less persistent bacteria leached into the soil
    float wshd_sepmm = 0.0f;  // Basin sum of septic effluent entering the soil, mm
    float wshd_sepno3 = 0.0f;  // Basin sum of nitrate in septic effluent, kg N/ha
    float wshd_sepnh3 = 0.0f;  // Basin sum of ammonium in septic effluent, kg N/ha
    float wshd_seporgn = 0.0f;  // Basin sum of organic nitrogen in septic effluent, kg N/ha
    float wshd_sepfon = 0.0f;  // Basin sum of fresh organic nitrogen in septic effluent, kg N/ha
    float wshd_seporgp = 0.0f;  // Basin sum of organic phosphorus in septic effluent, kg P/ha
    float wshd_sepfop = 0.0f;  // Basin sum of fresh organic phosphorus in septic effluent, kg P/ha
    float wshd_sepsolp = 0.0f;  // Basin sum of soluble phosphorus in septic effluent, kg P/ha
    float wshd_sepbod = 0.0f;  // Basin sum of biochemical oxygen demand in septic effluent, kg/ha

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
        v("icode", icode);
        v("ihout", ihout);
        v("inum1", inum1);
        v("inum2", inum2);
        v("inum3", inum3);
        v("inum4", inum4);
        v("inum5", inum5);
        v("inum6", inum6);
        v("inum7", inum7);
        v("inum8", inum8);
        v("rnum1", rnum1);
        v("nhru", nhru);
        v("subtot", subtot);
        v("iihru", iihru);
        v("ievent", ievent);
        v("czelk", czelk);
        v("dorm_flag", dorm_flag);
        v("no_lup", no_lup);
        v("idlast", idlast);
        v("ogen", ogen);
        v("ifirsth", ifirsth);
        v("ifirstpet", ifirstpet);
        v("ifirsts", ifirsts);
        v("ifirstw", ifirstw);
        v("ifirstatmo", ifirstatmo);
        v("petmeas", petmeas);
        v("precipday", precipday);
        v("snofall", snofall);
        v("snomlt", snomlt);
        v("snoev", snoev);
        v("canev", canev);
        v("al5", al5);
        v("albday", albday);
        v("vpd", vpd);
        v("pet_day", pet_day);
        v("ep_max", ep_max);
        v("es_day", es_day);
        v("etday", etday);
        v("qday", qday);
        v("inflpcp", inflpcp);
        v("tloss", tloss);
        v("qdfr", qdfr);
        v("peakr", peakr);
        v("usle_ei", usle_ei);
        v("usle", usle);
        v("enratio", enratio);
        v("bsprev", bsprev);
        v("bssprev", bssprev);
        v("sedprev", sedprev);
        v("qtile", qtile);
        v("gwseep", gwseep);
        v("revapday", revapday);
        v("sepday", sepday);
        v("latlyr", latlyr);
        v("lyrtile", lyrtile);
        v("lyrtilex", lyrtilex);
        v("sw_excess", sw_excess);
        v("wt_shall", wt_shall);
        v("wtabelo", wtabelo);
        v("crk", crk);
        v("sepcrk", sepcrk);
        v("sepcrktot", sepcrktot);
        v("voltot", voltot);
        v("volcrmin", volcrmin);
        v("hmntl", hmntl);
        v("hmptl", hmptl);
        v("rmn2tl", rmn2tl);
        v("rmptl", rmptl);
        v("rwntl", rwntl);
        v("wdntl", wdntl);
        v("rmp1tl", rmp1tl);
        v("roctl", roctl);
        v("no3pcp", no3pcp);
        v("bactlchp", bactlchp);
        v("bactlchlp", bactlchlp);
        v("bactrop", bactrop);
        v("bactrolp", bactrolp);
        v("bactsedp", bactsedp);
        v("bactsedlp", bactsedlp);
        v("wshd_raino3", wshd_raino3);
        v("wshd_hmn", wshd_hmn);
        v("wshd_rwn", wshd_rwn);
        v("wshd_hmp", wshd_hmp);
        v("wshd_rmn", wshd_rmn);
        v("wshd_rmp", wshd_rmp);
        v("wshd_nitn", wshd_nitn);
        v("wshd_voln", wshd_voln);
        v("wshd_dnit", wshd_dnit);
        v("wshd_pal", wshd_pal);
        v("wshd_pas", wshd_pas);
        v("wshd_plch", wshd_plch);
        v("wshd_ptile", wshd_ptile);
        v("sno3up", sno3up);
        v("basno3f", basno3f);
        v("basorgnf", basorgnf);
        v("basminpf", basminpf);
        v("basorgpf", basorgpf);
        v("sdiegropq", sdiegropq);
        v("sdiegrolpq", sdiegrolpq);
        v("sdiegrops", sdiegrops);
        v("sdiegrolps", sdiegrolps);
        v("sbactrop", sbactrop);
        v("sbactrolp", sbactrolp);
        v("sbactsedp", sbactsedp);
        v("sbactsedlp", sbactsedlp);
        v("sbactlchp", sbactlchp);
        v("sbactlchlp", sbactlchlp);
        v("wshd_sepmm", wshd_sepmm);
        v("wshd_sepno3", wshd_sepno3);
        v("wshd_sepnh3", wshd_sepnh3);
        v("wshd_seporgn", wshd_seporgn);
        v("wshd_sepfon", wshd_sepfon);
        v("wshd_seporgp", wshd_seporgp);
        v("wshd_sepfop", wshd_sepfop);
        v("wshd_sepsolp", wshd_sepsolp);
        v("wshd_sepbod", wshd_sepbod);
    }

    // Calls v(name, member) for every fixed-size table of this group.
    template <class V>
    void visit_tables(V&& v) {
        (void)v;
    }
};

}  // namespace zelk
