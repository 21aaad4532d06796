// Channel sediment in six size classes: the four transport capacities, the
// take-up of deposits and the erosion of bank and bed, settling with its
// floodplain share, and the balance of every class over many days.
#include <gtest/gtest.h>

#include <cmath>

#include "channel/reach_fixture.h"
#include "channel/sediment_classes.h"

namespace zelk {
namespace {

using Method = void (*)(Parm&);

// Reach 1 of the worked channel (2 km; bottom 6 m, side slope 2, bankfull
// depth 1 m, top width 10 m, slope 1e-4), inflow location 1, output 2, on
// a day with 50000 m3 out and 50000 m3 stored (1e5 m3 in the reach), depth
// 0.5 m, flow area 3.5 m2 and 5.25 m3/s: peak velocity 1.5 m/s, water
// surface 6 + 2 * 0.5 * 2 = 8 m wide. Banks and bed resist every shear.
std::unique_ptr<Parm> class_day() {
    auto p = reach_record(1, 2);
    worked_channel(*p, 1, 2.0f);
    p->tc_bnk(1) = 1.0e6f;
    p->tc_bed(1) = 1.0e6f;
    p->ch_bnk_kd(1) = 0.2f;
    p->ch_bed_kd(1) = 0.2f;
    p->ch_bnk_bd(1) = 1.4f;
    p->ch_bed_bd(1) = 1.5f;
    p->ch_onco(1) = 100.0f;
    p->ch_opco(1) = 20.0f;
    // Bank and bed material: 15 % sand, 15 % silt, 65 % clay, 5 % gravel.
    p->ch_bnk_san(1) = p->ch_bed_san(1) = 0.15f;
    p->ch_bnk_sil(1) = p->ch_bed_sil(1) = 0.15f;
    p->ch_bnk_cla(1) = p->ch_bed_cla(1) = 0.65f;
    p->ch_bnk_gra(1) = p->ch_bed_gra(1) = 0.05f;
    p->ch_bed_d50(1) = 500.0f;
    p->ch_eqn(1) = 1;
    begin_reach_day(*p, 1, 1, 2);
    p->rtwtr = 50000.0f;
    p->rchstor(1) = 50000.0f;
    p->rchdep = 0.5f;
    p->rcharea = 3.5f;
    p->sdti = 5.25f;
    return p;
}

// Each capacity at 1.5 m/s and 0.5 m depth, seen through the take-up of a
// large clay deposit by a reach without sediment: the deficit cap * 1e5 m3
// is re-entrained as clay, nothing settles (no load arrives), half of it
// leaves with the water.
//   Bagnold (spcon 1e-4, spexp 1.5): 1e-4 * 1.5^1.5 = 1.837117e-4 t/m3.
//   Kodatie, mean width (8 + 6) / 2 = 7 m over 1e5 m3:
//     d50 50 um (0.05 mm, first row): 281.4 * 1.5^2.622 (2.895418) *
//       0.5^0.182 (0.881480) * 7e-5 = 0.05027429 t/m3;
//     d50 200 um (second row): 2829.6 * 1.5^3.646 (4.385597) * 0.5^0.406
//       (0.754713) * 1e-4^0.412 (0.02249055) * 7e-5 = 0.01474462;
//     d50 2000 um (2 mm, third row): 2123.4 * 1.5^3.3 (3.811546) *
//       0.5^0.468 (0.722966) * 1e-4^0.613 (0.003531832) * 7e-5 = 0.001446602;
//     d50 2001 um (fourth row): 431884.8 * 1.5 * 0.5 * 1e-8 * 7e-5 =
//       2.267395e-7.
//   Molinas and Wu, d50 200 um: fall velocity 411 * 0.2^2 / 3600 =
//     0.004566667 m/s; log10(0.5 / 2e-4) = 3.397940; PSI = 1.5^3 / (16.186502
//     * 0.5 * 0.004566667 * 3.397940^2) = 7.908972; cw = 1430 * (0.86 +
//     2.812290) * 7.908972^1.5 / (0.016 + 7.908972) / 1e6 = 0.01473857;
//     2.65 cw / (cw + 2.65 (1 - cw)) = 0.01487507 t/m3.
//   Yang, d50 200 um: perimeter 6 + 2 * 0.5 * sqrt(5) = 8.236068 m; shear
//     velocity sqrt(9.81 * 1e-4 * 3.5 / 8.236068) = 0.02041778 m/s; Re =
//     2e-4 * 0.02041778 / 1.16e-6 = 3.520307; ratio 2.5 / (log10(3.520307)
//     - 0.06) + 0.66 = 5.797895; X = 1.5e-4 / 0.004566667 - 1e-4 * 5.797895
//     = 0.03226693; L1 = log10(0.004566667 * 2e-4 / 1.16e-6) = -0.1038287,
//     L2 = log10(0.02041778 / 0.004566667) = 0.6504093; sand equation:
//     log10(cppm) = 5.435 + 0.0296950 - 0.2972370 + (1.799 + 0.0424659 -
//     0.2042285) * log10(X) (-1.491241) = 2.725940, cppm 532.0349; cw =
//     5.320349e-4, by volume 5.322112e-4 t/m3.
//   Yang, d50 3000 um (gravel, 3 mm): fall velocity 1.0275 m/s, X = 1.5e-4 /
//     1.0275 - 1e-4 * 2.163604 < 0, taken as 1e-6; Re = 52.80461, L1 =
//     3.424445, L2 = -1.701773: log10(cppm) = 6.681 - 2.167674 + 8.195739 +
//     (2.784 - 1.044456 + 0.479900) * (-6) = -0.6075995; cppm 0.2468314,
//     2.468315e-7 t/m3.
TEST(SedimentClasses, CapacityOfEachMethod) {
    struct Case {
        const char* name;
        Method method;
        float d50;
        float cap;
    };
    const Case cases[] = {
        {"bagnold", rtsed_bagnold, 500.0f, 1.8371173e-4f},
        {"kodatie 50", rtsed_kodatie, 50.0f, 0.05027429f},
        {"kodatie 200", rtsed_kodatie, 200.0f, 0.01474462f},
        {"kodatie 2000", rtsed_kodatie, 2000.0f, 0.001446602f},
        {"kodatie 2001", rtsed_kodatie, 2001.0f, 2.267395e-7f},
        {"molinas wu", rtsed_molinas_wu, 200.0f, 0.01487507f},
        {"yang sand", rtsed_yangsand, 200.0f, 5.322112e-4f},
        {"yang gravel", rtsed_yangsand, 3000.0f, 2.468315e-7f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = class_day();
        p->ch_bed_d50(1) = c.d50;
        p->depclach(1) = p->depch(1) = p->depprch(1) = 1.0e5f;
        c.method(*p);
        const float taken = c.cap * 1.0e5f;
        const float tol = 2.0e-4f * taken;
        EXPECT_NEAR(p->sedrch, 0.5f * taken, tol);
        EXPECT_NEAR(p->rch_cla, 0.5f * taken, tol);
        EXPECT_NEAR(p->clast(1), 0.5f * taken, tol);
        EXPECT_NEAR(p->sedst(1), 0.5f * taken, tol);
        EXPECT_NEAR(p->depclach(1), 1.0e5f - taken, 2.0e-4f * taken + 0.01f);
        EXPECT_EQ(p->rch_san + p->rch_sil + p->rch_sag + p->rch_lag + p->rch_gra, 0.0f);
        EXPECT_EQ(p->rchdy(55, 1) + p->rchdy(56, 1), 0.0f);  // no erosion
        EXPECT_EQ(p->rchdy(57, 1), 0.0f);                    // the deposit shrank
        EXPECT_FLOAT_EQ(p->peakr, 5.25f);
        EXPECT_EQ(p->depprch(1), p->depch(1));
    }
}

// A deficit of 3 t against deposits of 1 t clay and 5 t silt takes the
// clay and 2 t of silt: 3 t of silt stay and nothing erodes. (Capacity
// spcon 3e-5 with exponent 0: 3e-5 t/m3 times 1e5 m3 = 3 t.)
TEST(SedimentClasses, DeficitTakesTheFinestDepositFirst) {
    auto p = class_day();
    p->spcon(1) = 3.0e-5f;
    p->spexp(1) = 0.0f;
    p->tc_bnk(1) = p->tc_bed(1) = 0.0f;  // the banks would erode, but the deposits suffice
    p->depclach(1) = 1.0f;
    p->depsilch(1) = 5.0f;
    p->depch(1) = p->depprch(1) = 6.0f;
    rtsed_bagnold(*p);
    EXPECT_NEAR(p->depclach(1), 0.0f, 1e-6f);
    EXPECT_NEAR(p->depsilch(1), 3.0f, 1e-5f);
    EXPECT_NEAR(p->depch(1), 3.0f, 1e-5f);
    EXPECT_EQ(p->rchdy(55, 1), 0.0f);
    EXPECT_EQ(p->rchdy(56, 1), 0.0f);
    EXPECT_NEAR(p->rch_cla, 0.5f, 1e-5f);
    EXPECT_NEAR(p->rch_sil, 1.0f, 1e-5f);
    EXPECT_NEAR(p->sedrch, 1.5f, 1e-5f);
    // Silt and clay out 1.5 t in 50000 m3: 30 mg/L.
    EXPECT_NEAR(p->rchdy(59, 1), 30.0f, 1e-3f);
}

// A deficit larger than the deposits empties every pool and erodes the
// rest from bank and bed by the share of their potentials.
//   Shear: bank share of the force 10^(2.247 - 1.4026 log10(6 / (2 * 0.5 *
//   sqrt 5) + 1.5)) = 23.72794 %; mean shear 9800 * 0.5 * 1e-4 = 0.49;
//   bank 0.49 * 0.2372794 * (6 + 8) / (4 * 0.5 * sqrt 5) = 0.3639731, bed
//   0.49 * 0.7627206 * (8 / 12 + 0.5) = 0.4360219 N/m2.
//   Rates (critical 0.1 and 0.2, kd 0.2): bank 5.279461e-8, bed 4.720438e-8
//   m/s; potentials bank 5.279461e-8 * 2000 * 0.5 * sqrt 5 * 1.4 * 86400 =
//   14.27961 t, bed 4.720438e-8 * 2000 * 6 * 1.5 * 86400 = 73.41226 t;
//   bank share 14.27961 / 87.69187 = 0.1628385.
//   Deficit 5e-5 * 1e5 = 5 t, deposits 2 t (1 t clay, 1 t gravel): excess
//   3 t, bank 0.4885155 t, bed 2.511485 t (both below their potentials).
TEST(SedimentClasses, ExcessDeficitErodesBankAndBed) {
    auto p = class_day();
    p->spcon(1) = 5.0e-5f;
    p->spexp(1) = 0.0f;
    p->tc_bnk(1) = 0.1f;
    p->tc_bed(1) = 0.2f;
    p->depclach(1) = 1.0f;
    p->depgrach(1) = 1.0f;
    p->depch(1) = p->depprch(1) = 2.0f;
    rtsed_bagnold(*p);
    const float bank = 0.4885155f, bed = 2.511485f;
    EXPECT_NEAR(p->rchdy(55, 1), bank, 2e-4f);
    EXPECT_NEAR(p->rchdy(56, 1), bed, 2e-4f);
    EXPECT_EQ(p->depch(1), 0.0f);
    EXPECT_EQ(p->depclach(1) + p->depgrach(1), 0.0f);
    // Half of each class leaves: clay 1 + 0.65 * 3, gravel 1 + 0.05 * 3,
    // sand and silt 0.15 * 3; aggregates come only from deposits.
    EXPECT_NEAR(p->rch_cla, 0.5f * (1.0f + 0.65f * 3.0f), 1e-4f);
    EXPECT_NEAR(p->rch_gra, 0.5f * (1.0f + 0.05f * 3.0f), 1e-4f);
    EXPECT_NEAR(p->rch_san, 0.5f * 0.45f, 1e-4f);
    EXPECT_NEAR(p->rch_sil, 0.5f * 0.45f, 1e-4f);
    EXPECT_EQ(p->rch_sag + p->rch_lag, 0.0f);
    EXPECT_NEAR(p->sedrch, 2.5f, 1e-4f);
    // Organic N and P of the eroded banks: 100 and 20 mg/kg of 0.4885155 t.
    EXPECT_NEAR(p->ch_orgn(1), 0.04885155f, 1e-5f);
    EXPECT_NEAR(p->ch_orgp(1), 0.00977031f, 1e-5f);
}

// Settling over the travel through the reach, share 1 - exp(-x) with x =
// 1055 * 2 km * w / (v * depth), v = 1.5 m/s, of 10 t sand, 100 t silt and
// 50 t clay arriving (the capacity is nil: spcon 1e-12).
//   Within the banks (depth 0.5): x sand 12.84756 (settled 9.999974 t),
//   silt 0.03211889 (3.160856 t), clay 0.001284756 (0.06419653 t); all
//   stays in the channel; 146.7750 t left, 73.38749 t out; suspended silt
//   and clay out 48.41957 + 24.96790 t in 50000 m3 = 1467.749 mg/L.
//   Above bankfull (depth 1.3, area 8 + (4 * 0.3 + 50) * 0.3 = 23.36 m2,
//   35.04 m3/s): floodplain share (23.36 - 8 - 10 * 0.3) / 23.36 =
//   0.5291096; x sand 4.941368 (9.928552 t), silt 0.01235342 (1.227743 t),
//   clay 0.0004941368 (0.02470073 t); floodplain silt 0.6496105, clay
//   0.01306940, total 0.6626799 t; channel 10.51832 t; 148.8190 t left,
//   74.40950 t out.
TEST(SedimentClasses, SettlingAndTheFloodplain) {
    struct Case {
        float depth, area;
        float silfp, clafp, depch, out, sand_dep;
    };
    const Case cases[] = {
        {0.5f, 3.5f, 0.0f, 0.0f, 13.22503f, 73.38749f, 9.999974f},
        {1.3f, 23.36f, 0.6496105f, 0.01306940f, 10.51832f, 74.40950f, 9.928552f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        auto p = class_day();
        p->spcon(1) = 1.0e-12f;
        p->rchdep = c.depth;
        p->rcharea = c.area;
        p->sdti = 1.5f * c.area;
        p->varoute(23, 1) = 10.0f;
        p->varoute(24, 1) = 100.0f;
        p->varoute(25, 1) = 50.0f;
        p->varoute(3, 1) = 160.0f;
        rtsed_bagnold(*p);
        EXPECT_NEAR(p->depsilfp(1), c.silfp, 1e-4f);
        EXPECT_NEAR(p->depclafp(1), c.clafp, 1e-5f);
        EXPECT_NEAR(p->depfp(1), c.silfp + c.clafp, 1e-4f);
        EXPECT_NEAR(p->depch(1), c.depch, 2e-4f);
        EXPECT_NEAR(p->depsanch(1), c.sand_dep, 1e-4f);
        EXPECT_NEAR(p->sedrch, c.out, 2e-3f);
        EXPECT_NEAR(p->rchdy(57, 1), c.depch, 2e-4f);
        EXPECT_NEAR(p->rchdy(58, 1), c.silfp + c.clafp, 1e-4f);
        EXPECT_EQ(p->depprfp(1), p->depfp(1));
        if (c.depth < 1.0f) {
            EXPECT_NEAR(p->rchdy(59, 1), 1467.749f, 0.05f);
        }
    }
}

// However slow and deep the reach, no class settles more than it holds.
TEST(SedimentClasses, SettlingNeverExceedsTheLoad) {
    auto p = class_day();
    p->spcon(1) = 1.0e-12f;
    p->sdti = 0.0001f;  // peak velocity taken as 0.01 m/s
    p->varoute(28, 1) = 5.0f;
    p->varoute(3, 1) = 5.0f;
    rtsed_bagnold(*p);
    EXPECT_NEAR(p->depgrach(1), 5.0f, 1e-4f);
    EXPECT_GE(p->grast(1), 0.0f);
    EXPECT_EQ(p->rch_gra, 0.0f);
}

// Sediment that arrives while nothing flows out, or while the reach holds
// almost no water, stays suspended in the reach water with its classes.
TEST(SedimentClasses, SedimentWithoutOutflowStaysInTheReach) {
    struct Case {
        const char* name;
        float rtwtr, rchdep, rchstor;
    };
    const Case cases[] = {{"no outflow", 0.0f, 0.5f, 5000.0f},
                          {"no depth", 100.0f, 0.0f, 5000.0f},
                          {"almost no water", 0.004f, 0.01f, 0.005f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = class_day();
        p->rtwtr = c.rtwtr;
        p->rchdep = c.rchdep;
        p->rchstor(1) = c.rchstor;
        p->sedst(1) = 1.0f;
        p->silst(1) = 1.0f;
        p->varoute(3, 1) = 4.0f;
        p->varoute(23, 1) = 1.0f;
        p->varoute(24, 1) = 3.0f;
        begin_reach_day(*p, 1, 1, 2, 0.5f);  // half of the location enters
        p->rtwtr = c.rtwtr;
        p->rchdep = c.rchdep;
        rtsed_yangsand(*p);
        EXPECT_FLOAT_EQ(p->sedst(1), 3.0f);
        EXPECT_FLOAT_EQ(p->sanst(1), 0.5f);
        EXPECT_FLOAT_EQ(p->silst(1), 2.5f);
        EXPECT_EQ(p->sedrch, 0.0f);
        EXPECT_EQ(p->rch_sil, 0.0f);
        EXPECT_EQ(p->depch(1), 0.0f);
    }
}

// Every class, and the total, balances each day over many days of varied
// flow (within and above the banks) and load, by every method: what
// arrives plus what is eroded equals what leaves plus the change of what is
// suspended and deposited (channel and floodplain). No store goes negative.
TEST(SedimentClasses, ClassBalanceOverManyDays) {
    const Method methods[] = {rtsed_bagnold, rtsed_kodatie, rtsed_molinas_wu, rtsed_yangsand};
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE(m + 1);
        auto p = class_day();
        p->tc_bnk(1) = 0.1f;
        p->tc_bed(1) = 0.2f;
        p->spcon(1) = 0.001f;
        p->ch_bed_d50(1) = 300.0f;
        p->ch_s(2, 1) = 0.001f;  // steep enough for every method to erode on some days
        auto susp = [&](int k) {
            const Array1<float>* t[] = {&p->sanst, &p->silst, &p->clast, &p->sagst, &p->lagst, &p->grast};
            return (*t[k])(1);
        };
        auto dep = [&](int k) {
            const Array1<float>* t[] = {&p->depsanch, &p->depsilch, &p->depclach,
                                        &p->depsagch, &p->deplagch, &p->depgrach};
            return (*t[k])(1) + (k == 1 ? p->depsilfp(1) : k == 2 ? p->depclafp(1) : 0.0f);
        };
        const float bank_frac[] = {0.15f, 0.15f, 0.65f, 0.0f, 0.0f, 0.05f};
        unsigned seed = 12345u;
        auto draw = [&]() {
            seed = seed * 1103515245u + 12345u;
            return static_cast<float>((seed >> 8) & 0xffff) / 65535.0f;
        };
        int eroded_days = 0, plain_days = 0;
        for (int day = 1; day <= 60; ++day) {
            SCOPED_TRACE(day);
            begin_reach_day(*p, 1, 1, 2);
            const bool over = day % 3 == 0;
            p->rchdep = over ? 1.0f + 0.5f * draw() : 0.2f + 0.7f * draw();
            const float add = p->rchdep - 1.0f;
            p->rcharea = over ? 8.0f + (4.0f * add + 50.0f) * add : (6.0f + 2.0f * p->rchdep) * p->rchdep;
            p->sdti = p->rcharea * (0.2f + 2.0f * draw());
            p->rtwtr = 20000.0f + 80000.0f * draw();
            p->rchstor(1) = day % 5 == 0 ? 0.0f : 30000.0f * draw();
            float arriving[6], total_in = 0.0f;
            for (int k = 0; k < 6; ++k) {
                arriving[k] = day % 4 == 0 ? 0.0f : 20.0f * draw();
                p->varoute(23 + k, 1) = arriving[k];
                total_in += arriving[k];
            }
            p->varoute(3, 1) = total_in;
            float before[6];
            for (int k = 0; k < 6; ++k) before[k] = susp(k) + dep(k);
            const float total_before = p->sedst(1) + p->depch(1) + p->depfp(1);

            methods[m](*p);

            const float outs[] = {p->rch_san, p->rch_sil, p->rch_cla, p->rch_sag, p->rch_lag, p->rch_gra};
            const float bank = p->rchdy(55, 1), bed = p->rchdy(56, 1);
            for (int k = 0; k < 6; ++k) {
                const float eroded = bank_frac[k] * (bank + bed);
                const float after = outs[k] + susp(k) + dep(k);
                EXPECT_NEAR(arriving[k] + eroded + before[k], after, 1e-4f * (before[k] + 50.0f)) << k;
                EXPECT_GE(susp(k), 0.0f) << k;
                EXPECT_GE(dep(k), 0.0f) << k;
                EXPECT_GE(outs[k], 0.0f) << k;
            }
            const float total_after = p->sedrch + p->sedst(1) + p->depch(1) + p->depfp(1);
            EXPECT_NEAR(total_in + bank + bed + total_before, total_after, 1e-4f * (total_before + 200.0f));
            if (!over) {
                EXPECT_EQ(p->rchdy(58, 1), 0.0f);  // within the banks, nothing reaches the floodplain
            }
            eroded_days += bank + bed > 0.0f ? 1 : 0;
            plain_days += p->rchdy(58, 1) > 0.0f ? 1 : 0;
        }
        // The days took both ways: erosion and floodplain deposition.
        EXPECT_GT(eroded_days, 5);
        EXPECT_GT(plain_days, 5);
    }
}

}  // namespace
}  // namespace zelk
