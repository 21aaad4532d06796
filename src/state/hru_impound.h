// HRU impoundments, field practices, urban areas and septic state.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct HruImpoundments {
    // --- potholes
    Array1<float> tile_out;  // pothole tile outflow over the run, mm
    Array1<float> pot_seep;  // pothole seepage into the soil today, mm
    Array1<float> pot_sedin;  // sediment into the pothole over the run, t
    Array1<float> pot_evap;  // pothole evaporation over the run, mm
    Array1<float> pot_solp;  // soluble P in the pothole, kg P
    Array1<float> pot_solpi;  // soluble P into the pothole over the run, kg P
    Array1<float> pot_orgp;  // organic P in the pothole, kg P
    Array1<float> pot_orgpi;  // organic P into the pothole over the run, kg P
    Array1<float> pot_orgn;  // organic N in the pothole, kg N
    Array1<float> pot_orgni;  // organic N into the pothole over the run, kg N
    Array1<float> pot_mps;  // stable mineral P in the pothole, kg P
    Array1<float> pot_mpsi;  // stable mineral P into the pothole over the run, kg P
    Array1<float> pot_mpa;  // active mineral P in the pothole, kg P
    Array1<float> pot_mpai;  // active mineral P into the pothole over the run, kg P
    Array1<float> pot_no3i;  // nitrate into the pothole over the run, kg N
    Array1<float> tile_sedo;  // sediment out through the pothole tile over the run, t
    Array1<float> tile_no3o;  // nitrate out through the pothole tile over the run, kg N
    Array1<float> tile_solpo;  // soluble P out through the pothole tile over the run, kg P
    Array1<float> tile_orgno;  // organic N out through the pothole tile over the run, kg N
    Array1<float> tile_orgpo;  // organic P out through the pothole tile over the run, kg P
    Array1<float> tile_minpso;  // stable mineral P out through the pothole tile over the run, kg P
    Array1<float> tile_minpao;  // active mineral P out through the pothole tile over the run, kg P
    Array1<int> imp_trig;  // pothole state: 1 released, 0 impounding
    Array1<float> pot_no3;  // nitrate in the pothole, kg N
    Array1<float> potflwi;  // runoff into the pothole today, m3
    Array1<float> potsa;  // pothole water surface area, ha
    Array1<float> potsedi;  // sediment in the pothole after today's inflow, t
    Array1<float> potsani;  // sand in the pothole after today's inflow, t
    Array1<float> potsili;  // silt in the pothole after today's inflow, t
    Array1<float> potclai;  // clay in the pothole after today's inflow, t
    Array1<float> potsagi;  // small aggregates in the pothole after today's inflow, t
    Array1<float> potlagi;  // large aggregates in the pothole after today's inflow, t
    Array1<float> tileq;  // pothole tile water today, mm

    // --- ponds and wetlands
    Array1<float> pnd_chla;  // chlorophyll a in the pond
    Array1<float> pnd_no3g;  // nitrate into the pond with groundwater, kg N
    Array1<float> pnd_no3s;  // nitrate into the pond with surface inflow, kg N
    Array1<float> pnd_orgp;  // organic P in the pond, kg P
    Array1<float> pnd_psed;  // mineral P on pond sediment, kg P
    Array1<float> pnd_seci;  // Secchi depth of the pond, m
    Array1<float> pnd_solp;  // soluble P in the pond, kg P
    Array1<float> pnd_solpg;  // soluble P into the pond with groundwater, kg P
    Array1<float> wet_chla;  // chlorophyll a in the wetland
    Array1<float> wet_mxvol;  // wetland volume at the largest level, 10^4 m3 as read, then m3
    Array1<float> wet_no3g;  // nitrate into the wetland with groundwater, kg N
    Array1<float> wet_no3s;  // nitrate into the wetland with surface inflow, kg N
    Array1<float> wet_nvol;  // wetland volume at the normal level, 10^4 m3 as read, then m3
    Array1<float> wet_psed;  // mineral P on wetland sediment, kg P
    Array1<float> wet_seci;  // Secchi depth of the wetland, m
    Array1<float> wet_solpg;  // soluble P into the wetland with groundwater, kg P

    // --- field practices
    Array1<float> grwat_n;  // grassed waterway Manning's n
    Array1<float> grwat_i;  // grassed waterway switch (1: acts)
    Array1<float> grwat_l;  // grassed waterway length, km
    Array1<float> grwat_w;  // grassed waterway width
    Array1<float> grwat_d;  // grassed waterway depth
    Array1<float> grwat_s;  // grassed waterway slope, m/m
    Array1<float> grwat_spcon;  // grassed waterway sediment transport coefficient
    Array1<int> ngrwat;  // grassed waterway operations applied
    Array1<float> tc_gwat;  // grassed waterway time of concentration
    Array1<float> usle_mult;  // USLE product of K, P, LS and rock factors
    Array1<float> vfscon;  // share of runoff to the densest part of the filter strip
    Array1<float> vfsratio;  // field to filter strip area ratio
    Array1<float> vfsch;  // channelised share of the dense filter strip flow
    Array1<float> vfsi;  // filter strip switch (above 0: acts)
    Array1<float> min_res;  // smallest residue left by tillage, kg/ha
    Array1<float> bmp_flag;  // 1: fixed removal efficiencies apply
    Array1<float> bmp_sed;  // fixed removal of sediment, percent
    Array1<float> bmp_pp;  // fixed removal of particulate P, percent
    Array1<float> bmp_sp;  // fixed removal of soluble P, percent
    Array1<float> bmp_pn;  // fixed removal of particulate N, percent
    Array1<float> bmp_sn;  // fixed removal of soluble N, percent
    Array1<float> bmp_bac;  // fixed removal of bacteria, percent

    // --- urban areas
    Array1<int> isweep;  // first day of year of street sweeping (never set)
    Array1<float> phusw;  // heat-unit share that starts street sweeping (never set)
    Array1<float> twash;  // days since the impervious area was washed
    Array1<float> init_abstrc;  // impervious initial abstraction still to fill, mm

    // --- septic systems
    Array1<int> sep_tsincefail;  // days since the septic system failed
    Array1<float> failyr;  // time of the last septic failure, years from the start
    Array1<float> bio_bod;  // BOD left in the biozone
    Array1<float> biom;  // live biomass in the biozone
    Array1<float> rbiom;  // net biozone biomass growth today
    Array1<float> fcoli;  // fecal coliforms in the biozone
    Array1<float> bz_perc;  // percolation out of the biozone
    Array1<float> plqm;  // plaque in the biozone

    // Creates the arrays of this group with their bounds.
    void allocate(ArrayMaker& make, const Extents& e);

    // Calls v(name, member) for every array of this group.
    template <class V>
    void visit_arrays(V&& v) {
        v("tile_out", tile_out);
        v("pot_seep", pot_seep);
        v("pot_sedin", pot_sedin);
        v("pot_evap", pot_evap);
        v("pot_solp", pot_solp);
        v("pot_solpi", pot_solpi);
        v("pot_orgp", pot_orgp);
        v("pot_orgpi", pot_orgpi);
        v("pot_orgn", pot_orgn);
        v("pot_orgni", pot_orgni);
        v("pot_mps", pot_mps);
        v("pot_mpsi", pot_mpsi);
        v("pot_mpa", pot_mpa);
        v("pot_mpai", pot_mpai);
        v("pot_no3i", pot_no3i);
        v("tile_sedo", tile_sedo);
        v("tile_no3o", tile_no3o);
        v("tile_solpo", tile_solpo);
        v("tile_orgno", tile_orgno);
        v("tile_orgpo", tile_orgpo);
        v("tile_minpso", tile_minpso);
        v("tile_minpao", tile_minpao);
        v("imp_trig", imp_trig);
        v("pot_no3", pot_no3);
        v("potflwi", potflwi);
        v("potsa", potsa);
        v("potsedi", potsedi);
        v("potsani", potsani);
        v("potsili", potsili);
        v("potclai", potclai);
        v("potsagi", potsagi);
        v("potlagi", potlagi);
        v("tileq", tileq);
        v("pnd_chla", pnd_chla);
        v("pnd_no3g", pnd_no3g);
        v("pnd_no3s", pnd_no3s);
        v("pnd_orgp", pnd_orgp);
        v("pnd_psed", pnd_psed);
        v("pnd_seci", pnd_seci);
        v("pnd_solp", pnd_solp);
        v("pnd_solpg", pnd_solpg);
        v("wet_chla", wet_chla);
        v("wet_mxvol", wet_mxvol);
        v("wet_no3g", wet_no3g);
        v("wet_no3s", wet_no3s);
        v("wet_nvol", wet_nvol);
        v("wet_psed", wet_psed);
        v("wet_seci", wet_seci);
        v("wet_solpg", wet_solpg);
        v("grwat_n", grwat_n);
        v("grwat_i", grwat_i);
        v("grwat_l", grwat_l);
        v("grwat_w", grwat_w);
        v("grwat_d", grwat_d);
        v("grwat_s", grwat_s);
        v("grwat_spcon", grwat_spcon);
        v("ngrwat", ngrwat);
        v("tc_gwat", tc_gwat);
        v("usle_mult", usle_mult);
        v("vfscon", vfscon);
        v("vfsratio", vfsratio);
        v("vfsch", vfsch);
        v("vfsi", vfsi);
        v("min_res", min_res);
        v("bmp_flag", bmp_flag);
        v("bmp_sed", bmp_sed);
        v("bmp_pp", bmp_pp);
        v("bmp_sp", bmp_sp);
        v("bmp_pn", bmp_pn);
        v("bmp_sn", bmp_sn);
        v("bmp_bac", bmp_bac);
        v("isweep", isweep);
        v("phusw", phusw);
        v("twash", twash);
        v("init_abstrc", init_abstrc);
        v("sep_tsincefail", sep_tsincefail);
        v("failyr", failyr);
        v("bio_bod", bio_bod);
        v("biom", biom);
        v("rbiom", rbiom);
        v("fcoli", fcoli);
        v("bz_perc", bz_perc);
        v("plqm", plqm);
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
