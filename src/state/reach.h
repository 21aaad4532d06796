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
    // --- dimensions and hydraulics
    Array1<float> alpha_bnk;  // bank storage recession constant, 1/day
    Array1<float> alpha_bnke;  // daily share of bank storage kept
    Array1<float> ch_li;  // main channel length as read, km
    Array1<float> ch_si;  // main channel slope as read, m/m
    Array1<float> ch_wdr;  // main channel width to depth ratio
    Array1<float> ch_wi;  // main channel width as read, m
    Array1<int> icanal;  // 1: the reach stores its outflow (canal)
    Array1<float> ch_revap;  // bank storage revap coefficient
    Array2<float> ch_k;  // channel bed conductivity, mm/h (1 tributary, 2 main; number)
    Array2<float> ch_n;  // Manning's n (1 tributary, 2 main; number)
    Array2<float> ch_s;  // channel slope, m/m (1 tributary, 2 main; number)
    Array2<float> ch_w;  // bankfull top width, m (1 tributary, 2 main; number)
    Array1<float> ch_l2;  // main channel length, km
    Array1<float> ch_d;  // main channel bankfull depth, m
    Array1<float> chside;  // channel bank side slope, run per rise
    Array1<float> ch_di;  // main channel depth as read, m
    Array2<float> phi;  // hydraulic table of the reach (entry, reach)

    // --- sediment and erosion
    Array1<float> ch_bnk_bd;  // bank material bulk density, g/cm3
    Array1<float> ch_cov1;  // channel erodibility factor
    Array1<float> ch_cov2;  // channel cover factor
    Array1<float> ch_bnk_d50;  // bank material median size, um
    Array1<int> ch_eqn;  // channel sediment method: 0 stream power, 1 to 4 transport equations
    Array1<float> ch_onco;  // organic N of the channel material, mg/kg
    Array1<float> ch_opco;  // organic P of the channel material, mg/kg
    Array2<float> ch_erodmo;  // channel erodibility by month (reach, month)
    Array1<float> ch_bnk_san;  // sand share of the bank material
    Array1<float> ch_bnk_sil;  // silt share of the bank material
    Array1<float> ch_bnk_cla;  // clay share of the bank material
    Array1<float> ch_bnk_gra;  // gravel share of the bank material
    Array1<float> ch_bed_san;  // sand share of the bed material
    Array1<float> ch_bed_sil;  // silt share of the bed material
    Array1<float> ch_bed_cla;  // clay share of the bed material
    Array1<float> ch_bed_gra;  // gravel share of the bed material
    Array1<float> ch_bed_bd;  // bed material bulk density, g/cm3
    Array1<float> ch_bed_d50;  // bed material median size, um
    Array1<float> ch_bnk_kd;  // bank erodibility coefficient
    Array1<float> ch_bed_kd;  // bed erodibility coefficient
    Array1<float> tc_bnk;  // bank critical shear stress
    Array1<float> tc_bed;  // bed critical shear stress
    Array1<float> prf;  // peak rate factor of channel sediment
    Array1<float> spcon;  // linear coefficient of channel sediment capacity
    Array1<float> spexp;  // exponent of channel sediment capacity

    // --- water-quality rates
    Array1<float> bc1;  // ammonium oxidation rate, 1/day
    Array1<float> bc2;  // nitrite oxidation rate, 1/day
    Array1<float> bc3;  // organic N hydrolysis rate, 1/day
    Array1<float> bc4;  // organic P mineralisation rate, 1/day
    Array1<float> rk1;  // CBOD decay rate, 1/day
    Array1<float> rk2;  // reaeration rate, 1/day
    Array1<float> rk3;  // CBOD settling loss rate, 1/day
    Array1<float> rk4;  // sediment oxygen demand, mg O2/m2/day
    Array1<float> rk5;  // rate constant of line 14 (unused)
    Array1<float> rk6;  // rate constant of line 15 (unused)
    Array1<float> rs1;  // algae settling rate, m/day
    Array1<float> rs2;  // benthic dissolved P source, mg/m2/day
    Array1<float> rs3;  // benthic ammonium source, mg/m2/day
    Array1<float> rs4;  // organic N settling rate, 1/day
    Array1<float> rs5;  // organic P settling rate, 1/day
    Array1<float> rs6;  // rate constant of line 8 (unused)
    Array1<float> rs7;  // rate constant of line 9 (unused)

    // --- pesticide
    Array1<float> chpst_conc;  // pesticide in the reach water, mg/m3
    Array1<float> chpst_koc;  // pesticide partition coefficient, m3/g
    Array1<float> chpst_mix;  // water-bed mixing velocity, m/day
    Array1<float> chpst_rea;  // pesticide reaction rate in water, 1/day
    Array1<float> chpst_rsp;  // pesticide resuspension velocity, m/day
    Array1<float> chpst_stl;  // sorbed pesticide settling velocity, m/day
    Array1<float> chpst_vol;  // pesticide volatilisation coefficient, m/day
    Array1<float> sedpst_act;  // active bed sediment depth, m
    Array1<float> sedpst_bry;  // pesticide burial velocity, m/day
    Array1<float> sedpst_conc;  // pesticide in the bed sediment, mg/m3
    Array1<float> sedpst_rea;  // pesticide reaction rate in the bed, 1/day

    // --- state of the reach
    Array1<float> algae;  // algae, mg/L
    Array1<float> ammonian;  // ammonium, mg N/L
    Array1<float> bankst;  // bank storage, m3
    Array1<float> ch_orgn;  // organic N from channel erosion today, kg
    Array1<float> ch_orgp;  // organic P from channel erosion today, kg
    Array1<float> chlora;  // chlorophyll a, mg/L
    Array1<float> dep_chan;  // mean flow depth today, m
    Array1<float> disolvp;  // dissolved P, mg P/L
    Array1<float> flwin;  // inflow of the previous day, m3
    Array1<float> flwout;  // outflow of the previous day, m3
    Array1<float> nitraten;  // nitrate, mg N/L
    Array1<float> nitriten;  // nitrite, mg N/L
    Array1<float> organicn;  // organic N, mg N/L
    Array1<float> organicp;  // organic P, mg P/L
    Array1<float> rch_bactlp;  // less persistent bacteria in the reach water
    Array1<float> rch_bactp;  // persistent bacteria in the reach water
    Array1<float> rch_cbod;  // CBOD, mg/L
    Array1<float> rch_dox;  // dissolved oxygen, mg/L
    Array1<float> rchstor;  // water in the reach, m3
    Array1<float> sedst;  // sediment in the reach water, t
    Array1<float> vel_chan;  // mean flow velocity today, m/s
    Array1<float> wattemp;  // water temperature, deg C

    // --- deposits and stored sediment
    Array1<float> depfp;  // sediment deposited on the floodplain, t
    Array1<float> depprfp;  // floodplain deposit at the end of yesterday, t
    Array1<float> depsilfp;  // silt deposited on the floodplain, t
    Array1<float> depclafp;  // clay deposited on the floodplain, t
    Array1<float> depch;  // sediment deposited in the channel, t
    Array1<float> depprch;  // channel deposit at the end of yesterday, t
    Array1<float> depsanch;  // sand deposited in the channel, t
    Array1<float> depsilch;  // silt deposited in the channel, t
    Array1<float> depclach;  // clay deposited in the channel, t
    Array1<float> depsagch;  // small aggregates deposited in the channel, t
    Array1<float> deplagch;  // large aggregates deposited in the channel, t
    Array1<float> depgrach;  // gravel deposited in the channel, t
    Array1<float> sanst;  // sand in the reach water, t
    Array1<float> silst;  // silt in the reach water, t
    Array1<float> clast;  // clay in the reach water, t
    Array1<float> sagst;  // small aggregates in the reach water, t
    Array1<float> lagst;  // large aggregates in the reach water, t
    Array1<float> grast;  // gravel in the reach water, t

    // --- by subbasin or reach number
    Array2<float> wurch;  // daily reach withdrawal by month, 10^4 m3 (month, number)
    Array1<float> sub_pet;  // potential ET of the subbasin today, mm
    Array1<float> rch_dakm;  // drainage area at the reach outlet, km2
    Array1<int> countnan;  // days this month with outflow below 0.001 m3/s

    // --- stream temperature
    Array3<float> wtmppara;  // stream temperature parameter sets (subbasin, set, parameter)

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
