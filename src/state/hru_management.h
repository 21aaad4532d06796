// HRU parameters: management, septic, pond and wetland, water use and snow.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct HruManagement {
    // --- management file header
    Array1<int> idplt;  // plant number of the land cover
    Array1<float> phu_plt;  // heat units to maturity of the land cover
    Array1<float> bio_min;  // smallest biomass for grazing, kg/ha
    Array1<float> bio_ms;  // land cover biomass, kg/ha
    Array1<float> cn1;  // curve number, moisture condition I
    Array1<float> cn2;  // curve number, moisture condition II
    Array1<float> ddrain;  // tile drain depth, mm (0: none)
    Array1<float> divmax;  // largest daily irrigation diversion, mm (below 0: 10^4 m3)
    Array1<float> filterw;  // edge-of-field filter strip width
    Array1<float> flowfr;  // share of the reach flow above flowmin open to irrigation
    Array1<float> flowmin;  // smallest reach flow left by irrigation, m3/s
    Array1<float> fsred;  // filter strip reduction factor
    Array1<float> gdrain;  // drain tile lag time, h
    Array1<int> igro;  // 1 while a land cover grows
    Array1<int> irrno;  // irrigation source object number
    Array1<int> irrsc;  // irrigation source: 1 reach, 2 reservoir, 3 shallow, 4 deep, 5 outside
    Array1<int> iurban;  // urban method: 0 none, 1 regression, else build-up and wash-off
    Array1<float> laiday;  // leaf area index, m2/m2
    Array1<int> nmgt;  // management code
    Array1<float> tdrain;  // time to drain to field capacity, h
    Array1<float> trapeff;  // filter strip trapping efficiency
    Array1<int> urblu;  // urban land type number (0: none)
    Array1<float> usle_p;  // USLE support practice factor
    Array1<Text<1>> kirr;  // irrigation mark of the input echo

    // --- schedule counts and rotation
    Array1<int> mcrhru;  // land covers in the rotation
    Array2<int> idplrot;  // plant numbers of the rotation (position, HRU)
    Array1<int> icrmx;  // land covers in the rotation
    Array1<int> nopmx;  // rows of the management schedule

    // --- septic system
    Array1<int> isep_hru;  // 1: the HRU has a septic file
    Array1<int> i_sep;  // soil layer of the septic biozone
    Array1<int> isep_tfail;  // days a failed septic system stays failed
    Array1<float> qstemm;  // septic effluent into the biozone, mm/day
    Array1<float> sep_cap;  // septic effluent flow multiplier
    Array1<float> bz_area;  // biozone area, m2
    Array1<float> bz_z;  // depth to the top of the biozone, mm
    Array1<float> bz_thk;  // biozone thickness, mm
    Array1<float> bio_bd;  // biozone biomass density
    Array1<float> coeff_bod_dc;  // biozone BOD decay rate
    Array1<float> coeff_bod_conv;  // BOD to biomass conversion
    Array1<float> coeff_fc1;  // first biozone field capacity coefficient
    Array1<float> coeff_fc2;  // second biozone field capacity coefficient
    Array1<float> coeff_fecal;  // biozone fecal coliform die-off rate
    Array1<float> coeff_plq;  // dead biomass to plaque conversion
    Array1<float> coeff_mrt;  // biozone mortality rate
    Array1<float> coeff_rsp;  // biozone respiration rate
    Array1<float> coeff_slg1;  // first sloughing coefficient
    Array1<float> coeff_slg2;  // second sloughing coefficient
    Array1<float> coeff_nitr;  // biozone nitrification rate
    Array1<float> coeff_denitr;  // biozone denitrification rate
    Array1<int> isep_typ;  // septic system type number
    Array1<int> isep_opt;  // septic state: 1 active, 2 failing, 0 inactive
    Array1<float> coeff_pdistrb;  // biozone P sorption distribution coefficient
    Array1<float> coeff_psorpmax;  // largest biozone P sorption
    Array1<float> coeff_solpslp;  // slope of the biozone soluble P relation
    Array1<float> coeff_solpintc;  // intercept of the biozone soluble P relation
    Array1<int> isep_iyr;  // calendar year the septic system starts
    Array1<int> sep_strm_dist;  // septic distance to the stream (unused)
    Array1<int> sep_den;  // septic system density (unused)

    // --- pond
    Array1<float> bp1;  // coefficient of the pond area-volume relation
    Array1<float> bp2;  // exponent of the pond area-volume relation
    Array1<float> chlap;  // pond chlorophyll a coefficient
    Array1<float> evpnd;  // pond evaporation coefficient
    Array1<int> iflod1;  // first month of the pond flood season
    Array1<int> iflod2;  // last month of the pond flood season
    Array1<int> ipnd1;  // first month of the first settling rates
    Array1<int> ipnd2;  // last month of the first settling rates
    Array1<int> ndtarg;  // days to release water above the pond target
    Array1<float> pnd_esa;  // pond area at the emergency spillway, ha
    Array1<float> pnd_evol;  // pond volume at the emergency spillway, 10^4 m3 as read, then m3
    Array1<float> pnd_fr;  // share of the HRU draining to the pond
    Array1<float> pnd_k;  // pond bottom conductivity, mm/h
    Array1<float> pnd_no3;  // nitrate in the pond, mg N/L as read, then kg N
    Array1<float> pnd_nsed;  // normal pond sediment, mg/L as read, then t/m3
    Array1<float> pnd_orgn;  // organic N in the pond, mg N/L as read, then kg N
    Array1<float> pnd_psa;  // pond area at the principal spillway, ha
    Array1<float> pnd_pvol;  // pond volume at the principal spillway, 10^4 m3 as read, then m3
    Array1<float> pnd_sed;  // pond sediment, mg/L as read, then t/m3
    Array1<float> pnd_san;  // sand in the pond, t/m3
    Array1<float> pnd_sil;  // silt in the pond, t/m3
    Array1<float> pnd_cla;  // clay in the pond, t/m3
    Array1<float> pnd_sag;  // small aggregates in the pond, t/m3
    Array1<float> pnd_lag;  // large aggregates in the pond, t/m3
    Array1<float> pnd_vol;  // water in the pond, 10^4 m3 as read, then m3
    Array1<float> seccip;  // pond water clarity coefficient
    Array1<float> sed_stl;  // settling factor of pond and wetland sediment
    Array1<float> velsetlp;  // settling velocity of pond sediment
    Array2<float> nsetlp;  // pond N settling rate, per day (season, HRU)
    Array2<float> psetlp;  // pond P settling rate, per day (season, HRU)

    // --- wetland
    Array1<float> bw1;  // coefficient of the wetland area-volume relation
    Array1<float> bw2;  // exponent of the wetland area-volume relation
    Array1<float> chlaw;  // wetland chlorophyll a coefficient
    Array1<float> evwet;  // wetland evaporation coefficient
    Array1<float> secciw;  // wetland water clarity coefficient
    Array1<float> wet_fr;  // share of the HRU draining to the wetland
    Array1<float> wet_k;  // wetland bottom conductivity, mm/h
    Array1<float> wet_mxsa;  // wetland area at the largest level, ha
    Array1<float> wet_no3;  // nitrate in the wetland, mg N/L as read, then kg N
    Array1<float> wet_nsa;  // wetland area at the normal level, ha
    Array1<float> wet_nsed;  // normal wetland sediment, mg/L as read, then t/m3
    Array1<float> wet_orgn;  // organic N in the wetland, mg N/L as read, then kg N
    Array1<float> wet_orgp;  // organic P in the wetland, mg P/L as read, then kg P
    Array1<float> wet_sed;  // wetland sediment, mg/L as read, then t/m3
    Array1<float> wet_solp;  // soluble P in the wetland, mg P/L as read, then kg P
    Array1<float> wet_vol;  // water in the wetland, 10^4 m3 as read, then m3
    Array1<float> wet_san;  // sand in the wetland, t/m3
    Array1<float> wet_sil;  // silt in the wetland, t/m3
    Array1<float> wet_cla;  // clay in the wetland, t/m3
    Array1<float> wet_sag;  // small aggregates in the wetland, t/m3
    Array1<float> wet_lag;  // large aggregates in the wetland, t/m3
    Array2<float> nsetlw;  // wetland N settling rate, per day (season, HRU)
    Array2<float> psetlw;  // wetland P settling rate, per day (season, HRU)

    // --- water use
    Array2<float> wudeep;  // daily deep aquifer withdrawal by month, 10^4 m3 (month, HRU)
    Array2<float> wupnd;  // daily pond withdrawal by month, 10^4 m3 (month, HRU)
    Array2<float> wushal;  // daily shallow aquifer withdrawal by month, 10^4 m3 (month, HRU)

    // --- snow
    Array1<float> sno_hru;  // snow water, mm
    Array2<float> snoeb;  // snow water by elevation band, mm (band, HRU)

    // --- grassed waterway
    Array2<float> wat_phi;  // hydraulic table of the grassed waterway (entry, HRU)

    // Creates the arrays of this group with their bounds.
    void allocate(ArrayMaker& make, const Extents& e);

    // Calls v(name, member) for every array of this group.
    template <class V>
    void visit_arrays(V&& v) {
        v("idplt", idplt);
        v("phu_plt", phu_plt);
        v("bio_min", bio_min);
        v("bio_ms", bio_ms);
        v("cn1", cn1);
        v("cn2", cn2);
        v("ddrain", ddrain);
        v("divmax", divmax);
        v("filterw", filterw);
        v("flowfr", flowfr);
        v("flowmin", flowmin);
        v("fsred", fsred);
        v("gdrain", gdrain);
        v("igro", igro);
        v("irrno", irrno);
        v("irrsc", irrsc);
        v("iurban", iurban);
        v("laiday", laiday);
        v("nmgt", nmgt);
        v("tdrain", tdrain);
        v("trapeff", trapeff);
        v("urblu", urblu);
        v("usle_p", usle_p);
        v("kirr", kirr);
        v("mcrhru", mcrhru);
        v("idplrot", idplrot);
        v("icrmx", icrmx);
        v("nopmx", nopmx);
        v("isep_hru", isep_hru);
        v("i_sep", i_sep);
        v("isep_tfail", isep_tfail);
        v("qstemm", qstemm);
        v("sep_cap", sep_cap);
        v("bz_area", bz_area);
        v("bz_z", bz_z);
        v("bz_thk", bz_thk);
        v("bio_bd", bio_bd);
        v("coeff_bod_dc", coeff_bod_dc);
        v("coeff_bod_conv", coeff_bod_conv);
        v("coeff_fc1", coeff_fc1);
        v("coeff_fc2", coeff_fc2);
        v("coeff_fecal", coeff_fecal);
        v("coeff_plq", coeff_plq);
        v("coeff_mrt", coeff_mrt);
        v("coeff_rsp", coeff_rsp);
        v("coeff_slg1", coeff_slg1);
        v("coeff_slg2", coeff_slg2);
        v("coeff_nitr", coeff_nitr);
        v("coeff_denitr", coeff_denitr);
        v("isep_typ", isep_typ);
        v("isep_opt", isep_opt);
        v("coeff_pdistrb", coeff_pdistrb);
        v("coeff_psorpmax", coeff_psorpmax);
        v("coeff_solpslp", coeff_solpslp);
        v("coeff_solpintc", coeff_solpintc);
        v("isep_iyr", isep_iyr);
        v("sep_strm_dist", sep_strm_dist);
        v("sep_den", sep_den);
        v("bp1", bp1);
        v("bp2", bp2);
        v("chlap", chlap);
        v("evpnd", evpnd);
        v("iflod1", iflod1);
        v("iflod2", iflod2);
        v("ipnd1", ipnd1);
        v("ipnd2", ipnd2);
        v("ndtarg", ndtarg);
        v("pnd_esa", pnd_esa);
        v("pnd_evol", pnd_evol);
        v("pnd_fr", pnd_fr);
        v("pnd_k", pnd_k);
        v("pnd_no3", pnd_no3);
        v("pnd_nsed", pnd_nsed);
        v("pnd_orgn", pnd_orgn);
        v("pnd_psa", pnd_psa);
        v("pnd_pvol", pnd_pvol);
        v("pnd_sed", pnd_sed);
        v("pnd_san", pnd_san);
        v("pnd_sil", pnd_sil);
        v("pnd_cla", pnd_cla);
        v("pnd_sag", pnd_sag);
        v("pnd_lag", pnd_lag);
        v("pnd_vol", pnd_vol);
        v("seccip", seccip);
        v("sed_stl", sed_stl);
        v("velsetlp", velsetlp);
        v("nsetlp", nsetlp);
        v("psetlp", psetlp);
        v("bw1", bw1);
        v("bw2", bw2);
        v("chlaw", chlaw);
        v("evwet", evwet);
        v("secciw", secciw);
        v("wet_fr", wet_fr);
        v("wet_k", wet_k);
        v("wet_mxsa", wet_mxsa);
        v("wet_no3", wet_no3);
        v("wet_nsa", wet_nsa);
        v("wet_nsed", wet_nsed);
        v("wet_orgn", wet_orgn);
        v("wet_orgp", wet_orgp);
        v("wet_sed", wet_sed);
        v("wet_solp", wet_solp);
        v("wet_vol", wet_vol);
        v("wet_san", wet_san);
        v("wet_sil", wet_sil);
        v("wet_cla", wet_cla);
        v("wet_sag", wet_sag);
        v("wet_lag", wet_lag);
        v("nsetlw", nsetlw);
        v("psetlw", psetlw);
        v("wudeep", wudeep);
        v("wupnd", wupnd);
        v("wushal", wushal);
        v("sno_hru", sno_hru);
        v("snoeb", snoeb);
        v("wat_phi", wat_phi);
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
