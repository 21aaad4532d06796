// Basin-wide parameters and method switches (basin file and basin water-quality file).
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct BasinParameters {

    // --- Snow
    float sftmp = 0.0f;  // Snowfall temperature, °C
    float smtmp = 0.0f;  // Snow melt base temperature, °C
    float smfmx = 0.0f;  // Maximum melt factor, mm of water per °C per day
    float smfmn = 0.0f;  // Minimum melt factor, mm of water per °C per day
    float timp = 0.0f;  // Snow pack temperature lag factor
    float snocovmx = 0.0f;  // Snow water content, mm, at and above which an HRU is fully covered by snow
    float sno50cov = 0.0f;  // Fraction of snocovmx at which half of an HRU is covered
    float snocov1 = 0.0f;  // First coefficient of the snow cover curve, fitted at start-up so that the curve gives ...
    float snocov2 = 0.0f;  // Second coefficient of that curve

    // --- Evapotranspiration, plant water uptake and weather-generator settings
    int ipet = 0;  // Potential evapotranspiration method
    float evlai = 0.0f;  // Leaf area index at which no water evaporates from a pothole
    float ffcb = 0.0f;  // Initial soil water as a fraction of field capacity
    float adj_pkr = 0.0f;  // Factor on the monthly fraction of daily rain that falls in the wettest half hour
    float dorm_hr = 0.0f;  // Day-length threshold of dormancy, hours
    float ubw = 0.0f;  // Water-uptake distribution parameter over the root depth, set to 10 at start-up
    float uobw = 0.0f;  // Normalising term of the water-uptake distribution, 1 − exp(−ubw), set at start-up

    // --- Surface runoff, retention, sub-daily hydrographs and depressional storage
    int icrk = 0;  // Crack flow switch
    float surlag_bsn = 0.0f;  // Surface runoff lag coefficient
    int icn = 0;  // Curve number method
    float cncoef = 0.0f;  // Coefficient of the plant-evapotranspiration curve number method
    float smxco = 0.0f;  // Cap factor of the retention parameter under icn = 2
    float cn_froz = 0.0f;  // Frozen-soil coefficient
    float r2adj_bsn = 0.0f;  // Retention parameter adjustment factor
    float iabstr = 0.0f;  // Initial abstraction capacity of sub-daily rainfall, mm
    float abstinit = 0.0f;  // Initial abstraction still available, mm
    float sstmaxd_bsn = 0.0f;  // Maximum depressional storage, mm
    int ismax = 0;  // Depressional storage method of the tile drainage equations
    float bf_flg = 0.0f;  // Baseflow distribution factor of sub-daily runs
    int iuh = 0;  // Unit hydrograph of sub-daily surface runoff
    float uhalpha = 0.0f;  // Shape parameter of the gamma-function unit hydrograph
    float tb_adj = 0.0f;  // Adjustment of the unit hydrograph time base, hours

    // --- Tile drainage, water table and groundwater
    float depimp_bsn = 0.0f;  // Depth to the impervious layer, mm
    float ddrain_bsn = 0.0f;  // Depth of tile drains, mm
    float tdrain_bsn = 0.0f;  // Tile-drainage value read from the basin file, line 83
    float gdrain_bsn = 0.0f;  // Tile-drainage value read from the basin file, line 84
    float sdrain_bsn = 0.0f;  // Basin value of the drainage parameter sdrain
    float drain_co_bsn = 0.0f;  // Drainage coefficient, mm per day
    float re_bsn = 0.0f;  // Basin value of the drainage parameter re
    float pc_bsn = 0.0f;  // Basin value of the drainage parameter pc
    float latksatf_bsn = 0.0f;  // Basin value of the lateral conductivity factor latksatf
    int itdrn = 0;  // Tile drainage method
    int iwtdn = 0;  // Water table method
    float hlife_ngw_bsn = 0.0f;  // Half-life of nitrate in groundwater

    // --- Erosion and sediment
    int ised_det = 0;  // Half-hour rainfall method
    float eros_spl = 0.0f;  // Rain-splash detachment coefficient of the overland-flow erosion process
    float rill_mult = 0.0f;  // Multiplier of the overland-flow detachment term, which is 11.02 × rill_mult × USLE K × ...
    float eros_expo = 0.0f;  // Exponent of the overland-flow detachment term
    float c_factor = 0.0f;  // Scaling factor of the overland-flow detachment term
    int icfac = 0;  // Cover factor method
    float rsd_covco = 0.0f;  // Residue coefficient of the cover factor when icfac ≠ 0
    float prf_bsn = 0.0f;  // Peak rate adjustment factor of channel sediment routing
    float spcon_bsn = 0.0f;  // Linear coefficient of the channel sediment transport capacity
    float spexp_bsn = 0.0f;  // Exponent of the channel sediment transport capacity
    int sed_ch = 0;  // Transport equation of sub-daily channel sediment routing
    float ch_d50 = 0.0f;  // Median particle diameter of the channel bed
    float sig_g = 0.0f;  // Geometric standard deviation of the channel bed particle sizes
    float vcrit = 0.0f;  // Critical channel velocity, m/s
    int ideg = 0;  // Channel degradation switch
    float res_stlr_co = 0.0f;  // Sediment settling coefficient of impoundments

    // --- Nutrients, pesticides and deposition
    float rcn_sub_bsn = 0.0f;  // Nitrate concentration of rainfall, mg N/L
    float cmn_bsn = 0.0f;  // Humus mineralisation rate coefficient
    float n_updis = 0.0f;  // Nitrogen uptake distribution parameter over the root depth
    float p_updis = 0.0f;  // Phosphorus uptake distribution parameter over the root depth
    float uobn = 0.0f;  // Normalising term of the nitrogen uptake distribution, 1 − exp(−n_updis), set at start-up
    float uobp = 0.0f;  // Normalising term of the phosphorus uptake distribution, 1 − exp(−p_updis), set at start-up
    float nperco_bsn = 0.0f;  // Nitrate percolation coefficient
    float pperco_bsn = 0.0f;  // Phosphorus percolation coefficient
    float phoskd_bsn = 0.0f;  // Phosphorus soil partitioning coefficient
    float psp_bsn = 0.0f;  // Phosphorus availability index
    float rsdco = 0.0f;  // Residue decomposition coefficient
    float cdn_bsn = 0.0f;  // Denitrification rate coefficient
    float sdnco_bsn = 0.0f;  // Denitrification threshold
    float fixco = 0.0f;  // Nitrogen fixation coefficient
    float nfixmx = 0.0f;  // Maximum daily nitrogen fixation, kg N/ha
    float anion_excl_bsn = 0.0f;  // Fraction of the porosity from which anions are excluded
    float decr_min = 0.0f;  // Minimum daily residue decay rate
    int sol_p_model = 0;  // Soil phosphorus model
    float nactfr = 0.0f;  // Fraction of soil organic nitrogen in the active pool, set to 0.02 at start-up
    float percop = 0.0f;  // Pesticide percolation coefficient
    int irtpest = 0;  // Pesticide routed through the channels
    float pest_sol = 0.0f;  // Water solubility of the routed pesticide
    int iatmodep = 0;  // Atmospheric deposition input

    // --- Bacteria
    float wdpq = 0.0f;  // Die-off rate of persistent bacteria in the soil solution
    float wgpq = 0.0f;  // Growth rate of persistent bacteria in the soil solution
    float wdlpq = 0.0f;  // Die-off rate of less persistent bacteria in the soil solution
    float wglpq = 0.0f;  // Growth rate of less persistent bacteria in the soil solution
    float wdps = 0.0f;  // Die-off rate of persistent bacteria sorbed to soil particles
    float wgps = 0.0f;  // Growth rate of persistent bacteria sorbed to soil particles
    float wdlps = 0.0f;  // Die-off rate of less persistent bacteria sorbed to soil particles
    float wglps = 0.0f;  // Growth rate of less persistent bacteria sorbed to soil particles
    float bactkdq = 0.0f;  // Partition coefficient of bacteria between soil solution and surface runoff
    float thbact = 0.0f;  // Temperature adjustment factor of bacteria die-off and growth
    float wof_p = 0.0f;  // Fraction of the persistent bacteria on foliage washed off on a day with at least 2.54 ...
    float wof_lp = 0.0f;  // Fraction of the less persistent bacteria on foliage washed off on such a day
    float wdpf = 0.0f;  // Die-off rate of persistent bacteria on foliage
    float wgpf = 0.0f;  // Growth rate of persistent bacteria on foliage
    float wdlpf = 0.0f;  // Die-off rate of less persistent bacteria on foliage
    float wglpf = 0.0f;  // Growth rate of less persistent bacteria on foliage
    float bact_swf = 0.0f;  // Active fraction of the bacteria in applied manure
    float bactmx = 0.0f;  // Bacteria percolation coefficient
    float bactminlp = 0.0f;  // Minimum daily loss of less persistent bacteria
    float bactminp = 0.0f;  // Minimum daily loss of persistent bacteria
    float wdlprch = 0.0f;  // Die-off rate of less persistent bacteria in reaches
    float wdprch = 0.0f;  // Die-off rate of persistent bacteria in reaches
    float wdlpres = 0.0f;  // Die-off rate of less persistent bacteria in reservoirs
    float wdpres = 0.0f;  // Die-off rate of persistent bacteria in reservoirs
    float wpq20 = 0.0f;  // Net die-off rate of persistent bacteria in the soil solution, wdpq − wgpq, set at start-up
    float wlpq20 = 0.0f;  // Net die-off rate of less persistent bacteria in the soil solution, wdlpq − wglpq
    float wps20 = 0.0f;  // Net die-off rate of sorbed persistent bacteria, wdps − wgps
    float wlps20 = 0.0f;  // Net die-off rate of sorbed less persistent bacteria, wdlps − wglps
    float wp20p_plt = 0.0f;  // Net die-off rate of persistent bacteria on foliage, wdpf − wgpf
    float wp20lp_plt = 0.0f;  // Net die-off rate of less persistent bacteria on foliage, wdlpf − wglpf

    // --- Channel routing, in-stream water quality and stream temperature settings
    int irte = 0;  // Channel flow routing method
    float msk_co1 = 0.0f;  // Weight of entry 10 of the channel hydraulic table phi
    float msk_co2 = 0.0f;  // Weight of entry 13 of phi in the Muskingum storage constant
    float msk_x = 0.0f;  // Muskingum weighting factor X
    int iwq = 0;  // In-stream water-quality model
    int isubwq = 0;  // Subbasin algae and oxygen-demand loading switch
    float trnsrch = 0.0f;  // Fraction of the reach transmission losses that goes to the deep aquifers of the HRUs ...
    float evrch = 0.0f;  // Reach evaporation adjustment factor
    float ch_onco_bsn = 0.0f;  // Basin value of the reaches' organic nitrogen concentration ch_onco
    float ch_opco_bsn = 0.0f;  // Basin value of the reaches' organic phosphorus concentration ch_opco
    float bc1_bsn = 0.0f;  // In-stream rate constant of ammonia oxidation
    float bc2_bsn = 0.0f;  // In-stream rate constant of nitrite oxidation
    float bc3_bsn = 0.0f;  // In-stream rate constant
    float bc4_bsn = 0.0f;  // In-stream rate constant
    int iroutunit = 0;  // Routing-unit switch
    int basinlevelcheck = 0;  // Stream-temperature parameter source
#ifndef ZELK_EARLY_VARIANT
    int wtmpset_tmp = 0;  // Number of stream-temperature parameter sets read from a reach file
#endif

    // --- Basin water-quality file
    int lao = 0;  // Value of line 2
    int igropt = 0;  // Algal growth limitation option
    float ai0 = 0.0f;  // Ratio of chlorophyll-a to algal biomass
    float ai1 = 0.0f;  // Fraction of algal biomass that is nitrogen
    float ai2 = 0.0f;  // Fraction of algal biomass that is phosphorus
    float ai3 = 0.0f;  // Oxygen produced per unit of algal growth
    float ai4 = 0.0f;  // Oxygen taken up per unit of algae respired
    float ai5 = 0.0f;  // Oxygen taken up per unit of ammonia oxidised
    float ai6 = 0.0f;  // Oxygen taken up per unit of nitrite oxidised
    float mumax = 0.0f;  // Maximum specific algal growth rate, per day
    float rhoq = 0.0f;  // Algal respiration rate, per day
    float tfact = 0.0f;  // Fraction of solar radiation that is photosynthetically active
    float k_l = 0.0f;  // Half-saturation coefficient of light for algal growth
    float k_n = 0.0f;  // Half-saturation constant of nitrogen for algal growth
    float k_p = 0.0f;  // Half-saturation constant of phosphorus for algal growth
    float lambda0 = 0.0f;  // Non-algal light extinction coefficient
    float lambda1 = 0.0f;  // Linear chlorophyll-a term of the light extinction
    float lambda2 = 0.0f;  // Coefficient of the chlorophyll-a^0.66667 term of the light extinction
    float p_n = 0.0f;  // Algal preference factor for ammonia nitrogen
    float chla_subco = 0.0f;  // Chlorophyll-a coefficient of HRU runoff

    // --- Scalars left by other readers
    int ires_nut = 0;  // Reservoir nutrient switch
    int nostep = 0;  // Steps per day of reservoir outflow method 5
    int iseptic = 0;  // Number of the soil layer at the depth where the soil reader last split a profile

    // --- Watershed area and start-up totals
    float da_km = 0.0f;  // Area of the watershed, km²
    float da_ha = 0.0f;  // Area of the watershed, ha
    float basno3i = 0.0f;  // Initial nitrate in the soil profiles of the watershed, kg/ha
    float basorgni = 0.0f;  // Initial organic nitrogen in the soil profiles of the watershed, kg/ha, summed like basno3i
    float basminpi = 0.0f;  // Initial mineral phosphorus in the soil profiles of the watershed, kg/ha, summed like ...
    float basorgpi = 0.0f;  // Initial organic phosphorus in the soil profiles of the watershed, kg/ha, summed like ...
    float wshd_sw = 0.0f;  // Initial soil water of the watershed, mm
    float wshd_snob = 0.0f;  // Initial snow water of the watershed, mm
    float wshd_pndfr = 0.0f;  // Fraction of the watershed area that drains into HRU ponds
    float wshd_pndha = 0.0f;  // Watershed area draining into ponds, ha
    float wshd_pndv = 0.0f;  // Initial water volume of all HRU ponds, m³, set by impoundment initialisation
    float wshd_pndsed = 0.0f;  // Initial sediment in all HRU ponds, metric tons, set by impoundment initialisation
    float wshd_wetfr = 0.0f;  // Fraction of the watershed area that drains into wetlands
    float wshd_resfr = 0.0f;  // Number of reservoirs read, held as a real
    float wshd_resha = 0.0f;  // wshd_resfr × da_ha, set by impoundment initialisation
    float wshd_resv = 0.0f;  // Initial water volume of all reservoirs
    float wshd_ressed = 0.0f;  // Initial sediment of all reservoirs

    // Creates the arrays of this group with their bounds.
    void allocate(ArrayMaker& make, const Extents& e);

    // Calls v(name, member) for every array of this group.
    template <class V>
    void visit_arrays(V&& v) {
        (void)v;
    }

    // Calls v(name, member) for every scalar of this group.
    template <class V>
    void visit_scalars(V&& v) {
        v("sftmp", sftmp);
        v("smtmp", smtmp);
        v("smfmx", smfmx);
        v("smfmn", smfmn);
        v("timp", timp);
        v("snocovmx", snocovmx);
        v("sno50cov", sno50cov);
        v("snocov1", snocov1);
        v("snocov2", snocov2);
        v("ipet", ipet);
        v("evlai", evlai);
        v("ffcb", ffcb);
        v("adj_pkr", adj_pkr);
        v("dorm_hr", dorm_hr);
        v("ubw", ubw);
        v("uobw", uobw);
        v("icrk", icrk);
        v("surlag_bsn", surlag_bsn);
        v("icn", icn);
        v("cncoef", cncoef);
        v("smxco", smxco);
        v("cn_froz", cn_froz);
        v("r2adj_bsn", r2adj_bsn);
        v("iabstr", iabstr);
        v("abstinit", abstinit);
        v("sstmaxd_bsn", sstmaxd_bsn);
        v("ismax", ismax);
        v("bf_flg", bf_flg);
        v("iuh", iuh);
        v("uhalpha", uhalpha);
        v("tb_adj", tb_adj);
        v("depimp_bsn", depimp_bsn);
        v("ddrain_bsn", ddrain_bsn);
        v("tdrain_bsn", tdrain_bsn);
        v("gdrain_bsn", gdrain_bsn);
        v("sdrain_bsn", sdrain_bsn);
        v("drain_co_bsn", drain_co_bsn);
        v("re_bsn", re_bsn);
        v("pc_bsn", pc_bsn);
        v("latksatf_bsn", latksatf_bsn);
        v("itdrn", itdrn);
        v("iwtdn", iwtdn);
        v("hlife_ngw_bsn", hlife_ngw_bsn);
        v("ised_det", ised_det);
        v("eros_spl", eros_spl);
        v("rill_mult", rill_mult);
        v("eros_expo", eros_expo);
        v("c_factor", c_factor);
        v("icfac", icfac);
        v("rsd_covco", rsd_covco);
        v("prf_bsn", prf_bsn);
        v("spcon_bsn", spcon_bsn);
        v("spexp_bsn", spexp_bsn);
        v("sed_ch", sed_ch);
        v("ch_d50", ch_d50);
        v("sig_g", sig_g);
        v("vcrit", vcrit);
        v("ideg", ideg);
        v("res_stlr_co", res_stlr_co);
        v("rcn_sub_bsn", rcn_sub_bsn);
        v("cmn_bsn", cmn_bsn);
        v("n_updis", n_updis);
        v("p_updis", p_updis);
        v("uobn", uobn);
        v("uobp", uobp);
        v("nperco_bsn", nperco_bsn);
        v("pperco_bsn", pperco_bsn);
        v("phoskd_bsn", phoskd_bsn);
        v("psp_bsn", psp_bsn);
        v("rsdco", rsdco);
        v("cdn_bsn", cdn_bsn);
        v("sdnco_bsn", sdnco_bsn);
        v("fixco", fixco);
        v("nfixmx", nfixmx);
        v("anion_excl_bsn", anion_excl_bsn);
        v("decr_min", decr_min);
        v("sol_p_model", sol_p_model);
        v("nactfr", nactfr);
        v("percop", percop);
        v("irtpest", irtpest);
        v("pest_sol", pest_sol);
        v("iatmodep", iatmodep);
        v("wdpq", wdpq);
        v("wgpq", wgpq);
        v("wdlpq", wdlpq);
        v("wglpq", wglpq);
        v("wdps", wdps);
        v("wgps", wgps);
        v("wdlps", wdlps);
        v("wglps", wglps);
        v("bactkdq", bactkdq);
        v("thbact", thbact);
        v("wof_p", wof_p);
        v("wof_lp", wof_lp);
        v("wdpf", wdpf);
        v("wgpf", wgpf);
        v("wdlpf", wdlpf);
        v("wglpf", wglpf);
        v("bact_swf", bact_swf);
        v("bactmx", bactmx);
        v("bactminlp", bactminlp);
        v("bactminp", bactminp);
        v("wdlprch", wdlprch);
        v("wdprch", wdprch);
        v("wdlpres", wdlpres);
        v("wdpres", wdpres);
        v("wpq20", wpq20);
        v("wlpq20", wlpq20);
        v("wps20", wps20);
        v("wlps20", wlps20);
        v("wp20p_plt", wp20p_plt);
        v("wp20lp_plt", wp20lp_plt);
        v("irte", irte);
        v("msk_co1", msk_co1);
        v("msk_co2", msk_co2);
        v("msk_x", msk_x);
        v("iwq", iwq);
        v("isubwq", isubwq);
        v("trnsrch", trnsrch);
        v("evrch", evrch);
        v("ch_onco_bsn", ch_onco_bsn);
        v("ch_opco_bsn", ch_opco_bsn);
        v("bc1_bsn", bc1_bsn);
        v("bc2_bsn", bc2_bsn);
        v("bc3_bsn", bc3_bsn);
        v("bc4_bsn", bc4_bsn);
        v("iroutunit", iroutunit);
        v("basinlevelcheck", basinlevelcheck);
#ifndef ZELK_EARLY_VARIANT
        v("wtmpset_tmp", wtmpset_tmp);
#endif
        v("lao", lao);
        v("igropt", igropt);
        v("ai0", ai0);
        v("ai1", ai1);
        v("ai2", ai2);
        v("ai3", ai3);
        v("ai4", ai4);
        v("ai5", ai5);
        v("ai6", ai6);
        v("mumax", mumax);
        v("rhoq", rhoq);
        v("tfact", tfact);
        v("k_l", k_l);
        v("k_n", k_n);
        v("k_p", k_p);
        v("lambda0", lambda0);
        v("lambda1", lambda1);
        v("lambda2", lambda2);
        v("p_n", p_n);
        v("chla_subco", chla_subco);
        v("ires_nut", ires_nut);
        v("nostep", nostep);
        v("iseptic", iseptic);
        v("da_km", da_km);
        v("da_ha", da_ha);
        v("basno3i", basno3i);
        v("basorgni", basorgni);
        v("basminpi", basminpi);
        v("basorgpi", basorgpi);
        v("wshd_sw", wshd_sw);
        v("wshd_snob", wshd_snob);
        v("wshd_pndfr", wshd_pndfr);
        v("wshd_pndha", wshd_pndha);
        v("wshd_pndv", wshd_pndv);
        v("wshd_pndsed", wshd_pndsed);
        v("wshd_wetfr", wshd_wetfr);
        v("wshd_resfr", wshd_resfr);
        v("wshd_resha", wshd_resha);
        v("wshd_resv", wshd_resv);
        v("wshd_ressed", wshd_ressed);
    }

    // Calls v(name, member) for every fixed-size table of this group.
    template <class V>
    void visit_tables(V&& v) {
        (void)v;
    }
};

}  // namespace zelk
