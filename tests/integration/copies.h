// Copies of the example project that several whole-run tests make: the
// edits of a copy's files, the measured weather records of the example's
// period (made from a fixed generator, so that every copy gets the same
// records), and the copies of the time step, the weather and the carbon
// model that the switch, object and mutation runs share.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zelk::copies {

inline const std::string kCio = "file.cio";
inline const std::string kBsn = "basins.bsn";

// The days of a calendar year: 366 in a leap year, else 365.
int days_of(int year);

// Line n (from 1) of a file replaced by `text`.
void set_line(const std::filesystem::path& f, std::size_t n, const std::string& text);
// Each file of the copy with extension `ext`.
void each_file(const std::filesystem::path& dir, const std::string& ext,
               const std::function<void(const std::filesystem::path&)>& fn);
// The subbasin of a ".sub" file named by its number (000030000.sub is 3).
int subbasin_of(const std::filesystem::path& f);
// The value of the line labelled `label` of the basin file or the master file.
void basin(const std::string& dir, const std::string& label, const std::string& value);
void master(const std::string& dir, const std::string& label, const std::string& value);
// Subbasins 1 and 2 take gauge 1, the others gauge 2.
void gauges(const std::string& dir, const std::vector<std::string>& labels);

// Records of the example's period: two gauges of hourly precipitation,
// the basin's potential evapotranspiration, and the weather statistics of
// one forecast region.
void write_hourly_pcp(const std::filesystem::path& f);
void write_pet(const std::filesystem::path& f);
void write_forecast(const std::filesystem::path& f);

// Measured daily precipitation and temperature (two gauges each, with
// missing days), solar radiation, humidity and wind in place of the
// generator.
void measured_weather(const std::string& dir);
// Sub-daily steps of `minutes` (Green & Ampt infiltration), with the
// coefficients of the sub-daily erosion (splash, rill and overland flow
// detachment) set: the example's own, but the cover factor C_FACTOR at
// 0.03 in place of 0.3; hourly: steps of 60 minutes.
void sub_daily(const std::string& dir, int minutes);
void hourly(const std::string& dir);
// Daily printing of the last two years only (the tables stay small).
void daily_print(const std::string& dir);
// Carbon model 1, or carbon model 2 with its daily files (which come with
// the daily HRU rows).
void carbon1(const std::string& dir);
void carbon2(const std::string& dir);
// Crops killed young: a kill on 5 June in every year of a schedule that
// plants before that day.
void young_kill(const std::string& dir);
// A septic system on HRU 4 of subbasin 4 (a household of 0.1 persons over
// 25 m2 of biozone at 500 mm) with the septic database of the test
// fixtures, its first system type's effluent carrying 50 mg/L of organic
// N, 5 of mineral and 2 of organic P.
void septic(const std::string& dir);
// The septic file of the test fixtures (a system of type 1 for 2.5
// residents over 25 m2 of biozone at 500 mm) as "<hru>.sep", named on the
// line of HRU file "<hru>.hru" of its subbasin file.
void septic_file(const std::string& dir, const std::string& hru);

}  // namespace zelk::copies
