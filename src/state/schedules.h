// Management and conservation-practice schedules, (row, HRU).
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct Schedules {
    // --- practice schedule
    Array2<int> iopday;  // day of year of the practice row
    Array2<int> iopyr;  // calendar year of the practice row
    Array2<int> mgt_ops;  // practice code of the row, 1..10

    // --- management schedule
    Array2<int> mgtop;  // operation code of the row (17 ends a year)
    Array2<int> idop;  // day of year of the operation (0: by heat units)
    Array2<float> phu_op;  // heat-unit fraction that triggers an undated row
    Array2<int> mgt1iop;  // first operation parameter (plant or pesticide number)
    Array2<int> mgt2iop;  // second operation parameter
    Array2<int> mgt3iop;  // third operation parameter
    Array2<float> mgt4op;  // fourth operation parameter
    Array2<float> mgt5op;  // fifth operation parameter
    Array2<float> mgt6op;  // sixth operation parameter
    Array2<float> mgt7op;  // seventh operation parameter
    Array2<float> mgt8op;  // eighth operation parameter
    Array2<float> mgt9op;  // ninth operation parameter
    Array2<float> mgt10iop;  // tenth operation parameter (a whole number held as a real)

    // --- practice parameters (row, HRU)
    Array2<float> cont_cn;  // contouring: curve number
    Array2<float> cont_p;  // contouring: USLE support practice factor
    Array2<float> cropno_upd;  // plant update: plant number (a whole number held as a real)
    Array2<float> drain_d;  // tile drains: drain depth, mm
    Array2<float> drain_idep;  // tile drains: depth to the impervious layer, mm
    Array2<float> drain_t;  // tile drains: drainage time, h
    Array2<float> drain_g;  // tile drains: drain lag time, h
    Array2<float> fire_cn;  // fire: curve number
    Array2<float> gwati;  // waterway: switch (a whole number held as a real)
    Array2<float> gwatn;  // waterway: Manning's n
    Array2<float> gwatl;  // waterway: length, km
    Array2<float> gwatw;  // waterway: width
    Array2<float> gwatd;  // waterway: depth
    Array2<float> gwats;  // waterway: slope, m/m
    Array2<float> gwatspcon;  // waterway: sediment transport coefficient
    Array2<float> hi_upd;  // plant update: harvest index
    Array2<float> laimx_upd;  // plant update: largest leaf area index
    Array2<float> strip_n;  // strip cropping: Manning's n of overland flow
    Array2<float> strip_cn;  // strip cropping: curve number
    Array2<float> strip_c;  // strip cropping: cover value (unused)
    Array2<float> strip_p;  // strip cropping: USLE support practice factor
    Array2<float> terr_cn;  // terraces: curve number
    Array2<float> terr_p;  // terraces: USLE support practice factor
    Array2<float> terr_sl;  // terraces: slope length, m
    Array2<float> filter_i;  // filter strip: switch (a whole number held as a real)
    Array2<float> filter_ratio;  // filter strip: field to strip area ratio
    Array2<float> filter_con;  // filter strip: share of the field draining to the densest tenth
    Array2<float> filter_ch;  // filter strip: share of the flow in channels
    Array2<float> so_res;  // residue management: smallest residue, kg/ha
    Array2<int> so_res_flag;  // residue management: 1 sets the smallest residue
    Array2<int> ro_bmp_flag;  // fixed removals: 1 on
    Array2<float> ro_bmp_sed;  // fixed removals: sediment, %
    Array2<float> ro_bmp_pp;  // fixed removals: particulate P, %
    Array2<float> ro_bmp_sp;  // fixed removals: soluble P, %
    Array2<float> ro_bmp_pn;  // fixed removals: particulate N, %
    Array2<float> ro_bmp_sn;  // fixed removals: nitrate, %
    Array2<float> ro_bmp_bac;  // fixed removals: bacteria, %

    // Creates the arrays of this group with their bounds.
    void allocate(ArrayMaker& make, const Extents& e);

    // Calls v(name, member) for every array of this group.
    template <class V>
    void visit_arrays(V&& v) {
        v("iopday", iopday);
        v("iopyr", iopyr);
        v("mgt_ops", mgt_ops);
        v("mgtop", mgtop);
        v("idop", idop);
        v("phu_op", phu_op);
        v("mgt1iop", mgt1iop);
        v("mgt2iop", mgt2iop);
        v("mgt3iop", mgt3iop);
        v("mgt4op", mgt4op);
        v("mgt5op", mgt5op);
        v("mgt6op", mgt6op);
        v("mgt7op", mgt7op);
        v("mgt8op", mgt8op);
        v("mgt9op", mgt9op);
        v("mgt10iop", mgt10iop);
        v("cont_cn", cont_cn);
        v("cont_p", cont_p);
        v("cropno_upd", cropno_upd);
        v("drain_d", drain_d);
        v("drain_idep", drain_idep);
        v("drain_t", drain_t);
        v("drain_g", drain_g);
        v("fire_cn", fire_cn);
        v("gwati", gwati);
        v("gwatn", gwatn);
        v("gwatl", gwatl);
        v("gwatw", gwatw);
        v("gwatd", gwatd);
        v("gwats", gwats);
        v("gwatspcon", gwatspcon);
        v("hi_upd", hi_upd);
        v("laimx_upd", laimx_upd);
        v("strip_n", strip_n);
        v("strip_cn", strip_cn);
        v("strip_c", strip_c);
        v("strip_p", strip_p);
        v("terr_cn", terr_cn);
        v("terr_p", terr_p);
        v("terr_sl", terr_sl);
        v("filter_i", filter_i);
        v("filter_ratio", filter_ratio);
        v("filter_con", filter_con);
        v("filter_ch", filter_ch);
        v("so_res", so_res);
        v("so_res_flag", so_res_flag);
        v("ro_bmp_flag", ro_bmp_flag);
        v("ro_bmp_sed", ro_bmp_sed);
        v("ro_bmp_pp", ro_bmp_pp);
        v("ro_bmp_sp", ro_bmp_sp);
        v("ro_bmp_pn", ro_bmp_pn);
        v("ro_bmp_sn", ro_bmp_sn);
        v("ro_bmp_bac", ro_bmp_bac);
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
