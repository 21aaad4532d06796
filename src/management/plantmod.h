// The daily plant cycle of an HRU: soil cover, water uptake, growth with
// its stresses, nitrogen and phosphorus uptake and fixation, and dormancy.
// Every routine works on the current HRU ihru and its plant record
// idplt(ihru).
#pragma once

namespace zelk {

struct Parm;

// The plant record of HRU j: idplt(j), which must be an entry of the plant
// growth database (the run ends with a message naming the HRU otherwise).
int plant_record(const Parm& p, int j);

// Planting slot of HRU j in the per-slot tables (icr, kept within them).
int crop_slot(const Parm& p, int j);

// Daily plant driver: sets the soil cover sol_cov (kg/ha) from the biomass
// and the surface residue and, while a plant grows (igro 1), runs the day's
// water uptake and growth.
void plantmod(Parm& p);

// One day of growth: heat units, intercepted radiation, potential biomass
// (bioday), nutrient uptake, the limiting stress, biomass, leaf area,
// canopy height, root share, growth-stage harvest index and stress-day
// sums. A dormant plant does not change.
void grow(Parm& p);

// Temperature stress factor of the day, strstmp (0 full stress, 1 none).
void tstr(Parm& p);

// Root depth of the day (sol_rd, stsol_rd, mm) and the day's transpiration
// taken from the rooted layers (ep_day, mm, out of the demand ep_max), with
// the water stress strsw and, in a profile wetter than field capacity, the
// aeration stress strsa.
void swu(Parm& p);

// Nitrogen demand (uno3d) and uptake from the nitrate of the rooted layers,
// fixation by legumes, and the nitrogen stress strsn.
void nup(Parm& p);

// Nitrogen fixed today by a legume (fixn, kg N/ha) to cover the demand the
// soil could not meet.
void nfix(Parm& p);

// Phosphorus demand and uptake from the soluble P of the rooted layers and
// the phosphorus stress strsp.
void npup(Parm& p);

// Nutrient stress factor from the plant's actual and optimal content
// (kg/ha): 0 at half the optimum or less, 1 from 99.5 % of it on, and 1 for
// an optimum of 0.000001 or less.
void nuts(float actual, float optimal, float& factor);

// Dormancy of the plant: onset when the day length comes within dormhr of
// the subbasin's shortest day (with the die-off of perennials and the leaf
// fall of trees), end when it grows past that limit again. Warm-season
// annuals are never dormant. Writes "START-DORM" and "END-DORM" records.
void dormant(Parm& p);

// What the day does to the dormancy of a plant of land-cover class idc,
// dormant or not, on a day longer than its limit or not: nothing, the
// onset (perennials die back and trees drop their leaves, both starting
// their heat units again), or the end (cool-season annuals start their
// heat units again).
enum class DormancyTurn { none, onset, onset_dieoff, onset_leaf_fall, end, end_restart };
DormancyTurn dormancy_turn(int idc, bool dormant, bool long_day, float phuacc);
// Whether the turn sets the plant's heat units back to 0.
bool restarts_heat_units(DormancyTurn t);
// Whether a day of dayl hours is past the dormancy limit of HRU j: its
// subbasin's shortest day plus its threshold dormhr.
bool long_day(const Parm& p, int j, float dayl);

// The share of its heat units to maturity that a plant of base temperature
// t_base and phu_plt heat units gains on a day of mean temperature tmpav
// (deg C); none without heat units to maturity.
float day_heat_units(float tmpav, float t_base, float phu_plt);

}  // namespace zelk
