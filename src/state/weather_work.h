// Working tables of the daily weather: the generator's terms of the month,
// the sun's course of the day, the day's gauge values and how each
// day-by-day weather file is dated.
//
// Everything here is formed from other variables of the record (the
// generator statistics, the latitudes, the step length, the gauge records)
// so that the day loop does not form it again for every HRU; none of it is
// an input or a result of the model, so the record's census, initial
// values and snapshot leave it out.
#pragma once

#include "state/fixed_table.h"
#include "support/array.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct WeatherWork {
    // --- generator terms of month wgn_mo, per subbasin (the statistics
    // change only at a month change, at the forecast switch-over and
    // between scenario passes)
    int wgn_mo = 0;  // month the terms were formed for (0: not formed)
    Array1<float> wgn_txdry;  // mean highest temperature of a dry day, deg C
    Array1<float> wgn_txwet;  // mean highest temperature of a wet day, deg C
    Array1<float> wgn_radry;  // mean solar radiation of a dry day, MJ/m2
    Array1<float> wgn_rawet;  // mean solar radiation of a wet day, MJ/m2
    Array2<float> wgn_rh;  // humidity triangle: lower, mode, upper of a dry day, then of a wet day (6, subbasin)
    Array1<float> wgn_eemn;  // saturation vapour pressure at the month's mean temperature, kPa
    Array1<float> wgn_g6;  // skew coefficient of wet-day rain / 6
    Array1<float> wgn_sd2g;  // standard deviation of wet-day rain x 2 / skew, mm
    Array1<float> wgn_pmx;  // mean wet-day rain x mixed exponential correction, mm

    // --- the sun's course, per subbasin for day sun_day
    Array1<int> sun_day;  // day of year the values are for (0: not formed)
    Array1<float> sun_dayl;  // day length, h
    Array1<float> sun_rmx;  // largest possible solar radiation, MJ/m2
    Array1<float> sun_ys;  // sin(latitude) sin(declination)
    Array1<float> sun_yc;  // cos(latitude) cos(declination)
    Array1<float> sun_gsum;  // sum of the step weights of the day's radiation
    int sun_idt = 0;  // step length the step cosines are for, minutes (0: not formed)
    Array1<float> sun_cosh;  // cosine of the hour angle at the middle of each step

    // --- gauge values of the day being read
    Array1<float> gage_v;  // value of each gauge (temperature: highest and lowest of each) (2 mrg)
    Array2<float> gage_step;  // precipitation of each step and gauge, mm (step, gauge)
    Array1<int> gage_kind;  // sub-daily record of each gauge: 0 steps, 1 steps with missing values, 2 day's amount

    // --- dating of the day-by-day files: 1 when the record of the first
    // day carried its date, so that every later record must carry its own
    FixedTable<int, 18> dated_pcp;  // precipitation file k
    FixedTable<int, 18> dated_tmp;  // temperature file k
    int dated_slr = 0;  // solar radiation file
    int dated_hmd = 0;  // relative humidity file
    int dated_wnd = 0;  // wind speed file
    int dated_pet = 0;  // potential evapotranspiration file

    // Creates the arrays of this group with their bounds.
    void allocate(ArrayMaker& make, const Extents& e);

    // Calls v(name, member) for every array of this group. The record's own
    // visit_arrays leaves this group out (see above); the release of the
    // whole state calls this one as well.
    template <class V>
    void visit_arrays(V&& v) {
        v("wgn_txdry", wgn_txdry);
        v("wgn_txwet", wgn_txwet);
        v("wgn_radry", wgn_radry);
        v("wgn_rawet", wgn_rawet);
        v("wgn_rh", wgn_rh);
        v("wgn_eemn", wgn_eemn);
        v("wgn_g6", wgn_g6);
        v("wgn_sd2g", wgn_sd2g);
        v("wgn_pmx", wgn_pmx);
        v("sun_day", sun_day);
        v("sun_dayl", sun_dayl);
        v("sun_rmx", sun_rmx);
        v("sun_ys", sun_ys);
        v("sun_yc", sun_yc);
        v("sun_gsum", sun_gsum);
        v("sun_cosh", sun_cosh);
        v("gage_v", gage_v);
        v("gage_step", gage_step);
        v("gage_kind", gage_kind);
    }
};

}  // namespace zelk
