// The surface driver's own steps: canopy interception, crack volume and
// crack flow, irrigation runoff, water from retention-irrigation basins and
// the snow-band rows of "output.snw".
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "land/one_hru.h"
#include "land/surface.h"
#include "support/units.h"

namespace zelk {
namespace {

using land_test::one_hru;
using land_test::subdaily;

// Capacity canmx x laiday / blai = 4 x 2 / 4 = 2 mm.
void plant_canopy(Parm& p) {
    p.idplt(1) = 1;
    p.blai(1) = 4.0f;
    p.canmx(1) = 4.0f;
    p.laiday(1) = 2.0f;
}

TEST(Canopyint, DailyRunFillsTheCanopyFirst) {
    struct Case {
        float rain, precipday, canstor;
    };
    const Case cases[] = {{5.0f, 3.0f, 2.0f}, {1.5f, 0.0f, 1.5f}};
    for (const Case& c : cases) {
        auto p = one_hru();
        plant_canopy(*p);
        p->precipday = c.rain;
        canopyint(*p, 1);
        EXPECT_FLOAT_EQ(p->precipday, c.precipday) << c.rain;
        EXPECT_FLOAT_EQ(p->canstor(1), c.canstor) << c.rain;
    }
    // A plant whose largest leaf area is below 0.001 holds nothing.
    auto p = one_hru();
    plant_canopy(*p);
    p->blai(1) = 0.0005f;
    p->precipday = 5.0f;
    canopyint(*p, 1);
    EXPECT_EQ(p->precipday, 5.0f);
    EXPECT_EQ(p->canstor(1), 0.0f);
}

TEST(Canopyint, StepsFillTheCanopyInTurnOnce) {
    // Steps 0.5, 1, 3, 0 mm into an empty canopy of 2 mm: the first two
    // are held (1.5 mm), the third gives 0.5 and keeps 2.5. The day's water
    // at the surface loses the 2 mm held: 4.5 - 2 = 2.5 mm, the sum of the
    // steps.
    auto p = one_hru(1, 4);
    subdaily(*p, 4, 360);
    plant_canopy(*p);
    p->precipdt(2) = 0.5f;
    p->precipdt(3) = 1.0f;
    p->precipdt(4) = 3.0f;
    p->precipday = 4.5f;
    canopyint(*p, 1);
    const float steps[] = {0.0f, 0.0f, 0.0f, 2.5f, 0.0f};
    for (int k = 1; k <= 5; ++k) EXPECT_FLOAT_EQ(p->precipdt(k), steps[k - 1]) << k;
    EXPECT_FLOAT_EQ(p->canstor(1), 2.0f);
    EXPECT_FLOAT_EQ(p->precipday, 2.5f);
}

// One layer of crack capacity 10 mm, field capacity 50 mm.
std::unique_ptr<Parm> cracking_hru(float st, float volcr) {
    auto p = one_hru();
    p->crdep(1, 1) = 10.0f;
    p->sol_fc(1, 1) = 50.0f;
    p->sol_sumfc(1) = 50.0f;
    p->sol_st(1, 1) = st;
    p->sol_sw(1) = st;
    p->volcr(1, 1) = volcr;
    return p;
}

TEST(Crackvol, CracksOpenSlowlyAndCloseAtOnce) {
    // Dry profile, allowed volume 10 x (50 - 0) / 50 = 10 mm: the store
    // moves 0.01 of the way, 0.1 mm.
    auto p = cracking_hru(0.0f, 0.0f);
    p->volcrmin = 0.05f;
    crackvol(*p, 1);
    EXPECT_FLOAT_EQ(p->volcr(1, 1), 0.1f);
    EXPECT_FLOAT_EQ(p->voltot, 0.15f);
    // The allowed volume falls to 10 x 10 / 50 = 2 mm: the store follows.
    auto q = cracking_hru(40.0f, 5.0f);
    crackvol(*q, 1);
    EXPECT_FLOAT_EQ(q->volcr(1, 1), 2.0f);
    // A wet profile takes the allowed volume at once; above field capacity
    // no cracks remain.
    auto w = cracking_hru(46.0f, 0.0f);
    crackvol(*w, 1);
    EXPECT_FLOAT_EQ(w->volcr(1, 1), 0.8f);
    auto s = cracking_hru(60.0f, 3.0f);
    crackvol(*s, 1);
    EXPECT_EQ(s->volcr(1, 1), 0.0f);
    // A layer without field-capacity water does not crack.
    auto z = cracking_hru(0.0f, 0.0f);
    z->sol_fc(1, 1) = 0.0f;
    crackvol(*z, 1);
    EXPECT_EQ(z->volcr(1, 1), 0.0f);
    EXPECT_EQ(z->voltot, 0.0f);
}

TEST(Crackflow, CracksTakeRunoffInStepOrder) {
    auto p = one_hru();
    p->surfq(1) = 3.0f;
    p->voltot = 5.0f;
    crackflow(*p, 1);
    EXPECT_EQ(p->surfq(1), 0.0f);

    auto q = one_hru(1, 4);
    subdaily(*q, 4, 360);
    q->surfq(1) = 6.0f;
    q->voltot = 5.0f;
    q->hhqday(1) = 1.0f;
    q->hhqday(2) = 3.0f;
    q->hhqday(3) = 2.0f;
    crackflow(*q, 1);
    EXPECT_EQ(q->surfq(1), 1.0f);
    const float steps[] = {0.0f, 0.0f, 1.0f, 0.0f};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(q->hhqday(k), steps[k - 1]) << k;
}

// A dry HRU that only its settings below make do anything: all of its
// runoff reaches the channel the same day.
std::unique_ptr<Parm> quiet_hru(int layers = 1, int steps = 0) {
    auto p = one_hru(layers, steps);
    p->brt(1) = 1.0f;
    p->hru_km(1) = 1.0f;
    p->tconc(1) = 1.0f;
    return p;
}

TEST(Surface, IrrigationRunoffOnADryDayIsAddedAndCleared) {
    auto p = quiet_hru();
    p->qird(1) = 2.0f;
    surface(*p, 1);
    EXPECT_EQ(p->surfq(1), 2.0f);
    EXPECT_EQ(p->qird(1), 0.0f);
    EXPECT_EQ(p->qday, 2.0f);
    EXPECT_EQ(p->peakr, 0.0f);  // no rain: no peak share, no erosion
    EXPECT_EQ(p->sedyld(1), 0.0f);
    EXPECT_FLOAT_EQ(p->usle_cfac(1), 0.8f);  // the cover factor is formed every day
}

TEST(Surface, IrrigationRunoffRunsOffOverTheSteps) {
    // 2.4 mm of irrigation runoff in a day of 24 hourly steps: 0.1 mm an
    // hour, all of it released (brt 1) and reaching the channel.
    auto p = quiet_hru(1, 24);
    subdaily(*p, 24, 60);
    p->qird(1) = 2.4f;
    surface(*p, 1);
    EXPECT_FLOAT_EQ(p->surfq(1), 2.4f);
    EXPECT_NEAR(p->hhqday(7), 0.1f, 1e-6f);
    EXPECT_NEAR(p->qday, 2.4f, 1e-5f);
    EXPECT_EQ(p->qird(1), 0.0f);
}

TEST(Surface, RetentionIrrigationFillsTheLayersFromTheTop) {
    // 1000 m3 pumped in step 1 over 0.5 km2 of irrigated land: the HRU of
    // 0.2 km2 takes 400 m3, 2 mm over its area. Layer 1 has room for 1.5,
    // layer 2 takes the other 0.5.
    auto p = quiet_hru(2, 2);
    subdaily(*p, 2, 720);
    p->ri_luflg(1) = 1;
    p->hru_km(1) = 0.2f;
    p->ri_subkm(1) = 0.5f;
    p->ri_totpvol(1) = 1000.0f;
    p->sol_ul(1, 1) = 3.0f;
    p->sol_st(1, 1) = 1.5f;
    p->sol_ul(2, 1) = 100.0f;
    p->sol_st(2, 1) = 50.0f;
    surface(*p, 1);
    EXPECT_FLOAT_EQ(p->irmmdt(1), 2.0f);
    EXPECT_EQ(p->irmmdt(2), 0.0f);
    EXPECT_FLOAT_EQ(p->sol_st(1, 1), 3.0f);
    EXPECT_FLOAT_EQ(p->sol_st(2, 1), 50.5f);

    // A subbasin without irrigated area gives nothing.
    auto q = quiet_hru(2, 2);
    subdaily(*q, 2, 720);
    q->ri_luflg(1) = 1;
    q->ri_totpvol(1) = 1000.0f;
    q->sol_ul(1, 1) = 3.0f;
    surface(*q, 1);
    EXPECT_EQ(q->irmmdt(1), 0.0f);
    EXPECT_EQ(q->sol_st(1, 1), 0.0f);
}

TEST(Surface, RetentionIrrigationOfAnUrbanHruAddsThePumpedVolumeOnly) {
    // An urban HRU of 0.2 km2, 40 % impervious: its pervious 0.12 km2 are
    // the whole irrigated land of the subbasin and take all 600 m3 pumped,
    // 5 mm over the pervious part (600 / (0.12 x 1000)). The soil water is
    // a depth over the whole HRU: 600 m3 over 0.2 km2 is 3 mm, and the
    // soil holds 600 m3 more, not 1000.
    auto p = quiet_hru(2, 2);
    subdaily(*p, 2, 720);
    p->urblu(1) = 1;
    p->fimp(1) = 0.4f;
    p->ri_luflg(1) = 1;
    p->hru_km(1) = 0.2f;
    p->ri_subkm(1) = 0.12f;
    p->ri_totpvol(1) = 600.0f;
    p->sol_ul(1, 1) = 100.0f;
    p->sol_st(1, 1) = 10.0f;
    surface(*p, 1);
    EXPECT_FLOAT_EQ(p->irmmdt(1), 5.0f);
    EXPECT_FLOAT_EQ(p->sol_st(1, 1), 13.0f);
    EXPECT_NEAR((p->sol_st(1, 1) - 10.0f) * p->hru_km(1) * 1000.0f, 600.0f, 0.01f);
}

// A scratch folder for the snow-band file.
class SnowFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("zelk_snw_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / "output.snw").string();
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string text() const {
        std::ifstream f(path_);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    std::filesystem::path dir_;
    std::string path_;
};

TEST_F(SnowFile, OneRowPerHruDayInItsLayout) {
    auto p = quiet_hru();
    p->isnow = 1;
    p->i = 5;
    p->iyr = 2001;
    p->subnum(1) = "00001";
    p->hruno(1) = "0003";
    const float bands[10] = {1.5f, 0.0f, 12.345f, 100.25f, 0.0004f, 2.0f, 3.0f, 4.0f, 5.0f, 9999.999f};
    for (int b = 1; b <= 10; ++b) p->snoeb(b, 1) = bands[b - 1];
    p->units.open_write(UnitRole::output, 115, path_);
    surface(*p, 1);
    p->i = 6;
    surface(*p, 1);
    p->units.close(UnitRole::output, 115);
    // (2(I4,1X),A5,A4,1X,10F8.3)
    const std::string values =
        "   1.500   0.000  12.345 100.250   0.000   2.000   3.000   4.000   5.0009999.999\n";
    EXPECT_EQ(text(), "   5 2001 000010003 " + values + "   6 2001 000010003 " + values);
}

TEST_F(SnowFile, NoRowsWithoutTheSwitch) {
    auto p = quiet_hru();
    p->isnow = 0;
    p->units.open_write(UnitRole::output, 115, path_);
    surface(*p, 1);
    p->units.close(UnitRole::output, 115);
    EXPECT_EQ(text(), "");
}

}  // namespace
}  // namespace zelk
