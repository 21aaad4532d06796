// Surface part of the HRU day: canopy, snow, cracks, runoff, its lag, peak
// rate, transmission losses and erosion.
#pragma once

namespace zelk {

struct Parm;

// The surface processes of HRU j in their order: interception, snow (and
// its band row in "output.snw"), crack volume, run-on, water from the
// retention-irrigation basins, the day's curve number, runoff, crack flow,
// irrigation runoff, the runoff lag, peak rate, transmission losses,
// erosion and sediment yield. Leaves precipday (water at the surface, mm),
// surfq(j) (runoff made, mm), qday (runoff to the channel, mm, never
// negative), peakr (m3/s) and the day's sediment yield.
void surface(Parm& p, int j);

// Canopy interception of HRU j: fills canstor(j) up to the day's capacity
// from the water of the day (daily runs) or of each step in turn
// (sub-daily runs), taking it from precipday and precipdt.
void canopyint(Parm& p, int j);

// Crack volume of each layer of HRU j (volcr) and of the profile (voltot,
// mm): cracks open slowly as a dry profile dries and close at once.
void crackvol(Parm& p, int j);

// Runoff of HRU j that falls into the open cracks (voltot) infiltrates:
// surfq(j) and, in sub-daily runs, the step runoff hhqday lose it.
void crackflow(Parm& p, int j);

// The snow-band row of HRU j in "output.snw" (unit 115): day, year, the
// subbasin and HRU labels and the snow water of the ten bands, mm.
void write_snow_bands(Parm& p, int j);

}  // namespace zelk
