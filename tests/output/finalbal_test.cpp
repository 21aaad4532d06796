// Closing balances: the soil water of a plain watershed closes over a pass
// of made-up days; the pond and reservoir residuals against hand values.
#include <gtest/gtest.h>

#include <cmath>

#include "output/finalbal.h"
#include "output/output_record.h"

namespace zelk {
namespace {

using output_test::OutputRecord;

// One HRU covering the watershed, a soil bucket over one year: rain every
// third day, irrigation every 30th, runoff a fifth of the rain, then ET,
// lateral flow and percolation as shares of the water held; snow melting
// into the soil on the first day. No tiles, potholes, warm-up or second
// pass. Returns the summed precipitation.
float run_bucket(Parm& p, int irrsc) {
    p.da_ha = 10.0f;
    p.hru_dafr(1) = 1.0f;
    p.iprint = 2;
    p.iyr = 2001;
    p.nbyr = 1;
    p.irrsc(1) = irrsc;
    float sw = 150.0f;
    p.wshd_sw = sw;
    p.wshd_snob = 10.0f;
    p.sno_hru(1) = 10.0f;
    float rain_sum = 0.0f;
    int day = 0;
    output_test::run_pass(p, [&](Parm& q) {
        ++day;
        const float rain = day % 3 == 0 ? 12.5f : 0.0f;
        const float irr = day % 30 == 0 ? 5.0f : 0.0f;
        const float melt = day == 1 ? 6.0f : 0.0f;
        q.sno_hru(1) -= melt;
        q.aairr(1) += irr;
        const float runoff = 0.2f * rain;
        sw += rain + irr + melt - runoff;
        const float et = 0.02f * sw;
        const float lat = 0.005f * sw;
        const float perc = 0.01f * sw;
        sw -= et + lat + perc;
        q.wshddayo(1) = rain;
        q.wshddayo(3) = runoff;
        q.wshddayo(4) = lat;
        q.wshddayo(5) = perc;
        q.wshddayo(7) = et;
        q.wshddayo(35) = sw;
        rain_sum += rain;
    });
    return rain_sum;
}

TEST(FinalBal, SoilWaterOfAPlainWatershedCloses) {
    OutputRecord r(1, 1);
    Parm& p = r.p();
    const float rain = run_bucket(p, 1);
    EXPECT_EQ(rain, 121.0f * 12.5f);  // days 3, 6, ..., 363
    EXPECT_FLOAT_EQ(p.wshdaao(1), rain);
    finalbal(p);
    EXPECT_LT(std::fabs(p.wshd_sw), 0.001f * rain) << p.wshd_sw;
}

TEST(FinalBal, IrrigationCountsOnlyFromAnIrrigationSource) {
    OutputRecord r(1, 1);
    Parm& p = r.p();
    run_bucket(p, 0);  // irrigation applied, no source: 12 x 5 mm missing
    finalbal(p);
    EXPECT_NEAR(p.wshd_sw, -60.0f, 0.5f);
}

TEST(FinalBal, PondResidual) {
    OutputRecord r(2, 1);
    Parm& p = r.p();
    p.wshd_pndha = 2.0f;
    p.wshd_pndv = 1000.0f;  // m3 at the start
    p.wshd_pndsed = 5.0f;   // t
    p.wshdaao(19) = 100.0f;
    p.wshdaao(20) = 50.0f;
    p.wshdaao(21) = 30.0f;
    p.wshdaao(22) = 500.0f;
    p.wshdaao(23) = 300.0f;
    p.wshdaao(13) = 3.0f;
    p.wshdaao(14) = 1.0f;
    p.wshdaao(15) = 2.0f;
    p.pnd_vol(1) = 1000.0f;
    p.pnd_vol(2) = 60.0f;
    p.pnd_sed(1) = 0.001f;
    p.pnd_sed(2) = 0.0f;
    finalbal(p);
    // (1000 - 100 - 50 + 30 + 500 - 300 - 1060) x 0.1 / 2 = 1 mm;
    // (5 + 3 - 1 - 2 - 1000 x 0.001) / 2 = 2 t/ha.
    EXPECT_FLOAT_EQ(p.wshd_pndv, 1.0f);
    EXPECT_FLOAT_EQ(p.wshd_pndsed, 2.0f);
}

TEST(FinalBal, ReservoirResidualWithoutRetainedSediment) {
    OutputRecord r(1, 1);
    Parm& p = r.p();
    ASSERT_GE(p.res_vol.extent(1), 1);
    p.nres = 1;
    p.wshd_resha = 5.0f;
    p.wshd_resv = 2000.0f;
    p.wshd_ressed = 10.0f;
    p.resouta(17, 1) = 200.0f;  // evaporation
    p.resouta(18, 1) = 100.0f;  // seepage
    p.resouta(19, 1) = 50.0f;   // rain
    p.resouta(20, 1) = 1000.0f; // inflow
    p.resouta(21, 1) = 700.0f;  // outflow
    p.resouta(3, 1) = 8.0f;     // sediment in
    p.resouta(4, 1) = 3.0f;     // sediment out
    p.res_vol(1) = 2000.0f;
    p.res_sed(1) = 0.002f;
    finalbal(p);
    // (2000 - 200 - 100 + 50 + 1000 - 700 - 2000) x 0.1 / 5 = 1 mm;
    // (10 + 8 - 3 - 2000 x 0.002) / 5 = 2.2 t/ha: the settled 11 t stay in.
    EXPECT_FLOAT_EQ(p.wshd_resv, 1.0f);
    EXPECT_FLOAT_EQ(p.wshd_ressed, 2.2f);
}

TEST(FinalBal, NoPondsNoReservoirsLeaveTheirStorages) {
    OutputRecord r(1, 1);
    Parm& p = r.p();
    p.wshd_pndha = 0.0001f;
    p.wshd_resha = 0.0f;
    p.wshd_pndv = 7.0f;
    p.wshd_pndsed = 8.0f;
    p.wshd_resv = 9.0f;
    p.wshd_ressed = 10.0f;
    p.wshdaao(22) = 500.0f;
    finalbal(p);
    EXPECT_EQ(p.wshd_pndv, 7.0f);
    EXPECT_EQ(p.wshd_pndsed, 8.0f);
    EXPECT_EQ(p.wshd_resv, 9.0f);
    EXPECT_EQ(p.wshd_ressed, 10.0f);
}

}  // namespace
}  // namespace zelk
