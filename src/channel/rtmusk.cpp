// Muskingum routing of one reach, daily (rtmusk) and sub-daily (rthmusk).
//
// Reads: inum1 (reach j), inum2, rnum1, varoute(2, inum2) or
// hhvaroute(2, inum2, k) (m3), rchstor(j) (m3), flwin(j), flwout(j) (m3),
// msk_co1, msk_co2, msk_x, phi(1, 5, 6, 10, 13; j), the reach geometry,
// ch_k(2, j) (mm/h), evrch, pet_day (mm), idt (min), nstep, and the clock
// (curyr, i, id1: the first day of a pass seeds the memory from the stored
// water).
// Writes: sdti (m3/s), rchdep (m), rcharea (m2), rttime (h), rtwtr, rttlc,
// rtevp (m3), rchstor(j), flwin(j), flwout(j) (m3); rtmusk also vel_chan(j)
// (m/s) and the normalised msk_co1, msk_co2; rthmusk the step arrays
// hrtwtr, hrchwtr, hhstor (m3), hharea (m2), hdepth, rhy (m), hsdti (m3/s),
// hhtime (h), hrttlc, hrtevp (m3).
#include <algorithm>

#include "channel/routing.h"
#include "channel/section.h"
#include "state/parm.h"

namespace zelk {

namespace {

// Muskingum coefficients for storage time constant k (h), weighting x and
// routing step dt (h): outflow = c1 * inflow + c2 * previous inflow + c3 *
// previous outflow.
struct Muskingum {
    float d, c1, c2, c3;
};

Muskingum muskingum(float k, float x, float dt) {
    Muskingum m;
    m.d = dt + 2.0f * k * (1.0f - x);
    m.c1 = (dt - 2.0f * k * x) / m.d;
    m.c2 = (dt + 2.0f * k * x) / m.d;
    m.c3 = (2.0f * k * (1.0f - x) - dt) / m.d;
    return m;
}

// Storage time constant of reach j, h: weighted bankfull and low-flow
// travel times.
float storage_constant(const Parm& p, int j) {
    return p.msk_co1 * p.phi(10, j) + p.msk_co2 * p.phi(13, j);
}

bool first_day_of_pass(const Parm& p) { return p.curyr == 1 && p.i == p.id1; }

}  // namespace

void rtmusk(Parm& p) {
    const int j = p.inum1;

    // The two weights are made to sum to 1 and kept so (the run summary
    // prints the storage constant with them).
    const float wsum = p.msk_co1 + p.msk_co2;
    if (wsum > 0.0f) {
        p.msk_co1 /= wsum;
        p.msk_co2 /= wsum;
    } else {
        p.msk_co1 = 0.75f;
        p.msk_co2 = 0.25f;
    }

    const float y = 2.0f * storage_constant(p, j) * (1.0f - p.msk_x);
    const int n = y >= 24.0f ? 1 : y >= 12.0f ? 2 : y >= 6.0f ? 4 : 24;
    const float dt = 24.0f / static_cast<float>(n);
    const float step_seconds = kSecondsPerDay / static_cast<float>(n);
    const Muskingum m = muskingum(storage_constant(p, j), p.msk_x, dt);
    const float inflow = (1.0f - p.rnum1) * p.varoute(2, p.inum2) / static_cast<float>(n);
    const bool first = first_day_of_pass(p);

    p.sdti = 0.0f;
    p.rchdep = 0.0f;
    p.rcharea = 0.0f;
    p.rttime = 0.0f;
    p.rttlc = 0.0f;
    p.rtevp = 0.0f;
    p.rtwtr = 0.0f;
    p.vel_chan(j) = 0.0f;

    if (!has_section(p, j)) {
        // No channel to flow in: the water stays in the reach.
        p.rchstor(j) = std::max(0.0f, p.rchstor(j) + inflow * static_cast<float>(n));
        p.flwin(j) = 0.0f;
        p.flwout(j) = 0.0f;
        return;
    }

    float day_out = 0.0f;
    for (int step = 1; step <= n; ++step) {
        const float vol = p.rchstor(j) + inflow;
        const float rate = vol / step_seconds;
        if (rate <= 0.0f) {
            // Nothing to route: the memory is cleared; rcharea and rttime
            // stay those of the last sub-step with water.
            p.sdti = 0.0f;
            p.rchdep = 0.0f;
            p.rchstor(j) = 0.0f;
            p.vel_chan(j) = 0.0f;
            p.flwin(j) = 0.0f;
            p.flwout(j) = 0.0f;
            continue;
        }
        const FlowSection s = daily_flow(p, j, rate);

        // On the first day of a pass the stored water stands for both the
        // previous inflow and the previous outflow.
        const float prev_in = first ? p.rchstor(j) : p.flwin(j);
        const float prev_out = first ? p.rchstor(j) : p.flwout(j);
        float out = std::max(0.0f, m.c1 * inflow + m.c2 * prev_in + m.c3 * prev_out);
        out = std::min(out, vol);
        float stor = std::max(0.0f, vol - out);
        // The day's losses are the sum over its sub-steps.
        take_losses(p, j, dt, s, stor, out, p.rttlc, p.rtevp);
        p.rchstor(j) = stor;

        p.flwin(j) = inflow;
        p.flwout(j) = out;
        day_out += out;
    }
    p.rtwtr = day_out;
    release_remnant(p, j);
}

void rthmusk(Parm& p) {
    const int j = p.inum1;
    const float c = 1.0f - p.rnum1;
    if (!start_steps(p, j, c)) return;  // no channel: the water stays

    const float dt = static_cast<float>(p.idt) / 60.0f;
    const Muskingum m = muskingum(storage_constant(p, j), p.msk_x, dt);
    const bool first = first_day_of_pass(p);

    for (int k = 1; k <= p.nstep; ++k) {
        const float inflow = c * p.hhvaroute(2, p.inum2, k);

        float out;
        if (first && k == 1) {
            out = m.c1 * inflow + (m.c2 + m.c3) * p.rchstor(j) + dt * p.ch_l2(j) * p.phi(5, j) / m.d;
        } else {
            out = m.c1 * inflow + m.c2 * p.flwin(j) + m.c3 * p.flwout(j);
        }
        if (out < 1.0e-12f) out = 0.0f;
        p.flwout(j) = out;
        p.flwin(j) = inflow;

        p.hrchwtr(k) = k == 1 ? p.rchstor(j) : p.hhstor(k - 1);
        const float avail = p.hrchwtr(k) + inflow;
        // The step releases at most the water it has, so that its losses
        // never exceed that water.
        out = std::min(out, std::max(0.0f, avail));
        const float vol = std::max(1.0e-14f, avail);

        const FlowSection s = step_section(p, j, k, vol);

        // Losses act for the travel time, at most the hour; a step without
        // flow loses nothing.
        float f = 0.0f;
        p.hhtime(k) = 0.0f;
        if (p.hsdti(k) > 0.0001f) {
            p.hhtime(k) = s.area * p.ch_l2(j) / (3.6f * p.hsdti(k));
            f = std::min(1.0f, p.hhtime(k));
            p.rttime += f;
        }
        finish_step(p, j, k, s, avail, out, f);
    }

    const int last = p.nstep;
    if (p.hhstor(last) < 10.0f) {
        p.hrtwtr(last) += p.hhstor(last);
        p.hhstor(last) = 0.0f;
    }
    p.hrtwtr(last) = std::max(0.0f, p.hrtwtr(last));
    p.rchstor(j) = p.hhstor(last);

    day_of_steps(p);
}

}  // namespace zelk
