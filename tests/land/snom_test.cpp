// Snow and albedo: a melt day, a snow day, elevation bands (with and
// without water held on the canopy, daily and by steps) and the albedo of
// snow, soil and canopy. Values worked from the degree-day and cover
// formulas.
#include <gtest/gtest.h>

#include "land/one_hru.h"
#include "land/snom.h"

namespace zelk {
namespace {

using land_test::one_hru;

// One HRU without bands: snowfall at 1 deg C, melt above 0.5 deg C, pack
// temperature lag 0.5, melt factor 6 on 21 June and 2 on 21 December.
std::unique_ptr<Parm> snowy_hru() {
    auto p = one_hru();
    p->sub_sftmp(1, 1) = 1.0f;
    p->sub_smtmp(1, 1) = 0.5f;
    p->sub_smfmx(1, 1) = 6.0f;
    p->sub_smfmn(1, 1) = 2.0f;
    p->sub_timp(1, 1) = 0.5f;
    p->snocovmx = 1.0f;  // any pack of 1 mm or more covers the ground
    p->iida = 172;
    return p;
}

TEST(Snom, WarmDayMeltsAColdPackAtTheSummerFactor) {
    auto p = snowy_hru();
    p->sno_hru(1) = 50.0f;
    p->snotmp(1) = -6.0f;
    p->tmpav(1) = 4.0f;
    p->tmx(1) = 8.0f;
    p->precipday = 3.0f;
    snom(*p, 1);
    // Pack 0.5 (-6) + 0.5 (4) = -1 deg C, colder than the melt base, yet
    // the mean with the maximum, (-1 + 8) / 2 = 3.5, is 3 above it. Factor
    // of day 172: 4 + 2 sin(91 / 58.09) = 5.99998. Melt 3 x 5.99998 =
    // 17.99995 mm under full cover.
    EXPECT_FLOAT_EQ(p->snotmp(1), -1.0f);
    EXPECT_NEAR(p->snomlt, 17.99995f, 1e-4f);
    EXPECT_EQ(p->snofall, 0.0f);
    EXPECT_NEAR(p->sno_hru(1), 50.0f - 17.99995f, 1e-4f);
    EXPECT_NEAR(p->precipday, 3.0f + 17.99995f, 1e-4f);
    EXPECT_EQ(p->isub, 1);
}

TEST(Snom, ThinPackMeltsAtTheCoverReducedRateAndNeverBeyondItself) {
    auto p = snowy_hru();
    p->snocovmx = 100.0f;
    p->snocov1 = 2.0f;
    p->snocov2 = 4.0f;
    p->sno_hru(1) = 50.0f;
    p->snotmp(1) = -6.0f;
    p->tmpav(1) = 4.0f;
    p->tmx(1) = 8.0f;
    snom(*p, 1);
    // x = 50 / 100: cover 0.5 / (0.5 + exp(2 - 4 x 0.5)) = 1/3, so the melt
    // is 17.99995 / 3 = 5.99998 mm.
    EXPECT_NEAR(p->snomlt, 5.99998f, 1e-4f);

    auto q = snowy_hru();
    q->sno_hru(1) = 2.0f;
    q->tmpav(1) = 4.0f;
    q->tmx(1) = 30.0f;
    snom(*q, 1);
    EXPECT_EQ(q->snomlt, 2.0f);
    EXPECT_EQ(q->sno_hru(1), 0.0f);
}

TEST(Snom, DayAtTheSnowfallTemperatureSnowsAndClearsTheSteps) {
    auto p = one_hru(1, 4);
    p->sub_sftmp(1, 1) = 1.0f;
    p->sub_smtmp(1, 1) = 0.5f;
    p->sub_smfmx(1, 1) = 4.0f;
    p->sub_smfmn(1, 1) = 4.0f;
    p->sub_timp(1, 1) = 1.0f;
    p->nstep = 4;
    p->sno_hru(1) = 10.0f;
    p->tmpav(1) = 1.0f;  // exactly the snowfall temperature
    p->tmx(1) = 0.4f;    // below the melt base: no melt
    p->precipday = 5.0f;
    for (int k = 2; k <= 5; ++k) p->precipdt(k) = 1.25f;
    snom(*p, 1);
    EXPECT_EQ(p->snofall, 5.0f);
    EXPECT_EQ(p->snomlt, 0.0f);
    EXPECT_EQ(p->sno_hru(1), 15.0f);
    EXPECT_EQ(p->precipday, 0.0f);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(p->precipdt(k), 0.0f) << k;
}

// Two bands of half the area each: band 1 warm (rain and melt), band 2
// below the snowfall temperature. Melt factor 4 all year, full cover.
std::unique_ptr<Parm> banded_hru(int steps = 0) {
    auto p = one_hru(1, steps);
    p->elevb(1, 1) = 500.0f;
    p->elevb(2, 1) = 1500.0f;
    p->elevb_fr(1, 1) = 0.5f;
    p->elevb_fr(2, 1) = 0.5f;
    for (int b = 1; b <= 2; ++b) {
        p->sub_sftmp(b, 1) = 1.0f;
        p->sub_smtmp(b, 1) = 0.5f;
        p->sub_smfmx(b, 1) = 4.0f;
        p->sub_smfmn(b, 1) = 4.0f;
        p->sub_timp(b, 1) = 0.5f;
    }
    p->snocovmx = 1.0f;
    p->iida = 30;
    p->snoeb(1, 1) = 10.0f;
    p->snoeb(2, 1) = 20.0f;
    p->sno_hru(1) = 15.0f;
    p->tavband(1, 1) = 3.0f;
    p->tmxband(1, 1) = 7.0f;
    p->pcpband(1, 1) = 8.0f;
    p->tavband(2, 1) = -3.0f;
    p->tmxband(2, 1) = 0.0f;
    p->pcpband(2, 1) = 12.0f;
    p->subp(1) = 10.0f;  // 0.5 x 8 + 0.5 x 12
    p->precipday = 10.0f;
    return p;
}

TEST(Snom, BandsSnowInTheColdBandAndMeltInTheWarmOne) {
    auto p = banded_hru();
    snom(*p, 1);
    // Band 1: pack 0.5 x 0 + 0.5 x 3 = 1.5; melt ((1.5 + 7) / 2 - 0.5) x 4
    // = 15, held to its 10 mm. Band 2: 12 mm of snow.
    EXPECT_FLOAT_EQ(p->snotmpeb(1, 1), 1.5f);
    EXPECT_FLOAT_EQ(p->snotmpeb(2, 1), -1.5f);
    EXPECT_EQ(p->snoeb(1, 1), 0.0f);
    EXPECT_EQ(p->snoeb(2, 1), 32.0f);
    EXPECT_FLOAT_EQ(p->snomlt, 5.0f);   // 0.5 x 10
    EXPECT_FLOAT_EQ(p->snofall, 6.0f);  // 0.5 x 12
    // Rain of the warm band (10 - 6) plus the melt; the HRU's snow is the
    // area-weighted band snow 0.5 x 0 + 0.5 x 32.
    EXPECT_FLOAT_EQ(p->precipday, 9.0f);
    EXPECT_FLOAT_EQ(p->sno_hru(1), 16.0f);
}

TEST(Snom, BandsStartFromTheWaterBelowTheCanopy) {
    // The canopy held 2 of the 10 mm: every band passes 8 / 10 of its
    // precipitation, so band 2 gains 0.8 x 12 = 9.6 mm of snow, the HRU
    // 0.5 x 9.6 = 4.8 mm, and the rain reaching the soil is 8 - 4.8 = 3.2
    // mm plus the 5 mm of melt. Nothing is created: 10 = 2 on the canopy +
    // 4.8 of snow + 3.2 of rain.
    auto p = banded_hru();
    p->precipday = 8.0f;
    snom(*p, 1);
    EXPECT_FLOAT_EQ(p->snoeb(2, 1), 29.6f);
    EXPECT_FLOAT_EQ(p->snofall, 4.8f);
    EXPECT_FLOAT_EQ(p->precipday, 8.2f);
    EXPECT_FLOAT_EQ(p->sno_hru(1), 14.8f);
}

TEST(Snom, BandStepsLoseTheSnowInProportionAndGainTheMeltEvenly) {
    auto p = banded_hru(4);
    p->nstep = 4;
    // Step water 0, 4, 6, 0 mm (elements 2 to 5): 10 mm, of which 6 fall
    // as snow, so every step keeps 0.4 of its water and gains 5 / 4 of melt.
    p->precipdt(3) = 4.0f;
    p->precipdt(4) = 6.0f;
    snom(*p, 1);
    const float expect[] = {0.0f, 1.25f, 2.85f, 3.65f, 1.25f};
    float sum = 0.0f;
    for (int k = 1; k <= 5; ++k) {
        EXPECT_NEAR(p->precipdt(k), expect[k - 1], 1e-5f) << k;
        sum += p->precipdt(k);
    }
    EXPECT_NEAR(sum, p->precipday, 1e-5f);
}

TEST(Snom, BandAtTheSnowfallTemperatureRains) {
    auto p = banded_hru();
    p->tavband(2, 1) = 1.0f;
    p->tmxband(2, 1) = 0.0f;  // no melt either
    snom(*p, 1);
    EXPECT_EQ(p->snofall, 0.0f);
    EXPECT_EQ(p->snoeb(2, 1), 20.0f);
    EXPECT_FLOAT_EQ(p->precipday, 15.0f);  // 10 of rain + 5 of melt
}

TEST(Albedo, SnowSoilAndCanopy) {
    auto p = one_hru();
    p->sol_alb(1) = 0.15f;
    p->sol_cov(1) = 1000.0f;
    struct Case {
        float sno, lai, albday;
    };
    // Canopy: a = exp(-5e-5 x 1000.1) = 0.951227; 0.23 (1 - a) + 0.15 a =
    // 0.153902. Bare soil keeps 0.15 whatever the residue.
    const Case cases[] = {
        {0.5f, 0.0f, 0.15f},
        {0.5f, 2.0f, 0.153902f},
        {0.51f, 2.0f, 0.8f},
        {0.51f, 0.0f, 0.8f},
    };
    for (const Case& c : cases) {
        p->sno_hru(1) = c.sno;
        p->laiday(1) = c.lai;
        albedo(*p, 1);
        EXPECT_NEAR(p->albday, c.albday, 1e-6f) << c.sno << " " << c.lai;
    }
}

}  // namespace
}  // namespace zelk
