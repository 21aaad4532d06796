// Transfer and structure commands.
//
// transfer reads: the current command (ihout source type, inum1 source,
// inum3 destination, inum4 rule, inum5 transfer, rnum1 share or m3), i_mo,
// mo_transb, mo_transe, ih_tran, res_vol (m3), rchdy(2, reach) (m3/s) and
// the source location varoute(:, ih_tran) and in sub-daily runs its steps
// hhvaroute(:, ih_tran, :). Writes: vartran(:, inum3), varoute(:, ih_tran)
// and its steps, rchdy, rchhr and rchmono of a source reach, res_vol of a
// source reservoir.
//
// deliver_transfers hands what waits in vartran(:, n) to the inflow
// location of reach or reservoir n: its day and, in sub-daily runs, its
// steps, evenly.
//
// structure reads: location inum1 (day and steps), rnum1, ievent, nstep,
// mvaro. Writes: location ihout (day and steps).
#include "network/transfer.h"

#include <algorithm>
#include <array>

#include "channel/rtout.h"
#include "channel/water_quality.h"
#include "network/hydrograph_ops.h"
#include "state/parm.h"

namespace zelk {

namespace {

constexpr float kSecondsPerDay = 86400.0f;
constexpr float kNoFlow = 1.0e-6f;  // m3/s: a reach outflow at or below it moves no loads
constexpr int kFromReservoir = 2;

// The reach's published outflows that a transfer cuts (rchdy slots): flow,
// sediment, organic N, organic P, nitrate, ammonia, nitrite, mineral P,
// chlorophyll a, CBOD, oxygen, soluble and sorbed pesticide, bacteria,
// metals 1-3.
constexpr std::array<int, 18> kOutflowSlots = {2, 6, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 38, 39, 40, 41, 42};

// The month-sum slot of rchmono that sums daily slot d of rchdy.
constexpr int period_slot(int d) {
    for (std::size_t s = 0; s < kReachPeriodFrom.size(); ++s)
        if (kReachPeriodFrom[s] == d) return static_cast<int>(s) + 1;
    return 0;
}

constexpr std::array<int, 18> outflow_period_slots() {
    std::array<int, 18> out{};
    for (std::size_t n = 0; n < kOutflowSlots.size(); ++n) out[n] = period_slot(kOutflowSlots[n]);
    return out;
}

constexpr std::array<int, 18> kOutflowPeriodSlots = outflow_period_slots();
constexpr bool all_summed() {
    for (int s : kOutflowPeriodSlots)
        if (s == 0) return false;
    return true;
}
static_assert(all_summed(), "every outflow the transfer cuts has a month sum");

// Months b .. e, or over the year end when b is not before e.
bool active(int b, int e, int m) { return b < e ? (m >= b && m <= e) : (m <= e || m >= b); }

// Water the rule moves out of `available` m3: a share, all above a minimum
// that stays, or at most an amount; never more than is there.
float amount(int rule, float available, float r) {
    float t = 0.0f;
    switch (rule) {
        case 1: t = available * r; break;
        case 2: t = std::max(0.0f, available - r); break;
        case 3: t = std::min(available, r); break;
        default: break;
    }
    return std::min(t, available);
}

// Sub-daily runs: the steps of location l, which the reaches and
// reservoirs downstream route, and the source reach's step rows keep the
// share `kept` of their water and loads, as the day does.
void cut_steps(Parm& p, int src, int l, float kept) {
    for (int s = 1; s <= p.nstep; ++s)
        for (int k = 2; k <= p.mvaro; ++k) p.hhvaroute(k, l, s) *= kept;
    if (src > p.rchhr.extent(2)) return;
    for (int s = 1; s <= std::min(p.nstep, static_cast<int>(p.rchhr.extent(3))); ++s) {
        p.rchhr(2, src, s) *= kept;  // flow out
        p.rchhr(6, src, s) *= kept;  // sediment out
    }
}

}  // namespace

void deliver_transfers(Parm& p, int n, int in) {
    for (int k = 2; k <= p.mvaro; ++k) {
        const float v = p.vartran(k, n);
        p.varoute(k, in) += v;
        if (p.ievent > 0 && p.nstep > 0) {
            // The steps share the loads; the bacteria, concentrations in the
            // steps as in the day, change in each step as in the day.
            const float per_step = bacteria_slot(k) ? v : v / static_cast<float>(p.nstep);
            for (int s = 1; s <= p.nstep; ++s) p.hhvaroute(k, in, s) += per_step;
        }
        p.vartran(k, n) = 0.0f;
    }
}

void transfer(Parm& p) {
    const int t = p.inum5;
    if (!active(p.mo_transb(t), p.mo_transe(t), p.i_mo)) return;
    const int src = p.inum1;
    const int dst = p.inum3;
    const bool from_reservoir = p.ihout == kFromReservoir;

    const float available = from_reservoir ? p.res_vol(src) : kSecondsPerDay * p.rchdy(2, src);
    if (!(available > 0.0f)) return;
    const float moved = amount(p.inum4, available, p.rnum1);
    if (!(moved > 0.0f)) return;

    // A reservoir gives up stored water; its outflow of the day and the
    // loads it keeps in store stay as they are.
    if (from_reservoir) {
        p.res_vol(src) -= moved;
        p.vartran(2, dst) += moved;
        return;
    }

    // A reach: the water comes out of its output location (as far as it
    // holds it), the loads by the share of the reach's outflow moved.
    const int l = p.ih_tran(t);
    const float w = p.varoute(2, l);
    const float taken = std::min(moved, std::max(0.0f, w));
    p.varoute(2, l) = moved <= w ? w - moved : 0.0f;
    const float q = p.rchdy(2, src);
    const float kept = q > kNoFlow ? std::clamp(1.0f - taken / (kSecondsPerDay * q), 0.0f, 1.0f) : 0.0f;
    const float share = 1.0f - kept;

    for (std::size_t n = 0; n < kOutflowSlots.size(); ++n) {
        float& day = p.rchdy(kOutflowSlots[n], src);
        p.rchmono(kOutflowPeriodSlots[n], src) -= share * day;
        day *= kept;
    }
    for (int k = 3; k <= p.mvaro; ++k) {
        const float load = p.varoute(k, l);
        p.varoute(k, l) = kept * load;
        p.vartran(k, dst) += share * load;
    }
    p.vartran(2, dst) += taken;
    if (p.ievent > 0) cut_steps(p, src, l, kept);
}

void structure(Parm& p) {
    const int in = p.inum1;
    const int out = p.ihout;
    for (int k = 1; k <= p.mvaro; ++k) p.varoute(k, out) = p.varoute(k, in);
    const float r = std::max(1.0f, p.rnum1);

    // Oxygen below (kg) of w m3 at t deg C carrying o kg above.
    const auto aerated = [r](float w, float t, float o) {
        const float cs = oxygen_saturation(t);
        const float c = o * 1000.0f / w;
        return w * std::max(0.0f, cs - (cs - c) / r) / 1000.0f;
    };

    const float w = p.varoute(2, in);
    p.varoute(17, out) = w > 0.001f ? aerated(w, p.varoute(1, in), p.varoute(17, in)) : 0.0f;

    if (p.ievent > 0) {
        for (int s = 1; s <= p.nstep; ++s) {
            for (int k = 1; k <= p.mvaro; ++k) p.hhvaroute(k, out, s) = p.hhvaroute(k, in, s);
            const float ws = p.hhvaroute(2, in, s);
            if (ws > 1.0e-4f) p.hhvaroute(17, out, s) = aerated(ws, p.hhvaroute(1, in, s), p.hhvaroute(17, in, s));
        }
    }
}

}  // namespace zelk
