// Daily curve number and surface runoff of the current HRU (the
// curve-number parameters themselves come from curno, land/curno.h).
#pragma once

namespace zelk {

struct Parm;

// Retention (mm) and curve number of the day of HRU j from its profile
// water (icn 0) or the plant-ET retention index sci (icn 1, 2), reduced on
// frozen soil; writes cnday(j) and sol_cnsw(j).
void dailycn(Parm& p, int j);

// Runoff of the day by the method of the time step: curve number (ievent
// 0), Green & Ampt (ievent 1), none otherwise.
void volq(Parm& p, int j);

// Curve-number runoff of precipday into surfq(j), with the impervious part
// of urban HRUs running off at curve number 98.
void surq_daycn(Parm& p, int j);

// Green & Ampt infiltration step by step (Mein-Larson form): the rain that
// does not infiltrate becomes the step runoff hhqday(k) (urban impervious
// runoff in ubnrunoff(k)) and adds to surfq(j). A day of more than 12 mm
// leaves its final infiltration rate for the next wet day (swtrg, newrti).
void surq_greenampt(Parm& p, int j);

}  // namespace zelk
