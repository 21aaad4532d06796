// Daily files of carbon model 2: the water profile by depth interval, and
// the rows of HRU 1 in "czelk_profile.txt" and "czelk_daily.txt" against
// their layouts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/test_sizes.h"
#include "output/czelk_files.h"
#include "state/allocate.h"
#include "state/parm.h"
#include "support/units.h"
#include "waterbodies/res_fixture.h"

namespace zelk {
namespace {

using res_test::TempDir;

struct Layer {
    float z, st, wpmm, ul, por;
};

std::unique_ptr<Parm> hru_with(const std::vector<Layer>& layers) {
    auto p = std::make_unique<Parm>();
    SmallCounts c;
    c.mhru = 1;
    c.mlyr = static_cast<int>(layers.size()) + 4;
    set_counts(*p, c);
    allocate_parms(*p);
    p->nhru = 1;
    p->sol_nly(1) = static_cast<int>(layers.size());
    for (std::size_t n = 0; n < layers.size(); ++n) {
        const int k = static_cast<int>(n) + 1;
        p->sol_z(k, 1) = layers[n].z;
        p->sol_st(k, 1) = layers[n].st;
        p->sol_wpmm(k, 1) = layers[n].wpmm;
        p->sol_ul(k, 1) = layers[n].ul;
        p->sol_por(k, 1) = layers[n].por;
    }
    return p;
}

TEST(WaterProfile, LayersWeightedByTheirOverlapWithEachInterval) {
    // Layer 1 (0-10): water 3 of 4 at saturation, porosity 0.4: 3 and
    // 0.3. Layer 2 (10-50): water 12 of 16, porosity 0.4. Layer 3 (50-250):
    // water 60 of 100, porosity 0.5. Layer 4 (250-1200): water 190 of 380,
    // porosity 0.45. Layer 5 (1200-1500) lies below every interval.
    //  10-100: layer 2 wholly (40 mm: S 480, T 0.4 x 40 x 0.75 = 12) and a
    //          quarter of layer 3 (50 mm, water 15 of 25: S 750, T 15):
    //          1230 / 90 = 13.666667 and 27 / 90 = 0.3.
    // 100-200: half of layer 3 (water 30 of 50): 30 and 0.3.
    // 200-300: a quarter of layer 3 (S 750, T 15) and 50/950 of layer 4
    //          (water 10 of 20: S 500, T 11.25): 12.5 and 0.2625.
    // 300-1000: 100/950 of layer 4 (water 20 of 40): 20 and 0.225.
    auto p = hru_with({{10.0f, 2.0f, 1.0f, 3.0f, 0.4f},
                       {50.0f, 8.0f, 4.0f, 12.0f, 0.4f},
                       {250.0f, 40.0f, 20.0f, 80.0f, 0.5f},
                       {1200.0f, 95.0f, 95.0f, 285.0f, 0.45f},
                       {1500.0f, 99.0f, 99.0f, 199.0f, 0.45f}});
    const WaterProfile w = water_profile(*p, 1);
    const float sw[11] = {3.0f, 13.666667f, 30.0f, 12.5f, 20.0f, 20.0f, 20.0f, 20.0f, 20.0f, 20.0f, 20.0f};
    const float wfsc[11] = {0.3f, 0.3f, 0.3f, 0.2625f, 0.225f, 0.225f, 0.225f, 0.225f, 0.225f, 0.225f, 0.225f};
    for (int m = 0; m < 11; ++m) {
        EXPECT_NEAR(w.sw[m], sw[m], 1e-4f) << "SW" << m + 1;
        EXPECT_NEAR(w.wfsc[m], wfsc[m], 1e-6f) << "WFSC" << m + 1;
    }
}

TEST(WaterProfile, EdgesOfTheProfile) {
    // A single layer gives only element 1.
    auto one = hru_with({{300.0f, 30.0f, 10.0f, 50.0f, 0.4f}});
    const WaterProfile a = water_profile(*one, 1);
    EXPECT_FLOAT_EQ(a.sw[0], 40.0f);
    EXPECT_FLOAT_EQ(a.wfsc[0], 0.4f * 40.0f / 60.0f);
    for (int m = 1; m < 11; ++m) {
        EXPECT_EQ(a.sw[m], 0.0f);
        EXPECT_EQ(a.wfsc[m], 0.0f);
    }
    // A layer from 10 to 100 mm counts wholly in 10-100 and not in 100-200;
    // layers that hold no water at saturation give a share of 0, not a
    // division by zero.
    auto dry = hru_with({{10.0f, 0.0f, 0.0f, 0.0f, 0.4f}, {100.0f, 0.0f, 0.0f, 0.0f, 0.4f}, {200.0f, 20.0f, 10.0f, 40.0f, 0.5f}});
    const WaterProfile b = water_profile(*dry, 1);
    EXPECT_EQ(b.sw[0], 0.0f);
    EXPECT_EQ(b.wfsc[0], 0.0f);
    EXPECT_EQ(b.sw[1], 0.0f);
    EXPECT_EQ(b.wfsc[1], 0.0f);
    EXPECT_FLOAT_EQ(b.sw[2], 30.0f);
    EXPECT_FLOAT_EQ(b.wfsc[2], 0.5f * 30.0f / 50.0f);
}

// HRU 1 with two layers (0-10 and 10-50 mm at 1.5 Mg/m3: soil masses
// 150,000 and 600,000 kg/ha) and pools that print exactly.
std::unique_ptr<Parm> carbon_hru() {
    auto p = hru_with({{10.0f, 2.0f, 1.0f, 3.0f, 0.4f}, {50.0f, 8.0f, 4.0f, 12.0f, 0.4f}});
    p->iyr = 2001;
    p->i = 123;
    for (int k = 1; k <= 2; ++k) {
        const float f = static_cast<float>(k);
        p->sol_bd(k, 1) = 1.5f;
        p->sol_ls(k, 1) = 100.0f * f;
        p->sol_lm(k, 1) = 50.0f * f;
        p->sol_lsc(k, 1) = 42.0f * f;
        p->sol_lmc(k, 1) = 21.0f * f;
        p->sol_hsc(k, 1) = 1000.0f * f;
        p->sol_hpc(k, 1) = 2000.0f * f;
        p->sol_bmc(k, 1) = 40.0f * f;
        p->sol_lsn(k, 1) = 0.25f * f;
        p->sol_lmn(k, 1) = 2.5f * f;
        p->sol_hpn(k, 1) = 200.0f * f;
        p->sol_hsn(k, 1) = 100.0f * f;
        p->sol_bmn(k, 1) = 4.0f * f;
        p->sol_no3(k, 1) = 10.0f * f;
        p->sol_nh3(k, 1) = 0.5f * f;
        p->sol_fop(k, 1) = 1.5f * f;
        p->sol_orgp(k, 1) = 30.0f * f;
        p->sol_actp(k, 1) = 20.0f * f;
        p->sol_stap(k, 1) = 80.0f * f;
        p->sol_solp(k, 1) = 5.0f * f;
    }
    p->rsdc_d(1) = 1.5f;
    p->sedc_d(1) = 0.25f;
    p->percc_d(1) = 0.125f;
    p->latc_d(1) = 0.0625f;
    p->grainc_d(1) = 3.0f;
    p->surfqc_d(1) = 0.5f;
    p->stoverc_d(1) = 4.0f;
    p->nppc_d(1) = 12.0f;
    p->rspc_d(1) = 6.75f;
    p->bio_ms(1) = 5000.0f;
    p->rwt(1) = 0.25f;
    p->wdntl = 0.375f;
    p->etday = 4.5f;
    p->tillage_factor(1) = 1.6f;
    return p;
}

TEST(CarbonDaily, RowsOfHruOneAgainstTheirLayouts) {
    // Produced by the program and checked by hand against the layouts:
    // I4,I4,I2,I8 then 21 F16.3 (354 characters) per layer; I4,I4,I8 then
    // 47 F16.3 (768 characters, the 48th field unused) for the day.
    TempDir dir;
    auto p = carbon_hru();
    p->units.open_write(UnitRole::output, 98, "czelk_profile.txt");
    p->units.open_write(UnitRole::output, 1001, "czelk_daily.txt");
    carbon_daily(*p);
    p->units.close(UnitRole::output, 98);
    p->units.close(UnitRole::output, 1001);

    const auto prof = TempDir::lines("czelk_profile.txt");
    ASSERT_EQ(prof.size(), 2u);
    auto f16 = [](const std::string& v) { return std::string(16 - v.size(), ' ') + v; };
    // Layer 1: mass 150000, C 42 + 21 + 2000 + 1000 + 40 = 3103, N 0.25 +
    // 2.5 + 200 + 100 + 4 = 306.75, then the pools in heading order.
    std::string l1 = "2001 123 1       1";
    for (const char* v : {"150000.000", "3103.000", "306.750", "100.000", "50.000", "42.000", "21.000", "1000.000",
                          "2000.000", "40.000", "0.250", "2.500", "200.000", "100.000", "4.000", "10.000", "1.500",
                          "30.000", "20.000", "80.000", "5.000"}) {
        l1 += f16(v);
    }
    EXPECT_EQ(prof[0], l1);
    EXPECT_EQ(prof[1].size(), 354u);
    EXPECT_EQ(prof[1].substr(0, 18), "2001 123 2       1");
    EXPECT_EQ(prof[1].substr(18, 32), f16("600000.000") + f16("6206.000"));

    const auto day = TempDir::lines("czelk_daily.txt");
    ASSERT_EQ(day.size(), 1u);
    // Flows, totals (mass 750000, C 9309, N 920.25, LSC 126, LMC 63, HSC
    // 3000, HPC 6000, BMC 120), biomass C 0.42 x 5000, root share, mineral
    // N 31.5, wdntl, ET, tillage factor, SW1..11 (3, 12 in 10-100), WFSC1..11
    // (0.3, 0.3).
    std::string d = "2001 123       1";
    for (const char* v :
         {"1.500",   "0.250",   "0.125",   "0.062",   "0.000",   "3.000",   "0.500",   "4.000",    "12.000",
          "0.000",   "6.750",   "750000.000", "9309.000", "920.250", "126.000", "63.000", "3000.000", "6000.000",
          "120.000", "2100.000", "0.250",   "31.500",  "0.375",   "4.500",   "1.600",   "3.000",    "12.000",
          "0.000",   "0.000",   "0.000",   "0.000",   "0.000",   "0.000",   "0.000",   "0.000",    "0.000",
          "0.300",   "0.300",   "0.000",   "0.000",   "0.000",   "0.000",   "0.000",   "0.000",    "0.000",
          "0.000",   "0.000"}) {
        d += f16(v);
    }
    EXPECT_EQ(day[0].size(), 768u);
    EXPECT_EQ(day[0], d);
}

}  // namespace
}  // namespace zelk
