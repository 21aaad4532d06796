// Daily rows of the soil water of every HRU ("output.swr", unit 129), of
// the flow velocity and depth of every reach ("output.vel", unit 141, and
// "output.dep", unit 142), and the year-end block of the channel
// dimensions ("chan.deg", unit 16). Each writer checks its own switch.
#pragma once

namespace zelk {

struct Parm;

// When isto is above 0: for each HRU one line of the day, the HRU number
// and the water stored in each of its soil layers, mm.
void soil_water_rows(Parm& p);

// When itemp is 1 and there are reaches: one line in each file of the day,
// the year and the day's mean velocity (m/s) or depth (m) of every reach.
void channel_flow_rows(Parm& p);

// When ideg is 1: an empty line, the block heading of the year iyr and the
// column titles, then the depth, width (m) and slope (m/m) of every
// reach's main channel.
void channel_dimension_rows(Parm& p);

}  // namespace zelk
