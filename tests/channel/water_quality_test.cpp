// In-stream water quality: the daily model (watqual) and its alternative
// (watqual2) worked by hand, conservative mixing (noqual, hhnoqual) that
// keeps its mass, the sub-daily kinetics (hhwatqual), and the rule that a
// reach holding water keeps its constituents.
#include <gtest/gtest.h>

#include <cmath>

#include "channel/quality_fixture.h"
#include "channel/water_quality.h"

namespace zelk {
namespace {

// Kilograms in `vol` m3 at `conc` mg/L.
double kg(float conc, float vol) { return static_cast<double>(conc) * static_cast<double>(vol) / 1000.0; }

// Relative closeness for values worked by hand in double precision.
void expect_close(float got, double want, const char* what, double rel = 2.0e-5) {
    EXPECT_NEAR(got, want, rel * std::fabs(want) + 1.0e-6) << what;
}

// The oxygen saturation sums terms of several hundred to a logarithm near
// 2 in single precision, as the model does: it holds about 4 digits, and
// so do the oxygen values built on it.
void expect_oxygen(float got, double want, const char* what) { expect_close(got, want, what, 2.0e-4); }

// ---------------------------------------------------------------- watqual

// One day of the daily model at 20 deg C (every temperature correction is
// 1). Mixing 1000 m3 stored with 1000 m3 of inflow halves the sum: algae
// 1.5, organic N 2, ammonium 1, nitrite 0.2, nitrate 3, organic P 0.4,
// dissolved P 0.2, CBOD 4, oxygen 9; 12 h in the reach: f = 0.5.
//   Saturation at 293.15 K: exp(-139.3441 + 537.5076 - 772.9391 + 493.7166
//     - 116.7076) = 9.092517 mg/L.
//   Nitrification at 9 mg/L oxygen: (1 - exp(-5.4)) = 0.9954834; b1 =
//     0.5475159, b2 = 1.095032.
//   Extinction: chlorophyll 50 * 1.5 = 75, 0.03 * 75 + 1 + 0.054 *
//     75^0.66667 (17.78472) = 4.210375. Nutrients: fN = 4 / 4.02 =
//     0.9950249, fP = 0.2 / 0.225 = 0.8888889. Light 20 * 0.3 / 12 = 0.5;
//     fL = (12 / 24) * 0.92 * ln(0.545 / (0.045 + 0.5 * exp(-4.210375))) /
//     4.210375 = 0.2558170; growth (igropt 2) 2 * 0.2558170 * 0.8888889 =
//     0.4547857.
//   Algae ((0.4547857 - 0.3 - 0.5) * 1.5 * 0.5) + 1.5 = 1.241089; chlorophyll
//     1.241089 * 50 / 1000 = 0.06205446.
//   CBOD 4 * exp(-0.1 * 0.5) * exp(-0.5 * 0.5) = 2.963273.
//   Oxygen 9.092517 * exp(-0.1 * 0.5 * 4) * exp(-0.05 * 3.5 * 0.5475159 * 1)
//     * exp(-0.05 * 1.07 * 1.095032 * 0.2) * (1 - 2 / 100) = 6.551650, then
//     + 4 / 100 * (9.092517 - 6.551650) = 6.653285.
//   Organic N ((-0.21 - 0.05) * 2 + 0.08 * 0.3 * 1.5) * 0.5 + 2 = 1.758.
//   Preference 0.5 / (1e-6 + 0.5 + 0.5 * 3) = 0.2499999; ammonium (0.21 * 2
//     - 0.5475159 * 1 + 0.5 / 1000 - 0.08 * 0.2499999 * 1.5 * 0.4547857) *
//     0.5 + 1 = 0.9296703; nitrite (0.5475159 - 1.095032 * 0.2) * 0.5 + 0.2
//     = 0.3642548; nitrate (1.095032 * 0.2 - 0.7500001 * 0.08 * 1.5 *
//     0.4547857) * 0.5 + 3 = 3.089038.
//   Organic P ((-0.35 - 0.05) * 0.4 + 0.015 * 0.3 * 1.5) * 0.5 + 0.4 =
//     0.323375; dissolved P 0.2 + (0.35 * 0.4 + 0.05 / 1000 - 0.015 *
//     0.4547857 * 1.5) * 0.5 = 0.2649087.
TEST(Watqual, OneReachDayByHand) {
    auto p = quality_reach();
    watqual(*p);
    expect_close(p->wattemp(1), 20.0, "temperature");
    expect_oxygen(p->soxy, 9.092517, "saturation");
    expect_close(p->algae(1), 1.241089, "algae");
    expect_close(p->chlora(1), 0.06205446, "chlorophyll");
    expect_close(p->rch_cbod(1), 2.963273, "cbod");
    expect_oxygen(p->rch_dox(1), 6.653285, "oxygen");
    expect_close(p->organicn(1), 1.758, "organic N");
    expect_close(p->ammonian(1), 0.9296703, "ammonium");
    expect_close(p->nitriten(1), 0.3642548, "nitrite");
    expect_close(p->nitraten(1), 3.089038, "nitrate");
    expect_close(p->organicp(1), 0.323375, "organic P");
    expect_close(p->disolvp(1), 0.2649087, "dissolved P");
}

// The reaeration and respiration rates of the files stay in use: a reach
// whose rk2 is 4 takes in more oxygen than one at 1 (6.653285 against
// 6.551650 + 0.01 * 2.540867 = 6.577059), and a second call finds the
// rates as read and gives the same day again.
TEST(Watqual, TheReadRatesStayInUse) {
    auto p = quality_reach();
    watqual(*p);
    expect_oxygen(p->rch_dox(1), 6.653285, "rk2 4");
    EXPECT_EQ(p->rhoq, 0.3f);
    EXPECT_EQ(p->rk2(1), 4.0f);

    auto q = quality_reach();
    q->rk2(1) = 1.0f;
    watqual(*q);
    expect_oxygen(q->rch_dox(1), 6.577059, "rk2 1");

    auto again = quality_reach();
    watqual(*again);
    const float first_algae = again->algae(1);
    auto second = quality_reach();
    second->rhoq = again->rhoq;
    second->rk2(1) = again->rk2(1);
    watqual(*second);
    EXPECT_EQ(second->algae(1), first_algae);
    EXPECT_EQ(second->rch_dox(1), again->rch_dox(1));
}

// At 27.5 deg C (air 30) every rate is corrected: CBOD settles at 0.1 *
// 1.024^7.5 = 0.1194675 and decays at 0.5 * 1.047^7.5 = 0.7056188 per day:
// 4 * exp(-0.05973374) * exp(-0.3528094) = 2.647859; saturation 7.897670.
TEST(Watqual, RatesAtTheWaterTemperature) {
    auto p = quality_reach();
    p->tmpav(1) = 30.0f;
    watqual(*p);
    expect_close(p->wattemp(1), 27.5, "temperature");
    expect_close(p->rch_cbod(1), 2.647859, "cbod");
    expect_oxygen(p->soxy, 7.897670, "saturation");
}

// Air of -10 deg C gives 5 - 7.5 = -2.5 deg C water, taken as 0.1: the
// saturation is that of 0.1 deg C, 14.57969 mg/L.
TEST(Watqual, FreezingAirGivesATenthOfADegree) {
    auto p = quality_reach();
    p->tmpav(1) = -10.0f;
    watqual(*p);
    EXPECT_FLOAT_EQ(p->wattemp(1), 0.1f);
    expect_oxygen(p->soxy, 14.57969, "saturation");
}

// A reach with seasonal parameters takes its temperature from them: the
// entering water at 10 deg C, half the way to the lagged air of 30.
TEST(Watqual, SeasonalParametersSetTheTemperature) {
    auto p = quality_reach();
    p->wtmpset(1) = 1;
    p->wtmppara(1, 1, 1) = 1.0f;
    p->wtmppara(1, 1, 2) = 366.0f;
    p->wtmppara(1, 1, 6) = 1.0f / 24.0f;
    p->wtmppara(1, 1, 8) = 2.0f;
    p->tmpav_lag(1, 1) = 30.0f;
    p->tmpav_lag(2, 1) = 30.0f;
    p->iida = 100;
    watqual(*p);
    expect_close(p->wattemp(1), 20.0, "temperature");
}

// A reach with neither inflow nor stored water has nothing to keep: every
// concentration and the saturation 0, the water at 0.1 deg C.
TEST(Watqual, AnEmptyReachIsClear) {
    auto p = quality_reach();
    p->varoute(2, 1) = 0.00005f;
    p->rchwtr = 0.0f;
    watqual(*p);
    EXPECT_EQ(p->algae(1) + p->chlora(1) + p->organicn(1) + p->ammonian(1) + p->nitriten(1) + p->nitraten(1) +
                  p->organicp(1) + p->disolvp(1) + p->rch_cbod(1) + p->rch_dox(1),
              0.0f);
    EXPECT_EQ(p->soxy, 0.0f);
    EXPECT_FLOAT_EQ(p->wattemp(1), 0.1f);
}

// A day without inflow does not discard the water the reach holds: its
// constituents react as stored. Organic N: ((-0.26) * 1 + 0.08 * 0.3 * 2) *
// 0.5 + 1 = 0.894; CBOD 3 * exp(-0.05) * exp(-0.25) = 2.222455.
TEST(Watqual, WithoutInflowTheStoredWaterKeepsItsConstituents) {
    auto p = quality_reach();
    p->varoute(2, 1) = 0.0f;
    watqual(*p);
    expect_close(p->organicn(1), 0.894, "organic N");
    expect_close(p->rch_cbod(1), 2.222455, "cbod");
    EXPECT_GT(p->nitraten(1), 1.9f);
    expect_close(p->wattemp(1), 20.0, "temperature from the air");
}

// Water without a flow depth mixes but does not react (no division by
// the depth): the mixed values are stored.
TEST(Watqual, WaterWithoutDepthOnlyMixes) {
    auto p = quality_reach();
    p->rchdep = 0.0f;
    watqual(*p);
    const float mixed[] = {1.5f, 2.0f, 1.0f, 0.2f, 3.0f, 0.4f, 0.2f, 4.0f, 9.0f};
    const float got[] = {p->algae(1),   p->organicn(1), p->ammonian(1), p->nitriten(1), p->nitraten(1),
                         p->organicp(1), p->disolvp(1),  p->rch_cbod(1), p->rch_dox(1)};
    for (int k = 0; k < 9; ++k) EXPECT_FLOAT_EQ(got[k], mixed[k]) << k;
    EXPECT_FLOAT_EQ(p->chlora(1), 0.075f);
}

// Without light, with a growth option outside 1 to 3, or with option 3 and
// no nitrogen, the algae only respire and settle: ((0 - 0.3 - 0.5) * 1.5 *
// 0.5) + 1.5 = 0.9.
TEST(Watqual, NoGrowthWithoutLightOrNutrients) {
    struct Case {
        const char* name;
        float dayl;
        int igropt;
        bool no_nitrogen;
    };
    const Case cases[] = {{"polar night", 0.0f, 2, false},
                          {"option 4", 12.0f, 4, false},
                          {"option 3 without nitrogen", 12.0f, 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = quality_reach();
        p->dayl(1) = c.dayl;
        p->igropt = c.igropt;
        if (c.no_nitrogen) {
            p->ammonian(1) = p->nitraten(1) = 0.0f;
            p->varoute(14, 1) = p->varoute(6, 1) = 0.0f;
        }
        watqual(*p);
        expect_close(p->algae(1), 0.9, "algae");
    }
}

// Ammonium rising from nothing (the benthic source) is not held to three
// times nothing: no organic N, algae or ammonium, (0.5 / 1000) * 0.5.
TEST(Watqual, AmmoniumFromTheBedIsNotCapped) {
    auto p = quality_reach();
    p->ammonian(1) = p->organicn(1) = p->algae(1) = 0.0f;
    p->varoute(14, 1) = p->varoute(4, 1) = p->varoute(13, 1) = 0.0f;
    watqual(*p);
    expect_close(p->ammonian(1), 0.00025, "ammonium");
}

// ---------------------------------------------------------------- watqual2

// The stored water reacts a whole day at its 20 deg C, then mixes with the
// inflow (1000 m3 each).
//   Nitrification at 8 mg/L: b1 = 0.55 * (1 - exp(-4.8)) = 0.5454736, b2 =
//     1.090947. Extinction at algae 2: 1 + 0.03 * 100 + 0.054 * 100^0.66667
//     = 5.163413; fN = 2.5 / 2.52, fP = 0.1 / 0.125 = 0.8; fL = 0.5 * 0.92
//     * ln(0.545 / (0.045 + 0.5 * exp(-5.163413))) / 5.163413 = 0.2167060;
//     growth 2 * 0.2167060 * 0.8 = 0.3467296.
//   Algae (0.3467296 - min(1, 0.5) - 0.3) * 2 + 2 = 1.093459.
//   CBOD (-0.1 - 0.5) * 3 + 3 = 1.2.
//   Oxygen 8 + 4 * (9.092517 - 8) - 0.0904654 (algae (1.6 * 0.3467296 -
//     2 * 0.3) * 2) - 1.5 (CBOD) - 0.002 (sediment) - 0.9545789 (3.5 *
//     0.5454736 * 0.5) - 0.1167314 (1.07 * 1.090947 * 0.1) = 9.706292.
//   Organic N (-0.05 - 0.21) * 1 + 0.08 * 0.3 * 2 + 1 = 0.788.
//   Preference 0.5 * 0.5 / (1 + 1e-6 + 0.25) = 0.2; ammonium 0.21 -
//     0.2727368 + 0.0005 - 0.08 * 0.2 * 2 * 0.3467296 + 0.5 = 0.4266678;
//     nitrite 0.2727368 - 0.1090947 + 0.1 = 0.2636421; nitrate 2 +
//     0.1090947 - 0.8 * 0.08 * 2 * 0.3467296 = 2.064713.
//   Organic P (-0.35 - 0.05) * 0.2 + 0.015 * 0.3 * 2 + 0.2 = 0.129;
//     dissolved P 0.1 + 0.07 + 0.00005 - 0.015 * 0.3467296 * 2 = 0.1596481.
//   Mixed halves with the inflow: algae (1.093459 + 1) / 2 = 1.046730,
//   organic N 1.894, ammonium 0.9633339, nitrite 0.2818210, nitrate
//   3.032357, organic P 0.3645, dissolved P 0.2298241, CBOD 3.1, oxygen
//   9.853146; chlorophyll 0.05233648; temperature (20 + 10) / 2 = 15.
TEST(Watqual2, OneReachDayByHand) {
    auto p = quality_reach();
    watqual2(*p);
    expect_oxygen(p->soxy, 9.092517, "saturation");
    expect_close(p->algae(1), 1.046730, "algae");
    expect_close(p->chlora(1), 0.05233648, "chlorophyll");
    expect_close(p->organicn(1), 1.894, "organic N");
    expect_close(p->ammonian(1), 0.9633339, "ammonium");
    expect_close(p->nitriten(1), 0.2818210, "nitrite");
    expect_close(p->nitraten(1), 3.032357, "nitrate");
    expect_close(p->organicp(1), 0.3645, "organic P");
    expect_close(p->disolvp(1), 0.2298241, "dissolved P");
    expect_close(p->rch_cbod(1), 3.1, "cbod");
    expect_oxygen(p->rch_dox(1), 9.853146, "oxygen");
    expect_close(p->wattemp(1), 15.0, "temperature");
}

// The temperature mixes by volume: half the location entering (500 m3 at
// 10 deg C into 1000 m3 at 20) gives 16.66667; an empty reach takes the
// inflow's concentrations and temperature exactly.
TEST(Watqual2, TheTemperatureMixesByVolume) {
    auto p = quality_reach();
    p->rnum1 = 0.5f;
    watqual2(*p);
    expect_close(p->wattemp(1), 50.0 / 3.0, "half entering");
    expect_close(p->organicn(1), (0.788 * 1000.0 + 3.0 * 500.0) / 1500.0, "organic N");

    auto q = quality_reach();
    q->rchwtr = 0.0f;
    watqual2(*q);
    EXPECT_FLOAT_EQ(q->wattemp(1), 10.0f);
    EXPECT_FLOAT_EQ(q->organicn(1), 3.0f);
    EXPECT_FLOAT_EQ(q->rch_dox(1), 10.0f);
    EXPECT_FLOAT_EQ(q->algae(1), 1.0f);
}

// Respiration and settling that take more than the algae hold leave none
// (rhoq 2.5: (0.3467296 - 0.5 - 2.5) * 2 + 2 < 0): only the inflow's algae
// mix in, 1 / 2.
TEST(Watqual2, NoNegativeAlgae) {
    auto p = quality_reach();
    p->rhoq = 2.5f;
    watqual2(*p);
    expect_close(p->algae(1), 0.5, "algae");
}

// A dark day (no day length) takes the light as 0.00001 and still gives no
// growth: algae (0 - 0.5 - 0.3) * 2 + 2 = 0.4, mixed (0.4 + 1) / 2 = 0.7.
TEST(Watqual2, DarkDay) {
    auto p = quality_reach();
    p->dayl(1) = 0.0f;
    watqual2(*p);
    expect_close(p->algae(1), 0.7, "algae");
}

// Little outflow does not discard what the reach holds (the day of the
// hand-worked case with 100 m3 out); a reach without water is cleared,
// saturation 0, temperature kept.
TEST(Watqual2, OnlyAnEmptyReachIsCleared) {
    auto p = quality_reach();
    p->rtwtr = 100.0f;
    watqual2(*p);
    expect_close(p->organicn(1), 1.894, "organic N");

    auto q = quality_reach();
    q->rchwtr = 0.0f;
    q->varoute(2, 1) = 0.001f;
    watqual2(*q);
    EXPECT_EQ(q->organicn(1) + q->algae(1) + q->rch_dox(1) + q->rch_cbod(1), 0.0f);
    EXPECT_EQ(q->soxy, 0.0f);
    EXPECT_FLOAT_EQ(q->wattemp(1), 20.0f);
}

// The full build reacts and mixes a stored temperature below 0 as it is:
// at -1 deg C the saturation is 15.04460, the mixed temperature (-1 + 10) / 2.
TEST(Watqual2, ColdStoredWaterAsItIs) {
    auto p = quality_reach();
    p->wattemp(1) = -1.0f;
    watqual2(*p);
    expect_oxygen(p->soxy, 15.04460, "saturation");
    EXPECT_FLOAT_EQ(p->wattemp(1), 4.5f);
}

// ---------------------------------------------------------------- noqual

// Mixing alone: 1000 m3 stored and 1000 m3 in halve the sum; a tiny
// chlorophyll, CBOD or oxygen amount of the location becomes 0 there.
TEST(Noqual, MixesAndCleansTheLocation) {
    auto p = quality_reach();
    p->varoute(13, 1) = 5.0e-7f;
    p->varoute(16, 1) = 5.0e-7f;
    p->varoute(17, 1) = 5.0e-7f;
    const float soxy = p->soxy = 3.0f;
    noqual(*p);
    EXPECT_EQ(p->varoute(13, 1), 0.0f);
    EXPECT_EQ(p->varoute(16, 1), 0.0f);
    EXPECT_EQ(p->varoute(17, 1), 0.0f);
    EXPECT_FLOAT_EQ(p->algae(1), 1.0f);
    EXPECT_FLOAT_EQ(p->chlora(1), 0.05f);
    EXPECT_FLOAT_EQ(p->organicn(1), 2.0f);
    EXPECT_FLOAT_EQ(p->nitraten(1), 3.0f);
    EXPECT_FLOAT_EQ(p->rch_cbod(1), 1.5f);
    EXPECT_FLOAT_EQ(p->rch_dox(1), 4.0f);
    EXPECT_EQ(p->soxy, soxy);
    EXPECT_EQ(p->wattemp(1), 20.0f);
}

// An inflow of 0.01 m3 into an empty reach leaves it clear; 0.011 m3 brings
// its concentrations (organic N 3.3e-5 kg in 0.011 m3: 3 mg/L).
TEST(Noqual, SmallInflowIntoAnEmptyReach) {
    for (float w : {0.01f, 0.011f}) {
        SCOPED_TRACE(w);
        auto p = quality_reach();
        p->rchwtr = 0.0f;
        p->varoute(2, 1) = w;
        p->varoute(4, 1) = 3.0e-3f * w;
        noqual(*p);
        if (w > 0.01f) {
            EXPECT_NEAR(p->organicn(1), 3.0f, 1e-5f);
        } else {
            EXPECT_EQ(p->organicn(1), 0.0f);
            EXPECT_EQ(p->rch_dox(1), 0.0f);
        }
    }
}

// Mass in equals mass out plus the change of what the reach holds, over
// many days of varied inflow, outflow and storage, for every constituent
// (kg: mg/L times m3 / 1000; what leaves is the concentration times the
// outflow). Days with little inflow or little outflow keep the reach's mass.
TEST(Noqual, KeepsItsMassOverManyDays) {
    auto p = quality_reach();
    unsigned seed = 99u;
    auto draw = [&]() {
        seed = seed * 1103515245u + 12345u;
        return static_cast<float>((seed >> 8) & 0xffff) / 65535.0f;
    };
    const int slots[] = {13, 4, 14, 15, 6, 5, 7, 16, 17};
    auto held = [&](int k) {
        const float c[] = {p->chlora(1),   p->organicn(1), p->ammonian(1), p->nitriten(1), p->nitraten(1),
                           p->organicp(1), p->disolvp(1),  p->rch_cbod(1), p->rch_dox(1)};
        return c[k];
    };
    double in[9] = {}, out[9] = {}, start[9];
    float stored = 1000.0f;
    for (int k = 0; k < 9; ++k) start[k] = kg(held(k), stored);
    for (int day = 1; day <= 80; ++day) {
        const float win = day % 7 == 0 ? 0.005f : 500.0f + 3000.0f * draw();
        p->varoute(2, 1) = win;
        for (int k = 0; k < 9; ++k) {
            p->varoute(slots[k], 1) = day % 7 == 0 ? 0.0f : (0.5f + 2.0f * draw()) * win / 1000.0f;
            in[k] += static_cast<double>(p->varoute(slots[k], 1));
        }
        p->rchwtr = stored;
        const float total = stored + win;
        p->rtwtr = day % 5 == 0 ? 1.0f : total * (0.2f + 0.8f * draw());
        noqual(*p);
        stored = total - p->rtwtr;
        for (int k = 0; k < 9; ++k) out[k] += kg(held(k), p->rtwtr);
    }
    for (int k = 0; k < 9; ++k) {
        const double now = kg(held(k), stored);
        EXPECT_NEAR(in[k] + start[k], out[k] + now, 1.0e-4 * (in[k] + start[k])) << k;
    }
}

// ---------------------------------------------------------------- sub-daily

// Two steps of 12 h: the first mixes the day's inflow into the 1000 m3 held
// and reacts once in full at 20 deg C under half the day's radiation (I =
// 0.5 * 20 * 0.3 = 3); the second has no inflow and no light and reacts
// the water it holds.
//   Mixed as in the daily case (algae 1.5 .. oxygen 9). fL = ln(3.045 /
//   (0.045 + 3 exp(-4.210375))) / 4.210375 = 0.8376373; growth 2 * 0.8376373
//   * 0.8888889 = 1.489133.
//   Algae (1.489133 - 0.3 - 0.5) * 1.5 + 1.5 = 2.533700, chlorophyll
//   0.1266850; CBOD (-0.5 - 0.1) * 4 + 4 = 1.6; oxygen 9 + 4 * 0.092517 -
//   0.5 * 4 + (1.6 * 1.489133 - 0.6) * 1.5 - 0.002 - 3.5 * 0.5475159 - 1.07 *
//   0.2 * 1.095032 = 7.891345; organic N -0.26 * 2 + 0.08 * 1.5 * 0.3 + 2 =
//   1.516; ammonium 0.42 + 1 - 0.5475159 + 0.0005 - 0.08 * 1.5 * 0.2499999 *
//   1.489133 = 0.8283102; nitrite 0.5475159 + 0.2 - 0.2190064 = 0.5285095;
//   nitrate 3 + 0.2190064 - 0.08 * 1.5 * 0.7500001 * 1.489133 = 3.084984;
//   organic P -0.4 * 0.4 + 0.015 * 1.5 * 0.3 + 0.4 = 0.24675; dissolved P
//   0.2 + 0.14 + 0.00005 - 1.5 * 1.489133 * 0.015 = 0.3065445.
TEST(Hhwatqual, StepsWorkedByHand) {
    auto p = quality_reach(2);
    p->varoute(2, 1) = 0.0f;
    const int slots[] = {2, 4, 5, 6, 7, 13, 14, 15, 16, 17};
    const float amounts[] = {1000.0f, 3.0f, 0.6f, 4.0f, 0.3f, 0.05f, 1.5f, 0.3f, 5.0f, 10.0f};
    for (int k = 0; k < 10; ++k) p->hhvaroute(slots[k], 1, 1) = amounts[k];
    p->hrchwtr(1) = 1000.0f;
    p->hrchwtr(2) = 1500.0f;
    p->hdepth(1) = p->hdepth(2) = 1.0f;
    p->hrtwtr(1) = p->hrtwtr(2) = 500.0f;
    p->frad(1, 1) = 0.5f;
    p->frad(1, 2) = 0.0f;
    hhwatqual(*p);
    expect_close(p->halgae(1), 2.533700, "algae");
    expect_close(p->hchla(1), 0.1266850, "chlorophyll");
    expect_close(p->hbod(1), 1.6, "cbod");
    expect_oxygen(p->hdisox(1), 7.891345, "oxygen");
    expect_close(p->horgn(1), 1.516, "organic N");
    expect_close(p->hnh4(1), 0.8283102, "ammonium");
    expect_close(p->hno2(1), 0.5285095, "nitrite");
    expect_close(p->hno3(1), 3.084984, "nitrate");
    expect_close(p->horgp(1), 0.24675, "organic P");
    expect_close(p->hsolp(1), 0.3065445, "dissolved P");
    // Night step on the water held: the algae only respire and settle,
    // (0 - 0.3 - 0.5) * 2.533700 + 2.533700.
    expect_close(p->halgae(2), 0.2 * 2.533700, "night algae");
    expect_close(p->hbod(2), 0.4 * 1.6, "night cbod");
    // The reach keeps the last step's values.
    EXPECT_EQ(p->algae(1), p->halgae(2));
    EXPECT_EQ(p->rch_dox(1), p->hdisox(2));
    expect_oxygen(p->soxy, 9.092517, "saturation");
}

// A step that holds no water is clear, and a day ending on one leaves the
// reach clear; a step with water but little outflow keeps its constituents.
TEST(Hhwatqual, OnlyEmptyStepsAreClear) {
    auto p = quality_reach(2);
    p->hhvaroute(2, 1, 1) = 1000.0f;
    p->hhvaroute(4, 1, 1) = 3.0f;
    p->hrchwtr(1) = 1000.0f;
    p->hdepth(1) = 1.0f;
    p->hrtwtr(1) = 1.0f;  // 1 m3 in 12 h: far below 0.01 m3/s
    p->hrchwtr(2) = 0.0f;
    hhwatqual(*p);
    // Organic N mixed (1 + 3) / 2 = 2 with algae 1: -0.26 * 2 + 0.08 * 1 *
    // 0.3 + 2 = 1.504.
    expect_close(p->horgn(1), 1.504, "organic N of the first step");
    EXPECT_EQ(p->horgn(2) + p->halgae(2) + p->hdisox(2), 0.0f);
    EXPECT_EQ(p->organicn(1) + p->rch_dox(1), 0.0f);
    EXPECT_EQ(p->soxy, 0.0f);
}

// Mixing alone, step by step, keeps the mass: what arrives in the steps
// plus what the reach held equals what leaves plus what it holds after
// the last step (kg); a step holding no water is clear.
TEST(Hhnoqual, KeepsItsMassStepByStep) {
    auto p = quality_reach(4);
    const float inflow[] = {200.0f, 0.0f, 0.005f, 800.0f};
    const float out[] = {300.0f, 100.0f, 0.5f, 700.0f};
    double in_n = 0.0, out_n = 0.0;
    float held = 1000.0f;
    const double start = kg(p->organicn(1), held);
    for (int s = 1; s <= 4; ++s) {
        p->hhvaroute(2, 1, s) = inflow[s - 1];
        p->hhvaroute(4, 1, s) = s == 3 ? 0.0f : 0.002f * inflow[s - 1];
        in_n += static_cast<double>(p->hhvaroute(4, 1, s));
        p->hrchwtr(s) = held;
        p->hrtwtr(s) = out[s - 1];
        held = held + inflow[s - 1] - out[s - 1];
    }
    hhnoqual(*p);
    for (int s = 1; s <= 4; ++s) out_n += kg(p->horgn(s), out[s - 1]);
    EXPECT_NEAR(in_n + start, out_n + kg(p->organicn(1), held), 1e-6);
    EXPECT_FLOAT_EQ(p->organicn(1), p->horgn(4));

    auto q = quality_reach(2);
    q->hrchwtr(1) = 0.0f;
    q->hhvaroute(2, 1, 1) = 0.01f;
    q->hhvaroute(4, 1, 1) = 1.0f;
    hhnoqual(*q);
    EXPECT_EQ(q->horgn(1), 0.0f);
}

}  // namespace
}  // namespace zelk
