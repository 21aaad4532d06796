// Four reaches in a chain over a season, each routed, its sediment moved
// by its size-class method (ch_eqn 1 to 4 from the top), its water quality
// computed by the model of the run and its day published, its outflow
// feeding the next reach with that reach's own subbasin yield. Whatever the
// quality model, no concentration, temperature or load goes negative or
// stops being a number; conservative mixing keeps the mass of every
// constituent over the chain, and every sediment class balances over it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "channel/quality_fixture.h"
#include "channel/routing.h"
#include "channel/rtout.h"
#include "channel/sediment.h"
#include "channel/sediment_classes.h"
#include "channel/water_quality.h"

namespace zelk {
namespace {

struct QualityRun {
    const char* name;
    int steps;  // 0: daily
    int iwq;
};

class QualityChain : public ::testing::TestWithParam<QualityRun> {};

// Store slots of the constituents, their concentration in the subbasin
// runoff (mg/L) and the reach tables they are kept in.
constexpr int kSlots[] = {4, 5, 6, 7, 13, 14, 15, 16, 17};
constexpr float kRunoffConc[] = {1.5f, 0.3f, 2.0f, 0.2f, 0.02f, 0.4f, 0.05f, 4.0f, 9.0f};
float held(const Parm& p, int k, int j) {
    const Array1<float>* t[] = {&p.organicn, &p.organicp, &p.nitraten, &p.disolvp, &p.chlora,
                                &p.ammonian, &p.nitriten, &p.rch_cbod, &p.rch_dox};
    return (*t[k])(j);
}

TEST_P(QualityChain, FourReachesOverASeason) {
    const QualityRun run = GetParam();
    auto pp = reach_record(4, 5, run.steps);
    Parm& p = *pp;
    p.iwq = run.iwq;
    p.evrch = 0.0f;  // no losses: the water balance is inflow = outflow + storage
    quality_constants(p, 4);
    const float km[] = {3.0f, 6.0f, 10.0f, 15.0f};
    for (int j = 1; j <= 4; ++j) {
        worked_channel(p, j, km[j - 1]);
        p.ch_eqn(j) = j;
        p.ch_bed_d50(j) = 300.0f;
        p.tc_bnk(j) = 0.1f;
        p.tc_bed(j) = 0.2f;
        p.ch_bnk_kd(j) = p.ch_bed_kd(j) = 0.2f;
        p.ch_bnk_bd(j) = 1.4f;
        p.ch_bed_bd(j) = 1.5f;
        p.ch_bnk_san(j) = p.ch_bed_san(j) = 0.15f;
        p.ch_bnk_sil(j) = p.ch_bed_sil(j) = 0.15f;
        p.ch_bnk_cla(j) = p.ch_bed_cla(j) = 0.65f;
        p.ch_bnk_gra(j) = p.ch_bed_gra(j) = 0.05f;
    }
    const bool daily = run.steps == 0;
    const int steps = daily ? 1 : run.steps;

    double mass_in[9] = {}, mass_out[9] = {};
    double cls_in[6] = {}, cls_out[6] = {}, eroded = 0.0;
    for (int d = 0; d < 120; ++d) {
        p.tmpav(1) = 8.0f + 0.2f * static_cast<float>(d);  // a warming spring
        for (int s = 1; s <= p.mvaro; ++s) p.varoute(s, 1) = 0.0f;
        for (int j = 1; j <= 4; ++j) {
            // Reach j reads location j (the reach above, plus its subbasin).
            const int phase = (d * 3 + j * 5) % 7;
            const float w = phase < 2 ? 0.0f : 20000.0f * static_cast<float>(phase);
            auto add = [&](int slot, float amount, int k) {
                if (k == 0) {
                    p.varoute(slot, j) += amount;
                } else {
                    p.hhvaroute(slot, j, k) = (j == 1 ? 0.0f : p.hhvaroute(slot, j, k)) + amount;
                    p.varoute(slot, j) += amount;
                }
            };
            for (int k = daily ? 0 : 1; k <= (daily ? 0 : steps); ++k) {
                const float share = 1.0f / static_cast<float>(steps);
                add(2, w * share, k);
                for (int c = 0; c < 9; ++c) {
                    add(kSlots[c], kRunoffConc[c] * w * share / 1000.0f, k);
                    mass_in[c] += static_cast<double>(kRunoffConc[c] * w * share / 1000.0f);
                }
                if (daily) {
                    for (int c = 0; c < 6; ++c) {
                        const float t = phase < 2 ? 0.0f : 0.3f * static_cast<float>(c + 1);
                        add(23 + c, t, k);
                        add(3, t, k);
                        cls_in[c] += static_cast<double>(t);
                    }
                }
            }
            if (j == 1) p.varoute(1, 1) = 12.0f;  // the headwater's water temperature

            begin_reach_day(p, j, j, j + 1);
            p.pet_day = 3.0f;
            if (daily) {
                rtday(p);
                switch (j) {
                    case 1: rtsed_bagnold(p); break;
                    case 2: rtsed_kodatie(p); break;
                    case 3: rtsed_molinas_wu(p); break;
                    default: rtsed_yangsand(p); break;
                }
                if (run.iwq == 0) noqual(p);
                if (run.iwq == 1) watqual(p);
                if (run.iwq == 2) watqual2(p);
                eroded += static_cast<double>(p.rchdy(55, j) + p.rchdy(56, j));
            } else {
                rtdt(p);
                rthsed(p);
                if (run.iwq == 0) hhnoqual(p);
                if (run.iwq == 1) hhwatqual(p);
            }
            rtout(p);

            for (int c = 0; c < 9; ++c) {
                EXPECT_TRUE(std::isfinite(held(p, c, j)) && held(p, c, j) >= 0.0f) << j << " " << c;
                EXPECT_TRUE(std::isfinite(p.varoute(kSlots[c], j + 1)) && p.varoute(kSlots[c], j + 1) >= 0.0f);
            }
            EXPECT_TRUE(std::isfinite(p.wattemp(j)));
            EXPECT_TRUE(std::isfinite(p.soxy));
        }
        for (int c = 0; c < 9; ++c) mass_out[c] += static_cast<double>(p.varoute(kSlots[c], 5));
        for (int c = 0; c < 6; ++c) cls_out[c] += static_cast<double>(p.varoute(23 + c, 5));
        p.i += 1;
    }

    if (run.iwq == 0) {
        // Mixing alone: what the subbasins brought is at the outlet or in
        // the reaches' water (kg).
        for (int c = 0; c < 9; ++c) {
            double stored = 0.0;
            for (int j = 1; j <= 4; ++j) {
                stored += static_cast<double>(held(p, c, j)) * static_cast<double>(p.rchstor(j)) / 1000.0;
            }
            EXPECT_GT(mass_out[c], 0.5 * mass_in[c]) << c;
            EXPECT_NEAR(mass_out[c] + stored, mass_in[c], 1e-4 * mass_in[c]) << c;
        }
    }
    if (daily) {
        // Each class: in + eroded share = out + suspended + deposited.
        const Array1<float>* susp[] = {&p.sanst, &p.silst, &p.clast, &p.sagst, &p.lagst, &p.grast};
        const Array1<float>* dep[] = {&p.depsanch, &p.depsilch, &p.depclach, &p.depsagch, &p.deplagch, &p.depgrach};
        const double frac[] = {0.15, 0.15, 0.65, 0.0, 0.0, 0.05};
        double total_eroded = 0.0;
        for (int c = 0; c < 6; ++c) {
            double held_c = 0.0;
            for (int j = 1; j <= 4; ++j) {
                held_c += static_cast<double>((*susp[c])(j) + (*dep[c])(j));
                if (c == 1) held_c += static_cast<double>(p.depsilfp(j));
                if (c == 2) held_c += static_cast<double>(p.depclafp(j));
            }
            EXPECT_NEAR(cls_in[c] + frac[c] * eroded, cls_out[c] + held_c, 1e-4 * (cls_in[c] + 1.0)) << c;
            total_eroded += frac[c] * eroded;
        }
        EXPECT_GT(cls_out[0] + cls_out[1] + cls_out[2], 0.0);
        EXPECT_GE(total_eroded, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(QualityModels, QualityChain,
                         ::testing::Values(QualityRun{"noqual", 0, 0}, QualityRun{"watqual", 0, 1}, QualityRun{"watqual2", 0, 2},
                                           QualityRun{"hhnoqual", 4, 0}, QualityRun{"hhwatqual", 4, 1}),
                         [](const ::testing::TestParamInfo<QualityRun>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelk
