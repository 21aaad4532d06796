// The example project under carbon model 1 (the basin file's CZELK 1) run
// in the test process over its first year, that year summed: the nitrogen
// of every HRU's profile across the routines of carbon model 1, the run
// summary's initial and final organic N and nitrate against the pools of
// the carbon model they stand for, and the pools a second pass starts
// from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "input/startup_fixture.h"
#include "integration/budget.h"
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

// What carbon model 1's routines did to each HRU's profile over the year.
struct HruBook {
    double unbooked = 0;     // change of held_n not booked, summed
    double worst_day = 0;    // the largest one day's unbooked change
    double denitrified = 0;  // wdntl of carbon
    double sediment = 0;     // sedorgn of orgnczelk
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

// At each mark of the HRU day, what the step before it changed.
void hook(Parm& q, int step) {
    const Step s = static_cast<Step>(step);
    if (s < Step::varinit || s > Step::watbal) return;
    const int j = q.ihru;
    const double now = held_n(q, j);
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
    g_step = s;
    g_before = now;
}

class CarbonModelOneYear : public ::testing::Test {
protected:
    static void TearDownTestSuite() { run_.reset(); }
    void SetUp() override {
        ZELK_NEEDS_STEP_TRACE();
        if (run_) return;
        run_ = std::make_unique<YearRun>();
        startup_test::TempProject project("../../examples/project");
        one_year_of_carbon_model_one();
        testing::internal::CaptureStdout();
        run_->p = budget::start_up();
        Parm& p = *run_->p;
        run_->book.assign(static_cast<std::size_t>(p.mhru) + 1, HruBook{});
        run_->start = basin_stocks(p);
        run_->basorgni = p.basorgni;
        run_->basno3i = p.basno3i;
        g_run = run_.get();
        test::start_trace(p, hook);
        simulate(p);
        p.step_trace.on = 0;
        g_run = nullptr;
        writeaa(p);
        testing::internal::GetCapturedStdout();
    }

    static std::unique_ptr<YearRun> run_;
};

std::unique_ptr<YearRun> CarbonModelOneYear::run_;

TEST_F(CarbonModelOneYear, ItsRoutinesChangeEachProfilesNitrogenOnlyByWhatTheyBook) {
    // The daily step of the carbon model changes the profile's N by the
    // nitrate it denitrifies, the sediment step by the organic N it
    // carries off; the rest moves between the pools. So, over the year, the
    // profile's N at the end is its N at the start plus what the other
    // routines of the HRU day put in or took out, less those two losses.
    const Parm& p = *run_->p;
    double denitrified = 0, sediment = 0;
    for (int j = 1; j <= p.nhru; ++j) {
        const HruBook& b = run_->book[static_cast<std::size_t>(j)];
        EXPECT_NEAR(b.unbooked, 0.0, 0.05) << "HRU " << j << ", kg N/ha over the year";
        EXPECT_LT(b.worst_day, 0.01) << "HRU " << j << ", kg N/ha in one day";
        denitrified += D(p.hru_dafr(j)) * b.denitrified;
        sediment += D(p.hru_dafr(j)) * b.sediment;
    }
    // Both losses took place.
    EXPECT_GT(denitrified, 1.0);
    EXPECT_GT(sediment, 1.0);
}

TEST_F(CarbonModelOneYear, TheSummaryStartsAndEndsWithTheCarbonModelsPools) {
    // The run summary's initial and final organic N and nitrate are the
    // basin's stocks of the pools the carbon model works on (its humus,
    // residue and manure N), so the change they report is the change of
    // those pools.
    const Parm& p = *run_->p;
    const Stocks end = basin_stocks(p);
    EXPECT_NEAR(D(run_->basorgni), run_->start.orgn, 1.0e-5 * run_->start.orgn);
    EXPECT_NEAR(D(run_->basno3i), run_->start.no3, 0.01);
    EXPECT_NEAR(D(p.basorgnf), end.orgn, 1.0e-5 * end.orgn);
    EXPECT_NEAR(D(p.basno3f), end.no3, 0.01);
    EXPECT_NEAR(D(p.basorgnf) - D(run_->basorgni), end.orgn - run_->start.orgn, 0.5)
        << "kg N/ha over the year";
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

}  // namespace
}  // namespace zelk
