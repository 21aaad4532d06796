// Soil layer tables, (layer, HRU) unless stated.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct SoilLayers {
    // --- properties from the soil file
    Array2<float> sol_awc;  // available water capacity, mm/mm
    Array2<float> sol_bd;  // moist bulk density, Mg/m3
    Array2<float> sol_cbn;  // organic carbon, % of soil mass
    Array2<float> sol_clay;  // clay, %
    Array2<float> sol_ec;  // electrical conductivity (unused)
    Array2<float> sol_k;  // saturated conductivity, mm/h
    Array2<float> sol_rock;  // rock fragments, %
    Array2<float> sol_sand;  // sand, %
    Array2<float> sol_silt;  // silt, %
    Array2<float> sol_z;  // depth to the bottom of the layer, mm
    Array2<float> sol_n;  // organic nitrogen, % of soil mass
    Array2<float> sol_cal;  // calcium carbonate content
    Array2<float> sol_ph;  // soil pH

    // --- water properties and flows
    Array2<float> vwt;  // stored water to water-table depth factor
    Array2<float> conk;  // lateral saturated conductivity, mm/h
    Array2<float> sol_stpwt;  // layer water at the last water-table update, mm
    Array2<float> crdep;  // crack volume capacity, mm
    Array2<float> flat;  // lateral flow out of the layer today, mm
    Array2<float> sol_fc;  // water between wilting point and field capacity, mm
    Array2<float> sol_hk;  // percolation travel time, h
    Array2<float> sol_por;  // total porosity, fraction
    Array2<float> sol_prk;  // percolation out of the layer today, mm
    Array2<float> sol_st;  // water above wilting point, mm
    Array2<float> sol_tmp;  // soil temperature, deg C
    Array2<float> sol_ul;  // water between wilting point and saturation, mm
    Array2<float> sol_up;  // water content at field capacity, mm/mm
    Array2<float> sol_wp;  // water content at wilting point, mm/mm
    Array2<float> sol_wpmm;  // water at wilting point, mm
    Array2<float> volcr;  // crack volume, mm

    // --- nitrogen, phosphorus and residue
    Array2<float> conv_wt;  // soil mass, kg/ha (mg/kg times conv_wt/1e6 gives kg/ha)
    Array2<float> pperco_sub;  // phosphorus percolation coefficient
    Array2<float> sol_actp;  // active mineral P, kg P/ha
    Array2<float> sol_aorgn;  // active humic organic N, kg N/ha
    Array2<float> sol_fon;  // fresh organic N, kg N/ha
    Array2<float> sol_fop;  // fresh organic P, kg P/ha
    Array2<float> sol_hum;  // humus, kg/ha
    Array2<float> sol_nh3;  // ammonium, kg N/ha
    Array2<float> sol_no3;  // nitrate, kg N/ha
    Array2<float> sol_orgn;  // stable humic organic N, kg N/ha
    Array2<float> sol_orgp;  // humic organic P, kg P/ha
    Array2<float> sol_rsd;  // residue, kg/ha
    Array2<float> sol_solp;  // soluble mineral P, kg P/ha
    Array2<float> sol_stap;  // stable mineral P, kg P/ha
    Array2<float> sol_watp;  // a fifth of the soluble P after sorption (unused), kg P/ha
    Array2<int> a_days;  // days in a row of P sorption
    Array2<int> b_days;  // days in a row of P desorption
    Array2<float> psp_store;  // P availability index of the dynamic sorption model
    Array2<float> ssp_store;  // stable to active P ratio of the dynamic sorption model

    // --- carbon model 1
    Array2<float> tillagef;  // tillage factor on decomposition
    Array2<float> sol_mc;  // carbon of added organic matter, kg C/ha
    Array2<float> sol_mn;  // nitrogen of added organic matter, kg N/ha
    Array2<float> sol_mp;  // phosphorus of added organic matter, kg P/ha

    // --- carbon model 2
    Array2<float> sol_bmc;  // microbial biomass carbon, kg C/ha
    Array2<float> sol_bmn;  // microbial biomass nitrogen, kg N/ha
    Array2<float> sol_hsc;  // slow humus carbon, kg C/ha
    Array2<float> sol_hsn;  // slow humus nitrogen, kg N/ha
    Array2<float> sol_hpc;  // passive humus carbon, kg C/ha
    Array2<float> sol_hpn;  // passive humus nitrogen, kg N/ha
    Array2<float> sol_lm;  // metabolic litter, kg/ha
    Array2<float> sol_lmc;  // metabolic litter carbon, kg C/ha
    Array2<float> sol_lmn;  // metabolic litter nitrogen, kg N/ha
    Array2<float> sol_ls;  // structural litter, kg/ha
    Array2<float> sol_lsc;  // structural litter carbon, kg C/ha
    Array2<float> sol_lsn;  // structural litter nitrogen, kg N/ha
    Array2<float> sol_lsl;  // structural litter lignin, kg/ha
    Array2<float> sol_rnmn;  // net N mineralised today, kg N/ha
    Array2<float> sol_lslc;  // lignin carbon of structural litter, kg C/ha
    Array2<float> sol_lslnc;  // non-lignin carbon of structural litter, kg C/ha
    Array2<float> sol_rspc;  // carbon respired today, kg C/ha
    Array2<float> sol_woc;  // total organic carbon, kg C/ha
    Array2<float> sol_won;  // total organic nitrogen, kg N/ha
    Array2<float> sol_hp;  // starting passive humus carbon (unused), kg C/ha
    Array2<float> sol_hs;  // starting slow humus carbon (unused), kg C/ha
    Array2<float> sol_bm;  // starting microbial carbon (unused), kg C/ha
    Array2<float> sol_percc;  // carbon leaving with percolation today, kg C/ha
    Array2<float> sol_latc;  // carbon leaving with lateral flow today, kg C/ha

    // --- pesticides (pesticide, HRU, layer)
    Array3<float> sol_kp;  // pesticide partition coefficient (pesticide, HRU, layer)
    Array3<float> sol_pst;  // pesticide in the layer, kg/ha (pesticide, HRU, layer)

    // --- current HRU, by layer
    Array1<float> wnan;  // layer thickness below the water table, mm
    static inline thread_local Array1<float> rtfr;  // share of the roots in each layer

    // Creates the arrays of this group with their bounds.
    void allocate(ArrayMaker& make, const Extents& e);

    // Calls v(name, member) for every array of this group.
    template <class V>
    void visit_arrays(V&& v) {
        v("sol_awc", sol_awc);
        v("sol_bd", sol_bd);
        v("sol_cbn", sol_cbn);
        v("sol_clay", sol_clay);
        v("sol_ec", sol_ec);
        v("sol_k", sol_k);
        v("sol_rock", sol_rock);
        v("sol_sand", sol_sand);
        v("sol_silt", sol_silt);
        v("sol_z", sol_z);
        v("sol_n", sol_n);
        v("sol_cal", sol_cal);
        v("sol_ph", sol_ph);
        v("vwt", vwt);
        v("conk", conk);
        v("sol_stpwt", sol_stpwt);
        v("crdep", crdep);
        v("flat", flat);
        v("sol_fc", sol_fc);
        v("sol_hk", sol_hk);
        v("sol_por", sol_por);
        v("sol_prk", sol_prk);
        v("sol_st", sol_st);
        v("sol_tmp", sol_tmp);
        v("sol_ul", sol_ul);
        v("sol_up", sol_up);
        v("sol_wp", sol_wp);
        v("sol_wpmm", sol_wpmm);
        v("volcr", volcr);
        v("conv_wt", conv_wt);
        v("pperco_sub", pperco_sub);
        v("sol_actp", sol_actp);
        v("sol_aorgn", sol_aorgn);
        v("sol_fon", sol_fon);
        v("sol_fop", sol_fop);
        v("sol_hum", sol_hum);
        v("sol_nh3", sol_nh3);
        v("sol_no3", sol_no3);
        v("sol_orgn", sol_orgn);
        v("sol_orgp", sol_orgp);
        v("sol_rsd", sol_rsd);
        v("sol_solp", sol_solp);
        v("sol_stap", sol_stap);
        v("sol_watp", sol_watp);
        v("a_days", a_days);
        v("b_days", b_days);
        v("psp_store", psp_store);
        v("ssp_store", ssp_store);
        v("tillagef", tillagef);
        v("sol_mc", sol_mc);
        v("sol_mn", sol_mn);
        v("sol_mp", sol_mp);
        v("sol_bmc", sol_bmc);
        v("sol_bmn", sol_bmn);
        v("sol_hsc", sol_hsc);
        v("sol_hsn", sol_hsn);
        v("sol_hpc", sol_hpc);
        v("sol_hpn", sol_hpn);
        v("sol_lm", sol_lm);
        v("sol_lmc", sol_lmc);
        v("sol_lmn", sol_lmn);
        v("sol_ls", sol_ls);
        v("sol_lsc", sol_lsc);
        v("sol_lsn", sol_lsn);
        v("sol_lsl", sol_lsl);
        v("sol_rnmn", sol_rnmn);
        v("sol_lslc", sol_lslc);
        v("sol_lslnc", sol_lslnc);
        v("sol_rspc", sol_rspc);
        v("sol_woc", sol_woc);
        v("sol_won", sol_won);
        v("sol_hp", sol_hp);
        v("sol_hs", sol_hs);
        v("sol_bm", sol_bm);
        v("sol_percc", sol_percc);
        v("sol_latc", sol_latc);
        v("sol_kp", sol_kp);
        v("sol_pst", sol_pst);
        v("wnan", wnan);
        v("rtfr", rtfr);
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
