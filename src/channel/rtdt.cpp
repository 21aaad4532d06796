// Sub-daily variable-storage routing of one reach.
//
// Reads: inum1 (reach j), inum2, rnum1, hhvaroute(2, inum2, k) (m3),
// rchstor(j) (m3), nstep, the reach geometry and phi(1, j), phi(6, j),
// ch_k(2, j) (mm/h), evrch, pet_day (mm).
// Writes per step k: hrchwtr, hhstor, hrtwtr, hrttlc, hrtevp (m3), hharea
// (m2), hdepth, rhy (m), hsdti (m3/s), hhtime (h); for the day rtwtr,
// rttlc, rtevp (m3), rttime (h), rcharea (m2), rchdep (m), sdti (m3/s),
// rchstor(j) (m3).
#include <algorithm>

#include "channel/routing.h"
#include "channel/section.h"
#include "state/parm.h"

namespace zelk {

void rtdt(Parm& p) {
    const int j = p.inum1;
    const float c = 1.0f - p.rnum1;

    if (!start_steps(p, j, c)) return;  // no channel: the water stays

    for (int k = 1; k <= p.nstep; ++k) {
        const float inflow = c * p.hhvaroute(2, p.inum2, k);
        p.hrchwtr(k) = k == 1 ? p.rchstor(j) : p.hhstor(k - 1);
        const float avail = p.hrchwtr(k) + inflow;
        const float vol = std::max(1.0e-14f, avail);

        const FlowSection s = step_section(p, j, k, vol);

        p.hhtime(k) = 0.0f;
        p.hrtwtr(k) = 0.0f;
        p.hrttlc(k) = 0.0f;
        p.hrtevp(k) = 0.0f;
        if (!(p.hsdti(k) > 0.0f)) {
            // Without a flow rate nothing leaves: the water stays in the
            // reach for the next step.
            p.hhstor(k) = std::max(0.0f, avail);
            continue;
        }

        p.hhtime(k) = p.ch_l2(j) * s.area / (3.6f * p.hsdti(k));
        const float f = std::min(1.0f, p.hhtime(k));  // losses act for at most the hour
        p.rttime += f;

        // Storage coefficient of the step's travel time (the same for every
        // step length).
        const float sc = std::min(1.0f, 2.0f / (2.0f * p.hhtime(k) + 1.0f));
        float out = vol * sc;
        if (out < 1.0e-12f) out = 0.0f;

        finish_step(p, j, k, s, avail, out, f);
    }

    // Small remnants stay in the reach (unlike the daily methods).
    p.hrtwtr(p.nstep) = std::max(0.0f, p.hrtwtr(p.nstep));
    p.rchstor(j) = p.hhstor(p.nstep);
    day_of_steps(p);
}

}  // namespace zelk
