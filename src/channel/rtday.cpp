// Daily variable-storage routing of one reach.
//
// Reads: inum1 (reach j), inum2, rnum1, varoute(2, inum2) (m3), rchstor(j)
// (m3), the reach geometry and phi(1, j), phi(6, j), ch_k(2, j) (mm/h),
// evrch, pet_day (mm).
// Writes: sdti (m3/s), rchdep (m), rcharea (m2), rttime (h), rtwtr, rttlc,
// rtevp (m3), rchstor(j) (m3), vel_chan(j) (m/s); flwin(j), flwout(j) on a
// day without water.
#include <algorithm>

#include "channel/routing.h"
#include "channel/section.h"
#include "state/parm.h"

namespace zelk {

void rtday(Parm& p) {
    const int j = p.inum1;
    const float inflow = (1.0f - p.rnum1) * p.varoute(2, p.inum2);
    const float vol = p.rchstor(j) + inflow;
    const float rate = vol / kSecondsPerDay;

    p.sdti = 0.0f;
    p.rchdep = 0.0f;
    p.rcharea = 0.0f;
    p.rttime = 0.0f;
    p.rtwtr = 0.0f;
    p.rttlc = 0.0f;
    p.rtevp = 0.0f;

    if (rate <= 0.0f) {
        // A day without water: nothing flows and the Muskingum memory is
        // cleared.
        p.rchstor(j) = 0.0f;
        p.vel_chan(j) = 0.0f;
        p.flwin(j) = 0.0f;
        p.flwout(j) = 0.0f;
        return;
    }
    if (!has_section(p, j)) {
        // No channel to flow in: the water stays in the reach.
        p.rchstor(j) = vol;
        p.vel_chan(j) = 0.0f;
        return;
    }

    const FlowSection s = daily_flow(p, j, rate);

    // Storage coefficient: all water leaves when the travel time is 12 h or
    // less.
    const float sc = std::min(1.0f, 48.0f / (24.0f + 2.0f * p.rttime));
    float out = sc * vol;
    float stor = std::max(0.0f, vol - out);
    take_losses(p, j, 24.0f, s, stor, out, p.rttlc, p.rtevp);

    p.rtwtr = out;
    p.rchstor(j) = stor;
    release_remnant(p, j);
}

}  // namespace zelk
