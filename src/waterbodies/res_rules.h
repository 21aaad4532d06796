// Release rules shared by the daily and the sub-daily reservoir balance.
#pragma once

namespace zelk {

struct Parm;

// A storage below this is an empty reservoir, m3.
inline constexpr float kResEmpty = 0.001f;

// Surface area (ha) of reservoir jres holding `vol` m3: br1 * vol^br2, and
// 0 for an empty reservoir.
float res_area(const Parm& p, int jres, float vol);

// Days over which the target methods and the emergency spill release their
// surplus: ndtargr, or 10 when it is 0 or less.
float surplus_days(const Parm& p, int jres);

// Target storage (m3) of method 2 for reservoir jres in month i_mo: the
// month's starg when above 0; otherwise the emergency volume in the flood
// season (the months strictly between iflod1r and iflod2r, or, when the
// season runs over the year's end, after iflod1r and before iflod2r), and
// in the other months the principal volume plus half the flood pool times
// the soil's dryness 1 - min(sub_sw / sub_sumfc, 1) in the reservoir's
// subbasin (a field capacity of 0 counts as a wet soil).
float target_storage(const Parm& p, int jres);

// The day's measured mean outflow of reservoir jres from its daily outflow
// file (one F8.2 record a day, m3/s), as m3/day. A file that ends before
// the day, or a record that cannot be read, ends the run naming the file,
// the reservoir and the day.
float measured_daily_outflow(Parm& p, int jres);

// Weir stage of reservoir jres holding `vol` m3 (method 5), m above the
// principal spillway: with q = bcoef^2 + 4 ccoef (1 - vol / res_pvol),
// D = (-bcoef - sqrt(q)) / (2 ccoef) + bcoef, and 0 when q < 1e-6; below
// the principal volume the stage is negative.
float weir_depth(const Parm& p, int jres, float vol);

// Water over the weir of reservoir jres at stage `depth` in one of nostep
// sub-steps, m3 (0 at a depth of 1e-6 m or less).
float weir_release(const Parm& p, int jres, float depth);

// Surface area (ha) of reservoir jres at stage `depth` by the weir
// method's relation, never below 0.
float weir_area(const Parm& p, int jres, float depth);

}  // namespace zelk
