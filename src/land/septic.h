// Septic biozone of an HRU with an on-site septic system: the biozone's
// live biomass and clogging plaque, the pore space they leave, failure and
// rehabilitation, BOD and fecal coliform decay, nitrification,
// denitrification and phosphorus sorption in the biozone layer i_sep(j),
// the ammonium and soluble P passed to the layer below, the effluent sums
// of the basin and the daily rows of "septic.out" (unit 173).
//
// States of a system (isep_opt): 1 active, 2 failing. An active system
// fails when its clogged field capacity reaches the pore space the plaque
// leaves (failyr(j) = iida / 365 - 1 + curyr); a failing system counts its
// days from the first failing day (sep_tsincefail 1, or the day the soil
// water routing found its effluent at the surface) and is rehabilitated,
// with a clean and empty biozone, once the count reaches isep_tfail.
#pragma once

namespace zelk {

struct Parm;

// Load of septic effluent, kg/ha, per mg/L of a concentration and mm of
// effluent.
constexpr float kEffluentKgHa = 0.01f;

// The biozone day of HRU j. The HRU day calls it when isep_opt(j) is not
// 0, the calendar year iyr has reached isep_iyr(j) and the biozone layer
// is warmer than 0 deg C, after the mineral phosphorus step.
void biozone(Parm& p, int j);

}  // namespace zelk
