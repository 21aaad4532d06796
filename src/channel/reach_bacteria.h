// Bacteria in the current reach inum1, persistent (rch_bactp) and less
// persistent (rch_bactlp), carried as concentrations like the hydrograph
// store carries them.
#pragma once

namespace zelk {

struct Parm;

// The reach day: mixes the bacteria arriving from location inum2 with those
// of the water stored in the reach and applies a first-order die-off
// corrected to the water temperature over the day's share of travel time.
// In sub-daily runs it first does the same for every step into hbactp and
// hbactlp, without changing the reach's daily concentrations.
void rtbact(Parm& p);

}  // namespace zelk
