// Water balance of one HRU column over a year of made-up days: the soil
// profile (infiltration = soil evaporation + seepage + lateral flow + tile
// flow + water pushed out at the surface + change of soil water) and the
// aquifers (recharge = baseflow + revap + deep baseflow + change of storage;
// seepage = recharge + change of the water in transit), with every store
// kept at or above 0 on every day.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/test_sizes.h"
#include "land/evapotranspiration.h"
#include "land/groundwater.h"
#include "land/soil_column.h"
#include "land/soil_water.h"
#include "state/allocate.h"
#include "state/parm.h"

namespace zelk {
namespace {

constexpr int kDays = 365;

// Saturation vapour pressure, kPa, at t deg C (the weather generator's
// formula), for the day's potential ET.
float saturation_pressure(float t) { return std::exp((16.78f * t - 116.9f) / (t + 237.3f)); }

struct Options {
    int itdrn = 0;
    int icrk = 0;
    int iwtdn = 0;
};

std::unique_ptr<Parm> column(const Options& o) {
    auto p = std::make_unique<Parm>();
    set_small_counts(*p, 1, 1, 2, 1, 8);
    allocate_parms(*p);
    p->ihru = 1;
    p->inum1 = 1;
    p->hru_sub(1) = 1;
    p->hru_dafr(1) = 1.0f;
    p->sub_elev(1) = 300.0f;
    p->ipet = 0;
    p->itdrn = o.itdrn;
    p->icrk = o.icrk;
    p->iwtdn = o.iwtdn;

    set_profile(*p, 1, {{10.0f, 1.5f, 3.0f, 30.0f, 1.5f},
                        {300.0f, 45.0f, 90.0f, 15.0f, 45.0f},
                        {800.0f, 80.0f, 150.0f, 6.0f, 80.0f},
                        {1500.0f, 120.0f, 200.0f, 4.0f, 120.0f}});
    for (int ly = 1; ly <= 4; ++ly) {
        p->sol_stpwt(ly, 1) = p->sol_st(ly, 1);
        p->vwt(ly, 1) = 4.0f;
        p->volcr(ly, 1) = 0.1f * (p->sol_z(ly, 1) - (ly > 1 ? p->sol_z(ly - 1, 1) : 0.0f));
    }
    p->esco(1) = 0.95f;
    p->sol_cov(1) = 500.0f;
    p->hru_slp(1) = 0.08f;
    p->slsoil(1) = 40.0f;
    p->dep_imp(1) = 4000.0f;
    p->wat_tbl(1) = 1400.0f;

    // Drains 1.2 m deep.
    p->ddrain(1) = 1200.0f;
    p->tdrain(1) = 48.0f;
    p->drain_co_bsn = 10.0f;
    p->sdrain(1) = 15000.0f;
    p->re(1) = 20.0f;
    p->drain_co(1) = 10.0f;
    p->latksatf(1) = 1.0f;
    p->sstmaxd(1) = 10.0f;

    // Aquifers: a 31-day delay, recession 0.05/day.
    p->gw_delaye(1) = std::exp(-1.0f / 31.0f);
    p->alpha_bf(1) = 0.05f;
    p->alpha_bfe(1) = std::exp(-0.05f);
    p->alpha_bfe_d(1) = std::exp(-0.01f);
    p->rchrg_dp(1) = 0.05f;
    p->gwqmn(1) = 5.0f;
    p->revapmn(1) = 2.0f;
    p->gw_revap(1) = 0.02f;
    p->gw_spyld(1) = 0.003f;
    p->gw_nloss(1) = std::exp(-0.693f / 365.0f);
    p->gwminp(1) = 0.02f;
    p->shallst(1) = 50.0f;
    p->deepst(1) = 200.0f;
    p->gw_q(1) = 0.3f;
    p->gwht(1) = 1.0f;
    return p;
}

// The day's infiltration, mm: rain on about one day in four, amounts up to
// 40 mm, a wet spring.
float infiltration(int d) {
    if ((d * 7) % 11 >= 3) return 0.0f;
    float a = 1.0f + static_cast<float>((d * 13) % 27);
    if (d > 60 && d < 150) a *= 1.5f;
    return a;
}

// Resets of the day and of the HRU-day for the values these routines read.
void new_day(Parm& p, int d) {
    p.sepbtm(1) = 0.0f;
    p.latq(1) = 0.0f;
    for (int ly = 1; ly <= p.sol_nly(1); ++ly) p.sol_prk(ly, 1) = 0.0f;
    p.rchrg_src(1) = 0.0f;
    p.qtile = 0.0f;
    p.sepday = 0.0f;
    p.latlyr = 0.0f;
    p.sw_excess = 0.0f;
    p.es_day = 0.0f;
    p.ep_max = 0.0f;
    p.canev = 0.0f;
    p.snoev = 0.0f;
    p.pet_day = 0.0f;
    p.vpd = 0.0f;
    p.tloss = 0.0f;
    p.twlpnd = 0.0f;
    p.twlwet = 0.0f;
    p.qday = 0.0f;
    p.etday = 0.0f;
    p.nd_30 = d % 30 + 1;

    const float season = std::sin(2.0f * 3.14159265f * static_cast<float>(d - 110) / 365.0f);
    p.tmpav(1) = 10.0f + 12.0f * season;
    p.hru_ra(1) = 15.0f + 10.0f * season;
    p.hru_rmx(1) = p.hru_ra(1) / 0.7f;
    p.rhd(1) = 0.55f + 0.1f * static_cast<float>(d % 5) / 4.0f;
    p.u10(1) = 2.0f;
    // The subsoil freezes in the first three weeks.
    const float tsoil = d < 21 ? -1.0f : 5.0f + 8.0f * season;
    for (int ly = 1; ly <= p.sol_nly(1); ++ly) p.sol_tmp(ly, 1) = tsoil;
    p.voltot = p.icrk == 1 && d > 180 && d < 260 ? 6.0f : 0.0f;

    p.inflpcp = infiltration(d);
    p.precipday = p.inflpcp;
}

double dbl(float x) { return static_cast<double>(x); }

struct Sums {
    double infl = 0, soil_evap = 0, seep = 0, lat = 0, tile = 0, above = 0;
    double rchrg = 0, gw_q = 0, revap = 0, gw_qdeep = 0;
};

// Runs the year; checks the stores every day; returns the sums.
Sums run_year(Parm& p) {
    Sums s;
    for (int d = 1; d <= kDays; ++d) {
        new_day(p, d);
        s.above += dbl(percmain(p));
        etpot(p, saturation_pressure(p.tmpav(1)));
        etact(p);
        wattable(p);
        gwmod(p);
        gwmod_deep(p);
        gw_no3(p);
        gwnutr(p);

        s.infl += dbl(p.inflpcp);
        s.soil_evap += dbl(p.es_day);
        s.seep += dbl(p.sepbtm(1));
        s.lat += dbl(p.latq(1));
        s.tile += dbl(p.qtile);
        s.rchrg += dbl(p.rchrg(1));
        s.gw_q += dbl(p.gw_q(1));
        s.revap += dbl(p.revapday);
        s.gw_qdeep += dbl(p.gw_qdeep(1));

        for (int ly = 1; ly <= p.sol_nly(1); ++ly) {
            EXPECT_GE(p.sol_st(ly, 1), 0.0f) << "day " << d << " layer " << ly;
            EXPECT_LE(p.sol_st(ly, 1), p.sol_ul(ly, 1) + 1e-3f) << "day " << d << " layer " << ly;
        }
        EXPECT_GE(p.shallst(1), 0.0f) << "day " << d;
        EXPECT_GE(p.deepst(1), 0.0f) << "day " << d;
        EXPECT_GE(p.qtile, 0.0f) << "day " << d;
        EXPECT_GE(p.shallst_n(1), 0.0f) << "day " << d;
        EXPECT_GE(p.wtab(1), 0.0f);
        EXPECT_LE(p.wtab(1), 2.5f);
    }
    return s;
}

void expect_balances(const Options& o) {
    auto p = column(o);
    const double sw0 = dbl(p->sol_sw(1));
    const double aq0 = dbl(p->shallst(1)) + dbl(p->deepst(1));
    const double rchrg0 = dbl(p->rchrg(1));
    const Sums s = run_year(*p);

    // The year moves water through every path.
    EXPECT_GT(s.infl, 1000.0);
    EXPECT_GT(s.soil_evap, 100.0);
    EXPECT_GT(s.seep, 10.0);
    EXPECT_GT(s.lat, 1.0);
    EXPECT_GT(s.tile, 1.0);

    const double out = s.soil_evap + s.seep + s.lat + s.tile + s.above + dbl(p->pot_vol(1));
    EXPECT_NEAR(s.infl, out + (dbl(p->sol_sw(1)) - sw0), 0.02);

    const double aq = dbl(p->shallst(1)) + dbl(p->deepst(1));
    EXPECT_NEAR(s.rchrg, s.gw_q + s.revap + s.gw_qdeep + (aq - aq0), 0.01);
    // What the delay holds back: e / (1 - e) of the day's recharge.
    const double e = dbl(p->gw_delaye(1));
    EXPECT_NEAR(s.seep, s.rchrg + e / (1.0 - e) * (dbl(p->rchrg(1)) - rchrg0), 0.02);
}

TEST(SoilWaterBalance, ColumnAndAquifersCloseOverAYear) {
    expect_balances(Options{});
}

TEST(SoilWaterBalance, DrainEquationsCracksAndLayerWaterTable) {
    Options o;
    o.itdrn = 1;
    o.icrk = 1;
    expect_balances(o);
    o.iwtdn = 1;
    expect_balances(o);
}

}  // namespace
}  // namespace zelk
