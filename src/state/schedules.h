// Management and conservation-practice schedules, (row, HRU).
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct Schedules {

    // --- Conservation-practice schedule, date and code columns
    Array2<int> iopday;  // Day of year on which the practice row takes effect, from its month and day
    Array2<int> iopyr;  // Calendar year in which the practice row takes effect
    Array2<int> mgt_ops;  // Practice code of the row

    // --- Management schedule
    Array2<int> mgtop;  // Operation code of the row
    Array2<int> idop;  // Day of year of the row's date, from its month and day
    Array2<float> phu_op;  // Heat-unit fraction
    Array2<int> mgt1iop;  // First parameter
    Array2<int> mgt2iop;  // Second parameter
    Array2<int> mgt3iop;  // Third parameter
    Array2<float> mgt4op;  // Fourth parameter
    Array2<float> mgt5op;  // Fifth parameter
    Array2<float> mgt6op;  // Sixth parameter
    Array2<float> mgt7op;  // Seventh parameter
    Array2<float> mgt8op;  // Eighth parameter
    Array2<float> mgt9op;  // Ninth parameter
    Array2<float> mgt10iop;  // Tenth parameter

    // --- Conservation-practice parameter columns
    Array2<float> cont_cn;  // Code 3
    Array2<float> cont_p;  // Code 3, field 9
    Array2<float> cropno_upd;  // Code 8
    Array2<float> drain_d;  // Code 2
    Array2<float> drain_idep;  // Code 2, field 11
    Array2<float> drain_t;  // Code 2, field 9
    Array2<float> drain_g;  // Code 2, field 10
    Array2<float> fire_cn;  // Code 6
    Array2<float> gwati;  // Code 7
    Array2<float> gwatn;  // Code 7, field 7
    Array2<float> gwatl;  // Code 7, field 11
    Array2<float> gwatw;  // Code 7, field 10
    Array2<float> gwatd;  // Code 7, field 9
    Array2<float> gwats;  // Code 7, field 12
    Array2<float> gwatspcon;  // Code 7, field 8
    Array2<float> hi_upd;  // Code 8, field 8
    Array2<float> laimx_upd;  // Code 8, field 9
    Array2<float> strip_n;  // Code 5
    Array2<float> strip_cn;  // Code 5, field 9
    Array2<float> strip_c;  // Code 5, field 10
    Array2<float> strip_p;  // Code 5, field 11
    Array2<float> terr_cn;  // Code 1
    Array2<float> terr_p;  // Code 1, field 8
    Array2<float> terr_sl;  // Code 1, field 10
    Array2<float> filter_i;  // Code 4
    Array2<float> filter_ratio;  // Code 4, field 7
    Array2<float> filter_con;  // Code 4, field 8
    Array2<float> filter_ch;  // Code 4, field 9
    Array2<float> so_res;  // Code 9
    Array2<int> so_res_flag;  // Code 9
    Array2<int> ro_bmp_flag;  // Code 10
    Array2<float> ro_bmp_sed;  // Code 10, field 7
    Array2<float> ro_bmp_pp;  // Code 10, field 8
    Array2<float> ro_bmp_sp;  // Code 10, field 9
    Array2<float> ro_bmp_pn;  // Code 10, field 11
    Array2<float> ro_bmp_sn;  // Code 10, field 12
    Array2<float> ro_bmp_bac;  // Code 10, field 13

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
