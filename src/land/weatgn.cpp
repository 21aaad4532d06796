// Temperature, radiation, humidity and wind generator.
//
// weatgn advances three normalised residuals per HRU (highest temperature,
// lowest temperature, solar radiation) with a first-order model whose
// matrices keep their serial and cross correlations:
//     wgncur = A wgnold + B e,  e three independent standard normal deviates.
// tgen, slrgen, rhgen and wndgen turn the residuals and fresh draws into the
// day's values from the subbasin's monthly statistics, with a wet day
// (subp(j) > 0) cooler and darker than a dry one. wgn_month forms the terms
// that depend only on the month and the subbasin once a month.
//
// Reads: hru_sub, i_mo, subp, hru_rmx, the generator statistics (tmpmx,
// tmpmn, tmpstdmx, tmpstdmn, solarav, dewpt, irelh, wndav, pr_w, pcp_stat,
// rcor), the streams rndseed, idg, rnd2, rnd8, rnd9.
// Writes: wgncur, wgnold, tmx, tmn, hru_ra, rhd, u10 of HRU j; the month
// terms wgn_*; tmp_lo, tmp_hi (tair).
#include <algorithm>
#include <cmath>

#include "land/random.h"
#include "land/weather.h"
#include "state/parm.h"

namespace zelk {

namespace {

// Residual model: today's residuals from yesterday's (A) and from three
// fresh normal deviates (B).
constexpr float kA[3][3] = {{0.567f, 0.086f, -0.002f},
                            {0.253f, 0.504f, -0.050f},
                            {-0.006f, -0.039f, 0.244f}};
constexpr float kB[3][3] = {{0.781f, 0.0f, 0.0f},
                            {0.328f, 0.637f, 0.0f},
                            {0.238f, -0.341f, 0.873f}};

// Normal deviate of a stream that keeps its last uniform in `last`.
float stream_deviate(int& seed, float& last) {
    const float a = aunif(seed);
    const float e = dstn1(last, a);
    last = a;
    return e;
}

// Lower bound, mode and upper bound of the day's relative humidity for a
// mean c of the month.
void humidity_triangle(float c, float* t) {
    // expo keeps a mean far outside 0..1 (dew points far above the month's
    // temperature) from overflowing; within the sane range it is exp.
    t[0] = c * (1.0f - expo(-c));
    t[1] = c;
    t[2] = c - (c - 1.0f) * expo(c - 1.0f);
}

// Ratio of two vapour pressures; a month mean temperature outside the
// range of the vapour-pressure curve gives saturated air.
float vapour_ratio(float e, float es) { return es > 0.0f ? e / es : 1.0f; }

}  // namespace

float ee(float t) {
    // The curve has its pole at -237.3 deg C; below it there is no vapour.
    if (t + 237.3f <= 0.0f) return 0.0f;
    return std::exp((16.78f * t - 116.9f) / (t + 237.3f));
}

void wgn_month(Parm& p) {
    const int m = p.i_mo;
    for (int s = 1; s <= p.msub; ++s) {
        // A share of wet days above 1 is no share; the divisors below stay
        // positive.
        const float wet = std::min(p.pr_w(3, m, s), 1.0f);

        const float a = (p.tmpmx(m, s) - p.tmpmn(m, s)) * 0.5f;
        const float x = p.tmpmx(m, s) + a * p.pr_w(3, m, s);
        p.wgn_txdry(s) = x;
        p.wgn_txwet(s) = x - a;

        const float r = p.solarav(m, s) / (1.0f - 0.5f * wet);
        p.wgn_radry(s) = r;
        p.wgn_rawet(s) = 0.5f * r;

        const float t = (p.tmpmx(m, s) + p.tmpmn(m, s)) * 0.5f;
        p.wgn_eemn(s) = ee(t);
        const float h = p.irelh(s) == 1 ? p.dewpt(m, s) : vapour_ratio(ee(p.dewpt(m, s)), p.wgn_eemn(s));
        const float y = 0.9f * wet;
        float c = (h - y) / (1.0f - y);
        if (c < 0.05f) c = 0.5f * h;
        humidity_triangle(c, p.wgn_rh.ptr(1, s));
        humidity_triangle(0.1f * c + 0.9f, p.wgn_rh.ptr(4, s));

        // The skew is at least 0.2 once read; the floor only keeps the
        // divisor away from 0 for statistics that were never read.
        const float g = std::max(p.pcp_stat(m, 3, s), 0.2f);
        p.wgn_g6(s) = g / 6.0f;
        p.wgn_sd2g(s) = p.pcp_stat(m, 2, s) * 2.0f / g;
        p.wgn_pmx(s) = p.pcp_stat(m, 1, s) * p.rcor;

        p.sun_day(s) = 0;
    }
    p.wgn_mo = m;
}

void weatgn(Parm& p, int j) {
    float e[3];
    e[0] = stream_deviate(p.rndseed(p.idg(8), j), p.rnd8(j));
    e[1] = stream_deviate(p.rndseed(p.idg(9), j), p.rnd9(j));
    e[2] = stream_deviate(p.rndseed(p.idg(2), j), p.rnd2(j));
    float cur[3];
    for (int i = 0; i < 3; ++i) {
        float w = 0.0f;
        for (int k = 0; k < 3; ++k) w += kA[i][k] * p.wgnold(k + 1, j);
        for (int k = 0; k < 3; ++k) w += kB[i][k] * e[k];
        cur[i] = w;
    }
    for (int i = 1; i <= 3; ++i) {
        p.wgncur(i, j) = cur[i - 1];
        p.wgnold(i, j) = cur[i - 1];
    }
}

void tgen(Parm& p, int j) {
    const int s = p.hru_sub(j);
    const int m = p.i_mo;
    const float x = p.subp(j) > 0.0f ? p.wgn_txwet(s) : p.wgn_txdry(s);
    const float tx = x + p.tmpstdmx(m, s) * p.wgncur(1, j);
    float tn = p.tmpmn(m, s) + p.tmpstdmn(m, s) * p.wgncur(2, j);
    if (tn > tx) tn = tx - 0.2f * std::abs(tx);
    p.tmx(j) = tx;
    p.tmn(j) = tn;
}

void slrgen(Parm& p, int j) {
    const int s = p.hru_sub(j);
    const float r = p.subp(j) > 0.0f ? p.wgn_rawet(s) : p.wgn_radry(s);
    float ra = r + (p.hru_rmx(j) - r) * p.wgncur(3, j) * 0.25f;
    if (ra <= 0.0f) ra = 0.05f * p.hru_rmx(j);
    p.hru_ra(j) = ra;
}

void rhgen(Parm& p, int j) {
    const int s = p.hru_sub(j);
    const int k = p.subp(j) > 0.0f ? 4 : 1;
    p.rhd(j) = atri(p.wgn_rh(k, s), p.wgn_rh(k + 1, s), p.wgn_rh(k + 2, s), p.rndseed(p.idg(7), j));
}

void wndgen(Parm& p, int j) {
    const int s = p.hru_sub(j);
    const float u = aunif(p.rndseed(p.idg(5), j));
    p.u10(j) = p.wndav(p.i_mo, s) * std::pow(-std::log(u), 0.3f);
}

float tair(Parm& p, float hr, int j) {
    if (hr == 3.0f) p.tmp_lo(j) = p.tmn(j);
    if (hr == 15.0f) p.tmp_hi(j) = p.tmx(j);
    const float lo = p.tmp_lo(j);
    const float hi = p.tmp_hi(j);
    return 0.5f * ((hi + lo) + (hi - lo) * std::cos(0.2618f * (hr - 15.0f)));
}

}  // namespace zelk
