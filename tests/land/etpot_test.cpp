// Potential evapotranspiration: one day worked by hand for each method.
//
// The day (HRU 1, subbasin 1 at 500 m): tmpav 20 deg C, hru_ra 20 and
// hru_rmx 30 MJ/m2, no snow. Saturation vapour pressure at 20 deg C:
// es = exp((16.78 * 20 - 116.9) / 257.3) = exp(0.849980) = 2.339601 kPa.
// Common terms: xl = 2.501 - 0.002361 * 20 = 2.45378 MJ/kg;
// pb = 101.3 - 500 (0.01152 - 5.44e-7 * 500) = 95.676 kPa;
// g = 0.001013 * 95.676 / (0.622 * 2.45378) = 0.0635019;
// dl = 4098 * 2.339601 / 257.3^2 = 0.144822; rn = 0.77 * 20 = 15.4;
// rto = 0.9 * 20 / 30 + 0.1 = 0.7; tk = 293.15.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/test_sizes.h"
#include "land/evapotranspiration.h"
#include "state/allocate.h"
#include "state/parm.h"

namespace zelk {
namespace {

constexpr float kEs20 = 2.339601f;

std::unique_ptr<Parm> one_day(int ipet, float rhd) {
    auto p = std::make_unique<Parm>();
    set_small_counts(*p, 2);
    allocate_parms(*p);
    p->ipet = ipet;
    p->ihru = 1;
    p->hru_sub(1) = 1;
    p->hru_sub(2) = 1;
    p->sub_elev(1) = 500.0f;
    p->co2(1) = 330.0f;
    p->tmpav(1) = 20.0f;
    p->hru_ra(1) = 20.0f;
    p->hru_rmx(1) = 30.0f;
    p->rhd(1) = rhd;
    p->u10(1) = 2.0f;
    return p;
}

// A plant growing on HRU 1: maximum stomatal conductance 0.006, conductance
// slope 0.75 per kPa of vapour pressure deficit above 1 kPa, albedo 0.2.
void growing_plant(Parm& p, float height, float lai) {
    p.igro(1) = 1;
    p.idplt(1) = 1;
    p.gsi(1) = 0.006f;
    p.vpd2(1) = 0.75f;
    p.cht(1) = height;
    p.laiday(1) = lai;
    p.albday = 0.2f;
}

TEST(Etpot, PriestleyTaylor) {
    // ea = 0.6 * 2.339601 = 1.403761, vpd = 0.935840;
    // rout = -(0.34 - 0.139 sqrt(1.403761)) * 0.7 * 4.9e-9 * 293.15^4 = -4.440848;
    // pet = 1.28 * (0.144822 / 0.208324) * (15.4 - 4.440848) / 2.45378 = 3.974173.
    auto p = one_day(0, 0.6f);
    etpot(*p, kEs20);
    EXPECT_NEAR(p->vpd, 0.935840f, 1e-5f);
    EXPECT_NEAR(p->pet_day, 3.974173f, 2e-4f);

    // Over snow the albedo is 0.8: rn = 4.0 < -rout, and no ET results.
    p->sno_hru(1) = 0.6f;
    etpot(*p, kEs20);
    EXPECT_EQ(p->pet_day, 0.0f);
}

TEST(Etpot, PenmanMonteithReferenceCropAndPlant) {
    // u = 2: rv = 114 / (0.7016003 * 2) = 81.24284; rc = 49 / 1 (co2 330);
    // fvpd = (1710 - 137) * 0.0635019 * 0.935840 = 93.47964;
    // pet = (0.144822 * 10.959152 + 93.47964 / 81.24284)
    //       / (2.45378 * (0.144822 + 0.0635019 * (1 + 49 / 81.24284))) = 4.524001.
    auto p = one_day(1, 0.6f);
    etpot(*p, kEs20);
    EXPECT_NEAR(p->pet_day, 4.524001f, 2e-4f);
    EXPECT_EQ(p->ep_max, 0.0f);  // nothing grows

    // A growing plant 0.5 m tall, LAI 2, gsi 0.006, vpd below 1 kPa:
    // zz = 170, chz = 50, zom = 6.15, d = 33.35;
    // rv = ln(136.65 / 6.15) ln(136.65 / 0.615) / (0.1681 * 2 * 0.17^0.2) = 71.03785;
    // rc = (1 / 0.006) / (0.5 * 2.01 * 1) = 165.8375;
    // ep = (0.144822 * (-4.440848 + 0.8 * 20) + 93.47964 / 71.03785)
    //      / (2.45378 * (0.144822 + 0.0635019 * (1 + 165.8375 / 71.03785))) = 3.417296.
    growing_plant(*p, 0.5f, 2.0f);
    etpot(*p, kEs20);
    EXPECT_NEAR(p->pet_day, 4.524001f, 2e-4f);
    EXPECT_NEAR(p->ep_max, 3.417296f, 2e-4f);
}

TEST(Etpot, PenmanMonteithTallCropDryAirAndRaisedCo2) {
    // rhd 0.3: ea = 0.701880, vpd = 1.637721,
    // rout = -(0.34 - 0.139 sqrt(0.701880)) * 0.7 * 4.9e-9 * 293.15^4 = -5.662716.
    // co2 440: fc = 1.4 - 0.4 * 440 / 330 = 0.866667, rc = 56.53846; u = 3: rv = 54.16189;
    // fvpd = 1573 * 0.0635019 * 1.637721 = 163.5894;
    // pet = (0.144822 * 9.737284 + 163.5894 / 54.16189)
    //       / (2.45378 * (0.144822 + 0.0635019 * (1 + 56.53846 / 54.16189))) = 6.575101.
    // Plant 1.5 m, LAI 4: zz = 250, chz = 150, zom = 18.45, d = 100.05,
    // rv = ln(149.95 / 18.45) ln(149.95 / 1.845) / (0.1681 * 3 * 0.25^0.2) = 24.10982;
    // f = 1 - 0.75 * 0.637721 = 0.521709, c = 0.00313026,
    // rc = (1 / c) / (0.5 * 4.01 * 0.866667) = 183.8458;
    // ep = (0.144822 * (-5.662716 + 16) + 163.5894 / 24.10982)
    //      / (2.45378 * (0.144822 + 0.0635019 * (1 + 183.8458 / 24.10982))) = 4.873743.
    auto p = one_day(1, 0.3f);
    p->co2(1) = 440.0f;
    p->u10(1) = 3.0f;
    growing_plant(*p, 1.5f, 4.0f);
    etpot(*p, kEs20);
    EXPECT_NEAR(p->vpd, 1.637721f, 1e-5f);
    EXPECT_NEAR(p->pet_day, 6.575101f, 3e-4f);
    EXPECT_NEAR(p->ep_max, 4.873743f, 3e-4f);
    EXPECT_LE(p->ep_max, p->pet_day);
}

TEST(Etpot, PenmanMonteithCalmAirAndClosedStomata) {
    auto p = one_day(1, 0.6f);
    p->u10(1) = 0.0f;
    etpot(*p, kEs20);
    EXPECT_EQ(p->u10(1), 0.01f);  // the wind is raised and kept
    EXPECT_TRUE(std::isfinite(p->pet_day));
    EXPECT_GT(p->pet_day, 0.0f);

    // Above 1155 ppmv the CO2 factor is below 0: no conductance, no ET,
    // and no division by zero.
    p->co2(1) = 1200.0f;
    growing_plant(*p, 0.5f, 2.0f);
    etpot(*p, kEs20);
    EXPECT_EQ(p->pet_day, 0.0f);
    EXPECT_EQ(p->ep_max, 0.0f);
}

TEST(Etpot, Hargreaves) {
    // harg_petco 0.0023, tmx 28, tmn 12:
    // pet = 0.0023 * (30 * 37.59 / 30 / 2.45378) * 37.8 * sqrt(16) = 5.327413.
    auto p = one_day(2, 0.6f);
    p->harg_petco(1) = 0.0023f;
    p->tmx(1) = 28.0f;
    p->tmn(1) = 12.0f;
    etpot(*p, kEs20);
    EXPECT_NEAR(p->pet_day, 5.327413f, 2e-4f);

    p->tmn(1) = 28.0f;  // no daily range
    etpot(*p, kEs20);
    EXPECT_EQ(p->pet_day, 0.0f);
}

TEST(Etpot, MeasuredValueIsTheSameForEveryHru) {
    auto p = one_day(3, 0.6f);
    p->petmeas = 3.7f;
    p->tmpav(2) = -5.0f;  // another HRU with other weather
    for (int j = 1; j <= 2; ++j) {
        p->ihru = j;
        p->pet_day = 0.0f;
        etpot(*p, kEs20);
        EXPECT_EQ(p->pet_day, 3.7f) << "HRU " << j;
    }
}

}  // namespace
}  // namespace zelk
