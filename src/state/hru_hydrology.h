// HRU parameters: hydrology, groundwater, soil surface and drainage.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct HruHydrology {
    // --- identity and area
    Array2<float> hru_rufr;  // share of the HRU area in each routing unit (unit, HRU)
    Array1<int> ils2;  // landscape routing number of the HRU (0: none)
    Array1<float> ch_l1;  // tributary channel length, km
    Array1<float> driftco;  // pesticide drift coefficient (unused)
    Array1<float> hru_dafr;  // share of the watershed area in the HRU
    Array1<float> hru_fr;  // share of the subbasin area in the HRU
    Array1<float> hru_ha;  // HRU area, ha
    Array1<float> hru_km;  // HRU area, km2
    Array1<int> hru_sub;  // subbasin of the HRU
    Array1<int> hru_seq;  // place of the HRU within its subbasin
    Array1<int> hrugis;  // GIS number of the HRU's subbasin
    Array1<int> ipdhru;  // HRUs chosen for printing
    Array1<int> bmpdrain;  // 1: the urban area drains to the subbasin practices

    // --- surface, runoff and erosion
    Array1<float> surlag;  // surface runoff lag coefficient
    Array1<float> r2adj;  // retention parameter adjustment
    Array1<float> brt;  // daily release share of the surface runoff lag store
    Array1<float> canmx;  // largest canopy storage, mm
    Array1<float> dep_imp;  // depth to the impervious layer, mm
    Array1<float> dis_stream;  // distance to the stream
    Array1<float> dr_sub;  // sediment delivery ratio
    Array1<float> epco;  // plant uptake compensation factor
    Array1<float> esco;  // soil evaporation compensation factor
    Array1<float> erorgn;  // organic N enrichment ratio of sediment
    Array1<float> erorgp;  // organic P enrichment ratio of sediment
    Array1<float> fld_fr;  // floodplain share (unused)
    Array1<float> hru_slp;  // mean slope, m/m
    Array1<float> lat_sed;  // sediment in lateral and groundwater flow, g/L
    Array1<float> lat_ttime;  // lateral flow travel time, days; then daily release share
    Array1<float> ov_n;  // Manning's n of overland flow
    Array1<float> rip_fr;  // riparian share (unused)
    Array1<float> rsdin;  // initial surface residue, kg/ha
    Array1<float> slsoil;  // slope length of lateral subsurface flow, m
    Array1<float> slsubbsn;  // mean slope length, m
    Array1<float> t_ov;  // overland flow time of concentration, h
    Array1<float> tconc;  // time of concentration, h
    Array1<float> tile_ttime;  // daily release share of tile flow
    Array1<float> usle_ls;  // USLE slope length and steepness factor

    // --- pothole
    Array1<float> evpot;  // pothole evaporation coefficient
    Array1<float> pot_fr;  // share of the HRU draining to the pothole
    Array1<float> pot_no3l;  // pothole nitrate loss rate
    Array1<float> pot_k;  // pothole bottom conductivity, mm/h
    Array1<float> pot_solpl;  // pothole soluble P loss rate
    Array1<float> pot_nsed;  // normal sediment of pothole water, mg/L
    Array1<float> pot_sed;  // sediment in the pothole, t
    Array1<float> pot_san;  // sand in the pothole, t
    Array1<float> pot_sil;  // silt in the pothole, t
    Array1<float> pot_cla;  // clay in the pothole, t
    Array1<float> pot_sag;  // small aggregates in the pothole, t
    Array1<float> pot_lag;  // large aggregates in the pothole, t
    Array1<float> pot_tile;  // pothole tile outflow of the sub-daily process, mm
    Array1<float> pot_vol;  // water in the pothole, mm
    Array1<float> pot_volx;  // largest pothole volume of the sub-daily process, mm
    Array1<float> pot_tilemm;  // pothole tile outflow per day, mm
    Array1<float> pot_volmm;  // initial pothole volume, mm
    Array1<float> pot_volxmm;  // largest pothole volume, mm

    // --- nutrients, carbon, outflow limits
    Array1<float> cdn;  // denitrification rate
    Array1<float> cmn;  // humus mineralisation rate
    Array1<float> nperco;  // nitrate percolation coefficient
    Array1<float> phoskd;  // phosphorus partitioning coefficient
    Array1<float> psp;  // phosphorus availability index
    Array1<float> sdnco;  // denitrification soil water threshold
    Array1<float> orgn_con;  // highest organic N in the water yield, mg/L
    Array1<float> orgp_con;  // highest organic P in the water yield, mg/L
    Array1<float> n_reduc;  // nitrate reduction parameter (unused)
    Array1<float> n_lag;  // nitrate lag in lateral flow, days
    Array1<float> n_ln;  // exponent of the nitrate lateral-flow term
    Array1<float> n_lnco;  // coefficient of the nitrate lateral-flow term
    Array1<float> sed_con;  // highest sediment in the water yield, mg/L
    Array1<float> soln_con;  // highest nitrate in the water yield, mg/L
    Array1<float> solp_con;  // highest soluble P in the water yield, mg/L
    Array1<float> cf;  // exponent of the carbon decomposition factor
    Array1<float> cfh;  // humification rate multiplier
    Array1<float> cfdec;  // yearly carbon decomposition rate

    // --- groundwater
    Array1<float> alpha_bf;  // baseflow recession constant, 1/day
    Array1<float> alpha_bf_d;  // deep aquifer recession constant, 1/day
    Array1<float> alpha_bfe;  // daily baseflow recession factor
    Array1<float> alpha_bfe_d;  // daily deep aquifer recession factor
    Array1<float> deepst;  // water in the deep aquifer, mm
    Array1<float> delay;  // groundwater delay, days
    Array1<float> gw_delaye;  // daily recharge delay factor
    Array1<float> gw_nloss;  // daily nitrate decay factor of the shallow aquifer
    Array1<float> gw_revap;  // revap coefficient
    Array1<float> gw_spyld;  // specific yield of the shallow aquifer
    Array1<float> gwht;  // groundwater height, m
    Array1<float> gwminp;  // soluble P in groundwater flow, mg P/L
    Array1<float> gwno3;  // groundwater nitrate, ppm (never set)
    Array1<float> gwqmn;  // shallow aquifer threshold for return flow, mm
    Array1<float> rchrg_dp;  // deep aquifer share of recharge
    Array1<float> revapmn;  // shallow aquifer threshold for revap, mm
    Array1<float> shallst;  // water in the shallow aquifer, mm
    Array1<float> shallst_n;  // nitrate in the shallow aquifer, mg N/L as read, then kg N/ha
    Array1<float> lat_orgn;  // organic N in lateral and groundwater flow, mg/L
    Array1<float> lat_orgp;  // organic P in lateral and groundwater flow, mg/L

    // --- soil profile
    Array1<float> cmup_kgh;  // carbon in the top layer, kg C/ha
    Array1<float> cmtot_kgh;  // carbon in the profile, kg C/ha
    Array1<float> anion_excl;  // porosity share closed to anions
    Array1<float> det_san;  // sand share of detached sediment
    Array1<float> det_sil;  // silt share of detached sediment
    Array1<float> det_cla;  // clay share of detached sediment
    Array1<float> det_sag;  // small aggregate share of detached sediment
    Array1<float> det_lag;  // large aggregate share of detached sediment
    Array1<float> dormhr;  // day-length threshold of dormancy, h
    Array1<float> ffc;  // initial soil water, share of field capacity
    Array1<int> ldrain;  // layer holding the tile drains (0: none)
    Array1<float> sol_alb;  // moist soil albedo
    Array1<float> sol_avbd;  // mean bulk density of the profile, Mg/m3
    Array1<float> sol_avpor;  // mean porosity of the profile
    Array1<float> sol_cov;  // surface residue, kg/ha
    Array1<float> sol_crk;  // crack volume potential, share of soil volume
    Array1<int> sol_nly;  // soil layers of the HRU
    Array1<float> sol_sumfc;  // profile water between wilting point and field capacity, mm
    Array1<float> sol_sumul;  // profile water between wilting point and saturation, mm
    Array1<float> sol_sumwp;  // profile water at wilting point, mm
    Array1<float> sol_zmx;  // largest rooting depth, mm
    Array1<float> usle_k;  // USLE soil erodibility
    Array1<float> wfsh;  // wetting-front suction head, mm
    Array1<Text<16>> snam;  // soil name
    Array1<Text<1>> hydgrp;  // hydrologic soil group

    // --- pesticides
    Array1<int> hrupest;  // 1: the HRU has a pesticide
    Array2<float> plt_pst;  // pesticide on foliage, kg/ha (pesticide, HRU)
    Array2<float> pst_enr;  // pesticide enrichment ratio of sediment (pesticide, HRU)

    // --- subsurface drainage
    Array1<float> drain_co;  // drainage coefficient, mm/day
    Array1<float> latksatf;  // lateral conductivity factor of tile flow
    Array1<float> pc;  // drain pump capacity
    Array1<float> re;  // effective drain radius, mm
    Array1<float> sdrain;  // drain spacing, mm
    Array1<float> sstmaxd;  // static largest depressional storage, mm

    // Creates the arrays of this group with their bounds.
    void allocate(ArrayMaker& make, const Extents& e);

    // Calls v(name, member) for every array of this group.
    template <class V>
    void visit_arrays(V&& v) {
        v("hru_rufr", hru_rufr);
        v("ils2", ils2);
        v("ch_l1", ch_l1);
        v("driftco", driftco);
        v("hru_dafr", hru_dafr);
        v("hru_fr", hru_fr);
        v("hru_ha", hru_ha);
        v("hru_km", hru_km);
        v("hru_sub", hru_sub);
        v("hru_seq", hru_seq);
        v("hrugis", hrugis);
        v("ipdhru", ipdhru);
        v("bmpdrain", bmpdrain);
        v("surlag", surlag);
        v("r2adj", r2adj);
        v("brt", brt);
        v("canmx", canmx);
        v("dep_imp", dep_imp);
        v("dis_stream", dis_stream);
        v("dr_sub", dr_sub);
        v("epco", epco);
        v("esco", esco);
        v("erorgn", erorgn);
        v("erorgp", erorgp);
        v("fld_fr", fld_fr);
        v("hru_slp", hru_slp);
        v("lat_sed", lat_sed);
        v("lat_ttime", lat_ttime);
        v("ov_n", ov_n);
        v("rip_fr", rip_fr);
        v("rsdin", rsdin);
        v("slsoil", slsoil);
        v("slsubbsn", slsubbsn);
        v("t_ov", t_ov);
        v("tconc", tconc);
        v("tile_ttime", tile_ttime);
        v("usle_ls", usle_ls);
        v("evpot", evpot);
        v("pot_fr", pot_fr);
        v("pot_no3l", pot_no3l);
        v("pot_k", pot_k);
        v("pot_solpl", pot_solpl);
        v("pot_nsed", pot_nsed);
        v("pot_sed", pot_sed);
        v("pot_san", pot_san);
        v("pot_sil", pot_sil);
        v("pot_cla", pot_cla);
        v("pot_sag", pot_sag);
        v("pot_lag", pot_lag);
        v("pot_tile", pot_tile);
        v("pot_vol", pot_vol);
        v("pot_volx", pot_volx);
        v("pot_tilemm", pot_tilemm);
        v("pot_volmm", pot_volmm);
        v("pot_volxmm", pot_volxmm);
        v("cdn", cdn);
        v("cmn", cmn);
        v("nperco", nperco);
        v("phoskd", phoskd);
        v("psp", psp);
        v("sdnco", sdnco);
        v("orgn_con", orgn_con);
        v("orgp_con", orgp_con);
        v("n_reduc", n_reduc);
        v("n_lag", n_lag);
        v("n_ln", n_ln);
        v("n_lnco", n_lnco);
        v("sed_con", sed_con);
        v("soln_con", soln_con);
        v("solp_con", solp_con);
        v("cf", cf);
        v("cfh", cfh);
        v("cfdec", cfdec);
        v("alpha_bf", alpha_bf);
        v("alpha_bf_d", alpha_bf_d);
        v("alpha_bfe", alpha_bfe);
        v("alpha_bfe_d", alpha_bfe_d);
        v("deepst", deepst);
        v("delay", delay);
        v("gw_delaye", gw_delaye);
        v("gw_nloss", gw_nloss);
        v("gw_revap", gw_revap);
        v("gw_spyld", gw_spyld);
        v("gwht", gwht);
        v("gwminp", gwminp);
        v("gwno3", gwno3);
        v("gwqmn", gwqmn);
        v("rchrg_dp", rchrg_dp);
        v("revapmn", revapmn);
        v("shallst", shallst);
        v("shallst_n", shallst_n);
        v("lat_orgn", lat_orgn);
        v("lat_orgp", lat_orgp);
        v("cmup_kgh", cmup_kgh);
        v("cmtot_kgh", cmtot_kgh);
        v("anion_excl", anion_excl);
        v("det_san", det_san);
        v("det_sil", det_sil);
        v("det_cla", det_cla);
        v("det_sag", det_sag);
        v("det_lag", det_lag);
        v("dormhr", dormhr);
        v("ffc", ffc);
        v("ldrain", ldrain);
        v("sol_alb", sol_alb);
        v("sol_avbd", sol_avbd);
        v("sol_avpor", sol_avpor);
        v("sol_cov", sol_cov);
        v("sol_crk", sol_crk);
        v("sol_nly", sol_nly);
        v("sol_sumfc", sol_sumfc);
        v("sol_sumul", sol_sumul);
        v("sol_sumwp", sol_sumwp);
        v("sol_zmx", sol_zmx);
        v("usle_k", usle_k);
        v("wfsh", wfsh);
        v("snam", snam);
        v("hydgrp", hydgrp);
        v("hrupest", hrupest);
        v("plt_pst", plt_pst);
        v("pst_enr", pst_enr);
        v("drain_co", drain_co);
        v("latksatf", latksatf);
        v("pc", pc);
        v("re", re);
        v("sdrain", sdrain);
        v("sstmaxd", sstmaxd);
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
