// Snapshot of the initial state, taken once after start-up when a run has
// more than one scenario pass.
//
// Saves the first calendar year and the five weather-source switches
// (ivar_orig 1-6), four basin totals (rvar_orig 1-4), the generator offset
// (ogen) and 65 state arrays: the monthly weather-generator statistics and
// the stores of snow, plants, soil layers, aquifers, potholes, ponds,
// wetlands, reach bed pesticide, reservoirs and the urban practices that
// their files fill. rewind_init copies them
// back before every further pass.
#include "run/run.h"
#include "state/parm.h"

namespace zelk {

void storeinitial(Parm& p) {
    p.ivar_orig(1) = p.iyr;
    p.ivar_orig(2) = p.pcpsim;
    p.ivar_orig(3) = p.tmpsim;
    p.ivar_orig(4) = p.rhsim;
    p.ivar_orig(5) = p.slrsim;
    p.ivar_orig(6) = p.wndsim;

    p.otmpmx.copy_from(p.tmpmx);
    p.otmpmn.copy_from(p.tmpmn);
    p.otmpstdmx.copy_from(p.tmpstdmx);
    p.otmpstdmn.copy_from(p.tmpstdmn);
    p.opcp_stat.copy_from(p.pcp_stat);
    p.opr_w.copy_from(p.pr_w);

    p.rvar_orig(1) = p.wshd_sw;
    p.rvar_orig(2) = p.wshd_pndv;
    p.rvar_orig(3) = p.wshd_resv;
    p.rvar_orig(4) = p.wshd_ressed;
    p.ogen = p.igen;

    // Snow and plants.
    p.orig_snoeb.copy_from(p.snoeb);
    p.orig_snohru.copy_from(p.sno_hru);
    p.orig_igro.copy_from(p.igro);
    p.orig_alai.copy_from(p.laiday);
    p.orig_bioms.copy_from(p.bio_ms);
    p.orig_phu.copy_from(p.phu_plt);
    p.orig_phuacc.copy_from(p.phuacc);
    p.orig_sumix.copy_from(p.sumix);
    p.orig_pltpst.copy_from(p.plt_pst);

    // Soil layers.
    p.orig_solpst.copy_from(p.sol_pst);
    p.orig_solno3.copy_from(p.sol_no3);
    p.orig_solorgn.copy_from(p.sol_orgn);
    p.orig_soln.copy_from(p.sol_n);
    p.orig_solorgp.copy_from(p.sol_orgp);
    p.orig_solsolp.copy_from(p.sol_solp);
    p.orig_soltmp.copy_from(p.sol_tmp);
    p.orig_solrsd.copy_from(p.sol_rsd);
    p.orig_solcov.copy_from(p.sol_cov);
    p.orig_solfop.copy_from(p.sol_fop);
    p.orig_solfon.copy_from(p.sol_fon);
    p.orig_solaorgn.copy_from(p.sol_aorgn);
    p.orig_solactp.copy_from(p.sol_actp);
    p.orig_solstap.copy_from(p.sol_stap);
    p.orig_solst.copy_from(p.sol_st);
    p.orig_solsw.copy_from(p.sol_sw);
    p.orig_volcr.copy_from(p.volcr);

    // Aquifers, potholes, ponds, wetlands.
    p.orig_shallst.copy_from(p.shallst);
    p.orig_deepst.copy_from(p.deepst);
    p.orig_potvol.copy_from(p.pot_vol);
    p.orig_potsed.copy_from(p.pot_sed);
    p.orig_potno3.copy_from(p.pot_no3);
    p.orig_pndvol.copy_from(p.pnd_vol);
    p.orig_pndsed.copy_from(p.pnd_sed);
    p.orig_pndno3.copy_from(p.pnd_no3);
    p.orig_pndsolp.copy_from(p.pnd_solp);
    p.orig_pndorgp.copy_from(p.pnd_orgp);
    p.orig_pndorgn.copy_from(p.pnd_orgn);
    p.orig_wetvol.copy_from(p.wet_vol);
    p.orig_wetsed.copy_from(p.wet_sed);
    p.orig_wetno3.copy_from(p.wet_no3);
    p.orig_wetorgn.copy_from(p.wet_orgn);
    p.orig_wetorgp.copy_from(p.wet_orgp);
    p.orig_wetsolp.copy_from(p.wet_solp);

    // Reach bed and reservoirs.
    p.orig_sedpstconc.copy_from(p.sedpst_conc);
    p.orig_resvol.copy_from(p.res_vol);
    p.orig_ressed.copy_from(p.res_sed);
    p.orig_lkpstconc.copy_from(p.lkpst_conc);
    p.orig_lkspstconc.copy_from(p.lkspst_conc);
    p.orig_ressolp.copy_from(p.res_solp);
    p.orig_resorgp.copy_from(p.res_orgp);
    p.orig_resno3.copy_from(p.res_no3);
    p.orig_resno2.copy_from(p.res_no2);
    p.orig_resnh3.copy_from(p.res_nh3);
    p.orig_resorgn.copy_from(p.res_orgn);

    // Urban practices: what their files give the ponds and basins.
    p.orig_spqi.copy_from(p.sp_qi);
    p.orig_spsedi.copy_from(p.sp_sedi);
    p.orig_riqi.copy_from(p.ri_qi);
    p.orig_wtpqi.copy_from(p.wtp_qi);
    p.orig_wtpsedi.copy_from(p.wtp_sedi);
}

}  // namespace zelk
