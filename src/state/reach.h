// Reach arrays, indexed by reach number.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

// Parameters per set of the stream temperature balance.
#ifndef ZELK_EARLY_VARIANT
inline constexpr int kWtmpParams = 15;
#else
inline constexpr int kWtmpParams = 8;
#endif

struct ReachArrays {

    // --- Channel dimensions and hydraulics
    Array1<float> alpha_bnk;  // recession constant of the bank storage, 1/day
    Array1<float> alpha_bnke;  // exp(-alpha_bnk), set once after input
    Array1<float> ch_li;  // main-channel length as read
    Array1<float> ch_si;  // main-channel slope as read
    Array1<float> ch_wdr;  // width to depth ratio of the main channel
    Array1<float> ch_wi;  // main-channel width as read, m
    Array1<int> icanal;  // canal flag, line 12
    Array1<float> ch_revap;  // revap coefficient of the bank storage
    Array2<float> ch_k;  // effective hydraulic conductivity of the channel bed, mm/h
    Array2<float> ch_n;  // Manning's roughness
    Array2<float> ch_s;  // channel slope, m/m
    Array2<float> ch_w;  // channel top width at bankfull, m
    Array1<float> ch_l2;  // main-channel length, km
    Array1<float> ch_d;  // main-channel bankfull depth, m
    Array1<float> chside;  // side slope of the channel banks
    Array1<float> ch_di;  // main-channel depth as read, m
    Array2<float> phi;  // hydraulic table of the reach for a trapezoidal section

    // --- Channel sediment and erosion
    Array1<float> ch_bnk_bd;  // bulk density of the bank material, g/cm3
    Array1<float> ch_cov1;  // channel erodibility factor, line 8
    Array1<float> ch_cov2;  // channel cover factor, line 9
    Array1<float> ch_bnk_d50;  // median particle size of the bank material, micrometres
    Array1<int> ch_eqn;  // sediment routing method of the reach, line 25
    Array1<float> ch_onco;  // organic N content of the channel material, mg/kg
    Array1<float> ch_opco;  // organic P content of the channel material, mg/kg
    Array2<float> ch_erodmo;  // erodibility factor of the channel by month
    Array1<float> ch_bnk_san;  // sand fraction of the bank material, from ch_bnk_d50
    Array1<float> ch_bnk_sil;  // silt fraction of the bank material
    Array1<float> ch_bnk_cla;  // clay fraction of the bank material
    Array1<float> ch_bnk_gra;  // gravel fraction of the bank material
    Array1<float> ch_bed_san;  // sand fraction of the bed material, from ch_bed_d50
    Array1<float> ch_bed_sil;  // silt fraction of the bed material
    Array1<float> ch_bed_cla;  // clay fraction of the bed material
    Array1<float> ch_bed_gra;  // gravel fraction of the bed material
    Array1<float> ch_bed_bd;  // bulk density of the bed material, g/cm3
    Array1<float> ch_bed_d50;  // median particle size of the bed material, micrometres
    Array1<float> ch_bnk_kd;  // erodibility coefficient of the bank
    Array1<float> ch_bed_kd;  // erodibility coefficient of the bed
    Array1<float> tc_bnk;  // critical shear stress of the bank
    Array1<float> tc_bed;  // critical shear stress of the bed
    Array1<float> prf;  // peak rate adjustment factor of channel sediment routing
    Array1<float> spcon;  // linear coefficient of the maximum sediment concentration in the simple stream-power method
    Array1<float> spexp;  // exponent of the same relation

    // --- In-stream water-quality rate constants
    Array1<float> bc1;  // rate of biological oxidation of ammonium to nitrite, 1/day
    Array1<float> bc2;  // rate of oxidation of nitrite to nitrate, 1/day
    Array1<float> bc3;  // rate of hydrolysis of organic N to ammonium, 1/day
    Array1<float> bc4;  // rate of mineralisation of organic P to dissolved P, 1/day
    Array1<float> rk1;  // carbonaceous oxygen demand decay rate, 1/day
    Array1<float> rk2;  // reaeration rate, 1/day
    Array1<float> rk3;  // rate of loss of carbonaceous oxygen demand by settling, 1/day
    Array1<float> rk4;  // sediment oxygen demand rate, mg O2/(m2 day)
    Array1<float> rk5;  // line 14
    Array1<float> rk6;  // line 15
    Array1<float> rs1;  // local settling rate of algae, m/day
    Array1<float> rs2;  // benthic source rate of dissolved P, mg/(m2 day)
    Array1<float> rs3;  // benthic source rate of ammonium, mg/(m2 day)
    Array1<float> rs4;  // settling rate of organic N, 1/day
    Array1<float> rs5;  // settling rate of organic P, 1/day
    Array1<float> rs6;  // line 8
    Array1<float> rs7;  // line 9

    // --- Pesticide in the reach and its bed
    Array1<float> chpst_conc;  // pesticide in the reach water, mg/m3
    Array1<float> chpst_koc;  // partition coefficient of the pesticide between water and suspended sediment, m3/g
    Array1<float> chpst_mix;  // mixing
    Array1<float> chpst_rea;  // reaction
    Array1<float> chpst_rsp;  // resuspension velocity of the pesticide in the bed sediment, m/day
    Array1<float> chpst_stl;  // settling velocity of the sorbed pesticide, m/day
    Array1<float> chpst_vol;  // volatilisation mass-transfer coefficient, m/day
    Array1<float> sedpst_act;  // depth of the active bed sediment layer, m
    Array1<float> sedpst_bry;  // burial velocity of the pesticide in the bed sediment, m/day
    Array1<float> sedpst_conc;  // pesticide in the active bed sediment, mg/m3
    Array1<float> sedpst_rea;  // reaction rate of the pesticide in the bed sediment, 1/day

    // --- Daily reach state
    Array1<float> algae;  // algal biomass
    Array1<float> ammonian;  // ammonium nitrogen
    Array1<float> bankst;  // water in the bank storage of the reach, m3
    Array1<float> ch_orgn;  // organic N released with the day's channel erosion, kg
    Array1<float> ch_orgp;  // organic P released with the day's channel erosion, kg
    Array1<float> chlora;  // chlorophyll-a
    Array1<float> dep_chan;  // average flow depth of the day, m
    Array1<float> disolvp;  // dissolved phosphorus
    Array1<float> flwin;  // inflow volume of the previous day, m3
    Array1<float> flwout;  // outflow volume of the previous day, m3
    Array1<float> nitraten;  // nitrate nitrogen
    Array1<float> nitriten;  // nitrite nitrogen
    Array1<float> organicn;  // organic nitrogen
    Array1<float> organicp;  // organic phosphorus
    Array1<float> rch_bactlp;  // less persistent bacteria in the reach water, in the unit of store slot 19
    Array1<float> rch_bactp;  // persistent bacteria in the reach water, in the unit of store slot 18
    Array1<float> rch_cbod;  // carbonaceous biochemical oxygen demand
    Array1<float> rch_dox;  // dissolved oxygen
    Array1<float> rchstor;  // water stored in the reach, m3
    Array1<float> sedst;  // sediment stored in the reach water, t
    Array1<float> vel_chan;  // average flow velocity of the day, m/s
    Array1<float> wattemp;  // water temperature of the reach, deg C; written by the daily water-quality processes

    // --- Sediment deposition and storage by particle class
    Array1<float> depfp;  // sediment deposited on the floodplain, accumulated
    Array1<float> depprfp;  // depfp at the end of the previous day
    Array1<float> depsilfp;  // silt deposited on the floodplain, accumulated
    Array1<float> depclafp;  // clay deposited on the floodplain, accumulated
    Array1<float> depch;  // sediment deposited in the channel, the pool available for re-entrainment
    Array1<float> depprch;  // depch at the end of the previous day
    Array1<float> depsanch;  // sand in the channel deposition pool
    Array1<float> depsilch;  // silt in the channel deposition pool
    Array1<float> depclach;  // clay in the channel deposition pool
    Array1<float> depsagch;  // small aggregates in the channel deposition pool
    Array1<float> deplagch;  // large aggregates in the channel deposition pool
    Array1<float> depgrach;  // gravel in the channel deposition pool
    Array1<float> sanst;  // sand held in the reach water at the end of the day
    Array1<float> silst;  // silt held in the reach water
    Array1<float> clast;  // clay held in the reach water
    Array1<float> sagst;  // small aggregates held in the reach water
    Array1<float> lagst;  // large aggregates held in the reach water
    Array1<float> grast;  // gravel held in the reach water

    // --- Arrays shared by subbasin and reach numbers, and the monthly temperature count
    Array2<float> wurch;  // water withdrawn from the reach by month
    Array1<float> sub_pet;  // potential evapotranspiration of the day summed over the subbasin's HRUs weighted by ...
    Array1<float> rch_dakm;  // drainage area at the reach outlet, km2, set once after input
    Array1<int> countnan;  // days of the current month on which the reach's outflow was below 0.001 m3/s

    // --- Stream temperature parameters
    Array3<float> wtmppara;  // parameter sets of the stream temperature balance by subbasin

    // Creates the arrays of this group with their bounds.
    void allocate(ArrayMaker& make, const Extents& e);

    // Calls v(name, member) for every array of this group.
    template <class V>
    void visit_arrays(V&& v) {
        v("alpha_bnk", alpha_bnk);
        v("alpha_bnke", alpha_bnke);
        v("ch_li", ch_li);
        v("ch_si", ch_si);
        v("ch_wdr", ch_wdr);
        v("ch_wi", ch_wi);
        v("icanal", icanal);
        v("ch_revap", ch_revap);
        v("ch_k", ch_k);
        v("ch_n", ch_n);
        v("ch_s", ch_s);
        v("ch_w", ch_w);
        v("ch_l2", ch_l2);
        v("ch_d", ch_d);
        v("chside", chside);
        v("ch_di", ch_di);
        v("phi", phi);
        v("ch_bnk_bd", ch_bnk_bd);
        v("ch_cov1", ch_cov1);
        v("ch_cov2", ch_cov2);
        v("ch_bnk_d50", ch_bnk_d50);
        v("ch_eqn", ch_eqn);
        v("ch_onco", ch_onco);
        v("ch_opco", ch_opco);
        v("ch_erodmo", ch_erodmo);
        v("ch_bnk_san", ch_bnk_san);
        v("ch_bnk_sil", ch_bnk_sil);
        v("ch_bnk_cla", ch_bnk_cla);
        v("ch_bnk_gra", ch_bnk_gra);
        v("ch_bed_san", ch_bed_san);
        v("ch_bed_sil", ch_bed_sil);
        v("ch_bed_cla", ch_bed_cla);
        v("ch_bed_gra", ch_bed_gra);
        v("ch_bed_bd", ch_bed_bd);
        v("ch_bed_d50", ch_bed_d50);
        v("ch_bnk_kd", ch_bnk_kd);
        v("ch_bed_kd", ch_bed_kd);
        v("tc_bnk", tc_bnk);
        v("tc_bed", tc_bed);
        v("prf", prf);
        v("spcon", spcon);
        v("spexp", spexp);
        v("bc1", bc1);
        v("bc2", bc2);
        v("bc3", bc3);
        v("bc4", bc4);
        v("rk1", rk1);
        v("rk2", rk2);
        v("rk3", rk3);
        v("rk4", rk4);
        v("rk5", rk5);
        v("rk6", rk6);
        v("rs1", rs1);
        v("rs2", rs2);
        v("rs3", rs3);
        v("rs4", rs4);
        v("rs5", rs5);
        v("rs6", rs6);
        v("rs7", rs7);
        v("chpst_conc", chpst_conc);
        v("chpst_koc", chpst_koc);
        v("chpst_mix", chpst_mix);
        v("chpst_rea", chpst_rea);
        v("chpst_rsp", chpst_rsp);
        v("chpst_stl", chpst_stl);
        v("chpst_vol", chpst_vol);
        v("sedpst_act", sedpst_act);
        v("sedpst_bry", sedpst_bry);
        v("sedpst_conc", sedpst_conc);
        v("sedpst_rea", sedpst_rea);
        v("algae", algae);
        v("ammonian", ammonian);
        v("bankst", bankst);
        v("ch_orgn", ch_orgn);
        v("ch_orgp", ch_orgp);
        v("chlora", chlora);
        v("dep_chan", dep_chan);
        v("disolvp", disolvp);
        v("flwin", flwin);
        v("flwout", flwout);
        v("nitraten", nitraten);
        v("nitriten", nitriten);
        v("organicn", organicn);
        v("organicp", organicp);
        v("rch_bactlp", rch_bactlp);
        v("rch_bactp", rch_bactp);
        v("rch_cbod", rch_cbod);
        v("rch_dox", rch_dox);
        v("rchstor", rchstor);
        v("sedst", sedst);
        v("vel_chan", vel_chan);
        v("wattemp", wattemp);
        v("depfp", depfp);
        v("depprfp", depprfp);
        v("depsilfp", depsilfp);
        v("depclafp", depclafp);
        v("depch", depch);
        v("depprch", depprch);
        v("depsanch", depsanch);
        v("depsilch", depsilch);
        v("depclach", depclach);
        v("depsagch", depsagch);
        v("deplagch", deplagch);
        v("depgrach", depgrach);
        v("sanst", sanst);
        v("silst", silst);
        v("clast", clast);
        v("sagst", sagst);
        v("lagst", lagst);
        v("grast", grast);
        v("wurch", wurch);
        v("sub_pet", sub_pet);
        v("rch_dakm", rch_dakm);
        v("countnan", countnan);
        v("wtmppara", wtmppara);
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
