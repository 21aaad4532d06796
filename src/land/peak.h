// Runoff lag, peak runoff rate and transmission losses of the current HRU.
#pragma once

namespace zelk {

struct Parm;

// Lags the runoff of HRU j through its store surf_bs(1, j) (per step
// hhsurf_bs(1, j, k) in sub-daily runs), releasing the share brt(j) a day
// (a step); the released water is qday (mm), per step hhqday(k).
void surfst_h2o(Parm& p, int j);

// Share of the day's rain in the wettest half hour, al5: a triangular draw
// about the month's value amp_r (or the value itself with ised_det not 0),
// or from the step rain in sub-daily runs of steps up to 30 minutes. isel 0
// works on the HRU; a subbasin number isel takes the subbasin's rain of the
// day instead.
void alph(Parm& p, int j, int isel);

// Peak runoff rate peakr (m3/s) by the rational formula from qday, al5 and
// the time of concentration. isel 0 works on the HRU; a subbasin number
// isel uses the subbasin's time of concentration, runoff and area.
void pkq(Parm& p, int j, int isel);

// Transmission losses of the tributary channel: reduces qday and peakr and
// sets tloss (mm).
void tran(Parm& p, int j);

}  // namespace zelk
