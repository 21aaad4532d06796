// HRU ponds and wetlands: the share of an HRU's day that drains into its
// pond (pnd_fr) or wetland (wet_fr) is taken from the HRU's surface runoff,
// lateral flow, sediment and nutrient loads, balanced in the water body,
// and the outflow returns to the HRU.
//
// Units: volumes m3, areas ha, sediment t (concentrations t/m3), nutrient
// pools kg, HRU loads kg/ha, HRU water mm; 10 m3 per mm and ha.
//
// Day values (reset by the HRU day's start): pond pndflwi, pndpcp, pndev,
// pndsep, pndflwo (m3), pndsedin, pndsedo, pndsedc and the class in- and
// outflows (t), pndloss, lpndloss, twlpnd (mm); wetland wetflwi, wetpcp,
// wetev, wetsep, wetflwo (m3), wetsedi, wetsedo, wetsedc (t), wetloss,
// lwetloss, twlwet (mm).
//
// What the HRU gives up (its share of runoff, lateral flow, sediment and
// nutrient loads) all enters the water body. The HRU's day of land
// processes covers the water's surface as well, so that share already
// holds the flows from the surface, and the rain pcp is only what fell on
// the surface beyond them: the surface yields its rain once.
//
// Water balance of a day: vol(end) = vol(start) + flwi + pcp - ev - sep -
// flwo; sediment: sed * vol (start) + sedin = sed * vol (end) + sedo +
// sedc. A water body that runs dry books the rest of its water to seepage
// (then evaporation), its sediment settles, and its nutrient pools keep
// what they hold and what came in until the water returns. The seepage of
// both reaches the HRU's shallow aquifer the same day (twlpnd, twlwet).
//
// Order in the HRU day, after the water yield qdr is formed: wetlan, then
// hrupond (ievent 0) or hrupondhr, then the pothole.
#pragma once

namespace zelk {

struct Parm;

// The pond of HRU j is balanced (and listed in the impoundment table) when
// its share pnd_fr exceeds 0.01; the wetland when wet_fr exceeds 0.
bool has_pond(const Parm& p, int j);
bool has_wetland(const Parm& p, int j);

// Daily pond of HRU j: takes the pond's share pnd_fr of qday, latq, qdr,
// the sediment and its classes and the nine nutrient loads, runs pond(j), returns the outflow to qdr and the
// sediment and nutrient yields, and adds the seepage to shallst. For every
// HRU, pond or not, ends with qdr at least 0 and a negative sediment yield
// (with its classes) set to 0.
void hrupond(Parm& p, int j);

// Daily pond balance of HRU j: rain, evaporation and seepage on the area
// bp1 vol^bp2 (times hru_fr), release above the emergency storage at once
// and toward a target over ndtarg days (the emergency storage in the flood
// season iflod1..iflod2, else between the principal and the emergency
// storage by the soil's dryness), the share of the inflow's sediment that
// stays in suspension by the overflow rate against velsetlp, settling
// toward pnd_nsed by sed_stl (coarsest classes first), nutrient settling by
// psetlp, nsetlp (row 1 in the months ipnd1..ipnd2), chlorophyll a and
// Secchi depth.
void pond(Parm& p, int j);

// Sub-daily pond of HRU j over nstep steps: the day's nutrient loads are
// diverted once, each step takes the pond's share of the step's runoff
// hhqday and sediment hhsedy(j, step), runs pondhr(j, step) and returns
// its outflow to the step's runoff and sediment and its nutrients to the
// day's loads; the day values hold the sums over the steps. The day's
// runoff qday, water yield qdr and sediment sedyld give up and take back
// what the steps did (pndloss the runoff taken, mm); latq and the class
// yields are left as they are.
void hrupondhr(Parm& p, int j);

// Pond balance of HRU j for step k: as pond, on the area bp1 vol^bp2, with
// the step's share of seepage and evaporation (6 pet_day, no evpnd), the
// step's rain rainsub(j, k), no suspension screen and no particle classes.
void pondhr(Parm& p, int j, int k);

// Wetland of HRU j: takes the share wet_fr of qday, latq, qdr, the
// sediment and its classes and the nine nutrient loads; rain, evaporation
// and seepage on the area bw1 vol^bw2; releases a tenth of the storage
// above wet_nvol a day and all above wet_mxvol into the HRU's surface
// runoff; settling toward wet_nsed, nutrient settling by
// psetlw, nsetlw (rows by the pond's months ipnd1..ipnd2), chlorophyll a,
// Secchi depth; the seepage to shallst. In sub-daily runs the steps'
// runoff and sediment give up the same share and carry the day's outflow
// in even shares, so that they stay the day's. For every HRU, wetland or not,
// ends with qdr at least 0 and a negative sediment yield (with its classes)
// set to 0.
void wetlan(Parm& p, int j);

}  // namespace zelk
