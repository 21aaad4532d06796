// Urban land: loads of the impervious part of an urban HRU (regional
// regression or build-up and wash-off of curb solids), street sweeping and
// the outflow concentration caps of an urban practice.
//
// Loads are blended into the HRU's day loads with the impervious fraction f
// of the urban land type: a blended load X becomes X (1 - f) + f U (U the
// urban load), a scaled load X (1 - f).
#pragma once

namespace zelk {

struct Parm;

// Storm load (kg) of HRU j by the regional regression of constituent icon
// (1 ..., 2 suspended solids, 3 total N, 4 total P; any other number gives
// 0) on the rain depth precipday, the impervious area and its percentage,
// with the coefficients of the subbasin's precipitation region ireg.
float regres(Parm& p, int j, int icon);

// Daily urban loads of HRU j (daily runs). iurban 1: on a day with more
// than 0.1 mm of rain and of runoff, blends the regression loads of solids,
// N and P into sedyld, silyld (t) and sedorgn, surqno3, sedorgp, surqsolp
// (kg/ha), scaling the other sediment classes. Other methods but 0: build-up
// of curb solids between runoff days (twash, days) and their exponential
// wash-off by the day's peak runoff (peakr, al5, tconc), blended likewise.
void urban(Parm& p, int j);

// Sub-daily urban loads of HRU j: each step whose urban runoff ubnrunoff
// runs off at more than 0.025 mm/h washes curb solids off into ubntss(k)
// (t) and blends their N and P into the day loads; other steps build the
// curbs up (twash) and sweep them when a sweep is due.
void urbanhr(Parm& p, int j);

// One street sweeping of HRU j: the curb load is kept (only a load below
// 1e-6 is cleared), its build-up time re-derived, and nsweep counts it.
void sweep(Parm& p, int j);

// Outflow concentration caps of the urban practice of HRU j on a day whose
// water yield qdr exceeds 0.1 mm: sediment (sed_con), soluble N (soln_con),
// soluble P (solp_con), organic N (orgn_con) and particulate P (orgp_con),
// mg/L. A capped group of loads is scaled so that its sum meets the cap; in
// sub-daily runs the HRU's step sediment follows the capped sediment.
void urb_bmp(Parm& p, int j);

}  // namespace zelk
