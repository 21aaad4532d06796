// HRU daily water, sediment and nutrient state.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct HruWaterState {

    // --- Weather of the day and memory of the weather generator
    Array1<float> dayl;  // Day length, hours
    Array1<float> hru_ra;  // Solar radiation of the day, MJ/m2
    Array1<float> hru_rmx;  // Maximum possible solar radiation of the day at the latitude of the HRU's subbasin, MJ/m2
    Array1<int> npcp;  // Wet-dry state of the day for the precipitation occurrence chain of the weather generator
    Array1<float> rhd;  // Relative humidity of the day, fraction
    Array1<float> rnd2;  // Last uniform number drawn from the random stream named by entry 2 of idg for the HRU; ...
    Array1<float> rnd3;  // Last uniform number drawn from the random stream named by entry 3 of idg for the HRU; ...
    Array1<float> rnd8;  // Last uniform number drawn from the random stream named by entry 8 of idg for the HRU; ...
    Array1<float> rnd9;  // Last uniform number drawn from the random stream named by entry 9 of idg for the HRU; ...
    Array1<float> snotmp;  // Snow pack temperature of the HRU, deg C
    Array1<float> subp;  // Precipitation of the day on the HRU, mm
    Array1<float> tmn;  // Minimum air temperature of the day, deg C.
    Array1<float> tmpav;  // Mean air temperature of the day, deg C.
    Array1<float> tmp_hi;  // Daily maximum temperature held for the hourly air-temperature curve
    Array1<float> tmp_lo;  // Daily minimum temperature held for the hourly air-temperature curve
    Array1<float> tmpavp;  // Mean air temperature of the HRU's last simulated day, deg C; stored when the HRU's day ...
    Array1<float> tmx;  // Maximum air temperature of the day, deg C.
    Array1<float> u10;  // Wind speed of the day, in the unit of the weather-generator wind statistics
    Array2<float> wgncur;  // Today's standardised residuals of the weather generator
    Array2<float> wgnold;  // The residuals of the previous day, same rows as wgncur
    Array2<int> rndseed;  // Current seed of each random stream of the HRU
    Array2<float> pcpband;  // Precipitation of the day on each elevation band of the HRU, mm
    Array2<float> snotmpeb;  // Snow pack temperature on each elevation band, deg C
    Array2<float> tavband;  // Mean air temperature of the day on each elevation band, deg C
    Array2<float> tmnband;  // Minimum air temperature of the day on each elevation band, deg C.
    Array2<float> tmxband;  // Maximum air temperature of the day on each elevation band, deg C.
#ifndef ZELK_EARLY_VARIANT
    Array2<float> tmpav_laghru;  // History of daily mean air temperature
#endif

    // --- Water balance of the day, runoff, lateral and groundwater state
    Array1<float> gwq_ru;  // Water routed into the HRU from an upslope unit by landscape routing and infiltrated, mm
    Array1<float> qird;  // Surface runoff caused by irrigation water, mm
    Array1<float> wat_tbl;  // Depth of the perched water table in the soil, m
    Array1<float> sol_swpwt;  // Profile soil water at the last update of the perched water table, mm
    Array1<float> aird;  // Irrigation water applied to the HRU today, mm
    Array1<float> canstor;  // Water held in the plant canopy, mm
    Array1<float> cn3;  // Curve number for wet antecedent conditions
    Array1<float> cnday;  // Curve number of the HRU for the day
    Array1<float> deepirr;  // Irrigation water taken from the HRU's deep aquifer today, mm
    Array1<float> gw_q;  // Groundwater flow from the shallow aquifer to the stream today, mm
    Array1<float> gw_qdeep;  // Groundwater flow from the deep aquifer to the stream today, mm
    Array1<float> latq;  // Lateral flow from the soil reaching the stream today, mm
    Array1<float> newrti;  // Infiltration value of the last sub-daily step of the previous day under the Green and ...
    Array1<float> ovrlnd;  // Overland flow entering the HRU from upslope, mm
    Array1<float> qdr;  // Total water yield of the HRU today, mm
    Array1<float> qdayout;  // Surface runoff of the HRU reaching the stream today
    Array1<float> rchrg;  // Recharge entering the aquifers today, mm
    Array1<float> sci;  // Retention parameter of the plant-evapotranspiration curve-number method, mm
    Array1<float> sepbtm;  // Percolation out of the bottom of the soil profile today, mm
    Array1<float> shallirr;  // Irrigation water taken from the HRU's shallow aquifer today, mm
    Array1<float> rchrg_src;  // Water returned to the HRU's shallow aquifer by water use today, mm
    Array1<float> smx;  // Maximum retention parameter of the curve-number method, mm
    Array1<float> sol_cnsw;  // Profile soil water used for the day's curve number, mm
    Array1<float> sol_sw;  // Water in the whole soil profile, mm
    Array1<float> stmaxd;  // Maximum depressional storage of the HRU for the day
    Array1<float> surfq;  // Surface runoff generated in the HRU today, mm
    Array1<int> swtrg;  // 1 when the previous day's rainfall exceeded 12 mm
    Array1<float> wtab;  // Climatic water-table depth, m
    Array1<float> wtab_mn;  // Shallowest water-table depth, m
    Array1<float> wtab_mx;  // Deepest water-table depth, m
    Array2<float> bss;  // Lateral and tile flow lag store
    Array2<float> wrt;  // The two shape coefficients of the retention curve of the curve-number method
    Array2<float> surf_bs;  // Surface runoff lag store
    Array2<float> rfqeo_30d;  // Precipitation minus runoff minus potential evapotranspiration of each of the last 30 ...
    Array2<float> eo_30d;  // Potential evapotranspiration of each of the last 30 days, mm

    // --- Erosion and sediment yield
    Array1<float> ranrns_hru;  // Random roughness of the soil surface, mm
    Array1<float> cklsp;  // Combined factor of the sediment yield equation
    Array1<float> cumei;  // Rainfall energy summed since the last tillage, up to the previous day
    Array1<float> cumeira;  // Rainfall energy summed since the last tillage, including today
    Array1<float> cumrt;  // Rainfall summed since the last tillage, up to the previous day, mm
    Array1<float> cumrai;  // Rainfall summed since the last tillage, including today, mm
    Array1<float> sedyld;  // Sediment yield of the HRU today, metric tons
    Array1<float> sanyld;  // Sand in the HRU's sediment yield today, metric tons
    Array1<float> silyld;  // Silt in the HRU's sediment yield today, metric tons
    Array1<float> clayld;  // Clay in the HRU's sediment yield today, metric tons
    Array1<float> sagyld;  // Small aggregates in the HRU's sediment yield today, metric tons
    Array1<float> lagyld;  // Large aggregates in the HRU's sediment yield today, metric tons
    Array1<int> itill;  // Switch of the depressional storage step
    Array1<float> usle_cfac;  // Cover and management factor of the erosion equation for the day
    Array1<float> usle_eifac;  // Rainfall erosivity index of the day

    // --- Nutrients, pesticides and bacteria
    Array1<float> alph_e;  // Lag factor exp(-1 /
    Array1<float> co_p;  // Lagged nitrate concentration used for the tile-flow nitrate when the tile drain lies ...
    Array1<float> percp;  // Soluble phosphorus leached out of the bottom soil layer today, kg P/ha
    Array1<float> sol_sumno3;  // Nitrate plus ammonium summed over the HRU's soil layers, kg N/ha
    Array1<float> sol_sumsolp;  // Soluble phosphorus summed over the HRU's soil layers, kg P/ha
    Array1<float> bactlp_plt;  // Less persistent bacteria on plant foliage
    Array1<float> bactlpq;  // Less persistent bacteria in the soil solution of the surface layer
    Array1<float> bactlps;  // Less persistent bacteria sorbed to soil particles of the surface layer
    Array1<float> bactp_plt;  // Persistent bacteria on plant foliage
    Array1<float> bactpq;  // Persistent bacteria in the soil solution of the surface layer
    Array1<float> bactps;  // Persistent bacteria sorbed to soil particles of the surface layer
    Array1<float> latno3;  // Nitrate carried by lateral flow today, kg N/ha
    Array1<float> minpgw;  // Soluble phosphorus carried by groundwater flow today, kg P/ha
    Array1<float> no3gw;  // Nitrate carried by groundwater flow to the stream today, kg N/ha
    Array1<float> percn;  // Nitrate leached past the bottom of the soil profile today, kg N/ha
    Array1<float> rchrg_n;  // Nitrate in the recharge reaching the shallow aquifer today, kg N/ha
    Array1<float> sedminpa;  // Active mineral phosphorus carried by sediment today, kg P/ha
    Array1<float> sedminps;  // Stable mineral phosphorus carried by sediment today, kg P/ha
    Array1<float> sedorgn;  // Organic nitrogen carried by sediment today, kg N/ha
    Array1<float> sedorgp;  // Organic phosphorus carried by sediment today, kg P/ha
    Array1<float> surqno3;  // Nitrate carried by surface runoff today, kg N/ha
    Array1<float> surqsolp;  // Soluble phosphorus carried by surface runoff today, kg P/ha
    Array1<float> tileno3;  // Nitrate carried by tile flow today, kg N/ha
    Array2<float> pst_sed;  // Pesticide k sorbed to the sediment leaving the HRU today, kg/ha
    Array2<float> pst_surq;  // Pesticide k dissolved in the surface runoff leaving the HRU today, kg/ha
    Array2<float> zdb;  // Partition divisor of pesticide k in the surface soil layer
    Array3<float> pst_lag;  // Pesticide held in the lag stores

    // --- Carbon fluxes of the day and tillage effect on decomposition
    Array1<float> sedc_d;  // Carbon carried by sediment today, kg C/ha
    Array1<float> surfqc_d;  // Carbon carried by surface runoff today
    Array1<float> latc_d;  // Carbon carried by lateral flow today
    Array1<float> percc_d;  // Carbon leached past the bottom of the soil profile today
    Array1<float> foc_d;  // Carbon term of the daily carbon output table
    Array1<float> nppc_d;  // Carbon of today's net primary production, kg C/ha
    Array1<float> rsdc_d;  // Carbon added to the residue today by harvest, kill, grazing and dormancy, kg C/ha
    Array1<float> grainc_d;  // Carbon removed in harvested yield today, kg C/ha
    Array1<float> stoverc_d;  // Carbon in stover left on the field by harvest-and-kill today, kg C/ha
    Array1<float> emitc_d;  // Carbon emitted today by burning and grazing, kg C/ha
    Array1<float> rspc_d;  // Carbon respired by decomposition, summed over the soil layers today
    Array1<int> tillage_switch;  // 1 from a tillage operation
    Array1<float> tillage_depth;  // Depth of the last tillage operation, mm
    Array1<int> tillage_days;  // Days since the last tillage while tillage_switch is 1
    Array1<float> tillage_factor;  // Decomposition multiplier after tillage

    // --- Water quality of the HRU's water yield
    Array1<float> cbodu;  // Carbonaceous biochemical oxygen demand of the HRU's water yield today, mg/L; 0 when ...
    Array1<float> chl_a;  // Chlorophyll-a concentration of the HRU's water yield today, micrograms/L; 0 when the ...
    Array1<float> doxq;  // Dissolved oxygen concentration of the HRU's water yield today, mg/L, at most the ...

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
