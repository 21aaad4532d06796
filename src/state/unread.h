// Variables that belong to the record but that no process reads; they keep the record complete.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct UnreadVariables {

    // --- (mhru), integer or real, given no value
    Array1<float> spill_hru;  // (mhru), integer or real, given no value
    Array1<float> spill_precip;  // (mhru), integer or real, given no value
    Array1<float> hru_in;  // (mhru), integer or real, given no value
    Array1<float> precip_in;  // (mhru), integer or real, given no value
    Array1<float> ddrain_hru;  // (mhru), integer or real, given no value
    Array1<float> phusw_nocrop;  // (mhru), integer or real, given no value
    Array1<float> harv_min;  // (mhru), integer or real, given no value

    // --- (mhru), integer or real, zero at start-up
    Array1<float> bio_amn;  // (mhru), integer or real, zero at start-up
    Array1<float> bio_ntr;  // (mhru), integer or real, zero at start-up
    Array1<int> ifld;  // (mhru), integer or real, zero at start-up
    Array1<int> irip;  // (mhru), integer or real, zero at start-up
    Array1<int> iwatable;  // (mhru), integer or real, zero at start-up
    Array1<int> nrot;  // (mhru), integer or real, zero at start-up

    // --- (mhru), integer, 1 at start-up and whenever the initial state is restored
    Array1<int> nro;  // (mhru), integer, 1 at start-up and whenever the initial state is restored

    // --- (mhru), integer, set to 1 at the start of every year (`nair` also 1 at start-up)
    Array1<int> nafert;  // (mhru), integer, set to 1 at the start of every year
    Array1<int> nair;  // (mhru), integer, set to 1 at the start of every year
    Array1<int> nrelease;  // (mhru), integer, set to 1 at the start of every year

    // --- (mhru), integer or real, zero at the start of every day
    Array1<float> grayld;  // (mhru), integer or real, zero at the start of every day
    Array1<float> soc_d;  // (mhru), integer or real, zero at the start of every day
    Array1<float> sub_rspc_d;  // (mhru), integer or real, zero at the start of every day

    // --- (mhru), integer or real, zero at the start of every year
    Array1<float> sedc_m;  // (mhru), integer or real, zero at the start of every year
    Array1<float> surfqc_m;  // (mhru), integer or real, zero at the start of every year
    Array1<float> latc_m;  // (mhru), integer or real, zero at the start of every year
    Array1<float> percc_m;  // (mhru), integer or real, zero at the start of every year
    Array1<float> foc_m;  // (mhru), integer or real, zero at the start of every year
    Array1<int> nppc_m;  // (mhru), integer or real, zero at the start of every year
    Array1<float> rsdc_m;  // (mhru), integer or real, zero at the start of every year
    Array1<float> grainc_m;  // (mhru), integer or real, zero at the start of every year
    Array1<float> stoverc_m;  // (mhru), integer or real, zero at the start of every year
    Array1<float> emitc_m;  // (mhru), integer or real, zero at the start of every year
    Array1<float> soc_m;  // (mhru), integer or real, zero at the start of every year
    Array1<float> rspc_m;  // (mhru), integer or real, zero at the start of every year
    Array1<float> sedc_a;  // (mhru), integer or real, zero at the start of every year
    Array1<float> surfqc_a;  // (mhru), integer or real, zero at the start of every year
    Array1<float> latc_a;  // (mhru), integer or real, zero at the start of every year
    Array1<float> percc_a;  // (mhru), integer or real, zero at the start of every year
    Array1<float> foc_a;  // (mhru), integer or real, zero at the start of every year
    Array1<int> nppc_a;  // (mhru), integer or real, zero at the start of every year
    Array1<float> rsdc_a;  // (mhru), integer or real, zero at the start of every year
    Array1<float> grainc_a;  // (mhru), integer or real, zero at the start of every year
    Array1<float> stoverc_a;  // (mhru), integer or real, zero at the start of every year
    Array1<float> emitc_a;  // (mhru), integer or real, zero at the start of every year
    Array1<float> soc_a;  // (mhru), integer or real, zero at the start of every year
    Array1<float> rspc_a;  // (mhru), integer or real, zero at the start of every year

    // --- (msub), integer or real, given no value
    Array1<float> l_k1;  // (msub), integer or real, given no value
    Array1<float> l_k2;  // (msub), integer or real, given no value
    Array1<float> l_lambda;  // (msub), integer or real, given no value
    Array1<float> l_beta;  // (msub), integer or real, given no value
    Array1<float> l_gama;  // (msub), integer or real, given no value
    Array1<float> l_harea;  // (msub), integer or real, given no value
    Array1<float> l_vleng;  // (msub), integer or real, given no value
    Array1<float> l_vslope;  // (msub), integer or real, given no value
    Array1<float> l_ktc;  // (msub), integer or real, given no value
    Array1<float> sub_nppc_d;  // (msub), integer or real, given no value
    Array1<float> sub_stoverc_d;  // (msub), integer or real, given no value
    Array1<float> sub_emitc_d;  // (msub), integer or real, given no value

    // --- (msub), integer or real, zero at start-up
    Array1<int> mhyd1;  // (msub), integer or real, zero at start-up
    Array1<int> irtun;  // (msub), integer or real, zero at start-up
    Array1<float> atmo_day;  // (msub), integer or real, zero at start-up
    Array1<float> dtp_inflvol;  // (msub), integer or real, zero at start-up
    Array1<float> dtp_wdep;  // (msub), integer or real, zero at start-up
    Array1<float> dtp_totdep;  // (msub), integer or real, zero at start-up
    Array1<float> dtp_watdepact;  // (msub), integer or real, zero at start-up
    Array1<float> dtp_outflow;  // (msub), integer or real, zero at start-up
    Array1<float> dtp_totrel;  // (msub), integer or real, zero at start-up
    Array1<float> dtp_backoff;  // (msub), integer or real, zero at start-up
    Array1<float> dtp_seep_sa;  // (msub), integer or real, zero at start-up
    Array1<float> dtp_evap_sa;  // (msub), integer or real, zero at start-up
    Array1<float> dtp_pet_day;  // (msub), integer or real, zero at start-up
    Array1<float> dtp_pcpvol;  // (msub), integer or real, zero at start-up
    Array1<float> dtp_seepvol;  // (msub), integer or real, zero at start-up
    Array1<float> dtp_evapvol;  // (msub), integer or real, zero at start-up
    Array1<float> dtp_flowin;  // (msub), integer or real, zero at start-up
    Array1<float> dtp_backup_length;  // (msub), integer or real, zero at start-up
    Array1<float> dtp_dummy1;  // (msub), integer or real, zero at start-up
    Array1<float> dtp_dummy2;  // (msub), integer or real, zero at start-up
    Array1<float> dtp_dummy3;  // (msub), integer or real, zero at start-up

    // --- (msub), integer or real, zero at the start of every day
    Array1<float> sub_minp;  // (msub), integer or real, zero at the start of every day
    Array1<float> sub_sedc_d;  // (msub), integer or real, zero at the start of every day
    Array1<float> sub_surfqc_d;  // (msub), integer or real, zero at the start of every day
    Array1<float> sub_latc_d;  // (msub), integer or real, zero at the start of every day
    Array1<float> sub_percc_d;  // (msub), integer or real, zero at the start of every day
    Array1<float> sub_foc_d;  // (msub), integer or real, zero at the start of every day
    Array1<float> sub_rsdc_d;  // (msub), integer or real, zero at the start of every day
    Array1<float> sub_grainc_d;  // (msub), integer or real, zero at the start of every day
    Array1<float> sub_soc_d;  // (msub), integer or real, zero at the start of every day

    // --- (mch), integer or real, given no value
    Array1<float> biofilm_mumax;  // (mch), integer or real, given no value
    Array1<float> biofilm_kinv;  // (mch), integer or real, given no value
    Array1<float> biofilm_klw;  // (mch), integer or real, given no value
    Array1<float> biofilm_kla;  // (mch), integer or real, given no value
    Array1<float> biofilm_cdet;  // (mch), integer or real, given no value
    Array1<float> biofilm_bm;  // (mch), integer or real, given no value
    Array1<float> ch_cov;  // (mch), integer or real, given no value

    // --- (mch), integer or real, zero at start-up
    Array1<float> depsanfp;  // (mch), integer or real, zero at start-up
    Array1<float> depsagfp;  // (mch), integer or real, zero at start-up
    Array1<float> deplagfp;  // (mch), integer or real, zero at start-up
    Array1<float> depgrafp;  // (mch), integer or real, zero at start-up

    // --- (mch), integer or real, zero at the start of every day
    Array1<float> drift;  // (mch), integer or real, zero at the start of every day

    // --- (mhyd), integer or real, zero at start-up
    Array1<float> dtp_subnum;  // (mhyd), integer or real, zero at start-up
    Array1<float> wtp_subnum;  // (mhyd), integer or real, zero at start-up

    // --- (mfdb), integer or real, given no value
    Array1<float> fstap;  // (mfdb), integer or real, given no value

    // --- (mlyr, mhru), integer or real, given no value
    Array2<float> sol_bdp;  // (mlyr, mhru), integer or real, given no value
    Array2<float> sol_cac;  // (mlyr, mhru), integer or real, given no value
    Array2<float> sol_cec;  // (mlyr, mhru), integer or real, given no value

    // --- (20, mhru), integer or real, given no value
    Array2<float> gwata;  // (20, mhru), integer or real, given no value
    Array2<int> istrip;  // (20, mhru), integer or real, given no value
    Array2<int> itdrain;  // (20, mhru), integer or real, given no value
    Array2<int> iterr;  // (20, mhru), integer or real, given no value
    Array2<int> iycont;  // (20, mhru), integer or real, given no value
    Array2<int> iyfilt;  // (20, mhru), integer or real, given no value
    Array2<int> iydrain;  // (20, mhru), integer or real, given no value
    Array2<int> iystrip;  // (20, mhru), integer or real, given no value
    Array2<int> iyterr;  // (20, mhru), integer or real, given no value

    // --- (20, mhru), integer or real, zero at start-up
    Array2<float> filt_w;  // (20, mhru), integer or real, zero at start-up
    Array2<float> gwatveg;  // (20, mhru), integer or real, zero at start-up
    Array2<int> icont;  // (20, mhru), integer or real, zero at start-up
    Array2<int> ifilt;  // (20, mhru), integer or real, zero at start-up

    // --- (iopera, mhru), integer or real, given no value
    Array2<int> mgt_sdr;  // (iopera, mhru), integer or real, given no value

    // --- (mnr, mgr, mhru), real, 300 at start-up
    Array3<float> phug;  // (mnr, mgr, mhru), real, 300 at start-up

    // --- Scalars, real, set at the start of every HRU's day to the current HRU's deep aquifer storage, shallow aquifer storage, snow water and soil water (`deepst`, `shallst`, `sno_hru`, `sol_sw`)
    float deepstp = 0.0f;  // Scalars, real, set at the start of every HRU's day to the current HRU's deep aquifer ...
    float shallstp = 0.0f;  // Scalars, real, set at the start of every HRU's day to the current HRU's deep aquifer ...
    float snoprev = 0.0f;  // Scalars, real, set at the start of every HRU's day to the current HRU's deep aquifer ...
    float swprev = 0.0f;  // Scalars, real, set at the start of every HRU's day to the current HRU's deep aquifer ...

    // --- Scalar, integer or real, zero at start-up
    int urban_flag = 0;  // Scalar, integer or real, zero at start-up

    // --- Scalars, integer or real, given no value
    float abstmax = 0.0f;  // Scalars, integer or real, given no value
    float bactmi = 0.0f;  // Scalars, integer or real, given no value
    int icst = 0;  // Scalars, integer or real, given no value
    int iyr_atmo = 0;  // Scalars, integer or real, given no value
    int nauto = 0;  // Scalars, integer or real, given no value
    float rcn = 0.0f;  // Scalars, integer or real, given no value
    float tilep = 0.0f;  // Scalars, integer or real, given no value

    // --- Allocatable arrays that are never created
    Array1<float> ch_erod;  // Allocatable arrays that are never created
    Array1<float> bio_aamx;  // Allocatable arrays that are never created
    Array2<float> sol_solp_pre;  // Allocatable arrays that are never created

    // Creates the arrays of this group with their bounds.
    void allocate(ArrayMaker& make, const Extents& e);

    // Calls v(name, member) for every array of this group.
    template <class V>
    void visit_arrays(V&& v) {
        v("spill_hru", spill_hru);
        v("spill_precip", spill_precip);
        v("hru_in", hru_in);
        v("precip_in", precip_in);
        v("ddrain_hru", ddrain_hru);
        v("phusw_nocrop", phusw_nocrop);
        v("harv_min", harv_min);
        v("bio_amn", bio_amn);
        v("bio_ntr", bio_ntr);
        v("ifld", ifld);
        v("irip", irip);
        v("iwatable", iwatable);
        v("nrot", nrot);
        v("nro", nro);
        v("nafert", nafert);
        v("nair", nair);
        v("nrelease", nrelease);
        v("grayld", grayld);
        v("soc_d", soc_d);
        v("sub_rspc_d", sub_rspc_d);
        v("sedc_m", sedc_m);
        v("surfqc_m", surfqc_m);
        v("latc_m", latc_m);
        v("percc_m", percc_m);
        v("foc_m", foc_m);
        v("nppc_m", nppc_m);
        v("rsdc_m", rsdc_m);
        v("grainc_m", grainc_m);
        v("stoverc_m", stoverc_m);
        v("emitc_m", emitc_m);
        v("soc_m", soc_m);
        v("rspc_m", rspc_m);
        v("sedc_a", sedc_a);
        v("surfqc_a", surfqc_a);
        v("latc_a", latc_a);
        v("percc_a", percc_a);
        v("foc_a", foc_a);
        v("nppc_a", nppc_a);
        v("rsdc_a", rsdc_a);
        v("grainc_a", grainc_a);
        v("stoverc_a", stoverc_a);
        v("emitc_a", emitc_a);
        v("soc_a", soc_a);
        v("rspc_a", rspc_a);
        v("l_k1", l_k1);
        v("l_k2", l_k2);
        v("l_lambda", l_lambda);
        v("l_beta", l_beta);
        v("l_gama", l_gama);
        v("l_harea", l_harea);
        v("l_vleng", l_vleng);
        v("l_vslope", l_vslope);
        v("l_ktc", l_ktc);
        v("sub_nppc_d", sub_nppc_d);
        v("sub_stoverc_d", sub_stoverc_d);
        v("sub_emitc_d", sub_emitc_d);
        v("mhyd1", mhyd1);
        v("irtun", irtun);
        v("atmo_day", atmo_day);
        v("dtp_inflvol", dtp_inflvol);
        v("dtp_wdep", dtp_wdep);
        v("dtp_totdep", dtp_totdep);
        v("dtp_watdepact", dtp_watdepact);
        v("dtp_outflow", dtp_outflow);
        v("dtp_totrel", dtp_totrel);
        v("dtp_backoff", dtp_backoff);
        v("dtp_seep_sa", dtp_seep_sa);
        v("dtp_evap_sa", dtp_evap_sa);
        v("dtp_pet_day", dtp_pet_day);
        v("dtp_pcpvol", dtp_pcpvol);
        v("dtp_seepvol", dtp_seepvol);
        v("dtp_evapvol", dtp_evapvol);
        v("dtp_flowin", dtp_flowin);
        v("dtp_backup_length", dtp_backup_length);
        v("dtp_dummy1", dtp_dummy1);
        v("dtp_dummy2", dtp_dummy2);
        v("dtp_dummy3", dtp_dummy3);
        v("sub_minp", sub_minp);
        v("sub_sedc_d", sub_sedc_d);
        v("sub_surfqc_d", sub_surfqc_d);
        v("sub_latc_d", sub_latc_d);
        v("sub_percc_d", sub_percc_d);
        v("sub_foc_d", sub_foc_d);
        v("sub_rsdc_d", sub_rsdc_d);
        v("sub_grainc_d", sub_grainc_d);
        v("sub_soc_d", sub_soc_d);
        v("biofilm_mumax", biofilm_mumax);
        v("biofilm_kinv", biofilm_kinv);
        v("biofilm_klw", biofilm_klw);
        v("biofilm_kla", biofilm_kla);
        v("biofilm_cdet", biofilm_cdet);
        v("biofilm_bm", biofilm_bm);
        v("ch_cov", ch_cov);
        v("depsanfp", depsanfp);
        v("depsagfp", depsagfp);
        v("deplagfp", deplagfp);
        v("depgrafp", depgrafp);
        v("drift", drift);
        v("dtp_subnum", dtp_subnum);
        v("wtp_subnum", wtp_subnum);
        v("fstap", fstap);
        v("sol_bdp", sol_bdp);
        v("sol_cac", sol_cac);
        v("sol_cec", sol_cec);
        v("gwata", gwata);
        v("istrip", istrip);
        v("itdrain", itdrain);
        v("iterr", iterr);
        v("iycont", iycont);
        v("iyfilt", iyfilt);
        v("iydrain", iydrain);
        v("iystrip", iystrip);
        v("iyterr", iyterr);
        v("filt_w", filt_w);
        v("gwatveg", gwatveg);
        v("icont", icont);
        v("ifilt", ifilt);
        v("mgt_sdr", mgt_sdr);
        v("phug", phug);
        v("ch_erod", ch_erod);
        v("bio_aamx", bio_aamx);
        v("sol_solp_pre", sol_solp_pre);
    }

    // Calls v(name, member) for every scalar of this group.
    template <class V>
    void visit_scalars(V&& v) {
        v("deepstp", deepstp);
        v("shallstp", shallstp);
        v("snoprev", snoprev);
        v("swprev", swprev);
        v("urban_flag", urban_flag);
        v("abstmax", abstmax);
        v("bactmi", bactmi);
        v("icst", icst);
        v("iyr_atmo", iyr_atmo);
        v("nauto", nauto);
        v("rcn", rcn);
        v("tilep", tilep);
    }

    // Calls v(name, member) for every fixed-size table of this group.
    template <class V>
    void visit_tables(V&& v) {
        (void)v;
    }
};

}  // namespace zelk
