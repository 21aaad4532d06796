// Urban structural practices: sedimentation-filtration units, detention ponds, retention-irrigation basins, wet ponds.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct UrbanPractices {

    // --- Drainage areas and shared sub-daily state
    Array1<float> bmp_recharge;  // Water that the subbasin's practices send into the ground in the current day's step ...
    Array1<float> subdr_km;  // Drainage area of each hydrograph location, km2, filled in file order while the routing ...
    Array1<float> subdr_ickm;  // Impervious area draining to each hydrograph location, km2
    Array1<float> sub_ha_imp;  // Impervious area of the subbasin's urban HRUs that drain to its practices, ha
    Array1<float> sub_ha_urb;  // Area of the subbasin's urban HRUs that drain to its practices, ha
    Array2<float> hrnopcp;  // Hours since the last step with rain in the subbasin, by step of the day

    // --- Sedimentation-filtration units
    Array1<int> num_sf;  // Number of sedimentation-filtration units in the subbasin
    Array2<float> sf_fr;  // Share of the subbasin's urban runoff that drains to the unit
    Array2<int> sf_dim;  // 0 to derive the unit's sizes from the water-quality volume of its share of the urban area
    Array2<int> sf_typ;  // Kind of unit, line 5
    Array2<float> sf_im;  // Month in which the unit starts to operate
    Array2<float> sf_iy;  // Year in which the unit starts to operate
    Array2<float> sp_sa;  // Surface area of the sedimentation pond, m2
    Array2<float> sp_pvol;  // Volume of the sedimentation pond, m3
    Array2<float> sp_pd;  // Diameter of the sedimentation pond's outlet pipe, mm
    Array2<float> sp_sedi;  // Sediment concentration of the water stored in the sedimentation pond, mg/L
    Array2<float> sp_sede;  // Equilibrium sediment concentration of the sedimentation pond, mg/L; line 19
    Array2<float> ft_sa;  // Surface area of the sand filter, m2
    Array2<float> ft_fsa;  // Share of the filter surface that takes part in filtration
    Array2<float> ft_dep;  // Depth of the filter medium, mm
    Array2<float> ft_h;  // Largest ponding depth over the filter, mm
    Array2<float> ft_pd;  // Diameter of the filter's underdrain pipe, mm
    Array2<float> ft_k;  // Saturated hydraulic conductivity of the filter medium, mm/h
    Array2<float> ft_dp;  // Diameter of the sediment particles in the filtration model, mm
    Array2<float> ft_dc;  // Diameter of the filter medium's grains
    Array2<float> ft_por;  // Porosity of the filter medium
    Array2<float> ft_alp;  // Attachment coefficient of the particles in the filtration model
    Array2<float> sp_qi;  // Water stored in the sedimentation pond, m3
    Array2<float> sp_k;  // Saturated hydraulic conductivity of the sedimentation pond's bottom, mm/h
    Array2<float> sp_bpw;  // Width of the sedimentation pond's bypass weir, m
    Array2<float> ft_bpw;  // Value of line 25 for the filter
    Array2<float> sp_dp;  // Value of line 17 for the sedimentation pond
    Array2<float> ft_sed_cumul;  // Sediment the filter medium has retained since the start of the run, metric tons
    Array2<float> sp_sed_cumul;  // Sediment the sedimentation pond's water has lost to settling and to its outlet pipe ...
    Array2<int> ft_qfg;  // 0 to derive the filter's underdrain diameter ft_pd from the filter area
    Array2<int> sp_qfg;  // 0 to derive the sedimentation pond's outlet diameter sp_pd from the pond area
    Array2<float> ft_qpnd;  // Water ponded on the filter at the end of the day, m3
    Array2<float> ft_qsw;  // Water held in the filter medium at the end of the day, m3
    Array2<float> ft_qin;  // Water that entered the filter in the last step of the day, m3
    Array2<float> ft_qout;  // Water that left the filter through its bottom in the last step of the day, m3
    Array2<float> ft_sedpnd;  // Sediment in the water ponded on the filter at the end of the day, metric tons
    Array2<int> sf_ptp;  // Underdrain of the filter, line 7
    Array2<int> ft_fc;  // Cumulative infiltration into the filter medium of the current wetting, mm, kept at the ...

    // --- Detention ponds
    Array1<int> dtp_imo;  // Month in which the pond starts to operate
    Array1<int> dtp_iyr;  // Year in which the pond starts to operate
    Array1<int> dtp_numweir;  // Number of outlets of each stage
    Array1<int> dtp_numstage;  // Number of outflow stages
    Array1<int> dtp_stagdis;  // Outflow method, line 10
    Array1<int> dtp_reltype;  // Form of the stage-discharge relation, line 11, with h the water depth in the pond, m, ...
    Array1<int> dtp_onoff;  // 1 when the detention pond is in use
    Array1<float> dtp_evrsv;  // Evaporation coefficient of the pond
    Array1<float> dtp_totwrwid;  // Total width of the pond's spillway weir, m
    Array1<float> dtp_lwratio;  // Length to width ratio of the pond
    Array1<float> dtp_intcept;  // Constant term of the stage-discharge relation, m3/s
    Array1<float> dtp_expont;  // Exponent of the stage-discharge relation
    Array1<float> dtp_coef1;  // First coefficient of the stage-discharge relation
    Array1<float> dtp_coef2;  // Second coefficient
    Array1<float> dtp_coef3;  // Third coefficient
    Array1<float> dtp_ivol;  // Water stored in the detention pond, m3, carried from step to step and from day to day
    Array1<float> dtp_ised;  // Sediment stored with that water, metric tons, carried as dtp_ivol
    Array2<float> dtp_wdratio;  // Width to depth ratio of a rectangular weir stage
    Array2<float> dtp_depweir;  // Height of the stage's outlet opening, m
    Array2<float> dtp_diaweir;  // Diameter of a circular orifice stage, m
    Array2<float> dtp_retperd;  // Value of line 25 for each stage
    Array2<float> dtp_pcpret;  // Precipitation depth of the stage's design storm, mm
    Array2<float> dtp_cdis;  // Discharge coefficient of the stage's outlet
    Array2<float> dtp_flowrate;  // Design outflow of the stage, m3/s
    Array2<float> dtp_wrwid;  // Width of the stage's weir, m
    Array2<int> dtp_weirtype;  // Outlet of the stage, line 17
    Array2<int> dtp_weirdim;  // 0 to derive the stage's outlet dimensions from its design outflow
    Array2<float> dtp_addon;  // Height of the stage's outlet above the pond bottom, m

    // --- Retention-irrigation basins
    Array2<float> ri_sed;  // Sediment term added to the basin's settled-sediment balance ri_sed_cumul
    Array2<float> ri_fr;  // Share of the subbasin's urban runoff that drains to the basin
    Array2<float> ri_dim;  // 0 to derive the basin's sizes from the water-quality volume of its share
    Array2<float> ri_im;  // Month in which the basin starts to operate
    Array2<float> ri_iy;  // Year in which the basin starts to operate
    Array2<float> ri_sa;  // Surface area of the basin, m2
    Array2<float> ri_vol;  // Volume of the basin, m3
    Array2<float> ri_qi;  // Water stored in the basin, m3
    Array2<float> ri_k;  // Saturated hydraulic conductivity of the basin bottom, mm/h
    Array2<float> ri_dd;  // Drawdown time of the basin, h
    Array2<float> ri_evrsv;  // Evaporation coefficient of the basin
    Array2<float> ri_dep;  // Depth of the basin, m
    Array2<float> ri_ndt;  // Number of steps over which a full basin is pumped empty
    Array2<Text<4>> ri_nirr;  // Names of the urban land types
    Array1<int> num_noirr;  // Number of urban land-type names on line 3 of the retention-irrigation file, set by its ...
    Array1<float> ri_totpvol;  // Water pumped from all basins of the current subbasin in each step, m3
    Array1<int> ri_luflg;  // 1 when the HRU's pervious part is irrigated by its subbasin's basins
    Array1<float> ri_subkm;  // Pervious area of the subbasin's irrigated HRUs, km2
    Array2<float> ri_sed_cumul;  // Sediment settled in the basin, metric tons, set by the basin process after the day's steps
    Array1<float> irmmdt;  // Irrigation water from the basins applied to the current HRU's pervious part in each ...
    Array2<float> ri_pumpv;  // Water the basin's pump can move in one step, m3
    Array2<float> ri_sedi;  // Sediment held in the basin's water, metric tons, carried from day to day
    Array1<int> num_ri;  // Number of retention-irrigation basins in the subbasin
    Array2<float> ri_pmpvol;  // Water pumped out of basin k of the current subbasin in each step, m3
    Array2<float> ri_qloss;  // Per-step losses of basin k of the current subbasin, m3

    // --- Wet ponds
    Array1<int> wtp_onoff;  // 1 when the wet pond is in use
    Array1<int> wtp_imo;  // Month in which the pond starts to operate
    Array1<int> wtp_iyr;  // Year in which the pond starts to operate
    Array1<int> wtp_dim;  // 0 to size the pond from the drainage area and the impervious share of its hydrograph ...
    Array1<int> wtp_stagdis;  // Outflow method, line 17
    Array1<int> wtp_sdtype;  // Form of the stage-discharge relation, line 18
    Array1<float> wtp_pvol;  // Volume of the permanent pool, m3
    Array1<float> wtp_pdepth;  // Depth of the permanent pool, m
    Array1<float> wtp_sdslope;  // Side slope of the pond
    Array1<float> wtp_lenwdth;  // Length to width ratio of the pond
    Array1<float> wtp_extdepth;  // Extended detention depth above the permanent pool, m
    Array1<float> wtp_hydeff;  // Hydraulic efficiency factor of the pond in the settling of sediment
    Array1<float> wtp_evrsv;  // Evaporation coefficient of the pond
    Array1<float> wtp_sdintc;  // Constant term of the stage-discharge relation, m3/s
    Array1<float> wtp_sdexp;  // Exponent of the stage-discharge relation
    Array1<float> wtp_sdc1;  // First coefficient of the stage-discharge relation
    Array1<float> wtp_sdc2;  // Second coefficient
    Array1<float> wtp_sdc3;  // Third coefficient
    Array1<float> wtp_pdia;  // Diameter of the outlet pipe, m
    Array1<float> wtp_plen;  // Length of the outlet pipe, m
    Array1<float> wtp_pmann;  // Manning's roughness of the outlet pipe
    Array1<float> wtp_ploss;  // Minor loss coefficient of the outlet pipe
    Array1<float> wtp_k;  // Saturated hydraulic conductivity of the pond bottom, mm/h
    Array1<float> wtp_dp;  // Diameter of the settling particles
    Array1<float> wtp_sedi;  // Sediment concentration of the pond water, mg/L
    Array1<float> wtp_sede;  // Equilibrium sediment concentration of the pond, mg/L; line 11
    Array1<float> wtp_qi;  // Water stored in the pond, m3

    // Creates the arrays of this group with their bounds.
    void allocate(ArrayMaker& make, const Extents& e);

    // Calls v(name, member) for every array of this group.
    template <class V>
    void visit_arrays(V&& v) {
        v("bmp_recharge", bmp_recharge);
        v("subdr_km", subdr_km);
        v("subdr_ickm", subdr_ickm);
        v("sub_ha_imp", sub_ha_imp);
        v("sub_ha_urb", sub_ha_urb);
        v("hrnopcp", hrnopcp);
        v("num_sf", num_sf);
        v("sf_fr", sf_fr);
        v("sf_dim", sf_dim);
        v("sf_typ", sf_typ);
        v("sf_im", sf_im);
        v("sf_iy", sf_iy);
        v("sp_sa", sp_sa);
        v("sp_pvol", sp_pvol);
        v("sp_pd", sp_pd);
        v("sp_sedi", sp_sedi);
        v("sp_sede", sp_sede);
        v("ft_sa", ft_sa);
        v("ft_fsa", ft_fsa);
        v("ft_dep", ft_dep);
        v("ft_h", ft_h);
        v("ft_pd", ft_pd);
        v("ft_k", ft_k);
        v("ft_dp", ft_dp);
        v("ft_dc", ft_dc);
        v("ft_por", ft_por);
        v("ft_alp", ft_alp);
        v("sp_qi", sp_qi);
        v("sp_k", sp_k);
        v("sp_bpw", sp_bpw);
        v("ft_bpw", ft_bpw);
        v("sp_dp", sp_dp);
        v("ft_sed_cumul", ft_sed_cumul);
        v("sp_sed_cumul", sp_sed_cumul);
        v("ft_qfg", ft_qfg);
        v("sp_qfg", sp_qfg);
        v("ft_qpnd", ft_qpnd);
        v("ft_qsw", ft_qsw);
        v("ft_qin", ft_qin);
        v("ft_qout", ft_qout);
        v("ft_sedpnd", ft_sedpnd);
        v("sf_ptp", sf_ptp);
        v("ft_fc", ft_fc);
        v("dtp_imo", dtp_imo);
        v("dtp_iyr", dtp_iyr);
        v("dtp_numweir", dtp_numweir);
        v("dtp_numstage", dtp_numstage);
        v("dtp_stagdis", dtp_stagdis);
        v("dtp_reltype", dtp_reltype);
        v("dtp_onoff", dtp_onoff);
        v("dtp_evrsv", dtp_evrsv);
        v("dtp_totwrwid", dtp_totwrwid);
        v("dtp_lwratio", dtp_lwratio);
        v("dtp_intcept", dtp_intcept);
        v("dtp_expont", dtp_expont);
        v("dtp_coef1", dtp_coef1);
        v("dtp_coef2", dtp_coef2);
        v("dtp_coef3", dtp_coef3);
        v("dtp_ivol", dtp_ivol);
        v("dtp_ised", dtp_ised);
        v("dtp_wdratio", dtp_wdratio);
        v("dtp_depweir", dtp_depweir);
        v("dtp_diaweir", dtp_diaweir);
        v("dtp_retperd", dtp_retperd);
        v("dtp_pcpret", dtp_pcpret);
        v("dtp_cdis", dtp_cdis);
        v("dtp_flowrate", dtp_flowrate);
        v("dtp_wrwid", dtp_wrwid);
        v("dtp_weirtype", dtp_weirtype);
        v("dtp_weirdim", dtp_weirdim);
        v("dtp_addon", dtp_addon);
        v("ri_sed", ri_sed);
        v("ri_fr", ri_fr);
        v("ri_dim", ri_dim);
        v("ri_im", ri_im);
        v("ri_iy", ri_iy);
        v("ri_sa", ri_sa);
        v("ri_vol", ri_vol);
        v("ri_qi", ri_qi);
        v("ri_k", ri_k);
        v("ri_dd", ri_dd);
        v("ri_evrsv", ri_evrsv);
        v("ri_dep", ri_dep);
        v("ri_ndt", ri_ndt);
        v("ri_nirr", ri_nirr);
        v("num_noirr", num_noirr);
        v("ri_totpvol", ri_totpvol);
        v("ri_luflg", ri_luflg);
        v("ri_subkm", ri_subkm);
        v("ri_sed_cumul", ri_sed_cumul);
        v("irmmdt", irmmdt);
        v("ri_pumpv", ri_pumpv);
        v("ri_sedi", ri_sedi);
        v("num_ri", num_ri);
        v("ri_pmpvol", ri_pmpvol);
        v("ri_qloss", ri_qloss);
        v("wtp_onoff", wtp_onoff);
        v("wtp_imo", wtp_imo);
        v("wtp_iyr", wtp_iyr);
        v("wtp_dim", wtp_dim);
        v("wtp_stagdis", wtp_stagdis);
        v("wtp_sdtype", wtp_sdtype);
        v("wtp_pvol", wtp_pvol);
        v("wtp_pdepth", wtp_pdepth);
        v("wtp_sdslope", wtp_sdslope);
        v("wtp_lenwdth", wtp_lenwdth);
        v("wtp_extdepth", wtp_extdepth);
        v("wtp_hydeff", wtp_hydeff);
        v("wtp_evrsv", wtp_evrsv);
        v("wtp_sdintc", wtp_sdintc);
        v("wtp_sdexp", wtp_sdexp);
        v("wtp_sdc1", wtp_sdc1);
        v("wtp_sdc2", wtp_sdc2);
        v("wtp_sdc3", wtp_sdc3);
        v("wtp_pdia", wtp_pdia);
        v("wtp_plen", wtp_plen);
        v("wtp_pmann", wtp_pmann);
        v("wtp_ploss", wtp_ploss);
        v("wtp_k", wtp_k);
        v("wtp_dp", wtp_dp);
        v("wtp_sedi", wtp_sedi);
        v("wtp_sede", wtp_sede);
        v("wtp_qi", wtp_qi);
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
