// Shallow and deep aquifers of the current HRU, with the nitrate and
// soluble phosphorus of the shallow aquifer's baseflow.
#pragma once

namespace zelk {

struct Parm;

// Delayed recharge (rchrg) of the day's seepage, transmission losses, pond,
// wetland and landscape-routing water; deep percolation (gwseep), the
// groundwater height (gwht), revap (revapday) and the shallow baseflow
// (gw_q) above the threshold storage gwqmn; shallow storage shallst.
void gwmod(Parm& p);

// Deep aquifer baseflow gw_qdeep and storage deepst, after gwmod.
void gwmod_deep(Parm& p);

// Nitrate of the shallow aquifer: delayed recharge of the leached nitrate
// (rchrg_n), nitrate in baseflow (no3gw) and the store shallst_n with its
// decay; after gwmod on the same HRU-day.
void gw_no3(Parm& p);

// Soluble phosphorus in the shallow baseflow, minpgw (kg P/ha).
void gwnutr(Parm& p);

}  // namespace zelk
