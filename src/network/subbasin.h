// The subbasin day: the HRU-day sequence of every HRU of a subbasin, its
// prelude and the small steps of the sequence.
//
// j is the current HRU (ihru). The HRU's routines work on ihru; those that
// take the HRU as an argument are called name(p, j), those with a selector
// name(p, j, 0) (0: the HRU, not a subbasin).
#pragma once

namespace zelk {

struct Parm;

// Subbasin command: subbasin inum1, location ihout. Runs the prelude, then
// for every HRU of the subbasin in order its HRU day, sumv and virtual_
// (which fills location ihout after the last HRU), then the landscape
// routing tail when the subbasin has landscape routing. On return ihru is
// one past the subbasin's last HRU.
void subbasin(Parm& p);

// Prelude of the subbasin day (subbasin inum1, ihru its first HRU): the
// hours since the last rain step hrnopcp, the subbasin's initial
// abstraction sub_abstinit (carried in abstinit for the day's HRUs), and
// the volumes pumped from its retention-irrigation basins in each step
// (ri_pmpvol, ri_totpvol).
void sub_subbasin(Parm& p);

// The HRU day of HRU ihru, in its fixed order (ends early for open water).
void hru_day(Parm& p);

// Start of an HRU day: clears the day values of HRU ihru and copies its
// start-of-day storages and rain.
void varinit(Parm& p);

// The day of an open-water HRU: albedo 0.08, the potential evaporation of a
// water surface and 70 % of it as evaporation.
void water_hru(Parm& p);

// End of an HRU day: no balance check is made.
void watbal(Parm& p);

// True when HRU j is open water (its plant code is "WATR").
bool open_water(const Parm& p, int j);

// Retention index sci(j) of the plant-ET curve-number method (icn 1, and
// icn 2 with its cap smxco * smx); unchanged for other methods.
void retention_index(Parm& p, int j);

// Water yield qdr(j) (mm, never negative) and its surface share qdfr.
void water_yield(Parm& p, int j);

// Landscape routing of subbasin inum1 through its two routing units into
// extra locations after the file's commands; location inum1 then holds
// the subbasin's routed day.
void landscape_tail(Parm& p);

}  // namespace zelk
