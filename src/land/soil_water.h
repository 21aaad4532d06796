// Water in the soil profile of the current HRU: percolation, lateral flow,
// crack flow, saturation excess, tile drainage, depressional storage and the
// water-table index.
#pragma once

namespace zelk {

struct Parm;

// Moves today's water in (aird, inflpcp, pot_seep of HRU ihru) down the
// profile layer by layer: each layer keeps what it holds at field capacity
// and passes the rest on as percolation (sol_prk) and lateral flow (flat,
// latq); the bottom layer's percolation is the seepage sepbtm. Adds septic
// effluent to the biozone layer, routes crack flow (icrk 1), handles water
// above saturation, derives the perched water table (wt_shall) and lets the
// tile drains take water (qtile). Ends with the profile water sol_sw.
void percmain(Parm& p);

// Percolation (sepday) and lateral flow (latlyr) out of layer ly today from
// its water above field capacity sw_excess; sets sol_hk(ly, ihru) and, in an
// active septic biozone, bz_perc.
void percmicro(Parm& p, int ly);

// Water entering the soil cracks today (sepcrktot, sepcrk): part leaves the
// bottom of the profile, the rest fills the layers below field capacity
// from the bottom up.
void percmacro(Parm& p);

// Water above saturation in layer ly after percolation: moved down
// (sepday), pushed up from the bottom layer (the rest into the pothole,
// pot_vol), or, in a failing septic biozone, carried up to the surface with
// its effluent loads.
void sat_excess(Parm& p, int ly);

// Tile flow qtile by the drain spacing equations (Hooghoudt, or Kirkham
// under a ponded surface), at most the drainage coefficient drain_co.
void drains(Parm& p);

// Tile flow qtile by the drain time tdrain from the profile water above
// field capacity; h is the height of the drains above the impervious layer,
// mm. Sets sw_excess to the drainable water.
void origtile(Parm& p, float h);

// Maximum depressional storage stmaxd(ihru) from the surface roughness and
// the rain and rainfall energy since tillage.
void depstor(Parm& p);

// Water-table depth index wtab(ihru), m, moved towards 0 (wet) or 2.5 (dry)
// by the 30-day balance of rain less runoff against potential ET.
void wattable(Parm& p);

}  // namespace zelk
