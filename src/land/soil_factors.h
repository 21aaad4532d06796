// Factors of a soil profile that depend only on the layers' fixed
// properties.
#pragma once

namespace zelk {

struct Parm;

// Percolation travel time of a layer that passes nothing, h.
inline constexpr float kNoPercolationTime = 1.0e10f;

// Forms the factors of HRU j's layers that the day loop would otherwise
// form every day from properties that stay as they are for the run: the
// clay terms of P sorption and of humification, the depth factors of
// ammonia volatilisation and of soil evaporation, the daily percolation
// share of the water above field capacity, and the damping depth of the
// wet profile. Called once the soil is set up, and again by whatever
// changes those properties (tillage blends the clay).
void soil_factors(Parm& p, int j);

}  // namespace zelk
