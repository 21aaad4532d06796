// Manning's equation, shared by the reach hydraulics and the grassed
// waterways of the HRUs.
#pragma once

namespace zelk {

// Manning's equation: area * rh^0.6666 * sqrt(slope) / n. With the flow
// area (m2) as first argument the result is a flow rate, m3/s; with 1 it is
// the mean velocity, m/s.
float qman(float area, float rh, float n, float slope);

}  // namespace zelk
