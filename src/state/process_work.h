// Working values and basin totals of plant, management, channel and impoundment processes.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct ProcessWork {
    // --- current HRU: plant growth of the day
    static inline thread_local float ep_day = 0.0f;  // plant transpiration today, mm
    static inline thread_local float bioday = 0.0f;  // biomass growth today, kg/ha
    static inline thread_local float uno3d = 0.0f;  // plant nitrogen demand today, kg N/ha
    static inline thread_local float fixn = 0.0f;  // nitrogen fixed today, kg N/ha
    static inline thread_local float sol_rd = 0.0f;  // rooting depth today, mm

    // --- management operation at hand
    static inline thread_local float bio_init = 0.0f;  // biomass given with a planting, kg/ha
    static inline thread_local float lai_init = 0.0f;  // leaf area index given with a planting
    static inline thread_local float cnop = 0.0f;  // curve number given with the operation
    static inline thread_local int ifrttyp = 0;  // fertiliser number of the operation
    static inline thread_local float frt_kg = 0.0f;  // fertiliser applied by the operation, kg/ha
    static inline thread_local float frt_surface = 0.0f;  // share of the fertiliser put in the top layer
    static inline thread_local int ipest = 0;  // pesticide number of the operation
    static inline thread_local float pst_kg = 0.0f;  // pesticide applied by the operation, kg/ha
    static inline thread_local float pst_dep = 0.0f;  // pesticide incorporation depth, mm
    static inline thread_local float hi_ovr = 0.0f;  // harvest index override
    static inline thread_local float frac_harvk = 0.0f;  // share of the remaining biomass removed by harvest-and-kill
    static inline thread_local int idtill = 0;  // tillage number of the operation
    static inline thread_local float hi_bms = 0.0f;  // share of the biomass removed by harvest only
    static inline thread_local float hi_rsd = 0.0f;  // share of the residue removed by harvest only
    static inline thread_local float harveff = 0.0f;  // harvest efficiency
    float sweepeff = 0.0f;  // street sweeping efficiency (unused)
    static inline thread_local float burn_frlb = 0.0f;  // burning factor
    static inline thread_local float sq_rto = 0.0f;  // share of the irrigation water that runs off

    // --- fertiliser, grazing and harvest amounts
    static inline thread_local float fertno3 = 0.0f;  // nitrate applied by the fertiliser operation, kg N/ha
    static inline thread_local float fertnh3 = 0.0f;  // ammonium applied by the fertiliser operation, kg N/ha
    static inline thread_local float fertorgn = 0.0f;  // organic N applied by the fertiliser operation, kg N/ha
    static inline thread_local float fertsolp = 0.0f;  // soluble P applied by the fertiliser operation, kg P/ha
    static inline thread_local float fertorgp = 0.0f;  // organic P applied by the fertiliser operation, kg P/ha
    static inline thread_local float fertn = 0.0f;  // N from fertiliser operations today, kg N/ha
    static inline thread_local float fertp = 0.0f;  // P from fertiliser operations today, kg P/ha
    static inline thread_local float cfertn = 0.0f;  // N from continuous fertilisation today, kg N/ha
    static inline thread_local float cfertp = 0.0f;  // P from continuous fertilisation today, kg P/ha
    static inline thread_local float auton = 0.0f;  // N from automatic fertilisation today, kg N/ha
    static inline thread_local float autop = 0.0f;  // P from automatic fertilisation today, kg P/ha
    static inline thread_local float grazn = 0.0f;  // N in grazing manure today, kg N/ha
    static inline thread_local float grazp = 0.0f;  // P in grazing manure today, kg P/ha
    static inline thread_local float yield = 0.0f;  // yield of the harvest, kg/ha
    static inline thread_local float yieldgrn = 0.0f;  // grain yield of the harvest, kg/ha
    static inline thread_local float yieldbms = 0.0f;  // biomass yield of the harvest, kg/ha
    static inline thread_local float yieldtbr = 0.0f;  // tuber yield of the harvest, kg/ha
    static inline thread_local float yieldrsd = 0.0f;  // residue removed by the harvest, kg/ha
    static inline thread_local float yieldn = 0.0f;  // N removed with the yield, kg N/ha
    static inline thread_local float yieldp = 0.0f;  // P removed with the yield, kg P/ha

    // --- basin sums of plants and management
    float wshd_fno3 = 0.0f;  // basin sum: nitrate in fertiliser, kg N/ha
    float wshd_fnh3 = 0.0f;  // basin sum: ammonium in fertiliser, kg N/ha
    float wshd_forgn = 0.0f;  // basin sum: organic N in fertiliser, kg N/ha
    float wshd_fminp = 0.0f;  // basin sum: mineral P in fertiliser, kg P/ha
    float wshd_forgp = 0.0f;  // basin sum: organic P in fertiliser, kg P/ha
    float wshd_ftotn = 0.0f;  // basin sum: all N in fertiliser, kg N/ha
    float wshd_ftotp = 0.0f;  // basin sum: all P in fertiliser, kg P/ha
    float wshd_fixn = 0.0f;  // basin sum: N fixed, kg N/ha
    float wshd_pup = 0.0f;  // basin sum: P taken up by plants, kg P/ha
    float wshd_yldn = 0.0f;  // basin sum: N removed in yield, kg N/ha
    float wshd_yldp = 0.0f;  // basin sum: P removed in yield, kg P/ha
    float wshd_wstrs = 0.0f;  // basin sum: water stress days
    float wshd_tstrs = 0.0f;  // basin sum: temperature stress days
    float wshd_nstrs = 0.0f;  // basin sum: nitrogen stress days
    float wshd_pstrs = 0.0f;  // basin sum: phosphorus stress days
    float wshd_astrs = 0.0f;  // basin sum: aeration stress days

    // --- reach at hand
    float rchwtr = 0.0f;  // reach water at the start of the day, m3
    float rtwtr = 0.0f;  // water leaving the reach today, m3
    float rtevp = 0.0f;  // reach evaporation today, m3
    float rttlc = 0.0f;  // reach transmission losses today, m3
    float qdbank = 0.0f;  // bank storage return flow today, m3
    static inline thread_local float rchdep = 0.0f;  // reach flow depth today, m
    static inline thread_local float rcharea = 0.0f;  // reach flow cross-section today, m2
    static inline thread_local float sdti = 0.0f;  // mean reach flow today, m3/s
    float rttime = 0.0f;  // reach travel time today, h
    float sedrch = 0.0f;  // sediment leaving the reach today, t
    float rch_san = 0.0f;  // sand leaving the reach today, t
    float rch_sil = 0.0f;  // silt leaving the reach today, t
    float rch_cla = 0.0f;  // clay leaving the reach today, t
    float rch_sag = 0.0f;  // small aggregates leaving the reach today, t
    float rch_lag = 0.0f;  // large aggregates leaving the reach today, t
    float rch_gra = 0.0f;  // gravel leaving the reach today, t
    static inline thread_local float soxy = 0.0f;  // oxygen saturation of the water at hand, mg/L
    float setnan = 0.0f;  // -1.0; its square root marks a missing water temperature

    // --- pesticide of the reach or reservoir at hand
    float solpesti = 0.0f;  // soluble pesticide into the reservoir today, mg
    float sorpesti = 0.0f;  // sorbed pesticide into the reservoir today, mg
    float respesti = 0.0f;  // pesticide into the reservoir today, mg
    float solpesto = 0.0f;  // soluble pesticide out of the reach or reservoir today, mg
    float sorpesto = 0.0f;  // sorbed pesticide out of the reach or reservoir today, mg
    float reactw = 0.0f;  // pesticide reacted in the water today, mg
    float volatpst = 0.0f;  // pesticide volatilised today, mg
    float setlpst = 0.0f;  // pesticide settled to the bed today, mg
    float resuspst = 0.0f;  // pesticide resuspended from the bed today, mg
    float difus = 0.0f;  // pesticide diffused between water and bed today, mg
    float reactb = 0.0f;  // pesticide reacted in the bed today, mg
    float bury = 0.0f;  // pesticide buried today, mg

    // --- reservoir at hand
    float resflwi = 0.0f;  // water into the reservoir today, m3
    float resflwo = 0.0f;  // water out of the reservoir today, m3
    float resev = 0.0f;  // reservoir evaporation today, m3
    float respcp = 0.0f;  // precipitation on the reservoir today, m3
    float ressep = 0.0f;  // reservoir seepage today, m3
    float ressa = 0.0f;  // reservoir surface area today, ha
    float reswtr = 0.0f;  // reservoir water for the bacteria balance, m3 (never set)
    float ressedi = 0.0f;  // sediment into the reservoir today, t
    float ressedo = 0.0f;  // sediment out of the reservoir today, t
    float ressedc = 0.0f;  // sediment settled in the reservoir today, t
    float ressani = 0.0f;  // sand into the reservoir today, t
    float ressili = 0.0f;  // silt into the reservoir today, t
    float resclai = 0.0f;  // clay into the reservoir today, t
    float ressagi = 0.0f;  // small aggregates into the reservoir today, t
    float reslagi = 0.0f;  // large aggregates into the reservoir today, t
    float resgrai = 0.0f;  // gravel into the reservoir today, t
    float ressano = 0.0f;  // sand out of the reservoir today, t
    float ressilo = 0.0f;  // silt out of the reservoir today, t
    float resclao = 0.0f;  // clay out of the reservoir today, t
    float ressago = 0.0f;  // small aggregates out of the reservoir today, t
    float reslago = 0.0f;  // large aggregates out of the reservoir today, t
    float resgrao = 0.0f;  // gravel out of the reservoir today, t
    float resorgno = 0.0f;  // organic N out of the reservoir today, kg N
    float resorgpo = 0.0f;  // organic P out of the reservoir today, kg P
    float resno3o = 0.0f;  // nitrate out of the reservoir today, kg N
    float resno2o = 0.0f;  // nitrite out of the reservoir today, kg N
    float resnh3o = 0.0f;  // ammonium out of the reservoir today, kg N
    float ressolpo = 0.0f;  // soluble P out of the reservoir today, kg P
    float reschlao = 0.0f;  // chlorophyll a out of the reservoir today, kg

    // --- current HRU: pond and wetland of the day
    static inline thread_local float pndloss = 0.0f;  // runoff diverted into the pond today, mm
    static inline thread_local float lpndloss = 0.0f;  // lateral flow diverted into the pond today, mm
    static inline thread_local float pndflwi = 0.0f;  // water into the pond today, m3
    static inline thread_local float pndflwo = 0.0f;  // water out of the pond today, m3
    static inline thread_local float pndev = 0.0f;  // pond evaporation today, m3
    static inline thread_local float pndpcp = 0.0f;  // precipitation on the pond today, m3
    static inline thread_local float pndsep = 0.0f;  // pond seepage today, m3
    static inline thread_local float twlpnd = 0.0f;  // pond seepage today, mm over the HRU
    static inline thread_local float pndsedin = 0.0f;  // sediment into the pond today, t
    static inline thread_local float pndsedo = 0.0f;  // sediment out of the pond today, t
    static inline thread_local float pndsedc = 0.0f;  // sediment settled in the pond today, t
    static inline thread_local float pndsanin = 0.0f;  // sand into the pond today, t
    static inline thread_local float pndsano = 0.0f;  // sand out of the pond today, t
    static inline thread_local float pndsilin = 0.0f;  // silt into the pond today, t
    static inline thread_local float pndsilo = 0.0f;  // silt out of the pond today, t
    static inline thread_local float pndclain = 0.0f;  // clay into the pond today, t
    static inline thread_local float pndclao = 0.0f;  // clay out of the pond today, t
    static inline thread_local float pndsagin = 0.0f;  // small aggregates into the pond today, t
    static inline thread_local float pndsago = 0.0f;  // small aggregates out of the pond today, t
    static inline thread_local float pndlagin = 0.0f;  // large aggregates into the pond today, t
    static inline thread_local float pndlago = 0.0f;  // large aggregates out of the pond today, t
    static inline thread_local float wetloss = 0.0f;  // runoff diverted into the wetland today, mm
    static inline thread_local float lwetloss = 0.0f;  // lateral flow diverted into the wetland today, mm
    static inline thread_local float wetflwi = 0.0f;  // water into the wetland today, m3
    static inline thread_local float wetflwo = 0.0f;  // water out of the wetland today, m3
    static inline thread_local float wetev = 0.0f;  // wetland evaporation today, m3
    static inline thread_local float wetpcp = 0.0f;  // precipitation on the wetland today, m3
    static inline thread_local float wetsep = 0.0f;  // wetland seepage today, m3
    static inline thread_local float twlwet = 0.0f;  // wetland seepage today, mm over the HRU
    static inline thread_local float wetsedi = 0.0f;  // sediment into the wetland today, t
    static inline thread_local float wetsedo = 0.0f;  // sediment out of the wetland today, t
    static inline thread_local float wetsedc = 0.0f;  // sediment settled in the wetland today, t

    // --- current HRU: pothole of the day; basin pothole sums
    float potloss = 0.0f;  // runoff diverted into the pothole today, mm
    static inline thread_local float potpcpmm = 0.0f;  // precipitation on the pothole today, mm over the HRU
    static inline thread_local float potevmm = 0.0f;  // pothole evaporation today, mm over the HRU
    static inline thread_local float potsepmm = 0.0f;  // pothole seepage today, mm over the HRU
    static inline thread_local float potflwo = 0.0f;  // pothole tile outflow today, mm over the HRU
    static inline thread_local float potsedo = 0.0f;  // sediment out of the pothole today, t
    static inline thread_local float potsano = 0.0f;  // sand out of the pothole today, t
    static inline thread_local float potsilo = 0.0f;  // silt out of the pothole today, t
    static inline thread_local float potclao = 0.0f;  // clay out of the pothole today, t
    static inline thread_local float potsago = 0.0f;  // small aggregates out of the pothole today, t
    static inline thread_local float potlago = 0.0f;  // large aggregates out of the pothole today, t
    float spadyrfv = 0.0f;  // basin sum: precipitation on pothole HRUs, mm
    float spadyev = 0.0f;  // basin sum: pothole evaporation, mm
    float spadysp = 0.0f;  // basin sum: pothole seepage, mm
    float spadyo = 0.0f;  // basin sum: pothole tile outflow, mm
    float spadyosp = 0.0f;  // basin sum: pothole overflow, mm
    float wshd_pinlet = 0.0f;  // basin sum: soluble P through pothole inlets, kg P/ha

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
        v("ep_day", ep_day);
        v("bioday", bioday);
        v("uno3d", uno3d);
        v("fixn", fixn);
        v("sol_rd", sol_rd);
        v("bio_init", bio_init);
        v("lai_init", lai_init);
        v("cnop", cnop);
        v("ifrttyp", ifrttyp);
        v("frt_kg", frt_kg);
        v("frt_surface", frt_surface);
        v("ipest", ipest);
        v("pst_kg", pst_kg);
        v("pst_dep", pst_dep);
        v("hi_ovr", hi_ovr);
        v("frac_harvk", frac_harvk);
        v("idtill", idtill);
        v("hi_bms", hi_bms);
        v("hi_rsd", hi_rsd);
        v("harveff", harveff);
        v("sweepeff", sweepeff);
        v("burn_frlb", burn_frlb);
        v("sq_rto", sq_rto);
        v("fertno3", fertno3);
        v("fertnh3", fertnh3);
        v("fertorgn", fertorgn);
        v("fertsolp", fertsolp);
        v("fertorgp", fertorgp);
        v("fertn", fertn);
        v("fertp", fertp);
        v("cfertn", cfertn);
        v("cfertp", cfertp);
        v("auton", auton);
        v("autop", autop);
        v("grazn", grazn);
        v("grazp", grazp);
        v("yield", yield);
        v("yieldgrn", yieldgrn);
        v("yieldbms", yieldbms);
        v("yieldtbr", yieldtbr);
        v("yieldrsd", yieldrsd);
        v("yieldn", yieldn);
        v("yieldp", yieldp);
        v("wshd_fno3", wshd_fno3);
        v("wshd_fnh3", wshd_fnh3);
        v("wshd_forgn", wshd_forgn);
        v("wshd_fminp", wshd_fminp);
        v("wshd_forgp", wshd_forgp);
        v("wshd_ftotn", wshd_ftotn);
        v("wshd_ftotp", wshd_ftotp);
        v("wshd_fixn", wshd_fixn);
        v("wshd_pup", wshd_pup);
        v("wshd_yldn", wshd_yldn);
        v("wshd_yldp", wshd_yldp);
        v("wshd_wstrs", wshd_wstrs);
        v("wshd_tstrs", wshd_tstrs);
        v("wshd_nstrs", wshd_nstrs);
        v("wshd_pstrs", wshd_pstrs);
        v("wshd_astrs", wshd_astrs);
        v("rchwtr", rchwtr);
        v("rtwtr", rtwtr);
        v("rtevp", rtevp);
        v("rttlc", rttlc);
        v("qdbank", qdbank);
        v("rchdep", rchdep);
        v("rcharea", rcharea);
        v("sdti", sdti);
        v("rttime", rttime);
        v("sedrch", sedrch);
        v("rch_san", rch_san);
        v("rch_sil", rch_sil);
        v("rch_cla", rch_cla);
        v("rch_sag", rch_sag);
        v("rch_lag", rch_lag);
        v("rch_gra", rch_gra);
        v("soxy", soxy);
        v("setnan", setnan);
        v("solpesti", solpesti);
        v("sorpesti", sorpesti);
        v("respesti", respesti);
        v("solpesto", solpesto);
        v("sorpesto", sorpesto);
        v("reactw", reactw);
        v("volatpst", volatpst);
        v("setlpst", setlpst);
        v("resuspst", resuspst);
        v("difus", difus);
        v("reactb", reactb);
        v("bury", bury);
        v("resflwi", resflwi);
        v("resflwo", resflwo);
        v("resev", resev);
        v("respcp", respcp);
        v("ressep", ressep);
        v("ressa", ressa);
        v("reswtr", reswtr);
        v("ressedi", ressedi);
        v("ressedo", ressedo);
        v("ressedc", ressedc);
        v("ressani", ressani);
        v("ressili", ressili);
        v("resclai", resclai);
        v("ressagi", ressagi);
        v("reslagi", reslagi);
        v("resgrai", resgrai);
        v("ressano", ressano);
        v("ressilo", ressilo);
        v("resclao", resclao);
        v("ressago", ressago);
        v("reslago", reslago);
        v("resgrao", resgrao);
        v("resorgno", resorgno);
        v("resorgpo", resorgpo);
        v("resno3o", resno3o);
        v("resno2o", resno2o);
        v("resnh3o", resnh3o);
        v("ressolpo", ressolpo);
        v("reschlao", reschlao);
        v("pndloss", pndloss);
        v("lpndloss", lpndloss);
        v("pndflwi", pndflwi);
        v("pndflwo", pndflwo);
        v("pndev", pndev);
        v("pndpcp", pndpcp);
        v("pndsep", pndsep);
        v("twlpnd", twlpnd);
        v("pndsedin", pndsedin);
        v("pndsedo", pndsedo);
        v("pndsedc", pndsedc);
        v("pndsanin", pndsanin);
        v("pndsano", pndsano);
        v("pndsilin", pndsilin);
        v("pndsilo", pndsilo);
        v("pndclain", pndclain);
        v("pndclao", pndclao);
        v("pndsagin", pndsagin);
        v("pndsago", pndsago);
        v("pndlagin", pndlagin);
        v("pndlago", pndlago);
        v("wetloss", wetloss);
        v("lwetloss", lwetloss);
        v("wetflwi", wetflwi);
        v("wetflwo", wetflwo);
        v("wetev", wetev);
        v("wetpcp", wetpcp);
        v("wetsep", wetsep);
        v("twlwet", twlwet);
        v("wetsedi", wetsedi);
        v("wetsedo", wetsedo);
        v("wetsedc", wetsedc);
        v("potloss", potloss);
        v("potpcpmm", potpcpmm);
        v("potevmm", potevmm);
        v("potsepmm", potsepmm);
        v("potflwo", potflwo);
        v("potsedo", potsedo);
        v("potsano", potsano);
        v("potsilo", potsilo);
        v("potclao", potclao);
        v("potsago", potsago);
        v("potlago", potlago);
        v("spadyrfv", spadyrfv);
        v("spadyev", spadyev);
        v("spadysp", spadysp);
        v("spadyo", spadyo);
        v("spadyosp", spadyosp);
        v("wshd_pinlet", wshd_pinlet);
    }

    // Calls v(name, member) for every fixed-size table of this group.
    template <class V>
    void visit_tables(V&& v) {
        (void)v;
    }
};

}  // namespace zelk
