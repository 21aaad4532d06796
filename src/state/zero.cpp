// Initial values of the model state record.
//
// allocate_parms calls these five routines once, after it has created every
// array, in the order zero0, zero1, zero2, zeroini, zero_urbn. Each one sets
// the variables of its share of the record: numbers to 0 and text to blanks,
// except the few starting values set at the end of each routine. Arrays are
// filled over the extents they were created with, so the tables sized by
// mcr, iopera and nstep keep their full size after those counts are reset.
// No routine reads a file or any value other than the arrays' extents.
#include "state/zero.h"

#include "state/zero_fill.h"
#include "state/parm.h"

namespace zelk {

using zero_detail::clear;
using zero_detail::set;
using zero_detail::set_table;

// First group: most HRU arrays, subbasin, reach and hydrograph-location
// arrays, the command table, the management schedule, database columns,
// record-file tables and about 60 scalars. Resets the sizing counts mcr and
// iopera to 1 and ils_nofig to 0; their tables keep their extents.
void zero0(Parm& p) {
    // basin defaults, run switches, schedule and deposition counters
    clear(p.anion_excl_bsn, p.bc1_bsn, p.bc2_bsn, p.bc3_bsn, p.bc4_bsn, p.bio_init,
          p.ch_onco_bsn, p.ch_opco_bsn, p.cnop, p.curyr, p.ddrain_bsn, p.decr_min, p.depimp_bsn,
          p.dorm_flag, p.dorm_hr, p.drain_co_bsn, p.fcstcnt, p.ffcst, p.frac_harvk, p.frt_kg,
          p.frt_surface, p.gdrain_bsn, p.hi_ovr, p.hlife_ngw_bsn, p.iatmodep, p.icalen,
          p.idtill, p.idum, p.ifirstatmo, p.ifrttyp, p.ils_nofig, p.imgt, p.iopera, p.ipest,
          p.ires_nut, p.iroutunit, p.isnow, p.itemp, p.iwtr, p.lai_init, p.latksatf_bsn, p.mcr,
          p.mo_atmo, p.no_lup, p.pc_bsn, p.prf_bsn, p.r2adj_bsn, p.rcn_sub_bsn, p.sdrain_bsn,
          p.sepcrk, p.spcon_bsn, p.spexp_bsn, p.sq_rto, p.sstmaxd_bsn, p.tb_adj, p.tdrain_bsn,
          p.wt_shall);
    // per-HRU parameters, schedule counters and state
    clear(p.afrt_surface, p.aird, p.alpha_bf, p.alpha_bf_d, p.alpha_bfe, p.auto_eff,
          p.auto_napp, p.auto_nstrs, p.auto_nyr, p.auto_wstr, p.bactlp_plt, p.bactp_plt,
          p.bio_eat, p.bio_min, p.bio_ms, p.bio_targ, p.bio_trmp, p.brt, p.canmx, p.canstor,
          p.cf, p.cfdec, p.cfh, p.cfrt_id, p.cfrt_kg, p.cn1, p.cn2, p.cn3, p.co_p, p.cpst_id,
          p.cumei, p.cumeira, p.cumrai, p.cumrt, p.curyr_mat, p.ddrain, p.deepirr, p.deepst,
          p.delay, p.dep_imp, p.det_cla, p.det_lag, p.det_sag, p.det_san, p.det_sil,
          p.dis_stream, p.divmax, p.dormhr, p.driftco, p.epco, p.esco, p.evpnd, p.evpot,
          p.evwet, p.fert_days, p.ffc, p.filterw, p.fld_fr, p.flowmin, p.gdrain, p.grz_days,
          p.gw_delaye, p.gw_q, p.gw_qdeep, p.gw_revap, p.gw_spyld, p.gwht, p.gwq_ru, p.gwqmn,
          p.hi_targ, p.hru_dafr, p.hru_fr, p.hru_ha, p.hru_km, p.hrugis, p.hrupest, p.iafrttyp,
          p.icfrt, p.icpst, p.icr, p.icrmx, p.iday_fert, p.idorm, p.idplt, p.ifld, p.iflod1,
          p.iflod2, p.ifrt_freq, p.igro, p.igrotree, p.igrz, p.ils2, p.ioper, p.irip, p.irn,
          p.irr_asq, p.irr_mx, p.irr_no, p.irr_noa, p.irr_sc, p.irr_sca, p.irramt, p.irrefm,
          p.irrno, p.irrsalt, p.irrsc, p.irrsq, p.iurban, p.laiday, p.lat_orgn, p.lat_orgp,
          p.lat_sed, p.lat_ttime, p.latksatf, p.latno3, p.manure_id, p.mcrhru, p.nair, p.ncut,
          p.ndcfrt, p.ndtarg, p.newrti, p.nmgt, p.nopmx, p.npcp, p.nro, p.nrot, p.ntil,
          p.orgn_con, p.orgp_con, p.orig_alai, p.orig_bioms, p.orig_deepst, p.orig_igro, p.ov_n,
          p.pc, p.phubase, p.pot_seep, p.qird, p.r2adj, p.ranrns_hru, p.rchrg_n, p.sdrain,
          p.sed_con, p.sol_sumsolp, p.sol_swpwt, p.soln_con, p.solp_con, p.sstmaxd, p.stmaxd,
          p.strsa_sum, p.strsn_sum, p.strsp_sum, p.strstmp_sum, p.strsw, p.strsw_sum,
          p.stsol_rd, p.tdrain, p.tile_ttime, p.tileq, p.vfsch, p.vfscon, p.vfsi, p.vfsratio,
          p.wat_tbl, p.wstrs_id, p.wtab, p.yr_skip, p.bss, p.eo_30d);
    // rotation tables (planting, HRU)
    clear(p.bio_hv, p.idplrot, p.ncrops);
    // soil layer tables (layer, HRU)
    clear(p.conk, p.conv_wt, p.sol_clay, p.sol_ec, p.sol_sand, p.sol_silt, p.sol_stpwt, p.vwt);
    // pesticide sums per HRU
    clear(p.hrupsta, p.hrupstm, p.hrupsty);
    // landscape routing unit fractions and areas
    clear(p.hru_rufr, p.daru_km);
    // per-subbasin values
    clear(p.atmo_day, p.cncoef_sub, p.co2, p.daylmn, p.drydep_nh4, p.drydep_nh4_d, p.drydep_no3,
          p.drydep_no3_d, p.fcst_reg, p.ils2flag, p.ireg, p.irelh, p.irgage, p.irtun, p.itb,
          p.itgage, p.latcos, p.latsin, p.mhyd1, p.rammo_d, p.rammo_sub, p.rcn_d, p.rcn_sub,
          p.sub_elev, p.sub_gwq_d, p.sub_lat, p.sub_latno3, p.sub_latq, p.sub_tileno3,
          p.sub_tileq, p.subfr_nowtr, p.subgis);
    // per-subbasin monthly, elevation-band, forecast and deposition tables
    clear(p.amp_r, p.dewpt, p.ftmpmn, p.ftmpmx, p.ftmpstdmn, p.ftmpstdmx, p.huminc, p.elevb,
          p.elevb_fr, p.sub_smtmp, p.fpcp_stat, p.fpr_w, p.drydep_nh4_mo, p.drydep_no3_mo,
          p.rammo_mo, p.rcn_mo);
    // sub-daily hydrograph tables
    clear(p.hqdsave, p.uh);
    // per-reach parameters and water quality, channel geometry tables
    clear(p.ammonian, p.bc1, p.bc2, p.bc3, p.bc4, p.ch_bed_bd, p.ch_bed_cla, p.ch_bed_d50,
          p.ch_bed_gra, p.ch_bed_kd, p.ch_bed_san, p.ch_bed_sil, p.ch_bnk_bd, p.ch_bnk_cla,
          p.ch_bnk_d50, p.ch_bnk_gra, p.ch_bnk_kd, p.ch_bnk_san, p.ch_bnk_sil, p.ch_cov1,
          p.ch_cov2, p.ch_eqn, p.ch_li, p.ch_onco, p.ch_opco, p.ch_orgn, p.ch_orgp, p.ch_si,
          p.ch_wdr, p.ch_wi, p.chlora, p.chpst_conc, p.chpst_koc, p.chpst_mix, p.chpst_rea,
          p.chpst_rsp, p.chpst_stl, p.chpst_vol, p.disolvp, p.nitraten, p.nitriten, p.organicn,
          p.organicp, p.prf, p.rch_cbod, p.rch_dox, p.tc_bed, p.tc_bnk, p.ch_d, p.ch_di,
          p.chside, p.ch_k, p.ch_n, p.ch_s, p.ch_w, p.ch_erodmo);
    // per-reservoir evaporation coefficient
    clear(p.evrsv);
    // hydrograph locations and the command table
    clear(p.hyd_dakm, p.icodes, p.ihouts, p.inum1s, p.inum2s, p.inum3s, p.inum4s, p.inum5s,
          p.inum6s, p.inum7s, p.inum8s, p.subed);
    // management schedule and practice dates (row, HRU)
    clear(p.idop, p.mgtop, p.mgt1iop, p.mgt2iop, p.mgt3iop, p.mgt4op, p.mgt5op, p.mgt6op,
          p.mgt7op, p.mgt8op, p.mgt9op, p.mgt10iop, p.iopday, p.iopyr);
    // plant, tillage, pesticide, fertiliser and urban database columns
    clear(p.alai_min, p.bio_e, p.bio_leaf, p.bio_n1, p.bio_n2, p.bio_p1, p.bio_p2, p.blai,
          p.chtmx, p.cnyld, p.cpyld, p.cvm, p.dlai, p.gsi, p.hvsti, p.idc, p.leaf1, p.leaf2,
          p.rsr1, p.rsr2, p.pltnfr, p.pltpfr, p.deptil, p.effmix, p.ranrns, p.ap_ef, p.decay_f,
          p.decay_s, p.hlife_f, p.hlife_s, p.nope, p.bactkddb, p.bactlpdb, p.bactpdb, p.fminn,
          p.fminp, p.fnh3n, p.forgn, p.forgp, p.curbden, p.dirtmx, p.fimp);
    // record-file loads, first-read flags and quib inflow tables
    clear(p.cbodcnst, p.chlacnst, p.disoxcnst, p.cbodyr, p.chlayr, p.disoxyr, p.cbodmon,
          p.chlamon, p.disoxmon, p.flomon, p.ifirstr, p.ifirsthr, p.flodaya, p.seddaya,
          p.orgndaya, p.orgpdaya, p.no3daya, p.minpdaya, p.idapa, p.iypa, p.ifirsta);
    // first-read flags of the gauge files
    clear(p.ifirstpcp, p.ifirstt);
    // pesticide numbers in use
    clear(p.npno);
    // print selections
    clear(p.ipdhru, p.ipdvab, p.ipdvar, p.ipdvas);
    // small fixed tables
    clear(p.fcstaao, p.ivar_orig, p.mo_transb, p.mo_transe, p.ndmo, p.wshd_aamon);
    // name tables and file stems (blank)
    clear(p.cpnm, p.fertnm, p.kirr, p.reccnstps, p.recmonps);

    // starting values other than 0
    set(0.1f, p.co_p);         // lagged tile nitrate concentration
    set(0.8f, p.wtab);         // climatic water-table depth, m
    set(20.0f, p.ranrns_hru);  // random roughness, mm
    set(-1.0f, p.auto_nstrs);  // no automatic fertilisation before its operation
    set(1.0f, p.irrefm, p.strsw);
    set(1.0f, p.irr_eff);      // until a row gives one, irrigation takes what it applies
    set(1, p.ioper, p.ncut, p.nair, p.nro, p.ntil);  // first row or count
    set(1, p.npcp);            // the day before the first counts as dry
    set(1, p.idplrot);
    set(1, p.ireg, p.irelh);   // first rain region; humidity as fractions
    set(1, p.inum8s);          // command flag on unless its line says 0
    set(1, p.ifirstpcp, p.ifirstt, p.ifirstr, p.ifirsthr, p.ifirsta);  // not yet positioned
    set(-1.0f, p.dorm_hr);     // dormancy day length: latitude decides
    set(1.0f, p.r2adj_bsn);
    set(1, p.ifirstatmo, p.no_lup);
    set(1, p.mcr, p.iopera);
}

// Second group: further HRU, soil layer and reach arrays, the practice
// schedule, septic database, weather statistics and their snapshots, output
// sums and the name tables.
void zero1(Parm& p) {
    // per-HRU septic, impoundment, recharge, erosion and profile values
    clear(p.snam, p.bio_amn, p.bio_bd, p.bio_bod, p.bio_ntr, p.biom, p.bz_area, p.bz_perc,
          p.bz_thk, p.bz_z, p.coeff_bod_conv, p.coeff_bod_dc, p.coeff_denitr, p.coeff_fc1,
          p.coeff_fc2, p.coeff_fecal, p.coeff_mrt, p.coeff_nitr, p.coeff_pdistrb, p.coeff_plq,
          p.coeff_psorpmax, p.coeff_rsp, p.coeff_slg1, p.coeff_slg2, p.coeff_solpintc,
          p.coeff_solpslp, p.dr_sub, p.failyr, p.fcoli, p.grwat_d, p.grwat_i, p.grwat_l,
          p.grwat_n, p.grwat_w, p.hru_slp, p.i_sep, p.isep_iyr, p.isep_opt, p.isep_tfail,
          p.isep_typ, p.manure_kg, p.ngrwat, p.nop, p.orig_phu, p.orig_phuacc, p.orig_pndsed,
          p.orig_pndvol, p.orig_potno3, p.orig_potsed, p.orig_potvol, p.orig_shallst,
          p.orig_snohru, p.orig_solcov, p.orig_sumix, p.orig_wetsed, p.orig_wetvol, p.percp,
          p.phu_plt, p.phuacc, p.plqm, p.pnd_cla, p.pnd_esa, p.pnd_evol, p.pnd_fr, p.pnd_k,
          p.pnd_lag, p.pnd_nsed, p.pnd_psa, p.pnd_pvol, p.pnd_sag, p.pnd_san, p.pnd_sed,
          p.pnd_sil, p.pnd_vol, p.pot_cla, p.pot_fr, p.pot_k, p.pot_lag, p.pot_no3, p.pot_no3l,
          p.pot_nsed, p.pot_sag, p.pot_san, p.pot_sed, p.pot_sil, p.pot_solpl, p.pot_tile,
          p.pot_vol, p.qstemm, p.rbiom, p.rchrg, p.rchrg_dp, p.revapmn, p.rip_fr, p.rsdin,
          p.sep_cap, p.sep_den, p.sep_strm_dist, p.sep_tsincefail, p.shallst, p.shallst_n,
          p.slsoil, p.slsubbsn, p.sno_hru, p.sol_alb, p.sol_cov, p.sol_crk, p.sol_nly,
          p.sol_sumwp, p.sol_zmx, p.sumix, p.swtrg, p.t_ov, p.tconc, p.tdrain, p.tnyld,
          p.tnylda, p.trapeff, p.usle_cfac, p.usle_eifac, p.usle_k, p.usle_ls, p.usle_p, p.vfsi,
          p.wet_cla, p.wet_fr, p.wet_k, p.wet_lag, p.wet_mxsa, p.wet_mxvol, p.wet_nsa,
          p.wet_nsed, p.wet_nvol, p.wet_sag, p.wet_san, p.wet_sed, p.wet_sil, p.wet_vol,
          p.wfsh);
    // per-HRU tables with a leading index
    clear(p.orig_snoeb, p.snoeb, p.wudeep, p.wushal, p.hruaao, p.hruyro, p.yldkg, p.phug);
    // soil layer pools (layer, HRU)
    clear(p.orig_solactp, p.orig_solaorgn, p.orig_solfon, p.orig_solfop, p.orig_solno3,
          p.orig_solorgn, p.orig_soln, p.orig_solorgp, p.orig_solrsd, p.orig_solsolp, p.orig_solstap,
          p.pperco_sub, p.sol_actp, p.sol_aorgn, p.sol_bd, p.sol_bm, p.sol_bmc, p.sol_bmn,
          p.sol_cbn, p.sol_fon, p.sol_fop, p.sol_hp, p.sol_hpc, p.sol_hpn, p.sol_hs, p.sol_hsc,
          p.sol_hsn, p.sol_hum, p.sol_k, p.sol_lm, p.sol_lmc, p.sol_lmn, p.sol_ls, p.sol_lsc,
          p.sol_lsl, p.sol_lslc, p.sol_lslnc, p.sol_lsn, p.sol_mc, p.sol_mn, p.sol_mp, p.sol_n,
          p.sol_nh3, p.sol_no3, p.sol_orgn, p.sol_orgp, p.sol_por, p.sol_rnmn, p.sol_rock,
          p.sol_rsd, p.sol_rspc, p.sol_solp, p.sol_stap, p.sol_up, p.sol_woc, p.sol_won,
          p.sol_wp, p.sol_z);
    // pesticide tables
    clear(p.orig_pltpst, p.plt_pst, p.pst_enr, p.orig_solpst, p.sol_kp, p.sol_pst, p.pst_lag,
          p.wshd_pstap);
    // heat-unit trigger of each schedule row
    clear(p.phu_op);
    // conservation-practice schedule (20, HRU)
    clear(p.cont_cn, p.cont_p, p.drain_d, p.drain_g, p.drain_t, p.filt_w, p.gwatd, p.gwati,
          p.gwatl, p.gwatn, p.gwatveg, p.gwatw, p.icont, p.ifilt, p.strip_c, p.strip_cn,
          p.strip_n, p.strip_p, p.terr_cn, p.terr_p, p.terr_sl);
    // per-subbasin values, elevation bands and weather statistics
    clear(p.harg_petco, p.phutot, p.plaps, p.sub_dcla, p.sub_dlag, p.sub_dsag, p.sub_dsan,
          p.sub_dsil, p.sub_fr, p.sub_km, p.tlaps, p.tmp_an, p.sub_sftmp, p.sub_smfmn,
          p.sub_smfmx, p.sub_smtmp, p.sub_timp, p.otmpmn, p.otmpmx, p.otmpstdmn, p.otmpstdmx,
          p.solarav, p.tmpmn, p.tmpmx, p.tmpstdmn, p.tmpstdmx, p.wndav, p.radinc, p.rfinc,
          p.tmpinc, p.opcp_stat, p.pcp_stat, p.opr_w, p.pr_w, p.subaao, p.subyro);
    // per-reach deposition, stored sediment, rate constants and sums
    clear(p.clast, p.dep_chan, p.depch, p.depclach, p.depclafp, p.depfp, p.depgrach, p.depgrafp,
          p.deplagch, p.deplagfp, p.depprch, p.depprfp, p.depsagch, p.depsagfp, p.depsanch,
          p.depsanfp, p.depsilch, p.depsilfp, p.grast, p.lagst, p.orig_sedpstconc, p.rk1, p.rk2,
          p.rk3, p.rk4, p.rk5, p.rk6, p.rs1, p.rs2, p.rs3, p.rs4, p.rs5, p.rs6, p.rs7, p.sagst,
          p.sanst, p.sedpst_act, p.sedpst_bry, p.sedpst_conc, p.sedpst_rea, p.sedst, p.silst,
          p.vel_chan, p.rch_dakm, p.wurch, p.rchaao, p.rchmono, p.rchyro);
    // reservoir yearly and average-annual sums
    clear(p.resouta, p.resouty);
    // command table real argument
    clear(p.rnum1s);
    // plant, pesticide, urban and septic database columns
    clear(p.rdmx, p.t_base, p.t_opt, p.vpd2, p.wac21, p.wac22, p.wavp, p.wsyf, p.pst_wof,
          p.pst_wsol, p.skoc, p.thalf, p.tnconc, p.tno3conc, p.tpconc, p.urbcn2, p.urbcoef,
          p.sptbodconcs, p.sptfcolis, p.sptminps, p.sptnh4concs, p.sptno2concs, p.sptno3concs,
          p.sptorgnconcs, p.sptorgps, p.sptqs, p.spttnconcs, p.spttpconcs, p.spttssconcs);
    // pesticide loads of the record files
    clear(p.solpstcnst, p.srbpstcnst, p.solpstmon, p.srbpstmon, p.solpstyr, p.srbpstyr);
    // snapshot of basin totals
    clear(p.rvar_orig);
    // land-use update days and name tables (blank)
    clear(p.ida_lup, p.title, p.rfile, p.tfile, p.fname, p.pname, p.tillnm);
    // basin scalars
    clear(p.pst_dep, p.pst_kg, p.rch_cla, p.rch_gra, p.rch_lag, p.rch_sag, p.rch_san, p.rch_sil,
          p.sweepeff, p.wshd_sepbod, p.wshd_sepfon, p.wshd_sepfop, p.wshd_sepmm, p.wshd_sepnh3,
          p.wshd_sepno3, p.wshd_seporgn, p.wshd_seporgp, p.wshd_sepsolp);

    // starting values other than 0
    set(300.0f, p.phug);
    set(-1.0f, p.pot_k);  // pothole conductivity not given
    set(1, p.nop);        // first schedule row is current
}

// Third group: impoundment, tile and sediment state of the HRUs, soil water
// and temperature tables, reservoir arrays, the hydrograph store, record-file
// loads and the monthly and run sums.
void zero2(Parm& p) {
    // per-HRU impoundment, tile, sediment, bacteria, plant and soil values
    clear(p.aairr, p.anion_excl, p.bactlpq, p.bactlps, p.bactpq, p.bactps, p.bio_aams, p.biomix,
          p.bmp_bac, p.bmp_pn, p.bmp_pp, p.bmp_sed, p.bmp_sn, p.bmp_sp, p.bp1, p.bp2, p.bw1,
          p.bw2, p.ch_l1, p.chlap, p.chlaw, p.cht, p.cklsp, p.clayld, p.erorgn, p.erorgp,
          p.flowfr, p.fsred, p.gwminp, p.gwno3, p.hru_seq, p.hru_sub, p.hvstiadj, p.hydgrp,
          p.imp_trig, p.ipnd1, p.ipnd2, p.lagyld, p.lai_aamx, p.laimxfr, p.ldrain, p.ndeat,
          p.olai, p.orig_pndno3, p.orig_pndorgn, p.orig_pndorgp, p.orig_pndsolp, p.orig_solsw,
          p.orig_wetno3, p.orig_wetorgn, p.orig_wetorgp, p.orig_wetsolp, p.ovrlnd, p.plantn,
          p.plantp, p.plt_et, p.plt_pet, p.pltfr_n, p.pltfr_p, p.pnd_chla, p.pnd_no3,
          p.pnd_no3g, p.pnd_no3s, p.pnd_orgn, p.pnd_orgp, p.pnd_psed, p.pnd_seci, p.pnd_solp,
          p.pnd_solpg, p.pot_evap, p.pot_mpa, p.pot_mps, p.pot_no3, p.pot_orgn, p.pot_orgp,
          p.pot_solp, p.pot_volx, p.pot_volxmm, p.potclai, p.potflwi, p.potlagi, p.potsagi,
          p.potsani, p.potsedi, p.potsili, p.rnd2, p.rnd3, p.rnd8, p.rnd9, p.rwt, p.sagyld,
          p.sanyld, p.sci, p.seccip, p.secciw, p.sed_stl, p.sedyld, p.shallirr, p.silyld, p.smx,
          p.snotmp, p.sol_avbd, p.sol_avpor, p.sol_sumfc, p.sol_sumul, p.sol_sw, p.tile_minpao,
          p.tile_minpso, p.tile_no3o, p.tile_orgno, p.tile_orgpo, p.tile_out, p.tile_sedo,
          p.tile_solpo, p.tmp_hi, p.tmp_lo, p.tmpavp, p.twash, p.urblu, p.usle_mult, p.wet_chla,
          p.wet_no3, p.wet_no3g, p.wet_no3s, p.wet_orgn, p.wet_orgp, p.wet_psed, p.wet_seci,
          p.wet_solp, p.wet_solpg, p.yldaa);
    // per-HRU tables with a leading index
    clear(p.nsetlp, p.nsetlw, p.psetlp, p.psetlw, p.wrt, p.wgnold, p.rndseed, p.snotmpeb,
          p.wupnd, p.surf_bs, p.wtraa, p.wtrmon, p.wtryr, p.hrumono, p.bio_aahv, p.yldn, p.zdb);
    // soil layer water, temperature and sorption tables (layer, HRU)
    clear(p.a_days, p.b_days, p.crdep, p.orig_solst, p.orig_soltmp, p.orig_volcr, p.psp_store,
          p.sol_awc, p.sol_cal, p.sol_fc, p.sol_hk, p.sol_ph, p.sol_st, p.sol_tmp, p.sol_ul,
          p.sol_wpmm, p.ssp_store, p.volcr);
    // practice removal fractions (20, HRU)
    clear(p.ro_bmp_bac, p.ro_bmp_flag, p.ro_bmp_pn, p.ro_bmp_pp, p.ro_bmp_sed, p.ro_bmp_sn,
          p.ro_bmp_sp);
    // per-subbasin gauges, first HRU, HRU count and rain factors
    clear(p.hru1, p.hrutot, p.ihgage, p.isgage, p.iwgage, p.sub_tc, p.welev, p.wlat, p.pcf,
          p.submono);
    // per-reach storage, flows and bank tables
    clear(p.algae, p.bankst, p.flwin, p.flwout, p.icanal, p.rch_bactlp, p.rch_bactp, p.rchstor,
          p.alpha_bnk, p.alpha_bnke, p.ch_l2, p.ch_revap, p.phi, p.rchmono);
    // per-reservoir parameters, water quality and outflow tables
    clear(p.br1, p.br2, p.chlar, p.iflod1r, p.iflod2r, p.ires1, p.ires2, p.iresco, p.iyres,
          p.lkpst_conc, p.lkpst_koc, p.lkpst_mix, p.lkpst_rea, p.lkpst_rsp, p.lkpst_stl,
          p.lkpst_vol, p.lkspst_act, p.lkspst_bry, p.lkspst_conc, p.lkspst_rea, p.mores,
          p.ndtargr, p.oflowmn_fps, p.orig_lkpstconc, p.orig_lkspstconc, p.orig_resnh3,
          p.orig_resno2, p.orig_resno3, p.orig_resorgn, p.orig_resorgp, p.orig_ressed,
          p.orig_ressolp, p.orig_resvol, p.res_bactlp, p.res_bactp, p.res_chla, p.res_esa,
          p.res_evol, p.res_k, p.res_nh3, p.res_no2, p.res_no3, p.res_nsed, p.res_orgn,
          p.res_orgp, p.res_psa, p.res_pvol, p.res_rr, p.res_seci, p.res_sed, p.res_solp,
          p.res_sub, p.res_vol, p.seccir, p.sed_stlr, p.starg_fps, p.wurtnf, p.nsetlr, p.psetlr,
          p.oflowmn, p.oflowmx, p.starg, p.wuresn, p.resoutm, p.res_out);
    // hydrograph store
    clear(p.varoute, p.vartran, p.shyd, p.hhvaroute);
    // constant, yearly and monthly record-file loads
    clear(p.bactlpcnst, p.bactpcnst, p.cmtl1cnst, p.cmtl2cnst, p.cmtl3cnst, p.flocnst,
          p.minpcnst, p.nh3cnst, p.no2cnst, p.no3cnst, p.orgncnst, p.orgpcnst, p.sedcnst,
          p.bactlpyr, p.bactpyr, p.cmtl1yr, p.cmtl2yr, p.cmtl3yr, p.floyr, p.minpyr, p.nh3yr,
          p.no2yr, p.no3yr, p.orgnyr, p.orgpyr, p.sedyr, p.bactlpmon, p.bactpmon, p.cmtl1mon,
          p.cmtl2mon, p.cmtl3mon, p.minpmon, p.nh3mon, p.no2mon, p.no3mon, p.orgnmon, p.orgpmon,
          p.sedmon);
    // plant and urban database columns
    clear(p.rsdco_pl, p.fcimp);
    // gauge elevations
    clear(p.elevp, p.elevt);
    // basin and pesticide period sums
    clear(p.wshdaao, p.wshdmono, p.wshdyro, p.wshd_pstdg, p.wpstaao, p.wpstmono, p.wpstyro);
    // run date and time, reservoir work table
    clear(p.values, p.resdata);
    // basin scalars
    clear(p.bio_init, p.harveff, p.lai_init, p.sol_p_model);
    // urban land type codes (blank)
    clear(p.urbname);

    // starting values other than 0
    set(1.0f, p.pcf);   // neutral monthly rain correction
    set(1, p.imp_trig); // no pothole inflow until the schedule says so
}

// Basin scalars, optional file names, a few HRU, reach and reservoir tables
// and the calendar tables. nstep becomes 0; the master-file reader sets it
// again for a sub-daily run, and its tables keep the size they were given.
void zeroini(Parm& p) {
    // per-HRU coefficients
    clear(p.cmn, p.isep_hru, p.iwatable, p.nperco, p.phoskd, p.psp, p.surlag, p.velsetlp);
    // 30-day evaporation tables (30, HRU)
    clear(p.eo_30d, p.rfqeo_30d);
    // per-reach coefficients
    clear(p.prf, p.spcon, p.spexp);
    // per-reservoir settling velocity
    clear(p.velsetlr);
    // calendar tables (filled below)
    clear(p.ndays, p.ndays_leap, p.ndays_noleap);
    // optional input file names (blank)
    clear(p.atmofile, p.calfile, p.dpd_file, p.petfile, p.rhfile, p.rib_file, p.septdb,
          p.sfb_file, p.slrfile, p.wndfile, p.wpd_file);
    // master-file settings
    clear(p.nstep, p.idt, p.rcor, p.idist, p.fcstcycles, p.fcstday, p.fcstyr, p.iclb, p.idaf,
          p.idal, p.igen, p.ilog, p.iprint, p.iprp, p.isproj, p.itotb, p.itoth, p.itotr,
          p.itots, p.iyr, p.nbyr, p.nyskip, p.pcpsim, p.rexp, p.rhsim, p.slrsim, p.tmpsim,
          p.wndsim);
    // basin-file settings
    clear(p.adj_pkr, p.bact_swf, p.bactkdq, p.bactminlp, p.bactminp, p.bactmx, p.cdn_bsn,
          p.cmn_bsn, p.cn_froz, p.cncoef, p.czelk, p.evlai, p.evrch, p.ffcb, p.fixco, p.icfac,
          p.icrk, p.ideg, p.ievent, p.ipet, p.irte, p.irtpest, p.ised_det, p.isubwq, p.iwq,
          p.msk_co1, p.msk_co2, p.msk_x, p.n_updis, p.nfixmx, p.nperco_bsn, p.p_updis, p.percop,
          p.phoskd_bsn, p.pperco_bsn, p.psp_bsn, p.res_stlr_co, p.rsd_covco, p.rsdco, p.sftmp,
          p.smfmn, p.smfmx, p.smtmp, p.smxco, p.sno50cov, p.snocov1, p.snocov2, p.snocovmx,
          p.surlag_bsn, p.thbact, p.timp, p.trnsrch, p.wdlpf, p.wdlpq, p.wdlprch, p.wdlpres,
          p.wdlps, p.wdpf, p.wdpq, p.wdprch, p.wdpres, p.wglpf, p.wglpq, p.wglps, p.wgpf,
          p.wgpq, p.wgps, p.wlpq20, p.wlps20, p.wof_lp, p.wof_p, p.wp20lp_plt, p.wp20p_plt,
          p.wpq20, p.wps20);
    // basin water-quality settings
    clear(p.ai0, p.ai1, p.ai2, p.ai3, p.ai4, p.ai5, p.ai6, p.chla_subco, p.igropt, p.k_l, p.k_n,
          p.k_p, p.lambda0, p.lambda1, p.lambda2, p.lao, p.mumax, p.p_n, p.rhoq, p.tfact);
    // object counters
    clear(p.nhru, p.nrch, p.nres, p.subtot);
    // next free pesticide slot (set below)
    clear(p.npmx);
    // values summed or set by the input initialisation
    clear(p.basminpi, p.basno3i, p.basorgni, p.basorgpi, p.da_ha, p.da_km, p.pest_sol,
          p.wshd_pndfr, p.wshd_pndha, p.wshd_pndsed, p.wshd_pndv, p.wshd_resfr, p.wshd_resha,
          p.wshd_ressed, p.wshd_resv, p.wshd_wetfr);
    // clock and run counters
    clear(p.dtot, p.immo, p.iskip, p.nd_30, p.ogen);
    // basin totals of the daily processes
    clear(p.bactrolp, p.bactsedlp, p.basminpf, p.basno3f, p.basorgnf, p.basorgpf, p.sbactlchlp,
          p.sbactlchp, p.sbactrolp, p.sbactrop, p.sbactsedlp, p.sbactsedp, p.sdiegrolpq,
          p.sdiegrolps, p.sdiegropq, p.sdiegrops, p.sno3up, p.spadyev, p.spadyo, p.spadyosp,
          p.spadyrfv, p.spadysp, p.wshd_astrs, p.wshd_dnit, p.wshd_fixn, p.wshd_fminp,
          p.wshd_fnh3, p.wshd_fno3, p.wshd_forgn, p.wshd_forgp, p.wshd_ftotn, p.wshd_ftotp,
          p.wshd_hmn, p.wshd_hmp, p.wshd_nitn, p.wshd_nstrs, p.wshd_pal, p.wshd_pas,
          p.wshd_pinlet, p.wshd_plch, p.wshd_pstrs, p.wshd_ptile, p.wshd_pup, p.wshd_raino3,
          p.wshd_rmn, p.wshd_rmp, p.wshd_rwn, p.wshd_snob, p.wshd_sw, p.wshd_tstrs, p.wshd_voln,
          p.wshd_wstrs, p.wshd_yldn, p.wshd_yldp);
    // first-call flags of the measured-data readers (set below)
    clear(p.ifirsth, p.ifirstpet, p.ifirsts, p.ifirstw);
    // minimum crack volume
    clear(p.volcrmin);

    // starting values other than 0
    set(1, p.ifirsth, p.ifirstpet, p.ifirsts, p.ifirstw);
    set(1, p.npmx);
    // days before the first of each month; entry 13 is the length of the year
    set_table(p.ndays_leap, {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366});
    set_table(p.ndays_noleap, {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365});
    // the leap-year table serves until the year loop picks one
    set_table(p.ndays, {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366});
}

// Urban structural practices and the sub-daily method settings.
void zero_urbn(Parm& p) {
    // sub-daily method switches and parameters
    clear(p.abstinit, p.bf_flg, p.c_factor, p.ch_d50, p.eros_expo, p.iabstr, p.iuh, p.rill_mult,
          p.sig_g, p.uhalpha, p.urban_flag);
    // per-HRU urban drainage and abstraction
    clear(p.bmpdrain, p.init_abstrc, p.ri_luflg, p.sci);
    // per-HRU sub-daily tables
    clear(p.hhsedy, p.ovrlnd_dt, p.hhsurf_bs);
    // sub-daily step tables
    clear(p.irmmdt, p.rhy, p.ubnrunoff, p.ubntss);
    // retention-irrigation losses (subbasin, 10, kind)
    clear(p.ri_qloss);
    // sub-daily reach output (slot, reach, step)
    clear(p.rchhr);
    // per-subbasin practice sums and detention-pond state
    clear(p.bmp_recharge, p.dratio, p.dtp_backoff, p.dtp_backup_length, p.dtp_coef1,
          p.dtp_coef2, p.dtp_coef3, p.dtp_dummy1, p.dtp_dummy2, p.dtp_dummy3, p.dtp_evap_sa,
          p.dtp_evapvol, p.dtp_evrsv, p.dtp_expont, p.dtp_flowin, p.dtp_inflvol, p.dtp_intcept,
          p.dtp_ised, p.dtp_ivol, p.dtp_lwratio, p.dtp_outflow, p.dtp_pcpvol, p.dtp_pet_day,
          p.dtp_seep_sa, p.dtp_seepvol, p.dtp_totdep, p.dtp_totrel, p.dtp_totwrwid,
          p.dtp_watdepact, p.dtp_wdep, p.num_noirr, p.num_ri, p.num_sf, p.ri_subkm, p.sub_cn2,
          p.sub_ha_imp, p.sub_ha_urb);
    // hours since rain per subbasin and step (set below)
    clear(p.hrnopcp);
    // sedimentation-filtration units (subbasin, 10)
    clear(p.ft_alp, p.ft_bpw, p.ft_dc, p.ft_dep, p.ft_dp, p.ft_fc, p.ft_fsa, p.ft_h, p.ft_k,
          p.ft_pd, p.ft_por, p.ft_qfg, p.ft_qin, p.ft_qout, p.ft_qpnd, p.ft_qsw, p.ft_sa,
          p.ft_sed_cumul, p.ft_sedpnd, p.sf_dim, p.sf_fr, p.sf_im, p.sf_iy, p.sf_ptp, p.sf_typ,
          p.sp_bpw, p.sp_dp, p.sp_k, p.sp_pd, p.sp_pvol, p.sp_qfg, p.sp_qi, p.sp_sa,
          p.sp_sed_cumul, p.sp_sede, p.sp_sedi, p.tss_den);
    // detention-pond stages (subbasin, 10)
    clear(p.dtp_addon, p.dtp_cdis, p.dtp_depweir, p.dtp_diaweir, p.dtp_flowrate, p.dtp_pcpret,
          p.dtp_retperd, p.dtp_wdratio, p.dtp_weirdim, p.dtp_weirtype, p.dtp_wrwid);
    // retention-irrigation basins (subbasin, 10)
    clear(p.ri_dd, p.ri_dep, p.ri_dim, p.ri_evrsv, p.ri_fr, p.ri_im, p.ri_iy, p.ri_k, p.ri_ndt,
          p.ri_pumpv, p.ri_qi, p.ri_sa, p.ri_sed, p.ri_sed_cumul, p.ri_sedi, p.ri_vol);
    // practices by hydrograph location
    clear(p.dtp_imo, p.dtp_iyr, p.dtp_numstage, p.dtp_numweir, p.dtp_onoff, p.dtp_reltype,
          p.dtp_subnum, p.subdr_ickm, p.wtp_dim, p.wtp_dp, p.wtp_evrsv, p.wtp_extdepth,
          p.wtp_hydeff, p.wtp_imo, p.wtp_iyr, p.wtp_lenwdth, p.wtp_onoff, p.wtp_pdepth,
          p.wtp_pdia, p.wtp_plen, p.wtp_ploss, p.wtp_pmann, p.wtp_pvol, p.wtp_qi, p.wtp_sdc1,
          p.wtp_sdc2, p.wtp_sdc3, p.wtp_sdexp, p.wtp_sdintc, p.wtp_sdslope, p.wtp_sdtype,
          p.wtp_sede, p.wtp_sedi, p.wtp_stagdis, p.wtp_subnum);
    // land-use codes without drainage or irrigation (blank)
    clear(p.lu_nodrain, p.ri_nirr);

    // starting values other than 0
    set(1, p.iuh);          // first unit hydrograph shape
    set(1.0f, p.uhalpha);
    set(0.4f, p.ft_por);    // filter porosity
    set(1.0f, p.dtp_cdis);  // weir discharge coefficient
    set(100.0f, p.hrnopcp); // long since the last rain
}

}  // namespace zelk
