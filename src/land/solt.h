// Soil temperature of the current HRU.
#pragma once

namespace zelk {

struct Parm;

// Moves the temperature of every soil layer of HRU j a fifth of the way
// toward the depth-damped blend of the day's surface temperature and the
// subbasin's yearly mean air temperature; below an active septic biozone
// cold layers are pulled toward 10 deg C.
void solt(Parm& p, int j);

}  // namespace zelk
