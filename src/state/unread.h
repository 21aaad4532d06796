// Variables that belong to the record but that no process reads. Where no
// use fixes the element type, names starting with i to n are int and the
// others float. ch_erod, bio_aamx and sol_solp_pre are never created.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct UnreadVariables {
    // --- unread, (mhru): never given a value
    Array1<float> spill_hru;  // HRU spill value (never set)
    Array1<float> spill_precip;  // HRU spill precipitation (never set)
    Array1<float> hru_in;  // HRU inflow (never set)
    Array1<float> precip_in;  // HRU precipitation inflow (never set)
    Array1<float> ddrain_hru;  // HRU drain depth (never set)
    Array1<float> phusw_nocrop;  // sweeping heat units without a crop (never set)
    Array1<float> harv_min;  // smallest biomass for harvest (never set)

    // --- unread, (mhru): zero from start-up
    Array1<float> bio_amn;  // ammonium in the biozone (zero)
    Array1<float> bio_ntr;  // nitrate in the biozone (zero)
    Array1<int> ifld;  // floodplain flag (zero)
    Array1<int> irip;  // riparian flag (zero)
    Array1<int> iwatable;  // water table flag (zero)
    Array1<int> nrot;  // rotation count (zero)

    // --- unread, (mhru): 1 from start-up and at each restore
    Array1<int> nro;  // rotation counter (1)

    // --- unread, (mhru): 1 at each year start
    Array1<int> nafert;  // automatic fertilisation counter, reset yearly
    Array1<int> nair;  // automatic irrigation counter, reset yearly
    Array1<int> nrelease;  // release counter, reset yearly

    // --- unread, (mhru): zero at each day start
    Array1<float> grayld;  // grain yield of the day, reset daily
    Array1<float> soc_d;  // soil carbon of the day, reset daily
    Array1<float> sub_rspc_d;  // respired carbon of the day, reset daily

    // --- unread, (mhru): zero at each year start
    Array1<float> sedc_m;  // sediment carbon of the month, reset yearly
    Array1<float> surfqc_m;  // runoff carbon of the month, reset yearly
    Array1<float> latc_m;  // lateral flow carbon of the month, reset yearly
    Array1<float> percc_m;  // percolation carbon of the month, reset yearly
    Array1<float> foc_m;  // carbon term of the month, reset yearly
    Array1<int> nppc_m;  // primary production carbon of the month, reset yearly
    Array1<float> rsdc_m;  // residue carbon of the month, reset yearly
    Array1<float> grainc_m;  // yield carbon of the month, reset yearly
    Array1<float> stoverc_m;  // stover carbon of the month, reset yearly
    Array1<float> emitc_m;  // emitted carbon of the month, reset yearly
    Array1<float> soc_m;  // soil carbon of the month, reset yearly
    Array1<float> rspc_m;  // respired carbon of the month, reset yearly
    Array1<float> sedc_a;  // sediment carbon of the year, reset yearly
    Array1<float> surfqc_a;  // runoff carbon of the year, reset yearly
    Array1<float> latc_a;  // lateral flow carbon of the year, reset yearly
    Array1<float> percc_a;  // percolation carbon of the year, reset yearly
    Array1<float> foc_a;  // carbon term of the year, reset yearly
    Array1<int> nppc_a;  // primary production carbon of the year, reset yearly
    Array1<float> rsdc_a;  // residue carbon of the year, reset yearly
    Array1<float> grainc_a;  // yield carbon of the year, reset yearly
    Array1<float> stoverc_a;  // stover carbon of the year, reset yearly
    Array1<float> emitc_a;  // emitted carbon of the year, reset yearly
    Array1<float> soc_a;  // soil carbon of the year, reset yearly
    Array1<float> rspc_a;  // respired carbon of the year, reset yearly

    // --- unread, (msub): never given a value
    Array1<float> l_k1;  // landscape routing parameter (never set)
    Array1<float> l_k2;  // landscape routing parameter (never set)
    Array1<float> l_lambda;  // landscape routing parameter (never set)
    Array1<float> l_beta;  // landscape routing parameter (never set)
    Array1<float> l_gama;  // landscape routing parameter (never set)
    Array1<float> l_harea;  // landscape routing area (never set)
    Array1<float> l_vleng;  // landscape routing length (never set)
    Array1<float> l_vslope;  // landscape routing slope (never set)
    Array1<float> l_ktc;  // landscape routing transport coefficient (never set)
    Array1<float> sub_nppc_d;  // subbasin primary production carbon (never set)
    Array1<float> sub_stoverc_d;  // subbasin stover carbon (never set)
    Array1<float> sub_emitc_d;  // subbasin emitted carbon (never set)

    // --- unread, (msub): zero from start-up
    Array1<int> mhyd1;  // first location of the subbasin (zero)
    Array1<int> irtun;  // routing unit flag (zero)
    Array1<float> atmo_day;  // deposition of the day (zero)
    Array1<float> dtp_inflvol;  // detention pond inflow volume (zero)
    Array1<float> dtp_wdep;  // detention pond water depth (zero)
    Array1<float> dtp_totdep;  // detention pond total depth (zero)
    Array1<float> dtp_watdepact;  // detention pond actual water depth (zero)
    Array1<float> dtp_outflow;  // detention pond outflow (zero)
    Array1<float> dtp_totrel;  // detention pond total release (zero)
    Array1<float> dtp_backoff;  // detention pond backoff (zero)
    Array1<float> dtp_seep_sa;  // detention pond seepage area (zero)
    Array1<float> dtp_evap_sa;  // detention pond evaporation area (zero)
    Array1<float> dtp_pet_day;  // detention pond potential ET (zero)
    Array1<float> dtp_pcpvol;  // detention pond precipitation volume (zero)
    Array1<float> dtp_seepvol;  // detention pond seepage volume (zero)
    Array1<float> dtp_evapvol;  // detention pond evaporation volume (zero)
    Array1<float> dtp_flowin;  // detention pond inflow (zero)
    Array1<float> dtp_backup_length;  // detention pond backup length (zero)
    Array1<float> dtp_dummy1;  // detention pond spare value (zero)
    Array1<float> dtp_dummy2;  // detention pond spare value (zero)
    Array1<float> dtp_dummy3;  // detention pond spare value (zero)

    // --- unread, (msub): zero at each day start
    Array1<float> sub_minp;  // subbasin mineral P of the day, reset daily
    Array1<float> sub_sedc_d;  // subbasin sediment carbon of the day, reset daily
    Array1<float> sub_surfqc_d;  // subbasin runoff carbon of the day, reset daily
    Array1<float> sub_latc_d;  // subbasin lateral flow carbon of the day, reset daily
    Array1<float> sub_percc_d;  // subbasin percolation carbon of the day, reset daily
    Array1<float> sub_foc_d;  // subbasin carbon term of the day, reset daily
    Array1<float> sub_rsdc_d;  // subbasin residue carbon of the day, reset daily
    Array1<float> sub_grainc_d;  // subbasin yield carbon of the day, reset daily
    Array1<float> sub_soc_d;  // subbasin soil carbon of the day, reset daily

    // --- unread, (mch): never given a value
    Array1<float> biofilm_mumax;  // reach biofilm growth rate (never set)
    Array1<float> biofilm_kinv;  // reach biofilm parameter (never set)
    Array1<float> biofilm_klw;  // reach biofilm parameter (never set)
    Array1<float> biofilm_kla;  // reach biofilm parameter (never set)
    Array1<float> biofilm_cdet;  // reach biofilm parameter (never set)
    Array1<float> biofilm_bm;  // reach biofilm mass (never set)
    Array1<float> ch_cov;  // reach cover factor (never set)

    // --- unread, (mch): zero from start-up
    Array1<float> depsanfp;  // sand on the floodplain (zero)
    Array1<float> depsagfp;  // small aggregates on the floodplain (zero)
    Array1<float> deplagfp;  // large aggregates on the floodplain (zero)
    Array1<float> depgrafp;  // gravel on the floodplain (zero)

    // --- unread, (mch): zero at each day start
    Array1<float> drift;  // pesticide drift into the reach, reset daily

    // --- unread, (mhyd): zero from start-up
    Array1<float> dtp_subnum;  // detention pond subbasin at the location (zero)
    Array1<float> wtp_subnum;  // wet pond subbasin at the location (zero)

    // --- unread, (mfdb): never given a value
    Array1<float> fstap;  // fertiliser value (never set)

    // --- unread, (mlyr, mhru): never given a value
    Array2<float> sol_bdp;  // layer bulk density value (never set)
    Array2<float> sol_cac;  // layer calcium carbonate value (never set)
    Array2<float> sol_cec;  // layer cation exchange capacity (never set)

    // --- unread, (20, mhru): never given a value
    Array2<float> gwata;  // practice waterway value (never set)
    Array2<int> istrip;  // practice strip cropping flag (never set)
    Array2<int> itdrain;  // practice tile drain flag (never set)
    Array2<int> iterr;  // practice terrace flag (never set)
    Array2<int> iycont;  // practice contouring year (never set)
    Array2<int> iyfilt;  // practice filter strip year (never set)
    Array2<int> iydrain;  // practice tile drain year (never set)
    Array2<int> iystrip;  // practice strip cropping year (never set)
    Array2<int> iyterr;  // practice terrace year (never set)

    // --- unread, (20, mhru): zero from start-up
    Array2<float> filt_w;  // practice filter strip width (zero)
    Array2<float> gwatveg;  // practice waterway vegetation (zero)
    Array2<int> icont;  // practice contouring flag (zero)
    Array2<int> ifilt;  // practice filter strip flag (zero)

    // --- unread, (iopera, mhru): never given a value
    Array2<int> mgt_sdr;  // schedule value per row (never set)

    // --- unread, (mnr, mgr, mhru): 300 from start-up
    Array3<float> phug;  // heat-unit fraction of a grazing schedule (300)

    // --- unread, scalars: copied at the start of each HRU-day
    static inline thread_local float deepstp = 0.0f;  // deep aquifer water at the start of the HRU-day, mm
    static inline thread_local float shallstp = 0.0f;  // shallow aquifer water at the start of the HRU-day, mm
    static inline thread_local float snoprev = 0.0f;  // snow water at the start of the HRU-day, mm
    static inline thread_local float swprev = 0.0f;  // soil water at the start of the HRU-day, mm

    // --- unread, scalars: zero from start-up
    int urban_flag = 0;  // urban flag (zero)

    // --- unread, scalars: never given a value
    float abstmax = 0.0f;  // largest abstraction (never set)
    float bactmi = 0.0f;  // bacteria value (never set)
    int icst = 0;  // flag (never set)
    int iyr_atmo = 0;  // deposition year (never set)
    int nauto = 0;  // automatic operation count (never set)
    float rcn = 0.0f;  // rain nitrate (never set)
    float tilep = 0.0f;  // tile value (never set)

    // --- never created
    Array1<float> ch_erod;  // reach erodibility (never created)
    Array1<float> bio_aamx;  // largest biomass over the years (never created)
    Array2<float> sol_solp_pre;  // soluble P before the day (never created)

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
