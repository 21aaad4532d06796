// Maximum depressional storage of the current HRU from its surface
// roughness, which decays with the rain and rainfall energy since tillage.
//
// Reads: usle_ei, precipday (mm), itill(j), ranrns_hru(j) (mm), sol_cbn(1, j)
// and sol_clay(1, j) (%), hru_slp(j) (m/m).
// Writes: cumeira, cumei, cumrai, cumrt (when itill(j) is 1) and stmaxd(j)
// (mm).
#include <cmath>

#include "land/soil_water.h"
#include "state/parm.h"

namespace zelk {

void depstor(Parm& p) {
    const int j = p.ihru;
    const float ei = p.usle_ei * 18.7633f;  // today's rainfall energy
    if (p.itill(j) == 1) {
        p.cumeira(j) += ei;
        p.cumei(j) = p.cumeira(j) - ei;
        p.cumrai(j) += p.precipday;
        p.cumrt(j) = p.cumrai(j) - p.precipday;
    }

    // Soil factor of the roughness decay from the top layer's organic matter
    // and clay.
    const float om = p.sol_cbn(1, j) / 0.58f;
    const float cl = p.sol_clay(1, j);
    const float xx = (0.0011f * cl - 0.07f) * cl + (0.12f * om - 0.67f) * om + 0.943f;
    const float df = xx <= 1.0f ? std::exp(xx) : 1.0f;

    const float rr = 0.1f * p.ranrns_hru(j) *
                     std::exp(df * (-0.0009f * p.cumei(j) - 0.0007f * p.cumrt(j)));  // cm
    p.stmaxd(j) = (0.112f + 0.031f * rr - 0.012f * 100.0f * p.hru_slp(j)) * rr;
}

}  // namespace zelk
