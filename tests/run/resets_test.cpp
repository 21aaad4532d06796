// Daily and yearly resets: what each one sets, that it touches nothing
// else, and the once-per-pass clearing of the monthly tables after the
// warm-up.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <type_traits>

#include "run/run.h"
#include "state/allocate.h"
#include "state/parm.h"
#include "common/test_sizes.h"

namespace zelk {
namespace {

// Checks the daily and yearly resets by filling the numeric arrays of a small Parm with one known
// value, calling sim_initday or sim_inityr, and comparing every element afterwards. poison() and
// check() both walk the record through visit_arrays, so an array that no list names is still
// checked for being untouched. The name sets say which arrays a reset must set, and the caller's
// function gives the value for each name. poison() has to run just before the reset, because
// check() expects its value in everything unlisted.
std::unique_ptr<Parm> sized() {
    auto p = std::make_unique<Parm>();
    set_small_counts(*p, 3, 2, 2, 1, 6);
    allocate_parms(*p);
    return p;
}

// The element type without reference or const. It works for an array type and for a reference to
// one, since A& collapses to a plain reference; decltype(a) in the visitors is such a reference.
template <class A>
using Elem = std::remove_cvref_t<decltype(*std::declval<A&>().data())>;

// 7 differs from both reset values, 0 and 1, and converts exactly to float and to integer types,
// so elements can be compared with !=.
constexpr float kPoison = 7.0f;

// Fills every numeric array of the record with kPoison.
void poison(Parm& p) {
    p.visit_arrays([](const char*, auto& a) {
        using T = Elem<decltype(a)>;
        // Arrays with other elements, such as text, could not take the cast; if constexpr drops
        // the statement for them at compile time.
        if constexpr (std::is_arithmetic_v<T>) a.fill(static_cast<T>(kPoison));
    });
}

// For every numeric array: those named in `set` must hold `value(name)`
// in every element, all others kPoison.
template <class F>
void check(Parm& p, const std::set<std::string>& set, F value) {
    std::set<std::string> seen;
    p.visit_arrays([&](const char* name, auto& a) {
        using T = Elem<decltype(a)>;
        if constexpr (std::is_arithmetic_v<T>) {
            const bool listed = set.count(name) > 0;
            if (listed) seen.insert(name);
            // value() is asked only about listed names. The cast brings the expected number to the
            // element type, so integer and float arrays share one comparison.
            const T want = static_cast<T>(listed ? value(name) : kPoison);
            for (std::int64_t k = 0; k < a.size(); ++k) {
                if (a.data()[k] != want) {
                    ADD_FAILURE() << name << " element " << k << " is " << a.data()[k]
                                  << ", expected " << want;
                    // Leaves only the visitor for this array: its first wrong element is reported
                    // and the remaining arrays are still checked.
                    return;
                }
            }
        }
    });
    // A misspelt name would otherwise pass unnoticed, since no array would ever be compared under
    // it.
    for (const auto& n : set) EXPECT_TRUE(seen.count(n)) << n << " is no numeric array";
}

// Names as visit_arrays reports them. The four that begin with "strs" go to 1, the others to 0.
const std::set<std::string> kDaily = {
    "strsa", "strsn", "strsp", "strstmp", "tmx", "tmn", "hru_ra", "hru_rmx", "rhd", "u10",
    "dayl", "subp", "pcpband", "tavband", "tmnband", "tmxband", "rainsub", "frad", "surfq",
    "latq", "qdr", "sepbtm", "rchrg_src", "cnday", "sol_cnsw", "potsa", "irr_flag", "flat",
    "sol_prk", "sedyld", "sanyld", "silyld", "clayld", "sagyld", "lagyld", "grayld", "surqno3",
    "latno3", "tileno3", "percn", "no3gw", "surqsolp", "minpgw", "sedorgn", "sedorgp",
    "sedminpa", "sedminps", "nplnt", "pplnt", "cbodu", "chl_a", "doxq", "pst_sed", "pst_surq",
    "hrupstd", "sedc_d", "surfqc_d", "latc_d", "percc_d", "foc_d", "nppc_d", "rsdc_d",
    "grainc_d", "stoverc_d", "emitc_d", "soc_d", "rspc_d", "ubnrunoff", "ubntss", "sub_precip",
    "sub_subp", "sub_snom", "sub_pet", "sub_etday", "sub_sw", "sub_sumfc", "sub_surfq",
    "sub_qd", "sub_latq", "sub_tileq", "sub_gwq", "sub_gwq_d", "sub_sep", "sub_tran",
    "sub_wyld", "sub_sedy", "sub_dsan", "sub_dsil", "sub_dcla", "sub_dsag", "sub_dlag",
    "wcklsp", "sub_bd", "sub_no3", "sub_latno3", "sub_tileno3", "sub_gwno3", "sub_solp",
    "sub_gwsolp", "sub_orgn", "sub_orgp", "sub_yorgn", "sub_yorgp", "sub_sedpa", "sub_sedps",
    "sub_minp", "sub_minpa", "sub_minps", "sub_solpst", "sub_sorpst", "sub_bactp",
    "sub_bactlp", "sub_chl", "sub_cbod", "sub_dox", "sub_wtmp", "sub_pst", "sub_sedc_d",
    "sub_surfqc_d", "sub_latc_d", "sub_percc_d", "sub_foc_d", "sub_rsdc_d", "sub_grainc_d",
    "sub_soc_d", "sub_rspc_d", "sub_hhqd", "sub_hhwtmp", "sub_hhsedy", "sub_subp_dt",
    "sub_ubnrunoff", "sub_ubntss", "sub_atmp", "rchdy", "rchhr", "drift", "wshddayo",
    "wpstdayo", "sdriver"};

TEST(Resets, DailyResetSetsItsShareAndNothingElse) {
    auto p = sized();
    poison(*p);
    // The two months differ beforehand, so mo_chk at 4 can only come from the call.
    p->i_mo = 4;
    p->mo_chk = 3;
    p->petmeas = 5.0f;
    sim_initday(*p);
    EXPECT_EQ(p->mo_chk, 4);
    EXPECT_EQ(p->petmeas, 0.0f);
    check(*p, kDaily, [](const std::string& n) {
        return n.rfind("strs", 0) == 0 ? 1.0f : 0.0f;
    });
}

// These members of kYearly start the year at 1; the rest of kYearly starts at 0.
const std::set<std::string> kCounters = {"ncpest", "nfert", "nrelease", "nsweep", "nirr",
                                         "ngr",    "ncf",   "nair",     "nafert"};
const std::set<std::string> kYearly = {
    "ncpest", "nfert", "nrelease", "nsweep", "nirr", "ngr", "ncf", "nair", "nafert",
    "yldanu", "bio_yrms", "lai_yrmx", "anano3", "tauton", "tautop", "tcfrtn", "tcfrtp",
    "tfertn", "tfertp", "tgrazn", "tgrazp", "sedc_m", "surfqc_m", "latc_m", "percc_m", "foc_m",
    "nppc_m", "rsdc_m", "grainc_m", "stoverc_m", "emitc_m", "soc_m", "rspc_m", "sedc_a",
    "surfqc_a", "latc_a", "percc_a", "foc_a", "nppc_a", "rsdc_a", "grainc_a", "stoverc_a",
    "emitc_a", "soc_a", "rspc_a"};
const std::set<std::string> kOnce = {"hrumono", "wtrmon",   "submono",  "rchmono", "resoutm",
                                     "yldaa",   "bio_aams", "lai_aamx", "countnan"};

TEST(Resets, YearlyResetClearsMonthlyTablesOnceAfterWarmUp) {
    auto p = sized();
    // With two years skipped, year 3 is the first one in which the kOnce tables are cleared.
    p->nyskip = 2;
    p->iskip = 0;
    for (int pass = 1; pass <= 2; ++pass) {
        for (int yr = 1; yr <= 5; ++yr) {
            SCOPED_TRACE("pass " + std::to_string(pass) + " year " + std::to_string(yr));
            // Filling again every year makes each year a test of its own: in years 4 and 5 the
            // kOnce tables must still hold 7, so a second clearing would show.
            poison(*p);
            p->curyr = yr;
            sim_inityr(*p);
            std::set<std::string> set = kYearly;
            if (yr == 3) set.insert(kOnce.begin(), kOnce.end());
            check(*p, set, [](const std::string& n) { return kCounters.count(n) ? 1.0f : 0.0f; });
            EXPECT_EQ(p->iskip, yr >= 3 ? 1 : 0);
        }
        // The second pass then begins like the first, and its year 3 has to clear the tables once
        // more.
        p->iskip = 0;  // as the restart between passes does
    }
}

TEST(Resets, WithoutWarmUpClearingIsAtFirstYear) {
    auto p = sized();
    // With nothing to skip, year 1 already does what year 3 does in the test above.
    p->nyskip = 0;
    p->curyr = 1;
    poison(*p);
    sim_inityr(*p);
    EXPECT_EQ(p->iskip, 1);
    EXPECT_EQ(p->hrumono(1, 1), 0.0f);
    EXPECT_EQ(p->lai_aamx(1), 0.0f);
}

}  // namespace
}  // namespace zelk
