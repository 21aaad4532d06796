// Daily and yearly resets of the record.
//
// sim_initday clears the day's weather, water, sediment, nutrient, carbon
// and pesticide terms of every HRU, subbasin and reach and the basin's daily
// sums, and sets the four plant stress factors to 1 (no stress). It reads
// i_mo and stores it in mo_chk, the month of the day about to run.
//
// sim_inityr sets the operation counters of every HRU to 1 and clears the
// yearly plant and fertiliser sums and the monthly and annual carbon sums;
// once per pass, at the start of the first year after the warm-up, it also
// clears the monthly tables and the run-long plant sums (iskip marks that).
#include "run/run.h"
#include "state/zero_fill.h"
#include "state/parm.h"

namespace zelk {

namespace {

using zero_detail::clear;

}  // namespace

void sim_initday(Parm& p) {
    p.mo_chk = p.i_mo;
    p.petmeas = 0.0f;
    // The day clears the irrigation flags: the reaches' irrigation lists
    // are formed again.
    p.irr_rch_stale = 1;

    p.strsa.fill(1.0f);
    p.strsn.fill(1.0f);
    p.strsp.fill(1.0f);
    p.strstmp.fill(1.0f);

    // HRU weather of the day, by elevation band and by sub-daily step.
    clear(p.tmx, p.tmn, p.hru_ra, p.hru_rmx, p.rhd, p.u10, p.dayl, p.subp);
    clear(p.pcpband, p.tavband, p.tmnband, p.tmxband);
    clear(p.rainsub, p.frad);

    // HRU water terms, pothole area, irrigation flag, layer flows.
    clear(p.surfq, p.latq, p.qdr, p.sepbtm, p.rchrg_src, p.cnday, p.sol_cnsw);
    clear(p.potsa, p.irr_flag);
    clear(p.flat, p.sol_prk);

    // HRU sediment yield and its size fractions.
    clear(p.sedyld, p.sanyld, p.silyld, p.clayld, p.sagyld, p.lagyld, p.grayld);

    // HRU nutrient and water-quality loads.
    clear(p.surqno3, p.latno3, p.tileno3, p.percn, p.no3gw, p.surqsolp, p.minpgw, p.sedorgn,
          p.sedorgp, p.sedminpa, p.sedminps, p.nplnt, p.pplnt, p.cbodu, p.chl_a, p.doxq);
    clear(p.pst_sed, p.pst_surq, p.hrupstd);

    // HRU carbon terms.
    clear(p.sedc_d, p.surfqc_d, p.latc_d, p.percc_d, p.foc_d, p.nppc_d, p.rsdc_d, p.grainc_d,
          p.stoverc_d, p.emitc_d, p.soc_d, p.rspc_d);

    // Urban runoff of the HRU being processed, per sub-daily step.
    clear(p.ubnrunoff, p.ubntss);

    // Subbasin sums of the day.
    clear(p.sub_precip, p.sub_subp, p.sub_snom, p.sub_pet, p.sub_etday, p.sub_sw, p.sub_sumfc,
          p.sub_surfq, p.sub_qd, p.sub_latq, p.sub_tileq, p.sub_gwq, p.sub_gwq_d, p.sub_sep,
          p.sub_tran, p.sub_wyld, p.sub_sedy, p.sub_dsan, p.sub_dsil, p.sub_dcla, p.sub_dsag,
          p.sub_dlag, p.wcklsp, p.sub_bd, p.sub_no3, p.sub_latno3, p.sub_tileno3, p.sub_gwno3,
          p.sub_solp, p.sub_gwsolp, p.sub_orgn, p.sub_orgp, p.sub_yorgn, p.sub_yorgp,
          p.sub_sedpa, p.sub_sedps, p.sub_minp, p.sub_minpa, p.sub_minps, p.sub_solpst,
          p.sub_sorpst, p.sub_bactp, p.sub_bactlp, p.sub_chl, p.sub_cbod, p.sub_dox,
          p.sub_wtmp);
    clear(p.sub_pst);
    clear(p.sub_sedc_d, p.sub_surfqc_d, p.sub_latc_d, p.sub_percc_d, p.sub_foc_d, p.sub_rsdc_d,
          p.sub_grainc_d, p.sub_soc_d, p.sub_rspc_d);
    clear(p.sub_hhqd, p.sub_hhwtmp, p.sub_hhsedy, p.sub_subp_dt, p.sub_ubnrunoff, p.sub_ubntss,
          p.sub_atmp);

    // Reaches and basin.
    clear(p.rchdy, p.rchhr, p.drift);
    clear(p.wshddayo, p.wpstdayo);
#ifndef ZELK_EARLY_VARIANT
    clear(p.sdriver);
#endif
}

void sim_inityr(Parm& p) {
    p.ncpest.fill(1);
    p.nfert.fill(1);
    p.nrelease.fill(1);
    p.nsweep.fill(1);
    p.nirr.fill(1);
    p.ngr.fill(1);
    p.ncf.fill(1);
    p.nair.fill(1);
    p.nafert.fill(1);

    clear(p.yldanu, p.bio_yrms, p.lai_yrmx, p.anano3, p.tauton, p.tautop, p.tcfrtn, p.tcfrtp,
          p.tfertn, p.tfertp, p.tgrazn, p.tgrazp);

    // First year after the warm-up: start the monthly tables and the
    // run-long plant sums afresh, once per pass.
    if (p.iskip == 0 && p.curyr > p.nyskip) {
        clear(p.hrumono, p.wtrmon, p.submono, p.rchmono, p.resoutm);
        // The dry days of the reaches are counted from here on too.
        clear(p.countnan);
        clear(p.yldaa, p.bio_aams, p.lai_aamx);
        p.iskip = 1;
    }

    clear(p.sedc_m, p.surfqc_m, p.latc_m, p.percc_m, p.foc_m, p.nppc_m, p.rsdc_m, p.grainc_m,
          p.stoverc_m, p.emitc_m, p.soc_m, p.rspc_m);
    clear(p.sedc_a, p.surfqc_a, p.latc_a, p.percc_a, p.foc_a, p.nppc_a, p.rsdc_a, p.grainc_a,
          p.stoverc_a, p.emitc_a, p.soc_a, p.rspc_a);
}

}  // namespace zelk
