// The reservoir-day driver: the start of the day, the start of operation,
// the seepage into the aquifers, the output location by day and by step,
// the month's and the basin's sums, the warm-up, and the reservoir balance
// of a whole run as the final balance closes it.
#include <gtest/gtest.h>

#include <string>

#include "network/routres.h"
#include "support/units.h"
#include "waterbodies/res_fixture.h"
#include "waterbodies/reservoir.h"

namespace zelk {
namespace {

using res_test::dbl;
using res_test::expect_rel;
using res_test::res_record;
using res_test::worked_reservoir;

// The worked reservoir (1.1e6 m3, method 0 at 30000 m3/day) taking 50000
// m3 a day from location 1 into location 2.
std::unique_ptr<Parm> driver_record(int steps = 0) {
    auto p = res_record(steps, 2, 4, 1, 2);
    worked_reservoir(*p);
    p->res_rr(1) = 30000.0f;
    p->varoute(2, 1) = 50000.0f;
    return p;
}

// Before its start month the reservoir passes its inflow unchanged (all 33
// slots, and every step in sub-daily runs) and adds no sums; from its start
// month on it is balanced.
TEST(Routres, StartOfOperation) {
    for (int steps : {0, 4}) {
        SCOPED_TRACE(steps);
        auto p = driver_record(steps);
        p->iyres(1) = 2001;
        p->mores(1) = 7;
        for (int s = 1; s <= 33; ++s) p->varoute(s, 1) = static_cast<float>(s);
        for (int k = 1; k <= steps; ++k) {
            for (int s = 1; s <= 33; ++s) p->hhvaroute(s, 1, k) = static_cast<float>(100 * k + s);
        }
        for (int mon = 1; mon <= 6; ++mon) {
            p->i_mo = mon;
            routres(*p);
            for (int s = 1; s <= 33; ++s) EXPECT_FLOAT_EQ(p->varoute(s, 2), static_cast<float>(s)) << s;
            for (int k = 1; k <= steps; ++k) {
                for (int s = 1; s <= 33; ++s) {
                    EXPECT_FLOAT_EQ(p->hhvaroute(s, 2, k), static_cast<float>(100 * k + s)) << s << " step " << k;
                }
            }
            EXPECT_FLOAT_EQ(p->res_vol(1), 1.1e6f);
        }
        for (int s = 1; s <= 41; ++s) EXPECT_FLOAT_EQ(p->resoutm(s, 1), 0.0f);
        EXPECT_FLOAT_EQ(p->wshddayo(34), 0.0f);

        p->i_mo = 7;
        p->varoute(2, 1) = 50000.0f;
        for (int k = 1; k <= steps; ++k) p->hhvaroute(2, 1, k) = 12500.0f;
        routres(*p);
        EXPECT_FLOAT_EQ(p->varoute(1, 2), 0.0f);
        EXPECT_GT(p->resoutm(20, 1), 0.0f);
        EXPECT_NE(p->res_vol(1), 1.1e6f);
    }
}

// The start of the day: the transfers into the reservoir join its inflow
// (not the water temperature), a sediment load below 1e-6 t is cleared.
TEST(Routres, StartOfTheDay) {
    auto p = driver_record();
    for (int s = 1; s <= 33; ++s) p->vartran(s, 1) = 1000.0f;
    p->varoute(1, 1) = 15.0f;
    p->varoute(3, 1) = 5.0e-7f;
    p->vartran(3, 1) = 0.0f;
    for (int s = 1; s <= 33; ++s) p->varoute(s, 2) = 77.0f;
    p->sub_pet(1) = 4.0f;
    resinit(*p);
    EXPECT_FLOAT_EQ(p->varoute(1, 1), 15.0f);
    EXPECT_FLOAT_EQ(p->varoute(2, 1), 51000.0f);
    EXPECT_FLOAT_EQ(p->varoute(3, 1), 0.0f);
    EXPECT_FLOAT_EQ(p->ressedi, 0.0f);
    EXPECT_FLOAT_EQ(p->varoute(11, 1), 1000.0f);
    EXPECT_FLOAT_EQ(p->solpesti, 1000.0f);
    EXPECT_FLOAT_EQ(p->ressili, 1000.0f);
    EXPECT_FLOAT_EQ(p->resflwi, 51000.0f);
    EXPECT_FLOAT_EQ(p->pet_day, 4.0f);
    for (int s = 1; s <= 33; ++s) {
        EXPECT_FLOAT_EQ(p->vartran(s, 1), s == 1 ? 1000.0f : 0.0f);
        EXPECT_FLOAT_EQ(p->varoute(s, 2), 0.0f);
    }
}

// The day's seepage, 240 * 0.5 * 10 = 1200 m3, spreads over the 500 ha of
// the reservoir's subbasin (1000 ha * 0.5): 1200 / (10 * 500) = 0.24 mm in
// each of its HRUs' shallow aquifers, none in another subbasin's HRU; a
// subbasin without HRUs gets nothing.
TEST(Routres, SeepageIntoTheSubbasinsAquifers) {
    auto p = res_record(0, 3, 4, 1, 2);
    worked_reservoir(*p);
    p->sub_fr(1) = 0.5f;
    p->sub_fr(2) = 0.5f;
    p->hru1(1) = 1;
    p->hrutot(1) = 2;
    p->hru1(2) = 3;
    p->hrutot(2) = 1;
    p->hru_sub(3) = 2;
    for (int h = 1; h <= 3; ++h) p->shallst(h) = 10.0f;
    routres(*p);
    EXPECT_FLOAT_EQ(p->ressep, 1200.0f);
    EXPECT_FLOAT_EQ(p->shallst(1), 10.24f);
    EXPECT_FLOAT_EQ(p->shallst(2), 10.24f);
    EXPECT_FLOAT_EQ(p->shallst(3), 10.0f);

    p->hrutot(1) = 0;
    routres(*p);
    EXPECT_FLOAT_EQ(p->shallst(1), 10.24f);
    EXPECT_FLOAT_EQ(p->shallst(3), 10.0f);
}

// The output location of a day, and the month's and basin's sums. Day:
// 1116700 m3 kept, 30500 out (30000 + 500 returned); 100 kg of nitrate in,
// shared 30500 / 1147200 out (2.6586471 kg) and 97.341353 kg kept
// (0.087168751 mg/L); bacteria and metals pass; classes and temperature
// do not.
TEST(Routres, OutputLocationAndSums) {
    auto p = driver_record();
    p->varoute(6, 1) = 100.0f;
    p->varoute(1, 1) = 12.0f;
    for (int s = 18; s <= 22; ++s) p->varoute(s, 1) = static_cast<float>(s);
    for (int s = 23; s <= 33; ++s) p->varoute(s, 1) = 3.0f;
    routres(*p);
    EXPECT_FLOAT_EQ(p->varoute(1, 2), 0.0f);
    EXPECT_FLOAT_EQ(p->varoute(2, 2), 30500.0f);
    expect_rel(p->varoute(6, 2), 2.6586471, "nitrate out");
    for (int s = 18; s <= 22; ++s) EXPECT_FLOAT_EQ(p->varoute(s, 2), static_cast<float>(s));
    for (int s = 23; s <= 33; ++s) EXPECT_FLOAT_EQ(p->varoute(s, 2), 0.0f);

    expect_rel(p->resoutm(1, 1), 50000.0 / 86400.0, "flow in");
    expect_rel(p->resoutm(2, 1), 30500.0 / 86400.0, "flow out");
    EXPECT_FLOAT_EQ(p->resoutm(17, 1), 300.0f);
    EXPECT_FLOAT_EQ(p->resoutm(18, 1), 1200.0f);
    EXPECT_FLOAT_EQ(p->resoutm(19, 1), 200.0f);
    EXPECT_FLOAT_EQ(p->resoutm(20, 1), 50000.0f);
    EXPECT_FLOAT_EQ(p->resoutm(21, 1), 30500.0f);
    EXPECT_FLOAT_EQ(p->resoutm(26, 1), 100.0f);
    expect_rel(p->resoutm(27, 1), 2.6586471, "nitrate out");
    expect_rel(p->resoutm(39, 1), 0.087168751, "nitrate concentration");
    EXPECT_FLOAT_EQ(p->wshddayo(34), 19500.0f);

    // A second day adds to the month's sums.
    routres(*p);
    EXPECT_FLOAT_EQ(p->resoutm(20, 1), 100000.0f);
}

// The month's sum of the diffusion holds its negative; a reservoir without
// water gives concentrations 1000 * amount / 0.1.
TEST(Routres, DiffusionAndEmptyConcentrations) {
    auto p = driver_record();
    p->difus = 3.0f;
    p->res_vol(1) = 0.0f;
    p->res_orgn(1) = 0.002f;
    p->inum1 = 1;
    const auto day = res_day_values(*p);
    EXPECT_FLOAT_EQ(day[10], -3.0f);
    EXPECT_FLOAT_EQ(day[37], 20.0f);
}

// In the warm-up years nothing is summed; the water still moves.
TEST(Routres, WarmUpAddsNoSums) {
    auto p = driver_record();
    p->nyskip = 1;
    routres(*p);
    EXPECT_FLOAT_EQ(p->varoute(2, 2), 30500.0f);
    for (int s = 1; s <= 41; ++s) EXPECT_FLOAT_EQ(p->resoutm(s, 1), 0.0f);
    EXPECT_FLOAT_EQ(p->wshddayo(34), 0.0f);
    EXPECT_FLOAT_EQ(p->wshddayo(11), 0.0f);
}

// Sub-daily: each step's water and sediment, the day's other loads spread
// evenly; slots 18 to 28 of the inflow location's day spread too.
TEST(Routres, OutputLocationOfTheSteps) {
    auto p = driver_record(4);
    p->iresco(1) = 1;
    p->res_out(1, 4, 1) = 40000.0f;
    for (int k = 1; k <= 4; ++k) {
        p->hhvaroute(2, 1, k) = 12500.0f;
        p->sub_subp_dt(1, k) = 0.5f;
    }
    p->varoute(6, 1) = 100.0f;
    for (int s = 18; s <= 28; ++s) p->varoute(s, 1) = 8.0f;
    routres(*p);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(p->hhvaroute(1, 2, k), 0.0f);
        EXPECT_FLOAT_EQ(p->hhvaroute(2, 2, k), 10125.0f);
        EXPECT_FLOAT_EQ(p->hhvaroute(6, 2, k), p->resno3o / 4.0f);
        // The day's bacteria (concentrations) in every step; the metals and
        // size classes spread evenly.
        for (int s = 18; s <= 19; ++s) EXPECT_FLOAT_EQ(p->hhvaroute(s, 2, k), 8.0f);
        for (int s = 20; s <= 28; ++s) EXPECT_FLOAT_EQ(p->hhvaroute(s, 2, k), 2.0f);
    }
    EXPECT_FLOAT_EQ(p->varoute(2, 2), 40500.0f);
    EXPECT_FLOAT_EQ(p->resflwi, 50000.0f);
}

// A year of varied days, water use with a returned share, sediment and
// settling: the reservoir balance of the final balance check (start +
// rain + inflow - evaporation - seepage - outflow - end, from the sums)
// leaves the water used and not returned; its sediment balance (start + in
// - out - end) leaves the sediment settled in the reservoir.
TEST(Routres, RunBalanceLeavesNetWaterUseAndSettledSediment) {
    auto p = driver_record();
    p->res_sed(1) = 1.0e-4f;
    p->res_sil(1) = 1.0e-4f;
    p->res_nsed(1) = 2.0e-5f;
    p->sed_stlr(1) = 0.7f;
    p->velsetlr(1) = 0.2f;
    const double vol0 = dbl(p->res_vol(1));
    const double sed0 = vol0 * dbl(p->res_sed(1));
    double used = 0.0, settled = 0.0;
    for (int d = 1; d <= 365; ++d) {
        p->i_mo = 1 + (d - 1) / 31 % 12;
        p->varoute(2, 1) = 10000.0f + 8000.0f * static_cast<float>(d % 9);
        p->varoute(3, 1) = 2.0f + static_cast<float>(d % 4);
        p->varoute(24, 1) = p->varoute(3, 1);
        p->sub_subp(1) = static_cast<float>(d % 5);
        for (int m = 1; m <= 12; ++m) p->wuresn(m, 1) = 1000.0f + 200.0f * static_cast<float>(m);
        const double use = dbl(p->wuresn(p->i_mo, 1));
        routres(*p);
        used += use * (1.0 - dbl(p->wurtnf(1)));
        settled += dbl(p->ressedc);
        EXPECT_GE(p->res_vol(1), 0.0f);
    }
    const auto s = [&](int k) { return dbl(p->resoutm(k, 1)); };
    const double vol1 = dbl(p->res_vol(1));
    const double water = vol0 - s(17) - s(18) + s(19) + s(20) - s(21) - vol1;
    const double sediment = sed0 + s(3) - s(4) - vol1 * dbl(p->res_sed(1));
    EXPECT_NEAR(water, used, 1.0e-4 * (vol0 + s(20)));
    EXPECT_NEAR(sediment, settled, 1.0e-4 * (sed0 + s(3)));
    EXPECT_GT(settled, 0.0);
}

// The daily row goes to "output.rsv" in the first pass (isproj 0 or 2), to
// "output2.rsv" in every pass when isproj is 1, nowhere in a later pass
// otherwise; only with iprint 1 and after the warm-up.
TEST(Routres, DailyRowOfThePass) {
    struct Case {
        int iscen, isproj, iprint, nyskip;
        std::size_t rsv, rsv2;
    } cases[] = {
        {1, 0, 1, 0, 1, 0}, {1, 2, 1, 0, 1, 0}, {1, 1, 1, 0, 0, 1}, {2, 1, 1, 0, 0, 1},
        {2, 0, 1, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.iscen) + " " + std::to_string(c.isproj) + " " + std::to_string(c.iprint) +
                     " " + std::to_string(c.nyskip));
        res_test::TempDir dir;
        auto p = driver_record();
        p->units.open_write(UnitRole::output, 8, "output.rsv");
        p->units.open_write(UnitRole::output, 22, "output2.rsv");
        p->iscen = c.iscen;
        p->isproj = c.isproj;
        p->iprint = c.iprint;
        p->nyskip = c.nyskip;
        routres(*p);
        p->units.unit(UnitRole::output, 8).flush();
        p->units.unit(UnitRole::output, 22).flush();
        const auto a = res_test::TempDir::lines("output.rsv");
        const auto b = res_test::TempDir::lines("output2.rsv");
        EXPECT_EQ(a.size(), c.rsv);
        EXPECT_EQ(b.size(), c.rsv2);
        for (const auto& row : c.rsv > 0 ? a : b) {
            EXPECT_EQ(row.size(), 516u);
            EXPECT_EQ(row.substr(0, 19), "RES          1  100");
            EXPECT_EQ(row.substr(511), " 2001");
            EXPECT_EQ(row.substr(19, 12), "  0.1117E+07");  // 1116700 m3 kept
        }
        // The sums are added whatever iprint, but not in the warm-up.
        EXPECT_FLOAT_EQ(p->resoutm(20, 1), c.nyskip == 0 ? 50000.0f : 0.0f);
    }
}

}  // namespace
}  // namespace zelk
