// Urban structural practices: sedimentation-filtration units, detention ponds, retention-irrigation basins, wet ponds.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct UrbanPractices {
    // --- drainage areas and shared state
    Array1<float> bmp_recharge;  // water the practices send into the ground today, mm
    Array1<float> subdr_km;  // drainage area of each location, km2
    Array1<float> subdr_ickm;  // impervious area draining to each location, km2
    Array1<float> sub_ha_imp;  // impervious urban area draining to the practices, ha
    Array1<float> sub_ha_urb;  // urban area draining to the practices, ha
    Array2<float> hrnopcp;  // hours since the last rain step (subbasin, step 0..nstep)

    // --- sedimentation-filtration units (subbasin, unit)
    Array1<int> num_sf;  // sedimentation-filtration units of the subbasin
    Array2<float> sf_fr;  // share of the urban runoff to the unit
    Array2<int> sf_dim;  // 0: sizes derived from the water-quality volume
    Array2<int> sf_typ;  // unit kind (pond and filter, filter, ...)
    Array2<float> sf_im;  // month the unit starts
    Array2<float> sf_iy;  // year the unit starts
    Array2<float> sp_sa;  // sedimentation pond area, m2
    Array2<float> sp_pvol;  // sedimentation pond volume, m3
    Array2<float> sp_pd;  // sedimentation pond outlet diameter, mm
    Array2<float> sp_sedi;  // sediment in the pond water, mg/L
    Array2<float> sp_sede;  // equilibrium sediment of the pond, mg/L
    Array2<float> ft_sa;  // filter area, m2
    Array2<float> ft_fsa;  // share of the filter surface that filters
    Array2<float> ft_dep;  // filter medium depth, mm
    Array2<float> ft_h;  // largest ponding depth over the filter, mm
    Array2<float> ft_pd;  // filter underdrain diameter, mm
    Array2<float> ft_k;  // filter medium conductivity, mm/h
    Array2<float> ft_dp;  // particle diameter of the filtration model, mm
    Array2<float> ft_dc;  // filter grain diameter, mm
    Array2<float> ft_por;  // filter medium porosity
    Array2<float> ft_alp;  // particle attachment coefficient
    Array2<float> sp_qi;  // water in the sedimentation pond, m3
    Array2<float> sp_k;  // pond bottom conductivity, mm/h
    Array2<float> sp_bpw;  // pond bypass weir width, m
    Array2<float> ft_bpw;  // filter value of line 25 (unused)
    Array2<float> sp_dp;  // pond value of line 17 (unused)
    Array2<float> ft_sed_cumul;  // sediment retained by the filter, t
    Array2<float> sp_sed_cumul;  // sediment lost from the pond water, t
    Array2<int> ft_qfg;  // 0: underdrain diameter derived
    Array2<int> sp_qfg;  // 0: pond outlet diameter derived
    Array2<float> ft_qpnd;  // water ponded on the filter at day end, m3
    Array2<float> ft_qsw;  // water in the filter medium at day end, m3
    Array2<float> ft_qin;  // water into the filter in the last step, m3
    Array2<float> ft_qout;  // water out of the filter bottom in the last step, m3
    Array2<float> ft_sedpnd;  // sediment in the ponded filter water, t
    Array2<int> sf_ptp;  // 1: filter has an underdrain
    Array2<int> ft_fc;  // infiltration into the filter this wetting, mm

    // --- detention ponds
    Array1<int> dtp_imo;  // month the detention pond starts
    Array1<int> dtp_iyr;  // year the detention pond starts
    Array1<int> dtp_numweir;  // outlets per stage
    Array1<int> dtp_numstage;  // outflow stages
    Array1<int> dtp_stagdis;  // outflow: 0 stage outlets, 1 stage-discharge relation
    Array1<int> dtp_reltype;  // form of the stage-discharge relation
    Array1<int> dtp_onoff;  // 1: detention pond in use
    Array1<float> dtp_evrsv;  // detention pond evaporation coefficient
    Array1<float> dtp_totwrwid;  // total spillway weir width, m
    Array1<float> dtp_lwratio;  // pond length to width ratio
    Array1<float> dtp_intcept;  // constant of the stage-discharge relation, m3/s
    Array1<float> dtp_expont;  // exponent of the stage-discharge relation
    Array1<float> dtp_coef1;  // first coefficient of the stage-discharge relation
    Array1<float> dtp_coef2;  // second coefficient of the stage-discharge relation
    Array1<float> dtp_coef3;  // third coefficient of the stage-discharge relation
    Array1<float> dtp_ivol;  // water in the detention pond, m3
    Array1<float> dtp_ised;  // sediment in the detention pond, t
    Array2<float> dtp_wdratio;  // weir width to depth ratio (subbasin, stage)
    Array2<float> dtp_depweir;  // outlet opening height, m (subbasin, stage)
    Array2<float> dtp_diaweir;  // orifice diameter, m (subbasin, stage)
    Array2<float> dtp_retperd;  // stage value of line 25 (unused)
    Array2<float> dtp_pcpret;  // design storm depth, mm (subbasin, stage)
    Array2<float> dtp_cdis;  // outlet discharge coefficient (subbasin, stage)
    Array2<float> dtp_flowrate;  // design outflow, m3/s (subbasin, stage)
    Array2<float> dtp_wrwid;  // weir width, m (subbasin, stage)
    Array2<int> dtp_weirtype;  // outlet: 1 weir, 2 orifice (subbasin, stage)
    Array2<int> dtp_weirdim;  // 0: outlet sizes derived (subbasin, stage)
    Array2<float> dtp_addon;  // outlet height above the pond bottom, m (subbasin, stage)

    // --- retention-irrigation basins (subbasin, basin)
    Array2<float> ri_sed;  // sediment term of the basin balance (never set), t
    Array2<float> ri_fr;  // share of the urban runoff to the basin
    Array2<float> ri_dim;  // 0: basin sizes derived
    Array2<float> ri_im;  // month the basin starts
    Array2<float> ri_iy;  // year the basin starts
    Array2<float> ri_sa;  // basin area, m2
    Array2<float> ri_vol;  // basin volume, m3
    Array2<float> ri_qi;  // water in the basin, m3
    Array2<float> ri_k;  // basin bottom conductivity, mm/h
    Array2<float> ri_dd;  // basin drawdown time, h
    Array2<float> ri_evrsv;  // basin evaporation coefficient
    Array2<float> ri_dep;  // basin depth, m
    Array2<float> ri_ndt;  // steps to pump a full basin empty
    Array2<Text<4>> ri_nirr;  // urban land types the basins do not irrigate (subbasin, entry)
    Array1<int> num_noirr;  // land types the basins do not irrigate
    static inline thread_local Array1<float> ri_totpvol;  // water pumped from all basins per step, m3
    Array1<int> ri_luflg;  // 1: the HRU is irrigated by the basins
    Array1<float> ri_subkm;  // pervious area of the irrigated HRUs, km2
    Array2<float> ri_sed_cumul;  // sediment settled in the basin, t
    static inline thread_local Array1<float> irmmdt;  // basin irrigation on the current HRU per step, mm
    Array2<float> ri_pumpv;  // basin pump volume per step, m3
    Array2<float> ri_sedi;  // sediment in the basin water, t
    Array1<int> num_ri;  // retention-irrigation basins of the subbasin
    static inline thread_local Array2<float> ri_pmpvol;  // water pumped from each basin per step, m3 (basin, step)
    Array3<float> ri_qloss;  // losses of each basin per step, m3 (subbasin, basin, 1 evaporation 2 seepage)

    // --- wet ponds
    Array1<int> wtp_onoff;  // 1: wet pond in use
    Array1<int> wtp_imo;  // month the wet pond starts
    Array1<int> wtp_iyr;  // year the wet pond starts
    Array1<int> wtp_dim;  // 0: wet pond sized from its drainage area
    Array1<int> wtp_stagdis;  // outflow: 1 stage-discharge relation, else outlet pipe
    Array1<int> wtp_sdtype;  // form of the stage-discharge relation
    Array1<float> wtp_pvol;  // permanent pool volume, m3
    Array1<float> wtp_pdepth;  // permanent pool depth, m
    Array1<float> wtp_sdslope;  // side slope, run per rise
    Array1<float> wtp_lenwdth;  // length to width ratio
    Array1<float> wtp_extdepth;  // extended detention depth, m
    Array1<float> wtp_hydeff;  // hydraulic efficiency of settling
    Array1<float> wtp_evrsv;  // wet pond evaporation coefficient
    Array1<float> wtp_sdintc;  // constant of the stage-discharge relation, m3/s
    Array1<float> wtp_sdexp;  // exponent of the stage-discharge relation
    Array1<float> wtp_sdc1;  // first coefficient of the stage-discharge relation
    Array1<float> wtp_sdc2;  // second coefficient of the stage-discharge relation
    Array1<float> wtp_sdc3;  // third coefficient of the stage-discharge relation
    Array1<float> wtp_pdia;  // outlet pipe diameter, m
    Array1<float> wtp_plen;  // outlet pipe length, m
    Array1<float> wtp_pmann;  // outlet pipe Manning's n
    Array1<float> wtp_ploss;  // outlet pipe minor loss coefficient
    Array1<float> wtp_k;  // wet pond bottom conductivity, mm/h
    Array1<float> wtp_dp;  // settling particle diameter
    Array1<float> wtp_sedi;  // sediment in the wet pond water, mg/L
    Array1<float> wtp_sede;  // equilibrium sediment of the wet pond, mg/L
    Array1<float> wtp_qi;  // water in the wet pond, m3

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
