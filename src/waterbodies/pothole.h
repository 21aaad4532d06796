// Potholes: a closed depression in an HRU catches the share pot_fr of the
// HRU's surface runoff with its sediment and surface loads; its water
// spills over the rim above pot_volxmm, drains through a tile, seeps into
// the soil and evaporates; its sediment settles and its nutrients settle
// or decay.
//
// Units: the pothole's water in mm over the HRU, areas in ha, sediment in
// t, nutrients in kg; the HRU's loads in kg/ha.
//
// Water balance of an impounding day: pot_vol(end) = pot_vol(start) +
// inflow - spill - tile - seepage - evaporation, with the inflow
// potflwi(j) / (10 hru_ha). Spill and tile water join the HRU's water
// yield qdr, the seepage enters the soil the next day (pot_seep). In
// sub-daily runs the HRU's steps give up the share pot_fr of their runoff
// and sediment and carry the spill and the tile water with their sediment
// in even shares, as the day does.
#pragma once

namespace zelk {

struct Parm;

// The pothole day of HRU j (called when pot_fr(j) > 0, daily and sub-daily
// runs alike, after the wetland and the pond). A released pothole
// (imp_trig 1) takes nothing and holds what it holds; an impounding one
// sets potflwi, potsedi and the class stocks after the inflow, potsedo and
// the class outflows, potpcpmm, potevmm, potsepmm, potflwo (mm over the
// HRU), pot_seep, tileq (the day's tile water, mm), potsa, adds to
// tile_out, tile_solpo and, after the warm-up, to the basin pothole sums,
// and writes its row of "output.pot" when iwtr is 1 (warm-up included).
void pothole(Parm& p, int j);

}  // namespace zelk
