// Channel sediment of the reach of the current route command (inum1)
// without particle sizes: the load leaves as silt (rch_sil = sedrch, the
// other size classes 0). Both compare a transport capacity with the
// sediment concentration of the reach water: a surplus settles in the
// channel deposit depch, a deficit is made up from the deposit first and
// then by eroding the channel; the load leaves in proportion to the water
// that leaves. The daily method puts the channel-erosion organic N and P
// into ch_orgn, ch_orgp (kg; the sub-daily method releases none and sets
// them to 0), both the day's erosion and deposition into rchdy(56, 57).
//
// Sediment that arrives while nothing flows out stays suspended in the
// reach water (sedst); when the reach holds 0.01 m3 of water or less, the
// suspended sediment settles into the channel deposit and is reported as
// deposition.
#pragma once

namespace zelk {

struct Parm;

// Daily method of reaches with ch_eqn 0: capacity spcon * v^spexp at the
// peak velocity (prf times the day's flow rate over the flow area).
void rtsed(Parm& p);

// Sub-daily method of every reach: the same per time step with the capacity
// chosen by sed_ch (0 simplified Bagnold, 1 Brownlie, 2 Yang).
void rthsed(Parm& p);

// The day's sediment results of reach j before a method sets them: sedrch,
// the six size classes and rchdy(55..59, j) at 0.
void clear_sediment_day(Parm& p, int j);

// Channel downcutting of reach j when ideg is 1: while the channel has
// deepened less than its initial drop (1000 * ch_si * ch_li, m) and more
// than 1.4e6 m3 of water passed, the day deepens it by 358.6 * ch_cov1 *
// rchdep * ch_s(2, j), widens it to ch_wdr times the new depth, flattens its
// slope (not below 0.0001) and recomputes its hydraulic table.
void downcut(Parm& p, int j, float reach_water);

}  // namespace zelk
