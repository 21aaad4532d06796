// Hydrograph store, command table, routing units and sub-daily arrays.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct HydrographStore {

    // --- Hydrograph store
    Array2<float> shyd;  // running sums over the whole run
    Array2<float> varoute;  // the day's hydrograph store
    Array2<float> vartran;  // loads moved by transfer commands, slots 2..mvaro in store units, by destination object ...
    Array3<float> hhvaroute;  // the sub-daily hydrograph store

    // --- Command table
    Array1<float> hyd_dakm;  // by location
    Array1<int> icodes;  // command code, 0 to 18
    Array1<int> ihouts;  // output hydrograph location of the command
    Array1<int> inum1s;  // first integer argument
    Array1<int> inum2s;  // second integer argument
    Array1<int> inum3s;  // third integer argument
    Array1<int> inum4s;  // fourth integer argument
    Array1<int> inum5s;  // fifth integer argument
    Array1<int> inum6s;  // sixth argument of the command line, a flag
    Array1<int> inum7s;  // seventh argument of the command line, a flag
    Array1<int> inum8s;  // eighth argument of the command line, a flag
    Array1<Text<10>> reccnstps;  // by location
    Array1<Text<10>> recmonps;  // by location
    Array1<float> rnum1s;  // real argument
    Array1<int> subed;  // by location

    // --- Transfer windows
    Array1<int> mo_transb;  // first month in which the transfer runs
    Array1<int> mo_transe;  // last month in which the transfer runs
    Array1<int> ih_tran;  // hydrograph location whose water a transfer from a reach draws down

    // --- Landscape routing units
    Array2<float> daru_km;  // drainage area of the routing unit, km2
    Array2<float> ru_k;  // soil erodibility
    Array2<float> ru_c;  // cover factor of the routing unit for the day
    Array2<float> ru_eiq;  // erosion term of the routing unit for the day
    Array2<float> ru_ovs;  // overland slope of the routing unit, m/m
    Array2<float> ru_ovsl;  // overland slope length of the routing unit, m
    Array2<float> ru_a;  // area term of the sediment transport capacity
    Array2<float> ru_ktc;  // transport capacity coefficient of the routing unit

    // --- Output row labels
    Array1<Text<5>> subnum;  // the HRU's subbasin number as five digits with leading zeros, set after input
    Array1<Text<4>> hruno;  // the HRU's position within its subbasin as four digits with leading zeros, set after input

    // --- Forecast-region weather statistics
    Array2<float> ftmpmn;  // mean daily minimum air temperature of the month, deg C
    Array2<float> ftmpmx;  // mean daily maximum air temperature of the month, deg C
    Array2<float> ftmpstdmn;  // standard deviation of the daily minimum temperature, deg C
    Array2<float> ftmpstdmx;  // standard deviation of the daily maximum temperature, deg C
    Array3<float> fpcp_stat;  // daily precipitation statistics of the month
    Array3<float> fpr_w;  // wet-day probabilities of the month

    // --- Sub-daily subbasin arrays
    Array2<float> hqdsave;  // surface runoff of the subbasin's unit-hydrograph convolution that falls beyond the ...
    Array2<float> hsdsave;  // the same for sediment, t
    Array2<float> sub_hhqd;  // runoff of the step
    Array2<float> sub_hhwtmp;  // water temperature of the subbasin outflow in the step, deg C
    Array2<float> uh;  // ordinates of the subbasin's sub-daily unit hydrograph, one per step, summing to 1
    Array2<float> sub_ubnrunoff;  // runoff of the step from HRUs that drain to the subbasin's structural practices
    Array2<float> sub_ubntss;  // sediment of the step from those HRUs
    Array2<float> sub_subp_dt;  // precipitation of the step, HRU-area weighted, mm
    Array2<float> sub_hhsedy;  // sediment of the step from HRUs that do not drain to structural practices
    Array2<float> sub_atmp;  // air temperature of the step, HRU-area weighted, deg C

    // --- Sub-daily inputs of the structural practices
    Array1<Text<4>> lu_nodrain;  // urban land-type names whose HRUs do not drain to the subbasin's structural practices
    Array2<float> tss_den;  // density of the suspended solids of sedimentation-filtration basin k

    // --- Sub-daily arrays of the current HRU
    Array2<float> frad;  // fraction of the day's solar radiation falling in the step, from solar geometry
    Array1<float> rstpbsb;  // precipitation of each step, mm
    Array2<float> rainsub;  // precipitation of the step on the HRU, mm
    Array1<float> precipdt;  // precipitation of the current HRU in step k at index k+1, mm
    Array1<float> hhqday;  // surface runoff of the current HRU in the step, mm
    Array3<float> hhsurf_bs;  // surface-runoff lag storage of the HRU at the end of the step
    Array1<float> ubnrunoff;  // runoff of the current HRU's impervious
    Array1<float> ubntss;  // suspended solids washed off the current HRU's impervious part in the step, t
    Array2<float> hhsedy;  // sediment yield of the HRU in the step, t
    Array2<float> ovrlnd_dt;  // run-on water of the HRU in the step, mm, added to the step's precipitation

    // --- Sub-daily arrays of the current reach
    Array1<float> halgae;  // algal biomass concentration
    Array1<float> hbactlp;  // less persistent bacteria in the reach water
    Array1<float> hbactp;  // persistent bacteria in the reach water
    Array1<float> hbod;  // carbonaceous biochemical oxygen demand
    Array1<float> hchla;  // chlorophyll-a concentration
    Array1<float> hdepth;  // flow depth, m
    Array1<float> hdisox;  // dissolved oxygen
    Array1<float> hharea;  // flow cross-section area, m2
    Array1<float> hhstor;  // water stored in the reach at the end of the step, m3
    Array1<float> hhtime;  // travel time of the flow through the reach, h
    Array1<float> hnh4;  // ammonium nitrogen
    Array1<float> hno2;  // nitrite nitrogen
    Array1<float> hno3;  // nitrate nitrogen
    Array1<float> horgn;  // organic nitrogen
    Array1<float> horgp;  // organic phosphorus
    Array1<float> hrchwtr;  // water in the reach at the start of the step, m3
    Array1<float> hrtwtr;  // water leaving the reach in the step, m3
    Array1<float> hsdti;  // flow rate, m3/s
    Array1<float> hsedst;  // sediment stored in the reach at the end of the step, t
    Array1<float> hsedyld;  // sediment leaving the reach in the step, t
    Array1<float> hsolp;  // soluble phosphorus
    Array1<float> hsolpst;  // soluble pesticide in the reach water, mg/m3
    Array1<float> hsorpst;  // sorbed pesticide in the reach water, mg/m3
    Array1<float> rhy;  // hydraulic radius of the flow, m
    Array1<float> hrtevp;  // evaporation from the reach in the step, m3
    Array1<float> hrttlc;  // transmission loss through the reach bed in the step, m3

    // --- Sub-daily arrays of the current reservoir
    Array1<float> hhresflwi;  // water entering the reservoir in the step, m3
    Array1<float> hhresflwo;  // water leaving the reservoir in the step, m3
    Array1<float> hhressedi;  // sediment entering the reservoir in the step, t
    Array1<float> hhressedo;  // sediment leaving the reservoir in the step, t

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
