// The daily soil nutrient table "output.snu" (unit 121, opened with its
// heading at start-up when isol is 1).
#pragma once

namespace zelk {

struct Parm;

// One row for every HRU 1..nhru, in HRU order, for day i: "SNU", the day,
// the HRU's GIS text (subnum, hruno), the residue of the top layer (kg/ha)
// and, summed over the profile, soluble P, nitrate, organic N (by the carbon
// model: the humic organic N, the organic N of model 1, the passive and slow
// humus N of model 2) and organic P (kg/ha), then the day's curve number.
// The day loop calls it after the warm-up years, every printed day, when
// isol is 1.
void soil_write(Parm& p);

}  // namespace zelk
