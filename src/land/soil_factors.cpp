// Factors of the soil layers' fixed properties.
//
// Reads, for HRU j: sol_nly, sol_z (mm), sol_clay (%), sol_ul, sol_fc (mm),
// sol_k (mm/h), sol_avbd (Mg/m3). Writes psp_clay, hum_clay, vol_dpf,
// esd_den, perc_fr of every layer and damp_dp, damp_ln.
#include "land/soil_factors.h"

#include <algorithm>
#include <cmath>

#include "land/carbon.h"
#include "state/parm.h"

namespace zelk {

void soil_factors(Parm& p, int j) {
    // Damping depth from 1000 to 3500 mm with the bulk density; soil
    // temperature shrinks it toward 500 mm as the profile dries.
    const float b = p.sol_avbd(j);
    const float dp = 1000.0f + 2500.0f * b / (b + 686.0f * std::exp(-5.63f * b));
    p.damp_dp(j) = dp;
    p.damp_ln(j) = std::log(500.0f / dp);

    float top = 0.0f;
    for (int ly = 1; ly <= p.sol_nly(j); ++ly) {
        const float z = p.sol_z(ly, j);
        const float clay = p.sol_clay(ly, j);
        p.psp_clay(ly, j) = clay > 0.0f ? -0.045f * std::log(clay) : 0.0f;
        p.hum_clay(ly, j) = fhc_clay(clay);

        const float dmidl = (top + z) / 2.0f;
        p.vol_dpf(ly, j) = 1.0f - dmidl / (dmidl + std::exp(4.706f - 0.0305f * dmidl));
        p.esd_den(ly, j) = z + std::exp(2.374f - 0.00713f * z);

        // Travel time through the layer, at least 2 h; a layer that
        // conducts nothing passes nothing.
        const float k = p.sol_k(ly, j);
        const float tt = k > 0.0f ? (p.sol_ul(ly, j) - p.sol_fc(ly, j)) / k : kNoPercolationTime;
        p.perc_fr(ly, j) = 1.0f - std::exp(-24.0f / std::max(2.0f, tt));
        top = z;
    }
}

}  // namespace zelk
