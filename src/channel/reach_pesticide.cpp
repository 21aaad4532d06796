// The routed pesticide in the reach: water column and active bed layer.
//
// Reads: inum1 (reach r), inum2, rnum1; varoute(2, 11, 12; inum2) (m3, mg,
// mg) or per step hhvaroute(2, 11, 12; inum2, step); rchwtr, rtwtr (m3),
// sedrch (t), rchdep (m); per step hrchwtr, hrtwtr (m3), hdepth (m); idt
// (min), nstep; ch_w(2, r) (m), ch_l2(r) (km); the reach's pesticide
// parameters chpst_koc (m3/g), chpst_rea, sedpst_rea (1/day), chpst_vol,
// chpst_stl, chpst_rsp, chpst_mix, sedpst_bry (m/day), sedpst_act (m);
// pest_sol (mg/m3).
// Changes: chpst_conc(r), sedpst_conc(r) (mg/m3). Writes: reactw, volatpst,
// setlpst, resuspst, difus, bury, reactb (mg); solpesto, sorpesto (mg/m3)
// or per step hsolpst, hsorpst (mg/m3).
#include "channel/reach_pesticide.h"

#include <algorithm>
#include <cmath>

#include "channel/section.h"
#include "state/parm.h"

namespace zelk {

namespace {

constexpr float kEmpty = 0.000001f;          // mg of pesticide, m3 of water
constexpr float kDayFlowing = 0.002f;        // m3/s of mean outflow that carries pesticide
constexpr float kStepFlowing = 0.01f;        // m3/s in a sub-daily step
constexpr float kStepOutflow = 0.001f;       // m3 of a step's outflow below which none leaves
constexpr float kShallowest = 0.1f;          // m: the least depth the rates act over
constexpr float kHoursPerDay = 24.0f;

// Pesticide of the reach in the water column and in the bed, mg.
struct Pools {
    float w;
    float b;
    bool bed;  // the reach has an active bed layer

    // Moves x from the water column to the bed (none without a bed).
    void to_bed(float x) {
        if (!bed) return;
        w -= x;
        b += x;
    }
};

// Volume of the active bed layer of reach r, m3; 0 when the reach has no
// width, length or active depth.
float bed_volume(const Parm& p, int r) {
    const float w = p.ch_w(2, r);
    const float km = p.ch_l2(r);
    const float act = p.sedpst_act(r);
    if (!(w > 0.0f) || !(km > 0.0f) || !(act > 0.0f)) return 0.0f;
    return w * km * 1000.0f * act;
}

// Soluble share of the water column's pesticide: all of it with no inflow
// pesticide, the inflow's soluble share with no partition coefficient, else
// 1 / (sorbing + 1).
float soluble_share(float s_in, float p_in, float koc, float sorbing) {
    if (p_in <= kEmpty) return 1.0f;
    if (koc <= 0.0f) return s_in / p_in;
    return 1.0f / (sorbing + 1.0f);
}

// How the processes of one call act: over the depth `depth` (m, the hours
// of the day already folded in for a step), for the `parts`-th part of a
// day (1 daily, 24 per step), with the daily form's exponential decay and
// phase-limited volatilisation and settling, or the step form's.
struct Period {
    float depth;
    float parts;
    bool daily;
};

// Diffusion between the bed's pore water and the water column, positive
// from the bed; never more than the giving side holds.
float diffuse(Pools& m, float difus) {
    if (difus <= 0.0f) {
        difus = std::max(difus, -m.w);
    } else {
        difus = std::min(difus, m.b);
    }
    m.b -= difus;
    m.w += difus;
    return difus;
}

// The water-column processes and the exchange with the bed.
void water_column(Parm& p, int r, Pools& m, float fs, const Period& t) {
    const float fp = 1.0f - fs;
    const float d = t.depth;

    p.reactw = t.daily ? m.w - std::exp(-p.chpst_rea(r)) * m.w
                       : std::min(p.chpst_rea(r) * m.w / kHoursPerDay, m.w);
    m.w -= p.reactw;

    p.volatpst = std::min(p.chpst_vol(r) * fs * m.w / d, t.daily ? fs * m.w : m.w);
    m.w -= p.volatpst;

    if (!m.bed) return;
    p.setlpst = std::min(p.chpst_stl(r) * fp * m.w / d, t.daily ? fp * m.w : m.w);
    m.w -= p.setlpst;
    m.b += p.setlpst;

    p.resuspst = std::min(p.chpst_rsp(r) * m.b / d, m.b);
    m.b -= p.resuspst;
    m.w += p.resuspst;

    p.difus = diffuse(m, p.chpst_mix(r) * (m.b / (p.chpst_koc(r) + 0.5f) - fs * m.w) / d);

    p.bury = std::min(p.sedpst_bry(r) * m.b / (p.sedpst_act(r) * t.parts), m.b);
    m.b -= p.bury;
}

// Dissolved pesticide above the solubility of the water q (m3) settles out.
void cap_solubility(const Parm& p, Pools& m, float fs, float q) {
    const float excess = fs * m.w - p.pest_sol * q;
    if (excess > 0.0f) m.to_bed(excess);
}

void bed_decay(Parm& p, int r, Pools& m, float parts) {
    p.reactb = std::min(p.sedpst_rea(r) * m.b / parts, m.b);
    m.b -= p.reactb;
}

// The new concentrations of reach r from the pools, with v the water (m3)
// they are mixed in; no water leaves the pesticide to the bed.
void store(Parm& p, int r, Pools& m, float v, float vb) {
    if (v <= kEmpty) {
        p.chpst_conc(r) = 0.0f;
        m.to_bed(m.w);
    } else {
        p.chpst_conc(r) = m.w / v;
    }
    if (m.bed) p.sedpst_conc(r) = m.b / vb;
}

void empty_reach(Parm& p, int r) {
    p.chpst_conc(r) = 0.0f;
    p.sedpst_conc(r) = 0.0f;
}

}  // namespace

void rtpest(Parm& p) {
    const int r = p.inum1;
    const int in = p.inum2;
    const float c = 1.0f - p.rnum1;
    const float w_in = p.varoute(2, in) * c;
    const float s_in = p.varoute(11, in) * c;
    const float p_in = s_in + p.varoute(12, in) * c;

    const float vb = bed_volume(p, r);
    Pools m{p.chpst_conc(r) * p.rchwtr + p_in, p.sedpst_conc(r) * vb, vb > 0.0f};
    if (m.w + m.b < kEmpty) {
        empty_reach(p, r);
        return;
    }

    float fs = 0.0f;
    const bool flowing = p.rtwtr / kSecondsPerDay > kDayFlowing;
    if (!flowing) {
        // Standing water leaves its pesticide to the bed.
        m.to_bed(m.w);
    } else {
        const float koc = p.chpst_koc(r);
        fs = soluble_share(s_in, p_in, koc, p.sedrch / p.rtwtr * 1.0e6f * koc);
        water_column(p, r, m, fs, Period{std::max(kShallowest, p.rchdep), 1.0f, true});
        cap_solubility(p, m, fs, p.rchwtr + w_in);
    }
    bed_decay(p, r, m, 1.0f);
    store(p, r, m, p.rchwtr + w_in, vb);

    if (flowing) {
        p.solpesto = fs * p.chpst_conc(r);
        p.sorpesto = (1.0f - fs) * p.chpst_conc(r);
    } else {
        p.solpesto = 0.0f;
        p.sorpesto = 0.0f;
    }
}

void rthpest(Parm& p) {
    const int r = p.inum1;
    const int in = p.inum2;
    const float c = 1.0f - p.rnum1;
    const float vb = bed_volume(p, r);
    const float dt = 60.0f * static_cast<float>(p.idt);  // s per step

    float fs = 0.0f;
    float fp = 0.0f;
    for (int s = 1; s <= p.nstep; ++s) {
        const float w_in = p.hhvaroute(2, in, s) * c;
        const float s_in = p.hhvaroute(11, in, s) * c;
        const float p_in = s_in + p.hhvaroute(12, in, s) * c;

        Pools m{p.chpst_conc(r) * p.hrchwtr(s) + p_in, p.sedpst_conc(r) * vb, vb > 0.0f};
        // An empty reach ends the day: the later steps carry nothing.
        if (m.w + m.b < kEmpty) {
            empty_reach(p, r);
            return;
        }

        if (!(dt > 0.0f) || p.hrtwtr(s) / dt <= kStepFlowing) {
            m.to_bed(m.w);  // the shares stay those of the last flowing step
        } else {
            fs = soluble_share(s_in, p_in, p.chpst_koc(r), p.chpst_koc(r));
            fp = 1.0f - fs;
            const float d24 = std::max(kShallowest, p.hdepth(s)) * kHoursPerDay;
            water_column(p, r, m, fs, Period{d24, kHoursPerDay, false});
            cap_solubility(p, m, fs, p.rchwtr + w_in);
        }
        bed_decay(p, r, m, kHoursPerDay);
        store(p, r, m, w_in + p.hrchwtr(s), vb);

        if (p.hrtwtr(s) <= kStepOutflow) {
            p.hsorpst(s) = 0.0f;
            p.hsolpst(s) = 0.0f;
        } else {
            p.hsorpst(s) = fp * p.chpst_conc(r);
            p.hsolpst(s) = fs * p.chpst_conc(r);
        }
    }
}

}  // namespace zelk
