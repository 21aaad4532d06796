// Channel hydraulics of a trapezoidal main channel.
//
// Reads: ch_d, ch_w(2,k), chside, ch_n(2,k), ch_s(2,k), ch_l2 (m, m, run per
// rise, -, m/m, km). Writes: phi(1..13, k).
#include "channel/hydraulics.h"

#include <cmath>

#include "state/parm.h"

namespace zelk {

void ttcoef(Parm& p, int k) {
    for (int e = 1; e <= 13; ++e) p.phi(e, k) = 0.0f;

    float z = p.chside(k);
    if (z <= 1.0e-6f) z = 2.0f;
    const float d = p.ch_d(k);
    const float w = p.ch_w(2, k);
    if (!(d > 0.0f) || !(w > 0.0f)) return;  // no section: the table stays 0

    // Banks too wide for the top width are made steep enough for the
    // bottom to keep half of it (local to the table: chside is kept).
    float b = w - 2.0f * z * d;
    if (b <= 0.0f) {
        b = 0.5f * w;
        z = (w - b) / (2.0f * d);
    }
    p.phi(6, k) = b;
    p.phi(7, k) = d;

    const float n = p.ch_n(2, k);
    const float s = p.ch_s(2, k);
    const float bank = std::sqrt(1.0f + z * z);

    const float a = (b + z * d) * d;
    p.phi(1, k) = a;
    const float rh = a / (b + 2.0f * d * bank);
    p.phi(5, k) = qman(a, rh, n, s);
    p.phi(8, k) = qman(1.0f, rh, n, s);
    p.phi(9, k) = p.phi(8, k) * 5.0f / 3.0f;
    // km / (m/s) is 1000 s; / 3.6 gives hours.
    p.phi(10, k) = p.ch_l2(k) / p.phi(9, k) / 3.6f;

    const float d1 = 0.1f * d;
    const float a1 = (z * d1 + b) * d1;
    const float rh1 = a1 / (b + 2.0f * d1 * bank);
    p.phi(11, k) = qman(1.0f, rh1, n, s);
    p.phi(12, k) = p.phi(11, k) * 5.0f / 3.0f;
    p.phi(13, k) = p.ch_l2(k) / p.phi(12, k) / 3.6f;
}

}  // namespace zelk
