// A reach with seasonal stream temperature parameters for the temperature
// tests of both variants.
#pragma once

#include <memory>

#include "channel/reach_fixture.h"

namespace zelk {

// Reach 1 (subbasin 1, first HRU 1) fed from location 1 with `inflow` m3
// at `upstream` deg C, no local runoff (watershed 100 ha, all of it the
// subbasin's), travel time `hours`; one parameter set for the whole year
// with exchange coefficient `c` per hour, freezing-day driving temperature
// 2 deg C and a lag of `lag` days; the air was `air` deg C for the last 30
// days and is `air` today.
inline std::unique_ptr<Parm> temperature_reach(float inflow, float upstream, float hours, float c, int lag,
                                               float air) {
    auto p = reach_record(1, 2);
    begin_reach_day(*p, 1, 1, 2);
    p->hru1(1) = 1;
    p->sub_hru(1) = 1;
    p->da_ha = 100.0f;
    p->sub_fr(1) = 1.0f;
    p->varoute(2, 1) = inflow;
    p->varoute(1, 1) = upstream;
    p->rttime = hours;
    p->iida = 150;
    p->wtmpset(1) = 1;
    p->wtmppara(1, 1, 1) = 1.0f;
    p->wtmppara(1, 1, 2) = 366.0f;
    p->wtmppara(1, 1, 6) = c;
    p->wtmppara(1, 1, 7) = 2.0f;
    p->wtmppara(1, 1, 8) = static_cast<float>(lag);
    for (int d = 1; d <= 30; ++d) p->tmpav_lag(d, 1) = air;
    p->tmpav(1) = air;
    return p;
}

}  // namespace zelk
