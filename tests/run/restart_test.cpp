// Snapshot of the initial state and the restart between passes: every
// saved array comes back as it was saved, the run sums and listed states
// start from 0, flags and counters from 1, and the random streams start
// again where the first pass started.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <type_traits>

#include "land/random.h"
#include "run/run.h"
#include "state/allocate.h"
#include "state/parm.h"
#include "common/test_sizes.h"

namespace zelk {
namespace {

// Checks storeinitial and rewind_init as a pair: the first saves the starting state in the record,
// the second brings it back after a pass has changed it. pattern() fills an array with a run of
// numbers and has_pattern() looks for that run, so a mix-up of arrays or elements shows.
// ZELK_SNAPSHOT_PAIRS names each source with its copy, and the snapshot test expands it with a new
// X for every step. Passes are imitated by writing to the record directly; simulate is not called.
// storeinitial has to come first, as the restart takes its values from the copies.
std::unique_ptr<Parm> sized() {
    auto p = std::make_unique<Parm>();
    SmallCounts c;
    c.mhru = 3;
    c.msub = 2;
    c.mch = 3;
    c.mres = 2;
    c.mlyr = 6;
    c.mpst = 3;
    set_counts(*p, c);
    allocate_parms(*p);
    p->nhru = 3;
    p->nrch = 2;
    return p;
}

// Element k, in storage order, gets base + k in the array's own type: base 100 gives 100, 101, 102
// and so on.
template <class A>
void pattern(A& a, int base) {
    using T = std::remove_cvref_t<decltype(*a.data())>;
    for (std::int64_t k = 0; k < a.size(); ++k) a.data()[k] = static_cast<T>(base + k);
}

template <class A>
bool has_pattern(const A& a, int base) {
    using T = std::remove_cvref_t<decltype(*a.data())>;
    for (std::int64_t k = 0; k < a.size(); ++k)
        if (a.data()[k] != static_cast<T>(base + k)) return false;
    // An empty array fails, since the loop above would accept it without having compared anything.
    return a.size() > 0;
}

// Each entry is X(source, copy). The order matters: the steps count base up by 1000 per entry, so
// entry n has to meet the number it was filled with, 100 + 1000 (n - 1). The third pair, for
// example, starts at 2100.
#define ZELK_SNAPSHOT_PAIRS(X)                                                                    \
    X(tmpmx, otmpmx) X(tmpmn, otmpmn) X(tmpstdmx, otmpstdmx) X(tmpstdmn, otmpstdmn)               \
    X(pcp_stat, opcp_stat) X(pr_w, opr_w) X(snoeb, orig_snoeb) X(sno_hru, orig_snohru)            \
    X(igro, orig_igro) X(laiday, orig_alai) X(bio_ms, orig_bioms) X(phu_plt, orig_phu)            \
    X(phuacc, orig_phuacc) X(sumix, orig_sumix) X(plt_pst, orig_pltpst) X(sol_pst, orig_solpst)   \
    X(sol_no3, orig_solno3) X(sol_orgn, orig_solorgn) X(sol_n, orig_soln) X(sol_orgp, orig_solorgp) \
    X(sol_solp, orig_solsolp) X(sol_tmp, orig_soltmp) X(sol_rsd, orig_solrsd)                     \
    X(sol_cov, orig_solcov) X(sol_fop, orig_solfop) X(sol_fon, orig_solfon)                       \
    X(sol_aorgn, orig_solaorgn) X(sol_actp, orig_solactp) X(sol_stap, orig_solstap)               \
    X(sol_st, orig_solst) X(sol_sw, orig_solsw) X(volcr, orig_volcr) X(shallst, orig_shallst)     \
    X(deepst, orig_deepst) X(pot_vol, orig_potvol) X(pot_sed, orig_potsed)                        \
    X(pot_no3, orig_potno3) X(pnd_vol, orig_pndvol) X(pnd_sed, orig_pndsed)                       \
    X(pnd_no3, orig_pndno3) X(pnd_solp, orig_pndsolp) X(pnd_orgp, orig_pndorgp)                   \
    X(pnd_orgn, orig_pndorgn) X(wet_vol, orig_wetvol) X(wet_sed, orig_wetsed)                     \
    X(wet_no3, orig_wetno3) X(wet_orgn, orig_wetorgn) X(wet_orgp, orig_wetorgp)                   \
    X(wet_solp, orig_wetsolp) X(sedpst_conc, orig_sedpstconc) X(res_vol, orig_resvol)             \
    X(res_sed, orig_ressed) X(lkpst_conc, orig_lkpstconc) X(lkspst_conc, orig_lkspstconc)         \
    X(res_solp, orig_ressolp) X(res_orgp, orig_resorgp) X(res_no3, orig_resno3)                   \
    X(res_no2, orig_resno2) X(res_nh3, orig_resnh3) X(res_orgn, orig_resorgn)                    \
    X(sp_qi, orig_spqi) X(sp_sedi, orig_spsedi) X(ri_qi, orig_riqi) X(wtp_qi, orig_wtpqi)          \
    X(wtp_sedi, orig_wtpsedi)

TEST(Snapshot, SavesEveryPairAndRestartBringsItBack) {
    auto p = sized();
    int base = 100;
    int pairs = 0;
// X fills only the source here and counts the entries. It is undefined after use, so that the next
// step can give it another meaning.
#define X(src, copy) pattern(p->src, base); base += 1000; ++pairs;
    ZELK_SNAPSHOT_PAIRS(X)
#undef X
    // The list covers every saved copy the record holds (the record's own
    // census of its snapshot group), apart from the two tables of scalars.
    std::set<std::string> listed;
// #copy turns the member name into text, to be matched with the names the record reports.
#define X(src, copy) listed.insert(#copy);
    ZELK_SNAPSHOT_PAIRS(X)
#undef X
    EXPECT_EQ(static_cast<int>(listed.size()), pairs);  // no copy listed twice
    int in_census = 0;
    // The cast picks the visitor of the snapshot group alone, instead of the one for the whole
    // record.
    static_cast<InitialSnapshot&>(*p).visit_arrays([&](const char* name, auto&) {
        const std::string n = name;
        if (n == "ivar_orig" || n == "rvar_orig") return;
        ++in_census;
        EXPECT_TRUE(listed.count(n) == 1) << n << " is saved by the record but not checked here";
    });
    // Each name in the census is in the list and no name is listed twice, so equal counts also
    // rule out a listed copy that the census lacks.
    EXPECT_EQ(in_census, pairs);
    p->iyr = 1987;
    p->pcpsim = 1;
    p->tmpsim = 2;
    p->rhsim = 1;
    p->slrsim = 2;
    p->wndsim = 1;
    p->wshd_sw = 11.0f;
    p->wshd_pndv = 12.0f;
    p->wshd_resv = 13.0f;
    p->wshd_ressed = 14.0f;
    p->igen = 5;

    storeinitial(*p);

    // base starts over at 100, so each copy is compared with the run given to its source.
    base = 100;
#define X(src, copy) EXPECT_TRUE(has_pattern(p->copy, base)) << #copy; base += 1000;
    ZELK_SNAPSHOT_PAIRS(X)
#undef X
    const int iv[6] = {1987, 1, 2, 1, 2, 1};
    // ivar_orig holds iyr, pcpsim, tmpsim, rhsim, slrsim and wndsim in that order; the elements
    // behind them are expected to be 0.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(p->ivar_orig(k), iv[k - 1]);
    for (int k = 7; k <= 10; ++k) EXPECT_EQ(p->ivar_orig(k), 0);
    // The four watershed values were set to 11 to 14, so element k must hold 10 + k.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(p->rvar_orig(k), 10.0f + static_cast<float>(k));
    for (int k = 5; k <= 10; ++k) EXPECT_EQ(p->rvar_orig(k), 0.0f);
    EXPECT_EQ(p->ogen, 5);

    // A pass changes the saved state (and the forecast switch-over the
    // sources and the offset); the copies stay as they were.
#define X(src, copy) pattern(p->src, 7);
    ZELK_SNAPSHOT_PAIRS(X)
#undef X
    base = 100;
// Every source now runs from 7, and none of that may show in the copies.
#define X(src, copy) EXPECT_TRUE(has_pattern(p->copy, base)) << #copy; base += 1000;
    ZELK_SNAPSHOT_PAIRS(X)
#undef X
    p->iyr = 1995;
    p->pcpsim = p->tmpsim = p->rhsim = p->slrsim = p->wndsim = 2;
    p->igen = 7;
    p->wshd_sw = 0.0f;

    rewind_init(*p);

    base = 100;
// The same runs are now looked for in the sources, which held 7, 8, 9 and so on just before the
// restart.
#define X(src, copy) EXPECT_TRUE(has_pattern(p->src, base)) << #src; base += 1000;
    ZELK_SNAPSHOT_PAIRS(X)
#undef X
    EXPECT_EQ(p->iyr, 1987);
    EXPECT_EQ(p->pcpsim, 1);
    EXPECT_EQ(p->tmpsim, 2);
    EXPECT_EQ(p->wndsim, 1);
    EXPECT_EQ(p->igen, 5);
    EXPECT_EQ(p->wshd_sw, 11.0f);
    EXPECT_EQ(p->wshd_ressed, 14.0f);
}

TEST(Restart, SumsStatesFlagsAndSedimentFractions) {
    auto p = sized();
    // Different bases keep ponds and reservoirs apart: after the restart pnd_sil must run from 3
    // and res_sil from 40.
    pattern(p->pnd_sed, 3);
    pattern(p->res_sed, 40);
    storeinitial(*p);

    // Runs from 1 hold no 0, so a 0 found after the restart was put there by rewind_init.
    pattern(p->hruaao, 1);
    pattern(p->wshdaao, 1);
    pattern(p->ndmo, 1);
    pattern(p->varoute, 1);
    pattern(p->sol_nh3, 1);
    pattern(p->tnylda, 1);
    pattern(p->sci, 1);
    pattern(p->pot_cla, 1);
    pattern(p->res_gra, 1);
    pattern(p->pnd_san, 1);
    // Flags are set to 0 and the counters below to 4 and 3, so that the 1 expected of them later
    // differs from what the pass left.
    p->ifirstpcp.fill(0);
    p->ifirstr.fill(0);
    p->ifirsts = 0;
    p->ncut.fill(4);
    p->icr.fill(3);
    p->dtot = 730.0f;
    p->immo = 24;
    p->iskip = 1;
    p->ffcst = 1;
    p->wshd_dnit = 3.0f;
    // cn2, no_lup and mo_chk are not restored; these values must survive the restart.
    p->cn2.fill(77.0f);
    p->no_lup = 3;
    p->mo_chk = 12;

    rewind_init(*p);

    EXPECT_EQ(p->hruaao(1, 1), 0.0f);
    EXPECT_EQ(p->wshdaao(5), 0.0f);
    EXPECT_EQ(p->ndmo(12), 0);
    EXPECT_EQ(p->varoute(2, 1), 0.0f);
    EXPECT_EQ(p->sol_nh3(1, 1), 0.0f);
    EXPECT_EQ(p->tnylda(2), 0.0f);
    EXPECT_EQ(p->sci(3), 0.0f);
    EXPECT_EQ(p->dtot, 0.0f);
    EXPECT_EQ(p->immo, 0);
    EXPECT_EQ(p->iskip, 0);
    EXPECT_EQ(p->ffcst, 0);
    EXPECT_EQ(p->wshd_dnit, 0.0f);
    EXPECT_EQ(p->ifirstpcp(1), 1);
    EXPECT_EQ(p->ifirstr(1), 1);
    EXPECT_EQ(p->ifirsts, 1);
    EXPECT_EQ(p->ncut(2), 1);
    EXPECT_EQ(p->icr(3), 1);
    // Saved sediment in the silt fraction, the others 0.
    EXPECT_TRUE(has_pattern(p->pnd_sil, 3));
    EXPECT_TRUE(has_pattern(p->res_sil, 40));
    EXPECT_EQ(p->pnd_san(1), 0.0f);
    EXPECT_EQ(p->pot_cla(2), 0.0f);
    EXPECT_EQ(p->res_gra(1), 0.0f);
    // Carried over from the pass.
    EXPECT_EQ(p->cn2(1), 77.0f);
    EXPECT_EQ(p->no_lup, 3);
    EXPECT_EQ(p->mo_chk, 12);
}

TEST(Restart, ChannelsAndRandomStreamsStartAgain) {
    auto p = sized();
    p->igen = 4;
    gcycl(*p);
    // Taken right after gcycl and before any further draw, as the state the restart must
    // reproduce.
    const auto seeds = p->rndseed;  // as the first pass begins
    const float rnd8 = p->rnd8(2);
    // Starting sections differ by reach: depths 2, 3, 4 and widths 10, 20, 30, so a value restored
    // to the wrong reach would show.
    for (int j = 1; j <= 3; ++j) {
        p->ch_di(j) = 1.0f + static_cast<float>(j);
        p->ch_si(j) = 0.01f * static_cast<float>(j);
        p->ch_wi(j) = 10.0f * static_cast<float>(j);
        p->ch_n(2, j) = 0.03f;
        p->ch_l2(j) = 5.0f;
    }
    storeinitial(*p);

    // The pass draws numbers, switches to the forecast, degrades channels.
    for (int k = 0; k < 50; ++k) aunif(p->rndseed(p->idg(1), 1));
    // igen goes from 4 to 6 and gcycl runs again, so the restart has to undo the offset as well as
    // the draws.
    p->igen += 2;
    gcycl(*p);
    // 9 is none of the starting depths, slopes or widths; where it remains, the restart did not
    // write.
    p->ch_d.fill(9.0f);
    p->ch_s.fill(9.0f);
    p->ch_w.fill(9.0f);

    rewind_init(*p);

    EXPECT_EQ(p->igen, 4);
    for (int j = 1; j <= 3; ++j)
        for (int k = 1; k <= 10; ++k) EXPECT_EQ(p->rndseed(k, j), seeds(k, j)) << k << "," << j;
    EXPECT_EQ(p->rnd8(2), rnd8);
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(p->ch_d(j), 1.0f + static_cast<float>(j));
    // sized() makes room for 3 channels but sets nrch to 2. Depth is restored for all three, slope
    // and width only for these two.
    for (int j = 1; j <= 2; ++j) {  // reaches read
        EXPECT_EQ(p->ch_s(2, j), 0.01f * static_cast<float>(j));
        EXPECT_EQ(p->ch_w(2, j), 10.0f * static_cast<float>(j));
    }
    EXPECT_EQ(p->ch_w(2, 3), 9.0f);  // no reach 3 was read
    // The hydraulic tables follow the restored sections: bankfull depth d
    // and bottom width w - 2 z d with side slope z 2 (none given):
    // reach 1 10 - 2*2*2 = 2 m, reach 2 20 - 2*2*3 = 8 m.
    EXPECT_EQ(p->phi(7, 1), 2.0f);
    EXPECT_EQ(p->phi(6, 1), 2.0f);
    // Row 7 holds the depth and row 6 the bottom width. Reach 1 has 2 for both, so only reach 2,
    // with 3 and 8, would reveal swapped rows.
    EXPECT_EQ(p->phi(7, 2), 3.0f);
    EXPECT_EQ(p->phi(6, 2), 8.0f);
    EXPECT_GT(p->phi(5, 2), 0.0f);
}

// cn2 is no part of the snapshot, so the restart keeps the value of the pass and works out cn1,
// cn3 and smx from it.
TEST(Restart, CurveNumbersComeFromTheCurveNumberThePassLeft) {
    auto p = sized();
    storeinitial(*p);
    p->curyr = 2;
    for (int j = 1; j <= 3; ++j) {
        p->sol_sumfc(j) = 120.0f;
        p->sol_sumul(j) = 210.0f;
        // A value unlike the expected 56.863, which shows that cn1 is computed anew.
        p->cn1(j) = 40.0f;
        p->sci(j) = 50.0f;
    }
    p->cn2(2) = 75.0f;  // set by an operation during the pass

    rewind_init(*p);

    // cn1 = 75 - 20*25 / (25 + exp(2.533 - 0.0636*25)) = 75 - 500/27.568
    //     = 56.863; cn3 = 75 exp(0.006729*25) = 88.740;
    // smx = 254 (100/56.863 - 1) = 192.69 mm.
    EXPECT_EQ(p->cn2(2), 75.0f);
    EXPECT_NEAR(p->cn1(2), 56.863f, 2e-3f);
    EXPECT_NEAR(p->cn3(2), 88.740f, 2e-3f);
    // smx changes by 25400 / 56.863^2, about 7.86 mm, per unit of cn1. The 0.002 allowed on cn1
    // thus becomes about 0.016 mm, which is why the tolerance here is wider.
    EXPECT_NEAR(p->smx(2), 192.69f, 2e-2f);
    // sci stood at 50 in all three, so each 0 comes from the restart.
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(p->sci(j), 0.0f) << j;
}

}  // namespace
}  // namespace zelk
