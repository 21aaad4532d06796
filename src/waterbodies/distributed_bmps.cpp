// Structural practices of one subbasin for one day.
//
// Reads:  num_sf, num_ri of subbasin inum1 and its units' sf_fr, sf_typ,
//         sf_iy, sf_im, sp_sa, ft_sa, ri_fr, ri_iy, ri_im, ri_sa;
//         sub_ubnrunoff, sub_ubntss (mm and t per step), hrnopcp(inum1,
//         nstep) (h), iyr, iida, i_mo, nstep, da_ha, sub_fr.
// Writes: sub_ubnrunoff, sub_ubntss (the released water and solids in
//         place of the treated shares), bmp_recharge(inum1) (mm), the rows
//         of "bmp-sedfil.out" and "bmp-ri.out", and through the units their
//         states.
//
// Depths pass between the subbasin's step series and a unit's series as
// they are. A unit that does not work yet passes its share by; its rows
// show its own share as inflow and bypass. After 96 hours without rain
// neither group runs: no rows, the units stand still and the series keep
// their values. Rows are written in every year and pass.
#include <algorithm>
#include <array>

#include "state/parm.h"
#include "support/layout.h"
#include "support/units.h"
#include "waterbodies/practice_steps.h"
#include "waterbodies/structural.h"

namespace zelk {

namespace {

constexpr int kSedfilUnit = 77778;  // "bmp-sedfil.out"
constexpr int kRiUnit = 77779;      // "bmp-ri.out"
constexpr float kIdleHours = 96.0f;

using StepSums = std::array<float, kMaxBmpSteps>;

const Layout& row_layout() {
    static const Layout row = compile_layout("(5I6,30F12.3)");
    return row;
}

// Water and solids that a group takes from and gives back to the
// subbasin's series, per step.
struct GroupSums {
    StepSums in_w{}, in_s{}, out_w{}, out_s{};
    void add_in(int t, float w, float s) {
        in_w[t - 1] += w;
        in_s[t - 1] += s;
    }
    void add_out(int t, float w, float s) {
        out_w[t - 1] += w;
        out_s[t - 1] += s;
    }
};

// A unit starts working in the month and year it is given.
bool works(float iy, float im, const Parm& p) {
    const float y = static_cast<float>(p.iyr);
    return iy < y || (iy == y && im <= static_cast<float>(p.i_mo));
}

// One stage's report values of a step: water in, out, bypass (m3) and
// solids in, out, bypass (kg).
struct StageRow {
    float v[6] = {};
};

StageRow stage_row(const BmpSeries& w, const BmpSeries& s, int t, float m3_per_mm) {
    StageRow r;
    for (int c = 1; c <= 3; ++c) {
        r.v[c - 1] = w(c, t) * m3_per_mm;
        r.v[c + 2] = s(c, t) * 1000.0f;
    }
    return r;
}

// m3 per mm of a series over the subbasin less a unit of a m2.
float m3_per_mm(float area_ha, float a) { return 10.0f * (area_ha - a / 10000.0f); }

void sedfil_rows(Parm& p, int isub, int k, const std::array<StageRow, kMaxBmpSteps>& pond,
                 const std::array<StageRow, kMaxBmpSteps>& filter) {
    Unit& u = p.units.unit(UnitRole::output, kSedfilUnit);
    for (int t = 1; t <= p.nstep; ++t) {
        const StageRow& a = pond[t - 1];
        const StageRow& b = filter[t - 1];
        u.write_fmt(row_layout(), p.iyr, p.iida, t, isub, k, a.v[0], a.v[1], a.v[2], a.v[3], a.v[4], a.v[5],
                    b.v[0], b.v[1], b.v[2], b.v[3], b.v[4], b.v[5]);
    }
}

void sedimentation_filtration(Parm& p, int isub, float area, BmpSeries& w, BmpSeries& s, GroupSums& g) {
    // Report values of the unit's two stages, per step (on the stack: the
    // day loop takes no storage).
    std::array<StageRow, kMaxBmpSteps> pond;
    std::array<StageRow, kMaxBmpSteps> filter;
    const int n = p.nstep;
    for (int k = 1; k <= p.num_sf(isub); ++k) {
        const float fr = p.sf_fr(isub, k);
        for (int t = 1; t <= n; ++t) {
            w(1, t) = fr * p.sub_ubnrunoff(isub, t);
            s(1, t) = fr * p.sub_ubntss(isub, t);
            g.add_in(t, w(1, t), s(1, t));
            pond[t - 1] = StageRow{};
            filter[t - 1] = StageRow{};
        }
        const int typ = p.sf_typ(isub, k);
        const float pond_mm = m3_per_mm(area, p.sp_sa(isub, k));
        const float filter_mm = m3_per_mm(area, std::min(p.ft_sa(isub, k), 5000.0f * area));

        if (!works(p.sf_iy(isub, k), p.sf_im(isub, k), p)) {
            // Not built yet: the share passes by the unit's first stage.
            const bool pond_first = typ != 2;
            for (int t = 1; t <= n; ++t) {
                g.add_out(t, w(1, t), s(1, t));
                w(2, t) = s(2, t) = 0.0f;
                w(3, t) = w(1, t);
                s(3, t) = s(1, t);
                (pond_first ? pond : filter)[t - 1] = stage_row(w, s, t, pond_first ? pond_mm : filter_mm);
            }
        } else if (typ == 2) {
            sand_filter(p, k, w, s);
            for (int t = 1; t <= n; ++t) {
                filter[t - 1] = stage_row(w, s, t, filter_mm);
                g.add_out(t, w(2, t) + w(3, t), s(2, t) + s(3, t));
            }
        } else if (typ == 1) {
            sed_pond(p, k, w, s);
            for (int t = 1; t <= n; ++t) {
                pond[t - 1] = stage_row(w, s, t, pond_mm);
                g.add_out(t, w(3, t), s(3, t));  // the weir bypass skips the filter
                w(1, t) = w(2, t);
                s(1, t) = s(2, t);
            }
            sand_filter(p, k, w, s);
            for (int t = 1; t <= n; ++t) {
                filter[t - 1] = stage_row(w, s, t, filter_mm);
                g.add_out(t, w(2, t) + w(3, t), s(2, t) + s(3, t));
            }
        } else {
            sed_pond(p, k, w, s);
            for (int t = 1; t <= n; ++t) {
                pond[t - 1] = stage_row(w, s, t, pond_mm);
                g.add_out(t, w(2, t) + w(3, t), s(2, t) + s(3, t));
            }
        }
        sedfil_rows(p, isub, k, pond, filter);
    }
}

void retention_irrigation(Parm& p, int isub, float area, BmpSeries& w, BmpSeries& s, GroupSums& g) {
    Unit& u = p.units.unit(UnitRole::output, kRiUnit);
    const int n = p.nstep;
    for (int k = 1; k <= p.num_ri(isub); ++k) {
        const float fr = p.ri_fr(isub, k);
        if (fr == 0.0f) continue;
        for (int t = 1; t <= n; ++t) {
            w(1, t) = fr * p.sub_ubnrunoff(isub, t);
            s(1, t) = fr * p.sub_ubntss(isub, t);
            g.add_in(t, w(1, t), s(1, t));
        }
        if (works(p.ri_iy(isub, k), p.ri_im(isub, k), p)) {
            ri_pond(p, k, w, s);
        } else {
            practice::pass_by(p, w, s, 2);  // not built yet: all of it bypasses
        }
        const float mm = m3_per_mm(area, p.ri_sa(isub, k));
        for (int t = 1; t <= n; ++t) {
            g.add_out(t, w(2, t), s(2, t));  // the pumped water leaves for irrigation
            const StageRow r = stage_row(w, s, t, mm);
            u.write_fmt(row_layout(), p.iyr, p.iida, t, isub, k, r.v[0], r.v[1], r.v[2], r.v[3], r.v[4], r.v[5]);
        }
    }
}

}  // namespace

void distributed_bmps(Parm& p) {
    const int isub = p.inum1;
    const int n = p.nstep;
    p.bmp_recharge(isub) = 0.0f;
    if (n > kMaxBmpSteps) fatal("structural practices: more than 1440 steps in a day");
    if (n < 1 || p.hrnopcp(isub, n) >= kIdleHours) return;
    const bool sf = p.num_sf(isub) > 0;
    const bool ri = p.num_ri(isub) > 0;
    if (!sf && !ri) return;

    const float area = practice::subbasin_ha(p, isub);
    BmpSeries w, s;
    GroupSums sums;
    if (sf) sedimentation_filtration(p, isub, area, w, s, sums);
    if (ri) {
        w.clear();
        s.clear();
        retention_irrigation(p, isub, area, w, s, sums);
    }
    for (int t = 1; t <= n; ++t) {
        // Two groups may each take the whole runoff; the series never goes
        // below 0.
        const int i = t - 1;
        p.sub_ubnrunoff(isub, t) = std::max(0.0f, p.sub_ubnrunoff(isub, t) + (sums.out_w[i] - sums.in_w[i]));
        p.sub_ubntss(isub, t) = std::max(0.0f, p.sub_ubntss(isub, t) + (sums.out_s[i] - sums.in_s[i]));
    }
}

}  // namespace zelk
