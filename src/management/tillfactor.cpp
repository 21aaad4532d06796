// Tillage factor of carbon model 1.
//
// Reads, for HRU j: sol_nly, sol_z (mm), sol_clay (%); changes tillagef of
// the layers the mixing reaches.
#include <algorithm>
#include <cmath>

#include "management/tillage.h"
#include "state/parm.h"

namespace zelk {

void tillfactor(Parm& p, int j, float bio_mix_eff, float mix_eff, float mix_depth) {
    float e = mix_eff - bio_mix_eff;  // intensity of the tillage
    if (e <= 0.0f) return;
    for (int l = 1; l <= p.sol_nly(j); ++l) {
        const float top = l > 1 ? p.sol_z(l - 1, j) : 0.0f;
        if (mix_depth < p.sol_z(l, j)) {
            // The layer the depth cuts takes the share above it; the layers
            // below it take nothing.
            e = top < mix_depth ? e * (mix_depth - top) / (p.sol_z(l, j) - top) : 0.0f;
        }
        if (e == 0.0f) return;
        const float xx = 3.0f + 5.0f * std::exp(-5.5f * p.sol_clay(l, j) / 100.0f);  // ceiling
        // A factor above the ceiling (the clay may have changed in the
        // mixing) counts as the ceiling's own intensity.
        const float zz = std::min(1.0f, p.tillagef(l, j) / xx);
        // Intensity that would have made the present factor, plus this one.
        float yy = 0.0f;
        if (zz > 0.01f) yy = std::pow(zz, std::exp(1.06f * zz - 0.13f)) * std::exp(0.64f + 0.64f * std::pow(zz, 100.0f));
        yy += e;
        p.tillagef(l, j) = xx * yy / (yy + std::exp(1.0f - 2.0f * yy));
    }
}

}  // namespace zelk
