// Pesticides of the current HRU: on the foliage (plt_pst) and in every soil
// layer (sol_pst, dissolved and sorbed together), for each pesticide in use
// k (npno(k) its pesticide number, 0 or less an empty position). Amounts
// are kg/ha of the HRU. Every routine leaves an HRU alone whose hrupest(j)
// is 0, and none moves an amount below 0.0001 kg/ha.
#pragma once

namespace zelk {

struct Parm;

// Washes the share pst_wof of the foliage pesticide onto the soil surface
// layer. The HRU day calls it when the day's rain reaches 2.54 mm.
void washp(Parm& p, int j);

// Degrades the foliage and soil pesticide by the daily survival factors
// decay_f and decay_s of each pesticide and adds the loss, weighted by the
// HRU's share of the basin, to wshd_pstdg after the warm-up years.
void decay(Parm& p, int j);

// Moves dissolved pesticide with the day's water, layer by layer from the
// top: percolation carries it into the layer below (out of the bottom layer
// into pstsol), lateral flow into lat_pst, surface runoff out of layer 1
// into pst_surq. Leaves zdb, the water and sorbed capacity of layer 1, for
// pesty.
void pestlch(Parm& p, int j);

// Pesticide sorbed to the sediment that leaves the HRU on a runoff day:
// sets pst_sed and takes it from layer 1. Reads the enrichment ratio of the
// day (or the pesticide's own, pst_enr) and the zdb pestlch left.
void pesty(Parm& p, int j);

}  // namespace zelk
