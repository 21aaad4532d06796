// Creation of the OutputSums arrays.
#include "state/output_sums.h"

#include "state/extents.h"

namespace zelk {

// Gives each array of the group its shape from the run's extents or from literal sizes, so the
// extents must be final before the call. The day, month, year and all-years tables of one object
// share a shape, which lets sums pass between them slot by slot. The name given to each array
// matches the one visit_arrays reports.
void OutputSums::allocate(ArrayMaker& make, const Extents& e) {
    make(icolr, "icolr", e.mrcho);
    make(ipdvar, "ipdvar", 46);
    make(rchaao, "rchaao", e.mrcho, e.msub_mch_1);
    make(rchdy, "rchdy", e.mrcho, e.msub_mch_1);
    make(rchmono, "rchmono", e.mrcho, e.msub_mch_1);
    make(rchyro, "rchyro", e.mrcho, e.msub_mch_1);
    make(submono, "submono", e.msubo, e.msub);
    make(subaao, "subaao", e.msubo, e.msub);
    make(subyro, "subyro", e.msubo, e.msub);
    make(ipdvab, "ipdvab", e.msubo);
    make(icolb, "icolb", e.msubo);
    make(icolrsv, "icolrsv", 41);
    // The 41 slots match icolrsv, so the four sizes must change together.
    make(resoutm, "resoutm", 41, e.mres);
    make(resouta, "resouta", 41, e.mres);
    make(resouty, "resouty", 41, e.mres);
    make(resdata, "resdata", 7);
    make(hrupsta, "hrupsta", e.mpst, 4, e.mhru);
    // With 3 pesticides and 100 HRUs, each of these tables holds 3 x 4 x 100 = 1200 values.
    make(hrupstd, "hrupstd", e.mpst, 4, e.mhru);
    make(hrupstm, "hrupstm", e.mpst, 4, e.mhru);
    make(hrupsty, "hrupsty", e.mpst, 4, e.mhru);
    make(icols, "icols", e.mhruo);
    make(ipdvas, "ipdvas", e.mhruo);
    // The 73 slots do not follow mhruo, which sizes icols and ipdvas.
    make(hrumono, "hrumono", 73, e.mhru);
    make(hruyro, "hruyro", 73, e.mhru);
    make(hruaao, "hruaao", 73, e.mhru);
    make(wtrmon, "wtrmon", 40, e.mhru);
    make(wtryr, "wtryr", 40, e.mhru);
    make(wtraa, "wtraa", 40, e.mhru);
    make(wshd_pstap, "wshd_pstap", e.mpst);
    make(wshd_pstdg, "wshd_pstdg", e.mpst);
    make(wshdaao, "wshdaao", e.mstdo);
    make(wshddayo, "wshddayo", e.mstdo);
    make(wshdmono, "wshdmono", e.mstdo);
    make(wshdyro, "wshdyro", e.mstdo);
    make(fcstaao, "fcstaao", 16);
    make(wpstaao, "wpstaao", e.mpst, 5);
    make(wpstmono, "wpstmono", e.mpst, 5);
    make(wpstyro, "wpstyro", e.mpst, 5);
    make(wpstdayo, "wpstdayo", e.mpst, 5);
    make(wshd_aamon, "wshd_aamon", 12, 8);
    make(rchhr, "rchhr", e.mrcho, e.mch, e.nstep);
}

}  // namespace zelk
