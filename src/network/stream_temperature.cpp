// Subbasin stream temperature.
//
// Reads tmpav_laghru (full build) or tmpav (deg C); wtmpset, wtmppara,
// iida, curyr, gwtmp_ann (deg C); the subbasin day sums sub_wyld, sub_snom,
// sub_qd, sub_subp, sub_gwq (mm); sub_hru and tmpav for the subbasin's air
// temperature. Writes nothing.
#include "network/stream_temperature.h"

#include <algorithm>

#include "state/parm.h"

namespace zelk {

float stream_air_temperature(const Parm& p, int j) {
#ifdef ZELK_EARLY_VARIANT
    return p.tmpav(j);
#else
    float sum = 0.0f;
    for (int d = 1; d <= 7; ++d) sum += p.tmpav_laghru(d, j);
    return sum / 7.0f;
#endif
}

float default_water_temperature(const Parm& p, int j) {
    return 0.75f * stream_air_temperature(p, j) + 5.0f;
}

float cal_subwtmp2(const Parm& p) {
    const int s = p.inum1;
    const float y = p.sub_wyld(s);
    if (y < 1.0e-4f) return 0.1f;

    // Season: the first set whose days hold today, else the last set.
    const int sets = p.wtmpset(s);
    int n = sets;
    const float day = static_cast<float>(p.iida);
    for (int k = 1; k <= sets; ++k) {
        if (p.wtmppara(s, k, 1) <= day && day <= p.wtmppara(s, k, 2)) {
            n = k;
            break;
        }
    }
    if (n < 1) return 0.1f;

    // Snowmelt share of the surface runoff.
    float w = 0.0f;
    if (p.sub_snom(s) != 0.0f && p.sub_qd(s) != 0.0f) {
        const float wet = p.sub_subp(s) + p.sub_snom(s);
        if (wet != 0.0f) w = p.sub_qd(s) * p.sub_snom(s) / wet;
    }
    const float g = p.sub_gwq(s);
    // The subbasin's air temperature is its first HRU's; a subbasin without
    // HRUs has none and takes the lowest value the mix allows.
    const int h = p.sub_hru(s);
    const float ta = (h >= 1 && h <= p.mhru) ? std::max(0.1f, p.tmpav(h)) : 0.1f;
    const float tg = p.gwtmp_ann(p.curyr);
    const float t = (p.wtmppara(s, n, 3) * 0.1f * w + tg * p.wtmppara(s, n, 4) * g +
                     ta * p.wtmppara(s, n, 5) * (y - w - g)) /
                    y;
    return std::max(0.1f, t);
}

}  // namespace zelk
