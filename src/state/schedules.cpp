// Creation of the Schedules arrays.
#include "state/schedules.h"

#include "state/extents.h"

namespace zelk {

// Sizes the operation and conservation-practice tables by handing each member, its name and two
// extents to the ArrayMaker. The second extent is mhru throughout, so every HRU has its own set of
// rows, while the first sets how many rows it can hold. Extents is read during this call, so its
// sizes must be settled beforehand. A new table needs a member, a line here and a line in
// visit_arrays under the same name string.
void Schedules::allocate(ArrayMaker& make, const Extents& e) {
    make(iopday, "iopday", e.iopera, e.mhru);
    make(iopyr, "iopyr", e.iopera, e.mhru);
    make(mgt_ops, "mgt_ops", e.iopera, e.mhru);
    make(mgtop, "mgtop", e.iopera, e.mhru);
    make(idop, "idop", e.iopera, e.mhru);
    make(phu_op, "phu_op", e.iopera, e.mhru);
    make(mgt1iop, "mgt1iop", e.iopera, e.mhru);
    make(mgt2iop, "mgt2iop", e.iopera, e.mhru);
    make(mgt3iop, "mgt3iop", e.iopera, e.mhru);
    make(mgt4op, "mgt4op", e.iopera, e.mhru);
    make(mgt5op, "mgt5op", e.iopera, e.mhru);
    make(mgt6op, "mgt6op", e.iopera, e.mhru);
    make(mgt7op, "mgt7op", e.iopera, e.mhru);
    make(mgt8op, "mgt8op", e.iopera, e.mhru);
    make(mgt9op, "mgt9op", e.iopera, e.mhru);
    make(mgt10iop, "mgt10iop", e.iopera, e.mhru);
    // From here to the end the row extent is the literal 20, so raising iopera adds schedule rows
    // but no parameter rows. With iopera at 30 and mhru at 100, iopday gets 30 by 100 and cont_cn
    // 20 by 100; a row number that indexes both has to fit the smaller.
    make(cont_cn, "cont_cn", 20, e.mhru);
    make(cont_p, "cont_p", 20, e.mhru);
    make(cropno_upd, "cropno_upd", 20, e.mhru);
    make(drain_d, "drain_d", 20, e.mhru);
    make(drain_idep, "drain_idep", 20, e.mhru);
    make(drain_t, "drain_t", 20, e.mhru);
    make(drain_g, "drain_g", 20, e.mhru);
    make(fire_cn, "fire_cn", 20, e.mhru);
    make(gwati, "gwati", 20, e.mhru);
    make(gwatn, "gwatn", 20, e.mhru);
    make(gwatl, "gwatl", 20, e.mhru);
    make(gwatw, "gwatw", 20, e.mhru);
    make(gwatd, "gwatd", 20, e.mhru);
    make(gwats, "gwats", 20, e.mhru);
    make(gwatspcon, "gwatspcon", 20, e.mhru);
    make(hi_upd, "hi_upd", 20, e.mhru);
    make(laimx_upd, "laimx_upd", 20, e.mhru);
    make(strip_n, "strip_n", 20, e.mhru);
    make(strip_cn, "strip_cn", 20, e.mhru);
    make(strip_c, "strip_c", 20, e.mhru);
    make(strip_p, "strip_p", 20, e.mhru);
    make(terr_cn, "terr_cn", 20, e.mhru);
    make(terr_p, "terr_p", 20, e.mhru);
    make(terr_sl, "terr_sl", 20, e.mhru);
    make(filter_i, "filter_i", 20, e.mhru);
    make(filter_ratio, "filter_ratio", 20, e.mhru);
    make(filter_con, "filter_con", 20, e.mhru);
    make(filter_ch, "filter_ch", 20, e.mhru);
    make(so_res, "so_res", 20, e.mhru);
    make(so_res_flag, "so_res_flag", 20, e.mhru);
    make(ro_bmp_flag, "ro_bmp_flag", 20, e.mhru);
    make(ro_bmp_sed, "ro_bmp_sed", 20, e.mhru);
    make(ro_bmp_pp, "ro_bmp_pp", 20, e.mhru);
    make(ro_bmp_sp, "ro_bmp_sp", 20, e.mhru);
    make(ro_bmp_pn, "ro_bmp_pn", 20, e.mhru);
    make(ro_bmp_sn, "ro_bmp_sn", 20, e.mhru);
    make(ro_bmp_bac, "ro_bmp_bac", 20, e.mhru);
}

}  // namespace zelk
