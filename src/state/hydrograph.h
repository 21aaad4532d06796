// Hydrograph store, command table, routing units and sub-daily arrays.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct HydrographStore {
    // --- hydrograph store
    Array2<float> shyd;  // running sums of eight loads over the run (load, location)
    Array2<float> varoute;  // hydrograph store of the day (slot, location)
    Array2<float> vartran;  // loads moved by transfers (slot, destination)
    Array3<float> hhvaroute;  // sub-daily hydrograph store (slot, location, step)

    // --- command table (by command)
    Array1<float> hyd_dakm;  // drainage area above the location, km2
    Array1<int> icodes;  // command code, 0..18 (0 ends the table)
    Array1<int> ihouts;  // output location of the command
    Array1<int> inum1s;  // first integer argument of the command
    Array1<int> inum2s;  // second integer argument of the command
    Array1<int> inum3s;  // third integer argument of the command
    Array1<int> inum4s;  // fourth integer argument of the command
    Array1<int> inum5s;  // fifth integer argument of the command
    Array1<int> inum6s;  // sixth integer argument of the command
    Array1<int> inum7s;  // seventh integer argument of the command
    Array1<int> inum8s;  // eighth integer argument of the command
    Array1<Text<10>> reccnstps;  // constant point-source file stem at the location
    Array1<Text<10>> recmonps;  // monthly point-source file stem at the location
    Array1<float> rnum1s;  // real argument of the command
    Array1<int> subed;  // GIS number of the subbasin filling the location

    // --- transfers (by transfer number)
    Array1<int> mo_transb;  // first month of each transfer
    Array1<int> mo_transe;  // last month of each transfer
    Array1<int> ih_tran;  // location drawn down by a transfer from a reach

    // --- routing units (subbasin, unit)
    Array2<float> daru_km;  // routing unit drainage area, km2 (subbasin, unit)
    Array2<float> ru_k;  // routing unit USLE K (subbasin, unit)
    Array2<float> ru_c;  // routing unit cover factor today (subbasin, unit)
    Array2<float> ru_eiq;  // routing unit erosion term today (subbasin, unit)
    Array2<float> ru_ovs;  // routing unit overland slope, m/m (subbasin, unit)
    Array2<float> ru_ovsl;  // routing unit overland slope length, m (subbasin, unit)
    Array2<float> ru_a;  // routing unit area term of transport capacity (subbasin, unit)
    Array2<float> ru_ktc;  // routing unit transport capacity coefficient (subbasin, unit)

    // --- HRU row labels
    Array1<Text<5>> subnum;  // subbasin number label of the HRU rows
    Array1<Text<4>> hruno;  // HRU number label of the HRU rows

    // --- forecast statistics (month, region)
    Array2<float> ftmpmn;  // forecast mean lowest air temperature, deg C (month, region)
    Array2<float> ftmpmx;  // forecast mean highest air temperature, deg C (month, region)
    Array2<float> ftmpstdmn;  // forecast deviation of the lowest temperature, deg C (month, region)
    Array2<float> ftmpstdmx;  // forecast deviation of the highest temperature, deg C (month, region)
    Array3<float> fpcp_stat;  // forecast precipitation statistics (month, kind, region)
    Array3<float> fpr_w;  // forecast wet-day probabilities (kind, month, region)

    // --- sub-daily, by subbasin
    Array2<float> hqdsave;  // runoff carried into the next day's steps, mm (subbasin, step)
    Array2<float> hsdsave;  // sediment carried into the next day's steps, t (subbasin, step)
    Array2<float> sub_hhqd;  // runoff per step from HRUs outside the practices, mm (subbasin, step)
    Array2<float> sub_hhwtmp;  // outflow temperature per step, deg C (subbasin, step)
    Array2<float> uh;  // unit hydrograph ordinates (subbasin, step)
    Array2<float> sub_ubnrunoff;  // runoff per step from HRUs draining to the practices, mm (subbasin, step)
    Array2<float> sub_ubntss;  // sediment per step from HRUs draining to the practices, t (subbasin, step)
    Array2<float> sub_subp_dt;  // precipitation per step, mm (subbasin, step)
    Array2<float> sub_hhsedy;  // sediment per step from HRUs outside the practices, t (subbasin, step)
    Array2<float> sub_atmp;  // air temperature per step, deg C (subbasin, step)

    // --- sub-daily practice inputs
    Array1<Text<4>> lu_nodrain;  // urban land types that do not drain to the practices
    Array2<float> tss_den;  // suspended solids density of each filtration unit, g/cm3 (subbasin, unit)

    // --- sub-daily, current HRU
    Array2<float> frad;  // share of the day's radiation in each step (HRU, step)
    Array1<float> rstpbsb;  // precipitation per step copied between HRUs, mm
    Array2<float> rainsub;  // precipitation per step, mm (HRU, step)
    static inline thread_local Array1<float> precipdt;  // precipitation of the current HRU per step, mm (index step + 1)
    static inline thread_local Array1<float> hhqday;  // surface runoff of the current HRU per step, mm
    Array3<float> hhsurf_bs;  // surface runoff lag store per step (kind, HRU, step)
    static inline thread_local Array1<float> ubnrunoff;  // impervious runoff of the current HRU per step, mm
    static inline thread_local Array1<float> ubntss;  // impervious wash-off of the current HRU per step, t
    Array2<float> hhsedy;  // sediment yield per step, t (HRU, step)
    Array2<float> ovrlnd_dt;  // run-on per step (never set), mm (HRU, step)

    // --- sub-daily, current reach (mg/L unless stated)
    Array1<float> halgae;  // reach algae per step, mg/L
    Array1<float> hbactlp;  // reach less persistent bacteria per step
    Array1<float> hbactp;  // reach persistent bacteria per step
    Array1<float> hbod;  // reach CBOD per step, mg/L
    Array1<float> hchla;  // reach chlorophyll a per step, mg/L
    Array1<float> hdepth;  // reach flow depth per step, m
    Array1<float> hdisox;  // reach dissolved oxygen per step, mg/L
    Array1<float> hharea;  // reach flow cross-section per step, m2
    Array1<float> hhstor;  // reach water at the end of each step, m3
    Array1<float> hhtime;  // reach travel time per step, h
    Array1<float> hnh4;  // reach ammonium per step, mg N/L
    Array1<float> hno2;  // reach nitrite per step, mg N/L
    Array1<float> hno3;  // reach nitrate per step, mg N/L
    Array1<float> horgn;  // reach organic N per step, mg N/L
    Array1<float> horgp;  // reach organic P per step, mg P/L
    Array1<float> hrchwtr;  // reach water at the start of each step, m3
    Array1<float> hrtwtr;  // reach outflow per step, m3
    Array1<float> hsdti;  // reach flow rate per step, m3/s
    Array1<float> hsedst;  // reach sediment at the end of each step, t
    Array1<float> hsedyld;  // reach sediment outflow per step, t
    Array1<float> hsolp;  // reach soluble P per step, mg P/L
    Array1<float> hsolpst;  // reach soluble pesticide per step, mg/m3
    Array1<float> hsorpst;  // reach sorbed pesticide per step, mg/m3
    Array1<float> rhy;  // reach hydraulic radius per step, m
    Array1<float> hrtevp;  // reach evaporation per step, m3
    Array1<float> hrttlc;  // reach transmission losses per step, m3

    // --- sub-daily, current reservoir
    Array1<float> hhresflwi;  // reservoir inflow per step, m3
    Array1<float> hhresflwo;  // reservoir outflow per step, m3
    Array1<float> hhressedi;  // reservoir sediment inflow per step, t
    Array1<float> hhressedo;  // reservoir sediment outflow per step, t

    // Creates the arrays of this group with their bounds.
    void allocate(ArrayMaker& make, const Extents& e);

    // Calls v(name, member) for every array of this group.
    template <class V>
    void visit_arrays(V&& v) {
        v("shyd", shyd);
        v("varoute", varoute);
        v("vartran", vartran);
        v("hhvaroute", hhvaroute);
        v("hyd_dakm", hyd_dakm);
        v("icodes", icodes);
        v("ihouts", ihouts);
        v("inum1s", inum1s);
        v("inum2s", inum2s);
        v("inum3s", inum3s);
        v("inum4s", inum4s);
        v("inum5s", inum5s);
        v("inum6s", inum6s);
        v("inum7s", inum7s);
        v("inum8s", inum8s);
        v("reccnstps", reccnstps);
        v("recmonps", recmonps);
        v("rnum1s", rnum1s);
        v("subed", subed);
        v("mo_transb", mo_transb);
        v("mo_transe", mo_transe);
        v("ih_tran", ih_tran);
        v("daru_km", daru_km);
        v("ru_k", ru_k);
        v("ru_c", ru_c);
        v("ru_eiq", ru_eiq);
        v("ru_ovs", ru_ovs);
        v("ru_ovsl", ru_ovsl);
        v("ru_a", ru_a);
        v("ru_ktc", ru_ktc);
        v("subnum", subnum);
        v("hruno", hruno);
        v("ftmpmn", ftmpmn);
        v("ftmpmx", ftmpmx);
        v("ftmpstdmn", ftmpstdmn);
        v("ftmpstdmx", ftmpstdmx);
        v("fpcp_stat", fpcp_stat);
        v("fpr_w", fpr_w);
        v("hqdsave", hqdsave);
        v("hsdsave", hsdsave);
        v("sub_hhqd", sub_hhqd);
        v("sub_hhwtmp", sub_hhwtmp);
        v("uh", uh);
        v("sub_ubnrunoff", sub_ubnrunoff);
        v("sub_ubntss", sub_ubntss);
        v("sub_subp_dt", sub_subp_dt);
        v("sub_hhsedy", sub_hhsedy);
        v("sub_atmp", sub_atmp);
        v("lu_nodrain", lu_nodrain);
        v("tss_den", tss_den);
        v("frad", frad);
        v("rstpbsb", rstpbsb);
        v("rainsub", rainsub);
        v("precipdt", precipdt);
        v("hhqday", hhqday);
        v("hhsurf_bs", hhsurf_bs);
        v("ubnrunoff", ubnrunoff);
        v("ubntss", ubntss);
        v("hhsedy", hhsedy);
        v("ovrlnd_dt", ovrlnd_dt);
        v("halgae", halgae);
        v("hbactlp", hbactlp);
        v("hbactp", hbactp);
        v("hbod", hbod);
        v("hchla", hchla);
        v("hdepth", hdepth);
        v("hdisox", hdisox);
        v("hharea", hharea);
        v("hhstor", hhstor);
        v("hhtime", hhtime);
        v("hnh4", hnh4);
        v("hno2", hno2);
        v("hno3", hno3);
        v("horgn", horgn);
        v("horgp", horgp);
        v("hrchwtr", hrchwtr);
        v("hrtwtr", hrtwtr);
        v("hsdti", hsdti);
        v("hsedst", hsedst);
        v("hsedyld", hsedyld);
        v("hsolp", hsolp);
        v("hsolpst", hsolpst);
        v("hsorpst", hsorpst);
        v("rhy", rhy);
        v("hrtevp", hrtevp);
        v("hrttlc", hrttlc);
        v("hhresflwi", hhresflwi);
        v("hhresflwo", hhresflwo);
        v("hhressedi", hhressedi);
        v("hhressedo", hhressedo);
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
