// Database tables, indexed by record number, and the pesticides in use.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct Databases {

    // --- Septic system database
    Array1<float> sptqs;  // Effluent flow of the septic system type
    Array1<float> sptbodconcs;  // BOD concentration of the effluent
    Array1<float> spttssconcs;  // Total suspended solids concentration of the effluent
    Array1<float> spttnconcs;  // Total nitrogen concentration of the effluent
    Array1<float> sptnh4concs;  // Ammonium nitrogen concentration of the effluent
    Array1<float> sptno3concs;  // Nitrate nitrogen concentration of the effluent
    Array1<float> sptno2concs;  // Nitrite nitrogen concentration of the effluent
    Array1<float> sptorgnconcs;  // Organic nitrogen concentration of the effluent
    Array1<float> spttpconcs;  // Total phosphorus concentration of the effluent
    Array1<float> sptminps;  // Mineral phosphorus concentration of the effluent
    Array1<float> sptorgps;  // Organic phosphorus concentration of the effluent
    Array1<float> sptfcolis;  // Fecal coliform concentration of the effluent

    // --- Pesticide database
    Array1<float> ap_ef;  // Application efficiency
    Array1<float> decay_f;  // Daily decay factor on foliage, exp(−0.693 / hlife_f)
    Array1<float> decay_s;  // Daily decay factor in the soil, exp(−0.693 / hlife_s)
    Array1<float> hlife_f;  // Half-life on foliage, days
    Array1<float> hlife_s;  // Half-life in the soil, days
    Array1<int> nope;  // Number in use of the pesticide with this database number
    Array1<float> pst_wof;  // Wash-off fraction
    Array1<float> pst_wsol;  // Water solubility, mg/L
    Array1<float> skoc;  // Sorption coefficient normalised for organic carbon

    // --- Plant growth database
    Array1<float> alai_min;  // Minimum leaf-area index kept during dormancy
    Array1<float> bio_e;  // Radiation-use efficiency at ambient CO2
    Array1<float> bio_leaf;  // Fraction of a tree's biomass that falls as leaves at dormancy
    Array1<float> bio_n1;  // First shape coefficient of the nitrogen uptake curve, fitted through heat-unit ...
    Array1<float> bio_n2;  // Second shape coefficient of the nitrogen uptake curve
    Array1<float> bio_p1;  // First shape coefficient of the phosphorus uptake curve, fitted through heat-unit ...
    Array1<float> bio_p2;  // Second shape coefficient of the phosphorus uptake curve
    Array1<float> blai;  // Maximum leaf-area index
    Array1<float> bm_dieoff;  // Fraction of the biomass that dies at dormancy
    Array1<float> bmx_trees;  // Biomass of a full-grown tree, kg/ha
    Array1<float> chtmx;  // Maximum canopy height
    Array1<float> cnyld;  // Nitrogen fraction of the yield
    Array1<float> cpyld;  // Phosphorus fraction of the yield
    Array1<float> cvm;  // Natural logarithm of the plant's minimum USLE C factor
    Array1<float> dlai;  // Fraction of the growing season's heat units at which leaf area starts to decline
    Array1<float> ext_coef;  // Light extinction coefficient
    Array1<float> gsi;  // Maximum stomatal conductance
    Array1<float> hvsti;  // Harvest index
    Array1<int> idc;  // Land-cover class of the plant
    Array1<float> leaf1;  // First shape coefficient of the leaf-area development curve, fitted through the two points
    Array1<float> leaf2;  // Second shape coefficient of the leaf-area development curve
    Array1<int> mat_yrs;  // Years a tree needs to reach full development
    Array1<float> rdmx;  // Maximum root depth, m
    Array1<float> rsdco_pl;  // Residue decomposition coefficient of the plant
    Array1<float> rsr1;  // Root-to-shoot ratio at the start of growth
    Array1<float> rsr2;  // Root-to-shoot ratio at maturity
    Array1<float> t_base;  // Base temperature of plant growth, degrees C
    Array1<float> t_opt;  // Optimal temperature of plant growth, degrees C
    Array1<float> vpd2;  // Decline of stomatal conductance with vapour-pressure deficit
    Array1<float> wac21;  // First shape coefficient of the CO2 response of radiation-use efficiency, fitted through
    Array1<float> wac22;  // Second shape coefficient of the CO2 response
    Array1<float> wavp;  // Decline of radiation-use efficiency per unit of vapour-pressure deficit
    Array1<float> wsyf;  // Lowest harvest index under water stress
    Array2<float> pltnfr;  // Nitrogen fraction of the plant biomass at the start of growth, at half of the heat ...
    Array2<float> pltpfr;  // Phosphorus fraction of the plant biomass at the same three points

    // --- Fertiliser database
    Array1<float> bactkddb;  // Share of the applied bacteria that stays in solution
    Array1<float> bactlpdb;  // Concentration of less-persistent bacteria in the fertiliser
    Array1<float> bactpdb;  // Concentration of persistent bacteria in the fertiliser
    Array1<float> fminn;  // Mineral nitrogen fraction of the fertiliser mass
    Array1<float> fminp;  // Mineral phosphorus fraction of the fertiliser mass
    Array1<float> fnh3n;  // Ammonium share of the mineral nitrogen
    Array1<float> forgn;  // Organic nitrogen fraction of the fertiliser mass
    Array1<float> forgp;  // Organic phosphorus fraction of the fertiliser mass

    // --- Urban land-type database
    Array1<float> curbden;  // Curb length density of the urban land type
    Array1<float> dirtmx;  // Maximum amount of solids built up on impervious area
    Array1<float> fcimp;  // Fraction of the urban area that is directly connected impervious area
    Array1<float> fimp;  // Fraction of the urban area that is impervious
    Array1<float> thalf;  // Time for the built-up solids to reach half of dirtmx, days
    Array1<float> tnconc;  // Total nitrogen concentration of the washed-off solids, mg/kg
    Array1<float> tno3conc;  // Nitrate concentration of the washed-off solids, mg/kg
    Array1<float> tpconc;  // Total phosphorus concentration of the washed-off solids, mg/kg
    Array1<float> urbcoef;  // Wash-off coefficient of the built-up solids
    Array1<float> urbcn2;  // Curve number

    // --- Tillage database
    Array1<float> deptil;  // Mixing depth of the tillage operation, mm
    Array1<float> effmix;  // Mixing efficiency of the tillage operation, fraction
    Array1<float> ranrns;  // Random roughness of the soil surface after the operation

    // --- Pesticides in use
    Array1<float> lat_pst;  // Pesticide leaving the current HRU's soil layers with lateral flow today, kg/ha
    Array1<int> npno;  // Database number of the pesticide with this number in use
    Array1<float> pstsol;  // Soluble pesticide leached below the current HRU's soil profile today, kg/ha

    // Creates the arrays of this group with their bounds.
    void allocate(ArrayMaker& make, const Extents& e);

    // Calls v(name, member) for every array of this group.
    template <class V>
    void visit_arrays(V&& v) {
        v("sptqs", sptqs);
        v("sptbodconcs", sptbodconcs);
        v("spttssconcs", spttssconcs);
        v("spttnconcs", spttnconcs);
        v("sptnh4concs", sptnh4concs);
        v("sptno3concs", sptno3concs);
        v("sptno2concs", sptno2concs);
        v("sptorgnconcs", sptorgnconcs);
        v("spttpconcs", spttpconcs);
        v("sptminps", sptminps);
        v("sptorgps", sptorgps);
        v("sptfcolis", sptfcolis);
        v("ap_ef", ap_ef);
        v("decay_f", decay_f);
        v("decay_s", decay_s);
        v("hlife_f", hlife_f);
        v("hlife_s", hlife_s);
        v("nope", nope);
        v("pst_wof", pst_wof);
        v("pst_wsol", pst_wsol);
        v("skoc", skoc);
        v("alai_min", alai_min);
        v("bio_e", bio_e);
        v("bio_leaf", bio_leaf);
        v("bio_n1", bio_n1);
        v("bio_n2", bio_n2);
        v("bio_p1", bio_p1);
        v("bio_p2", bio_p2);
        v("blai", blai);
        v("bm_dieoff", bm_dieoff);
        v("bmx_trees", bmx_trees);
        v("chtmx", chtmx);
        v("cnyld", cnyld);
        v("cpyld", cpyld);
        v("cvm", cvm);
        v("dlai", dlai);
        v("ext_coef", ext_coef);
        v("gsi", gsi);
        v("hvsti", hvsti);
        v("idc", idc);
        v("leaf1", leaf1);
        v("leaf2", leaf2);
        v("mat_yrs", mat_yrs);
        v("rdmx", rdmx);
        v("rsdco_pl", rsdco_pl);
        v("rsr1", rsr1);
        v("rsr2", rsr2);
        v("t_base", t_base);
        v("t_opt", t_opt);
        v("vpd2", vpd2);
        v("wac21", wac21);
        v("wac22", wac22);
        v("wavp", wavp);
        v("wsyf", wsyf);
        v("pltnfr", pltnfr);
        v("pltpfr", pltpfr);
        v("bactkddb", bactkddb);
        v("bactlpdb", bactlpdb);
        v("bactpdb", bactpdb);
        v("fminn", fminn);
        v("fminp", fminp);
        v("fnh3n", fnh3n);
        v("forgn", forgn);
        v("forgp", forgp);
        v("curbden", curbden);
        v("dirtmx", dirtmx);
        v("fcimp", fcimp);
        v("fimp", fimp);
        v("thalf", thalf);
        v("tnconc", tnconc);
        v("tno3conc", tno3conc);
        v("tpconc", tpconc);
        v("urbcoef", urbcoef);
        v("urbcn2", urbcn2);
        v("deptil", deptil);
        v("effmix", effmix);
        v("ranrns", ranrns);
        v("lat_pst", lat_pst);
        v("npno", npno);
        v("pstsol", pstsol);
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
