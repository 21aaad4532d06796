// The example project under carbon model 1 (the basin file's CZELK 1) run
// in the test process over its first year, that year summed: the nitrogen
// of every HRU's profile across the routines of carbon model 1 (in the
// example, with its crops killed young, and with a septic system), the run
// summary's initial and final organic N and nitrate against the pools of
// the carbon model they stand for, the septic loads of the run summary
// against what the effluent brought into the soil, and the pools a second
// pass starts from. Then the organic N a septic system adds, kept by the
// soil under carbon models 0 and 1, and the run summary's organic N of a
// one-day run under carbon model 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "input/startup_fixture.h"
#include "integration/budget.h"
#include "integration/copies.h"
#include "land/carbon.h"
#include "network/network_fixture.h"
#include "network/step_trace.h"
#include "output/summary.h"
#include "run/run.h"
#include "run/run_detail.h"
#include "state/parm.h"

namespace zelk {
namespace {

double D(float v) { return static_cast<double>(v); }

// Nitrogen of the profile of HRU j as the model holds it in amounts: humus
// (sol_orgn), residue, manure, nitrate and ammonium N, kg/ha.
double held_n(const Parm& p, int j) {
    double n = 0;
    for (int k = 1; k <= p.sol_nly(j); ++k)
        n += D(p.sol_orgn(k, j)) + D(p.sol_fon(k, j)) + D(p.sol_mn(k, j)) + D(p.sol_no3(k, j)) +
             D(p.sol_nh3(k, j));
    return n;
}

// Organic N of the profile by the carbon model's own humus, its share sol_n
// of the soil mass, with the residue and manure N; and the nitrate.
struct Stocks {
    double orgn = 0, no3 = 0;
};
Stocks carbon_stocks(const Parm& p, int j) {
    Stocks s;
    float top = 0.0f;
    for (int k = 1; k <= p.sol_nly(j); ++k) {
        const float mass = layer_soil_mass(p.sol_bd(k, j), p.sol_rock(k, j), p.sol_z(k, j) - top);
        top = p.sol_z(k, j);
        s.orgn += D(p.sol_n(k, j)) / 100.0 * D(mass) + D(p.sol_fon(k, j)) + D(p.sol_mn(k, j));
        s.no3 += D(p.sol_no3(k, j));
    }
    return s;
}

// Basin stocks: every HRU's weighted by its share of the basin.
Stocks basin_stocks(const Parm& p) {
    Stocks b;
    for (int j = 1; j <= p.nhru; ++j) {
        const Stocks s = carbon_stocks(p, j);
        b.orgn += D(p.hru_dafr(j)) * s.orgn;
        b.no3 += D(p.hru_dafr(j)) * s.no3;
    }
    return b;
}

// The pools that septic effluent brings loads into, kg/ha (the BOD of the
// biozone with them).
enum Load { no3, nh3, humus_n, fresh_n, humus_p, fresh_p, sol_p, bod, kLoads };
using Loads = std::array<double, kLoads>;

Loads loads_held(const Parm& p, int j) {
    Loads l{};
    for (int k = 1; k <= p.sol_nly(j); ++k) {
        l[no3] += D(p.sol_no3(k, j));
        l[nh3] += D(p.sol_nh3(k, j));
        l[humus_n] += D(p.sol_orgn(k, j));
        l[fresh_n] += D(p.sol_fon(k, j));
        l[humus_p] += D(p.sol_orgp(k, j));
        l[fresh_p] += D(p.sol_fop(k, j));
        l[sol_p] += D(p.sol_solp(k, j));
    }
    l[bod] = D(p.bio_bod(j));
    return l;
}

// Phosphorus of the profile of HRU j: humus organic, residue, manure and
// soluble P, kg/ha (what carbon model 1 moves P between).
double held_p(const Parm& p, int j) {
    double n = 0;
    for (int k = 1; k <= p.sol_nly(j); ++k)
        n += D(p.sol_orgp(k, j)) + D(p.sol_fop(k, j)) + D(p.sol_mp(k, j)) + D(p.sol_solp(k, j));
    return n;
}

// What carbon model 1's routines did to each HRU's profile over the year.
struct HruBook {
    double unbooked = 0;     // change of held_n not booked, summed
    double unbooked_p = 0;   // change of held_p in the carbon model's day, summed
    double worst_day = 0;    // the largest one day's unbooked change
    double denitrified = 0;  // wdntl of carbon
    double sediment = 0;     // sedorgn of orgnczelk
    Loads effluent{};        // what the soil water routing added to each pool
};

// The copy of the example in the working folder: carbon model 1, one year,
// no warm-up.
void one_year_of_carbon_model_one() {
    budget::set_value("basins.bsn", "CZELK", "1");
    budget::set_value("file.cio", "NBYR", "1");
    budget::set_value("file.cio", "NYSKIP", "0");
}

struct YearRun {
    std::unique_ptr<Parm> p;
    std::vector<HruBook> book;
    Stocks start;  // the carbon model's basin stocks after start-up
    float basorgni = 0.0f, basno3i = 0.0f;
};

YearRun* g_run = nullptr;
Step g_step = Step::none;  // the last step of the current HRU day
double g_before = 0;       // held_n before it
double g_before_p = 0;     // held_p before it
Loads g_loads{};           // loads_held before it

// At each mark of the HRU day, what the step before it changed.
void hook(Parm& q, int step) {
    const Step s = static_cast<Step>(step);
    if (s < Step::varinit || s > Step::watbal) return;
    const int j = q.ihru;
    const double now = held_n(q, j);
    const double now_p = held_p(q, j);
    const Loads loads = loads_held(q, j);
    double booked = 0;
    bool carbon_step = true;
    HruBook& b = g_run->book[static_cast<std::size_t>(j)];
    if (g_step == Step::carbon) {
        booked = -D(q.wdntl);
        b.denitrified += D(q.wdntl);
    } else if (g_step == Step::orgnczelk) {
        booked = -D(q.sedorgn(j));
        b.sediment += D(q.sedorgn(j));
    } else {
        carbon_step = false;
    }
    if (carbon_step && s != Step::varinit) {
        const double unbooked = now - g_before - booked;
        b.unbooked += unbooked;
        b.worst_day = std::max(b.worst_day, std::fabs(unbooked));
    }
    if (g_step == Step::carbon && s != Step::varinit) b.unbooked_p += now_p - g_before_p;
    if (g_step == Step::percmain && s != Step::varinit)
        for (int n = 0; n < kLoads; ++n) b.effluent[n] += loads[n] - g_loads[n];
    g_step = s;
    g_before = now;
    g_before_p = now_p;
    g_loads = loads;
}

// The copies of the carbon model 1 year.
enum class Copy { example, young_kill, septic };

const char* name_of(Copy c) {
    return c == Copy::example ? "the example" : c == Copy::young_kill ? "crops killed young" : "a septic system";
}

std::unique_ptr<YearRun> year_run(Copy c) {
    auto run = std::make_unique<YearRun>();
    startup_test::TempProject project("../../examples/project");
    one_year_of_carbon_model_one();
    if (c == Copy::young_kill) copies::young_kill(".");
    if (c == Copy::septic) copies::septic(".");
    testing::internal::CaptureStdout();
    run->p = budget::start_up();
    Parm& p = *run->p;
    run->book.assign(static_cast<std::size_t>(p.mhru) + 1, HruBook{});
    run->start = basin_stocks(p);
    run->basorgni = p.basorgni;
    run->basno3i = p.basno3i;
    g_run = run.get();
    test::start_trace(p, hook);
    simulate(p);
    p.step_trace.on = 0;
    g_run = nullptr;
    writeaa(p);
    testing::internal::GetCapturedStdout();
    return run;
}

class CarbonModelOneYear : public ::testing::Test {
protected:
    static void TearDownTestSuite() {
        for (auto& r : runs_) r.reset();
    }
    void SetUp() override { ZELK_NEEDS_STEP_TRACE(); }
    static const YearRun& run(Copy c) {
        auto& r = runs_[static_cast<std::size_t>(c)];
        if (!r) r = year_run(c);
        return *r;
    }

    static std::array<std::unique_ptr<YearRun>, 3> runs_;
};

std::array<std::unique_ptr<YearRun>, 3> CarbonModelOneYear::runs_;

TEST_F(CarbonModelOneYear, ItsRoutinesChangeEachProfilesNitrogenOnlyByWhatTheyBook) {
    // The daily step of the carbon model changes the profile's N by the
    // nitrate it denitrifies, the sediment step by the organic N it
    // carries off; the rest moves between the pools. So, over the year, the
    // profile's N at the end is its N at the start plus what the other
    // routines of the HRU day put in or took out, less those two losses:
    // also where the residue of young crops, richer in N than the residue
    // C:N of 15 the model forms new humus from, decomposes, and where a
    // septic system adds organic N to the humus of its biozone. The daily
    // step moves P between its pools and takes none out, whatever the
    // residue's C:P.
    for (const Copy c : {Copy::example, Copy::young_kill, Copy::septic}) {
        SCOPED_TRACE(name_of(c));
        const YearRun& r = run(c);
        const Parm& p = *r.p;
        double denitrified = 0, sediment = 0;
        for (int j = 1; j <= p.nhru; ++j) {
            const HruBook& b = r.book[static_cast<std::size_t>(j)];
            EXPECT_NEAR(b.unbooked, 0.0, 0.05) << "HRU " << j << ", kg N/ha over the year";
            EXPECT_LT(b.worst_day, 0.01) << "HRU " << j << ", kg N/ha in one day";
            EXPECT_NEAR(b.unbooked_p, 0.0, 0.01) << "HRU " << j << ", kg P/ha over the year";
            denitrified += D(p.hru_dafr(j)) * b.denitrified;
            sediment += D(p.hru_dafr(j)) * b.sediment;
        }
        // Both losses took place.
        EXPECT_GT(denitrified, 1.0);
        EXPECT_GT(sediment, 1.0);
    }
}

TEST_F(CarbonModelOneYear, TheSummaryStartsAndEndsWithTheCarbonModelsPools) {
    // The run summary's initial and final organic N and nitrate are the
    // basin's stocks of the pools the carbon model works on (its humus,
    // residue and manure N), so the change they report is the change of
    // those pools.
    const YearRun& r = run(Copy::example);
    const Parm& p = *r.p;
    const Stocks end = basin_stocks(p);
    EXPECT_NEAR(D(r.basorgni), r.start.orgn, 1.0e-5 * r.start.orgn);
    EXPECT_NEAR(D(r.basno3i), r.start.no3, 0.01);
    EXPECT_NEAR(D(p.basorgnf), end.orgn, 1.0e-5 * end.orgn);
    EXPECT_NEAR(D(p.basno3f), end.no3, 0.01);
    EXPECT_NEAR(D(p.basorgnf) - D(r.basorgni), end.orgn - r.start.orgn, 0.5) << "kg N/ha over the year";
}

TEST_F(CarbonModelOneYear, TheSummarysSepticLoadsAreWhatTheEffluentBroughtIntoTheSoil) {
    // Each septic line of the run summary is the load (kg/ha of the basin)
    // the effluent brought into the biozone: what the soil water routing
    // added to the pool of the line, over the basin.
    const YearRun& r = run(Copy::septic);
    const Parm& p = *r.p;
    Loads added{};
    for (int j = 1; j <= p.nhru; ++j)
        for (int n = 0; n < kLoads; ++n) added[n] += D(p.hru_dafr(j)) * r.book[static_cast<std::size_t>(j)].effluent[n];
    struct Line {
        const char* what;
        float printed;
        Load pool;
    };
    const Line lines[] = {{"NITRATE SEPTIC", p.wshd_sepno3, no3},      {"AMMONIA SEPTIC", p.wshd_sepnh3, nh3},
                          {"ORG N SEPTIC", p.wshd_seporgn, humus_n},   {"FRESH ORGN SEPTIC", p.wshd_sepfon, fresh_n},
                          {"ORG P SEPTIC", p.wshd_seporgp, humus_p},   {"FRESH ORGP SEPTIC", p.wshd_sepfop, fresh_p},
                          {"SOL P SEPTIC", p.wshd_sepsolp, sol_p},     {"BOD SEPTIC", p.wshd_sepbod, bod}};
    for (const Line& l : lines) {
        EXPECT_GT(added[l.pool], 0.01) << l.what;
        EXPECT_NEAR(D(l.printed), added[l.pool], 0.01 * added[l.pool]) << l.what << ", kg/ha";
    }
}

TEST(CarbonModelOnePasses, ASecondPassStartsFromTheNitrogenTheFirstStartedFrom) {
    // With two passes (file.cio ISPROJ 1) the restart between them brings
    // back the pools of the start: the humus N of the carbon model as well.
    startup_test::TempProject project("../../examples/project");
    one_year_of_carbon_model_one();
    budget::set_value("file.cio", "ISPROJ", "1");
    testing::internal::CaptureStdout();
    auto rec = budget::start_up();
    Parm& p = *rec;
    decide_passes(p);
    ASSERT_EQ(p.scenario, 2);
    const Stocks start = basin_stocks(p);
    simulate(p);
    const Stocks end = basin_stocks(p);
    rewind_init(p);
    const Stocks again = basin_stocks(p);
    testing::internal::GetCapturedStdout();
    EXPECT_GT(std::fabs(end.orgn - start.orgn), 1.0);  // the pass changed them
    EXPECT_DOUBLE_EQ(again.orgn, start.orgn);
    EXPECT_DOUBLE_EQ(again.no3, start.no3);
}

// The run summary's final organic N of the basin and the septic effluent's
// organic N after a year of the example's copy under carbon model `model`,
// with or without the septic system.
struct SepticYear {
    double basorgnf = 0, effluent_orgn = 0;
};
SepticYear septic_year(const std::string& model, bool septic) {
    startup_test::TempProject project("../../examples/project");
    one_year_of_carbon_model_one();
    budget::set_value("basins.bsn", "CZELK", model);
    if (septic) copies::septic(".");
    testing::internal::CaptureStdout();
    auto rec = budget::start_up();
    Parm& p = *rec;
    simulate(p);
    writeaa(p);
    testing::internal::GetCapturedStdout();
    return {D(p.basorgnf), D(p.wshd_seporgn) + D(p.wshd_sepfon)};
}

TEST(SepticOrganicN, TheSoilKeepsTheOrganicNASepticSystemAdds) {
    // Half the effluent's organic N joins the humus of the biozone, half
    // its fresh organic N, deep in the profile where little of it is
    // mineralised in a year: the soil's organic N at the end of the year
    // stands above that of the copy without the system by about what the
    // effluent brought, under carbon model 0 and under carbon model 1,
    // which keeps the humus N in its own pool.
    for (const char* model : {"0", "1"}) {
        SCOPED_TRACE(std::string("carbon model ") + model);
        const SepticYear with = septic_year(model, true);
        const SepticYear without = septic_year(model, false);
        EXPECT_GT(with.effluent_orgn, 1.0);
        EXPECT_NEAR(with.basorgnf - without.basorgnf, with.effluent_orgn, 0.05 * with.effluent_orgn) << "kg N/ha";
    }
}

// Organic N of HRU j's profile in the pools of carbon model 2: the litter,
// biomass and humus N, kg/ha.
double kadu2_pools(const Parm& p, int j) {
    double n = 0;
    for (int k = 1; k <= p.sol_nly(j); ++k)
        n += D(p.sol_lsn(k, j)) + D(p.sol_lmn(k, j)) + D(p.sol_bmn(k, j)) + D(p.sol_hsn(k, j)) + D(p.sol_hpn(k, j));
    return n;
}

// Each HRU's organic N of carbon model 2 when its HRU day last marked a
// step, and the sum of its changes in either direction since the start.
std::vector<double> g_last;
std::vector<double> g_moved;

void kadu2_hook(Parm& q, int step) {
    const Step s = static_cast<Step>(step);
    if (s < Step::varinit || s > Step::watbal) return;
    const auto j = static_cast<std::size_t>(q.ihru);
    const double now = kadu2_pools(q, q.ihru);
    g_moved[j] += std::fabs(now - g_last[j]);
    g_last[j] = now;
}

TEST(CarbonModelTwoDay, TheSummarysOrganicNChangesByNoMoreThanTheDayMoved) {
    // A run of one day under carbon model 2: the run summary's initial
    // organic N is the N of the model's pools as its start-up sets them
    // (its litter holds N of 0.0224 of the residue, where the soil
    // chemistry starts the residue N at 0.0055 of it), and the final figure
    // differs from it by no more than the day's routines moved in or out of
    // those pools.
    ZELK_NEEDS_STEP_TRACE();
    startup_test::TempProject project("../../examples/project");
    budget::set_value("basins.bsn", "CZELK", "2");
    budget::set_value("file.cio", "NBYR", "1");
    budget::set_value("file.cio", "IDAL", "1");
    budget::set_value("file.cio", "NYSKIP", "0");
    testing::internal::CaptureStdout();
    auto rec = budget::start_up();
    Parm& p = *rec;
    double start = 0;
    g_last.assign(static_cast<std::size_t>(p.mhru) + 1, 0.0);
    g_moved.assign(g_last.size(), 0.0);
    for (int j = 1; j <= p.nhru; ++j) {
        g_last[static_cast<std::size_t>(j)] = kadu2_pools(p, j);
        start += D(p.hru_dafr(j)) * kadu2_pools(p, j);
    }
    const float basorgni = p.basorgni;
    test::start_trace(p, kadu2_hook);
    simulate(p);
    p.step_trace.on = 0;
    writeaa(p);
    testing::internal::GetCapturedStdout();
    double moved = 0;
    for (int j = 1; j <= p.nhru; ++j) {
        const auto k = static_cast<std::size_t>(j);
        moved += D(p.hru_dafr(j)) * (g_moved[k] + std::fabs(kadu2_pools(p, j) - g_last[k]));
    }
    EXPECT_NEAR(D(basorgni), start, 1.0e-5 * start);
    EXPECT_LT(moved, 1.0) << "kg N/ha in the day";
    EXPECT_LE(std::fabs(D(p.basorgnf) - D(basorgni)), moved + 1.0e-5 * start) << "kg N/ha";
}

}  // namespace
}  // namespace zelk
