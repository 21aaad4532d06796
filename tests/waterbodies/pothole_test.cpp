// Potholes: a worked day without spill with its "output.pot" row, a spill,
// the settling of clay and silt by the storage, the released pothole, and
// a season of generated days whose water balances.
#include <gtest/gtest.h>

#include <cstdint>

#include "common/result_files.h"
#include "support/units.h"
#include "waterbodies/impound_fixture.h"
#include "waterbodies/pothole.h"

namespace zelk {
namespace {

using impound_test::dbl;
using impound_test::expect_rel;
using impound_test::hru_record;
using impound_test::Loads;
using impound_test::set_loads;
using impound_test::worked_pothole;

// A temporary working folder for the test's life.

// Opens "output.pot" of the pothole rows in the test's folder.
void open_pot(Parm& p, const ResultFiles& files) {
    p.iwtr = 1;
    p.units.open_write(UnitRole::output, 125, files.path("output.pot"));
}

// A storm day of 20 mm of runoff (yield 25 mm) with the fixture's loads:
//   6 mm enter: V = 56 mm, potflwi 10 * 100 * 6 = 6000 m3; the cone's area
//   3.1416 (30 * 100 * 56 / (3.1416 * 0.02))^0.6666 / 10000 = 6.046091 ha;
//   stocks after the inflow: sediment 0.5 + 3 = 3.5 t (clay 1.4, silt 1.2,
//   sand, small and large aggregates 0.3), nitrate 1 + 2 * 30 = 61 kg,
//   soluble P 0.1 + 0.2 * 30 = 6.1 kg, organic N 30 kg;
//   no spill; settling at 56 mm: clay keeps 1 - 5/56 = 0.910714, silt
//   0.5 * 56 / 1000 = 0.028: clay 1.275, silt 0.0336 t, sediment 3.5 *
//   1.3086 / 3.5 = 1.3086 t; organic N 30 * 0.75 * 0.910714 = 20.49107;
//   nitrate 54.9, soluble P 4.88 kg;
//   tile 5 mm, seepage 240 * 6.046091 * 2 / 1000 = 2.902124 mm,
//   evaporation (1 - 1/3) * 6 = 4 mm: 44.097876 mm left, on 5.155863 ha;
//   the tile carries 5/56 of the stocks: sediment 0.1168393 t, soluble P
//   0.4357143 kg (surqsolp 0.2 * 0.7 + 0.004357143), nitrate 4.901786 kg;
//   the seepage 2.902124 / 51 of what is left;
//   qdr = 25 - 6 + 5 = 24 mm, qday 14 mm.
TEST(Pothole, WorkedDayWithoutSpill) {
    ResultFiles files;
    auto p = hru_record();
    worked_pothole(*p);
    set_loads(*p, Loads{20.0f, 1.0f, 25.0f});
    open_pot(*p, files);
    pothole(*p, 1);

    EXPECT_FLOAT_EQ(p->qday, 14.0f);
    EXPECT_FLOAT_EQ(p->qdr(1), 24.0f);
    EXPECT_FLOAT_EQ(p->potflwi(1), 6000.0f);
    EXPECT_FLOAT_EQ(p->potsedi(1), 3.5f);
    EXPECT_FLOAT_EQ(p->potclai(1), 1.4f);
    expect_rel(p->pot_vol(1), 44.097876, 1e-6, "storage");
    expect_rel(p->potsa(1), 5.155863, 1e-5, "end area");
    expect_rel(p->pot_seep(1), 2.902124, 1e-5, "seepage");
    EXPECT_FLOAT_EQ(p->tileq(1), 5.0f);
    expect_rel(p->pot_sed(1), 1.123944, 1e-5, "sediment kept");
    expect_rel(p->pot_cla(1), 1.095086, 1e-5, "clay kept");
    expect_rel(p->pot_no3(1), 47.15310, 1e-5, "nitrate kept");
    expect_rel(p->pot_orgn(1), 17.59959, 1e-5, "organic N kept");
    EXPECT_FLOAT_EQ(p->pot_san(1), 0.0f);
    expect_rel(p->potsedo, 0.1168393, 1e-5, "sediment out");
    expect_rel(p->sedyld(1), 7.1168393, 1e-6, "sediment yield");
    expect_rel(p->surqsolp(1), 0.1443571, 1e-5, "soluble P");
    expect_rel(p->surqno3(1), 1.449018, 1e-5, "nitrate");
    expect_rel(p->tile_solpo(1), 0.4357143, 1e-5, "soluble P through the tile");
    EXPECT_FLOAT_EQ(p->latno3(1), 0.5f);  // no lateral flow enters the pothole
    // The day values of the impoundment table (mm over the HRU): rain on
    // the pothole's area 20 * 6.046091 / 100, evaporation, seepage, tile.
    expect_rel(p->potpcpmm, 1.2092182, 1e-5, "rain on the pothole");
    EXPECT_FLOAT_EQ(p->potevmm, 4.0f);
    expect_rel(p->potsepmm, 2.902124, 1e-5, "seepage");
    EXPECT_FLOAT_EQ(p->potflwo, 5.0f);
    // Basin sums after the warm-up, hru_dafr 0.5.
    EXPECT_FLOAT_EQ(p->spadyev, 2.0f);
    EXPECT_FLOAT_EQ(p->spadyo, 2.5f);
    EXPECT_FLOAT_EQ(p->spadyosp, 0.0f);
    EXPECT_FLOAT_EQ(p->spadyrfv, 10.0f);
    expect_rel(p->wshd_pinlet, 0.4357143 / 100 * 0.5, 1e-5, "tile P");

    // The row, produced by the program and checked by hand against its
    // layout (A5,A4,1X,2I5,9F10.2): "00001" "0001", a blank, day 280 and
    // year 2001 in 5 columns, then storage after the inflow, its area,
    // spill 0.00, seepage, evaporation, soil water, tile, end storage, end
    // area, each in 10 columns.
    const auto rows = files.lines(*p, "output.pot");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0],
              "000010001   280 2001     56.00      6.05      0.00      2.90      4.00     30.00      5.00"
              "     44.10      5.16");

    // tileq is the day's tile water; tile_out sums the run.
    set_loads(*p, Loads{0.0f, 0.0f, 0.0f});
    pothole(*p, 1);
    EXPECT_FLOAT_EQ(p->tileq(1), 5.0f);
    EXPECT_FLOAT_EQ(p->tile_out(1), 10.0f);
    set_loads(*p, Loads{0.0f, 0.0f, 0.0f});
    p->pot_vol(1) = 0.0f;
    pothole(*p, 1);
    EXPECT_FLOAT_EQ(p->tileq(1), 0.0f);
    EXPECT_FLOAT_EQ(p->tile_out(1), 10.0f);
}

// The worked pothole after a day of 30 mm of inflow onto 90 mm held, with
// no tile flow, no seepage and no evaporation: 20 mm spilled.
std::unique_ptr<Parm> spill_day() {
    auto p = hru_record();
    worked_pothole(*p);
    p->pot_vol(1) = 90.0f;
    p->pot_tilemm(1) = 0.0f;
    p->sol_k(1, 1) = 0.0f;
    p->laiday(1) = 3.0f;  // at the limit: no evaporation
    set_loads(*p, Loads{100.0f, 1.0f, 110.0f});
    pothole(*p, 1);
    return p;
}

// 90 mm held and 30 mm of inflow: the 20 mm above 100 mm spill and return
// a sixth of every stock to the HRU the same day (no tile, no seepage, no
// evaporation here).
TEST(Pothole, SpillReturnsItsShare) {
    const auto p = spill_day();
    EXPECT_FLOAT_EQ(p->qdr(1), 110.0f - 30.0f + 20.0f);
    EXPECT_FLOAT_EQ(p->pot_vol(1), 100.0f);
    // Sediment 0.5 + 3 = 3.5 t: 3.5 / 6 back.
    expect_rel(p->potsedo, 3.5 / 6.0, 1e-6, "spilled sediment");
    expect_rel(p->sedyld(1), 7.0 + 3.5 / 6.0, 1e-6, "sediment yield");
    expect_rel(p->clayld(1), 2.1 + 1.4 / 6.0, 1e-6, "clay yield");
    // Nitrate 1 + 60 = 61 kg: 61 / 6 kg over 100 ha back.
    expect_rel(p->surqno3(1), 1.4 + 61.0 / 600.0, 1e-6, "nitrate");
    EXPECT_FLOAT_EQ(p->potevmm, 0.0f);
    EXPECT_FLOAT_EQ(p->spadyosp, 10.0f);  // 20 mm * 0.5
}

// After a spill the sediment stock settles with its classes: from 0.5 t
// (all clay) and 3 t in (sand 0.3, silt 1.2, clay 0.9, small and large
// aggregates 0.3), a sixth spills, and at 100 mm clay keeps 0.95 and silt
// 0.05 of the rest: clay 1.4 * 5/6 * 0.95 = 1.108333, silt 1.2 * 5/6 *
// 0.05 = 0.05 t. The stock keeps its classes' share, measured against the
// classes left after the spill: 2.916667 * 1.158333 / 2.916667 = 1.158333
// t, the sum of its classes. Measured against the classes before the spill
// (3.5 t) it would keep 0.965278 t, less than its own classes hold.
TEST(Pothole, SedimentAfterASpillStaysTheSumOfItsClasses) {
    const auto p = spill_day();
    EXPECT_FLOAT_EQ(p->pot_vol(1), 100.0f);
    const double classes = dbl(p->pot_san(1)) + dbl(p->pot_sil(1)) + dbl(p->pot_cla(1)) + dbl(p->pot_sag(1)) +
                           dbl(p->pot_lag(1));
    expect_rel(p->pot_cla(1), 1.108333, 1e-5, "clay");
    expect_rel(p->pot_sil(1), 0.05, 1e-5, "silt");
    expect_rel(p->pot_sed(1), classes, 1e-6, "sediment and its classes");
    EXPECT_GT(dbl(p->pot_sed(1)), 0.965278 + 0.1);
}

// Clay and silt kept in suspension by the storage (no inflow, tile,
// seepage or evaporation): 10 mm keeps half of the clay, 100 mm 95 %, 2 mm
// 10 %; 1000 mm half of the silt; sand and aggregates never stay.
TEST(Pothole, SettlingByStorage) {
    struct Case {
        float v, clay, silt;
    } cases[] = {{10.0f, 0.5f, 0.005f}, {100.0f, 0.95f, 0.05f}, {2.0f, 0.1f, 0.001f}, {1000.0f, 0.995f, 0.5f}};
    for (const Case& c : cases) {
        auto p = hru_record();
        worked_pothole(*p);
        p->pot_volxmm(1) = 2000.0f;
        p->pot_tilemm(1) = 0.0f;
        p->sol_k(1, 1) = 0.0f;
        p->laiday(1) = 5.0f;
        p->pot_vol(1) = c.v;
        p->pot_cla(1) = 1.0f;
        p->pot_sil(1) = 1.0f;
        p->pot_san(1) = 1.0f;
        p->pot_lag(1) = 1.0f;
        p->pot_sed(1) = 4.0f;
        set_loads(*p, Loads{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
        pothole(*p, 1);
        EXPECT_NEAR(p->pot_cla(1), c.clay, 1e-6f) << c.v;
        EXPECT_NEAR(p->pot_sil(1), c.silt, 1e-6f) << c.v;
        EXPECT_FLOAT_EQ(p->pot_san(1), 0.0f);
        EXPECT_FLOAT_EQ(p->pot_lag(1), 0.0f);
        // The sediment keeps the share of its classes that stays.
        EXPECT_NEAR(p->pot_sed(1), 4.0f * (c.clay + c.silt) / 4.0f, 1e-5f) << c.v;
    }
    // A storage without class stocks keeps no sediment, and nothing is NaN.
    auto p = hru_record();
    worked_pothole(*p);
    p->pot_cla(1) = 0.0f;
    set_loads(*p, Loads{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    pothole(*p, 1);
    EXPECT_FLOAT_EQ(p->pot_sed(1), 0.0f);
}

// A released pothole takes no runoff, keeps its water, sediment and
// nutrients and writes no row.
TEST(Pothole, ReleasedHoldsAndPasses) {
    ResultFiles files;
    auto p = hru_record();
    worked_pothole(*p);
    p->imp_trig(1) = 1;
    open_pot(*p, files);
    set_loads(*p, Loads{20.0f, 1.0f, 25.0f});
    pothole(*p, 1);
    EXPECT_FLOAT_EQ(p->qday, 20.0f);
    EXPECT_FLOAT_EQ(p->qdr(1), 25.0f);
    EXPECT_FLOAT_EQ(p->sedyld(1), 10.0f);
    EXPECT_FLOAT_EQ(p->pot_vol(1), 50.0f);
    EXPECT_FLOAT_EQ(p->pot_sed(1), 0.5f);
    EXPECT_FLOAT_EQ(p->pot_no3(1), 1.0f);
    EXPECT_FLOAT_EQ(p->potsedo, 0.0f);
    EXPECT_FLOAT_EQ(p->tileq(1), 0.0f);
    EXPECT_TRUE(files.lines(*p, "output.pot").empty());
}

// 200 generated days: the pothole's water balances (start + inflow =
// spill + tile + seepage + evaporation + end, the flows from the basin
// sums of hru_dafr 0.5), the HRU's water yield changes by what the pothole
// takes and gives back, the areas never exceed the HRU's, and no stock
// turns negative; sediment and nutrients leave no more than came in.
TEST(Pothole, SeasonBalances) {
    auto p = hru_record();
    worked_pothole(*p);
    p->pot_tilemm(1) = 2.0f;
    std::uint32_t s = 777u;
    auto next = [&s] {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / 16777216.0f;
    };
    const double v0 = p->pot_vol(1);
    double inflow = 0, sed_in = 0, sed_out = 0, n_in = 0, n_out = 0;
    for (int day = 0; day < 200; ++day) {
        impound_test::day_reset(*p);
        Loads l;
        l.qday = (day / 15) % 2 == 0 ? 80.0f * next() : 0.0f;
        l.qdr = l.qday + 1.0f;
        set_loads(*p, l);
        p->precipday = l.qday * 1.5f;
        p->pet_day = 3.0f + 4.0f * next();
        p->laiday(1) = 4.0f * next();
        const double qdr0 = p->qdr(1), sed0 = p->sedyld(1), no30 = p->surqno3(1);
        const double spilled0 = p->spadyosp;
        pothole(*p, 1);
        const double taken = dbl(l.qday) * 0.3;
        const double spilled = (dbl(p->spadyosp) - spilled0) / 0.5;
        inflow += dbl(p->potflwi(1)) / 1000.0;
        EXPECT_NEAR(dbl(p->potflwi(1)) / 1000.0, taken, 1e-4);
        EXPECT_NEAR(dbl(p->qdr(1)) - qdr0, -taken + spilled + dbl(p->tileq(1)), 1e-4);
        sed_in += sed0 * 0.3;
        sed_out += dbl(p->potsedo);
        n_in += no30 * 0.3 * 100.0;
        n_out += (dbl(p->surqno3(1)) - no30 * 0.7) * 100.0;
        ASSERT_GE(p->pot_vol(1), 0.0f);
        ASSERT_GE(p->pot_sed(1), 0.0f);
        ASSERT_GE(p->pot_cla(1), 0.0f);
        ASSERT_GE(p->pot_no3(1), 0.0f);
        ASSERT_LE(p->potsa(1), p->hru_ha(1));
        ASSERT_GE(p->potsa(1), 0.001f);
    }
    const double w = 0.5;
    const double spill = dbl(p->spadyosp) / w, tile = dbl(p->spadyo) / w, seep = dbl(p->spadysp) / w,
                 ev = dbl(p->spadyev) / w;
    EXPECT_GT(spill, 0.0);
    EXPECT_GT(tile, 0.0);
    EXPECT_GT(ev, 0.0);
    EXPECT_NEAR(dbl(p->pot_vol(1)), v0 + inflow - spill - tile - seep - ev, 1e-4 * (v0 + inflow));
    EXPECT_NEAR(p->tile_out(1), tile, 1e-4 * tile);
    EXPECT_LE(sed_out + dbl(p->pot_sed(1)), 0.5 + sed_in + 1e-6);
    EXPECT_LE(n_out + dbl(p->pot_no3(1)), 1.0 + n_in + 1e-6);
}

}  // namespace
}  // namespace zelk
