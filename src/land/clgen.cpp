// The day's astronomy of an HRU and the wet-dry state of its rain chain.
//
// clgen(j) records tomorrow's wet-dry state npcp(j) from today's rain and
// gives HRU j the day length, the largest possible solar radiation and, in
// runs with sub-daily steps, the share of the day's radiation in each step.
// The sun's course depends only on the day of the year and the subbasin's
// latitude: it is formed once per day and subbasin (sun_*), and the cosine
// of each step's hour angle once per run (sun_cosh).
//
// Reads: subp, hru_sub, iida, latsin, latcos, nstep, idt.
// Writes: npcp, dayl (h), hru_rmx (MJ/m2), frad(j, 1..nstep).
#include <algorithm>
#include <cmath>

#include "land/weather.h"
#include "state/parm.h"

namespace zelk {

namespace {

constexpr float kRadPerHour = 0.2618f;     // the sun's hour angle moves 15 degrees an hour
constexpr float kHoursPerRad = 7.6394f;    // day length per radian of sunset hour angle (24 / pi)
constexpr float kHalfTurn = 3.1416f;       // sunset hour angle of a day without sunset
constexpr float kDaysPerRad = 58.09f;      // days of the year per radian of the earth's orbit

// Cosine of the hour angle at the middle of each step (zero at solar noon).
// Step k covers the minutes (k - 1) idt to k idt after midnight.
void form_step_cosines(Parm& p) {
    const int n = std::min<int>(p.nstep, static_cast<int>(p.sun_cosh.extent(1)));
    const float step_hours = static_cast<float>(p.idt) / 60.0f;
    for (int k = 1; k <= n; ++k) {
        const float mid = (static_cast<float>(k) - 0.5f) * step_hours;
        p.sun_cosh(k) = std::cos(kRadPerHour * (12.0f - mid));
    }
    p.sun_idt = p.idt;
}

// The sun's declination on day `day` of the year.
float declination(float day) { return std::asin(0.4f * std::sin((day - 82.0f) / kDaysPerRad)); }

// Sunset hour angle at the latitude of subbasin s on a day of declination d.
float sunset_angle(const Parm& p, int s, float d) {
    const float num = -p.latsin(s) * std::tan(d);
    const float den = p.latcos(s);
    // At a pole the cosine is 0: the sign alone tells polar night from day.
    const float c = den != 0.0f ? num / den : (num > 0.0f ? 2.0f : (num < 0.0f ? -2.0f : 0.0f));
    if (c > 1.0f) return 0.0f;         // the sun does not rise
    if (c < -1.0f) return kHalfTurn;   // the sun does not set
    return std::acos(c);
}

// The sun's course of day iida at the latitude of subbasin s.
void form_sun(Parm& p, int s) {
    const float day = static_cast<float>(p.iida);
    const float d = declination(day);
    const float w = sunset_angle(p, s, d);
    const float ys = p.latsin(s) * std::sin(d);
    const float yc = p.latcos(s) * std::cos(d);
    p.sun_dayl(s) = kHoursPerRad * w;
    p.sun_rmx(s) = 30.0f * (1.0f + 0.033f * std::cos(day / kDaysPerRad)) * (w * ys + yc * std::sin(w));
    p.sun_ys(s) = ys;
    p.sun_yc(s) = yc;
    float sum = 0.0f;
    for (int k = 1; k <= p.nstep; ++k) sum += std::max(0.0f, ys + yc * p.sun_cosh(k));
    p.sun_gsum(s) = sum;
    p.sun_day(s) = p.iida;
}

}  // namespace

float day_length(const Parm& p, int s, int day) {
    return kHoursPerRad * sunset_angle(p, s, declination(static_cast<float>(day)));
}

void clgen(Parm& p, int j) {
    p.npcp(j) = p.subp(j) < 0.1f ? 1 : 2;

    const int s = p.hru_sub(j);
    if (p.nstep > 0 && p.sun_idt != p.idt) {
        form_step_cosines(p);
        p.sun_day.fill(0);  // the step weights of every subbasin change with them
    }
    if (p.sun_day(s) != p.iida) form_sun(p, s);

    p.dayl(j) = p.sun_dayl(s);
    p.hru_rmx(j) = p.sun_rmx(s);
    const float sum = p.sun_gsum(s);
    if (p.nstep > 0 && sum > 0.001f) {
        const float ys = p.sun_ys(s);
        const float yc = p.sun_yc(s);
        for (int k = 1; k <= p.nstep; ++k) p.frad(j, k) = std::max(0.0f, ys + yc * p.sun_cosh(k)) / sum;
    }
}

}  // namespace zelk
