// Subbasin arrays, indexed by subbasin number.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct SubbasinArrays {
    // --- description
    Array1<int> ils2flag;  // 1: some HRU of the subbasin uses landscape routing
    Array1<float> cncoef_sub;  // retention update coefficient of the plant ET curve number method
    Array1<float> co2;  // CO2 concentration, ppmv
    Array1<int> fcst_reg;  // forecast region
    Array1<float> harg_petco;  // Hargreaves coefficient
    Array1<int> hru1;  // first HRU of the subbasin
    Array1<int> hrutot;  // HRUs of the subbasin
    Array1<int> ihgage;  // relative humidity gauge
    Array1<int> irgage;  // precipitation gauge
    Array1<int> isgage;  // solar radiation gauge
    Array1<int> itb;  // unit hydrograph ordinates, steps
    Array1<int> itgage;  // temperature gauge
    Array1<int> iwgage;  // wind speed gauge
    Array1<float> sub_elev;  // mean elevation, m
    Array1<float> sub_fr;  // share of the watershed area
    Array1<float> sub_km;  // area, km2
    Array1<float> sub_lat;  // latitude, degrees
    Array1<float> sub_tc;  // time of concentration, h
    Array1<float> subfr_nowtr;  // share of the area that is not open water
    Array1<int> subgis;  // GIS number
    Array1<float> dratio;  // sediment delivery ratio
    Array1<float> sub_cn2;  // area-weighted curve number
    Array1<int> sub_hru;  // first HRU found for the subbasin (mhru + 1: none)
    Array1<float> sub_abstinit;  // initial abstraction still available in the subbasin, mm
    Array1<float> sub_petprev;  // potential ET of the subbasin the day before, mm

    // --- nitrogen deposition
    Array1<float> drydep_no3;  // yearly nitrate dry deposition, kg N/ha
    Array1<float> drydep_nh4;  // yearly ammonium dry deposition, kg N/ha
    Array2<float> rcn_mo;  // rain nitrate by month of the series, mg N/L (month, subbasin)
    Array2<float> rammo_mo;  // rain ammonium by month of the series, mg N/L (month, subbasin)
    Array2<float> drydep_no3_mo;  // nitrate dry deposition by month of the series, kg N/ha (month, subbasin)
    Array2<float> drydep_nh4_mo;  // ammonium dry deposition by month of the series, kg N/ha (month, subbasin)
    Array1<float> rcn_d;  // rain nitrate today by station, mg N/L
    Array1<float> rammo_d;  // rain ammonium today by station, mg N/L
    Array1<float> drydep_no3_d;  // nitrate dry deposition today by station, kg N/ha
    Array1<float> drydep_nh4_d;  // ammonium dry deposition today by station, kg N/ha
    Array1<float> rammo_sub;  // rain ammonium, mg N/L
    Array1<float> rcn_sub;  // rain nitrate, mg N/L

    // --- day sums over the HRUs
    Array1<float> sub_bactlp;  // less persistent bacteria leaving today, count/ha
    Array1<float> sub_bactp;  // persistent bacteria leaving today, count/ha
    Array1<float> sub_bd;  // bulk density of the top layer, Mg/m3
    Array1<float> sub_cbod;  // CBOD in runoff today, kg
    Array1<float> sub_chl;  // chlorophyll a in runoff today, kg
    Array1<float> sub_dsan;  // sand yield today, t
    Array1<float> sub_dsil;  // silt yield today, t
    Array1<float> sub_dcla;  // clay yield today, t
    Array1<float> sub_dsag;  // small aggregate yield today, t
    Array1<float> sub_dlag;  // large aggregate yield today, t
    Array1<float> sub_dox;  // dissolved oxygen in the water yield today, kg
    Array1<float> sub_etday;  // actual ET today, mm
    Array1<float> sub_gwno3;  // nitrate in groundwater flow today, kg N/ha
    Array1<float> sub_gwsolp;  // soluble P in groundwater flow today, kg P/ha
    Array1<float> sub_gwq;  // shallow groundwater flow today, mm
    Array1<float> sub_gwq_d;  // deep groundwater flow today, mm
    Array1<float> sub_latq;  // lateral flow today, mm
    Array1<float> sub_tileq;  // tile flow today, mm
    Array1<float> sub_latno3;  // nitrate in lateral flow today, kg N/ha
    Array1<float> sub_minpa;  // active mineral P of the top layer, kg P/ha
    Array1<float> sub_minps;  // stable mineral P of the top layer, kg P/ha
    Array1<float> sub_no3;  // nitrate in surface runoff today, kg N/ha
    Array1<float> sub_orgn;  // organic N of the top layer, kg N/ha
    Array1<float> sub_orgp;  // organic P of the top layer, kg P/ha
    Array1<float> sub_precip;  // water reaching the soil today, mm
    Array1<float> sub_qd;  // surface runoff to the channel today, mm
    Array1<float> sub_sedpa;  // active mineral P on sediment today, kg P/ha
    Array1<float> sub_sedps;  // stable mineral P on sediment today, kg P/ha
    Array1<float> sub_sedy;  // sediment yield today, t
    Array1<float> sub_sep;  // percolation below the profiles today, mm
    Array1<float> sub_tileno3;  // nitrate in tile flow today, kg N/ha
    Array1<float> sub_snom;  // snowmelt today, mm
    Array1<float> sub_solp;  // soluble P in surface runoff today, kg P/ha
    Array1<float> sub_solpst;  // routed pesticide in solution today, mg
    Array1<float> sub_sorpst;  // routed pesticide on sediment today, mg
    Array1<float> sub_subp;  // precipitation today, mm
    Array1<float> sub_sumfc;  // profile water at field capacity, mm
    Array1<float> sub_surfq;  // surface runoff made today, mm
    Array1<float> sub_sw;  // soil water, mm
    Array1<float> sub_tran;  // transmission losses today, mm
    Array1<float> sub_wtmp;  // outflow temperature today, deg C
    Array1<float> sub_wyld;  // water yield today, mm
    Array1<float> sub_yorgn;  // organic N on sediment today, kg N/ha
    Array1<float> sub_yorgp;  // organic P on sediment today, kg P/ha
    Array1<float> wcklsp;  // area-weighted sediment yield factor
    Array2<float> sub_pst;  // pesticide of the top layer, kg/ha (pesticide, subbasin)

    // --- stream temperature drivers
    Array1<int> wtmpset;  // stream temperature parameter sets (0: balance off)
    Array2<float> tmpav_lag;  // mean air temperature of the last 30 days, deg C (days back, subbasin)
#ifndef ZELK_EARLY_VARIANT
    Array2<float> sdriver_lag;  // heat driver of the last 30 days, MJ/m2/day (days back, subbasin)
#endif
#ifndef ZELK_EARLY_VARIANT
    Array1<float> sdriver;  // heat driver of the stream temperature balance, MJ/m2/day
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
        v("sub_abstinit", sub_abstinit);
        v("sub_petprev", sub_petprev);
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
