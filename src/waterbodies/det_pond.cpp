// Detention pond at a reach outlet, step by step.
//
// Reads:  the pond of reach n = inum1: dtp_imo, dtp_iyr, dtp_evrsv,
//         dtp_lwratio, dtp_numweir, dtp_numstage, dtp_stagdis, dtp_reltype,
//         dtp_intcept, dtp_expont, dtp_coef1..3, dtp_totwrwid and the stage
//         tables dtp_weirtype, dtp_cdis, dtp_addon, dtp_wrwid, dtp_diaweir,
//         dtp_depweir (m); ch_s(2, n) (m/m), ch_k(2, n) (mm/h);
//         sub_subp_dt(n, k) (mm), sub_pet(n) (mm); idt, nstep, iyr, i_mo;
//         hhvaroute(2..3, ihout, k) (m3, t).
// Writes: hhvaroute(2..3, ihout, k), dtp_ivol(n) (m3), dtp_ised(n) (t); for
//         circular stages dtp_depweir and dtp_wrwid.
//
// The pond is a wedge of water behind the outlet: at depth h the volume is
// h^3 / (3 S^2 r) and the water reaches h / S upstream. The outflow of a
// step comes from the depth at its start; the step's inflow, the rain on
// the surface, evaporation (the day's over its steps) and seepage through
// the wetted bed enter the balance after it. Solids leave at the pond's
// concentration and what does not leave stays for the next step and day.
#include <algorithm>
#include <cmath>

#include "state/parm.h"
#include "waterbodies/outlet_ponds.h"
#include "waterbodies/practice_steps.h"

namespace zelk {

namespace {

constexpr float kWeirCoef = 110.4f;        // 1.84 x 60: weir flow per minute and unit width
constexpr float kOrificeCoef = 28.274311f; // 0.6 x pi / 4 x 60: orifice flow per minute

struct Shape {
    float ratio = 0.0f;  // length-width ratio
    float slope = 0.0f;  // channel slope
    float depth(float v) const { return v > 0.0f ? std::pow(3.0f * ratio * v * slope * slope, 0.33333f) : 0.0f; }
    float volume(float h) const { return h * h * h / (3.0f * slope * slope * ratio); }
};

// Flow through the stages of weirs and orifices at depth h (m3 per step),
// never taking the water below the first stage.
float stage_flow(Parm& p, int n, float h, float v, const Shape& sh) {
    const float idt = static_cast<float>(p.idt);
    const float num = static_cast<float>(p.dtp_numweir(n));
    const int room = static_cast<int>(p.dtp_addon.extent(2));
    const int stages = std::clamp(p.dtp_numstage(n), 0, room);
    float q = 0.0f;
    for (int j = 1; j <= stages; ++j) {
        const float c = p.dtp_cdis(n, j);
        const float a = p.dtp_addon(n, j);
        if (p.dtp_weirtype(n, j) == 2) {
            const float d = p.dtp_diaweir(n, j);
            p.dtp_depweir(n, j) = a + d;
            if (h > a + d) {
                // Submerged orifice: the head is the depth above its centre.
                q += c * kOrificeCoef * idt * num * d * d * std::sqrt(19.6f * (h - a - 0.5f * d));
                continue;
            }
            // Part-full orifice: a weir 0.667 of the diameter wide.
            p.dtp_wrwid(n, j) = 0.667f * d;
        }
        const float head = std::max(h - a, 0.0f);
        q += c * kWeirCoef * idt * num * p.dtp_wrwid(n, j) * head * std::sqrt(head);
    }
    q = std::min(q, std::max(v - sh.volume(p.dtp_addon(n, 1)), 0.0f));

    // An emergency weir over the outlet, when the stage entry after the last
    // stage is one.
    const int m = stages + 1;
    if (m <= room && p.dtp_weirtype(n, m) == 1) {
        const float he = h - p.dtp_addon(n, 1) - p.dtp_depweir(n, 1);
        if (he > 0.0f) q += p.dtp_totwrwid(n) * kWeirCoef * idt * p.dtp_cdis(n, m) * he * std::sqrt(he);
    }
    return q;
}

// Flow by the stage-discharge relation at depth h, m3 per step; a relation
// that gives less than 0 releases nothing.
float rating_flow(const Parm& p, int n, float h) {
    const float rate = practice::rating_rate(p.dtp_reltype(n), p.dtp_coef1(n), p.dtp_coef2(n), p.dtp_coef3(n),
                                             p.dtp_expont(n), p.dtp_intcept(n), h);  // m3/s
    return std::max(0.0f, rate * 60.0f * static_cast<float>(p.idt));
}

}  // namespace

void det_pond(Parm& p) {
    const int n = p.inum1;
    const int loc = p.ihout;
    if (p.iyr < p.dtp_iyr(n) || (p.iyr == p.dtp_iyr(n) && p.i_mo < p.dtp_imo(n))) return;
    Shape sh;
    sh.ratio = p.dtp_lwratio(n);
    sh.slope = p.ch_s(2, n);
    // The ratio is refused at start-up and the slope kept positive by the
    // reach reader: a pond without shape does nothing.
    if (!(sh.ratio > 0.0f) || !(sh.slope > 0.0f)) return;

    const float idt = static_cast<float>(p.idt);
    const float steps = static_cast<float>(std::max(1, p.nstep));
    const float evap = p.dtp_evrsv(n) * 10.0f * p.sub_pet(n) / steps;  // m3 per ha of surface per step
    float v = p.dtp_ivol(n);
    float held = p.dtp_ised(n);  // solids in the pond, t

    for (int k = 1; k <= p.nstep; ++k) {
        const float qin = p.hhvaroute(2, loc, k);
        const float sin = p.hhvaroute(3, loc, k);
        const float h = sh.depth(v);
        float q = 0.0f;
        if (p.dtp_stagdis(n) == 0) {
            q = stage_flow(p, n, h, v, sh);
        } else if (p.dtp_stagdis(n) == 1) {
            q = rating_flow(p, n, h);
        }

        float out = 0.0f;  // solids leaving, t
        if (q > v) {
            // The outflow empties the pond, with all its solids; the step's
            // inflow is what it holds next.
            q = v;
            out = held;
            held = sin;
            v = std::max(0.0f, qin);
        } else {
            const float l = h / sh.slope;                                         // m upstream
            const float surface = 2.0f * l * l / (3.0f * sh.ratio) / 10000.0f;    // ha
            const float wetted = (4.0f * sh.ratio * h * h / 3.0f + l / sh.ratio) / 10000.0f;  // ha
            const float seep = p.ch_k(2, n) * 10.0f * idt * wetted / 60.0f;
            const float rain = p.sub_subp_dt(n, k) * 10.0f * surface;
            const float ev = evap * surface;
            const float avail = v + qin - q + rain;
            v = avail - (seep + ev) * practice::loss_share(seep + ev, avail);
            v = std::max(0.0f, v);
            const float cs = v > 1.0e-6f ? held / v : 0.0f;
            out = std::min(cs * q, held + sin);
            held += sin - out;
        }
        p.hhvaroute(2, loc, k) = std::max(q, 0.0f);
        p.hhvaroute(3, loc, k) = std::max(out, 0.0f);
    }
    p.dtp_ivol(n) = v;
    p.dtp_ised(n) = held;
}

}  // namespace zelk
