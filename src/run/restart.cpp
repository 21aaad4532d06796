// Restart between scenario passes: brings the record back to the state it
// had before the first pass, so that every pass simulates the same period
// from the same start.
//
// rewind_init clears the run sums and a fixed set of states, copies the
// snapshot of storeinitial back, gives the water bodies' sediment to the
// silt fraction, sets the first-read flags and the rotation counters to 1,
// derives curve numbers, channel tables and the random streams again, and
// puts every day-by-day input file back at its first data record (see
// day_files.cpp). The urban practices start again from what their files
// gave them (ponds and basins) or empty (filters, detention ponds).
#include "channel/hydraulics.h"
#include "land/curno.h"
#include "land/random.h"
#include "run/run.h"
#include "state/zero_fill.h"
#include "run/run_detail.h"
#include "state/parm.h"

namespace zelk {

namespace {

using zero_detail::clear;

void clear_run_sums(Parm& p) {
    clear(p.aairr, p.hruaao, p.hrupsta, p.hrupstm, p.hrupsty, p.hruyro, p.wshd_pstdg,
          p.wshd_pstap, p.rchaao, p.rchyro, p.resdata, p.resouta, p.resouty, p.subaao, p.subyro,
          p.wpstaao, p.wpstmono, p.wpstyro, p.wshd_aamon, p.wshdaao, p.wshdmono, p.wshdyro,
          p.wtraa, p.wtryr, p.fcstaao, p.ndmo, p.irn);

    clear(p.basminpf, p.basno3f, p.basorgnf, p.basorgpf, p.sbactlchlp, p.sbactlchp, p.sbactrolp,
         p.sbactrop, p.sbactsedlp, p.sbactsedp, p.sdiegrolpq, p.sdiegrolps, p.sdiegropq,
         p.sdiegrops, p.sno3up, p.spadyev, p.spadyo, p.spadyosp, p.spadyrfv, p.spadysp,
         p.wshd_dnit, p.wshd_fixn, p.wshd_fminp, p.wshd_fnh3, p.wshd_fno3, p.wshd_forgn,
         p.wshd_forgp, p.wshd_ftotn, p.wshd_ftotp, p.wshd_hmn, p.wshd_hmp, p.wshd_nitn,
         p.wshd_nstrs, p.wshd_pal, p.wshd_pas, p.wshd_plch, p.wshd_pinlet, p.wshd_ptile,
         p.wshd_pstrs, p.wshd_astrs, p.wshd_pup, p.wshd_raino3, p.wshd_rmn, p.wshd_rmp,
         p.wshd_rwn, p.wshd_tstrs, p.wshd_voln, p.wshd_wstrs, p.wshd_yldn, p.wshd_yldp);

    clear(p.dtot, p.immo, p.iskip, p.fcstcnt, p.ffcst);

    // The septic loads are averaged in place at the end of a pass: each pass
    // sums its own.
    clear(p.wshd_sepno3, p.wshd_sepnh3, p.wshd_seporgn, p.wshd_sepfon, p.wshd_seporgp,
          p.wshd_sepfop, p.wshd_sepsolp, p.wshd_sepbod, p.wshd_sepmm);
}

void restore_snapshot(Parm& p) {
    p.iyr = p.ivar_orig(1);
    p.pcpsim = p.ivar_orig(2);
    p.tmpsim = p.ivar_orig(3);
    p.rhsim = p.ivar_orig(4);
    p.slrsim = p.ivar_orig(5);
    p.wndsim = p.ivar_orig(6);
    p.wshd_sw = p.rvar_orig(1);
    p.wshd_pndv = p.rvar_orig(2);
    p.wshd_resv = p.rvar_orig(3);
    p.wshd_ressed = p.rvar_orig(4);
    p.igen = p.ogen;

    p.tmpmx.copy_from(p.otmpmx);
    p.tmpmn.copy_from(p.otmpmn);
    p.tmpstdmn.copy_from(p.otmpstdmn);
    p.tmpstdmx.copy_from(p.otmpstdmx);
    p.pcp_stat.copy_from(p.opcp_stat);
    p.pr_w.copy_from(p.opr_w);

    p.snoeb.copy_from(p.orig_snoeb);
    p.sno_hru.copy_from(p.orig_snohru);

    p.igro.copy_from(p.orig_igro);
    p.laiday.copy_from(p.orig_alai);
    p.bio_ms.copy_from(p.orig_bioms);
    p.phuacc.copy_from(p.orig_phuacc);
    p.phu_plt.copy_from(p.orig_phu);
    p.sumix.copy_from(p.orig_sumix);
    p.plt_pst.copy_from(p.orig_pltpst);

    p.sol_pst.copy_from(p.orig_solpst);
    p.sol_no3.copy_from(p.orig_solno3);
    p.sol_orgn.copy_from(p.orig_solorgn);
    p.sol_n.copy_from(p.orig_soln);
    p.sol_orgp.copy_from(p.orig_solorgp);
    p.sol_solp.copy_from(p.orig_solsolp);
    p.sol_tmp.copy_from(p.orig_soltmp);
    p.sol_rsd.copy_from(p.orig_solrsd);
    p.sol_cov.copy_from(p.orig_solcov);
    p.sol_fon.copy_from(p.orig_solfon);
    p.sol_fop.copy_from(p.orig_solfop);
    p.sol_aorgn.copy_from(p.orig_solaorgn);
    p.sol_actp.copy_from(p.orig_solactp);
    p.sol_stap.copy_from(p.orig_solstap);
    p.sol_st.copy_from(p.orig_solst);
    p.sol_sw.copy_from(p.orig_solsw);
    p.volcr.copy_from(p.orig_volcr);

    p.shallst.copy_from(p.orig_shallst);
    p.deepst.copy_from(p.orig_deepst);

    p.pot_vol.copy_from(p.orig_potvol);
    p.pot_sed.copy_from(p.orig_potsed);
    p.pot_no3.copy_from(p.orig_potno3);

    p.pnd_vol.copy_from(p.orig_pndvol);
    p.pnd_sed.copy_from(p.orig_pndsed);
    p.pnd_no3.copy_from(p.orig_pndno3);
    p.pnd_solp.copy_from(p.orig_pndsolp);
    p.pnd_orgn.copy_from(p.orig_pndorgn);
    p.pnd_orgp.copy_from(p.orig_pndorgp);

    p.wet_vol.copy_from(p.orig_wetvol);
    p.wet_sed.copy_from(p.orig_wetsed);
    p.wet_no3.copy_from(p.orig_wetno3);
    p.wet_orgn.copy_from(p.orig_wetorgn);
    p.wet_orgp.copy_from(p.orig_wetorgp);
    p.wet_solp.copy_from(p.orig_wetsolp);

    p.sedpst_conc.copy_from(p.orig_sedpstconc);

    p.res_vol.copy_from(p.orig_resvol);
    p.res_sed.copy_from(p.orig_ressed);
    p.lkpst_conc.copy_from(p.orig_lkpstconc);
    p.lkspst_conc.copy_from(p.orig_lkspstconc);
    p.res_solp.copy_from(p.orig_ressolp);
    p.res_orgp.copy_from(p.orig_resorgp);
    p.res_no3.copy_from(p.orig_resno3);
    p.res_no2.copy_from(p.orig_resno2);
    p.res_nh3.copy_from(p.orig_resnh3);
    p.res_orgn.copy_from(p.orig_resorgn);

    p.sp_qi.copy_from(p.orig_spqi);
    p.sp_sedi.copy_from(p.orig_spsedi);
    p.ri_qi.copy_from(p.orig_riqi);
    p.wtp_qi.copy_from(p.orig_wtpqi);
    p.wtp_sedi.copy_from(p.orig_wtpsedi);
}

// The saved sediment goes to the silt fraction of each water body.
void reset_sediment_fractions(Parm& p) {
    p.pot_sil.copy_from(p.orig_potsed);
    clear(p.pot_san, p.pot_cla, p.pot_sag, p.pot_lag);
    p.pnd_sil.copy_from(p.orig_pndsed);
    clear(p.pnd_san, p.pnd_cla, p.pnd_sag, p.pnd_lag);
    p.wet_sil.copy_from(p.orig_wetsed);
    clear(p.wet_san, p.wet_cla, p.wet_sag, p.wet_lag);
    p.res_sil.copy_from(p.orig_ressed);
    clear(p.res_san, p.res_cla, p.res_sag, p.res_lag, p.res_gra);
}

void set_start_flags(Parm& p) {
    p.ifirstpcp.fill(1);
    p.ifirstt.fill(1);
    p.ifirsts = 1;
    p.ifirsth = 1;
    p.ifirstw = 1;
    p.ifirstpet = 1;
    p.ifirsthr.fill(1);
    p.ifirstr.fill(1);
    p.ifirsta.fill(1);
    p.npcp.fill(1);
    p.icr.fill(1);
    p.ncut.fill(1);
    p.ntil.fill(1);
    p.nro.fill(1);
}

void clear_states(Parm& p) {
    clear(p.wgnold, p.snotmp, p.snotmpeb, p.tmp_hi, p.tmp_lo, p.tmpavp);
    clear(p.cht, p.canstor, p.pltfr_n, p.pltfr_p, p.plantn, p.plantp, p.bio_hv, p.bio_aahv,
          p.tnylda, p.tnyld, p.yldkg, p.yldn, p.hvstiadj, p.laimxfr, p.olai, p.rwt, p.plt_et,
          p.plt_pet, p.icfrt, p.iday_fert, p.idorm, p.igrz, p.ncrops, p.ndcfrt, p.ndeat);
    clear(p.sol_nh3, p.sol_mn, p.sol_mp, p.sol_mc);
    clear(p.bss, p.newrti, p.pst_lag, p.surf_bs, p.swtrg, p.cklsp, p.ovrlnd, p.sci, p.twash,
          p.zdb, p.aird);
    clear(p.bactlp_plt, p.bactp_plt, p.bactlpq, p.bactlps, p.bactpq, p.bactps);
    clear(p.rchrg, p.gw_q, p.shallirr, p.deepirr);
    clear(p.potflwi, p.potsedi, p.potsani, p.potsili, p.potclai, p.potsagi, p.potlagi);
    clear(p.pnd_chla, p.pnd_no3g, p.pnd_no3s, p.pnd_seci, p.pnd_psed, p.pnd_solpg);
    clear(p.wet_chla, p.wet_no3g, p.wet_no3s, p.wet_seci, p.wet_psed, p.wet_solpg);
    clear(p.rchstor, p.bankst, p.flwin, p.flwout, p.sedst, p.chpst_conc, p.ammonian, p.chlora,
          p.disolvp, p.nitraten, p.nitriten, p.organicn, p.organicp, p.algae, p.rch_cbod,
          p.rch_dox);
    clear(p.varoute, p.hhvaroute, p.shyd);
    clear(p.res_chla, p.res_seci);
    clear(p.rndseed, p.rnd2, p.rnd3, p.rnd8, p.rnd9);
    // Urban practices whose files give no start: empty, and long since rain.
    clear(p.ft_qpnd, p.ft_qsw, p.ft_qin, p.ft_qout, p.ft_sedpnd, p.ft_fc, p.ri_sedi, p.ri_qloss,
          p.dtp_ivol, p.dtp_ised, p.bmp_recharge);
    p.hrnopcp.fill(100.0f);
}

void derive_again(Parm& p) {
    // Curve numbers from each HRU's present cn2; what curno leaves in sci
    // is cleared.
    for (int j = 1; j <= p.nhru; ++j) curno(p, p.cn2(j), j);
    p.sci.fill(0.0f);

    // Channel dimensions as read, then the hydraulic table of each reach.
    p.ch_d.copy_from(p.ch_di);
    for (int j = 1; j <= p.nrch; ++j) {
        p.ch_s(2, j) = p.ch_si(j);
        p.ch_w(2, j) = p.ch_wi(j);
        ttcoef(p, j);
    }

    // igen holds its saved value again: the same streams as the first pass.
    gcycl(p);
}

}  // namespace

void rewind_init(Parm& p) {
    clear_run_sums(p);
    restore_snapshot(p);
    reset_sediment_fractions(p);
    set_start_flags(p);
    clear_states(p);
    derive_again(p);
    reposition_day_files(p);
}

}  // namespace zelk
