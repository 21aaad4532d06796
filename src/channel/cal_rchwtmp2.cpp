// Stream temperature from seasonal parameters.
//
// Reads: inum1 (reach r, also its subbasin), inum2, rnum1, varoute(1, inum2)
// (deg C), varoute(2, inum2) (m3), da_ha (ha), sub_fr(r), sub_wyld(r) (mm),
// sub_wtmp(r) (deg C), wattemp(r) (deg C), wtmpset(r), wtmppara(r, k, 1, 2,
// 6, 7, 8), tmpav_lag(1..m, r) (deg C), sub_hru(r), tmpav (deg C), rttime
// (h), iida. Writes nothing.
#include "channel/stream_temperature.h"

#include <algorithm>

#include "state/parm.h"
#include "support/numeric.h"

namespace zelk {

namespace {

// Temperature of the water entering reach r today, deg C. The inflow
// location's water is the upstream water plus the subbasin's own runoff;
// the part of the inflow that does not enter the reach (rnum1) takes no
// heat with it from the part that does, so the upstream temperature is
// used as it is.
float entering_temperature(const Parm& p, int r) {
    const float win = p.varoute(2, p.inum2) * (1.0f - p.rnum1);
    if (!(win > 0.0001f)) return p.wattemp(r);  // no inflow: the water the reach holds
    const float local = std::clamp(10.0f * p.da_ha * p.sub_fr(r) * p.sub_wyld(r), 0.0f, win);
    return (p.varoute(1, p.inum2) * (win - local) + local * p.sub_wtmp(r)) / win;
}

// The parameter set of the day: the first whose day range holds iida, else
// the last.
int season(const Parm& p, int r) {
    const int n = p.wtmpset(r);
    for (int k = 1; k <= n; ++k) {
        if (itrunc(p.wtmppara(r, k, 1)) <= p.iida && p.iida <= itrunc(p.wtmppara(r, k, 2))) return k;
    }
    return n;
}

}  // namespace

float cal_rchwtmp2(const Parm& p) {
    const int r = p.inum1;
    const float tin = entering_temperature(p, r);
    const int k = season(p, r);

    // Lagged air temperature; the readers refuse a lag below 1 or above 30
    // days.
    const int m = itrunc(p.wtmppara(r, k, 8));
    float sum = 0.0f;
    for (int d = 1; d <= m; ++d) sum += p.tmpav_lag(d, r);
    const float lagged = sum / static_cast<float>(m);

    const float hours = std::min(24.0f, p.rttime);
    const float c = p.wtmppara(r, k, 6);
    const int jh = p.sub_hru(r);
    const bool freezing = jh >= 1 && jh <= p.mhru && p.tmpav(jh) <= -5.0f;
    const float drive = freezing ? p.wtmppara(r, k, 7) + lagged : lagged;
    const float t = tin + hours * c * (drive - tin);
    return t <= kWtmpFloorBelow ? 0.1f : t;
}

}  // namespace zelk
