// HRU impoundments, field practices, urban areas and septic state.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct HruImpoundments {

    // --- Potholes and their tile outflow
    Array1<float> tile_out;  // Water drained from the HRU's pothole through its tile, mm
    Array1<float> pot_seep;  // Water seeping from the HRU's pothole into the soil today, mm
    Array1<float> pot_sedin;  // Sediment carried into the HRU's pothole, metric tons
    Array1<float> pot_evap;  // Water evaporated from the HRU's pothole, mm
    Array1<float> pot_solp;  // Soluble phosphorus held in the HRU's pothole, kg P.
    Array1<float> pot_solpi;  // Soluble phosphorus carried into the HRU's pothole, kg P; the pothole step adds each ...
    Array1<float> pot_orgp;  // Organic phosphorus held in the HRU's pothole, kg P.
    Array1<float> pot_orgpi;  // Organic phosphorus carried into the HRU's pothole, kg P; the pothole step adds each ...
    Array1<float> pot_orgn;  // Organic nitrogen held in the HRU's pothole, kg N.
    Array1<float> pot_orgni;  // Organic nitrogen carried into the HRU's pothole, kg N; the pothole step adds each ...
    Array1<float> pot_mps;  // Stable mineral phosphorus held in the HRU's pothole, kg P.
    Array1<float> pot_mpsi;  // Stable mineral phosphorus carried into the HRU's pothole, kg P; the pothole step adds ...
    Array1<float> pot_mpa;  // Active mineral phosphorus held in the HRU's pothole, kg P.
    Array1<float> pot_mpai;  // Active mineral phosphorus carried into the HRU's pothole, kg P; the pothole step adds ...
    Array1<float> pot_no3i;  // Nitrate carried into the HRU's pothole, kg N; the pothole step adds each day's inflow ...
    Array1<float> tile_sedo;  // Sediment carried out of the HRU's pothole by its tile, metric tons
    Array1<float> tile_no3o;  // Nitrate carried out of the HRU's pothole by its tile, kg N; the pothole step adds each ...
    Array1<float> tile_solpo;  // Soluble phosphorus carried out of the HRU's pothole by its tile, kg P; the pothole ...
    Array1<float> tile_orgno;  // Organic nitrogen carried out of the HRU's pothole by its tile, kg N; the pothole step ...
    Array1<float> tile_orgpo;  // Organic phosphorus carried out of the HRU's pothole by its tile, kg P; the pothole ...
    Array1<float> tile_minpso;  // Stable mineral phosphorus carried out of the HRU's pothole by its tile, kg P; the ...
    Array1<float> tile_minpao;  // Active mineral phosphorus carried out of the HRU's pothole by its tile, kg P; the ...
    Array1<int> imp_trig;  // State set by the release/impound operation
    Array1<float> pot_no3;  // Nitrate held in the HRU's pothole, kg N.
    Array1<float> potflwi;  // Surface runoff flowing into the HRU's pothole today, mm
    Array1<float> potsa;  // Surface area of the water in the HRU's pothole, ha
    Array1<float> potsedi;  // Sediment in the HRU's pothole after today's inflow, metric tons
    Array1<float> potsani;  // Sand in the HRU's pothole after today's inflow, metric tons
    Array1<float> potsili;  // Silt in the HRU's pothole after today's inflow, metric tons
    Array1<float> potclai;  // Clay in the HRU's pothole after today's inflow, metric tons
    Array1<float> potsagi;  // Small aggregates in the HRU's pothole after today's inflow, metric tons
    Array1<float> potlagi;  // Large aggregates in the HRU's pothole after today's inflow, metric tons
    Array1<float> tileq;  // Water drained from the HRU's pothole through its tile, mm

    // --- Ponds and wetlands
    Array1<float> pnd_chla;  // Chlorophyll-a in the HRU's pond
    Array1<float> pnd_no3g;  // Nitrate that reached the HRU's pond with groundwater inflow, kg N.
    Array1<float> pnd_no3s;  // Nitrate that reached the HRU's pond with surface inflow, kg N.
    Array1<float> pnd_orgp;  // Organic phosphorus held in the HRU's pond, kg P
    Array1<float> pnd_psed;  // Mineral phosphorus attached to sediment in the HRU's pond, kg P.
    Array1<float> pnd_seci;  // Secchi-disk depth of the HRU's pond, m
    Array1<float> pnd_solp;  // Soluble phosphorus held in the HRU's pond, kg P
    Array1<float> pnd_solpg;  // Soluble phosphorus that reached the HRU's pond with groundwater inflow, kg P.
    Array1<float> wet_chla;  // Chlorophyll-a in the HRU's wetland
    Array1<float> wet_mxvol;  // Volume of the HRU's wetland at its maximum water level, m3
    Array1<float> wet_no3g;  // Nitrate that reached the HRU's wetland with groundwater inflow, kg N.
    Array1<float> wet_no3s;  // Nitrate that reached the HRU's wetland with surface inflow, kg N.
    Array1<float> wet_nvol;  // Volume of the HRU's wetland at its normal water level, m3
    Array1<float> wet_psed;  // Mineral phosphorus attached to sediment in the HRU's wetland, kg P.
    Array1<float> wet_seci;  // Secchi-disk depth of the HRU's wetland, m
    Array1<float> wet_solpg;  // Soluble phosphorus that reached the HRU's wetland with groundwater inflow, kg P.

    // --- Filter strips, grassed waterways and upland practices
    Array1<float> grwat_n;  // Manning's roughness coefficient of the grassed waterway
    Array1<float> grwat_i;  // Grassed waterway switch of the HRU
    Array1<float> grwat_l;  // Length of the grassed waterway
    Array1<float> grwat_w;  // Width of the grassed waterway
    Array1<float> grwat_d;  // Depth of the grassed waterway
    Array1<float> grwat_s;  // Slope of the grassed waterway
    Array1<float> grwat_spcon;  // Sediment transport coefficient of the grassed waterway
    Array1<int> ngrwat;  // Number of grassed waterway operations applied to the HRU so far
    Array1<float> tc_gwat;  // Time of concentration of the grassed waterway
    Array1<float> usle_mult;  // Product of the soil erodibility, practice, slope-length and coarse-fragment factors ...
    Array1<float> vfscon;  // Fraction of the field runoff that reaches the most concentrated part of the filter ...
    Array1<float> vfsratio;  // Ratio of the field area to the filter strip area, from the filter strip operation, ...
    Array1<float> vfsch;  // Fraction of the flow through the most concentrated part of the filter strip that is ...
    Array1<float> vfsi;  // Filter strip switch of the HRU, from the filter strip operation of the ...
    Array1<float> min_res;  // Minimum surface residue that tillage must leave, set by the residue operation of the ...
    Array1<float> bmp_flag;  // 1 when fixed removal efficiencies of an upland practice apply to the HRU.
    Array1<float> bmp_sed;  // Removal fraction of sediment of the upland practice
    Array1<float> bmp_pp;  // Removal fraction of particulate phosphorus of the upland practice
    Array1<float> bmp_sp;  // Removal fraction of soluble phosphorus of the upland practice
    Array1<float> bmp_pn;  // Removal fraction of particulate nitrogen of the upland practice
    Array1<float> bmp_sn;  // Removal fraction of soluble nitrogen of the upland practice
    Array1<float> bmp_bac;  // Removal fraction of bacteria of the upland practice

    // --- Urban areas
    Array1<int> isweep;  // Day of the year from which street sweeping acts on the HRU's urban area
    Array1<float> phusw;  // Heat-unit fraction above which street sweeping acts on the HRU's urban area
    Array1<float> twash;  // Time since the HRU's impervious area was washed clean, days
    Array1<float> init_abstrc;  // Initial abstraction still to be filled on the HRU's impervious area before runoff ...

    // --- Septic systems
    Array1<int> sep_tsincefail;  // Days since the HRU's septic system failed
    Array1<float> failyr;  // Time of the latest failure of the HRU's septic system, in years from the start of the run
    Array1<float> bio_bod;  // Biochemical oxygen demand left in the biozone of the HRU's septic system after the ...
    Array1<float> biom;  // Live bacterial biomass in the biozone of the HRU's septic system
    Array1<float> rbiom;  // Net growth of the biozone biomass of the day
    Array1<float> fcoli;  // Faecal coliform bacteria in the biozone of the HRU's septic system
    Array1<float> bz_perc;  // Percolation out of the biozone of the HRU's septic system
    Array1<float> plqm;  // Plaque accumulated in the biozone of the HRU's septic system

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
