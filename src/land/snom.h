// Snow and albedo of the current HRU.
#pragma once

namespace zelk {

struct Parm;

// Snowfall, snowpack temperature and degree-day melt of HRU j, per
// elevation band where its subbasin has bands (elevb(1, s) > 0 and
// elevb_fr(1, s) > 0), else once for the HRU. Starts from the water left by
// the canopy (precipday, precipdt) and leaves rain plus melt reaching the
// surface in them; sets snofall, snomlt (mm), sno_hru, snotmp or snoeb,
// snotmpeb, and isub = hru_sub(j).
void snom(Parm& p, int j);

// Albedo of the day of HRU j (albday): 0.8 under more than 0.5 mm of snow,
// else the moist soil albedo blended with 0.23 for the canopy.
void albedo(Parm& p, int j);

}  // namespace zelk
