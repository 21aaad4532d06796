// Closing balances of a pass: soil water, HRU ponds and reservoirs, each a
// residual (start storage + inputs - outputs - end storage) that replaces
// the start storage it began from.
#pragma once

namespace zelk {

struct Parm;

// Runs the three balances; reads the sums of all years before they are
// averaged.
void finalbal(Parm& p);

// Soil water of the watershed, mm: replaces wshd_sw. `snow` is the final
// snow water and `irrigation` the irrigation applied, both mm over the
// watershed.
void swbl(Parm& p, float snow, float irrigation);

// A water body: the water (m3) and sediment (t) balance over the pass,
// turned into mm and t/ha over `area` (ha). Replaces `storage` and
// `sed_storage`.
void vbl(float evap, float seep, float rain, float inflow, float outflow, float& storage,
         float& sed_storage, float sed_in, float sed_out, float sed_retained, float final_water,
         float final_sed, float area);

}  // namespace zelk
