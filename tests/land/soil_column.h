// A soil profile for the tests of the soil-water routines.
#pragma once

#include <initializer_list>

namespace zelk {

struct Parm;

struct SoilLayer {
    float z;   // depth to the layer bottom, mm
    float fc;  // water at field capacity above wilting point, mm
    float ul;  // water at saturation above wilting point, mm
    float k;   // saturated conductivity, mm/h
    float st;  // water held, mm
};

// Gives HRU j the layers from the top down, at 10 deg C, with the profile's
// sol_sumfc, sol_sumul and sol_sw and the factors formed from the layers
// (soil_factors: form them again after changing a layer).
void set_profile(Parm& p, int j, std::initializer_list<SoilLayer> layers);

}  // namespace zelk
