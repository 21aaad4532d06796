// Publication of a reach-day.
//
// Reads: inum1 (reach j), inum2, ihout, rnum1, ievent, nstep, idt (min),
// iprint, varoute(:, inum2), hhvaroute(:, inum2, :); the flow results rtwtr,
// rtevp, rttlc (m3) and per step hrtwtr, hrtevp, hrttlc (m3); the sediment
// results sedrch, rch_san .. rch_gra (t), hsedyld (t), ch_orgn(j),
// ch_orgp(j) (kg, daily runs only); the reach concentrations organicn,
// organicp, nitraten, disolvp, chlora, ammonian, nitriten, rch_cbod,
// rch_dox (mg/L), wattemp (deg C), rch_bactp, rch_bactlp, and per step
// horgn .. hdisox, hsolpst, hsorpst, hbactp, hbactlp; the pesticide results
// solpesto, sorpesto (mg/m3), reactw, volatpst, setlpst, resuspst, difus,
// reactb, bury (mg);
// ch_w(2, j) (m), ch_l2(j) (km), sedpst_act(j) (m), sedpst_conc(j)
// (mg/m3), ch_eqn(j), setnan.
// Writes: varoute(:, ihout), hhvaroute(:, ihout, :), rchdy(1..54, 60; j),
// rchhr(1..7, j, :), rchmono(:, j), countnan(j).
//
// The "in" values of the daily record are what the reach routed: the day
// of the inflow location, or in sub-daily runs the sums of its steps.
#include "channel/rtout.h"

#include <algorithm>
#include <cmath>

#include "channel/section.h"
#include "state/parm.h"
#include "support/fp_traps.h"

namespace zelk {

namespace {

// In/out pairs of the constituents in the daily record: the slot of the "in"
// value (the "out" value follows it) and the store slot both come from.
constexpr int kPairs[][2] = {{8, 4},   {10, 5},  {12, 6},  {14, 14}, {16, 15}, {18, 7},
                             {20, 13}, {22, 16}, {24, 17}, {26, 11}, {28, 12}};

// Sub-daily runs: the output location of every step and, in the day's
// location, the sums of the step loads (slots 4 to 7 and 11 to 17). The
// sub-daily channel methods release no organic N and P of eroded channel
// material: nothing is added for it.
void publish_steps(Parm& p, int j, float c) {
    const int in = p.inum2;
    const int out = p.ihout;

    for (int s = 4; s <= 17; ++s) p.varoute(s, out) = 0.0f;
    for (int k = 1; k <= p.nstep; ++k) {
        const float m = p.hrtwtr(k);
        const float kg = m / 1000.0f;  // mg/L times m3 / 1000 = kg
        p.hhvaroute(1, out, k) = 0.0f;
        p.hhvaroute(2, out, k) = m;
        p.hhvaroute(3, out, k) = p.hsedyld(k);
        p.hhvaroute(4, out, k) = p.horgn(k) * kg;
        p.hhvaroute(5, out, k) = p.horgp(k) * kg;
        p.hhvaroute(6, out, k) = p.hno3(k) * kg;
        p.hhvaroute(7, out, k) = p.hsolp(k) * kg;
        p.hhvaroute(8, out, k) = 0.0f;
        p.hhvaroute(9, out, k) = 0.0f;
        p.hhvaroute(10, out, k) = 0.0f;
        p.hhvaroute(11, out, k) = p.hsolpst(k) * m;
        p.hhvaroute(12, out, k) = p.hsorpst(k) * m;
        p.hhvaroute(13, out, k) = p.hchla(k) * kg;
        p.hhvaroute(14, out, k) = p.hnh4(k) * kg;
        p.hhvaroute(15, out, k) = p.hno2(k) * kg;
        p.hhvaroute(16, out, k) = p.hbod(k) * kg;
        p.hhvaroute(17, out, k) = p.hdisox(k) * kg;
        p.hhvaroute(18, out, k) = p.hbactp(k);
        p.hhvaroute(19, out, k) = p.hbactlp(k);
        for (int s = 20; s <= 22; ++s) p.hhvaroute(s, out, k) = p.hhvaroute(s, in, k) * c;
        for (int s = 23; s <= p.mvaro; ++s) p.hhvaroute(s, out, k) = 0.0f;

        for (int s = 4; s <= 7; ++s) p.varoute(s, out) += p.hhvaroute(s, out, k);
        for (int s = 11; s <= 17; ++s) p.varoute(s, out) += p.hhvaroute(s, out, k);
    }

    // Sub-daily reach rows of the first sub-daily mode.
    if (p.ievent == 1 && p.iprint == 3) {
        const float dt = 60.0f * static_cast<float>(p.idt);  // s
        for (int k = 1; k <= p.nstep; ++k) {
            p.rchhr(1, j, k) = p.hhvaroute(2, in, k) * c / dt;
            p.rchhr(2, j, k) = p.hrtwtr(k) / dt;
            p.rchhr(3, j, k) = p.hrtevp(k) / dt;
            p.rchhr(4, j, k) = p.hrttlc(k) / dt;
            p.rchhr(5, j, k) = p.hhvaroute(3, in, k) * c;
            p.rchhr(6, j, k) = p.hsedyld(k);
            p.rchhr(7, j, k) = p.hrtwtr(k) > 0.01f ? p.hsedyld(k) / p.hrtwtr(k) * 1.0e6f : 0.0f;
        }
    }
}

// What the reach took in of store slot `slot` today: the inflow location's
// day, or in sub-daily runs the sum of its steps, which the sub-daily
// methods route.
float inflow(const Parm& p, int slot) {
    const int in = p.inum2;
    if (p.ievent == 0) return p.varoute(slot, in);
    float sum = 0.0f;
    for (int k = 1; k <= p.nstep; ++k) sum += p.hhvaroute(slot, in, k);
    return sum;
}

// The daily record of reach j: slots 1 to 54 (55 to 59 come from the
// sediment methods; 60 is the temperature rule). The "in" values are what
// the reach routed.
void daily_record(Parm& p, int j, float c) {
    const int in = p.inum2;
    const int out = p.ihout;

    p.rchdy(1, j) = inflow(p, 2) * c / kSecondsPerDay;
    p.rchdy(2, j) = p.rtwtr / kSecondsPerDay;
    p.rchdy(3, j) = p.rtevp / kSecondsPerDay;
    p.rchdy(4, j) = p.rttlc / kSecondsPerDay;
    const float sed_in = inflow(p, 3) * c;
    p.rchdy(5, j) = sed_in;
    p.rchdy(6, j) = p.sedrch;
    const float conc = p.rtwtr > 0.01f ? p.sedrch / p.rtwtr * 1.0e6f : 0.0f;
    p.rchdy(7, j) = std::min(conc, 200000.0f);

    for (const auto& pr : kPairs) {
        p.rchdy(pr[0], j) = inflow(p, pr[1]) * c;
        p.rchdy(pr[0] + 1, j) = p.varoute(pr[1], out);
    }

    p.rchdy(30, j) = p.reactw;
    p.rchdy(31, j) = p.volatpst;
    p.rchdy(32, j) = p.setlpst;
    p.rchdy(33, j) = p.resuspst;
    p.rchdy(34, j) = -p.difus;
    p.rchdy(35, j) = p.reactb;
    p.rchdy(36, j) = p.bury;
    p.rchdy(37, j) = 1000.0f * p.ch_w(2, j) * p.ch_l2(j) * p.sedpst_act(j) * p.sedpst_conc(j);
    p.rchdy(38, j) = p.varoute(18, out);
    p.rchdy(39, j) = p.varoute(19, out);
    for (int s = 0; s < 3; ++s) p.rchdy(40 + s, j) = p.varoute(20 + s, out);

    if (p.ch_eqn(j) != 0 && p.ievent == 0) {
        const float outs[6] = {p.rch_san, p.rch_sil, p.rch_cla, p.rch_sag, p.rch_lag, p.rch_gra};
        for (int s = 0; s < 6; ++s) {
            p.rchdy(43 + 2 * s, j) = p.varoute(23 + s, in) * c;
            p.rchdy(44 + 2 * s, j) = outs[s];
        }
    } else {
        // The whole load travels as silt (in sub-daily runs by every
        // method: the steps carry no particle classes).
        for (int s = 43; s <= 54; ++s) p.rchdy(s, j) = 0.0f;
        p.rchdy(45, j) = sed_in;
        p.rchdy(46, j) = p.sedrch;
    }
}

}  // namespace

void rtout(Parm& p) {
    const int j = p.inum1;
    const int in = p.inum2;
    const int out = p.ihout;
    const float c = 1.0f - p.rnum1;

    // Output location of the day.
    p.varoute(1, out) = p.wattemp(j);
    p.varoute(2, out) = p.rtwtr;
    p.varoute(3, out) = p.sedrch;
    p.varoute(8, out) = 0.0f;
    p.varoute(9, out) = 0.0f;
    p.varoute(10, out) = 0.0f;
    p.varoute(18, out) = p.rch_bactp(j);
    p.varoute(19, out) = p.rch_bactlp(j);
    for (int s = 20; s <= 22; ++s) p.varoute(s, out) = p.varoute(s, in) * c;  // metals pass unchanged
    p.varoute(23, out) = p.rch_san;
    p.varoute(24, out) = p.rch_sil;
    p.varoute(25, out) = p.rch_cla;
    p.varoute(26, out) = p.rch_sag;
    p.varoute(27, out) = p.rch_lag;
    p.varoute(28, out) = p.rch_gra;
    for (int s = 29; s <= p.mvaro; ++s) p.varoute(s, out) = 0.0f;

    if (p.ievent == 0) {
        const float kg = p.rtwtr / 1000.0f;  // mg/L times m3 / 1000 = kg
        p.varoute(4, out) = p.organicn(j) * kg + p.ch_orgn(j);
        p.varoute(5, out) = p.organicp(j) * kg + p.ch_orgp(j);
        p.varoute(6, out) = p.nitraten(j) * kg;
        p.varoute(7, out) = p.disolvp(j) * kg;
        p.varoute(11, out) = p.solpesto * p.rtwtr;
        p.varoute(12, out) = p.sorpesto * p.rtwtr;
        p.varoute(13, out) = p.chlora(j) * kg;
        p.varoute(14, out) = p.ammonian(j) * kg;
        p.varoute(15, out) = p.nitriten(j) * kg;
        p.varoute(16, out) = p.rch_cbod(j) * kg;
        p.varoute(17, out) = p.rch_dox(j) * kg;
    } else {
        publish_steps(p, j, c);
    }

    daily_record(p, j, c);

    // A nearly dry reach (below 0.001 m3/s) has no outflow temperature.
    if (p.rchdy(2, j) < 0.001f) {
        FpTrapsOff no_traps;
        p.rchdy(60, j) = std::sqrt(p.setnan);
        p.countnan(j) += 1;
    } else {
        p.rchdy(60, j) = p.varoute(1, out);
    }

    for (int s = 1; s <= static_cast<int>(kReachPeriodFrom.size()); ++s) {
        const int from = kReachPeriodFrom[static_cast<std::size_t>(s - 1)];
        if (from == 0) continue;
        const float v = p.rchdy(from, j);
        if (s == 60 && std::isnan(v)) continue;
        p.rchmono(s, j) += v;
    }
}

}  // namespace zelk
