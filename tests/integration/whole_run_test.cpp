// Whole runs of the day loop on a small project: one subbasin of two HRUs
// (a cropped field and a forest) draining into one reach, six years of
// generated weather. The start-up is the program's; each day the HRU-day and reach-day values are summed
// from the model state, and at the end the water balances of the HRUs and
// of the reach are closed against the storages of the state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "input/getallo.h"
#include "input/initialise.h"
#include "input/input.h"
#include "input/startup_fixture.h"
#include "network/command.h"
#include "network/network_fixture.h"
#include "run/run.h"
#include "run/run_detail.h"
#include "state/allocate.h"
#include "state/parm.h"

namespace zelk {
namespace {

using startup_test::TempProject;

constexpr int kHrus = 2;  // of the fixture project

// The start-up of the program on the project in the working folder.
std::unique_ptr<Parm> start_up() {
    auto rec = std::make_unique<Parm>();
    Parm& p = *rec;
    getallo(p, p.units);
    allocate_parms(p);
    readfile(p);
    readbsn(p);
    readwwq(p);
    readplant(p);
    readtill(p);
    readpest(p);
    readfert(p);
    readurban(p);
    readseptwq(p);
    readlup(p);
    readfig(p);
    fill_sub_hru(p);
    check_commands(p);
    readatmodep(p);
    readinpt(p);
    openwth(p);
    fill_hru_labels(p);
    p.iscen = 1;
    return rec;
}

// Water of the run, summed day by day (mm over each HRU, m3 in the reach).
struct HruSums {
    double precip = 0, et = 0, qday = 0, tloss = 0, surfq = 0, latq = 0, qtile = 0, seep = 0;
    double gw_q = 0, gw_qdeep = 0, revap = 0, qdr = 0, from_reach = 0;
    double snow_days = 0, most_biomass = 0;
    double band_snow_contrast = 0;  // snow of the top band less the bottom band's, mm days
};
struct ReachSums {
    double in = 0, out = 0, evap = 0, loss = 0, to_deep = 0, bank_revap = 0;
    double peak_out = 0;
};
struct RunSums {
    HruSums hru[kHrus + 1];
    ReachSums reach;
};

RunSums g_sums;  // filled by the day hook of the run under test

// Summed at the end of each HRU day and before each reach day's output.
double D(float v) { return static_cast<double>(v); }

void day_hook(Parm& q, int step) {
    if (step == static_cast<int>(Step::watbal)) {
        const int j = q.ihru;
        HruSums& s = g_sums.hru[j];
        s.precip += D(q.subp(j));
        s.et += D(q.etday);
        s.qday += D(q.qday);
        s.tloss += D(q.tloss);
        s.surfq += D(q.surfq(j));
        s.latq += D(q.latq(j));
        s.qtile += D(q.qtile);
        s.seep += D(q.sepbtm(j));
        s.gw_q += D(q.gw_q(j));
        s.gw_qdeep += D(q.gw_qdeep(j));
        s.revap += D(q.revapday);
        s.qdr += D(q.qdr(j));
        if (q.sno_hru(j) > 1.0f) s.snow_days += 1;
        s.most_biomass = std::max(s.most_biomass, D(q.bio_ms(j)));
        s.band_snow_contrast += D(q.snoeb(3, j) - q.snoeb(1, j));
    }
    if (step == static_cast<int>(Step::rtout)) {
        ReachSums& r = g_sums.reach;
        r.in += D((1.0f - q.rnum1) * q.varoute(2, q.inum2));
        r.out += D(q.rtwtr);
        r.evap += D(q.rtevp);
        r.loss += D(q.rttlc);
        if (q.da_ha > 1.0e-9f) r.to_deep += D(q.rttlc * q.trnsrch);
        r.bank_revap += D(q.revapday);
        r.peak_out = std::max(r.peak_out, D(q.rtwtr));
        // The deep share of the losses as a depth over the reach's subbasin.
        const float d = q.rttlc * q.trnsrch / (10.0f * q.sub_fr(q.inum1) * q.da_ha);
        for (int j = 1; j <= kHrus; ++j) g_sums.hru[j].from_reach += D(d);
    }
}

// Water held by HRU j: soil, snow, canopy, the runoff, lateral and tile lag
// stores, both aquifers and the recharge on its way to them (mm).
struct HruStore {
    double soil = 0, snow = 0, canopy = 0, surface_lag = 0, lateral_lag = 0, tile_lag = 0;
    double shallow = 0, deep = 0, recharge = 0;
    double land() const { return soil + snow + canopy; }
    double all() const { return land() + surface_lag + lateral_lag + tile_lag + shallow + deep + recharge; }
};

HruStore store_of(const Parm& p, int j) {
    HruStore s;
    for (int ly = 1; ly <= p.sol_nly(j); ++ly) s.soil += D(p.sol_st(ly, j));
    s.snow = D(p.sno_hru(j));
    s.canopy = D(p.canstor(j));
    s.surface_lag = D(p.surf_bs(1, j));
    s.lateral_lag = D(p.bss(1, j));
    s.tile_lag = D(p.bss(3, j));
    s.shallow = D(p.shallst(j));
    s.deep = D(p.deepst(j));
    // The delay keeps a/(1 - a) times today's recharge on its way, a =
    // exp(-1/delay) the share of yesterday's recharge kept today.
    const double a = D(p.gw_delaye(j));
    s.recharge = a < 1.0 ? a / (1.0 - a) * D(p.rchrg(j)) : 0.0;
    return s;
}

// Sets the value of the line labelled `label` (the text after the value's
// "| ") of a project file.
void set_value(const std::string& file, const std::string& label, const std::string& value) {
    auto lines = TempProject::lines(file);
    for (auto& l : lines) {
        const auto bar = l.find("| ");
        if (bar == std::string::npos || l.compare(bar + 2, label.size(), label) != 0) continue;
        const char after = bar + 2 + label.size() < l.size() ? l[bar + 2 + label.size()] : ' ';
        if (after != ' ' && after != ':') continue;
        l = std::string(16 - std::min<std::size_t>(16, value.size()), ' ') + value + "    " + l.substr(bar);
        TempProject::write(file, lines);
        return;
    }
    ADD_FAILURE() << file << " has no line " << label;
}

// The project as it stands, with Muskingum routing, with hourly steps
// (generated storms) and sub-daily routing, with elevation bands, or with
// the field tile-drained.
enum class Variant { daily, muskingum, hourly, bands, tiles };

std::string variant_name(const ::testing::TestParamInfo<Variant>& v) {
    switch (v.param) {
    case Variant::daily:
        return "Daily";
    case Variant::muskingum:
        return "Muskingum";
    case Variant::hourly:
        return "Hourly";
    case Variant::bands:
        return "ElevationBands";
    case Variant::tiles:
        return "TileDrains";
    }
    return "?";
}

class WholeRun : public ::testing::TestWithParam<Variant> {
protected:
    void SetUp() override {
        ZELK_NEEDS_STEP_TRACE();
        project_ = std::make_unique<TempProject>("integration/basin");
        if (GetParam() == Variant::muskingum) set_value("basins.bsn", "IRTE", "1");
        if (GetParam() == Variant::hourly) {
            set_value("basins.bsn", "IEVENT", "1");
            set_value("file.cio", "IDT", "60");
        }
        if (GetParam() == Variant::bands) {
            // Bands at 100, 250 and 400 m over 30, 40 and 30 % of the
            // subbasin; -6 deg C and +100 mm of precipitation a year per km
            // of height.
            const std::string sub = "000010000.sub";
            TempProject::set_line(sub, 16, "   100.0   250.0   400.0");
            TempProject::set_line(sub, 18, "     0.3     0.4     0.3");
            TempProject::set_line(sub, 21, "          100.000    | PLAPS : Precipitation lapse rate [mm/km]");
            TempProject::set_line(sub, 22, "           -6.000    | TLAPS : Temperature lapse rate [deg C/km]");
        }
        if (GetParam() == Variant::tiles) {
            // Drains 1 m deep that empty the profile to field capacity in
            // two days, with a lag of a day.
            set_value("000010001.mgt", "DDRAIN", "1000.0");
            set_value("000010001.mgt", "TDRAIN", "48.0");
            set_value("000010001.mgt", "GDRAIN", "24.0");
        }
        testing::internal::CaptureStdout();
        p_ = start_up();
        for (int j = 1; j <= kHrus; ++j) start_[j] = store_of(*p_, j);
        reach_start_ = D(p_->rchstor(1)) + D(p_->bankst(1));
        g_sums = RunSums{};
        test::start_trace(*p_, day_hook);
        simulate(*p_);
        testing::internal::GetCapturedStdout();
    }

    std::unique_ptr<TempProject> project_;
    std::unique_ptr<Parm> p_;
    HruStore start_[kHrus + 1];
    double reach_start_ = 0;
};

TEST_P(WholeRun, EveryHruClosesItsSoilAndAquiferBalances) {
    const Parm& p = *p_;
    for (int j = 1; j <= kHrus; ++j) {
        SCOPED_TRACE("HRU " + std::to_string(j));
        const HruSums& s = g_sums.hru[j];
        const HruStore end = store_of(p, j);
        // The soil surface and profile: precipitation = evapotranspiration
        // + runoff made + lateral and tile flow made (released plus what
        // their lag stores gained) + percolation out of the profile +
        // change of soil water, snow and canopy store.
        const double lat_made = s.latq + (end.lateral_lag - start_[j].lateral_lag);
        const double tile_made = s.qtile + (end.tile_lag - start_[j].tile_lag);
        const double land = s.et + s.surfq + lat_made + tile_made + s.seep + (end.land() - start_[j].land());
        // (The sums close to a few thousandths of a mm over six years.)
        EXPECT_NEAR(land, s.precip, 0.05) << "precipitation " << s.precip;
        // The runoff made reaches the stream, is lost on the way or waits.
        EXPECT_NEAR(s.surfq, s.qday + s.tloss + (end.surface_lag - start_[j].surface_lag), 0.01);
        // The whole HRU down to both aquifers, with the reach's losses to the
        // deep aquifer coming in.
        const double out = s.et + s.revap + s.qday + s.latq + s.qtile + s.gw_q + s.gw_qdeep;
        EXPECT_NEAR(out + (end.all() - start_[j].all()), s.precip + s.from_reach, 0.05);
        // The water yield is the sum of its parts.
        EXPECT_NEAR(s.qdr, s.qday + s.latq + s.qtile + s.gw_q + s.gw_qdeep, 0.01);
    }
}

TEST_P(WholeRun, TheReachPassesWhatItGetsLessLossesAndStorage) {
    const Parm& p = *p_;
    const ReachSums& r = g_sums.reach;
    // The subbasin delivers its HRUs' yields over their areas (mm x 10 x ha).
    double yield = 0;
    for (int j = 1; j <= kHrus; ++j) yield += g_sums.hru[j].qdr * 10.0 * D(p.hru_ha(j));
    EXPECT_NEAR(r.in, yield, 1.0e-6 * yield);
    // Out of the reach: what came in, less evaporation, the deep share of
    // the transmission losses, revap from the banks and what the channel
    // and its banks hold more than at the start.
    const double stored = D(p.rchstor(1)) + D(p.bankst(1)) - reach_start_;
    EXPECT_NEAR(r.out, r.in - r.evap - r.to_deep - r.bank_revap - stored, 1.0);
    EXPECT_GT(r.out, 0.0);
}

TEST_P(WholeRun, TheYearsLookLikeATemperateBasin) {
    const Parm& p = *p_;
    const double years = p.nbyr;
    for (int j = 1; j <= kHrus; ++j) {
        SCOPED_TRACE("HRU " + std::to_string(j));
        const HruSums& s = g_sums.hru[j];
        // The station's months add up to 945 mm a year.
        EXPECT_GT(s.precip / years, 700.0);
        EXPECT_LT(s.precip / years, 1200.0);
        // Evapotranspiration takes half to three quarters of it.
        EXPECT_GT(s.et / s.precip, 0.35);
        EXPECT_LT(s.et / s.precip, 0.85);
        // Some runoff (by the curve number: the generated hourly storms
        // stay below the 26 mm/h the loam takes in once wet), some winter
        // snow.
        if (GetParam() != Variant::hourly) {
            EXPECT_GT(s.qday, 1.0);
        }
        EXPECT_GT(s.snow_days, 10.0);
        EXPECT_GT(s.seep, 1.0);
    }
    // The drained field sends water to its drains.
    if (GetParam() == Variant::tiles) {
        EXPECT_GT(g_sums.hru[1].qtile, 1.0);
    }
    // The highest band, 6 deg C a km colder, keeps more snow than the lowest.
    if (GetParam() == Variant::bands) {
        EXPECT_GT(g_sums.hru[1].band_snow_contrast, 100.0);
    }
    // The crop and the forest grew (in the first years: without the soil
    // nitrogen cycle their nitrogen runs out later).
    EXPECT_GT(g_sums.hru[1].most_biomass, 3000.0);
    EXPECT_GT(g_sums.hru[2].most_biomass, 1000.0);
    // Every storage stays finite and none is negative.
    for (int j = 1; j <= kHrus; ++j) {
        for (int ly = 1; ly <= p.sol_nly(j); ++ly) {
            EXPECT_TRUE(std::isfinite(p.sol_st(ly, j)));
            EXPECT_GE(p.sol_st(ly, j), 0.0f);
        }
        EXPECT_GE(p.shallst(j), 0.0f);
        EXPECT_GE(p.deepst(j), 0.0f);
        EXPECT_GE(p.sno_hru(j), 0.0f);
    }
    for (float v : p.varoute) EXPECT_TRUE(std::isfinite(v));
}

INSTANTIATE_TEST_SUITE_P(Variants, WholeRun,
                         ::testing::Values(Variant::daily, Variant::muskingum, Variant::hourly,
                                           Variant::bands, Variant::tiles),
                         variant_name);

}  // namespace
}  // namespace zelk
