// HRU parameters: management, septic, pond and wetland, water use and snow.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct HruManagement {

    // --- Management file header values and the values derived from them
    Array1<int> idplt;  // Plant database number of the HRU's land cover
    Array1<float> phu_plt;  // Heat units the land cover needs to reach maturity
    Array1<float> bio_min;  // Minimum plant biomass for grazing, kg/ha
    Array1<float> bio_ms;  // Land cover biomass, kg/ha
    Array1<float> cn1;  // Curve number for moisture condition I, derived from cn2 each time the curve numbers ...
    Array1<float> cn2;  // Curve number for moisture condition II; management file, line 11, held within 35 to 98 ...
    Array1<float> ddrain;  // Depth of the tile drains, mm
    Array1<float> divmax;  // Maximum daily irrigation diversion
    Array1<float> filterw;  // Width of the edge-of-field filter strip
    Array1<float> flowfr;  // Fraction of the reach water above flowmin that irrigation may divert
    Array1<float> flowmin;  // Minimum in-stream flow, m3/s, that must stay in the reach when irrigation water is ...
    Array1<float> fsred;  // Filter strip reduction factor
    Array1<float> gdrain;  // Drain tile lag time, h
    Array1<int> igro;  // 1 while a land cover grows in the HRU, else 0
    Array1<int> irrno;  // Number of the irrigation source object of kind irrsc
    Array1<int> irrsc;  // Irrigation source code
    Array1<int> iurban;  // Urban simulation code of the HRU
    Array1<float> laiday;  // Leaf area index of the land cover, m2/m2
    Array1<int> nmgt;  // Management code of the HRU; management file, line 2
    Array1<float> tdrain;  // Time to drain the soil to field capacity, h
    Array1<float> trapeff;  // Filter strip trapping efficiency
    Array1<int> urblu;  // Urban land type of the HRU
    Array1<float> usle_p;  // USLE support practice factor
    Array1<Text<1>> kirr;  // Irrigation mark printed in the irrigation column of the input echo's third HRU summary ...

    // --- Counts and rotation of the management schedule
    Array1<int> mcrhru;  // Number of land covers in the HRU's rotation, counted as icrmx
    Array2<int> idplrot;  // Plant database number of each land cover of the HRU's rotation in schedule order
    Array1<int> icrmx;  // Number of land covers in the HRU's rotation
    Array1<int> nopmx;  // Number of rows in the HRU's management schedule, counted by the management reader, an ...

    // --- Septic system
    Array1<int> isep_hru;  // 1 when the HRU's line in the subbasin file names a septic file, else 0
    Array1<int> i_sep;  // Soil layer that holds the biozone after the soil profile is split at bz_z and at bz_z ...
    Array1<int> isep_tfail;  // Days a failing septic system stays failed before it is restored
    Array1<float> qstemm;  // Septic effluent added to the biozone layer per day, mm
    Array1<float> sep_cap;  // Multiplier of the septic database's unit effluent flow for this system
    Array1<float> bz_area;  // Biozone area, m2
    Array1<float> bz_z;  // Depth to the top of the biozone, mm
    Array1<float> bz_thk;  // Biozone thickness, mm
    Array1<float> bio_bd;  // Density of the biozone biomass
    Array1<float> coeff_bod_dc;  // BOD decay rate coefficient of the biozone
    Array1<float> coeff_bod_conv;  // Conversion factor from BOD to biozone biomass
    Array1<float> coeff_fc1;  // First coefficient of the biozone field-capacity relation
    Array1<float> coeff_fc2;  // Second coefficient of the biozone field-capacity relation
    Array1<float> coeff_fecal;  // Fecal coliform die-off rate in the biozone
    Array1<float> coeff_plq;  // Conversion factor from dead biomass to plaque
    Array1<float> coeff_mrt;  // Biomass mortality rate
    Array1<float> coeff_rsp;  // Biomass respiration rate
    Array1<float> coeff_slg1;  // First sloughing coefficient
    Array1<float> coeff_slg2;  // Second sloughing coefficient
    Array1<float> coeff_nitr;  // Nitrification rate
    Array1<float> coeff_denitr;  // Denitrification rate
    Array1<int> isep_typ;  // Septic system type
    Array1<int> isep_opt;  // State of the septic system
    Array1<float> coeff_pdistrb;  // Phosphorus sorption distribution coefficient of the biozone
    Array1<float> coeff_psorpmax;  // Maximum phosphorus sorption of the biozone
    Array1<float> coeff_solpslp;  // Slope of the biozone's soluble phosphorus relation
    Array1<float> coeff_solpintc;  // Intercept of the biozone's soluble phosphorus relation
    Array1<int> isep_iyr;  // Calendar year in which the septic system starts
    Array1<int> sep_strm_dist;  // Distance from the septic system to the stream
    Array1<int> sep_den;  // Density of septic systems

    // --- Pond
    Array1<float> bp1;  // Coefficient of the pond surface-area relation, area = bp1 x volume^bp2
    Array1<float> bp2;  // Exponent of the pond surface-area relation, at most 0.9
    Array1<float> chlap;  // Chlorophyll a production coefficient of the pond
    Array1<float> evpnd;  // Pond evaporation coefficient
    Array1<int> iflod1;  // First month bound of the pond's seasonal target-storage rule
    Array1<int> iflod2;  // Second month bound of the pond's seasonal target-storage rule
    Array1<int> ipnd1;  // First month of the period in which the first settling rates of ponds and wetlands apply
    Array1<int> ipnd2;  // Last month of that period
    Array1<int> ndtarg;  // Days over which pond water above the target storage is released
    Array1<float> pnd_esa;  // Pond surface area at the emergency spillway, ha
    Array1<float> pnd_evol;  // Pond volume at the emergency spillway
    Array1<float> pnd_fr;  // Fraction of the HRU area that drains into the pond
    Array1<float> pnd_k;  // Hydraulic conductivity of the pond bottom, mm/h
    Array1<float> pnd_no3;  // Nitrate in the pond, kg
    Array1<float> pnd_nsed;  // Normal sediment concentration of pond water
    Array1<float> pnd_orgn;  // Organic nitrogen in the pond, kg
    Array1<float> pnd_psa;  // Pond surface area at the principal spillway, ha
    Array1<float> pnd_pvol;  // Pond volume at the principal spillway
    Array1<float> pnd_sed;  // Sediment concentration of pond water
    Array1<float> pnd_san;  // Sand in the pond
    Array1<float> pnd_sil;  // Silt in the pond
    Array1<float> pnd_cla;  // Clay in the pond
    Array1<float> pnd_sag;  // Small aggregates in the pond
    Array1<float> pnd_lag;  // Large aggregates in the pond
    Array1<float> pnd_vol;  // Water in the pond, m3 after start-up
    Array1<float> seccip;  // Water clarity
    Array1<float> sed_stl;  // Sediment settling factor of ponds and wetlands
    Array1<float> velsetlp;  // Settling velocity of pond sediment
    Array2<float> nsetlp;  // Nitrogen settling rate of the pond
    Array2<float> psetlp;  // Phosphorus settling rate of the pond

    // --- Wetland
    Array1<float> bw1;  // Coefficient of the wetland surface-area relation, area = bw1 x volume^bw2
    Array1<float> bw2;  // Exponent of the wetland surface-area relation, at most 0.9
    Array1<float> chlaw;  // Chlorophyll a production coefficient of the wetland
    Array1<float> evwet;  // Wetland evaporation coefficient
    Array1<float> secciw;  // Water clarity
    Array1<float> wet_fr;  // Fraction of the HRU area that drains into the wetland
    Array1<float> wet_k;  // Hydraulic conductivity of the wetland bottom, mm/h
    Array1<float> wet_mxsa;  // Wetland surface area at the maximum water level, ha
    Array1<float> wet_no3;  // Nitrate in the wetland, kg
    Array1<float> wet_nsa;  // Wetland surface area at the normal water level, ha
    Array1<float> wet_nsed;  // Normal sediment concentration of wetland water
    Array1<float> wet_orgn;  // Organic nitrogen in the wetland, kg
    Array1<float> wet_orgp;  // Organic phosphorus in the wetland, kg
    Array1<float> wet_sed;  // Sediment concentration of wetland water
    Array1<float> wet_solp;  // Soluble phosphorus in the wetland, kg
    Array1<float> wet_vol;  // Water in the wetland, m3 after start-up
    Array1<float> wet_san;  // Sand in the wetland
    Array1<float> wet_sil;  // Silt in the wetland
    Array1<float> wet_cla;  // Clay in the wetland
    Array1<float> wet_sag;  // Small aggregates in the wetland
    Array1<float> wet_lag;  // Large aggregates in the wetland
    Array2<float> nsetlw;  // Nitrogen settling rate of the wetland
    Array2<float> psetlw;  // Phosphorus settling rate of the wetland

    // --- Water use
    Array2<float> wudeep;  // Water taken from the deep aquifer each day of a month
    Array2<float> wupnd;  // Water taken from the pond each day of a month
    Array2<float> wushal;  // Water taken from the shallow aquifer each day of a month

    // --- Snow
    Array1<float> sno_hru;  // Snow water content of the HRU, mm
    Array2<float> snoeb;  // Snow water content per elevation band

    // --- Grassed waterway
    Array2<float> wat_phi;  // Hydraulic table of the HRU's grassed waterway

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
