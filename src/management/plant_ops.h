// Planting, harvest and kill operations of an HRU's management schedule,
// and the distribution of dead roots over the soil layers. Each operation
// works on the current HRU ihru; the schedule driver sets the operation's
// parameters (lai_init, bio_init, cnop, hi_ovr, frac_harvk, harveff,
// hi_bms, hi_rsd) before the call.
#pragma once

namespace zelk {

struct Parm;

// Starts a new plant (idplt(ihru)): growth stage, plant nutrients, stress
// sums and mid-season water use cleared, the rotation slot advanced, an
// initial cover when lai_init is given, the root zone limited to the
// plant's root depth and, when cnop > 0, the new curve number.
void plantop(Parm& p);

// Harvest and kill: yield removed (with its N and P), stover to the surface
// residue, dead roots to the layers by rtfr, the plant ended; the curve
// number changed when cnop > 0.
void harvkillop(Parm& p);

// Whether plant k of the database is a root or tuber crop: a potential
// harvest index above 1.001 marks one (its harvest cuts the roots as well).
bool root_crop(const Parm& p, int k);

// Harvest only: a root-crop part, a grain or biomass cut and optionally a
// share of the surface residue removed; what the harvest leaves becomes
// residue and the plant regrows from what is left.
void harvestop(Parm& p);

// Kill: the whole plant to the soil (shoots to the surface residue, roots
// by rtfr), the plant ended.
void killop(Parm& p);

// Share rtfr(ly) of the dead roots that each layer of HRU ihru receives,
// from the root depth stsol_rd; the shares sum to 1.
void rootfr(Parm& p);

}  // namespace zelk
