// Database tables, indexed by record number, and the pesticides in use.
#pragma once

#include <string>
#include <vector>

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

// A plant entry whose curves cannot be fitted from its values (a blank
// elevated-CO2 value, equal fractions at emergence and maturity, a second
// conductance point at a deficit of 1): the entry keeps its place in the
// tables, with its curve coefficients at 0, and ends the run only where an
// HRU or an operation uses it.
struct UnusablePlant {
    int number = 0;        // plant number
    int line = 0;          // line of the database where its entry starts
    std::string database;  // the plant growth database's file name
    std::string why;       // "the values of its leaf-area curve give no curve"
};

// The entries a database reader stored: their numbers, ascending; where
// an entry number that ends the database (below 1 in the plant growth
// database, 0 in the others) ended the file before its last entry
// (end_line 0: the file ran to its end, or only blank lines followed);
// and the entry that the end of the file cut short, which is not stored
// (cut_line 0: none was), each at the line where its entry starts. A
// number of the tables that no entry gave is not an entry of the
// database. A record whose tables that reader did not fill (read false: a
// record built by hand, or a septic database that file.cio does not name)
// counts every number of its tables as held.
struct DatabaseEntries {
    bool read = false;
    std::vector<int> numbers;
    int end_line = 0;
    int end_number = 0;
    int cut_line = 0;
    int cut_number = 0;

    bool holds(int number) const;
    // Notes entry `number` as stored (once, in its place).
    void add(int number);
};

struct Databases {
    // --- septic database
    Array1<float> sptqs;  // septic effluent flow per unit of system capacity
    Array1<float> sptbodconcs;  // septic effluent BOD
    Array1<float> spttssconcs;  // septic effluent suspended solids
    Array1<float> spttnconcs;  // septic effluent total N
    Array1<float> sptnh4concs;  // septic effluent ammonium N
    Array1<float> sptno3concs;  // septic effluent nitrate N
    Array1<float> sptno2concs;  // septic effluent nitrite N
    Array1<float> sptorgnconcs;  // septic effluent organic N
    Array1<float> spttpconcs;  // septic effluent total P
    Array1<float> sptminps;  // septic effluent mineral P
    Array1<float> sptorgps;  // septic effluent organic P
    Array1<float> sptfcolis;  // septic effluent fecal coliforms

    // --- pesticide database
    Array1<float> ap_ef;  // pesticide application efficiency
    Array1<float> decay_f;  // daily decay factor of pesticide on foliage
    Array1<float> decay_s;  // daily decay factor of pesticide in soil
    Array1<float> hlife_f;  // pesticide half-life on foliage, days
    Array1<float> hlife_s;  // pesticide half-life in soil, days
    Array1<int> nope;  // number in use of each database pesticide (0: unused)
    Array1<float> pst_wof;  // pesticide wash-off share
    Array1<float> pst_wsol;  // pesticide water solubility, mg/L
    Array1<float> skoc;  // pesticide sorption coefficient per organic carbon

    // --- plant database
    Array1<float> alai_min;  // smallest leaf area index during dormancy
    Array1<float> bio_e;  // radiation use efficiency
    Array1<float> bio_leaf;  // share of tree biomass shed as leaves
    Array1<float> bio_n1;  // first coefficient of the N uptake curve
    Array1<float> bio_n2;  // second coefficient of the N uptake curve
    Array1<float> bio_p1;  // first coefficient of the P uptake curve
    Array1<float> bio_p2;  // second coefficient of the P uptake curve
    Array1<float> blai;  // largest leaf area index
    Array1<float> bm_dieoff;  // share of biomass dying at dormancy
    Array1<float> bmx_trees;  // biomass of a full-grown tree, kg/ha
    Array1<float> chtmx;  // largest canopy height
    Array1<float> cnyld;  // N share of the yield
    Array1<float> cpyld;  // P share of the yield
    Array1<float> cvm;  // natural log of the smallest USLE C factor
    Array1<float> dlai;  // heat-unit share at which leaves start to decline
    Array1<float> ext_coef;  // light extinction coefficient
    Array1<float> gsi;  // largest stomatal conductance
    Array1<float> hvsti;  // harvest index
    Array1<int> idc;  // land cover class (7: trees)
    Array1<float> leaf1;  // first coefficient of the leaf area curve
    Array1<float> leaf2;  // second coefficient of the leaf area curve
    Array1<int> mat_yrs;  // years for a tree to mature
    Array1<float> rdmx;  // largest root depth, m
    Array1<float> rsdco_pl;  // residue decomposition coefficient of the plant
    Array1<float> rsr1;  // root to shoot ratio at the start of growth
    Array1<float> rsr2;  // root to shoot ratio at maturity
    Array1<float> t_base;  // base temperature of growth, deg C
    Array1<float> t_opt;  // best temperature of growth, deg C
    Array1<float> vpd2;  // drop of stomatal conductance with vapour pressure deficit
    Array1<float> wac21;  // first coefficient of the CO2 response
    Array1<float> wac22;  // second coefficient of the CO2 response
    Array1<float> wavp;  // drop of radiation use efficiency with vapour pressure deficit
    Array1<float> wsyf;  // smallest harvest index under water stress
    Array2<float> pltnfr;  // N share of biomass at three growth stages (stage, plant)
    Array2<float> pltpfr;  // P share of biomass at three growth stages (stage, plant)

    // --- fertiliser database
    Array1<float> bactkddb;  // share of fertiliser bacteria staying in solution
    Array1<float> bactlpdb;  // less persistent bacteria in the fertiliser
    Array1<float> bactpdb;  // persistent bacteria in the fertiliser
    Array1<float> fminn;  // mineral N share of the fertiliser
    Array1<float> fminp;  // mineral P share of the fertiliser
    Array1<float> fnh3n;  // ammonium share of the mineral N
    Array1<float> forgn;  // organic N share of the fertiliser
    Array1<float> forgp;  // organic P share of the fertiliser

    // --- urban database
    Array1<float> curbden;  // curb length density
    Array1<float> dirtmx;  // largest built-up solids
    Array1<float> fcimp;  // directly connected impervious share
    Array1<float> fimp;  // impervious share
    Array1<float> thalf;  // days to half of the largest built-up solids
    Array1<float> tnconc;  // total N of the built-up solids, mg/kg
    Array1<float> tno3conc;  // nitrate of the built-up solids, mg/kg
    Array1<float> tpconc;  // total P of the built-up solids, mg/kg
    Array1<float> urbcoef;  // wash-off coefficient of built-up solids
    Array1<float> urbcn2;  // curve number of the impervious area

    // --- tillage database
    Array1<float> deptil;  // tillage mixing depth, mm
    Array1<float> effmix;  // tillage mixing efficiency
    Array1<float> ranrns;  // surface random roughness after tillage

    // --- pesticides in use
    static inline thread_local Array1<float> lat_pst;  // pesticide in lateral flow today, kg/ha
    Array1<int> npno;  // database number of each pesticide in use
    static inline thread_local Array1<float> pstsol;  // soluble pesticide leached below the profile today, kg/ha

    // --- plant entries that cannot be used (filled by the plant database
    // reader); not a variable of the model, so the census leaves it out
    std::vector<UnusablePlant> unusable_plants;

    // The unusable entry of plant `number`, or null when it can be used.
    const UnusablePlant* unusable_plant(int number) const;

    // --- the entries each database holds (filled by its reader); not
    // variables of the model, so the census leaves them out
    DatabaseEntries plant_entries;
    DatabaseEntries till_entries;
    DatabaseEntries pest_entries;
    DatabaseEntries fert_entries;
    DatabaseEntries urban_entries;
    DatabaseEntries septic_entries;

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
