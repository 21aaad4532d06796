// The conservation practice schedule: a row of each code changes what it
// names on its date and not before; rows of one date run in file order; a
// row whose date has passed is passed over with a note in the input echo
// and holds nothing back; divisors of 0 are refused at the row's date; the
// hydraulic table of a grassed waterway.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "input/startup_fixture.h"
#include "management/practices.h"
#include "plant_fixture.h"

namespace zelk {
namespace {

using plant_test::one_hru;

// HRU 1 of 0.25 km2 on a 5 % slope, with the erosion factors the soil
// initialisation leaves (K 0.3, P 0.8, LS 0.4, coarse-fragment factor 0.9).
std::unique_ptr<Parm> field() {
    auto p = one_hru();
    p->hru1(1) = 1;
    p->hrutot(1) = 1;
    p->hru_slp(1) = 0.05f;
    p->slsubbsn(1) = 50.0f;
    p->hru_km(1) = 0.25f;
    p->usle_k(1) = 0.3f;
    p->usle_p(1) = 0.8f;
    p->usle_ls(1) = 0.4f;
    p->sol_rock(1, 1) = 0.9f;
    p->usle_mult(1) = 0.9f * 11.8f * 0.3f * 0.8f * 0.4f;
    p->sol_sumfc(1) = 200.0f;
    p->sol_sumul(1) = 300.0f;
    p->cn2(1) = 80.0f;
    p->tconc(1) = 2.0f;
    p->t_ov(1) = 0.5f;
    p->ioper(1) = 1;
    p->iyr = 2005;
    return p;
}

// Row k of HRU 1: code on day 120 of 2005.
void row(Parm& p, int k, int code, int day = 120, int year = 2005) {
    p.iopday(k, 1) = day;
    p.iopyr(k, 1) = year;
    p.mgt_ops(k, 1) = code;
}

// The HRU day of `day` of 2005.
void on_day(Parm& p, int day) {
    p.iida = day;
    schedule_ops(p, 1);
}

TEST(ScheduleOps, TerraceThenContourTheSameDay) {
    auto p = field();
    row(*p, 1, 1);
    p->terr_sl(1, 1) = 30.0f;
    p->terr_p(1, 1) = 0.5f;
    p->terr_cn(1, 1) = 70.0f;
    row(*p, 2, 3);
    p->cont_p(2, 1) = 0.6f;
    p->cont_cn(2, 1) = 65.0f;

    on_day(*p, 119);  // the day before: nothing changes
    EXPECT_EQ(p->ioper(1), 1);
    EXPECT_EQ(p->cn2(1), 80.0f);

    on_day(*p, 120);
    // Terrace: s = sin(atan(0.05)) = 0.0499376, m = 0.6 (1 - exp(-1.79175))
    // = 0.4999991; LS = (30 / 22.128)^m x (65.41 s^2 + 4.56 s + 0.065) =
    // 0.530756; the factor 0.9 x 11.8 x 0.3 x 0.5 x LS = 0.845494. The
    // contour row then multiplies it by 0.6 / 0.8 and sets curve number 65.
    EXPECT_NEAR(p->usle_ls(1), 0.530756f, 1e-5f);
    EXPECT_NEAR(p->usle_mult(1), 0.845494f * 0.75f, 1e-5f);
    EXPECT_EQ(p->usle_p(1), 0.8f);
    EXPECT_EQ(p->cn2(1), 65.0f);
    EXPECT_EQ(p->iops, 2);
    EXPECT_GT(p->ioper(1), 2);  // both rows done

    // A terrace without a curve number leaves the curve number alone.
    auto q = field();
    row(*q, 1, 1);
    q->terr_sl(1, 1) = 30.0f;
    q->terr_p(1, 1) = 0.5f;
    on_day(*q, 120);
    EXPECT_EQ(q->cn2(1), 80.0f);
}

TEST(ScheduleOps, DrainsFilterStripsStripsAndFire) {
    {
        // Drains at 250 mm: the first layer ending below them is layer 2
        // (300 mm); a lag of 48 h releases 1 - exp(-0.5) = 0.393469 a day.
        auto p = field();
        row(*p, 1, 2);
        p->drain_d(1, 1) = 250.0f;
        p->drain_t(1, 1) = 24.0f;
        p->drain_g(1, 1) = 48.0f;
        p->drain_idep(1, 1) = 6000.0f;
        row(*p, 2, 2, 200);  // removed later in the year
        on_day(*p, 120);
        EXPECT_EQ(p->ddrain(1), 250.0f);
        EXPECT_EQ(p->tdrain(1), 24.0f);
        EXPECT_EQ(p->gdrain(1), 48.0f);
        EXPECT_EQ(p->dep_imp(1), 6000.0f);
        EXPECT_EQ(p->ldrain(1), 2);
        EXPECT_NEAR(p->tile_ttime(1), 0.393469f, 1e-6f);
        on_day(*p, 200);
        EXPECT_EQ(p->ldrain(1), 0);
        EXPECT_EQ(p->tile_ttime(1), 0.0f);
    }
    {
        struct Case {
            float ratio, con, ch, vfsratio, vfscon, vfsch;
        };
        const Case cases[] = {
            {400.0f, 0.0f, 1.2f, 300.0f, 0.5f, 0.95f},
            {40.0f, 0.99f, 0.3f, 40.0f, 0.95f, 0.3f},
            {-5.0f, 0.05f, -1.0f, 0.0f, 0.1f, 0.0f},
        };
        for (const Case& c : cases) {
            auto p = field();
            row(*p, 1, 4);
            p->filter_i(1, 1) = 1.0f;
            p->filter_ratio(1, 1) = c.ratio;
            p->filter_con(1, 1) = c.con;
            p->filter_ch(1, 1) = c.ch;
            on_day(*p, 120);
            EXPECT_EQ(p->vfsi(1), 1.0f);
            EXPECT_EQ(p->vfsratio(1), c.vfsratio) << c.ratio;
            EXPECT_EQ(p->vfscon(1), c.vfscon) << c.con;
            EXPECT_EQ(p->vfsch(1), c.vfsch) << c.ch;
        }
    }
    {
        // Strips: tconc 2 + 0.0556 x (50 x 0.2)^0.6 / 0.05^0.3 - 0.5 = 2.043731.
        auto p = field();
        row(*p, 1, 5);
        p->strip_n(1, 1) = 0.2f;
        p->strip_cn(1, 1) = 74.0f;
        p->strip_p(1, 1) = 0.4f;
        const float mult = p->usle_mult(1);
        on_day(*p, 120);
        EXPECT_EQ(p->cn2(1), 74.0f);
        EXPECT_FLOAT_EQ(p->usle_mult(1), mult * 0.5f);
        EXPECT_NEAR(p->tconc(1), 2.043731f, 1e-5f);
        EXPECT_EQ(p->t_ov(1), 0.5f);
    }
    {
        auto p = field();
        row(*p, 1, 6);
        p->fire_cn(1, 1) = 88.0f;
        on_day(*p, 120);
        EXPECT_EQ(p->cn2(1), 88.0f);
    }
}

TEST(ScheduleOps, PlantUpdateResidueAndFixedRemovals) {
    {
        // The plant database changes for every HRU that grows plant 1.
        auto p = field();
        row(*p, 1, 8);
        p->cropno_upd(1, 1) = 1.0f;
        p->laimx_upd(1, 1) = 6.5f;
        p->hi_upd(1, 1) = 0.42f;
        on_day(*p, 120);
        EXPECT_EQ(p->blai(1), 6.5f);
        EXPECT_EQ(p->hvsti(1), 0.42f);
    }
    {
        auto p = field();
        p->min_res(1) = 300.0f;
        row(*p, 1, 9);
        p->so_res_flag(1, 1) = 1;
        p->so_res(1, 1) = 500.0f;
        row(*p, 2, 9, 121);
        on_day(*p, 120);
        EXPECT_EQ(p->min_res(1), 500.0f);
        on_day(*p, 121);  // no flag: no smallest residue
        EXPECT_EQ(p->min_res(1), 0.0f);
    }
    {
        auto p = field();
        row(*p, 1, 10);
        p->ro_bmp_flag(1, 1) = 1;
        p->ro_bmp_sed(1, 1) = 60.0f;
        p->ro_bmp_pp(1, 1) = 50.0f;
        p->ro_bmp_sp(1, 1) = 20.0f;
        p->ro_bmp_pn(1, 1) = 45.0f;
        p->ro_bmp_sn(1, 1) = 15.0f;
        p->ro_bmp_bac(1, 1) = 70.0f;
        row(*p, 2, 10, 121);
        on_day(*p, 120);
        EXPECT_EQ(p->bmp_flag(1), 1.0f);
        EXPECT_EQ(p->bmp_sed(1), 60.0f);
        EXPECT_EQ(p->bmp_pp(1), 50.0f);
        EXPECT_EQ(p->bmp_sp(1), 20.0f);
        EXPECT_EQ(p->bmp_pn(1), 45.0f);
        EXPECT_EQ(p->bmp_sn(1), 15.0f);
        EXPECT_EQ(p->bmp_bac(1), 70.0f);
        on_day(*p, 121);
        EXPECT_EQ(p->bmp_flag(1), 0.0f);
        EXPECT_EQ(p->bmp_sed(1), 0.0f);
        EXPECT_EQ(p->bmp_bac(1), 0.0f);
    }
    {
        // A code outside 1 to 10 consumes its row and changes nothing.
        auto p = field();
        row(*p, 1, 12);
        row(*p, 2, 6, 121);
        p->fire_cn(2, 1) = 70.0f;
        on_day(*p, 120);
        EXPECT_EQ(p->ioper(1), 2);
        EXPECT_EQ(p->cn2(1), 80.0f);
    }
}

TEST(ScheduleOps, GrassedWaterway) {
    // 3 m wide, 0.2 m deep, n 0.35, slope 0.03, 0.5 km: b = 3 - 3.2 < 0,
    // so b = 1.5 and z = 1.5 / 0.4 = 3.75; A = (1.5 + 0.75) x 0.2 = 0.45;
    // P = 1.5 + 0.4 x sqrt(15.0625) = 3.052418, R = 0.147424; Q = A R^0.6666
    // sqrt(0.03) / 0.35 = 0.0621545, v = 0.138121, c = 0.230202, travel
    // 0.5 / c / 3.6 = 0.603335 h; at a tenth of the depth v = 0.0352836,
    // c = 0.0588061, travel 2.361812 h. tc_gwat = 0.35^0.6 x 0.62 x 0.5 /
    // (0.25^0.125 x 0.03^0.375) + 0.5 = 1.231374 h.
    auto p = field();
    row(*p, 1, 7);
    p->gwati(1, 1) = 1.0f;
    p->gwatn(1, 1) = 0.35f;
    p->gwatspcon(1, 1) = 0.005f;
    p->gwatd(1, 1) = 0.2f;
    p->gwatw(1, 1) = 3.0f;
    p->gwatl(1, 1) = 0.5f;
    p->gwats(1, 1) = 0.03f;
    on_day(*p, 120);
    EXPECT_EQ(p->ngrwat(1), 1);
    EXPECT_EQ(p->grwat_i(1), 1.0f);
    EXPECT_EQ(p->grwat_d(1), 0.2f);
    EXPECT_NEAR(p->tc_gwat(1), 1.231374f, 1e-5f);
    const float want[14] = {0.0f,       0.45f,     0.0f,      0.0f,      0.0f,      0.0621545f, 1.5f, 0.2f,
                            0.138121f, 0.230202f, 0.603335f, 0.0352836f, 0.0588061f, 2.361812f};
    for (int e = 1; e <= 13; ++e) EXPECT_NEAR(p->wat_phi(e, 1), want[e], 2e-5f * std::max(1.0f, want[e])) << e;

    struct Case {
        float w, d, depth, bottom, side;
    };
    // 5 x 0.1 keeps b = 5 - 1.6 = 3.4 and z = 8; a width of 2 m, or a
    // depth of 0, gives the depth 0.046875 x width, and b = w - 16 d.
    const Case cases[] = {
        {5.0f, 0.1f, 0.1f, 3.4f, 8.0f},
        {2.0f, 0.1f, 0.09375f, 0.5f, 8.0f},
        {4.0f, 0.0f, 0.1875f, 1.0f, 8.0f},
    };
    for (const Case& c : cases) {
        auto q = field();
        row(*q, 1, 7);
        q->gwatn(1, 1) = 0.35f;
        q->gwatw(1, 1) = c.w;
        q->gwatd(1, 1) = c.d;
        q->gwatl(1, 1) = 0.5f;
        q->gwats(1, 1) = 0.03f;
        on_day(*q, 120);
        EXPECT_FLOAT_EQ(q->grwat_d(1), c.depth) << c.w << " " << c.d;
        EXPECT_FLOAT_EQ(q->wat_phi(6, 1), c.bottom) << c.w << " " << c.d;
        // The side slope follows from the area: A = (b + z d) d.
        const float z = (q->wat_phi(1, 1) / c.depth - c.bottom) / c.depth;
        EXPECT_NEAR(z, c.side, 1e-4f) << c.w << " " << c.d;
    }
}

TEST(ScheduleOps, PassedDatesAreNotedAndHoldNothingBack) {
    startup_test::TempProject dir("management");
    auto p = field();
    p->units.open_write(UnitRole::output, 24, "input.std");
    row(*p, 1, 6, 100, 1998);  // before the run
    p->fire_cn(1, 1) = 88.0f;
    row(*p, 2, 6, 150, 2005);
    p->fire_cn(2, 1) = 60.0f;
    row(*p, 3, 6, 140, 2005);  // behind a later date: its day is over when it comes up
    p->fire_cn(3, 1) = 90.0f;
    row(*p, 4, 6, 10, 2006);
    p->fire_cn(4, 1) = 75.0f;

    on_day(*p, 1);
    EXPECT_EQ(p->ioper(1), 2);  // the row of 1998 is passed over
    EXPECT_EQ(p->cn2(1), 80.0f);
    on_day(*p, 140);
    EXPECT_EQ(p->cn2(1), 80.0f);
    on_day(*p, 150);
    EXPECT_EQ(p->cn2(1), 60.0f);
    EXPECT_EQ(p->ioper(1), 4);  // row 3 came up after its day and is passed over
    on_day(*p, 151);
    EXPECT_EQ(p->ioper(1), 4);  // row 4 waits for 2006
    EXPECT_EQ(p->cn2(1), 60.0f);
    p->iyr = 2006;
    on_day(*p, 10);
    EXPECT_EQ(p->cn2(1), 75.0f);
    // The rest of the table is empty: the schedule is done.
    EXPECT_GT(p->ioper(1), 4);

    // Each note in the input echo after an empty line.
    p->units.close(UnitRole::output, 24);
    const auto lines = startup_test::TempProject::lines("input.std");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "row 1 of the practice file of HRU 1 (subbasin 1, HRU 1 of the subbasin), the fire of day 100 "
                        "of 1998, was reached on day 1 of 2005, after its date: it is not applied");
    EXPECT_EQ(lines[2], "");
    EXPECT_NE(lines[3].find("row 3 "), std::string::npos) << lines[3];
    EXPECT_NE(lines[3].find("not applied"), std::string::npos) << lines[3];
}

TEST(ScheduleOps, DivisorsOfZeroAreRefusedOnlyAtTheirRow) {
    {
        // usle_p of 0 is fine for an HRU whose rows do not divide by it.
        auto p = field();
        p->usle_p(1) = 0.0f;
        row(*p, 1, 6);
        p->fire_cn(1, 1) = 70.0f;
        on_day(*p, 120);
        EXPECT_EQ(p->cn2(1), 70.0f);
    }
    auto contour = field();
    contour->usle_p(1) = 0.0f;
    row(*contour, 1, 3);
    contour->cont_p(1, 1) = 0.5f;
    on_day(*contour, 119);  // not yet
    EXPECT_EXIT(on_day(*contour, 120), testing::ExitedWithCode(1),
                "row 1 of the practice file of HRU 1 .*contouring.*usle_p of its management file");

    auto strips = field();
    strips->hru_slp(1) = 0.0f;
    row(*strips, 1, 5);
    strips->strip_p(1, 1) = 0.5f;
    EXPECT_EXIT(on_day(*strips, 120), testing::ExitedWithCode(1), "strip cropping.*hru_slp of its HRU file");

    auto waterway = field();
    row(*waterway, 1, 7);
    waterway->gwatn(1, 1) = 0.35f;
    waterway->gwats(1, 1) = 0.03f;
    EXPECT_EXIT(on_day(*waterway, 120), testing::ExitedWithCode(1), "grassed waterway.*width");
}

}  // namespace
}  // namespace zelk
