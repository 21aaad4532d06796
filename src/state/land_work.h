// Current objects and the land-phase working values of the HRU-day under way.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct LandPhaseWork {
    // --- command being run
    static inline thread_local int icode = 0;  // code of the command being run (0 ends the walk)
    static inline thread_local int ihout = 0;  // output location of the current command
    static inline thread_local int inum1 = 0;  // first integer argument of the current command (object number)
    static inline thread_local int inum2 = 0;  // second integer argument (often the inflow location)
    static inline thread_local int inum3 = 0;  // third integer argument
    static inline thread_local int inum4 = 0;  // fourth integer argument
    static inline thread_local int inum5 = 0;  // fifth integer argument
    static inline thread_local int inum6 = 0;  // sixth integer argument
    static inline thread_local int inum7 = 0;  // seventh integer argument
    static inline thread_local int inum8 = 0;  // eighth integer argument
    static inline thread_local float rnum1 = 0.0f;  // real argument of the current command

    // --- counts, current HRU, switches
    int nhru = 0;  // HRUs in the basin
    int subtot = 0;  // subbasin commands read
    static inline thread_local int iihru = 0;  // place of the current HRU within its subbasin
    int ievent = 0;  // 0 daily steps, else sub-daily steps
    int czelk = 0;  // soil carbon model: 0 none, 1 or 2
    int dorm_flag = 0;  // 1 while dormancy or the year-end pass runs a harvest
    int no_lup = 0;  // next land-use update to apply
    int idlast = 0;  // days of the period just ended
    int ogen = 0;  // saved generator cycle number

    // --- measured weather flags
    int ifirsth = 0;  // 1 until the humidity file is positioned
    int ifirstpet = 0;  // 1 until the PET file is positioned
    int ifirsts = 0;  // 1 until the solar radiation file is positioned
    int ifirstw = 0;  // 1 until the wind file is positioned
    int ifirstatmo = 0;  // 1 until the deposition series is positioned
    float petmeas = 0.0f;  // measured potential ET of the day, mm

    // --- current HRU: water and erosion of the day
    static inline thread_local float precipday = 0.0f;  // water reaching the soil surface today, mm
    static inline thread_local float snofall = 0.0f;  // snowfall today, mm water
    static inline thread_local float snomlt = 0.0f;  // snowmelt today, mm water
    static inline thread_local float snoev = 0.0f;  // sublimation today, mm water
    static inline thread_local float canev = 0.0f;  // canopy evaporation today, mm
    static inline thread_local float al5 = 0.0f;  // share of the day's rain in the wettest half hour
    static inline thread_local float albday = 0.0f;  // albedo today
    static inline thread_local float vpd = 0.0f;  // vapour pressure deficit today, kPa
    static inline thread_local float pet_day = 0.0f;  // potential ET today, mm
    static inline thread_local float ep_max = 0.0f;  // largest plant transpiration today, mm
    static inline thread_local float es_day = 0.0f;  // soil evaporation today, mm
    static inline thread_local float etday = 0.0f;  // actual ET today, mm
    static inline thread_local float qday = 0.0f;  // surface runoff reaching the channel today, mm
    static inline thread_local float inflpcp = 0.0f;  // infiltration today, mm
    static inline thread_local float tloss = 0.0f;  // transmission losses today, mm
    static inline thread_local float qdfr = 0.0f;  // surface runoff share of the water yield
    static inline thread_local float peakr = 0.0f;  // peak runoff rate today, m3/s
    static inline thread_local float usle_ei = 0.0f;  // USLE rainfall erosion index today
    static inline thread_local float usle = 0.0f;  // USLE soil loss today, t/ha
    static inline thread_local float enratio = 0.0f;  // sediment enrichment ratio today
    static inline thread_local float bsprev = 0.0f;  // surface runoff lag store at day start, mm
    static inline thread_local float bssprev = 0.0f;  // lateral flow lag store at day start, mm
    static inline thread_local float sedprev = 0.0f;  // sediment lag store at day start, t
    static inline thread_local float qtile = 0.0f;  // tile flow today, mm
    static inline thread_local float gwseep = 0.0f;  // shallow to deep aquifer today, mm
    static inline thread_local float revapday = 0.0f;  // revap today, mm (bank evaporation during a route command, m3)

    // --- current HRU: percolation, cracks, tiles
    static inline thread_local float sepday = 0.0f;  // percolation out of the layer at hand, mm
    static inline thread_local float latlyr = 0.0f;  // lateral flow out of the layer at hand, mm
    static inline thread_local float lyrtile = 0.0f;  // tile flow out of the layer at hand, mm
    float lyrtilex = 0.0f;  // per-layer tile value (unused)
    static inline thread_local float sw_excess = 0.0f;  // layer water above field capacity, mm
    static inline thread_local float wt_shall = 0.0f;  // shallow water table, mm
    float wtabelo = 0.0f;  // water table elevation (never set)
    static inline thread_local float crk = 0.0f;  // crack flow taken by the last layer, mm
    static inline thread_local float sepcrk = 0.0f;  // crack flow passed below the profile, mm
    static inline thread_local float sepcrktot = 0.0f;  // water entering cracks today, mm
    static inline thread_local float voltot = 0.0f;  // crack volume of the profile, mm
    float volcrmin = 0.0f;  // smallest crack volume of a layer, mm

    // --- current HRU: nutrients and bacteria of the day
    static inline thread_local float hmntl = 0.0f;  // N mineralised from active humus today, kg N/ha
    static inline thread_local float hmptl = 0.0f;  // P mineralised from humus today, kg P/ha
    static inline thread_local float rmn2tl = 0.0f;  // N mineralised from fresh residue today, kg N/ha
    static inline thread_local float rmptl = 0.0f;  // P mineralised from fresh residue today, kg P/ha
    static inline thread_local float rwntl = 0.0f;  // N from active to stable organic pool today, kg N/ha
    static inline thread_local float wdntl = 0.0f;  // N lost by denitrification today, kg N/ha
    static inline thread_local float rmp1tl = 0.0f;  // P from solution to active mineral pool today, kg P/ha
    static inline thread_local float roctl = 0.0f;  // P from active to stable mineral pool today, kg P/ha
    static inline thread_local float no3pcp = 0.0f;  // nitrate added by rain today, kg N/ha
    static inline thread_local float bactlchp = 0.0f;  // persistent bacteria leached today, count/ha
    static inline thread_local float bactlchlp = 0.0f;  // less persistent bacteria leached today, count/ha
    static inline thread_local float bactrop = 0.0f;  // persistent bacteria in runoff solution today, count/ha
    static inline thread_local float bactrolp = 0.0f;  // less persistent bacteria in runoff solution today, count/ha
    static inline thread_local float bactsedp = 0.0f;  // persistent bacteria on runoff sediment today, count/ha
    static inline thread_local float bactsedlp = 0.0f;  // less persistent bacteria on runoff sediment today, count/ha

    // --- basin sums of the land phase
    float wshd_raino3 = 0.0f;  // basin sum: nitrate in rain, kg N/ha
    float wshd_hmn = 0.0f;  // basin sum: N mineralised from active humus, kg N/ha
    float wshd_rwn = 0.0f;  // basin sum: N active to stable organic, kg N/ha
    float wshd_hmp = 0.0f;  // basin sum: P mineralised from humus, kg P/ha
    float wshd_rmn = 0.0f;  // basin sum: N mineralised from fresh residue, kg N/ha
    float wshd_rmp = 0.0f;  // basin sum: P mineralised from fresh residue, kg P/ha
    float wshd_nitn = 0.0f;  // basin sum: ammonium nitrified, kg N/ha
    float wshd_voln = 0.0f;  // basin sum: ammonia volatilised, kg N/ha
    float wshd_dnit = 0.0f;  // basin sum: denitrification, kg N/ha
    float wshd_pal = 0.0f;  // basin sum: P between solution and active mineral pools, kg P/ha
    float wshd_pas = 0.0f;  // basin sum: P between active and stable mineral pools, kg P/ha
    float wshd_plch = 0.0f;  // basin sum: P leached below the profile, kg P/ha
    float wshd_ptile = 0.0f;  // basin sum: P in tile flow, kg P/ha
    float sno3up = 0.0f;  // basin sum: nitrate moved up with soil evaporation, kg N/ha
    float basno3f = 0.0f;  // final soil nitrate of the watershed, kg N/ha
    float basorgnf = 0.0f;  // final soil organic nitrogen of the watershed, kg N/ha
    float basminpf = 0.0f;  // final soil mineral phosphorus of the watershed, kg P/ha
    float basorgpf = 0.0f;  // final soil organic phosphorus of the watershed, kg P/ha
    float sdiegropq = 0.0f;  // basin sum: persistent bacteria lost from soil solution, count/ha
    float sdiegrolpq = 0.0f;  // basin sum: less persistent bacteria lost from soil solution, count/ha
    float sdiegrops = 0.0f;  // basin sum: sorbed persistent bacteria lost, count/ha
    float sdiegrolps = 0.0f;  // basin sum: sorbed less persistent bacteria lost, count/ha
    float sbactrop = 0.0f;  // basin sum: persistent bacteria in runoff, count/ha
    float sbactrolp = 0.0f;  // basin sum: less persistent bacteria in runoff, count/ha
    float sbactsedp = 0.0f;  // basin sum: persistent bacteria on sediment, count/ha
    float sbactsedlp = 0.0f;  // basin sum: less persistent bacteria on sediment, count/ha
    float sbactlchp = 0.0f;  // basin sum: persistent bacteria leached, count/ha
    float sbactlchlp = 0.0f;  // basin sum: less persistent bacteria leached, count/ha
    float wshd_sepmm = 0.0f;  // basin sum: septic effluent, mm
    float wshd_sepno3 = 0.0f;  // basin sum: nitrate in septic effluent, kg N/ha
    float wshd_sepnh3 = 0.0f;  // basin sum: ammonium in septic effluent, kg N/ha
    float wshd_seporgn = 0.0f;  // basin sum: organic N in septic effluent, kg N/ha
    float wshd_sepfon = 0.0f;  // basin sum: fresh organic N in septic effluent, kg N/ha
    float wshd_seporgp = 0.0f;  // basin sum: organic P in septic effluent, kg P/ha
    float wshd_sepfop = 0.0f;  // basin sum: fresh organic P in septic effluent, kg P/ha
    float wshd_sepsolp = 0.0f;  // basin sum: soluble P in septic effluent, kg P/ha
    float wshd_sepbod = 0.0f;  // basin sum: BOD in septic effluent, kg/ha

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
