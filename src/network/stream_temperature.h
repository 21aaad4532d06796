// Temperature of the water leaving a subbasin.
#pragma once

namespace zelk {

struct Parm;

// Air temperature of HRU j that drives the default water temperature, deg C:
// the mean of its seven previous days (tmpav_laghru 1..7; days not yet
// simulated count as 0); the earlier variant takes the day's tmpav(j).
float stream_air_temperature(const Parm& p, int j);

// Default water temperature of HRU j's water yield, deg C: 0.75 T + 5 with T
// the stream air temperature.
float default_water_temperature(const Parm& p, int j);

// Water temperature of subbasin inum1 (deg C, at least 0.1) from its day sums
// as they stand, mixing snowmelt runoff, groundwater flow and the rest of the
// water yield with the calibrated coefficients of the season's parameter
// set. 0.1 when the water yield is below 1e-4 mm. Callers call it only when
// wtmpset(inum1) > 0.
float cal_subwtmp2(const Parm& p);

}  // namespace zelk
