// Three steps of the HRU day on HRU ihru: the lag storage of lateral and
// tile flow, the quality of the water yield, and the month's water use.
#pragma once

namespace zelk {

struct Parm;

// Lag storage: holds back part of the day's lateral flow, tile flow, their
// nitrate and the lateral pesticide in bss and pst_lag, and releases the
// shares lat_ttime and tile_ttime of what is stored.
void substor(Parm& p);

// Chlorophyll a (ug/L), CBOD (mg/L) and dissolved oxygen (mg/L) of the HRU's
// water yield, and the oxygen saturation soxy of the day.
void subwq(Parm& p);

// The HRU's share of its subbasin's withdrawals of the month from its pond
// (m3) and from the shallow and deep aquifers (mm); a negative shallow
// withdrawal is a recharge source (rchrg_src, mm).
void watuse(Parm& p);

}  // namespace zelk
