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
// Water that the profile cannot hold (saturation excess pushed up past
// layer 1) goes to the HRU's pothole (pot_vol) when it has one (pot_fr
// above 0); otherwise percmain returns it (mm) for the caller to place: the
// HRU day adds it to the day's surface runoff (surface_excess), the
// landscape crossing to the runoff it passes on.
float percmain(Parm& p);

// Adds e mm that left the soil at its surface to the day's surface runoff
// of HRU j: surfq, and through the runoff lag store (surf_bs(1, j), or in
// sub-daily runs the step stores hhsurf_bs(1, j, step), e spread evenly
// over the steps) its share brt released today into qday (and hhqday).
void surface_excess(Parm& p, int j, float e);

// Percolation (sepday) and lateral flow (latlyr) out of layer ly today from
// its water above field capacity sw_excess; sets sol_hk(ly, ihru) and, in an
// active septic biozone, bz_perc.
void percmicro(Parm& p, int ly);

// Water entering the soil cracks today (sepcrktot, sepcrk): part leaves the
// bottom of the profile, the rest fills the layers below field capacity
// from the bottom up.
void percmacro(Parm& p);

// Water above saturation in layer ly after percolation: moved down
// (sepday), pushed up from the bottom layer, or, in the biozone of a septic
// system (active or failing), carried up, and what layer 1 cannot hold to
// the surface, with its effluent loads. Returns what the bottom layer's
// push left above layer 1 (mm), else 0.
float sat_excess(Parm& p, int ly);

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
