// Landscape routing units: the hydrograph of a routing unit (a set of shares
// of its subbasin's HRUs) and the routing of an upslope location across a
// unit before it reaches the stream.
#pragma once

namespace zelk {

struct Parm;

// Routing unit u = inum1 of subbasin S = inum2 into location ihout (cleared
// first): each HRU share of the unit (hru_rufr(u, k) of the unit's area
// daru_km(S, u)) adds its water yield, surface runoff, lateral, tile and
// groundwater flow (m3), organic N and P, nitrate and soluble P (kg), and
// the same share of the HRU's sediment yield (t); the temperature is
// 5 + 0.75 times the air temperature of the last share. Sets the unit's
// cover factor ru_c(S, u) and erosivity term ru_eiq(S, u) of the day.
void routeunit(Parm& p);

// Routes the share rnum1 of location inum2 across routing unit u = inum1 of
// subbasin S = inum3 into location ihout (cleared first each day). iru 0
// spreads the water over the subbasin's HRUs by their subbasin fractions;
// any other value over the unit's HRU shares.
//
// - Surface runoff (with inum5 0; with inum8 0 the tile flow too) crosses
//   the unit: its sediment is limited by the unit's transport capacity, the
//   organic N and P follow by the delivery ratio with enrichment (enratio);
//   the water infiltrates into the HRUs (a pothole takes it whole), runs
//   through their soils (percmain), and what runs off, flows out laterally,
//   drains to the tiles or percolates leaves into ihout.
// - Lateral flow (inum6 0) refills the HRUs' soil layers by their depth;
//   what the layers cannot hold leaves into ihout as lateral flow.
// - Groundwater flow (inum7 0) recharges the HRUs' aquifers (gwq_ru, taken
//   up by the next groundwater step).
// Afterwards the flow parts (slots 29..33) of location inum2 are 0. Each HRU
// share takes its part of the water as a depth over the whole HRU, so the
// water routed is the water that arrives.
void routels(Parm& p, int iru);

// The two routing units of the landscape routing of subbasin s (HRUs whose
// subbasin file names landscape routing, ils2): unit 1 holds the HRUs
// outside it, unit 2 those with it, each HRU whole. Sets daru_km(s, 1..2)
// (km2) and hru_rufr(1..2, k) for the subbasin's HRUs.
void landscape_units(Parm& p, int s);

}  // namespace zelk
