// In-stream water quality of the reach of the current route command (reach
// r = inum1, inflow location inum2, inflow share 1 - rnum1).
//
// The reach keeps its water quality as concentrations (mg/L): algae,
// chlorophyll a (chlora), organic N, ammonium, nitrite, nitrate, organic P,
// dissolved P, CBOD and dissolved oxygen (algae .. rch_dox), and its water
// temperature wattemp (deg C). The hydrograph store carries amounts (kg): an
// inflow concentration is amount * 1000 * (1 - rnum1) / water (m3); the
// inflow algae are 1000 * chlorophyll a / ai0. The publication of the
// reach-day (rtout) turns the concentrations left here into outflow loads.
//
// The reach driver runs one of them per reach-day:
//   ievent 0, iwq 1: watqual    ievent > 0, iwq 1: hhwatqual
//   ievent 0, iwq 2: watqual2   ievent > 0, iwq 0: hhnoqual
//   ievent 0, iwq 0: noqual     ievent > 0, iwq 2: none (unchanged)
//
// One rule for water that stays: the concentrations of a reach are set to
// 0 only when the reach holds no water on the day (or step): neither the
// stored water nor the inflow above the routine's small-inflow threshold.
// A small inflow or a small outflow alone never discards what the reach
// holds: the stored water keeps its constituents and mixes with what
// arrives. A reach that holds water without a flow depth (no channel to
// flow in) mixes but does not react.
#pragma once

namespace zelk {

struct Parm;

// Temperature-correction factors of the in-stream rates: a rate at the
// water temperature T is theta(rate, factor, T) = rate * factor^(T - 20).
inline constexpr float THGRA = 1.047f;  // algal growth
inline constexpr float THRHO = 1.047f;  // algal respiration (rhoq)
inline constexpr float THRS1 = 1.024f;  // algal settling (rs1)
inline constexpr float THRS2 = 1.074f;  // benthic source of dissolved P (rs2)
inline constexpr float THRS3 = 1.074f;  // benthic source of ammonium (rs3)
inline constexpr float THRS4 = 1.024f;  // organic N settling (rs4)
inline constexpr float THRS5 = 1.024f;  // organic P settling (rs5)
inline constexpr float THRK1 = 1.047f;  // CBOD deoxygenation (rk1)
inline constexpr float THRK2 = 1.024f;  // reaeration (rk2)
inline constexpr float THRK3 = 1.024f;  // CBOD settling (rk3)
inline constexpr float THRK4 = 1.060f;  // sediment oxygen demand (rk4)
inline constexpr float THBC1 = 1.083f;  // ammonium oxidation (bc1)
inline constexpr float THBC2 = 1.047f;  // nitrite oxidation (bc2)
inline constexpr float THBC3 = 1.047f;  // organic N hydrolysis (bc3)
inline constexpr float THBC4 = 1.047f;  // organic P mineralisation (bc4)

// The daily quality model (iwq 1, daily runs): mixes the inflow with the
// stored water rchwtr (m3), sets the water temperature (5 + 0.75 times the
// air temperature of the subbasin's first HRU, or the seasonal balance
// cal_rchwtmp2 when the reach has parameter sets) and the oxygen saturation
// soxy, and applies one day of algae, nitrogen, phosphorus, CBOD and oxygen
// kinetics for the share min(1, rttime / 24) of the day the water spends in
// the reach, with the rates read from the water-quality files. Growth is
// limited to three times the mixed concentration (algae also to 5000
// mg/L). Writes one row of "output.wql" (unit 82) when ihumus is 1.
void watqual(Parm& p);

// The alternative daily model (iwq 2, daily runs): the stored water reacts
// for one day at its stored temperature wattemp, then mixes with the
// inflow; the water temperature mixes the same way.
void watqual2(Parm& p);

// Conservative mixing of the inflow with the stored water (iwq 0, daily
// runs). Tiny amounts of chlorophyll a, CBOD and oxygen in the inflow
// location are set to 0 there.
void noqual(Parm& p);

// Sub-daily runs, iwq 1: each step's inflow mixes with the water stored at
// the step's start (hrchwtr) and reacts for the step; per-step
// concentrations halgae .. hdisox, the reach state takes the last step's.
void hhwatqual(Parm& p);

// Sub-daily runs, iwq 0: the same mixing without reactions.
void hhnoqual(Parm& p);

// Oxygen saturation of fresh water at t deg C, mg/L (0 below 1e-6).
float oxygen_saturation(float t);

}  // namespace zelk
