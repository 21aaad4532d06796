// Basin-wide parameters and method switches (basin file and basin water-quality file).
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct BasinParameters {
    // --- snow
    float sftmp = 0.0f;  // snowfall temperature, deg C (band default)
    float smtmp = 0.0f;  // snow melt base temperature, deg C (band default)
    float smfmx = 0.0f;  // largest melt factor of the year, mm/deg C/day (band default)
    float smfmn = 0.0f;  // smallest melt factor of the year, mm/deg C/day (band default)
    float timp = 0.0f;  // snow pack temperature lag factor (band default)
    float snocovmx = 0.0f;  // snow water for full snow cover, mm
    float sno50cov = 0.0f;  // share of snocovmx that gives half cover
    float snocov1 = 0.0f;  // first coefficient of the snow cover curve
    float snocov2 = 0.0f;  // second coefficient of the snow cover curve

    // --- evapotranspiration and uptake
    int ipet = 0;  // potential ET method: 0 Priestley-Taylor, 1 Penman-Monteith, 2 Hargreaves, 3 read
    float evlai = 0.0f;  // leaf area index that stops pothole evaporation
    float ffcb = 0.0f;  // initial soil water, fraction of field capacity (0: from rainfall)
    float adj_pkr = 0.0f;  // factor on the half-hour rainfall fraction
    float dorm_hr = 0.0f;  // day-length threshold of dormancy, h (below 0: from latitude)
    float ubw = 0.0f;  // water uptake distribution parameter
    float uobw = 0.0f;  // normalising term of the water uptake distribution

    // --- runoff and retention
    int icrk = 0;  // 1: crack flow
    float surlag_bsn = 0.0f;  // surface runoff lag coefficient (HRU default)
    int icn = 0;  // curve number method: 0 soil water, 1 and 2 plant ET retention
    float cncoef = 0.0f;  // retention coefficient of the plant ET curve number method (subbasin default)
    float smxco = 0.0f;  // cap on the retention parameter under icn 2, share of smx
    float cn_froz = 0.0f;  // frozen soil coefficient of the curve number
    float r2adj_bsn = 0.0f;  // retention parameter adjustment (HRU default)
    float iabstr = 0.0f;  // initial abstraction of sub-daily rain, mm
    static inline thread_local float abstinit = 0.0f;  // initial abstraction still available, mm
    float sstmaxd_bsn = 0.0f;  // largest depressional storage, mm (HRU default)
    int ismax = 0;  // 1: depressional storage computed daily
    float bf_flg = 0.0f;  // baseflow distribution factor of sub-daily runs, 0..1
    int iuh = 0;  // unit hydrograph: 1 triangular, 2 gamma
    float uhalpha = 0.0f;  // shape of the gamma unit hydrograph
    float tb_adj = 0.0f;  // unit hydrograph time base adjustment, h

    // --- tile drainage and groundwater
    float depimp_bsn = 0.0f;  // depth to the impervious layer, mm (HRU default)
    float ddrain_bsn = 0.0f;  // tile drain depth, mm (HRU default)
    float tdrain_bsn = 0.0f;  // tile drainage value of the basin file (unused)
    float gdrain_bsn = 0.0f;  // tile drainage value of the basin file (unused)
    float sdrain_bsn = 0.0f;  // drain spacing, mm (HRU default)
    float drain_co_bsn = 0.0f;  // drainage coefficient, mm/day (HRU default)
    float re_bsn = 0.0f;  // effective drain radius, mm (HRU default)
    float pc_bsn = 0.0f;  // pump capacity (HRU default)
    float latksatf_bsn = 0.0f;  // lateral conductivity factor (HRU default)
    int itdrn = 0;  // tile drainage: 1 drainage equations, else first-order tiles
    int iwtdn = 0;  // water table: 0 from the profile, else layer by layer
    float hlife_ngw_bsn = 0.0f;  // half-life of groundwater nitrate, days (HRU default)

    // --- erosion and sediment
    int ised_det = 0;  // half-hour rain fraction: 0 drawn, else the monthly value
    float eros_spl = 0.0f;  // rain splash detachment coefficient
    float rill_mult = 0.0f;  // multiplier of overland-flow detachment
    float eros_expo = 0.0f;  // exponent of overland-flow detachment
    float c_factor = 0.0f;  // scaling factor of overland-flow detachment
    int icfac = 0;  // cover factor method: 0 residue and crop, else residue and canopy
    float rsd_covco = 0.0f;  // residue coefficient of the cover factor
    float prf_bsn = 0.0f;  // peak rate factor of channel sediment (reach default)
    float spcon_bsn = 0.0f;  // linear coefficient of channel sediment capacity (reach default)
    float spexp_bsn = 0.0f;  // exponent of channel sediment capacity (reach default)
    int sed_ch = 0;  // sub-daily channel sediment equation: 0 Bagnold, 1 Brownlie, 2 Yang
    float ch_d50 = 0.0f;  // median bed particle diameter, mm
    float sig_g = 0.0f;  // geometric standard deviation of bed particle sizes
    float vcrit = 0.0f;  // critical channel velocity, m/s
    int ideg = 0;  // 1: channel dimensions change by degradation
    float res_stlr_co = 0.0f;  // settling coefficient of impoundment sediment

    // --- nutrients and pesticides
    float rcn_sub_bsn = 0.0f;  // nitrate in rain, mg N/L (subbasin default)
    float cmn_bsn = 0.0f;  // humus mineralisation rate (HRU default)
    float n_updis = 0.0f;  // nitrogen uptake distribution parameter
    float p_updis = 0.0f;  // phosphorus uptake distribution parameter
    float uobn = 0.0f;  // normalising term of the nitrogen uptake distribution
    float uobp = 0.0f;  // normalising term of the phosphorus uptake distribution
    float nperco_bsn = 0.0f;  // nitrate percolation coefficient (HRU default)
    float pperco_bsn = 0.0f;  // phosphorus percolation coefficient (layer default)
    float phoskd_bsn = 0.0f;  // phosphorus partitioning coefficient (HRU default)
    float psp_bsn = 0.0f;  // phosphorus availability index (HRU default)
    float rsdco = 0.0f;  // residue decomposition coefficient (plant default)
    float cdn_bsn = 0.0f;  // denitrification rate (HRU default)
    float sdnco_bsn = 0.0f;  // denitrification soil water threshold (HRU default)
    float fixco = 0.0f;  // nitrogen fixation coefficient
    float nfixmx = 0.0f;  // largest daily nitrogen fixation, kg N/ha
    float anion_excl_bsn = 0.0f;  // porosity share closed to anions (HRU default)
    float decr_min = 0.0f;  // smallest daily residue decay rate
    int sol_p_model = 0;  // soil phosphorus model: 1 pminrl, else pminrl2
    float nactfr = 0.0f;  // active share of soil organic nitrogen
    float percop = 0.0f;  // pesticide percolation coefficient
    int irtpest = 0;  // pesticide routed in the channels (number in use after input)
    float pest_sol = 0.0f;  // water solubility of the routed pesticide
    int iatmodep = 0;  // deposition input: 0 yearly, 1 monthly series, 2 daily file

    // --- bacteria (rates at 20 deg C)
    float wdpq = 0.0f;  // die-off of persistent bacteria in soil solution, 1/day
    float wgpq = 0.0f;  // growth of persistent bacteria in soil solution, 1/day
    float wdlpq = 0.0f;  // die-off of less persistent bacteria in soil solution, 1/day
    float wglpq = 0.0f;  // growth of less persistent bacteria in soil solution, 1/day
    float wdps = 0.0f;  // die-off of sorbed persistent bacteria, 1/day
    float wgps = 0.0f;  // growth of sorbed persistent bacteria, 1/day
    float wdlps = 0.0f;  // die-off of sorbed less persistent bacteria, 1/day
    float wglps = 0.0f;  // growth of sorbed less persistent bacteria, 1/day
    float bactkdq = 0.0f;  // bacteria partition between soil solution and runoff
    float thbact = 0.0f;  // temperature factor of bacteria die-off and growth
    float wof_p = 0.0f;  // wash-off share of persistent bacteria on foliage
    float wof_lp = 0.0f;  // wash-off share of less persistent bacteria on foliage
    float wdpf = 0.0f;  // die-off of persistent bacteria on foliage, 1/day
    float wgpf = 0.0f;  // growth of persistent bacteria on foliage, 1/day
    float wdlpf = 0.0f;  // die-off of less persistent bacteria on foliage, 1/day
    float wglpf = 0.0f;  // growth of less persistent bacteria on foliage, 1/day
    float bact_swf = 0.0f;  // active share of bacteria in manure
    float bactmx = 0.0f;  // bacteria percolation coefficient
    float bactminlp = 0.0f;  // smallest daily loss of less persistent bacteria
    float bactminp = 0.0f;  // smallest daily loss of persistent bacteria
    float wdlprch = 0.0f;  // die-off of less persistent bacteria in reaches, 1/day
    float wdprch = 0.0f;  // die-off of persistent bacteria in reaches, 1/day
    float wdlpres = 0.0f;  // die-off of less persistent bacteria in reservoirs, 1/day
    float wdpres = 0.0f;  // die-off of persistent bacteria in reservoirs, 1/day
    float wpq20 = 0.0f;  // net die-off of persistent bacteria in soil solution, 1/day
    float wlpq20 = 0.0f;  // net die-off of less persistent bacteria in soil solution, 1/day
    float wps20 = 0.0f;  // net die-off of sorbed persistent bacteria, 1/day
    float wlps20 = 0.0f;  // net die-off of sorbed less persistent bacteria, 1/day
    float wp20p_plt = 0.0f;  // net die-off of persistent bacteria on foliage, 1/day
    float wp20lp_plt = 0.0f;  // net die-off of less persistent bacteria on foliage, 1/day

    // --- channels and water quality
    int irte = 0;  // channel routing: 0 variable storage, 1 Muskingum
    float msk_co1 = 0.0f;  // Muskingum weight of the bankfull storage time
    float msk_co2 = 0.0f;  // Muskingum weight of the low-flow storage time
    float msk_x = 0.0f;  // Muskingum weighting factor X
    int iwq = 0;  // in-stream water quality: 0 none, 1 transformations
    int isubwq = 0;  // 1: subbasin algae and oxygen demand loads
    float trnsrch = 0.0f;  // share of reach transmission losses to the deep aquifer
    float evrch = 0.0f;  // reach evaporation factor
    float ch_onco_bsn = 0.0f;  // organic nitrogen in reaches, mg/L (reach default)
    float ch_opco_bsn = 0.0f;  // organic phosphorus in reaches, mg/L (reach default)
    float bc1_bsn = 0.0f;  // ammonia oxidation rate, 1/day (unused default)
    float bc2_bsn = 0.0f;  // nitrite oxidation rate, 1/day (unused default)
    float bc3_bsn = 0.0f;  // organic nitrogen hydrolysis rate, 1/day (unused default)
    float bc4_bsn = 0.0f;  // organic phosphorus decay rate, 1/day (unused default)
    int iroutunit = 0;  // 1: subbasin area shares come from the routing units
    int basinlevelcheck = 0;  // 1: stream temperature sets come from the basin file
#ifndef ZELK_EARLY_VARIANT
    int wtmpset_tmp = 0;  // stream temperature sets read from a reach file
#endif

    // --- basin water-quality file
    int lao = 0;  // light averaging option (always 2)
    int igropt = 0;  // algal growth limitation option
    float ai0 = 0.0f;  // chlorophyll a per algal biomass
    float ai1 = 0.0f;  // nitrogen share of algal biomass
    float ai2 = 0.0f;  // phosphorus share of algal biomass
    float ai3 = 0.0f;  // oxygen made per algal growth
    float ai4 = 0.0f;  // oxygen used per algal respiration
    float ai5 = 0.0f;  // oxygen used per ammonia oxidised
    float ai6 = 0.0f;  // oxygen used per nitrite oxidised
    float mumax = 0.0f;  // largest algal growth rate, 1/day (1/h in sub-daily runs)
    float rhoq = 0.0f;  // algal respiration rate, 1/day (1/h in sub-daily runs)
    float tfact = 0.0f;  // photosynthetically active share of radiation
    float k_l = 0.0f;  // light half-saturation of algal growth
    float k_n = 0.0f;  // nitrogen half-saturation of algal growth
    float k_p = 0.0f;  // phosphorus half-saturation of algal growth
    float lambda0 = 0.0f;  // non-algal light extinction
    float lambda1 = 0.0f;  // linear algal light extinction
    float lambda2 = 0.0f;  // non-linear algal light extinction
    float p_n = 0.0f;  // algal preference for ammonia
    float chla_subco = 0.0f;  // chlorophyll a coefficient of HRU runoff

    // --- left by other readers
    int ires_nut = 0;  // reservoir nutrient switch (last reservoir file read)
    int nostep = 0;  // steps per day of reservoir outflow method 5
    int iseptic = 0;  // layer where the soil reader last split a profile (septic biozone)

    // --- watershed area and start-up totals
    float da_km = 0.0f;  // watershed area, km2
    float da_ha = 0.0f;  // watershed area, ha
    float basno3i = 0.0f;  // initial soil nitrate of the watershed, kg N/ha
    float basorgni = 0.0f;  // initial soil organic nitrogen of the watershed, kg N/ha
    float basminpi = 0.0f;  // initial soil mineral phosphorus of the watershed, kg P/ha
    float basorgpi = 0.0f;  // initial soil organic phosphorus of the watershed, kg P/ha
    float wshd_sw = 0.0f;  // initial soil water of the watershed, mm
    float wshd_snob = 0.0f;  // initial snow water of the watershed, mm
    float wshd_pndfr = 0.0f;  // watershed share draining into ponds
    float wshd_pndha = 0.0f;  // watershed area draining into ponds, ha
    float wshd_pndv = 0.0f;  // initial water in all ponds, m3
    float wshd_pndsed = 0.0f;  // initial sediment in all ponds, t
    float wshd_wetfr = 0.0f;  // watershed share draining into wetlands
    float wshd_resfr = 0.0f;  // reservoirs read (as a real)
    float wshd_resha = 0.0f;  // reservoir count times the watershed area, ha
    float wshd_resv = 0.0f;  // initial water in all reservoirs, m3
    float wshd_ressed = 0.0f;  // initial sediment in all reservoirs, t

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
