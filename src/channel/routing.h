// Flow routing of the reach of the current route command (inum1): one of
// four methods by time step and routing switch,
//   ievent 0, irte 0: rtday      ievent 0, irte 1: rtmusk
//   ievent >0, irte 0: rtdt      ievent >0, irte 1: rthmusk
// Each reads the inflow location inum2 (times 1 - rnum1) and the reach's
// stored water rchstor, and leaves the reach-day results for the sediment,
// quality and publication routines: sdti (m3/s), rchdep (m), rcharea (m2),
// rttime (h), rtwtr, rttlc, rtevp (m3) and rchstor (m3); the sub-daily
// methods also the step arrays hrtwtr, hrchwtr, hhstor, hharea, hdepth, rhy,
// hsdti, hhtime, hrttlc, hrtevp.
#pragma once

namespace zelk {

struct Parm;

// Daily variable-storage routing: depth by 0.01 m steps until Manning's
// flow carries the day's flow rate, release by a storage coefficient from
// the travel time, transmission loss and evaporation shared between the
// stored and the released water.
void rtday(Parm& p);

// Daily Muskingum routing in 1, 2, 4 or 24 sub-steps chosen from the
// storage time constant; keeps the previous inflow and outflow in flwin and
// flwout. Normalises msk_co1 and msk_co2 to sum 1 (stored back).
void rtmusk(Parm& p);

// Sub-daily Muskingum routing, one step per model time step, with the
// section of each step in closed form.
void rthmusk(Parm& p);

// Sub-daily variable-storage routing, one step per model time step.
void rtdt(Parm& p);

}  // namespace zelk
