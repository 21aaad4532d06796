// HRU plant and management state.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct HruPlantState {
    // --- growth and stress
    Array1<float> strsw_sum;  // water stress days of the crop
    Array1<float> strstmp_sum;  // temperature stress days of the crop
    Array1<float> strsn_sum;  // nitrogen stress days of the crop
    Array1<float> strsp_sum;  // phosphorus stress days of the crop
    Array1<float> strsa_sum;  // aeration stress days of the crop
    Array1<float> hi_targ;  // target harvest index of the planting
    Array1<int> igrotree;  // 1: tree growth not limited by age
    Array1<float> cht;  // canopy height, m
    Array1<int> curyr_mat;  // tree age, years
    Array1<float> hvstiadj;  // harvest index adjusted for growth stage
    Array1<int> idorm;  // 1 while the plant is dormant
    Array1<float> bio_targ;  // target biomass of the planting, kg/ha
    Array1<float> laimxfr;  // share of the largest leaf area index reached
    Array1<float> nplnt;  // nitrogen taken up today, kg N/ha
    Array1<float> olai;  // leaf area index before senescence
    Array1<float> phuacc;  // share of heat units to maturity reached
    Array1<float> phubase;  // share of the year's heat units reached
    Array1<float> plantn;  // nitrogen in the plant, kg N/ha
    Array1<float> plantp;  // phosphorus in the plant, kg P/ha
    Array1<float> plt_et;  // actual ET over the late growth stage, mm
    Array1<float> plt_pet;  // potential ET over the late growth stage, mm
    Array1<float> pltfr_n;  // nitrogen share of the plant biomass
    Array1<float> pltfr_p;  // phosphorus share of the plant biomass
    Array1<float> pplnt;  // phosphorus taken up today, kg P/ha
    Array1<float> rwt;  // root share of the biomass
    Array1<float> strsa;  // aeration stress factor today (1: none)
    Array1<float> strsn;  // nitrogen stress factor today (1: none)
    Array1<float> strsp;  // phosphorus stress factor today (1: none)
    Array1<float> strstmp;  // temperature stress factor today (1: none)
    Array1<float> strsw;  // water stress factor today (1: none)
    Array1<float> stsol_rd;  // rooting depth at the last water uptake, mm

    // --- yields and totals
    Array2<float> bio_aahv;  // mean biomass per harvest of each rotation crop, kg/ha (crop, HRU)
    Array2<float> bio_hv;  // biomass harvested of each rotation crop, kg/ha (crop, HRU)
    Array2<int> ncrops;  // harvests of each rotation crop (crop, HRU)
    Array1<float> tnyld;  // nitrogen estimate of the last harvest, kg N/ha
    Array1<float> tnylda;  // mean nitrogen estimate over the years, kg N/ha
    Array2<float> yldkg;  // yield of each rotation crop, kg/ha (crop, HRU)
    Array2<float> yldn;  // mean yield per harvest of each rotation crop, kg/ha (crop, HRU)
    Array1<float> aairr;  // irrigation over the run, mm
    Array1<float> bio_aams;  // yearly biomass summed over the printed years, t/ha
    Array1<float> bio_yrms;  // biomass of this year, t/ha
    Array1<int> irn;  // irrigations over the run
    Array1<float> lai_aamx;  // yearly largest leaf area index summed over the printed years
    Array1<float> lai_yrmx;  // largest leaf area index of this year
    Array1<float> sumix;  // mixing efficiency summed this year
    Array1<float> yldaa;  // yearly yield summed over the printed years, t/ha
    Array1<float> yldanu;  // yield of this year, t/ha

    // --- schedule progress and counters
    Array1<float> biomix;  // biological mixing efficiency
    Array1<int> icr;  // current crop of the rotation
    Array1<int> ioper;  // current row of the practice schedule
    Array1<int> yr_skip;  // 1 while the schedule waits at an end-of-year row
    Array1<int> ncf;  // 1 plus the continuous fertilisation periods ended this year
    Array1<int> ncpest;  // 1 plus the continuous pesticide periods ended this year
    Array1<int> ncut;  // 1 plus the harvests done
    Array1<int> nfert;  // 1 plus the fertiliser operations this year
    Array1<int> ngr;  // 1 plus the grazing periods ended this year
    Array1<int> nirr;  // 1 plus the irrigations this year
    Array1<int> nop;  // current row of the management schedule
    Array1<int> nsweep;  // 1 plus the street sweepings this year
    Array1<int> ntil;  // 1 plus the tillage operations done

    // --- irrigation
    Array1<float> auto_wstr;  // automatic irrigation trigger (stress factor or deficit, mm)
    Array1<int> wstrs_id;  // automatic irrigation trigger: 1 plant demand, 2 soil deficit
    Array1<float> irr_asq;  // runoff share of automatic irrigation
    Array1<float> irr_mx;  // largest automatic irrigation, mm
    Array1<float> irrsq;  // runoff share of scheduled irrigation
    Array1<float> irr_eff;  // efficiency of automatic irrigation
    Array1<float> irrefm;  // efficiency of scheduled irrigation
    Array1<float> irrsalt;  // salt of the irrigation water (unused)
    Array1<int> irr_sc;  // water source of scheduled irrigation
    Array1<int> irr_no;  // source object of scheduled irrigation
    Array1<int> irr_sca;  // water source of automatic irrigation
    Array1<int> irr_noa;  // source object of automatic irrigation
    Array1<float> irramt;  // depth of scheduled irrigation, mm
    Array1<int> irr_flag;  // 1 on a day with scheduled irrigation
    Array1<int> irra_flag;  // 1 once automatic irrigation is set (unused)

    // --- fertilisation, grazing, continuous operations
    Array1<float> cfrt_id;  // fertiliser of the continuous fertilisation (a whole number held as a real)
    Array1<float> cfrt_kg;  // fertiliser per continuous application, kg/ha
    Array1<float> cpst_id;  // pesticide of the continuous application (a whole number held as a real)
    Array1<float> cpst_kg;  // pesticide per continuous application, kg/ha
    Array1<int> ifrt_freq;  // days between continuous fertilisations
    Array1<int> ipst_freq;  // days between continuous pesticide applications
    Array1<int> fert_days;  // days of the continuous fertilisation period
    Array1<int> pest_days;  // days of the continuous pesticide period
    Array1<int> nstress;  // automatic fertilisation amount rule
    Array1<float> bio_eat;  // biomass eaten per grazing day, kg/ha
    Array1<float> bio_trmp;  // biomass trampled per grazing day, kg/ha
    Array1<int> grz_days;  // days of the grazing period
    Array1<int> manure_id;  // fertiliser number of the grazing manure
    Array1<float> manure_kg;  // manure per grazing day, kg/ha
    Array1<float> afrt_surface;  // share of automatic fertiliser in the top 10 mm
    Array1<float> anano3;  // mineral N applied automatically this year, kg N/ha
    Array1<float> auto_eff;  // automatic fertilisation efficiency
    Array1<float> auto_nyr;  // largest automatic mineral N in a year, kg N/ha
    Array1<float> auto_napp;  // largest automatic mineral N per application, kg N/ha
    Array1<float> auto_nstrs;  // nitrogen stress that triggers automatic fertilisation
    Array1<int> iafrttyp;  // fertiliser number of automatic fertilisation
    Array1<int> icfrt;  // 1 while continuous fertilisation runs
    Array1<int> icpst;  // 1 while continuous pesticide application runs
    Array1<int> iday_fert;  // day counter of continuous fertilisation
    Array1<int> iday_pest;  // day counter of continuous pesticide application
    Array1<int> igrz;  // 1 while grazing runs
    Array1<int> ndeat;  // days of grazing done
    Array1<int> ndcfrt;  // days of continuous fertilisation done
    Array1<int> ndcpst;  // days of continuous pesticide application done
    Array1<float> tauton;  // N from automatic fertilisation this year, kg N/ha
    Array1<float> tautop;  // P from automatic fertilisation this year, kg P/ha
    Array1<float> tcfrtn;  // N from continuous fertilisation this year, kg N/ha
    Array1<float> tcfrtp;  // P from continuous fertilisation this year, kg P/ha
    Array1<float> tfertn;  // N from fertiliser operations this year, kg N/ha
    Array1<float> tfertp;  // P from fertiliser operations this year, kg P/ha
    Array1<float> tgrazn;  // N in grazing manure this year, kg N/ha
    Array1<float> tgrazp;  // P in grazing manure this year, kg P/ha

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
