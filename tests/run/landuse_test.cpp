// The land-use updates through the day loop: entries applied on their
// dates in table order, the first simulated day included; two entries
// naming one file both read it from its first line; an entry dated before
// the run is passed over with a note in the input echo (none in the run
// summary, whose tables it would split) and holds back no later entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/result_files.h"
#include "common/test_sizes.h"
#include "input/startup_fixture.h"
#include "run/run.h"
#include "state/allocate.h"
#include "state/parm.h"

namespace zelk {
namespace {

using startup_test::TempProject;

// Three HRUs: 1 and 2 share subbasin 1 (10 km2), 3 is subbasin 2 (5 km2);
// the result tables go to `files`.
std::unique_ptr<Parm> watershed(const ResultFiles& files) {
    auto p = std::make_unique<Parm>();
    SmallCounts c;
    c.mhru = 3;
    c.msub = 2;
    set_counts(*p, c);
    allocate_parms(*p);
    files.open(*p);
    p->units.open_write(UnitRole::output, 24, files.path("input.std"));
    p->nhru = 3;
    p->subtot = 2;
    p->hru_sub(1) = 1;
    p->hru_sub(2) = 1;
    p->hru_sub(3) = 2;
    p->sub_km(1) = 10.0f;
    p->sub_km(2) = 5.0f;
    p->da_km = 15.0f;
    const float fr[4] = {0.0f, 0.5f, 0.5f, 1.0f};
    for (int j = 1; j <= 3; ++j) {
        p->hru_fr(j) = fr[j];
        p->hru_km(j) = p->sub_km(p->hru_sub(j)) * fr[j];
        p->hru_ha(j) = 100.0f * p->hru_km(j);
        p->pnd_pvol(j) = 1000.0f * fr[j];
    }
    p->iyr = 2001;
    p->nbyr = 2;
    return p;
}

void entry(Parm& p, int k, int day, int year, const char* file) {
    p.ida_lup(k) = day;
    p.iyr_lup(k) = year;
    p.fname(k) = file;
}

std::string run_pass(Parm& p) {
    testing::internal::CaptureStdout();
    simulate(p);
    return testing::internal::GetCapturedStdout();
}

TEST(LandUseUpdates, OnTheirDatesInTableOrder) {
    TempProject dir("management");
    TempProject::write("a.dat", {"first land use", "1 0.2", "2 0.8", "3 1.0"});
    TempProject::write("b.dat", {"second land use", "1 0.7", "2 0.3", "3 1.0"});
    const ResultFiles files;
    auto p = watershed(files);
    entry(*p, 1, 20, 2000, "b.dat");  // before the run: passed over
    entry(*p, 2, 1, 2001, "a.dat");   // the first simulated day
    entry(*p, 3, 50, 2001, "b.dat");
    entry(*p, 4, 10, 2002, "a.dat");  // the same file again, from its first line
    entry(*p, 5, 10, 2004, "b.dat");  // after the run
    run_pass(*p);
    EXPECT_EQ(p->no_lup, 5);
    EXPECT_FLOAT_EQ(p->hru_fr(1), 0.2f);
    EXPECT_FLOAT_EQ(p->hru_fr(2), 0.8f);
    EXPECT_FLOAT_EQ(p->hru_km(2), 8.0f);
    EXPECT_FLOAT_EQ(p->hru_ha(1), 200.0f);
    EXPECT_FLOAT_EQ(p->pnd_pvol(2), 800.0f);
    EXPECT_FLOAT_EQ(p->hru_km(1) + p->hru_km(2) + p->hru_km(3), 15.0f);

    const std::string note =
        "land-use update 1 of \"lup.dat\" (file \"b.dat\", day 20 of 2000) was reached on day 1 of 2001, after its "
        "date: it is not applied";
    const std::string echo = files.text(*p, "input.std");
    EXPECT_NE(("\n" + echo).find("\n\n" + note + "\n"), std::string::npos) << echo;  // after an empty line
    const std::string summary = files.text(*p, "output.std");
    EXPECT_EQ(summary.find("not applied"), std::string::npos) << summary;

    // A one-day run applies the first day's entry.
    auto q = watershed(files);
    q->nbyr = 1;
    q->idaf = 1;
    q->idal = 1;
    entry(*q, 1, 1, 2001, "b.dat");
    run_pass(*q);
    EXPECT_EQ(q->no_lup, 2);
    EXPECT_FLOAT_EQ(q->hru_fr(1), 0.7f);
}

}  // namespace
}  // namespace zelk
