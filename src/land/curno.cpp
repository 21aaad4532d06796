// Curve-number parameters.
//
// Reads: sol_sumfc(j), sol_sumul(j) (mm), cn1(j) and sci(j) as they were,
// curyr. Writes: cn2, cn1, cn3, smx (mm), wrt(1..2, j), sci (mm).
#include "land/curno.h"

#include <algorithm>
#include <cmath>

#include "state/parm.h"
#include "support/caps.h"

namespace zelk {

void curno(Parm& p, float cnn, int j) {
    cnn = std::clamp(cnn, 1.0f, 99.0f);
    p.cn2(j) = cnn;

    const float s_old = p.cn1(j) > 1.0e-6f ? 254.0f * (100.0f / p.cn1(j) - 1.0f) : 0.0f;

    const float dc = 100.0f - cnn;
    p.cn1(j) = std::max(cnn - 20.0f * dc / (dc + std::exp(2.533f - 0.0636f * dc)), 0.4f * cnn);
    p.cn3(j) = cnn * std::exp(0.006729f * dc);
    p.smx(j) = 254.0f * (100.0f / p.cn1(j) - 1.0f);

    // Retention s3 at field capacity and 2.54 mm at saturation.
    const float s3 = 254.0f * (100.0f / p.cn3(j) - 1.0f);
    const float y_fc = 1.0f - s3 / p.smx(j);
    const float y_sat = 1.0f - 2.54f / p.smx(j);
    ascrv(y_fc, y_sat, p.sol_sumfc(j), p.sol_sumul(j), p.wrt(1, j), p.wrt(2, j));

    if (p.curyr == 0) {
        p.sci(j) = 0.9f * p.smx(j);
    } else if (s_old > 0.0f) {
        p.sci(j) = (1.0f - (s_old - p.sci(j)) / s_old) * p.smx(j);
    }
}

}  // namespace zelk
