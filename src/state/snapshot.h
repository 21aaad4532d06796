// Copies of the initial state, saved after input and restored before each further scenario pass.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct InitialSnapshot {
    // --- copies saved after input, put back before each further pass
    Array1<float> orig_sedpstconc;  // saved copy of sedpst_conc
    Array2<float> otmpmn;  // saved copy of tmpmn
    Array2<float> otmpmx;  // saved copy of tmpmx
    Array2<float> otmpstdmn;  // saved copy of tmpstdmn
    Array2<float> otmpstdmx;  // saved copy of tmpstdmx
    Array3<float> opcp_stat;  // saved copy of pcp_stat
    Array3<float> opr_w;  // saved copy of pr_w
    Array2<float> orig_solactp;  // saved copy of sol_actp
    Array2<float> orig_solaorgn;  // saved copy of sol_aorgn
    Array2<float> orig_solfon;  // saved copy of sol_fon
    Array2<float> orig_solfop;  // saved copy of sol_fop
    Array2<float> orig_solno3;  // saved copy of sol_no3
    Array2<float> orig_solorgn;  // saved copy of sol_orgn
    Array2<float> orig_soln;  // saved copy of sol_n
    Array2<float> orig_solorgp;  // saved copy of sol_orgp
    Array2<float> orig_solrsd;  // saved copy of sol_rsd
    Array2<float> orig_solsolp;  // saved copy of sol_solp
    Array2<float> orig_solst;  // saved copy of sol_st
    Array2<float> orig_solstap;  // saved copy of sol_stap
    Array2<float> orig_soltmp;  // saved copy of sol_tmp
    Array2<float> orig_volcr;  // saved copy of volcr
    Array3<float> orig_solpst;  // saved copy of sol_pst
    Array1<float> orig_lkpstconc;  // saved copy of lkpst_conc
    Array1<float> orig_lkspstconc;  // saved copy of lkspst_conc
    Array1<float> orig_resnh3;  // saved copy of res_nh3
    Array1<float> orig_resno2;  // saved copy of res_no2
    Array1<float> orig_resno3;  // saved copy of res_no3
    Array1<float> orig_resorgn;  // saved copy of res_orgn
    Array1<float> orig_resorgp;  // saved copy of res_orgp
    Array1<float> orig_ressed;  // saved copy of res_sed
    Array1<float> orig_ressolp;  // saved copy of res_solp
    Array1<float> orig_resvol;  // saved copy of res_vol
    Array1<float> orig_phu;  // saved copy of phu_plt
    Array1<float> orig_alai;  // saved copy of laiday
    Array1<float> orig_bioms;  // saved copy of bio_ms
    Array1<float> orig_deepst;  // saved copy of deepst
    Array1<int> orig_igro;  // saved copy of igro
    Array1<float> orig_phuacc;  // saved copy of phuacc
    Array1<float> orig_pndno3;  // saved copy of pnd_no3
    Array1<float> orig_pndorgn;  // saved copy of pnd_orgn
    Array1<float> orig_pndorgp;  // saved copy of pnd_orgp
    Array1<float> orig_pndsed;  // saved copy of pnd_sed
    Array1<float> orig_pndsolp;  // saved copy of pnd_solp
    Array1<float> orig_pndvol;  // saved copy of pnd_vol
    Array1<float> orig_potno3;  // saved copy of pot_no3
    Array1<float> orig_potsed;  // saved copy of pot_sed
    Array1<float> orig_potvol;  // saved copy of pot_vol
    Array1<float> orig_shallst;  // saved copy of shallst
    Array1<float> orig_snohru;  // saved copy of sno_hru
    Array1<float> orig_solcov;  // saved copy of sol_cov
    Array1<float> orig_solsw;  // saved copy of sol_sw
    Array1<float> orig_sumix;  // saved copy of sumix
    Array1<float> orig_wetno3;  // saved copy of wet_no3
    Array1<float> orig_wetorgn;  // saved copy of wet_orgn
    Array1<float> orig_wetorgp;  // saved copy of wet_orgp
    Array1<float> orig_wetsed;  // saved copy of wet_sed
    Array1<float> orig_wetsolp;  // saved copy of wet_solp
    Array1<float> orig_wetvol;  // saved copy of wet_vol
    Array2<float> orig_snoeb;  // saved copy of snoeb
    Array2<float> orig_pltpst;  // saved copy of plt_pst
    Array2<float> orig_spqi;  // saved copy of sp_qi
    Array2<float> orig_spsedi;  // saved copy of sp_sedi
    Array2<float> orig_riqi;  // saved copy of ri_qi
    Array1<float> orig_wtpqi;  // saved copy of wtp_qi
    Array1<float> orig_wtpsedi;  // saved copy of wtp_sedi

    // Creates the arrays of this group with their bounds.
    void allocate(ArrayMaker& make, const Extents& e);

    // Calls v(name, member) for every array of this group.
    template <class V>
    void visit_arrays(V&& v) {
        v("orig_sedpstconc", orig_sedpstconc);
        v("otmpmn", otmpmn);
        v("otmpmx", otmpmx);
        v("otmpstdmn", otmpstdmn);
        v("otmpstdmx", otmpstdmx);
        v("opcp_stat", opcp_stat);
        v("opr_w", opr_w);
        v("orig_solactp", orig_solactp);
        v("orig_solaorgn", orig_solaorgn);
        v("orig_solfon", orig_solfon);
        v("orig_solfop", orig_solfop);
        v("orig_solno3", orig_solno3);
        v("orig_solorgn", orig_solorgn);
        v("orig_soln", orig_soln);
        v("orig_solorgp", orig_solorgp);
        v("orig_solrsd", orig_solrsd);
        v("orig_solsolp", orig_solsolp);
        v("orig_solst", orig_solst);
        v("orig_solstap", orig_solstap);
        v("orig_soltmp", orig_soltmp);
        v("orig_volcr", orig_volcr);
        v("orig_solpst", orig_solpst);
        v("orig_lkpstconc", orig_lkpstconc);
        v("orig_lkspstconc", orig_lkspstconc);
        v("orig_resnh3", orig_resnh3);
        v("orig_resno2", orig_resno2);
        v("orig_resno3", orig_resno3);
        v("orig_resorgn", orig_resorgn);
        v("orig_resorgp", orig_resorgp);
        v("orig_ressed", orig_ressed);
        v("orig_ressolp", orig_ressolp);
        v("orig_resvol", orig_resvol);
        v("orig_phu", orig_phu);
        v("orig_alai", orig_alai);
        v("orig_bioms", orig_bioms);
        v("orig_deepst", orig_deepst);
        v("orig_igro", orig_igro);
        v("orig_phuacc", orig_phuacc);
        v("orig_pndno3", orig_pndno3);
        v("orig_pndorgn", orig_pndorgn);
        v("orig_pndorgp", orig_pndorgp);
        v("orig_pndsed", orig_pndsed);
        v("orig_pndsolp", orig_pndsolp);
        v("orig_pndvol", orig_pndvol);
        v("orig_potno3", orig_potno3);
        v("orig_potsed", orig_potsed);
        v("orig_potvol", orig_potvol);
        v("orig_shallst", orig_shallst);
        v("orig_snohru", orig_snohru);
        v("orig_solcov", orig_solcov);
        v("orig_solsw", orig_solsw);
        v("orig_sumix", orig_sumix);
        v("orig_wetno3", orig_wetno3);
        v("orig_wetorgn", orig_wetorgn);
        v("orig_wetorgp", orig_wetorgp);
        v("orig_wetsed", orig_wetsed);
        v("orig_wetsolp", orig_wetsolp);
        v("orig_wetvol", orig_wetvol);
        v("orig_snoeb", orig_snoeb);
        v("orig_pltpst", orig_pltpst);
        v("orig_spqi", orig_spqi);
        v("orig_spsedi", orig_spsedi);
        v("orig_riqi", orig_riqi);
        v("orig_wtpqi", orig_wtpqi);
        v("orig_wtpsedi", orig_wtpsedi);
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
