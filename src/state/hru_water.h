// HRU daily water, sediment and nutrient state.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct HruWaterState {
    // --- weather and generator memory
    Array1<float> dayl;  // day length, h
    Array1<float> hru_ra;  // solar radiation today, MJ/m2
    Array1<float> hru_rmx;  // largest possible solar radiation today, MJ/m2
    Array1<int> npcp;  // wet-dry state of the rain chain (2 wet)
    Array1<float> rhd;  // relative humidity today, fraction
    Array1<float> rnd2;  // last uniform draw of stream 2
    Array1<float> rnd3;  // last uniform draw of stream 3
    Array1<float> rnd8;  // last uniform draw of stream 8
    Array1<float> rnd9;  // last uniform draw of stream 9
    Array1<float> snotmp;  // snow pack temperature, deg C
    Array1<float> subp;  // precipitation today, mm
    Array1<float> tmn;  // lowest air temperature today, deg C
    Array1<float> tmpav;  // mean air temperature today, deg C (by HRU, or by reach)
    Array1<float> tmp_hi;  // highest temperature held for the hourly curve, deg C
    Array1<float> tmp_lo;  // lowest temperature held for the hourly curve, deg C
    Array1<float> tmpavp;  // mean air temperature of the last day, deg C
    Array1<float> tmx;  // highest air temperature today, deg C
    Array1<float> u10;  // wind speed today
    Array2<float> wgncur;  // today's weather generator residuals (variable, HRU)
    Array2<float> wgnold;  // yesterday's weather generator residuals (variable, HRU)
    Array2<int> rndseed;  // seed of each random stream (stream, HRU)
    Array2<float> pcpband;  // precipitation today by elevation band, mm (band, HRU)
    Array2<float> snotmpeb;  // snow pack temperature by elevation band, deg C (band, HRU)
    Array2<float> tavband;  // mean air temperature today by elevation band, deg C (band, HRU)
    Array2<float> tmnband;  // lowest air temperature today by elevation band, deg C (band, HRU)
    Array2<float> tmxband;  // highest air temperature today by elevation band, deg C (band, HRU)
#ifndef ZELK_EARLY_VARIANT
    Array2<float> tmpav_laghru;  // mean air temperature of the last 30 days, deg C (days back, HRU)
#endif

    // --- water balance
    Array1<float> gwq_ru;  // water from upslope units infiltrated today, mm
    Array1<float> qird;  // surface runoff from irrigation, mm
    Array1<float> wat_tbl;  // perched water table depth, m
    Array1<float> sol_swpwt;  // profile water at the last water-table update, mm
    Array1<float> aird;  // irrigation applied today, mm
    Array1<float> canstor;  // water in the canopy, mm
    Array1<float> cn3;  // curve number, moisture condition III
    Array1<float> cnday;  // curve number today
    Array1<float> deepirr;  // irrigation from the deep aquifer today, mm
    Array1<float> gw_q;  // shallow groundwater flow to the stream today, mm
    Array1<float> gw_qdeep;  // deep groundwater flow to the stream today, mm
    Array1<float> latq;  // lateral flow to the stream today, mm
    Array1<float> newrti;  // Green and Ampt infiltration carried from yesterday
    Array1<float> ovrlnd;  // overland flow from upslope, mm
    Array1<float> qdr;  // water yield today, mm
    Array1<float> qdayout;  // surface runoff reaching the stream today, mm
    Array1<float> rchrg;  // aquifer recharge today, mm
    Array1<float> sci;  // retention parameter of the plant ET curve number method, mm
    Array1<float> sepbtm;  // percolation below the profile today, mm
    Array1<float> shallirr;  // irrigation from the shallow aquifer today, mm
    Array1<float> rchrg_src;  // water-use return to the shallow aquifer today, mm
    Array1<float> smx;  // largest retention parameter, mm
    Array1<float> sol_cnsw;  // profile water for today's curve number, mm
    Array1<float> sol_sw;  // water in the profile, mm
    Array1<float> stmaxd;  // largest depressional storage today, mm
    Array1<float> surfq;  // surface runoff made today, mm
    Array1<int> swtrg;  // 1 after a day of more than 12 mm of rain
    Array1<float> wtab;  // climatic water-table depth, m
    Array1<float> wtab_mn;  // shallowest water-table depth, m (unused)
    Array1<float> wtab_mx;  // deepest water-table depth, m (unused)
    Array2<float> bss;  // lateral and tile flow lag stores (kind, HRU)
    Array2<float> wrt;  // retention curve coefficients (coefficient, HRU)
    Array2<float> surf_bs;  // surface runoff lag store (kind, HRU)
    Array2<float> rfqeo_30d;  // rain less runoff less PET, last 30 days, mm (day, HRU)
    Array2<float> eo_30d;  // PET of the last 30 days, mm (day, HRU)

    // --- erosion and sediment
    Array1<float> ranrns_hru;  // surface random roughness, mm
    Array1<float> cklsp;  // combined factor of the sediment yield equation
    Array1<float> cumei;  // rainfall energy since tillage, to yesterday
    Array1<float> cumeira;  // rainfall energy since tillage, with today
    Array1<float> cumrt;  // rain since tillage, to yesterday, mm
    Array1<float> cumrai;  // rain since tillage, with today, mm
    Array1<float> sedyld;  // sediment yield today, t
    Array1<float> sanyld;  // sand yield today, t
    Array1<float> silyld;  // silt yield today, t
    Array1<float> clayld;  // clay yield today, t
    Array1<float> sagyld;  // small aggregate yield today, t
    Array1<float> lagyld;  // large aggregate yield today, t
    Array1<int> itill;  // 1: depressional storage keeps adding rain since tillage
    Array1<float> usle_cfac;  // cover and management factor today
    Array1<float> usle_eifac;  // rainfall erosivity today

    // --- nutrients, pesticides, bacteria
    Array1<float> alph_e;  // lag factor of tile flow nitrate
    Array1<float> co_p;  // lagged nitrate concentration of tile flow
    Array1<float> percp;  // soluble P leached below the profile today (unused), kg P/ha
    Array1<float> sol_sumno3;  // nitrate and ammonium in the profile, kg N/ha
    Array1<float> sol_sumsolp;  // soluble P in the profile, kg P/ha
    Array1<float> bactlp_plt;  // less persistent bacteria on foliage, count/ha
    Array1<float> bactlpq;  // less persistent bacteria in soil solution, count/ha
    Array1<float> bactlps;  // sorbed less persistent bacteria, count/ha
    Array1<float> bactp_plt;  // persistent bacteria on foliage, count/ha
    Array1<float> bactpq;  // persistent bacteria in soil solution, count/ha
    Array1<float> bactps;  // sorbed persistent bacteria, count/ha
    Array1<float> latno3;  // nitrate in lateral flow today, kg N/ha
    Array1<float> minpgw;  // soluble P in groundwater flow today, kg P/ha
    Array1<float> no3gw;  // nitrate in groundwater flow today, kg N/ha
    Array1<float> percn;  // nitrate leached below the profile today, kg N/ha
    Array1<float> rchrg_n;  // nitrate in today's recharge, kg N/ha
    Array1<float> sedminpa;  // active mineral P on sediment today, kg P/ha
    Array1<float> sedminps;  // stable mineral P on sediment today, kg P/ha
    Array1<float> sedorgn;  // organic N on sediment today, kg N/ha
    Array1<float> sedorgp;  // organic P on sediment today, kg P/ha
    Array1<float> surqno3;  // nitrate in surface runoff today, kg N/ha
    Array1<float> surqsolp;  // soluble P in surface runoff today, kg P/ha
    Array1<float> tileno3;  // nitrate in tile flow today, kg N/ha
    Array2<float> pst_sed;  // sorbed pesticide leaving today, kg/ha (pesticide, HRU)
    Array2<float> pst_surq;  // dissolved pesticide leaving in runoff today, kg/ha (pesticide, HRU)
    Array2<float> zdb;  // pesticide partition divisor of the top layer (pesticide, HRU)
    Array3<float> pst_lag;  // pesticide in the lag stores, kg/ha (pesticide, store, HRU)

    // --- carbon and tillage effect
    Array1<float> sedc_d;  // carbon on sediment today, kg C/ha
    Array1<float> surfqc_d;  // carbon in surface runoff today, kg C/ha
    Array1<float> latc_d;  // carbon in lateral flow today, kg C/ha
    Array1<float> percc_d;  // carbon leached below the profile today, kg C/ha
    Array1<float> foc_d;  // carbon output term (never set), kg C/ha
    Array1<float> nppc_d;  // carbon of net primary production today, kg C/ha
    Array1<float> rsdc_d;  // carbon added to residue today, kg C/ha
    Array1<float> grainc_d;  // carbon removed in yield today, kg C/ha
    Array1<float> stoverc_d;  // carbon in stover left today, kg C/ha
    Array1<float> emitc_d;  // carbon emitted today, kg C/ha
    Array1<float> rspc_d;  // carbon respired today, kg C/ha
    Array1<int> tillage_switch;  // 1 for 30 days after tillage
    Array1<float> tillage_depth;  // depth of the last tillage, mm
    Array1<int> tillage_days;  // days since the last tillage
    Array1<float> tillage_factor;  // decomposition multiplier after tillage

    // --- water quality of the yield
    Array1<float> cbodu;  // carbonaceous BOD of the water yield, mg/L
    Array1<float> chl_a;  // chlorophyll a of the water yield, ug/L
    Array1<float> doxq;  // dissolved oxygen of the water yield, mg/L

    // Creates the arrays of this group with their bounds.
    void allocate(ArrayMaker& make, const Extents& e);

    // Calls v(name, member) for every array of this group.
    template <class V>
    void visit_arrays(V&& v) {
        v("dayl", dayl);
        v("hru_ra", hru_ra);
        v("hru_rmx", hru_rmx);
        v("npcp", npcp);
        v("rhd", rhd);
        v("rnd2", rnd2);
        v("rnd3", rnd3);
        v("rnd8", rnd8);
        v("rnd9", rnd9);
        v("snotmp", snotmp);
        v("subp", subp);
        v("tmn", tmn);
        v("tmpav", tmpav);
        v("tmp_hi", tmp_hi);
        v("tmp_lo", tmp_lo);
        v("tmpavp", tmpavp);
        v("tmx", tmx);
        v("u10", u10);
        v("wgncur", wgncur);
        v("wgnold", wgnold);
        v("rndseed", rndseed);
        v("pcpband", pcpband);
        v("snotmpeb", snotmpeb);
        v("tavband", tavband);
        v("tmnband", tmnband);
        v("tmxband", tmxband);
#ifndef ZELK_EARLY_VARIANT
        v("tmpav_laghru", tmpav_laghru);
#endif
        v("gwq_ru", gwq_ru);
        v("qird", qird);
        v("wat_tbl", wat_tbl);
        v("sol_swpwt", sol_swpwt);
        v("aird", aird);
        v("canstor", canstor);
        v("cn3", cn3);
        v("cnday", cnday);
        v("deepirr", deepirr);
        v("gw_q", gw_q);
        v("gw_qdeep", gw_qdeep);
        v("latq", latq);
        v("newrti", newrti);
        v("ovrlnd", ovrlnd);
        v("qdr", qdr);
        v("qdayout", qdayout);
        v("rchrg", rchrg);
        v("sci", sci);
        v("sepbtm", sepbtm);
        v("shallirr", shallirr);
        v("rchrg_src", rchrg_src);
        v("smx", smx);
        v("sol_cnsw", sol_cnsw);
        v("sol_sw", sol_sw);
        v("stmaxd", stmaxd);
        v("surfq", surfq);
        v("swtrg", swtrg);
        v("wtab", wtab);
        v("wtab_mn", wtab_mn);
        v("wtab_mx", wtab_mx);
        v("bss", bss);
        v("wrt", wrt);
        v("surf_bs", surf_bs);
        v("rfqeo_30d", rfqeo_30d);
        v("eo_30d", eo_30d);
        v("ranrns_hru", ranrns_hru);
        v("cklsp", cklsp);
        v("cumei", cumei);
        v("cumeira", cumeira);
        v("cumrt", cumrt);
        v("cumrai", cumrai);
        v("sedyld", sedyld);
        v("sanyld", sanyld);
        v("silyld", silyld);
        v("clayld", clayld);
        v("sagyld", sagyld);
        v("lagyld", lagyld);
        v("itill", itill);
        v("usle_cfac", usle_cfac);
        v("usle_eifac", usle_eifac);
        v("alph_e", alph_e);
        v("co_p", co_p);
        v("percp", percp);
        v("sol_sumno3", sol_sumno3);
        v("sol_sumsolp", sol_sumsolp);
        v("bactlp_plt", bactlp_plt);
        v("bactlpq", bactlpq);
        v("bactlps", bactlps);
        v("bactp_plt", bactp_plt);
        v("bactpq", bactpq);
        v("bactps", bactps);
        v("latno3", latno3);
        v("minpgw", minpgw);
        v("no3gw", no3gw);
        v("percn", percn);
        v("rchrg_n", rchrg_n);
        v("sedminpa", sedminpa);
        v("sedminps", sedminps);
        v("sedorgn", sedorgn);
        v("sedorgp", sedorgp);
        v("surqno3", surqno3);
        v("surqsolp", surqsolp);
        v("tileno3", tileno3);
        v("pst_sed", pst_sed);
        v("pst_surq", pst_surq);
        v("zdb", zdb);
        v("pst_lag", pst_lag);
        v("sedc_d", sedc_d);
        v("surfqc_d", surfqc_d);
        v("latc_d", latc_d);
        v("percc_d", percc_d);
        v("foc_d", foc_d);
        v("nppc_d", nppc_d);
        v("rsdc_d", rsdc_d);
        v("grainc_d", grainc_d);
        v("stoverc_d", stoverc_d);
        v("emitc_d", emitc_d);
        v("rspc_d", rspc_d);
        v("tillage_switch", tillage_switch);
        v("tillage_depth", tillage_depth);
        v("tillage_days", tillage_days);
        v("tillage_factor", tillage_factor);
        v("cbodu", cbodu);
        v("chl_a", chl_a);
        v("doxq", doxq);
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
