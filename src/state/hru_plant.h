// HRU plant and management state.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct HruPlantState {

    // --- Plant growth and stress
    Array1<float> strsw_sum;  // Water stress days of the current crop
    Array1<float> strstmp_sum;  // Temperature stress days of the current crop
    Array1<float> strsn_sum;  // Nitrogen stress days of the current crop
    Array1<float> strsp_sum;  // Phosphorus stress days of the current crop
    Array1<float> strsa_sum;  // Aeration stress days of the current crop
    Array1<float> hi_targ;  // Target harvest index given by the planting operation
    Array1<int> igrotree;  // 1 once a planting operation on the HRU has named a tree age of 0
    Array1<float> cht;  // Canopy height of the plant
    Array1<int> curyr_mat;  // Age of the HRU's trees in years, from the planting operation
    Array1<float> hvstiadj;  // Harvest index adjusted for the growth stage
    Array1<int> idorm;  // 1 while the plant is dormant, else 0
    Array1<float> bio_targ;  // Target biomass given by the planting operation, kg/ha
    Array1<float> laimxfr;  // Fraction of the plant's maximum leaf area index given by the leaf development curve at ...
    Array1<float> nplnt;  // Nitrogen taken up by the plant today, kg N/ha
    Array1<float> olai;  // Leaf area index reached before leaf senescence
    Array1<float> phuacc;  // Fraction of the plant's potential heat units accumulated since planting
    Array1<float> phubase;  // Heat units accumulated since the start of the year as a fraction of the subbasin's ...
    Array1<float> plantn;  // Nitrogen in the plant biomass, kg N/ha
    Array1<float> plantp;  // Phosphorus in the plant biomass, kg P/ha
    Array1<float> plt_et;  // Actual evapotranspiration summed while phuacc lies between 0.5 and the start of leaf ...
    Array1<float> plt_pet;  // Potential evapotranspiration summed over the same days as plt_et, mm
    Array1<float> pltfr_n;  // Fraction of the plant biomass that is nitrogen
    Array1<float> pltfr_p;  // Fraction of the plant biomass that is phosphorus
    Array1<float> pplnt;  // Phosphorus taken up by the plant today, kg P/ha
    Array1<float> rwt;  // Fraction of the total biomass held in roots, falling linearly from the plant's ...
    Array1<float> strsa;  // Plant aeration stress factor of the day, 0 to 1
    Array1<float> strsn;  // Plant nitrogen stress factor of the day, 0 to 1
    Array1<float> strsp;  // Plant phosphorus stress factor of the day, 0 to 1
    Array1<float> strstmp;  // Plant temperature stress factor of the day, 0 to 1
    Array1<float> strsw;  // Plant water stress factor of the day, 0 to 1
    Array1<float> stsol_rd;  // Rooting depth of the plant at the last water-uptake step, mm

    // --- Yield, harvest and yearly and run totals
    Array2<float> bio_aahv;  // Average biomass of crop k of the rotation at one harvest or kill, kg/ha
    Array2<float> bio_hv;  // Biomass of crop k of the rotation at harvest or kill, summed over the harvests, kg/ha
    Array2<int> ncrops;  // Number of harvests or kills of crop k of the rotation
    Array1<float> tnyld;  // Nitrogen estimate set at each harvest
    Array1<float> tnylda;  // Running mean over the years of tnyld, updated at each year end
    Array2<float> yldkg;  // Yield of crop k of the rotation summed over its harvests, kg/ha
    Array2<float> yldn;  // Average yield of one harvest of crop k of the rotation, kg/ha
    Array1<float> aairr;  // Irrigation water applied summed over the run, mm
    Array1<float> bio_aams;  // Yearly biomass
    Array1<float> bio_yrms;  // Plant biomass summed this year at each harvest, kill and dormancy, t/ha
    Array1<int> irn;  // Number of irrigation applications summed over the run
    Array1<float> lai_aamx;  // Yearly maximum leaf area index
    Array1<float> lai_yrmx;  // Largest leaf area index reached this year
    Array1<float> sumix;  // Sum of the mixing efficiencies of this year's tillage and biological mixing
    Array1<float> yldaa;  // Yearly yield
    Array1<float> yldanu;  // Yield harvested this year, t/ha

    // --- Progress of the management schedule and operation counters
    Array1<float> biomix;  // Biological mixing efficiency of the HRU, from the HRU's management file
    Array1<int> icr;  // Number of the current crop of the HRU's rotation, at least 1
    Array1<int> ioper;  // Current row of the HRU's schedule of conservation-practice operations
    Array1<int> yr_skip;  // 1 while the HRU's schedule stands at an end-of-year row, so no further operation runs ...
    Array1<int> ncf;  // 1 plus the number of continuous fertilisation periods ended this year
    Array1<int> ncpest;  // 1 plus the number of continuous pesticide periods ended this year
    Array1<int> ncut;  // 1 plus the number of harvest operations done on the HRU
    Array1<int> nfert;  // 1 plus the number of fertiliser operations done this year
    Array1<int> ngr;  // 1 plus the number of grazing periods ended this year
    Array1<int> nirr;  // 1 plus the number of irrigation applications from a source this year
    Array1<int> nop;  // Current row of the HRU's management schedule
    Array1<int> nsweep;  // 1 plus the number of street sweepings this year
    Array1<int> ntil;  // 1 plus the number of tillage operations done on the HRU

    // --- Scheduled and automatic irrigation
    Array1<float> auto_wstr;  // Threshold that triggers automatic irrigation
    Array1<int> wstrs_id;  // Kind of the automatic irrigation trigger
    Array1<float> irr_asq;  // Fraction of automatic irrigation water that leaves as surface runoff
    Array1<float> irr_mx;  // Largest depth of one automatic irrigation, mm
    Array1<float> irrsq;  // Fraction of the scheduled irrigation water that leaves as surface runoff
    Array1<float> irr_eff;  // Efficiency of automatic irrigation
    Array1<float> irrefm;  // Efficiency of the scheduled irrigation
    Array1<float> irrsalt;  // Salt concentration of the scheduled irrigation water
    Array1<int> irr_sc;  // Source code of the scheduled irrigation operation's water
    Array1<int> irr_no;  // Number of the source object of the scheduled irrigation water
    Array1<int> irr_sca;  // Source code of the automatic irrigation water
    Array1<int> irr_noa;  // Number of the source object of the automatic irrigation water
    Array1<float> irramt;  // Depth of water applied by the scheduled irrigation operation, mm
    Array1<int> irr_flag;  // 1 on a day on which a scheduled irrigation operation has run, else 0
    Array1<int> irra_flag;  // 1 once an automatic irrigation operation has been read for the HRU; read by no process

    // --- Fertilisation, grazing and continuous operations
    Array1<float> cfrt_id;  // Fertiliser number of the continuous fertilisation
    Array1<float> cfrt_kg;  // Fertiliser applied by each continuous application, kg/ha
    Array1<float> cpst_id;  // Pesticide number of the continuous pesticide application
    Array1<float> cpst_kg;  // Pesticide applied by each continuous application, kg/ha
    Array1<int> ifrt_freq;  // Days between applications of the continuous fertilisation
    Array1<int> ipst_freq;  // Days between applications of the continuous pesticide operation
    Array1<int> fert_days;  // Number of days of the continuous fertilisation period, from the continuous ...
    Array1<int> pest_days;  // Number of days of the continuous pesticide period
    Array1<int> nstress;  // Amount rule of automatic fertilisation
    Array1<float> bio_eat;  // Dry biomass eaten by the animals each grazing day, kg/ha
    Array1<float> bio_trmp;  // Dry biomass trampled each grazing day, kg/ha
    Array1<int> grz_days;  // Number of days of the grazing period started by the last grazing operation
    Array1<int> manure_id;  // Fertiliser number of the manure deposited during grazing
    Array1<float> manure_kg;  // Dry manure deposited each grazing day, kg/ha
    Array1<float> afrt_surface;  // Fraction of automatic fertiliser applied to the top 10 mm of soil
    Array1<float> anano3;  // Mineral nitrogen applied by automatic fertilisation this year, kg N/ha
    Array1<float> auto_eff;  // Application efficiency of automatic fertilisation
    Array1<float> auto_nyr;  // Largest mineral nitrogen applied automatically in one year, kg N/ha
    Array1<float> auto_napp;  // Largest mineral nitrogen of one automatic application, kg N/ha
    Array1<float> auto_nstrs;  // Nitrogen stress factor below which automatic fertilisation applies fertiliser
    Array1<int> iafrttyp;  // Fertiliser number of automatic fertilisation
    Array1<int> icfrt;  // 1 while a continuous fertilisation period is running, else 0
    Array1<int> icpst;  // 1 while a continuous pesticide period is running, else 0
    Array1<int> iday_fert;  // Day counter of the continuous fertilisation
    Array1<int> iday_pest;  // Day counter of the continuous pesticide application
    Array1<int> igrz;  // 1 while a grazing period is running, else 0
    Array1<int> ndeat;  // Days of the current grazing period already done
    Array1<int> ndcfrt;  // Days of the current continuous fertilisation period, counted by the subbasin day sequencer
    Array1<int> ndcpst;  // Days of the current continuous pesticide period, counted by the subbasin day sequencer
    Array1<float> tauton;  // Nitrogen applied by automatic fertilisation this year, kg N/ha
    Array1<float> tautop;  // Phosphorus applied by automatic fertilisation this year, kg P/ha
    Array1<float> tcfrtn;  // Nitrogen applied by continuous fertilisation this year, kg N/ha
    Array1<float> tcfrtp;  // Phosphorus applied by continuous fertilisation this year, kg P/ha
    Array1<float> tfertn;  // Nitrogen applied by fertiliser operations this year, kg N/ha
    Array1<float> tfertp;  // Phosphorus applied by fertiliser operations this year, kg P/ha
    Array1<float> tgrazn;  // Nitrogen deposited in manure by grazing this year, kg N/ha
    Array1<float> tgrazp;  // Phosphorus deposited in manure by grazing this year, kg P/ha

    // Creates the arrays of this group with their bounds.
    void allocate(ArrayMaker& make, const Extents& e);

    // Calls v(name, member) for every array of this group.
    template <class V>
    void visit_arrays(V&& v) {
        v("strsw_sum", strsw_sum);
        v("strstmp_sum", strstmp_sum);
        v("strsn_sum", strsn_sum);
        v("strsp_sum", strsp_sum);
        v("strsa_sum", strsa_sum);
        v("hi_targ", hi_targ);
        v("igrotree", igrotree);
        v("cht", cht);
        v("curyr_mat", curyr_mat);
        v("hvstiadj", hvstiadj);
        v("idorm", idorm);
        v("bio_targ", bio_targ);
        v("laimxfr", laimxfr);
        v("nplnt", nplnt);
        v("olai", olai);
        v("phuacc", phuacc);
        v("phubase", phubase);
        v("plantn", plantn);
        v("plantp", plantp);
        v("plt_et", plt_et);
        v("plt_pet", plt_pet);
        v("pltfr_n", pltfr_n);
        v("pltfr_p", pltfr_p);
        v("pplnt", pplnt);
        v("rwt", rwt);
        v("strsa", strsa);
        v("strsn", strsn);
        v("strsp", strsp);
        v("strstmp", strstmp);
        v("strsw", strsw);
        v("stsol_rd", stsol_rd);
        v("bio_aahv", bio_aahv);
        v("bio_hv", bio_hv);
        v("ncrops", ncrops);
        v("tnyld", tnyld);
        v("tnylda", tnylda);
        v("yldkg", yldkg);
        v("yldn", yldn);
        v("aairr", aairr);
        v("bio_aams", bio_aams);
        v("bio_yrms", bio_yrms);
        v("irn", irn);
        v("lai_aamx", lai_aamx);
        v("lai_yrmx", lai_yrmx);
        v("sumix", sumix);
        v("yldaa", yldaa);
        v("yldanu", yldanu);
        v("biomix", biomix);
        v("icr", icr);
        v("ioper", ioper);
        v("yr_skip", yr_skip);
        v("ncf", ncf);
        v("ncpest", ncpest);
        v("ncut", ncut);
        v("nfert", nfert);
        v("ngr", ngr);
        v("nirr", nirr);
        v("nop", nop);
        v("nsweep", nsweep);
        v("ntil", ntil);
        v("auto_wstr", auto_wstr);
        v("wstrs_id", wstrs_id);
        v("irr_asq", irr_asq);
        v("irr_mx", irr_mx);
        v("irrsq", irrsq);
        v("irr_eff", irr_eff);
        v("irrefm", irrefm);
        v("irrsalt", irrsalt);
        v("irr_sc", irr_sc);
        v("irr_no", irr_no);
        v("irr_sca", irr_sca);
        v("irr_noa", irr_noa);
        v("irramt", irramt);
        v("irr_flag", irr_flag);
        v("irra_flag", irra_flag);
        v("cfrt_id", cfrt_id);
        v("cfrt_kg", cfrt_kg);
        v("cpst_id", cpst_id);
        v("cpst_kg", cpst_kg);
        v("ifrt_freq", ifrt_freq);
        v("ipst_freq", ipst_freq);
        v("fert_days", fert_days);
        v("pest_days", pest_days);
        v("nstress", nstress);
        v("bio_eat", bio_eat);
        v("bio_trmp", bio_trmp);
        v("grz_days", grz_days);
        v("manure_id", manure_id);
        v("manure_kg", manure_kg);
        v("afrt_surface", afrt_surface);
        v("anano3", anano3);
        v("auto_eff", auto_eff);
        v("auto_nyr", auto_nyr);
        v("auto_napp", auto_napp);
        v("auto_nstrs", auto_nstrs);
        v("iafrttyp", iafrttyp);
        v("icfrt", icfrt);
        v("icpst", icpst);
        v("iday_fert", iday_fert);
        v("iday_pest", iday_pest);
        v("igrz", igrz);
        v("ndeat", ndeat);
        v("ndcfrt", ndcfrt);
        v("ndcpst", ndcpst);
        v("tauton", tauton);
        v("tautop", tautop);
        v("tcfrtn", tcfrtn);
        v("tcfrtp", tcfrtp);
        v("tfertn", tfertn);
        v("tfertp", tfertp);
        v("tgrazn", tgrazn);
        v("tgrazp", tgrazp);
    }

    // Calls v(name, member) for every scalar of this group.
    template <class V>
    void visit_scalars(V&& v) {
        (void)v;
    }

    // Calls v(name, member) for every fixed-size table of this group.
    template <class V>
    void visit_tables(V&& v) {
        (void)v;
    }
};

}  // namespace zelk
