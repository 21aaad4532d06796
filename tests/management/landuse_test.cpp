// The land-use update: new fractions from an update file, with the HRU
// areas, water-use withdrawals and pond and wetland sizes following them;
// subbasin and watershed areas kept; a short file, then a second update;
// fractions of 0; fraction sums off by rounding (rescaled) and far off
// (refused); a missing or empty file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/test_sizes.h"
#include "input/startup_fixture.h"
#include "management/landuse.h"
#include "state/allocate.h"
#include "state/parm.h"

namespace zelk {
namespace {

using startup_test::TempProject;

constexpr float kStartFraction[5] = {0.0f, 0.5f, 0.5f, 0.25f, 0.75f};

// Four HRUs: 1 and 2 in subbasin 1 (10 km2), 3 and 4 in subbasin 2
// (20 km2). Every size held as the HRU's share is its fraction times a
// subbasin value: withdrawals 10 (x month), pond and wetland areas 4 ha,
// volumes 1000 m3, the water held 600 m3.
std::unique_ptr<Parm> watershed() {
    auto p = std::make_unique<Parm>();
    set_small_counts(*p, 4, 2, 3, 1, 5);
    allocate_parms(*p);
    Parm& q = *p;
    q.nhru = 4;
    q.sub_km(1) = 10.0f;
    q.sub_km(2) = 20.0f;
    q.da_km = 30.0f;
    q.no_lup = 1;
    q.fname(1) = "lu.dat";
    for (int j = 1; j <= 4; ++j) {
        const float f = kStartFraction[j];
        q.hru_sub(j) = j <= 2 ? 1 : 2;
        q.hru_fr(j) = f;
        q.hru_km(j) = q.sub_km(q.hru_sub(j)) * f;
        q.hru_ha(j) = 100.0f * q.hru_km(j);
        q.hru_dafr(j) = q.hru_km(j) / q.da_km;
        for (int m = 1; m <= 12; ++m) {
            q.wushal(m, j) = 10.0f * static_cast<float>(m) * f;
            q.wudeep(m, j) = 5.0f * f;
            q.wupnd(m, j) = 2.0f * f;
        }
        for (float* x : {&q.pnd_psa(j), &q.pnd_esa(j), &q.wet_nsa(j), &q.wet_mxsa(j)}) *x = 4.0f * f;
        for (float* x : {&q.pnd_pvol(j), &q.pnd_evol(j), &q.wet_nvol(j), &q.wet_mxvol(j)}) *x = 1000.0f * f;
        q.pnd_vol(j) = 600.0f * f;
        q.wet_vol(j) = 600.0f * f;
        q.pot_tilemm(j) = 3.0f;
        q.pot_volxmm(j) = 40.0f;
        q.pot_tile(j) = 0.1f;  // as the pothole left them
        q.pot_volx(j) = 0.2f;
    }
    return p;
}

void update_file(const std::string& name, const std::vector<float>& fractions) {
    std::vector<std::string> lines = {"Land use of the year"};
    for (std::size_t k = 0; k < fractions.size(); ++k)
        lines.push_back(std::to_string(k + 1) + "  " + std::to_string(fractions[k]));
    TempProject::write(name, lines);
}

// Every size of HRU j equals its subbasin value times the HRU's fraction.
void expect_sized_by_fraction(const Parm& p, int j) {
    const float f = p.hru_fr(j);
    EXPECT_FLOAT_EQ(p.hru_km(j), p.sub_km(p.hru_sub(j)) * f) << j;
    EXPECT_FLOAT_EQ(p.hru_ha(j), 100.0f * p.hru_km(j)) << j;
    EXPECT_FLOAT_EQ(p.hru_dafr(j), p.hru_km(j) / 30.0f) << j;
    EXPECT_FLOAT_EQ(p.wushal(7, j), 70.0f * f) << j;
    EXPECT_FLOAT_EQ(p.wudeep(1, j), 5.0f * f) << j;
    EXPECT_FLOAT_EQ(p.wupnd(12, j), 2.0f * f) << j;
    EXPECT_FLOAT_EQ(p.pnd_psa(j), 4.0f * f) << j;
    EXPECT_FLOAT_EQ(p.wet_mxsa(j), 4.0f * f) << j;
    EXPECT_FLOAT_EQ(p.pnd_evol(j), 1000.0f * f) << j;
    EXPECT_FLOAT_EQ(p.wet_nvol(j), 1000.0f * f) << j;
    EXPECT_FLOAT_EQ(p.pnd_vol(j), 600.0f * f) << j;
    EXPECT_FLOAT_EQ(p.wet_vol(j), 600.0f * f) << j;
}

float watershed_km2(const Parm& p) {
    float a = 0.0f;
    for (int j = 1; j <= 4; ++j) a += p.hru_km(j);
    return a;
}

TEST(Resetlu, AreasAndSizesFollowTheFractions) {
    TempProject dir("management");
    auto p = watershed();
    // Halving HRU 1 (0.5 -> 0.25) gives HRU 2 0.75; subbasin 2 turns over.
    update_file("lu.dat", {0.25f, 0.75f, 0.75f, 0.25f});
    resetlu(*p);
    EXPECT_FLOAT_EQ(p->hru_fr(1), 0.25f);
    EXPECT_FLOAT_EQ(p->hru_km(1), 2.5f);
    EXPECT_FLOAT_EQ(p->hru_ha(1), 250.0f);
    EXPECT_FLOAT_EQ(p->wushal(1, 1), 2.5f);  // 5 halved
    EXPECT_FLOAT_EQ(p->pnd_vol(1), 150.0f);
    EXPECT_FLOAT_EQ(p->hru_km(3), 15.0f);
    for (int j = 1; j <= 4; ++j) {
        expect_sized_by_fraction(*p, j);
        EXPECT_EQ(p->pot_tile(j), 3.0f);  // back to the inputs
        EXPECT_EQ(p->pot_volx(j), 40.0f);
    }
    EXPECT_FLOAT_EQ(watershed_km2(*p), 30.0f);

    // A second update back to the first fractions restores everything.
    p->fname(2) = "back.dat";
    p->no_lup = 2;
    update_file("back.dat", {0.5f, 0.5f, 0.25f, 0.75f});
    resetlu(*p);
    for (int j = 1; j <= 4; ++j) {
        EXPECT_FLOAT_EQ(p->hru_fr(j), kStartFraction[j]);
        expect_sized_by_fraction(*p, j);
    }
}

TEST(Resetlu, TheSameFractionsChangeNothing) {
    TempProject dir("management");
    auto p = watershed();
    auto q = watershed();
    update_file("lu.dat", {0.5f, 0.5f, 0.25f, 0.75f});
    resetlu(*p);
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(p->hru_fr(j), q->hru_fr(j));
        EXPECT_EQ(p->hru_km(j), q->hru_km(j));
        EXPECT_EQ(p->wushal(3, j), q->wushal(3, j));
        EXPECT_EQ(p->wet_vol(j), q->wet_vol(j));
    }
}

TEST(Resetlu, AFractionOfZeroKeepsATraceOfArea) {
    TempProject dir("management");
    auto p = watershed();
    update_file("lu.dat", {0.0f, 1.0f, -0.1f, 1.0f});
    resetlu(*p);
    EXPECT_NEAR(p->hru_fr(1), 1.0e-7f, 1e-12f);
    EXPECT_NEAR(p->hru_km(1), 1.0e-6f, 1e-11f);  // 1e-7 of 10 km2
    EXPECT_GT(p->hru_km(3), 0.0f);
    expect_sized_by_fraction(*p, 1);
    EXPECT_NEAR(watershed_km2(*p), 30.0f, 1e-4f);

    // The next update rescales from that trace without dividing by 0.
    p->no_lup = 2;
    p->fname(2) = "back.dat";
    update_file("back.dat", {0.5f, 0.5f, 0.25f, 0.75f});
    resetlu(*p);
    for (int j = 1; j <= 4; ++j) {
        EXPECT_NEAR(p->hru_fr(j), kStartFraction[j], 1e-6f);
        EXPECT_NEAR(p->pnd_psa(j), 4.0f * kStartFraction[j], 1e-5f);
    }
}

TEST(Resetlu, AShortFileThenASecondUpdate) {
    TempProject dir("management");
    auto p = watershed();
    p->units.open_write(UnitRole::output, 24, "input.std");
    // Only subbasin 1's HRUs are listed: they change fully; subbasin 2 keeps
    // its land use.
    update_file("lu.dat", {0.2f, 0.8f});
    resetlu(*p);
    EXPECT_FLOAT_EQ(p->hru_fr(1), 0.2f);
    EXPECT_FLOAT_EQ(p->hru_fr(2), 0.8f);
    EXPECT_FLOAT_EQ(p->hru_fr(3), 0.25f);
    EXPECT_FLOAT_EQ(p->pot_tile(3), 0.1f);  // HRU 3 untouched
    for (int j = 1; j <= 4; ++j) expect_sized_by_fraction(*p, j);
    EXPECT_FLOAT_EQ(watershed_km2(*p), 30.0f);

    // The second update rescales every size from the fraction it was last
    // scaled with.
    p->no_lup = 2;
    p->fname(2) = "next.dat";
    update_file("next.dat", {0.6f, 0.4f, 0.5f, 0.5f});
    resetlu(*p);
    for (int j = 1; j <= 4; ++j) expect_sized_by_fraction(*p, j);
    EXPECT_FLOAT_EQ(p->hru_fr(1), 0.6f);
    EXPECT_FLOAT_EQ(p->hru_fr(3), 0.5f);
    EXPECT_FLOAT_EQ(watershed_km2(*p), 30.0f);

    p->units.close(UnitRole::output, 24);
    const auto lines = TempProject::lines("input.std");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "land-use update file \"lu.dat\" lists 2 of the 4 HRUs; the others keep their land use");
}

TEST(Resetlu, FractionSumsAreRescaledWithinRoundingAndRefusedBeyond) {
    TempProject dir("management");
    {
        // Subbasin 1 sums to 1.02: rescaled to 0.5 / 1.02 and 0.52 / 1.02,
        // so the subbasin keeps its 10 km2.
        auto p = watershed();
        update_file("lu.dat", {0.5f, 0.52f, 0.25f, 0.75f});
        resetlu(*p);
        EXPECT_FLOAT_EQ(p->hru_fr(1), 0.5f / 1.02f);
        EXPECT_FLOAT_EQ(p->hru_fr(2), 0.52f / 1.02f);
        EXPECT_FLOAT_EQ(p->hru_km(1) + p->hru_km(2), 10.0f);
        EXPECT_FLOAT_EQ(watershed_km2(*p), 30.0f);
    }
    {
        auto p = watershed();
        update_file("lu.dat", {0.3f, 0.3f, 0.25f, 0.75f});
        EXPECT_EXIT(resetlu(*p), testing::ExitedWithCode(1),
                    "land-use update file \"lu\\.dat\": the HRUs of subbasin 1 are given fractions that sum to "
                    "0\\.6.*covered 1\\.0");
    }
}

TEST(Resetlu, MissingOrEmptyFileEndsTheRun) {
    TempProject dir("management");
    auto p = watershed();
    p->fname(1) = "gone.dat";
    EXPECT_EXIT(resetlu(*p), testing::ExitedWithCode(1), "gone\\.dat");
    TempProject::write("empty.dat", {});
    p->fname(1) = "empty.dat";
    EXPECT_EXIT(resetlu(*p), testing::ExitedWithCode(1), "empty\\.dat");
    TempProject::write("bad.dat", {"title", "1 0.5", "2 x"});
    p->fname(1) = "bad.dat";
    EXPECT_EXIT(resetlu(*p), testing::ExitedWithCode(1), "bad\\.dat");
}

}  // namespace
}  // namespace zelk
