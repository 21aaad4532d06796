// The HRU whose day of weather (air temperature, day length, radiation) a
// reach's water quality and bacteria take: the first HRU of the subbasin of
// the reach's number. A subbasin without HRUs (hrutot 0, its hru1 never
// set) and a reach numbered beyond the subbasins have no HRU of their own:
// they take the weather of the basin's first HRU.
#pragma once

#include "state/parm.h"

namespace zelk {

inline int reach_weather_hru(const Parm& p, int r) {
    const int j = r >= 1 && r <= p.hru1.extent(1) ? p.hru1(r) : 0;
    return j >= 1 ? j : 1;
}

}  // namespace zelk
