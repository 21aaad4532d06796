// Reservoir arrays, indexed by reservoir number.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct ReservoirArrays {
    // --- description and operation
    Array1<float> evrsv;  // lake evaporation coefficient
    Array1<int> iflod1r;  // first month of the flood season
    Array1<int> iflod2r;  // last month of the flood season
    Array1<int> iresco;  // outflow method: 0 rate, 1 measured monthly, 2 target, 3 measured daily, 4 and 5
    Array1<int> iyres;  // calendar year the reservoir starts
    Array1<int> mores;  // month the reservoir starts
    Array1<int> ndtargr;  // days to reach the target storage
    Array1<float> oflowmn_fps;  // smallest outflow of method 4, share of the principal volume, then m3
    Array1<float> res_esa;  // area at the emergency spillway, ha
    Array1<float> res_evol;  // volume at the emergency spillway, m3
    Array1<float> res_k;  // bottom conductivity, mm/h
    Array1<float> res_nsed;  // normal sediment, t/m3
    Array1<float> res_psa;  // area at the principal spillway, ha
    Array1<float> res_pvol;  // volume at the principal spillway, m3
    Array1<float> res_rr;  // release rate of method 0, m3/day
    Array1<float> res_sed;  // sediment in the water, t/m3
    Array1<int> res_sub;  // subbasin of the reservoir
    Array1<float> res_vol;  // water in the reservoir, m3
    Array1<float> starg_fps;  // target storage of method 4, share of the principal volume, then m3
    Array1<float> weirc;  // weir discharge coefficient of method 5
    Array1<float> weirk;  // weir coefficient of method 5
    Array1<float> weirw;  // weir width of method 5, m
    Array1<float> acoef;  // surface area coefficient of method 5
    Array1<float> bcoef;  // first volume-stage coefficient of method 5
    Array1<float> ccoef;  // second volume-stage coefficient of method 5
    Array1<float> wurtnf;  // share of withdrawn water returned
    Array2<float> oflowmx;  // largest outflow by month, m3/day (month, reservoir)
    Array2<float> oflowmn;  // smallest outflow by month, m3/day (month, reservoir)
    Array2<float> starg;  // target storage by month, m3 (month, reservoir)
    Array2<float> wuresn;  // withdrawal by month, m3/day (month, reservoir)
    Array3<float> res_out;  // measured outflow, m3/day (reservoir, month, year)

    // --- area and settling
    Array1<float> br1;  // coefficient of the area-volume relation
    Array1<float> br2;  // exponent of the area-volume relation
    Array1<float> sed_stlr;  // sediment settling factor per day or step
    Array1<float> velsetlr;  // settling velocity of reservoir sediment

    // --- sediment classes
    Array1<float> res_san;  // sand, t/m3
    Array1<float> res_sil;  // silt, t/m3
    Array1<float> res_cla;  // clay, t/m3
    Array1<float> res_sag;  // small aggregates, t/m3
    Array1<float> res_lag;  // large aggregates, t/m3
    Array1<float> res_gra;  // gravel, t/m3

    // --- bacteria
    Array1<float> res_bactlp;  // less persistent bacteria in the water
    Array1<float> res_bactp;  // persistent bacteria in the water

    // --- nutrients and water quality
    Array1<float> chlar;  // chlorophyll a production coefficient
    Array1<int> ires1;  // first month of the mid-year settling period
    Array1<int> ires2;  // last month of the mid-year settling period
    Array1<float> theta_n;  // temperature factor of N settling
    Array1<float> theta_p;  // temperature factor of P settling
    Array1<float> con_nirr;  // N concentration that does not settle, kg/m3
    Array1<float> con_pirr;  // P concentration that does not settle, kg/m3
    Array1<float> res_chla;  // chlorophyll a today, mg/L
    Array1<float> res_nh3;  // ammonium, kg N
    Array1<float> res_no2;  // nitrite, kg N
    Array1<float> res_no3;  // nitrate, kg N
    Array1<float> res_orgn;  // organic N, kg N
    Array1<float> res_orgp;  // organic P, kg P
    Array1<float> res_seci;  // Secchi depth today, m
    Array1<float> res_solp;  // soluble P, kg P
    Array1<float> seccir;  // water clarity coefficient
    Array2<float> nsetlr;  // N settling rate, m/day (season, reservoir)
    Array2<float> psetlr;  // P settling rate, m/day (season, reservoir)

    // --- pesticide
    Array1<float> lkpst_conc;  // pesticide in the lake water, mg/m3
    Array1<float> lkpst_koc;  // pesticide partition coefficient, m3/g
    Array1<float> lkpst_mix;  // water-sediment mixing velocity, m/day
    Array1<float> lkpst_rea;  // pesticide reaction rate in water, 1/day
    Array1<float> lkpst_rsp;  // pesticide resuspension velocity, m/day
    Array1<float> lkpst_stl;  // sorbed pesticide settling velocity, m/day
    Array1<float> lkpst_vol;  // pesticide volatilisation coefficient, m/day
    Array1<float> lkspst_act;  // active sediment depth, m
    Array1<float> lkspst_bry;  // pesticide burial velocity, m/day
    Array1<float> lkspst_conc;  // pesticide in the active sediment, mg/m3
    Array1<float> lkspst_rea;  // pesticide reaction rate in the sediment, 1/day
    Array1<float> lkpst_mass;  // pesticide in the lake water, mg
    Array1<float> lkspst_mass;  // pesticide in the active sediment, mg

    // Creates the arrays of this group with their bounds.
    void allocate(ArrayMaker& make, const Extents& e);

    // Calls v(name, member) for every array of this group.
    template <class V>
    void visit_arrays(V&& v) {
        v("evrsv", evrsv);
        v("iflod1r", iflod1r);
        v("iflod2r", iflod2r);
        v("iresco", iresco);
        v("iyres", iyres);
        v("mores", mores);
        v("ndtargr", ndtargr);
        v("oflowmn_fps", oflowmn_fps);
        v("res_esa", res_esa);
        v("res_evol", res_evol);
        v("res_k", res_k);
        v("res_nsed", res_nsed);
        v("res_psa", res_psa);
        v("res_pvol", res_pvol);
        v("res_rr", res_rr);
        v("res_sed", res_sed);
        v("res_sub", res_sub);
        v("res_vol", res_vol);
        v("starg_fps", starg_fps);
        v("weirc", weirc);
        v("weirk", weirk);
        v("weirw", weirw);
        v("acoef", acoef);
        v("bcoef", bcoef);
        v("ccoef", ccoef);
        v("wurtnf", wurtnf);
        v("oflowmx", oflowmx);
        v("oflowmn", oflowmn);
        v("starg", starg);
        v("wuresn", wuresn);
        v("res_out", res_out);
        v("br1", br1);
        v("br2", br2);
        v("sed_stlr", sed_stlr);
        v("velsetlr", velsetlr);
        v("res_san", res_san);
        v("res_sil", res_sil);
        v("res_cla", res_cla);
        v("res_sag", res_sag);
        v("res_lag", res_lag);
        v("res_gra", res_gra);
        v("res_bactlp", res_bactlp);
        v("res_bactp", res_bactp);
        v("chlar", chlar);
        v("ires1", ires1);
        v("ires2", ires2);
        v("theta_n", theta_n);
        v("theta_p", theta_p);
        v("con_nirr", con_nirr);
        v("con_pirr", con_pirr);
        v("res_chla", res_chla);
        v("res_nh3", res_nh3);
        v("res_no2", res_no2);
        v("res_no3", res_no3);
        v("res_orgn", res_orgn);
        v("res_orgp", res_orgp);
        v("res_seci", res_seci);
        v("res_solp", res_solp);
        v("seccir", seccir);
        v("nsetlr", nsetlr);
        v("psetlr", psetlr);
        v("lkpst_conc", lkpst_conc);
        v("lkpst_koc", lkpst_koc);
        v("lkpst_mix", lkpst_mix);
        v("lkpst_rea", lkpst_rea);
        v("lkpst_rsp", lkpst_rsp);
        v("lkpst_stl", lkpst_stl);
        v("lkpst_vol", lkpst_vol);
        v("lkspst_act", lkspst_act);
        v("lkspst_bry", lkspst_bry);
        v("lkspst_conc", lkspst_conc);
        v("lkspst_rea", lkspst_rea);
        v("lkpst_mass", lkpst_mass);
        v("lkspst_mass", lkspst_mass);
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
