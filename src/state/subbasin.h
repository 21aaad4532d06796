// Subbasin arrays, indexed by subbasin number.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct SubbasinArrays {

    // --- Subbasin description and values derived at start-up
    Array1<int> ils2flag;  // 1 when at least one HRU of the subbasin has a non-zero landscape-routing flag
    Array1<float> cncoef_sub;  // Weighting coefficient of the daily update of the retention index
    Array1<float> co2;  // Carbon dioxide concentration of the air, ppmv
    Array1<int> fcst_reg;  // Forecast region of the subbasin
    Array1<float> harg_petco;  // Coefficient of the Hargreaves potential evapotranspiration method
    Array1<int> hru1;  // Number of the subbasin's first HRU
    Array1<int> hrutot;  // Number of HRUs in the subbasin
    Array1<int> ihgage;  // Number of the relative humidity gauge
    Array1<int> irgage;  // Number of the precipitation gauge
    Array1<int> isgage;  // Number of the solar radiation gauge that supplies the subbasin's measured radiation
    Array1<int> itb;  // Number of ordinates of the subbasin's unit hydrograph, in sub-daily steps
    Array1<int> itgage;  // Number of the temperature gauge
    Array1<int> iwgage;  // Number of the wind speed gauge that supplies the subbasin's measured wind speed
    Array1<float> sub_elev;  // Mean elevation of the subbasin, m
    Array1<float> sub_fr;  // Fraction of the watershed area in the subbasin
    Array1<float> sub_km;  // Area of the subbasin, km2
    Array1<float> sub_lat;  // Latitude of the subbasin, degrees, negative in the southern hemisphere
    Array1<float> sub_tc;  // Time of concentration of the subbasin, h
    Array1<float> subfr_nowtr;  // Fraction of the subbasin area in HRUs whose plant has a radiation-use efficiency above ...
    Array1<int> subgis;  // GIS number of the subbasin
    Array1<float> dratio;  // Sediment delivery ratio of the subbasin
    Array1<float> sub_cn2;  // Area-weighted curve number of the subbasin
    Array1<int> sub_hru;  // Number of the subbasin's first HRU found after all input

    // --- Atmospheric deposition of nitrogen
    Array1<float> drydep_no3;  // Nitrate dry deposition on the subbasin, kg N/ha per year
    Array1<float> drydep_nh4;  // Ammonium dry deposition, kg N/ha per year
    Array2<float> rcn_mo;  // Nitrate concentration in rainfall by month of the deposition record, mg N/L; with ...
    Array2<float> rammo_mo;  // Ammonium concentration in rainfall by month of the deposition record, mg N/L; the ...
    Array2<float> drydep_no3_mo;  // Nitrate dry deposition by month of the deposition record, kg N/ha in the month
    Array2<float> drydep_nh4_mo;  // Ammonium dry deposition by month of the deposition record, kg N/ha in the month
    Array1<float> rcn_d;  // Today's nitrate concentration in rainfall at deposition station m, mg N/L; with ...
    Array1<float> rammo_d;  // Today's ammonium concentration in rainfall at station m, mg N/L; first value of the ...
    Array1<float> drydep_no3_d;  // Today's nitrate dry deposition at station m, kg N/ha
    Array1<float> drydep_nh4_d;  // Today's ammonium dry deposition at station m, kg N/ha
    Array1<float> rammo_sub;  // Ammonium concentration in rainfall on the subbasin, mg N/L; with iatmodep 0, first ...
    Array1<float> rcn_sub;  // Nitrate concentration in rainfall on the subbasin, mg N/L; with iatmodep 0, second ...

    // --- Day sums of the subbasin
    Array1<float> sub_bactlp;  // Less persistent bacteria leaving the subbasin's HRUs today, count/ha
    Array1<float> sub_bactp;  // Persistent bacteria leaving the subbasin's HRUs today, count/ha
    Array1<float> sub_bd;  // Area-weighted bulk density of the first soil layer, Mg/m3
    Array1<float> sub_cbod;  // Carbonaceous biochemical oxygen demand of the subbasin's surface runoff today, kg
    Array1<float> sub_chl;  // Chlorophyll-a in the subbasin's surface runoff today, kg
    Array1<float> sub_dsan;  // Sand in the sediment yield of the subbasin today, metric tons
    Array1<float> sub_dsil;  // Silt in the sediment yield today, metric tons
    Array1<float> sub_dcla;  // Clay in the sediment yield today, metric tons
    Array1<float> sub_dsag;  // Small aggregates in the sediment yield today, metric tons
    Array1<float> sub_dlag;  // Large aggregates in the sediment yield today, metric tons
    Array1<float> sub_dox;  // Dissolved oxygen carried by the subbasin's water yield today, kg
    Array1<float> sub_etday;  // Area-weighted actual evapotranspiration today, mm
    Array1<float> sub_gwno3;  // Area-weighted nitrate in groundwater flow today, kg N/ha
    Array1<float> sub_gwsolp;  // Area-weighted soluble phosphorus in groundwater flow today, kg P/ha
    Array1<float> sub_gwq;  // Area-weighted groundwater flow from the shallow aquifer today, mm
    Array1<float> sub_gwq_d;  // Area-weighted groundwater flow from the deep aquifer today, mm
    Array1<float> sub_latq;  // Area-weighted lateral flow today, mm
    Array1<float> sub_tileq;  // Tile-flow component of the subbasin's outflow today, mm
    Array1<float> sub_latno3;  // Area-weighted nitrate in lateral flow today, kg N/ha
    Array1<float> sub_minpa;  // Area-weighted active mineral phosphorus of the first soil layer, kg P/ha
    Array1<float> sub_minps;  // Area-weighted stable mineral phosphorus of the first soil layer, kg P/ha
    Array1<float> sub_no3;  // Area-weighted nitrate in surface runoff today, kg N/ha
    Array1<float> sub_orgn;  // Organic nitrogen of the first soil layer summed over the subbasin's HRUs, each ...
    Array1<float> sub_orgp;  // Organic phosphorus of the first soil layer
    Array1<float> sub_precip;  // Area-weighted water reaching the soil surface today, mm
    Array1<float> sub_qd;  // Area-weighted surface runoff reaching the main channel today, mm
    Array1<float> sub_sedpa;  // Area-weighted active mineral phosphorus carried by sediment today, kg P/ha
    Array1<float> sub_sedps;  // Area-weighted stable mineral phosphorus carried by sediment today, kg P/ha
    Array1<float> sub_sedy;  // Sediment yield of the subbasin today, metric tons
    Array1<float> sub_sep;  // Area-weighted percolation out of the soil profile today, mm
    Array1<float> sub_tileno3;  // Area-weighted nitrate in tile flow today, kg N/ha
    Array1<float> sub_snom;  // Area-weighted snowmelt today, mm
    Array1<float> sub_solp;  // Area-weighted soluble phosphorus in surface runoff today, kg P/ha
    Array1<float> sub_solpst;  // Routed pesticide
    Array1<float> sub_sorpst;  // Routed pesticide sorbed to sediment leaving the subbasin's HRUs today, mg
    Array1<float> sub_subp;  // Area-weighted precipitation on the subbasin today, mm
    Array1<float> sub_sumfc;  // Area-weighted water the soil profiles hold at field capacity, mm
    Array1<float> sub_surfq;  // Area-weighted surface runoff generated today, mm
    Array1<float> sub_sw;  // Area-weighted soil water of the profiles, mm
    Array1<float> sub_tran;  // Area-weighted transmission losses in the tributary channels today, mm
    Array1<float> sub_wtmp;  // Temperature of the subbasin's outflow today, deg C. During the summing it accumulates ...
    Array1<float> sub_wyld;  // Area-weighted water yield today, mm
    Array1<float> sub_yorgn;  // Area-weighted organic nitrogen carried by sediment today, kg N/ha
    Array1<float> sub_yorgp;  // Area-weighted organic phosphorus carried by sediment today, kg P/ha
    Array1<float> wcklsp;  // Area-weighted combined factor of the sediment yield equation
    Array2<float> sub_pst;  // Pesticide of the subbasin's surface layer by pesticide in use

    // --- Stream temperature drivers
    Array1<int> wtmpset;  // Number of parameter sets
    Array2<float> tmpav_lag;  // Air temperature history of the subbasin, deg C
#ifndef ZELK_EARLY_VARIANT
    Array2<float> sdriver_lag;  // History of the stream-temperature heat driver sdriver kept by the subbasin summing, ...
#endif
#ifndef ZELK_EARLY_VARIANT
    Array1<float> sdriver;  // Heat driver of the stream temperature balance, MJ/m2 per day
#endif

    // Creates the arrays of this group with their bounds.
    void allocate(ArrayMaker& make, const Extents& e);

    // Calls v(name, member) for every array of this group.
    template <class V>
    void visit_arrays(V&& v) {
        v("ils2flag", ils2flag);
        v("cncoef_sub", cncoef_sub);
        v("co2", co2);
        v("fcst_reg", fcst_reg);
        v("harg_petco", harg_petco);
        v("hru1", hru1);
        v("hrutot", hrutot);
        v("ihgage", ihgage);
        v("irgage", irgage);
        v("isgage", isgage);
        v("itb", itb);
        v("itgage", itgage);
        v("iwgage", iwgage);
        v("sub_elev", sub_elev);
        v("sub_fr", sub_fr);
        v("sub_km", sub_km);
        v("sub_lat", sub_lat);
        v("sub_tc", sub_tc);
        v("subfr_nowtr", subfr_nowtr);
        v("subgis", subgis);
        v("dratio", dratio);
        v("sub_cn2", sub_cn2);
        v("sub_hru", sub_hru);
        v("drydep_no3", drydep_no3);
        v("drydep_nh4", drydep_nh4);
        v("rcn_mo", rcn_mo);
        v("rammo_mo", rammo_mo);
        v("drydep_no3_mo", drydep_no3_mo);
        v("drydep_nh4_mo", drydep_nh4_mo);
        v("rcn_d", rcn_d);
        v("rammo_d", rammo_d);
        v("drydep_no3_d", drydep_no3_d);
        v("drydep_nh4_d", drydep_nh4_d);
        v("rammo_sub", rammo_sub);
        v("rcn_sub", rcn_sub);
        v("sub_bactlp", sub_bactlp);
        v("sub_bactp", sub_bactp);
        v("sub_bd", sub_bd);
        v("sub_cbod", sub_cbod);
        v("sub_chl", sub_chl);
        v("sub_dsan", sub_dsan);
        v("sub_dsil", sub_dsil);
        v("sub_dcla", sub_dcla);
        v("sub_dsag", sub_dsag);
        v("sub_dlag", sub_dlag);
        v("sub_dox", sub_dox);
        v("sub_etday", sub_etday);
        v("sub_gwno3", sub_gwno3);
        v("sub_gwsolp", sub_gwsolp);
        v("sub_gwq", sub_gwq);
        v("sub_gwq_d", sub_gwq_d);
        v("sub_latq", sub_latq);
        v("sub_tileq", sub_tileq);
        v("sub_latno3", sub_latno3);
        v("sub_minpa", sub_minpa);
        v("sub_minps", sub_minps);
        v("sub_no3", sub_no3);
        v("sub_orgn", sub_orgn);
        v("sub_orgp", sub_orgp);
        v("sub_precip", sub_precip);
        v("sub_qd", sub_qd);
        v("sub_sedpa", sub_sedpa);
        v("sub_sedps", sub_sedps);
        v("sub_sedy", sub_sedy);
        v("sub_sep", sub_sep);
        v("sub_tileno3", sub_tileno3);
        v("sub_snom", sub_snom);
        v("sub_solp", sub_solp);
        v("sub_solpst", sub_solpst);
        v("sub_sorpst", sub_sorpst);
        v("sub_subp", sub_subp);
        v("sub_sumfc", sub_sumfc);
        v("sub_surfq", sub_surfq);
        v("sub_sw", sub_sw);
        v("sub_tran", sub_tran);
        v("sub_wtmp", sub_wtmp);
        v("sub_wyld", sub_wyld);
        v("sub_yorgn", sub_yorgn);
        v("sub_yorgp", sub_yorgp);
        v("wcklsp", wcklsp);
        v("sub_pst", sub_pst);
        v("wtmpset", wtmpset);
        v("tmpav_lag", tmpav_lag);
#ifndef ZELK_EARLY_VARIANT
        v("sdriver_lag", sdriver_lag);
#endif
#ifndef ZELK_EARLY_VARIANT
        v("sdriver", sdriver);
#endif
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
