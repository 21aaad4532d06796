// Flow cross-sections of a reach, shared by the routing methods.
//
// Reads: phi(1, j) bankfull area (m2), phi(6, j) bottom width (m),
// chside(j), ch_d(j) (m), ch_w(2, j) (m), ch_n(2, j), ch_s(2, j), ch_l2(j)
// (km), ch_k(2, j) (mm/h), evrch, pet_day (mm).
#include "channel/section.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "channel/hydraulics.h"
#include "state/parm.h"
#include "support/fatal.h"

namespace zelk {

bool has_section(const Parm& p, int j) {
    return p.phi(1, j) > 0.0f && p.ch_n(2, j) > 0.0f && p.ch_s(2, j) > 0.0f && p.ch_l2(j) > 0.0f;
}

float top_width(const Parm& p, int j, float depth) {
    if (depth <= p.ch_d(j)) return p.phi(6, j) + 2.0f * depth * p.chside(j);
    return 5.0f * p.ch_w(2, j) + 8.0f * (depth - p.ch_d(j));
}

namespace {

// Manning flow and wetted perimeter of the channel section at depth d.
struct Trial {
    float q;
    float area;
    float perimeter;
};

Trial in_channel(const Parm& p, int j, float bank, float d) {
    const float b = p.phi(6, j);
    const float area = (p.chside(j) * d + b) * d;
    const float per = b + 2.0f * d * bank;
    return {qman(area, area / per, p.ch_n(2, j), p.ch_s(2, j)), area, per};
}

Trial on_floodplain(const Parm& p, int j, float bankfull_per, float add) {
    const float w = p.ch_w(2, j);
    const float area = p.phi(1, j) + (4.0f * add + 5.0f * w) * add;
    const float per = bankfull_per + 4.0f * w + 2.0f * add * kFloodBank;
    return {qman(area, area / per, p.ch_n(2, j), p.ch_s(2, j)), area, per};
}

// The searches go up in steps of 1 cm: no flow needs a depth of more than
// kMostSteps of them in the channel or above its banks.
constexpr int kMostSteps = 100000;  // 1000 m

// A value of the reach file that shapes the channel, with its line: the
// value in use, and the one read where channel downcutting (ideg 1) has
// changed it since.
std::string reach_value(const Parm& p, const char* name, float now, int line, float as_read) {
    std::string s = std::string(name) + " " + shown_value(now) + " (line " + std::to_string(line);
    if (p.ideg == 1 && now != as_read) s += ", which gave " + shown_value(as_read) + " before channel downcutting";
    return s + ")";
}

// Ends the run on a flow `rate` that no depth `where` carries; `most` is
// what the channel carries at the deepest depth tried. Either the values
// that decide the channel's capacity or the flow from upstream are out of
// range: the message names the reach file with those values and lines.
[[noreturn]] void no_depth(const Parm& p, int j, float rate, const char* where, float most) {
    const std::string m = object_name(p, ObjectKind::reach, j) + ": no depth " + where + " up to " +
                          std::to_string(kMostSteps / 100) + " m carries the day's flow of " + shown_value(rate) +
                          " m3/s; at that depth the channel carries " + shown_value(most) + " m3/s";
    const std::string file = object_file(p, ObjectKind::reach, j);
    if (file.empty()) {
        fatal(m + ": an input value that is zero or out of range has made that flow or this channel; check the "
                  "files of the objects upstream of the reach, " +
              files_to_check(p, ObjectKind::reach, j));
    }
    const std::string values = reach_value(p, "CH_W2", p.ch_w(2, j), 2, p.ch_wi(j)) + ", " +
                               reach_value(p, "CH_D", p.ch_d(j), 3, p.ch_di(j)) + ", " +
                               reach_value(p, "CH_S2", p.ch_s(2, j), 4, p.ch_si(j)) + ", " +
                               reach_value(p, "CH_N2", p.ch_n(2, j), 6, p.ch_n(2, j)) + ", " +
                               reach_value(p, "CHSIDE", p.chside(j), 15, p.chside(j));
    fatal(m + ", with the values of reach file \"" + file + "\": " + values +
          "; a value of that file, or an input value upstream of the reach, is zero or out of range: check \"" +
          file + "\", the files of the objects upstream of the reach and the basin-wide files: " +
          basin_wide_files(p));
}

}  // namespace

FlowSection depth_search(const Parm& p, int j, float rate) {
    const float bank = std::sqrt(1.0f + p.chside(j) * p.chside(j));
    const float bankfull_per = p.phi(6, j) + 2.0f * p.ch_d(j) * bank;
    const float cap = qman(p.phi(1, j), p.phi(1, j) / bankfull_per, p.ch_n(2, j), p.ch_s(2, j));

    FlowSection s;
    if (rate <= cap) {
        // Within the banks the Manning flow grows with depth, so the
        // smallest step k (depth 0.01 k) that carries the rate is found by
        // doubling and halving instead of one evaluation per centimetre.
        int hi = 1;
        Trial t = in_channel(p, j, bank, 0.01f);
        int lo = 0;
        while (t.q < rate) {
            if (hi >= kMostSteps) {
                no_depth(p, j, rate, "in the channel",
                         in_channel(p, j, bank, 0.01f * static_cast<float>(kMostSteps)).q);
            }
            lo = hi;
            hi *= 2;
            t = in_channel(p, j, bank, 0.01f * static_cast<float>(hi));
        }
        Trial best = t;
        while (hi - lo > 1) {
            const int mid = lo + (hi - lo) / 2;
            const Trial m = in_channel(p, j, bank, 0.01f * static_cast<float>(mid));
            if (m.q >= rate) {
                hi = mid;
                best = m;
            } else {
                lo = mid;
            }
        }
        s.depth = 0.01f * static_cast<float>(hi);
        s.area = best.area;
        s.perimeter = best.perimeter;
    } else {
        int k = 1;
        Trial t = on_floodplain(p, j, bankfull_per, 0.01f);
        while (t.q < rate) {
            if (k >= kMostSteps) no_depth(p, j, rate, "above the banks", t.q);
            ++k;
            t = on_floodplain(p, j, bankfull_per, 0.01f * static_cast<float>(k));
        }
        s.depth = p.ch_d(j) + 0.01f * static_cast<float>(k);
        s.area = t.area;
        s.perimeter = t.perimeter;
    }
    s.top_width = top_width(p, j, s.depth);
    return s;
}

FlowSection section_of_area(const Parm& p, int j, float area) {
    const float b = p.phi(6, j);
    const float z = p.chside(j);
    const float w = p.ch_w(2, j);
    const float bank = std::sqrt(z * z + 1.0f);
    FlowSection s;
    s.area = area;
    if (area <= p.phi(1, j)) {
        s.depth = std::max(0.0f, std::sqrt(b * b / (4.0f * z * z) + area / z) - b / (2.0f * z));
    } else {
        // Inverse of the floodplain trapezoid of side slope 4 and bottom 5 w.
        s.depth = p.ch_d(j) +
                  std::max(0.0f, std::sqrt((area - p.phi(1, j)) * 0.25f + 0.390625f * w * w) - 0.625f * w);
    }
    if (s.depth <= p.ch_d(j)) {
        s.perimeter = b + 2.0f * bank * s.depth;
    } else {
        s.perimeter = 4.0f * w + b + 2.0f * bank * p.ch_d(j) + kFloodBanks * (s.depth - p.ch_d(j));
    }
    s.top_width = top_width(p, j, s.depth);
    return s;
}

FlowSection daily_flow(Parm& p, int j, float rate) {
    const FlowSection s = depth_search(p, j, rate);
    p.rchdep = s.depth;
    p.rcharea = s.area;
    p.sdti = rate;
    p.vel_chan(j) = rate / s.area;
    p.rttime = 1000.0f * p.ch_l2(j) / (3600.0f * p.vel_chan(j));
    return s;
}

FlowSection step_section(Parm& p, int j, int k, float vol) {
    const FlowSection s = section_of_area(p, j, vol / (1000.0f * p.ch_l2(j)));
    p.hharea(k) = s.area;
    p.hdepth(k) = s.depth;
    p.rhy(k) = s.perimeter > 0.01f ? s.area / s.perimeter : 0.0f;
    p.hsdti(k) = qman(s.area, p.rhy(k), p.ch_n(2, j), p.ch_s(2, j));
    return s;
}

void finish_step(Parm& p, int j, int k, const FlowSection& s, float avail, float out, float f) {
    // mm/h * m * km * (share of an hour) = m3
    const float tl = std::min(out, p.ch_k(2, j) * s.perimeter * p.ch_l2(j) * f);
    out -= tl;
    p.hrttlc(k) = tl;
    p.rttlc += tl;

    float ev = 0.0f;
    if (out > 0.0f) {
        const float e_step = p.evrch * p.pet_day / static_cast<float>(p.nstep);  // mm
        // km * m * mm = m3
        ev = std::max(0.0f, p.ch_l2(j) * s.top_width * e_step * f);
        ev = std::min(ev, out);
        out -= ev;
        p.rtevp += ev;
    }
    p.hrtevp(k) = ev;
    p.hrtwtr(k) = out;

    p.hhstor(k) = avail - out - tl - ev;
    if (p.hhstor(k) < 0.0f) {
        const float left = p.hrtwtr(k) + p.hhstor(k);
        p.hrtwtr(k) = left < 1.0e-12f ? 0.0f : left;
        p.hhstor(k) = 0.0f;
    }
}

void take_losses(const Parm& p, int j, float hours, const FlowSection& s, float& stor, float& out,
                 float& tl, float& ev) {
    if (out > 0.0f) {
        // mm/h * h * m * km = m3
        float loss = hours * p.ch_k(2, j) * s.perimeter * p.ch_l2(j);
        const float from_stor = std::min(stor, stor * loss / (stor + out));
        loss -= from_stor;
        stor -= from_stor;
        const float from_out = std::min(loss, out);
        out -= from_out;
        tl += from_stor + from_out;
    }
    if (out > 0.0f) {
        const float e = p.evrch * p.pet_day / 1000.0f;  // m
        float width = s.top_width;
        // Once the day's evaporation depth exceeds the depth above bankfull,
        // the water evaporates over the channel width.
        if (s.depth > p.ch_d(j) && e > s.depth - p.ch_d(j)) {
            width = p.phi(6, j) + 2.0f * p.chside(j) * p.ch_d(j);
        }
        const float loss = 1000.0f * p.ch_l2(j) * width * e;
        const float from_stor = std::min(stor, stor * loss / (stor + out));
        stor -= from_stor;
        const float from_out = std::min(loss - from_stor, out);
        out -= from_out;
        ev += from_stor + from_out;
    }
}

void release_remnant(Parm& p, int j) {
    p.rtwtr = std::max(0.0f, p.rtwtr);
    const float s = std::max(0.0f, p.rchstor(j));
    if (s < 10.0f) {
        p.rchstor(j) = 0.0f;
        p.rtwtr += s;
    } else {
        p.rchstor(j) = s;
    }
}

bool start_steps(Parm& p, int j, float c) {
    if (p.nstep < 1) {
        fatal("Sub-daily channel routing needs at least one step a day: the step length (idt) of file.cio "
              "must be 1 to 1440 minutes when the basin file asks for sub-daily steps");
    }
    p.rttime = 0.0f;
    p.rttlc = 0.0f;
    p.rtevp = 0.0f;
    if (has_section(p, j)) return true;

    float stor = p.rchstor(j);
    for (int k = 1; k <= p.nstep; ++k) {
        p.hrchwtr(k) = stor;
        stor += c * p.hhvaroute(2, p.inum2, k);
        p.hhstor(k) = stor;
        p.hrtwtr(k) = 0.0f;
        p.hrttlc(k) = 0.0f;
        p.hrtevp(k) = 0.0f;
        p.hharea(k) = 0.0f;
        p.hdepth(k) = 0.0f;
        p.rhy(k) = 0.0f;
        p.hsdti(k) = 0.0f;
        p.hhtime(k) = 0.0f;
    }
    p.rchstor(j) = std::max(0.0f, stor);
    p.flwin(j) = 0.0f;
    p.flwout(j) = 0.0f;
    day_of_steps(p);
    return false;
}

void day_of_steps(Parm& p) {
    float out = 0.0f, area = 0.0f, depth = 0.0f, rate = 0.0f;
    for (int k = 1; k <= p.nstep; ++k) {
        out += p.hrtwtr(k);
        area += p.hharea(k);
        depth += p.hdepth(k);
        rate += p.hsdti(k);
    }
    const float steps = static_cast<float>(p.nstep);
    p.rtwtr = out;
    p.rcharea = area / steps;
    p.rchdep = depth / steps;
    p.sdti = rate / steps;
}

}  // namespace zelk
