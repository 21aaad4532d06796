// A year of synthetic weather on one HRU through the surface processes:
// every day the precipitation equals the change of the canopy and snow
// stores plus runoff, infiltration and canopy evaporation; the runoff lag
// and the sediment lag close; no store goes negative. Run daily without and
// with elevation bands, and by hourly steps with bands.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "land/curno.h"
#include "land/one_hru.h"
#include "land/soil_factors.h"
#include "land/snom.h"
#include "land/solt.h"
#include "land/surface.h"
#include "land/surfstor.h"

namespace zelk {
namespace {

using land_test::one_hru;

// The test's own weather: a small congruential generator.
class Weather {
public:
    float uniform() {
        state_ = state_ * 48271 % 2147483647;
        return static_cast<float>(state_) / 2147483647.0f;
    }

private:
    std::int64_t state_ = 20240611;
};

constexpr int kBands = 3;
constexpr float kBandElev[kBands] = {400.0f, 900.0f, 1600.0f};
constexpr float kBandFr[kBands] = {0.3f, 0.4f, 0.3f};
constexpr float kStationElev = 700.0f;
constexpr float kLapse = -6.0f;  // deg C per 1000 m

struct Setup {
    bool bands = false;
    int steps = 0;  // 0: daily run
};

// A cropped HRU on a two-layer soil that cracks, with snow parameters for
// every band and a tributary that loses water.
std::unique_ptr<Parm> field(const Setup& s) {
    auto p = one_hru(2, s.steps);
    if (s.steps > 0) land_test::subdaily(*p, s.steps, 1440 / s.steps);
    p->sol_z(1, 1) = 10.0f;
    p->sol_z(2, 1) = 800.0f;
    p->sol_fc(1, 1) = 2.0f;
    p->sol_fc(2, 1) = 120.0f;
    p->sol_ul(1, 1) = 4.0f;
    p->sol_ul(2, 1) = 200.0f;
    p->sol_sumfc(1) = 122.0f;
    p->sol_sumul(1) = 204.0f;
    p->sol_st(1, 1) = 1.5f;
    p->sol_st(2, 1) = 90.0f;
    p->sol_sw(1) = 91.5f;
    p->sol_por(1, 1) = 0.45f;
    p->sol_k(1, 1) = 8.0f;
    p->wfsh(1) = 120.0f;
    p->crdep(1, 1) = 1.0f;
    p->crdep(2, 1) = 15.0f;
    p->icrk = 1;
    p->sol_avbd(1) = 1.4f;
    soil_factors(*p, 1);
    p->sol_alb(1) = 0.15f;
    p->sol_cov(1) = 500.0f;
    p->r2adj(1) = 1.0f;
    p->cn_froz = 0.000862f;
    curno(*p, 78.0f, 1);
    for (int ly = 1; ly <= 2; ++ly) p->sol_tmp(ly, 1) = 2.0f;
    p->tmp_an(1) = 8.0f;

    p->idplt(1) = 1;
    p->blai(1) = 4.0f;
    p->canmx(1) = 3.0f;
    p->cvm(1) = std::log(0.05f);
    p->cht(1) = 0.8f;

    for (int b = 1; b <= 10; ++b) {
        p->sub_sftmp(b, 1) = 0.5f;
        p->sub_smtmp(b, 1) = 0.0f;
        p->sub_smfmx(b, 1) = 4.5f;
        p->sub_smfmn(b, 1) = 1.5f;
        p->sub_timp(b, 1) = 0.6f;
    }
    p->snocovmx = 40.0f;
    p->snocov1 = 2.0f;
    p->snocov2 = 4.0f;
    if (s.bands) {
        for (int b = 1; b <= kBands; ++b) {
            p->elevb(b, 1) = kBandElev[b - 1];
            p->elevb_fr(b, 1) = kBandFr[b - 1];
        }
        p->elevb_fr(kBands + 1, 1) = -1.0f;  // no further bands
    }

    p->brt(1) = 0.4f;
    p->tconc(1) = 1.5f;
    p->hru_km(1) = 0.5f;
    p->hru_ha(1) = 50.0f;
    for (int m = 1; m <= 12; ++m) p->amp_r(m, 1) = 0.3f;
    p->ch_k(1, 1) = 4.0f;
    p->ch_w(1, 1) = 2.0f;
    p->ch_l1(1) = 0.3f;
    p->usle_mult(1) = 0.4f;
    p->usle_k(1) = 0.3f;
    p->det_san(1) = 0.2f;
    p->det_sil(1) = 0.3f;
    p->det_cla(1) = 0.1f;
    p->det_sag(1) = 0.3f;
    p->det_lag(1) = 0.1f;
    p->hru_slp(1) = 0.04f;
    p->dratio(1) = 0.8f;
    p->eros_spl = 1.0f;
    p->rill_mult = 0.7f;
    p->c_factor = 0.03f;
    p->eros_expo = 1.2f;
    p->rndseed(4, 1) = 67377721;
    p->rndseed(6, 1) = 1094585182;
    p->iyr = 2001;
    return p;
}

// The day's weather and the HRU-day reset, as the climate driver and the
// daily resets leave them for the surface processes.
void weather_day(Parm& p, Weather& w, int day, int steps) {
    const float season = std::cos(2.0f * 3.14159265f * static_cast<float>(day - 15) / 365.0f);
    const float tmean = 7.0f - 13.0f * season + 6.0f * (w.uniform() - 0.5f);
    p.tmpav(1) = tmean;
    p.tmx(1) = tmean + 5.0f;
    p.tmn(1) = tmean - 5.0f;
    p.hru_ra(1) = 16.0f - 10.0f * season;
    p.laiday(1) = std::max(0.0f, 3.5f * -season);
    p.iida = day;
    p.i = day;
    p.i_mo = std::min(12, 1 + (day - 1) / 31);

    float rain = 0.0f;
    if (w.uniform() < 0.35f) rain = -9.0f * std::log(std::max(1e-6f, w.uniform()));
    for (int k = 1; k <= steps; ++k) p.rainsub(1, k) = 0.0f;
    if (steps > 0 && rain > 0.0f) {
        // A storm of a few hours: each hour takes a random share.
        const int start = static_cast<int>(w.uniform() * static_cast<float>(steps - 6)) + 1;
        const int hours = 1 + static_cast<int>(w.uniform() * 5.0f);
        float weight[6];
        float total = 0.0f;
        for (int h = 0; h < hours; ++h) total += weight[h] = 0.2f + w.uniform();
        const float day = rain;
        rain = 0.0f;
        for (int h = 0; h < hours; ++h) {
            p.rainsub(1, start + h) = day * weight[h] / total;
            rain += p.rainsub(1, start + h);
        }
    }
    p.subp(1) = rain;

    if (p.elevb(1, 1) > 0.0f) {
        float sub = 0.0f;
        for (int b = 1; b <= kBands; ++b) {
            const float dif = (kBandElev[b - 1] - kStationElev) * kLapse / 1000.0f;
            p.tavband(b, 1) = tmean + dif;
            p.tmxband(b, 1) = p.tmx(1) + dif;
            p.pcpband(b, 1) = rain > 0.01f ? rain : 0.0f;
            sub += kBandFr[b - 1] * p.pcpband(b, 1);
        }
        p.subp(1) = sub;
    }

    // HRU-day reset.
    p.precipday = p.subp(1);
    for (int k = 1; k <= steps + 1; ++k) p.precipdt(k) = 0.0f;
    for (int k = 1; k <= steps; ++k) {
        p.precipdt(k + 1) = p.rainsub(1, k);
        p.hhqday(k) = 0.0f;
        p.irmmdt(k) = 0.0f;
        p.ubnrunoff(k) = 0.0f;
        p.hhsedy(1, k) = 0.0f;
    }
    p.snofall = p.snomlt = p.snoev = p.canev = 0.0f;
    p.qday = p.peakr = p.al5 = p.tloss = p.voltot = 0.0f;
    p.usle = p.usle_ei = p.enratio = p.inflpcp = 0.0f;
    p.surfq(1) = p.cnday(1) = 0.0f;
    p.sedyld(1) = p.sanyld(1) = p.silyld(1) = p.clayld(1) = p.sagyld(1) = p.lagyld(1) = 0.0f;
}

// What the later processes of the day would do to the stores this test
// follows: the canopy evaporates, the soil takes the infiltration and
// drains and dries toward field capacity.
void after_surface(Parm& p, float tmean) {
    const float pet = std::max(0.0f, 0.25f * (tmean + 4.0f));
    p.canev = std::min(pet, p.canstor(1));
    p.canstor(1) -= p.canev;

    float sw = p.sol_sw(1) + p.inflpcp;
    if (sw > p.sol_sumfc(1)) sw -= 0.5f * (sw - p.sol_sumfc(1));
    sw = std::max(0.0f, sw - 0.8f * pet * sw / p.sol_sumfc(1));
    p.sol_sw(1) = sw;
    p.sol_st(1, 1) = sw * 2.0f / 122.0f;
    p.sol_st(2, 1) = sw * 120.0f / 122.0f;
}

struct YearTotals {
    double precip = 0.0, surfq = 0.0, qday = 0.0, tloss = 0.0, snow_max = 0.0;
    double sed_in = 0.0, sed_out = 0.0;
    int runoff_days = 0, snow_days = 0;
};

YearTotals run_year(const Setup& s) {
    auto pp = field(s);
    Parm& p = *pp;
    Weather w;
    YearTotals t;
    const float lag0 = p.surf_bs(1, 1);
    for (int day = 1; day <= 365; ++day) {
        weather_day(p, w, day, s.steps);
        const float can0 = p.canstor(1);
        const float sno0 = p.sno_hru(1);

        albedo(p, 1);
        solt(p, 1);
        surface(p, 1);
        p.inflpcp = std::max(0.0f, p.precipday - p.surfq(1));
        after_surface(p, p.tmpav(1));

        // Precipitation = change of canopy and snow + runoff + infiltration
        // + canopy evaporation.
        const float used = (p.canstor(1) - can0) + (p.sno_hru(1) - sno0) + p.surfq(1) + p.inflpcp + p.canev;
        EXPECT_NEAR(p.subp(1), used, 2e-4f * std::max(1.0f, p.subp(1))) << "day " << day;

        // Sediment through the lag store (per step in sub-daily runs).
        float sed_in = p.sedyld(1);
        if (s.steps > 0) {
            sed_in = 0.0f;
            for (int k = 1; k <= s.steps; ++k) sed_in += p.hhsedy(1, k);
        }
        surfstor(p, 1);
        t.sed_in += static_cast<double>(sed_in);
        t.sed_out += static_cast<double>(p.sedyld(1));

        EXPECT_GE(p.canstor(1), 0.0f) << "day " << day;
        EXPECT_GE(p.sno_hru(1), 0.0f) << "day " << day;
        EXPECT_GE(p.qday, 0.0f) << "day " << day;
        for (int b = 1; b <= kBands; ++b) EXPECT_GE(p.snoeb(b, 1), 0.0f) << "day " << day;
        EXPECT_TRUE(std::isfinite(p.sedyld(1)) && p.sedyld(1) >= 0.0f) << "day " << day;

        t.precip += static_cast<double>(p.subp(1));
        t.surfq += static_cast<double>(p.surfq(1));
        t.qday += static_cast<double>(p.qday);
        t.tloss += static_cast<double>(p.tloss);
        t.snow_max = std::max(t.snow_max, static_cast<double>(p.sno_hru(1)));
        if (p.qday > 0.01f) ++t.runoff_days;
        if (p.sno_hru(1) > 1.0f) ++t.snow_days;
    }
    // Runoff made = runoff to the channel + transmission losses + what the
    // lag store gained (a daily store is kept at 1e-6 mm or more).
    const float lag1 = s.steps > 0 ? p.hhsurf_bs(1, 1, s.steps) : p.surf_bs(1, 1);
    EXPECT_NEAR(t.surfq, t.qday + t.tloss + static_cast<double>(lag1 - lag0), 1e-3 + 1e-5 * t.surfq);
    // Sediment in = sediment out + what the store holds.
    const float store = s.steps > 0 ? p.hhsurf_bs(2, 1, s.steps) : p.surf_bs(2, 1);
    EXPECT_NEAR(t.sed_in, t.sed_out + static_cast<double>(store), 1e-6 + 1e-4 * t.sed_in);
    return t;
}

void expect_plausible(const YearTotals& t) {
    // About 0.35 x 365 x 9 mm of precipitation, with winter snow, runoff
    // of a few percent of it on some days, and sediment.
    EXPECT_GT(t.precip, 700.0);
    EXPECT_LT(t.precip, 1700.0);
    EXPECT_GT(t.snow_days, 20);
    EXPECT_GT(t.snow_max, 10.0);
    EXPECT_GT(t.runoff_days, 3);
    EXPECT_GT(t.surfq, 0.01 * t.precip);
    EXPECT_LT(t.surfq, 0.6 * t.precip);
    EXPECT_GT(t.tloss, 0.0);
    EXPECT_GT(t.sed_in, 0.0);
}

TEST(SurfaceBalance, DailyYearWithoutBands) {
    expect_plausible(run_year({false, 0}));
}

TEST(SurfaceBalance, DailyYearWithElevationBands) {
    expect_plausible(run_year({true, 0}));
}

TEST(SurfaceBalance, HourlyYearWithElevationBands) {
    expect_plausible(run_year({true, 24}));
}

TEST(SurfaceBalance, HourlyYearWithoutBands) {
    expect_plausible(run_year({false, 24}));
}

}  // namespace
}  // namespace zelk
