// Soil phosphorus of the current HRU: the mineral pools (soluble, active
// and stable) of every layer, soluble P carried by runoff and percolation,
// and P carried off the surface layer by sediment. Amounts are kg P/ha.
#pragma once

namespace zelk {

struct Parm;

// Balances the three mineral pools with fixed rate constants and the HRU's
// availability index psp (sol_p_model 1).
void pminrl(Parm& p, int j);

// Balances the three mineral pools with sorption and desorption rates from
// the soil's clay, carbon, lime and labile P, the days since sorption began
// (a_days) and the smoothed layer states psp_store and ssp_store (every
// other sol_p_model).
void pminrl2(Parm& p, int j);

// Soluble P in surface runoff (surqsolp) and leached down the profile; a
// drained HRU sends a share of the top layer's leachate to the tiles, which
// joins the HRU's soluble P load.
void solp(Parm& p, int j);

// Organic, active and stable mineral P carried off the surface layer by the
// day's sediment: sets sedorgp, sedminpa, sedminps and takes them from the
// pools of layer 1.
void psed(Parm& p, int j);

}  // namespace zelk
