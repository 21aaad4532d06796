// Irrigation of an HRU: the application of a depth, scheduled irrigation
// from the aquifers of a subbasin or from outside the basin, automatic
// irrigation from those sources, and irrigation of the HRUs served by a
// reach or a reservoir while the network is walked.
//
// Source codes (irr_sc, irr_sca, irrsc): 1 reach, 2 reservoir, 3 shallow
// aquifer and 4 deep aquifer of the HRUs of subbasin irrno, 5 outside the
// basin (never runs dry). Every irrigation takes from its source the depth
// it applies, runoff part included, divided by the HRU's efficiency
// irr_eff, and applies no more than the source can give at that
// efficiency. Depths are mm over the irrigated HRU, volumes m3.
#pragma once

namespace zelk {

struct Parm;

// The irrigation source codes.
enum IrrigationSource : int {
    kSourceReach = 1,
    kSourceReservoir = 2,
    kSourceShallow = 3,
    kSourceDeep = 4,
    kSourceOutside = 5,
};

// Applies `depth` mm to HRU j: the share sq_rto runs off (qird), the rest
// enters the soil (aird); both add to what the HRU received earlier the
// same day. After the warm-up the soil part is added to aairr and
// hrumono(22, j) and irn(j) counts the application.
void irrigate(Parm& p, int j, float depth);

// Scheduled irrigation of HRU j from source irr_sc(j) above 2: at most the
// profile's field-capacity water sol_sumfc and what the aquifers hold
// (counted with the row's efficiency factor irrefm), taken from each source
// HRU's aquifer in proportion to the water it holds. The row's source
// becomes the HRU's source (irrsc, irrno). An HRU that drains to a pothole
// sends the water into the pothole.
void irrsub(Parm& p, int j);

// Automatic irrigation of HRU j from source irr_sca(j) 3 to 5 when its
// plant's water stress factor strsw is below auto_wstr (wstrs_id 1) or its
// soil water deficit sol_sumfc - sol_sw is above auto_wstr mm (wstrs_id 2):
// at most irr_mx mm, runoff share irr_asq. Writes the " AUTOIRR" record.
void autoirr(Parm& p, int j);

// Irrigation from reach inum1 once its day is routed: every HRU whose
// source is this reach and that has a scheduled irrigation armed today
// (irr_flag) or is triggered for automatic irrigation (which takes
// precedence) receives at most what the reach can spare above its minimum
// flow flowmin, the share flowfr of it and the HRU's diversion limit
// divmax, taken from the reach storage rchstor first and then from the
// day's outflow rtwtr. The sediment leaving the reach (and, in sub-daily
// runs, the step outflows and their sediment) falls with the outflow.
void irr_rch(Parm& p);

// Irrigation from reservoir inum1 before its water balance of the day: the
// HRUs served by it, armed or triggered as for a reach, receive at most the
// reservoir's volume res_vol; the applied depth replaces irramt.
void irr_res(Parm& p);

}  // namespace zelk
