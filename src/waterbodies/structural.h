// Structural practices of a subbasin in sub-daily runs: sedimentation-
// filtration units (a sedimentation pond, a sand filter, or the pond
// followed by the filter) and retention-irrigation basins that treat the
// urban runoff of the HRUs draining to them.
//
// A unit exchanges two series with its driver for one day: water (mm over
// the subbasin less the unit's surface area) and sediment (t), each with
// three components per step: 1 the inflow (the storage routines add the rain
// on the unit), 2 the treated outflow, 3 the bypass. For retention-
// irrigation basins 2 is the bypass and 3 the pumped water.
#pragma once

#include <array>

#include "support/fatal.h"

namespace zelk {

struct Parm;

// Largest number of steps in a day (one-minute steps).
inline constexpr int kMaxBmpSteps = 1440;

// One water or sediment series of a unit: component c = 1..3, step t =
// 1..nstep. Lives on the stack of the driver; no storage is taken in the
// day loop.
class BmpSeries {
public:
    float& operator()(int c, int t) { return v_[index(c, t)]; }
    float operator()(int c, int t) const { return v_[index(c, t)]; }
    void clear() { v_.fill(0.0f); }
    // Component c of steps 1..n set to 0.
    void clear(int c, int n) {
        for (int t = 1; t <= n; ++t) (*this)(c, t) = 0.0f;
    }

private:
    static std::size_t index(int c, int t) {
#ifdef ZELK_BOUNDS_CHECK
        if (c < 1 || c > 3 || t < 1 || t > kMaxBmpSteps) fatal("unit series index out of its bounds");
#endif
        return static_cast<std::size_t>(t - 1) * 3 + static_cast<std::size_t>(c - 1);
    }
    std::array<float, 3 * kMaxBmpSteps> v_{};
};

// The structural practices of subbasin inum1 for the day: hands each unit
// its share of the practice-bound step runoff sub_ubnrunoff and solids
// sub_ubntss, runs the unit, writes one row per unit and step to
// "bmp-sedfil.out" (unit 77778) and "bmp-ri.out" (unit 77779), and puts
// what the units release back into the two step series. Restarts and fills
// bmp_recharge(inum1) (mm). Nothing runs after 96 hours without rain.
//
// Call once per subbasin and day, after the subbasin's last HRU has been
// added to sub_ubnrunoff, sub_ubntss and sub_etday and after the step water
// temperatures sub_hhwtmp of the subbasin are set (the filter reads them),
// before the subbasin's step hydrograph is built from the two series.
void distributed_bmps(Parm& p);

// Sedimentation pond of unit k of subbasin inum1: storage with an outlet
// orifice and an overflow weir, seepage, evaporation and settling towards
// the equilibrium concentration. W, S: the unit's series (component 1 in,
// 2 orifice outflow, 3 weir bypass). Updates sp_qi, sp_sedi, bmp_recharge.
void sed_pond(Parm& p, int k, BmpSeries& w, BmpSeries& s);

// Sand filter of unit k of subbasin inum1: ponding over a filter bed that
// takes water by Green & Ampt infiltration and drains by Darcy flow through
// an underdrain pipe or into the ground, filtering the solids it drains.
// W, S: component 1 in, 2 drained outflow, 3 bypass over the full pond.
// Updates ft_qpnd, ft_qsw, ft_qin, ft_qout, ft_sedpnd, ft_fc, bmp_recharge.
void sand_filter(Parm& p, int k, BmpSeries& w, BmpSeries& s);

// Capacity of a full pipe of diameter d (mm) under a head of h mm, m3/s.
double pipeflow(double d, double h);

// Retention-irrigation basin k of subbasin inum1: storage up to its
// capacity (the excess bypasses), seepage, evaporation, pumping as planned
// in ri_pmpvol, and settling towards 12 mg/L. W, S: component 1 in, 2
// bypass, 3 pumped. Updates ri_qi, ri_sedi, ri_qloss(inum1, k, 1..2),
// bmp_recharge.
void ri_pond(Parm& p, int k, BmpSeries& w, BmpSeries& s);

}  // namespace zelk
