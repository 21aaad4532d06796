// Soil layer tables, (layer, HRU) unless stated.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct SoilLayers {

    // --- Layer properties read from the soil file
    Array2<float> sol_awc;  // Available water capacity, mm water per mm soil, kept within 0.01 to 0.80
    Array2<float> sol_bd;  // Moist bulk density, Mg/m3
    Array2<float> sol_cbn;  // Organic carbon content, % of soil mass
    Array2<float> sol_clay;  // Clay content, %
    Array2<float> sol_ec;  // Electrical conductivity as read from soil file line 19
    Array2<float> sol_k;  // Saturated hydraulic conductivity, mm/h
    Array2<float> sol_rock;  // Rock fragment content, %, capped at 98
    Array2<float> sol_sand;  // Sand content, %
    Array2<float> sol_silt;  // Silt content, %
    Array2<float> sol_z;  // Depth from the soil surface to the bottom of the layer, mm
    Array2<float> sol_n;  // Organic nitrogen content, % of soil mass, set by the soil reader to sol_cbn / 11
    Array2<float> sol_cal;  // Calcium carbonate content
    Array2<float> sol_ph;  // Soil pH; soil file line 21

    // --- Water properties derived at initialisation, soil water and per-layer flows
    Array2<float> vwt;  // Factor that turns a change of the layer's stored water
    Array2<float> conk;  // Lateral saturated conductivity of the layer, mm/h
    Array2<float> sol_stpwt;  // Layer water
    Array2<float> crdep;  // Crack volume capacity of the layer, mm
    Array2<float> flat;  // Lateral flow leaving the layer today, mm
    Array2<float> sol_fc;  // Water held between wilting point and field capacity, mm
    Array2<float> sol_hk;  // Percolation travel time of the layer, h
    Array2<float> sol_por;  // Total porosity, fraction of soil volume
    Array2<float> sol_prk;  // Percolation leaving the bottom of the layer today, mm
    Array2<float> sol_st;  // Water stored above wilting point, mm
    Array2<float> sol_tmp;  // Soil temperature of the layer, degrees C; started for every layer by the ...
    Array2<float> sol_ul;  // Water held between wilting point and saturation, mm
    Array2<float> sol_up;  // Water content at field capacity, mm/mm
    Array2<float> sol_wp;  // Water content at wilting point, mm/mm
    Array2<float> sol_wpmm;  // Water held at wilting point, mm
    Array2<float> volcr;  // Crack volume of the layer, mm

    // --- Nitrogen, phosphorus and residue pools
    Array2<float> conv_wt;  // Soil mass of the layer, kg/ha
    Array2<float> pperco_sub;  // Phosphorus percolation coefficient of the layer
    Array2<float> sol_actp;  // Active mineral phosphorus, kg P/ha
    Array2<float> sol_aorgn;  // Active humic organic nitrogen, kg N/ha
    Array2<float> sol_fon;  // Nitrogen in fresh organic matter
    Array2<float> sol_fop;  // Phosphorus in fresh organic matter, kg P/ha
    Array2<float> sol_hum;  // Humus in the layer, kg/ha
    Array2<float> sol_nh3;  // Ammonium nitrogen, kg N/ha
    Array2<float> sol_no3;  // Nitrate nitrogen, kg N/ha
    Array2<float> sol_orgn;  // Stable humic organic nitrogen, kg N/ha
    Array2<float> sol_orgp;  // Humic organic phosphorus, kg P/ha
    Array2<float> sol_rsd;  // Organic residue in the layer, kg/ha
    Array2<float> sol_solp;  // Soluble
    Array2<float> sol_stap;  // Stable mineral phosphorus, kg P/ha
    Array2<float> sol_watp;  // One fifth of the layer's soluble phosphorus after the day's dynamic sorption step, kg P/ha
    Array2<int> a_days;  // Consecutive days on which the dynamic sorption process moved phosphorus from solution ...
    Array2<int> b_days;  // Consecutive days on which phosphorus moved from the active pool back into solution
    Array2<float> psp_store;  // Phosphorus availability index of the layer under the dynamic sorption model
    Array2<float> ssp_store;  // Stable-to-active phosphorus ratio of the layer under the dynamic sorption model, kept ...

    // --- Carbon model 1
    Array2<float> tillagef;  // Tillage factor of the layer
    Array2<float> sol_mc;  // Carbon of the layer's added organic-matter pool under carbon model 1, kg C/ha
    Array2<float> sol_mn;  // Nitrogen of the same pool under carbon model 1, kg N/ha
    Array2<float> sol_mp;  // Phosphorus of the same pool under carbon model 1, kg P/ha

    // --- Carbon model 2
    Array2<float> sol_bmc;  // Microbial biomass carbon
    Array2<float> sol_bmn;  // Microbial biomass nitrogen
    Array2<float> sol_hsc;  // Slow humus carbon
    Array2<float> sol_hsn;  // Slow humus nitrogen
    Array2<float> sol_hpc;  // Passive humus carbon
    Array2<float> sol_hpn;  // Passive humus nitrogen
    Array2<float> sol_lm;  // Metabolic litter mass
    Array2<float> sol_lmc;  // Metabolic litter carbon
    Array2<float> sol_lmn;  // Metabolic litter nitrogen
    Array2<float> sol_ls;  // Structural litter mass
    Array2<float> sol_lsc;  // Structural litter carbon
    Array2<float> sol_lsn;  // Structural litter nitrogen
    Array2<float> sol_lsl;  // Lignin mass of the structural litter
    Array2<float> sol_rnmn;  // Net nitrogen mineralised in the layer today
    Array2<float> sol_lslc;  // Lignin carbon of the structural litter
    Array2<float> sol_lslnc;  // Non-lignin carbon of the structural litter
    Array2<float> sol_rspc;  // Carbon respired as CO2 from the layer today, kg C/ha
    Array2<float> sol_woc;  // Total organic carbon of the layer
    Array2<float> sol_won;  // Total organic nitrogen of the layer
    Array2<float> sol_hp;  // Passive humus carbon at initialisation
    Array2<float> sol_hs;  // Slow humus carbon at initialisation
    Array2<float> sol_bm;  // Microbial biomass carbon at initialisation
    Array2<float> sol_percc;  // Carbon leaving the layer with percolation today, kg C/ha
    Array2<float> sol_latc;  // Carbon leaving the layer with lateral flow today, kg C/ha

    // --- Pesticides in the soil
    Array3<float> sol_kp;  // Soil-water partition coefficient of the pesticide in the layer
    Array3<float> sol_pst;  // Pesticide in the layer, kg/ha

    // --- Per-layer work arrays of the current HRU
    Array1<float> wnan;  // Thickness of the part of each layer that lies below the water table, mm
    Array1<float> rtfr;  // Share of the current plant's roots in each layer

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
