// Working values and basin totals of plant, management, channel and impoundment processes.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct ProcessWork {

    // --- Plant growth of the current HRU-day
    float ep_day = 0.0f;  // Actual plant transpiration
    float bioday = 0.0f;  // Biomass added by the current HRU's plant today, kg/ha
    float uno3d = 0.0f;  // Nitrogen demand of the current HRU's plant today, kg N/ha
    float fixn = 0.0f;  // Nitrogen fixed by the current HRU's legume today, kg N/ha
    float sol_rd = 0.0f;  // Rooting depth of the current HRU's plant today, mm

    // --- Parameters of the management operation being carried out
    float bio_init = 0.0f;  // Initial biomass given with a planting operation, kg/ha
    float lai_init = 0.0f;  // Initial leaf area index given with a planting operation
    float cnop = 0.0f;  // Moisture condition II curve number given with a planting, harvest-and-kill or tillage ...
    int ifrttyp = 0;  // Fertiliser database record applied by the current fertiliser operation
    float frt_kg = 0.0f;  // Amount of fertiliser applied by the current fertiliser operation, kg/ha
    float frt_surface = 0.0f;  // Fraction of the current fertiliser application put into the top soil layer
    int ipest = 0;  // Pesticide database record applied by the current pesticide operation
    float pst_kg = 0.0f;  // Amount of pesticide applied by the current pesticide operation, kg/ha
    float pst_dep = 0.0f;  // Incorporation depth of the current pesticide operation, mm
    float hi_ovr = 0.0f;  // Harvest index override given with a harvest-and-kill operation
    float frac_harvk = 0.0f;  // Fraction of the biomass left after the yield that a harvest-and-kill operation removes ...
    int idtill = 0;  // Tillage database record used by the current tillage operation
    float hi_bms = 0.0f;  // Fraction of the above-ground biomass removed by the current harvest-only operation
    float hi_rsd = 0.0f;  // Fraction of the residue removed by the current harvest-only operation
    float harveff = 0.0f;  // Harvest efficiency of the current harvest-only operation
    float sweepeff = 0.0f;  // Removal efficiency given with a street-sweeping operation
    float burn_frlb = 0.0f;  // Fraction factor of the current burning operation, applied by the burning process to ...
    float sq_rto = 0.0f;  // Fraction of the irrigation water being applied to the current HRU that runs off as ...

    // --- Fertiliser, grazing and harvest amounts
    float fertno3 = 0.0f;  // Nitrate nitrogen applied by the current fertiliser operation, kg N/ha
    float fertnh3 = 0.0f;  // Ammonium nitrogen applied by the current fertiliser operation, kg N/ha
    float fertorgn = 0.0f;  // Organic nitrogen applied by the current fertiliser operation, kg N/ha
    float fertsolp = 0.0f;  // Soluble mineral phosphorus applied by the current fertiliser operation, kg P/ha
    float fertorgp = 0.0f;  // Organic phosphorus applied by the current fertiliser operation, kg P/ha
    float fertn = 0.0f;  // Nitrogen applied to the current HRU today by fertiliser operations, kg N/ha
    float fertp = 0.0f;  // Phosphorus applied to the current HRU today by fertiliser operations, kg P/ha
    float cfertn = 0.0f;  // Nitrogen applied to the current HRU today by continuous fertilisation, kg N/ha
    float cfertp = 0.0f;  // Phosphorus applied to the current HRU today by continuous fertilisation, kg P/ha
    float auton = 0.0f;  // Nitrogen applied to the current HRU today by automatic fertilisation, kg N/ha
    float autop = 0.0f;  // Phosphorus applied to the current HRU today by automatic fertilisation, kg P/ha
    float grazn = 0.0f;  // Nitrogen applied to the current HRU today in grazing manure, kg N/ha
    float grazp = 0.0f;  // Phosphorus applied to the current HRU today in grazing manure, kg P/ha
    float yield = 0.0f;  // Yield removed by the current harvest operation, kg/ha
    float yieldgrn = 0.0f;  // Grain part of the current harvest-only yield, kg/ha
    float yieldbms = 0.0f;  // Biomass part of the current harvest-only yield
    float yieldtbr = 0.0f;  // Tuber part of the current harvest-only yield, kg/ha
    float yieldrsd = 0.0f;  // Residue part of the current harvest-only yield, kg/ha
    float yieldn = 0.0f;  // Nitrogen removed with the current harvest's yield, kg N/ha
    float yieldp = 0.0f;  // Phosphorus removed with the current harvest's yield, kg P/ha

    // --- Basin sums of plant growth and management
    float wshd_fno3 = 0.0f;  // Basin sum of nitrate nitrogen applied in fertiliser and manure, kg N/ha
    float wshd_fnh3 = 0.0f;  // Basin sum of ammonium nitrogen applied in fertiliser and manure, kg N/ha
    float wshd_forgn = 0.0f;  // Basin sum of organic nitrogen applied in fertiliser and manure, kg N/ha
    float wshd_fminp = 0.0f;  // Basin sum of mineral phosphorus applied in fertiliser and manure, kg P/ha
    float wshd_forgp = 0.0f;  // Basin sum of organic phosphorus applied in fertiliser and manure, kg P/ha
    float wshd_ftotn = 0.0f;  // Basin sum of all nitrogen applied in fertiliser and manure, kg N/ha
    float wshd_ftotp = 0.0f;  // Basin sum of all phosphorus applied in fertiliser and manure, kg P/ha
    float wshd_fixn = 0.0f;  // Basin sum of nitrogen fixed by legumes, kg N/ha
    float wshd_pup = 0.0f;  // Basin sum of phosphorus taken up by plants, kg P/ha
    float wshd_yldn = 0.0f;  // Basin sum of nitrogen removed in yield, kg N/ha
    float wshd_yldp = 0.0f;  // Basin sum of phosphorus removed in yield, kg P/ha
    float wshd_wstrs = 0.0f;  // Basin sum of water stress days
    float wshd_tstrs = 0.0f;  // Basin sum of temperature stress days, formed the same way
    float wshd_nstrs = 0.0f;  // Basin sum of nitrogen stress days, formed the same way
    float wshd_pstrs = 0.0f;  // Basin sum of phosphorus stress days, formed the same way
    float wshd_astrs = 0.0f;  // Basin sum of aeration stress days, formed the same way

    // --- The reach being routed
    float rchwtr = 0.0f;  // Water stored in the current reach at the start of the day, m3
    float rtwtr = 0.0f;  // Water leaving the current reach today, m3
    float rtevp = 0.0f;  // Evaporation from the current reach today, m3
    float rttlc = 0.0f;  // Transmission losses from the current reach into its bed and banks today, m3
    float qdbank = 0.0f;  // Return flow from the current reach's bank storage into the channel today, m3
    float rchdep = 0.0f;  // Flow depth in the current reach today, m
    float rcharea = 0.0f;  // Flow cross-section area of the current reach today, m2
    float sdti = 0.0f;  // Average flow rate in the current reach today, m3/s
    float rttime = 0.0f;  // Travel time of the flow through the current reach today, h
    float sedrch = 0.0f;  // Sediment leaving the current reach today, t
    float rch_san = 0.0f;  // Sand leaving the current reach today, t
    float rch_sil = 0.0f;  // Silt leaving the current reach today, t
    float rch_cla = 0.0f;  // Clay leaving the current reach today, t
    float rch_sag = 0.0f;  // Small aggregates leaving the current reach today, t
    float rch_lag = 0.0f;  // Large aggregates leaving the current reach today, t
    float rch_gra = 0.0f;  // Gravel leaving the current reach today, t
    float soxy = 0.0f;  // Saturation concentration of dissolved oxygen at the temperature of the water being ...
    float setnan = 0.0f;  // Holds -1.0 from the allocation of the record on

    // --- Pesticide in the reach or reservoir being routed
    float solpesti = 0.0f;  // Soluble pesticide entering the current reservoir today, mg
    float sorpesti = 0.0f;  // Sorbed pesticide entering the current reservoir today, mg
    float respesti = 0.0f;  // Pesticide entering the current reservoir today, soluble plus sorbed, mg
    float solpesto = 0.0f;  // Soluble pesticide leaving the current reach or reservoir today, mg
    float sorpesto = 0.0f;  // Sorbed pesticide leaving the current reach or reservoir today, mg
    float reactw = 0.0f;  // Pesticide lost by reaction in the water of the current reach or reservoir today, mg
    float volatpst = 0.0f;  // Pesticide volatilised from the current reach or reservoir today, mg
    float setlpst = 0.0f;  // Pesticide settling from the water into the bed sediment today, mg
    float resuspst = 0.0f;  // Pesticide resuspended from the bed sediment into the water today, mg
    float difus = 0.0f;  // Pesticide diffusing between the water and the bed sediment today, mg
    float reactb = 0.0f;  // Pesticide lost by reaction in the bed sediment today, mg
    float bury = 0.0f;  // Pesticide buried in deeper bed sediment today, mg

    // --- The reservoir being routed
    float resflwi = 0.0f;  // Water entering the current reservoir today, m3
    float resflwo = 0.0f;  // Water leaving the current reservoir today, m3
    float resev = 0.0f;  // Evaporation from the current reservoir today, m3
    float respcp = 0.0f;  // Precipitation on the current reservoir today, m3
    float ressep = 0.0f;  // Seepage from the current reservoir today, m3
    float ressa = 0.0f;  // Surface area of the current reservoir today, ha
    float reswtr = 0.0f;  // Reservoir water at the start of the day for a reservoir bacteria balance, m3
    float ressedi = 0.0f;  // Sediment entering the current reservoir today, t
    float ressedo = 0.0f;  // Sediment leaving the current reservoir today, t
    float ressedc = 0.0f;  // Sediment settled in the current reservoir today, t
    float ressani = 0.0f;  // Sand entering the current reservoir today, t
    float ressili = 0.0f;  // Silt entering the current reservoir today, t
    float resclai = 0.0f;  // Clay entering the current reservoir today, t
    float ressagi = 0.0f;  // Small aggregates entering the current reservoir today, t
    float reslagi = 0.0f;  // Large aggregates entering the current reservoir today, t
    float resgrai = 0.0f;  // Gravel entering the current reservoir today, t
    float ressano = 0.0f;  // Sand leaving the current reservoir today, t
    float ressilo = 0.0f;  // Silt leaving the current reservoir today, t
    float resclao = 0.0f;  // Clay leaving the current reservoir today, t
    float ressago = 0.0f;  // Small aggregates leaving the current reservoir today, t
    float reslago = 0.0f;  // Large aggregates leaving the current reservoir today, t
    float resgrao = 0.0f;  // Gravel leaving the current reservoir today, t
    float resorgno = 0.0f;  // Organic nitrogen leaving the current reservoir today, kg N.
    float resorgpo = 0.0f;  // Organic phosphorus leaving the current reservoir today, kg P.
    float resno3o = 0.0f;  // Nitrate leaving the current reservoir today, kg N.
    float resno2o = 0.0f;  // Nitrite leaving the current reservoir today, kg N.
    float resnh3o = 0.0f;  // Ammonium leaving the current reservoir today, kg N.
    float ressolpo = 0.0f;  // Soluble phosphorus leaving the current reservoir today, kg P.
    float reschlao = 0.0f;  // Chlorophyll a leaving the current reservoir today, kg

    // --- Pond and wetland of the current HRU-day
    float pndloss = 0.0f;  // Surface runoff of the current HRU diverted into its pond today, mm
    float lpndloss = 0.0f;  // Lateral flow of the current HRU diverted into its pond today, mm
    float pndflwi = 0.0f;  // Water entering the current HRU's pond today, m3
    float pndflwo = 0.0f;  // Water leaving the current HRU's pond today, m3
    float pndev = 0.0f;  // Evaporation from the current HRU's pond today, m3
    float pndpcp = 0.0f;  // Precipitation on the current HRU's pond today, m3
    float pndsep = 0.0f;  // Seepage from the current HRU's pond today, m3
    float twlpnd = 0.0f;  // Pond seepage of the current HRU today as a depth over the HRU, mm
    float pndsedin = 0.0f;  // Sediment entering the current HRU's pond today, t
    float pndsedo = 0.0f;  // Sediment leaving the current HRU's pond today, t
    float pndsedc = 0.0f;  // Sediment settled in the current HRU's pond today, t
    float pndsanin = 0.0f;  // Sand entering the current HRU's pond today, t
    float pndsano = 0.0f;  // Sand leaving the current HRU's pond today, t
    float pndsilin = 0.0f;  // Silt entering the current HRU's pond today, t
    float pndsilo = 0.0f;  // Silt leaving the current HRU's pond today, t
    float pndclain = 0.0f;  // Clay entering the current HRU's pond today, t
    float pndclao = 0.0f;  // Clay leaving the current HRU's pond today, t
    float pndsagin = 0.0f;  // Small aggregates entering the current HRU's pond today, t
    float pndsago = 0.0f;  // Small aggregates leaving the current HRU's pond today, t
    float pndlagin = 0.0f;  // Large aggregates entering the current HRU's pond today, t
    float pndlago = 0.0f;  // Large aggregates leaving the current HRU's pond today, t
    float wetloss = 0.0f;  // Surface runoff of the current HRU diverted into its wetland today, mm
    float lwetloss = 0.0f;  // Lateral flow of the current HRU diverted into its wetland today, mm
    float wetflwi = 0.0f;  // Water entering the current HRU's wetland today, m3
    float wetflwo = 0.0f;  // Water leaving the current HRU's wetland today, m3
    float wetev = 0.0f;  // Evaporation from the current HRU's wetland today, m3
    float wetpcp = 0.0f;  // Precipitation on the current HRU's wetland today, m3
    float wetsep = 0.0f;  // Seepage from the current HRU's wetland today, m3
    float twlwet = 0.0f;  // Wetland seepage of the current HRU today as a depth over the HRU, mm
    float wetsedi = 0.0f;  // Sediment entering the current HRU's wetland today, t
    float wetsedo = 0.0f;  // Sediment leaving the current HRU's wetland today, t
    float wetsedc = 0.0f;  // Sediment settled in the current HRU's wetland today, t, formed like pndsedc

    // --- Pothole of the current HRU-day and the basin's pothole sums
    float potloss = 0.0f;  // Surface runoff of the current HRU diverted into its pothole today, mm
    float potpcpmm = 0.0f;  // Precipitation falling on the current HRU's pothole today, mm over the HRU.
    float potevmm = 0.0f;  // Evaporation from the current HRU's pothole today, mm over the HRU.
    float potsepmm = 0.0f;  // Seepage from the current HRU's pothole into the soil today, mm over the HRU.
    float potflwo = 0.0f;  // Water leaving the current HRU's pothole through its tile outlet today, mm over the HRU.
    float potsedo = 0.0f;  // Sediment leaving the current HRU's pothole today, t
    float potsano = 0.0f;  // Sand leaving the current HRU's pothole today, t
    float potsilo = 0.0f;  // Silt leaving the current HRU's pothole today, t
    float potclao = 0.0f;  // Clay leaving the current HRU's pothole today, t
    float potsago = 0.0f;  // Small aggregates leaving the current HRU's pothole today, t
    float potlago = 0.0f;  // Large aggregates leaving the current HRU's pothole today, t
    float spadyrfv = 0.0f;  // Basin sum of the precipitation on HRUs that hold potholes, mm
    float spadyev = 0.0f;  // Basin sum of pothole evaporation, mm
    float spadysp = 0.0f;  // Basin sum of pothole seepage into the soil, mm
    float spadyo = 0.0f;  // Basin sum of pothole tile outflow, mm
    float spadyosp = 0.0f;  // Basin sum of pothole overflow, mm
    float wshd_pinlet = 0.0f;  // Basin sum of soluble phosphorus passing pothole surface inlet risers, kg P/ha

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
