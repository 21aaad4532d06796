// Daily weather of every HRU: the climate driver, the readers of the
// measured gauge records, the precipitation generator and the temperature,
// radiation, humidity and wind generator.
//
// Units: precipitation mm (rainsub mm per step), temperatures deg C, solar
// radiation MJ/m2 per day, relative humidity a fraction, wind speed m/s,
// day length h. HRU j belongs to subbasin s = hru_sub(j); the month is i_mo,
// the day of the year iida.
//
// Generated weather is formed once per subbasin, by its first HRU, and
// copied to the subbasin's following HRUs; a missing measured value (below
// -97) is generated in the same way.
#pragma once

namespace zelk {

struct Parm;

// ---- climate driver --------------------------------------------------

// The day's weather of every HRU 1..nhru: shifts the series of recent mean
// temperatures, reads the measured records of the variables whose source
// switch is 1 (and the measured potential evapotranspiration when ipet is
// 3), generates the variables whose switch is 2, sets tmpav, applies the
// monthly climate-change shifts and spreads temperature and precipitation
// over the elevation bands. Runs once a day before the command walk.
void clicon(Parm& p);

// Forms the generator's terms of month i_mo for every subbasin from the
// statistics (tgen, slrgen, rhgen, hmeas and pgen read them). clicon calls
// it at a month change, on the first day of a pass and on the forecast
// day; a caller of the generators outside clicon calls it first.
void wgn_month(Parm& p);

// ---- measured records ------------------------------------------------

// Each reads the day's record of its gauge files and gives every HRU the
// value of its subbasin's gauge column; a missing value is generated.
void pmeas(Parm& p);  // precipitation: subp, and rainsub in sub-daily runs
void tmeas(Parm& p);  // highest and lowest temperature: tmx, tmn
void smeas(Parm& p);  // solar radiation: hru_ra (and clgen for every HRU)
void hmeas(Parm& p);  // relative humidity: rhd
void wmeas(Parm& p);  // wind speed: u10

// The day's measured potential evapotranspiration of the basin, petmeas
// (mm), from the file on unit 140 (ipet 3).
void read_petmeas(Parm& p);

// ---- precipitation generator ------------------------------------------

// Wet or dry day and the day's amount subp(j) of HRU j; in sub-daily runs
// with generated precipitation the amount is spread over the steps.
void pgen(Parm& p, int j);

// Spreads subp(j) over the day's steps rainsub(j, 1..nstep) as one storm
// with an exponentially rising and falling limb; sets al5.
void pgenhr(Parm& p, int j);

// ---- temperature, radiation, humidity and wind generator ---------------

// Advances the HRU's serially and cross-correlated residuals wgncur,
// wgnold of highest and lowest temperature and solar radiation.
void weatgn(Parm& p, int j);
void tgen(Parm& p, int j);    // tmx(j), tmn(j)
void slrgen(Parm& p, int j);  // hru_ra(j), from hru_rmx(j)
void rhgen(Parm& p, int j);   // rhd(j)
void wndgen(Parm& p, int j);  // u10(j)

// The wet-dry state npcp(j) for tomorrow, and the day's day length dayl(j),
// largest possible radiation hru_rmx(j) and the share of the day's
// radiation in each step frad(j, 1..nstep).
void clgen(Parm& p, int j);

// Hours of daylight on day `day` of the year at the latitude of subbasin s
// (latsin, latcos), as clgen gives them in dayl.
float day_length(const Parm& p, int s, int day);

// Saturation vapour pressure at air temperature t (deg C), kPa.
float ee(float t);

// Air temperature of HRU j at hour hr of the day (hours since midnight):
// a cosine between the lowest temperature, kept at 3:00, and the highest,
// kept at 15:00 (tmp_lo, tmp_hi).
float tair(Parm& p, float hr, int j);

}  // namespace zelk
