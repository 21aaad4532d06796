// Creation of the WeatherWork arrays.
#include "state/weather_work.h"

#include "state/extents.h"

namespace zelk {

// Sizes each table by what indexes it: subbasins, steps of the day or gauges. The names passed
// match those in visit_arrays.
void WeatherWork::allocate(ArrayMaker& make, const Extents& e) {
    make(wgn_txdry, "wgn_txdry", e.msub);
    make(wgn_txwet, "wgn_txwet", e.msub);
    make(wgn_radry, "wgn_radry", e.msub);
    make(wgn_rawet, "wgn_rawet", e.msub);
    make(wgn_rh, "wgn_rh", 6, e.msub);
    make(wgn_eemn, "wgn_eemn", e.msub);
    make(wgn_g6, "wgn_g6", e.msub);
    make(wgn_sd2g, "wgn_sd2g", e.msub);
    make(wgn_pmx, "wgn_pmx", e.msub);
    make(sun_day, "sun_day", e.msub);
    make(sun_dayl, "sun_dayl", e.msub);
    make(sun_rmx, "sun_rmx", e.msub);
    make(sun_ys, "sun_ys", e.msub);
    make(sun_yc, "sun_yc", e.msub);
    make(sun_gsum, "sun_gsum", e.msub);
    // Has no subbasin extent: the hour angle at mid-step follows from the step length alone, so
    // all subbasins share one set.
    make(sun_cosh, "sun_cosh", e.nstep);
    // Temperature needs two values per gauge, so 5 gauges take 10 places.
    make(gage_v, "gage_v", 2 * e.mrg);
    make(gage_step, "gage_step", e.nstep, e.mrg);
    make(gage_kind, "gage_kind", e.mrg);
}

}  // namespace zelk
