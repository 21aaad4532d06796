// Lag store of the sediment and constituents of surface runoff.
#pragma once

namespace zelk {

struct Parm;

// Lags the day's sediment, its particle classes, the nutrients and the
// pesticides of HRU j's runoff through its store surf_bs (pst_lag for
// pesticides) with the release share brt(j) of the water, so that they
// leave the HRU with the water; bacteria pass unlagged. Each day load then
// holds the amount released today. In sub-daily runs the sediment is lagged
// step by step (hhsedy) and the day's sediment is the steps' release plus
// the urban solids of the steps (ubntss), which pass unlagged.
void surfstor(Parm& p, int j);

}  // namespace zelk
