// Dormancy: onset and end at 45 degrees latitude, the classes that never
// go dormant or stop only early in their season, the die-off of perennials
// and the leaf fall of trees, and the records of the event log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/startup_fixture.h"
#include "management/plantmod.h"
#include "plant_fixture.h"

namespace zelk {
namespace {

using plant_test::one_hru;
using startup_test::TempProject;

// Shortest day at 45 degrees: t = 0.4348 tan(45 / 57.296) = 0.434797,
// 7.6394 acos(t) = 8.56364 h; above 40 degrees the threshold is 1 h, so a
// plant is dormant on the days shorter than 9.56364 h.
constexpr float kDaylmn45 = 8.56364f;
constexpr float kLimit = kDaylmn45 + 1.0f;

std::unique_ptr<Parm> plant_of_class(int idc) {
    auto p = one_hru();
    p->idc(1) = idc;
    p->igro(1) = 1;
    p->daylmn(1) = kDaylmn45;
    p->dormhr(1) = 1.0f;
    p->phuacc(1) = 0.5f;
    return p;
}

// One day of the given length.
void day(Parm& p, float hours) {
    p.dayl(1) = hours;
    dormant(p);
}

TEST(Dormant, OnsetAndEndByDayLength) {
    auto p = plant_of_class(6);
    day(*p, kLimit + 0.01f);
    EXPECT_EQ(p->idorm(1), 0);
    day(*p, kLimit - 0.01f);
    EXPECT_EQ(p->idorm(1), 1);
    day(*p, kLimit - 0.5f);
    EXPECT_EQ(p->idorm(1), 1);
    day(*p, kLimit + 0.01f);
    EXPECT_EQ(p->idorm(1), 0);
}

TEST(Dormant, ClassesAndStageOfAnnuals) {
    for (int idc : {1, 4}) {
        auto p = plant_of_class(idc);
        day(*p, 5.0f);
        EXPECT_EQ(p->idorm(1), 0) << idc;  // warm-season annuals
    }
    {
        // A cool-season annual at 0.74 of its heat units stops; its heat
        // units start again when dormancy ends.
        auto p = plant_of_class(5);
        p->phuacc(1) = 0.74f;
        p->strsw(1) = 0.2f;
        day(*p, 5.0f);
        EXPECT_EQ(p->idorm(1), 1);
        EXPECT_EQ(p->strsw(1), 1.0f);
        EXPECT_EQ(p->phuacc(1), 0.74f);
        day(*p, 12.0f);
        EXPECT_EQ(p->idorm(1), 0);
        EXPECT_EQ(p->phuacc(1), 0.0f);
    }
    {
        auto p = plant_of_class(2);
        p->phuacc(1) = 0.75f;
        day(*p, 5.0f);
        EXPECT_EQ(p->idorm(1), 0);
    }
}

TEST(Dormant, PerennialDieOff) {
    // bm_dieoff 0.1 of 5000 kg/ha and 50 kg/ha N: 500 kg/ha of residue and
    // 5 kg/ha of fresh organic N to layer 1; 4500 and 45 stay.
    auto p = plant_of_class(3);
    p->bm_dieoff(1) = 0.1f;
    p->alai_min(1) = 0.75f;
    p->bio_ms(1) = 5000.0f;
    p->plantn(1) = 50.0f;
    p->plantp(1) = 8.0f;
    p->laiday(1) = 3.0f;
    p->sol_rsd(1, 1) = 100.0f;
    p->icr(1) = 2;
    day(*p, 5.0f);
    EXPECT_FLOAT_EQ(p->sol_rsd(1, 1), 600.0f);
    EXPECT_FLOAT_EQ(p->sol_fon(1, 1), 5.0f);
    EXPECT_FLOAT_EQ(p->sol_fop(1, 1), 0.8f);
    EXPECT_FLOAT_EQ(p->bio_ms(1), 4500.0f);
    EXPECT_FLOAT_EQ(p->plantn(1), 45.0f);
    EXPECT_FLOAT_EQ(p->plantp(1), 7.2f);
    EXPECT_EQ(p->laiday(1), 0.75f);
    EXPECT_EQ(p->phuacc(1), 0.0f);
    EXPECT_FLOAT_EQ(p->bio_hv(2, 1), 500.0f);
    EXPECT_FLOAT_EQ(p->bio_yrms(1), 0.5f);
    // Nothing more dies while the plant stays dormant.
    day(*p, 5.0f);
    EXPECT_FLOAT_EQ(p->bio_ms(1), 4500.0f);
}

TEST(Dormant, TreeLeafFall) {
    // bio_leaf 0.3 of 20000 kg/ha: 6000 kg/ha of leaves with pltfr_n x 6000
    // of N; bio_hv grows by the whole 20000, bio_yrms by 20 t/ha.
    auto p = plant_of_class(7);
    p->bio_leaf(1) = 0.3f;
    p->bio_ms(1) = 20000.0f;
    p->pltfr_n(1) = 0.005f;
    p->pltfr_p(1) = 0.001f;
    p->plantn(1) = 100.0f;
    p->plantp(1) = 20.0f;
    p->laimxfr(1) = 0.9f;
    day(*p, 5.0f);
    EXPECT_FLOAT_EQ(p->sol_rsd(1, 1), 6000.0f);
    EXPECT_FLOAT_EQ(p->sol_fon(1, 1), 30.0f);
    EXPECT_FLOAT_EQ(p->plantn(1), 70.0f);
    EXPECT_FLOAT_EQ(p->sol_fop(1, 1), 6.0f);
    EXPECT_FLOAT_EQ(p->plantp(1), 14.0f);
    EXPECT_FLOAT_EQ(p->bio_ms(1), 14000.0f);
    EXPECT_FLOAT_EQ(p->bio_hv(1, 1), 20000.0f);
    EXPECT_FLOAT_EQ(p->bio_yrms(1), 20.0f);
    EXPECT_EQ(p->ncrops(1, 1), 1);
    EXPECT_EQ(p->laimxfr(1), 0.0f);
}

TEST(Dormant, RecordsOfTheEventLog) {
    TempProject dir("management");
    auto p = plant_of_class(6);
    p->imgt = 1;
    p->units.open_write(UnitRole::output, 143, "output.mgt");
    p->subnum(1) = "00003";
    p->hruno(1) = "0002";
    p->iyr = 2001;
    p->i_mo = 11;
    p->iida = 320;
    p->bm_dieoff(1) = 0.1f;
    p->bio_ms(1) = 1000.0f;
    day(*p, 12.0f);  // no event, no record
    day(*p, 5.0f);
    day(*p, 5.0f);
    p->iida = 40;
    p->i_mo = 2;
    day(*p, 12.0f);
    p->units.close(UnitRole::output, 143);
    const auto lines = TempProject::lines("output.mgt");
    ASSERT_EQ(lines.size(), 2u);
    // Name and label right-justified in 15 columns; the values are those
    // after the change (biomass 900 after the die-off).
    EXPECT_EQ(lines[0].substr(0, 28), "00003 0002  2001    11   320");
    EXPECT_EQ(lines[0].substr(40, 30), "           CORN     START-DORM");
    EXPECT_EQ(lines[0].substr(100, 10), "    900.00");
    EXPECT_EQ(lines[1].substr(22, 6), "    40");
    EXPECT_EQ(lines[1].substr(55, 15), "       END-DORM");
    EXPECT_EQ(lines[1].size(), 140u);
}

}  // namespace
}  // namespace zelk
