// HRU parameters: hydrology, groundwater, soil surface and drainage.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct HruHydrology {

    // --- HRU identity, area and routing shares
    Array2<float> hru_rufr;  // Fraction of the HRU's area that lies in a routing unit
    Array1<int> ils2;  // Landscape-routing flag of the HRU
    Array1<float> ch_l1;  // Length of the subbasin's tributary channel, km
    Array1<float> driftco;  // Drift coefficient of the HRU
    Array1<float> hru_dafr;  // Fraction of the watershed area in the HRU
    Array1<float> hru_fr;  // Fraction of the subbasin area in the HRU; HRU file, line 2
    Array1<float> hru_ha;  // HRU area, ha
    Array1<float> hru_km;  // HRU area, km2
    Array1<int> hru_sub;  // Subbasin number of the HRU; set by the subbasin reader for each HRU line it reads
    Array1<int> hru_seq;  // Position of the HRU within its subbasin, 1 to the subbasin's HRU count
    Array1<int> hrugis;  // GIS number of the HRU's subbasin, copied from the subbasin's GIS number
    Array1<int> ipdhru;  // HRU numbers whose rows the HRU output tables print
    Array1<int> bmpdrain;  // For an HRU with an urban land type

    // --- Surface, runoff, lateral flow and erosion parameters
    Array1<float> surlag;  // Surface runoff lag coefficient
    Array1<float> r2adj;  // Retention parameter adjustment factor of the daily curve number
    Array1<float> brt;  // Fraction of the surface runoff lag store released per day
    Array1<float> canmx;  // Maximum canopy water storage, mm
    Array1<float> dep_imp;  // Depth to the impervious layer, mm
    Array1<float> dis_stream;  // Distance from the HRU to the stream
    Array1<float> dr_sub;  // Sediment delivery ratio of the HRU
    Array1<float> epco;  // Plant uptake compensation factor
    Array1<float> esco;  // Soil evaporation compensation factor
    Array1<float> erorgn;  // Organic nitrogen enrichment ratio of sediment
    Array1<float> erorgp;  // Organic phosphorus enrichment ratio of sediment
    Array1<float> fld_fr;  // Floodplain fraction of the HRU; HRU file, line 16
    Array1<float> hru_slp;  // Average slope steepness, m/m
    Array1<float> lat_sed;  // Sediment concentration in lateral and groundwater flow
    Array1<float> lat_ttime;  // Lateral flow travel time, days, as read
    Array1<float> ov_n;  // Manning's roughness coefficient for overland flow
    Array1<float> rip_fr;  // Riparian fraction of the HRU; HRU file, line 17
    Array1<float> rsdin;  // Initial residue on the soil surface, kg/ha
    Array1<float> slsoil;  // Slope length for lateral subsurface flow, m
    Array1<float> slsubbsn;  // Average slope length, m
    Array1<float> t_ov;  // Overland flow time of concentration, h
    Array1<float> tconc;  // Time of concentration of the HRU, h
    Array1<float> tile_ttime;  // Fraction of tile flow released per day
    Array1<float> usle_ls;  // USLE slope length and steepness factor

    // --- Pothole parameters and starting contents
    Array1<float> evpot;  // Pothole evaporation coefficient of the sub-daily pothole process
    Array1<float> pot_fr;  // Fraction of the HRU area that drains into the pothole
    Array1<float> pot_no3l;  // Nitrate loss rate in the pothole
    Array1<float> pot_k;  // Hydraulic conductivity of the pothole bottom, mm/h
    Array1<float> pot_solpl;  // Soluble phosphorus loss rate in the pothole
    Array1<float> pot_nsed;  // Normal sediment concentration of pothole water, mg/L; HRU file, line 22
    Array1<float> pot_sed;  // Sediment held in the pothole, t
    Array1<float> pot_san;  // Sand held in the pothole
    Array1<float> pot_sil;  // Silt held in the pothole
    Array1<float> pot_cla;  // Clay held in the pothole
    Array1<float> pot_sag;  // Small aggregates held in the pothole
    Array1<float> pot_lag;  // Large aggregates held in the pothole
    Array1<float> pot_tile;  // Pothole tile outflow used by the sub-daily pothole process
    Array1<float> pot_vol;  // Water volume held in the pothole
    Array1<float> pot_volx;  // Maximum pothole volume used by the sub-daily pothole process
    Array1<float> pot_tilemm;  // Pothole tile outflow of a day, mm, used by the daily pothole process
    Array1<float> pot_volmm;  // Initial pothole volume, mm, as read
    Array1<float> pot_volxmm;  // Maximum pothole volume, mm, used by the daily pothole process

    // --- Nutrient, carbon and urban-outflow parameters
    Array1<float> cdn;  // Denitrification rate coefficient
    Array1<float> cmn;  // Humus mineralisation rate factor
    Array1<float> nperco;  // Nitrate percolation coefficient
    Array1<float> phoskd;  // Phosphorus soil partitioning coefficient
    Array1<float> psp;  // Phosphorus availability index
    Array1<float> sdnco;  // Soil water threshold for denitrification
    Array1<float> orgn_con;  // Highest organic nitrogen concentration of the water yield after urban practices, mg/L; ...
    Array1<float> orgp_con;  // Highest organic phosphorus concentration of the water yield after urban practices, ...
    Array1<float> n_reduc;  // Nitrate reduction parameter
    Array1<float> n_lag;  // Lag of nitrate in lateral flow, days
    Array1<float> n_ln;  // Exponent of the nitrate lateral-flow term of the nitrate leaching process
    Array1<float> n_lnco;  // Coefficient of the nitrate lateral-flow term of the nitrate leaching process
    Array1<float> sed_con;  // Highest sediment concentration of the HRU's water yield after its urban practices, ...
    Array1<float> soln_con;  // Highest nitrate concentration of the water yield after urban practices, mg/L; HRU ...
    Array1<float> solp_con;  // Highest soluble phosphorus concentration of the water yield after urban practices, ...
    Array1<float> cf;  // Exponent applied to the combined soil temperature and water factor of carbon decomposition
    Array1<float> cfh;  // Multiplier of the humification rate of the soil carbon process
    Array1<float> cfdec;  // Yearly decomposition rate of the soil carbon process

    // --- Groundwater parameters
    Array1<float> alpha_bf;  // Baseflow recession constant, 1/day
    Array1<float> alpha_bf_d;  // Baseflow recession constant of the deep aquifer, 1/day
    Array1<float> alpha_bfe;  // Daily baseflow recession factor exp(-alpha_bf)
    Array1<float> alpha_bfe_d;  // Daily recession factor of the deep aquifer exp(-alpha_bf_d)
    Array1<float> deepst;  // Water in the deep aquifer, mm
    Array1<float> delay;  // Groundwater delay, days
    Array1<float> gw_delaye;  // Daily recharge delay factor exp(-1 /
    Array1<float> gw_nloss;  // Daily nitrate decay factor of the shallow aquifer exp(-0.693 / half-life)
    Array1<float> gw_revap;  // Revap coefficient
    Array1<float> gw_spyld;  // Specific yield of the shallow aquifer
    Array1<float> gwht;  // Initial groundwater height, m
    Array1<float> gwminp;  // Soluble phosphorus concentration in groundwater flow, mg P/L; groundwater file, line 13
    Array1<float> gwno3;  // Groundwater nitrate concentration, ppm, printed in the input echo's groundwater table
    Array1<float> gwqmn;  // Threshold shallow aquifer storage for return flow, mm
    Array1<float> rchrg_dp;  // Fraction of aquifer recharge that goes to the deep aquifer
    Array1<float> revapmn;  // Threshold shallow aquifer storage for revap, mm
    Array1<float> shallst;  // Water in the shallow aquifer, mm
    Array1<float> shallst_n;  // Nitrate in the shallow aquifer
    Array1<float> lat_orgn;  // Organic nitrogen concentration in lateral and groundwater flow, mg/L; groundwater ...
    Array1<float> lat_orgp;  // Organic phosphorus concentration in lateral and groundwater flow, mg/L; groundwater ...

    // --- Whole-profile soil values
    Array1<float> cmup_kgh;  // Carbon in the top soil layer, kg C/ha
    Array1<float> cmtot_kgh;  // Carbon in the whole soil profile, kg C/ha
    Array1<float> anion_excl;  // Fraction of porosity from which anions are excluded
    Array1<float> det_san;  // Sand fraction of detached sediment
    Array1<float> det_sil;  // Silt fraction of detached sediment
    Array1<float> det_cla;  // Clay fraction of detached sediment
    Array1<float> det_sag;  // Small-aggregate fraction of detached sediment
    Array1<float> det_lag;  // Large-aggregate fraction of detached sediment
    Array1<float> dormhr;  // Day-length threshold for dormancy, h
    Array1<float> ffc;  // Initial soil water as a fraction of field capacity
    Array1<int> ldrain;  // First soil layer whose bottom lies below the tile drain depth ddrain
    Array1<float> sol_alb;  // Albedo of the moist soil surface
    Array1<float> sol_avbd;  // Average bulk density of the profile, Mg/m3
    Array1<float> sol_avpor;  // Depth-weighted average porosity of the profile, fraction
    Array1<float> sol_cov;  // Residue on the soil surface, kg/ha
    Array1<float> sol_crk;  // Crack volume potential of the soil, fraction of soil volume
    Array1<int> sol_nly;  // Number of soil layers of the HRU
    Array1<float> sol_sumfc;  // Water the profile holds between wilting point and field capacity, mm
    Array1<float> sol_sumul;  // Water the profile holds between wilting point and saturation, mm
    Array1<float> sol_sumwp;  // Water the profile holds at wilting point, mm
    Array1<float> sol_zmx;  // Maximum rooting depth, mm
    Array1<float> usle_k;  // USLE soil erodibility factor of the top layer
    Array1<float> wfsh;  // Wetting-front suction head for Green & Ampt infiltration, mm
    Array1<Text<16>> snam;  // Soil name
    Array1<Text<1>> hydgrp;  // Hydrologic soil group letter

    // --- Pesticides of the HRU
    Array1<int> hrupest;  // 1 when the HRU has a pesticide
    Array2<float> plt_pst;  // Pesticide on plant foliage
    Array2<float> pst_enr;  // Enrichment ratio of the pesticide sorbed to sediment

    // --- Subsurface drainage parameters
    Array1<float> drain_co;  // Drainage coefficient
    Array1<float> latksatf;  // Factor turning each layer's saturated conductivity into its lateral conductivity for ...
    Array1<float> pc;  // Pump capacity of the drain outlet, which limits the tile flow
    Array1<float> re;  // Effective radius of the tile drains, mm
    Array1<float> sdrain;  // Distance between the tile drains, mm
    Array1<float> sstmaxd;  // Static maximum depressional storage of the surface, used when the dynamic storage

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
