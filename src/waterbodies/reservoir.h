// Reservoirs: the day's water and sediment balance (daily or by sub-daily
// step), the nutrients, chlorophyll a and Secchi depth, and the lake
// pesticide in the water and in the active bed sediment.
//
// Every routine works on reservoir inum1 with inflow location inum2, for
// the reservoir-day that routres has prepared (resinit cleared the day's
// values and set resflwi, ressedi, the six class inflows ressani .. resgrai,
// solpesti, sorpesti and pet_day). Volumes are m3, areas ha, sediment t
// (concentrations t/m3), nutrients kg, pesticide mg.
//
// Outflow methods (iresco):
//   0  storage above the principal spillway leaves at no more than res_rr
//   1  measured monthly outflow res_out(reservoir, month, run year)
//   2  release toward a target storage over ndtargr days
//   3  measured daily outflow, one record a day from the reservoir's file
//   4  release toward starg_fps over ndtargr days, at least oflowmn_fps
//   5  weir stage-discharge relation in nostep sub-steps
//   other: no release by rule (the spill and the limits still apply)
//
// Balance of a day: res_vol(end) = res_vol(start) + resflwi + respcp
// - resev - ressep - (resflwo - W * wurtnf) - W, W the water use actually
// taken (wuresn of the month, at most what the reservoir holds), whose
// returned share wurtnf leaves with the outflow. No release takes more than
// the reservoir holds. Sediment: res_sed * res_vol (start) + ressedi =
// res_sed * res_vol (end) + ressedo + ressedc.
#pragma once

#include <array>

namespace zelk {

struct Parm;

// m3 of water per mm over one hectare.
inline constexpr float kM3PerMmHa = 10.0f;
// m2 per hectare.
inline constexpr float kM2PerHa = 10000.0f;
// m3 per day seeping through a bottom of 1 mm/h conductivity under 1 ha.
inline constexpr float kSeepM3PerDay = 240.0f;

// True when reservoir jres operates in month `month` of the calendar year
// iyr: from month mores of year iyres on.
bool res_built(const Parm& p, int jres, int month);

// Daily water and sediment balance of reservoir inum1 (ievent 0): sets
// resflwo, ressedo and the class outflows ressano .. resgrao, respcp,
// resev, ressep, ressa, ressedc and the new res_vol, res_sed and class
// concentrations. Under method 3 reads the day's record of the daily
// outflow file; a missing or unreadable record ends the run naming the
// file and the day.
void res(Parm& p);

// Sub-daily balance of reservoir inum1 over nstep steps from the step
// inflows hhvaroute(2 and 3, inum2, step): fills hhresflwi, hhresflwo,
// hhressedi, hhressedo and sets the day's resflwi, resflwo, ressedi,
// ressedo (sums over the steps), respcp, resev, ressep, ressedc, ressa,
// res_vol and res_sed. Each step evaporates 6 / nstep m3 per mm of pet_day
// and ha of surface (not by evrsv). The particle classes are not followed
// step by step; their outflows stay 0.
void reshr(Parm& p);

// Nutrients of reservoir inum1: the day's inflow of organic N and P,
// nitrate, ammonium, nitrite and soluble P joins the stored amounts, a
// settled share leaves the water, chlorophyll a and the Secchi depth follow
// from the phosphorus, and every amount is shared between the water that
// stays and the water that leaves (resorgno, resorgpo, resno3o, resnh3o,
// resno2o, ressolpo, reschlao). A reservoir holding less than 1 m3 keeps
// the stored and the incoming amounts and releases none.
void resnut(Parm& p);

// Pesticide of reservoir inum1 in the lake water and the active bed
// sediment: reaction, volatilisation, settling, resuspension, diffusion,
// burial and outflow (respesti, reactw, volatpst, setlpst, resuspst, difus
// (positive from bed to water), reactb, bury, solpesto, sorpesto, mg), and
// the concentrations lkpst_conc, lkspst_conc. A reservoir holding 1 m3 or
// less keeps its masses, takes in the day's pesticide and releases none.
void lakeq(Parm& p);

// The 41 reservoir values of the day, in the slot order of the monthly sums
// resoutm (slot s in element s - 1): flows in and out (m3/s), sediment in
// and out (t), sediment concentration (mg/L), the pesticide terms (mg, the
// diffusion negated), the pesticide concentrations, evaporation, seepage,
// rain (m3), inflow and outflow volumes (m3), nutrients in and out (kg) and
// the nutrient concentrations of the water (mg/L).
std::array<float, 41> res_day_values(const Parm& p);

}  // namespace zelk
