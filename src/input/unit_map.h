// The unit numbers of the files that stay open while other files come and
// go, each with its role. Several of these numbers coincide with the units
// of other files (a quib file 112 + n with the snow file on 113, a saveconc
// file 50 + n with "output.wql" on 82, a precipitation file 100 + k with
// "output.snw" on 115, ...); the role keeps each on its own stream.
#pragma once

#include "support/units.h"

namespace zelk::unit_map {

struct UnitAddress {
    UnitRole role;
    int number;
};

// Measured weather: precipitation file k, temperature file k, and the solar
// radiation (137), relative humidity (138), wind (139) and potential
// evapotranspiration (140) files.
constexpr UnitAddress precipitation(int k) { return {UnitRole::weather, 100 + k}; }
constexpr UnitAddress temperature(int k) { return {UnitRole::weather, 118 + k}; }
constexpr UnitAddress weather_series(int unit) { return {UnitRole::weather, unit}; }

// Record files of the routing command file, file number n.
constexpr UnitAddress hourly_record(int n) { return {UnitRole::hourly_record, 200 + n}; }
constexpr UnitAddress daily_record(int n) { return {UnitRole::daily_record, 555 + n}; }
constexpr UnitAddress quib_record(int n) { return {UnitRole::inflow_record, 112 + n}; }

// Save and saveconc files, file number n.
constexpr UnitAddress save_file(int n) { return {UnitRole::save, 40 + n}; }
constexpr UnitAddress saveconc_file(int n) { return {UnitRole::save, 50 + n}; }

// Daily measured outflow file of reservoir k.
constexpr UnitAddress reservoir_outflow(int k) { return {UnitRole::reservoir_outflow, 350 + k}; }

// The daily atmospheric deposition file.
constexpr UnitAddress deposition() { return {UnitRole::deposition, 127}; }

// An output table or report kept for the whole run.
constexpr UnitAddress output(int unit) { return {UnitRole::output, unit}; }

// Files read and closed by one reader at start-up: the elevation-band snow
// file (113), the weather generator file (114), the groundwater temperature
// file (400).
constexpr UnitAddress snow_file() { return {UnitRole::plain, 113}; }
constexpr UnitAddress weather_generator_file() { return {UnitRole::plain, 114}; }
constexpr UnitAddress groundwater_temperature_file() { return {UnitRole::plain, 400}; }

inline Unit& open_read(UnitTable& t, UnitAddress a, std::string_view name) {
    return t.open_read(a.role, a.number, name);
}
inline Unit& open_write(UnitTable& t, UnitAddress a, std::string_view name) {
    return t.open_write(a.role, a.number, name);
}
inline Unit& unit(UnitTable& t, UnitAddress a) { return t.unit(a.role, a.number); }

}  // namespace zelk::unit_map
